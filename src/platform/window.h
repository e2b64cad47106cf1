#pragma once

#include "platform/arrow_keys.h"
#include "platform/event.h"
#include "platform/message_boxes.h"
#include "platform/services.h"

#include <QMainWindow>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace vek {

// Where a visual control stands. The names must outlive the window.
struct Placement {
    std::string_view name;
    std::string_view parent; // empty for the window itself
    QRect box{};             // in window coordinates, whatever the parent
    int tabIndex = 0;
    int page = 0; // counted from 1, where the parent is a tab panel
};

// A window of fixed size that owns its controls and knows them by name.
class Window : public QMainWindow {
public:
    explicit Window(Services services);

    // Takes ownership. Of two controls that overlap, the later one lies on top.
    void addControl(QWidget* control, const Placement& placement);
    void addComponent(QObject* component, std::string_view name);

    // An event that is raised once, when the window opens.
    PlainEvent& addOpenEvent() { return openEvents_.emplace_back(); }

    // Throws when there is no control of this name and class.
    template <class Control>
    Control& control(std::string_view name) const {
        return dynamic_cast<Control&>(*registry_.at(name));
    }

    // Raises the Open events in the order of their adding, and shows the window.
    void open();

    const Services& services() const { return services_; }
    const ArrowKeys& arrowKeys() const { return arrowKeys_; }
    ArrowKeys& arrowKeys() { return arrowKeys_; }
    // Queued behind the boxes that are open; the number lets it be amended until the user closes it.
    std::optional<int> showMessage(const QString& text, std::function<void()> closed = {}) {
        return messageBoxes_.show(text, std::move(closed));
    }
    bool amendMessage(int number, const QString& text) { return messageBoxes_.amend(number, text); }

protected:
    void setContentSize(QSize size);

    // Ends presses and the focus. A derived window calls it while its handlers can still run.
    void retire();

    bool focusNextPrevChild(bool next) override;

private:
    struct TabStop {
        int index;
        QWidget* control;
    };

    QWidget& containerFor(const Placement& placement) const;
    void collectTabStops(QWidget& container, std::vector<QWidget*>& chain);

    Services services_;
    ArrowKeys arrowKeys_;
    MessageBoxes messageBoxes_{*this};
    std::unordered_map<std::string_view, QObject*> registry_;
    std::unordered_map<QWidget*, std::vector<TabStop>> tabStops_; // by container
    std::vector<PlainEvent> openEvents_;
};

} // namespace vek

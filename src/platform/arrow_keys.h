#pragma once

#include <QObject>

#include <optional>

namespace vek {

// Whether the left and right arrow keys are held, whatever has the focus. The two keys are kept
// from every control but an editable field and the menus, and a press that the menus take is not held.
class ArrowKeys : public QObject {
public:
    ArrowKeys();

    bool leftHeld() const { return left_.has_value(); }
    bool rightHeld() const { return right_.has_value(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    // The scan code of the key that is held.
    std::optional<quint32> left_;
    std::optional<quint32> right_;
};

} // namespace vek

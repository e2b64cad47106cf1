#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QMessageBox;

namespace vek {

// Shows messages one after another. A box is modal to the user but runs no event loop of its own:
// the caller returns at once, and the receiver, the sender and the timers go on.
class MessageBoxes : public QObject {
public:
    explicit MessageBoxes(QWidget& window) : window_(window) {}

    // The number by which the message can be amended, unless it was left out as one too many. `closed` is
    // called once the user has closed it.
    std::optional<int> show(const QString& text, std::function<void()> closed = {});
    // Gives a message that waits or is on the screen another text. False once the user has closed it.
    bool amend(int number, const QString& text);

private:
    struct Pending {
        int number;
        QString text;
        std::function<void()> closed;
    };

    void openFirst();

    QWidget& window_;
    std::vector<Pending> pending_; // the first is on the screen
    QPointer<QMessageBox> shown_;
    int lastNumber_ = 0;
};

} // namespace vek

#pragma once

#include <QObject>
#include <QStringList>

namespace vek {

// Shows messages one after another. A box is modal to the user but runs no event loop of its own:
// the caller returns at once, and the receiver, the sender and the timers go on.
class MessageBoxes : public QObject {
public:
    explicit MessageBoxes(QWidget& window) : window_(window) {}

    void show(const QString& text);

private:
    void openFirst();

    QWidget& window_;
    QStringList pending_; // the first is on the screen
};

} // namespace vek

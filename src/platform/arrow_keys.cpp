#include "platform/arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace vek {
namespace {

// An open menu, or the menu bar that the keyboard has entered, walks through the menus with the arrows.
bool menusHaveTheKeys() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
}

// A key goes to the native window first, which hands it to the widget that has the focus.
bool mayReceiveArrows(const QObject* receiver) {
    const auto* field = qobject_cast<const QLineEdit*>(receiver);
    return menusHaveTheKeys() || !receiver->isWidgetType() || (field != nullptr && !field->isReadOnly());
}

void track(std::optional<quint32>& held, Qt::Key arrow, const QKeyEvent& key) {
    // A press for the menus is no jog, but a key that was held before they opened still comes up.
    if (key.isAutoRepeat() || (key.type() == QEvent::KeyPress && menusHaveTheKeys())) {
        return;
    }
    // A key of the numeric pad can go down as an arrow and come up as a digit.
    const bool sameKey = key.nativeScanCode() != 0 && held == key.nativeScanCode();
    if (key.type() == QEvent::KeyPress && key.key() == arrow) {
        held = key.nativeScanCode();
    } else if (key.type() == QEvent::KeyRelease && (key.key() == arrow || sameKey)) {
        held.reset();
    }
}

} // namespace

ArrowKeys::ArrowKeys(KeyDownQuery keyDown) : keyDown_(std::move(keyDown)) {
    QApplication::instance()->installEventFilter(this);
}

bool ArrowKeys::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate || type == QEvent::WindowBlocked) {
        // The release will go elsewhere.
        left_.reset();
        right_.reset();
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto& key = static_cast<QKeyEvent&>(*event);
    track(left_, Qt::Key_Left, key);
    track(right_, Qt::Key_Right, key);
    return (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) && !mayReceiveArrows(receiver);
}

void ArrowKeys::refresh() {
    for (std::optional<quint32>* held : {&left_, &right_}) {
        // A key of unknown code is left to its release.
        if (held->has_value() && **held != 0 && keyDown_(**held) == false) {
            held->reset();
        }
    }
}

} // namespace vek

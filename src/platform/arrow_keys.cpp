#include "platform/arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vek {
namespace {

// A key goes to the native window first, which hands it to the widget that has the focus.
bool mayReceiveArrows(const QObject* receiver) {
    const auto* field = qobject_cast<const QLineEdit*>(receiver);
    return !receiver->isWidgetType() || (field != nullptr && !field->isReadOnly());
}

} // namespace

ArrowKeys::ArrowKeys() {
    QApplication::instance()->installEventFilter(this);
}

bool ArrowKeys::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate || type == QEvent::WindowBlocked) {
        // The release will go elsewhere.
        leftHeld_ = false;
        rightHeld_ = false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) {
        return false;
    }
    if (!key->isAutoRepeat()) {
        (key->key() == Qt::Key_Left ? leftHeld_ : rightHeld_) = type == QEvent::KeyPress;
    }
    return !mayReceiveArrows(receiver);
}

} // namespace vek

#pragma once

#include <QEvent>

namespace vek {

// After any of these the release of a press that a control holds may never reach that control.
inline bool releaseMayBeLost(QEvent::Type type) {
    switch (type) {
    case QEvent::EnabledChange:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

} // namespace vek

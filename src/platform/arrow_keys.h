#pragma once

#include "platform/keyboard.h"

#include <QObject>

#include <optional>

namespace vek {

// Whether the left and right arrow keys are held, whatever has the focus. The two keys are kept
// from every control but an editable field and the menus, and a press that the menus take is not held.
class ArrowKeys : public QObject {
public:
    explicit ArrowKeys(KeyDownQuery keyDown);

    bool leftHeld() const { return left_.has_value(); }
    bool rightHeld() const { return right_.has_value(); }

    // Forgets a held key that the system no longer has down. Its release goes to whoever grabs the
    // keyboard at that moment, such as a window manager while it switches windows, and a short grab
    // leaves this window active. Where the system can't tell, the key waits for its release.
    void refresh();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    KeyDownQuery keyDown_;
    // The scan code of the key that is held.
    std::optional<quint32> left_;
    std::optional<quint32> right_;
};

} // namespace vek

#pragma once

#include <QObject>

namespace vek {

// Whether the left and right arrow keys are held, whatever has the focus. The two keys are kept
// from every control but an editable field.
class ArrowKeys : public QObject {
public:
    ArrowKeys();

    bool leftHeld() const { return leftHeld_; }
    bool rightHeld() const { return rightHeld_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

} // namespace vek

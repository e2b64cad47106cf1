#pragma once

#include "platform/event.h"
#include "platform/look.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSlider>

namespace vek {

// Values outside the range are clamped. The handle moves only while the button that took it is held:
// QSlider would keep a drag whose release never came, and follow the bare pointer from then on.
class Slider : public QSlider {
public:
    Slider();

    PlainEvent valueChange;
    // Raised for every move over the slider, with a button held or not.
    Event<void(int x, int y)> mouseMove;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void endDrag();

    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPointF pointer_;
};

class PopupMenu : public QComboBox {
public:
    PopupMenu();

    PlainEvent change;

    // Leaves the selection as it is, also when there is none.
    void addRow(const QString& text);
    QStringList rows() const;
    bool hasSelection() const { return currentIndex() >= 0; }
};

class ProgressBar : public QProgressBar {
public:
    ProgressBar();

    // Clamps, where QProgressBar would ignore a value outside the range.
    void showValue(int value);
};

} // namespace vek

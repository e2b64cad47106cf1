#pragma once

#include "platform/event.h"
#include "platform/look.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSlider>

namespace vek {

// Values outside the range are clamped.
class Slider : public QSlider {
public:
    Slider();

    PlainEvent valueChange;
    Event<void(int x, int y)> mouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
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

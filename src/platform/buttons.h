#pragma once

#include "platform/event.h"
#include "platform/look.h"

#include <QCheckBox>
#include <QPushButton>

namespace vek {

class PushButton : public QPushButton {
public:
    explicit PushButton(TextStyle style = {});

    PlainEvent action;
    MouseButtonEvent mouseDown;
    // Follows every press that mouseDown took, exactly once, however the press ends.
    MouseButtonEvent mouseUp;
    // The button can no longer be pressed: it was hidden or disabled, by itself or with its parent.
    PlainEvent outOfReach;

    // A caption that is too wide is drawn smaller.
    void setCaption(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool usable() const;
    void endPress();

    TextStyle style_;
    CaptionFit fitted_;
    bool pressTaken_ = false;
    QPoint pointer_;
};

// A push button in a colour of its own.
class BevelButton : public PushButton {
public:
    using PushButton::PushButton;

    void setBackColor(QRgb colour) { setPaletteColour(*this, QPalette::Button, colour); }
    QRgb backColor() const { return palette().color(QPalette::Button).rgb(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(TextStyle style = {});

    PlainEvent action;

    void setCaption(const QString& caption);
    // Raises action also when the box already holds the value.
    void setValue(bool ticked);

private:
    TextStyle style_;
    CaptionFit fitted_;
};

} // namespace vek

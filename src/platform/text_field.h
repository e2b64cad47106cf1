#pragma once

#include "platform/event.h"
#include "platform/look.h"

#include <QLineEdit>

namespace vek {

class TextField : public QLineEdit {
public:
    explicit TextField(TextStyle style = {});

    PlainEvent textChange;
    // The caret moved, the selection changed or the text was edited.
    PlainEvent selChange;

    // Sets the text and shows its start.
    void showText(const QString& text);

    void setBackColor(QRgb colour) { setPaletteColour(*this, QPalette::Base, colour); }
    QRgb backColor() const { return palette().color(QPalette::Base).rgb(); }
    void setTextColor(QRgb colour) { setPaletteColour(*this, QPalette::Text, colour); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace vek

#include "platform/text_field.h"

#include <QFocusEvent>

namespace vek {

TextField::TextField(TextStyle style) {
    setFont(fontFor(style));
    connect(this, &QLineEdit::textChanged, this, [this] {
        textChange.raise();
        selChange.raise();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selChange.raise(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { selChange.raise(); });
}

void TextField::showText(const QString& text) {
    if (text != this->text()) {
        setText(text);
        setCursorPosition(0);
    }
}

// Qt drops the selection when the menu bar takes the focus, which leaves Edit nothing to act on.
void TextField::focusOutEvent(QFocusEvent* event) {
    QFocusEvent keepingSelection(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(event->reason() == Qt::MenuBarFocusReason ? &keepingSelection : event);
}

} // namespace vek

/*
 * Fits a caption in two steps: the label first widens into the free room on its right, then the
 * font shrinks as far as the text still needs. runOn_ remembers the added width, so that the next
 * caption starts again from the label's own width.
 */
#include "platform/label.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace vek {

Label::Label(TextStyle style) : style_(style) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setCaption(const QString& caption) {
    const int ownWidth = width() - runOn_;
    const int beside = freeRoom(x() + ownWidth);
    const CaptionFit fit{.caption = caption, .width = ownWidth, .height = height(), .freeRoom = beside};
    if (std::exchange(fitted_, fit) == fit && text() == caption) {
        return;
    }
    const int lacking =
        wordWrap() || autoFillBackground() ? 0 : textWidth(fontFor(style_), caption) - ownWidth;
    // With an own width of 60, a text of 90 and 20 free, the label becomes 80 wide and the font
    // shrinks to fit that.
    runOn_ = lacking > 0 ? std::min(lacking, beside) : 0;
    resize(ownWidth + runOn_, height());

    setFont(shrunkToFit(style_, [&](const QFont& font) {
        if (wordWrap()) {
            return QFontMetrics(font).boundingRect(rect(), Qt::TextWordWrap, caption).height() <= height();
        }
        return textWidth(font, caption) <= width();
    }));
    setText(caption);
}

// The pixels between `right` and the next control on this label's right, or its parent's edge.
int Label::freeRoom(int right) const {
    int limit = parentWidget()->width();
    for (const QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect box = sibling->geometry();
        if (sibling != this && box.right() >= right && box.top() <= geometry().bottom() &&
            box.bottom() >= y()) {
            limit = std::min(limit, box.left());
        }
    }
    // A sibling that already overlaps the right edge makes the difference negative, which counts
    // as no room.
    return std::max(0, limit - right);
}

} // namespace vek

/*
 * Turns Qt's clicks, toggles and mouse presses into events that a handler can be bound to, and
 * fits captions to their control. A left press goes to mouseDown first: when its handler takes the
 * press, Qt's own press handling is bypassed until endPress raises mouseUp; otherwise it can
 * become an ordinary click, which raises action. pressTaken_ carries that choice from the press to
 * its end.
 */
#include "platform/buttons.h"

#include "platform/presses.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <utility>

namespace vek {
namespace {

constexpr int captionMargin = 3;

void showCaption(QAbstractButton& button, CaptionFit& fitted, const QString& caption, TextStyle style,
                 int room) {
    const CaptionFit fit{.caption = caption, .width = room};
    // The font is searched again only for another caption or room; the text is compared too, since
    // setText can change it elsewhere.
    if (std::exchange(fitted, fit) == fit && button.text() == caption) {
        return;
    }
    button.setFont(shrunkToFit(style, [&](const QFont& font) { return textWidth(font, caption) <= room; }));
    button.setText(caption);
}

} // namespace

PushButton::PushButton(TextStyle style) : style_(style) {
    connect(this, &QPushButton::clicked, this, [this] { action.raise(); });
}

void PushButton::setCaption(const QString& caption) {
    showCaption(*this, fitted_, caption, style_, width() - 2 * captionMargin);
}

bool PushButton::event(QEvent* event) {
    if (releaseMayBeLost(event->type())) {
        endPress();
    }
    const bool result = QPushButton::event(event);
    if ((event->type() == QEvent::EnabledChange && !isEnabled()) || event->type() == QEvent::Hide) {
        outOfReach.raise();
    }
    return result;
}

void PushButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A taken press that is still open gets its mouseUp first, at the old position, so that
        // downs and ups stay paired.
        endPress();
        pointer_ = event->pos();
        pressTaken_ = mouseDown.raise(pointer_.x(), pointer_.y());
    }
    if (!pressTaken_) {
        QPushButton::mousePressEvent(event);
    } else if (usable()) {
        setDown(true);
    } else {
        // The mouseDown handler may itself have disabled or hidden the button or left a modal
        // window open. pressTaken_ wasn't set yet at that moment, so event() couldn't end this
        // press.
        endPress();
    }
}

void PushButton::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->pos();
    if (!pressTaken_) {
        QPushButton::mouseMoveEvent(event);
    }
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    pointer_ = event->pos();
    if (!pressTaken_) {
        QPushButton::mouseReleaseEvent(event);
    } else if (event->button() == Qt::LeftButton) {
        endPress();
    }
}

bool PushButton::usable() const {
    return isEnabled() && isVisible() && QApplication::activeModalWidget() == nullptr;
}

void PushButton::endPress() {
    // The flag is cleared before mouseUp is raised, so a handler that leads back here can't raise
    // it twice.
    if (std::exchange(pressTaken_, false)) {
        setDown(false);
        mouseUp.raise(pointer_.x(), pointer_.y());
    }
}

// The style would tint the colour beyond recognition, and these buttons are told apart by it.
void BevelButton::paintEvent(QPaintEvent*) {
    constexpr double disabledOpacity = 0.4;
    constexpr double cornerRadius = 3;
    // In percent, as darker() takes it: 120 divides the brightness by 1.2, so 240 becomes 200.
    constexpr int pressedShade = 120;
    constexpr int borderShade = 170;
    const QColor face(backColor());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : face.darker(borderShade));
    painter.setBrush(isDown() ? face.darker(pressedShade) : face);
    painter.drawRoundedRect(outlineOf(*this), cornerRadius, cornerRadius);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

CheckBox::CheckBox(TextStyle style) : style_(style) {
    connect(this, &QCheckBox::toggled, this, [this] { action.raise(); });
}

void CheckBox::setCaption(const QString& caption) {
    QStyleOptionButton option;
    initStyleOption(&option);
    showCaption(*this, fitted_, caption, style_,
                style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width());
}

void CheckBox::setValue(bool ticked) {
    // Qt signals toggled only on a change, so an equal value raises action by hand and a new one
    // through setChecked.
    if (ticked == isChecked()) {
        action.raise();
    } else {
        setChecked(ticked);
    }
}

} // namespace vek

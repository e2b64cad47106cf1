#include "platform/value_controls.h"

#include "platform/presses.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace vek {

Slider::Slider() : QSlider(Qt::Horizontal) {
    setMouseTracking(true);
    connect(this, &QSlider::valueChanged, this, [this] { valueChange.raise(); });
}

bool Slider::event(QEvent* event) {
    if (releaseMayBeLost(event->type())) {
        endDrag();
    }
    return QSlider::event(event);
}

void Slider::mousePressEvent(QMouseEvent* event) {
    pointer_ = event->position();
    QSlider::mousePressEvent(event);
    // QSlider takes a press only while no other button is held.
    if (event->isAccepted()) {
        dragButton_ = event->button();
    }
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position();
    // A release that went elsewhere shows as a move without the button.
    if (!(event->buttons() & dragButton_)) {
        endDrag();
    }
    QSlider::mouseMoveEvent(event);
    mouseMove.raise(event->pos().x(), event->pos().y());
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    pointer_ = event->position();
    if (event->button() == dragButton_) {
        endDrag();
        event->accept();
    } else {
        QSlider::mouseReleaseEvent(event);
    }
}

// Hands QSlider the release that it waits for, with no button held, which is all that it looks at.
void Slider::endDrag() {
    const Qt::MouseButton button = std::exchange(dragButton_, Qt::NoButton);
    if (button != Qt::NoButton) {
        QMouseEvent release(QEvent::MouseButtonRelease, pointer_, mapToGlobal(pointer_), button, Qt::NoButton,
                            Qt::NoModifier);
        QSlider::mouseReleaseEvent(&release);
    }
}

PopupMenu::PopupMenu() {
    setFont(fontFor({}));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { change.raise(); });
}

void PopupMenu::addRow(const QString& text) {
    const QSignalBlocker quiet(this);
    const int selected = currentIndex();
    addItem(text);
    setCurrentIndex(selected);
}

QStringList PopupMenu::rows() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        texts.append(itemText(row));
    }
    return texts;
}

ProgressBar::ProgressBar() {
    setTextVisible(false);
    setValue(0);
}

void ProgressBar::showValue(int value) {
    setValue(std::clamp(value, minimum(), maximum()));
}

} // namespace vek

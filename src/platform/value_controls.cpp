#include "platform/value_controls.h"

#include <QMouseEvent>

#include <algorithm>

namespace vek {

Slider::Slider() : QSlider(Qt::Horizontal) {
    setMouseTracking(true);
    connect(this, &QSlider::valueChanged, this, [this] { valueChange.raise(); });
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    QSlider::mouseMoveEvent(event);
    mouseMove.raise(event->pos().x(), event->pos().y());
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

#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vek::test {

// Where the style draws the handle, in the slider's own coordinates.
inline QPoint handleCentre(const QSlider& slider) {
    struct Exposed : QSlider {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    (slider.*&Exposed::initStyleOption)(&option);
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

} // namespace vek::test

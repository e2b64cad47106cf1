#pragma once

#include <QRgb>

namespace vek::led {

constexpr QRgb grey = qRgb(192, 192, 192);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb orange = qRgb(255, 128, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb yellow = qRgb(241, 196, 15);
constexpr QRgb activityGrey = qRgb(150, 150, 150);

} // namespace vek::led

namespace vek::colour {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb groupBox = qRgb(239, 239, 239);
// The green save buttons, and a code field that holds the right code.
constexpr QRgb ready = qRgb(128, 255, 128);

} // namespace vek::colour

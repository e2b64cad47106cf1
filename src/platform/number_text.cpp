/*
 * Converts between numbers and text without the locale; leadingInteger builds on leadingNumber.
 */
#include "platform/number_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vek {

QString numberText(int value) {
    return QString::number(value);
}

QString numberText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double leadingNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    double value = 0;
    // from_chars takes no plus sign, so one is skipped. Without a number in front, value stays 0.
    std::from_chars(bytes.begin() + (bytes.startsWith('+') ? 1 : 0), bytes.end(), value);
    // Words that start with "inf" or "nan" are no numbers.
    return std::isfinite(value) ? value : 0;
}

int leadingInteger(const QString& text) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined out of range: "3e9" gives 2147483647.
    return static_cast<int>(std::clamp<double>(leadingNumber(text), Limits::min(), Limits::max()));
}

} // namespace vek

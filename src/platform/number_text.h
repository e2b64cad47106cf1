#pragma once

#include <QString>

// Numbers as text and back, with a decimal point whatever the locale.
namespace vek {

QString numberText(int value);

// The shortest text that reads back as the same number.
QString numberText(double value);

// The number that the text starts with, 0 when there is none.
double leadingNumber(const QString& text);

// The same without its fraction.
int leadingInteger(const QString& text);

} // namespace vek

#pragma once

#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>

#include <functional>
#include <thread>

class QWidget;

namespace vek {

// Sizes are logical pixels, so that the fixed layout holds at any screen resolution.
constexpr int defaultTextSize = 13;

struct TextStyle {
    int size = defaultTextSize;
    bool bold = true;
    bool italic = false;
};

// Starts reading the machine's font configuration on a thread of its own. Qt would read it at the first
// measure of a text, once it has connected to the display; begun before the connection, the two go side by
// side. The thread ends by itself.
std::jthread readFontConfigurationAhead();

// One style, palette and font on every desktop: the window's own colours assume a light theme.
void applyApplicationLook();

QFont fontFor(TextStyle style);

// The style's font, made smaller until `fits` accepts it.
QFont shrunkToFit(TextStyle style, const std::function<bool(const QFont&)>& fits);

// What a caption was last fitted to. Fitting measures the text at each size that it tries, and the
// captions of a language are applied again as the window opens and at every press of a flag.
struct CaptionFit {
    QString caption;
    int width = -1;
    int height = -1;
    int freeRoom = -1;

    bool operator==(const CaptionFit&) const = default;
};

// The width of one line of text.
int textWidth(const QFont& font, const QString& text);

// Where a one-pixel outline runs so that it lies wholly inside the widget.
QRectF outlineOf(const QWidget& widget);

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, QRgb colour);

} // namespace vek

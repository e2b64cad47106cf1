#include "platform/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <dlfcn.h>

namespace vek {
namespace {

constexpr int smallestTextSize = 7;

QPalette lightPalette() {
    const QColor face(239, 239, 239);
    const QColor dimmed(140, 140, 140);
    QPalette palette(Qt::black, face, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, dimmed);
    return palette;
}

} // namespace

std::jthread readFontConfigurationAhead() {
    // The font library that Qt uses, which reads its configuration once for the whole process. Found
    // among Qt's own libraries, since only Qt's development files are installed.
    using ReadConfiguration = int (*)();
    auto* read = reinterpret_cast<ReadConfiguration>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (read == nullptr) {
        return {};
    }
    return std::jthread(read);
}

void applyApplicationLook() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(fontFor({.bold = false}));
}

QFont fontFor(TextStyle style) {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::Helvetica);
    // Full hinting would make a caption's width depend on the desktop's settings and scale factor.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Latin text reads the same without shaping, whose tables are built anew for every size.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

QFont shrunkToFit(TextStyle style, const std::function<bool(const QFont&)>& fits) {
    QFont font = fontFor(style);
    while (font.pixelSize() > smallestTextSize && !fits(font)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QRectF outlineOf(const QWidget& widget) {
    return QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace vek

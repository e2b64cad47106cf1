/*
 * Paints the single-colour shapes and the canvas, and turns left presses into mouseDown events.
 * Rectangle, Oval and Line let the mouse through, while RoundRectangle and Canvas handle it.
 */
#include "platform/shapes.h"

#include "platform/look.h"

#include <QMouseEvent>
#include <QPainter>

namespace vek {
namespace {

void raiseMouseDown(const MouseButtonEvent& mouseDown, QMouseEvent& event) {
    // Other buttons never reach the handlers. A press left unaccepted goes on to the parent
    // widget.
    event.setAccepted(event.button() == Qt::LeftButton && mouseDown.raise(event.pos().x(), event.pos().y()));
}

} // namespace

void Shape::setColor(QRgb colour) {
    if (std::exchange(colour_, colour) != colour) {
        update();
    }
}

Rectangle::Rectangle(QRgb topLeftEdge, QRgb bottomRightEdge)
    : topLeftEdge_(topLeftEdge), bottomRightEdge_(bottomRightEdge) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(bottomRightEdge_));
    // Each fill leaves an edge of the one before: in a 10 by 10 widget this covers 9 by 9 from the
    // top left, and the next 8 by 8 inside it.
    painter.fillRect(rect().adjusted(0, 0, -1, -1), QColor(topLeftEdge_));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(color()));
}

void RoundRectangle::paintEvent(QPaintEvent*) {
    // cornerOval_ is the corner's diameter, so 10 gives a radius of 5.
    const double radius = cornerOval_ / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(border_));
    painter.setBrush(QColor(color()));
    painter.drawRoundedRect(outlineOf(*this), radius, radius);
}

void RoundRectangle::mousePressEvent(QMouseEvent* event) {
    raiseMouseDown(mouseDown, *event);
}

Oval::Oval() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Oval::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(color()));
    painter.drawEllipse(outlineOf(*this));
}

Line::Line() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect Line::boxOf(QLine ends, int lineWidth) {
    // A level line of width 3 from (0, 5) to (20, 5) gets a reach of 1, hence a box from (-1, 4)
    // to (21, 6), 3 pixels high.
    const int reach = lineWidth / 2;
    return QRect::span(ends.p1(), ends.p2()).adjusted(-reach, -reach, reach, reach);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(color()));
}

void Canvas::setBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (hasBackdrop()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), backdrop_);
    }
    // The span points into the event's region, so a handler must not keep it after the call.
    paint.raise(painter, Areas(event->region().begin(), event->region().end()));
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    raiseMouseDown(mouseDown, *event);
}

} // namespace vek

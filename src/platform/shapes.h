#pragma once

#include "platform/event.h"

#include <QImage>
#include <QWidget>

#include <span>

namespace vek {

// A shape of one colour, which is also how a lamp holds its state.
class Shape : public QWidget {
public:
    void setColor(QRgb colour);
    QRgb color() const { return colour_; }

private:
    QRgb colour_ = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(QRgb topLeftEdge, QRgb bottomRightEdge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb topLeftEdge_;
    QRgb bottomRightEdge_;
};

// The group box. Unlike the other shapes it takes the mouse, or its controls would get none.
class RoundRectangle : public Shape {
public:
    RoundRectangle(QRgb border, int cornerOval) : border_(border), cornerOval_(cornerOval) {}

    MouseButtonEvent mouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRgb border_;
    int cornerOval_;
};

class Oval : public Shape {
public:
    Oval();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A level or upright line, which fills its box.
class Line : public Shape {
public:
    Line();

    static QRect boxOf(QLine ends, int lineWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Canvas : public QWidget {
public:
    using Areas = std::span<const QRect>;

    MouseButtonEvent mouseDown;
    Event<void(QPainter&, Areas)> paint;

    // Scaled to the canvas, and sharpest at twice its size. A null picture leaves it empty.
    void setBackdrop(const QImage& picture);
    bool hasBackdrop() const { return !backdrop_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage backdrop_;
};

} // namespace vek

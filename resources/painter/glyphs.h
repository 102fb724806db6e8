#pragma once

// Drawing vocabulary of the program's pictures: one palette, one outline
// width, one light-from-above gradient. Every glyph draws into a 32 x 32 box;
// badges are the same glyphs at half size in the lower right quarter.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

struct SPal
{
    QColor light;
    QColor base;
    QColor dark;
};

namespace pal
{
extern const SPal Blue, Green, Red, Yellow, Grey, Paper, Purple, Orange, Steel, Dark, Cyan;
}

// Fill with the palette's vertical gradient and outline it in its dark tone.
void Shape(QPainter& p, const QPainterPath& path, const SPal& c, qreal outline = 1.6);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width);
QPainterPath RoundRect(QRectF r, qreal radius);
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath Polygon(std::initializer_list<QPointF> points);

// Draws g at half size into the lower right quarter.
template <class F> void Badge(QPainter& p, F g)
{
    p.save();
    p.translate(15.5, 15.5);
    p.scale(0.52, 0.52);
    g(p);
    p.restore();
}

// Draws g scaled by s about the centre of the box, shifted by (dx, dy).
template <class F> void Scaled(QPainter& p, qreal s, qreal dx, qreal dy, F g)
{
    p.save();
    p.translate(16 + dx, 16 + dy);
    p.scale(s, s);
    p.translate(-16, -16);
    g(p);
    p.restore();
}

// Glyphs, each filling the 32 x 32 box.
void Page(QPainter& p, QRectF r = QRectF(6, 2.5, 20, 27));
void Pages(QPainter& p);
void Folder(QPainter& p, bool bOpen);
void Disk(QPainter& p);
void Photo(QPainter& p, QRectF r, qreal brightness = 1.0);
void PhotoStack(QPainter& p);
void Arrow(QPainter& p, QPointF from, QPointF to, const SPal& c, qreal width = 6);
void CurvedArrow(QPainter& p, QPointF centre, qreal radius, qreal startDeg, qreal spanDeg, const SPal& c,
                 qreal width = 4.5);
void Plus(QPainter& p, const SPal& c = pal::Green);
void Minus(QPainter& p, const SPal& c = pal::Red);
void Cross(QPainter& p, const SPal& c = pal::Red);
void Check(QPainter& p, const SPal& c = pal::Green);
void Circle(QPainter& p, const SPal& c, qreal r = 13);
void QuestionMark(QPainter& p, const QColor& c);
void InfoMark(QPainter& p, const QColor& c);
void Lens(QPainter& p);
void Brush(QPainter& p, const SPal& tip);
void Eraser(QPainter& p);
void Pipette(QPainter& p);
void Stamp(QPainter& p);
void Drop(QPainter& p, const SPal& c);
void Trowel(QPainter& p);
void Ghost(QPainter& p);
void Hand(QPainter& p, bool bClosed);
void Trash(QPainter& p);
void Pencil(QPainter& p);
void Gear(QPainter& p, const SPal& c = pal::Steel);
void Scissors(QPainter& p);
void Clipboard(QPainter& p);
void Eye(QPainter& p);
void Lightning(QPainter& p);
void Histogram(QPainter& p);
void Camera(QPainter& p);
void House(QPainter& p);
void Globe(QPainter& p);
void Door(QPainter& p);
void Hourglass(QPainter& p);
void Play(QPainter& p, const SPal& c = pal::Green);
void Stop(QPainter& p);
void SetSquare(QPainter& p);
void FilmStrip(QPainter& p);
void Layers(QPainter& p, int iLitFrom, int iLitTo);
void ListLines(QPainter& p);
void Sun(QPainter& p, const SPal& c = pal::Yellow);
void ColorCircles(QPainter& p);
void Wave(QPainter& p, const SPal& c = pal::Cyan);
void Sharpen(QPainter& p, const SPal& c = pal::Orange);
void Chevron(QPainter& p, bool bUp);
void WindowLayout(QPainter& p);
void SliderGlyph(QPainter& p, bool bRGB);
void ToneCurve(QPainter& p);
void Book(QPainter& p);
void Aperture(QPainter& p);
void Refresh(QPainter& p, const SPal& c = pal::Green);
void Reset(QPainter& p, const SPal& c = pal::Blue);
void Tile(QPainter& p, QRectF r, const SPal& c);

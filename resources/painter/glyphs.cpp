/*
 * Draws the program's icon glyphs with QPainter into a 32 x 32 logical box, built from a few
 * shared helpers. Three-tone palettes feed Shape, which fills a path with a light-to-base vertical
 * gradient and strokes it in the dark tone. Polygon, RoundRect and Ellipse build the paths, and
 * Line draws round-capped strokes. Each glyph paints its parts in order, so later calls cover
 * earlier ones. Shape and most glyphs leave their pen and brush set on the painter, while glyphs
 * that rotate or clip wrap that in save/restore.
 */
#include "glyphs.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace pal
{
// Each palette lists its light, base and dark tones in SPal's field order; Shape uses light at the
// top, base at the bottom and dark for the outline.
const SPal Blue{QColor(0xa9, 0xcd, 0xf7), QColor(0x3d, 0x7f, 0xd6), QColor(0x1f, 0x4f, 0x96)};
const SPal Green{QColor(0xaf, 0xe5, 0x9a), QColor(0x3f, 0xa8, 0x3a), QColor(0x23, 0x6b, 0x21)};
const SPal Red{QColor(0xf7, 0xa9, 0x9f), QColor(0xd8, 0x3a, 0x2e), QColor(0x8e, 0x1d, 0x16)};
const SPal Yellow{QColor(0xfc, 0xe8, 0x98), QColor(0xe9, 0xb2, 0x2c), QColor(0x9a, 0x6b, 0x0c)};
const SPal Grey{QColor(0xee, 0xf0, 0xf2), QColor(0xa4, 0xab, 0xb3), QColor(0x5b, 0x62, 0x6b)};
const SPal Paper{QColor(0xff, 0xff, 0xff), QColor(0xe6, 0xe9, 0xee), QColor(0x6b, 0x73, 0x7d)};
const SPal Purple{QColor(0xd9, 0xc4, 0xf6), QColor(0x86, 0x5c, 0xcb), QColor(0x4e, 0x2f, 0x86)};
const SPal Orange{QColor(0xfd, 0xcf, 0x9c), QColor(0xee, 0x84, 0x1f), QColor(0x9b, 0x4e, 0x0b)};
const SPal Steel{QColor(0xdf, 0xe6, 0xee), QColor(0x7c, 0x8b, 0x9c), QColor(0x3b, 0x46, 0x53)};
const SPal Dark{QColor(0x7a, 0x80, 0x88), QColor(0x3c, 0x41, 0x48), QColor(0x1c, 0x1f, 0x23)};
const SPal Cyan{QColor(0xb3, 0xef, 0xf4), QColor(0x2f, 0xb2, 0xc4), QColor(0x15, 0x6c, 0x78)};
} // namespace pal

// The gradient spans the path's own bounding box, not the whole glyph, so every part is shaded top
// to bottom on its own; a path covering y 10..27 gets light at 10 and base at 27.
void Shape(QPainter& p, const QPainterPath& path, const SPal& c, qreal outline)
{
    const QRectF b = path.boundingRect();
    // Gradient points are logical coordinates, so under a rotated painter the shading turns with
    // the shape.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, c.light);
    g.setColorAt(1, c.base);
    p.setBrush(g);
    // An outline of zero or less draws fill only. The pen is centred on the path, so half its
    // width lies outside the shape.
    p.setPen(outline > 0 ? QPen(c.dark, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width)
{
    // Only the pen is set here; the brush left by earlier calls is untouched, which does not
    // matter for a line.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QPainterPath RoundRect(QRectF r, qreal radius)
{
    QPainterPath path;
    // The same radius is used on both axes, in absolute units rather than as a percentage of the
    // rectangle.
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Builds one closed subpath: the first point starts it, each later point adds a straight edge, and
// closeSubpath adds the edge back to the first point.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool bFirst = true;
    for (const QPointF& pt : points)
    {
        if (bFirst)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        // Cleared after the first pass, so only the first point uses moveTo.
        bFirst = false;
    }
    path.closeSubpath();
    return path;
}

// Cuts `fold` units off the top right corner of r, then draws the folded flap as a grey triangle
// over the cut.
void Page(QPainter& p, QRectF r)
{
    // The fold size is fixed and does not scale with r.
    const qreal fold = 7;
    QPainterPath page = Polygon({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                                 r.bottomRight(), r.bottomLeft()});
    Shape(p, page, pal::Paper);
    Shape(p, Polygon({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                      QPointF(r.right(), r.top() + fold)}),
          pal::Grey, 1.2);
    // Rules start 10 below the top, step 4 and stop 3 above the bottom, inset 4 at each side. With
    // the default rect (top 2.5, bottom 29.5) they fall at 12.5, 16.5, 20.5 and 24.5; 28.5 fails
    // the test y < 26.5.
    for (qreal y = r.top() + 10; y < r.bottom() - 3; y += 4)
        Line(p, QPointF(r.left() + 4, y), QPointF(r.right() - 4, y), pal::Grey.base, 1.4);
}

void Pages(QPainter& p)
{
    Page(p, QRectF(3, 2.5, 17, 22));
    // Drawn second, so this page overlaps the first one.
    Page(p, QRectF(11, 8.5, 17, 21));
}

void Folder(QPainter& p, bool bOpen)
{
    // The back panel carries a tab on its upper left, formed by the step from (11, 7) down to (14,
    // 10).
    QPainterPath back = Polygon({QPointF(2.5, 7), QPointF(11, 7), QPointF(14, 10), QPointF(29, 10), QPointF(29, 27),
                                 QPointF(2.5, 27)});
    Shape(p, back, pal::Yellow);
    if (bOpen)
    {
        // The order matters: back panel, then page, then front flap, so the flap hides the lower
        // part of the page.
        Page(p, QRectF(7, 5, 19, 16));
        Shape(p, Polygon({QPointF(6.5, 15), QPointF(31, 15), QPointF(27, 27), QPointF(2.5, 27)}), pal::Yellow);
    }
    else
        Shape(p, RoundRect(QRectF(2.5, 13, 26.5, 14), 1.5), pal::Yellow);
}

void Disk(QPainter& p)
{
    // The body has its top right corner cut, followed by a steel plate with a dark slot and a
    // paper panel with two rules.
    Shape(p, Polygon({QPointF(3.5, 3.5), QPointF(25, 3.5), QPointF(28.5, 7), QPointF(28.5, 28.5), QPointF(3.5, 28.5)}),
          pal::Blue);
    Shape(p, RoundRect(QRectF(8, 3.5, 15, 9), 1), pal::Steel, 1.2);
    // fillRect ignores the current pen and brush, so the slot gets no outline.
    p.fillRect(QRectF(18, 5, 3, 6), pal::Dark.base);
    Shape(p, RoundRect(QRectF(7, 17, 18, 11.5), 1.2), pal::Paper, 1.2);
    Line(p, QPointF(10, 21), QPointF(22, 21), pal::Grey.base, 1.3);
    Line(p, QPointF(10, 24.5), QPointF(22, 24.5), pal::Grey.base, 1.3);
}

// The frame is inset 2.5 to form the picture area. brightness raises the HSV value of sky, sun and
// hill; the value terms stay within 0..1 only for brightness in 0..1.
void Photo(QPainter& p, QRectF r, qreal brightness)
{
    Shape(p, RoundRect(r, 1.5), pal::Paper, 1.4);
    const QRectF in = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient sky(in.topLeft(), in.bottomLeft());
    // For brightness 0.25 the top sky value is 0.55 + 0.45 * 0.25 = 0.6625; for 1.0 it is 1.0.
    sky.setColorAt(0, QColor::fromHsvF(0.58, 0.55, 0.55 + 0.45 * brightness));
    sky.setColorAt(1, QColor::fromHsvF(0.55, 0.25, 0.55 + 0.45 * brightness));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(in);
    // Saving before the clip lets restore drop the clip again.
    p.save();
    p.setClipRect(in);
    p.setBrush(QColor::fromHsvF(0.14, 0.8, 0.6 + 0.4 * brightness));
    // The sun sits 28% in from the right and 30% down, with a radius of 17% of the inner height.
    p.drawEllipse(QPointF(in.right() - in.width() * 0.28, in.top() + in.height() * 0.3), in.height() * 0.17,
                  in.height() * 0.17);
    p.setBrush(QColor::fromHsvF(0.3, 0.65, 0.25 + 0.5 * brightness));
    // The last hill point overshoots the inner corner by 1; the clip trims it so the hill meets
    // the corner exactly.
    p.drawPath(Polygon({QPointF(in.left(), in.bottom()), QPointF(in.left() + in.width() * 0.35, in.top() + in.height() * 0.4),
                        QPointF(in.left() + in.width() * 0.6, in.top() + in.height() * 0.72),
                        QPointF(in.left() + in.width() * 0.75, in.top() + in.height() * 0.55),
                        QPointF(in.right() + 1, in.bottom() + 1)}));
    p.restore();
}

void PhotoStack(QPainter& p)
{
    // Each photo is offset 5 right and 6 down, and brightness rises along the stack, so the
    // brightest photo lands on top.
    Photo(p, QRectF(2, 2, 19, 15), 0.25);
    Photo(p, QRectF(7, 8, 19, 15), 0.6);
    Photo(p, QRectF(12, 14, 19, 15), 1.0);
}

// Builds the arrow along +x from the origin with length len, then translates it to `from` and
// rotates it into place.
void Arrow(QPainter& p, QPointF from, QPointF to, const SPal& c, qreal width)
{
    const QLineF l(from, to);
    const qreal len = l.length();
    // The head is 1.9 widths long but never more than 55% of the shaft. In Door, len 15.5 and
    // width 5.5 give min(8.525, 10.45) = 8.525.
    const qreal head = std::min(len * 0.55, width * 1.9);
    QPainterPath path;
    path.moveTo(0, -width / 2);
    path.lineTo(len - head, -width / 2);
    // The head flares to 1.15 widths each side of the axis, while the shaft is half a width each
    // side.
    path.lineTo(len - head, -width * 1.15);
    path.lineTo(len, 0);
    path.lineTo(len - head, width * 1.15);
    path.lineTo(len - head, width / 2);
    path.lineTo(0, width / 2);
    path.closeSubpath();
    p.save();
    p.translate(from);
    // QLineF::angle counts counter-clockwise with y up, while rotate turns clockwise in y-down
    // coordinates, hence the minus.
    p.rotate(-l.angle());
    Shape(p, path, c, 1.3);
    p.restore();
}

void CurvedArrow(QPainter& p, QPointF centre, qreal radius, qreal startDeg, qreal spanDeg, const SPal& c, qreal width)
{
    // A band along the arc, closed by an arrow head at the end of the span.
    const qreal ro = radius + width / 2;
    // If the radius does not exceed half the width, this inner radius is zero or negative.
    const qreal ri = radius - width / 2;
    // The head covers an arc of width * 1.6 / radius radians and takes the sign of the span, so it
    // always sits at the far end. For Refresh (width 4.5, radius 10) that is 0.72 rad, about 41.25
    // degrees, leaving a body of 108.75 degrees.
    const qreal headDeg = (spanDeg > 0 ? 1 : -1) * qRadiansToDegrees(width * 1.6 / radius);
    const qreal bodySpan = spanDeg - headDeg;
    auto at = [&](qreal r, qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        // y is subtracted because screen y grows downward; this matches Qt's arc angles, where 0
        // is at three o'clock and angles grow counter-clockwise.
        return QPointF(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a));
    };
    QPainterPath path;
    // arcMoveTo places the start on the outer arc without drawing a line from the path's origin.
    path.arcMoveTo(QRectF(centre.x() - ro, centre.y() - ro, 2 * ro, 2 * ro), startDeg);
    path.arcTo(QRectF(centre.x() - ro, centre.y() - ro, 2 * ro, 2 * ro), startDeg, bodySpan);
    const qreal endBody = startDeg + bodySpan;
    // The outline runs out to the flare at radius + 1.15 width, then to the tip on the centre
    // radius at the full span, then back to the inner flare and the inner edge.
    path.lineTo(at(radius + width * 1.15, endBody));
    path.lineTo(at(radius, startDeg + spanDeg));
    path.lineTo(at(radius - width * 1.15, endBody));
    path.lineTo(at(ri, endBody));
    // The inner arc runs backwards over the body span, and closeSubpath joins it to the outer
    // start.
    path.arcTo(QRectF(centre.x() - ri, centre.y() - ri, 2 * ri, 2 * ri), endBody, -bodySpan);
    path.closeSubpath();
    Shape(p, path, c, 1.3);
}

void Plus(QPainter& p, const SPal& c)
{
    QPainterPath path;
    // Winding fill keeps the overlap of the two bars filled; odd-even fill would punch a hole
    // there.
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(12, 4, 8, 24));
    path.addRect(QRectF(4, 12, 24, 8));
    // simplified merges the bars into one outline, so Shape strokes no inner edges.
    Shape(p, path.simplified(), c);
}

void Minus(QPainter& p, const SPal& c)
{
    Shape(p, RoundRect(QRectF(4, 12, 24, 8), 1.5), c);
}

void Cross(QPainter& p, const SPal& c)
{
    QPainterPath bar;
    // The bar is centred on the origin, so each rotation turns it in place before the translation
    // moves it to the box centre.
    bar.addRoundedRect(QRectF(-13, -4, 26, 8), 1.5, 1.5);
    QTransform t1, t2;
    t1.translate(16, 16);
    t1.rotate(45);
    t2.translate(16, 16);
    t2.rotate(-45);
    // The union of the two bars, simplified, gives one X outline without crossing strokes.
    Shape(p, (t1.map(bar).united(t2.map(bar))).simplified(), c);
}

void Check(QPainter& p, const SPal& c)
{
    Shape(p, Polygon({QPointF(3, 16), QPointF(8, 11), QPointF(13, 16), QPointF(24, 4), QPointF(29, 9), QPointF(13, 26)}),
          c);
}

void Circle(QPainter& p, const SPal& c, qreal r)
{
    // The gradient centre sits up and left of the circle centre (16, 16) and reaches 1.6 radii, so
    // the highlight falls on the upper left.
    QRadialGradient g(QPointF(12, 10), r * 1.6);
    g.setColorAt(0, c.light);
    g.setColorAt(1, c.base);
    p.setBrush(g);
    p.setPen(QPen(c.dark, 1.6));
    p.drawEllipse(QPointF(16, 16), r, r);
}

void QuestionMark(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(11.5, 12.5);
    path.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
    path.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    // The curve is open and only stroked; a brush would fill it as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The dot is drawn fill only, so no pen ring makes it larger than its 2.1 radius.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 24), 2.1, 2.1);
}

void InfoMark(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Draws a dot, a stem, a serif at the stem's top left and a foot bar across its base.
    p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
    p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 11.5), 1, 1);
    p.drawRect(QRectF(12.5, 13.5, 3, 2));
    p.drawRect(QRectF(12.5, 23, 7, 2));
}

void Lens(QPainter& p)
{
    // Drawing the handle as a wide dark stroke under a narrower base stroke gives it an outline.
    // It is drawn before the lens, so the lens covers its inner end.
    Line(p, QPointF(19, 19), QPointF(28, 28), pal::Dark.dark, 6.5);
    Line(p, QPointF(19, 19), QPointF(28, 28), pal::Dark.base, 4);
    QRadialGradient g(QPointF(10, 9), 12);
    g.setColorAt(0, QColor(0xff, 0xff, 0xff, 0xf0));
    g.setColorAt(1, QColor(0xa9, 0xcd, 0xf7, 0xd0));
    p.setBrush(g);
    p.setPen(QPen(pal::Steel.dark, 3));
    p.drawEllipse(QPointF(13, 13), 9, 9);
}

void Brush(QPainter& p, const SPal& tip)
{
    // Handle from upper right, ferrule, bristles at the lower left.
    p.save();
    // The parts are laid out along the local y axis, and the 45-degree turn about the box centre
    // lays that axis on the diagonal.
    p.translate(16, 16);
    p.rotate(45);
    Shape(p, RoundRect(QRectF(-3, -15, 6, 15), 2.5), pal::Orange, 1.3);
    Shape(p, RoundRect(QRectF(-3.8, -1, 7.6, 5), 1), pal::Steel, 1.2);
    Shape(p, Polygon({QPointF(-4, 4), QPointF(4, 4), QPointF(3, 11), QPointF(0, 15), QPointF(-3, 11)}), tip, 1.3);
    p.restore();
}

void Eraser(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    // Both halves are tilted 35 degrees anticlockwise on screen about the centre, with the red
    // half on the left and the paper half on the right.
    p.rotate(-35);
    Shape(p, RoundRect(QRectF(-13, -6, 14, 12), 2), pal::Red, 1.4);
    Shape(p, RoundRect(QRectF(1, -6, 12, 12), 2), pal::Paper, 1.4);
    p.restore();
    // Drawn after restore, so the ground line stays level.
    Line(p, QPointF(4, 29), QPointF(28, 29), pal::Grey.base, 1.6);
}

void Pipette(QPainter& p)
{
    // Tip at the lower left corner: the picked pixel is under it.
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    Shape(p, RoundRect(QRectF(-5, -17, 10, 8), 3.5), pal::Dark, 1.3);
    Shape(p, RoundRect(QRectF(-6, -10.5, 12, 3), 1), pal::Steel, 1.2);
    // The tip at local (0, 21.5) maps to about (0.8, 31.2) after the turn, just inside the box.
    Shape(p, Polygon({QPointF(-2.8, -7.5), QPointF(2.8, -7.5), QPointF(2.8, 12), QPointF(0, 21.5), QPointF(-2.8, 12)}),
          pal::Blue, 1.3);
    p.restore();
}

void Stamp(QPainter& p)
{
    // The knob, neck, block and pad are drawn top down, so each part covers the lower edge of the
    // one before.
    Shape(p, Ellipse(QPointF(16, 7), 6, 5.5), pal::Orange);
    Shape(p, RoundRect(QRectF(13, 11, 6, 8), 1), pal::Orange, 1.3);
    Shape(p, RoundRect(QRectF(5, 18, 22, 6), 2), pal::Dark);
    Shape(p, RoundRect(QRectF(4, 24, 24, 4), 1), pal::Red, 1.3);
}

void Drop(QPainter& p, const SPal& c)
{
    QPainterPath path;
    path.moveTo(16, 3);
    // The first and last curves use the tip itself as a control point, which keeps the top sharp.
    path.cubicTo(16, 3, 6, 15, 6, 20);
    path.cubicTo(6, 26, 10.5, 29, 16, 29);
    path.cubicTo(21.5, 29, 26, 26, 26, 20);
    path.cubicTo(26, 15, 16, 3, 16, 3);
    Shape(p, path, c);
    p.setPen(Qt::NoPen);
    // The highlight is drawn fill only, in a partly transparent white.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(12, 20), 2, 3.5);
}

void Trowel(QPainter& p)
{
    // A flat scraper: levels the painted weights.
    Shape(p, RoundRect(QRectF(13, 2.5, 6, 11), 2.5), pal::Orange, 1.3);
    // The neck overlaps both the handle and the blade; the blade is drawn after it and covers its
    // lower end.
    Shape(p, RoundRect(QRectF(14.5, 12, 3, 6), 1), pal::Steel, 1.1);
    Shape(p, Polygon({QPointF(4, 18), QPointF(28, 18), QPointF(30, 27), QPointF(2, 27)}), pal::Steel);
    Line(p, QPointF(2, 29.5), QPointF(30, 29.5), pal::Grey.base, 1.5);
}

void Ghost(QPainter& p)
{
    QPainterPath path;
    path.moveTo(6, 28);
    path.lineTo(6, 14);
    // A single cubic forms the dome. The hem then zigzags between y 28 and 25 back to the left
    // side.
    path.cubicTo(6, 4, 26, 4, 26, 14);
    path.lineTo(26, 28);
    path.lineTo(22.5, 25);
    path.lineTo(19, 28);
    path.lineTo(16, 25);
    path.lineTo(13, 28);
    path.lineTo(9.5, 25);
    path.closeSubpath();
    Shape(p, path, pal::Paper);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Dark.base);
    p.drawEllipse(QPointF(12.5, 14), 2, 2.6);
    p.drawEllipse(QPointF(19.5, 14), 2, 2.6);
}

void Hand(QPainter& p, bool bClosed)
{
    // The palette is built in place and also supplies the finger line colour.
    const SPal skin{QColor(0xff, 0xff, 0xff), QColor(0xf1, 0xf1, 0xf1), QColor(0x10, 0x10, 0x10)};
    QPainterPath hand;
    // Winding fill plus simplified merge the overlapping palm, fingers and thumb into one outline.
    hand.setFillRule(Qt::WindingFill);
    if (bClosed)
    {
        hand.addRoundedRect(QRectF(7, 11, 18, 15), 5, 5);
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(8 + i * 4.2, 8, 4.6, 7), 2.2, 2.2);
        hand.addRoundedRect(QRectF(3.5, 14, 7, 5), 2.5, 2.5);
    }
    else
    {
        hand.addRoundedRect(QRectF(8, 14, 17, 14), 5, 5);
        // Each open finger has its own top, and its height is 16 - top, so every finger ends at y
        // 16, inside the palm that starts at 14.
        const qreal tops[4] = {6, 3.5, 4, 7};
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(8.5 + i * 4.1, tops[i], 4.2, 16 - tops[i]), 2.1, 2.1);
        QPainterPath thumb;
        // The thumb is built around the origin so it can be rotated in place and then moved to (7,
        // 19).
        thumb.addRoundedRect(QRectF(-2.5, -8, 5, 12), 2.5, 2.5);
        QTransform t;
        t.translate(7, 19);
        t.rotate(-35);
        hand.addPath(t.map(thumb));
    }
    Shape(p, hand.simplified(), skin, 1.5);
    // The lines start at i = 1, so they fall on the joins between fingers (x 12.2, 16.4, 20.6 when
    // closed); none is drawn at the outer edge.
    if (bClosed)
        for (int i = 1; i < 4; ++i)
            Line(p, QPointF(8 + i * 4.2, 9), QPointF(8 + i * 4.2, 14.5), skin.dark, 1);
    else
        for (int i = 1; i < 4; ++i)
            Line(p, QPointF(8.5 + i * 4.1, 12), QPointF(8.5 + i * 4.1, 17), skin.dark, 1);
}

void Trash(QPainter& p)
{
    Shape(p, Polygon({QPointF(7, 10), QPointF(25, 10), QPointF(23, 29), QPointF(9, 29)}), pal::Steel);
    for (qreal x : {12.5, 16.0, 19.5})
        Line(p, QPointF(x, 13.5), QPointF(x, 26), pal::Steel.dark, 1.5);
    // The lid is drawn after the body and covers its top edge; the handle goes last.
    Shape(p, RoundRect(QRectF(4.5, 6, 23, 4), 1), pal::Steel, 1.4);
    Shape(p, RoundRect(QRectF(12.5, 3, 7, 3), 1), pal::Steel, 1.2);
}

void Pencil(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    // The body tapers to a point at local y 15, which the turn maps to about (5.4, 26.6).
    Shape(p, Polygon({QPointF(-3.5, -14), QPointF(3.5, -14), QPointF(3.5, 8), QPointF(0, 15), QPointF(-3.5, 8)}),
          pal::Yellow, 1.3);
    Shape(p, RoundRect(QRectF(-3.5, -16, 7, 4), 1), pal::Red, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Paper.light);
    // The wood and lead are filled without a pen inside the body's point; the lead is drawn last,
    // on the wood.
    p.drawPath(Polygon({QPointF(-3, 8.5), QPointF(3, 8.5), QPointF(0, 14.5)}));
    p.setBrush(pal::Dark.base);
    p.drawPath(Polygon({QPointF(-1.2, 12), QPointF(1.2, 12), QPointF(0, 15)}));
    p.restore();
}

void Gear(QPainter& p, const SPal& c)
{
    QPainterPath gear;
    const int teeth = 8;
    // The loop makes 16 steps of pi/8. Even steps trace a tooth arc at radius 14 and odd steps a
    // gap at 10.5, and the lineTo between steps forms the radial flanks.
    for (int i = 0; i < teeth * 2; ++i)
    {
        // Step 0 spans -pi/16..pi/16, so the first tooth is centred on +x.
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 14 : 10.5;
        const QPointF p0(16 + r * std::cos(a0), 16 + r * std::sin(a0));
        const QPointF p1(16 + r * std::cos(a1), 16 + r * std::sin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4.5, 4.5);
    // Subtracting the hole makes it a real opening with its own outline.
    Shape(p, gear.subtracted(hole), c);
}

void Scissors(QPainter& p)
{
    // The blades are stroked wide in the dark tone first and then narrow in the light tone, which
    // outlines them.
    Line(p, QPointF(8, 3), QPointF(21, 21), pal::Steel.dark, 3.2);
    Line(p, QPointF(24, 3), QPointF(11, 21), pal::Steel.dark, 3.2);
    Line(p, QPointF(8, 3), QPointF(21, 21), pal::Steel.light, 1.2);
    Line(p, QPointF(24, 3), QPointF(11, 21), pal::Steel.light, 1.2);
    // With no brush the rings stay hollow; each ring is likewise a wide dark stroke under a
    // narrower base stroke.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::Red.dark, 4.2));
    p.drawEllipse(QPointF(9, 24.5), 4, 4);
    p.drawEllipse(QPointF(23, 24.5), 4, 4);
    p.setPen(QPen(pal::Red.base, 2.2));
    p.drawEllipse(QPointF(9, 24.5), 4, 4);
    p.drawEllipse(QPointF(23, 24.5), 4, 4);
}

void Clipboard(QPainter& p)
{
    // The board, paper and clip are drawn in that order, so the clip sits over the top of both.
    Shape(p, RoundRect(QRectF(5, 5, 22, 25), 2), pal::Orange);
    Shape(p, RoundRect(QRectF(8, 9, 16, 18), 1), pal::Paper, 1.2);
    Shape(p, RoundRect(QRectF(11, 2.5, 10, 5), 1.5), pal::Steel, 1.3);
}

void Eye(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(2, 16);
    // Two mirrored cubics through (2, 16) and (30, 16) form the almond outline.
    eye.cubicTo(9, 5, 23, 5, 30, 16);
    eye.cubicTo(23, 27, 9, 27, 2, 16);
    Shape(p, eye, pal::Paper);
    Circle(p, pal::Blue, 0);
    p.setPen(QPen(pal::Blue.dark, 1.4));
    // The iris highlight is offset up and left of the centre, as in Circle.
    QRadialGradient g(QPointF(14, 14), 8);
    g.setColorAt(0, pal::Blue.light);
    g.setColorAt(1, pal::Blue.base);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Dark.dark);
    // The pupil and then the glint are drawn without pens, over the iris.
    p.drawEllipse(QPointF(16, 16), 3, 3);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(14, 14), 1.3, 1.3);
}

void Lightning(QPainter& p)
{
    // A single seven-point polygon forms the bolt.
    Shape(p, Polygon({QPointF(19, 2), QPointF(7, 18), QPointF(15, 18), QPointF(11, 30), QPointF(25, 12), QPointF(17, 12),
                      QPointF(22, 2)}),
          pal::Yellow);
}

void Histogram(QPainter& p)
{
    Shape(p, RoundRect(QRectF(2.5, 3.5, 27, 25), 2), pal::Dark, 1.4);
    // Eleven heights match the loop count below.
    const qreal heights[] = {4, 7, 12, 17, 20, 16, 11, 14, 9, 5, 3};
    for (int i = 0; i < 11; ++i)
    {
        // Bars are 1.8 wide at a 2.1 step. The last starts at x 26 and ends at 27.8, inside the
        // frame, which ends at 29.5.
        const qreal x = 5 + i * 2.1;
        // Each gradient spans exactly its own bar, so every bar runs light to base whatever its
        // height.
        QLinearGradient g(0, 26 - heights[i], 0, 26);
        g.setColorAt(0, pal::Paper.light);
        g.setColorAt(1, pal::Grey.base);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(x, 26 - heights[i], 1.8, heights[i]));
    }
}

void Camera(QPainter& p)
{
    // The top part is drawn before the body, which covers its lower edge.
    Shape(p, RoundRect(QRectF(9, 5, 10, 6), 1.5), pal::Dark, 1.3);
    Shape(p, RoundRect(QRectF(2.5, 9, 27, 19), 3), pal::Dark);
    p.setPen(QPen(pal::Steel.dark, 1.4));
    QRadialGradient g(QPointF(14, 16), 9);
    g.setColorAt(0, pal::Blue.light);
    g.setColorAt(1, pal::Blue.dark);
    p.setBrush(pal::Steel.light);
    // A steel ring of radius 7.5 is drawn under a gradient glass of radius 5, both with the same
    // steel outline.
    p.drawEllipse(QPointF(16, 18.5), 7.5, 7.5);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 18.5), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Red.base);
    p.drawEllipse(QPointF(25.5, 12.5), 1.4, 1.4);
}

void House(QPainter& p)
{
    Shape(p, Polygon({QPointF(6, 15), QPointF(26, 15), QPointF(26, 29), QPointF(6, 29)}), pal::Paper);
    Shape(p, RoundRect(QRectF(13, 20, 6, 9), 0.8), pal::Orange, 1.2);
    // The roof is a chevron drawn last, so it overlaps the top of the walls.
    Shape(p, Polygon({QPointF(16, 2.5), QPointF(30.5, 16), QPointF(27, 16), QPointF(16, 6.5), QPointF(5, 16), QPointF(1.5, 16)}),
          pal::Red);
}

void Globe(QPainter& p)
{
    Circle(p, pal::Blue, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::Blue.dark, 1.1));
    // An ellipse 6 by 13 gives the meridians; the straight lines give the equator, the axis and
    // two parallels.
    p.drawEllipse(QPointF(16, 16), 6, 13);
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(5, 9.5), QPointF(27, 9.5));
    p.drawLine(QPointF(5, 22.5), QPointF(27, 22.5));
    p.setPen(Qt::NoPen);
    // The land is partly transparent, so the grid lines show through it.
    p.setBrush(QColor(0x4f, 0xb0, 0x4a, 200));
    p.drawPath(Polygon({QPointF(8, 8), QPointF(14, 6), QPointF(15, 12), QPointF(11, 17), QPointF(7, 14)}));
    p.drawPath(Polygon({QPointF(18, 17), QPointF(24, 15), QPointF(26, 21), QPointF(20, 26)}));
}

void Door(QPainter& p)
{
    Shape(p, RoundRect(QRectF(4, 3, 15, 26), 1), pal::Steel);
    // The leaf is a four-sided polygon that reaches down to y 31, below the frame's bottom at 29.
    Shape(p, Polygon({QPointF(4, 3), QPointF(14, 6), QPointF(14, 31), QPointF(4, 29)}), pal::Orange, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Yellow.dark);
    p.drawEllipse(QPointF(11.5, 17), 1.2, 1.2);
    // The arrow starts inside the leaf and ends 1.5 short of the right edge.
    Arrow(p, QPointF(15, 16), QPointF(30.5, 16), pal::Red, 5.5);
}

void Hourglass(QPainter& p)
{
    Shape(p, RoundRect(QRectF(6, 2.5, 20, 3.5), 1), pal::Orange, 1.3);
    Shape(p, RoundRect(QRectF(6, 26, 20, 3.5), 1), pal::Orange, 1.3);
    QPainterPath glass;
    glass.moveTo(9, 6);
    glass.lineTo(23, 6);
    // The curves pinch the glass to 3 wide at y 16 (x 14.5 to 17.5).
    glass.cubicTo(23, 12, 17.5, 14, 17.5, 16);
    glass.cubicTo(17.5, 18, 23, 20, 23, 26);
    glass.lineTo(9, 26);
    glass.cubicTo(9, 20, 14.5, 18, 14.5, 16);
    glass.cubicTo(14.5, 14, 9, 12, 9, 6);
    // The glass palette is built in place and borrows Steel's dark tone for the outline.
    Shape(p, glass, SPal{QColor(0xf4, 0xfa, 0xff), QColor(0xcf, 0xe3, 0xf5), pal::Steel.dark}, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Yellow.base);
    // The sand is filled without a pen: one triangle in the top bulb and one in the bottom bulb.
    p.drawPath(Polygon({QPointF(11.5, 9.5), QPointF(20.5, 9.5), QPointF(16, 14.5)}));
    p.drawPath(Polygon({QPointF(16, 19.5), QPointF(21.5, 25.5), QPointF(10.5, 25.5)}));
}

void Play(QPainter& p, const SPal& c)
{
    // A single triangle forms the play mark.
    Shape(p, Polygon({QPointF(8, 4), QPointF(27, 16), QPointF(8, 28)}), c);
}

void Stop(QPainter& p)
{
    QPainterPath oct;
    for (int i = 0; i < 8; ++i)
    {
        // Vertices sit at (i + 0.5) * 45 degrees, starting at 22.5, so the edges are flat at top,
        // bottom and both sides.
        const qreal a = (i + 0.5) * M_PI / 4;
        const QPointF pt(16 + 13.5 * std::cos(a), 16 + 13.5 * std::sin(a));
        if (i == 0)
            oct.moveTo(pt);
        else
            oct.lineTo(pt);
    }
    oct.closeSubpath();
    Shape(p, oct, pal::Red);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(9, 13.5, 14, 5), 1, 1);
}

void SetSquare(QPainter& p)
{
    QPainterPath tri = Polygon({QPointF(3, 3), QPointF(3, 29), QPointF(29, 29)});
    // Subtracting the inner triangle leaves a frame with its own inner outline.
    tri = tri.subtracted(Polygon({QPointF(8, 14), QPointF(8, 24), QPointF(18, 24)}));
    Shape(p, tri, pal::Cyan);
    for (int i = 0; i < 5; ++i)
        Line(p, QPointF(3, 7 + i * 4.5), QPointF(5.5, 7 + i * 4.5), pal::Cyan.dark, 1);
}

void FilmStrip(QPainter& p)
{
    Shape(p, RoundRect(QRectF(7, 2, 18, 28), 1.5), pal::Dark);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Paper.light);
    for (int i = 0; i < 6; ++i)
    {
        // Six holes per side at a 4.5 step run from y 3.8 to 28.5, inside the strip's bottom at
        // 30.
        p.drawRect(QRectF(8.3, 3.8 + i * 4.5, 2, 2.2));
        p.drawRect(QRectF(21.7, 3.8 + i * 4.5, 2, 2.2));
    }
    p.setBrush(QColor(0xf0, 0xb0, 0x5a));
    // The two frames sit between the rows of holes.
    p.drawRect(QRectF(12, 4, 8, 10.5));
    p.setBrush(QColor(0x9a, 0xc4, 0xf0));
    p.drawRect(QRectF(12, 17.5, 8, 10.5));
}

void Layers(QPainter& p, int iLitFrom, int iLitTo)
{
    // Four stacked plates, top one first; lit plates are green.
    for (int i = 3; i >= 0; --i)
    {
        // Index 0 is the top plate at y 5 and index 3 the lowest at y 23. The loop draws from 3
        // down to 0, so upper plates overlap lower ones.
        const qreal y = 5 + i * 6;
        // The range is inclusive at both ends: (1, 2) lights the two middle plates, and iLitFrom >
        // iLitTo lights none.
        const bool bLit = i >= iLitFrom && i <= iLitTo;
        Shape(p, Polygon({QPointF(16, y - 3), QPointF(29, y + 3), QPointF(16, y + 9), QPointF(3, y + 3)}),
              bLit ? pal::Green : pal::Grey, 1.3);
    }
}

void ListLines(QPainter& p)
{
    Shape(p, RoundRect(QRectF(3, 2.5, 26, 27), 2), pal::Paper);
    for (int i = 0; i < 5; ++i)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Steel.base);
        // Five rows at a 4.8 step, each with a bullet square and a rule centred on it (7.3 is 6 +
        // 2.6 / 2).
        p.drawRect(QRectF(6.5, 6 + i * 4.8, 2.6, 2.6));
        Line(p, QPointF(11.5, 7.3 + i * 4.8), QPointF(25, 7.3 + i * 4.8), pal::Steel.base, 1.6);
    }
}

void Sun(QPainter& p, const SPal& c)
{
    for (int i = 0; i < 8; ++i)
    {
        const qreal a = i * M_PI / 4;
        // Eight rays at 45-degree steps run from radius 10 to 14, leaving a gap around the disc of
        // radius 7.5.
        Line(p, QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)), QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)),
             c.dark, 2.4);
    }
    Circle(p, c, 7.5);
}

void ColorCircles(QPainter& p)
{
    // The three circles share one outline and use partly transparent fills, so each later circle
    // blends over the ones before it.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30, 200), 1.2));
    p.setBrush(QColor(0xe8, 0x30, 0x30, 200));
    p.drawEllipse(QPointF(16, 11), 8.5, 8.5);
    p.setBrush(QColor(0x30, 0xc0, 0x30, 200));
    p.drawEllipse(QPointF(10.5, 20.5), 8.5, 8.5);
    p.setBrush(QColor(0x30, 0x60, 0xf0, 200));
    p.drawEllipse(QPointF(21.5, 20.5), 8.5, 8.5);
}

void Wave(QPainter& p, const SPal& c)
{
    for (int k = 0; k < 3; ++k)
    {
        QPainterPath w;
        // The waves sit at y 9, 16 and 23, each one S-curve rising 5 above and falling 5 below its
        // line.
        const qreal y = 9 + k * 7;
        w.moveTo(3, y);
        w.cubicTo(8, y - 5, 11, y - 5, 16, y);
        w.cubicTo(21, y + 5, 24, y + 5, 29, y);
        // The brush is cleared because the open path would otherwise be filled. Each wave is
        // stroked wide dark, then narrow base.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.dark, 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
        p.setPen(QPen(c.base, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
    }
}

void Sharpen(QPainter& p, const SPal& c)
{
    // A hard edge: a light and a dark field meeting with overshoot.
    Shape(p, RoundRect(QRectF(3, 3, 26, 26), 2), pal::Paper);
    p.setPen(Qt::NoPen);
    p.setBrush(c.base);
    // The triangle is inset 0.8, half the paper's 1.6 outline, so the fill meets the inner edge of
    // the stroke.
    p.drawPath(Polygon({QPointF(3.8, 28.2), QPointF(28.2, 3.8), QPointF(28.2, 28.2)}));
    Line(p, QPointF(5, 27), QPointF(27, 5), c.dark, 2.4);
    // The light rule runs parallel to the dark edge, offset toward the filled side.
    Line(p, QPointF(8, 27), QPointF(27, 8), c.light, 1.2);
}

void Chevron(QPainter& p, bool bUp)
{
    // bUp swaps the end and apex heights, so the apex sits at 10 pointing up or at 22 pointing
    // down.
    const qreal y0 = bUp ? 21 : 11;
    const qreal y1 = bUp ? 10 : 22;
    p.setBrush(Qt::NoBrush);
    // Like the waves, the chevron is a wide dark stroke under a narrower light one.
    p.setPen(QPen(pal::Grey.dark, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, y0), QPointF(16, y1), QPointF(26, y0)}));
    p.setPen(QPen(pal::Grey.light, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, y0), QPointF(16, y1), QPointF(26, y0)}));
}

void WindowLayout(QPainter& p)
{
    Shape(p, RoundRect(QRectF(2.5, 4, 27, 24), 2), pal::Paper);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Blue.base);
    // The title bar is inset 0.8, half the frame outline, so it fits inside the stroke.
    p.drawRect(QRectF(3.3, 4.8, 25.4, 4));
    p.setBrush(pal::Grey.base);
    p.drawRect(QRectF(5, 11, 6, 15));
    p.drawRect(QRectF(21, 11, 6, 15));
    p.setBrush(pal::Blue.light);
    p.drawRect(QRectF(12.5, 11, 7, 15));
}

void SliderGlyph(QPainter& p, bool bRGB)
{
    // The gradient spans x 4..28 in logical coordinates, across the track.
    QLinearGradient g(4, 0, 28, 0);
    if (bRGB)
    {
        g.setColorAt(0, QColor(0x7f, 0x7f, 0x7f));
        g.setColorAt(0.5, QColor(0x7f, 0x7f, 0xff));
        g.setColorAt(0.75, QColor(0x7f, 0xff, 0x7f));
        g.setColorAt(1, QColor(0xff, 0x00, 0x00));
    }
    else
    {
        g.setColorAt(0, QColor(0x30, 0x30, 0x30));
        g.setColorAt(1, QColor(0x7f, 0x7f, 0x7f));
    }
    p.setPen(QPen(pal::Dark.dark, 1.3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 13, 26, 7), 2, 2);
    // The knob sits at the right end for RGB and at the left end otherwise.
    Shape(p, RoundRect(QRectF(bRGB ? 22 : 4, 8, 7, 16), 2.5), pal::Steel, 1.4);
}

void ToneCurve(QPainter& p)
{
    Shape(p, RoundRect(QRectF(2.5, 2.5, 27, 27), 2), pal::Dark, 1.4);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int i = 1; i < 4; ++i)
    {
        // The grid lines fall at 9.5, 16 and 22.5 on each axis.
        p.drawLine(QPointF(3 + i * 6.5, 3), QPointF(3 + i * 6.5, 29));
        p.drawLine(QPointF(3, 3 + i * 6.5), QPointF(29, 3 + i * 6.5));
    }
    QPainterPath c;
    c.moveTo(4, 28);
    // The curve runs from the lower left corner to the upper right.
    c.cubicTo(12, 27, 11, 9, 28, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::Yellow.light, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(c);
}

void Book(QPainter& p)
{
    Shape(p, RoundRect(QRectF(5, 3, 22, 26), 2), pal::Blue);
    Shape(p, RoundRect(QRectF(8, 25, 19, 4), 0.8), pal::Paper, 1.1);
    // The rule runs down the left side of the cover and stops above the paper strip at the bottom.
    Line(p, QPointF(9, 3.5), QPointF(9, 24.5), pal::Blue.dark, 1.2);
}

void Aperture(QPainter& p)
{
    // Six blades in the colours of an exposure bracket, dark to light.
    Circle(p, pal::Dark, 14);
    for (int i = 0; i < 6; ++i)
    {
        p.save();
        p.translate(16, 16);
        // Each blade is drawn in the same local shape, turned a further 60 degrees.
        p.rotate(i * 60);
        const qreal t = i / 5.0;
        // Hue rises from 0.08 for the first blade to 0.58 for the sixth, since t goes from 0 to 1
        // over i = 0..5.
        QColor c = QColor::fromHsvF(0.08 + 0.5 * t, 0.75, 0.95);
        p.setPen(QPen(pal::Dark.dark, 1));
        p.setBrush(c);
        p.drawPath(Polygon({QPointF(0, -13), QPointF(11.3, -6.5), QPointF(3.5, -2), QPointF(-3.5, -6)}));
        p.restore();
    }
    p.setPen(QPen(pal::Dark.dark, 1.2));
    p.setBrush(QColor(0x22, 0x22, 0x28));
    p.drawEllipse(QPointF(16, 16), 4, 4);
}

void Refresh(QPainter& p, const SPal& c)
{
    // The two arrows start 180 degrees apart and each spans 150, leaving 30-degree gaps: 100 to
    // 250 and 280 to 430 (70).
    CurvedArrow(p, QPointF(16, 16), 10, 100, 150, c);
    CurvedArrow(p, QPointF(16, 16), 10, 280, 150, c);
}

void Reset(QPainter& p, const SPal& c)
{
    // A single arrow of 285 degrees from -60 leaves a 75-degree gap. With width 5 at radius 10.5,
    // the head takes about 43.65 degrees.
    CurvedArrow(p, QPointF(16, 16), 10.5, -60, 285, c, 5);
}

void Tile(QPainter& p, QRectF r, const SPal& c)
{
    Shape(p, RoundRect(r, 2), c, 1.4);
    // The inner square is inset 3 and runs light to dark along the diagonal from top left to
    // bottom right.
    QRectF in = r.adjusted(3, 3, -3, -3);
    QLinearGradient g(in.topLeft(), in.bottomRight());
    g.setColorAt(0, c.light);
    g.setColorAt(1, c.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(in);
}

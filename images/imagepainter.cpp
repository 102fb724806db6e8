// Paints the bundle's pictures: the splash screen "startup.png" (its messages are drawn bottom
// right in dark blue, so that corner is light) and the application icon "brivanto.png".
// Usage: brivanto_imagepainter <output folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

const QColor g_Night(11, 24, 62);
const QColor g_Dusk(96, 58, 120);
const QColor g_Glow(246, 150, 72);
const QColor g_Sun(255, 226, 150);
const QColor g_Paper(244, 239, 228);

// Sky, sun and three ridges fading into the distance.
void PaintLandscape(QPainter& p, const QRectF& r, qreal horizon)
{
    // The save, the intersecting clip and the restore keep the drawing inside r and inside any
    // clip the caller set, such as the icon's rounded frame, and they hand the painter back
    // unchanged.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // The gradient runs from the top of r down to the horizon, so the glow colour is reached
    // exactly there; the fill covers only the band above the horizon, and the ridges cover what
    // lies below it.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0.0, g_Night);
    sky.setColorAt(0.55, g_Dusk);
    sky.setColorAt(1.0, g_Glow);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), sky);

    // For the splash (r 640x340, horizon 250) the centre is (435.2, 243.2), the disc radius is
    // 54.4 and the halo radius is 174.08.
    const QPointF sunCentre(r.left() + r.width() * 0.68, horizon - r.height() * 0.02);
    const qreal sunRadius = r.height() * 0.16;
    QRadialGradient halo(sunCentre, sunRadius * 3.2);
    halo.setColorAt(0.0, QColor(255, 236, 180, 200));
    halo.setColorAt(0.35, QColor(255, 190, 110, 90));
    halo.setColorAt(1.0, QColor(255, 160, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // The halo goes down first, so the opaque disc covers its centre, and its alpha falls to 0 at
    // the rim.
    p.drawEllipse(sunCentre, sunRadius * 3.2, sunRadius * 3.2);
    p.setBrush(g_Sun);
    p.drawEllipse(sunCentre, sunRadius, sunRadius);

    struct SRidge {
        QColor colour;
        qreal base, amplitude, phase;
    };
    // Far ridges stand higher and paler; the near one is darkest and lowest.
    const SRidge ridges[3] = {{QColor(150, 92, 124), 0.12, 0.16, 0.3},
                              {QColor(82, 50, 98), 0.04, 0.13, 1.7},
                              {QColor(26, 22, 54), -0.08, 0.10, 3.1}};
    const qreal bottom = r.bottom();
    // Ridges are filled in array order, far to near, so each nearer one paints over the one behind
    // it.
    for (const SRidge& ridge : ridges) {
        QPainterPath path;
        // Each outline starts and ends at the bottom corners of r, so closing the path fills
        // everything under the skyline.
        path.moveTo(r.left(), bottom);
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            const qreal x = r.left() + t * r.width();
            // Two incommensurate waves give a natural skyline.
            const qreal h = ridge.amplitude * (0.6 * std::sin(t * 7.0 + ridge.phase) + 0.4 * std::sin(t * 17.0 + 2 * ridge.phase));
            // h stays within plus or minus amplitude, and y is the horizon minus height*(base +
            // h/2) plus 4% of height; for the far ridge on the splash at h = 0 that is 250 - 40.8
            // + 13.6 = 222.8.
            path.lineTo(x, horizon - r.height() * (ridge.base + h * 0.5) + r.height() * 0.04);
        }
        path.lineTo(r.right(), bottom);
        path.closeSubpath();
        p.setBrush(ridge.colour);
        p.drawPath(path);
    }
    p.restore();
}

// Three bracketed exposures, dark to bright, stacked like cards.
void PaintBrackets(QPainter& p, const QRectF& first, qreal step)
{
    const QColor tones[3] = {QColor(40, 44, 70), QColor(120, 110, 120), QColor(236, 220, 196)};
    for (int i = 0; i < 3; ++i) {
        // Each card moves step to the right and 0.55*step down; on the splash (step 30) the cards
        // start at x 470, 500, 530 and y 40, 56.5, 73.
        const QRectF card = first.translated(i * step, i * step * 0.55);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.setBrush(tones[i]);
        p.drawRoundedRect(card, 4, 4);
        p.setPen(Qt::NoPen);
        // The highlight's alpha is 60, 120 and 180 on the three cards, placed right of and above
        // each card's centre.
        p.setBrush(QColor(255, 255, 255, 60 + 60 * i));
        p.drawEllipse(card.center() + QPointF(card.width() * 0.18, -card.height() * 0.12), card.height() * 0.14,
                      card.height() * 0.14);
    }
}

QImage PaintSplash()
{
    // 400 rows: the landscape takes the top 340 and the paper band the remaining 60.
    QImage image(640, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(g_Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF scene(0, 0, 640, 340);
    PaintLandscape(p, scene, 250);

    QFont title("DejaVu Sans", 44, QFont::Bold);
    p.setFont(title);
    // The title is drawn twice: a translucent black copy 2 px right and down serves as a shadow,
    // then the white text goes on top.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(42, 92), "Brivanto");
    p.setPen(Qt::white);
    p.drawText(QPointF(40, 90), "Brivanto");
    QFont subtitle("DejaVu Sans", 13);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    p.setFont(subtitle);
    p.setPen(QColor(255, 236, 205));
    p.drawText(QPointF(44, 120), "HIGH DYNAMIC RANGE");

    PaintBrackets(p, QRectF(470, 40, 64, 44), 30);

    // The light band below the picture carries the start-up messages.
    p.setPen(QPen(QColor(0, 13, 59, 60), 1));
    // The .5 puts the 1 px line on the centre of pixel row 340, so antialiasing does not spread it
    // over two rows.
    p.drawLine(QPointF(0, 340.5), QPointF(640, 340.5));
    QFont small("DejaVu Sans", 9);
    p.setFont(small);
    p.setPen(QColor(0, 13, 59, 170));
    // The text box ends at x 316, leaving the right part of the band empty.
    p.drawText(QRectF(16, 344, 300, 52), Qt::AlignLeft | Qt::AlignVCenter, "Exposure fusion \u00b7 tone mapping \u00b7 post-processing");
    p.end();
    return image;
}

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps the corners outside the rounded frame clear in the PNG.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath rounded;
    // A 4% inset on each side leaves room for the border stroke; the corner radius is 20% of the
    // size and the horizon lies at 70% of the frame's height.
    const QRectF frame(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    rounded.addRoundedRect(frame, s * 0.2, s * 0.2);
    p.setClipPath(rounded);
    PaintLandscape(p, frame, frame.top() + frame.height() * 0.7);
    // Clipping is switched off so the border stroke is drawn whole over the frame's edge and the
    // cards are not cut by the rounded path.
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 120), s * 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);
    // At size 256 the first card is 61.44 x 43.52 at (35.84, 35.84), with a step of 23.04.
    PaintBrackets(p, QRectF(s * 0.14, s * 0.14, s * 0.24, s * 0.17), s * 0.09);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brivanto_imagepainter <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists; if the splash fails to save, the icon
    // is not attempted.
    if (!QDir().mkpath(out.path())) return 1;
    if (!PaintSplash().save(out.filePath("startup.png"), "PNG")) return 1;
    if (!PaintIcon(256).save(out.filePath("brivanto.png"), "PNG")) return 1;
    return 0;
}

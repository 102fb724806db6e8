#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Edges as 64-bit numbers: a restored rectangle may hold any int, and its width or centre
// would overflow in int.
struct SBox {
    qint64 left, top, right, bottom;  // right and bottom inclusive, as QRect's
    qint64 Width() const { return right - left + 1; }
    qint64 Height() const { return bottom - top + 1; }
};

SBox Box(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

qint64 Overlap(const SBox& a, const SBox& b)
{
    const qint64 w = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
    const qint64 h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

bool Holds(const SBox& box, qint64 x, qint64 y)
{
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The frame's left or top edge: inside [start, end] when the length fits, else at start.
qint64 Place(qint64 edge, qint64 length, qint64 start, qint64 end)
{
    return std::clamp(edge, start, std::max(start, end + 1 - length));
}

}  // namespace

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    if (pPrimary) areas << pPrimary->availableGeometry();
    for (const QScreen* pScreen : QGuiApplication::screens())
        if (pScreen != pPrimary) areas << pScreen->availableGeometry();
    return areas;
}

QRect FitToScreens(const QRect& client, const QMargins& frame, const QList<QRect>& screens, const QSize& minimum,
                   Qt::WindowStates states)
{
    if (screens.isEmpty()) return client;
    const qint64 mLeft = std::max(0, frame.left()), mTop = std::max(0, frame.top());
    const qint64 mWidth = mLeft + std::max(0, frame.right()), mHeight = mTop + std::max(0, frame.bottom());
    const SBox c = Box(client);
    const SBox f{c.left - mLeft, c.top - mTop, c.right + mWidth - mLeft, c.bottom + mHeight - mTop};

    // A maximised or full-screen window belongs to the screen of its centre; a normal one
    // that straddles a gap goes where most of it already is.
    const qint64 cx = f.left + (f.right - f.left) / 2, cy = f.top + (f.bottom - f.top) / 2;
    qsizetype iScreen = -1;
    for (qsizetype i = 0; i < screens.size() && iScreen < 0; ++i)
        if (Holds(Box(screens[i]), cx, cy)) iScreen = i;
    if (iScreen < 0 && !(states & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        qint64 best = 0;
        for (qsizetype i = 0; i < screens.size(); ++i)
            if (const qint64 overlap = Overlap(f, Box(screens[i])); overlap > best) {
                best = overlap;
                iScreen = i;
            }
    }
    const SBox a = Box(screens[std::max<qsizetype>(iScreen, 0)]);

    // Shrunk to the screen, but not below the minimum; never grown.
    const qint64 width = std::max(std::min(c.Width(), std::max(a.Width() - mWidth, qint64(minimum.width()))), qint64(1));
    const qint64 height =
        std::max(std::min(c.Height(), std::max(a.Height() - mHeight, qint64(minimum.height()))), qint64(1));
    const qint64 x = Place(f.left, width + mWidth, a.left, a.right) + mLeft;
    const qint64 y = Place(f.top, height + mHeight, a.top, a.bottom) + mTop;
    return QRect(int(x), int(y), int(width), int(height));
}

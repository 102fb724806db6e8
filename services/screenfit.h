#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>

// Where a top-level window may lie: the free areas of the screens (primary first).
QList<QRect> AvailableScreenAreas();

// The client rectangle of a window brought onto one screen's free area. `client` is the
// window's normal (not maximised) client rectangle, `frame` what the window system draws
// around it. The frame lands wholly inside one screen: the one that holds the frame's
// centre; for a normal window otherwise the one it overlaps most; otherwise the primary
// (the first). A size larger than the screen less the frame shrinks to it, but not below
// `minimum`; an empty size becomes 1 x 1. What stays larger than the screen starts at its
// top left corner. No screens: `client` unchanged.
QRect FitToScreens(const QRect& client, const QMargins& frame, const QList<QRect>& screens, const QSize& minimum,
                   Qt::WindowStates states);

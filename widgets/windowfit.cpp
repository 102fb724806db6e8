#include "windowfit.h"

#include "services/screenfit.h"

#include <QWidget>

void FitWindowToScreens(QWidget& window)
{
    const Qt::WindowStates states = window.windowState();
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
    const QRect current = window.geometry(), outer = window.frameGeometry();
    const QMargins frame(current.left() - outer.left(), current.top() - outer.top(), outer.right() - current.right(),
                         outer.bottom() - current.bottom());
    const QList<QRect> screens = AvailableScreenAreas();
    // A layout gives a window its minimum only when it is first shown; ask it now.
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    if (!(states & sized)) {
        const QRect fitted = FitToScreens(current, frame, screens, minimum, states);
        if (fitted != current) window.setGeometry(fitted);
        return;
    }
    // Maximised or full screen: the rectangle it returns to must fit, and so must the one it
    // has now (a platform without a window manager keeps the restored one).
    const QRect normal = window.normalGeometry();
    const QRect fitted = FitToScreens(normal, frame, screens, minimum, states);
    if (fitted == normal && FitToScreens(current, frame, screens, QSize(), states) == current) return;
    // The rectangle a window returns to is taken when it enters the state: leave the state,
    // set the fitted rectangle, enter it again; the window system then sizes it on that screen.
    window.setWindowState(states & ~sized);
    window.setGeometry(fitted);
    window.setWindowState(states);
}

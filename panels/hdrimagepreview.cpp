/*
 * Builds the picture preview. It has view and weight controls, which go into the given tool bars
 * or into a row above the picture, then a scroll area, then a status row. _QScrollArea turns drags
 * into scrolling through cursorDrag and wheel turns into zoom through wheelZoom. _QPreviewLabel
 * paints the pixmap at the label's size, reports the pixel under the mouse, and draws the
 * magnifier, the panning navigator and paint-mode brush stamps. HDRImagePreview ties these
 * together: the zoom slider sets the label size through resizeLabel, moveSignal fills the status
 * row, and series facts come from the installed IHDRPreviewHost. Paint mode must be switched
 * through HDRImagePreview::EnablePaintMode so that the scroll area and the label agree.
 */
#include "hdrimagepreview.h"

#include "services/hdrpixmapcreator.h"
#include "services/options.h"
#include "services/stylesheet.h"
#include "calc/KQ_calc.h"
#include "calc/hosts.h"
#include "calc/KQ_preview.h"
#include "panels/hdrpreviewzoom.h"
#include "series/KQ_deghost.h"
#include "series/exposure.h"
#include "series/serieswindow.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrslider.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>
#include <cstdlib>

// The constructor sets these globals, and the destructor clears each one only while it still
// points at this instance.
HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

using namespace HDRPreviewZoom;

namespace
{
// The installed preview host's view of the current series; false without a host or a series.
bool HostSeriesInfo(SPreviewSeriesInfo& info)
{
    IHDRPreviewHost* pHost = Host<IHDRPreviewHost>();
    return pHost && pHost->GetPreviewSeriesInfo(info);
}

// The spacer expands horizontally, so putting one at each end of the view bar centres the controls
// between them, while the paint bar's single trailing spacer packs its controls to the left.
QWidget* TransparentSpacer()
{
    auto* pSpacer = new QWidget;
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return pSpacer;
}

// A control that sits in a tool bar is shown and hidden through its action.
void ShowControl(QWidget* pWidget, QAction* pAction, bool bVisible)
{
    // A widget inside a QToolBar has to be shown and hidden through the action that addWidget
    // returned; the widget itself is used only when it lives in the layout row.
    if (pAction)
        pAction->setVisible(bVisible);
    else
        pWidget->setVisible(bVisible);
}

// The magnifier placed where the platform cannot position top-level windows.
bool PlatformPlacesWindows()
{
    // Any platform whose name starts with wayland counts as unable to place windows. Everywhere
    // else the magnifier stays a top-level window moved in global coordinates.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
}

// ---------------------------------------------------------------------------------------
// _QScrollArea

_QScrollArea::_QScrollArea(QWidget* pParent) : QScrollArea(pParent)
{
}

void _QScrollArea::mousePressEvent(QMouseEvent* pEvent)
{
    // In paint mode the press belongs to the brush. Otherwise the press position and both scroll
    // values become the origin for the drag, and m_bPanning makes the label draw its navigator.
    if (!m_bPaintMode)
    {
        setCursor(HDRCursor::ClosedHand);
        m_PressPos = pEvent->position().toPoint();
        m_iScrollStartH = horizontalScrollBar()->value();
        m_iScrollStartV = verticalScrollBar()->value();
        m_bPanning = true;
        if (widget())
            widget()->update();
        update();
    }
    QScrollArea::mousePressEvent(pEvent);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A right-button release in paint mode ends drawing through drawQuit. Panning stops on any
    // release, and the label repaints without its navigator.
    if (!m_bPaintMode)
        setCursor(HDRCursor::OpenHand);
    else if (pEvent->button() == Qt::RightButton)
        emit drawQuit();
    m_bPanning = false;
    if (widget())
        widget()->update();
    update();
    QScrollArea::mouseReleaseEvent(pEvent);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* pEvent)
{
    // No panning happens while an application override cursor is set, which is the same condition
    // under which the label shows the magnifier.
    if (!m_bPaintMode && pEvent->buttons() != Qt::NoButton && !QApplication::overrideCursor())
    {
        const QPoint pos = pEvent->position().toPoint();
        // The deltas are the press position minus the current position. Moving the mouse 30 pixels
        // right gives -30, so cursorDrag scrolls to the start value minus 30 and the picture
        // follows the hand.
        emit cursorDrag(m_PressPos.x() - pos.x(), m_PressPos.y() - pos.y(), (quint32)m_iScrollStartH,
                        (quint32)m_iScrollStartV);
    }
    QScrollArea::mouseMoveEvent(pEvent);
}

void _QScrollArea::wheelEvent(QWheelEvent* pEvent)
{
    // The wheel zooms and never scrolls.
    pEvent->accept();
    // The event is already accepted, so returning here drops the wheel and keeps the zoom steady
    // while the left button paints.
    if (m_bPaintMode && (pEvent->buttons() & Qt::LeftButton))
        return;
    const QPoint delta = pEvent->angleDelta();
    // The vertical delta is used first; the horizontal delta is used only when there is no
    // vertical one.
    const int iDelta = delta.y() != 0 ? delta.y() : delta.x();
    emit wheelZoom(iDelta);
}

void _QScrollArea::resizeEvent(QResizeEvent* pEvent)
{
    // fitToScreenResize receives this and refits only while the fit button is checked.
    emit sizeUpdated();
    QScrollArea::resizeEvent(pEvent);
}

// ---------------------------------------------------------------------------------------
// _QPreviewLabel

_QPreviewLabel::_QPreviewLabel(_QScrollArea* pScrollArea) : QLabel(pScrollArea), m_pScrollArea(pScrollArea)
{
    setMouseTracking(true);
    // Created without a parent as a frameless top-level window that stays on top; the label owns
    // it until it becomes an overlay child.
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    // It follows the mouse: never takes focus or mouse events from the picture.
    m_pMagnifier->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pMagnifier->setAttribute(Qt::WA_ShowWithoutActivating);
    m_pMagnifier->hide();
    // Reserving room up front keeps ordinary strokes from reallocating while points arrive.
    m_Stroke.reserve(1000);
    if (!PlatformPlacesWindows())
        SetMagnifierOverlay(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    // As an overlay the magnifier is a child of the preview, which may have deleted it.
    if (m_pMagnifier && !m_bMagnifierOverlay)
        delete m_pMagnifier;
}

void _QPreviewLabel::SetMagnifierOverlay(bool bOverlay)
{
    if (bOverlay == m_bMagnifierOverlay)
        return;
    m_bMagnifierOverlay = bOverlay;
    if (bOverlay)
    {
        // The overlay's parent is the scroll area's parent, or the scroll area itself when it has
        // none. setParent hides the widget either way, and the hide below makes that explicit.
        QWidget* pHost = m_pScrollArea->parentWidget() ? m_pScrollArea->parentWidget() : m_pScrollArea;
        m_pMagnifier->setParent(pHost, Qt::Widget);
    }
    else
        m_pMagnifier->setParent(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->hide();
}

void _QPreviewLabel::EnablePaintMode(bool bOn, float fBrushFactor, unsigned int r, unsigned int g, unsigned int b)
{
    // Turning paint mode off resets the brush factor to 1 and the colour to black. Either way, any
    // stroke in progress is dropped and the label repaints at once.
    m_bPaintMode = bOn;
    m_fBrushFactor = bOn ? fBrushFactor : 1.0f;
    m_uiBrushColor[0] = bOn ? r : 0;
    m_uiBrushColor[1] = bOn ? g : 0;
    m_uiBrushColor[2] = bOn ? b : 0;
    m_Stroke.clear();  // keeps the capacity
    repaint();
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPixmap pm = pixmap();
    QPoint pixel;
    // Nothing happens unless LabelToPixmap yields a pixmap pixel. The colour is read by copying
    // just that single pixel, and moveSignal feeds the status row.
    if (!pm.isNull() && LabelToPixmap(pEvent->position().toPoint(), size(), pm.size(), pixel))
    {
        const QRgb rgb = pm.copy(pixel.x(), pixel.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(pixel, rgb);

        if (m_bPaintMode)
        {
            // Points are collected only while the left button is held, but the repaint happens on
            // every move so the brush preview follows the cursor.
            if (pEvent->buttons() & Qt::LeftButton)
                m_Stroke.append(pEvent->position().toPoint());
            repaint();
        }
        else if (QApplication::overrideCursor())
            UpdateMagnifier(pixel, pEvent->globalPosition().toPoint());
        else
            m_pMagnifier->hide();
    }
    QLabel::mouseMoveEvent(pEvent);
}

void _QPreviewLabel::UpdateMagnifier(QPoint pixel, QPoint globalPos)
{
    const QPixmap pm = pixmap();
    // The magnifier shows a 7 by 7 block starting at MagnifierOrigin, clipped to the pixmap. If
    // the origin lay at x = -2, the clipped block would start at x = 0 and its first column would
    // land in cell column 2, leaving columns 0 and 1 grey.
    const QPoint origin = MagnifierOrigin(pixel, pm.size());
    // Cells beyond a pixmap smaller than the block stay the grid's grey.
    std::array<unsigned int, 49> cells;
    cells.fill(0xFF2E2E2Eu);
    const QRect block = QRect(origin, QSize(7, 7)).intersected(pm.rect());
    // Converting to ARGB32 makes pixel() return values in the same 0xAARRGGBB layout as the grey
    // fill.
    const QImage source = pm.copy(block).toImage().convertToFormat(QImage::Format_ARGB32);
    if (!source.isNull())
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x)
                cells[(size_t)(block.y() - origin.y() + y) * 7 + (block.x() - origin.x() + x)] = source.pixel(x, y);

    QImage grid(105, 105, QImage::Format_ARGB32);
    if (!grid.isNull())  // without memory the magnifier keeps its last picture
    {
        // The 105 by 105 ARGB32 image is written as raw 32-bit words; 105 pixels at 4 bytes gives
        // a 420-byte scanline.
        KQ_UI_previewPixelGrid(105, 105, 7, 7, cells.data(), reinterpret_cast<unsigned int*>(grid.bits()));
        HDRPixmapCreator creator(&grid);
        m_pMagnifier->setPixmap(creator.m_Pixmap);
    }
    PlaceMagnifier(globalPos);
}

void _QPreviewLabel::PlaceMagnifier(QPoint globalPos)
{
    // The magnifier sits 10 pixels right of and below the cursor.
    const QPoint target = globalPos + QPoint(10, 10);
    if (!m_bMagnifierOverlay)
    {
        m_pMagnifier->move(target);
        return;
    }
    QWidget* pHost = m_pMagnifier->parentWidget();
    if (!pHost)
        return;
    // As an overlay, the position is mapped into the host and clamped so the whole 105-pixel
    // square stays inside it; a host 800 pixels wide allows x from 0 to 695. raise keeps the
    // magnifier above the scroll area.
    QPoint local = pHost->mapFromGlobal(target);
    local.setX(qMax(0, qMin(local.x(), pHost->width() - m_pMagnifier->width())));
    local.setY(qMax(0, qMin(local.y(), pHost->height() - m_pMagnifier->height())));
    m_pMagnifier->move(local);
    m_pMagnifier->raise();
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* pEvent)
{
    // buttons() already contains the pressed button, so a left press opens the stroke with its own
    // point.
    if (m_bPaintMode && (pEvent->buttons() & Qt::LeftButton))
    {
        m_Stroke.append(pEvent->position().toPoint());
        repaint();
    }
    QLabel::mousePressEvent(pEvent);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A release of any button ends the stroke. The copy and the brush size, measured in series
    // pixels by BrushSeriesSize, go out with drawEnded. The stroke is cleared even without a host,
    // so the next stroke starts empty.
    if (m_bPaintMode)
    {
        SPreviewSeriesInfo info;
        if (!m_Stroke.isEmpty() && HostSeriesInfo(info))
        {
            QVarLengthArray<QPoint> points(m_Stroke.begin(), m_Stroke.end());
            emit drawEnded(points, BrushSeriesSize(info.iWidth, info.iHeight, m_fBrushFactor));
        }
        m_Stroke.clear();
        repaint();
    }
    // The scroll area sees the release after the label (right release: drawQuit).
    QLabel::mouseReleaseEvent(pEvent);
}

void _QPreviewLabel::enterEvent(QEnterEvent* pEvent)
{
    if (!m_bPaintMode)
    {
        if (QApplication::overrideCursor())
        {
            // On entry the magnifier is only placed and shown. Its picture is refreshed by the
            // next move, so until then it shows the last block it drew.
            PlaceMagnifier(pEvent->globalPosition().toPoint());
            m_pMagnifier->show();
            m_pMagnifier->raise();
        }
        else
            m_pMagnifier->hide();
    }
    QLabel::enterEvent(pEvent);
}

void _QPreviewLabel::leaveEvent(QEvent* pEvent)
{
    // clearStatusBar receives this, so the status row empties whenever the mouse leaves the
    // picture.
    emit leaveSignal();
    if (!m_bPaintMode)
        m_pMagnifier->hide();
    QLabel::leaveEvent(pEvent);
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    // DrawBrush refills this list, so it holds only the stamps of the latest paint.
    m_LastStamps.clear();
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels, alpha included, instead of blending them over the
    // label; the whole pixmap is stretched to the label size that the zoom decided.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm, QRect(0, 0, pm.width(), pm.height()));

    // The navigator appears only during a pan, and only when the label overflows the visible area
    // in at least one direction.
    if (m_pScrollArea->m_bPanning &&
        (width() > m_pScrollArea->width() || height() > m_pScrollArea->height()))
        DrawNavigator(painter, pm);

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_bPaintMode)
        DrawBrush(painter, pm);
}

void _QPreviewLabel::DrawNavigator(QPainter& painter, const QPixmap& pm)
{
    const int Wa = m_pScrollArea->width(), Ha = m_pScrollArea->height();
    const int Wl = width(), Hl = height();
    const int pw = pm.width(), ph = pm.height();
    // The thumbnail starts at 35 percent of the scroll area, capped at the pixmap size, before
    // GetScaledSize fits it to the pixmap. A 1000 by 600 area gives 350 by 210 at most.
    int tw = qBound(0, (int)(Wa * 0.35), pw);
    int th = qBound(0, (int)(Ha * 0.35), ph);
    IExposure::GetScaledSize(tw, th, (unsigned)pw, (unsigned)ph);
    if (tw <= 0 || th <= 0)
        return;

    QWidget* pViewport = m_pScrollArea->viewport();
    // The thumbnail is anchored 20 pixels from the viewport's lower left corner, mapped into label
    // coordinates. A negative x falls back to 20, and a y too close to the label's bottom is
    // pulled up. For example, with a label 2000 high and th 210, a y of 1800 becomes 1770.
    const QPoint q = mapFrom(pViewport, QPoint(20, Ha - th - 20));
    const int x = q.x() < 0 ? 20 : q.x();
    const int y = q.y() > Hl - th - 17 ? Hl - th - 20 : q.y();

    // Fast to double size, then smooth to the final size.
    const QPixmap thumb = pm.scaled(2 * tw, 2 * th, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The whole thumbnail is dimmed with half-transparent black and framed; only the part now in
    // view is then redrawn undimmed with a light frame.
    painter.fillRect(QRect(x, y, tw, th), QColor(0, 0, 0, 128));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(QBrush(QColor(31, 31, 31)), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x - 1, y - 1), QPoint(x + tw - 1, y + th - 1)));

    const QPoint tl = mapFrom(pViewport, QPoint(0, 0));
    const QPoint br = mapFrom(pViewport, QPoint(Wa, Ha));
    // NavigatorVisiblePart receives the viewport's corners in label coordinates and scales them
    // onto the thumbnail; an empty result draws no highlight.
    const QRect part = NavigatorVisiblePart(tl, br, QSize(Wl, Hl), QSize(tw, th));
    if (part.width() <= 0 || part.height() <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x + part.x(), y + part.y(), part.width(), part.height()), thumb, part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QPen(QBrush(QColor(224, 224, 255)), 2));
    painter.drawRect(QRect(QPoint(x + part.x(), y + part.y()),
                           QPoint(x + part.x() + part.width() - 1, y + part.y() + part.height() - 1)));
}

void _QPreviewLabel::DrawBrush(QPainter& painter, const QPixmap& pm)
{
    SPreviewSeriesInfo info;
    if (!HostSeriesInfo(info))
        return;
    const COptions* pOptions = COptions::getInstance();
    // The on-screen diameter depends on the series size, the brush factor, preview mode, the
    // preview scaling factor, the label and pixmap sizes, and the image size mode.
    const float d = BrushScreenDiameter(info.iWidth, info.iHeight, m_fBrushFactor, pOptions->m_bPreviewMode,
                                        KQ_UI_GetPreviewScalingFactor(), size(), pm.size(),
                                        KQ_UI_GetImageSizeMode());
    KQ_UI_BrushGenerateToBuffer(129, 129, (int)m_uiBrushColor[0], (int)m_uiBrushColor[1],
                                (int)m_uiBrushColor[2]);
    if (!KQ_Brush_buffer)
        return;
    // The QImage wraps KQ_Brush_buffer without copying it: 129 pixels at 4 bytes gives the
    // 516-byte stride, so the buffer must stay valid while the image is drawn.
    m_BrushImage = QImage(reinterpret_cast<const uchar*>(KQ_Brush_buffer), 129, 129, 516, QImage::Format_ARGB32);
    const int iSide = (int)d;
    auto stamp = [&](QPoint c) {
        // Each stamp is centred on its point with the side truncated to whole pixels. A diameter
        // of 40.6 gives a 40-pixel square whose corner sits 20.3 pixels up and left, also
        // truncated.
        painter.drawImage(QRect((int)(c.x() - d / 2), (int)(c.y() - d / 2), iSide, iSide), m_BrushImage,
                          QRect(0, 1, 129, 128));
        m_LastStamps.append(c);
    };
    if (!m_Stroke.isEmpty())
    {
        // Stamps at least 3 pixels apart; the stroke itself keeps every point.
        QPoint last(-10, -10);
        for (const QPoint& pt : m_Stroke)
        {
            // A point is skipped only when it lies within 3 pixels of the last stamp on both axes.
            // Of (10,10), (11,12) and (13,10), the middle point is skipped and the third is
            // stamped because its x differs by 3.
            if (std::abs(pt.x() - last.x()) < 3 && std::abs(pt.y() - last.y()) < 3)
                continue;
            stamp(pt);
            last = pt;
        }
    }
    else
    {
        // With no stroke, the brush is previewed under the cursor, drawn three times on the same
        // spot.
        const QPoint c = mapFromGlobal(QCursor::pos());
        for (int i = 0; i < 3; ++i)
            stamp(c);
    }
}

// ---------------------------------------------------------------------------------------
// HDRImagePreview

QPushButton* HDRImagePreview::MakeButton(const char* szIcon, const char* szToolTip, bool bCheckable)
{
    auto* pButton = new QPushButton;
    pButton->setFixedSize(34, 34);
    // Icons are looked up in the theme by name. The tool tip text is marked with QT_TR_NOOP at
    // each call and translated here.
    pButton->setIcon(QIcon::fromTheme(QLatin1String(szIcon)));
    pButton->setToolTip(QStringLiteral("<qt>") + tr(szToolTip) + QStringLiteral("</qt>"));
    pButton->setCheckable(bCheckable);
    return pButton;
}

HDRImagePreview::HDRImagePreview(QWidget* pMainWindow, QToolBar* pViewBar, QToolBar* pPaintBar)
    : QWidget(pMainWindow)
{
    g_pHDRImagePreview = this;
    const COptions* pOptions = COptions::getInstance();

    auto* pMainLayout = new QVBoxLayout(this);
    pMainLayout->setContentsMargins(0, 0, 0, 0);
    pMainLayout->setSpacing(0);

    // View controls.
    m_pPreviewModeButton = MakeButton("PreviewMode", QT_TR_NOOP("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setChecked(pOptions->m_bPreviewMode);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeSwitched);
    // Slots run in connection order, so the outward previewModeSwitched goes out before
    // previewModeToggled can switch real-time on, which then sends realTimeModeSwitched only if
    // real-time was off.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    m_pRealTimeButton = MakeButton("RealtimeMode", QT_TR_NOOP("Echtzeitberechnung an/aus"), true);
    m_pRealTimeButton->setChecked(pOptions->m_bRealTimeMode);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeSwitched);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);

    m_pRefreshButton = MakeButton("RealtimeModeRefresh", QT_TR_NOOP("neu berechnen"), false);
    // Manual refresh is offered only while real-time calculation is off.
    m_pRefreshButton->setEnabled(!pOptions->m_bRealTimeMode);
    connect(m_pRefreshButton, &QPushButton::clicked, this, &HDRImagePreview::refreshClicked);

    m_pShowLimitsButton = MakeButton("BorderPixel", QT_TR_NOOP("Grenzpixel anzeigen"), true);
    // Connected to clicked rather than toggled, so the programmatic uncheck in DisableShowLimits
    // does not run updateShowLimits.
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);

    m_pActualSizeButton = MakeButton("Zoom1to1", QT_TR_NOOP("Originalgröße"), false);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"),
                                  MinZoom, MaxZoom, 5, 1, false, QStringLiteral(" "));
    m_pZoomSlider->setFixedWidth(220);
    // The centre value of 100 stands for actual size; actualSizeClicked zooms to it.
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->setTracking(true);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    m_pFitButton = MakeButton("ZoomFit2Screen", QT_TR_NOOP("passende Größe"), true);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);

    m_pGeometryButton = MakeButton("Geometrie", QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"), true);
    // Both toggled connections are made after this call, so this initial true triggers nothing.
    // The setChecked(false) at the end of the constructor fires them, which hides the geometry
    // controls and shows the placeholder.
    m_pGeometryButton->setChecked(true);

    m_pMirrorButton = MakeButton("Mirror", QT_TR_NOOP("horizontal spiegeln"), false);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    m_pFlipButton = MakeButton("Flip", QT_TR_NOOP("vertikal spiegeln"), false);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    m_pRotateLeftButton = MakeButton("RotateLeft", QT_TR_NOOP("90 Grad nach links drehen"), false);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    m_pRotateRightButton = MakeButton("RotateRight", QT_TR_NOOP("90 Grad nach rechts drehen"), false);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    m_pAlignScrollButton = MakeButton("AlignScroll", QT_TR_NOOP("Align Verschiebung"), false);
    connect(m_pAlignScrollButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignScroll);
    m_pAlignDetailButton = MakeButton("AlignDetail", QT_TR_NOOP("Align Detail"), false);
    connect(m_pAlignDetailButton, &QPushButton::clicked, this, &HDRImagePreview::updateAlignDetail);

    // Weight controls.
    m_pWeightZeroButton = MakeButton("MergeSliderZero", QT_TR_NOOP("m_pWeightZeroButton"), false);
    connect(m_pWeightZeroButton, &QPushButton::clicked, this, &HDRImagePreview::weightZeroClicked);
    m_pWeightSlider = new HDRSlider(nullptr, tr("Weight blending"), tr("zero"), tr("full"), QStringLiteral("%"), 0,
                                    100, 5, 1, false,
                                    QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"));
    m_pWeightSlider->setFixedWidth(240);
    m_pWeightSlider->setToolTip(QStringLiteral("<qt>") + tr("m_pWeightSlider") + QStringLiteral("</qt>"));
    m_pWeightSlider->SetCenterValueInt(50);
    m_pWeightSlider->SetToCenterValue();
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
    m_pWeightFullButton = MakeButton("MergeSliderRGB", QT_TR_NOOP("m_pWeightFullButton"), false);
    connect(m_pWeightFullButton, &QPushButton::clicked, this, &HDRImagePreview::weightFullClicked);

    // Controls of a missing tool bar go into a row above the picture.
    QHBoxLayout* pRowLayout = nullptr;
    // pRowLayout is non-null exactly when a bar is missing, and group is called only in the
    // branches for a missing bar.
    if (!pViewBar || !pPaintBar)
    {
        auto* pRow = new QWidget;
        pRowLayout = new QHBoxLayout(pRow);
        pRowLayout->setSpacing(15);
        pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pMainLayout->addWidget(pRow);
    }
    int iGroup = 0;
    auto group = [&](std::initializer_list<QWidget*> widgets) {
        auto* pGroup = new QWidget;
        auto* pLayout = new QHBoxLayout(pGroup);
        pLayout->setSpacing(14);
        pLayout->setSizeConstraint(QLayout::SetFixedSize);
        pLayout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* pWidget : widgets)
            pLayout->addWidget(pWidget);
        // The third and later groups get a transparent background. Without a view bar, the zoom
        // group and both geometry groups are transparent.
        if (iGroup++ >= 2)
            pGroup->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
        pRowLayout->addWidget(pGroup);
        return pGroup;
    };

    if (pViewBar)
    {
        pViewBar->addWidget(TransparentSpacer());
        m_pPreviewModeAction = pViewBar->addWidget(m_pPreviewModeButton);
        pViewBar->addWidget(m_pRealTimeButton);
        pViewBar->addWidget(m_pRefreshButton);
        pViewBar->addSeparator();
        m_pShowLimitsAction = pViewBar->addWidget(m_pShowLimitsButton);
        pViewBar->addSeparator();
        pViewBar->addWidget(m_pActualSizeButton);
        pViewBar->addWidget(m_pZoomSlider);
        pViewBar->addWidget(m_pFitButton);
        pViewBar->addSeparator();
        pViewBar->addWidget(m_pGeometryButton);
        m_pPlaceholder = new QWidget;
        m_pPlaceholder->setFixedWidth(204);
        m_pPlaceholder->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        // The 204-pixel placeholder fills the bar while the geometry buttons are hidden; it exists
        // only in the tool bar set-up.
        m_pPlaceholderAction = pViewBar->addWidget(m_pPlaceholder);
        m_GeometryActions[0] = pViewBar->addWidget(m_pMirrorButton);
        m_GeometryActions[1] = pViewBar->addWidget(m_pFlipButton);
        m_GeometryActions[2] = pViewBar->addWidget(m_pRotateLeftButton);
        m_GeometryActions[3] = pViewBar->addWidget(m_pRotateRightButton);
        pViewBar->addSeparator();
        m_GeometryActions[4] = pViewBar->addWidget(m_pAlignScrollButton);
        m_GeometryActions[5] = pViewBar->addWidget(m_pAlignDetailButton);
        pViewBar->addWidget(TransparentSpacer());
    }
    else
    {
        group({m_pPreviewModeButton, m_pRealTimeButton, m_pRefreshButton});
        group({m_pShowLimitsButton});
        group({m_pActualSizeButton, m_pZoomSlider, m_pFitButton});
        pRowLayout->addWidget(m_pGeometryButton);
        // In the row, the geometry button stands alone between its two groups, and only these two
        // groups are stored for the toggle.
        m_pGeometryGroups[0] = group({m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton});
        m_pGeometryGroups[1] = group({m_pAlignScrollButton, m_pAlignDetailButton});
    }
    if (pPaintBar)
    {
        pPaintBar->addSeparator();
        pPaintBar->addWidget(m_pWeightZeroButton);
        pPaintBar->addWidget(m_pWeightSlider);
        pPaintBar->addWidget(m_pWeightFullButton);
        pPaintBar->addWidget(TransparentSpacer());
    }
    else
    {
        // When only the paint bar is missing, the counter is still 0 here, so it is raised to 2 to
        // keep the weight group transparent as well.
        iGroup = qMax(iGroup, 2);
        group({m_pWeightZeroButton, m_pWeightSlider, m_pWeightFullButton});
    }
    // The limit pixel button stays hidden until EnableShowLimits.
    ShowControl(m_pShowLimitsButton, m_pShowLimitsAction, false);

    connect(m_pGeometryButton, &QPushButton::toggled, this, [this](bool bChecked) {
        // Null entries are skipped, so the same lambda serves whichever placement, tool bar
        // actions or row groups, was built.
        for (QAction* pAction : m_GeometryActions)
            if (pAction)
                pAction->setVisible(bChecked);
        for (QWidget* pGroup : m_pGeometryGroups)
            if (pGroup)
                pGroup->setVisible(bChecked);
    });
    connect(m_pGeometryButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);

    // The picture.
    auto* pAreaLayout = new QHBoxLayout;
    pAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea;
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // With the bars switched off, scrolling happens only through the drag and through resizeLabel,
    // which both set the bar values directly.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAreaLayout->addWidget(m_pScrollArea);
    pMainLayout->addLayout(pAreaLayout);
    // The label gets the scroll area as its parent, where it can find the area's panning state and
    // viewport.
    m_pImageLabel = new _QPreviewLabel(m_pScrollArea);
    m_pImageLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pImageLabel);
    g_pPreviewImage = m_pImageLabel;

    // The status row.
    auto* pStatus = new QWidget;
    auto* pStatusLayout = new QHBoxLayout(pStatus);
    pStatusLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLeftLayout = new QHBoxLayout;
    pLeftLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* pRightLayout = new QHBoxLayout;
    pRightLayout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pStatusLayout->addLayout(pLeftLayout);
    pStatusLayout->addLayout(pRightLayout);
    auto* pBlank = new QLabel;
    pBlank->setFixedWidth(4);
    pLeftLayout->addWidget(pBlank);
    auto textLabel = [](QBoxLayout* pLayout, Qt::Alignment align, int iMinWidth) {
        auto* pLabel = new QLabel;
        pLabel->setAlignment(align | Qt::AlignVCenter);
        pLabel->setMinimumWidth(iMinWidth);
        pLayout->addWidget(pLabel);
        return pLabel;
    };
    m_pSizeLabel = textLabel(pLeftLayout, Qt::AlignLeft, 20);
    m_pInfoLabel = textLabel(pLeftLayout, Qt::AlignLeft, 20);
    m_pPositionLabel = textLabel(pRightLayout, Qt::AlignRight, 20);
    m_pCoordinatesLabel = textLabel(pRightLayout, Qt::AlignRight, 70);
    // Four fixed 25 by 20 labels at the right: red, green and blue values, then a swatch coloured
    // by its style sheet.
    for (QLabel** ppLabel : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pSwatchLabel})
    {
        *ppLabel = textLabel(pRightLayout, Qt::AlignRight, 0);
        (*ppLabel)->setFixedSize(25, 20);
    }
    pMainLayout->addWidget(pStatus);

    connect(m_pScrollArea, &_QScrollArea::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, this, &HDRImagePreview::drawQuit);
    connect(m_pImageLabel, &_QPreviewLabel::drawEnded, this, &HDRImagePreview::drawEnded);
    connect(m_pImageLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pImageLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    // Starts with the placeholder in place of the geometry and alignment buttons.
    m_pGeometryButton->setChecked(false);
}

HDRImagePreview::~HDRImagePreview()
{
    m_sDisplayText.clear();
    // Nothing may reach a preview that has gone.
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
    if (g_pPreviewImage == m_pImageLabel)
        g_pPreviewImage = nullptr;
}

int HDRImagePreview::GetZoom() const
{
    return m_pZoomSlider->GetValueInt();
}

bool HDRImagePreview::IsFitChecked() const
{
    return m_pFitButton->isChecked();
}

void HDRImagePreview::SetZoomAndResize(int iZoom)
{
    // Unchecking fit keeps the next resize of the area from overriding a zoom chosen by hand, and
    // the label keeps its relative scroll position.
    m_pZoomSlider->SetValueInt(ClampZoom(iZoom));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    SetZoomAndResize(ZoomOut(GetZoom()));
}

void HDRImagePreview::zoomInClicked()
{
    SetZoomAndResize(ZoomIn(GetZoom()));
}

void HDRImagePreview::actualSizeClicked()
{
    SetZoomAndResize(m_pZoomSlider->GetCenterValueInt());
}

void HDRImagePreview::fitToScreenClicked()
{
    // FitZoom works from the area and pixmap sizes; a negative result leaves the zoom unchanged. A
    // successful fit is centred.
    const int iZoom = FitZoom(m_pScrollArea->size(), QSize(m_iPixmapWidth, m_iPixmapHeight));
    if (iZoom < 0)
        return;
    m_pZoomSlider->SetValueInt(iZoom);
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::wheelZoom(qint32 iDelta)
{
    // Touchpads report fractions of a notch: zoom once a whole notch has gathered.
    const int iSteps = AccumulateWheel(m_iWheelRest, iDelta);
    if (iSteps == 0)
        return;
    int iZoom = GetZoom();
    for (int i = 0; i < qAbs(iSteps); ++i)
        iZoom = WheelZoom(iZoom, iSteps);
    SetZoomAndResize(iZoom);
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // QScrollBar::setValue bounds the value to its range, so dragging past an edge stops there.
    // For example, a start of 300 and a delta of -30 scroll to 270.
    m_pScrollArea->horizontalScrollBar()->setValue((int)uiScrollStartX + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue((int)uiScrollStartY + iDeltaY);
}

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Switching preview mode on forces real-time on; switching it off leaves real-time as it is.
    if (bEnabled)
        m_pRealTimeButton->setChecked(true);
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    m_pRefreshButton->setEnabled(false);
}

void HDRImagePreview::sliderValueUpdated()
{
    // A zoom picked on the slider always leaves fit mode.
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* pH = m_pScrollArea->horizontalScrollBar();
    QScrollBar* pV = m_pScrollArea->verticalScrollBar();
    // The fractions are read before the resize and turned back into values against the new
    // maximums, so the same part of the picture stays in view. Passing false centres the picture
    // at 0.5 on both axes.
    const double rx = bKeepScrollBarPos ? RelativeScroll(pH->value(), pH->maximum()) : 0.5;
    const double ry = bKeepScrollBarPos ? RelativeScroll(pV->value(), pV->maximum()) : 0.5;
    m_pImageLabel->resize(LabelSize(QSize(m_iPixmapWidth, m_iPixmapHeight), GetZoom()));
    pH->setValue(ScrollValue(pH->maximum(), rx));
    pV->setValue(ScrollValue(pV->maximum(), ry));
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    // The ambient frame uses the colour SetPixmap copied from IExposure::sm_pbBackgroundColor;
    // otherwise the theme background code is used.
    m_bAmbient = bAmbient;
    QString sStyle;
    if (bAmbient)
        sStyle = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                     .arg(m_ucFrameColor[0])
                     .arg(m_ucFrameColor[1])
                     .arg(m_ucFrameColor[2]);
    else
        sStyle = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(ReplaceStyleSheetCodes(sStyle));
}

void HDRImagePreview::updateShowLimits()
{
    // Limit pixel mode follows the button: 1 when checked, 0 otherwise.
    KQ_UI_SetLimitPixelMode(m_pShowLimitsButton->isChecked() ? 1 : 0);
    emit showLimitsClicked();
}

void HDRImagePreview::Transform(EPreviewGeometry geometry)
{
    SPreviewSeriesInfo info;
    IHDRPreviewHost* pHost = Host<IHDRPreviewHost>();
    // The host is asked to transform only when a series with at least one exposure exists, but
    // geometryClicked is emitted in every case.
    if (pHost && pHost->GetPreviewSeriesInfo(info) && info.iExposureCount > 0)
        pHost->TransformSeries(geometry);
    emit geometryClicked();
}

void HDRImagePreview::updateMirror()
{
    Transform(EPreviewGeometry::Mirror);
}

void HDRImagePreview::updateFlip()
{
    Transform(EPreviewGeometry::Flip);
}

void HDRImagePreview::updateRotateLeft()
{
    Transform(EPreviewGeometry::RotateLeft);
}

void HDRImagePreview::updateRotateRight()
{
    Transform(EPreviewGeometry::RotateRight);
}

void HDRImagePreview::updateAlignScroll()
{
    emit alignScrollClicked();
}

void HDRImagePreview::updateAlignDetail()
{
    emit alignDetailClicked();
}

void HDRImagePreview::weightZeroClicked()
{
    // The slider jumps to its lower end and listeners are told directly.
    m_pWeightSlider->SetValueF(0.0f);
    emit weightSliderUpdated();
}

void HDRImagePreview::weightFullClicked()
{
    m_pWeightSlider->SetValueF(1.0f);
    emit weightSliderUpdated();
}

void HDRImagePreview::weightSliderValueUpdated()
{
    emit weightSliderUpdated();
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    SPreviewSeriesInfo info;
    if (!HostSeriesInfo(info))
        return;
    const int W = info.iWidth, H = info.iHeight;
    // Size in pixels plus megapixels with two decimals; 6000 by 4000 shows 24.00.
    m_pSizeLabel->setText(QStringLiteral("%1x%2 ").arg(W).arg(H) + tr("Pixel") +
                          QString::asprintf(" (%.2f ", (double)W * (double)H / 1000000.0) +
                          tr("Abkürzung Megapixel") + QStringLiteral(")"));
    QString sInfo;
    // ISO is left out when negative and the camera is left out when its name is empty.
    if (info.iISOSpeedRatings >= 0)
        sInfo += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(info.iISOSpeedRatings);
    if (!info.strCameraModel.isEmpty())
        sInfo += QStringLiteral(" - ") + info.strCameraModel;
    m_pInfoLabel->setText(sInfo);
    m_pPositionLabel->setText(tr("Position"));

    const bool bPreview = COptions::getInstance()->m_bPreviewMode;
    // pos is a pixel of the displayed pixmap, which is the preview image in preview mode.
    // FileCoordinate converts it to a position in the full W by H picture under the current image
    // size mode.
    const int pw = bPreview ? info.iPreviewWidth : W;
    const int ph = bPreview ? info.iPreviewHeight : H;
    const int m = KQ_UI_GetImageSizeMode();
    m_pCoordinatesLabel->setText(QStringLiteral("(%1,%2)")
                                     .arg(FileCoordinate(pos.x(), W, pw, m))
                                     .arg(FileCoordinate(pos.y(), H, ph, m)) +
                                 QStringLiteral(" -"));
    m_pRedLabel->setText(QString::number(qRed(rgb)));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #1fff1f; }"));
    m_pBlueLabel->setText(QString::number(qBlue(rgb)));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #1f1fff; }"));
    m_pSwatchLabel->setText(QString());
    // The swatch has no text; its background shows the colour under the mouse.
    m_pSwatchLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* pLabel : {m_pSizeLabel, m_pInfoLabel, m_pPositionLabel, m_pCoordinatesLabel, m_pRedLabel,
                           m_pGreenLabel, m_pBlueLabel})
        pLabel->clear();
    // The swatch keeps its colour in the style sheet, not in text, so clearing it means clearing
    // the style.
    m_pSwatchLabel->setStyleSheet(QString());
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // With no view bar there is no placeholder, and this does nothing.
    if (m_pPlaceholderAction)
        m_pPlaceholderAction->setVisible(!bChecked);
}

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    const QSize oldSize = m_pImageLabel->size();
    const int iOldH = m_pScrollArea->horizontalScrollBar()->value();
    const int iOldV = m_pScrollArea->verticalScrollBar()->value();

    m_iPixmapWidth = pixmap.width();
    m_iPixmapHeight = pixmap.height();
    m_pImageLabel->setPixmap(pixmap);

    // The frame colour is refreshed for each new pixmap and applied in whichever frame mode is
    // current.
    for (int i = 0; i < 3; ++i)
        m_ucFrameColor[i] = IExposure::sm_pbBackgroundColor[i];
    updateFrameColor(m_bAmbient);

    resizeLabel(false);
    // If the new pixmap yields the same label size, for example a recalculation of the same
    // picture, the old scroll position is restored instead of the centred one.
    if (m_pImageLabel->size() == oldSize)
    {
        m_pScrollArea->horizontalScrollBar()->setValue(iOldH);
        m_pScrollArea->verticalScrollBar()->setValue(iOldV);
    }
    // Resetting the flag means a following SetIsHistogram(true) sees a change and refits.
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pImageLabel->clear();
    m_pImageLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pWeightSlider->SetToCenterValue();
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::SetRefreshButtonEnabled(bool bEnabled)
{
    m_pRefreshButton->setEnabled(bEnabled);
    // Enabling the refresh button marks the project modified, when an ISeriesWindow host is
    // installed.
    if (bEnabled)
        if (ISeriesWindow* pHost = Host<ISeriesWindow>())
            pHost->MarkProjectModified();
}

bool HDRImagePreview::GetRefreshButtonEnabled() const
{
    return m_pRefreshButton->isEnabled();
}

void HDRImagePreview::SetInitialButtonState()
{
    const COptions* pOptions = COptions::getInstance();
    SetPreviewButtonVisible(true);
    // A new project starts quietly: the main window sets its modes itself.
    const QSignalBlocker blockPreview(m_pPreviewModeButton);
    const QSignalBlocker blockRealTime(m_pRealTimeButton);
    m_pPreviewModeButton->setChecked(pOptions->m_bPreviewMode);
    m_pRealTimeButton->setChecked(pOptions->m_bRealTimeMode);
    m_pRefreshButton->setEnabled(!pOptions->m_bRealTimeMode);
    m_pFitButton->setChecked(false);
    // This also unchecks the limit button and resets limit mode to 0.
    DisableShowLimits();
}

void HDRImagePreview::SetPreviewButtonVisible(bool bVisible)
{
    ShowControl(m_pPreviewModeButton, m_pPreviewModeAction, bVisible);
}

void HDRImagePreview::EnableShowLimits()
{
    ShowControl(m_pShowLimitsButton, m_pShowLimitsAction, true);
}

void HDRImagePreview::DisableShowLimits()
{
    // setChecked does not send clicked, so the limit pixel mode is reset here directly.
    m_pShowLimitsButton->setChecked(false);
    KQ_UI_SetLimitPixelMode(0);
    ShowControl(m_pShowLimitsButton, m_pShowLimitsAction, false);
}

void HDRImagePreview::SetIsHistogram(bool bHistogram)
{
    // Fitting happens only when the content switches between histogram and picture; the comparison
    // must come before the flag is stored.
    if (bHistogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = bHistogram;
}

float HDRImagePreview::GetWeightSliderValue() const
{
    return m_pWeightSlider->GetValueF();
}

void HDRImagePreview::EnablePaintMode(bool bOn, QCursor cursor, float fBrushFactor, unsigned int r, unsigned int g,
                                      unsigned int b)
{
    // The scroll area's flag stops panning and wheel zoom during a stroke, and the label's flag
    // enables the brush; turning paint mode off restores the open hand cursor.
    m_pScrollArea->m_bPaintMode = bOn;
    m_pScrollArea->setCursor(bOn ? cursor : static_cast<const QCursor&>(HDRCursor::OpenHand));
    m_pImageLabel->EnablePaintMode(bOn, fBrushFactor, r, g, b);
}

void HDRImagePreview::SetDisplayText(QString sText)
{
    m_sDisplayText = sText;
}

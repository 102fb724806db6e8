// Shows the central preview with a generated picture and the three small docks in a
// plain main-window frame, and saves screenshots of a few states:
//   brivanto_preview_demo <output folder>
// fit.png, screen.png (the whole screen with the magnifier window), (fitted, status row filled), pan.png (200 %, navigator while panning),
// magnifier_window.png and magnifier_overlay.png (pipette cursor over the picture), paint.png (brush in paint mode).
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"

#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/hosts.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrslider.h"
#include "widgets/hdrstylesheet.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <cmath>
#include <vector>

namespace
{
// W and H are the generated picture's size in pixels. Scene, the series info in DemoWindow, both
// pixmap calls and the sun position in main are all derived from them.
constexpr int W = 1800, H = 1200;

// A sky gradient, a sun, hills and a house: 16-bit RGB, 6 bytes a pixel.
std::vector<unsigned short> Scene()
{
    // Three unsigned shorts per pixel, row by row. The size_t cast makes W * H * 3 (6,480,000
    // values) be computed in size_t.
    std::vector<unsigned short> picture((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            // fy and fx run from 0 at the top or left edge toward 1. The sky base gets more red
            // and green and less blue further down: on the last row r is about 0.75, g about 0.85
            // and b about 0.65.
            const double fy = (double)y / H, fx = (double)x / W;
            double r = 0.25 + 0.5 * fy, g = 0.45 + 0.4 * fy, b = 0.95 - 0.3 * fy;
            // Distance from the sun centre at (1350, 300). Within 110 pixels the disc is one flat
            // near-white colour; between 110 and 260 a glow pulls red and green toward white.
            const double sun = std::hypot(x - 1350.0, y - 300.0);
            if (sun < 110)
                r = g = 1.0, b = 0.85;
            else if (sun < 260)
            {
                // t is 1 at the disc edge (distance 110) and 0 at 260. Squaring makes the glow
                // fade fast: at distance 185, t is 0.5, so only a quarter of the gap to white is
                // added.
                const double t = (260 - sun) / 150;
                r += (1 - r) * t * t, g += (0.95 - g) * t * t;
            }
            // Ridge line of the hills: row 760 plus two sine waves. The horizon therefore swings
            // between rows 600 and 920.
            const double hill = 760 + 120 * std::sin(fx * 6.0) + 40 * std::sin(fx * 23.0);
            // Pixels below the ridge become ground, and get greener the deeper they lie: 400 rows
            // below the ridge adds 0.2 to green. This also covers any glow that falls below the
            // ridge.
            if (y > hill)
                r = 0.10 + 0.1 * fx, g = 0.35 + 0.2 * (y - hill) / 400, b = 0.08;
            // These checks come after the ground so the wall, roof and window paint over it. The
            // window comes last, so it sits on top of the wall.
            if (x > 380 && x < 700 && y > 640 && y < 900)
                r = 0.75, g = 0.68, b = 0.55;
            // Roof triangle with its apex at (540, 520). Its half-width grows 1.5 pixels per row,
            // so it reaches 180 at row 640, just inside the 360..720 clip.
            if (x > 360 && x < 720 && y > 520 && y <= 640 && std::abs(x - 540) < (y - 520) * 1.5)
                r = 0.55, g = 0.12, b = 0.1;
            if (x > 450 && x < 520 && y > 700 && y < 780)
                r = 0.95, g = 0.85, b = 0.4;
            // Each channel is clamped at 1.0 before scaling, so the cast never goes past 65535.
            unsigned short* p = &picture[((size_t)y * W + x) * 3];
            p[0] = (unsigned short)(std::min(r, 1.0) * 65535);
            p[1] = (unsigned short)(std::min(g, 1.0) * 65535);
            p[2] = (unsigned short)(std::min(b, 1.0) * 65535);
        }
    return picture;
}

// One object is both the main window and the IHDRPreviewHost that the preview asks for series
// info. m_Host is built with this window; requests to transform the series are ignored.
class DemoWindow : public QMainWindow, public IHDRPreviewHost
{
public:
    bool GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const override
    {
        // Always succeeds and returns the same fixed values: sizes derived from W and H, plus a
        // fixed camera name.
        info = {W * 2, H * 2, W, H, 3, 100, QStringLiteral("Demo Camera")};
        return true;
    }
    void TransformSeries(EPreviewGeometry) override {}
    CHostInstallation<IHDRPreviewHost> m_Host{this};
};

// Sends a synthetic move straight to the widget without moving the real cursor. buttons lets a
// caller fake a drag with a button held, and the global position is mapped from pos so both
// coordinates agree.
void Move(QWidget* pWidget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Sends a left-button press or release. The held-buttons state is LeftButton only for a press, so
// after a release the widget sees no button down.
void Press(QWidget* pWidget, QPoint pos, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Pending events are processed, then a short wait lets repaints and timers finish before the grab.
// grab renders only this window, so separate top-level windows do not appear in these files.
void Save(QMainWindow& window, const QString& sPath)
{
    QApplication::processEvents();
    QTest::qWait(50);
    window.grab().save(sPath);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The output folder comes from the first argument, or the current folder if none is given.
    // mkpath also creates missing parents, so later saves have a folder to write into.
    const QString sOut = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(sOut);
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    KQ_UI_SetPreviewScalingFactor(0.5f);
    QIcon::setThemeName(QStringLiteral("silk"));
    HDRCursor::Init();
    COptions::getInstance();

    DemoWindow window;
    setStyleSheetFromCSS(&window);
    auto* pViewBar = window.addToolBar(QStringLiteral("view"));
    auto* pPaintBar = window.addToolBar(QStringLiteral("paint"));
    // The preview gets both toolbars, so its view and paint controls appear in them.
    auto* pPreview = new HDRImagePreview(&window, pViewBar, pPaintBar);
    window.setCentralWidget(pPreview);

    auto* pHistogram = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, pHistogram);
    auto* pInfo = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, pInfo);
    pInfo->EnableFixedSize(true);
    pInfo->UpdateText(QStringLiteral("<b>Vorschau</b><br>Mausrad: Zoom, Ziehen: Verschieben."));

    std::vector<unsigned short> picture = Scene();
    // The window is shown and events are processed before any picture is set, so the layout has
    // settled when the first fit runs.
    window.resize(1500, 950);
    window.show();
    QApplication::processEvents();

    // The preview pixmap and the 270×160 histogram are both built from the same buffer.
    pPreview->SetPixmap(IExposure::CreatePixmap(picture.data(), W, H, W, H));
    pHistogram->SetPixmap(IExposure::CreateHistogram(picture.data(), W, H, 270, 160, true, true, true, true, false));
    // Fit first, then point at three quarters across and one quarter down. That is 1350/1800 and
    // 300/1200, the sun centre's share of the picture, which fills the status row for fit.png.
    pPreview->m_pFitButton->click();
    QLabel* pLabel = pPreview->m_pImageLabel;
    Move(pLabel, QPoint(pLabel->width() * 3 / 4, pLabel->height() / 4));
    Save(window, sOut + QStringLiteral("/fit.png"));

    // sliderValueUpdated is called directly so the 200 value takes effect. Pressing at (1500, 900)
    // and moving to (1300, 800) with the button held drags by (-200, -100). The grab happens
    // before the release, so the screenshot shows the navigator mid-pan.
    pPreview->m_pZoomSlider->SetValueInt(200);
    pPreview->sliderValueUpdated();
    Press(pLabel, QPoint(1500, 900), QEvent::MouseButtonPress);
    Move(pLabel, QPoint(1300, 800), Qt::LeftButton);
    Save(window, sOut + QStringLiteral("/pan.png"));
    Press(pLabel, QPoint(1300, 800), QEvent::MouseButtonRelease);

    // Back to fit. repaint draws the label at once, before its size is used to place the sun.
    pPreview->m_pFitButton->click();
    pLabel->repaint();
    QApplication::setOverrideCursor(HDRCursor::Pipette);
    // Maps the sun centre from picture to label size in proportion. For a label 1200 pixels wide,
    // x becomes 1200 * 1350 / 1800 = 900.
    const QPoint sunPos(pLabel->width() * 1350 / W, pLabel->height() * 300 / H);
    // The enter event comes first so the label treats the cursor as inside before it gets the
    // move.
    QEnterEvent enter{QPointF(sunPos), QPointF(sunPos), QPointF(pLabel->mapToGlobal(sunPos))};
    QApplication::sendEvent(pLabel, &enter);
    // Offset by 112 picture pixels' worth to the right, just past the disc radius of 110. The
    // magnifier then shows both the disc edge and the glow.
    Move(pLabel, sunPos + QPoint(pLabel->width() * 112 / W, 0));
    pPreview->m_pImageLabel->Magnifier()->grab().save(sOut + QStringLiteral("/magnifier_window.png"));
    // The whole screen: on X11 the magnifier is a window of its own beside the cursor.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(sOut + QStringLiteral("/screen.png"));
    // The overlay form that platforms without window placement get.
    pPreview->m_pImageLabel->SetMagnifierOverlay(true);
    // Enter and move are sent again so the magnifier comes back in overlay form at the same spot.
    QApplication::sendEvent(pLabel, &enter);
    Move(pLabel, sunPos + QPoint(pLabel->width() * 112 / W, 0));
    Save(window, sOut + QStringLiteral("/magnifier_overlay.png"));
    // Cursor restored and Leave sent so the label no longer treats the cursor as inside before
    // paint mode begins.
    QApplication::restoreOverrideCursor();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pLabel, &leave);

    pPreview->EnablePaintMode(true, HDRCursor::Paint, 1.0f, 255, 60, 60);
    Press(pLabel, QPoint(200, 300), QEvent::MouseButtonPress);
    // One stroke: press at (200, 300), then 150 held moves two pixels apart along a sine of height
    // 60 up to x = 498, then release at (500, 300) after the grab.
    for (int i = 0; i < 300; i += 2)
        Move(pLabel, QPoint(200 + i, 300 + (int)(60 * std::sin(i / 40.0))), Qt::LeftButton);
    Save(window, sOut + QStringLiteral("/paint.png"));
    Press(pLabel, QPoint(500, 300), QEvent::MouseButtonRelease);
    // Returns without entering the event loop; every screenshot has already been written.
    return 0;
}

// Not a test: writes a generated bracket of three 16-bit TIFF files, loads them as a series,
// fuses it with the operator the HDR operator panel offers and shows the exposure and operator
// panels beside the result; saves screenshots:
//   brivanto_hdrdocks_demo <output folder>
// window.png (both docks, "Entropie"), exposure_dock.png, operator_dock.png,
// operator_lumdist.png ("Luminanz Distanz" with a preset), window_colours.png (weight colours
// around the master, a thumbnail highlighted).
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdroperatordockwidget.h"

#include "services/options.h"
#include "services/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrstylesheet.h"

#include <FreeImage.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace
{
// Radiance hard-codes pixel positions for this frame, with the sun at 720,160 and the house
// between x 200 and 370, so changing W or H moves them relative to the edges.
constexpr int W = 960, H = 640;

// Scene radiance: sky, a bright sun, dark hills and a house in shadow (about 12 stops).
void Radiance(int x, int y, double rgb[3])
{
    // fx and fy run from 0 to 1, so the sky goes from 0.35, 0.5, 0.9 at the top to 0.75, 0.8, 0.7
    // at the bottom.
    const double fx = double(x) / W, fy = double(y) / H;
    rgb[0] = 0.35 + 0.4 * fy, rgb[1] = 0.5 + 0.3 * fy, rgb[2] = 0.9 - 0.2 * fy;
    // Inside 55 pixels the disc is a flat 40, 40, 30. Between 55 and 140 the sky is scaled by 1 +
    // 6t², where t falls from 1 to 0. For example, at a distance of 97.5, t is 0.5 and the factor
    // is 2.5.
    const double sun = std::hypot(x - 720.0, y - 160.0);
    if (sun < 55)
        rgb[0] = rgb[1] = 40.0, rgb[2] = 30.0;
    else if (sun < 140)
    {
        const double t = (140 - sun) / 85;
        for (int c = 0; c < 3; ++c)
            rgb[c] *= 1.0 + 6.0 * t * t;
    }
    // The hill test runs after the sun, so ground below the curve overrides any halo it overlaps.
    const double hill = 410 + 60 * std::sin(fx * 6.0) + 20 * std::sin(fx * 23.0);
    if (y > hill)
        rgb[0] = 0.012 + 0.01 * fx, rgb[1] = 0.04 + 0.03 * (y - hill) / 200, rgb[2] = 0.01;
    // The house rectangle runs last and overrides sky and hill. With the gains in main, its walls
    // at 0.02 reach only 0.06 in the 3.0 exposure, while a lit window at 1.6 clips there.
    if (x > 200 && x < 370 && y > 340 && y < 480)
    {
        rgb[0] = 0.02, rgb[1] = 0.018, rgb[2] = 0.015;
        if ((x - 220) % 50 < 22 && (y - 360) % 50 < 25)
            rgb[0] = 1.6, rgb[1] = 1.2, rgb[2] = 0.5;  // lit windows
    }
}

// One exposure of the bracket as a 16-bit TIFF with a gamma of 2.2.
bool WriteExposure(const QString& sPath, double dGain)
{
    // If allocation fails, this returns false and main exits with 1.
    FIBITMAP* pBitmap = FreeImage_AllocateT(FIT_RGB16, W, H);
    if (!pBitmap)
        return false;
    for (int y = 0; y < H; ++y)
    {
        // FreeImage stores scanlines bottom-up, so scanline H-1-y holds scene row y counted from
        // the top.
        auto* pRow = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(pBitmap, H - 1 - y));
        for (int x = 0; x < W; ++x)
        {
            double rgb[3];
            Radiance(x, y, rgb);
            unsigned short v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = (unsigned short)std::lround(65535.0 * std::pow(std::clamp(rgb[c] * dGain, 0.0, 1.0), 1 / 2.2));
            pRow[x].red = v[0], pRow[x].green = v[1], pRow[x].blue = v[2];
        }
    }
    // The bitmap is unloaded whether or not the save succeeded.
    const bool bOk = FreeImage_Save(FIF_TIFF, pBitmap, sPath.toLocal8Bit().constData(), TIFF_DEFAULT);
    FreeImage_Unload(pBitmap);
    return bOk;
}

void Save(QWidget& widget, const QString& sPath)
{
    // Pending layout and paint events run first, so the grab does not capture a stale frame.
    QApplication::processEvents();
    QTest::qWait(100);
    widget.grab().save(sPath);
}
}  // namespace

// A frame with the main window's slots that recomputes the series as the main window does.
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // main sets all four pointers. Recompute checks only the series and operator dock, so the
    // preview and exposure dock must already be set when it runs.
    CExposureSeries* m_pSeries = nullptr;
    HDRImagePreview* m_pPreview = nullptr;
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRExposureDockWidget* m_pExposureDock = nullptr;

    void Recompute()
    {
        if (!m_pSeries || !m_pOperatorDock)
            return;
        // The kernel name and parameters are copied from the dock before HDR(). The pixmap at the
        // series' preview size and the exposure dock refresh both depend on that result.
        m_pSeries->m_KernelName = m_pOperatorDock->GetKernelName();
        m_pOperatorDock->GetParameterValues(&m_pSeries->m_pfParameters[0][0]);
        m_pSeries->HDR();
        m_pPreview->SetPixmap(m_pSeries->CreatePixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight));
        m_pExposureDock->UpdateDisplay(m_pSeries, true);
    }

public slots:
    void operatorUpdated() { Recompute(); }
    void activateExposure(CExposure* pExposure, bool bActive)
    {
        pExposure->m_bActive = bActive;
        Recompute();
    }
    void globalWeightChanged(CExposure* pExposure, f32 fWeight)
    {
        // Only an exposure whose previous weight was not -1.0f, the value main gives every file,
        // resets the exposure dock's preset to index 0.
        if (pExposure->m_fGlobalWeight != -1.0f)
            m_pExposureDock->ResetPresetToIndex(0);
        pExposure->m_fGlobalWeight = fWeight;
        Recompute();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // With no argument, files go to the current folder. mkpath creates the folder if it is
    // missing.
    const QString sOut = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(sOut);
    FreeImage_Initialise();
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    // 1073741824 is 2^30 bytes. CPU is set as both the calc mode and the forced mode.
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    QIcon::setThemeName(QStringLiteral("silk"));
    HDRCursor::Init();
    COptions::getInstance();
    CProgramSeriesOptions::InstallInstance();

    // Neighbouring gains differ by a factor of 10, about 3.3 stops, so the bracket spans roughly
    // 6.6 stops.
    const double gains[3] = {0.03, 0.3, 3.0};
    VecSExp files;
    for (int i = 0; i < 3; ++i)
    {
        const QString sPath = sOut + QString("/bracket_%1.tif").arg(i);
        if (!WriteExposure(sPath, gains[i]))
            return 1;
        files.append(SExposure{sPath, FreeImage_Load(FIF_TIFF, sPath.toLocal8Bit().constData()), -1.0f});
    }

    DemoWindow window;
    setStyleSheetFromCSS(&window);
    auto* pViewBar = window.addToolBar(QStringLiteral("view"));
    auto* pPaintBar = window.addToolBar(QStringLiteral("paint"));
    window.m_pPreview = new HDRImagePreview(&window, pViewBar, pPaintBar);
    window.setCentralWidget(window.m_pPreview);
    window.m_pExposureDock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, window.m_pExposureDock);
    window.m_pOperatorDock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, window.m_pOperatorDock);
    QObject::connect(window.m_pOperatorDock, &HDROperatorDockWidget::operatorUpdated, &window, &DemoWindow::operatorUpdated);
    QObject::connect(window.m_pExposureDock, &HDRExposureDockWidget::activateExposure, &window,
                     &DemoWindow::activateExposure);
    QObject::connect(window.m_pExposureDock, &HDRExposureDockWidget::globalWeightChanged, &window,
                     &DemoWindow::globalWeightChanged);
    {
        // The blocker keeps ResetAllValues from emitting operatorUpdated while no series is
        // attached.
        const QSignalBlocker block(window.m_pOperatorDock);
        window.m_pOperatorDock->ResetAllValues();
    }

    CProjectSession session;
    window.m_pExposureDock->SetSession(&session);
    CExposureSeries& series = session.NewSeries();
    // No alignment runs here, so the preparation builds the previews itself.
    SPreparationSettings settings = SPreparationSettings::Live();
    settings.bAlignment = false;
    series.SetPreparationSettings(settings);
    for (const SExposure& file : files)
        series.Add(file);
    // The series is sorted and its master chosen before m_pSeries is set. Until then, dock signals
    // reach Recompute and return early.
    series.Sort();
    series.UpdateMaster();
    window.m_pSeries = &series;
    for (CExposure* e : series.m_Exposures)
    {
        // Diagnostic only: the mean over every preview value (three per pixel) and one pixmap
        // pixel at mid-width, quarter-height, printed as 0 if the pixmap is null.
        double sum = 0;
        for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight * 3; ++i)
            sum += e->m_pPreviewBuffer[i];
        const QImage img = e->CreatePixmap(104, 60).toImage();
        std::printf("%s: mean %.1f, pixmap %dx%d centre %08x\n", qPrintable(e->m_strFileName),
                    sum / (e->m_iPreviewWidth * e->m_iPreviewHeight * 3), img.width(), img.height(),
                    img.isNull() ? 0u : img.pixel(img.width() / 2, img.height() / 4));
    }
    std::printf("series: %d exposures of %d x %d, preview %d x %d\n", int(series.m_Exposures.size()), series.m_iWidth,
                series.m_iHeight, series.m_iPreviewWidth, series.m_iPreviewHeight);
    window.resize(1500, 1000);
    window.show();
    QApplication::processEvents();
    // The exposure dock is filled once with false here. Recompute then refreshes it with true
    // after the fusion.
    window.m_pExposureDock->UpdateDisplay(&series, false);
    window.Recompute();
    window.m_pPreview->m_pFitButton->click();
    window.m_pOperatorDock->SetHighlighted(true);
    Save(window, sOut + QStringLiteral("/window.png"));
    Save(*window.m_pExposureDock, sOut + QStringLiteral("/exposure_dock.png"));
    Save(*window.m_pOperatorDock, sOut + QStringLiteral("/operator_dock.png"));

    // Preset index 8 is the "Luminanz Distanz" setting captured in operator_lumdist.png.
    window.m_pOperatorDock->m_pPresetComboBox->setCurrentIndex(8);
    Save(*window.m_pOperatorDock, sOut + QStringLiteral("/operator_lumdist.png"));

    window.m_pExposureDock->AutoSelectWeightColors();
    // Clicking the weightmap label of Box(1) highlights that thumbnail for window_colours.png.
    QTest::mouseClick(window.m_pExposureDock->Box(1)->m_pWeightmapLabel, Qt::LeftButton);
    window.m_pOperatorDock->SetHighlighted(false);
    window.m_pExposureDock->SetHighlighted(true);
    Save(window, sOut + QStringLiteral("/window_colours.png"));
    // KQ_UI_Release runs only on this path; the early return in the write loop skips it.
    KQ_UI_Release();
    return 0;
}

#include "hdrdocks_demo.moc"

// Shows the post-processing panel docked beside a generated picture in a plain main-window
// frame with the program's style sheet, and saves screenshots:
//   brivanto_ppanel_demo <output folder>
// panel.png (lists and the page of a filter with sliders, position and colour picker),
// curve.png (a tone-mapping page with its curve picker), menu.png (the filter list's menu).
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <vector>

#include "calc/KQ_calc.h"
#include "panels/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrstylesheet.h"

namespace {
// Size of the generated scene. The series' full and preview sizes and the displayed QImage all use
// it, and Scene returns W·H·3 samples: three interleaved 16-bit channels per pixel, row by row.
constexpr int W = 600, H = 400;

// Paints in layers, each later one overwriting the earlier: a vertical sky gradient, then a
// near-white disc of radius 40 around (450, 100), then ground wherever y lies below 250 +
// 40·sin(6·x/W). At x = 0 the edge is y = 250, so rows 251 to 399 are ground there. Near x = 157
// the sine peaks and the edge drops to about y = 290.
std::vector<unsigned short> Scene()
{
    std::vector<unsigned short> picture((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double fy = (double)y / H, fx = (double)x / W;
            double r = 0.25 + 0.5 * fy, g = 0.45 + 0.4 * fy, b = 0.95 - 0.3 * fy;
            if (std::hypot(x - 450.0, y - 100.0) < 40) r = g = 1.0, b = 0.85;
            if (y > 250 + 40 * std::sin(fx * 6.0)) r = 0.1 + 0.1 * fx, g = 0.4, b = 0.08;
            unsigned short* p = &picture[((size_t)y * W + x) * 3];
            // Each channel's 0..1 value is scaled to 0..65535 and truncated, so 1.0 gives 65535
            // and 0.85 gives 55704.
            p[0] = (unsigned short)(r * 65535), p[1] = (unsigned short)(g * 65535), p[2] = (unsigned short)(b * 65535);
        }
    return picture;
}

void Save(const QString& folder, const char* name)
{
    // Lets pending paint and layout events run and waits 200 ms before grabbing. grabWindow(0)
    // grabs the whole primary screen rather than the main window, which is why the window is moved
    // to the top-left corner before the first shot.
    QApplication::processEvents();
    QTest::qWait(200);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Shown as in a German installation: the keys need their translation.
    QTranslator translator;
    // Loads the German translation from the bundle when the file is there. Without it the panel
    // shows the untranslated keys and the demo still runs.
    if (translator.load(QStringLiteral(BRIVANTO_BUNDLE_TRANSLATIONS "/brivanto_de_DE.qm"))) app.installTranslator(&translator);
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    QIcon::setThemeName("silk");
    HDRCursor::Init();

    std::vector<unsigned short> scene = Scene();
    CProjectSession session;
    CExposureSeries& series = session.NewSeries();
    series.m_iWidth = series.m_iPreviewWidth = W;
    series.m_iHeight = series.m_iPreviewHeight = H;
    // The series points into scene's storage instead of holding its own copy, so scene has to stay
    // alive while the panel may read the preview. The pointer is cleared again before shutdown.
    series.m_pPreviewBuffer = scene.data();

    QMainWindow window;
    setStyleSheetFromCSS(&window);
    auto* pPicture = new QLabel(&window);
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const unsigned short* p = &scene[((size_t)y * W + x) * 3];
            // Keeps the high byte of each 16-bit channel for the 8-bit display copy, so 65535
            // becomes 255.
            image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    pPicture->setPixmap(QPixmap::fromImage(image));
    pPicture->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(pPicture);
    auto* pPanel = new HDRPostProcessingDockWidget(QObject::tr("Expertenmodus"), &window, {});
    // The session is set before the window is shown, so the panel's position pickers have a series
    // to read from in the loop below.
    pPanel->SetSession(&session);
    window.addDockWidget(Qt::RightDockWidgetArea, pPanel);
    window.resize(1100, 1000);
    window.move(0, 0);
    window.show();
    pPanel->SetHighlighted(true);
    // Blocks until the window is mapped, since a grab before that would capture nothing of it.
    QTest::qWaitForWindowExposed(&window);

    // Vignetting: sliders, a position picker and a colour picker.
    for (int k : {18, 0}) {
        // For page 18 (vignetting, as the comment above says) and page 0, every position picker
        // re-reads the series and redraws, so the pickers show the generated scene in the shots.
        for (HDRPositionPicker* p : pPanel->ParameterPage(k)->findChildren<HDRPositionPicker*>()) {
            p->UpdateExposureSeries();
            p->UpdateDisplay();
        }
    }
    pPanel->ParameterArea()->setCurrentIndex(18);
    pPanel->FilterList()->setToolTip(QString());
    // Resizes the panel's content to fit the newly shown page before the grab.
    pPanel->m_pContentWidget->adjustSize();
    Save(folder, "panel.png");
    // Scrolls to the bottom of the content, so the second shot shows the lower part of the same
    // page.
    pPanel->m_pScrollArea->ensureVisible(0, pPanel->m_pContentWidget->height());
    Save(folder, "panel_page.png");

    pPanel->ParameterArea()->setCurrentIndex(0);
    pPanel->m_pContentWidget->adjustSize();
    pPanel->m_pScrollArea->ensureVisible(0, pPanel->m_pContentWidget->height());
    Save(folder, "curve.png");

    pPanel->m_pScrollArea->ensureVisible(0, 0);
    HDRPostProcessListWidget* pList = pPanel->FilterList();
    // The menu is built for the centre of the third row and popped up at that same point in global
    // coordinates. The demo hides and deletes it itself afterwards.
    QMenu* pMenu = pList->BuildContextMenu(pList->visualItemRect(pList->item(2)).center());
    pMenu->popup(pList->viewport()->mapToGlobal(pList->visualItemRect(pList->item(2)).center()));
    Save(folder, "menu.png");
    pMenu->hide();
    delete pMenu;

    series.m_pPreviewBuffer = nullptr;
    // Ends what KQ_UI_Init started, after the series no longer points at the scene.
    KQ_UI_Release();
    return 0;
}

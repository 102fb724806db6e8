// Not a test: the batch window with the program's style sheet, icons, German texts, the real
// HDR operator panel and preset gallery, scanning a generated folder of brackets; saves
// screenshots:
//   brivanto_batch_demo <output folder> [locale]
// batch.png (batch mode, ready list), hover.png (hover preview of a thumbnail), menu.png (a
// series' context menu), browser.png (browser mode on the same folder).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <FreeImage.h>

#include <cmath>

#include "../app/bracketscene.h"
#include "services/bundlepaths.h"
#include "batch/batchgallerysource.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchwindow.h"
#include "calc/KQ_calc.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrstylesheet.h"

namespace {

// The scene at count gains, shifted by dx pixels and upside down when asked, as JPEGs.
void WriteBracket(QString const& folder, QString const& prefix, int dx, int width, int height, int count = 3,
                  bool bFlip = false)
{
    for (int k = 0; k < count; ++k) {
        const double ev = count == 1 ? 0.0 : -2.0 + 4.0 * k / (count - 1);
        FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
        const double gain = std::pow(2.0, ev);
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(dib, height - 1 - y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int channel = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                    const int sx = (x + dx) % width, sy = bFlip ? height - 1 - y : y;
                    line[x * 3 + channel] =
                        BYTE(std::lround(bracketscene::Srgb(bracketscene::Radiance(sx, sy, c, width, height) * gain) * 255.0));
                }
        }
        FreeImage_Save(FIF_JPEG, dib, QFile::encodeName(folder + QStringLiteral("/%1_%2.jpg").arg(prefix).arg(k)).constData(),
                       JPEG_QUALITYGOOD);
        FreeImage_Unload(dib);
    }
}

void Save(QWidget* pWindow, QString const& folder, const char* name)
{
    QApplication::processEvents();
    QTest::qWait(300);
    // The whole screen, so that popups (menus) and the frame are in the picture.
    Q_UNUSED(pWindow);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString locale = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("de_DE");
    QDir().mkpath(out);
    BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
    QTranslator translator;
    if (translator.load(QStringLiteral(BRIVANTO_BUNDLE_DIR "/translations/brivanto_%1.qm").arg(locale)))
        app.installTranslator(&translator);
    FreeImage_Initialise();
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    QIcon::setThemeName("silk");
    HDRCursor::Init();

    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/Urlaub 2024";
    QDir().mkpath(folder);
    WriteBracket(folder, "IMG_4711", 0, 1200, 800);
    WriteBracket(folder, "IMG_4714", 300, 1200, 800, 3, true);
    WriteBracket(folder, "IMG_4717", 600, 1200, 800, 5);
    WriteBracket(folder, "IMG_4722", 900, 1200, 800, 1, true);
    WriteBracket(folder, "DSC_0100", 0, 900, 900);

    // The program's style sheet reaches the window through its parent, the main window; here
    // it is the application's.
    QWidget host;
    setStyleSheetFromCSS(&host);
    app.setStyleSheet(host.styleSheet());
    HDROperatorDockWidget operatorDock(QStringLiteral("HDR"));
    HDRPresetsDockWidget gallery(QStringLiteral("Voreinstellungen"), nullptr, {});
    HDRBatchWindow window(nullptr, &operatorDock, new HDRBatchGallerySource(&gallery));
    window.setWindowMode(0);
    window.show();
    QTest::qWait(300);
    window.m_pSourceEdit->setText(folder);
    window.pathChanged(folder);
    window.m_pTargetEdit->setText(tmp.path() + "/Ergebnisse");
    for (int i = 0; i < 600 && !(window.PreviewsDone() && !window.IsLoading()); ++i) QTest::qWait(100);
    window.m_pPPPresetCombo->setCurrentIndex(std::min(3, window.m_pPPPresetCombo->count() - 1));
    for (int i = 0; i < 600 && !(window.PreviewsDone() && !window.IsLoading()); ++i) QTest::qWait(100);
    Save(&window, out, "batch.png");

    // Hover over the first thumbnail of the newest series.
    HDRBatchExposureWidget* pSeries = nullptr;
    for (HDRBatchExposureWidget* p : window.m_BatchExposures)
        if (p && p->m_pExposureSeries) pSeries = p;
    if (pSeries) {
        QTest::mouseMove(pSeries->m_pLabels[1]);
        QTest::qWait(200);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(pSeries->m_pLabels[1], &enter);
        Save(&window, out, "hover.png");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(pSeries->m_pLabels[1], &leave);
        // The context menu, opened from a timer because it runs its own loop.
        QTimer::singleShot(400, [&] {
            Save(&window, out, "menu.png");
            if (QWidget* pPopup = QApplication::activePopupWidget()) pPopup->close();
        });
        const QPoint at = pSeries->m_pLabels[1]->mapTo(pSeries, QPoint(10, 10));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, pSeries->mapToGlobal(at));
        QApplication::sendEvent(pSeries, &event);
    }
    window.reject();

    window.setWindowMode(1);
    window.setDragDropFolder(folder);
    window.show();
    for (int i = 0; i < 600 && !(window.PreviewsDone() && !window.IsLoading()); ++i) QTest::qWait(100);
    Save(&window, out, "browser.png");
    window.reject();
    return 0;
}

// Not a test: the real program's start-up with a bracket on its command line, then a scripted
// tour of the post-processing phase (three presets picked, a step edited, the result saved),
// with a screenshot of the screen after each step. Meant for a look by eye under xvfb-run.
// Usage: brivanto_pp_tour <screenshot folder> <result file> <image> <image> ...
//        brivanto_pp_tour --bracket <camera RAW file> <folder>   (dark, middle, bright .tiff)
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "panels/hdrimagepreview.h"
#include "app/startup.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrslider.h"

namespace {

// Set by main before the first Shot; every screenshot path is built from it.
QString s_strFolder;
// A running counter that gives each file a two-digit prefix ("01_", "02_", ...), so the files sort
// in tour order.
int s_iShot = 0;

void Shot(const char* szName, QWidget* pWidget = nullptr)
{
    // Waits 300 ms so pending repaints finish. With a widget given, only that widget is grabbed;
    // otherwise the whole primary screen is captured (window 0).
    QTest::qWait(300);
    const QString path = s_strFolder + QString::asprintf("/%02d_%s.png", ++s_iShot, szName);
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QPixmap pixmap = pWidget ? pWidget->grab() : pScreen->grabWindow(0);
    pixmap.save(path);
    std::fprintf(stderr, "screenshot %s\n", qPrintable(path));
}

// Presses "Fortfahren" of a progress window that waits for it.
void Continue()
{
    // Clicks every visible, enabled push button in each visible progress window; if no such window
    // is open, it does nothing and does not wait.
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pWindow = qobject_cast<HDRProgressWindow*>(pWidget);
        if (!pWindow || !pWindow->isVisible()) continue;
        for (QPushButton* pButton : pWindow->findChildren<QPushButton*>())
            if (pButton->isVisible() && pButton->isEnabled()) pButton->click();
    }
}

void Pick(HDRPresetsDockWidget* pGallery, int i)
{
    HDRPresetGroupBox* pTile = pGallery->GetPresetGroupBox(unsigned(i));
    // The tile is scrolled into view first, so the click lands on a visible label; the 100 ms wait
    // lets the scroll finish.
    pGallery->GalleryScrollArea()->ensureWidgetVisible(pTile);
    QTest::qWait(100);
    QTest::mouseClick(pTile->m_pLabel, Qt::LeftButton);
    std::fprintf(stderr, "picked %s\n", qPrintable(pTile->title()));
}

void Tour(HDRMainWindow* pWindow, const QString& strResult)
{
    Continue();
    Shot("hdr_phase");
    pWindow->postProcessingAct->trigger();
    // A fixed wait rather than a check: on a slow machine, later shots may show tiles that are
    // still rendering.
    QTest::qWait(2500);  // every tile rendered
    Shot("postprocessing");
    HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
    HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
    const int iCount = pGallery->GetPresetCount();
    std::fprintf(stderr, "%d presets\n", iCount);
    // Indices past the gallery's end are skipped; with 12 presets, for example, only 10 and then 0
    // are picked.
    for (int i : {10, 20, 0}) {
        if (i >= iCount) continue;
        Pick(pGallery, i);
        Shot(qPrintable(QStringLiteral("preset_%1").arg(i)));
    }
    // Edit the last step of the shown chain: its row, then a click on its first slider.
    _QListWidget* pList = pPanel->ChainList();
    if (pList->count() > 0) {
        const int iRow = pList->count() - 1;
        QListWidgetItem* pItem = pList->item(iRow);
        // Clicking the centre of the row's rectangle in the viewport selects the row just as a
        // user would.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pItem).center());
        QTest::qWait(200);
        Shot("step_selected");
        // The step's page lies below the lists: scroll the panel down to it.
        pPanel->m_pScrollArea->ensureWidgetVisible(pPanel->ParameterArea(), 0, 0);
        QTest::qWait(200);
        Shot("panel_page", pPanel);
        // Maps the list row to the panel's operator index; a negative result means no match, and
        // the slider edit is skipped.
        const int k = pPanel->FindOperatorListItemIdxByRow(unsigned(iRow));
        if (k >= 0 && !pPanel->ParameterSet(k).Sliders.isEmpty()) {
            HDRSlider* pSlider = pPanel->ParameterSet(k).Sliders[0];
            QSlider* pBar = pSlider->findChild<QSlider*>();
            std::fprintf(stderr, "slider before %d\n", pSlider->value());
            // Clicks the plain QSlider inside the HDRSlider at nine tenths of its width, near its
            // right end.
            if (pBar) QTest::mouseClick(pBar, Qt::LeftButton, {}, QPoint(pBar->width() * 9 / 10, pBar->height() / 2));
            QTest::qWait(500);
            // Prints the first value of the operator's first parameter as stored in the session's
            // chain, or -1 when no chain is set.
            std::fprintf(stderr, "slider after %d, stored %f\n", pSlider->value(),
                         pWindow->Session().Chain()
                             ? pWindow->Session().Chain()->Operators[iRow].Parameters[0].pfValues[0]
                             : -1.0f);
        }
        Shot("step_edited");
        Shot("panel_page_edited", pPanel);
    }
    // The second step off.
    if (pList->count() > 1) {
        // The step is turned off only for the screenshot and switched back on, so the save below
        // uses the whole chain.
        pList->item(1)->setCheckState(Qt::Unchecked);
        QTest::qWait(300);
        Shot("step_unchecked");
        pList->item(1)->setCheckState(Qt::Checked);
    }
    // The preview-mode question: "Ja", recompute at full size.
    std::fprintf(stderr, "before saving: preview mode %d, picture %dx%d\n", int(COptions::getInstance()->m_bPreviewMode),
                 pWindow->m_pImagePreview->PixmapSize().width(), pWindow->m_pImagePreview->PixmapSize().height());
    // The save may open a modal question whose event loop keeps timers running. This timer fires
    // inside that loop, captures the box, and answers yes if one is active.
    QTimer::singleShot(1500, [] {
        Shot("saving");
        if (auto* pBox = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) pBox->m_pYesButton->click();
    });
    pWindow->saveResultImage(strResult);
    QTest::qWait(500);
    Shot("saved");
    std::fprintf(stderr, "after saving: preview mode %d, picture %dx%d, chain buffer %dx%d\n",
                 int(COptions::getInstance()->m_bPreviewMode), pWindow->m_pImagePreview->PixmapSize().width(),
                 pWindow->m_pImagePreview->PixmapSize().height(), CPostProcessing::GetBufferSize().width(),
                 CPostProcessing::GetBufferSize().height());
    // Releases any progress window that the save left waiting for a button.
    Continue();
    Shot("panel", pPanel);
    Shot("gallery", pGallery);
    Shot("window", pWindow);
}

// Three 16-bit exposures, 2 EV apart, of a camera RAW's linear picture at 1800 pixels wide:
// a photographic bracket with highlights the middle one clips.
int BracketFromRaw(const char* szRaw, const QString& strFolder)
{
    // Loads the RAW at half size; anything other than 16-bit RGB ends the run with status 1.
    FIBITMAP* pRaw = FreeImage_Load(FIF_RAW, szRaw, RAW_HALFSIZE);
    if (!pRaw || FreeImage_GetImageType(pRaw) != FIT_RGB16) return 1;
    // Keeps the aspect ratio: for example, a 3000 x 2000 half-size picture becomes 1800 x 1200.
    const int w = 1800, h = int(std::lround(1800.0 * FreeImage_GetHeight(pRaw) / FreeImage_GetWidth(pRaw)));
    FIBITMAP* pSmall = FreeImage_Rescale(pRaw, w, h, FILTER_BILINEAR);
    FreeImage_Unload(pRaw);
    std::vector<float> linear(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* pRow = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(pSmall, y));
        for (int x = 0; x < w; ++x) {
            float* p = &linear[(size_t(y) * w + x) * 3];
            p[0] = pRow[x].red, p[1] = pRow[x].green, p[2] = pRow[x].blue;
        }
    }
    FreeImage_Unload(pSmall);
    std::vector<float> sorted = linear;
    // Partially sorts a copy so the 60th-percentile value, taken over all channels together, lands
    // at its place.
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() * 0.6), sorted.end());
    // The floor of 1 prevents division by zero on an all-black picture.
    const float fMiddle = std::max(1.0f, sorted[size_t(sorted.size() * 0.6)]);  // maps to 0.25
    QDir().mkpath(strFolder);
    const char* names[3] = {"dark", "middle", "bright"};
    for (int e = 0; e < 3; ++e) {
        // The factors are 1/4, 1 and 4 times 0.25/fMiddle, so the 60th-percentile value maps to
        // 0.0625, 0.25 and 1.0 in the dark, middle and bright exposures.
        const double scale = 0.25 / fMiddle * std::pow(2.0, 2 * (e - 1));
        FIBITMAP* pOut = FreeImage_AllocateT(FIT_RGB16, w, h);
        for (int y = 0; y < h; ++y) {
            auto* pRow = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(pOut, y));
            for (int x = 0; x < w; ++x) {
                const float* p = &linear[(size_t(y) * w + x) * 3];
                WORD c[3];
                for (int k = 0; k < 3; ++k) {
                    // Input comes from 16-bit unsigned values, so only the upper end needs
                    // clipping.
                    const double v = std::min(1.0, p[k] * scale);
                    const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
                    c[k] = WORD(std::lround(s * 65535.0));
                }
                pRow[x].red = c[0], pRow[x].green = c[1], pRow[x].blue = c[2];
            }
        }
        const QByteArray path = QFile::encodeName(strFolder + "/" + names[e] + ".tiff");
        const bool bSaved = FreeImage_Save(FIF_TIFF, pOut, path.constData(), TIFF_DEFAULT);
        FreeImage_Unload(pOut);
        // Stops at the first failed save; files already written stay in the folder.
        if (!bSaved) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The bracket mode needs exactly four arguments and never starts the window.
    if (argc == 4 && QByteArray(argv[1]) == "--bracket") return BracketFromRaw(argv[2], QString::fromLocal8Bit(argv[3]));
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <screenshot folder> <result file> <image>...\n", argv[0]);
        return 2;
    }
    s_strFolder = QString::fromLocal8Bit(argv[1]);
    const QString strResult = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(s_strFolder);
    // Points the program's bundle folder at a path fixed when the tool is built.
    BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
    // The program sees only the images, as if started with them.
    std::vector<char*> args{argv[0]};
    for (int i = 3; i < argc; ++i) args.push_back(argv[i]);
    // The count excludes the trailing null, as argc does for argv.
    int iArgs = int(args.size());
    args.push_back(nullptr);
    CBrivantoStartup startup(iArgs, args.data());
    HDRMainWindow* pWindow = startup.MainWindow();
    // After the splash has given way to the window.
    QTimer::singleShot(4000, [pWindow, strResult] {
        Tour(pWindow, strResult);
        // Exit is deferred by 200 ms so the last events settle; Exec then returns 0.
        QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
    });
    const int iCode = startup.Exec();
    // Shutdown runs after the event loop has ended, whatever code Exec returned.
    startup.Shutdown();
    return iCode;
}

// Not a test: the preset gallery floating beside a real scene, every tile rendered, saved as
// screenshots (gallery, combination dialog) into the given folder.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "services/bundlepaths.h"
#include "services/stylesheet.h"
#include "calc/KQ_calc.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrstylesheet.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTranslator translator;
    if (translator.load(QStringLiteral(BRIVANTO_BUNDLE_TRANSLATIONS "/brivanto_de_DE.qm"))) app.installTranslator(&translator);
    BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    QIcon::setThemeName("silk");
    HDRCursor::Init();

    // The RAW's scene as a fused result: white at the brightest 0.5 %, display gamma.
    FIBITMAP* pRaw = FreeImage_Load(FIF_RAW, BRIVANTO_SAMPLE_RAW, RAW_HALFSIZE);
    // Exits with 1, before any window opens, when the sample RAW cannot be loaded.
    if (!pRaw) return 1;
    const int w = 1200, h = 800;
    // Scaled to a fixed 1200 x 800 whatever the RAW's aspect ratio.
    FIBITMAP* pSmall = FreeImage_Rescale(pRaw, w, h, FILTER_BILINEAR);
    std::vector<float> lin(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Scanlines are stored bottom-up, so picture row y is read from scanline h − 1 − y. The
        // three 16-bit channels go into lin as interleaved floats.
        const FIRGB16* row = (const FIRGB16*)FreeImage_GetScanLine(pSmall, h - 1 - y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) lin[(size_t(y) * w + x) * 3 + c] = c == 0 ? row[x].red : c == 1 ? row[x].green : row[x].blue;
    }
    std::vector<float> sorted = lin;
    // nth_element puts the 99.5th-percentile sample in place without a full sort. With 1200 · 800
    // · 3 = 2,880,000 samples that is index 2,865,600. The floor of 1 keeps the division below
    // away from zero when that sample is 0.
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() * 0.995), sorted.end());
    const float white = std::max(1.0f, sorted[size_t(sorted.size() * 0.995)]);
    std::vector<unsigned short> scene(lin.size());
    for (size_t i = 0; i < lin.size(); ++i)
        scene[i] = (unsigned short)std::lround(65535.0 * std::pow(std::min(1.0f, lin[i] / white), 1.0 / 2.2));
    CProjectSession session;
    CExposureSeries& series = session.NewSeries();
    series.m_iWidth = series.m_iPreviewWidth = w;
    series.m_iHeight = series.m_iPreviewHeight = h;
    // The series borrows scene's storage, and the pointer is set back to nullptr before main
    // returns.
    series.m_pPreviewBuffer = scene.data();

    QWidget host;
    setStyleSheetFromCSS(&host);
    HDRPresetsDockWidget dock(QObject::tr("Voreinstellungen"), nullptr, {});
    dock.SetSession(&session);
    dock.setStyleSheet(host.styleSheet());
    // The main window renders the chosen tile; here the gallery's own tile does it.
    QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                     [](CPostProcessing*, HDRPresetGroupBox* pTile, bool bPreview) {
                         if (bPreview) pTile->UpdatePostProcessingInternal();
                     });
    dock.setFloating(true);
    dock.resize(1290, 1000);
    dock.show();
    QTest::qWait(200);
    // ReLayout runs after the first wait, when the floating dock has been shown at its size, and
    // before the previews are created.
    dock.ReLayout();
    dock.CreateAllPreviews();
    // Waits about one second in 40 slices of 25 ms, so queued events keep being processed while
    // the tiles render.
    for (int i = 0; i < 40; ++i) QTest::qWait(25);
    dock.grab().save(folder + "/presets_gallery.png");
    // Contact sheet of every tile, six to a row.
    {
        // Six columns of 236 x 184 px cells, with the row count rounded up, so 40 tiles need 7
        // rows and a 1416 x 1288 sheet. Each tile's pixmap sits 3 px in from its cell corner, with
        // its title in an 18 px strip 162 px below that point.
        const int n = dock.GetPresetCount(), cols = 6, cw = 236, ch = 184;
        QImage sheet(cols * cw, ((n + cols - 1) / cols) * ch, QImage::Format_RGB32);
        sheet.fill(QColor(46, 46, 46));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (int i = 0; i < n; ++i) {
            HDRPresetGroupBox* pTile = dock.GetPresetGroupBox(unsigned(i));
            const QPoint at((i % cols) * cw + 3, (i / cols) * ch + 3);
            painter.drawPixmap(at, pTile->m_pLabel->pixmap());
            painter.drawText(QRect(at.x(), at.y() + 162, 230, 18), Qt::AlignLeft, pTile->title());
        }
        painter.end();
        sheet.save(folder + "/presets_contact_sheet.png");
    }
    // The scroll bar clamps a value far past its maximum, so this scrolls to the end of the
    // gallery.
    dock.GalleryScrollArea()->verticalScrollBar()->setValue(100000);
    QTest::qWait(100);
    dock.grab().save(folder + "/presets_gallery_end.png");

    HDRPresetCombineWindow combine(nullptr, &dock);
    combine.setStyleSheet(host.styleSheet());
    // Tile 0 is highlighted before the combination window opens, and entry 25 is chosen in its
    // combo for the shot.
    dock.GetPresetGroupBox(0)->SetLabelHighlight(true);
    combine.show();
    combine.m_pPresetComboB->setCurrentIndex(25);
    QTest::qWait(200);
    combine.grab().save(folder + "/presets_combine.png");
    // Closes the dialog before the series' pointer is cleared.
    combine.reject();
    series.m_pPreviewBuffer = nullptr;
    return 0;
}

// The batch window offscreen: modes, defaults, typed source, a generated folder grouped into
// series with previews, titles, and a scan stopped and restarted.
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <QFileInfo>
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <FreeImage.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <cmath>
#include <mutex>

#include "../app/bracketscene.h"
#include "services/bundlepaths.h"
#include "services/foldermemory.h"
#include "batch/batchgallerysource.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchthreads.h"
#include "batch/hdrbatchwindow.h"
#include "calc/KQ_calc.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "series/exposure.h"
#include "series/seriesoptions.h"

namespace {

// Every bitmap a load thread reads and every one the batch frees: a bitmap freed twice or
// freed without having been read counts as a fault.
std::mutex g_BitmapMutex;
QSet<FIBITMAP*> g_LiveBitmaps;
std::atomic<int> g_iLoads{0};
std::atomic<int> g_iUnloads{0};
std::atomic<int> g_iBadUnloads{0};
FIBITMAP* CountingLoad(FREE_IMAGE_FORMAT fif, const char* szPath, int flags)
{
    FIBITMAP* pBitmap = FreeImage_Load(fif, szPath, flags);
    if (pBitmap) {
        std::lock_guard<std::mutex> lock(g_BitmapMutex);
        g_LiveBitmaps.insert(pBitmap);
        ++g_iLoads;
    }
    return pBitmap;
}
// Loads that end in reverse file order: a name of g_ReverseTurns is read only after every
// later name of it has been read; g_ReadOrder records the order in which reads ended.
std::mutex g_TurnMutex;
std::condition_variable g_TurnTaken;
QStringList g_ReverseTurns;
QStringList g_ReadOrder;
FIBITMAP* ReverseOrderLoad(FREE_IMAGE_FORMAT fif, const char* szPath, int flags)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(szPath)).fileName();
    {
        // A name waits for its turn; should a later one never come, the order check fails.
        std::unique_lock<std::mutex> lock(g_TurnMutex);
        g_TurnTaken.wait_for(lock, std::chrono::seconds(30), [&name] {
            return !g_ReverseTurns.contains(name) || g_ReverseTurns.last() == name;
        });
    }
    FIBITMAP* pBitmap = CountingLoad(fif, szPath, flags);
    std::lock_guard<std::mutex> lock(g_TurnMutex);
    g_ReverseTurns.removeOne(name);
    g_ReadOrder.append(name);
    g_TurnTaken.notify_all();
    return pBitmap;
}

// Loads that stop at a gate until the test opens it: the test, not the scheduler, decides
// which loads are in flight when the window is told to stop.
std::mutex g_GateMutex;
std::condition_variable g_GateOpened;
bool g_bGateClosed = false;
int g_iGatePasses = 0;              // loads let through while the gate is closed
QVector<QThread*> g_GateHeld;      // threads waiting at the gate, in the order they came
QSet<QThread*> g_GateLetThrough;   // held threads let on while the gate stays closed
FIBITMAP* GatedLoad(FREE_IMAGE_FORMAT fif, const char* szPath, int flags)
{
    {
        std::unique_lock<std::mutex> lock(g_GateMutex);
        if (g_bGateClosed && g_iGatePasses > 0) {
            --g_iGatePasses;
        } else if (g_bGateClosed) {
            QThread* pSelf = QThread::currentThread();
            g_GateHeld.append(pSelf);
            g_GateOpened.wait(lock, [pSelf] { return !g_bGateClosed || g_GateLetThrough.contains(pSelf); });
            g_GateLetThrough.remove(pSelf);
        }
    }
    return CountingLoad(fif, szPath, flags);
}
void CloseGate(int iPasses)
{
    std::lock_guard<std::mutex> lock(g_GateMutex);
    g_bGateClosed = true;
    g_iGatePasses = iPasses;
    g_GateHeld.clear();
    g_GateLetThrough.clear();
}
int HeldAtGate()
{
    std::lock_guard<std::mutex> lock(g_GateMutex);
    return g_GateHeld.size();
}
// The threads held so far, in the order they came (they stay counted as held).
QVector<QThread*> GateHeld()
{
    std::lock_guard<std::mutex> lock(g_GateMutex);
    return g_GateHeld;
}
// Lets the given held threads go on and iPasses more loads through; the rest stay.
void LetThrough(QVector<QThread*> const& threads, int iPasses)
{
    std::lock_guard<std::mutex> lock(g_GateMutex);
    for (QThread* pThread : threads) g_GateLetThrough.insert(pThread);
    g_iGatePasses = iPasses;
    g_GateOpened.notify_all();
}
// Lets every held load go on; returns the threads that were held.
QVector<QThread*> OpenGate()
{
    std::lock_guard<std::mutex> lock(g_GateMutex);
    g_bGateClosed = false;
    g_GateLetThrough.clear();
    g_GateOpened.notify_all();
    return std::exchange(g_GateHeld, {});
}
// Loads go through the gate while it lives; it is open again however the test ends.
struct GateScope {
    GateScope() { HDRBatchLoadThread::s_pfnLoad = &GatedLoad; }
    ~GateScope()
    {
        OpenGate();
        HDRBatchLoadThread::s_pfnLoad = &CountingLoad;
    }
};

void CountingUnload(FIBITMAP* pBitmap)
{
    {
        std::lock_guard<std::mutex> lock(g_BitmapMutex);
        if (!g_LiveBitmaps.remove(pBitmap)) ++g_iBadUnloads;
        ++g_iUnloads;
    }
    FreeImage_Unload(pBitmap);
}
void ResetBitmapCounts()
{
    std::lock_guard<std::mutex> lock(g_BitmapMutex);
    g_LiveBitmaps.clear();
    g_iLoads = 0;
    g_iUnloads = 0;
    g_iBadUnloads = 0;
}

// The scene at gain 2^ev, 8-bit, saved as PNG; bMirror flips it left to right.
void WriteScenePng(QString const& path, int width, int height, double ev, bool bMirror)
{
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    QVERIFY(dib);
    const double gain = std::pow(2.0, ev);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int sx = bMirror ? width - 1 - x : x;
            for (int c = 0; c < 3; ++c) {
                const int channel = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                line[x * 3 + channel] =
                    BYTE(std::lround(bracketscene::Srgb(bracketscene::Radiance(sx, y, c, width, height) * gain) * 255.0));
            }
        }
    }
    QVERIFY(FreeImage_Save(FIF_PNG, dib, QFile::encodeName(path).constData(), PNG_DEFAULT));
    FreeImage_Unload(dib);
}

// One flat grey value everywhere, saved as PNG.
void WriteFlatPng(QString const& path, int width, int height, BYTE value)
{
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    QVERIFY(dib);
    for (int y = 0; y < height; ++y) memset(FreeImage_GetScanLine(dib, y), value, size_t(width) * 3);
    QVERIFY(FreeImage_Save(FIF_PNG, dib, QFile::encodeName(path).constData(), PNG_DEFAULT));
    FreeImage_Unload(dib);
}

// A batch image made in memory: a horizontal ramp whose brightness grows with level, under
// the given file path (nothing is written there).
CExposureBatch* MakeImage(QString const& path, int level, int width = 800, int height = 600)
{
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    if (!dib) return nullptr;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) line[x * 3 + c] = BYTE(std::min(255, 10 + level * 8 + x * 100 / width + c * 5));
    }
    const BatchPreviewOnly previewOnly;
    auto* pExposure = new CExposureBatch();
    const bool ok = pExposure->Load(path, dib) && pExposure->Prepare(dib, -1.0f);
    FreeImage_Unload(dib);
    if (!ok) {
        delete pExposure;
        return nullptr;
    }
    return pExposure;
}

// A chain file with the given steps (no parameters).
void WritePreset(QString const& path, QString const& name, QStringList const& kernels)
{
    CPostProcessing chain;
    chain.SetDisplayName(name);
    chain.SetCategory(QStringLiteral("natural"));
    for (const QString& kernel : kernels) {
        SOperator op;
        op.Kernel = kernel;
        op.eType = 2;
        op.bActive = true;
        chain.Operators << op;
    }
    QVERIFY(chain.ToSettings(path));
}

// Scene at three gains; bMirror flips it left to right so that it is another picture.
void WriteBracket(QString const& folder, QString const& prefix, bool bMirror, int width, int height)
{
    const double evs[] = {-2.0, 0.0, 2.0};
    for (int k = 0; k < 3; ++k) {
        const QString path = folder + QStringLiteral("/%1_%2.tif").arg(prefix).arg(k);
        QVERIFY(bracketscene::Write(path.toStdString(), "tif", width, height, evs[k]));
        if (bMirror) {
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
            QVERIFY(dib);
            FreeImage_FlipVertical(dib);
            FreeImage_FlipHorizontal(dib);
            QVERIFY(FreeImage_Save(FIF_TIFF, dib, path.toLocal8Bit().constData(), TIFF_NONE));
            FreeImage_Unload(dib);
        }
    }
}

void WriteText(QString const& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture\n");
}

// Mean grey (0..255) and the spread of the grey values of a thumbnail's picture.
QPair<double, double> MeanAndSpread(QPixmap const& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, sum2 = 0;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double v = image.constScanLine(y)[x];
            sum += v;
            sum2 += v * v;
        }
    if (n == 0) return {0, 0};
    const double mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, sum2 / n - mean * mean))};
}

QVector<HDRBatchExposureWidget*> Present(HDRBatchWindow const& w)
{
    QVector<HDRBatchExposureWidget*> v;
    for (HDRBatchExposureWidget* p : w.m_BatchExposures)
        if (p && p->m_pExposureSeries) v.append(p);
    return v;
}

}  // namespace

class TestBatchWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home;
    QTemporaryDir m_Bundle;
    // The series fuse with the operator panel's operator, as in the program.
    std::unique_ptr<HDROperatorDockWidget> m_pOperatorDock;

private slots:
    void initTestCase()
    {
        // A per-user folder and a factory folder of our own: the gallery reads its presets
        // from them and the folder memory writes there.
        QVERIFY(m_Home.isValid() && m_Bundle.isValid());
        qputenv("HOME", m_Home.path().toLocal8Bit());
        BundlePaths::SetBundleFolderOverride(m_Bundle.path());
        QDir().mkpath(BundlePaths::Folder("settings"));
        QDir().mkpath(BundlePaths::UserFolder());
        FreeImage_Initialise();
        KQ_UI_Init(nullptr, QThread::idealThreadCount());
        HDRBatchLoadThread::s_pfnUnload = &CountingUnload;
        HDRBatchLoadThread::s_pfnLoad = &CountingLoad;
        m_pOperatorDock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR"));
        QVERIFY(!m_pOperatorDock->GetKernelName().isEmpty());
    }
    void cleanupTestCase()
    {
        m_pOperatorDock.reset();
        KQ_UI_Release();
    }
    void init() { HDRBatchWindow::s_iAutomaticLoadGroup = 0; }

    void modes()
    {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        struct Row {
            int iMode;
            QString title;
            bool bBatchControls;
            int iEditWidth;
        } rows[] = {{0, "Stapelverarbeitung", true, 200}, {1, "Belichtungsreihen-Browser", false, 627}};
        for (const Row& r : rows) {
            w.setWindowMode(r.iMode);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.windowTitle(), r.title);
            QCOMPARE(w.m_pProcessingGroup->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pOutputGroup->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pStartButton->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pBrowserQuitButton->isVisible(), !r.bBatchControls);
            QCOMPARE(w.m_pSourceEdit->width(), r.iEditWidth);
            const bool bSmall = w.screen()->geometry().height() < 900;
            QCOMPARE(w.m_pScrollArea->height(), r.iMode == 0 ? (bSmall ? 315 : 405) : (bSmall ? 415 : 505));
            w.reject();
        }
    }

    void defaultsAndPanorama()
    {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        KQ_UI_SetPanoramaMode(1);
        w.setWindowMode(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(KQ_UI_GetPanoramaMode(), 0);
        QVERIFY(w.m_pSourceEdit->text().isEmpty());
        QVERIFY(w.m_pRecursiveCheck->isChecked());
        QCOMPARE(w.m_pMatchCombo->currentIndex(), 0);
        QCOMPARE(w.m_pMatchCombo->count(), 10);
        QCOMPARE(w.m_pFormatCombo->currentData().toString(), QStringLiteral(".jpg"));
        // Every format the result writer saves, in its order, each choice an ending it knows.
        const auto formats = ResultWriter::Formats();
        QCOMPARE(w.m_pFormatCombo->count(), int(formats.size()));
        for (int k = 0; k < w.m_pFormatCombo->count(); ++k) {
            const QString ending = w.m_pFormatCombo->itemData(k).toString();
            QCOMPARE(ResultWriter::FormatOfPath("/out/result" + ending), &formats[size_t(k)]);
            QCOMPARE(w.m_pFormatCombo->itemText(k), QString::fromLatin1(formats[size_t(k)].szFilter));
        }
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("Starten"));
        QVERIFY(!w.m_pAllActiveButton->isEnabled());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
        w.m_pPanoramaCheck->click();
        QCOMPARE(KQ_UI_GetPanoramaMode(), 1);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(KQ_UI_GetPanoramaMode(), 1);
        KQ_UI_SetPanoramaMode(0);
        // Escape restores what was in force before the show, not what the box said.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pPanoramaCheck->click();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(KQ_UI_GetPanoramaMode(), 0);
    }

    void typedPathScansOnce()
    {
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath("x");
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pSourceEdit->setFocus();
        // Every prefix of the path ("/", "/tmp", ...) names a folder on the way.
        QTest::keyClicks(w.m_pSourceEdit, tmp.path() + "/x");
        QVERIFY(w.CurrentScanFolder().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(w.CurrentScanFolder(), tmp.path() + "/x", 3000);
        QTRY_COMPARE_WITH_TIMEOUT(w.m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."), 3000);
        w.reject();
    }

    void folderGroupsIntoSeries()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        WriteBracket(root, "A", false, 800, 600);
        WriteBracket(root, "B", true, 800, 600);
        WriteText(root + "/notes.txt");
        WriteText(root + "/README");

        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.setWindowMode(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_FolderChooser = [root](QWidget*, QString const& title, QString const&) {
            return title == QStringLiteral("Quellpfad auswählen") ? root : QString();
        };
        w.selectSource();
        QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
        const auto series = Present(w);
        QCOMPARE(series.size(), 2);
        QStringList titles;
        for (HDRBatchExposureWidget* p : series) {
            QCOMPARE(p->Count(), 3);
            QVERIFY(!p->m_pResultLabel->pixmap().isNull());
            QVERIFY(p->m_bReady);
            const QString first = p->m_pExposureSeries->m_Exposures.first()->m_strFileName;
            for (CExposure* e : p->m_pExposureSeries->m_Exposures) QCOMPARE(e->m_strFileName.left(1), first.left(1));
            titles.append(p->title());
        }
        titles.sort();
        QCOMPARE(titles.size(), 2);
        QVERIFY(titles[0].startsWith("A_") && titles[0].endsWith("_tif_plus2"));
        QVERIFY(titles[1].startsWith("B_") && titles[1].endsWith("_tif_plus2"));
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten"));
        QCOMPARE(w.m_pProgressBar->value(), 100);
        QVERIFY(w.m_pAllActiveButton->isEnabled());
        const QString groupTitle = w.m_pSeriesGroup->title();
        QCOMPARE(groupTitle, QStringLiteral("Belichtungsreihen: 2"));

        // Cut an image of one series, paste it into the other, then remove series and images.
        HDRBatchExposureWidget* pFrom = series[0];
        HDRBatchExposureWidget* pTo = series[1];
        emit pFrom->cutExposure(pFrom->m_pLabels[0]);
        QVERIFY(!pFrom->m_pLabels[0]->isEnabled());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, pFrom);
        emit pTo->pasteExposure();
        QCOMPARE(pFrom->Count(), 2);
        QCOMPARE(pTo->Count(), 4);
        QVERIFY(!HDRBatchWindow::s_pCurrentlyCutBatchExposure);
        // Move to a new series.
        emit pTo->createNewSeries(pTo->m_pLabels[1]);
        QCOMPARE(pTo->Count(), 3);
        QCOMPARE(Present(w).size(), 3);
        QVERIFY(Present(w).last()->m_bReady);
        // Removing the last images hides the series.
        HDRBatchExposureWidget* pNew = Present(w).last();
        emit pNew->removeExposure(pNew->m_pLabels[0]);
        QCOMPARE(Present(w).size(), 2);
        QVERIFY(!pNew->isVisible());
        w.onepicSeriesClicked();
        QCOMPARE(Present(w).size(), 2);
        // Open as project fills the files to open and closes.
        emit pTo->openSeriesAsProject();
        QCOMPARE(w.m_FilesToOpen.size(), 3);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.m_BatchExposures.isEmpty());
    }

    void fixedGroupingTitles()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        WriteBracket(root, "A", false, 800, 600);
        WriteBracket(root, "B", true, 800, 600);
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pMatchCombo->setCurrentIndex(w.m_pMatchCombo->findData(2));
        w.m_pSourceEdit->setText(root);
        w.pathChanged(root);
        QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
        const auto series = Present(w);
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0]->title(), QStringLiteral("seq2_00001"));
        QCOMPARE(series[2]->title(), QStringLiteral("seq2_00003"));
        w.reject();
    }

    void stopAndRestartChangesNothingOld()
    {
        QTemporaryDir tmpX, tmpY;
        WriteBracket(tmpX.path(), "A", false, 800, 600);
        WriteBracket(tmpX.path(), "B", true, 800, 600);
        WriteScenePng(tmpY.path() + "/C.png", 1024, 768, 0.0, false);
        ResetBitmapCounts();
        // Groups of three: the first (A_0..A_2) is read and grouped, the second waits at the gate.
        HDRBatchWindow::s_iAutomaticLoadGroup = 3;
        const GateScope gate;
        // The load threads held in the second part; null once the window's side deleted them.
        QVector<QPointer<QThread>> loadThreads;
        {
            HDRBatchWindow w(nullptr, nullptr, nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            CloseGate(3);
            w.m_pSourceEdit->setText(tmpX.path());
            w.pathChanged(tmpX.path());
            QTRY_COMPARE_WITH_TIMEOUT(HeldAtGate(), 3, 30000);
            // The running group finishes without handing its finished() to the window: the GUI
            // thread runs no event loop from here until the scan is replaced, so the signals
            // wait in the queue. The call queued behind them tells when they have been handled.
            for (QThread* pThread : OpenGate()) QVERIFY(pThread->wait(30000));
            bool bStaleHandled = false;
            QMetaObject::invokeMethod(&w, [&bStaleHandled] { bStaleHandled = true; }, Qt::QueuedConnection);
            // Images grouped before the switch stay: a new folder adds to the list.
            int imagesBefore = 0;
            for (auto* p : Present(w)) imagesBefore += p->Count();
            const int seriesBefore = Present(w).size();
            QCOMPARE(imagesBefore, 3);
            QSignalSpy progressY(w.m_pProgressBar, &QProgressBar::valueChanged);
            w.m_pSourceEdit->setText(tmpY.path());
            w.pathChanged(tmpY.path());
            QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            QVERIFY(bStaleHandled);
            // One image: 80 once it is grouped, 100 after its preview; a stale finished()
            // processed as an image of this scan would have reached 80 a second time.
            QList<int> values;
            for (const QList<QVariant>& v : progressY) values.append(v.first().toInt());
            QCOMPARE(values.last(), 100);
            QCOMPARE(values.count(80), 1);
            // Only the new folder's picture was added; the old group's queued finished()
            // signals grouped nothing and started nothing.
            const auto series = Present(w);
            QCOMPARE(series.size(), seriesBefore + 1);
            int imagesAfter = 0;
            for (auto* p : series) imagesAfter += p->Count();
            QCOMPARE(imagesAfter, imagesBefore + 1);
            QCOMPARE(series.last()->Count(), 1);
            QCOMPARE(series.last()->m_pExposureSeries->m_Exposures.first()->m_strFileName, QStringLiteral("C.png"));

            // Stop while loads are in flight, twice (each scan's first group held at the
            // gate), then scan the first folder to the end. The first scan's discarded loads
            // end while the last scan's first group is reading; the second scan's end only
            // after the window is gone, as a starved thread's would.
            QSignalSpy progress(w.m_pProgressBar, &QProgressBar::valueChanged);
            CloseGate(0);
            w.m_pSourceEdit->setText(tmpX.path());
            w.pathChanged(tmpX.path());
            QTRY_COMPARE_WITH_TIMEOUT(HeldAtGate(), 3, 30000);
            w.recursiveClicked();
            QTRY_COMPARE_WITH_TIMEOUT(HeldAtGate(), 6, 30000);
            w.matchModeSelected(0);
            QTRY_COMPARE_WITH_TIMEOUT(HeldAtGate(), 9, 30000);
            const QVector<QThread*> held = GateHeld();
            for (QThread* pThread : held) loadThreads.append(pThread);
            // The last scan's first group and the first scan's loads go on; the last scan's
            // second group (three loads) passes.
            LetThrough(held.mid(6) + held.mid(0, 3), 3);
            QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            QVERIFY(progress.count() > 0);
            QCOMPARE(Present(w).size(), 2);
            int images = 0;
            for (auto* p : Present(w)) images += p->Count();
            QCOMPARE(images, 6);
            w.reject();
        }
        // The window is gone; the second scan's loads read now and end in the background. The
        // counts are final only once every load thread has ended and been deleted: equal
        // counts alone also hold while a released load has not read yet.
        OpenGate();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(loadThreads.cbegin(), loadThreads.cend(),
                                             [](QPointer<QThread> const& p) { return p.isNull(); }),
                                 30000);
        // Every load started was read once: 7 before the second part (A and B groups of the
        // first folder, C), then 9 held and the last scan's 3 more; each bitmap freed once.
        QCOMPARE(g_iLoads.load(), 19);
        QCOMPARE(g_iUnloads.load(), 19);
        QCOMPARE(g_iBadUnloads.load(), 0);
        QVERIFY(g_LiveBitmaps.isEmpty());
    }

    // 800 x 600 PNGs: scene A at three gains, B (A mirrored) at three gains, C of another size,
    // a near-black and a near-white picture, a text file, a name without ".", a subfolder.
    void generatedFolderAutomaticGrouping()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        const double evs[] = {-2.0, 0.0, 2.0};
        for (int k = 0; k < 3; ++k) {
            WriteScenePng(root + QStringLiteral("/A_%1.png").arg(k), 800, 600, evs[k], false);
            WriteScenePng(root + QStringLiteral("/B_%1.png").arg(k), 800, 600, evs[k], true);
        }
        WriteScenePng(root + "/C.png", 1024, 768, 0.0, false);
        WriteFlatPng(root + "/dark.png", 800, 600, 1);
        WriteFlatPng(root + "/bright.png", 800, 600, 250);
        WriteText(root + "/notes.txt");
        WriteText(root + "/README");
        QDir(root).mkpath("sub");
        WriteText(root + "/sub/more.txt");
        HDRBatchWindow::s_iAutomaticLoadGroup = 1;
        ResetBitmapCounts();
        {
            HDRBatchWindow w(nullptr, nullptr, nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.m_pRecursiveCheck->isChecked());
            // A preset change before any folder runs a pass over the empty list, which counts
            // as done; the scan that follows is not ready until its own pass ends.
            w.startPreviewCalculation(-1, -1, true);
            QVERIFY(w.PreviewsDone());
            w.m_pSourceEdit->setText(root);
            w.pathChanged(root);
            QVERIFY(!w.PreviewsDone());
            QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            QMap<QString, QStringList> groups;
            for (HDRBatchExposureWidget* p : Present(w)) {
                QStringList names;
                for (CExposure* e : p->m_pExposureSeries->m_Exposures) names.append(e->m_strFileName);
                names.sort();
                groups.insert(names.first(), names);
                // Only preview pictures stay.
                QVERIFY(!p->m_pExposureSeries->m_pBuffer);
                for (CExposure* e : p->m_pExposureSeries->m_Exposures) QVERIFY(!e->m_pBuffer);
            }
            QCOMPARE(groups.size(), 3);
            QCOMPARE(groups.value("A_0.png"), (QStringList{"A_0.png", "A_1.png", "A_2.png"}));
            QCOMPARE(groups.value("B_0.png"), (QStringList{"B_0.png", "B_1.png", "B_2.png"}));
            QCOMPARE(groups.value("C.png"), (QStringList{"C.png"}));
            // Every preview is a picture, neither black nor flat.
            for (HDRBatchExposureWidget* p : Present(w)) {
                const auto [mean, spread] = MeanAndSpread(p->m_pResultLabel->pixmap());
                QVERIFY2(mean > 30 && mean < 225 && spread > 10, qPrintable(QStringLiteral("%1 %2").arg(mean).arg(spread)));
            }
            QCOMPARE(w.m_pSeriesGroup->title(), QStringLiteral("Belichtungsreihen: 3"));
            w.reject();
        }
        // Nine pictures were read (the text files never make a bitmap); each was freed once.
        QCOMPARE(g_iLoads.load(), 9);
        QCOMPARE(g_iUnloads.load(), 9);
        QCOMPARE(g_iBadUnloads.load(), 0);
    }

    // One load group holding every picture, finishing in reverse order: the series are the ones
    // a group of one gives.
    void groupingIndependentOfLoadOrder()
    {
        QTemporaryDir tmp;
        const double evs[] = {-2.0, 0.0, 2.0};
        for (int k = 0; k < 3; ++k) {
            WriteScenePng(tmp.path() + QStringLiteral("/A_%1.png").arg(k), 800, 600, evs[k], false);
            WriteScenePng(tmp.path() + QStringLiteral("/B_%1.png").arg(k), 800, 600, evs[k], true);
        }
        auto scan = [&](int iGroup) {
            HDRBatchWindow::s_iAutomaticLoadGroup = iGroup;
            HDRBatchWindow w(nullptr, nullptr, nullptr);
            w.show();
            QStringList result;
            if (!QTest::qWaitForWindowExposed(&w)) return result;
            w.m_pSourceEdit->setText(tmp.path());
            w.pathChanged(tmp.path());
            if (!QTest::qWaitFor([&] { return !w.IsLoading() && w.PreviewsDone(); }, 60000)) return result;
            for (HDRBatchExposureWidget* p : Present(w)) {
                QStringList names;
                for (CExposure* e : p->m_pExposureSeries->m_Exposures) names.append(e->m_strFileName);
                names.sort();
                result.append(names.join(','));
            }
            w.reject();
            return result;
        };
        const QStringList serial = scan(1);
        QCOMPARE(serial, (QStringList{"A_0.png,A_1.png,A_2.png", "B_0.png,B_1.png,B_2.png"}));
        const QStringList names = {"A_0.png", "A_1.png", "A_2.png", "B_0.png", "B_1.png", "B_2.png"};
        {
            std::lock_guard<std::mutex> lock(g_TurnMutex);
            g_ReverseTurns = names;
            g_ReadOrder.clear();
        }
        HDRBatchLoadThread::s_pfnLoad = &ReverseOrderLoad;
        const QStringList parallel = scan(6);
        HDRBatchLoadThread::s_pfnLoad = &CountingLoad;
        QStringList reversed(names.rbegin(), names.rend());
        {
            std::lock_guard<std::mutex> lock(g_TurnMutex);
            QCOMPARE(g_ReadOrder, reversed);
        }
        QCOMPARE(parallel, serial);
    }

    // The scan and the previews stay on preview pictures when the program's preview mode is off.
    void previewModeOffStillPreviewOnly()
    {
        QTemporaryDir tmp;
        WriteBracket(tmp.path(), "A", false, 800, 600);
        const bool bOldOptions = COptions::getInstance()->m_bPreviewMode;
        const bool bOldSeries = SeriesOptions::PreviewMode();
        COptions::getInstance()->m_bPreviewMode = false;
        SeriesOptions::SetPreviewMode(false);
        {
            HDRBatchWindow w(nullptr, nullptr, nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.m_pSourceEdit->setText(tmp.path());
            w.pathChanged(tmp.path());
            QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            const auto series = Present(w);
            QCOMPARE(series.size(), 1);
            QCOMPARE(series[0]->Count(), 3);
            QVERIFY(!series[0]->m_pResultLabel->pixmap().isNull());
            QVERIFY(!series[0]->m_pExposureSeries->m_pBuffer);
            for (CExposure* e : series[0]->m_pExposureSeries->m_Exposures) QVERIFY(!e->m_pBuffer);
            QVERIFY(!COptions::getInstance()->m_bPreviewMode);
            QVERIFY(!SeriesOptions::PreviewMode());
            w.reject();
        }
        COptions::getInstance()->m_bPreviewMode = bOldOptions;
        SeriesOptions::SetPreviewMode(bOldSeries);
    }

    void seventeenImagesInTwoRows()
    {
        struct Row {
            int iImages;
            int iFirstRowPictures, iFirstRowShown, iSecondRowPictures, iSecondRowShown;
        } rows[] = {{17, 15, 15, 2, 2}, {3, 3, 15, 0, 0}, {15, 15, 15, 0, 0}};
        for (const Row& r : rows) {
            HDRBatchExposureWidget widget(0);
            for (int k = 0; k < r.iImages; ++k) {
                CExposureBatch* pImage = MakeImage(QStringLiteral("/pics/img_%1.png").arg(k), k);
                QVERIFY(pImage);
                QVERIFY(widget.AddExposureBatch(pImage));
            }
            QCOMPARE(widget.Count(), r.iImages);
            int firstPictures = 0, firstShown = 0, secondPictures = 0, secondShown = 0;
            for (int k = 0; k < HDRBatchExposureWidget::NumThumbnails; ++k) {
                const bool bFirst = k < HDRBatchExposureWidget::ThumbnailsPerRow;
                const bool bPicture = !widget.m_pLabels[k]->pixmap().isNull();
                const bool bShown = !widget.m_pLabels[k]->isHidden();
                (bFirst ? firstPictures : secondPictures) += bPicture;
                (bFirst ? firstShown : secondShown) += bShown;
                // Pictures sit in the first thumbnails, in the series' order.
                QCOMPARE(bPicture, k < r.iImages);
            }
            QCOMPARE(firstPictures, r.iFirstRowPictures);
            QCOMPARE(firstShown, r.iFirstRowShown);
            QCOMPARE(secondPictures, r.iSecondRowPictures);
            QCOMPARE(secondShown, r.iSecondRowShown);
            QVERIFY(!widget.m_pResultLabel->pixmap().isNull());
        }
    }

    void titles()
    {
        struct Row {
            const char* szCase;
            unsigned int uiPerSeries, uiSeriesCount;
            QStringList paths;
            QString expected;
        };
        const Row rows[] = {
            {"fixed grouping", 3, 5, {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}, "seq3_00005"},
            {"automatic, RAW ending", 0, 5, {"/p/IMG_4711.CR2", "/q/IMG_4711.CR2", "/r/IMG_4711.CR2"}, "IMG_4711_CR2_plus2"},
            {"no dot", 0, 1, {"/p/README"}, "README_README_plus0"},
            {"two dots", 0, 1, {"/p/holiday.2024.tif", "/q/holiday.2024.tif"}, "holiday.2024_tif_plus1"},
            {"non-Latin-1 a", 0, 1, {QStringLiteral("/p/Straße_Łódź_ł.jpg")}, QStringLiteral("Straße_Łódź_ł_jpg_plus0")},
            {"non-Latin-1 b", 0, 1, {QStringLiteral("/p/Straße_Łódź_Ł.jpg")}, QStringLiteral("Straße_Łódź_Ł_jpg_plus0")},
            {"Cyrillic", 0, 1, {QStringLiteral("/p/Москва.png")}, QStringLiteral("Москва_png_plus0")},
        };
        const unsigned int uiOldPer = HDRBatchWindow::s_uiNumExposuresPerSeries;
        const unsigned int uiOldCount = HDRBatchWindow::s_uiNumExposureSeries;
        QStringList nonLatin;
        for (const Row& r : rows) {
            HDRBatchWindow::s_uiNumExposuresPerSeries = r.uiPerSeries;
            HDRBatchWindow::s_uiNumExposureSeries = r.uiSeriesCount;
            HDRBatchExposureWidget widget(0);
            // One picture for all, so that the first in the series' order is the first path.
            for (const QString& path : r.paths) QVERIFY(widget.AddExposureBatch(MakeImage(path, 5)));
            QCOMPARE(widget.title(), r.expected);
            if (QByteArray(r.szCase).startsWith("non-Latin-1")) nonLatin.append(widget.title());
        }
        // Two names that differ in one letter outside Latin-1 keep different titles.
        QCOMPARE(nonLatin.size(), 2);
        QVERIFY(nonLatin[0] != nonLatin[1]);
        HDRBatchWindow::s_uiNumExposuresPerSeries = uiOldPer;
        HDRBatchWindow::s_uiNumExposureSeries = uiOldCount;
    }

    void browserModeSourceFolder()
    {
        QTemporaryDir tmp;
        WriteText(tmp.path() + "/notes.txt");
        FolderMemory::pathToFolderSettings(tmp.path(), QStringLiteral("lastDialogPath"), false);
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        // Batch mode never fills the source by itself.
        w.setWindowMode(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.m_pSourceEdit->text().isEmpty());
        w.reject();
        // Browser mode takes the remembered folder (no options window here) and scans it.
        w.setWindowMode(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pSourceEdit->text(), tmp.path());
        QCOMPARE(w.CurrentScanFolder(), tmp.path());
        QTRY_COMPARE_WITH_TIMEOUT(w.m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."), 5000);
        w.reject();
        // A dropped folder wins over it.
        QTemporaryDir dropped;
        w.setDragDropFolder(dropped.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pSourceEdit->text(), dropped.path());
        w.reject();
        QFile::remove(FolderMemory::FilePath());
    }

    // The post-processing list shows the gallery's tiles in gallery order, and a series'
    // preview runs the chain of the chosen tile.
    void presetGalleryFeedsPreviews()
    {
        const QString factory = BundlePaths::Folder("settings");
        const QString user = BundlePaths::UserFolder();
        WritePreset(factory + "pp_v2_01_plain.ini", "Unverändert", {});
        WritePreset(factory + "pp_v2_02_negative.ini", "Negativ", {"KQ_calcPixelNegative"});
        WritePreset(user + "pp_vu_000001.ini", "Doppelt negativ", {"KQ_calcPixelNegative", "KQ_calcPixelNegative"});
        auto* pGallery = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), nullptr, {});
        QCOMPARE(pGallery->GetPresetCount(), 3);
        auto* pSource = new HDRBatchGallerySource(pGallery);
        QStringList expected;
        for (int i = 0; i < pGallery->GetPresetCount(); ++i) expected.append(pGallery->GetPresetGroupBox(i)->title());
        QCOMPARE(pSource->PresetTitles(), expected);
        QCOMPARE(pSource->PresetChain(1), pGallery->GetPresetGroupBox(1)->m_pPostProcessing);
        QCOMPARE(pSource->PresetChain(3), nullptr);

        QTemporaryDir tmp;
        WriteBracket(tmp.path(), "A", false, 800, 600);
        {
            HDRBatchWindow w(nullptr, nullptr, pSource);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QStringList listed;
            for (int i = 0; i < w.m_pPPPresetCombo->count(); ++i) listed.append(w.m_pPPPresetCombo->itemText(i));
            QCOMPARE(listed, expected);
            QCOMPARE(w.m_pPPPresetCombo->currentIndex(), 0);
            w.m_pSourceEdit->setText(tmp.path());
            w.pathChanged(tmp.path());
            QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            const auto series = Present(w);
            QCOMPARE(series.size(), 1);
            auto picture = [&] { return series[0]->m_pResultLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
            auto pick = [&](int i) {
                w.m_pPPPresetCombo->setCurrentIndex(i);
                QCOMPARE(HDRBatchWindow::s_uiCurrentPPPresetIdx, unsigned(i));
                QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
            };
            const QImage plain = picture();
            QVERIFY(!plain.isNull());
            QImage negative = plain;
            negative.invertPixels();
            QVERIFY(plain != negative);
            const int iNegative = listed.indexOf(pGallery->GetPresetGroupBox(1)->title());
            pick(iNegative);
            QCOMPARE(picture(), negative);
            pick(2);
            QCOMPARE(picture(), plain);
            pick(0);
            QCOMPARE(picture(), plain);
            w.reject();
        }
        // The gallery takes its source along; the window no longer asks it.
        delete pGallery;
        QCOMPARE(HDRBatchWindow::s_pPresetSource, nullptr);
        for (const QString& f : {factory + "pp_v2_01_plain.ini", factory + "pp_v2_02_negative.ini", user + "pp_vu_000001.ini"})
            QFile::remove(f);
    }

    void thumbnailPainting()
    {
        QCOMPARE(_HDRExposureLabel::PictureRect(QSize(42, 34), QSize(400, 300)), QRect(1, 2, 40, 30));
    }

    void menuRules()
    {
        using S = HDRBatchExposureWidget;
        const QSize a(800, 600), b(640, 480);
        struct Row {
            bool bUnder;
            int iCount;
            bool bCut, bOther;
            QSize cut;
            bool bMove, bCutOk, bPaste;
        } rows[] = {
            {false, 3, false, false, a, false, false, false}, {true, 1, false, false, a, false, true, false},
            {true, 3, false, false, a, true, true, false},    {false, 3, true, true, a, false, false, true},
            {false, 3, true, false, a, false, false, false},  {false, 18, true, true, a, false, false, false},
            {false, 17, true, true, b, false, false, false},
        };
        for (const Row& r : rows) {
            const S::SMenuState s = S::MenuState(r.bUnder, r.iCount, r.bCut, r.bOther, r.cut, a);
            QCOMPARE(s.bMove, r.bMove);
            QCOMPARE(s.bCut, r.bCutOk);
            QCOMPARE(s.bRemove, r.bCutOk);
            QCOMPARE(s.bPaste, r.bPaste);
        }
    }
};

QTEST_MAIN(TestBatchWindow)
#include "test_batchwindow.moc"

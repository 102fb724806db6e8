// The batch run: free output names, the remaining-time line, and whole runs offscreen on
// generated brackets with the files read back, failures on the way, cancel, and the pixel
// engine watched through the execution front's observer.
#include <QtTest>

#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <memory>
#include <thread>

#include "../app/bracketscene.h"
#include "widgets/hdrprogresswindow.h"
#include "services/seriesoptions.h"
#include "services/options.h"
#include "batch/batchpresetsource.h"
#include "batch/batchrun.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchprocessthread.h"
#include "batch/hdrbatchwindow.h"
#include "kernels/openclmanager.h"
#include "scopedumask.h"
#include "panels/hdroperatordockwidget.h"
#include "chains/postprocessing.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// One bracket of the scene; variants 1 and 2 mirror it into other pictures.
void WriteBracket(QString const& folder, QString const& prefix, int iVariant)
{
    const double evs[] = {-2.0, 0.0, 2.0};
    for (int k = 0; k < 3; ++k) {
        const QString path = folder + QStringLiteral("/%1_%2.tif").arg(prefix).arg(k);
        QVERIFY(bracketscene::Write(path.toStdString(), "tif", kWidth, kHeight, evs[k]));
        if (iVariant > 0) {
            const QByteArray name = QFile::encodeName(path);
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, name.constData(), 0);
            QVERIFY(dib);
            FreeImage_FlipVertical(dib);
            if (iVariant == 1) FreeImage_FlipHorizontal(dib);
            QVERIFY(FreeImage_Save(FIF_TIFF, dib, name.constData(), TIFF_NONE));
            FreeImage_Unload(dib);
        }
    }
}

QByteArray ReadAll(QString const& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The first factory preset as the gallery would hand it out.
class CPresetSource : public IBatchPresetSource
{
public:
    CPresetSource()
    {
        m_Chain.SetSettingsPath(QStringLiteral(BRIVANTO_SETTINGS_DIR "/pp_v2_01_natural_balanced.ini"));
        m_Chain.FromSettings();
    }
    QStringList PresetTitles() const override { return {QStringLiteral("natural")}; }
    CPostProcessing* PresetChain(unsigned int uiIndex) const override
    {
        return uiIndex == 0 ? const_cast<CPostProcessing*>(&m_Chain) : nullptr;
    }
    CPostProcessing m_Chain;
};

// Every progress line of a run, in posting order.
struct SLog {
    QMutex mutex;
    QList<SMessage> lines;
    void Attach(HDRProgressThread* pProgress)
    {
        QObject::connect(pProgress, &HDRProgressThread::sendMessage, pProgress,
                         [this](SMessage m, f32) {
                             if (m.text.isEmpty()) return;
                             QMutexLocker lock(&mutex);
                             lines.append(m);
                         },
                         Qt::DirectConnection);
    }
    QStringList Texts()
    {
        QMutexLocker lock(&mutex);
        QStringList t;
        for (const SMessage& m : lines) t << m.text;
        return t;
    }
    int Count(QString const& part, int type = -1)
    {
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const SMessage& m : lines) n += (m.text.contains(part) && (type < 0 || int(m.type) == type)) ? 1 : 0;
        return n;
    }
};

// A window scanned into its series, ready to start.
struct SFixture {
    QTemporaryDir source, target;
    HDROperatorDockWidget dock{QStringLiteral("HDR")};
    CPresetSource presets;
    HDRBatchWindow window{nullptr, &dock, &presets};
    SLog log;
    QTimer continuer;

    explicit SFixture(int iBrackets) { Init(iBrackets); }
    void Init(int iBrackets)
    {
        for (int k = 0; k < iBrackets; ++k) WriteBracket(source.path(), QStringLiteral("S%1").arg(k), k);
        window.m_FolderChooser = [](QWidget*, QString const&, QString const&) { return QString(); };
        window.setWindowMode(0);
        window.show();
        // The show applies the defaults; the folders come after it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pSourceEdit->setText(source.path());
        window.pathChanged(source.path());
        window.m_pTargetEdit->setText(target.path());
        // An error holds the progress window until "Fortfahren": press it for the test.
        QObject::connect(&continuer, &QTimer::timeout, &window, [this] {
            if (window.m_pProgress) window.m_pProgress->continueClicked();
        });
        continuer.start(20);
        window.m_OnRunStarting = [this](HDRBatchProcessThread*) { log.Attach(window.m_pProgress); };
    }
    bool Scanned() { return QTest::qWaitFor([this] { return !window.IsLoading() && window.PreviewsDone(); }, 120000); }
    QVector<HDRBatchExposureWidget*> Series()
    {
        QVector<HDRBatchExposureWidget*> v;
        for (HDRBatchExposureWidget* p : window.m_BatchExposures)
            if (p && p->m_pExposureSeries) v.append(p);
        return v;
    }
    bool RunEnds() { return QTest::qWaitFor([this] { return !window.IsRunning(); }, 300000); }
    QStringList Outputs() { return QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

}  // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FreeImage_Initialise();
        // Preview mode lives in the options, as in the program.
        CProgramSeriesOptions::InstallInstance();
    }

    void freeNames()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        auto reserve = [&](QString const& title, std::function<void(QString const&)> hook = {}) {
            return BatchRun::ReserveFreeName(d, title, QStringLiteral(".jpg"), hook).strFileName;
        };
        // Written from the last series of the list to the first: a, a, b.
        QCOMPARE(reserve("b"), QStringLiteral("b.jpg"));
        QCOMPARE(reserve("a"), QStringLiteral("a.jpg"));
        QCOMPARE(reserve("a"), QStringLiteral("a_0.jpg"));
        QCOMPARE(reserve("a"), QStringLiteral("a_1.jpg"));

        // A file that appears under the free name just before it is taken keeps its bytes.
        const QByteArray foreign("someone else's picture");
        const QString name = reserve("c", [&](QString const& path) {
            if (!path.endsWith("/c.jpg")) return;
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foreign);
        });
        QCOMPARE(name, QStringLiteral("c_0.jpg"));
        QCOMPARE(ReadAll(d + "/c.jpg"), foreign);

        // Titles that differ in one letter outside ASCII are two files.
        QCOMPARE(reserve(QStringLiteral("Straße_ä")), QStringLiteral("Straße_ä.jpg"));
        QCOMPARE(reserve(QStringLiteral("Straße_ö")), QStringLiteral("Straße_ö.jpg"));
        QVERIFY(QFileInfo::exists(d + QStringLiteral("/Straße_ä.jpg")));
        QVERIFY(QFileInfo::exists(d + QStringLiteral("/Straße_ö.jpg")));

        // A link under the name is a taken name, never followed.
        QVERIFY(QFile::link(d + "/nowhere/x.jpg", d + "/l.jpg"));
        QCOMPARE(reserve("l"), QStringLiteral("l_0.jpg"));
        // A title never leaves the folder.
        QCOMPARE(reserve("../up"), QStringLiteral(".._up.jpg"));
        QCOMPARE(QDir(d).entryList(QDir::Files | QDir::System).size(), 10);

        // A folder that takes no file fails at once.
        const BatchRun::SReservation none = BatchRun::ReserveFreeName(d + "/gone", "a", ".jpg");
        QVERIFY(!none.bOk);
        QCOMPARE(none.strPath, d + "/gone/a.jpg");
    }

    // Batch results take the one rule of written files: the reserved name is a new file of
    // 0666 less the umask, and the result that replaces it keeps that. Under masks where a
    // mode set by hand (0644) shows.
    void outputsTakeTheUmask()
    {
        auto modeOf = [](QString const& path) {
            struct stat st {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
        };
        for (const mode_t mask : kqtest::kUnusualUmasks) {
            const kqtest::ScopedUmask umask(mask);
            QTemporaryDir dir;
            const BatchRun::SReservation r = BatchRun::ReserveFreeName(dir.path(), "a", ".jpg");
            QVERIFY(r.bOk);
            QCOMPARE(modeOf(r.strPath), 0666u & ~mask);
        }
        const kqtest::ScopedUmask umask(077);
        SFixture f(1);
        QVERIFY(f.Scanned());
        QCOMPARE(f.Series().size(), 1);
        f.window.startClicked();
        QVERIFY(f.RunEnds());
        QCOMPARE(f.Outputs().size(), 1);
        QCOMPARE(modeOf(f.target.path() + "/" + f.Outputs().first()), 0600u);
    }

    void remainingTime()
    {
        const QString done = QStringLiteral("abgeschlossen - geschätze Restzeit: ");
        struct Row {
            int iDone, iActive;
            double dMs;
            QString text;
        } rows[] = {
            {1, 1, 60000.0, QStringLiteral("1/1 abgeschlossen")},
            {1, 4, 60000.0, "1/4 " + done + "3 Minuten "},
            {2, 4, 120000.0, "2/4 " + done + "2 Minuten "},
            {3, 4, 180000.0, "3/4 " + done + "1 Minute "},
            {4, 4, 240000.0, QStringLiteral("4/4 abgeschlossen")},
            {1, 2, 90000.0, "1/2 " + done + "1 Minute 30 Sekunden"},
            {1, 2, 1500.0, "1/2 " + done + "1 Sekunde"},
            {2, 3, 1500.0, QStringLiteral("2/3 abgeschlossen")},  // 750 ms left: nothing whole
            {1, 3, 150000.0, "1/3 " + done + "5 Minuten "},
            {0, 3, 0.0, QStringLiteral("0/3 abgeschlossen")},
        };
        for (const Row& r : rows) QCOMPARE(BatchRun::ProgressLine(r.iDone, r.iActive, r.dMs), r.text);
    }

    // Titles a, a, b into an empty folder; the written files read back; the pixel engine used
    // only by the worker, one operation at a time, while the window is changed under it.
    void runWritesEverySeries()
    {
        SFixture f(3);
        QVERIFY(f.Scanned());
        auto series = f.Series();
        QCOMPARE(series.size(), 3);
        const char* titles[] = {"a", "a", "b"};
        for (int i = 0; i < 3; ++i) series[i]->setTitle(QString::fromLatin1(titles[i]));

        struct SCall {
            std::thread::id thread;
            std::string name;
            long long enter, leave;
            int result;
        };
        QMutex mutex;
        QVector<SCall> calls;
        OpenCLManager::setObserver([&](OpenCLManager::SKernelCall const& c) {
            QMutexLocker lock(&mutex);
            calls.append({std::this_thread::get_id(), c.name, c.iEnterNs, c.iLeaveNs, c.result});
        });
        std::atomic<int> iWorkerCalls{0};
        std::thread::id worker;
        // The GUI's current series, made once the run has freed the scan's series: the
        // worker's series must never replace or clear it.
        std::unique_ptr<CExposureSeries> pGuiSeries;
        QSet<CExposureSeries*> seenCurrent;
        QTimer currentSampler;
        QObject::connect(&currentSampler, &QTimer::timeout, [&] { seenCurrent.insert(g_pExposureSeries); });
        f.window.m_OnRunStarting = [&](HDRBatchProcessThread* pThread) {
            f.log.Attach(f.window.m_pProgress);
            pGuiSeries = std::make_unique<CExposureSeries>(false);
            currentSampler.start(1);
            pThread->m_SeriesDone = [&](int, HDRBatchProcessThread::STimes const&) { ++iWorkerCalls; worker = std::this_thread::get_id(); };
        };
        f.window.startClicked();
        QVERIFY(f.window.IsRunning());
        {
            // The run works from what the window said at the start.
            series[0]->setTitle("changed");
            series[1]->setChecked(false);
            f.window.m_pFormatCombo->setCurrentIndex(f.window.m_pFormatCombo->findData(QStringLiteral(".png")));
            f.window.m_pTargetEdit->setText(f.source.path());
            // Stale preview work starts nothing on the GUI thread.
            f.window.startPreviewCalculation(-1, -1, true);
            series[2]->CalculatePreview(true);
        }
        QVERIFY(f.RunEnds());
        currentSampler.stop();
        OpenCLManager::setObserver({});
        QVERIFY(pGuiSeries);
        QCOMPARE(g_pExposureSeries, pGuiSeries.get());
        seenCurrent.remove(pGuiSeries.get());
        QVERIFY2(seenCurrent.isEmpty(), qPrintable(QStringLiteral("the GUI saw %1 other current series, null among them: %2")
                                                        .arg(seenCurrent.size())
                                                        .arg(seenCurrent.contains(nullptr))));
        pGuiSeries.reset();

        QCOMPARE(f.Outputs(), (QStringList{"a.jpg", "a_0.jpg", "b.jpg"}));
        for (const QString& name : f.Outputs()) {
            const QByteArray path = QFile::encodeName(f.target.path() + "/" + name);
            QCOMPARE(FreeImage_GetFileType(path.constData(), 0), FIF_JPEG);
            FIBITMAP* dib = FreeImage_Load(FIF_JPEG, path.constData(), 0);
            QVERIFY(dib);
            QCOMPARE(int(FreeImage_GetWidth(dib)), kWidth);
            QCOMPARE(int(FreeImage_GetHeight(dib)), kHeight);
            FreeImage_Unload(dib);
        }
        // Written from the last series of the list to the first.
        const QStringList texts = f.log.Texts();
        const int ib = texts.indexOf("Speichere b.jpg"), ia = texts.indexOf("Speichere a.jpg"),
                  ia0 = texts.indexOf("Speichere a_0.jpg");
        QVERIFY2(ib >= 0 && ib < ia && ia < ia0, qPrintable(texts.join(" | ")));
        QCOMPARE(f.log.Count("3/3 abgeschlossen", eMessageWarning), 1);
        QCOMPARE(f.log.Count("Dateifehler"), 0);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        // The defaults after the run empty the list.
        QVERIFY(f.window.m_BatchExposures.isEmpty());
        QVERIFY(f.window.m_pTargetEdit->text().isEmpty());

        QCOMPARE(iWorkerCalls.load(), 3);
        QVERIFY(!calls.isEmpty());
        std::sort(calls.begin(), calls.end(), [](SCall const& x, SCall const& y) { return x.enter < y.enter; });
        for (int k = 0; k < calls.size(); ++k) {
            QVERIFY2(calls[k].thread == worker, calls[k].name.c_str());
            QVERIFY2(calls[k].result != -9, calls[k].name.c_str());
            if (k > 0) QVERIFY2(calls[k - 1].leave <= calls[k].enter, calls[k].name.c_str());
        }
    }

    // A series built on another thread is private to it: the current series stays the GUI's
    // while it is built, fused and freed there.
    void workerSeriesIsNeverCurrent()
    {
        CExposureSeries gui(false);
        QCOMPARE(g_pExposureSeries, &gui);
        std::atomic<int> iStep{0};
        std::thread worker([&] {
            {
                CExposureSeries own(false);
                iStep = 1;
                while (iStep == 1) std::this_thread::yield();
            }
            iStep = 3;
        });
        QVERIFY(QTest::qWaitFor([&] { return iStep == 1; }, 10000));
        QCOMPARE(g_pExposureSeries, &gui);  // while the worker's series lives
        iStep = 2;
        worker.join();
        QCOMPARE(iStep.load(), 3);
        QCOMPARE(g_pExposureSeries, &gui);  // and after it is gone
    }

    // Sources deleted after the scan: a warning, the other series is still written.
    void deletedSourcesAndCancelTwice()
    {
        SFixture f(3);
        QVERIFY(f.Scanned());
        auto series = f.Series();
        QCOMPARE(series.size(), 3);
        // The last series of the list runs first: its files go.
        for (CExposure* e : series[2]->m_pExposureSeries->m_Exposures) QVERIFY(QFile::remove(e->m_strFilePath));
        f.window.m_OnRunStarting = [&](HDRBatchProcessThread* pThread) {
            f.log.Attach(f.window.m_pProgress);
            // Cancel twice while the second series is being saved.
            pThread->m_BeforeReserve = [&](QString const&) {
                for (int k = 0; k < 2; ++k)
                    QMetaObject::invokeMethod(&f.window, "progressCancelRequested", Qt::BlockingQueuedConnection);
            };
        };
        f.window.startClicked();
        QVERIFY(f.RunEnds());
        QCOMPARE(f.log.Count("Belichtungsreihe konnte nicht geladen werden.", eMessageWarning), 1);
        QCOMPARE(f.log.Count("Wird abgebrochen"), 1);
        // The series being computed when cancel came is saved; the first is never started.
        QCOMPARE(f.Outputs().size(), 1);
        QCOMPARE(f.log.Count("2/3 abgeschlossen"), 1);
        QCOMPARE(f.log.Count("3/3 abgeschlossen"), 0);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
    }

    // A picture of a series cut inside its data after the scan: the run loads what is there,
    // writes the series and says in its log, beside that series, which file lacks which rows.
    void damagedPictureIsLoggedBesideItsSeries()
    {
        SFixture f(1);
        QVERIFY(f.Scanned());
        auto series = f.Series();
        QCOMPARE(series.size(), 1);
        series[0]->setTitle(QStringLiteral("reihe"));
        const QString strJpeg = f.target.path() + "/ganz.jpg";
        QVERIFY(bracketscene::Write(strJpeg.toStdString(), "jpg", kWidth, kHeight, 0.0));
        const QByteArray whole = ReadAll(strJpeg);
        QVERIFY(QFile::remove(strJpeg));
        // The middle exposure: a JPEG cut at 60 %, under its old name.
        const QString strDamaged = f.source.path() + "/S0_1.tif";
        QFile damaged(strDamaged);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(whole.left(whole.size() * 6 / 10));
        damaged.close();

        f.window.startClicked();
        QVERIFY(f.RunEnds());
        QCOMPARE(f.Outputs(), QStringList{"reihe.jpg"});
        const QStringList texts = f.log.Texts();
        QCOMPARE(f.log.Count("S0_1.tif: Die Bilddaten ab Zeile ", eMessageWarning), 1);
        const int iSeries = texts.indexOf("HDR Berechnung: reihe");
        const int iDamage = texts.indexOf(QRegularExpression("^S0_1\\.tif: Die Bilddaten ab Zeile \\d+ von 600 .*"));
        const int iDone = texts.indexOf("1/1 abgeschlossen");
        QVERIFY2(iSeries >= 0 && iSeries < iDamage && iDamage < iDone, qPrintable(texts.join(" | ")));
    }

    // The target folder disappears after the start: one file error, no file anywhere.
    void targetRemovedAfterStart()
    {
        SFixture f(1);
        QVERIFY(f.Scanned());
        const QString target = f.target.path() + "/out";
        QVERIFY(QDir().mkpath(target));
        f.window.m_pTargetEdit->setText(target);
        f.window.m_OnRunStarting = [&](HDRBatchProcessThread*) {
            f.log.Attach(f.window.m_pProgress);
            QVERIFY(QDir(target).removeRecursively());
        };
        f.window.startClicked();
        QVERIFY(f.RunEnds());
        QCOMPARE(f.log.Count("Dateifehler", eMessageError), 1);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(f.Outputs().isEmpty());
        QCOMPARE(f.log.Count("1/1 abgeschlossen"), 1);
    }
};

QTEST_MAIN(TestBatchRun)
#include "test_batchrun.moc"

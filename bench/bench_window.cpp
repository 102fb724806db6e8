// The main window as a photographer uses it, driven offscreen with real input events on a
// generated five-exposure series (12.5 MP JPEGs, -2 .. +2 EV) at the default 1 MP preview.
// For each command it prints the time from the input event to the new picture painted in the
// preview (first and last new picture of the command), to the question or dialog the command
// asks, to the progress window, and the longest stall of the GUI thread (a 5 ms heartbeat's
// largest gap), also the longest one while no progress window was visible, and the processor
// time the whole process spent from the event to the command's last picture or question (on a
// busy machine the wall times grow with the load, the processor time much less; the load
// average is printed with the table).
// Not a test: a table for the eye.
// Usage: bench_window [repeats (3)] [image folder: reused when it holds the series]
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "bracketscene.h"
#include "calc/KQ_calc.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrslider.h"

namespace {

constexpr int kWidth = 4330, kHeight = 2887;  // 12.5 MP
constexpr qint64 kQuietMs = 300;               // a command has ended after this long without a new picture
constexpr qint64 kTimeoutMs = 20000;

// Processor time of the whole process, all threads, in ms.
double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The machine's load average of the last minute.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string s;
    file >> s;
    return s.empty() ? std::string("?") : s;
}

// What one command did, in ms from its input event (-1: did not happen).
struct SSample {
    double dFirstPicture = -1, dLastPicture = -1, dQuestion = -1, dLastQuestion = -1, dProgress = -1;
    double dStall = 0, dStallUncovered = 0, dEnd = 0;
    double dCpu = -1;  // processor time from the event to the last picture or question
    int iPictures = 0;
    bool bTimeout = false;
};

// Watches the GUI thread: the heartbeat, the preview label's paints and the progress windows.
class CProbe : public QObject {
public:
    explicit CProbe(QLabel* pPreview) : m_pPreview(pPreview)
    {
        m_Clock.start();
        m_Heartbeat.setTimerType(Qt::PreciseTimer);
        m_Heartbeat.setInterval(5);
        QObject::connect(&m_Heartbeat, &QTimer::timeout, [this] { Beat(); });
        m_Heartbeat.start();
        qApp->installEventFilter(this);
    }
    ~CProbe() override { qApp->removeEventFilter(this); }

    double Now() const { return double(m_Clock.nsecsElapsed()) / 1e6; }

    // Starts a command: everything is measured from here.
    void Begin()
    {
        m_Sample = SSample();
        m_bActive = true;
        m_dCpuStart = ProcessCpuMs();
        m_dStart = Now();
        m_dLastBeat = m_dStart;
        m_bCoveredAtBeat = ProgressVisible();
        m_llKey = m_pPreview->pixmap().cacheKey();
    }
    void Question()
    {
        if (!m_bActive) return;
        const double d = Now() - m_dStart;
        if (m_Sample.dQuestion < 0) m_Sample.dQuestion = d;
        m_Sample.dLastQuestion = d;
        m_Sample.dCpu = ProcessCpuMs() - m_dCpuStart;
    }
    SSample End()
    {
        Beat();
        m_bActive = false;
        m_Sample.dEnd = Now() - m_dStart;
        return m_Sample;
    }
    const SSample& Current() const { return m_Sample; }
    double SinceStart() const { return Now() - m_dStart; }
    double SinceLastPicture() const { return m_Sample.dLastPicture < 0 ? SinceStart() : SinceStart() - m_Sample.dLastPicture; }

    static bool ProgressVisible()
    {
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (qobject_cast<HDRProgressWindow*>(pWidget) && pWidget->isVisible()) return true;
        return false;
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (!m_bActive) return false;
        if (pEvent->type() == QEvent::Paint && pObject == m_pPreview) {
            const qint64 llKey = m_pPreview->pixmap().cacheKey();
            if (llKey != m_llKey && !m_pPreview->pixmap().isNull()) {
                m_llKey = llKey;
                const double d = Now() - m_dStart;
                if (m_Sample.dFirstPicture < 0) m_Sample.dFirstPicture = d;
                m_Sample.dLastPicture = d;
                m_Sample.dCpu = ProcessCpuMs() - m_dCpuStart;
                ++m_Sample.iPictures;
            }
        } else if (pEvent->type() == QEvent::Show && qobject_cast<HDRProgressWindow*>(pObject)) {
            if (m_Sample.dProgress < 0) m_Sample.dProgress = Now() - m_dStart;
        }
        return false;
    }

private:
    void Beat()
    {
        const double d = Now();
        if (m_bActive) {
            const double dGap = d - m_dLastBeat;
            m_Sample.dStall = std::max(m_Sample.dStall, dGap);
            if (!m_bCoveredAtBeat) m_Sample.dStallUncovered = std::max(m_Sample.dStallUncovered, dGap);
        }
        m_dLastBeat = d;
        m_bCoveredAtBeat = ProgressVisible();
    }

    QLabel* m_pPreview;
    QElapsedTimer m_Clock;
    QTimer m_Heartbeat;
    SSample m_Sample;
    bool m_bActive = false;
    double m_dStart = 0, m_dLastBeat = 0, m_dCpuStart = 0;
    bool m_bCoveredAtBeat = false;
    qint64 m_llKey = 0;
};

class CBench {
public:
    CBench(HDRMainWindow* pWindow, QStringList series, QString strFolder)
        : m_pWindow(pWindow), m_Series(std::move(series)), m_strFolder(std::move(strFolder)),
          m_Probe(pWindow->m_pImagePreview->m_pImageLabel)
    {
        m_pWindow->m_OpenFilesDialog = [this](const QString& strCaption, const QString&, const QString&) {
            m_Probe.Question();
            return m_OpenAnswer(strCaption);
        };
        m_pWindow->m_SaveFileDialog = [this](const QString& strCaption, const QString&, const QString&, QString&) {
            m_Probe.Question();
            return m_SaveAnswer(strCaption);
        };
        m_pWindow->m_AskRecompute = [this](const QString&) {
            m_Probe.Question();
            return m_bRecompute;
        };
        ModalAnswer::SAnswerer answerer;
        answerer.box = [this](QMessageBox& box) -> QAbstractButton* {
            // The question counts once it is on the screen: shown and painted, as exec() would.
            box.show();
            box.repaint();
            m_Probe.Question();
            box.hide();
            std::fprintf(stderr, "  question: %s %s -> %s\n", qPrintable(box.text()), qPrintable(box.informativeText()),
                         qPrintable(m_strBoxAnswer));
            for (QAbstractButton* pButton : box.buttons())
                if (pButton->text() == m_strBoxAnswer) return pButton;
            return nullptr;
        };
        answerer.hold = [](const QString& strLog) { std::fprintf(stderr, "  progress log: %s\n", qPrintable(strLog)); };
        ModalAnswer::Install(answerer);
    }
    ~CBench() { ModalAnswer::Install({}); }

    // Runs one command: bAct sends its input events; the command has ended when what it
    // shows has come (a picture, a question) and nothing new was painted for a while.
    enum EExpect { ePicture, eQuestion };
    void Run(const std::string& strName, EExpect eExpect, const std::function<void()>& act)
    {
        // The user works in the active window (shortcuts reach only it); a progress window that
        // came and went may have taken the activation. Not part of the command's time.
        if (!m_pWindow->isActiveWindow()) {
            m_pWindow->activateWindow();
            if (!QTest::qWaitForWindowActive(m_pWindow)) std::fprintf(stderr, "  the window is not active\n");
        }
        QCoreApplication::processEvents();
        m_Probe.Begin();
        act();
        QElapsedTimer timeout;
        timeout.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const SSample& s = m_Probe.Current();
            const bool bShown = eExpect == ePicture ? s.dFirstPicture >= 0 : s.dQuestion >= 0;
            const bool bGalleryBusy = GalleryBusy();
            if (bShown && !bGalleryBusy && m_Probe.SinceLastPicture() > kQuietMs) break;
            if (timeout.elapsed() > kTimeoutMs) {
                m_Probe.End();
                m_Samples[strName].push_back(SSample());
                m_Samples[strName].back().bTimeout = true;
                Order(strName);
                std::fprintf(stderr, "%s: timeout (pictures %d, question %.0f, gallery busy %d)\n", strName.c_str(),
                             s.iPictures, s.dQuestion, int(bGalleryBusy));
                return;
            }
        }
        SSample s = m_Probe.End();
        // The quiet tail is not part of the command.
        s.dEnd -= kQuietMs;
        std::fprintf(stderr,
                     "%-34s picture %7.1f .. %7.1f (%d)  question %7.1f .. %7.1f  progress %7.1f  cpu %7.1f  stall %7.1f / "
                     "%7.1f  load %s\n",
                     strName.c_str(), s.dFirstPicture, s.dLastPicture, s.iPictures, s.dQuestion, s.dLastQuestion,
                     s.dProgress, s.dCpu, s.dStall, s.dStallUncovered, LoadAverage().c_str());
        m_Samples[strName].push_back(s);
        Order(strName);
    }

    // Tiles of the shown gallery still waiting for their picture.
    bool GalleryBusy() const
    {
        HDRPresetsDockWidget* pGallery = m_pWindow->m_pPresetsDockWidget;
        if (!pGallery || !pGallery->isVisible() || !m_pWindow->Session().Series()) return false;
        for (int i = 0; i < pGallery->GetPresetCount(); ++i)
            if (!pGallery->GetPresetGroupBox(unsigned(i))->m_bPreviewDone) return true;
        return false;
    }

    void Print() const
    {
        std::printf("\n%-34s %4s %8s %8s %8s %8s %8s %8s %8s %9s %4s\n", "command", "runs", "picture", "last pic",
                    "question", "last q", "progress", "cpu", "stall", "uncovered", "pics");
        std::printf("%-34s %4s %8s %8s %8s %8s %8s %8s %8s %9s %4s\n", "", "", "ms", "ms", "ms", "ms", "ms", "ms",
                    "ms max", "ms max", "");
        for (const std::string& strName : m_Order) {
            const std::vector<SSample>& v = m_Samples.at(strName);
            auto median = [&v](double SSample::*p) {
                std::vector<double> values;
                for (const SSample& s : v)
                    if (s.*p >= 0 && !s.bTimeout) values.push_back(s.*p);
                if (values.empty()) return -1.0;
                std::sort(values.begin(), values.end());
                return values[values.size() / 2];
            };
            auto maximum = [&v](double SSample::*p) {
                double d = 0;
                for (const SSample& s : v) d = std::max(d, s.*p);
                return d;
            };
            int iPictures = 0, iTimeouts = 0;
            for (const SSample& s : v) iPictures = std::max(iPictures, s.iPictures), iTimeouts += s.bTimeout;
            auto cell = [](double d) {
                char sz[32];
                if (d < 0)
                    std::snprintf(sz, sizeof sz, "-");
                else
                    std::snprintf(sz, sizeof sz, "%.0f", d);
                return std::string(sz);
            };
            std::printf("%-34s %4zu %8s %8s %8s %8s %8s %8s %8s %9s %4d%s\n", strName.c_str(), v.size(),
                        cell(median(&SSample::dFirstPicture)).c_str(), cell(median(&SSample::dLastPicture)).c_str(),
                        cell(median(&SSample::dQuestion)).c_str(), cell(median(&SSample::dLastQuestion)).c_str(),
                        cell(median(&SSample::dProgress)).c_str(), cell(median(&SSample::dCpu)).c_str(),
                        cell(maximum(&SSample::dStall)).c_str(), cell(maximum(&SSample::dStallUncovered)).c_str(),
                        iPictures, iTimeouts ? "  TIMEOUT" : "");
        }
        std::printf("picture, question (the first and the last one a command asks), progress: median over the runs "
                    "of the time from the input event; cpu: median processor time of the process (all threads) from "
                    "the event to the last picture or question; stall: longest gap of a 5 ms heartbeat on the GUI "
                    "thread, uncovered: while no progress window was visible; pics: new pictures painted by one run "
                    "(most)\n");
    }

    HDRMainWindow* m_pWindow;
    QStringList m_Series;
    QString m_strFolder;
    CProbe m_Probe;
    std::function<QStringList(const QString&)> m_OpenAnswer = [](const QString&) { return QStringList(); };
    std::function<QString(const QString&)> m_SaveAnswer = [](const QString&) { return QString(); };
    bool m_bRecompute = false;
    QString m_strBoxAnswer = QStringLiteral("Abbrechen");

private:
    void Order(const std::string& strName)
    {
        if (std::find(m_Order.begin(), m_Order.end(), strName) == m_Order.end()) m_Order.push_back(strName);
    }
    std::map<std::string, std::vector<SSample>> m_Samples;
    std::vector<std::string> m_Order;
};

void Click(QWidget* pWidget, QPoint at = QPoint())
{
    QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? pWidget->rect().center() : at);
}

// An action as the user reaches it: its button on the main tool bar, or else its shortcut.
void Trigger(HDRMainWindow* pWindow, QAction* pAction)
{
    if (QWidget* pButton = pWindow->m_pMainToolBar->widgetForAction(pAction)) {
        Click(pButton);
    } else if (!pAction->shortcut().isEmpty()) {
        QTest::keySequence(pWindow->windowHandle(), pAction->shortcut());
    } else {
        std::fprintf(stderr, "  %s: neither button nor shortcut\n", qPrintable(pAction->objectName()));
    }
}

// A drag of the slider's handle to a fraction of its groove; the time runs from the release.
void DragSlider(CBench& bench, const std::string& strName, HDRSlider* pSlider, double dTo)
{
    QSlider* pBar = pSlider->InnerSlider();
    // The slider's own style option, so that the press lands on its handle.
    struct SPeek : QSlider {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    static_cast<SPeek*>(pBar)->initStyleOption(&option);
    const QRect handle = pBar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pBar);
    const QPoint from = handle.center();
    const QPoint to(int(dTo * pBar->width()), from.y());
    QTest::mousePress(pBar, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), pBar->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pBar, &move);
    if (!pBar->isSliderDown()) std::fprintf(stderr, "  %s: the handle was not caught\n", strName.c_str());
    bench.Run(strName, CBench::ePicture, [&] { QTest::mouseRelease(pBar, Qt::LeftButton, Qt::NoModifier, to); });
}

QStringList WriteSeries(const QString& strFolder)
{
    QStringList paths;
    const double ev[5] = {-2, -1, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        const QString strPath = strFolder + QString("/exposure_%1.jpg").arg(i);
        if (!QFile::exists(strPath)) {
            std::fprintf(stderr, "writing %s\n", qPrintable(strPath));
            if (!bracketscene::Write(QFile::encodeName(strPath).toStdString(), "jpg", kWidth, kHeight, ev[i])) return {};
        }
        paths << strPath;
    }
    return paths;
}

int Tour(CBench& bench, int iRepeats)
{
    HDRMainWindow* pWindow = bench.m_pWindow;
    HDRImagePreview* pPreview = pWindow->m_pImagePreview;

    // The first load: no series is open, so no question.
    bench.m_OpenAnswer = [&bench](const QString&) { return bench.m_Series; };
    bench.Run("load series (no series open)", CBench::ePicture,
              [&] { Trigger(pWindow, pWindow->loadExposureLatitudeAct); });
    CExposureSeries* pSeries = pWindow->Session().Series();
    if (!pSeries || pSeries->m_Exposures.size() != 5) {
        std::fprintf(stderr, "the series did not load\n");
        return 1;
    }
    std::fprintf(stderr, "series %d x %d, preview %d x %d\n", pSeries->m_iWidth, pSeries->m_iHeight,
                 pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight);

    // HDR phase.
    HDROperatorDockWidget* pOperators = pWindow->m_pHDROperatorDock;
    QListWidget* pList = pOperators->m_pOperatorList;
    const int iFirstRow = pList->currentRow();
    for (int i = 0; i < iRepeats; ++i) {
        const int iRow = (iFirstRow + 1 + i) % pList->count();
        QListWidgetItem* pItem = pList->item(iRow);
        pList->scrollToItem(pItem);
        bench.Run("HDR operator change", CBench::ePicture,
                  [&] { Click(pList->viewport(), pList->visualItemRect(pItem).center()); });
    }
    for (int i = 0; i < iRepeats; ++i) {
        HDRSlider* pSlider = nullptr;
        for (int iSlot = 0; iSlot < 5 && !pSlider; ++iSlot) pSlider = pOperators->Slider(unsigned(pList->currentRow()), iSlot);
        if (!pSlider) {
            std::fprintf(stderr, "operator row %d has no slider\n", pList->currentRow());
            break;
        }
        DragSlider(bench, "operator slider release", pSlider, i % 2 ? 0.3 : 0.7);
    }
    HDRExposureDockWidget* pExposures = pWindow->m_pExposureSeriesDock;
    for (int i = 0; i < iRepeats; ++i)
        DragSlider(bench, "weight slider release", pExposures->Box(1)->m_pGlobalWeightSlider, i % 2 ? 0.4 : 0.8);
    QComboBox* pWeightPresets = pExposures->m_pWeightPresetComboBox;
    for (int i = 0; i < iRepeats; ++i) {
        // Down and up through the presets: each key press picks the next one.
        const bool bDown = pWeightPresets->currentIndex() < 2;
        bench.Run("weight preset", CBench::ePicture,
                  [&] { QTest::keyClick(pWeightPresets, bDown ? Qt::Key_Down : Qt::Key_Up); });
    }

    // Painting: the brush with the bright exposure's colour, at actual size.
    Trigger(pWindow, pWindow->editWeightMapsAct);
    pWindow->paintColorBlueAct->trigger();
    pWindow->paintBrushAct->trigger();
    QCoreApplication::processEvents();
    QLabel* pLabel = pPreview->m_pImageLabel;
    for (int i = 0; i < iRepeats; ++i) {
        const QPoint from(pLabel->width() / 5, pLabel->height() / 6 + 20 * i);
        QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, from);
        QPoint at = from;
        for (int x = 0; x < 200; x += 4) {
            at = from + QPoint(x, 0);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), pLabel->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pLabel, &move);
        }
        bench.Run("painting stroke", CBench::ePicture,
                  [&] { QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, at); });
    }
    Trigger(pWindow, pWindow->editWeightMapsAct);
    QCoreApplication::processEvents();

    // A load with the series open asks first (the project is modified); "Abbrechen".
    bench.m_strBoxAnswer = QStringLiteral("Abbrechen");
    bench.Run("load with a series open: question", CBench::eQuestion,
              [&] { Trigger(pWindow, pWindow->loadExposureLatitudeAct); });
    if (pWindow->Session().Series() != pSeries) {
        std::fprintf(stderr, "the cancelled load replaced the series\n");
        return 1;
    }

    // Post-processing phase.
    bench.Run("switch to post-processing", CBench::ePicture,
              [&] { Trigger(pWindow, pWindow->postProcessingAct); });
    HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
    const int iPresets = pGallery->GetPresetCount();
    std::fprintf(stderr, "%d presets\n", iPresets);
    for (int i = 0; i < iRepeats; ++i) {
        HDRPresetGroupBox* pTile = pGallery->GetPresetGroupBox(unsigned((3 + 7 * i) % std::max(1, iPresets)));
        if (!pTile) break;
        pGallery->GalleryScrollArea()->ensureWidgetVisible(pTile);
        QCoreApplication::processEvents();
        bench.Run("preset click", CBench::ePicture, [&] { Click(pTile->m_pLabel); });
    }
    HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
    _QListWidget* pChain = pPanel->ChainList();
    if (pChain->count() > 0) {
        const int iRow = pChain->count() - 1;
        QListWidgetItem* pItem = pChain->item(iRow);
        Click(pChain->viewport(), pChain->visualItemRect(pItem).center());
        QCoreApplication::processEvents();
        const int k = pPanel->FindOperatorListItemIdxByRow(unsigned(iRow));
        if (k >= 0 && !pPanel->ParameterSet(k).Sliders.isEmpty()) {
            pPanel->m_pScrollArea->ensureWidgetVisible(pPanel->ParameterArea(), 0, 0);
            for (int i = 0; i < iRepeats; ++i)
                DragSlider(bench, "chain slider release", pPanel->ParameterSet(k).Sliders[0], i % 2 ? 0.35 : 0.65);
        } else {
            std::fprintf(stderr, "the chain's last step has no slider\n");
        }
    }

    // Saving the result: the dialog, the preview-mode question ("Ja": the full size is fused
    // and the chain run on it).
    QTemporaryDir results;
    bench.m_SaveAnswer = [&results](const QString&) { return results.path() + "/result.jpg"; };
    bench.m_bRecompute = true;
    bench.Run("save result: question", CBench::eQuestion,
              [&] { Trigger(pWindow, pWindow->saveResultImageAct); });
    if (!QFile::exists(results.path() + "/result.jpg")) std::fprintf(stderr, "the result was not saved\n");

    // The project: saved, then opened again (the question after the save does not come).
    const QString strProject = results.path() + "/project.Brivanto";
    bench.m_SaveAnswer = [&strProject](const QString&) { return strProject; };
    if (!pWindow->saveProjectAct->isEnabled()) pWindow->MarkProjectModified();
    bench.Run("save project: dialog", CBench::eQuestion, [&] { Trigger(pWindow, pWindow->saveProjectAct); });
    bench.m_OpenAnswer = [&strProject](const QString&) { return QStringList{strProject}; };
    bench.m_strBoxAnswer = QStringLiteral("Nein");
    bench.Run("project open", CBench::ePicture, [&] { Trigger(pWindow, pWindow->openProjectAct); });
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int iRepeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir home, images;
    const QString strFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : images.path();
    QDir().mkpath(strFolder);
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/Brivanto");
    BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
    KQ_UI_Init(QByteArray(BRIVANTO_BUNDLE_DIR "/textures/").constData(), QThread::idealThreadCount());
    const QStringList series = WriteSeries(strFolder);
    if (series.size() != 5) {
        std::fprintf(stderr, "cannot write the series into %s\n", qPrintable(strFolder));
        return 1;
    }
    int iResult = 0;
    {
        auto pWindow = std::make_unique<HDRMainWindow>(-1, QString());
        pWindow->resize(1600, 1000);
        pWindow->show();
        KQ_UI_SetRawDevOnLoadMode(0);
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        pWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(pWindow.get())) std::fprintf(stderr, "the window is not active\n");
        CBench bench(pWindow.get(), series, strFolder);
        std::printf("window bench: %d threads, preview size %.2f MP, %d repeats, load average %s\n",
                    QThread::idealThreadCount(), double(KQ_UI_GetPreviewSize()), iRepeats, LoadAverage().c_str());
        iResult = Tour(bench, iRepeats);
        bench.Print();
        std::printf("load average at the end: %s\n", LoadAverage().c_str());
    }
    KQ_UI_Release();
    return iResult;
}

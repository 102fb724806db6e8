// Progress reporter and window under the offscreen platform.

#include "calc/KQ_calc.h"
#include "widgets/hdrprogresswindow.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <vector>

namespace
{
// Long enough that a window never shows on its own during a test.
constexpr unsigned kNoShow = 600000;

// findChild returns the first QProgressBar below the window, so the bar, log and label helpers
// read the right widget only while the window holds one widget of each of these types.
QProgressBar* Bar(const HDRProgressThread& reporter)
{
    return reporter.m_pWindow->findChild<QProgressBar*>();
}

QTextEdit* Log(const HDRProgressThread& reporter)
{
    return reporter.m_pWindow->findChild<QTextEdit*>();
}

QLabel* WaitLabel(const HDRProgressThread& reporter)
{
    return reporter.m_pWindow->findChild<QLabel*>();
}

// Buttons are told apart by their exact tooltip, the <qt> tags included, because both are
// QPushButtons; nullptr comes back when no tooltip matches, and windowLayout checks for that
// before it uses either button.
QPushButton* Button(const HDRProgressThread& reporter, const QString& sToolTip)
{
    for (QPushButton* pButton : reporter.m_pWindow->findChildren<QPushButton*>())
        if (pButton->toolTip() == sToolTip)
            return pButton;
    return nullptr;
}

QPushButton* ContinueButton(const HDRProgressThread& reporter)
{
    return Button(reporter, QStringLiteral("<qt>Fortfahren</qt>"));
}

QPushButton* CancelButton(const HDRProgressThread& reporter)
{
    return Button(reporter, QStringLiteral("<qt>Abbrechen</qt>"));
}

// An empty log gives an empty list, not a list holding one empty string as split would return, so
// tests can use isEmpty and compare whole lists.
QStringList LogLines(const HDRProgressThread& reporter)
{
    const QString sText = Log(reporter)->toPlainText();
    return sText.isEmpty() ? QStringList() : sText.split(QLatin1Char('\n'));
}

// The line the tests expect the log to gain when a run that saw an error ends and holds the window
// for the user.
const QString kPrompt = QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");

// Presses "Fortfahren" once it appears; the reporter's Quit processes events
// while it holds, so the timer fires inside it.
class ContinueClicker
{
public:
    // The button is looked up once, and QPointer turns to null if the button is deleted, so a
    // later timer tick touches no dead widget.
    explicit ContinueClicker(const HDRProgressThread& reporter)
        : m_pButton(ContinueButton(reporter))
    {
        // A click happens only while the button is visible and only once per arming, so a window
        // that holds several times within one test still counts a single click.
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (m_pButton && m_pButton->isVisible() && !m_bArmedClickDone)
            {
                m_bArmedClickDone = true;
                ++m_iClicks;
                m_pButton->click();
            }
        });
        // The timer polls every 5 ms but fires only while an event loop runs, such as the one Quit
        // runs while it holds.
        m_Timer.start(5);
    }
    int Clicks() const { return m_iClicks; }
    // Without Rearm the clicker presses at most once in its whole life; Rearm allows one more
    // press.
    void Rearm() { m_bArmedClickDone = false; }

private:
    QPointer<QPushButton> m_pButton;
    QTimer m_Timer;
    bool m_bArmedClickDone = false;
    int m_iClicks = 0;
};

// One progress-only post, AddMessage(category, progress); Q_DECLARE_METATYPE below lets
// QList<SPost> serve as a QTest data column.
struct SPost
{
    unsigned uiCategory;
    float fProgress;
};
} // namespace

Q_DECLARE_METATYPE(SPost)

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void barFollowsOverallProgress_data();
    void barFollowsOverallProgress();
    void logLinesByType_data();
    void logLinesByType();
    void logKeepsTextPlain();
    void emptyTextAddsNoLine();
    void lockedReporterDropsOtherCategories();
    void titleIsBaseTitleAndPhase();
    void windowLayout();
    void styleSheetsCarryNoCodes();
    void delayZeroShowsAtOnce();
    void showsAfterDelay();
    void endsWithinDelayWithoutShowing();
    void warningDoesNotHold();
    void errorHoldsUntilContinue();
    void errorPostedFromWorkerHolds();
    void lockedListPassesErrorsOnly();
    void forcedQuitThenDestructor();
    void workerPostsReachWindow();
    void concurrentPostsStayMonotonic();
    void kernelPostsReachReporter();
    void destroyingOlderReporterLeavesNoneCurrent();
    void postsWithoutReporterHaveNoEffect();
    void closeRequestIgnored();
    void cancelState();
    void nextReporterStartsClean();
};

void TestProgress::barFollowsOverallProgress_data()
{
    // Columns: categories expected by the reporter, categories opened in order, the posts, and the
    // bar value required after each post.
    QTest::addColumn<unsigned>("categories");
    QTest::addColumn<QList<unsigned>>("opened");
    QTest::addColumn<QList<SPost>>("posts");
    QTest::addColumn<QList<int>>("bar"); // bar value after each post

    // One expected category: progress p of the open category gives p * 100, so 0.25 shows 25.
    QTest::newRow("quarter steps") << 1u << QList<unsigned>{3}
                                   << QList<SPost>{{3, 0.25f}, {3, 0.5f}, {3, 1.0f}}
                                   << QList<int>{25, 50, 100};
    // A post of 0.3 after 1.0 leaves the bar at 100, because the bar only rises.
    QTest::newRow("never decreases") << 1u << QList<unsigned>{5}
                                     << QList<SPost>{{5, 0.25f}, {5, 0.5f}, {5, 1.0f}, {5, 0.3f}}
                                     << QList<int>{25, 50, 100, 100};
    QTest::newRow("lower post after higher one") << 1u << QList<unsigned>{1}
                                                 << QList<SPost>{{1, 0.6f}, {1, 0.4f}, {1, 0.7f}}
                                                 << QList<int>{60, 60, 70};
    // With two expected categories, half of the first one is 0.5 / 2 = 25 percent.
    QTest::newRow("two expected, one phase") << 2u << QList<unsigned>{1}
                                             << QList<SPost>{{1, 0.5f}, {1, 1.0f}}
                                             << QList<int>{25, 50};
    // The first phase is done (1.0) and the second is half done: (1.0 + 0.5) / 2 = 75.
    QTest::newRow("two phases") << 2u << QList<unsigned>{1, 2}
                                << QList<SPost>{{1, 1.0f}, {2, 0.5f}}
                                << QList<int>{50, 75};
    // Two finished phases against one expected give 200 percent, which the bar clamps to 100.
    QTest::newRow("more phases than expected clamp") << 1u << QList<unsigned>{1, 2}
                                                     << QList<SPost>{{1, 1.0f}, {2, 1.0f}}
                                                     << QList<int>{100, 100};
    // A negative progress value moves nothing: the bar stays at 0, then at 40 after the second -1
    // post.
    QTest::newRow("no progress leaves bar") << 1u << QList<unsigned>{1}
                                            << QList<SPost>{{1, -1.0f}, {1, 0.4f}, {1, -1.0f}}
                                            << QList<int>{0, 40, 40};
    // Categories 0 and 4 were never opened, so their posts leave the bar at 0 until category 3
    // reports 0.2.
    QTest::newRow("unopened category counts nothing") << 1u << QList<unsigned>{3}
                                                      << QList<SPost>{{0, 0.7f}, {4, 0.9f}, {3, 0.2f}}
                                                      << QList<int>{0, 0, 20};
    // 1.0 / 3 is 33.3 percent and is cut to 33; a second full post of the same phase adds nothing.
    QTest::newRow("truncated toward zero") << 3u << QList<unsigned>{1}
                                           << QList<SPost>{{1, 1.0f}, {1, 1.0f}}
                                           << QList<int>{33, 33};
    // Opening category 1 twice counts one phase, so a full post gives 1.0 / 2 = 50, not 25.
    QTest::newRow("opening twice keeps progress") << 2u << QList<unsigned>{1, 1}
                                                  << QList<SPost>{{1, 1.0f}}
                                                  << QList<int>{50};
    // Zero expected categories are treated as one, so 0.5 shows 50 rather than dividing by zero.
    QTest::newRow("no expected category counts as one") << 0u << QList<unsigned>{1}
                                                        << QList<SPost>{{1, 0.5f}}
                                                        << QList<int>{50};
}

void TestProgress::barFollowsOverallProgress()
{
    QFETCH(unsigned, categories);
    QFETCH(QList<unsigned>, opened);
    QFETCH(QList<SPost>, posts);
    QFETCH(QList<int>, bar);

    // kNoShow keeps the window hidden, so only the bar's value is under test.
    HDRProgressThread reporter(categories, kNoShow);
    for (unsigned uiCategory : opened)
        HDRProgressThread::OpenCategory(uiCategory, false);
    for (qsizetype i = 0; i < posts.size(); ++i)
    {
        // A post on the GUI thread delivers its own message before it returns.
        HDRProgressThread::AddMessage(posts[i].uiCategory, posts[i].fProgress);
        QCOMPARE(Bar(reporter)->value(), bar[i]);
    }
}

void TestProgress::logLinesByType_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QColor>("colour");
    // Type 0 maps to green, 1 to yellow and 2 to red.
    QTest::newRow("information green") << 0u << QColor(128, 255, 128);
    QTest::newRow("warning yellow") << 1u << QColor(255, 255, 128);
    QTest::newRow("error red") << 2u << QColor(255, 128, 128);
}

void TestProgress::logLinesByType()
{
    QFETCH(unsigned, type);
    QFETCH(QColor, colour);

    // The reporter is held by unique_ptr so it can end before the click count is read.
    auto pReporter = std::make_unique<HDRProgressThread>(1, kNoShow);
    ContinueClicker clicker(*pReporter);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    // A line in another type before it, so the colour must follow each line.
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("davor"), type == 0 ? 1 : 0);
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Zeile"), type);

    // The colour is read from the first fragment of the last block; blockCount 2 shows that each
    // post added exactly one line.
    QTextBlock block = Log(*pReporter)->document()->lastBlock();
    QCOMPARE(block.text(), QStringLiteral("Zeile"));
    QCOMPARE(block.begin().fragment().charFormat().foreground().color(), colour);
    QCOMPARE(Log(*pReporter)->document()->blockCount(), 2);
    QVERIFY(Log(*pReporter)->isHidden()); // the log collects while hidden

    // Destroying the reporter ends the run; only after an error does the window hold, so only then
    // does the clicker press.
    pReporter.reset();
    // Only an error holds the ending operation.
    QCOMPARE(clicker.Clicks(), type == 2 ? 1 : 0);
}

// Markup and ampersands must come back word for word, which shows the line is added as plain text
// and not as HTML.
void TestProgress::logKeepsTextPlain()
{
    HDRProgressThread reporter(1, kNoShow);
    const QString sLine = QStringLiteral("Datei <b>IMG_1.jpg</b> & <i>2</i>");
    HDRProgressThread::AddMessage(eProgressMessages, sLine, 0);
    QCOMPARE(LogLines(reporter), QStringList{sLine});
}

void TestProgress::emptyTextAddsNoLine()
{
    HDRProgressThread reporter(1, kNoShow);
    HDRProgressThread::OpenCategory(eProgressHDR, false);
    // A progress-only post and a post with empty text add no line but still move the bar to 50 and
    // then 60.
    HDRProgressThread::AddMessage(eProgressHDR, 0.5f);
    HDRProgressThread::AddMessage(eProgressHDR, QString(), 0, 0.6f);
    QVERIFY(LogLines(reporter).isEmpty());
    HDRProgressThread::AddMessage(eProgressHDR, QStringLiteral("HDR"), 0, 0.7f);
    // category 0 is never opened: a line, no progress
    HDRProgressThread::AddMessage(eProgressMessages, QStringLiteral("Hinweis"), 0, 1.0f);
    QCOMPARE(LogLines(reporter), (QStringList{QStringLiteral("HDR"), QStringLiteral("Hinweis")}));
    // 70 comes from the last eProgressHDR post; the 1.0 post to eProgressMessages adds a line but
    // cannot move the bar, since that category was never opened.
    QCOMPARE(Bar(reporter)->value(), 70);
}

// Opening eProgressBatch with the lock set makes it the only category whose information and
// progress count.
void TestProgress::lockedReporterDropsOtherCategories()
{
    HDRProgressThread reporter(2, kNoShow);
    HDRProgressThread::OpenCategory(eProgressBatch, true);
    HDRProgressThread::OpenCategory(eProgressHDR, false); // ignored while locked

    // Information and progress of other categories stay out; their warnings reach the log
    // without moving the bar.
    HDRProgressThread::AddMessage(eProgressHDR, QStringLiteral("HDR"), 0, 1.0f);
    HDRProgressThread::AddMessage(eProgressHDR, 0.8f);
    HDRProgressThread::AddMessage(eProgressSaveImage, QStringLiteral("Warnung"), 1, 1.0f);
    HDRProgressThread::AddMessage(eProgressMessages, QStringLiteral("Zeile"), 1);
    QCOMPARE(LogLines(reporter), (QStringList{QStringLiteral("Warnung"), QStringLiteral("Zeile")}));
    // Neither the HDR post nor the warnings of other categories moved the bar, although the
    // warnings reached the log.
    QCOMPARE(Bar(reporter)->value(), 0);

    HDRProgressThread::AddMessage(eProgressBatch, QStringLiteral("Reihe 1"), 0, 0.5f);
    QCOMPARE(LogLines(reporter),
             (QStringList{QStringLiteral("Warnung"), QStringLiteral("Zeile"), QStringLiteral("Reihe 1")}));
    // The locked batch category at 0.5, against two expected categories, gives 0.5 / 2 = 25.
    QCOMPARE(Bar(reporter)->value(), 25);

    HDRProgressThread::SetTitle(QStringLiteral("Bilder laden"));
    // SetTitle reaches the window through events, so QTRY waits for it.
    QTRY_COMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt Bilder laden"));
}

void TestProgress::titleIsBaseTitleAndPhase()
{
    {
        HDRProgressThread reporter(1, kNoShow);
        // Without a base title given, the window is titled "Fortschritt" and each phase title is
        // appended after a space.
        QCOMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt"));
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::Loading));
        QTRY_COMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt Ladevorgang"));
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::HDR));
        QTRY_COMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt HDR Erzeugung"));
    }
    // This overload takes a base title, which replaces "Fortschritt" in both the plain title and
    // the phase title.
    HDRProgressThread reporter(1, QStringLiteral("Stapel"), kNoShow);
    QCOMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Stapel"));
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::Batch));
    QTRY_COMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Stapel Stapelverarbeitung"));
}

void TestProgress::windowLayout()
{
    HDRProgressThread reporter(1, kNoShow);
    HDRProgressWindow* pWindow = reporter.m_pWindow;
    // The window must show a title bar without close, minimise or maximise buttons, stay on top
    // and block the whole application.
    const Qt::WindowFlags flags = pWindow->windowFlags();
    QVERIFY(pWindow->isWindow());
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(pWindow->windowModality(), Qt::ApplicationModal);

    QVERIFY(Log(reporter)->isReadOnly());
    QCOMPARE(Log(reporter)->height(), 200);
    QProgressBar* pBar = Bar(reporter);
    QCOMPARE(pBar->width(), 400);
    QCOMPARE(pBar->minimum(), 0);
    QCOMPARE(pBar->maximum(), 100);
    QVERIFY(pBar->isTextVisible());
    // The waiting label and the continue button share a 34 x 34 square; both buttons start hidden
    // and the cancel button starts disabled.
    QCOMPARE(WaitLabel(reporter)->size(), QSize(34, 34));
    QVERIFY(ContinueButton(reporter) && CancelButton(reporter));
    QCOMPARE(ContinueButton(reporter)->size(), QSize(34, 34));
    QVERIFY(ContinueButton(reporter)->isHidden());
    QVERIFY(CancelButton(reporter)->isHidden());
    QVERIFY(!CancelButton(reporter)->isEnabled());
    // Not resizable: the size is fixed to the layout's.
    QCOMPARE(pWindow->minimumSize(), pWindow->maximumSize());
}

// Each widget's style sheet must be non-empty and hold no text containing "STYLE_", which would
// mean a placeholder was never replaced.
void TestProgress::styleSheetsCarryNoCodes()
{
    HDRProgressThread reporter(1, kNoShow);
    QCOMPARE(reporter.m_pWindow->styleSheet(), QStringLiteral("QWidget { background-color: #2e2e2e; }"));
    const QList<QWidget*> widgets{Log(reporter), Bar(reporter), ContinueButton(reporter),
                                  CancelButton(reporter)};
    for (QWidget* pWidget : widgets)
    {
        QVERIFY(!pWidget->styleSheet().isEmpty());
        QVERIFY2(!pWidget->styleSheet().contains(QLatin1String("STYLE_")),
                 qPrintable(pWidget->styleSheet()));
    }
    QVERIFY(Bar(reporter)->styleSheet().contains(QLatin1String("border-radius: 5px")));
    QVERIFY(Bar(reporter)->styleSheet().contains(QLatin1String("color: #dfdfff")));
}

void TestProgress::delayZeroShowsAtOnce()
{
    // A delay of 0 shows the window inside the constructor, with no event loop needed.
    HDRProgressThread reporter(1, 0);
    QVERIFY(reporter.m_pWindow->isVisible());
}

void TestProgress::showsAfterDelay()
{
    // With 30 ms the window is hidden right after construction and shown once the delay has passed
    // while QTRY runs events.
    HDRProgressThread reporter(1, 30);
    QVERIFY(!reporter.m_pWindow->isVisible());
    QTRY_VERIFY(reporter.m_pWindow->isVisible());
}

void TestProgress::endsWithinDelayWithoutShowing()
{
    HDRProgressThread reporter(1, kNoShow);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("geladen"), 0, 1.0f);
    // Quit within the delay, after information only, must leave the window hidden; processEvents
    // flushes anything still queued before the check.
    reporter.Quit();
    QCoreApplication::processEvents();
    QVERIFY(!reporter.m_pWindow->isVisible());
    QVERIFY(ContinueButton(reporter)->isHidden());
}

void TestProgress::warningDoesNotHold()
{
    // A warning alone lets Quit return without holding: no click and no prompt line.
    HDRProgressThread reporter(1, kNoShow);
    ContinueClicker clicker(reporter);
    HDRProgressThread::AddMessage(eProgressMessages, QStringLiteral("Warnung"), 1);
    reporter.Quit();
    QCOMPARE(clicker.Clicks(), 0);
    QVERIFY(!LogLines(reporter).contains(kPrompt));
}

void TestProgress::errorHoldsUntilContinue()
{
    HDRProgressThread reporter(1, kNoShow);
    ContinueClicker clicker(reporter);
    // The height is taken before the error so the growth of the window, log included, can be
    // measured.
    const int iHeightBefore = reporter.m_pWindow->height();
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Datei fehlt"), 2);
    reporter.Quit();

    // Quit held until the clicker pressed continue, and the window was shown even though kNoShow
    // had not run out.
    QCOMPARE(clicker.Clicks(), 1);
    QVERIFY(reporter.m_pWindow->isVisible()); // shown although within the delay
    QVERIFY(ContinueButton(reporter)->isVisible());
    QVERIFY(WaitLabel(reporter)->isHidden());
    QVERIFY(Log(reporter)->isVisible());
    QCOMPARE(LogLines(reporter), (QStringList{QStringLiteral("Datei fehlt"), kPrompt}));
    // The window grows to show its log.
    QVERIFY(reporter.m_pWindow->height() >= iHeightBefore + 200);
    // The log must lie wholly above the continue button, so the grown window shows both without
    // overlap.
    QVERIFY(Log(reporter)->geometry().bottom() < ContinueButton(reporter)->geometry().top());
}

void TestProgress::errorPostedFromWorkerHolds()
{
    HDRProgressThread reporter(1, kNoShow);
    ContinueClicker clicker(reporter);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    // The worker posts from another thread, so the message reaches the window as a queued signal,
    // not at once.
    std::unique_ptr<QThread> pWorker(QThread::create(
        [] { HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Lesefehler"), 2); }));
    pWorker->start();
    // wait makes sure the post has been made before the window is inspected.
    QVERIFY(pWorker->wait(10000));
    // The error's queued signal has not reached the window yet.
    QCOMPARE(reporter.m_pWindow->MaxType(), 0u);
    // Quit must still hold for this error, even though it was queued when Quit was called.
    reporter.Quit();
    QCOMPARE(clicker.Clicks(), 1);
    QVERIFY(LogLines(reporter).contains(QStringLiteral("Lesefehler")));
}

// The lock filters information and progress of other categories, but errors always pass it.
void TestProgress::lockedListPassesErrorsOnly()
{
    // Information of another category is dropped by the locked list and holds nothing...
    {
        HDRProgressThread reporter(1, kNoShow);
        ContinueClicker clicker(reporter);
        HDRProgressThread::OpenCategory(eProgressBatch, true);
        HDRProgressThread::AddMessage(eProgressHDR, QStringLiteral("verworfen"), 0);
        reporter.Quit();
        QCOMPARE(clicker.Clicks(), 0);
        QVERIFY(LogLines(reporter).isEmpty());
    }
    // ...but its error reaches the log and holds the window like any other.
    HDRProgressThread reporter(1, kNoShow);
    ContinueClicker clicker(reporter);
    HDRProgressThread::OpenCategory(eProgressBatch, true);
    HDRProgressThread::AddMessage(eProgressSaveImage, QStringLiteral("Schreibfehler"), 2);
    reporter.Quit();
    QCOMPARE(clicker.Clicks(), 1);
    QVERIFY(LogLines(reporter).contains(QStringLiteral("Schreibfehler")));
}

void TestProgress::forcedQuitThenDestructor()
{
    auto pReporter = std::make_unique<HDRProgressThread>(1, kNoShow);
    ContinueClicker clicker(*pReporter);
    HDRProgressThread::AddMessage(eProgressMessages, QStringLiteral("Fehler"), 2);
    // ForcedQuit ends the run and holds for the error, so the clicker presses once.
    HDRProgressThread::ForcedQuit();
    QCOMPARE(clicker.Clicks(), 1);
    // The second end finds the timing thread ended: prompt again, no wait.
    pReporter->Quit();
    // The clicker is not rearmed, so a second hold would leave Quit waiting forever; the count
    // staying at 1 with a second prompt shows Quit did not wait.
    QCOMPARE(clicker.Clicks(), 1);
    QCOMPARE(LogLines(*pReporter).count(kPrompt), 2);
    // Destroying the reporter after both ends must not hold again.
    pReporter.reset();
    QCOMPARE(clicker.Clicks(), 1);
}

void TestProgress::workerPostsReachWindow()
{
    // With two expected categories, the full post of eProgressLoad becomes 1.0 / 2 = 50 once the
    // queued posts are handled.
    HDRProgressThread reporter(2, kNoShow);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    std::unique_ptr<QThread> pWorker(QThread::create([] {
        HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Bild 1"), 0, 0.5f);
        HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Bild 2"), 1, 1.0f);
    }));
    pWorker->start();
    QTRY_COMPARE(Bar(reporter)->value(), 50);
    QTRY_COMPARE(LogLines(reporter), (QStringList{QStringLiteral("Bild 1"), QStringLiteral("Bild 2")}));
    QVERIFY(pWorker->wait(10000));
    // MaxType keeps the highest message type seen, here the warning's type 1.
    QCOMPARE(reporter.m_pWindow->MaxType(), 1u);
}

void TestProgress::concurrentPostsStayMonotonic()
{
    HDRProgressThread reporter(1, kNoShow);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    std::vector<int> vecBar;
    // Every value the bar takes is recorded, so any step backwards shows up in is_sorted.
    QObject::connect(Bar(reporter), &QProgressBar::valueChanged,
                     [&vecBar](int iValue) { vecBar.push_back(iValue); });

    constexpr int kWorkers = 4;
    constexpr int kPosts = 400;
    std::atomic<int> iReady{0};
    std::vector<std::unique_ptr<QThread>> vecWorkers;
    for (int w = 0; w < kWorkers; ++w)
    {
        // Each worker posts 1/400 through 400/400 in its own shuffled order; seeds 17 to 20 make
        // the orders repeatable.
        vecWorkers.emplace_back(QThread::create([w, &iReady] {
            std::vector<float> vecValues;
            for (int i = 1; i <= kPosts; ++i)
                vecValues.push_back(static_cast<float>(i) / kPosts);
            std::shuffle(vecValues.begin(), vecValues.end(), std::mt19937(17u + w));
            // iReady counts workers that have built their list, so the categories below open while
            // posts are being made.
            ++iReady;
            for (float fValue : vecValues)
                HDRProgressThread::AddMessage(eProgressLoad, fValue);
        }));
        vecWorkers.back()->start();
    }
    // Categories opened while the workers post must not disturb their search.
    QTRY_COMPARE(iReady.load(), kWorkers);
    // One hundred extra categories are opened while the posts run, to test that posting keeps
    // working as the category list grows.
    for (unsigned uiCategory = 20; uiCategory < 120; ++uiCategory)
        HDRProgressThread::OpenCategory(uiCategory, false);
    for (auto& pWorker : vecWorkers)
        QVERIFY(pWorker->wait(30000));
    // processEvents delivers the queued posts that remain after the workers have ended, before the
    // final value is read.
    QCoreApplication::processEvents();

    QCOMPARE(Bar(reporter)->value(), 100);
    QVERIFY(std::is_sorted(vecBar.begin(), vecBar.end()));
}

void TestProgress::kernelPostsReachReporter()
{
    HDRProgressThread reporter(2, kNoShow);
    HDRProgressThread::OpenCategory(eProgressToneMapping, false);
    // A category of -1 stands for a kernel run without a reporter category, so the call posts
    // nothing.
    C_AddMessage(-1, 1.0f); // a kernel run without progress posts nothing
    QCoreApplication::processEvents();
    QCOMPARE(Bar(reporter)->value(), 0);
    C_AddMessage(eProgressToneMapping, 0.5f);
    // On the GUI thread the post is delivered at once: 0.5 / 2 = 25, read without QTRY.
    QCOMPARE(Bar(reporter)->value(), 25);
    std::unique_ptr<QThread> pWorker(
        QThread::create([] { C_AddMessage(eProgressToneMapping, 1.0f); }));
    pWorker->start();
    QVERIFY(pWorker->wait(10000));
    // From a worker the post is queued; 1.0 / 2 = 50 appears once events run.
    QTRY_COMPARE(Bar(reporter)->value(), 50);
}

void TestProgress::destroyingOlderReporterLeavesNoneCurrent()
{
    auto pOlder = std::make_unique<HDRProgressThread>(1, kNoShow);
    // The newer reporter is the current one, so posts move its bar and leave the older one at 0.
    HDRProgressThread newer(1, kNoShow);
    HDRProgressThread::OpenCategory(eProgressHDR, false);
    HDRProgressThread::AddMessage(eProgressHDR, 0.25f);
    QCOMPARE(Bar(newer)->value(), 25);
    QCOMPARE(Bar(*pOlder)->value(), 0);

    // Ending the older reporter leaves no reporter current, so the next post is lost: the bar
    // stays at 25 and the log stays empty.
    pOlder.reset();
    HDRProgressThread::AddMessage(eProgressHDR, QStringLiteral("verloren"), 0, 0.75f);
    QCoreApplication::processEvents();
    QCOMPARE(Bar(newer)->value(), 25);
    QVERIFY(LogLines(newer).isEmpty());
}

void TestProgress::postsWithoutReporterHaveNoEffect()
{
    // Every call is made with no reporter alive; the checks below show none of them left state
    // behind.
    HDRProgressThread::OpenCategory(eProgressLoad, true);
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("niemand"), 2, 1.0f);
    HDRProgressThread::SetTitle(QStringLiteral("niemand"));
    HDRProgressThread::ForcedQuit();
    C_AddMessage(eProgressLoad, 1.0f);

    HDRProgressThread reporter(1, kNoShow);
    ContinueClicker clicker(reporter);
    // Nothing of the above carried over: no open category, no lock, no error.
    HDRProgressThread::AddMessage(eProgressLoad, 0.5f);
    QCOMPARE(Bar(reporter)->value(), 0);
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    HDRProgressThread::AddMessage(eProgressLoad, 0.5f);
    QCOMPARE(Bar(reporter)->value(), 50);
    QCOMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt"));
    reporter.Quit();
    // Quit does not hold, so the error posted with no reporter alive was not carried over.
    QCOMPARE(clicker.Clicks(), 0);
}

void TestProgress::closeRequestIgnored()
{
    HDRProgressThread reporter(1, 0);
    QVERIFY(reporter.m_pWindow->isVisible());
    // close returns false because the window refuses the request and stays visible.
    QVERIFY(!reporter.m_pWindow->close());
    QVERIFY(reporter.m_pWindow->isVisible());
}

void TestProgress::cancelState()
{
    HDRProgressThread reporter(1, kNoShow);
    // EnableCancelButton returns the cancel button, shows and enables it, hides the continue
    // button and waiting label and shows the log.
    QPushButton* pCancel = reporter.m_pWindow->EnableCancelButton();
    QCOMPARE(pCancel, CancelButton(reporter));
    QVERIFY(pCancel->isEnabled());
    QVERIFY(!pCancel->isHidden());
    QVERIFY(ContinueButton(reporter)->isHidden());
    QVERIFY(WaitLabel(reporter)->isHidden());
    QVERIFY(!Log(reporter)->isHidden());
    QSignalSpy spy(pCancel, &QPushButton::clicked);
    pCancel->click();
    QCOMPARE(spy.count(), 1);
}

// One window serves reporter after reporter: nothing of an ended run (its log, bar, buttons,
// cancel handler, title or posts still queued from a worker) may show in the next one.
void TestProgress::nextReporterStartsClean()
{
    int iOldCancels = 0;
    auto pOld = std::make_unique<HDRProgressThread>(1, kNoShow);
    // The window pointer is kept so it can be compared with the next reporter's window.
    HDRProgressWindow* pWindow = pOld->m_pWindow;
    HDRProgressThread::OpenCategory(eProgressLoad, false);
    HDRProgressThread::SetTitle(QStringLiteral("Bilder laden"));
    HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Warnung"), 1, 0.5f);
    QObject::connect(pOld->m_pWindow->EnableCancelButton(), &QPushButton::clicked,
                     [&iOldCancels] { ++iOldCancels; });
    // Posted from a worker and never delivered before the reporter ends.
    std::unique_ptr<QThread> pWorker(QThread::create(
        [] { HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("spät"), 0, 0.75f); }));
    pWorker->start();
    QVERIFY(pWorker->wait(10000));
    // Ending the reporter here leaves the late worker post still queued.
    pOld.reset();

    HDRProgressThread reporter(1, kNoShow);
    // The next reporter gets the same window object back.
    QCOMPARE(reporter.m_pWindow, pWindow);
    // Running events delivers the late post; none of its text or progress may show in the new run.
    QCoreApplication::processEvents();
    QVERIFY(!reporter.m_pWindow->isVisible());
    QCOMPARE(reporter.m_pWindow->windowTitle(), QStringLiteral("Fortschritt"));
    QCOMPARE(reporter.m_pWindow->MaxType(), 0u);
    QCOMPARE(Bar(reporter)->value(), 0);
    QVERIFY(LogLines(reporter).isEmpty());
    QVERIFY(Log(reporter)->isHidden());
    QVERIFY(!WaitLabel(reporter)->isHidden());
    QVERIFY(ContinueButton(reporter)->isHidden());
    QVERIFY(CancelButton(reporter)->isHidden());
    QVERIFY(!CancelButton(reporter)->isEnabled());

    int iNewCancels = 0;
    QObject::connect(reporter.m_pWindow->EnableCancelButton(), &QPushButton::clicked,
                     [&iNewCancels] { ++iNewCancels; });
    // A click reaches only the new handler; the old connection must be gone, or iOldCancels would
    // rise.
    CancelButton(reporter)->click();
    QCOMPARE(iNewCancels, 1);
    QCOMPARE(iOldCancels, 0);

    // A reporter alive beside it gets a window of its own.
    HDRProgressThread second(1, kNoShow);
    QVERIFY(second.m_pWindow != reporter.m_pWindow);
}

// QTEST_MAIN creates the application object the widgets need; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestProgress)
#include "test_progress.moc"

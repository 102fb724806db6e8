/*
 * Runs a progress window for long operations, together with the reporter that feeds it.
 * HDRProgressThread is created around an operation and installs an adapter, so the engine's posts
 * arrive in the static OpenCategory, AddMessage and SetTitle. These find the one current reporter
 * under a static mutex, update per-category progress and emit queued signals to the window. The
 * reporter's own thread only times the delay before the window shows and, at the end, waits for
 * the continue click. Quit, called by the destructor or ForcedQuit, stops that thread, holding the
 * window open while the user must read it. One idle window is kept for reuse.
 */
#include "widgets/hdrprogresswindow.h"

#include "calc/KQ_calc.h"
#include "calc/tsanannotate.h"
#include "widgets/modalanswer.h"
#include "services/stylesheet.h"
#include "widgets/windowfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace
{
// These style sheets hold #STYLE_ codes, which ReplaceStyleSheetCodes resolves each time
// StyleSheet is called.
const char* const s_szLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char* const s_szProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

const char* const s_szButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

const char* const s_szWindowStyle = "QWidget { background-color: #STYLE_BACKGROUND; }";

QString StyleSheet(const char* szStyle)
{
    return ReplaceStyleSheetCodes(QString::fromLatin1(szStyle));
}

QPushButton* CreateButton(QWidget* pParent, const char* szIcon, const QString& sToolTip)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setIcon(QIcon::fromTheme(QString::fromLatin1(szIcon)));
    pButton->setFixedSize(34, 34);
    pButton->setToolTip(QStringLiteral("<qt>") + sToolTip + QStringLiteral("</qt>"));
    pButton->setStyleSheet(StyleSheet(s_szButtonStyle));
    // Buttons start hidden. The wait label stands in their place until EnableContinueButton or
    // EnableCancelButton shows one of them.
    pButton->hide();
    return pButton;
}

// The engine posts through KQProgress (kernels through C_AddMessage); this adapter hands
// every post to the current reporter, which may be none.
class CProgressAdapter : public IProgressReporter
{
public:
    // The static reporter functions look up the current reporter themselves, so the adapter holds
    // no state of its own.
    void OpenCategory(unsigned category, bool lock) override
    {
        HDRProgressThread::OpenCategory(category, lock);
    }
    void Post(unsigned category, const char* utf8Text, EMessageType type, float progress) override
    {
        SMessage message;
        message.uiCategory = category;
        // Engine texts arrive as UTF-8 C strings.
        message.text = QString::fromUtf8(utf8Text);
        message.type = type;
        message.progress = progress;
        HDRProgressThread::AddMessage(message);
    }
    void SetTitle(const char* utf8Text) override
    {
        HDRProgressThread::SetTitle(QString::fromUtf8(utf8Text));
    }
};

// One adapter serves the whole process, and Init installs it again for each reporter.
CProgressAdapter s_Adapter;
} // namespace

QString ProgressWindowTitle(const char* szTitle)
{
    // Translates under the context "ProgressWindowTitle", so titles passed as literals are looked
    // up there.
    return QCoreApplication::translate("ProgressWindowTitle", szTitle);
}

// ---------------------------------------------------------------------------
// HDRProgressWindow

HDRProgressWindow::HDRProgressWindow(QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("ProgrammSmybol")));
    // Application-modal, so the rest of the program takes no input while the window is shown.
    // closeEvent also refuses any close.
    setWindowModality(Qt::ApplicationModal);

    auto* pMainLayout = new QVBoxLayout(this);
    pMainLayout->setContentsMargins(10, 5, 10, 5);

    auto* pLogLayout = new QHBoxLayout();
    pLogLayout->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(StyleSheet(s_szLogStyle));
    m_pLog->hide();
    pLogLayout->addWidget(m_pLog);
    pMainLayout->addLayout(pLogLayout);

    auto* pBarLayout = new QHBoxLayout();
    pBarLayout->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    // The bar runs from 0 to 100, and receiveMessage maps the overall progress of 0..1 onto it.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(StyleSheet(s_szProgressBarStyle));
    pBarLayout->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32, 32));
    m_pWaitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(34, 34);
    pBarLayout->addWidget(m_pWaitLabel);

    m_pContinueButton = CreateButton(this, "ProgressContinue", tr("Fortfahren"));
    pBarLayout->addWidget(m_pContinueButton);

    m_pCancelButton = CreateButton(this, "ProgressStop", tr("Abbrechen"));
    m_pCancelButton->setEnabled(false);
    pBarLayout->addWidget(m_pCancelButton);

    pMainLayout->addLayout(pBarLayout);

    CenterToScreen();
    // adjustSize inside CenterToScreen has settled the size, and setFixedSize then fixes it.
    setFixedSize(size());
}

void HDRProgressWindow::Reset(const QString& sTitle)
{
    // Readies a reused window for a new run: log, bar, buttons, highest type and title go back to
    // their starting state.
    hide();
    m_pLog->clear();
    m_pLog->hide();
    // What the last run connected to the bar and the buttons (a batch run's cancel handler)
    // must not reach into the next run.
    QObject::disconnect(m_pProgressBar, &QProgressBar::valueChanged, nullptr, nullptr);
    QObject::disconnect(m_pContinueButton, &QPushButton::clicked, nullptr, nullptr);
    QObject::disconnect(m_pCancelButton, &QPushButton::clicked, nullptr, nullptr);
    m_pProgressBar->setValue(0);
    m_pWaitLabel->show();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    // The language may have changed since the window was built.
    m_pContinueButton->setToolTip(QStringLiteral("<qt>") + tr("Fortfahren") + QStringLiteral("</qt>"));
    m_pCancelButton->setToolTip(QStringLiteral("<qt>") + tr("Abbrechen") + QStringLiteral("</qt>"));
    // Quit's error test reads this value, so it must start at 0 for each run.
    m_uiMaxType = 0;
    SetWindowTitle(sTitle);
    CenterToScreen();
}

void HDRProgressWindow::SetWindowTitle(const QString& sTitle)
{
    m_sTitle = sTitle;
    setWindowTitle(sTitle);
}

void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    // Each call starts from m_sTitle, so texts do not pile up. A base title "T" with "3/10" gives
    // "T 3/10".
    setWindowTitle(m_sTitle + QLatin1Char(' ') + WindowTitle);
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    // An empty text is a pure progress update and adds no log line.
    if (!sMessage.text.isEmpty())
    {
        QColor color(128, 255, 128, 255);
        // Type 0 is green, 1 yellow and 2 red; any other type stays green.
        if (sMessage.type == 1)
            color = QColor(255, 255, 128, 255);
        else if (sMessage.type == 2)
            color = QColor(255, 128, 128, 255);
        // Log lines are plain text (file names may hold '<'): one paragraph each.
        QTextCharFormat format;
        format.setForeground(color);
        m_pLog->setTextColor(color);
        QTextCursor cursor(m_pLog->document());
        cursor.movePosition(QTextCursor::End);
        // A new block is added only between lines. The first message fills the empty first block,
        // so the log has no leading blank line.
        if (!m_pLog->document()->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(sMessage.text, format);
        m_pLog->verticalScrollBar()->setValue(m_pLog->verticalScrollBar()->maximum());
    }
    // A value of 0 or less leaves the bar unchanged. Otherwise the value is truncated, so 0.425
    // gives 42.
    if (fOverallProgress > 0.0f)
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
    // The highest type shown in this window's log, which Quit combines with the reporter's own
    // maximum.
    if (sMessage.type > m_uiMaxType)
        m_uiMaxType = sMessage.type;
}

void HDRProgressWindow::EnableContinueButton(bool bError)
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    // The line goes through the reporter's posting path, so it reaches the log only while a
    // reporter is current.
    if (bError)
        HDRProgressThread::AddMessage(eProgressMessages,
                                      tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    else
        HDRProgressThread::AddMessage(eProgressMessages, tr("Bitte die Hinweise lesen, dann fortfahren"), 1);
    m_pLog->show();
    // Re-centred because the log is now shown.
    CenterToScreen();
}

QPushButton* HDRProgressWindow::EnableCancelButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    m_pLog->show();
    CenterToScreen();
    // Returned so the caller can connect its own cancel handling. Reset cuts those connections
    // before the next run.
    return m_pCancelButton;
}

void HDRProgressWindow::CenterToScreen()
{
    adjustSize();

    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window keeps its place.
    if (!pScreen)
        return;
    const QRect available = pScreen->availableGeometry();
    QRect frame = frameGeometry();
    // The same inclusive-edge midpoint as the dialogs: an available width of 0..1919 centres at x
    // 959.
    frame.moveCenter(QPoint((available.left() + available.right()) / 2,
                            (available.top() + available.bottom()) / 2));
    move(frame.topLeft());
    FitWindowToScreens(*this);
}

QLabel* HDRProgressWindow::CreateLabel(const QString& sIconName)
{
    // Makes an icon label owned by the window; it is not added to any layout here.
    auto* pLabel = new QLabel(this);
    pLabel->setEnabled(false);
    pLabel->setPixmap(QIcon::fromTheme(sIconName).pixmap(48, 48));
    pLabel->setScaledContents(true);
    pLabel->setFixedSize(48, 48);
    pLabel->setFrameShape(QFrame::Box);
    pLabel->setLineWidth(1);
    pLabel->setAlignment(Qt::AlignCenter);
    return pLabel;
}

void HDRProgressWindow::closeEvent(QCloseEvent* pEvent)
{
    // Only the owner ends the window.
    pEvent->ignore();
}

void HDRProgressWindow::showEvent(QShowEvent*)
{
}

// ---------------------------------------------------------------------------
// HDRProgressThread

QMutex HDRProgressThread::s_InstanceMutex;
// The one reporter that static posts reach; it is read and written only under s_InstanceMutex.
HDRProgressThread* HDRProgressThread::s_pInstance = nullptr;
// A finished run's window kept for the next reporter. It is taken in Init and given back in the
// destructor, with no mutex.
HDRProgressWindow* HDRProgressThread::s_pIdleWindow = nullptr;

HDRProgressWindow* HDRProgressThread::TakeWindow(const QString& sTitle)
{
    // Takes the idle window and leaves none, so two reporters never share one.
    HDRProgressWindow* pWindow = std::exchange(s_pIdleWindow, nullptr);
    if (pWindow)
    {
        pWindow->Reset(sTitle);
        return pWindow;
    }
    pWindow = new HDRProgressWindow();
    pWindow->SetWindowTitle(sTitle);
    // Only a new window gets the window style; a reused one already has it.
    pWindow->setStyleSheet(StyleSheet(s_szWindowStyle));
    // Runs first thing in the application's destructor, while widgets may still be deleted;
    // queued again for a later application object.
    static bool s_bCleanupQueued = false;
    if (!s_bCleanupQueued)
    {
        s_bCleanupQueued = true;
        // The lambda captures nothing and reaches the statics directly, so it converts to the
        // plain function pointer that qAddPostRoutine takes.
        qAddPostRoutine([] {
            delete std::exchange(s_pIdleWindow, nullptr);
            s_bCleanupQueued = false;
        });
    }
    return pWindow;
}

void HDRProgressThread::ReturnWindow(HDRProgressWindow* pWindow)
{
    pWindow->hide();
    // Posts of the ended run still queued must not reach the next run's log.
    QCoreApplication::removePostedEvents(pWindow, QEvent::MetaCall);
    // A second reporter alive at the same time had its own window; only one is kept.
    if (s_pIdleWindow)
        delete pWindow;
    else
        s_pIdleWindow = pWindow;
}

HDRProgressThread::HDRProgressThread(unsigned uiCategories, unsigned uiDelay)
{
    Init(uiCategories, tr("Fortschritt"), uiDelay);
}

HDRProgressThread::HDRProgressThread(unsigned uiCategories, const QString& sTitle, unsigned uiDelay)
{
    Init(uiCategories, sTitle, uiDelay);
}

void HDRProgressThread::Init(unsigned uiCategories, const QString& sTitle, unsigned uiDelay)
{
    // The count divides the overall progress; 0 would make it meaningless.
    m_uiCategoryCount = std::max(1u, uiCategories);
    m_uiDelay = uiDelay;
    m_bLocked = false;
    m_bQuit = false;
    m_bWaitForContinue = false;
    m_bHoldForReading = false;
    m_uiPostedMaxType = 0;
    m_vecCategories.clear();

    // Posts that arrive before s_pInstance is set below find no reporter and are dropped.
    KQProgress::Install(&s_Adapter);

    m_pWindow = TakeWindow(sTitle);

    // Registered so that the queued signals below can carry SMessage and f32 arguments between
    // threads.
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    // Every window update is queued. Emits from workers and from run() only post events, and the
    // window's thread applies them.
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow,
            &HDRProgressWindow::updateWindowTitle, Qt::QueuedConnection);
    // Queued, so the click reaches continueClicked through the event loop, including the loop that
    // Quit pumps while it waits.
    connect(m_pWindow->m_pContinueButton, &QPushButton::clicked, this,
            &HDRProgressThread::continueClicked, Qt::QueuedConnection);

    // Current only once the window and its connections exist, so that no
    // post from a worker reaches a half-built reporter.
    {
        QMutexLocker instanceLock(&s_InstanceMutex);
        s_pInstance = this;
    }

    // With no delay, the window shows at once: processEvents delivers the queued show before the
    // thread starts, and the timer repaints it half a second later.
    if (m_uiDelay == 0)
    {
        emit showWindow();
        QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // run() then times the delay. With 0 the deadline has already passed, so unless Quit came
    // first it emits showWindow again for a window that is already shown.
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    // Quit comes first: it may hold the window open for the user, and it joins the thread while
    // posts can still reach this reporter.
    Quit();
    {
        QMutexLocker instanceLock(&s_InstanceMutex);
        // From here on, posts from workers find no reporter and are dropped.
        s_pInstance = nullptr;
    }
    // The window outlives this reporter: nothing of ours stays connected to it.
    disconnect(this, nullptr, m_pWindow, nullptr);
    disconnect(m_pWindow->m_pContinueButton, nullptr, this, nullptr);
    ReturnWindow(std::exchange(m_pWindow, nullptr));
}

void HDRProgressThread::HoldForReading()
{
    QMutexLocker lock(&m_Mutex);
    // Makes the next Quit wait for a continue click even when no error was posted.
    m_bHoldForReading = true;
}

void HDRProgressThread::Quit()
{
    bool bWaitForContinue = false;
    bool bError = false;
    {
        QMutexLocker lock(&m_Mutex);
        m_bQuit = true;
        // Any type above 1 counts as an error; 2 is the type EnableContinueButton posts for
        // errors.
        bError = std::max(m_uiPostedMaxType, m_pWindow->MaxType()) > 1;
        // || skips the exchange when there is an error, so a hold request is cleared only by a
        // Quit that finds no error.
        if (bError || std::exchange(m_bHoldForReading, false))
            m_bWaitForContinue = true;
        bWaitForContinue = m_bWaitForContinue;
        // Wakes run() from its delay or its 250 ms waits, so it sees m_bQuit.
        m_WaitCondition.notify_all();
    }
    if (bWaitForContinue)
    {
        m_pWindow->EnableContinueButton(bError);
        // When ModalAnswer is installed and AnswerHold on the log text returns true, the run
        // continues as if Continue were clicked.
        if (ModalAnswer::Installed())
        {
            // The messages still queued for the window reach its log before it is handed over.
            QCoreApplication::sendPostedEvents(m_pWindow);
            if (ModalAnswer::AnswerHold(m_pWindow->LogText()))
                continueClicked();
        }
        // Pumps the event loop until run() ends, so the continue button's queued click can be
        // delivered. continueClicked's notify can end the 50 ms wait early.
        while (isRunning())
        {
            {
                QMutexLocker lock(&m_Mutex);
                m_WaitCondition.wait_for(m_Mutex, std::chrono::milliseconds(50));
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // Joins the thread. When no continue is needed, run() returns soon after the notify above.
    wait();
    // wait() joins inside Qt, unseen by TSan: run() released its end on this.
    kq::TsanAcquire(this);
}

QString HDRProgressWindow::LogText() const
{
    return m_pLog->toPlainText();
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    // Lets the timing thread end at once instead of at its next slice.
    m_WaitCondition.notify_all();
}

void HDRProgressThread::run()
{
    // The guard releases on every return path of run(), pairing with the acquire after wait() in
    // Quit.
    struct SEnd {
        HDRProgressThread* p;
        ~SEnd() { kq::TsanRelease(p); }
    } end{this};
    QMutexLocker lock(&m_Mutex);
    // Quit came before this thread took the lock and no continue is needed, so the window never
    // shows.
    if (m_bQuit && !m_bWaitForContinue)
        return;
    // The deadline is m_uiDelay milliseconds from now. Quit's notify ends the waits early, and the
    // remaining time is clamped so no wait is negative.
    const QDeadlineTimer showAt(static_cast<qint64>(m_uiDelay));
    while (!m_bQuit && !showAt.hasExpired())
        m_WaitCondition.wait_for(m_Mutex, std::chrono::milliseconds(std::max<qint64>(0, showAt.remainingTime())));
    // An operation that ends within the delay without an error never shows
    // its window.
    if (m_bQuit && !m_bWaitForContinue)
        return;
    lock.unlock();
    emit showWindow();
    lock.relock();
    // Waits in 250 ms slices until Quit, then until a continue click when Quit asked for one.
    while (!m_bQuit)
        m_WaitCondition.wait_for(m_Mutex, std::chrono::milliseconds(250));
    while (m_bWaitForContinue)
        m_WaitCondition.wait_for(m_Mutex, std::chrono::milliseconds(250));
}

// A linear search by id; callers hold m_Mutex.
HDRProgressThread::SCategory* HDRProgressThread::GetCategory(unsigned id)
{
    for (SCategory& category : m_vecCategories)
        if (category.id == id)
            return &category;
    return nullptr;
}

void HDRProgressThread::AddCategory(unsigned id)
{
    // A repeated id is ignored, so opening a category again keeps its progress.
    if (!GetCategory(id))
        m_vecCategories.push_back({id, 0.0f});
}

void HDRProgressThread::OpenCategory(unsigned uiCategory, bool bLock)
{
    QMutexLocker instanceLock(&s_InstanceMutex);
    HDRProgressThread* pThis = s_pInstance;
    if (!pThis)
        return;
    QMutexLocker lock(&pThis->m_Mutex);
    // Once a category opens with bLock, later openings add nothing until Init starts the next
    // reporter.
    if (pThis->m_bLocked)
        return;
    pThis->AddCategory(uiCategory);
    pThis->m_bLocked = bLock;
}

void HDRProgressThread::AddMessage(const SMessage& sMessage)
{
    // No lock is held here: the events processed may post again.
    if (Post(sMessage)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Unlike AddMessage, this posts without pumping events. The progress of -1 leaves the category's
// progress unchanged.
void HDRProgressThread::PostMessage(unsigned uiCategory, const QString& text, unsigned type)
{
    SMessage sMessage;
    sMessage.uiCategory = uiCategory;
    sMessage.text = text;
    sMessage.type = type;
    sMessage.progress = -1.0f;
    Post(sMessage);
}

bool HDRProgressThread::Post(const SMessage& sMessage)
{
    {
        QMutexLocker instanceLock(&s_InstanceMutex);
        HDRProgressThread* pThis = s_pInstance;
        if (!pThis)
            return false;
        {
            QMutexLocker lock(&pThis->m_Mutex);
            // A message of an unopened category still goes through while unlocked, but its
            // progress counts toward nothing.
            if (SCategory* pCategory = pThis->GetCategory(sMessage.uiCategory))
            {
                // A category's progress never decreases.
                if (sMessage.progress >= 0.0f && sMessage.progress >= pCategory->progress)
                    pCategory->progress = sMessage.progress;
            }
            // A locked list keeps other categories' information and progress out, but
            // their warnings and errors still reach the log.
            else if (pThis->m_bLocked && sMessage.type < eMessageWarning)
                return false;
            // overall = sum of category progress / expected categories, in 0..1
            float fOverall = 0.0f;
            // With a count of 2, categories at 1.0 and 0.5 give an overall of 0.75, which the bar
            // shows as 75.
            for (const SCategory& category : pThis->m_vecCategories)
                fOverall += category.progress / static_cast<float>(pThis->m_uiCategoryCount);
            // Clamped because more categories may open than the count given: three finished ones
            // against a count of 2 would give 1.5.
            fOverall = std::clamp(fOverall, 0.0f, 1.0f);
            // The highest type posted, which Quit uses for its error test.
            pThis->m_uiPostedMaxType = std::max(pThis->m_uiPostedMaxType, sMessage.type);
            // Queued emits only post events; emitting under the lock keeps the
            // overall progress that reaches the window in posting order, so the
            // bar never steps back when several threads post.
            emit pThis->sendMessage(sMessage, fOverall);
        }
        // Emitted after m_Mutex is released but still under s_InstanceMutex, so the reporter
        // cannot stop being current in between.
        emit pThis->repaintWindow();
    }
    // True tells AddMessage that a reporter took the post, so it pumps events.
    return true;
}

void HDRProgressThread::AddMessage(unsigned uiCategory, const QString& text, unsigned type,
                                   float progress)
{
    SMessage sMessage;
    sMessage.uiCategory = uiCategory;
    sMessage.text = text;
    sMessage.type = type;
    sMessage.progress = progress;
    AddMessage(sMessage);
}

void HDRProgressThread::AddMessage(unsigned uiCategory, const QString& text, unsigned type)
{
    // A progress of -1 leaves the category's progress unchanged.
    AddMessage(uiCategory, text, type, -1.0f);
}

void HDRProgressThread::AddMessage(unsigned uiCategory, float progress)
{
    // An empty text adds no log line, so this is a pure progress update.
    AddMessage(uiCategory, QString(), 0, progress);
}

void HDRProgressThread::SetTitle(const QString& title)
{
    QMutexLocker instanceLock(&s_InstanceMutex);
    HDRProgressThread* pThis = s_pInstance;
    if (!pThis)
        return;
    // Only the suffix travels; the window puts it after its base title.
    emit pThis->updateWindowTitle(title);
    emit pThis->repaintWindow();
}

bool HDRProgressThread::HasCurrent()
{
    QMutexLocker instanceLock(&s_InstanceMutex);
    return s_pInstance != nullptr;
}

void HDRProgressThread::ForcedQuit()
{
    HDRProgressThread* pThis = nullptr;
    {
        QMutexLocker instanceLock(&s_InstanceMutex);
        pThis = s_pInstance;
    }
    // Reporters are destroyed on the GUI thread, which is the caller here.
    if (pThis)
        pThis->Quit();
}

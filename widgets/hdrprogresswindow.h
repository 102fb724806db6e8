#pragma once

#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QThread>
#include <condition_variable>
#include <QWidget>

#include <vector>

#include "calc/KQ_progress.h"

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QTextEdit;

typedef float f32;

// One progress message. type: an EMessageType (0 information, 1 warning, 2 error).
// progress: the category's progress 0..1, or -1 for none.
struct SMessage
{
    quint32 uiCategory = 0;
    QString text;
    quint32 type = 0;
    float progress = -1.0f;
};
Q_DECLARE_METATYPE(SMessage)

// Categories (EProgressCategory) and message types (EMessageType) are the engine's, from
// calc/KQ_progress.h. Titles are translated in the context "ProgressWindowTitle".

// Source texts of the phase titles; pass them through ProgressWindowTitle.
namespace ProgressTitle
{
inline constexpr const char* Loading = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Ladevorgang");
inline constexpr const char* LoadImages = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilder laden");
inline constexpr const char* Prepare = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildvorbereitung");
inline constexpr const char* HDR = QT_TRANSLATE_NOOP("ProgressWindowTitle", "HDR Erzeugung");
inline constexpr const char* SaveImage = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild speichern");
inline constexpr const char* ExportSeries =
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe exportieren");
inline constexpr const char* ToneMapping = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tonemapping");
inline constexpr const char* Align = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung");
inline constexpr const char* Latitude = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung");
inline constexpr const char* DeGhost = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Geisterbildkorrektur");
inline constexpr const char* SaveProject = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt speichern");
inline constexpr const char* LoadProject = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt laden");
inline constexpr const char* Batch = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Stapelverarbeitung");
} // namespace ProgressTitle

// The translation of a phase title (context "ProgressWindowTitle").
QString ProgressWindowTitle(const char* szTitle);

// The small application-modal window of a progress reporter: bar, wait icon,
// a log that stays hidden until an error or a batch run needs it, a continue
// and a cancel button. Touched only on the GUI thread.
class HDRProgressWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HDRProgressWindow(QWidget* pParent = nullptr);

    // Back to the state of a new window (hidden, empty log, bar at 0, wait icon,
    // no buttons, nothing connected to cancel), so one window serves run after run.
    void Reset(const QString& sTitle);

    void SetWindowTitle(const QString& sTitle);
    // Continue state after an error: wait icon hidden, continue button and
    // log shown, prompt line posted (bError false: the prompt of warnings to be read).
    void EnableContinueButton(bool bError = true);
    // Cancel state of a batch run; the caller connects the returned button.
    QPushButton* EnableCancelButton();
    void CenterToScreen();
    QLabel* CreateLabel(const QString& sIconName);

    // Highest message type received so far.
    quint32 MaxType() const { return m_uiMaxType; }
    // The log as plain text, one line per message.
    QString LogText() const;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    quint32 m_uiMaxType = 0;
    QString m_sTitle;

    friend class HDRProgressThread;
};

// The progress reporter of one long operation. While it exists it is the
// current one and every thread posts to it through the static calls. The
// thread itself only times the window: it shows it after the delay and, after
// an error, holds the ending operation until "Fortfahren" is pressed.
// Created and destroyed on the GUI thread.
class HDRProgressThread : public QThread
{
    Q_OBJECT

public:
    struct SCategory
    {
        quint32 id;
        float progress; // highest progress posted so far
    };

    HDRProgressThread(unsigned uiCategories, unsigned uiDelay);
    HDRProgressThread(unsigned uiCategories, const QString& sTitle, unsigned uiDelay);
    ~HDRProgressThread() override;

    // Ends the reporter; after an error waits for the continue button.
    // Call on the creating thread; may run twice.
    void Quit();
    // The end waits for the continue button as after an error, with the log shown, so that
    // warnings the user must read (what a project load left out) are seen.
    void HoldForReading();

    // Each static call does nothing without a current reporter.
    static void OpenCategory(unsigned uiCategory, bool bLock);
    static void AddMessage(const SMessage& sMessage);
    static void AddMessage(unsigned uiCategory, const QString& text, unsigned type, float progress);
    static void AddMessage(unsigned uiCategory, const QString& text, unsigned type);
    static void AddMessage(unsigned uiCategory, float progress);
    // As AddMessage, without handling the pending events: the window takes the message at the
    // next event handling, and the caller's picture is not held up by a paint of the rest.
    static void PostMessage(unsigned uiCategory, const QString& text, unsigned type);
    static void SetTitle(const QString& title);
    static void ForcedQuit();
    // True while a reporter is current: an operation is under way and its window takes the posts.
    static bool HasCurrent();

    HDRProgressWindow* m_pWindow = nullptr;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage, f32);
    void updateWindowTitle(QString Title);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void Init(unsigned uiCategories, const QString& sTitle, unsigned uiDelay);
    // Building the window and styling it costs more than a quick chain edit, so
    // an ended reporter's window is kept hidden for the next one.
    static HDRProgressWindow* TakeWindow(const QString& sTitle);
    static void ReturnWindow(HDRProgressWindow* pWindow);
    static HDRProgressWindow* s_pIdleWindow;
    // False when no reporter takes it.
    static bool Post(const SMessage& sMessage);
    SCategory* GetCategory(unsigned id);
    void AddCategory(unsigned id);

    // s_InstanceMutex guards s_pInstance against a post racing the destructor;
    // it is taken before m_Mutex, never after.
    static QMutex s_InstanceMutex;
    static HDRProgressThread* s_pInstance;

    std::vector<SCategory> m_vecCategories;
    quint32 m_uiCategoryCount = 1;
    bool m_bLocked = false;
    // m_Mutex guards the flags, the categories and the highest posted type;
    // events are never processed while it is held.
    QMutex m_Mutex;
    // Waits unlock and relock m_Mutex through its own lock()/unlock(), which sanitizers see
    // (QWaitCondition does that inside Qt, out of their sight).
    std::condition_variable_any m_WaitCondition;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    bool m_bHoldForReading = false;
    // Highest type posted, counted at post time so that an error still in
    // flight from a worker thread holds the window.
    quint32 m_uiPostedMaxType = 0;
    quint32 m_uiDelay = 0;
};

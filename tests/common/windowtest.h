// Shared steps of the window tests: the program's folders in a private home, the generated
// three-exposure bracket, and helpers that answer or watch the window while it works.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "../app/bracketscene.h"
#include "app/hdrmainwindow.h"
#include "services/bundlepaths.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "fusioncounter.h"
#include "kernels/openclmanager.h"

namespace windowtest {

// The bracket's size: the series refuses pictures below 500 x 500.
constexpr int kWidth = 600;
constexpr int kHeight = 500;

// A private home (HOME, with its "Brivanto" folder) and bundle folder (with an empty "textures"
// folder) for the program, and the calculation library started on two threads.
class Environment {
public:
    bool Start()
    {
        if (!m_Home.isValid() || !m_Bundle.isValid()) return false;
        qputenv("HOME", m_Home.path().toLocal8Bit());
        QDir().mkpath(m_Home.path() + "/Brivanto");
        BundlePaths::SetBundleFolderOverride(m_Bundle.path());
        QDir().mkpath(m_Bundle.path() + "/textures");
        KQ_UI_Init((m_Bundle.path() + "/textures/").toLocal8Bit().constData(), 2);
        return true;
    }
    void Stop()
    {
        KQ_UI_Release();
        BundlePaths::SetBundleFolderOverride(QString());
    }
    QString Home() const { return m_Home.path(); }
    QString Bundle() const { return m_Bundle.path(); }
    // Empties the program's folder in the home: each case starts without the settings, window
    // state, presets and memories an earlier case left there.
    bool ResetUserFolder() const
    {
        QDir folder(m_Home.path() + "/Brivanto");
        return folder.removeRecursively() && QDir().mkpath(folder.path());
    }

private:
    QTemporaryDir m_Home;
    QTemporaryDir m_Bundle;
};

// What each case starts from: preview and real-time mode on, the preview at full size.
inline void ResetOptions()
{
    COptions::getInstance()->m_bPreviewMode = true;
    COptions::getInstance()->m_bRealTimeMode = true;
    KQ_UI_SetPreviewSize(1.0f);
}

// The main window's options window applies its own preview size while the window is built, so a
// size set before would be replaced: a case that needs one builds its window here. A request (a
// command line's paths) is opened once the size is set, as the constructor would open it.
inline std::unique_ptr<HDRMainWindow> WindowWithPreviewSize(float fMegapixels, const QString& strRequest = QString())
{
    auto pWindow = std::make_unique<HDRMainWindow>(-1, QString());
    KQ_UI_SetPreviewSize(fMegapixels);
    if (!strRequest.isEmpty()) pWindow->InterpretReceivedMessage(strRequest);
    return pWindow;
}

// The scene at 0, -2 and +2 EV as 16-bit TIFFs in strFolder, named so that the name order is
// not the brightness order; files already there are kept. Empty when a file cannot be written.
inline QStringList WriteBracket(const QString& strFolder, int iWidth = kWidth, int iHeight = kHeight)
{
    QDir().mkpath(strFolder);
    const char* names[3] = {"b_middle", "c_dark", "a_bright"};
    const double ev[3] = {0.0, -2.0, 2.0};
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString strPath = strFolder + "/" + names[i] + ".tiff";
        if (!QFile::exists(strPath) &&
            !bracketscene::Write(QFile::encodeName(strPath).toStdString(), "tiff", iWidth, iHeight, ev[i]))
            return {};
        paths << strPath;
    }
    return paths;
}

// Presses "Fortfahren" of every progress window that waits for it (an error holds the reporter
// until the user confirms); returns the number of presses.
inline int PressContinue()
{
    int iClicks = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pWindow = qobject_cast<HDRProgressWindow*>(pWidget);
        if (!pWindow || !pWindow->isVisible()) continue;
        for (QPushButton* pButton : pWindow->findChildren<QPushButton*>())
            if (pButton->toolTip() == "<qt>Fortfahren</qt>" && pButton->isVisible() && pButton->isEnabled()) {
                ++iClicks;
                pButton->click();
            }
    }
    return iClicks;
}

// PressContinue every 10 ms while it lives.
class ContinueClicker {
public:
    ContinueClicker()
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { m_iClicks += PressContinue(); });
        m_Timer.start(10);
    }
    int m_iClicks = 0;

private:
    QTimer m_Timer;
};

using ::FusionCounter;

}  // namespace windowtest

#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "calc/KQ_calc.h"
#include "calc/decodermessages.h"
#include "calc/safefile.h"
#include "services/bundlepaths.h"
#include "services/globalstate.h"
#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "services/options.h"
#include "services/seriesoptions.h"
#include "kernels/openclmanager.h"

namespace {

// The console's descriptor while the log holds standard output; -1 otherwise.
int g_iConsoleFd = -1;

const char* const g_szSeparator = "_____________________________________________________________";

}  // namespace

QString ApplicationIdentifier()
{
    return QString("Brivanto %1-3BF7CE82").arg(200, 0, 10, QChar(' '));
}

void StartLogging()
{
    if (g_iConsoleFd >= 0) return;
    std::cout.flush();
    std::fflush(stdout);
    // A fresh file takes the log's place at once (never written through a link, never a FIFO
    // or device opened) and is written on as the start goes.
    SafeFile::CReplacement log(BundlePaths::UserFolder() + "startup.log");
    // Without a log file the lines stay on the console.
    if (!log.IsOpen() || !log.Commit()) return;
    const int iLog = ::dup(log.File().handle());
    if (iLog < 0) return;
    g_iConsoleFd = ::dup(STDOUT_FILENO);
    ::dup2(iLog, STDOUT_FILENO);
    ::close(iLog);
}

void StopLogging()
{
    if (g_iConsoleFd < 0) return;
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(g_iConsoleFd, STDOUT_FILENO);
    ::close(g_iConsoleFd);
    g_iConsoleFd = -1;
    std::cout.clear();
}

bool IsLogging()
{
    return g_iConsoleFd >= 0;
}

void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* szMessage)
{
    // Straight to the console's descriptor, so a message during start-up stays out of the log.
    QByteArray text = "\n*** ";
    if (fif != FIF_UNKNOWN) {
        const char* szFormat = FreeImage_GetFormatFromFIF(fif);
        text += QByteArray(szFormat ? szFormat : "") + " Format\n";
    }
    text += QByteArray(szMessage ? szMessage : "") + "\n ***\n";
    std::fflush(stdout);
    const int iFd = g_iConsoleFd >= 0 ? g_iConsoleFd : STDOUT_FILENO;
    qsizetype iDone = 0;
    while (iDone < text.size()) {
        const ssize_t n = ::write(iFd, text.constData() + iDone, size_t(text.size() - iDone));
        if (n <= 0) break;
        iDone += n;
    }
}

void RouteTiffMessages()
{
    // The routers keep what a loading thread's decoder says for that load and pass every
    // message on to the console as before.
    DecoderMessages::SetConsoleSink(FreeImageErrorHandler);
    DecoderMessages::InstallRouters();
}

CBrivantoStartup::CBrivantoStartup(int& argc, char** argv)
{
    // The application object; from here on an open request waits in it.
    const QString strId = ApplicationIdentifier();
    m_pApplication = std::make_unique<HDRApplication>(argc, argv, strId);

    // "plugin.ini" records the application folder. The per-user folder is created first,
    // so the first run keeps its files and its log.
    SafeFile::MakeFolders(BundlePaths::UserFolder());
    m_pPluginSettings = std::make_unique<SafeSettings>(BundlePaths::UserFolder() + "plugin.ini");
    m_pPluginSettings->Settings().setValue("ApplicationPath", QCoreApplication::applicationDirPath());
    m_pPluginSettings->Save();

    // The log.
    StartLogging();
    std::cout << "Programm-ID: " << strId.toStdString() << std::endl;

    // Relative data paths are relative to the application folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // Splash screen.
    m_pSplashPixmap = std::make_unique<QPixmap>(BundlePaths::BundleFolder() + "/images/" + "" + "startup.png");
    m_pSplash = std::make_unique<QSplashScreen>(*m_pSplashPixmap, Qt::WindowFlags());
    m_pSplash->show();
    SplashMessage(QT_TRANSLATE_NOOP("SplashScreen", "Initialisiere System"));
    QCoreApplication::processEvents();

    // Display language.
    COptions* pOptions = COptions::getInstance();
    pOptions->init();
    pOptions->InstallTranslator();
    // The series engine asks the options and the pixmap hand-off through this host.
    CProgramSeriesOptions::InstallInstance();
    std::cout << std::endl;

    // Calculation library with the bundle's textures and all cores.
    const int iThreads = QThread::idealThreadCount();
    const QByteArray textures = (BundlePaths::BundleFolder() + "/textures/").toLocal8Bit();
    KQ_UI_Init(textures.constData(), iThreads);
    std::cout << "Setting IdealThreadCount: " << KQ_UI_GetIdealThreadCount() << std::endl;
    std::cout << g_szSeparator << std::endl;
    std::cout << "Checking availability of calculation methods" << std::endl;

    // Processor memory.
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << KQ_UI_GetMegapixelMaxMemAllocSize(KQ_CALCMODE_CPU)
              << " Megapixel" << std::endl;

    // No OpenCL device is probed: every kernel runs on the processor.
    SplashMessage(QT_TRANSLATE_NOOP("SplashScreen", "Prüfe OpenCL"));
    QCoreApplication::processEvents();
    std::cout << "siErrorFlag: " << -1 << std::endl;
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, 0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0);
    std::cout << "call KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU)" << std::endl;
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    std::cout << g_szSeparator << std::endl;
    std::cout << "OpenCL initialisation finished" << std::endl;

    // FreeImage's and libtiff's messages.
    RouteTiffMessages();

    // The main window interprets the pending request last.
    const QString strRequest = m_pApplication->PendingRequest();
    std::cout << "Argc: " << argc << " Argv: " << strRequest.toStdString() << std::endl;
    m_pMainWindow = std::make_unique<HDRMainWindow>(-1, m_pApplication->PendingOpenRequest());

    // Splash and window change over together, 2.5 s after the window was built.
    QTimer::singleShot(2500, m_pSplash.get(), &QSplashScreen::close);
    QTimer::singleShot(2500, m_pMainWindow.get(), &QWidget::show);
}

CBrivantoStartup::~CBrivantoStartup()
{
    Shutdown();
}

void CBrivantoStartup::SplashMessage(const char* szText)
{
    m_pSplash->showMessage(QCoreApplication::translate("SplashScreen", szText) + "  ",
                           Qt::AlignRight | Qt::AlignBottom, QColor(0, 13, 59));
}

void CBrivantoStartup::FinishLog()
{
    std::cout << g_szSeparator << std::endl;
    std::cout << "Starting application Brivanto!" << std::endl;
    StopLogging();
}

int CBrivantoStartup::Exec()
{
    FinishLog();
    return QApplication::exec();
}

void CBrivantoStartup::Shutdown(const std::function<void(const char*)>& trace)
{
    if (m_bShutDown) return;
    m_bShutDown = true;
    StopLogging();
    auto step = [&trace](const char* szName) {
        if (trace) trace(szName);
    };
    step("KQ_UI_Release");
    KQ_UI_Release();
    step("COptions");
    // The series options read the options singleton; nothing may reach them once they are gone.
    SeriesOptions::Install(nullptr);
    COptions::getInstance();
    COptions::destroy();
    step("OpenCLManager");
    OpenCLManager::destroy();
    step("CGlobalState");
    CGlobalState::DeleteInstance();
    step("HDRMainWindow");
    m_pMainWindow.reset();
    step("QSplashScreen");
    m_pSplash.reset();
    step("QPixmap");
    m_pSplashPixmap.reset();
    step("plugin.ini");
    m_pPluginSettings.reset();
    step("HDRApplication");
    m_pApplication.reset();
}

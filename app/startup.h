// Start-up and shutdown of the program, factored so that a test can run them without the
// event loop: the constructor runs every step up to the two timers, Exec runs the loop,
// Shutdown releases everything in its fixed order.
#pragma once

#include <FreeImage.h>

#include <QString>

#include "calc/safefile.h"

#include <functional>
#include <memory>

class HDRApplication;
class HDRMainWindow;
class QPixmap;
class QSettings;
class QSplashScreen;

// While logging, standard output (the C and the C++ streams alike) goes to "startup.log" in the
// per-user folder; StopLogging gives it back to the console.
void StartLogging();
void StopLogging();
bool IsLogging();

// FreeImage's message callback: always to the console, never into the start-up log.
void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* szMessage);
// FreeImage's messages and libtiff's warnings and errors (process-wide, from any thread)
// through the decoder routers (calc/decodermessages.h) to that callback, one message at a
// time; nothing of libtiff reaches standard error.
void RouteTiffMessages();

// "Brivanto 200-3BF7CE82".
QString ApplicationIdentifier();

class CBrivantoStartup {
public:
    // Runs start-up up to and including the timers that close the splash and show the
    // window 2,500 ms later.
    CBrivantoStartup(int& argc, char** argv);
    ~CBrivantoStartup();
    CBrivantoStartup(const CBrivantoStartup&) = delete;
    CBrivantoStartup& operator=(const CBrivantoStartup&) = delete;

    // Ends the log and runs the event loop; returns its exit code.
    int Exec();
    // Ends the log without running the loop (tests).
    void FinishLog();
    // Releases the calculation library, the options, the OpenCL manager, the global state,
    // then the window, the splash, its picture, "plugin.ini" and the application object. The
    // callback hears the name of each step as it is taken.
    void Shutdown(const std::function<void(const char*)>& trace = {});

    HDRApplication* Application() const { return m_pApplication.get(); }
    HDRMainWindow* MainWindow() const { return m_pMainWindow.get(); }
    QSplashScreen* Splash() const { return m_pSplash.get(); }

private:
    void SplashMessage(const char* szText);

    std::unique_ptr<HDRApplication> m_pApplication;
    std::unique_ptr<SafeSettings> m_pPluginSettings;
    std::unique_ptr<QPixmap> m_pSplashPixmap;
    std::unique_ptr<QSplashScreen> m_pSplash;
    std::unique_ptr<HDRMainWindow> m_pMainWindow;
    bool m_bShutDown = false;
};

// Start-up and shutdown in-process, without the event loop: the log, the per-user files, the
// calculation settings, the splash-to-window change-over and the order of the teardown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QSplashScreen>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "calc/KQ_calc.h"
#include "services/bundlepaths.h"
#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "app/startup.h"
#include "bracketscene.h"
#include "scopedumask.h"

namespace {

QString ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Runs fn with standard output going into a pipe and returns what it wrote.
template <typename F>
std::string CaptureStdout(F fn)
{
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::fflush(stdout);
    const int iSaved = ::dup(STDOUT_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[1]);
    fn();
    std::fflush(stdout);
    ::dup2(iSaved, STDOUT_FILENO);
    ::close(iSaved);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
    ::close(fds[0]);
    return out;
}

struct SOutput {
    std::string strOut;
    std::string strErr;
};

// Runs fn with standard output and standard error going into files and returns both.
template <typename F>
SOutput CaptureOutput(F fn)
{
    SOutput output;
    std::fflush(stdout);
    std::fflush(stderr);
    FILE* pOut = std::tmpfile();
    FILE* pErr = std::tmpfile();
    if (!pOut || !pErr) return {"", "no temporary file"};
    const int iOut = ::dup(STDOUT_FILENO), iErr = ::dup(STDERR_FILENO);
    ::dup2(::fileno(pOut), STDOUT_FILENO);
    ::dup2(::fileno(pErr), STDERR_FILENO);
    fn();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(iOut, STDOUT_FILENO);
    ::dup2(iErr, STDERR_FILENO);
    ::close(iOut);
    ::close(iErr);
    for (auto [pFile, pText] : {std::pair{pOut, &output.strOut}, std::pair{pErr, &output.strErr}}) {
        std::rewind(pFile);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pFile)) > 0;) pText->append(buffer, n);
        std::fclose(pFile);
    }
    return output;
}

}  // namespace

TEST(FreeImageMessages, FormatLineOnlyForAKnownFormat)
{
    EXPECT_EQ(CaptureStdout([] { FreeImageErrorHandler(FIF_UNKNOWN, "broken file"); }), "\n*** broken file\n ***\n");
    EXPECT_EQ(CaptureStdout([] { FreeImageErrorHandler(FIF_JPEG, "bad marker"); }),
              "\n*** JPEG Format\nbad marker\n ***\n");
}

TEST(ApplicationIdentifier, IsFilledWith200)
{
    EXPECT_EQ(ApplicationIdentifier().toStdString(), "Brivanto 200-3BF7CE82");
}

TEST(CommandLineRequest, RelativePathsBecomeAbsoluteAndTheMarkerLeads)
{
    EXPECT_EQ(HDRApplication::RequestFromArguments({}, "/w").toStdString(), "");
    EXPECT_EQ(HDRApplication::RequestFromArguments({"a.jpg", "/x/b.jpg", "../c.jpg"}, "/w/d").toStdString(),
              "/w/d/a.jpg /x/b.jpg /w/c.jpg");
    EXPECT_EQ(HDRApplication::RequestFromArguments({"a.jpg", "-rawdevelopment"}, "/w").toStdString(),
              "-rawdevelopment /w/a.jpg");
    EXPECT_EQ(HDRApplication::RequestFromArguments({"p.Brivanto"}, "/w").toStdString(), "/w/p.Brivanto");
}

// Each argument is one path whatever its ending; the split at endings is only for a
// request text of the operating system.
TEST(CommandLineRequest, EachArgumentIsOnePath)
{
    const SOpenRequest mixed = SOpenRequest::FromArguments({"a.jpg", "b.tif", "/x/c d.tiff", "e.CR2", "f.png"}, "/w");
    EXPECT_EQ(mixed.eKind, SOpenRequest::eImageList);
    EXPECT_EQ(mixed.listPaths.join('|').toStdString(), "/w/a.jpg|/w/b.tif|/x/c d.tiff|/w/e.CR2|/w/f.png");
    EXPECT_FALSE(mixed.bRawDevelopment);

    const SOpenRequest one = SOpenRequest::FromArguments({"-rawdevelopment", "sub/x.tif"}, "/w");
    EXPECT_EQ(one.eKind, SOpenRequest::eImage);
    EXPECT_EQ(one.strPath.toStdString(), "/w/sub/x.tif");
    EXPECT_TRUE(one.bRawDevelopment);
    EXPECT_EQ(one.strText.toStdString(), "-rawdevelopment /w/sub/x.tif");

    const SOpenRequest project = SOpenRequest::FromArguments({"p.Brivanto"}, "/w");
    EXPECT_EQ(project.eKind, SOpenRequest::eProject);
    EXPECT_EQ(project.strPath.toStdString(), "/w/p.Brivanto");
    EXPECT_TRUE(project.strLoadText.isEmpty());

    EXPECT_EQ(SOpenRequest::FromArguments({}, "/w").eKind, SOpenRequest::eNothing);
    EXPECT_EQ(SOpenRequest::FromArguments({""}, "/w").eKind, SOpenRequest::eNothing);
}

// The start-up log replaces only a regular file (a link to one stays, its file takes the log
// and keeps its mode) and never opens a FIFO or device a link leads to: a FIFO without a
// reader would hold the start for ever. Without a log the lines stay on the console.
TEST(StartupLog, ReplacesOnlyARegularFileAndNeverBlocks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Brivanto"));
    const QString strLog = home.path() + "/Brivanto/startup.log";
    const QString strFifo = home.path() + "/fifo", strFile = home.path() + "/earlier.log";
    ASSERT_EQ(::mkfifo(QFile::encodeName(strFifo).constData(), 0644), 0);
    for (const QString& target : {strFifo, QStringLiteral("/dev/null")}) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(strLog).constData()), 0);
        StartLogging();
        const bool bLogging = IsLogging();
        StopLogging();
        EXPECT_FALSE(bLogging) << target.toStdString();
        EXPECT_TRUE(QFileInfo(strLog).isSymLink());
        ASSERT_TRUE(QFile::remove(strLog));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(strFifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    {
        QFile earlier(strFile);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier start\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(strFile).constData(), 0604), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(strFile).constData(), QFile::encodeName(strLog).constData()), 0);
    StartLogging();
    const bool bLogging = IsLogging();
    std::printf("this start\n");
    StopLogging();
    EXPECT_TRUE(bLogging);
    EXPECT_TRUE(QFileInfo(strLog).isSymLink());
    EXPECT_EQ(ReadAll(strFile), "this start\n");
    ASSERT_EQ(::stat(QFile::encodeName(strFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    qputenv("HOME", oldHome);
}

class Startup : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Under a mask where a mode set by hand (0644, 0755) shows: the per-user files
        // must take it.
        s_pUmask = new kqtest::ScopedUmask(kMask);
        s_pHome = new QTemporaryDir();
        // Home without the per-user folder: start-up must create it.
        qputenv("HOME", s_pHome->path().toLocal8Bit());
        BundlePaths::SetBundleFolderOverride(BRIVANTO_BUNDLE_DIR);
        // The two command-line pictures exist, so the window's load of them succeeds and
        // posts no error that would wait for the user.
        s_pImages = new QTemporaryDir();
        QDir::setCurrent(s_pImages->path());
        FreeImage_Initialise(FALSE);
        bracketscene::Write("a.jpg", "jpg", 600, 500, -1.0);
        bracketscene::Write("b.jpg", "jpg", 600, 500, 1.0);
        s_strWorkingFolder = QDir::currentPath();
        s_pStartup = new CBrivantoStartup(s_iArgc, s_szArgv);
        // Before the test framework writes its next line to standard output.
        s_pStartup->FinishLog();
    }
    static void TearDownTestSuite()
    {
        delete s_pStartup;
        s_pStartup = nullptr;
        BundlePaths::SetBundleFolderOverride(QString());
        delete s_pHome;
        delete s_pImages;
        delete s_pUmask;
        s_pUmask = nullptr;
    }

    static QString UserFile(const char* szName) { return s_pHome->path() + "/Brivanto/" + szName; }

    static constexpr mode_t kMask = 027;
    static inline kqtest::ScopedUmask* s_pUmask = nullptr;
    static inline QTemporaryDir* s_pHome = nullptr;
    static inline QTemporaryDir* s_pImages = nullptr;
    static inline CBrivantoStartup* s_pStartup = nullptr;
    static inline QString s_strWorkingFolder;
    static inline int s_iArgc = 3;
    static inline char s_szArg0[] = "brivanto";
    static inline char s_szArg1[] = "a.jpg";
    static inline char s_szArg2[] = "b.jpg";
    static inline char* s_szArgv[] = {s_szArg0, s_szArg1, s_szArg2, nullptr};
};

TEST_F(Startup, LogHoldsTheStartUpLinesInOrder)
{
    const QStringList lines = ReadAll(UserFile("startup.log")).split('\n');
    const QString strSeparator(61, '_');
    const QString strPaths = s_strWorkingFolder + "/a.jpg " + s_strWorkingFolder + "/b.jpg";
    const QStringList expected = {
        "Programm-ID: Brivanto 200-3BF7CE82",
        "Selected Locale: \\w\\w_\\w\\w",
        "",
        "Setting IdealThreadCount: [1-9]\\d*",
        strSeparator,
        "Checking availability of calculation methods",
        "CPU -> possible maximum picture size: 89\\.4785 Megapixel",
        "siErrorFlag: -1",
        "call KQ_UI_SetCalcForceMode\\(KQ_CALCMODE_CPU\\)",
        strSeparator,
        "OpenCL initialisation finished",
        "Argc: 3 Argv: " + QRegularExpression::escape(strPaths),
        "filmtypes\\.xml: .*",
        "Command Line Load:" + QRegularExpression::escape(strPaths),
    };
    // The request's load writes its own lines (files read, fusion times) before the end.
    const QStringList tail = {strSeparator, "Starting application Brivanto!", ""};
    ASSERT_GE(lines.size(), expected.size() + tail.size()) << ReadAll(UserFile("startup.log")).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(expected[i]));
        EXPECT_TRUE(re.match(lines[i]).hasMatch()) << "line " << i << ": " << lines[i].toStdString();
    }
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const QString& line = lines[lines.size() - tail.size() + i];
        EXPECT_EQ(line.toStdString(), tail[i].toStdString());
    }
    const QStringList load = lines.mid(expected.size(), lines.size() - expected.size() - tail.size());
    for (const char* szName : {"/a.jpg", "/b.jpg"})
        EXPECT_EQ(load.filter(QRegularExpression("Load: .*" + QRegularExpression::escape(szName) + "$")).size(), 1)
            << load.join('\n').toStdString();
    // After the log, standard output is the console again.
    EXPECT_FALSE(IsLogging());
}

TEST_F(Startup, PerUserFilesAndWorkingFolder)
{
    EXPECT_TRUE(QFileInfo(s_pHome->path() + "/Brivanto").isDir());
    QSettings plugin(UserFile("plugin.ini"), QSettings::IniFormat);
    EXPECT_EQ(plugin.value("ApplicationPath").toString(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFile::exists(UserFile("language.ini")));
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

TEST_F(Startup, CalculationLibraryRunsOnTheProcessor)
{
    EXPECT_EQ(KQ_UI_GetCalcForceMode(), KQ_CALCMODE_CPU);
    EXPECT_EQ(KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_CPU), 1073741824.0);
    EXPECT_EQ(KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU), 0.0);
    EXPECT_EQ(KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU), 0.0);
    EXPECT_TRUE(KQ_UI_GetTexturePointer(0));
    EXPECT_TRUE(KQ_UI_GetTexturePointer(23));
}

TEST_F(Startup, SplashAndWindowChangeOverAfterTwoAndAHalfSeconds)
{
    ASSERT_TRUE(s_pStartup->Splash());
    ASSERT_TRUE(s_pStartup->MainWindow());
    EXPECT_FALSE(s_pStartup->Splash()->pixmap().isNull()) << "startup.png of the bundle";
    EXPECT_TRUE(s_pStartup->Splash()->isVisible());
    EXPECT_FALSE(s_pStartup->MainWindow()->isVisible());
    QElapsedTimer timer;
    timer.start();
    while (!s_pStartup->MainWindow()->isVisible() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(s_pStartup->MainWindow()->isVisible());
    EXPECT_FALSE(s_pStartup->Splash()->isVisible());
    EXPECT_EQ(s_pStartup->MainWindow(), g_pHDRMainWindow);
}

TEST_F(Startup, FileOpenEventsWaitForTheWindowThenGoToIt)
{
    HDRApplication* pApp = s_pStartup->Application();
    HDRMainWindow* pWindow = s_pStartup->MainWindow();
    QStringList loads;
    pWindow->m_RequestTargets.loadImage = [&loads](const QString& s) { loads << s; };
    // Without a window the last request waits in the application object.
    g_pHDRMainWindow = nullptr;
    QFileOpenEvent first(QString("/x/first.jpg"));
    QFileOpenEvent second(QString("/x/second.jpg"));
    EXPECT_TRUE(QCoreApplication::sendEvent(pApp, &first));
    EXPECT_TRUE(QCoreApplication::sendEvent(pApp, &second));
    EXPECT_EQ(pApp->PendingRequest().toStdString(), "/x/second.jpg");
    EXPECT_TRUE(loads.isEmpty());
    // With the window each request is interpreted at once.
    g_pHDRMainWindow = pWindow;
    QFileOpenEvent third(QString("/x/third.jpg"));
    EXPECT_TRUE(QCoreApplication::sendEvent(pApp, &third));
    EXPECT_EQ(loads, QStringList({"/x/third.jpg"}));
    pWindow->m_RequestTargets = {};
}

// Every TIFF FreeImage reads or writes makes libtiff speak (dozens of lines a file, from
// each loading thread): after start-up none of it reaches standard error; a message about a
// damaged file comes through the image-library handler, and the lookups of EXIF tags that
// FreeImage makes on our own results and on the photographs are not reported at all.
TEST_F(Startup, TiffMessagesGoThroughTheImageLibraryHandler)
{
    const QString strFolder = s_pImages->path();
    const QString strPhoto = strFolder + "/photo16.tiff";
    const QString strResult = strFolder + "/result16.tiff";
    const QString strDamaged = strFolder + "/damaged.tif";
    ASSERT_TRUE(bracketscene::Write(QFile::encodeName(strPhoto).toStdString(), "tiff", 64, 48, 0.0));
    // A directory that lacks the strips: libtiff refuses it.
    QFile damaged(strDamaged);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    const char bytes[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0, 1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    damaged.write(bytes, sizeof bytes);
    damaged.close();

    std::vector<unsigned short> picture(64 * 48 * 3, 30000);
    const SOutput output = CaptureOutput([&] {
        ASSERT_TRUE(ResultWriter::SaveImageFile(strResult, picture.data(), 64, 48, strPhoto));
        std::vector<std::thread> loads;
        for (int i = 0; i < 4; ++i)
            loads.emplace_back([&, i] {
                const QByteArray path = QFile::encodeName(i % 2 ? strResult : strPhoto);
                FIBITMAP* pBitmap = FreeImage_Load(FIF_TIFF, path.constData(), 0);
                EXPECT_TRUE(pBitmap) << path.constData();
                if (pBitmap) FreeImage_Unload(pBitmap);
            });
        for (std::thread& load : loads) load.join();
        EXPECT_FALSE(FreeImage_Load(FIF_TIFF, QFile::encodeName(strDamaged).constData(), 0));
    });
    EXPECT_EQ(output.strErr, "");
    EXPECT_EQ(output.strOut.find("unknown tag"), std::string::npos) << output.strOut;
    EXPECT_NE(output.strOut.find("*** TIFF Format\nMissingRequired: "), std::string::npos) << output.strOut;
    EXPECT_NE(output.strOut.find("StripOffsets"), std::string::npos) << output.strOut;
}

TEST_F(Startup, ShutdownReleasesInItsOrder)
{
    // The loaded series counts as an unsaved project; closing would ask first.
    KQ_UI_SetAskForSaveProjectMode(0);
    s_pStartup->MainWindow()->close();
    EXPECT_TRUE(QFile::exists(UserFile("window.ini")));
    std::vector<std::string> steps;
    s_pStartup->Shutdown([&steps](const char* szStep) { steps.push_back(szStep); });
    const std::vector<std::string> expected = {"KQ_UI_Release", "COptions",      "OpenCLManager", "CGlobalState",
                                               "HDRMainWindow", "QSplashScreen", "QPixmap",       "plugin.ini",
                                               "HDRApplication"};
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(g_pHDRMainWindow);
    EXPECT_FALSE(COptions::getInstancePtr());
    EXPECT_FALSE(QCoreApplication::instance());
    EXPECT_FALSE(KQ_UI_GetTexturePointer(0));
}

// Everything start-up, the window and its close wrote into the per-user folder (the folder
// itself, the log, plugin, language, options and window state files, ...) has the mode of a
// new file or folder under the mask the start ran with.
TEST_F(Startup, EveryPerUserFileTakesTheUmask)
{
    auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
    };
    const QString strUser = s_pHome->path() + "/Brivanto";
    EXPECT_EQ(modeOf(strUser), 0777u & ~kMask);
    QStringList seen;
    QDirIterator it(strUser, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        seen << QDir(strUser).relativeFilePath(path);
        EXPECT_EQ(modeOf(path), (it.fileInfo().isDir() ? 0777u : 0666u) & ~kMask) << path.toStdString();
    }
    for (const char* szName : {"startup.log", "plugin.ini", "language.ini", "window.ini"})
        EXPECT_TRUE(seen.contains(szName)) << szName << " in " << seen.join(' ').toStdString();
}

// Shell services: options singleton and display language, project registry, the
// thread-safe pixmap hand-off, folder memory and the shortcut file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "services/bundlepaths.h"
#include "services/foldermemory.h"
#include "services/hdrpixmapcreator.h"
#include "services/options.h"
#include "series/project.h"
#include "services/shortcuts.h"

namespace {

QApplication* App()
{
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
    }
    return app;
}

// Points HOME at a fresh folder for one test.
class TempHome {
public:
    TempHome() : m_Old(qgetenv("HOME")) { qputenv("HOME", m_Dir.path().toLocal8Bit()); }
    ~TempHome() { qputenv("HOME", m_Old); }
    QString Path() const { return m_Dir.path(); }

private:
    QTemporaryDir m_Dir;
    QByteArray m_Old;
};

QString StoredLocale()
{
    QSettings settings(COptions::LanguageFilePath(), QSettings::IniFormat);
    return settings.value("locale").toString();
}

}  // namespace

TEST(Options, LocaleValidation)
{
    struct Case {
        const char* locale;
        bool valid;
    } cases[] = {{"de_DE", true}, {"en_GB", true}, {"en_US", true}, {"fr_FR", true}, {"it_IT", true},
                 {"es_ES", true}, {"de_de", false}, {"en_AU", false}, {"", false}, {"de_DE ", false}};
    for (const Case& c : cases) EXPECT_EQ(COptions::CheckValidLocale(c.locale), c.valid) << c.locale;
    EXPECT_EQ(COptions::Locales().first(), "de_DE");
}

namespace {

// A bundle folder of its own with the translation files a case asks for.
class TempBundle {
public:
    TempBundle()
    {
        QDir(m_Dir.path()).mkpath("translations");
        BundlePaths::SetBundleFolderOverride(m_Dir.path());
    }
    ~TempBundle() { BundlePaths::SetBundleFolderOverride(QString()); }

    QString QmPath(const QString& locale) const
    {
        return m_Dir.path() + "/translations/brivanto_" + locale + ".qm";
    }
    // The program's real translation file of a locale.
    void AddReal(const QString& locale) const
    {
        ASSERT_TRUE(QFile::copy(QString(BRIVANTO_BUNDLE_DIR) + "/translations/brivanto_" + locale + ".qm",
                                QmPath(locale)))
            << locale.toStdString();
    }
    // A file that translates texts but not "Program"/"VERSION_NAME".
    void AddIncomplete(const QString& locale) const
    {
        ASSERT_TRUE(QFile::copy(QString(TEST_DATA_DIR) + "/brivanto_incomplete.qm", QmPath(locale)));
    }
    void AddGarbage(const QString& locale) const
    {
        QFile file(QmPath(locale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a translation file");
    }

private:
    QTemporaryDir m_Dir;
};

class SystemLocale {
public:
    explicit SystemLocale(const char* name) { COptions::SetSystemLocaleOverride(name); }
    ~SystemLocale() { COptions::SetSystemLocaleOverride(QString()); }
};

const QStringList kAll = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};

}  // namespace

TEST(Options, LocaleChoice)
{
    App();
    // stored: nullptr = no "language.ini", "-" = the file without the key "locale".
    // continueText: what the loaded translator makes of "Fortfahren" (empty: untranslated),
    // which tells which file was loaded.
    struct Case {
        const char* what;
        const char* stored;
        const char* system;
        QStringList real;
        QStringList incomplete;
        QStringList garbage;
        const char* chosen;
        const char* continueText;
    } cases[] = {
        {"unsupported system locale", nullptr, "en_AU", kAll, {}, {}, "en_GB", "Continue"},
        {"supported system locale", nullptr, "fr_FR", kAll, {}, {}, "fr_FR", "Continuer"},
        {"system locale with a missing file", nullptr, "it_IT", {"en_US", "es_ES"}, {}, {}, "en_US", "Continue"},
        {"stored locale wins over the system", "es_ES", "fr_FR", kAll, {}, {}, "es_ES", "Continuar"},
        {"stored locale without its file", "fr_FR", "fr_FR", {"de_DE"}, {}, {}, "de_DE", ""},
        {"stored text compared exactly", "de_de", "de_DE", kAll, {}, {}, "en_GB", "Continue"},
        {"file without the key: not the system", "-", "de_DE", kAll, {}, {}, "en_GB", "Continue"},
        {"unreadable file", "it_IT", "it_IT", {"es_ES"}, {}, {"it_IT"}, "es_ES", "Continuar"},
        {"file without VERSION_NAME", "fr_FR", "fr_FR", {"it_IT"}, {"fr_FR", "de_DE"}, {}, "it_IT", "Continua"},
        {"no file at all keeps the candidate", "fr_FR", "de_DE", {}, {}, {}, "fr_FR", ""},
        {"no usable file keeps the candidate", nullptr, "en_US", {}, {"en_US"}, {"de_DE"}, "en_US", "Poursuivre"},
    };
    COptions* options = COptions::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        TempBundle bundle;
        SystemLocale system(c.system);
        for (const QString& l : c.real) bundle.AddReal(l);
        for (const QString& l : c.incomplete) bundle.AddIncomplete(l);
        for (const QString& l : c.garbage) bundle.AddGarbage(l);
        QDir(home.Path()).mkpath("Brivanto");
        if (c.stored) {
            QSettings settings(COptions::LanguageFilePath(), QSettings::IniFormat);
            if (QString(c.stored) == "-")
                settings.setValue("other", 1);
            else
                settings.setValue("locale", c.stored);
        }
        options->init();
        EXPECT_EQ(options->GetLocale(), QString(c.chosen));
        EXPECT_EQ(StoredLocale(), QString(c.chosen));
        EXPECT_EQ(options->GetTranslator()->translate("HDRProgressWindow", "Fortfahren"), QString(c.continueText));
        EXPECT_EQ(options->IsLocaleAvailable(c.chosen), c.real.contains(c.chosen));
    }
    COptions::destroy();
}

TEST(Options, InitResetsModesAndReloadsTheInstalledTranslator)
{
    App();
    TempHome home;
    TempBundle bundle;
    for (const QString& l : kAll) bundle.AddReal(l);
    COptions* options = COptions::getInstance();
    EXPECT_EQ(COptions::getInstancePtr(), options);
    options->SetLocale("en_US");
    options->init();
    options->InstallTranslator();
    options->InstallTranslator();  // once only
    EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren"), "Continue");
    EXPECT_EQ(QCoreApplication::translate("Program", "VERSION_NAME"), "Brivanto");

    // The user switches preview and real-time mode off; a new project turns both on again.
    options->m_bPreviewMode = false;
    options->m_bRealTimeMode = false;
    // A new language is stored at once but shown from the next init on.
    options->SetLocale("it_IT");
    EXPECT_EQ(options->GetLocale(), "it_IT");
    EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren"), "Continue");
    options->init();
    EXPECT_TRUE(options->m_bPreviewMode);
    EXPECT_TRUE(options->m_bRealTimeMode);
    EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren"), "Continua");

    // An unsupported locale changes neither the object nor the file.
    options->SetLocale("xx_XX");
    options->SetLocale("de_de");
    EXPECT_EQ(options->GetLocale(), "it_IT");
    EXPECT_EQ(StoredLocale(), "it_IT");
    EXPECT_TRUE(COptions::LanguageFilePath().startsWith(home.Path() + "/Brivanto/"));
    COptions::destroy();
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
    // The destroyed options took their translator out of the application.
    EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren"), "Fortfahren");
}

// Qt's own texts (standard buttons, file dialogs) speak the program's language: Qt's
// translation is installed beside the program's at the start and follows every switch;
// English has none.
TEST(Options, QtTextsFollowTheLanguage)
{
    App();
    for (const char* locale : {"de_DE", "fr_FR", "it_IT", "es_ES"}) {
        const QString strPath = COptions::QtTranslationFilePath(locale);
        if (!QFileInfo(strPath).isFile()) GTEST_SKIP() << "Qt's translation is not installed: " << strPath.toStdString();
    }
    EXPECT_TRUE(COptions::QtTranslationFilePath("en_GB").isEmpty());
    EXPECT_TRUE(COptions::QtTranslationFilePath("en_US").isEmpty());
    TempHome home;
    TempBundle bundle;
    for (const QString& l : kAll) bundle.AddReal(l);
    auto cancelButton = [] {
        QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text().toStdString();
    };
    COptions* options = COptions::getInstance();
    // The start under German.
    options->SetLocale("de_DE");
    options->init();
    options->InstallTranslator();
    EXPECT_EQ(cancelButton(), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Suchen in:");
    EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren").toStdString(), "Fortfahren");

    struct Case {
        const char* locale;
        const char* cancel;
        const char* lookIn;
        const char* continueText;  // the program's own text beside Qt's
    } cases[] = {{"en_GB", "Cancel", "Look in:", "Continue"},    {"fr_FR", "Annuler", "Voir dans :", "Continuer"},
                 {"it_IT", "Annulla", "Cerca in:", "Continua"},   {"es_ES", "Cancelar", "Ver en:", "Continuar"},
                 {"en_US", "Cancel", "Look in:", "Continue"},     {"de_DE", "Abbrechen", "Suchen in:", "Fortfahren"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // A switch is stored at once and shown from the next init on, Qt's texts as the program's.
        options->SetLocale(c.locale);
        options->init();
        EXPECT_EQ(cancelButton(), c.cancel);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.lookIn);
        EXPECT_EQ(QCoreApplication::translate("HDRProgressWindow", "Fortfahren").toStdString(), c.continueText);
        EXPECT_EQ(options->GetQtTranslator()->isEmpty(), QString(c.locale).startsWith("en_"));
    }
    COptions::destroy();
    // The destroyed options took Qt's translator out of the application too.
    EXPECT_EQ(cancelButton(), "Cancel");
}

namespace {

std::vector<std::string> g_Calls;

class Participant : public IProject {
public:
    explicit Participant(std::string name) : m_Name(std::move(name)) {}
    void SaveProject(QSettings&, QString const& folder) const override
    {
        EXPECT_TRUE(IProject::s_bSaving);
        EXPECT_FALSE(IProject::s_bLoading);
        g_Calls.push_back("save " + m_Name + " " + folder.toStdString());
    }
    void LoadProject(QSettings&, QString const& folder) override
    {
        EXPECT_TRUE(IProject::s_bLoading);
        g_Calls.push_back("load " + m_Name + " " + folder.toStdString());
    }
    std::string m_Name;
};

int SlotOf(const IProject* p)
{
    for (int i = 0; i < IProject::SlotCount; ++i)
        if (IProject::s_ppPtr[i] == p) return i;
    return -1;
}

}  // namespace

TEST(ProjectRegistry, SlotsOrderAndReuse)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.Brivanto"), QSettings::IniFormat);
    g_Calls.clear();
    {
        Participant exposureDock("exposure"), operatorDock("operator"), presetsDock("presets"), ppDock("pp");
        auto* series = new Participant("series");
        EXPECT_EQ(SlotOf(series), 4);
        IProject::Save(settings, "/d");
        EXPECT_FALSE(IProject::s_bSaving);
        EXPECT_EQ(g_Calls, (std::vector<std::string>{"save exposure /d", "save operator /d", "save presets /d",
                                                     "save pp /d", "save series /d"}));
        // A new series takes the freed slot 4 again.
        delete series;
        auto* next = new Participant("next");
        EXPECT_EQ(SlotOf(next), 4);
        // A slot freed in the middle goes to the next participant, which is then called second.
        {
            std::vector<Participant*> more;
            for (int i = 0; i < 3; ++i) more.push_back(new Participant("extra" + std::to_string(i)));
            Participant ninth("ninth");
            EXPECT_EQ(SlotOf(&ninth), -1);  // all eight taken: not registered
            for (Participant* p : more) delete p;
        }
        EXPECT_EQ(IProject::s_ppPtr[7], nullptr);
        g_Calls.clear();
        IProject::Load(settings, "/e");
        EXPECT_FALSE(IProject::s_bLoading);
        EXPECT_EQ(g_Calls, (std::vector<std::string>{"load exposure /e", "load operator /e", "load presets /e",
                                                     "load pp /e", "load next /e"}));
        delete next;
    }
    for (IProject* p : IProject::s_ppPtr) EXPECT_EQ(p, nullptr);
}

namespace {

// Runs the GUI thread's event loop until the condition holds.
template <class Condition>
void SpinUntil(Condition condition)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    poll.start(1);
    if (!condition()) loop.exec();
}

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

}  // namespace

TEST(PixmapHandOff, OnTheGuiThreadConvertsDirectly)
{
    App();
    QImage image = Filled(6, 4, 0xFF336699u);
    const int servedBefore = HDRPixmapHandOff::Instance()->ServedRequests();
    HDRPixmapCreator creator(&image);
    ASSERT_EQ(creator.m_Pixmap.size(), QSize(6, 4));
    EXPECT_EQ(creator.m_Pixmap.toImage().pixel(5, 3), 0xFF336699u);
    QImage nullImage;
    HDRPixmapCreator nullCreator(&nullImage);
    EXPECT_TRUE(nullCreator.m_Pixmap.isNull());
    EXPECT_EQ(HDRPixmapHandOff::Instance()->ServedRequests(), servedBefore);  // no request queued
}

TEST(PixmapHandOff, WorkersRequestingAtOnceEachGetTheirOwnPicture)
{
    App();
    constexpr int kWorkers = 4;
    constexpr int kRounds = 25;
    const int servedBefore = HDRPixmapHandOff::Instance()->ServedRequests();
    int nullRequests = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<QImage> images;
        for (int i = 0; i < kWorkers; ++i)
            images.push_back(i == 3 && round % 5 == 0 ? QImage()
                                                       : Filled(3 + i, 2 + round % 7, qRgb(10 * i, round, 200)));
        for (const QImage& image : images) nullRequests += image.isNull() ? 1 : 0;
        std::vector<QPixmap> results(kWorkers);
        std::atomic<int> ready{0}, done{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < kWorkers; ++i)
            workers.emplace_back([&, i] {
                // Start together so the requests really compete for the hand-off.
                ++ready;
                while (ready < kWorkers) std::this_thread::yield();
                HDRPixmapCreator creator(&images[i]);
                results[i] = creator.m_Pixmap;
                ++done;
            });
        SpinUntil([&] { return done == kWorkers; });
        for (std::thread& t : workers) t.join();
        for (int i = 0; i < kWorkers; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " worker " << i);
            if (images[i].isNull()) {
                EXPECT_TRUE(results[i].isNull());
                continue;
            }
            ASSERT_EQ(results[i].size(), images[i].size());
            EXPECT_EQ(results[i].toImage().pixel(0, 0), images[i].pixel(0, 0));
        }
    }
    EXPECT_EQ(HDRPixmapHandOff::Instance()->ServedRequests(), servedBefore + kWorkers * kRounds);
    EXPECT_GT(nullRequests, 0);
}

namespace {

// The GUI thread joins a worker that asks for a pixmap: without the blocked scope this would
// hang for ever. Returns whether the worker's pixmap was null.
bool JoinWorkerThatRequestsAPixmap()
{
    QImage image = Filled(2, 2, 0xFF000000u);
    bool bNull = false;
    HDRPixmapHandOff::GuiThreadBlocked blocked;
    std::thread worker([&] {
        HDRPixmapCreator creator(&image);
        bNull = creator.m_Pixmap.isNull();
    });
    worker.join();
    return bNull;
}

}  // namespace

TEST(PixmapHandOff, GuiThreadBlockedOnAWorkerDoesNotDeadlock)
{
    App();
#ifdef QT_NO_DEBUG
    EXPECT_TRUE(JoinWorkerThatRequestsAPixmap());
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(JoinWorkerThatRequestsAPixmap(), "GUI thread blocks on workers");
#endif
    // After the scope the hand-off serves workers again.
    QImage image = Filled(5, 5, 0xFF00FF00u);
    QPixmap result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        HDRPixmapCreator creator(&image);
        result = creator.m_Pixmap;
        done = true;
    });
    SpinUntil([&] { return done.load(); });
    worker.join();
    EXPECT_EQ(result.size(), QSize(5, 5));
}

TEST(PixmapHandOff, OpeningTheBlockedScopeServesAPendingRequest)
{
    App();
    // A worker has posted its request, but the GUI thread has not reached its event loop yet
    // when it starts to wait for that worker: entering the scope serves the request.
    QImage image = Filled(7, 3, 0xFF123456u);
    const int servedBefore = HDRPixmapHandOff::Instance()->ServedRequests();
    QPixmap result;
    std::thread worker([&] {
        HDRPixmapCreator creator(&image);
        result = creator.m_Pixmap;
    });
    // Wait (without an event loop) until the request is pending, then block on the worker.
    while (!HDRPixmapHandOff::Instance()->IsRequestPending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        HDRPixmapHandOff::GuiThreadBlocked blocked;
        worker.join();
    }
    EXPECT_EQ(result.size(), QSize(7, 3));
    QCoreApplication::processEvents();  // the queued signal finds nothing left to do
    EXPECT_EQ(HDRPixmapHandOff::Instance()->ServedRequests(), servedBefore + 1);
}

TEST(FolderMemory, StoresAndReadsTheLastFolder)
{
    TempHome home;
    // A new account: nothing stored, and reading creates no file.
    EXPECT_EQ(FolderMemory::pathfromFolderSettings("lastDialogPath"), QString());
    EXPECT_FALSE(QFile::exists(FolderMemory::FilePath()));
    EXPECT_EQ(FolderMemory::FilePath(), home.Path() + "/Brivanto/lastsaveformat.ini");

    struct Case {
        const char* path;
        bool cut;
        const char* stored;
    } cases[] = {
        {"C:\\a\\b.tif", true, "C:/a"},
        {"C:\\a\\b.tif", false, "C:/a/b.tif"},
        {"/home/u/Bilder/serie/img_01.jpg", true, "/home/u/Bilder/serie"},
        {"/home/u/Bilder/serie", false, "/home/u/Bilder/serie"},
        {"mixed\\sep/x.png", true, "mixed/sep"},
        {"noslash.tif", true, "noslash.tif"},
        {"/top.tif", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderMemory::pathToFolderSettings(c.path, "lastDialogPath", c.cut), QString(c.stored));
        EXPECT_EQ(FolderMemory::pathfromFolderSettings("lastDialogPath"), QString(c.stored));
    }
    // Other keys live beside it; a missing key reads empty.
    FolderMemory::pathToFolderSettings("/x/y/z.tif", "batchTarget", false);
    EXPECT_EQ(FolderMemory::pathfromFolderSettings("batchTarget"), "/x/y/z.tif");
    EXPECT_EQ(FolderMemory::pathfromFolderSettings("lastDialogPath"), QString(""));
    EXPECT_EQ(FolderMemory::pathfromFolderSettings("neverStored"), QString());
}

// Readable sequences in failure messages.
void PrintTo(const QKeySequence& sequence, std::ostream* os)
{
    *os << '"' << sequence.toString(QKeySequence::PortableText).toStdString() << "\" (" << sequence.count()
        << " keys)";
}

namespace {

// A new file each time: QSettings caches a file by path and may not notice a rewrite of the
// same size within the same second.
QString WriteShortcutFile(const QTemporaryDir& dir, const QString& text)
{
    static int s_iFile = 0;
    const QString path = dir.filePath(QString("shortcuts%1.ini").arg(++s_iFile));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return path;
}

}  // namespace

TEST(Shortcuts, ValueGrammar)
{
    App();
    QTemporaryDir dir;
    struct Case {
        const char* what;
        const char* line;  // nullptr: the key is not in the file
        bool found;        // the lookup yields a sequence (possibly empty)
        QKeySequence expected;
    } cases[] = {
        {"standard key", "QKeySequence::Quit", true, QKeySequence(QKeySequence::Quit)},
        {"standard key Open", "QKeySequence::Open", true, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"standard key SaveAs", "QKeySequence::SaveAs", true, QKeySequence(QKeySequence::SaveAs)},
        {"standard key, wrong case", "QKeySequence::quit", true, QKeySequence()},
        {"prefix without a name", "QKeySequence::", true, QKeySequence()},
        {"prefix with a different case is unreadable key text", "qkeysequence::Quit", true, QKeySequence()},
        {"standard key newer than the format", "QKeySequence::FullScreen", true, QKeySequence()},
        {"key text", "Ctrl+Shift+S", true, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"short key text", "F5", true, QKeySequence(Qt::Key_F5)},
        {"quoted text with a comma", "\"Ctrl+,\"", true, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"two-stroke sequence", "\"Ctrl+K, Ctrl+L\"", true, QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_L)},
        {"garbage", "Strg+Hyper+Banana", true, QKeySequence()},
        {"modifier without a key", "Ctrl+", true, QKeySequence()},
        {"second stroke unreadable", "\"Ctrl+K, Banana\"", true, QKeySequence()},
        {"empty value", "", false, QKeySequence()},
        {"missing key", nullptr, false, QKeySequence()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = WriteShortcutFile(
            dir, c.line ? QString("[Menu]\nexitAct=%1\n").arg(c.line) : QString("[Menu]\nhelpAct=F1\n"));
        HDRShortcutFile shortcuts(file);
        shortcuts.SetGroup("Menu");
        QKeySequence sequence;
        EXPECT_EQ(shortcuts.Lookup("exitAct", &sequence), c.found);
        if (c.found) {
            EXPECT_EQ(sequence, c.expected) << sequence.toString().toStdString();
        }

        QAction action;
        action.setShortcut(QKeySequence(Qt::Key_F12));  // shows whether the action was touched
        shortcuts.setShortcut(&action, "exitAct");
        EXPECT_EQ(action.shortcut(), c.found ? c.expected : QKeySequence(Qt::Key_F12));

        QObject window;
        std::unique_ptr<QShortcut> shortcut(shortcuts.createShortcut(&window, "exitAct"));
        EXPECT_EQ(shortcut != nullptr, c.found);
        if (shortcut) {
            EXPECT_EQ(shortcut->key(), c.expected);
            EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
            EXPECT_EQ(shortcut->parent(), &window);
        }
    }
}

TEST(Shortcuts, GroupsAndFiles)
{
    App();
    QTemporaryDir dir;
    // Keys are read only in the group set; "a/b" keys are not groups of their own.
    const QString file = WriteShortcutFile(dir, "[Menu]\nsaveProjectAct=Ctrl+S\n[Other]\npZoomInAct=Ctrl+Up\n");
    HDRShortcutFile shortcuts(file);
    QKeySequence sequence;
    shortcuts.SetGroup("Other");
    EXPECT_FALSE(shortcuts.Lookup("saveProjectAct", &sequence));
    EXPECT_TRUE(shortcuts.Lookup("pZoomInAct", &sequence));
    EXPECT_EQ(sequence, QKeySequence(Qt::CTRL | Qt::Key_Up));
    shortcuts.SetGroup("Menu");
    EXPECT_TRUE(shortcuts.Lookup("saveProjectAct", &sequence));

    // A missing file reads as a file without keys.
    HDRShortcutFile missing(dir.filePath("none.ini"));
    missing.SetGroup("Menu");
    EXPECT_FALSE(missing.Lookup("saveProjectAct", &sequence));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.ini")));

    EXPECT_EQ(HDRShortcutFile::Groups(), QStringList({"Menu", "PaintToolBar", "Other"}));
    EXPECT_EQ(HDRShortcutFile::GroupKeys("Menu").size(), 23);
    EXPECT_EQ(HDRShortcutFile::GroupKeys("PaintToolBar").size(), 15);
    EXPECT_EQ(HDRShortcutFile::GroupKeys("Other").size(), 3);
    EXPECT_TRUE(HDRShortcutFile::GroupKeys("menu").isEmpty());
    EXPECT_FALSE(HDRShortcutFile::GroupKeys("Menu").contains("undoAct"));
    EXPECT_FALSE(HDRShortcutFile::GroupKeys("Menu").contains("showHistogramAct"));
    EXPECT_TRUE(HDRShortcutFile::GroupKeys("Menu").contains("showHistogramMenuAct"));

    // The path of the bundle's file.
    BundlePaths::SetBundleFolderOverride("/opt/brivanto");
    EXPECT_EQ(HDRShortcutFile::DefaultFilePath(), "/opt/brivanto/settings/shortcuts.ini");
    BundlePaths::SetBundleFolderOverride(QString());
}

TEST(Shortcuts, StandardKeyNames)
{
    // The 65 names in order map to the enumerators 1..65; anything else to UnknownKey.
    const char* names[] = {
        "HelpContents", "WhatsThis", "Open", "Close", "Save", "New", "Delete", "Cut", "Copy", "Paste", "Undo",
        "Redo", "Back", "Forward", "Refresh", "ZoomIn", "ZoomOut", "Print", "AddTab", "NextChild",
        "PreviousChild", "Find", "FindNext", "FindPrevious", "Replace", "SelectAll", "Bold", "Italic",
        "Underline", "MoveToNextChar", "MoveToPreviousChar", "MoveToNextWord", "MoveToPreviousWord",
        "MoveToNextLine", "MoveToPreviousLine", "MoveToNextPage", "MoveToPreviousPage", "MoveToStartOfLine",
        "MoveToEndOfLine", "MoveToStartOfBlock", "MoveToEndOfBlock", "MoveToStartOfDocument",
        "MoveToEndOfDocument", "SelectNextChar", "SelectPreviousChar", "SelectNextWord", "SelectPreviousWord",
        "SelectNextLine", "SelectPreviousLine", "SelectNextPage", "SelectPreviousPage", "SelectStartOfLine",
        "SelectEndOfLine", "SelectStartOfBlock", "SelectEndOfBlock", "SelectStartOfDocument",
        "SelectEndOfDocument", "DeleteStartOfWord", "DeleteEndOfWord", "DeleteEndOfLine",
        "InsertParagraphSeparator", "InsertLineSeparator", "SaveAs", "Preferences", "Quit"};
    ASSERT_EQ(std::size(names), 65u);
    for (int i = 0; i < 65; ++i) EXPECT_EQ(int(HDRShortcutFile::getStandardKey(names[i])), i + 1) << names[i];
    for (const char* other : {"", "UnknownKey", "quit", "Quit ", "FullScreen", "Deselect", "Cancel"})
        EXPECT_EQ(HDRShortcutFile::getStandardKey(other), QKeySequence::UnknownKey) << other;
}

TEST(Shortcuts, ShippedFile)
{
    App();
    const QString path = QString(BRIVANTO_BUNDLE_DIR) + "/settings/shortcuts.ini";
    ASSERT_TRUE(QFile::exists(path));
    QSettings raw(path, QSettings::IniFormat);
    // Every key in the file is one the program reads (a misspelt key would silently do nothing).
    for (const QString& key : raw.allKeys()) {
        const qsizetype slash = key.indexOf('/');
        ASSERT_GT(slash, 0) << key.toStdString();
        EXPECT_TRUE(HDRShortcutFile::GroupKeys(key.left(slash)).contains(key.mid(slash + 1))) << key.toStdString();
    }
    // Every bound value gives a working sequence, and no two commands share one: all three
    // groups live in the main window, where an ambiguous shortcut fires neither command.
    HDRShortcutFile shortcuts(path);
    QHash<QKeySequence, QString> owners;
    int bound = 0;
    for (const QString& group : HDRShortcutFile::Groups()) {
        shortcuts.SetGroup(group);
        for (const QString& name : HDRShortcutFile::GroupKeys(group)) {
            QKeySequence sequence;
            if (!shortcuts.Lookup(name, &sequence)) continue;
            ++bound;
            EXPECT_FALSE(sequence.isEmpty()) << name.toStdString();
            EXPECT_FALSE(owners.contains(sequence))
                << name.toStdString() << " and " << owners.value(sequence).toStdString() << " share "
                << sequence.toString().toStdString();
            owners.insert(sequence, name);
        }
    }
    EXPECT_GE(bound, 30);
    // The usual keys are there.
    shortcuts.SetGroup("Menu");
    QKeySequence sequence;
    for (const char* name : {"openProjectAct", "saveProjectAct", "saveProjectAsAct", "exitAct"})
        EXPECT_TRUE(shortcuts.Lookup(name, &sequence)) << name;
    shortcuts.SetGroup("Other");
    for (const char* name : {"pZoomInAct", "pZoomOutAct", "pZoomActualSizeAct"})
        EXPECT_TRUE(shortcuts.Lookup(name, &sequence)) << name;
}

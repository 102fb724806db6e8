// Shell services of the engine: options singleton and language file, project registry,
// and the thread-safe pixmap hand-off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/hdrpixmapcreator.h"
#include "app/options.h"
#include "app/project.h"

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

TEST(Options, InitResetsModesAndStoresTheLocale)
{
    App();
    TempHome home;
    COptions* options = COptions::getInstance();
    EXPECT_EQ(COptions::getInstancePtr(), options);
    struct Case {
        const char* stored;
        const char* chosen;
    } cases[] = {
        {"de_de", "en_GB"},  // invalid stored text: English
        {"fr_FR", "fr_FR"},  // no translation file is available: the candidate stays
        {"es_ES", "es_ES"},
    };
    for (const Case& c : cases) {
        {
            QSettings settings(COptions::LanguageFilePath(), QSettings::IniFormat);
            settings.setValue("locale", c.stored);
        }
        options->m_bPreviewMode = false;
        options->m_bRealTimeMode = false;
        options->init();
        EXPECT_TRUE(options->m_bPreviewMode);
        EXPECT_TRUE(options->m_bRealTimeMode);
        EXPECT_EQ(options->GetLocale(), QString(c.chosen)) << c.stored;
        EXPECT_EQ(StoredLocale(), QString(c.chosen)) << c.stored;
    }
    // An unsupported locale changes neither the object nor the file.
    options->SetLocale("xx_XX");
    EXPECT_EQ(options->GetLocale(), "es_ES");
    EXPECT_EQ(StoredLocale(), "es_ES");
    EXPECT_TRUE(COptions::LanguageFilePath().startsWith(home.Path() + "/Brivanto/"));
    COptions::destroy();
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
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

TEST(PixmapHandOff, GuiThreadAndWorkers)
{
    App();
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(0xFF336699u);
    const int servedBefore = HDRPixmapHandOff::Instance()->ServedRequests();
    {
        HDRPixmapCreator creator(&image);
        ASSERT_FALSE(creator.m_Pixmap.isNull());
        EXPECT_EQ(creator.m_Pixmap.width(), 6);
        EXPECT_EQ(creator.m_Pixmap.toImage().pixel(5, 3), 0xFF336699u);
    }
    EXPECT_EQ(HDRPixmapHandOff::Instance()->ServedRequests(), servedBefore);  // converted directly

    // Two workers at once, each with its own picture; the GUI thread serves them from its
    // event loop.
    QImage other(3, 9, QImage::Format_ARGB32);
    other.fill(0xFFAA0000u);
    QImage nullImage;
    QPixmap results[3];
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    QImage* images[3] = {&image, &other, &nullImage};
    for (int i = 0; i < 3; ++i)
        workers.emplace_back([&, i] {
            HDRPixmapCreator creator(images[i]);
            results[i] = creator.m_Pixmap;
            ++done;
        });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done == 3) loop.quit();
    });
    poll.start(2);
    loop.exec();
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(HDRPixmapHandOff::Instance()->ServedRequests(), servedBefore + 3);
    ASSERT_EQ(results[0].size(), QSize(6, 4));
    EXPECT_EQ(results[0].toImage().pixel(0, 0), 0xFF336699u);
    ASSERT_EQ(results[1].size(), QSize(3, 9));
    EXPECT_EQ(results[1].toImage().pixel(2, 8), 0xFFAA0000u);
    EXPECT_TRUE(results[2].isNull());
    HDRPixmapCreator nullOnGui(&nullImage);
    EXPECT_TRUE(nullOnGui.m_Pixmap.isNull());
}

// Options window: the options file at start-up, GetPath, the OK / Abbrechen / Übernehmen /
// Escape flows, the restart warning, the offered languages and the calculation page.
#include "dialogs/hdroptionswindow.h"

#include "calc/KQ_calc.h"
#include "services/bundlepaths.h"
#include "services/options.h"
#include "dialogs/hdraboutwindow.h"
#include "widgets/hdrslider.h"
#include "widgets/hdrstylesheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <random>
#include <unistd.h>

// Registers QList<int> as a metatype so the data columns of luminancePresets and coupledWeights
// can carry the weight lists.
Q_DECLARE_METATYPE(QList<int>)

namespace
{
// The exact key set the written options file must hold. It is in the order QStringList::sort
// gives, with the upper-case "OpenCL" key first, because ReadFile sorts before the comparison. A
// key that is missing or left over therefore fails optionsFileAtStart.
const QStringList kAllKeys = {"OpenCL/activated",    "external/editor",     "external/editor_cs6",
                              "external/editor_ele11", "external/editor_lr4", "external/index",
                              "gamma/value",         "paths/projects",      "paths/results",
                              "paths/series",        "paths/single",        "previewsize/value"};

// The file contents expected when nothing overrides a default. The values are the strings that
// QSettings::value().toString() returns, so numbers appear as text. Each data row of
// optionsFileAtStart starts from this map and replaces only the keys it lists under "changed".
QMap<QString, QString> DefaultFile()
{
    return {{"paths/projects", ""},
            {"paths/series", ""},
            {"paths/single", ""},
            {"paths/results", ""},
            {"external/editor", ""},
            {"external/editor_cs6", "gimp.desktop"},
            {"external/editor_lr4", "org.kde.krita.desktop"},
            {"external/editor_ele11", "org.darktable.darktable.desktop"},
            {"external/index", "0"},
            {"gamma/value", "2.2"},
            {"OpenCL/activated", "0"},
            {"previewsize/value", "1"}};
}

// A fresh home folder for each case: the window writes "options.ini" and "language.ini".
class TempHome
{
public:
    // Saves HOME and points it at the temporary directory. UserFolder assumes the window keeps its
    // files under HOME + "/Brivanto/".
    TempHome()
    {
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Dir.path().toLocal8Bit());
    }
    // HOME is restored in the destructor body, which runs before m_Dir is destroyed and deletes
    // the folder.
    ~TempHome() { qputenv("HOME", m_OldHome); }
    QString Path() const { return m_Dir.path(); }
    QString UserFolder() const { return m_Dir.path() + "/Brivanto/"; }
    QString OptionsFile() const { return UserFolder() + "options.ini"; }
    // Creates the user folder first, because the window has not yet run and made it.
    void WriteOptions(const QByteArray& bytes) const
    {
        QDir().mkpath(UserFolder());
        QFile file(OptionsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_Dir;
    QByteArray m_OldHome;
};

// Closes every message box that becomes modal and remembers its text.
class BoxCloser : public QObject
{
public:
    // The timer fires every 5 ms. It also fires inside the nested event loop that
    // QMessageBox::exec runs, which is how a box that blocks the test gets closed. done(0) ends
    // that exec, and the recorded text lets cases count the warnings. Other modal dialogs and a
    // box not yet visible are left alone.
    BoxCloser()
    {
        connect(&m_Timer, &QTimer::timeout, this, [this] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!pBox || !pBox->isVisible())
                return;
            m_Texts << pBox->text();
            pBox->done(0);
        });
        m_Timer.start(5);
    }
    QStringList m_Texts;

private:
    QTimer m_Timer;
};

// Standard output into a file while it lives.
class StdoutCapture
{
public:
    // stdout is flushed before the descriptor is duplicated, so text already buffered still
    // reaches the real output. dup keeps the original descriptor, and dup2 then routes descriptor
    // 1 into the temporary file created by open().
    StdoutCapture()
    {
        std::fflush(stdout);
        m_iSaved = dup(fileno(stdout));
        m_File.open();
        dup2(m_File.handle(), fileno(stdout));
    }
    // Flushes again so the buffered printf output lands in the file, then puts the original
    // descriptor back. Setting m_iSaved to -1 stops the destructor from restoring a second time.
    // The file is read through a second QFile opened by name.
    QString Text()
    {
        std::fflush(stdout);
        dup2(m_iSaved, fileno(stdout));
        close(m_iSaved);
        m_iSaved = -1;
        QFile file(m_File.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }
    // Restores stdout when Text was never called, so output is not lost to the temporary file
    // after the capture ends.
    ~StdoutCapture()
    {
        if (m_iSaved >= 0)
            Text();
    }

private:
    QTemporaryFile m_File;
    int m_iSaved = -1;
};

// Reads an INI file through QSettings. The sorted keys come back through pKeys, so the caller can
// check the key list separately from the values. A missing file gives no keys and an empty map.
QMap<QString, QString> ReadFile(const QString& sPath, QStringList* pKeys)
{
    QSettings settings(sPath, QSettings::IniFormat);
    QMap<QString, QString> values;
    *pKeys = settings.allKeys();
    pKeys->sort();
    for (const QString& sKey : *pKeys)
        values[sKey] = settings.value(sKey).toString();
    return values;
}

// The three luminance weights as integers. The coupling tests require this sum to be exactly 100
// after every user move.
int Sum(const HDROptionsWindow& w)
{
    return w.m_pLuminanceRSlider->GetValueInt() + w.m_pLuminanceGSlider->GetValueInt() +
           w.m_pLuminanceBSlider->GetValueInt();
}

// A move the user makes: typed into the slider's number field.
void UserMove(HDRSlider* pSlider, int iValue)
{
    // Setting the spin box goes through the slider's change signals, as a typed value would.
    // SetValueInt and SetValueF are used where no reaction is wanted: coupledWeights relies on
    // SetValueInt not triggering the coupling when it sets the starting weights.
    pSlider->SpinBox()->setValue(iValue);
}
} // namespace

// QtTest calls initTestCase once and init before every case. Each "_data" slot feeds the case of
// the same name one row at a time.
class TestHDROptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Library set-up the window depends on. The force mode set next is restored by
        // openCLWhenAvailable after it changes it.
        KQ_UI_Init("", 2);
        // What start-up does before the main window is built.
        KQ_UI_SetCalcForceMode(1);
        // Translations and resources come from the build's bundle folder.
        // languageListFromAvailableFiles points this elsewhere for a moment and sets it back.
        BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
        QIcon::setThemeName(QStringLiteral("silk"));
    }

    // Several cases change the locale, and the German titles and warning texts compared later
    // depend on "de_DE", so every case starts from it.
    void init() { COptions::getInstance()->SetLocale("de_DE"); }

    void optionsFileAtStart_data()
    {
        QTest::addColumn<bool>("bFile");
        QTest::addColumn<QByteArray>("input");
        // "key=value" that differ from the defaults; "@HOME@" is the test's home folder, and a
        // path value there is made an existing folder.
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<double>("gamma");

        // "no file" and "empty file" both end in a full default file; the body checks the same key
        // list in either case.
        QTest::newRow("no file") << false << QByteArray() << QStringList() << 2.2;
        QTest::newRow("empty file") << true << QByteArray() << QStringList() << 2.2;
        // A stored index of 2 is not kept. The file gets "0" back, and the body checks that the
        // first external box is the checked one.
        QTest::newRow("external/index 2 becomes 0") << true << QByteArray("[external]\nindex=2\n") << QStringList()
                                                    << 2.2;
        // The preview size stays at the default "1" in the file and 1.0 in the library, even
        // though the library was set to 0.3 before construction.
        QTest::newRow("previewsize 0.5 is not read") << true << QByteArray("[previewsize]\nvalue=0.5\n")
                                                     << QStringList() << 2.2;
        // The whole file is rewritten with the known keys only. Both the unknown group and the
        // unknown key inside the known "paths" group disappear, while the valid projects path,
        // created as a folder by the body, survives.
        QTest::newRow("unknown key is gone")
            << true << QByteArray("[foo]\nbar=1\n[paths]\nprojects=@HOME@/p\nzzz=1\n")
            << QStringList{"paths/projects=@HOME@/p"} << 2.2;
        // Gamma is held to 0.1..9.9: 0 is raised to 0.1 and 1e300 is cut to 9.9. Values that are
        // not a usable number fall back to 2.2.
        QTest::newRow("gamma 0 -> 0.1") << true << QByteArray("[gamma]\nvalue=0\n") << QStringList{"gamma/value=0.1"}
                                        << 0.1;
        QTest::newRow("gamma 3.3") << true << QByteArray("[gamma]\nvalue=3.3\n") << QStringList{"gamma/value=3.3"}
                                   << 3.3;
        QTest::newRow("gamma 1e300 -> 9.9") << true << QByteArray("[gamma]\nvalue=1e300\n")
                                            << QStringList{"gamma/value=9.9"} << 9.9;
        QTest::newRow("gamma abc -> 2.2") << true << QByteArray("[gamma]\nvalue=abc\n") << QStringList() << 2.2;
        QTest::newRow("gamma nan -> 2.2") << true << QByteArray("[gamma]\nvalue=nan\n") << QStringList() << 2.2;
        QTest::newRow("gamma inf -> 2.2") << true << QByteArray("[gamma]\nvalue=inf\n") << QStringList() << 2.2;
        // QSettings reads an unquoted value with a comma as a string list, so this gamma is not a
        // single number and the default is used.
        QTest::newRow("gamma list -> 2.2") << true << QByteArray("[gamma]\nvalue=1, 2\n") << QStringList() << 2.2;
        // The unquoted "a, b" is a list and is dropped like a missing path. The quoted value stays
        // one string, becomes a real folder and is kept, comma and all.
        QTest::newRow("path list counts as missing")
            << true << QByteArray("[paths]\nsingle=a, b\nresults=\"@HOME@/c, d\"\n") << QStringList{"paths/results=@HOME@/c, d"}
            << 2.2;
        // QSettings reads the backslash-x escape as one non-ASCII character. The folder is created
        // under the UTF-8 name in the row, so the path is kept.
        QTest::newRow("escaped path of an older writer")
            << true << QByteArray("[paths]\nseries=@HOME@/\\x00e4rger\n")
            << QStringList{QString::fromUtf8("paths/series=@HOME@/\xc3\xa4rger")} << 2.2;
        // The byte that is not valid UTF-8 comes back as the sequence given in the row. The folder
        // is created under that name, so the path is kept and the file stays valid UTF-8.
        QTest::newRow("non-UTF-8 path")
            << true << QByteArray("[paths]\nprojects=@HOME@/\xe4rger\n")
            << QStringList{QString::fromUtf8("paths/projects=@HOME@/\xef\xbf\xbdrger")} << 2.2;
        // Folders that are missing, a device, a file, or longer than any path are dropped
        // before the file is written again.
        QTest::newRow("paths that are no folders are dropped")
            << true
            << QByteArray("[paths]\nprojects=/nowhere/p\nseries=/dev/null\nsingle=@HOME@/Brivanto/options.ini\nresults=@HOME@/") +
                   QByteArray(40000, 'a') + "\n"
            << QStringList() << 2.2;
        // Replacing ".." with "./" turns 4200 dots into 2100 copies of "./". The path therefore
        // resolves to the existing home folder, but its length alone gets it dropped.
        QTest::newRow("a long path to a folder is dropped")
            << true << QByteArray("[paths]\nresults=@HOME@/" + QByteArray(4200, '.').replace("..", "./") + "\n")
            << QStringList() << 2.2;
        // A key that is present replaces its default even when empty: editor_cs6 loses
        // "gimp.desktop" and is written as an empty value.
        QTest::newRow("editors present replace the defaults")
            << true << QByteArray("[external]\neditor=/usr/bin/a\neditor_lr4=/usr/bin/b\neditor_cs6=\n")
            << QStringList{"external/editor=/usr/bin/a", "external/editor_lr4=/usr/bin/b", "external/editor_cs6="}
            << 2.2;
        // With force mode 1 from initTestCase, a stored activation is written back as "0".
        QTest::newRow("OpenCL stays off while unavailable") << true << QByteArray("[OpenCL]\nactivated=2\n")
                                                            << QStringList() << 2.2;
    }

    void optionsFileAtStart()
    {
        QFETCH(bool, bFile);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, changed);
        QFETCH(double, gamma);

        TempHome home;
        // The raw file bytes take the home path in local 8-bit encoding, while the expected
        // strings take it as a QString.
        input.replace("@HOME@", QFile::encodeName(home.Path()));
        for (QString& sChange : changed)
        {
            sChange.replace("@HOME@", home.Path());
            // Only paths that a row expects to keep are created as folders. The window keeps only
            // existing folders, and the dropped paths in other rows stay missing. section('=', 1)
            // takes everything after the first '='.
            if (sChange.startsWith("paths/"))
                QVERIFY(QDir().mkpath(sChange.section('=', 1)));
        }
        if (bFile)
            home.WriteOptions(input);
        // Library values that the start-up apply must replace.
        KQ_UI_SetHDRGammaValue(5.0f);
        KQ_UI_SetPreviewSize(0.3f);
        KQ_UI_SetCalcForceMode(1);

        // Construction alone reads, corrects and rewrites the file, applies it to the library and
        // registers the window in g_pOptionsWindow.
        HDROptionsWindow window(nullptr);
        QCOMPARE(g_pOptionsWindow, &window);

        // Worked example: the "gamma 3.3" row turns the default "2.2" into "3.3" and leaves the
        // other eleven keys at their defaults.
        QMap<QString, QString> expected = DefaultFile();
        for (const QString& sChange : changed)
            expected[sChange.section('=', 0, 0)] = sChange.section('=', 1);
        QStringList keys;
        const QMap<QString, QString> values = ReadFile(home.OptionsFile(), &keys);
        QCOMPARE(keys, kAllKeys);
        QCOMPARE(values, expected);

        // The written file is UTF-8 throughout.
        QFile file(home.OptionsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The decoding itself is what sets hasError for a bad byte; the decoded text is not used
        // further.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString sDecoded = decoder(file.readAll());
        QVERIFY(!decoder.hasError());
        Q_UNUSED(sDecoded);

        // The library holds gamma as a float, so the row's double is narrowed before comparing,
        // for example 0.1 against 0.1f.
        QCOMPARE(KQ_UI_GetHDRGammaValue(), static_cast<float>(gamma));
        QCOMPARE(KQ_UI_GetPreviewSize(), 1.0f);
        QCOMPARE(KQ_UI_GetCalcForceMode(), 1);
        QCOMPARE(window.m_iExternalIdx, 0);
        QVERIFY(window.m_pExternalCheckBox[0]->isChecked());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!window.m_pExternalCheckBox[i]->isChecked());
        // The value for eExternalEditor2 must equal the "external/editor_lr4" entry, including a
        // row's override.
        QCOMPARE(window.GetExternal(HDROptionsWindow::eExternalEditor2), expected["external/editor_lr4"]);
        // The start-up apply leaves nothing pending, so Übernehmen starts disabled.
        QVERIFY(!window.m_pApplyButton->isEnabled());
        // Every start writes the locale as well.
        QCOMPARE(QSettings(home.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
                 QStringLiteral("de_DE"));
    }

    void perUserFolderIsCreated()
    {
        TempHome home;
        // The user folder does not exist beforehand, so the constructor must create it before
        // writing the file.
        QVERIFY(!QDir(home.UserFolder()).exists());
        HDROptionsWindow window(nullptr);
        QVERIFY(QFile::exists(home.OptionsFile()));
    }

    // A file that cannot be written is reported with its path; the values apply anyway.
    void failedWriteIsReported()
    {
        TempHome home;
        // A directory sits where the file should be, so opening it as a file for writing fails.
        QVERIFY(QDir().mkpath(home.OptionsFile())); // a folder: no one can write it as a file
        KQ_UI_SetHDRGammaValue(5.0f);
        KQ_UI_SetPreviewSize(0.3f);

        std::unique_ptr<HDROptionsWindow> pWindow;
        {
            // The capture lives only around construction, and Text restores stdout before the test
            // prints its own results. QVERIFY2 shows the captured text if the message is missing.
            StdoutCapture capture;
            pWindow = std::make_unique<HDROptionsWindow>(nullptr);
            const QString sOut = capture.Text();
            QVERIFY2(sOut.contains("Options could not be written: " + home.OptionsFile()), qPrintable(sOut));
        }
        // The values were applied even though writing failed.
        QCOMPARE(KQ_UI_GetHDRGammaValue(), 2.2f);
        QCOMPARE(KQ_UI_GetPreviewSize(), 1.0f);

        // After the user applies: one warning box naming the file.
        BoxCloser closer;
        pWindow->m_pGammaSpinBox->setValue(4.0);
        pWindow->applyClicked();
        QCOMPARE(closer.m_Texts.size(), 1);
        QVERIFY(closer.m_Texts[0].contains(home.OptionsFile()));
        QVERIFY(pWindow->m_bApplied);
        QCOMPARE(KQ_UI_GetHDRGammaValue(), 4.0f);
        QVERIFY(!pWindow->m_pApplyButton->isEnabled());
    }

    void getPath()
    {
        TempHome home;
        QTemporaryDir existing;
        HDROptionsWindow window(nullptr);
        // GetPath reads the edit's text directly, not the last applied value, so no apply is
        // needed between the steps.
        const auto eRow = HDROptionsWindow::ePathSeries;
        window.m_pPathEdit[eRow]->setText(QString());
        QCOMPARE(window.GetPath(eRow), QString());
        window.m_pPathEdit[eRow]->setText(existing.path() + "/missing");
        // An empty entry gives an empty string, and a folder that does not exist gives
        // QDir::currentPath(). An existing folder comes back exactly as typed, trailing slash
        // included.
        QCOMPARE(window.GetPath(eRow), QDir::currentPath());
        window.m_pPathEdit[eRow]->setText(existing.path());
        QCOMPARE(window.GetPath(eRow), existing.path());
        window.m_pPathEdit[eRow]->setText(existing.path() + "/");
        QCOMPARE(window.GetPath(eRow), existing.path() + "/");
        // The entry counts, applied or not; the other rows are separate.
        QCOMPARE(window.GetPath(HDROptionsWindow::ePathProjects), QString());
    }

    void cancelRestoresWithoutWarning()
    {
        TempHome home;
        const QString strStored = home.Path() + "/stored";
        QVERIFY(QDir().mkpath(strStored));
        // The stored path is made a real folder so the start-up check keeps it, and cancelling has
        // a non-empty value to return to.
        home.WriteOptions("[paths]\nprojects=" + QFile::encodeName(strStored) + "\n");
        HDROptionsWindow window(nullptr);
        BoxCloser closer;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.m_pApplyButton->isEnabled());

        window.m_pPathEdit[0]->setText("/edited");
        window.m_pGammaSpinBox->setValue(5.5);
        const int iLanguage = window.m_pLanguageComboBox->currentIndex();
        // Chooses an index different from the current one so the combo box really changes. That
        // change raises the single restart warning counted next.
        window.m_pLanguageComboBox->setCurrentIndex(iLanguage == 0 ? 1 : 0);
        QCOMPARE(closer.m_Texts.size(), 1);
        QVERIFY(window.m_pApplyButton->isEnabled());

        // Abbrechen hides the window and restores every edit to the last applied value. Resetting
        // the language combo box raises no second warning. The locale stays "de_DE" and nothing
        // counts as applied.
        QTest::mouseClick(window.m_pCancelButton, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.m_pPathEdit[0]->text(), strStored);
        QCOMPARE(window.m_pGammaSpinBox->value(), 2.2);
        QCOMPARE(window.m_pLanguageComboBox->currentIndex(), iLanguage);
        QCOMPARE(closer.m_Texts.size(), 1);
        QVERIFY(!window.m_pApplyButton->isEnabled());
        QVERIFY(!window.m_bApplied);
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("de_DE"));
    }

    void escapeKeepsEdits()
    {
        TempHome home;
        QTemporaryDir folder;
        HDROptionsWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pPathEdit[HDROptionsWindow::ePathResults]->setText(folder.path());
        // Escape hides the window but, unlike Abbrechen, keeps the edits. They are not written to
        // the file and not marked applied. Showing the window again displays them, yet Übernehmen
        // is disabled.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.GetPath(HDROptionsWindow::ePathResults), folder.path());
        QCOMPARE(QSettings(home.OptionsFile(), QSettings::IniFormat).value("paths/results").toString(), QString());
        QVERIFY(!window.m_bApplied);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.m_pPathEdit[HDROptionsWindow::ePathResults]->text(), folder.path());
        QVERIFY(!window.m_pApplyButton->isEnabled());
    }

    void applyThenOk()
    {
        TempHome home;
        HDROptionsWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.m_bApplied);

        // Changing the gamma enables Übernehmen. Clicking it applies to the library and writes the
        // file, while the window stays open.
        window.m_pGammaSpinBox->setValue(3.0);
        QVERIFY(window.m_pApplyButton->isEnabled());
        QTest::mouseClick(window.m_pApplyButton, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QVERIFY(!window.m_pApplyButton->isEnabled());
        QVERIFY(window.m_bApplied);
        QCOMPARE(KQ_UI_GetHDRGammaValue(), 3.0f);
        // The applied 3.0 is stored as the text "3".
        QCOMPARE(QSettings(home.OptionsFile(), QSettings::IniFormat).value("gamma/value").toString(),
                 QStringLiteral("3"));

        // OK without further changes applies again: the file comes back.
        QVERIFY(QFile::remove(home.OptionsFile()));
        QTest::mouseClick(window.m_pConfirmButton, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(window.m_bApplied);
        QVERIFY(QFile::exists(home.OptionsFile()));

        // Showing again starts a new showing.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.m_bApplied);
        window.close();
    }

    void oneWarningPerLanguageChange()
    {
        TempHome home;
        HDROptionsWindow window(nullptr);
        BoxCloser closer;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With the full bundle, six languages are offered and the init locale is selected.
        QCOMPARE(window.m_pLanguageComboBox->count(), 6);
        QCOMPARE(window.m_pLanguageComboBox->currentData().toString(), QStringLiteral("de_DE"));

        // Each real change of language gives one restart warning, in German because of the init
        // locale. Choosing the index that is already current emits no change and gives no warning.
        window.m_pLanguageComboBox->setCurrentIndex(2);
        QCOMPARE(closer.m_Texts.size(), 1);
        QCOMPARE(closer.m_Texts[0], QStringLiteral("Erfordert einen Neustart des Programms."));
        window.m_pLanguageComboBox->setCurrentIndex(3);
        QCOMPARE(closer.m_Texts.size(), 2);
        window.m_pLanguageComboBox->setCurrentIndex(3);
        QCOMPARE(closer.m_Texts.size(), 2);
        // Other changes warn about nothing.
        window.m_pPathEdit[1]->setText("/x");
        QCOMPARE(closer.m_Texts.size(), 2);

        // Applying shows no further box. Index 3 is "fr_FR" in the offered order (de_DE, en_GB,
        // en_US, fr_FR, it_IT, es_ES), and it is stored in the options and in language.ini.
        QTest::mouseClick(window.m_pApplyButton, Qt::LeftButton);
        QCOMPARE(closer.m_Texts.size(), 2);
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("fr_FR"));
        QCOMPARE(QSettings(home.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
                 QStringLiteral("fr_FR"));
        window.close();
    }

    void languageListFromAvailableFiles_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("selected");

        // The offered order is fixed and does not follow the order in which the files are present.
        // When the current locale has no file, the first offered entry is selected. With no files
        // at all, English GB is the only entry.
        QTest::newRow("two files, current offered")
            << QStringList{"it_IT", "de_DE"} << "it_IT" << QStringList{"de_DE", "it_IT"} << "it_IT";
        QTest::newRow("current not offered: first entry")
            << QStringList{"it_IT", "es_ES"} << "fr_FR" << QStringList{"it_IT", "es_ES"} << "it_IT";
        QTest::newRow("all six") << QStringList{"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"} << "en_US"
                                 << QStringList{"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"} << "en_US";
        QTest::newRow("none: English GB alone") << QStringList() << "de_DE" << QStringList{"en_GB"} << "en_GB";
    }

    void languageListFromAvailableFiles()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, current);
        QFETCH(QStringList, offered);
        QFETCH(QString, selected);

        TempHome home;
        QTemporaryDir bundle;
        // Copies only the chosen .qm files into a throw-away bundle, so the window finds just
        // these translations.
        QVERIFY(QDir().mkpath(bundle.path() + "/translations"));
        for (const QString& sLocale : present)
            QVERIFY(QFile::copy(QStringLiteral(BRIVANTO_BUNDLE_DIR) + "/translations/brivanto_" + sLocale + ".qm",
                                bundle.path() + "/translations/brivanto_" + sLocale + ".qm"));
        BundlePaths::SetBundleFolderOverride(bundle.path());
        COptions::getInstance()->SetLocale(current);

        HDROptionsWindow window(nullptr);
        // The language list is built during construction, so the bundle override is restored right
        // after it.
        BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));

        QStringList data;
        for (int i = 0; i < window.m_pLanguageComboBox->count(); ++i)
            data << window.m_pLanguageComboBox->itemData(i).toString();
        QCOMPARE(data, offered);
        QCOMPARE(window.m_pLanguageComboBox->currentData().toString(), selected);
        // The start-up apply stores what is selected.
        QCOMPARE(COptions::getInstance()->GetLocale(), selected);
        QCOMPARE(QSettings(home.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
                 selected);
        if (present.isEmpty())
            QCOMPARE(window.m_pLanguageComboBox->itemText(0), QStringLiteral("English GB"));
    }

    void pagesAndGroups()
    {
        TempHome home;
        HDROptionsWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the program page is a tab. The calculation page exists but is never added to the
        // tab widget, so it stays invisible.
        QCOMPARE(window.m_pTabWidget->count(), 1);
        QCOMPARE(window.m_pTabWidget->widget(0), window.m_pProgramPage);
        QCOMPARE(window.m_pTabWidget->tabText(0), QStringLiteral("Programm"));
        QCOMPARE(window.m_pTabWidget->indexOf(window.m_pCalcPage), -1);
        QVERIFY(!window.m_pCalcPage->isVisible());

        QStringList shown;
        QStringList hidden;
        // The conditional picks which list receives each direct child group's title, in child
        // order. The German titles come from the locale set in init.
        for (QGroupBox* pGroup : window.m_pProgramPage->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            (pGroup->isVisible() ? shown : hidden) << pGroup->title();
        QCOMPARE(shown, (QStringList{"Standardpfade", "Gamma Optionen", "Sprache"}));
        QCOMPARE(hidden, (QStringList{"Externe Programme", "GPU Beschleunigung (OpenCL nicht verfügbar)", "Projekte",
                                      "Groupbox Previewgröße"}));
        for (QGroupBox* pGroup : window.m_pCalcPage->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            QVERIFY(pGroup->isHidden());
        // With force mode 1 the OpenCL box is disabled and unchecked.
        QVERIFY(!window.m_pOpenCLCheckBox->isEnabled());
        QVERIFY(!window.m_pOpenCLCheckBox->isChecked());
        window.close();
    }

    void openCLWhenAvailable()
    {
        TempHome home;
        // Force mode 0 enables and checks the OpenCL box and writes 2 for it. Unchecking and
        // applying sets force mode 1 and writes 0.
        KQ_UI_SetCalcForceMode(0);
        {
            HDROptionsWindow window(nullptr);
            QVERIFY(window.m_pOpenCLCheckBox->isEnabled());
            QVERIFY(window.m_pOpenCLCheckBox->isChecked());
            QCOMPARE(KQ_UI_GetCalcForceMode(), 0);
            QCOMPARE(QSettings(home.OptionsFile(), QSettings::IniFormat).value("OpenCL/activated").toInt(), 2);
            window.m_pOpenCLCheckBox->setChecked(false);
            window.applyClicked();
            QCOMPARE(KQ_UI_GetCalcForceMode(), 1);
            QCOMPARE(QSettings(home.OptionsFile(), QSettings::IniFormat).value("OpenCL/activated").toInt(), 0);
        }
        // Puts back the force mode from initTestCase for the cases that follow.
        KQ_UI_SetCalcForceMode(1);
    }

    void externalSelectionKeepsOne()
    {
        TempHome home;
        HDROptionsWindow window(nullptr);
        // The external boxes behave as one choice. Clicking the third moves the index to 2.
        // Unchecking the selected one falls back to the first, and clicking the first while it is
        // checked keeps it checked, so one box is always checked.
        window.m_pExternalCheckBox[2]->click();
        QCOMPARE(window.m_iExternalIdx, 2);
        QVERIFY(!window.m_pExternalCheckBox[0]->isChecked());
        QVERIFY(window.m_pExternalCheckBox[2]->isChecked());
        QVERIFY(window.m_pApplyButton->isEnabled());
        // Unchecking the selected one falls back to the first.
        window.m_pExternalCheckBox[2]->click();
        QCOMPARE(window.m_iExternalIdx, 0);
        QVERIFY(window.m_pExternalCheckBox[0]->isChecked());
        window.m_pExternalCheckBox[0]->click();
        QCOMPARE(window.m_iExternalIdx, 0);
        QVERIFY(window.m_pExternalCheckBox[0]->isChecked());
    }

    void defaultsRestoreProgramPage()
    {
        TempHome home;
        home.WriteOptions("[paths]\nprojects=/p\n[gamma]\nvalue=4\n[external]\neditor_cs6=/bin/x\n");
        HDROptionsWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.m_pGammaSpinBox->value(), 4.0);
        // The default button resets the program page's widgets only. eExternalEditor1 returns the
        // editor_cs6 default "gimp.desktop". The file keeps gamma "4" until the user applies.
        QTest::mouseClick(window.m_pDefaultButton, Qt::LeftButton);
        QCOMPARE(window.m_pPathEdit[0]->text(), QString());
        QCOMPARE(window.m_pGammaSpinBox->value(), 2.2);
        QCOMPARE(window.GetExternal(HDROptionsWindow::eExternalEditor1), QStringLiteral("gimp.desktop"));
        QVERIFY(window.m_pApplyButton->isEnabled());
        // Not applied until the user says so.
        QCOMPARE(QSettings(home.OptionsFile(), QSettings::IniFormat).value("gamma/value").toString(),
                 QStringLiteral("4"));
        window.close();
    }

    // Both windows as the program shows them, with the application style sheet. With
    // BRIVANTO_SCREENSHOT_DIR set the pictures are saved there for a look.
    void grabWithStyleSheet()
    {
        TempHome home;
        QWidget host;
        // The dialogs are children of the host, so they inherit its style sheet, as they would
        // inside the program.
        setStyleSheetFromCSS(&host);
        QVERIFY(!host.styleSheet().isEmpty());
        HDROptionsWindow options(&host);
        // The about window's texts live only in the translation files.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(BRIVANTO_BUNDLE_DIR "/translations/brivanto_en_GB")));
        // The translator is installed only while the about window is built, because its texts are
        // set during construction.
        QCoreApplication::installTranslator(&translator);
        HDRAboutWindow about(&host);
        QCoreApplication::removeTranslator(&translator);
        const QByteArray dir = qgetenv("BRIVANTO_SCREENSHOT_DIR");
        for (QDialog* pDialog : {static_cast<QDialog*>(&options), static_cast<QDialog*>(&about)})
        {
            pDialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(pDialog));
            const QImage shot = pDialog->grab().toImage();
            // Minimum widths: 798 pixels for the options window and 520 for the about window.
            QVERIFY(shot.width() >= (pDialog == &options ? 798 : 520));
            // The dark scheme reaches the dialog.
            QCOMPARE(shot.pixelColor(1, shot.height() - 2).lightness() < 100, true);
            if (!dir.isEmpty())
                QVERIFY(shot.save(QString::fromLocal8Bit(dir) + "/" + pDialog->metaObject()->className() + ".png"));
            pDialog->close();
        }
        // The hidden calculation page, built but never shown in the window.
        if (!dir.isEmpty())
        {
            QWidget page;
            page.setStyleSheet(host.styleSheet());
            QVBoxLayout layout(&page);
            // The calculation page is moved into a temporary widget so it can be shown, with its
            // hidden groups made visible. It is given back to the options window before page is
            // destroyed, because a child still in page would be deleted with it.
            options.m_pCalcPage->setParent(&page);
            for (QGroupBox* pGroup : options.m_pCalcPage->findChildren<QGroupBox*>())
                pGroup->show();
            layout.addWidget(options.m_pCalcPage);
            options.m_pCalcPage->show();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(page.grab().save(QString::fromLocal8Bit(dir) + "/calcpage.png"));
            options.m_pCalcPage->setParent(&options);
        }
    }

    // ---- calculation page ----

    void calcPageDefaults()
    {
        TempHome home;
        // The library count is set to 7 so the check below can show the slider's initial value of
        // 2 is not pushed to the library.
        KQ_UI_SetTM3dIterations(7);
        HDROptionsWindow window(nullptr);
        QVERIFY(!window.m_pSampleRateButton[0]->isChecked());
        QVERIFY(window.m_pSampleRateButton[1]->isChecked());
        QVERIFY(!window.m_pSampleRateButton[2]->isChecked());
        QVERIFY(!window.m_pSampleRateButton[3]->isChecked());
        QCOMPARE(window.m_pBlurModeComboBox->currentIndex(), 1);
        QCOMPARE(window.m_pQualitySlider->GetValueInt(), 100);
        QCOMPARE(window.m_pSuperquadricSlider->GetValueInt(), 50);
        QCOMPARE(window.m_pOptimizeSlider->GetValueInt(), 0);
        QCOMPARE(window.m_pTM3dRSlider->GetValueInt(), 2);
        // SetValueF emits nothing: the library keeps its own count until the user moves it.
        QCOMPARE(KQ_UI_GetTM3dIterations(), 7);
        QCOMPARE(window.m_pLuminancePresetsComboBox->currentIndex(), 1);
        QCOMPARE(window.m_pLuminanceRSlider->GetValueInt(), 33);
        QCOMPARE(window.m_pLuminanceGSlider->GetValueInt(), 33);
        QCOMPARE(window.m_pLuminanceBSlider->GetValueInt(), 33);
        QVERIFY(window.m_pColorCircleBuffer);
        for (QLabel* pLabel : {window.m_pQualityLabel, window.m_pOptimizeLabel, window.m_pLuminanceColorLabel,
                               window.m_pLuminanceGrayLabel})
            QVERIFY(!pLabel->pixmap().isNull());
        QCOMPARE(window.m_pOptimizeLabel->pixmap().size(), QSize(101, 51));
        QCOMPARE(window.m_pLuminanceGrayLabel->pixmap().size(), QSize(101, 101));

        // A user move does reach the library. The count is then reset so later cases do not
        // inherit 5.
        UserMove(window.m_pTM3dRSlider, 5);
        QCOMPARE(KQ_UI_GetTM3dIterations(), 5);
        KQ_UI_SetTM3dIterations(2);

        // A sample-rate click leaves exactly that button checked, even when it was checked.
        window.m_pSampleRateButton[3]->click();
        QVERIFY(window.m_pSampleRateButton[3]->isChecked());
        QVERIFY(!window.m_pSampleRateButton[1]->isChecked());
        window.m_pSampleRateButton[3]->click();
        QVERIFY(window.m_pSampleRateButton[3]->isChecked());
    }

    void luminancePresets_data()
    {
        QTest::addColumn<int>("iIndex");
        QTest::addColumn<QList<int>>("weights");
        QTest::newRow("Linear") << 1 << QList<int>{33, 33, 33};
        QTest::newRow("SDTV") << 2 << QList<int>{30, 59, 11};
        QTest::newRow("HDTV") << 3 << QList<int>{21, 72, 7};
    }

    void luminancePresets()
    {
        QFETCH(int, iIndex);
        QFETCH(QList<int>, weights);
        TempHome home;
        HDROptionsWindow window(nullptr);
        // Index 1 (Linear) is current after construction. Switching to 0 first makes every row's
        // selection a real change that fires the preset.
        window.m_pLuminancePresetsComboBox->setCurrentIndex(0);
        window.m_pLuminancePresetsComboBox->setCurrentIndex(iIndex);
        QCOMPARE((QList<int>{window.m_pLuminanceRSlider->GetValueInt(), window.m_pLuminanceGSlider->GetValueInt(),
                             window.m_pLuminanceBSlider->GetValueInt()}),
                 weights);
    }

    // Over a table of moves the three weights always make up the whole; the other two keep
    // their proportion.
    void coupledWeights_data()
    {
        QTest::addColumn<QList<int>>("start"); // red, green, blue
        QTest::addColumn<int>("iSlider");      // 0 red, 1 green, 2 blue
        QTest::addColumn<int>("iValue");
        QTest::newRow("from Linear, red to 50") << QList<int>{33, 33, 33} << 0 << 50;
        QTest::newRow("from Linear, green to 0") << QList<int>{33, 33, 33} << 1 << 0;
        QTest::newRow("from Linear, blue to 100") << QList<int>{33, 33, 33} << 2 << 100;
        QTest::newRow("from HDTV, red to 50") << QList<int>{21, 72, 7} << 0 << 50;
        QTest::newRow("from SDTV, blue to 1") << QList<int>{30, 59, 11} << 2 << 1;
        QTest::newRow("others zero (b + c = 0)") << QList<int>{100, 0, 0} << 0 << 40;
        QTest::newRow("others 0.01 (b + c <= 0.01)") << QList<int>{99, 1, 0} << 0 << 98;
        QTest::newRow("others 0.01, moved to 0") << QList<int>{99, 0, 1} << 0 << 0;
        QTest::newRow("others just above 0.01") << QList<int>{98, 1, 1} << 0 << 90;
        QTest::newRow("moved to 0, others rounding past the whole") << QList<int>{1, 51, 50} << 0 << 0;
        QTest::newRow("moved to 0, equal others") << QList<int>{2, 49, 49} << 0 << 0;
        QTest::newRow("green to 100") << QList<int>{20, 30, 50} << 1 << 100;
        QTest::newRow("blue to 99") << QList<int>{20, 30, 50} << 2 << 99;
    }

    void coupledWeights()
    {
        QFETCH(QList<int>, start);
        QFETCH(int, iSlider);
        QFETCH(int, iValue);
        TempHome home;
        HDROptionsWindow window(nullptr);
        HDRSlider* pSliders[3] = {window.m_pLuminanceRSlider, window.m_pLuminanceGSlider, window.m_pLuminanceBSlider};
        for (int i = 0; i < 3; ++i)
            pSliders[i]->SetValueInt(start[i]);
        const QPixmap before = window.m_pLuminanceGrayLabel->pixmap();

        UserMove(pSliders[iSlider], iValue);

        // A user move switches the preset box to index 0 and brings the sum back to 100.
        QCOMPARE(Sum(window), 100);
        QCOMPARE(window.m_pLuminancePresetsComboBox->currentIndex(), 0);
        const int iFirst = iSlider == 0 ? 1 : 0;
        const int iSecond = iSlider == 2 ? 1 : 2;
        const double a = iValue / 100.0;
        const double b = start[iFirst] / 100.0;
        const double c = start[iSecond] / 100.0;
        // Mirrors the rule: the rest, 1 − a, is shared in proportion to the other two, or evenly
        // when they total at most 0.01.
        const double bExpected = b + c > 0.01 ? (1 - a) * b / (b + c) : (1 - a) * 0.5;
        const double cExpected = b + c > 0.01 ? (1 - a) * c / (b + c) : (1 - a) * 0.5;
        // The tolerance allows one step of 0.01 plus float error. The moved slider itself may end
        // up to 2 away from the requested value so that the total stays 100.
        QVERIFY(std::abs(pSliders[iFirst]->GetValueF() - bExpected) <= 0.0101);
        QVERIFY(std::abs(pSliders[iSecond]->GetValueF() - cExpected) <= 0.0101);
        QVERIFY(std::abs(pSliders[iSlider]->GetValueInt() - iValue) <= 2);
        // The grey preview must be redrawn unless the move left the value where it was.
        QVERIFY(window.m_pLuminanceGrayLabel->pixmap().toImage() != before.toImage() || iValue == start[iSlider]);
    }

    void coupledWeightsRandomWalk()
    {
        TempHome home;
        HDROptionsWindow window(nullptr);
        HDRSlider* pSliders[3] = {window.m_pLuminanceRSlider, window.m_pLuminanceGSlider, window.m_pLuminanceBSlider};
        // A fixed seed makes every run take the same 400 moves, so a failing step number can be
        // reproduced.
        std::mt19937 random(29);
        for (int iStep = 0; iStep < 400; ++iStep)
        {
            const int iSlider = static_cast<int>(random() % 3);
            int iValue = static_cast<int>(random() % 101);
            // Every seventh step picks 0..2 to exercise weights near the lower edge.
            if (iStep % 7 == 0)
                iValue = static_cast<int>(random() % 3); // near the edge
            // Setting the spin box to its current value emits nothing, so such a step would test
            // nothing and is skipped.
            if (iValue == pSliders[iSlider]->GetValueInt())
                continue;
            UserMove(pSliders[iSlider], iValue);
            QVERIFY2(Sum(window) == 100, qPrintable(QString("step %1").arg(iStep)));
            for (HDRSlider* pSlider : pSliders)
                QVERIFY(pSlider->GetValueInt() >= 0 && pSlider->GetValueInt() <= 100);
        }
    }

    void superquadricNeverBelowFivePixels_data()
    {
        QTest::addColumn<int>("iLabel");
        QTest::addColumn<int>("iQuality");
        QTest::addColumn<int>("iExpected");
        // int(size x (0.55 q + 0.4)) held to 5..size, q the fraction of 1..200.
        QTest::newRow("101, quality 1") << 101 << 1 << 40;
        QTest::newRow("101, quality 100") << 101 << 100 << 68;
        QTest::newRow("101, quality 200") << 101 << 200 << 95;
        QTest::newRow("10, quality 1") << 10 << 1 << 5;
        QTest::newRow("12, quality 2") << 12 << 2 << 5;
        QTest::newRow("6, quality 200") << 6 << 200 << 5;
    }

    void superquadricNeverBelowFivePixels()
    {
        QFETCH(int, iLabel);
        QFETCH(int, iQuality);
        QFETCH(int, iExpected);
        TempHome home;
        HDROptionsWindow window(nullptr);
        // The pixmap size follows the label's fixed size.
        window.m_pQualityLabel->setFixedSize(iLabel, iLabel);
        // The default quality is 100. A move to the current value emits nothing, so qualityChanged
        // is called directly to redraw.
        if (window.m_pQualitySlider->GetValueInt() == iQuality)
            window.qualityChanged();
        else
            UserMove(window.m_pQualitySlider, iQuality);
        QCOMPARE(window.m_pQualityLabel->pixmap().size(), QSize(iExpected, iExpected));
        // The shape's centre is white, the corner the page's grey.
        const QImage image = window.m_pQualityLabel->pixmap().toImage();
        // Alpha is masked off so only the colour channels are compared.
        QCOMPARE(image.pixel(iExpected / 2, iExpected / 2) & 0xffffffu, 0xffffffu);
        QCOMPARE(image.pixel(0, 0) & 0xffffffu, 0x2e2e2eu);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestHDROptionsWindow)
#include "test_hdroptionswindow.moc"

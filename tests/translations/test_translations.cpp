// The translation files against the program's texts. lupdate extracts every text of the
// program's folders (the same run as the update_translations target); each must have a
// finished English translation in en_GB and en_US, every translation must keep the
// placeholders of its source, and the built .qm files must carry the key texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "services/options.h"
#include "services/programtexts.h"

namespace {

struct SMessage {
    QString strContext;
    QString strSource;
    bool bNumerus = false;
    QString strType;                 // "", "unfinished", "vanished", "obsolete"
    QStringList translations;        // one, or one per numerus form
};

using Messages = QMap<QPair<QString, QString>, SMessage>;

// Returns what it read so far, even on failure: a file that cannot be opened gives an empty map,
// and an XML error keeps the messages before it. Either way pError names the problem. If a context
// and source pair appears twice, the later message replaces the earlier one.
Messages ReadTs(const QString& path, QString* pError)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *pError = "cannot open " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Starts a fresh message, so fields from the previous message never carry over.
                // The context is the latest name element read before this message.
                message = SMessage();
                message.strContext = context;
                message.bNumerus = xml.attributes().value("numerus") == u"yes";
            } else if (name == u"source") {
                message.strSource = xml.readElementText();
            } else if (name == u"translation") {
                // The type attribute decides whether a translation counts as finished. Only an
                // empty type passes the tests below.
                message.strType = xml.attributes().value("type").toString();
                // A numerus message keeps no text from the translation element itself. Its forms
                // come from the numerusform children instead, one entry each.
                if (!message.bNumerus) message.translations.append(xml.readElementText());
            } else if (name == u"numerusform") {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            messages.insert({message.strContext, message.strSource}, message);
        }
    }
    if (xml.hasError()) *pError = path + ": " + xml.errorString();
    return messages;
}

QString TsPath(const QString& locale)
{
    return QString(BRIVANTO_TS_DIR) + "/brivanto_" + locale + ".ts";
}

// The texts of the program as lupdate finds them now.
const Messages& Extracted()
{
    // The extraction runs once per test process and every test shares the result. The done flag is
    // set before lupdate runs, so a failed run is not repeated and later tests see the same,
    // possibly empty, map.
    static Messages s_Messages;
    static bool s_bDone = false;
    if (s_bDone) return s_Messages;
    s_bDone = true;
    QTemporaryDir dir;
    const QString out = dir.filePath("extracted.ts");
    QProcess process;
    process.start(CMAKE_COMMAND_PATH, {"-DSOURCE_DIR=" BRIVANTO_SOURCE_DIR, "-DLUPDATE=" LUPDATE_PATH,
                                       "-DOUT_TS=" + out, "-P", BRIVANTO_TS_DIR "/lupdate.cmake"});
    // Waits up to 120000 ms, which is two minutes.
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QString error;
    // The file must be read here, before the temporary directory is deleted at the end of the
    // function.
    s_Messages = ReadTs(out, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return s_Messages;
}

QSet<QString> Placeholders(const QString& text)
{
    // Matches numbered markers such as %1 or %12, and the plural marker %n. A set ignores order
    // and repeats, so "%1 of %2, %1" gives {%1, %2}.
    static const QRegularExpression s_Marker("%(\\d+|n)");
    QSet<QString> set;
    for (auto it = s_Marker.globalMatch(text); it.hasNext();) set.insert(it.next().captured(0));
    return set;
}

std::string Name(const SMessage& m)
{
    return (m.strContext + " / " + m.strSource.left(60)).toStdString();
}

}  // namespace

TEST(Translations, ExtractionFindsTheProgramTexts)
{
    const Messages& texts = Extracted();
    // A few texts from different folders, also those reached only through markers.
    for (auto [context, source] : {std::pair{"Program", "VERSION_NAME"}, {"ProgressWindowTitle", "Bilder laden"},
                                   {"HDRProgressWindow", "Fortfahren"}, {"CImageLoader", "Lade Bild"},
                                   {"IExposure", "Hotpixel werden entfernt"}})
        EXPECT_TRUE(texts.contains({context, source})) << context << " / " << source;
}

TEST(Translations, EnglishTranslatesEveryText)
{
    const Messages& texts = Extracted();
    ASSERT_FALSE(texts.isEmpty());
    for (const char* locale : {"en_GB", "en_US"}) {
        SCOPED_TRACE(locale);
        QString error;
        const Messages file = ReadTs(TsPath(locale), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QStringList missing;
        for (const SMessage& text : texts) {
            const auto it = file.find({text.strContext, text.strSource});
            // Counts as translated only if the locale file has the same context and source, the
            // type is empty, there is at least one form, and no form is blank or whitespace.
            const bool ok = it != file.end() && it->strType.isEmpty() && !it->translations.isEmpty() &&
                            std::none_of(it->translations.begin(), it->translations.end(),
                                         [](const QString& t) { return t.trimmed().isEmpty(); });
            if (!ok) missing.append(text.strContext + " / " + text.strSource);
        }
        EXPECT_TRUE(missing.isEmpty()) << "no English translation (run the update_translations target, then "
                                          "translate):\n  "
                                       << missing.join("\n  ").toStdString();
    }
}

TEST(Translations, TranslationsKeepThePlaceholders)
{
    // Covers every configured locale, not only English.
    for (const QString& locale : COptions::Locales()) {
        SCOPED_TRACE(locale.toStdString());
        QString error;
        const Messages file = ReadTs(TsPath(locale), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(QFile(TsPath(locale)).exists(), true);
        for (const SMessage& m : file) {
            // Unfinished, vanished and obsolete entries are skipped; only finished translations
            // must keep the markers.
            if (!m.strType.isEmpty()) continue;
            QSet<QString> expected = Placeholders(m.strSource);
            // A plural message must show %n in every form, even when its source text lacks it.
            if (m.bNumerus) expected.insert("%n");
            for (const QString& t : m.translations) {
                QSet<QString> found = Placeholders(t);
                // A plural form for exactly one may spell the number out.
                if (m.bNumerus && m.translations.size() > 1 && &t == &m.translations.first()) found.insert("%n");
                EXPECT_EQ(found, expected) << Name(m) << " -> " << t.toStdString();
            }
        }
    }
}

TEST(Translations, BuiltFilesCarryTheKeyTexts)
{
    for (const QString& locale : COptions::Locales()) {
        SCOPED_TRACE(locale.toStdString());
        QTranslator translator;
        // Takes the base name. QTranslator::load also tries the name with ".qm" added.
        ASSERT_TRUE(translator.load(QString(BRIVANTO_BUNDLE_DIR) + "/translations/brivanto_" + locale));
        EXPECT_EQ(translator.translate("Program", "VERSION_NAME"), "Brivanto");
        for (const ProgramTexts::SKey& key : ProgramTexts::Keys())
            EXPECT_FALSE(translator.translate(key.szContext, key.szKey).trimmed().isEmpty())
                << key.szContext << " / " << key.szKey;
    }
}

TEST(Translations, BuiltEnglishFilesTranslateEveryText)
{
    const Messages& texts = Extracted();
    for (const char* locale : {"en_GB", "en_US"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(BRIVANTO_BUNDLE_DIR) + "/translations/brivanto_" + locale));
        for (const SMessage& m : texts) {
            const QByteArray context = m.strContext.toUtf8(), source = m.strSource.toUtf8();
            // For plural messages the singular and plural lookups are both checked. Other messages
            // pass -1, so the same lookup simply runs twice.
            for (int n : {1, 2})
                EXPECT_FALSE(translator.translate(context, source, nullptr, m.bNumerus ? n : -1).isEmpty())
                    << Name(m);
        }
    }
}

TEST(Translations, ProgramTextsFollowTheInstalledTranslator)
{
    int argc = 1;
    char name[] = "translations_complete";
    char* argv[] = {name, nullptr};
    // Installed translators only take effect through an application object. This one lives only
    // for this test.
    QCoreApplication app(argc, argv);
    // Without a translation the keys themselves show.
    EXPECT_EQ(ProgramTexts::Name(), "VERSION_NAME");
    EXPECT_EQ(ProgramTexts::Edition(), "VERSION_NORMAL");
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(BRIVANTO_BUNDLE_DIR) + "/translations/brivanto_de_DE"));
    // From here on, the German file answers the program's keys.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(ProgramTexts::Name(), "Brivanto");
    EXPECT_NE(ProgramTexts::Edition(), "VERSION_NORMAL");
    EXPECT_NE(ProgramTexts::Build(), "V1.23.01803");
    EXPECT_TRUE(ProgramTexts::StartPage().contains("<"));  // HTML
    // Removes the translator so the application keeps none once this test ends.
    QCoreApplication::removeTranslator(&translator);
}

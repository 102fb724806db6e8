/*
 * Keeps one process-wide options object, made on first request and freed by destroy, and chooses
 * the display language. init takes the locale from the per-user language file, or from the system
 * when that file is absent, and falls back to en_GB when it is not one of the supported six. It
 * then loads that locale's translation and, when the translation lacks the version-name text,
 * takes the first supported locale whose translation has it. Through SetLocale the choice is
 * stored and written back.
 */
#include "app/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

COptions* COptions::m_pInstance = nullptr;

COptions* COptions::getInstance()
{
    if (!m_pInstance) m_pInstance = new COptions();
    return m_pInstance;
}

void COptions::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

const QStringList& COptions::Locales()
{
    static const QStringList s_Locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
    return s_Locales;
}

QString COptions::LanguageFilePath()
{
    return QDir::homePath() + "/Brivanto/language.ini";
}

QString COptions::TranslationFilePath(const QString& strLocale)
{
    QString strApp = QCoreApplication::applicationDirPath();
    // Drops the last folder of the application path, e.g. "/opt/app/bin" gives
    // "/opt/app/translations/brivanto_de_DE"; with no '/' the whole path is kept.
    int iCut = strApp.lastIndexOf('/');
    QString strBundle = iCut >= 0 ? strApp.left(iCut) : strApp;
    return strBundle + "/translations/brivanto_" + strLocale;
}

bool COptions::CheckValidLocale(const QString& strLocale)
{
    return Locales().contains(strLocale, Qt::CaseSensitive);
}

static bool TranslatesVersionName(const QTranslator& translator)
{
    // A translation counts only when it has loaded and translates "VERSION_NAME" in the "Program"
    // context, so an empty or foreign file fails.
    return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME").isEmpty();
}

bool COptions::IsLocaleAvailable(const QString& strLocale) const
{
    QTranslator translator;
    if (!translator.load(TranslationFilePath(strLocale), QString(), QString(), QString())) return false;
    return TranslatesVersionName(translator);
}

void COptions::SetLocale(const QString& strLocale)
{
    // An unsupported locale is neither stored nor written to the file.
    if (!CheckValidLocale(strLocale)) return;
    QSettings settings(LanguageFilePath(), QSettings::IniFormat);
    settings.setValue("locale", strLocale);
    settings.sync();
    m_strLocale = strLocale;
}

void COptions::init()
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;

    QString strLocale;
    if (QFileInfo::exists(LanguageFilePath())) {
        QSettings settings(LanguageFilePath(), QSettings::IniFormat);
        strLocale = settings.value("locale").toString();
    } else {
        strLocale = QLocale::system().name();
    }
    // A system locale such as "nl_NL" is not in the list and becomes "en_GB".
    if (!CheckValidLocale(strLocale)) strLocale = "en_GB";

    (void)m_Translator.load(TranslationFilePath(strLocale), QString(), QString(), QString());
    if (!TranslatesVersionName(m_Translator)) {
        // Each candidate is tried on a separate translator, so m_Translator is reloaded only for
        // the first one that passes; if none passes, the locale and the first load stay as they
        // were.
        for (const QString& strCandidate : Locales()) {
            if (IsLocaleAvailable(strCandidate)) {
                strLocale = strCandidate;
                (void)m_Translator.load(TranslationFilePath(strLocale), QString(), QString(), QString());
                break;
            }
        }
    }

    std::printf("Selected Locale: %s\n", strLocale.toLocal8Bit().constData());
    std::fflush(stdout);
    // Written even when the locale came from the file, so the first run creates the language file.
    SetLocale(strLocale);
}

#include "services/options.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

#include "services/bundlepaths.h"
#include "calc/safefile.h"

COptions* COptions::m_pInstance = nullptr;

namespace {

QString s_strSystemLocaleOverride;

// Loads a locale's translation file; an empty directory, search delimiters and suffix let
// QTranslator try the name with its default ".qm" suffix.
bool LoadTranslation(QTranslator& translator, const QString& strLocale)
{
    const QString strPath = COptions::TranslationFilePath(strLocale);
    if (translator.load(strPath, QString(), QString(), QString())) return true;
    std::printf("Translation not loaded: %s\n", strPath.toLocal8Bit().constData());
    return false;
}

bool TranslatesVersionName(const QTranslator& translator)
{
    return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME").isEmpty();
}

}  // namespace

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

COptions::~COptions()
{
    if (m_bTranslatorInstalled && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_Translator);
}

const QStringList& COptions::Locales()
{
    static const QStringList s_Locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
    return s_Locales;
}

QString COptions::LanguageFilePath()
{
    return BundlePaths::UserFolder() + "language.ini";
}

QString COptions::TranslationFilePath(const QString& strLocale)
{
    return BundlePaths::Folder("translations") + "brivanto_" + strLocale;
}

QString COptions::SystemLocaleName()
{
    if (!s_strSystemLocaleOverride.isEmpty()) return s_strSystemLocaleOverride;
    return QLocale::system().name();
}

void COptions::SetSystemLocaleOverride(const QString& strLocale)
{
    s_strSystemLocaleOverride = strLocale;
}

bool COptions::CheckValidLocale(const QString& strLocale)
{
    return Locales().contains(strLocale, Qt::CaseSensitive);
}

bool COptions::IsLocaleAvailable(const QString& strLocale) const
{
    QTranslator translator;
    if (!LoadTranslation(translator, strLocale)) return false;
    return TranslatesVersionName(translator);
}

void COptions::SetLocale(const QString& strLocale)
{
    if (!CheckValidLocale(strLocale)) return;
    SafeSettings settings(LanguageFilePath());
    settings.Settings().setValue("locale", strLocale);
    if (!settings.Save())
        std::printf("Language could not be written: %s\n", QFile::encodeName(LanguageFilePath()).constData());
    m_strLocale = strLocale;
}

void COptions::InstallTranslator()
{
    if (m_bTranslatorInstalled || !QCoreApplication::instance()) return;
    m_bTranslatorInstalled = QCoreApplication::installTranslator(&m_Translator);
}

void COptions::init()
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;

    QString strLocale;
    if (SafeFile::Probe(LanguageFilePath()) != SafeFile::EKind::Missing) {
        const SafeSettings settings(LanguageFilePath());
        strLocale = settings.Settings().value("locale").toString();
    } else {
        strLocale = SystemLocaleName();
    }
    if (!CheckValidLocale(strLocale)) strLocale = "en_GB";

    // A failed load leaves the translator empty, so the check below also covers it.
    const bool bLoaded = LoadTranslation(m_Translator, strLocale);
    if (!bLoaded || !TranslatesVersionName(m_Translator)) {
        for (const QString& strCandidate : Locales()) {
            if (!IsLocaleAvailable(strCandidate)) continue;
            if (LoadTranslation(m_Translator, strCandidate) && TranslatesVersionName(m_Translator)) {
                strLocale = strCandidate;
                break;
            }
        }
    }

    std::printf("Selected Locale: %s\n", strLocale.toLocal8Bit().constData());
    std::fflush(stdout);
    SetLocale(strLocale);
}

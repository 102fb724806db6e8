#include "services/options.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>
#include <optional>
#include <utility>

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
    if (m_bQtTranslatorInstalled && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_QtTranslator);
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

QString COptions::QtTranslationFilePath(const QString& strLocale)
{
    const QString strLanguage = strLocale.section('_', 0, 0);
    if (strLanguage.isEmpty() || strLanguage == QLatin1String("en")) return QString();
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + strLanguage + ".qm";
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
    // Qt keeps an empty translator in its list too (and answers false): it is in the
    // application either way, until the options take it out.
    QCoreApplication::installTranslator(&m_Translator);
    m_bTranslatorInstalled = true;
    InstallQtTranslator();
}

void COptions::InstallQtTranslator()
{
    if (!m_bTranslatorInstalled || m_bQtTranslatorInstalled || m_QtTranslator.isEmpty() || !QCoreApplication::instance())
        return;
    QCoreApplication::installTranslator(&m_QtTranslator);
    m_bQtTranslatorInstalled = true;
}

void COptions::LoadQtTranslation(const QString& strLocale)
{
    // Every new project reads the options anew: the same language keeps the translation it
    // has, without reading the file again and retranslating every widget twice.
    const QString strPath = QtTranslationFilePath(strLocale);
    if (strPath == m_strQtTranslationPath && (strPath.isEmpty() || !m_QtTranslator.isEmpty())) {
        InstallQtTranslator();
        return;
    }
    m_strQtTranslationPath = strPath;
    // Out of the application before its bytes change; an empty translator stays out.
    if (m_bQtTranslatorInstalled && QCoreApplication::instance()) QCoreApplication::removeTranslator(&m_QtTranslator);
    m_bQtTranslatorInstalled = false;
    m_QtTranslator.load(nullptr, 0);
    m_QtTranslationData.clear();
    if (strPath.isEmpty()) return;
    // Qt's own file, read whole like any other: only a regular file, of a size a translation has.
    constexpr qint64 kMaxQtTranslationBytes = 16 * 1024 * 1024;
    std::optional<QByteArray> data = SafeFile::ReadAll(strPath, kMaxQtTranslationBytes);
    if (!data || !m_QtTranslator.load(reinterpret_cast<const uchar*>(data->constData()), int(data->size()))) {
        // A load that failed half way may point into the bytes that go now.
        m_QtTranslator.load(nullptr, 0);
        std::printf("Qt translation not loaded: %s\n", QFile::encodeName(strPath).constData());
        return;
    }
    m_QtTranslationData = std::move(*data);
    InstallQtTranslator();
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

    LoadQtTranslation(strLocale);

    std::printf("Selected Locale: %s\n", strLocale.toLocal8Bit().constData());
    std::fflush(stdout);
    SetLocale(strLocale);
}

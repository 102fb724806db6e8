// The process-wide options: preview mode and real-time mode of the HDR phase, the display
// locale and the translators that supply every visible text: the program's own and Qt's
// (file dialogs, standard buttons).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

class COptions {
public:
    static COptions* getInstance();
    static COptions* getInstancePtr() { return m_pInstance; }
    static void destroy();

    // Turns both modes on, chooses and loads the locale and writes it to "language.ini".
    // The locale comes from "language.ini" when that file exists, else from the system; an
    // unsupported one becomes "en_GB"; when its translation file does not translate
    // "Program"/"VERSION_NAME", the first locale of Locales() whose file does is taken.
    void init();

    static bool CheckValidLocale(const QString& strLocale);
    bool IsLocaleAvailable(const QString& strLocale) const;
    // Stores a supported locale in "language.ini" and in the object; it takes effect at the
    // next init(). An unsupported locale changes nothing.
    void SetLocale(const QString& strLocale);

    QString GetLocale() const { return m_strLocale; }
    QTranslator* GetTranslator() { return &m_Translator; }
    // Qt's own translation of the locale in use; empty for English, which Qt's texts are in.
    QTranslator* GetQtTranslator() { return &m_QtTranslator; }

    // Installs the translators in the application, once; later init() calls reload them in
    // place, so the installed translators follow them. Qt's is in the application only while
    // it holds a translation.
    void InstallTranslator();

    // The six supported locales, in preference order.
    static const QStringList& Locales();
    // "language.ini" in the per-user folder; the translation file of a locale (without the
    // ".qm" suffix, which QTranslator adds).
    static QString LanguageFilePath();
    static QString TranslationFilePath(const QString& strLocale);
    // Qt's translation file of a locale in Qt's installation ("qtbase_de.qm"); empty for
    // English.
    static QString QtTranslationFilePath(const QString& strLocale);

    // The system locale's name ("de_DE"); tests can replace it, an empty text restores it.
    static QString SystemLocaleName();
    static void SetSystemLocaleOverride(const QString& strLocale);

    // HDR results are computed at preview size only.
    bool m_bPreviewMode = true;
    // Every change is recomputed at once.
    bool m_bRealTimeMode = true;

private:
    COptions() = default;
    ~COptions();
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    static COptions* m_pInstance;

    // Loads Qt's translation of the locale, or empties it; in the application only with one,
    // once the program's translator is.
    void LoadQtTranslation(const QString& strLocale);
    void InstallQtTranslator();

    QString m_strLocale;
    QTranslator m_Translator;
    bool m_bTranslatorInstalled = false;
    // The translator reads from these bytes for as long as it holds them.
    QByteArray m_QtTranslationData;
    QString m_strQtTranslationPath;  // the file the translation was last asked from
    QTranslator m_QtTranslator;
    bool m_bQtTranslatorInstalled = false;
};

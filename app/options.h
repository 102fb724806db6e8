// The process-wide options: preview mode and real-time mode of the HDR phase, the display
// locale and the translator that supplies every visible text.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class COptions {
public:
    static COptions* getInstance();
    static COptions* getInstancePtr() { return m_pInstance; }
    static void destroy();

    // Turns both modes on, chooses and loads the locale and writes it to "language.ini".
    void init();

    static bool CheckValidLocale(const QString& strLocale);
    bool IsLocaleAvailable(const QString& strLocale) const;
    void SetLocale(const QString& strLocale);

    QString GetLocale() const { return m_strLocale; }
    QTranslator* GetTranslator() { return &m_Translator; }

    // The six supported locales, in preference order.
    static const QStringList& Locales();
    // "language.ini" in the per-user folder; the translation file of a locale.
    static QString LanguageFilePath();
    static QString TranslationFilePath(const QString& strLocale);

    // HDR results are computed at preview size only.
    bool m_bPreviewMode = true;
    // Every change is recomputed at once.
    bool m_bRealTimeMode = true;

private:
    COptions() = default;
    ~COptions() = default;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    static COptions* m_pInstance;

    QString m_strLocale;
    QTranslator m_Translator;
};

/*
 * Keeps a fixed table of project participants and walks it, in slot order, to save or load a
 * project through their SaveProject and LoadProject. Both walks hold one recursive mutex, clear a
 * shared failure flag, raise the saving or loading flag during the walk, and report failure if any
 * participant called MarkFailed meanwhile. Before the participants run, Load reads the raw
 * settings file and reports every key written more than once as ignored. The Report functions
 * print their message and pass it on as a progress message, naming the file of the load under way
 * or else the settings file.
 */
#include "series/project.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <cstdio>
#include <optional>

#include "calc/KQ_progress.h"
#include "calc/safefile.h"

// A null slot is free; the table starts all null.
IProject* IProject::s_ppPtr[IProject::SlotCount] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

namespace {

// Guards the slots and the flags. Recursive: a participant may construct or destroy another
// one on the walking thread; other threads wait until the walk has ended.
QRecursiveMutex& RegistryMutex()
{
    static QRecursiveMutex s_Mutex;
    return s_Mutex;
}

// Set only by MarkFailed and reset at the start of each Save or Load.
bool s_bFailed = false;
// The project file of the load under way, and what it left out.
QString s_strLoadingFile;
QStringList s_Ignored;

QString ProjectFile(QSettings const& settings)
{
    return QDir::toNativeSeparators(s_strLoadingFile.isEmpty() ? settings.fileName() : s_strLoadingFile);
}

void Post(QString const& strText, EMessageType type)
{
    std::printf("%s\n", strText.toUtf8().constData());
    std::fflush(stdout);
    KQProgress::Message(eProgressLoadProject, strText.toUtf8().constData(), type);
}

}  // namespace

IProject::IProject()
{
    Register();
}

IProject::IProject(bool bRegister)
{
    if (bRegister) Register();
}

void IProject::Register()
{
    QMutexLocker lock(&RegistryMutex());
    // Takes the first free slot. When all SlotCount slots are taken, the object stays unregistered
    // and every walk skips it.
    for (IProject*& pSlot : s_ppPtr) {
        if (!pSlot) {
            pSlot = this;
            return;
        }
    }
}

IProject::~IProject()
{
    QMutexLocker lock(&RegistryMutex());
    // Frees this object's slot for a later registrant, so slot order need not follow construction
    // order.
    for (IProject*& pSlot : s_ppPtr) {
        if (pSlot == this) {
            pSlot = nullptr;
            return;
        }
    }
}

void IProject::MarkFailed()
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = true;
}

bool IProject::Save(QSettings& settings, QString const& strDataFolder)
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = false;
    s_bSaving = true;
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->SaveProject(settings, strDataFolder);
    s_bSaving = false;
    return !s_bFailed;
}

bool IProject::Load(QSettings& settings, QString const& strDataFolder, QString const& strProjectFile)
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = false;
    s_bLoading = true;
    s_strLoadingFile = strProjectFile;
    s_Ignored.clear();
    // The settings hold one value of a key written twice; the file's reader cannot tell which
    // one its writer meant.
    if (const std::optional<QByteArray> text = SafeFile::ReadAll(settings.fileName(), SafeFile::kMaxSettingsBytes)) {
        for (const QString& key : DuplicateKeys(*text))
            ReportIgnored(settings, QCoreApplication::translate("IProject", "der Schlüssel %1 steht mehrmals in der Datei; es gilt "
                                                                            "der letzte Wert „%2“, die übrigen werden übergangen")
                                        .arg(key, settings.value(key).toString().left(200)));
    }
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->LoadProject(settings, strDataFolder);
    s_bLoading = false;
    // Cleared so that reports made outside a load name the settings file itself.
    s_strLoadingFile.clear();
    return !s_bFailed;
}

QStringList const& IProject::Ignored()
{
    return s_Ignored;
}

void IProject::ReportRefusal(QSettings const& settings, QString const& strReason)
{
    Post(QCoreApplication::translate("IProject", "Projekt %1 nicht geladen: %2").arg(ProjectFile(settings), strReason),
         eMessageError);
}

void IProject::ReportPartial(QSettings const& settings, QString const& strReason)
{
    Post(QCoreApplication::translate("IProject", "Projekt %1 nur teilweise geladen: %2").arg(ProjectFile(settings), strReason),
         eMessageError);
}

void IProject::ReportIgnored(QSettings const& settings, QString const& strWhat)
{
    s_Ignored << strWhat;
    Post(QCoreApplication::translate("IProject", "Projekt %1: %2").arg(ProjectFile(settings), strWhat), eMessageWarning);
}

QStringList IProject::DuplicateKeys(QByteArray const& iniText)
{
    QStringList seen, twice;
    QString strSection;
    for (QByteArray line : iniText.split('\n')) {
        line = line.trimmed();
        // Drops a UTF-8 byte order mark so the first key or section of the file is still
        // recognised.
        if (line.startsWith("\xef\xbb\xbf")) line = line.mid(3).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            const qsizetype iEnd = line.indexOf(']');
            // Without a closing ']' the section name is the rest of the line.
            strSection = QString::fromUtf8(line.mid(1, iEnd < 0 ? -1 : iEnd - 1)).trimmed();
            continue;
        }
        const qsizetype iEqual = line.indexOf('=');
        // Skips lines without '=' and lines that start with it.
        if (iEqual <= 0) continue;
        // Backslashes become '/' so the key matches QSettings' own separator.
        QString strKey = QString::fromUtf8(line.left(iEqual)).trimmed().replace('\\', '/');
        // Keys before any section or under [General] keep their bare name. For example, "[View]"
        // then "zoom=1" and "zoom=2" gives "View/zoom".
        if (!strSection.isEmpty() && strSection != QLatin1String("General"))
            strKey = strSection + '/' + strKey;
        // A key that appears three or more times is still listed only once.
        if (!seen.contains(strKey))
            seen << strKey;
        else if (!twice.contains(strKey))
            twice << strKey;
    }
    return twice;
}

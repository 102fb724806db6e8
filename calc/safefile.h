// Files are outside input. A reader opens a path only when it names a regular file (links
// followed) and never blocks on it; a writer replaces only a regular file, or creates a
// missing one, by a temporary file beside it renamed into place. Settings files are read
// into a private copy from which the values Qt would decode from its binary notations are
// left out, so no count a file claims reaches an allocation.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <FreeImage.h>

#include <memory>
#include <optional>

namespace SafeFile {

// What a path names once links are followed. A dangling link is Missing; a link loop, a
// folder, a FIFO, a device or a socket is Other.
enum class EKind { Missing, Regular, Other };
EKind Probe(const QString& strPath);
inline bool IsRegular(const QString& strPath) { return Probe(strPath) == EKind::Regular; }

// Opens strPath read-only when it is a regular file; the open itself cannot block (a FIFO
// swapped in after a check is caught by the descriptor's own type).
bool OpenForReading(QFile& file, const QString& strPath);

// What an opened descriptor is: only a regular file is read. The path may name something else
// by the time it is opened than when it was probed.
bool IsRegularDescriptor(int fd);

namespace Testing {
// Called by OpenForReading between the probe of a path and its open, so that a test can
// change what the path names at that moment; null for none.
using BeforeOpen = void (*)(const QString& strPath);
void SetBeforeOpen(BeforeOpen pfn);
}  // namespace Testing

// FreeImage's file type and load, through a descriptor opened as OpenForReading opens it
// (szPath in the file system's encoding): nothing but a regular file is ever read.
FREE_IMAGE_FORMAT ImageType(const char* szPath);
FIBITMAP* LoadImage(FREE_IMAGE_FORMAT fif, const char* szPath, int iFlags);

// The whole file when it is a regular file of at most iMaxBytes.
std::optional<QByteArray> ReadAll(const QString& strPath, qint64 iMaxBytes);

// The path a write to strPath replaces: strPath itself, or the file its links lead to.
// Empty when that is neither a regular file nor missing (a folder, FIFO, device, loop),
// or when a missing target lies behind a link.
QString WriteTarget(const QString& strPath);

// The one permission rule of everything the program writes: a file or folder that replaces
// strReplaced keeps its mode (07777 bits); a new file gets 0666 and a new folder 0777, less
// the process umask as it is at the call.
enum class ENode { File, Folder };
unsigned WriteMode(ENode eNode, const QString& strReplaced = QString());
// Gives strPath, a file or folder just made (never followed through a link), its WriteMode.
bool ApplyWriteMode(const QString& strPath, ENode eNode, const QString& strReplaced = QString());
// WriteMode of a new file or folder, for writers that create through Qt.
QFileDevice::Permissions NewFilePermissions();
QFileDevice::Permissions NewFolderPermissions();

// Makes the folder strPath and every missing folder above it, each with the mode of a new
// folder. True when strPath is a folder afterwards.
bool MakeFolders(const QString& strPath);

// Moves the finished file strTemporary over strTarget (a WriteTarget, checked again just
// before): it takes the old file's permissions, a new one the umask's. False leaves the
// target as it was and removes nothing but the temporary.
bool Replace(const QString& strTemporary, const QString& strTarget);

// A file made whole beside the file it replaces and moved over it by Commit (Replace):
// the path names the old file or the new one, never a part. Nothing is written when the path
// is not ours to replace (WriteTarget); the target's folder must exist.
class CReplacement
{
public:
    explicit CReplacement(const QString& strPath);
    ~CReplacement();
    CReplacement(const CReplacement&) = delete;
    CReplacement& operator=(const CReplacement&) = delete;

    // The path is ours to replace and the new file is open for writing.
    bool IsOpen() const { return m_bOpen; }
    QFile& File() { return m_Temporary; }
    // A name of the new file for writers that open by name: it leads to this very file
    // whatever its path names meanwhile.
    QByteArray DescriptorPath() const;
    // Flushes the new file to the disk and moves it over the target; the file stays open.
    // False leaves the target as it was.
    bool Commit();

private:
    QString m_strTarget;
    QTemporaryFile m_Temporary;
    bool m_bOpen = false;
};

// Writes data over strPath by a temporary file beside its write target. False when the
// target is not a regular file or missing, or the write failed: nothing was replaced.
bool WriteAtomically(const QString& strPath, const QByteArray& data);

// The INI text with every line removed that could make Qt decode a value from its
// "@Variant(...)" or "@ByteArray(...)" notation, escapes and continued lines included. A
// key in byteArrayKeys ("group/key") keeps a plain "@ByteArray(" value. pRemoved says
// whether anything was removed. A UTF-8 byte order mark and CR line ends are normalised.
QByteArray WithoutBinaryValues(const QByteArray& ini, const QStringList& byteArrayKeys, bool* pRemoved = nullptr);

// Largest settings file read (larger ones read as missing).
constexpr qint64 kMaxSettingsBytes = 16 << 20;

}  // namespace SafeFile

// A settings file opened as outside input: Settings() works on a private copy of its keys,
// read only when the path names a regular file, with binary values left out; Save() puts
// the keys back by WriteAtomically. Never blocks, never writes through a link to anything
// but a regular file.
class SafeSettings
{
public:
    explicit SafeSettings(const QString& strPath, const QStringList& byteArrayKeys = {});
    ~SafeSettings();
    SafeSettings(const SafeSettings&) = delete;
    SafeSettings& operator=(const SafeSettings&) = delete;

    QSettings& Settings() { return *m_pSettings; }
    const QSettings& Settings() const { return *m_pSettings; }
    // The path named a regular file and it was read whole.
    bool Read() const { return m_bRead; }
    // The path names something other than a regular file or nothing.
    bool Refused() const { return m_bRefused; }
    // Values were left out because of their binary notation.
    bool HadBinaryValues() const { return m_bBinaryValues; }
    // Writes the keys over the path; false when the path is not ours to replace or the
    // write failed (the file is then as it was).
    bool Save();
    const QString& Path() const { return m_strPath; }

private:
    QString m_strPath;
    QTemporaryFile m_Copy;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bRead = false;
    bool m_bRefused = false;
    bool m_bBinaryValues = false;
};

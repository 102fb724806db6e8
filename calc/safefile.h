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

// Permissions a new file or folder gets from the process umask.
QFileDevice::Permissions NewFilePermissions();
QFileDevice::Permissions NewFolderPermissions();

// Moves the finished file strTemporary over strTarget (a WriteTarget, checked again just
// before): it takes the old file's permissions, a new one the umask's. False leaves the
// target as it was and removes nothing but the temporary.
bool Replace(const QString& strTemporary, const QString& strTarget);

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

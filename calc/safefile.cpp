#include "calc/safefile.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

QByteArray Native(const QString& strPath)
{
    return QFile::encodeName(strPath);
}

// Files built into the program (":/..."), not outside input.
bool IsResource(const QString& strPath)
{
    return strPath.startsWith(QLatin1Char(':'));
}

// Read at every call (a test, or the program's user, may change it), and without changing
// it: setting the mask, even for a moment, races with every other thread that creates a file.
mode_t ProcessUmask()
{
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool bFound = false;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                bFound = true;
                break;
            }
        std::fclose(f);
        if (bFound) return static_cast<mode_t>(value & 0777);
    }
    const mode_t old = ::umask(022);
    ::umask(old);
    return old;
}

QFileDevice::Permissions FromMode(mode_t mode)
{
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IXUSR) p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IXGRP) p |= QFileDevice::ExeGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    if (mode & S_IXOTH) p |= QFileDevice::ExeOther;
    return p;
}

// ---- the binary-notation filter -------------------------------------------------------

// One character of the INI text as Qt's reader would unescape it, with the line it starts on.
struct SUnescaped {
    std::vector<char> text;
    std::vector<int> line;
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A code from an escape: '@' when any width Qt might keep of it is '@', else its ASCII
// character or a neutral byte.
char EscapedChar(quint64 value)
{
    if ((value & 0xFF) == '@' || (value & 0xFFFF) == '@' || (value & 0xFFFFFFFF) == '@') return '@';
    if (value < 0x80) return static_cast<char>(value);
    return '\x01';
}

// Unescapes the whole text at once, whatever the quoting and line grouping: quotes vanish,
// a backslash before a line end joins the lines, every escape yields its character. A
// notation found in this text may be one Qt would decode; one not found cannot be.
SUnescaped Unescape(const QByteArray& text)
{
    SUnescaped out;
    out.text.reserve(static_cast<size_t>(text.size()));
    out.line.reserve(static_cast<size_t>(text.size()));
    int iLine = 0;
    const qsizetype n = text.size();
    auto put = [&out](char c, int line) {
        out.text.push_back(c);
        out.line.push_back(line);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\n') {
            put(c, iLine);
            ++iLine;
            continue;
        }
        if (c == '"') continue;
        if (c != '\\' || i + 1 >= n) {
            put(c, iLine);
            continue;
        }
        const int iStart = iLine;
        const char e = text[++i];
        if (e == '\n') {
            ++iLine;
            continue;
        }
        if (e == 'x' || e == 'X') {
            quint64 value = 0;
            while (i + 1 < n && HexValue(text[i + 1]) >= 0) value = (value << 4 | quint64(HexValue(text[++i]))) & 0xFFFFFFFFFFFFull;
            put(EscapedChar(value), iStart);
            continue;
        }
        if (e >= '0' && e <= '7') {
            quint64 value = quint64(e - '0');
            while (i + 1 < n && text[i + 1] >= '0' && text[i + 1] <= '7') value = (value << 3 | quint64(text[++i] - '0')) & 0xFFFFFFFFFFFFull;
            put(EscapedChar(value), iStart);
            continue;
        }
        // Named escapes give control characters; any other keeps its character.
        put(e, iStart);
    }
    return out;
}

bool At(const std::vector<char>& text, size_t i, const char* szWord)
{
    for (size_t k = 0; szWord[k]; ++k)
        if (i + k >= text.size() || text[i + k] != szWord[k]) return false;
    return true;
}

// The group a line's key belongs to, "" for [General] and before any group.
std::vector<QByteArray> LineGroups(const QList<QByteArray>& lines)
{
    std::vector<QByteArray> groups(static_cast<size_t>(lines.size()));
    QByteArray current;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QByteArray t = lines[k].trimmed();
        if (t.startsWith('[') && t.endsWith(']')) {
            current = t.mid(1, t.size() - 2);
            if (current == "General") current.clear();
        }
        groups[static_cast<size_t>(k)] = current;
    }
    return groups;
}

}  // namespace

namespace SafeFile {

EKind Probe(const QString& strPath)
{
    if (strPath.isEmpty()) return EKind::Missing;
    if (IsResource(strPath)) return QFileInfo(strPath).isFile() ? EKind::Regular : EKind::Missing;
    struct stat st {};
    if (::stat(Native(strPath).constData(), &st) != 0) return errno == ENOENT ? EKind::Missing : EKind::Other;
    return S_ISREG(st.st_mode) ? EKind::Regular : EKind::Other;
}

namespace {
std::atomic<Testing::BeforeOpen> g_pfnBeforeOpen{nullptr};
}  // namespace

void Testing::SetBeforeOpen(BeforeOpen pfn)
{
    g_pfnBeforeOpen.store(pfn);
}

bool IsRegularDescriptor(int fd)
{
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool OpenForReading(QFile& file, const QString& strPath)
{
    if (file.isOpen()) file.close();
    file.setFileName(strPath);
    // The path is checked first so that nothing but a regular file is ever opened (opening
    // some devices has effects of its own); the descriptor is checked again after the open.
    if (Probe(strPath) != EKind::Regular) return false;
    if (IsResource(strPath)) return file.open(QIODevice::ReadOnly);
    if (const Testing::BeforeOpen pfn = g_pfnBeforeOpen.load()) pfn(strPath);
    const int fd = ::open(Native(strPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    if (!IsRegularDescriptor(fd)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// FreeImage opens files by name. It is handed the name of a descriptor already checked to be
// a regular file, so what it opens is that very file, whatever the path names by then.
template <class R, class F>
R WithCheckedPath(const char* szPath, R failed, F&& use)
{
    if (!szPath) return failed;
    QFile file;
    if (!OpenForReading(file, QFile::decodeName(szPath)) || file.handle() < 0) return failed;
    const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(file.handle());
    struct stat st {};
    if (::stat(fdPath.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return failed;
    return use(fdPath.constData());
}

}  // namespace

FREE_IMAGE_FORMAT ImageType(const char* szPath)
{
    return WithCheckedPath(szPath, FIF_UNKNOWN, [](const char* p) { return FreeImage_GetFileType(p, 0); });
}

FIBITMAP* LoadImage(FREE_IMAGE_FORMAT fif, const char* szPath, int iFlags)
{
    return WithCheckedPath(szPath, static_cast<FIBITMAP*>(nullptr), [&](const char* p) { return FreeImage_Load(fif, p, iFlags); });
}

std::optional<QByteArray> ReadAll(const QString& strPath, qint64 iMaxBytes)
{
    QFile file;
    if (!OpenForReading(file, strPath)) return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || size > iMaxBytes) return std::nullopt;
    QByteArray data = file.read(iMaxBytes + 1);
    // A file that grew while being read is longer than its size said: refused like a long one.
    if (data.size() > iMaxBytes || file.error() != QFileDevice::NoError) return std::nullopt;
    return data;
}

QString WriteTarget(const QString& strPath)
{
    if (strPath.isEmpty()) return QString();
    struct stat lst {};
    if (::lstat(Native(strPath).constData(), &lst) != 0) return errno == ENOENT ? strPath : QString();
    if (S_ISREG(lst.st_mode)) return strPath;
    if (!S_ISLNK(lst.st_mode)) return QString();
    // A link is kept and its file replaced; a link to nothing creates nothing behind it.
    if (Probe(strPath) != EKind::Regular) return QString();
    const QString strTarget = QFileInfo(strPath).canonicalFilePath();
    struct stat tst {};
    if (strTarget.isEmpty() || ::lstat(Native(strTarget).constData(), &tst) != 0 || !S_ISREG(tst.st_mode))
        return QString();
    return strTarget;
}

unsigned WriteMode(ENode eNode, const QString& strReplaced)
{
    struct stat st {};
    if (!strReplaced.isEmpty() && ::stat(Native(strReplaced).constData(), &st) == 0 &&
        (eNode == ENode::File ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode)))
        return st.st_mode & 07777;
    return (eNode == ENode::File ? 0666u : 0777u) & ~unsigned(ProcessUmask());
}

bool ApplyWriteMode(const QString& strPath, ENode eNode, const QString& strReplaced)
{
    // Through the descriptor of what was made: a link put in its place is not followed.
    const int fd = ::open(Native(strPath).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (eNode == ENode::Folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    struct stat st {};
    const bool bKind = ::fstat(fd, &st) == 0 && (eNode == ENode::File ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode));
    const bool bDone = bKind && ::fchmod(fd, static_cast<mode_t>(WriteMode(eNode, strReplaced))) == 0;
    ::close(fd);
    return bDone;
}

QFileDevice::Permissions NewFilePermissions()
{
    return FromMode(WriteMode(ENode::File));
}

QFileDevice::Permissions NewFolderPermissions()
{
    return FromMode(WriteMode(ENode::Folder));
}

bool MakeFolders(const QString& strPath)
{
    if (strPath.isEmpty()) return false;
    const QString strAbsolute = QDir::cleanPath(QDir(strPath).absolutePath());
    QFileInfo info(strAbsolute);
    if (info.isDir()) return true;
    if (info.exists() || info.isSymLink()) return false;
    const QString strParent = info.absolutePath();
    if (strParent != strAbsolute && !MakeFolders(strParent)) return false;
    if (::mkdir(Native(strAbsolute).constData(), 0700) != 0) return errno == EEXIST && QFileInfo(strAbsolute).isDir();
    return ApplyWriteMode(strAbsolute, ENode::Folder);
}

bool Replace(const QString& strTemporary, const QString& strTarget)
{
    if (strTarget.isEmpty() || WriteTarget(strTarget) != strTarget) {
        QFile::remove(strTemporary);
        return false;
    }
    if (!ApplyWriteMode(strTemporary, ENode::File, strTarget) ||
        ::rename(Native(strTemporary).constData(), Native(strTarget).constData()) != 0) {
        QFile::remove(strTemporary);
        return false;
    }
    return true;
}

CReplacement::CReplacement(const QString& strPath) : m_strTarget(WriteTarget(strPath))
{
    if (m_strTarget.isEmpty()) return;
    const QFileInfo info(m_strTarget);
    // Beside the target, so that the rename cannot cross file systems.
    m_Temporary.setFileTemplate(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    m_bOpen = m_Temporary.open();
}

CReplacement::~CReplacement() = default;

QByteArray CReplacement::DescriptorPath() const
{
    return m_bOpen ? "/proc/self/fd/" + QByteArray::number(m_Temporary.handle()) : QByteArray();
}

bool CReplacement::Commit()
{
    if (!m_bOpen || !m_Temporary.flush() || ::fsync(m_Temporary.handle()) != 0) return false;
    if (!Replace(m_Temporary.fileName(), m_strTarget)) return false;
    m_Temporary.setAutoRemove(false);
    return true;
}

bool WriteAtomically(const QString& strPath, const QByteArray& data)
{
    const QString strTarget = WriteTarget(strPath);
    if (strTarget.isEmpty()) return false;
    // As QSettings did: a missing folder of the file is made.
    if (!MakeFolders(QFileInfo(strTarget).absolutePath())) return false;
    CReplacement file(strTarget);
    return file.IsOpen() && file.File().write(data) == data.size() && file.Commit();
}

QByteArray WithoutBinaryValues(const QByteArray& ini, const QStringList& byteArrayKeys, bool* pRemoved)
{
    if (pRemoved) *pRemoved = false;
    QByteArray text = ini;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');

    QList<QByteArray> lines = text.split('\n');
    static const char* const s_Refused[] = {"@Variant(", "@ByteArray(", "@DateTime("};
    // Each pass removes at least one line, and the lines left are checked again: removing a
    // line can join others differently.
    for (;;) {
        const QByteArray joined = lines.join('\n');
        const SUnescaped u = Unescape(joined);
        const std::vector<QByteArray> groups = LineGroups(lines);
        std::vector<bool> drop(static_cast<size_t>(lines.size()), false);
        bool bAny = false;
        for (size_t i = 0; i < u.text.size(); ++i) {
            if (u.text[i] != '@') continue;
            for (const char* szWord : s_Refused) {
                if (!At(u.text, i, szWord)) continue;
                const size_t iEnd = std::min(u.text.size() - 1, i + std::strlen(szWord) - 1);
                const int iFirst = u.line[i];
                const int iLast = u.line[iEnd];
                // A kept byte array: a plain value of a listed key, written as Qt writes it.
                if (iFirst == iLast && std::strcmp(szWord, "@ByteArray(") == 0) {
                    const QByteArray& line = lines[iFirst];
                    const qsizetype iEq = line.indexOf('=');
                    if (iEq > 0 && line.mid(iEq + 1).startsWith("@ByteArray(")) {
                        const QByteArray key = line.left(iEq).trimmed();
                        const QByteArray& group = groups[static_cast<size_t>(iFirst)];
                        const QString strKey = QString::fromUtf8(group.isEmpty() ? key : group + "/" + key);
                        if (byteArrayKeys.contains(strKey)) continue;
                    }
                }
                for (int k = iFirst; k <= iLast; ++k) drop[static_cast<size_t>(k)] = true;
                bAny = true;
            }
        }
        if (!bAny) break;
        if (pRemoved) *pRemoved = true;
        QList<QByteArray> kept;
        for (qsizetype k = 0; k < lines.size(); ++k)
            if (!drop[static_cast<size_t>(k)]) kept << lines[k];
        lines = kept;
    }
    return lines.join('\n');
}

}  // namespace SafeFile

SafeSettings::SafeSettings(const QString& strPath, const QStringList& byteArrayKeys)
    : m_strPath(strPath), m_Copy(QDir::tempPath() + "/brivanto-settings-XXXXXX.ini")
{
    QByteArray data;
    switch (SafeFile::Probe(strPath)) {
    case SafeFile::EKind::Regular:
        if (const std::optional<QByteArray> read = SafeFile::ReadAll(strPath, SafeFile::kMaxSettingsBytes)) {
            data = SafeFile::WithoutBinaryValues(*read, byteArrayKeys, &m_bBinaryValues);
            m_bRead = true;
        }
        break;
    case SafeFile::EKind::Other:
        m_bRefused = true;
        break;
    case SafeFile::EKind::Missing:
        break;
    }
    if (m_Copy.open()) {
        m_Copy.write(data);
        m_Copy.close();
    }
    m_pSettings = std::make_unique<QSettings>(m_Copy.fileName(), QSettings::IniFormat);
}

SafeSettings::~SafeSettings() = default;

bool SafeSettings::Save()
{
    m_pSettings->sync();
    if (m_pSettings->status() != QSettings::NoError || m_Copy.fileName().isEmpty()) return false;
    const std::optional<QByteArray> data = SafeFile::ReadAll(m_Copy.fileName(), SafeFile::kMaxSettingsBytes);
    return data && SafeFile::WriteAtomically(m_strPath, *data);
}

/*
 * Reads film-type tables from an XML document and publishes the one the chain executor uses. Load
 * opens the file through SafeFile and passes its bytes to Parse. Parse empties the table, then
 * takes each "operator" element whose visible attribute is "1" and whose version is at most 200,
 * appending its name and the eight attributes named by s_ColumnNames as one row. Every load,
 * failed or not, ends by printing the accepted names. SetCurrentFilmTypeTable and
 * CurrentFilmTypeTable share a process-wide atomic pointer to a table they do not own.
 */
#include "chains/filmtypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "services/bundlepaths.h"
#include "calc/safefile.h"

const char* const CFilmTypeTable::s_ColumnNames[Columns] = {"gradation",  "brightness", "contrast",
                                                             "denoisesharp", "saturation", "temperature",
                                                             "grainstrength", "grainsize"};
// Indexed like s_ColumnNames; a zero-filled row (an entry with no attributes) still differs from
// these in brightness, contrast, saturation and temperature.
const float CFilmTypeTable::s_fNeutral[Columns] = {0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.36f, 0.0f, 0.0f};

CFilmTypeTable::CFilmTypeTable()
{
    std::memset(m_afRows, 0, sizeof(m_afRows));
}

void CFilmTypeTable::Clear()
{
    std::memset(m_afRows, 0, sizeof(m_afRows));
    m_iCount = 0;
    m_Names.clear();
}

const float* CFilmTypeTable::Row(int n) const
{
    // n counts accepted entries in file order, so it is not an element's position in the file once
    // earlier ones were skipped.
    if (n < 0 || n >= m_iCount) return nullptr;
    return m_afRows[n];
}

void CFilmTypeTable::PrintNames() const
{
    QByteArray line("filmtypes.xml: ");
    for (const QString& name : m_Names) line += name.toUtf8() + ", ";
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// A value attribute: decimal point, absent or unreadable (also inf and nan) reads as 0.
static float ReadValue(const QDomElement& e, const char* szName)
{
    bool ok = false;
    const float f = e.attribute(QString::fromLatin1(szName)).toFloat(&ok);
    return ok && std::isfinite(f) ? f : 0.0f;
}

bool CFilmTypeTable::Parse(const QByteArray& xml)
{
    Clear();
    QDomDocument doc;
    QString strError;
    int iLine = 0, iColumn = 0;
    if (!doc.setContent(xml, &strError, &iLine, &iColumn)) {
        std::printf("ERROR in filmtypes.xml: %s at line %d column %d\n", strError.toUtf8().constData(), iLine,
                    iColumn);
        PrintNames();
        return false;
    }
    const QDomNodeList entries = doc.elementsByTagName(QStringLiteral("operator"));
    // Entries past the 512th accepted one are dropped without a message.
    for (int i = 0; i < entries.count() && m_iCount < MaxRows; ++i) {
        const QDomElement e = entries.at(i).toElement();
        // Only the exact text "1" counts: "true", " 1" or an absent attribute skips the entry.
        if (e.attribute(QStringLiteral("visible")) != QLatin1String("1")) continue;
        // An absent or unreadable version counts as 0.
        if (e.attribute(QStringLiteral("version")).toInt(nullptr, 10) > 200) continue;
        m_Names.append(e.attribute(QStringLiteral("name")));
        for (int c = 0; c < Columns; ++c) m_afRows[m_iCount][c] = ReadValue(e, s_ColumnNames[c]);
        ++m_iCount;
    }
    PrintNames();
    return true;
}

bool CFilmTypeTable::Load(const QString& path)
{
    QFile file;
    if (!SafeFile::OpenForReading(file, path)) {
        Clear();
        PrintNames();
        return false;
    }
    return Parse(file.readAll());
}

QString FilmTypesFilePath()
{
    return BundlePaths::Folder(QStringLiteral("settings")) + QStringLiteral("filmtypes.xml");
}

static std::atomic<const CFilmTypeTable*> s_pCurrentTable{nullptr};

const CFilmTypeTable* CurrentFilmTypeTable()
{
    return s_pCurrentTable.load(std::memory_order_acquire);
}

void SetCurrentFilmTypeTable(const CFilmTypeTable* pTable)
{
    // Release pairs with the acquire in CurrentFilmTypeTable, so a reader that sees the pointer
    // also sees the rows written before it was stored.
    s_pCurrentTable.store(pTable, std::memory_order_release);
}

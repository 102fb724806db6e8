// Film types: named sets of eight global corrections that the chain executor applies to a whole
// chain's picture. They come from "filmtypes.xml" in the bundle's settings folder; the table
// holds the accepted entries in file order, at most 512 rows of 8 floats.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CFilmTypeTable {
public:
    enum { MaxRows = 512, Columns = 8 };
    // Columns in row order; the names are the file's attribute names.
    enum EColumn {
        Gradation = 0,
        Brightness,
        Contrast,
        DenoiseSharp,  // below 0 denoises, above 0 sharpens
        Saturation,
        Temperature,
        GrainStrength,
        GrainSize
    };
    static const char* const s_ColumnNames[Columns];
    // Values at which the executor runs no pass for a column (grain size only qualifies grain).
    static const float s_fNeutral[Columns];

    CFilmTypeTable();

    // Reads a film-type file, replacing the table. Writes "filmtypes.xml: " and the accepted
    // names to standard output, and "ERROR in filmtypes.xml: ..." when the file is not
    // well-formed. False when the file cannot be opened or parsed (the table is then empty).
    bool Load(const QString& path);
    // The same for a document already in memory.
    bool Parse(const QByteArray& xml);
    void Clear();

    // Number of accepted entries; their names (combo texts, untranslated) in table order.
    int Count() const { return m_iCount; }
    const QStringList& Names() const { return m_Names; }
    // The 8 floats of row n, or null unless 0 <= n < Count().
    const float* Row(int n) const;

private:
    void PrintNames() const;

    float m_afRows[MaxRows][Columns];
    int m_iCount = 0;
    QStringList m_Names;
};

// "filmtypes.xml" in the bundle's settings folder.
QString FilmTypesFilePath();

// The table the chain executor reads film-type rows from: the post-processing panel's table
// once the panel exists; tests point it at their own table. Null: no film type is applied.
const CFilmTypeTable* CurrentFilmTypeTable();
void SetCurrentFilmTypeTable(const CFilmTypeTable* pTable);

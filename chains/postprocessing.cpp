// Chain data model, preset files and display names.
#include "chains/postprocessing.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSettings>

#include "calc/safefile.h"
#include <QStringList>

#include <algorithm>
#include <cstdio>

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

// Example: 0.5 gives 500.0f, stored as 500; 0.2509 gives 250.9f, truncated to 250.
quint32 CPostProcessing::EncodeValue(float v)
{
    // Single precision on purpose: together with DecodeValue this rewrites every stored code
    // unchanged; a double product or a division drifts (0.251 would come back as 250).
    const float f = v * 1000.0f;
    if (!(f > 0.0f)) return 0;  // also NaN; stored values are never negative
    // Products of 2^32 and above store the largest code instead of converting out of range.
    if (f >= 4294967296.0f) return 0xFFFFFFFFu;
    return (quint32)f;
}

float CPostProcessing::DecodeValue(quint32 uiValue)
{
    // Code 500 reads as 0.5; the largest code reads as about 4294967.3, which ClampParameter
    // brings back into range when a file is read.
    return (float)uiValue * 0.001f;
}

// Example: a slider value 1.2 becomes 1, a layer opacity of 150 becomes 100, and NaN in any slot
// becomes 0 because its comparison with 0 fails.
void CPostProcessing::ClampParameter(SParameter& parameter)
{
    for (int k = 0; k < 16; ++k) {
        float fHigh = 1.0f;
        if (parameter.eType == 5 && k == 0) fHigh = 29.0f;   // blend mode index
        if (parameter.eType == 5 && k == 1) fHigh = 100.0f;  // opacity in percent
        float& v = parameter.pfValues[k];
        if (!(v >= 0.0f)) v = 0.0f;
        if (v > fHigh) v = fHigh;
    }
}

quint32 CPostProcessing::CatalogueId(const QString& kernel)
{
    // Equal kernel names always give equal ids; different names can share one.
    return (quint32)qHash(kernel);
}

bool CPostProcessing::IsShownInCatalogue(QStringView visible, QStringView version)
{
    // Example: visible "1" with version "3" is hidden; visible "1" with version "" or "abc" reads
    // version 0 and is shown.
    return visible == QLatin1String("1") && version.toInt() <= 2;
}

// Example: a tab gives "\x09" and DEL gives "\x7f"; the code is zero-padded to two lowercase hex
// digits, and every other character is copied.
QString CPostProcessing::VisibleText(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        // C0, DEL and C1: all below U+0100, so two hex digits name each.
        if (c.category() == QChar::Other_Control)
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    return visible;
}

// Checks every step, active or not; the indices refer to Operators.
QVector<int> CPostProcessing::RefusedSteps() const
{
    QVector<int> refused;
    for (int i = 0; i < Operators.size(); ++i)
        if (!OffersKernel(Operators[i].Kernel)) refused << i;
    return refused;
}

QString CPostProcessing::GetDisplayName() const
{
    // User presets show the stored name as it is; other names are translation keys, which Qt
    // returns unchanged when no translation exists.
    if (Category == QLatin1String("user")) return DisplayName;
    return QCoreApplication::translate("PPPreset", DisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (Category.isEmpty()) return GetDisplayName();
    // The translated category, one space, then the display name.
    return QCoreApplication::translate("PPPresetCategory", Category.toUtf8().constData()) + ' ' + GetDisplayName();
}

// Scans from the last parameter back so that the last layer wins; its blend mode is truncated
// toward zero, e.g. 3.7 gives 3.
int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= Operators.size()) return -1;
    const SOperator& op = Operators[row];
    for (qsizetype j = op.Parameters.size() - 1; j >= 0; --j)
        if (op.Parameters[j].eType == 5) return (int)op.Parameters[j].pfValues[0];
    return -1;
}

bool CPostProcessing::ToSettings()
{
    if (SettingsPath.isEmpty()) return false;
    SafeSettings file(SettingsPath);
    QSettings& settings = file.Settings();
    // Cleared first so that groups of a longer earlier chain, such as Operator_000005, do not
    // survive when a five-step chain is saved.
    settings.clear();
    settings.setValue("TimeStamp", TimeStamp);
    settings.setValue("DisplayName", DisplayName);
    settings.setValue("Category", Category);
    // Fixed version numbers; FromSettings does not read them back.
    settings.setValue("VersionMajor", 1);
    settings.setValue("VersionMinor", 23);
    settings.setValue("VersionBuild", 1803);
    settings.setValue("VersionFamily", 0);
    for (int i = 0; i < Operators.size(); ++i) {
        const SOperator& op = Operators[i];
        // Six zero-padded digits make alphabetical order equal step order, which FromSettings
        // relies on after sorting.
        settings.beginGroup(QString::asprintf("Operator_%06i", i));
        settings.setValue("Kernel", op.Kernel);
        settings.setValue("eType", op.eType);
        settings.setValue("bActive", op.bActive);
        settings.setValue("iprecalcSmooth", op.iprecalcSmooth);
        settings.setValue("bReadBWPoint", op.bReadBWPoint);
        settings.setValue("bCalcBW", op.bCalcBW);
        settings.setValue("bCalcGradation", op.bCalcGradation);
        for (qsizetype j = 0; j < op.Parameters.size(); ++j) {
            const SParameter& parameter = op.Parameters[j];
            // Parameter groups use the bare index; ReadOperator looks them up with the same
            // format.
            settings.beginGroup(QStringLiteral("Parameter_%1").arg(j));
            settings.setValue("eType", parameter.eType);
            // Always 16 entries, with codes from EncodeValue.
            settings.beginWriteArray("pfValues", 16);
            for (int k = 0; k < 16; ++k) {
                settings.setArrayIndex(k);
                settings.setValue("uiValue", EncodeValue(parameter.pfValues[k]));
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
    return file.Save();
}

bool CPostProcessing::ToSettings(const QString& path)
{
    // SettingsPath is restored whether or not the write succeeded.
    const QString strRemembered = SettingsPath;
    SettingsPath = path;
    const bool bWritten = ToSettings();
    SettingsPath = strRemembered;
    return bWritten;
}

// One step group; the settings are positioned inside it.
static SOperator ReadOperator(QSettings& settings, const QString& strFile)
{
    SOperator op;
    op.Kernel = settings.value("Kernel").toString();
    // Derived from the kernel name, not read from the file, so the id always matches CatalogueId.
    op.uiID = CPostProcessing::CatalogueId(op.Kernel);
    op.eType = settings.value("eType").toInt();
    // The type indexes the panel's colour and filter tables.
    if (op.eType < 0 || op.eType > 6) {
        std::printf("ERROR in %s: %s eType %d read as 0\n", QFile::encodeName(strFile).constData(),
                    settings.group().toUtf8().constData(), op.eType);
        op.eType = 0;
    }
    // An absent flag reads as false; an absent iprecalcSmooth or eType reads as 0.
    op.bActive = settings.value("bActive", false).toBool();
    op.iprecalcSmooth = settings.value("iprecalcSmooth").toInt();
    op.bReadBWPoint = settings.value("bReadBWPoint", false).toBool();
    op.bCalcBW = settings.value("bCalcBW", false).toBool();
    op.bCalcGradation = settings.value("bCalcGradation", false).toBool();

    // Parameters in numeric order up to the first gap; never more than the kernel block holds,
    // never more than 16 values each, every value within its kind's range.
    const QStringList groups = settings.childGroups();
    for (int j = 0; j < SOperator::MaxParameters; ++j) {
        const QString strGroup = QStringLiteral("Parameter_%1").arg(j);
        // Example: groups Parameter_0 and Parameter_2 give one parameter; Parameter_2 is never
        // read.
        if (!groups.contains(strGroup)) break;
        settings.beginGroup(strGroup);
        SParameter parameter;
        parameter.eType = settings.value("eType").toInt();
        if (parameter.eType < 0 || parameter.eType > 5) {
            std::printf("ERROR in %s: %s eType %d read as 0\n", QFile::encodeName(strFile).constData(),
                        settings.group().toUtf8().constData(), parameter.eType);
            parameter.eType = 0;
        }
        // Fewer than 16 stored values leave the rest at 0; entries past the 16th are ignored.
        const int iSize = std::min(settings.beginReadArray("pfValues"), 16);
        for (int k = 0; k < iSize; ++k) {
            settings.setArrayIndex(k);
            parameter.pfValues[k] = CPostProcessing::DecodeValue(settings.value("uiValue").toUInt());
        }
        settings.endArray();
        settings.endGroup();
        // Decoded codes can exceed a range (5000 reads as 5.0 and is clamped to 1), so clamping
        // follows decoding.
        CPostProcessing::ClampParameter(parameter);
        op.Parameters.append(parameter);
    }
    return op;
}

void CPostProcessing::FromSettings()
{
    // Metadata and steps are reset before the path is checked, so an empty path leaves an empty
    // chain.
    if (!bAppendMode) {
        Operators.clear();
        TimeStamp = 0;
        DisplayName.clear();
        Category.clear();
    }
    if (SettingsPath.isEmpty()) return;
    SafeSettings file(SettingsPath);
    QSettings& settings = file.Settings();
    if (!bAppendMode) {
        TimeStamp = settings.value("TimeStamp").toUInt();
        DisplayName = settings.value("DisplayName").toString();
        Category = settings.value("Category").toString();
    }
    // Steps in index order up to the first index whose group is not at its sorted position.
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end());
    for (int i = 0; i < groups.size(); ++i) {
        // Example: a stray group named "Extra" sorts before every Operator_ group and stops the
        // loop at once; Operator_000000 and Operator_000002 yield one step.
        if (groups[i] != QString::asprintf("Operator_%06i", i)) break;
        settings.beginGroup(groups[i]);
        Operators.append(ReadOperator(settings, SettingsPath));
        settings.endGroup();
    }
}

void CPostProcessing::FromSettings(const QString& path)
{
    const QString strRemembered = SettingsPath;
    SettingsPath = path;
    // bAppendMode ends false even if it was set before the call.
    bAppendMode = true;
    FromSettings();
    bAppendMode = false;
    SettingsPath = strRemembered;
}

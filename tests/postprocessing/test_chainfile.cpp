// Preset files: the value encoding, the file layout, readers of damaged or crafted files, the
// append mode, write failures, display names and layer icons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "chains/postprocessing.h"

namespace {

// Writes raw bytes so a test can feed the reader any text, including text QSettings would never
// write. Truncate lets cases that reuse one name overwrite the last one. The QFile closes when the
// function returns, so the bytes are on disk before the caller reads the path.
QString WriteText(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}

// A parameter group with `count` declared values whose codes are 1000 + k.
QByteArray ParameterText(int j, int declared, int present, int eType = 0)
{
    // Values are written with 1-based indices, as QSettings arrays store them, and code k * 10.
    // For example, ParameterText(0, 5, 16) writes sixteen values 10..160 but declares a size of 5.
    QByteArray t = "Parameter_" + QByteArray::number(j) + "\\eType=" + QByteArray::number(eType) + "\n";
    for (int k = 1; k <= present; ++k)
        t += "Parameter_" + QByteArray::number(j) + "\\pfValues\\" + QByteArray::number(k) + "\\uiValue=" +
             QByteArray::number(k * 10) + "\n";
    // A negative `declared` writes no size key at all, so the group holds values but no array
    // length.
    if (declared >= 0) t += "Parameter_" + QByteArray::number(j) + "\\pfValues\\size=" + QByteArray::number(declared) + "\n";
    return t;
}

// Builds an active step with one parameter per slider value, stored in pfValues[0]. A mode of zero
// or more appends a layer parameter of eType 5 holding the mode in pfValues[0] and the opacity in
// pfValues[1]. A negative mode adds no layer.
SOperator MakeStep(const QString& kernel, std::initializer_list<float> sliders, float mode = -1.0f,
                   float opacity = 100.0f)
{
    SOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    for (float v : sliders) {
        SParameter p;
        p.pfValues[0] = v;
        op.Parameters.append(p);
    }
    if (mode >= 0.0f) {
        SParameter layer;
        layer.eType = 5;
        layer.pfValues[0] = mode;
        layer.pfValues[1] = opacity;
        op.Parameters.append(layer);
    }
    return op;
}

}  // namespace

// The one rule by which both the executor (which kernels may run) and the panel (which
// operators and parameter widgets are shown) read the catalogue's attributes.
TEST(CatalogueRule, VisibleExactlyOneAndVersionAtMostTwo)
{
    // "visible" must be exactly the text "1": surrounding spaces, leading zeros and words all
    // fail. "version" is read as an integer and compared with 2.
    const struct {
        const char* visible;
        const char* version;
        bool shown;
    } cases[] = {
        {"1", "2", true},    {"1", "1", true},     {"1", "0", true},      {"1", "-3", true},
        {"1", "", true},     // a missing version reads as 0
        {"1", "abc", true},  // so does one that is no number
        {"1", "2.5", true},  // or no integer
        {"1", "02", true},   {"1", "3", false},    {"1", "200", false},   {"1", "0x2", true},
        {"0", "1", false},   {"", "1", false},     {"true", "1", false},  {"01", "1", false},
        {"1 ", "1", false},  {" 1", "1", false},   {"yes", "0", false},
    };
    // The message names both inputs, so a failing case can be found without counting rows.
    for (const auto& c : cases)
        EXPECT_EQ(CPostProcessing::IsShownInCatalogue(QString::fromLatin1(c.visible), QString::fromLatin1(c.version)),
                  c.shown)
            << "visible \"" << c.visible << "\" version \"" << c.version << "\"";
}

// A value is stored as value * 1000, truncated to an unsigned code, and read back as code / 1000.
// For example, 0.4567 becomes 456.7, is stored as 456 and reads as 0.456. Likewise 0.0009 becomes
// 0.9 and is stored as 0.
TEST(ChainEncoding, ValuesFromTheFormat)
{
    struct SCase {
        float value;
        quint32 code;
        float readBack;
    };
    for (SCase c : {SCase{0.4567f, 456, 0.456f}, SCase{0.3f, 300, 0.3f}, SCase{1.0f, 1000, 1.0f},
                    SCase{100.0f, 100000, 100.0f}, SCase{0.0f, 0, 0.0f},
                    // The product truncates: 0.251f * 1000 is 250.99998 in single precision.
                    SCase{0.251f, 250, 0.25f},
                    SCase{0.0009f, 0, 0.0f}, SCase{29.0f, 29000, 29.0f}}) {
        EXPECT_EQ(CPostProcessing::EncodeValue(c.value), c.code) << c.value;
        EXPECT_FLOAT_EQ(CPostProcessing::DecodeValue(c.code), c.readBack) << c.code;
    }
    // Values the model never holds still encode to something defined.
    EXPECT_EQ(CPostProcessing::EncodeValue(-0.5f), 0u);
    // NaN encodes to 0, like negative values, rather than to an undefined conversion result.
    EXPECT_EQ(CPostProcessing::EncodeValue(std::numeric_limits<float>::quiet_NaN()), 0u);
    // Values above the unsigned range saturate at the largest code instead of wrapping.
    EXPECT_EQ(CPostProcessing::EncodeValue(1e30f), 0xFFFFFFFFu);
}

// Decoding and re-encoding must be exact for every code in the used range. If code / 1000 came
// back a hair below the true quotient, truncation would yield code - 1. ASSERT stops at the first
// mismatch instead of printing up to 100001 failures.
TEST(ChainEncoding, EveryCodeUpTo100000SurvivesReadAndWrite)
{
    for (quint32 code = 0; code <= 100000; ++code)
        ASSERT_EQ(CPostProcessing::EncodeValue(CPostProcessing::DecodeValue(code)), code);
}

TEST(ChainFile, LayoutOfAWrittenFile)
{
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.TimeStamp = 1700000000u;
    chain.DisplayName = "Mein Preset";
    chain.Category = "user";
    SOperator op = MakeStep("KQ_calcPixelSharpen", {0.4567f}, 3.0f, 80.0f);
    op.eType = 1;
    op.iprecalcSmooth = 25;
    op.bCalcBW = true;
    chain.Operators.append(op);
    // With a stored path, ToSettings() without an argument writes to that path.
    chain.SetSettingsPath(dir.filePath("a.ini"));
    ASSERT_TRUE(chain.ToSettings());

    QSettings s(dir.filePath("a.ini"), QSettings::IniFormat);
    // The top-level keys sit outside any group, so the steps are the only child groups.
    EXPECT_EQ(s.childGroups(), QStringList{"Operator_000000"});
    EXPECT_EQ(s.value("TimeStamp").toUInt(), 1700000000u);
    EXPECT_EQ(s.value("DisplayName").toString(), "Mein Preset");
    // The four version keys are written with fixed values whatever the chain holds.
    EXPECT_EQ(s.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 23);
    EXPECT_EQ(s.value("VersionBuild").toInt(), 1803);
    EXPECT_EQ(s.value("VersionFamily").toInt(), 0);
    EXPECT_EQ(s.value("Operator_000000/Kernel").toString(), "KQ_calcPixelSharpen");
    EXPECT_EQ(s.value("Operator_000000/eType").toInt(), 1);
    EXPECT_EQ(s.value("Operator_000000/iprecalcSmooth").toInt(), 25);
    // Each parameter writes all 16 values, even though only the first was set. The unset ones
    // appear as code 0 under indices 1..16.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 16);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 456u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/16/uiValue").toUInt(), 0u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/eType").toInt(), 5);
    // The layer mode 3.0 is stored as 3000 and the opacity 80.0 as 80000, both through the same
    // times-1000 encoding.
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/pfValues/1/uiValue").toUInt(), 3000u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/pfValues/2/uiValue").toUInt(), 80000u);

    QFile file(dir.filePath("a.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The raw text shows that booleans are written as true/false and that parameter keys are
    // nested with backslashes inside the step's section.
    EXPECT_TRUE(text.contains("[Operator_000000]"));
    EXPECT_TRUE(text.contains("bActive=true"));
    EXPECT_TRUE(text.contains("bCalcBW=true"));
    EXPECT_TRUE(text.contains("bCalcGradation=false"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\1\\uiValue=456"));

    // A chain without steps writes the seven top-level keys only.
    CPostProcessing empty;
    ASSERT_TRUE(empty.ToSettings(dir.filePath("empty.ini")));
    // A chain with no steps still writes its top-level keys, seven in all.
    EXPECT_EQ(QSettings(dir.filePath("empty.ini"), QSettings::IniFormat).allKeys().size(), 7);
    // Writing to an explicit path leaves SettingsPath unset, so the chain is not bound to that
    // file.
    EXPECT_TRUE(empty.SettingsPath.isEmpty());
}

TEST(ChainFile, RoundTripKeepsEveryCode)
{
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.DisplayName = QString::fromUtf8("Weiß & Grün");
    chain.Category = "natural";
    chain.TimeStamp = 4000000000u;
    // Slider codes 0..1000 across steps of nine parameters, opacity codes across the layers.
    quint32 code = 0, opacityCode = 0;
    // Each step takes 128 codes (8 sliders × 16 values). Codes run from 0 to 1000, after which
    // slots get 0, so eight steps are built and the last one is only partly filled.
    while (code <= 1000) {
        SOperator op;
        op.Kernel = "KQ_calcPixelBasicTools";
        // The step's first code picks bActive. Steps start at codes 0, 128, 256, …, 896, and code
        // / 144 gives 0, 0, 1, 2, 3, 4, 5, 6, so the pattern is active, active, inactive, active
        // and so on.
        op.bActive = (code / 144) % 2 == 0;
        op.bReadBWPoint = true;
        op.bCalcGradation = true;
        for (int j = 0; j < 8; ++j) {
            SParameter p;
            // Slider eTypes cycle through 0..4, so only the appended parameter is a layer (eType
            // 5).
            p.eType = j % 5;
            for (int k = 0; k < 16; ++k) p.pfValues[k] = CPostProcessing::DecodeValue(code > 1000 ? 0 : code++);
            op.Parameters.append(p);
        }
        SParameter layer;
        layer.eType = 5;
        // The modulo keeps the mode code at or below 29000, i.e. a mode of at most 29. The opacity
        // code grows by 12345 per step and reaches 86415 on the eighth, within 100000.
        layer.pfValues[0] = CPostProcessing::DecodeValue(opacityCode % 29001);
        layer.pfValues[1] = CPostProcessing::DecodeValue(opacityCode);
        opacityCode += 12345;
        op.Parameters.append(layer);
        chain.Operators.append(op);
    }
    ASSERT_TRUE(chain.ToSettings(dir.filePath("r.ini")));
    CPostProcessing read;
    read.SetSettingsPath(dir.filePath("r.ini"));
    read.FromSettings();
    EXPECT_EQ(read.DisplayName, chain.DisplayName);
    EXPECT_EQ(read.Category, chain.Category);
    EXPECT_EQ(read.TimeStamp, chain.TimeStamp);
    ASSERT_EQ(read.Operators.size(), chain.Operators.size());
    for (int i = 0; i < chain.Operators.size(); ++i) {
        const SOperator& a = chain.Operators[i];
        const SOperator& b = read.Operators[i];
        EXPECT_EQ(b.Kernel, a.Kernel);
        // uiID is not read from the file; after reading it equals CatalogueId of the kernel name.
        EXPECT_EQ(b.uiID, CPostProcessing::CatalogueId(a.Kernel));
        EXPECT_EQ(b.bActive, a.bActive);
        EXPECT_EQ(b.bReadBWPoint, true);
        EXPECT_EQ(b.bCalcBW, false);
        EXPECT_EQ(b.bCalcGradation, true);
        // Name is not stored in the file, so it reads back empty.
        EXPECT_TRUE(b.Name.isEmpty());
        ASSERT_EQ(b.Parameters.size(), a.Parameters.size());
        for (int j = 0; j < a.Parameters.size(); ++j) {
            EXPECT_EQ(b.Parameters[j].eType, a.Parameters[j].eType);
            // Codes are compared rather than floats, because every value has passed through the
            // encoding once.
            for (int k = 0; k < 16; ++k)
                ASSERT_EQ(CPostProcessing::EncodeValue(b.Parameters[j].pfValues[k]),
                          CPostProcessing::EncodeValue(a.Parameters[j].pfValues[k]))
                    << i << "/" << j << "/" << k;
        }
    }
}

TEST(ChainFile, RewriteDropsStaleGroups)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    CPostProcessing three;
    for (int i = 0; i < 3; ++i) three.Operators.append(MakeStep("KQ_calcPixelSharpen", {0.5f, 0.5f}));
    ASSERT_TRUE(three.ToSettings(path));
    {
        // The scope ends the QSettings object, which writes the foreign group to disk before the
        // second write.
        QSettings s(path, QSettings::IniFormat);
        s.setValue("Extra/key", 1);
    }
    CPostProcessing one;
    one.Operators.append(MakeStep("KQ_calcPixelBasicTools", {0.2f}));
    ASSERT_TRUE(one.ToSettings(path));
    QSettings s(path, QSettings::IniFormat);
    // The foreign "Extra" group is gone as well as the old steps. The second write replaces the
    // whole file rather than merging into it.
    EXPECT_EQ(s.childGroups(), QStringList{"Operator_000000"});
    // The old step had two sliders. Its Parameter_1 must not survive under the new, shorter step.
    EXPECT_FALSE(s.contains("Operator_000000/Parameter_1/eType"));
    CPostProcessing read;
    read.FromSettings(path);
    ASSERT_EQ(read.Operators.size(), 1);
    EXPECT_EQ(read.Operators[0].Kernel, "KQ_calcPixelBasicTools");
}

TEST(ChainFile, DamagedAndCraftedFiles)
{
    QTemporaryDir dir;
    // The [General] section is how QSettings stores top-level keys in INI files.
    const QByteArray head = "[General]\nTimeStamp=12\nDisplayName=X\nCategory=user\n";
    const QByteArray op0 = "[Operator_000000]\nKernel=KQ_calcPixelSharpen\nbActive=true\neType=1\n";

    struct SCase {
        const char* label;
        QByteArray text;
        int steps;
    };
    // Reading stops at the first missing step index, so Operator_000002 after a gap is lost. A
    // foreign group that sorts before the steps yields no steps, while one that sorts after them
    // is ignored.
    const SCase cases[] = {
        {"gap after the first step", head + op0 + "[Operator_000002]\nKernel=B\n", 1},
        {"another group sorts first", head + op0 + "[Extra]\na=1\n", 0},
        {"a group that sorts last stays harmless", head + op0 + "[Zulu]\na=1\n", 1},
        {"no steps", head, 0},
        {"not an INI file at all", QByteArray("\x01\x02garbage\n=\n[[\n"), 0},
    };
    for (const SCase& c : cases) {
        CPostProcessing chain;
        chain.FromSettings(WriteText(dir, "c.ini", c.text));
        EXPECT_EQ(chain.Operators.size(), c.steps) << c.label;
    }

    // Missing keys take their defaults; a step without "bActive" is inactive.
    CPostProcessing chain;
    // Step 0 has a kernel and one layer type but no values. Step 1 has only bActive.
    chain.SetSettingsPath(WriteText(dir, "m.ini", "[Operator_000000]\nKernel=K\n"
                                                  "Parameter_0\\eType=5\n"
                                                  "[Operator_000001]\nbActive=true\n"));
    // This earlier content must not survive. FromSettings() with the stored path replaces the
    // steps and resets DisplayName, Category and TimeStamp.
    chain.Operators.append(MakeStep("old", {0.1f}));
    chain.DisplayName = "old";
    chain.TimeStamp = 5;
    chain.FromSettings();
    EXPECT_TRUE(chain.DisplayName.isEmpty());
    EXPECT_TRUE(chain.Category.isEmpty());
    EXPECT_EQ(chain.TimeStamp, 0u);
    ASSERT_EQ(chain.Operators.size(), 2);
    const SOperator& a = chain.Operators[0];
    EXPECT_EQ(a.Kernel, "K");
    EXPECT_FALSE(a.bActive);
    EXPECT_EQ(a.eType, 0);
    EXPECT_EQ(a.iprecalcSmooth, 0);
    EXPECT_FALSE(a.bReadBWPoint || a.bCalcBW || a.bCalcGradation);
    ASSERT_EQ(a.Parameters.size(), 1);
    EXPECT_EQ(a.Parameters[0].eType, 5);
    // A parameter with no stored values reads as sixteen zeros.
    for (float v : a.Parameters[0].pfValues) EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(chain.Operators[1].Kernel.isEmpty());
    EXPECT_TRUE(chain.Operators[1].bActive);
    // An empty kernel still gets an ID, namely the catalogue ID of the empty string.
    EXPECT_EQ(chain.Operators[1].uiID, CPostProcessing::CatalogueId(QString()));

    // A file that does not exist reads as an empty one.
    chain.SetSettingsPath(dir.filePath("missing.ini"));
    // A missing file also clears the steps read before, instead of keeping them.
    chain.FromSettings();
    EXPECT_TRUE(chain.Operators.isEmpty());
    EXPECT_TRUE(chain.DisplayName.isEmpty());
}

TEST(ChainFile, ParameterArrays)
{
    QTemporaryDir dir;
    // Declared sizes: 5 of 16 present, 40 with 40 present, none, and a size key only.
    QByteArray text = "[Operator_000000]\nKernel=K\n" + ParameterText(0, 5, 16) + ParameterText(1, 40, 40) +
                      ParameterText(2, -1, 16) + ParameterText(3, 16, 0) + ParameterText(4, -7, 3);
    CPostProcessing chain;
    chain.FromSettings(WriteText(dir, "a.ini", text));
    ASSERT_EQ(chain.Operators.size(), 1);
    const auto& p = chain.Operators[0].Parameters;
    // Every group counts as a parameter, even when none of its values are read.
    ASSERT_EQ(p.size(), 5);
    for (int k = 0; k < 16; ++k) {
        // Only the first five of sixteen present values are read: the declared size limits the
        // read. A size of 40 is cut to the sixteen slots the parameter holds.
        EXPECT_EQ(p[0].pfValues[k], k < 5 ? CPostProcessing::DecodeValue((quint32)(k + 1) * 10) : 0.0f) << k;
        EXPECT_EQ(p[1].pfValues[k], CPostProcessing::DecodeValue((quint32)(k + 1) * 10)) << k;
        EXPECT_EQ(p[2].pfValues[k], 0.0f);
        EXPECT_EQ(p[3].pfValues[k], 0.0f);
        EXPECT_EQ(p[4].pfValues[k], 0.0f);
    }
}

TEST(ChainFile, TwelveParametersReadAsNineInNumericOrder)
{
    QTemporaryDir dir;
    QByteArray text = "[Operator_000000]\nKernel=K\nbActive=true\n";
    // Parameter j holds code 10 * (j + 1) in its first value; groups sort as text (10, 11, 2, ...).
    for (int j = 11; j >= 0; --j)
        text += "Parameter_" + QByteArray::number(j) + "\\pfValues\\1\\uiValue=" + QByteArray::number(10 * (j + 1)) +
                "\nParameter_" + QByteArray::number(j) + "\\pfValues\\size=16\n";
    CPostProcessing chain;
    chain.FromSettings(WriteText(dir, "t.ini", text));
    ASSERT_EQ(chain.Operators.size(), 1);
    const auto& p = chain.Operators[0].Parameters;
    // The reader keeps exactly MaxParameters entries, placed by numeric index. Groups beyond that
    // are dropped.
    ASSERT_EQ(p.size(), SOperator::MaxParameters);
    for (int j = 0; j < p.size(); ++j)
        EXPECT_EQ(CPostProcessing::EncodeValue(p[j].pfValues[0]), (quint32)(10 * (j + 1))) << j;
}

TEST(ChainFile, HugeAndBrokenValuesAreClamped)
{
    QTemporaryDir dir;
    // A slider (eType 0), two layer parameters (eType 5), and codes that are too large, negative
    // or not numbers.
    const QByteArray text = "[Operator_000000]\nKernel=K\n"
                            "Parameter_0\\eType=0\n"
                            "Parameter_0\\pfValues\\1\\uiValue=4294967295\n"
                            "Parameter_0\\pfValues\\2\\uiValue=1001\n"
                            "Parameter_0\\pfValues\\3\\uiValue=-5\n"
                            "Parameter_0\\pfValues\\4\\uiValue=abc\n"
                            "Parameter_0\\pfValues\\5\\uiValue=2000\n"
                            "Parameter_0\\pfValues\\6\\uiValue=1000\n"
                            "Parameter_0\\pfValues\\size=6\n"
                            "Parameter_1\\eType=5\n"
                            "Parameter_1\\pfValues\\1\\uiValue=4000000000\n"
                            "Parameter_1\\pfValues\\2\\uiValue=4000000000\n"
                            "Parameter_1\\pfValues\\3\\uiValue=4000000000\n"
                            "Parameter_1\\pfValues\\size=3\n"
                            "Parameter_2\\eType=5\n"
                            "Parameter_2\\pfValues\\1\\uiValue=29999\n"
                            "Parameter_2\\pfValues\\2\\uiValue=100000\n"
                            "Parameter_2\\pfValues\\size=2\n";
    CPostProcessing chain;
    chain.FromSettings(WriteText(dir, "h.ini", text));
    ASSERT_EQ(chain.Operators.size(), 1);
    const auto& p = chain.Operators[0].Parameters;
    ASSERT_EQ(p.size(), 3);
    // Slider values are clamped to 0..1. Codes 1001, 2000 and the largest code read as 1.0, while
    // -5 and "abc" read as 0.
    const float slider[6] = {1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(p[0].pfValues[k], slider[k]) << k;
    // In a layer, the mode is clamped to 29 and the opacity to 100. A third value is clamped to
    // 1.0 like a slider.
    EXPECT_EQ(p[1].pfValues[0], 29.0f);
    EXPECT_EQ(p[1].pfValues[1], 100.0f);
    EXPECT_EQ(p[1].pfValues[2], 1.0f);
    EXPECT_EQ(CPostProcessing::EncodeValue(p[2].pfValues[0]), 29000u);  // 29.999 is still mode 29
    EXPECT_EQ(p[2].pfValues[1], 100.0f);
    // The icon index comes from the layer's mode, here 29.
    EXPECT_EQ(chain.GetLayerIconIndex(0), 29);
}

TEST(ChainFile, AppendModeKeepsTheChainsOwnKeys)
{
    QTemporaryDir dir;
    CPostProcessing b;
    b.DisplayName = "B";
    b.Category = "natural";
    b.TimeStamp = 99;
    for (const char* k : {"K1", "K2", "K3"}) b.Operators.append(MakeStep(k, {0.25f}));
    ASSERT_TRUE(b.ToSettings(dir.filePath("b.ini")));

    CPostProcessing a;
    a.DisplayName = "A";
    a.Category = "user";
    a.TimeStamp = 7;
    // `a` has its own path, name, category, time stamp and two steps before reading another file.
    a.SetSettingsPath(dir.filePath("a.ini"));
    a.Operators.append(MakeStep("A1", {0.5f}));
    a.Operators.append(MakeStep("A2", {0.5f}));
    // Reading from an explicit path here appends B's three steps after A's two. A keeps its own
    // DisplayName, Category, TimeStamp and SettingsPath, bAppendMode ends false, and nothing is
    // written to a.ini.
    a.FromSettings(dir.filePath("b.ini"));
    EXPECT_EQ(a.Operators.size(), 5);
    EXPECT_EQ(a.Operators[1].Kernel, "A2");
    EXPECT_EQ(a.Operators[2].Kernel, "K1");
    EXPECT_EQ(a.Operators[4].Kernel, "K3");
    EXPECT_EQ(a.DisplayName, "A");
    EXPECT_EQ(a.Category, "user");
    EXPECT_EQ(a.TimeStamp, 7u);
    EXPECT_EQ(a.SettingsPath, dir.filePath("a.ini"));
    EXPECT_FALSE(a.bAppendMode);
    EXPECT_FALSE(QFile::exists(dir.filePath("a.ini")));
}

TEST(ChainFile, WriteFailuresAreReported)
{
    QTemporaryDir dir;
    const QString blocker = WriteText(dir, "blocker", "a file, not a folder");
    CPostProcessing chain;
    chain.Operators.append(MakeStep("K", {0.5f}));
    // The parent "folder" is a regular file, so the write cannot succeed and must return false.
    EXPECT_FALSE(chain.ToSettings(blocker + "/preset.ini"));
    EXPECT_FALSE(chain.ToSettings(QString()));
    // Nothing was written to SettingsPath by the explicit-path calls above, so there is no path
    // here.
    EXPECT_FALSE(chain.ToSettings());  // no path set
    EXPECT_TRUE(chain.ToSettings(dir.filePath("ok.ini")));
}

namespace {

// Answers for a few keys only, as a loaded translation file would.
class FakeTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Preset names use the context "PPPreset" and categories use "PPPresetCategory".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString key = QString::fromUtf8(context) + "|" + QString::fromUtf8(source);
        if (key == QString::fromUtf8("PPPreset|Weiß")) return "White";
        if (key == "PPPreset|Dramatisch") return "Dramatic";
        if (key == QString::fromUtf8("PPPresetCategory|natürlich")) return "Natural";
        if (key == "PPPresetCategory|user") return "Own";
        return QString();
    }
};

}  // namespace

TEST(ChainNames, DisplayNamesAndCategories)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // A QCoreApplication is needed for installTranslator. argc must be a variable that outlives
    // it, because the constructor keeps a reference.
    QCoreApplication app(argc, argv);
    FakeTranslator translator;
    QCoreApplication::installTranslator(&translator);

    struct SCase {
        const char* category;
        const char* name;
        const char* shown;
        const char* withCategory;
    };
    // In the "user" category the category is translated but the name is not, even though a
    // translation exists. An empty category adds no prefix. An unknown category is shown as it is.
    const SCase cases[] = {
        {"user", "Weiß", "Weiß", "Own Weiß"},
        {"natürlich", "Weiß", "White", "Natural White"},
        {"natürlich", "Dramatisch", "Dramatic", "Natural Dramatic"},
        {"", "Dramatisch", "Dramatic", "Dramatic"},
        {"unbekannt", "Grün", "Grün", "unbekannt Grün"},
    };
    for (const SCase& c : cases) {
        CPostProcessing chain;
        chain.SetCategory(QString::fromUtf8(c.category));
        chain.SetDisplayName(QString::fromUtf8(c.name));
        EXPECT_EQ(chain.GetDisplayName(), QString::fromUtf8(c.shown)) << c.category << "/" << c.name;
        EXPECT_EQ(chain.GetDisplayNameWithCategory(), QString::fromUtf8(c.withCategory));
    }
    // The translator is removed before it is destroyed, so the application never holds a dangling
    // pointer.
    QCoreApplication::removeTranslator(&translator);
}

TEST(ChainNames, LayerIconIndex)
{
    CPostProcessing chain;
    chain.Operators.append(MakeStep("a", {0.5f}, 7.0f));          // one layer
    chain.Operators.append(MakeStep("b", {0.5f}));                // no layer
    chain.Operators.append(MakeStep("c", {}));                    // no parameters
    SOperator two = MakeStep("d", {0.5f}, 3.0f);
    SParameter last;
    last.eType = 5;
    last.pfValues[0] = 12.9f;
    two.Parameters.append(last);
    chain.Operators.append(two);                                  // the last layer counts
    // Rows -1 and 4 lie outside the chain and give -1, as do steps without a layer or without
    // parameters. In a step with two layers the last one counts, and its mode 12.9 gives 12.
    const int expected[] = {-1, 7, -1, -1, 12, -1};
    const int rows[] = {-1, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(chain.GetLayerIconIndex(rows[i]), expected[i]) << rows[i];
}

TEST(ChainModel, InitialValues)
{
    CPostProcessing chain;
    EXPECT_TRUE(chain.Operators.isEmpty());
    EXPECT_FALSE(chain.bAppendMode || chain.bForceUpdate || chain.bChanged || chain.bGlobalChanged);
    EXPECT_EQ(chain.TimeStamp, 0u);
    // A new chain starts with the grey-scale colour and saturation at 0.5 and the film type at 0.
    EXPECT_EQ(chain.GetGreyScaleColor(), 0.5f);
    EXPECT_EQ(chain.GetGreyScaleSaturation(), 0.5f);
    EXPECT_EQ(chain.GetFilmTyp(), 0);
    // The catalogue ID is the Qt hash of the kernel name, converted to quint32.
    EXPECT_EQ(CPostProcessing::CatalogueId("KQ_calcPixelSharpen"), (quint32)qHash(QString("KQ_calcPixelSharpen")));
}

// Names from files in messages: every control character as \xNN, everything else as it is.
TEST(ChainNames, ControlCharactersShowAsHexEscapes)
{
    struct SCase {
        QString text;
        const char* shown;
    };
    // Control characters below 0x20, DEL and 0x80..0x9f become \x with two lowercase hex digits. A
    // backslash and other non-ASCII text pass unchanged.
    const SCase cases[] = {
        {"KQ_calcPixelSharpen", "KQ_calcPixelSharpen"},
        {QString("KQ_calcPixelSharpen") + QChar(0) + "tail", "KQ_calcPixelSharpen\\x00tail"},
        {QString(QChar(0)), "\\x00"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
        {QString("esc") + QChar(0x1b) + "[31m", "esc\\x1b[31m"},
        {QString("del") + QChar(0x7f) + QChar(0x85) + QChar(0x9f), "del\\x7f\\x85\\x9f"},
        {QString::fromUtf8("Weiß „Ä“ ~ \\"), "Weiß „Ä“ ~ \\"},
        {"", ""},
    };
    // The message is the expected text, so a failing case can be found in the output.
    for (const SCase& c : cases) EXPECT_EQ(CPostProcessing::VisibleText(c.text), QString::fromUtf8(c.shown)) << c.shown;
}

// Steps naming no operator of the catalogue, also after a trip through the file: a NUL in a
// name stays in it and does not make it the operator its first part names.
TEST(ChainFile, RefusedStepsAfterTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pp_vu_000001.ini");
    CPostProcessing chain;
    chain.SetCategory("user");
    const QString nul = QString("KQ_calcPixelSharpen") + QChar(0) + "tail";
    // A NUL inside a name, an empty name, XFlip and the lower-case spelling are refused, because
    // the catalogue match is case sensitive. Steps 0 and 4 are accepted.
    for (const QString& kernel : {QString("KQ_calcPixelSharpen"), nul, QString(), QString("KQ_calcPixelXFlip"),
                                  QString("KQ_calcPixelTMfattal"), QString("kq_calcpixelsharpen")})
        chain.Operators.append(MakeStep(kernel, {0.5f}));
    EXPECT_EQ(chain.RefusedSteps(), (QVector<int>{1, 2, 3, 5}));
    ASSERT_TRUE(chain.ToSettings(path));
    CPostProcessing read;
    read.SetSettingsPath(path);
    read.FromSettings();
    ASSERT_EQ(read.Operators.size(), 6);
    // The NUL survives the write and the read, so the name does not shrink to the valid kernel
    // name before it.
    EXPECT_EQ(read.Operators[1].Kernel, nul);
    EXPECT_EQ(read.RefusedSteps(), (QVector<int>{1, 2, 3, 5}));
    // A chain with no steps refuses nothing.
    EXPECT_TRUE(CPostProcessing().RefusedSteps().isEmpty());
}

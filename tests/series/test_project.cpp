// The series' share of a project: the files a save leaves, exact round trips with and without
// compression (and across a change of the setting), the live pictures untouched by saving,
// damaged, missing and crafted data files and INI values refused without a crash, failing
// writes reported, and the registry's handling of series that must not take part.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_convert.h"
#include "series/alignmentthreads.h"
#include "series/exposureseries.h"
#include "filelimit.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

class ModeGuard {
public:
    ModeGuard(bool bCompress, bool bPreview)
        : m_iCompress(KQ_UI_GetBufferCompressionMode()), m_iLevel(KQ_UI_GetCompressionLevel()),
          m_bPreview(COptions::getInstance()->m_bPreviewMode)
    {
        KQ_UI_SetBufferCompressionMode(bCompress ? 1 : 0);
        KQ_UI_SetCompressionLevel(1);
        COptions::getInstance()->m_bPreviewMode = bPreview;
    }
    ~ModeGuard()
    {
        KQ_UI_SetBufferCompressionMode(m_iCompress);
        KQ_UI_SetCompressionLevel(m_iLevel);
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
    }

private:
    int m_iCompress, m_iLevel;
    bool m_bPreview;
};

constexpr int kW = 40, kH = 30, kPW = 20, kPH = 15;

// A loaded exposure with a textured picture (low bits set) and a painted manual map.
CExposure* MakeLoaded(uint32_t seed, float luminance, const QString& name, int w = kW, int h = kH, int pw = kPW,
                      int ph = kPH)
{
    CExposure* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    EXPECT_TRUE(e->CreateBuffer());
    const std::vector<uint16_t> pic = kqtest::MakePicture(w, h, seed);
    std::memcpy(e->m_pBuffer, pic.data(), pic.size() * 2);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        e->m_pManualWeightMap[i] = (short)((int)kqtest::Hash16((uint32_t)i, 5, 0, seed) - 32768);
    // Painted at its own size, as the erase tool and the de-ghosting do.
    for (size_t i = 0; i < (size_t)pw * ph; ++i)
        e->m_pPreviewManualWeightMap[i] = (short)((int)kqtest::Hash16((uint32_t)i, 7, 1, seed) - 32768);
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = name;
    e->m_strFilePath = "/photos/" + name;
    e->m_fGlobalWeight = 0.1f + 0.7f * luminance;  // not exactly representable in decimal
    return e;
}

// Three exposures as a load leaves them: a dark and a bright loaded one (the bright one is the
// master) and a synthetic one made from the master.
void MakeSeries(CExposureSeries& series, int w = kW, int h = kH, int pw = kPW, int ph = kPH)
{
    series.m_Exposures.append(MakeLoaded(11, 0.3f, QString::fromUtf8("dunkel_Ä€ß_日本.tif"), w, h, pw, ph));
    series.m_Exposures.append(MakeLoaded(12, 0.55f, "hell.tif", w, h, pw, ph));
    series.m_iWidth = w;
    series.m_iHeight = h;
    series.m_iPreviewWidth = pw;
    series.m_iPreviewHeight = ph;
    series.UpdateMaster();
    CExposure* synthetic = new CExposure();
    EXPECT_TRUE(synthetic->Synthetic(series.m_pMaster, 0.6f));
    for (size_t i = 0; i < (size_t)w * h; ++i) synthetic->m_pManualWeightMap[i] = (short)(i % 300 - 150);
    synthetic->m_fGlobalWeight = 0.3333f;
    synthetic->m_bActive = false;
    series.m_Exposures.append(synthetic);
}

std::set<QString> Files(const QString& folder)
{
    const QStringList list = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return std::set<QString>(list.begin(), list.end());
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

std::vector<uint16_t> Picture(const CExposure* e)
{
    return std::vector<uint16_t>(e->m_pBuffer, e->m_pBuffer + (size_t)e->m_iWidth * e->m_iHeight * 3);
}

std::vector<int16_t> Map(const CExposure* e)
{
    return std::vector<int16_t>(e->m_pManualWeightMap, e->m_pManualWeightMap + (size_t)e->m_iWidth * e->m_iHeight);
}

std::vector<int16_t> PreviewMap(const CExposure* e)
{
    return std::vector<int16_t>(e->m_pPreviewManualWeightMap,
                                e->m_pPreviewManualWeightMap + (size_t)e->m_iPreviewWidth * e->m_iPreviewHeight);
}

// What the compressed form gives back, from the stated rule: bit 0 of every value after the
// first of a row and channel is replaced by bit 0 of that first value.
std::vector<uint16_t> WithoutLowBit(std::vector<uint16_t> pic, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            const uint16_t first = pic[(size_t)y * w * 3 + c];
            for (int x = 1; x < w; ++x) {
                uint16_t& v = pic[((size_t)y * w + x) * 3 + c];
                v = (uint16_t)((v & ~1u) | (first & 1u));
            }
        }
    return pic;
}

class ProjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_strData = m_Dir.filePath(QString::fromUtf8("Projekt_Ü.data"));
        ASSERT_TRUE(QDir().mkpath(m_strData));
        m_strIni = m_Dir.filePath(QString::fromUtf8("Projekt_Ü.Brivanto"));
    }
    // Saves through the registry walk as the project frame does.
    bool Save(CExposureSeries&)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        settings.clear();
        settings.setValue("Version", 200);
        const bool ok = IProject::Save(settings, m_strData);
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::NoError);
        return ok;
    }
    bool Load(CExposureSeries&, const QString& folder = QString())
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        return IProject::Load(settings, folder.isEmpty() ? m_strData : folder);
    }
    void SetKey(const QString& key, const QVariant& value)
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        settings.setValue(key, value);
    }
    QTemporaryDir m_Dir;
    QString m_strData, m_strIni;
};

}  // namespace

// ---------------------------------------------------------------------------

TEST_F(ProjectTest, SaveWritesTwoPictureAndThreeMapFilesAndDeletesStaleOnes)
{
    ModeGuard mode(true, false);
    // Files an earlier, larger project left, and a picture file for the slot that now holds a
    // synthetic exposure.
    for (int k = 2; k < 18; ++k) Write(CSeriesProjectStore::PictureFileName(m_strData, k), "old");
    for (int k = 3; k < 18; ++k) Write(CSeriesProjectStore::MapFileName(m_strData, k), "old");
    CExposureSeries series;
    MakeSeries(series);
    MessageLog log;
    ASSERT_TRUE(Save(series));
    EXPECT_EQ(Files(m_strData), (std::set<QString>{"CMap0000.dat", "CMap0001.dat", "CLow0000.dat", "CLow0001.dat",
                                                   "MWMap0000.dat", "MWMap0001.dat", "MWMap0002.dat", "MWPrev0000.dat",
                                                   "MWPrev0001.dat", "MWPrev0002.dat"}));
    // Messages: the count of each exposure with its progress, then success.
    std::vector<std::pair<QString, float>> progress;
    for (const SMessage& m : log.Texts(eMessageInfo, eProgressSaveProject)) progress.push_back({m.text, m.progress});
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_EQ(progress[0].first, QString("Speichere Projektdatei."));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(progress[1 + k].first, QString("Belichtungsreihenbild wird komprimiert ... %1/3").arg(k + 1));
        EXPECT_NEAR(progress[1 + k].second, 0.3f * (k + 1), 1e-6);
    }
    EXPECT_EQ(progress[4].first, QString("Projekt gespeichert"));
    EXPECT_EQ(progress[4].second, 1.0f);
    EXPECT_TRUE(log.Texts(eMessageError).empty());

    // The keys, as a reader outside the program sees them.
    QSettings ini(m_strIni, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Version").toInt(), 200);
    EXPECT_EQ(ini.value("ExposureSeries/Size").toInt(), 3);
    EXPECT_EQ(ini.value("ExposureSeries/Width").toInt(), kW);
    EXPECT_EQ(ini.value("ExposureSeries/Height").toInt(), kH);
    EXPECT_EQ(ini.value("ExposureSeries/WidthPrev").toInt(), kPW);
    EXPECT_EQ(ini.value("ExposureSeries/HeightPrev").toInt(), kPH);
    EXPECT_EQ(ini.value("Exposure0000/FileName").toString(), QString::fromUtf8("dunkel_Ä€ß_日本.tif"));
    EXPECT_TRUE(ini.value("Exposure0001/Master").toBool());
    EXPECT_TRUE(ini.value("Exposure0002/Synthetic").toBool());
    EXPECT_FALSE(ini.value("Exposure0002/Active").toBool());
    EXPECT_FALSE(ini.contains("Exposure0003/FileName"));

    // The data files are in Qt's compressed form: the picture transformed, the map as it is.
    const CExposure* e0 = series.m_Exposures[0];
    std::vector<uint16_t> coded((size_t)kW * kH * 3);
    ASSERT_EQ(KQ_UI_ConvertToCompressCopy(e0->m_pBuffer, coded.data(), kW, kH), KQ_OK);
    EXPECT_EQ(qUncompress(Read(CSeriesProjectStore::PictureFileName(m_strData, 0))),
              QByteArray(reinterpret_cast<const char*>(coded.data()), (qsizetype)coded.size() * 2));
    EXPECT_EQ(qUncompress(Read(CSeriesProjectStore::MapFileName(m_strData, 2))),
              QByteArray(reinterpret_cast<const char*>(series.m_Exposures[2]->m_pManualWeightMap), kW * kH * 2));
    // Beside the transformed picture, the bits its coding drops: bit 0 of value i as bit i % 8
    // of byte i / 8.
    const QByteArray low = qUncompress(Read(CSeriesProjectStore::LowBitsFileName(m_strData, 0)));
    ASSERT_EQ(low.size(), (kW * kH * 3 + 7) / 8);
    for (int i = 0; i < kW * kH * 3; ++i)
        ASSERT_EQ((low[i / 8] >> (i % 8)) & 1, e0->m_pBuffer[i] & 1) << i;

    // Saved again without compression: raw pictures, which need no low bits.
    {
        ModeGuard raw(false, false);
        ASSERT_TRUE(Save(series));
    }
    EXPECT_EQ(Files(m_strData), (std::set<QString>{"CMap0000.dat", "CMap0001.dat", "MWMap0000.dat", "MWMap0001.dat",
                                                   "MWMap0002.dat", "MWPrev0000.dat", "MWPrev0001.dat",
                                                   "MWPrev0002.dat"}));
}

// Save, load into a new series, save again: the same keys and the same data-file bytes; the
// loaded exposures equal the saved ones exactly, with compression or without, and saving
// left the live pictures alone.
TEST_F(ProjectTest, RoundTripIsExact)
{
    for (bool bCompress : {false, true}) {
        SCOPED_TRACE(bCompress ? "compressed" : "raw");
        ModeGuard mode(bCompress, false);
        KQ_UI_SetPreviewScalingFactor(0.37f);
        auto original = std::make_unique<CExposureSeries>();
        MakeSeries(*original);
        std::vector<std::vector<uint16_t>> pictures;
        std::vector<std::vector<int16_t>> maps, previewMaps;
        for (const CExposure* e : original->m_Exposures) {
            pictures.push_back(Picture(e));
            maps.push_back(Map(e));
            previewMaps.push_back(PreviewMap(e));
        }
        ASSERT_TRUE(Save(*original));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Picture(original->m_Exposures[k]), pictures[k]) << "live picture changed by saving";
            EXPECT_EQ(Map(original->m_Exposures[k]), maps[k]);
        }
        const int masterIndex = (int)original->m_Exposures.indexOf(original->m_pMaster);
        const QString ini1 = m_strIni;
        original.reset();  // frees slot: the loading series is the only participant

        KQ_UI_SetPreviewScalingFactor(1.0f);
        CExposureSeries loaded;
        MessageLog log;
        ASSERT_TRUE(Load(loaded));
        EXPECT_TRUE(log.Texts(eMessageError).empty());
        EXPECT_EQ(log.CountContaining("Projekt geladen", eMessageInfo), 1);
        EXPECT_EQ(log.CountContaining("neu gewählt"), 0);
        EXPECT_EQ(KQ_UI_GetPreviewScalingFactor(), 0.37f);
        ASSERT_EQ(loaded.m_Exposures.size(), 3);
        EXPECT_EQ(loaded.m_iWidth, kW);
        EXPECT_EQ(loaded.m_iHeight, kH);
        EXPECT_EQ(loaded.m_iPreviewWidth, kPW);
        EXPECT_EQ(loaded.m_iPreviewHeight, kPH);
        ASSERT_EQ(loaded.m_Exposures.indexOf(loaded.m_pMaster), masterIndex);
        const CExposure* e0 = loaded.m_Exposures[0];
        EXPECT_EQ(e0->m_strFileName, QString::fromUtf8("dunkel_Ä€ß_日本.tif"));
        EXPECT_EQ(e0->m_strFilePath, QString::fromUtf8("/photos/dunkel_Ä€ß_日本.tif"));
        EXPECT_EQ(e0->m_fGlobalWeight, 0.1f + 0.7f * 0.3f);
        EXPECT_EQ(e0->m_fAvgLuminance, 0.3f);
        EXPECT_EQ(loaded.m_Exposures[2]->m_fGlobalWeight, 0.3333f);
        EXPECT_EQ(loaded.m_Exposures[2]->m_fExposureValue, 0.6f);
        EXPECT_FALSE(loaded.m_Exposures[2]->m_bActive);
        EXPECT_TRUE(loaded.m_Exposures[2]->m_bSynthetic);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Picture(loaded.m_Exposures[k]), pictures[k]) << k;
            // The previews are rebuilt from the loaded pictures.
            EXPECT_TRUE(std::any_of(loaded.m_Exposures[k]->m_pPreviewBuffer,
                                    loaded.m_Exposures[k]->m_pPreviewBuffer + kPW * kPH * 3,
                                    [](uint16_t v) { return v != 0; }));
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Map(loaded.m_Exposures[k]), maps[k]) << k;
        // The preview maps come back as they were painted, not scaled down from the full maps.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(PreviewMap(loaded.m_Exposures[k]), previewMaps[k]) << k;
        // The synthetic picture is made from the master again.
        EXPECT_EQ(Picture(loaded.m_Exposures[2]), pictures[2]);

        // Saving the loaded series gives the same bytes again.
        std::vector<QByteArray> first;
        for (const QString& name : Files(m_strData)) first.push_back(Read(m_strData + "/" + name));
        const QByteArray iniBefore = Read(ini1);
        const QString dataFirst = m_strData;
        m_strData = m_Dir.filePath("second.data");
        ASSERT_TRUE(QDir().mkpath(m_strData));
        m_strIni = m_Dir.filePath("second.Brivanto");
        ASSERT_TRUE(Save(loaded));
        std::vector<QByteArray> second;
        for (const QString& name : Files(m_strData)) second.push_back(Read(m_strData + "/" + name));
        EXPECT_EQ(Files(m_strData), Files(dataFirst));
        EXPECT_TRUE(first == second) << "data files differ after a round trip";
        EXPECT_EQ(Read(m_strIni).toStdString(), iniBefore.toStdString());
        m_strData = dataFirst;
        m_strIni = ini1;
    }
}

// A file tells by its content whether it is compressed: a change of the setting between
// saving and loading still loads.
TEST_F(ProjectTest, CompressionSettingMayDifferBetweenSaveAndLoad)
{
    for (bool bSaveCompressed : {false, true}) {
        std::vector<uint16_t> picture;
        {
            ModeGuard mode(bSaveCompressed, false);
            CExposureSeries series;
            MakeSeries(series);
            picture = Picture(series.m_Exposures[1]);
            ASSERT_TRUE(Save(series));
        }
        ModeGuard mode(!bSaveCompressed, false);
        CExposureSeries loaded;
        MessageLog log;
        ASSERT_TRUE(Load(loaded));
        ASSERT_EQ(loaded.m_Exposures.size(), 3);
        EXPECT_EQ(Picture(loaded.m_Exposures[1]), picture);
    }
}

// A project written before the low-bit and preview-map files (or one whose such files were
// removed) loads as before: pictures as the compressed form gives them, preview maps scaled
// down from the full maps. A damaged optional file (low bits, manual map, preview map) counts
// as missing: the load names the file, keeps every exposure as a missing file leaves it and
// reports itself as partial.
TEST_F(ProjectTest, OptionalFilesMissingOrDamagedCountAsMissing)
{
    ModeGuard mode(true, false);
    std::vector<uint16_t> picture;
    std::vector<int16_t> map, previewMap, firstMap;
    {
        CExposureSeries series;
        MakeSeries(series);
        firstMap = Map(series.m_Exposures[0]);
        picture = Picture(series.m_Exposures[1]);
        map = Map(series.m_Exposures[1]);
        previewMap = PreviewMap(series.m_Exposures[1]);
        ASSERT_TRUE(Save(series));
    }
    const QString strPreviewMap = CSeriesProjectStore::PreviewMapFileName(m_strData, 1);
    const QByteArray previewBytes = Read(strPreviewMap);
    ASSERT_FALSE(previewBytes.isEmpty());
    const QString strLow = CSeriesProjectStore::LowBitsFileName(m_strData, 1);
    const QByteArray low = Read(strLow);
    ASSERT_FALSE(low.isEmpty());
    const QString strMap = CSeriesProjectStore::MapFileName(m_strData, 1);
    const QByteArray mapBytes = Read(strMap);
    ASSERT_FALSE(mapBytes.isEmpty());
    // The bits really matter for this picture, and the stored preview map is not the full
    // map scaled down.
    ASSERT_NE(WithoutLowBit(picture, kW, kH), picture);
    std::vector<int16_t> scaledDown;
    {
        ASSERT_TRUE(QFile::remove(strLow));
        QFile::remove(CSeriesProjectStore::LowBitsFileName(m_strData, 0));
        ASSERT_TRUE(QFile::remove(strPreviewMap));
        CExposureSeries loaded;
        MessageLog log;
        ASSERT_TRUE(Load(loaded));
        EXPECT_TRUE(log.Texts(eMessageError).empty());
        EXPECT_EQ(Picture(loaded.m_Exposures[1]), WithoutLowBit(picture, kW, kH));
        scaledDown = PreviewMap(loaded.m_Exposures[1]);
        EXPECT_NE(scaledDown, previewMap);
    }
    const std::vector<int16_t> neutralMap((size_t)kW * kH, 0), neutralPreview((size_t)kPW * kPH, 0);
    enum EWhat { eLow, eMap, ePreviewMap };
    struct Case {
        const char* name;
        EWhat what;
        QByteArray bytes;
        bool bDelete;
    };
    QByteArray corruptMap = mapBytes;
    for (qsizetype i = 20; i < corruptMap.size() - 8; i += 5) corruptMap[i] = (char)(corruptMap[i] ^ 0x5A);
    const Case cases[] = {
        {"low bits truncated", eLow, low.left(low.size() / 2), false},
        {"low bits too long", eLow, qCompress(qUncompress(low) + "x"), false},
        {"low bits empty", eLow, QByteArray(), false},
        {"map deleted", eMap, QByteArray(), true},
        {"map empty", eMap, QByteArray(), false},
        {"map with junk behind", eMap, mapBytes + "junk", false},
        {"map raw, one byte long", eMap, qUncompress(mapBytes) + "x", false},
        {"map stream corrupt", eMap, corruptMap, false},
        {"preview map truncated", ePreviewMap, qCompress(qUncompress(previewBytes).left(10)), false},
        {"preview map raw, one byte long", ePreviewMap, qUncompress(previewBytes) + "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(strLow, low);
        Write(strPreviewMap, previewBytes);
        Write(strMap, mapBytes);
        const QString path = c.what == eLow ? strLow : c.what == eMap ? strMap : strPreviewMap;
        if (c.bDelete)
            ASSERT_TRUE(QFile::remove(path));
        else
            Write(path, c.bytes);
        CExposureSeries loaded;
        MessageLog log;
        EXPECT_FALSE(Load(loaded));
        ASSERT_EQ(loaded.m_Exposures.size(), 3);
        ASSERT_NE(loaded.m_pMaster, nullptr);
        EXPECT_EQ(log.CountContaining("Projekt could not be loaded"), 0);
        EXPECT_EQ(log.CountContaining("Projekt geladen", eMessageInfo), 1);
        // The damaged file, and the partial load naming the project and that file.
        EXPECT_EQ(log.Texts(eMessageError).size(), 2u);
        EXPECT_EQ(log.CountContaining(QDir::toNativeSeparators(path) + " konnte nicht gelesen werden", eMessageError), 1);
        EXPECT_EQ(log.CountContaining("Projekt " + QDir::toNativeSeparators(m_strIni) + " nur teilweise geladen: nicht lesbar und übergangen: " +
                                          QDir::toNativeSeparators(path),
                                      eMessageError),
                  1);
        const CExposure* e = loaded.m_Exposures[1];
        EXPECT_EQ(Picture(e), c.what == eLow ? WithoutLowBit(picture, kW, kH) : picture);
        EXPECT_EQ(Map(e), c.what == eMap ? neutralMap : map);
        // Without its full map the preview map is neutral as well; without a stored one it is
        // the full map scaled down.
        EXPECT_EQ(PreviewMap(e), c.what == eMap ? neutralPreview : c.what == ePreviewMap ? scaledDown : previewMap);
        // The other exposures are whole.
        EXPECT_EQ(Map(loaded.m_Exposures[0]), firstMap);
    }
}

// Eighteen exposures saved, the INI then claims twenty with the master on slot 19: eighteen
// load, and the master is chosen by the series' own rule, with a word in the log.
TEST_F(ProjectTest, TwentyInTheIniLoadsEighteenAndAnUnloadedMasterIsChosenAgain)
{
    ModeGuard mode(true, false);
    {
        CExposureSeries series;
        for (int k = 0; k < 18; ++k)
            series.m_Exposures.append(MakeLoaded(100 + k, 0.05f * (float)(k + 1), QString("f%1.tif").arg(k), 8, 6, 4, 3));
        series.m_iWidth = 8;
        series.m_iHeight = 6;
        series.m_iPreviewWidth = 4;
        series.m_iPreviewHeight = 3;
        series.UpdateMaster();
        ASSERT_TRUE(Save(series));
    }
    SetKey("ExposureSeries/Size", 20);
    {
        QSettings settings(m_strIni, QSettings::IniFormat);
        for (int k = 0; k < 18; ++k) settings.setValue(QString::asprintf("Exposure%04i/Master", k), false);
        settings.setValue("Exposure0019/Master", true);
    }
    CExposureSeries loaded;
    MessageLog log;
    ASSERT_TRUE(Load(loaded));
    ASSERT_EQ(loaded.m_Exposures.size(), 18);
    ASSERT_NE(loaded.m_pMaster, nullptr);
    EXPECT_EQ(loaded.m_Exposures.indexOf(loaded.m_pMaster), 9);  // the middle by luminance
    int masters = 0;
    for (const CExposure* e : loaded.m_Exposures) masters += e->m_bMaster ? 1 : 0;
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(log.CountContaining("neu gewählt", eMessageWarning), 1);
    EXPECT_EQ(log.CountContaining("Projekt geladen"), 1);
}

// Masters in the INI: of two the later one wins; a synthetic one is replaced by the rule.
TEST_F(ProjectTest, MasterFromTheKeys)
{
    ModeGuard mode(false, false);
    struct Case {
        const char* name;
        std::vector<int> masters;  // slots marked master
        int expected;
        bool chosenAgain;
    };
    const Case cases[] = {
        {"the later of two", {0, 1}, 1, false},
        {"the first alone", {0}, 0, false},
        {"none", {}, 1, true},
        {"synthetic", {2}, 1, true},
    };
    {
        CExposureSeries series;
        MakeSeries(series);
        ASSERT_TRUE(Save(series));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 3; ++k)
            SetKey(QString::asprintf("Exposure%04i/Master", k),
                   std::find(c.masters.begin(), c.masters.end(), k) != c.masters.end());
        CExposureSeries loaded;
        MessageLog log;
        ASSERT_TRUE(Load(loaded));
        EXPECT_EQ(loaded.m_Exposures.indexOf(loaded.m_pMaster), c.expected);
        int masters = 0;
        for (const CExposure* e : loaded.m_Exposures) masters += e->m_bMaster ? 1 : 0;
        EXPECT_EQ(masters, 1);
        EXPECT_EQ(log.CountContaining("neu gewählt", eMessageWarning), c.chosenAgain ? 1 : 0);
        // Left for the progress window to hold until it was read.
        EXPECT_EQ(IProject::Ignored().size(), c.chosenAgain ? 1 : 0);
    }
}

// Missing, short, long, corrupt and crafted picture files: an error naming the file, "could
// not be loaded", an empty series, and no "Projekt geladen".
TEST_F(ProjectTest, DamagedDataFilesAreRefused)
{
    struct Case {
        const char* name;
        bool bCompressed;
        std::function<void(const QString& data)> damage;
        const char* file;
    };
    const auto picture = [](const QString& d) { return CSeriesProjectStore::PictureFileName(d, 1); };
    const Case cases[] = {
        {"picture deleted", true, [&](const QString& d) { QFile::remove(picture(d)); }, "CMap0001.dat"},
        {"compressed picture truncated", true,
         [&](const QString& d) { Write(picture(d), Read(picture(d)).left(Read(picture(d)).size() / 2)); },
         "CMap0001.dat"},
        {"raw picture truncated", false, [&](const QString& d) { Write(picture(d), Read(picture(d)).left(100)); },
         "CMap0001.dat"},
        {"compressed picture corrupt", true,
         [&](const QString& d) {
             QByteArray bytes = Read(picture(d));
             for (qsizetype i = 20; i < bytes.size() - 8; i += 7) bytes[i] = (char)(bytes[i] ^ 0x5A);
             Write(picture(d), bytes);
         },
         "CMap0001.dat"},
        {"compressed header claiming 4 GB", true,
         [&](const QString& d) {
             QByteArray bytes = Read(picture(d));
             bytes[0] = bytes[1] = bytes[2] = bytes[3] = (char)0xFF;
             Write(picture(d), bytes);
         },
         "CMap0001.dat"},
        {"header only", true, [&](const QString& d) { Write(picture(d), Read(picture(d)).left(6)); }, "CMap0001.dat"},
        {"empty", false, [&](const QString& d) { Write(picture(d), QByteArray()); }, "CMap0001.dat"},
        {"folder in its place", false,
         [&](const QString& d) {
             QFile::remove(picture(d));
             QDir().mkdir(picture(d));
         },
         "CMap0001.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_strData).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strData));
        ModeGuard mode(c.bCompressed, false);
        {
            CExposureSeries series;
            MakeSeries(series);
            ASSERT_TRUE(Save(series));
        }
        c.damage(m_strData);
        CExposureSeries loaded;
        MessageLog log;
        EXPECT_FALSE(Load(loaded));
        EXPECT_TRUE(loaded.m_Exposures.isEmpty());
        EXPECT_EQ(loaded.m_pMaster, nullptr);
        EXPECT_EQ(log.CountContaining("Projekt geladen"), 0);
        EXPECT_EQ(log.CountContaining("Projekt could not be loaded", eMessageError), 1);
        EXPECT_EQ(log.CountContaining(QString(c.file) + " konnte nicht gelesen werden", eMessageError), 1);
    }
}

// Numbers from the INI are checked after conversion and refused out of range; nothing is
// loaded then.
TEST_F(ProjectTest, CraftedIniValuesAreRefused)
{
    ModeGuard mode(false, false);
    {
        CExposureSeries series;
        MakeSeries(series);
        ASSERT_TRUE(Save(series));
    }
    const QByteArray good = Read(m_strIni);
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"ExposureSeries/Width", "4294967336"},  // 2^32 + 40: an int conversion gives 40
        {"ExposureSeries/Width", "-40"},
        {"ExposureSeries/Width", "0"},
        {"ExposureSeries/Height", "abc"},
        {"ExposureSeries/Height", "30.5"},
        {"ExposureSeries/Width", "1048576"},  // with Height 30: more than the library may hold
        {"ExposureSeries/WidthPrev", "41"},
        {"ExposureSeries/HeightPrev", "0"},
        {"ExposureSeries/Size", "-1"},
        {"ExposureSeries/Size", "0"},
        {"ExposureSeries/Size", "4294967299"},
        {"ExposureSeries/ScalingFactor", "nan"},
        {"ExposureSeries/ScalingFactor", "2"},
        {"Exposure0001/GlobalWeight", "inf"},
        {"Exposure0001/ExposureValue", "1.5"},
        {"Exposure0000/AvgLuminance", "-0.2"},
        {"Exposure0000/Synthetic", "true"},  // with slot 1 synthetic too: no loaded exposure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Write(m_strIni, good);
        SetKey(c.key, QString(c.value));
        if (std::string(c.key) == "Exposure0000/Synthetic") SetKey("Exposure0001/Synthetic", "true");
        CExposureSeries loaded;
        MessageLog log;
        EXPECT_FALSE(Load(loaded));
        EXPECT_TRUE(loaded.m_Exposures.isEmpty());
        EXPECT_EQ(log.CountContaining("Projekt could not be loaded", eMessageError), 1);
        EXPECT_EQ(log.CountContaining("Projekt geladen"), 0);
    }
    // The untouched file still loads.
    Write(m_strIni, good);
    CExposureSeries loaded;
    EXPECT_TRUE(Load(loaded));
    EXPECT_EQ(loaded.m_Exposures.size(), 3);
}

// A refusal says why in one error line: the project file, the key, its value and what was
// expected (or the data file); the reason is on standard output too.
TEST_F(ProjectTest, RefusalsNameTheFileTheKeyAndTheValue)
{
    ModeGuard mode(false, false);
    {
        CExposureSeries series;
        MakeSeries(series);
        ASSERT_TRUE(Save(series));
    }
    const QByteArray good = Read(m_strIni);
    struct Case {
        std::vector<std::pair<const char*, const char*>> keys;  // a null value removes the key
        std::vector<const char*> named;
    };
    const Case cases[] = {
        {{{"ExposureSeries/Size", "-1"}}, {"ExposureSeries/Size", "„-1“", "von 1 bis 2147483647"}},
        {{{"ExposureSeries/Size", "0"}}, {"ExposureSeries/Size", "„0“"}},
        {{{"ExposureSeries/Size", nullptr}}, {"ExposureSeries/Size", "fehlt"}},
        {{{"ExposureSeries/Width", "0"}, {"ExposureSeries/Height", "0"}}, {"ExposureSeries/Width", "„0“"}},
        {{{"ExposureSeries/Height", "-30"}}, {"ExposureSeries/Height", "„-30“"}},
        {{{"ExposureSeries/Width", "2147483647"}}, {"ExposureSeries/Width", "„2147483647“", "von 1 bis 1048576"}},
        {{{"ExposureSeries/Width", "65536"}, {"ExposureSeries/Height", "65536"}},
         {"ExposureSeries/Width", "ExposureSeries/Height", "65536 × 65536", "höchstens"}},
        {{{"ExposureSeries/WidthPrev", "41"}}, {"ExposureSeries/WidthPrev", "„41“", "von 1 bis 40"}},
        {{{"ExposureSeries/HeightPrev", "31"}}, {"ExposureSeries/HeightPrev", "„31“", "von 1 bis 30"}},
        {{{"ExposureSeries/ScalingFactor", "nan"}}, {"ExposureSeries/ScalingFactor", "„nan“", "von 0 bis 1"}},
        {{{"ExposureSeries/ScalingFactor", "-inf"}}, {"ExposureSeries/ScalingFactor", "„-inf“"}},
        {{{"Exposure0001/GlobalWeight", "1e9"}}, {"Exposure0001/GlobalWeight", "„1e9“", "von 0 bis 1000"}},
        {{{"Exposure0001/ExposureValue", "1.5"}}, {"Exposure0001/ExposureValue", "„1.5“"}},
        {{{"Exposure0000/AvgLuminance", "-0.2"}}, {"Exposure0000/AvgLuminance", "„-0.2“"}},
        {{{"Exposure0000/Synthetic", "true"}, {"Exposure0001/Synthetic", "true"}},
         {"alle 3 Belichtungen", "Synthetic = true", "mindestens eine geladene"}},
    };
    const QString strHead = "Projekt " + QDir::toNativeSeparators(m_strIni) + " nicht geladen: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.front());
        Write(m_strIni, good);
        for (const auto& [key, value] : c.keys) {
            if (value) {
                SetKey(key, QString(value));
            } else {
                QSettings settings(m_strIni, QSettings::IniFormat);
                settings.remove(key);
            }
        }
        CExposureSeries loaded;
        MessageLog log;
        EXPECT_FALSE(Load(loaded));
        EXPECT_TRUE(loaded.m_Exposures.isEmpty());
        const std::vector<SMessage> errors = log.Texts(eMessageError, eProgressLoadProject);
        std::vector<SMessage> reasons;
        for (const SMessage& m : errors)
            if (m.text.startsWith(strHead)) reasons.push_back(m);
        ASSERT_EQ(reasons.size(), 1u);
        for (const char* part : c.named) EXPECT_TRUE(reasons[0].text.contains(QString::fromUtf8(part))) << reasons[0].text.toStdString();
        EXPECT_TRUE(reasons[0].text.contains("erwartet")) << reasons[0].text.toStdString();
        // Nothing is said as a warning that the error already says.
        EXPECT_EQ(log.CountContaining(QDir::toNativeSeparators(m_strIni), eMessageWarning), 0);
    }
    // A missing picture file: the file and the bytes it must hold.
    Write(m_strIni, good);
    ASSERT_TRUE(QFile::remove(CSeriesProjectStore::PictureFileName(m_strData, 0)));
    CExposureSeries loaded;
    MessageLog log;
    EXPECT_FALSE(Load(loaded));
    EXPECT_EQ(log.CountContaining(strHead + "die Bilddatei " + QDir::toNativeSeparators(CSeriesProjectStore::PictureFileName(m_strData, 0)) +
                                      QString(" fehlt oder ist beschädigt; erwartet werden %1 Bytes").arg(kW * kH * 6),
                                  eMessageError),
              1);
}

// What a load leaves out and goes on without is said as one warning naming the project file
// and what was left out; the project counts as loaded.
TEST_F(ProjectTest, LeftOutPartsAreWarnings)
{
    struct Case {
        const char* name;
        bool bCompressed;
        std::function<void()> damage;
        std::vector<QString> named;
    };
    const auto picture = [this](int k) { return QDir::toNativeSeparators(CSeriesProjectStore::PictureFileName(m_strData, k)); };
    const auto lowBits = [this](int k) { return QDir::toNativeSeparators(CSeriesProjectStore::LowBitsFileName(m_strData, k)); };
    const auto map = [this](int k) { return QDir::toNativeSeparators(CSeriesProjectStore::MapFileName(m_strData, k)); };
    // A raw file that begins as the compressed form does: its length, then a zlib header.
    const auto lyingHeader = [](const QString& path) {
        QByteArray bytes = Read(path);
        const quint32 n = (quint32)bytes.size();
        const char head[6] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n), char(0x78), char(0x9c)};
        bytes.replace(0, 6, QByteArray(head, 6));
        Write(path, bytes);
    };
    const Case cases[] = {
        {"slot gap", true,
         [this] {
             // The gap is not the master's: a master chosen again is a warning of its own.
             QSettings settings(m_strIni, QSettings::IniFormat);
             if (settings.value("Exposure0001/Master").toBool()) settings.setValue("Exposure0000/Master", true);
             settings.remove("Exposure0001");
         },
         {"die Gruppe Exposure0001 fehlt", "ExposureSeries/Size ist 3"}},
        {"group beyond the size", true,
         [this] { QSettings(m_strIni, QSettings::IniFormat).setValue("Exposure0009/FileName", "x.tif"); },
         {"die Gruppe Exposure0009 liegt hinter ExposureSeries/Size 3", "übergangen"}},
        {"picture header that lies", false, [&] { lyingHeader(picture(0)); },
         {"die Datei " + picture(0) + " beginnt wie komprimierte Daten", "übergangen"}},
        {"map header that lies", false, [&] { lyingHeader(map(2)); },
         {"die Datei " + map(2) + " beginnt wie komprimierte Daten"}},
        {"low bits beside a raw picture", false,
         [&] { Write(lowBits(1), QByteArray((int)CSeriesProjectStore::LowBitsBytes(kW * kH), '\x55')); },
         {"die Datei " + lowBits(1) + " wird übergangen", picture(1) + " ist aber unkomprimiert"}},
        {"duplicate key", true,
         [this] {
             QFile file(m_strIni);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("\n[Exposure0001]\nAvgLuminance=0.25\n");
         },
         {"der Schlüssel Exposure0001/AvgLuminance steht mehrmals", "„0.25“"}},
    };
    const QString strHead = "Projekt " + QDir::toNativeSeparators(m_strIni) + ": ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_strData).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strData));
        ModeGuard mode(c.bCompressed, false);
        {
            CExposureSeries series;
            MakeSeries(series);
            ASSERT_TRUE(Save(series));
        }
        c.damage();
        CExposureSeries loaded;
        MessageLog log;
        EXPECT_TRUE(Load(loaded));
        EXPECT_EQ(loaded.m_Exposures.size(), 3);
        EXPECT_TRUE(log.Texts(eMessageError).empty());
        std::vector<SMessage> warnings;
        for (const SMessage& m : log.Texts(eMessageWarning, eProgressLoadProject))
            if (m.text.startsWith(strHead)) warnings.push_back(m);
        ASSERT_EQ(warnings.size(), 1u);
        for (const QString& part : c.named) EXPECT_TRUE(warnings[0].text.contains(part)) << warnings[0].text.toStdString();
        EXPECT_EQ(IProject::Ignored().size(), 1);
    }
}

TEST(ProjectDuplicateKeys, FoundInEveryGroupOnce)
{
    const QByteArray text = "\xef\xbb\xbf[General]\r\nVersion=200\r\n; Version=1\r\nVersion = 201\n[A]\nx=1\ny=2\n[B]\nx=3\n"
                            "[A]\nx=4\nx=5\nz\\w=1\nz/w=2\n";
    EXPECT_EQ(IProject::DuplicateKeys(text), QStringList({"Version", "A/x", "A/z/w"}));
    EXPECT_TRUE(IProject::DuplicateKeys("[A]\nx=1\n[B]\nx=1\nVersion=1\n").isEmpty());
}

// A write that fails is an error and no success; the project does not count as saved, and the
// earlier file of that slot is still whole. (CI runs as root, so a folder stands where the
// file must go.)
TEST_F(ProjectTest, FailedWriteIsReportedAndKeepsEarlierFiles)
{
    ModeGuard mode(true, false);
    CExposureSeries series;
    MakeSeries(series);
    ASSERT_TRUE(Save(series));
    const QByteArray earlierPicture = Read(CSeriesProjectStore::PictureFileName(m_strData, 0));
    const QByteArray earlierStale = "stale";
    Write(CSeriesProjectStore::MapFileName(m_strData, 5), earlierStale);
    ASSERT_TRUE(QFile::remove(CSeriesProjectStore::MapFileName(m_strData, 1)));
    ASSERT_TRUE(QDir().mkdir(CSeriesProjectStore::MapFileName(m_strData, 1)));
    // The new picture of slot 0 differs, and slot 0's files are written.
    series.m_Exposures[0]->m_pBuffer[0] ^= 0x0F00;
    MessageLog log;
    EXPECT_FALSE(Save(series));
    EXPECT_EQ(log.CountContaining("Dateifehler: Eine Datei konnte nicht geschrieben werden", eMessageError), 1);
    EXPECT_EQ(log.CountContaining("Projekt gespeichert"), 0);
    EXPECT_NE(Read(CSeriesProjectStore::PictureFileName(m_strData, 0)), earlierPicture);
    // No temporary file is left, and stale files are only removed after a complete save.
    EXPECT_EQ(Read(CSeriesProjectStore::MapFileName(m_strData, 5)), earlierStale);
    for (const QString& name : Files(m_strData)) EXPECT_TRUE(name.endsWith(".dat")) << name.toStdString();

    // A data folder that is a regular file: nothing can be written.
    const QString file = m_Dir.filePath("plain");
    Write(file, "x");
    m_strData = file;
    MessageLog log2;
    EXPECT_FALSE(Save(series));
    EXPECT_EQ(log2.CountContaining("Dateifehler: Eine Datei konnte nicht geschrieben werden", eMessageError), 3);
}

// Every file's bytes, by name.
std::map<QString, QByteArray> Contents(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        files[name] = Read(folder + "/" + name);
    return files;
}

// A data file that opened but could not be committed is a failure like any other: reported,
// no success, the project does not count as saved, and the earlier files stay byte for byte.
TEST_F(ProjectTest, ACommitThatFailsAfterTheFileOpenedIsReported)
{
    for (bool bCompress : {true, false}) {
        SCOPED_TRACE(bCompress ? "compressed" : "raw");
        ModeGuard mode(bCompress, false);
        CExposureSeries series;
        MakeSeries(series);
        ASSERT_TRUE(Save(series));
        const auto before = Contents(m_strData);
        ASSERT_EQ(before.size(), bCompress ? 10u : 8u);  // low bits only beside compressed pictures
        for (CExposure* e : series.m_Exposures) e->m_pManualWeightMap[0] ^= 0x0F0F;
        series.m_Exposures[0]->m_pBuffer[0] ^= 0x0F00;
        MessageLog log;
        bool bSaved = true;
        {
            QSettings settings(m_Dir.filePath("other.Brivanto"), QSettings::IniFormat);
            kqtest::NoFileGrowth limit;
            ASSERT_TRUE(limit.Active());
            bSaved = IProject::Save(settings, m_strData);
        }
        EXPECT_FALSE(bSaved);
        EXPECT_GE(log.CountContaining("Dateifehler: Eine Datei konnte nicht geschrieben werden", eMessageError), 1);
        EXPECT_EQ(log.CountContaining("Projekt gespeichert"), 0);
        EXPECT_EQ(Contents(m_strData), before);
        // Saved again once files may grow: the new content arrives.
        ASSERT_TRUE(Save(series));
        EXPECT_NE(Contents(m_strData), before);
        for (const QString& name : Files(m_strData)) ASSERT_TRUE(QFile::remove(m_strData + "/" + name));
    }
}

// The two jobs alone: save writes only the map of a synthetic exposure; the load job flags
// the file that failed.
TEST_F(ProjectTest, JobsSaveAndLoadOneExposure)
{
    ModeGuard mode(false, false);
    CExposureSeries series;
    MakeSeries(series);
    const QString pic = m_strData + "/p.dat", map = m_strData + "/m.dat";
    CAlignmentScheduler scheduler(2);
    CAlignmentThread* pSave = scheduler.Enqueue(eAlignSaveData);
    pSave->m_pExposure = series.m_Exposures[2];
    pSave->m_sFileName1 = pic;
    pSave->m_sFileName2 = map;
    CAlignmentThread* pNone = scheduler.Enqueue(eAlignSaveData);
    scheduler.Process();
    EXPECT_EQ(pSave->m_iResult, 0);
    EXPECT_NE(pNone->m_iResult, 0);  // no exposure: nothing written
    EXPECT_FALSE(QFile::exists(pic));
    EXPECT_EQ(QFileInfo(map).size(), kW * kH * 2);

    CExposure* target = MakeLoaded(1, 0.5f, "t.tif");
    std::unique_ptr<CExposure> owner(target);
    CAlignmentScheduler load(1);
    CAlignmentThread* pLoad = load.Enqueue(eAlignLoadData);
    pLoad->m_pExposure = target;
    pLoad->m_sFileName1 = pic;
    pLoad->m_sFileName2 = map;
    load.Process();
    EXPECT_EQ(pLoad->m_iResult, 1);  // the picture file is missing, the map loaded
    EXPECT_EQ(Map(target), Map(series.m_Exposures[2]));
}

// Series the batch builds stay out of the registry; a failure reported by a participant
// makes the walk's result false; registering from many threads at once loses no slot.
TEST(ProjectRegistryTest, DetachedSeriesFailuresAndThreads)
{
    EnsureApp();
    for (IProject* p : IProject::s_ppPtr) ASSERT_EQ(p, nullptr);
    {
        CExposureSeries detached(false);
        for (IProject* p : IProject::s_ppPtr) EXPECT_EQ(p, nullptr);
        CExposureSeries participant;
        EXPECT_EQ(IProject::s_ppPtr[0], &participant);
    }
    for (IProject* p : IProject::s_ppPtr) EXPECT_EQ(p, nullptr);

    class Failing : public IProject {
    public:
        void SaveProject(QSettings&, QString const&) const override { MarkFailed(); }
        void LoadProject(QSettings&, QString const&) override {}
    };
    class Fine : public IProject {
    public:
        void SaveProject(QSettings&, QString const&) const override {}
        void LoadProject(QSettings&, QString const&) override {}
    };
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    {
        Fine a;
        EXPECT_TRUE(IProject::Save(settings, dir.path()));
        {
            Failing b;
            EXPECT_FALSE(IProject::Save(settings, dir.path()));
            EXPECT_TRUE(IProject::Load(settings, dir.path()));
        }
        EXPECT_TRUE(IProject::Save(settings, dir.path()));
    }

    // Eight threads construct and destroy participants side by side: no slot may be lost or
    // left behind.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(QThread::create([] {
            for (int i = 0; i < 2000; ++i) Fine f;
        }));
    for (auto& t : threads) t->start();
    for (auto& t : threads) t->wait();
    for (IProject* p : IProject::s_ppPtr) EXPECT_EQ(p, nullptr);
    Fine after;
    EXPECT_EQ(IProject::s_ppPtr[0], &after);
}

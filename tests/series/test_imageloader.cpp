// Parallel image loader and the bitmap hand-over to exposures: result order, waves, messages,
// file names, corrupt files, camera RAW, and that every bitmap is released exactly once.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>

#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_convert.h"
#include "freeimagespy.h"
#include "series/exposure.h"
#include "series/imageloader.h"
#include "seriestest.h"

using namespace seriestest;

#ifndef BRIVANTO_SAMPLE_RAW
#define BRIVANTO_SAMPLE_RAW ""
#endif

namespace {

// A PNG of width w (so results can be told apart) and height 6.
QString WritePng(const QTemporaryDir& dir, const QString& name, int w, uint32_t colour = 0x406080)
{
    const QString path = dir.filePath(name);
    Bitmap bitmap = MakeRGB8(w, 6, [colour](int, int) { return colour; });
    EXPECT_TRUE(Save(FIF_PNG, bitmap.get(), path)) << name.toStdString();
    return path;
}

QString WriteJpeg(const QTemporaryDir& dir, const QString& name, int w)
{
    const QString path = dir.filePath(name);
    Bitmap bitmap = MakeRGB8(w, 6, [](int x, int y) { return (uint32_t)(x * 20) << 16 | (uint32_t)(y * 30); });
    EXPECT_TRUE(Save(FIF_JPEG, bitmap.get(), path)) << name.toStdString();
    return path;
}

QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A TIFF of the given FreeImage type whose values are scattered over the whole 16-bit
// range (so a row or channel out of place shows), saved with the given TIFF flags.
QString WriteTiff(const QTemporaryDir& dir, const QString& name, FREE_IMAGE_TYPE type, int w, int h, int flags)
{
    const QString path = dir.filePath(name);
    Bitmap bitmap(type == FIT_BITMAP ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(type, w, h));
    const int channels = type == FIT_RGBA16 ? 4 : (type == FIT_UINT16 ? 1 : 3);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), h - 1 - y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const uint32_t v = ((uint32_t)x * 2654435761u) ^ ((uint32_t)y * 40503u) ^ ((uint32_t)c * 7919u);
                if (type == FIT_BITMAP)
                    line[x * 3 + c] = (BYTE)(v >> 8);
                else
                    reinterpret_cast<uint16_t*>(line)[x * channels + c] = (uint16_t)(v >> 4);
            }
    }
    EXPECT_TRUE(Save(FIF_TIFF, bitmap.get(), path, flags)) << name.toStdString();
    return path;
}

// A JPEG written by libjpeg itself, so that layouts FreeImage cannot save come out too: grey,
// CMYK, any sampling, progressive scans, restart markers, an EXIF orientation. Values are
// scattered so that a row, channel or sample out of place shows.
struct SJpegKind {
    int components = 3;  // 1 grey, 3 YCbCr, 4 CMYK
    int h0 = 1, v0 = 1;  // sampling factors of the first component (2, 2 is 4:2:0)
    bool progressive = false;
    int restartRows = 0;
    int orientation = 0;  // EXIF orientation tag, 0 for none
};

QString WriteJpegKind(const QTemporaryDir& dir, const QString& name, int w, int h, const SJpegKind& kind)
{
    const QString path = dir.filePath(name);
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    EXPECT_NE(f, nullptr);
    if (!f) return path;
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr err {};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = (JDIMENSION)w;
    cinfo.image_height = (JDIMENSION)h;
    cinfo.input_components = kind.components;
    cinfo.in_color_space = kind.components == 1 ? JCS_GRAYSCALE : (kind.components == 4 ? JCS_CMYK : JCS_RGB);
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.comp_info[0].h_samp_factor = kind.h0;
    cinfo.comp_info[0].v_samp_factor = kind.v0;
    cinfo.restart_in_rows = kind.restartRows;
    if (kind.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (kind.orientation) {
        // Exif header, little-endian TIFF with one IFD entry: Orientation (0x0112), SHORT, 1.
        const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                                      1, 0, 0, 0, (unsigned char)kind.orientation, 0, 0, 0, 0, 0, 0, 0};
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif, sizeof exif);
    }
    std::vector<JSAMPLE> row((size_t)w * kind.components);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < kind.components; ++c) {
                const uint32_t v = ((uint32_t)x * 2654435761u) ^ ((uint32_t)y * 40503u) ^ ((uint32_t)c * 7919u);
                // Smooth ramps with a little noise: chroma upsampling and the DCT both matter.
                row[(size_t)x * kind.components + c] = (JSAMPLE)((x * 3 + y * 2 + c * 60 + (int)(v >> 28)) & 0xFF);
            }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
    return path;
}

// The picture FreeImage's bitmap converts to, or empty.
std::vector<unsigned short> Converted(FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap)) return {};
    std::vector<unsigned short> picture((size_t)FreeImage_GetWidth(bitmap) * FreeImage_GetHeight(bitmap) * 3);
    if (KQ_ConvertBitmapToPicture(bitmap, picture.data(), 1) < 0) return {};
    return picture;
}

FIBITMAP* LoadOne(const QString& path, bool bPictures)
{
    CImageLoader loader;
    loader.m_bDecodePictures = bPictures;
    loader.Enqueue(path, true);
    loader.Load();
    return loader.m_vecBitmaps.value(0, nullptr);
}

void ReleaseAll(CImageLoader& loader)
{
    for (FIBITMAP* b : loader.m_vecBitmaps)
        if (b && !IsBitmapMarker(b)) FreeImage_Unload(b);
    loader.m_vecBitmaps.clear();
}

// Loads `path` as FreeImage alone would and as the loader asked for pictures does: a decoded
// picture (handed over once, the carrier without pixels of the given type and depth) or the
// carrier's own bitmap must give the bytes the preparation makes of FreeImage's bitmap.
void ExpectPictureAsFreeImage(const QString& path, int w, int h, bool decoded, FREE_IMAGE_TYPE type, unsigned bpp)
{
    FIBITMAP* reference = LoadOne(path, false);
    ASSERT_NE(reference, nullptr);
    const std::vector<unsigned short> expected = Converted(reference);
    FreeImage_Unload(reference);
    ASSERT_EQ(expected.size(), (size_t)w * h * 3);

    FIBITMAP* carrier = LoadOne(path, true);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ((int)FreeImage_GetWidth(carrier), w);
    EXPECT_EQ((int)FreeImage_GetHeight(carrier), h);
    unsigned short* picture = TakeDecodedPicture(carrier);
    EXPECT_EQ(picture != nullptr, decoded);
    EXPECT_EQ(TakeDecodedPicture(carrier), nullptr);  // handed over once
    if (picture) {
        EXPECT_FALSE(FreeImage_HasPixels(carrier));
        EXPECT_EQ(FreeImage_GetImageType(carrier), type);
        EXPECT_EQ(FreeImage_GetBPP(carrier), bpp);
        EXPECT_EQ(std::memcmp(picture, expected.data(), expected.size() * 2), 0);
    } else {
        EXPECT_EQ(Converted(carrier), expected);
    }
    std::free(picture);
    ReleaseLoadedBitmap(carrier);
}

// An RGB TIFF whose directory comes first and whose strips (rowsPerStrip rows each, encoded by
// libtiff) follow it, as cameras and many editors write them: cut anywhere after the
// directory, the header stays whole and the data ends early. pDataStart: where the strips
// begin; pStripBytes: the size of the first strip.
QByteArray TiffDirectoryFirst(const QTemporaryDir& dir, int w, int h, int bits, uint16_t compression, int rowsPerStrip,
                              qint64* pDataStart = nullptr, qint64* pStripBytes = nullptr)
{
    const QByteArray encoded = QFile::encodeName(dir.filePath("encoder.tif"));
    TIFF* out = TIFFOpen(encoded.constData(), "w");
    if (!out) return {};
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, (uint32_t)w);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, (uint32_t)h);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, (uint16_t)bits);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, (uint16_t)3);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, (uint32_t)rowsPerStrip);
    std::vector<unsigned char> row((size_t)w * 3 * bits / 8);
    for (int y = 0; y < h; ++y) {
        for (size_t i = 0; i < row.size(); ++i) row[i] = (unsigned char)((i * 7 + (size_t)y * 13) % 251 + 1);
        TIFFWriteScanline(out, row.data(), (uint32_t)y, 0);
    }
    TIFFClose(out);
    TIFF* in = TIFFOpen(encoded.constData(), "r");
    if (!in) return {};
    std::vector<QByteArray> strips(TIFFNumberOfStrips(in));
    for (uint32_t s = 0; s < strips.size(); ++s) {
        strips[s].resize((qsizetype)TIFFRawStripSize(in, s));
        TIFFReadRawStrip(in, s, strips[s].data(), strips[s].size());
    }
    TIFFClose(in);

    QByteArray bytes;
    auto put16 = [&bytes](uint32_t v) { bytes.append((char)(v & 0xFF)).append((char)(v >> 8 & 0xFF)); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    const uint32_t n = (uint32_t)strips.size(), entries = 10;
    const uint32_t bitsAt = 8 + 2 + entries * 12 + 4, offsetsAt = bitsAt + 6, countsAt = offsetsAt + 4 * n;
    const uint32_t dataAt = countsAt + 4 * n;
    bytes = QByteArray("II*\0", 4);
    put32(8);
    put16(entries);
    auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        put16(tag), put16(type), put32(count);
        if (type == 3 && count == 1) put16(value), put16(0);
        else put32(value);
    };
    entry(256, 4, 1, (uint32_t)w);
    entry(257, 4, 1, (uint32_t)h);
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, compression);
    entry(262, 3, 1, PHOTOMETRIC_RGB);
    entry(273, 4, n, n == 1 ? dataAt : offsetsAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, (uint32_t)rowsPerStrip);
    entry(279, 4, n, n == 1 ? (uint32_t)strips[0].size() : countsAt);
    entry(284, 3, 1, PLANARCONFIG_CONTIG);
    put32(0);
    for (int i = 0; i < 3; ++i) put16((uint32_t)bits);
    uint32_t at = dataAt;
    for (const QByteArray& strip : strips) put32(at), at += (uint32_t)strip.size();
    for (const QByteArray& strip : strips) put32((uint32_t)strip.size());
    for (const QByteArray& strip : strips) bytes += strip;
    if (pDataStart) *pDataStart = dataAt;
    if (pStripBytes) *pStripBytes = strips.empty() ? 0 : strips[0].size();
    return bytes;
}

// A float picture of FreeImage's that holds NaN in every component, but for one value.
QString WriteFloat(const QTemporaryDir& dir, const QString& name, FREE_IMAGE_FORMAT fif, bool bOneNumber)
{
    const QString path = dir.filePath(name);
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, 40, 30));
    for (int y = 0; y < 30; ++y) {
        float* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap.get(), y));
        for (int i = 0; i < 40 * 3; ++i) line[i] = std::nanf("");
    }
    if (bOneNumber) reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap.get(), 7))[5] = 0.25f;
    EXPECT_TRUE(Save(fif, bitmap.get(), path)) << name.toStdString();
    return path;
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApp();
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override { freeimagespy::Stop(); }
    QTemporaryDir m_Dir;
};

}  // namespace

TEST_F(LoaderTest, EmptyLoaderOnlyOpens)
{
    MessageLog log;
    CImageLoader loader;
    loader.Load();
    EXPECT_TRUE(loader.m_vecBitmaps.isEmpty());
    EXPECT_TRUE(loader.m_vecLuminances.isEmpty());
    EXPECT_EQ(log.CountContaining("Ladevorgang", 0), 1);
    EXPECT_FALSE(loader.HasNext());
    EXPECT_TRUE(loader.AllFinished());
}

TEST_F(LoaderTest, CheckPassMarksReadableFilesInOrder)
{
    const QString a = WritePng(m_Dir, "a.png", 5);
    const QString text = WriteBytes(m_Dir, "notes.txt", "Das ist kein Bild.\n");
    const QString b = WriteJpeg(m_Dir, "b.jpg", 7);
    MessageLog log;
    freeimagespy::Start();
    CImageLoader loader;
    for (const QString& p : {a, text, b}) loader.Enqueue(p, false);
    loader.Load();
    freeimagespy::Stop();

    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);
    EXPECT_TRUE(IsBitmapMarker(loader.m_vecBitmaps[0]));
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_TRUE(IsBitmapMarker(loader.m_vecBitmaps[2]));
    EXPECT_EQ(loader.m_vecLuminances, (QVector<float>{-1.0f, -1.0f, -1.0f}));
    const auto errors = log.Texts(2, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "notes.txt: Datei ist kein Bild");
    EXPECT_EQ(log.CountContaining("verlustbehaftet"), 0);  // nothing is decoded in the check pass
    EXPECT_EQ(log.CountContaining("Prüfe Datei: a.png", 0), 1);
    EXPECT_TRUE(freeimagespy::Loads().empty());
    // A marker is no bitmap: an exposure refuses it with the load error.
    CExposure exposure;
    EXPECT_FALSE(exposure.Load(a, loader.m_vecBitmaps[0]));
    EXPECT_EQ(log.CountContaining("a.png: Datei konnte nicht geladen werden.", 2), 1);
}

TEST_F(LoaderTest, LoadPassResultsWarningsAndNames)
{
    const QString png = WritePng(m_Dir, "eins.png", 3);
    const QString jpg = WriteJpeg(m_Dir, "zwei.jpg", 4);
    // Names that FreeImage must get in the file system's encoding, and content detection
    // without or against the extension.
    const QString umlaut = WritePng(m_Dir, QString::fromUtf8("Bäume_日本.png"), 5);
    const QString noExt = WriteBytes(m_Dir, "ohne_endung", ReadBytes(WritePng(m_Dir, "tmp1.png", 6)));
    const QString upper = WriteBytes(m_Dir, "GROSS.PNG", ReadBytes(WritePng(m_Dir, "tmp2.png", 7)));
    const QString wrongExt = WriteBytes(m_Dir, "falsch.tif", ReadBytes(WritePng(m_Dir, "tmp3.png", 8)));
    MessageLog log;
    CImageLoader loader;
    for (const QString& p : {png, jpg, umlaut, noExt, upper, wrongExt}) loader.Enqueue(p, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(loader.m_vecBitmaps[i], nullptr) << i;
        ASSERT_FALSE(IsBitmapMarker(loader.m_vecBitmaps[i]));
        EXPECT_EQ((int)FreeImage_GetWidth(loader.m_vecBitmaps[i]), 3 + i) << i;  // enqueue order
        EXPECT_FLOAT_EQ(loader.m_vecLuminances[i], -1.0f);
    }
    const auto warnings = log.Texts(1, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "zwei.jpg: Bild ist verlustbehaftet");
    EXPECT_TRUE(log.Texts(2).empty());
    EXPECT_EQ(log.CountContaining(QString::fromUtf8("Lade Bild: Bäume_日本.png"), 0), 1);
    ReleaseAll(loader);
}

TEST_F(LoaderTest, WavesOfTheThreadLimit)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i) paths << WritePng(m_Dir, QString("w%1.png").arg(i), 2 + i);
    MessageLog log;
    freeimagespy::Start(40);
    CImageLoader loader;
    loader.m_iMaxThreads = 4;
    for (const QString& p : paths) loader.Enqueue(p, true);
    loader.Load();
    freeimagespy::Stop();

    ASSERT_EQ(loader.m_vecBitmaps.size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ((int)FreeImage_GetWidth(loader.m_vecBitmaps[i]), 2 + i);
    const auto loads = freeimagespy::Loads();
    ASSERT_EQ(loads.size(), 10u);
    EXPECT_LE(freeimagespy::MaxConcurrentLoads(), 4);
    // Waves of 4, 4 and 2: no file of a wave starts before every file of the previous wave
    // has been read.
    auto waveOf = [&](const freeimagespy::LoadCall& call) {
        for (int i = 0; i < 10; ++i)
            if (QFile::encodeName(paths[i]).toStdString() == call.path) return i / 4;
        return -1;
    };
    for (const auto& later : loads)
        for (const auto& earlier : loads)
            if (waveOf(later) == waveOf(earlier) + 1) {
                EXPECT_GE(later.start, earlier.end);
            }
    int perWave[3] = {0, 0, 0};
    for (const auto& call : loads) ++perWave[waveOf(call)];
    EXPECT_EQ(perWave[0], 4);
    EXPECT_EQ(perWave[1], 4);
    EXPECT_EQ(perWave[2], 2);
    // Each file's header is probed once, inside its wave and before its pixels are decoded,
    // and the probe's header is released.
    const auto probes = freeimagespy::Probes();
    ASSERT_EQ(probes.size(), 10u);
    for (const auto& probe : probes) {
        EXPECT_EQ(probe.unloads, 1) << probe.path;
        for (const auto& load : loads) {
            if (waveOf(load) + 1 == waveOf(probe)) {
                EXPECT_GE(probe.start, load.end);
            }
            if (load.path == probe.path) {
                EXPECT_LE(probe.end, load.start);
            }
        }
    }
    // Progress reaches 1 at the end.
    float last = -1.0f;
    for (const SMessage& m : log.Messages())
        if (m.text.isEmpty() && m.uiCategory == 1) last = m.progress;
    EXPECT_FLOAT_EQ(last, 1.0f);
    ReleaseAll(loader);
}

TEST_F(LoaderTest, LoadNextOneAtATime)
{
    const QString a = WritePng(m_Dir, "n1.png", 3);
    const QString b = WritePng(m_Dir, "n2.png", 4);
    MessageLog log;
    CImageLoader loader;
    loader.Enqueue(a, true);
    loader.Enqueue(b, true);
    EXPECT_TRUE(loader.HasNext());
    EXPECT_FALSE(loader.AllFinished());
    loader.LoadNext();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    EXPECT_EQ((int)FreeImage_GetWidth(loader.m_vecBitmaps[0]), 3);
    EXPECT_TRUE(loader.HasNext());
    loader.LoadNext();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    EXPECT_EQ((int)FreeImage_GetWidth(loader.m_vecBitmaps[1]), 4);
    EXPECT_FALSE(loader.HasNext());
    EXPECT_TRUE(loader.AllFinished());
    ReleaseAll(loader);
}

TEST_F(LoaderTest, CorruptAndTruncatedFilesGiveErrorsNotCrashes)
{
    const QByteArray jpeg = ReadBytes(WriteJpeg(m_Dir, "ganz.jpg", 64));
    const QByteArray png = ReadBytes(WritePng(m_Dir, "ganz.png", 64));
    // A JPEG signature followed by rubbish, and files cut in the middle.
    QByteArray rubbish = jpeg.left(4);
    for (int i = 0; i < 300; ++i) rubbish.append((char)(i * 7));
    const QString broken = WriteBytes(m_Dir, "kaputt.jpg", rubbish);
    const QString cutJpeg = WriteBytes(m_Dir, "halb.jpg", jpeg.left(jpeg.size() / 2));
    const QString cutPng = WriteBytes(m_Dir, "halb.png", png.left(png.size() / 2));
    const QString empty = WriteBytes(m_Dir, "leer.png", QByteArray());
    const QString nameless = WriteBytes(m_Dir, "leer", QByteArray());
    const QStringList paths = {broken, cutJpeg, cutPng, empty, nameless};
    MessageLog log;
    CImageLoader loader;
    for (const QString& p : paths) loader.Enqueue(p, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 5);
    // Neither content nor name tells a type: not an image. The others are recognised (the
    // empty "leer.png" by its name) but decode to nothing.
    const auto errors = log.Texts(2, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "leer: Datei ist kein Bild");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(loader.m_vecBitmaps[i], nullptr) << i;
        // The exposure that receives nothing says which file could not be loaded.
        CExposure exposure;
        EXPECT_FALSE(exposure.Load(paths[i], loader.m_vecBitmaps[i]));
        EXPECT_EQ(log.CountContaining(QFileInfo(paths[i]).fileName() + ": Datei konnte nicht geladen werden.", 2), 1)
            << i;
    }
    loader.m_vecBitmaps.clear();
}

TEST_F(LoaderTest, EveryBitmapIsReleasedExactlyOnce)
{
    const QString a = WritePng(m_Dir, "r1.png", 20);
    const QString b = WriteJpeg(m_Dir, "r2.jpg", 20);
    const QString c = WritePng(m_Dir, "r3.png", 30);
    SPreparationSettings settings;  // defaults, with the development steps off
    settings.bColorSpace = false;
    settings.bWhiteBalance = false;
    MessageLog log;
    freeimagespy::Start();
    CImageLoader loader;
    for (const QString& p : {a, b, c}) loader.Enqueue(p, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);
    const QVector<FIBITMAP*> bitmaps = loader.m_vecBitmaps;
    // Allocated while the loaded bitmaps still exist, so that it cannot reuse an address.
    Bitmap big = MakeRGB8(600, 520, [](int, int) { return 0x808080u; });
    {
        std::vector<std::unique_ptr<CExposure>> exposures;
        for (int i = 0; i < 2; ++i) {
            exposures.push_back(std::make_unique<CExposure>());
            exposures.back()->SetPreparationSettings(settings);
            ASSERT_TRUE(exposures.back()->Load(i == 0 ? a : b, bitmaps[i]));
            EXPECT_TRUE(exposures.back()->Prepare(bitmaps[i], loader.m_vecLuminances[i]));
        }
        // A bitmap that does not fit the size Load took is refused and still released once.
        CExposure wrong;
        wrong.m_iWidth = wrong.m_iPreviewWidth = 20;
        wrong.m_iHeight = wrong.m_iPreviewHeight = 6;
        EXPECT_FALSE(wrong.Prepare(bitmaps[2], -1.0f));  // a 30 x 6 bitmap
    }
    // The batch variant leaves the bitmap with its caller.
    {
        CExposureBatch batch;
        ASSERT_TRUE(batch.Load("batch.png", big.get()));
        EXPECT_TRUE(batch.Prepare(big.get(), -1.0f));
    }
    freeimagespy::Stop();
    const auto unloads = freeimagespy::Unloads();
    for (int i = 0; i < 3; ++i) {
        auto it = unloads.find(bitmaps[i]);
        ASSERT_NE(it, unloads.end()) << i;
        EXPECT_EQ(it->second, 1) << i;
    }
    EXPECT_EQ(unloads.count(big.get()), 0u);
    EXPECT_EQ(unloads.count(g_pCheckedBitmapMarker), 0u);
    const auto probes = freeimagespy::Probes();
    EXPECT_EQ(probes.size(), 3u);
    for (const auto& probe : probes) EXPECT_EQ(probe.unloads, 1) << probe.path;
}

// A picture whose header promises more than the memory available is refused before a pixel
// is decoded; one that fits is decoded once.
TEST_F(LoaderTest, HeaderLargerThanMemoryIsRefusedBeforeDecoding)
{
    const QString png = WritePng(m_Dir, "gross.png", 64);  // 64 x 6, 24 bit
    const QString jpg = WriteJpeg(m_Dir, "gross.jpg", 64);
    struct Case {
        uint64_t memory;
        bool refused;
    };
    for (const Case& c : {Case{1000, true}, Case{64 * 6 * 9 - 1, true}, Case{64 * 6 * 9, false}}) {
        KQ_SetAvailableMemoryOverride(c.memory);
        MessageLog log;
        freeimagespy::Start();
        CImageLoader loader;
        loader.Enqueue(png, true);
        loader.Enqueue(jpg, true);
        loader.Load();
        freeimagespy::Stop();
        KQ_SetAvailableMemoryOverride(0);
        ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
        EXPECT_EQ(freeimagespy::Probes().size(), 2u) << c.memory;
        for (const auto& probe : freeimagespy::Probes()) EXPECT_EQ(probe.unloads, 1);
        if (c.refused) {
            EXPECT_TRUE(freeimagespy::Loads().empty()) << c.memory;
            EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
            EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
            EXPECT_EQ(log.CountContaining(QString::fromUtf8("gross.png: nicht genug freier Speicher verfügbar"), 2), 1);
            EXPECT_EQ(log.CountContaining(QString::fromUtf8("gross.jpg: nicht genug freier Speicher verfügbar"), 2), 1);
        } else {
            EXPECT_EQ(freeimagespy::Loads().size(), 2u);
            EXPECT_NE(loader.m_vecBitmaps[0], nullptr);
            EXPECT_NE(loader.m_vecBitmaps[1], nullptr);
            EXPECT_TRUE(log.Texts(2).empty());
            ReleaseAll(loader);
        }
    }
}

TEST_F(LoaderTest, CameraRawPreviewLuminanceThenFullPicture)
{
    const QString raw = QString::fromLocal8Bit(BRIVANTO_SAMPLE_RAW);
    ASSERT_TRUE(QFileInfo::exists(raw)) << "sample RAW file missing: install rawtran-doc (scripts/packages.txt)";
    const QString tiff = WritePng(m_Dir, "vergleich.png", 9);
    MessageLog log;
    freeimagespy::Start();
    CImageLoader loader;
    loader.Enqueue(raw, true);
    loader.Enqueue(tiff, true);
    loader.Load();
    freeimagespy::Stop();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
    EXPECT_GT(loader.m_vecLuminances[0], 0.0f);
    EXPECT_LT(loader.m_vecLuminances[0], 1.0f);
    EXPECT_FLOAT_EQ(loader.m_vecLuminances[1], -1.0f);
    // The embedded preview first, then the full development.
    std::vector<int> rawFlags;
    for (const auto& call : freeimagespy::Loads())
        if (call.path == QFile::encodeName(raw).toStdString()) rawFlags.push_back(call.flags);
    EXPECT_EQ(rawFlags, (std::vector<int>{RAW_PREVIEW, RAW_DEFAULT}));
    EXPECT_GT(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 1000u);
    EXPECT_TRUE(log.Texts(2).empty());
    ReleaseAll(loader);
}

// A FIFO or a folder where a picture belongs is refused without being opened (opening a FIFO
// would block the loader for good).
TEST_F(LoaderTest, OnlyRegularFilesAreOpened)
{
    const QString fifo = m_Dir.filePath("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_Dir.filePath("folder.tif");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (bool bLoad : {false, true}) {
        MessageLog log;
        CImageLoader loader;
        loader.Enqueue(fifo, bLoad);
        loader.Enqueue(folder, bLoad);
        loader.Load();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
        EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
        EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
        EXPECT_EQ(log.CountContaining("pipe.png: Datei ist kein Bild", 2), 1);
        EXPECT_EQ(log.CountContaining("folder.tif: Datei ist kein Bild", 2), 1);
    }
    CExposure exposure;
    exposure.SetFilePath(fifo);
    EXPECT_NE(exposure.GetExif(), nullptr);  // returns at once with empty tables
}

// A loader asked for pictures decodes a plain 16-bit RGB TIFF straight into the picture the
// preparation would have made from FreeImage's bitmap, whatever the compression and strip
// layout; every other kind of TIFF, and a file libtiff cannot decode whole, comes back as
// FreeImage loads it.
TEST_F(LoaderTest, PlainTiff16DecodesIntoThePictureFreeImageWouldGive)
{
    struct Case {
        const char* name;
        FREE_IMAGE_TYPE type;
        int w, h, flags;
        bool decoded;
    };
    const Case cases[] = {
        {"plain.tif", FIT_RGB16, 37, 300, TIFF_NONE, true},  // odd width (FreeImage pads its rows), many strips
        {"lzw.tif", FIT_RGB16, 64, 129, TIFF_LZW, true},
        {"deflate.tif", FIT_RGB16, 50, 77, TIFF_DEFLATE, true},
        {"adobe.tif", FIT_RGB16, 1, 1, TIFF_ADOBE_DEFLATE, true},
        {"alpha.tif", FIT_RGBA16, 40, 30, TIFF_NONE, false},
        {"grey.tif", FIT_UINT16, 40, 30, TIFF_NONE, false},
        {"eight.tif", FIT_BITMAP, 40, 30, TIFF_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPictureAsFreeImage(WriteTiff(m_Dir, c.name, c.type, c.w, c.h, c.flags), c.w, c.h, c.decoded, FIT_RGB16, 48);
    }

    // Cut short (the directory is written last) or with compressed strips overwritten:
    // libtiff cannot decode it whole, so FreeImage decides, as without pictures.
    const QByteArray whole = ReadBytes(WriteTiff(m_Dir, "ganz.tif", FIT_RGB16, 64, 200, TIFF_NONE));
    QByteArray scrambled = ReadBytes(WriteTiff(m_Dir, "lzw2.tif", FIT_RGB16, 64, 200, TIFF_LZW));
    for (int i = 64; i < scrambled.size() / 2; ++i) scrambled[i] = (char)0xFF;
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), whole.left(whole.size() - 100), scrambled}) {
        const QString broken = WriteBytes(m_Dir, "kaputt.tif", bytes);
        FIBITMAP* reference = LoadOne(broken, false);
        FIBITMAP* carrier = LoadOne(broken, true);
        EXPECT_EQ(TakeDecodedPicture(carrier), nullptr) << bytes.size();
        EXPECT_EQ(carrier != nullptr, reference != nullptr) << bytes.size();
        EXPECT_EQ(Converted(carrier), Converted(reference)) << bytes.size();
        ReleaseLoadedBitmap(carrier);
        ReleaseLoadedBitmap(reference);
    }
}

// A loader asked for pictures decodes a colour JPEG straight into the picture the preparation
// would have made from FreeImage's accurate decode, whatever the sampling, scan layout or size;
// grey and CMYK JPEGs, and one the library finds the least fault in, come back as FreeImage
// loads them. The EXIF orientation is not applied on either way.
TEST_F(LoaderTest, ColourJpegDecodesIntoThePictureFreeImageWouldGive)
{
    struct Case {
        const char* name;
        int w, h;
        SJpegKind kind;
        bool decoded;
    };
    const Case cases[] = {
        {"444.jpg", 37, 23, {3, 1, 1}, true},
        {"420.jpg", 101, 67, {3, 2, 2}, true},  // odd sizes: the last chroma sample covers one pixel
        {"422.jpg", 64, 33, {3, 2, 1}, true},
        {"440.jpg", 17, 50, {3, 1, 2}, true},
        {"progressive.jpg", 90, 61, {3, 2, 2, true}, true},
        {"restart.jpg", 75, 80, {3, 2, 2, false, 1}, true},
        {"rotated.jpg", 40, 24, {3, 2, 2, false, 0, 6}, true},
        {"one.jpg", 1, 1, {3, 2, 2}, true},
        {"grey.jpg", 40, 30, {1, 1, 1}, false},
        {"cmyk.jpg", 40, 30, {4, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPictureAsFreeImage(WriteJpegKind(m_Dir, c.name, c.w, c.h, c.kind), c.w, c.h, c.decoded, FIT_BITMAP, 24);
    }

    // Cut short in the scans, or with entropy-coded data overwritten by markers: libjpeg warns,
    // so FreeImage decodes the file (and fills what is missing) as without pictures. Data
    // overwritten with plain bytes decodes without a warning: then the picture is libjpeg's.
    const QByteArray whole = ReadBytes(WriteJpegKind(m_Dir, "ganz.jpg", 120, 90, SJpegKind{3, 2, 2}));
    auto overwritten = [&whole](char value) {
        QByteArray bytes = whole;
        for (int i = (int)whole.size() / 2; i < (int)whole.size() / 2 + 40; ++i) bytes[i] = value;
        return bytes;
    };
    struct Broken {
        QByteArray bytes;
        bool decoded;
    };
    const Broken broken[] = {{whole.left(whole.size() / 2), false},
                             {whole.left(whole.size() - 2), false},
                             {overwritten((char)0xFF), false},
                             {overwritten((char)0x5A), true}};
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.bytes.size());
        const QString path = WriteBytes(m_Dir, "kaputt.jpg", b.bytes);
        FIBITMAP* reference = LoadOne(path, false);
        ASSERT_NE(reference, nullptr);
        FIBITMAP* carrier = LoadOne(path, true);
        ASSERT_NE(carrier, nullptr);
        unsigned short* picture = TakeDecodedPicture(carrier);
        EXPECT_EQ(picture != nullptr, b.decoded);
        const std::vector<unsigned short> expected = Converted(reference);
        const std::vector<unsigned short> got =
            picture ? std::vector<unsigned short>(picture, picture + expected.size()) : Converted(carrier);
        EXPECT_EQ(got, expected);
        std::free(picture);
        ReleaseLoadedBitmap(carrier);
        ReleaseLoadedBitmap(reference);
    }
}

// A JPEG cut inside its header makes libjpeg fail outright: the decode gives up without ending
// the process, FreeImage refuses the file as well, and the exposure names it.
TEST_F(LoaderTest, DamagedJpegIsRefusedByName)
{
    const QByteArray whole = ReadBytes(WriteJpegKind(m_Dir, "ganz.jpg", 64, 48, SJpegKind{}));
    ASSERT_GT(whole.size(), 400);
    for (int cut : {200, 400}) {
        SCOPED_TRACE(cut);
        const QString broken = WriteBytes(m_Dir, "kaputt.jpg", whole.left(cut));
        MessageLog log;
        FIBITMAP* bitmap = LoadOne(broken, true);
        EXPECT_EQ(bitmap, nullptr);
        CExposure exposure;
        EXPECT_FALSE(exposure.Load(broken, bitmap));
        EXPECT_EQ(log.CountContaining("kaputt.jpg: Datei konnte nicht geladen werden.", 2), 1);
    }
}

// An exposure prepared from a decoded picture keeps that very block as its picture and equals
// one prepared from FreeImage's bitmap; blocks allocated and scribbled on afterwards (which
// would reuse a picture released too early) change nothing.
TEST_F(LoaderTest, ExposureFromADecodedPictureEqualsOneFromTheBitmap)
{
    const int w = 1100, h = 700;
    for (const QString& path : {WriteTiff(m_Dir, "gross.tif", FIT_RGB16, w, h, TIFF_NONE),
                                WriteJpegKind(m_Dir, "gross.jpg", w, h, SJpegKind{3, 2, 2})}) {
        SCOPED_TRACE(path.toStdString());
        const SPreparationSettings settings;  // white balance and colour space on
        CExposure viaBitmap, viaPicture;
        for (CExposure* e : {&viaBitmap, &viaPicture}) {
            FIBITMAP* bitmap = LoadOne(path, e == &viaPicture);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(FreeImage_HasPixels(bitmap) == FALSE, e == &viaPicture);
            e->SetPreparationSettings(settings);
            ASSERT_TRUE(e->Load(path, bitmap));
            ASSERT_TRUE(e->Prepare(bitmap, -1.0f));
        }
        const size_t values = (size_t)w * h * 3;
        std::vector<void*> scribbles;
        for (int i = 0; i < 4; ++i) {
            void* p = std::malloc(values * 2);
            ASSERT_NE(p, nullptr);
            std::memset(p, 0xA5, values * 2);
            scribbles.push_back(p);
        }
        ASSERT_EQ(viaPicture.m_iWidth, w);
        EXPECT_EQ(std::memcmp(viaPicture.m_pBuffer, viaBitmap.m_pBuffer, values * 2), 0);
        const size_t preview = (size_t)viaBitmap.m_iPreviewWidth * viaBitmap.m_iPreviewHeight * 3;
        ASSERT_GT(preview, 0u);
        EXPECT_EQ(std::memcmp(viaPicture.m_pPreviewBuffer, viaBitmap.m_pPreviewBuffer, preview * 2), 0);
        EXPECT_EQ(viaPicture.m_fAvgLuminance, viaBitmap.m_fAvgLuminance);
        for (void* p : scribbles) std::free(p);

        // FreeImage reads the header (the memory check, then the carrier) and no pixel; both
        // headers reach FreeImage_Unload once.
        freeimagespy::Start();
        FIBITMAP* carrier = LoadOne(path, true);
        ReleaseLoadedBitmap(carrier);
        freeimagespy::Stop();
        EXPECT_TRUE(freeimagespy::Loads().empty());
        const auto probes = freeimagespy::Probes();
        ASSERT_EQ(probes.size(), 2u);
        EXPECT_EQ(probes[1].result, carrier);
        for (const auto& probe : probes) EXPECT_EQ(probe.unloads, 1);
    }
}

// A picture whose data ends early or fails to decode in part still loads, as FreeImage decodes
// it, on every road, with one warning that names the file and says what is missing: the row
// where the direct roads met the first fault, the decoders' own words elsewhere. A cut header
// is still refused without that warning; a whole file loads without it. A float picture
// without a single number loads black and is reported too.
TEST_F(LoaderTest, DamagedPictureLoadsWithAWarningThatSaysWhatIsMissing)
{
    qint64 tiffData = 0, tiffStrip = 0;
    const QByteArray jpeg = ReadBytes(WriteJpegKind(m_Dir, "ganz.jpg", 96, 160, SJpegKind{3, 2, 2}));
    const QByteArray grey = ReadBytes(WriteJpegKind(m_Dir, "grau.jpg", 96, 160, SJpegKind{1, 1, 1}));
    const QByteArray progressive = ReadBytes(WriteJpegKind(m_Dir, "prog.jpg", 96, 160, SJpegKind{3, 2, 2, true}));
    const QByteArray tiff16 = TiffDirectoryFirst(m_Dir, 90, 120, 16, COMPRESSION_NONE, 8, &tiffData, &tiffStrip);
    const QByteArray lzw8 = TiffDirectoryFirst(m_Dir, 90, 120, 8, COMPRESSION_LZW, 120);
    const QByteArray deflate16 = TiffDirectoryFirst(m_Dir, 90, 120, 16, COMPRESSION_ADOBE_DEFLATE, 16);
    ASSERT_GT(tiffStrip, 0);
    enum EExpect { eRefused, eSound, eDamaged };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool bPictures;     // the loader of a series (direct roads) or FreeImage alone
        const char* text;   // what the warning says of a damaged file
    };
    const qint64 tiffCut = tiffData + 5 * tiffStrip + tiffStrip / 2;  // inside the sixth strip
    const Case cases[] = {
        {"direkt.jpg", jpeg, true, "fehlen oder sind beschädigt"},
        {"freeimage.jpg", jpeg, false, "(Premature end of JPEG file)"},
        {"grau.jpg", grey, true, "(Premature end of JPEG file)"},
        {"progressiv.jpg", progressive, true, "(Premature end of JPEG file)"},
        {"direkt16.tif", tiff16, true, "ab Zeile 41 von 120 fehlen oder sind beschädigt"},
        {"lzw8.tif", lzw8, true, "Read error at scanline"},
        {"deflate16.tif", deflate16, false, "Read error at scanline"},
    };
    for (const Case& c : cases) {
        const bool bTiff = QByteArray(c.name).endsWith(".tif");
        const qint64 dataCut = QByteArray(c.name) == "direkt16.tif" ? tiffCut : c.bytes.size() / 2;
        const struct {
            qint64 size;
            EExpect expect;
        } cuts[] = {{bTiff ? 60 : 150, eRefused}, {dataCut, eDamaged}, {c.bytes.size(), eSound}};
        for (const auto& cut : cuts) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut.size));
            const QString path = WriteBytes(m_Dir, c.name, c.bytes.left(cut.size));
            MessageLog log;
            testing::internal::CaptureStdout();
            FIBITMAP* loaded = LoadOne(path, c.bPictures);
            const std::string out = testing::internal::GetCapturedStdout();
            const auto damage = [&log] {
                std::vector<SMessage> found;
                for (const SMessage& m : log.Texts(eMessageWarning, eProgressLoad))
                    if (m.text.contains("Bilddaten")) found.push_back(m);
                return found;
            }();
            if (cut.expect == eRefused) {
                EXPECT_EQ(loaded, nullptr);
                EXPECT_TRUE(damage.empty());
                continue;
            }
            ASSERT_NE(loaded, nullptr);
            // FreeImage's own decode of the very same file gives the same bytes.
            Bitmap own(FreeImage_Load(bTiff ? FIF_TIFF : FIF_JPEG, Path8(path).constData(), bTiff ? 0 : JPEG_ACCURATE));
            ASSERT_TRUE(own);
            unsigned short* picture = TakeDecodedPicture(loaded);
            const std::vector<unsigned short> expected = Converted(own.get());
            const std::vector<unsigned short> got =
                picture ? std::vector<unsigned short>(picture, picture + expected.size()) : Converted(loaded);
            EXPECT_EQ(got, expected);
            std::free(picture);
            ReleaseLoadedBitmap(loaded);
            if (cut.expect == eSound) {
                EXPECT_TRUE(damage.empty()) << damage.front().text.toStdString();
                continue;
            }
            ASSERT_EQ(damage.size(), 1u);
            EXPECT_TRUE(damage[0].text.startsWith(QString(c.name) + ": ")) << damage[0].text.toStdString();
            EXPECT_TRUE(damage[0].text.contains(QString::fromUtf8(c.text))) << damage[0].text.toStdString();
            // The console has it too, with the whole path.
            const QString line = path + ": " + damage[0].text.mid(damage[0].text.indexOf(": ") + 2) + "\n";
            EXPECT_NE(out.find(line.toStdString()), std::string::npos) << out;
        }
    }
}

// The row the direct JPEG road names is where the cut picture leaves the whole one: the rows
// above it are decoded as in the whole file (but for the last block row, whose upsampling
// reaches into the next), and below it the picture differs.
TEST_F(LoaderTest, DirectJpegNamesTheRowWhereTheDataEnds)
{
    const int w = 96, h = 160;
    const QByteArray whole = ReadBytes(WriteJpegKind(m_Dir, "ganz.jpg", w, h, SJpegKind{3, 2, 2}));
    Bitmap sound(FreeImage_Load(FIF_JPEG, Path8(m_Dir.filePath("ganz.jpg")).constData(), JPEG_ACCURATE));
    const std::vector<unsigned short> soundPicture = Converted(sound.get());
    ASSERT_EQ(soundPicture.size(), (size_t)w * h * 3);
    for (double share : {0.3, 0.6, 0.9}) {
        SCOPED_TRACE(share);
        const QString path = WriteBytes(m_Dir, "kaputt.jpg", whole.left((qsizetype)(whole.size() * share)));
        MessageLog log;
        CImageLoader loader;
        loader.m_bDecodePictures = true;
        loader.Enqueue(path, true);
        loader.Load();
        ASSERT_EQ(loader.m_vecDamage.size(), 1);
        const QString text = loader.m_vecDamage[0];
        const int at = text.indexOf("ab Zeile ");
        ASSERT_GE(at, 0) << text.toStdString();
        const int row = text.mid(at + 9).section(' ', 0, 0).toInt() - 1;
        ASSERT_GT(row, 0);
        ASSERT_LT(row, h);
        EXPECT_TRUE(text.contains(QString(" von %1 ").arg(h)));
        const std::vector<unsigned short> cut = Converted(loader.m_vecBitmaps[0]);
        ReleaseAll(loader);
        ASSERT_EQ(cut.size(), soundPicture.size());
        const size_t rowValues = (size_t)w * 3;
        const size_t sameRows = (size_t)std::max(0, row - 16);
        EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + sameRows * rowValues, soundPicture.begin()));
        EXPECT_FALSE(std::equal(cut.begin() + (size_t)row * rowValues, cut.end(), soundPicture.begin() + (size_t)row * rowValues));
    }
}

TEST_F(LoaderTest, FloatPictureWithoutANumberLoadsWithAWarning)
{
    struct Case {
        const char* name;
        FREE_IMAGE_FORMAT fif;
        bool bOneNumber;
    };
    const Case cases[] = {{"nan.tif", FIF_TIFF, false}, {"nan.pfm", FIF_PFM, false}, {"nan.exr", FIF_EXR, false},
                          {"eine.tif", FIF_TIFF, true}, {"eine.pfm", FIF_PFM, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFloat(m_Dir, c.name, c.fif, c.bOneNumber);
        MessageLog log;
        CImageLoader loader;
        loader.m_bDecodePictures = true;
        loader.Enqueue(path, true);
        loader.Load();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
        ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
        ReleaseAll(loader);
        const int warnings =
            log.CountContaining(QString(c.name) + ": Das Bild enthält keinen gültigen Farbwert (nur NaN)", eMessageWarning);
        EXPECT_EQ(warnings, c.bOneNumber ? 0 : 1);
        EXPECT_EQ(loader.m_vecDamage.value(0).isEmpty(), c.bOneNumber);
    }
}

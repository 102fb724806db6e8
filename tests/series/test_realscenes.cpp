// AddSeries end to end on brackets made from photographed scenes: the radiance of two OpenEXR
// sample photographs (tests/series/data, see LICENSE.scenes) exposed at several EV, through
// the sRGB curve into 8-bit JPEG or 16-bit TIFF files with EXIF exposure times, one frame
// moved by a known shift.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "services/options.h"
#include "series/KQ_align.h"
#include "series/exposureseries.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

class PreviewModeGuard {
public:
    explicit PreviewModeGuard(bool bOn) : m_bOld(COptions::getInstance()->m_bPreviewMode)
    {
        COptions::getInstance()->m_bPreviewMode = bOn;
    }
    ~PreviewModeGuard() { COptions::getInstance()->m_bPreviewMode = m_bOld; }

private:
    bool m_bOld;
};

// Scene radiance, linear RGB, scaled so that its mean luminance is 0.18.
struct Radiance {
    int w = 0, h = 0;
    std::vector<float> rgb;
    const float* At(int x, int y) const
    {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return rgb.data() + ((size_t)y * w + x) * 3;
    }
};

Radiance LoadRadiance(const char* szName)
{
    Radiance r;
    const QByteArray path = QFile::encodeName(QString(BRIVANTO_SCENE_DIR "/") + szName);
    FIBITMAP* b = FreeImage_Load(FIF_EXR, path.constData(), 0);
    if (!b) return r;
    FIBITMAP* f = FreeImage_ConvertToRGBF(b);
    FreeImage_Unload(b);
    if (!f) return r;
    r.w = (int)FreeImage_GetWidth(f);
    r.h = (int)FreeImage_GetHeight(f);
    r.rgb.resize((size_t)r.w * r.h * 3);
    double sum = 0;
    for (int y = 0; y < r.h; ++y) {
        const FIRGBF* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(f, r.h - 1 - y));
        for (int x = 0; x < r.w; ++x) {
            float* p = r.rgb.data() + ((size_t)y * r.w + x) * 3;
            p[0] = std::max(0.0f, line[x].red);
            p[1] = std::max(0.0f, line[x].green);
            p[2] = std::max(0.0f, line[x].blue);
            sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        }
    }
    FreeImage_Unload(f);
    const float k = (float)(0.18 / (sum / ((double)r.w * r.h)));
    for (float& v : r.rgb) v *= k;
    return r;
}

double Srgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

struct SFrame {
    double ev = 0;
    int dx = 0, dy = 0;  // pixel (x, y) shows the scene at (x - dx, y - dy)
};

// Writes one exposure of the radiance; 16-bit TIFF or 8-bit JPEG.
bool WriteFrame(Radiance const& r, SFrame const& f, QString const& path, bool b16)
{
    const double gain = std::exp2(f.ev);
    FIBITMAP* bitmap = b16 ? FreeImage_AllocateT(FIT_RGB16, r.w, r.h) : FreeImage_Allocate(r.w, r.h, 24);
    for (int y = 0; y < r.h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, r.h - 1 - y);
        for (int x = 0; x < r.w; ++x) {
            const float* p = r.At(x - f.dx, y - f.dy);
            for (int c = 0; c < 3; ++c) {
                const double v = Srgb(p[c] * gain);
                if (b16) {
                    reinterpret_cast<unsigned short*>(line)[x * 3 + c] = (unsigned short)std::lround(v * 65535.0);
                } else {
                    const int channel = c == 0 ? FI_RGBA_RED : (c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE);
                    line[x * 3 + channel] = (BYTE)std::lround(v * 255.0);
                }
            }
        }
    }
    const bool ok = Save(b16 ? FIF_TIFF : FIF_JPEG, bitmap, path, b16 ? TIFF_NONE : JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return ok;
}

// Exposure time 1/60 s at 0 EV, capture times one second apart.
QString SetExif(QString const& path, double ev, int index)
{
    const QString tool = QStandardPaths::findExecutable("exiftool");
    if (tool.isEmpty()) return "exiftool not found (scripts/packages.txt installs libimage-exiftool-perl)";
    QProcess process;
    process.start(tool, {"-q", "-overwrite_original", QString("-ExposureTime=%1").arg(std::exp2(ev) / 60.0, 0, 'g', 6),
                         QString("-DateTimeOriginal=2024:05:01 12:00:%1").arg(10 + index, 2, 10, QChar('0')), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "exiftool failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

struct SBracket {
    QStringList paths;
    int width = 0, height = 0;
};

SBracket MakeBracket(QTemporaryDir const& dir, Radiance const& r, std::vector<SFrame> const& frames, bool b16,
                     QString const& prefix, QString* pError)
{
    SBracket b;
    b.width = r.w;
    b.height = r.h;
    for (size_t i = 0; i < frames.size(); ++i) {
        const QString path = dir.filePath(QString("%1%2.%3").arg(prefix).arg(i).arg(b16 ? "tif" : "jpg"));
        if (!WriteFrame(r, frames[i], path, b16)) {
            *pError = "cannot write " + path;
            return b;
        }
        const QString error = SetExif(path, frames[i].ev, (int)i);
        if (!error.isEmpty()) {
            *pError = error;
            return b;
        }
        b.paths << path;
    }
    return b;
}

// Share of pixels with a channel at the given value (0 or full scale).
double Clipped(const unsigned short* pic, int w, int h, unsigned short value)
{
    size_t n = 0;
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        const unsigned short* p = pic + i * 3;
        n += (p[0] == value || p[1] == value || p[2] == value) ? 1 : 0;
    }
    return (double)n / ((double)w * h);
}

// The offset (ox, oy) at which b's level bitmap agrees best with a's: b at (x + ox, y + oy)
// against a at (x, y), over the inner area.
void BestOffset(const unsigned short* a, const unsigned short* b, int w, int h, int& bestX, int& bestY)
{
    std::vector<unsigned char> la((size_t)w * h), lb((size_t)w * h);
    KQ_convertToMTB(a, la.data(), w, h, nullptr, nullptr, nullptr);
    KQ_convertToMTB(b, lb.data(), w, h, nullptr, nullptr, nullptr);
    double best = -1;
    for (int oy = -4; oy <= 4; ++oy)
        for (int ox = -4; ox <= 4; ++ox) {
            size_t equal = 0, total = 0;
            for (int y = 8; y < h - 8; ++y)
                for (int x = 8; x < w - 8; ++x, ++total)
                    equal += la[(size_t)y * w + x] == lb[(size_t)(y + oy) * w + x + ox] ? 1 : 0;
            const double share = (double)equal / (double)total;
            if (share > best) {
                best = share;
                bestX = ox;
                bestY = oy;
            }
        }
}

SPreparationSettings Settings(bool bDeGhost)
{
    SPreparationSettings s;  // alignment as the window starts: shift and mesh, four passes, crop
    s.bColorSpace = false;
    s.bWhiteBalance = false;
    s.bDeGhost = bDeGhost;
    return s;
}

void Load(CExposureSeries& series, QStringList const& paths, bool bDeGhost)
{
    series.SetPreparationSettings(Settings(bDeGhost));
    series.m_KernelName = "KQ_calcPixelFastHDRentropy";
    series.m_pfParameters[3][0] = 0.5f;
    series.m_pfParameters[4][0] = 0.5f;
    VecSExp files;
    for (const QString& p : paths) files.append(SExposure{p});
    series.AddSeries(files);
}

class RealScenes : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
};

}  // namespace

TEST_P(RealScenes, ShiftedBracketIsAlignedCroppedAndFusedWithoutClipping)
{
    PreviewModeGuard preview(false);
    const Radiance r = LoadRadiance(GetParam());
    ASSERT_GT(r.w, 499) << "missing scene " << GetParam();
    QTemporaryDir dir;
    const int dx = 3, dy = -2;
    struct Case {
        std::vector<SFrame> frames;
        bool b16;
        int shifted;  // index of the moved frame
    } cases[] = {
        {{{-2}, {0}, {2, dx, dy}}, false, 2},
        {{{-2}, {-1, dx, dy}, {0}, {1}, {2}}, true, 1},
    };
    for (const Case& c : cases) {
        QString error;
        const SBracket b = MakeBracket(dir, r, c.frames, c.b16, QString("f%1_").arg(c.frames.size()), &error);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
        const int n = (int)c.frames.size();
        CExposureSeries series;
        MessageLog log;
        Load(series, b.paths, false);
        SCOPED_TRACE(QString("%1 frames, %2").arg(n).arg(c.b16 ? "16-bit TIFF" : "JPEG").toStdString());
        ASSERT_EQ(series.m_Exposures.size(), n);
        // Ordered by luminance, so by EV; the middle one is the master.
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(series.m_Exposures[i]->m_strFileName, QFileInfo(b.paths[i]).fileName());
            EXPECT_FALSE(series.m_Exposures[i]->m_bSynthetic);
        }
        ASSERT_EQ(series.m_pMaster, series.m_Exposures[n / 2]);

        // Cropped to the area every frame covers: the shift, within a pixel.
        EXPECT_NEAR(b.width - series.m_iWidth, std::abs(dx), 1);
        EXPECT_NEAR(b.height - series.m_iHeight, std::abs(dy), 1);
        const int w = series.m_iWidth, h = series.m_iHeight;
        // Aligned within a pixel: the moved frame agrees best with the master at offset 0.
        int ox = 99, oy = 99;
        BestOffset(series.m_pMaster->m_pBuffer, series.m_Exposures[c.shifted]->m_pBuffer, w, h, ox, oy);
        EXPECT_LE(std::abs(ox), 1);
        EXPECT_LE(std::abs(oy), 1);

        // Highlights: the fused result clips far less than the middle exposure and hardly more
        // than the least clipped frame. (8-bit files never reach full scale after conversion.)
        ASSERT_NE(series.m_pBuffer, nullptr);
        const double fused = Clipped(series.m_pBuffer, w, h, 65535);
        double least = 1.0;
        for (const CExposure* e : series.m_Exposures) least = std::min(least, Clipped(e->m_pBuffer, w, h, 65535));
        const double middle = Clipped(series.m_pMaster->m_pBuffer, w, h, 65535);
        std::printf("clipped at full scale: fused %.4f, middle %.4f, least %.4f; at 0: fused %.4f, middle %.4f\n",
                    fused, middle, least, Clipped(series.m_pBuffer, w, h, 0), Clipped(series.m_pMaster->m_pBuffer, w, h, 0));
        if (middle > 0.001) {
            EXPECT_LT(fused, middle / 2);
        }
        EXPECT_LE(fused, least + 0.005);
    }
}

TEST_P(RealScenes, DeGhostingKeepsAMovedObjectOutOfTheResult)
{
    PreviewModeGuard preview(false);
    const Radiance r = LoadRadiance(GetParam());
    ASSERT_GT(r.w, 499) << "missing scene " << GetParam();
    QTemporaryDir dir;
    // An 80-pixel square of the scene from the upper left shows up near the centre of the
    // +1 EV frame only. (The darker frames of StillLife, whose middle tones sit below 2 %,
    // hold too little information to be judged at all.)
    const int size = 80, px = r.w / 2 - size / 2, py = r.h / 2 - size / 2, ox = r.w / 8, oy = r.h / 8;
    const double evs[5] = {-2, -1, 0, 1, 2};
    auto frames = [&](bool bObject, QString const& prefix) {
        QStringList paths;
        for (int i = 0; i < 5; ++i) {
            Radiance q = r;
            if (bObject && i == 3)
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        for (int c = 0; c < 3; ++c)
                            q.rgb[((size_t)(py + y) * r.w + px + x) * 3 + c] = r.rgb[((size_t)(oy + y) * r.w + ox + x) * 3 + c];
            const QString path = dir.filePath(QString("%1%2.tif").arg(prefix).arg(i));
            EXPECT_TRUE(WriteFrame(q, SFrame{evs[i]}, path, true));
            paths << path;
        }
        return paths;
    };
    struct SResult {
        std::vector<int> fused, frame;  // green channel of the object's square
    };
    auto fuse = [&](QStringList const& paths, bool bDeGhost) {
        CExposureSeries series;
        Load(series, paths, bDeGhost);
        SResult result;
        EXPECT_EQ(series.m_iWidth, r.w);  // nothing moved, nothing cropped
        if (series.m_iWidth != r.w || series.m_Exposures.size() != 5 || !series.m_pBuffer) return result;
        for (int y = 8; y < size - 8; ++y)
            for (int x = 8; x < size - 8; ++x) {
                const size_t i = ((size_t)(py + y) * r.w + px + x) * 3 + 1;
                result.fused.push_back(series.m_pBuffer[i]);
                result.frame.push_back(series.m_Exposures[3]->m_pBuffer[i]);
            }
        return result;
    };
    const SResult clean = fuse(frames(false, "clean"), false);
    const QStringList ghostPaths = frames(true, "ghost");
    const SResult ghosted = fuse(ghostPaths, false);
    const SResult deghosted = fuse(ghostPaths, true);
    ASSERT_FALSE(clean.fused.empty());
    ASSERT_EQ(clean.fused.size(), ghosted.fused.size());
    ASSERT_EQ(clean.fused.size(), deghosted.fused.size());
    // How much of the object shows: the result's change against the clean fusion projected
    // on the object's change of its frame. (Leaving a frame out also changes the mix of the
    // others, so the result is not compared with the clean fusion directly.)
    auto share = [&](SResult const& a) {
        double dot = 0, norm = 0;
        for (size_t i = 0; i < a.fused.size(); ++i) {
            const double o = ghosted.frame[i] - clean.frame[i];
            dot += (a.fused[i] - clean.fused[i]) * o;
            norm += o * o;
        }
        return dot / norm;
    };
    const double shown = share(ghosted), remaining = share(deghosted);
    std::printf("object share in the result: %.4f without de-ghosting, %.4f with\n", shown, remaining);
    EXPECT_GT(shown, 0.05);
    EXPECT_LT(std::fabs(remaining), shown / 3.0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RealScenes, ::testing::Values("StillLife.exr", "Desk.exr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

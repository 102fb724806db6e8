// Image model: buffers and their lifetime, geometry, and rendering into pixmaps through the
// shared ARGB display buffer. Buffers are malloc'ed blocks; whoever replaces one frees the
// old one with free().
#include "series/exposure.h"

#include <QMutex>
#include <QMutexLocker>

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <type_traits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>

#include "calc/KQ_calc.h"
#include "calc/hugepages.h"
#include "series/seriesoptions.h"
#include "series/seriesprogress.h"
#include "calc/KQ_statistics.h"
#include "calc/KQ_preview.h"
#include "series/KQ_align.h"

std::atomic<unsigned int> IExposure::m_uiInstances{0};
unsigned char* IExposure::sm_pbRGBA = nullptr;
size_t IExposure::sm_uiRGBAWords = 0;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

namespace {

bool PreviewMode()
{
    return SeriesOptions::PreviewMode();
}

size_t Pixels(int width, int height)
{
    if (width <= 0 || height <= 0) return 0;
    return (size_t)width * (size_t)height;
}

// Zeroed blocks. A fresh block from the system is zero already, so it is not cleared here:
// its pages are first touched (and mapped) by whoever writes them, which is a parallel kernel
// for the pictures and maps, and a block that is only read (a manual weight map nobody paints)
// keeps sharing the zero page and costs no memory. A picture of 24 megapixels takes 144 MB:
// in 4 KB pages its first touch faults some 37,000 times, so the 2 MB aligned inside of a
// large block is asked for as transparent huge pages (72 faults).
// Every block is released with free().
void* AllocateZeroed(size_t bytes)
{
    constexpr uintptr_t kHuge = (uintptr_t)2 << 20;
    void* p = std::calloc(1, bytes);
#ifdef MADV_HUGEPAGE
    if (p && bytes >= 2 * kHuge) {
        const uintptr_t first = ((uintptr_t)p + kHuge - 1) & ~(kHuge - 1);
        const uintptr_t last = ((uintptr_t)p + bytes) & ~(kHuge - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
    return p;
}

template <typename T>
T* Allocate(size_t count)
{
    if (count == 0 || count > SIZE_MAX / sizeof(T)) return nullptr;
    return static_cast<T*>(AllocateZeroed(count * sizeof(T)));
}

template <typename T>
void Release(T*& p)
{
    std::free(p);
    p = nullptr;
}

// The maps of one size as CreateBuffer makes them: the automatic map afresh, the manual map
// only when there is none (painting survives a new buffer). False when either is missing.
bool AllocateMaps(unsigned short*& pWeights, short*& pManual, size_t count)
{
    Release(pWeights);
    pWeights = Allocate<unsigned short>(count);
    if (!pWeights) return false;
    if (!pManual) pManual = Allocate<short>(count);
    return pManual != nullptr;
}

// The preview size of a full size for a budget in megapixels, truncated.
void PreviewSize(int width, int height, float megapixels, int& previewWidth, int& previewHeight)
{
    float pw = 0.0f, ph = 0.0f;
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)width, (float)height, megapixels);
    previewWidth = (int)pw;
    previewHeight = (int)ph;
}

// The pixels of a display pixmap. A pixmap's block comes back when the last copy of the
// pixmap goes and serves the next one: fresh memory would fault page by page again.
struct SDisplayBlock {
    void* pixels;
    size_t bytes;
};

constexpr size_t kKeptDisplayBlocks = 4;

QMutex& DisplayBlocksMutex()
{
    static QMutex* s_pMutex = new QMutex;  // outlives every pixmap, also at exit
    return *s_pMutex;
}

std::vector<SDisplayBlock*>& KeptDisplayBlocks()
{
    static auto* s_pBlocks = new std::vector<SDisplayBlock*>;
    return *s_pBlocks;
}

// Smaller blocks come from the heap, which reuses its memory itself.
constexpr size_t kKeptDisplayBlockBytes = size_t(1) << 20;

// A kept block of at least `bytes` and at most twice that (the smallest such), else a new
// one; null without memory.
SDisplayBlock* TakeDisplayBlock(size_t bytes)
{
    if (bytes >= kKeptDisplayBlockBytes) {
        QMutexLocker lock(&DisplayBlocksMutex());
        std::vector<SDisplayBlock*>& kept = KeptDisplayBlocks();
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if ((*it)->bytes >= bytes && (*it)->bytes / 2 <= bytes &&
                (best == kept.end() || (*it)->bytes < (*best)->bytes))
                best = it;
        if (best != kept.end()) {
            SDisplayBlock* pBlock = *best;
            kept.erase(best);
            return pBlock;
        }
    }
    void* pPixels = AllocateHugePages(bytes);
    if (!pPixels) return nullptr;
    return new SDisplayBlock{pPixels, bytes};
}

// Also the cleanup of the pixmap's image, on whichever thread drops it last.
void ReturnDisplayBlock(void* pInfo)
{
    auto* pBlock = static_cast<SDisplayBlock*>(pInfo);
    if (pBlock->bytes >= kKeptDisplayBlockBytes) {
        QMutexLocker lock(&DisplayBlocksMutex());
        std::vector<SDisplayBlock*>& kept = KeptDisplayBlocks();
        if (kept.size() < kKeptDisplayBlocks) {
            kept.push_back(pBlock);
            return;
        }
        // Full: the smallest block gives way.
        auto smallest = std::min_element(kept.begin(), kept.end(),
                                         [](const SDisplayBlock* a, const SDisplayBlock* b) { return a->bytes < b->bytes; });
        if ((*smallest)->bytes < pBlock->bytes) std::swap(*smallest, pBlock);
    }
    std::free(pBlock->pixels);
    delete pBlock;
}

}  // namespace

// ---------------------------------------------------------------------------
// IExposure

IExposure::IExposure()
{
    ++m_uiInstances;
}

IExposure::~IExposure()
{
    FreePictures();
    if (--m_uiInstances == 0) {
        Release(sm_pbRGBA);
        sm_uiRGBAWords = 0;
    }
}

void IExposure::FreePictures()
{
    Release(m_pBuffer);
    Release(m_pPreviewBuffer);
}

void IExposure::SendOutOfMemMessage()
{
    const QString text = QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung.");
    const QString name = MessageName();
    SeriesProgress::Message(eProgressMessages, name.isEmpty() ? text : name + ": " + text, eMessageError);
}

unsigned int* IExposure::DisplayBuffer(size_t words)
{
    if (words == 0) words = 1;
    if (sm_pbRGBA && sm_uiRGBAWords >= words) return reinterpret_cast<unsigned int*>(sm_pbRGBA);
    unsigned char* p = Allocate<unsigned char>(words * 4);
    if (!p) return nullptr;
    std::free(sm_pbRGBA);
    sm_pbRGBA = p;
    sm_uiRGBAWords = words;
    return reinterpret_cast<unsigned int*>(sm_pbRGBA);
}

QPixmap IExposure::WrapDisplay(unsigned int width, unsigned int height)
{
    if (!sm_pbRGBA || width == 0 || height == 0 || (size_t)width * height > sm_uiRGBAWords) return QPixmap();
    // Given the display as ARGB32, Qt scans it for alpha and converts it into a new block of
    // small pages, whose first-touch faults cost more than the rest of the display (12 ms for
    // a 1 MP preview on a virtual machine). An opaque copy in a block of its own, handed over
    // as RGB32, becomes the pixmap's own pixels instead.
    const size_t words = (size_t)width * height;
    if (SDisplayBlock* pBlock = TakeDisplayBlock(words * 4)) {
        uint32_t* pCopy = static_cast<uint32_t*>(pBlock->pixels);
        const uint32_t* pDisplay = reinterpret_cast<const uint32_t*>(sm_pbRGBA);
        uint32_t alpha = 0xFF000000u;
        for (size_t i = 0; i < words; ++i) {
            pCopy[i] = pDisplay[i];
            alpha &= pDisplay[i];
        }
        if (alpha == 0xFF000000u) {
            const QImage image(reinterpret_cast<uchar*>(pCopy), (int)width, (int)height, (qsizetype)width * 4,
                               QImage::Format_RGB32, &ReturnDisplayBlock, pBlock);
            return SeriesOptions::CreatePixmap(image);
        }
        ReturnDisplayBlock(pBlock);
    }
    QImage image(sm_pbRGBA, (int)width, (int)height, (qsizetype)width * 4, QImage::Format_ARGB32);
    return SeriesOptions::CreatePixmap(image);
}

bool IExposure::CreateBuffer()
{
    const size_t full = Pixels(m_iWidth, m_iHeight);
    const size_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight);
    if (full == 0 || preview == 0) return false;
    FreePictures();
    m_pBuffer = Allocate<unsigned short>(full * 3);
    if (!m_pBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    m_pPreviewBuffer = Allocate<unsigned short>(preview * 3);
    if (!m_pPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    // A picture prepared on a worker gets the display buffer when it is first drawn.
    if (!SeriesOptions::InThreadPreviewScope() && !sm_pbRGBA && !DisplayBuffer(full)) {
        SendOutOfMemMessage();
        return false;
    }
    // The blocks allocated just now are zero already; ClearBuffer only keeps its bookkeeping.
    m_bFreshBuffers = true;
    ClearBuffer();
    m_bFreshBuffers = false;
    return true;
}

void IExposure::ClearBuffer()
{
    if (m_bFreshBuffers) return;
    if (m_pBuffer) std::memset(m_pBuffer, 0, Pixels(m_iWidth, m_iHeight) * 6);
    if (m_pPreviewBuffer) std::memset(m_pPreviewBuffer, 0, Pixels(m_iPreviewWidth, m_iPreviewHeight) * 6);
}

bool IExposure::GetScaledSize(int& width, int& height, unsigned int maxWidth, unsigned int maxHeight)
{
    if (width <= 0) {
        const bool result = height > 0;
        width = (int)maxWidth;
        height = (int)maxHeight;
        return result;
    }
    if (width > (int)maxWidth || height <= 0 || height > (int)maxHeight) {
        width = (int)maxWidth;
        height = (int)maxHeight;
        return true;
    }
    const float request = (float)width / (float)height;
    const float source = (float)maxWidth / (float)maxHeight;
    if (request >= source)
        width = (int)((float)maxWidth * ((float)height / (float)maxHeight));
    else
        height = (int)((float)maxHeight * ((float)width / (float)maxWidth));
    return true;
}

bool IExposure::GetScaledSize(int& width, int& height)
{
    if (PreviewMode()) return GetScaledSize(width, height, (unsigned)m_iPreviewWidth, (unsigned)m_iPreviewHeight);
    return GetScaledSize(width, height, (unsigned)m_iWidth, (unsigned)m_iHeight);
}

void IExposure::ChooseSource(int fittedWidth, int fittedHeight, unsigned short*& pPicture, int& width,
                             int& height) const
{
    const bool preview = fittedWidth <= 499 || fittedHeight <= 499 || PreviewMode();
    // A batch exposure keeps only one of its pictures: fall back to the one that exists.
    if ((preview && m_pPreviewBuffer) || !m_pBuffer) {
        pPicture = m_pPreviewBuffer;
        width = m_iPreviewWidth;
        height = m_iPreviewHeight;
    } else {
        pPicture = m_pBuffer;
        width = m_iWidth;
        height = m_iHeight;
    }
}

QPixmap IExposure::CreatePixmap(unsigned short* pPicture, unsigned int width, unsigned int height,
                                unsigned int targetWidth, unsigned int targetHeight)
{
    unsigned int tw = 0, th = 0;
    KQ_UI_CalcImageSize((int)targetWidth, (int)targetHeight, &tw, &th);
    if (!pPicture || width == 0 || height == 0 || tw == 0 || th == 0) return QPixmap();
    unsigned int* argb = DisplayBuffer((size_t)tw * th);
    if (!argb) return QPixmap();
    KQ_UI_previewColor(pPicture, argb, (float)tw, (float)th, (float)tw, (float)width, (float)height, 0.0f, 0.0f,
                       (float)width, (float)height);
    return WrapDisplay(tw, th);
}

QPixmap IExposure::CreatePixmap(int width, int height)
{
    const bool scaled = GetScaledSize(width, height);
    unsigned short* pPicture = nullptr;
    int sw = 0, sh = 0;
    ChooseSource(width, height, pPicture, sw, sh);
    if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return QPixmap();
    QPixmap pixmap = CreatePixmap(pPicture, (unsigned)sw, (unsigned)sh, (unsigned)width, (unsigned)height);
    if (!scaled && !pixmap.isNull()) {
        // The border of what was rendered (the working size, unless it had to be halved).
        KQ_UI_GetBorderColorFromBuffer(pixmap.width(), pixmap.height(), reinterpret_cast<unsigned int*>(sm_pbRGBA),
                                       &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1], &sm_pbBackgroundColor[2]);
    }
    return pixmap;
}

// The automatic and manual map of an exposure whose resolution matches the picture being
// rendered; none when neither resolution matches (never read a map with another pitch).
static void MapsFor(const CExposure* pExposure, unsigned int width, unsigned int height,
                    const unsigned short*& pWeights, const short*& pOffsets)
{
    pWeights = nullptr;
    pOffsets = nullptr;
    if (!pExposure) return;
    const bool preview = PreviewMode();
    const bool previewFits = (int)width == pExposure->m_iPreviewWidth && (int)height == pExposure->m_iPreviewHeight;
    const bool fullFits = (int)width == pExposure->m_iWidth && (int)height == pExposure->m_iHeight;
    if (previewFits && (preview || !fullFits)) {
        pWeights = pExposure->m_pPreviewWeightMap;
        pOffsets = pExposure->m_pPreviewManualWeightMap;
    } else if (fullFits) {
        pWeights = pExposure->m_pWeightMap;
        pOffsets = pExposure->m_pManualWeightMap;
    }
}

QPixmap IExposure::CreatePixmapWeighted(unsigned short* pPicture, unsigned int width, unsigned int height,
                                        unsigned int targetWidth, unsigned int targetHeight, float fStrength,
                                        CExposure* pRed, CExposure* pGreen, CExposure* pBlue)
{
    const unsigned short* w[3];
    const short* o[3];
    MapsFor(pRed, width, height, w[0], o[0]);
    MapsFor(pGreen, width, height, w[1], o[1]);
    MapsFor(pBlue, width, height, w[2], o[2]);
    unsigned int tw = 0, th = 0;
    KQ_UI_CalcImageSize((int)targetWidth, (int)targetHeight, &tw, &th);
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    if (!pPicture || width == 0 || height == 0 || tw == 0 || th == 0) return QPixmap();
    unsigned int* argb = DisplayBuffer((size_t)tw * th);
    if (!argb) return QPixmap();
    KQ_UI_previewWeightmapFusion((int)tw, (int)th, (int)tw, (int)width, (int)height, pPicture, 0.0f, 0.0f,
                                 (float)width, (float)height, fStrength, w[0], w[1], w[2], o[0], o[1], o[2], argb);
    return WrapDisplay(tw, th);
}

QPixmap IExposure::CreatePixmapWeighted(int width, int height, float fStrength, CExposure* pRed, CExposure* pGreen,
                                        CExposure* pBlue)
{
    GetScaledSize(width, height);
    unsigned short* pPicture = nullptr;
    int sw = 0, sh = 0;
    ChooseSource(width, height, pPicture, sw, sh);
    if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return QPixmap();
    return CreatePixmapWeighted(pPicture, (unsigned)sw, (unsigned)sh, (unsigned)width, (unsigned)height, fStrength,
                                pRed, pGreen, pBlue);
}

QPixmap IExposure::CreateHistogram(unsigned short* pPicture, unsigned int width, unsigned int height,
                                   unsigned int targetWidth, unsigned int targetHeight, bool bLuminance, bool bRed,
                                   bool bGreen, bool bBlue, bool bCumulative)
{
    unsigned int tw = 0, th = 0;
    KQ_UI_CalcImageSize((int)targetWidth, (int)targetHeight, &tw, &th);
    if (!pPicture || tw == 0 || th == 0) return QPixmap();
    unsigned int* argb = DisplayBuffer((size_t)tw * th);
    if (!argb) return QPixmap();
    KQ_UI_SetTime();
    const int result = KQ_UI_calcHistogram(pPicture, argb, (int)tw, (int)width, (int)height, (int)tw, (int)th,
                                           bLuminance, bRed, bGreen, bBlue, bCumulative);
    std::printf("%11.4f ms KQ_UI_calcHistogram\n", KQ_UI_GetTimeDifference());
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    if (result != 0) return QPixmap();
    return WrapDisplay(tw, th);
}

QPixmap IExposure::CreateHistogram(int width, int height, bool bLuminance, bool bRed, bool bGreen, bool bBlue,
                                   bool bCumulative)
{
    if (width < 0 && height < 0) GetScaledSize(width, height);
    unsigned short* pPicture = nullptr;
    int sw = 0, sh = 0;
    ChooseSource(width, height, pPicture, sw, sh);
    if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return QPixmap();
    return CreateHistogram(pPicture, (unsigned)sw, (unsigned)sh, (unsigned)width, (unsigned)height, bLuminance, bRed,
                           bGreen, bBlue, bCumulative);
}

// ---------------------------------------------------------------------------
// CExposure: buffers, names, geometry

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    Release(m_pWeightMap);
    Release(m_pManualWeightMap);
    Release(m_pPreviewWeightMap);
    Release(m_pPreviewManualWeightMap);
}

void CExposure::FreePicturesAndWeightMaps()
{
    FreePictures();
    Release(m_pWeightMap);
    Release(m_pPreviewWeightMap);
}

bool CExposure::CreateBuffer()
{
    const size_t full = Pixels(m_iWidth, m_iHeight);
    const size_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight);
    if (full == 0 || preview == 0) return false;
    m_bManualMapsFresh = !m_pManualWeightMap && !m_pPreviewManualWeightMap;
    if (!AllocateMaps(m_pWeightMap, m_pManualWeightMap, full) ||
        !AllocateMaps(m_pPreviewWeightMap, m_pPreviewManualWeightMap, preview)) {
        m_bManualMapsFresh = false;
        SendOutOfMemMessage();
        return false;
    }
    const bool result = IExposure::CreateBuffer();
    m_bManualMapsFresh = false;
    return result;
}

void CExposure::ClearBuffer()
{
    const size_t full = Pixels(m_iWidth, m_iHeight);
    const size_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight);
    // Inside CreateBuffer the automatic maps (and manual maps allocated there) are fresh,
    // zeroed blocks.
    if (!m_bFreshBuffers) {
        if (m_pWeightMap) std::memset(m_pWeightMap, 0, full * 2);
        if (m_pPreviewWeightMap) std::memset(m_pPreviewWeightMap, 0, preview * 2);
    }
    if (!m_bManualMapsCleared) {
        if (!(m_bFreshBuffers && m_bManualMapsFresh)) {
            if (m_pManualWeightMap) std::memset(m_pManualWeightMap, 0, full * 2);
            if (m_pPreviewManualWeightMap) std::memset(m_pPreviewManualWeightMap, 0, preview * 2);
        }
        m_bManualMapsCleared = true;
    }
    IExposure::ClearBuffer();
}

QString CExposure::ExtractFileName(QString const& strPath)
{
    const QString a = strPath.mid(strPath.lastIndexOf('\\') + 1);
    const QString b = strPath.mid(strPath.lastIndexOf('/') + 1);
    return a.length() < b.length() ? a : b;
}

void CExposure::SetFilePath(QString const& strPath)
{
    m_strFilePath = strPath;
    m_strFileName = ExtractFileName(strPath);
}

void CExposure::PostFileMessage(EProgressCategory category, const char* szText, EMessageType type) const
{
    SeriesProgress::Message(category, m_strFileName + ": " + QCoreApplication::translate("IExposure", szText), type);
}

QPixmap CExposure::CreatePixmapFromWeightmap(int width, int height)
{
    const bool scaled = GetScaledSize(width, height);
    int tw = 0, th = 0;
    KQ_UI_CalcImageSizeSigned(width, height, &tw, &th);
    const bool preview = PreviewMode();
    const unsigned short* pWeights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    const short* pOffsets = preview ? m_pPreviewManualWeightMap : m_pManualWeightMap;
    const int sw = preview ? m_iPreviewWidth : m_iWidth;
    const int sh = preview ? m_iPreviewHeight : m_iHeight;
    if (!pWeights || !pOffsets || sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return QPixmap();
    unsigned int* argb = DisplayBuffer((size_t)tw * th);
    if (!argb) return QPixmap();
    KQ_UI_previewWeightmap(pWeights, pOffsets, argb, (float)tw, (float)th, (float)tw, (float)sw, (float)sh, 0.0f, 0.0f,
                           (float)sw, (float)sh);
    if (!scaled)
        KQ_UI_GetBorderColorFromBuffer(tw, th, argb, &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1],
                                       &sm_pbBackgroundColor[2]);
    return WrapDisplay((unsigned)tw, (unsigned)th);
}

// Moves every pixel of a W x H plane of `channels` values of type T from `src` into `dst`
// at the position map(x, y, W, H) gives in a plane of width `dstWidth`.
template <typename T, typename Map>
static void TransformPlane(const T* src, T* dst, int width, int height, int channels, int dstWidth, Map map)
{
    for (int y = 0; y < height; ++y) {
        const T* row = src + (size_t)y * width * channels;
        for (int x = 0; x < width; ++x) {
            int nx = 0, ny = 0;
            map(x, y, width, height, nx, ny);
            T* out = dst + ((size_t)ny * dstWidth + nx) * channels;
            for (int c = 0; c < channels; ++c) out[c] = row[(size_t)x * channels + c];
        }
    }
}

template <typename Map>
bool CExposure::Transform(Map map, bool bSwapSizes)
{
    const size_t full = Pixels(m_iWidth, m_iHeight);
    if (full == 0) return false;
    unsigned short* pTemp = Allocate<unsigned short>(full * 3);
    if (!pTemp) return false;
    auto apply = [&](auto* plane, int width, int height, int channels) {
        using T = std::remove_pointer_t<decltype(plane)>;
        if (!plane || Pixels(width, height) == 0) return;
        const size_t count = Pixels(width, height) * channels;
        T* temp = reinterpret_cast<T*>(pTemp);
        std::memcpy(temp, plane, count * sizeof(T));
        TransformPlane(temp, plane, width, height, channels, bSwapSizes ? height : width, map);
    };
    apply(m_pBuffer, m_iWidth, m_iHeight, 3);
    apply(m_pManualWeightMap, m_iWidth, m_iHeight, 1);
    apply(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, 3);
    apply(m_pPreviewManualWeightMap, m_iPreviewWidth, m_iPreviewHeight, 1);
    std::free(pTemp);
    if (bSwapSizes) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    return true;
}

void CExposure::RotateRight()
{
    // (x, y) of W x H -> (H - 1 - y, x) of H x W
    Transform([](int x, int y, int, int h, int& nx, int& ny) { nx = h - 1 - y; ny = x; }, true);
}

void CExposure::RotateLeft()
{
    // (x, y) of W x H -> (y, W - 1 - x) of H x W
    Transform([](int x, int y, int w, int, int& nx, int& ny) { nx = y; ny = w - 1 - x; }, true);
}

void CExposure::Flip()
{
    Transform([](int x, int y, int, int h, int& nx, int& ny) { nx = x; ny = h - 1 - y; }, false);
}

void CExposure::Mirror()
{
    Transform([](int x, int y, int w, int, int& nx, int& ny) { nx = w - 1 - x; ny = y; }, false);
}

bool CExposure::Resize(int left, int top, int right, int bottom)
{
    const int nw = right - left;
    const int nh = bottom - top;
    if (nw <= 0 || nh <= 0 || left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight) return false;
    const size_t area = Pixels(nw, nh);
    int pw = 0, ph = 0;
    PreviewSize(nw, nh, KQ_UI_GetPreviewSize(), pw, ph);
    const size_t previewArea = Pixels(pw, ph);

    // Allocate everything first so that a failure leaves the exposure as it was. The picture
    // and the manual map are cropped in their own blocks: a copy would hold a second picture
    // in memory for every exposure.
    unsigned short* pEmpty = m_pBuffer ? nullptr : Allocate<unsigned short>(area * 3);
    unsigned short* pWeights = Allocate<unsigned short>(area);
    unsigned short* pPreview = Allocate<unsigned short>(previewArea * 3);
    unsigned short* pPreviewWeights = Allocate<unsigned short>(previewArea);
    short* pPreviewManual = Allocate<short>(previewArea);
    if ((!m_pBuffer && !pEmpty) || !pWeights || !pPreview || !pPreviewWeights || !pPreviewManual) {
        std::free(pEmpty);
        std::free(pWeights);
        std::free(pPreview);
        std::free(pPreviewWeights);
        std::free(pPreviewManual);
        SendOutOfMemMessage();
        return false;
    }

    // Row y moves from (y + top, left) to y x nw: never ahead of a row still to be read. A
    // manual map is mostly empty and never written there: its untouched pages stay unmapped
    // zero pages, so a row is only written where it changes. The block then gives back what
    // lies past the crop (a failed shrink keeps the whole block).
    auto crop = [&](auto*& pBlock, size_t values, bool bSparse) {
        using T = std::remove_reference_t<decltype(*pBlock)>;
        const size_t rowBytes = (size_t)nw * values * sizeof(T);
        for (int y = 0; y < nh; ++y) {
            T* to = pBlock + (size_t)y * nw * values;
            const T* from = pBlock + ((size_t)(y + top) * m_iWidth + left) * values;
            if (to != from && (!bSparse || std::memcmp(to, from, rowBytes) != 0)) std::memmove(to, from, rowBytes);
        }
        if (void* p = std::realloc(pBlock, area * values * sizeof(T))) pBlock = static_cast<T*>(p);
    };
    if (m_pBuffer)
        crop(m_pBuffer, 3, false);
    else
        m_pBuffer = pEmpty;
    if (m_pManualWeightMap) crop(m_pManualWeightMap, 1, true);

    std::free(m_pWeightMap);
    m_pWeightMap = pWeights;
    std::free(m_pPreviewBuffer);
    m_pPreviewBuffer = pPreview;
    std::free(m_pPreviewWeightMap);
    m_pPreviewWeightMap = pPreviewWeights;
    std::free(m_pPreviewManualWeightMap);
    m_pPreviewManualWeightMap = pPreviewManual;
    m_iWidth = nw;
    m_iHeight = nh;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    return true;
}

bool CExposure::RecalcPreview()
{
    int pw = 0, ph = 0;
    PreviewSize(m_iWidth, m_iHeight, KQ_UI_GetPreviewSize(), pw, ph);
    const size_t area = Pixels(pw, ph);
    unsigned short* pPreview = Allocate<unsigned short>(area * 3);
    unsigned short* pWeights = Allocate<unsigned short>(area);
    short* pManual = Allocate<short>(area);
    if (!pPreview || !pWeights || !pManual) {
        std::free(pPreview);
        std::free(pWeights);
        std::free(pManual);
        SendOutOfMemMessage();
        return false;
    }
    std::memset(pManual, 0, area * 2);
    std::free(m_pPreviewBuffer);
    m_pPreviewBuffer = pPreview;
    std::free(m_pPreviewWeightMap);
    m_pPreviewWeightMap = pWeights;
    std::free(m_pPreviewManualWeightMap);
    m_pPreviewManualWeightMap = pManual;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    return true;
}

// ---------------------------------------------------------------------------
// CExposureBatch: buffers of the working size only

CExposureBatch::CExposureBatch() = default;
CExposureBatch::~CExposureBatch() = default;

bool CExposureBatch::CreateBuffer()
{
    const size_t full = Pixels(m_iWidth, m_iHeight);
    const size_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight);
    if (full == 0 || preview == 0) return false;
    m_bManualMapsFresh = PreviewMode() ? !m_pPreviewManualWeightMap : !m_pManualWeightMap;
    const bool ok = PreviewMode() ? AllocateMaps(m_pPreviewWeightMap, m_pPreviewManualWeightMap, preview)
                                  : AllocateMaps(m_pWeightMap, m_pManualWeightMap, full);
    if (!ok) {
        m_bManualMapsFresh = false;
        SendOutOfMemMessage();
        return false;
    }
    const bool result = IExposure::CreateBuffer();
    m_bManualMapsFresh = false;
    return result;
}

void CExposureBatch::ClearBuffer()
{
    DropLevelBitmap();
    // Every time, the maps of the working size; inside CreateBuffer the automatic map (and a
    // manual map allocated there) are fresh, zeroed blocks.
    const bool preview = PreviewMode();
    const size_t count = preview ? Pixels(m_iPreviewWidth, m_iPreviewHeight) : Pixels(m_iWidth, m_iHeight);
    unsigned short* pWeights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    short* pManual = preview ? m_pPreviewManualWeightMap : m_pManualWeightMap;
    if (pWeights && !m_bFreshBuffers) std::memset(pWeights, 0, count * 2);
    if (pManual && !(m_bFreshBuffers && m_bManualMapsFresh)) std::memset(pManual, 0, count * 2);
    IExposure::ClearBuffer();
}

const unsigned char* CExposureBatch::LevelBitmap(int width, int height)
{
    if (!m_pPreviewBuffer || width <= 0 || height <= 0) return nullptr;
    if (m_pLevelBitmap && m_pLevelSource == m_pPreviewBuffer && m_iLevelWidth == width && m_iLevelHeight == height)
        return m_pLevelBitmap.get();
    DropLevelBitmap();
    const size_t n = (size_t)width * (size_t)height;
    std::unique_ptr<unsigned char[]> bitmap(new (std::nothrow) unsigned char[n]);
    std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[n]);
    if (!bitmap || !scratch) return nullptr;
    // The same steps as KQ_UI_CalcImageCongruence takes for each of its two pictures.
    KQ_convertToMTB(m_pPreviewBuffer, bitmap.get(), width, height, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, width, height, bitmap.get(), scratch.get());
    m_pLevelBitmap = std::move(bitmap);
    m_pLevelSource = m_pPreviewBuffer;
    m_iLevelWidth = width;
    m_iLevelHeight = height;
    return m_pLevelBitmap.get();
}

void CExposureBatch::DropLevelBitmap()
{
    m_pLevelBitmap.reset();
    m_pLevelSource = nullptr;
    m_iLevelWidth = m_iLevelHeight = 0;
}

FREE_IMAGE_FORMAT FormatFromFileName(const char* szPath)
{
    static QMutex s_Mutex;
    QMutexLocker lock(&s_Mutex);
    return FreeImage_GetFIFFromFilename(szPath);
}

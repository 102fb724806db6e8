// Exposure preparation: a loaded FreeImage bitmap becomes the exposure's 16-bit picture,
// developed as the preparation settings prescribe (hot pixels, dark areas, white balance,
// denoising, colour space), matched to a RAW file's embedded preview and scaled into the
// preview. Also re-exposure, synthetic exposures and reloading from the file.
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/KQ_calc.h"
#include "series/seriesoptions.h"
#include "series/seriesprogress.h"
#include "calc/KQ_convert.h"
#include "calc/KQ_preview.h"
#include "calc/KQ_statistics.h"
#include "kernels/openclmanager.h"
#include "kernels/colorspaces.h"
#include "series/exposure.h"
#include "series/imageloader.h"

namespace {

// Whether the series works at preview size; the batch conversion and synthetic exposures both
// branch on it.
bool PreviewMode()
{
    return SeriesOptions::PreviewMode();
}

// Runs one named pixel kernel over a width x height picture of 6-byte pixels, for source and
// destination alike. Passing the same block as source and destination develops a picture in place.
// Returns the kernel's result code, which callers compare with KQ_OK.
int RunKernel(const char* szName, int width, int height, unsigned short* pSource, unsigned short* pDestination,
              KQ_Params* pParams)
{
    return OpenCLManager::getInstance()->executeKernel(szName, (unsigned)width, (unsigned)height,
                                                       reinterpret_cast<float*>(pSource),
                                                       reinterpret_cast<float*>(pDestination), 6, 6, pParams, -1,
                                                       0.0f, 0.0f, true, true);
}

// Takes the pointer by reference so that the caller's variable is nulled once the bitmap is
// released, and no later check or second release can reach it.
void Unload(FIBITMAP*& pBitmap)
{
    ReleaseLoadedBitmap(pBitmap);
    pBitmap = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------

void CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* pBitmap, unsigned short* pPicture, bool bLibrary)
{
    // A null bitmap, the loader's check marker (which is no bitmap) or a missing target block
    // leaves the picture untouched and the HDR mode as it was.
    if (!pBitmap || IsBitmapMarker(pBitmap) || !pPicture) return;
    // One converter for every caller; without bLibrary it stays on the calling thread.
    const int result = KQ_ConvertBitmapToPicture(pBitmap, pPicture, bLibrary ? 0 : 1);
    // Only an LDR or HDR conversion result changes the loaded-is-HDR mode; any other result leaves
    // the mode unchanged.
    if (result == KQ_CONVERTED_LDR) KQ_UI_SetLoadedIsHDRMode(0);
    if (result == KQ_CONVERTED_HDR) KQ_UI_SetLoadedIsHDRMode(1);
}

// Reads only the path and the sizes; the pixels stay in the bitmap until ConvertToExposure
// converts them into buffers of exactly these sizes. A null bitmap or the check marker posts a
// load error and changes nothing.
bool CExposure::Load(QString const& strPath, FIBITMAP* pBitmap)
{
    if (!pBitmap || IsBitmapMarker(pBitmap)) {
        SeriesProgress::Message(eProgressLoad, ExtractFileName(strPath) + ": " +
                                             QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                                eMessageError);
        return false;
    }
    SetFilePath(strPath);
    m_iWidth = (int)FreeImage_GetWidth(pBitmap);
    m_iHeight = (int)FreeImage_GetHeight(pBitmap);
    float pw = 0.0f, ph = 0.0f;
    // The preview size is fitted to the user's preview size setting. Batch exposures use their own
    // megapixel budget instead.
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)m_iWidth, (float)m_iHeight, KQ_UI_GetPreviewSize());
    m_iPreviewWidth = (int)pw;
    m_iPreviewHeight = (int)ph;
    return true;
}

bool CExposure::Prepare(FIBITMAP* pBitmap, float fPreviewLuminance)
{
    // ConvertToExposure creates the buffers (and unloads the bitmap when it cannot): making
    // them here as well would allocate and clear every picture and map twice.
    if (!ConvertToExposure(pBitmap, fPreviewLuminance)) return false;
    // Measured on the developed full picture, after white balance, denoising and colour space have
    // run, so the series sorts and picks its master by the brightness it will actually fuse.
    m_fAvgLuminance = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    return true;
}

// Ownership rule: on every return path the bitmap has been released and the caller's pointer
// nulled. Any decoded block is either freed or owned by m_pBuffer. A caller must not touch the
// bitmap after this call, whatever the result.
bool CExposure::ConvertToExposure(FIBITMAP*& pBitmap, float fPreviewLuminance)
{
    // A picture the loader decoded already becomes this exposure's picture as it is.
    unsigned short* pDecoded = TakeDecodedPicture(pBitmap);
    // Only a bitmap of the size Load took can be converted into these buffers.
    if (!pBitmap || IsBitmapMarker(pBitmap) || (!pDecoded && !FreeImage_HasPixels(pBitmap)) ||
        (int)FreeImage_GetWidth(pBitmap) != m_iWidth || (int)FreeImage_GetHeight(pBitmap) != m_iHeight) {
        std::free(pDecoded);
        Unload(pBitmap);
        return false;
    }
    // Frees pictures and automatic maps only; manual maps survive, and CreateBuffer reuses them
    // when the sizes still fit.
    FreePicturesAndWeightMaps();
    KQ_UI_SetTime();
    if (!CreateBuffer()) {
        std::free(pDecoded);
        Unload(pBitmap);
        return false;
    }
    // Timing output only; each KQ_UI_SetTime starts the interval that the next
    // KQ_UI_GetTimeDifference reports.
    std::printf("%11.4f ms CreateBuffer\n", KQ_UI_GetTimeDifference());

    KQ_UI_SetTime();
    if (pDecoded) {
        // The block CreateBuffer made was never touched: giving it back costs no page.
        std::free(m_pBuffer);
        // The decoded block now belongs to the exposure. Like every picture buffer it is a
        // malloc-family block, so whoever replaces it later frees it with free().
        m_pBuffer = pDecoded;
        KQ_UI_SetLoadedIsHDRMode(0);  // a 16-bit picture, as the conversion would say
        std::printf("%11.4f ms decoded picture taken over\n", KQ_UI_GetTimeDifference());
    } else {
        own_FreeImage_ConvertToRGB16(pBitmap, m_pBuffer, true);
        std::printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", KQ_UI_GetTimeDifference());
    }
    // Runs before the bitmap is released and before development, so the match to the embedded
    // preview works on the undeveloped picture. A negative luminance, such as Reload's default of
    // -1, skips it.
    ReExposeRAWPrv(fPreviewLuminance);
    // Release the bitmap before developing: a full RAW bitmap and the picture coexist only
    // during the conversion.
    Unload(pBitmap);

    // A snapshot taken earlier (SetPreparationSettings or Reload), so a load thread never reads
    // the GUI's live settings.
    const SPreparationSettings& settings = m_PreparationSettings;
    // Zeroed first: every p slot that a step below does not set stays 0 for the kernels.
    KQ_Params params;
    std::memset(&params, 0, sizeof params);
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = KQ_UI_GetKernelExponent();
    KQ_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    // Alias for the nine parameter rows of 16 floats, so the steps below can address
    // p[row][column].
    float(&p)[9][16] = params.p;
    // A development step that did not run is reported, not passed over.
    auto develop = [&](const char* szKernel) {
        KQ_UI_SetTime();
        const int result = RunKernel(szKernel, m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &params);
        if (result != KQ_OK) PostKernelFailure(eProgressPrepare, szKernel, result, eMessageWarning);
        std::printf("%11.4f ms %s\n", KQ_UI_GetTimeDifference(), szKernel);
    };

    // The hot-pixel pass writes p[0][0], p[1] and p[2][0..1]. Each later step resets the slots it
    // uses (p[1][0], p[2][0..2], p[0][0]), which is why this pass must come first.
    if (settings.bDeNoise && settings.bHotPixel) {
        // 3 x 3 median at full strength, flat mask, normal layer at 100 %; panorama mode so
        // the picture edges are filtered like the inside.
        const int panorama = KQ_UI_GetPanoramaMode();
        KQ_UI_SetPanoramaMode(1);
        PostFileMessage(eProgressPrepare, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"), eMessageInfo);
        static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        p[0][0] = 1.0f;
        std::memcpy(p[1], curve, sizeof curve);
        p[2][0] = 0.0f;
        p[2][1] = 100.0f;
        develop("KQ_calcPixelDeNoiseMedian");
        // Restores the user's panorama mode, so the temporary setting does not leak into later
        // work.
        KQ_UI_SetPanoramaMode(panorama);
    }

    // The mask collects the requested steps as bits: dark areas 1, white balance 2, denoising 4,
    // colour space 8.
    int mask = 0;
    p[1][0] = 0.0f;
    if (settings.bOptimize && settings.bOptimizeDarkAreas) {
        PostFileMessage(eProgressPrepare, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"), eMessageInfo);
        p[1][0] = 1.0f;
        mask = 1;
    }

    // Neutral multipliers of 1, which stay in place when white balance is off.
    p[2][0] = p[2][1] = p[2][2] = 1.0f;
    if (settings.bWhiteBalance) {
        PostFileMessage(eProgressPrepare, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"), eMessageInfo);
        mask += 2;
        KQ_UI_SetTime();
        KQ_UI_GetWhiteValue(m_pBuffer, &p[2][0], &p[2][1], &p[2][2], settings.fWhiteBalanceKelvin, (float)m_iWidth,
                            (float)m_iHeight);
        std::printf("%11.4f ms KQ_GetWhiteValue r:%f g:%f b:%f\n", KQ_UI_GetTimeDifference(), p[2][0], p[2][1],
                    p[2][2]);
    }

    // Stays -1 when denoising is off.
    p[0][0] = -1.0f;
    if (settings.bDeNoise) {
        PostFileMessage(eProgressPrepare, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"), eMessageInfo);
        mask += 4;
        // Example: strength fraction 0.25 gives sqrt 0.5. With bDeNoiseDark and an average
        // luminance of 0.3, the strength becomes 0.5 + 0.7 x 0.5 = 0.85.
        p[0][0] = std::sqrt(settings.DeNoiseStrength.Fraction());
        if (settings.bDeNoiseDark) {
            // Dark pictures carry more noise: move the strength towards 1 by 1 - L.
            KQ_UI_SetTime();
            const float luminance = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
            p[0][0] = p[0][0] + (1.0f - luminance) * (1.0f - p[0][0]);
            std::printf("%11.4f ms KQ_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", KQ_UI_GetTimeDifference(),
                        luminance, p[0][0]);
        }
    }

    // sRGB -> XYZ -> target space; sRGB -> sRGB unless a colour space is chosen.
    std::memcpy(p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    // Target matrix defaults to row 0, so without a colour-space choice the conversion maps back
    // into the same space.
    std::memcpy(p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    if (settings.bColorSpace) {
        // A negative row leaves the default matrices and adds no step.
        const int row = SPreparationSettings::ColorSpaceTableRow(settings.iColorSpace);
        if (row >= 0) {
            std::memcpy(p[4], ColorSpacesXYZRGB[row], 9 * sizeof(float));
            // Index 0 copies its matrix, but it sets no mask bit, so on its own it runs no kernel.
            if (settings.iColorSpace != 0) mask += 8;
        }
    }

    // Colour space alone (mask 8) runs the dedicated conversion kernel. Any other combination runs
    // the combined pre-pass in panorama mode, the same edge handling the hot-pixel pass uses.
    if (mask == 8) {
        develop("KQ_calcPixelColorSpaceConversion");
    } else if (mask > 0) {
        const int panorama = KQ_UI_GetPanoramaMode();
        KQ_UI_SetPanoramaMode(1);
        develop("KQ_calcPixelCombinedPrePass");
        KQ_UI_SetPanoramaMode(panorama);
    }
    // Flushes the timing lines so they appear before the next progress output.
    std::fflush(stdout);

    // The series aligns afterwards and builds the previews from the aligned pictures.
    if (settings.AlignmentRequested()) return true;

    // Scales the whole full picture (origin 0,0, full width and height) into the preview buffer of
    // the sizes Load computed.
    KQ_UI_SetTime();
    KQ_UI_zoomPreviewPicture(m_pBuffer, m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight,
                             (float)m_iPreviewWidth, (float)m_iWidth, (float)m_iHeight, 0.0f, 0.0f, (float)m_iWidth,
                             (float)m_iHeight);
    std::printf("%11.4f ms KQ_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", KQ_UI_GetTimeDifference(), m_iWidth,
                m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    std::fflush(stdout);
    return true;
}

void CExposure::PostKernelFailure(EProgressCategory category, const char* szKernel, int code, EMessageType type) const
{
    SeriesProgress::Message(category,
                            m_strFileName + ": " + szKernel + ": " +
                                QCoreApplication::translate("IExposure", "Bearbeitungsschritt wurde nicht ausgeführt") +
                                QString(" (%1)").arg(code),
                            type);
}

// The kernel maps brightness from the current value m_fExposureValue (p[0][0]) to the requested
// one (p[1][0]). Preview and full picture are each done in place, and only when they exist. The
// full picture is skipped if the preview failed. State changes only on success.
bool CExposure::ReExpose(float fExposureValue)
{
    static const char* const kKernel = "KQ_calcPixelReExposePicture";
    KQ_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = m_fExposureValue;
    params.p[1][0] = fExposureValue;
    int result = KQ_OK;
    if (m_pPreviewBuffer)
        result = RunKernel(kKernel, m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer, m_pPreviewBuffer, &params);
    if (result == KQ_OK && m_pBuffer) result = RunKernel(kKernel, m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &params);
    if (result != KQ_OK) {
        PostKernelFailure(eProgressMessages, kKernel, result, eMessageError);
        return false;
    }
    m_fExposureValue = fExposureValue;
    m_fAvgLuminance = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    return true;
}

// The function leaves m_fExposureValue at 0.5, so the matched picture counts as neutral for later
// re-exposures.
void CExposure::ReExposeRAWPrv(float fPreviewLuminance)
{
    if (std::isnan(fPreviewLuminance) || fPreviewLuminance < 0.0f) return;
    m_fExposureValue = 0.5f;
    const float developed = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    // Worked example: preview 0.6 and developed 0.4 give d = 0.2 and 0.2^0.175 ≈ 0.754, so s ≈
    // 0.877. With d = -0.2, s ≈ 0.123. With d = 0, s = 0.5 and the picture is unchanged.
    const float d = fPreviewLuminance - developed;
    // s = 0.5 + sign(d) x 0.5 x |d|^0.175: small differences already move the exposure value.
    const float s = KQ_clamp(0.5f + KQ_sign(d) * 0.5f * KQ_pow(KQ_fabs(d), 0.175f), 0.01f, 1.0f);
    // Re-exposes from 0.5 to s, which also refreshes m_fAvgLuminance. The printout below shows
    // that new value.
    ReExpose(s);
    m_fExposureValue = 0.5f;
    std::printf("Raw:%f, Preview:%f - Slider:%f -> New:%f\n", developed, fPreviewLuminance, s, m_fAvgLuminance);
    std::fflush(stdout);
}

// Without a source the exposure reverts to its file through Reload. An exposure with no file path
// cannot revert, and it stays synthetic.
bool CExposure::Synthetic(CExposure const* pSource, float fExposureValue)
{
    if (!pSource) {
        if (m_strFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    // Works at one resolution only: in preview mode just the preview picture is built, otherwise
    // just the full picture. m_bSyntheticPreview records which one holds data.
    const bool preview = PreviewMode();
    unsigned short* pFrom = preview ? pSource->m_pPreviewBuffer : pSource->m_pBuffer;
    if (!pFrom) return false;

    // All four sizes must match. A mismatch frees the manual maps and re-creates every buffer at
    // the source's sizes.
    const bool sameSize = m_iWidth == pSource->m_iWidth && m_iHeight == pSource->m_iHeight &&
                          m_iPreviewWidth == pSource->m_iPreviewWidth && m_iPreviewHeight == pSource->m_iPreviewHeight;
    if (!m_pBuffer || !sameSize) {
        if (!sameSize) {
            // Maps of another size cannot be kept.
            std::free(m_pManualWeightMap);
            m_pManualWeightMap = nullptr;
            std::free(m_pPreviewManualWeightMap);
            m_pPreviewManualWeightMap = nullptr;
            m_bManualMapsCleared = false;
        }
        m_iWidth = pSource->m_iWidth;
        m_iHeight = pSource->m_iHeight;
        m_iPreviewWidth = pSource->m_iPreviewWidth;
        m_iPreviewHeight = pSource->m_iPreviewHeight;
        // CreateBuffer makes the pictures and maps for the new sizes. On failure the exposure
        // keeps its source's sizes without buffers.
        if (!CreateBuffer()) return false;
    }

    m_bSynthetic = true;
    // A negative value, such as an unset one, falls back to 0.5.
    m_fExposureValue = fExposureValue >= 0.0f ? fExposureValue : 0.5f;
    m_bSyntheticPreview = preview;

    KQ_Params params;
    std::memset(&params, 0, sizeof params);
    KQ_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    // The source counts as neutral (0.5) and is re-exposed to this exposure's value. The target
    // can be a fresh buffer because the source is never modified.
    params.p[0][0] = 0.5f;
    params.p[1][0] = m_fExposureValue;
    static const char* const kKernel = "KQ_calcPixelReExposePicture";
    const int result = preview ? RunKernel(kKernel, m_iPreviewWidth, m_iPreviewHeight, pFrom, m_pPreviewBuffer, &params)
                               : RunKernel(kKernel, m_iWidth, m_iHeight, pFrom, m_pBuffer, &params);
    if (result != KQ_OK) {
        PostKernelFailure(eProgressMessages, kKernel, result, eMessageError);
        return false;
    }
    // The luminance is taken from the picture that was just built, at its own resolution.
    m_fAvgLuminance = preview ? KQ_UI_GetAverageLuminance(m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight)
                              : KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    return true;
}

// Loads the file again through a one-file image loader and runs the full conversion and
// development. Progress goes to the load category.
bool CExposure::Reload()
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // Off the GUI thread the settings handed in earlier stay in effect.
    if (SPreparationSettings::OnGuiThread()) m_PreparationSettings = SPreparationSettings::Snapshot();

    FIBITMAP* pBitmap = nullptr;
    float fLuminance = -1.0f;
    {
        // The loader is scoped so it is destroyed before conversion. The bitmap and luminance are
        // copied out of its vectors first, and from then on the bitmap is released only by
        // ConvertToExposure or Unload.
        CImageLoader loader;
        loader.m_bDecodePictures = true;  // the result goes to ConvertToExposure or Unload
        loader.Enqueue(m_strFilePath, true);
        loader.Load();
        if (!loader.m_vecBitmaps.isEmpty()) pBitmap = loader.m_vecBitmaps.first();
        if (!loader.m_vecLuminances.isEmpty()) fLuminance = loader.m_vecLuminances.first();
    }
    // The metadata tables are marked stale, so the next GetExif rebuilds them from the reloaded
    // file.
    m_bExifLoaded = false;

    if (!pBitmap || IsBitmapMarker(pBitmap)) {
        PostFileMessage(eProgressLoad, QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"), eMessageError);
        return false;
    }
    // A file whose size changed since it was loaded cannot fill the existing buffers or match the
    // series. It is rejected and released.
    if ((int)FreeImage_GetWidth(pBitmap) != m_iWidth || (int)FreeImage_GetHeight(pBitmap) != m_iHeight) {
        PostFileMessage(eProgressLoad, QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"), eMessageError);
        Unload(pBitmap);
        return false;
    }
    // ConvertToExposure has released the bitmap and reported any failure by the time it returns.
    if (!ConvertToExposure(pBitmap, fLuminance)) return false;

    KQ_UI_SetTime();
    m_fAvgLuminance = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    std::printf("%11.4f ms KQ_UI_GetAverageLuminance\n", KQ_UI_GetTimeDifference());
    // Develop, then reset to neutral: the reloaded file is the 0.5 reference again, as after
    // ReExposeRAWPrv.
    m_fExposureValue = 0.5f;
    // Nothing aligns a reloaded exposure afterwards: build its preview now, so that it is
    // never fused from an empty preview.
    if (m_PreparationSettings.AlignmentRequested())
        KQ_UI_zoomPreviewPicture(m_pBuffer, m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight,
                                 (float)m_iPreviewWidth, (float)m_iWidth, (float)m_iHeight, 0.0f, 0.0f,
                                 (float)m_iWidth, (float)m_iHeight);
    std::fflush(stdout);
    return true;
}

// ---------------------------------------------------------------------------
// Batch variants: no development step, the bitmap stays with the caller.

bool CExposureBatch::Load(QString const& strPath, FIBITMAP* pBitmap)
{
    // The batch load posts no message for an unreadable file; the batch caller handles the false
    // result.
    if (!pBitmap || IsBitmapMarker(pBitmap)) return false;
    SetFilePath(strPath);
    m_iWidth = (int)FreeImage_GetWidth(pBitmap);
    m_iHeight = (int)FreeImage_GetHeight(pBitmap);
    float pw = 0.0f, ph = 0.0f;
    // The preview is sized by the fixed PreviewMegapixels budget, independent of the user's
    // preview size, so grouping compares pictures of similar pixel counts.
    KQ_PreviewResolution(&pw, &ph, nullptr, (float)m_iWidth, (float)m_iHeight, PreviewMegapixels);
    m_iPreviewWidth = (int)pw;
    m_iPreviewHeight = (int)ph;
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& pBitmap, float fPreviewLuminance)
{
    // The level bitmap was built from the old preview, so it is dropped before the preview is
    // rebuilt.
    DropLevelBitmap();
    FreePicturesAndWeightMaps();
    if (!pBitmap || IsBitmapMarker(pBitmap) || !FreeImage_HasPixels(pBitmap)) return false;
    const int width = (int)FreeImage_GetWidth(pBitmap);
    const int height = (int)FreeImage_GetHeight(pBitmap);
    // Pictures under 500 pixels on either side are not taken into a batch, and neither is a bitmap
    // whose size differs from the one Load recorded. The bitmap stays with the caller in every
    // case.
    if (width < 500 || height < 500 || width != m_iWidth || height != m_iHeight) return false;
    if (!CreateBuffer()) return false;
    own_FreeImage_ConvertToRGB16(pBitmap, m_pBuffer, true);
    ReExposeRAWPrv(fPreviewLuminance);
    // In preview mode the preview is built and the full picture freed right away, so a batch
    // exposure holds only the working-size picture.
    if (PreviewMode()) {
        KQ_UI_zoomPreviewPicture(m_pBuffer, m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight,
                                 (float)m_iPreviewWidth, (float)m_iWidth, (float)m_iHeight, 0.0f, 0.0f,
                                 (float)m_iWidth, (float)m_iHeight);
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* pBitmap, float fPreviewLuminance)
{
    // The average luminance is taken from whichever picture survived the conversion.
    if (!ConvertToExposure(pBitmap, fPreviewLuminance)) return false;
    // The picture that holds the data: the preview in preview mode, else the full picture.
    if (m_pBuffer)
        m_fAvgLuminance = KQ_UI_GetAverageLuminance(m_pBuffer, (float)m_iWidth, (float)m_iHeight);
    else
        m_fAvgLuminance = KQ_UI_GetAverageLuminance(m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight);
    return true;
}

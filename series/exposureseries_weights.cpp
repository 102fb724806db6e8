// Global weight presets of a series and the batch grouping score of a candidate exposure.
// A global weight scales all per-pixel weights of an exposure in the fusion; the presets set
// all of them at once from the previews' luminance and their agreement with the master.
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "calc/KQ_statistics.h"
#include "series/KQ_align.h"
#include "series/exposureseries.h"

namespace {

const char* const kSeparator = "_____________________________________________________________";

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using ByteBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

ByteBuffer AllocateBytes(int width, int height)
{
    if (width <= 0 || height <= 0) return ByteBuffer();
    return ByteBuffer(static_cast<unsigned char*>(std::malloc((size_t)width * (size_t)height)));
}

double Ms(QElapsedTimer const& timer)
{
    return (double)timer.nsecsElapsed() / 1.0e6;
}

}  // namespace

float CExposureSeries::PreviewLuminance(CExposure const* pExposure) const
{
    if (!pExposure || !pExposure->m_pPreviewBuffer || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0) return -1.0f;
    return KQ_UI_GetAverageLuminance(pExposure->m_pPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight);
}

void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* e : m_Exposures) e->m_fGlobalWeight = 0.5f;
}

// The luminance presets leave an exposure without a preview picture as it is.
void CExposureSeries::CalcGlobalHDRWeightsDarkDominant()
{
    for (CExposure* e : m_Exposures) {
        const float l = PreviewLuminance(e);
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(std::max(0.0f, 1.0f - l));
    }
}

void CExposureSeries::CalcGlobalHDRWeightsLightDominant()
{
    for (CExposure* e : m_Exposures) {
        const float l = PreviewLuminance(e);
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(l);
    }
}

void CExposureSeries::CalcGlobalHDRWeightsMasterDominant()
{
    const int n = (int)m_Exposures.size();
    for (CExposure* e : m_Exposures) e->m_fGlobalWeight = (e->m_bMaster || n < 2) ? 1.0f : 1.0f / (float)(n - 1);
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    QElapsedTimer timer;
    timer.start();
    std::cout << kSeparator << "\nGlobal Luminance HDR Weights\n";
    for (int i = 0; i < (int)m_Exposures.size(); ++i) {
        CExposure* e = m_Exposures[i];
        const float l = PreviewLuminance(e);
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(std::max(0.0f, (0.6f - std::fabs(0.4f - l)) * 2.0f));
        std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", Ms(timer));
    std::fflush(stdout);
}

void CExposureSeries::CalcGlobalHDRWeightsCongruence()
{
    CongruenceWeights(false);
}

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence()
{
    CongruenceWeights(true);
}

void CExposureSeries::CongruenceWeights(bool bLuminance)
{
    QElapsedTimer timer;
    timer.start();
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    ByteBuffer master = AllocateBytes(pw, ph);
    ByteBuffer bitmap = AllocateBytes(pw, ph);
    ByteBuffer scratch = AllocateBytes(pw, ph);
    const char* szTiming = bLuminance ? "%11.4f ms CalcGlobalHDRWeights()\n" : "%11.4f ms CalcGlobalHDRWeightsCongruence()\n";
    if (!master || !bitmap || !scratch) {
        std::printf(szTiming, Ms(timer));
        std::fflush(stdout);
        return;
    }
    // The reference is the last exposure flagged master.
    CExposure* pMaster = nullptr;
    for (CExposure* e : m_Exposures)
        if (e->m_bMaster) pMaster = e;
    if (pMaster && pMaster->m_pPreviewBuffer) {
        KQ_convertToMTB(pMaster->m_pPreviewBuffer, master.get(), pw, ph, nullptr, nullptr, nullptr);
        KQ_smoothMTB(2, pw, ph, master.get(), scratch.get());
    }
    const bool bHaveMaster = pMaster && pMaster->m_pPreviewBuffer;

    std::cout << kSeparator << "\nGlobal HDR Weights\n";
    for (int i = 0; i < (int)m_Exposures.size(); ++i) {
        CExposure* e = m_Exposures[i];
        float c = 1.0f, factor = 1.0f;
        // Without a master bitmap or a preview there is nothing to compare: the weight stays.
        const bool bCompare = !e->m_bSynthetic && e != pMaster;
        if (bCompare && (!bHaveMaster || !e->m_pPreviewBuffer)) {
            std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
            continue;
        }
        if (bCompare) {
            KQ_convertToMTB(e->m_pPreviewBuffer, bitmap.get(), pw, ph, nullptr, nullptr, nullptr);
            KQ_smoothMTB(2, pw, ph, bitmap.get(), scratch.get());
            c = KQ_calcMTBcongruence(master.get(), bitmap.get(), pw, ph);
            if (bLuminance) {
                const float l = PreviewLuminance(e);
                factor = 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
            }
        }
        e->m_fGlobalWeight = c * c * factor;
        if (bLuminance)
            std::cout << "GlobalWeight of Pic " << i << " is " << c * c << " * " << factor << " = " << e->m_fGlobalWeight
                      << "\n";
        else
            std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
    }
    std::cout.flush();
    std::printf(szTiming, Ms(timer));
    std::fflush(stdout);
}

float CExposureSeries::CalcCongruence(CExposure* pExposure)
{
    if (!pExposure || m_Exposures.isEmpty()) return 0.0f;
    if (pExposure->m_iWidth != m_iWidth || pExposure->m_iHeight != m_iHeight) return 0.0f;

    auto extension = [](QString const& name) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? name : name.mid(dot + 1);
    };
    if (extension(pExposure->m_strFileName) != extension(m_Exposures.first()->m_strFileName)) return 0.0f;

    // Time factor: 20 minutes away from the series' time range bring it to 0. A series whose
    // members carry no capture time gives no range to measure against, so the time is unknown
    // there as well.
    double t = 1.0;
    const qint64 candidate = pExposure->m_iDateTime;
    if (candidate >= 0 && m_Exposures.size() > 2) {
        qint64 smallest = 2147483647, largest = 0;
        bool bKnown = false;
        for (const CExposure* e : m_Exposures) {
            if (e->m_iDateTime < 0) continue;
            bKnown = true;
            smallest = std::min(smallest, e->m_iDateTime);
            largest = std::max(largest, e->m_iDateTime);
        }
        if (bKnown) {
            if (candidate > largest)
                t = 1.0 - (double)(candidate - largest) / 1200.0;
            else if (candidate < smallest)
                t = 1.0 - (double)(smallest - candidate) / 1200.0;
            t = std::max(0.0, t);
        }
    }

    // Batch images keep their level bitmaps, so a comparison only compares; the result is the
    // one KQ_UI_CalcImageCongruence gives, which builds both bitmaps every time.
    auto* pCandidate = dynamic_cast<CExposureBatch*>(pExposure);
    const unsigned char* pCandidateBitmap =
        pCandidate ? pCandidate->LevelBitmap(m_iPreviewWidth, m_iPreviewHeight) : nullptr;
    double sum = 0.0;
    for (CExposure* e : m_Exposures) {
        auto* pMember = pCandidateBitmap ? dynamic_cast<CExposureBatch*>(e) : nullptr;
        const unsigned char* pMemberBitmap = pMember ? pMember->LevelBitmap(m_iPreviewWidth, m_iPreviewHeight) : nullptr;
        sum += pMemberBitmap ? KQ_calcMTBcongruenceFull(pCandidateBitmap, pMemberBitmap, m_iPreviewWidth, m_iPreviewHeight)
                             : KQ_UI_CalcImageCongruence(pExposure->m_pPreviewBuffer, e->m_pPreviewBuffer,
                                                         m_iPreviewWidth, m_iPreviewHeight);
    }
    const double mean = sum / (double)m_Exposures.size();
    return (float)(std::sqrt(t) * mean);
}

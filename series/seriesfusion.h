// The fusion pass of a series and the global weights it fuses with: one weight map per
// active exposure, normalised, smoothed, the weighted sum into the series' own result
// buffers, then denoising, black and white point, sharpening and heat map. The series owns
// its fusion and answers for it.
#pragma once

#include <QElapsedTimer>

class CExposure;
class CExposureSeries;

// Milliseconds of the stages of one fusion pass (diagnostics and benchmarks).
struct SFusionTimes {
    double dWeightMaps = 0, dNormalize = 0, dSmooth = 0, dFusion = 0, dDenoise = 0, dBlackWhite = 0,
           dSharpen = 0, dHeatMap = 0, dTotal = 0;
    int iWidth = 0, iHeight = 0;
};

class CSeriesFusion {
public:
    explicit CSeriesFusion(CExposureSeries& series) : m_Series(series) {}
    CSeriesFusion(CSeriesFusion const&) = delete;
    CSeriesFusion& operator=(CSeriesFusion const&) = delete;

    // See CExposureSeries::HDR.
    bool HDR();
    SFusionTimes const& FusionTimes(bool bPreview) const { return m_FusionTimes[bPreview ? 0 : 1]; }

    // See CExposureSeries' global weight presets and CalcCongruence.
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    float CalcCongruence(CExposure* pExposure);

private:
    // One pass of the fusion at the preview or the full size. False when it had to stop.
    bool FusePass(bool bPreview, bool bLastPass, QElapsedTimer const& start);
    bool EnsureResultBuffers(bool bFullSizeNeeded);
    // Average luminance of an exposure's preview at the series' preview size; -1 without one.
    float PreviewLuminance(CExposure const* pExposure) const;
    void CongruenceWeights(bool bLuminance);

    CExposureSeries& m_Series;
    SFusionTimes m_FusionTimes[2];
};

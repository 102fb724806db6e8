// Signed 16-bit maps on the engine's one box blur.
#include "calc/KQ_blursigned.h"

#include "calc/KQ_boxblur.h"

#include <algorithm>
#include <cmath>

namespace {

// p[1][0] passes of half-width trunc(p[0][0] / p[1][0]) on the one box blur.
int blurSigned(int width, int height, const short* source, short* target, const KQ_Params* params, bool wrap)
{
    // A missing map or parameter block, or a non-positive size, is rejected here before anything
    // is read.
    if (!source || !target || !params || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;
    const float total = params->p[0][0];
    const float passCount = params->p[1][0];
    // Written as !(passCount >= 1) so that a NaN pass count also lands here; with too few passes
    // or a non-finite value the call returns KQ_OK without writing the target.
    if (!(passCount >= 1.0f) || !std::isfinite(total) || !std::isfinite(passCount)) return KQ_OK;
    const float perPass = total / passCount;
    // Example: p[0][0] = 4 over 5 passes gives 0.8, below one pixel, so the target is again left
    // unwritten.
    if (!(perPass >= 1.0f)) return KQ_OK;
    kq::SBoxBlur blur;
    // Both values are capped before the conversion to int so that it stays in range; 9 over 3
    // passes gives radius 3 and 3 passes.
    blur.passes = (int)std::min(passCount, 1.0e6f);
    blur.radius = (int)std::min(perPass, 1.0e9f);
    blur.edge = wrap ? kq::EBoxEdge::Wrap : kq::EBoxEdge::Repeat;
    return kq::BoxBlur(width, height, source, target, blur);
}

}  // namespace

extern "C" {

int KQ_BlurSignedShortBuffer(int width, int height, const short* source, short* target,
                             int /*unused*/, int /*bytesPerValue*/, const KQ_Params* params)
{
    // Edges repeat the border value.
    return blurSigned(width, height, source, target, params, false);
}

int KQ_BlurSignedShortBufferNoClip(int width, int height, const short* source, short* target,
                                   int /*unused*/, int /*bytesPerValue*/, const KQ_Params* params)
{
    return blurSigned(width, height, source, target, params, true);
}

}  // extern "C"

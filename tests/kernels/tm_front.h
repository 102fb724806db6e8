// Fills the fields of a parameter block that the execution front writes before a kernel
// runs: radius factor, loop-step divisors, animation counter and the superquadric row
// half-widths, from the current library settings.
#pragma once

#include <cmath>

#include "calc/KQ_calc.h"

namespace kqtest {

inline void FillSuperquadric(KQ_Params& p, int k)
{
    if (k > 500 || k < 0) return;
    const float e = p.kernel_exponent;
    for (int i = 0; i <= k; ++i) {
        float v = std::pow(1.0f - std::pow((float)i * (1.0f / (float)k), 2.0f / e), e * 0.5f);
        int d = (int)(v * (float)k);
        if (d % 2 == 0) d = d + 1;
        p.lx[500 + i] = p.lx[500 - i] = d;
    }
}

// maxRadius: the kernel's maximum radius (500 for the tone-mapping kernels).
inline void FillLikeExecutionFront(KQ_Params& p, int maxRadius)
{
    int ks = (int)((float)maxRadius * p.p[0][0] * p.previewscalingfactor);
    if (ks <= 0) ks = 1;
    p.unit_kernel_multiplier = KQ_UI_GetCalculationQuality();
    p.anim_count = KQ_UI_GetAnimCount();
    double s = 2.0 * (double)KQ_UI_GetKernelSampleRate();
    if (s > 1.0) s = s * s;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier = (float)s * 17.5f;
    int kh = (int)((float)ks * p.unit_kernel_multiplier);
    if (kh <= 0) kh = 1;
    FillSuperquadric(p, kh);
}

}  // namespace kqtest

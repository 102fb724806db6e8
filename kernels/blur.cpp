// Weight-map blur on the engine's one box blur (calc/KQ_boxblur.h): p[1][0] passes of radius
// int(p[0][0] / p[1][0]), edges repeated or wrapped around in panorama mode. A few passes of a
// box approach a Gaussian.
#include "kernels/blur.h"

#include "calc/KQ_boxblur.h"

namespace {

int Blur(int sizex, int sizey, unsigned short* source, unsigned short* dest, const KQ_Params* params,
         unsigned short* scratch)
{
    if (!source || !dest || !params) return KQ_ERR_NOBUFFER;
    if (sizex <= 0 || sizey <= 0) return KQ_OK;

    // A radius below 1 (also for no passes, a negative radius or NaN) leaves the destination
    // as it is.
    const float total = params->p[0][0], passes = params->p[1][0];
    if (!(passes >= 1.0f)) return KQ_OK;
    const float q = total / passes;
    if (!(q >= 1.0f)) return KQ_OK;
    kq::SBoxBlur blur;
    blur.radius = q < 1.0e9f ? (int)q : 1000000000;
    blur.passes = passes < 1.0e9f ? (int)passes : 1000000000;
    blur.edge = KQ_UI_GetPanoramaMode() != 0 ? kq::EBoxEdge::Wrap : kq::EBoxEdge::Repeat;
    return kq::BoxBlur(sizex, sizey, source, dest, blur, scratch);
}

}  // namespace

extern "C" int KQ_calcPixelHDRlinBlurHorVer(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                            int, int, KQ_Params* params)
{
    return Blur(sizex, sizey, source, dest, params, nullptr);
}

extern "C" int KQ_BlurWeightMapWithScratch(int sizex, int sizey, unsigned short* map, const KQ_Params* params,
                                           unsigned short* scratch)
{
    return Blur(sizex, sizey, map, map, params, scratch);
}

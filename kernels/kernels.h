// Processor entries of every kernel the dispatcher knows, in dispatcher order.
// Entry contract: (width, height, source, destination, source bytes a pixel,
// destination bytes a pixel, parameter block) -> 0 done, -1 no scratch buffer or texture
// (destination untouched). XFlip and YFlip take no parameter block.
// A family header may repeat a declaration; it must keep exactly this signature.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KQ_KERNEL_ENTRY(word)                                                                     \
    int KQ_calcPixel##word(int width, int height, unsigned short* source, unsigned short* destination, \
                           int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params)

// Geometry without parameters.
int KQ_calcPixelYFlip(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel);
int KQ_calcPixelXFlip(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel);

KQ_KERNEL_ENTRY(CombinedPrePass);
KQ_KERNEL_ENTRY(Enhance);
KQ_KERNEL_ENTRY(ColorEnhance);
KQ_KERNEL_ENTRY(ArtworkEnhance);
KQ_KERNEL_ENTRY(Oilpaint);
KQ_KERNEL_ENTRY(TMmeandiff);
KQ_KERNEL_ENTRY(TMmeanlog);
KQ_KERNEL_ENTRY(TMmeanlin);
KQ_KERNEL_ENTRY(TMmeanexp);
KQ_KERNEL_ENTRY(TMfattal);
KQ_KERNEL_ENTRY(TMgradlum);
KQ_KERNEL_ENTRY(TMconstgradlum);
KQ_KERNEL_ENTRY(TMsigmoid);
KQ_KERNEL_ENTRY(TMlummeangrad);
KQ_KERNEL_ENTRY(DeNoiseAverage);
KQ_KERNEL_ENTRY(SubDeNoiseAverage);
KQ_KERNEL_ENTRY(DeNoiseMedian);
KQ_KERNEL_ENTRY(DeNoiseVariance);
KQ_KERNEL_ENTRY(DeNoiseMinMax);
KQ_KERNEL_ENTRY(SyntheticExposePicture);
KQ_KERNEL_ENTRY(ReExposePicture);
KQ_KERNEL_ENTRY(LocalWhitebalance);
KQ_KERNEL_ENTRY(ColorIntensity);
KQ_KERNEL_ENTRY(ColorTemperature);
KQ_KERNEL_ENTRY(Daytime);
KQ_KERNEL_ENTRY(ColorTint);
KQ_KERNEL_ENTRY(bwpoint);
KQ_KERNEL_ENTRY(manualbwpoint);
KQ_KERNEL_ENTRY(automaticbwpoint);
KQ_KERNEL_ENTRY(LightShadow);
KQ_KERNEL_ENTRY(ColorLightShadow);
KQ_KERNEL_ENTRY(ChromaticAberration);
KQ_KERNEL_ENTRY(ComicPaint);
KQ_KERNEL_ENTRY(PencilPaint);
KQ_KERNEL_ENTRY(ChannelSmooth);
KQ_KERNEL_ENTRY(ImageSmooth);
KQ_KERNEL_ENTRY(VeilingGlare);
KQ_KERNEL_ENTRY(LocalContrast);
KQ_KERNEL_ENTRY(ColorSmooth);
KQ_KERNEL_ENTRY(SkySmooth);
KQ_KERNEL_ENTRY(ImageBloom);
KQ_KERNEL_ENTRY(Sharpen);
KQ_KERNEL_ENTRY(SubSharpen);
KQ_KERNEL_ENTRY(BasicTools);
KQ_KERNEL_ENTRY(AddGrain);
KQ_KERNEL_ENTRY(HSL);
KQ_KERNEL_ENTRY(HueShift);
KQ_KERNEL_ENTRY(HueExpose);
KQ_KERNEL_ENTRY(Vignette);
KQ_KERNEL_ENTRY(CenterLight);
KQ_KERNEL_ENTRY(LensCorrection);
KQ_KERNEL_ENTRY(Focus);
KQ_KERNEL_ENTRY(TiltShift);
KQ_KERNEL_ENTRY(TiltFog);
KQ_KERNEL_ENTRY(TiltColor);
KQ_KERNEL_ENTRY(HistogramEqualize);
KQ_KERNEL_ENTRY(Whitebalance);
KQ_KERNEL_ENTRY(GradationLagrange);
KQ_KERNEL_ENTRY(BleachBypass);
KQ_KERNEL_ENTRY(Posterize);
KQ_KERNEL_ENTRY(LightTuner);
KQ_KERNEL_ENTRY(WaxPaint);
KQ_KERNEL_ENTRY(Plastics);
KQ_KERNEL_ENTRY(AddReflector);
KQ_KERNEL_ENTRY(UnderWater);
KQ_KERNEL_ENTRY(ColorSolarize);
KQ_KERNEL_ENTRY(Greyscale);
KQ_KERNEL_ENTRY(Negative);
KQ_KERNEL_ENTRY(GammaColor);
KQ_KERNEL_ENTRY(Sepia);
KQ_KERNEL_ENTRY(ColorBalance);
KQ_KERNEL_ENTRY(ColorPalette);
KQ_KERNEL_ENTRY(C64);
KQ_KERNEL_ENTRY(Bubble);
KQ_KERNEL_ENTRY(Airbag);
KQ_KERNEL_ENTRY(Rotate);
KQ_KERNEL_ENTRY(Twirl);
KQ_KERNEL_ENTRY(Magnet);
KQ_KERNEL_ENTRY(Warp);
KQ_KERNEL_ENTRY(DirBlur);
KQ_KERNEL_ENTRY(RadialBlur);
KQ_KERNEL_ENTRY(WaveDistort);
KQ_KERNEL_ENTRY(Border);
KQ_KERNEL_ENTRY(ColorSpaceConversion);
KQ_KERNEL_ENTRY(SinCity);
KQ_KERNEL_ENTRY(InvSinCity);
KQ_KERNEL_ENTRY(Stars);
KQ_KERNEL_ENTRY(Moon);
KQ_KERNEL_ENTRY(GlasStruct);
KQ_KERNEL_ENTRY(Cubify);
KQ_KERNEL_ENTRY(StructureCloth);
KQ_KERNEL_ENTRY(StructureCrack);
KQ_KERNEL_ENTRY(StructurePaper);
KQ_KERNEL_ENTRY(BlackWhite);
KQ_KERNEL_ENTRY(LensFlare);
KQ_KERNEL_ENTRY(Rain);
KQ_KERNEL_ENTRY(Regenbogen);
KQ_KERNEL_ENTRY(HDRaverage);
KQ_KERNEL_ENTRY(FastHDRentropy);
KQ_KERNEL_ENTRY(FastHDRdistance);
KQ_KERNEL_ENTRY(FastHDRrgrbgb);
KQ_KERNEL_ENTRY(HDRlumentropy);
KQ_KERNEL_ENTRY(HDRlumrgb);
KQ_KERNEL_ENTRY(HDRlinear);
KQ_KERNEL_ENTRY(HDRloglinear);
KQ_KERNEL_ENTRY(HDRquadriclinear);
KQ_KERNEL_ENTRY(HDRsatlig);
KQ_KERNEL_ENTRY(FastHDRabsdist);
KQ_KERNEL_ENTRY(HDRlinBlurHorVer);

#ifdef __cplusplus
}
#endif

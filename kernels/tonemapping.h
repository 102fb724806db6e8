// Tone-mapping kernels: local adaptation against a bilateral mean of the neighbourhood.
//
// Every kernel compares a pixel with the bilateral mean of its neighbours,
//   w(kx, ky) = spatial(d^2 / r^2) * 1 / (|X - L| / 65535 + 0.001),
// recolours it with its operator formula and finishes it the same way: highlight
// compression, brightness damping, macro/micro detail, dark compression and a blend with
// the source through the "Maskierung" curve. Pictures are 16-bit RGB (6 bytes a pixel);
// source and destination may be the same buffer.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Kernel entries: 0 on success, -1 when the scratch buffer cannot be had (nothing written).
int KQ_calcPixelTMmeandiff(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                           int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMmeanlog(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMmeanexp(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMmeanlin(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMfattal(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                         int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMsigmoid(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMgradlum(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMconstgradlum(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                               int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMlummeangrad(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                              int srcBpp, int dstBpp, KQ_Params* params);
// Complete kernels that no catalogue offers; they run their main loop on the calling thread.
int KQ_calcPixelTMchiu(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                       int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelTMgradpowlum(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                             int srcBpp, int dstBpp, KQ_Params* params);

// Highlight-compression power table: KQ_litemp_table[i] = (i/65535)^(1.001 + 0.999 * compression).
void KQ_Pre_calcPixelLItable(float compression);
void KQ_TaskPre_calcPixelLItable(TaskFuncParams t);

// Highlight compression: v = 0.99 * compression + 0.01, t = (lum0 - (1 - v)) / v; for t > 0
// each channel c becomes (1 - t) * c + t * c^e (e from the power table).
KQ_float3 KQ_calcTMtonecompressionfromtable(KQ_float3 color, float lum0, float compression);
// The same with the power computed directly.
KQ_float3 KQ_calcTMtonecompression(KQ_float3 color, float lum0, float compression);

// Finishing stages in one: brightness damping g = 1 - clamp(ce . lumw, 0, 1) * damping,
// detail factor S = (1 - detail) + detail * ((1 + 1.3 det)(1 - micro) + (1 + 5 det / |ce|) micro),
// dark compression k = 1 - ((0.5 - lum0) * 2)^6;
// result = c0 (1 - k) + k S (g ce + (1 - g) c0).
KQ_float3 KQ_calcTMdampdetdark(KQ_float3 color0, KQ_float3 colore, KQ_float3 lumw, float damping,
                               float lumdet, float detail, float microdetail, float lum0);
// The single stages of KQ_calcTMdampdetdark.
KQ_float3 KQ_calcTMdampbrightness(KQ_float3 color0, KQ_float3 colore, KQ_float3 lumw, float damping);
KQ_float3 KQ_calcTMdarkcompression(KQ_float3 color0, KQ_float3 colore, float lum0);
KQ_float3 KQ_calcTMdetail(KQ_float3 colore, float lumdet, float detail, float microdetail);

#ifdef __cplusplus
}
#endif

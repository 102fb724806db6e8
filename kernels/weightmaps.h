// HDR weight-map kernels: each turns a 16-bit RGB picture (6 bytes a pixel) into a weight
// map of one 16-bit value a pixel, storing a weight w in 0..1 as int(w * 65534 + 1).
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// The operator kernels the dispatcher runs by name.
int KQ_calcPixelHDRaverage(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                           int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelFastHDRentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                               int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelFastHDRdistance(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelFastHDRabsdist(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                               int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelFastHDRrgrbgb(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                              int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRlinear(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRlumentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                              int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRlumrgb(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRsatlig(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRquadriclinear(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                 int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRloglinear(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                             int srcBpp, int dstBpp, KQ_Params* params);

// Slow single-threaded forms that compute exp and log per neighbour; not dispatched by name.
int KQ_calcPixelHDRdistance(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                            int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRrgrbgb(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                          int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRgradient(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                            int srcBpp, int dstBpp, KQ_Params* params);
int KQ_calcPixelHDRentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                           int srcBpp, int dstBpp, KQ_Params* params);

// 1 when `name` is a weight kernel with a processor body that the fusion may run, else 0
// (also for the focus-stacking names, which compute nothing on the processor). Callers that
// take a kernel name from a project or preset file reject names answered with 0. Answered
// from the registry row's KQ_KF_WEIGHT flag (kernels/kernelrows.h).
int KQ_IsHDRWeightKernel(const char* name);

#ifdef __cplusplus
}
#endif

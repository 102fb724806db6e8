// Processor entries of every kernel the registry knows, declared from its rows
// (kernels/kernelrows.h). Entry contract: (width, height, source, destination, source bytes a
// pixel, destination bytes a pixel, parameter block) -> KQ_OK, or KQ_ERR_NOMEMORY when a
// scratch buffer or texture cannot be had (the destination is then untouched). Source and
// destination may be one buffer. NOPARAMS entries take no parameter block.
// A family header may repeat a declaration; it must keep exactly this signature.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KQ_DECLARE_ENTRY(word)                                                                    \
    int KQ_calcPixel##word(int width, int height, unsigned short* source, unsigned short* destination, \
                           int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params);
#define KQ_DECLARE_NOPARAMS(word)                                                                 \
    int KQ_calcPixel##word(int width, int height, unsigned short* source, unsigned short* destination, \
                           int sourceBytesPerPixel, int destinationBytesPerPixel);
#define KQ_DECLARE_DEVICEONLY(word)
#define KQ_ROW(word, kind, ...) KQ_DECLARE_##kind(word)
#include "kernels/kernelrows.h"
#undef KQ_ROW
#undef KQ_DECLARE_ENTRY
#undef KQ_DECLARE_NOPARAMS
#undef KQ_DECLARE_DEVICEONLY

#ifdef __cplusplus
}
#endif

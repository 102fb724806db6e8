// The straightforward formulation of the operator weight kernels, kept as an oracle for the
// optimised kernels (same signatures as kernels/weightmaps.h).
#pragma once

#include "calc/KQ_calc.h"

namespace kqbaseline {

using WeightEntry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

// Each declaration from here to the end of the namespace has exactly the WeightEntry signature, so
// any of them can be held in a WeightEntry pointer without a cast. Keep the parameter order (int,
// int, two unsigned short buffers, int, int, KQ_Params*) identical to the optimised kernel's, or
// that assignment stops compiling.
int KQ_calcPixelHDRaverageBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelFastHDRentropyBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelFastHDRdistanceBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelFastHDRabsdistBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelFastHDRrgrbgbBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
// A new baseline only needs the Baseline suffix and this shared parameter list to fit a
// WeightEntry.
int KQ_calcPixelHDRlinearBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelHDRlumentropyBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelHDRlumrgbBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelHDRsatligBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelHDRquadriclinearBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
int KQ_calcPixelHDRloglinearBaseline(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

}  // namespace kqbaseline

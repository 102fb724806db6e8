// Geometric transforms.
//   XFlip: dest(x, y) = src(w - 1 - x, y)     YFlip: dest(x, y) = src(x, h - 1 - y)
// Exact mirrors: the three 16-bit values of a pixel are copied unchanged. Both render into
// the scratch buffer and copy it into the destination at the end, so they work in place.
#include <cstdint>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

namespace {

struct SGeometryTaskValues {
    int sizex;
    int sizey;
    const unsigned short* source;
    unsigned short* dest;  // the staging area in the scratch buffer
};

SGeometryTaskValues s_TaskValuesGeometry;

constexpr int kPixelValues = 3;  // every filter kernel reads and writes 6-byte pixels

// Progress after stripes 0, 8, 16, ...
constexpr int kGeometryProgressCadence = 8;

void KQ_Task_calcPixelXFlip(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const size_t row = (size_t)v.sizex * kPixelValues;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = v.source + (size_t)y * row;
        unsigned short* dst = v.dest + (size_t)y * row;
        for (int x = 0; x < v.sizex; ++x) {
            const unsigned short* s = src + (size_t)(v.sizex - 1 - x) * kPixelValues;
            dst[(size_t)x * kPixelValues + 0] = s[0];
            dst[(size_t)x * kPixelValues + 1] = s[1];
            dst[(size_t)x * kPixelValues + 2] = s[2];
        }
    }
}

void KQ_Task_calcPixelYFlip(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const size_t row = (size_t)v.sizex * kPixelValues;
    for (int y = t.first; y < t.end; ++y)
        std::memcpy(v.dest + (size_t)y * row, v.source + (size_t)(v.sizey - 1 - y) * row,
                    row * sizeof(unsigned short));
}

// Runs one mirror: staging area, main pass in stripes, copy into the destination.
int RunMirror(void (*task)(TaskFuncParams), int width, int height, unsigned short* source,
              unsigned short* destination)
{
    if (width <= 0 || height <= 0) return KQ_OK;
    const size_t bytes = KQFilter::PictureBytes(width, height, kPixelValues * (int)sizeof(unsigned short));
    void* scratch = KQFilter::Scratch(bytes);
    if (!scratch) return KQ_ERR_NOMEMORY;
    // Every output pixel reads another one of the source.
    const KQFilter::SStaged staged = KQFilter::Stage(scratch, source, destination, bytes, true);

    s_TaskValuesGeometry.sizex = width;
    s_TaskValuesGeometry.sizey = height;
    s_TaskValuesGeometry.source = source;
    s_TaskValuesGeometry.dest = staged.out;
    KQFilter::RunMainPass(task, nullptr, &s_TaskValuesGeometry, height, kGeometryProgressCadence);
    staged.Commit();
    return KQ_OK;
}

}  // namespace

extern "C" {

int KQ_calcPixelXFlip(int width, int height, unsigned short* source, unsigned short* destination, int, int)
{
    return RunMirror(KQ_Task_calcPixelXFlip, width, height, source, destination);
}

int KQ_calcPixelYFlip(int width, int height, unsigned short* source, unsigned short* destination, int, int)
{
    return RunMirror(KQ_Task_calcPixelYFlip, width, height, source, destination);
}

}  // extern "C"

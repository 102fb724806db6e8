// Mirror kernels against plain index-reversing references, in place and out of place, for
// any number of threads.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <vector>

#include "kernels/kernels.h"
#include "testutil.h"

namespace {

using Picture = std::vector<uint16_t>;

Picture ReferenceXFlip(const Picture& in, int w, int h)
{
    Picture out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)y * w + (w - 1 - x)) * 3 + c];
    return out;
}

Picture ReferenceYFlip(const Picture& in, int w, int h)
{
    Picture out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)(h - 1 - y) * w + x) * 3 + c];
    return out;
}

using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int);
struct Mirror {
    const char* name;
    Entry entry;
    Picture (*reference)(const Picture&, int, int);
};
const Mirror kMirrors[] = {{"XFlip", KQ_calcPixelXFlip, ReferenceXFlip},
                           {"YFlip", KQ_calcPixelYFlip, ReferenceYFlip}};

struct Size {
    int w, h;
};
// One pixel, one column, one row, odd sizes, two stripes (1100 rows), nine stripes.
const Size kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {13, 9}, {64, 1100}, {3, 4700}};

class Geometry : public ::testing::Test {
protected:
    void SetUp() override { kqtest::InitLibrary(); }
};

TEST_F(Geometry, MirrorsMatchReference)
{
    for (const Mirror& m : kMirrors)
        for (const Size& s : kSizes) {
            const Picture src = kqtest::MakePicture(s.w, s.h, 3);
            Picture dst(src.size(), 0xABCD);
            ASSERT_EQ(m.entry(s.w, s.h, (unsigned short*)src.data(), dst.data(), 6, 6), 0);
            EXPECT_EQ(dst, m.reference(src, s.w, s.h)) << m.name << " " << s.w << "x" << s.h;
            EXPECT_EQ(src, kqtest::MakePicture(s.w, s.h, 3)) << m.name << ": source changed";

            Picture inPlace = src;
            ASSERT_EQ(m.entry(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6), 0);
            EXPECT_EQ(inPlace, dst) << m.name << " in place " << s.w << "x" << s.h;
            ASSERT_EQ(m.entry(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6), 0);
            EXPECT_EQ(inPlace, src) << m.name << " twice " << s.w << "x" << s.h;
        }
}

TEST_F(Geometry, OnePixelWideXFlipIsIdentity)
{
    const Picture src = kqtest::MakePicture(1, 33, 9);
    Picture dst(src.size());
    ASSERT_EQ(KQ_calcPixelXFlip(1, 33, (unsigned short*)src.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, src);
}

TEST_F(Geometry, SameBytesForAnyThreadCount)
{
    const int w = 21, h = 1300;
    const Picture src = kqtest::MakePicture(w, h, 5);
    for (const Mirror& m : kMirrors) {
        Picture serial(src.size());
        {
            kqtest::ThreadCountGuard guard(1);
            ASSERT_EQ(m.entry(w, h, (unsigned short*)src.data(), serial.data(), 6, 6), 0);
        }
        for (int threads : {2, 3, 8, 17}) {
            kqtest::ThreadCountGuard guard(threads);
            Picture out(src.size());
            ASSERT_EQ(m.entry(w, h, (unsigned short*)src.data(), out.data(), 6, 6), 0);
            EXPECT_EQ(out, serial) << m.name << " with " << threads << " threads";
        }
    }
}

TEST_F(Geometry, EmptyPictureWritesNothing)
{
    Picture dst(6, 77);
    Picture src(6, 1);
    for (const Mirror& m : kMirrors) {
        EXPECT_EQ(m.entry(0, 2, src.data(), dst.data(), 6, 6), 0);
        EXPECT_EQ(m.entry(2, 0, src.data(), dst.data(), 6, 6), 0);
    }
    EXPECT_EQ(dst, Picture(6, 77));
}

}  // namespace

// Colour-space matrices of the working spaces and the white-point handling that the
// preparation kernels apply to them.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Rows of the tables.
enum {
    KQ_COLORSPACE_SRGB = 0,
    KQ_COLORSPACE_ADOBERGB = 1,
    KQ_COLORSPACE_PROPHOTORGB = 2,
    KQ_COLORSPACE_APPLERGB = 3,
    KQ_COLORSPACE_BESTRGB = 4,
    KQ_COLORSPACE_BETARGB = 5,
    KQ_COLORSPACE_BRUCERGB = 6,
    KQ_COLORSPACE_CIERGB = 7,
    KQ_COLORSPACE_COLORMATCHRGB = 8,
    KQ_COLORSPACE_DONRGB4 = 9,
    KQ_COLORSPACE_ECIRGBV2 = 10,
    KQ_COLORSPACE_EKTASPACEPS5 = 11,
    KQ_COLORSPACE_NTSCRGB = 12,
    KQ_COLORSPACE_PALSECAMRGB = 13,
    KQ_COLORSPACE_SMPTECRGB = 14,
    KQ_COLORSPACE_WIDEGAMUTRGB = 15,
    KQ_COLORSPACE_BRADFORD = 16,
    KQ_COLORSPACE_VONKRIES = 17,
    KQ_COLORSPACE_COUNT = 18
};

// Row-major 3 x 3 matrices: linear RGB of a space to CIE XYZ relative to that space's own
// reference white (no chromatic adaptation), and the inverses; rows 16 and 17 hold the
// Bradford and von Kries cone-response matrices and their inverses.
extern const float ColorSpacesRGBXYZ[KQ_COLORSPACE_COUNT][9];
extern const float ColorSpacesXYZRGB[KQ_COLORSPACE_COUNT][9];

// For a conversion RGB -> XYZ (rgbToXyz) -> RGB' (xyzToRgb): writes into `adapted` the first
// matrix followed by a Bradford adaptation from its white (rgbToXyz * (1,1,1)) to the white
// of the target (xyzToRgb^-1 * (1,1,1)), so that neutral colours stay neutral. Returns 1 when
// the whites differed and the matrix was adapted, 0 when `adapted` is a plain copy.
int KQ_ColorSpaceAdaptWhite(const float rgbToXyz[9], const float xyzToRgb[9], float adapted[9]);

// The two matrices in fixed point with scale 1024, for X = (R*a0 + G*a1 + B*a2) >> 8 and
// out = (X*b0 + Y*b1 + Z*b2) >> 12. Coefficients are rounded, and each output row is then
// moved by a few units so that its response to grey matches the float matrices as closely as
// integers allow (plain truncation tilts a grey by up to 0.3 %).
void KQ_ColorSpaceFixedPoint(const float rgbToXyz[9], const float xyzToRgb[9], int a[9], int b[9]);

#ifdef __cplusplus
}
#endif

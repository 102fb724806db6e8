// Series-preparation settings: how every loaded image is developed (colour space, white
// balance, denoising, hot pixels, dark areas) and what a series does once its images are in
// (alignment, exposure optimisation, de-ghosting).
//
// The RAW development window edits the one live record on the GUI thread. Every load,
// preparation and series operation copies it with Snapshot() on the GUI thread when it
// starts and reads only its copy afterwards, so worker and batch threads never touch the
// live record or any widget.
#pragma once

#include <QtGlobal>

struct SPreparationSettings {
    // A slider position of the window; its fraction is (value - minimum) / (maximum - minimum).
    struct SSlider {
        int iMinimum;
        int iMaximum;
        int iValue;
        float Fraction() const { return (float)(iValue - iMinimum) / (float)(iMaximum - iMinimum); }
    };

    // Target colour spaces in the order of the window's combo box (translation keys).
    static constexpr int ColorSpaceCount = 9;
    static const char* const ColorSpaceNames[ColorSpaceCount];

    // "Farbraum": convert into the chosen colour space.
    bool bColorSpace = true;
    int iColorSpace = 1;  // combo row, 0..8; 1 = "Colorspace Adobe RGB"

    // "Weißabgleich": compute white-balance factors. Kelvin below 0 = measured from the picture.
    bool bWhiteBalance = true;
    float fWhiteBalanceKelvin = -1.0f;

    // "Entrauschen" with its strength slider "Schärfe" (1..100, default 25).
    bool bDeNoise = false;
    SSlider DeNoiseStrength{1, 100, 25};
    bool bDeNoiseDark = true;   // "dunkle Bilder stärker entrauschen"
    bool bHotPixel = false;     // "Hotpixel korrigieren" (needs bDeNoise)

    // "Optimierung der Belichtung".
    bool bOptimize = false;
    bool bOptimizeExposure = true;    // "Belichtung optimieren"
    bool bOptimizeDarkAreas = false;  // "dunkle Bereiche farblich optimieren"

    // "Ausrichtung".
    bool bAlignment = true;
    bool bAlignShift = true;          // "Verschiebung korrigieren"
    bool bAlignMotion = true;         // "Bewegung/ Scherung/ Drehung korrigieren"
    bool bAlignMicroDetails = false;  // "Mikrodetails korrigieren"
    SSlider AlignSearchRadius{0, 100, 50};  // "Suchradius"
    SSlider AlignPrecision{1, 100, 50};     // "Genauigkeit"
    bool bGeneticAlgorithm = true;    // "genetischen Algorithmus verwenden"
    bool bAutoCrop = true;            // "automatischer Beschnitt ausgerichteter Bilder"

    // "Geisterbildkorrektur".
    bool bDeGhost = false;
    bool bLocalMTB = true;                  // "use local MTB"
    SSlider DeGhostStrength{1, 100, 50};    // "Schärfe"

    // The alignment group is on with at least one method: the series aligns after loading and
    // the preparation leaves the preview picture to it.
    bool AlignmentRequested() const { return bAlignment && (bAlignShift || bAlignMotion || bAlignMicroDetails); }

    // Alignment sliders pass f < 0.5 through 0.6 f + 0.2, so the search never drops below 0.2.
    static float MapAlignFraction(float f) { return f < 0.5f ? 0.6f * f + 0.2f : f; }
    float MappedSearchRadius() const { return MapAlignFraction(AlignSearchRadius.Fraction()); }
    float MappedPrecision() const { return MapAlignFraction(AlignPrecision.Fraction()); }

    // Row of the colour-space tables (ColorSpacesRGBXYZ / ColorSpacesXYZRGB) that holds the
    // space a combo row names; -1 for a row outside the combo.
    static int ColorSpaceTableRow(int iComboRow);

    // The live record the RAW development window edits. GUI thread only.
    static SPreparationSettings& Live();
    // A copy of the live record, taken on the GUI thread when an operation starts.
    static SPreparationSettings Snapshot();
    // Whether the calling thread may read the live record (the GUI thread, or any thread
    // before an application object exists).
    static bool OnGuiThread();
};

// The offered operators of the catalogue as the product must ship them, transcribed by hand:
// name, kernel, type code, step flags and the parameters in step order.
//   flags: G calcGradation, R readBWpoint, B calcBW, Pn pre-smoothing n
//   parameters, separated by ";", fields by "|":
//     S|name|min|max|unit|default|low|high[|h]   slider ("-" for a blank unit; h: hidden)
//     P|name|x|y|marker                           position
//     L|name|x1|y1|x2|y2                          line
//     C|name|family|preset[|h]                    curve
//     K|name|r|g|b                                colour
#pragma once

// One offered operator as a row of pointers to string literals with static storage, so a row owns
// nothing and copying rows copies only pointers. The same number is sometimes spelled differently,
// such as 1.0 in one row's colour and 1.00 in another's, so anything that compares parameter text
// rather than parsed numbers will see these as different.
struct SCatalogRow {
    // German display name with non-ASCII letters (ß, ä, ö, ü, °), so anything that turns it into a
    // QString must decode it with the encoding this source file is saved in.
    const char* szName;
    // Kernel name. Each entry starts with KQ_calcPixel and no two rows share one, so it can serve
    // as the row's key. The case differs between entries, as in KQ_calcPixelautomaticbwpoint
    // beside KQ_calcPixelWhitebalance, so a case-sensitive lookup needs the spelling exactly as
    // written here.
    const char* szKernel;
    // Type code, from 0 to 6 in this table. Rows are listed in ascending code order, and every row
    // built by TM_ROW has 0.
    int iType;
    // Step flags as in the legend above. G appears only on the tone-mapping rows, R only on the
    // automatic black/white point and B only on the manual white balance. P followed by a
    // pre-smoothing amount appears on the comic (95) and pencil (15) rows. An empty string means
    // no extra steps.
    const char* szFlags;
    // Parameter specs in step order, joined by ';', with their fields joined by '|'. An empty
    // string means the operator has no parameters (the automatic black/white point and Negativ).
    // Slider defaults read as fractions of the range, not values in the unit: Winkel -180..180
    // with 0.5 is the middle, and Zoom 100..200 with 0.0 is the 1:1 end. The chain editor test
    // maps a stored fraction f onto 1000..14500 K as 1000 + round(13500·f), so the temperature
    // default 0.353851852 shows as 5777 K.
    const char* szParameters;
};

// Expands to the brace-initialiser of one tone-mapping row: type 0, flag G, and a fixed list of
// five sliders and a masking curve. Only the intensity, macro-detail and micro-detail defaults
// differ between rows. They are spliced in by adjacent string-literal concatenation, so each
// argument must itself be a string literal such as "0.65", not a number. With "0.65" the second
// slider reads S|Intensität|0|100|%|0.65|niedrig|hoch. The macro is undefined right after the
// table, so it stays out of every file that includes this header.
#define TM_ROW(name, kernel, intensity, macro, micro)                                                          \
    {name, kernel, 0, "G",                                                                                      \
     "S|Radius|1|500|px|0.5|klein|groß;S|Intensität|0|100|%|" intensity "|niedrig|hoch;"                        \
     "S|Lichtkompression|0|100|%|0.25|gering|stark;S|Makrodetail|0|100|%|" macro "|gering|stark;"               \
     "S|Mikrodetail|0|100|%|" micro "|gering|stark;C|Maskierung|1|1"}

// Defined inline (C++17), so every file that includes this header refers to one and the same array
// without a separate definition. The element count comes from the initialiser, so adding or
// removing a row needs no other change here. Rows run through type codes 0 to 6 in ascending
// order, and the two Sin City rows differ only in name and kernel.
inline const SCatalogRow g_CatalogTable[] = {
    TM_ROW("Tonemapping Fattal", "KQ_calcPixelTMfattal", "0.65", "0.5", "0.0"),
    TM_ROW("Tonemapping Mittelwert", "KQ_calcPixelTMmeanlog", "0.701", "0.5", "0.0"),
    TM_ROW("Tonemapping Mittelwert-Exponent", "KQ_calcPixelTMmeanexp", "0.701", "0.5", "0.0"),
    TM_ROW("Tonemapping Sigmoid", "KQ_calcPixelTMsigmoid", "0.701", "0.4", "0.00"),
    TM_ROW("Tonemapping Surreal", "KQ_calcPixelTMmeandiff", "0.701", "0.6", "0.10"),
    {"Kantenverstärker", "KQ_calcPixelEnhance", 1, "",
     "S|Radius|1|500|px|0.7|klein|groß;S|Makrodetail|0|100|%|0.6|gering|stark;S|Mikrodetail|0|100|%|0.1|gering|stark;"
     "C|Maskierung|1|1"},
    {"Farbton Kantenverstärker", "KQ_calcPixelColorEnhance", 1, "",
     "S|Radius|1|500|px|0.7|klein|groß;S|Makrodetail|0|100|%|0.5|gering|stark;S|Mikrodetail|0|100|%|0.2|gering|stark;"
     "K|Farbton|1.0|1.0|1.0"},
    {"Schärfen", "KQ_calcPixelSharpen", 1, "", "S|Stärke|0|100|%|0.5|gering|stark;C|Maskierung|1|1"},
    {"Entrauschen", "KQ_calcPixelDeNoiseAverage", 1, "", "S|Schärfe|0|100|%|0.1|scharf|weich;C|Maskierung|1|1"},
    {"Entrauschen (Median)", "KQ_calcPixelDeNoiseMedian", 1, "", "S|Schärfe|0|100|%|0.5|scharf|weich;C|Maskierung|1|1"},
    {"Himmel entrauschen", "KQ_calcPixelSkySmooth", 1, "",
     "S|Radius|1|500|px|0.25|gering|hoch|h;S|Schärfe|0|100|%|0.5|scharf|weich;K|Himmelfarbe|0.39|0.50|0.74"},
    {"Drehung", "KQ_calcPixelRotate", 2, "",
     "S|Winkel|-180|180|°|0.5|links|rechts;S|Twist|-180|180|°|0.5|links|rechts;S|Zoom|100|200|%|0.0|1:1|2-fach;"
     "P|Zentrum|0.5|0.5|0"},
    {"Linsenkorrektur", "KQ_calcPixelLensCorrection", 2, "", "S|Stärke|0|100|%|0.2|gering|hoch;P|Position|0.5|0.5|0"},
    {"Airbag", "KQ_calcPixelAirbag", 2, "",
     "S|Verzerrung|0|100|%|0.25|keine|hoch;S|Zoom|100|200|%|0.0|1:1|2-fach;P|Position|0.5|0.5|0"},
    {"automatischer Schwarz/Weißpunkt", "KQ_calcPixelautomaticbwpoint", 3, "R", ""},
    {"Helligkeit Kontrast Gamma", "KQ_calcPixelBasicTools", 3, "",
     "S|Helligkeit|-100|100|%|0.5|niedrig|hoch;S|Kontrast|-100|100|%|0.5|niedrig|hoch;"
     "S|Gamma Korrektur|-100|100|%|0.5|geringer|stärker;C|Maskierung|1|1"},
    {"Licht/Schatten anpassen", "KQ_calcPixelLightShadow", 3, "",
     "S|Lichter abschneiden|50|100|-|1.0|50% grau|weiß;S|Schatten abschneiden|0|50|-|0.0|schwarz|50% grau;"
     "S|Lichter anpassen|-100|100|%|0.5|dunkler|heller;S|Schatten anpassen|-100|100|%|0.5|dunkler|heller"},
    {"manueller Schwarz/Weißpunkt", "KQ_calcPixelmanualbwpoint", 3, "",
     "S|Schwarzpunkt|0|50|%|0.0|schwarz|50% grau;S|Weißpunkt|50|100|%|1.00|50% grau|weiß"},
    {"Vignettierung", "KQ_calcPixelVignette", 3, "",
     "S|Intensität|-100|100|%|0.45|dunkel|hell;S|Schärfe|0|100|%|0.10|niedrig|hoch;"
     "S|Seitenverhältnis|0|100|%|0.5|Kreis|Motiv;P|Position|0.5|0.5|0;K|Farbton|1.00|1.00|1.00"},
    {"Gradationskurve", "KQ_calcPixelGradationLagrange", 3, "", "C|Gradationskurve|0|1"},
    {"Graustufenumwandlung", "KQ_calcPixelGreyscale", 3, "",
     "S|Rotanteil|0|200|%|0.5|gering|hoch;S|Gelbanteil|0|200|%|0.5|gering|hoch;S|Grünanteil|0|200|%|0.5|gering|hoch;"
     "S|Cyananteil|0|200|%|0.5|gering|hoch;S|Blauanteil|0|200|%|0.5|gering|hoch;S|Violettanteil|0|200|%|0.5|gering|hoch"},
    {"Körnung hinzufügen", "KQ_calcPixelAddGrain", 3, "",
     "S|Körnung|0|100|%|0.50|gering|hoch;S|Glättung|0|100|%|0.10|schwach|stark;C|Maskierung|1|1"},
    {"Bleach Bypass", "KQ_calcPixelBleachBypass", 3, "",
     "S|Stärke|0|100|%|0.25|aus|hoch;S|Entfärbung|0|100|%|0.50|farbig|farblos;C|Maskierung|1|1"},
    {"Veiling Glare", "KQ_calcPixelVeilingGlare", 3, "",
     "S|Radius|1|500|px|0.75|gering|hoch;S|Stärke|0|100|%|0.60|schwach|stark;C|Maskierung|1|1"},
    {"automatischer lokaler Weißabgleich", "KQ_calcPixelLocalWhitebalance", 4, "",
     "S|Radius|1|500|px|0.50|gering|hoch;S|Stärke|0|100|%|0.50|niedrig|hoch"},
    {"chromatische Aberrationen korrigieren", "KQ_calcPixelChromaticAberration", 4, "",
     "S|Radius|1|50|px|0.6|gering|hoch|h;S|Schärfe|0|100|%|0.5|schwach|stark"},
    {"Farbleuchtkraft", "KQ_calcPixelColorIntensity", 4, "", "S|Stärke|-100|300|%|0.625|niedrig|hoch;C|Maskierung|1|1"},
    {"Farbtemperatur", "KQ_calcPixelColorTemperature", 4, "",
     "S|Temperatur|1000|14500|K|0.353851852|kalt|warm;C|Maskierung|1|1"},
    {"graue Tinte", "KQ_calcPixelColorTint", 4, "", "S|Bleichung|0|100|%|0.1|gering|stark;C|Maskierung|1|1"},
    {"Farbton Sättigung Belichtung", "KQ_calcPixelHSL", 4, "",
     "S|Farbton|-180|180|°|0.5|links drehen|rechts drehen;S|Sättigung|-100|100|%|0.5|niedrig|hoch;"
     "S|Belichtung|-100|100|%|0.5|niedrig|hoch;C|Maskierung|1|1"},
    {"Licht/Schatten färben", "KQ_calcPixelColorLightShadow", 4, "",
     "S|Lichter färben|0|200|%|0.5|farblos|farbig;S|Schatten färben|0|200|%|0.5|farblos|farbig"},
    {"Negativ", "KQ_calcPixelNegative", 4, "", ""},
    {"manueller Weißabgleich", "KQ_calcPixelWhitebalance", 4, "B", "K|Farbe|1.0|1.0|1.0"},
    {"Farbbalance", "KQ_calcPixelColorBalance", 4, "",
     "S|Cyan-Rot|-100|100|%|0.5|Cyan|Rot;S|Magenta-Grün|-100|100|%|0.5|Magenta|Grün;S|Gelb-Blau|-100|100|%|0.5|Gelb|Blau"},
    {"Foto-Reflektor", "KQ_calcPixelAddReflector", 4, "", "P|Position|0.25|0.25|1;K|Farbe|0.9|0.9|0.6"},
    {"Sepia Tönung", "KQ_calcPixelSepia", 4, "", "C|Maskierung|1|1;K|Farbton|0.9|0.8|0.6"},
    {"Farbpalette", "KQ_calcPixelColorPalette", 4, "",
     "S|Rot|-100|100|%|0.5|schwach|stark;S|Orange|-100|100|%|0.5|schwach|stark;S|Gelb|-100|100|%|0.5|schwach|stark;"
     "S|Grün|-100|100|%|0.5|schwach|stark;S|Himmelblau|-100|100|%|0.5|schwach|stark;"
     "S|Königsblau|-100|100|%|0.5|schwach|stark;S|Lila|-100|100|%|0.5|schwach|stark;S|Magenta|-100|100|%|0.5|schwach|stark"},
    {"Bildleuchten", "KQ_calcPixelImageBloom", 5, "",
     "S|Radius|0|500|px|0.5|gering|hoch;S|Stärke|0|100|%|0.5|niedrig|hoch;S|Temperatur|1000|14500|K|0.387097|kalt|warm;"
     "C|Maskierung|1|1"},
    {"kantenerhaltende Weichzeichnung", "KQ_calcPixelImageSmooth", 5, "",
     "S|Radius|1|500|px|0.5|gering|hoch;S|Schärfe|0|100|%|0.25|scharf|weich;C|Maskierung|1|1"},
    {"Farbton Weichzeichnung", "KQ_calcPixelColorSmooth", 5, "",
     "S|Radius|1|500|px|0.5|gering|hoch;S|Schärfe|0|100|%|0.5|scharf|weich;K|Farbton|1.0|1.0|1.0"},
    {"Fokus", "KQ_calcPixelFocus", 5, "",
     "S|Weichzeichnung|1|500|px|0.75|schwach|stark;S|Radius|0|100|%|0.50|klein|groß;P|Zentrum|0.5|0.5|0"},
    {"Wachsbild", "KQ_calcPixelWaxPaint", 6, "",
     "S|Radius|1|50|px|0.50|klein|groß;S|Schärfe|0|100|-|0.50|gering|hoch;P|Position|0.4|0.4|1"},
    {"Comic-Stil", "KQ_calcPixelComicPaint", 6, "P95",
     "S|Radius|1|50|px|1.0|gering|hoch;S|Linienstärke|1|100|%|0.4|schmal|breit;S|Solarisierung|0|200|%|0.15|schwach|stark;"
     "S|Abstufungen|5|100|-|0.48|wenige|alle;K|Farbe|0.01|0.01|0.01"},
    {"Bleistiftzeichnung", "KQ_calcPixelPencilPaint", 6, "P15",
     "S|Linienstärke|1|100|%|0.75|schmal|breit;S|Linienhärte|0|100|%|0.5|weich|hart;C|Maskierung|1|1"},
    {"Tilt Shift", "KQ_calcPixelTiltShift", 6, "",
     "S|Radius|1|500|px|0.35|gering|hoch;S|Breite|1|100|%|0.5|schmal|breit;S|Farbe|-100|300|%|0.5|schwach|stark;"
     "L|Schärfegrenze|0.1|0.4|0.9|0.6"},
    {"Posterize", "KQ_calcPixelPosterize", 6, "", "S|Abstufungen|5|100|-|0.48|wenige|alle"},
    {"Unter Wasser", "KQ_calcPixelUnderWater", 6, "", "S|Wassertiefe|0|50|-|0.3|0m|50m"},
    {"Wave Distort", "KQ_calcPixelWaveDistort", 6, "",
     "S|horizontal Frequenz|1|100|%|0.3|gering|hoch;S|vertikal Frequenz|1|100|%|0.3|gering|hoch;"
     "S|horizontal Amplitude|1|30|%|0.3|gering|hoch;S|vertikal Amplitude|1|30|%|0.3|gering|hoch;"
     "S|Zoom|100|200|%|0.0|1:1|2-fach;C|Wellenreflektion|1|1"},
    {"Rahmen", "KQ_calcPixelBorder", 6, "",
     "S|Rundung|0|100|%|0.6|eckig|rund;S|Breite|0|100|%|0.2|niedrig|hoch;K|Randfarbe|0.1|0.1|0.1"},
    {"Sin City", "KQ_calcPixelSinCity", 6, "", "C|Gradationskurve|0|1|h;K|Farbton|0.43|0.2|0.2"},
    {"Sin City Invers", "KQ_calcPixelInvSinCity", 6, "", "C|Gradationskurve|0|1|h;K|Farbton|0.43|0.2|0.2"},
};
#undef TM_ROW

"""German and English texts of the post-processing panel, its lists, the picker and the operator
catalogue, filled into translations/*.ts by gen_ppoperators.py --ts (after update_translations).
Only messages still marked unfinished are filled; German gets a text only where the source is
a key rather than German prose."""
import html
import os
import re

# ---- catalogue: names, parameter names and end texts (German source -> English)
EN = {
    'Tonemapping Fattal': 'Tone mapping Fattal', 'Tonemapping Mittelwert': 'Tone mapping mean',
    'Tonemapping Mittelwert-Exponent': 'Tone mapping mean exponent', 'Tonemapping Sigmoid': 'Tone mapping sigmoid',
    'Tonemapping Surreal': 'Tone mapping surreal', 'Kantenverstärker': 'Edge enhancer',
    'Farbton Kantenverstärker': 'Hue edge enhancer', 'Schärfen': 'Sharpen', 'Entrauschen': 'Denoise',
    'Entrauschen (Median)': 'Denoise (median)', 'Himmel entrauschen': 'Denoise sky', 'Drehung': 'Rotation',
    'Linsenkorrektur': 'Lens correction', 'Airbag': 'Airbag',
    'automatischer Schwarz/Weißpunkt': 'automatic black/white point',
    'Helligkeit Kontrast Gamma': 'Brightness contrast gamma', 'Licht/Schatten anpassen': 'Adjust highlights/shadows',
    'manueller Schwarz/Weißpunkt': 'manual black/white point', 'Vignettierung': 'Vignetting',
    'Gradationskurve': 'Tone curve', 'Graustufenumwandlung': 'Greyscale conversion', 'Körnung hinzufügen': 'Add grain',
    'Bleach Bypass': 'Bleach bypass', 'Veiling Glare': 'Veiling glare',
    'automatischer lokaler Weißabgleich': 'automatic local white balance',
    'chromatische Aberrationen korrigieren': 'correct chromatic aberration', 'Farbleuchtkraft': 'Colour vibrance',
    'Farbtemperatur': 'Colour temperature', 'graue Tinte': 'grey tint', 'Farbton Sättigung Belichtung':
    'Hue saturation exposure', 'Licht/Schatten färben': 'Tint highlights/shadows', 'Negativ': 'Negative',
    'manueller Weißabgleich': 'manual white balance', 'Farbbalance': 'Colour balance', 'Foto-Reflektor':
    'Photo reflector', 'Sepia Tönung': 'Sepia toning', 'Farbpalette': 'Colour palette', 'Bildleuchten': 'Image glow',
    'kantenerhaltende Weichzeichnung': 'edge-preserving blur', 'Farbton Weichzeichnung': 'Hue blur', 'Fokus': 'Focus',
    'Wachsbild': 'Wax picture', 'Comic-Stil': 'Comic style', 'Bleistiftzeichnung': 'Pencil drawing',
    'Tilt Shift': 'Tilt shift', 'Posterize': 'Posterize', 'Unter Wasser': 'Under water', 'Wave Distort': 'Wave distort',
    'Rahmen': 'Frame', 'Sin City': 'Sin City', 'Sin City Invers': 'Sin City inverse',
    # parameters
    'Radius': 'Radius', 'Intensität': 'Intensity', 'Lichtkompression': 'Highlight compression',
    'Makrodetail': 'Macro detail', 'Mikrodetail': 'Micro detail', 'Maskierung': 'Masking', 'Farbton': 'Hue',
    'Stärke': 'Strength', 'Schärfe': 'Sharpness', 'Himmelfarbe': 'Sky colour', 'Winkel': 'Angle', 'Twist': 'Twist',
    'Zoom': 'Zoom', 'Zentrum': 'Centre', 'Position': 'Position', 'Verzerrung': 'Distortion', 'Helligkeit': 'Brightness',
    'Kontrast': 'Contrast', 'Gamma Korrektur': 'Gamma correction', 'Lichter abschneiden': 'Clip highlights',
    'Schatten abschneiden': 'Clip shadows', 'Lichter anpassen': 'Adjust highlights', 'Schatten anpassen':
    'Adjust shadows', 'Schwarzpunkt': 'Black point', 'Weißpunkt': 'White point', 'Seitenverhältnis': 'Aspect ratio',
    'Rotanteil': 'Red share', 'Gelbanteil': 'Yellow share', 'Grünanteil': 'Green share', 'Cyananteil': 'Cyan share',
    'Blauanteil': 'Blue share', 'Violettanteil': 'Violet share', 'Körnung': 'Grain', 'Glättung': 'Smoothing',
    'Entfärbung': 'Desaturation', 'Temperatur': 'Temperature', 'Bleichung': 'Bleaching', 'Sättigung': 'Saturation',
    'Belichtung': 'Exposure', 'Lichter färben': 'Tint highlights', 'Schatten färben': 'Tint shadows', 'Farbe': 'Colour',
    'Cyan-Rot': 'Cyan-red', 'Magenta-Grün': 'Magenta-green', 'Gelb-Blau': 'Yellow-blue', 'Rot': 'Red',
    'Orange': 'Orange', 'Gelb': 'Yellow', 'Grün': 'Green', 'Himmelblau': 'Sky blue', 'Königsblau': 'Royal blue',
    'Lila': 'Purple', 'Magenta': 'Magenta', 'Weichzeichnung': 'Blur', 'Linienstärke': 'Line width',
    'Solarisierung': 'Solarisation', 'Abstufungen': 'Levels', 'Linienhärte': 'Line hardness', 'Breite': 'Width',
    'Schärfegrenze': 'Focus line', 'Wassertiefe': 'Water depth', 'horizontal Frequenz': 'horizontal frequency',
    'vertikal Frequenz': 'vertical frequency', 'horizontal Amplitude': 'horizontal amplitude',
    'vertikal Amplitude': 'vertical amplitude', 'Wellenreflektion': 'Wave reflection', 'Rundung': 'Rounding',
    'Randfarbe': 'Border colour',
    # end texts
    'klein': 'small', 'groß': 'large', 'niedrig': 'low', 'hoch': 'high', 'gering': 'little', 'stark': 'strong',
    'scharf': 'sharp', 'weich': 'soft', 'links': 'left', 'rechts': 'right', '1:1': '1:1', '2-fach': '2x',
    'keine': 'none', 'geringer': 'weaker', 'stärker': 'stronger', '50% grau': '50% grey', 'weiß': 'white',
    'schwarz': 'black', 'dunkler': 'darker', 'heller': 'brighter', 'dunkel': 'dark', 'hell': 'bright',
    'Kreis': 'circle', 'Motiv': 'picture', 'schwach': 'weak', 'aus': 'off', 'farbig': 'colourful',
    'farblos': 'colourless', 'kalt': 'cold', 'warm': 'warm', 'links drehen': 'turn left', 'rechts drehen': 'turn right',
    'Cyan': 'Cyan', 'Blau': 'Blue', 'schmal': 'narrow', 'breit': 'wide', 'wenige': 'few', 'alle': 'all',
    'hart': 'hard', '0m': '0 m', '50m': '50 m', 'eckig': 'square', 'rund': 'round',
}

# ---- operator help ("tooltip " + kernel): German, English
OPERATOR_HELP = {
    'KQ_calcPixelTMfattal': ('Komprimiert den Dynamikumfang über die Gradienten des Bildes: Kanten bleiben, große Helligkeitsunterschiede werden gedämpft.',
                             'Compresses the dynamic range through the picture\'s gradients: edges stay while large brightness differences are reduced.'),
    'KQ_calcPixelTMmeanlog': ('Setzt jeden Bildpunkt ins Verhältnis zum logarithmischen Mittelwert seiner Umgebung; natürlich wirkende Tonwertkompression.',
                              'Relates every pixel to the logarithmic mean of its surroundings; natural-looking tonal compression.'),
    'KQ_calcPixelTMmeanexp': ('Wie der Mittelwert-Operator, gewichtet die Umgebung aber exponentiell; kräftigere lokale Kontraste.',
                              'Like the mean operator, but weights the surroundings exponentially; stronger local contrast.'),
    'KQ_calcPixelTMsigmoid': ('Bildet die Helligkeit relativ zur Umgebung über eine S-Kurve ab; weiche Übergänge in Lichtern und Schatten.',
                              'Maps brightness relative to the surroundings through an S-curve; soft transitions in highlights and shadows.'),
    'KQ_calcPixelTMmeandiff': ('Betont die Abweichung jedes Bildpunkts vom Mittel seiner Umgebung; ausgeprägter, surrealer HDR-Look.',
                               'Emphasises each pixel\'s difference from the mean of its surroundings; a pronounced, surreal HDR look.'),
    'KQ_calcPixelEnhance': ('Verstärkt Kanten und Details im gewählten Umkreis.', 'Strengthens edges and detail within the chosen radius.'),
    'KQ_calcPixelColorEnhance': ('Verstärkt Kanten und färbt die verstärkten Details im gewählten Farbton.',
                                 'Strengthens edges and tints the strengthened detail with the chosen hue.'),
    'KQ_calcPixelSharpen': ('Schärft feine Strukturen des Bildes.', 'Sharpens the picture\'s fine structures.'),
    'KQ_calcPixelDeNoiseAverage': ('Vermindert Bildrauschen durch Mittelung benachbarter Bildpunkte.',
                                   'Reduces noise by averaging neighbouring pixels.'),
    'KQ_calcPixelDeNoiseMedian': ('Vermindert Bildrauschen und einzelne Ausreißer mit einem Medianfilter.',
                                  'Reduces noise and isolated outliers with a median filter.'),
    'KQ_calcPixelSkySmooth': ('Glättet Flächen in der Nähe der Himmelfarbe, zum Beispiel verrauschten Himmel, und lässt Kanten stehen.',
                              'Smooths areas close to the sky colour, such as a noisy sky, and leaves edges intact.'),
    'KQ_calcPixelRotate': ('Dreht das Bild um das Zentrum, verdreht es wirbelförmig und vergrößert es.',
                           'Rotates the picture about the centre, twists it and zooms in.'),
    'KQ_calcPixelLensCorrection': ('Gleicht die tonnen- oder kissenförmige Verzeichnung eines Objektivs aus.',
                                   'Corrects the barrel or pincushion distortion of a lens.'),
    'KQ_calcPixelAirbag': ('Wölbt das Bild um die gewählte Position nach außen.', 'Bulges the picture outwards around the chosen position.'),
    'KQ_calcPixelautomaticbwpoint': ('Spreizt die Helligkeiten, so dass das Bild den vollen Bereich von Schwarz bis Weiß nutzt.',
                                     'Stretches the brightness so that the picture uses the full range from black to white.'),
    'KQ_calcPixelBasicTools': ('Stellt Helligkeit, Kontrast und Gamma des Bildes ein.', 'Adjusts the picture\'s brightness, contrast and gamma.'),
    'KQ_calcPixelLightShadow': ('Schneidet Lichter und Schatten ab und hellt sie getrennt auf oder dunkelt sie ab.',
                                'Clips highlights and shadows and brightens or darkens them separately.'),
    'KQ_calcPixelmanualbwpoint': ('Legt Schwarz- und Weißpunkt von Hand fest; die Werte dazwischen werden gespreizt.',
                                  'Sets the black and white point by hand; the values between are stretched.'),
    'KQ_calcPixelVignette': ('Dunkelt die Bildränder ab oder hellt sie auf, um die gewählte Mitte herum.',
                             'Darkens or brightens the picture\'s edges around the chosen centre.'),
    'KQ_calcPixelGradationLagrange': ('Verändert die Helligkeiten über eine frei einstellbare Gradationskurve.',
                                      'Changes the brightness through a freely adjustable tone curve.'),
    'KQ_calcPixelGreyscale': ('Wandelt das Bild in Graustufen; die Anteile legen fest, wie hell jeder Farbbereich wird.',
                              'Converts the picture to greyscale; the shares set how bright each colour range becomes.'),
    'KQ_calcPixelAddGrain': ('Fügt eine Filmkörnung hinzu.', 'Adds film grain.'),
    'KQ_calcPixelBleachBypass': ('Ahmt die Bleichbadüberbrückung nach: mehr Kontrast, weniger Farbe.',
                                 'Imitates bleach bypass: more contrast, less colour.'),
    'KQ_calcPixelVeilingGlare': ('Fügt den Lichtschleier hinzu, den helle Flächen in einem Objektiv erzeugen.',
                                 'Adds the veil of light that bright areas produce in a lens.'),
    'KQ_calcPixelLocalWhitebalance': ('Gleicht Farbstiche Bereich für Bereich automatisch aus.',
                                      'Removes colour casts automatically, area by area.'),
    'KQ_calcPixelChromaticAberration': ('Vermindert farbige Säume an Kanten.', 'Reduces coloured fringes along edges.'),
    'KQ_calcPixelColorIntensity': ('Verstärkt oder dämpft die Farbsättigung.', 'Strengthens or weakens colour saturation.'),
    'KQ_calcPixelColorTemperature': ('Verschiebt die Farben zu kälteren oder wärmeren Tönen.',
                                     'Shifts the colours towards colder or warmer tones.'),
    'KQ_calcPixelColorTint': ('Bleicht die Farben zu einem gräulichen Ton.', 'Bleaches the colours towards a greyish tone.'),
    'KQ_calcPixelHSL': ('Dreht den Farbton und verändert Sättigung und Belichtung.', 'Turns the hue and changes saturation and exposure.'),
    'KQ_calcPixelColorLightShadow': ('Verstärkt die Farbe in Lichtern und Schatten getrennt.',
                                     'Strengthens the colour of highlights and shadows separately.'),
    'KQ_calcPixelNegative': ('Kehrt alle Farben um.', 'Inverts all colours.'),
    'KQ_calcPixelWhitebalance': ('Gleicht einen Farbstich aus; wählen Sie eine Farbe, die neutral sein soll.',
                                 'Removes a colour cast; pick a colour that should be neutral.'),
    'KQ_calcPixelColorBalance': ('Verschiebt die Farben zwischen Gegenfarben.', 'Shifts the colours between opposite colours.'),
    'KQ_calcPixelAddReflector': ('Hellt das Bild wie ein Reflektor mit farbigem Licht von der gewählten Position aus auf.',
                                 'Lights the picture like a reflector with coloured light from the chosen position.'),
    'KQ_calcPixelSepia': ('Tönt das Bild einfarbig im gewählten Farbton.', 'Tones the picture in a single chosen hue.'),
    'KQ_calcPixelColorPalette': ('Verstärkt oder dämpft einzelne Farbbereiche.', 'Strengthens or weakens single colour ranges.'),
    'KQ_calcPixelImageBloom': ('Lässt helle Bereiche weich in ihre Umgebung leuchten.', 'Lets bright areas glow softly into their surroundings.'),
    'KQ_calcPixelImageSmooth': ('Zeichnet weich und erhält dabei Kanten.', 'Blurs while keeping edges.'),
    'KQ_calcPixelColorSmooth': ('Zeichnet Bereiche nahe dem gewählten Farbton weich.', 'Blurs areas close to the chosen hue.'),
    'KQ_calcPixelFocus': ('Zeichnet das Bild außerhalb eines scharfen Bereichs um das Zentrum weich.',
                          'Blurs the picture outside a sharp area around the centre.'),
    'KQ_calcPixelWaxPaint': ('Lässt das Bild wie aus Wachs geformt wirken.', 'Makes the picture look moulded from wax.'),
    'KQ_calcPixelComicPaint': ('Zeichnet das Bild im Comic-Stil mit Konturen und wenigen Farbstufen.',
                               'Draws the picture in comic style with outlines and few colour levels.'),
    'KQ_calcPixelPencilPaint': ('Wandelt das Bild in eine Bleistiftzeichnung.', 'Turns the picture into a pencil drawing.'),
    'KQ_calcPixelTiltShift': ('Zeichnet das Bild außerhalb eines Streifens weich, so dass es wie ein Miniaturmodell wirkt.',
                              'Blurs the picture outside a band so that it looks like a miniature model.'),
    'KQ_calcPixelPosterize': ('Verringert die Zahl der Farbstufen.', 'Reduces the number of colour levels.'),
    'KQ_calcPixelUnderWater': ('Färbt das Bild, als wäre es unter Wasser aufgenommen.', 'Colours the picture as if taken under water.'),
    'KQ_calcPixelWaveDistort': ('Verzerrt das Bild mit Wellen.', 'Distorts the picture with waves.'),
    'KQ_calcPixelBorder': ('Fügt einen Rahmen mit runden oder eckigen Ecken hinzu.', 'Adds a frame with round or square corners.'),
    'KQ_calcPixelSinCity': ('Wandelt das Bild in Schwarz-Weiß und lässt nur Farben nahe dem gewählten Farbton stehen.',
                            'Turns the picture black and white and keeps only colours close to the chosen hue.'),
    'KQ_calcPixelInvSinCity': ('Wandelt Farben nahe dem gewählten Farbton in Schwarz-Weiß und lässt alle anderen stehen.',
                               'Turns colours close to the chosen hue black and white and keeps all others.'),
}

# ---- parameter help by parameter name: German, English
PARAM_HELP = {
    'Radius': ('Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.', 'Size of the neighbourhood evaluated for each pixel.'),
    'Intensität': ('Wie stark der Effekt wirkt.', 'How strongly the effect acts.'),
    'Lichtkompression': ('Wie stark helle Bereiche zusammengedrückt werden.', 'How strongly bright areas are compressed.'),
    'Makrodetail': ('Kontrast großer Strukturen.', 'Contrast of large structures.'),
    'Mikrodetail': ('Kontrast feiner Strukturen.', 'Contrast of fine structures.'),
    'Maskierung': ('Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).',
                   'Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).'),
    'Farbton': ('Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.',
                'Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.'),
    'Stärke': ('Stärke des Effekts.', 'Strength of the effect.'),
    'Schärfe': ('Wie scharf oder weich das Ergebnis wird.', 'How sharp or soft the result becomes.'),
    'Himmelfarbe': ('Farbe des Himmels, dessen Rauschen geglättet wird.', 'Colour of the sky whose noise is smoothed.'),
    'Winkel': ('Drehwinkel des Bildes.', 'Rotation angle of the picture.'),
    'Twist': ('Wirbelförmige Verdrehung zur Mitte hin.', 'Swirling twist towards the centre.'),
    'Zoom': ('Vergrößerung, die leere Ränder ausfüllt.', 'Magnification that fills empty borders.'),
    'Zentrum': ('Mittelpunkt des Effekts im Bild.', 'Centre of the effect in the picture.'),
    'Position': ('Ort des Effekts im Bild.', 'Place of the effect in the picture.'),
    'Verzerrung': ('Stärke der Wölbung.', 'Strength of the bulge.'),
    'Helligkeit': ('Hellt das Bild auf oder dunkelt es ab.', 'Brightens or darkens the picture.'),
    'Kontrast': ('Unterschied zwischen hellen und dunklen Bereichen.', 'Difference between bright and dark areas.'),
    'Gamma Korrektur': ('Hellt die Mitteltöne auf oder dunkelt sie ab, Schwarz und Weiß bleiben.',
                        'Brightens or darkens the midtones; black and white stay.'),
    'Lichter abschneiden': ('Helligkeit, ab der Bildpunkte weiß werden.', 'Brightness from which pixels become white.'),
    'Schatten abschneiden': ('Helligkeit, unter der Bildpunkte schwarz werden.', 'Brightness below which pixels become black.'),
    'Lichter anpassen': ('Hellt die Lichter auf oder dunkelt sie ab.', 'Brightens or darkens the highlights.'),
    'Schatten anpassen': ('Hellt die Schatten auf oder dunkelt sie ab.', 'Brightens or darkens the shadows.'),
    'Schwarzpunkt': ('Helligkeit, die zu Schwarz wird.', 'Brightness that becomes black.'),
    'Weißpunkt': ('Helligkeit, die zu Weiß wird.', 'Brightness that becomes white.'),
    'Seitenverhältnis': ('Form der Vignette, vom Kreis bis zum Seitenverhältnis des Bildes.',
                         'Shape of the vignette, from a circle to the picture\'s aspect ratio.'),
    'Gradationskurve': ('Kurve von der alten (waagerecht) zur neuen Helligkeit (senkrecht).',
                        'Curve from the old (horizontal) to the new brightness (vertical).'),
    'Rotanteil': ('Helligkeit roter Bereiche im Graubild.', 'Brightness of red areas in the grey picture.'),
    'Gelbanteil': ('Helligkeit gelber Bereiche im Graubild.', 'Brightness of yellow areas in the grey picture.'),
    'Grünanteil': ('Helligkeit grüner Bereiche im Graubild.', 'Brightness of green areas in the grey picture.'),
    'Cyananteil': ('Helligkeit cyanfarbener Bereiche im Graubild.', 'Brightness of cyan areas in the grey picture.'),
    'Blauanteil': ('Helligkeit blauer Bereiche im Graubild.', 'Brightness of blue areas in the grey picture.'),
    'Violettanteil': ('Helligkeit violetter Bereiche im Graubild.', 'Brightness of violet areas in the grey picture.'),
    'Körnung': ('Stärke der Körnung.', 'Strength of the grain.'),
    'Glättung': ('Größe der Körner.', 'Size of the grains.'),
    'Entfärbung': ('Wie stark die Farben entzogen werden.', 'How strongly the colours are removed.'),
    'Temperatur': ('Farbtemperatur in Kelvin.', 'Colour temperature in kelvin.'),
    'Bleichung': ('Wie stark die Farben ausgebleicht werden.', 'How strongly the colours are bleached.'),
    'Sättigung': ('Farbsättigung.', 'Colour saturation.'),
    'Belichtung': ('Helligkeit der Farben.', 'Brightness of the colours.'),
    'Lichter färben': ('Farbigkeit der Lichter.', 'Colourfulness of the highlights.'),
    'Schatten färben': ('Farbigkeit der Schatten.', 'Colourfulness of the shadows.'),
    'Farbe': ('Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.',
              'Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.'),
    'Cyan-Rot': ('Verschiebt die Farben zwischen Cyan und Rot.', 'Shifts the colours between cyan and red.'),
    'Magenta-Grün': ('Verschiebt die Farben zwischen Magenta und Grün.', 'Shifts the colours between magenta and green.'),
    'Gelb-Blau': ('Verschiebt die Farben zwischen Gelb und Blau.', 'Shifts the colours between yellow and blue.'),
    'Rot': ('Stärke roter Töne.', 'Strength of red tones.'), 'Orange': ('Stärke oranger Töne.', 'Strength of orange tones.'),
    'Gelb': ('Stärke gelber Töne.', 'Strength of yellow tones.'), 'Grün': ('Stärke grüner Töne.', 'Strength of green tones.'),
    'Himmelblau': ('Stärke himmelblauer Töne.', 'Strength of sky-blue tones.'),
    'Königsblau': ('Stärke königsblauer Töne.', 'Strength of royal-blue tones.'),
    'Lila': ('Stärke lila Töne.', 'Strength of purple tones.'), 'Magenta': ('Stärke magentafarbener Töne.', 'Strength of magenta tones.'),
    'Weichzeichnung': ('Stärke der Unschärfe außerhalb des scharfen Bereichs.', 'Strength of the blur outside the sharp area.'),
    'Linienstärke': ('Breite der gezeichneten Linien.', 'Width of the drawn lines.'),
    'Solarisierung': ('Umkehrung heller Töne.', 'Inversion of bright tones.'),
    'Abstufungen': ('Zahl der Farbstufen.', 'Number of colour levels.'),
    'Linienhärte': ('Härte der gezeichneten Linien.', 'Hardness of the drawn lines.'),
    'Breite': ('Breite des Bereichs.', 'Width of the area.'),
    'Schärfegrenze': ('Linie, entlang der das Bild scharf bleibt.', 'Line along which the picture stays sharp.'),
    'Wassertiefe': ('Tiefe in Metern, die das Wasser nachahmt.', 'Depth in metres the water imitates.'),
    'horizontal Frequenz': ('Zahl der Wellen waagerecht.', 'Number of waves horizontally.'),
    'vertikal Frequenz': ('Zahl der Wellen senkrecht.', 'Number of waves vertically.'),
    'horizontal Amplitude': ('Höhe der Wellen waagerecht.', 'Height of the waves horizontally.'),
    'vertikal Amplitude': ('Höhe der Wellen senkrecht.', 'Height of the waves vertically.'),
    'Wellenreflektion': ('Kurve, die die Stärke der Wellen über die Helligkeit steuert.',
                         'Curve that controls the waves\' strength by brightness.'),
    'Rundung': ('Rundung der Rahmenecken.', 'Rounding of the frame\'s corners.'),
    'Randfarbe': ('Farbe des Rahmens.', 'Colour of the frame.'),
}
# Parameters whose meaning depends on the operator: (operator name, parameter) -> German, English.
PARAM_HELP_OP = {
    ('Rahmen', 'Breite'): ('Breite des Rahmens.', 'Width of the frame.'),
    ('Tilt Shift', 'Breite'): ('Breite des scharfen Streifens.', 'Width of the sharp band.'),
    ('Tilt Shift', 'Farbe'): ('Farbsättigung des Ergebnisses.', 'Colour saturation of the result.'),
    ('Fokus', 'Radius'): ('Größe des scharfen Bereichs um das Zentrum.', 'Size of the sharp area around the centre.'),
    ('Vignettierung', 'Schärfe'): ('Wie hart der Übergang der Vignette ist.', 'How hard the vignette\'s transition is.'),
    ('Vignettierung', 'Farbton'): ('Farbe der Vignette.', 'Colour of the vignette.'),
    ('Wachsbild', 'Position'): ('Richtung, aus der das Licht auf das Wachs fällt.', 'Direction from which the light falls on the wax.'),
    ('Foto-Reflektor', 'Position'): ('Ort des Reflektors.', 'Place of the reflector.'),
    ('Foto-Reflektor', 'Farbe'): ('Farbe des reflektierten Lichts.', 'Colour of the reflected light.'),
    ('Comic-Stil', 'Farbe'): ('Farbe der Konturen.', 'Colour of the outlines.'),
    ('manueller Weißabgleich', 'Farbe'): ('Farbe, die neutral grau werden soll.', 'Colour that should become neutral grey.'),
}

# ---- panel, lists and picker: (context, source) -> (German or None, English)
UI = {
    ('HDRMainWindow', 'Expertenmodus'): (None, 'Expert mode'),
    ('HDRPositionPicker', 'Pipette'): (None, 'Pipette'),
    ('HDRPositionPicker', 'eSplGradation custom'): ('benutzerdefiniert', 'custom'),
    ('HDRPositionPicker', 'eSplGradation linear'): ('linear', 'linear'),
    ('HDRPositionPicker', 'eSplGradation over exposed'): ('überbelichtet', 'over-exposed'),
    ('HDRPositionPicker', 'eSplGradation under exposed'): ('unterbelichtet', 'under-exposed'),
    ('HDRPositionPicker', 'eSplGradation compress'): ('komprimieren', 'compress'),
    ('HDRPositionPicker', 'eSplGradation expand'): ('spreizen', 'expand'),
    ('HDRPositionPicker', 'eSplGradation compress intense'): ('stark komprimieren', 'compress strongly'),
    ('HDRPositionPicker', 'eSplGradation overexpand'): ('überspreizen', 'over-expand'),
    ('HDRPositionPicker', 'eSplEffect custom'): ('benutzerdefiniert', 'custom'),
    ('HDRPositionPicker', 'eSplEffect flat'): ('überall', 'everywhere'),
    ('HDRPositionPicker', 'eSplEffect lights'): ('Lichter', 'highlights'),
    ('HDRPositionPicker', 'eSplEffect midtones'): ('Mitteltöne', 'midtones'),
    ('HDRPositionPicker', 'eSplEffect shadows'): ('Schatten', 'shadows'),
    ('HDRPositionPicker', 'eSplEffect extremes'): ('Lichter und Schatten', 'highlights and shadows'),
    ('HDRPositionPicker', 'eSplEffect constant low'): ('sanft ansteigend', 'gently rising'),
    ('HDRPositionPicker', 'eSplEffect cut extremes'): ('abfallend', 'falling'),
    ('HDRTonemappingListWidget', 'hinzufügen'): (None, 'add'),
    ('HDRPostProcessListWidget', 'm_pFilterAllAct'): ('alle Filter anzeigen', 'show all filters'),
    ('HDRPostProcessListWidget', 'm_pFilterEnhanceAct'): ('Kantenfilter', 'Edge filters'),
    ('HDRPostProcessListWidget', 'm_pFilterGeometryAct'): ('Geometriefilter', 'Geometry filters'),
    ('HDRPostProcessListWidget', 'm_pFilterExposureAct'): ('Belichtungsfilter', 'Exposure filters'),
    ('HDRPostProcessListWidget', 'm_pFilterColorizeAct'): ('Farbfilter', 'Colour filters'),
    ('HDRPostProcessListWidget', 'm_pFilterSmoothAct'): ('Glättungsfilter', 'Smoothing filters'),
    ('HDRPostProcessListWidget', 'm_pFilterArtisticAct'): ('künstlerische Filter', 'Artistic filters'),
    ('HDRPostProcessListWidget', 'm_pFilterNoneAct'): ('alle Filter ausblenden', 'hide all filters'),
    ('_QListWidget', 'aktivieren'): (None, 'activate'),
    ('_QListWidget', 'deaktivieren'): (None, 'deactivate'),
    ('_QListWidget', 'm_pFilterAllActivateAct'): ('alle aktivieren', 'activate all'),
    ('_QListWidget', 'm_pFilterAllToggleAct'): ('bis hierher aktivieren', 'activate up to here'),
    ('_QListWidget', 'm_pFilterAllSingleAct'): ('nur diesen aktivieren', 'activate only this one'),
    ('_QListWidget', 'm_pFilterAllDeactivateAct'): ('alle deaktivieren', 'deactivate all'),
    ('_QListWidget', 'kopieren'): (None, 'copy'),
    ('_QListWidget', 'zurücksetzen'): (None, 'reset'),
    ('_QListWidget', 'zum Listenanfang'): (None, 'to the top'),
    ('_QListWidget', 'zum Listenende'): (None, 'to the bottom'),
    ('_QListWidget', 'entfernen'): (None, 'remove'),
    ('_QListWidget', 'alle entfernen'): (None, 'remove all'),
    ('HDRPostProcessingDockWidget', 'Tonemapping'): (None, 'Tone mapping'),
    ('HDRPostProcessingDockWidget', 'tooltip Tonemapping groupBox'):
        ('Tonemapping-Operatoren: Doppelklick oder Kontextmenü fügt einen Operator zu den gewählten Filtern hinzu.',
         'Tone-mapping operators: a double click or the context menu adds an operator to the chosen filters.'),
    ('HDRPostProcessingDockWidget', 'Post-Processing Filter'): (None, 'Post-processing filters'),
    ('HDRPostProcessingDockWidget', 'tooltip Post-Processing Filter groupBox'):
        ('Filter zum Nachbearbeiten: Doppelklick fügt einen Filter hinzu; das Kontextmenü blendet Filtergruppen ein und aus.',
         'Filters for finishing: a double click adds a filter; the context menu shows and hides filter groups.'),
    ('HDRPostProcessingDockWidget', 'alle aktivieren'): (None, 'show all'),
    ('HDRPostProcessingDockWidget', 'alle deaktivieren'): (None, 'hide all'),
    ('HDRPostProcessingDockWidget', 'Kantenfilter'): (None, 'Edge filters'),
    ('HDRPostProcessingDockWidget', 'Geometriefilter'): (None, 'Geometry filters'),
    ('HDRPostProcessingDockWidget', 'Belichtungsfilter'): (None, 'Exposure filters'),
    ('HDRPostProcessingDockWidget', 'Farbfilter'): (None, 'Colour filters'),
    ('HDRPostProcessingDockWidget', 'Glättungsfilter'): (None, 'Smoothing filters'),
    ('HDRPostProcessingDockWidget', 'künstlerische Filter'): (None, 'Artistic filters'),
    ('HDRPostProcessingDockWidget', 'Grauwandlung'): (None, 'Greyscale conversion'),
    ('HDRPostProcessingDockWidget', 'Farbton'): (None, 'Hue'),
    ('HDRPostProcessingDockWidget', '-180°'): (None, '-180°'),
    ('HDRPostProcessingDockWidget', '180°'): (None, '180°'),
    ('HDRPostProcessingDockWidget', 'tooltip Greyscale Farbton Slider'):
        ('Farbton, der im Graubild am hellsten erscheint.', 'Hue that appears brightest in the grey picture.'),
    ('HDRPostProcessingDockWidget', 'Intensität'): (None, 'Intensity'),
    ('HDRPostProcessingDockWidget', 'normal'): (None, 'normal'),
    ('HDRPostProcessingDockWidget', 'hell'): (None, 'bright'),
    ('HDRPostProcessingDockWidget', 'tooltip Greyscale Intensity Slider'):
        ('Wie stark der gewählte Farbton aufgehellt wird.', 'How strongly the chosen hue is brightened.'),
    ('HDRPostProcessingDockWidget', 'Filmtyp'): (None, 'Film type'),
    ('HDRPostProcessingDockWidget', 'Tooltip Filmtyp'):
        ('Filmtyp, der auf alle Voreinstellungen angewendet wird.', 'Film type applied to every preset.'),
    ('HDRPostProcessingDockWidget', 'Tooltip Filmtyp PreButton'):
        ('Filmtyp vor den gewählten Filtern anwenden.', 'Apply the film type before the chosen filters.'),
    ('HDRPostProcessingDockWidget', 'Tooltip Filmtyp PostButton'):
        ('Filmtyp nach den gewählten Filtern anwenden.', 'Apply the film type after the chosen filters.'),
    ('HDRPostProcessingDockWidget', 'gewählte Filter'): (None, 'Chosen filters'),
    ('HDRPostProcessingDockWidget', 'tooltip gewählte Filter groupBox'):
        ('Die Filter, die nacheinander auf das Bild angewendet werden. Das Häkchen schaltet einen Filter ein und aus; ziehen Sie Einträge, um die Reihenfolge zu ändern.',
         'The filters applied to the picture one after another. The tick switches a filter on and off; drag entries to change the order.'),
    ('HDRPostProcessingDockWidget', 'alle gewählten Filter aktivieren'): (None, 'activate all chosen filters'),
    ('HDRPostProcessingDockWidget', 'alle bis zum selektierten Filter einschalten'): (None, 'switch on all filters up to the selected one'),
    ('HDRPostProcessingDockWidget', 'nur selektierten Filter einschalten'): (None, 'switch on only the selected filter'),
    ('HDRPostProcessingDockWidget', 'alle gewählten Filter deaktivieren'): (None, 'deactivate all chosen filters'),
    ('HDRPostProcessingDockWidget', '360 Grad Panorama mode'): (None, '360 degree panorama mode'),
    ('HDRPostProcessingDockWidget', 'tooltip 360 Grad Panorama mode'):
        ('Für 360°-Panoramen: Filter setzen am linken Rand auf dem rechten fort, so dass keine Naht entsteht.',
         'For 360° panoramas: filters continue across the left and right edges so that no seam appears.'),
    ('HDRPostProcessingDockWidget', 'Deckkraft'): (None, 'Opacity'),
    ('HDRPostProcessingDockWidget', 'Tooltip LayerEffekt SpinBox'):
        ('Deckkraft, mit der das Ergebnis des Filters über das Bild gelegt wird.',
         'Opacity with which the filter\'s result is laid over the picture.'),
    ('HDRPostProcessingDockWidget', 'keine Parameter verfügbar'): (None, 'no parameters available'),
    ('HDRPostProcessingDockWidget', 'HDRPostProcessingDockWidget'):
        ('<h3>Expertenmodus</h3><p>Hier stellen Sie die Filter der gewählten Voreinstellung Schritt für Schritt zusammen.</p>'
         '<ul><li><b>Tonemapping</b> und <b>Post-Processing Filter</b>: Doppelklick auf einen Eintrag hängt ihn an die gewählten Filter an. '
         'Das Kontextmenü der Filterliste blendet Filtergruppen ein und aus.</li>'
         '<li><b>gewählte Filter</b>: werden von oben nach unten auf das Bild angewendet. Das Häkchen schaltet einen Filter ein und aus, '
         'Ziehen ändert die Reihenfolge, das Kontextmenü kopiert, setzt zurück und entfernt.</li>'
         '<li>Unter der Liste stehen die Einstellungen des gewählten Filters.</li></ul>',
         '<h3>Expert mode</h3><p>Here you put together the filters of the chosen preset step by step.</p>'
         '<ul><li><b>Tone mapping</b> and <b>Post-processing filters</b>: a double click on an entry appends it to the chosen filters. '
         'The filter list\'s context menu shows and hides filter groups.</li>'
         '<li><b>Chosen filters</b>: applied to the picture from top to bottom. The tick switches a filter on and off, '
         'dragging changes the order, and the context menu copies, resets and removes.</li>'
         '<li>The settings of the selected filter are shown below the list.</li></ul>'),
    ('PPOperators.xml', 'tooltip LayerEffekt Combo'):
        ('Art, wie das Ergebnis des Filters mit dem Bild verrechnet wird.', 'How the filter\'s result is blended with the picture.'),
}


def catalogue_table(offered, tooltip_key):
    """(context, source) -> (German or None, English) for the catalogue's texts."""
    table = {}
    for op in offered:
        name, kernel, _, _, params = op
        table[('PPOperators.xml', name)] = (None, EN[name])
        de, en = OPERATOR_HELP[kernel]
        table[('PPOperators.xml', 'tooltip ' + kernel)] = (de, en)
        for kind, p in params:
            table[('PPOperators.xml', p['name'])] = (None, EN[p['name']])
            if kind == 'slider':
                table[('PPOperators.xml', p['low'])] = (None, EN[p['low']])
                table[('PPOperators.xml', p['high'])] = (None, EN[p['high']])
            key = tooltip_key(op, kind, p)
            de, en = PARAM_HELP_OP.get((name, p['name']), PARAM_HELP[p['name']])
            table[('PPOperators.xml', key)] = (de, en)
    return table


US_SPELLING = [('colour', 'color'), ('Colour', 'Color'), ('grey', 'gray'), ('Grey', 'Gray'), ('centre', 'center'),
               ('Centre', 'Center'), ('Solarisation', 'Solarization'), ('emphasises', 'emphasizes'),
               ('metres', 'meters'), ('moulded', 'molded')]


def american(text):
    for gb, us in US_SPELLING:
        text = text.replace(gb, us)
    return text


def fill(root, offered, tooltip_key):
    table = dict(UI)
    table.update(catalogue_table(offered, tooltip_key))
    for locale in ('de_DE', 'en_GB', 'en_US', 'fr_FR', 'it_IT', 'es_ES'):
        path = os.path.join(root, 'translations', f'brivanto_{locale}.ts')
        with open(path, encoding='utf-8') as f:
            text = f.read()
        filled = 0

        def context_block(m):
            nonlocal filled
            block = m.group(0)
            ctx = html.unescape(re.search(r'<name>(.*?)</name>', block).group(1))

            def message(mm):
                nonlocal filled
                msg = mm.group(0)
                src = html.unescape(re.search(r'<source>(.*?)</source>', msg, re.S).group(1))
                entry = table.get((ctx, src))
                if not entry or '<translation type="unfinished">' not in msg:
                    return msg
                de, en = entry
                value = de if locale == 'de_DE' else en if locale.startswith('en') else None
                if locale in ('fr_FR', 'it_IT', 'es_ES') and (ctx, src) in ROMANCE:
                    value = ROMANCE[(ctx, src)][('fr_FR', 'it_IT', 'es_ES').index(locale)]
                if value and locale == 'en_US':
                    value = american(value)
                unfinished = False
                if (value is None and locale in ('fr_FR', 'it_IT', 'es_ES') and de is not None and
                        not re.search(r'<translation type="unfinished">[^<]', msg)):
                    # A key without a translation would show as the key itself: English until
                    # translated, still marked unfinished.
                    value, unfinished = en, True
                if value is None:
                    return msg
                filled += 1
                esc = value.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace("'", '&apos;').replace('"', '&quot;')
                return re.sub(r'<translation type="unfinished">[^<]*</translation>', lambda _: ('<translation type="unfinished">' if unfinished else '<translation>') + esc + '</translation>', msg)
            return re.sub(r'<message>.*?</message>', message, block, flags=re.S)
        text = re.sub(r'<context>.*?</context>', context_block, text, flags=re.S)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        print(f'{locale}: {filled} filled')


# ---- French, Italian and Spanish for the panel's short texts (the catalogue help stays English
# in these locales until translated).
ROMANCE = {
    ('HDRMainWindow', 'Expertenmodus'): ('Mode expert', 'Modalità esperto', 'Modo experto'),
    ('HDRPositionPicker', 'Pipette'): ('Pipette', 'Contagocce', 'Cuentagotas'),
    ('HDRPositionPicker', 'eSplGradation custom'): ('personnalisé', 'personalizzato', 'personalizado'),
    ('HDRPositionPicker', 'eSplGradation linear'): ('linéaire', 'lineare', 'lineal'),
    ('HDRPositionPicker', 'eSplGradation over exposed'): ('surexposé', 'sovraesposto', 'sobreexpuesto'),
    ('HDRPositionPicker', 'eSplGradation under exposed'): ('sous-exposé', 'sottoesposto', 'subexpuesto'),
    ('HDRPositionPicker', 'eSplGradation compress'): ('compresser', 'comprimere', 'comprimir'),
    ('HDRPositionPicker', 'eSplGradation expand'): ('étendre', 'espandere', 'expandir'),
    ('HDRPositionPicker', 'eSplGradation compress intense'): ('compresser fortement', 'comprimere molto', 'comprimir mucho'),
    ('HDRPositionPicker', 'eSplGradation overexpand'): ('sur-étendre', 'sovraespandere', 'sobreexpandir'),
    ('HDRPositionPicker', 'eSplEffect custom'): ('personnalisé', 'personalizzato', 'personalizado'),
    ('HDRPositionPicker', 'eSplEffect flat'): ('partout', 'ovunque', 'en todas partes'),
    ('HDRPositionPicker', 'eSplEffect lights'): ('hautes lumières', 'luci', 'luces'),
    ('HDRPositionPicker', 'eSplEffect midtones'): ('tons moyens', 'mezzitoni', 'medios tonos'),
    ('HDRPositionPicker', 'eSplEffect shadows'): ('ombres', 'ombre', 'sombras'),
    ('HDRPositionPicker', 'eSplEffect extremes'): ('lumières et ombres', 'luci e ombre', 'luces y sombras'),
    ('HDRPositionPicker', 'eSplEffect constant low'): ('montée douce', 'salita dolce', 'subida suave'),
    ('HDRPositionPicker', 'eSplEffect cut extremes'): ('descendant', 'discendente', 'descendente'),
    ('HDRTonemappingListWidget', 'hinzufügen'): ('ajouter', 'aggiungi', 'añadir'),
    ('HDRPostProcessListWidget', 'm_pFilterAllAct'): ('afficher tous les filtres', 'mostra tutti i filtri', 'mostrar todos los filtros'),
    ('HDRPostProcessListWidget', 'm_pFilterEnhanceAct'): ('Filtres de contours', 'Filtri dei bordi', 'Filtros de bordes'),
    ('HDRPostProcessListWidget', 'm_pFilterGeometryAct'): ('Filtres géométriques', 'Filtri geometrici', 'Filtros geométricos'),
    ('HDRPostProcessListWidget', 'm_pFilterExposureAct'): ("Filtres d'exposition", 'Filtri di esposizione', 'Filtros de exposición'),
    ('HDRPostProcessListWidget', 'm_pFilterColorizeAct'): ('Filtres de couleur', 'Filtri di colore', 'Filtros de color'),
    ('HDRPostProcessListWidget', 'm_pFilterSmoothAct'): ('Filtres de lissage', 'Filtri di smussatura', 'Filtros de suavizado'),
    ('HDRPostProcessListWidget', 'm_pFilterArtisticAct'): ('Filtres artistiques', 'Filtri artistici', 'Filtros artísticos'),
    ('HDRPostProcessListWidget', 'm_pFilterNoneAct'): ('masquer tous les filtres', 'nascondi tutti i filtri', 'ocultar todos los filtros'),
    ('_QListWidget', 'aktivieren'): ('activer', 'attiva', 'activar'),
    ('_QListWidget', 'deaktivieren'): ('désactiver', 'disattiva', 'desactivar'),
    ('_QListWidget', 'm_pFilterAllActivateAct'): ('tout activer', 'attiva tutti', 'activar todos'),
    ('_QListWidget', 'm_pFilterAllToggleAct'): ("activer jusqu'ici", 'attiva fino a qui', 'activar hasta aquí'),
    ('_QListWidget', 'm_pFilterAllSingleAct'): ('activer seulement celui-ci', 'attiva solo questo', 'activar solo este'),
    ('_QListWidget', 'm_pFilterAllDeactivateAct'): ('tout désactiver', 'disattiva tutti', 'desactivar todos'),
    ('_QListWidget', 'kopieren'): ('copier', 'copia', 'copiar'),
    ('_QListWidget', 'zurücksetzen'): ('réinitialiser', 'ripristina', 'restablecer'),
    ('_QListWidget', 'zum Listenanfang'): ('au début', "all'inizio", 'al principio'),
    ('_QListWidget', 'zum Listenende'): ('à la fin', 'alla fine', 'al final'),
    ('_QListWidget', 'entfernen'): ('supprimer', 'rimuovi', 'quitar'),
    ('_QListWidget', 'alle entfernen'): ('tout supprimer', 'rimuovi tutti', 'quitar todos'),
    ('HDRPostProcessingDockWidget', 'Tonemapping'): ('Mappage tonal', 'Tone mapping', 'Mapeo tonal'),
    ('HDRPostProcessingDockWidget', 'Post-Processing Filter'): ('Filtres de post-traitement', 'Filtri di post-elaborazione', 'Filtros de posprocesado'),
    ('HDRPostProcessingDockWidget', 'alle aktivieren'): ('tout afficher', 'mostra tutti', 'mostrar todos'),
    ('HDRPostProcessingDockWidget', 'alle deaktivieren'): ('tout masquer', 'nascondi tutti', 'ocultar todos'),
    ('HDRPostProcessingDockWidget', 'Kantenfilter'): ('Filtres de contours', 'Filtri dei bordi', 'Filtros de bordes'),
    ('HDRPostProcessingDockWidget', 'Geometriefilter'): ('Filtres géométriques', 'Filtri geometrici', 'Filtros geométricos'),
    ('HDRPostProcessingDockWidget', 'Belichtungsfilter'): ("Filtres d'exposition", 'Filtri di esposizione', 'Filtros de exposición'),
    ('HDRPostProcessingDockWidget', 'Farbfilter'): ('Filtres de couleur', 'Filtri di colore', 'Filtros de color'),
    ('HDRPostProcessingDockWidget', 'Glättungsfilter'): ('Filtres de lissage', 'Filtri di smussatura', 'Filtros de suavizado'),
    ('HDRPostProcessingDockWidget', 'künstlerische Filter'): ('Filtres artistiques', 'Filtri artistici', 'Filtros artísticos'),
    ('HDRPostProcessingDockWidget', 'Grauwandlung'): ('Conversion en gris', 'Conversione in grigio', 'Conversión a gris'),
    ('HDRPostProcessingDockWidget', 'Farbton'): ('Teinte', 'Tonalità', 'Tono'),
    ('HDRPostProcessingDockWidget', '-180°'): ('-180°', '-180°', '-180°'),
    ('HDRPostProcessingDockWidget', '180°'): ('180°', '180°', '180°'),
    ('HDRPostProcessingDockWidget', 'Intensität'): ('Intensité', 'Intensità', 'Intensidad'),
    ('HDRPostProcessingDockWidget', 'normal'): ('normal', 'normale', 'normal'),
    ('HDRPostProcessingDockWidget', 'hell'): ('clair', 'chiaro', 'claro'),
    ('HDRPostProcessingDockWidget', 'Filmtyp'): ('Type de film', 'Tipo di pellicola', 'Tipo de película'),
    ('HDRPostProcessingDockWidget', 'gewählte Filter'): ('Filtres choisis', 'Filtri scelti', 'Filtros elegidos'),
    ('HDRPostProcessingDockWidget', 'alle gewählten Filter aktivieren'): ('activer tous les filtres choisis', 'attiva tutti i filtri scelti', 'activar todos los filtros elegidos'),
    ('HDRPostProcessingDockWidget', 'alle bis zum selektierten Filter einschalten'): ("activer les filtres jusqu'au filtre sélectionné", 'attiva i filtri fino a quello selezionato', 'activar los filtros hasta el seleccionado'),
    ('HDRPostProcessingDockWidget', 'nur selektierten Filter einschalten'): ('activer seulement le filtre sélectionné', 'attiva solo il filtro selezionato', 'activar solo el filtro seleccionado'),
    ('HDRPostProcessingDockWidget', 'alle gewählten Filter deaktivieren'): ('désactiver tous les filtres choisis', 'disattiva tutti i filtri scelti', 'desactivar todos los filtros elegidos'),
    ('HDRPostProcessingDockWidget', '360 Grad Panorama mode'): ('Mode panorama 360 degrés', 'Modalità panorama a 360 gradi', 'Modo panorama de 360 grados'),
    ('HDRPostProcessingDockWidget', 'Deckkraft'): ('Opacité', 'Opacità', 'Opacidad'),
    ('HDRPostProcessingDockWidget', 'keine Parameter verfügbar'): ('aucun paramètre disponible', 'nessun parametro disponibile', 'ningún parámetro disponible'),
}

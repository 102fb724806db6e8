#!/usr/bin/env python3
"""Writes the post-processing operator catalogue and its texts.

  gen_ppoperators.py            writes chains/operators/PPOperators.xml and
                                postprocessing/ppoperatortexts.cpp (the catalogue's
                                translatable texts as QT_TRANSLATE_NOOP entries, so lupdate
                                finds them)
  gen_ppoperators.py --ts       also fills the German and English translations of those
                                texts (and of the panel's own keys) into translations/*.ts;
                                run it after the update_translations target.

The catalogue is data: each offered operator with its kernel, type, step flags and parameters,
then the operators the program keeps in the file but does not offer (version 3 or visible 0).
"""
import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Area codes of the tool-tip keys, by operator type.
AREA = {'tonemapping': 'TM', 'enhance': 'EN', 'geometry': 'GE', 'exposure': 'EX', 'color': 'CO',
        'smooth': 'SM', 'artwork': 'AR'}

HUE = 'stop:0.0 #00ffff, stop:0.16 #0000ff, stop:0.33 #ff00ff, stop:0.5 #ff0000, stop:0.66 #ffff00, stop:0.83 #00ff00, stop:1.0 #00ffff'
GREY = 'stop:0 #7f7f7f, stop:1 #ffffff'
DARKLIGHT = 'stop:0 #000000, stop:1 #ffffff'
TEMPERATURE = 'stop:0 #5f8fff, stop:0.4 #ffffff, stop:1 #ff8c1a'


def grad(c0, c1, mid=None):
    return f'stop:0 {c0}, stop:0.5 {mid}, stop:1 {c1}' if mid else f'stop:0 {c0}, stop:1 {c1}'


def S(name, lo, hi, unit, default, low, high, hidden=False, style=' '):
    return ('slider', dict(name=name, min=lo, max=hi, unit=unit, default=default, low=low, high=high,
                           hidden=hidden, style=style))


def P(name, x, y, marker):
    return ('position', dict(name=name, x=x, y=y, type=marker))


def L(name, x1, y1, x2, y2):
    return ('line', dict(name=name, x1=x1, y1=y1, x2=x2, y2=y2))


def C(name, category, default, hidden=False):
    return ('spline', dict(name=name, category=category, default=default, hidden=hidden))


def K(name, r, g, b):
    return ('color', dict(name=name, r=r, g=g, b=b))


MASK = C('Maskierung', 1, 1)
TM = [S('Radius', 1, 500, 'px', '0.5', 'klein', 'groß'), None, S('Lichtkompression', 0, 100, '%', '0.25', 'gering', 'stark')]


def tm(intensity, macro, micro):
    return [S('Radius', 1, 500, 'px', '0.5', 'klein', 'groß'),
            S('Intensität', 0, 100, '%', intensity, 'niedrig', 'hoch', style=GREY),
            S('Lichtkompression', 0, 100, '%', '0.25', 'gering', 'stark'),
            S('Makrodetail', 0, 100, '%', macro, 'gering', 'stark'),
            S('Mikrodetail', 0, 100, '%', micro, 'gering', 'stark'), MASK]


# (name, kernel, type, flags, parameters); flags: precalcSmooth, readBWpoint, calcBW, calcGradation
OFFERED = [
    ('Tonemapping Fattal', 'KQ_calcPixelTMfattal', 'tonemapping', dict(calcGradation=1), tm('0.65', '0.5', '0.0')),
    ('Tonemapping Mittelwert', 'KQ_calcPixelTMmeanlog', 'tonemapping', dict(calcGradation=1), tm('0.701', '0.5', '0.0')),
    ('Tonemapping Mittelwert-Exponent', 'KQ_calcPixelTMmeanexp', 'tonemapping', dict(calcGradation=1), tm('0.701', '0.5', '0.0')),
    ('Tonemapping Sigmoid', 'KQ_calcPixelTMsigmoid', 'tonemapping', dict(calcGradation=1), tm('0.701', '0.4', '0.00')),
    ('Tonemapping Surreal', 'KQ_calcPixelTMmeandiff', 'tonemapping', dict(calcGradation=1), tm('0.701', '0.6', '0.10')),
    ('Kantenverstärker', 'KQ_calcPixelEnhance', 'enhance', {}, [
        S('Radius', 1, 500, 'px', '0.7', 'klein', 'groß'), S('Makrodetail', 0, 100, '%', '0.6', 'gering', 'stark'),
        S('Mikrodetail', 0, 100, '%', '0.1', 'gering', 'stark'), MASK]),
    ('Farbton Kantenverstärker', 'KQ_calcPixelColorEnhance', 'enhance', {}, [
        S('Radius', 1, 500, 'px', '0.7', 'klein', 'groß'), S('Makrodetail', 0, 100, '%', '0.5', 'gering', 'stark'),
        S('Mikrodetail', 0, 100, '%', '0.2', 'gering', 'stark'), K('Farbton', '1.0', '1.0', '1.0')]),
    ('Schärfen', 'KQ_calcPixelSharpen', 'enhance', {}, [S('Stärke', 0, 100, '%', '0.5', 'gering', 'stark'), MASK]),
    ('Entrauschen', 'KQ_calcPixelDeNoiseAverage', 'enhance', {}, [S('Schärfe', 0, 100, '%', '0.1', 'scharf', 'weich'), MASK]),
    ('Entrauschen (Median)', 'KQ_calcPixelDeNoiseMedian', 'enhance', {}, [S('Schärfe', 0, 100, '%', '0.5', 'scharf', 'weich'), MASK]),
    ('Himmel entrauschen', 'KQ_calcPixelSkySmooth', 'enhance', {}, [
        S('Radius', 1, 500, 'px', '0.25', 'gering', 'hoch', hidden=True), S('Schärfe', 0, 100, '%', '0.5', 'scharf', 'weich'),
        K('Himmelfarbe', '0.39', '0.50', '0.74')]),
    ('Drehung', 'KQ_calcPixelRotate', 'geometry', {}, [
        S('Winkel', -180, 180, '°', '0.5', 'links', 'rechts'), S('Twist', -180, 180, '°', '0.5', 'links', 'rechts'),
        S('Zoom', 100, 200, '%', '0.0', '1:1', '2-fach'), P('Zentrum', '0.5', '0.5', 0)]),
    ('Linsenkorrektur', 'KQ_calcPixelLensCorrection', 'geometry', {}, [
        S('Stärke', 0, 100, '%', '0.2', 'gering', 'hoch'), P('Position', '0.5', '0.5', 0)]),
    ('Airbag', 'KQ_calcPixelAirbag', 'geometry', {}, [
        S('Verzerrung', 0, 100, '%', '0.25', 'keine', 'hoch'), S('Zoom', 100, 200, '%', '0.0', '1:1', '2-fach'),
        P('Position', '0.5', '0.5', 0)]),
    ('automatischer Schwarz/Weißpunkt', 'KQ_calcPixelautomaticbwpoint', 'exposure', dict(readBWpoint=1), []),
    ('Helligkeit Kontrast Gamma', 'KQ_calcPixelBasicTools', 'exposure', {}, [
        S('Helligkeit', -100, 100, '%', '0.5', 'niedrig', 'hoch', style=DARKLIGHT),
        S('Kontrast', -100, 100, '%', '0.5', 'niedrig', 'hoch', style=GREY),
        S('Gamma Korrektur', -100, 100, '%', '0.5', 'geringer', 'stärker'), MASK]),
    ('Licht/Schatten anpassen', 'KQ_calcPixelLightShadow', 'exposure', {}, [
        S('Lichter abschneiden', 50, 100, ' ', '1.0', '50% grau', 'weiß', style=GREY),
        S('Schatten abschneiden', 0, 50, ' ', '0.0', 'schwarz', '50% grau', style='stop:0 #000000, stop:1 #7f7f7f'),
        S('Lichter anpassen', -100, 100, '%', '0.5', 'dunkler', 'heller', style=DARKLIGHT),
        S('Schatten anpassen', -100, 100, '%', '0.5', 'dunkler', 'heller', style=DARKLIGHT)]),
    ('manueller Schwarz/Weißpunkt', 'KQ_calcPixelmanualbwpoint', 'exposure', {}, [
        S('Schwarzpunkt', 0, 50, '%', '0.0', 'schwarz', '50% grau', style='stop:0 #000000, stop:1 #7f7f7f'),
        S('Weißpunkt', 50, 100, '%', '1.00', '50% grau', 'weiß', style=GREY)]),
    ('Vignettierung', 'KQ_calcPixelVignette', 'exposure', {}, [
        S('Intensität', -100, 100, '%', '0.45', 'dunkel', 'hell', style=DARKLIGHT),
        S('Schärfe', 0, 100, '%', '0.10', 'niedrig', 'hoch'), S('Seitenverhältnis', 0, 100, '%', '0.5', 'Kreis', 'Motiv'),
        P('Position', '0.5', '0.5', 0), K('Farbton', '1.00', '1.00', '1.00')]),
    ('Gradationskurve', 'KQ_calcPixelGradationLagrange', 'exposure', {}, [C('Gradationskurve', 0, 1)]),
    ('Graustufenumwandlung', 'KQ_calcPixelGreyscale', 'exposure', {}, [
        S('Rotanteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#ff0000')),
        S('Gelbanteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#ffff00')),
        S('Grünanteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#00ff00')),
        S('Cyananteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#00ffff')),
        S('Blauanteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#0000ff')),
        S('Violettanteil', 0, 200, '%', '0.5', 'gering', 'hoch', style=grad('#000000', '#8000ff'))]),
    ('Körnung hinzufügen', 'KQ_calcPixelAddGrain', 'exposure', {}, [
        S('Körnung', 0, 100, '%', '0.50', 'gering', 'hoch'), S('Glättung', 0, 100, '%', '0.10', 'schwach', 'stark'), MASK]),
    ('Bleach Bypass', 'KQ_calcPixelBleachBypass', 'exposure', {}, [
        S('Stärke', 0, 100, '%', '0.25', 'aus', 'hoch'),
        S('Entfärbung', 0, 100, '%', '0.50', 'farbig', 'farblos', style=grad('#ff7f00', '#7f7f7f')), MASK]),
    ('Veiling Glare', 'KQ_calcPixelVeilingGlare', 'exposure', {}, [
        S('Radius', 1, 500, 'px', '0.75', 'gering', 'hoch'), S('Stärke', 0, 100, '%', '0.60', 'schwach', 'stark'), MASK]),
    ('automatischer lokaler Weißabgleich', 'KQ_calcPixelLocalWhitebalance', 'color', {}, [
        S('Radius', 1, 500, 'px', '0.50', 'gering', 'hoch'), S('Stärke', 0, 100, '%', '0.50', 'niedrig', 'hoch')]),
    ('chromatische Aberrationen korrigieren', 'KQ_calcPixelChromaticAberration', 'color', {}, [
        S('Radius', 1, 50, 'px', '0.6', 'gering', 'hoch', hidden=True), S('Schärfe', 0, 100, '%', '0.5', 'schwach', 'stark')]),
    ('Farbleuchtkraft', 'KQ_calcPixelColorIntensity', 'color', {}, [
        S('Stärke', -100, 300, '%', '0.625', 'niedrig', 'hoch', style=grad('#7f7f7f', '#ff0000', '#bf6060')), MASK]),
    ('Farbtemperatur', 'KQ_calcPixelColorTemperature', 'color', {}, [
        S('Temperatur', 1000, 14500, 'K', '0.353851852', 'kalt', 'warm', style=TEMPERATURE), MASK]),
    ('graue Tinte', 'KQ_calcPixelColorTint', 'color', {}, [
        S('Bleichung', 0, 100, '%', '0.1', 'gering', 'stark', style=grad('#ff7f00', '#7f7f7f')), MASK]),
    ('Farbton Sättigung Belichtung', 'KQ_calcPixelHSL', 'color', {}, [
        S('Farbton', -180, 180, '°', '0.5', 'links drehen', 'rechts drehen', style=HUE),
        S('Sättigung', -100, 100, '%', '0.5', 'niedrig', 'hoch', style=grad('#7f7f7f', '#ff0000')),
        S('Belichtung', -100, 100, '%', '0.5', 'niedrig', 'hoch', style=DARKLIGHT), MASK]),
    ('Licht/Schatten färben', 'KQ_calcPixelColorLightShadow', 'color', {}, [
        S('Lichter färben', 0, 200, '%', '0.5', 'farblos', 'farbig', style=grad('#ffffff', '#ffd27f')),
        S('Schatten färben', 0, 200, '%', '0.5', 'farblos', 'farbig', style=grad('#3f3f3f', '#1f3f7f'))]),
    ('Negativ', 'KQ_calcPixelNegative', 'color', {}, []),
    ('manueller Weißabgleich', 'KQ_calcPixelWhitebalance', 'color', dict(calcBW=1), [K('Farbe', '1.0', '1.0', '1.0')]),
    ('Farbbalance', 'KQ_calcPixelColorBalance', 'color', {}, [
        S('Cyan-Rot', -100, 100, '%', '0.5', 'Cyan', 'Rot', style=grad('#00ffff', '#ff0000', '#7f7f7f')),
        S('Magenta-Grün', -100, 100, '%', '0.5', 'Magenta', 'Grün', style=grad('#ff00ff', '#00ff00', '#7f7f7f')),
        S('Gelb-Blau', -100, 100, '%', '0.5', 'Gelb', 'Blau', style=grad('#ffff00', '#0000ff', '#7f7f7f'))]),
    ('Foto-Reflektor', 'KQ_calcPixelAddReflector', 'color', {}, [P('Position', '0.25', '0.25', 1), K('Farbe', '0.9', '0.9', '0.6')]),
    ('Sepia Tönung', 'KQ_calcPixelSepia', 'color', {}, [MASK, K('Farbton', '0.9', '0.8', '0.6')]),
    ('Farbpalette', 'KQ_calcPixelColorPalette', 'color', {}, [
        S(n, -100, 100, '%', '0.5', 'schwach', 'stark', style=grad('#7f7f7f', c)) for n, c in
        [('Rot', '#ff0000'), ('Orange', '#ff8000'), ('Gelb', '#ffff00'), ('Grün', '#00ff00'), ('Himmelblau', '#00bfff'),
         ('Königsblau', '#0040ff'), ('Lila', '#8000ff'), ('Magenta', '#ff00ff')]]),
    ('Bildleuchten', 'KQ_calcPixelImageBloom', 'smooth', {}, [
        S('Radius', 0, 500, 'px', '0.5', 'gering', 'hoch'), S('Stärke', 0, 100, '%', '0.5', 'niedrig', 'hoch'),
        S('Temperatur', 1000, 14500, 'K', '0.387097', 'kalt', 'warm', style=TEMPERATURE), MASK]),
    ('kantenerhaltende Weichzeichnung', 'KQ_calcPixelImageSmooth', 'smooth', {}, [
        S('Radius', 1, 500, 'px', '0.5', 'gering', 'hoch'), S('Schärfe', 0, 100, '%', '0.25', 'scharf', 'weich'), MASK]),
    ('Farbton Weichzeichnung', 'KQ_calcPixelColorSmooth', 'smooth', {}, [
        S('Radius', 1, 500, 'px', '0.5', 'gering', 'hoch'), S('Schärfe', 0, 100, '%', '0.5', 'scharf', 'weich'),
        K('Farbton', '1.0', '1.0', '1.0')]),
    ('Fokus', 'KQ_calcPixelFocus', 'smooth', {}, [
        S('Weichzeichnung', 1, 500, 'px', '0.75', 'schwach', 'stark'), S('Radius', 0, 100, '%', '0.50', 'klein', 'groß'),
        P('Zentrum', '0.5', '0.5', 0)]),
    ('Wachsbild', 'KQ_calcPixelWaxPaint', 'artwork', {}, [
        S('Radius', 1, 50, 'px', '0.50', 'klein', 'groß'), S('Schärfe', 0, 100, ' ', '0.50', 'gering', 'hoch'),
        P('Position', '0.4', '0.4', 1)]),
    ('Comic-Stil', 'KQ_calcPixelComicPaint', 'artwork', dict(precalcSmooth='95'), [
        S('Radius', 1, 50, 'px', '1.0', 'gering', 'hoch'), S('Linienstärke', 1, 100, '%', '0.4', 'schmal', 'breit'),
        S('Solarisierung', 0, 200, '%', '0.15', 'schwach', 'stark'), S('Abstufungen', 5, 100, ' ', '0.48', 'wenige', 'alle'),
        K('Farbe', '0.01', '0.01', '0.01')]),
    ('Bleistiftzeichnung', 'KQ_calcPixelPencilPaint', 'artwork', dict(precalcSmooth='15'), [
        S('Linienstärke', 1, 100, '%', '0.75', 'schmal', 'breit'), S('Linienhärte', 0, 100, '%', '0.5', 'weich', 'hart'), MASK]),
    ('Tilt Shift', 'KQ_calcPixelTiltShift', 'artwork', dict(precalcSmooth='00'), [
        S('Radius', 1, 500, 'px', '0.35', 'gering', 'hoch'), S('Breite', 1, 100, '%', '0.5', 'schmal', 'breit'),
        S('Farbe', -100, 300, '%', '0.5', 'schwach', 'stark', style=grad('#7f7f7f', '#ff0000', '#bf6060')),
        L('Schärfegrenze', '0.1', '0.4', '0.9', '0.6')]),
    ('Posterize', 'KQ_calcPixelPosterize', 'artwork', {}, [S('Abstufungen', 5, 100, ' ', '0.48', 'wenige', 'alle')]),
    ('Unter Wasser', 'KQ_calcPixelUnderWater', 'artwork', {}, [
        S('Wassertiefe', 0, 50, ' ', '0.3', '0m', '50m', style=grad('#7fbfff', '#00203f'))]),
    ('Wave Distort', 'KQ_calcPixelWaveDistort', 'artwork', {}, [
        S('horizontal Frequenz', 1, 100, '%', '0.3', 'gering', 'hoch'), S('vertikal Frequenz', 1, 100, '%', '0.3', 'gering', 'hoch'),
        S('horizontal Amplitude', 1, 30, '%', '0.3', 'gering', 'hoch'), S('vertikal Amplitude', 1, 30, '%', '0.3', 'gering', 'hoch'),
        S('Zoom', 100, 200, '%', '0.0', '1:1', '2-fach'), C('Wellenreflektion', 1, 1)]),
    ('Rahmen', 'KQ_calcPixelBorder', 'artwork', {}, [
        S('Rundung', 0, 100, '%', '0.6', 'eckig', 'rund'), S('Breite', 0, 100, '%', '0.2', 'niedrig', 'hoch'),
        K('Randfarbe', '0.1', '0.1', '0.1')]),
    ('Sin City', 'KQ_calcPixelSinCity', 'artwork', {}, [C('Gradationskurve', 0, 1, hidden=True), K('Farbton', '0.43', '0.2', '0.2')]),
    ('Sin City Invers', 'KQ_calcPixelInvSinCity', 'artwork', {}, [C('Gradationskurve', 0, 1, hidden=True), K('Farbton', '0.43', '0.2', '0.2')]),
]

# Kept in the file, never offered: (name, kernel, type, reason) with reason 'v3' or 'hidden'.
NOT_OFFERED = [
    ('Tonemapping Quotient', 'KQ_calcPixelTMmeanlin', 'tonemapping', 'v3'),
    ('Tonemapping Gradient-Luminanz', 'KQ_calcPixelTMgradlum', 'tonemapping', 'v3'),
    ('Tonemapping Konstanter Gradient', 'KQ_calcPixelTMconstgradlum', 'tonemapping', 'v3'),
    ('Tonemapping Mittelwert-Gradient', 'KQ_calcPixelTMlummeangrad', 'tonemapping', 'v3'),
    ('Entrauschen (Varianz)', 'KQ_calcPixelDeNoiseVariance', 'enhance', 'v3'),
    ('Entrauschen (Min-Max)', 'KQ_calcPixelDeNoiseMinMax', 'enhance', 'v3'),
    ('Magnet', 'KQ_calcPixelMagnet', 'geometry', 'v3'),
    ('Glasscheibe', 'KQ_calcPixelGlasStruct', 'geometry', 'v3'),
    ('Verwirbeln', 'KQ_calcPixelTwirl', 'geometry', 'v3'),
    ('Spiegelung horizontal', 'KQ_calcPixelXFlip', 'geometry', 'hidden'),
    ('Spiegelung vertikal', 'KQ_calcPixelYFlip', 'geometry', 'hidden'),
    ('Histogramm Abgleich', 'KQ_calcPixelHistogramEqualize', 'exposure', 'v3'),
    ('Lichttuner', 'KQ_calcPixelLightTuner', 'exposure', 'v3'),
    ('Local Contrast', 'KQ_calcPixelLocalContrast', 'exposure', 'v3'),
    ('Struktur (Stoffe)', 'KQ_calcPixelStructureCloth', 'exposure', 'v3'),
    ('Struktur (Risse)', 'KQ_calcPixelStructureCrack', 'exposure', 'v3'),
    ('Struktur (Papier)', 'KQ_calcPixelStructurePaper', 'exposure', 'v3'),
    ('Schwarz-Weiß', 'KQ_calcPixelBlackWhite', 'exposure', 'v3'),
    ('Zentrum belichten', 'KQ_calcPixelCenterLight', 'exposure', 'v3'),
    ('Farbkanal Gamma', 'KQ_calcPixelGammaColor', 'color', 'v3'),
    ('Farbtöne anpassen', 'KQ_calcPixelHueShift', 'color', 'v3'),
    ('Farbtöne belichten', 'KQ_calcPixelHueExpose', 'color', 'v3'),
    ('C64 Farben', 'KQ_calcPixelC64', 'color', 'v3'),
    ('Farbverlauf', 'KQ_calcPixelTiltColor', 'color', 'v3'),
    ('Tageszeit', 'KQ_calcPixelDaytime', 'color', 'v3'),
    ('Farbkanal Weichzeichnung', 'KQ_calcPixelChannelSmooth', 'smooth', 'v3'),
    ('Kreis-Weichzeichnung', 'KQ_calcPixelRadialBlur', 'smooth', 'v3'),
    ('Warp', 'KQ_calcPixelWarp', 'smooth', 'v3'),
    ('gerichtete Weichzeichnung', 'KQ_calcPixelDirBlur', 'smooth', 'v3'),
    ('Gemälde', 'KQ_calcPixelOilpaint', 'artwork', 'v3'),
    ('künstlerischer Kantenverstärker', 'KQ_calcPixelArtworkEnhance', 'artwork', 'v3'),
    ('Folie', 'KQ_calcPixelPlastics', 'artwork', 'v3'),
    ('Solarize', 'KQ_calcPixelColorSolarize', 'artwork', 'v3'),
    ('Nebel', 'KQ_calcPixelTiltFog', 'artwork', 'v3'),
    ('Sternenhimmel', 'KQ_calcPixelStars', 'artwork', 'v3'),
    ('Mond', 'KQ_calcPixelMoon', 'artwork', 'v3'),
    ('Würfel', 'KQ_calcPixelCubify', 'artwork', 'v3'),
    ('Linsenreflexion', 'KQ_calcPixelLensFlare', 'artwork', 'v3'),
    ('Regen', 'KQ_calcPixelRain', 'artwork', 'v3'),
    ('Regenbogen', 'KQ_calcPixelRegenbogen', 'artwork', 'v3'),
    ('Bubble-Tea', 'KQ_calcPixelBubble', 'artwork', 'v3'),
]

TYPES = ['tonemapping', 'enhance', 'geometry', 'exposure', 'color', 'smooth', 'artwork']


def tooltip_key(op, kind, param):
    name, kernel, typ = op[0], op[1], op[2]
    if typ == 'tonemapping':
        return f'tooltip TM {param["name"]}'
    return f'tooltip {AREA[typ]} {name} {param["name"]}'


def attrs(d):
    return ' '.join(f'{k}={quoteattr(str(v))}' for k, v in d.items())


def write_xml():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Written by scripts/gen_ppoperators.py; edit the script, not this file. -->',
             '<!DOCTYPE operators [',
             '  <!ELEMENT operators (operator*)>',
             '  <!ELEMENT operator (slider|position|line|color|spline|combo)*>',
             *[f'  <!ATTLIST {e} ' + ' '.join(f'{a} CDATA #IMPLIED' for a in al.split()) + '>' for e, al in [
                 ('operator', 'name kernel type visible version precalcSmooth readBWpoint calcBW calcGradation'),
                 ('slider', 'name low high unit min max default grating style visible version tooltip'),
                 ('position', 'name x y type visible version tooltip'),
                 ('line', 'name x1 y1 x2 y2 visible version tooltip'),
                 ('color', 'name r g b visible version tooltip'),
                 ('spline', 'name category default visible version tooltip'),
                 ('combo', 'visible version tooltip')]],
             '  <!ELEMENT slider EMPTY>',
             '  <!ELEMENT position EMPTY>',
             '  <!ELEMENT line EMPTY>',
             '  <!ELEMENT color EMPTY>',
             '  <!ELEMENT spline EMPTY>',
             '  <!ELEMENT combo EMPTY>',
             ']>',
             '<operators>']
    for typ in TYPES:
        for op in [o for o in OFFERED if o[2] == typ]:
            name, kernel, _, flags, params = op
            a = dict(name=name, kernel=kernel, type=typ, visible='1', version='1',
                     precalcSmooth=flags.get('precalcSmooth', '0'), readBWpoint=flags.get('readBWpoint', 0),
                     calcBW=flags.get('calcBW', 0), calcGradation=flags.get('calcGradation', 0))
            lines.append(f'  <operator {attrs(a)}>')
            for kind, p in params:
                d = {k: v for k, v in p.items() if k != 'hidden'}
                vis = {'visible': '0' if p.get('hidden') else '1', 'version': '1'}
                if kind == 'slider':
                    d = dict(name=p['name'], low=p['low'], high=p['high'], unit=p['unit'], min=p['min'], max=p['max'],
                             default=p['default'], grating=0, style=p['style'])
                lines.append(f'    <{kind} {attrs({**d, **vis, "tooltip": tooltip_key(op, kind, p)})}/>')
            lines.append(f'    <combo visible="1" version="1" tooltip="tooltip LayerEffekt Combo"/>')
            lines.append('  </operator>')
        for name, kernel, t, why in [o for o in NOT_OFFERED if o[2] == typ]:
            a = dict(name=name, kernel=kernel, type=t, visible='0' if why == 'hidden' else '1',
                     version='3' if why == 'v3' else '1')
            lines.append(f'  <operator {attrs(a)}/>')
    lines.append('</operators>')
    path = os.path.join(ROOT, 'chains', 'operators', 'PPOperators.xml')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    return path


def catalogue_texts():
    """(context, source) of every catalogue text the panel translates, in file order."""
    seen, out = set(), []

    def add(s):
        if s not in seen:
            seen.add(s)
            out.append(s)
    for op in OFFERED:
        name, kernel, _, _, params = op
        add(name)
        add('tooltip ' + kernel)
        for kind, p in params:
            add(p['name'])
            if kind == 'slider':
                add(p['low'])
                add(p['high'])
            add(tooltip_key(op, kind, p))
    add('tooltip LayerEffekt Combo')
    return out


def write_noop(texts):
    path = os.path.join(ROOT, 'postprocessing', 'ppoperatortexts.cpp')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('// Written by scripts/gen_ppoperators.py from the operator catalogue: its translatable\n'
                '// texts, so that the translation tools find them. Nothing reads this table.\n'
                '#include <QtGlobal>\n\n'
                'namespace {\n'
                '[[maybe_unused]] const char* const s_szCatalogueTexts[] = {\n')
        for t in texts:
            f.write(f'    QT_TRANSLATE_NOOP("PPOperators.xml", "{t}"),\n')
        f.write('};\n}  // namespace\n')
    return path


if __name__ == '__main__':
    print(write_xml())
    print(write_noop(catalogue_texts()))
    if '--ts' in sys.argv:
        sys.path.insert(0, os.path.join(ROOT, 'scripts'))
        import ppoperator_translations
        ppoperator_translations.fill(ROOT, OFFERED, tooltip_key)

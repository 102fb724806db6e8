#!/usr/bin/env python3
"""Prints the RGB -> XYZ matrices of the working colour spaces and their inverses, as used in
kernels/colorspaces.cpp.

Each matrix is built from the space's CIE xy primaries and its reference white (tristimulus
values with Y = 1): the columns are the primaries' XYZ (x/y, 1, (1-x-y)/y) scaled by
S = P^-1 W so that RGB (1, 1, 1) maps onto the white. Everything is computed with exact
rationals and rounded to 7 significant digits at the end. The sRGB row is written as it is
commonly published (it differs from the computed one in the seventh digit of a few entries).
The last two rows are the Bradford and von Kries cone-response matrices.
"""
from fractions import Fraction as F

WHITES = {
    'D65': ('0.95047', '1', '1.08883'),
    'D50': ('0.96422', '1', '0.82521'),
    'C': ('0.98074', '1', '1.18232'),
    'E': ('1', '1', '1'),
}

# name, white, (xr, yr, xg, yg, xb, yb)
SPACES = [
    ('sRGB', 'D65', ('0.64', '0.33', '0.30', '0.60', '0.15', '0.06')),
    ('Adobe RGB (1998)', 'D65', ('0.64', '0.33', '0.21', '0.71', '0.15', '0.06')),
    ('ProPhoto RGB', 'D50', ('0.7347', '0.2653', '0.1596', '0.8404', '0.0366', '0.0001')),
    ('Apple RGB', 'D65', ('0.625', '0.34', '0.28', '0.595', '0.155', '0.07')),
    ('Best RGB', 'D50', ('0.7347', '0.2653', '0.215', '0.775', '0.13', '0.035')),
    ('Beta RGB', 'D50', ('0.6888', '0.3112', '0.1986', '0.7551', '0.1265', '0.0352')),
    ('Bruce RGB', 'D65', ('0.64', '0.33', '0.28', '0.65', '0.15', '0.06')),
    ('CIE RGB', 'E', ('0.735', '0.265', '0.274', '0.717', '0.167', '0.009')),
    ('ColorMatch RGB', 'D50', ('0.63', '0.34', '0.295', '0.605', '0.15', '0.075')),
    ('Don RGB 4', 'D50', ('0.696', '0.3', '0.215', '0.765', '0.13', '0.035')),
    ('ECI RGB v2', 'D50', ('0.67', '0.33', '0.21', '0.71', '0.14', '0.08')),
    ('Ekta Space PS5', 'D50', ('0.695', '0.305', '0.26', '0.7', '0.11', '0.005')),
    ('NTSC RGB', 'C', ('0.67', '0.33', '0.21', '0.71', '0.14', '0.08')),
    ('PAL/SECAM RGB', 'D65', ('0.64', '0.33', '0.29', '0.60', '0.15', '0.06')),
    ('SMPTE-C RGB', 'D65', ('0.63', '0.34', '0.31', '0.595', '0.155', '0.07')),
    ('Wide Gamut RGB', 'D50', ('0.735', '0.265', '0.115', '0.826', '0.157', '0.018')),
]

BRADFORD = '0.8951 0.2664 -0.1614 -0.7502 1.7135 0.0367 0.0389 -0.0685 1.0296'
VON_KRIES = '0.40024 0.7076 -0.08081 -0.2263 1.16532 0.0457 0 0 0.91822'

SRGB_PUBLISHED = ('0.4124564 0.3575761 0.1804375 0.2126729 0.7151522 0.072175 0.0193339 0.119192 0.9503041',
                  '3.240454 -1.537138 -0.4985314 -0.969266 1.876011 0.041556 0.0556434 -0.2040259 1.057225')


def inv3(m):
    a, b, c, d, e, f, g, h, i = m
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return [(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
            (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
            (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det]


def mul(m, v):
    return [m[0] * v[0] + m[1] * v[1] + m[2] * v[2],
            m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]]


def rgb_to_xyz(primaries, white):
    xr, yr, xg, yg, xb, yb = map(F, primaries)
    cols = [(x / y, F(1), (1 - x - y) / y) for x, y in ((xr, yr), (xg, yg), (xb, yb))]
    p = [cols[0][0], cols[1][0], cols[2][0], cols[0][1], cols[1][1], cols[2][1],
         cols[0][2], cols[1][2], cols[2][2]]
    s = mul(inv3(p), [F(w) for w in white])
    return [p[k] * s[k % 3] for k in range(9)]


def fmt(x):
    t = '%.7g' % float(x)
    if t in ('-0', '0'):
        return '0.0f'
    if 'e' not in t and '.' not in t:
        t += '.0'
    return t + 'f'


def rows():
    fwd, inv, names = [], [], []
    for name, white, prim in SPACES:
        if name == 'sRGB':
            m = [F(x) for x in SRGB_PUBLISHED[0].split()]
            mi = [F(x) for x in SRGB_PUBLISHED[1].split()]
        else:
            m = rgb_to_xyz(prim, WHITES[white])
            mi = inv3(m)
        fwd.append(m), inv.append(mi), names.append('%s (%s)' % (name, white))
    for name, text in (('Bradford', BRADFORD), ('von Kries', VON_KRIES)):
        m = [F(x) for x in text.split()]
        fwd.append(m), inv.append(inv3(m)), names.append(name)
    return names, fwd, inv


def emit(table, names, mats):
    print('const float %s[KQ_COLORSPACE_COUNT][9] = {' % table)
    for name, m in zip(names, mats):
        print('    // %s' % name)
        print('    {%s,\n     %s,\n     %s},' % (', '.join(fmt(x) for x in m[0:3]),
                                                ', '.join(fmt(x) for x in m[3:6]),
                                                ', '.join(fmt(x) for x in m[6:9])))
    print('};')


if __name__ == '__main__':
    n, f, i = rows()
    emit('ColorSpacesRGBXYZ', n, f)
    print()
    emit('ColorSpacesXYZRGB', n, i)

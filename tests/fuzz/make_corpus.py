#!/usr/bin/env python3
"""Writes the hand-made bad inputs of the fuzz corpus into tests/fuzz/corpus/<target>/.

Deterministic: running it again gives the same files. Seeds that the program itself writes
(a saved project, its data files) come from the targets (BRIVANTO_FUZZ_SEEDS, see
seriesproject.h) and are committed beside these.
"""
import base64
import os
import re
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def truncations(target, name, data, cuts):
    for cut in cuts:
        if cut < len(data):
            put(target, "%s_cut%d" % (name, cut), data[:cut])


def flipped(target, name, data, step):
    b = bytearray(data)
    for i in range(step // 2, len(b), step):
        b[i] ^= 0x5A
    put(target, name + "_flipped", bytes(b))


# ---------------------------------------------------------------------------- images
def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(w, h, bitdepth=8, colour=2, rows=None, idat=None):
    sig = b"\x89PNG\r\n\x1a\n"
    ihdr = png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, bitdepth, colour, 0, 0, 0))
    if idat is None:
        channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        if rows is None:
            rows = b"".join(b"\x00" + bytes((x * 37 + y * 11 + c) & 255 for x in range(w) for c in range(channels * bitdepth // 8))
                            for y in range(h))
        idat = zlib.compress(rows)
    return sig + ihdr + png_chunk(b"IDAT", idat) + png_chunk(b"IEND", b"")


def bmp(w, h, bpp=24, pixels=None, offset=None, size_field=None):
    row = ((w * bpp + 31) // 32) * 4
    if pixels is None:
        pixels = bytes((i * 7) & 255 for i in range(row * abs(h)))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 0, len(pixels), 2835, 2835, 0, 0)
    off = 14 + len(info) if offset is None else offset
    size = 14 + len(info) + len(pixels) if size_field is None else size_field
    return b"BM" + struct.pack("<IHHI", size, 0, 0, off) + info + pixels


def tiff_le(w, h, entries_extra=(), strip=None, ifd_offset=8, next_ifd=0, bits=8):
    """A minimal baseline RGB TIFF; entries_extra replaces or adds tags (tag, type, count, value)."""
    spp = 3
    if strip is None:
        strip = bytes((i * 5) & 255 for i in range(w * h * spp * bits // 8))
    tags = {
        256: (4, 1, w), 257: (4, 1, h), 258: (3, 1, bits), 259: (3, 1, 1), 262: (3, 1, 2),
        273: (4, 1, 0), 277: (3, 1, spp), 278: (4, 1, h), 279: (4, 1, len(strip)),
    }
    for tag, typ, count, value in entries_extra:
        tags[tag] = (typ, count, value)
    n = len(tags)
    ifd_size = 2 + n * 12 + 4
    strip_offset = ifd_offset + ifd_size
    if tags[273][2] == 0:
        tags[273] = (4, 1, strip_offset)
    out = bytearray(b"II*\x00" + struct.pack("<I", ifd_offset))
    out += b"\x00" * (ifd_offset - len(out))
    out += struct.pack("<H", n)
    for tag in sorted(tags):
        typ, count, value = tags[tag]
        if typ == 3 and count == 1:
            out += struct.pack("<HHIHH", tag, typ, count, value & 0xFFFF, 0)
        else:
            out += struct.pack("<HHII", tag, typ, count, value & 0xFFFFFFFF)
    out += struct.pack("<I", next_ifd)
    out += strip
    return bytes(out)


def jpeg_with_exif(exif_body):
    """A JPEG shell with an APP1 Exif segment and no scan (enough for the metadata readers)."""
    app1 = b"Exif\x00\x00" + exif_body
    seg = b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1
    return b"\xff\xd8" + seg + b"\xff\xd9"


def exif_loop():
    # Little-endian TIFF header whose IFD0 links to itself and whose Exif pointer points back.
    body = bytearray(b"II*\x00" + struct.pack("<I", 8))
    body += struct.pack("<H", 2)
    body += struct.pack("<HHII", 0x8769, 4, 1, 8)      # Exif IFD pointer -> IFD0 again
    body += struct.pack("<HHII", 0x010F, 2, 0xFFFFFF, 8)  # Make: count far beyond the segment
    body += struct.pack("<I", 8)                         # next IFD -> itself
    return bytes(body)


# Two colour JPEGs of 16 x 8 (4:2:0 baseline and progressive), the kind the loading road
# decodes with libjpeg itself.
JPEG_420 = base64.b64decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQ"
    "ERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
    "FBQUFBQUFBQUFBQUFBT/wAARCAAIABADASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAj/xAAYEAACAwAAAAAAAAAA"
    "AAAAAAAAARZjkf/EABUBAQEAAAAAAAAAAAAAAAAAAAYI/8QAGhEAAQUBAAAAAAAAAAAAAAAAAAYXU7HRVP/aAAwDAQACEQMR"
    "AD8AjafWLRPrFoBaTTJPmrBy5ymnvT//2Q==")
JPEG_PROGRESSIVE = base64.b64decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQ"
    "ERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
    "FBQUFBQUFBQUFBQUFBT/wgARCAAIABADAREAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAX/xAAWAQEBAQAAAAAAAAAA"
    "AAAAAAAABQf/2gAMAwEAAhADEAAAAb2HSR//xAAVEAEBAAAAAAAAAAAAAAAAAAAAFv/aAAgBAQABBQKORz//xAAWEQADAAAA"
    "AAAAAAAAAAAAAAAAFWH/2gAIAQMBAT8BTwTw/8QAFhEAAwAAAAAAAAAAAAAAAAAAABVh/9oACAECAQE/AXlHlP/EABUQAQEA"
    "AAAAAAAAAAAAAAAAAAAy/9oACAEBAAY/AoQ//8QAFhAAAwAAAAAAAAAAAAAAAAAAABHw/9oACAEBAAE/IaRSP//aAAwDAQAC"
    "AAMAAAAQA//EABQRAQAAAAAAAAAAAAAAAAAAABD/2gAIAQMBAT8QK//EABQRAQAAAAAAAAAAAAAAAAAAABD/2gAIAQIBAT8Q"
    "F//EABQQAQAAAAAAAAAAAAAAAAAAABD/2gAIAQEAAT8QP//Z")


def images():
    t = "image"
    good_png = png(5, 4)
    put(t, "good_rgb8.png", good_png)
    put(t, "good_grey16.png", png(3, 3, 16, 0))
    put(t, "good_rgba.png", png(4, 2, 8, 6))
    put(t, "good_rgb.bmp", bmp(5, 3))
    put(t, "good_rgb.tif", tiff_le(4, 3))
    put(t, "good_16bit.tif", tiff_le(3, 2, bits=16, entries_extra=[(258, 3, 1, 16)]))
    put(t, "good.ppm", b"P6\n4 2\n255\n" + bytes(range(24)))
    put(t, "good.pfm", b"PF\n2 2\n-1.0\n" + struct.pack("<12f", *[0.5, 1.0, 2.0] * 4))
    put(t, "good.hdr", b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 2\n" + bytes([128, 64, 32, 129] * 4))
    put(t, "empty", b"")
    put(t, "text_not_an_image", "Das ist kein Bild.\n")
    put(t, "path_like_name", "../../x\n")
    truncations(t, "png", good_png, [8, 16, 33, 40, len(good_png) - 12])
    flipped(t, "png", good_png, 9)
    truncations(t, "bmp", bmp(5, 3), [2, 14, 30, 54])
    truncations(t, "tif", tiff_le(4, 3), [4, 8, 20, 60])
    # Sizes the headers claim.
    for w, h in [(0, 0), (0, 5), (1, 1), (65535, 65535), (2147483647, 1), (1, 2147483647)]:
        put(t, "png_%dx%d" % (w, h), png(w, h, idat=zlib.compress(b"\x00" * 16)))
        put(t, "bmp_%dx%d" % (w, h), bmp(w, h, pixels=b"\x00" * 64))
        put(t, "tif_%dx%d" % (w, h), tiff_le(w, h, strip=b"\x00" * 64))
        put(t, "ppm_%dx%d" % (w, h), ("P6\n%d %d\n255\n" % (w, h)).encode() + b"\x00" * 64)
    put(t, "bmp_negative_height", bmp(4, -3))
    put(t, "bmp_width_negative", bmp(-4, 3, pixels=b"\x00" * 64))
    put(t, "bmp_offset_beyond_file", bmp(4, 3, offset=0x7FFFFFF0))
    put(t, "bmp_bpp_99", bmp(4, 3, bpp=99, pixels=b"\x00" * 64))
    put(t, "bmp_size_lies", bmp(4, 3, size_field=0xFFFFFFFF))
    put(t, "ppm_negative", b"P6\n-4 -2\n255\n" + b"\x00" * 24)
    put(t, "ppm_maxval_huge", b"P6\n2 2\n99999999999\n" + b"\x00" * 24)
    put(t, "pfm_nan_scale", b"PF\n2 2\nnan\n" + struct.pack("<12f", *[float("nan"), float("inf"), -1.0] * 4))
    put(t, "pfm_values_nonfinite", b"PF\n2 2\n-1.0\n" + struct.pack("<12f", *[float("nan"), float("inf"), -float("inf")] * 4))
    put(t, "hdr_huge", b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2147483647 +X 2147483647\n" + b"\x80" * 64)
    put(t, "tif_strip_offset_beyond", tiff_le(4, 3, entries_extra=[(273, 4, 1, 0x7FFFFFF0)]))
    put(t, "tif_strip_count_huge", tiff_le(4, 3, entries_extra=[(279, 4, 1, 0xFFFFFFF0)]))
    put(t, "tif_ifd_loop", tiff_le(2, 2, next_ifd=8))
    put(t, "tif_bits_zero", tiff_le(2, 2, entries_extra=[(258, 3, 1, 0)]))
    # 16-bit RGB in strips, the kind the loading road decodes with libtiff itself.
    truncations(t, "tif16", tiff_le(4, 3, bits=16), [20, 60, 120])
    for w, h in [(65535, 65535), (2147483647, 1), (1, 2147483647)]:
        put(t, "tif16_%dx%d" % (w, h), tiff_le(w, h, bits=16, strip=b"\x00" * 64))
    put(t, "tif16_strip_offset_beyond", tiff_le(4, 3, bits=16, entries_extra=[(273, 4, 1, 0x7FFFFFF0)]))
    put(t, "tif16_strip_count_huge", tiff_le(4, 3, bits=16, entries_extra=[(279, 4, 1, 0xFFFFFFF0)]))
    put(t, "tif16_rows_per_strip_zero", tiff_le(4, 3, bits=16, entries_extra=[(278, 4, 1, 0)]))
    put(t, "tif16_three_strips_one_given", tiff_le(4, 3, bits=16, entries_extra=[(278, 4, 1, 1)]))
    put(t, "tif_samples_huge", tiff_le(2, 2, entries_extra=[(277, 3, 1, 65535)]))
    put(t, "jpeg_exif_loop", jpeg_with_exif(exif_loop()))
    put(t, "jpeg_exif_truncated", jpeg_with_exif(exif_loop()[:11]))
    put(t, "jpeg_soi_only", b"\xff\xd8")
    put(t, "jpeg_sof_huge", b"\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9")
    put(t, "good_420.jpg", JPEG_420)
    put(t, "good_progressive.jpg", JPEG_PROGRESSIVE)
    truncations(t, "jpeg420", JPEG_420, [160, 240, len(JPEG_420) - 2])
    truncations(t, "jpegprog", JPEG_PROGRESSIVE, [300, 450])
    flipped(t, "jpeg420", JPEG_420, 37)
    # A 4:2:0 JPEG whose frame header claims 65535 x 65535 over the 16 x 8 scan.
    sof = JPEG_420.index(b"\xff\xc0")
    put(t, "jpeg420_sof_huge", JPEG_420[:sof + 5] + b"\xff\xff\xff\xff" + JPEG_420[sof + 9:])
    put(t, "non_utf8", b"\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1")
    # A PNG whose 4x4 header says 16 bits but holds rows of garbage and a lying length.
    put(t, "png_idat_short", png(64, 64, idat=zlib.compress(b"\x01" * 10)))
    put(t, "png_bad_crc", good_png[:29] + b"\x00\x00\x00\x00" + good_png[33:])


# ---------------------------------------------------------------------------- INI readers
def ini_common(t):
    put(t, "empty", b"")
    put(t, "non_utf8", b"[General]\nkey=\xff\xfe\xc3\x28\n\xa0\xa1=1\n")
    put(t, "binary", bytes(range(256)) * 4)
    put(t, "unterminated_group", "[General\nx=1\n[")
    put(t, "deep_groups", "[" + "/".join(["g"] * 2000) + "]\nx=1\n")
    put(t, "long_line", "x=" + "9" * 20000 + "\n")
    put(t, "many_keys", "".join("k%d=%d\n" % (i, i) for i in range(2000)))
    put(t, "variant_types", "[General]\nx=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10Garbage)\ny=@ByteArray(\\xff\\0)\n"
        "z=@Rect(1 2 3)\nw=@Size(-1 -1)\nv=@Point(nan inf)\nu=a, b, c\n")
    put(t, "path_values", "[General]\npath=../../x\nfile=/etc/passwd\nlocale=../../x\n")
    # A list claiming 2^31-1 items, in each form Qt's reader turns into the binary notation:
    # plain, quoted, escaped, split over a continued line, inside a list.
    bomb = "Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)"
    put(t, "variant_bomb", "[General]\na=@%s\nb=\"@%s\"\nc=\\x40%s\nd=\\100%s\ne=@Var\\\n%s\nf=x, @%s\n"
        "[g]\nk=1\n" % (bomb, bomb, bomb, bomb, bomb[3:], bomb))
    put(t, "bom_crlf", "\ufeff[General]\r\nk=1\r\nlocale=de_DE\r\n[g]\r\nv=2\r\n")


def kernelini():
    t = "kernelini"
    ini_common(t)
    put(t, "good", "[General]\nforceCPU_KQ_loaded=3\nforceCPU_KQ_calcPixelHDRaverage=1\n"
        "forceCPU_KQ_calcPixelTMfattal=0\n")
    for v in ["-1", "18", "19", "20", "2147483647", "4294967295", "18446744073709551616", "nan", "1e300", "abc",
              "@Variant(\\0\\0\\0\\x87\\x7f\\xc0\\0\\0)", "1, 2"]:
        put(t, "loaded_" + v.replace("/", "_").replace("\\", "_")[:20],
            "[General]\nforceCPU_KQ_loaded=%s\nforceCPU_KQ_calcPixelHDRaverage=%s\n" % (v, v))


def chainfile():
    t = "chainfile"
    ini_common(t)

    def op(i, kernel="KQ_calcPixelSharpen", etype="1", params=()):
        s = "[Operator_%06i]\nKernel=%s\neType=%s\nbActive=true\niprecalcSmooth=0\n" % (i, kernel, etype)
        for j, (ptype, values) in enumerate(params):
            s += "Parameter_%d\\eType=%s\nParameter_%d\\pfValues\\size=%s\n" % (j, ptype, j, len(values) if isinstance(values, list) else values)
            if isinstance(values, list):
                for k, v in enumerate(values):
                    s += "Parameter_%d\\pfValues\\%d\\uiValue=%s\n" % (j, k + 1, v)
        return s

    head = "[General]\nTimeStamp=1700000000\nDisplayName=Test\nCategory=user\nVersionMajor=1\n"
    put(t, "good", head + op(0, params=[(0, ["500"] * 16), (5, ["3", "100000"] + ["0"] * 14)]) + op(1, "KQ_calcPixelRotate"))
    put(t, "operator_type_huge", head + op(0, etype="2147483647"))
    put(t, "operator_type_negative", head + op(0, etype="-5"))
    put(t, "parameter_type_bad", head + op(0, params=[("99", ["1"]), ("-1", ["1"])]))
    put(t, "parameter_values_bad", head + op(0, params=[(0, ["4294967295", "-1", "nan", "1e40", "abc", "@Variant(x)"])]))
    put(t, "array_size_huge", head + op(0, params=[(0, "2147483647")]))
    put(t, "array_size_negative", head + op(0, params=[(0, "-3")]))
    put(t, "twenty_parameters", head + op(0, params=[(0, ["1"])] * 20))
    put(t, "blend_mode_huge", head + op(0, params=[(5, ["4294967", "4294967"])]))
    put(t, "operator_gap", head + op(0) + op(2) + op(3))
    put(t, "operator_index_huge", head + "[Operator_999999999]\nKernel=x\n")
    put(t, "kernel_path", head + op(0, kernel="../../x"))
    # Kernels of the library that the catalogue does not offer: the mirror (a hidden entry),
    # the fusion's pre-pass, a name of no kernel; the catalogue steps around them still run.
    put(t, "kernel_not_offered", head + op(0) + op(1, "KQ_calcPixelXFlip") + op(2, "KQ_calcPixelCombinedPrePass")
        + op(3, "KQ_calcPixelNoSuchKernel") + op(4, "KQ_calcPixelBasicTools"))
    # Names with control characters: the sharpen operator's name with more behind a NUL, an
    # escape sequence and a tab; none of them is an operator.
    put(t, "kernel_control_characters", head + op(0) + op(1, "KQ_calcPixelSharpen\\0tail")
        + op(2, "KQ_calcPixel\\x1b[31mRed\\t") + op(3, "KQ_calcPixelBasicTools"))
    put(t, "timestamp_huge", "[General]\nTimeStamp=-1\nDisplayName=\xff\nCategory=../../x\n")


def xml_common(t, root):
    put(t, "empty", b"")
    put(t, "not_xml", "Das ist kein XML.\n")
    put(t, "truncated", "<?xml version=\"1.0\"?><%s><operator name=\"A" % root)
    put(t, "non_utf8", b"<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root.encode() + b"><operator visible=\"1\" version=\"200\" name=\"\xff\xfe\xc3(\"/></" + root.encode() + b">")
    put(t, "deep_nesting", "<%s>" % root + "<a>" * 5000 + "</a>" * 5000 + "</%s>" % root)
    put(t, "entity_expansion", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><%s>&d;&d;&d;</%s>" % (root, root))
    put(t, "external_entity", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><%s><operator name=\"&x;\"/></%s>" % (root, root))


def filmtypes():
    t = "filmtypes"
    xml_common(t, "filmtypes")
    full = 'gradation="0.1" brightness="0.5" contrast="0.5" denoisesharp="0" saturation="0.5" temperature="0.36" grainstrength="0" grainsize="0"'
    put(t, "good", '<?xml version="1.0" encoding="UTF-8"?>\n<filmtypes><operator visible="1" version="200" name="Neutral" %s/>'
        '<operator visible="1" version="200" name="Warm" %s/></filmtypes>\n' % (full, full.replace("0.36", "0.6")))
    bad = 'gradation="nan" brightness="inf" contrast="-inf" denoisesharp="1e999" saturation="abc" temperature="" grainstrength="-1e38" grainsize="0x10"'
    put(t, "values_nonfinite", '<filmtypes><operator visible="1" version="200" name="X" %s/></filmtypes>' % bad)
    put(t, "many_entries", "<filmtypes>" + "".join('<operator visible="1" version="200" name="F%d"/>' % i for i in range(3000)) + "</filmtypes>")
    put(t, "versions_odd", '<filmtypes><operator visible="2147483648" version="-1" name="A"/><operator visible="1" version="99999999999" name="B"/>'
        '<operator visible="1" version="200"/><operator name="../../x" visible="1" version="200"/></filmtypes>')


HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


def hdroperators():
    t = "hdroperators"
    xml_common(t, "operators")
    with open(os.path.join(REPO, "resources", "operators", "HDROperators.xml"), "rb") as f:
        good = f.read()
    put(t, "good", good)
    truncations(t, "shipped", good, [len(good) // 3, len(good) * 2 // 3])
    par = ('<parameter visible="1" order="%s" type="slider" style=" " tooltip="t" name="N" low="l" high="h" unit="u" '
           'min="%s" max="%s" default="%s" grating="%s"/>')
    put(t, "parameter_numbers_bad", '<operators><operator visible="1" version="0" name="A" kernel="KQ_calcPixelHDRaverage">' +
        par % ("0", "100", "0", "nan", "-5") + par % ("1", "-2147483648", "2147483647", "inf", "2147483647") +
        par % ("2", "5", "5", "1e39", "0") + par % ("-1", "abc", "", "-1", "1e10") + "</operator></operators>")
    put(t, "twenty_parameters", '<operators><operator visible="1" version="0" name="A" kernel="KQ_calcPixelHDRaverage">' +
        "".join(par % (i, 0, 100, 0.5, 1) for i in range(20)) + "</operator></operators>")
    put(t, "orders_huge", '<operators><operator visible="1" version="0" name="A" kernel="x">' +
        par % ("2147483647", 0, 100, 0.5, 1) + par % ("99999999999", 0, 100, 0.5, 1) + "</operator></operators>")
    put(t, "many_operators", "<operators>" + "".join(
        '<operator visible="1" version="0" name="O%d" kernel="../../x">%s</operator>' % (i, par % (0, 0, 100, 0.5, 1)) for i in range(300)) +
        "</operators>")
    put(t, "no_operators", "<operators/>")
    put(t, "version_odd", '<operators><operator visible="1" version="nan" name="A" kernel="k"/><operator visible="x" version="-1"/></operators>')


def operatordock():
    t = "operatordock"
    ini_common(t)
    good = "[OperatorDock]\nOperator=2\nPreset=5\n" + "".join(
        "Operator%04d\\Parameter%04d=0.25\n" % (r, i) for r in range(3) for i in range(9))
    put(t, "good", good)
    for name, v in [("nan", "nan"), ("inf", "inf"), ("negative", "-1e30"), ("huge", "1e39"), ("text", "abc"),
                    ("list", "1, 2"), ("variant", "@Variant(\\0\\0\\0\\x87\\x7f\\xc0\\0\\0)")]:
        put(t, "values_" + name, "[OperatorDock]\nOperator=0\n" + "".join(
            "Operator%04d\\Parameter%04d=%s\n" % (r, i, v) for r in range(13) for i in range(9)))
    for v in ["-1", "13", "2147483647", "-2147483648", "99999999999", "nan", "abc"]:
        put(t, "indices_" + v, "[OperatorDock]\nOperator=%s\nPreset=%s\n" % (v, v))


def ppoperators():
    t = "ppoperators"
    xml_common(t, "operators")
    with open(os.path.join(REPO, "chains", "operators", "PPOperators.xml"), "rb") as f:
        good = f.read()
    put(t, "good", good)
    truncations(t, "shipped", good, [len(good) // 2])
    sl = ('<slider name="S" low="l" high="h" unit="u" min="%s" max="%s" default="%s" grating="%s" style=" " visible="1" '
          'version="1" tooltip="t"/>')
    op = ('<operator name="%s" kernel="%s" type="%s" visible="1" version="1" precalcSmooth="%s" readBWpoint="1" calcBW="0" '
          'calcGradation="1">%s</operator>')
    put(t, "twenty_sliders", "<operators>" + op % ("A", "KQ_calcPixelSharpen", "enhance", "0", sl % (0, 100, 0.5, 0) * 20) + "</operators>")
    put(t, "numbers_bad", "<operators>" + op % ("A", "KQ_calcPixelSharpen", "enhance", "nan",
        sl % ("nan", "inf", "nan", "-1") + sl % ("-2147483648", "2147483647", "1e39", "2147483647") + sl % ("5", "5", "-inf", "abc")) + "</operators>")
    put(t, "types_unknown", "<operators>" + op % ("A", "x", "../../x", "99999999999", "") + op % ("B", "", "", "-5", "") + "</operators>")
    put(t, "many_operators", "<operators>" + "".join(op % ("O%d" % i, "KQ_calcPixelSharpen", "artwork", "0", sl % (0, 100, 0.5, 0))
                                                       for i in range(300)) + "</operators>")
    put(t, "duplicate_names", "<operators>" + op % ("A", "KQ_calcPixelSharpen", "enhance", "0", "") * 3 + "</operators>")


def options():
    t = "options"
    ini_common(t)
    put(t, "good", "[paths]\nprojects=/tmp/p\nseries=/tmp/s\nsingle=/tmp/e\nresults=/tmp/r\n[external]\neditor=gimp.desktop\n"
        "[gamma]\nvalue=1.2\n[previewsize]\nvalue=1200\n[OpenCL]\nactivated=false\n")
    for name, v in [("nan", "nan"), ("inf", "inf"), ("huge", "1e308"), ("negative", "-1e308"), ("text", "abc"), ("list", "1, 2"),
                    ("variant", "@Variant(\\0\\0\\0\\x87\\x7f\\xc0\\0\\0)"), ("bytearray", "@ByteArray(\\xff)")]:
        put(t, "values_" + name, "[gamma]\nvalue=%s\n[previewsize]\nvalue=%s\n[OpenCL]\nactivated=%s\n[paths]\nprojects=%s\n" % (v, v, v, v))
    put(t, "paths_odd", "[paths]\nprojects=../../x\nseries=\xff\nsingle=/dev/null\nresults=" + "a/" * 3000 + "\n")


def usersettings():
    t = "usersettings"
    for prefix, kind in [(b"\x00", "shortcuts"), (b"\x01", "language"), (b"\x02", "lastsave")]:
        for name in ["empty", "non_utf8", "binary", "variant_types", "path_values", "deep_groups", "variant_bomb", "bom_crlf"]:
            with open(os.path.join(ROOT, "kernelini", name), "rb") as f:
                put(t, kind + "_" + name, prefix + f.read())
    with open(os.path.join(REPO, "settings", "shortcuts.ini"), "rb") as f:
        put(t, "shortcuts_good", b"\x00" + f.read())
    put(t, "shortcuts_bad_sequences", b"\x00[MainWindow]\nOpen=Ctrl+Ctrl+Ctrl+\nSave=\xff\xfe\nQuit=@Variant(\\0\\0\\0\\x7f)\n"
        b"Help=" + b"Ctrl+A," * 2000 + b"\n")
    put(t, "language_good", b"\x01[General]\nlocale=de_DE\n")
    for v in [b"../../x", b"xx_XX", b"", b"de_DE\xff", b"@Variant(\\0\\0\\0\\x87)", b"de_DE, en_GB"]:
        put(t, "language_" + v.decode("latin-1").replace("/", "_").replace("\\", "_")[:16], b"\x01[General]\nlocale=" + v + b"\n")
    put(t, "lastsave_good", b"\x02[General]\nlastSavedFormat=3\nlastDialogPath=/tmp/results\n")
    for v in [b"-1", b"4294967296", b"nan", b"abc", b"99999999999999999999"]:
        put(t, "lastsave_" + v.decode(), b"\x02[General]\nlastSavedFormat=" + v + b"\nlastDialogPath=../../x\n")


def seriesproject():
    t = "seriesproject"
    ini_common(t)
    # The good project is a seed the target writes; these are keys alone.
    base = ("[General]\nVersion=200\n[ExposureSeries]\nWidth=24\nHeight=16\nWidthPrev=12\nHeightPrev=8\nSize=3\n"
            "ScalingFactor=1\n")
    exp = "[Exposure%04d]\nSynthetic=%s\nAvgLuminance=0.4\nGlobalWeight=0.5\nExposureValue=0\nFileName=%s\n"
    put(t, "keys_without_data", base + exp % (0, "false", "a.tif") + exp % (1, "false", "b.tif") + exp % (2, "true", ""))
    for key, v in [("Width", "2147483647"), ("Height", "-16"), ("Size", "2147483647"), ("Size", "19"),
                   ("ScalingFactor", "nan"), ("WidthPrev", "1e39"), ("Size", "@Variant(\\0\\0\\0\\x7f)")]:
        put(t, "series_%s_%s" % (key, v.replace("\\", "_")[:12]), base.replace("%s=" % key, "%s=%s\n_old=" % (key, v), 1) +
            exp % (0, "false", "a.tif"))
    put(t, "file_names_pathlike", base + exp % (0, "false", "../../x") + exp % (1, "false", "/etc/passwd") + exp % (2, "false", "\xff"))


def seriesdata():
    t = "seriesdata"
    # First byte: bit 0 compressed, bits 1-3 the file (0, 1 pictures; 2-4 manual maps).
    for sel in range(10):
        put(t, "empty_%d" % sel, bytes([sel]))
        put(t, "short_%d" % sel, bytes([sel]) + b"\x00\x01\x02")
    for sel in (1, 3, 5):
        put(t, "header_lies_4g_%d" % sel, bytes([sel]) + b"\xff\xff\xff\xff" + zlib.compress(b"\x00" * 64))
        put(t, "header_lies_small_%d" % sel, bytes([sel]) + struct.pack(">I", 16) + zlib.compress(b"\x00" * 4096))
        put(t, "header_zero_%d" % sel, bytes([sel]) + b"\x00\x00\x00\x00" + zlib.compress(b""))
        put(t, "not_zlib_%d" % sel, bytes([sel]) + struct.pack(">I", 2304) + b"\x78\x9c" + b"\xff" * 64)
    for sel in (0, 2, 4):
        put(t, "oversized_%d" % sel, bytes([sel]) + b"\x00" * (24 * 16 * 6 + 7))


def presets():
    t = "presets"
    # First byte: 0 a file picked for import, 1 a project's copy of the user's preset
    # (stamp 1700000000, the one the target's own preset carries).
    chain = os.path.join(ROOT, "chainfile")
    for name in sorted(os.listdir(chain)):
        with open(os.path.join(chain, name), "rb") as f:
            body = f.read()
        put(t, "import_" + name, b"\x00" + body)
        put(t, "copy_" + name, b"\x01" + body)
    head = "[General]\nTimeStamp=%s\nDisplayName=%s\nCategory=%s\nVersionMajor=1\n"
    op = "[Operator_000000]\nKernel=KQ_calcPixelSharpen\neType=1\nbActive=true\niprecalcSmooth=0\n"
    put(t, "import_fresh", b"\x00" + (head % ("1800000000", "Fremd", "landscape") + op).encode())
    put(t, "import_already_present", b"\x00" + (head % ("1700000000", "Eigen", "user") + op).encode())
    put(t, "import_newer", b"\x00" + (head % ("1800000000", "Neu", "user") + "VersionFamily=0\nVersionMinor=24\n"
        "VersionBuild=1\n" + op).encode().replace(b"VersionMajor=1\n", b"VersionMajor=1\n", 1))
    put(t, "import_version_words", b"\x00" + (head % ("1800000000", "W", "user") + "VersionFamily=abc\nVersionMinor=nan\n"
        "VersionBuild=@Variant(\\0\\0\\0\\x7f)\n" + op).encode())
    put(t, "import_no_category", b"\x00[General]\nTimeStamp=1\nDisplayName=x\n")
    put(t, "import_non_utf8_name", b"\x00[General]\nTimeStamp=2\nDisplayName=\xff\xfe../../x\nCategory=\xc3(\n")
    keys = "[PresetsDock]\nSelected=%s\nSelectedFile=%s\nScrollVerPos=%s\nScrollHorPos=%s\n[Filter]\nButton0=%s\nButton7=true\n"
    for i, v in enumerate([("2147483647", "../../x", "nan", "-2147483648", "@Variant(\\0\\0\\0\\x7f)"),
                           ("-1", "pp_vu_000001.ini", "1e300", "abc", "1, 2"),
                           ("0", "\xff", "", "", "")]):
        put(t, "copy_project_keys_%d" % i, b"\x01" + (head % ("1700000000", "Eigen", "user") + op + keys % v).encode("utf-8", "surrogateescape"))
    put(t, "copy_stamp_other", b"\x01" + (head % ("1700000001", "Eigen", "user") + op).encode())


def windowini():
    t = "windowini"
    ini_common(t)
    good = ("[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0)\nstate=@ByteArray(\\0\\0\\0\\xff\\0\\0)\n"
            "[presetsdock]\nwidth=%s\nheight=%s\n[infodock]\nwidth=%s\nheight=300\n"
            "[infoact]\nchecked=true\n[exifact]\nchecked=false\n[histogramact]\nchecked=%s\n"
            "[framecoloract]\nchecked=true\n[imagepreview]\nadditional\\checked=true\n")
    put(t, "good", good % ("340", "700", "280", "true"))
    for i, (w, h, iw, b) in enumerate([("-1", "-1", "4294967295", "abc"), ("16777216", "16777215", "nan", "@Variant(x)"),
                                       ("1e300", "0", "", ""), ("99999999999999999999", "1, 2", "0x10", "2")]):
        put(t, "sizes_%d" % i, good % (w, h, iw, b))
    put(t, "state_garbage", "[window]\ngeometry=@ByteArray(" + "\\xff" * 600 + ")\nstate=@ByteArray(\\0\\0\\0\\xff"
        + "\\x7f" * 400 + ")\n")
    put(t, "state_as_text", "[window]\ngeometry=abc\nstate=1, 2, 3\n")


def ppdock():
    t = "ppdock"
    ini_common(t)
    keys = ("[PostProcessingDock]\nToneMapping=%s\nPostProcess=true\nEnhanceButton=true\nGeometryButton=%s\n"
            "ExposureButton=true\nColorizeButton=true\nSmoothButton=true\nArtisticButton=true\nParnoramaMode=%s\n"
            "GreyScaleColor=%s\nGreyScaleSaturation=%s\nFilmTyp=%s\nFilmTypPrePost=%s\n")
    put(t, "good", keys % ("true", "true", "false", "0.5", "0.25", "0", "1"))
    for i, v in enumerate([("abc", "0", "2", "nan", "inf", "2147483647", "2"),
                           ("", "", "@Variant(x)", "-1e39", "1e39", "-1", "-1"),
                           ("1, 2", "x", "true", "0x10", "", "99999999999999999999", "1e3"),
                           ("false", "false", "false", "0.5", "0.5", "0", "@Variant(\\0\\0\\0\\x87)")]):
        put(t, "keys_%d" % i, keys % v)
    put(t, "grey_one_key", "[PostProcessingDock]\nGreyScaleColor=0.7\n")


def textures():
    t = "textures"
    # The target's slot is 16 x 8 pixels of 6 bytes: 768 bytes.
    put(t, "empty", b"")
    put(t, "one_byte", b"\x7f")
    put(t, "exact", bytes((i * 13) & 255 for i in range(768)))
    put(t, "one_over", bytes((i * 13) & 255 for i in range(769)))
    put(t, "long", bytes((i * 7) & 255 for i in range(5000)))
    put(t, "odd_length", bytes(range(255)))


def projectwindow():
    t = "projectwindow"
    folder = os.path.join(ROOT, t)
    # First byte even: the input is the project file; odd: the second byte picks a data file
    # of the good project and the rest replaces it. The good project ("good_project", "good_*")
    # is a seed the target writes (BRIVANTO_FUZZ_SEEDS); the bad inputs below are derived from
    # it when it is there.
    for name, body in [("empty", b""), ("non_utf8", b"[General]\nVersion=200\n\xff\xfe\xc3\x28=\xa0\n"),
                       ("binary", bytes(range(256)) * 4), ("unterminated_group", b"[General\nVersion=200\n[")]:
        put(t, "ini_" + name, b"\x00" + body)
    path = os.path.join(folder, "good_project")
    if not os.path.exists(path):
        return
    with open(path, "rb") as f:
        good = f.read()[1:]
    ini = lambda name, body: put(t, "ini_" + name, b"\x00" + body)
    for v in [b"", b"199", b"201", b"200.0", b" 200 ", b"0200", b"4294967496", b"-4294967096", b"200, 1",
              b"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\xc8)", b"nan", b"\xff200"]:
        ini("version_" + (re.sub(r"[^A-Za-z0-9.-]", "_", v.decode("latin-1"))[:16] or "empty"),
            good.replace(b"Version=200", b"Version=" + v, 1))
    ini("version_missing", good.replace(b"Version=200", b"Versio=200", 1))
    for v in [b"abc", b"@Variant(\\0\\0\\0\\x7f)", b"2", b"true, false"]:
        ini("postprocessing_" + re.sub(r"[^A-Za-z0-9.-]", "_", v.decode())[:12], good.replace(b"PostProcessing=", b"PostProcessing=" + v + b"\n_old=", 1))
    for key, v in [(b"Size", b"0"), (b"Size", b"19"), (b"Size", b"-1"), (b"Width", b"2147483647"), (b"Height", b"0"),
                   (b"WidthPrev", b"nan"), (b"ScalingFactor", b"1e39")]:
        ini("series_%s_%s" % (key.decode(), v.decode()), good.replace(b"\n" + key + b"=", b"\n" + key + b"=" + v + b"\n_old=", 1))
    ini("file_names_pathlike", good.replace(b"FileName=", b"FileName=../../", 1).replace(b"FilePath=", b"FilePath=/dev/zero\n_old=", 1))
    ini("only_frame", b"[General]\nVersion=200\nPostProcessing=true\n")
    # The good project as another editor may save it, and with a list claiming 2^31-1 items.
    ini("bom_crlf", b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"))
    ini("variant_bomb", good.replace(b"PostProcessing=", b"Bomb=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\nPostProcessing=", 1))
    truncations(t, "ini_good", b"\x00" + good, [len(good) // 4, len(good) // 2, 3 * len(good) // 4])
    flipped(t, "ini_good", b"\x00" + good, 97)
    # Every data file (the second byte picks it in name order) empty and cut to a few bytes;
    # the small ones that are committed as seeds also cut in half and with flipped bytes. The
    # picture files are big, so their seeds are left to the target.
    for i in range(12):
        put(t, "data_empty_%02d" % i, bytes([1, i]))
        put(t, "data_short_%02d" % i, bytes([1, i]) + b"\x00\x00\x01\x02\x78\x9c")
    for n in sorted(n for n in os.listdir(folder) if n.startswith("good_") and n != "good_project"):
        with open(os.path.join(folder, n), "rb") as f:
            body = f.read()
        put(t, "data_cut_" + n[5:], body[: 2 + (len(body) - 2) // 2])
        flipped(t, "data_" + n[5:], body, 61)

# ---------------------------------------------------------------------------- open requests
def openrequest():
    t = "openrequest"
    # Command-line arguments, NUL-separated.
    put(t, "mixed_endings", "\0".join(["b.jpg", "c.tif", "a.tiff", "d.ppm", "e.CR2", "f.png", "g.JPG"]))
    put(t, "marker_and_blanks", "\0".join(["-rawdevelopment", "with blank.tif", "x.jpg y.jpg", "/abs/z.tiff"]))
    put(t, "project_among_images", "\0".join(["a.jpg", "p.Brivanto", "b.tif"]))
    put(t, "one_project", "../p.Brivanto")
    put(t, "empty_arguments", "\0\0a.jpg\0\0")
    # The same bytes read as one request text.
    put(t, "text_list", "/a/b.jpg /a/c.jpg|/a/d.jpg")


def main():
    openrequest()
    images()
    kernelini()
    chainfile()
    filmtypes()
    hdroperators()
    operatordock()
    ppoperators()
    options()
    usersettings()
    seriesproject()
    seriesdata()
    presets()
    windowini()
    textures()
    ppdock()
    projectwindow()
    return 0


if __name__ == "__main__":
    sys.exit(main())

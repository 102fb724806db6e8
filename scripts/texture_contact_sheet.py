#!/usr/bin/env python3
"""Contact sheet of the generated effect textures: one PNG with every texture file of a
"textures" folder as a tile (16-bit RGB, little-endian, no header), for looking them over.

Usage: texture_contact_sheet.py <textures folder> <out.png> [tile size] [crop]
With "crop" each tile shows the texture's top-left corner at full resolution (the cubes'
sprites twice enlarged) instead of the whole texture scaled down.
Standard library only.
"""
import math
import os
import struct
import sys
import zlib

FILES = [("moon.dat", 1000, 1000), ("structure.dat", 993, 993), ("cubes.dat", 512, 512)]
for k in range(1, 8):
    FILES += [("Fabric%02d.dat" % k, 512, 512), ("crack%02d.dat" % k, 512, 512), ("paper%02d.dat" % k, 512, 512)]


def read(path, w, h):
    data = open(path, "rb").read()
    if len(data) != w * h * 6:
        raise SystemExit("%s: %d bytes, expected %d" % (path, len(data), w * h * 6))
    return struct.unpack("<%dH" % (w * h * 3), data)


def png(path, w, h, rows):
    def chunk(kind, body):
        c = struct.pack(">I", len(body)) + kind + body
        return c + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main():
    folder, out = sys.argv[1], sys.argv[2]
    tile = int(sys.argv[3]) if len(sys.argv) > 3 else 256
    crop = len(sys.argv) > 4 and sys.argv[4] == "crop"
    cols = 6
    gap = 4
    n = len(FILES)
    nrows = math.ceil(n / cols)
    W, H = cols * (tile + gap) + gap, nrows * (tile + gap) + gap
    canvas = [bytearray([40, 40, 48] * W) for _ in range(H)]
    for idx, (name, w, h) in enumerate(FILES):
        px = read(os.path.join(folder, name), w, h)
        ox = gap + (idx % cols) * (tile + gap)
        oy = gap + (idx // cols) * (tile + gap)
        for ty in range(tile):
            sy = (ty // 2 if name == "cubes.dat" else ty) if crop else ty * h // tile
            row = canvas[oy + ty]
            for tx in range(tile):
                sx = (tx // 2 if name == "cubes.dat" else tx) if crop else tx * w // tile
                if sx >= w or sy >= h:
                    continue
                i = (sy * w + sx) * 3
                o = (ox + tx) * 3
                row[o] = px[i] >> 8
                row[o + 1] = px[i + 1] >> 8
                row[o + 2] = px[i + 2] >> 8
    png(out, W, H, canvas)


if __name__ == "__main__":
    main()

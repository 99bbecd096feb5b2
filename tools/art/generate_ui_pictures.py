#!/usr/bin/env python3
"""Paints the tileable UI pictures under assets/ui/: the diagonal stripes of loading bars and the
soft dot pattern of drifting tiled backgrounds. Both wrap seamlessly, so they are drawn with
repeat wrapping. Run from the repository root; writes PNGs with the standard library only."""
import math
import struct
import zlib
from pathlib import Path


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def stripes(x, y, band=16):
    # White bands at 45 degrees on transparent, their edges softened; the period divides 64.
    d = (x + y) % (band * 2)
    edge = min(abs(d - 0.5), abs(d - band + 0.5), abs(d - band * 2 + 0.5))
    inside = d < band
    a = 1.0 if inside else 0.0
    if edge < 1.0:
        a = 0.5
    return (255, 255, 255, int(round(a * 110)))


def dots(x, y, size=64):
    # Two soft dots per tile on a grid offset by half a tile: a calm pattern for backgrounds.
    best = 1e9
    for cx, cy in ((16, 16), (48, 48)):
        for ox in (-size, 0, size):
            for oy in (-size, 0, size):
                best = min(best, math.hypot(x + 0.5 - cx - ox, y + 0.5 - cy - oy))
    a = max(0.0, min(1.0, (7.0 - best) / 2.0))
    return (255, 255, 255, int(round(a * 60)))


def main():
    out = Path("assets/ui")
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "stripes.png", 64, 64, stripes)
    write_png(out / "dots.png", 64, 64, dots)


if __name__ == "__main__":
    main()

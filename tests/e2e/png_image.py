"""Reads the PNG files x_screenshot writes (8-bit RGB, not interlaced, rows not filtered) to look at
their pixels."""
import struct
import zlib


class PngImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is not a PNG file")
        compressed = b""
        at = 8
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if (depth, colour, interlace) != (8, 2, 0):
                    raise ValueError(f"{path}: only 8-bit RGB without interlacing is read")
            elif kind == b"IDAT":
                compressed += body
            at += 12 + length
        self.rows = self._rows(zlib.decompress(compressed))

    def _rows(self, raw):
        stride = self.width * 3
        rows = []
        for y in range(self.height):
            start = y * (stride + 1)
            if raw[start] != 0:
                raise ValueError("only rows without a filter are read (x_screenshot writes no others)")
            rows.append(raw[start + 1:start + 1 + stride])
        return rows

    def pixel(self, x, y):
        """The colour at (x, y), origin at the top left, as "rrggbb"."""
        return self.rows[y][x * 3:x * 3 + 3].hex()

"""Reads the window's screenshots (8-bit RGB PNG files) for the window test's checks."""
import struct
import zlib


class Picture:
    def __init__(self, path):
        data = open(path, "rb").read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
        pos, idat = 8, b""
        while pos < len(data):
            n, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + n]
            pos += 12 + n
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                assert depth == 8 and colour == 2, f"{path}: not 8-bit RGB"
            if kind == b"IDAT":
                idat += body
        raw, stride = zlib.decompress(idat), self.width * 3
        self.rows, prev = [], bytearray(stride)
        for y in range(self.height):  # undo the PNG row filters
            f = raw[y * (stride + 1)]
            line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for x in range(stride):
                a = line[x - 3] if x >= 3 else 0
                b = prev[x]
                c = prev[x - 3] if x >= 3 else 0
                if f == 1: line[x] = (line[x] + a) & 255
                elif f == 2: line[x] = (line[x] + b) & 255
                elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
                elif f == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            self.rows.append(bytes(line))
            prev = line

    def at(self, x, y):
        """The colour at (x, y) from the top-left corner."""
        r = self.rows[y]
        return tuple(r[x * 3:x * 3 + 3])

    def pixels(self, x0, y0, x1, y1):
        """Every colour of the box [x0, x1) x [y0, y1)."""
        return [self.at(x, y) for y in range(y0, y1) for x in range(x0, x1)]

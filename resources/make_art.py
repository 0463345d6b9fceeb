#!/usr/bin/python3
"""Draws the program's pictures into this folder.

    pieces.png       the piece strip, fourteen 36 x 36 cells (black 0..6, red 7..13)
    pieces@2x.png    the same strip at 72 x 72 cells, for high-density screens
    pieces-traditional.png, pieces-traditional@2x.png
                     the same two strips in Traditional characters, as Taiwan and
                     Hong Kong write them
    cursor_bitmap.png, cursor_mask.png
                     the drag cursor as two 1-bit images for QCursor(bitmap, mask):
                     a black ring in a one-pixel white outline, so it shows on any
                     background (X11 cursors cannot invert the screen)
    cursor.png       the same cursor as one image with transparency, for
                     QCursor(QPixmap, 0, 0)
    icon-16.png ... icon-128.png
                     the program icon, a red general piece

The strips hold only four colours: white discs, black or red ink, and pure green
outside the discs, which the board keys out. Everything is drawn without
antialiasing so no mixed colour can appear and no disc pixel can turn green.

Needs python3-pil and a CJK font with a bold face (fonts-noto-cjk; WenQuanYi Zen
Hei from fonts-wqy-zenhei is the fallback, for both scripts). Run it from anywhere:
    /usr/bin/python3 resources/make_art.py
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
GREEN = (0, 255, 0)

# Picture index order: general, advisor, elephant, horse, chariot, cannon, soldier. Each side
# is written as its own pieces are: red's advisor 仕, black's 士.
BLACK_CHARS = "将士象马车炮卒"
RED_CHARS = "帅仕相马车炮兵"
# The same in Traditional characters, with the one horse, chariot and cannon for both sides
# that the Traditional move list writes.
BLACK_CHARS_TRADITIONAL = "將士象馬車炮卒"
RED_CHARS_TRADITIONAL = "帥仕相馬車炮兵"

# (path, face index) of fonts that draw Chinese in a heavy weight, best first, for Simplified
# and for Traditional characters (the latter in the shapes Taiwan teaches).
NOTO_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
ZENHEI = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
FONTS = [(NOTO_BOLD, 2), (ZENHEI, 0)]  # Noto Sans CJK SC Bold
FONTS_TRADITIONAL = [(NOTO_BOLD, 3), (ZENHEI, 0)]  # Noto Sans CJK TC Bold


def find_font(fonts=FONTS):
    for path, index in fonts:
        if os.path.exists(path):
            return path, index
    sys.exit("no CJK font found; install fonts-noto-cjk or fonts-wqy-zenhei")


def glyph_mask(char, size, em, font):
    """A size x size 1-bit mask of char, hinted and unsmoothed, its ink centred."""
    face = ImageFont.truetype(font[0], em, index=font[1])
    mask = Image.new("1", (size, size), 0)
    draw = ImageDraw.Draw(mask)
    draw.fontmode = "1"
    left, top, right, bottom = draw.textbbox((0, 0), char, font=face)
    # Centre the ink, not the em box: the glyphs' side bearings differ.
    origin = (round((size - left - right) / 2), round((size - top - bottom) / 2))
    draw.text(origin, char, font=face, fill=1)
    return mask


def clears(glyph, size, radius):
    """Whether no ink pixel of glyph has a neighbour beyond radius, so a white gap
    separates the character from the ring that starts there."""
    pixels = glyph.load()
    centre = size / 2
    for y in range(size):
        for x in range(size):
            if not pixels[x, y]:
                continue
            reach = math.hypot(abs(x + 0.5 - centre) + 1, abs(y + 0.5 - centre) + 1)
            if reach > radius:
                return False
    return True


def fitted_glyph(char, size, style, font):
    """The character at the largest size up to style's em that keeps clear of the rings."""
    inner = style.get("inner")
    radius = inner[0] if inner else size / 2 - style["ring"]
    for em in range(style["em"], style["em"] // 2, -1):
        glyph = glyph_mask(char, size, em, font)
        if clears(glyph, size, radius):
            return glyph
    sys.exit(f"{char} does not fit in a {size} pixel piece")


def draw_piece(char, ink, size, style, font):
    """One cell: a white disc touching all four edges, rings and character in ink."""
    cell = Image.new("RGB", (size, size), GREEN)
    pixels = cell.load()
    glyph = fitted_glyph(char, size, style, font).load()
    centre = size / 2
    for y in range(size):
        for x in range(size):
            dist = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
            if dist > centre:
                continue
            inked = dist > centre - style["ring"] or glyph[x, y]
            inner = style.get("inner")
            if inner and inner[0] < dist <= inner[1]:
                inked = True
            pixels[x, y] = ink if inked else WHITE
    return cell


def draw_strip(size, style, font, chars=BLACK_CHARS + RED_CHARS):
    strip = Image.new("RGB", (14 * size, size), GREEN)
    for i, char in enumerate(chars):
        ink = BLACK if i < 7 else RED
        strip.paste(draw_piece(char, ink, size, style, font), (i * size, 0))
    return strip


# At 36 pixels a second, thin ring only adds jagged noise beside the character, so the
# small pieces keep the outer ring alone; the large ones show the inner ring of real pieces.
STYLE_1X = {"ring": 2.5, "em": 23}
STYLE_2X = {"ring": 4.5, "em": 44, "inner": (28.5, 30.0)}


def draw_cursor():
    """The drag ring: 26 columns (3..28) by 27 rows (2..28), 3 pixels thick."""
    ring = Image.new("1", (32, 32), 0)
    pixels = ring.load()
    cx, cy, rx, ry = 16.0, 15.5, 13.0, 13.5
    for y in range(32):
        for x in range(32):
            px, py = x + 0.5 - cx, y + 0.5 - cy
            outer = (px / rx) ** 2 + (py / ry) ** 2 <= 1
            inner = (px / (rx - 3)) ** 2 + (py / (ry - 3)) ** 2 <= 1
            pixels[x, y] = 1 if outer and not inner else 0
    return ring


def save_cursor(ring):
    # A cursor pixel with its bitmap bit set and its mask bit clear would invert the screen on
    # Windows only; X11 leaves it transparent, so such a ring would not be seen at all. The
    # ring is therefore black and the mask adds a white outline one pixel wide around it.
    shape = ring.convert("L").filter(ImageFilter.MaxFilter(3)).convert("1")
    # In a 1-bit PNG black is 0; Qt reads black as a set bit of a QBitmap.
    for image, name in ((ring, "cursor_bitmap.png"), (shape, "cursor_mask.png")):
        bits = Image.new("1", ring.size, 1)
        bits.paste(0, mask=image)
        bits.save(os.path.join(HERE, name), optimize=True)
    rgba = Image.new("RGBA", ring.size, (0, 0, 0, 0))
    rgba.paste((255, 255, 255, 255), mask=shape)
    rgba.paste((0, 0, 0, 255), mask=ring)
    rgba.save(os.path.join(HERE, "cursor.png"), optimize=True)


def draw_icon(size, font):
    """A red general on an ivory disc, smoothed: icons may blend with any background."""
    scale = 8
    big = size * scale
    art = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(art)
    # At 16 pixels every pixel counts: the disc fills the square and the ring is one pixel.
    margin = 0 if size <= 16 else big * 0.03
    ring = scale if size <= 16 else max(big * 0.07, 1.4 * scale)
    draw.ellipse((margin, margin, big - margin, big - margin), fill=RED + (255,))
    draw.ellipse(
        (margin + ring, margin + ring, big - margin - ring, big - margin - ring),
        fill=(255, 246, 224, 255),
    )
    if size >= 48:
        inset = margin + ring * 1.9
        width = round(ring * 0.35)
        draw.ellipse((inset, inset, big - inset, big - inset), outline=RED + (255,), width=width)
    icon = art.resize((size, size), Image.LANCZOS)
    # The character is drawn at its own size so the font's hinting keeps it sharp.
    em = round(size * (0.5 if size >= 48 else 0.62))
    face = ImageFont.truetype(font[0], em, index=font[1])
    text = ImageDraw.Draw(icon)
    left, top, right, bottom = text.textbbox((0, 0), "帅", font=face)
    origin = ((size - left - right) / 2, (size - top - bottom) / 2)
    text.text(origin, "帅", font=face, fill=RED + (255,))
    return icon


def main():
    font = find_font()
    draw_strip(36, STYLE_1X, font).save(os.path.join(HERE, "pieces.png"), optimize=True)
    draw_strip(72, STYLE_2X, font).save(os.path.join(HERE, "pieces@2x.png"), optimize=True)
    traditional = find_font(FONTS_TRADITIONAL)
    chars = BLACK_CHARS_TRADITIONAL + RED_CHARS_TRADITIONAL
    for size, style, name in ((36, STYLE_1X, "pieces-traditional.png"),
                              (72, STYLE_2X, "pieces-traditional@2x.png")):
        draw_strip(size, style, traditional, chars).save(os.path.join(HERE, name), optimize=True)
    save_cursor(draw_cursor())
    for size in (16, 32, 48, 64, 128):
        draw_icon(size, font).save(os.path.join(HERE, f"icon-{size}.png"), optimize=True)


if __name__ == "__main__":
    main()

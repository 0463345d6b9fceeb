#pragma once

#include <iterator>

// Where the compiled-in pictures are found. Link the `resources` library to have them.
// All strips and the cursor are drawn by make_art.py in this folder.

namespace res {

// The piece strip: fourteen cells of PIECE_CELL x PIECE_CELL side by side, cell i for picture
// index i (black 0..6, red 7..13), each in the order general, advisor, elephant, horse,
// chariot, cannon, soldier. White disc, ring and character in black or red; the corners
// outside the disc are pure green, the colour to key out.
constexpr const char* PIECES = ":/resources/pieces.png";
// The same strip with cells of 2 * PIECE_CELL pixels, for screens with two device pixels a point.
constexpr const char* PIECES_2X = ":/resources/pieces@2x.png";
// Both strips with the characters in Traditional script, cell for cell the same pieces.
constexpr const char* PIECES_TRADITIONAL = ":/resources/pieces-traditional.png";
constexpr const char* PIECES_TRADITIONAL_2X = ":/resources/pieces-traditional@2x.png";
constexpr int PIECE_CELL = 36;
constexpr int PIECE_COUNT = 14;

// The drag cursor, 32 x 32 with its hot spot at (0, 0): a black ring three pixels thick in
// columns 3..28 and rows 2..28, outlined one pixel wide in white so it shows on any background.
// Build it as QCursor(QBitmap(CURSOR_BITMAP), QBitmap(CURSOR_MASK), 0, 0) or as
// QCursor(QPixmap(CURSOR_PIXMAP), 0, 0); both give the same picture.
constexpr const char* CURSOR_BITMAP = ":/resources/cursor_bitmap.png";
constexpr const char* CURSOR_MASK = ":/resources/cursor_mask.png";
constexpr const char* CURSOR_PIXMAP = ":/resources/cursor.png";

// The program icon, smallest first.
constexpr const char* ICONS[] = {":/resources/icon-16.png", ":/resources/icon-32.png",
    ":/resources/icon-48.png", ":/resources/icon-64.png", ":/resources/icon-128.png"};
constexpr int ICON_COUNT = static_cast<int>(std::size(ICONS));

// The same pictures as a pixmap holds them, read from ICONS when the program is built, so that
// the window icon costs no decoding at start-up: nSize x nSize pixels of 32 bits, rows of
// 4 * nSize bytes, as QImage::Format_ARGB32_Premultiplied.
struct IconPixels
{
    int nSize;
    const unsigned char* pPixels;
};
extern const IconPixels ICON_PIXELS[ICON_COUNT];

} // namespace res

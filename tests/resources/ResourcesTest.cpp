#include "resources/ResourcePaths.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace {

constexpr QRgb GREEN = qRgb(0, 255, 0);
constexpr QRgb WHITE = qRgb(255, 255, 255);
constexpr QRgb BLACK = qRgb(0, 0, 0);
constexpr QRgb RED = qRgb(255, 0, 0);

// Distance of pixel (x, y)'s centre from the centre of a cell of the given size.
double FromCentre(int x, int y, int cell)
{
    return std::hypot(x + 0.5 - cell / 2.0, y + 0.5 - cell / 2.0);
}

QImage Rgb(const char* path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

struct StripCase
{
    const char* name;
    const char* path;
    int cell;
};
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.name;
}
class PieceStrip : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(PieceStrip, HoldsFourteenKeyedDiscs)
{
    const StripCase& c = GetParam();
    const QImage strip = Rgb(c.path);
    ASSERT_EQ(strip.size(), QSize(res::PIECE_COUNT * c.cell, c.cell));
    const int mid = c.cell / 2;
    for (int i = 0; i < res::PIECE_COUNT; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const int left = i * c.cell;
        const QRgb ink = i < 7 ? BLACK : RED;
        const QRgb otherInk = i < 7 ? RED : BLACK;
        int inkInside = 0;
        for (int y = 0; y < c.cell; ++y) {
            for (int x = 0; x < c.cell; ++x) {
                const QRgb pixel = strip.pixel(left + x, y);
                ASSERT_TRUE(pixel == GREEN || pixel == WHITE || pixel == ink)
                    << "colour " << std::hex << pixel << " at " << std::dec << x << "," << y;
                ASSERT_NE(pixel, otherInk);
                const double r = FromCentre(x, y, c.cell);
                if (r <= mid - 1.0) {
                    ASSERT_NE(pixel, GREEN) << "key colour inside the disc at " << x << "," << y;
                }
                if (r >= mid + 1.0) {
                    ASSERT_EQ(pixel, GREEN) << "disc spills at " << x << "," << y;
                }
                if (r < mid * 0.75 && pixel == ink)
                    ++inkInside;
            }
        }
        for (auto [x, y] :
            {std::pair{0, 0}, {c.cell - 1, 0}, {0, c.cell - 1}, {c.cell - 1, c.cell - 1}})
            EXPECT_EQ(strip.pixel(left + x, y), GREEN);
        // The ring reaches the middle of all four edges and is at least two pixels wide.
        for (auto [x, y] : {std::pair{0, mid}, {1, mid}, {c.cell - 1, mid}, {c.cell - 2, mid},
                 {mid, 0}, {mid, 1}, {mid, c.cell - 1}, {mid, c.cell - 2}})
            EXPECT_EQ(strip.pixel(left + x, y), ink) << "ring at " << x << "," << y;
        // A character, not an empty disc: a fair share of the middle is ink.
        EXPECT_GT(inkInside, c.cell * c.cell / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, PieceStrip,
    ::testing::Values(StripCase{"Normal", res::PIECES, res::PIECE_CELL},
        StripCase{"Double", res::PIECES_2X, 2 * res::PIECE_CELL},
        StripCase{"TraditionalNormal", res::PIECES_TRADITIONAL, res::PIECE_CELL},
        StripCase{"TraditionalDouble", res::PIECES_TRADITIONAL_2X, 2 * res::PIECE_CELL}),
    [](const auto& row) { return std::string(row.param.name); });

// Each side's advisor is written as on its own pieces: black's 士, the same mirrored, and
// red's 仕, whose left half is a radical of its own.
TEST_P(PieceStrip, BlacksAdvisorIsTheSymmetricCharacterAndRedsIsNot)
{
    const StripCase& c = GetParam();
    const QImage strip = Rgb(c.path);
    // The share of the character's ink whose mirror image across the upright through the
    // centre is ink too.
    const auto symmetry = [&](int nIndex, QRgb ink) {
        const int left = nIndex * c.cell;
        int nInk = 0;
        int nMirrored = 0;
        for (int y = 0; y < c.cell; ++y) {
            for (int x = 0; x < c.cell; ++x) {
                if (FromCentre(x, y, c.cell) < c.cell * 0.375 && strip.pixel(left + x, y) == ink) {
                    ++nInk;
                    nMirrored += strip.pixel(left + c.cell - 1 - x, y) == ink;
                }
            }
        }
        return nInk ? double(nMirrored) / nInk : 0.0;
    };
    EXPECT_GT(symmetry(1, BLACK), 0.95);
    EXPECT_LT(symmetry(8, RED), 0.75);
}

struct ScriptPairCase
{
    const char* name;
    const char* small;
    const char* large;
};
void PrintTo(const ScriptPairCase& c, std::ostream* os)
{
    *os << c.name;
}
class StripPair : public ::testing::TestWithParam<ScriptPairCase>
{
};

TEST_P(StripPair, DoubleDensityShowsTheSamePictures)
{
    // Halved, each large picture is closer to the small one of its index than to any other, so
    // the two strips cannot disagree on which piece a cell shows.
    const QImage small = Rgb(GetParam().small);
    const QImage large = Rgb(GetParam().large);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(large.isNull());
    const auto likeness = [&](int smallIndex, int largeIndex) {
        int same = 0;
        for (int y = 0; y < res::PIECE_CELL; ++y)
            for (int x = 0; x < res::PIECE_CELL; ++x)
                same += small.pixel(smallIndex * res::PIECE_CELL + x, y)
                    == large.pixel(2 * (largeIndex * res::PIECE_CELL + x), 2 * y);
        return same;
    };
    for (int i = 0; i < res::PIECE_COUNT; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const int own = likeness(i, i);
        for (int other = 0; other < res::PIECE_COUNT; ++other) {
            if (other == i)
                continue;
            EXPECT_GT(own, likeness(other, i)) << "looks like picture " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, StripPair,
    ::testing::Values(ScriptPairCase{"Simplified", res::PIECES, res::PIECES_2X},
        ScriptPairCase{"Traditional", res::PIECES_TRADITIONAL, res::PIECES_TRADITIONAL_2X}),
    [](const auto& row) { return std::string(row.param.name); });

// The Traditional strips hold the same pieces in the same cells: the characters both scripts
// write alike are the very pictures, those written otherwise are pictures of their own.
TEST(PieceStrip, TraditionalCellsDifferWhereTheScriptsDo)
{
    struct Cell
    {
        int nIndex;
        bool bSame;
    };
    constexpr Cell kCells[] = {{0, false}, {1, true}, {3, false}, {4, false}, {6, true}, {7, false},
        {8, true}, {9, true}, {10, false}, {11, false}, {13, true}};
    for (const auto& [simplified, traditional, cell] :
        {std::tuple{res::PIECES, res::PIECES_TRADITIONAL, res::PIECE_CELL},
            {res::PIECES_2X, res::PIECES_TRADITIONAL_2X, 2 * res::PIECE_CELL}}) {
        SCOPED_TRACE(traditional);
        const QImage a = Rgb(simplified);
        const QImage b = Rgb(traditional);
        ASSERT_EQ(a.size(), b.size());
        for (const Cell& c : kCells) {
            const QRect rect(c.nIndex * cell, 0, cell, cell);
            EXPECT_EQ(a.copy(rect) == b.copy(rect), c.bSame) << "picture " << c.nIndex;
        }
    }
}

TEST(DragCursor, IsAnOutlinedRingWithItsHotSpotAtTheCorner)
{
    const QBitmap bitmap(res::CURSOR_BITMAP);
    const QBitmap mask(res::CURSOR_MASK);
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    // In a QBitmap a set bit reads back as black.
    const QImage bits = bitmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shape = mask.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage pixmap = QImage(res::CURSOR_PIXMAP).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(pixmap.size(), QSize(32, 32));

    const auto ringAt = [&](int x, int y) { return bits.valid(x, y) && bits.pixel(x, y) == BLACK; };
    int left = 32, right = -1, top = 32, bottom = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const bool ring = ringAt(x, y);
            const bool shown = shape.pixel(x, y) == BLACK;
            // A set bit under a clear mask bit is invisible on X11: every ring pixel is shown.
            ASSERT_TRUE(shown || !ring);
            // The outline is one pixel: every shown pixel touches the ring.
            bool nearRing = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearRing = nearRing || ringAt(x + dx, y + dy);
            ASSERT_EQ(shown, nearRing);
            const QRgb pixel = pixmap.pixel(x, y);
            ASSERT_EQ(qAlpha(pixel), shown ? 255 : 0);
            if (shown) {
                ASSERT_EQ(pixel | 0xff000000, ring ? BLACK : WHITE);
            }
            if (ring) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 28);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 28);
    // A ring, not a disc: three pixels thick, open in the middle.
    EXPECT_EQ(bits.pixel(16, 15), WHITE);
    for (int x = 3; x < 6; ++x)
        EXPECT_EQ(bits.pixel(x, 15), BLACK) << x;
    EXPECT_EQ(bits.pixel(6, 15), WHITE);

    const QCursor cursor(bitmap, mask, 0, 0);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
}

TEST(ProgramIcon, LoadsAtEverySize)
{
    const int sizes[] = {16, 32, 48, 64, 128};
    ASSERT_EQ(std::size(res::ICONS), std::size(sizes));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(res::ICONS[i]);
        const QImage icon = QImage(res::ICONS[i]).convertToFormat(QImage::Format_ARGB32);
        const int n = sizes[i];
        ASSERT_EQ(icon.size(), QSize(n, n));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(n / 2, n / 2)), 255);
        // The rim is the red of a red piece.
        const QRgb rim = icon.pixel(n / 2, n / 32);
        EXPECT_GT(qRed(rim), 200);
        EXPECT_LT(qGreen(rim), 80);
    }
}

// The pixels compiled in for the window icon are its pictures exactly, as a pixmap of the
// decoded picture holds them.
TEST(ProgramIcon, PixelsAreThePictures)
{
    ASSERT_EQ(std::size(res::ICON_PIXELS), std::size(res::ICONS));
    for (size_t i = 0; i < std::size(res::ICONS); ++i) {
        SCOPED_TRACE(res::ICONS[i]);
        const res::IconPixels& pixels = res::ICON_PIXELS[i];
        const QImage picture
            = QImage(res::ICONS[i]).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(QSize(pixels.nSize, pixels.nSize), picture.size());
        const QImage compiled(
            pixels.pPixels, pixels.nSize, pixels.nSize, QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(compiled, picture);
    }
}

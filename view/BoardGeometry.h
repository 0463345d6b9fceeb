#pragma once

#include "rules/MoveText.h"

#include <QRect>

// Where the board stands in the view, as the painter, the mouse, the keys and the clocks all
// read it: point (x, y), file x 0..8 from the left and rank y 0..9 from the bottom, is centred
// on (FileToX(x), RankToY(y)); with the board turned (Flip Board) file 0 is on the right and
// rank 0 at the top.
class CBoardGeometry
{
public:
    static constexpr int kMargin = 32;
    static constexpr int kClockWidth = 100;
    static constexpr int kClockHeight = 30;

    int FileToX(int x) const { return ScreenFile(x) * m_nSpacingX + kMargin; }
    int RankToY(int y) const { return (9 - ScreenRank(y)) * m_nSpacingY + kMargin; }

    // The board point whose cell holds pixel (px, py): 1 and the point in *x, *y, or 0 when
    // the pixel lies outside the board (*x, *y then hold what was computed).
    int PointFromPixel(int px, int py, int* x, int* y) const
    {
        // Integer division truncates toward zero, so the file-0 and rank-9 cells reach one
        // spacing less a pixel further out; only a captured mouse reports such pixels.
        *x = ScreenFile((px + m_nSpacingX / 2 - kMargin) / m_nSpacingX);
        *y = ScreenRank((kMargin - m_nSpacingY / 2 - py) / m_nSpacingY + 9);
        return *x >= 0 && *x <= 8 && *y >= 0 && *y <= 9;
    }

    // The screen's file and rank of board point (x, y): the board's own unless it is turned.
    // Each is its own inverse.
    int ScreenFile(int x) const { return m_bTurned ? MirrorX(x) : x; }
    int ScreenRank(int y) const { return m_bTurned ? MirrorY(y) : y; }

    // The `nSize` x `nSize` square centred on point (x, y).
    QRect PointSquare(int x, int y, int nSize) const
    {
        return {FileToX(x) - nSize / 2, RankToY(y) - nSize / 2, nSize, nSize};
    }

    // Where a clock stands: level with rank 7 of the screen for the upper one, rank 2 for the
    // lower one.
    QRect ClockRect(bool bUpper) const
    {
        return {9 * m_nSpacingX + kMargin, (bUpper ? 2 : 7) * m_nSpacingY + kMargin, kClockWidth,
            kClockHeight};
    }

    // The same board not turned.
    CBoardGeometry Unturned() const
    {
        CBoardGeometry unturned = *this;
        unturned.m_bTurned = 0;
        return unturned;
    }

    int m_nSpacingX = 48;
    int m_nSpacingY = 48;
    int m_bTurned = 0; // the board is drawn turned half a turn
};

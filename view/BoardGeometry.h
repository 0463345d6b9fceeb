#pragma once

#include "rules/MoveText.h"

#include <QRect>
#include <QSize>
#include <algorithm>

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

    int FileToX(int x) const { return ScreenFile(x) * m_nSpacingX + m_nMargin + m_nOriginX; }
    int RankToY(int y) const { return (9 - ScreenRank(y)) * m_nSpacingY + m_nMargin + m_nOriginY; }

    // The board point whose cell holds pixel (px, py): 1 and the point in *x, *y, or 0 when
    // the pixel lies outside the board (*x, *y then hold what was computed).
    int PointFromPixel(int px, int py, int* x, int* y) const
    {
        // Integer division truncates toward zero, so the file-0 and rank-9 cells reach one
        // spacing less a pixel further out; only a captured mouse reports such pixels.
        *x = ScreenFile((px - m_nOriginX + m_nSpacingX / 2 - m_nMargin) / m_nSpacingX);
        *y = ScreenRank((m_nMargin - m_nSpacingY / 2 - (py - m_nOriginY)) / m_nSpacingY + 9);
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
        return {m_nOriginX + 9 * m_nSpacingX + m_nMargin,
            m_nOriginY + (bUpper ? 2 : 7) * m_nSpacingY + m_nMargin, m_nClockWidth, m_nClockHeight};
    }

    // The board scaled to fill `room` and centred in it (Fit Board to Window): the largest whole
    // spacing whose board, margins and clocks fit, with margin, pieces and clocks in the fixed
    // board's proportions, on whole pixels. No smaller than a spacing of 16.
    static CBoardGeometry Fitted(QSize room, int bTurned)
    {
        const auto layout = [](int nSpacing) {
            CBoardGeometry g;
            g.m_nSpacingX = g.m_nSpacingY = nSpacing;
            g.m_nMargin = nSpacing * 2 / 3;
            g.m_nPieceSize = nSpacing * 3 / 4;
            g.m_nClockWidth = nSpacing * kClockWidth / 48;
            g.m_nClockHeight = nSpacing * kClockHeight / 48;
            return g;
        };
        int nSpacing = kLeastFittedSpacing;
        while (layout(nSpacing + 1).LayoutSize().width() <= room.width()
            && layout(nSpacing + 1).LayoutSize().height() <= room.height())
            ++nSpacing;
        CBoardGeometry g = layout(nSpacing);
        g.m_nOriginX = std::max(0, (room.width() - g.LayoutSize().width()) / 2);
        g.m_nOriginY = std::max(0, (room.height() - g.LayoutSize().height()) / 2);
        g.m_bTurned = bTurned;
        g.m_bFitted = 1;
        return g;
    }
    static constexpr int kLeastFittedSpacing = 16;

    // What the board with its margins and the clocks take, from the layout's corner: half a
    // margin right of the clocks, as in the fixed frame.
    QSize LayoutSize() const
    {
        return {9 * m_nSpacingX + m_nMargin + m_nClockWidth + m_nMargin / 2,
            9 * m_nSpacingY + 2 * m_nMargin};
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
    int m_nMargin = kMargin; // from the layout's corner to the lines of files 0 and rank 9
    int m_nPieceSize = 36; // a piece's picture is this many pixels square
    int m_nClockWidth = kClockWidth;
    int m_nClockHeight = kClockHeight;
    int m_nOriginX = 0; // the layout's corner in the view
    int m_nOriginY = 0;
    int m_bFitted = 0; // scaled to the room the frame gives (Fit Board to Window)
};

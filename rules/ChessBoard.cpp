/*
 * Counts the pieces standing between two points in line.
 */
#include "ChessBoard.h"

#include <algorithm>

int CChessBoard::CountBetween(int x0, int y0, int x, int y) const
{
    int nCount = 0;
    if (x0 == x) {
        // The ends may come in either order: ranks 5 and 2 visit 3 and 4.
        for (int r = std::min(y0, y) + 1; r < std::max(y0, y); ++r)
            nCount += IsOccupied(x, r);
    } else {
        for (int f = std::min(x0, x) + 1; f < std::max(x0, x); ++f)
            nCount += IsOccupied(f, y);
    }
    return nCount;
}

#pragma once

#include <array>
#include <cassert>

class CChessPiece;

// The 9 x 10 grid of points. It refers to pieces but does not own them. Callers pass only
// points on the board: 0 <= x <= 8, 0 <= y <= 9.
class CChessBoard
{
public:
    static constexpr int kFiles = 9;
    static constexpr int kRanks = 10;

    static constexpr bool IsOnBoard(int x, int y)
    {
        return x >= 0 && x < kFiles && y >= 0 && y < kRanks;
    }

    int IsOccupied(int x, int y) const { return GetPiece(x, y) != nullptr; }
    CChessPiece* GetPiece(int x, int y) const { return m_cells[CellOf(x, y)]; }
    void SetPiece(int x, int y, CChessPiece* pPiece) { m_cells[CellOf(x, y)] = pPiece; }

    // Number of occupied points strictly between (x0, y0) and (x, y), which lie on one file
    // or one rank.
    int CountBetween(int x0, int y0, int x, int y) const;

private:
    // File-major: the ten ranks of file 0 come first.
    static constexpr int CellOf(int x, int y)
    {
        assert(IsOnBoard(x, y));
        return x * kRanks + y;
    }

    std::array<CChessPiece*, kFiles * kRanks> m_cells{};
};

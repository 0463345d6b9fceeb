#include "ChessPiece.h"

#include "BoardView.h"
#include "ChessBoard.h"

#include <cstdlib>

namespace {

constexpr int kNearSide = 1;

constexpr int Sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

int CChessPiece::CanMoveTo(int, int) const
{
    return 0;
}

int CChessPiece::IsBlocked(const CChessBoard*, int, int) const
{
    return 0;
}

int CChessPiece::GetImageIndex() const
{
    return -1;
}

void CChessPiece::Redraw(IBoardView* pView) const
{
    if (pView)
        pView->InvalidatePoint(m_nX, m_nY, GetImageSize());
}

bool CChessPiece::IsInOwnPalace(int x, int y) const
{
    return x >= 3 && x <= 5 && (m_nSide == kNearSide ? y <= 2 : y >= 7);
}

int CGeneral::CanMoveTo(int x, int y) const
{
    return IsInOwnPalace(x, y) && std::abs(x - m_nX) + std::abs(y - m_nY) == 1;
}

int CAdvisor::CanMoveTo(int x, int y) const
{
    return IsInOwnPalace(x, y) && std::abs(x - m_nX) == 1 && std::abs(y - m_nY) == 1;
}

int CElephant::CanMoveTo(int x, int y) const
{
    const bool bOwnHalf = m_nSide == kNearSide ? y <= 4 : y >= 5;
    return bOwnHalf && std::abs(x - m_nX) == 2 && std::abs(y - m_nY) == 2;
}

int CElephant::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    return pBoard->IsOccupied((m_nX + x) / 2, (m_nY + y) / 2);
}

int CHorse::CanMoveTo(int x, int y) const
{
    const int dx = std::abs(x - m_nX);
    const int dy = std::abs(y - m_nY);
    return (dx == 2 && dy == 1) || (dx == 1 && dy == 2);
}

int CHorse::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    // The leg is the orthogonal neighbour on the long side of the step.
    if (std::abs(x - m_nX) == 2)
        return pBoard->IsOccupied(m_nX + Sign(x - m_nX), m_nY);
    return pBoard->IsOccupied(m_nX, m_nY + Sign(y - m_nY));
}

int CChariot::CanMoveTo(int x, int y) const
{
    return (x != m_nX || y != m_nY) && (x == m_nX || y == m_nY);
}

int CChariot::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    return pBoard->CountBetween(m_nX, m_nY, x, y) != 0;
}

int CCannon::CanMoveTo(int x, int y) const
{
    return (x != m_nX || y != m_nY) && (x == m_nX || y == m_nY);
}

int CCannon::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    const int nBetween = pBoard->CountBetween(m_nX, m_nY, x, y);
    return pBoard->IsOccupied(x, y) ? nBetween != 1 : nBetween != 0;
}

int CSoldier::CanMoveTo(int x, int y) const
{
    const int dx = x - m_nX;
    const int dy = y - m_nY;
    const int nForward = m_nSide == kNearSide ? 1 : -1;
    const bool bCrossed = m_nSide == kNearSide ? m_nY >= 5 : m_nY <= 4;
    if (!bCrossed)
        return dx == 0 && dy == nForward;
    // Across the river: one step forward or sideways, never backward.
    return dy * nForward >= 0 && std::abs(dx) + std::abs(dy) == 1;
}

#include "BoardCursor.h"

#include "rules/ChessBoard.h"

#include <QWidget>
#include <algorithm>

CBoardCursor::CBoardCursor(QWidget& board, const CBoardGeometry& geometry)
    : m_board(board)
    , m_geometry(geometry)
{
}

bool CBoardCursor::IsShown() const
{
    return m_bMoved && m_board.hasFocus();
}

QRect CBoardCursor::Square() const
{
    // As wide as a point's cell, so that the ring clears a piece where the points stand apart.
    return m_geometry.PointSquare(m_nX, m_nY, m_geometry.m_nSpacingX);
}

void CBoardCursor::MoveTo(int x, int y, int bMoved)
{
    if (x == m_nX && y == m_nY && bMoved == m_bMoved)
        return;
    if (IsShown())
        m_board.update(Square());
    m_nX = x;
    m_nY = y;
    m_bMoved = bMoved;
    if (IsShown())
        m_board.update(Square());
}

void CBoardCursor::Step(int nRight, int nUp)
{
    // Screen directions: on a turned board the game's files and ranks run the other way.
    const int nFile = std::clamp(m_geometry.ScreenFile(m_nX) + nRight, 0, CChessBoard::kFiles - 1);
    const int nRank = std::clamp(m_geometry.ScreenRank(m_nY) + nUp, 0, CChessBoard::kRanks - 1);
    MoveTo(m_geometry.ScreenFile(nFile), m_geometry.ScreenRank(nRank), 1);
}

void CBoardCursor::SetHolding(int bHolding)
{
    if (bHolding == m_bHolding)
        return;
    m_bHolding = bHolding;
    if (IsShown())
        m_board.update(Square());
}

void CBoardCursor::OnFocusChanged()
{
    if (m_bMoved)
        m_board.update(Square());
}

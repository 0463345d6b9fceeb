#pragma once

#include "ChessBoard.h"
#include "PieceList.h"

#include <memory>
#include <string_view>

class IBoardView;
struct BoardLayout;

// One game in progress: board and pieces, whose turn it is, the piece picked up by the last
// mouse press, and whether the game is over. Every move, whatever its source, is made by
// IsLegalMove and then, only when it said yes, MovePiece with the same arguments; texts
// first go through ParseMove.
class CChessGame
{
public:
    // A new game in the starting position. The near side is red when `bNearSideRed` is
    // nonzero; red moves first. No repaint is requested.
    explicit CChessGame(int bNearSideRed);
    ~CChessGame();
    // A game from `layout` (red frame), which side moves taken from it; the pieces are listed
    // near side first and by kind, as the starting position lists them. Null when CheckLayout
    // refuses the layout. No repaint is requested.
    static std::unique_ptr<CChessGame> FromLayout(const BoardLayout& layout, int bNearSideRed);
    CChessGame(const CChessGame&) = delete;
    CChessGame& operator=(const CChessGame&) = delete;

    // A mouse press at (x, y): a piece of the side to move becomes the selection, an empty
    // point clears it, anything else (also a point off the board) leaves it as it is.
    // Requests no repaint.
    void SelectAt(int x, int y);

    // 1 when `pPiece` may go to (x, y) now by the rules of its kind, the ban on capturing
    // one's own piece and the facing-generals rule; whose turn it is is not examined.
    // 0 for no piece or a point off the board. Changes nothing and allocates nothing.
    int IsLegalMove(const CChessPiece* pPiece, int x, int y) const
    {
        // Most points are refused by the shape of the step alone, which takes no call.
        if (!pPiece || !CChessBoard::IsOnBoard(x, y) || !pPiece->HasShapeTo(x, y))
            return 0;
        return IsLegalStep(pPiece, x, y);
    }

    // 1 when the move of `pPiece` would open the file between the two generals.
    int ExposesGenerals(const CChessPiece* pPiece, int x, int y) const;

    // Carries out a move that IsLegalMove accepted; only the turn is checked again. 0 (and no
    // change) when the piece is not of the side to move (or is null, or the point is off
    // the board or its own). Onto a general: shows the winner's message, sets m_bGameOver and
    // returns 1 with the position unchanged. Otherwise captures, moves, clears the selection,
    // passes the turn, repaints the origin then the destination square and returns 1.
    int MovePiece(CChessPiece* pPiece, int x, int y);

    // Places a piece during set-up.
    void PlacePiece(CChessPiece* pPiece, int x, int y);

    // Reads a move text in the red frame (the syntax of the wire protocol). Returns 1 when
    // it is understood: for the close text after showing "Your opponent closed the game."
    // and setting m_bGameOver, outputs unset; for a move with `pPiece` the piece on the
    // from-point (or null) and (x, y) the to-point, both in this game's frame. Returns 0,
    // with no message, for anything else. Never changes the position.
    int ParseMove(std::string_view text, CChessPiece*& pPiece, int& x, int& y);

    std::unique_ptr<CChessBoard> m_pBoard;
    CPieceList m_pieces;
    CChessPiece* m_pNearGeneral = nullptr;
    CChessPiece* m_pFarGeneral = nullptr;
    int m_nSideToMove;
    const int m_bNearSideRed;
    CChessPiece* m_pSelected = nullptr;
    IBoardView* m_pView = nullptr; // not owned
    int m_bGameOver = 0;

private:
    // Lets only FromLayout, which checks the layout first, reach the constructor below.
    struct LayoutKey
    {
        explicit LayoutKey() = default;
    };

public:
    CChessGame(LayoutKey, const BoardLayout& layout, int bNearSideRed);

private:
    // IsLegalMove for a step of the right shape: the destination, the obstruction and the
    // facing generals.
    int IsLegalStep(const CChessPiece* pPiece, int x, int y) const;
};

#include "BoardLayout.h"

#include "ChessGame.h"
#include "MoveText.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// How many of each kind a colour starts with, in kind order.
constexpr std::array<int, 7> kStartCounts = {1, 2, 2, 2, 2, 2, 5};

// The ranks below in red's own view: its home at rank 0. A black piece's point is turned half
// a turn first, so that one table serves both colours.
struct OwnPoint
{
    int x, y;
};

OwnPoint OwnView(const PlacedPiece& piece)
{
    return piece.bRed ? OwnPoint{piece.x, piece.y} : OwnPoint{MirrorX(piece.x), MirrorY(piece.y)};
}

bool IsReachable(const PlacedPiece& piece)
{
    const auto [x, y] = OwnView(piece);
    switch (piece.nKind) {
    case CGeneral::kKind:
        return x >= 3 && x <= 5 && y <= 2;
    case CAdvisor::kKind:
        // The palace's corners and centre, the points of its diagonals.
        return x >= 3 && x <= 5 && y <= 2 && (x + y) % 2 == 1;
    case CElephant::kKind:
        // Its own half, on the points two diagonal steps from (2, 0) can reach.
        return y <= 4 && y % 2 == 0 && x % 2 == 0 && (x + y) % 4 == 2;
    case CSoldier::kKind:
        // Before the river it can only have stepped forward along its starting file.
        return y >= 5 || (y >= 3 && x % 2 == 0);
    default:
        return true;
    }
}

} // namespace

BoardLayout OpeningLayout()
{
    return LayoutOf(CChessGame(1));
}

BoardLayout LayoutOf(const CChessGame& game)
{
    BoardLayout layout;
    for (const CChessPiece* pPiece : game.m_pieces) {
        int x = pPiece->m_nX;
        int y = pPiece->m_nY;
        if (!game.m_bNearSideRed) {
            x = MirrorX(x);
            y = MirrorY(y);
        }
        layout.pieces.push_back({pPiece->m_nKind, pPiece->m_bRed ? 1 : 0, x, y});
    }
    const bool bNearToMove = game.m_nSideToMove == 1;
    layout.bRedToMove = bNearToMove == (game.m_bNearSideRed != 0) ? 1 : 0;
    SortPieces(layout);
    return layout;
}

void SortPieces(BoardLayout& layout)
{
    std::ranges::sort(layout.pieces, {}, [](const PlacedPiece& piece) {
        return std::tuple(piece.x, piece.y, piece.bRed, piece.nKind);
    });
}

std::string_view CheckLayout(const BoardLayout& layout)
{
    std::array<std::array<int, 7>, 2> counts{};
    std::array<bool, CChessBoard::kFiles * CChessBoard::kRanks> taken{};
    // Soldiers still on their own half, by colour and file: one per file at most, as each
    // file's soldier is the only one that can have walked there.
    std::array<std::array<int, CChessBoard::kFiles>, 2> homeSoldiers{};
    const PlacedPiece* pRedGeneral = nullptr;
    const PlacedPiece* pBlackGeneral = nullptr;
    for (const PlacedPiece& piece : layout.pieces) {
        if (!CChessBoard::IsOnBoard(piece.x, piece.y) || piece.nKind < 0 || piece.nKind > 6)
            return kLayoutOffBoardText;
        const auto nCell = static_cast<std::size_t>(piece.x * CChessBoard::kRanks + piece.y);
        if (taken[nCell])
            return kLayoutSharedPointText;
        taken[nCell] = true;
        const std::size_t nColour = piece.bRed ? 1 : 0;
        const auto nKind = static_cast<std::size_t>(piece.nKind);
        if (++counts[nColour][nKind] > kStartCounts[nKind])
            return piece.nKind == CGeneral::kKind ? kLayoutGeneralsText : kLayoutTooManyText;
        if (piece.nKind == CGeneral::kKind)
            (piece.bRed ? pRedGeneral : pBlackGeneral) = &piece;
    }
    if (!pRedGeneral || !pBlackGeneral)
        return kLayoutGeneralsText;
    for (const PlacedPiece& piece : layout.pieces) {
        if (!IsReachable(piece))
            return kLayoutUnreachableText;
        if (piece.nKind == CSoldier::kKind && OwnView(piece).y <= 4
            && ++homeSoldiers[piece.bRed ? 1 : 0][static_cast<std::size_t>(piece.x)] > 1)
            return kLayoutUnreachableText;
    }
    if (pRedGeneral->x == pBlackGeneral->x) {
        bool bScreened = false;
        for (int y = pRedGeneral->y + 1; y < pBlackGeneral->y; ++y)
            bScreened = bScreened
                || taken[static_cast<std::size_t>(pRedGeneral->x * CChessBoard::kRanks + y)];
        if (!bScreened)
            return kLayoutFacingGeneralsText;
    }
    return {};
}

/*
 * Rebuilds a game or a position by playing recorded moves on a newly created game. Both entry
 * points set up the start and hand it to PlayMoves, whose callback runs after a move has been
 * played: PositionAfter counts plies there, while ReplayGame passes one that does nothing. A null
 * result of FromLayout has to be caught before PlayMoves, which works on a reference.
 */
#include "GameReplay.h"

#include "ChessGame.h"
#include "GameRecord.h"
#include "MoveText.h"

#include <algorithm>

namespace {

// Plays `nMoves` moves of `record` on `game`; `onMove(bCapture, bRed)` runs after each.
template <typename OnMove>
void PlayMoves(CChessGame& game, const CGameRecord& record, std::size_t nMoves, OnMove onMove)
{
    const std::vector<NotatedMove>& moves = record.GetMoves();
    nMoves = std::min(nMoves, moves.size());
    for (std::size_t i = 0; i < nMoves; ++i) {
        const NotatedMove& move = moves[i];
        // Breaking out here skips onMove as well, so this move leaves PositionAfter's counters
        // alone.
        if (move.bCapturesGeneral) {
            game.m_bGameOver = 1;
            break;
        }
        // Recorded points are in the red frame; with black near, (7,2) to (4,2) is played as (1,7)
        // to (4,7).
        const MoveCoords own = game.m_bNearSideRed ? move.redFrame : MirrorMove(move.redFrame);
        CChessPiece* pPiece = game.m_pBoard->GetPiece(own.nFromX, own.nFromY);
        // Must be read before MovePiece, which puts the mover on this point.
        const bool bCapture = game.m_pBoard->IsOccupied(own.nToX, own.nToY);
        game.MovePiece(pPiece, own.nToX, own.nToY);
        onMove(bCapture, move.bRed);
    }
}

} // namespace

std::unique_ptr<CChessGame> ReplayGame(
    const CGameRecord& record, std::size_t nMoves, int bNearSideRed)
{
    std::unique_ptr<CChessGame> pGame = record.GetStart()
        ? CChessGame::FromLayout(*record.GetStart(), bNearSideRed)
        : std::make_unique<CChessGame>(bNearSideRed);
    if (pGame)
        PlayMoves(*pGame, record, nMoves, [](bool, int) {});
    return pGame;
}

BoardLayout PositionAfter(const CGameRecord& record, std::size_t nMoves)
{
    const BoardLayout start = record.GetStart().value_or(OpeningLayout());
    std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(start, 1);
    if (!pGame)
        return OpeningLayout();
    int nQuietPlies = start.nQuietPlies;
    int nMoveNumber = start.nMoveNumber;
    PlayMoves(*pGame, record, nMoves, [&](bool bCapture, int bRed) {
        nQuietPlies = bCapture ? 0 : nQuietPlies + 1;
        if (!bRed)
            ++nMoveNumber;
    });
    BoardLayout layout = LayoutOf(*pGame);
    layout.nQuietPlies = nQuietPlies;
    layout.nMoveNumber = nMoveNumber;
    return layout;
}

#pragma once

#include "rules/ChessGame.h"
#include "rules/GameRecord.h"

#include <random>
#include <string>
#include <vector>

// The game file of `nMoves` random legal moves that take no general, as the program writes it;
// the same moves for the same seed. Empty when a position leaves no such move.
inline std::string RandomGameFile(std::size_t nMoves, MoveNotation notation, unsigned nSeed = 300u)
{
    std::mt19937 random(nSeed);
    CChessGame game(1);
    CGameRecord record;
    struct Move
    {
        CChessPiece* pPiece;
        int x, y;
    };
    while (record.GetMoves().size() < nMoves) {
        std::vector<Move> moves;
        for (CChessPiece* pPiece : game.m_pieces) {
            for (int x = 0; x < CChessBoard::kFiles; ++x) {
                for (int y = 0; y < CChessBoard::kRanks; ++y) {
                    const CChessPiece* pTarget = game.m_pBoard->GetPiece(x, y);
                    if (pPiece->m_nSide == game.m_nSideToMove && game.IsLegalMove(pPiece, x, y)
                        && pTarget != game.m_pNearGeneral && pTarget != game.m_pFarGeneral)
                        moves.push_back({pPiece, x, y});
                }
            }
        }
        if (moves.empty())
            return {};
        const Move move
            = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        record.AddMove(NotateMove(game, move.pPiece, move.x, move.y));
        game.MovePiece(move.pPiece, move.x, move.y);
    }
    return record.ToPgn({}, notation);
}

/*
 * Builds a game and checks piece count, first turn and one horse move.
 */
#include "rules/ChessGame.h"

#include <gtest/gtest.h>

TEST(ChessGameSmoke, StartsWithThirtyTwoPieces)
{
    CChessGame game(1);
    EXPECT_EQ(game.m_pieces.GetCount(), 32);
    EXPECT_EQ(game.m_nSideToMove, 1);
    EXPECT_EQ(game.IsLegalMove(game.m_pBoard->GetPiece(1, 0), 2, 2), 1);
}

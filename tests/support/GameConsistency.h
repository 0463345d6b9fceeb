#pragma once

#include "rules/ChessGame.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

// Whole-position check of a game, for use after every executed move: the board cells and the
// piece list describe the same position, the list keeps the set-up order of sides and kinds,
// the generals head their sides, colours follow the near side's colour, and the selection
// (when there is one) is a listed piece of the side to move.
inline ::testing::AssertionResult IsConsistent(const CChessGame& game)
{
    const CPieceList& pieces = game.m_pieces;
    if (game.m_nSideToMove != 0 && game.m_nSideToMove != 1)
        return ::testing::AssertionFailure() << "side to move " << game.m_nSideToMove;
    if (pieces.GetCount() < 2 || pieces.GetCount() > 32)
        return ::testing::AssertionFailure() << pieces.GetCount() << " pieces listed";
    if (pieces.GetAt(0) != game.m_pNearGeneral || game.m_pNearGeneral->m_nSide != 1)
        return ::testing::AssertionFailure() << "the near general is not the head of the list";
    if (!pieces.Find(game.m_pFarGeneral) || game.m_pFarGeneral->m_nSide != 0)
        return ::testing::AssertionFailure() << "the far general is not listed";
    if (game.m_pNearGeneral->GetImageIndex() % 7 != 0
        || game.m_pFarGeneral->GetImageIndex() % 7 != 0)
        return ::testing::AssertionFailure() << "a general pointer names another kind";

    // Set-up order: near pieces before far ones, within a side by kind.
    int nLastOrder = -1;
    for (int i = 0; i < pieces.GetCount(); ++i) {
        const CChessPiece* pPiece = pieces.GetAt(i);
        const int x = pPiece->m_nX;
        const int y = pPiece->m_nY;
        if (!CChessBoard::IsOnBoard(x, y))
            return ::testing::AssertionFailure() << "piece " << i << " off the board";
        if (game.m_pBoard->GetPiece(x, y) != pPiece)
            return ::testing::AssertionFailure()
                << "cell (" << x << ", " << y << ") does not hold piece " << i;
        const int bNearRed = game.m_bNearSideRed ? 1 : 0;
        if (pPiece->m_bRed != (pPiece->m_nSide == 1 ? bNearRed : 1 - bNearRed))
            return ::testing::AssertionFailure() << "piece " << i << " has the wrong colour";
        const int nOrder = (1 - pPiece->m_nSide) * 7 + pPiece->GetImageIndex() % 7;
        if (nOrder < nLastOrder)
            return ::testing::AssertionFailure() << "piece " << i << " out of set-up order";
        nLastOrder = nOrder;
    }

    int nOccupied = 0;
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            const CChessPiece* pPiece = game.m_pBoard->GetPiece(x, y);
            if (!pPiece)
                continue;
            ++nOccupied;
            if (!pieces.Find(pPiece))
                return ::testing::AssertionFailure()
                    << "cell (" << x << ", " << y << ") holds an unlisted piece";
        }
    }
    if (nOccupied != pieces.GetCount())
        return ::testing::AssertionFailure()
            << nOccupied << " cells occupied by " << pieces.GetCount() << " pieces";

    if (game.m_pSelected
        && (!pieces.Find(game.m_pSelected) || game.m_pSelected->m_nSide != game.m_nSideToMove))
        return ::testing::AssertionFailure() << "the selection is not a piece of the side to move";
    return ::testing::AssertionSuccess();
}

// Everything a move may change, to show that an operation changed nothing.
struct GameSnapshot
{
    std::array<const CChessPiece*, CChessBoard::kFiles * CChessBoard::kRanks> cells{};
    std::vector<std::array<int, 2>> points; // of the listed pieces, in list order
    std::vector<const CChessPiece*> pieces;
    int nSideToMove = 0;
    const CChessPiece* pSelected = nullptr;
    int bGameOver = 0;

    explicit GameSnapshot(const CChessGame& game)
        : nSideToMove(game.m_nSideToMove)
        , pSelected(game.m_pSelected)
        , bGameOver(game.m_bGameOver)
    {
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            for (int y = 0; y < CChessBoard::kRanks; ++y)
                cells[static_cast<std::size_t>(x * CChessBoard::kRanks + y)]
                    = game.m_pBoard->GetPiece(x, y);
        }
        for (const CChessPiece* pPiece : game.m_pieces) {
            pieces.push_back(pPiece);
            points.push_back({pPiece->m_nX, pPiece->m_nY});
        }
    }
    bool operator==(const GameSnapshot&) const = default;
};

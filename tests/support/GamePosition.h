#pragma once

#include "rules/ChessGame.h"
#include "rules/MoveText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Positions written as a list of pieces, "G40 g49 H44": the letter names the kind (General,
// Advisor, Elephant, Horse, R chariot, Cannon, Soldier), upper case for the near side and
// lower case for the far side, then the file and the rank. Both generals must be present.

inline constexpr std::string_view kPieceLetters = "GAEHRCS"; // in kind (picture) order

// Replaces the position of `game` by `pieces`, listed in set-up order; the turn stays, the
// selection is cleared.
inline void ArrangePosition(CChessGame& game, std::string_view pieces)
{
    struct Entry
    {
        int nOrder, nKind, nSide, x, y;
    };
    std::vector<Entry> entries;
    std::istringstream in{std::string(pieces)};
    for (std::string token; in >> token;) {
        const char chUpper = static_cast<char>(token[0] & ~0x20);
        const std::size_t nKind = kPieceLetters.find(chUpper);
        if (token.size() != 3 || nKind == std::string_view::npos) {
            ADD_FAILURE() << "bad piece \"" << token << "\"";
            return;
        }
        const int nSide = token[0] == chUpper ? 1 : 0;
        entries.push_back({(1 - nSide) * 7 + static_cast<int>(nKind), static_cast<int>(nKind),
            nSide, token[1] - '0', token[2] - '0'});
    }
    std::ranges::stable_sort(entries, {}, &Entry::nOrder);

    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y)
            game.m_pBoard->SetPiece(x, y, nullptr);
    }
    game.m_pieces.RemoveAll();
    game.m_pSelected = nullptr;
    game.m_pNearGeneral = game.m_pFarGeneral = nullptr;
    const int bNearRed = game.m_bNearSideRed ? 1 : 0;
    for (const Entry& e : entries) {
        const int bRed = e.nSide == 1 ? bNearRed : 1 - bNearRed;
        std::unique_ptr<CChessPiece> pNew = MakePiece(e.nKind, e.nSide, bRed);
        if (!CChessBoard::IsOnBoard(e.x, e.y) || game.m_pBoard->IsOccupied(e.x, e.y)) {
            ADD_FAILURE() << "point (" << e.x << ", " << e.y << ") is off the board or taken";
            continue;
        }
        CChessPiece* pPiece = game.m_pieces.AddTail(std::move(pNew));
        game.PlacePiece(pPiece, e.x, e.y);
        if (e.nKind == CGeneral::kKind)
            (e.nSide == 1 ? game.m_pNearGeneral : game.m_pFarGeneral) = pPiece;
    }
    if (!game.m_pNearGeneral || !game.m_pFarGeneral)
        ADD_FAILURE() << "a position needs both generals: " << pieces;
}

// The position of `game` in the notation above, in list order.
inline std::string DescribePosition(const CChessGame& game)
{
    std::string strText;
    for (const CChessPiece* pPiece : game.m_pieces) {
        const char chKind = kPieceLetters[static_cast<std::size_t>(pPiece->GetImageIndex() % 7)];
        if (!strText.empty())
            strText += ' ';
        strText += pPiece->m_nSide == 1 ? chKind : static_cast<char>(chKind | 0x20);
        strText += static_cast<char>('0' + pPiece->m_nX);
        strText += static_cast<char>('0' + pPiece->m_nY);
    }
    return strText;
}

// The same position in a game whose near side has the other colour: every point turned half a
// turn and the sides swapped, so that each piece keeps its colour and its red-frame point.
inline std::string TurnedHalfAround(std::string_view pieces)
{
    std::istringstream in{std::string(pieces)};
    std::string strTurned;
    for (std::string token; in >> token;) {
        if (!strTurned.empty())
            strTurned += ' ';
        strTurned += static_cast<char>(token[0] ^ 0x20);
        strTurned += static_cast<char>('0' + MirrorX(token[1] - '0'));
        strTurned += static_cast<char>('0' + MirrorY(token[2] - '0'));
    }
    return strTurned;
}

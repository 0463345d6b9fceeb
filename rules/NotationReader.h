#pragma once

#include <optional>
#include <string_view>
#include <vector>

class CChessGame;
class CChessPiece;

// Readers of the two notations, written apart from the writers of Notation.h: each gives the
// one legal move of side `nSide` (1 near, 0 far) that a text names, or nothing when the text
// names no legal move or is not in the form a position calls for (a plain file where two
// pieces share it, 前/后 where the file would do, and the like). A capture of a general is a
// legal move here.

struct BoardMove
{
    const CChessPiece* pPiece;
    int x, y; // in the game's frame
    bool operator==(const BoardMove&) const = default;
};

// "h2e2": red-frame points, lower case.
std::optional<BoardMove> ReadCoordinate(const CChessGame& game, int nSide, std::string_view text);

// "炮二平五", "前车进二", "三卒平4", "后3平4" ... exactly as ChineseNotation writes them.
std::optional<BoardMove> ReadChinese(const CChessGame& game, int nSide, std::string_view text);

// The UTF-8 characters of `text`, one view each; a lead byte's length is trusted.
std::vector<std::string_view> Utf8Characters(std::string_view text);

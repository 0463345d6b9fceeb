#pragma once

#include "MoveText.h"

#include <array>
#include <string>
#include <string_view>

class CChessGame;
class CChessPiece;

// The characters of Chinese notation, by piece kind (general, advisor, elephant, horse, chariot,
// cannon, soldier) and by number 1..9: red writes numbers in words, black in digits.
inline constexpr std::array<std::string_view, 7> kRedPieceNames
    = {"帅", "仕", "相", "马", "车", "炮", "兵"};
inline constexpr std::array<std::string_view, 7> kBlackPieceNames
    = {"将", "士", "象", "马", "车", "炮", "卒"};
inline constexpr std::array<std::string_view, 9> kRedNumbers
    = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
inline constexpr std::array<std::string_view, 9> kBlackNumbers
    = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The two ways players write a move down. Both are worked out from the position before the
// move, so call them after IsLegalMove said yes and before MovePiece, with the same piece and
// point (in the game's own frame). Points are always written in the red frame, whichever
// colour is at the bottom of this game.

enum class MoveNotation
{
    Coordinate, // "h2e2": from-point and to-point, file letter a..i and rank digit 0..9
    Chinese // "炮二平五": piece, file, action, target (UTF-8)
};

// The move of `pPiece` to (x, y), both points turned into the red frame.
MoveCoords RedFrameMove(const CChessGame& game, const CChessPiece* pPiece, int x, int y);

// "h2e2" for the red frame's (7, 2) -> (4, 2).
std::string CoordinateNotation(const MoveCoords& redFrame);
std::string CoordinateNotation(const CChessGame& game, const CChessPiece* pPiece, int x, int y);

// The form a game file gives coordinate notation: upper case with a hyphen, "H2-E2".
std::string PgnCoordinateNotation(const MoveCoords& redFrame);

// The Chinese notation of the move of `pPiece` to (x, y), which must be a legal move of the
// position of `game`: four characters such as "炮二平五", "马8进7", "前车进二", "三卒平4".
// Red numbers files and distances 一..九, black 1..9 (ASCII); files count from the mover's
// own right. Two pieces of one kind on a file are told apart by 前/后, three soldiers by
// 前/中/后 and four or five by 一..五 from the front; when two or more files hold two or
// more of the mover's soldiers, the file replaces the soldier's character ("前七进一").
std::string ChineseNotation(const CChessGame& game, const CChessPiece* pPiece, int x, int y);

// A move as the record keeps it.
struct NotatedMove
{
    MoveCoords redFrame;
    int bRed; // the mover's colour
    int bCapturesGeneral; // the move that wins the game
    std::string strCoordinate;
    std::string strChinese;

    const std::string& Text(MoveNotation notation) const
    {
        return notation == MoveNotation::Chinese ? strChinese : strCoordinate;
    }
    bool operator==(const NotatedMove&) const = default;
};

// Everything above for one legal move, taken before MovePiece carries it out.
NotatedMove NotateMove(const CChessGame& game, const CChessPiece* pPiece, int x, int y);

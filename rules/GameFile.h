#pragma once

#include "BoardLayout.h"
#include "GameRecord.h"
#include "MoveText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading a game file: the program's own (GameRecord.h) and the same dialect as other programs
// write it. Tags, then the moves, with or without their numbers ("1." and "1..."), in either
// notation: Chinese (also with the Traditional characters, full-width digits and either
// colour's names and numerals for the mover's) or coordinates ("H2-E2", "h2e2", either case).
// Comments in {} and from ; to the end of the line, annotations ($1, !, ?) and variations in
// (...) (nested) are skipped. A [FEN "..."] tag gives the start position. The game ends at its
// result (1-0, 0-1, 1/2-1/2 or *); whatever follows, such as a next game, is not read.
//
// Every move is read in the position it is played in, as the one legal move of the side to
// move that its text names, and carried out before the next is read. A move onto a general
// ends the game: no move may follow it, and the result must be the mover's win.

inline constexpr std::size_t kMaxGameFileBytes = std::size_t{1} << 20;

struct GameFile
{
    BoardLayout start;
    // Every tag in file order, the values without their escapes.
    std::vector<std::pair<std::string, std::string>> tags;
    // The tags the record writes back; "?" reads as empty.
    PgnTags pgnTags;
    // The notation the file says it is in, else that of its first move.
    MoveNotation notation = MoveNotation::Chinese;
    std::vector<MoveCoords> moves; // red frame
    // The start, the moves in both notations and the result.
    CGameRecord record;
    std::string strResult; // "1-0", "0-1", "1/2-1/2" or "*", as the file ends the game
};

// Why a file was refused: one of the texts below, in English, with "%1" and "%2" for the
// arguments where it has them, so that the user's language can be put in first.
struct GameFileRefusal
{
    std::string_view strFormat;
    std::string strArg1;
    std::string strArg2;

    // The English text with the arguments put in.
    std::string Text() const;
};

struct GameFileReading
{
    std::optional<GameFile> game; // none when refused
    GameFileRefusal refusal;
};

GameFileReading ReadGameFile(std::string_view bytes);

// %1 the number the move has in the game (as a numbered file gives it), %2 its text.
inline constexpr std::string_view kMoveNotReadText
    = "Move %1 of the game file could not be read: %2";
inline constexpr std::string_view kGameFileTooLargeText
    = "The file is larger than 1 MiB, too large for a game file.";
inline constexpr std::string_view kGameFileNotUtf8Text = "The file is not UTF-8 text.";
inline constexpr std::string_view kNotGameFileText = "The file is not a game file.";
// %1 the line's number from 1, %2 its text.
inline constexpr std::string_view kGameFileLineText
    = "Line %1 of the game file could not be read: %2";
// %1 why, one of the texts of Fen.h and BoardLayout.h.
inline constexpr std::string_view kGameFileStartText
    = "The start position of the game file could not be read: %1";
inline constexpr std::string_view kGameFileTruncatedText
    = "The game file ends before its game does.";
// %1 the result the file gives.
inline constexpr std::string_view kGameFileResultText
    = "The result of the game file does not match its moves: %1";

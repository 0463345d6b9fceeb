#pragma once

#include "MoveText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CChessGame;

// The texts of the engine protocol (UCI). Its points are in the red frame with files a..i from
// red's left and ranks 1..10 from red's back rank, one more than ours: the red frame's
// (7, 2) -> (4, 2) is "h3e3".

// Exactly a file letter and a rank for each point, "h3e3" or "a10a9", nothing before or after:
// no capitals, no rank 0 or 11, no leading zero, no promotion letter. The points come back in
// the red frame.
std::optional<MoveCoords> ReadUciMove(std::string_view text);

// The text of a red-frame move whose points are on the board.
std::string WriteUciMove(const MoveCoords& redFrame);

// Every move our rules allow the side to move, in the red frame: each of its pieces in list
// order, each point file by file, as IsLegalMove judges it. None once the game is over.
std::vector<MoveCoords> LegalMoves(const CChessGame& game);

// "position startpos" followed by " moves ..." when the game has moves: the engine reads the
// moves of a game that began in the starting position, red's first.
std::string UciStartPosition(std::span<const MoveCoords> played);

// "position fen ...": the position of `game` as it stands, with the side to move, for a game
// that did not come from the starting position by recorded moves.
std::string UciSetPosition(const CChessGame& game);

// "go movetime T searchmoves ...": a search of `nMoveTimeMs` milliseconds among `legal` only, so
// that the engine never picks a move our rules refuse (it does not know the facing generals).
// `legal` must not be empty: with no move named the engine would search all of its own.
std::string UciGo(int nMoveTimeMs, std::span<const MoveCoords> legal);

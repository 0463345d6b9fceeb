#pragma once

#include "BoardLayout.h"

#include <cstddef>
#include <memory>

class CChessGame;
class CGameRecord;

// The game as it stood after the first `nMoves` moves of `record` (all of them when there are
// fewer), played again from the record's start with the near side red when `bNearSideRed` is
// nonzero. Nothing is shown: no repaint is asked for, and a move onto a general, which leaves
// the position as it was, only marks the game over. Null when the start cannot be played from.
std::unique_ptr<CChessGame> ReplayGame(
    const CGameRecord& record, std::size_t nMoves, int bNearSideRed);

// The position after the first `nMoves` moves of `record`, with the FEN's two counters: the
// plies since the last capture and the number of the next pair of moves, counted on from the
// start position's. The opening when the start cannot be played from.
BoardLayout PositionAfter(const CGameRecord& record, std::size_t nMoves);

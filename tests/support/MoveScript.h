#pragma once

#include "rules/MoveText.h"

#include <array>

// The game the tests play, in red's frame (as typed and as on the wire): a red chariot's raid
// on the black palace while black shuffles a chariot. Red moves on the even plies; the seventh
// takes an advisor, the ninth and last the black general.
inline constexpr std::array<MoveCoords, 9> kRaid{{
    {8, 0, 8, 1}, // red
    {0, 9, 0, 8}, // black
    {8, 1, 5, 1}, {0, 8, 0, 9}, {5, 1, 5, 8}, {0, 9, 0, 8}, {5, 8, 5, 9}, // takes an advisor
    {0, 8, 0, 9}, {5, 9, 4, 9}, // takes the general
}};

// A red-frame move in the frame of a game whose near side is red (`bNearSideRed` nonzero) or
// black.
constexpr MoveCoords OwnFrame(const MoveCoords& move, int bNearSideRed)
{
    return bNearSideRed ? move : MirrorMove(move);
}

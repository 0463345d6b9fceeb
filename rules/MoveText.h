#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of a move as the two copies of the program exchange them and as users type
// them, in the red frame (red's home ranks 0..4 at the bottom). Plain functions on bytes.

struct MoveCoords
{
    int nFromX, nFromY, nToX, nToY;
    bool operator==(const MoveCoords&) const = default;
};

// The six bytes that end a network game.
inline constexpr std::string_view kCloseText = "close.";

// The half-turn between the two players' frames; applying it twice gives the point back.
constexpr int MirrorX(int x)
{
    return 8 - x;
}
constexpr int MirrorY(int y)
{
    return 9 - y;
}
// Both points of `move` turned half a turn.
constexpr MoveCoords MirrorMove(const MoveCoords& move)
{
    return {MirrorX(move.nFromX), MirrorY(move.nFromY), MirrorX(move.nToX), MirrorY(move.nToY)};
}

// Whether `text` begins with the close text (exact, case-sensitive).
bool IsCloseText(std::string_view text);

// Reads "L(x,y)(x,y)" at the start of `text`: L is r or b in either case, each file has at
// least one digit, an empty rank reads as 0, leading zeros are allowed, no spaces; whatever
// follows the last ')' is ignored. The numbers are returned as written (no range check,
// no mirroring); a number too large for an int fails the read.
std::optional<MoveCoords> ReadMoveText(std::string_view text);

// "%c(%d,%d)(%d,%d)." with the letter and the four numbers.
std::string WriteMoveText(char chLetter, const MoveCoords& move);

#pragma once

#include "BoardLayout.h"

#include <optional>
#include <string>
#include <string_view>

// The standard xiangqi FEN that other programs and engines read: the ranks from black's back
// rank down to red's, each from red's left, red in upper case (K general, A advisor, B
// elephant, N horse, R chariot, C cannon, P soldier, a digit for a run of empty points), then
// the side to move (w red, b black), two "-" and the two counters of BoardLayout.
inline constexpr std::string_view kOpeningFen
    = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

std::string WriteFen(const BoardLayout& layout);

// The layout a FEN describes, or why it describes none: the text could not be read, or
// CheckLayout refuses the position. Also taken: E for the elephant and H for the horse, r for
// red to move, and the FEN without its last four fields or without its two counters.
struct FenReading
{
    std::optional<BoardLayout> layout;
    std::string_view strReason; // empty when read
};
FenReading ReadFen(std::string_view text);

inline constexpr std::string_view kFenBoardText = "The board of the position could not be read.";
inline constexpr std::string_view kFenSideText
    = "The side to move of the position could not be read.";
inline constexpr std::string_view kFenCountersText
    = "The fields after the side to move could not be read.";

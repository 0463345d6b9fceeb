#pragma once

#include <string_view>
#include <vector>

class CChessGame;

// A position on its own, apart from any game: where each piece stands in the red frame and who
// moves. A game file's start position and the position a FEN describes are kept as one.
struct PlacedPiece
{
    int nKind; // a kKind of ChessPiece.h
    int bRed;
    int x, y; // red frame
    bool operator==(const PlacedPiece&) const = default;
};

struct BoardLayout
{
    // Sorted by point, file by file and rank by rank, so equal positions compare equal.
    std::vector<PlacedPiece> pieces;
    int bRedToMove = 1;
    // The FEN's last two fields: plies since the last capture, and the number of the pair of
    // moves that comes next.
    int nQuietPlies = 0;
    int nMoveNumber = 1;
    bool operator==(const BoardLayout&) const = default;
};

// The position every game starts from.
BoardLayout OpeningLayout();

// The position of `game`, in the red frame, whichever colour is at its bottom; the two
// counters are left at their defaults.
BoardLayout LayoutOf(const CChessGame& game);

// Puts the pieces in the order BoardLayout keeps.
void SortPieces(BoardLayout& layout);

// Empty when a game may start from `layout`; otherwise why not (one of the texts below). A
// layout passes when each colour has its one general and no more pieces of a kind than it
// starts with, every piece stands where its kind's moves could have brought it, no two pieces
// share a point and the generals do not face each other on an open file.
std::string_view CheckLayout(const BoardLayout& layout);

inline constexpr std::string_view kLayoutOffBoardText = "A piece stands off the board.";
inline constexpr std::string_view kLayoutSharedPointText = "Two pieces stand on one point.";
inline constexpr std::string_view kLayoutGeneralsText = "Each side must have one general.";
inline constexpr std::string_view kLayoutTooManyText
    = "A side has more pieces of one kind than it starts with.";
inline constexpr std::string_view kLayoutUnreachableText
    = "A piece stands on a point its moves can never reach.";
inline constexpr std::string_view kLayoutFacingGeneralsText
    = "The generals face each other on an open file.";

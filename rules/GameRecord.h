#pragma once

#include "BoardLayout.h"
#include "Notation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GameResult
{
    Unfinished, // "*": still running, or ended without a winner
    RedWins, // "1-0"
    BlackWins // "0-1"
};

// What a game file says about the game besides its moves. An empty text is written as "?";
// a date part that is 0 as question marks ("2024.??.??").
struct PgnTags
{
    std::string strEvent;
    std::string strSite; // this machine's host name
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    std::string strRed;
    std::string strBlack;
};

// The two clocks as they stood when a move was made, in seconds.
struct MoveClocks
{
    int nRedSeconds = 0;
    int nBlackSeconds = 0;
    bool operator==(const MoveClocks&) const = default;
};

// The moves of one game from its start, the opening unless a start position was set, in both
// notations, and its result. Moves are numbered in pairs as players write them: "1. 炮二平五
// 马8进7"; from a start with black to move the first pair holds black's move alone ("1... 马8进7")
// and the numbers count on from the start position's move number.
//
// The game file (PGN, UTF-8, lines ending in "\n"):
//   [Game "Chinese Chess"]
//   [Event "?"]
//   [Site "host"]
//   [Date "2024.05.17"]
//   [Red "?"]
//   [Black "?"]
//   [Result "*"]
//   [Format "Chinese"]             ("ICCS" for coordinate notation, written "H2-E2")
//   [SetUp "1"]                    (these two only for a game that did not start from the
//   [FEN "<the start position>"]    opening)
//   <empty line>
//   1. 炮二平五 马8进7 2. 马二进三 车9平8 *
//   <empty line>
// Tag values escape '"' and '\' with a backslash. The moves and the result follow one
// another separated by single spaces; a line breaks before an item that would take it past
// 79 columns, where a Chinese character takes two, and a move number stays with red's move.
// The empty line after the moves ends the game, so that files may be joined into one.
class CGameRecord
{
public:
    // Forgets every move and the start position; the result becomes unfinished.
    void Clear();

    // Clear, then the game starts from `start` (kept only when it is not the opening).
    void SetStart(const BoardLayout& start);
    // The start position; none for the opening.
    const std::optional<BoardLayout>& GetStart() const { return m_start; }

    // Appends a move that MovePiece has carried out (or that won the game), with the clocks'
    // readings as it was made. A move onto a general decides the result for the mover's colour.
    void AddMove(NotatedMove move, MoveClocks clocks = {});
    // Keeps the first `nMoves` moves (and the start); once one is dropped the game is
    // undecided again.
    void TruncateTo(std::size_t nMoves);

    void SetResult(GameResult result) { m_result = result; }
    GameResult GetResult() const { return m_result; }
    // "1-0", "0-1" or "*".
    std::string_view GetResultText() const;

    const std::vector<NotatedMove>& GetMoves() const { return m_moves; }
    // The clocks' readings of each move, in the order of GetMoves.
    const std::vector<MoveClocks>& GetClocks() const { return m_clocks; }
    // Numbered lines, one per pair of moves; the last one may hold red's move alone, the first
    // black's alone.
    int GetLineCount() const
    {
        return static_cast<int>((m_moves.size() + BlackMovesFirst() + 1) / 2);
    }
    // Line `nLine` (0 is "1. ..."): the number, a dot, then the moves separated by a space;
    // a first line of black's move alone has three dots.
    std::string GetLine(int nLine, MoveNotation notation) const;

    // The record as the user copies it: every numbered line followed by "\n", and once the
    // game is decided a last line with the result.
    std::string ToText(MoveNotation notation) const;

    // The bytes of the game file in `notation`, laid out as above.
    std::string ToPgn(const PgnTags& tags, MoveNotation notation) const;

private:
    std::size_t BlackMovesFirst() const { return m_start && !m_start->bRedToMove ? 1 : 0; }
    int FirstMoveNumber() const { return m_start ? m_start->nMoveNumber : 1; }

    std::optional<BoardLayout> m_start;
    std::vector<NotatedMove> m_moves;
    std::vector<MoveClocks> m_clocks;
    GameResult m_result = GameResult::Unfinished;
};

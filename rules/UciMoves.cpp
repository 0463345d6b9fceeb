/*
 * Translates between the game and the text commands of a UCI engine. Moves pass through in the red
 * frame, and ReadPoint and WritePoint shift ranks between 0..9 here and 1..10 in the text.
 * LegalMoves produces the list that UciGo can write after searchmoves. A position is sent either
 * as the moves played from the opening or, through UciSetPosition, as a FEN built from the pieces
 * on the board.
 */
#include "UciMoves.h"

#include "ChessGame.h"
#include "Notation.h"

#include <array>
#include <cassert>

namespace {

constexpr int kFiles = CChessBoard::kFiles;
constexpr int kRanks = CChessBoard::kRanks;

// One point at `text[nAt]`: a file letter and a rank 1..10 without a leading zero. Moves `nAt`
// past it.
bool ReadPoint(std::string_view text, std::size_t& nAt, int& x, int& y)
{
    if (nAt >= text.size() || text[nAt] < 'a' || text[nAt] >= 'a' + kFiles)
        return false;
    x = text[nAt++] - 'a';
    if (nAt >= text.size() || text[nAt] < '1' || text[nAt] > '9')
        return false;
    y = text[nAt++] - '1';
    // A 1 followed by 0 is rank 10, so "a10" gives y = 9. This can't swallow part of the next
    // point, which starts with a letter.
    if (y == 0 && nAt < text.size() && text[nAt] == '0') {
        y = 9;
        ++nAt;
    }
    return true;
}

void WritePoint(std::string& strText, int x, int y)
{
    assert(CChessBoard::IsOnBoard(x, y));
    strText += static_cast<char>('a' + x);
    // Ranks count from 1 here: (7,2) to (4,2) is "h3e3", where CoordinateNotation writes "h2e2".
    strText += std::to_string(y + 1);
}

// The letters of the engine's xiangqi positions, in kind order: general, advisor, elephant,
// horse, chariot, cannon, soldier; red's in capitals.
constexpr std::string_view kFenLetters = "kabnrcp";

bool IsRedToMove(const CChessGame& game)
{
    return (game.m_nSideToMove == 1) == (game.m_bNearSideRed != 0);
}

} // namespace

std::optional<MoveCoords> ReadUciMove(std::string_view text)
{
    MoveCoords move{};
    std::size_t nAt = 0;
    // Requiring the end of the text rejects anything after the second point.
    if (!ReadPoint(text, nAt, move.nFromX, move.nFromY)
        || !ReadPoint(text, nAt, move.nToX, move.nToY) || nAt != text.size())
        return std::nullopt;
    return move;
}

std::string WriteUciMove(const MoveCoords& redFrame)
{
    std::string strText;
    WritePoint(strText, redFrame.nFromX, redFrame.nFromY);
    WritePoint(strText, redFrame.nToX, redFrame.nToY);
    return strText;
}

std::vector<MoveCoords> LegalMoves(const CChessGame& game)
{
    std::vector<MoveCoords> moves;
    if (game.m_bGameOver)
        return moves;
    for (const CChessPiece* pPiece : game.m_pieces) {
        if (pPiece->m_nSide != game.m_nSideToMove)
            continue;
        for (int x = 0; x < kFiles; ++x) {
            for (int y = 0; y < kRanks; ++y) {
                // Legality is asked in the game's own frame; the move is turned into the red frame
                // only when stored.
                if (game.IsLegalMove(pPiece, x, y))
                    moves.push_back(RedFrameMove(game, pPiece, x, y));
            }
        }
    }
    return moves;
}

std::string UciStartPosition(std::span<const MoveCoords> played)
{
    std::string strCommand = "position startpos";
    if (!played.empty())
        strCommand += " moves";
    for (const MoveCoords& move : played) {
        strCommand += ' ';
        strCommand += WriteUciMove(move);
    }
    return strCommand;
}

std::string UciSetPosition(const CChessGame& game)
{
    // Zero-filled, so a cell without a piece reads as 0 below.
    std::array<std::array<char, kFiles>, kRanks> cells{};
    for (const CChessPiece* pPiece : game.m_pieces) {
        const int x = game.m_bNearSideRed ? pPiece->m_nX : MirrorX(pPiece->m_nX);
        const int y = game.m_bNearSideRed ? pPiece->m_nY : MirrorY(pPiece->m_nY);
        const char chLetter = kFenLetters[static_cast<std::size_t>(pPiece->m_nKind)];
        cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
            = pPiece->m_bRed ? static_cast<char>(chLetter - 'a' + 'A') : chLetter;
    }
    std::string strCommand = "position fen ";
    // FEN starts with the top rank, black's home in the red frame, and goes down to rank 0.
    for (int y = kRanks - 1; y >= 0; --y) {
        int nEmpty = 0;
        for (char chCell : cells[static_cast<std::size_t>(y)]) {
            if (!chCell) {
                ++nEmpty;
                continue;
            }
            // A run of empty cells is written before the piece that ends it: cannons at x = 1 and
            // 7 on an otherwise empty rank give "1c5c1". A run is at most nine long, so one digit
            // is enough.
            if (nEmpty)
                strCommand += static_cast<char>('0' + nEmpty);
            nEmpty = 0;
            strCommand += chCell;
        }
        // Writes the run that reaches the right edge, which no piece has ended.
        if (nEmpty)
            strCommand += static_cast<char>('0' + nEmpty);
        if (y > 0)
            strCommand += '/';
    }
    // The two counters are fixed at 0 and 1, whatever was played before.
    strCommand += IsRedToMove(game) ? " w - - 0 1" : " b - - 0 1";
    return strCommand;
}

// With an empty `legal` the command ends in a bare "searchmoves".
std::string UciGo(int nMoveTimeMs, std::span<const MoveCoords> legal)
{
    std::string strCommand = "go movetime " + std::to_string(nMoveTimeMs) + " searchmoves";
    for (const MoveCoords& move : legal) {
        strCommand += ' ';
        strCommand += WriteUciMove(move);
    }
    return strCommand;
}

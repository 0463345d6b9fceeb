/*
 * Converts positions between BoardLayout and FEN text, both in the red frame. Reading splits the
 * text at blanks, then takes the board, the side to move and the counters in that order, and the
 * first field that fails decides the reason returned. Only a layout that has been sorted and has
 * passed CheckLayout is handed out. Writing goes the other way through a grid of letters and
 * checks nothing itself.
 */
#include "Fen.h"

#include "ChessBoard.h"

#include <array>
#include <cctype>
#include <vector>

namespace {

// In kind order: general, advisor, elephant, horse, chariot, cannon, soldier.
constexpr std::string_view kFenLetters = "kabnrcp";

// The position in kFenLetters is the kind number, so 'r' gives 4. The letters 'e' and 'h' are
// accepted as second spellings of 'b' and 'n', which WriteFen uses; -1 means no piece.
int KindOfLetter(char chLower)
{
    if (chLower == 'e')
        return 2;
    if (chLower == 'h')
        return 3;
    const std::size_t nKind = kFenLetters.find(chLower);
    return nKind == std::string_view::npos ? -1 : static_cast<int>(nKind);
}

// The fields are views into `text`, so they last no longer than its characters do. Runs of blanks
// yield no empty fields.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        const std::size_t nStart = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        fields.push_back(text.substr(nStart, i - nStart));
    }
    return fields;
}

// A counter of at most four digits.
bool ReadCounter(std::string_view field, int nLeast, int& nValue)
{
    // Four digits keep the value at 9999 or less, so the sum below cannot overflow.
    if (field.empty() || field.size() > 4)
        return false;
    nValue = 0;
    for (char ch : field) {
        if (ch < '0' || ch > '9')
            return false;
        nValue = nValue * 10 + (ch - '0');
    }
    return nValue >= nLeast;
}

// Ranks come from 9 down to 0, and x counts the files already filled. In "4k4" x goes 4, 5, 9,
// which completes the rank.
bool ReadBoard(std::string_view board, BoardLayout& layout)
{
    int y = CChessBoard::kRanks - 1;
    int x = 0;
    bool bLastWasDigit = false;
    for (char ch : board) {
        if (ch == '/') {
            if (x != CChessBoard::kFiles || y == 0)
                return false;
            --y;
            x = 0;
            bLastWasDigit = false;
            continue;
        }
        if (ch >= '1' && ch <= '9') {
            // A run of empty points is one digit, as every writer gives it.
            if (bLastWasDigit)
                return false;
            x += ch - '0';
            bLastWasDigit = true;
        } else {
            const int nKind
                = KindOfLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
            // Testing x before the piece is stored keeps a tenth one out of the layout; a digit
            // that runs too far is caught after the addition.
            if (nKind < 0 || x >= CChessBoard::kFiles)
                return false;
            const int bRed = std::isupper(static_cast<unsigned char>(ch)) ? 1 : 0;
            layout.pieces.push_back({nKind, bRed, x, y});
            ++x;
            bLastWasDigit = false;
        }
        if (x > CChessBoard::kFiles)
            return false;
    }
    return y == 0 && x == CChessBoard::kFiles;
}

} // namespace

// Each kind must be 0..6 and each point on the board, as they index the letters and the grid
// unchecked.
std::string WriteFen(const BoardLayout& layout)
{
    std::array<std::array<char, CChessBoard::kFiles>, CChessBoard::kRanks> grid{};
    for (const PlacedPiece& piece : layout.pieces) {
        const char chLower = kFenLetters[static_cast<std::size_t>(piece.nKind)];
        grid[static_cast<std::size_t>(piece.y)][static_cast<std::size_t>(piece.x)]
            = piece.bRed ? static_cast<char>(std::toupper(chLower)) : chLower;
    }
    std::string strFen;
    for (int y = CChessBoard::kRanks - 1; y >= 0; --y) {
        int nEmpty = 0;
        for (char ch : grid[static_cast<std::size_t>(y)]) {
            if (!ch) {
                ++nEmpty;
                continue;
            }
            if (nEmpty)
                strFen += static_cast<char>('0' + nEmpty);
            nEmpty = 0;
            strFen += ch;
        }
        if (nEmpty)
            strFen += static_cast<char>('0' + nEmpty);
        if (y > 0)
            strFen += '/';
    }
    strFen += layout.bRedToMove ? " w - - " : " b - - ";
    strFen += std::to_string(layout.nQuietPlies) + ' ' + std::to_string(layout.nMoveNumber);
    return strFen;
}

FenReading ReadFen(std::string_view text)
{
    const std::vector<std::string_view> fields = Fields(text);
    BoardLayout layout;
    if (fields.empty() || !ReadBoard(fields[0], layout))
        return {std::nullopt, kFenBoardText};
    if (fields.size() < 2 || fields[1].size() != 1
        || std::string_view("wrb").find(fields[1][0]) == std::string_view::npos)
        return {std::nullopt, kFenSideText};
    layout.bRedToMove = fields[1][0] != 'b';
    // Two or four fields leave the counters at their defaults, 0 and 1; three or five are refused.
    const bool bCountersRead = fields.size() == 2
        || (fields.size() == 4 && fields[2] == "-" && fields[3] == "-")
        || (fields.size() == 6 && fields[2] == "-" && fields[3] == "-"
            && ReadCounter(fields[4], 0, layout.nQuietPlies)
            && ReadCounter(fields[5], 1, layout.nMoveNumber));
    if (!bCountersRead)
        return {std::nullopt, kFenCountersText};
    // The board was read rank by rank from the top, but BoardLayout keeps its pieces file by file,
    // and comparison relies on that order.
    SortPieces(layout);
    if (const std::string_view strReason = CheckLayout(layout); !strReason.empty())
        return {std::nullopt, strReason};
    return {std::move(layout), {}};
}

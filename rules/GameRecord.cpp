/*
 * Keeps the moves of a game with their clocks and result, and writes them out as numbered text or
 * as a game file. Moves enter through AddMove and leave from the end through TruncateTo, which
 * hold the lists of moves and clocks at equal length. GetLine and ToPgn number the moves from the
 * start position, where black may move first. ToPgn builds the tags with the small helpers and
 * passes the moves through CLineFiller, which breaks the lines.
 */
#include "GameRecord.h"

#include "Fen.h"

#include <cstdio>
#include <utility>

namespace {

constexpr int kPgnLineWidth = 79;

// Columns a fixed-width editor gives the text: ASCII one, anything else (the Chinese
// characters of the notation) two.
int DisplayWidth(std::string_view text)
{
    int nWidth = 0;
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Continuation bytes, 0x80 to 0xBF, add nothing, so "1. 炮二平五" is 3 + 4 * 2 = 11 columns.
        if (byte < 0x80)
            ++nWidth;
        else if (byte >= 0xC0) // the lead byte of a multi-byte character
            nWidth += 2;
    }
    return nWidth;
}

std::string TagValue(std::string_view value)
{
    if (value.empty())
        return "?";
    std::string strEscaped;
    for (char ch : value) {
        if (ch == '"' || ch == '\\')
            strEscaped += '\\';
        strEscaped += ch;
    }
    return strEscaped;
}

// Pads with zeros to `nDigits`, so 5 with two digits gives "05", and an unknown part gives as many
// question marks. The buffer has room for any int at the widths ToPgn asks for, 4 and 2.
std::string DatePart(int nValue, int nDigits)
{
    if (nValue <= 0)
        return std::string(static_cast<std::size_t>(nDigits), '?');
    char buffer[16];
    const int nLength = std::snprintf(buffer, sizeof buffer, "%0*d", nDigits, nValue);
    return std::string(buffer, static_cast<std::size_t>(nLength));
}

// Writes the value as it is, so free text has to go through TagValue first.
void AppendTag(std::string& strOut, std::string_view name, std::string_view value)
{
    strOut += '[';
    strOut += name;
    strOut += " \"";
    strOut += value;
    strOut += "\"]\n";
}

// Fills lines item by item, breaking before an item that would not fit.
class CLineFiller
{
public:
    explicit CLineFiller(std::string& strOut)
        : m_strOut(strOut)
    {
    }

    void Add(std::string_view item)
    {
        const int nWidth = DisplayWidth(item);
        // The 1 is the space before the item: on a line of 70 columns an item of 8 still fits
        // (79), one of 9 does not. An item wider than a whole line gets its own line, with no
        // empty line before it.
        if (m_nLineWidth > 0 && m_nLineWidth + 1 + nWidth > kPgnLineWidth) {
            m_strOut += '\n';
            m_nLineWidth = 0;
        }
        if (m_nLineWidth > 0) {
            m_strOut += ' ';
            ++m_nLineWidth;
        }
        m_strOut += item;
        m_nLineWidth += nWidth;
    }

    void EndLine()
    {
        if (m_nLineWidth > 0)
            m_strOut += '\n';
        m_nLineWidth = 0;
    }

private:
    // Text appended directly would not be counted in m_nLineWidth, so ToPgn writes to the string
    // itself only before the first Add and after EndLine.
    std::string& m_strOut;
    int m_nLineWidth = 0;
};

} // namespace

void CGameRecord::Clear()
{
    m_start.reset();
    m_moves.clear();
    m_clocks.clear();
    m_result = GameResult::Unfinished;
}

void CGameRecord::SetStart(const BoardLayout& start)
{
    Clear();
    // An empty m_start stands for the opening, and ToPgn then leaves out the SetUp and FEN tags.
    // The whole FEN is compared, so the opening board with other counters is kept as a start of
    // its own.
    if (WriteFen(start) != kOpeningFen)
        m_start = start;
}

void CGameRecord::AddMove(NotatedMove move, MoveClocks clocks)
{
    // The flags are read before the move is moved into the list. A move that takes no general
    // leaves the result as it was.
    if (move.bCapturesGeneral)
        m_result = move.bRed ? GameResult::RedWins : GameResult::BlackWins;
    m_moves.push_back(std::move(move));
    m_clocks.push_back(clocks);
}

void CGameRecord::TruncateTo(std::size_t nMoves)
{
    // When nothing is dropped the result stays, so cutting a won game to its full length keeps the
    // win.
    if (nMoves >= m_moves.size())
        return;
    m_moves.resize(nMoves);
    m_clocks.resize(nMoves);
    m_result = GameResult::Unfinished;
}

std::string_view CGameRecord::GetResultText() const
{
    switch (m_result) {
    case GameResult::RedWins:
        return "1-0";
    case GameResult::BlackWins:
        return "0-1";
    case GameResult::Unfinished:
        break;
    }
    return "*";
}

// `nLine` must be below GetLineCount(); the checked access throws for a first move that does not
// exist, as in an empty record.
std::string CGameRecord::GetLine(int nLine, MoveNotation notation) const
{
    const std::string strNumber = std::to_string(FirstMoveNumber() + nLine);
    if (nLine == 0 && BlackMovesFirst())
        return strNumber + "... " + m_moves.at(0).Text(notation);
    const auto nFirst = static_cast<std::size_t>(nLine) * 2 - BlackMovesFirst();
    std::string strLine = strNumber + ". " + m_moves.at(nFirst).Text(notation);
    if (nFirst + 1 < m_moves.size())
        strLine += ' ' + m_moves[nFirst + 1].Text(notation);
    return strLine;
}

std::string CGameRecord::ToText(MoveNotation notation) const
{
    std::string strText;
    for (int nLine = 0; nLine < GetLineCount(); ++nLine)
        strText += GetLine(nLine, notation) + '\n';
    if (m_result != GameResult::Unfinished) {
        strText += GetResultText();
        strText += '\n';
    }
    return strText;
}

std::string CGameRecord::ToPgn(const PgnTags& tags, MoveNotation notation) const
{
    std::string strOut;
    AppendTag(strOut, "Game", "Chinese Chess");
    AppendTag(strOut, "Event", TagValue(tags.strEvent));
    AppendTag(strOut, "Site", TagValue(tags.strSite));
    AppendTag(strOut, "Date",
        DatePart(tags.nYear, 4) + '.' + DatePart(tags.nMonth, 2) + '.' + DatePart(tags.nDay, 2));
    AppendTag(strOut, "Red", TagValue(tags.strRed));
    AppendTag(strOut, "Black", TagValue(tags.strBlack));
    AppendTag(strOut, "Result", GetResultText());
    AppendTag(strOut, "Format", notation == MoveNotation::Chinese ? "Chinese" : "ICCS");
    // Read in GameFile.cpp starts from the opening when it finds no FEN tag, so the two sides
    // agree on what leaving it out means.
    if (m_start) {
        AppendTag(strOut, "SetUp", "1");
        AppendTag(strOut, "FEN", WriteFen(*m_start));
    }
    strOut += '\n';

    CLineFiller filler(strOut);
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const NotatedMove& move = m_moves[i];
        std::string strItem = notation == MoveNotation::Chinese
            ? move.strChinese
            : PgnCoordinateNotation(move.redFrame);
        // The place of the move in its pair, counting a pair's red move first.
        const std::size_t nPlace = i + BlackMovesFirst();
        const std::string strNumber = std::to_string(FirstMoveNumber() + nPlace / 2);
        // From move number 5 with black to move, the first move has place 1 and is written "5...
        // ", the next has place 2 and is written "6. ". A later black move gets no number. Number
        // and move form one item, so no line break can part them.
        if (nPlace % 2 == 0)
            strItem = strNumber + ". " + strItem;
        else if (i == 0)
            strItem = strNumber + "... " + strItem;
        filler.Add(strItem);
    }
    // Goes through the filler like a move, so the result too keeps within the line width.
    filler.Add(GetResultText());
    filler.EndLine();
    strOut += '\n';
    return strOut;
}

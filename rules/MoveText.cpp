#include "MoveText.h"

#include <cstdio>
#include <limits>

namespace {

// Cursor over the text; every Read* consumes on success only as far as it matched.
class CTextReader
{
public:
    explicit CTextReader(std::string_view text)
        : m_text(text)
    {
    }

    bool Expect(char ch)
    {
        if (m_nPos >= m_text.size() || m_text[m_nPos] != ch)
            return false;
        ++m_nPos;
        return true;
    }

    bool ReadLetter()
    {
        if (m_nPos >= m_text.size())
            return false;
        const char ch = m_text[m_nPos];
        if (ch != 'r' && ch != 'R' && ch != 'b' && ch != 'B')
            return false;
        ++m_nPos;
        return true;
    }

    // A run of decimal digits; fails when it is shorter than `nMinDigits` or its value does
    // not fit an int (such a run never names a point, and must not wrap around into one).
    bool ReadNumber(std::size_t nMinDigits, int& nValue)
    {
        std::size_t nDigits = 0;
        nValue = 0;
        while (m_nPos < m_text.size() && m_text[m_nPos] >= '0' && m_text[m_nPos] <= '9') {
            const int nDigit = m_text[m_nPos] - '0';
            if (nValue > (std::numeric_limits<int>::max() - nDigit) / 10)
                return false;
            nValue = nValue * 10 + nDigit;
            ++m_nPos;
            ++nDigits;
        }
        return nDigits >= nMinDigits;
    }

    // "(x,y)" with at least one digit for x.
    bool ReadPoint(int& x, int& y)
    {
        return Expect('(') && ReadNumber(1, x) && Expect(',') && ReadNumber(0, y) && Expect(')');
    }

private:
    std::string_view m_text;
    std::size_t m_nPos = 0;
};

} // namespace

bool IsCloseText(std::string_view text)
{
    return text.starts_with(kCloseText);
}

std::optional<MoveCoords> ReadMoveText(std::string_view text)
{
    CTextReader reader(text);
    MoveCoords move{};
    if (!reader.ReadLetter() || !reader.ReadPoint(move.nFromX, move.nFromY)
        || !reader.ReadPoint(move.nToX, move.nToY))
        return std::nullopt;
    return move;
}

std::string WriteMoveText(char chLetter, const MoveCoords& move)
{
    char buffer[64];
    const int nLength = std::snprintf(buffer, sizeof buffer, "%c(%d,%d)(%d,%d).", chLetter,
        move.nFromX, move.nFromY, move.nToX, move.nToY);
    return std::string(buffer, static_cast<std::size_t>(nLength));
}

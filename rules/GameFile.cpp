/*
 * Turns the bytes of a game file into a GameFile, or into a refusal that says what could not be
 * read. ReadGameFile screens the raw bytes and hands them to a CGameFileParser, whose Read takes
 * the tags first, sets up the start position from them and then works through the move text token
 * by token. PlayMove resolves a move against the running CChessGame and carries it out there, so
 * reading a move depends on those before it having been played. The helpers ahead of the parser
 * bring the various spellings of moves and dates to one form. The first refusal ends the reading,
 * and no half-read game is returned.
 */
#include "GameFile.h"

#include "ChessGame.h"
#include "Fen.h"
#include "Notation.h"
#include "NotationReader.h"

#include <array>
#include <memory>

namespace {

constexpr std::size_t kExcerptCharacters = 40;

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t nLength = 0;
        unsigned nLow = 0x80;
        unsigned nHigh = 0xBF; // the range of the second byte
        // C0 and C1 could start only overlong forms of ASCII, and 80 to BF are continuation bytes,
        // so none of them is taken as a lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            nLength = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            nLength = 3;
            // After E0 a second byte below A0 would spell a character under U+0800, which fits two
            // bytes; after ED one above 9F would give a surrogate, U+D800 to U+DFFF.
            nLow = lead == 0xE0 ? 0xA0 : 0x80;
            nHigh = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            nLength = 4;
            // After F0 a second byte below 90 would spell a character that fits three bytes, and
            // after F4 one above 8F would pass U+10FFFF.
            nLow = lead == 0xF0 ? 0x90 : 0x80;
            nHigh = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // Keeps the loop below inside the text when the last character is cut.
        if (bytes.size() - i < nLength)
            return false;
        for (std::size_t k = 1; k < nLength; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            if (byte < (k == 1 ? nLow : 0x80) || byte > (k == 1 ? nHigh : 0xBF))
                return false;
        }
        i += nLength;
    }
    return true;
}

// Control bytes other than the white space of text files, which no game file holds and a
// binary file nearly always does.
bool HasControlBytes(std::string_view bytes)
{
    for (char ch : bytes) {
        // Where char is signed, the bytes of multi-byte characters are negative and would count as
        // below 0x20 without this conversion.
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7F)
            return true;
    }
    return false;
}

// At most kExcerptCharacters characters of `text`, with "…" after a cut.
std::string Excerpt(std::string_view text)
{
    // Counts whole characters, so the cut leaves valid UTF-8; a cut by bytes could split a Chinese
    // character.
    const std::vector<std::string_view> chars = Utf8Characters(text);
    if (chars.size() <= kExcerptCharacters)
        return std::string(text);
    std::string strExcerpt;
    for (std::size_t i = 0; i < kExcerptCharacters; ++i)
        strExcerpt += chars[i];
    return strExcerpt + "…";
}

// The refusal keeps the format as a view, so it must outlive the refusal, as the constant texts of
// GameFile.h do; the arguments are owned.
GameFileRefusal Refuse(
    std::string_view strFormat, std::string strArg1 = {}, std::string strArg2 = {})
{
    return {strFormat, std::move(strArg1), std::move(strArg2)};
}

// The ways a piece's name is written, by kind; each is read as the mover's own name.
struct PieceSpelling
{
    std::string_view strSpelling;
    // Index into kRedNames and kBlackNames, so these numbers and the order of both arrays must
    // change together.
    int nKind;
};
constexpr PieceSpelling kPieceSpellings[] = {{"帅", 0}, {"帥", 0}, {"将", 0}, {"將", 0}, {"仕", 1},
    {"士", 1}, {"相", 2}, {"象", 2}, {"马", 3}, {"馬", 3}, {"傌", 3}, {"车", 4}, {"車", 4},
    {"俥", 4}, {"炮", 5}, {"砲", 5}, {"包", 5}, {"兵", 6}, {"卒", 6}};
constexpr std::array<std::string_view, 7> kRedNames = {"帅", "仕", "相", "马", "车", "炮", "兵"};
constexpr std::array<std::string_view, 7> kBlackNames = {"将", "士", "象", "马", "车", "炮", "卒"};
constexpr std::array<std::string_view, 9> kChineseNumerals
    = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 9> kDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 9> kFullWidthDigits
    = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};

// 1..9 for a numeral of either script or a full-width digit, else 0.
int NumeralValue(std::string_view ch)
{
    for (std::size_t i = 0; i < 9; ++i) {
        if (ch == kChineseNumerals[i] || ch == kFullWidthDigits[i]
            || (ch.size() == 1 && ch[0] == static_cast<char>('1' + i)))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The Chinese text as ChineseNotation would write it for the mover's colour: Simplified
// characters, the colour's own piece names, and its own numerals for the file and the
// distance (the second and fourth characters; the first, an ordinal, is words for both).
std::string NormalChinese(std::string_view text, bool bRed)
{
    const std::vector<std::string_view> chars = Utf8Characters(text);
    // The rewriting goes by place, so a text of another length is passed on unchanged for
    // ReadChinese to judge.
    if (chars.size() != 4)
        return std::string(text);
    std::string strNormal;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string_view ch = chars[i];
        std::string_view normal = ch;
        for (const PieceSpelling& spelling : kPieceSpellings) {
            if (ch == spelling.strSpelling)
                normal = (bRed ? kRedNames : kBlackNames)[static_cast<std::size_t>(spelling.nKind)];
        }
        if (ch == "進")
            normal = "进";
        else if (ch == "後")
            normal = "后";
        // For black 砲二平五 becomes 炮2平5, and for red 炮２平５ becomes 炮二平五; a numeral in the first place
        // stays as it is.
        if (const int nValue = NumeralValue(ch); nValue > 0 && (i == 1 || i == 3))
            normal = (bRed ? kChineseNumerals : kDigits)[static_cast<std::size_t>(nValue - 1)];
        strNormal += normal;
    }
    return strNormal;
}

bool IsFileLetter(char ch)
{
    return (ch >= 'a' && ch <= 'i') || (ch >= 'A' && ch <= 'I');
}
bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// "H2-E2", "h2e2" and the other mixtures of case and hyphen, as "h2e2"; empty for another text.
std::string CoordinateText(std::string_view text)
{
    std::string strPlain(text);
    if (strPlain.size() == 5 && strPlain[2] == '-')
        strPlain.erase(2, 1);
    // The empty result is what sends PlayMove on to the Chinese reading.
    if (strPlain.size() != 4 || !IsFileLetter(strPlain[0]) || !IsDigit(strPlain[1])
        || !IsFileLetter(strPlain[2]) || !IsDigit(strPlain[3]))
        return {};
    // Setting bit 0x20 lowers a letter and leaves a digit alone, since 0x30 to 0x39 have that bit
    // already.
    for (char& ch : strPlain)
        ch = static_cast<char>(ch | 0x20);
    return strPlain;
}

// The number in one part of a date, or 0 when the part is empty, has a character that is no digit
// or is too long. The bound is tested before the multiplication, so the value cannot pass 999999
// and overflow: a seventh significant digit gives 0.
int DatePart(std::string_view text)
{
    int nValue = 0;
    for (char ch : text) {
        if (!IsDigit(ch) || nValue > 99999)
            return 0;
        nValue = nValue * 10 + (ch - '0');
    }
    return nValue;
}

// "2024.05.17", parts of question marks read as 0.
void ReadDate(std::string_view value, PgnTags& tags)
{
    const std::size_t nFirstDot = value.find('.');
    const std::size_t nSecondDot
        = nFirstDot == std::string_view::npos ? nFirstDot : value.find('.', nFirstDot + 1);
    // Without two dots the date in `tags` stays as it was.
    if (nSecondDot == std::string_view::npos)
        return;
    tags.nYear = DatePart(value.substr(0, nFirstDot));
    // In 2024.05.17 the dots are at 4 and 7, so the month is the 7 - 4 - 1 = 2 characters from 5.
    tags.nMonth = DatePart(value.substr(nFirstDot + 1, nSecondDot - nFirstDot - 1));
    tags.nDay = DatePart(value.substr(nSecondDot + 1));
}

// Fills the fields of PgnTags and ignores other names, which ReadTag still keeps in the file's
// full list. A text tag given twice leaves its later value.
void KeepKnownTag(std::string_view name, const std::string& strValue, PgnTags& tags)
{
    // CGameRecord writes an empty text as ?, so this brings back what was saved.
    const std::string strText = strValue == "?" ? std::string() : strValue;
    if (name == "Event")
        tags.strEvent = strText;
    else if (name == "Site")
        tags.strSite = strText;
    else if (name == "Red")
        tags.strRed = strText;
    else if (name == "Black")
        tags.strBlack = strText;
    else if (name == "Date")
        ReadDate(strValue, tags);
}

// A single pass over the text: m_nPos moves forward, and the methods pick up where the last one
// stopped. Methods that return an optional refusal give none on success. An object serves for one
// Read, which moves m_file out at the end.
class CGameFileParser
{
public:
    explicit CGameFileParser(std::string_view text)
        : m_text(text)
    {
    }

    GameFileReading Read();

private:
    bool AtEnd() const { return m_nPos >= m_text.size(); }
    // The length of the white space character at `nPos`, or 0: ASCII white space, the
    // no-break space and the ideographic (full-width) space.
    std::size_t SpaceLength(std::size_t nPos) const;
    // `nPos` must be inside the text, since the character there is read; callers test AtEnd first.
    bool IsDelimiter(std::size_t nPos) const;
    // White space, comments from ; to the end of the line, and lines starting with %.
    void SkipSpace();
    void SkipLine();
    // Past a {} comment, or a () variation with whatever it nests; false when the file ends
    // first.
    bool SkipComment();
    bool SkipVariation();
    std::optional<GameFileRefusal> ReadTag();
    GameFileRefusal RefuseLine(std::size_t nPos) const;
    // The move text of a token, read and played; a refusal when it is none.
    std::optional<GameFileRefusal> PlayMove(std::string_view text);
    std::optional<GameFileRefusal> Finish(std::string_view result);

    // A view of the caller's bytes, which must outlive the parser.
    std::string_view m_text;
    std::size_t m_nPos = 0;
    GameFile m_file;
    // Holds the position before the next move. It is null until Read has seen the tags, and
    // PlayMove needs it.
    std::unique_ptr<CChessGame> m_pGame;
    bool m_bLooksLikeGame = false; // a tag, a move number or a move has been read
    // Set by a Format tag or else by the first move, so later moves in the other notation do not
    // change m_file.notation.
    bool m_bNotationKnown = false;
    bool m_bOver = false; // a general has been taken
};

std::size_t CGameFileParser::SpaceLength(std::size_t nPos) const
{
    const std::string_view rest = m_text.substr(nPos);
    if (rest.empty())
        return 0;
    if (rest[0] == ' ' || (rest[0] >= '\t' && rest[0] <= '\r'))
        return 1;
    // The lengths are in bytes of UTF-8: C2 A0 is two, E3 80 80 is three.
    if (rest.starts_with("\u00A0"))
        return 2;
    if (rest.starts_with("\u3000"))
        return 3;
    return 0;
}

// A token runs up to the next delimiter, so a comment may touch its move: 炮二平五{text} gives the
// move, then the comment.
bool CGameFileParser::IsDelimiter(std::size_t nPos) const
{
    return SpaceLength(nPos) > 0
        || std::string_view("{}();[]").find(m_text[nPos]) != std::string_view::npos;
}

// Stops on the line feed, not past it. SkipSpace then takes it as white space and can see that a %
// after it starts a line.
void CGameFileParser::SkipLine()
{
    while (!AtEnd() && m_text[m_nPos] != '\n')
        ++m_nPos;
}

void CGameFileParser::SkipSpace()
{
    while (!AtEnd()) {
        // Loops because white space and comments can follow one another in any order; on return
        // the position is at the end or on a character that means something to Read.
        if (const std::size_t nLength = SpaceLength(m_nPos)) {
            m_nPos += nLength;
        } else if (m_text[m_nPos] == ';'
            || (m_text[m_nPos] == '%' && (m_nPos == 0 || m_text[m_nPos - 1] == '\n'))) {
            SkipLine();
        } else {
            return;
        }
    }
}

// Expects to stand at or before the opening brace. Braces do not nest: the first closing one ends
// the comment.
bool CGameFileParser::SkipComment()
{
    const std::size_t nEnd = m_text.find('}', m_nPos);
    if (nEnd == std::string_view::npos)
        return false;
    m_nPos = nEnd + 1;
    return true;
}

// Must be called on the opening parenthesis, which takes the depth from 0 to 1. For "(a (b) c)"
// the depth runs 1, 2, 1, 0 and the reading goes on after the last parenthesis.
bool CGameFileParser::SkipVariation()
{
    int nDepth = 0;
    while (!AtEnd()) {
        const char ch = m_text[m_nPos];
        // Comments are passed over whole, so a parenthesis inside one does not change the depth.
        if (ch == '{') {
            if (!SkipComment())
                return false;
            continue;
        }
        if (ch == ';') {
            SkipLine();
            continue;
        }
        ++m_nPos;
        if (ch == '(')
            ++nDepth;
        else if (ch == ')' && --nDepth == 0)
            return true;
    }
    return false;
}

// Widens `nPos` to the line around it. The number is one more than the line feeds before that
// line, so a position in the third line gives 3.
GameFileRefusal CGameFileParser::RefuseLine(std::size_t nPos) const
{
    std::size_t nFrom = nPos;
    while (nFrom > 0 && m_text[nFrom - 1] != '\n')
        --nFrom;
    std::size_t nTo = m_text.find('\n', nPos);
    if (nTo == std::string_view::npos)
        nTo = m_text.size();
    std::string_view line = m_text.substr(nFrom, nTo - nFrom);
    // In a file with CR LF line ends the carriage return is not part of the text shown.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    int nLine = 1;
    for (std::size_t i = 0; i < nFrom; ++i)
        nLine += m_text[i] == '\n';
    return Refuse(kGameFileLineText, std::to_string(nLine), Excerpt(line));
}

// Reads [Name "value"] with the position on the bracket, and leaves it just past the closing one.
// A text that stops inside the tag is reported as truncated, any other fault as an unreadable
// line.
std::optional<GameFileRefusal> CGameFileParser::ReadTag()
{
    const std::size_t nStart = m_nPos;
    auto skipBlanks = [&] {
        // Line feeds are not skipped here, so a tag has to stand on one line.
        while (!AtEnd() && (m_text[m_nPos] == ' ' || m_text[m_nPos] == '\t'))
            ++m_nPos;
    };
    ++m_nPos; // '['
    skipBlanks();
    const std::size_t nName = m_nPos;
    while (!AtEnd()
        && (IsDigit(m_text[m_nPos]) || m_text[m_nPos] == '_'
            || ((m_text[m_nPos] | 0x20) >= 'a' && (m_text[m_nPos] | 0x20) <= 'z')))
        ++m_nPos;
    const std::string_view name = m_text.substr(nName, m_nPos - nName);
    const std::size_t nAfterName = m_nPos;
    skipBlanks();
    if (AtEnd())
        return Refuse(kGameFileTruncatedText);
    // An unmoved position means that no blank separates the name from the quote, which is refused
    // too.
    if (name.empty() || m_nPos == nAfterName || m_text[m_nPos] != '"')
        return RefuseLine(nStart);
    ++m_nPos;
    std::string strValue;
    for (;;) {
        if (AtEnd())
            return Refuse(kGameFileTruncatedText);
        char ch = m_text[m_nPos++];
        if (ch == '\n')
            return RefuseLine(nStart);
        if (ch == '"')
            break;
        if (ch == '\\') {
            if (AtEnd())
                return Refuse(kGameFileTruncatedText);
            ch = m_text[m_nPos++];
            if (ch == '\n')
                return RefuseLine(nStart);
        }
        strValue += ch;
    }
    skipBlanks();
    if (AtEnd())
        return Refuse(kGameFileTruncatedText);
    if (m_text[m_nPos] != ']')
        return RefuseLine(nStart);
    ++m_nPos;
    // Has to come before the next line, which moves the value away.
    KeepKnownTag(name, strValue, m_file.pgnTags);
    m_file.tags.emplace_back(std::string(name), std::move(strValue));
    return std::nullopt;
}

std::optional<GameFileRefusal> CGameFileParser::PlayMove(std::string_view text)
{
    const std::size_t nPlies = m_file.moves.size();
    // The extra 1 stands for red's absent move when black starts. From move number 5 with black to
    // move, the first move is 5 + 1 / 2 = 5 and the second 5 + 2 / 2 = 6.
    const int nMoveNumber = m_file.start.nMoveNumber
        + static_cast<int>((nPlies + (m_file.start.bRedToMove ? 0 : 1)) / 2);
    auto refuse
        = [&] { return Refuse(kMoveNotReadText, std::to_string(nMoveNumber), Excerpt(text)); };
    if (m_bOver)
        return refuse();

    const CChessGame& game = *m_pGame;
    std::optional<BoardMove> move;
    MoveNotation notation = MoveNotation::Coordinate;
    // Coordinates are tried first because their shape is unmistakable; whatever lacks it is taken
    // as Chinese.
    if (const std::string strCoordinate = CoordinateText(text); !strCoordinate.empty()) {
        move = ReadCoordinate(game, game.m_nSideToMove, strCoordinate);
    } else {
        notation = MoveNotation::Chinese;
        // The mover is red when side 1 is to move and the near side is red, or when neither holds.
        // NormalChinese needs the colour to choose names and numerals.
        const bool bRed = (game.m_nSideToMove == 1) == (game.m_bNearSideRed != 0);
        move = ReadChinese(game, game.m_nSideToMove, NormalChinese(text, bRed));
    }
    // When nothing before it looked like a game, an unreadable first token means some other kind
    // of text, not a bad move.
    if (!move)
        return m_bLooksLikeGame ? refuse() : Refuse(kNotGameFileText);
    m_bLooksLikeGame = true;
    if (!m_bNotationKnown) {
        m_file.notation = notation;
        m_bNotationKnown = true;
    }

    // The notation depends on the position before the move, so it is made while the piece still
    // stands on its old point.
    NotatedMove notated = NotateMove(game, move->pPiece, move->x, move->y);
    m_file.moves.push_back(notated.redFrame);
    // This and the coordinates are taken before AddMove receives the move by std::move.
    m_bOver = notated.bCapturesGeneral != 0;
    m_file.record.AddMove(std::move(notated));
    // The capture of a general leaves the position as it was and ends the reading of moves; the
    // game would show its winner's message for it.
    if (!m_bOver) {
        CChessPiece* pPiece = m_pGame->m_pBoard->GetPiece(move->pPiece->m_nX, move->pPiece->m_nY);
        m_pGame->MovePiece(pPiece, move->x, move->y);
    }
    return std::nullopt;
}

std::optional<GameFileRefusal> CGameFileParser::Finish(std::string_view result)
{
    m_file.strResult = std::string(result);
    // AddMove has already set the winner from the capture, so a draw or * is refused here as well
    // as the wrong winner.
    if (m_bOver) {
        if (result != m_file.record.GetResultText())
            return Refuse(kGameFileResultText, std::string(result));
    } else {
        // Without a capture the file's word is taken. A draw and * both become Unfinished in the
        // record; strResult keeps them apart.
        m_file.record.SetResult(result == "1-0" ? GameResult::RedWins
                : result == "0-1"               ? GameResult::BlackWins
                                                : GameResult::Unfinished);
    }
    return std::nullopt;
}

GameFileReading CGameFileParser::Read()
{
    auto refused = [](GameFileRefusal refusal) {
        return GameFileReading{std::nullopt, std::move(refusal)};
    };

    SkipSpace();
    while (!AtEnd() && m_text[m_nPos] == '[') {
        if (std::optional<GameFileRefusal> refusal = ReadTag())
            return refused(std::move(*refusal));
        m_bLooksLikeGame = true;
        SkipSpace();
    }

    m_file.start = OpeningLayout();
    // Runs after the last tag is read, so FEN and Format may stand anywhere among the tags. The
    // opening stays when there is no FEN.
    for (const auto& [strName, strValue] : m_file.tags) {
        if (strName == "FEN") {
            FenReading fen = ReadFen(strValue);
            if (!fen.layout)
                return refused(Refuse(kGameFileStartText, std::string(fen.strReason)));
            m_file.start = std::move(*fen.layout);
        } else if (strName == "Format") {
            m_file.notation = strValue == "ICCS" ? MoveNotation::Coordinate : MoveNotation::Chinese;
            m_bNotationKnown = true;
        }
    }
    // The game and the record start from the same layout, and both must be set before the first
    // PlayMove; SetStart would clear moves added earlier.
    m_pGame = CChessGame::FromLayout(m_file.start, 1);
    m_file.record.SetStart(m_file.start);

    for (;;) {
        SkipSpace();
        // The result token is the one regular way out of this loop, so a file that stops after its
        // last move without one counts as truncated.
        if (AtEnd())
            return refused(Refuse(m_bLooksLikeGame ? kGameFileTruncatedText : kNotGameFileText));
        const std::size_t nStart = m_nPos;
        const char ch = m_text[m_nPos];
        if (ch == '{' || ch == '(') {
            if (!(ch == '{' ? SkipComment() : SkipVariation()))
                return refused(
                    Refuse(m_bLooksLikeGame ? kGameFileTruncatedText : kNotGameFileText));
            continue;
        }
        // White space and the openings of comments and variations are dealt with by now, which
        // leaves a stray closing mark or a square bracket. Refusing it also ensures that the token
        // below has at least one character.
        if (IsDelimiter(m_nPos))
            return refused(m_bLooksLikeGame ? RefuseLine(nStart) : Refuse(kNotGameFileText));
        while (!AtEnd() && !IsDelimiter(m_nPos))
            ++m_nPos;
        std::string_view token = m_text.substr(nStart, m_nPos - nStart);

        if (token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*") {
            if (std::optional<GameFileRefusal> refusal = Finish(token))
                return refused(std::move(*refusal));
            return {std::move(m_file), {}};
        }
        // A $ alone or with anything but digits after it falls through and is tried as a move.
        if (token[0] == '$' && token.size() > 1
            && token.find_first_not_of("0123456789", 1) == std::string_view::npos)
            continue;
        // A move number, "12." or "12...", alone or just before its move.
        std::size_t nDigits = 0;
        while (nDigits < token.size() && IsDigit(token[nDigits]))
            ++nDigits;
        std::size_t nNumber = nDigits;
        // In "12...h2e2" nDigits is 2 and nNumber gets to 5, leaving "h2e2". The ellipsis
        // character counts 3 because it takes three bytes. The number itself is not compared with
        // the moves played.
        while (nDigits > 0 && nNumber < token.size()) {
            if (token[nNumber] == '.')
                ++nNumber;
            else if (token.substr(nNumber).starts_with("…"))
                nNumber += 3;
            else
                break;
        }
        // Digits without a dot are left in the token, so a bare "12" goes on to PlayMove.
        if (nNumber > nDigits) {
            token.remove_prefix(nNumber);
            m_bLooksLikeGame = true;
        }
        // Annotations the writer put after the move.
        while (!token.empty() && (token.back() == '!' || token.back() == '?'))
            token.remove_suffix(1);
        // The number stood alone, and its move is the next token.
        if (token.empty())
            continue;
        if (std::optional<GameFileRefusal> refusal = PlayMove(token))
            return refused(std::move(*refusal));
    }
}

} // namespace

// Goes through the format once and copies arguments without looking into them, so a "%1" within
// the text of a refused line stays as it is. A % followed by anything but 1 or 2 is kept.
std::string GameFileRefusal::Text() const
{
    std::string strText;
    for (std::size_t i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] == '%' && i + 1 < strFormat.size()
            && (strFormat[i + 1] == '1' || strFormat[i + 1] == '2')) {
            strText += strFormat[i + 1] == '1' ? strArg1 : strArg2;
            ++i;
        } else {
            strText += strFormat[i];
        }
    }
    return strText;
}

// The order of the checks decides which reason the user sees: a binary file is mostly caught by
// its control bytes and called no game file before its encoding is judged. The result owns its
// strings, so `bytes` need not outlive the call.
GameFileReading ReadGameFile(std::string_view bytes)
{
    if (bytes.size() > kMaxGameFileBytes)
        return {std::nullopt, Refuse(kGameFileTooLargeText)};
    // A byte order mark of UTF-16 says what the file is before its zero bytes would.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return {std::nullopt, Refuse(kGameFileNotUtf8Text)};
    if (HasControlBytes(bytes))
        return {std::nullopt, Refuse(kNotGameFileText)};
    if (!IsUtf8(bytes))
        return {std::nullopt, Refuse(kGameFileNotUtf8Text)};
    // Left in place, the mark would hide a [ at the start of the file from Read.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return CGameFileParser(bytes).Read();
}

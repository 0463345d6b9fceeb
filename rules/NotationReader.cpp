/*
 * Turns a written move back into a piece and a target point on the current board. ReadCoordinate
 * gets both points straight from the text, while ReadChinese first finds the piece from two
 * characters and then works out the target from the other two. Both end in CheckedMove, so a text
 * that parses still yields nothing unless the game calls the move legal. Chinese notation is
 * worked out in the side's own view and turned back into the game's frame at the end.
 */
#include "NotationReader.h"

#include "ChessGame.h"
#include "Notation.h"

#include <array>
#include <cstdlib>

namespace {

template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& table, std::string_view ch)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == ch)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsRedSide(const CChessGame& game, int nSide)
{
    return (nSide == 1) == (game.m_bNearSideRed != 0);
}

std::optional<BoardMove> CheckedMove(
    const CChessGame& game, int nSide, const CChessPiece* pPiece, int x, int y)
{
    // The order matters: the piece is tested for null before its side is read, and the point is
    // known to be on the board before IsLegalMove sees it.
    if (!pPiece || pPiece->m_nSide != nSide || !CChessBoard::IsOnBoard(x, y)
        || !game.IsLegalMove(pPiece, x, y))
        return std::nullopt;
    return BoardMove{pPiece, x, y};
}

} // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text)
{
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the length. At the end of a cut-off text substr returns a
        // shorter view and the loop stops, so nothing is read past the end.
        const std::size_t nLength = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        chars.push_back(text.substr(i, nLength));
        i += nLength;
    }
    return chars;
}

std::optional<BoardMove> ReadCoordinate(const CChessGame& game, int nSide, std::string_view text)
{
    if (text.size() != 4)
        return std::nullopt;
    int points[4];
    // Other characters give numbers too, such as a negative one for a capital letter; the board
    // check below turns them away.
    for (std::size_t i = 0; i < 4; ++i)
        points[i] = i % 2 == 0 ? text[i] - 'a' : text[i] - '0';
    if (!CChessBoard::IsOnBoard(points[0], points[1])
        || !CChessBoard::IsOnBoard(points[2], points[3]))
        return std::nullopt;
    // With black near, "h2e2" reads as (7,2) and (4,2) and becomes (1,7) and (4,7).
    if (!game.m_bNearSideRed) {
        for (std::size_t i = 0; i < 4; ++i)
            points[i] = (i % 2 == 0 ? 8 : 9) - points[i];
    }
    return CheckedMove(
        game, nSide, game.m_pBoard->GetPiece(points[0], points[1]), points[2], points[3]);
}

std::optional<BoardMove> ReadChinese(const CChessGame& game, int nSide, std::string_view text)
{
    constexpr int kSoldier = CSoldier::kKind;

    const std::vector<std::string_view> chars = Utf8Characters(text);
    if (chars.size() != 4)
        return std::nullopt;
    const bool bRed = IsRedSide(game, nSide);
    auto kindOf = [&](std::string_view ch) {
        return IndexIn(bRed ? kRedPieceNames : kBlackPieceNames, ch);
    };
    // Adding 1 turns IndexIn's -1 into 0, so callers test for a number below 1.
    auto numberOf
        = [&](std::string_view ch) { return IndexIn(bRed ? kRedNumbers : kBlackNumbers, ch) + 1; };
    // The side's own view: its home at the bottom, its file 1 on the right.
    auto ownX = [&](int x) { return nSide == 1 ? x : 8 - x; };
    auto ownY = [&](int y) { return nSide == 1 ? y : 9 - y; };

    // The side's pieces of a kind on the file it numbers `nFile`, front first.
    auto column = [&](int nKind, int nFile) {
        std::vector<const CChessPiece*> pieces;
        // Walks from the opponent's end towards home, which puts the front piece at index 0. File
        // 2 is x = 7 for the near side and x = 1 for the far side.
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            const int x = nSide == 1 ? 9 - nFile : nFile - 1;
            const CChessPiece* pPiece = game.m_pBoard->GetPiece(x, nSide == 1 ? 9 - y : y);
            if (pPiece && pPiece->m_nSide == nSide && pPiece->m_nKind == nKind)
                pieces.push_back(pPiece);
        }
        return pieces;
    };
    auto filesWithTwoOrMore = [&](int nKind) {
        std::vector<int> files;
        for (int nFile = 1; nFile <= 9; ++nFile) {
            if (column(nKind, nFile).size() >= 2)
                files.push_back(nFile);
        }
        return files;
    };

    const CChessPiece* pPiece = nullptr;
    int nKind = kindOf(chars[0]);
    if (nKind >= 0) {
        const int nFile = numberOf(chars[1]);
        if (nFile < 1)
            return std::nullopt;
        const std::vector<const CChessPiece*> pieces = column(nKind, nFile);
        // With two or more on the file the plain form is ambiguous, and the text must say which
        // one is meant.
        if (pieces.size() != 1)
            return std::nullopt;
        pPiece = pieces[0];
    } else {
        std::vector<const CChessPiece*> pieces;
        if (nKind = kindOf(chars[1]); nKind >= 0) {
            const std::vector<int> files = filesWithTwoOrMore(nKind);
            // The text names no file here, so exactly one file may hold several of this kind.
            if (files.size() != 1)
                return std::nullopt;
            pieces = column(nKind, files[0]);
        } else if (const int nFile = numberOf(chars[1]); nFile >= 1) {
            nKind = kSoldier;
            // A number in second place stands for a soldier's file, a form used when at least two
            // files hold several soldiers.
            if (filesWithTwoOrMore(kSoldier).size() < 2)
                return std::nullopt;
            pieces = column(kSoldier, nFile);
            if (pieces.size() < 2 || pieces.size() > 3)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        // Stays -1 for a word that doesn't fit the number of pieces, such as 中 with two of them.
        int nIndex = -1;
        if (pieces.size() == 2)
            nIndex = IndexIn(std::array<std::string_view, 2>{"前", "后"}, chars[0]);
        else if (pieces.size() == 3)
            nIndex = IndexIn(std::array<std::string_view, 3>{"前", "中", "后"}, chars[0]);
        else if (pieces.size() >= 4)
            nIndex
                = IndexIn(std::array<std::string_view, 5>{"一", "二", "三", "四", "五"}, chars[0]);
        // The size test matters with four pieces, where 五 is found at index 4 but has no piece.
        if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= pieces.size())
            return std::nullopt;
        pPiece = pieces[static_cast<std::size_t>(nIndex)];
    }

    const int nNumber = numberOf(chars[3]);
    if (nNumber < 1)
        return std::nullopt;
    const int nFromX = ownX(pPiece->m_nX);
    const int nFromY = ownY(pPiece->m_nY);
    int nToX = nFromX;
    int nToY = nFromY;
    const bool bAlongFile = nKind == CGeneral::kKind || nKind == CChariot::kKind
        || nKind == CCannon::kKind || nKind == kSoldier;
    if (chars[2] == "平") {
        // Horse, elephant and advisor change rank with every move, so 平 can't apply to them.
        if (!bAlongFile)
            return std::nullopt;
        // "炮二平五" goes from x = 7 to x = 9 - 5 = 4.
        nToX = 9 - nNumber;
    } else {
        int nForward = 0;
        if (chars[2] == "进")
            nForward = 1;
        else if (chars[2] == "退")
            nForward = -1;
        else
            return std::nullopt;
        if (bAlongFile) {
            nToY = nFromY + nForward * nNumber;
        } else {
            nToX = 9 - nNumber;
            // These kinds give the file they land on, and the sideways step fixes the ranks moved.
            // In "马8进7" the horse goes from x = 1 to x = 2, one file, hence two ranks forward. A
            // step the kind can't make leaves nDy at 0 and fails the read.
            const int nDx = std::abs(nToX - nFromX);
            int nDy = 0;
            if (nKind == CHorse::kKind)
                nDy = nDx == 1 ? 2 : nDx == 2 ? 1 : 0;
            else if (nKind == CAdvisor::kKind)
                nDy = nDx == 1 ? 1 : 0;
            else if (nKind == CElephant::kKind)
                nDy = nDx == 2 ? 2 : 0;
            if (nDy == 0)
                return std::nullopt;
            nToY = nFromY + nForward * nDy;
        }
    }
    // ownX and ownY undo themselves, so the same calls lead back to the game's frame. A distance
    // that runs off the board is still possible here and is refused by CheckedMove.
    return CheckedMove(game, nSide, pPiece, ownX(nToX), ownY(nToY));
}

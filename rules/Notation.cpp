#include "Notation.h"

#include "ChessGame.h"

#include <array>
#include <cassert>
#include <cstdlib>

namespace {

// Soldiers four or five deep on one file are counted from the front in words by both colours.
constexpr std::array<std::string_view, 5> kOrdinals = {"一", "二", "三", "四", "五"};

// A point as the mover sees the board from its own side: its home at the bottom, forward is
// rising rank and its right-hand file is 8. The near side sits at the bottom of the game's
// frame already.
struct MoverPoint
{
    int x, y;
};

MoverPoint ToMoverFrame(const CChessPiece& mover, int x, int y)
{
    if (mover.m_nSide == 1)
        return {x, y};
    return {MirrorX(x), MirrorY(y)};
}

// 1 for the mover's right-hand file, 9 for its left-hand one.
int FileNumber(const MoverPoint& point)
{
    return 9 - point.x;
}

std::string_view NumberText(const CChessPiece& mover, int n)
{
    assert(n >= 1 && n <= 9);
    return (mover.m_bRed ? kRedNumbers : kBlackNumbers)[static_cast<std::size_t>(n - 1)];
}

std::string_view PieceName(const CChessPiece& piece)
{
    return (
        piece.m_bRed ? kRedPieceNames : kBlackPieceNames)[static_cast<std::size_t>(piece.m_nKind)];
}

// The general, chariot, cannon and soldier give the ranks moved when they advance or
// retreat; the horse, elephant and advisor give the file they land on.
bool MovesAlongFile(const CChessPiece& piece)
{
    return piece.m_nKind == CGeneral::kKind || piece.m_nKind == CChariot::kKind
        || piece.m_nKind == CCannon::kKind || piece.m_nKind == CSoldier::kKind;
}

bool IsSameKindAndSide(const CChessPiece& piece, const CChessPiece& mover)
{
    return piece.m_nKind == mover.m_nKind && piece.m_nSide == mover.m_nSide;
}

// How many of the mover's kind stand on its file, and how many of them are nearer the
// opponent than the mover.
struct FileCount
{
    int nOnFile = 0;
    int nInFront = 0;
};

FileCount CountOnFile(const CChessGame& game, const CChessPiece& mover)
{
    FileCount count;
    const int nMoverY = ToMoverFrame(mover, mover.m_nX, mover.m_nY).y;
    for (const CChessPiece* pPiece : game.m_pieces) {
        if (!IsSameKindAndSide(*pPiece, mover) || pPiece->m_nX != mover.m_nX)
            continue;
        ++count.nOnFile;
        if (ToMoverFrame(mover, pPiece->m_nX, pPiece->m_nY).y > nMoverY)
            ++count.nInFront;
    }
    return count;
}

// Files on which the mover's side has two or more soldiers.
int CountFilesOfSoldierPairs(const CChessGame& game, const CChessPiece& mover)
{
    std::array<int, CChessBoard::kFiles> soldiersOnFile{};
    for (const CChessPiece* pPiece : game.m_pieces) {
        if (IsSameKindAndSide(*pPiece, mover))
            ++soldiersOnFile[static_cast<std::size_t>(pPiece->m_nX)];
    }
    int nFiles = 0;
    for (int nCount : soldiersOnFile)
        nFiles += nCount >= 2;
    return nFiles;
}

// The first two characters: which piece moves.
std::string PieceAndFile(const CChessGame& game, const CChessPiece& mover)
{
    const MoverPoint from = ToMoverFrame(mover, mover.m_nX, mover.m_nY);
    const FileCount count = CountOnFile(game, mover);
    std::string strText;
    if (count.nOnFile == 1) {
        strText += PieceName(mover);
        strText += NumberText(mover, FileNumber(from));
        return strText;
    }
    if (count.nOnFile >= 4) {
        strText += kOrdinals[static_cast<std::size_t>(count.nInFront)];
        strText += PieceName(mover);
        return strText;
    }
    if (count.nInFront == 0)
        strText += "前";
    else if (count.nInFront == count.nOnFile - 1)
        strText += "后";
    else
        strText += "中";
    if (mover.m_nKind == CSoldier::kKind && CountFilesOfSoldierPairs(game, mover) >= 2)
        strText += NumberText(mover, FileNumber(from));
    else
        strText += PieceName(mover);
    return strText;
}

} // namespace

MoveCoords RedFrameMove(const CChessGame& game, const CChessPiece* pPiece, int x, int y)
{
    assert(pPiece);
    const MoveCoords move{pPiece->m_nX, pPiece->m_nY, x, y};
    return game.m_bNearSideRed ? move : MirrorMove(move);
}

std::string CoordinateNotation(const MoveCoords& redFrame)
{
    return {static_cast<char>('a' + redFrame.nFromX), static_cast<char>('0' + redFrame.nFromY),
        static_cast<char>('a' + redFrame.nToX), static_cast<char>('0' + redFrame.nToY)};
}

std::string CoordinateNotation(const CChessGame& game, const CChessPiece* pPiece, int x, int y)
{
    return CoordinateNotation(RedFrameMove(game, pPiece, x, y));
}

std::string PgnCoordinateNotation(const MoveCoords& redFrame)
{
    return {static_cast<char>('A' + redFrame.nFromX), static_cast<char>('0' + redFrame.nFromY), '-',
        static_cast<char>('A' + redFrame.nToX), static_cast<char>('0' + redFrame.nToY)};
}

std::string ChineseNotation(const CChessGame& game, const CChessPiece* pPiece, int x, int y)
{
    assert(pPiece && CChessBoard::IsOnBoard(x, y));
    const CChessPiece& mover = *pPiece;
    const MoverPoint from = ToMoverFrame(mover, mover.m_nX, mover.m_nY);
    const MoverPoint to = ToMoverFrame(mover, x, y);

    std::string strText = PieceAndFile(game, mover);
    if (to.y == from.y) {
        strText += "平";
        strText += NumberText(mover, FileNumber(to));
        return strText;
    }
    strText += to.y > from.y ? "进" : "退";
    strText += MovesAlongFile(mover) ? NumberText(mover, std::abs(to.y - from.y))
                                     : NumberText(mover, FileNumber(to));
    return strText;
}

NotatedMove NotateMove(const CChessGame& game, const CChessPiece* pPiece, int x, int y)
{
    const CChessPiece* pTarget = game.m_pBoard->GetPiece(x, y);
    const MoveCoords redFrame = RedFrameMove(game, pPiece, x, y);
    return {redFrame, pPiece->m_bRed ? 1 : 0,
        pTarget && (pTarget == game.m_pNearGeneral || pTarget == game.m_pFarGeneral) ? 1 : 0,
        CoordinateNotation(redFrame), ChineseNotation(game, pPiece, x, y)};
}

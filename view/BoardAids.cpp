/*
 * Works out which board points the playing aids mark and paints those marks. ComputeAidMarks
 * gathers them into one set of bits per point from the game and its record, and DrawAidMarks later
 * turns one point's bits into brackets and a dot. The attack test is shared by the board mark and
 * the status-bar warning, so both rest on the same rule.
 */
#include "BoardAids.h"

#include "platform/core/ResourceIds.h"
#include "rules/ChessGame.h"
#include "rules/GameRecord.h"

#include <QPainter>
#include <algorithm>

namespace {

// Adds the bit to those already there, so one point can be both an end of the last move and the
// attacked general. Point (4, 0) is entry 40 and (8, 9) the last, 89; the caller keeps x and y on
// the board.
void Mark(AidMarks& marks, int x, int y, AidMark mark)
{
    marks[static_cast<std::size_t>(AidMarkIndex(x, y))] |= mark;
}

// Four corners of the piece-sized square around `centre`, each an L of two short bars.
void DrawBrackets(QPainter& painter, QPoint centre, QRgb colour, int s)
{
    constexpr int nBase = CChessPiece::GetImageSize();
    // Integer scaling: at half the image size the arm of 9 becomes 4 and the width of 2 becomes 1.
    // The floor of 1 keeps the bars from vanishing at smaller sizes.
    const int nArm = std::max(1, kBracketArm * s / nBase);
    const int nWidth = std::max(1, kBracketWidth * s / nBase);
    const QRect square(centre.x() - s / 2, centre.y() - s / 2, s, s);
    const QColor color = QColor::fromRgb(colour);
    // The horizontal bars, then the upright ones below. QRect's right() is the last pixel inside,
    // hence the + 1: a square from 0 to 35 with an arm of 9 has its right bar start at 27.
    for (const int nLeft : {square.left(), square.right() + 1 - nArm}) {
        for (const int nTop : {square.top(), square.bottom() + 1 - nWidth})
            painter.fillRect(nLeft, nTop, nArm, nWidth, color);
    }
    for (const int nLeft : {square.left(), square.right() + 1 - nWidth}) {
        for (const int nTop : {square.top(), square.bottom() + 1 - nArm})
            painter.fillRect(nLeft, nTop, nWidth, nArm, color);
    }
}

} // namespace

const CChessPiece* AttackedGeneral(const CChessGame& game)
{
    const CChessPiece* pGeneral
        = game.m_nSideToMove == 1 ? game.m_pNearGeneral : game.m_pFarGeneral;
    if (!pGeneral)
        return nullptr;
    // One attacker is enough, so the search stops at the first enemy piece that may move onto the
    // general's point.
    for (const CChessPiece* pPiece : game.m_pieces) {
        if (pPiece->m_nSide != pGeneral->m_nSide
            && game.IsLegalMove(pPiece, pGeneral->m_nX, pGeneral->m_nY))
            return pGeneral;
    }
    return nullptr;
}

AidMarks ComputeAidMarks(const BoardAids& aids, const CChessGame* pGame, const CGameRecord& record)
{
    AidMarks marks{};
    if (!pGame)
        return marks;
    if (aids.bHighlightLastMove && !record.GetMoves().empty()) {
        // The record writes red's frame; a game with black at the bottom has it turned.
        const MoveCoords& redFrame = record.GetMoves().back().redFrame;
        const MoveCoords move = pGame->m_bNearSideRed ? redFrame : MirrorMove(redFrame);
        Mark(marks, move.nFromX, move.nFromY, kMarkLastMove);
        Mark(marks, move.nToX, move.nToY, kMarkLastMove);
    }
    // The mark needs both aids on; the warning text needs only bWarnOfAttack.
    if (aids.bHighlightLastMove && aids.bWarnOfAttack) {
        if (const CChessPiece* pGeneral = AttackedGeneral(*pGame))
            Mark(marks, pGeneral->m_nX, pGeneral->m_nY, kMarkAttacked);
    }
    if (aids.bShowLegalMoves && pGame->m_pSelected) {
        const CChessPiece* pSelected = pGame->m_pSelected;
        Mark(marks, pSelected->m_nX, pSelected->m_nY, kMarkSelected);
        // Tries all 90 points, leaving the rules of each piece to IsLegalMove.
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            for (int y = 0; y < CChessBoard::kRanks; ++y) {
                if (pGame->IsLegalMove(pSelected, x, y))
                    Mark(marks, x, y, kMarkTarget);
            }
        }
    }
    return marks;
}

int AttackWarning(const BoardAids& aids, const CChessGame* pGame)
{
    if (!aids.bWarnOfAttack || !pGame || pGame->m_bGameOver)
        return 0;
    const CChessPiece* pGeneral = AttackedGeneral(*pGame);
    if (!pGeneral)
        return 0;
    // Chosen by the general's colour, not its side, since either colour can be at the bottom.
    return pGeneral->m_bRed ? ids::IDS_RED_GENERAL_ATTACKED : ids::IDS_BLACK_GENERAL_ATTACKED;
}

void DrawAidMarks(QPainter& painter, QPoint centre, std::uint8_t nMarks, int nSize)
{
    const int nDot = std::max(3, kTargetDot * nSize / CChessPiece::GetImageSize());
    // Where two marks meet on one point, the later one shows: the piece in hand above all.
    if (nMarks & kMarkLastMove)
        DrawBrackets(painter, centre, kLastMoveColour, nSize);
    if (nMarks & kMarkAttacked)
        DrawBrackets(painter, centre, kAttackedColour, nSize);
    if (nMarks & kMarkHint)
        DrawBrackets(painter, centre, kHintColour, nSize);
    if (nMarks & kMarkSelected)
        DrawBrackets(painter, centre, kSelectedColour, nSize);
    if (nMarks & kMarkTarget) {
        // Saved and restored so that the caller's pen, brush and antialiasing survive the dot.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(kTargetColour));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawEllipse(QRect(centre.x() - nDot / 2, centre.y() - nDot / 2, nDot, nDot));
        painter.restore();
    }
}

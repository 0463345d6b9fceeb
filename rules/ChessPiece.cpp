/*
 * The step shapes of the seven kinds are written once, as constexpr functions of two points and a
 * side, and used in two ways. The CanMoveTo overrides call them directly, while kStepShapes stores
 * their answers for every pair of board points, worked out during compilation, for HasShapeTo to
 * read. Obstruction depends on the position, so the IsBlocked overrides ask the board for it and
 * rely on the step having passed the shape test first.
 */
#include "ChessPiece.h"

#include "BoardView.h"
#include "ChessBoard.h"

namespace {

constexpr int kNearSide = 1;

constexpr int Sign(int v)
{
    return (v > 0) - (v < 0);
}
constexpr int Abs(int v)
{
    return v < 0 ? -v : v;
}

// The shape of each kind's step from (x0, y0) to (x, y), judged from the two points and the
// side alone. Palace and river limits look at the destination only: the pieces they bind
// can never stand outside them.
constexpr bool InOwnPalace(int nSide, int x, int y)
{
    // The board's edge is not tested: from (4, 0) a near general's step to (4, -1) would pass.
    // Callers check that the point is on the board first, as IsLegalMove does.
    return x >= 3 && x <= 5 && (nSide == kNearSide ? y <= 2 : y >= 7);
}

constexpr bool GeneralStep(int nSide, int x0, int y0, int x, int y)
{
    return InOwnPalace(nSide, x, y) && Abs(x - x0) + Abs(y - y0) == 1;
}

constexpr bool AdvisorStep(int nSide, int x0, int y0, int x, int y)
{
    return InOwnPalace(nSide, x, y) && Abs(x - x0) == 1 && Abs(y - y0) == 1;
}

constexpr bool ElephantStep(int nSide, int x0, int y0, int x, int y)
{
    const bool bOwnHalf = nSide == kNearSide ? y <= 4 : y >= 5;
    return bOwnHalf && Abs(x - x0) == 2 && Abs(y - y0) == 2;
}

constexpr bool HorseStep(int, int x0, int y0, int x, int y)
{
    const int dx = Abs(x - x0);
    const int dy = Abs(y - y0);
    return (dx == 2 && dy == 1) || (dx == 1 && dy == 2);
}

constexpr bool LineStep(int, int x0, int y0, int x, int y)
{
    // The first half rejects the piece's own point, which the second half alone would accept.
    return (x != x0 || y != y0) && (x == x0 || y == y0);
}

constexpr bool SoldierStep(int nSide, int x0, int y0, int x, int y)
{
    const int dx = x - x0;
    const int dy = y - y0;
    const int nForward = nSide == kNearSide ? 1 : -1;
    // Judged from the origin, so the step that crosses the river is still a plain forward one. A
    // far soldier on rank 4 has crossed: rank 3 and both neighbouring files pass, but rank 5 gives
    // dy * nForward = -1 and fails.
    const bool bCrossed = nSide == kNearSide ? y0 >= 5 : y0 <= 4;
    if (!bCrossed)
        return dx == 0 && dy == nForward;
    // Across the river: one step forward or sideways, never backward.
    return dy * nForward >= 0 && Abs(dx) + Abs(dy) == 1;
}

using StepRule = bool (*)(int, int, int, int, int);
// Chariot and cannon share LineStep; what tells them apart is the screen rule in
// CCannon::IsBlocked.
constexpr StepRule kStepRules[7]
    = {GeneralStep, AdvisorStep, ElephantStep, HorseStep, LineStep, LineStep, SoldierStep};
static_assert(CGeneral::kKind == 0 && CAdvisor::kKind == 1 && CElephant::kKind == 2
        && CHorse::kKind == 3 && CChariot::kKind == 4 && CCannon::kKind == 5
        && CSoldier::kKind == 6,
    "kStepRules is in kind order");

} // namespace

// The extern declaration in the header gives this constexpr table external linkage, so other
// sources can read it. The side index is m_nSide itself, 0 far and 1 near.
constexpr std::array<std::array<std::array<StepShapeMask, 90>, 2>, 7> kStepShapes = [] {
    std::array<std::array<std::array<StepShapeMask, 90>, 2>, 7> table{};
    for (int nKind = 0; nKind < 7; ++nKind) {
        for (int nSide = 0; nSide < 2; ++nSide) {
            for (int nFrom = 0; nFrom < 90; ++nFrom) {
                StepShapeMask& mask = table[nKind][nSide][nFrom];
                for (int nTo = 0; nTo < 90; ++nTo) {
                    // A cell is x * 10 + y, so / 10 and % 10 recover the point. Target (7, 2) is
                    // cell 72, kept as bit 8 of word 1. HasShapeTo must use the same packing.
                    if (kStepRules[nKind](nSide, nFrom / 10, nFrom % 10, nTo / 10, nTo % 10))
                        mask[nTo >> 6] |= std::uint64_t{1} << (nTo & 63);
                }
            }
        }
    }
    return table;
}();

int CChessPiece::CanMoveTo(int, int) const
{
    return 0;
}

// Inherited by the general, advisor and soldier, whose steps pass over no point that could
// obstruct them.
int CChessPiece::IsBlocked(const CChessBoard*, int, int) const
{
    return 0;
}

int CChessPiece::GetImageIndex() const
{
    return -1;
}

void CChessPiece::Redraw(IBoardView* pView) const
{
    if (pView)
        pView->InvalidatePoint(m_nX, m_nY, GetImageSize());
}

int CGeneral::CanMoveTo(int x, int y) const
{
    return GeneralStep(m_nSide, m_nX, m_nY, x, y);
}

int CAdvisor::CanMoveTo(int x, int y) const
{
    return AdvisorStep(m_nSide, m_nX, m_nY, x, y);
}

int CElephant::CanMoveTo(int x, int y) const
{
    return ElephantStep(m_nSide, m_nX, m_nY, x, y);
}

int CElephant::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    // The midpoint is exact because both distances are 2: from (2, 0) to (4, 2) the eye is (3, 1).
    return pBoard->IsOccupied((m_nX + x) / 2, (m_nY + y) / 2);
}

int CHorse::CanMoveTo(int x, int y) const
{
    return HorseStep(m_nSide, m_nX, m_nY, x, y);
}

int CHorse::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    // The leg is the orthogonal neighbour on the long side of the step.
    if (Abs(x - m_nX) == 2)
        return pBoard->IsOccupied(m_nX + Sign(x - m_nX), m_nY);
    // Here the long side runs along the file: from (1, 0) to (2, 2) the leg is (1, 1).
    return pBoard->IsOccupied(m_nX, m_nY + Sign(y - m_nY));
}

int CChariot::CanMoveTo(int x, int y) const
{
    return LineStep(m_nSide, m_nX, m_nY, x, y);
}

int CChariot::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    return pBoard->CountBetween(m_nX, m_nY, x, y) != 0;
}

int CCannon::CanMoveTo(int x, int y) const
{
    return LineStep(m_nSide, m_nX, m_nY, x, y);
}

int CCannon::IsBlocked(const CChessBoard* pBoard, int x, int y) const
{
    const int nBetween = pBoard->CountBetween(m_nX, m_nY, x, y);
    // An occupied destination means a capture and needs exactly one screen; an empty one needs a
    // clear path. Whose piece stands there is not examined here.
    return pBoard->IsOccupied(x, y) ? nBetween != 1 : nBetween != 0;
}

int CSoldier::CanMoveTo(int x, int y) const
{
    return SoldierStep(m_nSide, m_nX, m_nY, x, y);
}

std::unique_ptr<CChessPiece> MakePiece(int nKind, int nSide, int bRed)
{
    switch (nKind) {
    case CGeneral::kKind:
        return std::make_unique<CGeneral>(nSide, bRed);
    case CAdvisor::kKind:
        return std::make_unique<CAdvisor>(nSide, bRed);
    case CElephant::kKind:
        return std::make_unique<CElephant>(nSide, bRed);
    case CHorse::kKind:
        return std::make_unique<CHorse>(nSide, bRed);
    case CChariot::kKind:
        return std::make_unique<CChariot>(nSide, bRed);
    case CCannon::kKind:
        return std::make_unique<CCannon>(nSide, bRed);
    case CSoldier::kKind:
        return std::make_unique<CSoldier>(nSide, bRed);
    default:
        return nullptr;
    }
}

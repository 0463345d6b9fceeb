#include "ChessGame.h"

#include "BoardLayout.h"
#include "MoveText.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kNearSide = 1;
constexpr int kFarSide = 0;

// The near pieces in set-up order; each far piece follows sixteen places later at the same
// file and the mirrored rank.
struct Placement
{
    int nKind;
    int x, y;
};

constexpr Placement kNearSetUp[] = {
    {CGeneral::kKind, 4, 0},
    {CAdvisor::kKind, 3, 0},
    {CAdvisor::kKind, 5, 0},
    {CElephant::kKind, 2, 0},
    {CElephant::kKind, 6, 0},
    {CHorse::kKind, 1, 0},
    {CHorse::kKind, 7, 0},
    {CChariot::kKind, 0, 0},
    {CChariot::kKind, 8, 0},
    {CCannon::kKind, 1, 2},
    {CCannon::kKind, 7, 2},
    {CSoldier::kKind, 0, 3},
    {CSoldier::kKind, 2, 3},
    {CSoldier::kKind, 4, 3},
    {CSoldier::kKind, 6, 3},
    {CSoldier::kKind, 8, 3},
};

} // namespace

CChessGame::CChessGame(int bNearSideRed)
    : m_pBoard(std::make_unique<CChessBoard>())
    , m_nSideToMove(bNearSideRed ? kNearSide : kFarSide)
    , m_bNearSideRed(bNearSideRed)
{
    const int bNearRed = bNearSideRed ? 1 : 0;
    for (int nSide : {kNearSide, kFarSide}) {
        const int bRed = nSide == kNearSide ? bNearRed : 1 - bNearRed;
        for (const Placement& place : kNearSetUp) {
            CChessPiece* pPiece = m_pieces.AddTail(MakePiece(place.nKind, nSide, bRed));
            PlacePiece(pPiece, place.x, nSide == kNearSide ? place.y : MirrorY(place.y));
        }
    }
    m_pNearGeneral = m_pieces.GetAt(0);
    m_pFarGeneral = m_pieces.GetAt(16);
}

std::unique_ptr<CChessGame> CChessGame::FromLayout(const BoardLayout& layout, int bNearSideRed)
{
    if (!CheckLayout(layout).empty())
        return nullptr;
    return std::make_unique<CChessGame>(LayoutKey{}, layout, bNearSideRed);
}

CChessGame::CChessGame(LayoutKey, const BoardLayout& layout, int bNearSideRed)
    : m_pBoard(std::make_unique<CChessBoard>())
    , m_nSideToMove((layout.bRedToMove != 0) == (bNearSideRed != 0) ? kNearSide : kFarSide)
    , m_bNearSideRed(bNearSideRed)
{
    const bool bNearRed = bNearSideRed != 0;
    for (int nSide : {kNearSide, kFarSide}) {
        for (int nKind = CGeneral::kKind; nKind <= CSoldier::kKind; ++nKind) {
            for (const PlacedPiece& placed : layout.pieces) {
                const int nPlacedSide = (placed.bRed != 0) == bNearRed ? kNearSide : kFarSide;
                if (nPlacedSide != nSide || placed.nKind != nKind)
                    continue;
                CChessPiece* pPiece
                    = m_pieces.AddTail(MakePiece(nKind, nSide, placed.bRed ? 1 : 0));
                PlacePiece(pPiece, bNearRed ? placed.x : MirrorX(placed.x),
                    bNearRed ? placed.y : MirrorY(placed.y));
                if (nKind == CGeneral::kKind)
                    (nSide == kNearSide ? m_pNearGeneral : m_pFarGeneral) = pPiece;
            }
        }
    }
}

CChessGame::~CChessGame()
{
    m_pBoard.reset();
    m_pieces.RemoveAll();
}

void CChessGame::PlacePiece(CChessPiece* pPiece, int x, int y)
{
    pPiece->SetPosition(x, y);
    m_pBoard->SetPiece(x, y, pPiece);
}

void CChessGame::SelectAt(int x, int y)
{
    if (!CChessBoard::IsOnBoard(x, y))
        return;
    CChessPiece* pPiece = m_pBoard->GetPiece(x, y);
    if (pPiece == m_pSelected)
        return;
    if (pPiece && pPiece->m_nSide != m_nSideToMove)
        return;
    m_pSelected = pPiece;
}

int CChessGame::IsLegalStep(const CChessPiece* pPiece, int x, int y) const
{
    // The shape was tested first because it refuses most points; as every test here is pure,
    // the order does not change the answer, and IsBlocked is still asked only of a step of
    // the right shape.
    if (const CChessPiece* pTarget = m_pBoard->GetPiece(x, y);
        pTarget && pTarget->m_nSide == pPiece->m_nSide)
        return 0;
    if (pPiece->IsBlocked(m_pBoard.get(), x, y))
        return 0;
    if (ExposesGenerals(pPiece, x, y))
        return 0;
    return 1;
}

int CChessGame::ExposesGenerals(const CChessPiece* pPiece, int x, [[maybe_unused]] int y) const
{
    const CChessPiece* pNear = m_pNearGeneral;
    const CChessPiece* pFar = m_pFarGeneral;
    const int nLow = std::min(pNear->m_nY, pFar->m_nY);
    const int nHigh = std::max(pNear->m_nY, pFar->m_nY);
    auto countBetweenOnFile = [&](int nFile) {
        int nCount = 0;
        for (int r = nLow + 1; r < nHigh; ++r)
            nCount += m_pBoard->IsOccupied(nFile, r);
        return nCount;
    };

    // A general's sideways step onto the other general's file; it keeps its rank, so the
    // count uses the mover's present rank. Steps along its own file are not examined.
    if (pPiece == pFar)
        return x == pNear->m_nX && x != pFar->m_nX && countBetweenOnFile(x) == 0;
    if (pPiece == pNear)
        return x == pFar->m_nX && x != pNear->m_nX && countBetweenOnFile(x) == 0;

    // The only piece between generals on one file may not leave that file.
    const int nFile = pNear->m_nX;
    if (pFar->m_nX != nFile || pPiece->m_nX != nFile || x == nFile)
        return 0;
    if (pPiece->m_nY <= nLow || pPiece->m_nY >= nHigh)
        return 0;
    return countBetweenOnFile(nFile) == 1;
}

int CChessGame::MovePiece(CChessPiece* pPiece, int x, int y)
{
    if (!pPiece || !CChessBoard::IsOnBoard(x, y) || pPiece->m_nSide != m_nSideToMove)
        return 0;
    CChessPiece* pTarget = m_pBoard->GetPiece(x, y);
    // A move onto its own point would capture the mover itself.
    if (pTarget == pPiece)
        return 0;
    pPiece->Redraw(m_pView);

    if (pTarget && (pTarget == m_pNearGeneral || pTarget == m_pFarGeneral)) {
        // The colour that keeps its general wins; the position stays as it was.
        const bool bRedLost = (pTarget == m_pNearGeneral) == (m_bNearSideRed != 0);
        AfxMessageBox(bRedLost ? ids::IDP_BLACK_WINS : ids::IDP_RED_WINS);
        m_bGameOver = 1;
        return 1;
    }
    if (pTarget)
        m_pieces.RemoveAt(m_pieces.Find(pTarget));

    m_pBoard->SetPiece(pPiece->m_nX, pPiece->m_nY, nullptr);
    pPiece->SetPosition(x, y);
    m_pBoard->SetPiece(x, y, pPiece);
    m_pSelected = nullptr;
    m_nSideToMove = m_nSideToMove == kNearSide ? kFarSide : kNearSide;
    pPiece->Redraw(m_pView);
    return 1;
}

int CChessGame::ParseMove(std::string_view text, CChessPiece*& pPiece, int& x, int& y)
{
    if (IsCloseText(text)) {
        AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
        m_bGameOver = 1;
        return 1;
    }
    std::optional<MoveCoords> move = ReadMoveText(text);
    if (!move)
        return 0;
    if (!m_bNearSideRed)
        *move = MirrorMove(*move);
    if (!CChessBoard::IsOnBoard(move->nFromX, move->nFromY)
        || !CChessBoard::IsOnBoard(move->nToX, move->nToY))
        return 0;
    pPiece = m_pBoard->GetPiece(move->nFromX, move->nFromY);
    x = move->nToX;
    y = move->nToY;
    return 1;
}

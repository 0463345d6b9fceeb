#include "ChessDoc.h"

#include "MoveStepDlg.h"
#include "NewGameDlg.h"
#include "platform/TranslateString.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
constexpr int kFarSide = 0;

// The partner's text as the status bar shows it: without the '.' that ended it, and every
// byte that is not printable ASCII written as \xNN.
std::string PrintableText(std::string_view text)
{
    if (text.ends_with('.'))
        text.remove_suffix(1);
    std::string strPrintable;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F) {
            strPrintable.push_back(ch);
            continue;
        }
        constexpr std::string_view kHex = "0123456789abcdef";
        strPrintable += "\\x";
        strPrintable.push_back(kHex[byte >> 4]);
        strPrintable.push_back(kHex[byte & 0xF]);
    }
    return strPrintable;
}
} // namespace

CChessDoc::CChessDoc(int nPort)
    : m_nPort(nPort)
{
}

// Leaving the program sends nothing: the partner learns of it when the connection drops.
CChessDoc::~CChessDoc() = default;

int CChessDoc::OnNewDocument()
{
    if (!m_pGame)
        return 1;
    // Counted as a game operation so that nothing ends or replaces the game while the
    // question is open: the answer is about the game the user saw.
    CGameOperation operation(m_deferral);
    if (AfxMessageBox(ids::IDP_QUIT_GAME) == ids::IDYES)
        EndGame();
    return 1;
}

void CChessDoc::SetView(IDocumentView* pView)
{
    m_pView = pView;
    if (m_pGame)
        m_pGame->m_pView = pView;
}

void CChessDoc::NewGame()
{
    if (m_deferral.IsGameCallRunning()) {
        RunWhenGameIdle([this] { NewGame(); });
        return;
    }
    // A partner who connects while the dialog is open is served once the choice is known.
    CGameOperation operation(m_deferral);
    if (m_startAtOnce) {
        const NetworkStart start = *std::exchange(m_startAtOnce, std::nullopt);
        if (StartNetworkAtOnce(start))
            return;
    }
    CNewGameDlg dlg;
    if (dlg.DoModal() != ids::IDOK)
        return;
    // A game kept when the quit question was answered No, or one started while the dialog
    // was open, gives way to exactly the game chosen now, connection included.
    EndGame();
    m_bLocal = dlg.m_bLocal;
    if (m_bLocal) {
        m_pPartner = &m_localPartner;
        m_pGame = std::make_unique<CChessGame>(1);
        m_pGame->m_pView = m_pView;
        StartRecord();
        UpdateAccepting();
        UpdateAllViews();
        ShowTurn();
        return;
    }
    m_bAcceptor = dlg.m_bAcceptor;
    SetupNetwork(m_bAcceptor);
    UpdateAccepting();
    if (!m_bNetReady)
        AfxMessageBox(ids::IDP_LOCAL_ONLY);
}

void CChessDoc::ShowTurn()
{
    if (m_pGame && m_pView)
        m_pView->SwitchClocks(m_pGame->m_nSideToMove);
}

void CChessDoc::EndGame()
{
    if (!m_pGame)
        return;
    if (m_deferral.IsGameCallRunning()) {
        // The game is still showing a message box of its own; it must outlive that call.
        m_deferral.RunWhenIdle([this] { EndGame(); }, CGameDeferral::Scope::ThisGame);
        return;
    }
    if (!m_bLocal)
        CloseConnection();
    m_pGame.reset();
    m_deferral.OnGameEnded();
    ClearRefusal();
    UpdateAccepting();
    UpdateAllViews();
    if (m_pView)
        m_pView->ResetClocks();
}

void CChessDoc::PickAt(int x, int y)
{
    if (!m_pGame || m_deferral.IsOperationRunning() || !CChessBoard::IsOnBoard(x, y))
        return;
    CGameOperation operation(m_deferral);
    if (IsLocalPlayersTurn())
        m_pGame->SelectAt(x, y);
}

void CChessDoc::DropAt(int x, int y)
{
    // The board takes no input while a game operation has a message box open; anything that
    // still gets here then is refused rather than nested.
    if (!m_pGame || m_deferral.IsOperationRunning() || !CChessBoard::IsOnBoard(x, y))
        return;
    if (!IsLocalPlayersTurn() || !m_pGame->m_pSelected)
        return;
    CGameOperation operation(m_deferral);
    MoveAndRelay(m_pGame->m_pSelected, x, y);
    // A refused drop restarts the mover's clock; a game ended by a drop waits for the user's
    // Game > New Game.
    if (m_pGame->m_bGameOver)
        EndGame();
    else
        ShowTurn();
}

int CChessDoc::HasSelection() const
{
    return m_pGame && m_pGame->m_pSelected ? 1 : 0;
}

void CChessDoc::EnterMove()
{
    if (m_deferral.IsOperationRunning())
        return;
    CMoveStepDlg dlg;
    if (dlg.DoModal() != ids::IDOK || !m_pGame)
        return;
    CGameOperation operation(m_deferral);
    const std::string text = dlg.m_strStep.toStdString();
    CChessPiece* pPiece = nullptr;
    int x = 0;
    int y = 0;
    if (!CallParseMove(text, pPiece, x, y))
        return;
    // In a network game a typed move is played like a drop, so both boards stay equal.
    if (!m_pGame->m_bGameOver && (!IsLocalPlayersTurn() || !MoveAndRelay(pPiece, x, y)))
        return;
    FinishTextMove();
}

CChessDoc::POSITION CChessDoc::GetFirstPiecePosition() const
{
    return m_pGame ? m_pGame->m_pieces.GetHeadPosition() : nullptr;
}

CChessPiece* CChessDoc::GetNextPiece(POSITION& pos) const
{
    if (!m_pGame || !pos)
        return nullptr;
    return m_pGame->m_pieces.GetNext(pos);
}

void CChessDoc::ReceiveMove(std::string_view text)
{
    if (!m_pGame)
        return;
    if (m_deferral.IsOperationRunning())
        m_deferral.RunWhenIdle([this, strText = std::string(text)] { ApplyReceivedMove(strText); },
            CGameDeferral::Scope::ThisGame);
    else
        ApplyReceivedMove(text);
}

void CChessDoc::ApplyReceivedMove(std::string_view text)
{
    if (!m_pGame)
        return;
    CGameOperation operation(m_deferral);
    CChessPiece* pPiece = nullptr;
    int x = 0;
    int y = 0;
    if (!CallParseMove(text, pPiece, x, y)) {
        if (!m_bLocal)
            ShowRefusal(text,
                ReadMoveText(text) ? ids::IDS_REFUSED_OFF_BOARD : ids::IDS_REFUSED_NOT_A_MOVE);
        return;
    }
    if (!m_pGame->m_bGameOver) {
        if (m_bLocal)
            return;
        // Only the partner's own pieces, and only on the partner's turn: anything else from
        // the connection would make the two boards differ. The bytes stay as they are; the
        // local player is told, since the two players now wait for each other.
        if (const int nReason = WhyRefused(pPiece, x, y)) {
            ShowRefusal(text, nReason);
            return;
        }
        if (CallMovePiece(pPiece, x, y))
            ClearRefusal();
    }
    FinishTextMove();
}

int CChessDoc::WhyRefused(const CChessPiece* pPiece, int x, int y) const
{
    if (m_pGame->m_nSideToMove != kFarSide)
        return ids::IDS_REFUSED_NOT_THEIR_TURN;
    if (!pPiece)
        return ids::IDS_REFUSED_NO_PIECE;
    if (pPiece->m_nSide != kFarSide)
        return ids::IDS_REFUSED_NOT_THEIR_PIECE;
    if (!m_pGame->IsLegalMove(pPiece, x, y))
        return ids::IDS_REFUSED_BY_RULES;
    return 0;
}

void CChessDoc::ShowRefusal(std::string_view text, int nReason)
{
    if (!m_pView)
        return;
    m_bRefusalShown = 1;
    m_pView->SetMessageText(
        TranslateMessage(ids::IDS_MOVE_REFUSED, {PrintableText(text), TranslateMessage(nReason)}));
}

void CChessDoc::ClearRefusal()
{
    if (!m_bRefusalShown)
        return;
    m_bRefusalShown = 0;
    if (m_pView)
        m_pView->SetMessageText({});
}

// After a typed or received text was played: a game it ended gives way to the next one's
// New Game dialog; otherwise the side to move's clock runs.
void CChessDoc::FinishTextMove()
{
    if (!m_pGame->m_bGameOver) {
        ShowTurn();
        return;
    }
    EndGame();
    NewGame();
}

void CChessDoc::RunWhenGameIdle(std::function<void()> action)
{
    m_deferral.RunWhenIdle(std::move(action));
}

void CChessDoc::RunCommand(std::function<void()> command)
{
    m_deferral.RunWhenIdle([this, command = std::move(command)] {
        CGameOperation operation(m_deferral);
        command();
    });
}

bool CChessDoc::IsLocalPlayersTurn() const
{
    return !m_pPartner->IsPartnersTurn(m_pGame->m_nSideToMove);
}

int CChessDoc::MoveAndRelay(CChessPiece* pPiece, int x, int y)
{
    const int nFromX = pPiece ? pPiece->m_nX : 0;
    const int nFromY = pPiece ? pPiece->m_nY : 0;
    // The partner hears of the move before this copy's views follow it.
    const auto relay = [&] { m_pPartner->TellOurMove({nFromX, nFromY, x, y}); };
    if (!m_pGame->IsLegalMove(pPiece, x, y) || !CallMovePiece(pPiece, x, y, relay))
        return 0;
    ClearRefusal();
    return 1;
}

int CChessDoc::CallMovePiece(
    CChessPiece* pPiece, int x, int y, const std::function<void()>& afterMove)
{
    // The notation describes the position before the move.
    NotatedMove move = NotateMove(*m_pGame, pPiece, x, y);
    const int bMoved = m_deferral.CallGame([&] { return m_pGame->MovePiece(pPiece, x, y); });
    if (bMoved) {
        m_record.AddMove(std::move(move));
        if (afterMove)
            afterMove();
        TellRecordChanged();
    }
    return bMoved;
}

int CChessDoc::CallParseMove(std::string_view text, CChessPiece*& pPiece, int& x, int& y)
{
    return m_deferral.CallGame([&] { return m_pGame->ParseMove(text, pPiece, x, y); });
}

void CChessDoc::UpdateAllViews()
{
    if (m_pView)
        m_pView->OnUpdate();
}

void CChessDoc::StartRecord()
{
    m_record.Clear();
    TellRecordChanged();
}

void CChessDoc::AddRecordListener(IRecordListener* pListener)
{
    m_recordListeners.push_back(pListener);
}

void CChessDoc::RemoveRecordListener(IRecordListener* pListener)
{
    std::erase(m_recordListeners, pListener);
}

void CChessDoc::TellRecordChanged()
{
    // A copy: a listener may remove itself, or another, while it is told.
    const std::vector<IRecordListener*> listeners = m_recordListeners;
    for (IRecordListener* pListener : listeners) {
        if (std::ranges::find(m_recordListeners, pListener) != m_recordListeners.end())
            pListener->OnRecordChanged();
    }
}

void CChessDoc::OnPartnerRefused(int nReason)
{
    if (!m_pView)
        return;
    m_bRefusalShown = 1;
    m_pView->SetMessageText(TranslateMessage(nReason));
}

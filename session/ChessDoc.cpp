#include "ChessDoc.h"

#include "ComputerGameDlg.h"
#include "MoveStepDlg.h"
#include "NewGameDlg.h"
#include "engine/EngineStatus.h"
#include "platform/TranslateString.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/GameReplay.h"
#include "rules/MoveText.h"

#include <QCoreApplication>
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
    SetPartner(&m_localPartner);
    if (m_bLocal) {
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

void CChessDoc::OnPlayComputer()
{
    if (m_deferral.IsGameCallRunning()) {
        RunWhenGameIdle([this] { OnPlayComputer(); });
        return;
    }
    CGameOperation operation(m_deferral);
    // Yes ends the game as New Game's question does; No keeps it and asks nothing more.
    if (m_pGame) {
        if (AfxMessageBox(ids::IDP_QUIT_GAME) != ids::IDYES)
            return;
        EndGame();
    }
    CComputerGameDlg dlg;
    if (dlg.DoModal() != ids::IDOK)
        return;
    StartComputerGame(dlg.m_bPlayerRed, dlg.m_nLevel);
}

void CChessDoc::StartComputerGame(int bPlayerRed, int nLevel)
{
    // A game kept when the quit question was answered No, or one started while the dialog was
    // open, gives way to this one, connection included.
    EndGame();
    m_bLocal = 1;
    m_pGame = std::make_unique<CChessGame>(bPlayerRed);
    m_pGame->m_pView = m_pView;
    StartRecord();
    UpdateAccepting();
    UpdateAllViews();
    ShowTurn();
    const bool bWasComputer = IsComputerGame();
    m_computerPartner.StartGame(nLevel);
    SetPartner(&m_computerPartner);
    // The same opponent at another level is news to the title too.
    if (bWasComputer && m_onPartnerChanged)
        m_onPartnerChanged();
}

void CChessDoc::SetPartner(IPartner* pPartner)
{
    if (pPartner == m_pPartner)
        return;
    if (m_pPartner == &m_computerPartner)
        m_computerPartner.StopGame();
    m_pPartner = pPartner;
    if (m_onPartnerChanged)
        m_onPartnerChanged();
}

void CChessDoc::OnMoveNow()
{
    m_computerPartner.MoveNow();
}

void CChessDoc::OnHint()
{
    if (OnUpdateHint())
        m_computerPartner.AskHint();
}

bool CChessDoc::OnUpdateHint() const
{
    // Not in a network game: the engine would play for the partner's opponent.
    return m_pGame && !m_pShownGame && !m_pGame->m_bGameOver && m_bLocal
        && !m_deferral.IsOperationRunning() && IsLocalPlayersTurn()
        && !m_computerPartner.IsThinking() && !m_computerPartner.IsHinting();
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
    ClearHint();
    m_computerPartner.StopGame();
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
    // A press on a board that looks back brings the game in progress back, and picks nothing.
    if (m_pShownGame) {
        ShowPresent();
        return;
    }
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
    if (m_pShownGame || !IsLocalPlayersTurn() || !m_pGame->m_pSelected)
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
    ShowPresent();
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
    const CChessGame* pGame = GetGame();
    return pGame ? pGame->m_pieces.GetHeadPosition() : nullptr;
}

CChessPiece* CChessDoc::GetNextPiece(POSITION& pos) const
{
    const CChessGame* pGame = GetGame();
    if (!pGame || !pos)
        return nullptr;
    return pGame->m_pieces.GetNext(pos);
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
    // The partner's move is seen made on the present position.
    ShowPresent();
    CGameOperation operation(m_deferral);
    CChessPiece* pPiece = nullptr;
    int x = 0;
    int y = 0;
    // The computer's moves come as a partner's do, and are refused as one's would be; but a
    // computer whose move is refused cannot go on, and the two players at the board can.
    const bool bComputer = IsComputerGame() && m_computerPartner.IsPlaying();
    if (!CallParseMove(text, pPiece, x, y)) {
        if (bComputer)
            HandOverToPlayers(EngineFailure::Unreadable);
        else if (!m_bLocal)
            ShowRefusal(text,
                ReadMoveText(text) ? ids::IDS_REFUSED_OFF_BOARD : ids::IDS_REFUSED_NOT_A_MOVE);
        return;
    }
    if (!m_pGame->m_bGameOver) {
        if (m_bLocal && !bComputer)
            return;
        // Only the partner's own pieces, and only on the partner's turn: anything else from
        // the connection would make the two boards differ. The bytes stay as they are; the
        // local player is told, since the two players now wait for each other.
        if (const int nReason = WhyRefused(pPiece, x, y)) {
            if (bComputer)
                HandOverToPlayers(EngineFailure::IllegalMove);
            else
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
    // After a game against the computer the next one is the player's choice, as after a local
    // game's drop: against the computer again, or another.
    if (!IsComputerGame())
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

int CChessDoc::CallMovePiece(CChessPiece* pPiece, int x, int y,
    const std::function<void()>& afterMove, const MoveClocks* pReplayed)
{
    // The notation describes the position before the move, the clocks the moment it is made.
    NotatedMove move = NotateMove(*m_pGame, pPiece, x, y);
    const MoveClocks clocks = pReplayed ? *pReplayed : ReadClocks();
    const int bMoved = m_deferral.CallGame([&] { return m_pGame->MovePiece(pPiece, x, y); });
    if (bMoved) {
        ClearHint();
        if (!pReplayed)
            m_redo.clear();
        m_record.AddMove(std::move(move), clocks);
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
    ClearHint();
    m_record.Clear();
    m_redo.clear();
    m_bRecordOpened = 0;
    m_bShownNearSideRed = NearSideRed();
    // The board is repainted whole for the new game.
    if (m_pShownGame) {
        m_pShownGame.reset();
        if (m_pView)
            m_pView->SetMessageText({});
        TellShownMoveChanged();
    }
    TellRecordChanged();
}

MoveClocks CChessDoc::ReadClocks() const
{
    if (!m_pView)
        return {};
    const ClockCounts counts = m_pView->GetClockCounts();
    return NearSideRed() ? MoveClocks{counts.nNearSeconds, counts.nFarSeconds}
                         : MoveClocks{counts.nFarSeconds, counts.nNearSeconds};
}

void CChessDoc::ShowClocks(const MoveClocks& clocks)
{
    if (!m_pView)
        return;
    m_pView->SetClockCounts(NearSideRed() ? ClockCounts{clocks.nRedSeconds, clocks.nBlackSeconds}
                                          : ClockCounts{clocks.nBlackSeconds, clocks.nRedSeconds});
}

int CChessDoc::NearSideRed() const
{
    return m_pGame ? m_pGame->m_bNearSideRed : m_bShownNearSideRed;
}

void CChessDoc::RepaintChanges(const CChessGame* pBefore, const CChessGame* pAfter)
{
    if (!m_pView)
        return;
    const auto imageAt = [](const CChessGame* pGame, int x, int y) {
        const CChessPiece* pPiece = pGame ? pGame->m_pBoard->GetPiece(x, y) : nullptr;
        return pPiece ? pPiece->GetImageIndex() : -1;
    };
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            if (imageAt(pBefore, x, y) != imageAt(pAfter, x, y))
                m_pView->InvalidatePoint(x, y, CChessPiece::GetImageSize());
        }
    }
}

std::optional<std::size_t> CChessDoc::GetShownMove() const
{
    if (!m_pShownGame)
        return std::nullopt;
    return m_nShownMoves;
}

void CChessDoc::ShowMove(std::size_t nMoves)
{
    const std::size_t nTotal = m_record.GetMoves().size();
    nMoves = std::min(nMoves, nTotal);
    if (m_pGame && nMoves == nTotal) {
        ShowPresent();
        return;
    }
    // Without a game, a record of nothing has nothing to show.
    if (!m_pGame && nTotal == 0 && !m_record.GetStart() && !m_bRecordOpened)
        return;
    if (m_pShownGame && m_nShownMoves == nMoves)
        return;
    std::unique_ptr<CChessGame> pShown = ReplayGame(m_record, nMoves, NearSideRed());
    if (!pShown)
        return;
    // A suggestion is for the present position.
    ClearHint();
    RepaintChanges(GetGame(), pShown.get());
    m_pShownGame = std::move(pShown);
    m_nShownMoves = nMoves;
    if (m_pView)
        m_pView->SetMessageText(TranslateMessage(
            ids::IDS_SHOWING_MOVE, {std::to_string(nMoves), std::to_string(nTotal)}));
    TellShownMoveChanged();
}

void CChessDoc::ShowPresent()
{
    if (!m_pShownGame)
        return;
    const std::unique_ptr<CChessGame> pShown = std::move(m_pShownGame);
    RepaintChanges(pShown.get(), m_pGame.get());
    m_bRefusalShown = 0;
    if (m_pView)
        m_pView->SetMessageText({});
    TellShownMoveChanged();
}

void CChessDoc::TellShownMoveChanged()
{
    const std::vector<IRecordListener*> listeners = m_recordListeners;
    for (IRecordListener* pListener : listeners) {
        if (std::ranges::find(m_recordListeners, pListener) != m_recordListeners.end())
            pListener->OnShownMoveChanged();
    }
}

bool CChessDoc::IsPartnersMove(const NotatedMove& move) const
{
    const int nSide = (move.bRed != 0) == (NearSideRed() != 0) ? 1 : kFarSide;
    return m_pPartner->IsPartnersTurn(nSide);
}

bool CChessDoc::CanUndo() const
{
    if (m_deferral.IsOperationRunning() || !m_pPartner->AllowsTakeBack())
        return false;
    const std::vector<NotatedMove>& moves = m_record.GetMoves();
    if (moves.empty())
        return false;
    if (m_pGame)
        return true;
    // A game that ended by a general's capture here, not one opened or left by the network.
    return m_bLocal && !m_bRecordOpened && moves.back().bCapturesGeneral;
}

void CChessDoc::Undo()
{
    if (!CanUndo())
        return;
    ShowPresent();
    const std::vector<NotatedMove>& moves = m_record.GetMoves();
    // Our last move, and every move of the partner's after it.
    std::size_t nKept = moves.size();
    while (nKept > 0 && IsPartnersMove(moves[--nKept])) { }
    std::unique_ptr<CChessGame> pGame = ReplayGame(m_record, nKept, NearSideRed());
    if (!pGame)
        return;
    pGame->m_pView = m_pView;
    RepaintChanges(m_pGame.get(), pGame.get());
    const bool bGameBack = !m_pGame;
    m_pGame = std::move(pGame);

    const std::vector<NotatedMove> taken(
        moves.begin() + static_cast<std::ptrdiff_t>(nKept), moves.end());
    const MoveClocks clocks = m_record.GetClocks()[nKept];
    for (std::size_t i = moves.size(); i-- > nKept;)
        m_redo.emplace_back(moves[i], m_record.GetClocks()[i]);
    m_record.TruncateTo(nKept);
    ClearRefusal();
    ClearHint();
    ShowClocks(clocks);
    m_pPartner->OnPositionReset();
    const std::vector<IRecordListener*> listeners = m_recordListeners;
    for (IRecordListener* pListener : listeners) {
        if (std::ranges::find(m_recordListeners, pListener) != m_recordListeners.end())
            pListener->OnMovesTakenBack(taken);
    }
    TellRecordChanged();
    if (bGameBack)
        UpdateAccepting();
    ShowTurn();
}

bool CChessDoc::CanRedo() const
{
    return m_pGame && !m_redo.empty() && !m_deferral.IsOperationRunning()
        && m_pPartner->AllowsTakeBack();
}

void CChessDoc::Redo()
{
    if (!CanRedo())
        return;
    ShowPresent();
    CGameOperation operation(m_deferral);
    do {
        const auto [move, clocks] = m_redo.back();
        m_redo.pop_back();
        const MoveCoords own = NearSideRed() ? move.redFrame : MirrorMove(move.redFrame);
        CChessPiece* pPiece = m_pGame->m_pBoard->GetPiece(own.nFromX, own.nFromY);
        if (!m_pGame->IsLegalMove(pPiece, own.nToX, own.nToY)
            || !CallMovePiece(pPiece, own.nToX, own.nToY, {}, &clocks)) {
            m_redo.clear();
            break;
        }
        ShowClocks(clocks);
    } while (!m_pGame->m_bGameOver && !m_redo.empty()
        && m_pPartner->IsPartnersTurn(m_pGame->m_nSideToMove));
    ClearRefusal();
    if (m_pGame->m_bGameOver) {
        EndGame();
        return;
    }
    m_pPartner->OnPositionReset();
    ShowTurn();
}

bool CChessDoc::MayReplaceGame()
{
    if (!m_pGame)
        return true;
    CGameOperation operation(m_deferral);
    return AfxMessageBox(ids::IDP_QUIT_GAME) == ids::IDYES;
}

void CChessDoc::OpenRecord(CGameRecord record)
{
    EndGame();
    StartRecord();
    m_record = std::move(record);
    m_bRecordOpened = 1;
    // An opened game is shown with red at the bottom.
    m_bShownNearSideRed = 1;
    TellRecordChanged();
    UpdateAllViews();
    ShowMove(m_record.GetMoves().size());
}

bool CChessDoc::CanContinueFromHere() const
{
    return !m_pGame && m_pShownGame && !m_pShownGame->m_bGameOver
        && !m_deferral.IsOperationRunning();
}

void CChessDoc::ContinueFromHere()
{
    if (CanContinueFromHere() && PlayOnFromShown(1))
        SetPartner(&m_localPartner);
}

void CChessDoc::ContinueAgainstComputer()
{
    if (!CanContinueFromHere())
        return;
    CGameOperation operation(m_deferral);
    CComputerGameDlg dlg;
    if (dlg.DoModal() != ids::IDOK)
        return;
    // A game that began while the dialog was open has taken the shown position's place.
    if (m_pGame || !PlayOnFromShown(dlg.m_bPlayerRed))
        return;
    const bool bWasComputer = IsComputerGame();
    m_computerPartner.StartGame(dlg.m_nLevel);
    SetPartner(&m_computerPartner);
    // The same opponent at another level is news to the title too.
    if (bWasComputer && m_onPartnerChanged)
        m_onPartnerChanged();
}

bool CChessDoc::PlayOnFromShown(int bNearSideRed)
{
    if (!m_pShownGame)
        return false;
    std::unique_ptr<CChessGame> pGame = ReplayGame(m_record, m_nShownMoves, bNearSideRed);
    if (!pGame || pGame->m_bGameOver)
        return false;
    m_pShownGame.reset();
    if (m_pView)
        m_pView->SetMessageText({});
    TellShownMoveChanged();
    m_bLocal = 1;
    pGame->m_pView = m_pView;
    m_pGame = std::move(pGame);
    m_record.TruncateTo(m_nShownMoves);
    m_redo.clear();
    m_bRecordOpened = 0;
    m_bShownNearSideRed = bNearSideRed;
    TellRecordChanged();
    UpdateAccepting();
    UpdateAllViews();
    if (m_pView)
        m_pView->ResetClocks();
    ShowTurn();
    return true;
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

void CChessDoc::OnComputerThinking(int nDepth)
{
    if (!m_pView)
        return;
    if (nDepth == kNotThinking) {
        if (std::exchange(m_bThinkingShown, 0))
            m_pView->SetMessageText({});
        return;
    }
    // What it says replaces a note on a refused move.
    m_bRefusalShown = 0;
    m_bThinkingShown = 1;
    const QString strText = nDepth > 0
        ? QCoreApplication::translate("EngineStatus", kEngineThinkingDepthText).arg(nDepth)
        : QCoreApplication::translate("EngineStatus", kEngineThinkingText);
    m_pView->SetMessageText(strText.toStdString());
}

void CChessDoc::OnComputerResigned()
{
    // As a general taken: the winner is named, the record decided, and the game ends.
    m_deferral.RunWhenIdle(
        [this] {
            if (!m_pGame || m_pGame->m_bGameOver || !IsComputerGame())
                return;
            CGameOperation operation(m_deferral);
            const int bPlayerRed = m_pGame->m_bNearSideRed;
            m_record.SetResult(bPlayerRed ? GameResult::RedWins : GameResult::BlackWins);
            TellRecordChanged();
            m_pGame->m_bGameOver = 1;
            AfxMessageBox(bPlayerRed ? ids::IDP_RED_WINS : ids::IDP_BLACK_WINS);
            EndGame();
        },
        CGameDeferral::Scope::ThisGame);
}

void CChessDoc::OnComputerFailed(EngineFailure failure)
{
    // A computer that fails in its game can no longer play it; one that fails to give a hint
    // leaves the game as it was.
    if (IsComputerGame() && m_computerPartner.IsPlaying()) {
        HandOverToPlayers(failure);
        return;
    }
    ShowComputerFailure(failure);
}

void CChessDoc::HandOverToPlayers(EngineFailure failure)
{
    // The partner changes at once, so that nothing the computer still sends is played; the
    // clock of the side to move goes on running.
    SetPartner(&m_localPartner);
    OnComputerThinking(kNotThinking);
    ShowComputerFailure(failure);
}

void CChessDoc::ShowComputerFailure(EngineFailure failure)
{
    // Shown once the document is idle, not over a box of its own.
    m_deferral.RunWhenIdle([failure] {
        AfxMessageBox(ids::IDP_COMPUTER_FAILED,
            {QCoreApplication::translate("EngineFailure", EngineFailureText(failure)).toStdString(),
                QCoreApplication::translate("EngineFailure", kEngineGameGoesOnText).toStdString()});
    });
}

void CChessDoc::OnHintFound(const MoveCoords& redFrame)
{
    if (!m_pGame || m_pShownGame || !m_pView)
        return;
    m_bHintShown = 1;
    m_pView->ShowHint(redFrame);
}

void CChessDoc::ClearHint()
{
    m_computerPartner.CancelHint();
    if (std::exchange(m_bHintShown, 0) && m_pView)
        m_pView->ShowHint(std::nullopt);
}

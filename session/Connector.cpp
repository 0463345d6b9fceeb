#include "Connector.h"

#include "MoveFramer.h"
#include "RoleHost.h"
#include "WaitReplyDlg.h"
#include "platform/NetworkModule.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"

namespace {
constexpr char kRedReply = 'r';
// A partner that answers nothing within this is taken as unreachable. The side reply that
// follows has no limit: the acceptor's user has a question to answer first.
constexpr int kConnectTimeoutMs = 5000;
} // namespace

CConnector::CConnector(IRoleHost& host)
    : m_host(host)
{
}

CConnector::~CConnector() = default;

void CConnector::Prepare(long long nReadBufferSize)
{
    if (m_nState == State::Playing)
        m_host.CloseConnection();
    if (m_hConnectSocket)
        m_hConnectSocket->Close();
    m_hConnectSocket = NetworkModule()->NewLink(nReadBufferSize);
    m_nState = State::Ready;
}

void CConnector::ConnectAndStart(const QString& strAddress, int nPort)
{
    IPartnerLink* pLink = m_hConnectSocket.get();
    m_nState = State::Connecting;
    const SideReply reply = ConnectAndWaitForReply(strAddress, nPort);
    if (reply != SideReply::Arrived) {
        pLink->Abort();
        m_nState = State::Ready;
        if (reply == SideReply::Failed)
            AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }
    // The reply is its first byte.
    const char chReply = pLink->Peek().value_or(0);
    pLink->Skip();
    m_host.SetLocalRed(chReply == kRedReply ? 0 : 1);
    AfxMessageBox(chReply == kRedReply ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED);
    if (!pLink->IsConnected()) {
        // Gone before the game began: no game without a connection.
        m_hConnectSocket->Close();
        m_hConnectSocket.reset();
        m_nState = State::Closed;
        AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
        return;
    }
    // A game still running here gives way properly before the network game starts.
    m_host.EndGame();
    m_nState = State::Playing;
    m_host.BeginConnection(pLink);
    // What follows the reply up to where a message can begin is stray, in this read or in
    // later ones; a move the partner sent right after it belongs to the game.
    m_host.Framer().SkipStray();
    m_host.StartNetworkGame();
    if (pLink->BytesAvailable() > 0)
        m_host.OnSocketNotify(pLink, ids::FD_READ);
}

// The wait window is modal, so the main window goes on painting but takes no input, and
// socket events are still handled: the acceptor's question may be answered by a copy in this
// very process. A program that is quitting ends the window as Cancel would.
CConnector::SideReply CConnector::ConnectAndWaitForReply(const QString& strAddress, int nPort)
{
    IPartnerLink& link = *m_hConnectSocket;
    const auto isOver = [&link] { return link.BytesAvailable() > 0 || link.IsClosed(); };
    link.Connect(strAddress, nPort, kConnectTimeoutMs);
    if (!isOver()) {
        CWaitReplyDlg dlg;
        link.SetNotify([&dlg, isOver](int) {
            if (isOver())
                dlg.OnWaitOver();
        });
        const int nResult = dlg.DoModal();
        link.SetNotify({});
        if (nResult != ids::IDOK)
            return SideReply::Cancelled;
    }
    return link.BytesAvailable() > 0 ? SideReply::Arrived : SideReply::Failed;
}

bool CConnector::LetPartnerGo(std::string_view closeText)
{
    if (m_nState != State::Playing)
        return false;
    m_hConnectSocket->Close(closeText);
    m_hConnectSocket.reset();
    m_nState = State::Closed;
    return true;
}

IPartnerLink* CConnector::Partner() const
{
    return m_nState == State::Playing ? m_hConnectSocket.get() : nullptr;
}

#include "ChessDoc.h"
#include "ConnectDlg.h"
#include "NetConfigDlg.h"
#include "WaitReplyDlg.h"
#include "platform/HostIdentity.h"
#include "platform/NetworkModule.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

namespace {

constexpr char kRedReply = 'r';
constexpr char kBlackReply = 'b';
// A partner that answers nothing within this is taken as unreachable. The side reply that
// follows has no limit: the acceptor's user has a question to answer first.
constexpr int kConnectTimeoutMs = 5000;
// What one read takes from the connection at most, and what a connection waiting in the
// listen queue may hold; a partner sending faster than the game reads is held back by the
// connection itself.
constexpr qint64 kReadBufferSize = 4096;

// A name the hosts file knows is looked up at once: no wait window flashes for it.
constexpr int kQuietLookUpMs = 300;

// Waits for a host lookup that `start` begins, tied to the context it is given, and that calls
// the function it is given when its answer is in: for a moment without taking user input,
// then under the wait window, whose Cancel gives the lookup up. False when it was cancelled.
bool AwaitLookUp(CWaitReplyDlg::Wait nWait,
    const std::function<void(QObject* pContext, std::function<void()> onDone)>& start)
{
    bool bDone = false;
    CWaitReplyDlg* pDlg = nullptr;
    QEventLoop quiet;
    // Declared last, so that it goes first: no answer arrives into what is gone.
    QObject context;
    start(&context, [&] {
        bDone = true;
        quiet.quit();
        if (pDlg)
            pDlg->OnWaitOver();
    });
    if (!bDone) {
        QTimer::singleShot(kQuietLookUpMs, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (bDone)
        return true;
    CWaitReplyDlg dlg(nullptr, nWait);
    pDlg = &dlg;
    const bool bAnswered = dlg.DoModal() == ids::IDOK && bDone;
    pDlg = nullptr;
    return bAnswered;
}

} // namespace

int CChessDoc::SetupNetwork(int bAcceptor)
{
    // A set-up that cannot be made: the acceptor is told why it cannot listen, the connector
    // that it cannot connect.
    const auto fail = [&](const std::string& strReason) {
        if (bAcceptor)
            AfxMessageBox(ids::IDP_LISTEN_FAILED, {std::to_string(m_nPort), strReason});
        else
            AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return 0;
    };
    // Loaded here, at the first set-up, with the network libraries.
    if (!NetworkModule())
        return fail(
            QCoreApplication::translate("CChessDoc", "the network module could not be loaded")
                .toStdString());
    HostIdentity identity;
    const bool bFound = AwaitLookUp(CWaitReplyDlg::Wait::OwnAddress,
        [&identity](QObject* pContext, std::function<void()> onDone) {
            LookUpHostIdentity(pContext, [&identity, onDone](const HostIdentity& found) {
                identity = found;
                onDone();
            });
        });
    // Given up by the user, who knows why.
    if (!bFound)
        return 0;
    // Without an address of its own this copy can neither listen nor be found.
    if (identity.strIPAddress.isEmpty())
        return fail(
            QCoreApplication::translate("CChessDoc", "the host name \"%1\" has no IPv4 address")
                .arg(identity.strHostName)
                .toStdString());

    if (bAcceptor) {
        // A failed listen leaves the earlier set-up in effect, and Network Config showing it.
        if (!ListenForPartner(identity.strIPAddress))
            return 0;
    } else {
        if (m_nConnectorState == ConnectorState::Playing)
            CloseConnection();
        m_sockets.Release(std::move(m_hConnectSocket), false);
        m_hConnectSocket = NetworkModule()->NewSocket();
        NetworkModule()->SetReadBufferSize(*m_hConnectSocket, kReadBufferSize);
        m_nConnectorState = ConnectorState::Ready;
    }
    m_strHostName = identity.strHostName;
    m_strIPAddress = identity.strIPAddress;
    m_bNetReady = 1;
    return 1;
}

// A listening socket already bound to this address is kept: a partner connecting after any
// number of set-ups is accepted by it.
int CChessDoc::ListenForPartner(const QString& strAddress)
{
    INetworkModule& network = *NetworkModule();
    if (m_hListenSocket && network.IsListening(*m_hListenSocket, strAddress))
        return 1;
    QString strError;
    std::unique_ptr<QTcpServer> pServer
        = network.Listen(strAddress, m_nPort, kReadBufferSize, strError);
    if (!pServer) {
        const std::string strPort = std::to_string(m_nPort);
        AfxMessageBox(ids::IDP_LISTEN_FAILED, {strPort, strError.toStdString()});
        return 0;
    }
    m_sockets.Release(std::move(m_hListenSocket));
    m_sockets.Arm(pServer.get());
    m_hListenSocket = std::move(pServer);
    if (m_nAcceptorState == AcceptorState::None)
        m_nAcceptorState = AcceptorState::Listening;
    return 1;
}

void CChessDoc::OnConnectTo()
{
    // Every message box on the way counts: nothing starts or replaces a game until it is done.
    CGameOperation operation(m_deferral);
    CConnectDlg dlg;
    if (dlg.DoModal() != ids::IDOK)
        return;
    // Only a connector's fresh socket connects: never one that is playing or was closed,
    // and never on behalf of another role.
    if (m_bLocal || m_bAcceptor || m_nConnectorState != ConnectorState::Ready
        || !m_hConnectSocket) {
        AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }
    INetworkModule& network = *NetworkModule();
    QString strTyped = dlg.m_strAddress;
    if (!dlg.m_bByIPAddress) {
        const QString strHostName = dlg.m_strAddress.trimmed();
        strTyped.clear();
        const bool bFound = AwaitLookUp(CWaitReplyDlg::Wait::SideReply,
            [&strTyped, &strHostName](QObject* pContext, std::function<void()> onDone) {
                LookUpHostIPv4(strHostName, pContext, [&strTyped, onDone](const QString& strFound) {
                    strTyped = strFound;
                    onDone();
                });
            });
        // Cancel gives up as in the wait for the reply: the connector stays ready.
        if (!bFound)
            return;
    }
    const QString strAddress = network.ParseIPv4(strTyped);
    if (strAddress.isEmpty()) {
        AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }

    QTcpSocket* pSocket = m_hConnectSocket.get();
    m_nConnectorState = ConnectorState::Connecting;
    const SideReply reply = ConnectAndWaitForReply(strAddress, dlg.m_nPort & 0xFFFF);
    if (reply != SideReply::Arrived) {
        network.Abort(*pSocket);
        m_nConnectorState = ConnectorState::Ready;
        if (reply == SideReply::Failed)
            AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }
    // The reply is its first byte.
    char chReply = 0;
    pSocket->getChar(&chReply);
    m_bLocalRed = chReply == kRedReply ? 0 : 1;
    AfxMessageBox(m_bLocalRed ? ids::IDP_YOU_ARE_RED : ids::IDP_YOU_ARE_BLACK);
    if (!IsConnected(pSocket)) {
        // Gone before the game began: no game without a connection.
        m_sockets.Release(std::move(m_hConnectSocket), false);
        m_nConnectorState = ConnectorState::Closed;
        AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
        return;
    }
    // A game still running here gives way properly before the network game starts.
    EndGame();
    ArmPartnerSocket(pSocket);
    m_nConnectorState = ConnectorState::Playing;
    BeginConnection();
    // What follows the reply up to where a message can begin is stray, in this read or in
    // later ones; a move the partner sent right after it belongs to the game.
    m_framer.SkipStray();
    StartNetworkGame();
    if (network.BytesAvailable(*pSocket) > 0)
        OnSocketNotify(pSocket, ids::FD_READ);
}

// The wait window is modal, so the main window goes on painting but takes no input, and
// socket events are still handled: the acceptor's question may be answered by a copy in this
// very process. A program that is quitting ends the window as Cancel would.
CChessDoc::SideReply CChessDoc::ConnectAndWaitForReply(const QString& strAddress, int nPort)
{
    INetworkModule& network = *NetworkModule();
    QTcpSocket* pSocket = m_hConnectSocket.get();
    const auto isOver = [&network, pSocket] {
        return network.BytesAvailable(*pSocket) > 0 || network.IsUnconnected(*pSocket);
    };
    network.ConnectToHost(*pSocket, strAddress, nPort);
    if (!isOver()) {
        CWaitReplyDlg dlg;
        const auto endIfOver = [&dlg, isOver] {
            if (isOver())
                dlg.OnWaitOver();
        };
        network.OnReadyRead(*pSocket, &dlg, endIfOver);
        network.OnStateChanged(*pSocket, &dlg, endIfOver);
        network.OnError(*pSocket, &dlg, endIfOver);
        // Only the connect is timed; once made, the reply may take as long as the answer.
        QTimer connectTimer;
        connectTimer.setSingleShot(true);
        QObject::connect(&connectTimer, &QTimer::timeout, &dlg, [&network, pSocket, endIfOver] {
            if (IsConnected(pSocket))
                return;
            network.Abort(*pSocket);
            endIfOver();
        });
        connectTimer.start(kConnectTimeoutMs);
        if (dlg.DoModal() != ids::IDOK)
            return SideReply::Cancelled;
    }
    return network.BytesAvailable(*pSocket) > 0 ? SideReply::Arrived : SideReply::Failed;
}

void CChessDoc::OnNetworkConfig()
{
    CNetConfigDlg dlg(m_strHostName, m_strIPAddress, m_nPort);
    dlg.DoModal();
}

void CChessDoc::OnSocketNotify(QObject* pSocket, int nEvent)
{
    if (!pSocket)
        return;
    if (nEvent == ids::FD_ACCEPT) {
        if (pSocket == m_hListenSocket.get())
            OnAccept();
        return;
    }
    if ((nEvent != ids::FD_READ && nEvent != ids::FD_CLOSE) || pSocket != PartnerSocket())
        return;
    if (nEvent == ids::FD_READ)
        m_deferral.RunWhenIdle([this] { ReadFromPartner(); }, CGameDeferral::Scope::ThisConnection);
    else
        m_deferral.RunWhenIdle([this] { OnPartnerClosed(); }, CGameDeferral::Scope::ThisConnection);
}

void CChessDoc::CloseConnection()
{
    bool bClosed = false;
    if (m_hPeerSocket) {
        // A partner still waiting for its side reply gets no close text.
        m_sockets.Release(std::move(m_hPeerSocket), m_nAcceptorState == AcceptorState::Playing);
        m_nAcceptorState = AcceptorState::Listening;
        bClosed = true;
    }
    if (m_nConnectorState == ConnectorState::Playing) {
        m_sockets.Release(std::move(m_hConnectSocket), true);
        m_nConnectorState = ConnectorState::Closed;
        bClosed = true;
    }
    if (bClosed) {
        BeginConnection();
        UpdateAccepting();
    }
}

void CChessDoc::SendToPartner(std::string_view bytes)
{
    QTcpSocket* pSocket = PartnerSocket();
    if (!IsConnected(pSocket))
        return;
    pSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    NetworkModule()->Flush(*pSocket);
}

bool CChessDoc::IsWaitingForPartner() const
{
    return m_nAcceptorState == AcceptorState::Listening && m_bAcceptor && !m_bLocal && !m_pGame
        && NetworkModule()->IsListening(*m_hListenSocket);
}

QTcpSocket* CChessDoc::PartnerSocket() const
{
    if (m_hPeerSocket)
        return m_hPeerSocket.get();
    return m_nConnectorState == ConnectorState::Playing ? m_hConnectSocket.get() : nullptr;
}

void CChessDoc::UpdateAccepting()
{
    if (!m_hListenSocket)
        return;
    INetworkModule& network = *NetworkModule();
    if (!IsWaitingForPartner()) {
        network.SetAccepting(*m_hListenSocket, false);
        return;
    }
    network.SetAccepting(*m_hListenSocket, true);
    // One taken off the queue before accepting paused has had its notification already.
    if (network.HasPendingConnections(*m_hListenSocket))
        m_sockets.PostAccept(m_hListenSocket.get());
}

// A connection at any other time than the wait for a partner stays queued, and whatever game
// runs goes on.
void CChessDoc::OnAccept()
{
    if (IsWaitingForPartner())
        RunWhenGameIdle([this] { AcceptPartner(); });
    else
        UpdateAccepting();
}

void CChessDoc::AcceptPartner()
{
    QTcpSocket* pPartner = m_hListenSocket && IsWaitingForPartner() ? NextQueuedPartner() : nullptr;
    if (!pPartner) {
        UpdateAccepting();
        return;
    }
    pPartner->setParent(nullptr);
    m_hPeerSocket.reset(pPartner);
    m_nAcceptorState = AcceptorState::Asking;
    // One partner at a time: whoever else connects waits in the queue.
    UpdateAccepting();
    AskSideAndStart();
}

// A partner may have given up while it waited in the queue (Cancel in its wait): one whose
// connection has ended already goes without a question.
QTcpSocket* CChessDoc::NextQueuedPartner()
{
    INetworkModule& network = *NetworkModule();
    while (QTcpSocket* pPartner = network.NextPendingConnection(*m_hListenSocket)) {
        network.WaitForReadyRead(*pPartner, 0); // takes in an end that has come already
        if (IsConnected(pPartner))
            return pPartner;
        pPartner->deleteLater();
    }
    return nullptr;
}

void CChessDoc::AskSideAndStart()
{
    // A game operation while the question is open: what the partner sends or does meanwhile,
    // and any command that would start another game, waits for the answer.
    CGameOperation operation(m_deferral);
    QTcpSocket* pSocket = m_hPeerSocket.get();
    BeginConnection();
    const unsigned nConnection = m_deferral.CurrentConnection();
    // Armed before the question, so that a partner who leaves meanwhile is noticed.
    ArmPartnerSocket(pSocket);
    const int nAnswer = AfxMessageBox(ids::IDP_ASK_RED);
    if (nConnection != m_deferral.CurrentConnection())
        return;
    if (IsConnected(pSocket)) {
        // Whatever came before the partner knew its side is no move of this game.
        pSocket->readAll();
        m_framer.Reset();
        m_bLocalRed = nAnswer == ids::IDYES ? 1 : 0;
        const char chReply = m_bLocalRed ? kRedReply : kBlackReply;
        pSocket->write(&chReply, 1);
        NetworkModule()->Flush(*pSocket);
        // The write itself may find the partner gone, and the connection let go of at once.
        if (nConnection == m_deferral.CurrentConnection() && IsConnected(pSocket)) {
            m_nAcceptorState = AcceptorState::Playing;
            StartNetworkGame();
            return;
        }
    }
    if (nConnection == m_deferral.CurrentConnection())
        CloseConnection();
    AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
}

void CChessDoc::StartNetworkGame()
{
    m_bLocal = 0;
    m_pGame = std::make_unique<CChessGame>(m_bLocalRed);
    m_pGame->m_pView = m_pView;
    StartRecord();
    UpdateAccepting();
    ShowTurn();
    UpdateAllViews();
}

void CChessDoc::ArmPartnerSocket(QTcpSocket* pSocket)
{
    NetworkModule()->SetReadBufferSize(*pSocket, kReadBufferSize);
    m_sockets.Arm(pSocket);
}

// A new partner connection begins, or the current one ended: what was held for the old one
// is void, and its unread bytes with it.
void CChessDoc::BeginConnection()
{
    m_deferral.OnConnectionChanged();
    m_framer.Reset();
}

void CChessDoc::ReadFromPartner()
{
    QTcpSocket* pSocket = PartnerSocket();
    if (!pSocket)
        return;
    const unsigned nConnection = m_deferral.CurrentConnection();
    const QByteArray bytes = pSocket->readAll();
    m_framer.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Each message in turn, while the game it came for runs; one that ends the game ends
    // the connection, and what followed it is dropped with it.
    while (nConnection == m_deferral.CurrentConnection()) {
        std::optional<std::string> strMessage = m_framer.Next();
        if (!strMessage)
            return;
        if (m_pGame)
            ReceiveMove(*strMessage);
    }
}

void CChessDoc::OnPartnerClosed()
{
    if (!m_pGame || m_bLocal) {
        CloseConnection();
        return;
    }
    // A dropped connection may report itself twice: the second report waits for this box,
    // and by then the connection is no longer the current one.
    const unsigned nConnection = m_deferral.CurrentConnection();
    CGameOperation operation(m_deferral);
    AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
    if (nConnection == m_deferral.CurrentConnection())
        EndGame();
}

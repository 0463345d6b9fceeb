#include "ChessDoc.h"
#include "ConnectDlg.h"
#include "NetConfigDlg.h"
#include "platform/HostIdentity.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>

namespace {

constexpr char kRedReply = 'r';
constexpr char kBlackReply = 'b';
// A partner that answers nothing within this is taken as unreachable.
constexpr int kConnectTimeoutMs = 5000;
// The acceptor's user has to answer a question before the side reply comes.
constexpr int kSideReplyTimeoutMs = 120000;
// What one read takes from the connection at most; a partner sending faster than the game
// reads is held back by the connection itself.
constexpr qint64 kReadBufferSize = 4096;

bool IsConnected(const QTcpSocket* pSocket)
{
    return pSocket && pSocket->state() == QAbstractSocket::ConnectedState;
}

bool ParseIPv4(const QString& strText, QHostAddress& address)
{
    return address.setAddress(strText.trimmed())
        && address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

int CChessDoc::SetupNetwork(int bAcceptor)
{
    const HostIdentity identity = GetHostIdentity();
    m_strHostName = identity.strHostName;
    if (identity.strIPAddress.isEmpty()) {
        // Without an address of its own this copy can neither listen nor be found.
        if (bAcceptor) {
            const std::string strPort = std::to_string(m_nPort);
            const std::string strReason
                = "the host name \"" + m_strHostName.toStdString() + "\" has no IPv4 address";
            AfxMessageBox(ids::IDP_LISTEN_FAILED, {strPort, strReason});
        } else {
            AfxMessageBox(ids::IDP_CONNECT_ERROR);
        }
        return 0;
    }
    m_strIPAddress = identity.strIPAddress;

    if (bAcceptor) {
        if (!ListenForPartner())
            return 0;
    } else {
        if (m_nConnectorState == ConnectorState::Playing)
            CloseConnection();
        ReleaseSocket(m_hConnectSocket.release(), false);
        m_hConnectSocket = std::make_unique<QTcpSocket>();
        m_hConnectSocket->setReadBufferSize(kReadBufferSize);
        m_nConnectorState = ConnectorState::Ready;
    }
    m_bNetReady = 1;
    return 1;
}

// A listening socket already bound to this address is kept: a partner connecting after any
// number of set-ups is accepted by it.
int CChessDoc::ListenForPartner()
{
    const QHostAddress address(m_strIPAddress);
    if (m_hListenSocket && m_hListenSocket->isListening()
        && m_hListenSocket->serverAddress() == address)
        return 1;
    if (m_hListenSocket) {
        m_hListenSocket->close();
        QObject::disconnect(m_hListenSocket.get(), nullptr, &m_socketReceiver, nullptr);
        m_hListenSocket->setParent(&m_socketReceiver);
        m_hListenSocket.release()->deleteLater();
    }
    auto pServer = std::make_unique<QTcpServer>();
    if (!pServer->listen(address, static_cast<quint16>(m_nPort))) {
        const std::string strPort = std::to_string(m_nPort);
        const std::string strReason = pServer->errorString().toStdString();
        AfxMessageBox(ids::IDP_LISTEN_FAILED, {strPort, strReason});
        return 0;
    }
    QTcpServer* pListen = pServer.get();
    QObject::connect(pListen, &QTcpServer::newConnection, &m_socketReceiver,
        [this, pListen] { OnSocketNotify(pListen, ids::FD_ACCEPT); });
    m_hListenSocket = std::move(pServer);
    return 1;
}

void CChessDoc::OnConnectTo()
{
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
    QHostAddress address;
    const bool bAddressKnown = dlg.m_bByIPAddress
        ? ParseIPv4(dlg.m_strAddress, address)
        : ParseIPv4(ResolveHostIPv4(dlg.m_strAddress.trimmed()), address);
    if (!bAddressKnown) {
        AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }

    QTcpSocket* pSocket = m_hConnectSocket.get();
    m_nConnectorState = ConnectorState::Connecting;
    pSocket->connectToHost(address, static_cast<quint16>(dlg.m_nPort & 0xFFFF));
    if (!pSocket->waitForConnected(kConnectTimeoutMs) || !WaitForSideReply()) {
        pSocket->abort();
        m_nConnectorState = ConnectorState::Ready;
        AfxMessageBox(ids::IDP_CONNECT_ERROR);
        return;
    }
    // Only the reply byte: a move the partner sent right after it belongs to the game.
    char chReply = 0;
    pSocket->getChar(&chReply);
    m_bLocalRed = chReply == kRedReply ? 0 : 1;
    AfxMessageBox(m_bLocalRed ? ids::IDP_YOU_ARE_RED : ids::IDP_YOU_ARE_BLACK);
    if (!IsConnected(pSocket)) {
        // Gone before the game began: no game without a connection.
        ReleaseSocket(m_hConnectSocket.release(), false);
        m_nConnectorState = ConnectorState::Closed;
        AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
        return;
    }
    // A game still running here gives way properly before the network game starts.
    EndGame();
    ArmPartnerSocket(pSocket);
    m_nConnectorState = ConnectorState::Playing;
    BeginConnection();
    StartNetworkGame();
    if (pSocket->bytesAvailable() > 0)
        OnSocketNotify(pSocket, ids::FD_READ);
}

// The connector's window takes no input meanwhile, but socket events are still handled:
// the acceptor's question may be answered by a copy in this very process.
int CChessDoc::WaitForSideReply()
{
    QTcpSocket* pSocket = m_hConnectSocket.get();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(pSocket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(pSocket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(pSocket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kSideReplyTimeoutMs);
    // A loop that cannot run (the program is quitting) answers at once with -1: give up then.
    while (pSocket->bytesAvailable() == 0 && IsConnected(pSocket) && timer.isActive()) {
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) < 0)
            break;
    }
    return pSocket->bytesAvailable() > 0 ? 1 : 0;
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
    const unsigned nConnection = m_nConnection;
    if (nEvent == ids::FD_READ)
        RunWhenGameIdle([this, nConnection] { ReadFromPartner(nConnection); });
    else
        RunWhenGameIdle([this, nConnection] { OnPartnerClosed(nConnection); });
}

void CChessDoc::CloseConnection()
{
    bool bClosed = false;
    if (m_hPeerSocket) {
        ReleaseSocket(m_hPeerSocket.release(), !m_bAskingSide);
        m_bAskingSide = 0;
        bClosed = true;
    }
    if (m_nConnectorState == ConnectorState::Playing) {
        ReleaseSocket(m_hConnectSocket.release(), true);
        m_nConnectorState = ConnectorState::Closed;
        bClosed = true;
    }
    if (bClosed)
        BeginConnection();
}

void CChessDoc::SendToPartner(std::string_view bytes)
{
    QTcpSocket* pSocket = PartnerSocket();
    if (!IsConnected(pSocket) || m_bAskingSide)
        return;
    pSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    pSocket->flush();
}

bool CChessDoc::IsWaitingForPartner() const
{
    return m_bAcceptor && !m_bLocal && !m_pGame && !m_hPeerSocket && m_hListenSocket
        && m_hListenSocket->isListening();
}

QTcpSocket* CChessDoc::PartnerSocket() const
{
    if (m_hPeerSocket)
        return m_hPeerSocket.get();
    return m_nConnectorState == ConnectorState::Playing ? m_hConnectSocket.get() : nullptr;
}

// A connection at any other time than the wait for a partner is closed at once, and
// whatever game runs goes on.
void CChessDoc::OnAccept()
{
    if (IsWaitingForPartner()) {
        RunWhenGameIdle([this] { AcceptPartner(); });
        return;
    }
    RefusePendingConnections();
}

void CChessDoc::AcceptPartner()
{
    if (!m_hListenSocket)
        return;
    QTcpSocket* pPartner
        = IsWaitingForPartner() ? m_hListenSocket->nextPendingConnection() : nullptr;
    // One partner at a time: whoever else is queued is turned away.
    RefusePendingConnections();
    if (!pPartner)
        return;
    pPartner->setParent(nullptr);
    m_hPeerSocket.reset(pPartner);
    AskSideAndStart();
}

void CChessDoc::RefusePendingConnections()
{
    while (QTcpSocket* pPending = m_hListenSocket->nextPendingConnection()) {
        pPending->abort();
        pPending->deleteLater();
    }
}

void CChessDoc::AskSideAndStart()
{
    QTcpSocket* pSocket = m_hPeerSocket.get();
    BeginConnection();
    const unsigned nConnection = m_nConnection;
    // Armed before the question, so that a partner who leaves meanwhile is noticed.
    ArmPartnerSocket(pSocket);
    m_bAskingSide = 1;
    m_bClosedWhileAsking = 0;
    const int nAnswer = AfxMessageBox(ids::IDP_ASK_RED);
    m_bAskingSide = 0;
    if (nConnection != m_nConnection)
        return;
    if (!m_bClosedWhileAsking && IsConnected(pSocket)) {
        m_bLocalRed = nAnswer == ids::IDYES ? 1 : 0;
        const char chReply = m_bLocalRed ? kRedReply : kBlackReply;
        pSocket->write(&chReply, 1);
        pSocket->flush();
        // The write itself may find the partner gone, and the connection let go of at once.
        if (nConnection == m_nConnection && IsConnected(pSocket)) {
            StartNetworkGame();
            return;
        }
    }
    if (nConnection == m_nConnection)
        CloseConnection();
    AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
}

void CChessDoc::StartNetworkGame()
{
    m_bLocal = 0;
    m_pGame = std::make_unique<CChessGame>(m_bLocalRed);
    m_pGame->m_pView = m_pView;
    ShowTurn();
    UpdateAllViews();
}

void CChessDoc::ArmPartnerSocket(QTcpSocket* pSocket)
{
    pSocket->setReadBufferSize(kReadBufferSize);
    QObject::connect(pSocket, &QTcpSocket::readyRead, &m_socketReceiver,
        [this, pSocket] { OnSocketNotify(pSocket, ids::FD_READ); });
    QObject::connect(pSocket, &QTcpSocket::disconnected, &m_socketReceiver,
        [this, pSocket] { OnSocketNotify(pSocket, ids::FD_CLOSE); });
    // A reset connection may report only its error; the socket is alive while it does.
    QObject::connect(pSocket, &QTcpSocket::errorOccurred, &m_socketReceiver,
        [this, pSocket](QAbstractSocket::SocketError) {
            if (!IsConnected(pSocket))
                OnSocketNotify(pSocket, ids::FD_CLOSE);
        });
}

// A new partner connection begins, or the current one ended: what was held for the old one
// is void, and its unread bytes with it.
void CChessDoc::BeginConnection()
{
    ++m_nConnection;
    m_framer.Reset();
}

void CChessDoc::ReadFromPartner(unsigned nConnection)
{
    QTcpSocket* pSocket = PartnerSocket();
    if (nConnection != m_nConnection || !pSocket)
        return;
    const QByteArray bytes = pSocket->readAll();
    m_framer.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Each message in turn, while the game it came for runs; one that ends the game ends
    // the connection, and what followed it is dropped with it.
    while (nConnection == m_nConnection) {
        std::optional<std::string> strMessage = m_framer.Next();
        if (!strMessage)
            return;
        if (m_pGame && !m_bAskingSide)
            ReceiveMove(*strMessage);
    }
}

void CChessDoc::OnPartnerClosed(unsigned nConnection)
{
    if (nConnection != m_nConnection)
        return;
    if (m_bAskingSide) {
        m_bClosedWhileAsking = 1;
        return;
    }
    if (!m_pGame || m_bLocal) {
        CloseConnection();
        return;
    }
    // A dropped connection may report itself twice; the user hears of it once.
    if (m_nClosedConnection == nConnection)
        return;
    m_nClosedConnection = nConnection;
    AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
    if (nConnection == m_nConnection)
        EndGame();
}

void CChessDoc::ReleaseSocket(QTcpSocket* pSocket, bool bSendClose)
{
    if (!pSocket)
        return;
    QObject::disconnect(pSocket, nullptr, &m_socketReceiver, nullptr);
    pSocket->setParent(&m_socketReceiver);
    if (bSendClose && IsConnected(pSocket)) {
        pSocket->write(kCloseText.data(), static_cast<qint64>(kCloseText.size()));
        pSocket->flush();
    }
    pSocket->disconnectFromHost();
    if (pSocket->state() == QAbstractSocket::UnconnectedState)
        pSocket->deleteLater();
    else
        QObject::connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
}

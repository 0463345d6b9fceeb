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
#include <QTimer>
#include <functional>
#include <string>

namespace {

// What one read takes from the connection at most, and what a connection waiting in the
// listen queue may hold; a partner sending faster than the game reads is held back by the
// connection itself.
constexpr long long kReadBufferSize = 4096;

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

int CChessDoc::SetupNetwork(int bAcceptor, const QString& strListenAddress)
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
    if (!strListenAddress.isEmpty()) {
        identity.strIPAddress = NetworkModule()->ParseIPv4(strListenAddress);
        if (identity.strIPAddress.isEmpty())
            return fail(QCoreApplication::translate("CChessDoc", "\"%1\" is not an IPv4 address")
                            .arg(strListenAddress)
                            .toStdString());
    }
    // Without an address of its own this copy can neither listen nor be found.
    if (identity.strIPAddress.isEmpty())
        return fail(
            QCoreApplication::translate("CChessDoc", "the host name \"%1\" has no IPv4 address")
                .arg(identity.strHostName)
                .toStdString());

    if (bAcceptor) {
        // A failed listen leaves the earlier set-up in effect, and Network Config showing it.
        if (!m_acceptor.Listen(identity.strIPAddress, m_nPort, kReadBufferSize))
            return 0;
    } else
        m_connector.Prepare(kReadBufferSize);
    m_strHostName = identity.strHostName;
    m_strIPAddress = identity.strIPAddress;
    m_bNetReady = 1;
    return 1;
}

void CChessDoc::OnConnectTo()
{
    // Every message box on the way counts: nothing starts or replaces a game until it is done.
    CGameOperation operation(m_deferral);
    CConnectDlg dlg;
    if (dlg.DoModal() != ids::IDOK)
        return;
    ConnectTo(dlg);
}

void CChessDoc::ConnectTo(const CConnectDlg& dlg)
{
    // Only a connector's fresh socket connects: never one that is playing or was closed,
    // and never on behalf of another role.
    if (m_bLocal || m_bAcceptor || !m_connector.IsReady()) {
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
    m_connector.ConnectAndStart(strAddress, dlg.m_nPort & 0xFFFF);
}

void CChessDoc::StartAtOnce(NetworkStart start)
{
    m_startAtOnce = std::move(start);
}

bool CChessDoc::StartNetworkAtOnce(const NetworkStart& start)
{
    // The port, and the partner's address, pass Connect To's own checks; an acceptor given no
    // port keeps its own.
    CConnectDlg dlg;
    const bool bByIPAddress = start.bAcceptor || !NetworkModule()
        || !NetworkModule()->ParseIPv4(start.strAddress).isEmpty();
    const QString strPort = start.strPort.isEmpty() ? QString::number(dlg.m_nPort) : start.strPort;
    if (!dlg.TakeTyped(start.strAddress, strPort, bByIPAddress))
        return false;
    // Then as New Game's network choice.
    m_bLocal = 0;
    m_bAcceptor = start.bAcceptor ? 1 : 0;
    if (m_bAcceptor && !start.strPort.isEmpty())
        m_nPort = dlg.m_nPort;
    SetupNetwork(m_bAcceptor, m_bAcceptor ? start.strAddress : QString());
    UpdateAccepting();
    if (!m_bNetReady) {
        AfxMessageBox(ids::IDP_LOCAL_ONLY);
        return false;
    }
    if (m_bAcceptor)
        return true;
    ConnectTo(dlg);
    return m_pGame != nullptr;
}

void CChessDoc::OnNetworkConfig()
{
    CNetConfigDlg dlg(m_strHostName, m_strIPAddress, m_nPort);
    dlg.DoModal();
}

void CChessDoc::OnSocketNotify(const INetSocket* pSocket, int nEvent)
{
    if (!pSocket)
        return;
    if (nEvent == ids::FD_ACCEPT) {
        if (pSocket == m_acceptor.Listener())
            OnAccept();
        return;
    }
    if ((nEvent != ids::FD_READ && nEvent != ids::FD_CLOSE) || pSocket != PartnerSocket())
        return;
    if (nEvent == ids::FD_READ)
        m_deferral.RunWhenIdle(
            [this] { m_networkPartner.ReadFromPartner(); }, CGameDeferral::Scope::ThisConnection);
    else
        m_deferral.RunWhenIdle([this] { OnPartnerGone(); }, CGameDeferral::Scope::ThisConnection);
}

void CChessDoc::CloseConnection()
{
    bool bClosed = m_acceptor.LetPartnerGo(kCloseText);
    if (m_connector.LetPartnerGo(kCloseText))
        bClosed = true;
    if (bClosed) {
        BeginConnection(nullptr);
        UpdateAccepting();
    }
}

bool CChessDoc::IsWaitingForPartner() const
{
    return m_acceptor.GetState() == CAcceptor::State::Listening && m_bAcceptor && !m_bLocal
        && !m_pGame && m_acceptor.IsListening();
}

IPartnerLink* CChessDoc::PartnerSocket() const
{
    if (IPartnerLink* pLink = m_acceptor.Partner())
        return pLink;
    return m_connector.Partner();
}

void CChessDoc::UpdateAccepting()
{
    m_acceptor.UpdateAccepting(IsWaitingForPartner());
}

// A connection at any other time than the wait for a partner stays queued, and whatever game
// runs goes on.
void CChessDoc::OnAccept()
{
    if (IsWaitingForPartner())
        RunWhenGameIdle([this] { m_acceptor.AcceptPartner(); });
    else
        UpdateAccepting();
}

void CChessDoc::SetStatusText(const QString& strText)
{
    if (m_pView)
        m_pView->SetMessageText(strText.toStdString());
}

void CChessDoc::StartNetworkGame()
{
    m_bLocal = 0;
    SetPartner(&m_networkPartner);
    m_networkPartner.StartGame(m_bLocalRed);
    m_pGame = std::make_unique<CChessGame>(m_bLocalRed);
    m_pGame->m_pView = m_pView;
    StartRecord();
    UpdateAccepting();
    ShowTurn();
    UpdateAllViews();
}

void CChessDoc::BeginConnection(IPartnerLink* pLink)
{
    if (pLink)
        pLink->SetNotify([this, pLink](int nEvent) { OnSocketNotify(pLink, nEvent); });
    m_deferral.OnConnectionChanged();
    m_networkPartner.Framer().Reset();
}

void CChessDoc::OnPartnerGone()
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

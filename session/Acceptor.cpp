#include "Acceptor.h"

#include "GameDeferral.h"
#include "MoveFramer.h"
#include "RoleHost.h"
#include "platform/DiscoveryModule.h"
#include "platform/NetworkModule.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"

#include <QCoreApplication>
#include <string>

namespace {
constexpr char kRedReply = 'r';
constexpr char kBlackReply = 'b';
} // namespace

CAcceptor::CAcceptor(IRoleHost& host)
    : m_host(host)
{
}

// The program's end takes the announcement back; the host is not told, it is going too.
CAcceptor::~CAcceptor()
{
    Withdraw(false);
}

// A listener already bound to this address is kept: a partner connecting after any number of
// set-ups is accepted by it.
int CAcceptor::Listen(const QString& strAddress, int nPort, long long nReadBufferSize)
{
    if (m_hListenSocket && m_hListenSocket->IsListening(strAddress))
        return 1;
    QString strError;
    std::unique_ptr<IPartnerListener> pListener
        = NetworkModule()->Listen(strAddress, nPort, nReadBufferSize, strError);
    if (!pListener) {
        AfxMessageBox(ids::IDP_LISTEN_FAILED, {std::to_string(nPort), strError.toStdString()});
        return 0;
    }
    pListener->SetNotify(
        [this, pSocket = pListener.get()](int nEvent) { m_host.OnSocketNotify(pSocket, nEvent); });
    m_hListenSocket = std::move(pListener);
    m_strListenAddress = strAddress;
    if (m_nState == State::None)
        m_nState = State::Listening;
    return 1;
}

bool CAcceptor::IsListening() const
{
    return m_nState == State::Listening && m_hListenSocket->IsListening();
}

void CAcceptor::UpdateAccepting(bool bWaiting)
{
    if (!m_hListenSocket)
        return;
    m_hListenSocket->SetAccepting(bWaiting);
    if (bWaiting)
        Announce();
    else
        Withdraw();
    // One taken off the queue before accepting paused has had its notification already.
    if (bWaiting && m_hListenSocket->HasQueuedPartner())
        m_hListenSocket->PostAccept();
}

void CAcceptor::AcceptPartner()
{
    std::unique_ptr<IPartnerLink> pPartner = m_hListenSocket && m_host.IsWaitingForPartner()
        ? m_hListenSocket->TakeQueuedPartner()
        : nullptr;
    if (!pPartner) {
        m_host.UpdateAccepting();
        return;
    }
    m_hPeerSocket = std::move(pPartner);
    m_nState = State::Asking;
    // One partner at a time: whoever else connects waits in the queue.
    m_host.UpdateAccepting();
    AskSideAndStart();
}

void CAcceptor::AskSideAndStart()
{
    // A game operation while the question is open: what the partner sends or does meanwhile,
    // and any command that would start another game, waits for the answer.
    CGameDeferral& deferral = m_host.Deferral();
    CGameOperation operation(deferral);
    IPartnerLink* pLink = m_hPeerSocket.get();
    // Armed before the question, so that a partner who leaves meanwhile is noticed.
    m_host.BeginConnection(pLink);
    const unsigned nConnection = deferral.CurrentConnection();
    const int nAnswer = AfxMessageBox(ids::IDP_ASK_RED);
    if (nConnection != deferral.CurrentConnection())
        return;
    if (pLink->IsConnected()) {
        // Whatever came before the partner knew its side is no move of this game.
        pLink->Read();
        m_host.Framer().Reset();
        const int bLocalRed = nAnswer == ids::IDYES ? 1 : 0;
        m_host.SetLocalRed(bLocalRed);
        const char chReply = bLocalRed ? kRedReply : kBlackReply;
        pLink->Send({&chReply, 1});
        // The write itself may find the partner gone, and the connection let go of at once.
        if (nConnection == deferral.CurrentConnection() && pLink->IsConnected()) {
            m_nState = State::Playing;
            m_host.StartNetworkGame();
            return;
        }
    }
    if (nConnection == deferral.CurrentConnection())
        m_host.CloseConnection();
    AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
}

bool CAcceptor::LetPartnerGo(std::string_view closeText)
{
    if (!m_hPeerSocket)
        return false;
    // A partner still waiting for its side reply gets no close text.
    m_hPeerSocket->Close(m_nState == State::Playing ? closeText : std::string_view());
    m_hPeerSocket.reset();
    m_nState = State::Listening;
    return true;
}

void CAcceptor::Announce()
{
    const int nPort = m_hListenSocket->Port();
    if (m_pPublisher && m_strAnnouncedAddress == m_strListenAddress && m_nAnnouncedPort == nPort)
        return;
    // Loaded here, at the first wait, with the bus libraries; without it nobody is told.
    IDiscoveryModule* pDiscovery = DiscoveryModule();
    if (!pDiscovery)
        return;
    Withdraw();
    m_pPublisher = pDiscovery->NewPublisher(
        {[this](const QString& strName) { OnPublished(strName); }, [this] { ShowStatus({}); }});
    m_strAnnouncedAddress = m_strListenAddress;
    m_nAnnouncedPort = nPort;
    m_pPublisher->Publish(m_strListenAddress, nPort, LocalPlayerName());
}

void CAcceptor::OnPublished(const QString& strName)
{
    ShowStatus(QCoreApplication::translate("CAcceptor",
        "Waiting for a partner: others on this network can see this machine as \"%1\".")
                   .arg(strName));
}

void CAcceptor::ShowStatus(const QString& strText)
{
    if (strText.isEmpty() && !m_bStatusShown)
        return;
    m_bStatusShown = !strText.isEmpty();
    m_host.SetStatusText(strText);
}

void CAcceptor::Withdraw(bool bTellHost)
{
    if (!m_pPublisher)
        return;
    m_pPublisher->Withdraw();
    m_pPublisher.reset();
    if (bTellHost)
        ShowStatus({});
}

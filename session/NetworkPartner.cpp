#include "NetworkPartner.h"

#include "platform/NetworkModule.h"

#include <string>

namespace {
constexpr int kFarSide = 0;
}

CNetworkPartner::CNetworkPartner(
    IPartnerHost& host, const CGameDeferral& deferral, std::function<IPartnerLink*()> link)
    : m_host(host)
    , m_deferral(deferral)
    , m_link(std::move(link))
{
}

bool CNetworkPartner::IsPartnersTurn(int nSideToMove) const
{
    return nSideToMove == kFarSide;
}

void CNetworkPartner::TellOurMove(const MoveCoords& move)
{
    // The wire speaks in red's frame; a black player's points are turned half round.
    Send(WriteMoveText(m_bLocalRed ? 'r' : 'b', m_bLocalRed ? move : MirrorMove(move)));
}

void CNetworkPartner::ReadFromPartner()
{
    IPartnerLink* pLink = m_link();
    if (!pLink)
        return;
    const unsigned nConnection = m_deferral.CurrentConnection();
    m_framer.Append(pLink->Read());
    // Each message in turn, while the game it came for runs; one that ends the game ends
    // the connection, and what followed it is dropped with it.
    while (nConnection == m_deferral.CurrentConnection()) {
        std::optional<std::string> strMessage = m_framer.Next();
        if (!strMessage)
            return;
        m_host.ReceiveMove(*strMessage);
    }
}

void CNetworkPartner::Send(std::string_view bytes)
{
    if (IPartnerLink* pLink = m_link(); pLink && pLink->IsConnected())
        pLink->Send(bytes);
}

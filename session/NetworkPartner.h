#pragma once

#include "GameDeferral.h"
#include "MoveFramer.h"
#include "Partner.h"

#include <functional>

class IPartnerLink;

// The partner at the other end of a connection: our moves go out as move messages in red's
// frame, and what arrives is cut into messages for the document.
class CNetworkPartner final : public IPartner
{
public:
    // `link` gives the partner connection of the moment, or null.
    CNetworkPartner(
        IPartnerHost& host, const CGameDeferral& deferral, std::function<IPartnerLink*()> link);

    // A game begins in which this side plays red when `bLocalRed`.
    void StartGame(int bLocalRed) { m_bLocalRed = bLocalRed; }
    CMoveFramer& Framer() { return m_framer; }

    bool IsPartnersTurn(int nSideToMove) const override;
    void TellOurMove(const MoveCoords& move) override;
    bool AllowsTakeBack() const override { return false; }
    void OnPositionReset() override { }

    // Takes what has arrived and tells the host each whole message in turn, while the
    // connection it came on is still the current one.
    void ReadFromPartner();
    // Sends `bytes` in one write on the partner connection, when it is open.
    void Send(std::string_view bytes);

private:
    IPartnerHost& m_host;
    const CGameDeferral& m_deferral;
    std::function<IPartnerLink*()> m_link;
    CMoveFramer m_framer;
    int m_bLocalRed = 0;
};

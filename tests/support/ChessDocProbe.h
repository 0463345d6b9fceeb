#pragma once

#include "platform/NetworkModule.h"
#include "session/ChessDoc.h"

#include <memory>

// The tests' look inside a document: its game and flags as the network would leave them, and
// the sockets of its roles.
class CChessDocProbe
{
public:
    explicit CChessDocProbe(CChessDoc& doc)
        : m_doc(doc)
    {
    }

    std::unique_ptr<CChessGame>& Game() { return m_doc.m_pGame; }
    int& NetReady() { return m_doc.m_bNetReady; }
    // A network game as a connection would leave it, the local player coloured `bLocalRed`,
    // without a connection.
    void StartNetworkLikeGame(int bLocalRed)
    {
        m_doc.m_bLocal = 0;
        m_doc.m_bLocalRed = bLocalRed;
        m_doc.m_pPartner = &m_doc.m_networkPartner;
        m_doc.m_networkPartner.StartGame(bLocalRed);
        m_doc.m_pGame = std::make_unique<CChessGame>(bLocalRed);
        m_doc.m_pGame->m_pView = m_doc.m_pView;
    }

    // A game against `partner` (not owned, outliving the game) with the near side red when
    // `bNearSideRed`; the partner's moves arrive as received texts.
    void StartGameWith(IPartner& partner, int bNearSideRed)
    {
        m_doc.m_bLocal = 0;
        m_doc.m_bLocalRed = bNearSideRed;
        m_doc.m_pPartner = &partner;
        m_doc.m_pGame = std::make_unique<CChessGame>(bNearSideRed);
        m_doc.m_pGame->m_pView = m_doc.m_pView;
        m_doc.StartRecord();
    }

    const IPartnerListener* Listener() const { return m_doc.m_acceptor.Listener(); }
    IPartnerLink* Peer() const { return m_doc.m_acceptor.Partner(); }
    const IPartnerLink* ConnectLink() const { return m_doc.m_connector.Link(); }
    CAcceptor::State AcceptorState() const { return m_doc.m_acceptor.GetState(); }
    CConnector::State ConnectorState() const { return m_doc.m_connector.GetState(); }

private:
    CChessDoc& m_doc;
};

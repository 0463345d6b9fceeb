#pragma once

class QString;
class CGameDeferral;
class CMoveFramer;
class INetSocket;
class IPartnerLink;

// What the network roles need of the document that holds them.
class IRoleHost
{
public:
    virtual CGameDeferral& Deferral() = 0;
    // The acceptor may take a partner now: network play as acceptor, no game running.
    virtual bool IsWaitingForPartner() const = 0;
    // Takes connections off the listen queue exactly while the acceptor waits for a partner.
    virtual void UpdateAccepting() = 0;
    // A new partner connection begins on `pLink`, whose notifications reach the document from
    // now on; null: the current one ended. What was held for the old one is void, and its
    // unread bytes with it.
    virtual void BeginConnection(IPartnerLink* pLink) = 0;
    virtual CMoveFramer& Framer() = 0;
    virtual void SetLocalRed(int bLocalRed) = 0;
    virtual void StartNetworkGame() = 0;
    virtual void CloseConnection() = 0;
    virtual void EndGame() = 0;
    virtual void OnSocketNotify(const INetSocket* pSocket, int nEvent) = 0;
    // What the status bar says about the role (translated); empty: nothing.
    virtual void SetStatusText(const QString& strText) = 0;

protected:
    ~IRoleHost() = default;
};

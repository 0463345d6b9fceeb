#pragma once

#include <QString>
#include <memory>

class IPartnerLink;
class IPartnerListener;
class IPlayerPublisher;
class IRoleHost;

// The role that waits for a partner: it listens, keeps whoever connects during a game or the
// side question in the listen queue, asks the local player which side to play, and starts the
// game. While it waits it announces itself to the local network, where another copy's Connect
// to lists it.
class CAcceptor
{
public:
    // None before the first set-up; Listening while it has no partner (it waits for one only in
    // the acceptor role with no game running); Asking while the side question is open for the
    // partner it took off the queue; Playing the game with that partner, until LetPartnerGo.
    enum class State
    {
        None,
        Listening,
        Asking,
        Playing
    };

    explicit CAcceptor(IRoleHost& host);
    ~CAcceptor();

    // Listens on `strAddress` and `nPort`; a listener already there is kept, and one
    // elsewhere goes only once the new one listens. A failure shows its message; 0 then.
    int Listen(const QString& strAddress, int nPort, long long nReadBufferSize);
    // Listening, with no partner.
    bool IsListening() const;
    // Takes connections off the queue while `bWaiting`; one queued before accepting paused
    // is announced again. Waiting, this machine is announced to the network at the listening
    // address and port (once for each wait, or again where that changed); not waiting, the
    // announcement is withdrawn.
    void UpdateAccepting(bool bWaiting);
    // The next queued partner, asked for its side; the queue is left alone when the host no
    // longer waits for a partner.
    void AcceptPartner();
    // Lets the partner go (with the close text once its game began); false when there was
    // none.
    bool LetPartnerGo(std::string_view closeText);

    const IPartnerListener* Listener() const { return m_hListenSocket.get(); }
    // The partner connection, also while the side question is open; or null.
    IPartnerLink* Partner() const { return m_hPeerSocket.get(); }
    State GetState() const { return m_nState; }

private:
    void AskSideAndStart();
    void Announce();
    void Withdraw(bool bTellHost = true);
    void OnPublished(const QString& strName);
    // The status bar's word that this machine can be seen waiting; empty takes it back.
    void ShowStatus(const QString& strText);

    IRoleHost& m_host;
    std::unique_ptr<IPartnerListener> m_hListenSocket;
    QString m_strListenAddress;
    // The announcement of this wait; kept when Avahi has left, so that it is not asked again
    // before the next wait.
    std::unique_ptr<IPlayerPublisher> m_pPublisher;
    QString m_strAnnouncedAddress;
    int m_nAnnouncedPort = 0;
    bool m_bStatusShown = false;
    std::unique_ptr<IPartnerLink> m_hPeerSocket;
    State m_nState = State::None;
};

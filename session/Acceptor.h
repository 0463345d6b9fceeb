#pragma once

#include <QString>
#include <memory>

class IPartnerLink;
class IPartnerListener;
class IRoleHost;

// The role that waits for a partner: it listens, keeps whoever connects during a game or the
// side question in the listen queue, asks the local player which side to play, and starts the
// game.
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
    // is announced again.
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

    IRoleHost& m_host;
    std::unique_ptr<IPartnerListener> m_hListenSocket;
    std::unique_ptr<IPartnerLink> m_hPeerSocket;
    State m_nState = State::None;
};

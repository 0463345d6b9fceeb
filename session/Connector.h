#pragma once

#include <QString>
#include <memory>
#include <string_view>

class IPartnerLink;
class IRoleHost;

// The role that connects to a waiting partner: it connects, waits for the side reply (a modal
// window whose Cancel gives up and leaves it ready to try again), and starts the game.
class CConnector
{
public:
    // Its link is prepared by a set-up (Ready), connected by "Connect to" (Connecting, then
    // Playing), closed at the end of its game (Closed).
    enum class State
    {
        None,
        Ready,
        Connecting,
        Playing,
        Closed
    };

    explicit CConnector(IRoleHost& host);
    ~CConnector();

    // A fresh link for the next "Connect to"; a game being played ends first.
    void Prepare(long long nReadBufferSize);
    // Only a fresh link connects: never one that is playing or was closed.
    bool IsReady() const { return m_nState == State::Ready && m_hConnectSocket; }
    // Connects to `strAddress` and `nPort`, waits for the side reply and starts the game;
    // a failure shows its message and leaves the link ready again.
    void ConnectAndStart(const QString& strAddress, int nPort);
    // Lets the partner of a game being played go, with the close text; false when there was
    // none.
    bool LetPartnerGo(std::string_view closeText);

    // The link of a game being played, or null.
    IPartnerLink* Partner() const;
    const IPartnerLink* Link() const { return m_hConnectSocket.get(); }
    State GetState() const { return m_nState; }

private:
    enum class SideReply
    {
        Arrived,
        Failed, // the connect failed, or the connection ended before the reply
        Cancelled
    };

    SideReply ConnectAndWaitForReply(const QString& strAddress, int nPort);

    IRoleHost& m_host;
    std::unique_ptr<IPartnerLink> m_hConnectSocket;
    State m_nState = State::None;
};

#pragma once

#include "HostIdentity.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QObject;

// A socket of the game's, as the program speaks of it: the listener that waits for partners, or
// the link to one partner. A notification names its socket by this base.
class INetSocket
{
public:
    virtual ~INetSocket() = default;
};

// Runs on the user-interface thread with ids::FD_ACCEPT (a listener), ids::FD_READ or
// ids::FD_CLOSE (a link). A socket may be destroyed from inside its own notification.
using SocketNotify = std::function<void(int nEvent)>;

// The connection to one partner. Destroying a link that was not closed drops the connection at
// once, sending nothing.
class IPartnerLink : public INetSocket
{
public:
    // The one receiver of this link's notifications; an empty one stops them. FD_READ when
    // bytes have arrived; FD_CLOSE when the connection has ended, was reset, or could not be
    // made (in time).
    virtual void SetNotify(SocketNotify notify) = 0;
    // Starts connecting to `strAddress` (dotted IPv4) and `nPort` and returns at once; a
    // connect not made within `nTimeoutMs` is given up.
    virtual void Connect(const QString& strAddress, int nPort, int nTimeoutMs) = 0;
    // Connected now.
    virtual bool IsConnected() const = 0;
    // Neither connected nor on the way: never connected, failed, or closed.
    virtual bool IsClosed() const = 0;
    // Takes in what has arrived by now, an end of the connection included, without waiting.
    virtual void TakeInArrived() = 0;
    virtual qint64 BytesAvailable() const = 0;
    // Whatever has arrived, at most the read buffer's worth.
    virtual std::string Read() = 0;
    // The next byte without taking it, and taking it.
    virtual std::optional<char> Peek() const = 0;
    virtual void Skip() = 0;
    // Writes `bytes` in one write and sends them on at once; nothing when not connected.
    virtual void Send(std::string_view bytes) = 0;
    // Drops the connection at once (a connect on the way included).
    virtual void Abort() = 0;
    // Ends the notifications, sends `lastWords` first when connected, and closes the connection
    // once what is queued has been written. The link may be destroyed right after, also from
    // inside its own notification: the socket under it goes when it is done.
    virtual void Close(std::string_view lastWords = {}) = 0;
};

// A socket listening for partners. Each connection it queues holds at most the read buffer it
// was given, so that one waiting behind a game cannot grow memory. Destroying it stops the
// listening, and the queued connections go with it.
class IPartnerListener : public INetSocket
{
public:
    // The one receiver of FD_ACCEPT, once for each connection it queues.
    virtual void SetNotify(SocketNotify notify) = 0;
    // FD_ACCEPT from the event loop, for connections queued while accepting was paused.
    virtual void PostAccept() = 0;
    // Whether it listens, and on `strAddress` when one is given.
    virtual bool IsListening(const QString& strAddress = {}) const = 0;
    virtual int Port() const = 0;
    // Pauses or resumes taking connections off the listen queue.
    virtual void SetAccepting(bool bAccept) = 0;
    virtual bool HasQueuedPartner() const = 0;
    // The next queued connection, with what has arrived on it taken in; null when none.
    virtual std::unique_ptr<IPartnerLink> TakeQueuedPartner() = 0;
    // The unread bytes all queued connections hold together.
    virtual qint64 QueuedBytes() const = 0;
};

// Everything the program asks of Qt Network, which lives in a module of its own
// (platform/network) so that start-up does not load the network libraries.
class INetworkModule
{
public:
    // ---- This machine and the names of others ----

    // Looks `strHostName` up on a thread of Qt's: `onFound` runs from the event loop, while
    // `pContext` lives, with its first IPv4 address, dotted, or empty when there is none.
    virtual void LookUpIPv4(
        const QString& strHostName, QObject* pContext, std::function<void(const QString&)> onFound)
        = 0;
    // `strAddress`, or, when it is a loopback address, the machine's first other IPv4
    // address when it has one (see LookUpHostIdentity).
    virtual QString ReachableIPv4(const QString& strAddress) = 0;
    // `strText` as a dotted IPv4 address (spaces around it ignored); empty when it is none.
    virtual QString ParseIPv4(const QString& strText) = 0;

    // ---- The game's sockets ----

    // A listener on `strAddress` (dotted IPv4) and `nPort`; null with the system's reason in
    // `strError` when it cannot listen there.
    virtual std::unique_ptr<IPartnerListener> Listen(
        const QString& strAddress, int nPort, qint64 nReadBufferSize, QString& strError)
        = 0;
    // A link not yet connected, holding at most `nReadBufferSize` unread bytes.
    virtual std::unique_ptr<IPartnerLink> NewLink(qint64 nReadBufferSize) = 0;

protected:
    ~INetworkModule() = default;
};

// The network module, loaded at the first call (the first network set-up); null when it cannot
// be loaded, and the program then plays at one machine only.
INetworkModule* NetworkModule();

// Seam for tests: the module the program uses from now on, in place of the one loaded; returns
// the one it replaces. A source answering null stands for a module that cannot be loaded; an
// empty source restores the loaded module.
using NetworkModuleSource = std::function<INetworkModule*()>;
NetworkModuleSource SetNetworkModule(NetworkModuleSource source);

#pragma once

#include "HostIdentity.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QTcpServer;
class QTcpSocket;

// Everything the program asks of Qt Network, which lives in a module of its own
// (platform/network) so that start-up does not load the network libraries: the document's
// sockets are made, connected, watched and closed through it, and this machine's address is
// looked up through it. The sockets are Qt's own objects; what they have from Qt Core (reading,
// writing, their parent, deleteLater) is used on them directly.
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

    // ---- Listening ----

    // A socket listening on `strAddress` (dotted IPv4) and `nPort`; null with the system's
    // reason in `strError` when it cannot listen there. Each connection it takes off the
    // listen queue holds at most `nReadBufferSize` unread bytes from the start, so that one
    // waiting behind a game cannot grow memory: its sender is held back by the connection.
    virtual std::unique_ptr<QTcpServer> Listen(
        const QString& strAddress, int nPort, qint64 nReadBufferSize, QString& strError)
        = 0;
    // Whether `server` listens, and on `strAddress` if one is given.
    virtual bool IsListening(const QTcpServer& server, const QString& strAddress = {}) = 0;
    // Pauses or resumes taking connections off the listen queue.
    virtual void SetAccepting(QTcpServer& server, bool bAccept) = 0;
    virtual bool HasPendingConnections(const QTcpServer& server) = 0;
    // The next queued connection, owned by `server` until it is given another parent; or null.
    virtual QTcpSocket* NextPendingConnection(QTcpServer& server) = 0;
    virtual void Close(QTcpServer& server) = 0;
    // Runs `onQueued` for each connection `server` queues, while `pContext` lives.
    virtual void OnNewConnection(
        QTcpServer& server, QObject* pContext, std::function<void()> onQueued)
        = 0;

    // ---- Connections ----

    virtual std::unique_ptr<QTcpSocket> NewSocket() = 0;
    virtual bool IsConnected(const QTcpSocket& socket) = 0;
    // Neither connected nor on the way: never connected, failed, or closed.
    virtual bool IsUnconnected(const QTcpSocket& socket) = 0;
    virtual void SetReadBufferSize(QTcpSocket& socket, qint64 nBytes) = 0;
    // Starts connecting to `strAddress` (dotted IPv4) and `nPort`; returns at once.
    virtual void ConnectToHost(QTcpSocket& socket, const QString& strAddress, int nPort) = 0;
    virtual void Abort(QTcpSocket& socket) = 0;
    // Writes out what is queued, as far as the connection takes it now.
    virtual void Flush(QTcpSocket& socket) = 0;
    // Closes the connection once what is queued has been written.
    virtual void DisconnectFromHost(QTcpSocket& socket) = 0;
    // Takes in what has arrived, an end of the connection included, waiting `nMs` at most.
    virtual void WaitForReadyRead(QTcpSocket& socket, int nMs) = 0;
    virtual qint64 BytesAvailable(const QTcpSocket& socket) = 0;
    // Each runs its function, while `pContext` lives, when `socket` has data to read, when its
    // connection has ended, when it reports an error, and when its state changes.
    virtual void OnReadyRead(QTcpSocket& socket, QObject* pContext, std::function<void()> on) = 0;
    virtual void OnDisconnected(QTcpSocket& socket, QObject* pContext, std::function<void()> on)
        = 0;
    virtual void OnError(QTcpSocket& socket, QObject* pContext, std::function<void()> on) = 0;
    virtual void OnStateChanged(QTcpSocket& socket, QObject* pContext, std::function<void()> on)
        = 0;

protected:
    ~INetworkModule() = default;
};

// The network module, loaded at the first call (the first network set-up); null when it cannot
// be loaded, and the program then plays at one machine only.
INetworkModule* NetworkModule();

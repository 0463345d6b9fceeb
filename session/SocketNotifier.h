#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// Whether `pSocket` is a connection that is open now.
bool IsConnected(const QTcpSocket* pSocket);

// Turns the signals of the document's sockets into its socket notifications, one at a time on
// the user-interface thread, and lets go of sockets without deleting one inside a signal of
// its own. Its own destruction ends every notification at once.
class CSocketNotifier
{
public:
    // `notify` gets the socket and ids::FD_ACCEPT, ids::FD_READ or ids::FD_CLOSE.
    using Notify = std::function<void(QObject* pSocket, int nEvent)>;
    explicit CSocketNotifier(Notify notify);

    // A listening socket notifies FD_ACCEPT for each connection it queues.
    void Arm(QTcpServer* pListen);
    // A partner socket notifies FD_READ for data, FD_CLOSE when the connection ends.
    void Arm(QTcpSocket* pSocket);
    // FD_ACCEPT for `pListen` from the event loop, for connections it queued while not
    // accepting, whose notification went by already.
    void PostAccept(QTcpServer* pListen);

    // Stops the listening socket and deletes it from the event loop.
    void Release(std::unique_ptr<QTcpServer> pListen);
    // Ends the notifications of `pSocket`, sends the close text first when `bSendClose` and
    // the connection is open, and closes it once what is queued is written; it is deleted
    // from the event loop after that.
    void Release(std::unique_ptr<QTcpSocket> pSocket, bool bSendClose);

private:
    Notify m_notify;
    // Receives every socket signal and parents the sockets being let go of.
    QObject m_receiver;
};

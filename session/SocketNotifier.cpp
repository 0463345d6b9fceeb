/*
 * Turns the signals of listening and connected sockets into calls of one m_notify callback with an
 * FD_ code, and disposes of sockets that are no longer wanted. Arm ties the signals to m_receiver,
 * which lets Release cut them all in one step. Release takes ownership and leaves the deletion to
 * the event loop, so it may be called from inside a notification of the same socket.
 */
#include "SocketNotifier.h"

#include "platform/NetworkModule.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"

#include <QTcpServer>
#include <QTcpSocket>

bool IsConnected(const QTcpSocket* pSocket)
{
    // A socket of the document's is made by the network module, which is loaded by then.
    INetworkModule* pNetwork = pSocket ? NetworkModule() : nullptr;
    return pNetwork && pNetwork->IsConnected(*pSocket);
}

CSocketNotifier::CSocketNotifier(Notify notify)
    : m_notify(std::move(notify))
{
}

void CSocketNotifier::Arm(QTcpServer* pListen)
{
    NetworkModule()->OnNewConnection(
        *pListen, &m_receiver, [this, pListen] { m_notify(pListen, ids::FD_ACCEPT); });
}

void CSocketNotifier::Arm(QTcpSocket* pSocket)
{
    INetworkModule& network = *NetworkModule();
    network.OnReadyRead(
        *pSocket, &m_receiver, [this, pSocket] { m_notify(pSocket, ids::FD_READ); });
    network.OnDisconnected(
        *pSocket, &m_receiver, [this, pSocket] { m_notify(pSocket, ids::FD_CLOSE); });
    // A reset connection may report only its error; the socket is alive while it does.
    network.OnError(*pSocket, &m_receiver, [this, pSocket] {
        // An error that leaves the connection standing is not reported as a close.
        if (!IsConnected(pSocket))
            m_notify(pSocket, ids::FD_CLOSE);
    });
}

void CSocketNotifier::PostAccept(QTcpServer* pListen)
{
    // The queued call reaches m_notify from the event loop, after the caller has returned, and not
    // from within PostAccept.
    QMetaObject::invokeMethod(
        &m_receiver, [this, pListen] { m_notify(pListen, ids::FD_ACCEPT); }, Qt::QueuedConnection);
}

void CSocketNotifier::Release(std::unique_ptr<QTcpServer> pListen)
{
    if (!pListen)
        return;
    NetworkModule()->Close(*pListen);
    QObject::disconnect(pListen.get(), nullptr, &m_receiver, nullptr);
    // As a child of m_receiver the server is still deleted with it if the event loop never gets to
    // the deferred deletion.
    pListen->setParent(&m_receiver);
    pListen.release()->deleteLater();
}

void CSocketNotifier::Release(std::unique_ptr<QTcpSocket> pSocket, bool bSendClose)
{
    if (!pSocket)
        return;
    INetworkModule& network = *NetworkModule();
    // This comes before the disconnect below, whose own signal would otherwise reach m_notify as
    // FD_CLOSE.
    QObject::disconnect(pSocket.get(), nullptr, &m_receiver, nullptr);
    pSocket->setParent(&m_receiver);
    QTcpSocket* pClosing = pSocket.release();
    if (bSendClose && IsConnected(pClosing)) {
        // The close text must be written while the connection still stands, hence ahead of
        // DisconnectFromHost.
        pClosing->write(kCloseText.data(), static_cast<qint64>(kCloseText.size()));
        network.Flush(*pClosing);
    }
    network.DisconnectFromHost(*pClosing);
    // The state is tested after the disconnect request: a socket that is already unconnected will
    // send no further disconnected signal, so waiting for one would keep it until m_receiver goes.
    if (network.IsUnconnected(*pClosing))
        pClosing->deleteLater();
    else
        network.OnDisconnected(*pClosing, pClosing, [pClosing] { pClosing->deleteLater(); });
}

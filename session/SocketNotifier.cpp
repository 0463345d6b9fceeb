#include "SocketNotifier.h"

#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"

#include <QTcpServer>
#include <QTcpSocket>

bool IsConnected(const QTcpSocket* pSocket)
{
    return pSocket && pSocket->state() == QAbstractSocket::ConnectedState;
}

CSocketNotifier::CSocketNotifier(Notify notify)
    : m_notify(std::move(notify))
{
}

void CSocketNotifier::Arm(QTcpServer* pListen)
{
    QObject::connect(pListen, &QTcpServer::newConnection, &m_receiver,
        [this, pListen] { m_notify(pListen, ids::FD_ACCEPT); });
}

void CSocketNotifier::Arm(QTcpSocket* pSocket)
{
    QObject::connect(pSocket, &QTcpSocket::readyRead, &m_receiver,
        [this, pSocket] { m_notify(pSocket, ids::FD_READ); });
    QObject::connect(pSocket, &QTcpSocket::disconnected, &m_receiver,
        [this, pSocket] { m_notify(pSocket, ids::FD_CLOSE); });
    // A reset connection may report only its error; the socket is alive while it does.
    QObject::connect(pSocket, &QTcpSocket::errorOccurred, &m_receiver,
        [this, pSocket](QAbstractSocket::SocketError) {
            if (!IsConnected(pSocket))
                m_notify(pSocket, ids::FD_CLOSE);
        });
}

void CSocketNotifier::PostAccept(QTcpServer* pListen)
{
    QMetaObject::invokeMethod(
        &m_receiver, [this, pListen] { m_notify(pListen, ids::FD_ACCEPT); }, Qt::QueuedConnection);
}

void CSocketNotifier::Release(std::unique_ptr<QTcpServer> pListen)
{
    if (!pListen)
        return;
    pListen->close();
    QObject::disconnect(pListen.get(), nullptr, &m_receiver, nullptr);
    pListen->setParent(&m_receiver);
    pListen.release()->deleteLater();
}

void CSocketNotifier::Release(std::unique_ptr<QTcpSocket> pSocket, bool bSendClose)
{
    if (!pSocket)
        return;
    QObject::disconnect(pSocket.get(), nullptr, &m_receiver, nullptr);
    pSocket->setParent(&m_receiver);
    QTcpSocket* pClosing = pSocket.release();
    if (bSendClose && IsConnected(pClosing)) {
        pClosing->write(kCloseText.data(), static_cast<qint64>(kCloseText.size()));
        pClosing->flush();
    }
    pClosing->disconnectFromHost();
    if (pClosing->state() == QAbstractSocket::UnconnectedState)
        pClosing->deleteLater();
    else
        QObject::connect(pClosing, &QTcpSocket::disconnected, pClosing, &QObject::deleteLater);
}

// The network half of the platform, a module of its own: the program loads it, and with it Qt
// Network and the libraries that come with it, only at its first network set-up.
#include "platform/NetworkModule.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QString FirstIPv4(const QHostInfo& info)
{
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

QString FirstNonLoopbackIPv4()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return {};
}

// Takes connections as Qt's own server does, with a bound on what each may hold unread.
class CBoundedServer final : public QTcpServer
{
public:
    explicit CBoundedServer(qint64 nReadBufferSize)
        : m_nReadBufferSize(nReadBufferSize)
    {
    }

protected:
    void incomingConnection(qintptr nDescriptor) override
    {
        auto* pSocket = new QTcpSocket(this);
        // Before the descriptor, which starts the reading.
        pSocket->setReadBufferSize(m_nReadBufferSize);
        if (!pSocket->setSocketDescriptor(nDescriptor)) {
            pSocket->deleteLater();
            return;
        }
        addPendingConnection(pSocket);
    }

private:
    const qint64 m_nReadBufferSize;
};

class CQtNetwork final : public INetworkModule
{
public:
    void LookUpIPv4(const QString& strHostName, QObject* pContext,
        std::function<void(const QString&)> onFound) override
    {
        // Tied to the context by a guard rather than by Qt: a lookup whose context goes first
        // then still frees its answer's function when it ends.
        QHostInfo::lookupHost(strHostName,
            [pGuard = QPointer<QObject>(pContext), onFound = std::move(onFound)](
                const QHostInfo& info) {
                if (pGuard)
                    onFound(FirstIPv4(info));
            });
    }

    QString ReachableIPv4(const QString& strAddress) override
    {
        // Many systems map their own name to a loopback address, which no partner can reach.
        if (!strAddress.isEmpty() && QHostAddress(strAddress).isLoopback()) {
            if (QString strReachable = FirstNonLoopbackIPv4(); !strReachable.isEmpty())
                return strReachable;
        }
        return strAddress;
    }

    QString ParseIPv4(const QString& strText) override
    {
        QHostAddress address;
        if (!address.setAddress(strText.trimmed())
            || address.protocol() != QAbstractSocket::IPv4Protocol)
            return {};
        return address.toString();
    }

    std::unique_ptr<QTcpServer> Listen(
        const QString& strAddress, int nPort, qint64 nReadBufferSize, QString& strError) override
    {
        std::unique_ptr<QTcpServer> pServer = std::make_unique<CBoundedServer>(nReadBufferSize);
        if (pServer->listen(QHostAddress(strAddress), static_cast<quint16>(nPort)))
            return pServer;
        strError = pServer->errorString();
        return nullptr;
    }

    bool IsListening(const QTcpServer& server, const QString& strAddress) override
    {
        return server.isListening()
            && (strAddress.isEmpty() || server.serverAddress() == QHostAddress(strAddress));
    }

    void SetAccepting(QTcpServer& server, bool bAccept) override
    {
        if (bAccept)
            server.resumeAccepting();
        else
            server.pauseAccepting();
    }

    bool HasPendingConnections(const QTcpServer& server) override
    {
        return server.hasPendingConnections();
    }

    QTcpSocket* NextPendingConnection(QTcpServer& server) override
    {
        return server.nextPendingConnection();
    }

    void Close(QTcpServer& server) override { server.close(); }

    void OnNewConnection(
        QTcpServer& server, QObject* pContext, std::function<void()> onQueued) override
    {
        QObject::connect(&server, &QTcpServer::newConnection, pContext, std::move(onQueued));
    }

    std::unique_ptr<QTcpSocket> NewSocket() override { return std::make_unique<QTcpSocket>(); }

    bool IsConnected(const QTcpSocket& socket) override
    {
        return socket.state() == QAbstractSocket::ConnectedState;
    }

    bool IsUnconnected(const QTcpSocket& socket) override
    {
        return socket.state() == QAbstractSocket::UnconnectedState;
    }

    void SetReadBufferSize(QTcpSocket& socket, qint64 nBytes) override
    {
        socket.setReadBufferSize(nBytes);
    }

    void ConnectToHost(QTcpSocket& socket, const QString& strAddress, int nPort) override
    {
        socket.connectToHost(QHostAddress(strAddress), static_cast<quint16>(nPort));
    }

    void Abort(QTcpSocket& socket) override { socket.abort(); }
    void Flush(QTcpSocket& socket) override { socket.flush(); }
    void DisconnectFromHost(QTcpSocket& socket) override { socket.disconnectFromHost(); }
    void WaitForReadyRead(QTcpSocket& socket, int nMs) override { socket.waitForReadyRead(nMs); }
    qint64 BytesAvailable(const QTcpSocket& socket) override { return socket.bytesAvailable(); }

    void OnReadyRead(QTcpSocket& socket, QObject* pContext, std::function<void()> on) override
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, pContext, std::move(on));
    }

    void OnDisconnected(QTcpSocket& socket, QObject* pContext, std::function<void()> on) override
    {
        QObject::connect(&socket, &QTcpSocket::disconnected, pContext, std::move(on));
    }

    void OnError(QTcpSocket& socket, QObject* pContext, std::function<void()> on) override
    {
        QObject::connect(&socket, &QTcpSocket::errorOccurred, pContext,
            [on = std::move(on)](QAbstractSocket::SocketError) { on(); });
    }

    void OnStateChanged(QTcpSocket& socket, QObject* pContext, std::function<void()> on) override
    {
        QObject::connect(&socket, &QTcpSocket::stateChanged, pContext,
            [on = std::move(on)](QAbstractSocket::SocketState) { on(); });
    }
};

} // namespace

// The module's one entry: the program's network, made at the first call.
extern "C" Q_DECL_EXPORT INetworkModule* ChessNetworkModule()
{
    static CQtNetwork network;
    return &network;
}

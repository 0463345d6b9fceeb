// The network half of the platform, a module of its own: the program loads it, and with it Qt
// Network and the libraries that come with it, only at its first network set-up.
#include "platform/NetworkModule.h"

#include "platform/core/ResourceIds.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

namespace {

// Takes the first IPv4 address in the order of the look-up; a failed look-up has no addresses and
// gives an empty string.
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

// Where the sockets being let go of live until their connection is closed; deleted with the
// application, so that none outlives it.
QObject& ClosingHome()
{
    static QPointer<QObject> pHome;
    if (!pHome)
        pHome = new QObject(QCoreApplication::instance());
    return *pHome;
}

// Deletes `pObject` from the event loop, never inside a signal of its own.
void LetGo(QObject* pObject)
{
    pObject->setParent(&ClosingHome());
    pObject->deleteLater();
}

class CQtLink final : public IPartnerLink
{
public:
    // Takes `pSocket` over, from its parent too.
    explicit CQtLink(QTcpSocket* pSocket)
        : m_pSocket(pSocket)
    {
        m_pSocket->setParent(nullptr);
        QObject::connect(
            m_pSocket, &QTcpSocket::readyRead, &m_context, [this] { Notify(ids::FD_READ); });
        QObject::connect(
            m_pSocket, &QTcpSocket::disconnected, &m_context, [this] { Notify(ids::FD_CLOSE); });
        // A reset connection may report only its error; the socket is alive while it does.
        QObject::connect(m_pSocket, &QTcpSocket::errorOccurred, &m_context,
            [this](QAbstractSocket::SocketError) {
                if (!IsConnected())
                    Notify(ids::FD_CLOSE);
            });
        m_connectTimer.setSingleShot(true);
        QObject::connect(
            m_pSocket, &QTcpSocket::connected, &m_context, [this] { m_connectTimer.stop(); });
        QObject::connect(&m_connectTimer, &QTimer::timeout, &m_context, [this] {
            if (IsConnected())
                return;
            m_pSocket->abort();
            Notify(ids::FD_CLOSE);
        });
    }

    ~CQtLink() override
    {
        if (!m_pSocket)
            return;
        QObject::disconnect(m_pSocket, nullptr, &m_context, nullptr);
        m_pSocket->abort();
        LetGo(m_pSocket);
    }

    void SetNotify(SocketNotify notify) override { m_notify = std::move(notify); }

    void Connect(const QString& strAddress, int nPort, int nTimeoutMs) override
    {
        if (!m_pSocket)
            return;
        m_pSocket->connectToHost(QHostAddress(strAddress), static_cast<quint16>(nPort));
        // Only the connect is timed; once made, the link waits as long as it is asked to.
        m_connectTimer.start(nTimeoutMs);
    }

    bool IsConnected() const override
    {
        return m_pSocket && m_pSocket->state() == QAbstractSocket::ConnectedState;
    }

    bool IsClosed() const override
    {
        return !m_pSocket || m_pSocket->state() == QAbstractSocket::UnconnectedState;
    }

    void TakeInArrived() override
    {
        if (m_pSocket)
            m_pSocket->waitForReadyRead(0);
    }

    qint64 BytesAvailable() const override { return m_pSocket ? m_pSocket->bytesAvailable() : 0; }

    std::string Read() override
    {
        if (!m_pSocket)
            return {};
        const QByteArray bytes = m_pSocket->readAll();
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }

    std::optional<char> Peek() const override
    {
        char ch = 0;
        if (!m_pSocket || m_pSocket->peek(&ch, 1) != 1)
            return std::nullopt;
        return ch;
    }

    void Skip() override
    {
        if (m_pSocket)
            m_pSocket->skip(1);
    }

    void Send(std::string_view bytes) override
    {
        if (!IsConnected())
            return;
        m_pSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_pSocket->flush();
    }

    void Abort() override
    {
        m_connectTimer.stop();
        if (m_pSocket)
            m_pSocket->abort();
    }

    void Close(std::string_view lastWords) override
    {
        if (!m_pSocket)
            return;
        m_notify = {};
        m_connectTimer.stop();
        QTcpSocket* pClosing = std::exchange(m_pSocket, nullptr);
        QObject::disconnect(pClosing, nullptr, &m_context, nullptr);
        pClosing->setParent(&ClosingHome());
        if (!lastWords.empty() && pClosing->state() == QAbstractSocket::ConnectedState) {
            pClosing->write(lastWords.data(), static_cast<qint64>(lastWords.size()));
            pClosing->flush();
        }
        pClosing->disconnectFromHost();
        if (pClosing->state() == QAbstractSocket::UnconnectedState)
            pClosing->deleteLater();
        else
            QObject::connect(pClosing, &QTcpSocket::disconnected, pClosing,
                [pClosing] { pClosing->deleteLater(); });
    }

private:
    // A copy runs, since the receiver may destroy this link.
    void Notify(int nEvent) const
    {
        if (SocketNotify notify = m_notify)
            notify(nEvent);
    }

    QTcpSocket* m_pSocket; // owned until closed
    SocketNotify m_notify;
    QTimer m_connectTimer;
    // Receives the socket's signals; they end with it.
    QObject m_context;
};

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

class CQtListener final : public IPartnerListener
{
public:
    explicit CQtListener(qint64 nReadBufferSize)
        : m_pServer(new CBoundedServer(nReadBufferSize))
    {
        QObject::connect(m_pServer, &QTcpServer::newConnection, &m_context, [this] { Notify(); });
    }

    ~CQtListener() override
    {
        m_pServer->close();
        QObject::disconnect(m_pServer, nullptr, &m_context, nullptr);
        LetGo(m_pServer);
    }

    bool Listen(const QString& strAddress, int nPort, QString& strError)
    {
        if (m_pServer->listen(QHostAddress(strAddress), static_cast<quint16>(nPort)))
            return true;
        strError = m_pServer->errorString();
        return false;
    }

    void SetNotify(SocketNotify notify) override { m_notify = std::move(notify); }

    void PostAccept() override
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { Notify(); }, Qt::QueuedConnection);
    }

    bool IsListening(const QString& strAddress) const override
    {
        return m_pServer->isListening()
            && (strAddress.isEmpty() || m_pServer->serverAddress() == QHostAddress(strAddress));
    }

    int Port() const override { return m_pServer->serverPort(); }

    void SetAccepting(bool bAccept) override
    {
        if (bAccept)
            m_pServer->resumeAccepting();
        else
            m_pServer->pauseAccepting();
    }

    bool HasQueuedPartner() const override { return m_pServer->hasPendingConnections(); }

    // A partner may have given up while it waited in the queue: one whose connection has
    // ended already is skipped.
    std::unique_ptr<IPartnerLink> TakeQueuedPartner() override
    {
        while (QTcpSocket* pPartner = m_pServer->nextPendingConnection()) {
            pPartner->waitForReadyRead(0); // takes in an end that has come already
            if (pPartner->state() == QAbstractSocket::ConnectedState)
                return std::make_unique<CQtLink>(pPartner);
            pPartner->deleteLater();
        }
        return nullptr;
    }

    qint64 QueuedBytes() const override
    {
        qint64 nBytes = 0;
        for (const QTcpSocket* pQueued : m_pServer->findChildren<QTcpSocket*>())
            nBytes += pQueued->bytesAvailable();
        return nBytes;
    }

private:
    void Notify() const
    {
        if (SocketNotify notify = m_notify)
            notify(ids::FD_ACCEPT);
    }

    CBoundedServer* m_pServer; // owned; let go of from the event loop
    SocketNotify m_notify;
    QObject m_context;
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

    // Reads an address in numbers only, without any look-up: a host name does not parse, and an
    // IPv6 address parses but fails the protocol test. Both give an empty string.
    QString ParseIPv4(const QString& strText) override
    {
        QHostAddress address;
        if (!address.setAddress(strText.trimmed())
            || address.protocol() != QAbstractSocket::IPv4Protocol)
            return {};
        return address.toString();
    }

    std::unique_ptr<IPartnerListener> Listen(
        const QString& strAddress, int nPort, qint64 nReadBufferSize, QString& strError) override
    {
        auto pListener = std::make_unique<CQtListener>(nReadBufferSize);
        if (!pListener->Listen(strAddress, nPort, strError))
            return nullptr;
        return pListener;
    }

    std::unique_ptr<IPartnerLink> NewLink(qint64 nReadBufferSize) override
    {
        auto* pSocket = new QTcpSocket;
        pSocket->setReadBufferSize(nReadBufferSize);
        return std::make_unique<CQtLink>(pSocket);
    }
};

} // namespace

// The module's one entry: the program's network, made at the first call.
extern "C" Q_DECL_EXPORT INetworkModule* ChessNetworkModule()
{
    // The module owns this object, so callers share it and must not delete it.
    static CQtNetwork network;
    return &network;
}

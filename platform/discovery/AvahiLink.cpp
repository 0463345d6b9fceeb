#include "AvahiLink.h"

#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <atomic>

namespace {

// Avahi answers in milliseconds; a resolve that finds no one gives up after about five seconds.
constexpr int kCallTimeoutMs = 10000;

QString SystemBusAddress()
{
    // Read afresh for every link, so that a bus started after the program is found.
    QString strAddress = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return strAddress.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket")
                                : strAddress;
}

QString NextConnectionName()
{
    static std::atomic<int> nLinks = 0;
    return QStringLiteral("chess-avahi-%1").arg(++nLinks);
}

} // namespace

CAvahiLink::CAvahiLink(std::function<void()> onGone)
    : m_onGone(std::move(onGone))
    , m_strConnectionName(NextConnectionName())
    , m_connection(QDBusConnection::connectToBus(SystemBusAddress(), m_strConnectionName))
    , m_pCalls(std::make_unique<QObject>())
{
    if (!m_connection.isConnected()) {
        Fail();
        return;
    }
    const QString strService = QString::fromLatin1(avahi::kService);
    m_pWatcher = std::make_unique<QDBusServiceWatcher>(
        strService, m_connection, QDBusServiceWatcher::WatchForUnregistration);
    // Where no daemon has the name, the bus itself refuses every call, in a few milliseconds;
    // a daemon that leaves is seen here.
    connect(m_pWatcher.get(), &QDBusServiceWatcher::serviceUnregistered, this, &CAvahiLink::Fail);
}

CAvahiLink::~CAvahiLink()
{
    m_pWatcher.reset();
    m_pCalls.reset();
    m_connection = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_strConnectionName);
}

QDBusMessage CAvahiLink::NewCall(const QString& strPath, const char* szInterface,
    const char* szMethod, const QVariantList& arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(avahi::kService),
        strPath, QString::fromLatin1(szInterface), QString::fromLatin1(szMethod));
    call.setArguments(arguments);
    // A machine without Avahi stays without it: the bus must not start it for us.
    call.setAutoStartService(false);
    return call;
}

void CAvahiLink::Call(const QString& strPath, const char* szInterface, const char* szMethod,
    const QVariantList& arguments, ReplyHandler onReply, ReplyHandler onError)
{
    if (m_bGone)
        return;
    auto* pWatcher = new QDBusPendingCallWatcher(
        m_connection.asyncCall(NewCall(strPath, szInterface, szMethod, arguments), kCallTimeoutMs),
        m_pCalls.get());
    connect(pWatcher, &QDBusPendingCallWatcher::finished, this,
        [this, pWatcher, onReply = std::move(onReply), onError = std::move(onError)] {
            pWatcher->deleteLater();
            if (m_bGone)
                return;
            const QDBusMessage reply = pWatcher->reply();
            if (reply.type() == QDBusMessage::ReplyMessage)
                onReply(reply);
            else if (onError)
                onError(reply);
            else
                Fail();
        });
}

void CAvahiLink::Send(const QString& strPath, const char* szInterface, const char* szMethod,
    const QVariantList& arguments)
{
    if (!m_bGone)
        m_connection.send(NewCall(strPath, szInterface, szMethod, arguments));
}

bool CAvahiLink::Subscribe(const QString& strPath, const char* szInterface, const char* szSignal,
    QObject* pReceiver, const char* szSlot)
{
    return !m_bGone
        && m_connection.connect(QString::fromLatin1(avahi::kService), strPath,
            QString::fromLatin1(szInterface), QString::fromLatin1(szSignal), pReceiver, szSlot);
}

void CAvahiLink::Fail()
{
    if (m_bGone)
        return;
    m_bGone = true;
    // Never from inside the caller's own call: it may still be setting up.
    QTimer::singleShot(0, this, [this] {
        if (m_onGone)
            m_onGone();
    });
}

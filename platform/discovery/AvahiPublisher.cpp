/*
 * Announces a player on one network interface and keeps the announcement in step with Avahi's
 * state. Publish opens a link and asks for the server's state; once that is running, an entry
 * group is made, the service added and the group committed. The name counts as published when the
 * group reports itself established, while a collision leads to another name and a new commit on
 * the same group. Withdraw drops the link and clears the state tied to it.
 */
#include "AvahiPublisher.h"

#include "AvahiLink.h"
#include "ServiceText.h"

#include <QDBusObjectPath>
#include <QTimer>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

constexpr int kGroupEstablished = 2;
constexpr int kGroupCollision = 3;
constexpr int kGroupFailure = 4;

// The index of the network interface that holds `strAddress`; 0 when none does.
int InterfaceOfAddress(const QString& strAddress)
{
    in_addr wanted{};
    ifaddrs* pList = nullptr;
    // If the address does not parse, getifaddrs is not run, so this return has no list to free.
    if (inet_pton(AF_INET, strAddress.toLatin1().constData(), &wanted) != 1
        || getifaddrs(&pList) != 0)
        return 0;
    int nIndex = 0;
    for (const ifaddrs* p = pList; p && nIndex == 0; p = p->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        if (p->ifa_addr && p->ifa_addr->sa_family == AF_INET
            && reinterpret_cast<const sockaddr_in*>(p->ifa_addr)->sin_addr.s_addr == wanted.s_addr)
            nIndex = static_cast<int>(if_nametoindex(p->ifa_name));
    }
    freeifaddrs(pList);
    return nIndex;
}

} // namespace

CAvahiPublisher::CAvahiPublisher(PublisherEvents events)
    : m_events(std::move(events))
{
}

CAvahiPublisher::~CAvahiPublisher() = default;

void CAvahiPublisher::Publish(const QString& strAddress, int nPort, const QString& strPlayer)
{
    // Ends any earlier announcement first, since the group path and flags belong to the old link.
    Withdraw();
    m_nInterface = InterfaceOfAddress(strAddress);
    m_nPort = nPort;
    m_strPlayer = strPlayer;
    m_strName = ServiceNameFor(strPlayer);
    m_pLink = std::make_unique<CAvahiLink>([this] { Unavailable(); });
    if (m_nInterface == 0 || nPort <= 0 || nPort > 65535) {
        // An address of no interface here cannot be announced on its interface alone.
        m_pLink->Fail();
        // Fail reports from the event loop, so onUnavailable runs after Publish has returned.
        return;
    }
    // Subscribed before the state is asked for, so that a change between the two is not missed.
    m_pLink->Subscribe(QStringLiteral("/"), avahi::kServer, "StateChanged", this,
        SLOT(OnServerStateChanged(QDBusMessage)));
    m_pLink->Call(QStringLiteral("/"), avahi::kServer, "GetState", {},
        [this](const QDBusMessage& reply) { OnServerState(reply.arguments().value(0).toInt()); });
}

void CAvahiPublisher::Withdraw()
{
    if (!m_pLink)
        return;
    // Freed at once, so that the goodbye goes out now; the link's end would free it too.
    if (!m_strGroup.isEmpty())
        m_pLink->Send(m_strGroup, avahi::kEntryGroup, "Free");
    // Destroys the calls in flight with their handlers, so no late reply can fill in the fields
    // cleared below.
    m_pLink.reset();
    m_strGroup.clear();
    m_strPublished.clear();
    m_bServerRunning = false;
    m_bCommitted = false;
}

void CAvahiPublisher::OnServerStateChanged(const QDBusMessage& signal)
{
    OnServerState(signal.arguments().value(0).toInt());
}

void CAvahiPublisher::OnServerState(int nState)
{
    const bool bRunning = nState == avahi::kServerRunning;
    // The GetState reply and a StateChanged signal may both report state 2; the second is dropped
    // here, so one start gives one Register.
    if (bRunning == m_bServerRunning)
        return;
    m_bServerRunning = bRunning;
    if (bRunning) {
        Register();
        return;
    }
    // Avahi is probing its own host name again: the announcement waits until it runs.
    if (!m_strGroup.isEmpty())
        m_pLink->Call(m_strGroup, avahi::kEntryGroup, "Reset", {}, [](const QDBusMessage&) {});
    m_bCommitted = false;
    m_strPublished.clear();
}

void CAvahiPublisher::Register()
{
    // A group emptied by Reset is still there, so it is filled again when Avahi returns to
    // running.
    if (!m_strGroup.isEmpty()) {
        AddAndCommit();
        return;
    }
    m_pLink->Call(QStringLiteral("/"), avahi::kServer, "EntryGroupNew", {},
        [this](const QDBusMessage& reply) {
            m_strGroup = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (m_strGroup.isEmpty()
                || !m_pLink->Subscribe(m_strGroup, avahi::kEntryGroup, "StateChanged", this,
                    SLOT(OnGroupStateChanged(QDBusMessage)))) {
                m_pLink->Fail();
                return;
            }
            AddAndCommit();
        });
}

void CAvahiPublisher::AddAndCommit()
{
    if (!m_bServerRunning || m_bCommitted)
        return;
    // Set before the reply comes, so that a second call meanwhile does not add the service twice.
    m_bCommitted = true;
    // The port goes as quint16 because AddService takes a 16-bit unsigned value; Publish has
    // checked that it fits. Empty domain and host leave both to Avahi.
    const QVariantList arguments{m_nInterface, avahi::kIPv4, 0u, m_strName,
        QString::fromLatin1(avahi::kServiceType), QString(), QString(),
        QVariant::fromValue(static_cast<quint16>(m_nPort)),
        QVariant::fromValue(ServiceTextFor(m_strPlayer))};
    m_pLink->Call(
        m_strGroup, avahi::kEntryGroup, "AddService", arguments,
        [this](const QDBusMessage&) {
            // Sent once the service is in the group. Success shows later, through the group's
            // StateChanged signal.
            m_pLink->Call(m_strGroup, avahi::kEntryGroup, "Commit", {}, [](const QDBusMessage&) {});
        },
        [this](const QDBusMessage& error) {
            // Another program on this machine has the name already.
            if (error.errorName() == QLatin1String("org.freedesktop.Avahi.CollisionError"))
                TakeAlternativeName();
            else
                m_pLink->Fail();
        });
}

void CAvahiPublisher::OnGroupStateChanged(const QDBusMessage& signal)
{
    switch (signal.arguments().value(0).toInt()) {
    case kGroupEstablished:
        // Until now m_strName was a candidate; PublishedName gives it out from here on.
        m_strPublished = m_strName;
        if (m_events.onPublished)
            m_events.onPublished(m_strPublished);
        break;
    case kGroupCollision:
        TakeAlternativeName();
        break;
    case kGroupFailure:
        m_pLink->Fail();
        break;
    default:
        break;
    }
}

// Serves both kinds of clash: AddService refused on this machine, and a collision reported by the
// group. The service name changes, but the text still carries m_strPlayer, so the player's own
// name is kept.
void CAvahiPublisher::TakeAlternativeName()
{
    m_strPublished.clear();
    m_pLink->Call(QStringLiteral("/"), avahi::kServer, "GetAlternativeServiceName", {m_strName},
        [this](const QDBusMessage& reply) {
            m_strName = reply.arguments().value(0).toString();
            m_pLink->Call(m_strGroup, avahi::kEntryGroup, "Reset", {}, [this](const QDBusMessage&) {
                // Cleared after the Reset is answered, or AddAndCommit would return at once. If
                // Avahi has stopped running meanwhile, the new name waits in m_strName for the
                // next Register.
                m_bCommitted = false;
                AddAndCommit();
            });
        });
}

void CAvahiPublisher::Unavailable()
{
    m_strPublished.clear();
    if (m_events.onUnavailable)
        m_events.onUnavailable();
}

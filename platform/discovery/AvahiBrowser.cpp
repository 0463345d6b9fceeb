/*
 * Follows an Avahi service browser and reports players as found, renamed or gone. An ItemNew
 * signal enters the name in m_entries and has it resolved; the reply must carry the expected
 * protocol text before the player is told, and ItemRemove drops the name once no interface shows
 * it. Replies arrive later than the signals that caused them, so they look their entry up again by
 * name. A failed link ends in onUnavailable.
 */
#include "AvahiBrowser.h"

#include "AvahiLink.h"
#include "ServiceText.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace {

// The arguments of ItemNew and ItemRemove.
enum ItemArgument
{
    // Positions in the signal's argument list, so the order here must stay that of the signal.
    kItemInterface,
    kItemProtocol,
    kItemName,
    kItemType,
    kItemDomain,
    kItemFlags
};
// Of ResolveService's reply.
enum ResolvedArgument
{
    kResolvedAddress = 7,
    kResolvedPort = 8,
    kResolvedText = 9,
    kResolvedFlags = 10,
};

} // namespace

CAvahiBrowser::CAvahiBrowser(BrowserEvents events)
    : m_events(std::move(events))
    , m_pLink(std::make_unique<CAvahiLink>([this] { Unavailable(); }))
{
    // Prepared first and started once its signals are connected, so that no early answer is
    // lost between the two.
    m_pLink->Call(QStringLiteral("/"), avahi::kServer2, "ServiceBrowserPrepare",
        {avahi::kAnyInterface, avahi::kIPv4, QString::fromLatin1(avahi::kServiceType), QString(),
            0u},
        [this](const QDBusMessage& reply) {
            // A reply without an object path leaves this empty, and the && chain below then skips
            // the subscriptions and the link fails.
            m_strBrowser = reply.arguments().value(0).value<QDBusObjectPath>().path();
            const bool bSubscribed = !m_strBrowser.isEmpty()
                && m_pLink->Subscribe(m_strBrowser, avahi::kServiceBrowser, "ItemNew", this,
                    SLOT(OnItemNew(QDBusMessage)))
                && m_pLink->Subscribe(m_strBrowser, avahi::kServiceBrowser, "ItemRemove", this,
                    SLOT(OnItemRemove(QDBusMessage)))
                && m_pLink->Subscribe(m_strBrowser, avahi::kServiceBrowser, "Failure", this,
                    SLOT(OnFailure(QDBusMessage)));
            if (!bSubscribed) {
                m_pLink->Fail();
                return;
            }
            // No error handler is passed, so a refused Start fails the link.
            m_pLink->Call(
                m_strBrowser, avahi::kServiceBrowser, "Start", {}, [](const QDBusMessage&) {});
        });
}

CAvahiBrowser::~CAvahiBrowser() = default;

void CAvahiBrowser::OnItemNew(const QDBusMessage& signal)
{
    const QVariantList arguments = signal.arguments();
    const QString strName = arguments.value(kItemName).toString();
    // Made on first sight. A name announced on interfaces 2 and 3 has one entry with both in its
    // set, and the second signal starts no resolve while the first is running or once the player
    // is told.
    Entry& entry = m_entries[strName];
    entry.interfaces.insert(arguments.value(kItemInterface).toInt());
    if (!entry.bResolving && !entry.bTold)
        Resolve(strName, signal);
}

void CAvahiBrowser::Resolve(const QString& strName, const QDBusMessage& item)
{
    const QVariantList arguments = item.arguments();
    m_entries[strName].bResolving = true;
    // Without the error handler, Call would fail the whole link over one player that does not
    // answer.
    m_pLink->Call(
        QStringLiteral("/"), avahi::kServer, "ResolveService",
        {arguments.value(kItemInterface), arguments.value(kItemProtocol), strName,
            arguments.value(kItemType), arguments.value(kItemDomain), avahi::kIPv4, 0u},
        [this, strName](const QDBusMessage& reply) { OnResolved(strName, reply); },
        [this, strName](const QDBusMessage&) {
            // Seen but not answering: not listed, and tried again if announced again.
            if (auto it = m_entries.find(strName); it != m_entries.end())
                it->second.bResolving = false;
        });
}

void CAvahiBrowser::OnResolved(const QString& strName, const QDBusMessage& reply)
{
    auto it = m_entries.find(strName);
    if (it == m_entries.end())
        return; // gone while it was resolved
    Entry& entry = it->second;
    entry.bResolving = false;
    const QVariantList arguments = reply.arguments();
    const auto text
        = qdbus_cast<QList<QByteArray>>(arguments.value(kResolvedText).value<QDBusArgument>());
    // Leaves bTold false, so the name goes unreported and a later announcement of it is resolved
    // again.
    if (!SpeaksOurProtocol(text))
        return;
    entry.player.strName = strName;
    entry.player.strPlayer = QString::fromUtf8(ServiceTextValue(text, kPlayerKey));
    entry.player.strAddress = arguments.value(kResolvedAddress).toString();
    entry.player.nPort = arguments.value(kResolvedPort).toInt();
    entry.player.bThisMachine = arguments.value(kResolvedFlags).toUInt() & avahi::kResultLocal;
    entry.bTold = true;
    // One address and port is one waiting player: a new name there is that player renamed.
    for (auto other = m_entries.begin(); other != m_entries.end(); ++other) {
        // If "Anna" was told at an address with port 5000 and "Berta" resolves to the same pair,
        // Anna's entry goes and onRenamed runs instead of onFound. A later ItemRemove for Anna
        // finds no entry and reports nothing.
        if (other != it && other->second.bTold
            && other->second.player.strAddress == entry.player.strAddress
            && other->second.player.nPort == entry.player.nPort) {
            const QString strOldName = other->first;
            // Erasing from a std::map keeps `entry` valid but not `other`, hence the name copied
            // before and the return after.
            m_entries.erase(other);
            if (m_events.onRenamed)
                m_events.onRenamed(strOldName, entry.player);
            return;
        }
    }
    if (m_events.onFound)
        m_events.onFound(entry.player);
}

void CAvahiBrowser::OnItemRemove(const QDBusMessage& signal)
{
    const QVariantList arguments = signal.arguments();
    const QString strName = arguments.value(kItemName).toString();
    auto it = m_entries.find(strName);
    if (it == m_entries.end())
        return;
    it->second.interfaces.erase(arguments.value(kItemInterface).toInt());
    if (!it->second.interfaces.empty())
        return;
    // Read before the erase destroys the entry; a player not yet told goes without an event.
    const bool bTold = it->second.bTold;
    m_entries.erase(it);
    if (bTold && m_events.onGone)
        m_events.onGone(strName);
}

void CAvahiBrowser::OnFailure(const QDBusMessage&)
{
    m_pLink->Fail();
}

void CAvahiBrowser::Unavailable()
{
    if (m_events.onUnavailable)
        m_events.onUnavailable();
}

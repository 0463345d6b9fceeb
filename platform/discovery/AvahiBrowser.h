#pragma once

#include "platform/DiscoveryModule.h"

#include <QDBusMessage>
#include <QObject>
#include <map>
#include <memory>
#include <set>

class CAvahiLink;

// Follows the announcements of waiting players through an Avahi service browser: each new one
// is resolved to its IPv4 address and port before it is told.
class CAvahiBrowser final : public QObject, public IPlayerBrowser
{
    Q_OBJECT

public:
    explicit CAvahiBrowser(BrowserEvents events);
    ~CAvahiBrowser() override;

private slots:
    void OnItemNew(const QDBusMessage& signal);
    void OnItemRemove(const QDBusMessage& signal);
    void OnFailure(const QDBusMessage& signal);

private:
    struct Entry
    {
        // The interfaces it is seen on; gone when it is seen on none.
        std::set<int> interfaces;
        bool bResolving = false;
        bool bTold = false;
        DiscoveredPlayer player;
    };

    void Resolve(const QString& strName, const QDBusMessage& item);
    void OnResolved(const QString& strName, const QDBusMessage& reply);
    void Unavailable();

    BrowserEvents m_events;
    std::unique_ptr<CAvahiLink> m_pLink;
    QString m_strBrowser;
    std::map<QString, Entry> m_entries;
};

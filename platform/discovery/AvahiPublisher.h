#pragma once

#include "platform/DiscoveryModule.h"

#include <QDBusMessage>
#include <QObject>
#include <memory>

class CAvahiLink;

// Announces one waiting player through an Avahi entry group: created, given the service,
// committed once Avahi runs; a clash takes the name Avahi offers instead.
class CAvahiPublisher final : public QObject, public IPlayerPublisher
{
    Q_OBJECT

public:
    explicit CAvahiPublisher(PublisherEvents events);
    ~CAvahiPublisher() override;

    void Publish(const QString& strAddress, int nPort, const QString& strPlayer) override;
    void Withdraw() override;
    QString PublishedName() const override { return m_strPublished; }

private slots:
    void OnGroupStateChanged(const QDBusMessage& signal);
    void OnServerStateChanged(const QDBusMessage& signal);

private:
    void OnServerState(int nState);
    void Register();
    void AddAndCommit();
    void TakeAlternativeName();
    void Unavailable();

    PublisherEvents m_events;
    std::unique_ptr<CAvahiLink> m_pLink;
    int m_nInterface = 0;
    int m_nPort = 0;
    QString m_strPlayer;
    QString m_strName;
    QString m_strGroup;
    QString m_strPublished;
    bool m_bServerRunning = false;
    bool m_bCommitted = false;
};

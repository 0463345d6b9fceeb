#pragma once

#include "platform/DiscoveryModule.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// What one publisher or browser has told, in order.
struct CDiscoveryRecord
{
    std::vector<QString> published;
    std::vector<DiscoveredPlayer> found;
    std::vector<QString> gone;
    std::vector<std::pair<QString, DiscoveredPlayer>> renamed;
    bool bUnavailable = false;

    PublisherEvents PublisherEventsInto();
    BrowserEvents BrowserEventsInto();
    // The player found under `strName`; null when none was.
    const DiscoveredPlayer* Found(const QString& strName) const;
};

// The system bus a publisher or browser made while this lives connects to: `strAddress`,
// a D-Bus address.
class CSystemBusAt
{
public:
    explicit CSystemBusAt(const QString& strAddress);
    ~CSystemBusAt();
    CSystemBusAt(const CSystemBusAt&) = delete;
    CSystemBusAt& operator=(const CSystemBusAt&) = delete;

private:
    QByteArray m_previous;
    bool m_bHadPrevious;
};

// A D-Bus daemon of the test's own, with no Avahi on it. Were anything to ask it to start
// Avahi, it would run a program that leaves a mark, and start nothing.
class CBusWithoutAvahi
{
public:
    CBusWithoutAvahi();
    ~CBusWithoutAvahi();
    CBusWithoutAvahi(const CBusWithoutAvahi&) = delete;
    CBusWithoutAvahi& operator=(const CBusWithoutAvahi&) = delete;

    // Empty when the daemon could not be started.
    QString Address() const { return m_strAddress; }
    bool WasAvahiStarted() const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_strAddress;
};

// The two machines of tools/avahi-sandbox, from inside its `run`: this process is in machine
// a. Empty `Reason()` when they are there.
namespace sandbox {
QString UnavailableReason();
QString Bus(char cMachine);
QString Address(char cMachine);
// Runs the sandbox tool with `arguments` and waits for it; true when it succeeded.
bool Tool(const QStringList& arguments);
// Starts `program` inside machine `cMachine`, its output merged; the caller ends it.
void Start(
    QProcess& process, char cMachine, const QString& strProgram, const QStringList& arguments);
} // namespace sandbox

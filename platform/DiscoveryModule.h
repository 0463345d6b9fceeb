#pragma once

#include <QString>
#include <functional>
#include <memory>

// A player waiting for a partner on the local network, as another machine announces it.
struct DiscoveredPlayer
{
    // The name it is announced under, unique on the network (a clash gives one a suffix).
    QString strName;
    // The player's own name from the announcement, "full name@host".
    QString strPlayer;
    // Where it waits: a dotted IPv4 address and a port.
    QString strAddress;
    int nPort = 0;
    // Announced by a program on this machine.
    bool bThisMachine = false;
};

// What a publisher tells; each runs later, from the event loop, never inside a call to it.
struct PublisherEvents
{
    // The network accepted the announcement under this name (again, after a clash).
    std::function<void(const QString& strName)> onPublished;
    // Nobody can see this machine waiting: no system bus, no Avahi, or Avahi has gone.
    std::function<void()> onUnavailable;
};

// Announces that this machine waits for a partner.
class IPlayerPublisher
{
public:
    virtual ~IPlayerPublisher() = default;
    // Announces `strPlayer` waiting at `strAddress` (dotted IPv4) and `nPort`, on that
    // address's network interface only; an earlier announcement is withdrawn first.
    virtual void Publish(const QString& strAddress, int nPort, const QString& strPlayer) = 0;
    // Takes the announcement back; the other machines see it go.
    virtual void Withdraw() = 0;
    // The name others see the announcement under; empty until the network has accepted it.
    virtual QString PublishedName() const = 0;
};

// What a browser tells, live; each runs from the event loop, never inside a call to it.
struct BrowserEvents
{
    std::function<void(const DiscoveredPlayer& player)> onFound;
    std::function<void(const QString& strName)> onGone;
    // The player announced at the same address and port now goes by another name.
    std::function<void(const QString& strOldName, const DiscoveredPlayer& player)> onRenamed;
    // Nothing more will be found: no system bus, no Avahi, or Avahi has gone.
    std::function<void()> onUnavailable;
};

// Looks for waiting players until it is destroyed.
class IPlayerBrowser
{
public:
    virtual ~IPlayerBrowser() = default;
};

// Finding a partner on the local network through the desktop's Avahi, over the system bus.
// Nothing here starts Avahi: where it does not run, every publisher and browser reports
// itself unavailable at once.
class IDiscoveryModule
{
public:
    virtual std::unique_ptr<IPlayerPublisher> NewPublisher(PublisherEvents events) = 0;
    // Starts looking at once.
    virtual std::unique_ptr<IPlayerBrowser> NewBrowser(BrowserEvents events) = 0;

protected:
    ~IDiscoveryModule() = default;
};

// The discovery module, with Qt D-Bus, loaded at the first call; null when it cannot be
// loaded, and players then type the partner's address.
IDiscoveryModule* DiscoveryModule();

// Seam for tests: the module the program uses from now on, in place of the one loaded; returns
// the one it replaces. A source answering null stands for a module that cannot be loaded; an
// empty source restores the loaded module.
using DiscoveryModuleSource = std::function<IDiscoveryModule*()>;
DiscoveryModuleSource SetDiscoveryModule(DiscoveryModuleSource source);

// How this machine's player is announced: the user's full name, else the login, then `@` and
// the host name.
QString LocalPlayerName();
// The same from its parts; a full name is the first comma-separated field of the account's
// description.
QString FormatPlayerName(
    const QString& strAccountName, const QString& strLogin, const QString& strHostName);

#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

// This machine as the network set-up sees it.
struct HostIdentity
{
    QString strHostName;
    // The IPv4 address to listen on and to show the partner, dotted; empty when the host
    // name resolves to no IPv4 address.
    QString strIPAddress;
};

// Host names are looked up without holding up the user-interface thread: `onFound` runs from
// the event loop once the answer is known, while `pContext` lives (its destruction gives the
// lookup up), or at once when a test's seam answers.

// The host name and its first IPv4 address; a loopback first address gives way to the first
// non-loopback IPv4 address of the machine's interfaces, when there is one, so that a
// partner elsewhere can reach it.
void LookUpHostIdentity(QObject* pContext, std::function<void(const HostIdentity&)> onFound);

// The first IPv4 address `strHostName` resolves to, dotted; empty when there is none.
void LookUpHostIPv4(
    const QString& strHostName, QObject* pContext, std::function<void(const QString&)> onFound);

// This machine's host name alone, without looking up its address.
QString GetHostName();

// Seams for tests: each replaces its function and returns the one it replaced; an empty
// function restores the machine's own. A resolver that answers nothing stands for a name
// server that never answers.
using HostIdentityProvider = std::function<HostIdentity()>;
HostIdentityProvider SetHostIdentityProvider(HostIdentityProvider provider);
using HostResolver = std::function<std::optional<QString>(const QString&)>;
HostResolver SetHostResolver(HostResolver resolver);

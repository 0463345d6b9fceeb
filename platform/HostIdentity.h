#pragma once

#include <QString>
#include <functional>

// This machine as the network set-up sees it.
struct HostIdentity
{
    QString strHostName;
    // The IPv4 address to listen on and to show the partner, dotted; empty when the host
    // name resolves to no IPv4 address.
    QString strIPAddress;
};

// The host name and its first IPv4 address; a loopback first address gives way to the first
// non-loopback IPv4 address of the machine's interfaces, when there is one, so that a
// partner elsewhere can reach it.
HostIdentity GetHostIdentity();

// This machine's host name alone, without looking up its address.
QString GetHostName();

// The first IPv4 address `strHostName` resolves to, dotted; empty when there is none.
// Blocks while the name is looked up.
QString ResolveHostIPv4(const QString& strHostName);

// Seams for tests: each replaces its function and returns the one it replaced; an empty
// function restores the machine's own.
using HostIdentityProvider = std::function<HostIdentity()>;
HostIdentityProvider SetHostIdentityProvider(HostIdentityProvider provider);
using HostResolver = std::function<QString(const QString&)>;
HostResolver SetHostResolver(HostResolver resolver);

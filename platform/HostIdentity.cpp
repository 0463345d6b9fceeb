#include "HostIdentity.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace {

HostIdentityProvider g_identityProvider;
HostResolver g_resolver;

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

HostIdentity MachineIdentity()
{
    HostIdentity identity;
    identity.strHostName = QHostInfo::localHostName();
    identity.strIPAddress = FirstIPv4(QHostInfo::fromName(identity.strHostName));
    // Many systems map their own name to a loopback address, which no partner can reach.
    if (!identity.strIPAddress.isEmpty() && QHostAddress(identity.strIPAddress).isLoopback()) {
        if (QString strReachable = FirstNonLoopbackIPv4(); !strReachable.isEmpty())
            identity.strIPAddress = strReachable;
    }
    return identity;
}

} // namespace

HostIdentity GetHostIdentity()
{
    return g_identityProvider ? g_identityProvider() : MachineIdentity();
}

QString GetHostName()
{
    return g_identityProvider ? g_identityProvider().strHostName : QHostInfo::localHostName();
}

QString ResolveHostIPv4(const QString& strHostName)
{
    if (g_resolver)
        return g_resolver(strHostName);
    return FirstIPv4(QHostInfo::fromName(strHostName));
}

HostIdentityProvider SetHostIdentityProvider(HostIdentityProvider provider)
{
    HostIdentityProvider previous = std::move(g_identityProvider);
    g_identityProvider = std::move(provider);
    return previous;
}

HostResolver SetHostResolver(HostResolver resolver)
{
    HostResolver previous = std::move(g_resolver);
    g_resolver = std::move(resolver);
    return previous;
}

/*
 * Answers what this machine is called and which IPv4 address a name has. An installed replacement
 * function is asked first, then the network module. Without that module the identity is the bare
 * host name with an empty address, and a lookup gives an empty string.
 */
#include "HostIdentity.h"

#include "NetworkModule.h"

#include <QSysInfo>

namespace {

HostIdentityProvider g_identityProvider;
HostResolver g_resolver;

} // namespace

HostIdentity GetHostIdentity()
{
    if (g_identityProvider)
        return g_identityProvider();
    if (INetworkModule* pNetwork = NetworkModule())
        return pNetwork->MachineIdentity();
    return {GetHostName(), {}};
}

QString GetHostName()
{
    // The name alone needs no network library.
    return g_identityProvider ? g_identityProvider().strHostName : QSysInfo::machineHostName();
}

QString ResolveHostIPv4(const QString& strHostName)
{
    if (g_resolver)
        return g_resolver(strHostName);
    INetworkModule* pNetwork = NetworkModule();
    return pNetwork ? pNetwork->ResolveIPv4(strHostName) : QString();
}

HostIdentityProvider SetHostIdentityProvider(HostIdentityProvider provider)
{
    // Moving out first hands the old provider back intact, so a caller can reinstall it later.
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

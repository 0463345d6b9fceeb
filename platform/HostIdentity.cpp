/*
 * Answers who this machine is and where a host name leads, from an installed provider or resolver
 * first and from the network module otherwise. The two seams are independent: a provider does not
 * affect LookUpHostIPv4, nor a resolver LookUpHostIdentity.
 */
#include "HostIdentity.h"

#include "NetworkModule.h"

#include <QSysInfo>

namespace {

HostIdentityProvider g_identityProvider;
HostResolver g_resolver;

} // namespace

void LookUpHostIdentity(QObject* pContext, std::function<void(const HostIdentity&)> onFound)
{
    if (g_identityProvider) {
        // Runs before this function returns, so a caller must be ready for the answer by then.
        onFound(g_identityProvider());
        return;
    }
    const QString strHostName = GetHostName();
    INetworkModule* pNetwork = NetworkModule();
    if (!pNetwork) {
        // Without the module the name is still reported, at once, with an empty address.
        onFound({strHostName, {}});
        return;
    }
    // The callback outlives this call, so it holds its own copies of the name and `onFound`.
    pNetwork->LookUpIPv4(strHostName, pContext,
        [pNetwork, strHostName, onFound = std::move(onFound)](const QString& strAddress) {
            onFound({strHostName, pNetwork->ReachableIPv4(strAddress)});
        });
}

void LookUpHostIPv4(
    const QString& strHostName, QObject* pContext, std::function<void(const QString&)> onFound)
{
    if (g_resolver) {
        // No value means `onFound` never runs; an empty string is an answer and is passed on.
        if (std::optional<QString> strAddress = g_resolver(strHostName))
            onFound(*strAddress);
        return;
    }
    if (INetworkModule* pNetwork = NetworkModule())
        pNetwork->LookUpIPv4(strHostName, pContext, std::move(onFound));
    else
        onFound({});
}

QString GetHostName()
{
    // The name alone needs no network library.
    return g_identityProvider ? g_identityProvider().strHostName : QSysInfo::machineHostName();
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

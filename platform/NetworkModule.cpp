/*
 * Hands out the network module: an installed source is asked at each call and its answer, even
 * null, is final; otherwise the loaded module serves.
 */
#include "NetworkModule.h"

#include "Module.h"

#include <QCoreApplication>

namespace {

NetworkModuleSource g_moduleSource;

INetworkModule* LoadedNetworkModule()
{
    using Entry = INetworkModule* (*)();
    // The first result is kept, null included, so a failed load is not tried again.
    static INetworkModule* const pNetwork = [] {
        auto pEntry
            = reinterpret_cast<Entry>(ResolveModuleFunction(QCoreApplication::applicationDirPath(),
                QStringLiteral(CHESS_NETWORK_MODULE_RELATIVE), "ChessNetworkModule"));
        return pEntry ? pEntry() : nullptr;
    }();
    return pNetwork;
}

} // namespace

INetworkModule* NetworkModule()
{
    return g_moduleSource ? g_moduleSource() : LoadedNetworkModule();
}

NetworkModuleSource SetNetworkModule(NetworkModuleSource source)
{
    NetworkModuleSource previous = std::move(g_moduleSource);
    g_moduleSource = std::move(source);
    return previous;
}

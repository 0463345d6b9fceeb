/*
 * Fetches the network object through its module's entry function once; the static keeps a null
 * result too, so a failed load is not retried.
 */
#include "NetworkModule.h"

#include "Module.h"

INetworkModule* NetworkModule()
{
    using Entry = INetworkModule* (*)();
    static INetworkModule* const pNetwork = [] {
        auto pEntry = reinterpret_cast<Entry>(
            ResolveModuleFunction(QStringLiteral(CHESS_NETWORK_MODULE_RELATIVE),
                QStringLiteral(CHESS_NETWORK_MODULE_BUILT), "ChessNetworkModule"));
        return pEntry ? pEntry() : nullptr;
    }();
    return pNetwork;
}

#include "NetworkModule.h"

#include "Module.h"

#include <QCoreApplication>

INetworkModule* NetworkModule()
{
    using Entry = INetworkModule* (*)();
    static INetworkModule* const pNetwork = [] {
        auto pEntry
            = reinterpret_cast<Entry>(ResolveModuleFunction(QCoreApplication::applicationDirPath(),
                QStringLiteral(CHESS_NETWORK_MODULE_RELATIVE), "ChessNetworkModule"));
        return pEntry ? pEntry() : nullptr;
    }();
    return pNetwork;
}

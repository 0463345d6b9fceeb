/*
 * Hands out the discovery module, where an installed source takes precedence over the module
 * loaded from the program's folder, and composes the name this machine's player is announced
 * under.
 */
#include "DiscoveryModule.h"

#include "HostIdentity.h"
#include "Module.h"

#include <QCoreApplication>
#include <pwd.h>
#include <unistd.h>

namespace {

DiscoveryModuleSource g_moduleSource;

IDiscoveryModule* LoadedDiscoveryModule()
{
    using Entry = IDiscoveryModule* (*)();
    // Runs once, so a failed load stays null until the program restarts. The application object
    // must exist by then: without it the folder is empty and the load is refused.
    static IDiscoveryModule* const pDiscovery = [] {
        auto pEntry
            = reinterpret_cast<Entry>(ResolveModuleFunction(QCoreApplication::applicationDirPath(),
                QStringLiteral(CHESS_DISCOVERY_MODULE_RELATIVE), "ChessDiscoveryModule"));
        return pEntry ? pEntry() : nullptr;
    }();
    return pDiscovery;
}

} // namespace

IDiscoveryModule* DiscoveryModule()
{
    return g_moduleSource ? g_moduleSource() : LoadedDiscoveryModule();
}

DiscoveryModuleSource SetDiscoveryModule(DiscoveryModuleSource source)
{
    DiscoveryModuleSource previous = std::move(g_moduleSource);
    g_moduleSource = std::move(source);
    return previous;
}

QString FormatPlayerName(
    const QString& strAccountName, const QString& strLogin, const QString& strHostName)
{
    // "Full Name,Room 5" gives "Full Name"; ",Room 5" gives nothing, so the login steps in.
    QString strName = strAccountName.section(QLatin1Char(','), 0, 0).trimmed();
    if (strName.isEmpty())
        strName = strLogin.trimmed();
    return strName + QLatin1Char('@') + strHostName;
}

QString LocalPlayerName()
{
    QString strAccount;
    QString strLogin = qEnvironmentVariable("USER");
    // Without an account entry, USER remains the login and the full name stays empty.
    if (const passwd* pAccount = getpwuid(getuid())) {
        strAccount = QString::fromLocal8Bit(pAccount->pw_gecos ? pAccount->pw_gecos : "");
        strLogin = QString::fromLocal8Bit(pAccount->pw_name);
    }
    return FormatPlayerName(strAccount, strLogin, GetHostName());
}

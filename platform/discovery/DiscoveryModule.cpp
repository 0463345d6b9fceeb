// Finding a partner on the local network, a module of its own: the program loads it, and with
// it Qt D-Bus, only when it first looks for or announces a player.
#include "AvahiBrowser.h"
#include "AvahiPublisher.h"

#include <QDBusMetaType>

namespace {

class CAvahiDiscovery final : public IDiscoveryModule
{
public:
    CAvahiDiscovery() { qDBusRegisterMetaType<QList<QByteArray>>(); }

    std::unique_ptr<IPlayerPublisher> NewPublisher(PublisherEvents events) override
    {
        return std::make_unique<CAvahiPublisher>(std::move(events));
    }

    std::unique_ptr<IPlayerBrowser> NewBrowser(BrowserEvents events) override
    {
        return std::make_unique<CAvahiBrowser>(std::move(events));
    }
};

} // namespace

// The module's one entry: discovery, made at the first call.
extern "C" Q_DECL_EXPORT IDiscoveryModule* ChessDiscoveryModule()
{
    static CAvahiDiscovery discovery;
    return &discovery;
}

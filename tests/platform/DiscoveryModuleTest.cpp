/*
 * Checks discovery from the caller's side: when its library gets mapped, how a player name is put
 * together, and what publishers and browsers report when Avahi can't be reached. The loading test
 * asserts that the library is still unmapped, so nothing in the process may call DiscoveryModule()
 * before it. In the failure test both objects report into CDiscoveryRecord values while the event
 * loop runs.
 */
#include "platform/DiscoveryModule.h"

#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ProcessMaps.h"
#include "tests/support/QStringPrinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Discovery's code comes with the first announcement or search, not with the program.
TEST(DiscoveryModule, LoadsAtTheFirstUse)
{
    ASSERT_FALSE(IsMapped("libchess_discovery"));
    EXPECT_FALSE(LocalPlayerName().isEmpty());
    EXPECT_FALSE(IsMapped("libchess_discovery"));
    IDiscoveryModule* pDiscovery = DiscoveryModule();
    ASSERT_TRUE(pDiscovery);
    EXPECT_TRUE(IsMapped("libchess_discovery"));
    EXPECT_EQ(DiscoveryModule(), pDiscovery);
}

TEST(DiscoveryModule, PlayerNameIsTheFullNameElseTheLoginAtTheHost)
{
    struct Case
    {
        const char* szAccount;
        const char* szLogin;
        const char* szName;
    };
    // The account text counts up to its first comma, so "Wang Wei,Room 5,555-1234,," gives "Wang
    // Wei@box"; "  ,,," leaves only blanks there and falls back to the login, "wwei@box".
    const Case kCases[] = {
        {"Wang Wei", "wwei", "Wang Wei@box"},
        {"Wang Wei,Room 5,555-1234,,", "wwei", "Wang Wei@box"},
        {"", "wwei", "wwei@box"},
        {"  ,,,", "wwei", "wwei@box"},
        {"\xe7\x8e\x8b\xe4\xbc\x9f", "wwei", "\xe7\x8e\x8b\xe4\xbc\x9f@box"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szAccount);
        EXPECT_EQ(FormatPlayerName(QString::fromUtf8(c.szAccount), QString::fromUtf8(c.szLogin),
                      QStringLiteral("box")),
            QString::fromUtf8(c.szName));
    }
}

// Without Avahi every publisher and browser says so from the event loop, never from inside
// the call that made it, and the bus is never asked to start Avahi.
TEST(DiscoveryModule, WithoutAvahiEverythingIsUnavailable)
{
    const QTemporaryDir noBusDir;
    CBusWithoutAvahi busWithoutAvahi;
    ASSERT_FALSE(busWithoutAvahi.Address().isEmpty()) << "dbus-daemon did not start";
    struct Case
    {
        const char* szWhat;
        QString strBus;
    };
    const Case kCases[] = {
        {"no system bus", QStringLiteral("unix:path=") + noBusDir.filePath("no-bus")},
        {"no daemon on the bus", busWithoutAvahi.Address()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szWhat);
        const CSystemBusAt bus(c.strBus);
        // Declared before the browser and the publisher, the records are destroyed after them and
        // outlive the objects that report into them.
        CDiscoveryRecord browsed;
        CDiscoveryRecord announced;
        auto pBrowser = DiscoveryModule()->NewBrowser(browsed.BrowserEventsInto());
        auto pPublisher = DiscoveryModule()->NewPublisher(announced.PublisherEventsInto());
        pPublisher->Publish(QStringLiteral("127.0.0.1"), 4000, QStringLiteral("p@h"));
        // The event loop has not run since the objects were made, so a flag set here would mean a
        // report from inside a call.
        EXPECT_FALSE(browsed.bUnavailable);
        EXPECT_FALSE(announced.bUnavailable);
        EXPECT_TRUE(
            ProcessEventsUntil([&] { return browsed.bUnavailable && announced.bUnavailable; }));
        LetLateEventsArrive();
        EXPECT_TRUE(browsed.found.empty());
        EXPECT_TRUE(announced.published.empty());
        EXPECT_TRUE(pPublisher->PublishedName().isEmpty());
    }
    EXPECT_FALSE(busWithoutAvahi.WasAvahiStarted());
}

} // namespace

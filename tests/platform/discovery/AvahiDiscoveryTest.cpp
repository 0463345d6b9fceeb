/*
 * Runs discovery against real Avahi daemons on two sandbox machines, a and b, from one test
 * process; the bus in force when an object is made decides its machine. Browsers and publishers
 * report into a CDiscoveryRecord, and the tests turn the event loop until the record shows what
 * they wait for. Where an entry must not appear or vanish, a fixed time passes before the check.
 * Avahi's own command-line tools play the other programs. Port numbers differ from test to test,
 * since an address and port together stand for one player.
 */
#include "platform/DiscoveryModule.h"
#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/QStringPrinter.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AvahiDiscovery : public ::testing::Test
{
protected:
    // GTEST_SKIP in SetUp also keeps the test's body from running, so without the sandbox the
    // tests are reported as skipped, not failed.
    void SetUp() override
    {
        if (const QString strWhy = sandbox::UnavailableReason(); !strWhy.isEmpty())
            GTEST_SKIP() << "needs the two machines of tools/avahi-sandbox: "
                         << strWhy.toStdString();
    }

    static std::unique_ptr<IPlayerBrowser> Browse(char cMachine, CDiscoveryRecord& record)
    {
        // The bus setting ends with this function, while the returned browser goes on working with
        // its machine. That lets a test hold a browser on b and a publisher on a at the same time.
        const CSystemBusAt bus(sandbox::Bus(cMachine));
        return DiscoveryModule()->NewBrowser(record.BrowserEventsInto());
    }

    // A publisher of machine a, announcing `strPlayer` at a's address and `nPort`.
    static std::unique_ptr<IPlayerPublisher> Announce(
        int nPort, const QString& strPlayer, CDiscoveryRecord& record)
    {
        const CSystemBusAt bus(sandbox::Bus('a'));
        auto pPublisher = DiscoveryModule()->NewPublisher(record.PublisherEventsInto());
        // Publish is called while the bus setting still stands, so both making the publisher and
        // announcing fall under machine a.
        pPublisher->Publish(sandbox::Address('a'), nPort, strPlayer);
        return pPublisher;
    }

    // Another program's announcement on `cMachine`, through Avahi's own tool; true once
    // established.
    static bool AnnounceElsewhere(QProcess& process, char cMachine, const QString& strName,
        int nPort,
        const QStringList& text = {QStringLiteral("txtvers=1"), QStringLiteral("proto=1")})
    {
        // The announcement lasts as long as the process runs, so the caller keeps the QProcess
        // alive and passes it to End to take the name down.
        sandbox::Start(process, cMachine, QStringLiteral("avahi-publish"),
            QStringList{QStringLiteral("-s"), strName, QStringLiteral("_xiangqi._tcp"),
                QString::number(nPort)}
                + text);
        // Output is gathered across reads because "Established" may arrive split between two of
        // them.
        QByteArray output;
        return ProcessEventsUntil([&] {
            output += process.readAll();
            return output.contains("Established");
        });
    }

    static void End(QProcess& process)
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

TEST_F(AvahiDiscovery, TheOtherMachineFindsThePlayerWithAddressPortAndNameUntilWithdrawn)
{
    struct Case
    {
        QString strPlayer;
        QString strName; // what it is announced under
    };
    // A DNS label holds 63 bytes: one byte and 20 three-byte characters, the next one cut off
    // whole.
    const QString strLong
        = QStringLiteral("A") + QString(40, QChar(0x738B)) + QStringLiteral("@machine-a");
    // U+738B takes three bytes in UTF-8, so 1 + 20 * 3 = 61 bytes fit the label and a twenty-first
    // character would make 64.
    const Case kCases[] = {
        {QStringLiteral("Wang Wei@machine-a"), QStringLiteral("Wang Wei@machine-a")},
        {strLong, QStringLiteral("A") + QString(20, QChar(0x738B))},
    };
    int nPort = 4101;
    // The port is raised before use, giving 4102 and 4103: with a port of its own, the second
    // player can't be taken for a rename of the first.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.strPlayer.toStdString());
        CDiscoveryRecord browsed;
        CDiscoveryRecord announced;
        const auto pBrowser = Browse('b', browsed);
        const auto pPublisher = Announce(++nPort, c.strPlayer, announced);
        // The other machine may hear of it before this one's daemon says it is established.
        ASSERT_TRUE(ProcessEventsUntil(
            [&] { return browsed.Found(c.strName) && !announced.published.empty(); }));
        EXPECT_EQ(announced.published, std::vector<QString>{c.strName});
        EXPECT_EQ(pPublisher->PublishedName(), c.strName);
        const DiscoveredPlayer player = *browsed.Found(c.strName);
        // The whole name arrives even where the announced one was cut: the long case is found
        // under 21 characters but still yields all 41 and the "@machine-a".
        EXPECT_EQ(player.strPlayer, c.strPlayer);
        EXPECT_EQ(player.strAddress, sandbox::Address('a'));
        EXPECT_EQ(player.nPort, nPort);
        EXPECT_FALSE(player.bThisMachine);

        pPublisher->Withdraw();
        // The publisher forgets its name at once, without the event loop; the browser on the other
        // machine learns of it only through later events.
        EXPECT_TRUE(pPublisher->PublishedName().isEmpty());
        ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.gone.empty(); }));
        EXPECT_EQ(browsed.gone, std::vector<QString>{c.strName});
        EXPECT_EQ(browsed.found.size(), 1u);
        EXPECT_FALSE(browsed.bUnavailable || announced.bUnavailable);
    }
}

// Only the interface of the address waited on carries the announcement.
TEST_F(AvahiDiscovery, AnnouncedOnTheInterfaceOfItsAddressOnly)
{
    CDiscoveryRecord browsed;
    CDiscoveryRecord announced;
    const auto pBrowser = Browse('b', browsed);
    const auto pPublisher = Announce(4111, QStringLiteral("Li Na@machine-a"), announced);
    // Once our own browser has the entry, the announcement has reached machine b, so the one-shot
    // listing below does not start too early.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.found.empty(); }));
    QProcess browse;
    // With -p avahi-browse prints one line per entry with fields split by semicolons, and with -t
    // it exits after listing what it knows, which lets waitForFinished succeed.
    sandbox::Start(browse, 'b', QStringLiteral("avahi-browse"),
        {QStringLiteral("-pt"), QStringLiteral("_xiangqi._tcp")});
    ASSERT_TRUE(browse.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(browse.readAll()).split(QLatin1Char('\n'));
    QStringList interfaces;
    for (const QString& strLine : lines) {
        if (strLine.startsWith(QLatin1Char('+')))
            interfaces << strLine.section(QLatin1Char(';'), 1, 1);
    }
    // A line such as "+;net0;IPv4;..." gives "net0" as its field 1. Comparing the whole list also
    // fails on a second line for the same interface.
    EXPECT_EQ(interfaces, QStringList{QStringLiteral("net0")});
}

TEST_F(AvahiDiscovery, AClashTakesTheNameAvahiOffers)
{
    int nPort = 4120;
    // A holder on b makes the clash one between two daemons, a holder on a one within the
    // publisher's own daemon. The holder's letter is part of the name, so the two rounds don't
    // clash with each other.
    for (const char cHolder : {'b', 'a'}) {
        SCOPED_TRACE(std::string("the name is held on machine ") + cHolder);
        const QString strName = QStringLiteral("Zhang San %1@machine-a").arg(QLatin1Char(cHolder));
        QProcess holder;
        ASSERT_TRUE(AnnounceElsewhere(holder, cHolder, strName, 4999));
        CDiscoveryRecord browsed;
        CDiscoveryRecord announced;
        const auto pBrowser = Browse('b', browsed);
        const auto pPublisher = Announce(++nPort, strName, announced);
        ASSERT_TRUE(ProcessEventsUntil([&] { return !announced.published.empty(); }));
        const QString strTaken = announced.published.back();
        EXPECT_EQ(strTaken, strName + QStringLiteral(" #2"));
        EXPECT_EQ(pPublisher->PublishedName(), strTaken);
        ASSERT_TRUE(ProcessEventsUntil([&] { return browsed.Found(strTaken); }));
        EXPECT_EQ(browsed.Found(strTaken)->nPort, nPort);
        // Only the announced name gets the " #2"; the player's name still arrives as it was given
        // to Publish.
        EXPECT_EQ(browsed.Found(strTaken)->strPlayer, strName);
        End(holder);
    }
}

TEST_F(AvahiDiscovery, AnnouncementsOfAnotherProtocolAreNotListed)
{
    CDiscoveryRecord browsed;
    const auto pBrowser = Browse('a', browsed);
    QProcess other;
    QProcess older;
    QProcess ours;
    // The three differ in their text: proto=2, no proto at all, and the default proto=1, which
    // alone may be listed.
    ASSERT_TRUE(AnnounceElsewhere(other, 'b', QStringLiteral("Other@machine-b"), 4131,
        {QStringLiteral("txtvers=1"), QStringLiteral("proto=2")}));
    ASSERT_TRUE(AnnounceElsewhere(
        older, 'b', QStringLiteral("Bare@machine-b"), 4132, {QStringLiteral("txtvers=1")}));
    ASSERT_TRUE(AnnounceElsewhere(ours, 'b', QStringLiteral("Ours@machine-b"), 4133));
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return browsed.Found(QStringLiteral("Ours@machine-b")); }));
    EXPECT_EQ(browsed.Found(QStringLiteral("Ours@machine-b"))->strAddress, sandbox::Address('b'));
    // The condition is never true, so this simply runs the event loop for the full 500 ms, giving
    // the unwanted entries time to show up if they were let through.
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(browsed.Found(QStringLiteral("Other@machine-b")));
    EXPECT_FALSE(browsed.Found(QStringLiteral("Bare@machine-b")));
    for (QProcess* pProcess : {&other, &older, &ours})
        End(*pProcess);
}

// One address and port is one waiting player: a new name there replaces the old one.
TEST_F(AvahiDiscovery, ANewNameAtTheSameAddressAndPortIsARename)
{
    CDiscoveryRecord browsed;
    CDiscoveryRecord announced;
    const auto pBrowser = Browse('b', browsed);
    const auto pPublisher = Announce(4141, QStringLiteral("Before@machine-a"), announced);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.found.empty(); }));
    CDiscoveryRecord announcedAgain;
    // The first publisher is still announcing, so the browser sees both names at one address and
    // port, and the later one must win.
    auto pRenamed = Announce(4141, QStringLiteral("After@machine-a"), announcedAgain);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.renamed.empty(); }));
    EXPECT_EQ(browsed.renamed.front().first, QStringLiteral("Before@machine-a"));
    EXPECT_EQ(browsed.renamed.front().second.strName, QStringLiteral("After@machine-a"));
    EXPECT_EQ(browsed.renamed.front().second.strAddress, sandbox::Address('a'));
    // A rename is reported through `renamed` alone; a `found` event as well would give a listener
    // two entries for one player.
    EXPECT_FALSE(browsed.Found(QStringLiteral("After@machine-a")));
    // The old name's own goodbye, when it comes, is no second change.
    const auto Gone = [&](const char* szName) {
        return std::find(browsed.gone.begin(), browsed.gone.end(), QLatin1String(szName))
            != browsed.gone.end();
    };
    pPublisher->Withdraw();
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(1500));
    EXPECT_FALSE(Gone("Before@machine-a"));
    // Destroying the publisher, with no call to Withdraw, must take the name down too. The entry
    // now goes under its new name.
    pRenamed.reset();
    EXPECT_TRUE(ProcessEventsUntil([&] { return Gone("After@machine-a"); }));
}

// Announced on both links, a player stays listed once, until it is gone from both.
TEST_F(AvahiDiscovery, APlayerSeenOnTwoInterfacesIsOneEntryUntilGoneFromBoth)
{
    CDiscoveryRecord browsed;
    const auto pBrowser = Browse('b', browsed);
    QProcess both;
    // avahi-publish is used here because it announces on every interface by default, whereas our
    // publisher keeps to the one of its address.
    ASSERT_TRUE(AnnounceElsewhere(both, 'a', QStringLiteral("Both@machine-a"), 4161));
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return browsed.Found(QStringLiteral("Both@machine-a")); }));
    // Taken off one link and put back: seen again there, still one entry.
    for (const char* szState : {"down", "up"}) {
        SCOPED_TRACE(szState);
        QProcess link;
        // The link is switched on b, the browser's side, so the announcing process on a is left
        // alone. "down" must not report the player gone while the other link still carries it, and
        // "up" must not report it found again.
        sandbox::Start(link, 'b', QStringLiteral("ip"),
            {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("net1"),
                QString::fromLatin1(szState)});
        ASSERT_TRUE(link.waitForFinished(5000));
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(2500));
        EXPECT_TRUE(browsed.gone.empty());
        EXPECT_EQ(browsed.found.size(), 1u);
    }
    End(both);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.gone.empty(); }));
    EXPECT_EQ(browsed.gone, std::vector<QString>{QStringLiteral("Both@machine-a")});
}

TEST_F(AvahiDiscovery, ADaemonThatStopsMakesBothUnavailable)
{
    CDiscoveryRecord browsed;
    CDiscoveryRecord announced;
    const auto pBrowser = Browse('b', browsed);
    const auto pPublisher = Announce(4151, QStringLiteral("Zhao Liu@machine-a"), announced);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !browsed.found.empty(); }));
    ASSERT_TRUE(sandbox::Tool({QStringLiteral("stop"), QStringLiteral("b")}));
    EXPECT_TRUE(ProcessEventsUntil([&] { return browsed.bUnavailable; }));
    // Machine a's daemon still runs, so losing b's must not touch the publisher.
    EXPECT_FALSE(announced.bUnavailable);
    ASSERT_TRUE(sandbox::Tool({QStringLiteral("stop"), QStringLiteral("a")}));
    EXPECT_TRUE(ProcessEventsUntil([&] { return announced.bUnavailable; }));
    EXPECT_TRUE(pPublisher->PublishedName().isEmpty());
    // Both daemons are started again, since the sandbox machines outlive this test and other tests
    // rely on them.
    EXPECT_TRUE(sandbox::Tool({QStringLiteral("start"), QStringLiteral("a")}));
    EXPECT_TRUE(sandbox::Tool({QStringLiteral("start"), QStringLiteral("b")}));
}

} // namespace

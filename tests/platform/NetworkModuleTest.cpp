#include "platform/NetworkModule.h"

#include "platform/HostIdentity.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ProcessMaps.h"

#include <QString>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The network libraries come with the first use of the network, not with the program; the host
// name alone needs none.
TEST(NetworkModule, NetworkLibrariesLoadAtTheFirstUse)
{
    ASSERT_FALSE(IsMapped("libQt6Network"));
    EXPECT_FALSE(GetHostName().isEmpty());
    EXPECT_FALSE(IsMapped("libQt6Network"));
    INetworkModule* pNetwork = NetworkModule();
    ASSERT_TRUE(pNetwork);
    EXPECT_TRUE(IsMapped("libchess_network"));
    EXPECT_TRUE(IsMapped("libQt6Network"));
    EXPECT_EQ(NetworkModule(), pNetwork);
}

TEST(NetworkModule, TypedAddressesAreIPv4Only)
{
    struct Case
    {
        const char* szTyped;
        const char* szAddress; // empty: refused
    };
    const Case kCases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"  10.1.2.3 \t", "10.1.2.3"},
        {"::1", ""},
        {"256.1.1.1", ""},
        {"host.example", ""},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szTyped);
        EXPECT_EQ(NetworkModule()->ParseIPv4(QString::fromLatin1(c.szTyped)),
            QString::fromLatin1(c.szAddress));
    }
}

// A connect that the other end never answers is given up at the time limit: a listener on
// 127.0.0.1 whose queue is full, so that the system drops every further connect request.
TEST(NetworkModule, AConnectNotMadeInTimeIsGivenUp)
{
    const int nListener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(nListener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof address;
    ASSERT_EQ(bind(nListener, reinterpret_cast<sockaddr*>(&address), nLength), 0);
    ASSERT_EQ(listen(nListener, 0), 0);
    ASSERT_EQ(getsockname(nListener, reinterpret_cast<sockaddr*>(&address), &nLength), 0);
    const int nPort = ntohs(address.sin_port);
    // Fills the queue: connections the listener never takes.
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int nFiller = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(nFiller, reinterpret_cast<sockaddr*>(&address), nLength);
        fillers.push_back(nFiller);
    }

    std::unique_ptr<IPartnerLink> pLink = NetworkModule()->NewLink(4096);
    std::vector<int> events;
    pLink->SetNotify([&events](int nEvent) { events.push_back(nEvent); });
    pLink->Connect(QStringLiteral("127.0.0.1"), nPort, 300);
    EXPECT_TRUE(ProcessEventsUntil([&] { return !events.empty(); }));
    EXPECT_TRUE(pLink->IsClosed());
    EXPECT_FALSE(pLink->IsConnected());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), ids::FD_CLOSE);
    for (const int nFiller : fillers)
        close(nFiller);
    close(nListener);
}

} // namespace

#include "platform/NetworkModule.h"

#include "platform/HostIdentity.h"
#include "tests/support/ProcessMaps.h"

#include <QString>
#include <gtest/gtest.h>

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

} // namespace

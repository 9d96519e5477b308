// The reader's own thread follows the machine's addresses: one the machine gets or loses
// shows in the set within a reading period, without a caller asking for a fresh reading.
#include "waituntil.h"

#include <tamsuproxyclient/localipaddrreader.h>

#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <QProcess>

#include <set>
#include <string>

TEST(LocalAddressReading, anAddressGainedOrLostShowsWithinAPeriod)
{
    if (!QNetworkInterface::interfaceFromName(QStringLiteral("kvcard0")).isValid())
        GTEST_SKIP() << "needs the test's own network";
    LocalIpAddrReader reader;
    const auto holds = [&reader] {
        std::set<std::string> addresses;
        reader.getLocalIpSet(addresses);
        return addresses.count("198.51.100.9") == 1;
    };
    ASSERT_FALSE(holds());
    const int period = LocalIpAddrReader::kReadIntervalMs + 3000;
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"addr", "add", "198.51.100.9/24", "dev", "kvcard0"}), 0);
    EXPECT_TRUE(testhelpers::waitUntil(holds, period));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"addr", "del", "198.51.100.9/24", "dev", "kvcard0"}), 0);
    EXPECT_TRUE(testhelpers::waitUntil([&] { return !holds(); }, period));
}

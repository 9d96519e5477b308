// A port's worker takes what it is handed on its own thread: an empty reply is dropped
// there, and the worker goes idle and stops as usual.

#include "discoverytestsupport.h"

#include <pemoserverdiscovery/devicebaseinfoquery.h>

#include <gtest/gtest.h>

using namespace DiscoveryTest;

TEST(PortWorkerReplies, anEmptyReplyIsDropped)
{
    DeviceBaseInfoQuery query("127.0.0.9:5203");
    ASSERT_TRUE(query.init());
    EXPECT_EQ(query.onDealDeviceBasicInfoRsp(nullptr), 0);
    EXPECT_TRUE(eventually([&] { return query.isIdle(); }));
    EXPECT_FALSE(query.isFinding());
    query.unInit();
}

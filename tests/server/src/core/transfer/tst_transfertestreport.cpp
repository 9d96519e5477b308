// The test hook that feeds bytes to a port as if its device had pushed them: a network
// link's report goes to the clients, a serial or USB link takes none.

#include "transfertestsupport.h"

using namespace TransferTest;
using namespace INTER_ST;

namespace {

class LinkOfKind : public ScriptedLink
{
public:
    explicit LinkOfKind(emLinkType type) : ScriptedLink(kPort, kDevice) { setDeviceType(type); }
};

class TestReportTest : public TransferFixture
{
};

} // namespace

TEST_F(TestReportTest, onlyANetworkLinkTakesATestReport)
{
    const struct {
        emLinkType type;
        std::size_t reports;
    } cases[] = {{LINK_TYPE_LAN, 1}, {LINK_TYPE_COM, 0}, {LINK_TYPE_USB, 0}};
    std::uint64_t label = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_table->removeDevice(kPort);
        auto link = addLink<ScriptedLink>(std::make_shared<LinkOfKind>(c.type));
        // The port's controller knows its link once it served a request.
        ASSERT_EQ(distribute(dataRequest("clientA", label, kDevice, 0, 4, 3000)), 0);
        ASSERT_TRUE(link->waitForWrites(1));
        link->answer(0);
        ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1));
        const std::size_t before = m_replies.replies().size();

        manager()->test_AutoPush(kPort, DeviceEmu::pushedReport(0x10, "state", 9));
        std::size_t reports = 0;
        const std::vector<Recorded> all = m_replies.replies();
        for (std::size_t i = before; i < all.size(); ++i)
            reports += all[i].message->msgtype_ == MSG_DEVICE_AUTO_REPORT_RESPONSE ? 1 : 0;
        EXPECT_EQ(reports, c.reports);
        adapter()->destroyMsgSendThread(kPort);
        ++label;
    }
}

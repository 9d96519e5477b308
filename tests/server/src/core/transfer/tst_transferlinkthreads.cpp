// Who writes a port's requests: on serial and USB links every request goes out on the
// port's send thread, never on the thread that queued it or on the one that delivered
// the reply before it (their writes block), while a network link's register requests
// are handed over by those threads.

#include "transfertestsupport.h"

#include <thread>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

// The in-process link as a link of the given kind.
class KindOfLink : public ScriptedLink
{
public:
    explicit KindOfLink(emLinkType type) : ScriptedLink(kPort, kDevice) { setDeviceType(type); }
};

class LinkThreadTest : public TransferFixture
{
protected:
    std::shared_ptr<ScriptedLink> linkOf(emLinkType type)
    {
        auto link = std::make_shared<KindOfLink>(type);
        link->setMaxHugePacketLen(16);
        return addLink<ScriptedLink>(link);
    }
    bool finished(std::uint64_t label)
    {
        return m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1);
    }
};

} // namespace

TEST_F(LinkThreadTest, serialAndUsbRequestsStayOnTheSendThread)
{
    const struct
    {
        const char* name;
        emLinkType type;
        bool handedOverHere;
        std::uint64_t label;
    } cases[] = {
        {"serial", LINK_TYPE_COM, false, 10},
        {"USB", LINK_TYPE_USB, false, 20},
        {"network (the other side)", LINK_TYPE_LAN, true, 30},
    };
    const std::thread::id self = std::this_thread::get_id();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<ScriptedLink> link = linkOf(c.type);
        // Queued into an idle port, then one queued behind it and handed over when the
        // reply to the first is delivered on this thread.
        ASSERT_EQ(distribute(dataRequest("clientA", c.label, kDevice, 0, 4, 3000)), 0);
        ASSERT_TRUE(link->waitForWrites(1));
        ASSERT_EQ(distribute(dataRequest("clientA", c.label + 1, kDevice, 0, 4, 3000)), 0);
        link->answer(0);
        ASSERT_TRUE(link->waitForWrites(2));
        link->answer(1);
        ASSERT_TRUE(finished(c.label));
        ASSERT_TRUE(finished(c.label + 1));
        const std::vector<std::thread::id> writers = link->writers();
        ASSERT_EQ(writers.size(), 2u);
        if (c.handedOverHere) {
            EXPECT_EQ(writers[0], self);
            EXPECT_EQ(writers[1], self);
        } else {
            EXPECT_NE(writers[0], self);
            EXPECT_EQ(writers[1], writers[0]) << "both on the port's one send thread";
        }
        EXPECT_TRUE(adapter()->destroyMsgSendThread(kPort));
        EXPECT_FALSE(adapter()->destroyMsgSendThread(kPort)) << "the port's thread is already gone";
        m_table->removeDevice(kPort);
    }
}

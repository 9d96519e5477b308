// A transfer of several frames that ends before its last frame: a cancel of its client,
// a frame without an answer in time or a link that closed before the next frame ends it
// with one final reply, no frame after that goes out, and the port serves the next
// request.

#include "transfertestsupport.h"

using namespace TransferTest;
using namespace INTER_ST;

namespace {

class InterruptedTransferTest : public ScriptedLinkFixture
{
protected:
    void SetUp() override
    {
        ScriptedLinkFixture::SetUp();
        m_link->setMaxHugePacketLen(16);
    }
    Message finalOf(std::uint64_t label)
    {
        EXPECT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1)) << "label " << label;
        const std::vector<Message> finals = m_replies.of(MSG_PROTOL_DATA_RESPONSE, label);
        return finals.empty() ? nullptr : finals.front();
    }
};

} // namespace

TEST_F(InterruptedTransferTest, aTransferEndedAfterItsFirstFrameFreesThePort)
{
    enum class End { Cancel, TimeOut, LinkClosed };
    const struct {
        End end;
        std::uint64_t timeOut;
        Triple triple;
    } cases[] = {{End::Cancel, 30000, {252, 7, 255}}, {End::TimeOut, 300, {252, 5, 255}},
                 {End::LinkClosed, 30000, {5, 4, 255}}};
    std::uint64_t label = 10;
    std::size_t writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(label);
        // 64 bytes at 16 a frame: four frames, of which only the first is answered.
        ASSERT_EQ(distribute(dataRequest("clientA", label, kDevice, 0, 64, c.timeOut)), 0);
        ASSERT_TRUE(m_link->waitForWrites(writes + 1));
        if (c.end == End::LinkClosed)
            m_link->close();
        m_link->answer(writes);
        const std::size_t framesOut = c.end == End::LinkClosed ? 1 : 2;
        ASSERT_TRUE(m_link->waitForWrites(writes + framesOut));
        ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_DOING_RESPONSE, label, 1));
        if (c.end == End::Cancel)
            adapter()->clearClientAllRequstMsg("clientA");
        const Message final = finalOf(label);
        ASSERT_TRUE(final);
        EXPECT_EQ(tripleOf(final), c.triple);
        writes += framesOut;
        m_link->open();

        // The frames left of it never go out; the next request is written and answered.
        ASSERT_EQ(distribute(dataRequest("clientB", label + 100, kDevice, 0, 4, 3000)), 0);
        ASSERT_TRUE(m_link->waitForWrites(writes + 1));
        m_link->answer(writes);
        const Message next = finalOf(label + 100);
        ASSERT_TRUE(next);
        EXPECT_EQ(tripleOf(next), (Triple{0, 1, 0}));
        ++writes;
        EXPECT_EQ(m_link->written().size(), writes);
        EXPECT_EQ(ReplyRecorder::count(m_replies.replies(), MSG_PROTOL_DATA_RESPONSE, label), 1u);
        ++label;
    }
}

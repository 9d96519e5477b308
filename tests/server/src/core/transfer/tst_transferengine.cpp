// The send queue and the transfer engine against an in-process link whose replies
// the test releases: frame by frame progress, early ends, time-out 0, pushed reports,
// unsendable requests, cancels, special mode and the exactly-one-final-reply rule.

#include "transfertestsupport.h"

#include <pemoservertransfer/devicetransfercontroller.h>
#include <pemoservertransfer/msgsendthread.h>
#include <tamsumsgdispatcher/afterrequestpass.h>
#include <tamsumsgdispatcher/requestdispatcher.h>

#include <atomic>
#include <thread>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

class TransferEngineTest : public ScriptedLinkFixture
{
protected:
    void SetUp() override
    {
        ScriptedLinkFixture::SetUp();
        m_link->setMaxHugePacketLen(16);
    }
    // Waits for the final reply of a data request and returns it.
    Message finalOf(std::uint64_t label)
    {
        EXPECT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1)) << "label " << label;
        const std::vector<Message> finals = m_replies.of(MSG_PROTOL_DATA_RESPONSE, label);
        return finals.empty() ? nullptr : finals.front();
    }
};

std::vector<int> progressOf(const ReplyRecorder& replies, std::uint64_t label)
{
    std::vector<int> percents;
    for (const Message& m : replies.of(MSG_PROTOL_DATA_DOING_RESPONSE, label))
        percents.push_back(static_cast<const ProtolDataDoing_Response&>(*m).m_process);
    return percents;
}

} // namespace

TEST_F(TransferEngineTest, nonZeroAcknowledgeEndsAMultiFrameWriteEarly)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 1, kDevice, 1, 64, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    ASSERT_TRUE(m_link->waitForWrites(2));
    m_link->answer(1, 5);
    const Message final = finalOf(1);
    ASSERT_TRUE(final);
    EXPECT_EQ(tripleOf(final).comm, 1);
    EXPECT_EQ(tripleOf(final).ack, 5);
    EXPECT_EQ(progressOf(m_replies, 1), std::vector<int>{25});
    EXPECT_EQ(m_link->written().size(), 2u); // frames 3 and 4 never go out
}

TEST_F(TransferEngineTest, timeOutZeroIsForSingleFrames)
{
    const struct {
        std::size_t length;
        Triple triple;
        std::size_t writes;
    } cases[] = {{8, {0, 1, 0}, 1}, {16, {0, 1, 0}, 1}, {17, {6, 7, 255}, 0}, {40, {6, 7, 255}, 0}};
    std::uint64_t label = 10;
    std::size_t writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ASSERT_EQ(distribute(dataRequest("clientA", label, kDevice, 1, c.length, 0)), 0);
        const Message final = finalOf(label);
        ASSERT_TRUE(final);
        EXPECT_EQ(tripleOf(final), c.triple);
        EXPECT_TRUE(static_cast<const ProtolData_Response&>(*final).m_response.data.empty());
        writes += c.writes;
        EXPECT_EQ(m_link->written().size(), writes);
        ++label;
    }
    // A late device answer to the time-out-0 frame changes nothing.
    m_link->answer(0);
    ASSERT_EQ(distribute(dataRequest("clientA", 20, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(writes + 1));
    m_link->answer(writes);
    EXPECT_EQ(tripleOf(finalOf(20)), (Triple{0, 1, 0}));
    EXPECT_EQ(ReplyRecorder::count(m_replies.replies(), MSG_PROTOL_DATA_RESPONSE, 10), 1u);
}

TEST_F(TransferEngineTest, pushedReportInTheReplysReadGoesOutFirstAndIsAcknowledged)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 20, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->deliver(DeviceEmu::pushedReport(0x10, "state", 9) + m_link->replyTo(0));
    ASSERT_TRUE(finalOf(20));
    const std::vector<Recorded> all = m_replies.replies();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2].message->msgtype_, MSG_DEVICE_AUTO_REPORT_RESPONSE);
    EXPECT_EQ(all[all.size() - 2].message->packagekey_, AUTO_CONNECT_DEVICE_CLIENT_KEY);
    EXPECT_EQ(all[all.size() - 2].message->msgSourceType_, MSG_SOURCE_LINK_AUTO_REPORT);
    ASSERT_EQ(m_link->written().size(), 2u); // the request and the report's acknowledgement
    EXPECT_EQ(static_cast<std::uint8_t>(m_link->written()[1][0]), 0xAA);
}

TEST_F(TransferEngineTest, addressChangeDropsThePortOnlyWhenTheDeviceConfirmed)
{
    // Silent, refusing (acknowledge 5) and confirming device; removals count up.
    const struct {
        bool answer;
        int ack;
        std::size_t removals;
        Triple triple;
    } cases[] = {{false, 0, 0, {252, 5, 255}}, {true, 5, 0, {0, 1, 5}}, {true, 0, 1, {0, 1, 0}}};
    std::uint64_t label = 30;
    for (const auto& c : cases) {
        auto request = std::make_shared<ModifyDeviceIp_Request>();
        request->packagekey_ = "clientA";
        request->proxyLabelNo = label;
        request->m_strDeviceKey = kDevice;
        request->m_strNewIpAddr = "127.0.0.77";
        request->m_strProtocolTag = "3rd-proto";
        request->m_nPackageRWType = 1;
        request->m_timeout = 150;
        request->m_request = frameData(1, 0x00300000, 4);
        const std::size_t before = m_link->written().size();
        ASSERT_EQ(distribute(request), 0);
        ASSERT_TRUE(m_link->waitForWrites(before + 1));
        if (c.answer)
            m_link->answer(before, c.ack);
        ASSERT_TRUE(m_replies.waitForCount(MSG_MODIFY_DEVICE_IP_RESPONSE, label, 1));
        EXPECT_EQ(tripleOf(m_replies.of(MSG_MODIFY_DEVICE_IP_RESPONSE, label).front()), c.triple);
        EXPECT_EQ(m_table->removalRequests().size(), c.removals);
        ++label;
    }
}

// A request that fails after one that got data carries none of that data.
TEST_F(TransferEngineTest, aFailedRequestNeverCarriesTheDataOfTheOneBefore)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 80, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    const Message first = finalOf(80);
    ASSERT_TRUE(first);
    ASSERT_FALSE(static_cast<const ProtolData_Response&>(*first).m_response.data.empty());

    ASSERT_EQ(distribute(dataRequest("clientA", 81, kDevice, 0, 4, 50)), 0); // never answered
    const Message second = finalOf(81);
    ASSERT_TRUE(second);
    EXPECT_EQ(tripleOf(second), (Triple{252, 5, 255}));
    EXPECT_TRUE(static_cast<const ProtolData_Response&>(*second).m_response.data.empty());
}

TEST_F(TransferEngineTest, requestsThatCannotBeSentAreAnsweredAndTheNextFollows)
{
    // Closed link: (5, 4, 255) without a write. A failed write: (9, 4, 255).
    m_link->close();
    ASSERT_EQ(distribute(dataRequest("clientA", 40, kDevice, 0, 4, 3000)), 0);
    EXPECT_EQ(tripleOf(finalOf(40)), (Triple{5, 4, 255}));
    m_link->open();
    m_link->setWriteResult(54);
    ASSERT_EQ(distribute(dataRequest("clientA", 41, kDevice, 0, 4, 3000)), 0);
    EXPECT_EQ(tripleOf(finalOf(41)), (Triple{9, 4, 255}));
    m_link->setWriteResult(0);

    // The queue serves the link of its latest add; one that has gone by the time its
    // request reaches the head is answered (5, 4, 255) and the next request follows.
    const std::shared_ptr<MsgSendThread> thread = manager()->findMsgSendThread(kPort);
    ASSERT_EQ(thread->addMsgSendList(MSG_PROTOL_DATA_REQUEST, dataRequest("clientA", 42, kDevice, 0, 4, 30000), m_link,
                                     MSG_PRIORITY_COMMON),
              0);
    ASSERT_TRUE(m_link->waitForWrites(2));
    auto gone = std::make_shared<ScriptedLink>(kPort, kDevice);
    ASSERT_EQ(thread->addMsgSendList(MSG_PROTOL_DATA_REQUEST, dataRequest("clientA", 43, kDevice, 0, 4, 3000), gone,
                                     MSG_PRIORITY_COMMON),
              0);
    gone.reset();
    m_link->answer(1);
    EXPECT_EQ(tripleOf(finalOf(42)), (Triple{0, 1, 0}));
    EXPECT_EQ(tripleOf(finalOf(43)), (Triple{5, 4, 255}));
    ASSERT_EQ(distribute(dataRequest("clientA", 44, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(3));
    m_link->answer(2);
    EXPECT_EQ(tripleOf(finalOf(44)), (Triple{0, 1, 0}));
}

TEST_F(TransferEngineTest, aRegisterRequestIsHandedOverByTheThreadThatQueuedItOnceItsPassEndsOrThatEndedTheOneBefore)
{
    const std::thread::id self = std::this_thread::get_id();
    // Queued into an idle port during a request pass: nothing is written while the pass
    // holds the request list; the pushing thread writes it once the pass has ended.
    struct Distributor : Tamsu::NOTIFY::IObserver
    {
        TransferEngineTest* test = nullptr;
        std::size_t writesInPass = 99;
        void update(std::shared_ptr<InterProtocolBase> request) override
        {
            EXPECT_EQ(test->distribute(std::move(request)), 0);
            writesInPass = test->m_link->writers().size();
        }
    };
    auto distributor = std::make_shared<Distributor>();
    distributor->test = this;
    auto requests = std::make_shared<Tamsu::NOTIFY::Notify>();
    requests->add(distributor);
    Tamsu::RequestDispatcher dispatcher(requests);
    ASSERT_TRUE(dispatcher.pushPackage(dataRequest("clientA", 60, kDevice, 0, 4, 3000)));
    EXPECT_EQ(distributor->writesInPass, 0u);
    ASSERT_EQ(m_link->writers().size(), 1u);
    EXPECT_EQ(m_link->writers()[0], self);
    // Queued behind it, then handed over by the thread that delivers the reply.
    ASSERT_EQ(distribute(dataRequest("clientA", 61, kDevice, 0, 4, 3000)), 0);
    EXPECT_EQ(m_link->writers().size(), 1u);
    m_link->answer(0);
    ASSERT_EQ(m_link->writers().size(), 2u);
    EXPECT_EQ(m_link->writers()[1], self);
    EXPECT_EQ(tripleOf(finalOf(60)), (Triple{0, 1, 0}));

    // A request that ends badly (no answer in time) leaves the next to the send thread.
    ASSERT_EQ(distribute(dataRequest("clientA", 62, kDevice, 0, 4, 50)), 0);
    m_link->answer(1);
    EXPECT_EQ(tripleOf(finalOf(61)), (Triple{0, 1, 0}));
    EXPECT_EQ(tripleOf(finalOf(62)), (Triple{252, 5, 255}));
    ASSERT_EQ(distribute(dataRequest("clientA", 63, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(4));
    EXPECT_NE(m_link->writers()[3], self);

    // So do file requests, read and cut before they are sent.
    ASSERT_EQ(distribute(fileRequest("clientB", 65, kDevice, "/unused", true, 6, 3000)), 0);
    m_link->answer(3);
    EXPECT_EQ(tripleOf(finalOf(63)), (Triple{0, 1, 0}));
    ASSERT_TRUE(m_link->waitForWrites(5));
    EXPECT_NE(m_link->writers()[4], self);
}

TEST_F(TransferEngineTest, theNextRequestReachesTheDeviceBeforeTheReplyToTheOneBeforeIsSent)
{
    std::atomic<std::size_t> writesAtFirstReply{0};
    m_replies.onReply = [&](const Message& reply) {
        if (reply->msgtype_ == MSG_PROTOL_DATA_RESPONSE && reply->proxyLabelNo == 70)
            writesAtFirstReply = m_link->writers().size();
    };
    ASSERT_EQ(distribute(dataRequest("clientA", 70, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    ASSERT_EQ(distribute(dataRequest("clientB", 71, kDevice, 0, 4, 3000)), 0);
    m_link->answer(0);
    EXPECT_EQ(tripleOf(finalOf(70)), (Triple{0, 1, 0}));
    EXPECT_EQ(writesAtFirstReply.load(), 2u);
    m_link->answer(1);
    EXPECT_EQ(tripleOf(finalOf(71)), (Triple{0, 1, 0}));
    // Replies keep their order.
    std::vector<std::uint64_t> order;
    for (const Recorded& entry : m_replies.replies())
        order.push_back(entry.message->proxyLabelNo);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{70, 71}));
    m_replies.onReply = nullptr;
}

TEST_F(TransferEngineTest, theServersOwnSortPackageEndsWithoutAReplyAndEveryOtherRequestIsAnswered)
{
    // A sort package is a one-byte write to the register 00 00 00 01 (in frame order).
    constexpr std::uint32_t kSortRegister = 0x01000000;
    const struct {
        std::string client;
        std::uint8_t rw;
        std::uint32_t address;
        std::size_t length;
        bool answered;
    } cases[] = {
        {AUTO_CONNECT_DEVICE_CLIENT_KEY, 1, kSortRegister, 1, false},
        {CHECK_DEVCONNECT_CLIENT_KEY, 1, kSortRegister, 1, false},
        {"clientA", 1, kSortRegister, 1, true},                // a client's request is always answered
        {AUTO_CONNECT_DEVICE_CLIENT_KEY, 0, kSortRegister, 1, true}, // a read of the register is no sort
        {AUTO_CONNECT_DEVICE_CLIENT_KEY, 1, 0x00100000, 1, true},    // nor a write to another register
    };
    std::uint64_t label = 80;
    std::size_t writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(label);
        auto request = dataRequest(c.client, label, kDevice, c.rw, c.length, 3000);
        request->m_request = frameData(c.rw, c.address, c.length);
        ASSERT_EQ(distribute(request), 0);
        ASSERT_TRUE(m_link->waitForWrites(++writes));
        m_link->answer(writes - 1);
        // A client's request behind it: once that is answered, the one before was
        // answered too if it ever will be (replies keep their order).
        ASSERT_EQ(distribute(dataRequest("clientB", label + 100, kDevice, 0, 4, 3000)), 0);
        ASSERT_TRUE(m_link->waitForWrites(++writes));
        m_link->answer(writes - 1);
        ASSERT_TRUE(finalOf(label + 100));
        EXPECT_EQ(ReplyRecorder::count(m_replies.replies(), MSG_PROTOL_DATA_RESPONSE, label), c.answered ? 1u : 0u);
        ++label;
    }
}

TEST_F(TransferEngineTest, priorityIsKeptButDoesNotReorder)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 50, kDevice, 0, 4, 5000), 1), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    for (const auto& entry : {std::make_pair(51, 2), std::make_pair(52, 0), std::make_pair(53, 1)})
        ASSERT_EQ(distribute(dataRequest("clientA", entry.first, kDevice, 0, 4, 5000), entry.second), 0);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_link->waitForWrites(i + 1));
        m_link->answer(i);
        ASSERT_TRUE(finalOf(50 + i));
    }
    std::vector<std::uint64_t> order;
    for (const Recorded& entry : m_replies.replies())
        order.push_back(entry.message->proxyLabelNo);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{50, 51, 52, 53}));
}

TEST_F(TransferEngineTest, cancelAnswersTheClientsRequestsAndLeavesOthers)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 60, kDevice, 0, 4, 30000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    ASSERT_EQ(distribute(dataRequest("clientA", 61, kDevice, 0, 4, 30000)), 0);
    ASSERT_EQ(distribute(dataRequest("clientB", 62, kDevice, 0, 4, 30000)), 0);
    ASSERT_EQ(distribute(dataRequest("clientA", 63, kDevice, 0, 4, 30000)), 0);
    adapter()->clearClientRequestMsgByPort("clientA", kDevice);
    for (std::uint64_t label : {60, 61, 63})
        EXPECT_EQ(tripleOf(finalOf(label)), (Triple{252, 7, 255})) << label;
    ASSERT_TRUE(m_link->waitForWrites(2)); // clientB's request is served next
    m_link->answer(1);
    EXPECT_EQ(tripleOf(finalOf(62)), (Triple{0, 1, 0}));
    EXPECT_EQ(m_link->written().size(), 2u);
}

// The end of a request is matched by client key and queue id: a late end of another
// request of the same client leaves the one in service (and those behind it) queued.
TEST_F(TransferEngineTest, endOfAnotherRequestOfTheSameClientLeavesTheHeadQueued)
{
    const std::shared_ptr<MsgSendThread> thread = manager()->findMsgSendThread(kPort);
    ASSERT_EQ(distribute(dataRequest("clientA", 65, kDevice, 0, 4, 30000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    ASSERT_EQ(distribute(dataRequest("clientA", 66, kDevice, 0, 4, 30000)), 0);
    ASSERT_EQ(thread->queueSize(), 2u);

    MSG_Client stray;
    stray.m_strClientKey = "clientA";
    stray.m_nMsgId = 0; // no queued request has id 0
    thread->notifyMSGResponseAchieved(stray, true);
    EXPECT_EQ(thread->queueSize(), 2u);
    EXPECT_EQ(m_link->written().size(), 1u);

    m_link->answer(0);
    EXPECT_EQ(tripleOf(finalOf(65)), (Triple{0, 1, 0}));
    ASSERT_TRUE(m_link->waitForWrites(2));
    m_link->answer(1);
    EXPECT_EQ(tripleOf(finalOf(66)), (Triple{0, 1, 0}));
}

TEST_F(TransferEngineTest, specialModeEndsByItsHolderOrByItsTimeOut)
{
    const std::shared_ptr<MsgSendThread> thread = manager()->findMsgSendThread(kPort);
    // A port without a send thread takes no special mode.
    EXPECT_EQ(manager()->setSpecialPackageFlag("10.9.9.9:5200@none", specialRequest("clientA", 69, kDevice, true, 3)),
              MsgSendThreadManager::kNoSendThread);
    ASSERT_EQ(manager()->setSpecialPackageFlag(kPort, specialRequest("clientA", 70, kDevice, true, 3, 100000)), 0);
    EXPECT_EQ(manager()->setSpecialPackageFlag(kPort, specialRequest("clientB", 71, kDevice, false, 0)), 213);
    EXPECT_EQ(manager()->setSpecialPackageFlag(kPort, specialRequest("clientB", 72, kDevice, true, 4)), 213);
    EXPECT_EQ(thread->specialModeClient(), "clientA");

    // A new start of the holder replaces the first time-out: only the second one ends it.
    ASSERT_EQ(manager()->setSpecialPackageFlag(kPort, specialRequest("clientA", 73, kDevice, true, 5, 50)), 0);
    EXPECT_FALSE(m_link->isCheckDeviceConnetion());
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while ((thread->isSpecialModeOpen() || !m_link->isCheckDeviceConnetion()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_FALSE(thread->isSpecialModeOpen());
    EXPECT_TRUE(m_link->isCheckDeviceConnetion());
}

TEST_F(TransferEngineTest, replyTimeOutAndCancelTogetherGiveExactlyOneFinalReply)
{
    // Time-out, reply and cancel are all released at about the same moment.
    constexpr std::uint64_t kRounds = 40;
    for (std::uint64_t round = 0; round < kRounds; ++round) {
        const std::uint64_t label = 100 + round;
        ASSERT_EQ(distribute(dataRequest("clientA", label, kDevice, 0, 4, 20)), 0);
        ASSERT_TRUE(m_link->waitForWrites(round + 1));
        // Released together around the moment the 20 ms reply timer falls due.
        const auto moment = std::chrono::steady_clock::now() + std::chrono::milliseconds(15 + round % 10);
        std::thread replier([&] {
            std::this_thread::sleep_until(moment);
            m_link->answer(round);
        });
        std::thread canceller([&] {
            std::this_thread::sleep_until(moment);
            adapter()->clearClientAllRequstMsg("clientA");
        });
        replier.join();
        canceller.join();
        ASSERT_TRUE(finalOf(label));
    }
    // One more request on the port: whatever was still due for the rounds has come.
    ASSERT_EQ(distribute(dataRequest("clientB", 999, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(kRounds + 1));
    m_link->answer(kRounds);
    ASSERT_TRUE(finalOf(999));
    const std::vector<Recorded> all = m_replies.replies();
    for (std::uint64_t round = 0; round < kRounds; ++round)
        EXPECT_EQ(ReplyRecorder::count(all, MSG_PROTOL_DATA_RESPONSE, 100 + round), 1u) << round;
}

TEST_F(TransferEngineTest, aTimerOrThreadThatCannotStartFailsTheRequestAndFreesThePort)
{
    struct Seam
    {
        Seam() { CTimer::setFailureForTesting(true); }
        ~Seam() { CTimer::setFailureForTesting(false); }
    };
    {
        Seam seam;
        // No reply timer: the request is answered with a failure and nothing is sent.
        ASSERT_EQ(distribute(dataRequest("clientA", 90, kDevice, 0, 4, 3000)), 0);
        const Message failed = finalOf(90);
        ASSERT_TRUE(failed);
        EXPECT_EQ(tripleOf(failed), (Triple{9, 4, 255}));
        EXPECT_TRUE(m_link->written().empty());

        // No thread for a new port: the port gets no send queue, and its requests are
        // refused instead of waiting.
        auto second = std::make_shared<ScriptedLink>("127.0.0.9:5200@test", "device-9");
        m_table->addDevice(second);
        EXPECT_FALSE(adapter()->createMsgSendThread(second->getLinkPortDesc()));
        EXPECT_NE(distribute(dataRequest("clientA", 91, "device-9", 0, 4, 3000)), 0);
        ASSERT_EQ(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 91).size(), 1u);
        EXPECT_NE(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 91).front()).ack, 0);
    }
    // The first port is not left busy: the next request goes out and is answered.
    ASSERT_EQ(distribute(dataRequest("clientA", 92, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    const Message answered = finalOf(92);
    ASSERT_TRUE(answered);
    EXPECT_EQ(tripleOf(answered), (Triple{0, 1, 0}));
}

// A request with time-out 0 waits for no reply, so it needs no reply timer: it goes out
// and is answered even when no timer can be armed.
TEST_F(TransferEngineTest, timeOutZeroNeedsNoReplyTimer)
{
    CTimer::setFailureForTesting(true);
    const int queued = distribute(dataRequest("clientA", 95, kDevice, 1, 4, 0));
    const Message final = queued == 0 ? finalOf(95) : nullptr;
    CTimer::setFailureForTesting(false);
    ASSERT_EQ(queued, 0);
    ASSERT_TRUE(final);
    EXPECT_EQ(tripleOf(final), (Triple{0, 1, 0}));
    EXPECT_EQ(m_link->written().size(), 1u);
}

// Only a data request may step the register address from frame to frame; the frames of
// an address change all go to the register the request names.
TEST_F(TransferEngineTest, onlyADataRequestStepsTheRegisterAddressOfItsFrames)
{
    auto modify = std::make_shared<ModifyDeviceIp_Request>();
    modify->packagekey_ = "clientA";
    modify->proxyLabelNo = 36;
    modify->m_strDeviceKey = kDevice;
    modify->m_strNewIpAddr = "127.0.0.78";
    modify->m_strProtocolTag = "3rd-proto";
    modify->m_nPackageRWType = 1;
    modify->m_timeout = 3000;
    modify->m_request = frameData(1, 0x00300000, 20);
    const struct {
        Message request;
        MSGType finalType;
        std::uint64_t label;
        std::uint32_t secondAddress;
    } cases[] = {
        {dataRequest("clientA", 35, kDevice, 1, 20, 3000), MSG_PROTOL_DATA_RESPONSE, 35, 0x00100010},
        {modify, MSG_MODIFY_DEVICE_IP_RESPONSE, 36, 0x00300000},
    };
    DeviceEmu::DeviceState device(std::vector<DeviceEmu::CascadeIdentity>(1));
    std::size_t writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(distribute(c.request), 0);
        for (int frame = 0; frame < 2; ++frame) { // 20 bytes at 16 a frame
            ASSERT_TRUE(m_link->waitForWrites(writes + 1));
            m_link->answer(writes++);
        }
        ASSERT_TRUE(m_replies.waitForCount(c.finalType, c.label, 1));
        EXPECT_EQ(tripleOf(m_replies.of(c.finalType, c.label).front()), (Triple{0, 1, 0}));
        DeviceEmu::RequestRecord record;
        ASSERT_TRUE(device.answerRequest(m_link->written().at(writes - 1), DeviceEmu::ProtocolMode::ThirdOnly, record));
        EXPECT_EQ(record.registerAddress, c.secondAddress);
    }
    EXPECT_EQ(m_link->written().size(), 4u);
}

// The device's reply to the request in service comes on the link's read thread while the
// next request's pass is still open: that thread hands the next one over, and the port
// goes on serving, also when the send thread is to write the one after a bad end.
TEST_F(TransferEngineTest, aReplyDuringTheNextRequestsPassLeavesThePortServing)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 110, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    {
        Tamsu::AfterRequestPass::Scope pass;
        ASSERT_EQ(distribute(dataRequest("clientA", 111, kDevice, 0, 4, 50)), 0); // never answered
        std::thread readThread([&] { m_link->answer(0); });
        readThread.join();
        EXPECT_EQ(m_link->written().size(), 2u);
    }
    EXPECT_EQ(tripleOf(finalOf(110)), (Triple{0, 1, 0}));
    EXPECT_EQ(tripleOf(finalOf(111)), (Triple{252, 5, 255}));
    ASSERT_EQ(distribute(dataRequest("clientA", 112, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(3));
    m_link->answer(2);
    EXPECT_EQ(tripleOf(finalOf(112)), (Triple{0, 1, 0}));
}

// A file or a picture written in several frames reports each answered frame but the last
// with the progress reply of its own kind, naming its file, and then ends with its final
// reply.
TEST_F(TransferEngineTest, fileAndPictureTransfersReportProgressInTheirOwnKind)
{
    const struct {
        const char* name;
        bool picture;
        MSGType progress;
        MSGType final;
    } cases[] = {
        {"file", false, MSG_PROTOL_DATA_FILE_DOING_RESPONSE, MSG_PROTOL_DATA_FILE_RESPONSE},
        {"picture", true, MSG_PROTOL_DATA_IMAGE_DOING_RESPONSE, MSG_PROTOL_DATA_IMAGE_RESPONSE},
    };
    std::uint64_t label = 70;
    std::size_t writes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Carried in the request, so the server touches no file: 32 bytes in two frames.
        std::shared_ptr<ProtolDataFile_Request> request = fileRequest("clientA", label, kDevice, "f.bin", false, 32, 3000);
        if (c.picture) {
            auto picture = std::make_shared<ProtolDataImageRequest>();
            static_cast<ProtolDataFile_Request&>(*picture) = *request;
            picture->msgtype_ = MSG_PROTOL_DATA_IMAGE_REQUEST;
            request = picture;
        }
        ASSERT_EQ(distribute(request), 0);
        ASSERT_TRUE(m_link->waitForWrites(writes + 1));
        m_link->answer(writes);
        ASSERT_TRUE(m_link->waitForWrites(writes + 2));
        m_link->answer(writes + 1);
        ASSERT_TRUE(m_replies.waitForCount(c.final, label, 1));
        const std::vector<Message> progress = m_replies.of(c.progress, label);
        ASSERT_EQ(progress.size(), 1u);
        const auto& doing = static_cast<const ProtolDataFileDoing_Response&>(*progress.front());
        EXPECT_EQ(doing.m_process, 50);
        EXPECT_EQ(doing.m_filePath, "f.bin");
        EXPECT_EQ(tripleOf(m_replies.of(c.final, label).front()), (Triple{0, 1, 0}));
        writes += 2;
        ++label;
    }
}

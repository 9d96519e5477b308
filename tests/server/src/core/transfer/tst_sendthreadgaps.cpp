// The send queue's own edges: what it refuses to queue, how the end of a request is
// matched to the head, and a port torn down with requests still queued (also while its
// send thread is held in a hand-over).

#include "transfertestsupport.h"

#include <pemologger/pemospdlog.h>
#include <pemoservertransfer/msgsendthread.h>

#include <atomic>
#include <limits>
#include <thread>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

class SendThreadGapsTest : public ScriptedLinkFixture
{
protected:
    std::shared_ptr<MsgSendThread> thread() { return manager()->findMsgSendThread(kPort); }
    int add(Message request, std::weak_ptr<DeviceBase> link)
    {
        return thread()->addMsgSendList(MSG_PROTOL_DATA_REQUEST, std::move(request), std::move(link), MSG_PRIORITY_COMMON);
    }
    std::size_t finals(std::uint64_t label) const
    {
        return ReplyRecorder::count(m_replies.replies(), MSG_PROTOL_DATA_RESPONSE, label);
    }
};

} // namespace

TEST_F(SendThreadGapsTest, noRequestNoLinkOrAStoppedPortIsRefusedAndNothingIsQueued)
{
    std::weak_ptr<DeviceBase> gone = std::make_shared<ScriptedLink>(kPort, kDevice);
    EXPECT_EQ(add(nullptr, m_link), MsgSendThread::kRefused);
    EXPECT_EQ(add(dataRequest("clientA", 1, kDevice, 0, 4, 3000), gone), MsgSendThread::kRefused);
    // The manager finds no port for a link that is gone.
    EXPECT_EQ(manager()->addMsgSendThreadList(MSG_PROTOL_DATA_REQUEST, dataRequest("clientA", 1, kDevice, 0, 4, 3000), gone,
                                              MSG_PRIORITY_COMMON),
              MsgSendThread::kNoMessageOrLink);
    EXPECT_EQ(thread()->queueSize(), 0u);

    const std::shared_ptr<MsgSendThread> stopped = thread();
    ASSERT_TRUE(adapter()->destroyMsgSendThread(kPort));
    EXPECT_EQ(stopped->addMsgSendList(MSG_PROTOL_DATA_REQUEST, dataRequest("clientA", 2, kDevice, 0, 4, 3000), m_link,
                                      MSG_PRIORITY_COMMON),
              MsgSendThread::kRefused);
    EXPECT_EQ(stopped->queueSize(), 0u);
    // A refusal is the caller's to answer: the queue sent nothing and wrote nothing.
    EXPECT_TRUE(m_replies.replies().empty());
    EXPECT_TRUE(m_link->written().empty());
}

// A port has one send thread: a second make for it is refused and the first thread
// stays the port's and keeps serving.
TEST_F(SendThreadGapsTest, aSecondSendThreadForAPortIsRefused)
{
    const std::shared_ptr<MsgSendThread> first = thread();
    ASSERT_TRUE(first);
    EXPECT_FALSE(adapter()->createMsgSendThread(kPort));
    EXPECT_EQ(thread(), first);
    ASSERT_EQ(distribute(dataRequest("clientA", 5, kDevice, 0, 4, 3000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 5, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 5).back()), (Triple{0, 1, 0}));
}

// Only an end that names the head's client and queue id finishes it; an end of another
// client under the head's id, or of the head's client under another id, changes nothing.
TEST_F(SendThreadGapsTest, anEndFinishesTheHeadOnlyWithItsClientAndQueueId)
{
    // Nothing else queues on this process meanwhile: the next add takes the id after this one.
    const std::uint64_t headId = MSG_Client::msgIdAfter(MSG_Client::nextMsgId());
    ASSERT_EQ(add(dataRequest("clientA", 10, kDevice, 0, 4, 30000), m_link), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    ASSERT_EQ(add(dataRequest("clientB", 11, kDevice, 0, 4, 30000), m_link), 0);

    const struct
    {
        const char* client;
        std::uint64_t id;
    } strays[] = {{"clientB", headId}, {"clientA", MSG_Client::msgIdAfter(headId)}, {"", headId}};
    for (const auto& s : strays) {
        SCOPED_TRACE(testing::Message() << "client '" << s.client << "', id " << s.id);
        MSG_Client stray;
        stray.m_strClientKey = s.client;
        stray.m_nMsgId = s.id;
        thread()->notifyMSGResponseAchieved(stray, true);
        EXPECT_EQ(thread()->queueSize(), 2u);
        EXPECT_EQ(m_link->written().size(), 1u) << "the next request must wait for the head";
    }

    m_link->answer(0);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 10, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 10).front()), (Triple{0, 1, 0}));
    ASSERT_TRUE(m_link->waitForWrites(2));
    m_link->answer(1);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 11, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 11).front()), (Triple{0, 1, 0}));

    // An end on an empty queue is ignored as well.
    MSG_Client late;
    late.m_strClientKey = "clientB";
    late.m_nMsgId = headId;
    thread()->notifyMSGResponseAchieved(late, true);
    EXPECT_EQ(thread()->queueSize(), 0u);
}

TEST_F(SendThreadGapsTest, aPortTornDownAnswersEachRequestOnceAndWritesNoMore)
{
    ASSERT_EQ(distribute(dataRequest("clientA", 20, kDevice, 0, 4, 30000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    ASSERT_EQ(distribute(dataRequest("clientB", 21, kDevice, 0, 4, 30000)), 0);
    ASSERT_EQ(distribute(dataRequest("clientA", 22, kDevice, 1, 4, 30000)), 0);

    ASSERT_TRUE(adapter()->destroyMsgSendThread(kPort));
    // The request in service ends as its device went offline; the queued ones fail unsent.
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 20, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 20).front()), (Triple{5, 4, 255}));
    for (std::uint64_t label : {21, 22}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1));
        const Triple triple = tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, label).front());
        EXPECT_NE(triple.package, 0);
        EXPECT_EQ(triple.comm, 4);
    }
    for (std::uint64_t label : {20, 21, 22}) {
        EXPECT_EQ(finals(label), 1u) << label;
    }
    EXPECT_EQ(m_link->written().size(), 1u);
}

// A send thread held in the hand-over of a request (here in the reply of a failed one)
// while the port is torn down: what it never reached is answered unsent, once each.
TEST_F(SendThreadGapsTest, requestsTheHeldSendThreadNeverReachedAreAnsweredByTheTearDown)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool drainOver = false;
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        if (text.find("wait msgSendThread uninit time out") == std::string::npos)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        drainOver = true;
        changed.notify_all();
    });
    m_replies.onReply = [&](const Message& reply) {
        if (reply->proxyLabelNo != 31)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, kWait, [&] { return drainOver; });
    };

    ASSERT_EQ(distribute(dataRequest("clientA", 30, kDevice, 0, 4, 30000)), 0);
    ASSERT_TRUE(m_link->waitForWrites(1));
    for (std::uint64_t label : {31, 32, 33}) {
        ASSERT_EQ(distribute(dataRequest("clientB", label, kDevice, 0, 4, 30000)), 0);
    }
    ASSERT_TRUE(adapter()->destroyMsgSendThread(kPort));
    PemoSpdLog::getLoger().setLineObserver(nullptr);
    m_replies.onReply = nullptr;

    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_TRUE(drainOver) << "the send thread was to be held past the drain time";
    }
    for (std::uint64_t label : {30, 31, 32, 33}) {
        EXPECT_EQ(finals(label), 1u) << label;
    }
    for (std::uint64_t label : {32, 33}) {
        const std::vector<Message> answers = m_replies.of(MSG_PROTOL_DATA_RESPONSE, label);
        ASSERT_EQ(answers.size(), 1u) << label;
        EXPECT_EQ(tripleOf(answers.front()), (Triple{5, 4, 255})) << label;
    }
    EXPECT_EQ(m_link->written().size(), 1u);
}

// A device that answers a frame inside its write, once told to.
class AnsweringLink : public ScriptedLink
{
public:
    using ScriptedLink::ScriptedLink;
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override
    {
        const int result = ScriptedLink::write(data, offset, length);
        if (m_answerInWrite)
            answer(written().size() - 1);
        return result;
    }
    std::atomic<bool> m_answerInWrite{false};
};

// A request handed over by the thread that ended the one before, and that ends inside
// that hand-over, leaves the next one to the send thread instead of handing it over
// nested in its own (a queue of such requests would nest as deep as it is long).
TEST_F(SendThreadGapsTest, aHandOverDoesNotNestInAnother)
{
    const std::thread::id self = std::this_thread::get_id();
    const auto link = addLink(std::make_shared<AnsweringLink>("127.0.0.9:5200@test", "device-9"));
    ASSERT_EQ(distribute(dataRequest("clientA", 50, "device-9", 0, 4, 3000)), 0);
    ASSERT_TRUE(link->waitForWrites(1));
    ASSERT_EQ(distribute(dataRequest("clientA", 51, "device-9", 0, 4, 3000)), 0);
    ASSERT_EQ(distribute(dataRequest("clientA", 52, "device-9", 0, 4, 3000)), 0);
    link->m_answerInWrite = true;
    link->answer(0);
    ASSERT_TRUE(link->waitForWrites(3));
    for (std::uint64_t label : {50, 51, 52}) {
        ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, label, 1)) << label;
        EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, label).front()), (Triple{0, 1, 0})) << label;
    }
    // Request 51 is handed over here as a rule, but the send thread's own turn may take it
    // first on a busy machine; either way this thread does not serve 52 nested in 51.
    const std::vector<std::thread::id> writers = link->writers();
    EXPECT_NE(writers[2], self);
}

// Only the armed special-end timer ends special mode: an event of another timer, of
// none, or without its owner changes nothing.
TEST_F(SendThreadGapsTest, onlyTheArmedTimerEndsSpecialMode)
{
    ASSERT_EQ(thread()->setSpecialPackageFlag(specialRequest("clientA", 40, kDevice, true, 3, 100000)), MsgSendThread::kOk);
    ASSERT_TRUE(thread()->isSpecialModeOpen());
    const struct
    {
        int id;
        void* user;
    } events[] = {{-1, thread().get()}, {std::numeric_limits<int>::max(), thread().get()}, {0, thread().get()}, {1, nullptr}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.id);
        thread()->onTimerEvent(e.id, e.user);
        EXPECT_TRUE(thread()->isSpecialModeOpen());
        EXPECT_EQ(thread()->specialModeClient(), "clientA");
        EXPECT_FALSE(m_link->isCheckDeviceConnetion());
    }
    ASSERT_EQ(thread()->setSpecialPackageFlag(specialRequest("clientA", 41, kDevice, false, 3)), MsgSendThread::kOk);
    EXPECT_FALSE(thread()->isSpecialModeOpen());
    EXPECT_TRUE(m_link->isCheckDeviceConnetion());
}

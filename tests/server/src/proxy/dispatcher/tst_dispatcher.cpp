#include "logcapture.h"

#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>
#include <tamsumsgdispatcher/afterrequestpass.h>
#include <tamsumsgdispatcher/notify.h>
#include <tamsumsgdispatcher/replydispatcher.h>
#include <tamsumsgdispatcher/requestdispatcher.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <thread>

using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;
using Tamsu::NOTIFY::IObserver;
using Tamsu::NOTIFY::Notify;

namespace {

Message makeMessage(std::uint64_t label)
{
    auto message = std::make_shared<INTER_ST::ProtolData_Response>();
    message->proxyLabelNo = label;
    return message;
}

// Observer that runs a function for every message.
class FunctionObserver : public IObserver
{
public:
    explicit FunctionObserver(std::function<void(const Message&)> body) : m_body(std::move(body)) {}
    void update(Message message) override { m_body(message); }

private:
    std::function<void(const Message&)> m_body;
};

// Observer that records what it gets, from which thread, and lets tests wait.
class RecordingObserver : public IObserver
{
public:
    explicit RecordingObserver(std::string name = {}, std::vector<std::string>* journal = nullptr)
        : m_name(std::move(name)), m_journal(journal)
    {
    }
    void update(Message message) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back(message);
            m_threads.push_back(std::this_thread::get_id());
            if (m_journal)
                m_journal->push_back(m_name);
        }
        m_changed.notify_all();
    }
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
    }
    std::vector<Message> messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::string m_name;
    std::vector<std::string>* m_journal;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Message> m_messages;
    std::vector<std::thread::id> m_threads;
};

// Counts what it is handed; the first message waits until the test opens the gate.
class GatedObserver : public IObserver
{
public:
    void update(Message) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_count == 0) {
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
        }
        ++m_count;
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
    std::size_t m_count = 0;
};

// Holds the reply worker at the start of a pass (before it waits on its queue) once
// armed, until released.
class PassGate
{
public:
    explicit PassGate(bool armed) : m_armed(armed)
    {
        Tamsu::ReplyDispatcher::setBeforeWaitHookForTesting([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_armed)
                return;
            m_armed = false;
            m_paused = true;
            m_cond.notify_all();
            m_cond.wait(lock, [this] { return m_released; });
        });
    }
    ~PassGate()
    {
        release();
        Tamsu::ReplyDispatcher::setBeforeWaitHookForTesting({});
    }
    PassGate(const PassGate&) = delete;
    PassGate& operator=(const PassGate&) = delete;

    void arm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
    }
    // The worker reaches the gate on its next pass (after its idle wait at most).
    bool waitPaused()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(10), [this] { return m_paused; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_armed;
    bool m_paused = false;
    bool m_released = false;
};

} // namespace

TEST(Notify, observersRunInAddOrderOnTheCallingThreadWithTheSameMessage)
{
    std::vector<std::string> journal;
    auto a = std::make_shared<RecordingObserver>("a", &journal);
    auto b = std::make_shared<RecordingObserver>("b", &journal);
    auto c = std::make_shared<RecordingObserver>("c", &journal);
    Notify notify;
    notify.add(a);
    notify.add(b);
    notify.add(a);
    notify.add(c);
    const Message message = makeMessage(1);
    EXPECT_TRUE(notify.notifyObserver(message));
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "c"}));
    EXPECT_EQ(a->messages().at(0).get(), message.get());
    EXPECT_EQ(c->messages().at(0).get(), message.get());
    EXPECT_EQ(b->threads().at(0), std::this_thread::get_id());

    journal.clear();
    notify.remove(std::make_shared<RecordingObserver>("stranger"));
    notify.remove(a);
    notify.notifyObserver(makeMessage(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c"})) << "one remove takes out every entry";
    EXPECT_EQ(notify.observerCount(), 2u);
}

TEST(Notify, updateMayUseTheListAndThrowWithoutBreakingThePass)
{
    Notify notify;
    std::vector<std::string> journal;
    auto tail = std::make_shared<RecordingObserver>("tail", &journal);
    std::shared_ptr<IObserver> self;
    int depth = 0;
    self = std::make_shared<FunctionObserver>([&](const Message& message) {
        journal.push_back("self");
        notify.remove(self); // removes the entry whose update is running
        if (depth++ == 0)
            notify.notifyObserver(message); // nested pass on the same thread
        throw std::runtime_error("observer failure");
    });
    notify.add(self);
    notify.add(tail);
    LogCapture capture;
    EXPECT_TRUE(notify.notifyObserver(makeMessage(1)));
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "tail", "tail"}));
    EXPECT_TRUE(capture.contains("observer failure", 3));
    EXPECT_EQ(notify.observerCount(), 1u);
}

TEST(Notify, baseObserverAndDispatcherInterfaceDoNothing)
{
    IObserver base;
    base.update(makeMessage(1));
    Tamsu::IDispatcher dispatcher;
    INTER_ST::ProtolData_Request request;
    dispatcher.pushPackage(&request);
    EXPECT_EQ(request.msgtype_, INTER_ST::MSG_PROTOL_DATA_REQUEST);
}

TEST(RequestDispatcher, deliversSynchronouslyAndRefusesWhenNobodyListens)
{
    auto notify = std::make_shared<Notify>();
    auto dispatcher = std::make_shared<Tamsu::RequestDispatcher>(notify);
    LogCapture capture;

    std::weak_ptr<INTER_ST::InterProtocolBase> early;
    {
        Message message = makeMessage(1);
        early = message;
        EXPECT_FALSE(dispatcher->pushPackage(std::move(message))) << "no observer yet: refused";
    }
    EXPECT_TRUE(early.expired());
    EXPECT_EQ(capture.count(" pushPackage refused, no observer is registered!!! ", 3), 1);

    auto core = std::make_shared<RecordingObserver>();
    notify->add(core);
    EXPECT_TRUE(dispatcher->pushPackage(makeMessage(2)));
    ASSERT_EQ(core->messages().size(), 1u) << "delivered before pushPackage returned";
    EXPECT_EQ(core->threads().at(0), std::this_thread::get_id());

    const std::shared_ptr<Tamsu::IDispatcher> handedOver = dispatcher->shared_from_this();
    EXPECT_EQ(static_cast<Tamsu::RequestDispatcher*>(handedOver.get()), dispatcher.get());
    Tamsu::RequestDispatcher unowned(notify);
    EXPECT_THROW(unowned.shared_from_this(), std::bad_weak_ptr);
}

TEST(RequestDispatcher, workLeftForAfterThePassRunsOnThePushingThreadOnceTheListIsFree)
{
    auto notify = std::make_shared<Notify>();
    Tamsu::RequestDispatcher dispatcher(notify);
    std::vector<std::string> journal;
    std::thread::id ranOn;
    bool listFreeWhenRun = false;
    const auto listIsFree = [&notify] {
        // Another thread can take the list only when no pass holds it.
        return std::async(std::launch::async, [&notify] { return notify->observerCount(); })
                   .wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    };
    notify->add(std::make_shared<FunctionObserver>([&](const Message& message) {
        Tamsu::AfterRequestPass::run([&journal, label = message->proxyLabelNo] { journal.push_back("after " + std::to_string(label)); });
        if (message->proxyLabelNo == 1) {
            // A request pushed from inside a pass: its work waits for the outer pass.
            dispatcher.pushPackage(makeMessage(2));
            Tamsu::AfterRequestPass::run([&] {
                ranOn = std::this_thread::get_id();
                listFreeWhenRun = listIsFree();
            });
        }
        journal.push_back("pass " + std::to_string(message->proxyLabelNo));
    }));
    ASSERT_TRUE(dispatcher.pushPackage(makeMessage(1)));
    EXPECT_EQ(journal, (std::vector<std::string>{"pass 2", "pass 1", "after 1", "after 2"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(listFreeWhenRun);

    // Outside a pass the work runs at once.
    journal.clear();
    Tamsu::AfterRequestPass::run([&journal] { journal.push_back("now"); });
    EXPECT_EQ(journal, std::vector<std::string>{"now"});
}

TEST(RequestDispatcher, withoutNotifyLogsOncePerPush)
{
    Tamsu::RequestDispatcher dispatcher(nullptr);
    EXPECT_EQ(dispatcher.getNotify(), nullptr);
    LogCapture capture;
    EXPECT_FALSE(dispatcher.pushPackage(makeMessage(1)));
    EXPECT_FALSE(dispatcher.pushPackage(makeMessage(2)));
    EXPECT_EQ(capture.count(" pushPackage failed, notify is nullptr!!! ", 3), 2);
}

TEST(RequestDispatcher, copiesShareTheObserversAndMovedFromDispatchersHaveNone)
{
    auto notify = std::make_shared<Notify>();
    auto core = std::make_shared<RecordingObserver>();
    notify->add(core);
    Tamsu::RequestDispatcher original(notify);
    Tamsu::RequestDispatcher copy(original);
    EXPECT_TRUE(copy.pushPackage(makeMessage(1)));
    EXPECT_EQ(core->messages().size(), 1u);

    Tamsu::RequestDispatcher moved(std::move(original));
    EXPECT_TRUE(moved.pushPackage(makeMessage(2)));
    LogCapture capture;
    EXPECT_FALSE(original.pushPackage(makeMessage(3))); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_TRUE(capture.contains(" pushPackage failed, notify is nullptr!!! ", 3));
    EXPECT_EQ(core->messages().size(), 2u);
}

TEST(ReplyDispatcher, oneWorkerDeliversInPushOrderAcrossProducers)
{
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 500;
    auto notify = std::make_shared<Notify>();
    auto client = std::make_shared<RecordingObserver>();
    notify->add(client);
    LogCapture capture;
    {
        Tamsu::ReplyDispatcher dispatcher(notify);
        dispatcher.pushPackage(makeMessage(0));
        EXPECT_TRUE(capture.contains("ReplyDispatcher::pushPackage m_msglist.size:1 ", 0));
        ASSERT_TRUE(client->waitForCount(1));

        // Producers push under one lock that also numbers the pushes, so the push order is known.
        std::mutex order;
        std::uint64_t next = 1;
        std::vector<std::thread> producers;
        std::vector<std::thread::id> producerIds;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&] {
                for (int i = 0; i < kPerProducer; ++i) {
                    std::lock_guard<std::mutex> lock(order);
                    dispatcher.pushPackage(makeMessage(next++));
                }
            });
            producerIds.push_back(producers.back().get_id());
        }
        for (auto& producer : producers)
            producer.join();
        ASSERT_TRUE(client->waitForCount(1 + kProducers * kPerProducer));

        const auto messages = client->messages();
        for (std::size_t i = 0; i < messages.size(); ++i)
            ASSERT_EQ(messages[i]->proxyLabelNo, i) << "delivered out of push order";
        const auto threads = client->threads();
        for (const auto& id : threads) {
            ASSERT_EQ(id, threads.front()) << "more than one worker";
            ASSERT_NE(id, std::this_thread::get_id());
            ASSERT_EQ(std::count(producerIds.begin(), producerIds.end(), id), 0);
        }
    }
    EXPECT_TRUE(capture.contains("ReplyDispatcher Thread runningStatus:1 ", 0));
    EXPECT_TRUE(capture.contains("ReplyDispatcher thread exit...", 1));
}

TEST(ReplyDispatcher, replyPushedBetweenBatchesIsDeliveredAtOnce)
{
    // Each reply is pushed right after the previous one was delivered, which is when the
    // worker goes from one batch to the next. A lost wake-up would hold it for the
    // worker's whole idle wait (seconds); a working one delivers it in milliseconds.
    auto notify = std::make_shared<Notify>();
    auto client = std::make_shared<RecordingObserver>();
    notify->add(client);
    Tamsu::ReplyDispatcher dispatcher(notify);
    for (std::size_t i = 1; i <= 30; ++i) {
        dispatcher.pushPackage(makeMessage(i));
        ASSERT_TRUE(client->waitForCount(i, std::chrono::milliseconds(2000))) << "reply " << i << " waited";
    }
}

TEST(ReplyDispatcher, replyPushedWhileTheWorkerIsBetweenQueueAndWaitIsNotLost)
{
    // The hook holds the worker after it took its batch and before it waits again, and
    // the reply is pushed exactly then: a wait that does not look at the queue first
    // would sleep through it for the whole idle wait (seconds).
    auto notify = std::make_shared<Notify>();
    auto client = std::make_shared<RecordingObserver>();
    notify->add(client);
    PassGate gate(false);
    Tamsu::ReplyDispatcher dispatcher(notify);
    dispatcher.pushPackage(makeMessage(1));
    ASSERT_TRUE(client->waitForCount(1));
    gate.arm();
    ASSERT_TRUE(gate.waitPaused());
    dispatcher.pushPackage(makeMessage(2));
    gate.release();
    EXPECT_TRUE(client->waitForCount(2, std::chrono::milliseconds(1500))) << "the reply waited for the idle wake";
}

TEST(ReplyDispatcher, stopWithRepliesPendingReleasesThemUndelivered)
{
    auto notify = std::make_shared<Notify>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> entered;
    auto client = std::make_shared<RecordingObserver>();
    std::atomic<bool> first{true};
    notify->add(std::make_shared<FunctionObserver>([&](const Message&) {
        if (first.exchange(false)) {
            entered.set_value();
            released.wait_for(std::chrono::seconds(20));
        }
    }));
    notify->add(client);

    LogCapture capture;
    auto dispatcher = std::make_unique<Tamsu::ReplyDispatcher>(notify);
    dispatcher->pushPackage(makeMessage(1));
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);

    std::vector<std::weak_ptr<INTER_ST::InterProtocolBase>> pending;
    for (std::uint64_t label = 2; label <= 4; ++label) {
        Message message = makeMessage(label);
        pending.push_back(message);
        dispatcher->pushPackage(std::move(message));
    }
    auto stopper = std::async(std::launch::async, [&dispatcher] { dispatcher.reset(); });
    ASSERT_TRUE(capture.waitFor("ReplyDispatcher Thread runningStatus:1 "));
    release.set_value();
    ASSERT_EQ(stopper.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "stop hung";

    ASSERT_EQ(client->messages().size(), 1u) << "the batch in delivery is finished";
    EXPECT_EQ(client->messages()[0]->proxyLabelNo, 1u);
    for (const auto& message : pending)
        EXPECT_TRUE(message.expired()) << "queued replies are released";
    EXPECT_TRUE(capture.contains("ReplyDispatcher thread exit...", 1));
}

// A stop that arrives while the worker is between two passes wins over the replies
// queued meanwhile: the worker leaves without handing them over, and they are released.
TEST(ReplyDispatcher, stopBeforeTheNextPassDeliversNothingQueued)
{
    auto notify = std::make_shared<Notify>();
    auto client = std::make_shared<RecordingObserver>();
    notify->add(client);
    PassGate gate(true);
    LogCapture capture;
    auto dispatcher = std::make_unique<Tamsu::ReplyDispatcher>(notify);
    ASSERT_TRUE(gate.waitPaused());
    std::vector<std::weak_ptr<INTER_ST::InterProtocolBase>> pending;
    for (std::uint64_t label = 1; label <= 2; ++label) {
        Message message = makeMessage(label);
        pending.push_back(message);
        dispatcher->pushPackage(std::move(message));
    }
    auto stopper = std::async(std::launch::async, [&dispatcher] { dispatcher.reset(); });
    const bool stopping = capture.waitFor("ReplyDispatcher Thread runningStatus:1 ");
    gate.release();
    ASSERT_TRUE(stopping);
    ASSERT_EQ(stopper.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "stop hung";
    EXPECT_TRUE(client->messages().empty());
    for (const auto& message : pending) {
        EXPECT_TRUE(message.expired()) << "queued replies are released";
    }
}

TEST(ReplyDispatcher, withoutNotifyRepliesAreDropped)
{
    std::weak_ptr<INTER_ST::InterProtocolBase> dropped;
    {
        Tamsu::ReplyDispatcher dispatcher(nullptr);
        Message message = makeMessage(1);
        dropped = message;
        dispatcher.pushPackage(std::move(message));
        // The worker takes the reply and lets it go without anyone to hand it to.
        EXPECT_TRUE(dispatcher.waitUntilDelivered(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
        EXPECT_TRUE(dropped.expired()) << "dropped by the worker, not by the stop";
    }
    EXPECT_TRUE(dropped.expired());
}

TEST(ReplyDispatcher, destroyedFromItsOwnObserverStopsWithoutDeadlock)
{
    auto notify = std::make_shared<Notify>();
    auto dispatcher = std::make_shared<std::unique_ptr<Tamsu::ReplyDispatcher>>();
    std::promise<void> done;
    std::promise<void> pushed; // the push has returned before the observer destroys the dispatcher
    std::shared_future<void> pushReturned = pushed.get_future().share();
    notify->add(std::make_shared<FunctionObserver>([dispatcher, &done, pushReturned](const Message&) {
        pushReturned.wait_for(std::chrono::seconds(20));
        dispatcher->reset();
        done.set_value();
    }));
    LogCapture capture;
    *dispatcher = std::make_unique<Tamsu::ReplyDispatcher>(notify);
    (*dispatcher)->pushPackage(makeMessage(1));
    pushed.set_value();
    ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(capture.waitFor("ReplyDispatcher thread exit..."));
}

// Destroyed from inside its observer while it holds the only reference to its notify:
// the notify, whose pass is still running, lives until the worker has left it.
TEST(ReplyDispatcher, destroyedFromItsOwnObserverKeepsItsNotifyUntilThePassEnds)
{
    auto notify = std::make_shared<Notify>();
    const std::weak_ptr<Notify> watched = notify;
    auto dispatcher = std::make_shared<std::unique_ptr<Tamsu::ReplyDispatcher>>();
    std::promise<bool> aliveAfterReset;
    std::promise<void> pushed;
    std::shared_future<void> pushReturned = pushed.get_future().share();
    notify->add(std::make_shared<FunctionObserver>([dispatcher, watched, &aliveAfterReset, pushReturned](const Message&) {
        pushReturned.wait_for(std::chrono::seconds(20));
        dispatcher->reset();
        aliveAfterReset.set_value(!watched.expired());
    }));
    *dispatcher = std::make_unique<Tamsu::ReplyDispatcher>(notify);
    notify.reset();
    (*dispatcher)->pushPackage(makeMessage(1));
    pushed.set_value();
    std::future<bool> alive = aliveAfterReset.get_future();
    ASSERT_EQ(alive.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(alive.get()) << "the notify went while its pass was running";
    // The worker lets it go as it ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!watched.expired() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(watched.expired());
}

// A stop's wait for the replies pushed so far: it ends once the observer has been handed
// the one it is handling and the one queued behind it, and not before.
TEST(ReplyDispatcher, waitUntilDeliveredEndsOnceEveryPushedReplyWasHandedOver)
{
    auto notify = std::make_shared<Notify>();
    auto client = std::make_shared<GatedObserver>();
    notify->add(client);
    Tamsu::ReplyDispatcher dispatcher(notify);
    EXPECT_TRUE(dispatcher.waitUntilDelivered(std::chrono::steady_clock::now())) << "nothing was pushed";
    dispatcher.pushPackage(makeMessage(1));
    ASSERT_TRUE(client->waitEntered());
    EXPECT_FALSE(dispatcher.waitUntilDelivered(std::chrono::steady_clock::now() + std::chrono::milliseconds(100)))
        << "the one being handled";
    dispatcher.pushPackage(makeMessage(2));
    EXPECT_FALSE(dispatcher.waitUntilDelivered(std::chrono::steady_clock::now() + std::chrono::milliseconds(100)));
    client->open();
    EXPECT_TRUE(dispatcher.waitUntilDelivered(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
    EXPECT_EQ(client->count(), 2u);
}

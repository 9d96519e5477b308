#include <pemoservercore/ctimer.h>

#include "threadstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Records firings and lets the test wait for them.
class Recorder
{
public:
    CTimer::Callback callback()
    {
        return [this](int id, void*) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_fired.push_back({id, Clock::now()});
            }
            m_changed.notify_all();
        };
    }
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_fired.size() >= count; });
    }
    std::vector<std::pair<int, Clock::time_point>> fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }
    bool hasFired(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::any_of(m_fired.begin(), m_fired.end(), [id](const auto& f) { return f.first == id; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<int, Clock::time_point>> m_fired;
};

// True once every timer worker of this process ("ctimer" threads) is asleep (state S in
// its /proc stat): a worker waiting for a deadline is asleep, one that looks at its heap
// is running. False when there is none or the limit passes first.
bool waitForWorkersAsleep(std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const Clock::time_point end = Clock::now() + limit;
    do {
        std::size_t workers = 0;
        std::size_t asleep = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name != "ctimer")
                continue;
            ++workers;
            if (tiventest::threadStateIn(task.path() / "stat") == 'S')
                ++asleep;
        }
        if (workers > 0 && asleep == workers)
            return true;
        std::this_thread::yield();
    } while (Clock::now() < end);
    return false;
}

} // namespace

TEST(CTimer, idsStartAtOneAndAreReusedLastFreedFirst)
{
    CTimer timer; // not started: entries only wait
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 1);
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 2);
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 3);
    EXPECT_TRUE(timer.removeTimer(1));
    EXPECT_FALSE(timer.removeTimer(1)) << "stale id";
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 1);
    EXPECT_TRUE(timer.removeTimer(3));
    EXPECT_TRUE(timer.removeTimer(2));
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 2);
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 3);
    for (int id : {0, -1, 64, 1000})
        EXPECT_FALSE(timer.removeTimer(id)) << id;
    EXPECT_EQ(timer.count(), 3);
}

TEST(CTimer, heapGrowsBy64WhenEveryIdIsInUse)
{
    CTimer timer;
    for (int expected = 1; expected <= 62; ++expected)
        ASSERT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), expected);
    EXPECT_EQ(timer.capacity(), 64);
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 63);
    EXPECT_EQ(timer.capacity(), 128);
    EXPECT_EQ(timer.addTimer(60000, 1, nullptr, nullptr), 64);
    EXPECT_EQ(timer.count(), 64);
}

TEST(CTimer, manyDeadlinesDueTogetherFireOnceEachEarliestFirst)
{
    constexpr int kEntries = 2000;
    std::mt19937 random(7);
    std::uniform_int_distribution<unsigned> interval(0, 40);
    Recorder recorder;
    CTimer timer;
    struct Window
    {
        Clock::time_point earliest;
        Clock::time_point latest;
    };
    std::vector<Window> windows(kEntries + 1);
    for (int i = 0; i < kEntries; ++i) {
        const unsigned ms = interval(random);
        const Clock::time_point before = Clock::now();
        const int id = timer.addTimer(ms, 1, recorder.callback(), nullptr);
        const Clock::time_point after = Clock::now();
        ASSERT_EQ(id, i + 1);
        windows[static_cast<std::size_t>(id)] = {before + std::chrono::milliseconds(ms), after + std::chrono::milliseconds(ms)};
    }
    ASSERT_TRUE(timer.Init());
    ASSERT_TRUE(recorder.waitForCount(kEntries));
    timer.unInit();

    const auto fired = recorder.fired();
    ASSERT_EQ(fired.size(), static_cast<std::size_t>(kEntries));
    std::vector<int> ids;
    for (std::size_t i = 0; i < fired.size(); ++i) {
        const Window& w = windows[static_cast<std::size_t>(fired[i].first)];
        EXPECT_GE(fired[i].second, w.earliest) << "fired before its deadline";
        if (i > 0) {
            const Window& previous = windows[static_cast<std::size_t>(fired[i - 1].first)];
            EXPECT_GE(w.latest, previous.earliest) << "a later deadline fired first";
        }
        ids.push_back(fired[i].first);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an entry fired twice";
}

TEST(CTimer, anEntryMovedIntoARemovedOnesPlaceGoesDownBelowEarlierDeadlines)
{
    // Ports cancel reply deadlines that sit anywhere in the heap: the last entry, moved
    // into the removed one's place, must sink below the earlier deadlines there even when
    // it is earlier than the other half of the heap. Added in heap order (each interval
    // at least its parent's), the entries keep the places they are added at.
    const std::vector<unsigned> intervals{0, 1000, 100, 1010, 1020, 200, 250, 1030, 1040, 1050, 1060, 300, 400};
    Recorder recorder;
    CTimer timer; // not started: the heap is built and cut before anything fires
    std::vector<int> ids;
    for (unsigned ms : intervals)
        ids.push_back(timer.addTimer(ms, 1, recorder.callback(), nullptr));
    const int removed = ids[2]; // the root's right child; the one of 400 ms takes its place
    ASSERT_TRUE(timer.removeTimer(removed));
    ASSERT_TRUE(timer.Init());
    ASSERT_TRUE(recorder.waitForCount(intervals.size() - 1));
    timer.unInit();

    std::vector<int> expected;
    for (unsigned ms : {0u, 200u, 250u, 300u, 400u, 1000u, 1010u, 1020u, 1030u, 1040u, 1050u, 1060u})
        expected.push_back(ids[static_cast<std::size_t>(std::find(intervals.begin(), intervals.end(), ms) - intervals.begin())]);
    std::vector<int> order;
    for (const auto& firing : recorder.fired())
        order.push_back(firing.first);
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(recorder.hasFired(removed));
}

TEST(CTimer, firesNoEarlierThanItsInterval)
{
    Recorder recorder;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    const Clock::time_point start = Clock::now();
    const int late = timer.addTimer(150, 1, recorder.callback(), nullptr);
    const int now = timer.addTimer(0, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(recorder.waitForCount(2));
    const auto fired = recorder.fired();
    EXPECT_EQ(fired[0].first, now);
    EXPECT_EQ(fired[1].first, late);
    EXPECT_GE(fired[1].second - start, std::chrono::milliseconds(150));
    // And not much later: the worker sleeps until the deadline, not a fixed period
    // (the bound is generous; a missed wake-up or a coarse poll is far beyond it).
    EXPECT_LT(fired[1].second - start, std::chrono::milliseconds(150 + 1500));

    // A worker asleep until a far deadline wakes for an earlier entry added later.
    timer.addTimer(600000, 1, recorder.callback(), nullptr);
    const Clock::time_point added = Clock::now();
    const int soon = timer.addTimer(50, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(recorder.waitForCount(3, std::chrono::seconds(5)));
    EXPECT_EQ(recorder.fired()[2].first, soon);
    EXPECT_LT(recorder.fired()[2].second - added, std::chrono::milliseconds(50 + 1500));
}

// What wakes a worker asleep until a far deadline is no deadline: an earlier entry
// added then fires when it is due, not at the wake-up, and a stop fires nothing.
TEST(CTimer, aWokenWorkerFiresOnlyWhatIsDue)
{
    Recorder recorder;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    const int far = timer.addTimer(600000, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(waitForWorkersAsleep());
    const Clock::time_point added = Clock::now();
    const int soon = timer.addTimer(200, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(recorder.waitForCount(1, std::chrono::seconds(5)));
    EXPECT_EQ(recorder.fired()[0].first, soon);
    EXPECT_GE(recorder.fired()[0].second - added, std::chrono::milliseconds(200));

    ASSERT_TRUE(waitForWorkersAsleep());
    timer.unInit();
    EXPECT_EQ(recorder.fired().size(), 1u);
    EXPECT_FALSE(recorder.hasFired(far));
}

TEST(CTimer, entriesAddedAfterARemovalFireOnTime)
{
    // A send thread arms and removes one reply deadline per request: the worker is then
    // often still asleep until a deadline that is gone.
    Recorder recorder;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    const int far = timer.addTimer(600000, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(timer.removeTimer(far));
    Clock::time_point added = Clock::now();
    const int earlier = timer.addTimer(50, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(recorder.waitForCount(1, std::chrono::seconds(5)));
    EXPECT_EQ(recorder.fired()[0].first, earlier);
    EXPECT_LT(recorder.fired()[0].second - added, std::chrono::milliseconds(50 + 1500));

    const int gone = timer.addTimer(100, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(timer.removeTimer(gone));
    added = Clock::now();
    const int later = timer.addTimer(300, 1, recorder.callback(), nullptr);
    ASSERT_TRUE(recorder.waitForCount(2, std::chrono::seconds(5)));
    EXPECT_EQ(recorder.fired()[1].first, later);
    EXPECT_GE(recorder.fired()[1].second - added, std::chrono::milliseconds(300));
    EXPECT_LT(recorder.fired()[1].second - added, std::chrono::milliseconds(300 + 1500));
    EXPECT_EQ(recorder.fired().size(), 2u);
}

TEST(CTimer, aTimerDestroyedInItsOwnCallbackEndsItsWorker)
{
    // The owner lets go of its timer from the callback (a link torn down by its own
    // reply time-out): the worker ends without touching the freed timer.
    std::mutex mutex;
    std::condition_variable cond;
    bool done = false;
    auto* timer = new CTimer;
    ASSERT_TRUE(timer->Init());
    timer->addTimer(0, 1, [&](int, void*) {
        delete timer;
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        cond.notify_all();
    }, nullptr);
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(cond.wait_for(lock, std::chrono::seconds(10), [&] { return done; }));
}

TEST(CTimer, callbackMayCancelAndAddEntries)
{
    Recorder recorder;
    Recorder victimRecorder;
    CTimer timer;
    int victim = 0;
    int added = 0;
    bool cancelled = false;
    const auto record = recorder.callback();
    victim = timer.addTimer(200, 1, victimRecorder.callback(), nullptr);
    const int sentinel = timer.addTimer(400, 1, record, nullptr);
    timer.addTimer(0, 1,
                   [&](int id, void* user) {
                       cancelled = timer.removeTimer(victim);
                       added = timer.addTimer(0, 1, record, user);
                       record(id, user);
                   },
                   nullptr);
    // A due entry has left the timer before its callback runs: cancelling it there
    // finds nothing (and never destroys the running callback).
    bool ownCancelled = true;
    timer.addTimer(0, 1,
                   [&](int id, void* user) {
                       ownCancelled = timer.removeTimer(id);
                       record(id, user);
                   },
                   nullptr);
    ASSERT_TRUE(timer.Init());
    ASSERT_TRUE(recorder.waitForCount(4));
    timer.unInit();
    EXPECT_FALSE(ownCancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(victimRecorder.fired().empty());
    EXPECT_EQ(added, victim) << "the cancelled entry's id is the next one handed out";
    EXPECT_TRUE(recorder.hasFired(added));
    EXPECT_TRUE(recorder.hasFired(sentinel));
}

TEST(CTimer, nothingFiresAfterUnInit)
{
    Recorder recorder;
    Recorder clock;
    CTimer timer;
    CTimer other;
    ASSERT_TRUE(timer.Init());
    ASSERT_TRUE(other.Init());
    const int pending = timer.addTimer(50, 1, recorder.callback(), nullptr);
    timer.unInit();
    timer.unInit(); // a second stop does nothing
    other.addTimer(300, 1, clock.callback(), nullptr);
    ASSERT_TRUE(clock.waitForCount(1));
    EXPECT_FALSE(recorder.hasFired(pending));
}

TEST(CTimer, callbackThatThrowsLeavesTheWorkerRunning)
{
    Recorder recorder;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    timer.addTimer(0, 1, [](int, void*) { throw std::runtime_error("owner bug"); }, nullptr);
    timer.addTimer(20, 1, recorder.callback(), nullptr);
    EXPECT_TRUE(recorder.waitForCount(1));
}

TEST(CTimer, userPointerComesBack)
{
    Recorder recorder;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    int owner = 0;
    void* seen = nullptr;
    const auto record = recorder.callback();
    timer.addTimer(0, 1,
                   [&](int id, void* user) {
                       seen = user;
                       record(id, user);
                   },
                   &owner);
    ASSERT_TRUE(recorder.waitForCount(1));
    EXPECT_EQ(seen, &owner);
}

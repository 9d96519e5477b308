#include <pemoservercore/ctimer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace {

// The ids in the order they fired; lets the test wait for a number of firings.
class FiringOrder
{
public:
    CTimer::Callback callback()
    {
        return [this](int id, void*) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ids.push_back(id);
            m_changed.notify_all();
        };
    }
    bool waitForCount(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_ids.size() >= count; });
    }
    std::vector<int> ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_ids;
};

} // namespace

TEST(CTimerRemoval, anEntryMovedIntoARemovedOnesPlaceRisesAboveLaterDeadlines)
{
    // The last entry, moved into the removed one's place in the other half of the heap,
    // may be earlier than its new parent: it must rise above it, or the parent's later
    // deadline fires first. Added in heap order (each interval at least its parent's),
    // the entries keep the places they are added at: the left half holds the late
    // deadlines, the right half the early ones, so the moved entry is not the next one
    // taken from the end of the heap.
    const std::vector<unsigned> intervals{0, 1000, 100, 1100, 1200, 200, 300, 1300, 1400, 1500, 1600, 400, 500, 600, 700};
    FiringOrder order;
    CTimer timer; // not started: the heap is built and cut before anything fires
    std::vector<int> ids;
    for (unsigned ms : intervals)
        ids.push_back(timer.addTimer(ms, 1, order.callback(), nullptr));
    const int removed = ids[3]; // below the 1000 ms entry; the one of 700 ms takes its place
    ASSERT_TRUE(timer.removeTimer(removed));
    ASSERT_TRUE(timer.Init());
    ASSERT_TRUE(order.waitForCount(intervals.size() - 1));
    timer.unInit();

    std::vector<int> expected;
    for (unsigned ms : {0u, 100u, 200u, 300u, 400u, 500u, 600u, 700u, 1000u, 1200u, 1300u, 1400u, 1500u, 1600u})
        expected.push_back(ids[static_cast<std::size_t>(std::find(intervals.begin(), intervals.end(), ms) - intervals.begin())]);
    EXPECT_EQ(order.ids(), expected);
}

// Owners test their handling of a timer that cannot start through this seam: it must fail
// both calls as a real failure does, and leave the timer usable once cleared.
TEST(CTimerFailureSeam, initAndAddFailUntilCleared)
{
    FiringOrder order;
    CTimer timer;
    CTimer::setFailureForTesting(true);
    errno = 0;
    const bool started = timer.Init();
    const int errorNumber = errno;
    const int id = timer.addTimer(0, 1, order.callback(), nullptr);
    const int count = timer.count();
    CTimer::setFailureForTesting(false);
    EXPECT_FALSE(started);
    EXPECT_EQ(errorNumber, EAGAIN);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(count, 0);

    ASSERT_TRUE(timer.Init());
    EXPECT_EQ(timer.addTimer(0, 1, order.callback(), nullptr), 1);
    EXPECT_TRUE(order.waitForCount(1));
}

// A worker thread the system cannot create (here: a default stack no mapping can hold) is
// a failed start, not a timer that takes entries and never fires them.
TEST(CTimerThreadFailure, aWorkerThatCannotBeCreatedFailsInitAndAdd)
{
    FiringOrder order;
    CTimer waiting;
    ASSERT_EQ(waiting.addTimer(0, 1, order.callback(), nullptr), 1);
    CTimer started;
    ASSERT_TRUE(started.Init()); // no entry yet: no thread needed

    pthread_attr_t saved;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    ASSERT_EQ(pthread_attr_setstacksize(&huge, std::size_t(1) << 50), 0);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    errno = 0;
    const bool initOk = waiting.Init();
    const int errorNumber = errno;
    const int id = started.addTimer(0, 1, order.callback(), nullptr);
    ASSERT_EQ(pthread_setattr_default_np(&saved), 0);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);

    EXPECT_FALSE(initOk);
    EXPECT_NE(errorNumber, 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(started.count(), 0);

    // Once threads can be made again, the waiting entry fires after a new start.
    ASSERT_TRUE(waiting.Init());
    EXPECT_TRUE(order.waitForCount(1));
}

// An owner may hand back any number as an id (one of another timer, a failed -1): ids far
// outside the table are refused without being looked up.
TEST(CTimerRemoval, idsFarOutsideTheTableAreRefused)
{
    CTimer timer;
    const int id = timer.addTimer(60000, 1, nullptr, nullptr);
    for (const int other : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
        EXPECT_FALSE(timer.removeTimer(other)) << other;
    }
    EXPECT_EQ(timer.count(), 1);
    EXPECT_TRUE(timer.removeTimer(id));
}

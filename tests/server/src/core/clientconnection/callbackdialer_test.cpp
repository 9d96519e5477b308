// The registration dial queue: a dial posted under a key that still has one waiting
// replaces it before it starts, so at most one dial per key is pending.

#include "callbackdialer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

TEST(CallbackDialer, aSupersededDialIsDroppedBeforeItDials)
{
    std::mutex mutex;
    std::condition_variable cond;
    bool release = false;
    bool running = false;
    std::vector<std::string> ran;
    CallbackDialer dialer;
    // A slow dial holds the thread while the others queue.
    dialer.post("slow", [&] {
        std::unique_lock<std::mutex> lock(mutex);
        running = true;
        cond.notify_all();
        cond.wait(lock, [&] { return release; });
        ran.push_back("slow");
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(cond.wait_for(lock, std::chrono::seconds(10), [&] { return running; }));
    }
    for (int i = 0; i < 50; ++i) {
        dialer.post("key-a", [&, i] { std::lock_guard<std::mutex> lock(mutex); ran.push_back("a" + std::to_string(i)); });
    }
    dialer.post("key-b", [&] { std::lock_guard<std::mutex> lock(mutex); ran.push_back("b"); });
    EXPECT_EQ(dialer.pending(), 2u);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    cond.notify_all();
    dialer.post("last", [&] {
        std::lock_guard<std::mutex> lock(mutex);
        ran.push_back("last");
        cond.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(cond.wait_for(lock, std::chrono::seconds(10), [&] { return !ran.empty() && ran.back() == "last"; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"slow", "a49", "b", "last"}));
}

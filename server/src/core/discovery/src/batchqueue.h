#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The worker side of a queue that posters append to under the mutex: moves the whole
// queue into batch in one step; when it is empty, waits for a post or the stop for at
// most 60 s (onTimeOut runs when the wait ran out). True when batch holds work.
template <class List, class Stopped, class OnTimeOut>
bool takeBatch(std::mutex& mutex, std::condition_variable& cond, List& queue, List& batch, const Stopped& stopped,
               const OnTimeOut& onTimeOut)
{
    std::unique_lock<std::mutex> lock(mutex);
    batch.swap(queue);
    if (!batch.empty())
        return true;
    if (!stopped() && !cond.wait_for(lock, std::chrono::milliseconds(60000), [&] { return stopped() || !queue.empty(); }))
        onTimeOut();
    return false;
}

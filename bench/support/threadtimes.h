#pragma once

// Where the threads of this process spent a stretch of time, from the scheduler's own
// figures (/proc/self/task/<tid>/schedstat: nanoseconds on a processor, nanoseconds
// waiting for one). A snapshot before and one after a run give, per thread name, the time
// the threads of that name ran and waited to run; the rest of the stretch they slept.

#include <dirent.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace BenchSupport {

struct ThreadTime
{
    std::string name;
    std::uint64_t runNs = 0;  // on a processor
    std::uint64_t waitNs = 0; // runnable, waiting for a processor
};

class ThreadTimes
{
public:
    static ThreadTimes now()
    {
        ThreadTimes snapshot;
        snapshot.m_at = std::chrono::steady_clock::now();
        DIR* tasks = ::opendir("/proc/self/task");
        if (!tasks)
            return snapshot;
        while (const dirent* entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string folder = std::string("/proc/self/task/") + entry->d_name;
            ThreadTime time;
            std::ifstream comm(folder + "/comm");
            std::getline(comm, time.name);
            std::ifstream stat(folder + "/schedstat");
            if (!(stat >> time.runNs >> time.waitNs))
                continue;
            snapshot.m_threads[std::stoll(entry->d_name)] = time;
        }
        ::closedir(tasks);
        return snapshot;
    }

    // Per thread name: what the threads of that name (those alive at both snapshots, and
    // those that started in between) did from before to after.
    struct Spent
    {
        int threads = 0;
        double runMs = 0;
        double waitMs = 0;
        double wallMs = 0;
        // The share of the stretch the threads slept (1 when none of them ran).
        double asleep() const
        {
            const double whole = wallMs * threads;
            return whole > 0 ? 1.0 - (runMs + waitMs) / whole : 1.0;
        }
    };
    static std::map<std::string, Spent> between(const ThreadTimes& before, const ThreadTimes& after)
    {
        std::map<std::string, Spent> spent;
        const double wall = std::chrono::duration<double, std::milli>(after.m_at - before.m_at).count();
        for (const auto& [tid, time] : after.m_threads) {
            const auto earlier = before.m_threads.find(tid);
            const ThreadTime start = earlier != before.m_threads.end() ? earlier->second : ThreadTime{};
            Spent& entry = spent[time.name];
            entry.threads += 1;
            entry.wallMs = wall;
            entry.runMs += static_cast<double>(time.runNs - start.runNs) / 1e6;
            entry.waitMs += static_cast<double>(time.waitNs - start.waitNs) / 1e6;
        }
        return spent;
    }

private:
    std::chrono::steady_clock::time_point m_at;
    std::map<long long, ThreadTime> m_threads;
};

} // namespace BenchSupport

#pragma once
// The scheduler state of a thread of this process, read from /proc: a test can wait until a
// thread really sleeps in its wait before it does what should wake it.

#include <fstream>
#include <string>

namespace tiventest {

// The state letter of a task's stat file ('R', 'S', 'D', ...), or 0 when it cannot be read.
// The name before it is in parentheses and may hold blanks, so the letter follows the last ')'.
inline char threadStateIn(const std::string& statPath)
{
    std::ifstream file(statPath);
    std::string stat;
    std::getline(file, stat);
    const std::size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '\0';
}

// Whether the thread of this process with that id sleeps in the kernel.
inline bool threadSleeps(long task)
{
    return threadStateIn("/proc/self/task/" + std::to_string(task) + "/stat") == 'S';
}

} // namespace tiventest

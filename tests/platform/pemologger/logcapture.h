#pragma once

// Collects the server logger's lines for a test and waits for lines to appear.

#include <pemologger/pemospdlog.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct CapturedLine
{
    int level;
    std::string function;
    std::string text;
};

class LogCapture
{
public:
    LogCapture()
    {
        PemoSpdLog::getLoger().setLineObserver([this](int level, const std::string& function, int, const std::string& text) {
            // Notified under the lock, so a waiter that saw the line finds this call done.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back({level, function, text});
            m_changed.notify_all();
        });
    }
    ~LogCapture() { PemoSpdLog::getLoger().setLineObserver(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLine> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }
    // Lines whose text contains the fragment (at the level, when one is given).
    int count(const std::string& fragment, int level = -1) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const CapturedLine& line : m_lines)
            if (line.text.find(fragment) != std::string::npos && (level < 0 || line.level == level))
                ++n;
        return n;
    }
    bool contains(const std::string& fragment, int level = -1) const { return count(fragment, level) > 0; }
    bool waitFor(const std::string& fragment, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] {
            for (const CapturedLine& line : m_lines)
                if (line.text.find(fragment) != std::string::npos)
                    return true;
            return false;
        });
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<CapturedLine> m_lines;
};

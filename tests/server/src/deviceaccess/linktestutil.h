#pragma once

// Helpers of the link tests: recording callbacks with bounded waits, and a log
// watcher for the result codes that the links only log.

#include <pemodeviceaccess/devicebase.h>
#include <pemodeviceaccess/devicecontroller_callbacker.h>
#include <pemodeviceaccess/readdevicedata_callbacker.h>
#include <pemologger/pemospdlog.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace LinkTest {

constexpr auto kWait = std::chrono::seconds(10);

// Waits on a condition variable until pred holds or the time is up.
class Signal
{
public:
    void notify()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_events;
        m_cv.notify_all();
    }
    bool waitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [&] { return pred(); });
    }
    std::mutex& mutex() { return m_mutex; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_events = 0;
};

// Drains the link on every arrival and keeps what it read.
class ReadingAccesser : public ReadDeviceData_CallBacker
{
public:
    explicit ReadingAccesser(DeviceBase* link = nullptr) : m_link(link) {}
    void setLink(DeviceBase* link) { m_link = link; }
    int onReceiveDeviceData() override
    {
        std::string chunk;
        const std::uint64_t size = m_link ? m_link->getReadBufferSize() : 0;
        if (m_link)
            m_link->read(chunk, 0, size);
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            m_received += chunk;
            ++m_calls;
        }
        m_signal.notify();
        return 0;
    }
    bool waitForBytes(std::size_t count)
    {
        return m_signal.waitFor([&] { return m_received.size() >= count; });
    }
    std::string received()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return m_received;
    }
    int calls()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return m_calls;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        m_received.clear();
    }

private:
    DeviceBase* m_link;
    Signal m_signal;
    std::string m_received;
    int m_calls = 0;
};

// Counts only; leaves the bytes in the link.
class CountingAccesser : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            ++m_calls;
        }
        m_signal.notify();
        return 0;
    }
    bool waitForCalls(int count)
    {
        return m_signal.waitFor([&] { return m_calls >= count; });
    }

private:
    Signal m_signal;
    int m_calls = 0;
};

class RecordingController : public DeviceController_CallBacker
{
public:
    void deviceDisconnectCallBack(const std::string& linkPortDesc, int linkType) override
    {
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            m_losses.emplace_back(linkPortDesc, linkType);
        }
        m_signal.notify();
    }
    bool waitForLoss()
    {
        return m_signal.waitFor([&] { return !m_losses.empty(); });
    }
    std::vector<std::pair<std::string, int>> losses()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return m_losses;
    }

private:
    Signal m_signal;
    std::vector<std::pair<std::string, int>> m_losses;
};

// Collects the log lines whose text contains a marker, while it lives.
class LogWatcher
{
public:
    explicit LogWatcher(std::string marker) : m_marker(std::move(marker))
    {
        PemoSpdLog::getLoger().setLineObserver([this](int, const std::string&, int, const std::string& text) {
            if (text.find(m_marker) == std::string::npos)
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(text);
        });
    }
    ~LogWatcher() { PemoSpdLog::getLoger().setLineObserver(nullptr); }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    std::string m_marker;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// The task id of this process's thread with the given name, 0 when there is none.
inline int threadNamed(const std::string& name)
{
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string text;
        std::getline(comm, text);
        if (text == name)
            return std::stoi(task.path().filename().string());
    }
    return 0;
}

inline std::string readFrame(std::uint8_t label, std::uint32_t reg, std::uint16_t wanted)
{
    std::string frame(20, '\0');
    frame[0] = 0x55;
    frame[1] = static_cast<char>(0xAA);
    frame[3] = static_cast<char>(label);
    frame[4] = static_cast<char>(0xFE);
    for (int i = 0; i < 4; ++i)
        frame[12 + i] = static_cast<char>((reg >> (8 * i)) & 0xFF);
    frame[16] = static_cast<char>(wanted & 0xFF);
    frame[17] = static_cast<char>(wanted >> 8);
    unsigned sum = 0x5555;
    for (int i = 2; i < 18; ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame[18] = static_cast<char>(sum & 0xFF);
    frame[19] = static_cast<char>((sum >> 8) & 0xFF);
    return frame;
}

} // namespace LinkTest

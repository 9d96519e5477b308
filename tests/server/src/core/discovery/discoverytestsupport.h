#pragma once

// Shared pieces of the device discovery tests: settings written from the shipped file
// with edits, free loopback ports, a tray window stand-in that records the tables it
// gets, a port enumerator stand-in, a counter of log lines, and a run of the server
// core through its facade.

#include "../../../../support/testtimeout.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/deviceportdata.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/pemoserverstub.h>
#include <pemoserverdiscovery/devicefindcore.h>
#include <pemoserverdiscovery/iportenumerator.h>
#include <pemoserverdiscovery/portchange.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace DiscoveryTest {

constexpr auto kWait = std::chrono::seconds(30);

// A port that was free on loopback a moment ago (the socket is closed again). It is drawn
// below the kernel's ephemeral range (32768 and up here), which the other tests' sockets
// take ports from at random: a port from that range can be gone again before the server
// under test binds it.
inline std::uint16_t freePort(int type)
{
    static std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> below(20000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int fd = ::socket(AF_INET, type, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(std::uint16_t(below(draw)));
        const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free)
            return ntohs(address.sin_port);
    }
    // Every drawn port busy: one the kernel hands out.
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}
inline std::uint16_t freeTcpPort() { return freePort(SOCK_STREAM); }
inline std::uint16_t freeUdpPort() { return freePort(SOCK_DGRAM); }

struct Setting
{
    std::string section;
    std::string key;
    std::string value;
};

// The folder of this process's settings, removed when the process ends.
inline const std::filesystem::path& settingsFolder()
{
    static const struct Folder
    {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("discovery-test-" + std::to_string(::getpid()));
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

// Writes the shipped settings with the edits (keys are replaced or added) into a
// folder of this process and loads them into ServerCfg.
inline bool loadSettings(const std::vector<Setting>& edits)
{
    std::ifstream in(std::string(TIVEN_TEST_SOURCE_DIR) + "/server/src/config/korvoserver.ini");
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ini;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line.front() == '[')
            ini.push_back({line.substr(1, line.size() - 2), {}});
        else
            ini.back().second.push_back({line.substr(0, line.find('=')), line.substr(line.find('=') + 1)});
    }
    for (const Setting& edit : edits) {
        for (auto& section : ini) {
            if (section.first != edit.section)
                continue;
            bool found = false;
            for (auto& key : section.second)
                if (key.first == edit.key) {
                    key.second = edit.value;
                    found = true;
                }
            if (!found)
                section.second.push_back({edit.key, edit.value});
        }
    }
    const std::filesystem::path& folder = settingsFolder();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "korvoserver.ini").string();
    std::ofstream out(path);
    for (const auto& section : ini) {
        out << '[' << section.first << "]\n";
        for (const auto& key : section.second)
            out << key.first << '=' << key.second << '\n';
        out << '\n';
    }
    out.close();
    return ServerCfg::instance().loadCfg(path);
}

// Settings of a test run: a free listen port, no device heartbeat, no auto-reports,
// unless the edits say otherwise.
inline std::vector<Setting> baseSettings(std::vector<Setting> edits = {})
{
    std::vector<Setting> all{{"ClientCommunicationCFG", "ListenPort", std::to_string(freeTcpPort())},
                             {"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "0"},
                             {"DeviceAutoReport", "AutoReportAccepter", "0"},
                             {"LinkDeviceModeCFG", "SupportLinkMode", "0"}};
    all.insert(all.end(), edits.begin(), edits.end());
    return all;
}

// Waits, bounded (times the build's factor), for something that announces itself by no
// signal of its own.
inline bool eventually(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = kWait)
{
    const auto deadline = std::chrono::steady_clock::now() + tiventest::scaled(timeout);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Keeps the server log lines that contain one of the watched fragments; counts and
// waits for lines that contain any text (of those kept).
class LogCounter
{
public:
    explicit LogCounter(std::vector<std::string> fragments) : m_fragments(std::move(fragments))
    {
        PemoSpdLog::getLoger().setLineObserver([this](int, const std::string&, int, const std::string& text) {
            for (const std::string& fragment : m_fragments) {
                if (text.find(fragment) == std::string::npos)
                    continue;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines.push_back(text);
                m_changed.notify_all();
                return;
            }
        });
    }
    ~LogCounter() { PemoSpdLog::getLoger().setLineObserver(nullptr); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    int count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return countLocked(text);
    }
    std::vector<std::string> lines(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> found;
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // Until n lines hold the text, at most the timeout times the build's factor.
    bool waitFor(const std::string& text, int n = 1, std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, tiventest::scaled(timeout), [&] { return countLocked(text) >= n; });
    }

private:
    int countLocked(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : m_lines)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> m_fragments;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;
};

// The tray window as the core sees it: records every table it is handed.
class RecordingAccesser : public IUIAccesser
{
public:
    struct Update
    {
        Map_UIDeviceInfo table;
        bool same = false;
    };
    void signal_UIDeviceChange(const Map_UIDeviceInfo& map, bool bIsSame) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_updates.push_back({map, bIsSame});
        m_changed.notify_all();
    }
    std::vector<Update> updates()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_updates;
    }
    // Waits for a table that satisfies the predicate; returns it (empty when none came).
    Map_UIDeviceInfo waitForTable(const std::function<bool(const Map_UIDeviceInfo&)>& predicate,
                                  std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Map_UIDeviceInfo found;
        m_changed.wait_for(lock, timeout, [&] {
            for (const Update& update : m_updates)
                if (predicate(update.table)) {
                    found = update.table;
                    return true;
                }
            return false;
        });
        return found;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Update> m_updates;
};

// Port enumerators that find nothing and record the ports they are told to forget.
class FakePortEnumerator : public IPortEnumerator
{
public:
    void init(const std::vector<std::uint64_t>&) override {}
    void unInit(const std::vector<std::uint64_t>&) override {}
    void removeDevPortFromEnumerator(const std::string& portText, INTER_ST::emLinkType) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_forgotten.push_back(portText);
    }
    void clearNetCard_HLHT() override {}
    std::vector<std::string> forgotten()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_forgotten;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_forgotten;
};

// The link-port description of a LAN port text of this server.
inline std::string lanPort(const std::string& portText)
{
    std::string desc;
    makeLinkPortDesc(desc, portText);
    return desc;
}

// A device record as another server announces it.
inline INTER_ST::DevicePortData otherServersRecord(const std::string& key, const std::string& port,
                                                   const std::string& serverIp = "10.0.0.1")
{
    INTER_ST::DevicePortData data;
    data.serverKey = "S-other";
    data.serverInfo.serverKey = "S-other";
    data.serverInfo.isConnectDeviceOfRemotePemoServer = true;
    data.serverInfo.ipAddresses = {serverIp};
    data.serverInfo.externalServerVersion = "V1";
    data.serverInfo.hostName = "host-other";
    data.serverInfo.netCards = {INTER_ST::LocalNetCardDataInfo{serverIp, "255.0.0.0", ""}};
    data.deviceKey = key;
    data.linkPortDesc = port;
    data.linkType = INTER_ST::LINK_TYPE_LAN;
    data.devChangeType = 0;
    INTER_ST::CascadeData cascade;
    cascade.cascadeDeviceKey = key;
    cascade.linkPortDesc = port;
    data.cascadeDatas = {cascade};
    return data;
}

// Posts a LAN port as the LAN enumerator would.
inline void postLanPort(const std::string& portText, int change = DEV_PORT_CHANGE_ADD)
{
    DeviceFindCore::instance()->onDealDeviceChange(makeLanDeviceChange(lanPort(portText), change, "127.0.0.1"));
}

// The threads of this process. A sanitizer's runtime starts a helper thread of its own
// when the first thread is created, so a baseline is taken after one thread has run.
inline std::size_t threadCount()
{
    static const bool warmedUp = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)warmedUp;
    std::size_t count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks))
            count += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(tasks);
    }
    return count;
}

// One run of the server core through its facade, stopped on destruction.
class CoreRun
{
public:
    explicit CoreRun(std::shared_ptr<IPortEnumerator> enumerator = std::make_shared<FakePortEnumerator>())
        : enumerator(std::move(enumerator))
    {
    }
    ~CoreRun() { stop(); }
    CoreRun(const CoreRun&) = delete;
    CoreRun& operator=(const CoreRun&) = delete;

    bool start()
    {
        DeviceFindCore::instance()->setPortEnumerator(enumerator);
        stub->setUIAccesser(&ui);
        m_started = stub->startServer();
        return m_started;
    }
    void stop()
    {
        if (m_started)
            stub->stopServer();
        m_started = false;
        stub->setUIAccesser(nullptr);
    }

    std::shared_ptr<IPortEnumerator> enumerator;
    std::shared_ptr<PemoServerStub> stub = std::make_shared<PemoServerStub>();
    RecordingAccesser ui;

private:
    bool m_started = false;
};

} // namespace DiscoveryTest

#pragma once

// MediaServerEmulator: N emulated media servers on one address, each on a port of its
// own (from the first port downwards: 18960, 18959, ... by default, the ports the client
// accepts replies from; free ports when the first port is 0).

#include "emulatedmediaserver.h"

#include <memory>
#include <vector>

namespace MediaServerEmu {

class MediaServerEmulator
{
public:
    MediaServerEmulator() = default;
    ~MediaServerEmulator();
    MediaServerEmulator(const MediaServerEmulator&) = delete;
    MediaServerEmulator& operator=(const MediaServerEmulator&) = delete;

    // Server i is named "<host name>-<i + 1>" and gets programsPerServer programs with ids
    // 1, 2, ... and indexes 0, 1, ... named "Program <id>"; every odd id is empty.
    bool start(std::size_t count, const ServerConfig& base, std::size_t programsPerServer);
    void stop();

    std::size_t size() const { return m_servers.size(); }
    EmulatedMediaServer& server(std::size_t index) { return *m_servers.at(index); }
    std::string error() const { return m_error; }

    static std::vector<Program> numberedPrograms(std::size_t count);

private:
    std::vector<std::unique_ptr<EmulatedMediaServer>> m_servers;
    std::string m_error;
};

} // namespace MediaServerEmu

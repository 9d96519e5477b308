#include "mediaserveremu/mediaserveremulator.h"

namespace MediaServerEmu {

MediaServerEmulator::~MediaServerEmulator()
{
    stop();
}

std::vector<Program> MediaServerEmulator::numberedPrograms(std::size_t count)
{
    std::vector<Program> out;
    for (std::size_t i = 0; i < count; ++i) {
        Program p;
        p.id = std::uint32_t(i + 1);
        p.index = std::uint32_t(i);
        p.name = QStringLiteral("Program %1").arg(p.id);
        p.isEmpty = (p.id % 2) == 1;
        out.push_back(p);
    }
    return out;
}

bool MediaServerEmulator::start(std::size_t count, const ServerConfig& base, std::size_t programsPerServer)
{
    stop();
    for (std::size_t i = 0; i < count; ++i) {
        ServerConfig config = base;
        config.hostName = QStringLiteral("%1-%2").arg(base.hostName).arg(i + 1);
        config.port = base.port == 0 ? 0 : std::uint16_t(base.port - i);
        if (config.programs.empty())
            config.programs = numberedPrograms(programsPerServer);
        auto server = std::make_unique<EmulatedMediaServer>();
        if (!server->start(config)) {
            m_error = server->error();
            stop();
            return false;
        }
        m_servers.push_back(std::move(server));
    }
    return true;
}

void MediaServerEmulator::stop()
{
    for (auto& s : m_servers)
        s->stop();
    m_servers.clear();
}

} // namespace MediaServerEmu

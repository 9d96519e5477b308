#pragma once

// Identity of the client and of its local server, as the registration announces it.

#include <cstdint>
#include <set>
#include <string>

struct ClientConnectInfo
{
    std::string m_strClientName;
    std::set<std::string> m_clientIpSet;
    // The port the callback server actually listens on (0 until it runs).
    std::uint16_t m_nListenPort = 0;
    std::string m_strServerName;
    std::string m_strServerIp;
    std::uint16_t m_nServerPort = 0;
};

#pragma once

#include <string>

// One local network card as the tools report it: IPv4 address, subnet mask and
// default gateway, each in dotted text (the gateway is empty when the card has none).
struct LocalNetCardInfo
{
    std::string localIP;
    std::string localIPMask;
    std::string localIPGateway;

    bool operator==(const LocalNetCardInfo& other) const
    {
        return localIP == other.localIP && localIPMask == other.localIPMask && localIPGateway == other.localIPGateway;
    }
    bool operator!=(const LocalNetCardInfo& other) const { return !(*this == other); }
};

#pragma once

// The change messages that the port enumerators post to the device finder, and the
// link-port descriptor: the port text followed by "@" and the server's description.

#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <string>

// What the device finder is to do with a port.
enum em_DevPortChange : std::int32_t {
    DEV_PORT_CHANGE_NONE = 0,
    DEV_PORT_CHANGE_ADD = 1,       // a port appeared
    DEV_PORT_CHANGE_REMOVE = 2,    // a port vanished or must be dropped
    DEV_PORT_CHANGE_FIND = 3,      // search the port's devices again
    DEV_PORT_CHANGE_HEARTBEAT = 4  // check that the port's device still answers
};

// Who started a find and how its end is reported. Two requests are equal when client
// key and kind are equal; they order by client key, then by kind.
struct FindDeviceRequestData
{
    std::string strClientKey = INTER_ST::AUTO_CONNECT_DEVICE_CLIENT_KEY;
    std::int32_t nRequestType = -1; // 0 single-port reconnect, 1 all ports, -1 neither
    std::string strLinkPortDesc;    // the port (or device key) the request is about
    std::uint64_t nRound = 0;       // the reconnect-all round that asked for this find; 0 none

    bool operator==(const FindDeviceRequestData& other) const
    {
        return strClientKey == other.strClientKey && nRequestType == other.nRequestType;
    }
    bool operator!=(const FindDeviceRequestData& other) const { return !(*this == other); }
    bool operator<(const FindDeviceRequestData& other) const
    {
        return strClientKey != other.strClientKey ? strClientKey < other.strClientKey : nRequestType < other.nRequestType;
    }
    std::string toText() const
    {
        return " clientKey: " + strClientKey + ", emConnectType: " + std::to_string(nRequestType)
             + ", deviceKey: " + strLinkPortDesc;
    }
};

struct DeviceChangeMsgData
{
    virtual ~DeviceChangeMsgData() = default;

    std::string m_strLinkPortDesc;
    std::int32_t m_emLinkType = INTER_ST::LINK_TYPE_NONE;
    std::int32_t m_emDevPortChangeType = DEV_PORT_CHANGE_NONE;
    FindDeviceRequestData m_findDevRst;

    std::string toText() const
    {
        return ", linkPortDesc: " + m_strLinkPortDesc + ", linkType: " + std::to_string(m_emLinkType)
             + ", m_emDevPortChangeType: " + std::to_string(m_emDevPortChangeType) + ", m_findDevRst- "
             + m_findDevRst.toText();
    }
};

// A LAN port's change, with the local network card through which the device answered.
struct LanDeviceChangeMsgData : DeviceChangeMsgData
{
    std::string m_strLocalNetCardIp;
};

// out = portText + "@" + serverDesc.
inline void makeLinkPortDesc(std::string& out, const std::string& portText, const std::string& serverDesc)
{
    out = portText + "@" + serverDesc;
}

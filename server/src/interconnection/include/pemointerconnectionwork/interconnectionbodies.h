#pragma once

// The message bodies of the server interconnection: the three small JSON bodies, the
// text-archive record PemoDeviceData with its UdpDataInfo, the JSON body codec and
// UdpProtoAnalyze, the text-archive packer.
//
// Text archives come from the network: the reader refuses (151) an archive whose
// library version is above 15, and any element count or string length that the
// bytes left in the text cannot hold, before anything is allocated for it.

#include "pemointerconnectionwork_global.h"

#include <pemoservercore/deviceportdata.h>
#include <pemoservercore/inter_st_json.h>

#include <cstdint>
#include <map>
#include <string>

struct ServerKeyBody
{
    std::string serverKey;
};

struct DeviceKeyBody
{
    std::string serverKey;
    std::string deviceKey;
};

struct DeviceOnlineStatusBody
{
    std::string serverKey;
    std::string deviceKey;
    std::int32_t deviceOnlineStatus = 0;
};

AJSON_FIELDS(ServerKeyBody, serverKey)
AJSON_FIELDS(DeviceKeyBody, serverKey, deviceKey)
AJSON_FIELDS(DeviceOnlineStatusBody, serverKey, deviceKey, deviceOnlineStatus)

// Commands of the text-archive datagram.
enum em_RemoteServerCmdType : std::int32_t {
    server_onLine = 0,
    server_offLine = 1,
    server_updateData = 3,
    server_singlePortReconnectRequest = 4,
    server_singlePortReconnectResponse = 5,
};

class PEMOINTERCONNECTIONWORK_EXPORT UdpDataInfo
{
public:
    std::string toString() const;

    std::string deviceKey;
    signed char requestResultType = -1;
};

class PEMOINTERCONNECTIONWORK_EXPORT PemoDeviceData
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;

    std::string toString() const;

    INTER_ST::PemoServerInfo m_serverInfo;
    DeviceDataMap m_devMap;
    // -1 until a writer sets it (no command has that value).
    std::int32_t m_remoteServerCmdType = -1;
    UdpDataInfo m_udpDataInfo;
};

// JSON bodies: compact objects in the declared key order; reading takes keys in any
// order and skips unknown ones.
template <class Record>
bool encodeJsonBody(const Record& record, std::string& text)
{
    text = ajson::toText(record);
    return true;
}

template <class Record>
bool decodeJsonBody(const std::string& text, Record& record, std::string& error)
{
    return ajson::fromText(text, record, error);
}

class PEMOINTERCONNECTIONWORK_EXPORT UdpProtoAnalyze
{
public:
    static constexpr int kArchiveError = 151;
    // The archive library version this system writes and the highest it reads.
    static constexpr unsigned kArchiveLibraryVersion = 15;

    // 0, or 151 (logged) with text unchanged.
    int serialize_DeviceListData(PemoDeviceData& data, std::string& text) const;
    // 0, or 151 (logged); data may be partly filled after a failure.
    int unserialize_DeviceListData(const std::string& text, PemoDeviceData& data) const;
};

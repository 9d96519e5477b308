#pragma once

// LanController: the link to a device over one TCP connection (link type 0). The
// descriptor is "<ip>:<port>@<server description>". The link must be owned by a
// std::shared_ptr before open(), because its TCP client reports back through a weak
// reference. A link whose connection failed or was lost is not opened again: the
// device finder makes a new link for a new attempt.
//
// Result codes of write: 0 sent, 4 nothing to send or no socket, 54 send failed or
// timed out, 202 link not open.

#include "devicebase.h"

#include <pemoservercore/additionalinfo.h>

#include <memory>
#include <mutex>

class LanTcpClient;

class PEMODEVICEACCESS_EXPORT LanController : public DeviceBase, public std::enable_shared_from_this<LanController>
{
public:
    explicit LanController(const std::string& linkPortDesc);
    ~LanController() override;

    int onAnalyze_recvDeviceData(const std::string& bytes) override;
    void open() override;
    void close() override;
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override;
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override;

    std::string getIp() const;
    std::uint16_t getPort() const;
    void setLanAdditionalInfo(const INTER_ST::ST_LanAdditionalInfo& info);
    void getLanAdditionalInfo(INTER_ST::ST_LanAdditionalInfo& info) const;
    void setLocalNetCardIp(const std::string& ip);
    std::string localNetCardIp() const;

    // Called by the TCP client when the connection is gone: marks the link closed
    // and tells the device controller (once).
    void tcpDisconnectCallBack();

    // The address and port of a descriptor "<ip>:<port>@<description>": the text before
    // the last ":" and the decimal number after it (up to "@"). False when either
    // part is missing.
    static bool parseLinkPortDesc(const std::string& linkPortDesc, std::string& ip, std::uint16_t& port);

private:
    std::shared_ptr<LanTcpClient> client() const;

    mutable std::mutex m_clientMutex;
    std::shared_ptr<LanTcpClient> m_pTcpClient;
    mutable std::mutex m_infoMutex;
    INTER_ST::ST_LanAdditionalInfo m_lanInfo;
};

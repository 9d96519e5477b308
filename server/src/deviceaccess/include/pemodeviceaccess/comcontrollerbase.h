#pragma once

// ComControllerBase: the base of serial links (link type 2). Its own link operations
// do nothing; the serial link overrides them and adds the baud rate of the next open.

#include "devicebase.h"

class PEMODEVICEACCESS_EXPORT ComControllerBase : public DeviceBase
{
public:
    explicit ComControllerBase(const std::string& linkPortDesc);
    ~ComControllerBase() override;

    int onAnalyze_recvDeviceData(const std::string& bytes) override;
    void open() override;
    void close() override;
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override;
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override;
    virtual void setComBaudRate(const std::uint64_t& baudRate) = 0;
};

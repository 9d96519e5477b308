#pragma once

// DeviceBase: one device port (a TCP connection, a serial port or a USB interface)
// as the server core sees it: the records the device finder stores for it, the list
// of cascaded devices, and the link contract that the concrete links implement:
//
// - open(): opens the port if it is not open; success shows in isOpen().
// - close(): marks the link closed and releases what its link type releases.
// - write(data, offset, length): sends length bytes of data from offset on the
//   caller's thread; 0 on success, else a code of the link.
// - Receiving: the link's own thread appends every arriving chunk to the receive
//   buffer, sets the read buffer size and calls the accesser's onReceiveDeviceData.
// - read(out, offset, length): takes up to length buffered bytes from the front.
// - Loss: the link marks itself closed and calls the controller's
//   deviceDisconnectCallBack once with its descriptor and link type.
//
// Every field may be read and written from several threads: scalars are atomic,
// texts and the cascade list sit behind locks.

#include "pemodeviceaccess_global.h"

#include <pemoservercore/cascadedata.h>
#include <pemoservercore/inter_st_types.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

class ReadDeviceData_CallBacker;
class DeviceController_CallBacker;

class PEMODEVICEACCESS_EXPORT DeviceBase
{
public:
    explicit DeviceBase(const std::string& linkPortDesc);
    DeviceBase(const DeviceBase&) = delete;
    DeviceBase& operator=(const DeviceBase&) = delete;
    virtual ~DeviceBase();

    virtual void setDeviceAccesser(std::weak_ptr<ReadDeviceData_CallBacker> accesser);
    virtual std::weak_ptr<ReadDeviceData_CallBacker> getDeviceAccesser();
    virtual void setDeviceController(std::weak_ptr<DeviceController_CallBacker> controller);
    virtual std::weak_ptr<DeviceController_CallBacker> getDeviceController();
    virtual int onAnalyze_recvDeviceData(const std::string& bytes) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) = 0;
    virtual int write(const std::string& data, std::uint64_t offset, std::uint64_t length) = 0;

    // Cascaded devices, in the order they were added.
    void addCascade(const INTER_ST::CascadeData& cascade);
    void updateCascade(const INTER_ST::CascadeData& cascade);
    void setCascadeInfoInvaildFlag();
    void clearInvaildCascadeInfo();
    void clearCascadeList();
    void getCascadeList(std::list<INTER_ST::CascadeData>& cascades);
    std::uint64_t getCascadeListSize();
    bool isCascadeListEmpty();

    void setDeviceKey(const std::string& key);
    std::string getDeviceKey() const;
    void setReadBufferSize(const std::uint64_t& size);
    std::uint64_t getReadBufferSize() const;
    void setMaxHugePacketLen(const std::uint64_t& length);
    std::uint64_t getMaxHugePacketLen() const;
    INTER_ST::emLinkType getLinkType() const;
    void setLastReplyTime(const std::uint64_t& time);
    std::uint64_t getLastReplyTime() const;
    void setDevTimeOut(const std::uint64_t& timeout);
    std::uint64_t getDevTimeOut() const;
    void setAlreadyTryCheckDeviceTimes(const std::uint64_t& count);
    std::uint64_t getTryCheckConnectCount() const;
    void setIsCheckDeviceConnection(const bool& check);
    bool isCheckDeviceConnetion() const;
    void setDeviceName(const std::string& name);
    void setModelID(const std::uint16_t& modelId);
    std::uint16_t getModelID() const;
    std::string getLinkPortDesc() const;
    bool isOpen() const;
    void setOpenState(const bool& open);

protected:
    void setDeviceType(const INTER_ST::emLinkType& linkType);

    // The receive buffer that every link keeps: appended on the link's thread, read
    // on the caller's.
    void appendReceived(const std::string& bytes);
    std::uint64_t takeReceived(std::string& out, std::uint64_t offset, std::uint64_t length);
    void clearReceived();
    // Calls the accesser when it is still alive; otherwise returns valueWhenGone.
    int notifyAccesser(int valueWhenGone);
    // Calls the controller's loss callback when it is still alive.
    void notifyDisconnect();

private:
    mutable std::mutex m_textMutex; // device key and name
    std::string m_strDeviceKey;
    std::atomic<std::uint64_t> m_nReadBufferSize{0};
    mutable std::mutex m_callbackMutex;
    std::weak_ptr<ReadDeviceData_CallBacker> m_accesser;
    std::weak_ptr<DeviceController_CallBacker> m_deviceController;
    std::atomic<std::uint64_t> m_nMaxHugePacketLen{256};
    std::atomic<int> m_emLinkType{INTER_ST::LINK_TYPE_NONE};
    std::atomic<std::uint64_t> m_nLastReplyTime{0};
    std::atomic<std::uint64_t> m_nDevTimeOut{3000};
    std::atomic<std::uint64_t> m_nTryCheckCount{0};
    std::mutex m_cascadeMutex;
    std::list<INTER_ST::CascadeData> m_cascadeList;
    std::atomic<bool> m_bIsCheckDeviceConnection{false};
    std::string m_strDeviceName;
    std::atomic<std::uint16_t> m_nModelID{0};
    const std::string m_strLinkPortDesc;
    std::atomic<bool> m_bOpen{false};

    std::mutex m_receiveMutex;
    std::string m_receiveBuffer;
};

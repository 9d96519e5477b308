#include "pemodeviceaccess/devicebase.h"

#include "pemodeviceaccess/devicecontroller_callbacker.h"
#include "pemodeviceaccess/readdevicedata_callbacker.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <algorithm>

DeviceBase::DeviceBase(const std::string& linkPortDesc)
    : m_nLastReplyTime(PEMO_TOOLS::getCurMillisecond())
    , m_strLinkPortDesc(linkPortDesc)
{
}

DeviceBase::~DeviceBase()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    m_cascadeList.clear();
}

void DeviceBase::setDeviceAccesser(std::weak_ptr<ReadDeviceData_CallBacker> accesser)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_accesser = std::move(accesser);
}

std::weak_ptr<ReadDeviceData_CallBacker> DeviceBase::getDeviceAccesser()
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_accesser;
}

void DeviceBase::setDeviceController(std::weak_ptr<DeviceController_CallBacker> controller)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_deviceController = std::move(controller);
}

std::weak_ptr<DeviceController_CallBacker> DeviceBase::getDeviceController()
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_deviceController;
}

void DeviceBase::addCascade(const INTER_ST::CascadeData& cascade)
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    m_cascadeList.push_back(cascade);
}

void DeviceBase::updateCascade(const INTER_ST::CascadeData& cascade)
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    const auto it = std::find_if(m_cascadeList.begin(), m_cascadeList.end(), [&](const INTER_ST::CascadeData& entry) {
        return entry.linkPortDesc == cascade.linkPortDesc && entry.cascadeDeviceKey == cascade.cascadeDeviceKey;
    });
    if (it == m_cascadeList.end()) {
        PEMO_LOG(0, "updateCascade - add");
        m_cascadeList.push_back(cascade);
    } else {
        PEMO_LOG(0, "updateCascade - update");
        *it = cascade;
    }
}

void DeviceBase::setCascadeInfoInvaildFlag()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    for (auto& entry : m_cascadeList)
        entry.cascadeValid = false;
}

void DeviceBase::clearInvaildCascadeInfo()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    m_cascadeList.remove_if([](const INTER_ST::CascadeData& entry) { return !entry.cascadeValid; });
}

void DeviceBase::clearCascadeList()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    m_cascadeList.clear();
}

void DeviceBase::getCascadeList(std::list<INTER_ST::CascadeData>& cascades)
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    if (&cascades != &m_cascadeList)
        cascades = m_cascadeList;
}

std::uint64_t DeviceBase::getCascadeListSize()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    return m_cascadeList.size();
}

bool DeviceBase::isCascadeListEmpty()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    return m_cascadeList.empty();
}

void DeviceBase::setDeviceKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    m_strDeviceKey = key;
}

std::string DeviceBase::getDeviceKey() const
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    return m_strDeviceKey;
}

void DeviceBase::setReadBufferSize(const std::uint64_t& size) { m_nReadBufferSize = size; }
std::uint64_t DeviceBase::getReadBufferSize() const { return m_nReadBufferSize; }
void DeviceBase::setMaxHugePacketLen(const std::uint64_t& length) { m_nMaxHugePacketLen = length; }
std::uint64_t DeviceBase::getMaxHugePacketLen() const { return m_nMaxHugePacketLen; }
INTER_ST::emLinkType DeviceBase::getLinkType() const { return static_cast<INTER_ST::emLinkType>(m_emLinkType.load()); }
void DeviceBase::setDeviceType(const INTER_ST::emLinkType& linkType) { m_emLinkType = linkType; }
void DeviceBase::setLastReplyTime(const std::uint64_t& time) { m_nLastReplyTime = time; }
std::uint64_t DeviceBase::getLastReplyTime() const { return m_nLastReplyTime; }
void DeviceBase::setDevTimeOut(const std::uint64_t& timeout) { m_nDevTimeOut = timeout; }
std::uint64_t DeviceBase::getDevTimeOut() const { return m_nDevTimeOut; }
void DeviceBase::setAlreadyTryCheckDeviceTimes(const std::uint64_t& count) { m_nTryCheckCount = count; }
std::uint64_t DeviceBase::getTryCheckConnectCount() const { return m_nTryCheckCount; }
void DeviceBase::setIsCheckDeviceConnection(const bool& check) { m_bIsCheckDeviceConnection = check; }
bool DeviceBase::isCheckDeviceConnetion() const { return m_bIsCheckDeviceConnection; }
void DeviceBase::setModelID(const std::uint16_t& modelId) { m_nModelID = modelId; }
std::uint16_t DeviceBase::getModelID() const { return m_nModelID; }
std::string DeviceBase::getLinkPortDesc() const { return m_strLinkPortDesc; }
bool DeviceBase::isOpen() const { return m_bOpen; }
void DeviceBase::setOpenState(const bool& open) { m_bOpen = open; }

void DeviceBase::setDeviceName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_textMutex);
    m_strDeviceName = name;
}

void DeviceBase::appendReceived(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_receiveBuffer.append(bytes);
    m_nReadBufferSize = m_receiveBuffer.size();
}

std::uint64_t DeviceBase::takeReceived(std::string& out, std::uint64_t offset, std::uint64_t length)
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    if (offset >= m_receiveBuffer.size())
        return 0;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(length, m_receiveBuffer.size() - offset));
    if (count == 0)
        return 0;
    const auto position = static_cast<std::size_t>(offset);
    if (out.size() < position)
        out.resize(position);
    out.replace(position, count, m_receiveBuffer, 0, count);
    m_receiveBuffer.erase(0, count);
    m_nReadBufferSize = m_receiveBuffer.size();
    return count;
}

void DeviceBase::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_receiveBuffer.clear();
    m_nReadBufferSize = 0;
}

int DeviceBase::notifyAccesser(int valueWhenGone)
{
    const std::shared_ptr<ReadDeviceData_CallBacker> accesser = getDeviceAccesser().lock();
    return accesser ? accesser->onReceiveDeviceData() : valueWhenGone;
}

void DeviceBase::notifyDisconnect()
{
    const std::shared_ptr<DeviceController_CallBacker> controller = getDeviceController().lock();
    if (controller)
        controller->deviceDisconnectCallBack(m_strLinkPortDesc, static_cast<int>(getLinkType()));
}

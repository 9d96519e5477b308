#include "pemoserverdiscovery/devicefactroy.h"

#include <pemodeviceaccess/lancontroller.h>
#include <pemodeviceaccess/normalcomcontroller.h>
#include <pemodeviceaccess/usbcontroller.h>
#include <pemologger/pemospdlog.h>
#include <pemoserverprotoanalyze/protoframe.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <chrono>
#include <thread>

using namespace INTER_ST;

namespace {

constexpr auto kOpenRetryPause = std::chrono::milliseconds(100);
constexpr auto kProbeAnswerWait = std::chrono::milliseconds(500);
constexpr auto kProbePoll = std::chrono::milliseconds(10);
// A probe reply: a whole frame with the two data bytes of register 2.
constexpr std::uint64_t kProbeReplySize = ProtoFrame::kFrameOverhead + 2;

} // namespace

DeviceFactroy* DeviceFactroy::instance()
{
    static std::once_flag once;
    static DeviceFactroy* factory = nullptr;
    std::call_once(once, [] { factory = new DeviceFactroy(); });
    return factory;
}

std::string DeviceFactroy::comProbeFrame()
{
    std::string frame(20, '\0');
    frame[0] = '\x55';
    frame[1] = '\xAA';
    frame[3] = '\x13';
    frame[4] = '\xFE';
    frame[12] = '\x02';
    frame[16] = '\x02';
    ProtoFrame::sealFrame(frame);
    return frame;
}

const std::vector<std::uint32_t>& DeviceFactroy::comBaudRates()
{
    static const std::vector<std::uint32_t> rates{115200, 1000000, 1048576};
    return rates;
}

bool DeviceFactroy::modelIdOfProbeReply(const std::string& bytes, std::uint16_t& modelId)
{
    std::uint64_t length = 0;
    if (!ProtoStub::isGeneralThirdPackage(bytes, length))
        return false;
    // The check of the frame itself is ours: a corrupted reply or one without the two
    // data bytes would give a wrong model id.
    if (length < kProbeReplySize || !ProtoFrame::checksumFits(bytes, 0, static_cast<std::size_t>(length)))
        return false;
    modelId = ProtoFrame::readLe16(bytes, ProtoFrame::kDataOffset);
    return true;
}

std::shared_ptr<DeviceBase> DeviceFactroy::createDeviceObj(const std::string& linkPortDesc, emLinkType linkType)
{
    std::shared_ptr<DeviceBase> device;
    switch (linkType) {
    case LINK_TYPE_NONE:
        return nullptr;
    case LINK_TYPE_LAN:
        device = std::make_shared<LanController>(linkPortDesc);
        break;
    case LINK_TYPE_USB:
        device = std::make_shared<USBController>(linkPortDesc);
        break;
    case LINK_TYPE_COM:
        device = std::make_shared<NormalComController>(linkPortDesc);
        break;
    default:
        PEMO_LOG(3, "createDeviceObj-unknown linkType:%d\n", static_cast<int>(linkType));
        return nullptr;
    }
    openDeviceObj(device, linkType);
    return device;
}

void DeviceFactroy::openDeviceObj(const std::shared_ptr<DeviceBase>& device, emLinkType linkType)
{
    bool opened = false;
    if (linkType == LINK_TYPE_COM) {
        opened = tryOpenComDevice(device);
    } else {
        device->open();
        opened = device->isOpen();
    }
    if (!opened)
        std::this_thread::sleep_for(kOpenRetryPause);
}

bool DeviceFactroy::tryOpenComDevice(const std::shared_ptr<DeviceBase>& device)
{
    const auto com = std::dynamic_pointer_cast<ComControllerBase>(device);
    if (!com)
        return false;
    const std::string probe = comProbeFrame();
    PEMO_LOG_HEX(0, probe);
    for (const std::uint32_t rate : comBaudRates()) {
        com->setComBaudRate(rate);
        PEMO_LOG(1, "tryOpenComDevice baudrate: %d................", static_cast<int>(rate));
        com->open();
        if (!com->isOpen())
            continue;
        const int written = com->write(probe, 0, probe.size());
        if (written != 0) {
            com->close();
            PEMO_LOG(3, "comController write error! baud_rate : %d - nRet:%d .", static_cast<int>(rate), written);
            continue;
        }
        PEMO_LOG(1, "comController write ok! baudrate: %d", static_cast<int>(rate));
        // The device has 500 ms to answer; the wait ends as soon as a reply's worth of
        // bytes has arrived.
        const auto deadline = std::chrono::steady_clock::now() + kProbeAnswerWait;
        while (com->getReadBufferSize() < kProbeReplySize && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kProbePoll);
        const std::uint64_t buffered = com->getReadBufferSize();
        if (buffered == 0) {
            com->close();
            PEMO_LOG(3, "nReadBufferSize == 0 ");
            continue;
        }
        PEMO_LOG(1, "received response data form device ! linkPortDesc:[%s], nReadBufferSize :%d ",
                 com->getLinkPortDesc().c_str(), static_cast<int>(buffered));
        std::string bytes;
        if (com->read(bytes, 0, buffered) == 0) {
            com->close();
            PEMO_LOG(3, "nReadLen == 0 ");
            continue;
        }
        std::uint16_t modelId = 0;
        if (modelIdOfProbeReply(bytes, modelId)) {
            std::uint64_t length = 0;
            ProtoStub::isGeneralThirdPackage(bytes, length);
            PEMO_LOG_HEX(0, bytes.substr(0, static_cast<std::size_t>(length)));
            com->setModelID(modelId);
            PEMO_LOG(1, "received data ,tryOpenComDevice ok! modelid is %d ", static_cast<int>(modelId));
            return true;
        }
        com->close();
    }
    return false;
}

void DeviceFactroy::updateCascadeAdditionalInfo(const std::shared_ptr<DeviceBase>& device, CascadeData& cascade)
{
    if (!device)
        return;
    switch (device->getLinkType()) {
    case LINK_TYPE_NONE:
        break;
    case LINK_TYPE_LAN:
        if (const auto lan = std::dynamic_pointer_cast<LanController>(device)) {
            ST_LanAdditionalInfo info;
            info.communicationIp = lan->getIp();
            info.communicationPort = lan->getPort();
            info.localNetCardIp = lan->localNetCardIp();
            cascade.lanAdditional = info;
        }
        break;
    case LINK_TYPE_USB:
        cascade.usbAdditional.usbCommunicationName = device->getLinkPortDesc();
        break;
    case LINK_TYPE_COM:
        cascade.comAdditional = ST_ComAdditionalInfo();
        break;
    default:
        PEMO_LOG(3, "updateCascadeAdditionalInfo-unknown linkType:%d\n", static_cast<int>(device->getLinkType()));
        break;
    }
}

void DeviceFactroy::setLocalNetCardIp(const std::shared_ptr<DeviceBase>& device, const std::string& localIp)
{
    if (const auto lan = std::dynamic_pointer_cast<LanController>(device))
        lan->setLocalNetCardIp(localIp);
}

#include "pemodeviceaccess/lancontroller.h"

#include "lantcpclient.h"

#include <pemologger/pemospdlog.h>

#include <algorithm>

LanController::LanController(const std::string& linkPortDesc) : DeviceBase(linkPortDesc)
{
    setDeviceType(INTER_ST::LINK_TYPE_LAN);
}

LanController::~LanController()
{
    PEMO_LOG(1, "LanController::~LanController() end...,linkPortDesc:%s", getLinkPortDesc().c_str());
    close();
}

std::shared_ptr<LanTcpClient> LanController::client() const
{
    std::lock_guard<std::mutex> lock(m_clientMutex);
    return m_pTcpClient;
}

bool LanController::parseLinkPortDesc(const std::string& linkPortDesc, std::string& ip, std::uint16_t& port)
{
    // The port text is what stands before "@"; the address may not hold a ":".
    const std::string portText = linkPortDesc.substr(0, linkPortDesc.find('@'));
    const std::size_t colon = portText.rfind(':');
    if (colon == std::string::npos)
        return false;
    ip = portText.substr(0, colon);
    std::uint32_t value = 0;
    std::size_t digits = 0;
    for (std::size_t i = colon + 1; i < portText.size() && portText[i] >= '0' && portText[i] <= '9'; ++i, ++digits) {
        value = value * 10 + static_cast<std::uint32_t>(portText[i] - '0');
        if (value > 0xFFFF)
            return false;
    }
    if (ip.empty() || digits == 0)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

void LanController::open()
{
    const std::string desc = getLinkPortDesc();
    if (isOpen()) {
        PEMO_LOG(0, "linkPortDesc :%s,already is open!", desc.c_str());
        return;
    }
    setOpenState(false);
    std::shared_ptr<LanTcpClient> tcp = client();
    if (!tcp) {
        std::string ip;
        std::uint16_t port = 0;
        if (desc.substr(0, desc.find('@')).find(':') == std::string::npos) {
            PEMO_LOG(3, "linkPortDesc is error without [:] :%s,m_pTcpClient's init open!", desc.c_str());
            return;
        }
        if (!parseLinkPortDesc(desc, ip, port)) {
            PEMO_LOG(3, "linkPortDesc :%s,  ip can not convert to linkPort", desc.c_str());
            return;
        }
        const std::shared_ptr<LanController> self = weak_from_this().lock();
        if (!self) {
            PEMO_LOG(3, "linkPortDesc :%s, the link must be owned by a shared pointer before open", desc.c_str());
            return;
        }
        tcp = std::make_shared<LanTcpClient>(self);
        {
            std::lock_guard<std::mutex> lock(m_clientMutex);
            m_pTcpClient = tcp;
        }
        tcp->setIp(ip);
        tcp->setPort(port);
        if (!tcp->init()) {
            PEMO_LOG(3, "linkPortDesc :%s,m_pTcpClient's init failed!", desc.c_str());
            return;
        }
    } else {
        PEMO_LOG(3, "m_pTcpClient isn't nullpter! port:%s", desc.c_str());
    }
    const int result = tcp->connectLanDevice(1000);
    if (result != 0) {
        PEMO_LOG(3, "open(),m_pTcpClient->connect error, linkPortDesc:%s,result :%d", desc.c_str(), result);
        return;
    }
    setOpenState(true);
    PEMO_LOG(1, "Open :%s ok!", desc.c_str());
}

void LanController::close()
{
    PEMO_LOG(0, "LanController->close() linkPortDesc:%s", getLinkPortDesc().c_str());
    const std::shared_ptr<LanTcpClient> tcp = client();
    if (tcp)
        tcp->unInit();
    setOpenState(false);
}

std::uint64_t LanController::read(std::string& out, std::uint64_t offset, std::uint64_t length)
{
    return takeReceived(out, offset, length);
}

int LanController::write(const std::string& data, std::uint64_t offset, std::uint64_t length)
{
    const std::shared_ptr<LanTcpClient> tcp = client();
    if (!isOpen() || !tcp) {
        PEMO_LOG(3, "LanController Write error, connect is disconnet !");
        return 202;
    }
    const std::uint64_t start = std::min<std::uint64_t>(offset, data.size());
    const std::uint64_t count = std::min<std::uint64_t>(length, data.size() - start);
    return tcp->sendData(data.data() + start, count);
}

int LanController::onAnalyze_recvDeviceData(const std::string& bytes)
{
    appendReceived(bytes);
    return notifyAccesser(1);
}

std::string LanController::getIp() const
{
    const std::shared_ptr<LanTcpClient> tcp = client();
    return tcp ? tcp->ip() : std::string();
}

std::uint16_t LanController::getPort() const
{
    const std::shared_ptr<LanTcpClient> tcp = client();
    return tcp ? tcp->port() : 0;
}

void LanController::setLanAdditionalInfo(const INTER_ST::ST_LanAdditionalInfo& info)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_lanInfo = info;
}

void LanController::getLanAdditionalInfo(INTER_ST::ST_LanAdditionalInfo& info) const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    info = m_lanInfo;
}

void LanController::setLocalNetCardIp(const std::string& ip)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_lanInfo.localNetCardIp = ip;
}

std::string LanController::localNetCardIp() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_lanInfo.localNetCardIp;
}

void LanController::tcpDisconnectCallBack()
{
    setOpenState(false);
    notifyDisconnect();
}

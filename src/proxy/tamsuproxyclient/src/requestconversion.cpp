#include <tamsuproxyclient/requestconversion.h>

#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/packagebase.h>
#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <QDebug>

namespace Tamsu { namespace Proxy { namespace Client {

namespace {

int newLabel()
{
    return static_cast<int>(PackageBase::makeSerialNum());
}

void fillPackageParts(const std::string &clientKey, const PackageBase *package, ST_Package_Request_Header &header,
                      ST_OnePort_Request_Info &port, ST_ProtoData_ThirdGenerationComm &frame)
{
    makeRequestHeader(static_cast<int>(package->getSerialNum()), clientKey, package->getTimeout(), header);
    makePortRequestInfo(package->getDeviceKey().toStdString(), package->getTagProto().toStdString(),
                        static_cast<int>(package->getReadWriteCode()), port);
    makeThirdGenerationComm(package, frame);
}

} // namespace

void makeRequestHeader(int label, const std::string &clientKey, int timeout, ST_Package_Request_Header &out)
{
    out.m_label = label;
    out.m_strClientKey = clientKey;
    out.m_timeout = timeout;
}

void makePortRequestInfo(const std::string &deviceKey, const std::string &tag, int rwCode, ST_OnePort_Request_Info &out)
{
    out.m_strDeviceKey = deviceKey;
    out.m_strProtocalTag = tag;
    out.m_nPackageRWType = static_cast<std::int8_t>(rwCode & 0xFF);
}

void makeThirdGenerationComm(const PackageBase *package, ST_ProtoData_ThirdGenerationComm &out)
{
    out.m_sourceAddress = static_cast<std::int8_t>(package->getScrAddr());
    out.m_destinationAddress = static_cast<std::int8_t>(package->getDesAddr() & 0xFF);
    out.m_deviceType = static_cast<std::int8_t>(package->getDeviceType() & 0xFF);
    out.m_portAddress = static_cast<std::int8_t>(package->getPortAddr());
    const int board = package->getScanBoardAddr();
    out.m_boardAddress = std::string{static_cast<char>(board & 0xFF), static_cast<char>((board >> 8) & 0xFF)};
    out.m_code = static_cast<std::int8_t>(static_cast<int>(package->getReadWriteCode()) & 0xFF);
    out.m_reserved = static_cast<std::int8_t>(package->getReserved2() & 0xFF);
    const ushort low = package->getLowAddr();
    const ushort high = package->getHighAddr();
    out.m_registerUnitAddress = std::string{static_cast<char>(low & 0xFF), static_cast<char>(low >> 8),
                                            static_cast<char>(high & 0xFF), static_cast<char>(high >> 8)};
    out.m_validDataLength = package->getDataLength();
    const QByteArray data = package->data();
    out.m_data.assign(data.constData(), static_cast<std::size_t>(data.size()));
}

void makeProtoDataRequest(const std::string &clientKey, const PackageBase *package, ST_ProtolData_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
}

void makeModifyDeviceIPRequest(const std::string &clientKey, const PackageRequestWriteIP *package,
                               ST_ModifyDeviceIP_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_strNewIpAddr = package->getIPAddress().toStdString();
}

void makeProtoDataFileRequest(const std::string &clientKey, const PackageRequestReadFile *package,
                              ST_ProtolDataFile_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
    out.m_strFilePath = package->fileNameWithPath().toLocal8Bit().toStdString();
    out.m_bBroadcast = package->isBroadcastRspToAllApp();
}

void makeProtoDataFileRequest(const std::string &clientKey, const PackageRequestWriteFile *package,
                              ST_ProtolDataFile_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
    out.m_strFilePath = package->fileNameWithPath().toLocal8Bit().toStdString();
    out.m_bBroadcast = package->isBroadcastRspToAllApp();
}

void makeProtoDataImageRequest(const std::string &clientKey, const PackageRequestReadImage *package,
                               ST_ProtolDataImage_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
    out.m_strFilePath = package->getFileNameWithPath().toLocal8Bit().toStdString();
    out.m_nImageFormat = static_cast<std::int8_t>(static_cast<int>(package->getImageFormat()) & 0xFF);
}

void makeProtoDataImageRequest(const std::string &clientKey, const PackageRequestWriteImage *package,
                               ST_ProtolDataImage_Request &out)
{
    fillPackageParts(clientKey, package, out.m_requstHeader, out.m_onePort_RequstInfo, out.m_tgcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
    out.m_strFilePath = package->getFileNameWithPath().toLocal8Bit().toStdString();
    out.m_nImageFormat = static_cast<std::int8_t>(static_cast<int>(package->getImageFormat()) & 0xFF);
}

namespace {

void fillSpecial(const std::string &clientKey, const SpecialPackageRequest *package, int flag,
                 ST_ProtolDataStartOrEnd_Request &out)
{
    makeRequestHeader(static_cast<int>(package->getSerialNum()), clientKey, package->getTimeout(), out.m_requstHeader);
    out.m_strDeviceKey = package->getDeviceKey().toStdString();
    out.m_nSpecailMsgId = package->id();
    out.m_nStartOrEndFlag = static_cast<std::int8_t>(flag);
    out.m_specialEndFlagTimeOut = package->specialFlagEndTimeOut();
    out.m_bIsEnabledSpecialPackForAllPort = package->getEnabledSpecialPackForAllPort();
}

} // namespace

void makeSpecialStartRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                             ST_ProtolDataStartOrEnd_Request &out)
{
    fillSpecial(clientKey, package, 0, out);
    out.__set_m_isEnabledDeviceHeartBeat(package->getIsEnabledDeviceHeartBeat());
}

void makeSpecialEndRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                           ST_ProtolDataStartOrEnd_Request &out)
{
    fillSpecial(clientKey, package, 1, out);
}

void makeReConnectAllRequest(const std::string &clientKey, ST_ReConnectAll_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
}

void makeReConnectSingleRequest(const std::string &clientKey, const std::string &deviceKey,
                                ST_ReConnectSingle_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
}

void makeCancelAllPortMsgRequest(const std::string &clientKey, ST_CancelAllPortMsg_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
}

void makeCancelOnePortMsgRequest(const std::string &clientKey, const std::string &deviceKey,
                                 ST_CancelOnePortMsg_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
}

void makeDeviceExclusiveRequest(const std::string &clientKey, const std::string &deviceKey, int timeout,
                                bool exclusive, ST_MakeDeviceExclusive_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, timeout, out.m_requstHeader);
    out.m_bMakeDeviceExclusive = exclusive;
    out.m_strDeviceKey = deviceKey;
}

void makeModifyComBaudRateRequest(const std::string &clientKey, const std::string &deviceKey, std::uint64_t baudRate,
                                  ST_ModifyComBaudRate_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
    out.m_nNewBaudRate = static_cast<std::int32_t>(static_cast<std::uint32_t>(baudRate & 0xFFFFFFFFu));
    out.m_strDeviceKey = deviceKey;
}

void makeEnabledLocalServerHLHTRequest(const std::string &clientKey, int timeout, bool enable,
                                       ST_EnabledLocalServerHLHT &out)
{
    makeRequestHeader(newLabel(), clientKey, timeout, out.m_requstHeader);
    out.m_bIsEnabledHLHT = enable;
}

void makeRegisterRequest(const std::string &clientKey, const ClientConnectInfo &info, const std::string &connectionKey,
                         const std::string &clientVersion, ST_Register_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
    if (TamsuProxyTools::connectionKeyHost(connectionKey) == "127.0.0.1")
        out.m_client_ipSet = {"127.0.0.1"};
    else
        out.m_client_ipSet = info.m_clientIpSet;
    out.m_client_port = static_cast<std::int16_t>(info.m_nListenPort);
    out.m_strConnectionKey = connectionKey;
    out.m_client_name = info.m_strClientName;
    out.m_client_version = clientVersion;
    out.m_userName.clear();
    out.m_password.clear();
    out.m_client_MACAddr.clear();
    out.m_client_OSName.clear();
}

void makeUnRegisterRequest(const std::string &clientKey, ST_UnRegister_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, 0, out.m_requstHeader);
    out.m_strConnectionKey.clear();
}

void makeCombinationPackageRequest(const std::string &clientKey, PackageRequestCombination combination,
                                   ST_CombinationPackage_Request &out)
{
    makeRequestHeader(newLabel(), clientKey, combination.getTimeout(), out.m_requstHeader);
    out.m_list_requestData.clear();
    for (PackageBase *member : combination.packageList()) {
        if (!member)
            continue;
        switch (member->getClientPackageType()) {
        case BexEnum::ClientPackageType::data: {
            ST_ProtolData_Request request;
            makeProtoDataRequest(clientKey, member, request);
            out.m_list_requestData.push_back(request);
            break;
        }
        case BexEnum::ClientPackageType::file:
            break;
        default:
            qWarning().noquote() << "unknown package read or write type.";
            break;
        }
    }
}

} } } // namespace Tamsu::Proxy::Client

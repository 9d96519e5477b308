#include "pemoservercore/inter_st_requests.h"

#include "pemoservercore/thirdgenerationcommresponse_data.h"

#include <pemologger/pemospdlog.h>

namespace INTER_ST {

ThirdGenerationCommRequest_Data::~ThirdGenerationCommRequest_Data() = default;
ThirdGenerationCommResponse_Data::~ThirdGenerationCommResponse_Data() = default;

std::uint64_t littleEndianValue(const std::vector<std::uint8_t>& bytes, std::size_t count)
{
    std::uint64_t value = 0;
    const std::size_t used = bytes.size() < count ? bytes.size() : count;
    for (std::size_t i = used; i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

namespace {

void logFileRequest(const ProtolDataFile_Request& r, const char* function, int line)
{
    PemoSpdLog::getLoger().addLogtoPemoSpdLog(
        LOG_LEVEL_TRACE, function, line,
        "------------------------------------[Devicekey]: %s, [Msgtype]: %d, [ProxyLabelNo]: %lu, [PackageKey]: %s, "
        "[MsgSourceType]: %d, [Timeout]: %lu, [FilePath]: %s, [ProtocolVersion]: %s, [PackageReadWriteCode]: %d, "
        "[IsRegisterAddrSelfIncreasing]: %d, [Source Address]: %x, [Destination Address]: %x, [Device Type]: %d, "
        "[Port Address]: %x, [Board Address]: %x, [Register Unit Address]: %x, [code]: %d, [validDataLength]: %lu, "
        "[Data Size]: %lu\n------------------------------------",
        r.m_strDeviceKey.c_str(), static_cast<int>(r.msgtype_), static_cast<unsigned long>(r.proxyLabelNo),
        r.packagekey_.c_str(), r.msgSourceType_, static_cast<unsigned long>(r.m_timeout), r.m_strFilePath.c_str(),
        r.m_strProtocolTag.c_str(), static_cast<int>(r.m_nPackageRWType), r.m_bIsRegisterAddrSelfIncreasing ? 1 : 0,
        static_cast<unsigned>(r.m_request.sourceAddress), static_cast<unsigned>(r.m_request.destinationAddress),
        static_cast<int>(r.m_request.deviceType), static_cast<unsigned>(r.m_request.portAddress),
        static_cast<unsigned>(littleEndianValue(r.m_request.boardAddress, 2)),
        static_cast<unsigned>(littleEndianValue(r.m_request.registerUnitAddress, 4)),
        static_cast<int>(r.m_request.code), static_cast<unsigned long>(r.m_request.validDataLength),
        static_cast<unsigned long>(r.m_request.data.size()));
}

} // namespace

void ProtolDataFile_Request::printDataInfo() const
{
    logFileRequest(*this, __PRETTY_FUNCTION__, __LINE__);
}

void ProtolDataImageRequest::printDataInfo() const
{
    logFileRequest(*this, __PRETTY_FUNCTION__, __LINE__);
}

bool CombinationPackage_Request::isValid() const
{
    return InterProtocolBase::isValid() && (!m_listDataRequest.empty() || !m_listFileRequest.empty());
}

void ExclusiveDevice_Request::printDataInfo() const
{
    PEMO_LOG(LOG_LEVEL_TRACE,
             "------------------------------------%s,[devicekey]: %s, [timeout] : %lu, [IsMakeDeviceExclusive] : %d "
             "\n------------------------------------",
             toText().c_str(), m_strDeviceKey.c_str(), static_cast<unsigned long>(m_timeout),
             m_bMakeDeviceExclusive ? 1 : 0);
}

} // namespace INTER_ST

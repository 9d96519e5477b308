#include "requesttext.h"

#include <cstdio>

std::string frameDataText(const INTER_ST::ThirdGenerationCommRequest_Data& data)
{
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer),
                  "[Source Address]: %x,[Destination Address]: %x, [Device Type]: %d, [Port Address]: %x, [Board Address]: "
                  "%x, [Register Unit Address]: %x, [code]: %d, [validDataLength]: %zd, [Data Size]: %zd",
                  static_cast<unsigned>(data.sourceAddress), static_cast<unsigned>(data.destinationAddress),
                  static_cast<int>(data.deviceType), static_cast<unsigned>(data.portAddress),
                  static_cast<unsigned>(INTER_ST::littleEndianValue(data.boardAddress, 2)),
                  static_cast<unsigned>(INTER_ST::littleEndianValue(data.registerUnitAddress, 4)),
                  static_cast<int>(data.code), static_cast<std::size_t>(data.validDataLength), data.data.size());
    return buffer;
}

std::string dataRequestText(const INTER_ST::ProtolData_Request& request)
{
    return request.toText() + ", LinkPortDesc: " + request.m_strLinkPortDesc + ", Devicekey: " + request.m_strDeviceKey +
        ", Timeout: " + std::to_string(request.m_timeout) + ", ProtocolVersion: " + request.m_strProtocolTag +
        ", PackageReadWriteCode: " + std::to_string(request.m_nPackageRWType) +
        ", IsRegisterAddrSelfIncreasing(bool): " + (request.m_bIsRegisterAddrSelfIncreasing ? "1" : "0") +
        frameDataText(request.m_request);
}

std::string specialRequestText(const INTER_ST::SpecialProtolDataStartOrEnd_Request& request)
{
    return request.toText() + ", DeviceKey: " + request.m_strDeviceKey + ", SpecailmsgId: " +
        std::to_string(request.m_nSpecialMsgId) + ", StartOrEnd: " + std::to_string(request.m_nStartOrEndFlag) +
        ", SpecailPackageEndTimeOut: " + std::to_string(request.m_specialEndFlagTimeOut) +
        ", IsEnabledSpecialPackForAllPort(bool): " + (request.m_bIsEnabledSpecialPackForAllPort ? "1" : "0");
}

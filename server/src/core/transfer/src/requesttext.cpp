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
    // Logged for every data request: put together in one buffer.
    std::string text = request.toText();
    text.reserve(text.size() + request.m_strLinkPortDesc.size() + request.m_strDeviceKey.size() +
                 request.m_strProtocolTag.size() + 400);
    text.append(", LinkPortDesc: ").append(request.m_strLinkPortDesc);
    text.append(", Devicekey: ").append(request.m_strDeviceKey);
    text.append(", Timeout: ").append(std::to_string(request.m_timeout));
    text.append(", ProtocolVersion: ").append(request.m_strProtocolTag);
    text.append(", PackageReadWriteCode: ").append(std::to_string(request.m_nPackageRWType));
    text.append(", IsRegisterAddrSelfIncreasing(bool): ").append(request.m_bIsRegisterAddrSelfIncreasing ? "1" : "0");
    text.append(frameDataText(request.m_request));
    return text;
}

std::string specialRequestText(const INTER_ST::SpecialProtolDataStartOrEnd_Request& request)
{
    return request.toText() + ", DeviceKey: " + request.m_strDeviceKey + ", SpecailmsgId: " +
        std::to_string(request.m_nSpecialMsgId) + ", StartOrEnd: " + std::to_string(request.m_nStartOrEndFlag) +
        ", SpecailPackageEndTimeOut: " + std::to_string(request.m_specialEndFlagTimeOut) +
        ", IsEnabledSpecialPackForAllPort(bool): " + (request.m_bIsEnabledSpecialPackForAllPort ? "1" : "0");
}

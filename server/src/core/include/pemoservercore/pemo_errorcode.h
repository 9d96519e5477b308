#pragma once

#include "pemoservermessage_global.h"

#include <cstdint>
#include <string>

namespace INTER_ST {

// The result triple of a reply, plus two texts. A reply nobody filled reports package
// result 52, communication result 7, acknowledge 255 and message "0"; communication
// result 1 means success.
class PEMOSERVERMESSAGE_EXPORT Pemo_ErrorCode
{
public:
    Pemo_ErrorCode() = default;
    Pemo_ErrorCode(const Pemo_ErrorCode&) = default;
    Pemo_ErrorCode& operator=(const Pemo_ErrorCode&) = default;
    virtual ~Pemo_ErrorCode();

    std::int32_t m_PackageResults = 52;
    std::int32_t m_commResult = 7;
    std::uint8_t m_nAckResult = 255;
    std::string m_strErrorText; // not carried to clients
    std::string m_strMsg = "0"; // the header's message text
};

} // namespace INTER_ST

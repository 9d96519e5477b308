#include "pemoservercore/pemo_response.h"

namespace INTER_ST {

Pemo_ErrorCode::~Pemo_ErrorCode() = default;
Pemo_Response::~Pemo_Response() = default;

void Pemo_Response::setErrorCode(int packageResult, int commResult, int ackResult)
{
    m_errorCode.m_PackageResults = packageResult;
    m_errorCode.m_commResult = commResult;
    m_errorCode.m_nAckResult = static_cast<std::uint8_t>(ackResult);
    m_errorCode.m_strMsg.clear();
}

} // namespace INTER_ST

#pragma once

#include "interprotocolbase.h"
#include "pemo_errorcode.h"

namespace INTER_ST {

// Base of every reply that carries a result triple.
class PEMOSERVERMESSAGE_EXPORT Pemo_Response : public InterProtocolBase
{
public:
    Pemo_Response() = default;
    Pemo_Response(const Pemo_Response&) = default;
    Pemo_Response& operator=(const Pemo_Response&) = default;
    ~Pemo_Response() override;

    // Sets the three codes (the acknowledge code keeps its low 8 bits) and empties the
    // message text.
    void setErrorCode(int packageResult, int commResult, int ackResult);

    Pemo_ErrorCode m_errorCode;
};

} // namespace INTER_ST

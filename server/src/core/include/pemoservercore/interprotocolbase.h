#pragma once

#include "inter_st_types.h"
#include "pemoservermessage_global.h"

#include <cstdint>
#include <string>

namespace INTER_ST {

// Base of every request and reply inside the server; messages travel as
// std::shared_ptr<InterProtocolBase> and are cast to their class after a switch on
// msgtype_. A reply copies packagekey_, proxyLabelNo and msgSourceType_ from its request.
class PEMOSERVERMESSAGE_EXPORT InterProtocolBase
{
public:
    InterProtocolBase() = default;
    InterProtocolBase(const InterProtocolBase&) = default;
    InterProtocolBase& operator=(const InterProtocolBase&) = default;
    virtual ~InterProtocolBase();

    // A known type code, a client key, and a source type of at most 6.
    virtual bool isValid() const;

    // ", msgtype_: 3001, packagekey_: key, proxyLabelNo: 7, msgSourceType_: 0,
    //  bIsSubPackageOfCombination(bool): 0"
    std::string toText() const;

    MSGType msgtype_ = MSG_TYPE_NONE;
    std::string packagekey_;
    std::uint64_t proxyLabelNo = 0;
    std::int32_t msgSourceType_ = 0;
    bool bIsSubPackageOfCombination = false;
};

} // namespace INTER_ST

#pragma once

#include "tamsumsgdispatcher_global.h"

namespace INTER_ST {
class InterProtocolBase;
}

namespace Tamsu {

// The type under which the request dispatcher is handed to the RPC server. It has no
// behaviour: its pushPackage does nothing; the object behind it is a RequestDispatcher.
class TAMSUMSGDISPATCHER_EXPORT IDispatcher
{
public:
    IDispatcher() = default;
    IDispatcher(const IDispatcher&) = default;
    IDispatcher(IDispatcher&&) = default;
    IDispatcher& operator=(const IDispatcher&);
    IDispatcher& operator=(IDispatcher&&);
    // Virtual so that deleting through this type is defined.
    virtual ~IDispatcher();

    void pushPackage(INTER_ST::InterProtocolBase* message);
};

} // namespace Tamsu

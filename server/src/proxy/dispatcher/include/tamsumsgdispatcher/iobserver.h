#pragma once

#include "tamsumsgdispatcher_global.h"

#include <memory>

namespace INTER_ST {
class InterProtocolBase;
}

namespace Tamsu {
namespace NOTIFY {

// Receiver of the messages of a Notify list. The base update does nothing.
class TAMSUMSGDISPATCHER_EXPORT IObserver
{
public:
    IObserver() = default;
    IObserver(const IObserver&) = default;
    IObserver& operator=(const IObserver&) = default;
    virtual void update(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    virtual ~IObserver();
};

} // namespace NOTIFY
} // namespace Tamsu

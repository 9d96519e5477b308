/*
 * Delivers a request on the caller's thread and reports whether any observer was listed.
 * pushPackage opens an AfterRequestPass::Scope around the Notify pass, so work postponed by
 * observers runs on the same thread once the outermost pass has ended, and before that outermost
 * pushPackage returns.
 */
#include "tamsumsgdispatcher/requestdispatcher.h"
#include "tamsumsgdispatcher/afterrequestpass.h"

#include <pemologger/pemospdlog.h>

namespace Tamsu {

IDispatcher& IDispatcher::operator=(const IDispatcher&)
{
    return *this;
}

IDispatcher& IDispatcher::operator=(IDispatcher&&)
{
    return *this;
}

IDispatcher::~IDispatcher() = default;

// Not virtual: a call through IDispatcher ends here, so a request must be pushed through the
// RequestDispatcher type.
void IDispatcher::pushPackage(INTER_ST::InterProtocolBase*) {}

RequestDispatcher::RequestDispatcher(std::shared_ptr<NOTIFY::Notify> notify) : m_notify(std::move(notify)) {}

// The copy shares the Notify, but its enable_shared_from_this base starts fresh, as the copy has
// its own ownership.
RequestDispatcher::RequestDispatcher(const RequestDispatcher& other)
    : IDispatcher(other), std::enable_shared_from_this<RequestDispatcher>(), m_notify(other.m_notify)
{
}

// The source is left without a Notify, so its pushPackage then returns false.
RequestDispatcher::RequestDispatcher(RequestDispatcher&& other) noexcept
    : IDispatcher(std::move(other)), std::enable_shared_from_this<RequestDispatcher>(), m_notify(std::move(other.m_notify))
{
}

RequestDispatcher& RequestDispatcher::operator=(const RequestDispatcher& other)
{
    m_notify = other.m_notify;
    return *this;
}

RequestDispatcher& RequestDispatcher::operator=(RequestDispatcher&& other) noexcept
{
    m_notify = std::move(other.m_notify);
    other.m_notify.reset();
    return *this;
}

RequestDispatcher::~RequestDispatcher() = default;

std::shared_ptr<NOTIFY::Notify> RequestDispatcher::getNotify() const
{
    return m_notify;
}

bool RequestDispatcher::pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    if (!m_notify) {
        PEMO_LOG(3, " pushPackage failed, notify is nullptr!!! ");
        return false;
    }
    bool delivered = false;
    {
        // The work the request leaves for later runs once the list is free again.
        AfterRequestPass::Scope pass;
        delivered = m_notify->notifyObserver(std::move(message));
    }
    if (!delivered) {
        PEMO_LOG(3, " pushPackage refused, no observer is registered!!! ");
        return false;
    }
    return true;
}

} // namespace Tamsu

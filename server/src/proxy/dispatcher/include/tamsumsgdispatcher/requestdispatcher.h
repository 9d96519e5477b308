#pragma once

#include "idispatcher.h"
#include "notify.h"

#include <memory>

namespace Tamsu {

// Hands each client request to the observers of its Notify at once, on the pushing
// thread; there is no queue. pushPackage reports whether anybody took the request:
// false without a Notify (logged) or while no observer is registered yet, so that the
// RPC server answers the call with a failure instead of leaving the client waiting.
class TAMSUMSGDISPATCHER_EXPORT RequestDispatcher : public IDispatcher,
                                                    public std::enable_shared_from_this<RequestDispatcher>
{
public:
    explicit RequestDispatcher(std::shared_ptr<NOTIFY::Notify> notify);
    RequestDispatcher(const RequestDispatcher& other);
    RequestDispatcher(RequestDispatcher&& other) noexcept;
    RequestDispatcher& operator=(const RequestDispatcher& other);
    RequestDispatcher& operator=(RequestDispatcher&& other) noexcept;
    ~RequestDispatcher() override;

    std::shared_ptr<NOTIFY::Notify> getNotify() const;
    bool pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message);

private:
    std::shared_ptr<NOTIFY::Notify> m_notify;
};

} // namespace Tamsu

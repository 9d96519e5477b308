#pragma once

#include "notify.h"
#include "tamsumsgdispatcher_global.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Tamsu {

// Carries replies from the server core to the RPC server. pushPackage queues the
// reply and returns at once; one worker thread takes the queue in batches and hands
// each reply, in push order, to the observers of the Notify. A reply pushed while the
// worker is between batches is taken at once (the worker waits on the queue itself).
// Destruction stops the worker after the batch it is delivering; replies still queued
// then are released undelivered. Destroying the dispatcher from one of its own
// observers stops the worker without waiting for it.
class TAMSUMSGDISPATCHER_EXPORT ReplyDispatcher
{
public:
    explicit ReplyDispatcher(std::shared_ptr<NOTIFY::Notify> notify);
    ~ReplyDispatcher();
    ReplyDispatcher(const ReplyDispatcher&) = delete;
    ReplyDispatcher& operator=(const ReplyDispatcher&) = delete;

    void pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    // Waits until every message pushed so far has been handed to the observer, or until
    // the deadline; true when none is left. A stop lets the replies already pushed go
    // out before the connections close.
    bool waitUntilDelivered(std::chrono::steady_clock::time_point deadline);

    // Test hook: called on the worker after it took a batch (delivered or not) and
    // before it waits on the queue again; empty for none.
    static void setBeforeWaitHookForTesting(std::function<void()> hook);

private:
    struct State;
    void runThread();

    std::shared_ptr<State> m_state;
};

} // namespace Tamsu

/*
 * Runs work at once when no request pass is open on the calling thread; otherwise queues it until
 * the thread's outermost Scope ends. Depth and queues are thread-local, so no lock is needed and a
 * pass on one thread cannot delay work on another.
 */
#include "tamsumsgdispatcher/afterrequestpass.h"

#include <pemologger/pemospdlog.h>

#include <exception>
#include <vector>

namespace Tamsu {

namespace {
thread_local int t_depth = 0;
thread_local std::vector<std::function<void()>> t_queued;
// The storage of the queue while its work runs, kept so that a pass allocates nothing.
thread_local std::vector<std::function<void()>> t_running;

void runGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        PEMO_LOG(3, "work after a request pass threw: %s", e.what());
    } catch (...) {
        PEMO_LOG(3, "work after a request pass threw");
    }
}
} // namespace

void AfterRequestPass::run(std::function<void()> work)
{
    if (!work)
        return;
    if (t_depth > 0) {
        t_queued.push_back(std::move(work));
        return;
    }
    runGuarded(work);
}

AfterRequestPass::Scope::Scope()
{
    ++t_depth;
}

AfterRequestPass::Scope::~Scope()
{
    // Nested scopes only count down: from depth 2 the inner one leaves 1, and the queue waits for
    // the outer.
    if (--t_depth > 0 || t_queued.empty())
        return;
    std::vector<std::function<void()>> queued;
    queued.swap(t_running);
    queued.swap(t_queued);
    for (const std::function<void()>& work : queued)
        runGuarded(work);
    queued.clear();
    t_running.swap(queued);
}

} // namespace Tamsu

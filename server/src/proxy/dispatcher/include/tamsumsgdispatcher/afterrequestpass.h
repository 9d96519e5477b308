#pragma once

#include "tamsumsgdispatcher_global.h"

#include <functional>

namespace Tamsu {

// Work that handling a request leaves for after its pass through the request list.
// The list is serialised: while one RPC connection's request is in its pass, every
// other connection waits. What need not happen inside (handing a queued request to its
// device, waking a port's thread) is queued here and done by the pushing thread once
// the pass has let the list go, in the order it was queued.
class TAMSUMSGDISPATCHER_EXPORT AfterRequestPass
{
public:
    // Inside a pass on this thread: queued for its end. Otherwise: run at once.
    static void run(std::function<void()> work);

    // Marks a request pass on this thread; when the outermost one ends it runs the work
    // queued meanwhile (work queued by that work runs at once).
    class TAMSUMSGDISPATCHER_EXPORT Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

} // namespace Tamsu

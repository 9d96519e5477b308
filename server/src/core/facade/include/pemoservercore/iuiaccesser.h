#pragma once

// IUIAccesser: what the server core needs of the tray window. The core calls it on
// its own threads (never on the GUI thread) while it holds the table builder's lock,
// so an implementation must only queue the table (a queued Qt signal) and must not
// call back into the core. The core does not own the implementation.

#include "pemoservercore_global.h"
#include "uideviceinfo.h"

class PEMOSERVERCORE_EXPORT IUIAccesser
{
public:
    // bIsSame is true when the table equals the one handed over before.
    virtual void signal_UIDeviceChange(const Map_UIDeviceInfo& map, bool bIsSame) = 0;

protected:
    ~IUIAccesser() = default;
};

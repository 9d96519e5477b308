#pragma once

// updateServerUI: builds the tray window's device table from the device map and hands
// it to the server facade, telling whether it changed since the table handed over
// before. Serialised by its own mutex, which is held while the facade is called.

#include "pemoserverdiscovery_global.h"

#include <pemoservercore/uideviceinfo.h>

#include <memory>
#include <mutex>

class PemoServerStub;

class PEMOSERVERDISCOVERY_EXPORT updateServerUI
{
public:
    void setPemoServerStub(const std::shared_ptr<PemoServerStub>& stub);
    void updateUIDeviceData();

    // The table last handed over with changes.
    Map_UIDeviceInfo lastTable();

private:
    std::mutex m_mutex;
    Map_UIDeviceInfo m_curTable;
    std::weak_ptr<PemoServerStub> m_pPemoServerStub;
    Map_UIDeviceInfo m_lastTable;
};

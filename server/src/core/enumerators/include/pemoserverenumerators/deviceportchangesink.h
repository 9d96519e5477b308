#pragma once

// Where the port enumerators deliver: the device finder registers itself here at its
// start (an object implementing IDevicePortChangeSink) and the enumerators post every
// port change and network-card change to it. Every call must return at once and must
// not call back into the enumerator on the calling thread; the enumerators call it
// with their own locks held.

#include "devicechangemsgdata.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <memory>
#include <mutex>

class IDevicePortChangeSink
{
public:
    virtual ~IDevicePortChangeSink() = default;
    virtual void onDealDeviceChange(std::shared_ptr<DeviceChangeMsgData> change) = 0;
    // The interconnection's answer for a new or vanished network card; false when
    // device sharing is off or the card was not taken.
    virtual bool dealLocalNetCardOnline(const LocalNetCardInfo& card) = 0;
    virtual bool dealLocalNetCardOffline(const std::string& cardIp) = 0;
};

class DevicePortChangeSink
{
public:
    static void setSink(const std::shared_ptr<IDevicePortChangeSink>& sink);
    static std::shared_ptr<IDevicePortChangeSink> sink();

    // Forwards to the registered sink; without one the change is dropped (logged) and
    // card changes are refused.
    static void post(std::shared_ptr<DeviceChangeMsgData> change);
    static bool netCardOnline(const LocalNetCardInfo& card);
    static bool netCardOffline(const std::string& cardIp);
};

#include "pemoserverenumerators/deviceportchangesink.h"

#include <pemologger/pemospdlog.h>

namespace {

std::mutex g_sinkMutex;
std::shared_ptr<IDevicePortChangeSink> g_sink;

} // namespace

void DevicePortChangeSink::setSink(const std::shared_ptr<IDevicePortChangeSink>& sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = sink;
}

std::shared_ptr<IDevicePortChangeSink> DevicePortChangeSink::sink()
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    return g_sink;
}

void DevicePortChangeSink::post(std::shared_ptr<DeviceChangeMsgData> change)
{
    const auto target = sink();
    if (!target) {
        PEMO_LOG(3, "no device finder, change dropped%s", change ? change->toText().c_str() : "");
        return;
    }
    target->onDealDeviceChange(std::move(change));
}

bool DevicePortChangeSink::netCardOnline(const LocalNetCardInfo& card)
{
    const auto target = sink();
    return target && target->dealLocalNetCardOnline(card);
}

bool DevicePortChangeSink::netCardOffline(const std::string& cardIp)
{
    const auto target = sink();
    return target && target->dealLocalNetCardOffline(cardIp);
}

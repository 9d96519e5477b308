#include "pemoserverenumerators/enumeratorsettings.h"

#include <pemoservercfg/servercfg.h>

EnumeratorSettings EnumeratorSettings::fromServerCfg()
{
    const ServerCfg& cfg = ServerCfg::instance();
    EnumeratorSettings settings;
    settings.lanPollIntervalMs = cfg.getLAN_PortPoll_InterVal();
    settings.usbPollIntervalMs = cfg.getUSB_PortPoll_InterVal();
    settings.comPollIntervalMs = cfg.getCOM_PortPoll_InterVal();
    settings.waitPerNewCardMs = cfg.waitRemoteServerBroadcastMaxTime();
    settings.broadcastPort = cfg.getBroadcastPort();
    settings.connectToDevicePort = cfg.getConnectToDevicePort();
    settings.serverDesc = cfg.getDevicePortServerDesc();
    return settings;
}

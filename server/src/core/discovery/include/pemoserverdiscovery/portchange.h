#pragma once

// Helpers around the port change messages (DeviceChangeMsgData, LanDeviceChangeMsgData)
// and request records (FindDeviceRequestData) that the port enumerators define and
// post, and that the device finder works: making them, and the link-port description
// of this server (the port text, "@" and this server's device-port description).

#include "pemoserverdiscovery_global.h"

#include <pemoserverenumerators/devicechangemsgdata.h>

#include <memory>
#include <string>

PEMOSERVERDISCOVERY_EXPORT std::shared_ptr<DeviceChangeMsgData>
makeDeviceChange(const std::string& linkPortDesc, int linkType, int changeType,
                 const FindDeviceRequestData& request = FindDeviceRequestData());
// A LAN change, with the local network card on which the device was found (empty when
// it was not found by discovery).
PEMOSERVERDISCOVERY_EXPORT std::shared_ptr<LanDeviceChangeMsgData>
makeLanDeviceChange(const std::string& linkPortDesc, int changeType, const std::string& localNetCardIp,
                    const FindDeviceRequestData& request = FindDeviceRequestData());
PEMOSERVERDISCOVERY_EXPORT FindDeviceRequestData makeFindRequest(const std::string& clientKey, int requestType,
                                                                 const std::string& linkPortDesc = std::string());

// Sets desc to the port text, "@" and this server's device-port description.
PEMOSERVERDISCOVERY_EXPORT void makeLinkPortDesc(std::string& desc, const std::string& portText);
// The enumeration port name of a link-port description: the text before the first "@".
PEMOSERVERDISCOVERY_EXPORT std::string enumerationPortOf(const std::string& linkPortDesc);

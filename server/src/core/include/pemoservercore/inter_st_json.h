#pragma once

// Declared JSON key lists of the device records (the ajson kit writes and reads the
// records by them).

#include "additionalinfo.h"
#include "cascadedata.h"
#include "deviceportdata.h"
#include "pemoserverinfo.h"

#include <ajson/ajson.h>

AJSON_FIELDS(INTER_ST::LocalNetCardDataInfo, localIP, localIPMask, localIPGateway)
AJSON_FIELDS(INTER_ST::PemoServerInfo, interVersion, externalServerVersion, ipAddresses, hostName, serverKey,
             isConnectDeviceOfRemotePemoServer, netCards, deviceKeys)
AJSON_FIELDS(INTER_ST::ST_ComAdditionalInfo, comName, baudRate)
AJSON_FIELDS(INTER_ST::ST_IPCAdditionalInfo, communicationIp, communicationPort)
AJSON_FIELDS(INTER_ST::ST_LanAdditionalInfo, communicationIp, communicationPort, subnetMask, netGateway, localNetCardIp,
             deviceNetCardInterfaceName)
AJSON_FIELDS(INTER_ST::ST_UsbAdditionalInfo, usbCommunicationName)
AJSON_FIELDS(INTER_ST::CascadeData, linkPortDesc, cascadeDeviceKey, moduleId, firstSenderSN, maxHugePacketLen,
             deviceProductName, communicationProtocol, deviceMacAddr, linkType, lanAdditional, usbAdditional,
             comAdditional, ipcAdditional)
AJSON_FIELDS(INTER_ST::DevicePortData, deviceKey, linkPortDesc, linkType, serverKey, cascadeDatas, deviceLinkStatus)

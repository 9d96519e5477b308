// Records shared by the requests and the replies of the desktop-to-server interface.
namespace cpp Tamsu.Proxy.Comm.Interface

enum EN_LinkType {
  LAN = 0,
  USB = 1,
  COM = 2,
  IPC = 3
}

enum EN_StartOrEnd {
  Start = 0,
  End = 1
}

// Addressing fields and payload of one device protocol frame.
struct ST_ProtoData_ThirdGenerationComm {
  1: i8 m_sourceAddress,
  2: i8 m_destinationAddress,
  3: i8 m_deviceType,
  4: i8 m_portAddress,
  5: binary m_boardAddress,          // 2 bytes, low byte first
  6: i8 m_code,                      // 0 read, 1 write
  7: i8 m_reserved,
  8: binary m_registerUnitAddress,   // 4 bytes, low byte first
  9: i32 m_validDataLength,
  10: binary m_data
}

struct ST_LanAdditionalInfo {
  1: string m_strCommunicationIp,
  2: i16 m_nCommunicationPort,       // 16-bit pattern: ports above 32767 travel negative
  3: string m_strSubnetMask,
  4: string m_strNetGateway,
  5: optional string m_strDeviceNetCardInterfaceName,
  6: optional string m_strDeviceNetCardIp
}

struct ST_UsbAdditionalInfo {
  1: string m_strUsbCommunicationName
}

struct ST_ComAdditionalInfo {
  1: string m_strComName,
  2: i32 m_nBaudRate
}

// No field carries this record; it is kept for the interface's completeness.
struct ST_IPCAdditionalInfo {
  1: string m_strCommunicationIp,
  2: i16 m_nCommunicationPort
}

// One cascaded device on a port. m_linkType may also hold -1 (no link details).
struct ST_Cascade_Data {
  1: string m_strCascadeDevKey,
  2: i16 m_moduleID,
  3: string m_firstSenderSN,
  4: i32 m_nMaxHugePacketLen,
  5: EN_LinkType m_linkType,
  6: ST_LanAdditionalInfo m_lanAdditionalInfo,
  7: ST_UsbAdditionalInfo m_usbAdditionalInfo,
  8: ST_ComAdditionalInfo m_comAdditionalInfo,
  9: string m_deviceMAC,
  10: string m_strLinkPortDesc,
  11: optional i32 m_communicationProtocol
}

// One device port of a device list.
struct ST_OneDeviceInfoPort_Data {
  1: string m_strDeviceKey,
  2: i32 m_deviceTypeCount,
  3: list<ST_Cascade_Data> m_cascadelist,
  4: set<string> m_netCardList,
  5: string m_strLinkPortDesc,
  6: optional i32 m_deviceLinkStatus
}

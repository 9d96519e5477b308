// The two services: ProxyForServer (desktop to server) and ProxyForClient (the
// server's callbacks to the desktop). Both are multiplexed as "MonitorServer".
include "tamsuproxyrequests.thrift"
include "tamsuproxyresponses.thrift"

namespace cpp Tamsu.Proxy.Comm.Interface

service ProxyForServer {
  void ping(),
  bool send_Login_Request(1: tamsuproxyrequests.ST_Register_Request pack),
  bool send_Logout_Request(1: tamsuproxyrequests.ST_UnRegister_Request pack),
  bool send_HandShake_Request(1: tamsuproxyrequests.ST_HandShake_Request pack),
  bool send_Reconnect_SingleDevice_Request(1: tamsuproxyrequests.ST_ReConnectSingle_Request pack),
  bool send_Reconnect_AllDevices_Request(1: tamsuproxyrequests.ST_ReConnectAll_Request pack),
  bool send_ProtoData_Request(1: tamsuproxyrequests.ST_ProtolData_Request pack),
  bool send_ProtoDataFile_Request(1: tamsuproxyrequests.ST_ProtolDataFile_Request pack),
  bool send_SpecialProtoDataStarOrEnd_Request(1: tamsuproxyrequests.ST_ProtolDataStartOrEnd_Request pack),
  bool send_ModifyDeviceIp_Request(1: tamsuproxyrequests.ST_ModifyDeviceIP_Request pack),
  bool send_CancelOnePortMsgRequst_Request(1: tamsuproxyrequests.ST_CancelOnePortMsg_Request pack),
  bool send_CancelAllPortMsg_Request(1: tamsuproxyrequests.ST_CancelAllPortMsg_Request pack),
  bool send_CombinationPackage_Request(1: tamsuproxyrequests.ST_CombinationPackage_Request pack),
  bool send_ModifyComBaudRate_Request(1: tamsuproxyrequests.ST_ModifyComBaudRate_Request pack),
  bool send_MakeDeviceExclusive_Request(1: tamsuproxyrequests.ST_MakeDeviceExclusive_Request pack),
  bool send_EnabledLocalServerHLHT_Request(1: tamsuproxyrequests.ST_EnabledLocalServerHLHT pack),
  bool send_ExitPemoServer_Request(1: tamsuproxyrequests.ST_ExitPemoServer pack),
  bool send_protoDataImage_Request(1: tamsuproxyrequests.ST_ProtolDataImage_Request pack)
}

service ProxyForClient {
  void ping(),
  bool send_Login_Response(1: tamsuproxyresponses.ST_Register_Response pack),
  bool send_Logout_Response(1: tamsuproxyresponses.ST_UnRegister_Response pack),
  bool send_HandShake_Response(1: tamsuproxyresponses.ST_HandShake_Response pack),
  bool send_Reconnect_SingleDeviceBegin_Response(1: tamsuproxyresponses.ST_ReconnectSingleDeviceBegin_Response pack),
  bool send_Reconnect_SingleDeviceComplete_Response(1: tamsuproxyresponses.ST_ReconnectSingleDeviceComplete_Response pack),
  bool send_Reconnect_AllDevicesBegin_Response(1: tamsuproxyresponses.ST_ReconnectAllDevicesBegin_Response pack),
  bool send_Reconnect_AllDevicesComplete_Response(1: tamsuproxyresponses.ST_ReconnectAllDevicesComplete_Response pack),
  bool send_AutoReportAllDevices_Response(1: tamsuproxyresponses.ST_AutoReportAllDevicesComplete_Response pack),
  bool send_ProtoData_Response(1: tamsuproxyresponses.ST_ProtolData_Response pack),
  bool send_ProtoDataDoing_Response(1: tamsuproxyresponses.ST_ProtolDataDoing_Response pack),
  bool send_ProtoDataFile_Response(1: tamsuproxyresponses.ST_ProtolDataFile_Response pack),
  bool send_ProtoDataFileDoing_Response(1: tamsuproxyresponses.ST_ProtolDataFileDoing_Response pack),
  bool send_SpecialProtoDataStarOrEnd_Response(1: tamsuproxyresponses.ST_ProtolDataStartOrEnd_Response pack),
  bool send_ModifyDeviceIp_Response(1: tamsuproxyresponses.ST_ModifyDeviceIp_Response pack),
  bool send_DeviceAutoReport_Response(1: tamsuproxyresponses.ST_DeviceAutoReport_Response pack),
  bool send_CombinationPackage_Response(1: tamsuproxyresponses.ST_CombinationPackage_Response pack),
  bool send_MakeDeviceExclusive_Response(1: tamsuproxyresponses.ST_MakeDeviceExclusive_Response pack),
  bool send_EnableLocalServerHLHT_Response(1: tamsuproxyresponses.ST_EnableLocalServerHLHT_Response pack),
  bool send_ServerConnectStatus_Response(1: tamsuproxyresponses.ST_ServerConnectStatus_Response pack),
  bool send_ProtoDataImage_Response(1: tamsuproxyresponses.ST_ProtolDataImage_Response pack),
  bool send_ProtoDataImageDoing_Response(1: tamsuproxyresponses.ST_ProtolDataImageDoing_Response pack)
}

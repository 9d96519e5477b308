#pragma once

// Fill the RPC request structures of the ProxyForServer service from request packages
// or from plain arguments. They only copy values: device keys, tags, addresses and
// names as UTF-8, file paths in the local 8-bit encoding. The client key comes first,
// the output structure last.

#include <tamsuproxyclient/clientconnectinfo.h>
#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <tamsuproxyrequests_types.h>

#include <cstdint>
#include <string>

class PackageBase;
class PackageRequestCombination;
class PackageRequestReadFile;
class PackageRequestReadImage;
class PackageRequestWriteFile;
class PackageRequestWriteImage;
class PackageRequestWriteIP;
class SpecialPackageRequest;

namespace Tamsu { namespace Proxy { namespace Client {

using namespace Tamsu::Proxy::Comm::Interface;

TAMSUPROXYCLIENT_EXPORT void makeRequestHeader(int label, const std::string &clientKey, int timeout,
                                               ST_Package_Request_Header &out);
TAMSUPROXYCLIENT_EXPORT void makePortRequestInfo(const std::string &deviceKey, const std::string &tag, int rwCode,
                                                 ST_OnePort_Request_Info &out);
TAMSUPROXYCLIENT_EXPORT void makeThirdGenerationComm(const PackageBase *package, ST_ProtoData_ThirdGenerationComm &out);

TAMSUPROXYCLIENT_EXPORT void makeProtoDataRequest(const std::string &clientKey, const PackageBase *package,
                                                  ST_ProtolData_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeModifyDeviceIPRequest(const std::string &clientKey, const PackageRequestWriteIP *package,
                                                       ST_ModifyDeviceIP_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeProtoDataFileRequest(const std::string &clientKey, const PackageRequestReadFile *package,
                                                      ST_ProtolDataFile_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeProtoDataFileRequest(const std::string &clientKey, const PackageRequestWriteFile *package,
                                                      ST_ProtolDataFile_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeProtoDataImageRequest(const std::string &clientKey, const PackageRequestReadImage *package,
                                                       ST_ProtolDataImage_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeProtoDataImageRequest(const std::string &clientKey, const PackageRequestWriteImage *package,
                                                       ST_ProtolDataImage_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeSpecialStartRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                                     ST_ProtolDataStartOrEnd_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeSpecialEndRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                                   ST_ProtolDataStartOrEnd_Request &out);

TAMSUPROXYCLIENT_EXPORT void makeReConnectAllRequest(const std::string &clientKey, ST_ReConnectAll_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeReConnectSingleRequest(const std::string &clientKey, const std::string &deviceKey,
                                                        ST_ReConnectSingle_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeCancelAllPortMsgRequest(const std::string &clientKey, ST_CancelAllPortMsg_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeCancelOnePortMsgRequest(const std::string &clientKey, const std::string &deviceKey,
                                                         ST_CancelOnePortMsg_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeDeviceExclusiveRequest(const std::string &clientKey, const std::string &deviceKey,
                                                        int timeout, bool exclusive, ST_MakeDeviceExclusive_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeModifyComBaudRateRequest(const std::string &clientKey, const std::string &deviceKey,
                                                          std::uint64_t baudRate, ST_ModifyComBaudRate_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeEnabledLocalServerHLHTRequest(const std::string &clientKey, int timeout, bool enable,
                                                               ST_EnabledLocalServerHLHT &out);
// The address set is {"127.0.0.1"} exactly when the connection key's host is 127.0.0.1.
TAMSUPROXYCLIENT_EXPORT void makeRegisterRequest(const std::string &clientKey, const ClientConnectInfo &info,
                                                 const std::string &connectionKey, const std::string &clientVersion,
                                                 ST_Register_Request &out);
TAMSUPROXYCLIENT_EXPORT void makeUnRegisterRequest(const std::string &clientKey, ST_UnRegister_Request &out);
// Data members become requests; file members are skipped, other kinds skipped with a
// warning. The header label is a new serial number.
TAMSUPROXYCLIENT_EXPORT void makeCombinationPackageRequest(const std::string &clientKey,
                                                           PackageRequestCombination combination,
                                                           ST_CombinationPackage_Request &out);

} } } // namespace Tamsu::Proxy::Client

// The ProxyForClient callbacks of TamsuProxyClientHandler, the device-list handling and
// the callback connection event handler.
#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include "transfersink.h"

#include <tamsuproxyinterface/connectequipmenteventargs.h>
#include <tamsuproxyinterface/notifyregistereventargs.h>
#include <tamsuproxypackage/packagebase.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>

#include <korvoprocessutils/processutils.h>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <QDebug>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

// Starts each log line that uses it; the leading and trailing spaces keep it apart from the text
// around it, since noquote() adds no quotes.
const char kPrefix[] = " [TamsuProxyClientHandler] ";

// Decodes the bytes as UTF-8, so it suits names, keys and messages. Raw payload has to go through
// bytesOf instead, because bytes that are not valid UTF-8 would be changed here.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The size is passed explicitly, so zero bytes inside a payload survive; building from the pointer
// alone would stop at the first one. QByteArray gets an int length, hence the cast.
QByteArray bytesOf(const std::string &data)
{
    return QByteArray(data.data(), static_cast<int>(data.size()));
}

// Moves the result fields of a reply header into the package that waits for it. The ack code keeps
// only its low 16 bits: 65537 becomes 1 and -1 becomes 65535. Callers run this before they emit a
// signal, so that slots read the new results, and before they override single fields, because it
// overwrites ack, comm, package result and message together.
void copyHeader(PackageBase *package, const ST_Package_Response_Header &header)
{
    package->setAckCode(static_cast<uint>(header.m_ackResult & 0xFFFF));
    package->setCommResult(static_cast<BexEnum::CommResults>(header.m_commResult));
    package->setPackResult(static_cast<BexEnum::PackageResults>(header.m_packageResult));
    package->setMsg(QString::fromStdString(header.m_msg));
}

// Logs a header only when it reports something other than full success.
void printPack(const ST_Package_Response_Header &header)
{
    // Success is not zero in all three fields: for the comm result 0 reads "pending" and 1 reads
    // "ok" (see commText). A header of 0, 0, 0 is therefore logged as an error, while 0, 1, 0
    // passes silently.
    if (header.m_ackResult == 0 && header.m_commResult == 1 && header.m_packageResult == 0)
        return;
    qCritical().noquote() << kPrefix << "[Serious error] " << TamsuProxyClientHandler::getResultLine(header);
}

// Reads one byte of a field whose length the sender decides. An index past the end gives 0 instead
// of an out-of-range read, and the cast to unsigned char keeps a byte such as 0xFF at 255 where a
// signed char would give -1.
int byteAt(const std::string &bytes, std::size_t index)
{
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

// Final fields of a data answer, as the reply thread copies them into its package.
void applyDataAnswer(PackageBase *package, const ST_Package_Response_Header &header,
                     const ST_ProtoData_ThirdGenerationComm &frame)
{
    // The signal at the end comes last on purpose: directly connected slots run inside the emit,
    // so each field they may read has to be filled in before it.
    copyHeader(package, header);
    package->setData(bytesOf(frame.m_data));
    package->setSubcribeHardware(static_cast<unsigned char>(frame.m_reserved) == 49);
    // A package with read/write code 0 keeps the data length it already has; for the other codes
    // the length is taken from the frame.
    if (static_cast<int>(package->getReadWriteCode()) != 0)
        package->setPackageDataLength(frame.m_validDataLength);
    emit package->CompleteRequestEvent(nullptr, package);
}

// Converts one cascade entry from the wire into the client's record. With fullList false the
// protocol and the link status stay at the defaults of EquipmentInfo, so a single-device update
// does not carry these two values.
EquipmentInfo equipmentFromCascade(const ST_Cascade_Data &cascade, bool fullList, const ST_OneDeviceInfoPort_Data &port)
{
    EquipmentInfo info;
    info.m_moduleID = cascade.m_moduleID;
    info.m_strFirstSenderSN = q(cascade.m_firstSenderSN);
    info.m_strDeviceKey = q(cascade.m_strCascadeDevKey);
    info.m_strLinkPortDesc = q(cascade.m_strLinkPortDesc);
    info.m_nMaxHugePacketLen = cascade.m_nMaxHugePacketLen;
    info.m_strDeviceMAC = q(cascade.m_deviceMAC);
    if (fullList) {
        info.m_nCommunicationProtocol = cascade.m_communicationProtocol;
        // The link status is an optional Thrift field, so its __isset flag is checked first;
        // without it the record would take a default as if the server had reported it.
        if (port.__isset.m_deviceLinkStatus)
            info.m_nDeviceLinkStatus = port.m_deviceLinkStatus;
    }
    const int linkType = static_cast<int>(cascade.m_linkType);
    // Types 0 to 3 are accepted. Type 0 also fills the LAN details and type 1 the USB name, while
    // 2 and 3 store just the number. Any other value is logged and leaves m_nLinkType at its
    // default, but the record is still returned with its other fields.
    if (linkType >= 0 && linkType <= 3) {
        info.m_nLinkType = linkType;
        if (linkType == 0) {
            info.m_lanAdditionalInfo.m_strCommIP = q(cascade.m_lanAdditionalInfo.m_strCommunicationIp);
            // Thrift has no unsigned integers, so the port arrives signed and is converted in two
            // explicit steps.
            info.m_lanAdditionalInfo.m_nCommPort = static_cast<quint32>(static_cast<qint32>(cascade.m_lanAdditionalInfo.m_nCommunicationPort));
            info.m_lanAdditionalInfo.m_strSubnetMask = q(cascade.m_lanAdditionalInfo.m_strSubnetMask);
            info.m_lanAdditionalInfo.m_strGateway = q(cascade.m_lanAdditionalInfo.m_strNetGateway);
        } else if (linkType == 1) {
            info.m_usbAdditionalInfo.m_strUsbCommName = q(cascade.m_usbAdditionalInfo.m_strUsbCommunicationName);
        }
    } else {
        qCritical().noquote() << kPrefix << "devices link type error";
    }
    return info;
}

// Builds the table record of one port from its cascade list. The first entry supplies the record's
// own fields and is the one kept in m_cascadeList, while m_nDeviceCount holds the length of the
// whole list: three entries give a count of 3 and one stored device. With an empty list the result
// is a default record that carries just defaultKey.
EquipmentInfo portRecord(const ST_OneDeviceInfoPort_Data &port, bool fullList, const QString &defaultKey)
{
    EquipmentInfo record;
    record.m_strDeviceKey = defaultKey;
    for (const ST_Cascade_Data &cascade : port.m_cascadelist) {
        const EquipmentInfo device = equipmentFromCascade(cascade, fullList, port);
        // The list is empty only until the first entry has been stored, so this test picks out
        // that first entry. The assignment has to precede the next two lines, since it replaces
        // the whole record, count and list included.
        if (record.m_cascadeList.empty()) {
            record = device;
            record.m_nDeviceCount = port.m_cascadelist.size();
            record.m_cascadeList.push_back(device);
        }
    }
    return record;
}

} // namespace

// ---------------------------------------------------------------- texts

QString TamsuProxyClientHandler::ackText(int ack)
{
    // The codes have a gap between 6 and 33. A number outside the listed ones, a negative one
    // included, reads "invalid".
    switch (ack) {
    case 0: return QStringLiteral("ok");
    case 1: return QStringLiteral("timeout");
    case 2: return QStringLiteral("requestCrcErr");
    case 3: return QStringLiteral("replyCrcErr");
    case 4: return QStringLiteral("unknownCmd");
    case 5: return QStringLiteral("ErrInvalidLength");
    case 6: return QStringLiteral("ErrDVIEncrypt");
    case 33: return QStringLiteral("crcSumErr");
    case 34: return QStringLiteral("modelIdErr");
    case 35: return QStringLiteral("slotIdErr");
    default: return QStringLiteral("invalid");
    }
}

QString TamsuProxyClientHandler::commText(int comm)
{
    static const char *const texts[] = {"pending", "ok", "crcErr", "lengthErr", "portErr", "timeout", "codeErr", "forcedCancel"};
    // The range check comes before the lookup because the value is sent by the server and is used
    // as an array index. Its upper bound has to match the eight entries of the array, 0 to 7, if a
    // text is ever added.
    return comm >= 0 && comm <= 7 ? QString::fromLatin1(texts[comm]) : QStringLiteral("unknownCommResults!");
}

QString TamsuProxyClientHandler::packageResultText(int result)
{
    // A map rather than an array, because the codes are sparse: they jump from 14 to 50 and from
    // 54 to 245.
    static const std::map<int, const char *> texts = {
        {0, "ok"}, {1, "fileErr"}, {2, "memErr"}, {3, "fileDeleteErr"}, {4, "directoryCreateErr"}, {5, "invalidPort"},
        {6, "parseFailure"}, {7, "messageDisconnect"}, {8, "forceCancel"}, {9, "sendError"},
        {10, "parsePackAddrFailure"}, {11, "busy"}, {12, "crcProtoErr"}, {13, "crcOtherErr"}, {14, "invalidCmd"},
        {50, "unAuthorized"}, {51, "Ignored"}, {52, "unKnownResultValue"}, {53, "devicePortIsExclusived"},
        {54, "devicePortIsSepcailMode"}, {245, "failure"}, {246, "disConnect"}, {247, "fileNoExist"},
        {248, "fileReadFailure"}, {249, "fileCreatFailure"}, {250, "fileWriteFailure"}, {251, "deviceSpaceNoEnough"},
        {252, "cancelWait"}, {253, "cancel"}, {254, "abort"}, {255, "timeOut"}};
    const auto it = texts.find(result);
    // An unknown code gives an empty string, unlike ackText and commText, which return a visible
    // word. In a result line it shows as empty last brackets next to the number.
    return it == texts.end() ? QString() : QString::fromLatin1(it->second);
}

QString TamsuProxyClientHandler::getResultLine(const ST_Package_Response_Header &header)
{
    // Each arg() call replaces the lowest marker still left, so the calls must stay in the order
    // of the brackets. Ack 0, comm 1 and package 11 give "[Ack][0][ok]", "[Comm][1][ok]" and
    // "[Package][11][busy]".
    return QStringLiteral(" [TamsuProxyClientHandler] recv pack:[%1][%2][%3]    [%4][%5][%6]    [%7][%8][%9]")
        .arg(QStringLiteral("Ack"))
        .arg(header.m_ackResult)
        .arg(ackText(header.m_ackResult))
        .arg(QStringLiteral("Comm"))
        .arg(header.m_commResult)
        .arg(commText(header.m_commResult))
        .arg(QStringLiteral("Package"))
        .arg(header.m_packageResult)
        .arg(packageResultText(header.m_packageResult));
}

// ---------------------------------------------------------------- device lists

void TamsuProxyClientHandler::getServerNetcardList(const std::string &deviceKey, std::set<std::string> &out)
{
    // The set is copied out while the mutex is held, so the caller gets its own copy and is not
    // affected when a later device list replaces the map.
    std::lock_guard<std::mutex> lock(m_serverNetcardListMutex);
    const auto it = m_serverNetcardListMap.find(deviceKey);
    if (it == m_serverNetcardListMap.end()) {
        qCritical().noquote() << kPrefix << "---error DeviceKey: " << q(deviceKey) << " 's server_NetcardList is empty!";
        // out is left as the caller passed it, not cleared, so a caller that reuses a set still
        // finds the old addresses in it.
        return;
    }
    out = it->second;
}

// Replaces the addresses of a known device with the loopback address alone. An unknown key is
// logged and no entry is created for it. The change lasts until the next device list or
// single-device update writes that entry again.
void TamsuProxyClientHandler::setServerNetcardListToLocalHost(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_serverNetcardListMutex);
    const auto it = m_serverNetcardListMap.find(deviceKey);
    if (it == m_serverNetcardListMap.end()) {
        qCritical().noquote() << kPrefix << "---error DeviceKey: " << q(deviceKey) << " 's server_NetcardList is empty!";
        return;
    }
    it->second = {"127.0.0.1"};
}

// Replaces both the equipment table and the address map with the contents of a complete list.
// Devices missing from the list disappear from both, and an empty list empties both. When a key
// occurs twice, the later entry wins in each of them.
void TamsuProxyClientHandler::dealDevListPackage(const ST_Device_List &list)
{
    // The shared pointer is held for the whole method, so the proxy cannot be destroyed between
    // this check and the call at the end.
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return;
    qDebug().noquote() << kPrefix << "recv device count is : " << list.m_list_deviceData.size();
    QMap<QString, EquipmentInfo> table;
    std::map<std::string, std::set<std::string>> addresses;
    for (const ST_OneDeviceInfoPort_Data &port : list.m_list_deviceData) {
        if (port.m_strDeviceKey.empty()) {
            qCritical().noquote() << kPrefix << "device.m_portName.empty!!!";
            // The key indexes both maps, so a port without one cannot be stored; it is skipped and
            // the rest of the list is still used.
            continue;
        }
        // The default key is empty here, so a port without cascade entries gets a record with an
        // empty m_strDeviceKey, although the table lists it under the port's key.
        table.insert(q(port.m_strDeviceKey), portRecord(port, true, QString()));
        std::set<std::string> cards = port.m_netCardList;
        if (cards.empty()) {
            qWarning().noquote() << kPrefix << "device.m_netCardList is empty. default ip is setted.";
            // A device without addresses is taken to be on this machine. The entry is therefore
            // never empty, which updateConnectionInfo relies on when it looks for servers in use.
            cards = {"127.0.0.1"};
        }
        QString text;
        for (const std::string &card : cards)
            text += q(card) + QStringLiteral(" , ");
        qInfo().noquote() << kPrefix << "deviceKey: " << q(port.m_strDeviceKey) << "strNetCardListString: " << text;
        addresses[port.m_strDeviceKey] = cards;
    }
    {
        // The new map was built without the lock, so the mutex is held just for the swap. The old
        // contents end up in addresses and are freed when the method returns, after the lock is
        // gone.
        std::lock_guard<std::mutex> lock(m_serverNetcardListMutex);
        m_serverNetcardListMap.swap(addresses);
    }
    proxy->setEquipmentTable(table);
}

// Handles the answer for one device: it updates a single table record and a single address entry
// and leaves the others alone, in contrast to dealDevListPackage, which replaces everything.
void TamsuProxyClientHandler::updateEquipmentInfo(const ST_ReconnectSingleDeviceComplete_Response &reply)
{
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return;
    if (reply.m_strDeviceKey.empty()) {
        qWarning().noquote() << kPrefix << "!!! ERROR!!! device.strDeviceKey.empty!!!";
        return;
    }
    qInfo().noquote() << QStringLiteral("[TamsuProxyClientHandler] updateEquipmentInfo devKey:%1  . current strDeviceKey's deviceCount: %2")
                             .arg(q(reply.m_strDeviceKey))
                             .arg(reply.m_deviceData.m_cascadelist.size());
    // The reply's key serves as the default, so a device that came back with no cascade entries
    // still yields a record with a usable key.
    proxy->updateEquipmentTableValue(portRecord(reply.m_deviceData, false, q(reply.m_strDeviceKey)));
    std::set<std::string> cards = reply.m_deviceData.m_netCardList;
    if (cards.empty()) {
        qWarning().noquote() << kPrefix << "updateEquipmentInfo device.m_netCardList is empty. default ip is setted.";
        cards = {"127.0.0.1"};
    }
    // Taken only now, after the call into the proxy, so that no proxy code runs while the mutex is
    // held.
    std::lock_guard<std::mutex> lock(m_serverNetcardListMutex);
    m_serverNetcardListMap[reply.m_deviceData.m_strDeviceKey] = cards;
}

// Drops the connections to other servers that no known device uses any more. It compares against
// the address map, so it has to run after dealDevListPackage has stored the new list.
void TamsuProxyClientHandler::updateConnectionInfo()
{
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return;
    qDebug().noquote() << kPrefix << "updateConnectionInfo start ...";
    std::map<std::string, std::set<std::string>> copy;
    {
        // Works on a copy, so the mutex is free again before the proxy calls below, which may take
        // time or come back into this handler.
        std::lock_guard<std::mutex> lock(m_serverNetcardListMutex);
        copy = m_serverNetcardListMap;
    }
    // The keys are gathered in a local set first, so disconnecting a server inside the loop does
    // not disturb the iteration.
    std::set<std::string> keys;
    proxy->getRegistedOtherServerConnKeys(keys);
    for (const std::string &key : keys) {
        // The local server's connection is kept whether or not a device uses it. With an empty map
        // nothing is removed at all: no device list is no proof that a server is unused.
        if (proxy->isLocalSerConnection(key) || copy.empty())
            continue;
        // The address is the part of the key before the first underscore, so "A_1" gives "A". A
        // key without an underscore is taken whole, because find then returns npos.
        const std::string address = key.substr(0, key.find('_'));
        bool used = false;
        // One device that lists the address is enough to keep the connection; the search covers
        // the address sets of all devices.
        for (const auto &device : copy)
            used = used || device.second.count(address) > 0;
        if (used)
            continue;
        qWarning().noquote() << kPrefix << "device server IP " << q(address) << " is not used. REMOVE !!!";
        // The order matters: the packages tied to this key are dealt with while its connection is
        // still registered, and the connection is dropped afterwards.
        removeSendPackage(key);
        proxy->disconnectServerConnection(key);
    }
    qDebug().noquote() << kPrefix << "updateConnectionInfo end ...";
}

// ---------------------------------------------------------------- callbacks

void TamsuProxyClientHandler::ping()
{
    // Changes no state and only logs, so it runs without the trustedCaller check the other
    // callbacks start with.
    qDebug().noquote() << "ping";
}

bool TamsuProxyClientHandler::send_Login_Response(const ST_Register_Response &pack)
{
    if (!trustedCaller("send_Login_Response"))
        return false;
    printPack(pack.m_rspHeader);
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // The host comes from the connection that delivered the call, not from the reply's contents.
    // If the proxy does not accept the login, the caller gets false and no version is logged.
    if (!proxy->onLoginResponse(currentPeerHost(), pack))
        return false;
    qInfo().noquote() << kPrefix << " connect server version is :" << q(pack.m_strServerVersion);
    return true;
}

// Reports a logout and removes the server's registration.
bool TamsuProxyClientHandler::send_Logout_Response(const ST_UnRegister_Response &pack)
{
    if (!trustedCaller("send_Logout_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // The event goes out before the key is looked at, so listeners hear of the logout even when
    // the method then returns false and the registration stays.
    proxy->CallBackNotifyUnRegisterEvent(this, NotifyRegisterEventArgs());
    if (pack.m_strConnectionKey.empty()) {
        qCritical().noquote() << kPrefix << "send_Logout_Response'sConnectionKey =empty";
        return false;
    }
    // The key names the registration to remove, so its host must match the peer of this
    // connection; otherwise one server could end the registration of another.
    if (TamsuProxyTools::connectionKeyHost(pack.m_strConnectionKey) != currentPeerHost())
        return false;
    proxy->removeRegistedServer(pack.m_strConnectionKey);
    return true;
}

// Only logs the label. No pending package is completed and the proxy is not involved.
bool TamsuProxyClientHandler::send_HandShake_Response(const ST_HandShake_Response &pack)
{
    if (!trustedCaller("send_HandShake_Response"))
        return false;
    qInfo().noquote() << kPrefix << "handshake answer, ProxyLabelNo:" << pack.m_rspHeader.m_label;
    return true;
}

bool TamsuProxyClientHandler::send_Reconnect_SingleDeviceBegin_Response(const ST_ReconnectSingleDeviceBegin_Response &pack)
{
    if (!trustedCaller("send_Reconnect_SingleDeviceBegin_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    ConnectEquipmentEventArgs args;
    args.setPortNam(q(pack.m_strDeviceKey));
    proxy->CallBackBeginConnectEquipment(this, args);
    return true;
}

bool TamsuProxyClientHandler::send_Reconnect_SingleDeviceComplete_Response(
    const ST_ReconnectSingleDeviceComplete_Response &pack)
{
    if (!trustedCaller("send_Reconnect_SingleDeviceComplete_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // The table is updated before the event is raised, so a listener that looks up the device on
    // completion finds the new record.
    updateEquipmentInfo(pack);
    ConnectEquipmentEventArgs args;
    args.setPortNam(q(pack.m_strDeviceKey));
    proxy->CallBackCompleteConnectEquipment(this, args);
    return true;
}

bool TamsuProxyClientHandler::send_Reconnect_AllDevicesBegin_Response(const ST_ReconnectAllDevicesBegin_Response &)
{
    if (!trustedCaller("send_Reconnect_AllDevicesBegin_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    proxy->CallBackBeginConnectAllController(this, EventArgs(15));
    return true;
}

// Takes over the result of a full device search. The steps build on each other: the list fills the
// address map, updateConnectionInfo reads that map to drop unused servers, and listeners are told
// last, when both are up to date.
bool TamsuProxyClientHandler::send_Reconnect_AllDevicesComplete_Response(const ST_ReconnectAllDevicesComplete_Response &pack)
{
    if (!trustedCaller("send_Reconnect_AllDevicesComplete_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // Package result 11 is "busy" in packageResultText. Such a reply is not used as a device list;
    // going on would replace the current tables. No completion event is raised for it either.
    if (pack.m_rspHeader.m_packageResult == 11) {
        qDebug().noquote() << kPrefix << "server is busy for searching .";
        return false;
    }
    dealDevListPackage(pack.m_deviceDataList);
    updateConnectionInfo();
    proxy->CallBackCompleteConnectAllController(this, EventArgs(11));
    return true;
}

// Takes a device list that the server sent on its own. It is handled like the result of a full
// search, but only from the local server, and it raises two events: one for the automatic report
// and the usual completion event.
bool TamsuProxyClientHandler::send_AutoReportAllDevices_Response(const ST_AutoReportAllDevicesComplete_Response &pack)
{
    std::string ip = currentPeerHost();
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner();
    if (!proxy) {
        qCritical().noquote() << kPrefix << "send_AutoReportAllDevices_Response: PemoServerMessageProxy invalid"
                              << " remote serverIP : " << q(ip);
        return false;
    }
    if (!trustedCaller("send_AutoReportAllDevices_Response"))
        return false;
    // The list replaces the whole equipment table, so a report from a remote server stops here and
    // leaves the tables untouched.
    if (!proxy->checkIsLocalServerIP(ip)) {
        qDebug().noquote() << kPrefix
                           << "send_AutoReportAllDevices_Response: ServerIP is not local ip!!! Stop Report All Devices! "
                           << " remote serverIP : " << q(ip);
        return false;
    }
    dealDevListPackage(pack.m_deviceDataList);
    updateConnectionInfo();
    proxy->autoReportAllEquipmentEvent(this, EventArgs(13));
    proxy->CallBackCompleteConnectAllController(this, EventArgs(13));
    return true;
}

// Completes a pending data package. Members of a combination and single packages take different
// paths. Once the caller check has passed, the return value is true even if no package matched the
// serial, so it does not tell whether a package was completed.
bool TamsuProxyClientHandler::send_ProtoData_Response(const ST_ProtolData_Response &pack)
{
    if (!trustedCaller("send_ProtoData_Response"))
        return false;
    printPack(pack.m_rspHeader);
    // The label carries the serial number of the request. It is signed on the wire and unsigned in
    // the send list, and the two casts keep the 64-bit pattern: -1 becomes 18446744073709551615.
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    const std::string host = currentPeerHost();
    // The flag is optional, so it counts only when it was sent and is not 0; otherwise the reply
    // is treated as that of a single package.
    if (pack.__isset.m_bIsSubPackageOfCombination && pack.m_bIsSubPackageOfCombination != 0) {
        // The third argument is true for final answers and false in the Doing callbacks, which
        // report progress. The lambda holds its own copy of pack, so it does not depend on how
        // long the reference passed to this method lives.
        dispatchReply(serial, host, true, "combination member", [pack](PendingEntry &e) {
            copyHeader(e.package, pack.m_rspHeader);
            e.package->setSerialNum(static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label)));
            // Payload is copied only for type 0 and only when the waiting package really is a
            // PackageRequestReadData. Otherwise the member completes with just its header results
            // and serial number.
            if (pack.m_onePort_RspInfo.m_nPackageRWType == 0)
                if (auto *read = qobject_cast<PackageRequestReadData *>(e.package))
                    read->setData(bytesOf(pack.m_tgcrd.m_data));
            emit e.package->CompleteRequestEvent(nullptr, e.package);
        });
        return true;
    }
    const int rw = pack.m_onePort_RspInfo.m_nPackageRWType;
    // Types 0 and 1 are the ones handled. Another value is logged and the reply is dropped before
    // the send list is touched, so no package receives it.
    if (rw != 0 && rw != 1) {
        qCritical().noquote() << "errror RWType: " << rw;
        return true;
    }
    dispatchReply(serial, host, true, "send_ProtoData_Response",
                  [pack](PendingEntry &e) { applyDataAnswer(e.package, pack.m_rspHeader, pack.m_tgcrd); });
    return true;
}

// Passes an intermediate state to the waiting package. It raises the progress signal, not the
// completion signal, and the progress value travels in the reserved2 field.
bool TamsuProxyClientHandler::send_ProtoDataDoing_Response(const ST_ProtolDataDoing_Response &pack)
{
    if (!trustedCaller("send_ProtoDataDoing_Response"))
        return false;
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    return dispatchReply(serial, currentPeerHost(), false, "send_ProtoDataDoing_Response", [this, pack](PendingEntry &e) {
        copyHeader(e.package, pack.m_rspHeader);
        e.package->setDeviceKey(q(pack.m_onePort_RspInfo.m_strDeviceKey));
        e.package->setTag(q(pack.m_onePort_RspInfo.m_strProtocalTag));
        e.package->setReserved2(static_cast<unsigned char>(pack.m_process));
        emit e.package->signal_requestProcessEvent(this, e.package);
    });
}

// Handles one step of a file transfer. Besides the progress signal, a read hands each received
// chunk to the entry's sink; the last chunk comes with send_ProtoDataFile_Response, which also
// commits the file.
bool TamsuProxyClientHandler::send_ProtoDataFileDoing_Response(const ST_ProtolDataFileDoing_Response &pack)
{
    if (!trustedCaller("send_ProtoDataFileDoing_Response"))
        return false;
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    return dispatchReply(serial, currentPeerHost(), false, "send_ProtoDataFileDoing_Response", [this, pack](PendingEntry &e) {
        copyHeader(e.package, pack.m_rspHeader);
        e.package->setDeviceKey(q(pack.m_onePort_RspInfo.m_strDeviceKey));
        e.package->setTag(q(pack.m_onePort_RspInfo.m_strProtocalTag));
        e.package->setReserved2(static_cast<unsigned char>(pack.m_process));
        const bool local = pack.__isset.m_bIsRequestLocalDevice && pack.m_bIsRequestLocalDevice;
        // Chunks are stored only for reads, code 0, and only when the request is not marked as
        // local. In the other cases the step is a plain progress report.
        if (static_cast<int>(e.package->getReadWriteCode()) == 0 && !local) {
            auto *read = qobject_cast<PackageRequestReadFile *>(e.package);
            if (!read) {
                qCritical().noquote() << " PackageRequestReadFile convert failed.value is nullptr.";
                // Leaves the lambda early, so this step raises no progress signal. The picture
                // version differs: there a failed cast skips the write but the signal is still
                // sent.
                return;
            }
            // The write comes before the signal, so a slot that sees the progress value runs after
            // the chunk has been handed to the sink.
            e.sink->write(read->fileNameWithPath(), pack.m_tgcrd.m_data);
        }
        emit e.package->signal_requestProcessEvent(this, e.package);
    });
}

bool TamsuProxyClientHandler::send_ProtoDataImageDoing_Response(const ST_ProtolDataImageDoing_Response &pack)
{
    if (!trustedCaller("send_ProtoDataImageDoing_Response"))
        return false;
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    const bool found = dispatchReply(serial, currentPeerHost(), false, "send_ProtoDataImageDoing_Response", [this, pack](PendingEntry &e) {
        copyHeader(e.package, pack.m_rspHeader);
        e.package->setDeviceKey(q(pack.m_onePort_RspInfo.m_strDeviceKey));
        e.package->setTag(q(pack.m_onePort_RspInfo.m_strProtocalTag));
        e.package->setReserved2(static_cast<unsigned char>(pack.m_process));
        const bool local = pack.__isset.m_bIsRequestLocalDevice && pack.m_bIsRequestLocalDevice;
        if (static_cast<int>(e.package->getReadWriteCode()) == 0 && !local) {
            if (auto *read = qobject_cast<PackageRequestReadImage *>(e.package))
                e.sink->write(read->getFileNameWithPath(), pack.m_tgcrd.m_data);
        }
        qDebug().noquote() << "------------------------------- process : " << pack.m_process;
        emit e.package->signal_requestProcessEvent(this, e.package);
    });
    // The result of dispatchReply is kept so that a reply without a matching package can be logged
    // together with its serial and progress, and it is then returned to the caller.
    if (!found)
        qCritical().noquote() << " Pack is not in sendList .  SerialNum is : " << pack.m_rspHeader.m_label
                              << ";  process is :" << pack.m_process;
    return found;
}

namespace {

// The final answer of a read transfer: the last chunk goes into the package's fresh
// file, which then replaces the target; a failure to write completes the package with
// fileWriteFailure.
template <class Package>
void finishRead(PackageBase *package, const QString &path, const std::string &lastChunk,
                const std::function<bool(const std::string &)> &commit)
{
    // The order of the two tests counts: commit runs only for a package that is still successful,
    // so an answer that reports an error never replaces the target file.
    if (package->isPackageSuccess() && !commit(lastChunk)) {
        package->setPackResult(BexEnum::PackageResults::fileWriteFailure);
        package->setMsg(QStringLiteral("the file %1 could not be written").arg(path));
        qCritical().noquote() << QStringLiteral("filepath:[%1] save failed ... saveFilePath : ").arg(path) << path;
    }
    // Emitted on success and on failure alike, after the result has been corrected, so a waiting
    // caller is released in both cases and sees fileWriteFailure if the commit failed.
    emit package->CompleteRequestEvent(nullptr, package);
}

// The last reply of a file or picture transfer: writes are done; a read puts the bytes
// received into a fresh file at the package's own path.
template <class Read, class Entry, class Response>
void finishTransferReply(Entry &e, const Response &pack, QString (Read::*pathOf)() const, const char *typeName)
{
    // The header has to be copied first: the success tests further down ask the package for its
    // result, which would otherwise still be the one from before the reply.
    copyHeader(e.package, pack.m_rspHeader);
    const bool local = pack.__isset.m_bIsRequestLocalDevice && pack.m_bIsRequestLocalDevice;
    // For a write, or a request marked as local, there are no received bytes to keep. The sink is
    // discarded and the package completes with the results from the header.
    if (static_cast<int>(e.package->getReadWriteCode()) != 0 || local) {
        e.sink->discard();
        emit e.package->CompleteRequestEvent(nullptr, e.package);
        return;
    }
    auto *read = qobject_cast<Read *>(e.package);
    // The package is a read but not of the expected class, so there is no path to store to. It is
    // marked as failed and still completed; without the signal its sender would get no answer.
    if (!read) {
        qCritical().noquote() << " " << typeName << " convert failed.value is nullptr.";
        e.sink->discard();
        e.package->setPackResult(BexEnum::PackageResults::failure);
        emit e.package->CompleteRequestEvent(nullptr, e.package);
        return;
    }
    // Drops the chunks of a failed read. finishRead then finds the package unsuccessful, skips the
    // commit and just emits the completion signal.
    if (!read->isPackageSuccess())
        e.sink->discard();
    // The getter is passed in as a member pointer because the two read classes name it
    // differently: fileNameWithPath for files and getFileNameWithPath for pictures.
    const QString path = (read->*pathOf)();
    auto sink = e.sink;
    // The commit gets the last chunk and the expected reply length along with the path. The lambda
    // holds its own shared pointer to the sink, so the sink stays alive as long as the lambda
    // does.
    finishRead<Read>(read, path, pack.m_tgcrd.m_data,
                     [sink, path, read](const std::string &chunk) { return sink->commit(path, chunk, read->getReplyDataLength()); });
}

} // namespace

bool TamsuProxyClientHandler::send_ProtoDataFile_Response(const ST_ProtolDataFile_Response &pack)
{
    if (!trustedCaller("send_ProtoDataFile_Response"))
        return false;
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    return dispatchReply(serial, currentPeerHost(), true, "send_ProtoDataFile_Response", [pack](PendingEntry &e) {
        // Only Read has to be named; the entry and response types are deduced. The type name is
        // passed as text for the log line of a failed cast.
        finishTransferReply<PackageRequestReadFile>(e, pack, &PackageRequestReadFile::fileNameWithPath,
                                                    "PackageRequestReadFile");
    });
}

bool TamsuProxyClientHandler::send_ProtoDataImage_Response(const ST_ProtolDataImage_Response &pack)
{
    if (!trustedCaller("ST_ProtolDataImage_Response"))
        return false;
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    return dispatchReply(serial, currentPeerHost(), true, "ST_ProtolDataImage_Response", [pack](PendingEntry &e) {
        finishTransferReply<PackageRequestReadImage>(e, pack, &PackageRequestReadImage::getFileNameWithPath,
                                                     "PackageRequestReadImage");
    });
}

// Completes the package that waits for a start or end answer. The return value is true whether or
// not a package matched.
bool TamsuProxyClientHandler::send_SpecialProtoDataStarOrEnd_Response(const ST_ProtolDataStartOrEnd_Response &pack)
{
    if (!trustedCaller("send_SpecialProtoDataStarOrEnd_Response"))
        return false;
    qInfo().noquote() << " SpecialProtoDataStarOrEnd msg:" << q(pack.m_rspHeader.m_msg);
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    dispatchReply(serial, currentPeerHost(), true, "send_SpecialProtoDataStarOrEnd_Response", [pack](PendingEntry &e) {
        copyHeader(e.package, pack.m_rspHeader);
        // Must follow copyHeader, which would overwrite it. The ack code reads 0 whatever the
        // server sent, so an error shows only in the comm result, the package result and the
        // message.
        e.package->setAckCode(0);
        e.package->setDeviceKey(q(pack.m_strDeviceKey));
        emit e.package->CompleteRequestEvent(nullptr, e.package);
    });
    return true;
}

// The answer has the same frame as a data reply, so applyDataAnswer completes the package. A
// serial without a match does not change the return value.
bool TamsuProxyClientHandler::send_ModifyDeviceIp_Response(const ST_ModifyDeviceIp_Response &pack)
{
    if (!trustedCaller("send_ModifyDeviceIp_Response"))
        return false;
    printPack(pack.m_rspHeader);
    const quint64 serial = static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label));
    dispatchReply(serial, currentPeerHost(), true, "send_ModifyDeviceIp_Response",
                  [pack](PendingEntry &e) { applyDataAnswer(e.package, pack.m_rspHeader, pack.m_tgcrd); });
    return true;
}

bool TamsuProxyClientHandler::send_DeviceAutoReport_Response(const ST_DeviceAutoReport_Response &pack)
{
    if (!trustedCaller("send_DeviceAutoReport_Response"))
        return false;
    // Nothing on the send list waits for this message, since the device sent it unasked, so a
    // package is built here from the frame. It is a local object and ends with this method; a
    // pointer to it must not be kept.
    PackageRequestReadData report;
    const ST_ProtoData_ThirdGenerationComm &frame = pack.m_tgcrd;
    report.setReplyDataLength(frame.m_validDataLength);
    report.setClientPackageType(BexEnum::ClientPackageType::data);
    report.setDeviceKey(q(pack.m_onePort_RspInfo.m_strDeviceKey));
    report.setReadWriteCode(static_cast<BexEnum::ReadWriteCode>(frame.m_code));
    report.setDeviceType(static_cast<unsigned char>(frame.m_deviceType));
    report.setReserved2(static_cast<unsigned char>(frame.m_reserved));
    report.setSubcribeHardware(static_cast<unsigned char>(frame.m_reserved) == 49);
    // The address arrives as bytes, lowest first: 0x34 0x12 gives 52 + 256 * 18 = 4660. A field
    // that is too short counts as zeros through byteAt.
    report.setScanBoardAddr(byteAt(frame.m_boardAddress, 0) + 256 * byteAt(frame.m_boardAddress, 1));
    report.setLowAddr(static_cast<ushort>(byteAt(frame.m_registerUnitAddress, 0) + 256 * byteAt(frame.m_registerUnitAddress, 1)));
    // The register address has four bytes: 0 and 1 form the low half, 2 and 3 the high half, each
    // with its lower byte first.
    report.setHighAddr(static_cast<ushort>(byteAt(frame.m_registerUnitAddress, 2) + 256 * byteAt(frame.m_registerUnitAddress, 3)));
    report.setScrAddr(static_cast<char>(frame.m_sourceAddress));
    report.setDesAddr(static_cast<char>(frame.m_destinationAddress));
    report.setPortAddr(static_cast<char>(frame.m_portAddress));
    copyHeader(&report, pack.m_rspHeader);
    report.setSerialNum(static_cast<quint64>(static_cast<qint64>(pack.m_rspHeader.m_label)));
    report.setData(bytesOf(frame.m_data));
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    proxy->deviceAutoReportEvent(this, report);
    return true;
}

bool TamsuProxyClientHandler::send_CombinationPackage_Response(const ST_CombinationPackage_Response &pack)
{
    if (!trustedCaller("send_CombinationPackage_Response"))
        return false;
    qCritical().noquote() << QStringLiteral("subPackage check Error . maybe size below 0. CombiniationPack SerialNum is %1 .")
                                 .arg(pack.m_rspHeader.m_label);
    // The server rejected the combination as a whole: its members get its results. Only
    // the server the combination went to may reject it; another's rejection leaves it on
    // the list for its own.
    const std::string host = currentPeerHost();
    // The serials are copied because erasing the combination destroys the list they are stored in.
    std::vector<quint64> members;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        const auto it = m_combinations.find(pack.m_rspHeader.m_label);
        // An unknown label and a wrong host both give false and change nothing. Each map entry
        // holds the member serials first and the host second.
        if (it == m_combinations.end() || it->second.second != host)
            return false;
        members = it->second.first;
        // Erased under the same lock as the lookup, so a second rejection with this label finds
        // nothing and cannot complete the members twice.
        m_combinations.erase(it);
    }
    // Runs after the lock on m_sendListMutex is released: the mutex is not recursive, and slots
    // started by the completion signal may call back into this handler. Members no longer on the
    // send list do not stop the loop.
    for (quint64 serial : members) {
        dispatchReply(serial, host, true, "combination rejection", [pack](PendingEntry &e) {
            copyHeader(e.package, pack.m_rspHeader);
            emit e.package->CompleteRequestEvent(nullptr, e.package);
        });
    }
    return true;
}

bool TamsuProxyClientHandler::send_MakeDeviceExclusive_Response(const ST_MakeDeviceExclusive_Response &pack)
{
    if (!trustedCaller("send_MakeDeviceExclusive_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // Listeners get a plain yes or no: ack code 0 means yes. The comm and package results are not
    // looked at.
    proxy->makeDeviceExclusiveEvent(this, pack.m_rspHeader.m_ackResult == 0);
    return true;
}

bool TamsuProxyClientHandler::send_EnableLocalServerHLHT_Response(const ST_EnableLocalServerHLHT_Response &pack)
{
    if (!trustedCaller("send_EnableLocalServerHLHT_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // As with the exclusive answer, just the ack code decides between true and false.
    proxy->enableLocalServerHLHTEvent(this, pack.m_rspHeader.m_ackResult == 0);
    return true;
}

// Acts only on a status of false. A server that reports itself as running is logged and nothing
// else changes.
bool TamsuProxyClientHandler::send_ServerConnectStatus_Response(const ST_ServerConnectStatus_Response &pack)
{
    qDebug().noquote() << kPrefix << "recv  send_ServerConnectStatus_Response " << " serverStatus : " << pack.m_serverStatus
                       << " serverConnectionKey:[" << q(pack.m_connectionKey) << "]" << " serverName : "
                       << q(pack.m_serverName) << " serverVersion : " << q(pack.m_serverVersion);
    if (!trustedCaller("send_ServerConnectStatus_Response"))
        return false;
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return false;
    // A server speaks only for its own connection.
    if (TamsuProxyTools::connectionKeyHost(pack.m_connectionKey) != currentPeerHost())
        return false;
    // The server is going away: its pending packages are cancelled and its connection
    // dropped (every connection, for the local server).
    if (!pack.m_serverStatus)
        proxy->disconnectFromServer(pack.m_connectionKey, false);
    return true;
}

// ---------------------------------------------------------------- connection events

bool TamsuProxyClientHandler::isServerProcessPeer(const std::string &peerAddress, quint16 peerPort,
                                                  const std::string &localAddress, quint16 localPort)
{
    // Tells whether the other end of a loopback connection belongs to the server process known to
    // the proxy. Without a proxy or a process id above 0 the answer is false, so a loopback
    // connection is refused until that process is known.
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner();
    const qint64 server = proxy ? proxy->serverProcess() : 0;
    if (server <= 0)
        return false;
    // The connection is looked up from the peer's side, so the peer's address and port come first
    // and this end comes second.
    const ProcessUtils::TcpListener holder = ProcessUtils().findTcpConnection(
        QString::fromStdString(peerAddress), peerPort, QString::fromStdString(localAddress), localPort);
    // Several processes can hold the same socket, for instance after a fork, so the server's id is
    // searched for in a list.
    return holder.found && holder.pids.contains(server);
}

namespace {

// The socket under a connection's protocol (buffered transport over a socket).
std::shared_ptr<apache::thrift::transport::TSocket> socketOf(const std::shared_ptr<apache::thrift::protocol::TProtocol> &input)
{
    if (!input)
        return nullptr;
    // Takes off one buffering layer if there is one. A transport that is not a TSocket underneath
    // makes the final cast return null, which callers have to check.
    std::shared_ptr<apache::thrift::transport::TTransport> transport = input->getTransport();
    if (auto buffered = std::dynamic_pointer_cast<apache::thrift::transport::TBufferedTransport>(transport))
        transport = buffered->getUnderlyingTransport();
    return std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(transport);
}

// This end of a connected socket as a numeric address and port.
bool ownEnd(int fd, std::string &address, quint16 &port)
{
    // sockaddr_storage is large enough for IPv4 and IPv6 alike; the family filled in by
    // getsockname then decides which layout is read.
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr *>(&storage), &length) != 0)
        return false;
    char text[INET6_ADDRSTRLEN] = {};
    if (storage.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&storage);
        // The port is stored in network byte order, so it is converted: the bytes 0x1F 0x90 give
        // 8080.
        port = ntohs(v4->sin_port);
        address = ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? text : "";
    } else if (storage.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&storage);
        port = ntohs(v6->sin6_port);
        address = ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text) ? text : "";
    }
    // For another address family nothing is assigned, so address has to be empty on entry for this
    // test to report failure. A failed inet_ntop also leaves it empty.
    return !address.empty();
}

} // namespace

bool TamsuProxyClientEventHandler::isLoopback(const std::string &address)
{
    // rfind with position 0 tests only the start of the string, so this is a prefix check. It
    // works on numeric text: a name such as localhost does not match, and an IPv4 address in its
    // IPv6-mapped form must be shortened first, as peerAddress does.
    return address.rfind("127.", 0) == 0 || address == "::1";
}


std::string TamsuProxyClientEventHandler::peerAddress(const std::shared_ptr<apache::thrift::protocol::TProtocol> &input)
{
    const std::shared_ptr<apache::thrift::transport::TSocket> socket = socketOf(input);
    if (!socket)
        return std::string();
    std::string address = socket->getPeerAddress();
    const std::string mapped = "::ffff:";
    if (address.rfind(mapped, 0) == 0)
        address = address.substr(mapped.size());
    return address;
}

// Decides whether a new connection may deliver callbacks. An accepted one is recorded by thread id
// and address, and a refused one is closed. The returned context is null in either case, because
// the link between connection and server is kept in the handler under the thread id.
void *TamsuProxyClientEventHandler::createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                  std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    const std::string address = peerAddress(input);
    const std::string threadId = TamsuProxyTools::getThreadIdOfString(std::this_thread::get_id());
    // The handler is held only weakly, so it may already be gone when a connection arrives. The
    // lock keeps it alive until this method returns.
    const std::shared_ptr<TamsuProxyClientHandler> handler = m_handler.lock();
    if (!handler) {
        qCritical().noquote() << " TamsuProxyClientHandler object is invalid!!!";
        return nullptr;
    }
    const char *refusal = nullptr;
    // The address test comes first because it needs no process lookup; only a loopback address
    // that passes it goes on to the check of the owning process.
    if (!handler->isTrustedHost(address)) {
        refusal = "no server connection to that address";
    } else if (isLoopback(address)) {
        // Every local program of every user can reach the port on loopback: only the
        // server process may answer in its place.
        const std::shared_ptr<apache::thrift::transport::TSocket> socket = socketOf(input);
        std::string local;
        quint16 localPort = 0;
        // The conditions run left to right: ownEnd needs the socket, and the process lookup needs
        // the address and port that ownEnd fills in. If one of the steps fails, the connection is
        // refused.
        if (!socket || !ownEnd(socket->getSocketFD(), local, localPort)
            || !handler->isServerProcessPeer(address, static_cast<quint16>(socket->getPeerPort()), local, localPort))
            refusal = "its other end is not held by the server process";
    }
    if (refusal) {
        // The connection ends here.
        qCritical().noquote() << "[TamsuProxyClientEventHandler] connection from" << q(address) << "refused:" << refusal;
        // An exception from closing is swallowed, because the connection is given up anyway and
        // the error must not reach the server code that called this method.
        try {
            input->getTransport()->close();
        } catch (const std::exception &) {
        }
        return nullptr;
    }
    qInfo().noquote() << "[TamsuProxyClientEventHandler] client proxy: new client was connected . strServerIp  : "
                      << q(address) << " [TamsuProxyClientEventHandler] client proxy: threadId is :" << q(threadId);
    // Reached only by accepted connections, so a refused one leaves no address recorded for its
    // thread.
    handler->setCleintIpOfThreadId(threadId, address);
    return nullptr;
}

// Undoes what createContext recorded. It finds the entry by the id of the current thread, so it
// has to run on the thread that accepted the connection; the address is read just for the log.
void TamsuProxyClientEventHandler::deleteContext(void *, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                 std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    const std::shared_ptr<TamsuProxyClientHandler> handler = m_handler.lock();
    if (!handler) {
        qCritical().noquote() << " TamsuProxyClientHandler object is invalid!!!";
        return;
    }
    const std::string address = peerAddress(input);
    const std::string threadId = TamsuProxyTools::getThreadIdOfString(std::this_thread::get_id());
    handler->clearClientInfo(threadId);
    qInfo().noquote() << "[TamsuProxyClientEventHandler] client proxy: client was deleted .  ip clear : " << q(address)
                      << " [TamsuProxyClientEventHandler] client proxy: threadId is :" << q(threadId);
}

// What the callbacks of the device server turn into on the client: device lists and
// single-device reconnects in the equipment table and the address lists, device auto
// reports and switch answers as events, and the fields a final data answer sets.
#include "callbackserverfixture.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <tamsuproxyinterface/connectequipmenteventargs.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransport.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

// The test process plays the server: its loopback callback connections are taken.
class TestProcessAsServer : public PemoServerMessageProxy
{
public:
    // The fixture's m_server connects from this same process, so the test's own process id has to
    // be named as the server's.
    qint64 serverProcess() const override { return ::getpid(); }
};

// What the client reported, recorded on the thread that reported it.
struct Events
{
    // Guards all the lists below: they are filled on the threads that emit the signals and read on
    // the test thread.
    std::mutex mutex;
    std::vector<PackageRequestReadData> autoReports;
    std::vector<bool> exclusive;
    std::vector<bool> sharing;
    std::vector<QString> completedPorts;
    std::vector<int> completedAll;

    // Takes the mutex itself, and std::mutex is not recursive, so a test must not call this while
    // it holds a lock_guard on the same mutex. The tests that need the lists' contents take the
    // lock only after their last size() call.
    template <class T>
    std::size_t size(const std::vector<T> &list)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return list.size();
    }
};

// Adds a record of the proxy's signals to the running callback service. A test calls the service
// through m_server, as the device server would, and then compares the proxy's table, the handler's
// address lists and m_events. The slots capture this, so m_events has to outlive the calls; gtest
// runs TearDown, which stops the callback server, before it destroys the fixture.
class CallbackEvents : public testhelpers::CallbackServerFixture<TestProcessAsServer>
{
protected:
    void SetUp() override
    {
        CallbackServerFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        IPemoServerBaseProxy *proxy = m_proxy.get();
        // The direct connection runs the slot on the emitting thread. These tests run no Qt event
        // loop, so a queued slot would never be delivered, and they read most records right after
        // the call returns, without waiting.
        QObject::connect(proxy, &IPemoServerBaseProxy::signal_deviceAutoReport, proxy,
                         [this](void *, PackageRequestReadData pack) {
                             std::lock_guard<std::mutex> lock(m_events.mutex);
                             m_events.autoReports.push_back(pack);
                         }, Qt::DirectConnection);
        QObject::connect(proxy, &IPemoServerBaseProxy::signal_makeDeviceExclusive, proxy, [this](void *, bool result) {
            std::lock_guard<std::mutex> lock(m_events.mutex);
            m_events.exclusive.push_back(result);
        }, Qt::DirectConnection);
        QObject::connect(proxy, &IPemoServerBaseProxy::signal_enableLocalServerHLHT, proxy, [this](void *, bool result) {
            std::lock_guard<std::mutex> lock(m_events.mutex);
            m_events.sharing.push_back(result);
        }, Qt::DirectConnection);
        QObject::connect(proxy, &IPemoServerBaseProxy::CompleteConnectEquipment, proxy,
                         [this](void *, ConnectEquipmentEventArgs e) {
                             std::lock_guard<std::mutex> lock(m_events.mutex);
                             m_events.completedPorts.push_back(e.PortNam());
                         }, Qt::DirectConnection);
        // Only the event's code is kept, which is enough to count the completed lists and to tell
        // what code they were announced with.
        QObject::connect(proxy, &IPemoServerBaseProxy::CompleteConnectAllController, proxy, [this](void *, EventArgs e) {
            std::lock_guard<std::mutex> lock(m_events.mutex);
            m_events.completedAll.push_back(e.eventCode());
        }, Qt::DirectConnection);
    }

    // Starts from an empty set, so the result for an unknown device looks the same as that for a
    // known device without addresses. Where the difference matters, the tests call the handler
    // directly with a set that already holds an entry.
    std::set<std::string> netcards(const std::string &deviceKey)
    {
        std::set<std::string> out;
        m_handler->getServerNetcardList(deviceKey, out);
        return out;
    }

    // Builds a device whose port description follows from its key, "dev" giving "dev-port", so
    // that a record can later be traced to the answer it came from.
    static ST_Cascade_Data cascade(const std::string &key, int linkType)
    {
        ST_Cascade_Data c;
        c.m_strCascadeDevKey = key;
        c.m_strLinkPortDesc = key + "-port";
        c.m_linkType = static_cast<EN_LinkType::type>(linkType);
        return c;
    }

    Events m_events;
};

} // namespace

// A port record carries its first cascade device, the count of all of them and a
// cascade list of that one device; a full list also carries the protocol and the link
// status. A port without a key is skipped, and a device listed without network cards
// is reached over loopback.
TEST_F(CallbackEvents, aDeviceListKeepsEachPortsFirstDeviceAndItsServerAddresses)
{
    ST_AutoReportAllDevicesComplete_Response report;
    report.m_rspHeader = okHeader(0);

    ST_OneDeviceInfoPort_Data lan;
    lan.m_strDeviceKey = "lan";
    lan.m_netCardList = {"127.0.0.1", "127.0.0.5"};
    // The generated setter also marks the field as set. Thrift does not write an optional field
    // without that mark, so a plain assignment could be lost on the way; the ports below leave the
    // status unset on purpose.
    lan.__set_m_deviceLinkStatus(1);
    ST_Cascade_Data first = cascade("lan-first", 0);
    first.m_moduleID = 7;
    first.__set_m_communicationProtocol(3);
    first.m_nMaxHugePacketLen = 1024;
    first.m_lanAdditionalInfo.m_strCommunicationIp = "192.168.0.10";
    first.m_lanAdditionalInfo.m_nCommunicationPort = 5200;
    first.m_lanAdditionalInfo.m_strSubnetMask = "255.255.255.0";
    first.m_lanAdditionalInfo.m_strNetGateway = "192.168.0.1";
    lan.m_cascadelist = {first, cascade("lan-second", 1), cascade("lan-third", 2)};

    ST_OneDeviceInfoPort_Data usb;
    usb.m_strDeviceKey = "usb";
    ST_Cascade_Data device = cascade("usb", 1);
    device.m_usbAdditionalInfo.m_strUsbCommunicationName = "usb-3";
    usb.m_cascadelist = {device};

    // The port has a device, so if it is skipped, that is due to its own missing key and not to an
    // empty list. The lookup of "keyless" further down checks that the device's key is not used in
    // its place.
    ST_OneDeviceInfoPort_Data keyless;
    keyless.m_cascadelist = {cascade("keyless", 2)};
    // The opposite case: a key and an address but no device. Such a port still gets a record, with
    // a count of 0 and an empty device key.
    ST_OneDeviceInfoPort_Data empty;
    empty.m_strDeviceKey = "empty";
    empty.m_netCardList = {"127.0.0.7"};
    // The port without a key stands in the middle, so the test also shows that skipping it does
    // not end the reading of the list: "usb" and "empty" come after it.
    report.m_deviceDataList.m_list_deviceData = {lan, keyless, usb, empty};
    ASSERT_TRUE(m_server->send_AutoReportAllDevices_Response(report));

    const QMap<QString, EquipmentInfo> table = m_proxy->equipmentTable();
    // QMap returns its keys sorted, so the expected order is alphabetical and not the order in
    // which the ports were sent.
    EXPECT_EQ(table.keys(), (QStringList{QStringLiteral("empty"), QStringLiteral("lan"), QStringLiteral("usb")}));
    const EquipmentInfo port = table.value(QStringLiteral("lan"));
    // The table is keyed by the port's key, while the record found there bears the key of the
    // port's first device: looking up "lan" yields "lan-first".
    EXPECT_EQ(port.m_strDeviceKey, QStringLiteral("lan-first"));
    EXPECT_EQ(port.m_nDeviceCount, 3u);
    ASSERT_EQ(port.m_cascadeList.size(), 1u);
    EXPECT_EQ(port.m_cascadeList.front().m_strDeviceKey, QStringLiteral("lan-first"));
    EXPECT_EQ(port.m_moduleID, 7);
    EXPECT_EQ(port.m_nMaxHugePacketLen, 1024);
    EXPECT_EQ(port.m_nCommunicationProtocol, 3);
    EXPECT_EQ(port.m_nDeviceLinkStatus, 1);
    EXPECT_EQ(port.m_nLinkType, 0);
    EXPECT_EQ(port.m_lanAdditionalInfo.m_strCommIP, QStringLiteral("192.168.0.10"));
    EXPECT_EQ(port.m_lanAdditionalInfo.m_nCommPort, 5200u);
    EXPECT_EQ(port.m_lanAdditionalInfo.m_strSubnetMask, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(port.m_lanAdditionalInfo.m_strGateway, QStringLiteral("192.168.0.1"));
    const EquipmentInfo usbPort = table.value(QStringLiteral("usb"));
    EXPECT_EQ(usbPort.m_nLinkType, 1);
    EXPECT_EQ(usbPort.m_usbAdditionalInfo.m_strUsbCommName, QStringLiteral("usb-3"));
    EXPECT_TRUE(usbPort.m_lanAdditionalInfo.m_strCommIP.isEmpty());
    EXPECT_EQ(usbPort.m_nDeviceLinkStatus, 2) << "an unset link status keeps the default";
    const EquipmentInfo emptyPort = table.value(QStringLiteral("empty"));
    EXPECT_EQ(emptyPort.m_nDeviceCount, 0u);
    EXPECT_TRUE(emptyPort.m_strDeviceKey.isEmpty());

    EXPECT_EQ(netcards("lan"), (std::set<std::string>{"127.0.0.1", "127.0.0.5"}));
    EXPECT_EQ(netcards("usb"), std::set<std::string>{"127.0.0.1"});
    EXPECT_EQ(netcards("empty"), std::set<std::string>{"127.0.0.7"});
    // An unknown device leaves what the caller had.
    std::set<std::string> kept{"kept"};
    m_handler->getServerNetcardList("keyless", kept);
    EXPECT_EQ(kept, std::set<std::string>{"kept"});

    // A device's addresses may be narrowed to this machine's loopback; an unknown device
    // gets no entry.
    m_handler->setServerNetcardListToLocalHost("lan");
    // Must not create an entry: the prefilled set below would lose "kept" if "unknown" had become
    // a known device.
    m_handler->setServerNetcardListToLocalHost("unknown");
    EXPECT_EQ(netcards("lan"), std::set<std::string>{"127.0.0.1"});
    kept = {"kept"};
    m_handler->getServerNetcardList("unknown", kept);
    EXPECT_EQ(kept, std::set<std::string>{"kept"});

    // The next list replaces the table and the addresses as a whole.
    report.m_deviceDataList.m_list_deviceData = {usb};
    ASSERT_TRUE(m_server->send_AutoReportAllDevices_Response(report));
    EXPECT_EQ(m_proxy->equipmentTable().keys(), QStringList{QStringLiteral("usb")});
    kept = {"kept"};
    m_handler->getServerNetcardList("lan", kept);
    EXPECT_EQ(kept, std::set<std::string>{"kept"});
    // Both lists were announced, the replacing one as well as the first.
    EXPECT_EQ(m_events.size(m_events.completedAll), 2u);
}

// The answer to a reconnection of all devices fills the table unless the server was
// busy searching, which changes nothing and is answered false.
TEST_F(CallbackEvents, aBusyServersReconnectAnswerLeavesTheTable)
{
    ST_ReconnectAllDevicesComplete_Response answer;
    answer.m_rspHeader = okHeader(3);
    ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = "dev";
    port.m_cascadelist = {cascade("dev", 2)};
    answer.m_deviceDataList.m_list_deviceData = {port};
    // Set after okHeader, which puts 0 here. The device report test below reads the same value 11
    // back as PackageResults::busy.
    answer.m_rspHeader.m_packageResult = 11;
    // The busy answer goes first, while the table is still empty, so a list taken by mistake would
    // show at once.
    EXPECT_FALSE(m_server->send_Reconnect_AllDevicesComplete_Response(answer));
    EXPECT_TRUE(m_proxy->equipmentTable().isEmpty());
    EXPECT_EQ(m_events.size(m_events.completedAll), 0u);

    // The same answer is sent again with only this field changed, so the different outcome can
    // come from nothing else.
    answer.m_rspHeader.m_packageResult = 0;
    EXPECT_TRUE(m_server->send_Reconnect_AllDevicesComplete_Response(answer));
    EXPECT_EQ(m_proxy->equipmentTable().keys(), QStringList{QStringLiteral("dev")});
    std::lock_guard<std::mutex> lock(m_events.mutex);
    // The list was still empty after the busy answer, so this 11 is the code of the event for the
    // accepted answer, whose package result was 0. It is not the refused result carried over.
    EXPECT_EQ(m_events.completedAll, std::vector<int>{11});
}

// One reconnected device updates its own record and addresses, leaving the rest; one
// that came back without devices leaves the table. The full-list-only fields are not
// taken from it.
TEST_F(CallbackEvents, aSingleDeviceReconnectUpdatesOrRemovesOnlyItsRecord)
{
    ST_AutoReportAllDevicesComplete_Response report;
    report.m_rspHeader = okHeader(0);
    ST_OneDeviceInfoPort_Data other;
    other.m_strDeviceKey = "other";
    other.m_netCardList = {"127.0.0.9"};
    other.m_cascadelist = {cascade("other", 2)};
    ST_OneDeviceInfoPort_Data dev = other;
    dev.m_strDeviceKey = "dev";
    dev.m_cascadelist = {cascade("dev", 2)};
    report.m_deviceDataList.m_list_deviceData = {other, dev};
    ASSERT_TRUE(m_server->send_AutoReportAllDevices_Response(report));

    ST_ReconnectSingleDeviceComplete_Response answer;
    answer.m_rspHeader = okHeader(4);
    // The key is in the answer twice, here and in m_deviceData. The keyless variant below clears
    // only this one, which shows that this is the key that counts.
    answer.m_strDeviceKey = "dev";
    answer.m_deviceData.m_strDeviceKey = "dev";
    // This status and the protocol 3 below are sent so that the test can see them ignored: the
    // record still has status 2 and protocol 0 afterwards.
    answer.m_deviceData.__set_m_deviceLinkStatus(1);
    ST_Cascade_Data device = cascade("dev", 2);
    device.__set_m_communicationProtocol(3);
    device.m_strLinkPortDesc = "COM9";
    // Two devices, so the count becomes 2, while the port description comes from the first one.
    answer.m_deviceData.m_cascadelist = {device, cascade("dev-second", 2)};
    EXPECT_TRUE(m_server->send_Reconnect_SingleDeviceComplete_Response(answer));
    QMap<QString, EquipmentInfo> table = m_proxy->equipmentTable();
    EXPECT_EQ(table.keys(), (QStringList{QStringLiteral("dev"), QStringLiteral("other")}));
    EXPECT_EQ(table.value(QStringLiteral("dev")).m_strLinkPortDesc, QStringLiteral("COM9"));
    EXPECT_EQ(table.value(QStringLiteral("dev")).m_nDeviceCount, 2u);
    EXPECT_EQ(table.value(QStringLiteral("dev")).m_nCommunicationProtocol, 0);
    EXPECT_EQ(table.value(QStringLiteral("dev")).m_nDeviceLinkStatus, 2);
    EXPECT_EQ(netcards("dev"), std::set<std::string>{"127.0.0.1"});
    EXPECT_EQ(netcards("other"), std::set<std::string>{"127.0.0.9"});

    // Without a device key nothing changes, but the reconnect still ends.
    ST_ReconnectSingleDeviceComplete_Response keyless = answer;
    keyless.m_strDeviceKey.clear();
    // If this list were taken, the description would turn from "COM9" into "dev-port"; likewise
    // the address below would replace 127.0.0.1.
    keyless.m_deviceData.m_cascadelist = {cascade("dev", 2)};
    keyless.m_deviceData.m_netCardList = {"127.0.0.8"};
    EXPECT_TRUE(m_server->send_Reconnect_SingleDeviceComplete_Response(keyless));
    EXPECT_EQ(m_proxy->equipmentTable().size(), 2);
    EXPECT_EQ(m_proxy->equipmentTable().value(QStringLiteral("dev")).m_strLinkPortDesc, QStringLiteral("COM9"));
    EXPECT_EQ(netcards("dev"), std::set<std::string>{"127.0.0.1"});

    // With its key present but no devices left, the answer removes the record of "dev".
    answer.m_deviceData.m_cascadelist.clear();
    answer.m_deviceData.m_netCardList = {"127.0.0.4"};
    EXPECT_TRUE(m_server->send_Reconnect_SingleDeviceComplete_Response(answer));
    table = m_proxy->equipmentTable();
    EXPECT_EQ(table.keys(), QStringList{QStringLiteral("other")});
    // The address list is updated even though the record is gone: the two are kept separately, and
    // removing one does not clear the other.
    EXPECT_EQ(netcards("dev"), std::set<std::string>{"127.0.0.4"});
    std::lock_guard<std::mutex> lock(m_events.mutex);
    // One event for each of the three answers: the update, the one without a key, which carries an
    // empty port name, and the removal. A caller waiting for the reconnect is thus released in all
    // three cases.
    EXPECT_EQ(m_events.completedPorts, (std::vector<QString>{QStringLiteral("dev"), QString(), QStringLiteral("dev")}));
}

// A device's own report reaches the desktop as a read package built from the frame:
// the address bytes little endian, missing bytes as zero, and the hardware subscription
// flag from the reserved byte.
TEST_F(CallbackEvents, aDeviceAutoReportBecomesAReadPackageOfItsFrame)
{
    // The bytes put into the frame, followed by the values the read package has to give for them.
    struct Case
    {
        const char *name;
        std::string board;
        std::string reg;
        int reserved;
        int scanBoard;
        int low;
        int high;
        bool subscribed;
    };
    // In the first row the board bytes 34 12 99 give 0x1234, the third byte being ignored. The
    // register bytes 06 05 04 03 give low 0x0506 and high 0x0304; without the last byte, high is
    // 0x04. Of the reserved values tried, 49 sets the subscription flag, and 48 and 50 do not. The
    // strings are built with explicit lengths, so the number of bytes is exact.
    const Case cases[] = {
        {"full addresses", std::string("\x34\x12\x99", 3), std::string("\x06\x05\x04\x03", 4), 49, 0x1234, 0x0506, 0x0304, true},
        {"short addresses", std::string("\x34", 1), std::string("\x06\x05\x04", 3), 48, 0x34, 0x0506, 0x04, false},
        {"no addresses", std::string(), std::string(), 50, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        ST_DeviceAutoReport_Response report;
        // A large serial number that still fits a signed 32-bit label, so a package that kept only
        // its low bits would be noticed.
        report.m_rspHeader = okHeader(0x7fff0001);
        report.m_rspHeader.m_ackResult = 6;
        // This and the package result below are error codes. They do not make the client refuse
        // the report; they arrive in the package as crcErr and busy.
        report.m_rspHeader.m_commResult = 2;
        report.m_rspHeader.m_packageResult = 11;
        report.m_onePort_RspInfo.m_strDeviceKey = "dev";
        report.m_tgcrd.m_validDataLength = 3;
        report.m_tgcrd.m_code = 1;
        report.m_tgcrd.m_deviceType = 9;
        report.m_tgcrd.m_reserved = static_cast<std::int8_t>(c.reserved);
        report.m_tgcrd.m_boardAddress = c.board;
        report.m_tgcrd.m_registerUnitAddress = c.reg;
        // In a signed byte this is -2. The package has to return 0xFE, so the client must widen it
        // without the sign.
        report.m_tgcrd.m_sourceAddress = static_cast<std::int8_t>(0xFE);
        report.m_tgcrd.m_destinationAddress = 2;
        report.m_tgcrd.m_portAddress = 4;
        // The length is given because the first byte is zero: built from the literal alone, the
        // string would be empty.
        report.m_tgcrd.m_data = std::string("\x00\xAB\x01", 3);
        EXPECT_TRUE(m_server->send_DeviceAutoReport_Response(report)) << c.name;
    }
    std::lock_guard<std::mutex> lock(m_events.mutex);
    // An ASSERT, because the loop below indexes the recorded list by case and would run past its
    // end if a report were missing.
    ASSERT_EQ(m_events.autoReports.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        PackageRequestReadData &pack = m_events.autoReports[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pack.getScanBoardAddr(), c.scanBoard);
        EXPECT_EQ(pack.getLowAddr(), c.low);
        EXPECT_EQ(pack.getHighAddr(), c.high);
        EXPECT_EQ(pack.getSubcribeHardware(), c.subscribed);
        EXPECT_EQ(pack.getReserved2(), c.reserved);
        EXPECT_EQ(pack.getDeviceKey(), QStringLiteral("dev"));
        EXPECT_EQ(pack.getReplyDataLength(), 3);
        EXPECT_EQ(static_cast<int>(pack.getReadWriteCode()), 1);
        EXPECT_EQ(pack.getDeviceType(), 9);
        EXPECT_EQ(pack.getScrAddr(), 0xFE);
        EXPECT_EQ(pack.getDesAddr(), 2);
        EXPECT_EQ(pack.getPortAddr(), 4);
        EXPECT_EQ(pack.getAckCode(), 6u);
        EXPECT_EQ(pack.getCommResult(), BexEnum::CommResults::crcErr);
        EXPECT_EQ(pack.getPackResult(), BexEnum::PackageResults::busy);
        EXPECT_EQ(pack.getSerialNum(), 0x7fff0001u);
        EXPECT_EQ(pack.data(), QByteArray("\x00\xAB\x01", 3));
    }
}

// The answers to the exclusive-use and sharing switches are success on acknowledge 0
// only.
TEST_F(CallbackEvents, switchAnswersAreSuccessOnAcknowledgeZeroOnly)
{
    for (int ack : {0, 1, 255}) {
        ST_MakeDeviceExclusive_Response exclusive;
        exclusive.m_rspHeader = okHeader(1);
        exclusive.m_rspHeader.m_ackResult = static_cast<std::int16_t>(ack);
        // The call returns true for each acknowledge value: that only says the answer was taken.
        // Whether the switch succeeded is told by the signal's flag alone.
        EXPECT_TRUE(m_server->send_MakeDeviceExclusive_Response(exclusive));
        ST_EnableLocalServerHLHT_Response sharing;
        sharing.m_rspHeader = exclusive.m_rspHeader;
        EXPECT_TRUE(m_server->send_EnableLocalServerHLHT_Response(sharing));
    }
    std::lock_guard<std::mutex> lock(m_events.mutex);
    // One entry for each call in sending order, for the acknowledge values 0, 1 and 255.
    EXPECT_EQ(m_events.exclusive, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(m_events.sharing, (std::vector<bool>{true, false, false}));
}

// A final data answer brings the data and the hardware subscription flag; a write also
// takes the answer's valid length. An answer of neither direction completes nothing.
TEST_F(CallbackEvents, aDataAnswerSetsTheWritesLengthAndTheSubscriptionFlag)
{
    // Atomic because the slot runs on the thread that completes the package while the test thread
    // polls the count.
    std::atomic<int> completions{0};
    const auto watch = [&](PackageBase *package) {
        package->setServerConnectionKey(QString::fromStdString(kLocalKey));
        // Connected before the package is handed over, so no completion can be missed.
        QObject::connect(package, &PackageBase::CompleteRequestEvent, package, [&](void *, PackageBase *) { ++completions; },
                         Qt::DirectConnection);
        // Makes the package wait for an answer without sending any request; the answers below find
        // it by its serial number. The handler works with the address of a local variable, so each
        // package has to leave the pending list before the test returns.
        m_handler->pushSendPackage(package);
    };
    PackageRequestWriteData write(QStringLiteral("dev"), 1, 2, 3, 4, 0, 0, 0, 0, 2000, QString(), false,
                                  QByteArray("\x01\x02", 2), 2);
    PackageRequestReadData read(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(), 4);
    // Built just like the read above, so only the direction in its answer can make it behave
    // differently.
    PackageRequestReadData stray(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(), 4);
    watch(&write);
    watch(&read);
    watch(&stray);
    // Makes an answer for the given package. The valid length of 9 differs on purpose from the
    // three data bytes, which shows that a write takes its length from this field and not from the
    // size of the data.
    const auto answer = [](const PackageBase &package, int rw, int reserved) {
        ST_ProtolData_Response reply;
        reply.m_rspHeader = okHeader(package.getSerialNum());
        reply.m_onePort_RspInfo.m_nPackageRWType = rw;
        reply.m_tgcrd.m_reserved = static_cast<std::int8_t>(reserved);
        reply.m_tgcrd.m_data = "abc";
        reply.m_tgcrd.m_validDataLength = 9;
        return reply;
    };
    // Direction 2 is neither the read (0) nor the write (1) used below. The call is still answered
    // true, though the package stays pending. It goes first, so a wrong completion has the longest
    // time to show.
    EXPECT_TRUE(m_server->send_ProtoData_Response(answer(stray, 2, 0)));
    EXPECT_TRUE(m_server->send_ProtoData_Response(answer(write, 1, 49)));
    EXPECT_TRUE(m_server->send_ProtoData_Response(answer(read, 0, 48)));
    // The call can return before the package is completed, so the count is polled.
    ASSERT_TRUE(waitFor([&] { return completions == 2; }));
    // Lets the handler finish what it still has in work, so that the second look at the count
    // would also catch a third, late completion.
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(write.getSubcribeHardware());
    // The write was created with a length of 2 and now has the answer's 9.
    EXPECT_EQ(write.getPackageDataLength(), 9);
    EXPECT_FALSE(read.getSubcribeHardware());
    EXPECT_EQ(read.data(), QByteArray("abc"));
    EXPECT_EQ(read.getReplyDataLength(), 4) << "a read keeps the length it asked for";
    EXPECT_TRUE(m_handler->isPending(&stray));
    // The package was never completed, so it has to be taken out by hand before the local variable
    // goes out of scope.
    m_handler->removePackage(&stray);
}

// Once the server connection is gone, its callback connection may still call: device
// lists, reconnects, reports and switch answers are then answered false and change
// nothing.
TEST_F(CallbackEvents, deviceCallbacksAfterTheServerConnectionWentAreRefused)
{
    ST_HandShake_Response handshake;
    handshake.m_rspHeader = okHeader(1);
    // A call that succeeds first shows that the callback connection works, so the refusals below
    // come from the release of the server connection.
    ASSERT_TRUE(m_server->send_HandShake_Response(handshake));
    // Drops the client's connection to the server only. The callback connection of m_server stays
    // open, which is why the calls below return false instead of throwing.
    ServerConnectionManager::instance().releaseConnectionMap();

    ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = "dev";
    // The port is complete, with a key and a device, so it would appear in the table if one of the
    // calls were taken.
    port.m_cascadelist = {cascade("dev", 2)};
    ST_ReconnectAllDevicesComplete_Response all;
    all.m_rspHeader = okHeader(2);
    all.m_deviceDataList.m_list_deviceData = {port};
    ST_AutoReportAllDevicesComplete_Response report;
    report.m_rspHeader = okHeader(3);
    report.m_deviceDataList = all.m_deviceDataList;
    ST_ReconnectSingleDeviceComplete_Response single;
    single.m_rspHeader = okHeader(4);
    single.m_strDeviceKey = "dev";
    single.m_deviceData = port;
    ST_DeviceAutoReport_Response device;
    device.m_rspHeader = okHeader(5);
    ST_MakeDeviceExclusive_Response exclusive;
    exclusive.m_rspHeader = okHeader(6);
    ST_EnableLocalServerHLHT_Response sharing;
    sharing.m_rspHeader = okHeader(7);
    EXPECT_FALSE(m_server->send_Reconnect_AllDevicesComplete_Response(all));
    EXPECT_FALSE(m_server->send_AutoReportAllDevices_Response(report));
    EXPECT_FALSE(m_server->send_Reconnect_SingleDeviceComplete_Response(single));
    EXPECT_FALSE(m_server->send_DeviceAutoReport_Response(device));
    EXPECT_FALSE(m_server->send_MakeDeviceExclusive_Response(exclusive));
    EXPECT_FALSE(m_server->send_EnableLocalServerHLHT_Response(sharing));
    EXPECT_TRUE(m_proxy->equipmentTable().isEmpty());
    std::lock_guard<std::mutex> lock(m_events.mutex);
    EXPECT_TRUE(m_events.completedAll.empty());
    EXPECT_TRUE(m_events.completedPorts.empty());
    EXPECT_TRUE(m_events.autoReports.empty());
    EXPECT_TRUE(m_events.exclusive.empty());
    EXPECT_TRUE(m_events.sharing.empty());
}

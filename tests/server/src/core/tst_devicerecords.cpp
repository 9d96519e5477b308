#include <pemoservercore/inter_st_json.h>

#include <gtest/gtest.h>

#include <functional>

using namespace INTER_ST;

namespace {

PemoServerInfo completeServer()
{
    PemoServerInfo info;
    info.interVersion = 221;
    info.externalServerVersion = "V4.2.0.21";
    info.ipAddresses = {"192.168.1.20"};
    info.hostName = "HOST01";
    info.serverKey = "Win_HOST01_221_key";
    info.netCards = {{"192.168.1.20", "255.255.255.0", "192.168.1.1"}};
    return info;
}

CascadeData cascade(const std::string& key)
{
    CascadeData data;
    data.linkPortDesc = "192.168.1.50:5200@Win_HOST01_221";
    data.cascadeDeviceKey = key;
    data.moduleId = 0x1AB;
    data.linkType = LINK_TYPE_LAN;
    data.lanAdditional.communicationIp = "192.168.1.50";
    data.lanAdditional.communicationPort = 5200;
    return data;
}

DevicePortData validPort()
{
    DevicePortData port;
    port.serverInfo = completeServer();
    port.devChangeType = 0;
    port.serverKey = port.serverInfo.serverKey;
    port.deviceKey = "dev-0";
    port.linkPortDesc = "192.168.1.50:5200@Win_HOST01_221";
    port.linkType = LINK_TYPE_LAN;
    port.cascadeDatas = {cascade("dev-0"), cascade("dev-1")};
    return port;
}

} // namespace

TEST(DeviceRecords, cascadeJsonHasEveryMemberInOrderWithItsDefaults)
{
    EXPECT_EQ(CascadeData().toJsonText(),
              R"({"linkPortDesc":"","cascadeDeviceKey":"","moduleId":65535,"firstSenderSN":"","maxHugePacketLen":512,)"
              R"("deviceProductName":"","communicationProtocol":0,"deviceMacAddr":"","linkType":-1,)"
              R"("lanAdditional":{"communicationIp":"","communicationPort":0,"subnetMask":"","netGateway":"",)"
              R"("localNetCardIp":"","deviceNetCardInterfaceName":""},"usbAdditional":{"usbCommunicationName":""},)"
              R"("comAdditional":{"comName":"","baudRate":0},"ipcAdditional":{"communicationIp":"","communicationPort":0}})");
}

TEST(DeviceRecords, portJsonHoldsExactlySixMembersInOrder)
{
    DevicePortData port = validPort();
    port.cascadeDatas = {cascade("dev-0")};
    port.cascadeDatas[0].communicationProtocol = 1.3;
    port.deviceLinkStatus = 2;
    port.strLocalNetCardIp = "192.168.1.20";
    const std::string text = port.toJsonText();
    EXPECT_EQ(text,
              R"({"deviceKey":"dev-0","linkPortDesc":"192.168.1.50:5200@Win_HOST01_221","linkType":0,)"
              R"("serverKey":"Win_HOST01_221_key","cascadeDatas":[{"linkPortDesc":"192.168.1.50:5200@Win_HOST01_221",)"
              R"("cascadeDeviceKey":"dev-0","moduleId":427,"firstSenderSN":"","maxHugePacketLen":512,)"
              R"("deviceProductName":"","communicationProtocol":1.3,"deviceMacAddr":"","linkType":0,)"
              R"("lanAdditional":{"communicationIp":"192.168.1.50","communicationPort":5200,"subnetMask":"",)"
              R"("netGateway":"","localNetCardIp":"","deviceNetCardInterfaceName":""},)"
              R"("usbAdditional":{"usbCommunicationName":""},"comAdditional":{"comName":"","baudRate":0},)"
              R"("ipcAdditional":{"communicationIp":"","communicationPort":0}}],"deviceLinkStatus":2})");

    DevicePortData back;
    std::string error;
    ASSERT_TRUE(ajson::fromText(text, back, error)) << error;
    EXPECT_EQ(back.toJsonText(), text);
    EXPECT_EQ(back.devChangeType, -1) << "not in the JSON form";
    EXPECT_TRUE(back.serverInfo.serverKey.empty());
    EXPECT_TRUE(back.strLocalNetCardIp.empty());
}

TEST(DeviceRecords, serverInfoJsonOrderAndFlagAsDigit)
{
    PemoServerInfo info = completeServer();
    info.isConnectDeviceOfRemotePemoServer = true;
    info.nReserved = 123;
    info.deviceKeys = {"dev-0"};
    EXPECT_STREQ(ajson::fieldList<PemoServerInfo>(),
                 "interVersion, externalServerVersion, ipAddresses, hostName, serverKey, "
                 "isConnectDeviceOfRemotePemoServer, netCards, deviceKeys");
    EXPECT_EQ(ajson::toText(info),
              R"({"interVersion":221,"externalServerVersion":"V4.2.0.21","ipAddresses":["192.168.1.20"],)"
              R"("hostName":"HOST01","serverKey":"Win_HOST01_221_key","isConnectDeviceOfRemotePemoServer":1,)"
              R"("netCards":[{"localIP":"192.168.1.20","localIPMask":"255.255.255.0","localIPGateway":"192.168.1.1"}],)"
              R"("deviceKeys":["dev-0"]})");
}

TEST(DeviceRecords, portValidityNeedsEveryPart)
{
    using Edit = std::function<void(DevicePortData&)>;
    const std::pair<const char*, Edit> cases[] = {
        {"no cascade", [](DevicePortData& p) { p.cascadeDatas.clear(); }},
        {"IPC link", [](DevicePortData& p) { p.linkType = LINK_TYPE_IPC; }},
        {"unset link", [](DevicePortData& p) { p.linkType = LINK_TYPE_NONE; }},
        {"unset change", [](DevicePortData& p) { p.devChangeType = -1; }},
        {"no device key", [](DevicePortData& p) { p.deviceKey.clear(); }},
        {"no port", [](DevicePortData& p) { p.linkPortDesc.clear(); }},
        {"no server version", [](DevicePortData& p) { p.serverInfo.externalServerVersion.clear(); }},
        {"no server address", [](DevicePortData& p) { p.serverInfo.ipAddresses.clear(); }},
        {"no host", [](DevicePortData& p) { p.serverInfo.hostName.clear(); }},
        {"no server key", [](DevicePortData& p) { p.serverInfo.serverKey.clear(); }},
        {"no card", [](DevicePortData& p) { p.serverInfo.netCards.clear(); }},
        {"card without mask", [](DevicePortData& p) { p.serverInfo.netCards[0].localIPMask.clear(); }},
    };
    EXPECT_TRUE(validPort().isValid());
    for (const auto& c : cases) {
        DevicePortData port = validPort();
        c.second(port);
        EXPECT_FALSE(port.isValid()) << c.first;
    }
    for (const std::int32_t link : {LINK_TYPE_LAN, LINK_TYPE_USB, LINK_TYPE_COM}) {
        DevicePortData port = validPort();
        port.linkType = link;
        EXPECT_TRUE(port.isValid()) << link;
    }
    DevicePortData noGateway = validPort();
    noGateway.serverInfo.netCards[0].localIPGateway.clear();
    EXPECT_TRUE(noGateway.isValid()) << "the gateway may be empty";
}

TEST(DeviceRecords, portEqualityIgnoresCascadeOrderStatusAndLocalCard)
{
    const DevicePortData base = validPort();
    using Edit = std::function<void(DevicePortData&)>;
    const std::tuple<const char*, Edit, bool> cases[] = {
        {"cascades reversed", [](DevicePortData& p) { std::swap(p.cascadeDatas[0], p.cascadeDatas[1]); }, true},
        {"link status", [](DevicePortData& p) { p.deviceLinkStatus = 2; }, true},
        {"local card", [](DevicePortData& p) { p.strLocalNetCardIp = "10.0.0.1"; }, true},
        {"protocol version", [](DevicePortData& p) { p.cascadeDatas[1].communicationProtocol = 2.5; }, true},
        {"cascade not a copy", [](DevicePortData& p) { p.cascadeDatas = {cascade("dev-0"), cascade("dev-0")}; }, false},
        {"one cascade more", [](DevicePortData& p) { p.cascadeDatas.push_back(cascade("dev-2")); }, false},
        {"cascade field", [](DevicePortData& p) { p.cascadeDatas[0].lanAdditional.deviceNetCardInterfaceName = "eth1"; }, false},
        {"server key", [](DevicePortData& p) { p.serverKey = "other"; }, false},
        {"change kind", [](DevicePortData& p) { p.devChangeType = 2; }, false},
        {"server record", [](DevicePortData& p) { p.serverInfo.hostName = "HOST02"; }, false},
    };
    for (const auto& c : cases) {
        DevicePortData other = base;
        std::get<1>(c)(other);
        EXPECT_EQ(other == base, std::get<2>(c)) << std::get<0>(c);
        EXPECT_EQ(base == other, std::get<2>(c)) << std::get<0>(c);
    }
}

TEST(DeviceRecords, serverEqualityIgnoresDeviceKeysAndGateways)
{
    const PemoServerInfo base = completeServer();
    PemoServerInfo other = base;
    other.deviceKeys = {"a", "b"};
    other.netCards[0].localIPGateway = "192.168.1.254";
    EXPECT_EQ(other, base);
    other.netCards[0].localIPMask = "255.255.0.0";
    EXPECT_NE(other, base);
}

TEST(DeviceRecords, serverTextForm)
{
    PemoServerInfo info = completeServer();
    info.ipAddresses.push_back("10.0.0.2");
    EXPECT_EQ(info.toString(),
              " interVersion: 221, externalServerVersion: V4.2.0.21, netCardIpList: 192.168.1.20-10.0.0.2-, "
              "HostName: HOST01, LastRemoteServerBroadcastTime: 0, ServerKey: Win_HOST01_221_key, "
              "IsSyncRemoteServerDevice(bool): 0, netCardDataInfoVec: [ , localIP: 192.168.1.20, "
              "localIPMask: 255.255.255.0; ]");
}

// The interconnection's message bodies: JSON forms and the text archive.

#include "interconnectiontestkit.h"

#include <pemointerconnectionwork/interconnectionbodies.h>

#include "logcapture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace ictest;

TEST(InterconnectionJson, ServerRecordWritesFlagsAsDigitsAndReadsEveryBooleanForm)
{
    INTER_ST::PemoServerInfo info = serverRecord("k1", {"127.0.0.2"}, "");
    info.deviceKeys = {"d1"};
    std::string text;
    ASSERT_TRUE(encodeJsonBody(info, text));
    EXPECT_EQ(text,
              "{\"interVersion\":221,\"externalServerVersion\":\"V4.2.0.21\",\"ipAddresses\":[\"127.0.0.2\"],"
              "\"hostName\":\"host-k1\",\"serverKey\":\"k1\",\"isConnectDeviceOfRemotePemoServer\":1,"
              "\"netCards\":[{\"localIP\":\"127.0.0.2\",\"localIPMask\":\"255.0.0.0\",\"localIPGateway\":\"127.0.0.254\"}],"
              "\"deviceKeys\":[\"d1\"]}");

    const struct
    {
        const char* value;
        bool expected;
    } forms[] = {{"1", true}, {"0", false}, {"true", true}, {"TRUE", true}, {"false", false}};
    for (const auto& form : forms) {
        INTER_ST::PemoServerInfo read;
        read.isConnectDeviceOfRemotePemoServer = !form.expected;
        std::string error;
        ASSERT_TRUE(decodeJsonBody(std::string("{\"isConnectDeviceOfRemotePemoServer\":") + form.value + "}", read, error))
            << form.value << ": " << error;
        EXPECT_EQ(read.isConnectDeviceOfRemotePemoServer, form.expected) << form.value;
    }
}

TEST(InterconnectionJson, ReordersExtraKeysAndEmptyObjectRead)
{
    DeviceOnlineStatusBody body;
    std::string error;
    ASSERT_TRUE(decodeJsonBody("{\"deviceOnlineStatus\":-1,\"extra\":[1,{\"a\":2}],\"deviceKey\":\"d\",\"serverKey\":\"s\"}",
                               body, error));
    EXPECT_EQ(body.serverKey, "s");
    EXPECT_EQ(body.deviceKey, "d");
    EXPECT_EQ(body.deviceOnlineStatus, -1);

    INTER_ST::DevicePortData device;
    ASSERT_TRUE(decodeJsonBody("{}", device, error));
    EXPECT_EQ(device.devChangeType, -1);
    EXPECT_TRUE(device.serverInfo.serverKey.empty());
    EXPECT_TRUE(device.strLocalNetCardIp.empty());

    EXPECT_FALSE(decodeJsonBody("", device, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decodeJsonBody("{\"deviceKey\":5}", device, error));
}

TEST(InterconnectionJson, CascadeDefaultsAndEmptyValues)
{
    const INTER_ST::CascadeData cascade;
    std::string text;
    encodeJsonBody(cascade, text);
    EXPECT_NE(text.find("\"moduleId\":65535"), std::string::npos) << text;
    EXPECT_NE(text.find("\"maxHugePacketLen\":512"), std::string::npos);
    EXPECT_NE(text.find("\"communicationProtocol\":0"), std::string::npos);
    EXPECT_NE(text.find("\"linkType\":-1"), std::string::npos);
    EXPECT_NE(text.find("\"linkPortDesc\":\"\""), std::string::npos);

    encodeJsonBody(INTER_ST::DevicePortData(), text);
    EXPECT_NE(text.find("\"cascadeDatas\":[]"), std::string::npos) << text;
}

namespace {

PemoDeviceData sampleRecord()
{
    PemoDeviceData data;
    data.m_serverInfo = serverRecord("srvA", {"127.0.0.2"}, "");
    data.m_serverInfo.nReserved = 123456789012ULL;
    data.m_serverInfo.deviceKeys = {"dev1"};
    INTER_ST::DevicePortData device = deviceRecord("srvA", "dev1", "127.0.0.2");
    device.strLocalNetCardIp = "127.0.0.3";
    device.cascadeDatas[0].communicationProtocol = 1.5;
    device.cascadeDatas[0].comAdditional = {"ttyS0", 115200};
    device.cascadeDatas[0].usbAdditional.usbCommunicationName = "usb";
    device.cascadeDatas[0].ipcAdditional = {"10.1.1.1", 80};
    device.cascadeDatas[0].lanAdditional.deviceNetCardInterfaceName = "eth0";
    data.m_devMap["dev1"] = device;
    data.m_remoteServerCmdType = server_updateData;
    data.m_udpDataInfo.deviceKey = "dev1";
    data.m_udpDataInfo.requestResultType = 0;
    return data;
}

} // namespace

TEST(InterconnectionArchive, RoundTripKeepsEveryArchivedField)
{
    UdpProtoAnalyze packer;
    PemoDeviceData written = sampleRecord();
    std::string text;
    ASSERT_EQ(packer.serialize_DeviceListData(written, text), 0);
    PemoDeviceData read;
    ASSERT_EQ(packer.unserialize_DeviceListData(text, read), 0) << text;
    EXPECT_EQ(read.m_serverInfo, written.m_serverInfo);
    EXPECT_EQ(read.m_serverInfo.nReserved, 123456789012ULL);
    EXPECT_EQ(read.m_serverInfo.deviceKeys, written.m_serverInfo.deviceKeys);
    EXPECT_EQ(read.m_remoteServerCmdType, server_updateData);
    EXPECT_EQ(read.m_udpDataInfo.deviceKey, "dev1");
    EXPECT_EQ(read.m_udpDataInfo.requestResultType, 0);
    ASSERT_EQ(read.m_devMap.size(), 1u);
    const INTER_ST::DevicePortData& device = read.m_devMap.at("dev1");
    const INTER_ST::DevicePortData& original = written.m_devMap.at("dev1");
    EXPECT_TRUE(device.serverKey.empty()); // not in the archive
    EXPECT_EQ(device.strLocalNetCardIp, "127.0.0.3");
    EXPECT_EQ(device.devChangeType, original.devChangeType);
    EXPECT_EQ(device.serverInfo, original.serverInfo);
    const INTER_ST::CascadeData& cascade = device.cascadeDatas.at(0);
    EXPECT_EQ(cascade.communicationProtocol, 1.5);
    EXPECT_EQ(cascade.comAdditional, original.cascadeDatas[0].comAdditional);
    EXPECT_EQ(cascade.ipcAdditional, original.cascadeDatas[0].ipcAdditional);
    EXPECT_TRUE(cascade.lanAdditional.deviceNetCardInterfaceName.empty());
    EXPECT_EQ(cascade.lanAdditional.localNetCardIp, "127.0.0.2");
    EXPECT_EQ(cascade.moduleId, 0x1234);
}

// Pins the text peers exchange: header version 15, class version 221 on every record,
// container versions 0, fields in archive order.
TEST(InterconnectionArchive, WritesTheGoldenText)
{
    PemoDeviceData data;
    data.m_serverInfo.interVersion = 221;
    data.m_serverInfo.externalServerVersion = "V1";
    data.m_serverInfo.ipAddresses = {"1.2.3.4"};
    data.m_serverInfo.hostName = "h";
    data.m_serverInfo.nReserved = 7;
    data.m_serverInfo.serverKey = "k";
    data.m_serverInfo.netCards = {{"1.2.3.4", "255.0.0.0", ""}};
    data.m_remoteServerCmdType = server_onLine;
    std::string text;
    ASSERT_EQ(UdpProtoAnalyze().serialize_DeviceListData(data, text), 0);
    EXPECT_EQ(text, "22 serialization::archive 15 0 221 0 221 221 2 V1 0 0 1 0 7 1.2.3.4 1 h 7 1 k 0 0 0 1 221 0 221 7 1.2.3.4 "
                    "9 255.0.0.0 0  0 0 0 0 0 0 0 0 221 0  -1\n");
    PemoDeviceData read;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, read), 0);
    EXPECT_EQ(read.m_serverInfo, data.m_serverInfo);
}

TEST(InterconnectionArchive, RefusesBadHeadersAndNewerLibraries)
{
    LogCapture log;
    UdpProtoAnalyze packer;
    PemoDeviceData written = sampleRecord();
    std::string text;
    ASSERT_EQ(packer.serialize_DeviceListData(written, text), 0);
    ASSERT_EQ(text.rfind("22 serialization::archive 15 ", 0), 0u) << text;

    std::string newer = text;
    newer.replace(26, 2, "16");
    std::string badSignature = text;
    badSignature[5] = 'X';
    // The signature's length stands before a blank, not any other character.
    std::string badSeparator = text;
    badSeparator[2] = '_';
    for (const std::string& input : {newer, badSignature, badSeparator, std::string()}) {
        PemoDeviceData read;
        EXPECT_EQ(packer.unserialize_DeviceListData(input, read), UdpProtoAnalyze::kArchiveError) << input.substr(0, 30);
    }
    EXPECT_EQ(log.count("error,unserialize_ServerInfo, errorMsg:", 3), 4);

    // A newer class version of the record reads as this system's own.
    std::string classVersion = text;
    const std::size_t at = classVersion.find(" 0 221 ");
    ASSERT_NE(at, std::string::npos);
    classVersion.replace(at, 7, " 0 222 ");
    PemoDeviceData read;
    ASSERT_EQ(packer.unserialize_DeviceListData(classVersion, read), 0);
    EXPECT_EQ(read.m_serverInfo.serverKey, "srvA");
}

TEST(InterconnectionArchive, CountsAndLengthsBeyondTheTextAreRefusedAtOnce)
{
    PemoDeviceData data;
    data.m_serverInfo = serverRecord("k", {"1.2.3.4"}, "");
    data.m_remoteServerCmdType = server_onLine;
    std::string text;
    ASSERT_EQ(UdpProtoAnalyze().serialize_DeviceListData(data, text), 0);
    // The host name's length and the count of addresses, raised far beyond the text.
    std::string longString = text;
    const std::string host = "6 host-k";
    const std::size_t h = longString.find(host);
    ASSERT_NE(h, std::string::npos);
    longString.replace(h, 1, "4000000000");
    std::string manyAddresses = text;
    const std::size_t a = manyAddresses.find(" 1 0 7 1.2.3.4");
    ASSERT_NE(a, std::string::npos) << text;
    manyAddresses.replace(a, 2, " 3000000000000");
    for (const std::string& input : {longString, manyAddresses}) {
        const auto begin = std::chrono::steady_clock::now();
        PemoDeviceData read;
        EXPECT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(input, read), UdpProtoAnalyze::kArchiveError);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    }
}

TEST(InterconnectionArchive, DefaultsOfTheRecord)
{
    PemoDeviceData data;
    EXPECT_EQ(data.m_remoteServerCmdType, -1);
    EXPECT_EQ(data.m_udpDataInfo.requestResultType, -1);
    EXPECT_EQ(data.m_udpDataInfo.toString(), ", deviceKey: , requestResultType: -1");
    data.m_serverInfo = serverRecord("k", {"1.2.3.4"}, "");
    std::string text;
    ASSERT_EQ(UdpProtoAnalyze().serialize_DeviceListData(data, text), 0);
    PemoDeviceData read;
    read.m_devMap["stale"] = INTER_ST::DevicePortData();
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, read), 0);
    EXPECT_TRUE(read.m_devMap.empty());
    EXPECT_EQ(read.m_udpDataInfo.requestResultType, -1);
}

// Archives of older library releases are read as well: only releases above this
// system's are refused. Releases up to 3 write no element versions in containers.
TEST(InterconnectionArchive, ReadsArchivesOfOlderLibraries)
{
    const struct
    {
        const char* version;
        const char* itemVersions[4]; // of ipAddresses, netCards, deviceKeys and the device map
    } cases[] = {{"0", {"", "", "", ""}}, {"4", {"0 ", "221 ", "0 ", "0 "}}};
    for (const auto& c : cases) {
        const std::string text = std::string("22 serialization::archive ") + c.version + " 0 221 0 221 221 2 V1 0 0 1 "
            + c.itemVersions[0] + "7 1.2.3.4 1 h 7 1 k 0 0 0 1 " + c.itemVersions[1] + "0 221 7 1.2.3.4 9 255.0.0.0 0  0 "
            + c.itemVersions[2] + "0 0 0 " + c.itemVersions[3] + "4 0 221 1 d -1\n";
        PemoDeviceData read;
        ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, read), 0) << text;
        EXPECT_EQ(read.m_serverInfo.serverKey, "k") << c.version;
        EXPECT_EQ(read.m_serverInfo.nReserved, 7u) << c.version;
        ASSERT_EQ(read.m_serverInfo.netCards.size(), 1u) << c.version;
        EXPECT_EQ(read.m_serverInfo.netCards[0].localIPMask, "255.0.0.0") << c.version;
        EXPECT_EQ(read.m_remoteServerCmdType, server_singlePortReconnectRequest) << c.version;
        EXPECT_EQ(read.m_udpDataInfo.deviceKey, "d") << c.version;
    }
}

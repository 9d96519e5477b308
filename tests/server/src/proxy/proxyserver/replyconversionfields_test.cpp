// The fields each reply conversion carries into the client's structure: the device frame,
// the port, the file and picture replies' own fields, and a LAN cascade that carries
// the LAN information only.

#include <pemoservercore/inter_st_responses.h>
#include <tamsuproxyserver/replyconversions.h>

#include <gtest/gtest.h>

namespace S = Tamsu::Proxy::Server;

namespace {

INTER_ST::ThirdGenerationCommResponse_Data frame()
{
    INTER_ST::ThirdGenerationCommResponse_Data data;
    data.ack = 1;
    data.label = 9;
    data.sourceAddress = 0x81;
    data.destinationAddress = 2;
    data.deviceType = 3;
    data.portAddress = 4;
    data.boardAddress = {0x34, 0x12};
    data.code = 1;
    data.reserved = 6;
    data.registerUnitAddress = {1, 2, 3, 4};
    data.validDataLength = 3;
    data.data = {0, 'x', 0xFF};
    return data;
}

void expectFrame(const Tamsu::Proxy::Comm::Interface::ST_ProtoData_ThirdGenerationComm& tgcrd)
{
    EXPECT_EQ(tgcrd.m_sourceAddress, static_cast<std::int8_t>(0x81));
    EXPECT_EQ(tgcrd.m_destinationAddress, 2);
    EXPECT_EQ(tgcrd.m_deviceType, 3);
    EXPECT_EQ(tgcrd.m_portAddress, 4);
    EXPECT_EQ(tgcrd.m_boardAddress, std::string("\x34\x12"));
    EXPECT_EQ(tgcrd.m_code, 1);
    EXPECT_EQ(tgcrd.m_reserved, 6);
    EXPECT_EQ(tgcrd.m_registerUnitAddress, std::string("\x01\x02\x03\x04"));
    EXPECT_EQ(tgcrd.m_validDataLength, 3);
    EXPECT_EQ(tgcrd.m_data, std::string("\0x\xFF", 3));
}

template <class Reply>
void fillPort(Reply& reply, std::uint8_t rwType)
{
    reply.m_strDeviceKey = "dev";
    reply.m_strProtocolTag = "3rd-proto";
    reply.m_nPackageRWType = rwType;
    reply.m_response = frame();
}

template <class Response>
void expectPort(const Response& response, std::int8_t rwType)
{
    EXPECT_EQ(response.m_onePort_RspInfo.m_strDeviceKey, "dev");
    EXPECT_EQ(response.m_onePort_RspInfo.m_strProtocalTag, "3rd-proto");
    EXPECT_EQ(response.m_onePort_RspInfo.m_nPackageRWType, rwType);
}

} // namespace

TEST(RpcReplyConversionFields, dataAndAddressRepliesCarryTheirPortAndWholeFrame)
{
    INTER_ST::ProtolData_Response data;
    fillPort(data, 0);
    data.bIsSubPackageOfCombination = true;
    const auto dataResponse = S::toProtolDataResponse(data);
    expectPort(dataResponse, 0);
    expectFrame(dataResponse.m_tgcrd);
    EXPECT_TRUE(dataResponse.__isset.m_bIsSubPackageOfCombination);
    EXPECT_EQ(dataResponse.m_bIsSubPackageOfCombination, 1);

    INTER_ST::ModifyDeviceIp_Response address;
    fillPort(address, 1);
    address.m_strNewIpAddr = "192.0.2.7";
    const auto addressResponse = S::toModifyDeviceIpResponse(address);
    expectPort(addressResponse, 1);
    expectFrame(addressResponse.m_tgcrd);
    EXPECT_EQ(addressResponse.m_strNewIpAddr, "192.0.2.7");
}

// File and picture replies carry their path, progress and local-device flag (present);
// the picture replies carry their frame as well.
TEST(RpcReplyConversionFields, fileAndPictureRepliesCarryPathProgressAndLocalFlag)
{
    INTER_ST::ProtolDataFileDoing_Response fileDoing;
    fillPort(fileDoing, 1);
    fileDoing.m_filePath = "/f.bin";
    fileDoing.m_process = 42;
    const auto fileDoingResponse = S::toProtolDataFileDoingResponse(fileDoing);
    expectPort(fileDoingResponse, 1);
    EXPECT_EQ(fileDoingResponse.m_filePath, "/f.bin");
    EXPECT_EQ(fileDoingResponse.m_process, 42);
    EXPECT_TRUE(fileDoingResponse.__isset.m_bIsRequestLocalDevice);
    EXPECT_TRUE(fileDoingResponse.m_bIsRequestLocalDevice);

    INTER_ST::ProtolDataFile_Response file;
    fillPort(file, 1);
    file.m_filePath = "/f.bin";
    file.m_bIsRequestLocalDevice = false;
    const auto fileResponse = S::toProtolDataFileResponse(file);
    expectPort(fileResponse, 1);
    EXPECT_EQ(fileResponse.m_filePath, "/f.bin");
    EXPECT_TRUE(fileResponse.__isset.m_bIsRequestLocalDevice);
    EXPECT_FALSE(fileResponse.m_bIsRequestLocalDevice);
    EXPECT_TRUE(fileResponse.__isset.m_bIsSubPackageOfCombination);

    INTER_ST::ProtolDataImageDoingResponse imageDoing;
    fillPort(imageDoing, 1);
    imageDoing.m_filePath = "/i.png";
    imageDoing.m_process = 7;
    imageDoing.bIsSubPackageOfCombination = true;
    const auto imageDoingResponse = S::toProtolDataImageDoingResponse(imageDoing);
    expectPort(imageDoingResponse, 1);
    EXPECT_EQ(imageDoingResponse.m_filePath, "/i.png");
    EXPECT_EQ(imageDoingResponse.m_process, 7);
    EXPECT_EQ(imageDoingResponse.m_bIsSubPackageOfCombination, 1);
    EXPECT_TRUE(imageDoingResponse.__isset.m_bIsRequestLocalDevice);
    expectFrame(imageDoingResponse.m_tgcrd);

    INTER_ST::ProtolDataImageResponse image;
    fillPort(image, 0);
    image.m_filePath = "/i.png";
    const auto imageResponse = S::toProtolDataImageResponse(image);
    expectPort(imageResponse, 0);
    EXPECT_EQ(imageResponse.m_filePath, "/i.png");
    EXPECT_EQ(imageResponse.m_bIsSubPackageOfCombination, 0);
    EXPECT_TRUE(imageResponse.__isset.m_bIsRequestLocalDevice);
    expectFrame(imageResponse.m_tgcrd);
}

TEST(RpcReplyConversionFields, loginAndDeviceRepliesCarryTheirKeys)
{
    INTER_ST::Register_Response login;
    login.m_strConnectionKey = "127.0.0.1_50000";
    login.m_strServerName = "server_K";
    login.m_strServerVersion = "V4.2";
    const auto loginResponse = S::toRegisterResponse(login);
    EXPECT_EQ(loginResponse.m_strConnectionKey, "127.0.0.1_50000");
    EXPECT_EQ(loginResponse.m_strServerVersion, "V4.2");
    EXPECT_EQ(loginResponse.m_strServerName, "");

    INTER_ST::UNRegister_Response logout;
    logout.m_strConnectionKey = "127.0.0.1_50000";
    EXPECT_EQ(S::toUnRegisterResponse(logout).m_strConnectionKey, "127.0.0.1_50000");

    INTER_ST::Single_ReconnectDeviceBegin_Response begin;
    begin.m_strDeviceKey = "dev";
    EXPECT_EQ(S::toReconnectSingleDeviceBeginResponse(begin).m_strDeviceKey, "dev");

    INTER_ST::Single_ReconnectDeviceComplete_Response complete;
    complete.m_strDeviceKey = "dev";
    complete.m_deviceData.deviceKey = "dev";
    complete.m_deviceData.linkPortDesc = "10.0.0.5:5200";
    complete.m_deviceData.cascadeDatas.resize(3);
    const auto completeResponse = S::toReconnectSingleDeviceCompleteResponse(complete);
    EXPECT_EQ(completeResponse.m_strDeviceKey, "dev");
    EXPECT_EQ(completeResponse.m_deviceData.m_strLinkPortDesc, "10.0.0.5:5200");
    EXPECT_EQ(completeResponse.m_deviceData.m_deviceTypeCount, 3);
    EXPECT_EQ(completeResponse.m_deviceData.m_cascadelist.size(), 3u);

    INTER_ST::SpecialProtolDataStartOrEnd_Response startOrEnd;
    startOrEnd.m_strDeviceKey = "dev";
    EXPECT_EQ(S::toProtolDataStartOrEndResponse(startOrEnd).m_strDeviceKey, "dev");
}

// A LAN cascade carries the LAN information and no USB or serial information, even where
// its record holds them.
TEST(RpcReplyConversionFields, aLanCascadeCarriesOnlyItsLanInformation)
{
    INTER_ST::CascadeData cascade;
    cascade.linkType = INTER_ST::LINK_TYPE_LAN;
    cascade.cascadeDeviceKey = "cascade";
    cascade.moduleId = 0xFFFF;
    cascade.maxHugePacketLen = 512;
    cascade.lanAdditional.communicationIp = "10.0.0.9";
    cascade.lanAdditional.subnetMask = "255.255.255.0";
    cascade.lanAdditional.netGateway = "10.0.0.1";
    cascade.lanAdditional.deviceNetCardInterfaceName = "eth0";
    cascade.usbAdditional.usbCommunicationName = "USB.Port.1";
    cascade.comAdditional.comName = "COM3";
    Tamsu::Proxy::Comm::Interface::ST_Cascade_Data data;
    S::fillCascadeData(cascade, data);
    EXPECT_EQ(data.m_strCascadeDevKey, "cascade");
    EXPECT_EQ(data.m_moduleID, -1);
    EXPECT_EQ(data.m_nMaxHugePacketLen, 512);
    EXPECT_EQ(data.m_linkType, Tamsu::Proxy::Comm::Interface::EN_LinkType::LAN);
    EXPECT_EQ(data.m_lanAdditionalInfo.m_strSubnetMask, "255.255.255.0");
    EXPECT_EQ(data.m_lanAdditionalInfo.m_strNetGateway, "10.0.0.1");
    EXPECT_EQ(data.m_lanAdditionalInfo.m_strDeviceNetCardInterfaceName, "eth0");
    EXPECT_TRUE(data.m_lanAdditionalInfo.__isset.m_strDeviceNetCardInterfaceName);
    EXPECT_EQ(data.m_usbAdditionalInfo.m_strUsbCommunicationName, "");
    EXPECT_EQ(data.m_comAdditionalInfo.m_strComName, "");
}

#include "servercfgfixture.h"

#include <pemoservercfg/servercfg.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

using namespace servercfgtest;

namespace {

// "Section/Key" set to a value, or dropped (no value).
using Edits = std::map<std::string, std::optional<std::string>>;

class ServerCfgChecks : public ServerCfgFixture
{
protected:
    std::string write(const Edits& edits)
    {
        std::vector<Edit> list;
        for (const auto& [name, value] : edits)
            list.push_back({name.substr(0, name.find('/')), name.substr(name.find('/') + 1), value});
        return ServerCfgFixture::write(list);
    }

    // A fresh settings object loads the file; what was printed to standard output goes
    // into printed.
    bool load(const std::string& path, std::string* printed = nullptr)
    {
        ServerCfgTestAccess::destroy(m_cfg);
        m_cfg = ServerCfgTestAccess::create();
        ::testing::internal::CaptureStdout();
        const bool ok = m_cfg->loadCfg(path);
        const std::string text = ::testing::internal::GetCapturedStdout();
        if (printed)
            *printed = text;
        return ok;
    }
};

const char kIntMessage[] = "cfg file int item has error!";
const char kExpiryMessage[] = "cfg file int item has error-InterConnect_InterWorkCFG::CheckRemoteServerConnection!";

} // namespace

// Values that must refuse the file rather than start a server with them.
TEST_F(ServerCfgChecks, zeroOrWrappedNumbersAreRefused)
{
    struct Case
    {
        const char* name;
        Edits edits;
        const char* message;
    };
    const Case cases[] = {
        {"no dump retention", {{"DumpCFG/RetentionDumpDays", "0"}}, kIntMessage},
        {"no heartbeat interval", {{"LocalDeviceHeartBeatCFG/OnLineCheckInterval", "0"}}, kIntMessage},
        {"discovery port 0", {{"DeviceCommunicationPort/BroadCastPort", "0"}}, kIntMessage},
        {"broadcast period 0 with sharing off", {{"InterConnect_InterWorkCFG/BoradCastInterval", "0"}}, kIntMessage},
        // 2^32 + 18951 does not fit the file's 32-bit numbers: it must not wrap to 18951.
        {"listen port beyond 32 bits", {{"ClientCommunicationCFG/ListenPort", "4294985247"}}, kIntMessage},
        {"expiry 0 while checked",
         {{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", "1"},
          {"InterConnect_InterWorkCFG/IsCheckRemoteServerConnection", "1"},
          {"InterConnect_InterWorkCFG/RemoteDeviceOverTimeInterval", "0"}},
         kExpiryMessage},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        std::string printed;
        EXPECT_FALSE(load(write(c.edits), &printed)) << c.name << " printed: " << printed;
        EXPECT_EQ(capture.count(c.message, 3), 1) << c.name;
        EXPECT_EQ(capture.count("", 3), 1) << c.name;
    }

    // A negative card id must not wrap into 0xFFFF.
    std::string printed;
    EXPECT_FALSE(load(write({{"FunctionCardCFG/FunctionCardModelId", "5A|-1"}}), &printed));
    EXPECT_EQ(printed, "load cfg file error -stoul!\n");
}

// The sharing checks apply only to what is switched on, and meet their bounds exactly.
TEST_F(ServerCfgChecks, sharingChecksApplyOnlyToWhatIsOn)
{
    struct Case
    {
        const char* name;
        Edits edits;
        std::function<void(const ServerCfg&)> check;
    };
    const Case cases[] = {
        {"no sharing flag: sharing stays off",
         {{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", std::nullopt},
          {"InterConnect_InterWorkCFG/IsBoradCastDeviceList", "1"},
          {"InterConnect_InterWorkCFG/IsConnectDeviceOfRemotePemoServer", "1"}},
         [](const ServerCfg& c) {
             EXPECT_FALSE(c.isSharedDeviceInfo());
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_FALSE(c.isConnectDeviceOfRemotePemoServer());
         }},
        {"expiry shorter than the broadcast while not checked",
         {{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", "1"},
          {"InterConnect_InterWorkCFG/RemoteDeviceOverTimeInterval", "5000"}},
         [](const ServerCfg& c) {
             EXPECT_TRUE(c.isSharedDeviceInfo());
             EXPECT_FALSE(c.isCheckRemoteServerConnection());
             EXPECT_EQ(c.getRemoteDeviceOverTimeInterval(), 5000u);
         }},
        {"expiry equal to the broadcast period",
         {{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", "1"},
          {"InterConnect_InterWorkCFG/IsCheckRemoteServerConnection", "1"},
          {"InterConnect_InterWorkCFG/RemoteDeviceOverTimeInterval", "10000"}},
         [](const ServerCfg& c) {
             EXPECT_TRUE(c.isCheckRemoteServerConnection());
             EXPECT_EQ(c.getRemoteDeviceOverTimeInterval(), c.getBoradCastInterval());
         }},
        {"broadcast type 2 while the list is not broadcast",
         {{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", "1"},
          {"InterConnect_InterWorkCFG/nBoradCastLocalServerInfoType", "2"}},
         [](const ServerCfg& c) {
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_EQ(c.getBoradCastLocalServerInfoType(), 2u);
         }},
    };
    for (const Case& c : cases) {
        std::string printed;
        ASSERT_TRUE(load(write(c.edits), &printed)) << c.name << ": " << printed;
        c.check(*m_cfg);
    }
}

TEST_F(ServerCfgChecks, connectionLimitsAreReadWithTheirDefaults)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> idle;
        std::optional<std::string> perAddress;
        std::uint64_t expectedIdle;
        std::uint64_t expectedPerAddress;
    };
    const Case cases[] = {
        {"shipped", "30000", "16", 30000, 16},
        {"set", "4500", "2", 4500, 2},
        {"switched off", "0", "0", 0, 0},
        {"missing", std::nullopt, std::nullopt, 30000, 16},
        {"not numbers", "soon", "many", 30000, 16},
    };
    for (const Case& c : cases) {
        std::string printed;
        ASSERT_TRUE(load(write({{"ClientCommunicationCFG/IdleConnectionTimeOut", c.idle},
                                {"ClientCommunicationCFG/MaxConnectionsPerAddress", c.perAddress}}),
                         &printed))
            << c.name << ": " << printed;
        EXPECT_EQ(m_cfg->getIdleConnectionTimeOut(), c.expectedIdle) << c.name;
        EXPECT_EQ(m_cfg->getMaxConnectionsPerAddress(), c.expectedPerAddress) << c.name;
    }
}

// Switching sharing off is never refused: it needs no peer rule and no valid sharing
// settings, only the file.
TEST_F(ServerCfgChecks, sharingSwitchesOffWithoutAPeerRule)
{
    const std::string path = write({{"InterConnect_InterWorkCFG/IsSharedDeviceInfo", "1"}});
    ASSERT_TRUE(load(path));
    ASSERT_TRUE(m_cfg->isSharedDeviceInfo());
    ASSERT_FALSE(m_cfg->hasPeerServerRule());
    EXPECT_TRUE(m_cfg->setHLHTEnabled(false));
    EXPECT_FALSE(m_cfg->isSharedDeviceInfo());
    EXPECT_NE(readText(path).find("IsSharedDeviceInfo=0"), std::string::npos);
    EXPECT_EQ(readText(path).find("IsSharedDeviceInfo=1"), std::string::npos);
}

// The file holds the client password and the peer secret: replacing it on a switch
// keeps the access rights its owner gave it (two modes, so that no umask matches both).
TEST_F(ServerCfgChecks, sharingSwitchKeepsTheFilesAccessRights)
{
    const std::string path = write({{"InterConnect_InterWorkCFG/PeerSharedSecret", "sesame"}});
    ASSERT_TRUE(load(path));
    bool enable = true;
    for (const mode_t mode : {mode_t(0600), mode_t(0640)}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(m_cfg->setHLHTEnabled(enable));
        EXPECT_NE(readText(path).find(enable ? "IsSharedDeviceInfo=1" : "IsSharedDeviceInfo=0"), std::string::npos);
        struct stat info{};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        enable = !enable;
    }
}

// Blanks around the fields of a number list are allowed; a field of blanks only is not.
TEST_F(ServerCfgChecks, numberListsAllowBlanksAroundFields)
{
    std::string printed;
    ASSERT_TRUE(load(write({{"LinkDeviceModeCFG/SupportLinkMode", "0 | 1\t| 2"},
                            {"LinkDeviceModeCFG/Poll_Port_InterVal", " 8000 |9000 | 10000"}}),
                     &printed))
        << printed;
    EXPECT_EQ(m_cfg->getSupportLinkModeVector(), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(m_cfg->getLAN_PortPoll_InterVal(), 8000u);
    EXPECT_EQ(m_cfg->getUSB_PortPoll_InterVal(), 9000u);
    EXPECT_EQ(m_cfg->getCOM_PortPoll_InterVal(), 10000u);

    LogCapture capture;
    EXPECT_FALSE(load(write({{"LinkDeviceModeCFG/SupportLinkMode", "0| |2"}})));
    EXPECT_EQ(capture.count("cfg file string item has error!", 3), 1);
}

// A server whose log cannot be set up does not start: nothing would record what it does.
TEST_F(ServerCfgChecks, aLogThatCannotBeSetUpFailsTheLoad)
{
    const std::string path = write({});
    const fs::path notAFolder = m_dir / "not-a-folder";
    std::ofstream(notAFolder) << "x";
    ::setenv("XDG_DATA_HOME", notAFolder.c_str(), 1);
    std::string printed;
    EXPECT_FALSE(load(path, &printed));
    EXPECT_EQ(printed, "init log fail\n");
    EXPECT_FALSE(PemoSpdLog::getLoger().isOpen());
}

/*
 * Loads settings files made from the shipped one with a few keys changed, and checks the outcome
 * through the getters, the text on standard output, the captured log lines and the file itself.
 * Most cases go the same way: write() applies the edits to a new copy of the shipped file, load()
 * runs loadCfg on the fixture's object, and the assertions follow. Tables of cases run on one
 * m_cfg, so a later row loads over what an earlier row left there. The logger and
 * ServerCfg::instance() are shared beyond a single fixture, which is why some tests set or release
 * logger state themselves. The sharing tests go on from a loaded file to setHLHTEnabled, which
 * rewrites that same file.
 */
#include "servercfgfixture.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercfg/serveridentity.h>
#include <pemoservercore/pemoserverinfo.h>

#include <commalocale.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

using namespace servercfgtest;

namespace {

// Adds a load that hands back the console text with the result, since a failure before the log
// exists shows up on standard output alone.
class ServerCfgTest : public servercfgtest::ServerCfgFixture
{
protected:
    // Loads and returns (result, what was printed to standard output).
    std::pair<bool, std::string> load(const std::string& path)
    {
        ::testing::internal::CaptureStdout();
        // GoogleTest allows one capture of standard output at a time, so a test must not have a
        // capture of its own open when it calls load().
        const bool ok = m_cfg->loadCfg(path);
        // Reading the text also ends the capture, so this has to run whether the load succeeded or
        // not.
        return {ok, ::testing::internal::GetCapturedStdout()};
    }
};

// The escapes put three raw bytes in the middle of the message. A hex escape runs on until a
// character that is no hex digit, so the letter after \x8C matters: the "p" here and the "m" in
// the next message end it.
const char kPollMessage[] = "cfg file  Poll_Port_InterVal has error\xEF\xBC\x8CportPollInterVal is less 3000ms!";
const char kWaitMessage[] =
    "cfg file  waitRemoteServerBroadcastMaxTime has error\xEF\xBC\x8Cm_nWaitRemoteServerBroadcastMaxTime is less 3000ms!";
// Logged by the load and by the sharing switch alike: the refusal table and
// sharingSwitchRefusesSettingsThatTheLoadWouldRefuse both look for it.
const char kSharingMessage[] = "cfg file int item has error-InterConnect_InterWorkCFG!";
const std::string kShare = "InterConnect_InterWorkCFG";

} // namespace

// SetUp creates the settings object without loading a file, so these are the values it is
// constructed with. They can differ from what a load stores for a missing key.
TEST_F(ServerCfgTest, initialValuesBeforeTheLoad)
{
    EXPECT_EQ(m_cfg->getProgramName(), "");
    EXPECT_EQ(m_cfg->getCompanyName(), "");
    EXPECT_EQ(m_cfg->getListenPort(), 15200u);
    // A load without TryCheckConnectCount gives 1 instead, as the next test shows.
    EXPECT_EQ(m_cfg->getDevConnectCheckCount(), 3u);
    EXPECT_EQ(m_cfg->getLAN_PortPoll_InterVal(), 6000u);
    EXPECT_EQ(m_cfg->getUSB_PortPoll_InterVal(), 5000u);
    EXPECT_EQ(m_cfg->getCOM_PortPoll_InterVal(), 7000u);
    EXPECT_EQ(m_cfg->getBoradCastInterval(), 10000u);
    // Another value that differs from the one for a missing key: a load without
    // RemoteDeviceOverTimeInterval gives 5000.
    EXPECT_EQ(m_cfg->getRemoteDeviceOverTimeInterval(), 20000u);
    EXPECT_EQ(m_cfg->getDevOnLineCheckInterval(), 5000u);
    EXPECT_EQ(m_cfg->getBroadCastLocalServerInfoPort(), 9999);
    EXPECT_EQ(m_cfg->getBroadcastPort(), 3800);
    EXPECT_EQ(m_cfg->getConnectToDevicePort(), 5200);
    EXPECT_EQ(m_cfg->getDeviceAutoReportPort(), 5300);
    EXPECT_EQ(m_cfg->getFuncCardMaxDataLength(), 256);
    EXPECT_TRUE(m_cfg->isCheckDeviceConnection());
    EXPECT_FALSE(m_cfg->isSharedDeviceInfo());
}

TEST_F(ServerCfgTest, shippedFileLoadsAndMissingOptionalKeysTakeTheirDefaults)
{
    // Has to exist before the load, because the settings dump checked at the end is logged during
    // it.
    LogCapture capture;
    const auto result = load(write({{"LocalDeviceHeartBeatCFG", "TryCheckConnectCount", std::nullopt},
                                    {"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", std::nullopt},
                                    {"GeneralCFG", "ProgramName", std::nullopt},
                                    {"DeviceCommunicationPort", "ConnectToDevicePort", std::nullopt},
                                    {kShare, "RemoteDeviceOverTimeInterval", std::nullopt},
                                    {"FunctionCardCFG", "FunctionCardModelId", std::nullopt},
                                    {"GeneralCFG", "IsStartGorthServerGuard", std::nullopt}}));
    ASSERT_TRUE(result.first) << result.second;
    EXPECT_EQ(m_cfg->getListenPort(), 18951u);
    EXPECT_EQ(m_cfg->getDevConnectCheckCount(), 1u) << "missing keys take the missing value, not the initial one";
    EXPECT_EQ(m_cfg->getDevOnLineCheckInterval(), 5000u);
    // The name used when ProgramName is missing; it also names the log folder and the log file
    // checked below.
    EXPECT_EQ(m_cfg->getProgramName(), "MyProgram");
    EXPECT_EQ(m_cfg->getConnectToDevicePort(), 5200);
    // The value for a missing key, not the initial 20000. It returns in the dump as
    // m_nRemoteServerOverTimeInterval:5000.
    EXPECT_EQ(m_cfg->getRemoteDeviceOverTimeInterval(), 5000u);
    // A missing card list means no cards and does not fail the load, whereas a list with a
    // malformed id does.
    EXPECT_TRUE(m_cfg->getSupportFuncCardModelIdVector().empty());
    EXPECT_FALSE(m_cfg->isStartGorthServerGuard()) << "the guard runs only when asked for";
    EXPECT_EQ(m_cfg->getSupportLinkModeVector(), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(m_cfg->reconnectDeiviceFaildTimoutVector(), (std::vector<std::uint64_t>{3000, 4000, 5000, 6000}));
    EXPECT_TRUE(result.second.empty()) << "nothing printed on success: " << result.second;

    // The log now lives in the logger's folder, under the program name.
    const std::string folder = m_cfg->getLogPath();
    // SetUp points XDG_DATA_HOME at m_dir / "data", so the log of each case lands in that case's
    // own folder and goes away with it.
    EXPECT_EQ(folder, (m_dir / "data" / "Bexwood" / "MyProgram" / "log").string());
    // Lines may still be buffered in the logger; the flush comes before the look for the file.
    PemoSpdLog::getLoger().flush_log();
    EXPECT_TRUE(fs::exists(fs::path(folder) / "MyProgram.log"));

    // The settings dump, with the identity in front.
    const std::string dump = "m_strServerKey:" + m_cfg->getPemoServerKey() + ", m_strDevicePortServerDesc:"
        + m_cfg->getDevicePortServerDesc()
        + ", m_strServerVersion:V4.2.0.21, m_nLANPortPollInterVal:6000, m_nUSBPortPollInterVal:5000, "
          "m_nCOMPortPollInterVal:7000, m_nWaitRemoteServerBroadcastMaxTime:5000, [, m_bIsSharedDeviceInfo:0, "
          "m_bIsConnectDeviceOfRemotePemoServer:0, m_bIsBoradCastDeviceList:0, m_nBoradCastInterval:10000, "
          "m_nBoradCastLocalServerInfoType:1, m_bIsCheckRemoteServerConnection:0, m_nRemoteServerOverTimeInterval:5000, "
          "m_nBoradCastLocalServerInfoPort:9999, ]";
    // The server key is new at each load, so the expected text is put together from the getters
    // rather than written out. The second argument is the log level, and the dump must come
    // exactly once.
    EXPECT_EQ(capture.count(dump, 1), 1);
}

// Each row breaks one check of the load. The file parses, so the log is already there and the
// message is looked for in it, unlike in unreadableFilesFailBeforeTheLogExists.
TEST_F(ServerCfgTest, refusedFilesGiveTheirCheckMessage)
{
    struct Case
    {
        const char* name;
        std::vector<Edit> edits;
        const char* message; // logged at level 3
    };
    // Some rows are built so that a lenient reader would let them pass. Skipping the bad field of
    // 6000|x|7000|8000 would leave three valid periods, and skipping -1 in 3000|-1|4000|5000|6000
    // would leave the four waits that are required. Port 65536 is 0 in its low 16 bits. Rows on
    // sharing or device reports also switch the feature on, as those checks do not run while it is
    // off. The last row sets an expiry of 5000 against the shipped broadcast interval of 10000.
    const Case cases[] = {
        // The reader drops a section without keys, so another key keeps this one.
        {"no ListenPort",
         {{"ClientCommunicationCFG", "Unused", "1"}, {"ClientCommunicationCFG", "ListenPort", std::nullopt}},
         "cfg file int item has error!"},
        {"ListenPort not a number", {{"ClientCommunicationCFG", "ListenPort", "18951x"}}, "cfg file int item has error!"},
        {"ListenPort above 16 bits", {{"ClientCommunicationCFG", "ListenPort", "70000"}}, "cfg file int item has error!"},
        {"no BoradCastInterval", {{kShare, "BoradCastInterval", std::nullopt}}, "cfg file int item has error!"},
        {"device port 0", {{"DeviceCommunicationPort", "ConnectToDevicePort", "0"}}, "cfg file int item has error!"},
        {"no connection retries", {{"LocalDeviceHeartBeatCFG", "TryCheckConnectCount", "0"}}, "cfg file int item has error!"},
        {"no Copyright", {{"GeneralCFG", "Copyright", std::nullopt}}, "cfg file string item has error!"},
        {"empty company name", {{"GeneralCFG", "CompanyName", ""}}, "cfg file string item has error!"},
        {"no link modes", {{"LinkDeviceModeCFG", "SupportLinkMode", ""}}, "cfg file string item has error!"},
        {"three retry waits", {{"LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "1|2|3"}}, "cfg file string item has error!"},
        {"five retry waits", {{"LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "1|2|3|4|5"}}, "cfg file string item has error!"},
        {"a zero retry wait", {{"LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "3000|0|5000|6000"}}, "cfg file string item has error!"},
        {"short poll", {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "2000|6000|6000"}}, kPollMessage},
        {"short USB poll", {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "6000|2999|6000"}}, kPollMessage},
        {"short COM poll", {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "6000|6000|2999"}}, kPollMessage},
        // Negative numbers and malformed list fields fail instead of taking a default
        // or shifting the later fields of the list.
        {"negative dump days", {{"DumpCFG", "RetentionDumpDays", "-5"}}, "cfg file int item has error!"},
        {"negative broadcast port", {{"DeviceCommunicationPort", "BroadCastPort", "-1"}}, "cfg file int item has error!"},
        {"negative unchecked number", {{kShare, "nBoradCastLocalServerInfoType", "-1"}}, "cfg file int item has error!"},
        {"malformed poll field", {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "6000|x|7000|8000"}}, kPollMessage},
        {"negative retry wait", {{"LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "3000|-1|4000|5000|6000"}},
         "cfg file string item has error!"},
        {"empty link mode field", {{"LinkDeviceModeCFG", "SupportLinkMode", "0||2"}}, "cfg file string item has error!"},
        {"malformed name model", {{"FunctionCardCFG", "ReadDeviceNameModelIdTypeArray", "1|2a"}}, "cfg file int item has error!"},
        // A field beyond 64 bits must not enter the list as a zero.
        {"link mode beyond 64 bits", {{"LinkDeviceModeCFG", "SupportLinkMode", "0|1|99999999999999999999"}},
         "cfg file string item has error!"},
        {"short remote wait", {{"LinkDeviceModeCFG", "WaitRemoteServerBroadcastMaxTime", "2999"}}, kWaitMessage},
        {"report port 0", {{"DeviceAutoReport", "AutoReportAccepter", "1"}, {"DeviceAutoReport", "DeviceAutoReportPort", "0"}},
         "cfg file int item has error-DeviceAutoReport!"},
        {"sharing without link modes", {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "SupportLinkMode_HLHT", ""}}, kSharingMessage},
        {"sharing on port 0", {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "BroadCastLocalServerInfoPort", "65536"}}, kSharingMessage},
        {"broadcast type 2",
         {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "IsBoradCastDeviceList", "1"}, {kShare, "nBoradCastLocalServerInfoType", "2"}},
         "cfg file int item has error-m_nBoradCastLocalServerInfoType isn't 0 and isn't 1!"},
        {"expiry shorter than broadcast",
         {{kShare, "IsSharedDeviceInfo", "true"}, {kShare, "IsCheckRemoteServerConnection", "1"},
          {kShare, "RemoteDeviceOverTimeInterval", "5000"}},
         "cfg file int item has error-InterConnect_InterWorkCFG::CheckRemoteServerConnection!"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the counts below from adding up over the table.
        LogCapture capture;
        // write() starts from the shipped file again, so the edits of one row do not reach the
        // next.
        const auto result = load(write(c.edits));
        EXPECT_FALSE(result.first) << c.name;
        EXPECT_EQ(capture.count(c.message, 3), 1) << c.name << " printed: " << result.second;
        // No text narrows this count, so it takes in all lines of level 3; a second failing check
        // would make it 2.
        EXPECT_EQ(capture.count("", 3), 1) << c.name << ": only the first failing check is reported";
    }
}

// These files fail while they are parsed or converted, before the logger is opened, so the reason
// can be read on standard output and nowhere else.
TEST_F(ServerCfgTest, unreadableFilesFailBeforeTheLogExists)
{
    struct Case
    {
        const char* name;
        // A function rather than a list of edits, because one row needs a path that was never
        // written and another adds a line after write() has finished.
        std::function<std::string()> makeFile;
        const char* printed;
    };
    const Case cases[] = {
        {"missing file", [this] { return (m_dir / "absent.ini").string(); },
         "boost read ini file error !!!  errMsg: cannot open file \n"},
        {"line without equals sign",
         [this] {
             const std::string path = write({});
             // The temporary stream closes at the end of this statement, so the line is in the
             // file before the path is returned.
             std::ofstream(path, std::ios::app) << "this line has no equals sign\n";
             return path;
         },
         "boost read ini file error !!!  errMsg: "},
        {"missing section", [this] { return write({{"DeviceCommunicationPort", "", std::nullopt}}); },
         "load cfg file error -No such node (DeviceCommunicationPort)!\n"},
        {"section without keys",
         [this] {
             // write() still puts out the header of the emptied section, but the reader drops a
             // section without keys, so the error is that of a missing section. This needs all
             // keys of the shipped section to be named here: with one left, the section would
             // survive and the load would fail at the ListenPort check with another message.
             return write({{"ClientCommunicationCFG", "ListenPort", std::nullopt},
                           {"ClientCommunicationCFG", "ClientUserName", std::nullopt},
                           {"ClientCommunicationCFG", "ClientPassword", std::nullopt},
                           {"ClientCommunicationCFG", "IdleConnectionTimeOut", std::nullopt},
                           {"ClientCommunicationCFG", "MaxConnectionsPerAddress", std::nullopt}});
         },
         "load cfg file error -No such node (ClientCommunicationCFG)!\n"},
        {"bad function card id", [this] { return write({{"FunctionCardCFG", "FunctionCardModelId", "5A|zz"}}); },
         "load cfg file error -stoul!\n"},
        {"function card id above 32 bits",
         [this] { return write({{"FunctionCardCFG", "FunctionCardModelId", "100000000"}}); }, "load cfg file error -stoul!\n"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        const auto result = load(c.makeFile());
        EXPECT_FALSE(result.first) << c.name;
        // rfind with position 0 tests for a prefix. The rows on parse errors give just the fixed
        // start of the text, as the rest may depend on the file.
        EXPECT_EQ(result.second.rfind(c.printed, 0), 0u) << c.name << ": " << result.second;
        // Holds only while no earlier test leaves the shared logger open, which is what the
        // release in the fixture's TearDown is for.
        EXPECT_FALSE(PemoSpdLog::getLoger().isOpen()) << c.name;
        // "m_strServerKey:" begins the settings dump that a successful load logs.
        EXPECT_FALSE(capture.contains("m_strServerKey:")) << c.name << ": no key was validated";
    }
}

// Neither key is required: an absent one reads as empty, the same as one that is present without a
// value.
TEST_F(ServerCfgTest, clientCredentialsAreOptional)
{
    struct Case
    {
        const char* name;
        std::vector<Edit> edits;
        std::string userName;
        std::string password;
    };
    const std::string kComm = "ClientCommunicationCFG";
    // The order of the rows adds a check. The third loads a file without ClientPassword into an
    // object that still holds the second row's password and expects it to be empty, so a load must
    // clear the old value rather than keep it.
    const Case cases[] = {
        {"shipped: both present and empty", {}, "", ""},
        {"both present", {{kComm, "ClientUserName", "operator"}, {kComm, "ClientPassword", "s3cret"}}, "operator", "s3cret"},
        {"only the user name", {{kComm, "ClientUserName", "operator"}, {kComm, "ClientPassword", std::nullopt}}, "operator",
         ""},
        {"both absent", {{kComm, "ClientUserName", std::nullopt}, {kComm, "ClientPassword", std::nullopt}}, "", ""},
    };
    for (const Case& c : cases) {
        const auto result = load(write(c.edits));
        ASSERT_TRUE(result.first) << c.name << ": " << result.second;
        EXPECT_EQ(m_cfg->getClientUserName(), c.userName) << c.name;
        EXPECT_EQ(m_cfg->getClientPassword(), c.password) << c.name;
    }
}

// A level from 0 to 6 is taken as it stands. Anything else, be it 9, -1, text, a missing key or a
// missing section, becomes 1 and never fails the load.
TEST_F(ServerCfgTest, logLevelIsTheLogSectionsSettingAndReachesTheLogger)
{
    struct Case
    {
        const char* name;
        std::vector<Edit> edits;
        int level;
    };
    const Case cases[] = {
        {"shipped", {}, 1},
        {"every step", {{"LogCFG", "Level", "0"}}, 0},
        {"failures only", {{"LogCFG", "Level", "3"}}, 3},
        {"nothing", {{"LogCFG", "Level", "6"}}, 6},
        {"out of range", {{"LogCFG", "Level", "9"}}, 1},
        {"negative", {{"LogCFG", "Level", "-1"}}, 1},
        {"not a number", {{"LogCFG", "Level", "trace"}}, 1},
        {"no key", {{"LogCFG", "Level", std::nullopt}}, 1},
        {"no section: older files load as shipped", {{"LogCFG", "", std::nullopt}}, 1},
    };
    for (const Case& c : cases) {
        // No row expects 4, so a match below can only come from the load having passed its level
        // on to the logger.
        PemoSpdLog::getLoger().setFileLevel(4);
        const auto result = load(write(c.edits));
        ASSERT_TRUE(result.first) << c.name << ": " << result.second;
        EXPECT_EQ(m_cfg->getLogLevel(), c.level) << c.name;
        EXPECT_EQ(PemoSpdLog::getLoger().fileLevel(), c.level) << c.name;
    }
    // The logger outlives the fixture, so the last row's level would otherwise stay in force until
    // another load.
    PemoSpdLog::getLoger().setFileLevel(0);
}

// Zero is a setting of its own and turns the window off, while negative, malformed and missing
// values all become 600.
TEST_F(ServerCfgTest, logRepeatWindowIsTheLogSectionsSettingAndReachesTheLogger)
{
    struct Case
    {
        const char* name;
        std::vector<Edit> edits;
        int seconds;
    };
    const Case cases[] = {
        {"shipped", {}, 600},
        {"shorter", {{"LogCFG", "RepeatWindow", "30"}}, 30},
        {"off", {{"LogCFG", "RepeatWindow", "0"}}, 0},
        {"negative", {{"LogCFG", "RepeatWindow", "-5"}}, 600},
        {"not a number", {{"LogCFG", "RepeatWindow", "long"}}, 600},
        {"no key", {{"LogCFG", "RepeatWindow", std::nullopt}}, 600},
    };
    for (const Case& c : cases) {
        // Seven seconds is a value that no row expects, so the logger can match only if the load
        // has set it.
        PemoSpdLog::getLoger().setRepeatWindow(std::chrono::seconds(7));
        const auto result = load(write(c.edits));
        ASSERT_TRUE(result.first) << c.name << ": " << result.second;
        EXPECT_EQ(m_cfg->getLogRepeatWindow(), c.seconds) << c.name;
        EXPECT_EQ(PemoSpdLog::getLoger().repeatWindow(), std::chrono::seconds(c.seconds)) << c.name;
    }
}

// Edge values that must load. Each row carries its own check, because the rows look at different
// getters.
TEST_F(ServerCfgTest, valuesThatLoad)
{
    struct Case
    {
        const char* name;
        std::vector<Edit> edits;
        std::function<void(const ServerCfg&)> check;
    };
    const Case cases[] = {
        {"two poll values keep the initial periods",
         {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "8000|9000"}},
         [](const ServerCfg& c) {
             // A list with fewer than three fields is not applied, so 8000 and 9000 are both
             // ignored. The row expects the periods the object was created with and therefore has
             // to come before rows that load others, such as the next one.
             EXPECT_EQ(c.getLAN_PortPoll_InterVal(), 6000u);
             EXPECT_EQ(c.getUSB_PortPoll_InterVal(), 5000u);
             EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 7000u);
         }},
        {"four poll values use the first three",
         {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "8000|9000|10000|1"}},
         [](const ServerCfg& c) {
             // The fourth field is ignored altogether: its 1 is far below the minimum of 3000 and
             // still does not fail the load.
             EXPECT_EQ(c.getLAN_PortPoll_InterVal(), 8000u);
             EXPECT_EQ(c.getUSB_PortPoll_InterVal(), 9000u);
             EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 10000u);
         }},
        {"poll periods of exactly 3000 ms",
         {{"LinkDeviceModeCFG", "Poll_Port_InterVal", "3000|3000|3000"}},
         [](const ServerCfg& c) { EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 3000u); }},
        {"a remote wait of exactly 3000 ms",
         {{"LinkDeviceModeCFG", "WaitRemoteServerBroadcastMaxTime", "3000"}},
         [](const ServerCfg& c) { EXPECT_EQ(c.waitRemoteServerBroadcastMaxTime(), 3000u); }},
        {"hexadecimal function cards",
         {{"FunctionCardCFG", "FunctionCardModelId", "5A|1B20| 0x7f|1FFFF"}},
         [](const ServerCfg& c) {
             // The fields are read as hexadecimal, with a leading blank and a 0x prefix allowed.
             // 1FFFF fits in 32 bits and is then cut to its low 16, giving FFFF, while 100000000
             // needs 33 bits and fails the load in the test above.
             EXPECT_EQ(c.getSupportFuncCardModelIdVector(), (std::vector<std::uint16_t>{0x5A, 0x1B20, 0x7F, 0xFFFF}));
         }},
        {"highest listen port",
         {{"ClientCommunicationCFG", "ListenPort", "65535"}},
         [](const ServerCfg& c) { EXPECT_EQ(c.getListenPort(), 65535u); }},
        {"report port unchecked while reports are off",
         {{"DeviceAutoReport", "DeviceAutoReportPort", "0"}},
         [](const ServerCfg& c) { EXPECT_FALSE(c.isSupportDeviceAutoReport()); }},
        {"sharing flags count only while sharing is on",
         {{kShare, "IsBoradCastDeviceList", "1"}, {kShare, "IsConnectDeviceOfRemotePemoServer", "1"},
          {kShare, "IsCheckRemoteServerConnection", "1"}, {kShare, "SupportLinkMode_HLHT", ""},
          {kShare, "RemoteDeviceOverTimeInterval", "1"}},
         [](const ServerCfg& c) {
             // The file has all three flags at 1, yet the getters answer false because
             // IsSharedDeviceInfo is off. For the same reason the empty SupportLinkMode_HLHT and
             // the expiry of 1 pass, though both would be refused with sharing on.
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_FALSE(c.isConnectDeviceOfRemotePemoServer());
             EXPECT_FALSE(c.isCheckRemoteServerConnection());
         }},
        {"broadcast type 0 is a value, not a missing one",
         {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "IsBoradCastDeviceList", "1"},
          {kShare, "nBoradCastLocalServerInfoType", "0"}},
         [](const ServerCfg& c) { EXPECT_EQ(c.getBoradCastLocalServerInfoType(), 0u); }},
        {"sharing on",
         {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "IsBoradCastDeviceList", "true"},
          {kShare, "IsCheckRemoteServerConnection", "1"}, {kShare, "BroadCastLocalServerInfoPort", "75535"}},
         [](const ServerCfg& c) {
             // Flags are accepted both as "1" and as "true".
             EXPECT_TRUE(c.isSharedDeviceInfo());
             EXPECT_TRUE(c.isBoradCastDeviceList());
             EXPECT_TRUE(c.isCheckRemoteServerConnection());
             // 75535 - 65536 = 9999. The check for port 0 looks at the cut value, which is why
             // 65536 is refused in the table above and 75535 loads.
             EXPECT_EQ(c.getBroadCastLocalServerInfoPort(), 9999) << "low 16 bits of 75535";
         }},
        {"sharing on with its feature flags missing leaves each feature off",
         {{kShare, "IsSharedDeviceInfo", "1"}, {kShare, "IsBoradCastDeviceList", std::nullopt},
          {kShare, "IsConnectDeviceOfRemotePemoServer", std::nullopt},
          {kShare, "IsCheckRemoteServerConnection", std::nullopt}},
         [](const ServerCfg& c) {
             // With sharing on, a feature whose flag is missing must not start by itself; it has
             // to be asked for in the file.
             EXPECT_TRUE(c.isSharedDeviceInfo());
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_FALSE(c.isConnectDeviceOfRemotePemoServer());
             EXPECT_FALSE(c.isCheckRemoteServerConnection());
         }},
        {"malformed numbers take the missing value",
         {{"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "12x"},
          {"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "maybe"}, {"DeviceCommunicationPort", "BroadCastPort", "70000"}},
         [](const ServerCfg& c) {
             // "12x" is not read as 12: the whole text has to be a number, or the missing value is
             // taken. The other two keys show the same, with "maybe" giving true and 70000, which
             // is above 16 bits, giving 3800. ListenPort has no such fallback, so the same 70000
             // fails the load there.
             EXPECT_EQ(c.getDevOnLineCheckInterval(), 5000u);
             EXPECT_TRUE(c.isCheckDeviceConnection());
             EXPECT_EQ(c.getBroadcastPort(), 3800);
         }},
    };
    for (const Case& c : cases) {
        const auto result = load(write(c.edits));
        ASSERT_TRUE(result.first) << c.name << ": " << result.second;
        c.check(*m_cfg);
    }
}

// The description is the same for each start on one machine, while the key adds a random part to
// it. Two loads must therefore agree on the first and differ in the second.
TEST_F(ServerCfgTest, identityHasDescriptionAndAFreshKeyEachStart)
{
    ASSERT_TRUE(load(write({})).first);
    // gethostname need not end a name that it had to cut, so the zeroed buffer and the size less
    // one keep a terminator in place.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string desc = std::string("Win_") + host + "_221";
    EXPECT_EQ(m_cfg->getDevicePortServerDesc(), desc);
    EXPECT_EQ(m_cfg->interServerVersion(), 221);
    EXPECT_EQ(m_cfg->externalServerVersion(), "V4.2.0.21");

    const std::string key = m_cfg->getPemoServerKey();
    // The key is the description, an underscore and a UUID. The assertion stops the test before
    // substr is applied to a key with some other start.
    ASSERT_EQ(key.rfind(desc + "_", 0), 0u) << key;
    // A version-4 UUID: 8-4-4-4-12 lower-case hexadecimal digits, "4" and the variant in place.
    const std::string uuid = key.substr(desc.size() + 1);
    // Must hold before the fixed positions 14 and 19 are read below.
    ASSERT_EQ(uuid.size(), 36u) << key;
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        // Groups of 8, 4, 4 and 4 digits, each followed by a dash, put the dashes at 8, 13, 18 and
        // 23.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(uuid[i], '-') << key;
        else
            EXPECT_NE(std::string("0123456789abcdef").find(uuid[i]), std::string::npos) << key;
    }
    // Position 14 opens the third group and holds the version digit. Position 19 opens the fourth,
    // where the variant bits 10xx allow 8, 9, a or b.
    EXPECT_EQ(uuid[14], '4') << key;
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << key;

    // A second object stands for a second start of the server. load() works on m_cfg, so the
    // output is captured by hand here.
    ServerCfg* second = ServerCfgTestAccess::create();
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(second->loadCfg(write({})));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(second->getDevicePortServerDesc(), desc);
    // Both objects read the same settings, so the difference can only come from the key being made
    // anew.
    EXPECT_NE(second->getPemoServerKey(), key);
    ServerCfgTestAccess::destroy(second);
}

TEST(ServerIdentity, descriptionAndFallbackIdentifier)
{
    EXPECT_EQ(PemoServerIdentity::makeServerDesc("HOST01", 221), "Win_HOST01_221");
    // An empty host name keeps both underscores, so the number stays the third field.
    EXPECT_EQ(PemoServerIdentity::makeServerDesc("", 221), "Win__221");

    // inet_addr gives network byte order, so on a little-endian machine the two are 0x1401A8C0 and
    // 0xFAFFFFFF. Their sum 0x10F01A8BF loses its top bit and becomes 0x0F01A8BF.
    const std::uint32_t a = inet_addr("192.168.1.20");
    const std::uint32_t b = inet_addr("255.255.255.250");
    EXPECT_EQ(PemoServerIdentity::addressSeed({"192.168.1.20", "255.255.255.250"}), static_cast<std::uint32_t>(a + b))
        << "a 32-bit sum that wraps";
    EXPECT_EQ(PemoServerIdentity::addressSeed({}), 0u);

    // The identifier is not a fixed value, so only its form is checked. It has to be a non-empty
    // run of digits even when there is no address to seed it.
    for (const std::vector<std::string>& addresses : {std::vector<std::string>{}, std::vector<std::string>{"10.0.0.1"}}) {
        const std::string id = PemoServerIdentity::makeSnowflakeText(addresses);
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    }
}

// Follows the switch through on, off and a failed write, looking each time at both the object and
// the file.
TEST_F(ServerCfgTest, sharingSwitchRewritesTheFileAndLogsTheOldSection)
{
    // The shared secret serves twice: it meets the peer rule without which the switch would be
    // refused, and it gives the log something that has to be masked.
    const std::string path =
        write({{kShare, "IsConnectDeviceOfRemotePemoServer", "1"}, {kShare, "PeerSharedSecret", "sesame"}});
    ASSERT_TRUE(load(path).first);
    EXPECT_FALSE(m_cfg->isConnectDeviceOfRemotePemoServer());
    // Starts after the load, so the lines found below come from the switch.
    LogCapture capture;
    ASSERT_TRUE(m_cfg->setHLHTEnabled(true));
    EXPECT_TRUE(capture.contains("[PeerSharedSecret=******]", 0));
    EXPECT_FALSE(capture.contains("sesame"));
    EXPECT_TRUE(m_cfg->isSharedDeviceInfo());
    // The file had this flag at 1 from the start; switching sharing on makes it count without
    // another load.
    EXPECT_TRUE(m_cfg->isConnectDeviceOfRemotePemoServer());
    const std::string text = readText(path);
    EXPECT_NE(text.find("IsSharedDeviceInfo=1"), std::string::npos) << text;
    EXPECT_NE(text.find("ListenPort=18951"), std::string::npos) << "other keys stay";
    // The section is logged as it was before the change, hence IsSharedDeviceInfo=0 although the
    // switch is being turned on.
    EXPECT_EQ(capture.count("cur InterConnect_InterWorkCFG: [IsSharedDeviceInfo=0],[IsConnectDeviceOfRemotePemoServer=1],"
                            "[IsBoradCastDeviceList=0],",
                            0),
              1);

    // The file is replaced as a whole (written beside it and renamed over it), so a
    // crash mid-write leaves the old file.
    const auto inodeOf = [](const std::string& file) {
        struct stat info{};
        ::stat(file.c_str(), &info);
        return info.st_ino;
    };
    // Writing in place would keep the inode. A new file made while the old one still exists must
    // have a different number, so the comparison below shows that the file was replaced.
    const auto before = inodeOf(path);
    ASSERT_TRUE(m_cfg->setHLHTEnabled(false));
    EXPECT_NE(readText(path).find("IsSharedDeviceInfo=0"), std::string::npos);
    EXPECT_NE(inodeOf(path), before);
    // The rename has to use up the temporary file, leaving nothing beside the settings.
    EXPECT_FALSE(fs::exists(path + ".new"));

    // Sharing was switched off just before, so the true asked for next differs from the value held
    // and the failed call can be seen to leave it alone.
    fs::remove(path);
    EXPECT_FALSE(m_cfg->setHLHTEnabled(true));
    EXPECT_FALSE(m_cfg->isSharedDeviceInfo()) << "a failed write keeps the old value";
    EXPECT_TRUE(capture.contains("boost write ini file error !!!  errMsg: cannot open file ", 3));
}

// An empty SupportLinkMode_HLHT loads while sharing is off, so the switch has to repeat the load's
// check before it turns sharing on. The peer list is there so that the missing peer rule cannot be
// the reason for the refusal.
TEST_F(ServerCfgTest, sharingSwitchRefusesSettingsThatTheLoadWouldRefuse)
{
    const std::string path = write({{kShare, "SupportLinkMode_HLHT", ""}, {kShare, "AllowedPeerServers", "10.0.0.0/8"}});
    ASSERT_TRUE(load(path).first);
    LogCapture capture;
    EXPECT_FALSE(m_cfg->setHLHTEnabled(true));
    EXPECT_FALSE(m_cfg->isSharedDeviceInfo());
    EXPECT_TRUE(capture.contains(kSharingMessage, 3));
    // The refusal comes before the rewrite, so the file still says off.
    EXPECT_NE(readText(path).find("IsSharedDeviceInfo=0"), std::string::npos);
}

// Sharing trusts only listed peers or holders of the shared secret; with neither the
// switch stays off.
TEST_F(ServerCfgTest, sharingSwitchNeedsAPeerRule)
{
    // The shipped file has neither a peer list nor a shared secret, so no edit is needed for the
    // refusal.
    const std::string path = write({});
    ASSERT_TRUE(load(path).first);
    EXPECT_FALSE(m_cfg->hasPeerServerRule());
    LogCapture capture;
    EXPECT_FALSE(m_cfg->setHLHTEnabled(true));
    EXPECT_FALSE(m_cfg->isSharedDeviceInfo());
    EXPECT_TRUE(capture.contains("device sharing needs AllowedPeerServers or PeerSharedSecret", 3));
    EXPECT_NE(readText(path).find("IsSharedDeviceInfo=0"), std::string::npos);

    // Goes to the same path as the first file and is loaded into the same object. A list alone
    // satisfies the rule, and the getter returns it as written, with the bar and the prefix length
    // still in it.
    const std::string listed = write({{kShare, "AllowedPeerServers", "10.0.0.7|10.1.0.0/16"}});
    ASSERT_TRUE(load(listed).first);
    EXPECT_TRUE(m_cfg->hasPeerServerRule());
    EXPECT_EQ(m_cfg->getAllowedPeerServers(), "10.0.0.7|10.1.0.0/16");
    EXPECT_TRUE(m_cfg->getPeerSharedSecret().empty());
}

TEST_F(ServerCfgTest, serverVersionNeedsANumberAndAText)
{
    ::testing::internal::CaptureStdout();
    // The number and the text are each enough to refuse: the first call fails on 0, the second on
    // the empty text.
    EXPECT_FALSE(m_cfg->setServerVersion(0, "V1"));
    EXPECT_FALSE(m_cfg->setServerVersion(221, ""));
    // The message ends without a line break, so the two refusals run together in the output.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "serverVersion  is error value or is empty !serverVersion  is error value or is empty !");
    EXPECT_EQ(m_cfg->interServerVersion(), 221) << "stored all the same";
    EXPECT_TRUE(m_cfg->setServerVersion(221, "V4.2.0.21"));
}

// Runs on ServerCfg::instance(), because getServerInfo is given no settings object. It therefore
// stands outside the fixture and makes and removes a folder of its own.
TEST(RealTimePemoServerInfo, ownRecordFollowsTheCardsAndTheSettings)
{
    const fs::path dir = fs::temp_directory_path() / ("serverinfo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    std::ifstream shipped(SHIPPED_INI);
    std::stringstream text;
    text << shipped.rdbuf();
    std::string ini = text.str();
    // 35 is the length of "IsConnectDeviceOfRemotePemoServer=0", so exactly the key and its value
    // are replaced. If the shipped file lost that text, find would return npos and replace would
    // throw.
    ini.replace(ini.find("IsConnectDeviceOfRemotePemoServer=0"), 35, "IsConnectDeviceOfRemotePemoServer=1");
    std::ofstream(dir / "korvoserver.ini") << ini;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(ServerCfg::instance().loadCfg((dir / "korvoserver.ini").string()));
    ::testing::internal::GetCapturedStdout();

    std::string host;
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    // The machine's own cards serve as the expected values, as they differ from one machine to the
    // next.
    PEMO_TOOLS::getLocalPCInfo(host, addresses, cards);

    INTER_ST::PemoServerInfo all;
    // The record is filled in advance to tell two kinds of field apart: nReserved must be reset to
    // 0, while deviceKeys must be left as the caller set it.
    all.nReserved = 99;
    all.deviceKeys = {"kept"};
    // An empty address asks for all cards; any other text selects by the card's address.
    RealTimePemoServerInfo::getServerInfo(all, "");
    EXPECT_EQ(all.hostName, host);
    EXPECT_EQ(all.ipAddresses, addresses);
    ASSERT_EQ(all.netCards.size(), cards.size());
    EXPECT_EQ(all.interVersion, 221);
    EXPECT_EQ(all.externalServerVersion, "V4.2.0.21");
    EXPECT_EQ(all.serverKey, ServerCfg::instance().getPemoServerKey());
    EXPECT_EQ(all.nReserved, 0u);
    EXPECT_EQ(all.deviceKeys, std::vector<std::string>{"kept"});
    // The file asks for this feature, but IsSharedDeviceInfo is off, so the record must not
    // announce it.
    EXPECT_FALSE(all.isConnectDeviceOfRemotePemoServer) << "sharing is off";

    INTER_ST::PemoServerInfo none;
    // An address from a range reserved for documentation, which no card here should have. The
    // lists stay empty, yet the host name and the key are still filled in.
    RealTimePemoServerInfo::getServerInfo(none, "203.0.113.77");
    EXPECT_TRUE(none.ipAddresses.empty());
    EXPECT_TRUE(none.netCards.empty());
    EXPECT_EQ(none.hostName, host);
    EXPECT_EQ(none.serverKey, all.serverKey);

    // A machine without network cards has nothing to select, so this part is skipped there. Taking
    // the last card shows, where there are several, that the address decides and not the position.
    if (!cards.empty()) {
        INTER_ST::PemoServerInfo one;
        RealTimePemoServerInfo::getServerInfo(one, cards.back().localIP);
        EXPECT_EQ(one.ipAddresses, std::vector<std::string>{cards.back().localIP});
        ASSERT_EQ(one.netCards.size(), 1u);
        EXPECT_EQ(one.netCards[0].localIPMask, cards.back().localIPMask);
    }
    // The log file lies inside the folder, so the logger lets go of it before the folder is
    // removed, in the same order as in the fixture's TearDown.
    PemoSpdLog::getLoger().releaseApplicationLog();
    fs::remove_all(dir);
}

// Number parsing that follows the locale could treat digits and separators differently, so whole
// numbers and the lists split at bars are read once more under such a locale.
TEST_F(ServerCfgTest, settingsReadTheSameUnderADecimalCommaLocale)
{
    // Must be made before the load and stay alive through it, so that the file is read with this
    // locale in force.
    CommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "no locale with a decimal comma could be made here";
    const auto result = load(write({{"LinkDeviceModeCFG", "Poll_Port_InterVal", "8000|9000|10000"}}));
    ASSERT_TRUE(result.first) << result.second;
    EXPECT_EQ(m_cfg->getListenPort(), 18951u);
    EXPECT_EQ(m_cfg->getCOM_PortPoll_InterVal(), 10000u);
    EXPECT_EQ(m_cfg->reconnectDeiviceFaildTimoutVector(), (std::vector<std::uint64_t>{3000, 4000, 5000, 6000}));
}

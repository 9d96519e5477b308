/*
 * Loads the INI file into one process-wide object, checks it, and can later write the sharing flag
 * back. loadCfg parses the file, copies the sections into the members, starts the log, makes the
 * identity and runs checkValueVaild last, so that refusals can be logged. Problems met while
 * reading are collected in ReadProblems and judged only in that check. Most members are plain and
 * read without a lock, so the load must finish before other threads use the getters; only the
 * sharing flag is atomic, with a mutex to serialise its switching.
 */
#include "pemoservercfg/servercfg.h"

#include "pemoservercfg/serveridentity.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace pt = boost::property_tree;

namespace {

// U+FF0C FULLWIDTH COMMA in the log's encoding.
#define PEMO_FULLWIDTH_COMMA "\xEF\xBC\x8C"

// For failures before the log exists. The flush matters when standard output is a pipe or a file,
// where the line would otherwise wait in the buffer.
void printLine(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// The format must come from the code and hold exactly one %s. Results longer than 2047 characters
// are cut.
std::string format1(const char* format, const std::string& argument)
{
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, format, argument.c_str());
    return buffer;
}

// What the reader found wrong: a negative number or a malformed list field. These fail
// the settings check (a malformed plain number still takes its default).
struct ReadProblems
{
    bool intItem = false;    // a negative number, or a malformed field of another list
    bool stringItem = false; // a malformed field of SupportLinkMode or ReconnnectDeviceTimeOut
    bool pollList = false;   // a malformed field of Poll_Port_InterVal
};

// A list of decimal numbers separated by "|"; an empty text is an empty list. Blanks
// around a field are allowed; an empty, negative, non-decimal or out-of-range field
// sets malformed (the field is left out, which is why the caller must refuse the list:
// the later fields would shift).
std::vector<std::uint64_t> numberList(const std::string& text, bool& malformed)
{
    std::vector<std::uint64_t> numbers;
    // Without this early return a blank text would be split into one empty field and count as
    // malformed.
    if (text.find_first_not_of(" \t") == std::string::npos)
        return numbers;
    std::vector<std::string> fields;
    // Empty fields are kept, so "1||3" gives three fields and "1|" gives two; a stray bar is then
    // reported instead of vanishing.
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    for (const std::string& raw : fields) {
        const auto first = raw.find_first_not_of(" \t");
        const auto last = raw.find_last_not_of(" \t");
        std::uint64_t value = 0;
        // Trims by moving the pointers: in " 12 " first is 1 and last is 2, so the range covers
        // just "12". A field of blanks only leaves begin equal to end.
        const char* begin = first == std::string::npos ? raw.data() : raw.data() + first;
        const char* end = first == std::string::npos ? raw.data() : raw.data() + last + 1;
        const auto parsed = std::from_chars(begin, end, value);
        // from_chars stops quietly at the first foreign character, so "12x" yields 12 and only the
        // comparison of ptr with end rejects it. A minus sign is not accepted for an unsigned
        // value, and a number beyond 64 bits sets ec.
        if (begin == end || parsed.ec != std::errc() || parsed.ptr != end) {
            malformed = true;
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

// Reads the keys of one section; a key that is missing or does not convert gives the
// default. Numbers are 32-bit signed in the file; a negative one gives the default and
// is reported as a problem.
class SectionReader
{
public:
    SectionReader(ReadProblems& problems, const pt::ptree& section) : m_section(section), m_problems(problems) {}

    std::string text(const char* key, const std::string& missing) const
    {
        // The zero separator makes the key one literal name, so a dot in it would not mean
        // nesting. A key that is present but empty gives an empty text, not the default:
        // "ProgramName=" therefore fails the later check.
        return m_section.get_optional<std::string>(pt::ptree::path_type(key, '\0')).value_or(missing);
    }

    bool flag(const char* key, bool missing) const
    {
        // Boost converts 0, 1, true and false; another word, such as yes, silently gives the
        // default.
        return m_section.get_optional<bool>(pt::ptree::path_type(key, '\0')).value_or(missing);
    }

    std::uint64_t number(const char* key, std::uint64_t missing) const
    {
        // 3000000000 does not fit 32 signed bits, so it counts as not convertible and gives the
        // default without a problem. -1 also gives the default, but the recorded problem makes the
        // whole load fail later.
        const auto value = m_section.get_optional<std::int32_t>(pt::ptree::path_type(key, '\0'));
        if (value && *value < 0)
            m_problems.intItem = true;
        if (!value || *value < 0)
            return missing;
        return static_cast<std::uint64_t>(*value);
    }

    std::uint16_t number16(const char* key, std::uint16_t missing) const
    {
        const auto value = m_section.get_optional<std::int32_t>(pt::ptree::path_type(key, '\0'));
        if (value && *value < 0)
            m_problems.intItem = true;
        // A number above 65535 is treated like a missing one: 70000 gives the default and records
        // no problem, unlike a negative number.
        if (!value || *value < 0 || *value > std::numeric_limits<std::uint16_t>::max())
            return missing;
        return static_cast<std::uint16_t>(*value);
    }

    // malformedFlag: which problem a malformed field is.
    std::vector<std::uint64_t> list(const char* key, bool ReadProblems::*malformedFlag = &ReadProblems::intItem) const
    {
        bool malformed = false;
        std::vector<std::uint64_t> numbers = numberList(text(key, std::string()), malformed);
        // Set only on failure and never cleared here, so a good list does not wipe out the problem
        // of an earlier one.
        if (malformed)
            m_problems.*malformedFlag = true;
        return numbers;
    }

private:
    // Both are references: the tree and the problem record must outlive the reader. The const
    // methods can still record problems, because they write through the reference.
    const pt::ptree& m_section;
    ReadProblems& m_problems;
};

// Hexadecimal model ids; throws for a field that does not start with a hexadecimal
// number or whose value needs more than 32 bits.
std::vector<std::uint16_t> hexIdList(const std::string& text)
{
    std::vector<std::uint16_t> ids;
    for (const std::string& field : PEMO_TOOLS::split(text, "|")) {
        // An optional 0x prefix is accepted and reading stops at the first non-hexadecimal
        // character, so "12G" gives 0x12. A field without leading digits throws, which loadCfg
        // turns into a failed load.
        const unsigned long value = std::stoul(field, nullptr, 16);
        // With a 64-bit unsigned long, stoul accepts larger values without complaint, so the
        // 32-bit limit has to be tested here.
        if (value > 0xFFFFFFFFul)
            throw std::out_of_range("stoul");
        // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
        ids.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
    }
    return ids;
}

// [LogCFG] Level, the lowest level the log file takes. The section is optional; a
// missing, unreadable or out-of-range value gives the shipped level, which leaves out
// the step-by-step detail (level 0).
int logLevelOf(const pt::ptree& tree)
{
    // The path is split at \x1F instead of a dot. The hexadecimal escape ends at the L only
    // because L is no hexadecimal digit; a key starting with A to F or a digit would be drawn into
    // it and needs a split literal.
    const auto value = tree.get_optional<int>(pt::ptree::path_type("LogCFG\x1FLevel", '\x1F'));
    if (!value || *value < LOG_LEVEL_TRACE || *value > LOG_LEVEL_OFF)
        return ServerCfg::kShippedLogLevel;
    return *value;
}

// [LogCFG] RepeatWindow, the seconds for which the log counts a repeated line instead
// of writing it; 0 writes every line. Missing or invalid gives the shipped window.
int logRepeatWindowOf(const pt::ptree& tree)
{
    const auto value = tree.get_optional<int>(pt::ptree::path_type("LogCFG\x1FRepeatWindow", '\x1F'));
    // A negative window falls back without being recorded as a problem, so it cannot fail the load
    // as negative numbers in other sections do.
    if (!value || *value < 0)
        return ServerCfg::kShippedLogRepeatWindow;
    return *value;
}

// Writes the file beside the old one and renames it over it: a crash mid-write leaves
// the old file as it was.
void writeFileAtomically(const std::string& path, const pt::ptree& tree)
{
    // Kept in the same folder so that the rename stays within one file system; across two it would
    // fail.
    const std::string temporary = path + ".new";
    // The file holds the client password and the peer secret: the new file takes the
    // old one's access rights before anything is written to it.
    struct stat old{};
    // When the old file cannot be examined there are no rights to copy, and the new file keeps
    // those of its creation.
    const bool keepMode = ::stat(path.c_str(), &old) == 0;
    {
        // The inner block closes the stream before the file is synced and renamed.
        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
        // The mask drops the file type from st_mode and leaves the permission, set-id and sticky
        // bits.
        if (keepMode && ::chmod(temporary.c_str(), old.st_mode & 07777) != 0) {
            std::remove(temporary.c_str());
            throw std::runtime_error("cannot set the access rights of " + temporary);
        }
        pt::write_ini(out, tree);
        out.flush();
        // The flush brings a late write error, such as a full disk, into the stream state.
        // Throwing here comes before the rename, so the old settings stay in place.
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
    }
    // Pushes the content to disk before the rename, since after a power loss the new name could
    // otherwise point to incomplete data. This is best effort: a failure to open or sync does not
    // stop the replacement.
    const int fd = ::open(temporary.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot replace " + path);
    }
}

} // namespace

ServerCfg* ServerCfg::m_pServerCfgInstance = nullptr;

ServerCfg& ServerCfg::instance()
{
    static std::once_flag once;
    // call_once makes concurrent first callers wait for one construction. The object is never
    // deleted, so references to it stay valid through the shutdown of the process.
    std::call_once(once, [] { m_pServerCfgInstance = new ServerCfg; });
    return *m_pServerCfgInstance;
}

ServerCfg::ServerCfg() = default;
ServerCfg::~ServerCfg() = default;

bool ServerCfg::setServerVersion(int interVersion, const std::string& externalVersion)
{
    // Both values are stored before they are judged, so a false result does not mean that the old
    // ones were kept.
    m_nInterServerVersion = interVersion;
    m_strServerVersion = externalVersion;
    if (interVersion > 0 && !externalVersion.empty())
        return true;
    std::printf("serverVersion  is error value or is empty !");
    std::fflush(stdout);
    return false;
}

std::string ServerCfg::getLogPath() const
{
    std::string path;
    PemoSpdLog::getLoger().getLogPath(path);
    return path;
}

bool ServerCfg::loadCfg(const std::string& path)
{
    if (!setServerVersion(PemoServerIdentity::kInterServerVersion, PemoServerIdentity::kExternalServerVersion)) {
        printLine("get ServerVersion error!");
        return false;
    }
    // Remembered for setHLHTEnabled, which reads and rewrites the same file later.
    m_strSettingsPath = path;

    pt::ptree tree;
    try {
        pt::read_ini(path, tree);
    } catch (const pt::ini_parser_error& e) {
        // message() gives the bare reason, without the file name and line number that what() puts
        // in front.
        printLine(format1("boost read ini file error !!!  errMsg: %s ", e.message()));
        return false;
    } catch (const std::exception& e) {
        printLine(format1("boost read ini file error !!!  errMsg: %s ", e.what()));
        return false;
    }

    ReadProblems problems;
    // get_child throws for a missing section, which is what makes these sections mandatory.
    // Members are assigned as they are read, so a failure halfway leaves the object partly
    // changed; a caller that gets false must not use it.
    try {
        {
            const SectionReader s(problems, tree.get_child("GeneralCFG"));
            m_strProgramName = s.text("ProgramName", "MyProgram");
            m_strCompanyName = s.text("CompanyName", "Bexwood");
            m_bIsStartGorthServerGuard = s.flag("IsStartGorthServerGuard", false);
            m_strCopyright = s.text("Copyright", "");
            m_strWebSite = s.text("WebSite", "");
            m_strSupport = s.text("Support", "");
        }
        {
            const SectionReader s(problems, tree.get_child("DumpCFG"));
            m_nRetentionDumpDays = s.number("RetentionDumpDays", 30);
        }
        {
            const SectionReader s(problems, tree.get_child("ClientCommunicationCFG"));
            // Zero as the default makes the port mandatory in effect: checkValueVaild refuses it,
            // so the member's initial 15200 does not survive a load without the key.
            m_nListenPort = s.number("ListenPort", 0);
            // Optional: a missing key means no user name or password is required.
            m_strClientUserName = s.text("ClientUserName", "");
            m_strClientPassword = s.text("ClientPassword", "");
            m_nIdleConnectionTimeOut = s.number("IdleConnectionTimeOut", 30000);
            m_nMaxConnectionsPerAddress = s.number("MaxConnectionsPerAddress", 16);
        }
        {
            const SectionReader s(problems, tree.get_child("LocalDeviceHeartBeatCFG"));
            m_bIsConnectCheckAliveOn = s.flag("IsConnectCheckAliveOn", true);
            m_nTryCheckConnectCount = s.number("TryCheckConnectCount", 1);
            m_nOnLineCheckInterval = s.number("OnLineCheckInterval", 5000);
        }
        {
            const SectionReader s(problems, tree.get_child("LocalClientHeartBeatCFG"));
            m_bIsConnectCheckClientAliveOn = s.flag("IsConnectCheckClientAliveOn", true);
            m_nTryCheckClientConnectCount = s.number("TryCheckClientConnectCount", 1);
            m_nOnLineCheckClientInterval = s.number("OnLineCheckClientInterval", 20000);
        }
        {
            const SectionReader s(problems, tree.get_child("LinkDeviceModeCFG"));
            m_vecSupportLinkMode = s.list("SupportLinkMode", &ReadProblems::stringItem);
            m_vecReconnnectDeviceTimeOut = s.list("ReconnnectDeviceTimeOut", &ReadProblems::stringItem);
            const std::vector<std::uint64_t> polls = s.list("Poll_Port_InterVal", &ReadProblems::pollList);
            // The order is LAN, USB, COM. With fewer than three numbers the whole list is ignored
            // and the members keep their values; a fourth number has no effect.
            if (polls.size() >= 3) {
                m_nLANPortPollInterVal = polls[0];
                m_nUSBPortPollInterVal = polls[1];
                m_nCOMPortPollInterVal = polls[2];
            }
            m_nWaitRemoteServerBroadcastMaxTime = s.number("WaitRemoteServerBroadcastMaxTime", 5000);
        }
        {
            const SectionReader s(problems, tree.get_child("FunctionCardCFG"));
            m_vecFunctionCardModelId = hexIdList(s.text("FunctionCardModelId", ""));
            m_nFunctionCardMaxDataLength = s.number16("FunctionCardMaxDataLength", 256);
            m_vecReadDeviceNameModelIdTypeArray = s.list("ReadDeviceNameModelIdTypeArray");
        }
        {
            const SectionReader s(problems, tree.get_child("DeviceAutoReport"));
            m_bAutoReportAccepter = s.flag("AutoReportAccepter", false);
            m_nDeviceAutoReportPort = s.number16("DeviceAutoReportPort", 5300);
        }
        {
            const SectionReader s(problems, tree.get_child("InterConnect_InterWorkCFG"));
            m_bIsSharedDeviceInfo = s.flag("IsSharedDeviceInfo", false);
            m_bIsConnectDeviceOfRemotePemoServer = s.flag("IsConnectDeviceOfRemotePemoServer", false);
            m_bIsBoradCastDeviceList = s.flag("IsBoradCastDeviceList", false);
            // A missing interval gives 0, which checkValueVaild refuses even when sharing is off.
            m_nBoradCastInterval = s.number("BoradCastInterval", 0);
            m_nBoradCastLocalServerInfoType = s.number("nBoradCastLocalServerInfoType", 1);
            m_nRemoteServerOverTimeInterval = s.number("RemoteDeviceOverTimeInterval", 5000);
            m_bIsCheckRemoteServerConnection = s.flag("IsCheckRemoteServerConnection", false);
            // Unlike number16 this wraps to 16 bits: 75535 becomes 9999, and 65536 becomes 0,
            // which the sharing check refuses.
            m_nBoradCastLocalServerInfoPort = static_cast<std::uint16_t>(s.number("BroadCastLocalServerInfoPort", 9999) & 0xFFFF);
            m_vecSupportLinkMode_HLHT = s.list("SupportLinkMode_HLHT");
            m_strAllowedPeerServers = s.text("AllowedPeerServers", "");
            m_strPeerSharedSecret = s.text("PeerSharedSecret", "");
        }
        {
            const SectionReader s(problems, tree.get_child("DeviceCommunicationPort"));
            m_nBroadCastPort = s.number16("BroadCastPort", 3800);
            m_nConnectToDevicePort = s.number16("ConnectToDevicePort", 5200);
        }
    } catch (const std::exception& e) {
        printLine(format1("load cfg file error -%s!", e.what()));
        return false;
    }
    // Level and repeat window are handed over before the log is initialised, so that its first
    // lines already follow them.
    m_nLogLevel = logLevelOf(tree);
    PemoSpdLog::getLoger().setFileLevel(m_nLogLevel);
    m_nLogRepeatWindow = logRepeatWindowOf(tree);
    PemoSpdLog::getLoger().setRepeatWindow(std::chrono::seconds(m_nLogRepeatWindow));

    try {
        if (!PemoSpdLog::getLoger().initAppLogConfig(path, m_strProgramName, m_strProgramName + ".log", m_strCompanyName)) {
            printLine("init log fail");
            return false;
        }
    } catch (const std::exception& e) {
        PEMO_LOG(3, "init log error -%s!", e.what());
        return false;
    }

    // Placed after the log because it reports through it, and before the final check because that
    // demands a non-empty key.
    if (!createServerKeyAndServerDesc()) {
        PEMO_LOG(3, "createServerKeyAndServerDesc error !!! ");
        return false;
    }
    m_bStringItemProblem = problems.stringItem;
    m_bIntItemProblem = problems.intItem;
    m_bPollListProblem = problems.pollList;
    return checkValueVaild();
}

bool ServerCfg::createServerKeyAndServerDesc()
{
    std::string hostName;
    std::vector<std::string> addresses;
    // The addresses serve only the fallback identifier below.
    PEMO_TOOLS::getLocalPCInfo(hostName, addresses);

    std::string guid;
    try {
        guid = PemoServerIdentity::makeUuidText();
    } catch (const std::exception& e) {
        PEMO_LOG(3, "boost::uuids::random_generator create guid failed!,errMsg:%s", e.what());
        // Without random data the identifier is derived from the addresses instead, so a failing
        // random source alone does not stop the start.
        guid = PemoServerIdentity::makeSnowflakeText(addresses);
    }
    if (guid.empty()) {
        PEMO_LOG(3, "strServerGuId is empty !");
        return false;
    }
    m_strDevicePortServerDesc = PemoServerIdentity::makeServerDesc(hostName, m_nInterServerVersion);
    // With host HOST01 and version 221 the key is "Win_HOST01_221_" followed by the identifier. A
    // UUID is drawn anew at every load and not stored, so the key normally differs after a
    // restart.
    m_strServerKey = m_strDevicePortServerDesc + "_" + guid;
    return true;
}

void ServerCfg::prinftMemberLog() const
{
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    // Reads the members, not the getters, so the sharing flags appear as the file sets them even
    // when sharing is off. The client password and the peer secret are left out and must stay out.
    const std::string text = "m_strServerKey:" + m_strServerKey + ", m_strDevicePortServerDesc:" + m_strDevicePortServerDesc
        + ", m_strServerVersion:" + m_strServerVersion + ", m_nLANPortPollInterVal:" + std::to_string(m_nLANPortPollInterVal)
        + ", m_nUSBPortPollInterVal:" + std::to_string(m_nUSBPortPollInterVal)
        + ", m_nCOMPortPollInterVal:" + std::to_string(m_nCOMPortPollInterVal)
        + ", m_nWaitRemoteServerBroadcastMaxTime:" + std::to_string(m_nWaitRemoteServerBroadcastMaxTime) + ", ["
        + ", m_bIsSharedDeviceInfo:" + flag(m_bIsSharedDeviceInfo.load())
        + ", m_bIsConnectDeviceOfRemotePemoServer:" + flag(m_bIsConnectDeviceOfRemotePemoServer)
        + ", m_bIsBoradCastDeviceList:" + flag(m_bIsBoradCastDeviceList)
        + ", m_nBoradCastInterval:" + std::to_string(m_nBoradCastInterval)
        + ", m_nBoradCastLocalServerInfoType:" + std::to_string(m_nBoradCastLocalServerInfoType)
        + ", m_bIsCheckRemoteServerConnection:" + flag(m_bIsCheckRemoteServerConnection)
        + ", m_nRemoteServerOverTimeInterval:" + std::to_string(m_nRemoteServerOverTimeInterval)
        + ", m_nBoradCastLocalServerInfoPort:" + std::to_string(m_nBoradCastLocalServerInfoPort) + ", ]";
    // The text is passed as an argument, not as the format, so a percent sign in it is printed as
    // it is.
    PEMO_LOG(1, "%s", text.c_str());
}

// Returns the reason instead of logging it; both callers, the load check and the switch, log it
// themselves.
bool ServerCfg::checkSharingValues(std::string& message) const
{
    if (m_vecSupportLinkMode_HLHT.empty() || m_nBoradCastLocalServerInfoPort == 0) {
        message = "cfg file int item has error-InterConnect_InterWorkCFG!";
        return false;
    }
    // The type matters only when the device list is broadcast, so another value passes while that
    // is off.
    if (m_bIsBoradCastDeviceList && m_nBoradCastLocalServerInfoType != 0 && m_nBoradCastLocalServerInfoType != 1) {
        message = "cfg file int item has error-m_nBoradCastLocalServerInfoType isn't 0 and isn't 1!";
        return false;
    }
    // The timeout may equal the broadcast interval but not be shorter: with an interval of 10000,
    // a timeout of 10000 passes and 5000, the value for a missing key, is refused. The separate
    // zero test is needed because 0 is not less than an interval of 0.
    if (m_bIsCheckRemoteServerConnection
        && (m_nRemoteServerOverTimeInterval == 0 || m_nRemoteServerOverTimeInterval < m_nBoradCastInterval)) {
        message = "cfg file int item has error-InterConnect_InterWorkCFG::CheckRemoteServerConnection!";
        return false;
    }
    return true;
}

bool ServerCfg::checkValueVaild()
{
    // Logged before the tests, so the values of a refused file stand in the log next to the
    // reason. The first failing group ends the check, so one message may hide further problems.
    prinftMemberLog();
    const auto fail = [](const std::string& message) {
        PEMO_LOG(3, "%s", message.c_str());
        return false;
    };

    if (m_strServerKey.empty() || m_strDevicePortServerDesc.empty() || m_strServerVersion.empty())
        return fail("ServerVersion info is emtpy !");

    // A zero retry wait would end every cascade query at once, so each must be set.
    bool timeOutsSet = m_vecReconnnectDeviceTimeOut.size() == 4;
    for (const std::uint64_t wait : m_vecReconnnectDeviceTimeOut)
        timeOutsSet = timeOutsSet && wait > 0;
    if (m_strProgramName.empty() || m_strCompanyName.empty() || m_strCopyright.empty() || m_strWebSite.empty()
        || m_strSupport.empty() || m_vecSupportLinkMode.empty() || !timeOutsSet || m_bStringItemProblem)
        return fail("cfg file string item has error!");

    // The listen port is held in 64 bits, hence its explicit upper limit; the two device ports
    // were already limited by number16. The device heartbeat values must be set even when that
    // check is switched off.
    if (m_nConnectToDevicePort == 0 || m_nBroadCastPort == 0 || m_nOnLineCheckInterval == 0
        || m_nTryCheckConnectCount == 0 || m_nListenPort == 0 || m_nListenPort > 65535 || m_nRetentionDumpDays == 0
        || m_nBoradCastInterval == 0 || m_bIntItemProblem)
        return fail("cfg file int item has error!");

    // 3000 passes and 2999 fails. The problem flag catches what the numbers cannot show:
    // "6000|x|5000|7000" loses its bad field and leaves three acceptable periods in the wrong
    // places.
    if (m_nLANPortPollInterVal < 3000 || m_nUSBPortPollInterVal < 3000 || m_nCOMPortPollInterVal < 3000 || m_bPollListProblem)
        return fail("cfg file  Poll_Port_InterVal has error" PEMO_FULLWIDTH_COMMA "portPollInterVal is less 3000ms!");

    if (m_nWaitRemoteServerBroadcastMaxTime < 3000)
        return fail("cfg file  waitRemoteServerBroadcastMaxTime has error" PEMO_FULLWIDTH_COMMA
                    "m_nWaitRemoteServerBroadcastMaxTime is less 3000ms!");

    if (m_bAutoReportAccepter && m_nDeviceAutoReportPort == 0)
        return fail("cfg file int item has error-DeviceAutoReport!");

    if (!m_bIsSharedDeviceInfo)
        return true;
    std::string message;
    if (!checkSharingValues(message))
        return fail(message);
    return true;
}

bool ServerCfg::setHLHTEnabled(bool enabled)
{
    // Held over checks, file and flag together, so that two simultaneous switches cannot leave the
    // file saying one thing and the flag another.
    std::lock_guard<std::mutex> lock(m_hlhtMutex);
    if (enabled) {
        std::string message;
        // Asked only here: a file that already has sharing on but names no peer rule still passes
        // the load check.
        if (!hasPeerServerRule()) {
            PEMO_LOG(3, "device sharing needs AllowedPeerServers or PeerSharedSecret, not switched on!");
            return false;
        }
        if (!checkSharingValues(message)) {
            PEMO_LOG(3, "%s", message.c_str());
            return false;
        }
    }
    std::string before;
    try {
        pt::ptree tree;
        // The file is read again instead of being rebuilt from the members, so keys this class
        // does not know and edits made since the start are kept. Comment lines are lost, because
        // the property tree does not hold them.
        pt::read_ini(m_strSettingsPath, tree);
        const pt::ptree section = tree.get_child("InterConnect_InterWorkCFG", pt::ptree());
        // Collects the section as it was before the change. The secret is masked by its key name,
        // so another secret key added to this section needs the same treatment.
        for (const auto& item : section)
            before += "[" + item.first + "=" + (item.first == "PeerSharedSecret" ? "******" : item.second.data()) + "],";
        tree.put(pt::ptree::path_type("InterConnect_InterWorkCFG.IsSharedDeviceInfo", '.'), enabled ? "1" : "0");
        writeFileAtomically(m_strSettingsPath, tree);
    } catch (const pt::file_parser_error& e) {
        // This base class covers parser errors from both read_ini and write_ini; the runtime
        // errors of writeFileAtomically reach the next handler.
        PEMO_LOG(3, "boost write ini file error !!!  errMsg: %s ", e.message().c_str());
        return false;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "boost write ini file error !!!  errMsg: %s ", e.what());
        return false;
    }
    // Changed only once the file has been replaced, so a failed write leaves both the file and the
    // running server in the old state.
    m_bIsSharedDeviceInfo = enabled;
    // Level 0 lies below the shipped level 1, so this line reaches the file only when the log
    // level has been lowered.
    PEMO_LOG(0, "cur InterConnect_InterWorkCFG: %s", before.c_str());
    return true;
}

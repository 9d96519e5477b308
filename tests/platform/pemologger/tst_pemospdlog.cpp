/*
 * Checks the process-wide logger from the PEMO_LOG macros down to the text in its file. Tests of
 * formatting and thresholds watch lines through LogCapture in the running test program. Those that
 * write the file or replace the line observer run in a fresh process, because the logger, its
 * settings and the environment are shared by everything in a process. The file tests point
 * XDG_DATA_HOME at a folder of their own before opening the log, and read the file back after
 * flush_log() or after a failure line, which brings the queued lines out with it.
 */
#include "logcapture.h"

#include <freshprocess.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Sets an environment variable for the lifetime of the guard, then puts back what was there.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            // Copied before setenv runs, as the pointer from getenv need not stay valid once the
            // variable is changed.
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    // Tells a variable that was not set from one set to an empty text; m_old is empty in both
    // cases, but only the first is unset again.
    bool m_had = false;
    std::string m_old;
};

// A file that cannot be opened reads as empty text, just like an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A log folder of this process for a test in a fresh process: XDG_DATA_HOME points at
// it and it goes away with the guard, after the log was released.
class FreshLogHome
{
public:
    explicit FreshLogHome(const std::string& name)
        : m_home(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        // An earlier process may have had the same id and left its folder; old lines in it would
        // be read as this test's.
        std::filesystem::remove_all(m_home);
        ::setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    }
    // Runs also when an ASSERT macro returns early from the test's body, so a failed test leaves
    // no folder behind.
    ~FreshLogHome()
    {
        PemoSpdLog::getLoger().releaseApplicationLog();
        std::filesystem::remove_all(m_home);
    }
    // Opens the server's log; its file's path.
    std::string open() const
    {
        // A failed init gives an empty path, which the tests assert against before they read the
        // file.
        if (!PemoSpdLog::getLoger().initAppLogConfig("", "KorvoServer", "KorvoServer.log", "Bexwood"))
            return std::string();
        std::string folder;
        PemoSpdLog::getLoger().getLogPath(folder);
        return folder + "/KorvoServer.log";
    }

private:
    std::filesystem::path m_home;
};

} // namespace

TEST(PemoSpdLog, hexTextIsUpperCasePairsSeparatedByBlanks)
{
    struct Case
    {
        std::string bytes;
        std::string hex;
    };
    // The zero byte needs its length spelled out, since a string made from the bare literal would
    // end before it. Bytes from 0x80 up are negative where char is signed, so FF and AA show that
    // a byte stays two digits wide.
    const Case cases[] = {
        {"", ""},
        {std::string("\x00", 1), "00"},
        {"\xAA\x55\x01", "AA 55 01"},
        {"\xff\x0f\xf0", "FF 0F F0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PemoSpdLog::toHexText(c.bytes.data(), c.bytes.size()), c.hex) << c.hex;
    // A missing buffer is no bytes, whatever length comes with it.
    EXPECT_EQ(PemoSpdLog::toHexText(nullptr, 4), "");
}

TEST(PemoSpdLog, linesCarryLevelSignatureAndFormattedText)
{
    LogCapture capture;
    // The length 4 keeps the zero byte and what follows it in the frame.
    const std::string frame("\x55\xAA\x00\x01", 4);
    PEMO_LOG(3, "port %s failed with %d", "COM1", 54);
    PEMO_LOG_HEX(0, frame);
    // The length passed decides, not the size of the frame: 2 of the 4 bytes are shown, as "len:2,
    // hex: 55 AA".
    PemoSpdLog::getLoger().add16StrLogtoList(LOG_LEVEL_WARN, "f", 1, frame.data(), 2);

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, 3);
    EXPECT_EQ(lines[0].text, "port COM1 failed with 54");
    // The line is logged from TestBody() of the class that TEST generates. The test's name is only
    // a part of that class's name, so it is searched for and not compared.
    EXPECT_NE(lines[0].function.find("linesCarryLevelSignatureAndFormattedText"), std::string::npos);
    EXPECT_EQ(lines[1].text, "len:4, hex: 55 AA 00 01");
    EXPECT_EQ(lines[2].text, "len:2, hex: 55 AA");
}

TEST(PemoSpdLog, longLinesAreWrittenWholeAndThresholdDropsLowerLevels)
{
    LogCapture capture;
    const std::string big(5000, 'x');
    PEMO_LOG(1, "[%s]", big.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    // 5000 characters and the two brackets make 5002; a line cut to a fixed buffer would be
    // shorter.
    EXPECT_EQ(capture.lines()[0].text.size(), big.size() + 2);

    // The threshold itself is still let through: with 2, level 1 is dropped and level 2 kept.
    PemoSpdLog::getLoger().setLevelThreshold(2);
    PEMO_LOG(1, "dropped");
    PEMO_LOG(2, "kept");
    // The logger outlives this test, so a threshold left at 2 would drop lines of later tests in
    // the same process.
    PemoSpdLog::getLoger().setLevelThreshold(0);
    EXPECT_FALSE(capture.contains("dropped"));
    EXPECT_TRUE(capture.contains("kept"));
}

// A dropped line costs nothing of its arguments (callers pass texts built for the line);
// a written one, and its level, are worked out once.
TEST(PemoSpdLog, theArgumentsOfADroppedLineAreNotWorkedOut)
{
    LogCapture capture;
    int built = 0;
    const auto text = [&built](const char* what) {
        ++built;
        return std::string(what);
    };
    PemoSpdLog::getLoger().setLevelThreshold(2);
    PEMO_LOG(1, "%s", text("dropped").c_str());
    PEMO_LOG_HEX(1, text("dropped too"));
    EXPECT_EQ(built, 0);
    int levels = 0;
    // The comma expression counts its own evaluation and yields 2, just enough for the threshold.
    // A macro that used its level argument twice would leave levels at 2.
    PEMO_LOG((++levels, 2), "%s", text("kept").c_str());
    PemoSpdLog::getLoger().setLevelThreshold(0);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(levels, 1);
    EXPECT_TRUE(capture.contains("kept"));
    EXPECT_FALSE(capture.contains("dropped"));
}

// "Before init" means before the first init of the process: the body runs in a freshly
// started copy of the test program.
TEST(PemoSpdLog, fileLogFollowsInitFlushAndRelease)
{
    TivenTest::inFreshProcess([] {
        const auto home = std::filesystem::temp_directory_path() / ("pemolog-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);

        PemoSpdLog& log = PemoSpdLog::getLoger();
        PEMO_LOG(1, "before init");
        std::string folder;
        // folder starts out empty and has to stay so, as there is no log folder before init.
        log.getLogPath(folder);
        EXPECT_TRUE(folder.empty());

        ASSERT_TRUE(log.initAppLogConfig("/opt/korvo/korvoserver.ini", "KorvoServer", "KorvoServer.log", "Bexwood"));
        log.getLogPath(folder);
        // The path is the data home, then the fourth argument of init, then the second, then
        // "log". The ini path given first has no part in it.
        EXPECT_EQ(folder, (home / "Bexwood" / "KorvoServer" / "log").string());
        PEMO_LOG(1, "after init %d", 42);
        // Lines of level 1 are queued for the writer; without the flush the file might not hold
        // them yet when it is read.
        log.flush_log();
        const std::string file = folder + "/KorvoServer.log";
        const std::string text = readFile(file);
        // A line logged before init is not kept for later: it does not turn up once the file is
        // open.
        EXPECT_EQ(text.find("before init"), std::string::npos);
        EXPECT_NE(text.find("after init 42"), std::string::npos);
        EXPECT_NE(text.find("fileLogFollowsInitFlushAndRelease"), std::string::npos);

        log.releaseApplicationLog();
        EXPECT_FALSE(log.isOpen());
        // Logging after the release is allowed and leaves the file as it was.
        PEMO_LOG(1, "after release");
        EXPECT_EQ(readFile(file).find("after release"), std::string::npos);
        std::filesystem::remove_all(home);
    });
}

TEST(PemoSpdLog, qualifiedNameLeavesOutResultTypeAndParameters)
{
    struct Case
    {
        // The spellings of several compilers: "[with T = int]" and "{anonymous}" are GCC's,
        // "__cdecl" and "class" before a type are MSVC's, "(anonymous namespace)" is Clang's.
        const char* signature;
        const char* name;
    };
    // Neither the first parenthesis nor the last blank marks the name. A<B, C> holds a blank,
    // operator() has parentheses of its own, and a function returning a function pointer is
    // wrapped in another pair. "operator" counts only as a whole word, so Mixer::stage2operator()
    // loses its parentheses while A::operator() keeps them. Parameters of an enclosing function
    // go, those inside <lambda(int)> stay. Text without a parameter list comes back unchanged.
    const Case cases[] = {
        {"void TCPConnectionClient::update(std::shared_ptr<INTER_ST::InterProtocolBase>)", "TCPConnectionClient::update"},
        {"void __cdecl TCPConnectionClient::update(class std::shared_ptr<class INTER_ST::InterProtocolBase>)",
         "TCPConnectionClient::update"},
        {"static int* Tamsu::NOTIFY::Notify::find(const char*) const", "Tamsu::NOTIFY::Notify::find"},
        {"std::map<std::basic_string<char>, int> A<B, C>::table(int) [with T = int; U = std::pair<int, int>]",
         "A<B, C>::table"},
        {"TCPConnectionClient::TCPConnectionClient()", "TCPConnectionClient::TCPConnectionClient"},
        {"TCPConnectionClient::~TCPConnectionClient()", "TCPConnectionClient::~TCPConnectionClient"},
        {"bool A::operator()(int) const", "A::operator()"},
        {"void Mixer::stage2operator()", "Mixer::stage2operator"},
        {"void Buzzoperator()", "Buzzoperator"},
        {"bool A::operator<(const A&) const", "A::operator<"},
        {"A& A::operator<<=(int)", "A::operator<<="},
        {"A::operator bool() const", "A::operator bool"},
        {"void (* A::handler(int))(int)", "A::handler"},
        {"void {anonymous}::flush(int)", "{anonymous}::flush"},
        {"void (anonymous namespace)::flush(int)", "(anonymous namespace)::flush"},
        {"A::start()::<lambda(int)>", "A::start::<lambda(int)>"},
        {"A::start(int, char)::<lambda()>", "A::start::<lambda()>"},
        {"void A::start()::Local::run()", "A::start::Local::run"},
        {"int main()", "main"},
        {"f", "f"},
        {"not a signature", "not a signature"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PemoSpdLog::qualifiedName(c.signature), c.name) << c.signature;
    EXPECT_EQ(PemoSpdLog::qualifiedName(nullptr), "");
}

TEST(PemoSpdLog, theFileTakesLinesFromItsLevelUpWithTheQualifiedName)
{
    TivenTest::inFreshProcess([] {
        const auto home = std::filesystem::temp_directory_path() / ("pemolog-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        PemoSpdLog& log = PemoSpdLog::getLoger();
        // This limit holds for the file alone. Level 0 lines still reach LogCapture, whereas
        // setLevelThreshold() drops a line for both.
        log.setFileLevel(1);
        ASSERT_TRUE(log.initAppLogConfig("", "KorvoServer", "KorvoServer.log", "Bexwood"));
        LogCapture capture;
        const std::string frame("\x55\xAA", 2);
        PEMO_LOG(0, "step detail");
        PEMO_LOG_HEX(0, frame);
        PEMO_LOG(1, "progress %d", 1);
        PEMO_LOG(2, "warning");
        PEMO_LOG(3, "failure");
        // A failure is written at once, with what was queued before it.
        std::string folder;
        log.getLogPath(folder);
        const std::string text = readFile(folder + "/KorvoServer.log");
        EXPECT_EQ(text.find("step detail"), std::string::npos);
        EXPECT_EQ(text.find("55 AA"), std::string::npos);
        for (const char* kept : {"progress 1", "warning", "failure"})
            EXPECT_NE(text.find(kept), std::string::npos) << kept;
        // The function of the line, not its signature.
        const std::string name = "PemoSpdLog_theFileTakesLinesFromItsLevelUpWithTheQualifiedName_Test::TestBody::<lambda()>";
        // The text before and the colon after pin the name at both ends, so neither a result type
        // nor a parameter list can slip in.
        EXPECT_NE(text.find("progress 1 //" + name + ":"), std::string::npos) << text;
        // The full signature would bring "void " with it, the result type of TestBody().
        EXPECT_EQ(text.find("void "), std::string::npos) << text;
        // Whoever watches the log still sees every line.
        EXPECT_TRUE(capture.contains("step detail", 0));
        EXPECT_TRUE(capture.contains("len:2, hex: 55 AA", 0));
        log.releaseApplicationLog();
        std::filesystem::remove_all(home);
    });
}

TEST(PemoSpdLog, linesOfManyThreadsAreAllWrittenEachThreadsInItsOrder)
{
    TivenTest::inFreshProcess([] {
        const auto home = std::filesystem::temp_directory_path() / ("pemolog-threads-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        PemoSpdLog& log = PemoSpdLog::getLoger();
        ASSERT_TRUE(log.initAppLogConfig("", "KorvoServer", "KorvoServer.log", "Bexwood"));
        constexpr int kThreads = 4;
        constexpr int kLines = 2000;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t] {
                // t and i make each text unique, so no line is held back and counted as a repeat.
                for (int i = 0; i < kLines; ++i)
                    PEMO_LOG(1, "thread %d line %d", t, i);
            });
        for (auto& thread : threads)
            thread.join();
        log.flush_log();
        std::string folder;
        log.getLogPath(folder);
        std::istringstream in(readFile(folder + "/KorvoServer.log"));
        // The number expected next from each thread. Lines of different threads may mix freely;
        // only the order within a thread is checked.
        int next[kThreads] = {};
        for (std::string line; std::getline(in, line);) {
            int t = -1;
            int i = -1;
            const auto at = line.find("thread ");
            // Passes over lines that are not from the threads, such as the date line and the
            // logger's opening line.
            if (at == std::string::npos || std::sscanf(line.c_str() + at, "thread %d line %d", &t, &i) != 2)
                continue;
            // Has to stop the test here, because t is used as an index right after.
            ASSERT_TRUE(t >= 0 && t < kThreads) << line;
            EXPECT_EQ(i, next[t]) << line;
            next[t] = i + 1;
        }
        // Catches lines lost at a thread's end, which leave no gap for the loop above to see.
        for (int t = 0; t < kThreads; ++t)
            EXPECT_EQ(next[t], kLines) << "thread " << t;
        log.releaseApplicationLog();
        std::filesystem::remove_all(home);
    });
}

// A line read back gives every part: time with milliseconds, thread, level, text,
// function and line; the date heads the file.
TEST(PemoSpdLog, aFileLineReadsBackIntoItsParts)
{
    TivenTest::inFreshProcess([] {
        const FreshLogHome home("pemolog-layout");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        // The file carries the kernel's thread id; std::this_thread::get_id() gives an opaque
        // value that could not be compared with it.
        const long thread = static_cast<long>(::syscall(SYS_gettid));
        // Names the line of the first PEMO_LOG below. The second is expected one further down, so
        // these three lines must stay together.
        const int line = __LINE__ + 1;
        PEMO_LOG(1, "port %s opened", "COM1");
        // Being a failure, this line also brings the one before it into the file, so no flush is
        // needed before reading.
        PEMO_LOG(3, "port %s lost", "COM1");
        std::istringstream in(readFile(path));
        std::string first;
        std::getline(in, first);
        EXPECT_TRUE(std::regex_match(first, std::regex(R"(---- \d{4}-\d{2}-\d{2} [+-]\d{4} ----.*)"))) << first;
        // Groups 1 to 4 are the time, 5 the thread, 6 the level's letter, 7 the text, 8 the
        // function and 9 the line. The function may hold colons itself; the greedy group leaves
        // only the last one to part it from the line number.
        const std::regex layout(R"((\d{2}):(\d{2}):(\d{2})\.(\d{3}) (\d+) ([TIWEF]) (.*) //(.+):(\d+))");
        std::vector<std::string> lines;
        for (std::string text; std::getline(in, text);)
            if (text.find("port COM1") != std::string::npos)
                lines.push_back(text);
        ASSERT_EQ(lines.size(), 2u);
        // The letters of levels 1 and 3, in the order the two lines were logged.
        const char* const letters[] = {"I", "E"};
        const char* const texts[] = {"port COM1 opened", "port COM1 lost"};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(lines[i], match, layout)) << lines[i];
            EXPECT_LT(std::stoi(match[1]), 24);
            EXPECT_LT(std::stoi(match[2]), 60);
            EXPECT_EQ(std::stol(match[5]), thread);
            EXPECT_EQ(match[6], letters[i]);
            EXPECT_EQ(match[7], texts[i]);
            EXPECT_EQ(match[8], "PemoSpdLog_aFileLineReadsBackIntoItsParts_Test::TestBody::<lambda()>");
            EXPECT_EQ(std::stoi(match[9]), line + static_cast<int>(i));
        }
    });
}

// The logger's own line on opening is written once and names no calling function: it is
// no caller's line, so it does not go through the repeat count either.
TEST(PemoSpdLog, theOpeningLineIsWrittenOnceWithoutAFunction)
{
    TivenTest::inFreshProcess([] {
        const FreshLogHome home("pemolog-opening");
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        PemoSpdLog::getLoger().flush_log();
        std::istringstream in(readFile(path));
        std::vector<std::string> openings;
        for (std::string line; std::getline(in, line);)
            if (line.find("log opened, settings: ") != std::string::npos)
                openings.push_back(line);
        ASSERT_EQ(openings.size(), 1u);
        // In a caller's line " //" comes before the function, so a line without it names none.
        EXPECT_EQ(openings[0].find(" //"), std::string::npos) << openings[0];
    });
}

// A line's format and arguments are copied at the call and the writer formats them: the
// file holds what printf makes of them, whatever the caller's texts and format became
// after the call; a failure line is written at once, after every line queued before it.
TEST(PemoSpdLog, aLineIsWhatPrintfMakesOfItsFormatAndArgumentsAtTheCall)
{
    TivenTest::inFreshProcess([] {
        const FreshLogHome home("pemolog-packed");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        // With counting off, the file has one line for each call, which the comparison with
        // expected at the end relies on.
        log.setRepeatWindow(std::chrono::milliseconds(0));
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        std::vector<std::string> expected;
        const auto printed = [](const char* format, auto... args) {
            // Larger than the longest line made here, about 3000 characters, so snprintf cuts
            // nothing off the expected text.
            std::vector<char> buffer(8192);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
            std::snprintf(buffer.data(), buffer.size(), format, args...);
#pragma GCC diagnostic pop
            return std::string(buffer.data());
        };
// Gives the same arguments to the logger and to snprintf, so the expected text cannot drift from
// the logged one. They are evaluated twice and must have no side effects.
#define PEMO_LOG_AND_PRINTF(...) \
    do { \
        PEMO_LOG(1, __VA_ARGS__); \
        expected.push_back(printed(__VA_ARGS__)); \
    } while (false)
        enum Kind { First, Seventh = 7 };
        char port[16] = "COM3";
        // For a null text with %s glibc prints "(null)", and the logger has to come to the same.
        const char* const none = std::getenv("TIVEN_NO_SUCH_VARIABLE"); // null
        const std::string big(3000, 'b');
        // Values that come out wrong if cut to 32 bits or read with the wrong sign: 4000000000 is
        // above the largest int, 2147483647, and -(1LL << 40) does not fit in 32 bits at all.
        PEMO_LOG_AND_PRINTF("ints %d %u %ld %lld %llu %zu", -42, 4000000000u, -7L, -(1LL << 40), ~0ULL, sizeof(port));
        // A variadic call turns bool, char, short and an unscoped enum into int. A packed copy has
        // to end in the same digits: 1, 7, x, -3, 250 and 0.
        PEMO_LOG_AND_PRINTF("small %d %d %c %hd %hhu %d", true, Seventh, 'x', short(-3), static_cast<unsigned char>(250),
                            First);
        PEMO_LOG_AND_PRINTF("reals %.3f %g %e", 3.14159, 0.5f, -1e-9);
        // Precision and width apply to copied texts as well: "%.2s" leaves "cu" of "cut here",
        // "%-6s" fills up ab on the right and "%6s" cd on the left.
        PEMO_LOG_AND_PRINTF("texts [%s] [%s] [%s] [%-6s|%6s] [%.2s]", port, "literal", none, "ab", "cd", "cut here");
        // "%*d" takes two arguments, the width 7 and the value 3, so every later argument moves on
        // by one.
        PEMO_LOG_AND_PRINTF("widths %5d|%-5d|%*d|%05.1f", 42, 42, 7, 3, 2.25);
        PEMO_LOG_AND_PRINTF("100%% %s", "done");
        PEMO_LOG_AND_PRINTF("no arguments");
        PEMO_LOG_AND_PRINTF("[%s] %d", big.c_str(), 1);
#undef PEMO_LOG_AND_PRINTF
        {
            // Both strings are overwritten with longer texts and then destroyed. A logger that
            // kept their pointers would print the new text or read freed memory.
            std::string text = "the text at the call";
            std::string format = "format at the call %d";
            PEMO_LOG(1, "%s", text.c_str());
            PEMO_LOG(1, format.c_str(), 5);
            text.assign("changed afterwards, and longer than it was");
            format.assign("changed afterwards %d, and longer than it was");
            // port was logged as "COM3" further up; the change must not show in that line.
            port[0] = 'X';
        }
        // Written out by hand, as the strings they came from are gone by now.
        expected.push_back("the text at the call");
        expected.push_back("format at the call 5");
        PEMO_LOG(3, "failed %d", 9);
        expected.push_back("failed 9");

        // In the file when the failure's call returns, in order.
        std::istringstream in(readFile(path));
        // Takes callers' lines only: the date line and the opening line have no " //" and do not
        // match.
        const std::regex layout(R"(\S+ \d+ [IE] (.*) //.+:\d+)");
        std::vector<std::string> texts;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_match(line, match, layout))
                texts.push_back(match[1]);
        }
        // Comparing whole lists also finds a line too many or two lines in the wrong order.
        EXPECT_EQ(texts, expected);
    });
}

// A packed line whose formatting fails is written empty and leaves the observer free to be
// replaced (its call is not left counted as under way).
TEST(PemoSpdLog, aPackedLineThatCannotBeFormattedLeavesTheObserverReplaceable)
{
    TivenTest::inFreshProcess([] {
        PemoSpdLog& log = PemoSpdLog::getLoger();
        std::vector<std::string> seen;
        // seen needs no lock, because the observer runs on the thread that logs, before the
        // logging call returns.
        log.setLineObserver([&seen](int, const std::string&, int, const std::string& text) { seen.push_back(text); });
        const auto failing = [](const std::string&) -> std::string { throw std::bad_alloc(); };
        // Called without the macro so that the test can pass a formatter of its own, one that
        // throws whatever the packed bytes are.
        log.addPacked(1, __PRETTY_FUNCTION__, __LINE__, failing, std::string("x\0", 2));
        EXPECT_EQ(seen, std::vector<std::string>{""});
        // Shared with the thread, which is detached and may still be running when this body has
        // ended.
        auto replaced = std::make_shared<std::atomic<bool>>(false);
        // Done on another thread, as replacing waits for calls under way elsewhere. If the failed
        // line were still counted, this thread would hang, and the loop below gives up after ten
        // seconds instead of hanging with it.
        std::thread([&log, replaced] {
            log.setLineObserver(nullptr);
            *replaced = true;
        }).detach();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!*replaced && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(*replaced) << "replacing the observer waits for a call that never ends";
    });
}

// An observer that logs from inside its own call may replace itself from that nested
// call: the replacement waits for calls on other threads only, not for those it is in.
TEST(PemoSpdLog, anObserverMayReplaceItselfFromALineItLogsItself)
{
    TivenTest::inFreshProcess([] {
        // Shared for the same reason as any state of a detached thread here: it may outlive the
        // body if the replacement never returns.
        auto replaced = std::make_shared<std::promise<void>>();
        std::future<void> done = replaced->get_future();
        std::thread([replaced] {
            // "outer" calls the observer, which logs "inner"; that calls it again, and the second
            // call removes it. Two calls are then under way on this one thread, and waiting for
            // either would never end.
            PemoSpdLog::getLoger().setLineObserver([](int, const std::string&, int, const std::string& text) {
                if (text == "outer")
                    PEMO_LOG(1, "inner");
                else if (text == "inner")
                    PemoSpdLog::getLoger().setLineObserver(nullptr);
            });
            PEMO_LOG(1, "outer");
            // Reached only if the replacement did not wait for its own calls.
            replaced->set_value();
        }).detach();
        EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "replacing the observer waits for the call it is made from";
    });
}

// A new day starts with its date line. The process's time zone is set so that local
// midnight comes about two seconds from now.
TEST(PemoSpdLog, aNewDayStartsWithItsDateLine)
{
    TivenTest::inFreshProcess([] {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const long long second = duration_cast<seconds>(now.time_since_epoch()).count();
        // East of UTC by east seconds puts local time at 23:59:58.
        long long east = ((86398 - second % 86400) % 86400 + 86400) % 86400;
        // Keeps the offset within twelve hours either way. At 10:00:00 UTC (36000) east is 50398,
        // which becomes -36002: still 23:59:58, only of the day before.
        if (east > 43200)
            east -= 86400;
        const long long magnitude = east < 0 ? -east : east;
        char zone[48];
        // A POSIX TZ value counts hours west of UTC as positive, so the sign is turned round:
        // -36002 gives "LOG+10:00:02".
        std::snprintf(zone, sizeof zone, "LOG%c%02lld:%02lld:%02lld", east < 0 ? '+' : '-', magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
        ::setenv("TZ", zone, 1);
        ::tzset();
        // Opened only after the zone is set, so that the first date line already gives the local
        // day.
        const FreshLogHome home("pemolog-day");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        PEMO_LOG(1, "late in the day");
        // Local time was 23:59:58 at second, so midnight is two seconds later.
        const auto midnight = system_clock::time_point(seconds(second + 2));
        // Looks at the clock again after each sleep, as a change of the system clock can end one
        // early. The 20 ms put the next line clearly past midnight.
        while (system_clock::now() < midnight + milliseconds(20))
            std::this_thread::sleep_until(midnight + milliseconds(20));
        PEMO_LOG(1, "early in the next");
        log.flush_log();
        std::vector<std::string> lines;
        std::istringstream in(readFile(path));
        // Keeps four lines in file order: a date line, the late line, the next date line and the
        // early line.
        for (std::string line; std::getline(in, line);)
            if (line.rfind("---- ", 0) == 0 || line.find(" in the ") != std::string::npos)
                lines.push_back(line);
        ASSERT_EQ(lines.size(), 4u) << zone;
        const std::time_t today = system_clock::to_time_t(now);
        // The zone has no daylight saving rule, so a local day is exactly 86400 seconds long.
        const std::time_t tomorrow = today + 86400;
        char dates[2][16];
        std::strftime(dates[0], sizeof dates[0], "%Y-%m-%d", std::localtime(&today));
        std::strftime(dates[1], sizeof dates[1], "%Y-%m-%d", std::localtime(&tomorrow));
        EXPECT_EQ(lines[0].rfind(std::string("---- ") + dates[0], 0), 0u) << lines[0];
        // Stops after the tens of the seconds, since the line may be logged at 58 or at 59.
        EXPECT_NE(lines[1].find("23:59:5"), std::string::npos) << lines[1];
        EXPECT_EQ(lines[2].rfind(std::string("---- ") + dates[1], 0), 0u) << lines[2];
        EXPECT_EQ(lines[3].rfind("00:00:00.", 0), 0u) << lines[3];
    });
}

// The file gets a repeated line once and then its count; failures every time; the
// line observer sees every line.
TEST(PemoSpdLog, theFileCountsRepeatsAndWritesTheFirstFailureAtOnce)
{
    TivenTest::inFreshProcess([] {
        const FreshLogHome home("pemolog-repeat");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        LogCapture capture;
        for (int i = 0; i < 5; ++i) {
            PEMO_LOG(1, "device %s still there", "A");
            // i from 0 to 4 gives C three times (0, 2, 4) and B twice (1, 3). Less the first line
            // of each, which is written, C has 2 repeats and B has 1, although the texts
            // alternate.
            PEMO_LOG(1, "device %s still there", i % 2 ? "B" : "C");
            PEMO_LOG(3, "device %s failed", "A");
        }
        PEMO_LOG(3, "device %s failed", "B");
        // Five lines for A and five shared by B and C.
        EXPECT_EQ(capture.count("still there"), 10);
        EXPECT_EQ(capture.count("failed"), 6) << "the observer sees every line";
        const auto occurrences = [](const std::string& text, const std::string& part) {
            int n = 0;
            for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
                ++n;
            return n;
        };
        // The first failure of a text is in the file when the call returns; its repeats
        // are counted like other lines, and a new failure text is written at once.
        std::string text = readFile(path);
        // The " //" right after the text matches the line itself but not its summary, which has
        // "(repeated" in between.
        EXPECT_EQ(occurrences(text, "device A failed //"), 1) << text;
        EXPECT_EQ(occurrences(text, "device B failed //"), 1) << text;
        EXPECT_EQ(occurrences(text, "device A still there //"), 1) << text;
        // The counts are still open here; nothing has ended them before the flush.
        EXPECT_EQ(occurrences(text, "repeated"), 0) << text;
        // Ends the open counts too, so the summaries are in the file when it returns.
        log.flush_log();
        text = readFile(path);
        EXPECT_EQ(occurrences(text, "device A failed //"), 1) << text;
        // Five lines less the written one make 4. The loop takes far less than a second, yet the
        // summary says 1 s and not 0.
        EXPECT_EQ(occurrences(text, " E device A failed (repeated 4 times in the last 1 s) //"), 1) << text;
        // Logged once only, so there is nothing to sum up.
        EXPECT_EQ(occurrences(text, "device B failed (repeated"), 0) << text;
        EXPECT_EQ(occurrences(text, "device A still there //"), 1) << text;
        EXPECT_EQ(occurrences(text, "device A still there (repeated 4 times in the last 1 s) //"), 1) << text;
        EXPECT_EQ(occurrences(text, "device B still there (repeated 1 times in the last 1 s) //"), 1) << text;
        EXPECT_EQ(occurrences(text, "device C still there (repeated 2 times in the last 1 s) //"), 1) << text;
        // Off: every line.
        log.setRepeatWindow(std::chrono::milliseconds(0));
        PEMO_LOG(1, "no window");
        PEMO_LOG(1, "no window");
        PEMO_LOG(1, "no window");
        log.flush_log();
        EXPECT_EQ(occurrences(readFile(path), "no window"), 3);
    });
}

TEST(PemoSpdLog, initFailsWhenTheFolderCannotBeMade)
{
    const auto home = std::filesystem::temp_directory_path() / ("pemolog-file-" + std::to_string(::getpid()));
    // The stream is a temporary and closes at the end of the statement, so the file is in place
    // before init runs. No folder can be made beneath a plain file, whatever rights the user has.
    std::ofstream(home.string()) << "a file, not a folder";
    // This test runs in the shared test program, so the variable has to be put back for the tests
    // after it.
    const ScopedEnv dataHome("XDG_DATA_HOME", home.string());
    EXPECT_FALSE(PemoSpdLog::getLoger().initAppLogConfig("", "P", "P.log", "C"));
    // Holds because the tests that do open the log do so in processes of their own.
    EXPECT_FALSE(PemoSpdLog::getLoger().isOpen());
    std::filesystem::remove(home);
}

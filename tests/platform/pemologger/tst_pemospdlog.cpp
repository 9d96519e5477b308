#include "logcapture.h"

#include <freshprocess.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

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
    bool m_had = false;
    std::string m_old;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(PemoSpdLog, hexTextIsUpperCasePairsSeparatedByBlanks)
{
    struct Case
    {
        std::string bytes;
        std::string hex;
    };
    const Case cases[] = {
        {"", ""},
        {std::string("\x00", 1), "00"},
        {"\xAA\x55\x01", "AA 55 01"},
        {"\xff\x0f\xf0", "FF 0F F0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PemoSpdLog::toHexText(c.bytes.data(), c.bytes.size()), c.hex) << c.hex;
}

TEST(PemoSpdLog, linesCarryLevelSignatureAndFormattedText)
{
    LogCapture capture;
    const std::string frame("\x55\xAA\x00\x01", 4);
    PEMO_LOG(3, "port %s failed with %d", "COM1", 54);
    PEMO_LOG_HEX(0, frame);
    PemoSpdLog::getLoger().add16StrLogtoList(LOG_LEVEL_WARN, "f", 1, frame.data(), 2);

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, 3);
    EXPECT_EQ(lines[0].text, "port COM1 failed with 54");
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
    EXPECT_EQ(capture.lines()[0].text.size(), big.size() + 2);

    PemoSpdLog::getLoger().setLevelThreshold(2);
    PEMO_LOG(1, "dropped");
    PEMO_LOG(2, "kept");
    PemoSpdLog::getLoger().setLevelThreshold(0);
    EXPECT_FALSE(capture.contains("dropped"));
    EXPECT_TRUE(capture.contains("kept"));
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
        log.getLogPath(folder);
        EXPECT_TRUE(folder.empty());

        ASSERT_TRUE(log.initAppLogConfig("/opt/korvo/korvoserver.ini", "KorvoServer", "KorvoServer.log", "Bexwood"));
        log.getLogPath(folder);
        EXPECT_EQ(folder, (home / "Bexwood" / "KorvoServer" / "log").string());
        PEMO_LOG(1, "after init %d", 42);
        log.flush_log();
        const std::string file = folder + "/KorvoServer.log";
        const std::string text = readFile(file);
        EXPECT_EQ(text.find("before init"), std::string::npos);
        EXPECT_NE(text.find("after init 42"), std::string::npos);
        EXPECT_NE(text.find("fileLogFollowsInitFlushAndRelease"), std::string::npos);

        log.releaseApplicationLog();
        EXPECT_FALSE(log.isOpen());
        PEMO_LOG(1, "after release");
        EXPECT_EQ(readFile(file).find("after release"), std::string::npos);
        std::filesystem::remove_all(home);
    });
}

TEST(PemoSpdLog, qualifiedNameLeavesOutResultTypeAndParameters)
{
    struct Case
    {
        const char* signature;
        const char* name;
    };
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
        {"bool A::operator<(const A&) const", "A::operator<"},
        {"A& A::operator<<=(int)", "A::operator<<="},
        {"A::operator bool() const", "A::operator bool"},
        {"void (* A::handler(int))(int)", "A::handler"},
        {"void {anonymous}::flush(int)", "{anonymous}::flush"},
        {"void (anonymous namespace)::flush(int)", "(anonymous namespace)::flush"},
        {"A::start()::<lambda(int)>", "A::start::<lambda(int)>"},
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
        EXPECT_NE(text.find("progress 1 //" + name + ":"), std::string::npos) << text;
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
                for (int i = 0; i < kLines; ++i)
                    PEMO_LOG(1, "thread %d line %d", t, i);
            });
        for (auto& thread : threads)
            thread.join();
        log.flush_log();
        std::string folder;
        log.getLogPath(folder);
        std::istringstream in(readFile(folder + "/KorvoServer.log"));
        int next[kThreads] = {};
        for (std::string line; std::getline(in, line);) {
            int t = -1;
            int i = -1;
            const auto at = line.find("thread ");
            if (at == std::string::npos || std::sscanf(line.c_str() + at, "thread %d line %d", &t, &i) != 2)
                continue;
            ASSERT_TRUE(t >= 0 && t < kThreads) << line;
            EXPECT_EQ(i, next[t]) << line;
            next[t] = i + 1;
        }
        for (int t = 0; t < kThreads; ++t)
            EXPECT_EQ(next[t], kLines) << "thread " << t;
        log.releaseApplicationLog();
        std::filesystem::remove_all(home);
    });
}

TEST(PemoSpdLog, initFailsWhenTheFolderCannotBeMade)
{
    const auto home = std::filesystem::temp_directory_path() / ("pemolog-file-" + std::to_string(::getpid()));
    std::ofstream(home.string()) << "a file, not a folder";
    const ScopedEnv dataHome("XDG_DATA_HOME", home.string());
    EXPECT_FALSE(PemoSpdLog::getLoger().initAppLogConfig("", "P", "P.log", "C"));
    EXPECT_FALSE(PemoSpdLog::getLoger().isOpen());
    std::filesystem::remove(home);
}

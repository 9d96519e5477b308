// The server log's files: the writer thread, rotation, levels in the file, huge lines,
// lines of several threads at once, and a log file that cannot be opened.

#include <pemologger/pemospdlog.h>

#include <freshprocess.h>

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cwchar>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Polls the file until the condition holds on its text, for at most ten seconds.
bool waitForFile(const std::string& path, const std::function<bool(const std::string&)>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (holds(readFile(path)))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// XDG_DATA_HOME of this (fresh) process points at a new folder, removed with the guard
// once the log is released.
class LogHome
{
public:
    explicit LogHome(const std::string& name)
        : m_home(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_home);
        ::setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    }
    ~LogHome()
    {
        PemoSpdLog::getLoger().releaseApplicationLog();
        std::filesystem::remove_all(m_home);
    }
    std::string folder() const { return (m_home / "Bexwood" / "KorvoServer" / "log").string(); }
    // Opens the server's log; the path of its file, empty when it failed.
    std::string open() const
    {
        if (!PemoSpdLog::getLoger().initAppLogConfig("", "KorvoServer", "KorvoServer.log", "Bexwood"))
            return std::string();
        return folder() + "/KorvoServer.log";
    }

private:
    std::filesystem::path m_home;
};

bool isDateLine(const std::string& line)
{
    return line.rfind("---- ", 0) == 0;
}

} // namespace

// Without a flush or a failure, the writer thread puts queued lines into the file and
// ends repeat windows on its own.
TEST(PemoSpdLogFiles, theWriterThreadWritesQueuedLinesAndEndsRepeatWindows)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-writer");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        log.setRepeatWindow(std::chrono::milliseconds(200));
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        PEMO_LOG(1, "progress %d", 7);
        EXPECT_TRUE(waitForFile(path, [](const std::string& text) { return text.find("progress 7 //") != std::string::npos; }))
            << readFile(path);
        for (int i = 0; i < 3; ++i)
            PEMO_LOG(1, "device %s polled", "A");
        EXPECT_TRUE(waitForFile(path, [](const std::string& text) {
            return text.find("device A polled (repeated 2 times in the last 1 s) //") != std::string::npos;
        })) << readFile(path);
    });
}

// Each level number has its letter in the file; numbers outside the levels are not written
// unless the settings let them through.
TEST(PemoSpdLogFiles, eachLevelHasItsLetterAndOthersAreNotWritten)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-levels");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        const char letters[] = "TIWEFF";
        for (int level = -1; level <= LOG_LEVEL_OFF; ++level)
            log.addLogtoPemoSpdLog(level, "void Probe::run()", 10, "level %d", level);
        log.flush_log();
        std::vector<std::string> written;
        for (const std::string& line : linesOf(path))
            if (line.find(" level ") != std::string::npos)
                written.push_back(line);
        ASSERT_EQ(written.size(), 6u) << readFile(path);
        for (int level = 0; level < LOG_LEVEL_OFF; ++level) {
            const std::string expected = std::string(" ") + letters[level] + " level " + std::to_string(level) +
                " //Probe::run:10";
            EXPECT_NE(written[static_cast<std::size_t>(level)].find(expected), std::string::npos)
                << written[static_cast<std::size_t>(level)];
        }
        EXPECT_FALSE(log.isWanted(-1));
        EXPECT_FALSE(log.isWanted(LOG_LEVEL_OFF));
        // A level below the named ones, once the settings let it through, has no letter.
        log.setLevelThreshold(-1);
        log.setFileLevel(-1);
        log.addLogtoPemoSpdLog(-1, "void Probe::run()", 11, "below the levels");
        log.flush_log();
        EXPECT_NE(readFile(path).find(" ? below the levels //Probe::run:11"), std::string::npos) << readFile(path);
    });
}

// A line far longer than any buffer, and a long byte string, reach the file whole.
TEST(PemoSpdLogFiles, hugeLinesAreWrittenWhole)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-huge");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        const std::string big(3u << 20, 'q');
        PEMO_LOG(1, "<%s>", big.c_str());
        log.addLogtoPemoSpdLog(1, "void Probe::run()", 1, "{%s}", big.c_str());
        const std::string bytes(20000, '\xA5');
        PEMO_LOG_HEX(1, bytes);
        log.flush_log();
        std::string hex = "A5";
        for (std::size_t i = 1; i < bytes.size(); ++i)
            hex += " A5";
        int seen = 0;
        for (const std::string& line : linesOf(path)) {
            if (line.find("<q") != std::string::npos) {
                EXPECT_NE(line.find("<" + big + "> //"), std::string::npos);
                ++seen;
            } else if (line.find("{q") != std::string::npos) {
                EXPECT_NE(line.find("{" + big + "} //Probe::run:1"), std::string::npos);
                ++seen;
            } else if (line.find("len:") != std::string::npos) {
                EXPECT_NE(line.find("len:20000, hex: " + hex + " //"), std::string::npos);
                ++seen;
            }
        }
        EXPECT_EQ(seen, 3);
        // A negative length is an empty byte string.
        log.add16StrLogtoList(1, "void Probe::run()", 2, bytes.data(), -5);
        log.flush_log();
        EXPECT_NE(readFile(path).find(" I len:0, hex:  //Probe::run:2"), std::string::npos);
    });
}

// A format printf cannot use (a wide character the C locale cannot encode) is written as
// its own text, whether the caller or the writer formats it, and never throws.
TEST(PemoSpdLogFiles, aFormatPrintfCannotUseIsWrittenAsItsText)
{
    TivenTest::inFreshProcess([] {
        std::setlocale(LC_ALL, "C");
        const LogHome home("pemologfiles-format");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        const auto euro = static_cast<wint_t>(0x20AC);
        EXPECT_NO_THROW(log.addLogtoPemoSpdLog(1, "void Probe::run()", 3, "price in %lc", euro));
        EXPECT_NO_THROW(PEMO_LOG(1, "queued price in %lc", euro));
        log.flush_log();
        const std::string text = readFile(path);
        EXPECT_NE(text.find(" I price in %lc //Probe::run:3"), std::string::npos) << text;
        EXPECT_NE(text.find(" I queued price in %lc //"), std::string::npos) << text;
    });
}

// A file that outgrows its size is moved aside and a new one begins with the date line;
// no line is lost or written twice across the files.
TEST(PemoSpdLogFiles, rotationKeepsEveryLineAndStartsEachFileWithTheDate)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-rotation");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        log.setRepeatWindow(std::chrono::milliseconds(0));
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        // About 21 MiB: one rotation at 20 MiB.
        const std::string filler(1000, 'r');
        constexpr int kLines = 22000;
        for (int i = 0; i < kLines; ++i)
            PEMO_LOG(1, "line %d %s", i, filler.c_str());
        log.flush_log();
        const std::string rotated = home.folder() + "/KorvoServer.1.log";
        ASSERT_TRUE(std::filesystem::exists(rotated));
        EXPECT_FALSE(std::filesystem::exists(home.folder() + "/KorvoServer.2.log"));
        EXPECT_LE(std::filesystem::file_size(rotated), 20u * 1024u * 1024u);
        int next = 0;
        for (const std::string& file : {rotated, path}) {
            const std::vector<std::string> lines = linesOf(file);
            ASSERT_FALSE(lines.empty()) << file;
            EXPECT_TRUE(isDateLine(lines.front())) << file << ": " << lines.front();
            for (const std::string& line : lines) {
                const auto at = line.find(" I line ");
                if (at == std::string::npos)
                    continue;
                int i = -1;
                ASSERT_EQ(std::sscanf(line.c_str() + at, " I line %d", &i), 1) << line;
                ASSERT_EQ(i, next) << file;
                ++next;
            }
        }
        EXPECT_EQ(next, kLines);
    });
}

// Threads that write failures (written on the caller's thread) and progress lines (the
// writer thread's) at once, while another flushes, lose no line and mix none.
TEST(PemoSpdLogFiles, failuresAndProgressOfManyThreadsAtOnceAreAllWrittenWhole)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-threads");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        log.setRepeatWindow(std::chrono::milliseconds(0));
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        constexpr int kThreads = 4;
        constexpr int kLines = 1000;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < kLines; ++i)
                    PEMO_LOG(i % 3 == 0 ? 3 : 1, "thread %d line %d end", t, i);
            });
        std::thread flusher([&log] {
            for (int i = 0; i < 50; ++i)
                log.flush_log();
        });
        for (auto& thread : threads)
            thread.join();
        flusher.join();
        log.flush_log();
        int next[kThreads] = {};
        for (const std::string& line : linesOf(path)) {
            const auto at = line.find(" thread ");
            if (at == std::string::npos || isDateLine(line))
                continue;
            int t = -1;
            int i = -1;
            char letter = 0;
            ASSERT_EQ(std::sscanf(line.c_str() + at - 1, "%c thread %d line %d end", &letter, &t, &i), 3) << line;
            ASSERT_TRUE(t >= 0 && t < kThreads) << line;
            EXPECT_EQ(i, next[t]) << line;
            EXPECT_EQ(letter, i % 3 == 0 ? 'E' : 'I') << line;
            next[t] = i + 1;
        }
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(next[t], kLines) << "thread " << t;
        }
    });
}

// A log file that cannot be opened (its name is taken by a folder) fails the opening and
// leaves the log closed, without a log folder.
TEST(PemoSpdLogFiles, aFileThatCannotBeOpenedFailsTheOpening)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-blocked");
        std::filesystem::create_directories(home.folder() + "/KorvoServer.log");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        EXPECT_TRUE(home.open().empty());
        EXPECT_FALSE(log.isOpen());
        std::string folder;
        log.getLogPath(folder);
        EXPECT_TRUE(folder.empty()) << folder;
        EXPECT_FALSE(log.isWanted(1)) << "nothing takes a line";
    });
}

// Opening the log again writes what the first writer still held, and the window set
// before opening is the one the writer counts with; a negative window is none.
TEST(PemoSpdLogFiles, reopeningKeepsQueuedLinesAndTheRepeatWindow)
{
    TivenTest::inFreshProcess([] {
        const LogHome home("pemologfiles-reopen");
        PemoSpdLog& log = PemoSpdLog::getLoger();
        log.setRepeatWindow(std::chrono::milliseconds(-5));
        EXPECT_EQ(log.repeatWindow(), std::chrono::milliseconds(0));
        const std::string path = home.open();
        ASSERT_FALSE(path.empty());
        PEMO_LOG(1, "queued before reopening");
        PEMO_LOG(1, "queued before reopening");
        ASSERT_FALSE(home.open().empty());
        PEMO_LOG(1, "after reopening");
        log.flush_log();
        const std::string text = readFile(path);
        std::size_t count = 0;
        for (auto at = text.find("queued before reopening //"); at != std::string::npos;
             at = text.find("queued before reopening //", at + 1))
            ++count;
        EXPECT_EQ(count, 2u) << text;
        EXPECT_NE(text.find("after reopening //"), std::string::npos) << text;
        EXPECT_EQ(text.find("(repeated"), std::string::npos) << text;
    });
}

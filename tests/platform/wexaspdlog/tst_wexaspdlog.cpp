// The logger set-up layer: level names and patterns as the sinks write them, console colours,
// rotation, flushing, shutdown and registration.
#include <wexaspdlog/spdlogbase.h>

#include <gtest/gtest.h>

#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Only the console pattern carries the colour range markers. Both patterns share the same fields,
// which is why the tests can compare them through shape().
constexpr char kFilePattern[] = "%Y-%m-%d %H:%M:%S.%e [%t] [%l] [%n] %v";
// Everything between %^ and %$ is painted by a colour sink. The markers enclose the whole line
// here, so the colour code comes first and the reset stands right before the line end.
constexpr char kConsolePattern[] = "%^%H:%M:%S.%e [%t] [%l] [%n] %v%$";

// A file that cannot be opened reads as an empty string, so a missing log shows up in the tests as
// missing text, not as an error of its own.
std::string readText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline that ends the last line adds no empty entry, and a missing or empty file gives an
// empty vector.
std::vector<std::string> readLines(const fs::path &path)
{
    std::vector<std::string> lines;
    std::istringstream in(readText(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text with every run of digits written as one '9': times and thread ids vary, their
// places do not.
std::string shape(const std::string &text)
{
    // For example "12:05:09.123" becomes "9:9:9.9". Digits in the message itself change too, so
    // "{0}" becomes "{9}" and expected texts must be written that way.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (!digit)
            out += text[i];
        else if (i == 0 || !(text[i - 1] >= '0' && text[i - 1] <= '9'))
            out += '9';
    }
    return out;
}

// Passing a string view hands the text over as a finished message. Braces in it are therefore not
// read as format fields, which the test with "{}" and "{0}" relies on.
void logPlain(const std::shared_ptr<spdlog::logger> &logger, spdlog::level::level_enum level, const std::string &text)
{
    logger->log(level, spdlog::string_view_t(text.data(), text.size()));
}

// Gives each test its own folder and a logger name equal to the test's name, because spdlog's
// registry of names is shared by the whole process.
class SpdlogBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and the string holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "wexaspdlog-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    void TearDown() override
    {
        // The logger goes first so that its sinks are done with their files before the folder is
        // removed. A failed removal is ignored and does not fail the test.
        m_log.shutdownLogger();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_dir;
    std::string m_name;
    Wexa::SpdlogBase m_log;
};

TEST_F(SpdlogBaseTest, everyLevelIsWrittenWithItsFiveCharacterName)
{
    const fs::path file = m_dir / "levels.log";
    // The pattern holds just the level and the text, so whole lines can be compared without
    // masking times. 20971520 bytes are 20 MiB, far more than is written here, so nothing rotates.
    m_log.appendRotatingFileSink(0, "[%l] %v", file.string(), 20971520, 50);
    m_log.setupLogger(m_name);

    const struct
    {
        spdlog::level::level_enum level;
        const char *line;
    } cases[] = {
        {spdlog::level::trace, "[TRACE] m"},    {spdlog::level::debug, "[DEBUG] m"},
        {spdlog::level::info, "[INFO ] m"},     {spdlog::level::warn, "[WARN ] m"},
        {spdlog::level::err, "[ERROR] m"},      {spdlog::level::critical, "[FATAL] m"},
        {spdlog::level::off, "[OFF  ] m"},
    };
    // "off" is no level a logger writes at, so that message goes to the sink directly.
    for (const auto &c : cases) {
        if (c.level == spdlog::level::off) {
            m_log.logger()->sinks()[0]->log(spdlog::details::log_msg("n", c.level, "m"));
            // The direct call bypasses the logger and with it the flush after each message, so the
            // sink is flushed by hand before the file is read.
            m_log.logger()->sinks()[0]->flush();
        } else {
            logPlain(m_log.logger(), c.level, "m");
        }
    }

    // The logger flushes after every message by itself.
    const std::vector<std::string> lines = readLines(file);
    // The count is asserted first because the loop below uses the line index to look into cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].line);
}

TEST_F(SpdlogBaseTest, levelSettingDropsLowerMessagesBeforeAndAfterSetup)
{
    const fs::path file = m_dir / "level.log";
    // Zero is spdlog's trace level, so an object nobody has configured lets every level through.
    EXPECT_EQ(m_log.level(), 0);
    m_log.setLevel(spdlog::level::info); // before the logger exists: kept for it
    m_log.appendRotatingFileSink(0, "[%l] %v", file.string(), 20971520, 50);
    m_log.setupLogger(m_name);
    logPlain(m_log.logger(), spdlog::level::debug, "debug dropped");
    logPlain(m_log.logger(), spdlog::level::info, "info kept");
    m_log.setLevel(spdlog::level::err); // a running logger follows at once
    logPlain(m_log.logger(), spdlog::level::warn, "warn dropped");
    logPlain(m_log.logger(), spdlog::level::err, "error kept");
    m_log.setLevel(42); // no level: everything again
    EXPECT_EQ(m_log.level(), 0);
    logPlain(m_log.logger(), spdlog::level::trace, "trace kept");
    // Five messages were logged at three different settings; the debug and the warn message are
    // the two that must be missing.
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"[INFO ] info kept", "[ERROR] error kept", "[TRACE] trace kept"}));
}

TEST_F(SpdlogBaseTest, filePatternWritesTimeThreadLevelNameAndPlainText)
{
    const fs::path file = m_dir / "Tiven.log";
    m_log.appendRotatingFileSink(0, kFilePattern, file.string(), 20971520, 50);
    // Set up without a name, the logger is called "Tiven", and that name must appear in the [%n]
    // field.
    m_log.setupLogger();
    EXPECT_EQ(m_log.logger()->name(), "Tiven");

    // The line break inside the message is written as it is, so two messages give three lines, and
    // the second line carries no time or level prefix.
    logPlain(m_log.logger(), spdlog::level::info, "braces {} and {0} stay\n//main.cpp:int main()#12");
    logPlain(m_log.logger(), spdlog::level::critical, "last words");

    const std::vector<std::string> lines = readLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(shape(lines[0]), "9-9-9 9:9:9.9 [9] [INFO ] [Tiven] braces {} and {9} stay");
    EXPECT_EQ(lines[1], "//main.cpp:int main()#12");
    EXPECT_EQ(shape(lines[2]), "9-9-9 9:9:9.9 [9] [FATAL] [Tiven] last words");
}

// Captures what is written to one file descriptor while in scope.
class FdCapture
{
public:
    FdCapture(int fd, const fs::path &file)
        : m_fd(fd)
        , m_file(file)
    {
        // Text still buffered in C streams is pushed out first, otherwise it would land in the
        // capture file. The original descriptor is then kept as a duplicate, and fd is made to
        // refer to the file.
        std::fflush(nullptr);
        m_saved = ::dup(fd);
        const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(target, fd);
        ::close(target);
    }
    // Puts the descriptor back even when a test leaves its scope early, before finish() was
    // called.
    ~FdCapture() { restore(); }

    std::string finish()
    {
        // Restoring comes before reading because it flushes the streams into the file.
        restore();
        return readText(m_file);
    }

private:
    void restore()
    {
        // A negative value means the descriptor is already back, so the destructor does nothing
        // after finish().
        if (m_saved < 0)
            return;
        // Must run while fd still refers to the file; after the dup2 below, buffered text would go
        // to the original output and be missing from the capture.
        std::fflush(nullptr);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_fd;
    fs::path m_file;
    int m_saved = -1;
};

TEST_F(SpdlogBaseTest, consoleSinkColoursTheRangeAndPicksItsStream)
{
    // Kind 0 writes to standard output, while 1 and the otherwise unused 7 both go to standard
    // error.
    const struct
    {
        int kind;
        int fd;
    } cases[] = {{0, STDOUT_FILENO}, {1, STDERR_FILENO}, {7, STDERR_FILENO}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case has its own object and logger name, so exactly one sink is expected and the
        // cases do not share a registered name.
        Wexa::SpdlogBase log;
        log.appendConsoleSink(c.kind, kConsolePattern);
        log.setupLogger(m_name + std::to_string(c.kind));
        ASSERT_EQ(log.logger()->sinks().size(), 1u);
        // The cast goes to the common base of the stdout and stderr colour sinks, so one check
        // serves both streams.
        auto *colour =
            dynamic_cast<spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex> *>(log.logger()->sinks()[0].get());
        ASSERT_NE(colour, nullptr);
        // Left to itself, the sink drops colours when its stream is not a terminal, which is usual
        // in automated test runs.
        colour->set_color_mode(spdlog::color_mode::always);

        FdCapture capture(c.fd, m_dir / "console.txt");
        logPlain(log.logger(), spdlog::level::info, "shown");
        const std::string text = capture.finish();
        log.shutdownLogger();

        // Info is green ("\x1b[32m") up to the reset ("\x1b[m").
        EXPECT_EQ(text.rfind("\x1b[32m", 0), 0u) << text;
        // shape() also rewrites the colour code, so "\x1b[32m" reads "\x1b[9m" here; that is why
        // the exact green is checked separately above. The 9 after the name is the kind appended
        // to it.
        EXPECT_EQ(shape(text), "\x1b[9m9:9:9.9 [9] [INFO ] [" + shape(m_name) + "9] shown\x1b[m\n") << text;
    }
}

TEST_F(SpdlogBaseTest, rotationNumbersReachTheFileSink)
{
    const fs::path file = m_dir / "rotate.log";
    // The program's numbers are accepted as they are...
    m_log.appendRotatingFileSink(0, kFilePattern, (m_dir / "big.log").string(), 20971520, 50);
    // ...and small ones show that size and count are the sink's: 200 bytes a file, two old files.
    m_log.appendRotatingFileSink(0, "%v", file.string(), 200, 2);
    m_log.setupLogger(m_name);
    ASSERT_EQ(m_log.logger()->sinks().size(), 2u);
    for (const auto &sink : m_log.logger()->sinks())
        EXPECT_NE(dynamic_cast<spdlog::sinks::rotating_file_sink_mt *>(sink.get()), nullptr);

    // Each line is 49 characters and a newline, 50 bytes, so four fill a file of 200. Twenty lines
    // need five files, of which the current one and two old ones remain: "q" to "t", "m" to "p"
    // and "i" to "l". The first eight lines are gone.
    for (int i = 0; i < 20; ++i)
        logPlain(m_log.logger(), spdlog::level::info, std::string(49, static_cast<char>('a' + i)));

    EXPECT_TRUE(fs::exists(m_dir / "rotate.1.log"));
    EXPECT_TRUE(fs::exists(m_dir / "rotate.2.log"));
    EXPECT_FALSE(fs::exists(m_dir / "rotate.3.log"));
    EXPECT_LE(fs::file_size(file), 200u);
    // The twentieth line is made of 'a' + 19, which is 't', so the newest text is in the file
    // without a number.
    EXPECT_EQ(readLines(file).back(), std::string(49, 't'));
    EXPECT_EQ(readLines(m_dir / "big.log").size(), 20u);
}

TEST_F(SpdlogBaseTest, fileSinkThatCannotOpenIsLeftOutAndTheRestWorks)
{
    const fs::path good = m_dir / "good.log";
    // The temporary stream closes at the end of this statement. With a regular file of that name
    // in place, no folder can be made there and the sink below it cannot open.
    std::ofstream(m_dir / "plain-file") << "not a folder";
    m_log.appendRotatingFileSink(0, "%v", (m_dir / "plain-file" / "x.log").string(), 1024, 2);
    m_log.appendRotatingFileSink(0, "%v", (m_dir / "x.log").string(), 1024, 300000); // more files than spdlog allows
    m_log.appendRotatingFileSink(0, "%v", good.string(), 1024, 2);
    m_log.setupLogger(m_name);
    // Two of the three requested sinks fail, and only the good one reaches the logger.
    EXPECT_EQ(m_log.logger()->sinks().size(), 1u);
    logPlain(m_log.logger(), spdlog::level::warn, "still logged");
    EXPECT_EQ(readLines(good), std::vector<std::string>{"still logged"});
}

TEST_F(SpdlogBaseTest, loggerIsNeverNullAndSetupRegistersATraceLevelLogger)
{
    const auto idle = m_log.logger();
    ASSERT_NE(idle, nullptr);
    // The loop also passes for a logger with no sinks at all; what matters is that no real output
    // is attached before set-up.
    for (const auto &sink : idle->sinks())
        EXPECT_NE(dynamic_cast<spdlog::sinks::null_sink_mt *>(sink.get()), nullptr);
    logPlain(idle, spdlog::level::info, "goes nowhere");

    m_log.appendRotatingFileSink(0, "%v", (m_dir / "a.log").string(), 1024, 2);
    m_log.setupLogger(m_name);
    // This copy keeps the first logger alive, so the comparison after the second set-up cannot be
    // fooled by a new object at the same address.
    const auto logger = m_log.logger();
    EXPECT_EQ(logger->name(), m_name);
    EXPECT_EQ(logger->level(), spdlog::level::trace);
    // Flushing from trace upwards means after every message, which lets these tests read a file
    // right after logging.
    EXPECT_EQ(logger->flush_level(), spdlog::level::trace);
    EXPECT_EQ(spdlog::get(m_name), logger);

    // A second set-up under the same name replaces the registered logger.
    m_log.setupLogger(m_name);
    EXPECT_NE(m_log.logger(), logger);
    EXPECT_EQ(spdlog::get(m_name), m_log.logger());
}

TEST_F(SpdlogBaseTest, shutdownFlushesDropsTheLoggerAndForgetsTheSinks)
{
    const fs::path file = m_dir / "shutdown.log";
    m_log.appendRotatingFileSink(0, "%v", file.string(), 1 << 20, 2);
    m_log.setupLogger(m_name);
    // Held past the shutdown so that the later comparison is made against a logger that still
    // exists.
    const auto before = m_log.logger();
    for (int i = 0; i < 5; ++i)
        logPlain(before, spdlog::level::debug, "line " + std::to_string(i));

    m_log.shutdownLogger();
    EXPECT_EQ(readLines(file).size(), 5u);
    EXPECT_EQ(spdlog::get(m_name), nullptr);
    ASSERT_NE(m_log.logger(), nullptr);
    EXPECT_NE(m_log.logger(), before);
    // There is still a logger to call after shutdown, but its messages must not reach the old
    // file, so the count stays at five.
    logPlain(m_log.logger(), spdlog::level::err, "after shutdown");
    EXPECT_EQ(readLines(file).size(), 5u);

    // The sinks are gone: a new logger starts without them.
    m_log.setupLogger(m_name);
    EXPECT_TRUE(m_log.logger()->sinks().empty());
}

TEST_F(SpdlogBaseTest, linesFromManyThreadsStayWhole)
{
    const fs::path file = m_dir / "threads.log";
    // 16 MiB is ample for a thousand short lines, so no rotation splits them over several files.
    m_log.appendRotatingFileSink(0, "[%l] %v", file.string(), 1 << 24, 2);
    m_log.setupLogger(m_name);
    constexpr int kThreads = 4;
    constexpr int kLines = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread fetches the logger anew for every line, so the accessor is used concurrently
        // as well as the sink.
        threads.emplace_back([this, t] {
            for (int i = 0; i < kLines; ++i)
                logPlain(m_log.logger(), spdlog::level::info, "thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto &thread : threads)
        thread.join();

    const std::vector<std::string> lines = readLines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    // With the numbers masked, every intact line has the same shape, and a line mixed from two
    // threads would differ. The order of the lines is not checked.
    for (const std::string &line : lines)
        ASSERT_EQ(shape(line), "[INFO ] thread 9 line 9") << line;
}

TEST(SpdlogApplication, isOneObjectPerProcess)
{
    Wexa::SpdlogBase &first = Wexa::SpdlogApplication::instance();
    EXPECT_EQ(&first, &Wexa::SpdlogApplication::instance());
    EXPECT_NE(first.logger(), nullptr);
}

} // namespace

#pragma once

// PemoSpdLog: the device server's process-wide logger, on spdlog.
//
// What callers rely on:
// - getLoger() returns a valid object on every call, from any thread.
// - addLogtoPemoSpdLog() writes one printf-formatted line tagged with the level, the
//   calling function's qualified name (taken from the signature the caller passes) and
//   the source line; it never throws and does not block for long. Lines reach the log
//   file only after initAppLogConfig() and only from the file level up (the setting
//   "[LogCFG] Level"); a line that nothing would take is not even formatted. A caller
//   only queues its line; the file gets it within about 100 ms, a failure line (level 3
//   and up) before the call returns, together with every line queued before it.
// - The file reads "13:49:24.430 18048 I text //Class::method:217" (local time with
//   milliseconds, thread id, level letter: T detail, I progress, W warning, E failure,
//   F above; text, calling function and line); the date stands on a line of its own at the top of each file
//   and at each new day. A text that the same call site writes again within the repeat
//   window is counted, not written; its count follows as one line "<text> (repeated N
//   times in the last M s)" when the window ends, when it has to make room for others,
//   and on flush_log(). Failures are counted the same way: the first of a window is
//   written at once. The observer sees every line.
// - add16StrLogtoList() writes a byte string as one line of upper-case hex pairs.
// - flush_log() returns when every line written so far is on disk.
//
// Levels are taken by number. The server code passes 0 for step-by-step detail,
// 1 for normal progress, 2 for warnings and 3 for failures; the names below are the
// ones the log file shows for each number.

#include "pemologger_global.h"

#include <chrono>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

enum em_LOG_LEVEL {
    LOG_LEVEL_TRACE = 0,
    LOG_LEVEL_DEBUG = 1,
    LOG_LEVEL_INFO = 2,
    LOG_LEVEL_WARN = 3,
    LOG_LEVEL_ERROR = 4,
    LOG_LEVEL_FATAL = 5,
    LOG_LEVEL_OFF = 6
};

#ifndef __FUNCSIG__
// Code written against the logger passes the full signature of the calling function.
#define __FUNCSIG__ __PRETTY_FUNCTION__
#endif

// Call-site helpers: level, then the printf format and its arguments. The arguments are
// worked out only for a line that is written: a line below the level costs no copy of a
// port name or text built for it.
#define PEMO_LOG(level, ...) PEMO_LOG_WANTED_(addLogtoPemoSpdLog, level, __VA_ARGS__)
#define PEMO_LOG_HEX(level, ...) PEMO_LOG_WANTED_(add16StrLogtoList, level, __VA_ARGS__)
#define PEMO_LOG_WANTED_(method, level, ...) \
    do { \
        PemoSpdLog& pemoLogger_ = PemoSpdLog::getLoger(); \
        const int pemoLevel_ = static_cast<int>(level); \
        if (pemoLogger_.isWanted(pemoLevel_)) \
            pemoLogger_.method(pemoLevel_, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__); \
    } while (false)

// function, as every caller passes it, is the calling function's __PRETTY_FUNCTION__: a
// string that lives as long as the program (the writer keeps it, and the name it gives,
// by address).
class PEMOLOGGER_EXPORT PemoSpdLog
{
public:
    // Receives every line that passes the level threshold, whatever the file level and
    // also before initAppLogConfig(); used by tests and tools that watch the log.
    // function is the text the caller passed (the signature); the file shows its
    // qualified name.
    using LineObserver = std::function<void(int level, const std::string& function, int line, const std::string& text)>;

    static PemoSpdLog& getLoger();

    void addLogtoPemoSpdLog(em_LOG_LEVEL level, const char* function, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    void addLogtoPemoSpdLog(int level, const char* function, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));

    void add16StrLogtoList(em_LOG_LEVEL level, const char* function, int line, const std::string& bytes);
    void add16StrLogtoList(int level, const char* function, int line, const std::string& bytes);
    void add16StrLogtoList(em_LOG_LEVEL level, const char* function, int line, const char* data, int length);
    void add16StrLogtoList(int level, const char* function, int line, const char* data, int length);

    // Opens "<data folder>/<companyName>/<programName>/log/<logFileName>" (rotating files),
    // the data folder being $XDG_DATA_HOME or ~/.local/share. settingsPath is kept for the
    // banner only. False when the folder or file cannot be made; the logger then stays closed.
    bool initAppLogConfig(const std::string& settingsPath, const std::string& programName,
                          const std::string& logFileName, const std::string& companyName);

    // The folder the log file is written to; empty before initAppLogConfig().
    void getLogPath(std::string& path) const;

    // Also writes the summaries of the lines being counted, so the file is complete.
    void flush_log();
    // Final flush; the file is closed and later lines go nowhere but to the observer.
    void releaseApplicationLog();

    bool isOpen() const;
    // Lines below this level are dropped before formatting, for the file and the
    // observer alike (default 0: everything).
    void setLevelThreshold(int level);
    int levelThreshold() const;
    // Lines below this level are not written to the file (default 0: everything); the
    // server sets it from its settings.
    void setFileLevel(int level);
    int fileLevel() const;
    // How long repeats of a line are counted before their summary is written; zero
    // writes every line. The server sets it from its settings.
    static constexpr int kDefaultRepeatWindowSeconds = 600;
    void setRepeatWindow(std::chrono::milliseconds window);
    std::chrono::milliseconds repeatWindow() const;
    // Replaces the observer of every line; returns once calls of the previous one under
    // way on other threads have ended, so it is not called afterwards.
    void setLineObserver(LineObserver observer);

    // Hex text of a byte string: "AA 55 01" (upper case, one blank between bytes).
    static std::string toHexText(const char* data, std::size_t length);
    // The qualified name in a function signature as the compiler writes it:
    // "void A::B::f(int) const" gives "A::B::f", "std::vector<T> C<T>::g(T) [with T = int]"
    // gives "C<T>::g", a lambda "A::f(int)::<lambda()>" gives "A::f::<lambda()>".
    // A text that is no signature comes back as it is.
    static std::string qualifiedName(const char* signature);

    // Whether a line of this level is written (to the file or to the observer); the
    // call-site helpers ask before they work out a line's arguments.
    bool isWanted(int level) const;

    PemoSpdLog(const PemoSpdLog&) = delete;
    PemoSpdLog& operator=(const PemoSpdLog&) = delete;

private:
    PemoSpdLog();
    ~PemoSpdLog();

    struct Private;
    void writeLine(int level, const char* function, int line, std::string text);
    void vwrite(int level, const char* function, int line, const char* format, va_list args);

    Private* d;
};

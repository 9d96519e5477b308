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
//   only queues its line (through PEMO_LOG: a copy of the format and the arguments,
//   which the writer formats); the file gets it within about 100 ms, a failure line
//   (level 3 and up) before the call returns, together with every line queued before it.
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
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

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
// port name or text built for it. PEMO_LOG copies the format and its arguments at the
// call and leaves the formatting to the log's writer (see addLine); the format is checked
// against the arguments at compile time as for printf.
#define PEMO_LOG(level, ...) \
    do { \
        PemoSpdLog& pemoLogger_ = PemoSpdLog::getLoger(); \
        const int pemoLevel_ = static_cast<int>(level); \
        if (pemoLogger_.isWanted(pemoLevel_)) { \
            if (false) \
                pemoLogger_.addLogtoPemoSpdLog(pemoLevel_, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__); \
            pemoLogger_.addLine(pemoLevel_, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__); \
        } \
    } while (false)
#define PEMO_LOG_HEX(level, ...) \
    do { \
        PemoSpdLog& pemoLogger_ = PemoSpdLog::getLoger(); \
        const int pemoLevel_ = static_cast<int>(level); \
        if (pemoLogger_.isWanted(pemoLevel_)) \
            pemoLogger_.add16StrLogtoList(pemoLevel_, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__); \
    } while (false)

// A line's format and arguments packed into one string, as addLine keeps them until the
// writer formats them: the format with its end, then each argument in order. A number
// is kept as its bytes; a text (any pointer to char) as a mark byte (0 for a null
// pointer) and, when not null, its characters with their end, since the caller's text
// may be gone by the time the line is formatted. A text is copied up to its end, so it
// must have one even where a precision ("%.4s") prints less of it.
namespace PemoLogPacking {

// An argument's type as "..." passes it (an array as a pointer to its elements).
template <class T>
using Bare = std::remove_cv_t<std::decay_t<const T&>>;

template <class T>
constexpr bool isText()
{
    using B = Bare<T>;
    if constexpr (std::is_pointer_v<B>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<B>>;
        return std::is_same_v<Pointee, char> || std::is_same_v<Pointee, signed char> || std::is_same_v<Pointee, unsigned char>;
    }
    return false;
}

// How an argument is kept: a text as const char*, anything else as itself.
template <class T>
using Stored = std::conditional_t<isText<T>(), const char*, Bare<T>>;

template <class T>
std::size_t sizeOf(T value)
{
    if constexpr (isText<T>()) {
        return value ? 2 + std::strlen(reinterpret_cast<const char*>(value)) : 1;
    } else {
        static_assert(std::is_arithmetic_v<Bare<T>> || std::is_enum_v<Bare<T>>,
                      "a log line takes numbers and texts (pointers to char) only");
        return sizeof(Bare<T>);
    }
}

template <class T>
void put(char*& out, T value)
{
    if constexpr (isText<T>()) {
        const char* text = reinterpret_cast<const char*>(value);
        *out++ = text ? 1 : 0;
        if (text) {
            const std::size_t length = std::strlen(text) + 1;
            std::memcpy(out, text, length);
            out += length;
        }
    } else {
        const Bare<T> copy = value;
        std::memcpy(out, &copy, sizeof copy);
        out += sizeof copy;
    }
}

template <class T>
T take(const char*& in)
{
    if constexpr (std::is_same_v<T, const char*>) {
        if (*in++ == 0)
            return nullptr;
        const char* text = in;
        in += std::strlen(text) + 1;
        return text;
    } else {
        T value;
        std::memcpy(&value, in, sizeof value);
        in += sizeof value;
        return value;
    }
}

// printf of the kept format and arguments (a text over 1023 characters is made in a
// buffer of its size).
PEMOLOGGER_EXPORT std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

template <class... Kept>
std::string unpack(const std::string& packed)
{
    const char* in = packed.c_str();
    const char* format = in;
    in += std::strlen(format) + 1;
    // Braced initialisation takes the arguments in order.
    const std::tuple<Kept...> values{take<Kept>(in)...};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return std::apply([format](const Kept&... value) { return formatted(format, value...); }, values);
#pragma GCC diagnostic pop
}

template <class... Args>
std::string pack(const char* format, const Args&... args)
{
    if (!format)
        format = "";
    const std::size_t formatLength = std::strlen(format) + 1;
    std::string packed;
    packed.resize(formatLength + (std::size_t(0) + ... + sizeOf<Bare<Args>>(args)));
    char* out = packed.data();
    std::memcpy(out, format, formatLength);
    out += formatLength;
    (put<Bare<Args>>(out, args), ...);
    return packed;
}

} // namespace PemoLogPacking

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

    // As addLogtoPemoSpdLog, but only the format and the arguments are copied here (texts
    // included); the log's writer formats the line, so a caller's line costs it no
    // printf. With an observer the line is formatted at once, for the observer's call.
    template <class... Args>
    void addLine(int level, const char* function, int line, const char* format, const Args&... args)
    {
        addPacked(level, function, line, &PemoLogPacking::unpack<PemoLogPacking::Stored<Args>...>,
                  PemoLogPacking::pack(format, args...));
    }
    using PackedFormatter = std::string (*)(const std::string& packed);
    void addPacked(int level, const char* function, int line, PackedFormatter format, std::string packed);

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
    // text is the line's text, or with packed its packed format and arguments.
    void writeLine(int level, const char* function, int line, std::string text, PackedFormatter packed = nullptr);
    void vwrite(int level, const char* function, int line, const char* format, va_list args);

    Private* d;
};

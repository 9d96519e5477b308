#include "pemologger/pemospdlog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr std::size_t kMaxFileSize = 20u * 1024u * 1024u;
constexpr std::size_t kMaxFiles = 50;

spdlog::level::level_enum toSpdLevel(int level)
{
    switch (level) {
    case LOG_LEVEL_TRACE: return spdlog::level::trace;
    case LOG_LEVEL_DEBUG: return spdlog::level::debug;
    case LOG_LEVEL_INFO: return spdlog::level::info;
    case LOG_LEVEL_WARN: return spdlog::level::warn;
    case LOG_LEVEL_ERROR: return spdlog::level::err;
    case LOG_LEVEL_FATAL: return spdlog::level::critical;
    default: return spdlog::level::off;
    }
}

// mkdir -p; true when the folder exists afterwards.
bool makePath(const std::string& path)
{
    std::string partial;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty()) {
                if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
                    return false;
            }
        }
        if (i < path.size())
            partial.push_back(path[i]);
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string dataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share";
    return "/tmp";
}

bool isIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Where the parameter list of the name starting at from opens: the first '(' outside
// template arguments that is neither part of an operator's name nor the group of a
// returned function pointer ("void (* f(int))(int)"). operatorAt is where an operator
// name starts (its text may hold blanks and angle brackets), else npos.
std::size_t findParameterList(std::string_view text, std::size_t from, std::size_t& operatorAt)
{
    constexpr std::string_view kOperator = "operator";
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    constexpr std::string_view kSymbols = "<>=!+-*/%^&|~[],";
    operatorAt = std::string_view::npos;
    int angles = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'o' && text.compare(i, kOperator.size(), kOperator) == 0 && (i == 0 || !isIdentifierChar(text[i - 1]))
            && (i + kOperator.size() == text.size() || !isIdentifierChar(text[i + kOperator.size()]))) {
            operatorAt = i;
            i += kOperator.size();
            if (text.compare(i, 2, "()") == 0) {
                ++i;
            } else if (i < text.size() && text[i] == ' ') {
                // A conversion or "new"/"delete": the name runs up to the parameter list.
                while (i + 1 < text.size() && text[i + 1] != '(')
                    ++i;
            } else {
                while (i + 1 < text.size() && kSymbols.find(text[i + 1]) != std::string_view::npos)
                    ++i;
            }
            continue;
        }
        if (c == '<') {
            ++angles;
        } else if (c == '>') {
            if (angles > 0)
                --angles;
        } else if (c == '(' && angles == 0) {
            if (text.compare(i, kAnonymous.size(), kAnonymous) == 0) {
                i += kAnonymous.size() - 1;
                continue;
            }
            if (i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '&'))
                continue;
            return i;
        }
    }
    return std::string_view::npos;
}

// The start of the name that ends at end: after the last blank or unmatched '(' outside
// template arguments and parenthesised groups, at from at the earliest.
std::size_t nameStart(std::string_view text, std::size_t from, std::size_t end)
{
    int angles = 0;
    int groups = 0;
    for (std::size_t i = end; i > from; --i) {
        const char c = text[i - 1];
        if (c == '>') {
            ++angles;
        } else if (c == '<') {
            if (angles > 0)
                --angles;
        } else if (c == ')') {
            ++groups;
        } else if (c == '(') {
            if (groups == 0)
                return i;
            --groups;
        } else if (c == ' ' && angles == 0 && groups == 0) {
            return i;
        }
    }
    return from;
}

// The ')' that closes the '(' at open, else npos.
std::size_t closingParenthesis(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// An installed observer and the number of its calls under way (guarded by Private::mutex).
struct ObserverSlot
{
    explicit ObserverSlot(PemoSpdLog::LineObserver f) : function(std::move(f)) {}
    const PemoSpdLog::LineObserver function;
    int calls = 0;
};

// The observer slot this thread is calling, and how deeply nested.
thread_local const ObserverSlot* t_callingSlot = nullptr;
thread_local int t_callingDepth = 0;

} // namespace

struct PemoSpdLog::Private
{
    mutable std::mutex mutex; // guards logger replacement, path and observer
    std::condition_variable observerIdle; // signalled when an observer's last call returns
    std::shared_ptr<spdlog::logger> logger;
    std::string logPath;
    std::shared_ptr<ObserverSlot> observer;
    std::atomic<int> threshold{LOG_LEVEL_TRACE};
    std::atomic<int> fileLevel{LOG_LEVEL_TRACE};
    std::atomic<bool> open{false};
    std::atomic<bool> observed{false};
};

PemoSpdLog& PemoSpdLog::getLoger()
{
    // Never destroyed: threads may still log while the process runs its exit handlers.
    static PemoSpdLog* instance = new PemoSpdLog;
    return *instance;
}

PemoSpdLog::PemoSpdLog() : d(new Private) {}

PemoSpdLog::~PemoSpdLog()
{
    delete d;
}

void PemoSpdLog::addLogtoPemoSpdLog(em_LOG_LEVEL level, const char* function, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite(static_cast<int>(level), function, line, format, args);
    va_end(args);
}

void PemoSpdLog::addLogtoPemoSpdLog(int level, const char* function, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite(level, function, line, format, args);
    va_end(args);
}

void PemoSpdLog::vwrite(int level, const char* function, int line, const char* format, va_list args)
{
    if (!isWanted(level))
        return;
    if (!format)
        format = "";
    char stackBuffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    if (needed < 0) {
        writeLine(level, function, line, format);
        return;
    }
    if (static_cast<std::size_t>(needed) < sizeof stackBuffer) {
        writeLine(level, function, line, std::string(stackBuffer, static_cast<std::size_t>(needed)));
        return;
    }
    std::vector<char> heapBuffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(heapBuffer.data(), heapBuffer.size(), format, args);
    writeLine(level, function, line, std::string(heapBuffer.data(), static_cast<std::size_t>(needed)));
}

bool PemoSpdLog::isWanted(int level) const
{
    if (level < d->threshold.load(std::memory_order_relaxed) || level >= LOG_LEVEL_OFF)
        return false;
    if (d->observed.load(std::memory_order_acquire))
        return true;
    return d->open.load(std::memory_order_acquire) && level >= d->fileLevel.load(std::memory_order_relaxed);
}

std::string PemoSpdLog::toHexText(const char* data, std::size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    if (!data || length == 0)
        return text;
    text.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (i)
            text.push_back(' ');
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

std::string PemoSpdLog::qualifiedName(const char* signature)
{
    if (!signature)
        return std::string();
    std::string_view text(signature);
    const std::size_t with = text.rfind(" [with ");
    if (with != std::string_view::npos && text.back() == ']')
        text = text.substr(0, with);
    std::string name;
    std::size_t from = 0;
    for (;;) {
        std::size_t operatorAt = std::string_view::npos;
        const std::size_t open = findParameterList(text, from, operatorAt);
        if (open == std::string_view::npos) {
            if (from == 0)
                return signature; // no parameter list: not a signature
            // A segment after "::" without parameters ("<lambda()>", a local class).
            name.append(text.substr(from));
            return name;
        }
        const std::size_t start = nameStart(text, from, operatorAt != std::string_view::npos ? operatorAt : open);
        name.append(text.substr(start, open - start));
        const std::size_t close = closingParenthesis(text, open);
        if (close == std::string_view::npos || text.compare(close + 1, 2, "::") != 0)
            return name;
        // Something defined inside the function: a lambda or a local class.
        name.append("::");
        from = close + 3;
    }
}

void PemoSpdLog::add16StrLogtoList(em_LOG_LEVEL level, const char* function, int line, const std::string& bytes)
{
    add16StrLogtoList(static_cast<int>(level), function, line, bytes.data(), static_cast<int>(bytes.size()));
}

void PemoSpdLog::add16StrLogtoList(int level, const char* function, int line, const std::string& bytes)
{
    add16StrLogtoList(level, function, line, bytes.data(), static_cast<int>(bytes.size()));
}

void PemoSpdLog::add16StrLogtoList(em_LOG_LEVEL level, const char* function, int line, const char* data, int length)
{
    add16StrLogtoList(static_cast<int>(level), function, line, data, length);
}

void PemoSpdLog::add16StrLogtoList(int level, const char* function, int line, const char* data, int length)
{
    if (!isWanted(level))
        return;
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    writeLine(level, function, line, "len:" + std::to_string(size) + ", hex: " + toHexText(data, size));
}

void PemoSpdLog::writeLine(int level, const char* function, int line, const std::string& text)
{
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<ObserverSlot> observer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        logger = d->logger;
        observer = d->observer;
        if (observer)
            ++observer->calls;
    }
    const std::string name = qualifiedName(function);
    if (logger && level >= d->fileLevel.load(std::memory_order_relaxed)) {
        try {
            logger->log(toSpdLevel(level), "{} //{}:{}", text, name, line);
        } catch (...) {
            // A failing sink must never take the caller down.
        }
    }
    if (observer) {
        const ObserverSlot* const outerSlot = t_callingSlot;
        const int outerDepth = t_callingDepth;
        t_callingDepth = outerSlot == observer.get() ? outerDepth + 1 : 1;
        t_callingSlot = observer.get();
        try {
            observer->function(level, function ? function : "", line, text);
        } catch (...) {
        }
        t_callingSlot = outerSlot;
        t_callingDepth = outerDepth;
        std::lock_guard<std::mutex> lock(d->mutex);
        if (--observer->calls == 0)
            d->observerIdle.notify_all();
    }
}

bool PemoSpdLog::initAppLogConfig(const std::string& settingsPath, const std::string& programName,
                                  const std::string& logFileName, const std::string& companyName)
{
    const std::string program = programName.empty() ? std::string("server") : programName;
    const std::string fileName = logFileName.empty() ? program + ".log" : logFileName;
    std::string folder = dataHome();
    if (!companyName.empty())
        folder += "/" + companyName;
    folder += "/" + program + "/log";
    if (!makePath(folder))
        return false;

    std::shared_ptr<spdlog::logger> logger;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder + "/" + fileName, kMaxFileSize, kMaxFiles);
        logger = std::make_shared<spdlog::logger>(program, std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%t] [%l] %v");
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
    } catch (const std::exception&) {
        return false;
    }

    std::shared_ptr<spdlog::logger> previous;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        previous = d->logger;
        d->logger = logger;
        d->logPath = folder;
    }
    if (previous)
        previous->flush();
    d->open.store(true, std::memory_order_release);
    logger->info("log opened, settings: {}", settingsPath);
    return true;
}

void PemoSpdLog::getLogPath(std::string& path) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    path = d->logPath;
}

void PemoSpdLog::flush_log()
{
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        logger = d->logger;
    }
    if (logger) {
        try {
            logger->flush();
        } catch (...) {
        }
    }
}

void PemoSpdLog::releaseApplicationLog()
{
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        logger.swap(d->logger);
        d->open.store(false, std::memory_order_release);
    }
    if (logger) {
        try {
            logger->flush();
        } catch (...) {
        }
    }
}

bool PemoSpdLog::isOpen() const
{
    return d->open.load(std::memory_order_acquire);
}

void PemoSpdLog::setLevelThreshold(int level)
{
    d->threshold.store(level, std::memory_order_relaxed);
}

int PemoSpdLog::levelThreshold() const
{
    return d->threshold.load(std::memory_order_relaxed);
}

void PemoSpdLog::setFileLevel(int level)
{
    d->fileLevel.store(level, std::memory_order_relaxed);
}

int PemoSpdLog::fileLevel() const
{
    return d->fileLevel.load(std::memory_order_relaxed);
}

void PemoSpdLog::setLineObserver(LineObserver observer)
{
    std::shared_ptr<ObserverSlot> stored;
    if (observer)
        stored = std::make_shared<ObserverSlot>(std::move(observer));
    std::unique_lock<std::mutex> lock(d->mutex);
    const std::shared_ptr<ObserverSlot> previous = d->observer;
    d->observer = stored;
    d->observed.store(static_cast<bool>(stored), std::memory_order_release);
    // Other threads may be inside the previous observer; once this returns it is never
    // called again, so its owner may go away (calls of it on this very thread excepted).
    if (previous) {
        const int ownCalls = t_callingSlot == previous.get() ? t_callingDepth : 0;
        d->observerIdle.wait(lock, [&] { return previous->calls <= ownCalls; });
    }
}

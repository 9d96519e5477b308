#include "pemologger/pemospdlog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>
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

const char* levelName(int level)
{
    static const char* const names[] = {"trace", "debug", "info", "warning", "error", "critical", "off"};
    return level >= 0 && level <= LOG_LEVEL_OFF ? names[level] : "off";
}

// "2026-12-27 11:30:12.123 [4711] [debug] " (local time, the thread's system id): the
// date and time text is made once per second and thread.
void appendPrefix(std::string& out, int level)
{
    thread_local std::time_t t_second = -1;
    thread_local char t_secondText[32] = {};
    thread_local long t_threadId = static_cast<long>(::syscall(SYS_gettid));
    const auto now = std::chrono::system_clock::now();
    const std::time_t second = std::chrono::system_clock::to_time_t(now);
    if (second != t_second) {
        std::tm local {};
        ::localtime_r(&second, &local);
        std::strftime(t_secondText, sizeof t_secondText, "%Y-%m-%d %H:%M:%S", &local);
        t_second = second;
    }
    const auto millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    char tail[64];
    std::snprintf(tail, sizeof tail, ".%03d [%ld] [%s] ", millis, t_threadId, levelName(level));
    out.append(t_secondText);
    out.append(tail);
}

// The file side of the log. Callers compose their whole line and only append it to
// a queue under a short lock; a writer thread moves the queue into the rotating files
// every 100 ms. A failure line (level 3 and up), flush() and stop() write the queue at
// once on the calling thread and flush the file, so those lines are on disk when the
// call returns. Lines keep the order in which they were queued.
class FileWriter
{
public:
    explicit FileWriter(std::shared_ptr<spdlog::sinks::sink> sink) : m_sink(std::move(sink))
    {
        m_sink->set_pattern("%v");
        m_thread = std::thread([this] { run(); });
    }
    ~FileWriter() { stop(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void append(std::string line, bool urgent)
    {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_queue.push_back(std::move(line));
        }
        if (urgent)
            flush();
    }
    void flush()
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        writeQueued();
        try {
            m_sink->flush();
        } catch (...) {
        }
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
        else if (m_thread.joinable())
            m_thread.detach();
        flush();
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "log-writer");
        std::unique_lock<std::mutex> lock(m_queueMutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; });
            if (m_stop || m_queue.empty())
                continue;
            lock.unlock();
            {
                std::lock_guard<std::mutex> write(m_writeMutex);
                writeQueued();
            }
            lock.lock();
        }
    }
    // With m_writeMutex held: takes the queue as it is and writes it in order.
    void writeQueued()
    {
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            lines.swap(m_queue);
        }
        for (const std::string& line : lines) {
            try {
                m_sink->log(spdlog::details::log_msg(spdlog::string_view_t(), spdlog::level::info,
                                                     spdlog::string_view_t(line.data(), line.size())));
            } catch (...) {
                // A failing file must never take a caller down.
            }
        }
    }

    const std::shared_ptr<spdlog::sinks::sink> m_sink;
    std::mutex m_queueMutex;
    std::vector<std::string> m_queue;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::mutex m_writeMutex; // one batch at a time, so batches keep their order
    std::thread m_thread;
};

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
    std::shared_ptr<FileWriter> writer;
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
    std::shared_ptr<FileWriter> writer;
    std::shared_ptr<ObserverSlot> observer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        writer = d->writer;
        observer = d->observer;
        if (observer)
            ++observer->calls;
    }
    if (writer && level >= d->fileLevel.load(std::memory_order_relaxed)) {
        try {
            const std::string name = qualifiedName(function);
            std::string composed;
            composed.reserve(64 + text.size() + name.size());
            appendPrefix(composed, level);
            composed.append(text);
            composed.append(" //");
            composed.append(name);
            composed.push_back(':');
            composed.append(std::to_string(line));
            writer->append(std::move(composed), level >= LOG_LEVEL_WARN);
        } catch (...) {
            // A failing file must never take the caller down.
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

    std::shared_ptr<FileWriter> writer;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder + "/" + fileName, kMaxFileSize, kMaxFiles);
        writer = std::make_shared<FileWriter>(std::move(sink));
    } catch (const std::exception&) {
        return false;
    }

    std::shared_ptr<FileWriter> previous;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        previous = d->writer;
        d->writer = writer;
        d->logPath = folder;
    }
    if (previous)
        previous->stop();
    d->open.store(true, std::memory_order_release);
    std::string banner;
    appendPrefix(banner, LOG_LEVEL_INFO);
    banner += "log opened, settings: " + settingsPath;
    writer->append(std::move(banner), false);
    return true;
}

void PemoSpdLog::getLogPath(std::string& path) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    path = d->logPath;
}

void PemoSpdLog::flush_log()
{
    std::shared_ptr<FileWriter> writer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        writer = d->writer;
    }
    if (writer)
        writer->flush();
}

void PemoSpdLog::releaseApplicationLog()
{
    std::shared_ptr<FileWriter> writer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        writer.swap(d->writer);
        d->open.store(false, std::memory_order_release);
    }
    if (writer)
        writer->stop();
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

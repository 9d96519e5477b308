#include "pemologger/pemospdlog.h"
#include "pemologger/pemologrepeatfilter.h"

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
#include <unordered_map>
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

// The level letter in the file, after what the server's levels mean: T step-by-step
// detail (0), I progress (1), W warning (2), E failure (3), F anything above.
char levelLetter(int level)
{
    static const char letters[] = "TIWEFF";
    return level >= 0 && level < LOG_LEVEL_OFF ? letters[level] : '?';
}

// The line that opens each log file and each new day: the date and how to read a line.
std::string dateLine(const std::tm& local)
{
    char date[48];
    std::strftime(date, sizeof date, "%Y-%m-%d %z", &local);
    return std::string("---- ") + date + " ---- lines: time thread level(T detail, I progress, W warning, E failure) text //function:line";
}

std::tm localTime(std::time_t second)
{
    std::tm local {};
    ::localtime_r(&second, &local);
    return local;
}

// printf into a text; a text over 1023 characters is made in a buffer of its size, and a
// format printf cannot use is the text itself.
std::string formattedText(const char* format, va_list args)
{
    char stackBuffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    if (needed < 0)
        return format;
    if (static_cast<std::size_t>(needed) < sizeof stackBuffer)
        return std::string(stackBuffer, static_cast<std::size_t>(needed));
    std::string text(static_cast<std::size_t>(needed), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

long currentThreadId()
{
    thread_local const long id = static_cast<long>(::syscall(SYS_gettid));
    return id;
}

// The lock of the line queue. Every thread of the server takes it for each line, for
// no longer than an append: a waiter spins for that moment instead of sleeping, since
// waking a sleeping thread costs far more than the append (and a thread that waits
// here may be holding a lock every other client waits for). A holder that was
// preempted makes the waiters yield.
class QueueLock
{
    static void cpuRelax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

public:
    void lock()
    {
        for (int spins = 0; m_locked.exchange(true, std::memory_order_acquire); ) {
            while (m_locked.load(std::memory_order_relaxed)) {
                if (++spins < 256)
                    cpuRelax();
                else
                    std::this_thread::yield();
            }
        }
    }
    void unlock() { m_locked.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_locked{false};
};

// One line as a caller hands it over; the writer lays it out.
struct Record
{
    std::chrono::system_clock::time_point time;
    long thread = 0;
    int level = 0;
    int line = 0;
    const char* site = nullptr; // the function text the caller passed (a static string)
    std::string text; // with packed, the packed format and arguments until formatted
    PemoSpdLog::PackedFormatter packed = nullptr;
    bool plain = false; // the logger's own line: no function, never counted
};

// The file side of the log. Callers only append their line to a queue under a short
// lock; a writer thread lays the queue out into the rotating files every 100 ms. A
// failure line (level 3 and up), flush() and stop() write the queue at once on the
// calling thread and flush the file, so those lines are on disk when the call returns.
// Lines keep the order in which they were queued.
//
// A line reads "13:49:24.430 18048 I text //Class::method:217": local time with
// milliseconds, the thread's system id, the level letter, the text, the qualified name
// of the calling function and its line. The date stands in a line of its own at the
// top of each file and at each new day. Repeats of a text from the same call site are
// counted by a PemoLogRepeatFilter instead of written; flush() and stop() write what is
// being counted.
class FileWriter
{
public:
    explicit FileWriter(const std::string& path)
    {
        m_day = localTime(std::time(nullptr));
        spdlog::file_event_handlers handlers;
        // Also after each rotation: every file starts with its date.
        handlers.after_open = [this](const spdlog::filename_t&, std::FILE* file) {
            const std::string line = dateLine(m_day) + '\n';
            std::fwrite(line.data(), 1, line.size(), file);
        };
        m_sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileSize, kMaxFiles, false, handlers);
        m_sink->set_pattern("%v");
        m_thread = std::thread([this] { run(); });
    }
    ~FileWriter() { stop(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void append(Record record, bool urgent)
    {
        {
            std::lock_guard<QueueLock> lock(m_queueLock);
            // Taken under the lock, so times rise in the order lines are written.
            record.time = std::chrono::system_clock::now();
            m_queue.push_back(std::move(record));
        }
        if (urgent)
            write(false);
    }
    void setRepeatWindow(std::chrono::milliseconds window)
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        m_repeats.setWindow(window);
    }
    void flush() { write(true); }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_stopMutex);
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
        std::unique_lock<std::mutex> lock(m_stopMutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; });
            if (m_stop)
                continue;
            lock.unlock();
            {
                std::lock_guard<std::mutex> write(m_writeMutex);
                writeQueued();
                m_repeats.expire(PemoLogRepeatFilter::Clock::now(), m_summarySink);
                // Out of the file's buffer too: a line is in the file within the period.
                flushFile();
            }
            lock.lock();
        }
    }
    // Writes the queue; with all, also the summary of every text being counted.
    void write(bool all)
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        writeQueued();
        if (all)
            m_repeats.drain(PemoLogRepeatFilter::Clock::now(), m_summarySink);
        flushFile();
    }
    // With m_writeMutex held.
    void flushFile()
    {
        try {
            m_sink->flush();
        } catch (...) {
        }
    }
    // With m_writeMutex held: takes the queue as it is and writes it in order.
    void writeQueued()
    {
        // The queue and its spare trade places, so neither grows again under the lock.
        m_spare.clear();
        {
            std::lock_guard<QueueLock> lock(m_queueLock);
            m_spare.swap(m_queue);
        }
        if (m_spare.empty())
            return;
        const auto now = PemoLogRepeatFilter::Clock::now();
        for (Record& record : m_spare) {
            if (record.packed) {
                try {
                    record.text = record.packed(record.text);
                } catch (...) {
                    record.text.clear();
                }
                record.packed = nullptr;
            }
            if (record.plain) {
                put(record.time, record.thread, record.level, record.text, nullptr, 0);
                continue;
            }
            const std::string& name = nameOf(record.site);
            if (m_repeats.pass(record.level, record.thread, name, record.line, record.text, now, m_summarySink))
                put(record.time, record.thread, record.level, record.text, &name, record.line);
        }
        m_spare.clear();
    }
    // With m_writeMutex held: the qualified name of a call site, worked out once per site.
    const std::string& nameOf(const char* site)
    {
        if (!site)
            site = "";
        auto found = m_names.find(site);
        if (found != m_names.end())
            return found->second;
        if (m_names.size() >= kMaxNames)
            m_names.clear();
        return m_names.emplace(site, PemoSpdLog::qualifiedName(site)).first->second;
    }
    void putSummary(const PemoLogRepeatFilter::Summary& summary)
    {
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(summary.span).count();
        const std::string text = summary.text + " (repeated " + std::to_string(summary.count) + " times in the last " +
            std::to_string(seconds > 0 ? seconds : 1) + " s)";
        put(std::chrono::system_clock::now(), summary.thread, summary.level, text, &summary.site, summary.line);
    }
    // With m_writeMutex held: lays one line out and writes it; a new day first gets
    // its date line. name is the caller's qualified name (none for the logger's own).
    void put(std::chrono::system_clock::time_point time, long thread, int level, const std::string& text,
             const std::string* name, int line)
    {
        try {
            const std::time_t second = std::chrono::system_clock::to_time_t(time);
            if (second != m_second) {
                const std::tm local = localTime(second);
                if (local.tm_mday != m_day.tm_mday || local.tm_mon != m_day.tm_mon || local.tm_year != m_day.tm_year) {
                    m_day = local;
                    writeRaw(dateLine(local));
                }
                std::strftime(m_secondText, sizeof m_secondText, "%H:%M:%S", &local);
                m_second = second;
            }
            const auto millis = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000);
            char head[64];
            const int headLength =
                std::snprintf(head, sizeof head, "%s.%03d %ld %c ", m_secondText, millis, thread, levelLetter(level));
            m_line.clear();
            m_line.append(head, static_cast<std::size_t>(headLength > 0 ? headLength : 0));
            m_line.append(text);
            if (name) {
                m_line.append(" //");
                m_line.append(*name);
                m_line.push_back(':');
                m_line.append(std::to_string(line));
            }
            writeRaw(m_line);
        } catch (...) {
            // A failing file must never take a caller down.
        }
    }
    void writeRaw(const std::string& line)
    {
        try {
            m_sink->log(spdlog::details::log_msg(spdlog::string_view_t(), spdlog::level::info,
                                                 spdlog::string_view_t(line.data(), line.size())));
        } catch (...) {
        }
    }

    std::shared_ptr<spdlog::sinks::sink> m_sink;
    QueueLock m_queueLock;
    std::vector<Record> m_queue;
    std::mutex m_stopMutex; // guards m_stop, the mutex of m_wake
    std::vector<Record> m_spare; // the batch being written (m_writeMutex)
    static constexpr std::size_t kMaxNames = 4096;
    std::unordered_map<const char*, std::string> m_names; // call site -> qualified name (m_writeMutex)
    std::condition_variable m_wake;
    bool m_stop = false;
    // Guards the rest: one batch at a time, so batches keep their order.
    std::mutex m_writeMutex;
    PemoLogRepeatFilter m_repeats;
    const PemoLogRepeatFilter::SummarySink m_summarySink = [this](const PemoLogRepeatFilter::Summary& summary) {
        putSummary(summary);
    };
    std::tm m_day {};
    std::time_t m_second = -1;
    char m_secondText[16] = {};
    std::string m_line;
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
    std::atomic<long long> repeatWindowMs{PemoSpdLog::kDefaultRepeatWindowSeconds * 1000LL};
    std::atomic<bool> open{false};
    std::atomic<bool> observed{false};
    std::atomic<unsigned> writerGeneration{0}; // raised (under mutex) whenever writer changes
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
    writeLine(level, function, line, formattedText(format ? format : "", args));
}

std::string PemoLogPacking::formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formattedText(format, args);
    va_end(args);
    return text;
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

namespace {
// This thread's copy of the installed file writer, renewed when the writer changes, so
// that a line takes no lock shared by every thread before its queue's.
struct WriterCache
{
    const void* owner = nullptr;
    unsigned generation = 0;
    std::shared_ptr<FileWriter> writer;
};
thread_local WriterCache t_writer;
} // namespace

void PemoSpdLog::addPacked(int level, const char* function, int line, PackedFormatter format, std::string packed)
{
    if (!isWanted(level) || !format)
        return;
    try {
        writeLine(level, function, line, std::move(packed), format);
    } catch (...) {
        // A line must never take the caller down.
    }
}

void PemoSpdLog::writeLine(int level, const char* function, int line, std::string text, PackedFormatter packed)
{
    std::shared_ptr<ObserverSlot> observer;
    if (d->observed.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(d->mutex);
        observer = d->observer;
        if (observer)
            ++observer->calls;
    }
    // The observer is called with the text: a packed line is formatted here then (and a
    // formatting that fails leaves the line empty, with the observer's call still owed).
    if (packed && observer) {
        try {
            text = packed(text);
        } catch (...) {
            text.clear();
        }
        packed = nullptr;
    }
    if (t_writer.owner != d || t_writer.generation != d->writerGeneration.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(d->mutex);
        t_writer.writer = d->writer;
        t_writer.generation = d->writerGeneration.load(std::memory_order_relaxed);
        t_writer.owner = d;
    }
    FileWriter* const writer = t_writer.writer.get();
    if (writer && level >= d->fileLevel.load(std::memory_order_relaxed)) {
        try {
            Record record;
            record.thread = currentThreadId();
            record.level = level;
            record.line = line;
            record.site = function ? function : "";
            record.text = observer ? text : std::move(text);
            record.packed = packed;
            writer->append(std::move(record), level >= LOG_LEVEL_WARN);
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
        writer = std::make_shared<FileWriter>(folder + "/" + fileName);
        writer->setRepeatWindow(std::chrono::milliseconds(d->repeatWindowMs.load(std::memory_order_relaxed)));
    } catch (const std::exception&) {
        return false;
    }

    std::shared_ptr<FileWriter> previous;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        previous = d->writer;
        d->writer = writer;
        d->writerGeneration.fetch_add(1, std::memory_order_release);
        d->logPath = folder;
    }
    if (previous)
        previous->stop();
    d->open.store(true, std::memory_order_release);
    Record banner;
    banner.thread = currentThreadId();
    banner.level = LOG_LEVEL_INFO;
    banner.text = "log opened, settings: " + settingsPath;
    banner.plain = true;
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
        d->writerGeneration.fetch_add(1, std::memory_order_release);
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

void PemoSpdLog::setRepeatWindow(std::chrono::milliseconds window)
{
    const long long ms = window.count() > 0 ? window.count() : 0;
    std::shared_ptr<FileWriter> writer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->repeatWindowMs.store(ms, std::memory_order_relaxed);
        writer = d->writer;
    }
    if (writer)
        writer->setRepeatWindow(std::chrono::milliseconds(ms));
}

std::chrono::milliseconds PemoSpdLog::repeatWindow() const
{
    return std::chrono::milliseconds(d->repeatWindowMs.load(std::memory_order_relaxed));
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

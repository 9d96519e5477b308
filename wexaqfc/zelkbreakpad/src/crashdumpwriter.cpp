/*
 * Writes a text dump when the process gets a fatal signal, runs a callback and then ends the
 * process with that signal. The constructor prepares what would need the heap, such as the id and
 * the path, and arms the handlers; the destructor restores the earlier state. At most one writer
 * is armed at a time, found by the static handlers through s_writer. A crash runs handleSignal(),
 * writeDump(), the callback under a watchdog and finally dieWith(); an uncaught exception joins
 * this path through SIGABRT.
 */
#include "crashdumpwriter.h"

#include <QUuid>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace ZelkBreakpad {

namespace {

// Positions match those in m_previousActions, so arming and restoring must use the same order.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Covers the callback only; the alarm starts after the dump is written.
constexpr unsigned kWatchdogSeconds = 10;
constexpr int kMaxFrames = 128;

// The signal handler is static and gets no object, so it finds the armed writer here. Null means
// none is armed.
std::atomic<CrashDumpWriter *> s_writer{nullptr};
// Thread id of the thread handling a crash; 0 while none is.
std::atomic<long> s_handlingThread{0};
// Kept for the watchdog, which receives SIGALRM but must end the process with the original signal.
volatile sig_atomic_t s_crashSignal = 0;
std::terminate_handler s_previousTerminate = nullptr;

long currentThreadId()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

// Formats into a fixed buffer and writes with write(2): safe inside a signal handler.
class SafeWriter
{
public:
    // Does not own the descriptor: the caller closes it.
    explicit SafeWriter(int fd)
        : m_fd(fd)
    {
    }

    bool ok() const { return m_ok; }

    SafeWriter &text(const char *s)
    {
        writeAll(s, std::strlen(s));
        return *this;
    }

    SafeWriter &number(std::int64_t value)
    {
        char digits[24];
        std::size_t n = 0;
        const bool negative = value < 0;
        // Subtracting as unsigned gives the magnitude even of the smallest 64-bit value, whose
        // negation would overflow as signed.
        std::uint64_t rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        // Digits come out lowest first: -42 is stored as 2, 4, - and reversed on writing. The loop
        // runs at least once, so 0 prints a digit.
        do {
            digits[n++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            digits[n++] = '-';
        reverseWrite(digits, n);
        return *this;
    }

    SafeWriter &hex(std::uint64_t value)
    {
        static const char kDigits[] = "0123456789abcdef";
        char digits[16];
        // Fills from the right to a fixed width of 16 digits: 0x1f is written as
        // 0x000000000000001f.
        for (int i = 15; i >= 0; --i) {
            digits[i] = kDigits[value & 0xf];
            value >>= 4;
        }
        writeAll("0x", 2);
        writeAll(digits, sizeof(digits));
        return *this;
    }

    SafeWriter &field(const char *name, std::int64_t value) { return text(name).text(": ").number(value).text("\n"); }

private:
    void reverseWrite(const char *digits, std::size_t n)
    {
        char out[24];
        for (std::size_t i = 0; i < n; ++i)
            out[i] = digits[n - 1 - i];
        writeAll(out, n);
    }

    void writeAll(const char *data, std::size_t size)
    {
        // Goes on after a partial write and retries an interrupted one. After the first real
        // failure, later calls write nothing and ok() stays false.
        while (m_ok && size > 0) {
            const ssize_t done = ::write(m_fd, data, size);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                m_ok = false;
                return;
            }
            data += done;
            size -= static_cast<std::size_t>(done);
        }
    }

    int m_fd;
    bool m_ok = true;
};

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

void writeRegisters(SafeWriter &out, const void *ucontext)
{
    out.text("registers:\n");
    if (!ucontext) {
        out.text("  none\n");
        return;
    }
    const auto *context = static_cast<const ucontext_t *>(ucontext);
#if defined(__x86_64__)
    // In the order of the general register indexes of <sys/ucontext.h>.
    static const char *const kNames[] = {"r8",  "r9",  "r10", "r11", "r12", "r13",    "r14",    "r15",
                                         "rdi", "rsi", "rbp", "rbx", "rdx", "rax",    "rcx",    "rsp",
                                         "rip", "efl", "csgsfs", "err", "trapno", "oldmask", "cr2"};
    // Stops the build if the name table and the register array differ in length, as the loop
    // indexes both.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == NGREG, "one name per general register");
    for (int i = 0; i < NGREG; ++i)
        out.text("  ").text(kNames[i]).text(" ").hex(static_cast<std::uint64_t>(context->uc_mcontext.gregs[i])).text("\n");
#elif defined(__aarch64__)
    static const char *const kNames[] = {"x0",  "x1",  "x2",  "x3",  "x4",  "x5",  "x6",  "x7",  "x8",  "x9",  "x10",
                                         "x11", "x12", "x13", "x14", "x15", "x16", "x17", "x18", "x19", "x20", "x21",
                                         "x22", "x23", "x24", "x25", "x26", "x27", "x28", "x29", "x30"};
    // The 31 general registers form an array; sp, pc and pstate are separate members of the
    // context.
    for (int i = 0; i < 31; ++i)
        out.text("  ").text(kNames[i]).text(" ").hex(context->uc_mcontext.regs[i]).text("\n");
    out.text("  sp ").hex(context->uc_mcontext.sp).text("\n");
    out.text("  pc ").hex(context->uc_mcontext.pc).text("\n");
    out.text("  pstate ").hex(context->uc_mcontext.pstate).text("\n");
#else
    (void)context;
    out.text("  not recorded on this architecture\n");
#endif
}

} // namespace

CrashDumpWriter::CrashDumpWriter(const std::string &dumpFolder, Callback callback, void *context)
    : m_folder(dumpFolder)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString())
    , m_callback(callback)
    , m_context(context)
{
    // Built now because joining strings allocates, and the heap may be locked or damaged during a
    // crash.
    m_dumpPath = m_folder + "/" + m_id + ".dmp";

    CrashDumpWriter *expected = nullptr;
    // A second writer loses the exchange and returns without arming, so it leaves the first one's
    // handlers alone.
    if (!s_writer.compare_exchange_strong(expected, this))
        return;

    // The first backtrace() loads the unwinder, which allocates: do that now, not in a crash.
    void *frames[2];
    ::backtrace(frames, 2);

    installStack();

    struct sigaction action {};
    action.sa_sigaction = &CrashDumpWriter::handleSignal;
    sigemptyset(&action.sa_mask);
    // SA_ONSTACK runs the handler on the alternate stack, which a stack overflow needs.
    // SA_RESETHAND restores the default action on entry, so a repeat of the same signal does not
    // enter the handler again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &m_previousActions[i]);

    m_previousTerminate = std::set_terminate(&CrashDumpWriter::handleTerminate);
    // The static terminate handler cannot reach the member, so it gets a copy.
    s_previousTerminate = m_previousTerminate;
    m_armed = true;
}

CrashDumpWriter::~CrashDumpWriter()
{
    // An unarmed writer changed nothing global and must not undo the armed one's setup.
    if (!m_armed)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &m_previousActions[i], nullptr);
    std::set_terminate(m_previousTerminate);
    s_previousTerminate = nullptr;
    removeStack();
    // Cleared last, so a new writer can arm only after the old handlers are back.
    s_writer.store(nullptr);
}

void CrashDumpWriter::installStack()
{
    m_stack = mapCrashStack(&m_previousStack);
    // Without a stack the constructor still arms the handlers, and removeStack() has nothing to
    // undo.
    m_stackInstalled = m_stack != nullptr;
}

void CrashDumpWriter::removeStack()
{
    if (!m_stackInstalled)
        return;
    // Alternate stacks are per thread, so a destructor on another thread than the constructor sees
    // a different one here.
    stack_t current{};
    // Only take our stack away from the thread that still uses it.
    if (::sigaltstack(nullptr, &current) == 0 && current.ss_sp == m_stack) {
        // If the thread had no alternate stack before, ours is switched off; otherwise the earlier
        // one returns. Either comes before the unmapping, so the thread never points at freed
        // memory.
        if (m_previousStack.ss_flags & SS_DISABLE) {
            stack_t disable{};
            disable.ss_flags = SS_DISABLE;
            ::sigaltstack(&disable, nullptr);
        } else {
            ::sigaltstack(&m_previousStack, nullptr);
        }
        ::munmap(m_stack, kCrashStackSize);
    }
    // A stack still installed on another thread is left mapped: freeing it would turn a later
    // crash there into a fault on the handler's own stack.
    m_stack = nullptr;
    m_stackInstalled = false;
}

bool CrashDumpWriter::writeDump(int signal, const siginfo_t *info, const void *ucontext) const
{
    // Mode 0600 keeps the dump to its owner, and O_CLOEXEC keeps the descriptor out of programs
    // started later.
    const int fd = ::open(m_dumpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    SafeWriter out(fd);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);

    out.text("crash dump 1\n");
    out.text("signal: ").number(signal).text(" ").text(signalName(signal)).text("\n");
    out.field("code", info ? info->si_code : 0);
    // The fault address is only meaningful for a fault the kernel reported (not for kill/raise).
    const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    // The kernel gives its own faults a positive code; kill() gives 0 and raise() a negative one,
    // and then the address line is left out.
    if (fault && info && info->si_code > 0)
        out.text("address: ").hex(info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0).text("\n");
    out.field("pid", ::getpid());
    out.field("thread", currentThreadId());
    out.field("time", now.tv_sec);
    writeRegisters(out, ucontext);

    out.text("backtrace:\n");
    // A fixed array on the stack, so no heap is needed; deeper call chains are cut at 128 frames.
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    bool ok = out.ok();
    ::backtrace_symbols_fd(frames, count, fd);
    // A fresh writer tries the end line even if the first one failed. A dump without that line is
    // incomplete.
    SafeWriter tail(fd);
    tail.text("end\n");
    ok = ok && tail.ok();
    // close() stands first so that it runs even when ok is already false.
    return ::close(fd) == 0 && ok;
}

void CrashDumpWriter::handleSignal(int signal, siginfo_t *info, void *ucontext)
{
    const long self = currentThreadId();
    long expected = 0;
    // The first crashing thread claims the slot. If thread 4711 holds it, a further signal in 4711
    // finds its own id and dies at once, while thread 4712 finds a foreign id and sleeps.
    if (!s_handlingThread.compare_exchange_strong(expected, self)) {
        // A crash inside the handler itself: no second attempt.
        if (expected == self)
            dieWith(signal);
        // Another thread is writing the dump and will end the process.
        for (;;) {
            timespec pause{1, 0};
            ::nanosleep(&pause, nullptr);
        }
    }

    CrashDumpWriter *writer = s_writer.load();
    if (!writer)
        dieWith(signal);
    s_crashSignal = signal;
    // A failed dump does not stop the sequence: the callback is told through its last argument.
    const bool written = writer->writeDump(signal, info, ucontext);

    if (writer->m_callback) {
        // The callback may hang, for instance on a heap lock the crashed thread holds; the alarm
        // then ends the process.
        struct sigaction watchdog {};
        watchdog.sa_handler = &CrashDumpWriter::handleWatchdog;
        sigemptyset(&watchdog.sa_mask);
        watchdog.sa_flags = SA_RESETHAND;
        ::sigaction(SIGALRM, &watchdog, nullptr);
        ::alarm(kWatchdogSeconds);
        writer->m_callback(writer->m_folder.c_str(), writer->m_id.c_str(), writer->m_context, written);
        stopWatchdog();
    }
    // Handled or not, a crashed process does not go on.
    dieWith(signal);
}

void CrashDumpWriter::stopWatchdog()
{
    ::alarm(0);
}

void CrashDumpWriter::handleWatchdog(int)
{
    // Falls back to SIGABRT when no crash signal has been recorded.
    dieWith(s_crashSignal ? s_crashSignal : SIGABRT);
}

void CrashDumpWriter::handleTerminate()
{
    // The previous handler (normally the one printing the exception) goes first.
    if (s_previousTerminate && s_previousTerminate != &CrashDumpWriter::handleTerminate)
        s_previousTerminate();
    // Reached when the earlier handler returns or there is none. SIGABRT then leads to
    // handleSignal(), which writes the dump.
    std::abort();
}

void CrashDumpWriter::dieWith(int signal)
{
    // Restores the default action, so the parent process sees a death by this signal and not a
    // normal exit.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // A signal is blocked while its handler runs, and raise() would leave it pending. Should the
    // process survive the raise, it exits with 128 plus the signal, 139 for signal 11.
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace ZelkBreakpad

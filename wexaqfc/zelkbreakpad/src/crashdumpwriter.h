#pragma once

#include <csignal>
#include <cstddef>
#include <exception>
#include <string>

namespace ZelkBreakpad {

// Room for the crash callback too, which formats log lines and writes files on the stack.
constexpr std::size_t kCrashStackSize = 1024 * 1024;

// Gives the calling thread an alternate signal stack of kCrashStackSize, the former one
// going to `previous`. Null when the thread already has a large enough one or none could
// be made; otherwise the memory, which the caller unmaps once the thread stops using it.
void *mapCrashStack(stack_t *previous);

// Writes a crash dump on a fatal signal and hands over to a callback.
//
// Handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT run on an alternate stack (so a
// stack overflow of the arming thread is caught too); std::terminate is routed to abort().
// On a crash "<folder>/<id>.dmp" is written with plain system calls (signal, fault address,
// process and thread, time, registers, backtrace), then the callback gets (folder, id,
// context, written). Whatever it answers, the process then dies with the signal. The id is
// a GUID text chosen when the writer is armed, so the handler only formats numbers.
//
// One writer per process: a second one stays unarmed. The destructor restores the handlers
// that were in place before.
class CrashDumpWriter
{
public:
    using Callback = bool (*)(const char *dumpFolder, const char *minidumpId, void *context, bool succeeded);

    CrashDumpWriter(const std::string &dumpFolder, Callback callback, void *context);
    ~CrashDumpWriter();

    CrashDumpWriter(const CrashDumpWriter &) = delete;
    CrashDumpWriter &operator=(const CrashDumpWriter &) = delete;

    bool isArmed() const { return m_armed; }
    const std::string &minidumpId() const { return m_id; }

    // While the callback runs, a watchdog ends the process should the callback block (for
    // example on a lock the crashed code held). A callback that is about to wait for another
    // program on purpose stops it first.
    static void stopWatchdog();

private:
    static constexpr int kSignalCount = 5;

    static void handleSignal(int signal, siginfo_t *info, void *ucontext);
    static void handleWatchdog(int);
    static void handleTerminate();
    [[noreturn]] static void dieWith(int signal);

    bool writeDump(int signal, const siginfo_t *info, const void *ucontext) const;
    void installStack();
    void removeStack();

    std::string m_folder;
    std::string m_id;
    std::string m_dumpPath;
    Callback m_callback = nullptr;
    void *m_context = nullptr;
    void *m_stack = nullptr;
    bool m_stackInstalled = false;
    stack_t m_previousStack{};
    struct sigaction m_previousActions[kSignalCount] {};
    std::terminate_handler m_previousTerminate = nullptr;
    bool m_armed = false;
};

} // namespace ZelkBreakpad

#pragma once

// Crash handling of an executable: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, and so std::terminate and qFatal too) a dump "<id>.dmp" and the crash information
// "<id>.txt" are written to the dump folder, the crash callback runs, a reporter program may
// be started, and the process then dies with the signal.

#include <zelkbreakpad/zelkbreakpad_global.h>

#include <QString>

#include <memory>

namespace ZelkBreakpad {
class CrashDumpWriter;
}

using ZelkCrashCallback = void (*)();

// <per-user application-data root>/<companyName>/<programName>/dump, created when missing.
// The root is the application-data location without the application and organisation
// folders that Qt appends to it.
ZELKBREAKPAD_EXPORT QString makeDumpPath(const QString &programName, const QString &companyName);

class ZELKBREAKPAD_EXPORT ZelkExceptionHandler
{
public:
    ZelkExceptionHandler(const QString &dumpPath, const QString &reporterPath, bool runReporter,
                         const QString &appVersion, const QString &company, ZelkCrashCallback callback);
    ~ZelkExceptionHandler();

    ZelkExceptionHandler(const ZelkExceptionHandler &) = delete;
    ZelkExceptionHandler &operator=(const ZelkExceptionHandler &) = delete;

    // Stores the crash settings (process-wide, a later call overwrites them) and arms the
    // handler. Fails with a debug message, leaving the wrapper unarmed, for an empty or
    // uncreatable folder, on a wrapper already armed, or while another wrapper of the
    // process is armed.
    void init(const QString &dumpPath, const QString &appVersion, const QString &reporterPath, bool runReporter,
              const QString &company, ZelkCrashCallback callback);
    bool isArmed() const;

private:
    std::unique_ptr<ZelkBreakpad::CrashDumpWriter> m_handler;
};

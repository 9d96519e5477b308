#include "crashchild.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <zelkbreakpad/zelkexceptionhandler.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::string g_markerPath;
std::string g_mode;
volatile std::uintptr_t g_zero = 0;
volatile int g_depthLimit = -1;

void appendMarker(const char *line)
{
    const int fd = ::open(g_markerPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    const std::size_t size = std::strlen(line);
    if (::write(fd, line, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fd);
}

// The crash must reach the signal handlers under test, not stop early in the sanitizer's
// report of the null store.
__attribute__((no_sanitize("undefined"))) void nullWrite()
{
    *reinterpret_cast<volatile int *>(g_zero) = 1;
}

int recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == g_depthLimit)
        return frame[0];
    return recurse(depth + 1) + frame[0];
}

void crashCallback()
{
    appendMarker("callback ran\n");
    if (g_mode == "callback-crash")
        nullWrite();
    if (g_mode == "callback-hang") {
        // As a crash callback would that waits on a lock the crashed code held.
        static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
        pthread_mutex_lock(&lock);
        pthread_mutex_lock(&lock);
    }
}

void crash(const std::string &mode)
{
    if (mode == "segv" || mode == "reporter") {
        nullWrite();
    } else if (mode == "abort" || mode == "callback-crash" || mode == "callback-hang") {
        std::abort();
    } else if (mode == "late") {
        // Crash in a later second than the arming, so the two time lines must differ.
        const QString armed = QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
        QDeadlineTimer deadline(5000);
        while (QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)) == armed && !deadline.hasExpired())
            QThread::msleep(10);
        std::abort();
    } else if (mode == "throw") {
        throw std::runtime_error("nobody catches this");
    } else if (mode == "overflow") {
        recurse(0);
    } else if (mode == "thread") {
        std::thread worker(nullWrite);
        worker.join();
    } else if (mode == "thread-overflow") {
        // A thread of ours overflows its stack: the handler runs on the thread's own
        // alternate stack.
        std::thread worker([] {
            if (!ZelkBreakpad::installThreadCrashStack())
                std::_Exit(5);
            recurse(0);
        });
        worker.join();
    } else if (mode.rfind("raise:", 0) == 0) {
        ::raise(std::atoi(mode.c_str() + 6));
    }
}

} // namespace

int runCrashChild(int argc, char **argv)
{
    if (argc < 7)
        return 2;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(kChildApplication));
    QCoreApplication::setApplicationVersion(QLatin1String(kChildVersion));
    QCoreApplication::setOrganizationName(QStringLiteral("Bexwood"));

    // The signal's default action must not leave core files behind.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    g_mode = argv[2];
    g_markerPath = argv[4];
    const QString reporter = std::strcmp(argv[5], "-") == 0 ? QString() : QFile::decodeName(argv[5]);
    ZelkExceptionHandler handler(QFile::decodeName(argv[3]), reporter, std::strcmp(argv[6], "1") == 0,
                                 QLatin1String(kChildVersion), QLatin1String(kChildCompany), &crashCallback);
    if (!handler.isArmed())
        return 3;
    const QByteArray armed =
        "armed:" + QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)).toUtf8() + "\n";
    appendMarker(armed.constData());

    crash(g_mode);
    return 4; // not reached when the crash happened
}

int recordReporterArguments(const char *outFile, int argc, char **argv)
{
    QFile out(QFile::decodeName(outFile));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 1; i < argc; ++i)
        out.write(QByteArray(argv[i]) + '\n');
    return 0;
}

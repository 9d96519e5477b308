/*
 * Arms the crash writer and, after a crash, adds a text file next to the dump, then runs the
 * application's callback and the reporter. init fills one process-wide settings object and then
 * creates the CrashDumpWriter, which calls onDumpWritten from the signal handler. minidumpCallback
 * offers the same sequence to callers holding Qt strings. Both write the text file before
 * finishCrash, whose steps may block or fail.
 */
#include <zelkbreakpad/minidumpcallback.h>
#include <zelkbreakpad/zelkexceptionhandler.h>

#include "crashdumpwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// Written by init on the main thread before any crash can use them; only read afterwards.
struct CrashSettings
{
    QDateTime startTime;
    QString company;
    QString appVersion;
    QString reporterPath;
    bool runReporter = false;
    ZelkCrashCallback callback = nullptr;
    // The text file's fixed lines, encoded once by init: a crash may land on a thread that
    // holds the allocator's or the time zone's lock, so the crash path formats nothing with
    // Qt or the C library.
    std::string fixedLines; // company, application name, version, executable path
    std::string startLine;  // "StartTime:..."
    long utcOffsetSeconds = 0;
};

// init calls this before arming the writer, so the object is already constructed when the signal
// handler asks for it.
CrashSettings &crashSettings()
{
    static CrashSettings settings;
    return settings;
}

// Creates just the last folder level, so the parent must exist. An empty path is refused first
// because QDir would take it as the current directory.
bool ensureDumpFolder(const QString &dumpPath)
{
    if (dumpPath.isEmpty())
        return false;
    if (QDir(dumpPath).exists())
        return true;
    return QDir().mkdir(dumpPath);
}

// write may take part of the data or be interrupted by a signal, so this loops until nothing is
// left. Any other error ends it silently, leaving a shorter file.
void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Collects the digits last to first, pads with zeros up to width, then reverses them: 7 with width
// 2 is stored as "70" and written as "07". The do loop gives zero a digit too. Expects a value
// that is not negative.
void writeDigits(int fd, long value, int width)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    writeAll(fd, out, static_cast<std::size_t>(n));
}

// "yyyy-MM-dd HH:mm:ss" of local seconds, by arithmetic only (no time zone lookup).
void writeLocalTime(int fd, long long seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 leave a negative rest: -1 second
    // becomes day -1, second 86399.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date of a day count since 1970-01-01.
    days += 719468;
    // Years are counted from 1 March here, which puts the leap day last, and eras are blocks of
    // 400 years or 146097 days. For 1970-01-01, days is 719468, giving era 4, dayOfEra 135080,
    // yearOfEra 369 and dayOfYear 306.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month index from March, 0 to 11. Day 306 gives mp 10, hence day 1 and month 1.
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they add one: 369 + 1600 + 1
    // = 1970.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    writeDigits(fd, static_cast<long>(year), 4);
    writeText(fd, "-");
    writeDigits(fd, static_cast<long>(month), 2);
    writeText(fd, "-");
    writeDigits(fd, static_cast<long>(day), 2);
    writeText(fd, " ");
    writeDigits(fd, static_cast<long>(rest / 3600), 2);
    writeText(fd, ":");
    writeDigits(fd, static_cast<long>(rest / 60 % 60), 2);
    writeText(fd, ":");
    writeDigits(fd, static_cast<long>(rest % 60), 2);
}

// Writes <folder>/<id>.txt with system calls only: safe inside the crash signal handler.
void writeCrashInformation(const char *dumpFolder, const char *minidumpId)
{
    const CrashSettings &settings = crashSettings();
    char base[4096];
    const std::size_t folderLength = std::strlen(dumpFolder);
    const std::size_t idLength = std::strlen(minidumpId);
    // The 6 covers the slash, the four characters of the extension and the terminating zero. With
    // a longer path no text file is written.
    if (folderLength + idLength + 6 >= sizeof(base))
        return;
    std::memcpy(base, dumpFolder, folderLength);
    base[folderLength] = '/';
    std::memcpy(base + folderLength + 1, minidumpId, idLength);
    char *extension = base + folderLength + 1 + idLength;
    std::memcpy(extension, ".txt", 5);
    const int fd = ::open(base, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // Both extensions have the same length, so the buffer is reused to put the dump's path on the
    // first line of the text.
    std::memcpy(extension, ".dmp", 5);
    writeText(fd, base);
    writeText(fd, "\n");
    writeAll(fd, settings.fixedLines.data(), settings.fixedLines.size());
    writeAll(fd, settings.startLine.data(), settings.startLine.size());
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    writeText(fd, "CurrentTime:");
    // Adds the offset init stored, so the start and current times in the file use the same one.
    writeLocalTime(fd, static_cast<long long>(now.tv_sec) + settings.utcOffsetSeconds);
    writeText(fd, "\n");
    ::close(fd);
}

// What follows the text file: the application's callback and the reporter.
bool finishCrash(const QStringList &reporterArguments)
{
    // The application's callback runs first, whether or not a reporter is wanted. The result is
    // true without a reporter, false when one is wanted but has no path, and otherwise true just
    // for exit code 0; execute returns a negative number when the program cannot start or crashes.
    const CrashSettings &settings = crashSettings();
    if (settings.callback)
        settings.callback();

    if (!settings.runReporter)
        return true;
    if (settings.reporterPath.isEmpty())
        return false;
    // Waiting for the reporter is intended, however long it takes.
    ZelkBreakpad::CrashDumpWriter::stopWatchdog();
    return QProcess::execute(settings.reporterPath, reporterArguments) == 0;
}

// The reporter receives these by position, so their order is part of its command line.
QStringList reporterArguments(const QString &dumpFolder, const QString &minidumpId)
{
    const CrashSettings &settings = crashSettings();
    return {dumpFolder + QLatin1Char('/') + minidumpId + QStringLiteral(".dmp"), settings.company,
            QCoreApplication::applicationName(), settings.appVersion, QCoreApplication::applicationFilePath()};
}

bool onDumpWritten(const char *dumpFolder, const char *minidumpId, void *, bool succeeded)
{
    if (!succeeded)
        return false;
    // The dump and its text are on disk before anything that may block runs.
    writeCrashInformation(dumpFolder, minidumpId);
    const CrashSettings &settings = crashSettings();
    // The Qt strings are built just when the reporter will run; otherwise an empty list does, as
    // finishCrash returns before using it.
    if (settings.runReporter && !settings.reporterPath.isEmpty())
        return finishCrash(reporterArguments(QFile::decodeName(dumpFolder), QString::fromLatin1(minidumpId)));
    return finishCrash({});
}

} // namespace

namespace ZelkBreakpad {

bool minidumpCallback(const QString &dumpFolder, const QString &minidumpId, bool succeeded)
{
    if (!succeeded)
        return false;
    // The temporary byte arrays live until the call returns, which keeps both pointers valid.
    writeCrashInformation(QFile::encodeName(dumpFolder).constData(), minidumpId.toLatin1().constData());
    return finishCrash(reporterArguments(dumpFolder, minidumpId));
}

} // namespace ZelkBreakpad

// Swaps the application's own folders at the end of the data location for company and program.
// With organization Org and application App, "/home/u/.local/share/Org/App" becomes
// "/home/u/.local/share/<companyName>/<programName>/dump". The path is returned even if creating
// it failed.
QString makeDumpPath(const QString &programName, const QString &companyName)
{
    const QString location =
        QDir::cleanPath(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QStringList parts = location.split(QLatin1Char('/'));
    if (parts.size() < 2 && location.contains(QLatin1Char('\\')))
        parts = location.split(QLatin1Char('\\'));
    // Qt appends the application and organization names just when they are set, so a part is
    // removed under the same condition. Otherwise a real parent folder would be lost.
    if (!QCoreApplication::applicationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();
    if (!QCoreApplication::organizationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();

    QString path = QDir::cleanPath(parts.join(QDir::separator()));
    // A root path already ends with the separator and must not get a second one.
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    path += companyName + QDir::separator() + programName + QDir::separator() + QStringLiteral("dump");
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

ZelkExceptionHandler::ZelkExceptionHandler(const QString &dumpPath, const QString &reporterPath, bool runReporter,
                                           const QString &appVersion, const QString &company,
                                           ZelkCrashCallback callback)
{
    init(dumpPath, appVersion, reporterPath, runReporter, company, callback);
}

ZelkExceptionHandler::~ZelkExceptionHandler() = default;

void ZelkExceptionHandler::init(const QString &dumpPath, const QString &appVersion, const QString &reporterPath,
                                bool runReporter, const QString &company, ZelkCrashCallback callback)
{
    // The settings are complete before the writer exists, since a crash can reach onDumpWritten as
    // soon as the handlers are in place.
    CrashSettings &settings = crashSettings();
    settings.startTime = QDateTime::currentDateTime();
    settings.company = company;
    settings.appVersion = appVersion;
    settings.reporterPath = reporterPath;
    settings.runReporter = runReporter;
    settings.callback = callback;
    const QString fixed = company + QLatin1Char('\n') + QCoreApplication::applicationName() + QLatin1Char('\n') +
                          appVersion + QLatin1Char('\n') + QCoreApplication::applicationFilePath() + QLatin1Char('\n');
    settings.fixedLines = fixed.toUtf8().toStdString();
    settings.startLine =
        QStringLiteral("StartTime:%1\n").arg(settings.startTime.toString(QLatin1String(kTimeFormat))).toUtf8().toStdString();
    settings.utcOffsetSeconds = settings.startTime.offsetFromUtc();

    // An object that already holds a writer keeps it.
    if (!ensureDumpFolder(dumpPath) || m_handler) {
        qDebug("ZelkExceptionHandler initialization failed!");
        return;
    }
    // Held locally until known to be armed; on the early return it is destroyed and m_handler
    // stays null, which isArmed relies on.
    auto writer = std::make_unique<ZelkBreakpad::CrashDumpWriter>(QFile::encodeName(dumpPath).toStdString(),
                                                                    &onDumpWritten, nullptr);
    if (!writer->isArmed()) {
        // Another wrapper of this process holds the signal handlers.
        qDebug("ZelkExceptionHandler initialization failed!");
        return;
    }
    m_handler = std::move(writer);
}

bool ZelkExceptionHandler::isArmed() const
{
    return m_handler != nullptr;
}

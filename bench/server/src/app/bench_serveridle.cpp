// What an idle KorvoServer costs: the real server executable with its shipped settings
// (LAN links only, so the machine's serial ports and USB devices stay out) in a private
// network namespace that the benchmark makes, first alone, then with 200 emulated devices
// (the deviceemulator program, 127.0.0.2 to 127.0.0.201) linked and nothing asked of
// them. For each it prints CPU (percent of one core), resident size, threads and log
// bytes per minute over a window of BENCH_IDLE_WINDOW_S seconds (60 unless set), at the
// shipped log level and at level 0 with repeats counted, and at level 0 with every line
// written (repeat window 0); log_B_per_device_hour is the devices' share of the log,
// (with devices - alone) / 200, per hour. Where repeats are counted, the repeat window
// is the shipped 600 s or the measuring window where that is shorter: each repeated
// text then costs its first line and its count within the measurement, so with the
// default 60 s the figure is above what the shipped window costs, and with
// BENCH_IDLE_WINDOW_S=600 it is the shipped window's own.
//
// The run that writes every line also gives the old format's bytes: each of its lines
// laid out as the log used to be ("2026-12-27 11:30:12.123 [4711] [debug] " ahead of
// the text). The old lines also ended in the function's full signature instead of its
// qualified name, which the file does not hold, so old_* is a lower bound.
//
// Needs root (a network namespace of its own); it reports an error otherwise.

#include "privatenetwork.h"
#include "serverinstall.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

using namespace testhelpers;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kDevices = 200;
constexpr auto kLinkTimeout = std::chrono::minutes(5);
constexpr auto kSettle = std::chrono::seconds(10);
const char kLinked[] = "find is done,query cascade ok!";

QString g_networkError;

std::chrono::seconds window()
{
    const char* text = std::getenv("BENCH_IDLE_WINDOW_S");
    const int seconds = text ? std::atoi(text) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

// What /proc tells of a process at one moment.
struct Sample
{
    double cpuSeconds = 0;
    double rssMB = 0;
    int threads = 0;
    double logBytes = 0;
    Clock::time_point at;
};

double logBytes(const QString& folder)
{
    double bytes = 0;
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        bytes += static_cast<double>(files.fileInfo().size());
    }
    return bytes;
}

Sample sample(qint64 pid, const QString& logFolder)
{
    Sample s;
    s.at = Clock::now();
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name (which may hold blanks) start at the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    s.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            s.rssMB = std::stod(line.substr(6)) / 1024.0;
        else if (line.rfind("Threads:", 0) == 0)
            s.threads = std::stoi(line.substr(8));
    }
    s.logBytes = logBytes(logFolder);
    return s;
}

// The figures of one window.
struct Idle
{
    double cpuPercent = 0;
    double rssMB = 0;
    int threads = 0;
    double logBytesPerMinute = 0;
    double oldLogBytesPerMinute = 0;
};

// What the old layout adds to a line of the file: "13:49:24.430 18048 I text" was
// "2026-12-27 13:49:24.430 [18048] [debug] text" (the old names went by the level's
// number: trace, debug, info, warning, error). Other lines (the date lines, the
// continuations of texts with line breaks) count as they are.
double oldLayoutExtra(const QByteArray& lines)
{
    static const QRegularExpression line(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\d+ ([TIWEF]) "),
                                         QRegularExpression::MultilineOption);
    static const QHash<QString, int> names = {{"T", 5}, {"I", 5}, {"W", 4}, {"E", 7}, {"F", 5}};
    double extra = 0;
    auto matches = line.globalMatch(QString::fromLatin1(lines));
    while (matches.hasNext())
        extra += 11 + 2 + names.value(matches.next().captured(1)) + 1;
    return extra;
}

// The bytes the log file got between two offsets (0 when it rotated meanwhile).
QByteArray added(const QString& logFile, qint64 from, qint64 to)
{
    QFile file(logFile);
    if (to <= from || !file.open(QIODevice::ReadOnly) || file.size() < to || !file.seek(from))
        return QByteArray();
    return file.read(to - from);
}

Idle measure(qint64 pid, const QString& logFile)
{
    const QString logFolder = QFileInfo(logFile).absolutePath();
    std::this_thread::sleep_for(kSettle);
    const Sample first = sample(pid, logFolder);
    const qint64 from = QFileInfo(logFile).size();
    std::this_thread::sleep_for(window());
    const Sample last = sample(pid, logFolder);
    const qint64 to = QFileInfo(logFile).size();
    const double seconds = std::chrono::duration<double>(last.at - first.at).count();
    Idle idle;
    idle.cpuPercent = 100.0 * (last.cpuSeconds - first.cpuSeconds) / seconds;
    idle.rssMB = last.rssMB;
    idle.threads = last.threads;
    idle.logBytesPerMinute = 60.0 * (last.logBytes - first.logBytes) / seconds;
    const QByteArray lines = added(logFile, from, to);
    idle.oldLogBytesPerMinute = 60.0 * (static_cast<double>(lines.size()) + oldLayoutExtra(lines)) / seconds;
    return idle;
}

// Counts a line's appearances in the server log, reading only what was added since the
// last look (the log rotates at 20 MiB: the rest of the rotated file is read first).
class LogScanner
{
public:
    explicit LogScanner(QString logFile) : m_file(std::move(logFile)) {}
    int count(const QByteArray& text)
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            return m_count;
        if (file.size() < m_offset) {
            QFile rotated(QString(m_file).replace(QStringLiteral(".log"), QStringLiteral(".1.log")));
            if (rotated.open(QIODevice::ReadOnly) && rotated.seek(m_offset))
                scan(rotated.readAll(), text);
            m_offset = 0;
            m_tail.clear();
        }
        file.seek(m_offset);
        const QByteArray added = file.readAll();
        m_offset += added.size();
        scan(added, text);
        return m_count;
    }

private:
    void scan(const QByteArray& added, const QByteArray& text)
    {
        QByteArray lines = m_tail + added;
        const int end = lines.lastIndexOf('\n') + 1;
        m_tail = lines.mid(end);
        m_count += lines.left(end).count(text);
    }

    QString m_file;
    qint64 m_offset = 0;
    QByteArray m_tail;
    int m_count = 0;
};

// One server run at a log level: alone, then with the devices. False when it did not
// come up or did not link every device in time.
bool run(int level, int repeatWindow, Idle& alone, Idle& withDevices, int& linked, QString& error)
{
    ServerInstall install(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
    if (!install.isReady() ||
        !install.writeSettings({"LinkDeviceModeCFG/SupportLinkMode=0", QStringLiteral("LogCFG/Level=%1").arg(level),
                                QStringLiteral("LogCFG/RepeatWindow=%1").arg(repeatWindow)})) {
        error = QStringLiteral("the server could not be installed");
        return false;
    }
    QProcess server;
    server.setProcessEnvironment(install.environment());
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.start(install.executable(), QStringList());
    if (!server.waitForStarted(10000)) {
        error = QStringLiteral("the server did not start");
        return false;
    }
    alone = measure(server.processId(), install.logFile());

    QProcess devices;
    devices.setStandardOutputFile(QProcess::nullDevice());
    devices.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {QStringLiteral("--count"), QString::number(kDevices)});
    bool ok = devices.waitForStarted(10000);
    const auto deadline = Clock::now() + kLinkTimeout;
    LogScanner log(install.logFile());
    while (ok && (linked = log.count(kLinked)) < kDevices && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (ok && linked >= kDevices)
        withDevices = measure(server.processId(), install.logFile());
    else
        error = QStringLiteral("%1 of %2 devices linked").arg(linked).arg(kDevices);
    ok = ok && linked >= kDevices;

    devices.terminate();
    devices.waitForFinished(10000);
    server.terminate();
    if (!server.waitForFinished(20000))
        server.kill();
    return ok;
}

void put(benchmark::State& state, const std::string& prefix, const Idle& idle, bool everyLine)
{
    state.counters[prefix + "cpu_pct"] = idle.cpuPercent;
    state.counters[prefix + "rss_MB"] = idle.rssMB;
    state.counters[prefix + "threads"] = idle.threads;
    state.counters[prefix + "log_B_per_min"] = idle.logBytesPerMinute;
    if (everyLine)
        state.counters[prefix + "old_log_B_per_min"] = idle.oldLogBytesPerMinute;
}

void BM_ServerIdle(benchmark::State& state)
{
    if (!g_networkError.isEmpty()) {
        state.SkipWithError(g_networkError.toStdString().c_str());
        return;
    }
    const int level = static_cast<int>(state.range(0));
    const bool everyLine = state.range(1) == 0;
    constexpr int kShippedRepeatWindow = 600;
    const int repeatWindow = everyLine ? 0 : std::min(kShippedRepeatWindow, static_cast<int>(window().count()));
    for (auto _ : state) {
        Idle alone, withDevices;
        int linked = 0;
        QString error;
        if (!run(level, repeatWindow, alone, withDevices, linked, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        put(state, "alone_", alone, everyLine);
        put(state, "devices_", withDevices, everyLine);
        state.counters["linked"] = linked;
        const double perDeviceHour = 60.0 / static_cast<double>(kDevices);
        state.counters["log_B_per_device_hour"] =
            perDeviceHour * (withDevices.logBytesPerMinute - alone.logBytesPerMinute);
        if (everyLine)
            state.counters["old_log_B_per_device_hour"] =
                perDeviceHour * (withDevices.oldLogBytesPerMinute - alone.oldLogBytesPerMinute);
    }
}

} // namespace

// The shipped level first, then level 0, both counting repeats, then level 0 writing
// every line.
BENCHMARK(BM_ServerIdle)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->ArgNames({"log_level", "repeats_counted"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    // Before any thread: the namespace is the process's.
    g_networkError = enterPrivateNetwork();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

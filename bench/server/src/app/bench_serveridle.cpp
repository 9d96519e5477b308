// What an idle KorvoServer costs: the real server executable with its shipped settings
// (LAN links only, so the machine's serial ports and USB devices stay out) in a private
// network namespace that the benchmark makes, first alone, then with 200 emulated devices
// (the deviceemulator program, 127.0.0.2 to 127.0.0.201) linked and nothing asked of
// them. For each it prints CPU (percent of one core), resident size, threads and log
// bytes per minute over a window of BENCH_IDLE_WINDOW_S seconds (60 unless set), at the
// shipped log level and at level 0; log_B_per_device_hour is the devices' share of the
// log, (with devices - alone) / 200, per hour.
//
// Needs root (a network namespace of its own); it reports an error otherwise.

#include "privatenetwork.h"
#include "serverinstall.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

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
};

Idle measure(qint64 pid, const QString& logFolder)
{
    std::this_thread::sleep_for(kSettle);
    const Sample first = sample(pid, logFolder);
    std::this_thread::sleep_for(window());
    const Sample last = sample(pid, logFolder);
    const double seconds = std::chrono::duration<double>(last.at - first.at).count();
    Idle idle;
    idle.cpuPercent = 100.0 * (last.cpuSeconds - first.cpuSeconds) / seconds;
    idle.rssMB = last.rssMB;
    idle.threads = last.threads;
    idle.logBytesPerMinute = 60.0 * (last.logBytes - first.logBytes) / seconds;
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
bool run(int level, Idle& alone, Idle& withDevices, int& linked, QString& error)
{
    ServerInstall install(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
    if (!install.isReady() ||
        !install.writeSettings({"LinkDeviceModeCFG/SupportLinkMode=0", QStringLiteral("LogCFG/Level=%1").arg(level)})) {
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
    const QString logFolder = QFileInfo(install.logFile()).absolutePath();
    alone = measure(server.processId(), logFolder);

    QProcess devices;
    devices.setStandardOutputFile(QProcess::nullDevice());
    devices.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {QStringLiteral("--count"), QString::number(kDevices)});
    bool ok = devices.waitForStarted(10000);
    const auto deadline = Clock::now() + kLinkTimeout;
    LogScanner log(install.logFile());
    while (ok && (linked = log.count(kLinked)) < kDevices && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (ok && linked >= kDevices)
        withDevices = measure(server.processId(), logFolder);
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

void put(benchmark::State& state, const std::string& prefix, const Idle& idle)
{
    state.counters[prefix + "cpu_pct"] = idle.cpuPercent;
    state.counters[prefix + "rss_MB"] = idle.rssMB;
    state.counters[prefix + "threads"] = idle.threads;
    state.counters[prefix + "log_B_per_min"] = idle.logBytesPerMinute;
}

void BM_ServerIdle(benchmark::State& state)
{
    if (!g_networkError.isEmpty()) {
        state.SkipWithError(g_networkError.toStdString().c_str());
        return;
    }
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Idle alone, withDevices;
        int linked = 0;
        QString error;
        if (!run(level, alone, withDevices, linked, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        put(state, "alone_", alone);
        put(state, "devices_", withDevices);
        state.counters["linked"] = linked;
        state.counters["log_B_per_device_hour"] =
            60.0 * (withDevices.logBytesPerMinute - alone.logBytesPerMinute) / static_cast<double>(kDevices);
    }
}

} // namespace

// The shipped level first, then level 0.
BENCHMARK(BM_ServerIdle)->Arg(1)->Arg(0)->ArgName("log_level")->Iterations(1)->Unit(benchmark::kSecond);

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

// The whole device road: a register read from the client API through the real
// KorvoServer of the build to an emulated device and back, and a 10 MB file write.
//
// BM_RegisterRead: p50 and p99 of 1000 reads, next to 1000 bare Thrift calls of the same
// request to an echo service in the same iteration; "p50_vs_echo" and "p99_vs_echo" are
// the ratios (the aim is at most 3).
// BM_FileWrite10MB: MB/s of one 10 MB file write, next to the same bytes sent as bare
// echo calls of the device's part size ("vs_echo": write time over echo time).
//
// LAN discovery skips loopback cards, so the program needs a network namespace of its
// own (root); otherwise it says why and runs nothing.

#include "privatenetwork.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/requestconversion.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>

#include <korvoprocessutils/processutils.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransport.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace Tamsu::Proxy::Client;
using namespace testhelpers;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kReads = 1000;
constexpr int kFileBytes = 10 * 1024 * 1024;

struct NoEvents : apache::thrift::server::TServerEventHandler
{
};

class EchoHandler : public ProxyForServerNull
{
public:
    bool send_ProtoData_Request(const ST_ProtolData_Request &) override { return true; }
};

// Sends one package and waits for its one completion.
template <class Package, class Send>
bool roundTrip(Package &package, Send send, int timeoutMs)
{
    std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    QObject::connect(&package, &PackageBase::CompleteRequestEvent, &package, [&](void *, PackageBase *) {
        std::lock_guard<std::mutex> lock(mutex);
        completed = true;
        done.notify_all();
    }, Qt::DirectConnection);
    if (!send(&package))
        return false;
    std::unique_lock<std::mutex> lock(mutex);
    return done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return completed; }) &&
           package.isPackageSuccess();
}

struct Road
{
    std::unique_ptr<ServerInstall> install;
    QProcess emulator;
    std::shared_ptr<PemoServerMessageProxy> client;
    QString device;
    int partSize = 256;
    std::unique_ptr<Tamsu::ServerThread> echoServer;
    std::unique_ptr<ProxyForServerClient> echo;
    QString error;

    bool start()
    {
        emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {QStringLiteral("--count"), QStringLiteral("1")});
        if (!emulator.waitForStarted(10000) || !waitUntil([&] { return emulator.bytesAvailable() > 0; }, 10000))
            return fail(QStringLiteral("deviceemulator did not start"));
        install = std::make_unique<ServerInstall>(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
        std::uint16_t port = 0;
        TamsuProxyTools::getAvailableListenPort(port);
        if (!install->isReady() || !install->writeSettings({QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0"),
                                                            QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(port)}))
            return fail(QStringLiteral("no private server install"));
        const QProcessEnvironment env = install->environment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME", "QT_QPA_PLATFORM"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = port;
        client = std::make_shared<PemoServerMessageProxy>(info);
        client->initHandle();
        QString version;
        if (!client->startServer(install->executable()) || !client->Register(QString(), &version, QStringLiteral("bench")))
            return fail(QStringLiteral("the server did not start or register: %1").arg(client->getErrorCode()));
        const bool found = waitUntil(
            [&] {
                client->ConnectController();
                return waitUntil([&] { return !client->equipmentTable().isEmpty(); }, 3000);
            },
            60000);
        if (!found)
            return fail(QStringLiteral("the server found no device"));
        device = client->equipmentTable().firstKey();
        partSize = client->equipmentTable().first().m_nMaxHugePacketLen;

        echoServer = std::make_unique<Tamsu::ServerThread>(
            std::make_shared<Tamsu::Service::MonitorServerState>(
                std::make_shared<ProxyForServerProcessor>(std::make_shared<EchoHandler>()), std::make_shared<NoEvents>()),
            false);
        std::uint16_t echoPort = 0;
        TamsuProxyTools::getAvailableListenPort(echoPort);
        echoServer->setPort(echoPort);
        echoServer->start();
        auto protocol = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", echoServer->getPort());
        protocol->getTransport()->open();
        echo = std::make_unique<ProxyForServerClient>(protocol);
        return true;
    }
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    void stop()
    {
        echo.reset();
        if (echoServer)
            echoServer->stop();
        if (client)
            client->exitPemoServer();
        client.reset();
        if (install) {
            ProcessUtils utils;
            for (qint64 pid : utils.findOwnProcessesByPath(install->executable()))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        emulator.terminate();
        emulator.waitForFinished(5000);
    }
};

Road *g_road = nullptr;

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1))];
}

void BM_RegisterRead(benchmark::State &state)
{
    Road &road = *g_road;
    for (auto _ : state) {
        std::vector<double> reads;
        std::vector<double> echoes;
        reads.reserve(kReads);
        echoes.reserve(kReads);
        const auto begin = Clock::now();
        for (int i = 0; i < kReads; ++i) {
            PackageRequestReadData read(road.device, 0, 0, 0, 0, 0, 0x0010, static_cast<ushort>(i & 0xFF), 0, 3000,
                                        QString(), 16);
            auto start = Clock::now();
            if (!roundTrip(read, [&](PackageRequestReadData *p) { return road.client->SendRequestReadData(p); }, 10000)) {
                state.SkipWithError("a register read failed");
                return;
            }
            reads.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            ST_ProtolData_Request request;
            makeProtoDataRequest(road.client->clientKey(), &read, request);
            start = Clock::now();
            road.echo->send_ProtoData_Request(request);
            echoes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        state.counters["p50_us"] = percentile(reads, 0.5);
        state.counters["p99_us"] = percentile(reads, 0.99);
        state.counters["echo_p50_us"] = percentile(echoes, 0.5);
        state.counters["echo_p99_us"] = percentile(echoes, 0.99);
        state.counters["p50_vs_echo"] = percentile(reads, 0.5) / percentile(echoes, 0.5);
        state.counters["p99_vs_echo"] = percentile(reads, 0.99) / percentile(echoes, 0.99);
    }
}

void BM_FileWrite10MB(benchmark::State &state)
{
    Road &road = *g_road;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("10mb.bin"));
    QByteArray content(kFileBytes, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 13 + 5) & 0xFF);
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            state.SkipWithError("could not write the source file");
            return;
        }
    }
    for (auto _ : state) {
        PackageRequestWriteFile write(road.device, 0, 0, 0, 0, 0, 0x0200, 0, 0, 60000, QString(), false, source, 0);
        const auto start = Clock::now();
        if (!roundTrip(write, [&](PackageRequestWriteFile *p) { return road.client->SendRequestWriteFile(p); }, 600000)) {
            state.SkipWithError("the file write failed");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        // The same bytes as bare calls of the device's part size.
        ST_ProtolData_Request part;
        part.m_requstHeader.m_strClientKey = road.client->clientKey();
        part.m_tgcrd.m_data.assign(static_cast<std::size_t>(road.partSize), 'x');
        const auto echoStart = Clock::now();
        for (int sent = 0; sent < kFileBytes; sent += road.partSize)
            road.echo->send_ProtoData_Request(part);
        const double echoSeconds = std::chrono::duration<double>(Clock::now() - echoStart).count();

        state.SetIterationTime(seconds);
        state.counters["MB_per_s"] = kFileBytes / 1048576.0 / seconds;
        state.counters["echo_MB_per_s"] = kFileBytes / 1048576.0 / echoSeconds;
        state.counters["vs_echo"] = seconds / echoSeconds;
        state.counters["part_bytes"] = road.partSize;
    }
}

} // namespace

BENCHMARK(BM_RegisterRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWrite10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Before any thread exists: the namespace belongs to this thread and its children.
    const QString skip = enterPrivateNetwork();
    if (!skip.isEmpty()) {
        std::cout << "tamsuproxyclient_road_bench skipped: " << skip.toStdString() << std::endl;
        return 0;
    }
    QCoreApplication app(argc, argv);
    Road road;
    if (!road.start()) {
        std::cout << "tamsuproxyclient_road_bench: " << road.error.toStdString() << std::endl;
        road.stop();
        return 1;
    }
    g_road = &road;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    road.stop();
    return 0;
}

// The device-server client's reply matching and request conversion.
//
// BM_ReplyMatching/N: N packages wait; a Thrift client playing the server sends one data
// reply per package through the client's callback service while 4 sender threads add
// packages of their own. Every package must complete exactly once (counters "lost" and
// "twice" stay 0). The baseline is the same number of calls of the same callback method
// to a callback service that does nothing, in the same iteration: "vs_bare_callback" is
// matching time over bare time.
//
// BM_Convert<kind>: one conversion of a request package into its RPC structure, next to
// a copy of the filled structure made in the same iteration ("vs_copy").

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/requestconversion.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransport.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace Tamsu::Proxy::Client;
using Clock = std::chrono::steady_clock;

namespace {

// Also the size of the outer vector in BM_ReplyMatching, where each sender thread fills the list
// at its own index.
constexpr int kSenders = 4;
// One key for both sides: pendingRead puts it on every package and BM_ReplyMatching inserts the
// connection under it, so the two must stay equal.
const std::string kLocalKey = "127.0.0.1_18951";

struct NoEvents : apache::thrift::server::TServerEventHandler
{
};

class NullCallbacks : public ProxyForClientNull
{
public:
    // The bool result makes this a call that the client waits on, so the baseline still pays for
    // encoding, the socket, dispatch and the answer, but for no matching.
    bool send_ProtoData_Response(const ST_ProtolData_Response &) override { return true; }
};

// Builds the reply for the package whose serial number is given; the label is what ties the two
// together. The length field must agree with the four bytes of m_data.
ST_ProtolData_Response dataReply(quint64 label)
{
    ST_ProtolData_Response reply;
    // The header field takes an int, so a serial number above the int range would not survive the
    // cast.
    reply.m_rspHeader.m_label = static_cast<int>(label);
    reply.m_rspHeader.m_commResult = 1;
    reply.m_rspHeader.m_packageResult = 0;
    reply.m_rspHeader.m_ackResult = 0;
    reply.m_onePort_RspInfo.m_strDeviceKey = "dev";
    reply.m_tgcrd.m_data = "abcd";
    reply.m_tgcrd.m_validDataLength = 4;
    return reply;
}

// The connection is made here and not on the first call: Thrift's open() throws if nobody listens
// on the port, so startServer has to come first.
std::unique_ptr<ProxyForClientClient> connectTo(std::uint16_t port)
{
    auto protocol = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", port);
    protocol->getTransport()->open();
    return std::make_unique<ProxyForClientClient>(protocol);
}

std::unique_ptr<Tamsu::ServerThread> startServer(std::shared_ptr<apache::thrift::TProcessor> processor,
                                                 std::shared_ptr<apache::thrift::server::TServerEventHandler> events)
{
    auto thread = std::make_unique<Tamsu::ServerThread>(
        std::make_shared<Tamsu::Service::MonitorServerState>(std::move(processor), std::move(events)), false);
    std::uint16_t port = 0;
    // The port is passed by reference and filled in by this call. It has to reach the thread
    // before start(); callers read it back with getPort() to connect.
    TamsuProxyTools::getAvailableListenPort(port);
    thread->setPort(port);
    thread->start();
    return thread;
}

// Counts the completions of every package it watches.
class Completions
{
public:
    // Must be called before the package goes to the handler, or an early completion would be
    // missed. The lambda holds a plain pointer to this object, which therefore has to outlive the
    // watched packages.
    void watch(PackageBase *package)
    {
        // A direct connection runs the lambda in the thread that emits the signal, hence the
        // mutex. A queued one would need an event loop, and main never starts one. With the
        // package as context, the connection ends when the package is destroyed.
        QObject::connect(package, &PackageBase::CompleteRequestEvent, package, [this](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_counts[p];
            ++m_total;
        }, Qt::DirectConnection);
    }
    // Counts signals, not distinct packages. If one of three packages completes twice and another
    // not at all, this returns 3 while check() returns {1, 1}.
    int total()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_total;
    }
    // Packages without completion, and packages completed more than once.
    std::pair<int, int> check(const std::vector<std::unique_ptr<PackageRequestReadData>> &packages)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int lost = 0;
        int twice = 0;
        for (const auto &p : packages) {
            // operator[] creates a zero entry for a package that never completed, which is what
            // makes it count as lost. A package with three completions adds 1 to twice, not 2.
            const int n = m_counts[p.get()];
            lost += n == 0;
            twice += n > 1;
        }
        return {lost, twice};
    }

private:
    std::mutex m_mutex;
    std::map<PackageBase *, int> m_counts;
    int m_total = 0;
};

// The handler is given a raw pointer while the caller keeps ownership, so the returned package
// must stay alive as long as the handler may still use it. Key and watcher are set before the
// push, because from then on other threads can reach the package.
std::unique_ptr<PackageRequestReadData> pendingRead(TamsuProxyClientHandler &handler, Completions &completions)
{
    auto package = std::make_unique<PackageRequestReadData>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 600000,
                                                            QString(), 4);
    package->setServerConnectionKey(QString::fromStdString(kLocalKey));
    completions.watch(package.get());
    handler.pushSendPackage(package.get());
    return package;
}

// The condition is tested before the deadline, so one that already holds succeeds even with no
// time left. Polling limits the precision of a caller's measurement: one 200 us sleep spread over
// 10 replies is 20 us per reply.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

void BM_ReplyMatching(benchmark::State &state)
{
    const int pending = static_cast<int>(state.range(0));
    auto proxy = std::make_shared<PemoServerMessageProxy>();
    proxy->initHandle();
    std::shared_ptr<TamsuProxyClientHandler> handler = proxy->clientHandler();
    // The handler itself is the callback service here: a reply sent by the client named server
    // below is dispatched straight into it. The processor and the event handler share the same
    // instance that pendingRead pushes to.
    auto callbackServer = startServer(
        std::make_shared<ProxyForClientProcessor>(std::static_pointer_cast<ProxyForClientIf>(handler)),
        std::make_shared<TamsuProxyClientEventHandler>(handler));
    auto bareServer = startServer(std::make_shared<ProxyForClientProcessor>(std::make_shared<NullCallbacks>()),
                                  std::make_shared<NoEvents>());
    // The client "has connected" to the server on 127.0.0.1.
    ServerConnectionManager::instance().insertConnection(kLocalKey, std::make_shared<ServerConnection>());
    auto server = connectTo(callbackServer->getPort());
    auto bare = connectTo(bareServer->getPort());

    int lostTotal = 0;
    int twiceTotal = 0;
    double matchSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        // New for every iteration, since a later package may get the address of a destroyed one
        // and inherit its count. Declared before the package lists, it is destroyed after them.
        Completions completions;
        std::vector<std::unique_ptr<PackageRequestReadData>> waiting;
        for (int i = 0; i < pending; ++i)
            waiting.push_back(pendingRead(*handler, completions));
        // Sized before the threads start and never resized afterwards, so each sender can append
        // to its own list without a lock.
        std::vector<std::vector<std::unique_ptr<PackageRequestReadData>>> added(kSenders);
        std::atomic<bool> stop{false};

        // The baseline uses the same serial numbers but reaches only NullCallbacks, so the waiting
        // packages stay pending. It runs before the senders start and is free of their load.
        const auto bareStart = Clock::now();
        for (const auto &p : waiting)
            bare->send_ProtoData_Response(dataReply(p->getSerialNum()));
        const double bareTime = std::chrono::duration<double>(Clock::now() - bareStart).count();

        // Caps what the senders can add if matching is slow: 1000 each, 4000 together, for 10
        // pending packages, and 40000 together for 10000.
        const std::size_t perSender = static_cast<std::size_t>(std::max(pending, 1000));
        std::vector<std::thread> senders;
        // The index is captured by value because the loop variable changes while the threads run.
        for (int s = 0; s < kSenders; ++s)
            senders.emplace_back([&, s] {
                while (!stop.load() && added[s].size() < perSender)
                    added[s].push_back(pendingRead(*handler, completions));
            });
        // Started after the senders are launched, so that replies are matched while packages are
        // being added.
        const auto start = Clock::now();
        for (const auto &p : waiting)
            server->send_ProtoData_Response(dataReply(p->getSerialNum()));
        // The senders' packages have not been answered yet, so the count is expected to reach
        // pending through the waiting packages alone.
        const bool done = waitFor([&] { return completions.total() >= pending; }, 60000);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The lists in added may be read only after the joins; until then the senders still append
        // to them. The time was taken before, so joining is not measured.
        stop = true;
        for (auto &t : senders)
            t.join();

        state.PauseTiming();
        // The senders' packages: answered now, each must complete once as well.
        std::vector<std::unique_ptr<PackageRequestReadData>> all = std::move(waiting);
        // Moving the pointers leaves the package addresses unchanged, so the counts kept by
        // address still apply.
        for (auto &list : added)
            for (auto &p : list)
                all.push_back(std::move(p));
        // The first entries are the waiting packages, already answered. With 1000 pending and 5000
        // in all, indices 1000 to 4999 are answered here.
        for (std::size_t i = static_cast<std::size_t>(pending); i < all.size(); ++i)
            server->send_ProtoData_Response(dataReply(all[i]->getSerialNum()));
        // The result is not needed: a package still missing after the time limit shows up as lost
        // in the check below.
        waitFor([&] { return completions.total() >= static_cast<int>(all.size()); }, 120000);
        handler->waitIdle(10000);
        const auto [lost, twice] = completions.check(all);
        lostTotal += lost;
        twiceTotal += twice;
        if (!done || handler->pendingCount() != 0)
            state.SkipWithError("replies were not all matched");
        // Assigned anew each time, so the report shows the value of the last iteration, not a sum.
        state.counters["added_by_senders"] = static_cast<double>(all.size()) - pending;
        state.ResumeTiming();
        // UseManualTime reports this value, in seconds, as the time of the iteration; baseline and
        // cleanup do not enter it.
        state.SetIterationTime(seconds);
        matchSeconds += seconds;
        bareSeconds += bareTime;
    }
    // Average over all replies of all iterations: 0.6 s in total for 1000 pending and 3 iterations
    // gives 200 us.
    state.counters["us_per_reply"] = benchmark::Counter(matchSeconds * 1e6 / pending / state.iterations());
    state.counters["bare_us_per_call"] = benchmark::Counter(bareSeconds * 1e6 / pending / state.iterations());
    state.counters["vs_bare_callback"] = matchSeconds / bareSeconds;
    state.counters["lost"] = lostTotal;
    state.counters["twice"] = twiceTotal;
    // The clients go first, so that neither server is stopped while a client from here is still
    // connected to it.
    server.reset();
    bare.reset();
    callbackServer->stop();
    bareServer->stop();
    // The manager is shared by the whole process, and the run for the next argument inserts the
    // same key again.
    ServerConnectionManager::instance().releaseConnectionMap();
}
BENCHMARK(BM_ReplyMatching)->Arg(10)->Arg(1000)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// One conversion per timed step, and a copy of the result as the baseline.
template <class Request, class Convert>
void convertBench(benchmark::State &state, Convert convert)
{
    // Filled once outside the loop, as the source of the copies.
    Request out;
    convert(out);
    double convertNs = 0;
    double copyNs = 0;
    // Each pair of clock readings covers 1000 operations, which keeps the cost of reading the
    // clock out of the per-operation figure.
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // Constructed anew each time, so that every conversion starts from an empty structure,
            // as each copy below does.
            Request request;
            convert(request);
            benchmark::DoNotOptimize(request);
        }
        convertNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            Request copy(out);
            benchmark::DoNotOptimize(copy);
        }
        copyNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    // The time the framework reports covers both loops; only these counters separate them. A batch
    // of 500000 ns in one iteration gives 500 ns per conversion.
    state.counters["ns_per_conversion"] = convertNs / kBatch / state.iterations();
    state.counters["vs_copy"] = convertNs / copyNs;
}

const std::string kClient = "ClientProxy_{00000000-0000-0000-0000-000000000000}";

void BM_ConvertReadData(benchmark::State &state)
{
    PackageRequestReadData package(QStringLiteral("7506E05500000000000002E000000001"), 0, 1, 2, 3, 0x1234, 0x0010,
                                   0x2000, 0, 3000, QStringLiteral("tag"), 16);
    convertBench<ST_ProtolData_Request>(state, [&](ST_ProtolData_Request &r) { makeProtoDataRequest(kClient, &package, r); });
}

void BM_ConvertWriteData(benchmark::State &state)
{
    PackageRequestWriteData package(QStringLiteral("7506E05500000000000002E000000001"), 0, 1, 2, 3, 0x1234, 0x0010,
                                    0x2000, 0, 3000, QStringLiteral("tag"), false, QByteArray(256, 'x'), 256);
    convertBench<ST_ProtolData_Request>(state, [&](ST_ProtolData_Request &r) { makeProtoDataRequest(kClient, &package, r); });
}

void BM_ConvertReadFile(benchmark::State &state)
{
    PackageRequestReadFile package(QStringLiteral("dev"), 0, 1, 2, 3, 0, 0x0200, 0, 0, 5000, QString(), 100000,
                                   QStringLiteral("/tmp/target.bin"));
    convertBench<ST_ProtolDataFile_Request>(state,
                                            [&](ST_ProtolDataFile_Request &r) { makeProtoDataFileRequest(kClient, &package, r); });
}

void BM_ConvertWriteFile(benchmark::State &state)
{
    PackageRequestWriteFile package(QStringLiteral("dev"), 0, 1, 2, 3, 0, 0x0200, 0, 0, 5000, QString(), false,
                                    QStringLiteral("/tmp/source.bin"), 0);
    convertBench<ST_ProtolDataFile_Request>(state,
                                            [&](ST_ProtolDataFile_Request &r) { makeProtoDataFileRequest(kClient, &package, r); });
}

void BM_ConvertSpecial(benchmark::State &state)
{
    SpecialPackageRequest package(7, 60000, QStringLiteral("dev"), true);
    convertBench<ST_ProtolDataStartOrEnd_Request>(
        state, [&](ST_ProtolDataStartOrEnd_Request &r) { makeSpecialStartRequest(kClient, &package, r); });
}

void BM_ConvertCombination(benchmark::State &state)
{
    // The combination is given raw pointers. Declared first, this vector is destroyed last and
    // keeps the members alive for as long as the combination exists.
    std::vector<std::unique_ptr<PackageRequestReadData>> members;
    PackageRequestCombination combination(3000, QStringLiteral("dev"));
    for (int i = 0; i < 8; ++i) {
        members.push_back(std::make_unique<PackageRequestReadData>(QStringLiteral("dev"), 0, 1, 2, 3, 0, 0x0010,
                                                                   static_cast<ushort>(i), 0, 3000, QString(), 16));
        combination.appendPackage(members.back().get());
    }
    convertBench<ST_CombinationPackage_Request>(
        state, [&](ST_CombinationPackage_Request &r) { makeCombinationPackageRequest(kClient, combination, r); });
}

void BM_ConvertRegister(benchmark::State &state)
{
    ClientConnectInfo info;
    info.m_strClientName = "Tiven";
    info.m_nListenPort = 40000;
    info.m_clientIpSet = {"127.0.0.1", "192.168.1.20", "10.0.0.3"};
    convertBench<ST_Register_Request>(state, [&](ST_Register_Request &r) {
        makeRegisterRequest(kClient, info, "127.0.0.1_18951", PemoServerMessageProxy::kClientVersion, r);
    });
}

void BM_ConvertBaudRate(benchmark::State &state)
{
    convertBench<ST_ModifyComBaudRate_Request>(
        state, [&](ST_ModifyComBaudRate_Request &r) { makeModifyComBaudRateRequest(kClient, "dev", 115200, r); });
}

} // namespace

BENCHMARK(BM_ConvertReadData);
BENCHMARK(BM_ConvertWriteData);
BENCHMARK(BM_ConvertReadFile);
BENCHMARK(BM_ConvertWriteFile);
BENCHMARK(BM_ConvertSpecial);
BENCHMARK(BM_ConvertCombination);
BENCHMARK(BM_ConvertRegister);
BENCHMARK(BM_ConvertBaudRate);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

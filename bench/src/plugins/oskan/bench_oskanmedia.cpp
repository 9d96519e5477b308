// The media-server road at scale. Each benchmark has a baseline (Arg 0) measured beside
// the case (Arg 1) in the same run, for the ratio:
// - a 1000-program list over loopback: the bare datagrams counted on a plain socket,
//   then the same list through receiver, decoder and registry until every program is
//   there; "lost" counts programs that never arrived;
// - a save of 10 servers with 200 programs each: a bare QJsonDocument write of the same
//   object, then the storage's save.

#include <mediaserveremu/mediaserveremulator.h>

#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverreceiver.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

namespace {

using namespace Oskan;

constexpr int kPrograms = 1000;

// Both branches ask the same emulator for the same list and wait at most 2000 ms per iteration, so
// a missing datagram raises the lost count and cannot hang the run.
void listDelivery(benchmark::State& state)
{
    MediaServerEmu::ServerConfig config;
    config.address = "127.0.0.1";
    // Port 0 lets the system choose a free port; the real one is read back from the running server
    // below.
    config.port = 0;
    MediaServerEmu::MediaServerEmulator emulator;
    if (!emulator.start(1, config, kPrograms)) {
        state.SkipWithError(emulator.error().c_str());
        return;
    }
    const quint16 serverPort = emulator.server(0).port();
    const QByteArray request = DwWire::buildRequest(1, Constants::eDwProgramList, false, 0);
    double lost = 0;

    if (state.range(0) == 0) {
        QUdpSocket socket;
        socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        // The whole list can arrive as one burst, faster than the loop reads it, so a large
        // receive buffer is requested. The system may grant less. Qt applies socket options only
        // once the socket has an engine, hence after bind.
        socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8388608);
        for (auto _ : state) {
            socket.writeDatagram(request, QHostAddress(QHostAddress::LocalHost), serverPort);
            int got = 0;
            QElapsedTimer timer;
            timer.start();
            while (got < kPrograms && timer.elapsed() < 2000) {
                // The short wait brings the loop back to its 2000 ms check even when nothing more
                // arrives.
                if (!socket.waitForReadyRead(100))
                    continue;
                // One ready notice can stand for many datagrams, so the queue is drained before
                // waiting again.
                while (socket.hasPendingDatagrams()) {
                    // The content is ignored, but the read is what takes the datagram off the
                    // queue.
                    socket.receiveDatagram();
                    ++got;
                }
            }
            lost += kPrograms - got;
        }
    } else {
        DwTransportSettings settings;
        // The probe finds a free local port for the receiver. The number is read before close,
        // which resets it, and the socket is closed so that the receiver can bind the same port.
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        settings.localPort = probe.localPort();
        probe.close();
        settings.serverPorts = {serverPort};
        // The ports are installed before any part of the transport starts.
        DwTransportSettings::setCurrent(settings);
        auto* list = MediaServerList::instance();
        list->clearMediaServer();
        auto server = std::make_shared<MediaServer>(QStringLiteral("h"), QStringLiteral("127.0.0.1"),
                                                    QStringLiteral("s"), QStringLiteral("v"), serverPort);
        list->addMediaServer(server);
        DwMediaServerSender::instance()->start();
        DwMediaServerDecoder::instance()->start();
        DwMediaServerReceiver receiver;
        receiver.start();
        // The request goes out only after the receiver is ready, because UDP does not repeat
        // replies that found no listener.
        while (!receiver.isReady())
            QThread::msleep(1);
        for (auto _ : state) {
            state.PauseTiming();
            // Programs left from the previous iteration would end the wait below at once, so they
            // are dropped outside the timing.
            server->clearMediaProgram();
            state.ResumeTiming();
            list->requestProgramList(server);
            QElapsedTimer timer;
            timer.start();
            // No events are processed here: the registry is filled by other threads while this one
            // polls. The measured time is therefore coarse by about one 200 microsecond sleep.
            while (server->mediaProgramList().size() < kPrograms && timer.elapsed() < 2000)
                QThread::usleep(200);
            lost += kPrograms - server->mediaProgramList().size();
        }
        // The source stops first, so nothing new is received while the decoder and the sender shut
        // down.
        receiver.stop();
        DwMediaServerDecoder::instance()->stop();
        DwMediaServerSender::instance()->stop();
        list->clearMediaServer();
        DwTransportSettings::reset();
    }
    // The sum is divided by the iterations: 10 missing in one of two runs is reported as 5.
    state.counters["lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kPrograms);
}
// Wall time is used because the thread mostly waits, and its CPU time would leave out the work
// done elsewhere.
BENCHMARK(listDelivery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void saveRegistry(benchmark::State& state)
{
    QTemporaryDir dir;
    auto* list = MediaServerList::instance();
    list->clearMediaServer();
    for (int s = 0; s < 10; ++s) {
        auto server = std::make_shared<MediaServer>(QStringLiteral("host %1").arg(s),
                                                    QStringLiteral("10.0.0.%1").arg(s + 1), QStringLiteral("soft"),
                                                    QStringLiteral("1.0"), 18960);
        for (int p = 0; p < 200; ++p) {
            auto program = std::make_shared<MediaProgram>(QStringLiteral("program %1").arg(p), p, p, p % 2 == 0);
            // 200 programs share 32 pairs, since p % 2 follows from p % 32: programs 1 and 33 both
            // get (1, 1).
            program->setECKeyPageNo(qMakePair(unsigned(p % 2), unsigned(p % 32)));
            server->addMediaProgram(program);
        }
        list->addMediaServer(server);
    }
    auto storage = MediadataStorage::instance();
    storage->setUserResourcePath(dir.path());
    // The object is built once outside the loop, so the baseline times only the formatting and the
    // file write.
    const QJsonObject object = list->toJson();
    const QString bare = dir.path() + QStringLiteral("/bare.json");
    for (auto _ : state) {
        if (state.range(0) == 0) {
            // The file closes at the end of this block, so flushing its buffer is part of the
            // measured time.
            QFile file(bare);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
        } else {
            storage->saveMediaInfoToDevice();
        }
    }
    // The directory is deleted when this function returns, so the storage must not keep pointing
    // at it.
    storage->setUserResourcePath(QString());
    list->clearMediaServer();
    // 10 servers with 200 programs each make 2000 items per save.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(saveRegistry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The registry is first touched here on the main thread, before any transport thread runs.
    MediaServerList::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

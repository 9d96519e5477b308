// The peripheral pages on a large registry (10 servers with 200 programs each, every
// program bound to a preset key). Each case is measured beside its baseline in the same
// iteration, and the counters give both times and their ratio:
// - a refresh of the 32 preset keys (colours and labels) next to one updateList of the
//   media program command;
// - the tile rebuild that one program-added signal causes (run by the event loop) next
//   to one tile refresh;
// - a 1000-program list over loopback from the emulator: the time until every program
//   is in the registry, and until every tile shows; "lost" counts missing tiles.

#include "oskanmode.h"

#include <oskan/dwmediaprogramcommand.h>
#include <oskan/ecpresetwidget.h>
#include <oskan/mediaprogramlistwidget.h>
#include <oskan/mediaserverlist.h>

#include <mediaserveremu/mediaserveremulator.h>

#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverreceiver.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>

#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Oskan;
using Clock = std::chrono::steady_clock;

double elapsedUs(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

DwMediaProgramCommand* g_command = nullptr;

void buildRegistry()
{
    auto* list = MediaServerList::instance();
    list->clearMediaServer();
    for (int s = 0; s < 10; ++s) {
        auto server = std::make_shared<MediaServer>(QStringLiteral("host %1").arg(s),
                                                    QStringLiteral("10.0.0.%1").arg(s + 1), QStringLiteral("soft"),
                                                    QStringLiteral("1.0"), 18960);
        list->addMediaServer(server);
        for (int p = 0; p < 200; ++p) {
            auto program = std::make_shared<MediaProgram>(QStringLiteral("program %1").arg(p), p, p, p % 2 == 0);
            server->addMediaProgram(program);
            program->setECKeyPageNo(qMakePair(unsigned(p / 32 % 2), Gulvar::PresetCommand::Keys[std::size_t(p % 32)]));
        }
    }
    list->setActiveMediaServer(list->mediaServerAt(0));
}

void keyRefresh(benchmark::State& state)
{
    ECPresetWidget page;
    page.resize(999, 331);
    double baseUs = 0;
    double refreshUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(g_command->updateList());
        baseUs += elapsedUs(t0);
        page.hide();
        t0 = Clock::now();
        page.show(); // the show refreshes every key colour and label
        refreshUs += elapsedUs(t0);
    }
    const double n = double(state.iterations());
    state.counters["updateList_us"] = baseUs / n;
    state.counters["refresh_us"] = refreshUs / n;
    state.counters["ratio"] = refreshUs / baseUs;
}
BENCHMARK(keyRefresh)->Unit(benchmark::kMillisecond);

void programAddedRebuild(benchmark::State& state)
{
    MediaProgramListWidget list;
    list.setUnemptyOnly(false);
    const auto server = MediaServerList::instance()->mediaServerAt(0);
    const auto program = server->findMediaProgram(100).lock();
    MediaProgramItem* tile = list.visibleTiles().at(100);
    double baseUs = 0;
    double rebuildUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        tile->updateItem();
        baseUs += elapsedUs(t0);
        bool shown = false;
        const auto connection =
            QObject::connect(&list, &MediaProgramListWidget::programTilesShown, [&shown] { shown = true; });
        t0 = Clock::now();
        // The signal schedules the rebuild; the event loop runs it.
        emit MediaServerList::instance()->signalMediaProgramAdded(server, program);
        while (!shown)
            QCoreApplication::processEvents();
        rebuildUs += elapsedUs(t0);
        QObject::disconnect(connection);
    }
    const double n = double(state.iterations());
    state.counters["tile_us"] = baseUs / n;
    state.counters["rebuild_us"] = rebuildUs / n;
    state.counters["ratio"] = rebuildUs / baseUs;
}
BENCHMARK(programAddedRebuild)->Unit(benchmark::kMillisecond);

void listToTiles(benchmark::State& state)
{
    constexpr int kPrograms = 1000;
    MediaServerEmu::ServerConfig config;
    config.address = "127.0.0.1";
    config.port = 0;
    MediaServerEmu::MediaServerEmulator emulator;
    if (!emulator.start(1, config, kPrograms)) {
        state.SkipWithError(emulator.error().c_str());
        return;
    }
    const quint16 serverPort = emulator.server(0).port();
    DwTransportSettings settings;
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        settings.localPort = probe.localPort();
    }
    settings.serverPorts = {serverPort};
    DwTransportSettings::setCurrent(settings);
    auto* registry = MediaServerList::instance();
    const auto previous = registry->activeMediaServer().lock();
    auto server = std::make_shared<MediaServer>(QStringLiteral("h"), QStringLiteral("127.0.0.1"), QStringLiteral("s"),
                                                QStringLiteral("v"), serverPort);
    registry->addMediaServer(server);
    registry->setActiveMediaServer(server);
    MediaProgramListWidget list;
    DwMediaServerSender::instance()->start();
    DwMediaServerDecoder::instance()->start();
    DwMediaServerReceiver receiver;
    receiver.start();
    while (!receiver.isReady())
        QThread::msleep(1);
    double registryMs = 0;
    double tilesMs = 0;
    double lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        server->clearMediaProgram();
        list.setUnemptyOnly(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        registry->requestProgramList(server);
        double inRegistry = -1;
        while (list.visibleTiles().size() < kPrograms && timer.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (inRegistry < 0 && server->mediaProgramList().size() == kPrograms)
                inRegistry = timer.nsecsElapsed() / 1e6;
        }
        registryMs += inRegistry < 0 ? timer.nsecsElapsed() / 1e6 : inRegistry;
        tilesMs += timer.nsecsElapsed() / 1e6;
        lost += kPrograms - list.visibleTiles().size();
    }
    receiver.stop();
    DwMediaServerDecoder::instance()->stop();
    DwMediaServerSender::instance()->stop();
    registry->removeMediaServer(std::weak_ptr<MediaServer>(server));
    registry->setActiveMediaServer(previous);
    DwTransportSettings::reset();
    const double n = double(state.iterations());
    state.counters["registry_ms"] = registryMs / n;
    state.counters["tiles_ms"] = tilesMs / n;
    state.counters["ratio"] = tilesMs / registryMs;
    state.counters["lost"] = lost / n;
}
BENCHMARK(listToTiles)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto* console = Gulvar::CommandManager::instance();
    console->setManualClock(true);
    console->setConsolePort(1);
    console->setConsoleReconnectInterval(std::chrono::hours(1));
    console->loadConfig(QStringLiteral(TIVEN_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    console->run();
    g_command = DwMediaProgramCommand::registerWithConsole();
    if (!g_command)
        return 1;
    // The program tiles follow added programs only while the peripheral page is current.
    Custel::CustelModeManager section;
    Internal::OskanMode mode;
    section.addMode(&mode);
    section.activateMode("Oskan");
    buildRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    section.removeMode(&mode);
    MediaServerList::instance()->clearMediaServer();
    return 0;
}

// The peripheral pages on a large registry (10 servers with 200 programs each, every
// program bound to a preset key). Each case is measured beside its baseline in the same
// iteration, and the counters give both times and their ratio:
// - a refresh of the 32 preset keys (colours and labels) next to one updateList of the
//   media program command;
// - the tile rebuild that one program-added signal causes (run by the event loop) next
//   to one tile refresh;
// - a 1000-program list over loopback from the emulator: the time until every program
//   is in the registry, and until every tile shows; "lost" counts missing tiles;
// - the settings page shown with the shipped theme while a 3000-program list arrives:
//   the time until every tile shows and the longest turn of the GUI event loop, beside
//   the registry time and the longest turn of the same page idle;
// - the same page while 300 emulated servers with 5 programs each answer one discovery
//   over loopback: the time until the page lists as many servers as the registry holds
//   (the shipped bound) with the last one's tiles shown, and the longest turn, beside the
//   registry time and the longest turn of the page idle.

#include "oskanmode.h"

#include "dwmediaprogramcommand.h"
#include <oskan/ecpresetwidget.h>
#include "mediaprogramlistwidget.h"
#include <oskan/mediaserverlist.h>
#include <oskan/oskancenterwidget.h>
#include <oskan/peripherallistwidget.h>

#include <mediaserveremu/mediaserveremulator.h>

#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverprober.h>
#include <oskan/dwmediaserverreceiver.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>

#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkAddressEntry>
#include <QSettings>
#include <QThread>
#include <QUdpSocket>

#include <shownpage.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace Oskan;
using Clock = std::chrono::steady_clock;

double elapsedUs(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Set once in main before the benchmarks run. A failed registration ends the program there, so
// keyRefresh uses it without a null check.
DwMediaProgramCommand* g_command = nullptr;

// Replaces whatever the registry holds with the fixed set that keyRefresh and programAddedRebuild
// measure, and makes the first server active.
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
            // Two pages of 32 keys give 64 places: program 40 goes to page 1, key index 8. Program
            // 64 starts again at page 0, index 0, so several programs of a server share a place.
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
        // Showing a visible widget does nothing, so the page is hidden first, outside the timed
        // span. In the first iteration it is still hidden and the call has no effect.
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

// Announces a program that the server already holds, so the registry does not grow and each
// iteration rebuilds the same set of tiles.
void programAddedRebuild(benchmark::State& state)
{
    MediaProgramListWidget list;
    // Set before the tile at index 100 is looked up, which needs at least 101 visible tiles; the
    // active server holds 200 programs.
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
        // The lambda refers to a flag that lives for one iteration only, so the connection has to
        // be cut before the iteration ends.
        const auto connection =
            QObject::connect(&list, &MediaProgramListWidget::programTilesShown, [&shown] { shown = true; });
        // The clock is restarted here so that connecting is not counted in the rebuild.
        t0 = Clock::now();
        // The signal schedules the rebuild; the event loop runs it.
        emit MediaServerList::instance()->signalMediaProgramAdded(server, program);
        // The loop ends only when the list reports its tiles as shown; it has no time limit of its
        // own.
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

// One emulated media server on loopback, registered and active, with the transport's
// threads running; the previous active server comes back when it ends.
class EmulatedRoad
{
public:
    // Brings the road up in order: emulator, settings, registry entry, sender, decoder, receiver.
    // When the emulator cannot start, it fills the error, returns false and leaves server null,
    // which the destructor checks.
    bool start(int programs, std::string* error)
    {
        MediaServerEmu::ServerConfig config;
        config.address = "127.0.0.1";
        config.port = 0;
        if (!m_emulator.start(1, config, programs)) {
            *error = m_emulator.error();
            return false;
        }
        const quint16 serverPort = m_emulator.server(0).port();
        DwTransportSettings settings;
        {
            // The inner scope closes the probe and so frees its port for the receiver; the number
            // is read while the socket is still bound.
            QUdpSocket probe;
            probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
            settings.localPort = probe.localPort();
        }
        settings.serverPorts = {serverPort};
        DwTransportSettings::setCurrent(settings);
        auto* registry = MediaServerList::instance();
        // Remembered before the emulated server takes its place as the active one.
        m_previous = registry->activeMediaServer();
        server = std::make_shared<MediaServer>(QStringLiteral("h"), QStringLiteral("127.0.0.1"), QStringLiteral("s"),
                                               QStringLiteral("v"), serverPort);
        registry->addMediaServer(server);
        registry->setActiveMediaServer(server);
        DwMediaServerSender::instance()->start();
        DwMediaServerDecoder::instance()->start();
        m_receiver.start();
        // Returning only when the receiver is ready lets callers send a request straight away
        // without losing the first replies.
        while (!m_receiver.isReady())
            QThread::msleep(1);
        return true;
    }
    // The transport stops before the server leaves the registry, so no late datagram is decoded
    // into a registry that is being put back. After a failed start there is no server to remove
    // and the active one was never changed.
    ~EmulatedRoad()
    {
        m_receiver.stop();
        DwMediaServerDecoder::instance()->stop();
        DwMediaServerSender::instance()->stop();
        if (server) {
            MediaServerList::instance()->removeMediaServer(std::weak_ptr<MediaServer>(server));
            MediaServerList::instance()->setActiveMediaServer(m_previous);
        }
        DwTransportSettings::reset();
    }

    // Null until start has got past the emulator; the benchmarks send their requests to it and
    // clear its programs.
    std::shared_ptr<MediaServer> server;

private:
    // Declared before the receiver and therefore destroyed after it.
    MediaServerEmu::MediaServerEmulator m_emulator;
    DwMediaServerReceiver m_receiver;
    // A weak pointer, so remembering the earlier server does not keep it alive.
    std::weak_ptr<MediaServer> m_previous;
};


// Result of one list request: time until the registry was full, time until the tiles were there,
// the longest event loop turn in between, and the number of tiles still missing at the end.
struct ListRun
{
    double registryMs = 0;
    double tilesMs = 0;
    double stallMs = 0;
    int lost = 0;
};

// Asks the server for its list and runs the event loop until every tile shows.
ListRun requestList(const std::shared_ptr<MediaServer>& server, const MediaProgramListWidget& list, int programs)
{
    ListRun run;
    QElapsedTimer timer;
    timer.start();
    // A negative value means that the full registry has not been seen yet; the first sighting is
    // kept and later checks do not overwrite it.
    double inRegistry = -1;
    MediaServerList::instance()->requestProgramList(server);
    // The registry time is taken inside the condition, so it is only as fine as the loop's checks:
    // programs that arrive during a long turn are noticed after it. The wait gives up after 60000
    // ms.
    run.stallMs = benchpage::longestTurnUntil(
        [&] {
            if (inRegistry < 0 && server->mediaProgramList().size() == programs)
                inRegistry = timer.nsecsElapsed() / 1e6;
            return list.visibleTiles().size() == programs;
        },
        60000);
    run.tilesMs = timer.nsecsElapsed() / 1e6;
    // If the registry was never seen full, the tile time stands in for it, so such a run adds the
    // same amount to both sums.
    run.registryMs = inRegistry < 0 ? run.tilesMs : inRegistry;
    // With 3000 requested and 2990 tiles visible, 10 are lost.
    run.lost = programs - list.visibleTiles().size();
    return run;
}

void listToTiles(benchmark::State& state)
{
    constexpr int kPrograms = 1000;
    // The destructor takes the road down again, on the early return below as well.
    EmulatedRoad road;
    std::string error;
    if (!road.start(kPrograms, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared after the road, so the widget is destroyed while the server and the transport still
    // exist.
    MediaProgramListWidget list;
    double registryMs = 0;
    double tilesMs = 0;
    double lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        road.server->clearMediaProgram();
        list.setUnemptyOnly(false);
        // Lets the events queued by the clearing run untimed. Tiles left from the previous
        // iteration could otherwise satisfy the wait or slow down the new list.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const ListRun run = requestList(road.server, list, kPrograms);
        registryMs += run.registryMs;
        tilesMs += run.tilesMs;
        lost += run.lost;
    }
    const double n = double(state.iterations());
    state.counters["registry_ms"] = registryMs / n;
    state.counters["tiles_ms"] = tilesMs / n;
    // Both sums start at the same request, so 1 means that the tiles were there as soon as the
    // registry was full.
    state.counters["ratio"] = tilesMs / registryMs;
    state.counters["lost"] = lost / n;
}
// Wall time is needed, since part of the work runs in the transport's threads.
BENCHMARK(listToTiles)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void shownPageWith3000Programs(benchmark::State& state)
{
    constexpr int kPrograms = 3000;
    EmulatedRoad road;
    std::string error;
    if (!road.start(kPrograms, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    road.server->setOnlineStatus(true);
    Internal::OskanCenterWidget page;
    page.resize(1221, 813);
    page.show();
    page.enterWindow();
    MediaProgramListWidget* list = page.programList();
    // The condition never holds, so the loop runs for the full 200 ms and the work of the first
    // showing is over before anything is measured.
    benchpage::longestTurnUntil([] { return false; }, 200);
    double registryMs = 0, tilesMs = 0, stallMs = 0, idleStallMs = 0, lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        road.server->clearMediaProgram();
        list->setUnemptyOnly(false);
        // The 100 ms run absorbs the work caused by the clearing and its result is dropped; the
        // next 300 ms give the idle figure.
        benchpage::longestTurnUntil([] { return false; }, 100);
        idleStallMs += benchpage::longestTurnUntil([] { return false; }, 300);
        state.ResumeTiming();
        const ListRun run = requestList(road.server, *list, kPrograms);
        registryMs += run.registryMs;
        tilesMs += run.tilesMs;
        stallMs += run.stallMs;
        lost += run.lost;
    }
    const double n = double(state.iterations());
    state.counters["registry_ms"] = registryMs / n;
    state.counters["tiles_ms"] = tilesMs / n;
    state.counters["tiles_ratio"] = tilesMs / registryMs;
    // This is the mean of each iteration's longest turn, not the longest of all: 40, 50 and 60 ms
    // are reported as 50.
    state.counters["stall_max_ms"] = stallMs / n;
    state.counters["idle_stall_max_ms"] = idleStallMs / n;
    state.counters["lost"] = lost / n;
}
BENCHMARK(shownPageWith3000Programs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Unlike the cases above, no server is registered by hand. The registry is emptied in each
// iteration and has to fill up again from the answers to a single discovery.
void shownPageWithAFloodOfServers(benchmark::State& state)
{
    constexpr int kServers = 300;
    MediaServerEmu::ServerConfig config;
    config.address = "127.0.0.1";
    config.port = 0;
    MediaServerEmu::MediaServerEmulator emulator;
    if (!emulator.start(kServers, config, 5)) {
        state.SkipWithError(emulator.error().c_str());
        return;
    }
    DwTransportSettings settings;
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        settings.localPort = probe.localPort();
    }
    // The preset ports are dropped, so only the emulated servers are addressed. They share one
    // address and differ by port, so each needs its own entry in both lists.
    settings.serverPorts.clear();
    settings.discoveryPorts.clear();
    for (int i = 0; i < kServers; ++i) {
        settings.serverPorts << emulator.server(std::size_t(i)).port();
        settings.discoveryPorts << emulator.server(std::size_t(i)).port();
    }
    // Replaces the machine's network interfaces with one made-up entry whose broadcast address is
    // loopback, which points the discovery at the emulators and not at the real network.
    settings.addressEntries = [] {
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("127.0.0.2")));
        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.255")));
        entry.setBroadcast(QHostAddress(QStringLiteral("127.0.0.1")));
        return QList<QNetworkAddressEntry>{entry};
    };
    DwTransportSettings::setCurrent(settings);
    auto* registry = MediaServerList::instance();
    const std::weak_ptr<MediaServer> previous = registry->activeMediaServer();
    // A copy of the registry's content, because the loop empties it; it is read back after the
    // measurement.
    const QJsonObject kept = registry->toJson();
    DwMediaServerSender::instance()->start();
    DwMediaServerDecoder::instance()->start();
    DwMediaServerReceiver receiver;
    receiver.start();
    while (!receiver.isReady())
        QThread::msleep(1);
    Internal::OskanCenterWidget page;
    page.resize(1221, 813);
    page.show();
    // The page is complete at this many servers, which need not be all 300 that answer.
    const int bound = DwTransportSettings::serverLimit();
    double registryMs = 0, pageMs = 0, stallMs = 0, idleStallMs = 0, listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        registry->clearMediaServer();
        page.enterWindow();
        benchpage::longestTurnUntil([] { return false; }, 100);
        idleStallMs += benchpage::longestTurnUntil([] { return false; }, 300);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        double inRegistry = -1;
        DwMediaServerProber::instance()->sendMediaServerDiscoveryPackage();
        // Notes when the registry reaches the bound, then tells whether the page has caught up:
        // all rows listed, an active server present, its 5 programs received and their 5 tiles
        // visible.
        const auto shown = [&] {
            if (inRegistry < 0 && registry->mediaServerCount() == bound)
                inRegistry = timer.nsecsElapsed() / 1e6;
            // Right after the clearing there may be no active server, so the locked pointer is
            // tested before use; holding it keeps the server alive during the check.
            const auto active = registry->activeMediaServer().lock();
            return page.serverList()->visibleItems().size() == bound && active && active->mediaProgramList().size() == 5
                && page.programList()->visibleTiles().size() == 5;
        };
        // After 60000 ms the wait ends even with an incomplete page; the listed counter then shows
        // how far it got.
        stallMs += benchpage::longestTurnUntil(shown, 60000);
        pageMs += timer.nsecsElapsed() / 1e6;
        registryMs += inRegistry < 0 ? timer.nsecsElapsed() / 1e6 : inRegistry;
        listed += page.serverList()->visibleItems().size();
    }
    // The transport is stopped before the registry is read back, so late answers cannot add
    // servers to the restored content.
    receiver.stop();
    DwMediaServerDecoder::instance()->stop();
    DwMediaServerSender::instance()->stop();
    registry->fromJson(kept);
    registry->setActiveMediaServer(previous);
    DwTransportSettings::reset();
    const double n = double(state.iterations());
    state.counters["registry_ms"] = registryMs / n;
    state.counters["page_ms"] = pageMs / n;
    state.counters["page_ratio"] = pageMs / registryMs;
    state.counters["stall_max_ms"] = stallMs / n;
    state.counters["idle_stall_max_ms"] = idleStallMs / n;
    state.counters["listed"] = listed / n;
}
BENCHMARK(shownPageWithAFloodOfServers)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since Qt chooses its platform plugin there; an
    // outside setting is overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Applied before any widget exists, so the pages are built with the theme in place.
    benchpage::applyShippedTheme(app);
    auto* console = Gulvar::CommandManager::instance();
    console->setManualClock(true);
    console->setConsolePort(1);
    // An hour between attempts keeps reconnecting out of the measured event loop turns.
    console->setConsoleReconnectInterval(std::chrono::hours(1));
    // The path comes from a build-time macro, so the benchmark does not depend on the directory it
    // is started from.
    console->loadConfig(QStringLiteral(TIVEN_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    console->run();
    // Every benchmark needs the configured console, so a failed registration ends the program
    // before anything is measured.
    g_command = DwMediaProgramCommand::registerWithConsole();
    if (!g_command)
        return 1;
    // The program tiles follow added programs only while the peripheral page is current.
    Custel::CustelModeManager section;
    // Declared after the manager and so destroyed before it, which is why it is removed from the
    // manager by hand at the end.
    Internal::OskanMode mode;
    section.addMode(&mode);
    section.activateMode("Oskan");
    // Built once for all benchmarks. The later ones put their own servers in and must leave this
    // content behind for whatever runs next.
    buildRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    section.removeMode(&mode);
    // Empties the registry while the application object still exists.
    MediaServerList::instance()->clearMediaServer();
    return 0;
}

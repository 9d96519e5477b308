// The peripheral pages on a large registry (10 servers with 200 programs each, every
// program bound to a preset key). Each case is measured beside its baseline in the same
// iteration, and the counters give both times and their ratio:
// - a refresh of the 32 preset keys (colours and labels) next to one updateList of the
//   media program command;
// - the tile rebuild that one program-added signal causes next to one tile refresh.

#include "oskanmode.h"

#include <oskan/dwmediaprogramcommand.h>
#include <oskan/ecpresetwidget.h>
#include <oskan/mediaprogramlistwidget.h>
#include <oskan/mediaserverlist.h>

#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>

#include <QApplication>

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
        t0 = Clock::now();
        emit MediaServerList::instance()->signalMediaProgramAdded(server, program);
        rebuildUs += elapsedUs(t0);
    }
    const double n = double(state.iterations());
    state.counters["tile_us"] = baseUs / n;
    state.counters["rebuild_us"] = rebuildUs / n;
    state.counters["ratio"] = rebuildUs / baseUs;
}
BENCHMARK(programAddedRebuild)->Unit(benchmark::kMillisecond);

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

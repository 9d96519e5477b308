// The peripheral settings page, shown with the shipped theme, while one emulated media
// server on loopback sends a list of 3000 programs. Figures of one repetition:
// - tiles_ms: from the list request until every program has its tile;
// - stall_max_ms: the longest turn of the GUI event loop meanwhile;
// and beside them the baselines of the same repetition:
// - registry_ms: until every program is in the registry (the road without the page);
// - idle_stall_max_ms: the longest turn of the same shown page while nothing arrives.
#include "oskanmode.h"

#include <oskan/dwmediaprogramcommand.h>
#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverreceiver.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/mediaprogramlistwidget.h>
#include <oskan/mediaserverlist.h>
#include <oskan/oskancenterwidget.h>

#include <mediaserveremu/mediaserveremulator.h>

#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <korvowidgets/theming.h>
#include <zelkutils/filereader.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Oskan;

constexpr int kPrograms = 3000;

// Runs the event loop turn by turn until done() holds (or the time is up); the longest
// turn in ms.
double turnsUntil(const std::function<bool()>& done, qint64 timeoutMs)
{
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (!done() && total.elapsed() < timeoutMs) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    return longest;
}

void shownPageWith3000Programs(benchmark::State& state)
{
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
    auto server = std::make_shared<MediaServer>(QStringLiteral("emulator"), QStringLiteral("127.0.0.1"),
                                                QStringLiteral("Media server"), QStringLiteral("1.0"), serverPort);
    registry->addMediaServer(server);
    registry->setActiveMediaServer(server);
    server->setOnlineStatus(true);

    Internal::OskanCenterWidget page;
    page.resize(1221, 813);
    page.show();
    page.enterWindow();
    MediaProgramListWidget* list = page.programList();
    DwMediaServerSender::instance()->start();
    DwMediaServerDecoder::instance()->start();
    DwMediaServerReceiver receiver;
    receiver.start();
    while (!receiver.isReady())
        QThread::msleep(1);
    turnsUntil([] { return false; }, 200);

    double tilesMs = 0, registryMs = 0, stallMs = 0, idleStallMs = 0, lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        server->clearMediaProgram();
        list->setUnemptyOnly(false);
        turnsUntil([] { return false; }, 100);
        idleStallMs += turnsUntil([] { return false; }, 300);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        double inRegistry = -1;
        registry->requestProgramList(server);
        const double stall = turnsUntil(
            [&] {
                if (inRegistry < 0 && server->mediaProgramList().size() == kPrograms)
                    inRegistry = timer.nsecsElapsed() / 1e6;
                return list->visibleTiles().size() == kPrograms;
            },
            60000);
        tilesMs += timer.nsecsElapsed() / 1e6;
        registryMs += inRegistry < 0 ? timer.nsecsElapsed() / 1e6 : inRegistry;
        stallMs += stall;
        lost += kPrograms - list->visibleTiles().size();
    }
    receiver.stop();
    DwMediaServerDecoder::instance()->stop();
    DwMediaServerSender::instance()->stop();
    registry->clearMediaServer();
    DwTransportSettings::reset();
    const double n = double(state.iterations());
    state.counters["tiles_ms"] = tilesMs / n;
    state.counters["registry_ms"] = registryMs / n;
    state.counters["tiles_ratio"] = tilesMs / registryMs;
    state.counters["stall_max_ms"] = stallMs / n;
    state.counters["idle_stall_max_ms"] = idleStallMs / n;
    state.counters["lost"] = lost / n;
}
BENCHMARK(shownPageWith3000Programs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The shipped theme and style sheets, as the window applies them.
    Korvo::Resources::initialize();
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/global.css")))
        + QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/defaultfont.css")));
    app.setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
    auto* console = Gulvar::CommandManager::instance();
    console->setManualClock(true);
    console->setConsolePort(1);
    console->setConsoleReconnectInterval(std::chrono::hours(1));
    console->loadConfig(QStringLiteral(TIVEN_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    console->run();
    if (!DwMediaProgramCommand::registerWithConsole())
        return 1;
    // The tiles follow added programs while the peripheral page is current.
    Custel::CustelModeManager section;
    Internal::OskanMode mode;
    section.addMode(&mode);
    section.activateMode("Oskan");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    section.removeMode(&mode);
    MediaServerList::instance()->clearMediaServer();
    return 0;
}

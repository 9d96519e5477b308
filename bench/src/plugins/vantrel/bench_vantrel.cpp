// The console keypad on a large device (64 inputs, 16/256/1024 presets, each bound to a
// preset key). Each case is measured beside its baseline in the same iteration and the
// counters give both times and their ratio:
// - the refresh of the preset and input bands that signal_updateKeyPanel causes, next to
//   one updateList of the mix-preset command;
// - showTiles of the preset band with 1000 presets, next to 1000 bare addItem calls on a
//   tile strip.
#include <demodevice.h>

#include <vantrel/keypad.h>
#include "qzflickritem.h"

#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <korvoutils/flickrframe.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using Vantrel::Internal::keypad;

std::shared_ptr<Model::Device> g_device;
keypad* g_pad = nullptr;

double elapsedUs(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

void setPresets(int count)
{
    g_device->clearPreset();
    for (int i = 0; i < count; ++i) {
        auto preset = g_device->addPreset(quint16(i + 1), Model::Preset::PresetType(0));
        preset->setKeyNo(i + 1);
        preset->setECKeyPageNo(qMakePair(unsigned(i / 32 % 4), unsigned(Gulvar::PresetCommand::Keys[std::size_t(i % 32)])));
    }
    Gulvar::CommandManager::instance()->updateKeyPad("MixPresetCommand", false);
}

void report(benchmark::State& state, double us, double baseUs, const char* name, const char* base)
{
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters[name] = us / n;
    state.counters[base] = baseUs / n;
    state.counters["ratio"] = baseUs > 0 ? us / baseUs : 0;
}

void BM_BandRefresh(benchmark::State& state)
{
    setPresets(int(state.range(0)));
    auto* mix = Gulvar::CommandManager::instance()->mixPresetCommand();
    double refresh = 0, list = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // What signal_updateKeyPanel does while the page is current: every key of the band
        // is redrawn from the console layer's caches.
        for (const char* command : {"MixPresetCommand", "InputCommand"})
            for (unsigned key : Gulvar::CommandManager::instance()->getKeyPadList(command))
                g_pad->refreshKey(key);
        refresh += elapsedUs(t0);
        t0 = Clock::now();
        if (mix)
            benchmark::DoNotOptimize(mix->updateList());
        list += elapsedUs(t0);
    }
    report(state, refresh, list, "refresh_us", "update_list_us");
}
BENCHMARK(BM_BandRefresh)->Arg(16)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond)->Iterations(10);

void BM_ShowTiles(benchmark::State& state)
{
    setPresets(1000);
    // The user picks the preset band first; its click lets the strip take tiles.
    if (QWidget* band = g_pad->findChild<QWidget*>(QStringLiteral("frame_22"))) {
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(band, &click);
    }
    double tiles = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        g_pad->showTiles(keypad::MIXPRESET_MODE);
        tiles += elapsedUs(t0);
        state.counters["tiles"] = double(g_pad->tiles().size());
        Korvo::Utils::FlickrFrame strip;
        strip.init(Qt::Horizontal, 0);
        t0 = Clock::now();
        for (int i = 0; i < 1000; ++i)
            strip.addItem(new Vantrel::Internal::QzFlickrItem);
        bare += elapsedUs(t0);
    }
    report(state, tiles, bare, "show_tiles_us", "bare_add_item_us");
}
BENCHMARK(BM_ShowTiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void buildModel()
{
    Model::testing::installDemoCatalogues();
    g_device = Model::testing::makeDemoDevice();
    for (uchar key = uchar(g_device->getInputs().size() + 1); g_device->getInputs().size() < 64; ++key) {
        auto input = Strell::object_container<Model::Input>::create();
        input->setKeyNo(key);
        g_device->addInput(input);
    }
    int i = 0;
    for (const auto& weak : g_device->getInputs())
        if (auto input = weak.lock()) {
            input->setECKeyPageNo(qMakePair(unsigned(i / 16 % 4), unsigned(57 + (i + 1) % 16)));
            ++i;
        }
    Model::DeviceList::instance()->append(g_device);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    buildModel();
    auto* manager = Gulvar::CommandManager::instance();
    manager->setConsolePort(1);
    manager->setConsoleReconnectInterval(std::chrono::hours(1));
    manager->loadConfig(QStringLiteral(TIVEN_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    manager->run();
    Model::object_brige::instance()->setActiveDevice(g_device);
    QCoreApplication::processEvents();
    keypad pad;
    g_pad = &pad;

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    g_pad = nullptr;
    return 0;
}

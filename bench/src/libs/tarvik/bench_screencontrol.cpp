// The screen controller on large devices: PGM synchronisation after a take over many
// screens, and the consistency pass that runs after every device refresh. The first
// case of each pair is a baseline (the model work alone) for the ratio.

#include <demodevice.h>

#include <tarvik/screencontrol.h>

#include <control/callrecorder.h>
#include <model/deviceconfigmanager.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Model;
using Tarvik::ScreenControl;

std::shared_ptr<Device> makeDevice(int screens, int layersPerBus)
{
    auto device = std::make_shared<Device>(Model::testing::kDemoModelId);
    device->deviceConfig().freeOutputPlacement = true;
    for (int s = 0; s < screens; ++s) {
        auto screen = device->addScreen();
        screen->setScreenMosaicRect(QRect(0, 0, 3840, 2160));
        for (int l = 0; l < layersPerBus; ++l) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(l));
            layer->setZOrder(l);
            layer->setWindowRect(QRect(l * 10, l * 10, 960, 540));
            screen->bind2PVW(layer);
            auto pgm = screen->addLayer(layer);
            screen->bind2PGM(pgm, layer);
        }
    }
    return device;
}

// One take batch for every screen, then the model's PGM follows PVW on each screen.
void syncPGM(benchmark::State& state)
{
    const bool withDevice = state.range(0) != 0;
    const auto device = makeDevice(16, 16);
    for (auto _ : state) {
        if (withDevice) {
            std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> batch;
            for (const auto& screen : device->getScreens()) {
                Tarvik::ScreenParameters map;
                map[Screen::SwitchEffect] = screen->getSwitchEffect();
                batch.emplace_back(std::move(map), screen);
            }
            benchmark::DoNotOptimize(ScreenControl::updateModelData(batch));
        }
        for (const auto& screen : device->getScreens())
            benchmark::DoNotOptimize(ScreenControl(screen).syncPGM());
        control::CallRecorder::instance()->clear();
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(syncPGM)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pass over 64 valid screens, and over 64 screens that each carry one duplicate
// key on PVW (one device removal per screen).
void consistencyPass(benchmark::State& state)
{
    const bool duplicates = state.range(0) != 0;
    auto device = makeDevice(64, 8);
    for (auto _ : state) {
        if (duplicates) {
            state.PauseTiming();
            device = makeDevice(64, 8);
            for (const auto& screen : device->getScreens())
                screen->getPVWLayers().back()->setKeyNo(0);
            control::CallRecorder::instance()->clear();
            state.ResumeTiming();
        }
        for (const auto& screen : device->getScreens())
            ScreenControl(screen).refreshModelInfo();
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(consistencyPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The controllers log every step; the benchmark measures the work, not the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

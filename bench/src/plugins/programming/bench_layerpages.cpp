// A brightness drag on the layer colour page: the common level stepped through 0..255
// (the slider stops at its maximum) with 1 and 16 selected layers, next to one bare
// LayerControl::updateLayerData of the same key in the same iteration. Counters: device
// requests per drag step, time per step, the bare call's time, and "ratio" = step time
// over the bare call's.

#include "layersupplementcolor.h"

#include <control/callrecorder.h>
#include <demodevice.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/rgball.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// The function runs once for each layer count, and the device list and hub are process-wide. What
// is set up here is therefore undone at the end, or the next run would find the earlier device and
// selection.
void brightnessDrag(benchmark::State& state)
{
    const int layerCount = int(state.range(0));
    auto device = Model::testing::makeDemoDevice();
    device->setDeviceOnlineFlag(true);
    Model::DeviceList::instance()->append(device);
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(device);
    const auto screen = device->getScreens().front();
    hub->setActivedScreen(screen);
    hub->appendSelectedScreen(screen);
    // Layers that the demo screen already has count too, so just the missing ones are added. If it
    // has more than asked for, the selection below still takes the first layerCount.
    while (int(screen->getPVWLayers().size()) < layerCount) {
        auto layer = screen->addLayer();
        layer->setKeyNo(uchar(screen->getPVWLayers().size()));
        layer->setWindowRect(QRect(0, 0, 960, 540));
        screen->bind2PVW(layer);
    }
    const auto layers = screen->getPVWLayers();
    hub->clearLayerList();
    for (int i = 0; i < layerCount; ++i)
        hub->appendSelectedLayer(layers[size_t(i)], screen);

    Programming::Internal::LayerSupplementColor page;
    page.enterWindow();
    QApplication::processEvents();
    auto* slider = page.brightnessEditor()->allSlider()->getSlider();

    double drag = 0, bare = 0;
    int requests = 0, steps = 0;
    for (auto _ : state) {
        control::CallRecorder::instance()->clear();
        // The previous drag left the slider at its top end. Going back to 0 makes value 1 a real
        // change again, since a slider reports nothing when it is set to the value it has.
        slider->setValue(0);
        // Requests caused by the reset lie before this index and are left out of the count.
        const int before = control::CallRecorder::instance()->size();
        auto t0 = Clock::now();
        for (int v = 1; v <= 255; ++v) {
            slider->setValue(v);
            // A value above the maximum is clamped and not counted as a step: a slider ending at
            // 100 would give 100 steps from the 255 rounds.
            if (slider->value() == v)
                ++steps;
        }
        drag += micro(t0);
        // One request is one device call, however many layers its batch holds.
        std::set<quint64> batches;
        const auto calls = control::CallRecorder::instance()->calls();
        for (size_t i = size_t(before); i < calls.size(); ++i)
            batches.insert(calls[i].batchId);
        // Sixteen records with the same batch id add one here, not sixteen.
        requests += int(batches.size());

        Tarvik::LayerParameters map;
        map[Model::Layer::ColorBrightnessRgb] = s_RGBAll(50, 50, 50, int(state.iterations() % 100));
        t0 = Clock::now();
        // The bare call updates a single layer in both cases, so with 16 selected layers the ratio
        // sets a step for all of them against an update of one.
        benchmark::DoNotOptimize(Tarvik::LayerControl(layers.front()).updateLayerData(map, true));
        bare += micro(t0);
    }
    // Drag time is shared out over the counted steps, while the bare time is divided by
    // iterations, as there is one bare call in each.
    const double perStep = drag / steps;
    const double perBare = bare / double(state.iterations());
    state.counters["requests_per_step"] = double(requests) / steps;
    state.counters["step_us"] = perStep;
    state.counters["bare_update_us"] = perBare;
    state.counters["ratio"] = perStep / perBare;
    // The page is left while the device list and the hub it was entered with still exist.
    page.leaveWindow();
    Model::DeviceList::instance()->clear();
    Model::object_brige::destroyInstance();
}

BENCHMARK(brightnessDrag)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    // The count in brightnessDrag reads the records of a whole drag, so the recorder must hold
    // them all: 255 steps on 16 layers come to 4080 if each layer gives one record.
    control::CallRecorder::instance()->setCapacity(100000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Resource checks and screen switching on a large device: 8 output slots with 4 VPUs,
// 16 screens of 16 outputs of mix type 7, 32 layers per bus, 16 AUX screens. Each case
// times its operation and, in the same iteration, a baseline: one layer's window
// rectangle sent through LayerControl, or a take of the same screens. The counters give
// both times and their ratio.

#include "benchpaired.h"

#include <demodevice.h>
#include <slotrig.h>

#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <control/callrecorder.h>
#include <control/takeend.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>


namespace {

using namespace Model;
using Model::testing::SlotRig;

struct LargeDevice
{
    // The order matters: the eight output slots come first and supply outputs 0 to 255, so the AUX
    // slot added later starts at 256.
    LargeDevice()
    {
        for (int s = 0; s < 8; ++s)
            rig.addOutputSlot(32, 4, QSize(1920, 1080), IOProperty::Mix2x2);
        for (int s = 0; s < 16; ++s) {
            std::vector<int> outputs;
            // Screen s gets 16 consecutive outputs, for example 48 to 63 for s = 3, and the 16
            // screens together use up all 256.
            for (int o = 0; o < 16; ++o)
                outputs.push_back(s * 16 + o);
            auto screen = rig.addScreen(outputs);
            screens.push_back(screen);
            for (int l = 0; l < 32; ++l) {
                // Two rows of 16 windows, one per 1920-pixel column: l = 17 lands at x = 2020, y =
                // 300. A window ends 1700 pixels into its column and so doesn't reach the next,
                // but the rows overlap by 600 pixels in height.
                const QRect window((l % 16) * 1920 + 100, (l / 16) * 300, 1600, 900);
                SlotRig::addLayer(*screen, window, Layer::PVWScene);
                SlotRig::addLayer(*screen, window, Layer::PGMScene);
            }
        }
        const auto input = rig.addInput(DL);
        rig.addOutputSlot(16, 0, QSize(1920, 1080), IOProperty::Mix1x1, Slot::AuxOutputCard);
        for (int a = 0; a < 16; ++a) {
            auto aux = rig.addAuxScreen({256 + a});
            for (int l = 0; l < 4; ++l) {
                auto layer = aux->addLayer();
                layer->setWindowRect(QRect(l * 400, 0, 400, 400));
                // Layers 1 and 3 show the program of screens 1 and 3, while layers 0 and 2 show
                // the plain input, so every AUX screen mixes both kinds of source.
                if (l % 2)
                    layer->setLayerSourceRefrence(screens[size_t(l)], AuxLayer::ScreenPGMSource);
                else
                    layer->setLayerSourceRefrence(input);
                aux->bind2PVW(layer);
            }
        }
        // A separate device for layerUpdate(), whose moves then leave the layouts being checked
        // untouched.
        demo = Model::testing::makeDemoDevice();
        // Relies on screen 0 of the demo device having at least one PVW layer, as front() on an
        // empty list is undefined.
        demoLayer = demo->findScreen(0)->getPVWLayers().front();
    }

    SlotRig rig;
    std::vector<std::shared_ptr<Screen>> screens;
    std::shared_ptr<Device> demo;
    std::shared_ptr<Layer> demoLayer;
};

// Built on the first call and shared by all cases. Each case fetches it before its loop, which
// keeps the construction out of the timing, and changes made by one case remain for the next.
LargeDevice& large()
{
    static LargeDevice device;
    return device;
}

using tarvikbench::paired;

// The x position runs through 1 to 63 and back to 0, so each call sends a rectangle that differs
// from the previous one.
void layerUpdate()
{
    static int step = 0;
    auto& d = large();
    Tarvik::LayerParameters map;
    map[Layer::WindowRect] = QRect(++step % 64, 0, 1280, 720);
    benchmark::DoNotOptimize(Tarvik::LayerControl(d.demoLayer).updateLayerData(map));
}

void singleOutputCheck(benchmark::State& state)
{
    auto& d = large();
    const auto screen = d.screens[3];
    const auto output = screen->getOutputs().front();
    // The empty weak_ptr names no existing layer, and the window, 200 to 1800 across, stays within
    // the first 1920-pixel column.
    paired(state, layerUpdate, [&] {
        benchmark::DoNotOptimize(CheckOperationResources(screen, output, QRectF(200, 200, 1600, 900), Layer::MixLayer, DL,
                                                         std::weak_ptr<Layer>(), false, false, Layer::PVWScene));
    });
}
BENCHMARK(singleOutputCheck)->Unit(benchmark::kMicrosecond);

void movesCheck(benchmark::State& state)
{
    auto& d = large();
    const auto screen = d.screens[3];
    // Ten layers of the first row move from x = 1920i + 100 to 1920i + 300 and down by 150. They
    // end 1900 pixels into their column, so none crosses into the next.
    LayerMoves moves;
    const auto pvw = screen->getPVWLayers();
    for (int i = 0; i < 10; ++i)
        moves.emplace_back(pvw[size_t(i)], QRectF(i * 1920 + 300, 150, 1600, 900));
    paired(state, layerUpdate, [&] {
        // A new list for each pass, so that failures can't accumulate over the iterations.
        std::vector<weak_ROutput> failed;
        benchmark::DoNotOptimize(CheckOperationResources(screen, moves, failed, Layer::PVWScene));
    });
}
BENCHMARK(movesCheck)->Unit(benchmark::kMicrosecond);

void presetCheck(benchmark::State& state)
{
    auto& d = large();
    // Pairs screens 3 and 4 with the PVW layers they already have. The check still receives all 16
    // screens, so 14 of them are outside the preset.
    PresetLayouts preset;
    for (int s : {3, 4})
        preset.emplace_back(d.screens[size_t(s)], d.screens[size_t(s)]->getPVWLayers());
    paired(state, layerUpdate,
           [&] { benchmark::DoNotOptimize(CheckPresetOperationResources(d.screens, preset)); });
}
BENCHMARK(presetCheck)->Unit(benchmark::kMicrosecond);

// One lever movement over 16 screens, next to a take of the same screens.
void tbarEvent(benchmark::State& state)
{
    auto& d = large();
    int step = 0;
    // The take runs first in each iteration, so every lever movement follows a take of the same
    // screens.
    paired(
        state,
        [&] {
            benchmark::DoNotOptimize(Tarvik::ScreenControl::take(d.screens, ScreenswitchEffect(ScreenswitchEffect::Fade, 1)));
        },
        [&] {
            ++step;
            // The position climbs from 0.01 to 0.99 and then drops to 0, so it never reaches 1.0.
            // Dividing by 100.0 keeps the fraction, which an integer division would lose.
            benchmark::DoNotOptimize(Tarvik::ScreenControl::setTBarProcess(d.screens, (step % 100) / 100.0));
        });
}
BENCHMARK(tbarEvent)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // No event loop runs here, so no take-end report would be delivered.
    control::setTakeEndReports(false);
    return tarvikbench::runBenchmarks(argc, argv);
}

// The PVW preview's refresh for 1, 4 and 8 selected screens with 4 and 16 layers each and
// a 4K background on every screen, timed next to the refresh of the same preview with no
// screen selected in the same iteration; "ratio" is the case's time over the baseline's.

#include <demodevice.h>
#include <control/callrecorder.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <mordane/presetpreview.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Adds the given number of screens to the demo device, each with four outputs, the one shared
// background and the given number of layers, all bound to the PVW side. The caller must keep the
// returned pointer for as long as the device is in use.
std::shared_ptr<Model::Device> makeRig(int screens, int layers)
{
    auto device = Model::testing::makeDemoDevice();
    const auto timing = device->findOutput(0).data()->getFrameTiming();
    const QSize uhd(3840, 2160);
    auto bkg = device->addBKG(0);
    QImage picture(uhd, QImage::Format_ARGB32);
    // A QImage made from a size and a format starts with undefined pixels, so it is filled before
    // use.
    picture.fill(qRgb(30, 60, 120));
    bkg.data()->setSize(uhd);
    bkg.data()->setImage(picture);
    // The thumb is an eighth of each side, 480 by 270.
    bkg.data()->setThumb(picture.scaled(uhd / 8));
    // Output keys run on across screens and stay unique: eight screens use 100 to 131, which still
    // fits in a uchar.
    int key = 100;
    for (int s = 0; s < screens; ++s) {
        auto screen = device->addScreen();
        screen->setGrid(2, 2);
        for (int i = 0; i < 4; ++i) {
            auto output = Strell::object_container<Model::Output>::create();
            output->setKeyNo(uchar(key++));
            output->setFrameTiming(timing);
            // The order is (row, column) and matches the origin below: i = 3 gives (1, 1) and the
            // point (1920, 1080).
            output->setOrder(qMakePair(i / 2, i % 2));
            output->setOrgPoint(QPoint((i % 2) * 1920, (i / 2) * 1080));
            screen->addOutput(device->addOutput(output));
        }
        screen->setScreenMosaicRect(QRect(QPoint(0, 0), uhd));
        screen->setFrameRate(uhd);
        screen->setRect(QRect(s * 3840, 0, 1920, 1080));
        screen->bindBKG2PVW(bkg);
        for (int l = 0; l < layers; ++l) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(l));
            // Layers fill a grid of four columns: l = 5 lands at (960, 540). Sixteen layers tile
            // the whole 3840 by 2160 area, four cover only its top row.
            layer->setWindowRect(QRect((l % 4) * 960, (l / 4) * 540, 960, 540));
            layer->setLayerSource(device->findInput(uchar(l % 4)));
            screen->bind2PVW(layer);
        }
    }
    return device;
}

void previewRefresh(benchmark::State& state)
{
    const int screens = int(state.range(0));
    const int layers = int(state.range(1));
    auto device = makeRig(screens, layers);
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(device);
    Model::LayerVideoManager manager;
    Mordane::Internal::PresetPreviewPVW preview;
    preview.setLayerVideoManager(&manager);
    preview.resize(640, 360);
    std::vector<std::shared_ptr<Model::Screen>> selected;
    // Screens are picked by their PVW layer count, the number makeRig gave them.
    for (const auto& screen : device->getScreens())
        if (screen->getPVWLayers().size() == std::size_t(layers))
            selected.push_back(screen);
    double full = 0;
    double empty = 0;
    for (auto _ : state) {
        // Each iteration starts with nothing selected, so the first refresh is the baseline. The
        // selection changes fall between the two timed spans and count in neither, though the
        // benchmark's own time includes them.
        hub->clearScreenList(false);
        auto start = Clock::now();
        preview.refreshPreview();
        empty += micro(start);
        hub->appendSelectedScreen(selected);
        start = Clock::now();
        preview.refreshPreview();
        full += micro(start);
    }
    const double n = double(state.iterations());
    state.counters["refresh_us"] = full / n;
    state.counters["empty_us"] = empty / n;
    // This is the ratio of the two sums, not the mean of the ratios of single iterations.
    state.counters["ratio"] = full / empty;
    // The hub outlives this function, so the selection and the device are taken back before the
    // next case builds its own rig.
    hub->clearScreenList(false);
    hub->setActiveDevice(std::shared_ptr<Model::Device>());
}
BENCHMARK(previewRefresh)
    ->Args({1, 4})
    ->Args({1, 16})
    ->Args({4, 4})
    ->Args({4, 16})
    ->Args({8, 4})
    ->Args({8, 16})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the user is kept. The variable has to be set before QApplication is
    // constructed, because Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Files written under the home directory land in a temporary one. Being static, it is removed
    // only after main has returned and the application object is gone.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Device traffic and time per console key press on a large model (128 presets, 32 PVW
// layers on the active screen, 64 outputs): a preset page recolour (page key) and a
// layer selection (layer key), each next to one bare screen update measured in the same
// iteration. Counters: microseconds and device requests per press, and the ratio of
// each press to the bare update.

#include <demodevice.h>

#include <gulvar/commandmanager.h>

#include <control/callrecorder.h>

#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Both globals are filled by buildModel and stay null until then, so it has to run before a
// benchmark or bareUpdate uses them.
std::shared_ptr<Model::Device> g_device;
std::shared_ptr<Model::Screen> g_screen;

double elapsedUs(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Holds the cost of one action when measure returns it, and running sums when the press loop adds
// to it; report divides those sums by the iteration count.
struct Measure
{
    double us = 0;
    double requests = 0;
};

template<class F>
Measure measure(F&& action)
{
    // The recorder is one shared instance. Clearing it first makes its size afterwards the number
    // of requests from this action alone, so measure calls must not be nested: the inner clear
    // would wipe the outer count. The clear comes before the clock starts and the size is read
    // after it stops, so neither is timed.
    auto* recorder = control::CallRecorder::instance();
    recorder->clear();
    const auto t0 = Clock::now();
    action();
    Measure m;
    m.us = elapsedUs(t0);
    m.requests = recorder->size();
    return m;
}

Measure bareUpdate()
{
    // The flag survives between calls, so successive updates alternate green, yellow, green and
    // each one carries a different colour from the last. A constant colour would ask for a value
    // the screen already had.
    static bool flip = false;
    flip = !flip;
    return measure([] {
        Tarvik::ScreenControl(g_screen).updateModelData(
            {{Model::Screen::LedColor, any(flip ? Model::Led_Green : Model::Led_Yellow)}}, true);
    });
}

void report(benchmark::State& state, const Measure& press, const Measure& bare)
{
    // The floor of 1 keeps the divisions defined when no iteration ran. The ratio needs no
    // division by n, as it compares two totals over the same iterations.
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["press_us"] = press.us / n;
    state.counters["press_requests"] = press.requests / n;
    state.counters["bare_update_us"] = bare.us / n;
    state.counters["bare_update_requests"] = bare.requests / n;
    state.counters["ratio"] = bare.us > 0 ? press.us / bare.us : 0;
}

// Each iteration presses and releases the key that `next` names, then runs one bare update.
template<class Next>
void pressesAgainstBareUpdates(benchmark::State& state, Next next)
{
    auto* manager = Gulvar::CommandManager::instance();
    Measure press, bare;
    for (auto _ : state) {
        // The key is picked before measure starts, so the cost of choosing it stays out of the
        // press figures.
        const unsigned key = next();
        const Measure m = measure([&] {
            manager->dispatcher(key);
            // Adding 256 turns a key number into its release code: key 88 is pressed as 88 and
            // released as 344. Both calls sit in one measurement, so a press figure covers the
            // whole stroke.
            manager->dispatcher(key + 256);
        });
        const Measure b = bareUpdate();
        press.us += m.us;
        press.requests += m.requests;
        bare.us += b.us;
        bare.requests += b.requests;
    }
    report(state, press, bare);
}

void BM_PresetPageRecolour(benchmark::State& state)
{
    // Down to page 1 and back up again, one recolour each.
    unsigned key = 87;
    // The assignment is also the return value. Starting from 87, the first call returns 88, the
    // next 87, and so on, so two presses in a row never use the same key.
    pressesAgainstBareUpdates(state, [&] { return key = key == 88 ? 87 : 88; });
}
// An even iteration count gives as many presses of 88 as of 87, here 20 each.
BENCHMARK(BM_PresetPageRecolour)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_LayerSelection(benchmark::State& state)
{
    const unsigned keys[] = {24, 23, 22, 21};
    unsigned index = 0;
    // The index grows without a reset and the remainder wraps it, giving 24, 23, 22, 21, then 24
    // again. Over 40 iterations each key is pressed ten times, and no press repeats the key before
    // it.
    pressesAgainstBareUpdates(state, [&] { return keys[index++ % 4]; });
}
BENCHMARK(BM_LayerSelection)->Unit(benchmark::kMicrosecond)->Iterations(40);

void buildModel()
{
    Model::testing::installDemoCatalogues();
    g_device = Model::testing::makeDemoDevice();
    for (quint16 number = 1; number <= 128; ++number) {
        // Preset numbers the demo device already has are left as they are; just the gaps up to 128
        // are filled.
        if (!g_device->findPreset(number))
            g_device->addPreset(number, Model::Preset::FromPVW)->setOwnerDevice(g_device);
    }
    g_screen = g_device->getScreens().front();
    while (g_screen->getPVWLayers().size() < 32) {
        auto layer = g_screen->addLayer();
        const int i = int(g_screen->getPVWLayers().size());
        // Windows are staggered by the current layer count, so a count of 3 places the window at
        // (180, 90). They overlap but do not coincide.
        layer->setWindowRect(QRect(60 * i, 30 * i, 640, 360));
        g_screen->bind2PVW(layer);
    }
    // Numbering continues from the present output count: with 4 outputs, the new ones get keys 4
    // to 63. The target of 64 stays well inside the range of uchar.
    for (uchar key = uchar(g_device->getOutputs().size()); g_device->getOutputs().size() < 64; ++key) {
        auto output = Strell::object_container<Model::Output>::create();
        output->setKeyNo(key);
        g_device->addOutput(output);
    }
    Model::DeviceList::instance()->append(g_device);
}

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller wins. The default must be set before QApplication is
    // constructed, because that is when Qt loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Dropping Qt messages keeps log output from mixing with the results and its printing cost out
    // of the timings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir home;
    // Settings or files placed under HOME land in a temporary folder, which is deleted when home
    // goes out of scope at the end of main.
    qputenv("HOME", QFile::encodeName(home.path()));
    // Request counts are read from the recorder's size, so the capacity has to stay above what a
    // single measured action can record.
    control::CallRecorder::instance()->setCapacity(100000);
    buildModel();

    auto* manager = Gulvar::CommandManager::instance();
    manager->setConsolePort(1);
    // An hour between reconnects keeps a retry from falling inside a measurement.
    manager->setConsoleReconnectInterval(std::chrono::hours(1));
    manager->loadConfig(QStringLiteral(TIVEN_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    manager->run();
    auto* hub = Model::object_brige::instance();
    // The active and selected screen is the same g_screen that bareUpdate writes to, so presses
    // and baseline work on one screen.
    hub->setActiveDevice(g_device);
    hub->setActivedScreen(g_screen);
    hub->appendSelectedScreen(g_screen);
    // Events queued by the setup are delivered here, so that they do not run later, inside the
    // first measurement.
    QCoreApplication::processEvents();

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

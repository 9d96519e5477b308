// The programming page's device refresh on a device of 16 screens, timed next to building
// one screen widget in the same iteration; "ratio" is the refresh's time over the
// widget's. And a held W slider: how many layer updates reach the device in a second of
// dragging it, next to the pointer moves of that second (the page sends at most one
// every 100 ms, 10 a second), and the time of one page update next to one bare layer
// update ("ratio" again the first over the second).

#include "fenwaldwidget.h"
#include "fenwaldwidgetform.h"
#include "programmingplugin.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <demodevice.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/layer.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// The programming mode with its page in a main window, on the demo device grown to
// `screens` screens.
struct Page
{
    explicit Page(size_t screens)
    {
        Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
        window = new Core::Internal::MainWindow;
        window->init(nullptr);
        window->resize(1500, 900);
        configuration = new Configuration::ConfigurationModeManager;
        section = new Kestrin::KestrinSectionMode(configuration);
        section->setId("Configuration");
        section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(section);
        plugin = new Programming::ProgrammingPlugin;
        plugin->initialize({}, nullptr);
        device = Model::testing::makeDemoDevice();
        device->setDeviceOnlineFlag(true);
        while (device->getScreens().size() < screens)
            device->addScreen();
        Model::DeviceList::instance()->append(device);
        Model::object_brige::instance()->setActiveDevice(device);
        window->show();
        Core::ModeManager::activateMode("Programming");
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        page = plugin->centerWidget();
    }

    ~Page()
    {
        plugin->aboutToShutdown();
        delete plugin;
        Zelk::ExtensionSystem::PluginManager::removeObject(section);
        delete configuration;
        delete window;
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
    }

    Zelk::ExtensionSystem::PluginManager pluginManager;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("user.ini"), QSettings::IniFormat};
    Core::Internal::MainWindow* window = nullptr;
    Configuration::ConfigurationModeManager* configuration = nullptr;
    Kestrin::KestrinSectionMode* section = nullptr;
    Programming::ProgrammingPlugin* plugin = nullptr;
    std::shared_ptr<Model::Device> device;
    Programming::Internal::FenwaldWidget* page = nullptr;
};

void deviceChangeWithSixteenScreens(benchmark::State& state)
{
    Page fixture(16);
    Programming::Internal::FenwaldWidget* page = fixture.page;
    const auto device = fixture.device;

    double refresh = 0, build = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        emit Model::object_brige::instance()->signal_deviceChanged();
        refresh += micro(t0);
        t0 = Clock::now();
        {
            auto widget = page->createScreenWidget(device->getScreens().front());
            benchmark::DoNotOptimize(widget.get());
        }
        build += micro(t0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        control::CallRecorder::instance()->clear();
    }
    state.counters["refresh_us"] = refresh / double(state.iterations());
    state.counters["widget_us"] = build / double(state.iterations());
    state.counters["ratio"] = refresh / build;
    state.counters["buttons"] = page->screenButtons().size();
}

void heldWidthSlider(benchmark::State& state)
{
    Page fixture(2);
    Programming::Internal::FenwaldWidget* page = fixture.page;
    Ui::FenwaldWidget* ui = page->form();
    auto* hub = Model::object_brige::instance();
    const auto screen = hub->activeScreen();
    const auto layer = screen ? screen->getPVWLayers().front() : nullptr;
    hub->appendSelectedLayer(layer, screen);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    page->slot_layerChanged();
    Korvo::Widgets::ZelkSliderLineEditWidget* width = ui->widthWidget;
    QSlider* slider = width->getSlider();
    // The layer updates that reach the device, each answered at once.
    int toDevice = 0;
    control::CallRecorder::instance()->setHandler([&toDevice](std::vector<control::CallRecord>& records, QString&) {
        for (const auto& r : records)
            toDevice += r.modelClass == QLatin1String("Model::Layer") && r.hasKey(int(Model::Layer::WindowRect));
        return true;
    });
    const int low = slider->minimum() + 1, high = slider->maximum() - 1;

    double held = 0, moved = 0, update = 0, bare = 0;
    int step = 0, sent = 0;
    for (auto _ : state) {
        // One second of dragging, the pointer moving every 5 ms; what is still pending
        // goes out with the release.
        toDevice = 0;
        int moves = 0;
        slider->setSliderDown(true);
        QElapsedTimer clock;
        clock.start();
        for (qint64 next = 5; clock.elapsed() < 1000; next += 5) {
            slider->setSliderPosition(low + (step++ * 7) % qMax(1, high - low));
            ++moves;
            while (clock.elapsed() < next)
                QApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        slider->setSliderDown(false);
        held += toDevice * 1000.0 / double(clock.elapsed());
        moved += moves * 1000.0 / double(clock.elapsed());

        control::CallRecorder::instance()->clear();
        auto t0 = Clock::now();
        page->slot_WidthValueChanged(low + (step++ * 7) % qMax(1, high - low));
        update += micro(t0);
        sent += int(control::CallRecorder::instance()->calls().size());
        Tarvik::LayerParameters map;
        map[Model::Layer::WindowRect] = layer->getWindowRect().adjusted(0, 0, 1, 0);
        t0 = Clock::now();
        Tarvik::LayerControl(layer).updateLayerData(map);
        bare += micro(t0);
        control::CallRecorder::instance()->clear();
    }
    control::CallRecorder::instance()->resetHandler();
    const double n = double(state.iterations());
    state.counters["device_updates_per_s"] = held / n;
    state.counters["moves_per_s"] = moved / n;
    state.counters["updates_per_move"] = held / moved;
    state.counters["update_us"] = update / n;
    state.counters["bare_us"] = bare / n;
    state.counters["ratio"] = update / bare;
    // Device requests of one page update (1 when it reached the device).
    state.counters["sent"] = sent / n;
}
BENCHMARK(deviceChangeWithSixteenScreens)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(heldWidthSlider)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The programming page's device refresh on a device of 16 screens, timed next to building
// one screen widget in the same iteration; "ratio" is the refresh's time over the
// widget's.

#include "fenwaldwidget.h"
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
#include <model/screen.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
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

void deviceChangeWithSixteenScreens(benchmark::State& state)
{
    Zelk::ExtensionSystem::PluginManager pluginManager;
    QTemporaryDir dir;
    QSettings settings(dir.filePath("user.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
    auto* window = new Core::Internal::MainWindow;
    window->init(nullptr);
    window->resize(1500, 900);
    auto* configuration = new Configuration::ConfigurationModeManager;
    auto* section = new Kestrin::KestrinSectionMode(configuration);
    section->setId("Configuration");
    section->setPriority(900);
    Zelk::ExtensionSystem::PluginManager::addObject(section);
    auto* plugin = new Programming::ProgrammingPlugin;
    plugin->initialize({}, nullptr);
    auto device = Model::testing::makeDemoDevice();
    device->setDeviceOnlineFlag(true);
    while (device->getScreens().size() < 16)
        device->addScreen();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    window->show();
    Core::ModeManager::activateMode("Programming");
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    Programming::Internal::FenwaldWidget* page = plugin->centerWidget();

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

    plugin->aboutToShutdown();
    delete plugin;
    Zelk::ExtensionSystem::PluginManager::removeObject(section);
    delete configuration;
    delete window;
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}
BENCHMARK(deviceChangeWithSixteenScreens)->Unit(benchmark::kMillisecond)->Iterations(20);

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

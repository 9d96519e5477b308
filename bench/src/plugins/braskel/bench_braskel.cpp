// The device pages under load, each case next to its baseline in the same run.
//  - A device load on the largest chassis while the device page is current: the device
//    goes online, reports 100 progress steps and becomes ready. "load_ms" is the GUI time
//    the page spends on it (panel redraws included), next to "redraw_ms", one full panel
//    redraw; "ratio" is load over one redraw, about the redraws the load costs.
//  - The property page's restart wait (two changes of the online flag, 200 ms apart):
//    "cpu_share" is process CPU time over wall time during the wait and "notice_ms" the
//    delay from the last change to the end of the wait, next to an idle event loop of
//    the same length woken by a timer ("idle_cpu_share", "idle_notice_ms").

#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "braskelplugin.h"
#include "devicesupplement.h"
#include "mainwindow.h"

#include <modelfixture.h>
#include <paneldevice.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class Fixture : public Model::testing::ModelFixture
{
public:
    Fixture() { SetUp(); }
    ~Fixture() override { TearDown(); }
    void TestBody() override {}
};

// The model with the most slots among the registered descriptions.
quint16 largestModel()
{
    quint16 best = Model::testing::kColumnPanelModel;
    int most = -1;
    for (const auto &config : Model::DeviceConfigManager::instance()->deviceModels())
        if (config.slotCount > most) {
            most = config.slotCount;
            best = config.modelId;
        }
    return best;
}

void BM_PanelRedrawsDuringLoad(benchmark::State &state)
{
    Fixture fixture;
    Model::testing::installPanelCatalogues();
    QTemporaryDir dir;
    QSettings settings(dir.filePath("user.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager pluginManager;
    Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
    auto *window = new Core::Internal::MainWindow;
    window->init(nullptr);
    auto *manager = new Configuration::ConfigurationModeManager;
    auto *section = new Kestrin::KestrinSectionMode(manager);
    section->setId("Configuration");
    section->setPriority(900);
    Zelk::ExtensionSystem::PluginManager::addObject(section);
    auto *plugin = new Braskel::BraskelPlugin;
    plugin->initialize({}, nullptr);

    const quint16 model = largestModel();
    auto device = Model::DeviceList::instance()->append(Model::testing::makePanelDevice(model));
    device->setDeviceOnlineFlag(false);
    device->setDeviceStatus(1);
    Model::object_brige::instance()->setActiveDevice(device);
    Core::ModeManager::activateMode("Configuration");
    manager->activateMode("Braskel");
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    Quisp::DevicePanelGraphicsScene *scene = plugin->centerPage()->panelScene();

    double load = 0;
    double redraw = 0;
    for (auto _ : state) {
        device->setDeviceOnlineFlag(false);
        device->setDeviceStatus(1);
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        device->setDeviceOnlineFlag(true);
        device->setDeviceStatus(0);
        for (int p = 0; p <= 100; ++p) {
            device->setDeivceTotalProgress(quint8(p));
            emit device->signal_updateDeviceLoadStatus();
            QCoreApplication::processEvents();
        }
        device->setDeviceStatus(1);
        emit device->signal_updateDeviceLoadStatus();
        QCoreApplication::processEvents();
        load = millis(start);
        const auto one = Clock::now();
        scene->redrawScene(device, device->getModelID(), scene->getPanelItemTypes(), QString());
        QCoreApplication::processEvents();
        redraw = millis(one);
    }
    state.counters["slots"] = double(device->getSlots().size());
    state.counters["load_ms"] = load;
    state.counters["redraw_ms"] = redraw;
    state.counters["ratio"] = redraw > 0 ? load / redraw : 0;

    plugin->aboutToShutdown();
    delete plugin;
    Zelk::ExtensionSystem::PluginManager::removeObject(section);
    delete section;
    delete manager;
    delete window;
}
BENCHMARK(BM_PanelRedrawsDuringLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

double cpuMillis()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

void BM_RestartWait(benchmark::State &state)
{
    Fixture fixture;
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo &box) {
        return int(box.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    });
    auto device = Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    device->setDeviceOnlineFlag(true);
    device->setDeviceStatus(1);
    Model::object_brige::instance()->setActiveDevice(device);
    Braskel::Internal::supplementwidget host;
    host.show();
    host.enterWindow();
    Braskel::Internal::DeviceSupplement *page = host.page();

    double share = 0, notice = 0, idleShare = 0, idleNotice = 0;
    for (auto _ : state) {
        Clock::time_point lastFlip;
        int flips = 0;
        QTimer flipper;
        flipper.setInterval(200);
        QObject::connect(&flipper, &QTimer::timeout, [&] {
            device->setDeviceOnlineFlag(!device->getDeviceOnlineFlag());
            lastFlip = Clock::now();
            if (++flips == 2)
                flipper.stop();
        });
        flipper.start();
        const auto wall = Clock::now();
        const double cpu = cpuMillis();
        page->slot_restart(0);
        const auto end = Clock::now();
        share = (cpuMillis() - cpu) / millis(wall);
        notice = std::chrono::duration<double, std::milli>(end - lastFlip).count();
        device->setDeviceOnlineFlag(true);

        // The same span in an idle event loop, ended by a timer.
        QEventLoop loop;
        Clock::time_point fired;
        QTimer::singleShot(400, &loop, [&] {
            fired = Clock::now();
            loop.quit();
        });
        const auto idleWall = Clock::now();
        const double idleCpu = cpuMillis();
        loop.exec();
        idleShare = (cpuMillis() - idleCpu) / millis(idleWall);
        idleNotice = millis(fired);
    }
    state.counters["cpu_share"] = share;
    state.counters["notice_ms"] = notice;
    state.counters["idle_cpu_share"] = idleShare;
    state.counters["idle_notice_ms"] = idleNotice;
    state.counters["ratio"] = idleShare > 0 ? share / idleShare : 0;
    Zelk::Widgets::testing::setAutoAnswer(nullptr);
}
BENCHMARK(BM_RestartWait)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The layer pop-up's hot paths, each timed next to a baseline in the same iteration
// ("ratio" is the path's time over the baseline's):
// - rebuilding the PVW/PGM lists of a screen with 64 layers, next to filling a bare
//   QTableWidget with 64 rows;
// - one preview update as the core sends them 60 times a second, next to one deep copy
//   of a 1920x1080 QPixmap; "cpu_at_60" is the share of one core the updates take.

#include "inputvideopreviewwidget.h"
#include "layersupplementwidget.h"
#include "programmingmode.h"
#include "programmingplugin.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <demodevice.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// Several rounds are run because handling one event can queue further work, which a later round
// picks up. Timers with a longer delay are not waited for.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The programming mode in a main window with the demo device, its first screen active
// and the pop-up host entered.
class PopupRig
{
public:
    // The order matters: the settings are handed over before the main window is built, the plugin
    // is initialised before its mode is activated by name, and the device and screen are active
    // before the pop-up host is entered.
    PopupRig()
    {
        Zelk::ExtensionSystem::PluginManager::setSettings(&m_settings);
        m_window = new Core::Internal::MainWindow;
        m_window->init(nullptr);
        m_window->resize(1500, 900);
        m_configuration = new Configuration::ConfigurationModeManager;
        m_section = new Kestrin::KestrinSectionMode(m_configuration);
        m_section->setId("Configuration");
        m_section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(m_section);
        m_plugin = new Programming::ProgrammingPlugin;
        m_plugin->initialize({}, nullptr);
        m_device = Model::testing::makeDemoDevice();
        m_device->setDeviceOnlineFlag(true);
        m_device->setDeviceStatus(1);
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_screen = m_device->getScreens().front();
        Model::object_brige::instance()->setActivedScreen(m_screen);
        m_window->show();
        Core::ModeManager::activateMode("Programming");
        settle();
        host()->enterWindow();
        settle();
    }

    // Takes things down roughly in reverse. The pop-up goes first because it was created with the
    // window as its parent, which would otherwise delete it; in a run that never showed it the
    // pointer is null and the delete does nothing.
    ~PopupRig()
    {
        delete m_popup;
        m_plugin->aboutToShutdown();
        delete m_plugin;
        // The plugin manager is a member, so it is still alive here and is destroyed after this
        // body has finished.
        Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
        delete m_configuration;
        delete m_window;
        // The hub and the device list outlive the rig; clearing them keeps this device from
        // carrying over into the next benchmark.
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
    }

    // The cast gives null if the mode's sub-widget is of another type; both benchmarks count on it
    // being this one.
    Programming::Internal::LayerSupplementWidget* host() const
    {
        return qobject_cast<Programming::Internal::LayerSupplementWidget*>(m_plugin->mode()->propertyPopupSubWidget());
    }

    // Meant to be called once per rig, as the destructor deletes just the pop-up that m_popup
    // points to last.
    void showPopup()
    {
        m_popup = new Core::PropertyPopupPlaceHolder(false, m_window);
        m_popup->show();
        // As the frame does when it opens: the page is entered while shown.
        host()->enterWindow();
        settle();
    }

    // Declaration order matters from here on: the manager has to exist before the constructor body
    // uses it, and m_dir before m_settings, whose file path is built from it. On destruction the
    // settings are closed before their directory is removed.
    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings m_settings{m_dir.filePath("user.ini"), QSettings::IniFormat};
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Programming::ProgrammingPlugin* m_plugin = nullptr;
    Core::PropertyPopupPlaceHolder* m_popup = nullptr;
    std::shared_ptr<Model::Device> m_device;
    std::shared_ptr<Model::Screen> m_screen;
};

void listRebuildWith64Layers(benchmark::State& state)
{
    PopupRig rig;
    // Both buses count towards the 64, including layers the demo screen came with, so the two
    // lists together match the 64 rows of the bare table.
    while (rig.m_screen->getPVWLayers().size() + rig.m_screen->getPGMLayers().size() < 64) {
        auto layer = rig.m_screen->addLayer();
        layer->setName(QStringLiteral("Layer %1").arg(rig.m_screen->getPVWLayers().size() + 1));
        rig.m_screen->bind2PVW(layer);
    }
    Programming::Internal::LayerSupplementWidget* host = rig.host();
    // This table is never shown, so the baseline covers creating and placing the items but no
    // painting.
    QTableWidget bare;
    bare.setColumnCount(1);
    double rebuild = 0, table = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        host->slot_UpDataLayer();
        rebuild += micro(t0);
        t0 = Clock::now();
        // Clearing deletes the items of the round before, which the table owns, so from the second
        // iteration on the baseline includes freeing 64 items as a rebuild of a filled list would.
        bare.clear();
        bare.setRowCount(64);
        for (int row = 0; row < 64; ++row) {
            bare.setItem(row, 0, new QTableWidgetItem(QStringLiteral("Layer %1").arg(row + 1)));
            bare.setRowHeight(row, 52);
        }
        table += micro(t0);
    }
    state.counters["rebuild_us"] = rebuild / double(state.iterations());
    state.counters["table_us"] = table / double(state.iterations());
    state.counters["ratio"] = rebuild / table;
    // Lets the reader see that the lists were really filled: 64 when each layer has one row.
    state.counters["rows"] = host->pvwTable()->rowCount() + host->pgmTable()->rowCount();
}
BENCHMARK(listRebuildWith64Layers)->Unit(benchmark::kMicrosecond)->Iterations(200);

void previewUpdateAt60PerSecond(benchmark::State& state)
{
    PopupRig rig;
    rig.showPopup();
    Programming::Internal::LayerSupplementWidget* host = rig.host();
    auto* hub = Model::object_brige::instance();
    hub->clearLayerList();
    hub->appendSelectedLayer(std::weak_ptr<Model::Layer>(rig.m_screen->getPVWLayers().front()),
                             std::weak_ptr<Model::Screen>(rig.m_screen));
    settle();
    // The preview is emptied first, so that a picture found in it after the loop can only have
    // come later, and "filled" means something.
    host->inputPreview()->setVideoFrame(QPixmap());
    // A full HD still picture for the selected layer's input.
    QImage still(1920, 1080, QImage::Format_RGB32);
    still.fill(Qt::darkBlue);
    // The still goes to input 0. The "input_key" counter reports which input the pop-up has
    // selected, so the two can be compared.
    rig.m_device->findInput(0).data()->setPixmap(still);
    QPixmap frame(1920, 1080);
    frame.fill(Qt::darkGray);
    double update = 0, copy = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rig.m_plugin->mode()->updateInputVideo();
        update += micro(t0);
        t0 = Clock::now();
        {
            // copy() duplicates the pixels, whereas a plain assignment would just share them and
            // cost next to nothing. The inner scope ends before the clock is read, so freeing the
            // copy is timed as well.
            QPixmap copied = frame.copy();
            benchmark::DoNotOptimize(copied.cacheKey());
        }
        copy += micro(t0);
    }
    const double perUpdate = update / double(state.iterations());
    state.counters["update_us"] = perUpdate;
    state.counters["copy_us"] = copy / double(state.iterations());
    state.counters["ratio"] = update / copy;
    // Microseconds per update times 60 updates, over the million microseconds in a second: 500 us
    // gives 0.03, or 3 % of a core.
    state.counters["cpu_at_60"] = perUpdate * 60.0 / 1e6;
    state.counters["input_key"] = host->selectedInputKey();
    // 1 when the updates reached the preview (the pop-up's gates let them through).
    state.counters["filled"] = host->inputPreview()->getVideoFrame().isNull() ? 0 : 1;
}
// 600 updates are what ten seconds at 60 a second would bring, though here they run back to back.
BENCHMARK(previewUpdateAt60PerSecond)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Being static, the directory is removed after main has returned, when the application object
    // is already gone. HOME points to it before QApplication starts, so files written under the
    // home directory land there and not in the user's own.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    // Boxes that the window raises on its own are answered at once.
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

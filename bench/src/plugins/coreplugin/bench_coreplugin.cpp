// The core's periodic work, each case timed next to its baseline in the same run; "ratio"
// is the case's time over the baseline's.
//  - the auto-save of a large model (8 devices, 64 screens, 512 layers, 128 presets)
//    through the device file writer, next to a bare QJsonDocument write of the same
//    descriptions; "bytes" is the size written;
//  - the main window's echo cut of a 1920x1080 picture into 64 input frames, next to
//    one copy of the whole frame; "max_read_wait_us" is the longest a reader of the
//    frames waited on the frames lock while the window cut.

#include "mainwindow.h"

#include <demodevice.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>

#include <QApplication>
#include <zelkextensionsystem/pluginmanager.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Core::Internal::MainWindow;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// 8 demo devices, each grown to 8 screens of 8 layers and 16 presets.
void buildLargeModel()
{
    Model::DeviceList* list = Model::DeviceList::instance();
    list->clear();
    for (int d = 0; d < 8; ++d) {
        auto device = Model::testing::makeDemoDevice();
        device->setIPAddress(QStringLiteral("10.2.0.%1").arg(d + 1));
        while (device->getScreens().size() < 8)
            device->addScreen();
        for (const auto& screen : device->getScreens()) {
            while (screen->getLayers().size() < 8) {
                auto layer = screen->addLayer();
                layer->setKeyNo(uchar(screen->getLayers().size()));
                layer->setWindowRect(QRect(0, 0, 1920, 1080));
                layer->setLayerSource(device->findInput(uchar(screen->getLayers().size() % 4)));
            }
        }
        for (int n = device->getPresets().size() + 1; device->getPresets().size() < 16; ++n)
            device->addPreset(quint16(n), Model::Preset::FromPVW);
        list->append(device);
    }
}

qint64 folderBytes(const QString& root)
{
    qint64 bytes = 0;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += QFileInfo(files.next()).size();
    return bytes;
}

void autoSaveLargeModel(benchmark::State& state)
{
    buildLargeModel();
    QTemporaryDir saved;
    QTemporaryDir bare;
    double save = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        const bool ok = Model::Serailizer(saved.path()).serailize();
        save += micro(t0);
        if (!ok)
            state.SkipWithError("the device file writer failed");
        t0 = Clock::now();
        for (const auto& device : Model::DeviceList::instance()->getDevices()) {
            QFile file(bare.filePath(device->getIPAddress() + QStringLiteral(".json")));
            if (file.open(QIODevice::WriteOnly))
                file.write(QJsonDocument(device->serailize()).toJson(QJsonDocument::Compact));
        }
        baseline += micro(t0);
    }
    state.counters["save_ms"] = save / 1000.0 / double(state.iterations());
    state.counters["baseline_ms"] = baseline / 1000.0 / double(state.iterations());
    state.counters["ratio"] = save / baseline;
    state.counters["bytes"] = double(folderBytes(saved.path()));
    state.counters["baseline_bytes"] = double(folderBytes(bare.path()));
    Model::DeviceList::instance()->clear();
}
BENCHMARK(autoSaveLargeModel)->Unit(benchmark::kMillisecond)->Iterations(5);

void echoCutSixtyFourInputs(benchmark::State& state)
{
    // The demo model with an 8 x 8 echo layout, active and online, in a main window.
    Model::s_DeviceConfig config =
        *Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
    config.echoRows = 8;
    config.echoCols = 8;
    config.echo.sourceType = 1;
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    Zelk::ExtensionSystem::PluginManager manager;
    MainWindow window;
    window.init(nullptr);
    auto device = Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    device->setModelID(Model::testing::kDemoModelId);
    device->setDeviceOnlineFlag(true);
    Model::object_brige::instance()->setActiveDevice(device);
    const MainWindow::EchoCut cut = MainWindow::echoCutFor(device.get());

    QImage picture(1920, 1080, QImage::Format_RGB32);
    QPainter(&picture).fillRect(picture.rect(), QColor(40, 90, 160));
    double cutting = 0, baseline = 0, maxWait = 0;
    for (auto _ : state) {
        // A reader keeps asking for the frames while the window cuts.
        std::atomic<bool> running{true};
        std::atomic<double> longest{0};
        std::thread reader([&] {
            while (running) {
                const auto t0 = Clock::now();
                const QList<quint8> keys = window.echoFrameKeys();
                const double waited = micro(t0);
                if (waited > longest)
                    longest = waited;
                benchmark::DoNotOptimize(keys);
            }
        });
        auto t0 = Clock::now();
        for (int round = 0; round < 10; ++round)
            window.cutInputVideoFrames(picture);
        cutting += micro(t0) / 10.0;
        running = false;
        reader.join();
        maxWait = std::max(maxWait, longest.load());
        QCoreApplication::processEvents();
        t0 = Clock::now();
        for (int round = 0; round < 10; ++round)
            benchmark::DoNotOptimize(picture.copy());
        baseline += micro(t0) / 10.0;
    }
    state.counters["cut_us"] = cutting / double(state.iterations());
    state.counters["frame_copy_us"] = baseline / double(state.iterations());
    state.counters["ratio"] = cutting / baseline;
    state.counters["max_read_wait_us"] = maxWait;
    state.counters["frames"] = window.echoFrameKeys().size();
    state.counters["cells"] = cut.cells.size();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}
BENCHMARK(echoCutSixtyFourInputs)->Unit(benchmark::kMillisecond)->Iterations(20);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The device half over the whole road: the controllers, the real KorvoServer of the build
// and an emulated device, with the product's logging rules (messages go to a log file).
// Each figure is printed next to a baseline measured in the same repetition.
//
// BM_LayerUpdate: one layer move from LayerControl to the device's verdict, next to a bare
// register write of the record's size plus a 256-byte read through the same client
// ("p50_vs_bare", aim at most 1.5).
// BM_TBar60PerSecond: 600 T-bar positions at 60 a second; the longest GUI-thread block for
// one position ("max_block_ms", aim at most 16, also the longest event-loop slice between
// positions, "max_slice_ms"), when the device had the last position after it was sent
// ("last_lag_ms", aim at most 50) and the documents stored meanwhile ("stores").
// BM_ReadDevice16Screens: reading a device whose document holds 16 screens with 8 layers
// each (updateOnlineDevice, merge included) next to reading the same document as one
// file ("p50_vs_file", aim at most 3).
//
// LAN discovery skips loopback cards, so the program needs a network namespace of its own
// (root); otherwise it says why and runs nothing.

#include "privatenetwork.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>

#include <deviceemu/commandrecord.h>
#include <deviceemu/deviceemulator.h>

#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/layercontrol.h>
#include <tarvik/modeldatacheck.h>
#include <tarvik/screencontrol.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestwritedata.h>

#include <korvoprocessutils/processutils.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <numeric>
#include <thread>

using namespace testhelpers;
using Clock = std::chrono::steady_clock;
using Model::Layer;
using Model::Screen;

namespace {

// The emulated device must answer at this address. start() uses it to find the device's record, to
// read the device and to pick it out of the device list, and BM_ReadDevice16Screens uses it again
// for its reads.
const QString kDeviceIp = QStringLiteral("127.0.0.2");

// The product's rules, and a log file as the product writes one.
QFile* g_log = nullptr;
// Installed by main as Qt's message handler. Type and context are dropped, so a line in the file
// is the bare text, and with g_log null the message is discarded.
void toLogFile(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_log)
        g_log->write(text.toUtf8() + '\n');
}

// Keeps the fraction, so 1500 microseconds give 1.5 and short calls are not rounded to 0.
double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes the values by copy because it sorts them. The index is cut down, not interpolated: 300
// values give index 149 for p = 0.5 (149.5) and 296 for p = 0.99 (296.01), and 10 values give
// index 4 for the median. An empty list yields 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * double(values.size() - 1))];
}

// One package through the client, waited for.
template<class Package, class Send>
bool roundTrip(Package* package, Send send)
{
    // The completion may run on one of the client's threads, so both flags are only touched under
    // this mutex.
    std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    bool ok = false;
    // Connected before the send, so that a completion arriving at once is not missed. With no
    // receiver object given, Qt calls the lambda directly in the thread that emits the signal.
    QObject::connect(package, &PackageBase::CompleteRequestEvent, [&](void*, PackageBase* p) {
        std::lock_guard<std::mutex> lock(mutex);
        ok = p->isPackageSuccess();
        // Kept apart from ok so that a package that completes with a failure ends the wait too,
        // instead of running into the timeout.
        completed = true;
        // Notified while the lock is held: the waiter cannot return and destroy the condition
        // variable before this call is over.
        done.notify_all();
    });
    if (!send(package))
        return false;
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers a completion that came before the wait began. The result is false both
    // after 20 s without a completion and for a package that reports failure.
    return done.wait_for(lock, std::chrono::seconds(20), [&] { return completed; }) && ok;
}

// Holds everything the benchmarks share, from the emulator to one screen with one layer. start()
// builds it in order of dependence and stop() takes it down, also after a start() that gave up
// half way. Members are destroyed in reverse order, so the baseline packages go before the client,
// and the install and the emulator go last.
struct Road
{
    DeviceEmu::DeviceEmulator emulator;
    std::unique_ptr<ServerInstall> install;
    std::shared_ptr<PemoServerMessageProxy> client;
    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<Layer> layer;
    QString deviceKey;
    QString error;
    // Packages of the baselines live until the end: their completions may still be on
    // the client's threads when a round trip returns.
    std::vector<std::unique_ptr<PackageBase>> done;

    // Always returns false, so that a step of start() can record its reason and leave in one
    // statement.
    bool fail(const QString& why)
    {
        error = why;
        return false;
    }

    // Each step needs the ones before it: the emulator has to be up before the server searches for
    // devices, and the device has to be read before a screen can be made on it. On failure it
    // returns at once with the reason in error and leaves what already runs to stop().
    bool start()
    {
        DeviceEmu::DeviceConfig config;
        config.cascade[0].modelId = 0x7506;
        if (!emulator.start(1, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses, 2))
            return fail(QString::fromStdString(emulator.error()));
        install = std::make_unique<ServerInstall>(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
        std::uint16_t port = 0;
        // Chosen once and used twice, in the server's settings and in the client's connection data
        // below; the two must agree.
        TamsuProxyTools::getAvailableListenPort(port);
        if (!install->isReady()
            || !install->writeSettings({QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0"),
                                        QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(port)}))
            return fail(QStringLiteral("no private server install"));
        // This process takes over the install's directories, so that code here and any child
        // inheriting the environment resolve the same paths as the install. A name the install
        // does not define is set to an empty value, not left as it was. Temporary directories made
        // from here on follow the new TMPDIR.
        const QProcessEnvironment env = install->environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = port;
        client = std::make_shared<PemoServerMessageProxy>(info);
        client->initHandle();
        // Only the raw pointer is handed over. Road keeps the ownership, which is why stop()
        // clears the proxy first.
        ControlConfig::instance()->setServerProxy(client.get());
        ControlConfig::instance()->setConfigureWindowsOrMacServer(install->executable());
        if (!OperationMiddleAdapter::instance()->startServer(false))
            return fail(QStringLiteral("the server did not start: %1").arg(client->getErrorCode()));
        // One request may come before the server has found the emulator, so each round asks again
        // and then gives the device 3 s to appear. Within the 60 s limit that makes about twenty
        // rounds at most.
        const bool found = waitUntil(
            [&] {
                client->ConnectController();
                return waitUntil([&] { return ControlDataManage::getDevicesCount() >= 1; }, 3000);
            },
            60000);
        if (!found)
            return fail(QStringLiteral("the server found no device"));
        const QString shipped = QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/coreplugin/share/config");
        // Receives the messages of both reads and is never looked at, so a configuration that
        // could not be read is not reported here.
        QString ignored;
        Model::ConnectorConfig::instance()->readConfig(shipped + QStringLiteral("/KorvoConnectorCfg.xml"), ignored);
        Model::DeviceConfigManager::instance()->readConfig(shipped + QStringLiteral("/devices"), ignored);
        ModelDataCheck::instance();
        ControlStruct::ST_DeviceBaseInfo record;
        ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record);
        // Kept for the baselines, whose packages name the device by this key, while the
        // controllers work with the model's device object.
        deviceKey = record.m_strDeviceString;
        if (OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}) != ControlEnum::EC_Success)
            return fail(QStringLiteral("the device could not be read"));
        device = Model::DeviceList::instance()->findDevice(kDeviceIp);
        Model::object_brige::instance()->setActiveDevice(device);
        // The device must offer at least two outputs, as the screen is made from the first two.
        const auto outputs = device->getOutputs();
        Tarvik::DeviceControler(device).createScreen({outputs[0], outputs[1]}, 1, 2);
        // The result of createScreen is not used; the device's own screen list tells whether a
        // screen came into being.
        if (device->getScreens().empty())
            return fail(QStringLiteral("no screen could be made"));
        screen = device->getScreens().front();
        Tarvik::ScreenControl control(screen);
        layer = control.createLayer({{Screen::NewLayerType, any(Layer::MixLayer)},
                                     {Screen::NewLayerCapacity, any(Model::SL)}},
                                    false, Layer::PVWScene);
        // The layer must exist and also be accepted into PVW; the null check comes first because
        // the second call is given the layer.
        if (!layer || !control.addLayer2PVW(layer, true, true, false, 255))
            return fail(QStringLiteral("no layer could be made"));
        return true;
    }

    // Returns a copy, a snapshot of the moment. Code that iterates must keep one result in a
    // variable, since the begin of one call and the end of another belong to different vectors.
    std::vector<DeviceEmu::ReceivedRecord> records() { return emulator.device(0).state().receivedRecords(0); }

    // The baseline for one layer move: a write of size filler bytes, then a read of 256 bytes, one
    // after the other. The read is sent only if the write succeeded, and false means that either
    // failed.
    bool bareWriteAndRead(std::size_t size)
    {
        auto* write = new PackageRequestWriteData(deviceKey, 0, 0, 0, 0, 0, 0x1410, 0, 0, 3000, QString(), false,
                                                  QByteArray(int(size), 'r'), int(size));
        // Handed to done before sending, so the package has an owner on every way out. The list
        // only grows: 300 moves leave 600 packages in it.
        done.emplace_back(write);
        if (!roundTrip(write, [&](PackageRequestWriteData* p) { return client->SendRequestWriteData(p); }))
            return false;
        auto* read = new PackageRequestReadData(deviceKey, 0, 0, 0, 0, 0, 0x1411, 0, 0, 3000, QString(), 256);
        done.emplace_back(read);
        return roundTrip(read, [&](PackageRequestReadData* p) { return client->SendRequestReadData(p); });
    }

    // Also called after a failed start(), hence the checks for a client or an install that was
    // never made. The controllers lose the proxy before the client asks the server to exit, and
    // the emulator stops last, once the server is gone.
    void stop()
    {
        ControlConfig::instance()->setServerProxy(nullptr);
        if (client)
            client->exitPemoServer();
        if (install) {
            ProcessUtils utils;
            // Catches server processes that outlived the exit request. They are matched by the
            // path of the private install, so a server running from another path is not touched.
            for (qint64 pid : utils.findOwnProcessesByPath(install->executable()))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        emulator.stop();
    }
};

// Benchmark functions receive only their State, so the road reaches them through this pointer. It
// refers to a local of main and is set only after start() succeeded.
Road* g_road = nullptr;

// Move and baseline alternate within one loop, so that a slow spell of the machine falls on both
// series and hardly shifts their ratio.
void BM_LayerUpdate(benchmark::State& state)
{
    Road& road = *g_road;
    constexpr int kMoves = 300;
    for (auto _ : state) {
        std::vector<double> updates;
        std::vector<double> bare;
        std::size_t size = 0;
        for (int i = 0; i < kMoves; ++i) {
            // Every move differs from all the others. x runs through 50 values and the width
            // through 7, so a pair returns only after 350 moves, more than the 300 made. For i =
            // 51 the rectangle is at x = 11 with width 642.
            const Tarvik::LayerParameters move{{Layer::WindowRect, any(QRect(10 + i % 50, 20, 640 + i % 7, 360))}};
            auto start = Clock::now();
            if (!Tarvik::LayerControl(road.layer).updateLayerData(move)) {
                state.SkipWithError("a layer move was refused");
                return;
            }
            updates.push_back(ms(Clock::now() - start));
            // Taken from the first move's record and kept for all the baselines. The lookup lies
            // between the two timed stretches, so its cost counts for neither.
            if (size == 0)
                size = road.records().back().size;
            start = Clock::now();
            if (!road.bareWriteAndRead(size)) {
                state.SkipWithError("a bare register write failed");
                return;
            }
            bare.push_back(ms(Clock::now() - start));
        }
        // The library expects seconds. Only the moves are counted, not the baselines: 300 moves of
        // 2 ms would report 0.6 s.
        state.SetIterationTime(std::accumulate(updates.begin(), updates.end(), 0.0) / 1000.0);
        state.counters["record_bytes"] = double(size);
        state.counters["p50_ms"] = percentile(updates, 0.5);
        state.counters["p99_ms"] = percentile(updates, 0.99);
        state.counters["bare_p50_ms"] = percentile(bare, 0.5);
        state.counters["bare_p99_ms"] = percentile(bare, 0.99);
        state.counters["p50_vs_bare"] = percentile(updates, 0.5) / percentile(bare, 0.5);
    }
}

void BM_TBar60PerSecond(benchmark::State& state)
{
    Road& road = *g_road;
    constexpr int kPositions = 600;
    // Integer division gives 16666 microseconds, so the last of the 600 positions is due about
    // 9.98 s after the first.
    const auto period = std::chrono::microseconds(1000000 / 60);
    for (auto _ : state) {
        road.screen->setTBarProcess(0.0);
        // What earlier changes left to store goes out first.
        waitUntil([] { return false; }, 400);
        // Read after the wait, so that stores left over from earlier changes are not counted.
        const std::uint32_t storesBefore = road.emulator.device(0).state().storeCount(0);
        double maxBlock = 0;
        double maxSlice = 0;
        const auto begin = Clock::now();
        // Overwritten before every position; after the loop it holds the moment just before the
        // last one was sent.
        Clock::time_point lastSent;
        for (int i = 0; i < kPositions; ++i) {
            // Between positions the window does what it does: timers, the gathered stores.
            while (Clock::now() < begin + period * i) {
                const auto slice = Clock::now();
                // The 1 ms limit only stops further events from being started. A handler that runs
                // longer is not interrupted, and that is what maxSlice shows. Due times count from
                // begin, so one late position does not push back the rest, but while the loop is
                // behind it sends without processing events.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                maxSlice = std::max(maxSlice, ms(Clock::now() - slice));
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // Runs from 1/600 to exactly 1, the value the search below relies on.
            const double position = double(i + 1) / kPositions;
            lastSent = Clock::now();
            if (!Tarvik::ScreenControl::setTBarProcess({road.screen}, position)) {
                state.SkipWithError("a T-bar position was refused");
                return;
            }
            maxBlock = std::max(maxBlock, ms(Clock::now() - lastSent));
        }
        // The device's last T-bar record carries the last position.
        double lag = -1;
        // Searches from the newest record back for the value 1, which only the last position has.
        // The comma or brace after it keeps out longer numbers such as 12. The lag includes the
        // call itself and the polling, and it stays at -1 if nothing is found within 2 s.
        waitUntil(
            [&] {
                const auto records = road.records();
                for (auto it = records.rbegin(); it != records.rend(); ++it)
                    if (it->json.find("\"38\":1,") != std::string::npos || it->json.find("\"38\":1}") != std::string::npos) {
                        lag = ms(Clock::now() - lastSent);
                        return true;
                    }
                return false;
            },
            2000);
        // Stores gathered after the burst have 200 ms to go out.
        waitUntil([] { return false; }, 300);
        // Covers the whole burst and the waits after it, so it is about 10 s by design; the
        // results are in the counters.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        state.counters["positions"] = kPositions;
        state.counters["max_block_ms"] = maxBlock;
        state.counters["max_slice_ms"] = maxSlice;
        state.counters["last_lag_ms"] = lag;
        state.counters["stores"] = double(road.emulator.device(0).state().storeCount(0) - storesBefore);
    }
}

void BM_ReadDevice16Screens(benchmark::State& state)
{
    Road& road = *g_road;
    // The document: this device with 16 screens of 8 layers each, stored on the device the
    // way the desktop stores one (staged, then a Store record).
    QString reason;
    // A copy made through the serialised form, so that the edits below leave road.device as it is
    // until the device is read.
    auto big = Model::Device::fromDescription(road.device->serailize(), reason);
    for (const auto& s : big->getScreens())
        big->removeScreen(s);
    const auto outputs = big->getOutputs();
    for (int s = 0; s < 16; ++s) {
        auto screen = big->addScreen(true, uchar(s), QStringLiteral("Screen %1").arg(s + 1));
        // Outputs are reused in turn: with four outputs, screen 5 gets output 1.
        screen->addOutput(outputs[s % outputs.size()]);
        for (int l = 0; l < 8; ++l) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(l));
            layer->setName(QStringLiteral("Layer %1").arg(l + 1));
            layer->setWindowRect(QRect(l * 100, l * 50, 640, 360));
            screen->bind2PVW(layer);
        }
    }
    // The size, the checksum, the comparison and the file read below all refer to these exact
    // bytes, so the text is produced once.
    const std::string document = QJsonDocument(big->serailize()).toJson(QJsonDocument::Compact).toStdString();
    DeviceEmu::DeviceState& device = road.emulator.device(0).state();
    // The staged bytes must be in place before the Store record is written, because that record
    // only points to them by address, length and checksum.
    device.writeMemory(0, DeviceEmu::kStagingArea, document);
    DeviceEmu::CommandRecord store;
    store.kind = static_cast<std::uint8_t>(DeviceEmu::RecordKind::Store);
    store.sequence = 1;
    DeviceEmu::Operation op;
    op.kind = store.kind;
    op.cls = "Model::Device";
    DeviceEmu::RecordValue file;
    file.tag = DeviceEmu::ValueTag::Picture;
    file.file = {DeviceEmu::kStagingArea, std::uint32_t(document.size()), DeviceEmu::crc32(document), 0, 0};
    op.entries.emplace_back(0, file);
    store.operations.push_back(op);
    device.writeMemory(0, DeviceEmu::kCommandMailbox + DeviceEmu::kChannelStride, DeviceEmu::encodeRecord(store));
    // This comparison is the only check that the staging and the record were accepted.
    if (device.document(0) != document) {
        state.SkipWithError("the document could not be stored on the device");
        return;
    }
    ControlStruct::ST_DeviceBaseInfo record;
    ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record);
    QTemporaryDir dir;
    for (auto _ : state) {
        std::vector<double> reads;
        std::vector<double> files;
        for (int i = 0; i < 10; ++i) {
            auto start = Clock::now();
            if (OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}) != ControlEnum::EC_Success) {
                state.SkipWithError("the device could not be read");
                return;
            }
            reads.push_back(ms(Clock::now() - start));
            // Checked outside the timed stretch. It looks at the device object held since start(),
            // so it also shows that the read updated that object in place.
            if (road.device->getScreens().size() != 16) {
                state.SkipWithError("the read device does not hold the 16 screens");
                return;
            }
            // Each read gets a file name of its own, doc0 to doc9, so none meets the file of an
            // earlier one.
            auto* file = new PackageRequestReadFile(road.deviceKey, 0, 0, 0, 0, 0, 0x1600, 0, 0, 20000, QString(),
                                                    int(document.size()), dir.filePath(QStringLiteral("doc%1").arg(i)));
            road.done.emplace_back(file);
            start = Clock::now();
            if (!roundTrip(file, [&](PackageRequestReadFile* p) { return road.client->SendRequestReadFile(p); })) {
                state.SkipWithError("the document could not be read as a file");
                return;
            }
            files.push_back(ms(Clock::now() - start));
        }
        state.SetIterationTime(std::accumulate(reads.begin(), reads.end(), 0.0) / 1000.0);
        state.counters["document_bytes"] = double(document.size());
        state.counters["read_p50_ms"] = percentile(reads, 0.5);
        state.counters["file_p50_ms"] = percentile(files, 0.5);
        state.counters["p50_vs_file"] = percentile(reads, 0.5) / percentile(files, 0.5);
    }
}

} // namespace

// One iteration each, because the functions repeat the work themselves and work out their own
// percentiles. The order matters: BM_ReadDevice16Screens leaves another document on the device and
// 16 screens in the model, so it comes after the two that use the screen and layer from start().
BENCHMARK(BM_LayerUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TBar60PerSecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDevice16Screens)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Before any thread exists: the namespace belongs to this thread and its children.
    const QString skip = enterPrivateNetwork();
    // Returns 0, so that a run without the needed rights counts as skipped and not as failed.
    if (!skip.isEmpty()) {
        std::cout << "control_devicehalf_bench skipped: " << skip.toStdString() << std::endl;
        return 0;
    }
    // Has to be set before QGuiApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("korvo.*.debug=true\nkorvo.*.info=true\nbex.*.debug=false"));
    QTemporaryDir logs;
    QFile log(logs.filePath(QStringLiteral("bench.log")));
    log.open(QIODevice::WriteOnly);
    g_log = &log;
    // Installed before the application object, so that its start-up messages go to the file as
    // well.
    qInstallMessageHandler(&toLogFile);
    QGuiApplication app(argc, argv);
    // Declared after app, so it is destroyed first, while the application object still exists.
    Road road;
    if (!road.start()) {
        std::cout << "control_devicehalf_bench: " << road.error.toStdString() << std::endl;
        road.stop();
        return 1;
    }
    g_road = &road;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes before the handler is removed, so messages written during the shutdown still reach the
    // log file.
    road.stop();
    qInstallMessageHandler(nullptr);
    g_log = nullptr;
    return 0;
}

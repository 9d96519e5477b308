// The device half over the real road: the layer starts the KorvoServer of the build,
// the server finds an emulated device (deviceemulator), and the model's controllers work
// on it as the pages do. What the device accepted is in its state file and its stored
// document; what it refuses, or never answers, comes back as false with the reason and
// leaves the model as it was. LAN discovery needs a network of the test's own (root).

#include "emulatorroad.h"
#include "testtimeout.h"

#include <control/controlconfig.h>
#include <control/controlnotify.h>
#include <control/controldatamanage.h>
#include <control/operationaccessor.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/controlproxyinterface.h>
#include <control/operationmiddleadapter.h>

#include <model/device.h>
#include <model/connector.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/screenswitcheffect.h>

#include <deviceemu/commandrecord.h>
#include <deviceemu/deviceemulator.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/devicelistcontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/modeldatacheck.h>
#include <tarvik/screencontrol.h>

#include <zelkvesa/dmtmanager.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <unistd.h>
#include <iostream>
#include <thread>

using namespace testhelpers;
using Model::Layer;
using Model::Screen;

namespace {

const QString kDeviceIp = controltest::kRoadDeviceIp;

class DeviceRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString skip = m_road.setUp();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
    }
    void TearDown() override { m_road.tearDown(); }

    void startEmulator(const QStringList& options = QStringList()) { m_road.startEmulator(options); }
    void startServer() { m_road.startServer(); }
    std::shared_ptr<Model::Device> addDevice() { return m_road.addDevice(); }
    QString heldStateFile(const QByteArray& json) { return m_road.heldStateFile(json); }
    void changeHeldState(const QByteArray& json) { m_road.changeHeldState(json); }
    QJsonObject state() { return m_road.state(); }
    QJsonObject stateWhen(const std::function<bool(const QJsonObject&)>& predicate) { return m_road.stateWhen(predicate); }
    static int accepted(const QJsonObject& state, const QString& kind, const QString& cls)
    {
        return controltest::EmulatorRoad::accepted(state, kind, cls);
    }

    // Whether the device's stored document holds that text (a name).
    static std::function<bool(const QJsonObject&)> documentHolds(const char* text)
    {
        const QByteArray quoted = QByteArray("\"") + text + '"';
        return [quoted](const QJsonObject& s) {
            return QJsonDocument(s.value(QStringLiteral("document")).toObject()).toJson().contains(quoted);
        };
    }

    // One emulated device of model 7506 at kDeviceIp, found by the server of the build.
    void startEmulatedDeviceAndServer(DeviceEmu::DeviceEmulator& emulator)
    {
        DeviceEmu::DeviceConfig config;
        config.cascade[0].modelId = 0x7506;
        ASSERT_TRUE(emulator.start(1, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses, 2))
            << emulator.error();
        startServer();
    }

    // A device of the device file at kDeviceIp, listed by the server.
    std::shared_ptr<Model::Device> listKnownDevice()
    {
        auto known = std::make_shared<Model::Device>(0x7506);
        known->setIPAddress(kDeviceIp);
        Model::DeviceList::instance()->append(known);
        EXPECT_TRUE(OperationMiddleAdapter::instance()->requestDeviceList());
        return known;
    }

    controltest::EmulatorRoad m_road;
};

TEST_F(DeviceRoad, aDeviceMetForTheFirstTimeIsReadyWithTheEmulatorsCardsInputsAndOutputs)
{
    startEmulator();
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getDeviceStatus(), 1);
    EXPECT_EQ(device->getDeivceTotalProgress(), 100);
    EXPECT_TRUE(device->isSyncDataSuccess());
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    ASSERT_EQ(device->getSlots().size(), 5);
    EXPECT_EQ(device->getSlot(1)->getModelId(), 0x1003);
    // 4 HDMI and 2 SDI + 2 DVI inputs; two cards of 4 HDMI outputs.
    EXPECT_EQ(device->getInputs().size(), 8);
    EXPECT_GE(device->getOutputs().size(), 8);

    const QJsonObject held = stateWhen([](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() >= 1; });
    EXPECT_EQ(accepted(held, QStringLiteral("Create"), QStringLiteral("Model::Input")), 8);
    EXPECT_EQ(held.value(QStringLiteral("document")).toObject().value(QStringLiteral("inputs")).toArray().size(), 8);

    // Sync reads the ready device again: the objects the pages hold stay, and its status
    // does not move (nothing reacts as to a device that became ready).
    const Model::weak_RInput input = device->getInputs().front();
    const auto slot = device->getSlot(0);
    QSignalSpy loads(device.get(), &Model::Device::signal_updateDeviceLoadStatus);
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record));
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}), ControlEnum::EC_Success);
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_EQ(device->getDeviceStatus(), 1);
    EXPECT_EQ(device->getSlot(0), slot);
    EXPECT_EQ(device->getInputs().size(), 8);
    EXPECT_EQ(input.data(), device->getInputs().front().data());
}

TEST_F(DeviceRoad, aScreenALayerAndATakeAreOnTheDeviceAndComeBackFromIt)
{
    startEmulator();
    startServer();
    auto device = addDevice();
    ASSERT_TRUE(device);
    const auto outputs = device->getOutputs();
    ASSERT_GE(outputs.size(), 2);
    Tarvik::DeviceControler(device).createScreen({outputs[0], outputs[1]}, 1, 2);
    ASSERT_EQ(device->getScreens().size(), 1u);
    const auto screen = device->getScreens().front();
    Tarvik::ScreenControl control(screen);
    const Tarvik::ScreenParameters create{{Screen::NewLayerType, any(Layer::MixLayer)},
                                          {Screen::NewLayerCapacity, any(Model::SL)}};
    const auto layer = control.createLayer(create, false, Layer::PVWScene);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(Tarvik::LayerControl(layer).bindInput(device->getInputs().front()));
    ASSERT_TRUE(control.addLayer2PVW(layer, true, true, false, 255));
    const Model::ScreenswitchEffect fade(Model::ScreenswitchEffect::Fade, 0.5);
    ASSERT_TRUE(Tarvik::ScreenControl::take({screen}, fade));
    screen->setSwitchEffect(fade);
    ASSERT_TRUE(control.syncPGM());
    ASSERT_EQ(screen->getPGMLayers().size(), 1u);

    const QJsonObject held = stateWhen([](const QJsonObject& s) {
        const QJsonArray screens = s.value(QStringLiteral("document")).toObject().value(QStringLiteral("screens")).toArray();
        return screens.size() == 1 && screens[0].toObject().value(QStringLiteral("pgm")).toArray().size() == 1;
    });
    EXPECT_EQ(accepted(held, QStringLiteral("Create"), QStringLiteral("Model::Screen")), 1);
    EXPECT_GE(accepted(held, QStringLiteral("Batch"), QStringLiteral("Model::Screen")), 1);
    // A burst of T-bar positions changes the document once, at its end: one store.
    const int storesBefore = held.value(QStringLiteral("stores")).toInt();
    for (int i = 1; i <= 40; ++i) {
        ASSERT_TRUE(Tarvik::ScreenControl::setTBarProcess({screen}, i / 40.0));
    }
    stateWhen([&](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() > storesBefore; });
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(state().value(QStringLiteral("stores")).toInt(), storesBefore + 1);
    const QJsonArray screenOutputs = held.value(QStringLiteral("document")).toObject().value(QStringLiteral("screens"))
                                         .toArray()[0].toObject().value(QStringLiteral("outputs")).toArray();
    EXPECT_EQ(screenOutputs.size(), 2);

    // A second desktop reads the device through the same server.
    QProcess second;
    QProcessEnvironment env = m_road.install->environment();
    env.insert(QStringLiteral("TIVEN_SECOND_DESKTOP_PORT"), QString::number(m_road.port));
    env.insert(QStringLiteral("TIVEN_SECOND_DESKTOP_SERVER"), m_road.install->executable());
    second.setProcessEnvironment(env);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SecondDesktop.*")});
    ASSERT_TRUE(second.waitForFinished(tiventest::scaledMs(60000)));
    const QString seen = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_TRUE(seen.contains(QStringLiteral("second desktop: screens=1 outputs=2 pgm=1 pvw=1"))) << seen.right(2000).toStdString();

    // The model forgets the device (a fresh desktop): read again, it is what the device holds.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
    device.reset();
    const auto again = addDevice();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->getScreens().size(), 1u);
    EXPECT_EQ(again->getScreens().front()->getOutputs().size(), 2);
    EXPECT_EQ(again->getScreens().front()->getPGMLayers().size(), 1u);
    EXPECT_EQ(again->getInputs().size(), 8);
    EXPECT_EQ(again->getDeviceStatus(), 1);
}

// An empty batch asks nothing of the device and is true, also as the only call of a
// transaction. A change on a device that leaves the list before its document is gathered
// is not stored, and the layer goes on.
TEST_F(DeviceRoad, anEmptyBatchSendsNothingAndADeviceGoneBeforeItsStoreIsNotStored)
{
    startEmulator();
    startServer();
    auto device = addDevice();
    ASSERT_TRUE(device);
    const QJsonObject ready = stateWhen([](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() >= 1; });
    const int commands = ready.value(QStringLiteral("commands")).toArray().size();
    const int stores = ready.value(QStringLiteral("stores")).toInt();

    EXPECT_TRUE(Tarvik::ScreenControl::updateModelData(
        std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Model::Screen>>>()));
    auto* proxy = ControlProxyInterface::instance();
    proxy->openTransaction();
    EXPECT_TRUE(Tarvik::ScreenControl::updateModelData(
        std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Model::Screen>>>()));
    QString held;
    EXPECT_TRUE(proxy->execTransaction(held)) << held.toStdString();
    ASSERT_TRUE(Tarvik::InputControl(device->getInputs().front().data())
                    .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Gone"))}}));
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    Model::DeviceList::instance()->remove(device);
    // Longer than the store gathers changes.
    waitUntil([] { return false; }, 500);
    const QJsonObject after = state();
    EXPECT_EQ(after.value(QStringLiteral("commands")).toArray().size(), commands + 1) << "the rename alone";
    EXPECT_EQ(after.value(QStringLiteral("stores")).toInt(), stores);

    // The layer still reads the device when it is added again.
    device.reset();
    const auto again = addDevice();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getInputs().size(), 8);
}

// A store the device missed (it was away a moment) is made again before the next read of
// the device: the read finds the change, not the document the device kept.
TEST_F(DeviceRoad, aStoreTheDeviceMissedIsMadeAgainBeforeTheNextRead)
{
    QTemporaryDir kept;
    ASSERT_TRUE(kept.isValid());
    const QStringList options{QStringLiteral("--store"), kept.path()};
    startEmulator(options);
    startServer();
    auto device = addDevice();
    ASSERT_TRUE(device);
    stateWhen([](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() >= 1; });
    bool storeFailed = false;
    const QMetaObject::Connection watch = QObject::connect(
        OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply,
        [&](ControlStruct::ST_OperationRes result) {
            storeFailed |= result.m_nOperType == 1009 && result.m_nResType == ControlEnum::ORT_Failed;
        });

    ASSERT_TRUE(Tarvik::InputControl(device->getInputs().front().data())
                    .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Kept"))}}));
    // The device goes before the change's store reaches it, and comes back.
    m_road.emulator.kill();
    m_road.emulator.waitForFinished(5000);
    const bool failed = waitUntil([&] { return storeFailed; }, 20000);
    QObject::disconnect(watch);
    ASSERT_TRUE(failed) << "the store did not fail";
    startEmulator(options);
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(waitUntil([&] {
        OperationMiddleAdapter::instance()->requestDeviceList();
        return ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record);
    }, 20000));

    ASSERT_EQ(OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}), ControlEnum::EC_Success);
    EXPECT_EQ(device->getInputs().front()->getName(), QStringLiteral("Kept"));
    EXPECT_GE(state().value(QStringLiteral("stores")).toInt(), 1) << "the store was made again";
}

// A clean-up of the temporary folder during a long run removes the layer's transfer
// folder: the next change's store still reaches the device, through a folder of the
// layer's own (not one another user made under the name since).
TEST_F(DeviceRoad, aStoreAfterACleanUpOfTheTemporaryFolderStillReachesTheDevice)
{
    startEmulator();
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    stateWhen([](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() >= 1; });
    QDir temp(QDir::tempPath());
    const QStringList folders = temp.entryList({QStringLiteral("tiven-control-*")}, QDir::Dirs);
    ASSERT_FALSE(folders.isEmpty()) << "no transfer folder in " << temp.path().toStdString();
    // A store's transfer file goes once the device has answered it.
    const auto transferFiles = [&temp] {
        int n = 0;
        for (const QString& folder : temp.entryList({QStringLiteral("tiven-control-*")}, QDir::Dirs))
            n += QDir(temp.filePath(folder)).entryList({QStringLiteral("transfer-*.bin")}, QDir::Files).size();
        return n;
    };
    EXPECT_TRUE(waitUntil([&] { return transferFiles() == 0; }, 5000)) << transferFiles() << " transfer files left";
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir(temp.filePath(folder)).removeRecursively());
    }
    ASSERT_TRUE(Tarvik::InputControl(device->getInputs().front().data())
                    .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("After the clean-up"))}}));
    const auto holdsIt = documentHolds("After the clean-up");
    EXPECT_TRUE(holdsIt(stateWhen(holdsIt))) << "the store did not reach the device";

    // Another user's folder takes the name of the new one: no transfer goes into it.
    if (::geteuid() != 0)
        return;
    const QStringList made = temp.entryList({QStringLiteral("tiven-control-*")}, QDir::Dirs);
    ASSERT_EQ(made.size(), 1);
    const QString taken = temp.filePath(made.front());
    ASSERT_TRUE(QDir(taken).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(taken));
    ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    QFileSystemWatcher watcher({taken});
    int entered = 0;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] { ++entered; });
    ASSERT_TRUE(Tarvik::InputControl(device->getInputs().front().data())
                    .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Not through theirs"))}}));
    const auto holdsTheSecond = documentHolds("Not through theirs");
    EXPECT_TRUE(holdsTheSecond(stateWhen(holdsTheSecond))) << "the store did not reach the device";
    EXPECT_EQ(entered, 0) << "a transfer went through the other user's folder";
    QDir(taken).removeRecursively();
}

// A device that comes back is read in the background. A change the model makes before that
// read reaches it is not taken back by the read, which is older than the change: made while
// the read runs, or made (with a read on request, as the window does) the moment the device
// is online, before the read begins.
class DeviceBack : public DeviceRoad
{
protected:
    // The device with a document kept across restarts, read and ready.
    std::shared_ptr<Model::Device> readyDevice()
    {
        EXPECT_TRUE(m_kept.isValid());
        startEmulator(m_options);
        startServer();
        auto device = addDevice();
        if (device)
            stateWhen([](const QJsonObject& s) { return s.value(QStringLiteral("stores")).toInt() >= 1; });
        return device;
    }
    // The device goes (the model has it offline) and comes back; returns once the server
    // lists it again, with no event of this thread run since the restart: the list's read
    // starts only at the next refresh of the list.
    // comeBackWith: the emulator's options when it comes back (default: as it went).
    bool goAndComeBack(const std::shared_ptr<Model::Device>& device, const std::function<bool()>& whileAway = {},
                       const QStringList& comeBackWith = {})
    {
        m_road.emulator.kill();
        m_road.emulator.waitForFinished(5000);
        if (whileAway && !whileAway())
            return false;
        if (!waitUntil([&] {
                OperationMiddleAdapter::instance()->requestDeviceList();
                return !device->getDeviceOnlineFlag()
                       && OperationMiddleAdapter::instance()->getDeviceInfoList().isEmpty();
            }, 20000))
            return false;
        startEmulator(comeBackWith.isEmpty() ? m_options : comeBackWith);
        QDeadlineTimer listed(20000);
        while (OperationMiddleAdapter::instance()->getDeviceInfoList().isEmpty() && !listed.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !listed.hasExpired();
    }
    static bool rename(const std::shared_ptr<Model::Device>& device, const QString& name)
    {
        return Tarvik::InputControl(device->getInputs().front().data())
            .updateGernalProperty({{Model::Input::Name, any(name)}});
    }
    static bool readOnRequest()
    {
        ControlStruct::ST_DeviceBaseInfo record;
        return ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record)
               && OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}) == ControlEnum::EC_Success;
    }
    // Refreshes the list, with `whenOnline` run as the device's online flag rises and
    // `afterwards` once the refresh returned; then waits until the list's read has ended.
    void refreshAndWait(const std::shared_ptr<Model::Device>& device, const std::function<void()>& whenOnline,
                        const std::function<void()>& afterwards)
    {
        int syncs = 0;
        QObject context;
        QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply, &context,
                         [&](ControlStruct::ST_OperationRes result) {
                             syncs += result.m_nOperType == ControlEnum::OT_DeviceSync;
                         });
        QObject::connect(device.get(), &Model::Device::signal_onlineChanged, &context, [&](bool online) {
            if (online && whenOnline)
                whenOnline();
        });
        const int before = syncs;
        ASSERT_TRUE(OperationMiddleAdapter::instance()->requestDeviceList());
        ASSERT_TRUE(device->getDeviceOnlineFlag());
        if (afterwards)
            afterwards();
        // The read on request reports its own sync at once; the list's read follows it.
        const int expected = before + (whenOnline ? 2 : 1);
        EXPECT_TRUE(waitUntil([&] { return syncs >= expected && device->getDeviceStatus() == 1; }, 20000))
            << "the list's read did not end";
    }

    // The first input's new name is the model's after the list's read, and the device keeps
    // the model's document: a read on request then finds it too.
    void expectKeptInTheModelAndOnTheDevice(const std::shared_ptr<Model::Device>& device, const QString& name)
    {
        EXPECT_EQ(device->getInputs().front()->getName(), name);
        EXPECT_TRUE(device->isSyncDataSuccess());
        ASSERT_TRUE(readOnRequest());
        EXPECT_EQ(device->getInputs().front()->getName(), name);
    }

    QTemporaryDir m_kept;
    const QStringList m_options{QStringLiteral("--store"), m_kept.path()};
};

TEST_F(DeviceBack, aChangeMadeWhileTheReadRunsStaysInTheModelAndOnTheDevice)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(goAndComeBack(device));
    bool renamed = false;
    refreshAndWait(device, {}, [&] { renamed = rename(device, QStringLiteral("Changed meanwhile")); });
    ASSERT_TRUE(renamed);
    expectKeptInTheModelAndOnTheDevice(device, QStringLiteral("Changed meanwhile"));
}

TEST_F(DeviceBack, aChangeMadeAsTheDeviceComesOnlineStaysInTheModelAndOnTheDevice)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(goAndComeBack(device));
    bool readAndRenamed = false;
    refreshAndWait(device, [&] { readAndRenamed = readOnRequest() && rename(device, QStringLiteral("Changed at once")); },
                   {});
    ASSERT_TRUE(readAndRenamed);
    expectKeptInTheModelAndOnTheDevice(device, QStringLiteral("Changed at once"));
}

// The window reads the device on request the moment it is online; the list's own read,
// begun before and ending after, brings nothing newer and is not merged a second time.
TEST_F(DeviceBack, aDeviceReadOnRequestAsItComesOnlineIsMergedOnce)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(goAndComeBack(device));
    int merges = 0;
    QObject context;
    QObject::connect(ControlNotify::instance(), &ControlNotify::signal_refreshDeviceInfo, &context,
                     [&](std::shared_ptr<Model::Device>) { ++merges; });
    bool read = false;
    refreshAndWait(device, [&] { read = readOnRequest(); }, {});
    ASSERT_TRUE(read);
    EXPECT_EQ(merges, 1);
    EXPECT_TRUE(device->isSyncDataSuccess());
}

// The device leaves again once its read has brought everything but before the read's end
// reaches the model, and a change made meanwhile makes that read older than the model: the
// model keeps its device, offline as the server's list has it.
TEST_F(DeviceBack, aDeviceThatLeavesBeforeAnOlderReadEndsStaysOffline)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(goAndComeBack(device));
    bool renamed = false;
    bool left = false;
    bool shownOnline = false;
    QObject context;
    refreshAndWait(device, {}, [&] {
        renamed = rename(device, QStringLiteral("Changed before leaving"));
        // Setting the client again waits, without this thread's events, until the read
        // thread has ended: its end waits queued for this thread.
        ControlConfig::instance()->setServerProxy(m_road.client.get());
        m_road.emulator.kill();
        m_road.emulator.waitForFinished(5000);
        QDeadlineTimer deadline(tiventest::scaledMs(20000));
        while (!left && !deadline.hasExpired()) {
            OperationMiddleAdapter::instance()->requestDeviceList();
            left = !device->getDeviceOnlineFlag();
            if (!left)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Not even for a moment until the server's next list.
        QObject::connect(device.get(), &Model::Device::signal_onlineChanged, &context,
                         [&](bool online) { shownOnline |= online; });
    });
    ASSERT_TRUE(renamed);
    ASSERT_TRUE(left) << "the server kept listing the device";
    EXPECT_FALSE(shownOnline);
    EXPECT_EQ(device->getInputs().front()->getName(), QStringLiteral("Changed before leaving"));
    EXPECT_TRUE(device->isSyncDataSuccess());
    EXPECT_FALSE(device->getDeviceOnlineFlag());
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(kDeviceIp, QString()));
}

// The operator removes a device while the read of its coming back runs: the read's end
// does not put it back into the list.
TEST_F(DeviceBack, aDeviceRemovedWhileItsReadRunsStaysRemoved)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(goAndComeBack(device));
    int syncs = 0;
    QObject context;
    QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply, &context,
                     [&](ControlStruct::ST_OperationRes result) {
                         syncs += result.m_nOperType == ControlEnum::OT_DeviceSync;
                     });
    auto* list = Model::DeviceList::instance();
    ASSERT_TRUE(OperationMiddleAdapter::instance()->requestDeviceList());
    ASSERT_TRUE(device->getDeviceOnlineFlag());
    // The read's end waits for this thread's events: the removal comes first.
    ASSERT_TRUE(list->remove(device));
    ASSERT_TRUE(waitUntil([&] { return syncs >= 1; }, 20000)) << "the list's read did not end";
    EXPECT_FALSE(list->findDevice(kDeviceIp));
    EXPECT_EQ(list->count(), 0);
}

// A change whose store the device missed (it went right after the change) is not taken back
// by the read of the device when it comes back, and the device is given the model's document.
TEST_F(DeviceBack, aChangeWhoseStoreTheDeviceMissedStaysInTheModelAndReachesTheDevice)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    bool storeFailed = false;
    QObject context;
    QObject::connect(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply, &context,
                     [&](ControlStruct::ST_OperationRes result) {
                         storeFailed |= result.m_nOperType == 1009 && result.m_nResType == ControlEnum::ORT_Failed;
                     });
    ASSERT_TRUE(rename(device, QStringLiteral("Missed")));
    ASSERT_TRUE(goAndComeBack(device, [&] { return waitUntil([&] { return storeFailed; }, 20000); }))
        << "the device did not miss the store, or did not come back";
    refreshAndWait(device, {}, {});
    EXPECT_EQ(device->getInputs().front()->getName(), QStringLiteral("Missed"));
    const auto holdsTheChange = documentHolds("Missed");
    EXPECT_TRUE(holdsTheChange(stateWhen(holdsTheChange))) << "the device was not given the document";
}

// Another unit at the device's address, or the device reset, comes back holding no
// document: the model keeps its device and gives it its document, although that document
// is the one last stored to the address.
TEST_F(DeviceBack, aDeviceThatComesBackWithoutItsDocumentIsGivenTheModelsDocument)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(rename(device, QStringLiteral("Kept by the model")));
    const auto holdsIt = documentHolds("Kept by the model");
    ASSERT_TRUE(holdsIt(stateWhen(holdsIt)));
    QTemporaryDir empty;
    ASSERT_TRUE(goAndComeBack(device, {}, {QStringLiteral("--store"), empty.path()}));
    refreshAndWait(device, {}, {});
    EXPECT_EQ(device->getInputs().front()->getName(), QStringLiteral("Kept by the model"));
    EXPECT_TRUE(holdsIt(stateWhen(holdsIt))) << "the device was not given the model's document";
}

// A model the device file gave (not read from the device this run) is not newer than the
// device: when the device comes online, its read is what the model takes, even when the
// model changed the device meanwhile, and the device keeps its own document.
TEST_F(DeviceBack, aDeviceFilesCopyTakesTheReadOfTheDeviceEvenWhenChangedMeanwhile)
{
    const auto device = readyDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(rename(device, QStringLiteral("On the device")));
    const auto stored = documentHolds("On the device");
    ASSERT_TRUE(stored(stateWhen(stored)));
    // The window starts again from its device file, which holds an older copy.
    auto older = std::make_shared<Model::Device>(0x7506);
    ASSERT_TRUE(older->readDescription(device->serailize()));
    older->setIPAddress(kDeviceIp);
    older->getInputs().front()->setName(QStringLiteral("From the file"));
    older->setSyncDataSuccess(false);
    ASSERT_TRUE(goAndComeBack(device));
    Model::DeviceList::instance()->clear();
    Model::DeviceList::instance()->append(older);
    ASSERT_FALSE(older->getDeviceOnlineFlag());

    bool changed = false;
    refreshAndWait(older, {}, [&] {
        changed = Tarvik::InputControl(older->getInputs().at(1).data())
                      .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Second"))}});
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ(older->getInputs().front()->getName(), QStringLiteral("On the device"));
    EXPECT_TRUE(stored(state())) << "the device's document was replaced by the file's copy";
}

// A model that stands in for the device (a project being applied) is what the device
// holds once a change went through it, and a read at once finds the change.
TEST_F(DeviceRoad, aChangeMadeOnAModelStandingInForTheDeviceIsWhatAReadAtOnceFinds)
{
    startEmulator();
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->getScreens().empty());
    auto project = std::make_shared<Model::Device>(0x7506);
    ASSERT_TRUE(project->readDescription(device->serailize()));
    project->setIPAddress(kDeviceIp);
    const auto outputs = project->getOutputs();
    ASSERT_GE(outputs.size(), 2);
    Tarvik::DeviceControler(project).createScreen({outputs[0], outputs[1]}, 1, 2);
    ASSERT_EQ(project->getScreens().size(), 1u);

    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record));
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}), ControlEnum::EC_Success);
    ASSERT_EQ(device->getScreens().size(), 1u);
    EXPECT_EQ(device->getScreens().front()->getOutputs().size(), 2);
    const auto grid = device->getScreens().front()->getGrid();
    EXPECT_EQ(grid.first * grid.second, 2);
}

// A device of the device file, as the window loads it at start (offline, not ready),
// that never held a document: when the server finds it, it is read by itself, keeps the
// model's copy (it names the device's cards) and becomes ready; the device keeps the copy.
TEST_F(DeviceRoad, aDeviceOfTheDeviceFileComesOnlineAndBecomesReadyByItself)
{
    startEmulator();
    controltest::loadShippedCatalogues();
    QMap<quint8, quint16> cards;
    for (const auto& card : {std::make_pair(0, 0x1001), std::make_pair(1, 0x1003), std::make_pair(2, 0x2001),
                             std::make_pair(3, 0x2001), std::make_pair(4, 0x2101)})
        cards.insert(quint8(card.first), quint16(card.second));
    QString reason;
    const QByteArray file = QJsonDocument([&] {
        auto d = std::make_shared<Model::Device>(0x7506);
        for (auto it = cards.cbegin(); it != cards.cend(); ++it)
            d->addSlot(it.key(), it.key() < 2 ? Model::Slot::InputCard : it.key() < 4 ? Model::Slot::OutputCard
                                                                                   : Model::Slot::MVRCard, it.value());
        d->setName(QStringLiteral("Stage left"));
        d->setIPAddress(kDeviceIp);
        d->addScreen(true, 0, QStringLiteral("Wall"));
        return d->serailize();
    }()).toJson();
    const auto known = Model::Device::fromDescription(QJsonDocument::fromJson(file).object(), reason);
    ASSERT_TRUE(known) << reason.toStdString();
    Model::DeviceList::instance()->append(known);
    ASSERT_EQ(known->getDeviceStatus(), 0);
    std::vector<int> progress;
    QObject context;
    QObject::connect(known.get(), &Model::Device::signal_updateDeviceLoadStatus, &context,
                     [&] { progress.push_back(known->getDeivceTotalProgress()); });

    startServer();
    ASSERT_TRUE(waitUntil([&] { return known->getDeviceStatus() == 1; }, 20000)) << progress.size();
    EXPECT_EQ(Model::DeviceList::instance()->findDevice(kDeviceIp), known);
    EXPECT_TRUE(known->getDeviceOnlineFlag());
    EXPECT_TRUE(known->isSyncDataSuccess());
    EXPECT_EQ(known->getName(), QStringLiteral("Stage left"));
    ASSERT_EQ(known->getScreens().size(), 1u);
    EXPECT_EQ(known->getSlots().size(), 5);
    // The loading mask was told of each step, from nothing to all.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    stateWhen([](const QJsonObject& s) {
        return s.value(QStringLiteral("document")).toObject().value(QStringLiteral("name")).toString()
               == QLatin1String("Stage left");
    });
}

// The server closed and started again (the server menu): a device of the model that
// comes online is read by itself again.
TEST_F(DeviceRoad, afterTheServerIsClosedAndStartedAgainADeviceThatComesOnlineIsRead)
{
    DeviceEmu::DeviceEmulator emulator;
    startEmulatedDeviceAndServer(emulator);
    if (HasFatalFailure())
        return;
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    ASSERT_TRUE(middle->closeServer());
    ASSERT_TRUE(middle->startServer(false));
    ASSERT_TRUE(waitUntil([] { return OperationMiddleAdapter::instance()->getDeviceInfoList().size() == 1; }, 20000));
    const auto known = listKnownDevice();
    ASSERT_TRUE(waitUntil([&] { return known->getDeviceStatus() == 1; }, 20000));
    EXPECT_TRUE(known->isSyncDataSuccess());
    EXPECT_EQ(known->getSlots().size(), 5);
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

TEST_F(DeviceRoad, aRefusedLayerMoveIsFalseWithTheReasonAndTheModelKeepsThePlace)
{
    startEmulator({QStringLiteral("--refuse"), QStringLiteral("Update:Model::Layer")});
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    const auto outputs = device->getOutputs();
    Tarvik::DeviceControler(device).createScreen({outputs[0]}, 1, 1);
    ASSERT_EQ(device->getScreens().size(), 1u);
    Tarvik::ScreenControl control(device->getScreens().front());
    const auto layer = control.createLayer({{Screen::NewLayerType, any(Layer::MixLayer)},
                                            {Screen::NewLayerCapacity, any(Model::SL)}},
                                           false, Layer::PVWScene);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(control.addLayer2PVW(layer, true, true, false, 255));
    const QRect before = layer->getWindowRect();

    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    const Tarvik::LayerParameters move{{Layer::WindowRect, any(QRect(100, 100, 640, 360))}};
    EXPECT_FALSE(Tarvik::LayerControl(layer).updateLayerData(move));
    EXPECT_EQ(layer->getWindowRect(), before);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 2000));
    const auto report = reports.last().at(0).value<ControlStruct::ST_OperationRes>();
    EXPECT_EQ(report.m_nErrorCode, ControlEnum::EC_Refused);
    EXPECT_EQ(report.m_nResType, ControlEnum::ORT_Failed);

    // A transaction is one record with one verdict: held calls answer true, the refused
    // layer change refuses the whole.
    auto* proxy = ControlProxyInterface::instance();
    // A change too large for one record is refused before anything goes out.
    const std::map<Screen::ParameterType, any> huge{{Screen::Name, any(QString(70000, QLatin1Char('n')))}};
    QString tooLarge;
    EXPECT_FALSE(proxy->execUpdateTask(huge, device->getScreens().front(), tooLarge));
    EXPECT_FALSE(tooLarge.isEmpty());
    const std::map<Screen::ParameterType, any> rename{{Screen::Name, any(QStringLiteral("Wall"))}};
    QString held;
    proxy->openTransaction();
    EXPECT_TRUE(proxy->execUpdateTask(rename, device->getScreens().front(), held));
    EXPECT_TRUE(proxy->execUpdateTask(std::map<Layer::ParameterType, any>{{Layer::WindowRect, any(QRect(1, 1, 64, 36))}},
                                      layer, held));
    EXPECT_FALSE(proxy->execTransaction(held));
    EXPECT_TRUE(held.contains(QStringLiteral("Update Model::Layer"))) << held.toStdString();
    proxy->openTransaction();
    EXPECT_TRUE(proxy->execUpdateTask(rename, device->getScreens().front(), held));
    EXPECT_TRUE(proxy->execTransaction(held)) << held.toStdString();

    // The reason reaches the caller's error text.
    QString error;
    std::map<Layer::ParameterType, any> map{{Layer::WindowRect, any(QRect(5, 5, 64, 36))}};
    EXPECT_FALSE(ControlProxyInterface::instance()->execUpdateTask(map, layer, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Update Model::Layer"))) << error.toStdString();
    const QJsonObject kept = state();
    QStringList transactions;
    bool refusedSeen = false;
    for (const QJsonValue& c : kept.value(QStringLiteral("commands")).toArray()) {
        const QJsonObject o = c.toObject();
        refusedSeen = refusedSeen || o.value(QStringLiteral("verdict")).toString() == QLatin1String("refused");
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("Transaction"))
            transactions << QStringLiteral("%1:%2").arg(o.value(QStringLiteral("operations")).toArray().size())
                                .arg(o.value(QStringLiteral("verdict")).toString());
    }
    EXPECT_TRUE(refusedSeen);
    EXPECT_EQ(transactions, (QStringList{QStringLiteral("2:refused"), QStringLiteral("1:accepted")}));
}

TEST_F(DeviceRoad, aDeviceThatStopsAnsweringEndsEveryOperationWithFalseInBoundedTime)
{
    // No cards: the read makes no inputs. The device answers two records, then no more;
    // the verdict of the second stays in its register and must not answer the third.
    startEmulator({QStringLiteral("--cards"), QString(), QStringLiteral("--mute-after"), QStringLiteral("2")});
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getDeviceStatus(), 1);
    Tarvik::DeviceControler controler(device);
    ASSERT_TRUE(controler.addScreen(false, 255, QString(), 255, 255));
    ASSERT_TRUE(controler.addScreen(false, 255, QString(), 255, 255));
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(controler.addScreen(false, 255, QString(), 255, 255));
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_EQ(device->getScreens().size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 2000));
    EXPECT_EQ(reports.last().at(0).value<ControlStruct::ST_OperationRes>().m_nErrorCode, ControlEnum::EC_Timeout);
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_FALSE(device->isSyncDataSuccess()) << "the device may hold the screen the model lacks";
}

// Queries bring back what the device holds, into the objects they were asked for, and
// follow the device when what it holds changes while it runs.
TEST_F(DeviceRoad, queriesBringBackWhatTheDeviceHoldsAndFollowItsChanges)
{
    startEmulator({QStringLiteral("--state-in"),
                   heldStateFile(R"({"genlock": {"enabled": true, "value": 1, "syncInput": 2, "state": 2},
                                     "powers": [{"position": 0, "present": true, "ok": true, "signal": true,
                                                 "status": 1}]})")});
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    Tarvik::DeviceControler controler(device);
    ASSERT_TRUE(controler.readDeviceGenlockInfo());
    EXPECT_TRUE(device->getGenlockEnabled());
    EXPECT_EQ(device->getGenLockValue(), Model::Device::SyncInput);
    EXPECT_EQ(device->getSyncInputID(), 2);
    EXPECT_EQ(device->getGenlockOnEnum(), 2);
    device->setPowers({Model::Power(0, false, false), Model::Power(1, false, false)});
    ASSERT_TRUE(controler.readDevicePowerInfo());
    EXPECT_TRUE(device->getPower(0).isPresent() && device->getPower(0).getSignal());
    EXPECT_EQ(device->getPower(0).getPowerStatus(), 1);
    EXPECT_FALSE(device->getPower(1).isPresent()) << "of a supply it holds nothing of, the device answers nothing";

    // The signal of the first input's connector, as the device reports it now.
    const Model::weak_RInput input = device->getInputs().front();
    ASSERT_FALSE(input->getConnectors().isEmpty());
    const auto connector = input->getConnectors().front();
    const auto other = device->getInputs().back()->getConnectors().front();
    const bool otherSignal = other->isActived();
    const QString signal = QStringLiteral(R"({"connectors": [{"slot": %1, "connector": %2, "signal": true,
                                                                 "size": [%3, %4], "refresh": %5}]})")
                                  .arg(connector->getParent()->getPos())
                                  .arg(connector->getPosition());
    changeHeldState(signal.arg(1280).arg(720).arg(50).toUtf8());
    ASSERT_TRUE(controler.readDeviceInterfaceInfo());
    EXPECT_TRUE(connector->isActived());
    EXPECT_EQ(connector->getActualFrameRate(), QSize(1280, 720));
    EXPECT_EQ(connector->getActualRefreshRate(), 50.0f);
    EXPECT_EQ(other->isActived(), otherSignal);
    changeHeldState(signal.arg(1920).arg(1080).arg(60).toUtf8());
    ASSERT_TRUE(controler.readInputConnectorInfo({input}));
    EXPECT_EQ(input->getActualFrameRate(), QSize(1920, 1080));
    EXPECT_EQ(connector->getActualRefreshRate(), 60.0f);

    // Inputs and outputs come back whole: what the device took, over what the model holds.
    ASSERT_TRUE(Tarvik::InputControl(input.data())
                    .updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Camera"))},
                                           {Model::Input::TestPatternKey, any(3u)}}));
    // The input's timing, a standard one with its horizontal polarity turned.
    Zelk::VESA::s_DMTSchemaData timing;
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, timing));
    timing.hPolarity = 1;
    ASSERT_TRUE(Tarvik::InputControl(input.data()).updateFrameTimingData({{Model::Input::FrameTiming, any(timing)}}));
    input->setName(QStringLiteral("Stale"));
    input->setTestPattern(Model::IOProperty::kNoTestPattern);
    input->setFrameTiming(Zelk::VESA::s_DMTSchemaData());
    ASSERT_TRUE(Tarvik::InputControl(input.data()).readGernalProperty({{Model::Input::FullDetail, any(input)}}));
    EXPECT_EQ(input->getName(), QStringLiteral("Camera"));
    EXPECT_EQ(input->getTestPattern(), 3u);
    EXPECT_TRUE(input->getFrameTiming() == timing) << input->getFrameTiming().hTotal << "x" << input->getFrameTiming().vTotal;
    const Model::weak_ROutput output = device->getOutputs().front();
    ASSERT_TRUE(Tarvik::OutputControl(output.data()).updateGeneralData({{Model::Output::FeatherWidth, any(12)}}));
    output->setFeatherWidth(0);
    ASSERT_TRUE(Tarvik::OutputControl(output.data()).readFullDetail({{Model::Output::FullDetail, any(output)}}));
    EXPECT_EQ(output->getFeatherWidth(), 12);

    // The device lists what it answered.
    int answered = 0;
    for (const QJsonValue& c : state().value(QStringLiteral("commands")).toArray())
        answered += c.toObject().contains(QStringLiteral("answer"));
    EXPECT_EQ(answered, 6) << "genlock, one supply, the connector twice, the input, the output";
}

// An input's live capture comes back from the device with its picture: the emulator's
// gradient, read through the server as a file, in the input before the call returns.
TEST_F(DeviceRoad, anInputLiveCaptureBringsTheDevicesPictureIntoTheInput)
{
    startEmulator({});
    startServer();
    const auto device = addDevice();
    ASSERT_TRUE(device);
    const Model::weak_RInput input = device->getInputs().front();
    QString error;
    ASSERT_TRUE(Tarvik::InputControl(input.data()).liveCapture(error)) << error.toStdString();
    const QImage picture = input->getLiveCaptureImage();
    EXPECT_EQ(picture.size(), QSize(192, 108));
    EXPECT_EQ(picture.pixel(150, 100), qRgb(150, 100, 128));
}

// A verdict later than the time-out: the change is false and the model keeps what it held,
// though the device took it; the device is no longer synchronised with the model.
TEST_F(DeviceRoad, aChangeWhoseVerdictComesTooLateIsFalseAndLeavesTheDeviceUnsynchronised)
{
    DeviceEmu::DeviceEmulator emulator;
    startEmulatedDeviceAndServer(emulator);
    if (HasFatalFailure())
        return;
    const auto device = addDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->isSyncDataSuccess());
    const Model::weak_RInput input = device->getInputs().front();
    const QString before = input->getName();
    emulator.device(0).delayReplies(4500);
    EXPECT_FALSE(Tarvik::InputControl(input.data()).updateGernalProperty({{Model::Input::Name, any(QStringLiteral("Late"))}}));
    EXPECT_EQ(input->getName(), before);
    EXPECT_FALSE(device->isSyncDataSuccess());
    EXPECT_TRUE(emulator.device(0).waitFor(
        [&] {
            for (const auto& r : emulator.device(0).state().receivedRecords(0))
                if (r.cls == "Model::Input" && r.verdict == DeviceEmu::Verdict::Accepted)
                    return true;
            return false;
        },
        std::chrono::milliseconds(5000)))
        << "the device took the change";
    emulator.device(0).delayReplies(0);
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

// A special mode names its device by the server's device string: it reaches that device,
// on and off; one for a device string the server does not list is false, not found.
TEST_F(DeviceRoad, aSpecialModeReachesTheDeviceOfItsDeviceStringAndAnUnknownOneIsNotFound)
{
    startEmulator();
    startServer();
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record));
    const auto specialModes = [](const QJsonObject& s) {
        int n = 0;
        for (const QJsonValue& c : s.value(QStringLiteral("commands")).toArray())
            n += c.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("SpecialMode")
                 && c.toObject().value(QStringLiteral("verdict")).toString() == QLatin1String("accepted");
        return n;
    };
    OperationAccessor* accessor = OperationAccessor::instance();
    EXPECT_TRUE(accessor->setDeviceSpecialMode(record.m_strDeviceString, 1, true, ControlEnum::SOT_Upgrade));
    EXPECT_TRUE(accessor->setDeviceSpecialMode(record.m_strDeviceString, 1, false, ControlEnum::SOT_Upgrade));
    EXPECT_EQ(specialModes(stateWhen([&](const QJsonObject& s) { return specialModes(s) >= 2; })), 2);

    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    EXPECT_FALSE(accessor->setDeviceSpecialMode(record.m_strDeviceString + QStringLiteral("-gone"), 1, true,
                                                ControlEnum::SOT_Upgrade));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 2000));
    EXPECT_EQ(reports.last().at(0).value<ControlStruct::ST_OperationRes>().m_nErrorCode, ControlEnum::EC_DeviceNotFound);
    EXPECT_EQ(specialModes(state()), 2);
}

// A change made through a model the device list does not hold (a project applied to an
// online device) whose verdict never comes is false; with no listed device to mark as
// unsynchronised, the layer goes on.
TEST_F(DeviceRoad, aChangeWithoutVerdictThroughAModelTheListDoesNotHoldIsFalse)
{
    DeviceEmu::DeviceEmulator emulator;
    startEmulatedDeviceAndServer(emulator);
    if (HasFatalFailure())
        return;
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record));
    auto project = std::make_shared<Model::Device>(0x7506);
    project->setIPAddress(kDeviceIp);
    ASSERT_FALSE(Model::DeviceList::instance()->findDevice(kDeviceIp));
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    emulator.device(0).delayReplies(4500);
    EXPECT_FALSE(Tarvik::DeviceControler(project).addScreen(false, 255, QString(), 255, 255));
    EXPECT_TRUE(project->getScreens().empty());
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 2000));
    EXPECT_EQ(reports.last().at(0).value<ControlStruct::ST_OperationRes>().m_nResType, ControlEnum::ORT_Failed);
    emulator.device(0).delayReplies(0);
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

// Run by the test above as a process of its own: a desktop that finds the device through
// the server already running and reads it.
TEST(SecondDesktop, readsTheDeviceTheFirstOneBuilt)
{
    const QString port = qEnvironmentVariable("TIVEN_SECOND_DESKTOP_PORT");
    if (port.isEmpty())
        GTEST_SKIP() << "run by DeviceRoad.aScreenALayerAndATakeAreOnTheDeviceAndComeBackFromIt";
    controltest::loadShippedCatalogues();
    ModelDataCheck::instance();
    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = port.toUShort();
    auto client = std::make_shared<PemoServerMessageProxy>(info);
    client->initHandle();
    ControlConfig::instance()->setServerProxy(client.get());
    ControlConfig::instance()->setConfigureWindowsOrMacServer(qEnvironmentVariable("TIVEN_SECOND_DESKTOP_SERVER"));
    ASSERT_TRUE(OperationMiddleAdapter::instance()->startServer(false)) << client->getErrorCode();
    ASSERT_TRUE(controltest::waitForServerDevices(*client, 1));
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(kDeviceIp, QString(), record));
    ASSERT_EQ(OperationAdapter::instance()->updateOnlineDevice(kDeviceIp, record.m_strSN, {}), ControlEnum::EC_Success);
    const auto device = Model::DeviceList::instance()->findDevice(kDeviceIp);
    ASSERT_TRUE(device);
    const auto screens = device->getScreens();
    std::cout << "second desktop: screens=" << screens.size() << " outputs="
              << (screens.empty() ? 0 : screens.front()->getOutputs().size())
              << " pgm=" << (screens.empty() ? 0 : screens.front()->getPGMLayers().size())
              << " pvw=" << (screens.empty() ? 0 : screens.front()->getPVWLayers().size()) << std::endl;
    ControlConfig::instance()->setServerProxy(nullptr);
}

// Two devices of the device file come online; one of them answers no card layout: it says
// why (a failed device sync, reported) and stays not ready, the other becomes ready.
TEST_F(DeviceRoad, aDeviceThatCannotBeReadSaysWhyAndTheOtherBecomesReady)
{
    DeviceEmu::DeviceConfig config;
    config.cascade[0].modelId = 0x7506;
    DeviceEmu::DeviceEmulator emulator;
    ASSERT_TRUE(emulator.start(2, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses, 2)) << emulator.error();
    emulator.device(0).state().writeMemory(0, DeviceEmu::kSlotLayoutRegister, std::string(16, 'x'));
    auto broken = std::make_shared<Model::Device>(0x7506);
    broken->setIPAddress(kDeviceIp);
    auto fine = std::make_shared<Model::Device>(0x7506);
    fine->setIPAddress(QStringLiteral("127.0.0.3"));
    Model::DeviceList::instance()->append(broken);
    Model::DeviceList::instance()->append(fine);
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);

    startServer();
    ASSERT_TRUE(waitUntil([&] { return fine->getDeviceStatus() == 1 && broken->getDeviceOnlineFlag(); }, 30000));
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& r : reports)
                if (r.at(0).value<ControlStruct::ST_OperationRes>().m_nErrorCode == ControlEnum::EC_DeviceReadFailed)
                    return true;
            return false;
        },
        10000));
    for (const auto& r : reports) {
        const auto res = r.at(0).value<ControlStruct::ST_OperationRes>();
        if (res.m_nErrorCode == ControlEnum::EC_DeviceReadFailed) {
            EXPECT_EQ(res.m_nOperType, ControlEnum::OT_DeviceSync);
        }
    }
    EXPECT_EQ(broken->getDeviceStatus(), 0);
    EXPECT_FALSE(broken->isSyncDataSuccess());
    EXPECT_TRUE(fine->isSyncDataSuccess());
    EXPECT_EQ(fine->getSlots().size(), 5);

    // At exit what the model changed last is on the device before the layer lets go. The
    // device held no document: the read gave it the model's copy, stored a moment later,
    // and the count starts after that store.
    ASSERT_TRUE(waitUntil([&] { return emulator.device(1).state().storeCount(0) >= 1; }, 10000));
    const std::uint32_t stores = emulator.device(1).state().storeCount(0);
    ASSERT_TRUE(Tarvik::DeviceControler(fine).addScreen(false, 255, QString(), 255, 255));
    OperationInterface::deleteInstance();
    EXPECT_EQ(emulator.device(1).state().storeCount(0), stores + 1);
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

// A device that comes online just before the window closes is still being read when the
// layer is let go: the read ends first and its device is in the model, ready, for the
// device file written at exit; the report of the read reaches no adapter that is gone.
TEST_F(DeviceRoad, aDeviceReadRunningAtShutdownEndsBeforeTheLayerGoes)
{
    DeviceEmu::DeviceEmulator emulator;
    startEmulatedDeviceAndServer(emulator);
    if (HasFatalFailure())
        return;
    // Slow answers keep the read running for a few round trips of the road.
    emulator.device(0).delayReplies(20);
    const auto known = listKnownDevice();
    ASSERT_TRUE(known->getDeviceOnlineFlag());
    ASSERT_NE(known->getDeviceStatus(), 1);

    OperationInterface::deleteInstance();
    const auto device = Model::DeviceList::instance()->findDevice(kDeviceIp);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getDeviceStatus(), 1);
    EXPECT_TRUE(device->isSyncDataSuccess());
    OperationAdapter::deleteInstance();
    QCoreApplication::processEvents();
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

// A device that comes online once the layer is let go (the server still lists devices
// while it is asked to exit) is not read: a read started then would outlive the adapters
// and the client it uses.
TEST_F(DeviceRoad, aDeviceThatComesOnlineAfterTheLayerWentIsNotRead)
{
    DeviceEmu::DeviceEmulator emulator;
    startEmulatedDeviceAndServer(emulator);
    if (HasFatalFailure())
        return;
    OperationInterface::deleteInstance();
    const auto known = listKnownDevice();
    ASSERT_TRUE(known->getDeviceOnlineFlag());
    // A read shows its loading steps at once.
    EXPECT_TRUE(known->getDeviceProcessDetail().isEmpty());
    EXPECT_FALSE(known->isSyncDataSuccess());
    OperationAdapter::deleteInstance();
    ControlConfig::instance()->setServerProxy(nullptr);
    emulator.stop();
}

TEST(DeviceHalfWithoutServer, everyOperationIsFalseAndReported)
{
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("127.0.0.9"));
    auto screen = device->addScreen(true, 0, QStringLiteral("Screen1"));
    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    QString error;
    std::map<Screen::ParameterType, any> rename{{Screen::Name, any(QStringLiteral("Wall"))}};
    EXPECT_FALSE(ControlProxyInterface::instance()->execUpdateTask(rename, screen, error));
    EXPECT_TRUE(error.contains(QStringLiteral("9074"))) << error.toStdString();
    EXPECT_FALSE(Tarvik::DeviceControler(device).addScreen(false, 255, QString(), 255, 255));
    EXPECT_EQ(device->getScreens().size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 2; }, 2000));
    EXPECT_EQ(reports.at(0).at(0).value<ControlStruct::ST_OperationRes>().m_nErrorCode, ControlEnum::EC_ServerNotConnected);
    EXPECT_EQ(reports.at(0).at(0).value<ControlStruct::ST_OperationRes>().m_nOperType, ControlEnum::OT_DeviceUpdate);
}

} // namespace

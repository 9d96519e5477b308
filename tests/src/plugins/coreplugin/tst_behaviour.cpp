// The main window's behaviours in process: the auto-save pacer, the operation results
// (server button, waiting dialog, status bar), the incompatible-server box and the
// mask panel overlay, and what reading and saving ask of the active device.
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>

#include "coreplugin.h"
#include "fancytabwidget.h"
#include "loadingmask.h"
#include "mainwindow.h"
#include "workthread.h"

#include <control/callrecorder.h>
#include <control/controlunit.h>
#include <control/testing/script.h>
#include <messagecapture.h>
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <korvores/korvores.h>
#include <korvowidgets/waitingdialog.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <testoutput.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <condition_variable>
#include <mutex>

using namespace Core;
using namespace Core::Internal;
using Zelk::ExtensionSystem::PluginManager;
namespace ZW = Zelk::Widgets;

namespace {

// Counts the pacer's calls and lets the test wait for the next one without sleeping.
struct Ticks
{
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;

    void tick()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++count;
        changed.notify_all();
    }
    bool waitFor(int wanted, int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return count >= wanted; });
    }
};

TEST(CoreAutoSave, callsAtOnceThenEveryTenSecondsAndStopsWithoutWaitingOutTheInterval)
{
    Ticks ticks;
    WorkThread thread;
    thread.setCallback([&] { ticks.tick(); });
    QElapsedTimer clock;
    clock.start();
    thread.start();
    ASSERT_TRUE(ticks.waitFor(1, 5000)) << "the first save comes as soon as the thread starts";
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_TRUE(ticks.waitFor(2, 15000));
    EXPECT_GE(clock.elapsed(), WorkThread::kIntervalMs - 500);

    QElapsedTimer stopping;
    stopping.start();
    thread.stopRun();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_LT(stopping.elapsed(), 3000) << "stopping wakes the wait";
    EXPECT_EQ(ticks.count, 2);
}

TEST(CoreAutoSave, pausedThreadSkipsTheCallback)
{
    Ticks ticks;
    WorkThread thread;
    thread.setCallback([&] { ticks.tick(); });
    thread.setPaused(true);
    QSignalSpy started(&thread, &QThread::started);
    thread.start();
    ASSERT_TRUE(started.wait(5000) || !started.isEmpty());
    EXPECT_FALSE(ticks.waitFor(1, 300));
    thread.stopRun();
    EXPECT_EQ(ticks.count, 0);
}

// A plug-in manager with settings in a temporary folder and a main window; boxes are
// answered by m_answer and recorded.
class CoreBehaviour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_settings);
        ZW::testing::setAutoAnswer([this](const ZW::testing::BoxInfo&) { return m_answer; });
        ZW::testing::clearRecordedBoxes();
        m_window = new MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    void TearDown() override
    {
        delete m_window;
        ZW::testing::setAutoAnswer(nullptr);
    }

    static ControlStruct::ST_OperationRes result(int type, int resType, int error, int sub = 0)
    {
        ControlStruct::ST_OperationRes r;
        r.m_nOperType = type;
        r.m_nResType = resType;
        r.m_nErrorCode = error;
        r.m_nSubOperType = sub;
        return r;
    }

    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    MainWindow* m_window = nullptr;
    int m_answer = QMessageBox::Ok;
};

TEST_F(CoreBehaviour, serverReportsSetTheButtonTextTooltipAndIcon)
{
    QToolButton* button = m_window->serverButton();
    const QString connected = "Pemo Server:Connected,click the button to reconnect the server.";
    const QString unconnected = "Pemo Server:Unconnected,click the button to connect the server.";
    struct Case
    {
        int type, resType, error;
        QString tooltip;
    } cases[] = {{2, 2, 0, connected}, {5, 2, 7, unconnected}, {2, 2, 0, connected}, {5, 3, 0, unconnected}};
    for (const Case& c : cases) {
        m_window->slot_NotifyCompletedApply(result(c.type, c.resType, c.error));
        EXPECT_EQ(button->toolTip(), c.tooltip) << c.type << " " << c.resType << " " << c.error;
        // No server runs here, so the version is empty and the text stays "Services".
        EXPECT_EQ(button->text(), "Services");
    }
    // Another result type leaves tooltip and icon alone.
    m_window->slot_NotifyCompletedApply(result(2, 1, 0));
    EXPECT_EQ(button->toolTip(), unconnected);
}

TEST_F(CoreBehaviour, listAndDialogReportsLeaveTheStatusBarAloneFailuresShowInRed)
{
    QStatusBar* bar = ICore::statusBar();
    ICore::showNormalStatusBarMsg("keep", 0);
    for (int type : {3, 4, 8, 9})
        m_window->slot_NotifyCompletedApply(result(type, 2, 1));
    m_window->slot_NotifyCompletedApply(result(21, 2, 0, 8));
    EXPECT_EQ(bar->currentMessage(), "keep");

    // Success: the operation's text, with the secondary type appended.
    m_window->slot_NotifyCompletedApply(result(21, 2, 0, 22));
    EXPECT_EQ(bar->currentMessage(), ControlUnit::optTypeToString(21) + ":" + ControlUnit::optTypeToString(22));
    EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::white));

    // Failure: red, and a secondary type equal to the operation type is not appended.
    m_window->slot_NotifyCompletedApply(result(21, 2, 1, 21));
    const QString failure = QStringLiteral("%1, failure reason: %2 %3")
                                .arg(ControlUnit::optTypeToString(21),
                                     ControlUnit::errorCodeToString(static_cast<ControlEnum::enum_ErrorCode>(1)))
                                .arg(1);
    EXPECT_EQ(bar->currentMessage(), failure);
    EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// "Server not connected" from a device operation stays out of the status bar until the
// server was first connected (writes made while the window starts), then shows.
TEST_F(CoreBehaviour, serverNotConnectedShowsOnlyOnceTheServerWasConnected)
{
    QStatusBar* bar = ICore::statusBar();
    ICore::showNormalStatusBarMsg("keep", 0);
    m_window->slot_NotifyCompletedApply(result(1002, 4, 9074));
    EXPECT_EQ(bar->currentMessage(), "keep");
    // The server connection failing before it ever came up is told all the same.
    for (int type : {2, 5}) {
        ICore::showNormalStatusBarMsg("keep", 0);
        m_window->slot_NotifyCompletedApply(result(type, 2, 9074));
        EXPECT_TRUE(bar->currentMessage().startsWith(ControlUnit::optTypeToString(type) + ", failure reason: "))
            << bar->currentMessage().toStdString();
        EXPECT_TRUE(bar->currentMessage().endsWith(" 9074")) << bar->currentMessage().toStdString();
    }
    m_window->slot_NotifyCompletedApply(result(1002, 4, 9000));
    EXPECT_TRUE(bar->currentMessage().endsWith(" 9000")) << bar->currentMessage().toStdString();

    ControlStruct::ST_OperationRes connected = result(2, 2, 0);
    connected.m_nCurClock = 5000;
    m_window->slot_NotifyCompletedApply(connected);
    // A call made before the connection whose report comes after it stays out too.
    ICore::showNormalStatusBarMsg("keep", 0);
    ControlStruct::ST_OperationRes early = result(1002, 4, 9074);
    early.m_nCurClock = 4000;
    m_window->slot_NotifyCompletedApply(early);
    EXPECT_EQ(bar->currentMessage(), "keep");
    ControlStruct::ST_OperationRes later = result(1002, 4, 9074);
    later.m_nCurClock = 6000;
    m_window->slot_NotifyCompletedApply(later);
    EXPECT_TRUE(bar->currentMessage().endsWith(" 9074")) << bar->currentMessage().toStdString();
    EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Pixels of the bar left of its buttons that carry the given colour (the message text).
int messagePixels(QStatusBar* bar, QWidget* firstItem, const std::function<bool(QColor)>& wanted)
{
    const QImage picture = bar->grab().toImage();
    const int right = firstItem->mapTo(bar, QPoint(0, 0)).x();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < right && x < picture.width(); ++x)
            count += wanted(picture.pixelColor(x, y));
    return count;
}

TEST_F(CoreBehaviour, statusBarMessagesShowLeftOfTheButtonsInTheirColourUntilTheNextMessage)
{
    initKorvoResource();
    CorePlugin::applyStyleSheet();
    m_window->resize(1260, 700);
    m_window->show();
    QApplication::processEvents();
    QStatusBar* bar = ICore::statusBar();
    QWidget* buttons = m_window->serverButton()->parentWidget()->parentWidget();
    ASSERT_TRUE(buttons);
    EXPECT_LE(buttons->width(), buttons->sizeHint().width() + 2) << "the buttons leave the rest of the bar to the messages";
    // A longer button text (the server's version) still shows whole, as does the clock.
    m_window->serverButton()->setText("V4.2.0.21");
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_GE(buttons->width(), buttons->sizeHint().width()) << "the buttons are cut";
    for (QWidget* item : buttons->findChildren<QWidget*>())
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->metaObject()->className();

    auto red = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    m_window->slot_NotifyCompletedApply(result(21, 2, 1));
    const QString failure = bar->currentMessage();
    ASSERT_FALSE(failure.isEmpty());
    QApplication::processEvents();
    EXPECT_GT(messagePixels(bar, buttons, red), 20) << "the failure is drawn in red";
    m_window->grab().save(tiventest::testOutputFile("coreplugin", "statusbar-failure.png"));

    // Reports that show nothing keep the failure; the next message replaces it.
    for (int type : {3, 4, 8, 9})
        m_window->slot_NotifyCompletedApply(result(type, 2, 0));
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(bar->currentMessage(), failure);
    m_window->slot_NotifyCompletedApply(result(21, 2, 0));
    QApplication::processEvents();
    EXPECT_EQ(bar->currentMessage(), ControlUnit::optTypeToString(21));
    EXPECT_EQ(messagePixels(bar, buttons, red), 0);
    EXPECT_GT(messagePixels(bar, buttons, white), 20) << "a success is drawn in white";
    m_window->grab().save(tiventest::testOutputFile("coreplugin", "statusbar-success.png"));
    qApp->setStyleSheet(QString());
}

// Only a finished, successful device list report (9081 counts as success) tells the
// window's pages that the devices' connection states may have changed.
TEST_F(CoreBehaviour, onlyASuccessfulDeviceListReportTellsOfConnectionChanges)
{
    QSignalSpy changed(ICore::instance(), &ICore::signal_deviceConnectedStateChanged);
    const struct
    {
        int type, resType, error;
        bool told;
    } cases[] = {{8, 2, 0, true}, {9, 2, 9081, true}, {8, 2, 1, false}, {9, 2, 9074, false}, {8, 1, 0, false},
                 {9, 3, 0, false}};
    for (const auto& c : cases) {
        changed.clear();
        m_window->slot_NotifyCompletedApply(result(c.type, c.resType, c.error));
        EXPECT_EQ(changed.count(), c.told ? 1 : 0) << c.type << " " << c.resType << " " << c.error;
    }
}

TEST_F(CoreBehaviour, aFailedSyncTurnsTheWaitingTextIntoTheSyncFailedText)
{
    m_window->slot_NotifyCompletedApply(result(14, 2, 1));
    EXPECT_EQ(m_window->waitingDialog()->informativeText(),
              "Sync failed, updating synchronized device data, please wait ...");
    m_window->slot_NotifyCompletedApply(result(3, 2, 0));
    EXPECT_TRUE(m_window->waitingDialog()->isVisible());
    m_window->slot_NotifyCompletedApply(result(4, 2, 0));
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
}

TEST_F(CoreBehaviour, closeInTheIncompatibleServerBoxExitsWithZero)
{
    m_answer = QMessageBox::Close;
    QTimer::singleShot(0, m_window, [this] { m_window->slot_ServerVersionDisable("4.0", "4.2"); });
    // The safety exit only ends the loop should the box not end it.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().text.startsWith("The service in the current system is incompatible"));
    EXPECT_EQ(boxes.first().buttons, QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel);
}

class ToolBarMode : public IMode
{
public:
    ToolBarMode()
    {
        setId("ToolBarMode");
        setDisplayName(QStringLiteral("tool bar mode"));
        setPriority(500);
    }
};

TEST_F(CoreBehaviour, deviceToolBarListsTheDevicesAndTheSaveButtonFollowsTheActiveDevice)
{
    ToolBarMode mode;
    PluginManager::addObject(&mode);
    FancyTabWidget* body = m_window->body();
    Model::DeviceList* list = Model::DeviceList::instance();
    list->clear();
    QList<std::shared_ptr<Model::Device>> devices;
    for (int i = 1; i <= 3; ++i) {
        auto device = std::make_shared<Model::Device>();
        device->setIPAddress(QStringLiteral("192.168.0.%1").arg(i));
        device->setDeviceOnlineFlag(i != 2);
        devices << list->append(device);
    }
    ModeManager::activateMode("ToolBarMode");
    Model::object_brige::instance()->setActiveDevice(devices[0]);

    for (int open = 0; open < 2; ++open) {
        emit body->deviceMenu()->aboutToShow();
        EXPECT_EQ(body->deviceMenu()->actions().size(), 3);
        EXPECT_EQ(body->deviceActionGroup()->actions().size(), 3);
    }
    QAction* checked = body->deviceActionGroup()->checkedAction();
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->data().toString(), "192.168.0.1");
    EXPECT_EQ(body->deviceMenuButton()->text(), devices[0]->getDeviceInfo() + "      ");
    EXPECT_FALSE(body->saveButton()->isHidden());

    // Choosing the device that is active already announces no device change (every page
    // would read it again); choosing another one announces it once.
    QSignalSpy changed(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged);
    checked->trigger();
    EXPECT_EQ(changed.count(), 0);
    // Choosing the offline device makes it active and hides the save button.
    body->deviceActionGroup()->actions().at(1)->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), devices[1]);
    EXPECT_TRUE(body->saveButton()->isHidden());
    EXPECT_FALSE(body->deviceMenuButton()->property("isOnLineDeviceMenu").toBool());
    // After switching back and forth, the online change of the active device shows the button.
    Model::object_brige::instance()->setActiveDevice(devices[0]);
    Model::object_brige::instance()->setActiveDevice(devices[1]);
    devices[1]->setDeviceOnlineFlag(true);
    EXPECT_FALSE(body->saveButton()->isHidden());

    list->clear();
    PluginManager::removeObject(&mode);
}

// A known device that changes (its name, its online state) shows on the device button
// only when it is the active device.
TEST_F(CoreBehaviour, theDeviceButtonFollowsChangesOfTheActiveDeviceOnly)
{
    FancyTabWidget* body = m_window->body();
    Model::DeviceList* list = Model::DeviceList::instance();
    list->clear();
    QList<std::shared_ptr<Model::Device>> devices;
    for (int i = 1; i <= 2; ++i) {
        auto device = std::make_shared<Model::Device>();
        device->setIPAddress(QStringLiteral("192.168.0.%1").arg(i));
        device->setDeviceOnlineFlag(true);
        devices << list->append(device);
    }
    Model::object_brige::instance()->setActiveDevice(devices[0]);
    QToolButton* button = body->deviceMenuButton();
    const QString shown = button->text();
    ASSERT_EQ(shown, devices[0]->getDeviceInfo() + "      ");

    devices[1]->setName(QStringLiteral("Other"));
    devices[1]->setDeviceOnlineFlag(false);
    EXPECT_EQ(button->text(), shown);
    EXPECT_TRUE(button->property("isOnLineDeviceMenu").toBool());

    devices[0]->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(button->text(), devices[0]->getDeviceInfo() + "      ");
    devices[0]->setDeviceOnlineFlag(false);
    EXPECT_FALSE(button->property("isOnLineDeviceMenu").toBool());
    list->clear();
}

TEST_F(CoreBehaviour, closeQuestionAnsweredNoKeepsTheWindow)
{
    m_answer = QMessageBox::No;
    EXPECT_FALSE(FancyTabWidget::confirmClose());
    m_answer = QMessageBox::Yes;
    EXPECT_TRUE(FancyTabWidget::confirmClose());
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.first().text, "Are you sure to close the main program?");
    EXPECT_EQ(boxes.first().buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST_F(CoreBehaviour, anUnreadableDeviceFileSurvivesAsItsBackupAndTheSave)
{
    const QString root = ICore::deviceConfigFilePath();
    ASSERT_TRUE(QDir().mkpath(root + "/10.0.0.9"));
    QFile broken(root + "/10.0.0.9/10.0.0.9.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();

    {
        Model::testing::MessageCapture log;
        m_window->loadDevicesInfor(root);
        EXPECT_EQ(log.countContaining(QtWarningMsg, "kept as"), 1) << "the log tells where the data was kept";
        EXPECT_EQ(log.countContaining(QtWarningMsg, "no backup could be written"), 0);
    }
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.first().text.isEmpty()) << "the box shows the reader's error text";
    m_window->saveDevicesInfor();
    for (const QString& path : {root + "/10.0.0.9/10.0.0.9.json", root + ".backup/10.0.0.9/10.0.0.9.json"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.readAll(), QByteArray("{ not json")) << path.toStdString();
    }
    EXPECT_FALSE(Model::object_brige::instance()->activeDevice());
}

// Device operations with the key, in the order sent.
std::vector<control::CallRecord> callsWithKey(int key)
{
    std::vector<control::CallRecord> found;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.modelClass == QLatin1String("Model::Device") && call.hasKey(key))
            found.push_back(call);
    return found;
}

// The active device at 10.0.0.7; read (ready) unless read is false.
std::shared_ptr<Model::Device> activeOnlineDevice(bool online, bool read = true)
{
    Model::DeviceList::instance()->clear();
    auto contents = std::make_shared<Model::Device>();
    contents->setIPAddress(QStringLiteral("10.0.0.7"));
    std::shared_ptr<Model::Device> device;
    if (read) {
        EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        device = Model::DeviceList::instance()->findDevice(contents->getIPAddress());
    } else {
        device = Model::DeviceList::instance()->append(contents);
    }
    device->setDeviceOnlineFlag(online);
    Model::object_brige::instance()->setActiveDevice(device);
    return device;
}

TEST_F(CoreBehaviour, savingAnOnlineDeviceAsksItAndTellsTheResultAnOfflineOneTellsNothing)
{
    struct Case
    {
        bool online;
        bool refuse;
        QString box; // empty: no box
    } cases[] = {{true, false, "save data successed"}, {true, true, "save data failure"}, {false, false, QString()}};
    for (const Case& c : cases) {
        const auto device = activeOnlineDevice(c.online);
        control::CallRecorder::instance()->clear();
        ZW::testing::clearRecordedBoxes();
        control::testing::Script script;
        if (c.refuse)
            script.when(control::testing::Match().hasKey(Model::Device::SaveCommand)).refuse("refused");
        m_window->slot_SaveCurrentDeviceData();
        EXPECT_EQ(callsWithKey(Model::Device::SaveCommand).size(), 1u) << c.online << c.refuse;
        EXPECT_FALSE(m_window->waitingDialog()->isVisible());
        const auto boxes = ZW::testing::recordedBoxes();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1) << c.online << c.refuse;
        EXPECT_EQ(boxes.first().text, c.box);
        EXPECT_EQ(boxes.first().title, "Remind");
        EXPECT_EQ(boxes.first().buttons, QMessageBox::Ok);
    }
    // An online device that is not ready (not read yet) is not asked at all.
    activeOnlineDevice(true, false);
    control::CallRecorder::instance()->clear();
    ZW::testing::clearRecordedBoxes();
    m_window->slot_SaveCurrentDeviceData();
    EXPECT_TRUE(callsWithKey(Model::Device::SaveCommand).empty());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

// Without an active device a save writes the device file and asks nothing of a device.
TEST_F(CoreBehaviour, savingWithoutAnActiveDeviceWritesTheDeviceFileOnly)
{
    Model::DeviceList::instance()->clear();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    control::CallRecorder::instance()->clear();
    ZW::testing::clearRecordedBoxes();
    QSignalSpy saved(m_window, &MainWindow::devicesSaved);
    m_window->slot_SaveCurrentDeviceData();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(callsWithKey(Model::Device::SaveCommand).empty());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
}

TEST_F(CoreBehaviour, aSaveAskedForWhileOneRunsSaysItIsSavingAndLeavesThatSaveAlone)
{
    activeOnlineDevice(true);
    control::CallRecorder::instance()->clear();
    ZW::testing::clearRecordedBoxes();
    bool nestedRan = false;
    bool dialogKept = false;
    QString status;
    // Arrives while the first save waits with events running, as a second click does.
    QTimer::singleShot(300, [&] {
        m_window->slot_SaveCurrentDeviceData();
        nestedRan = true;
        dialogKept = m_window->waitingDialog()->isVisible();
        status = ICore::statusBar()->currentMessage();
    });
    m_window->slot_SaveCurrentDeviceData();
    ASSERT_TRUE(nestedRan);
    EXPECT_TRUE(dialogKept) << "the first save's waiting dialog stays up";
    EXPECT_EQ(status, "Saving device data , please wait.");
    EXPECT_EQ(callsWithKey(Model::Device::SaveCommand).size(), 1u);
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "save data successed");
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

TEST_F(CoreBehaviour, readingADeviceTheServerCannotUpdateSkipsTheDeviceReads)
{
    activeOnlineDevice(true);
    control::CallRecorder::instance()->clear();
    m_window->slot_ReadCurrentDeviceData();
    EXPECT_TRUE(callsWithKey(Model::Device::GenlockQuery).empty());
    EXPECT_FALSE(ICore::instance()->getReadDeviceDataStatus());
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

// Reading asked for again while a read waits on the device (the read pumps events, so the
// read action can be pressed meanwhile) returns at once: the device is read once.
TEST_F(CoreBehaviour, aReadAskedForWhileOneRunsReadsNothingMore)
{
    const auto device = activeOnlineDevice(true);
    ASSERT_EQ(device->getDeviceStatus(), 1);
    ASSERT_TRUE(device->getAutoSyncDataEnabled());
    control::CallRecorder::instance()->clear();
    control::testing::Script script;
    bool askedAgain = false;
    script.when(control::testing::Match().hasKey(Model::Device::GenlockQuery)).times(1).run([&](control::CallRecord&) {
        askedAgain = true;
        m_window->slot_ReadCurrentDeviceData();
    });
    // The device's ready report reads it (its data has just come).
    emit device->signal_updateDeviceLoadStatus();
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(callsWithKey(Model::Device::GenlockQuery).size(), 1u);
    EXPECT_FALSE(ICore::instance()->getReadDeviceDataStatus());
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

// Runs before any other start-up in this process: the first device sync happens once.
// Start-up activates the first device of the device file; the server has not found it
// (the double finds none), so it is not read then: each read would only report it missing.
// It is read once it comes online.
TEST_F(CoreBehaviour, theFirstDeviceSyncLeavesTheActiveDeviceAloneUntilItIsOnline)
{
    activeOnlineDevice(true);
    m_window->saveDevicesInfor();
    control::CallRecorder::instance()->clear();
    m_window->initConfig();
    ASSERT_TRUE(Model::object_brige::instance()->activeDevice());
    EXPECT_FALSE(Model::object_brige::instance()->activeDevice()->getDeviceOnlineFlag());
    EXPECT_TRUE(callsWithKey(Model::Device::GenlockQuery).empty());
    // The start-up's sync is over: a ready device not synchronised is told of, and no
    // waiting dialog comes back after the warning.
    const auto unsynced = activeOnlineDevice(true);
    ASSERT_EQ(unsynced->getDeviceStatus(), 1);
    unsynced->setSyncDataSuccess(false);
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    ZW::testing::clearRecordedBoxes();
    Model::object_brige::instance()->setActiveDevice(unsynced);
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_TRUE(m_window->waitingDialog()->isHidden());
    m_window->aboutToShutdown();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

// The active device of the device file, listed by the server, becomes ready by its read:
// while the window is open the window then reads its interfaces, genlock and power; once
// the window closes, nothing.
TEST_F(CoreBehaviour, aDeviceThatBecomesReadyWhileTheWindowClosesIsNotRead)
{
    m_window->initConfig();
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        Model::DeviceList::instance()->clear();
        auto contents = std::make_shared<Model::Device>();
        contents->setIPAddress(QStringLiteral("10.0.0.7"));
        auto ofTheFile = std::make_shared<Model::Device>();
        *ofTheFile = *contents;
        const auto device = Model::DeviceList::instance()->append(ofTheFile);
        Model::object_brige::instance()->setActiveDevice(device);
        ASSERT_NE(device->getDeviceStatus(), 1);
        const control::testing::ListedDevice listed(QStringLiteral("10.0.0.7"), QString());
        if (closing)
            m_window->aboutToShutdown();
        control::CallRecorder::instance()->clear();
        ASSERT_EQ(control::testing::readIntoList(contents), device);
        ASSERT_EQ(device->getDeviceStatus(), 1);
        EXPECT_EQ(callsWithKey(Model::Device::GenlockQuery).empty(), closing);
    }
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Model::DeviceList::instance()->clear();
}

TEST_F(CoreBehaviour, anOperatorOtherThanTypeTwoPausesTheAutoSave)
{
    m_window->initConfig();
    WorkThread* thread = m_window->autoSaveThread();
    ASSERT_TRUE(thread);
    for (ICore::OperatorDeviceType type : {ICore::ImportOperation, ICore::NoOperation, ICore::ExportOperation}) {
        ICore::setOperatorType(type, "project");
        EXPECT_EQ(thread->isPaused(), type != ICore::NoOperation) << type;
        EXPECT_EQ(ICore::instance()->operatorDeviceType(), type);
    }
    m_window->aboutToShutdown();
    EXPECT_FALSE(thread->isRunning());
}

TEST_F(CoreBehaviour, choosingTheCurrentLanguageChangesNothing)
{
    ICore::setOverrideLanguage("en");
    ICore::showNormalStatusBarMsg("keep", 0);
    QAction current(QStringLiteral("English"));
    current.setData(QStringLiteral("en"));
    m_window->languageChanged(&current);
    EXPECT_EQ(ICore::statusBar()->currentMessage(), "keep");
    EXPECT_EQ(ICore::overrideLanguage(), "en");
}

TEST(CoreMask, theLoadingMaskIsTheWidgetLibrarysMaskPanelAndStartsHidden)
{
    QWidget plain;
    QFrame frame;
    for (QWidget* parent : {&plain, static_cast<QWidget*>(&frame)}) {
        LoadingMask* mask = createLoadingMask(parent);
        EXPECT_TRUE(qobject_cast<Korvo::Widgets::MaskPanelWidget*>(mask));
        EXPECT_EQ(mask->parentWidget(), parent);
        EXPECT_FALSE(mask->isWindow());
        EXPECT_TRUE(mask->isHidden());
    }
}

} // namespace

// The main window's following of the active device: per-input echo frames and their
// placeholders, the device's signals and echo source; the console's locks and standard
// keys; and the automated interface test.
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>
#include <coreplugin/vorrel.h>

#include "lockscreendialog.h"
#include "mainwindow.h"

#include <control/callrecorder.h>
#include <demodevice.h>
#include <messagecapture.h>
#include <gulvar/commandmanager.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <korvowidgets/waitingdialog.h>
#include <tarvik/modeldatacheck.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Core;
using namespace Core::Internal;
using Zelk::ExtensionSystem::PluginManager;
namespace ZW = Zelk::Widgets;

namespace {

// The demo device's model with an echo layout; every cell of the echo picture is
// painted in its own colour.
void setEchoLayout(quint8 first, quint8 rows, quint8 cols, int sourceType)
{
    // Works on a copy and registers it again under the same model ID, so only the four echo values
    // change. The tests call this before addDevice, because the device has to be built from the
    // new layout.
    Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
    config.echoFirstKeyBase = first;
    config.echoRows = rows;
    config.echoCols = cols;
    config.echo.sourceType = sourceType;
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
}

// Red alone tells cells 0 to 255 apart: cell 3 is (3, 21, 100). Cell 256 comes out as (0, 0, 100)
// again, the colour of cell 0, so a colour check identifies a cell only within the first 256.
QColor cellColour(int i)
{
    return QColor(i % 256, (i * 7) % 256, 100);
}

QImage echoPicture(int rows, int cols)
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The rectangles come from the layout registered for the demo model, not from the arguments,
    // which only set how many cells are painted. Rows and columns must therefore match the last
    // setEchoLayout call. With 2 rows and 8 columns each cell is 240 by 540 pixels.
    for (int i = 0; i < rows * cols; ++i)
        painter.fillRect(Model::DeviceList::getEchoVideoRect(Model::testing::kDemoModelId, i), cellColour(i));
    return picture;
}

// Gives each test its own window, settings files and demo catalogues. The device list, the active
// device and the recorded boxes live in process-wide objects, so SetUp and TearDown have to reset
// them or one test would see what another left.
class DeviceTracking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_user = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        m_system = new QSettings(m_dir.filePath("system.ini"), QSettings::IniFormat);
        // Both settings objects are in place before the window is made and initialised, so
        // whatever it reads or stores goes to the temporary folder. The fixture keeps the
        // pointers, which lets a test plant a value or look at what was stored.
        PluginManager::setSettings(m_user);
        PluginManager::setGlobalSettings(m_system);
        // Every message box is answered with Ok at once; a modal box would otherwise wait for a
        // user and hang the test. The boxes are still recorded, which is what the tests check.
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        ZW::testing::clearRecordedBoxes();
        Model::testing::installDemoCatalogues();
        m_window = new MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    void TearDown() override
    {
        // The active device and the list are emptied while the window still exists, so its
        // handlers run on a live object. The window then goes before the settings it works with,
        // and the settings before m_dir, whose folder they write to. After a fatal failure in
        // SetUp googletest still runs this, and deleting the null pointers does nothing.
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
        delete m_window;
        ZW::testing::setAutoAnswer(nullptr);
        delete m_user;
        delete m_system;
    }

    // Sends a demo device through the end of a device read instead of appending it directly. The
    // result is looked up in the list by address, so tests hold the object the program itself
    // uses; it is null if the list has no such address.
    std::shared_ptr<Model::Device> addDevice(const QString& ip, bool online = true)
    {
        auto contents = Model::testing::makeDemoDevice();
        contents->setIPAddress(ip);
        contents->setModelID(Model::testing::kDemoModelId);
        EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        const auto device = Model::DeviceList::instance()->findDevice(ip);
        if (device)
            device->setDeviceOnlineFlag(online);
        return device;
    }

    // Declared first, so it is built before and destroyed after the other members.
    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_user = nullptr;
    QSettings* m_system = nullptr;
    MainWindow* m_window = nullptr;
};

TEST_F(DeviceTracking, echoLayoutGivesTheFrameCountAndKeysWrappingAtTwoHundredFiftySix)
{
    struct Case
    {
        // The expected count and first key are those left after 8-bit wrapping. For the second
        // case 16 * 17 = 272 cells leave 272 - 256 = 16 frames, and the first key is 20 * 17 =
        // 340, less 256, which is 84; the keys are then 84 to 99. The first case gives 1 * 8 = 8
        // and keys 8 to 23, and zero rows give no frame at all.
        quint8 first, rows, cols;
        int count, firstKey;
    } cases[] = {{1, 2, 8, 16, 8}, {20, 16, 17, 16, 84}, {0, 0, 8, 0, 0}};
    for (const Case& c : cases) {
        setEchoLayout(c.first, c.rows, c.cols, 1);
        const auto device = addDevice("10.1.0.1");
        Model::object_brige::instance()->setActiveDevice(device);
        m_window->cutInputVideoFrames(echoPicture(c.rows, c.cols));
        QList<quint8> expected;
        for (int i = 0; i < c.count; ++i)
            expected << quint8(c.firstKey + i);
        // echoFrameKeys is compared as an ascending list. Keys that wrapped past 255 would be
        // appended last here but belong at the front, so the sort keeps the comparison right for
        // such a case too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(m_window->echoFrameKeys(), expected) << int(c.first) << " " << int(c.rows) << " " << int(c.cols);
        // Emptying the list lets the next case read the same address as a new device with the next
        // layout.
        Model::DeviceList::instance()->clear();
    }
}

TEST_F(DeviceTracking, framesAreCutOnTheReaderThreadAndAnnouncedOnTheGuiThread)
{
    setEchoLayout(0, 2, 8, 1);
    const auto device = addDevice("10.1.0.2");
    Model::object_brige::instance()->setActiveDevice(device);
    QSignalSpy announced(ICore::instance(), &ICore::inputVideoImageCopyFinished);
    const QImage picture = echoPicture(2, 8);
    std::thread reader([&] { m_window->cutInputVideoFrames(picture); });
    // Joining runs no event loop, so an announcement posted to the GUI thread is still waiting at
    // the next check. A count above zero there would mean it was emitted on the reader thread. The
    // wait afterwards runs the loop and lets it through.
    reader.join();
    EXPECT_EQ(announced.count(), 0) << "the pages hear of it on the GUI thread only";
    ASSERT_TRUE(announced.wait(5000));

    QPixmap frame;
    const Model::weak_RInput active = device->findInput(3);
    ASSERT_TRUE(m_window->getInputVideoFrame(active, frame));
    // One cell of the 2 by 8 layout: 1920 / 8 = 240 wide and 1080 / 2 = 540 high. Input 3 belongs
    // to the fourth cell of the top row, so its pixels must be (3, 21, 100).
    EXPECT_EQ(frame.size(), QSize(240, 540));
    EXPECT_EQ(frame.toImage().pixelColor(10, 10), cellColour(3));
}

TEST_F(DeviceTracking, placeholdersForMissingInactiveUncutAndUnechoedInputs)
{
    setEchoLayout(0, 2, 8, 1);
    const auto device = addDevice("10.1.0.3");
    // A device that has been read becomes the active one; this starts without.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    const QColor grey(23, 24, 26);
    QPixmap frame;
    EXPECT_FALSE(m_window->getInputVideoFrame(device->findInput(0), frame)) << "no active device";
    EXPECT_EQ(frame.size(), QSize(2, 2));
    EXPECT_EQ(frame.toImage().pixelColor(0, 0), grey);

    Model::object_brige::instance()->setActiveDevice(device);
    EXPECT_FALSE(m_window->getInputVideoFrame(Model::weak_RInput(), frame));
    EXPECT_EQ(frame.toImage().pixelColor(1, 1), grey);
    // The return value does not tell a placeholder from a picture: an inactive input yields true
    // together with the grey square, while a missing device or input yields false with the same
    // grey. An active input whose frame is not cut yet yields false with black.
    EXPECT_TRUE(m_window->getInputVideoFrame(device->findInput(5), frame)) << "an inactive input";
    EXPECT_EQ(frame.toImage().pixelColor(1, 1), grey);
    EXPECT_FALSE(m_window->getInputVideoFrame(device->findInput(0), frame)) << "no frame cut yet";
    EXPECT_EQ(frame.size(), QSize(2, 2));
    EXPECT_EQ(frame.toImage().pixelColor(0, 0), QColor(Qt::black));

    // Without an echo source the input's own picture stands in.
    QImage own(32, 18, QImage::Format_RGB32);
    own.fill(Qt::darkCyan);
    device->findInput(0).data()->setPixmap(own);
    // Written straight into the device's own configuration, with no signal and no new
    // registration. The next call already follows it, so the source type is looked up when a frame
    // is asked for.
    device->deviceConfig().echo.sourceType = 0;
    EXPECT_TRUE(m_window->getInputVideoFrame(device->findInput(0), frame));
    EXPECT_EQ(frame.toImage().pixelColor(0, 0), QColor(Qt::darkCyan));
}

TEST_F(DeviceTracking, framesComeAtTheSizeTheyAreShownAt)
{
    setEchoLayout(0, 2, 8, 1);
    const auto device = addDevice("10.1.0.9");
    Model::object_brige::instance()->setActiveDevice(device);
    // This one cut serves all the echo rows below. The loop changes only the source type in the
    // configuration, which does not discard frames already cut.
    m_window->cutInputVideoFrames(echoPicture(2, 8));
    QImage own(3840, 2160, QImage::Format_ARGB32);
    own.fill(Qt::darkCyan);
    device->findInput(1).data()->setPixmap(own);
    struct Row
    {
        const char* name;
        int echoSource;
        uchar input;
        QSize shownAt;
        QSize size;
        QColor colour;
    };
    // The sizes do not keep the proportions: a 240 by 540 cell asked for at 120 by 90 fills
    // exactly 120 by 90, and a 16:9 picture fills 197 by 128. An invalid or empty size means no
    // scaling, and a placeholder is never scaled.
    const std::vector<Row> rows = {
        {"an echo cell at a tile's size", 1, 3, QSize(120, 90), QSize(120, 90), cellColour(3)},
        {"an echo cell whole without a size", 1, 3, QSize(), QSize(240, 540), cellColour(3)},
        {"an echo cell whole at an empty size (a view not laid out yet)", 1, 3, QSize(0, 0), QSize(240, 540),
         cellColour(3)},
        {"a 4K picture of the input at a tile's size", 0, 1, QSize(197, 128), QSize(197, 128), QColor(Qt::darkCyan)},
        {"the placeholder of an inactive input stays 2 by 2", 1, 5, QSize(197, 128), QSize(2, 2), QColor(23, 24, 26)},
    };
    for (const auto& row : rows) {
        device->deviceConfig().echo.sourceType = row.echoSource;
        QPixmap frame;
        EXPECT_TRUE(m_window->getInputVideoFrame(device->findInput(row.input), frame, row.shownAt)) << row.name;
        EXPECT_EQ(frame.size(), row.size) << row.name;
        // The middle pixel is taken because it lies well inside the single-coloured area, whatever
        // the size of the frame.
        EXPECT_EQ(frame.toImage().pixelColor(frame.width() / 2, frame.height() / 2), row.colour) << row.name;
    }
}

TEST_F(DeviceTracking, aDeviceChangeRebindsThreeSignalsLeavesNoOldFrameAndPointsTheEchoSource)
{
    setEchoLayout(0, 2, 8, 4);
    const auto first = addDevice("10.1.0.4");
    const auto second = addDevice("10.1.0.5");
    Model::object_brige* hub = Model::object_brige::instance();
    hub->setActiveDevice(first);
    EXPECT_EQ(first->deviceConfig().echo.sourceText, "10.1.0.4") << "source kind 4 reads from the device";
    m_window->cutInputVideoFrames(echoPicture(2, 8));
    ASSERT_FALSE(m_window->echoFrameKeys().isEmpty());

    // Going back and forth would pile up connections if the previous device were not disconnected
    // on each change. The count must still be three after four activations.
    hub->setActiveDevice(second);
    hub->setActiveDevice(first);
    hub->setActiveDevice(second);
    EXPECT_EQ(m_window->deviceConnectionCount(), 3);
    EXPECT_TRUE(m_window->echoFrameKeys().isEmpty());
    QPixmap frame;
    EXPECT_FALSE(m_window->getInputVideoFrame(second->findInput(0), frame));
    EXPECT_EQ(frame.toImage().pixelColor(0, 0), QColor(Qt::black));

    // The old device's signals no longer reach the window.
    first->setDeviceOnlineFlag(false);
    EXPECT_TRUE(m_window->isActiveDeviceOnline());
    second->setDeviceOnlineFlag(false);
    EXPECT_FALSE(m_window->isActiveDeviceOnline());

    second->deviceConfig().echo.sourceType = 3;
    // Changing the source type above tells the window nothing by itself. Coming back online is the
    // report on which it works out the source text again, and kind 3 then gives the local address.
    second->setDeviceOnlineFlag(true);
    EXPECT_EQ(second->deviceConfig().echo.sourceText, "127.0.0.1");

    // A new source of the same device starts without the old source's frames.
    second->deviceConfig().echo.sourceType = 4;
    // Brings the source text back to the device's address before the cut. The frames then belong
    // to the current source, and their loss further down can only come from the new address.
    m_window->updateEchoVideoSource();
    m_window->cutInputVideoFrames(echoPicture(2, 8));
    ASSERT_FALSE(m_window->echoFrameKeys().isEmpty());
    second->setIPAddress("10.1.0.55");
    EXPECT_EQ(second->deviceConfig().echo.sourceText, "10.1.0.55");
    EXPECT_TRUE(m_window->echoFrameKeys().isEmpty());
}

// A picture the reader is still cutting when the device goes leaves no frame behind,
// whichever step of the cut the change falls on.
TEST_F(DeviceTracking, aCutUnderwayWhenTheDeviceGoesLeavesNoFrame)
{
    // 15 * 16 = 240 cells make the cut long enough for the device change to fall inside it, and
    // stay below the 256 at which the count would wrap.
    setEchoLayout(0, 15, 16, 1);
    const auto device = addDevice("10.1.0.13");
    Model::object_brige* hub = Model::object_brige::instance();
    const QImage picture = echoPicture(15, 16);
    for (int round = 0; round < 30; ++round) {
        hub->setActiveDevice(device);
        std::atomic<bool> cutting{false};
        std::thread reader([&] {
            cutting = true;
            m_window->cutInputVideoFrames(picture);
        });
        // Waits until the reader has really started, so the change below competes with the cut
        // instead of coming before it. Where it lands differs from round to round, which is why
        // there are many rounds.
        while (!cutting) {
            std::this_thread::yield();
        }
        hub->setActiveDevice(std::weak_ptr<Model::Device>());
        // The reader has to be finished before the keys are checked, since it could still store a
        // frame. The join also has to come before the ASSERT, which leaves the function on
        // failure: destroying a thread that is still joinable ends the program.
        reader.join();
        ASSERT_TRUE(m_window->echoFrameKeys().isEmpty()) << "round " << round;
    }
}

// A ready report of the previous active device that reaches the window only after the
// change (sent from the device's link thread) reads nothing of the new active device.
TEST_F(DeviceTracking, aLateReadyReportOfThePreviousDeviceReadsNothing)
{
    const auto first = addDevice("10.1.0.11");
    const auto second = addDevice("10.1.0.12");
    // Makes sure the second device is in a state in which a ready report leads to a read.
    // Otherwise the empty recorder below would prove nothing about whose report it was.
    ASSERT_EQ(second->getDeviceStatus(), 1);
    ASSERT_TRUE(second->getAutoSyncDataEnabled());
    Model::object_brige* hub = Model::object_brige::instance();
    hub->setActiveDevice(first);
    // Emitted on another thread, the signal is queued for the window instead of being handled on
    // the spot. It stays pending over the device change and is delivered only by processEvents.
    std::thread link([&first] { emit first->signal_updateDeviceLoadStatus(); });
    link.join();
    hub->setActiveDevice(second);
    // Cleared after the change, so calls made by the activation itself are not taken for an answer
    // to the late report.
    control::CallRecorder::instance()->clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());

    // The new device's own report is followed: its information is read.
    std::thread own([&second] { emit second->signal_updateDeviceLoadStatus(); });
    own.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(control::CallRecorder::instance()->calls().empty());
}

TEST_F(DeviceTracking, anOnlineReadyDeviceNotSynchronisedIsWarnedOfOnEveryChange)
{
    const auto device = addDevice("10.1.0.6");
    device->setSyncDataSuccess(false);
    const auto other = addDevice("10.1.0.7");
    // What the reads made active is told of before the rounds; the rounds are counted.
    ZW::testing::clearRecordedBoxes();
    // The second device has to become active in between, because the warning comes with a change
    // of the active device. Two rounds activate the unsynchronised device twice and the other one
    // twice, and only the former may show a box: two in all.
    for (int round = 0; round < 2; ++round) {
        Model::object_brige::instance()->setActiveDevice(device);
        Model::object_brige::instance()->setActiveDevice(other);
    }
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.first().text, "The device has not been synchronized, please click Sync device data first");
    EXPECT_EQ(boxes.first().title, "Remind");
}

TEST_F(DeviceTracking, aStoredPanelLockShowsTheDialogAndOnlyTheInstalledPasswordUnlocks)
{
    // The passwords go to the system settings and the lock state to the user settings. The lock
    // must be stored before readLockpanelStatus, which shows the dialog from that value.
    LockPrimaryScreenDialog::storeUnlockPasswords(m_system, "secretpw", "other");
    m_user->setValue("lockpanel", true);
    m_window->show();
    m_window->readLockpanelStatus();
    LockPrimaryScreenDialog* dialog = m_window->lockDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Gulvar::CommandManager::instance()->getLockPanel());
    // Takes away the wait between unlock attempts, so the click below is handled at once.
    dialog->setRetryDelay(0);

    // Neither Escape nor close() may get round the lock. The stored value has to stay true as
    // well, or a restart would come up unlocked.
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(m_user->value("lockpanel").toBool());

    // Surrounding blanks and letter case do not count: this input matches the stored "secretpw".
    // Unlocking has to clear three things together: the dialog, the stored value and the command
    // manager's lock.
    dialog->passwordEdit()->setText(" SECRETPW ");
    dialog->lockButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(m_user->value("lockpanel").toBool());
    EXPECT_FALSE(Gulvar::CommandManager::instance()->getLockPanel());
}

TEST_F(DeviceTracking, theTbarLockIsStoredOnTheGuiThreadAndReadBackAtStart)
{
    std::thread link([this] { m_window->slotLockTbarStatus(true); });
    link.join();
    EXPECT_FALSE(m_user->contains("LockTbar")) << "the console thread does not touch the settings";
    // Waiting runs the event loop, which lets the queued write happen on the GUI thread.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_user->value("LockTbar").toBool(); }, 5000));

    // Resets the state in memory only, so the lock found after readTbarStatus must have come from
    // the settings.
    Gulvar::CommandManager::instance()->setLockTbar(false);
    m_window->readTbarStatus();
    EXPECT_TRUE(Gulvar::CommandManager::instance()->getLockTbarStatus());
    // Called on the GUI thread, the slot stores the value before it returns, so no waiting is
    // needed here.
    m_window->slotLockTbarStatus(false);
    EXPECT_FALSE(m_user->value("LockTbar").toBool());
}

// Records the key events it receives.
class KeyRecorder : public QLineEdit
{
public:
    // A copy of the values a test needs, since a key event is only valid while its handler runs.
    struct Key
    {
        QEvent::Type type;
        int key;
        QString text;
        // True only for events that come from the window system; events the program makes and
        // sends itself are not spontaneous.
        bool spontaneous;
        bool autoRepeat;
    };
    QList<Key> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append({event->type(), event->key(), event->text(), event->spontaneous(), event->isAutoRepeat()});
        // Passing the event on keeps normal editing working, so a test can check the resulting
        // text as well as the events.
        QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        keys.append({event->type(), event->key(), event->text(), event->spontaneous(), event->isAutoRepeat()});
        QLineEdit::keyReleaseEvent(event);
    }
};

TEST_F(DeviceTracking, consoleStandardKeysReachTheFocusWidgetAsPairedEvents)
{
    KeyRecorder edit;
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    // The console's keys go to the widget with the focus, and focus arrives through the event
    // loop. Without this wait the first keys could be sent before the edit has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusObject() == &edit; }, 5000));
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    emit console->signalStandardKeyPressed(Qt::Key_A, "a");
    // The release signal carries only the key, yet the release event must have the text of its
    // press, so the window has to remember that text between the two signals.
    emit console->signalStandardKeyReleased(Qt::Key_A);
    emit console->signalStandardKeyPressed(Qt::Key_Backspace, QString());
    emit console->signalStandardKeyReleased(Qt::Key_Backspace);
    // Empty because "a" was typed and Backspace, which has no text of its own, removed it again.
    // Four events, not an empty field alone, show that both keys arrived.
    EXPECT_EQ(edit.text(), "");
    ASSERT_EQ(edit.keys.size(), 4);
    for (int i = 0; i < 4; i += 2) {
        EXPECT_EQ(edit.keys[i].type, QEvent::KeyPress);
        EXPECT_EQ(edit.keys[i + 1].type, QEvent::KeyRelease);
        EXPECT_EQ(edit.keys[i + 1].key, edit.keys[i].key);
        EXPECT_EQ(edit.keys[i + 1].text, edit.keys[i].text) << "the release carries the press's text";
        EXPECT_FALSE(edit.keys[i].spontaneous);
        // One console key is one press and one release, never a held key's repeat.
        EXPECT_FALSE(edit.keys[i].autoRepeat);
        EXPECT_FALSE(edit.keys[i + 1].autoRepeat);
    }
    EXPECT_EQ(edit.keys[0].text, "a");
    emit console->signalStandardKeyPressed(Qt::Key_B, "b");
    emit console->signalStandardKeyReleased(Qt::Key_B);
    EXPECT_EQ(edit.text(), "b");
}

TEST_F(DeviceTracking, theInterfaceTestWalksInputsThenOutputsWithTheMultiviewerOffFirst)
{
    const auto device = addDevice("10.1.0.8");
    Model::object_brige::instance()->setActiveDevice(device);
    ASSERT_TRUE(device->getMVREnabled());
    Vorrel* test = Vorrel::instance();
    EXPECT_TRUE(test->isInDeviceMode());
    EXPECT_TRUE(test->canEnterVorrelMode());
    QStringList steps;
    // Declared after steps and so destroyed before it. This cuts the connections while the list
    // still exists; the Vorrel instance outlives the test and would otherwise call lambdas that
    // refer to a dead list.
    QObject context;
    QObject::connect(test, &Vorrel::signal_startTest, &context, [&] { steps << "start"; });
    QObject::connect(test, &Vorrel::signal_enabledMode, &context, [&](bool on) { steps << QStringLiteral("mode %1").arg(on); });
    QObject::connect(test, &Vorrel::signal_signTestInput, &context,
                     [&](Model::weak_RInput input) { steps << QStringLiteral("in %1").arg(input.data()->getKeyNo()); });
    QObject::connect(test, &Vorrel::signal_signTestOutput, &context, [&](Model::weak_ROutput output) {
        steps << QStringLiteral("out %1").arg(output.data()->getKeyNo());
    });
    QObject::connect(test, &Vorrel::signal_testInterfaceEnd, &context, [&] { steps << "end"; });

    // The multiviewer goes off on the device before the first input is shown.
    control::CallRecorder::instance()->clear();
    test->initTestProcess();
    EXPECT_FALSE(device->getMVREnabled());
    const auto calls = control::CallRecorder::instance()->calls();
    // The recorder keeps calls in the order they were made, so comparing the positions of the
    // first multiviewer record and the first layer record shows which was sent first.
    const auto switched = std::find_if(calls.begin(), calls.end(), [](const control::CallRecord& call) {
        return call.modelClass == QLatin1String("Model::Device") && call.hasKey(Model::Device::MVREnable);
    });
    const auto shown = std::find_if(calls.begin(), calls.end(), [](const control::CallRecord& call) {
        return call.modelClass == QLatin1String("Model::Layer");
    });
    ASSERT_NE(switched, calls.end()) << "the multiviewer is switched off first";
    ASSERT_NE(shown, calls.end());
    EXPECT_LT(switched - calls.begin(), shown - calls.begin());
    ASSERT_EQ(device->getScreens().size(), 1u);
    const auto screen = device->getScreens().front();
    ASSERT_EQ(screen->getPGMLayers().size(), 1u);
    EXPECT_TRUE(screen->getPGMLayers().front().first->getFullScreen());
    // The shown layer takes the first free layer number of the new screen, not the number
    // that marks a full bus.
    EXPECT_EQ(screen->getPGMLayers().front().first->getKeyNo(), 0);
    const QStringList started{"mode 0", "start", "out 0", "in 0"};
    EXPECT_EQ(steps, started);

    const int inputs = device->getInputs().size();
    const int outputs = device->getOutputs().size();
    steps.clear();
    // The first input is already shown by initTestProcess, so inputs - 1 steps finish the inputs,
    // one step follows per output, and two more go past the end. With 3 inputs and 2 outputs that
    // is 2 + 2 + 2 = 6 calls.
    for (int i = 0; i < inputs - 1 + outputs + 2; ++i)
        test->testNextInput();
    QStringList expected;
    // While the inputs are walked the output stays at the first one, and during the outputs the
    // input returns to the first. The output walk starts again at output 0 although it was used
    // before. Each step past the end only reports the end again.
    for (int i = 1; i < inputs; ++i)
        expected << "out 0" << QStringLiteral("in %1").arg(device->getInputs().at(i).data()->getKeyNo());
    for (int o = 0; o < outputs; ++o)
        expected << "in 0" << QStringLiteral("out %1").arg(device->getOutputs().at(o).data()->getKeyNo());
    expected << "end" << "end";
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(device->getScreens().size(), 1u) << "each step clears the screens of the one before";

    // The instance is shared by all tests, so the test run is ended here and its indices go back
    // to zero for the next user.
    test->endVorrel();
    EXPECT_EQ(test->inputIndex(), 0);
    EXPECT_EQ(test->outputIndex(), 0);
}

// The layer an interface step shows goes to the device as a full-screen window, not only
// into the model: the device shows what the model says.
TEST_F(DeviceTracking, theInterfaceTestSendsItsFullScreenLayerToTheDevice)
{
    const auto device = addDevice("10.1.0.9");
    Model::object_brige::instance()->setActiveDevice(device);
    control::CallRecorder::instance()->clear();
    Vorrel::instance()->initTestProcess();
    const auto calls = control::CallRecorder::instance()->calls();
    const auto full = std::find_if(calls.begin(), calls.end(), [](const control::CallRecord& call) {
        // Both keys must be in the same record: the window rectangle has to travel with the
        // full-screen flag, not in a separate call.
        return call.modelClass == QLatin1String("Model::Layer") && call.hasKey(Model::Layer::FullScreen);
    });
    ASSERT_NE(full, calls.end());
    EXPECT_TRUE(full->hasKey(Model::Layer::WindowRect));
    Vorrel::instance()->endVorrel();
}

TEST_F(DeviceTracking, theInterfaceTestRefusesWithoutDeviceInputOrOutput)
{
    // Without an active device clearing the screens and starting do nothing.
    Vorrel::instance()->cleanAllSCreen();
    Vorrel::instance()->initTestProcess();
    EXPECT_EQ(Vorrel::instance()->inputIndex(), 0);
    EXPECT_FALSE(Vorrel::instance()->canEnterVorrelMode());
    // A default-made device gets past the device check and stops at the input check, with one box.
    auto bare = Model::DeviceList::instance()->append(std::make_shared<Model::Device>());
    Model::object_brige::instance()->setActiveDevice(bare);
    EXPECT_FALSE(Vorrel::instance()->canEnterVorrelMode());
    // A device with inputs whose outputs are all gone has nothing to show them on.
    const auto inputsOnly = addDevice("10.1.0.10");
    ASSERT_TRUE(inputsOnly);
    for (const auto& output : inputsOnly->getOutputs()) {
        ASSERT_TRUE(inputsOnly->removeOutput(output));
    }
    // Makes sure the refusal that follows is caused by the missing outputs and not by missing
    // inputs.
    ASSERT_FALSE(inputsOnly->getInputs().isEmpty());
    Model::object_brige::instance()->setActiveDevice(inputsOnly);
    EXPECT_FALSE(Vorrel::instance()->canEnterVorrelMode());
    const auto boxes = ZW::testing::recordedBoxes();
    // One box per refused entry. The two calls at the start, made without a device, must not add
    // any.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].text, "There is no device,can not enter automated test mode!");
    EXPECT_EQ(boxes[1].text, "There is no input,can not enter automated test mode!");
    EXPECT_EQ(boxes[2].text, "There is no output,can not enter automated test mode!");
    EXPECT_EQ(boxes[0].title, "Waring");
}

} // namespace

namespace {

TEST_F(DeviceTracking, aRejectedConnectorFileShowsItsBoxAndTheDeviceFilesAreStillRead)
{
    QTemporaryDir share;
    ASSERT_TRUE(share.isValid());
    // mkpath also creates the parent folders, so config exists for the connector file below.
    QDir().mkpath(share.filePath("config/devices"));
    QDir().mkpath(share.filePath("templates/dmt"));
    QFile connectors(share.filePath("config/KorvoConnectorCfg.xml"));
    ASSERT_TRUE(connectors.open(QIODevice::WriteOnly));
    // The word "big" stands where frame needs another kind of value, and the box has to name both
    // the value and the attribute.
    connectors.write("<ConnectorConfig><Connector card=\"1\" type=\"3\" frame=\"big\"/></ConnectorConfig>");
    // Closing writes out the buffered text, so readConfiguration finds the whole file on disk.
    connectors.close();
    QFile device(share.filePath("config/devices/7621.xml"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    device.write("<DeviceConfig modelId=\"0x7621\" name=\"Read after\"/>");
    device.close();
    QFile timings(share.filePath("templates/dmt/dmt.json"));
    ASSERT_TRUE(timings.open(QIODevice::WriteOnly));
    timings.write("[{\"id\": 82, \"width\": 1920, \"height\": 1080, \"rate\": 60}]");
    timings.close();

    m_window->readConfiguration(share.filePath("config"), share.filePath("templates"));
    const auto boxes = ZW::testing::recordedBoxes();
    // Exactly one box: the device file and the timing table are well formed and must not raise one
    // of their own.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, "Remind");
    EXPECT_EQ(boxes.first().buttons, QMessageBox::Ok);
    EXPECT_TRUE(boxes.first().text.contains("bad value \"big\" of frame")) << boxes.first().text.toStdString();
    // The file gives the ID as the text "0x7621" and the lookup uses the number, so this also
    // shows that the hexadecimal form is understood.
    const Model::s_DeviceConfig* read = Model::DeviceConfigManager::instance()->findDeviceConfigByID(0x7621);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->modelName, "Read after");
}

} // namespace

namespace {

TEST_F(DeviceTracking, modelChecksDriveTheWaitingDialogAndAnomaliesShowTheirBox)
{
    const auto online = addDevice("10.1.0.9");
    const auto offline = addDevice("10.1.0.10", false);
    ModelDataCheck* check = ModelDataCheck::instance();
    // The dialog depends on the online flag of the device named in the signal: an offline one must
    // not bring it up.
    emit check->signal_refreshDeviceInfoBegin(offline);
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
    emit check->signal_refreshDeviceInfoBegin(online);
    EXPECT_TRUE(m_window->waitingDialog()->isVisible());
    EXPECT_EQ(m_window->waitingDialog()->informativeText(), "Sync device data , please wait.");
    emit check->signal_refreshDeviceInfoEnd(online);
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());

    emit check->signal_showDeviceDataExceptionMessageBox();
    auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "detected abnormal device data");
    EXPECT_EQ(boxes.first().informativeText,
              "The system detects device data anomalies. Please reset the device or contact technical support.");
    EXPECT_EQ(boxes.first().icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.first().buttons, QMessageBox::Ok);

    // Without a server the online refresh says so and asks nothing more.
    ZW::testing::clearRecordedBoxes();
    m_window->loadOnlineDeviceInfor();
    boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "Connect PemoServer failed! Please try again");
    EXPECT_EQ(boxes.first().title, "Remind");
}

} // namespace

namespace {

// The device file read at start-up: every cached device is checked before the server
// starts (here a genlock on an input the device does not have is switched off), all
// stay offline, and the first becomes the active device.
TEST_F(DeviceTracking, cachedDevicesAreCheckedWhenTheDeviceFileIsRead)
{
    addDevice("10.1.0.1");
    const auto mended = addDevice("10.1.0.2");
    mended->setGenlockEnabled(true);
    mended->setGenLockValue(Model::Device::SyncInput);
    // Together with the two lines above, this ties the genlock to input 200. The setting is saved
    // as it stands, so it has to be the load that notices the input does not exist.
    mended->setSyncInpurID(200);
    const QString root = m_dir.filePath("Devices");
    ASSERT_TRUE(Model::Serailizer(root).serailize());

    // The list still holds both devices, online, when the file is read. A count of two shows they
    // are not doubled, and the offline flags below must come from loading.
    m_window->loadDevicesInfor(root);
    Model::DeviceList* list = Model::DeviceList::instance();
    ASSERT_EQ(list->count(), 2);
    // Looked up again by address, because mended refers to the device as it was before the load.
    const auto second = list->findDevice("10.1.0.2");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->getGenlockEnabled());
    for (const auto& device : list->getDevices()) {
        EXPECT_FALSE(device->getDeviceOnlineFlag()) << device->getIPAddress().toStdString();
    }
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), list->findDevice("10.1.0.1"));
    // Switching the genlock off happens without a message to the user.
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}

} // namespace

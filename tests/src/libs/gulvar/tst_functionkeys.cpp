/*
 * Presses, holds and releases console keys through a rig and checks the effect on the device
 * model, the key lamps, the manager's signals and the recorded calls to the device. Refusals are
 * scripted by class, field or object, and a refused change must not show as done. Selections are
 * followed by processEvents() so that queued work is finished before the next step, and recorded
 * calls are cleared shortly before the step they are counted for. Each test body runs in a fresh
 * process, because the manager, the hub and the properties on the application object are shared by
 * the whole process.
 */
#include "commandrig.h"
#include "consolefixture.h"
#include "savekeyrig.h"

#include <gulvar/functioncommand.h>
#include <gulvar/inputcommand.h>
#include <gulvar/numbercommand.h>

#include <gulvar/qzobject.h>

#include <control/testing/deviceread.h>
#include <model/connector.h>
#include <model/devicelist.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QDir>
#include <QFileInfo>

using namespace gulvartest;
using Gulvar::InputCommand;
using Model::Layer;
using Model::Screen;
using TivenTest::inFreshProcess;

// Key 106 locks the panel and key 127 the T-bar. A hold of 1500 ms leaves no trace, 2500 ms locks,
// and exactly 2000 ms is already enough. After the release the lamp shows the state reached: green
// while locked, white otherwise.
TEST_F(ConsoleKeys, LockKeysActOnlyAfterTwoSeconds)
{
    inFreshProcess([] {
        Rig rig;
        QSignalSpy locked(Rig::manager(), &Gulvar::CommandManager::signalScreenLocked);
        Rig::hold(106, 1500);
        EXPECT_FALSE(Rig::manager()->getLockPanel() || QzObject::instance()->property("locked").toBool());
        EXPECT_EQ(locked.size(), 0);
        EXPECT_EQ(LED::getLedColor(106), Model::Led_White);
        Rig::hold(106, 2500);
        ASSERT_EQ(locked.size(), 1);
        EXPECT_TRUE(locked.at(0).at(0).toBool());
        EXPECT_EQ(LED::getLedColor(106), Model::Led_Green) << "stays lit after the release";

        QSignalSpy tbar(Rig::manager(), &Gulvar::CommandManager::signal_LockTbar);
        Rig::hold(127, 2000);
        EXPECT_TRUE(Rig::manager()->getLockTbarStatus());
        EXPECT_EQ(LED::getLedColor(127), Model::Led_Green);
        // The same hold lifts the lock again, so the signal comes twice, first with true and then
        // with false.
        Rig::hold(127, 2000);
        EXPECT_FALSE(Rig::manager()->getLockTbarStatus());
        EXPECT_EQ(LED::getLedColor(127), Model::Led_White);
        ASSERT_EQ(tbar.size(), 2);
        EXPECT_TRUE(tbar.at(0).at(0).toBool());
        EXPECT_FALSE(tbar.at(1).at(0).toBool());
    });
}

TEST_F(ConsoleKeys, ARefusedPanelLockLeavesTheConsoleStateUnlocked)
{
    inFreshProcess([] {
        Rig rig;
        Rig::hub()->appendSelectedScreen(rig.device->getScreens().front());
        auto* keys = qobject_cast<Gulvar::FunctionCommand*>(Rig::manager()->command("FunctionCommand"));
        ASSERT_NE(keys, nullptr);
        auto* qz = QzObject::instance();
        // The connected slot reads this at each emission, so the loop can switch from refusing to
        // accepting without reconnecting.
        bool refuse = true;
        // The main window refuses a lock it could not lift (no unlock password installed).
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::signalScreenLocked, [&refuse](bool locked) {
            // Runs inside the emission, so the lock is taken back while the key command is still
            // handling the hold. The command has to end up with this result and not with the state
            // it asked for.
            if (locked && refuse)
                Rig::manager()->setLockPanel(false);
        });
        const struct
        {
            bool refuse;
            bool locked;
        } cases[] = {{true, false}, {false, true}};
        unsigned value = 10;
        for (const auto& c : cases) {
            refuse = c.refuse;
            Rig::hold(106, 2500);
            EXPECT_EQ(keys->isPanelLocked(), c.locked) << c.refuse;
            EXPECT_EQ(LED::getLedColor(106), c.locked ? Model::Led_Green : Model::Led_White) << c.refuse;
            // The T-bar moves only while the console state has the panel unlocked.
            value += 10;
            qz->tbarValueChanged(value, QzObject::Forward);
            EXPECT_EQ(qz->isTbarStarted(), !c.locked) << c.refuse;
            // Brings the bar back down. A move begun in the first row, at value 20, could
            // otherwise still count as started in the second row, where the locked panel must not
            // start one at 30.
            qz->tbarValueChanged(1, QzObject::Forward);
        }
    });
}

TEST_F(ConsoleKeys, TheSaveKeyWhileASaveRunsOnlySaysItIsSaving)
{
    inFreshProcess([] {
        SaveKeyRig save;
        ASSERT_NO_FATAL_FAILURE(save.start());
        QSignalSpy hidden(Rig::manager(), &Gulvar::CommandManager::signalHideWaitingDialog);
        // Asserted after the save: if the save returned before the 200 ms were up, the checks
        // below would pass without any key having been pressed.
        bool pressed = false;
        // The key arrives while the desktop's save waits with events running.
        QTimer::singleShot(200, [&] {
            Rig::click(122);
            pressed = true;
        });
        Rig::clearCalls();
        EXPECT_TRUE(Tarvik::DeviceControler(save.rig.device).deviceSave());
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(save.boxes.isEmpty()) << "no failure box for the key";
        EXPECT_EQ(hidden.size(), 0) << "the running save's waiting dialog stays";
        EXPECT_EQ(save.status, QStringList{"Saving device data, please wait."});
        // Counted since clearCalls(): the one command belongs to the desktop's save, and the key
        // added none.
        EXPECT_EQ(Rig::callsWith(Api::Update, "Model::Device", Model::Device::SaveCommand).size(), 1u);
    });
}

// The lamps the function keys keep lit are steady on the console, not blinking.
TEST_F(ConsoleKeys, TheConsoleSeesTheSwapAndTbarLockLampsSteady)
{
    inFreshProcess([] {
        TivenTest::ConsoleDouble console;
        Rig rig(true, console.port());
        // Without a connection no lamp command would arrive, and the checks for absent commands
        // would pass for nothing.
        ASSERT_TRUE(Rig::manager()->isConsoleConnected());
        LampWatch lamps(console);
        // The green channel is 2; the last field is the blink flag.
        lamps.after([] { Rig::click(128); });
        ASSERT_TRUE(rig.device->isSwapPgmPvw());
        EXPECT_TRUE(lamps.has("led|128|2|1|0#"));
        // Finding the steady command is not enough, since a blinking one could have been sent as
        // well.
        EXPECT_FALSE(lamps.has("led|128|2|1|1#"));
        lamps.after([] { Rig::hold(127, 2000); });
        ASSERT_TRUE(Rig::manager()->getLockTbarStatus());
        EXPECT_TRUE(lamps.has("led|127|2|1|0#"));
        EXPECT_FALSE(lamps.has("led|127|2|1|1#")) << "the lock keeps the lamp the press lit";
    });
}

TEST_F(ConsoleKeys, PgmEditSaveAndSwapKeys)
{
    inFreshProcess([] {
        Rig rig;
        auto third = rig.device->addScreen();
        for (const auto& screen : rig.device->getScreens())
            Rig::hub()->appendSelectedScreen(screen);
        // Turns PGM editing on for the first screen alone, so the key is pressed with the selected
        // screens possibly in different states. It must bring them all to on, and the next press
        // all to off.
        Tarvik::ScreenControl(rig.device->getScreens().front())
            .updateModelData({{Screen::PGMEditEnable, any(true)}}, true);
        Rig::click(121);
        for (const auto& screen : rig.device->getScreens())
            EXPECT_TRUE(screen->getPGMEditEnable());
        EXPECT_EQ(LED::getLedColor(121), Model::Led_Green);
        Rig::click(121);
        for (const auto& screen : rig.device->getScreens())
            EXPECT_FALSE(screen->getPGMEditEnable());
        EXPECT_EQ(LED::getLedColor(121), Model::Led_White);

        // A refusal shows on the key: one screen stays off, so the key stays dark.
        control::testing::Script script;
        // Compares the address of the updated object, so the refusal hits the third screen and not
        // the others.
        script.when(control::testing::Match().hasKey(Screen::PGMEditEnable).where([&](const CallRecord& r) {
            return r.object.address == third.get();
        })).refuse("refused");
        Rig::click(121);
        EXPECT_FALSE(third->getPGMEditEnable());
        EXPECT_EQ(LED::getLedColor(121), Model::Led_White);
        script.reset();

        // Offline save: the device file is written, no box is shown.
        QTemporaryDir dir;
        const QString root = dir.path() + "/Devices";
        // The device file lies in a folder named after the device's address, below the root set
        // here.
        const QString file = root + "/192.168.0.10/192.168.0.10.json";
        Model::DeviceList::instance()->append(rig.device);
        Rig::manager()->setDeviceConfigFilePath(root);
        int boxes = 0;
        QObject::connect(Rig::hub(), &Model::object_brige::signal_framelessmessageboxShowMsg, [&](int, const QString&) {
            ++boxes;
            return 0;
        });
        QSignalSpy waiting(Rig::manager(), &Gulvar::CommandManager::signalShowWaitingDialog);
        Rig::click(122);
        EXPECT_TRUE(QFileInfo(file).exists());
        EXPECT_EQ(boxes, 0);
        EXPECT_EQ(waiting.size(), 0);
        EXPECT_EQ(LED::getLedColor(122), Model::Led_White);

        // Set directly on the model, so that the click is what turns the swap off; the signal then
        // carries the new state, false.
        rig.device->setSwapPgmPvw(true);
        QSignalSpy swapped(QzObject::instance(), &QzObject::signal_qzSwapPGMChanged);
        Rig::click(128);
        EXPECT_FALSE(rig.device->isSwapPgmPvw());
        EXPECT_EQ(LED::getLedColor(128), Model::Led_White);
        ASSERT_EQ(swapped.size(), 1);
        EXPECT_FALSE(swapped.at(0).at(0).toBool());
    });
}

TEST_F(ConsoleKeys, InputsTakeThePairsPageByPage)
{
    inFreshProcess([] {
        Rig rig(false);
        // Adds 25 inputs with keys 8 to 32 before the device is made active, which brings the list
        // to 33.
        for (uchar key = 8; key < 33; ++key) {
            auto input = Strell::object_container<Model::Input>::create();
            input->setKeyNo(key);
            rig.device->addInput(input);
        }
        rig.activate();
        const auto inputs = rig.device->getInputs();
        ASSERT_EQ(inputs.size(), 33);
        // The input keys are 41 to 48 and 9 to 16, so two pages give 2 * 16 = 32 pairs, and the
        // 33rd input goes without.
        EXPECT_FALSE(inputs.at(32)->isBindKeyPad()) << "with all 32 pairs taken no binding is stored";
        // Pairs are taken from 41 to 48, then 9 to 16, then the same again on the next page. Input
        // 8 gets page 0 key 9, and input 16 gets page 1 key 41.
        const unsigned expected[] = {41, 42, 43, 44, 45, 46, 47, 48, 9, 10, 11, 12, 13, 14, 15, 16, 41, 42, 43, 44};
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(inputs.at(i)->getECKeyPageList(),
                      (QList<QPair<unsigned, unsigned>>{pk(i < 16 ? 0 : 1, expected[i])}))
                << i;
        EXPECT_TRUE(InputCommand::isSwitchToProgramming(9));
        EXPECT_TRUE(InputCommand::isSwitchToProgramming(48));
        // 17 and 49 are the first numbers past the two ranges of input keys.
        EXPECT_FALSE(InputCommand::isSwitchToProgramming(17));
        EXPECT_FALSE(InputCommand::isSwitchToProgramming(49));
    });
}

TEST_F(ConsoleKeys, InputKeyBindsTheSelectedPvwLayerAndKeepsTheOldSourceOnRefusal)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().back();
        Rig::hub()->setActivedScreen(screen);
        const auto layer = screen->getPVWLayers().front();
        Rig::hub()->appendSelectedLayer(layer, screen);
        QCoreApplication::processEvents();
        const auto source = layer->getLayerSource();
        const auto input3 = rig.device->findInput(3).lock();
        // Inputs count from 0 and their keys from 41, so input 3 has key 41 + 3 = 44.
        ASSERT_TRUE(input3->isBindKeyPad(pk(0, 44)));

        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Layer").hasKey(Layer::SourceInput)).refuse("busy");
        Rig::click(44);
        EXPECT_EQ(layer->getLayerSource(), source) << "a refused bind keeps the old source";
        script.reset();

        Rig::clearCalls();
        Rig::click(44);
        EXPECT_EQ(layer->getLayerSource().second, input3->getKeyNo());
        // The new source and the layer's capacity go in one update.
        const auto bound = Rig::callsWith(Api::Update, "Layer", Layer::SourceInput);
        ASSERT_EQ(bound.size(), 1u);
        EXPECT_TRUE(bound.front().hasKey(Layer::Capacity));
        // A further update carrying just the capacity would make this two.
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Layer", Layer::Capacity).size() == 1u);
        QCoreApplication::processEvents();
        EXPECT_EQ(input3->getLedColor(), Model::Led_Green) << "active and feeding the selected layer";

        // The signal goes away: green becomes red; an input feeding nothing turns yellow to unlit.
        const auto input2 = rig.device->findInput(2).lock();
        // Restates the lamps of the input keys so that input 2 starts from a known colour: yellow,
        // for an input with a signal that feeds no selected layer.
        Rig::manager()->updateKeyPad(Rig::manager()->command("InputCommand"), true);
        EXPECT_EQ(input2->getLedColor(), Model::Led_Yellow);
        for (const auto& input : {input3, input2}) {
            // The flag is changed before the signal is emitted, so that the slots recolouring the
            // lamps read the new state.
            input->getConnectors().first()->setActived(false);
            emit input->getConnectors().first()->signal_connectorSignalChanged();
        }
        EXPECT_EQ(input3->getLedColor(), Model::Led_Red);
        EXPECT_EQ(input2->getLedColor(), Model::Led_White);
    });
}

TEST_F(ConsoleKeys, InputKeyLeavesPgmLayersAloneUnlessPgmEditingIsOn)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        const auto pvw = screen->getPVWLayers().back();
        const auto pgm = screen->getPGMLayers().front().first;
        Rig::hub()->appendSelectedLayer(pvw, screen);
        // Both layers are now selected, so PGM editing decides whether the PGM layer follows the
        // key.
        Rig::hub()->appendSelectedLayer(pgm, screen);
        QCoreApplication::processEvents();
        const auto pgmSource = pgm->getLayerSource();
        Rig::click(44); // input 3
        EXPECT_EQ(pvw->getLayerSource().second, 3);
        EXPECT_EQ(pgm->getLayerSource(), pgmSource);

        Tarvik::ScreenControl(screen).updateModelData({{Screen::PGMEditEnable, any(true)}}, true);
        // A different input from the first press, so that a change can be seen on both layers: the
        // PVW layer goes from 3 to 2.
        Rig::click(43); // input 2
        EXPECT_EQ(pvw->getLayerSource().second, 2);
        EXPECT_EQ(pgm->getLayerSource().second, 2);

        // With no PVW layer among the selected ones the key binds nothing, PGM editing or not.
        Rig::hub()->removeSelectedLayer(pvw, screen);
        QCoreApplication::processEvents();
        Rig::clearCalls();
        // PGM editing is still on and the PGM layer still selected; without the rule about PVW
        // layers its source would go from 2 to 3.
        Rig::click(44); // input 3
        EXPECT_EQ(pgm->getLayerSource().second, 2);
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Layer", Layer::SourceInput).empty());
    });
}

// Without a device no key finds an input; an input key does nothing without an active
// screen, nor while keys are blocked: no status-bar message, no layer changes, nothing sent.
TEST_F(ConsoleKeys, InputKeyDoesNothingWithoutAnActiveScreenOrWhileKeysAreBlocked)
{
    inFreshProcess([] {
        // Leaves the device inactive, so both lookups below run with no device and have to report
        // that nothing was found.
        Rig rig(false);
        auto* inputCommand = qobject_cast<InputCommand*>(Rig::manager()->command(QStringLiteral("InputCommand")));
        ASSERT_NE(inputCommand, nullptr);
        EXPECT_TRUE(inputCommand->findInput(44, 0).isNull());
        QPair<unsigned, unsigned> pair;
        EXPECT_FALSE(inputCommand->getNextUnusedInputKeyPadNo(pair));
        rig.activate();
        ASSERT_EQ(Rig::hub()->activeScreen(), nullptr);
        const auto screen = rig.device->getScreens().back();
        const auto layer = screen->getPVWLayers().front();
        const auto source = layer->getLayerSource();
        // If the layer already showed input 3, a press that got through by mistake would leave no
        // visible change.
        ASSERT_FALSE(source.second == 3) << "the layer does not show input 3 yet";
        QSignalSpy status(Rig::hub(), &Model::object_brige::signal_showStatusBarMsg);
        const struct
        {
            const char* name;
            bool activeScreen;
            bool strell;
        } rows[] = {{"no active screen", false, false}, {"keys blocked", true, true}};
        // The rows build on each other. The first has no active screen; the second makes one
        // active and selects the layer, so that the "Strell" property is what is left to stop the
        // key.
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            if (row.activeScreen) {
                Rig::hub()->setActivedScreen(screen);
                Rig::hub()->appendSelectedLayer(layer, screen);
                QCoreApplication::processEvents();
            }
            qApp->setProperty("Strell", row.strell);
            Rig::clearCalls();
            status.clear();
            // A press that does bind answers false too, so the proof lies in the status bar, the
            // layer source and the recorded calls checked below.
            EXPECT_FALSE(inputCommand->keyPressed(44, 0));
            // The property stays on the application object and would otherwise still block the
            // press after the loop, which has to bind.
            qApp->setProperty("Strell", false);
            EXPECT_EQ(status.size(), 0);
            EXPECT_EQ(layer->getLayerSource(), source);
            EXPECT_TRUE(Rig::callsWith(Api::Update, "Layer", -1).empty());
        }
        // A key bound to no input answers false like every other press.
        ASSERT_TRUE(inputCommand->findInput(16, 1).isNull());
        EXPECT_FALSE(inputCommand->keyPressed(16, 1));
        EXPECT_FALSE(inputCommand->keyReleased(44, 0));
        EXPECT_EQ(layer->getLayerSource(), source);
        // Unblocked, the input key binds input 3.
        EXPECT_FALSE(inputCommand->keyPressed(44, 0));
        EXPECT_EQ(layer->getLayerSource().second, 3);
    });
}

// A screen made active after the device went, with one input layer selected: the input
// keys turn no page and light nothing, as there is no device to find the input in.
TEST_F(ConsoleKeys, AnInputLayerSelectedWithoutAnActiveDeviceTurnsNoInputPage)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().back();
        const auto layer = screen->getPVWLayers().front();
        ASSERT_EQ(layer->getLayerSource().first, Layer::InputSource);
        // The rig keeps its own pointer to the device, so the screen and the layer can still be
        // used; what is gone is the hub's active device.
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        // Drops whatever was recorded while the device was taken away, so the empty list at the
        // end speaks for the selection alone.
        Rig::clearCalls();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedLayer(layer, screen);
        QCoreApplication::processEvents();
        EXPECT_EQ(Rig::manager()->page(QStringLiteral("InputCommand")), 0);
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    });
}

TEST_F(ConsoleKeys, NumberKeysTypeIntoTheFocusedField)
{
    inFreshProcess([] {
        Rig rig;
        // Pairs each console key with the Qt key and the text its press must announce. The arrow
        // keys have no text.
        const struct
        {
            unsigned key;
            unsigned qtKey;
            const char* text;
        } cases[] = {{133, Qt::Key_1, "1"},       {115, Qt::Key_0, "0"},     {113, Qt::Key_Enter, "\r"},
                     {114, Qt::Key_Backspace, "\b"}, {116, Qt::Key_Down, ""}, {118, Qt::Key_Up, ""}};
        QSignalSpy pressed(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyPressed);
        QSignalSpy released(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyReleased);
        for (const auto& c : cases) {
            Rig::press(c.key);
            ASSERT_EQ(pressed.size(), 1) << c.key;
            EXPECT_EQ(pressed.at(0).at(0).toUInt(), c.qtKey) << c.key;
            EXPECT_EQ(pressed.at(0).at(1).toString(), QString::fromLatin1(c.text)) << c.key;
            EXPECT_EQ(LED::getLedColor(c.key), Model::Led_Green) << c.key;
            Rig::release(c.key);
            ASSERT_EQ(released.size(), 1) << c.key;
            EXPECT_EQ(released.at(0).at(0).toUInt(), c.qtKey) << "the release names the pressed key";
            EXPECT_EQ(LED::getLedColor(c.key), Model::Led_White) << c.key;
            // Every round expects exactly one signal, so both spies have to be empty again.
            pressed.clear();
            released.clear();
        }
        // A separate command called directly, so that its answers can be seen. Key 117 lies
        // between the two arrow keys 116 and 118 but is not handled, and must be turned down on
        // both press and release.
        Gulvar::NumberCommand numbers;
        EXPECT_FALSE(numbers.keyPressed(117, 0));
        EXPECT_FALSE(numbers.keyReleased(117, 0));

        // Delivered as the main window does: key events to the focus widget.
        QLineEdit edit;
        edit.show();
        edit.setFocus();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the slots below send their events straight to it.
        QApplication::setActiveWindow(&edit);
        unsigned lastKey = 0;
        QString lastText;
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyPressed,
                         [&](unsigned key, const QString& text) {
                             lastKey = key;
                             lastText = text;
                             // QLineEdit inserts the text of the event and not its key code, so
                             // the text has to travel with the key.
                             QKeyEvent event(QEvent::KeyPress, int(key), Qt::NoModifier, text);
                             QApplication::sendEvent(QApplication::focusWidget(), &event);
                         });
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyReleased, [&](unsigned key) {
            // The release signal carries no text, so the one remembered from the press is used if
            // the key is the same.
            QKeyEvent event(QEvent::KeyRelease, int(key), Qt::NoModifier, key == lastKey ? lastText : QString());
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        });
        // The whole path: key 133 becomes Qt::Key_1 with "1", the slot passes it to the field, and
        // the release must not add a second character.
        Rig::click(133);
        EXPECT_EQ(edit.text(), "1");
    });
}

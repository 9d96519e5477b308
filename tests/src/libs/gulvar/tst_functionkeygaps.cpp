// The single-purpose keys where the device or the console does not go along: a refused
// swap, saves one after another and one inside another, and the MVR key and the DVI
// state codes while the console reports no DVI signal.
#include "commandrig.h"
#include "savekeyrig.h"

#include <gulvar/functioncommand.h>
#include <gulvar/qzobject.h>

#include <control/testing/deviceread.h>

#include <tarvik/devicecontroler.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace gulvartest;
using TivenTest::inFreshProcess;

namespace {

Gulvar::FunctionCommand* functionKeys()
{
    return qobject_cast<Gulvar::FunctionCommand*>(Rig::manager()->command("FunctionCommand"));
}

} // namespace

// A swap the device refuses changes nothing: not the device, not the key, not the desktop.
TEST_F(ConsoleKeys, ARefusedSwapLeavesTheKeyAndTheDeviceAsTheyWere)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_FALSE(rig.device->isSwapPgmPvw());
        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Device").hasKey(Model::Device::SwapPgmPvw))
            .refuse("busy");
        QSignalSpy swapped(QzObject::instance(), &QzObject::signal_qzSwapPGMChanged);
        EXPECT_FALSE(functionKeys()->keyPressed(128, 0));
        Rig::click(128);
        EXPECT_FALSE(rig.device->isSwapPgmPvw());
        EXPECT_EQ(LED::getLedColor(128), Model::Led_White);
        EXPECT_EQ(swapped.size(), 0);
    });
}

// Each press of the save key after the last one ended writes the device data again.
TEST_F(ConsoleKeys, EverySaveKeyPressAfterTheLastOneEndedSavesAgain)
{
    inFreshProcess([] {
        Rig rig;
        QTemporaryDir dir;
        const QString root = dir.path() + "/Devices";
        const QString file = root + "/192.168.0.10/192.168.0.10.json";
        Model::DeviceList::instance()->append(rig.device);
        Rig::manager()->setDeviceConfigFilePath(root);
        for (int press = 0; press < 3; ++press) {
            QFile::remove(file);
            Rig::click(122);
            EXPECT_TRUE(QFile::exists(file)) << press;
            EXPECT_EQ(LED::getLedColor(122), Model::Led_White) << press;
        }
    });
}

// A second press while the key's own save waits for the device is refused outright: no
// second write, no "already saving" notice, one save sent and one result shown.
TEST_F(ConsoleKeys, TheSaveKeyPressedDuringItsOwnSaveIsRefused)
{
    inFreshProcess([] {
        SaveKeyRig save;
        ASSERT_NO_FATAL_FAILURE(save.start());
        bool pressed = false;
        QTimer::singleShot(200, [&] {
            EXPECT_FALSE(functionKeys()->keyPressed(122, 0));
            pressed = true;
        });
        Rig::clearCalls();
        EXPECT_TRUE(functionKeys()->keyPressed(122, 0));
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(save.status.isEmpty()) << save.status.join('|').toStdString();
        EXPECT_EQ(save.boxes, QStringList{"save data successed."});
        EXPECT_EQ(Rig::callsWith(Api::Update, "Model::Device", Model::Device::SaveCommand).size(), 1u);
    });
}

// With no DVI signal the first DVI state code starts the 3 s wait that returns the display
// to the console picture; the same state again does nothing. The MVR key then only turns
// its lamp off, and not at all while "Strell" is set.
TEST_F(ConsoleKeys, WithoutADviSignalTheDisplayReturnsToTheConsolePicture)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_FALSE(Rig::manager()->dvi0Signaled());
        auto* qz = QzObject::instance();
        QSignalSpy popup(Rig::manager(), &Gulvar::CommandManager::signal_PropertyPopupVisible);
        const struct
        {
            const char* name;
            bool returns;
        } codes[] = {{"first state code", true}, {"same state again", false}};
        for (const auto& c : codes) {
            SCOPED_TRACE(c.name);
            qz->switchSource(QzObject::Dvi1);
            popup.clear();
            Rig::press(65535);
            Rig::manager()->advanceClock(2900);
            EXPECT_EQ(qz->getCurrentSource(), QzObject::Dvi1) << "not before 3 s";
            Rig::manager()->advanceClock(200);
            EXPECT_EQ(qz->getCurrentSource(), c.returns ? QzObject::ArmLeft : QzObject::Dvi1);
            ASSERT_EQ(popup.size(), c.returns ? 1 : 0);
            if (c.returns) {
                EXPECT_TRUE(popup.at(0).at(0).toBool());
            }
        }

        qz->switchSource(QzObject::ArmLeft);
        const struct
        {
            bool strell;
            Model::QzLedColor lamp;
        } mvr[] = {{true, Model::Led_Yellow}, {false, Model::Led_White}};
        for (const auto& c : mvr) {
            qApp->setProperty("Strell", c.strell);
            LED::setLedYellow(124, false, false);
            Rig::click(124);
            EXPECT_EQ(LED::getLedColor(124), c.lamp) << c.strell;
            EXPECT_EQ(qz->getCurrentSource(), QzObject::ArmLeft) << c.strell;
        }
        // The console reports a DVI change: without a signal the lamp goes dark.
        LED::setLedYellow(124, false, false);
        qz->emitdviStateChanged();
        EXPECT_EQ(LED::getLedColor(124), Model::Led_White);
    });
}

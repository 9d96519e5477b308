/*
 * Clicks console keys and checks how screens are created, bound, selected and lit, and what
 * isSwitchToDestination answers afterwards. Each test runs its body in a fresh process, so the
 * static jump flag and the lamp states of one test cannot reach the next. Clicks go through
 * pressScreenKey; results are read back from the device's screens, the hub's active and selected
 * screens, the lamp colours and the recorded device calls. Tests that need their own screens build
 * Rig(false), prepare the device and call activate() last.
 */
#include "commandrig.h"

#include <gulvar/screencommand.h>

#include <tarvik/devicecontroler.h>

#include <QSignalSpy>

using namespace gulvartest;
using Gulvar::ScreenCommand;
using Model::Screen;
using TivenTest::inFreshProcess;

namespace {

// The cast is unchecked: whatever is registered under this name has to be a ScreenCommand, and
// callers use the result without testing it for null.
ScreenCommand* screens()
{
    return static_cast<ScreenCommand*>(Rig::manager()->command("ScreenCommand"));
}

// Handles the posted events after the click, so callers can assert on screens and lamps at once.
// The click carries no page: a key on another page needs switchToPage first.
void pressScreenKey(unsigned key)
{
    Rig::click(key);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(ConsoleKeys, ScreenKeyCreatesBindsAndSelectsAScreen)
{
    inFreshProcess([] {
        Rig rig(false);
        for (const auto& screen : rig.device->getScreens())
            Tarvik::DeviceControler(rig.device).removeScreen(screen);
        // Activation follows the removals, so the keys start with nothing bound and key 25 on page
        // 0 is free.
        rig.activate();
        ASSERT_TRUE(rig.device->getScreens().empty());

        // Dropping the calls made during set-up means the single KeyPageAdd counted below can only
        // come from the press.
        Rig::clearCalls();
        pressScreenKey(25);
        ASSERT_EQ(rig.device->getScreens().size(), 1u);
        const auto created = rig.device->getScreens().front();
        EXPECT_EQ(created->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(0, 25)}));
        // The model made the screen with its pair; the device is told of it once.
        EXPECT_EQ(Rig::callsWith(Api::Update, "Model::Screen", Screen::KeyPageAdd).size(), 1u);
        ASSERT_EQ(created->getOutputs().size(), 1);
        EXPECT_EQ(created->getMosaicRect(created->getOutputs().first()).topLeft(), QPointF(0, 0));
        EXPECT_EQ(Rig::hub()->activeScreen(), created);
        EXPECT_EQ(Rig::hub()->selectedScreen(), (std::vector<std::shared_ptr<Screen>>{created}));
        // Green is the lamp of the active screen's key; a bound key shows yellow after activation,
        // and a key without a screen shows white.
        EXPECT_EQ(LED::getLedColor(25), Model::Led_Green);
        EXPECT_TRUE(ScreenCommand::isSwitchToDestination(25)) << "right after a key created a screen";

        pressScreenKey(25);
        EXPECT_EQ(rig.device->getScreens().size(), 1u) << "pressed again it selects the screen";
        EXPECT_EQ(Rig::hub()->activeScreen(), created);
    });
}

// On a device that orders outputs, the output a screen key takes for its new screen comes
// to the bottom of that screen, whatever order it kept from a screen it was on before.
TEST_F(ConsoleKeys, AScreenKeysNewScreenOrdersItsOutput)
{
    inFreshProcess([] {
        Rig rig(false);
        for (const auto& screen : rig.device->getScreens())
            Tarvik::DeviceControler(rig.device).removeScreen(screen);
        rig.device->deviceConfig().outputZOrderSupported = true;
        // Any order other than 0 would do: it makes the final check fail if the new screen merely
        // kept the output's old order.
        for (const auto& output : rig.device->getOutputs())
            output->setZOrder(3);
        rig.activate();

        pressScreenKey(25);
        ASSERT_EQ(rig.device->getScreens().size(), 1u);
        const auto outputs = rig.device->getScreens().front()->getOutputs();
        ASSERT_EQ(outputs.size(), 1);
        EXPECT_EQ(outputs.first()->getZOrder(), 0);
    });
}

TEST_F(ConsoleKeys, UnboundScreensTakeTheFreePairsInDeviceOrder)
{
    inFreshProcess([] {
        Rig rig(false);
        // 33 screens are one more than the 32 key pairs, so exactly the last one is left without a
        // key.
        while (rig.device->getScreens().size() < 33)
            rig.device->addScreen();
        rig.activate();
        const auto all = rig.device->getScreens();
        // A page holds 16 screen keys, 25 to 32 and then 57 to 64. Index 8 is therefore the first
        // of the second group, key 57, index 15 ends page 0 at key 64, and index 16 starts again
        // at key 25 on page 1.
        const struct
        {
            size_t index;
            unsigned page, key;
        } cases[] = {{0, 0, 25}, {1, 0, 26}, {2, 0, 27}, {8, 0, 57}, {15, 0, 64}, {16, 1, 25}};
        for (const auto& c : cases) {
            EXPECT_EQ(all[c.index]->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(c.page, c.key)}))
                << c.index;
            EXPECT_EQ(all[c.index]->getLedColor(), Model::Led_Yellow) << c.index;
        }
        EXPECT_FALSE(all[32]->isBindKeyPad()) << "with all 32 pairs taken no binding is stored";
    });
}

TEST_F(ConsoleKeys, ScreenKeysAreRefusedAtTheLimitAndDuringATake)
{
    inFreshProcess([] {
        Rig rig;
        const auto first = rig.device->getScreens().front();
        const auto second = rig.device->getScreens().back();

        // A take in progress: nothing changes.
        first->setState(Screen::Take);
        // Key 26 belongs to the second screen, so without the take this click would have made it
        // active.
        pressScreenKey(26);
        EXPECT_NE(Rig::hub()->activeScreen(), second);
        EXPECT_EQ(rig.device->getScreens().size(), 2u);
        // The state has to return to idle first, or the selection clicks below would be refused
        // too.
        first->setState(Screen::Idle);

        // Multi-screen mode adds to the selection.
        rig.device->setMultiScreens(true);
        pressScreenKey(25);
        pressScreenKey(26);
        EXPECT_EQ(Rig::hub()->selectedScreen(), (std::vector<std::shared_ptr<Screen>>{first, second}));

        // Up to the limit.
        while (!Tarvik::DeviceControler(rig.device).isScreenLimited() && rig.device->getScreens().size() < 40)
            rig.device->addScreen();
        // The loop also gives up at 40 screens; this assertion makes sure it ended because the
        // limit was reached.
        ASSERT_TRUE(Tarvik::DeviceControler(rig.device).isScreenLimited());
        QPair<unsigned, unsigned> free;
        ASSERT_TRUE(screens()->getNextUnusedScreenKeyPadNo(free));
        // The free pair may lie on the other page, and a click acts on the page being shown.
        ASSERT_TRUE(Rig::manager()->switchToPage("ScreenCommand", free.first));
        // Attached after the screens were added, so the one message expected below belongs to the
        // refused press.
        QSignalSpy status(Rig::hub(), &Model::object_brige::signal_showStatusBarMsg);
        const size_t count = rig.device->getScreens().size();
        pressScreenKey(free.second);
        ASSERT_EQ(status.size(), 1);
        EXPECT_EQ(status.at(0).at(0).toInt(), 1);
        EXPECT_EQ(status.at(0).at(1).toString(), "The number of screens exceeds the limit!");
        EXPECT_EQ(status.at(0).at(2).toInt(), 3000);
        EXPECT_EQ(rig.device->getScreens().size(), count);
    });
}

TEST_F(ConsoleKeys, SwitchToDestinationFollowsTheJumpFlagForBoundKeys)
{
    inFreshProcess([] {
        Rig rig;
        // Key 40 lies between the two groups of screen keys, so it leads nowhere even though the
        // flag has not been turned off.
        EXPECT_FALSE(ScreenCommand::isSwitchToDestination(40));
        EXPECT_TRUE(ScreenCommand::isSwitchToDestination(27)) << "no screen on 27";
        // Switching the flag off and on around the same bound key shows that its answer comes from
        // the flag alone.
        ScreenCommand::setIsJump(false);
        EXPECT_FALSE(ScreenCommand::isSwitchToDestination(25));
        ScreenCommand::setIsJump(true);
        EXPECT_TRUE(ScreenCommand::isSwitchToDestination(25));

        // A removed screen releases its keys.
        const auto second = rig.device->getScreens().back();
        // The shared pointer in second keeps the screen alive after its removal, so its binding
        // can still be read.
        Tarvik::DeviceControler(rig.device).removeScreen(second);
        QCoreApplication::processEvents();
        EXPECT_FALSE(second->isBindKeyPad());
        EXPECT_EQ(LED::getLedColor(26), Model::Led_White);
    });
}

// With jumping off, the key that has just created a screen still leads to it, once.
TEST_F(ConsoleKeys, AKeyThatJustCreatedAScreenLeadsToItOnceWithJumpingOff)
{
    inFreshProcess([] {
        Rig rig;
        const auto count = rig.device->getScreens().size();
        ScreenCommand::setIsJump(false);
        pressScreenKey(27);
        ASSERT_EQ(rig.device->getScreens().size(), count + 1);
        // Asking uses the answer up: the first call returns true because of the creation, the
        // second returns false because jumping is off. An extra call before these two would change
        // both results.
        EXPECT_TRUE(ScreenCommand::isSwitchToDestination(27));
        EXPECT_FALSE(ScreenCommand::isSwitchToDestination(27)) << "from then on the jump flag decides";

        // A key that selects its screen follows the flag, even when the key that created a
        // screen before it was never asked.
        pressScreenKey(28);
        // Key 28 left its one-time answer unused. If that survived this press, the query below
        // would return true for a key that only selected a screen.
        pressScreenKey(27);
        EXPECT_FALSE(ScreenCommand::isSwitchToDestination(27)) << "a key that selected its screen";
    });
}

// A selection change that arrives when no device is active any more changes nothing.
TEST_F(ConsoleKeys, ASelectionChangeWithNoActiveDeviceIsIgnored)
{
    inFreshProcess([] {
        Rig rig;
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        // Cleared after the deactivation has been handled, so only calls caused by the signal
        // emitted by hand can appear in the record.
        Rig::clearCalls();
        emit Rig::hub()->signal_selectedScreensChanged();
        QCoreApplication::processEvents();
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    });
}

/*
 * Presses console keys on a test rig and checks what follows in the layer and screen model, the
 * lamps and key labels, the hub's signals and the calls sent to the device. Tests first arrange
 * screens and a selection through the hub, then click, press or hold keys, and move the manager's
 * clock by hand where a timer matters. Hub, manager and lamp state are reached through static
 * calls and so are shared, which is why the tests that build a rig run in a fresh process. Queued
 * events have to be processed before the effects of a changed active screen can be relied on.
 */
#include "commandrig.h"
#include "consolefixture.h"

#include <gulvar/layercommand.h>

#include <gulvar/qzobject.h>

#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>

using namespace gulvartest;
using Gulvar::LayerCommand;
using Model::Layer;
using Model::Screen;
using Model::testing::MessageCapture;
using TivenTest::inFreshProcess;

namespace {

// Looks the command up by its registered name. The cast is unchecked, so that name has to belong
// to a LayerCommand.
LayerCommand* layers()
{
    return static_cast<LayerCommand*>(Rig::manager()->command("LayerCommand"));
}

// Puts a layer on PVW straight through the model, without any key press. It gives the layer no key
// itself: layers added before the screen becomes active get theirs at that moment, so tests that
// count on key order call this before useScreen2().
std::shared_ptr<Layer> addPvwLayer(const std::shared_ptr<Screen>& screen, const QRect& rect)
{
    auto layer = screen->addLayer();
    layer->setWindowRect(rect);
    screen->bind2PVW(layer);
    return layer;
}

// Screen 2 of the demo (two outputs side by side) active and selected.
std::shared_ptr<Screen> useScreen2(const Rig& rig)
{
    const auto screen = rig.device->getScreens().back();
    Rig::hub()->setActivedScreen(screen);
    Rig::hub()->appendSelectedScreen(screen);
    // Runs what the two hub calls queued, so that a test's first key press meets a screen that is
    // already set up.
    QCoreApplication::processEvents();
    return screen;
}

std::vector<std::shared_ptr<Layer>> selected(const std::shared_ptr<Screen>& screen)
{
    return Rig::hub()->selectedLayer(screen);
}

// The first screen made active, with the given switch time.
std::shared_ptr<Screen> activeScreenTaking(Rig& rig, double seconds)
{
    const auto screen = rig.device->getScreens().front();
    Rig::hub()->setActivedScreen(screen);
    QCoreApplication::processEvents();
    // The switch time goes through the control class and therefore counts as a device call. Tests
    // that check what a key sends clear the recorded calls after this helper.
    Tarvik::ScreenControl(screen).updateModelData({{Screen::SwitchSpeed, any(seconds)}}, true);
    return screen;
}

} // namespace

TEST_F(ConsoleKeys, FreeLayerKeyCreatesAPvwLayerOnTheNextOutput)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().back();
        // With the one layer the demo screen already has on PVW, these two make three. Keys are
        // handed out downwards from 24, so the third layer sits on key 22 and key 21 is the next
        // free one.
        addPvwLayer(screen, QRect(1920, 0, 960, 540));
        addPvwLayer(screen, QRect(100, 100, 960, 540));
        useScreen2(rig);
        ASSERT_EQ(screen->getPVWLayers().size(), 3u);
        // The layers already there were bound in key order when the screen became active.
        EXPECT_TRUE(screen->getPVWLayers()[2]->isBindKeyPad(pk(0, 22)));

        // Forgets the calls made by the setup, so that the single update expected below can only
        // come from the key.
        Rig::clearCalls();
        Rig::click(21);
        ASSERT_EQ(screen->getPVWLayers().size(), 4u);
        const auto created = screen->getPVWLayers().back();
        // Its source, window and order go to the device in one update.
        const auto bound = Rig::callsWith(Api::Update, "Layer", Layer::SourceInput);
        ASSERT_EQ(bound.size(), 1u);
        EXPECT_TRUE(bound.front().hasKey(Layer::WindowRect) && bound.front().hasKey(Layer::ZOrder));
        // Three layers: output index 3 mod 2 = 1 (the right one), which holds one layer already.
        EXPECT_EQ(created->getWindowRect(), QRect(1920 + 60, 60, 960, 540));
        // The layer has to be bound to the very key that created it, or the second press below
        // would not find it again.
        EXPECT_TRUE(created->isBindKeyPad(pk(0, 21)));
        EXPECT_EQ(selected(screen), (std::vector<std::shared_ptr<Layer>>{created}));
        QCoreApplication::processEvents();
        EXPECT_EQ(LED::getLedColor(21), Model::Led_Green);
        // Key 24 belongs to a layer that is on PVW but not selected, hence yellow, while the key
        // of the selected new layer is green.
        EXPECT_EQ(LED::getLedColor(24), Model::Led_Yellow);

        // Pressed again, the key selects that layer.
        Rig::hub()->clearLayerList();
        Rig::click(21);
        EXPECT_EQ(screen->getPVWLayers().size(), 4u);
        EXPECT_EQ(selected(screen), (std::vector<std::shared_ptr<Layer>>{created}));
    });
}

TEST_F(ConsoleKeys, LayerTemplateCyclesAndAMissingInputCreatesNothing)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        const size_t before = screen->getPVWLayers().size();
        // The order in which the template key steps. Three presses end on SL and the fourth starts
        // again at DL, which is the template the failing creation below needs.
        const char* const names[] = {"DL", "4K", "SL"};
        for (const char* name : names) {
            Rig::click(92);
            EXPECT_EQ(LED::getOLEDText(92), name);
        }
        Rig::click(92); // DL: the demo inputs are all single-link
        QSignalSpy status(Rig::hub(), &Model::object_brige::signal_showStatusBarMsg);
        Rig::click(20);
        EXPECT_EQ(screen->getPVWLayers().size(), before);
        // Stops here unless both messages came, since the lines below index into them. The
        // specific message about the link type comes first and the general one second.
        ASSERT_EQ(status.size(), 2);
        EXPECT_EQ(status.at(0).at(1).toString(), "No DL input source, this operation cannot be completed.");
        EXPECT_EQ(status.at(1).at(1).toString(), "No matching input source found.");
        EXPECT_EQ(status.at(1).at(0).toInt(), 2);
        EXPECT_EQ(LED::getLedColor(92), Model::Led_White) << "the key flashed once";
    });
}

TEST_F(ConsoleKeys, NoRoomLeftPutsTheScreenOutOfResourcesFor2002ms)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().back();
        // Six layers across both outputs, each with capacity mode 2, use up what the screen can
        // offer, so the next creation has to fail for lack of resources.
        for (int i = 0; i < 6; ++i)
            addPvwLayer(screen, QRect(0, 0, 3840, 1080))->setCapacity(Model::CapacityMode(2));
        useScreen2(rig);
        const size_t before = screen->getPVWLayers().size();
        QSignalSpy status(Rig::hub(), &Model::object_brige::signal_showStatusBarMsg);
        // The pair is page and key. With this many layers the free slot need not be on the shown
        // page, and a click carries only the key number, so the page is switched first.
        QPair<unsigned, unsigned> free = layers()->findUnbindedKey(screen);
        ASSERT_TRUE(Rig::manager()->switchToPage("LayerCommand", free.first));
        Rig::click(free.second);
        EXPECT_EQ(screen->getPVWLayers().size(), before);
        ASSERT_FALSE(status.isEmpty());
        EXPECT_EQ(status.last().at(1).toString(), "Not enough resources.");
        EXPECT_EQ(status.last().at(0).toInt(), 1);
        EXPECT_EQ(screen->getState(), Screen::ResourceOut);
        Rig::manager()->advanceClock(1000);
        Rig::click(free.second); // tries again without restarting the timer
        // The clock now stands at 2001 ms after the first failure, one short of the end. Had the
        // second press at 1000 ms restarted the timer, the state would last until 3002 ms instead
        // of ending with the next millisecond.
        Rig::manager()->advanceClock(1001);
        EXPECT_EQ(screen->getState(), Screen::ResourceOut);
        Rig::manager()->advanceClock(1);
        EXPECT_EQ(screen->getState(), Screen::Idle);
    });
}

TEST_F(ConsoleKeys, RemoveKeyTakesEverySelectedLayerOutOfTheModel)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        const auto kept = screen->getPVWLayers().front();
        // A selected layer the screen does not hold: its model removal fails.
        const auto stray = std::make_shared<Layer>();
        // The stray layer is selected first on purpose. A removal loop that gave up at the first
        // failure would then leave the real layer behind, which the checks below would notice.
        Rig::hub()->appendSelectedLayer(stray, screen);
        Rig::hub()->appendSelectedLayer(kept, screen);
        ASSERT_EQ(selected(screen).size(), 2u);
        MessageCapture log;
        Rig::click(96);
        const auto all = screen->getLayers();
        EXPECT_EQ(std::find(all.begin(), all.end(), kept), all.end()) << "the layer after the failure goes too";
        EXPECT_TRUE(screen->getPVWLayers().empty());
        // Exactly one critical message: the stray layer is reported, the layer that was removed
        // properly is not.
        EXPECT_EQ(log.countContaining(QtCriticalMsg, "stayed in the model"), 1);
    });
}

TEST_F(ConsoleKeys, RefusedPvwStepLeavesNoLayerBehind)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        const size_t all = screen->getLayers().size();
        control::testing::Script script;
        // Refuses the step that puts the layer on PVW. By then the layer has been added to the
        // screen, so the command has to take it out again and not merely stop.
        script.when(control::testing::Match().modelClass("Model::Screen").hasKey(Screen::PutOnPVW)).refuse("full");
        Rig::click(20);
        EXPECT_EQ(screen->getLayers().size(), all);
        EXPECT_EQ(screen->getPVWLayers().size(), 1u);
        // No remaining layer may hold key 20, otherwise the key would count as taken although its
        // layer is gone.
        for (const auto& layer : screen->getLayers())
            EXPECT_FALSE(layer->isBindKeyPad(pk(0, 20)));
    });
}

// The device refuses the new layer's source and place: nothing more is sent for it (no PVW,
// no border, no key binding or lamp), and the screen keeps only the layers it had.
TEST_F(ConsoleKeys, RefusedSourceAndPlaceLeaveNoLayerBehind)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        const size_t all = screen->getLayers().size();
        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Layer").hasKey(Layer::SourceInput)).refuse("busy");
        Rig::clearCalls();
        Rig::click(20);
        // A refused call is recorded as well, so one entry means the request was made once and not
        // repeated. The empty lists that follow show that the sequence ended there.
        EXPECT_EQ(Rig::callsWith(Api::Update, "Layer", Layer::SourceInput).size(), 1u);
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Screen", Screen::PutOnPVW).empty());
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Layer", Layer::KeyPageAdd).empty());
        EXPECT_TRUE(Rig::callsWith(Api::BatchUpdate, "Layer", -1).empty());
        EXPECT_EQ(screen->getLayers().size(), all);
        EXPECT_EQ(screen->getPVWLayers().size(), 1u);
        // The selection may be empty or still hold the old layer; what must not remain in it is
        // the layer that was given up.
        EXPECT_TRUE(selected(screen).empty() || selected(screen).front() == screen->getPVWLayers().front());
    });
}

TEST_F(ConsoleKeys, LayerLeavingPvwReleasesEachOfItsKeys)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        const auto layer = screen->getPVWLayers().front();
        // Gives the layer a second key, 50 on page 3, beside the one it got when the screen became
        // active. A release that handled only one key would pass unnoticed with a single binding.
        layer->setECKeyPageNo(pk(3, 50));
        ASSERT_EQ(layer->getECKeyPageList().size(), 2);
        Rig::clearCalls();
        Tarvik::ScreenControl(screen).removeLayerFromPVW({layer}, true);
        // One update per key is expected, two here, because each release names its own page and
        // key.
        const auto updates = Rig::callsWith(Api::Update, "Model::Layer", Layer::KeyPageRemove);
        ASSERT_EQ(updates.size(), 2u);
        // The first release darkens the keys; the lamp is not sent again with the second.
        EXPECT_TRUE(updates[0].hasKey(Layer::LedColor));
        EXPECT_FALSE(updates[1].hasKey(Layer::LedColor));
        EXPECT_FALSE(layer->isBindKeyPad());
    });
}

TEST_F(ConsoleKeys, ClearAllNeedsAFullHoldAndSurvivesTheEffectTimeKey)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen2(rig);
        QSignalSpy cleared(Rig::hub(), &Model::object_brige::signal_layerClearAll);
        // One millisecond short of the 3000 ms that the clear needs, so letting go now must leave
        // the layers alone.
        Rig::hold(93, 2999);
        EXPECT_FALSE(screen->getPVWLayers().empty());
        EXPECT_EQ(cleared.size(), 0);

        // The effect-time key has a timer of its own: pressing and releasing it during the
        // hold does not cancel the clear.
        Rig::press(93);
        Rig::manager()->advanceClock(1000);
        Rig::click(110);
        // 1000 ms before and 2000 ms after the other key add up to the full 3000 ms. The layers
        // are checked before the release, so the clear has to come from the timer while the key is
        // still down.
        Rig::manager()->advanceClock(2000);
        EXPECT_TRUE(screen->getPVWLayers().empty());
        EXPECT_EQ(cleared.size(), 1);
        Rig::release(93);
    });
}

TEST_F(ConsoleKeys, FullScreenKeyCountsPressesWithin200ms)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front(); // 2 x 2 outputs of 1920 x 1080
        Rig::hub()->setActivedScreen(screen);
        QCoreApplication::processEvents();
        const struct
        {
            int presses;
            QRect expected;
        } cases[] = {{1, QRect(0, 0, 1920, 1080)}, {2, QRect(0, 0, 3840, 2160)}, {3, QRect(0, 0, 3840, 2160)}};
        for (const auto& c : cases) {
            const auto layer = screen->getPVWLayers().front();
            // Each case starts from the same small window, since the case before has left the
            // layer enlarged.
            Tarvik::LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(100, 100, 400, 300))}}, true);
            Rig::hub()->clearLayerList();
            Rig::hub()->appendSelectedLayer(layer, screen);
            for (int i = 0; i < c.presses; ++i) {
                Rig::click(95);
                // Presses 50 ms apart stay within the 200 ms in which they are counted together.
                Rig::manager()->advanceClock(50);
            }
            // Lets the counting time run out; the window is checked only after that, when the
            // number of presses is settled.
            Rig::manager()->advanceClock(200);
            EXPECT_EQ(layer->getWindowRect(), c.expected) << c.presses;
            // The remembered window has to be the one from before the first press, even after
            // several presses, and not an intermediate full-screen size.
            EXPECT_EQ(layer->getOriginalWindowRect(), QRect(100, 100, 400, 300)) << c.presses;
        }
    });
}

TEST_F(ConsoleKeys, TakeShowsTheWaitingDialogOnlyAboveOneSecond)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QSignalSpy shown(Rig::manager(), &Gulvar::CommandManager::signalShowWaitingDialog);
        QSignalSpy hidden(Rig::manager(), &Gulvar::CommandManager::signalHideWaitingDialog);
        QSignalSpy taken(Rig::manager(), &Gulvar::CommandManager::signal_takeToPGM);

        Rig::click(99); // the demo screen: Fade at 1.0 s
        // A switch time of exactly 1.0 s does not bring up the dialog; the limit itself is
        // excluded.
        EXPECT_EQ(shown.size(), 0);
        EXPECT_EQ(taken.size(), 1);
        EXPECT_EQ(screen->getState(), Screen::Take);
        Rig::manager()->advanceClock(1000);
        EXPECT_EQ(screen->getState(), Screen::Idle);

        {
            MessageCapture log;
            // The screen is idle again by the manager's clock, but the device has not ended its
            // take yet. This press is therefore turned down with a warning and the count of takes
            // stays at one.
            Rig::click(99);
            EXPECT_EQ(log.count(QtWarningMsg, "Take operator ERROR: Please wait for the last operation to end."), 1);
            EXPECT_EQ(taken.size(), 1);
        }
        // Ends the take on the device side, without which the next press would be turned down as
        // well.
        rig.device->endTake();
        Tarvik::ScreenControl(screen).updateModelData({{Screen::SwitchSpeed, any(1.1)}}, true);
        Rig::click(99);
        EXPECT_EQ(shown.size(), 1);
        // Hide signals may have been sent before this point, so only the increase is checked. It
        // has to come at 1099 + 1 = 1100 ms, the switch time of 1.1 s.
        const int hides = hidden.size();
        Rig::manager()->advanceClock(1099);
        EXPECT_EQ(hidden.size(), hides);
        Rig::manager()->advanceClock(1);
        EXPECT_EQ(hidden.size(), hides + 1);
        EXPECT_EQ(screen->getState(), Screen::Idle);
    });
}

TEST_F(ConsoleKeys, RefusedTakeKeepsEveryScreensEffectAndCutNeedsAScreen)
{
    inFreshProcess([] {
        Rig rig;
        const auto first = rig.device->getScreens().front();
        const auto second = rig.device->getScreens().back();
        // Gives the second screen an effect and a time that differ from the first one's Fade at
        // 1.0 s. If a refused take left one screen's values on the other, the checks at the end
        // would show it.
        Tarvik::ScreenControl(second).updateModelData(
            {{Screen::EffectType, any(Model::ScreenswitchEffect::Cut)}, {Screen::SwitchSpeed, any(0.5)}}, true);
        {
            MessageCapture log;
            // No screen is active or selected yet, so the cut is turned down with a message and
            // the device starts nothing.
            Rig::click(100);
            EXPECT_EQ(log.count(QtCriticalMsg, "CUT operator ERROR:No eligible screen."), 1);
            EXPECT_FALSE(rig.device->isTaking());
        }
        Rig::hub()->setActivedScreen(first);
        Rig::hub()->appendSelectedScreen(first);
        Rig::hub()->appendSelectedScreen(second);
        control::testing::Script script;
        // Matches on the effect key alone, so the take is refused whichever screen the call is
        // for.
        script.when(control::testing::Match().hasKey(Screen::SwitchEffect)).refuse("take refused");
        Rig::click(99);
        EXPECT_FALSE(rig.device->isTaking());
        EXPECT_EQ(int(first->getSwitchEffect().getType()), int(Model::ScreenswitchEffect::Fade));
        EXPECT_EQ(first->getSwitchEffect().getSpeed(), 1.0);
        EXPECT_EQ(int(second->getSwitchEffect().getType()), int(Model::ScreenswitchEffect::Cut));
        EXPECT_EQ(second->getSwitchEffect().getSpeed(), 0.5);
        EXPECT_EQ(first->getState(), Screen::Idle);
        EXPECT_EQ(second->getState(), Screen::Idle);
    });
}

TEST_F(ConsoleKeys, EffectTimeWrapsAtTenSecondsInTheRepeatRhythm)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = activeScreenTaking(rig, 9.8);
        Rig::press(110);
        // The press itself already adds one step, 9.8 to 9.9, before any repeat.
        EXPECT_EQ(LED::getOLEDText(110), "9.9");
        const struct
        {
            unsigned wait;
            const char* shown;
        } steps[] = {{349, "9.9"}, {1, "10.0"}, {250, "0.1"}, {149, "0.1"}, {1, "0.2"}};
        for (const auto& s : steps) {
            Rig::manager()->advanceClock(s.wait);
            EXPECT_EQ(LED::getOLEDText(110), s.shown) << s.wait;
        }
        Rig::click(93); // another key's release leaves the repeat running
        Rig::manager()->advanceClock(50);
        EXPECT_EQ(LED::getOLEDText(110), "0.3");
        Rig::manager()->advanceClock(10);
        EXPECT_EQ(LED::getOLEDText(110), "0.4") << "then every 10 ms";
        Rig::clearCalls();
        Rig::release(110);
        const auto sent = Rig::callsWith(Api::Update, "Model::Screen", Screen::SwitchSpeed);
        // The repeat changes only the label; the device hears of the new time once, at the
        // release.
        ASSERT_EQ(sent.size(), 1u);
        // The value is built up in steps of 0.1, which binary floating point cannot hold exactly,
        // hence the tolerance.
        EXPECT_NEAR(screen->getSwitchEffect().getSpeed(), 0.4, 1e-9);
        Rig::manager()->advanceClock(1000);
        EXPECT_EQ(LED::getOLEDText(110), "0.4") << "the release ends the repeat";
    });
}

TEST_F(ConsoleKeys, EffectTimeKeyRefusedUnderAModalWindowSendsNothingAtItsRelease)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = activeScreenTaking(rig, 1.0);
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        // Makes sure that Qt really sees a modal window, since without one the key would work and
        // the test would prove nothing.
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        Rig::clearCalls();
        Rig::click(110);
        // The click includes the release, and the release is what normally sends the time. After a
        // refused press it has to send nothing.
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Model::Screen", Screen::SwitchSpeed).empty());
        EXPECT_EQ(screen->getSwitchEffect().getSpeed(), 1.0);
        dialog.hide();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        // The same key with the window gone sends one update and goes from 1.0 to 1.1, which shows
        // that the window was the reason for the refusal.
        Rig::click(110);
        EXPECT_EQ(Rig::callsWith(Api::Update, "Model::Screen", Screen::SwitchSpeed).size(), 1u);
        EXPECT_NEAR(screen->getSwitchEffect().getSpeed(), 1.1, 1e-9);
    });
}

TEST_F(ConsoleKeys, FreezeAndFadeToBlackShowWhatTheScreensHold)
{
    inFreshProcess([] {
        Rig rig;
        const auto first = rig.device->getScreens().front();
        const auto second = rig.device->getScreens().back();
        Rig::hub()->appendSelectedScreen(first);
        Rig::hub()->appendSelectedScreen(second);
        QCoreApplication::processEvents();
        // Freezes only the first screen, so that the fade key finds the two selected screens in
        // different states.
        Tarvik::ScreenControl(first).updateModelData({{Screen::PGMFrozen, any(true)}}, true);

        Rig::click(94);
        EXPECT_TRUE(first->getFtbEnable());
        EXPECT_TRUE(second->getFtbEnable());
        EXPECT_FALSE(first->isPGMFrozen()) << "fade to black unfreezes first";
        EXPECT_TRUE(layers()->ftbState());
        EXPECT_EQ(LED::getLedColor(94), Model::Led_Green);
        EXPECT_EQ(LED::getLedColor(117), Model::Led_White);
        // With no screen active the key shows no fade to black; the screen back, it does.
        Rig::hub()->setActivedScreen(first);
        QCoreApplication::processEvents();
        EXPECT_EQ(LED::getLedColor(94), Model::Led_Green);
        // An empty weak pointer means no active screen. The screens themselves stay faded, so only
        // what the key shows changes.
        Rig::hub()->setActivedScreen(std::weak_ptr<Screen>());
        QCoreApplication::processEvents();
        EXPECT_FALSE(layers()->ftbState());
        EXPECT_NE(LED::getLedColor(94), Model::Led_Green);
        Rig::hub()->setActivedScreen(first);
        QCoreApplication::processEvents();
        EXPECT_TRUE(layers()->ftbState());
        EXPECT_EQ(LED::getLedColor(94), Model::Led_Green);

        // The device refuses the freeze: nothing new shows.
        QSignalSpy announced(QzObject::instance(), &QzObject::signal_qzfreezePGMEnableChanged);
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Screen::PGMFrozen)).refuse("refused");
        Rig::click(117);
        EXPECT_FALSE(layers()->freezePGMState());
        EXPECT_EQ(LED::getLedColor(117), Model::Led_White);
        // A refused freeze is still announced once, but with the state that really holds, false,
        // and not with the one asked for.
        ASSERT_EQ(announced.size(), 1);
        EXPECT_FALSE(announced.at(0).at(0).toBool());

        // A screen in a T-bar move refuses the freeze before anything is sent.
        script.reset();
        second->setState(Screen::TBar);
        Rig::clearCalls();
        Rig::click(117);
        // Both forms of update are checked, because a freeze sent either way would count as sent.
        EXPECT_TRUE(Rig::callsWith(Api::BatchUpdate, "Screen", Screen::PGMFrozen).empty());
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Screen", Screen::PGMFrozen).empty());
    });
}

// A take or a cut that switches a selected AUX screen marks the AUX layers for the
// next page update, so the AUX pages redraw what went to PGM.
TEST_F(ConsoleKeys, ATakeOrCutOfAnAuxScreenMarksTheAuxLayersForUpdate)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        Rig::hub()->appendSelectedAuxScreen(rig.device->getAuxScreens().front());
        for (const unsigned key : {99u, 100u}) {
            Rig::hub()->notifyUpdateLayerWidget({}); // clears the pending bits
            Rig::click(key);
            EXPECT_TRUE(Rig::hub()->updateType() & Model::object_brige::AuxLayer) << key;
            // Brings the take to an end on both sides, by the clock for the manager and by
            // endTake() for the device. Otherwise the cut in the second round would meet an
            // operation still under way.
            Rig::manager()->advanceClock(1000);
            rig.device->endTake();
        }
    });
}

// Take and cut also serve the selected AUX screens: with no active screen their keys
// still light while held, the other editing keys do not.
TEST_F(ConsoleKeys, TakeAndCutLightWithOnlyAnAuxScreenSelected)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_EQ(Rig::hub()->activeScreen(), nullptr);
        Rig::hub()->appendSelectedAuxScreen(rig.device->getAuxScreens().front());
        const struct
        {
            // Key 96, which removes layers, stands for the editing keys: it needs an active screen
            // and stays white.
            unsigned key;
            Model::QzLedColor held;
        } cases[] = {{99, Model::Led_Green}, {100, Model::Led_Green}, {96, Model::Led_White}};
        for (const auto& c : cases) {
            Rig::press(c.key);
            // Checked between press and release, because the lamp is expected only while the key
            // is held.
            EXPECT_EQ(LED::getLedColor(c.key), c.held) << c.key;
            Rig::release(c.key);
            Rig::manager()->advanceClock(1000);
            rig.device->endTake();
        }
    });
}

// Freezing PGM ends a fade to black first: the screens come back from black, frozen,
// and the fade key goes dark.
TEST_F(ConsoleKeys, FreezingAScreenThatFadesToBlackEndsTheFade)
{
    inFreshProcess([] {
        Rig rig;
        const auto first = rig.device->getScreens().front();
        const auto second = rig.device->getScreens().back();
        Rig::hub()->appendSelectedScreen(first);
        Rig::hub()->appendSelectedScreen(second);
        QCoreApplication::processEvents();
        Rig::click(94);
        ASSERT_TRUE(first->getFtbEnable() && second->getFtbEnable());
        // Both screens are black at this point, so one press has to end the fade and set the
        // freeze on each of them.
        Rig::click(117);
        EXPECT_TRUE(first->isPGMFrozen());
        EXPECT_TRUE(second->isPGMFrozen());
        EXPECT_FALSE(first->getFtbEnable());
        EXPECT_FALSE(second->getFtbEnable());
        EXPECT_FALSE(layers()->ftbState());
        EXPECT_NE(LED::getLedColor(94), Model::Led_Green);
        EXPECT_EQ(LED::getLedColor(117), Model::Led_Red);
    });
}

TEST(LayerCommandKeys, TheLayerKeysAndTheEditingKeysSwitchToProgramming)
{
    // No rig is needed, as the answer depends on the key number alone. Both ends of the two key
    // ranges, 17 to 24 and 49 to 56, are tried, with 57 as the first number beyond the second
    // range.
    const struct
    {
        unsigned key;
        bool programming;
    } cases[] = {{24, true}, {17, true}, {56, true}, {49, true}, {96, true}, {93, true},
                 {138, true}, {91, false}, {99, false}, {1, false}, {57, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerCommand::isSwitchToProgramming(c.key), c.programming) << c.key;
}

// The virtual console sends the take key's press and release together: the take
// runs once, at the release.
TEST_F(ConsoleKeys, OnTheVirtualConsoleTheTakeKeyTakesAtItsRelease)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        // Has to be set before the press, since the mode decides whether the press or the release
        // starts the take.
        Rig::manager()->setIsVirtualConsoleMode(true);
        QSignalSpy taken(Rig::manager(), &Gulvar::CommandManager::signal_takeToPGM);
        Rig::press(99);
        EXPECT_EQ(taken.size(), 0);
        EXPECT_EQ(screen->getState(), Screen::Idle);
        Rig::release(99);
        EXPECT_EQ(taken.size(), 1);
        EXPECT_EQ(screen->getState(), Screen::Take);
    });
}

// A selected PGM layer holds no layer key: the selection lights no key for it.
TEST_F(ConsoleKeys, ASelectedPgmLayerGetsNoKeyLamp)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        QCoreApplication::processEvents();
        ASSERT_FALSE(screen->getPGMLayers().empty());
        const auto pgm = screen->getPGMLayers().front().first;
        ASSERT_FALSE(pgm->isBindKeyPad());
        // Kept for comparison: the test asks that selecting leaves the lamp colour as it was,
        // whatever that colour is.
        const auto colour = pgm->getLedColor();
        Rig::clearCalls();
        Rig::hub()->appendSelectedLayer(pgm, screen);
        EXPECT_EQ(pgm->getLedColor(), colour);
        EXPECT_FALSE(pgm->isBindKeyPad());
        // The shown key page stays where it was too, as there is no key to turn to.
        EXPECT_EQ(Rig::manager()->page("LayerCommand"), 0);
    });
}

// The fade key lights steady green from the start: the console gets its green channel
// without the blink flag.
TEST_F(ConsoleKeys, TheFadeKeyLightsSteadyGreenFromTheStart)
{
    inFreshProcess([] {
        TivenTest::ConsoleDouble console;
        LampWatch lamps(console);
        // Declared after the console and the watch, so it is destroyed before them and the rig
        // never outlives the console it is connected to.
        std::unique_ptr<Rig> rig;
        // The rig is built inside the watched call, because the lamp commands of interest are sent
        // while it starts up.
        lamps.after([&] { rig = std::make_unique<Rig>(true, console.port()); });
        ASSERT_TRUE(Rig::manager()->isConsoleConnected());
        EXPECT_EQ(LED::getLedColor(138), Model::Led_Green);
        // The fields are key, colour channel, on or off, and blink. Channel 2 is green, so the
        // expected command switches it on with blink 0, and the same command with blink 1 must not
        // appear.
        EXPECT_TRUE(lamps.has("led|138|2|1|0#"));
        EXPECT_FALSE(lamps.has("led|138|2|1|1#"));
    });
}

// Without an active device no slot is free: a screen's layers get the pair that no key
// matches.
TEST_F(ConsoleKeys, WithoutAnActiveDeviceNoLayerKeyIsFree)
{
    inFreshProcess([] {
        // The rig still has its device and screens; only the hub has no active device, which is
        // the case under test.
        Rig rig(false);
        ASSERT_EQ(Rig::hub()->activeDevice(), nullptr);
        const auto screen = rig.device->getScreens().front();
        EXPECT_EQ(layers()->findUnbindedKey(screen), pk(unsigned(-1), unsigned(-1)));
    });
}

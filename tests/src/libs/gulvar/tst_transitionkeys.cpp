// The take key's effect: what the device is told to switch with, and what each screen
// holds once the take is over.

#include "commandrig.h"
#include "consolefixture.h"

#include <gulvar/layercommand.h>

#include <tarvik/screencontrol.h>

#include <QCoreApplication>

using namespace gulvartest;
using Model::Screen;
using Model::ScreenswitchEffect;
using TivenTest::inFreshProcess;

namespace {

Gulvar::LayerCommand* layers()
{
    return static_cast<Gulvar::LayerCommand*>(Rig::manager()->command("LayerCommand"));
}

struct SentEffect
{
    int type = -1;
    double speed = -1;
};

} // namespace

// A lone selected screen takes with its own effect; several take together with a fade at
// the active screen's speed, and each gets its own effect back when the take is over.
TEST_F(ConsoleKeys, TakeUsesTheScreensOwnEffectUnlessSeveralAreSelected)
{
    inFreshProcess([] {
        Rig rig;
        const auto first = rig.device->getScreens().front();
        const auto second = rig.device->getScreens().back();
        for (const auto& screen : {first, second})
            Tarvik::ScreenControl(screen).updateModelData(
                {{Screen::EffectType, any(ScreenswitchEffect::Cut)}, {Screen::SwitchSpeed, any(0.5)}}, true);
        Rig::hub()->setActivedScreen(first);
        Rig::hub()->appendSelectedScreen(first);
        QCoreApplication::processEvents();

        std::vector<SentEffect> sent;
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Screen::SwitchEffect)).run([&](control::CallRecord& call) {
            const auto effect = call.valueOf(Screen::SwitchEffect)->value.cast<ScreenswitchEffect>();
            sent.push_back({int(effect.getType()), effect.getSpeed()});
        });

        Rig::click(99);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, int(ScreenswitchEffect::Cut));
        EXPECT_EQ(sent[0].speed, 0.5);
        Rig::manager()->advanceClock(500);
        rig.device->endTake();

        sent.clear();
        Rig::hub()->appendSelectedScreen(second);
        QCoreApplication::processEvents();
        Rig::click(99);
        ASSERT_EQ(sent.size(), 2u);
        for (const SentEffect& effect : sent) {
            EXPECT_EQ(effect.type, int(ScreenswitchEffect::Fade));
            EXPECT_EQ(effect.speed, 0.5);
        }
        EXPECT_EQ(int(second->getSwitchEffect().getType()), int(ScreenswitchEffect::Fade)) << "during the take";
        Rig::manager()->advanceClock(500);
        for (const auto& screen : {first, second}) {
            EXPECT_EQ(int(screen->getSwitchEffect().getType()), int(ScreenswitchEffect::Cut));
            EXPECT_EQ(screen->getSwitchEffect().getSpeed(), 0.5);
            EXPECT_EQ(screen->getState(), Screen::Idle);
        }
    });
}

// Once the device is gone, neither fade to black nor PGM freeze is shown as on.
TEST_F(ConsoleKeys, FadeToBlackAndPgmFreezeGoOffWithTheDevice)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        Rig::click(94);
        ASSERT_TRUE(layers()->ftbState());
        ASSERT_EQ(LED::getLedColor(94), Model::Led_Green);
        layers()->slot_freezePgmStateChanged(true);
        ASSERT_EQ(LED::getLedColor(117), Model::Led_Red);

        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        EXPECT_FALSE(layers()->ftbState());
        EXPECT_FALSE(layers()->freezePGMState());
        EXPECT_NE(LED::getLedColor(94), Model::Led_Green);
        EXPECT_NE(LED::getLedColor(117), Model::Led_Red);
    });
}

// The freeze key shows a frozen active screen with a steady green lamp.
TEST_F(ConsoleKeys, AFrozenActiveScreenLightsTheFreezeKeySteadyGreen)
{
    inFreshProcess([] {
        TivenTest::ConsoleDouble console;
        Rig rig(true, console.port());
        ASSERT_TRUE(startupReached(console));
        const auto screen = rig.device->getScreens().front();
        screen->setFrozen(true);
        LampWatch lamps(console);
        lamps.after([&] {
            Rig::hub()->setActivedScreen(screen);
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(LED::getLedColor(91), Model::Led_Green);
        EXPECT_TRUE(lamps.has("led|91|2|1|0#"));
        EXPECT_FALSE(lamps.has("led|91|2|1|1#"));
    });
}

// The mix key tells the device to switch the active screen with a fade.
TEST_F(ConsoleKeys, MixKeySendsTheFadeEffectToTheDevice)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Tarvik::ScreenControl(screen).updateModelData({{Screen::EffectType, any(ScreenswitchEffect::Cut)}}, true);
        Rig::hub()->setActivedScreen(screen);
        QCoreApplication::processEvents();
        Rig::clearCalls();
        Rig::click(138);
        const auto sent = Rig::callsWith(control::Api::Update, "Model::Screen", Screen::EffectType);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(int(screen->getSwitchEffect().getType()), int(ScreenswitchEffect::Fade));
    });
}

// A take or cut of regular screens alone leaves the AUX layers out of the page update.
TEST_F(ConsoleKeys, ATakeOrCutWithoutAnAuxScreenLeavesTheAuxLayersAlone)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        for (const unsigned key : {99u, 100u}) {
            Rig::hub()->notifyUpdateLayerWidget({}); // clears the pending bits
            Rig::click(key);
            EXPECT_TRUE(Rig::hub()->updateType() & Model::object_brige::PGM) << key;
            EXPECT_FALSE(Rig::hub()->updateType() & Model::object_brige::AuxLayer) << key;
            Rig::manager()->advanceClock(1000);
            rig.device->endTake();
        }
    });
}

// The match key asks the device once to match PVW to PGM on the active screen, with the
// screen in its match state while the request goes out and idle afterwards, and marks PVW
// for the next page update; without an active screen it sends nothing.
TEST_F(ConsoleKeys, MatchKeyMatchesTheActiveScreensPvwOnce)
{
    inFreshProcess([] {
        Rig rig;
        Rig::clearCalls();
        Rig::click(120);
        EXPECT_TRUE(Rig::callsWith(control::Api::Update, "Model::Screen", Screen::MatchPGM).empty()) << "no screen";

        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        QCoreApplication::processEvents();
        Rig::hub()->notifyUpdateLayerWidget({}); // clears the pending bits
        std::vector<int> statesWhileSent;
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Screen::MatchPGM)).run([&](control::CallRecord&) {
            statesWhileSent.push_back(int(screen->getState()));
        });
        Rig::clearCalls();
        Rig::click(120);
        EXPECT_EQ(Rig::callsWith(control::Api::Update, "Model::Screen", Screen::MatchPGM).size(), 1u);
        EXPECT_EQ(statesWhileSent, std::vector<int>{int(Screen::Match)});
        EXPECT_EQ(screen->getState(), Screen::Idle);
        EXPECT_TRUE(Rig::hub()->updateType() & Model::object_brige::PVW);
    });
}

// A screen in a T-bar move is not cut from the console: the cut finds no eligible screen,
// and the device is not marked as taking.
TEST_F(ConsoleKeys, CutLeavesAScreenInATBarMoveAlone)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        screen->setState(Screen::TBar);
        Model::testing::MessageCapture log;
        Rig::click(100);
        EXPECT_EQ(log.count(QtCriticalMsg, "CUT operator ERROR:No eligible screen."), 1);
        EXPECT_FALSE(rig.device->isTaking());
        EXPECT_EQ(screen->getState(), Screen::TBar);
    });
}

// A key that did nothing answers false: fade to black and PGM freeze without a selected
// screen, the effect time without an active screen, and a take the device refused.
TEST_F(ConsoleKeys, KeysThatDidNothingAnswerFalse)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_TRUE(Rig::hub()->selectedScreen().empty());
        ASSERT_EQ(Rig::hub()->activeScreen(), nullptr);
        for (const unsigned key : {94u, 117u, 110u}) {
            Rig::clearCalls();
            EXPECT_FALSE(layers()->keyPressed(key, 0)) << key;
            layers()->keyReleased(key, 0);
            EXPECT_TRUE(Rig::callsWith(control::Api::BatchUpdate, "Model::Screen", Screen::FadeToBlack).empty()) << key;
            EXPECT_TRUE(Rig::callsWith(control::Api::BatchUpdate, "Model::Screen", Screen::PGMFrozen).empty()) << key;
        }
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Screen::SwitchEffect)).refuse("take refused");
        EXPECT_FALSE(layers()->keyPressed(99, 0)) << "refused take";
        layers()->keyReleased(99, 0);
        EXPECT_FALSE(rig.device->isTaking());
    });
}

// The take key's effect: what the device is told to switch with, and what each screen
// holds once the take is over.

#include "commandrig.h"

#include <tarvik/screencontrol.h>

#include <QCoreApplication>

using namespace gulvartest;
using Model::Screen;
using Model::ScreenswitchEffect;
using TivenTest::inFreshProcess;

namespace {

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

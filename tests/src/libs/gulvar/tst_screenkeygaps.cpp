// What the screen keys send to the device around screens it does not hold: a screen it
// refused to create, and the screens of a device that is no longer active.
#include "commandrig.h"

#include <gulvar/screencommand.h>

#include <tarvik/devicecontroler.h>

using namespace gulvartest;
using Gulvar::ScreenCommand;
using Model::Screen;
using TivenTest::inFreshProcess;

namespace {

ScreenCommand* screenKeys()
{
    return static_cast<ScreenCommand*>(Rig::manager()->command("ScreenCommand"));
}

// Every call on a screen, as "Api keys", in order.
QStringList screenCalls()
{
    QStringList found;
    for (const CallRecord& call : control::CallRecorder::instance()->calls()) {
        if (call.modelClass != QLatin1String("Model::Screen"))
            continue;
        QStringList keys;
        for (const auto& value : call.values)
            keys << QString::number(value.key);
        found << control::apiName(call.api) + QLatin1Char(' ') + keys.join(QLatin1Char(','));
    }
    return found;
}

} // namespace

// The model announces a new screen before the device was asked for it; when the device
// refuses, nothing more goes out for that screen: no binding, no lamp, no release.
TEST_F(ConsoleKeys, AScreenTheDeviceRefusedIsNeitherBoundNorLit)
{
    inFreshProcess([] {
        Rig rig;
        const auto active = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(active);
        Rig::hub()->appendSelectedScreen(active);
        QCoreApplication::processEvents();
        const size_t count = rig.device->getScreens().size();

        control::testing::Script script;
        script.when(control::testing::Match().api(Api::Create).modelClass("Model::Screen")).refuse("full");
        const struct
        {
            const char* name;
            std::function<void()> action;
        } rows[] = {
            {"added from the desktop",
             [&rig] { EXPECT_FALSE(Tarvik::DeviceControler(rig.device).addScreen(false, 255, QString(), 255, 255)); }},
            {"free screen key pressed", [] { EXPECT_FALSE(screenKeys()->keyPressed(27, 0)); }},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            Rig::clearCalls();
            row.action();
            QCoreApplication::processEvents();
            EXPECT_EQ(screenCalls().join(QStringLiteral(" | ")).toStdString(), "Create ");
            EXPECT_EQ(rig.device->getScreens().size(), count);
            EXPECT_EQ(Rig::hub()->activeScreen(), active);
            EXPECT_EQ(LED::getLedColor(27), Model::Led_White);
        }
    });
}

// A screen the device refused to create was never bound or lit by the keys: its removal
// from the model sends nothing naming it, even when it came with a key pair, and the
// screen it would have replaced keeps its binding and lamp. A screen the device took
// still gives its key back when it goes: its lamp, then its pair.
TEST_F(ConsoleKeys, TheRemovalOfARefusedScreenSendsNothingNamingIt)
{
    inFreshProcess([] {
        Rig rig;
        const auto old = rig.device->getScreens().front();
        const auto oldPairs = old->getECKeyPageList();
        ASSERT_EQ(oldPairs, (QList<QPair<unsigned, unsigned>>{pk(0, 25)}));
        const auto before = rig.device->getScreens();
        const Model::QzLedColor lamp = LED::getLedColor(25);
        {
            control::testing::Script script;
            script.when(control::testing::Match().api(Api::Create).modelClass("Model::Screen")).refuse("full");
            const struct
            {
                const char* name;
                bool fixed;
                unsigned page, key;
            } rows[] = {
                {"in place of a screen, without a pair", true, 255, 255},
                {"in place of a screen, with its pair", true, 0, 25},
                {"in place of a screen, with a free pair", true, 0, 27},
                {"under a new number, with a free pair", false, 0, 27},
            };
            for (const auto& row : rows) {
                SCOPED_TRACE(row.name);
                Rig::clearCalls();
                const uchar number = row.fixed ? uchar(old->getKeyNo()) : uchar(255);
                EXPECT_FALSE(Tarvik::DeviceControler(rig.device).addScreen(row.fixed, number, QStringLiteral("New"),
                                                                           row.page, row.key));
                QCoreApplication::processEvents();
                EXPECT_EQ(screenCalls().join(QStringLiteral(" | ")).toStdString(), "Create ");
                EXPECT_EQ(rig.device->getScreens(), before);
                EXPECT_EQ(old->getECKeyPageList(), oldPairs);
                EXPECT_EQ(LED::getLedColor(25), lamp);
                EXPECT_EQ(LED::getLedColor(27), Model::Led_White);
            }
        }

        const auto added = Tarvik::DeviceControler(rig.device).addScreen(false, 255, QString(), 255, 255);
        ASSERT_TRUE(added);
        QCoreApplication::processEvents();
        ASSERT_EQ(added->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(0, 27)}));
        Rig::clearCalls();
        ASSERT_TRUE(Tarvik::DeviceControler(rig.device).removeScreen(added));
        QCoreApplication::processEvents();
        EXPECT_EQ(screenCalls().join(QStringLiteral(" | ")).toStdString(), "Remove  | Update 26 | Update 27");
        EXPECT_EQ(LED::getLedColor(27), Model::Led_White);
    });
}

// A screen key pressed while a screen key's creation waits for the device is refused: it
// reports that nothing was done, and nothing more is created or selected.
TEST_F(ConsoleKeys, AScreenKeyPressedDuringACreationIsRefused)
{
    inFreshProcess([] {
        Rig rig;
        const size_t count = rig.device->getScreens().size();
        bool pressed = false;
        control::testing::Script script;
        script.when(control::testing::Match().api(Api::Create).modelClass("Model::Screen")).times(1).run(
            [&pressed](CallRecord&) {
                EXPECT_FALSE(screenKeys()->keyPressed(25, 0)) << "the key of a screen the device holds";
                EXPECT_FALSE(screenKeys()->keyPressed(28, 0)) << "a free key";
                pressed = true;
            });
        EXPECT_TRUE(screenKeys()->keyPressed(27, 0));
        QCoreApplication::processEvents();
        ASSERT_TRUE(pressed);
        EXPECT_EQ(rig.device->getScreens().size(), count + 1);
        EXPECT_EQ(Rig::hub()->activeScreen(), ScreenCommand::findScreen(0, 27));
    });
}

// Once the device is no longer active, its screens are not the keys' business: a screen
// removed from it is not released on the keys, and a screen key finds and creates nothing.
TEST_F(ConsoleKeys, WithNoActiveDeviceTheScreenKeysLeaveTheOldDeviceAlone)
{
    inFreshProcess([] {
        Rig rig;
        const auto second = rig.device->getScreens().back();
        ASSERT_TRUE(second->isBindKeyPad());
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();

        QPair<unsigned, unsigned> pair(7, 7);
        EXPECT_FALSE(screenKeys()->getNextUnusedScreenKeyPadNo(pair));
        EXPECT_FALSE(ScreenCommand::findScreen(0, 25));

        Rig::clearCalls();
        const size_t count = rig.device->getScreens().size();
        EXPECT_FALSE(screenKeys()->keyPressed(27, 0));
        EXPECT_EQ(rig.device->getScreens().size(), count);
        EXPECT_TRUE(Tarvik::DeviceControler(rig.device).removeScreen(second));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Model::Screen", -1).empty());
        EXPECT_TRUE(Rig::callsWith(Api::Create, "Model::Screen", -1).empty());
    });
}

// A screen left without a key (all 32 pairs taken) has no lamp to follow the active
// screen: making it active sends it no lamp.
TEST_F(ConsoleKeys, AnActiveScreenWithoutAKeyGetsNoLamp)
{
    inFreshProcess([] {
        Rig rig(false);
        while (rig.device->getScreens().size() < 33)
            rig.device->addScreen();
        rig.activate();
        const auto unbound = rig.device->getScreens().back();
        ASSERT_FALSE(unbound->isBindKeyPad());
        const Model::QzLedColor before = unbound->getLedColor();
        Rig::clearCalls();
        Rig::hub()->setActivedScreen(unbound);
        QCoreApplication::processEvents();
        EXPECT_EQ(unbound->getLedColor(), before);
        for (const CallRecord& call : Rig::callsWith(Api::Update, "Model::Screen", Screen::LedColor)) {
            EXPECT_NE(call.object.address, unbound.get()) << call.summary().toStdString();
        }
    });
}

// At the screen limit a free key is refused: the key reports it, and the device is not asked.
TEST_F(ConsoleKeys, AFreeScreenKeyAtTheLimitIsRefusedWithoutAskingTheDevice)
{
    inFreshProcess([] {
        Rig rig;
        while (!Tarvik::DeviceControler(rig.device).isScreenLimited() && rig.device->getScreens().size() < 40)
            rig.device->addScreen();
        ASSERT_TRUE(Tarvik::DeviceControler(rig.device).isScreenLimited());
        QPair<unsigned, unsigned> free;
        ASSERT_TRUE(screenKeys()->getNextUnusedScreenKeyPadNo(free));
        Rig::clearCalls();
        EXPECT_FALSE(screenKeys()->keyPressed(free.second, free.first));
        EXPECT_TRUE(Rig::callsWith(Api::Create, "Model::Screen", -1).empty());
        EXPECT_FALSE(ScreenCommand::findScreen(free.first, free.second));
    });
}

// What the console commands send to the device for their lamps and key bindings: only
// what the model does not hold yet, and for a new preset only after the device created it.
#include "commandrig.h"

#include <model/connector.h>

#include <tarvik/devicecontroler.h>

using namespace gulvartest;
using Model::Preset;
using TivenTest::inFreshProcess;

namespace {

// Updates of that class whose map holds the lamp colour or the key binding.
int lampUpdates(const QString& modelClass, int colourKey, int bindKey)
{
    int count = 0;
    for (const CallRecord& call : control::CallRecorder::instance()->calls(Api::Update))
        count += call.modelClass.contains(modelClass) && (call.hasKey(colourKey) || call.hasKey(bindKey));
    return count;
}

std::vector<CallRecord> presetCalls()
{
    std::vector<CallRecord> found;
    for (const CallRecord& call : control::CallRecorder::instance()->calls())
        if (call.modelClass.contains("Preset"))
            found.push_back(call);
    return found;
}

} // namespace

// Each command restates its lamps on every refresh; a second refresh with nothing changed
// sends no lamp or binding, while an action key still reaches the device every time.
TEST_F(ConsoleKeys, LampsAndBindingsTheModelAlreadyHoldsAreNotSentAgain)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        struct Row
        {
            const char* name;
            const char* modelClass;
            int colourKey;
            int bindKey;
            std::function<void()> action;
        };
        const Row rows[] = {
            {"input keys refreshed", "Input", Model::Input::LedColor, Model::Input::KeyPageAdd,
             [] { Rig::manager()->updateKeyPad(QStringLiteral("InputCommand"), true); }},
            {"active screen set", "Screen", Model::Screen::LedColor, Model::Screen::KeyPageAdd,
             [screen] {
                 Rig::hub()->setActivedScreen(screen);
                 QCoreApplication::processEvents();
             }},
            {"preset key pressed", "Preset", Preset::LedColor, Preset::KeyPageAdd, [] { Rig::click(40); }},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            row.action();
            Rig::clearCalls();
            row.action();
            EXPECT_EQ(lampUpdates(row.modelClass, row.colourKey, row.bindKey), 0);
        }
        EXPECT_EQ(Rig::callsWith(Api::Update, "Preset", Preset::RecallToPVW).size()
                      + Rig::callsWith(Api::Update, "Preset", Preset::RecallToPGM).size(),
                  1u)
            << "the preset key recalled its preset again";

        // A lamp that changes is sent once.
        const auto input = rig.device->getInputs().front();
        ASSERT_FALSE(input->getConnectors().isEmpty());
        const auto connector = input->getConnectors().first();
        const Model::QzLedColor before = input->getLedColor();
        Rig::clearCalls();
        connector->setActived(!connector->isActived());
        QCoreApplication::processEvents();
        EXPECT_NE(input->getLedColor(), before);
        EXPECT_EQ(lampUpdates("Input", Model::Input::LedColor, Model::Input::KeyPageAdd), 1);
    });
}

// The model holds a new preset before the device was asked to create it, and drops it
// again when the device refuses: its key binding and lamp go out only after an accepted
// Create, and a refused one sends nothing more for it.
TEST_F(ConsoleKeys, ANewPresetIsBoundAndLitOnlyAfterTheDeviceCreatedIt)
{
    inFreshProcess([] {
        Rig rig;
        const std::vector<std::shared_ptr<Model::Screen>> screens{rig.device->getScreens().front()};
        QString error;
        {
            control::testing::Script script;
            script.when(control::testing::Match().api(Api::Create).modelClass("Model::Preset")).refuse("full");
            Rig::clearCalls();
            EXPECT_FALSE(Tarvik::DeviceControler(rig.device).createPreset(screens, {}, Preset::FromPVW, 9, error));
            QCoreApplication::processEvents();
            EXPECT_FALSE(rig.device->findPreset(9));
            const auto sent = presetCalls();
            ASSERT_EQ(sent.size(), 1u) << "only the refused Create";
            EXPECT_EQ(sent.front().api, Api::Create);
        }

        Rig::clearCalls();
        const auto created = Tarvik::DeviceControler(rig.device).createPreset(screens, {}, Preset::FromPVW, 9, error);
        ASSERT_TRUE(created);
        QCoreApplication::processEvents();
        const auto sent = presetCalls();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent.at(0).api, Api::Create);
        EXPECT_EQ(sent.at(1).api, Api::Update);
        EXPECT_TRUE(sent.at(1).hasKey(Preset::KeyPageAdd));
        EXPECT_TRUE(sent.at(1).hasKey(Preset::LedColor));
        EXPECT_TRUE(created->isBindKeyPad());
        EXPECT_EQ(created->getLedColor(), Model::Led_Green);
    });
}

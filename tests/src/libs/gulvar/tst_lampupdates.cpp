// What the console commands send to the device for their lamps and key bindings: only
// what the model does not hold yet, once per object, for a new preset only after the
// device created it, and nothing for a device read that brings what the model holds.
#include "commandrig.h"

#include <model/connector.h>

#include <model/devicelist.h>
#include <model/layer.h>
#include <model/screen.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>

using namespace gulvartest;
using Model::Layer;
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

// A selection of several layers restates each layer's lamp once: a layer that stays
// selected is sent nothing (not yellow first and green again), the one added goes green
// in one update, and a screen-wide restatement with nothing changed sends no lamp.
TEST_F(ConsoleKeys, EachLayerGetsItsFinalLampOnceAndAnUnchangedOneNothing)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().back();
        const auto added = screen->addLayer();
        added->setWindowRect(QRect(1920, 0, 960, 540));
        screen->bind2PVW(added);
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        const auto pvw = screen->getPVWLayers();
        ASSERT_GE(pvw.size(), 2u);
        const auto first = pvw.at(0);
        const auto second = pvw.at(1);
        ASSERT_TRUE(first->isBindKeyPad() && second->isBindKeyPad());
        Rig::hub()->clearLayerList();
        Rig::hub()->appendSelectedLayer(first, screen);
        QCoreApplication::processEvents();
        ASSERT_EQ(first->getLedColor(), Model::Led_Green);

        const auto lampsOf = [](const std::shared_ptr<Model::Layer>& layer) {
            std::vector<int> colours;
            for (const CallRecord& call : Rig::callsWith(Api::Update, "Layer", Model::Layer::LedColor))
                if (call.object.address == layer.get())
                    colours.push_back(call.valueOf(Model::Layer::LedColor)->value.cast<int>());
            return colours;
        };
        Rig::clearCalls();
        Rig::hub()->appendSelectedLayer(second, screen);
        QCoreApplication::processEvents();
        EXPECT_EQ(lampsOf(first), std::vector<int>{});
        EXPECT_EQ(lampsOf(second), std::vector<int>{int(Model::Led_Green)});

        Rig::clearCalls();
        Rig::hub()->setActivedScreen(screen);
        QCoreApplication::processEvents();
        EXPECT_EQ(lampUpdates("Layer", Model::Layer::LedColor, Model::Layer::KeyPageAdd), 0);
    });
}

// A new screen selected before its queued binding runs is bound and lit green in one
// update; the selection's own lamp update then has nothing to send.
TEST_F(ConsoleKeys, ANewSelectedScreenIsBoundAndLitInOneUpdate)
{
    inFreshProcess([] {
        Rig rig;
        QCoreApplication::processEvents();
        Rig::clearCalls();
        const auto screen = Tarvik::DeviceControler(rig.device).addScreen(false, 255, QString(), 255, 255);
        ASSERT_TRUE(screen);
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->clearScreenList(false);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        const auto lamps = Rig::callsWith(Api::Update, "Screen", -1);
        ASSERT_EQ(lamps.size(), 1u);
        EXPECT_TRUE(lamps.front().hasKey(Model::Screen::KeyPageAdd));
        EXPECT_EQ(lamps.front().valueOf(Model::Screen::LedColor)->value.cast<int>(), int(Model::Led_Green));
        EXPECT_TRUE(screen->isBindKeyPad());
    });
}

// A device read that finds what the model holds sends the device nothing: the screens,
// layers and presets the copy takes out and puts back are neither released nor bound
// again, and no key table goes out.
TEST_F(ConsoleKeys, ADeviceReadThatFindsWhatTheModelHoldsSendsNothing)
{
    inFreshProcess([] {
        Rig rig;
        Model::DeviceList::instance()->append(rig.device);
        const auto screen = rig.device->getScreens().back();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->appendSelectedScreen(screen);
        QCoreApplication::processEvents();
        ASSERT_FALSE(rig.device->getPresets().empty());
        ASSERT_FALSE(screen->getPVWLayers().empty());
        ASSERT_TRUE(rig.device->getPresets().front()->isBindKeyPad());
        ASSERT_TRUE(screen->isBindKeyPad() && screen->getPVWLayers().front()->isBindKeyPad());
        QString error;
        const auto fresh = Model::Device::fromDescription(rig.device->serailize(), error);
        ASSERT_TRUE(fresh) << error.toStdString();
        Rig::clearCalls();
        ModelDataCheck::instance()->refreshDeviceInfo(fresh);
        QCoreApplication::processEvents();
        QStringList sent;
        for (const CallRecord& call : control::CallRecorder::instance()->calls())
            if (call.api != Api::Query)
                sent << control::apiName(call.api) + QLatin1Char(' ') + call.modelClass;
        EXPECT_EQ(sent.join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_TRUE(rig.device->getPresets().front()->isBindKeyPad());
        EXPECT_TRUE(rig.device->getScreens().back()->isBindKeyPad());
    });
}

// The input keys show one page at a time: an input bound on the hidden page is sent no
// lamp when its signal changes, and gets it once the page keys bring its page up.
TEST_F(ConsoleKeys, AnInputOnTheHiddenPageIsLitOnlyOnceItsPageIsShown)
{
    inFreshProcess([] {
        Rig rig(false);
        const auto input = rig.device->getInputs().front();
        ASSERT_FALSE(input->getConnectors().isEmpty());
        const auto connector = input->getConnectors().first();
        input->setECKeyPageNo(pk(1, 41));
        connector->setActived(false);
        rig.activate();
        ASSERT_EQ(Rig::manager()->page(QStringLiteral("InputCommand")), 0);
        ASSERT_EQ(input->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(1, 41)}));

        Rig::clearCalls();
        connector->setActived(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(input->getLedColor(), Model::Led_White);
        EXPECT_EQ(lampUpdates("Input", Model::Input::LedColor, Model::Input::KeyPageAdd), 0);

        Rig::click(86);
        QCoreApplication::processEvents();
        ASSERT_EQ(Rig::manager()->page(QStringLiteral("InputCommand")), 1);
        EXPECT_EQ(input->getLedColor(), Model::Led_Yellow);
        EXPECT_EQ(lampUpdates("Input", Model::Input::LedColor, Model::Input::KeyPageAdd), 1);
    });
}

// One layer selected on its own turns the input keys to the page of the input that feeds
// it; a layer of another kind of source whose number matches a bound input turns nothing.
TEST_F(ConsoleKeys, ASelectedLayerTurnsTheInputKeysToThePageOfItsInput)
{
    const struct
    {
        const char* name;
        Layer::LayerSourceType source;
        int page;
    } cases[] = {{"input source", Layer::InputSource, 1}, {"other source", Layer::PassiveSource, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inFreshProcess([&c] {
            Rig rig(false);
            const auto input = rig.device->getInputs().front();
            input->setECKeyPageNo(pk(1, 41));
            rig.activate();
            ASSERT_EQ(Rig::manager()->page(QStringLiteral("InputCommand")), 0);
            const auto screen = rig.device->getScreens().front();
            const auto layer = screen->getPVWLayers().front();
            layer->setLayerSource(c.source, uchar(input->getKeyNo()));
            Rig::hub()->setActivedScreen(screen);
            Rig::hub()->appendSelectedLayer(layer, screen);
            QCoreApplication::processEvents();
            EXPECT_EQ(Rig::manager()->page(QStringLiteral("InputCommand")), c.page);
        });
    }
}

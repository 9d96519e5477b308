// The device controller's refresh checks of single objects (what a failed own check removes
// and what it only reports) and its identity predicates.

#include "refreshfixture.h"

#include <devicerig.h>
#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/input.h>
#include <model/preset.h>
#include <model/slot.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using tarviktest::ControlFixture;
using tarviktest::countCalls;
using tarviktest::RefreshFixture;

// An input or preset that fails its own check is removed on the device and in the model;
// a screen or AUX screen that fails it is only reported, so the user's layout survives.
TEST_F(RefreshFixture, theRefreshRemovesBrokenInputsAndPresetsButKeepsBrokenScreens)
{
    const auto brokenInput = device->findInput(3);
    const auto keptInput = device->findInput(2);
    const auto brokenPreset = device->findPreset(2);
    const auto keptPreset = device->findPreset(1);
    ASSERT_TRUE(brokenInput && keptInput && brokenPreset && keptPreset && screen);
    ASSERT_FALSE(device->getAuxScreens().empty());
    const auto aux = device->getAuxScreens().front();
    brokenInput->setKeyNo(255);
    brokenPreset->setKeyNo(Preset::kNoPreset);
    screen->setKeyNo(255);
    aux->setKeyNo(255);
    const int screens = int(device->getScreens().size());
    const int auxScreens = int(device->getAuxScreens().size());

    ASSERT_TRUE(refresh());

    EXPECT_FALSE(device->getInputs().contains(brokenInput));
    EXPECT_TRUE(device->getInputs().contains(keptInput));
    EXPECT_EQ(removals(QStringLiteral("Model::Input")), 1);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove input: 255")), 1);

    const auto presets = device->getPresets();
    EXPECT_EQ(std::count(presets.begin(), presets.end(), brokenPreset), 0);
    EXPECT_EQ(std::count(presets.begin(), presets.end(), keptPreset), 1);
    EXPECT_EQ(removals(QStringLiteral("Model::Preset")), 1);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove preset: 65535")), 1);

    EXPECT_EQ(int(device->getScreens().size()), screens);
    EXPECT_EQ(int(device->getAuxScreens().size()), auxScreens);
    EXPECT_EQ(device->getScreens().front(), screen);
    EXPECT_EQ(removals(QStringLiteral("Model::Screen")), 0);
    EXPECT_EQ(removals(QStringLiteral("Model::AuxScreen")), 0);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove screen: 255")), 2);
    // Objects that pass their check are neither reported nor removed.
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove input:")), 1);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove preset:")), 1);
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("[DeviceControler] remove screen:")), 2);
}

// Duplicates are two different objects of one number; an object is never its own duplicate.
TEST_F(ControlFixture, duplicatesAreDifferentObjectsOfOneNumber)
{
    const auto a = device->addScreen();
    const auto b = device->addScreen();
    b->setKeyNo(a->getKeyNo());
    const auto c = device->addScreen();
    c->setKeyNo(uchar(a->getKeyNo() + 1));
    EXPECT_TRUE(DeviceControler::isSameScreen(a, b));
    EXPECT_FALSE(DeviceControler::isSameScreen(a, a));
    EXPECT_FALSE(DeviceControler::isSameScreen(a, c));
    EXPECT_FALSE(DeviceControler::isSameScreen(a, nullptr));
    EXPECT_FALSE(DeviceControler::isSameScreen(nullptr, a));

    const auto auxA = std::make_shared<AuxScreen>();
    const auto auxB = std::make_shared<AuxScreen>();
    const auto auxC = std::make_shared<AuxScreen>();
    auxA->setKeyNo(4);
    auxB->setKeyNo(4);
    auxC->setKeyNo(5);
    EXPECT_TRUE(DeviceControler::isSameAuxScreen(auxA, auxB));
    EXPECT_FALSE(DeviceControler::isSameAuxScreen(auxA, auxA));
    EXPECT_FALSE(DeviceControler::isSameAuxScreen(auxA, auxC));
    EXPECT_FALSE(DeviceControler::isSameAuxScreen(nullptr, auxA));
    EXPECT_FALSE(DeviceControler::isSameAuxScreen(auxA, nullptr));

    const auto p1 = device->findPreset(1);
    const auto p2 = device->findPreset(2);
    ASSERT_TRUE(p1 && p2);
    EXPECT_FALSE(DeviceControler::isSamePreset(p1, p2));
    EXPECT_FALSE(DeviceControler::isSamePreset(p1, p1));
    p2->setKeyNo(1);
    EXPECT_TRUE(DeviceControler::isSamePreset(p1, p2));
    EXPECT_FALSE(DeviceControler::isSamePreset(p1, nullptr));
    EXPECT_FALSE(DeviceControler::isSamePreset(nullptr, p2));
}

// Slots of two devices are the same slot when type and position agree.
TEST_F(ControlFixture, slotsAreTheSameByTypeAndPosition)
{
    auto other = Model::testing::makeDemoDevice();
    const auto mine = device->getSlot(0);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(DeviceControler::isSameSlot(mine, mine));
    EXPECT_TRUE(DeviceControler::isSameSlot(mine, other->getSlot(0)));
    EXPECT_FALSE(DeviceControler::isSameSlot(mine, other->getSlot(1))); // same type, other place
    other->getSlot(0)->setType(Slot::OutputCard);
    EXPECT_FALSE(DeviceControler::isSameSlot(mine, other->getSlot(0))); // same place, other type
    EXPECT_FALSE(DeviceControler::isSameSlot(mine, nullptr));
    EXPECT_FALSE(DeviceControler::isSameSlot(nullptr, mine));
}

// A screen or AUX screen the model has no number left for is not created, and nothing
// is sent for it.
TEST_F(ControlFixture, aScreenWithoutAFreeNumberIsNotSent)
{
    DeviceControler c(device);
    const auto screens = device->getScreens();
    const auto auxScreens = device->getAuxScreens();
    clearCalls();
    EXPECT_FALSE(c.addScreen(true, 255, QStringLiteral("S"), 255, 255));
    EXPECT_FALSE(c.addAuxScreen(true, 255, QStringLiteral("A")));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(device->getScreens(), screens);
    EXPECT_EQ(device->getAuxScreens(), auxScreens);
}

// ------------------------------------------------------------------ outputs on a multiviewer card

// The rig with its third card made a multiviewer card whose connectors carry nothing.
class MvrCardOutputs : public Model::testing::ModelFixture
{
protected:
    void install(bool auxOnMvrCard)
    {
        Model::testing::installRigCatalogue(auxOnMvrCard);
        device = Model::testing::makeRigDevice();
        DeviceControler c(device);
        for (uchar k = 0; k < 4; ++k)
            c.deleteInterface(2, k);
        device->getSlot(2)->setType(Slot::MVRCard);
        control::CallRecorder::instance()->clear();
    }

    std::shared_ptr<Device> device;
};

TEST_F(MvrCardOutputs, deletingWhatAConnectorCarriesFreesIt)
{
    install(true);
    const auto slot = device->getSlot(2);
    EXPECT_TRUE(device->findOutputs(slot).isEmpty());
    for (const auto& connector : slot->getConnectors()) {
        EXPECT_FALSE(connector->used()) << int(connector->getPosition());
    }
    // The other cards keep theirs; a slot that is not there is passed over.
    EXPECT_EQ(device->findOutputs(device->getSlot(1)).size(), 4);
    DeviceControler(device).deleteInterface(9, 0);
    DeviceControler(device).deleteInterface(0, 1);
    EXPECT_EQ(device->getInputs().size(), 3);
    EXPECT_TRUE(control::CallRecorder::instance()->size() > 0);
}

// Only the configured AUX connector of the multiviewer card carries an output, and only
// while the configuration allows AUX outputs there; the others belong to the multiviewer.
TEST_F(MvrCardOutputs, onlyTheAllowedAuxConnectorTakesAnOutput)
{
    for (const bool allowed : {true, false}) {
        install(allowed);
        DeviceControler c(device);
        MessageCapture log;
        for (unsigned short k = 0; k < 4; ++k) {
            const bool expected = allowed && k == 2;
            EXPECT_EQ(c.addOutputputForConnector(2, k), expected) << allowed << " connector " << k;
        }
        EXPECT_EQ(log.countContaining(QtDebugMsg, QStringLiteral("Connector is used in MVR.")), allowed ? 3 : 4);
        EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Output")), allowed ? 1 : 0) << allowed;
        const auto outputs = device->findOutputs(device->getSlot(2));
        ASSERT_EQ(outputs.size(), allowed ? 1 : 0);
        if (allowed) {
            EXPECT_EQ(outputs.front()->getOutputType(), Output::AuxOutput);
        }
    }
}

// Without the model's description the multiviewer card's connectors cannot be judged,
// so none of them takes an output.
TEST_F(MvrCardOutputs, anUndescribedModelGivesNoOutputOnTheMultiviewerCard)
{
    install(true);
    device->setModelID(0x7ff1);
    ASSERT_EQ(DeviceConfigManager::instance()->findDeviceConfigByID(0x7ff1), nullptr);
    MessageCapture log;
    EXPECT_FALSE(DeviceControler(device).addOutputputForConnector(2, 2));
    EXPECT_EQ(log.countContaining(QtDebugMsg, QStringLiteral("Device xml is not find.")), 1);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

} // namespace

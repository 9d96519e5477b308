// The device controller's refresh checks of single objects (what a failed own check removes
// and what it only reports) and its identity predicates.

#include "controlfixture.h"

#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <model/auxscreen.h>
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

// An input or preset that fails its own check is removed on the device and in the model;
// a screen or AUX screen that fails it is only reported, so the user's layout survives.
TEST_F(ControlFixture, theRefreshRemovesBrokenInputsAndPresetsButKeepsBrokenScreens)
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

    MessageCapture log;
    clearCalls();
    ASSERT_TRUE(DeviceControler(device).refreshModelInfo());

    EXPECT_FALSE(device->getInputs().contains(brokenInput));
    EXPECT_TRUE(device->getInputs().contains(keptInput));
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Input")), 1);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove input: 255")), 1);

    const auto presets = device->getPresets();
    EXPECT_EQ(std::count(presets.begin(), presets.end(), brokenPreset), 0);
    EXPECT_EQ(std::count(presets.begin(), presets.end(), keptPreset), 1);
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Preset")), 1);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove preset: 65535")), 1);

    EXPECT_EQ(int(device->getScreens().size()), screens);
    EXPECT_EQ(int(device->getAuxScreens().size()), auxScreens);
    EXPECT_EQ(device->getScreens().front(), screen);
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::Screen")), 0);
    EXPECT_EQ(countCalls(Api::Remove, QStringLiteral("Model::AuxScreen")), 0);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove screen: 255")), 2);
    // Objects that pass their check are neither reported nor removed.
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove input:")), 1);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove preset:")), 1);
    EXPECT_EQ(log.countContaining(QtCriticalMsg, QStringLiteral("[DeviceControler] remove screen:")), 2);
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

} // namespace

// A preset made without a device, and the take mark a device never confirmed: dropped
// after the effect and its grace time, and only for the take that armed it.

#include "controlfixture.h"

#include <eventwait.h>

#include <tarvik/devicecontroler.h>

#include <model/preset.h>

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Tarvik::DeviceControler;
using tarviktest::ControlFixture;

// Without a device there is nothing to hold the preset: none is made and nothing is sent.
TEST_F(ControlFixture, aPresetWithoutADeviceIsNotMade)
{
    QString error;
    EXPECT_FALSE(DeviceControler(nullptr).createPreset({screen}, device->getAuxScreens(), Model::Preset::FromPVW, 3,
                                                       error));
    EXPECT_TRUE(calls().empty());
}

// The first take is confirmed and a second one starts before the first one's time is up:
// when that time comes the second take keeps its mark; its own unconfirmed mark goes later.
TEST_F(ControlFixture, anUnconfirmedTakeMarkIsDroppedOnlyForTheTakeThatArmedIt)
{
    QObject context;
    device->startTake();
    DeviceControler::dropUnconfirmedTakeMark(&context, device, 0);
    // Armed after the first take's timer with the same time, so it runs right after it.
    bool looked = false;
    bool laterTakeMarked = false;
    QTimer::singleShot(5000, &context, [&] {
        looked = true;
        laterTakeMarked = device->isTaking();
    });
    device->endTake();
    device->startTake();
    DeviceControler::dropUnconfirmedTakeMark(&context, device, 0);

    ASSERT_TRUE(tiventest::waitUntil([&] { return looked; }));
    EXPECT_TRUE(laterTakeMarked);
    EXPECT_TRUE(tiventest::waitUntil([&] { return !device->isTaking(); }));
}

} // namespace

// Copying a model onto its device: what the replayed screens and AUX screens keep of the
// project's screens, and cancelling an operation.

#include "controlfixture.h"

#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <control/operationaccessor.h>
#include <model/auxscreen.h>
#include <model/objectbrige.h>
#include <model/output.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using control::Api;
using control::CallRecord;
using control::testing::Match;
using control::testing::Script;
using Model::testing::MessageCapture;
using Tarvik::DeviceControler;
using tarviktest::ControlFixture;
using tarviktest::countCalls;

class DeviceCopyGaps : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        object_brige::instance()->setActiveDevice(device);
        clearCalls();
    }

    void replayScreens(bool refused);
    void replayAuxScreens(bool refused);
};

// The project's screen settings the full detail gave the device are held by the screen
// that replaces it; when the device refused the full detail, the new screen does not
// claim them.
void DeviceCopyGaps::replayScreens(bool refused)
{
    const auto source = device->findScreen(0);
    ASSERT_TRUE(source);
    ASSERT_NE(source->getSwitchEffect().getType(), ScreenswitchEffect::WipeLeft);
    source->setSwitchEffect(ScreenswitchEffect::WipeLeft);
    source->setZOrder(5);
    source->setFrozen(true);
    source->setPhysicalScreenUnit(ScreenBase::Millimetre);
    source->setPhysicalScreenEnable(true);
    source->setTestPattern(3);

    Script script;
    if (refused)
        script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(Screen::FullDetail))
            .refuse("busy");
    ASSERT_TRUE(DeviceControler(device).copyScreenDataToDevice());

    const auto target = device->findScreen(0);
    ASSERT_TRUE(target);
    ASSERT_NE(target, source) << "the copy replaces the screen";
    EXPECT_EQ(target->getName(), source->getName());
    EXPECT_EQ(target->getSwitchEffect().getType() == ScreenswitchEffect::WipeLeft, !refused);
    EXPECT_EQ(target->getZOrder() == 5, !refused);
    EXPECT_EQ(target->isFrozen(), !refused);
    EXPECT_EQ(target->getPhysicalScreenUnit() == ScreenBase::Millimetre, !refused);
    EXPECT_EQ(target->getPhysicalScreenEnable(), !refused);
    EXPECT_EQ(target->getTestPattern() == 3u, !refused);
}

TEST_F(DeviceCopyGaps, aReplayedScreenHoldsTheSettingsTheDeviceTook)
{
    replayScreens(false);
}

TEST_F(DeviceCopyGaps, aReplayedScreenWhoseDetailWasRefusedClaimsNoSettings)
{
    replayScreens(true);
}

void DeviceCopyGaps::replayAuxScreens(bool refused)
{
    ASSERT_FALSE(device->getAuxScreens().empty());
    const auto source = device->getAuxScreens().front();
    source->setTestPattern(3);
    source->setFollowedPreset(!source->getFollowedPreset());
    const bool followed = source->getFollowedPreset();

    Script script;
    if (refused)
        script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::AuxScreen")).hasKey(AuxScreen::FullDetail))
            .refuse("busy");
    ASSERT_TRUE(DeviceControler(device).copyAUXDataToDevice());

    ASSERT_EQ(device->getAuxScreens().size(), 1u);
    const auto target = device->getAuxScreens().front();
    ASSERT_NE(target, source) << "the copy replaces the AUX screen";
    EXPECT_EQ(target->getTestPattern() == 3u, !refused);
    EXPECT_EQ(target->getFollowedPreset() == followed, !refused);
}

TEST_F(DeviceCopyGaps, aReplayedAuxScreenHoldsTheSettingsTheDeviceTook)
{
    replayAuxScreens(false);
}

TEST_F(DeviceCopyGaps, aReplayedAuxScreenWhoseDetailWasRefusedClaimsNoSettings)
{
    replayAuxScreens(true);
}

// An output whose full detail the device refuses ends the copy at the output step: the
// outputs after it and the screens do not go.
TEST_F(DeviceCopyGaps, aRefusedOutputStopsTheCopyBeforeTheScreens)
{
    ASSERT_GE(device->getOutputs().size(), 2);
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Output")).hasKey(Output::FullDetail))
        .refuse("gone");
    auto outputs = device->getOutputs();
    EXPECT_FALSE(DeviceControler(device).copyOutputDataToDevice(outputs));
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::Output")), 1);

    clearCalls();
    MessageCapture log;
    EXPECT_FALSE(DeviceControler(device).copyModelToDevice());
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("fail to set output data to device.")), 1);
    EXPECT_EQ(countCalls(Api::Update, QStringLiteral("Model::Output")), 1);
    EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Screen")), 0);
}

// A refusal while a screen is replayed ends the screen step with false: a layer put on
// PVW or PGM, or a logo position of either bus. The screens after it are not replayed.
TEST_F(DeviceCopyGaps, aRefusalInAReplayedScreenStopsTheScreenStep)
{
    const std::pair<const char*, int> rows[] = {
        {"PVW layer", Screen::PutOnPVW},
        {"PGM layer", Screen::PutOnPGM},
        {"PVW logo position", Screen::PVWLogoPos},
        {"PGM logo position", Screen::PGMLogoPos},
    };
    for (const auto& row : rows) {
        SetUp();
        ASSERT_GE(device->getScreens().size(), 2u);
        ASSERT_FALSE(screen->getPVWLayers().empty());
        ASSERT_FALSE(screen->getPGMLayers().empty());
        screen->bindLogo2PVW(device->findLogo(0));
        screen->setPVWLogoPos(QPoint(20, 30));
        screen->bindLogo2PGM(device->findLogo(0));
        screen->setPGMLogoPos(QPoint(40, 50));
        Script script;
        script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(row.second))
            .refuse("busy");
        EXPECT_FALSE(DeviceControler(device).copyScreenDataToDevice()) << row.first;
        EXPECT_EQ(countCalls(Api::Create, QStringLiteral("Model::Screen")), 1) << row.first;
        EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), row.second), 1) << row.first;
        TearDown();
    }
}

// A screen or AUX screen the device does not create fails its step, also when it has no
// outputs or layers to join, and the project's screen is not described to the device.
TEST_F(DeviceCopyGaps, aRefusedScreenOrAuxScreenFailsItsStep)
{
    struct Row
    {
        const char* name;
        QString modelClass;
        std::function<void()> leaveOneEmpty;
        std::function<bool()> step;
    };
    const std::vector<Row> rows = {
        {"screens", QStringLiteral("Model::Screen"),
         [this] {
             for (const auto& s : device->getScreens()) {
                 ASSERT_TRUE(device->removeScreen(s));
             }
             emptyScreen();
         },
         [this] { return DeviceControler(device).copyScreenDataToDevice(); }},
        {"AUX screens", QStringLiteral("Model::AuxScreen"),
         [this] {
             ASSERT_TRUE(device->removeAuxScreen(device->getAuxScreens().front()));
             ASSERT_TRUE(device->addAuxScreen(true, 3, QStringLiteral("Empty AUX")));
         },
         [this] { return DeviceControler(device).copyAUXDataToDevice(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.leaveOneEmpty();
        Script script;
        script.when(Match().api(Api::Create).modelClass(row.modelClass)).refuse("full");
        EXPECT_FALSE(row.step());
        EXPECT_EQ(countCalls(Api::Create, row.modelClass), 1);
        EXPECT_EQ(countCalls(Api::Update, row.modelClass), 0);
        TearDown();
    }
}

// Without a device every step of the copy fails, and nothing is sent.
TEST_F(DeviceCopyGaps, withoutADeviceNoCopyStepRuns)
{
    DeviceControler none(nullptr);
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"whole model", [&] { return none.copyModelToDevice(); }},
        {"screens", [&] { return none.copyScreenDataToDevice(); }},
        {"AUX screens", [&] { return none.copyAUXDataToDevice(); }},
        {"layers", [&] { return none.copyLayerDataToDevice(); }},
        {"materials", [&] { return none.copyLogoAndBkgDataToDevice(); }},
        {"presets", [&] { return none.copyPresetDataToDevice(); }},
        {"multiviewer windows", [&] { return none.copyMVRItemDataToDevice(); }},
    };
    for (const auto& step : steps) {
        EXPECT_FALSE(step.second()) << step.first;
    }
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// Only the operation that runs now can be cancelled: other codes, or none, register no
// cancel and say why in the log.
TEST_F(DeviceCopyGaps, cancellingAnOperationThatDoesNotRunRegistersNothing)
{
    auto* accessor = OperationAccessor::instance();
    ASSERT_TRUE(accessor->getOperationSetting().m_vecOperCodes.empty()) << "no operation runs";
    const std::vector<std::vector<unsigned char>> cases{{4, 10}, {7}, {}};
    for (const auto& codes : cases) {
        MessageCapture log;
        DeviceControler(device).cancelOperator(codes);
        EXPECT_EQ(log.countContaining(QtDebugMsg, QStringLiteral("cancel failed:")), 1) << codes.size();
        if (!codes.empty()) {
            EXPECT_FALSE(accessor->findCancelOpertion({codes.front(), codes.back()})) << int(codes.front());
        }
    }
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

} // namespace

// The screen controller's output placement at a point, what a joined output takes from
// its screen, the refusals of an output that is gone, and the physical rectangle of a
// screen.

#include "controlfixture.h"

#include <tarvik/screencontrol.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::ScreenControl;
using tarviktest::ControlFixture;

using ScreenOutputPlacement = ControlFixture;

int countApiCalls(Api api, const QString& modelClass, int key)
{
    int n = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        n += call.api == api && call.modelClass == modelClass && call.hasKey(key);
    return n;
}

TEST_F(ScreenOutputPlacement, placingAtAPointMovesTheOutputThenJoinsIt)
{
    auto fresh = emptyScreen();
    ScreenControl control(fresh);
    const auto first = device->findOutput(6);
    const auto second = device->findOutput(7);
    ASSERT_TRUE(first && second);
    const auto order = first->getOrder();

    ASSERT_TRUE(control.addOutput(first, QPoint(0, 1080), false));
    EXPECT_EQ(first->getOrgPoint(), QPoint(0, 1080));
    EXPECT_EQ(first->getOrder(), order) << "the point form sets no grid position";
    EXPECT_TRUE(fresh->containsOutput(first));
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Output"), Output::OrgPoint), 1);
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Screen"), Screen::OutputJoined), 1);
    // The first output gives the screen its resolution, in the model only.
    EXPECT_EQ(fresh->getFrameRate(), first->getFrameRate());
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Screen"), Screen::Resolution), 0);

    // An output already at the origin is joined without a position update.
    second->setOrgPoint(QPoint(1920, 1080));
    clearCalls();
    ASSERT_TRUE(control.addOutput(second, QPoint(1920, 1080), false));
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Output"), Output::OrgPoint), 0);
    EXPECT_TRUE(fresh->containsOutput(second));
}

// A joined output takes the screen's test pattern; an output joined after the first also
// takes the first one's colour space and sample rate, and the first keeps its own.
TEST_F(ScreenOutputPlacement, aJoinedOutputTakesTheScreensPatternAndTheFirstOutputsFormat)
{
    auto fresh = emptyScreen();
    fresh->setTestPattern(3);
    fresh->setTestPatternBright(40);
    fresh->setTestPatternSpeed(2);
    const auto first = device->findOutput(6);
    const auto second = device->findOutput(7);
    ASSERT_TRUE(first && second);
    first->setColorSpace(Output::YCbCr);
    first->setSampleRate(Output::Sample422);
    second->setColorSpace(Output::RGB);
    second->setSampleRate(Output::Sample444);

    ScreenControl control(fresh);
    ASSERT_TRUE(control.addOutput(first));
    ASSERT_TRUE(control.addOutput(second));
    for (const auto& output : {first, second}) {
        EXPECT_EQ(output->getTestPattern(), 3u) << int(output->getKeyNo());
        EXPECT_EQ(output->getTestPatternBright(), 40) << int(output->getKeyNo());
        EXPECT_EQ(output->getTestPatternSpeed(), 2) << int(output->getKeyNo());
        EXPECT_EQ(output->getColorSpace(), Output::YCbCr) << int(output->getKeyNo());
        EXPECT_EQ(output->getSampleRate(), Output::Sample422) << int(output->getKeyNo());
    }
}

TEST_F(ScreenOutputPlacement, withTheReorderFlagTheJoinedOutputComesToTheFront)
{
    device->deviceConfig().outputZOrderSupported = true;
    auto fresh = emptyScreen();
    ScreenControl control(fresh);
    const auto first = device->findOutput(6);
    const auto second = device->findOutput(7);
    first->setZOrder(3);
    second->setZOrder(0);
    ASSERT_TRUE(control.addOutput(first, QPoint(0, 0), true));
    EXPECT_EQ(first->getZOrder(), 0) << "renumbered from 0";
    ASSERT_TRUE(control.addOutput(second, QPoint(960, 0), true));
    EXPECT_EQ(first->getZOrder(), 0);
    EXPECT_EQ(second->getZOrder(), 1);
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Screen"), Screen::OutputZOrders), 2);
}

// A position the device refuses stops the placement: nothing is joined, also without the
// reorder flag.
TEST_F(ScreenOutputPlacement, aRefusedPositionJoinsNothing)
{
    auto fresh = emptyScreen();
    const auto output = device->findOutput(6);
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Output"))).refuse("busy");
    EXPECT_FALSE(ScreenControl(fresh).addOutput(output, QPoint(0, 1080), false));
    EXPECT_FALSE(ScreenControl(fresh).addOutput(output, 1, 0));
    EXPECT_TRUE(fresh->getOutputs().isEmpty());
    EXPECT_EQ(countApiCalls(Api::Update, QStringLiteral("Model::Screen"), Screen::OutputJoined), 0);
}

// An output that is gone is refused by every form of the join, and nothing is sent.
TEST_F(ScreenOutputPlacement, anOutputThatIsGoneIsRefusedByEveryForm)
{
    auto fresh = emptyScreen();
    ScreenControl control(fresh);
    EXPECT_FALSE(control.addOutput(weak_ROutput()));
    EXPECT_FALSE(control.addOutput(weak_ROutput(), 0, 0));
    EXPECT_FALSE(control.addOutput(weak_ROutput(), QPoint(0, 0), false));
    EXPECT_FALSE(control.removeOutput(weak_ROutput()));
    EXPECT_TRUE(fresh->getOutputs().isEmpty());
    EXPECT_TRUE(calls().empty());
}

TEST_F(ScreenOutputPlacement, physicalRectangleKeepsTheMosaicCorner)
{
    screen->setScreenMosaicRect(QRect(100, 200, 3840, 2160));
    screen->setPhysicalScreenSize(QSize(5000, 3000));
    ScreenControl control(screen);
    device->deviceConfig().physicalSizeSupported = false;
    EXPECT_EQ(control.getScreenPhysicalRect(), QRectF(100, 200, 3840, 2160));
    device->deviceConfig().physicalSizeSupported = true;
    EXPECT_EQ(control.getScreenPhysicalRect(), QRectF(100, 200, 5000, 3000));

    // The conversions scale about the mosaic corner.
    device->deviceConfig().freeOutputPlacement = true;
    screen->setPhysicalScreenSize(QSize(1920, 4320));
    EXPECT_EQ(control.mosaicRect2PhysicalRect(QRectF(2020, 1280, 100, 100)), QRectF(1060, 2360, 50, 200));
    EXPECT_EQ(control.physicalRect2MosaicRect(QRectF(1060, 2360, 50, 200)), QRectF(2020, 1280, 100, 100));

    ScreenControl none(nullptr);
    EXPECT_FALSE(none.contatinsOutput(0, 0));
    EXPECT_TRUE(none.getOutputByPoint(QPointF(0, 0)).isNull());
    EXPECT_EQ(none.getScreenPhysicalRect(), QRectF());
    EXPECT_EQ(none.mosaicRect2PhysicalRect(QRectF(10, 10, 100, 100)), QRectF());
    EXPECT_EQ(none.physicalRect2MosaicRect(QRectF(10, 10, 100, 100)), QRectF());
}

} // namespace

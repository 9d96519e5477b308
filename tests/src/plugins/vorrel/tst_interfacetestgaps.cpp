// The interface test page on its own: which connectors are multiviewer outputs, the walk
// over the multiviewer card with the multiviewer off, and a page without a device.
#include <vorrel/interfacetest.h>
#include <shippedtheme.h>

#include "vorrelfixture.h"

#include <model/mvr.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>

using Vorrel::Internal::InterfaceTest;
using vorreltest::VorrelFixture;

namespace {

class InterfaceGaps : public VorrelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        VorrelFixture::SetUp();
        page = std::make_unique<InterfaceTest>();
        page->resize(1323, 862);
    }
    std::shared_ptr<Model::Connector> connector(int slot, int position) const
    {
        return device->getSlot(slot)->getConnector(position);
    }

    std::unique_ptr<InterfaceTest> page;
};

} // namespace

// Only the listed connectors of the multiviewer slot, and only while the multiviewer is on.
TEST_F(InterfaceGaps, multiviewerOutputsAreTheListedConnectorsOfTheMultiviewerSlot)
{
    const struct
    {
        bool enabled;
        int slot, connector;
        bool expected;
    } cases[] = {
        {true, 4, 0, true},  {true, 4, 2, true},  {true, 4, 1, false}, {true, 4, 3, false},
        {true, 3, 0, false}, {true, 2, 2, false}, {false, 4, 0, false}, {false, 4, 2, false},
    };
    for (const auto& c : cases) {
        device->setMVREnabled(c.enabled);
        EXPECT_EQ(page->canMakeMVR(c.slot, c.connector), c.expected)
            << c.enabled << " slot " << c.slot << " connector " << c.connector;
    }
}

// With the multiviewer off the multiviewer card offers only its AUX output; the next step
// wraps to the first input.
TEST_F(InterfaceGaps, withTheMultiviewerOffTheWalkTestsOnlyTheAuxOutputOfThatCard)
{
    device->setMVREnabled(false);
    page->startTest();
    ASSERT_EQ(connector(0, 0)->getStatus(), 2);
    // 7 more inputs and 8 outputs, then the multiviewer card.
    for (int i = 0; i < 16; ++i)
        page->on_pushButton_next_clicked();
    EXPECT_EQ(connector(4, 1)->getStatus(), 2);
    EXPECT_EQ(connector(4, 0)->getStatus(), 0);
    EXPECT_TRUE(page->isOutputTest());
    EXPECT_EQ(device->getAuxScreens().size(), 1u);
    EXPECT_EQ(device->getMVR1()->getItems().size(), 4) << "the multiviewer's windows are left alone";
    page->on_pushButton_next_clicked();
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);
    EXPECT_FALSE(page->isOutputTest());
}

// A click on connector 0 of an output card (a number the multiviewer list holds for its
// own slot) tests that output, not a multiviewer.
TEST_F(InterfaceGaps, aClickOnAnOutputCardsFirstConnectorTestsThatOutput)
{
    device->setMVREnabled(true);
    page->startTest();
    for (int i = 0; i < 16 && !page->isOutputTest(); ++i)
        page->on_pushButton_next_clicked();
    ASSERT_TRUE(page->isOutputTest());
    const int windows = device->getMVR1()->getItems().size();
    page->slot_connectSelected(3, 0);
    EXPECT_EQ(connector(3, 0)->getStatus(), 2);
    const auto screens = device->getScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(screens.front()->containsOutput(device->findOutput(3, 0)));
    EXPECT_EQ(device->getMVR1()->getItems().size(), windows) << "no multiviewer step";
}

// A page started, translated, stepped or asked to take while no device is active, or on
// a device without cards, draws no test and sends nothing.
TEST_F(InterfaceGaps, withoutADeviceOrCardsTheStartAndTheTranslationDoNothing)
{
    auto bare = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice ? "a device without cards" : "no device");
        if (withDevice)
            Model::object_brige::instance()->setActiveDevice(bare);
        else
            Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        control::CallRecorder::instance()->clear();
        page->startTest();
        page->retranslateUi();
        page->on_pushButton_next_clicked();
        page->slot_Take();
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
        EXPECT_FALSE(page->makeMVR(0)) << "no multiviewer step is built";
    }
    Model::object_brige::instance()->setActiveDevice(device);
}

// The input under test goes to the device as a full-screen layer put on PVW, then taken.
TEST_F(InterfaceGaps, theInputUnderTestIsSentFullScreenOnPvwAndTaken)
{
    page->startTest();
    QStringList order;
    for (const auto& call : control::CallRecorder::instance()->calls()) {
        if (call.modelClass == "Model::Layer" && call.hasKey(33))
            order << "full screen " + call.valueOf(33)->text;
        else if (call.modelClass == "Model::Screen" && call.hasKey(17))
            order << "on pvw";
        else if (call.modelClass == "Model::Screen" && call.hasKey(6))
            order << "take";
    }
    EXPECT_EQ(order, (QStringList{"full screen true", "on pvw", "take"}));
    const auto screens = device->getScreens();
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_EQ(screens.front()->getPGMLayers().size(), 1u);
    EXPECT_TRUE(screens.front()->getPGMLayers().front().first->getFullScreen());
}

// Without inputs the multiviewer step marks its connector and adds no window.
TEST_F(InterfaceGaps, theMultiviewerStepWithoutInputsAddsNoWindow)
{
    device->setMVREnabled(true);
    for (const auto& input : device->getInputs()) {
        ASSERT_TRUE(device->removeInput(input));
    }
    page->startTest();
    ASSERT_EQ(connector(2, 0)->getStatus(), 2);
    // 7 more outputs, then MVR 1's connector.
    for (int i = 0; i < 8; ++i)
        page->on_pushButton_next_clicked();
    EXPECT_EQ(connector(4, 0)->getStatus(), 2);
    EXPECT_TRUE(device->getMVR1()->getItems().isEmpty());
    EXPECT_TRUE(device->getMVR2()->getItems().isEmpty());
}

// A multiviewer step for a connector the multiviewer list lacks answers false and adds
// no window; a listed one shows the first input in the multiviewer of that key only.
TEST_F(InterfaceGaps, aMultiviewerStepIsBuiltOnlyForAListedConnector)
{
    const struct
    {
        int connector;
        bool built;
        int mvr1Windows, mvr2Windows;
    } cases[] = {{0, true, 1, 0}, {2, true, 0, 1}, {1, false, 0, 0}, {3, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connector);
        EXPECT_EQ(page->makeMVR(c.connector), c.built);
        EXPECT_EQ(device->getMVR1()->getItems().size(), c.mvr1Windows);
        EXPECT_EQ(device->getMVR2()->getItems().size(), c.mvr2Windows);
    }
}

// Clearing a screen whose stored type does not match what it is (a device description
// read from a file may carry any "screenType"): the clear is refused.
#include "destinationfixture.h"

#include "fenwaldwidget.h"

#include <model/auxscreen.h>
#include <model/device.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

TEST_F(DestinationFixture, aScreenWhoseTypeDoesNotMatchItsKindIsNotCleared)
{
    enterScreenMode();
    const std::shared_ptr<Model::ScreenBase> regular = m_device->getScreens().front();
    const std::shared_ptr<Model::ScreenBase> aux = m_device->addAuxScreen();
    ASSERT_TRUE(regular && aux);
    const struct {
        std::shared_ptr<Model::ScreenBase> screen;
        Model::ScreenBase::ScreenType storedType;
    } cases[] = {{regular, Model::ScreenBase::AuxScreenType}, {aux, Model::ScreenBase::NormalScreen}};
    for (const auto& c : cases) {
        const auto kept = c.screen->getScreenType();
        const int outputs = c.screen->getOutputs().size();
        c.screen->setScreenType(c.storedType);
        Zelk::Widgets::testing::clearRecordedBoxes();
        EXPECT_FALSE(centre()->clearScreenContents(c.screen, true)) << int(c.storedType);
        EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty()) << int(c.storedType);
        EXPECT_EQ(c.screen->getOutputs().size(), outputs) << int(c.storedType);
        c.screen->setScreenType(kept);
    }
}

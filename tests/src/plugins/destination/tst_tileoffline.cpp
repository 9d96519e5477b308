// The offline mark of the centre page's tiles when a screen holds an output that has no
// tile (its grid position lies outside the screen's grid).
#include "destinationfixture.h"

#include "fenwaldwidget.h"

#include <fenwald/screenitemwidget.h>
#include <model/device.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <gtest/gtest.h>

// A card going off- and online marks the tiles it has and passes over the output without
// one.
TEST_F(DestinationFixture, aCardChangePassesOverAnOutputWithoutATile)
{
    const auto screen = m_device->getScreens().front();
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    const Model::weak_ROutput stray = screen->getOutputs().front();
    stray->setOrder(qMakePair(99, 99));
    enterScreenMode();
    ASSERT_EQ(centre()->findOutputItemWidget(screen, stray), nullptr);

    const auto card = stray->getSlot();
    ASSERT_TRUE(card);
    const QString tip = QStringLiteral("The output card has been removed");
    for (const auto status : {Model::Slot::Offline, Model::Slot::Normal}) {
        card->setOnline(status);
        int marked = 0;
        for (const auto& output : screen->getOutputs()) {
            Fenwald::ScreenItemWidget* tile = centre()->findOutputItemWidget(screen, output);
            if (tile) {
                EXPECT_EQ(tile->toolTip(), output->getIsOnline() ? QString() : tip) << qPrintable(output->getName());
                marked += !tile->toolTip().isEmpty();
            }
        }
        EXPECT_EQ(marked > 0, status == Model::Slot::Offline) << "a tile on the same card";
    }
    EXPECT_EQ(centre()->findOutputItemWidget(screen, stray), nullptr);
}

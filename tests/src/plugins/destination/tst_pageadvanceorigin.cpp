// The Advance page's origin editors after a refused origin edit: they go back to the origin
// the device holds, and the operator's next origin edit still goes out.

#include "tst_pagefixture.h"

#include "destinationsupplementadvance.h"

#include <control/testing/script.h>
#include <korvowidgets/zelkslidereditwidget.h>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementAdvance;

class AdvanceOriginTest : public PageFixture
{
};

TEST_F(AdvanceOriginTest, afterARefusedOriginEditTheNextOneIsSent)
{
    show(false);
    select(m_device->findOutput(1));
    DestinationSupplementAdvance page;
    page.enterWindow();
    const QPoint held = output(1)->getOrgPoint();
    {
        control::testing::Script script;
        script.when(control::testing::Match().modelClass(QStringLiteral("Model::Output")))
            .refuse(QStringLiteral("busy"));
        page.locateWidthEditor()->setCurValue(held.x() + 300);
        settle();
    }
    EXPECT_EQ(page.locateWidthEditor()->getCurValue(), held.x());
    EXPECT_EQ(output(1)->getOrgPoint(), held);

    clearCalls();
    page.locateHeightEditor()->setCurValue(held.y() + 40);
    ASSERT_EQ(updatesWith(15).size(), 1u);
    EXPECT_EQ(valueOf<QPoint>(updatesWith(15).back(), 15), QPoint(held.x(), held.y() + 40));
    EXPECT_EQ(output(1)->getOrgPoint(), QPoint(held.x(), held.y() + 40));
    page.locateWidthEditor()->setCurValue(held.x() + 10);
    ASSERT_EQ(updatesWith(15).size(), 2u);
    EXPECT_EQ(valueOf<QPoint>(updatesWith(15).back(), 15), QPoint(held.x() + 10, held.y() + 40));
}

} // namespace
} // namespace pagetest

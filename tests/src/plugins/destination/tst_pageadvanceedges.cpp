// The Advance page at the edges of its editors: a stored gamma on the bounds of 1 to 5,
// the fusion width's range on every edge, and the controls locked without a regular screen.

#include "tst_pagefixture.h"

#include "destinationsupplementadvance.h"

#include <korvowidgets/zelkslidereditwidget.h>
#include <model/borderfuse.h>

#include <QCheckBox>
#include <QPushButton>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementAdvance;
using Fusion = std::vector<Model::BorderFuse>;

class AdvanceEdgesTest : public PageFixture
{
protected:
    std::unique_ptr<DestinationSupplementAdvance> enter(int outputKey)
    {
        show(false);
        select(m_device->findOutput(uchar(outputKey)));
        auto page = std::make_unique<DestinationSupplementAdvance>();
        page->enterWindow();
        return page;
    }
};

// 1 and 5 are inside the editor's range: they are shown as stored, whether the page is
// entered on them or the output gets them from elsewhere.
TEST_F(AdvanceEdgesTest, aGammaOnTheBoundsOfTheRangeIsShownAsStored)
{
    const std::pair<double, int> cases[] = {{1.0, 100}, {5.0, 500}, {0.99, 220}, {5.01, 220}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
        list[0].setGamma(c.first);
        output(1)->setBorderFuse(list);
        auto page = enter(1);
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.second);

        output(1)->setBorderFuse(DestinationSupplementAdvance::defaultBorderFuseList());
        ASSERT_EQ(page->mixGammaEditor()->getCurValue(), 220);
        output(1)->setBorderFuse(list);
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.second) << "from elsewhere";
    }
    EXPECT_TRUE(updates().empty());
}

// The fusion reaches at most half across the output: half its height on the top and
// bottom edges, half its width on the left and right ones.
TEST_F(AdvanceEdgesTest, theWidthRangeIsHalfTheOutputAcrossEachEdge)
{
    output(0)->setIntercept(QRect(0, 0, 1920, 1080));
    auto page = enter(0);
    const std::pair<int, int> cases[] = {{1, 540}, {2, 960}, {3, 960}, {0, 540}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        page->edgeButton(c.first)->click();
        int min = -1;
        int max = -1;
        page->mixWidthEditor()->getRange(min, max);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, c.second);
    }
    EXPECT_TRUE(updates().empty());
}

// With the AUX screen active the fusion controls stay locked: an enabled fusion that
// reaches the selected output from elsewhere opens none of its editors, also when the page
// was first entered on a regular screen and an edge is still checked.
TEST_F(AdvanceEdgesTest, withTheAuxScreenActiveAFusionFromElsewhereUnlocksNothing)
{
    for (const bool regularFirst : {false, true}) {
        SCOPED_TRACE(regularFirst ? "entered on a regular screen first" : "entered on the AUX screen");
        output(1)->setBorderFuse(DestinationSupplementAdvance::defaultBorderFuseList());
        std::unique_ptr<DestinationSupplementAdvance> page;
        if (regularFirst) {
            page = enter(1);
            ASSERT_TRUE(page->edgeButton(0)->isChecked());
        }
        show(true);
        select(m_device->findOutput(1));
        if (!regularFirst) {
            page = std::make_unique<DestinationSupplementAdvance>();
            page->enterWindow();
        }
        ASSERT_FALSE(page->mixGammaEditor()->isEnabled());
        Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
        list[0].setEnable(true);
        list[0].setWidth(12);
        output(1)->setBorderFuse(list);
        output(1)->setIntercept(QRect(0, 0, 1280, 720));
        settle();
        EXPECT_FALSE(page->mixEnableBox()->isChecked());
        for (QWidget* editor : std::initializer_list<QWidget*>{page->mixEnableBox(), page->mixGammaEditor(),
                                                               page->mixWidthEditor(), page->mixGammaResetButton(),
                                                               page->mixWidthResetButton()})
            EXPECT_FALSE(editor->isEnabled()) << editor->metaObject()->className();
        page->mixWidthResetButton()->click();
        EXPECT_TRUE(updates().empty());
        if (regularFirst)
            savePicture(page.get(), QStringLiteral("page-advance-aux-locked.png"));
    }
}

} // namespace
} // namespace pagetest

// The layout page's size limits and ratio controls after a reset or a size edit, against
// the demo device (screen 1 is 3840 x 2160; layer 1 shows the full-HD input 0).

#include "tst_layerpage_fixture.h"

#include "layersupplementlayout.h"
#include "layersupplementshared.h"
#include "screenoperatewidget.h"
#include "screenoperatewidgetform.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/layervideomanager.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace layerpagetest;
using Model::Layer;
using Programming::Internal::LayerSupplementLayout;

namespace {

class LayerLayoutEdges : public LayerPageTest
{
protected:
    LayerSupplementLayout* openWith(const QRect& rect)
    {
        pvw[0]->setWindowRect(rect);
        select({pvw[0]});
        return open<LayerSupplementLayout>();
    }
};

} // namespace

// A bordered layer cannot be made smaller than its two borders and one pixel between
// them; a thin border leaves the input's own minimum (31 x 18 for full HD).
TEST_F(LayerLayoutEdges, aBorderRaisesTheSmallestSize)
{
    struct Case
    {
        Layer::BorderType type;
        int borderWidth;
        int borderHeight;
        int minWidth;
        int minHeight;
    };
    for (const Case& c : {Case{Layer::BorderNone, 150, 100, 31, 18}, Case{Layer::BorderSoft, 150, 100, 301, 201},
                          Case{Layer::BorderSoft, 5, 3, 31, 18}}) {
        SCOPED_TRACE(c.minWidth);
        pvw[0]->setBorderType(c.type);
        pvw[0]->setBorderWidth(c.borderWidth);
        pvw[0]->setBorderHeight(c.borderHeight);
        auto* p = openWith(QRect(0, 0, 1920, 1080));
        EXPECT_EQ(p->rectEditor()->widthSlider()->minmun(), c.minWidth);
        EXPECT_EQ(p->rectEditor()->heightSlider()->minmun(), c.minHeight);
        // The custom ratio cannot go below the narrowest layer of this height either.
        EXPECT_EQ(p->customRatioEditor()->minmun(), qMax(10, c.minWidth * 100 / 1080));
        EXPECT_TRUE(sent().empty());
        page.reset();
    }
}

// After a free size edit the custom ratio shows the new ratio, and its limits follow the
// new height: three screen widths over 540 rows is 21.33.
TEST_F(LayerLayoutEdges, aSizeEditReRangesTheCustomRatio)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    ASSERT_EQ(p->customRatioEditor()->maximum(), 1066);
    p->rectEditor()->heightSlider()->getSlider()->setValue(540);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 1920, 540));
    auto* custom = p->customRatioEditor();
    EXPECT_EQ(custom->getCurValue(), 355);
    EXPECT_EQ(custom->maximum(), 2133);
    EXPECT_DOUBLE_EQ(custom->getSpinBox()->maximum(), 21.33);
    EXPECT_EQ(p->highlightedRatioButton(), 0);
}

// A reset to the input's default size (half of full HD, 16:9) moves the ratio controls
// with it: the 3:2 layer becomes 16:9, and the custom ratio shows 1.77.
TEST_F(LayerLayoutEdges, aResetShowsTheDefaultSizesRatio)
{
    auto* p = openWith(QRect(0, 0, 1500, 1000));
    ASSERT_EQ(p->highlightedRatioButton(), 3);
    emit p->rectEditor()->sig_Reset();
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 960, 540));
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 960, 540));
    EXPECT_EQ(p->highlightedRatioButton(), 4);
    EXPECT_EQ(p->customRatioEditor()->getCurValue(), 177);
    // The limits are those of the layer's height before the reset: 3 x 3840 / 1000.
    EXPECT_EQ(p->customRatioEditor()->maximum(), 1152);
}

// Under the lock a width whose height would fall below the smallest height gives the
// smallest height, and the width that keeps the ratio with it.
TEST_F(LayerLayoutEdges, underTheLockANarrowWidthStopsAtTheSmallestHeight)
{
    pvw[0]->setLock(true);
    auto* p = openWith(QRect(0, 0, 800, 400));
    ASSERT_TRUE(p->rectEditor()->isLocked());
    p->rectEditor()->setHeightValueRange(100, 2160);
    p->rectEditor()->widthSlider()->getSlider()->setValue(150);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 200, 100));
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 200, 100));
}

// The device refuses the layer's new place: a size edit and a reset both put the editor
// back to the rectangle the layer still has, and say so once.
TEST_F(LayerLayoutEdges, aRefusedSizeEditOrResetShowsTheStoredRectangleAgain)
{
    const QString refused = Programming::Internal::LayerPages::refusedEditMessage();
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        auto* p = openWith(QRect(0, 0, 1500, 1000));
        control::testing::Script script;
        script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(22)).refuse("busy");
        if (reset)
            emit p->rectEditor()->sig_Reset();
        else
            p->rectEditor()->widthSlider()->getSlider()->setValue(1200);
        EXPECT_EQ(sent().size(), 1u);
        EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1500, 1000));
        EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 1500, 1000));
        EXPECT_EQ(p->highlightedRatioButton(), 3);
        EXPECT_EQ(statusCount(refused), 1);
        page.reset();
        clearCalls();
    }
}

// A locked layer opens with its ratio controls off and the editor locked; an unlocked one
// with them on.
TEST_F(LayerLayoutEdges, aLayersLockDecidesTheRatioControlsWhenShown)
{
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        pvw[0]->setLock(lock);
        auto* p = openWith(QRect(0, 0, 1920, 1080));
        EXPECT_EQ(p->rectEditor()->isLocked(), lock);
        EXPECT_EQ(p->customRatioEditor()->isEnabled(), !lock);
        for (int id = 0; id < 6; ++id) {
            EXPECT_EQ(p->ratioButtonGroup()->button(id)->isEnabled(), !lock) << id;
        }
        EXPECT_TRUE(sent().empty());
        page.reset();
    }
}

// PGM editing switched off on the active screen disables the page of a PGM layer at once,
// without a tip; switched on again enables it. A page that was left follows no switch.
TEST_F(LayerLayoutEdges, thePgmEditSwitchOfTheActiveScreenEnablesThePage)
{
    pgm->setWindowRect(QRect(0, 0, 1920, 1080));
    screen->setPGMEditEnable(true);
    select({pgm});
    auto* p = open<LayerSupplementLayout>();
    ASSERT_TRUE(p->isEnabled());
    // The host makes the screen active again when the pop-up opens on it.
    Model::object_brige::instance()->setActivedScreen(screen);
    screen->setPGMEditEnable(false);
    EXPECT_FALSE(p->isEnabled());
    EXPECT_FALSE(p->layerHeader()->isTipVisible());
    screen->setPGMEditEnable(true);
    EXPECT_TRUE(p->isEnabled());

    p->leaveWindow();
    screen->setPGMEditEnable(false);
    EXPECT_TRUE(p->isEnabled());
    EXPECT_TRUE(sent().empty());
}

// The selection emptied under a page disabled for a frozen PGM layer, and that layer then
// changes before the page has seen the new selection: with no layer to judge, the page
// stays disabled and sends nothing.
TEST_F(LayerLayoutEdges, aLayerChangeAfterTheSelectionEmptiedKeepsThePageDisabled)
{
    pgm->setWindowRect(QRect(0, 0, 1920, 1080));
    screen->setPGMFrozen(true);
    select({pgm});
    auto* p = open<LayerSupplementLayout>();
    ASSERT_FALSE(p->isEnabled());
    Model::object_brige::instance()->clearLayerList();
    pgm->setWindowRect(QRect(0, 0, 960, 540));
    EXPECT_FALSE(p->isEnabled());
    settle();
    EXPECT_FALSE(p->isEnabled());
    EXPECT_TRUE(sent().empty());
}

// The page hooks the switch only of a screen made active while it is entered, so it is
// the screen's canvas that keeps a PGM layer from being edited after PGM editing is
// switched off: the switch deselects every PGM layer, and the page, shown for one, is
// left with nothing to edit. A ratio button and a size edit then send nothing.
TEST_F(LayerLayoutEdges, switchingPgmEditingOffOnTheCanvasLeavesThePageNothingToEdit)
{
    pgm->setWindowRect(QRect(0, 0, 1920, 1080));
    screen->setPGMEditEnable(true);
    auto canvas = std::make_unique<ScreenOperateWidget>(
        screen, std::make_shared<Model::LayerVideoManager>());
    canvas->resize(1200, 800);
    canvas->show();
    select({pgm});
    auto* p = open<LayerSupplementLayout>();
    ASSERT_TRUE(p->isEnabled());
    ASSERT_EQ(p->highlightedRatioButton(), 4);

    QToolButton* button = canvas->form()->toolButton_pgmEdit;
    ASSERT_TRUE(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(screen->getPGMEditEnable());
    settle();
    EXPECT_TRUE(Model::object_brige::instance()->selectedLayer(screen).empty());
    clearCalls();
    p->ratioButtonGroup()->button(1)->click();
    p->rectEditor()->widthSlider()->getSlider()->setValue(960);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(pgm->getWindowRect(), QRect(0, 0, 1920, 1080));
    page.reset();
}

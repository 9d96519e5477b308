// The layout page and its aspect-ratio controls against the demo device (screen 1 is
// 3840 x 2160 of four full-HD outputs; layers show full-HD inputs).

#include "tst_layerpage_fixture.h"

#include "layersupplementlayout.h"
#include "layersupplementshared.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/connector.h>
#include <tarvik/layercontrol.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

using namespace layerpagetest;
using Model::Layer;
using Programming::Internal::LayerSupplementLayout;

namespace {

class LayerPageLayout : public LayerPageTest
{
protected:
    LayerSupplementLayout* openWith(const QRect& rect, bool lock = false)
    {
        pvw[0]->setWindowRect(rect);
        pvw[0]->setLock(lock);
        select({pvw[0]});
        return open<LayerSupplementLayout>();
    }
    // Six more 4K layers over all four outputs are more than the output slot holds.
    void overloadTheOutputSlot()
    {
        for (int i = 0; i < 6; ++i) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(10 + i));
            layer->setWindowRect(QRect(0, 0, 3840, 2160));
            layer->setCapacity(Model::CapacityMode(2));
            screen->bind2PVW(layer);
        }
    }
    static void clickRatio(LayerSupplementLayout* p, int id) { p->ratioButtonGroup()->button(id)->click(); }
    static void setWidth(LayerSupplementLayout* p, int w) { p->rectEditor()->widthSlider()->getSlider()->setValue(w); }
    const QString notEnough = QStringLiteral("Not enough resources.");
};

} // namespace

TEST_F(LayerPageLayout, showingALayerHighlightsItsRatioAndWritesNothing)
{
    struct Case
    {
        QRect rect;
        int button;
    };
    for (const Case& c : {Case{QRect(0, 0, 1500, 1000), 3}, Case{QRect(0, 0, 1333, 1000), 0},
                          Case{QRect(100, 100, 1920, 1080), 4}, Case{QRect(0, 0, 1000, 1000), 1}}) {
        SCOPED_TRACE(c.button);
        pvw[0]->setAspectRatio(Layer::Ratio16_10);
        auto* p = openWith(c.rect);
        EXPECT_EQ(p->highlightedRatioButton(), c.button);
        EXPECT_EQ(pvw[0]->getAspectRatio(), Layer::Ratio16_10);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(p->rectEditor()->getCurRectValue(), c.rect);
        page.reset();
    }
}

TEST_F(LayerPageLayout, customRatioRangeIsScaledBeforeTheDivision)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    auto* custom = p->customRatioEditor();
    EXPECT_EQ(custom->minmun(), 10);
    EXPECT_EQ(custom->maximum(), 1066);
    EXPECT_EQ(custom->getCurValue(), 177);
    EXPECT_EQ(p->highlightedRatioButton(), 4);
    auto* e = p->rectEditor();
    EXPECT_EQ(e->xSlider()->minmun(), -3840);
    EXPECT_EQ(e->xSlider()->maximum(), 7680);
    EXPECT_EQ(e->widthSlider()->maximum(), 11520);
    EXPECT_EQ(e->heightSlider()->maximum(), 6480);
    savePicture(QStringLiteral("layerpage-layout"));
}

TEST_F(LayerPageLayout, underTheLockTheHeightFollowsTheWidth)
{
    struct Case
    {
        QRect stored;
        int width;
        QRect sent;
    };
    for (const Case& c : {Case{QRect(0, 0, 800, 400), 801, QRect(0, 0, 801, 401)},
                          Case{QRect(0, 0, 1000, 2000), 1200, QRect(0, 0, 1080, 2160)}}) {
        auto* p = openWith(c.stored, true);
        ASSERT_TRUE(p->rectEditor()->isLocked());
        p->rectEditor()->setHeightValueRange(100, 2160);
        setWidth(p, c.width);
        const auto& s = sent();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].keys, (std::vector<int>{22, 33, 51}));
        EXPECT_EQ(s[0].value<QRect>(22), c.sent);
        EXPECT_EQ(p->rectEditor()->getCurRectValue(), c.sent);
        page.reset();
    }
}

TEST_F(LayerPageLayout, aFreeEditIsSentPerLayerAndAModelChangeIsNotEchoed)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    setWidth(p, 1440);
    auto s = sent();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].keys, (std::vector<int>{22, 33, 51}));
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 1440, 1080));
    EXPECT_FALSE(s[0].value<bool>(33));
    // 1440 x 1080 is 4:3, no button: the stored type becomes custom, in the model only.
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(pvw[0]->getAspectRatio(), Layer::RatioCustom);

    clearCalls();
    pvw[0]->setWindowRect(QRect(10, 20, 1500, 1000));
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(10, 20, 1500, 1000));
    EXPECT_EQ(p->highlightedRatioButton(), 3);
}

TEST_F(LayerPageLayout, ratioButtonsReshapeInOneBatchAndStoreTheRatioOnlyWhenTaken)
{
    select({pvw[0], pvw[1]});
    pvw[0]->setWindowRect(QRect(0, 0, 1000, 1000));
    pvw[1]->setWindowRect(QRect(1920, 0, 1000, 1000));
    auto* p = open<LayerSupplementLayout>();
    clickRatio(p, 4);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].batchId, s[1].batchId);
    EXPECT_EQ(s[0].keys, (std::vector<int>{19, 22}));
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 1778, 1000));
    EXPECT_EQ(s[0].value<int>(19), 3);
    EXPECT_DOUBLE_EQ(pvw[1]->getZoom(), 16.0 / 9.0);

    clearCalls();
    control::testing::Script script;
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(22)).refuse("busy");
    clickRatio(p, 1);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_DOUBLE_EQ(pvw[0]->getZoom(), 16.0 / 9.0) << "a refused batch leaves the stored ratio";
    EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1778, 1000));
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 1);

    clearCalls();
    clickRatio(p, 0);
    EXPECT_TRUE(sent().empty());
}

// Every button gives its ratio, the last one (16:10) too; a width of exactly three screen
// widths is still taken.
TEST_F(LayerPageLayout, eachButtonGivesItsRatioUpToThreeScreenWidths)
{
    struct Case
    {
        int button;
        QRect stored;
        QRect sent;
    };
    for (const Case& c : {Case{5, QRect(0, 0, 1000, 1000), QRect(0, 0, 1600, 1000)},
                          Case{3, QRect(0, 0, 1000, 7680), QRect(0, 0, 11520, 7680)}}) {
        SCOPED_TRACE(c.button);
        auto* p = openWith(c.stored);
        clickRatio(p, c.button);
        const auto& s = sent();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].value<QRect>(22), c.sent);
        EXPECT_EQ(s[0].value<int>(19), c.button - 1);
        // The one layer's new size shows in the position editor at once.
        EXPECT_EQ(p->rectEditor()->getCurRectValue().size(), c.sent.size());
        page.reset();
    }
}

// The resource check counts the screen's layers once: with one more 4K layer over all four
// outputs a ratio change still fits.
TEST_F(LayerPageLayout, aRatioChangeBesideAnotherFullScreenLayerFits)
{
    auto layer = screen->addLayer();
    layer->setKeyNo(uchar(10));
    layer->setWindowRect(QRect(0, 0, 3840, 2160));
    layer->setCapacity(Model::CapacityMode(2));
    screen->bind2PVW(layer);
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    p->customRatioEditor()->getSlider()->setValue(200);
    const auto& s = sent();
    ASSERT_GE(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 2160, 1080));
    EXPECT_EQ(statusCount(notEnough), 0);
}

// Without a layer a custom ratio sends nothing and is not taken as the page's ratio.
TEST_F(LayerPageLayout, withoutALayerTheCustomRatioChangesNothing)
{
    select({});
    auto* p = open<LayerSupplementLayout>();
    const double before = p->ratio();
    p->customRatioEditor()->getSlider()->setValue(200);
    EXPECT_TRUE(sent().empty());
    EXPECT_DOUBLE_EQ(p->ratio(), before);
}

TEST_F(LayerPageLayout, buttonLimitsCompareInPhysicalUnits)
{
    // Free output placement with a physical size of half the mosaic: 1 physical = 2 mosaic.
    device->deviceConfig().freeOutputPlacement = true;
    screen->setPhysicalScreenSize(QSize(1920, 1080));
    // 1000 x 3500 physical: 16:9 would be 6222 wide, more than 3 x 1920 physical, so the
    // height follows the width instead: 1000 / (16 / 9) = 563 physical.
    auto* p = openWith(QRect(0, 0, 2000, 7000));
    clickRatio(p, 4);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 2000, 1126));
}

TEST_F(LayerPageLayout, theCustomRatioIsThePhysicalOne)
{
    // Physical 1920 x 2160 on a 3840 x 2160 mosaic: a mosaic unit is half a physical one
    // across and a whole one down, so the mosaic 2000 x 1000 shows 1000 x 1000.
    device->deviceConfig().freeOutputPlacement = true;
    screen->setPhysicalScreenSize(QSize(1920, 2160));
    auto* p = openWith(QRect(0, 0, 2000, 1000));
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 1000, 1000));
    p->customRatioEditor()->getSlider()->setValue(200);
    const auto& s = sent();
    ASSERT_GE(s.size(), 1u);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 4000, 1000));
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 2000, 1000));
}

TEST_F(LayerPageLayout, customRatioMatchesButtonsAndKeepsTheHeight)
{
    struct Case
    {
        int value;
        int button;
        Layer::AspectRatioType type;
        int width;
    };
    for (const Case& c : {Case{150, 3, Layer::Ratio3_2, 1620}, Case{133, 0, Layer::RatioCustom, 1436},
                          Case{600, 0, Layer::RatioCustom, 6480}}) {
        SCOPED_TRACE(c.value);
        auto* p = openWith(QRect(0, 0, 1920, 1080));
        p->customRatioEditor()->getSlider()->setValue(c.value);
        const auto& s = sent();
        ASSERT_GE(s.size(), 1u);
        EXPECT_EQ(s[0].keys, (std::vector<int>{22, 33, 51}));
        EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, c.width, 1080));
        EXPECT_EQ(p->highlightedRatioButton(), c.button);
        EXPECT_EQ(pvw[0]->getAspectRatio(), c.type);
        page.reset();
    }
}

TEST_F(LayerPageLayout, aRectangleEditIsCheckedOnlyWhenItCoversOtherOutputs)
{
    overloadTheOutputSlot();
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    setWidth(p, 1500);
    ASSERT_FALSE(sent().empty()) << "same outputs: sent without a check";
    EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1500, 1080));

    clearCalls();
    setWidth(p, 2500);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 1500, 1080));
    EXPECT_TRUE(statuses.empty());
}

TEST_F(LayerPageLayout, aResourceRefusalSaysSoForThreeSecondsAndSendsNothing)
{
    overloadTheOutputSlot();
    select({pvw[0]});
    auto* p = open<LayerSupplementLayout>();
    p->customRatioEditor()->getSlider()->setValue(355);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(statusCount(notEnough), 1);
    EXPECT_EQ(statuses.front().ms, 3000);
    EXPECT_EQ(p->customRatioEditor()->getCurValue(), 0) << "back to the last accepted custom ratio";

    emit p->rectEditor()->sig_Reset();
    EXPECT_TRUE(sent().empty()) << "the reset is checked like every other rectangle";
    EXPECT_EQ(statusCount(notEnough), 2);
}

// A refusal at the first of two layers ends the change there: one message, nothing sent.
TEST_F(LayerPageLayout, aRefusedCustomRatioStopsAtTheFirstRefusedLayer)
{
    overloadTheOutputSlot();
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementLayout>();
    p->customRatioEditor()->getSlider()->setValue(355);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(statusCount(notEnough), 1);
    EXPECT_EQ(p->customRatioEditor()->getCurValue(), 0);
    savePicture(QStringLiteral("layerpage-layout-ratio-refused"));
}

TEST_F(LayerPageLayout, resetSendsTheDefaultSizeInOneBatch)
{
    pvw[0]->setLayerSource(uchar(0));
    pvw[1]->setLayerSource(uchar(1));
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementLayout>();
    emit p->rectEditor()->sig_Reset();
    const auto& s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].batchId, s[1].batchId);
    EXPECT_EQ(s[0].value<QRect>(22), QRect(0, 0, 960, 540));
    EXPECT_EQ(s[1].value<QRect>(51), QRect(0, 0, 960, 540));
}

TEST_F(LayerPageLayout, zeroHeightLockAndResetKeepTheRatioAndSendNothing)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    p->clearWidgetData();
    ASSERT_EQ(p->rectEditor()->getCurRectValue().height(), 0);
    p->slot_Lock(true);
    EXPECT_TRUE(pvw[0]->getLock());
    EXPECT_TRUE(std::isfinite(pvw[0]->getZoom()));
    EXPECT_DOUBLE_EQ(pvw[0]->getZoom(), 1920.0 / 1080.0);

    // A layer without height keeps the page's ratio too.
    pvw[0]->setWindowRect(QRect(0, 0, 1920, 0));
    settle();
    EXPECT_DOUBLE_EQ(p->ratio(), 1920.0 / 1080.0);
    pvw[0]->setWindowRect(QRect(0, 0, 1920, 1080));
    clearCalls();

    // An input the device does not have gives no default size.
    pvw[0]->setLayerSource(Layer::InputSource, uchar(200));
    emit p->rectEditor()->sig_Reset();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1920, 1080));
}

TEST_F(LayerPageLayout, resetForAnInputOnePixelWideOrHighSendsNothing)
{
    // Half of a one-pixel-wide or one-pixel-high input is no size at all: a layer of that
    // size is no default to go back to, so the reset leaves the layer as it is.
    struct Case
    {
        QSize frame;
        QSize half;
    };
    for (const Case& c : {Case{QSize(1, 1080), QSize(0, 540)}, Case{QSize(1920, 1), QSize(960, 0)}}) {
        SCOPED_TRACE(c.frame.width());
        pvw[0]->setLayerSource(Layer::InputSource, uchar(0));
        auto* p = openWith(QRect(0, 0, 1920, 1080));
        const auto input = device->findInput(uchar(0));
        ASSERT_FALSE(input.isNull());
        auto timing = input->getFrameTiming();
        timing.hActive = c.frame.width();
        timing.vActive = c.frame.height();
        input->setFrameTiming(timing);
        for (const auto& connector : input->getConnectors())
            connector->setActualFrameRate(c.frame);
        ASSERT_EQ(Tarvik::LayerControl(pvw[0]).getDefulatSize(), c.half);
        clearCalls();
        emit p->rectEditor()->sig_Reset();
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1920, 1080));
        page.reset();
    }
}

// Under the lock too, a size that reaches other outputs without the resources for them
// springs back to the stored rectangle: nothing is sent and no refusal is reported.
TEST_F(LayerPageLayout, underTheLockASizeWithoutResourcesSpringsBackQuietly)
{
    overloadTheOutputSlot();
    auto* p = openWith(QRect(0, 0, 1920, 1080), true);
    ASSERT_TRUE(p->rectEditor()->isLocked());
    setWidth(p, 2500);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(statuses.empty());
}

TEST_F(LayerPageLayout, lockingStoresTheEditorRatioAndDisablesTheRatioControls)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    p->rectEditor()->lockButton()->click();
    EXPECT_TRUE(pvw[0]->getLock());
    EXPECT_DOUBLE_EQ(pvw[0]->getZoom(), 16.0 / 9.0);
    EXPECT_FALSE(p->customRatioEditor()->isEnabled());
    EXPECT_FALSE(p->ratioButtonGroup()->button(1)->isEnabled());
    EXPECT_TRUE(sent().empty());
    p->rectEditor()->lockButton()->click();
    EXPECT_TRUE(p->customRatioEditor()->isEnabled());
}

TEST_F(LayerPageLayout, enablingAndTipsFollowTheSelection)
{
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementLayout>();
    EXPECT_FALSE(p->rectEditor()->isEnabled());
    EXPECT_TRUE(p->isEnabled());

    screen->setPGMFrozen(true);
    select({pgm});
    EXPECT_FALSE(p->isEnabled());
    EXPECT_EQ(p->layerHeader()->tip(), QStringLiteral("(The screen is frozen and cannot be adjusted temporarily)"));
    EXPECT_TRUE(p->aspectHeader()->isTipVisible());

    screen->setPGMFrozen(false);
    pvw[1]->setBackgroundEnable(true);
    select({pvw[1]});
    EXPECT_FALSE(p->isEnabled());
    EXPECT_EQ(p->layerHeader()->tip(), QStringLiteral("(Used as background, temporarily unable to adjust)"));

    Model::object_brige::instance()->clearLayerList();
    settle();
    EXPECT_EQ(p->highlightedRatioButton(), -1);
    EXPECT_EQ(p->customRatioEditor()->getCurValue(), 0);
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 0, 0));
}

// With the selection gone the lock has no layer to hold: a click changes nothing.
TEST_F(LayerPageLayout, theLockWithoutALayerDoesNothing)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    Model::object_brige::instance()->clearLayerList();
    settle();
    p->rectEditor()->lockButton()->click();
    EXPECT_FALSE(pvw[0]->getLock());
    EXPECT_TRUE(sent().empty());
}

// The rectangle's X, Y, width and height labels go grey while the layer's enable box is off.
TEST_F(LayerPageLayout, theEnableBoxEnablesTheRectangleLabels)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    const char* const names[] = {"label_x", "label_y", "label_width", "label_height"};
    for (const bool on : {false, true}) {
        emit p->rectEditor()->sig_CheckBoxCheck(on);
        for (const char* name : names) {
            SCOPED_TRACE(name);
            auto* label = p->findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->isEnabled(), on);
        }
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(LayerPageLayout, theEnableBoxIsStoredUnderTheLayersKeyNumber)
{
    Zelk::ExtensionSystem::PluginManager pluginManager;
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
    pvw[0]->setKeyNo(7);
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    emit p->rectEditor()->sig_CheckBoxCheck(true);
    EXPECT_TRUE(settings.value(QStringLiteral("LayerEnable7")).toBool());
    emit p->rectEditor()->sig_CheckBoxCheck(false);
    EXPECT_FALSE(settings.value(QStringLiteral("LayerEnable7"), true).toBool());
    page.reset();
    Zelk::ExtensionSystem::PluginManager::setSettings(nullptr);
}

// A change of the one selected layer leaves its rectangle editable; with two layers
// selected the rectangle stays off.
TEST_F(LayerPageLayout, aModelChangeKeepsTheRectangleEditableForOneLayerOnly)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    ASSERT_TRUE(p->rectEditor()->isEnabled());
    pvw[0]->setWindowRect(QRect(0, 0, 1600, 900));
    settle();
    EXPECT_TRUE(p->rectEditor()->isEnabled());
    EXPECT_EQ(p->rectEditor()->getCurRectValue(), QRect(0, 0, 1600, 900));

    select({pvw[0], pvw[1]});
    pvw[0]->setWindowRect(QRect(0, 0, 1920, 1080));
    settle();
    EXPECT_FALSE(p->rectEditor()->isEnabled());
    EXPECT_TRUE(sent().empty());
}

// "Customize" only leads to the custom ratio: a click reshapes nothing and keeps the
// page's ratio and its highlighted button.
TEST_F(LayerPageLayout, clickingCustomizeChangesNothing)
{
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    ASSERT_EQ(p->highlightedRatioButton(), 4);
    const int custom = p->customRatioEditor()->getCurValue();
    clickRatio(p, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->highlightedRatioButton(), 4);
    EXPECT_DOUBLE_EQ(p->ratio(), 1920.0 / 1080.0);
    EXPECT_EQ(p->customRatioEditor()->getCurValue(), custom);
    EXPECT_EQ(pvw[0]->getWindowRect(), QRect(0, 0, 1920, 1080));
}

// A refused custom ratio leaves the layer's stored ratio type, the highlighted button and
// the last accepted custom ratio as they were, so a second refused try springs back to
// that value too.
TEST_F(LayerPageLayout, aRefusedCustomRatioKeepsTheRatioTypeAndTheLastAcceptedValue)
{
    overloadTheOutputSlot();
    auto* p = openWith(QRect(0, 0, 1920, 1080));
    ASSERT_EQ(p->highlightedRatioButton(), 4);
    const auto type = pvw[0]->getAspectRatio();
    for (int value : {355, 300}) {
        SCOPED_TRACE(value);
        p->customRatioEditor()->getSlider()->setValue(value);
        EXPECT_EQ(p->customRatioEditor()->getCurValue(), 0);
        EXPECT_EQ(p->highlightedRatioButton(), 4);
        EXPECT_EQ(pvw[0]->getAspectRatio(), type);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(statusCount(notEnough), 2);
}

// The layer controller: every model key of the edit path, the window and origin point
// moving together, the mask's rounding, the batch forms' null entries and the sizes of
// an input without a frame size.

#include "controlfixture.h"

#include <tarvik/layercontrol.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using control::testing::Match;
using control::testing::Script;
using Tarvik::LayerControl;
using Tarvik::LayerParameters;
using tarviktest::ControlFixture;

// Takes LayerControl through its single-key edits and then through its edge cases: null layers,
// layers of no device, refused binds and inputs with a zero frame size. An edit is a map from key
// to value; the tests read the result back from the layer's getters and, in the key table, also
// count how often the key was sent. The batch forms run here with false as last argument, which
// writes the model and records no call. Source and border set in one step of a size test still
// hold in the next.
class LayerControlGapsTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        layer = screen->getPVWLayers().front();
        // Gives each test the same window with an area, at the origin, whatever the demo layer
        // came with.
        layer->setWindowRect(QRect(0, 0, 800, 600));
    }
    std::shared_ptr<Layer> layer;
};

// Each key the model keeps reaches its setter, alone in the map.
TEST_F(LayerControlGapsTest, everyModelKeyIsWrittenToTheLayer)
{
    using KeyPage = QPair<unsigned int, unsigned int>;
    // One key with its value, and a check that tells from the layer's getters whether that value
    // is there. The check runs before and after the edit.
    struct Row
    {
        const char* name;
        Layer::ParameterType key;
        // The type held by the any belongs to the key, so a new row has to use the type that the
        // edit path reads for it. The getter may return another type: the border zoom goes in as
        // the int 3 and comes back as 3.0.
        any value;
        std::function<bool(Layer&)> written;
    };
    const s_RGBAll rgb(10, 20, 30, 40);
    // The rows work on one layer and nothing is undone between them. A new row therefore needs a
    // value that neither the demo layer nor an earlier row has already put there.
    const std::vector<Row> rows = {
        {"source crop", Layer::SourceCropEnable, any(true), [](Layer& l) { return l.getCurrentLayerCrop().isEnabled(); }},
        {"layer crop", Layer::LayerCrop, any(QRect(1, 2, 30, 40)),
         [](Layer& l) { return l.getCurrentLayerCrop().crop == QRect(1, 2, 30, 40); }},
        {"mask rect", Layer::MaskRect, any(QRect(5, 6, 70, 80)), [](Layer& l) { return l.getMaskRect() == QRect(5, 6, 70, 80); }},
        {"mask", Layer::MaskEnable, any(true), [](Layer& l) { return l.getMaskEnable(); }},
        {"mono", Layer::MonoEnable, any(true), [](Layer& l) { return l.getMonoEnabled(); }},
        {"reverse", Layer::ReverseEnable, any(true), [](Layer& l) { return l.getReverseEnabled(); }},
        {"horizontal image", Layer::HorImageEnable, any(true), [](Layer& l) { return l.getHoriImageEnabled(); }},
        {"vertical image", Layer::VertImageEnable, any(true), [](Layer& l) { return l.getVertImageEnabled(); }},
        {"type", Layer::EnumType, any(Layer::SingleLayer), [](Layer& l) { return l.getEnumType() == Layer::SingleLayer; }},
        {"capacity", Layer::Capacity, any(K4), [](Layer& l) { return l.getCapacity() == K4; }},
        {"flip", Layer::Flip, any(Layer::FlipDiagonal), [](Layer& l) { return l.getFlipType() == Layer::FlipDiagonal; }},
        {"border unit", Layer::BorderUnit, any(Layer::BorderPercent),
         [](Layer& l) { return l.getBorderUnitType() == Layer::BorderPercent; }},
        {"border colour", Layer::BorderColor, any(QColor(1, 2, 3)), [](Layer& l) { return l.getBorderColor() == QColor(1, 2, 3); }},
        {"border type", Layer::BorderTypeKey, any(Layer::BorderHaloIn),
         [](Layer& l) { return l.getBorderType() == Layer::BorderHaloIn; }},
        {"border width", Layer::BorderWidth, any(17), [](Layer& l) { return l.getBorderWidth() == 17; }},
        {"border height", Layer::BorderHeight, any(19), [](Layer& l) { return l.getBorderHeight() == 19; }},
        {"border zoom", Layer::BorderZoom, any(3), [](Layer& l) { return l.getBorderZoom() == 3.0; }},
        {"shadow colour", Layer::ShadowColor, any(QColor(4, 5, 6)), [](Layer& l) { return l.getShadowColor() == QColor(4, 5, 6); }},
        {"shadow rect", Layer::ShadowRect, any(QRect(3, 3, 9, 9)), [](Layer& l) { return l.getShadowRect() == QRect(3, 3, 9, 9); }},
        {"shadow feather", Layer::ShadowFeather, any(7), [](Layer& l) { return l.getShadowFeather() == 7; }},
        {"aspect ratio", Layer::AspectRatio, any(Layer::Ratio16_10),
         [](Layer& l) { return l.getAspectRatio() == Layer::Ratio16_10; }},
        {"contrast", Layer::ColorContrastRgb, any(rgb), [rgb](Layer& l) { return l.getColorContrastRgb() == rgb; }},
        {"brightness", Layer::ColorBrightnessRgb, any(rgb), [rgb](Layer& l) { return l.getColorBrightnessRgb() == rgb; }},
        {"frozen", Layer::FrozenEnable, any(true), [](Layer& l) { return l.getFrozenEnable(); }},
        {"background", Layer::BackgroundEnable, any(true), [](Layer& l) { return l.getBackgroundEnable(); }},
        {"shadow", Layer::ShadowEnable, any(true), [](Layer& l) { return l.getShadowEnable(); }},
        {"transparency", Layer::LayerTrans, any(42), [](Layer& l) { return l.getLayerTrans() == 42; }},
        {"basic colour", Layer::ColorBasic, any(true), [](Layer& l) { return l.getColorBasic(); }},
        {"layer colour", Layer::LayerColor, any(QColor(7, 8, 9)), [](Layer& l) { return l.getLayerColor() == QColor(7, 8, 9); }},
        {"hue", Layer::ColorHue, any(11), [](Layer& l) { return l.getColorHue() == 11; }},
        {"saturation", Layer::ColorSaturation, any(13), [](Layer& l) { return l.getColorSaturation() == 13; }},
        {"full screen", Layer::FullScreen, any(true), [](Layer& l) { return l.getFullScreen(); }},
        {"cut-out colour", Layer::CutoutColor, any(QColor(9, 9, 1)), [](Layer& l) { return l.getCutoutColor() == QColor(9, 9, 1); }},
        {"default colour", Layer::DefaultColor, any(QColor(2, 9, 2)), [](Layer& l) { return l.getDefaultColor() == QColor(2, 9, 2); }},
        {"key page", Layer::KeyPageAdd, any(KeyPage(3, 4)), [](Layer& l) { return l.isBindKeyPad(KeyPage(3, 4)); }},
        {"LED blink", Layer::LedBlink, any(true), [](Layer& l) { return l.isLedBlink(); }},
        {"LED colour", Layer::LedColor, any(Led_Purple), [](Layer& l) { return l.getLedColor() == Led_Purple; }},
        {"shape on", Layer::ShapeEnable, any(true), [](Layer& l) { return l.getShapeEnable(); }},
        {"original window", Layer::OriginalWindowRect, any(QRect(8, 8, 88, 88)),
         [](Layer& l) { return l.getOriginalWindowRect() == QRect(8, 8, 88, 88); }},
    };
    for (const Row& row : rows) {
        // Without this check a row could pass although its setter was never reached, because the
        // layer held the value from the start.
        ASSERT_FALSE(row.written(*layer)) << row.name << ": the demo layer holds the value already";
        // The count below is for this row alone, so calls of the rows before it have to go first.
        clearCalls();
        ASSERT_TRUE(LayerControl(layer).updateLayerData({{row.key, row.value}})) << row.name;
        EXPECT_EQ(countKey(QStringLiteral("Model::Layer"), row.key), 1) << row.name;
        EXPECT_TRUE(row.written(*layer)) << row.name;
    }

    // A binding leaves with its own key; a lock of 0 is off.
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::KeyPageRemove, any(KeyPage(3, 4))}}));
    // The pair (3, 4) was bound by the key page row of the table, so this step depends on that row
    // having run.
    EXPECT_FALSE(layer->isBindKeyPad(KeyPage(3, 4)));
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::BorderLock, any(1)}}));
    // The lock was switched on just before, so the false read below can only come from this 0
    // being written.
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::BorderLock, any(0)}}));
    EXPECT_FALSE(layer->getBorderLock());
}

// The origin point is the window's top-left corner, whichever of the two the map carries.
TEST_F(LayerControlGapsTest, theWindowAndItsOriginPointMoveTogether)
{
    // Puts the origin point at a known place, so that (100, 50) can only come from the window
    // edit.
    layer->setOrgPoint(QPointF(0, 0));
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(100, 50, 640, 360))}}));
    EXPECT_EQ(layer->getOrgPoint(), QPointF(100, 50));

    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::OrgPoint, any(QPointF(300, 200))}}));
    // Only the corner moves, from (100, 50) to (300, 200); the size of 640 x 360 is the one the
    // previous edit set.
    EXPECT_EQ(layer->getWindowRect(), QRect(300, 200, 640, 360)) << "moved, same size";
    EXPECT_EQ(layer->getOrgPoint(), QPointF(300, 200));

    // Both given: each takes its own value.
    ASSERT_TRUE(LayerControl(layer).updateLayerData(
        {{Layer::WindowRect, any(QRect(10, 20, 640, 360))}, {Layer::OrgPoint, any(QPointF(12.5, 22.5))}}));
    // The two values differ, (10, 20) against (12.5, 22.5), so a result derived from the other key
    // would show. The origin point also keeps its fraction, which a QRect cannot hold.
    EXPECT_EQ(layer->getWindowRect(), QRect(10, 20, 640, 360));
    EXPECT_EQ(layer->getOrgPoint(), QPointF(12.5, 22.5));
}

// Scaled mask edges that fall on a half go away from zero, not down.
TEST_F(LayerControlGapsTest, aScaledMaskRoundsHalvesUp)
{
    layer->setWindowRect(QRect(0, 0, 1000, 500));
    // Built from two corners, which QRect counts as inside, so right() is 303 and bottom() is 151
    // before scaling.
    layer->setMaskRect(QRect(QPoint(101, 51), QPoint(303, 151)));
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(0, 0, 500, 1000))}}));
    const QRect mask = layer->getMaskRect();
    // Across the scale is 500/1000: 101 gives 50.5 and becomes 51, 303 gives 151.5 and becomes
    // 152. Down it is 1000/500, so 51 and 151 double to 102 and 302 with nothing to round.
    EXPECT_EQ(mask.left(), 51);
    EXPECT_EQ(mask.right(), 152);
    EXPECT_EQ(mask.top(), 102);
    EXPECT_EQ(mask.bottom(), 302);
}

// Null layers in either batch form are passed over; the layers after them are written.
TEST_F(LayerControlGapsTest, theBatchFormsPassOverNullLayers)
{
    // The null entry comes first, so the value 9 on the layer shows that the batch went on after
    // it.
    ASSERT_TRUE(LayerControl::updateLayerData({{Layer::LayerTrans, any(9)}}, {nullptr, layer}, false));
    EXPECT_EQ(layer->getLayerTrans(), 9);
    using Batch = std::vector<std::pair<LayerParameters, std::shared_ptr<Layer>>>;
    ASSERT_TRUE(LayerControl::updateLayerData(
        Batch{{LayerParameters{{Layer::LayerTrans, any(1)}}, nullptr}, {LayerParameters{{Layer::LayerTrans, any(8)}}, layer}},
        false));
    // 8 is the value paired with this layer; the 1 paired with the null entry is dropped along
    // with it.
    EXPECT_EQ(layer->getLayerTrans(), 8);
    EXPECT_TRUE(calls().empty());

    // A layer of no device stops the batch with false.
    auto orphan = std::make_shared<Layer>();
    // The orphan stands before the good layer, and the batch ends there: the layer keeps 8 and
    // does not get the 2. A null entry is skipped, but a layer without a device is a failure.
    EXPECT_FALSE(LayerControl::updateLayerData({{Layer::LayerTrans, any(2)}}, {orphan, layer}, false));
    EXPECT_EQ(layer->getLayerTrans(), 8);
    // The form with one map per layer follows the same rule, so the 3 does not arrive either.
    EXPECT_FALSE(LayerControl::updateLayerData(Batch{{LayerParameters{{Layer::LayerTrans, any(3)}}, orphan},
                                                     {LayerParameters{{Layer::LayerTrans, any(3)}}, layer}},
                                               false));
    EXPECT_EQ(layer->getLayerTrans(), 8);
}

// A refused bind leaves the layer pointing at the input it showed before.
TEST_F(LayerControlGapsTest, aRefusedBindKeepsTheOldInputReference)
{
    const auto oldInput = device->findInput(2);
    // Binds input 2 through the controller first, so that the layer holds a reference to a known
    // input that a refusal can be checked against.
    ASSERT_TRUE(LayerControl(layer).bindInput(oldInput));
    ASSERT_EQ(layer->getLayerSourceRefrence().data(), oldInput.data());
    // Created only after the first bind, because it refuses whatever is sent from here on.
    Script script;
    script.when(Match()).refuse(QStringLiteral("no"));
    EXPECT_FALSE(LayerControl(layer).bindInput(device->findInput(5)));
    // The layer keeps its source twice, as a reference to the input and as a pair of type and key.
    // Both must still name input 2, or the two would disagree after a refusal.
    EXPECT_EQ(layer->getLayerSourceRefrence().data(), oldInput.data());
    EXPECT_EQ(layer->getLayerSource(), qMakePair(Layer::InputSource, uchar(2)));
}

// Only an input source names an input; a layer without a device has none.
TEST_F(LayerControlGapsTest, aSourceInputOnlyForAnInputSource)
{
    layer->setLayerSource(Layer::InputSource, 3);
    EXPECT_EQ(LayerControl(layer).getSourceInput().data(), device->findInput(3).data());
    // The key is still 3 and input 3 exists, so it is the type alone that makes the result null.
    layer->setLayerSource(Layer::PassiveSource, 3);
    EXPECT_EQ(LayerControl(layer).getSourceInput().data(), nullptr);
    // Here the type is right, but the device has no input with key 99.
    layer->setLayerSource(Layer::InputSource, 99);
    EXPECT_EQ(LayerControl(layer).getSourceInput().data(), nullptr);
    auto orphan = std::make_shared<Layer>();
    // Key 3 is valid on the fixture's device, but this layer has no device to look it up on.
    orphan->setLayerSource(Layer::InputSource, 3);
    EXPECT_EQ(LayerControl(orphan).getSourceInput().data(), nullptr);
    EXPECT_EQ(LayerControl(nullptr).getSourceInput().data(), nullptr);
}

// An input that reports no frame size counts as one tile each way.
TEST_F(LayerControlGapsTest, sizesForAnInputWithoutAFrameSizeAndABorder)
{
    const auto input = device->findInput(6);
    ASSERT_TRUE(input.data());
    // The sizes expected below follow from the frame timing set here and are stated for an
    // inactive input.
    ASSERT_FALSE(input->isActive());
    // This is a local copy. Changes to it reach the input only through setFrameTiming(), which is
    // why that call is repeated after the second change.
    auto timing = input->getFrameTiming();
    timing.hActive = 0;
    timing.vActive = 0;
    input->setFrameTiming(timing);
    layer->setLayerSource(Layer::InputSource, 6);
    // A size of zero is taken as one tile, and the usual extra one makes 2 each way.
    EXPECT_EQ(LayerControl(layer).getMinRange(), QSize(2, 2));
    // Half of nothing is 0 x 0. That is not the same as QSize(), which is -1 x -1 and is what a
    // missing input gives.
    EXPECT_EQ(LayerControl(layer).getDefulatSize(), QSize(0, 0));

    timing.hActive = 1281;
    timing.vActive = 721;
    input->setFrameTiming(timing);
    EXPECT_EQ(LayerControl::getDefulatSize(input), QSize(640, 360)) << "halved, rounded down";
    EXPECT_EQ(LayerControl::getDefulatSize(Model::weak_RInput()), QSize());
    layer->setBorderType(Layer::BorderSoft);
    layer->setBorderWidth(3);
    layer->setBorderHeight(20);
    // 1281 / 64 rounds up to 21, plus one is 22, which is more than the border's 2 x 3 = 6. 721 /
    // 64 rounds up to 12, plus one is 13, which is less than 2 x 20 = 40. The larger number wins
    // in each direction.
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(22, 40));
    layer->setBorderType(Layer::BorderNone);
    // The border width and height are still 3 and 20, but with BorderNone they do not count, so
    // the height falls back to 13.
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(22, 13));
    // A layer without an input source is measured by the input of its key number too.
    layer->setLayerSource(Layer::PassiveSource, 6);
    // getSourceInput() gives null for a PassiveSource, but the size calculation still goes by the
    // key number.
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(22, 13));

    // A layer that is gone, or of no device, has no input to measure.
    EXPECT_EQ(LayerControl::getLayerMinumSize(std::weak_ptr<Layer>()), QSize(4, 4));
    auto orphan = std::make_shared<Layer>();
    orphan->setLayerSource(Layer::InputSource, 6);
    // The orphan names input 6 but has no device to find it on, so it gets the same fallback sizes
    // as a layer whose input is missing.
    EXPECT_EQ(LayerControl(orphan).getDefulatSize(), QSize());
    EXPECT_EQ(LayerControl(orphan).getMinRange(), QSize(64, 64));
}

TEST_F(LayerControlGapsTest, resetClearsTheLookAndKeyFramesGo)
{
    // Values that differ from the state after a reset, so that each check below sees a real
    // change.
    layer->setFullScreen(true);
    layer->setLayerColor(Qt::red);
    layer->setFrozenEnable(true);
    LayerControl(layer).resetLayer();
    EXPECT_FALSE(layer->getFullScreen());
    EXPECT_EQ(layer->getLayerColor(), QColor(Qt::black));
    EXPECT_FALSE(layer->getFrozenEnable());

    // Creates a key frame first, so that there is something for clearKeyFrame() to remove.
    ASSERT_NE(LayerControl(layer).createKeyFrame(), nullptr);
    LayerControl(layer).clearKeyFrame();
    EXPECT_EQ(layer->getKeyframe(), nullptr);

    // Without a layer each of them does nothing.
    LayerControl none(nullptr);
    // These three return nothing, so the test is that they run without a layer. The calls after
    // them show the fallback results: null, an invalid size, 64 x 64 and false.
    none.resetLayer();
    none.freeSource(true);
    none.clearKeyFrame();
    EXPECT_EQ(none.createKeyFrame(), nullptr);
    EXPECT_EQ(none.getDefulatSize(), QSize());
    EXPECT_EQ(none.getMinRange(), QSize(64, 64));
    EXPECT_FALSE(none.bindInput(device->findInput(1)));
    // Covers the whole test: neither the reset, nor the key frame steps, nor the bind without a
    // layer may reach the device.
    EXPECT_TRUE(calls().empty());
}

} // namespace

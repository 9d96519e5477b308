// The layer controller: the edit path, source binding, batch forms and the sizes the
// pages offer.

#include "controlfixture.h"

#include <tarvik/layercontrol.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Model;
using control::testing::Match;
using control::testing::Script;
using Tarvik::LayerControl;
using Tarvik::LayerParameters;
using tarviktest::ControlFixture;

// Edits one layer through LayerControl and then compares two sides: what the layer in the model
// holds, and which calls were recorded for the device. A Script that refuses calls acts as a
// device that says no; it ends with its block, so the same edit can be tried refused first and
// accepted after. The size tests change the layer's source, capacity and border and read the sizes
// worked out from them. Steps of a test share the layer, so what one step leaves behind is the
// start of the next.
class LayerControlTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base fixture runs first because the next line reads its screen. front() also needs
        // that screen to have at least one PVW layer.
        ControlFixture::SetUp();
        layer = screen->getPVWLayers().front();
    }
    std::shared_ptr<Layer> layer;
};

TEST_F(LayerControlTest, editPathNeedsADeviceAndSendsOnlyWhatChanges)
{
    // A layer that belongs to no device cannot be edited and gives false. An empty map, or a shape
    // equal to the one the layer has, is a success with nothing to send.
    auto orphan = std::make_shared<Layer>();
    EXPECT_FALSE(LayerControl(orphan).updateLayerData({{Layer::Name, any(QStringLiteral("x"))}}));
    EXPECT_TRUE(LayerControl(layer).updateLayerData(LayerParameters()));
    EXPECT_TRUE(LayerControl(layer).updateLayerData({{Layer::Shape, any(layer->getShape())}}));
    EXPECT_TRUE(calls().empty());

    // Three keys travel in a single call. WholeLayer carries the layer itself and sets nothing on
    // it, and BorderLock goes in as the number 1 and is read back as a bool.
    const LayerParameters map{{Layer::Name, any(QStringLiteral("Camera"))}, {Layer::WholeLayer, any(layer)},
                              {Layer::BorderLock, any(1)}};
    ASSERT_TRUE(LayerControl(layer).updateLayerData(map));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_TRUE(calls().front().hasKey(Layer::WholeLayer)) << "sent even though not written";
    EXPECT_EQ(layer->getName(), QStringLiteral("Camera"));
    EXPECT_TRUE(layer->getBorderLock());
}

TEST_F(LayerControlTest, maskFollowsTheWindowOnlyAfterTheDeviceAccepted)
{
    layer->setWindowRect(QRect(0, 0, 1000, 500));
    layer->setMaskRect(QRect(100, 50, 201, 101)); // edges 100..300, 50..150
    {
        Script script;
        script.when(Match()).refuse(QStringLiteral("refused"));
        EXPECT_FALSE(LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(0, 0, 500, 1000))}}));
        // Window and mask must stay a matching pair. A mask scaled before the device answered
        // would no longer fit the window that a refusal keeps.
        EXPECT_EQ(layer->getMaskRect(), QRect(100, 50, 201, 101));
        EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1000, 500));
    }
    ASSERT_TRUE(LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(0, 0, 500, 1000))}}));
    // Each edge is scaled by new size over old size. Across that is 500/1000, so 100 and 300
    // become 50 and 150; down it is 1000/500, so 50 and 150 become 100 and 300.
    const QRect mask = layer->getMaskRect();
    EXPECT_EQ(mask.left(), 50);
    EXPECT_EQ(mask.right(), 150);
    EXPECT_EQ(mask.top(), 100);
    EXPECT_EQ(mask.bottom(), 300);

    // A window without area gives no scale: the mask stays.
    const QRect before = layer->getMaskRect();
    // The old window is what the scale divides by, so the loop starts from one with both sides
    // zero, then with only the height and only the width zero.
    for (const QRect& empty : {QRect(0, 0, 0, 0), QRect(0, 0, 400, 0), QRect(0, 0, 0, 400)}) {
        layer->setWindowRect(empty);
        LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(0, 0, 400, 400))}});
        EXPECT_EQ(layer->getMaskRect(), before) << empty.width() << "x" << empty.height();
    }
}

TEST_F(LayerControlTest, oneMapForSeveralLayersIsNormalisedPerLayer)
{
    // back() is a second layer only if the screen has two or more PVW layers. With one, both names
    // would mean the same layer and the two shapes would overwrite each other.
    auto other = screen->getPVWLayers().back();
    other->setShape(3);
    layer->setShape(0);
    // Equal to the first layer's shape only: dropped for it, still written for the other.
    ASSERT_TRUE(LayerControl::updateLayerData({{Layer::Shape, any(0)}}, {layer, other}, true));
    EXPECT_EQ(other->getShape(), 0);
    const auto sent = calls();
    ASSERT_EQ(sent.size(), 2u);
    // Two records carry the same batch id and a batch size of 2, although only one of the two
    // shapes changes.
    EXPECT_EQ(sent.front().batchSize, 2);
    EXPECT_EQ(sent.front().batchId, sent.back().batchId) << "one device call";

    Script script;
    script.when(Match()).refuse(QStringLiteral("no"));
    using Batch = std::vector<std::pair<LayerParameters, std::shared_ptr<Layer>>>;
    // The refusal is tried on both batch forms: a list that pairs each layer with its own map,
    // then one map for several layers. Neither shape 4 nor shape 5 may stay in the model.
    EXPECT_FALSE(LayerControl::updateLayerData(Batch{{LayerParameters{{Layer::Shape, any(4)}}, layer}}, true));
    EXPECT_EQ(layer->getShape(), 0);
    EXPECT_FALSE(LayerControl::updateLayerData({{Layer::Shape, any(5)}}, {layer, other}, true));
    EXPECT_EQ(layer->getShape(), 0);
    EXPECT_EQ(other->getShape(), 0);
}

TEST_F(LayerControlTest, bindingAnInputRestoresTheOldSourceWhenRefused)
{
    const auto oldSource = layer->getLayerSource();
    ASSERT_EQ(oldSource.first, Layer::InputSource);
    {
        Script script;
        script.when(Match()).refuse(QStringLiteral("no"));
        EXPECT_FALSE(LayerControl(layer).bindInput(device->findInput(5)));
        // The pair of type and key is compared as a whole. The old source is an InputSource too,
        // so the type alone would not show a source that was changed.
        EXPECT_EQ(layer->getLayerSource(), oldSource);
    }
    ASSERT_TRUE(LayerControl(layer).bindInput(device->findInput(5)));
    EXPECT_EQ(layer->getLayerSource(), qMakePair(Layer::InputSource, uchar(5)));
    EXPECT_EQ(LayerControl(layer).getSourceInput().data(), device->findInput(5).data());

    // Freeing changes the type only: key 5 stays on the layer, so a PassiveSource does not imply
    // key 0.
    LayerControl(layer).freeSource(false);
    EXPECT_EQ(layer->getLayerSource(), qMakePair(Layer::PassiveSource, uchar(5)));
}

// The bind with further keys: one update carries the source and the keys, the window is
// checked against the new input's size, and a refusal leaves source and window as they were.
TEST_F(LayerControlTest, anInputBoundWithOtherKeysGoesInOneUpdate)
{
    const auto input = device->findInput(5);
    ASSERT_TRUE(input.data());
    const auto oldSource = layer->getLayerSource();
    const QRect oldWindow = layer->getWindowRect();
    // A 1 x 1 window is smaller than an input can be shown in, so finding it unchanged after the
    // bind would mean that the size check did not run.
    const LayerParameters with{{Layer::WindowRect, any(QRect(10, 20, 1, 1))}, {Layer::ZOrder, any(3)}};
    {
        Script script;
        script.when(Match()).refuse(QStringLiteral("no"));
        EXPECT_FALSE(LayerControl(layer).bindInput(input, with));
        EXPECT_EQ(layer->getLayerSource(), oldSource);
        EXPECT_EQ(layer->getWindowRect(), oldWindow);
    }
    // Starts the count again, so that the single call expected below belongs to the accepted bind.
    clearCalls();
    ASSERT_TRUE(LayerControl(layer).bindInput(input, with));
    ASSERT_EQ(calls().size(), 1u);
    for (int key : {int(Layer::SourceInput), int(Layer::WindowRect), int(Layer::ZOrder)})
        EXPECT_TRUE(calls().front().hasKey(key)) << key;
    EXPECT_EQ(layer->getLayerSource(), qMakePair(Layer::InputSource, uchar(5)));
    EXPECT_EQ(layer->getZOrder(), 3);
    // Widened to what a window on this input can show (a sourceless window's minimum is 2 x 2).
    const QSize frame = input->isActive() ? input->getActualFrameRate() : input->getFrameRate();
    // The least width is the input's width divided by 64, rounded up, plus one: 1920 gives 30 + 1
    // = 31.
    EXPECT_GE(layer->getWindowRect().width(), int(std::ceil(frame.width() / 64.0)) + 1);
    EXPECT_GT(layer->getWindowRect().width(), 2);
}

TEST_F(LayerControlTest, sizesOfferedToThePages)
{
    struct Row
    {
        const char* name;
        Layer::LayerSourceType type;
        uchar key;
        CapacityMode capacity;
        QSize defaultSize;
        QSize minRange;
    };
    // A PassiveSource with key 0 gets the same sizes as input 0. With SL the minimum is 31 x 18,
    // and 4K doubles both sides to 62 x 36. Key 99 matches no input, which gives the invalid
    // QSize() as default size and 64 x 64 as minimum.
    const Row rows[] = {
        {"no input", Layer::PassiveSource, 0, SL, QSize(960, 540), QSize(31, 18)},
        {"no input, dual link", Layer::PassiveSource, 0, DL, QSize(960, 540), QSize(61, 19)},
        {"no input, 4K", Layer::PassiveSource, 0, K4, QSize(960, 540), QSize(62, 36)},
        {"active input", Layer::InputSource, 0, SL, QSize(960, 540), QSize(31, 18)},
        {"missing input", Layer::InputSource, 99, SL, QSize(), QSize(64, 64)},
    };
    for (const Row& row : rows) {
        layer->setLayerSource(row.type, row.key);
        // Set for each row because the layer keeps it. The last row leaves SL, which the checks
        // after the loop rely on.
        layer->setCapacity(row.capacity);
        EXPECT_EQ(LayerControl(layer).getDefulatSize(), row.defaultSize) << row.name;
        EXPECT_EQ(LayerControl(layer).getMinRange(), row.minRange) << row.name;
    }
    layer->setLayerSource(Layer::InputSource, 0);
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(31, 18));
    layer->setBorderType(Layer::BorderSoft);
    layer->setBorderWidth(20);
    // The border needs room on both sides: 2 x 20 = 40 is more than 31, so it decides the width,
    // while the height stays at 18.
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(40, 18));
    layer->setLayerSource(Layer::InputSource, 99);
    // Without an input the result is 4 x 4, even though the border of width 20 is still set.
    EXPECT_EQ(LayerControl::getLayerMinumSize(layer), QSize(4, 4));
    EXPECT_EQ(LayerControl::getLayerMinumSize(std::make_shared<Layer>()), QSize(4, 4));
}

TEST_F(LayerControlTest, resetAndCopyStayInTheModel)
{
    layer->setWindowRect(QRect(30, 40, 100, 100));
    layer->setBackgroundEnable(true);
    layer->setTakeFlag(true);
    LayerControl(layer).resetLayer();
    EXPECT_FALSE(layer->takeFlag());
    // Reset keeps the window's position (30, 40) and replaces only its size.
    EXPECT_EQ(layer->getWindowRect(), QRect(30, 40, 800, 600));
    EXPECT_EQ(layer->getZOrder(), -1);
    EXPECT_FALSE(layer->getBackgroundEnable());
    EXPECT_EQ(layer->getLayerSource(), qMakePair(Layer::PassiveSource, uchar(0)));

    // The target of a copy needs no device. A controller without a layer returns false instead.
    auto target = std::make_shared<Layer>();
    EXPECT_TRUE(LayerControl(target).copy(layer));
    EXPECT_EQ(target->getWindowRect(), layer->getWindowRect());
    EXPECT_FALSE(LayerControl(nullptr).copy(layer));
    EXPECT_NE(LayerControl(layer).createKeyFrame(), nullptr);
    EXPECT_TRUE(calls().empty());
}

// A window on a mixed input needs one tile more per further row or column of the mix.
TEST_F(LayerControlTest, theMinimumRangeOfAMixedInputGrowsByItsRowsAndColumns)
{
    layer->setLayerSource(Layer::InputSource, 0);
    const auto input = device->findInput(0);
    ASSERT_TRUE(input.data());
    ASSERT_EQ(LayerControl(layer).getMinRange(), QSize(31, 18));
    // Three rows are two more than one, so the height goes from 18 to 20; three columns take the
    // width from 31 to 33 in the same way.
    const std::pair<Input::MixType, QSize> rows[] = {{Input::Mix1x3, QSize(31, 20)}, {Input::Mix3x1, QSize(33, 18)}};
    for (const auto& row : rows) {
        input->setMixType(row.first);
        EXPECT_EQ(LayerControl(layer).getMinRange(), row.second) << int(row.first);
    }
}

// An input that is gone by the time its update is applied leaves the layer's source as it was.
TEST_F(LayerControlTest, anInputThatIsGoneLeavesTheSourceAsItWas)
{
    const auto before = layer->getLayerSource();
    // The reference is taken inside the block and outlives the container, which is destroyed at
    // the closing brace.
    Model::weak_RInput dead;
    {
        auto gone = Strell::object_container<Input>::create();
        gone->setKeyNo(7);
        dead = gone.ref();
    }
    // Makes sure that the reference did point at an input once and has expired, which is a
    // different case from one that was never set.
    ASSERT_TRUE(!dead.isNull() && dead.expired());
    LayerControl(layer).updateLayerData({{Layer::SourceInput, any(dead)}}, false);
    EXPECT_EQ(layer->getLayerSource(), before);
}

} // namespace

// A layer's source and crops, its own check, and crop ratios: a crop rectangle in
// 1/10000 units of its input's picture.
#include <modelfixture.h>

#include <QSignalSpy>

#include <cmath>
#include <functional>

#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/screen.h>

class LayerCropRatio : public Model::testing::ModelFixture
{
};

TEST_F(LayerCropRatio, cropIsScaledByTheInputOfTheLayersDevice)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto layer = device->getScreens().front()->getPVWLayers().front();
    ASSERT_EQ(device->findInput(0).data()->getActualFrameRate(), QSize(1920, 1080));
    EXPECT_EQ(layer->calInterceptRatio(QRect(0, 0, 960, 540), 0), QRect(0, 0, 5000, 5000));
    EXPECT_EQ(layer->calInterceptRatio(QRect(480, 270, 960, 540), 0), QRect(2500, 2500, 5000, 5000));
    // A crop the layer has not set yet is off and covers the input's whole picture; switched
    // on, it keeps that picture.
    const auto fresh = layer->getSourceCrop(device->findInput(0));
    EXPECT_FALSE(fresh.isEnabled());
    EXPECT_EQ(fresh.crop, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(fresh.ratio, QRect(0, 0, 10000, 10000));
    layer->setLayerSource(Model::Layer::InputSource, 0);
    layer->setSourceCropEnabled(true);
    EXPECT_TRUE(layer->getCurrentLayerCrop().isEnabled());
    EXPECT_EQ(layer->getCurrentLayerCrop().crop, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(Model::Layer().getCurrentLayerCrop().crop, QRect()) << "no device: no picture to cover";
    // No such input, or no device behind the layer: nothing to scale by.
    EXPECT_TRUE(layer->calInterceptRatio(QRect(0, 0, 960, 540), 200).isNull());
    EXPECT_TRUE(Model::Layer().calInterceptRatio(QRect(0, 0, 960, 540), 0).isNull());
}

// Position and size in 1/10000 of the picture: the whole picture is 10000 x 10000, and a
// ratio scaled back to the same size is the crop again.
TEST(InputCropRatio, isPositionAndSizeInTenThousandthsOfThePicture)
{
    const struct
    {
        QRect crop;
        QSize size;
        QRect ratio;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(1920, 1080), QRect(0, 0, 10000, 10000)},
        {QRect(0, 0, 1280, 720), QSize(1280, 720), QRect(0, 0, 10000, 10000)},
        {QRect(1, 0, 64, 64), QSize(1280, 720), QRect(8, 0, 500, 889)},
        {QRect(1279, 719, 1, 1), QSize(1280, 720), QRect(9992, 9986, 8, 14)},
        {QRect(0, 0, 64, 64), QSize(0, 720), QRect()},
    };
    for (const auto& c : cases) {
        const QRect ratio = Model::Input::calcInterceptRatio(c.crop, c.size);
        EXPECT_EQ(ratio, c.ratio) << c.crop.x() << "," << c.crop.y() << " " << c.crop.width() << "x" << c.crop.height();
        if (ratio.isNull())
            continue;
        // Scaled back as the input does when its size changes.
        const auto back = [](int v, int total) { return int(std::floor(double(total) * v / 10000.0 + 0.5)); };
        EXPECT_EQ(QRect(back(ratio.x(), c.size.width()), back(ratio.y(), c.size.height()),
                        back(ratio.width(), c.size.width()), back(ratio.height(), c.size.height())),
                  c.crop);
    }
}

// The source is stored as given, and only a change of type or key number is announced; a
// passive source drops the input reference, and the same reference again is no change.
TEST_F(LayerCropRatio, theSourceIsStoredAndAnnouncedOnlyWhenItChanges)
{
    const auto device = Model::testing::makeDemoDevice();
    Model::Layer layer;
    QSignalSpy changed(&layer, &Model::Layer::signal_ModelChanged);
    const struct
    {
        Model::Layer::LayerSourceType type;
        uchar key;
        bool announced;
    } steps[] = {
        {Model::Layer::InputSource, 2, true},  {Model::Layer::InputSource, 3, true},
        {Model::Layer::InputSource, 3, false}, {Model::Layer::PassiveSource, 3, true},
        {Model::Layer::PassiveSource, 4, true}, {Model::Layer::InputSource, 4, true},
    };
    for (const auto& s : steps) {
        const int before = changed.count();
        layer.setLayerSource(s.type, s.key);
        EXPECT_EQ(layer.getLayerSource(), qMakePair(s.type, s.key)) << int(s.type) << " " << int(s.key);
        EXPECT_EQ(changed.count(), before + (s.announced ? 1 : 0)) << int(s.type) << " " << int(s.key);
    }

    const auto input = device->findInput(1);
    layer.setLayerSourceRefrence(input);
    EXPECT_EQ(layer.getLayerSourceRefrence(), input);
    const int before = changed.count();
    layer.setLayerSourceRefrence(input);
    EXPECT_EQ(changed.count(), before) << "the same reference again";
    layer.setLayerSource(Model::Layer::PassiveSource, 4);
    EXPECT_FALSE(layer.getLayerSourceRefrence().isValid());
}

// No input, no crop of it: an empty record, whatever the layer holds.
TEST_F(LayerCropRatio, theCropOfNoInputIsEmpty)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto layer = device->getScreens().front()->getPVWLayers().front();
    layer->setLayerSource(Model::Layer::InputSource, 0);
    layer->setSourceCropEnabled(true);
    EXPECT_EQ(layer->getSourceCrop(Model::weak_RInput()), Model::Layer::LayerInputCrop());
}

// A layer is sound with a valid window, a key below 255 when on a bus, and a known
// scene; fixing gives an invalid window 800 x 600 at the origin and still reports it.
TEST(LayerCheck, reportsAnInvalidWindowAKeylessBusLayerAndAnUnknownScene)
{
    const QRect window(10, 10, 100, 50);
    const struct
    {
        const char* what;
        QRect window;
        Model::Layer::SceneType scene;
        uchar key;
        bool sound;
    } cases[] = {
        {"sound on PVW", window, Model::Layer::PVWScene, 3, true},
        {"invalid window", QRect(), Model::Layer::PVWScene, 3, false},
        {"key 255 on PGM", window, Model::Layer::PGMScene, 255, false},
        {"key 255 on no bus", window, Model::Layer::NoScene, 255, true},
        {"unknown scene", window, Model::Layer::SceneType(3), 3, false},
    };
    for (const auto& c : cases) {
        Model::Layer layer;
        layer.setWindowRect(c.window);
        layer.setSceneType(c.scene);
        layer.setKeyNo(c.key);
        EXPECT_EQ(layer.checkData(), c.sound) << c.what;
        EXPECT_EQ(layer.getWindowRect(), c.window) << c.what << ": no fix asked";
        EXPECT_EQ(layer.checkData(true), c.sound) << c.what;
        EXPECT_EQ(layer.getWindowRect(), c.window.isValid() ? c.window : QRect(0, 0, 800, 600)) << c.what;
    }
}

// A layer keeps a crop per input: the crop of an input shown before is given back as it
// was set. Switching the shown input's crop on or off is announced once, the same state
// again not at all, and a source input that is gone leaves the layer as it was.
TEST_F(LayerCropRatio, eachInputKeepsItsCropAndOnlyChangesAreAnnounced)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto layer = device->getScreens().front()->getPVWLayers().front();
    const auto first = device->findInput(0);
    const auto second = device->findInput(1);
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    layer->setLayerSource(first);
    layer->setLayerCrop(QRect(10, 20, 300, 200));
    layer->setSourceCropEnabled(true);
    layer->setLayerSource(second);

    const auto kept = layer->getSourceCrop(first);
    EXPECT_EQ(kept.inputKeyNo, 0);
    EXPECT_TRUE(kept.isEnabled());
    EXPECT_EQ(kept.crop, QRect(10, 20, 300, 200));
    EXPECT_FALSE(layer->getSourceCrop(second).isEnabled()) << "the input shown now has a crop of its own";

    QSignalSpy changed(layer.get(), &Model::Layer::signal_ModelChanged);
    QSignalSpy switched(layer.get(), &Model::Layer::signal_sourceCropEnabledChanged);
    const struct
    {
        const char* what;
        std::function<void()> act;
        bool on;
        int announced;
    } steps[] = {
        {"on", [&] { layer->setSourceCropEnabled(true); }, true, 1},
        {"on again", [&] { layer->setSourceCropEnabled(true); }, true, 0},
        {"off", [&] { layer->setSourceCropEnabled(false); }, false, 1},
        {"off again", [&] { layer->setSourceCropEnabled(false); }, false, 0},
        {"an input that is gone", [&] { layer->setLayerSource(Model::weak_RInput()); }, false, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const int changes = changed.count();
        const int switches = switched.count();
        s.act();
        EXPECT_EQ(layer->getCurrentLayerCrop().isEnabled(), s.on);
        EXPECT_EQ(changed.count(), changes + s.announced);
        EXPECT_EQ(switched.count(), switches + s.announced);
        EXPECT_EQ(layer->getLayerSource(), qMakePair(Model::Layer::InputSource, uchar(1)));
        EXPECT_EQ(layer->getLayerSourceRefrence(), second);
    }
    EXPECT_TRUE(layer->getSourceCrop(first).isEnabled()) << "the other input's crop is left alone";
}

// Crop ratios: a crop rectangle in 1/10000 units of its input's picture.
#include <modelfixture.h>

#include <cmath>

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

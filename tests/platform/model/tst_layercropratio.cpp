// A layer's crop rectangle in 1/10000 units of its input's actual size.
#include <modelfixture.h>

#include <model/device.h>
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
    // Inclusive edges: right 959 and bottom 539 of a 960 x 540 crop.
    EXPECT_EQ(layer->calInterceptRatio(QRect(0, 0, 960, 540), 0), QRect(QPoint(0, 0), QPoint(4995, 4991)));
    EXPECT_EQ(layer->calInterceptRatio(QRect(480, 270, 960, 540), 0), QRect(QPoint(2500, 2500), QPoint(7495, 7491)));
    // No such input, or no device behind the layer: nothing to scale by.
    EXPECT_TRUE(layer->calInterceptRatio(QRect(0, 0, 960, 540), 200).isNull());
    EXPECT_TRUE(Model::Layer().calInterceptRatio(QRect(0, 0, 960, 540), 0).isNull());
}

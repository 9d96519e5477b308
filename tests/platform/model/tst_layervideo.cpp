// The layer video manager: the records it keeps, the frame a record gives, and the
// worker that renders them while started.
#include <model/layervideomanager.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using Model::LayerVideoManager;
using Model::sLayerVideoConfig;

TEST(LayerVideo, aNewRecordHasTheDocumentedValues)
{
    const sLayerVideoConfig r;
    EXPECT_EQ(r.leading, 0);
    EXPECT_TRUE(r.created.isValid());
    EXPECT_EQ(r.layerNo, 255u);
    EXPECT_EQ(r.itemRect, QRectF(0, 0, 0, 0));
    EXPECT_FALSE(r.defaultColor.isValid());
    EXPECT_EQ(r.layerColor, QColor(Qt::white));
    EXPECT_EQ(r.borderColor, QColor(50, 50, 50, 100));
    EXPECT_EQ(r.borderSize, QSize(50, 50));
    EXPECT_EQ(r.inputKeyNo, 255);
    EXPECT_EQ(r.inputFrameSize, QSize(0, 0));
    EXPECT_TRUE(r.inputName.isNull());
    EXPECT_TRUE(r.maskShapePath.isNull());
    EXPECT_TRUE(r.inputImage.isNull());
    EXPECT_FALSE(r.trailing);
}

TEST(LayerVideo, recordsAreStoredPerUniqueNumber)
{
    LayerVideoManager manager;
    EXPECT_EQ(manager.fps(), 10);
    EXPECT_FALSE(manager.findLayerVideoConfig(3, nullptr));
    sLayerVideoConfig r;
    r.layerNo = 3;
    r.inputName = "Input 1-1";
    manager.setLayerVideoConfig(3, r);
    sLayerVideoConfig out;
    ASSERT_TRUE(manager.findLayerVideoConfig(3, &out));
    EXPECT_EQ(out.inputName, "Input 1-1");
    QImage frame;
    EXPECT_FALSE(manager.getLayerVideoFrame(3, frame)) << "nothing rendered yet";
    manager.removeLayerVideoConfig(3);
    EXPECT_FALSE(manager.findLayerVideoConfig(3, nullptr));
}

TEST(LayerVideo, aRecordIsCutMirroredAndColouredAsItSays)
{
    // Left half red, right half blue; 40 x 20 standing for a 4000 x 2000 input.
    QImage input(40, 20, QImage::Format_RGB32);
    input.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            input.setPixelColor(x, y, Qt::blue);
    sLayerVideoConfig r;
    r.inputImage = input;
    r.inputFrameSize = QSize(4000, 2000);

    EXPECT_EQ(LayerVideoManager::renderFrame(r), input);
    r.cropEnabled = true;
    r.cropRect = QRect(2000, 0, 2000, 1000);
    QImage cut = LayerVideoManager::renderFrame(r);
    EXPECT_EQ(cut.size(), QSize(20, 10));
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::blue));

    r.cropEnabled = false;
    r.mirror = 1;
    EXPECT_EQ(LayerVideoManager::renderFrame(r).pixelColor(0, 0), QColor(Qt::blue));
    r.mirror = 0;
    r.reverse = true;
    EXPECT_EQ(LayerVideoManager::renderFrame(r).pixelColor(0, 0), QColor(Qt::cyan));
    r.reverse = false;
    r.mono = true;
    const QColor grey = LayerVideoManager::renderFrame(r).pixelColor(0, 0);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_TRUE(LayerVideoManager::renderFrame(sLayerVideoConfig()).isNull());
}

TEST(LayerVideo, theWorkerRendersWhileStartedAndEnabled)
{
    int reads = 0;
    LayerVideoManager manager([&](LayerVideoManager*, std::weak_ptr<Model::Device>, int layerNo, QPixmap& pixmap) {
        ++reads;
        EXPECT_EQ(layerNo, 5);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        pixmap = QPixmap::fromImage(image);
        return true;
    });
    manager.setFps(50);
    sLayerVideoConfig r;
    r.layerNo = 5;
    manager.setLayerVideoConfig(5, r);
    QSignalSpy rendered(&manager, &LayerVideoManager::layerVideoRenderFinished);
    manager.startManager(true);
    EXPECT_TRUE(manager.isRunning());
    ASSERT_TRUE(rendered.wait(3000));
    EXPECT_EQ(rendered.first().first().toUInt(), 5u);
    QImage frame;
    ASSERT_TRUE(manager.getLayerVideoFrame(5, frame));
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_GT(reads, 0);

    manager.setRenderEnable(false);
    manager.stopManager();
    EXPECT_FALSE(manager.isRunning());
    const int readsWhenStopped = reads;
    manager.setRenderEnable(true);
    manager.startManager(true);
    rendered.clear();
    EXPECT_TRUE(rendered.wait(3000)) << "a restarted manager renders again";
    EXPECT_GT(reads, readsWhenStopped);
}

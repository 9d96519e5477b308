// The layer video manager: the records it keeps, the frame a record gives, and the
// worker that renders them while started.
#include <model/layervideomanager.h>

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using Model::LayerVideoManager;
using Model::sLayerVideoConfig;

namespace {
QImage filled(const QColor& colour, int side = 4)
{
    // The constructor leaves the pixels undefined, so the fill is needed before a test reads any
    // of them.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
// A manager at 60 frames a second holding one record, whose reader counts its reads and
// gives no picture.
struct CountingManager
{
    // The body runs after both members are initialised, so the manager already has its reader when
    // the record is stored.
    CountingManager()
    {
        manager.setFps(60);
        manager.setLayerVideoConfig(1, sLayerVideoConfig());
    }
    // Declared before the manager, the counter is initialised first and destroyed after it, so the
    // reader has a live counter for the manager's whole life.
    int reads = 0;
    // The reader captures this object's address. A copy of the struct would go on counting into
    // the original.
    LayerVideoManager manager{[this](LayerVideoManager*, std::weak_ptr<Model::Device>, int, QPixmap&) {
        ++reads;
        return false;
    }};
};

// Waits until the started manager's timer has fired that many more times.
bool waitForTicks(LayerVideoManager& manager, int count)
{
    // The count hooks onto the manager's own timer child. If there is not exactly one, the wait
    // gives up at once with false.
    const auto timers = manager.findChildren<QTimer*>();
    if (timers.size() != 1)
        return false;
    int ticks = 0;
    QObject counter; // its end ends the count
    // The handler writes to a local variable, so the connection is tied to counter and ends with
    // this function. Without that, a later tick would write to a dead variable.
    QObject::connect(timers.first(), &QTimer::timeout, &counter, [&] { ++ticks; });
    // qWaitFor keeps processing events, which lets the timer fire, and returns false if the ticks
    // do not come within three seconds.
    return QTest::qWaitFor([&] { return ticks >= count; }, 3000);
}
} // namespace

TEST(LayerVideo, aNewRecordHasTheDocumentedValues)
{
    const sLayerVideoConfig r;
    EXPECT_EQ(r.leading, 0);
    EXPECT_TRUE(r.created.isValid());
    // The record's own layer number is separate from the number it is stored under, so a caller
    // has to set it as well. Left alone it stays 255, even in a record stored as 1.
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
    // A null target only asks whether the record exists.
    EXPECT_FALSE(manager.findLayerVideoConfig(3, nullptr));
    sLayerVideoConfig r;
    r.layerNo = 3;
    r.inputName = "Input 1-1";
    manager.setLayerVideoConfig(3, r);
    sLayerVideoConfig out;
    ASSERT_TRUE(manager.findLayerVideoConfig(3, &out));
    EXPECT_EQ(out.inputName, "Input 1-1");
    QImage frame;
    // Storing a record does not render it: a frame exists only after a round, and this manager was
    // never started.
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
    // The picture is a hundredth of the input's size in both directions, and that factor carries
    // input coordinates over to picture pixels.
    r.inputFrameSize = QSize(4000, 2000);

    EXPECT_EQ(LayerVideoManager::renderFrame(r), input);
    r.cropEnabled = true;
    // The crop is given in input pixels. Divided by 100 it becomes (20, 0) with 20 x 10 pixels,
    // which lies wholly in the blue half.
    r.cropRect = QRect(2000, 0, 2000, 1000);
    QImage cut = LayerVideoManager::renderFrame(r);
    EXPECT_EQ(cut.size(), QSize(20, 10));
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::blue));

    r.cropEnabled = false;
    // Mirror 1 swaps left and right, which brings the blue half to the left edge.
    r.mirror = 1;
    EXPECT_EQ(LayerVideoManager::renderFrame(r).pixelColor(0, 0), QColor(Qt::blue));
    r.mirror = 0;
    // Inverting turns red (255, 0, 0) into cyan (0, 255, 255). The mirror is reset first so that
    // the corner is red again.
    r.reverse = true;
    EXPECT_EQ(LayerVideoManager::renderFrame(r).pixelColor(0, 0), QColor(Qt::cyan));
    r.reverse = false;
    r.mono = true;
    // Only the equality of the three channels is checked, so the weights used for the grey are
    // left open.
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
        // The record itself holds no picture, so a green frame can only have come from the reader.
        pixmap = QPixmap::fromImage(filled(Qt::green, 8));
        return true;
    });
    manager.setFps(50);
    sLayerVideoConfig r;
    r.layerNo = 5;
    manager.setLayerVideoConfig(5, r);
    // The spy is connected before the start so that the first round cannot be missed.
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
    // Rendering was switched off before the stop and must be on again here, since a disabled
    // manager reads nothing even while its timer runs.
    manager.setRenderEnable(true);
    manager.startManager(true);
    rendered.clear();
    EXPECT_TRUE(rendered.wait(3000)) << "a restarted manager renders again";
    EXPECT_GT(reads, readsWhenStopped);
}

TEST(LayerVideo, theFrameRateStaysWithinOneToSixty)
{
    struct Case
    {
        int asked;
        int kept;
    };
    // A rate outside the range moves to the nearer end: -5 becomes 1 and 61 becomes 60.
    const Case cases[] = {{0, 1}, {-5, 1}, {1, 1}, {25, 25}, {60, 60}, {61, 60}};
    LayerVideoManager manager;
    for (const Case& c : cases) {
        manager.setFps(c.asked);
        EXPECT_EQ(manager.fps(), c.kept) << c.asked;
    }
}

TEST(LayerVideo, aCropIsScaledToThePictureAndKeptInsideIt)
{
    // Four quadrants: red, green / blue, white; 40 x 20.
    QImage input(40, 20, QImage::Format_RGB32);
    // Each quadrant is 20 x 10 pixels in its own colour, so the top left pixel of a result tells
    // which part of the picture it starts from.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            input.setPixelColor(x, y, y < 10 ? (x < 20 ? Qt::red : Qt::green) : (x < 20 ? Qt::blue : Qt::white));
    struct Case
    {
        const char* what;
        QSize frame;
        QRect crop;
        int mirror;
        QSize size;
        QColor topLeft;
    };
    // The crop at (30, 15) of 40 x 40 meets the picture only in columns 30 to 39 and rows 15 to
    // 19, which leaves 10 x 5. With a frame of 4000 x 0 the width is not scaled either, because
    // one missing dimension turns scaling off.
    const Case cases[] = {
        {"no frame size: the crop is in picture pixels", QSize(), QRect(20, 10, 20, 10), 0, QSize(20, 10), Qt::white},
        {"a frame of no height leaves the crop as it is", QSize(4000, 0), QRect(20, 0, 20, 10), 0, QSize(20, 10),
         Qt::green},
        {"a crop reaching past the picture is cut at its edge", QSize(), QRect(30, 15, 40, 40), 0, QSize(10, 5),
         Qt::white},
        {"a crop outside the picture leaves it whole", QSize(), QRect(100, 100, 5, 5), 0, QSize(40, 20), Qt::red},
        {"upside down", QSize(), QRect(), 2, QSize(40, 20), Qt::blue},
        {"turned both ways", QSize(), QRect(), 3, QSize(40, 20), Qt::white},
        {"an unknown mirror leaves it", QSize(), QRect(), 4, QSize(40, 20), Qt::red},
    };
    for (const Case& c : cases) {
        sLayerVideoConfig r;
        r.inputImage = input;
        r.inputFrameSize = c.frame;
        // An empty QRect is not valid, so the mirror cases run with cropping off.
        r.cropEnabled = c.crop.isValid();
        r.cropRect = c.crop;
        r.mirror = c.mirror;
        const QImage frame = LayerVideoManager::renderFrame(r);
        EXPECT_EQ(frame.size(), c.size) << c.what;
        EXPECT_EQ(frame.pixelColor(0, 0), c.topLeft) << c.what;
    }
}

TEST(LayerVideo, aRecordWithoutPictureGivesNoFrame)
{
    LayerVideoManager manager;
    QSignalSpy rendered(&manager, &LayerVideoManager::layerVideoRenderFinished);
    manager.setLayerVideoConfig(1, sLayerVideoConfig());
    manager.renderNow();
    // renderNow works without a started manager and has reported by the time it returns. The
    // report comes even when there was no picture, so a listener must check the result of
    // getLayerVideoFrame.
    EXPECT_EQ(rendered.count(), 1);
    QImage frame;
    EXPECT_FALSE(manager.getLayerVideoFrame(1, frame));
}

TEST(LayerVideo, aRecordRemovedDuringItsRoundGetsNoFrame)
{
    // The reader removes layer 7's record while the round that copied it runs.
    LayerVideoManager* self = nullptr;
    LayerVideoManager manager([&](LayerVideoManager*, std::weak_ptr<Model::Device>, int layerNo, QPixmap& pixmap) {
        // The reader still hands over a picture for layer 7, so only the removal can keep its
        // frame from being stored. The call also comes from inside a round, so the manager must
        // not hold a non-recursive lock here that the removal needs.
        if (layerNo == 7)
            self->removeLayerVideoConfig(7);
        pixmap = QPixmap::fromImage(filled(Qt::green));
        return true;
    });
    // The reader captured the pointer by reference before the manager existed, so it has to be set
    // before the first round runs.
    self = &manager;
    manager.setFps(60);
    sLayerVideoConfig r;
    r.layerNo = 7;
    manager.setLayerVideoConfig(7, r);
    r.layerNo = 8;
    manager.setLayerVideoConfig(8, r);
    QSignalSpy rendered(&manager, &LayerVideoManager::layerVideoRenderFinished);
    manager.startManager(true);
    ASSERT_TRUE(rendered.wait(3000));
    // Stopping first means no further round adds reports while the list is read.
    manager.stopManager();
    for (const QList<QVariant>& report : rendered) {
        // Layer 7 must not even be reported, while layer 8 shows that the round goes on after the
        // removal.
        EXPECT_EQ(report.first().toUInt(), 8u);
    }
    QImage frame;
    EXPECT_FALSE(manager.getLayerVideoFrame(7, frame));
    EXPECT_FALSE(manager.findLayerVideoConfig(7, nullptr));
    EXPECT_TRUE(manager.getLayerVideoFrame(8, frame));
}

TEST(LayerVideo, startingAgainKeepsOneWorker)
{
    LayerVideoManager manager;
    manager.startManager(true);
    // A second start with the other argument must add neither a thread nor a timer.
    manager.startManager(false);
    EXPECT_EQ(manager.findChildren<QThread*>().size(), 1);
    EXPECT_EQ(manager.findChildren<QTimer*>().size(), 1);
    manager.stopManager();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_TRUE(manager.findChildren<QThread*>().isEmpty());
}

TEST(LayerVideo, theReadersPictureIsTakenOnlyWhenItReportsOne)
{
    // Layer 1's reader says it has a picture but gives none; layer 2's gives one but says
    // it has none. Both keep the picture of their record.
    LayerVideoManager manager([](LayerVideoManager*, std::weak_ptr<Model::Device>, int layerNo, QPixmap& pixmap) {
        // The pixmap is left null, so a reported success alone must not replace the record's
        // picture.
        if (layerNo == 1)
            return true;
        pixmap = QPixmap::fromImage(filled(Qt::green));
        return false;
    });
    manager.setFps(60);
    sLayerVideoConfig r;
    // The record is red and the reader's picture green, so the colour of a frame tells which one
    // was used.
    r.inputImage = filled(Qt::red);
    for (uint layer : {1u, 2u}) {
        r.layerNo = layer;
        manager.setLayerVideoConfig(layer, r);
    }
    manager.startManager(true);
    QImage one;
    QImage two;
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.getLayerVideoFrame(1, one) && manager.getLayerVideoFrame(2, two); },
                                3000));
    manager.stopManager();
    EXPECT_EQ(one.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(two.pixelColor(0, 0), QColor(Qt::red));
}

TEST(LayerVideo, noRoundStartsWhileOneRenders)
{
    CountingManager counting;
    LayerVideoManager& manager = counting.manager;
    const int& reads = counting.reads;
    // The first report holds the worker until the timer has fired a few more times.
    QSemaphore gate;
    // The connection has no context object, so the handler runs in the thread that emits the
    // signal and blocks the worker there. The semaphore starts empty, and the five second limit
    // lets the worker go on even if it is never released.
    QObject::connect(&manager, &LayerVideoManager::layerVideoRenderFinished, [&] { gate.tryAcquire(1, 5000); });
    manager.startManager(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads > 0; }, 3000));
    EXPECT_TRUE(waitForTicks(manager, 3));
    // There is one record, so one round makes one read. A second read would mean that a tick had
    // started or queued another round.
    EXPECT_EQ(reads, 1) << "the timer fired while the worker was busy";
    // The worker is let go before the stop, which must come before the semaphore goes out of scope
    // because the handler refers to it.
    gate.release();
    manager.stopManager();
}

// A manager whose rendering is switched off (a layer being dragged) reads and renders
// nothing while its timer runs, and starts again when switched on.
TEST(LayerVideo, aDisabledManagerRendersNothingWhileItsTimerRuns)
{
    CountingManager counting;
    LayerVideoManager& manager = counting.manager;
    const int& reads = counting.reads;
    QSignalSpy rendered(&manager, &LayerVideoManager::layerVideoRenderFinished);
    // Rendering is disabled before the start so that no first round can slip through.
    manager.setRenderEnable(false);
    manager.startManager(true);
    // The ticks show that the timer is running, so the zero counts below mean skipped rounds and
    // not a manager that stands still.
    EXPECT_TRUE(waitForTicks(manager, 3));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(rendered.count(), 0);
    // Enabling is enough to resume on the running timer, with no second start.
    manager.setRenderEnable(true);
    EXPECT_TRUE(rendered.wait(3000));
    EXPECT_GT(reads, 0);
    manager.stopManager();
}

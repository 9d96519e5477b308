// The canvas helpers of the programming page: grids, scene and movement rectangles,
// PGM editing on items, input-state bookkeeping, the input part of a layer's video
// record, the press throttle and the status-bar messages.
#include "canvashelpers.h"
#include "mainwindowhost.h"

#include <coreplugin/icore.h>
#include <demodevice.h>

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>

#include <model/device.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/screen.h>

#include <QGraphicsView>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Programming::Internal;
namespace H = Programming::Internal::CanvasHelpers;

namespace {

// Holds the device and its first screen by shared pointer, so the weak handles the helpers take
// stay valid for as long as a test keeps its Demo.
struct Demo
{
    Demo()
    {
        Model::testing::installDemoCatalogues();
        device = Model::testing::makeDemoDevice();
        screen = device->getScreens().front();
    }
    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Model::Screen> screen;
};

} // namespace

TEST(CanvasHelpers, outputGridFollowsTheMixType)
{
    // The container owns the output and ref merely watches it, which lets the end of the test make
    // the output go away while ref still exists.
    auto output = Strell::object_container<Model::Output>::create();
    const Model::weak_ROutput ref = output.ref();
    const struct { int mix; int rows; int cols; } cases[] = {
        {0, 1, 1}, {1, 1, 2}, {2, 2, 1}, {3, 1, 3}, {4, 3, 1}, {5, 1, 4}, {6, 4, 1}, {7, 2, 2},
    };
    for (const auto& c : cases) {
        // A new item for each case, so no grid left by the previous mix type can pass for the
        // expected one.
        Fenwald::BoundingRectItem item(QRectF(0, 0, 100, 100));
        output->setMixType(Model::IOProperty::MixType(c.mix));
        H::setOutputGrid(&item, ref);
        EXPECT_EQ(item.gridRows(), c.rows) << c.mix;
        EXPECT_EQ(item.gridColumns(), c.cols) << c.mix;
    }
    Fenwald::BoundingRectItem item(QRectF(0, 0, 100, 100));
    // No mix type in the table gives 3 by 3, so finding it afterwards shows that nothing was
    // written.
    item.setGrid(3, 3);
    output->setMixType(Model::IOProperty::MixType(8));
    H::setOutputGrid(&item, ref);
    EXPECT_EQ(item.gridRows(), 3) << "mix type 8 changes nothing";
    EXPECT_EQ(item.gridColumns(), 3);
    // Without an item or once the output has gone nothing is gridded.
    output->setMixType(Model::IOProperty::MixType(1));
    // The mix type is now 1, which would give 1 by 2. The 3 by 3 grid that survives the last call
    // therefore cannot come from a mix type still read through ref.
    H::setOutputGrid(nullptr, ref);
    output = Strell::object_container<Model::Output>();
    H::setOutputGrid(&item, ref);
    EXPECT_EQ(item.gridRows(), 3) << "a gone output changes nothing";
    EXPECT_EQ(item.gridColumns(), 3);
}

TEST(CanvasHelpers, sceneAndMovementRectangles)
{
    // The scene reaches four canvas sizes out on each side: for 100 by 50 it starts at -4 * 100,
    // -4 * 50 and measures 9 * 100 by 9 * 50.
    EXPECT_EQ(H::canvasSceneRect(100, 50), QRectF(-400, -200, 900, 450));
    EXPECT_EQ(H::canvasSceneRect(800, 450), QRectF(-3200, -1800, 7200, 4050));
    // A rectangle may move by its own size in each direction: 10 - 100 = -90 and 20 - 50 = -30,
    // with three times the width and height.
    EXPECT_EQ(H::layerMoveBounds(QRect(10, 20, 100, 50)), QRect(-90, -30, 300, 150));
    EXPECT_EQ(H::layerMoveBounds(std::weak_ptr<Model::Screen>()), QRect(0, 0, 0, 0));

    Demo demo;
    const QRect real = demo.screen->getScreenRealRect();
    // For a screen the expected bounds count from 0, 0. Only the size of the real rectangle enters
    // them, not its position.
    EXPECT_EQ(H::layerMoveBounds(demo.screen),
              QRect(-real.width(), -real.height(), 3 * real.width(), 3 * real.height()));
}

TEST(CanvasHelpers, pgmEditingDecidesWhatItemsMayDo)
{
    Demo demo;
    Fenwald::LayerItemWidget layer;
    layer.setDataType(Fenwald::LayerItemWidget::PGMData);
    QImage picture(10, 10, QImage::Format_RGB32);
    Fenwald::ImageItem image(picture);

    // The same two items go through all passes. The closing false shows that the rights are taken
    // away again, and it leaves both items immovable for the checks after the loop.
    for (bool edit : {false, true, false}) {
        SCOPED_TRACE(edit);
        demo.screen->setPGMEditEnable(edit);
        H::applyPGMEditToLayerItem(demo.screen, &layer);
        EXPECT_EQ(bool(layer.flags() & QGraphicsItem::ItemIsMovable), edit);
        EXPECT_EQ(layer.acceptHoverEvents(), edit);
        EXPECT_EQ(layer.pgmEditEnabled(), edit);
        EXPECT_EQ(layer.userMovable(), edit);

        H::applyPGMEditToImageItem(demo.screen, &image);
        EXPECT_EQ(bool(image.flags() & QGraphicsItem::ItemIsMovable), edit);
        // Selecting and the circle's lock do not follow the edit switch: both hold in every pass.
        EXPECT_TRUE(image.flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_EQ(image.circleEnabled(), edit);
        EXPECT_TRUE(image.circleLocked());
    }
    // A gone screen leaves the items alone, and a missing item is no call on nothing.
    demo.screen->setPGMEditEnable(true);
    // The screen now allows editing but the items were last set without it, so a helper that acted
    // despite the expired pointer and granted movement would show up in the flags.
    H::applyPGMEditToLayerItem(std::weak_ptr<Model::Screen>(), &layer);
    H::applyPGMEditToImageItem(std::weak_ptr<Model::Screen>(), &image);
    EXPECT_FALSE(layer.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(image.flags() & QGraphicsItem::ItemIsMovable);
    H::applyPGMEditToLayerItem(demo.screen, nullptr);
    H::applyPGMEditToImageItem(demo.screen, nullptr);
}

TEST(CanvasHelpers, disconnectingOneInputKeepsTheOthersInOrder)
{
    Model::Input source;
    std::vector<std::shared_ptr<Model::Layer>> layers;
    std::vector<InputStateConnection> connections;
    int calls[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        layers.push_back(std::make_shared<Model::Layer>());
        // An entry holds its layer weakly, so the layers vector is what keeps it alive. The slot
        // captures its index by value to count calls per layer.
        connections.emplace_back(layers.back(),
                                 QObject::connect(&source, &Model::IOProperty::signal_stateChanged, [&calls, i] {
                                     ++calls[i];
                                 }));
    }
    // Two things must happen: the entry leaves the vector and the signal is cut. Dropping a
    // QMetaObject::Connection does not disconnect it, so erasing alone would still let calls[1]
    // rise to 1.
    H::disconnectInputState(connections, layers[1]);
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_EQ(connections[0].first.lock(), layers[0]);
    EXPECT_EQ(connections[1].first.lock(), layers[2]);
    emit source.signal_stateChanged(true);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(calls[2], 1);

    H::disconnectInputState(connections, layers[1]); // no entry: nothing
    // An empty pointer must not match the entries of living layers, so both remain.
    H::disconnectInputState(connections, std::weak_ptr<Model::Layer>());
    EXPECT_EQ(connections.size(), 2u);
}

TEST(CanvasHelpers, videoRecordTakesTheInputsFrameAndCrop)
{
    Demo demo;
    const Model::weak_RInput input = demo.device->findInput(0);
    // The input is dereferenced from here on, so the test stops if the demo device does not
    // provide it.
    ASSERT_TRUE(input.isValid());
    ASSERT_TRUE(input->isActive());
    auto layer = demo.screen->getPVWLayers().front();
    Fenwald::LayerItemWidget item;

    // An enabled intercept wider than the frame is held to the frame.
    input->setIntercept(QRect(0, 0, 4000, 3000));
    input->setInterceptEnable(true);
    Model::sLayerVideoConfig record;
    H::fillVideoConfigFromInput(layer, &item, &record, input);
    EXPECT_EQ(record.sourceType, 1);
    EXPECT_TRUE(record.cropEnabled);
    // The 4000 by 3000 intercept starts at 0, 0 and is cut to the 1920 by 1080 frame.
    EXPECT_EQ(record.cropRect, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(record.inputName, input->getName());
    EXPECT_EQ(record.inputKeyNo, int(input->getKeyNo()));
    EXPECT_EQ(record.inputFrameSize, QSize(1920, 1080));

    // Disabled: the frame size at the intercept's position, crop off.
    input->setIntercept(QRect(100, 50, 640, 360));
    input->setInterceptEnable(false);
    H::fillVideoConfigFromInput(layer, &item, &record, input);
    EXPECT_FALSE(record.cropEnabled);
    // The intercept's 640 by 360 is ignored and its position kept. The rectangle then reaches 100
    // + 1920 = 2020 across and 50 + 1080 = 1130 down, past the frame: with the crop off it is not
    // held to it.
    EXPECT_EQ(record.cropRect, QRect(100, 50, 1920, 1080));

    // The layer's own enabled crop wins.
    Model::Layer::LayerInputCrop own;
    own.enabled = 1;
    own.crop = QRect(10, 20, 300, 200);
    // The input's intercept is still disabled and the record still says no crop, so an enabled
    // crop after this call can only come from the layer.
    layer->setLayerSource(Model::Layer::InputSource, input->getKeyNo(), own);
    H::fillVideoConfigFromInput(layer, &item, &record, input);
    EXPECT_TRUE(record.cropEnabled);
    EXPECT_EQ(record.cropRect, QRect(10, 20, 300, 200));

    // Missing parts leave the record untouched.
    Model::sLayerVideoConfig untouched;
    // Each call lacks one part: the item, the layer, then the input. They share one record, so a
    // write by any of them would remain visible below.
    H::fillVideoConfigFromInput(layer, nullptr, &untouched, input);
    H::fillVideoConfigFromInput(std::weak_ptr<Model::Layer>(), &item, &untouched, input);
    H::fillVideoConfigFromInput(layer, &item, &untouched, Model::weak_RInput());
    EXPECT_EQ(untouched.sourceType, 0);
    EXPECT_EQ(untouched.inputKeyNo, 255);
}

TEST(CanvasHelpers, holdingALayerHalvesTheReaderAndStopsRendering)
{
    auto manager = std::make_shared<Model::LayerVideoManager>();
    std::vector<int> rates;
    const auto setRate = [&](int fps) { rates.push_back(fps); };
    // Halving is integer division: 7 becomes 3, and 1 becomes 0, so the callback has to accept a
    // rate of 0.
    const struct { int fps; int held; } cases[] = {{20, 10}, {1, 0}, {7, 3}};
    for (const auto& c : cases) {
        rates.clear();
        manager->setFps(c.fps);
        H::onLayerItemPressed(manager, true, setRate);
        EXPECT_FALSE(manager->renderEnabled());
        H::onLayerItemPressed(manager, false, setRate);
        EXPECT_TRUE(manager->renderEnabled());
        // One call on press and one on release, in that order. Release gives back the full rate, 7
        // and not twice the halved 3.
        EXPECT_EQ(rates, (std::vector<int>{c.held, c.fps}));
    }
    std::weak_ptr<Model::LayerVideoManager> gone;
    rates.clear();
    H::onLayerItemPressed(gone, true, setRate);
    // With the manager gone the callback is not called at all, not even with 0.
    EXPECT_TRUE(rates.empty());
}

TEST(CanvasHelpers, outputMarksAreClearedOnBothCanvases)
{
    // The views are declared before the panels that point to them, because locals are destroyed in
    // reverse order and the panels must go first.
    QGraphicsView pvwView;
    QGraphicsView pgmView;
    auto pvw = std::make_shared<CanvasPanel>(&pvwView);
    auto pgm = std::make_shared<CanvasPanel>(&pgmView);
    Fenwald::BoundingRectItem* a = pvw->addHelpItem(QRectF(0, 0, 100, 50));
    Fenwald::BoundingRectItem* b = pgm->addHelpItem(QRectF(0, 0, 100, 50));
    // Both marks are set beforehand, so reading false later proves that they were cleared.
    a->setInvalidFlag(true);
    b->setInvalidFlag(true);
    H::clearOutputRectsInvalid(pvw, pgm);
    EXPECT_FALSE(a->isInvalid());
    EXPECT_FALSE(b->isInvalid());
    // Either canvas may be missing. This call and the two repaints have no expectation of their
    // own: they pass by returning.
    H::clearOutputRectsInvalid(nullptr, pgm);
    H::repaintPanel(pvw);
    H::repaintPanel(nullptr);
}

// An error shows in red on the main window's status bar and a warning in yellow; the
// observer sees each message with its kind.
class CanvasHelperStatus : public ::testing::Test, protected controltest::MainWindowHost
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp before the window opens, and the test body is then
        // skipped.
        ASSERT_TRUE(m_dir.isValid());
        openMainWindow(m_dir.filePath(QStringLiteral("user.ini")));
    }
    void TearDown() override
    {
        // The observer captures a local of the test body by reference, and that local is gone by
        // now. It is removed before the window closes, so that no late message can reach it.
        H::setStatusObserver(nullptr);
        closeMainWindow();
    }
    // As a member it outlives TearDown, so the directory with the settings path is still there
    // while the window closes.
    QTemporaryDir m_dir;
};

TEST_F(CanvasHelperStatus, errorsAreRedAndWarningsYellow)
{
    QStatusBar* bar = Core::ICore::statusBar();
    ASSERT_TRUE(bar);
    std::vector<H::StatusKind> seen;
    H::setStatusObserver([&](H::StatusKind kind, const QString&, int) { seen.push_back(kind); });
    // Red comes back after yellow, so the colour has to be set for each message and not just on
    // the first error.
    const struct { H::StatusKind kind; const char* text; QColor colour; } cases[] = {
        {H::StatusKind::Error, "refused", Qt::red},
        {H::StatusKind::Warning, "not enough resources", Qt::yellow},
        {H::StatusKind::Error, "refused again", Qt::red},
    };
    for (const auto& c : cases) {
        H::showStatus(c.kind, QString::fromLatin1(c.text), 3000);
        EXPECT_EQ(bar->currentMessage(), QString::fromLatin1(c.text));
        EXPECT_EQ(bar->palette().color(QPalette::WindowText), c.colour) << c.text;
    }
    // Every message is reported once and in order, the repeated kind included.
    EXPECT_EQ(seen, (std::vector<H::StatusKind>{cases[0].kind, cases[1].kind, cases[2].kind}));
}

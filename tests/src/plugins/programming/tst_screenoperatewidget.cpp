// The screen operation widget on the demo device: canvas sizes and mapping, the
// incomplete and zero-size screens, layer items and their video records, connection
// counts over repeated layouts, selection, z-order, zoom, the state-2 mark, and pictures.
#include "pvmpanelview.h"
#include <shippedtheme.h>
#include "screenoperatewidget.h"
#include "screenoperatewidgetform.h"

#include <messagecapture.h>
#include <modelfixture.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <korvoechovideo/pixmapreader.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

// Counts the receivers of an item's signal. QObject::receivers is protected; a pointer to
// it, named through a derived class, may be applied to any QObject.
struct ReceiverCount : QObject
{
    // The signal has to be written with SIGNAL(), since receivers looks it up by its signature
    // text and not by a member pointer. A text that matches no signal gives 0.
    static int of(const QObject* object, const char* signal)
    {
        // Because receivers is inherited, its address has the type of a QObject member even when
        // it is named through ReceiverCount. That is what lets it be applied to a plain QObject
        // without a cast.
        const auto receivers = &ReceiverCount::receivers;
        return (object->*receivers)(signal);
    }
};

// The argument type keeps its Fenwald namespace because the text must match the signature the
// class was declared with. A mismatch would read as 0 receivers, which the callers' check against
// 1 reports.
int movingReceivers(LayerItemWidget* item)
{
    return ReceiverCount::of(item, SIGNAL(moving(Fenwald::LayerItemWidget*, QPointF)));
}

class ScreenWidgetTest : public Model::testing::ModelFixture
{
protected:
    // The theme is applied before any widget exists, so that sizes and icons come from it. A fatal
    // assertion here keeps the test body from running with a null device. The manager is new for
    // each test, so video records from one test cannot show up in another.
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(device);
        Model::object_brige::instance()->setActiveDevice(device);
        manager = std::make_shared<Model::LayerVideoManager>();
    }
    // The widget goes before the host that is its parent. In the other order the host would delete
    // its child first, and the unique_ptr would then delete it a second time. The fixture's own
    // teardown comes last, when no widget uses the model any more.
    void TearDown() override
    {
        widget.reset();
        host.reset();
        ModelFixture::TearDown();
    }

    // A screen of one 1920 x 1080 output (output 6), or of the given mosaic size.
    std::shared_ptr<Model::Screen> singleOutputScreen(const QSize& mosaic = QSize(1920, 1080))
    {
        // The grid of one cell is filled by the output at order (0, 0), so the screen counts as
        // complete. The mosaic size is set apart from the grid, which lets a caller give a filled
        // grid with a width of 0.
        auto s = device->addScreen();
        s->setGrid(1, 1);
        const auto output = device->findOutput(6);
        output.data()->setOrder(qMakePair(0, 0));
        output.data()->setOrgPoint(QPoint(0, 0));
        s->addOutput(output);
        s->setScreenMosaicRect(QRect(QPoint(0, 0), mosaic));
        return s;
    }

    // The widget alone in a host of the given size, shown.
    ScreenOperateWidget* show(const std::shared_ptr<Model::Screen>& s, QSize size = QSize(1200, 800))
    {
        // The widget member must be empty when this is called. Assigning a new host destroys the
        // old one together with its children, so a widget still held here would be left dangling.
        // A test that shows a second widget therefore resets the first one beforehand.
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = std::make_unique<ScreenOperateWidget>(s, manager, host.get());
        layout->addWidget(widget.get());
        host->resize(size);
        host->show();
        // The layout sizes the views only once the events are handled. Callers read view sizes and
        // canvas scales right after this returns.
        QApplication::processEvents();
        return widget.get();
    }

    void fixView(QGraphicsView* view, QSize size)
    {
        // A fixed size keeps the layout from stretching the view back. The resize is handled
        // before returning, so the scale read afterwards belongs to the new size. Item pointers
        // taken before the call should be looked up again.
        view->setFixedSize(size);
        QApplication::processEvents();
    }

    // Grabs the whole host and not just the widget, after pending layouts and updates have run.
    // The image is also returned, so that a caller can check it without reading the file back.
    QImage save(const QString& name)
    {
        QApplication::processEvents();
        const QImage image = host->grab().toImage();
        image.save(tiventest::testOutputFile(QStringLiteral("programming"), name + ".png"));
        return image;
    }

    std::shared_ptr<Model::Device> device;
    // The same manager is handed to the widget, so tests can read the record the widget wrote for
    // a layer by the layer's unique number.
    std::shared_ptr<Model::LayerVideoManager> manager;
    // The host owns the window and is the widget's Qt parent. It is declared before the widget so
    // that default destruction, too, removes the widget first.
    std::unique_ptr<QWidget> host;
    std::unique_ptr<ScreenOperateWidget> widget;
};

} // namespace

// The expected canvases are 16:9 and fit within 80% of the view's width and 90% of its height. For
// 1000 x 300 the height decides: 270 high gives 480 wide. For 1000 x 500 both limits meet at 800 x
// 450.
TEST_F(ScreenWidgetTest, canvasSizeSceneAndScaleFollowTheView)
{
    ScreenOperateWidget* w = show(singleOutputScreen());
    // The probe is never shown and belongs to no layout, so its size is exactly what resize sets.
    QGraphicsView probe;
    const struct { QSize view; QSizeF canvas; } cases[] = {
        {QSize(1000, 500), QSizeF(800, 450)},
        {QSize(1000, 300), QSizeF(480, 270)},
    };
    for (const auto& c : cases) {
        probe.resize(c.view);
        const QSizeF size = w->getScreenBoundSize(&probe);
        EXPECT_NEAR(size.width(), c.canvas.width(), 1e-9);
        EXPECT_NEAR(size.height(), c.canvas.height(), 1e-9);
    }

    fixView(w->pvwView(), QSize(1000, 500));
    EXPECT_TRUE(w->isScreenComplete());
    // The scene leaves four canvases of room on each side: -4 x 800 = -3200 and 9 x 800 = 7200 in
    // width, -4 x 450 = -1800 and 9 x 450 = 4050 in height.
    EXPECT_EQ(w->pvwPanel()->m_scene->sceneRect(), QRectF(-3200, -1800, 7200, 4050));
    EXPECT_DOUBLE_EQ(w->pvwTranslation().scaleX(), 800.0 / 1920.0);
    EXPECT_DOUBLE_EQ(w->pvwTranslation().scaleY(), 450.0 / 1080.0);
    EXPECT_EQ(w->pvwPanel()->getBoundingRect(), QRectF(0, 0, 800, 450));
    EXPECT_TRUE(w->pvwView()->acceptDrops());

    // Mapping there and back, without rounding.
    const QPointF p(123.5, 77.25);
    // The point has fractions on purpose: a step through integer points on the way would move it
    // by far more than 1e-9.
    const QPointF back = w->mapToScreen(w->pvwPanel(), w->mapToPanel(w->pvwPanel(), p));
    EXPECT_NEAR(back.x(), p.x(), 1e-9);
    EXPECT_NEAR(back.y(), p.y(), 1e-9);
}

// The scale is canvas size over mosaic size, so a width of 0 could put infinity or NaN into the
// scene rectangle, the items and the translation. Each of them is checked to be finite, on both
// panels.
TEST_F(ScreenWidgetTest, aZeroWidthScreenShowsTheTipAndDrawsNothing)
{
    ScreenOperateWidget* w = show(singleOutputScreen(QSize(0, 1080)));
    for (const auto& panel : {w->pvwPanel(), w->pgmPanel()}) {
        EXPECT_TRUE(panel->getItems(Fenwald::BoundingRectItemType).isEmpty());
        const QRectF rect = panel->m_scene->sceneRect();
        EXPECT_TRUE(std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
                    std::isfinite(rect.height()));
        for (QGraphicsItem* item : panel->m_scene->items()) {
            const QRectF r = item->sceneBoundingRect();
            EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.width()));
        }
    }
    EXPECT_FALSE(w->isScreenComplete());
    EXPECT_TRUE(std::isfinite(w->pvwTranslation().scaleX()));
    EXPECT_FALSE(w->pvwView()->acceptDrops());
    EXPECT_FALSE(w->pgmView()->acceptDrops());
    const auto tips = w->pvwView()->findChildren<QLabel*>();
    ASSERT_FALSE(tips.isEmpty());
    EXPECT_EQ(tips.first()->text(), "screen is not complete , please complete at destation.");
    // The tip leaves 20 pixels of the view's width free.
    EXPECT_EQ(tips.first()->width(), w->pvwView()->width() - 20);
}

// PGM editing is switched on so that the refusal on the PGM side can come only from the missing
// output. The state is read after construction, after applying the edit setting again and after a
// reload, as each of these could turn drops back on.
TEST_F(ScreenWidgetTest, anIncompleteScreenRefusesDropsEvenWithPGMEditing)
{
    auto s = singleOutputScreen();
    s->setGrid(1, 2); // two cells, one output
    s->setPGMEditEnable(true);
    ScreenOperateWidget* w = show(s);
    EXPECT_FALSE(w->isScreenComplete());
    EXPECT_FALSE(w->pvwView()->acceptDrops());
    EXPECT_FALSE(w->pgmView()->acceptDrops());
    w->applyPGMEditEnable();
    EXPECT_FALSE(w->pgmView()->acceptDrops());
    // Rebuilding both sides without a resize keeps drops refused.
    w->reload();
    EXPECT_FALSE(w->pvwView()->acceptDrops());
    EXPECT_FALSE(w->pgmView()->acceptDrops());
}

// Follows one layer from the model to its item and its video record, then changes it while the
// widget is shown. The window of 960 x 540 at scale 0.4 gives an item of 384 x 216, and the record
// must hold the same rectangle.
TEST_F(ScreenWidgetTest, layerItemsCarryTheirLayerAndVideoRecord)
{
    auto s = singleOutputScreen();
    const Model::weak_RInput input = device->findInput(0);
    // The crop is larger than the one expected in the record below, 1920 x 1080. The record
    // therefore must not simply repeat the numbers set on the input.
    input.data()->setIntercept(QRect(0, 0, 4000, 3000));
    input.data()->setInterceptEnable(true);
    auto layer = s->addLayer();
    layer->setName("Layer A");
    layer->setKeyNo(0);
    layer->setWindowRect(QRect(0, 0, 960, 540));
    layer->setLayerSource(input);
    layer->setBorderWidth(1);
    layer->setBorderHeight(1);
    layer->setCapacity(Model::CapacityMode(1));
    s->bind2PVW(layer);
    ScreenOperateWidget* w = show(s);

    fixView(w->pvwView(), QSize(960, 600)); // canvas 768 x 432: scale 0.4
    ASSERT_DOUBLE_EQ(w->pvwTranslation().scaleX(), 0.4);
    // Items are found by their layer and not by position, so the lookup keeps working after a
    // canvas has been rebuilt.
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->dataType(), int(LayerItemWidget::PVWData));
    EXPECT_FALSE(item->property("PGMPtr").isValid());
    EXPECT_EQ(item->rect(), QRectF(0, 0, 384, 216));
    EXPECT_EQ(item->zValue(), 16.0);
    Model::sLayerVideoConfig record;
    ASSERT_TRUE(manager->findLayerVideoConfig(layer->getUniqueNo(), &record));
    EXPECT_EQ(record.borderSize, QSize(2, 2));
    EXPECT_EQ(record.cropRect, QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(record.cropEnabled);
    EXPECT_EQ(record.capacityText, "DL");
    EXPECT_EQ(record.typeLetter, "M");
    EXPECT_EQ(record.sourceType, 1);
    EXPECT_EQ(record.itemRect, QRectF(0, 0, 384, 216));
    EXPECT_EQ(item->layerInputSource(), input.data()->getName());

    fixView(w->pvwView(), QSize(1200, 700)); // canvas 960 x 540: scale 0.5
    // The item is looked up again because the resize may have replaced it. The largest size is
    // three canvases each way: 3 x 960 = 2880 and 3 x 540 = 1620.
    item = w->findLayerItem(w->pvwPanel(), layer);
    EXPECT_EQ(item->maxSize(), QSizeF(2880, 1620));

    // A shape mask comes from the shape pictures; an unknown shape gives none.
    layer->setShape(0);
    layer->setShapeEnable(true);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->alpahMapFile(), ":/shape/heart.png");
    // The record is read again, since findLayerVideoConfig fills a copy that does not follow later
    // changes of the layer.
    ASSERT_TRUE(manager->findLayerVideoConfig(layer->getUniqueNo(), &record));
    EXPECT_EQ(record.maskShapePath, ":/shape/heart.png");
    layer->setShape(6);
    EXPECT_TRUE(w->findLayerItem(w->pvwPanel(), layer)->alpahMapFile().isEmpty());

    // Each capacity shows its own letters on the item.
    for (const auto& c : {std::make_pair(0, "SL"), std::make_pair(2, "4K"), std::make_pair(1, "DL")}) {
        // The layer starts at 1, so the order 0, 2, 1 makes every step a real change, and the last
        // one brings back the first letters.
        layer->setCapacity(Model::CapacityMode(c.first));
        EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->layerCapacity(), QLatin1String(c.second));
    }

    EXPECT_EQ(w->addLayer(w->pvwPanel(), layer), nullptr) << "a layer has one item";
    EXPECT_EQ(w->pvwPanel()->getItems().size(), 1);
}

// Only an input source shows an input: a layer whose passive source carries the key
// number of an input keeps no input picture, name or crop.
TEST_F(ScreenWidgetTest, aPassiveSourceShowsNoInputOfTheSameKey)
{
    // The source is set by type and key number, with the number taken from a real input. A lookup
    // by key alone would find that input and show its name, so the source type has to be checked
    // first.
    auto s = singleOutputScreen();
    const Model::weak_RInput input = device->findInput(0);
    ASSERT_TRUE(input.data());
    auto layer = s->addLayer();
    layer->setWindowRect(QRect(0, 0, 960, 540));
    layer->setLayerSource(Layer::PassiveSource, input.data()->getKeyNo());
    s->bind2PVW(layer);
    ScreenOperateWidget* w = show(s);
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->layerInputSource().isEmpty());
    EXPECT_FALSE(item->property("inputPtr").isValid());
    Model::sLayerVideoConfig record;
    ASSERT_TRUE(manager->findLayerVideoConfig(layer->getUniqueNo(), &record));
    EXPECT_NE(record.sourceType, 1);
    EXPECT_TRUE(record.inputName.isEmpty());

    // Changing to the input itself while the widget is shown must reach the item without a reload.
    layer->setLayerSource(input);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->layerInputSource(), input.data()->getName());
}

// A connection made twice would run its slot twice for each change. Each bound layer accounts for
// six connections, so the starting total is six times the layers of both buses, and no later
// layout, update, bind or reload may raise it.
TEST_F(ScreenWidgetTest, connectionsStaySingleOverLayoutsAndBinds)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const int layerConnections = w->layerConnectionCount();
    const int inputConnections = w->inputStateConnectionCount();
    EXPECT_EQ(layerConnections, 6 * int(s->getPVWLayers().size() + s->getPGMLayers().size()));
    for (int i = 0; i < 10; ++i) {
        // Every pass changes both dimensions, from 700 x 300 up to 880 x 345, so that each one is
        // a real resize and not a call without effect.
        fixView(w->pvwView(), QSize(700 + 20 * i, 300 + 5 * i));
        fixView(w->pgmView(), QSize(700 + 20 * i, 300 + 5 * i));
        w->updatePVW();
        w->updatePGM();
        for (const auto& layer : s->getPVWLayers())
            emit s->signal_PVWBind(layer);
    }
    w->reload();
    EXPECT_EQ(w->layerConnectionCount(), layerConnections);
    EXPECT_EQ(w->inputStateConnectionCount(), inputConnections);
    EXPECT_EQ(w->outputConnectionCount(w->pvwView()), s->getOutputs().size());
    EXPECT_EQ(w->outputConnectionCount(w->pgmView()), s->getOutputs().size());
    // The totals above come from the widget's own counting, whereas this asks Qt for the receivers
    // of each item.
    for (const auto& panel : {w->pvwPanel(), w->pgmPanel()})
        for (LayerItemWidget* item : panel->getItems())
            EXPECT_EQ(movingReceivers(item), 1);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), int(s->getPVWLayers().size()));
}

// The second removal finds no item for the layer and must do nothing. If the same item went into
// the recycled store twice, two later layers could be given one item between them.
TEST_F(ScreenWidgetTest, aLayerRemovedTwiceIsRecycledOnce)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const auto layers = s->getPVWLayers();
    // The test needs a second layer on the bus, to see that it keeps its own item when the first
    // is bound again.
    ASSERT_GE(layers.size(), 2u);
    const int before = w->pvwPanel()->getItems().size();
    w->slot_PVWRemoved(layers[0]);
    w->slot_PVWRemoved(layers[0]);
    EXPECT_EQ(w->pvwPanel()->recycledCount(), 1);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), before - 1);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layers[0]), nullptr);
    // The next binding gets the recycled item, and the other layer keeps its own.
    emit s->signal_PVWBind(layers[0]);
    EXPECT_NE(w->findLayerItem(w->pvwPanel(), layers[0]), w->findLayerItem(w->pvwPanel(), layers[1]));
}

// Removing one layer takes off its six connections and the one to its input's state. Without this,
// the removed layer's changes would still reach the widget after its item has gone back for reuse.
TEST_F(ScreenWidgetTest, aLayerLeavingItsBusTakesItsConnectionsAlong)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const auto layers = s->getPVWLayers();
    ASSERT_GE(layers.size(), 2u);
    const int before = w->layerConnectionCount();
    const int inputs = w->inputStateConnectionCount();
    w->slot_PVWRemoved(layers[0]);
    EXPECT_EQ(w->layerConnectionCount(), before - 6);
    EXPECT_EQ(w->inputStateConnectionCount(), inputs - 1);

    // The recycled item now shows another layer; the old layer's changes leave it alone.
    LayerItemWidget* other = w->findLayerItem(w->pvwPanel(), layers[1]);
    ASSERT_NE(other, nullptr);
    const QRectF placed = other->rect();
    // Adding 7 to the present border makes this a change whatever border the demo layer has.
    layers[0]->setBorderWidth(layers[0]->getBorderWidth() + 7);
    layers[0]->setWindowRect(QRect(5, 5, 100, 100));
    EXPECT_EQ(other->rect(), placed);

    // A replaced canvas takes its side's connections: a reload ends where it started.
    emit s->signal_PVWBind(layers[0]);
    // Binding the layer again must add exactly the six connections that its removal took away, and
    // the reload must then neither add to them nor lose any.
    EXPECT_EQ(w->layerConnectionCount(), before);
    w->reload();
    EXPECT_EQ(w->layerConnectionCount(), before);
}

// Disconnecting one bus's layer slots (as a take does before it redraws) takes that bus's
// connections only; a scene type that names no bus changes nothing and says so.
TEST_F(ScreenWidgetTest, disconnectingOneBusLeavesTheOtherBusConnected)
{
    // The steps build on each other. The invalid type leaves the full count, PGM then leaves just
    // the PVW share, and PVW brings it to 0. The program bus goes first, so the count left over
    // can be told apart from the full one.
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const int pvw = 6 * int(s->getPVWLayers().size());
    const int pgm = 6 * int(s->getPGMLayers().size());
    ASSERT_GT(pvw, 0);
    ASSERT_GT(pgm, 0);
    ASSERT_EQ(w->layerConnectionCount(), pvw + pgm);
    const struct
    {
        Layer::SceneType scene;
        int left;
        int warnings;
    } steps[] = {{Layer::NoScene, pvw + pgm, 1}, {Layer::PGMScene, pvw, 0}, {Layer::PVWScene, 0, 0}};
    for (const auto& step : steps) {
        // A new capture in each step keeps the one warning of the first step out of the later
        // counts.
        Model::testing::MessageCapture log;
        w->disconnectAllLayerSlots(step.scene);
        EXPECT_EQ(w->layerConnectionCount(), step.left) << step.scene;
        EXPECT_EQ(log.count(QtWarningMsg, "Invalid type."), step.warnings) << step.scene;
    }
}

TEST_F(ScreenWidgetTest, anExpiredScreenBuildsAnEmptyWidget)
{
    std::weak_ptr<Model::Screen> gone;
    {
        // The device and this block hold the screen. Once it has been removed from the device and
        // the block has ended, the weak pointer is expired before the widget is built.
        auto s = device->addScreen();
        gone = s;
        device->removeScreen(s);
    }
    // With no screen there is no panel, so each call below has to cope with a null canvas. The
    // focus stays at None even when PVW is asked for.
    ScreenOperateWidget w(gone, manager);
    EXPECT_FALSE(w.form()->toolButton_pgmEdit->isChecked());
    EXPECT_TRUE(w.form()->label_FTB->isHidden());
    EXPECT_EQ(w.pvwPanel(), nullptr);
    w.reload();
    w.setFocusWindow(ScreenOperateWidget::PVW);
    EXPECT_EQ(w.focusWindow(), ScreenOperateWidget::None);
    w.slot_selectAll(true);
    w.slot_ZUp();
}

// A screen the device dropped while its widget is still shown leaves the widget's calls
// harmless: the widget keeps what it showed.
TEST_F(ScreenWidgetTest, aScreenDroppedUnderAShownWidgetLeavesItsCallsHarmless)
{
    std::weak_ptr<Model::Screen> gone;
    {
        auto s = singleOutputScreen();
        s->setName(QStringLiteral("Left wall"));
        gone = s;
        show(s);
        widget->setScreenNameVisible(true);
        device->removeScreen(s);
    }
    // The widget is still shown at this point, so this also proves that neither it nor the manager
    // keeps the screen alive. The calls that follow therefore run against an expired screen.
    ASSERT_TRUE(gone.expired());
    widget->setScreenNameVisible(false);
    widget->setLocked(true);
    widget->setFocusWindow(ScreenOperateWidget::PGM);
    widget->reload();
    // The name was shown before the screen went away. The later calls to hide it and to lock the
    // panel change nothing, so the label keeps its text and stays visible, and the panel stays
    // enabled.
    EXPECT_EQ(widget->form()->labelScreen->text(), QStringLiteral("Left wall"));
    EXPECT_FALSE(widget->form()->labelScreen->isHidden());
    EXPECT_TRUE(widget->form()->PVM->isEnabled());
}

// Hiding the view gives its share of the layout to the other side: the stretch of entry 0 drops to
// 0 while entry 1 keeps 1. Showing it again restores both the stretch and the link between the
// views.
TEST_F(ScreenWidgetTest, hidingTheProgramViewUnlinksAndKeepsItsHead)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->hidePGMView();
    QApplication::processEvents();
    EXPECT_FALSE(w->viewsLinked());
    EXPECT_TRUE(w->pgmView()->isHidden());
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(0), 0);
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(1), 1);
    w->setScreenNameVisible(true);
    EXPECT_TRUE(w->form()->labelScreen->isVisible());
    EXPECT_FALSE(w->form()->labelCaption2->isVisible()) << "the PGM frame itself still shows";
    // Hiding the view leaves its frame with the head in place, so the frame is hidden by hand. The
    // name setter is then called again to choose the head by the frame's new state.
    w->form()->framePGM->hide();
    w->setScreenNameVisible(true);
    EXPECT_TRUE(w->form()->labelCaption2->isVisible()) << "the name moves to the PVW head";
    w->form()->framePGM->show();
    w->showPGMView();
    EXPECT_TRUE(w->viewsLinked());
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(0), 1);
}

// The order is written from bottom to top, so the last name is the topmost layer. The selected L1
// and L2 move as a block that keeps its inner order: on the first step up, L3 passes below both
// and L0,L1,L2,L3 becomes L0,L3,L1,L2.
TEST_F(ScreenWidgetTest, adjacentSelectedLayersMoveTogether)
{
    auto s = singleOutputScreen();
    std::vector<std::shared_ptr<Layer>> layers;
    for (int i = 0; i < 4; ++i) {
        auto layer = s->addLayer();
        layer->setKeyNo(uchar(i));
        layer->setName(QString("L%1").arg(i));
        layer->setZOrder(i);
        layer->setWindowRect(QRect(100 * i, 50 * i, 800, 450));
        layer->setSceneType(Layer::PVWScene);
        s->bind2PVW(layer);
        layers.push_back(layer);
    }
    ScreenOperateWidget* w = show(s);
    const auto order = [&] {
        // Sorts a copy on each call, so the text shows the z orders as they are at that moment.
        // The stable sort keeps the order of creation if two layers should have the same value.
        std::vector<std::shared_ptr<Layer>> sorted = layers;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
        QStringList names;
        for (const auto& l : sorted)
            names << l->getName();
        return names.join(',');
    };
    auto* hub = Model::object_brige::instance();
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{layers[1], layers[2]}, s);
    QApplication::processEvents();
    ASSERT_EQ(w->selectedLayerItems().size(), 2);
    EXPECT_FALSE(w->pvwPanel()->adsorptionEnabled()) << "two selected layers do not snap";

    // Clearing the recorder keeps device calls from the setup and the selection out of the count.
    control::CallRecorder::instance()->clear();
    w->slot_ZUp();
    EXPECT_EQ(order(), "L0,L3,L1,L2");
    w->slot_ZDown();
    EXPECT_EQ(order(), "L0,L1,L2,L3");
    w->slot_ZDown();
    EXPECT_EQ(order(), "L1,L2,L0,L3");
    w->slot_ZDown();
    EXPECT_EQ(order(), "L1,L2,L0,L3") << "the bottom block stays";
    w->slot_ZTop();
    EXPECT_EQ(order(), "L0,L3,L1,L2");
    w->slot_ZBottom();
    EXPECT_EQ(order(), "L1,L2,L0,L3");
    int screenUpdates = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.hasKey(Model::Screen::PVWZOrder))
            ++screenUpdates;
    // Six commands run, but the third step down finds the block already at the bottom and must
    // send nothing.
    EXPECT_EQ(screenUpdates, 5) << "one device update per command that changed the order";

    // A block already at the top stays as it is: selected layers never pass each other.
    hub->removeSelectedLayer(std::vector<std::shared_ptr<Layer>>{layers[1], layers[2]}, s);
    // L0 and L3 are now the two topmost layers in L1,L2,L0,L3. L3 has nowhere to go, and L0 may
    // not climb over it, so the step changes nothing.
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{layers[0], layers[3]}, s);
    QApplication::processEvents();
    w->slot_ZUp();
    EXPECT_EQ(order(), "L1,L2,L0,L3");

    hub->removeSelectedLayer(layers[3], s);
    QApplication::processEvents();
    EXPECT_TRUE(w->pvwPanel()->adsorptionEnabled());
}

// A bus without a selected layer is not renumbered, even when its z orders have gaps.
TEST_F(ScreenWidgetTest, movingPVWLayersLeavesTheOrderOfTheOtherBusAlone)
{
    auto s = singleOutputScreen();
    std::vector<std::shared_ptr<Layer>> pvw;
    for (int i = 0; i < 4; ++i) {
        auto layer = s->addLayer();
        layer->setKeyNo(uchar(i));
        layer->setWindowRect(QRect(100 * i, 50 * i, 800, 450));
        if (i < 2) {
            layer->setZOrder(i);
            layer->setSceneType(Layer::PVWScene);
            s->bind2PVW(layer);
            pvw.push_back(layer);
        } else {
            // These layers get 8 and 12, with a gap between them and none at the bottom. A
            // renumbering of this bus would turn them into small consecutive values, which makes
            // it visible even if their order stayed the same.
            layer->setZOrder(4 * i);
            layer->setSceneType(Layer::PGMScene);
            s->bind2PGM(layer);
        }
    }
    ASSERT_EQ(s->getPGMLayers().size(), 2u);
    ScreenOperateWidget* w = show(s);
    Model::object_brige::instance()->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{pvw[0]}, s);
    QApplication::processEvents();
    control::CallRecorder::instance()->clear();
    w->slot_ZUp();
    // The step up trades places with the only other layer of the bus: 0 and 1 become 1 and 0.
    EXPECT_EQ(pvw[0]->getZOrder(), 1);
    EXPECT_EQ(pvw[1]->getZOrder(), 0);
    EXPECT_EQ(s->getPGMLayers()[0].first->getZOrder(), 8);
    EXPECT_EQ(s->getPGMLayers()[1].first->getZOrder(), 12);
    int pgmUpdates = 0;
    // hasKey gives a bool, so each call that carries the PGM order adds 1.
    for (const auto& call : control::CallRecorder::instance()->calls())
        pgmUpdates += call.hasKey(Model::Screen::PGMZOrder);
    EXPECT_EQ(pgmUpdates, 0);
}

// The focus decides which bus is selected, and it also sets the screen's operation target: 1 for
// PVW here and 2 for no focus. The selection is held by the hub, so both the hub and the items are
// checked.
TEST_F(ScreenWidgetTest, selectAllTakesTheFocusedBus)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    auto* hub = Model::object_brige::instance();
    w->setFocusWindow(ScreenOperateWidget::PVW);
    EXPECT_EQ(int(s->getOperationTarget()), 1);
    EXPECT_EQ(hub->activeScreen(), s);
    EXPECT_TRUE(w->form()->labelPVW->property("focused").toBool());
    w->slot_selectAll(true);
    QApplication::processEvents();
    EXPECT_EQ(hub->selectedLayer(s).size(), s->getPVWLayers().size());
    for (LayerItemWidget* item : w->pvwPanel()->getItems())
        EXPECT_TRUE(item->isSelected());
    w->slot_selectAll(false);
    QApplication::processEvents();
    EXPECT_TRUE(hub->selectedLayer(s).empty());

    w->setFocusWindow(ScreenOperateWidget::None);
    EXPECT_EQ(int(s->getOperationTarget()), 2);
    EXPECT_FALSE(w->form()->labelPVW->property("focused").toBool());
    // Without a focused canvas nothing is selected.
    w->slot_selectAll(true);
    QApplication::processEvents();
    EXPECT_TRUE(hub->selectedLayer(s).empty());

    // The PGM canvas, while it may be edited, selects its on-air layers only.
    s->setPGMEditEnable(true);
    w->setFocusWindow(ScreenOperateWidget::PGM);
    w->slot_selectAll(true);
    QApplication::processEvents();
    const auto selected = hub->selectedLayer(s);
    ASSERT_EQ(selected.size(), s->getPGMLayers().size());
    for (const auto& layer : selected)
        EXPECT_EQ(layer->getSceneType(), Layer::PGMScene);
    w->slot_selectAll(false);
    QApplication::processEvents();
}

TEST_F(ScreenWidgetTest, aClickOnACanvasMovesTheFocusThere)
{
    auto s = device->findScreen(0);
    auto other = device->findScreen(1);
    ScreenOperateWidget* w = show(s);
    auto* hub = Model::object_brige::instance();
    // Another screen is made active first. Otherwise the later check that the click activates this
    // screen could hold without the click doing anything.
    hub->setActivedScreen(other);
    // On a layer item, which takes the press itself.
    s->setPGMEditEnable(true);
    ASSERT_FALSE(w->pgmPanel()->getItems().isEmpty());
    LayerItemWidget* onAir = w->pgmPanel()->getItems().first();
    // The centre of the item goes from scene to viewport coordinates, which is why the click is
    // sent to the viewport and not to the view itself.
    const QPoint at = w->pgmView()->mapFromScene(onAir->sceneBoundingRect().center());
    QTest::mouseClick(w->pgmView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w->focusWindow(), ScreenOperateWidget::PGM);
    EXPECT_EQ(int(s->getOperationTarget()), 0);
    EXPECT_EQ(hub->activeScreen(), s);
    EXPECT_TRUE(w->form()->framePGM->property("PGMFocus").toBool());
    QTest::mouseClick(w->pvwView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(w->focusWindow(), ScreenOperateWidget::PVW);
    EXPECT_EQ(int(s->getOperationTarget()), 1);
    EXPECT_FALSE(w->form()->framePGM->property("PGMFocus").toBool()) << "the other side's style is cleared";
    EXPECT_TRUE(w->form()->framePVWHead->property("PVWFocus").toBool());
}

// While an item is held, the reader runs at half the manager's rate and rendering is off;
// releasing it restores both. 20 becomes 10, and 1 stays 1, because half of it in whole numbers
// would be 0. An item of each bus is tried, as both have to be wired up.
TEST_F(ScreenWidgetTest, holdingALayerThrottlesTheEchoVideo)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    auto* reader = Korvo::EchoVideo::PixmapReader::instance();
    for (LayerItemWidget* item : {w->pvwPanel()->getItems().first(), w->pgmPanel()->getItems().first()}) {
        const struct { int fps; int held; } cases[] = {{20, 10}, {1, 1}};
        for (const auto& c : cases) {
            manager->setFps(c.fps);
            emit item->mousePressedChanged(true);
            EXPECT_EQ(reader->fps(), c.held);
            EXPECT_FALSE(manager->renderEnabled());
            emit item->mousePressedChanged(false);
            EXPECT_EQ(reader->fps(), c.fps);
            EXPECT_TRUE(manager->renderEnabled());
        }
    }
}

// One step is 0.25 and the range runs from 0.25 to 1.5. The last value of each list is repeated to
// show that a step past the limit changes nothing. Multiples of 0.25 are exact in binary, so the
// scales can be compared with plain equality.
TEST_F(ScreenWidgetTest, zoomStopsAtItsLimitsWithTheViewsLinked)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    EXPECT_TRUE(w->viewsLinked()) << "a new widget scrolls its views together";
    w->zoomIn();
    w->zoomOut();
    EXPECT_EQ(w->pvwScale(), 1.0) << "no focused canvas";
    EXPECT_EQ(w->pgmScale(), 1.0) << "no focused canvas";
    w->setFocusWindow(ScreenOperateWidget::PVW);
    for (double expected : {1.25, 1.5, 1.5}) {
        w->zoomIn();
        EXPECT_EQ(w->pvwScale(), expected);
        EXPECT_EQ(w->pgmScale(), expected) << "the PGM view follows while linked";
        EXPECT_TRUE(w->viewsLinked());
    }
    EXPECT_DOUBLE_EQ(w->pvwView()->transform().m11(), 1.5);
    w->setFocusWindow(ScreenOperateWidget::PGM);
    // The count starts at 1.25 because the PGM view had already followed the other one to 1.5.
    for (double expected : {1.25, 1.0, 0.75, 0.5, 0.25, 0.25}) {
        w->zoomOut();
        EXPECT_EQ(w->pgmScale(), expected);
    }
    EXPECT_EQ(w->pvwScale(), 0.25);
    w->slot_PGMZoomReset();
    EXPECT_EQ(w->pgmScale(), 1.0);
    EXPECT_EQ(w->pvwScale(), 0.25) << "a reset is for its own view only";

    // Linked views scroll together.
    w->pvwView()->horizontalScrollBar()->setValue(w->pvwView()->horizontalScrollBar()->minimum() + 3);
    EXPECT_EQ(w->pgmView()->horizontalScrollBar()->value(), w->pvwView()->horizontalScrollBar()->value());
}

TEST_F(ScreenWidgetTest, theResourceMarkClearsAfterTwoSeconds)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    // The spy is set up before the state changes, so an early signal would be counted as well.
    QSignalSpy cleared(w, &ScreenOperateWidget::signal_resourceMarkCleared);
    s->setState(2);
    for (auto* rect : w->outputRectItems(w->pvwPanel()))
        EXPECT_TRUE(rect->isInvalid());
    s->setState(0);
    // The wait needs a signal that comes after it begins, so a mark cleared at once by the return
    // to state 0 would fail here. Five seconds leave ample room for the two-second delay.
    ASSERT_TRUE(cleared.wait(5000));
    EXPECT_EQ(cleared.count(), 1);
    for (auto* rect : w->outputRectItems(w->pvwPanel()))
        EXPECT_FALSE(rect->isInvalid());
}

// States 1 and 4 go back to 0 only when the device has no take running. State 3 is kept even
// without one, so the constructor may not simply reset everything that is not 0.
TEST_F(ScreenWidgetTest, constructionEndsALeftoverTakeOnlyWhenNoneRuns)
{
    auto s = device->findScreen(0);
    const struct { int state; bool taking; int after; } cases[] = {
        {1, false, 0}, {4, false, 0}, {1, true, 1}, {4, true, 4}, {3, false, 3}, {0, false, 0},
    };
    for (const auto& c : cases) {
        // Both the state and the take are set before the widget is built, since it is the
        // constructor that decides. The widget ends with each pass, so no earlier one reacts to
        // the next state.
        s->setState(c.state);
        if (c.taking)
            device->startTake();
        else
            device->endTake();
        ScreenOperateWidget w(s, manager);
        EXPECT_EQ(s->getState(), c.after) << c.state << " taking " << c.taking;
    }
    device->endTake();
    s->setState(0);
}

TEST_F(ScreenWidgetTest, eachBusDrawsItsOwnBackground)
{
    // The program bus shows the background bound to it, and the preview stays without one.
    auto s = device->findScreen(0);
    const Model::weak_materail ref = device->getBKGs().front();
    const auto bkg = ref.lock();
    ASSERT_TRUE(bkg);
    // The preview's own background is taken off first. A picture found there afterwards could come
    // only from the program bus.
    s->unbindPVWBKG();
    s->bindBKG2PGM(ref);
    ScreenOperateWidget* w = show(s);
    Fenwald::ImageItem* pgm = w->findBKGItem(w->pgmPanel());
    ASSERT_NE(pgm, nullptr);
    // The item keeps a weak reference, so it is locked and compared with the material object
    // itself, not with a name or a path.
    EXPECT_EQ(pgm->property("shadowPtr").value<Model::weak_materail>().lock(), bkg);
    EXPECT_EQ(w->findBKGItem(w->pvwPanel()), nullptr);
}

TEST_F(ScreenWidgetTest, pictures)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    w->setFocusWindow(ScreenOperateWidget::PVW);
    w->setScreenNameVisible(true);
    EXPECT_EQ(w->pvwPanel()->getItems(Fenwald::BoundingRectItemType).size(), 4);
    EXPECT_NE(w->findBKGItem(w->pvwPanel()), nullptr);
    EXPECT_NE(w->findLogoItem(w->pgmPanel()), nullptr);
    EXPECT_EQ(w->pgmPanel()->getItems().size(), int(s->getPGMLayers().size()));
    // The heads' buttons carry the page's own pictures, whichever other pages are loaded.
    for (QAbstractButton* head : {static_cast<QAbstractButton*>(w->form()->toolButton_pgmExpand),
                                  static_cast<QAbstractButton*>(w->form()->toolButton_pvwExpand),
                                  static_cast<QAbstractButton*>(w->form()->buttonLockPGM)}) {
        EXPECT_FALSE(head->icon().isNull()) << head->objectName().toStdString();
    }
    const QImage plain = save("screenoperatewidget");
    EXPECT_EQ(plain.size(), QSize(1200, 800));

    // Output 1's card goes offline: its rectangles show the banner.
    widget.reset();
    device->findOutput(0).data()->getSlot()->setOnline(Model::Slot::Offline);
    w = show(s);
    bool banner = false;
    for (auto* rect : w->outputRectItems(w->pvwPanel()))
        banner = banner || rect->showTipsEnabled();
    EXPECT_TRUE(banner);
    save("screenoperatewidget-offline");

    widget.reset();
    // The card is put back online so that the picture of the frozen program bus carries no offline
    // banner.
    device->findOutput(0).data()->getSlot()->setOnline(Model::Slot::Normal);
    s->setPGMFrozen(true);
    w = show(s);
    const auto masks = w->pgmView()->findChildren<QLabel*>();
    bool mask = false;
    // Views can also hold a label for the incomplete screen's tip, so the mask is recognised by
    // its property and not just by being a label.
    for (QLabel* label : masks)
        mask = mask || label->property("pgmFrozenMask").toBool();
    EXPECT_TRUE(mask);
    save("screenoperatewidget-frozen");
    s->setPGMFrozen(false);
}

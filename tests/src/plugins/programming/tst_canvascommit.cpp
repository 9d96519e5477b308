// Committing edits made on the canvases: pinches, moves of full-screen layers, moves far
// off the screen, resizes that change nothing or are refused, committed geometry values,
// auto-fill, restore and logo clicks.
#include "canvasfixture.h"

#include <control/testing/script.h>
#include <functional>
#include <fenwald/imageitem.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class CommitTest : public canvastest::CanvasTest
{
protected:
    // Every PVW layer of the screen at 4K capacity and two more: no slot has room left.
    void starve()
    {
        for (const auto& l : screen->getPVWLayers())
            l->setCapacity(Model::K4);
        for (int i = 0; i < 2; ++i) {
            auto extra = screen->addLayer();
            extra->setWindowRect(QRect(screen->getScreenMosaicRect().topLeft(), QSize(100, 100)));
            extra->setCapacity(Model::K4);
            screen->bind2PVW(extra);
        }
        QApplication::processEvents();
        control::CallRecorder::instance()->clear();
        statuses.clear();
    }

    void select(const std::vector<std::shared_ptr<Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, screen);
        QApplication::processEvents();
    }

    // The layer's rectangle and origin set through the device, the calls forgotten.
    void place(const std::shared_ptr<Layer>& layer, const QRect& rect)
    {
        Tarvik::LayerControl(layer).updateLayerData({{Layer::WindowRect, rect}, {Layer::OrgPoint, QPointF(rect.topLeft())}},
                                                    true);
        QApplication::processEvents();
        control::CallRecorder::instance()->clear();
        statuses.clear();
    }

    std::vector<std::vector<int>> layerUpdates() const { return updateKeys(QStringLiteral("Model::Layer")); }

    static std::vector<int> resizeKeys()
    {
        return {int(Layer::WindowRect), int(Layer::FullScreen), int(Layer::OriginalWindowRect)};
    }

    QString noRoom() const { return QCoreApplication::translate("Model", "Not enough resources."); }
    QString overflow() const { return ScreenOperateWidget::tr("This operation will cause resources overflow."); }
};

} // namespace

// A pinch that keeps the size only moves the layer; one that changes it resizes it; one
// without room puts the item back and sends nothing.
TEST_F(CommitTest, aPinchMovesOrResizesAndWithoutRoomPutsTheItemBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    place(layer, QRect(100, 100, 1000, 500));

    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    item->setPos(item->pos() + w->pvwTranslation().map2Panel(QPointF(200, 100)));
    emit item->gestureResized(item);
    EXPECT_EQ(layerUpdates(), (std::vector<std::vector<int>>{{int(Layer::OrgPoint)}})) << "a moving pinch";
    EXPECT_NEAR(layer->getOrgPoint().x(), 300, 1);
    EXPECT_NEAR(layer->getOrgPoint().y(), 200, 1);

    control::CallRecorder::instance()->clear();
    item = w->findLayerItem(w->pvwPanel(), layer);
    // Only the width changes: still a resize.
    item->resize(QSizeF(item->rect().width() * 0.5, item->rect().height()));
    emit item->gestureResized(item);
    EXPECT_EQ(layerUpdates(), (std::vector<std::vector<int>>{resizeKeys()})) << "a resizing pinch";
    EXPECT_NEAR(layer->getWindowRect().width(), 500, 2);
    EXPECT_NEAR(layer->getWindowRect().height(), 500, 2);

    starve();
    item = w->findLayerItem(w->pvwPanel(), layer);
    const QRectF home = item->rect();
    item->setPos(item->pos() + w->pvwTranslation().map2Panel(QPointF(1920, 0)));
    statuses.clear();
    emit item->gestureResized(item);
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(statusCount(noRoom()), 1);
    EXPECT_EQ(statuses.back().ms, 5000);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->rect(), home) << "the item is back where the model has it";
}

// A full-screen layer released less than 5 units off its origin stays where the mouse left
// it without a commit; 5 units, or a layer that is not full screen, commit the move.
TEST_F(CommitTest, aFullScreenLayerNudgedLessThanFiveUnitsIsNotCommitted)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    const struct
    {
        QPointF step;
        bool fullScreen;
        bool sent;
    } cases[] = {
        {{3, 3}, true, false},
        {{5, 0}, true, true},
        {{0, 5}, true, true},
        {{3, 3}, false, true},
    };
    place(layer, QRect(400, 300, 1000, 500));
    ASSERT_TRUE(w->findLayerItem(w->pvwPanel(), layer));
    // Where the item stands for the layer at (400, 300): an item left off it stays there.
    const QPointF home = w->findLayerItem(w->pvwPanel(), layer)->pos();
    for (const auto& c : cases) {
        place(layer, QRect(400, 300, 1000, 500));
        layer->setFullScreen(c.fullScreen);
        LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
        ASSERT_TRUE(item);
        const QPointF moved = home + w->pvwTranslation().map2Panel(c.step);
        item->setPos(moved);
        w->updateLayerPoint(item);
        const std::string name = std::to_string(c.step.x()) + "," + std::to_string(c.step.y()) +
                                 (c.fullScreen ? " full screen" : "");
        EXPECT_EQ(layerUpdates().size(), c.sent ? 1u : 0u) << name;
        if (c.sent)
            EXPECT_EQ(layer->getOrgPoint().toPoint(), QPoint(400, 300) + c.step.toPoint()) << name;
        else
            EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->pos(), moved) << name << ": the item was put back";
    }
}

// A layer dragged far off the screen lands at most one screen width or height beyond it.
TEST_F(CommitTest, aMoveFarOffTheScreenStopsOneScreenBeyondIt)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    const QRect real = screen->getScreenRealRect();
    const struct
    {
        QPointF step;
        QPoint origin;
    } cases[] = {
        {{40000, 30000}, {real.left() + 2 * real.width(), real.top() + 2 * real.height()}},
        {{-40000, -30000}, {real.left() - real.width(), real.top() - real.height()}},
    };
    for (const auto& c : cases) {
        place(layer, QRect(0, 0, 1000, 500));
        LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
        ASSERT_TRUE(item);
        item->setPos(item->pos() + w->pvwTranslation().map2Panel(c.step));
        w->updateLayerPoint(item);
        EXPECT_EQ(layer->getOrgPoint().toPoint(), c.origin) << c.step.x();
    }
}

// The end of a resize that left the size as the model has it sends nothing; one without
// room or one the device refuses puts the item back.
TEST_F(CommitTest, aResizeThatChangesNothingOrIsRefusedSendsNothingAndPutsTheItemBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    place(layer, QRect(100, 100, 1000, 500));
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    const QRectF home = item->rect();
    emit item->resized(item);
    EXPECT_TRUE(layerUpdates().empty()) << "an unchanged size";
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->rect(), home);

    {
        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Layer")).refuse("refused");
        item = w->findLayerItem(w->pvwPanel(), layer);
        item->resize(home.size() * 0.5);
        emit item->resized(item);
    }
    EXPECT_EQ(layer->getWindowRect(), QRect(100, 100, 1000, 500));
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->rect(), home) << "refused by the device";

    starve();
    item = w->findLayerItem(w->pvwPanel(), layer);
    item->resize(QSizeF(home.width() * 3, home.height()));
    emit item->resized(item);
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(statusCount(noRoom()), 1);
    EXPECT_EQ(statuses.back().ms, 5000);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->rect(), home) << "short of resources";
}

// A committed geometry value always checks resources: with room it reaches the device,
// without it the item goes back to the model's rectangle and the error shows for 3 s.
TEST_F(CommitTest, aCommittedValueWithoutRoomPutsTheItemBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    place(layer, QRect(100, 100, 1000, 500));
    w->comitPosition(layer, QRect(200, 100, 1000, 500));
    EXPECT_EQ(layerUpdates(), (std::vector<std::vector<int>>{{int(Layer::WindowRect)}}));
    EXPECT_EQ(layer->getWindowRect(), QRect(200, 100, 1000, 500));
    EXPECT_TRUE(statuses.empty());

    starve();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    const QPointF home = item->pos();
    item->setPos(home + w->pvwTranslation().map2Panel(QPointF(1920, 1080)));
    statuses.clear();
    w->comitPosition(layer, QRect(2120, 1180, 1000, 500));
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(layer->getWindowRect(), QRect(200, 100, 1000, 500));
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->pos(), home);
    ASSERT_EQ(statusCount(noRoom()), 1);
    EXPECT_EQ(statuses.back().kind, Programming::Internal::CanvasHelpers::StatusKind::Error);
    EXPECT_EQ(statuses.back().ms, 3000);
}

// Auto-fill fits a layer to the output it lies on; restore and auto-fill without room
// send nothing and say why.
TEST_F(CommitTest, autoFillFitsTheOutputAndRefusalsSendNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layers = screen->getPVWLayers();
    place(layers[0], QRect(100, 100, 500, 300));
    w->slot_itemAutoFillClicked(w->findLayerItem(w->pvwPanel(), layers[0]));
    EXPECT_EQ(layers[0]->getWindowRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(layerUpdates(), (std::vector<std::vector<int>>{{int(Layer::WindowRect)}}));

    place(layers[0], QRect(100, 100, 500, 300));
    starve();
    w->slot_itemAutoFillClicked(w->findLayerItem(w->pvwPanel(), layers[0]));
    EXPECT_EQ(layers[0]->getWindowRect(), QRect(100, 100, 500, 300));
    EXPECT_EQ(statusCount(overflow()), 1);

    const QRect before = layers[1]->getWindowRect();
    select({layers[1]});
    statuses.clear();
    w->restorePVW();
    EXPECT_EQ(layers[1]->getWindowRect(), before);
    EXPECT_EQ(statusCount(overflow()), 1);
    EXPECT_TRUE(layerUpdates().empty());
}

// A click on a logo that leaves it where it stands sends nothing.
TEST_F(CommitTest, aLogoClickedInPlaceSendsNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->bindLogo2PVW(screen->getPGMLogo());
    QApplication::processEvents();
    control::CallRecorder::instance()->clear();
    const struct
    {
        bool pgm;
        int key;
    } cases[] = {{false, Model::Screen::PVWLogoPos}, {true, Model::Screen::PGMLogoPos}};
    for (const auto& c : cases) {
        Fenwald::ImageItem* logo = w->findLogoItem(c.pgm ? w->pgmPanel() : w->pvwPanel());
        ASSERT_TRUE(logo);
        emit logo->mouseOver(logo);
        EXPECT_TRUE(callsWith(c.key).empty()) << c.key;
    }
}

// With PVW shown, expanding PGM shows it again.
TEST_F(CommitTest, expandingPGMWhilePVWShowsBringsPGMBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->slot_PgmExpanding(false);
    ASSERT_FALSE(w->pgmView()->isVisible());
    ASSERT_TRUE(w->pvwView()->isVisible());
    w->slot_PgmExpanding(true);
    EXPECT_TRUE(w->pgmView()->isVisible());
    EXPECT_TRUE(w->pvwView()->isVisible());
    w->slot_PvwExpanding(false);
    EXPECT_FALSE(w->pvwView()->isVisible());
    w->slot_PvwExpanding(true);
    EXPECT_TRUE(w->pvwView()->isVisible());
}

// A widget whose screen has gone, or an edit for a layer that has gone or has left its
// bus meanwhile, commits nothing and leaves the canvases alone.
TEST_F(CommitTest, editsWithoutTheirScreenOrLayerCommitNothing)
{
    std::weak_ptr<Model::Screen> gone;
    {
        auto s = device->addScreen();
        gone = s;
        device->removeScreen(s);
    }
    const auto live = device->findScreen(0)->getPVWLayers().front();
    {
        ScreenOperateWidget orphan(gone, manager);
        control::CallRecorder::instance()->clear();
        const std::function<void()> calls[] = {
            [&] { orphan.slot_PVWMouseReleased(); },
            [&] { orphan.slot_PGMMouseReleased(); },
            [&] { orphan.slot_layerMoving(nullptr, QPointF(10, 10), Layer::PVWScene); },
            [&] { orphan.slot_itemResizing(nullptr); },
            [&] { orphan.slot_itemResized(nullptr); },
            [&] { orphan.slot_itemGestureResized(nullptr); },
            [&] { orphan.updateLayerPoint(nullptr); },
            [&] { orphan.comitPosition(live, QRect(10, 10, 100, 100)); },
            [&] { orphan.updatePosition(live, QRect(10, 10, 100, 100)); },
            [&] { orphan.slot_logoMoved(nullptr); },
            [&] { orphan.slot_logoPosChanged(); },
            [&] { orphan.slot_AlignLeft(); },
            [&] { orphan.slot_HExpand(); },
            [&] { orphan.slot_expandClick(); },
            [&] { orphan.slot_fullscreen(nullptr); },
            [&] { orphan.slot_itemAutoFillClicked(nullptr); },
            [&] { orphan.restorePVW(); },
        };
        for (const auto& call : calls)
            call();
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
        EXPECT_FALSE(orphan.checkAlignResources({live}, [](const QRectF& a, const QRectF&) { return a; }))
            << "no screen, no room";
    }

    ScreenOperateWidget* w = show(device->findScreen(0));
    std::weak_ptr<Layer> expired;
    {
        auto l = screen->addLayer();
        expired = l;
        screen->removeLayer(l);
    }
    w->comitPosition(expired, QRect(10, 10, 100, 100));
    w->updatePosition(expired, QRect(10, 10, 100, 100));
    // No item or picture: nothing to commit.
    w->slot_itemResized(nullptr);
    w->slot_itemGestureResized(nullptr);
    w->updateLayerPoint(nullptr);
    w->slot_logoMoved(nullptr);
    w->slot_logoMovedPGM(nullptr);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    // Refused for a layer whose item left the canvas with it: nothing to put back.
    const auto layer = screen->getPVWLayers().front();
    starve();
    ASSERT_TRUE(screen->removeFromPVW(layer));
    QApplication::processEvents();
    ASSERT_FALSE(w->findLayerItem(w->pvwPanel(), layer));
    w->comitPosition(layer, QRect(2000, 1100, 1000, 500));
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(statusCount(noRoom()), 1);
}

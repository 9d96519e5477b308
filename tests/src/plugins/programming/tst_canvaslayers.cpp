// Layer items on the canvases: the looks of a layer that reach its video record and its
// item, a rebuilt canvas that reports no resource change, the PGM selection a rebuild
// restores only while PGM may be edited, and items placed only when their window changes.
#include "canvasfixture.h"

#include <model/layervideoconfig.h>

#include <QSignalSpy>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class LayerItemTest : public canvastest::CanvasTest
{
protected:
    Model::sLayerVideoConfig record(const std::shared_ptr<Layer>& layer) const
    {
        Model::sLayerVideoConfig r;
        EXPECT_TRUE(manager->findLayerVideoConfig(layer->getUniqueNo(), &r));
        return r;
    }
};

} // namespace

TEST_F(LayerItemTest, aLayersLooksReachItsVideoRecordAndItem)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    const struct { bool hori, vert; int mirror; } mirrors[] = {{true, false, 1}, {false, true, 2}, {true, true, 3},
                                                               {false, false, 0}};
    for (const auto& m : mirrors) {
        layer->setHorImageEnabled(m.hori);
        layer->setVertImageEnabled(m.vert);
        EXPECT_EQ(record(layer).mirror, m.mirror) << m.hori << m.vert;
    }

    const struct { bool on; } flags[] = {{true}, {false}};
    for (const auto& f : flags) {
        layer->setMonoEnabled(f.on);
        layer->setReverseEnabled(!f.on);
        layer->setBackgroundEnable(f.on);
        layer->setMaskEnable(f.on);
        const auto r = record(layer);
        EXPECT_EQ(r.mono, f.on);
        EXPECT_EQ(r.reverse, !f.on);
        EXPECT_EQ(r.background, f.on);
        EXPECT_EQ(r.maskEnabled, f.on);
        EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->isBackground(), f.on);
    }

    layer->setLayerColor(QColor(10, 20, 30));
    layer->setDefaultColor(QColor(40, 50, 60));
    layer->setBorderType(Layer::BorderHaloIn);
    auto r = record(layer);
    EXPECT_EQ(r.layerColor, QColor(10, 20, 30));
    EXPECT_EQ(r.defaultColor, QColor(40, 50, 60));
    EXPECT_EQ(r.borderType, 3);

    // The mask's edges in canvas units, each edge on its own axis.
    layer->setMaskRect(QRect(QPoint(100, 200), QPoint(300, 500)));
    r = record(layer);
    const auto& t = w->pvwTranslation();
    EXPECT_DOUBLE_EQ(r.maskTop, t.map2PanelY(200));
    EXPECT_DOUBLE_EQ(r.maskBottom, t.map2PanelY(500));
    EXPECT_DOUBLE_EQ(r.maskLeft, t.map2PanelX(100));
    EXPECT_DOUBLE_EQ(r.maskRight, t.map2PanelX(300));

    // A locked layer keeps its zoom as the item's ratio.
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    layer->setZoom(1.5);
    layer->setLock(true);
    EXPECT_TRUE(item->keepsRatio());
    EXPECT_DOUBLE_EQ(item->ratio(), 1.5);
    layer->setLock(false);
    EXPECT_FALSE(item->keepsRatio());
    EXPECT_DOUBLE_EQ(item->ratio(), 1.0);
}

// Rebuilding a canvas re-checks its own labels only: the other screens are not told.
TEST_F(LayerItemTest, aRebuiltCanvasReportsNoResourceChange)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QSignalSpy changed(w, &ScreenOperateWidget::signal_resourceChanged);
    w->updatePGM();
    w->updatePVW();
    w->reload();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), int(screen->getPVWLayers().size()));
    EXPECT_EQ(w->pgmPanel()->getItems().size(), int(screen->getPGMLayers().size()));
}

TEST_F(LayerItemTest, aRebuiltPGMCanvasShowsItsSelectionOnlyWhilePGMMayBeEdited)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pgm = screen->getPGMLayers().front().first;
    const auto pvw = screen->getPVWLayers().front();
    for (bool editing : {false, true}) {
        screen->setPGMEditEnable(editing);
        QApplication::processEvents();
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{pgm, pvw}, screen);
        w->updatePGM();
        w->updatePVW();
        EXPECT_EQ(w->findLayerItem(w->pgmPanel(), pgm)->isSelected(), editing) << editing;
        EXPECT_TRUE(w->findLayerItem(w->pvwPanel(), pvw)->isSelected()) << editing;
    }
}

// An item held away from its layer's window (as while it is dragged) stays where it is
// when the layer changes something else, and goes back when the window itself changes.
TEST_F(LayerItemTest, aLayerChangeLeavingTheWindowAloneDoesNotMoveItsItem)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    const QPointF placed = item->pos();
    const QPointF held = placed + QPointF(30, 20);
    item->setPos(held);
    layer->setMonoEnabled(!layer->getMonoEnabled());
    EXPECT_EQ(item->pos(), held);

    const QRect window = layer->getWindowRect();
    layer->setWindowRect(window.translated(10, 0));
    layer->setWindowRect(window);
    EXPECT_EQ(item->pos(), placed);
}

// The canvas items keep their layers alive after the screen has gone: a layer that
// changes then leaves its item and its video record as they were.
TEST_F(LayerItemTest, aLayerChangingAfterItsScreenHasGoneRedrawsNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pgm = screen->getPGMLayers().front().first;
    ASSERT_TRUE(w->findLayerItem(w->pgmPanel(), pgm));
    const bool mono = record(pgm).mono;
    device->removeScreen(screen);
    screen.reset();
    ASSERT_TRUE(w->screen().expired());

    pgm->setMonoEnabled(!mono);
    QApplication::processEvents();
    EXPECT_EQ(record(pgm).mono, mono);
    EXPECT_TRUE(w->findLayerItem(w->pgmPanel(), pgm));
}

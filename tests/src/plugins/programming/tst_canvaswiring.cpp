// What the canvases wire to each layer item: the input state of input-fed layers, and
// each layer's changes redrawing its own item also after the other canvas was rebuilt.
#include "canvasfixture.h"

#include <tarvik/layercontrol.h>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class WiringTest : public canvastest::CanvasTest
{
};

} // namespace

// Every input-fed layer on either canvas follows its input's state through one
// connection; a layer fed by no input has none. An input-fed PVW item cannot shrink
// below its layer's minimum size.
TEST_F(WiringTest, inputFedItemsFollowTheirInputs)
{
    auto s = device->findScreen(0);
    auto passive = s->addLayer();
    passive->setWindowRect(QRect(0, 0, 400, 300));
    ASSERT_EQ(passive->getLayerSource().first, Layer::PassiveSource);
    s->bind2PVW(passive);
    ScreenOperateWidget* w = show(s);
    int fed = 0;
    for (const auto& l : s->getPVWLayers())
        fed += l->getLayerSource().first == Layer::InputSource;
    for (const auto& entry : s->getPGMLayers())
        fed += entry.first->getLayerSource().first == Layer::InputSource;
    ASSERT_EQ(fed, 3);
    EXPECT_EQ(w->inputStateConnectionCount(), fed);

    const auto layer = s->getPVWLayers().front();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->miniumSize(), w->pvwTranslation().map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
}

// A layer's change redraws its own item on its own canvas, also after the other canvas
// was rebuilt and took its side's connections along.
TEST_F(WiringTest, eachLayerRedrawsItsItemAfterTheOtherCanvasIsRebuilt)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const auto pvw = s->getPVWLayers().front();
    const auto pgm = s->getPGMLayers().front().first;
    const int connections = w->layerConnectionCount();
    const int inputs = w->inputStateConnectionCount();
    const struct
    {
        const char* rebuilt;
        bool pgmSide;
    } cases[] = {{"PVW rebuilt", true}, {"PGM rebuilt", false}};
    int step = 0;
    for (const auto& c : cases) {
        if (c.pgmSide)
            w->initPVW();
        else
            w->initPGM();
        EXPECT_EQ(w->layerConnectionCount(), connections) << c.rebuilt;
        EXPECT_EQ(w->inputStateConnectionCount(), inputs) << c.rebuilt;
        const auto layer = c.pgmSide ? pgm : pvw;
        const auto panel = c.pgmSide ? w->pgmPanel() : w->pvwPanel();
        LayerItemWidget* item = w->findLayerItem(panel, layer);
        ASSERT_NE(item, nullptr) << c.rebuilt;
        const QRectF before = item->rect();
        ++step;
        layer->setWindowRect(QRect(0, 0, 480 + 120 * step, 270 + 90 * step));
        EXPECT_NE(w->findLayerItem(panel, layer)->rect(), before) << c.rebuilt;
    }
}

// A PGM layer announced again while its item shows keeps that one item and its
// connections.
TEST_F(WiringTest, aPGMLayerBoundAgainKeepsItsOneItem)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const auto entry = s->getPGMLayers().front();
    const int items = w->pgmPanel()->getItems().size();
    const int connections = w->layerConnectionCount();
    const int inputs = w->inputStateConnectionCount();
    emit s->signal_PGMBind(entry.first, s->getPVWLayers().front());
    EXPECT_EQ(w->pgmPanel()->getItems().size(), items);
    EXPECT_EQ(w->layerConnectionCount(), connections);
    EXPECT_EQ(w->inputStateConnectionCount(), inputs);
    EXPECT_NE(w->findLayerItem(w->pgmPanel(), entry.first), nullptr);
}

// A rebuilt canvas keeps no connection of a layer that has left its bus meanwhile.
TEST_F(WiringTest, aRebuiltCanvasForgetsALayerThatHasGone)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    const int connections = w->layerConnectionCount();
    const auto leaving = s->getPVWLayers().front();
    {
        // The widget does not hear of it: only the rebuild tidies up.
        const QSignalBlocker quiet(s.get());
        s->removeFromPVW(leaving);
    }
    w->initPVW();
    EXPECT_EQ(w->layerConnectionCount(), connections - 6);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), leaving), nullptr);
}

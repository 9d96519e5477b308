// Selecting, freezing and reordering layers on the canvases, and the canvases following
// the screen's PGM bindings and removals: select all on a PGM that may not be edited,
// the PGM lock button, z orders around background layers and refused by the device,
// and the key number a PGM item carries.
#include "canvasfixture.h"

#include <fenwald/imageitem.h>

#include <QSignalSpy>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class SelectionTest : public canvastest::CanvasTest
{
protected:
    // A screen of one 1920 x 1080 output with PVW layers named by `names`, z orders 0, 1, ...
    std::shared_ptr<Model::Screen> pvwScreen(const QStringList& names)
    {
        auto s = device->addScreen();
        s->setGrid(1, 1);
        const auto output = device->findOutput(6);
        output.data()->setOrder(qMakePair(0, 0));
        output.data()->setOrgPoint(QPoint(0, 0));
        s->addOutput(output);
        s->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
        for (int i = 0; i < names.size(); ++i) {
            auto layer = s->addLayer();
            layer->setKeyNo(uchar(i));
            layer->setName(names[i]);
            layer->setZOrder(i);
            layer->setWindowRect(QRect(100 * i, 50 * i, 800, 450));
            layer->setSceneType(Layer::PVWScene);
            s->bind2PVW(layer);
        }
        return s;
    }

    static std::shared_ptr<Layer> named(const std::shared_ptr<Model::Screen>& s, const QString& name)
    {
        for (const auto& l : s->getPVWLayers())
            if (l->getName() == name)
                return l;
        return nullptr;
    }

    // The PVW layer names from the bottom up.
    static QString order(const std::shared_ptr<Model::Screen>& s)
    {
        auto layers = s->getPVWLayers();
        std::stable_sort(layers.begin(), layers.end(),
                         [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
        QStringList names;
        for (const auto& l : layers)
            names << l->getName();
        return names.join(',');
    }

    void select(const std::shared_ptr<Model::Screen>& s, const std::vector<std::shared_ptr<Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, s);
        QApplication::processEvents();
    }
};

} // namespace

// Select all on PGM does nothing while PGM is frozen or may not be edited; the selection
// the operator had stays as it was.
TEST_F(SelectionTest, selectAllOnPGMNeedsEditingAndAThawedBus)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    auto* hub = Model::object_brige::instance();
    const auto prepared = s->getPVWLayers().front();
    const struct
    {
        bool frozen, editing;
        bool selects;
    } cases[] = {{true, true, false}, {false, false, false}, {true, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        s->setPGMFrozen(c.frozen);
        s->setPGMEditEnable(c.editing);
        w->setFocusWindow(ScreenOperateWidget::PGM);
        // Another screen is the active one, so the selection does not move the focus.
        hub->setActivedScreen(device->findScreen(1));
        select(s, {prepared});
        ASSERT_EQ(w->focusWindow(), ScreenOperateWidget::PGM);
        w->slot_selectAll(true);
        QApplication::processEvents();
        const auto selected = hub->selectedLayer(s);
        if (c.selects) {
            ASSERT_EQ(selected.size(), s->getPGMLayers().size());
            EXPECT_EQ(selected.front(), s->getPGMLayers().front().first);
        } else {
            ASSERT_EQ(selected.size(), 1u) << "frozen " << c.frozen << " editing " << c.editing;
            EXPECT_EQ(selected.front(), prepared);
        }
    }
    s->setPGMFrozen(false);
}

// Selecting all layers of a bus takes the selection off the BKG and logo pictures of
// both canvases.
TEST_F(SelectionTest, selectAllDeselectsThePictures)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    Fenwald::ImageItem* bkg = w->findBKGItem(w->pvwPanel());
    Fenwald::ImageItem* logo = w->findLogoItem(w->pgmPanel());
    ASSERT_TRUE(bkg && logo);
    bkg->setSelected(true);
    logo->setSelected(true);
    ASSERT_TRUE(bkg->isSelected() && logo->isSelected());
    w->setFocusWindow(ScreenOperateWidget::PVW);
    w->slot_selectAll(true);
    QApplication::processEvents();
    EXPECT_FALSE(bkg->isSelected());
    EXPECT_FALSE(logo->isSelected());
    EXPECT_EQ(Model::object_brige::instance()->selectedLayer(s).size(), s->getPVWLayers().size());
}

// The lock button of a PGM item freezes its layer on the device and a second click thaws
// it; a z order given to one item goes to the device as it is.
TEST_F(SelectionTest, thePGMLockButtonTogglesTheFreezeAndAnItemTakesItsZOrder)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    ASSERT_FALSE(w->pgmPanel()->getItems().isEmpty());
    LayerItemWidget* item = w->pgmPanel()->getItems().first();
    const auto layer = s->getPGMLayers().front().first;
    ASSERT_FALSE(layer->getFrozenEnable());
    for (bool frozen : {true, false}) {
        control::CallRecorder::instance()->clear();
        emit item->lockClicked(item);
        EXPECT_EQ(layer->getFrozenEnable(), frozen);
        EXPECT_EQ(callsWith(Layer::FrozenEnable).size(), 1u);
    }

    control::CallRecorder::instance()->clear();
    w->slot_itemZOrderChanged(item, 5);
    EXPECT_EQ(layer->getZOrder(), 5);
    EXPECT_EQ(callsWith(Layer::ZOrder).size(), 1u);
}

// Background layers stay at the bottom: a layer right above them does not step down,
// and "bottom" puts a layer directly above them.
TEST_F(SelectionTest, layersNeverStepBelowTheBackgroundLayers)
{
    auto s = pvwScreen({"B", "L1", "L2", "L3"});
    named(s, "B")->setBackgroundEnable(true);
    show(s);
    select(s, {named(s, "L1")});
    widget->slot_ZDown();
    EXPECT_EQ(order(s), "B,L1,L2,L3");
    EXPECT_TRUE(callsWith(Model::Screen::PVWZOrder).empty()) << "nothing changed, nothing sent";

    select(s, {named(s, "L3")});
    widget->slot_ZBottom();
    EXPECT_EQ(order(s), "B,L3,L1,L2");
    EXPECT_EQ(callsWith(Model::Screen::PVWZOrder).size(), 1u);
    EXPECT_TRUE(callsWith(Layer::ZOrder).empty()) << "the screen update carries the new order";
    widget->slot_ZDown();
    EXPECT_EQ(order(s), "B,L3,L1,L2");

    select(s, {named(s, "L1")});
    widget->slot_ZTop();
    EXPECT_EQ(order(s), "B,L3,L2,L1");
}

// An order the device refuses is not kept in the model either.
TEST_F(SelectionTest, aRefusedOrderLeavesTheModelAsItWas)
{
    auto s = pvwScreen({"L0", "L1", "L2"});
    show(s);
    select(s, {named(s, "L0")});
    {
        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Screen")).refuse("refused");
        for (auto step : {&ScreenOperateWidget::slot_ZUp, &ScreenOperateWidget::slot_ZTop}) {
            (widget.get()->*step)();
            EXPECT_EQ(order(s), "L0,L1,L2");
            for (const auto& l : s->getPVWLayers())
                EXPECT_EQ(l->getZOrder(), int(l->getKeyNo())) << l->getName().toStdString();
        }
    }
    EXPECT_EQ(callsWith(Model::Screen::PVWZOrder).size(), 2u);
    widget->slot_ZTop();
    EXPECT_EQ(order(s), "L1,L2,L0");
}

// A PGM item carries the key number of the PVW layer it came from, or its own without one;
// without an active device nothing is drawn.
TEST_F(SelectionTest, aBoundPGMLayerCarriesTheKeyItCameFrom)
{
    auto s = pvwScreen({"L0", "L1"});
    ScreenOperateWidget* w = show(s);
    const auto source = named(s, "L1");
    auto fromSource = s->addLayer(source);
    fromSource->setKeyNo(7);
    s->bind2PGM(fromSource, source);
    auto alone = s->addLayer();
    alone->setKeyNo(9);
    alone->setWindowRect(QRect(0, 0, 400, 300));
    s->bind2PGM(alone);
    QApplication::processEvents();
    LayerItemWidget* a = w->findLayerItem(w->pgmPanel(), fromSource);
    LayerItemWidget* b = w->findLayerItem(w->pgmPanel(), alone);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->property("PGMPtr").toInt(), 1);
    EXPECT_EQ(b->property("PGMPtr").toInt(), 9);
    EXPECT_EQ(a->dataType(), int(LayerItemWidget::PGMData));

    // Taking a layer off either bus drops its item and re-checks that bus's resources.
    QSignalSpy resources(w, &ScreenOperateWidget::signal_resourceChanged);
    s->removeFromPGM(alone);
    EXPECT_EQ(w->findLayerItem(w->pgmPanel(), alone), nullptr);
    EXPECT_EQ(resources.count(), 1);
    const auto prepared = named(s, "L0");
    s->removeFromPVW(prepared);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), prepared), nullptr);
    EXPECT_EQ(resources.count(), 2);

    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    auto late = s->addLayer();
    late->setWindowRect(QRect(0, 0, 400, 300));
    s->bind2PGM(late);
    EXPECT_EQ(w->findLayerItem(w->pgmPanel(), late), nullptr);
    Model::object_brige::instance()->setActiveDevice(device);
}

// The canvases follow the hub's selection: a PGM layer selected elsewhere moves the focus
// of the active screen's widget to PGM, and snapping is on for one selected layer only.
TEST_F(SelectionTest, theHubsSelectionMovesTheFocusToItsBus)
{
    auto s = device->findScreen(0);
    ScreenOperateWidget* w = show(s);
    auto* hub = Model::object_brige::instance();
    hub->setActivedScreen(s);
    w->setFocusWindow(ScreenOperateWidget::PVW);
    const auto onAir = s->getPGMLayers().front().first;
    select(s, {onAir});
    EXPECT_EQ(w->focusWindow(), ScreenOperateWidget::PGM);
    ASSERT_EQ(w->selectedLayerItems().size(), 1);
    EXPECT_EQ(w->selectedLayerItems().front(), w->findLayerItem(w->pgmPanel(), onAir));
    EXPECT_TRUE(w->pvwPanel()->adsorptionEnabled());

    select(s, s->getPVWLayers());
    EXPECT_EQ(w->focusWindow(), ScreenOperateWidget::PVW);
    EXPECT_FALSE(w->pvwPanel()->adsorptionEnabled());
    EXPECT_EQ(w->selectedLayerItems().size(), int(s->getPVWLayers().size()));
}

// A widget whose screen has gone ignores the z-order commands, select all and the hub's
// selection, even with layer items still selected on its focused canvas.
TEST_F(SelectionTest, aWidgetWhoseScreenIsGoneIgnoresTheCommands)
{
    auto s = pvwScreen({"L0", "L1"});
    ScreenOperateWidget* w = show(s);
    w->setFocusWindow(ScreenOperateWidget::PVW);
    select(s, {s->getPVWLayers().front()});
    ASSERT_EQ(w->selectedLayerItems().size(), 1);
    std::weak_ptr<Model::Screen> gone = s;
    device->removeScreen(s);
    s.reset();
    screen.reset();
    ASSERT_TRUE(gone.expired());
    ASSERT_EQ(w->selectedLayerItems().size(), 1) << "the item outlives its screen";
    control::CallRecorder::instance()->clear();
    w->slot_ZUp();
    w->slot_ZBottom();
    w->slot_selectedLayerChanged();
    w->slot_selectAll(true);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(w->selectedLayerItems().size(), 1);
}

// Deselecting one canvas leaves the other bus's selection alone, and a widget whose
// screen has gone never reports it complete, lays out nothing and has no selected items.
#include "canvasfixture.h"

#include <QLabel>

#include <functional>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

// Selection lives in two places, the layer list of the object_brige singleton and the selected
// flag of each canvas item, and these tests check both.
class DeselectTest : public canvastest::CanvasTest
{
protected:
    // Looks only at the list kept for the fixture's screen and compares shared pointers, so a
    // layer matches by identity, not by equal contents.
    bool selected(const std::shared_ptr<Layer>& layer) const
    {
        const auto all = Model::object_brige::instance()->selectedLayer(screen);
        return std::find(all.begin(), all.end(), layer) != all.end();
    }
};

} // namespace

TEST_F(DeselectTest, eachCanvasTakesOnlyItsOwnBusOutOfTheSelection)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    const auto pvw = screen->getPVWLayers().front();
    const auto pgm = screen->getPGMLayers().front().first;
    // Both item pointers are held across the two rows, so deselecting a canvas must not rebuild
    // its items.
    LayerItemWidget* pvwItem = w->findLayerItem(w->pvwPanel(), pvw);
    LayerItemWidget* pgmItem = w->findLayerItem(w->pgmPanel(), pgm);
    ASSERT_TRUE(pvwItem && pgmItem);
    auto* hub = Model::object_brige::instance();

    const struct
    {
        const char* name;
        std::function<void()> deselect;
        std::shared_ptr<Layer> gone, kept;
        LayerItemWidget *goneItem, *keptItem;
    } rows[] = {
        // A change of the PGM freeze deselects PGM.
        {"PGM", [&] { w->updatePGMFrozenMask(); }, pgm, pvw, pgmItem, pvwItem},
        {"PVW", [&] { w->deselectPanel(w->pvwPanel()); }, pvw, pgm, pvwItem, pgmItem},
    };
    // Each row selects both layers afresh, because the one before it left one bus deselected:
    // after the "PGM" row only pvw is still selected.
    for (const auto& r : rows) {
        hub->clearLayerList();
        hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{pvw, pgm}, screen);
        pvwItem->setSelected(true);
        pgmItem->setSelected(true);
        QApplication::processEvents();
        ASSERT_TRUE(selected(pvw) && selected(pgm)) << r.name;

        r.deselect();
        QApplication::processEvents();
        EXPECT_FALSE(selected(r.gone)) << r.name;
        EXPECT_TRUE(selected(r.kept)) << r.name;
        EXPECT_FALSE(r.goneItem->isSelected()) << r.name;
        EXPECT_TRUE(r.keptItem->isSelected()) << r.name;
    }
}

TEST_F(DeselectTest, aWidgetWhoseScreenHasGoneIsNotCompleteAndLaysOutNothingOnAResize)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    ASSERT_TRUE(w->checkScreenComplete());
    device->removeScreen(screen);
    // The fixture's own shared pointer would keep the screen alive after its removal from the
    // device, and the widget's weak pointer would not expire.
    screen.reset();
    ASSERT_TRUE(w->screen().expired());
    // Counted once the screen has gone, so a difference later can only come from the resize. At
    // least one output item is required, or comparing 0 with 0 would prove nothing.
    const int tips = w->pvwView()->findChildren<QLabel*>().size();
    const int outputs = w->outputRectItems(w->pvwPanel()).size();
    ASSERT_GT(outputs, 0);
    EXPECT_FALSE(w->checkScreenComplete());
    // A resize lays out nothing anew for a screen that has gone.
    host->resize(host->size() + QSize(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(w->pvwView()->findChildren<QLabel*>().size(), tips);
    EXPECT_EQ(w->outputRectItems(w->pvwPanel()).size(), outputs);
}

TEST_F(DeselectTest, aWidgetBuiltForAScreenThatHasGoneHasNoSelectedItems)
{
    std::weak_ptr<Model::Screen> gone;
    {
        // The local owner ends with this block, before the widget is built.
        auto s = device->addScreen();
        gone = s;
        device->removeScreen(s);
    }
    ScreenOperateWidget w(gone, manager);
    EXPECT_FALSE(w.pvwPanel());
    // With no PVW panel to search, the answer has to be an empty list.
    EXPECT_TRUE(w.selectedLayerItems().isEmpty());
}

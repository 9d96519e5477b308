// Closing a layer item, removing the selection and clearing a bus: what reaches the
// device, a clear answered with No, how often the resources are reported, a widget
// whose screen has gone and one dropped while its picture is unbound.
#include "canvasfixture.h"

#include <QSignalSpy>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class ClearCloseTest : public canvastest::CanvasTest
{
protected:
    int screenCallsWith(int key) const
    {
        int n = 0;
        for (const auto& call : callsWith(key))
            n += call.modelClass == QStringLiteral("Model::Screen");
        return n;
    }
};

} // namespace

TEST_F(ClearCloseTest, closingAPVWItemTakesTheLayerOffThePVWOnTheDevice)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), pvw[0]);
    ASSERT_TRUE(item);
    emit item->closed(item);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPVW), 1);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPGM), 0);
    EXPECT_EQ(screen->getPVWLayers(), (std::vector<std::shared_ptr<Layer>>{pvw[1]}));
    EXPECT_FALSE(w->findLayerItem(w->pvwPanel(), pvw[0]));
}

TEST_F(ClearCloseTest, closingAPGMItemTakesTheLayerOffThePGMOnTheDevice)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    const auto pgm = screen->getPGMLayers().front().first;
    LayerItemWidget* item = w->findLayerItem(w->pgmPanel(), pgm);
    ASSERT_TRUE(item);
    control::CallRecorder::instance()->clear();
    emit item->closed(item);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPGM), 1);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPVW), 0);
    EXPECT_TRUE(screen->getPGMLayers().empty());
    EXPECT_FALSE(w->findLayerItem(w->pgmPanel(), pgm));
    saveTo(QStringLiteral("canvas-pgm-item-closed"));
}

// The cleared layers leave without a resource check each: a clear reports as often with
// two layers as with none.
TEST_F(ClearCloseTest, aPVWClearReportsTheResourcesAsOftenWhateverItClears)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->setFocusWindow(ScreenOperateWidget::PVW);
    ASSERT_EQ(screen->getPVWLayers().size(), 2u);
    QSignalSpy changed(w, &ScreenOperateWidget::signal_resourceChanged);
    w->clearPVW();
    EXPECT_TRUE(screen->getPVWLayers().empty());
    EXPECT_TRUE(w->pvwPanel()->getItems().isEmpty());
    const int withLayers = changed.count();
    EXPECT_GE(withLayers, 1);
    changed.clear();
    w->clearPVW();
    EXPECT_EQ(changed.count(), withLayers);
}

// The page may drop the widget while the device takes a picture off PVW: the picture is
// unbound all the same and the gone widget is not touched again.
TEST_F(ClearCloseTest, aWidgetGoneWhileItsPictureIsUnbound)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    if (!screen->getPVWBKG().lock()) {
        ASSERT_FALSE(device->getBKGs().empty());
        screen->bindBKG2PVW(device->getBKGs().front());
    }
    control::testing::Script script;
    script.when(control::testing::Match().hasKey(Model::Screen::UnbindPVWBKG)).run([this](control::CallRecord&) {
        widget.reset();
    });
    w->slot_BKGClosed(nullptr);
    EXPECT_FALSE(widget);
    EXPECT_EQ(screenCallsWith(Model::Screen::UnbindPVWBKG), 1);
    EXPECT_FALSE(screen->getPVWBKG().lock());
}

TEST_F(ClearCloseTest, aWidgetWhoseScreenHasGoneRemovesNothingAndAsksNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    w->setFocusWindow(ScreenOperateWidget::PVW);
    device->removeScreen(screen);
    screen.reset();
    ASSERT_TRUE(w->screen().expired());
    control::CallRecorder::instance()->clear();

    emit item->closed(item);
    w->slot_removeClick();
    w->clearPVW();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

TEST_F(ClearCloseTest, removingTheSelectionTakesEachLayerOffItsBusOnTheDevice)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    const auto pvw = screen->getPVWLayers();
    const auto pgm = screen->getPGMLayers().front().first;
    auto* hub = Model::object_brige::instance();
    hub->clearLayerList();
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{pvw[0], pgm}, screen);
    control::CallRecorder::instance()->clear();
    w->slot_removeClick();
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPVW), 1);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPGM), 1);
    EXPECT_EQ(screen->getPVWLayers(), (std::vector<std::shared_ptr<Layer>>{pvw[1]}));
    EXPECT_TRUE(screen->getPGMLayers().empty());
}

TEST_F(ClearCloseTest, answeringNoToAClearKeepsTheBusAndSendsNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    answer = QMessageBox::No;
    const size_t pvw = screen->getPVWLayers().size();
    const size_t pgm = screen->getPGMLayers().size();
    for (auto side : {ScreenOperateWidget::PVW, ScreenOperateWidget::PGM}) {
        w->setFocusWindow(side);
        control::CallRecorder::instance()->clear();
        w->clearPVW();
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << side;
    }
    EXPECT_EQ(boxTexts(), (QStringList{ScreenOperateWidget::tr("Are you sure to delete all contents in the PVW?"),
                                       ScreenOperateWidget::tr("Are you sure to delete all contents in the PGM?")}));
    EXPECT_EQ(screen->getPVWLayers().size(), pvw);
    EXPECT_EQ(screen->getPGMLayers().size(), pgm);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), int(pvw));
}

// The page may drop the widget while the device takes a closed item's layer off PVW: the
// layer leaves the bus all the same and the gone widget is not touched again.
TEST_F(ClearCloseTest, aWidgetGoneWhileItsClosedItemLeavesThePVW)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), pvw[0]);
    ASSERT_TRUE(item);
    control::testing::Script script;
    script.when(control::testing::Match().hasKey(Model::Screen::TakeOffPVW)).run([this](control::CallRecord&) {
        widget.reset();
    });
    w->slot_itemClosed(item);
    EXPECT_FALSE(widget);
    EXPECT_EQ(screenCallsWith(Model::Screen::TakeOffPVW), 1);
    EXPECT_EQ(screen->getPVWLayers(), (std::vector<std::shared_ptr<Layer>>{pvw[1]}));
}

// A screen left without its device is cleared on neither bus: nothing is asked or sent.
TEST_F(ClearCloseTest, aScreenWithoutItsDeviceIsNotCleared)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    const size_t pvw = screen->getPVWLayers().size();
    const size_t pgm = screen->getPGMLayers().size();
    screen->setParent(std::weak_ptr<Model::Device>());
    for (auto side : {ScreenOperateWidget::PVW, ScreenOperateWidget::PGM}) {
        w->setFocusWindow(side);
        control::CallRecorder::instance()->clear();
        w->clearPVW();
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << side;
    }
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(screen->getPVWLayers().size(), pvw);
    EXPECT_EQ(screen->getPGMLayers().size(), pgm);
}

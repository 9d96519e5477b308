// The PGM canvas around takes and T-bar moves: which effects run, the T-bar on a device
// that swaps the buses, the PGM selection after a T-bar, follow preset and the PGM
// resource label.
#include "canvasfixture.h"

#include "livecapturedialog.h"

#include <control/testing/script.h>
#include <fenwald/effectbase.h>
#include <korvowidgets/waitingdialog.h>
#include <tarvik/screencontrol.h>

#include <QSignalSpy>
#include <QTimer>

using Fenwald::LayerItemWidget;
using Model::Layer;
using Model::ScreenswitchEffect;

namespace {

class SwitchTest : public canvastest::CanvasTest
{
protected:
    bool waitForIdle()
    {
        QSignalSpy changed(screen.get(), &Model::Screen::signal_stateChanged);
        for (int i = 0; i < 50 && screen->getState() != Model::Screen::Idle; ++i)
            changed.wait(200);
        return screen->getState() == Model::Screen::Idle;
    }

    static std::vector<std::shared_ptr<Layer>> layersOn(const std::shared_ptr<ScreenOperateWidget::Panel>& panel)
    {
        std::vector<std::shared_ptr<Layer>> layers;
        for (LayerItemWidget* item : panel->getItems())
            layers.push_back(item->property("DataPtr").value<std::shared_ptr<Layer>>());
        return layers;
    }
};

} // namespace

// A capture the user rejects stores nothing and leaves no busy dialog behind.
TEST_F(SwitchTest, aRejectedCaptureStoresNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    control::testing::Script script;
    const auto s = screen;
    script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([s](control::CallRecord&) {
        canvastest::answerCapture(s);
    });
    const size_t bkgs = device->getBKGs().size();
    const size_t logos = device->getLogos().size();
    for (const int type : {0, 1}) {
        bool seen = false;
        {
            const auto watch = canvastest::onCaptureDialog(
                [type](LiveCaptureDialog* dialog) {
                    dialog->setMaterailType(type);
                    dialog->reject();
                },
                &seen);
            w->on_toolButton_pgmCapture_clicked();
        }
        EXPECT_TRUE(seen) << type;
        EXPECT_EQ(device->getBKGs().size(), bkgs) << type;
        EXPECT_EQ(device->getLogos().size(), logos) << type;
        EXPECT_FALSE(w->waitingDialog()->isVisible()) << type;
    }
}

// The first and last of the numbered transitions and the zoom run on the PGM canvas.
TEST_F(SwitchTest, theFadeTheLastWipeAndTheZoomRunOnTheCanvas)
{
    show(device->findScreen(0));
    for (const auto type : {ScreenswitchEffect::Fade, ScreenswitchEffect::HorizontalIn, ScreenswitchEffect::ZoomIn}) {
        screen->setSwitchEffect(ScreenswitchEffect(type, 0.2));
        Tarvik::ScreenControl(screen).startTake(false);
        EXPECT_TRUE(widget->pgmPanel()->getEffect()) << type;
        EXPECT_EQ(screen->getState(), int(Model::Screen::Take)) << type;
        ASSERT_TRUE(waitForIdle()) << type;
        QApplication::processEvents();
        EXPECT_FALSE(widget->pgmPanel()->getEffect()) << type;
    }
}

// On a device that swaps the buses, a T-bar shows PVW on PGM and the former PGM on PVW
// while it runs.
TEST_F(SwitchTest, aTBarOnASwappingDeviceShowsTheFormerPGMOnPVW)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    device->setSwapPgmPvw(true);
    std::vector<std::shared_ptr<Layer>> pgm;
    for (const auto& entry : screen->getPGMLayers())
        pgm.push_back(entry.first);
    ASSERT_FALSE(pgm.empty());
    const auto pvw = screen->getPVWLayers();
    w->slot_tbarPercentChanged(0.4, 0.0);
    ASSERT_EQ(screen->getState(), int(Model::Screen::TBar));
    auto onPgm = layersOn(w->pgmPanel());
    auto onPvw = layersOn(w->pvwPanel());
    std::sort(onPgm.begin(), onPgm.end());
    std::sort(onPvw.begin(), onPvw.end());
    auto expectPgm = pvw;
    auto expectPvw = pgm;
    std::sort(expectPgm.begin(), expectPgm.end());
    std::sort(expectPvw.begin(), expectPvw.end());
    EXPECT_EQ(onPgm, expectPgm);
    EXPECT_EQ(onPvw, expectPvw);
    w->slot_tbarPercentChanged(1.0, 0.4);
    EXPECT_EQ(screen->getState(), int(Model::Screen::Idle));
    EXPECT_FALSE(w->tbarAnimation());
}

// With PGM editing on, the PGM layers selected before a T-bar are selected on the
// canvas after it.
TEST_F(SwitchTest, thePGMSelectionSurvivesATBar)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    const auto layer = screen->getPGMLayers().front().first;
    auto* hub = Model::object_brige::instance();
    hub->clearLayerList();
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{layer}, screen);
    QApplication::processEvents();
    w->slot_tbarPercentChanged(0.5, 0.0);
    ASSERT_EQ(screen->getState(), int(Model::Screen::TBar));
    w->slot_tbarStop();
    EXPECT_EQ(screen->getState(), int(Model::Screen::Idle));
    LayerItemWidget* item = w->findLayerItem(w->pgmPanel(), layer);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isSelected());
    for (LayerItemWidget* other : w->pgmPanel()->getItems()) {
        if (other != item) {
            EXPECT_FALSE(other->isSelected());
        }
    }
}

// Follow preset goes to the device with its own key; the PGM label shows a bus without
// room and hides once it has room again.
TEST_F(SwitchTest, followPresetIsSentAndThePGMLabelFollowsItsResources)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    for (const bool on : {!screen->getFollowedPreset(), screen->getFollowedPreset()}) {
        control::CallRecorder::instance()->clear();
        w->slot_followPresetClicked(on);
        EXPECT_EQ(callsWith(Model::Screen::FollowPreset).size(), 1u) << on;
        EXPECT_EQ(screen->getFollowedPreset(), on);
    }

    w->updateResourceState(ScreenOperateWidget::PGM, false);
    EXPECT_TRUE(w->form()->label_ResourceOutPGM->isHidden());
    const auto first = screen->getPGMLayers().front().first;
    std::vector<std::shared_ptr<Layer>> added;
    first->setCapacity(Model::K4);
    for (int i = 0; i < 3; ++i) {
        auto extra = screen->addLayer();
        extra->setWindowRect(QRect(0, 0, 100, 100));
        extra->setCapacity(Model::K4);
        screen->bind2PGM(extra);
        added.push_back(extra);
    }
    QSignalSpy changed(w, &ScreenOperateWidget::signal_resourceChanged);
    w->updateResourceState(ScreenOperateWidget::PGM, true);
    EXPECT_FALSE(w->form()->label_ResourceOutPGM->isHidden());
    EXPECT_TRUE(w->form()->label_ResourceOutPVW->isHidden()) << "only the PGM label";
    EXPECT_EQ(changed.count(), 1);
    for (const auto& l : added)
        screen->removeLayer(l);
    w->updateResourceState(ScreenOperateWidget::PGM, false);
    EXPECT_TRUE(w->form()->label_ResourceOutPGM->isHidden());
}

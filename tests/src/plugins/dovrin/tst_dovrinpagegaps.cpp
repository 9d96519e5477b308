// The AUX page of a device that has no AUX screen (the empty page fills the panel area and
// the page's buttons find nothing to act on), the page's selection while a preset loads,
// what Cut, All Cut and All Take leave on an AUX screen's PGM when the device takes or
// refuses them, and the active AUX screen the page falls back on.

#include "dovrinfixture.h"

#include <control/testing/deviceread.h>
#include <modelfixture.h>
#include <shippedtheme.h>

#include "dovrincenterwidget.h"
#include "dovrinplugin.h"
#include "auxgraphics.h"
#include "screenoperatewidget.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>
#include <testoutput.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using Dovrin::Internal::DovrinCenterWidget;
using Dovrin::Internal::ScreenOperateWidget;
namespace ZW = Zelk::Widgets;

using dovrintest::settle;

namespace {

// The fixture with no AUX screen selected at the start.
class DovrinPageFixture : public dovrintest::DovrinFixture
{
protected:
    void SetUp() override
    {
        DovrinFixture::SetUp();
        Model::object_brige::instance()->clearAuxScreenList();
    }
};

class DovrinEmptyPage : public DovrinPageFixture
{
protected:
    void SetUp() override
    {
        DovrinPageFixture::SetUp();
        ASSERT_TRUE(m_device);
        // The device supports AUX screens but has none.
        for (const auto& aux : m_device->getAuxScreens()) {
            ASSERT_TRUE(m_device->removeAuxScreen(aux));
        }
        ASSERT_TRUE(m_device->getAuxScreens().empty());
    }
};

using DovrinPresetLoad = DovrinPageFixture;
using DovrinTake = DovrinPageFixture;
using DovrinActiveScreen = DovrinPageFixture;

// What a canvas holds, window by window: the source and the window's place.
std::vector<std::pair<int, QRect>> windows(const std::vector<std::shared_ptr<Model::AuxLayer>>& layers)
{
    std::vector<std::pair<int, QRect>> out;
    for (const auto& layer : layers)
        out.emplace_back(layer->getSourceId(), layer->getWindowRect());
    return out;
}
} // namespace

// With no panel on the page the arrows, Clear and Cut do nothing: nothing is read past
// the empty panel list, no question is asked and nothing goes to the device.
TEST_F(DovrinEmptyPage, theButtonsOfAPageWithoutPanelsDoNothing)
{
    auto* page = enterAux();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->shownPages().empty());
    ASSERT_TRUE(page->pages().isEmpty());
    EXPECT_TRUE(page->emptyPage()->isVisibleTo(page));
    // Nothing to drag onto, no AUX screen to pick, nothing to cut or clear.
    for (const char* name : {"frameInput", "frameScreen", "frameHeader", "frameBottomContent"}) {
        auto* list = page->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(list) << name;
        EXPECT_FALSE(list->isEnabled()) << name;
    }
    m_window->grab().save(tiventest::testOutputFile("dovrin", "no_aux_screen.png"));

    page->slot_toolButton_arrow_right_clicked();
    page->slot_toolButton_arrow_left_clicked();
    EXPECT_TRUE(page->leftArrowFrame()->isHidden());
    EXPECT_TRUE(page->rightArrowFrame()->isHidden());

    page->slot_onButtonClear();
    EXPECT_EQ(m_questions, 0);
    page->on_buttonCut_clicked();
    EXPECT_FALSE(m_device->isTaking());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_TRUE(page->emptyPage()->isVisibleTo(page));
}

// While a preset loads, the AUX selection it changes step by step leaves the shown panels
// alone; the AUX update that ends the load shows the selection it left.
TEST_F(DovrinPresetLoad, theSelectionDuringAPresetLoadIsShownOnlyByTheUpdateAfterIt)
{
    while (m_device->getAuxScreens().size() < 3) {
        auto extra = m_device->addAuxScreen();
        extra->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
        extra->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    }
    auto* page = enterAux();
    ASSERT_TRUE(page);
    auto* hub = Model::object_brige::instance();
    const auto screens = m_device->getAuxScreens();
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(screens);
    settle();
    ASSERT_EQ(page->shownPages().size(), 3u);

    emit hub->signal_loadPresetSchedule(true);
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(screens.back());
    settle();
    EXPECT_EQ(page->shownPages().size(), 3u) << "the load is still running";
    emit hub->signal_loadPresetSchedule(false);
    hub->appendUpdateType(Model::object_brige::PresetAux);
    hub->notifyUpdateAuxLayerWidget(screens);
    settle();
    ASSERT_EQ(page->shownPages().size(), 1u);
    EXPECT_EQ(page->shownPages().front()->getAuxScreen().lock(), screens.back());
    EXPECT_FALSE(page->shownPages().front()->isHidden());
    for (const auto& panel : page->pages())
        if (panel != page->shownPages().front()) {
            EXPECT_TRUE(panel->isHidden());
        }
}

// A take the device accepts puts the AUX screen's PVW on its PGM, in the model and on the
// panel's PGM canvas; one it refuses clears the take mark and leaves PGM as it was.
TEST_F(DovrinTake, anAcceptedTakeCopiesPvwToPgmAndARefusedOneLeavesPgm)
{
    auto* page = enterAux();
    ASSERT_TRUE(page);
    auto* hub = Model::object_brige::instance();
    const auto screen = m_device->getAuxScreens().front();
    hub->clearAuxScreenList();
    hub->appendSelectedAuxScreen(screen);
    settle();
    ASSERT_EQ(page->shownPages().size(), 1u);
    const auto panel = page->shownPages().front();
    ASSERT_FALSE(screen->getPVWLayers().empty());
    struct Case
    {
        const char* name;
        void (DovrinCenterWidget::*click)();
        bool refused;
    };
    const Case cases[] = {{"cut", &DovrinCenterWidget::on_buttonCut_clicked, false},
                          {"cut refused", &DovrinCenterWidget::on_buttonCut_clicked, true},
                          {"all cut", &DovrinCenterWidget::on_buttonAllCut_clicked, false},
                          {"all cut refused", &DovrinCenterWidget::on_buttonAllCut_clicked, true},
                          {"all take", &DovrinCenterWidget::on_buttonAllTake_clicked, false},
                          {"all take refused", &DovrinCenterWidget::on_buttonAllTake_clicked, true}};
    int step = 0;
    for (const Case& c : cases) {
        m_device->endTake();
        // A PVW that differs from PGM, and from the PVW of the case before.
        ++step;
        screen->getPVWLayers().front()->setWindowRect(QRect(10 * step, 10 * step, 640, 360));
        const auto pvw = windows(screen->getPVWLayers());
        const auto pgm = windows(screen->getPGMLayers());
        ASSERT_NE(pvw, pgm) << c.name;
        control::CallRecorder::instance()->clear();
        if (c.refused)
            control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
                error = QStringLiteral("refused");
                return false;
            });
        (page->*c.click)();
        control::CallRecorder::instance()->resetHandler();
        EXPECT_GT(control::CallRecorder::instance()->size(), 0) << c.name;
        EXPECT_EQ(m_device->isTaking(), !c.refused) << c.name;
        EXPECT_EQ(windows(screen->getPGMLayers()), c.refused ? pgm : pvw) << c.name;
        EXPECT_EQ(windows(screen->getPVWLayers()), pvw) << c.name;
        EXPECT_EQ(panel->pgmScene()->auxItems().size(), int(screen->getPGMLayers().size())) << c.name;
    }
    m_device->endTake();
}

// An AUX screen made active that has no panel on the page (added after the page was built)
// hands the activity to the first panel's AUX screen, whose PGM canvas takes the focus.
TEST_F(DovrinActiveScreen, anActiveAuxScreenWithoutAPanelFallsBackToTheFirstPanel)
{
    auto* page = enterAux();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pages().size(), 1);
    const auto panel = page->pages().front();
    const auto first = panel->getAuxScreen().lock();
    ASSERT_TRUE(first);
    auto* hub = Model::object_brige::instance();
    const auto late = m_device->addAuxScreen();
    late->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
    ASSERT_EQ(page->pages().size(), 1) << "no rebuild since";
    panel->setFocusWindow(ScreenOperateWidget::NoWindow);
    hub->setActivedAuxScreen(late);
    settle();
    EXPECT_EQ(hub->activeAuxScreen(), first);
    EXPECT_EQ(panel->getFocusWindow(), ScreenOperateWidget::PGM);
    auto* bottom = page->findChild<QWidget*>(QStringLiteral("frameBottomContent"));
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(bottom->isEnabled());
}

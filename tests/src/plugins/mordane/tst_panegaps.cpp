// The take pane beyond its basic paths: what a take or cut announces and moves to PGM,
// the effect a single screen keeps, the swap button against the device, the buttons on
// entering, and the previews following the selection.
#include "mordanefixture.h"

#include "mainwindow.h"

#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <gulvar/qzobject.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <mordane/presetpreview.h>
#include "presetsupplementwidget.h"

#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using Mordane::Internal::PresetPreviewBase;

namespace {

std::vector<const Model::Layer*> pvwOf(const Model::Screen& screen)
{
    std::vector<const Model::Layer*> out;
    for (const auto& layer : screen.getPVWLayers())
        out.push_back(layer.get());
    return out;
}

// The PGM of a screen, each layer named by the PVW layer it copies (same key number).
std::vector<int> keysOf(const std::vector<std::shared_ptr<Model::Layer>>& layers)
{
    std::vector<int> out;
    for (const auto& layer : layers)
        out.push_back(int(layer->getKeyNo()));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> pgmKeysOf(const Model::Screen& screen)
{
    std::vector<std::shared_ptr<Model::Layer>> layers;
    for (const auto& entry : screen.getPGMLayers())
        layers.push_back(entry.first);
    return keysOf(layers);
}
} // namespace

class MordanePaneGaps : public MordaneFixture
{
protected:
    void SetUp() override
    {
        MordaneFixture::SetUp();
        m_window->show();
        enterPresetMode();
        auto* hub = Model::object_brige::instance();
        hub->clearScreenList();
        hub->appendSelectedScreen(screen());
        hub->clearAuxScreenList();
        clearCalls();
    }
    std::shared_ptr<Model::Screen> screen() const { return m_device->getScreens().front(); }
    void setEffect(double seconds, Model::ScreenswitchEffect::Type type)
    {
        screen()->setSwitchEffect(Model::ScreenswitchEffect(type, seconds));
        Model::object_brige::instance()->setActivedScreen(screen());
    }
};

// A take or a cut of a screen and an AUX screen tells the layer listeners about the real
// screen only, with PGM changed (and PVW too in swap mode), and the AUX listeners about
// the AUX screen; the AUX stand-in reaches no screen listener.
TEST_F(MordanePaneGaps, takeAndCutAnnounceTheirScreensWithWhatChanged)
{
    auto* hub = Model::object_brige::instance();
    const auto aux = m_device->getAuxScreens().front();
    hub->appendSelectedAuxScreen(aux);
    setEffect(0.5, Model::ScreenswitchEffect::WipeLeft);
    for (const bool swap : {false, true}) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(cut ? "cut" : "take") + (swap ? " in swap mode" : ""));
            m_device->setSwapPgmPvw(swap);
            m_device->endTake();
            QSignalSpy layers(hub, &Model::object_brige::signal_notifyUpdateLayer);
            QSignalSpy auxLayers(hub, &Model::object_brige::signal_notifyUpdateAuxLayer);
            cut ? pane()->slot_CutButton() : pane()->slot_TakeButton();
            ASSERT_EQ(layers.count(), 1);
            const auto screens = layers.at(0).at(0).value<std::vector<std::shared_ptr<Model::Screen>>>();
            ASSERT_EQ(screens.size(), 1u);
            EXPECT_EQ(screens.front(), screen());
            const int expected = Model::object_brige::PGM | (swap ? Model::object_brige::PVW : 0);
            EXPECT_EQ(layers.at(0).at(1).toInt(), expected);
            ASSERT_EQ(auxLayers.count(), 1);
            const auto auxes = auxLayers.at(0).at(0).value<std::vector<std::shared_ptr<Model::AuxScreen>>>();
            ASSERT_EQ(auxes.size(), 1u);
            EXPECT_EQ(auxes.front(), aux);
            EXPECT_EQ(auxLayers.at(0).at(1).toInt(), int(Model::object_brige::PresetAux));
        }
    }
    m_device->setSwapPgmPvw(false);
}

// After the device took a take or a cut, the screen's PGM holds what its PVW holds and the
// screen is idle again, and so is the selected AUX screen's PGM.
TEST_F(MordanePaneGaps, takeAndCutMovePVWToPGMOnTheScreenAndTheAUXScreen)
{
    auto* hub = Model::object_brige::instance();
    const auto aux = m_device->getAuxScreens().front();
    hub->appendSelectedAuxScreen(aux);
    setEffect(0.5, Model::ScreenswitchEffect::WipeLeft);
    ASSERT_FALSE(screen()->getPVWLayers().empty());
    ASSERT_FALSE(aux->getPVWLayers().empty());
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "take");
        m_device->endTake();
        // PGM differs from PVW before the switch.
        for (const auto& entry : screen()->getPGMLayers())
            screen()->removeFromPGM(entry.first);
        for (const auto& layer : aux->getPGMLayers())
            aux->removeFromPGM(layer);
        ASSERT_NE(pgmKeysOf(*screen()), keysOf(screen()->getPVWLayers()));
        ASSERT_TRUE(aux->getPGMLayers().empty());
        const auto pvwBefore = pvwOf(*screen());
        cut ? pane()->slot_CutButton() : pane()->slot_TakeButton();
        EXPECT_EQ(pgmKeysOf(*screen()), keysOf(screen()->getPVWLayers()));
        EXPECT_EQ(pvwOf(*screen()), pvwBefore) << "PVW is left as it was";
        EXPECT_EQ(screen()->getState(), 0);
        EXPECT_EQ(aux->getPGMLayers().size(), aux->getPVWLayers().size());
    }
}

// One screen taken alone keeps the active screen's own effect; with no active screen the
// take goes with the default effect.
TEST_F(MordanePaneGaps, aSingleScreenTakesWithTheActiveScreensEffect)
{
    setEffect(0.5, Model::ScreenswitchEffect::WipeLeft);
    pane()->slot_TakeButton();
    EXPECT_EQ(lastTakeEffect(), int(Model::ScreenswitchEffect::WipeLeft));
}

// The swap button asks the device: taken, the device is in swap mode; refused, the button
// goes back and the device stays as it was.
TEST_F(MordanePaneGaps, theSwapButtonFollowsTheDevicesAnswer)
{
    ASSERT_FALSE(m_device->isSwapPgmPvw());
    refuseWhen([](const control::CallRecord&) { return true; });
    pane()->swapButton()->setChecked(true);
    EXPECT_FALSE(pane()->swapButton()->isChecked());
    EXPECT_FALSE(m_device->isSwapPgmPvw());
    EXPECT_EQ(control::CallRecorder::instance()->calls(control::Api::Update).size(), 1u)
        << "putting the button back asks nothing";

    control::CallRecorder::instance()->resetHandler();
    pane()->swapButton()->setChecked(true);
    EXPECT_TRUE(pane()->swapButton()->isChecked());
    EXPECT_TRUE(m_device->isSwapPgmPvw());
}

// A console swap that arrives while the pane is left does not move its button.
TEST_F(MordanePaneGaps, aLeftPaneIgnoresTheConsolesSwap)
{
    pane()->leaveWindow();
    settle();
    emit QzObject::instance()->signal_qzSwapPGMChanged(true);
    EXPECT_FALSE(pane()->swapButton()->isChecked());
    pane()->enterWindow();
    settle();
}

// Entering, the pane shows the device's swap mode and offers take, cut and swap while a
// screen or an AUX screen is selected, and none of them without a selection.
TEST_F(MordanePaneGaps, enteringOffersTheButtonsForAnyScreenOrAUXSelection)
{
    auto* hub = Model::object_brige::instance();
    struct Case
    {
        bool screen;
        bool aux;
        bool offered;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.screen) + std::to_string(c.aux));
        hub->clearScreenList();
        hub->clearAuxScreenList();
        if (c.screen)
            hub->appendSelectedScreen(screen());
        if (c.aux)
            hub->appendSelectedAuxScreen(m_device->getAuxScreens().front());
        pane()->leaveWindow();
        settle();
        pane()->enterWindow();
        settle();
        EXPECT_EQ(pane()->takeButton()->isEnabled(), c.offered);
        EXPECT_EQ(pane()->cutButton()->isEnabled(), c.offered);
        EXPECT_EQ(pane()->swapButton()->isEnabled(), c.offered);
    }
    // The swap mode set on the device while the pane was away shows on entering.
    pane()->leaveWindow();
    settle();
    m_device->setSwapPgmPvw(true);
    ASSERT_FALSE(pane()->swapButton()->isChecked());
    pane()->enterWindow();
    settle();
    EXPECT_TRUE(pane()->swapButton()->isChecked());
    EXPECT_TRUE(control::CallRecorder::instance()->calls(control::Api::Update).empty())
        << "showing the device's mode asks the device nothing";
    m_device->setSwapPgmPvw(false);
}

// A device change is picked up only while the preset mode is current.
TEST_F(MordanePaneGaps, aDeviceChangeOutsideThePresetModeLeavesAnEnteredPaneAlone)
{
    Mordane::PresetSupplementWidget own;
    own.enterWindow();
    settle();
    ASSERT_FALSE(own.swapButton()->isChecked());
    Core::ModeManager::activateMode("Configuration");
    settle();
    m_device->setSwapPgmPvw(true);
    emit Model::object_brige::instance()->signal_deviceChanged();
    settle();
    EXPECT_FALSE(own.swapButton()->isChecked());
    enterPresetMode();
    emit Model::object_brige::instance()->signal_deviceChanged();
    settle();
    EXPECT_TRUE(own.swapButton()->isChecked());
    own.leaveWindow();
    settle();
    m_device->setSwapPgmPvw(false);
}

// A new selection (a preset recall selects its screens) redraws both previews for the
// screens selected now.
TEST_F(MordanePaneGaps, thePreviewsFollowANewSelection)
{
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    auto* pvw = reinterpret_cast<PresetPreviewBase*>(pane()->pvwPreview());
    auto* pgm = reinterpret_cast<PresetPreviewBase*>(pane()->pgmPreview());
    ASSERT_EQ(pvw->refreshPreview(), 0);
    ASSERT_EQ(pgm->refreshPreview(), 0);
    Model::object_brige::instance()->appendSelectedScreen(screens[1]);
    settle();
    for (PresetPreviewBase* preview : {pvw, pgm}) {
        const auto shown = preview->screens();
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_NE(std::find(shown.begin(), shown.end(), screens[1]), shown.end());
    }
}

// Preview frames are not read while a take or a cut is sent; once the device took it and
// the pages know what changed, the reading is back on, so the previews do not stay frozen.
TEST_F(MordanePaneGaps, aTakenTakeOrCutReadsPreviewFramesAgain)
{
    setEffect(0.5, Model::ScreenswitchEffect::WipeLeft);
    std::vector<bool> readingWhileSent;
    refuseWhen([&readingWhileSent](const control::CallRecord&) {
        readingWhileSent.push_back(QzObject::instance()->getPixmapReaderEnable());
        return false;
    });
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "take");
        m_device->endTake();
        QzObject::instance()->setPixmapReaderEnable(true);
        readingWhileSent.clear();
        cut ? pane()->slot_CutButton() : pane()->slot_TakeButton();
        ASSERT_TRUE(m_device->isTaking()) << "the device took it";
        EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable());
        EXPECT_FALSE(readingWhileSent.empty());
        EXPECT_EQ(std::count(readingWhileSent.begin(), readingWhileSent.end(), true), 0);
    }
}

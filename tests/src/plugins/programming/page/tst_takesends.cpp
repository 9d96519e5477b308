// What the page's take, cut, T-bar and bus buttons send to the device, and what the
// buttons and canvases show afterwards.
#include "pagefixture.h"

#include <control/testing/script.h>
#include <fenwald/effectbase.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/tbar.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSlider>

#include <algorithm>

namespace {

using Effect = Model::ScreenswitchEffect;

class TakeSendsTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        enterPage();
    }


    // The effects that take or cut carried, one per screen switched.
    static std::vector<Effect> sentSwitches()
    {
        std::vector<Effect> effects;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (const auto* v = call.valueOf(Model::Screen::SwitchEffect))
                effects.push_back(v->value.cast<Effect>());
        return effects;
    }

    void waitForTakeEnd()
    {
        QElapsedTimer wait;
        wait.start();
        while (m_device->isTaking() && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(m_device->isTaking()) << "the take did not end";
    }
};

} // namespace

// A cut sends the page's effect and switch time ahead of it, so that the screen keeps
// them for its next take; the cut itself carries the cut. Take and cut both leave the
// echo-video frame reading on.
TEST_F(TakeSendsTest, aCutSendsThePagesEffectAheadAndTheCutItself)
{
    const auto s = Model::object_brige::instance()->selectedScreen().front();
    page()->setSwitchEffectType(Effect::WipeLeft);
    ui()->editSpeed->setValue(0.7);
    {
        const QSignalBlocker quiet(s.get());
        s->setSwitchEffect(Effect(Effect::Fade, 9.5));
    }
    control::CallRecorder::instance()->clear();
    ui()->buttonCut->click();
    std::vector<int> types;
    std::vector<double> speeds;
    std::vector<Effect> switched = sentSwitches();
    for (const auto& call : control::CallRecorder::instance()->calls()) {
        if (const auto* v = call.valueOf(Model::Screen::EffectType))
            types.push_back(int(v->value.cast<Effect::Type>()));
        if (const auto* v = call.valueOf(Model::Screen::SwitchSpeed))
            speeds.push_back(v->value.cast<double>());
    }
    EXPECT_EQ(types, std::vector<int>{Effect::WipeLeft}) << "the cut is never the effect put back";
    EXPECT_EQ(speeds, std::vector<double>{0.7});
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched.front().getType(), Effect::Cut);
    EXPECT_EQ(s->getSwitchEffect().getType(), Effect::WipeLeft);
    EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable());
    waitForTakeEnd();

    control::CallRecorder::instance()->clear();
    ui()->buttonTake->click();
    switched = sentSwitches();
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched.front().getType(), Effect::WipeLeft);
    EXPECT_DOUBLE_EQ(switched.front().getSpeed(), 0.7);
    EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable());
    waitForTakeEnd();
}

// FTB with no screen selected sends nothing and stays off; turning FTB off or PGM freeze
// off releases nothing of the other function: only switching one on ends the other.
TEST_F(TakeSendsTest, onlySwitchingFtbOrFreezeOnReleasesTheOther)
{
    auto* hub = Model::object_brige::instance();
    m_device->setMultiScreens(true);
    for (const auto& s : m_device->getScreens())
        hub->appendSelectedScreen(s);
    settle();

    // Both on at once, as the console may leave them.
    for (const auto& s : m_device->getScreens()) {
        s->setPGMFrozen(true);
        s->setFtbEnable(true);
    }
    page()->syncFtbButton();
    page()->syncPGMFreezeButton();
    ASSERT_TRUE(ui()->buttonFTB->isChecked());
    ASSERT_TRUE(ui()->buttonPGMFreeze->isChecked());

    control::CallRecorder::instance()->clear();
    ui()->buttonFTB->click();
    EXPECT_EQ(screenKeys(), std::vector<int>(2, Model::Screen::FadeToBlack));
    EXPECT_TRUE(screen(0)->isPGMFrozen() && screen(1)->isPGMFrozen()) << "FTB off keeps the freeze";
    EXPECT_FALSE(ui()->buttonFTB->isChecked());
    EXPECT_TRUE(ui()->buttonPGMFreeze->isChecked());

    for (const auto& s : m_device->getScreens())
        s->setFtbEnable(true);
    page()->syncFtbButton();
    control::CallRecorder::instance()->clear();
    ui()->buttonPGMFreeze->click();
    EXPECT_EQ(screenKeys(), std::vector<int>(2, Model::Screen::PGMFrozen));
    EXPECT_TRUE(screen(0)->getFtbEnable() && screen(1)->getFtbEnable()) << "unfreezing keeps FTB";
    EXPECT_FALSE(ui()->buttonPGMFreeze->isChecked());
    EXPECT_TRUE(ui()->buttonFTB->isChecked());

    hub->clearScreenList();
    control::CallRecorder::instance()->clear();
    page()->slot_buttonFTB_toggled(true);
    EXPECT_TRUE(screenKeys().empty());
    EXPECT_FALSE(ui()->buttonFTB->isChecked()) << "nothing selected, nothing faded";
}

// Half-way through a T-bar stroke the canvases keep what the lever brings in: only the
// far end has them rebuilt from the model.
TEST_F(TakeSendsTest, theCanvasesRebuildOnlyAtTheFarEndOfATBarStroke)
{
    page()->screenButtons()[1]->click();
    settle();
    const auto s = screen(1);
    ASSERT_TRUE(s->getPGMLayers().empty());
    ASSERT_EQ(s->getPVWLayers().size(), 1u);
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    ui()->tbar->click();
    ASSERT_TRUE(page()->tbarDialog());
    QSlider* lever = page()->tbarDialog()->slider();
    QSignalSpy rebuilt(Model::object_brige::instance(), &Model::object_brige::signal_notifyUpdateLayer);
    lever->setValue(16);
    lever->setValue(32);
    EXPECT_EQ(rebuilt.count(), 0);
    ASSERT_EQ(widget->pgmPanel()->getItems().size(), 1);
    EXPECT_EQ(widget->pgmPanel()->getItems().front()->property("DataPtr").value<std::shared_ptr<Model::Layer>>(),
              s->getPVWLayers().front());
    EXPECT_TRUE(widget->pgmPanel()->getEffect());
    lever->setValue(64);
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(s->getPGMLayers().size(), 1u);
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    page()->tbarDialog()->reject();
}

// A screen the device reported after the page built its canvases has none yet: All Cut
// cuts it with the others all the same.
TEST_F(TakeSendsTest, allCutCutsAScreenThePageHasNoCanvasFor)
{
    const auto added = m_device->addScreen();
    settle();
    ASSERT_FALSE(page()->screenWidgetForScreen(added));
    control::CallRecorder::instance()->clear();
    ui()->buttonAllCut->click();
    const std::vector<Effect> switched = sentSwitches();
    EXPECT_EQ(switched.size(), m_device->getScreens().size());
    for (const auto& e : switched) {
        EXPECT_EQ(e.getType(), Effect::Cut);
    }
    for (const auto& s : m_device->getScreens()) {
        EXPECT_EQ(s->getState(), int(Model::Screen::Idle)) << s->getName().toStdString();
    }
    waitForTakeEnd();
}

// All Take takes that screen too, and its take ends after the effect's time like the
// others', so it does not stay busy and hold take, cut and the T-bar.
TEST_F(TakeSendsTest, allTakeEndsTheTakeOfAScreenThePageHasNoCanvasFor)
{
    const auto added = m_device->addScreen();
    settle();
    ASSERT_FALSE(page()->screenWidgetForScreen(added));
    ui()->editSpeed->setValue(0.2);
    control::CallRecorder::instance()->clear();
    ui()->buttonAllTake->click();
    EXPECT_EQ(sentSwitches().size(), m_device->getScreens().size());
    EXPECT_EQ(added->getState(), int(Model::Screen::Take));
    waitForTakeEnd();
    QElapsedTimer wait;
    wait.start();
    const auto anyBusy = [&] {
        const auto screens = m_device->getScreens();
        return std::any_of(screens.begin(), screens.end(),
                           [](const auto& s) { return s->getState() != int(Model::Screen::Idle); });
    };
    while (anyBusy() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (const auto& s : m_device->getScreens()) {
        EXPECT_EQ(s->getState(), int(Model::Screen::Idle)) << s->getName().toStdString();
    }
    EXPECT_TRUE(ui()->buttonTake->isEnabled());
    EXPECT_TRUE(ui()->buttonAllTake->isEnabled());
}

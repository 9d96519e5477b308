// The take controls of the page: what enables them, the switch time steps and the
// takes a T-bar move holds.
#include "pagefixture.h"

#include <control/testing/script.h>
#include <korvowidgets/tbar.h>

#include <QSignalSpy>
#include <QSlider>

namespace {

class TakeControlsTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        enterPage();
    }

    std::shared_ptr<Model::Screen> screen(int i) const { return m_device->getScreens().at(size_t(i)); }

    std::vector<QWidget*> takeControls() const { return {ui()->buttonTake, ui()->buttonCut, ui()->tbar}; }

    static std::vector<double> sentPositions()
    {
        std::vector<double> sent;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (const auto* value = call.valueOf(Model::Screen::TBarPosition))
                sent.push_back(value->value.cast<double>());
        return sent;
    }

    // Opens the T-bar and moves its lever a quarter of the way, then on to half-way, a
    // position the device refuses. Returns the lever.
    QSlider* leverRefusedHalfWay()
    {
        ui()->tbar->click();
        if (!page()->tbarDialog())
            return nullptr;
        QSlider* lever = page()->tbarDialog()->slider();
        lever->setValue(16);
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::TBarPosition)).refuse("refused").times(1);
        lever->setValue(32);
        return lever;
    }

    std::vector<double> sentSpeeds() const
    {
        std::vector<double> speeds;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (const control::ValueRecord* v = call.valueOf(int(Model::Screen::SwitchSpeed)))
                speeds.push_back(v->value.cast<double>());
        return speeds;
    }
};

} // namespace

// A busy screen anywhere on the device disables take, cut, T-bar and the screen choice;
// otherwise the take controls follow whether a selected screen's PGM may still change.
TEST_F(TakeControlsTest, takeControlsFollowBusyScreensAndFrozenPGMs)
{
    const std::vector<std::shared_ptr<Model::Screen>> selected = Model::object_brige::instance()->selectedScreen();
    ASSERT_FALSE(selected.empty());
    const struct
    {
        const char* name;
        int busyState;
        bool frozen;
        bool take, choice;
    } rows[] = {
        {"idle", Model::Screen::Idle, false, true, true},
        {"taking", Model::Screen::Take, false, false, false},
        {"T-bar", Model::Screen::TBar, false, false, false},
        {"cutting", Model::Screen::Cut, false, false, false},
        {"matching", Model::Screen::Match, false, true, true},
        {"frozen", Model::Screen::Idle, true, false, true},
    };
    for (const auto& r : rows) {
        // The busy screen is not a selected one: the whole device counts.
        screen(1)->setState(r.busyState);
        for (const auto& s : selected)
            s->setPGMFrozen(r.frozen);
        page()->initTakeButtonStatus();
        for (QWidget* w : takeControls())
            EXPECT_EQ(w->isEnabled(), r.take) << r.name << " " << w->objectName().toStdString();
        EXPECT_EQ(ui()->frameScreens->isEnabled(), r.choice) << r.name;
        EXPECT_EQ(ui()->cboxMulti->isEnabled(), r.choice) << r.name;
        screen(1)->setState(Model::Screen::Idle);
        for (const auto& s : selected)
            s->setPGMFrozen(false);
    }

    // Unlocking waits for the busy screen; locking does not.
    page()->setTakeControlsLocked(true);
    for (QWidget* w : takeControls())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    screen(1)->setState(Model::Screen::Take);
    page()->setTakeControlsLocked(false);
    for (QWidget* w : takeControls())
        EXPECT_FALSE(w->isEnabled()) << "busy: " << w->objectName().toStdString();
    screen(1)->setState(Model::Screen::Idle);
    page()->setTakeControlsLocked(false);
    for (QWidget* w : takeControls())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// The minus and plus steps change the switch time by 0.1 s within 0.1 to 10 s, and the
// selected screen gets the time the editor shows.
TEST_F(TakeControlsTest, switchTimeStepsSendTheTimeTheEditorShows)
{
    const auto s = Model::object_brige::instance()->selectedScreen().front();
    const struct
    {
        double start;
        bool up;
        double shown;
    } rows[] = {
        {0.3, false, 0.2}, {0.7, true, 0.8}, {4.1, false, 4.0}, {9.9, true, 10.0}, {10.0, true, 10.0}, {0.1, false, 0.1},
    };
    for (const auto& r : rows) {
        ui()->editSpeed->setValue(r.start);
        (r.up ? ui()->buttonIncr : ui()->buttonDecr)->click();
        EXPECT_DOUBLE_EQ(ui()->editSpeed->value(), r.shown) << r.start << (r.up ? " +" : " -");
        EXPECT_DOUBLE_EQ(s->getSwitchEffect().getSpeed(), r.shown) << r.start << (r.up ? " +" : " -");
        EXPECT_EQ(page()->activeScreenWidget()->switchSpeed(), qRound(r.shown * 1000)) << r.start;
    }
    // A typed time goes out when the editing ends.
    control::CallRecorder::instance()->clear();
    ui()->editSpeed->setValue(2.5);
    emit ui()->editSpeed->editingFinished();
    EXPECT_EQ(sentSpeeds(), std::vector<double>{2.5});
}

// While any screen of the device is in a T-bar move, take and cut of other screens send
// nothing and do not hold the device.
TEST_F(TakeControlsTest, aTBarMoveOnAnyScreenHoldsEveryTakeAndCut)
{
    const auto s = Model::object_brige::instance()->selectedScreen().front();
    const auto other = s == screen(0) ? screen(1) : screen(0);
    other->setState(Model::Screen::TBar);
    for (auto slot : {&Programming::Internal::FenwaldWidget::on_buttonTake_clicked,
                       &Programming::Internal::FenwaldWidget::on_buttonCut_clicked}) {
        control::CallRecorder::instance()->clear();
        (page()->*slot)();
        for (const auto& call : control::CallRecorder::instance()->calls())
            EXPECT_FALSE(call.hasKey(Model::Screen::SwitchEffect)) << call.summary().toStdString();
        EXPECT_FALSE(m_device->isTaking());
        EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    }
    other->setState(Model::Screen::Idle);
}

// A stroke the device refused half-way and that the lever brought back to its start
// leaves the next stroke free to reach the device.
TEST_F(TakeControlsTest, aStrokeRefusedHalfWayAndBroughtBackLetsTheNextOneRun)
{
    QSlider* lever = leverRefusedHalfWay();
    ASSERT_TRUE(lever);
    lever->setValue(0);
    control::CallRecorder::instance()->clear();
    lever->setValue(16);
    EXPECT_EQ(sentPositions(), std::vector<double>{0.25});
    lever->setValue(0);
    page()->tbarDialog()->reject();
}

// Once the device refused a position, the rest of that stroke sends nothing: a device that
// stopped answering would otherwise hold the window on every move of the lever.
TEST_F(TakeControlsTest, theRestOfARefusedStrokeSendsNothing)
{
    QSlider* lever = leverRefusedHalfWay();
    ASSERT_TRUE(lever);
    control::CallRecorder::instance()->clear();
    for (int value : {40, 48, 56}) {
        lever->setValue(value);
    }
    EXPECT_TRUE(sentPositions().empty());
    lever->setValue(0);
    page()->tbarDialog()->reject();
}

#pragma once
// The ageing test page on the demo device with the multiviewer on, in the shipped theme,
// and what its tests share: the configuration, the inputs under test, a run held between
// ticks, a device that stops answering and the run's requests read back in order.

#include <vorrel/ageingtest.h>
#include <shippedtheme.h>

#include "vorrelfixture.h"

#include <control/testing/script.h>

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

namespace vorreltest {

class AgeingFixture : public VorrelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        VorrelFixture::SetUp();
        device->setMVREnabled(true);
        page = std::make_unique<Vorrel::Internal::AgeingTest>();
        page->resize(1195, 769);
    }
    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(name); }
    QLabel* statusLabel() const { return page->findChild<QLabel*>("label_config"); }
    QString status() const { return statusLabel()->text(); }
    void configure()
    {
        page->resetPage();
        control::CallRecorder::instance()->clear();
        button("pushButton_config")->click();
    }
    // The first count inputs of the first input card are under test.
    void activateInputs(int count)
    {
        for (const auto& c : device->getSlot(0)->getConnectors())
            c->setActived(c->getPosition() < count);
    }
    // A run started with "StartTest" whose timers would tick only after a minute, so that
    // the test runs the ticks itself. Call it under ASSERT_NO_FATAL_FAILURE.
    void startHeldRun()
    {
        page->setIntervals(60000, 60000);
        button("StartTest")->click();
        ASSERT_TRUE(page->isRunning());
    }
    // A whole run on short ticks, waited for. Call it under ASSERT_NO_FATAL_FAILURE.
    void runToTheEnd()
    {
        page->setIntervals(20, 30);
        button("StartTest")->click();
        ASSERT_TRUE(waitFor([this] { return !page->isRunning(); }));
    }
    // What the control layer marks when a change got no verdict from the device, here on
    // the calls the match picks.
    void loseDeviceOn(control::testing::Script& script, const control::testing::Match& match)
    {
        script.when(match).run([this](control::CallRecord&) { device->setSyncDataSuccess(false); });
    }
    // A run that noticed the lost device: over, saying why, configuration offered again.
    void expectStoppedForLostDevice() const
    {
        EXPECT_FALSE(page->isRunning());
        EXPECT_EQ(status(), "The device does not answer, the ageing test is stopped.");
        EXPECT_TRUE(button("pushButton_config")->isEnabled());
    }

    static bool isTake(const control::CallRecord& call)
    {
        return call.modelClass == "Model::Screen" && call.hasKey(6);
    }
    static int takesIn(const std::vector<control::CallRecord>& calls)
    {
        int n = 0;
        for (const auto& call : calls)
            n += isTake(call);
        return n;
    }
    // Takes, preset loads and the switch to test pattern 5, in the order sent.
    static QStringList runOrder()
    {
        QStringList order;
        for (const auto& call : control::CallRecorder::instance()->calls()) {
            if (isTake(call))
                order << "take";
            else if (call.modelClass == "Model::Preset" && call.hasKey(4))
                order << "preset " + call.valueOf(4)->text;
            else if (call.modelClass == "Model::Output" && call.hasKey(1) && call.valueOf(1)->text == "5"
                     && (order.isEmpty() || order.last() != "pattern on"))
                order << "pattern on";
        }
        return order;
    }

    std::unique_ptr<Vorrel::Internal::AgeingTest> page;
};

} // namespace vorreltest

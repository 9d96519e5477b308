// The value editor's slider while it is held: every change reports at once, the 100 ms
// timer catches up with a value whose change notice never came, and the release reports
// only what is still pending.
#include "widgettestsupport.h"

#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QSignalBlocker>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Korvo::Widgets;

namespace {

QList<int> ints(const QSignalSpy& spy)
{
    QList<int> values;
    for (const auto& args : spy)
        values << args.at(0).toInt();
    return values;
}

TEST(SliderEditor, AHeldSliderReportsEveryChangeAtOnceAndTheTimerAndReleaseOnlyCatchUp)
{
    ZelkSliderLineEditWidget control;
    control.setRange(0, 100);
    QSignalSpy changed(&control, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged));
    QSignalSpy released(&control, &ZelkSliderLineEditWidget::sig_sliderReleased);
    QSlider* slider = control.getSlider();

    slider->setSliderDown(true);
    for (int v : {10, 20, 30})
        slider->setSliderPosition(v);
    EXPECT_EQ(ints(changed), (QList<int>{10, 20, 30})) << "one report per value, none held back";
    EXPECT_EQ(control.getCurValueBox(), 30);

    // A value that reached the slider without its change notice comes with the next tick.
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(55);
    }
    ASSERT_TRUE(changed.wait(1000));
    EXPECT_EQ(ints(changed).last(), 55);
    EXPECT_EQ(control.getCurValueBox(), 55);

    // Released with nothing pending: no release report.
    changed.clear();
    slider->setSliderDown(false);
    EXPECT_TRUE(released.isEmpty());
    EXPECT_TRUE(changed.isEmpty());

    // Released with a value still pending: it is reported, with the release.
    slider->setSliderDown(true);
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(70);
    }
    slider->setSliderDown(false);
    EXPECT_EQ(ints(changed), QList<int>{70});
    EXPECT_EQ(ints(released), QList<int>{70});
}

// A step of the plus or minus button, a value typed into the box and a value set by the
// program each report their value once: a receiver that sends each report to a device
// sends the change once. Plus at the maximum reports the value it stays at, once.
TEST(SliderEditor, EachStepTypedOrSetValueIsReportedOnce)
{
    ZelkSliderLineEditWidget control;
    control.setRange(0, 100);
    control.setCurValue(50);
    QSignalSpy changed(&control, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged));
    QLineEdit* text = control.getSpinBox()->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    const struct
    {
        const char* what;
        std::function<void()> act;
        QList<int> reported;
    } cases[] = {
        {"plus", [&] { QTest::mouseClick(control.plusButton(), Qt::LeftButton); }, {51}},
        {"minus", [&] { QTest::mouseClick(control.minusButton(), Qt::LeftButton); }, {50}},
        {"typed",
         [&] {
             text->setText("64");
             emit control.getSpinBox()->editingFinished();
         },
         {64}},
        {"set", [&] { control.setCurValue(12); }, {12}},
        {"plus at the maximum",
         [&] {
             control.setCurValue(100);
             changed.clear();
             QTest::mouseClick(control.plusButton(), Qt::LeftButton);
         },
         {100}},
    };
    for (const auto& c : cases) {
        changed.clear();
        c.act();
        EXPECT_EQ(ints(changed), c.reported) << c.what;
    }
}

// A step button held while the mouse slides off it and back steps once: Qt presses the
// button again as the mouse comes back, and the editor would report the step again (at the
// maximum, the unchanged value).
TEST(SliderEditor, AStepButtonHeldWhileTheMouseSlidesOffAndBackStepsOnce)
{
    for (const int start : {50, 100}) {
        ZelkSliderLineEditWidget control;
        control.setRange(0, 100);
        control.setCurValue(start);
        control.show();
        QSignalSpy changed(&control, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged));
        widgettest::pressSlidingOffAndBack(control.plusButton());
        EXPECT_EQ(ints(changed), QList<int>{qMin(start + 1, 100)}) << "from " << start;
    }
}

} // namespace

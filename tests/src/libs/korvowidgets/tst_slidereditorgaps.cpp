// The value editor's less common modes: multiple mode (the box shows value x factor and
// reads back through the reciprocal), the colour-key range, the box written alone, sync
// off, double mode's programmatic set and read-back, and the step and range setters.
#include "slidereditortest.h"

#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

class SliderEditorModes : public widgettest::SliderEditorTest
{
};

TEST_F(SliderEditorModes, MultipleModeShowsTheFactorAndReadsBackThroughTheReciprocal)
{
    control.setMultiple(true, 0.5, 0.5);
    control.setEvenCharacteristic(2);
    control.setRange(0, 100);
    EXPECT_EQ(control.getSpinBox()->minimum(), 0.0);
    EXPECT_EQ(control.getSpinBox()->maximum(), 100.0) << "100 x 0.5 x 2";

    ints.clear();
    ASSERT_NO_FATAL_FAILURE(moveSliderAndExpect(40, 40.0));

    // 30 x ceil(1 / 0.5) = 60, over the scale of 2: 30.
    QSignalSpy edited(&control, &ZelkSliderLineEditWidget::signal_lineEditValueVChanged);
    typeIntoBox(QStringLiteral("30"));
    EXPECT_EQ(control.getCurValue(), 30);
    EXPECT_EQ(edited.count(), 1);

    control.setCurValue(300);
    EXPECT_EQ(control.maximum(), 300);
    EXPECT_EQ(control.getSpinBox()->value(), 300.0) << "the box range widens with the value";
    control.setEditCurValue(10);
    EXPECT_EQ(control.getSpinBox()->value(), 10.0);
    EXPECT_EQ(control.getCurValue(), 300);
}

TEST_F(SliderEditorModes, DoubleModeSetsAndReadsHundredths)
{
    useHundredths();
    EXPECT_DOUBLE_EQ(control.getSpinBox()->minimum(), 0.1);

    // A set value shows as hundredths, never below 0.1; the box range widens to show it.
    control.setCurValue(250);
    EXPECT_EQ(control.getCurValue(), 250);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->value(), 2.5);
    control.setCurValue(900);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->value(), 9.0);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->maximum(), 9.0);
    control.setEditCurValue(5);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->value(), 0.1);
    EXPECT_EQ(control.getCurValue(), 900) << "writing the box alone leaves the slider";

    // Typed values go to the nearest hundredth.
    const struct
    {
        const char* typed;
        int kept;
    } cases[] = {{"2.2", 220}, {"1.15", 115}, {"0.29", 29}, {"3.99", 399}};
    for (const auto& c : cases) {
        typeIntoBox(QString::fromLatin1(c.typed));
        EXPECT_EQ(control.getCurValue(), c.kept) << c.typed;
    }
}

// The box written alone (setEditCurValue) and a value typed equal to the current one
// report nothing; with sync off the slider no longer writes the box.
TEST_F(SliderEditorModes, QuietWritesAndSyncOff)
{
    control.setRange(0, 100);
    control.setEvenCharacteristic(2);
    control.setCurValue(20);
    ints.clear();
    QSignalSpy edited(&control, &ZelkSliderLineEditWidget::signal_lineEditValueVChanged);

    control.setEditCurValue(30);
    EXPECT_EQ(control.getSpinBox()->value(), 60.0);
    EXPECT_EQ(control.getCurValue(), 20);
    typeIntoBox(QStringLiteral("40"));
    EXPECT_TRUE(ints.isEmpty()) << "40 / 2 is the value already set";
    EXPECT_TRUE(edited.isEmpty());

    control.setSync(false);
    ASSERT_NO_FATAL_FAILURE(moveSliderAndExpect(35, 40.0));
    EXPECT_EQ(ints.count(), 1);
}

TEST_F(SliderEditorModes, RangeAndStepSetters)
{
    control.setEvenCharacteristic(4);
    control.setRange(10, 100);
    control.setMinValue(20);
    int min = 0, max = 0;
    control.getRange(min, max);
    EXPECT_EQ(min, 20);
    EXPECT_EQ(max, 100);
    control.setMaxValue(50);
    EXPECT_EQ(control.minmun(), 20);
    EXPECT_EQ(control.maximum(), 50);
    EXPECT_EQ(control.getSpinBox()->minimum(), 80.0);
    EXPECT_EQ(control.getSpinBox()->maximum(), 200.0);

    // The colour-key range shows hundredths in the box.
    control.setDecimalsValue(2);
    control.setColorKeyRange(20, 10000);
    EXPECT_EQ(control.minmun(), 20);
    EXPECT_EQ(control.maximum(), 10000);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->minimum(), 0.8);
    EXPECT_DOUBLE_EQ(control.getSpinBox()->maximum(), 400.0);

    control.setRange(0, 100);
    control.setStep(5);
    EXPECT_EQ(control.getStep(), 5);
    control.setCurValue(50);
    QTest::mouseClick(control.plusButton(), Qt::LeftButton);
    EXPECT_EQ(control.getCurValue(), 55);
    QTest::mouseClick(control.minusButton(), Qt::LeftButton);
    QTest::mouseClick(control.minusButton(), Qt::LeftButton);
    EXPECT_EQ(control.getCurValue(), 45);
    EXPECT_EQ(control.getDoubleCurValue(), 45.0);
    EXPECT_EQ(control.getCurValueBox(), 180);
}

// The box taking focus by a click selects its whole text on the next pass of the event
// loop, so a typed value replaces the shown one (by itself the box selects only on Tab).
TEST_F(SliderEditorModes, TheBoxTakingFocusByAClickSelectsItsText)
{
    QWidget window;
    auto* editor = new ZelkSliderLineEditWidget(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 60);
    editor->setRange(0, 100);
    editor->setCurValue(42);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QLineEdit* edit = editor->getSpinBox()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->deselect();
    editor->getSpinBox()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->selectedText() == QLatin1String("42"); }, 5000))
        << edit->selectedText().toStdString();
}

} // namespace

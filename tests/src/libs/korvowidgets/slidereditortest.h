#pragma once
// Shared set-up of the value editor tests: one editor with its whole-number reports recorded,
// a value typed into its box, double mode in hundredths, and a slider move checked against
// what the box shows and what is reported.

#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>

namespace widgettest {

class SliderEditorTest : public ::testing::Test
{
protected:
    // Types the text into the box and leaves it, as the user does.
    void typeIntoBox(const QString& text)
    {
        QLineEdit* edit = control.getSpinBox()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        emit control.getSpinBox()->editingFinished();
    }

    // Double mode with two decimals: the slider's 0 to 400 is shown as 0.00 to 4.00.
    void useHundredths()
    {
        control.setDoubleFlag(true);
        control.setDecimalsValue(2);
        control.setRange(0, 400);
        control.setDoubleRange(0.0, 4.0);
    }

    // The slider moved to `value`: the box shows `shown` and `value` is the last report.
    void moveSliderAndExpect(int value, double shown)
    {
        control.getSlider()->setValue(value);
        EXPECT_DOUBLE_EQ(control.getSpinBox()->value(), shown);
        ASSERT_FALSE(ints.isEmpty());
        EXPECT_EQ(ints.last().at(0).toInt(), value);
    }

    Korvo::Widgets::ZelkSliderLineEditWidget control;
    // Every whole-number report since the test began; a test clears it after its set-up.
    QSignalSpy ints{&control, qOverload<int>(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged)};
};

} // namespace widgettest

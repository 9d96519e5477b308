/*
 * Exercises the small input controls: the slider coupled to an edit box, the spin box with step
 * buttons, the two-digit number tip and the name field. The slider tests share one control and a
 * record of its integer signal from their base fixture. They set a range and a scale first, then
 * move, type or press, and compare the kept integer with the number shown. The name field tests
 * build their own field and feed it text by code and by keys, because length, character and
 * trimming rules apply on different paths. Tests about leaving the field need an active window,
 * since focus moves only there.
 */
#include "slidereditortest.h"
#include "widgettestsupport.h"

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/numbertipwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// Adds nothing of its own: the control, the signal record and the move and type helpers used below
// come from the base fixture.
class SliderControl : public widgettest::SliderEditorTest
{
};

TEST_F(SliderControl, PlainScaleAndSignal)
{
    control.setRange(0, 100);
    // Drops anything recorded while the range was set, so that the check sees the move alone.
    ints.clear();
    ASSERT_NO_FATAL_FAILURE(moveSliderAndExpect(37, 37.0));
}

TEST_F(SliderControl, DoubleModeShowsHundredths)
{
    // After this helper the kept integers are hundredths of the number shown, and the range reads
    // 10 to 400.
    useHundredths();
    int min = 0, max = 0;
    control.getRange(min, max);
    EXPECT_EQ(min, 10);
    EXPECT_EQ(max, 400);
    // The minimum of 5 is raised to 10, which is 0.10 as shown; the maximum of 400 is taken as
    // given.
    control.setRange(5, 400);
    control.getRange(min, max);
    EXPECT_EQ(min, 10) << "double mode raises a minimum below 10";
    // The box has limits of its own in shown units, so 4.0 here goes with 400 on the slider.
    control.setDoubleRange(0.0, 4.0);

    ints.clear();
    // The signal is overloaded, so the variant carrying a double has to be named explicitly.
    QSignalSpy doubles(&control, qOverload<double>(&ZelkSliderLineEditWidget::sig_CurValueChanged));
    ASSERT_NO_FATAL_FAILURE(moveSliderAndExpect(125, 1.25));
    ASSERT_GE(doubles.count(), 1);
    EXPECT_DOUBLE_EQ(doubles.last().at(0).toDouble(), 1.25);

    // The way back multiplies: 2.5 typed becomes 250 kept.
    typeIntoBox("2.5");
    EXPECT_EQ(control.getCurValue(), 250);
}

TEST_F(SliderControl, DoubleModeWithoutDecimalsCarriesZero)
{
    // Only the flag is set, no decimals. The double signal is still sent for 125, but it carries
    // 0.0 and not 1.25, so a listener needs both settings.
    control.setDoubleFlag(true);
    control.setRange(0, 400);
    QSignalSpy doubles(&control, qOverload<double>(&ZelkSliderLineEditWidget::sig_CurValueChanged));
    control.getSlider()->setValue(125);
    ASSERT_GE(doubles.count(), 1);
    EXPECT_EQ(doubles.last().at(0).toDouble(), 0.0);
}

TEST_F(SliderControl, ProgrammaticSetWidensAndSteps)
{
    control.setRange(0, 100);
    ints.clear();
    // A value set by code beyond the range is not clamped: the maximum grows from 100 to 500 to
    // hold it.
    control.setCurValue(500);
    EXPECT_EQ(control.maximum(), 500);
    EXPECT_EQ(control.getSpinBox()->value(), 500.0);
    EXPECT_GE(ints.count(), 1) << "a programmatic set is reported as well";

    QSignalSpy edited(&control, &ZelkSliderLineEditWidget::signal_lineEditValueVChanged);
    // A press without a release is enough, because the step buttons act when pressed.
    QTest::mousePress(control.plusButton(), Qt::LeftButton);
    EXPECT_EQ(edited.count(), 1) << "plus at the maximum still reports";
    control.setCurValue(0);
    // Forgets any report from setting 0, so that a count of zero speaks for the minus button
    // alone.
    edited.clear();
    QTest::mousePress(control.minusButton(), Qt::LeftButton);
    EXPECT_EQ(edited.count(), 0) << "minus at the minimum reports nothing";
}

TEST_F(SliderControl, ScaleZeroIsRefused)
{
    control.setRange(0, 1000);
    // The box shows the kept value times the scale: 100 kept reads 400, and 800 typed is kept as
    // 200. A refused 0 has to leave the 4 in force, or the conversion from typed to kept would
    // have no divisor.
    control.setEvenCharacteristic(4);
    control.setEvenCharacteristic(0);
    EXPECT_EQ(control.evenCharacteristic(), 4);
    control.setCurValue(100);
    EXPECT_EQ(control.getSpinBox()->value(), 400.0);
    typeIntoBox("800");
    EXPECT_EQ(control.getCurValue(), 200);
}

// A scale can be set back to 1 (the value shown is the value kept), and a plain control
// keeps the ranges it is given: only double mode raises the minimums.
TEST_F(SliderControl, ScaleOneAndPlainRangesAreTaken)
{
    control.setRange(0, 1000);
    control.setEvenCharacteristic(4);
    // Goes from 4 back to 1 because a guard against 0 that also refused 1 would leave 100 shown as
    // 400.
    control.setEvenCharacteristic(1);
    EXPECT_EQ(control.evenCharacteristic(), 1);
    control.setCurValue(100);
    EXPECT_EQ(control.getSpinBox()->value(), 100.0);

    control.setRange(0, 100);
    // Starts from values the range cannot have, so that a getRange that wrote nothing would fail
    // the checks.
    int min = -1, max = -1;
    control.getRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    // Decimals alone do not switch on double mode, so the box keeps its minimum of 0.0.
    control.setDecimalsValue(2);
    control.setDoubleRange(0.0, 4.0);
    EXPECT_EQ(control.getSpinBox()->minimum(), 0.0);
    EXPECT_EQ(control.getSpinBox()->maximum(), 4.0);
}

TEST_F(SliderControl, WheelChangesNothing)
{
    control.setRange(0, 100);
    control.setCurValue(50);
    // One notch of an ordinary wheel, 120 units. The event lives on the stack and can be sent to
    // both children, since sendEvent does not take ownership.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(control.getSlider(), &wheel);
    QApplication::sendEvent(control.getSpinBox(), &wheel);
    EXPECT_EQ(control.getCurValue(), 50);
    EXPECT_EQ(control.getSpinBox()->value(), 50.0);
}

TEST(SmallControls, NumberTipAndSpinBoxPushbutton)
{
    // The tip pads to two digits: 7 becomes 07, while 12 stays as it is.
    NumberTipWidget tip;
    tip.setNumber(7);
    EXPECT_EQ(tip.text(), QString("07"));
    tip.setNumber(12);
    EXPECT_EQ(tip.text(), QString("12"));

    NSpinBoxPushbutton spin;
    spin.setRange(0, 10);
    QSignalSpy changed(&spin, &NSpinBoxPushbutton::sig_ValueChange);
    // The second argument decides whether a value set by code is reported: false is silent here,
    // and true further down adds a report.
    spin.setCurValue(10, false);
    EXPECT_EQ(changed.count(), 0);
    QTest::mousePress(spin.plusButton(), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1) << "plus reports even at the maximum";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 10);
    spin.setCurValue(4, true);
    EXPECT_EQ(changed.count(), 2);
    QTest::mouseRelease(spin.plusButton(), Qt::LeftButton);

    // Held while the mouse slides off the button and back: one step.
    spin.show();
    // The value is 4 from the last set, so a single step reports 5; a second step on coming back
    // would add another report.
    changed.clear();
    widgettest::pressSlidingOffAndBack(spin.plusButton());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 5);
}

TEST(SmallControls, StepButtonsShowPictures)
{
    NSpinBoxPushbutton spin;
    ZelkSliderLineEditWidget slider;
    // The loop covers both controls through their common base; the casts give the initializer list
    // one element type.
    for (QWidget* owner : {static_cast<QWidget*>(&spin), static_cast<QWidget*>(&slider)}) {
        int steps = 0;
        for (QToolButton* b : owner->findChildren<QToolButton*>()) {
            // The step buttons are known by a dynamic property. An unset property converts to
            // false, so other tool buttons are passed over.
            if (!b->property("SliderLineEditLineSubtract").toBool() && !b->property("SliderLineEditLinePlus").toBool())
                continue;
            ++steps;
            EXPECT_TRUE(b->text().isEmpty());
            // Asking for the pixmap at the drawn size also catches an icon that was set but yields
            // no picture.
            EXPECT_FALSE(b->icon().pixmap(b->iconSize()).isNull()) << owner->metaObject()->className();
        }
        EXPECT_EQ(steps, 2) << owner->metaObject()->className();
    }
}

struct BudgetCase
{
    // The text handed to the field, and below it what the field must hold afterwards.
    QString typed;
    QString kept;
};

TEST(NameEdit, UnitBudgetAndCharacterLimit)
{
    // The cases fit a budget of 15 units, with an ideograph costing two and a Latin letter one.
    // Seven ideographs use 14, so one letter still fits but an eighth ideograph does not. In the
    // last case the letter after the refused ideograph is dropped too: the text is cut at the
    // first character that does not fit.
    const QString cjk7 = QString(7, QChar(0x4e2d));
    const BudgetCase cases[] = {
        {QString(15, 'a'), QString(15, 'a')},
        {cjk7, cjk7},
        {cjk7 + QChar(0x4e2d), cjk7},
        {cjk7 + "a", cjk7 + "a"},
        {cjk7 + QChar(0x4e2d) + "a", cjk7},
    };
    for (const BudgetCase& c : cases) {
        FixedBitLineEditEx edit;
        edit.setEditText(c.typed);
        EXPECT_EQ(edit.text(), c.kept) << c.typed.toStdString();
    }
    FixedBitLineEditEx edit;
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QString(16, 'b'));
    EXPECT_EQ(edit.text(), QString(15, 'b')) << "the 15-character limit";
    // A budget of 0 does not close the field; it reads back as 15.
    edit.setMaxBitLength(0);
    EXPECT_EQ(edit.getMaxBitLength(), 15);
    edit.setMaxBitLength(20);
    EXPECT_EQ(edit.maxLength(), 15) << "the budget does not raise the character limit";
}

// A name longer than the field is shown cut when code sets it; the field tells such a cut
// apart from a name it shows whole and from what a user typed.
TEST(NameEdit, ShowsCutOnlyForALongerNameItHoldsCut)
{
    // Each row gives the full name, the text the field holds afterwards, and whether that text
    // counts as a cut of the name. The cut of the first name is "Main stage came", 15 characters.
    const struct
    {
        const char* name;
        const char* shown; // null: the name as set
        bool cut;
    } cases[] = {
        {"Main stage camera left", nullptr, true},   // set by code: its first 15 characters
        {"Main stage camera left", "Main stage", false}, // edited
        {"Main stage cam", nullptr, false},          // short enough to show whole
        {"Main stage came", nullptr, false},         // exactly as long as the field
        {"Wall 123456789 left", nullptr, true},      // the cut ends in a blank, trimmed on leaving
        {"Wall 123456789 left", "Wall 123456789", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedBitLineEditEx edit;
        edit.setText(QLatin1String(c.name));
        // The second text takes the place of the first, as editing or trimming would. In the last
        // row "Wall 123456789" is the 15-character cut without its final blank, so it must still
        // count as cut.
        if (c.shown)
            edit.setText(QLatin1String(c.shown));
        EXPECT_EQ(edit.showsCut(QLatin1String(c.name)), c.cut);
    }
}

TEST(NameEdit, RefusedCharacters)
{
    FixedBitLineEditEx edit;
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, "ab,c.d");
    EXPECT_EQ(edit.text(), QString("abcd"));
    // Built by hand so that the event carries U+00E9 as its text without a matching key code; the
    // filter has to judge the text.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x00e9)));
    QApplication::sendEvent(&edit, &accented);
    EXPECT_EQ(edit.text(), QString("abcd"));
    QTest::keyClicks(&edit, " _-");
    EXPECT_EQ(edit.text(), QString("abcd _-"));
}

TEST(NameEdit, LeavingTrimsAndFinishesOnce)
{
    QWidget window;
    auto* edit = new FixedBitLineEditEx(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    // Without an active window the focus change below would not reach the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, "  Name  ");
    // Watched only from here, so that the count covers leaving and not typing.
    QSignalSpy finished(edit, &QLineEdit::editingFinished);
    other->setFocus();
    EXPECT_EQ(edit->text(), QString("Name"));
    // QLineEdit sends this signal itself when it loses the focus, so trimming must not add a
    // second one.
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    edit->clear();
    finished.clear();
    other->setFocus();
    EXPECT_EQ(finished.count(), 1) << "an empty field also finishes once";
}

// The first click after the field lost the focus selects the whole name; the next click
// places the cursor as usual.
TEST(NameEdit, TheFirstClickAfterLeavingSelectsTheWholeName)
{
    QWidget window;
    auto* edit = new FixedBitLineEditEx(&window);
    auto* other = new QLineEdit(&window);
    edit->setText(QStringLiteral("Stage left"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Clicks inside the text and lets queued events run before the selection is read, so that a
    // selection made after the click is seen as well.
    const auto click = [&] {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(8, edit->height() / 2));
        QCoreApplication::processEvents();
        return edit->selectedText();
    };
    EXPECT_EQ(click(), QStringLiteral("Stage left"));
    EXPECT_TRUE(click().isEmpty());
    // Leaving makes the next click select everything again.
    other->setFocus();
    EXPECT_EQ(click(), QStringLiteral("Stage left"));
}

} // namespace

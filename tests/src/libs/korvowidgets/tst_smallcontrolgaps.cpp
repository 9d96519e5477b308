#include "widgettestsupport.h"
#include <korvowidgets/nspinboxpushbutton.h>

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

class SmallControlGaps : public widgettest::WidgetFixture
{
};

} // namespace

// The number box taking focus by a click selects its whole text, so a typed number replaces
// the shown one.
TEST_F(SmallControlGaps, theStepBoxTakingFocusByAClickSelectsItsNumber)
{
    QWidget window;
    auto* control = new NSpinBoxPushbutton(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 60);
    control->setTitle(QStringLiteral("Level"));
    control->setRange(0, 200);
    control->setCurValue(137, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    auto* spin = control->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->deselect();
    spin->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->selectedText() == QLatin1String("137"); }, 5000))
        << edit->selectedText().toStdString();
    widgettest::savePng(&window, QStringLiteral("nspinboxpushbutton-selected"));
}

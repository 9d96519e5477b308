#include "widgettestsupport.h"
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/materaillabel.h>
#include <korvowidgets/nspinboxpushbutton.h>

#include <QLineEdit>
#include <QSignalSpy>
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

// Renaming a picture tile by its edit button and Enter reports the typed name once (the
// edit losing its focus afterwards is no second rename), and a later rename reports again.
TEST_F(SmallControlGaps, eachRenameOfAPictureTileIsReportedOnce)
{
    QWidget window;
    auto* tile = new MaterailLabel(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 260);
    tile->resize(160, 220);
    tile->setName(QStringLiteral("BKG-1"));
    window.resize(200, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy renamed(tile, &MaterailLabel::signal_modifyName);
    const QStringList names{QStringLiteral("Stage"), QStringLiteral("Hall")};
    for (int i = 0; i < names.size(); ++i) {
        QTest::mouseClick(tile->editButton(), Qt::LeftButton);
        ASSERT_TRUE(tile->nameEdit()->isEnabled()) << i;
        tile->nameEdit()->selectAll();
        QTest::keyClicks(tile->nameEdit(), names.at(i));
        QTest::keyClick(tile->nameEdit(), Qt::Key_Return);
        other->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(renamed.count(), i + 1) << i;
        EXPECT_EQ(renamed.last().at(0).toString(), names.at(i));
        EXPECT_FALSE(tile->nameEdit()->isEnabled());
    }
    widgettest::savePng(&window, QStringLiteral("materaillabel-renamed"));
}

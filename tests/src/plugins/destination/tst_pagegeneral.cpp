// The General page against the demo device: test pattern and rename maps for a regular
// and an AUX screen side by side, the picture buttons, the enable box and the frozen tip.

#include "tst_pagefixture.h"

#include "destinationsupplementgeneral.h"

#include <control/testing/script.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementGeneral;

// Drives the parameterized tests below, so that one test body checks both a regular and an AUX
// screen. The flag goes to show() to pick the screen, and the numbers are the keys under which
// that screen's model class carries each value, so a test reads an update without knowing which
// class sent it.
struct Kind
{
    bool aux;
    // The pattern is read back as unsigned int and the three levels as int; valueOf is called with
    // these types throughout.
    int name, pattern, bright, grid, speed;
};

// The values are positional: name, pattern, bright, grid, speed. For a regular screen 53 is
// therefore the brightness and 54 the grid, so reordering the fields of Kind would swap keys
// without a compile error.
const Kind kRegular{false, 0, 52, 53, 54, 55};
const Kind kAux{true, 1, 13, 14, 15, 16};

using GeneralPageTest = KindPageFixture<Kind>;

// Covers both directions of the box: switching on sends a lone pattern, switching off sends the
// pattern together with all three levels.
TEST_P(GeneralPageTest, enableSendsPatternOneAndOffResetsTheLevels)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    auto page = enterPage<DestinationSupplementGeneral>();
    ASSERT_TRUE(page->enableBox()->isEnabled());
    ASSERT_FALSE(page->enableBox()->isChecked());

    page->enableBox()->click();
    ASSERT_EQ(updates().size(), 1u);
    // The whole key list is compared, so a level sent along with the first pattern would fail
    // here.
    EXPECT_EQ(keysOf(updates().back()), std::vector<int>{kind.pattern});
    EXPECT_EQ(valueOf<unsigned int>(updates().back(), kind.pattern), 1u);
    EXPECT_EQ(screen->getTestPattern(), 1u);
    EXPECT_TRUE(page->picker()->isEnabled());

    page->enableBox()->click();
    ASSERT_EQ(updates().size(), 2u);
    const auto off = updates().back();
    // One update carries the pattern and the three levels. 0xffff is the value for no pattern,
    // while grid 4, speed 2 and brightness 2 are the levels it falls back to.
    EXPECT_EQ(off.values.size(), 4u);
    EXPECT_EQ(valueOf<unsigned int>(off, kind.pattern), 0xffffu);
    EXPECT_EQ(valueOf<int>(off, kind.grid), 4);
    EXPECT_EQ(valueOf<int>(off, kind.speed), 2);
    EXPECT_EQ(valueOf<int>(off, kind.bright), 2);
    EXPECT_EQ(screen->getTestPatternGrid(), 4);
    // Reloaded: the stored levels show one higher on the sliders.
    EXPECT_EQ(page->picker()->gridEditor()->getCurValueBox(), 5);
    EXPECT_FALSE(page->picker()->isEnabled());
    savePicture(page.get(), kind.aux ? QStringLiteral("page-general-aux.png") : QStringLiteral("page-general.png"));
}

// The levels make a round trip: grid 3 is stored, the slider shows 4, and choosing a picture must
// send 3 again. Speed 0 checks the lower end, where the slider stands at 1.
TEST_P(GeneralPageTest, aPictureSendsItsPatternWithTheLevelsLessOne)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    screen->setTestPattern(4);
    screen->setTestPatternGrid(3);
    screen->setTestPatternSpeed(0);
    screen->setTestPatternBright(1);
    auto page = enterPage<DestinationSupplementGeneral>();
    EXPECT_TRUE(page->enableBox()->isChecked());
    EXPECT_EQ(page->picker()->gridEditor()->getCurValueBox(), 4);
    // Drops whatever was recorded while the page was set up, so that the count of one below
    // belongs to the click alone.
    clearCalls();

    // Buttons are looked up by pattern number, so button 6 is the one that must send pattern 6.
    QAbstractButton* checkerboard = page->picker()->button(6);
    ASSERT_NE(checkerboard, nullptr);
    checkerboard->click();
    ASSERT_EQ(updates().size(), 1u);
    const auto call = updates().back();
    EXPECT_EQ(valueOf<unsigned int>(call, kind.pattern), 6u);
    EXPECT_EQ(valueOf<int>(call, kind.grid), 3);
    EXPECT_EQ(valueOf<int>(call, kind.speed), 0);
    EXPECT_EQ(valueOf<int>(call, kind.bright), 1);
    EXPECT_EQ(screen->getTestPattern(), 6u);
}

TEST_P(GeneralPageTest, aRefusedPictureLeavesThePickerOnThePatternTheDeviceHolds)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    screen->setTestPattern(4);
    screen->setTestPatternGrid(3);
    auto page = enterPage<DestinationSupplementGeneral>();
    ASSERT_EQ(page->picker()->getCurrentAbstract(), page->picker()->button(4));
    clearCalls();
    {
        control::testing::Script script;
        script.when(control::testing::Match().api(control::Api::Update)).refuse(QStringLiteral("busy"));
        page->picker()->button(6)->click();
        settle();
    }
    // A refused update is still recorded, so one entry means that the page tried once and did not
    // repeat it. The model stays at 4, and the picker has to return from button 6 to button 4.
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_EQ(screen->getTestPattern(), 4u);
    EXPECT_EQ(page->picker()->getCurrentAbstract(), page->picker()->button(4));
    EXPECT_EQ(page->picker()->gridEditor()->getCurValueBox(), 4);
}

TEST_P(GeneralPageTest, renamesSendTheNameKeyAndRefuseBlanksAndTakenNames)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    const QString before = screen->getName();
    // The local variable screen hides the fixture's method of the same name, hence this->. The
    // name must belong to a screen other than the one shown, or it would equal before and raise no
    // box.
    const QString taken = this->screen(1)->getName();
    auto page = enterPage<DestinationSupplementGeneral>();
    auto* edit = page->nameEdit();

    // Blank, unchanged and already used names are all turned down without an update, and each time
    // the field returns to the held name.
    for (const QString& refused : {QStringLiteral("   "), before, taken}) {
        edit->setText(refused);
        // QLineEdit::setText does not emit editingFinished, so the test emits it to stand for the
        // user leaving the field.
        emit edit->editingFinished();
        EXPECT_TRUE(updates().empty()) << refused.toStdString();
        EXPECT_EQ(edit->text(), before);
    }
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    // Three refusals give a single box: only the taken name warns, while the blank and the
    // unchanged name are dropped silently.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front().title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.front().text, QStringLiteral("the modify screen name [%1] is existed,please reset").arg(taken));

    edit->setText(QStringLiteral("Wall"));
    emit edit->editingFinished();
    // Further updates may follow the rename, so only the first is examined and the total is left
    // open.
    ASSERT_FALSE(updates().empty());
    EXPECT_EQ(valueOf<QString>(updates().front(), kind.name), QStringLiteral("Wall"));
    EXPECT_EQ(screen->getName(), QStringLiteral("Wall"));

    // The page still follows the screen after its own rename, and after each change made
    // elsewhere (an undo, a device read).
    for (const QString& elsewhere : {QStringLiteral("Undone"), QStringLiteral("Read back")}) {
        screen->setName(elsewhere);
        EXPECT_EQ(edit->text(), elsewhere);
    }
}

// A screen name longer than the field holds shows cut: leaving the field as it showed it
// keeps the device's name.
TEST_P(GeneralPageTest, leavingTheFieldOfALongNameUnchangedRenamesNothing)
{
    const auto screen = show(GetParam().aux);
    const QString longName = QStringLiteral("Main stage wall left");
    screen->setName(longName);
    auto page = enterPage<DestinationSupplementGeneral>();
    auto* edit = page->nameEdit();
    ASSERT_EQ(edit->text(), longName.left(edit->maxLength()));
    clearCalls();
    // When the name is cut, the field's text differs from the device's name although nobody typed.
    // Comparing it with the full name would look like an edit and would send the short form to the
    // device.
    emit edit->editingFinished();
    EXPECT_TRUE(updates().empty());
    EXPECT_EQ(screen->getName(), longName);
}

// Each TEST_P of this suite runs once for each of the two kinds, with KindName() supplying the
// test name's suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, GeneralPageTest, ::testing::Values(kRegular, kAux), KindName());

// Holds the tests that need no Kind; they use TEST_F and choose their screen themselves.
class GeneralPageStateTest : public PageFixture
{
};

TEST_F(GeneralPageStateTest, theCatalogueGetsAButtonPerShownPatternInPictureOrder)
{
    show(false);
    DestinationSupplementGeneral page;
    settle();
    // These two patterns must get no button, while the loop below expects one for each id from 0
    // to 22. The page is never entered here, so the picker has to be filled by construction and
    // the settle() after it.
    for (quint32 hidden : {0xfffeu, 0x300u}) {
        EXPECT_EQ(page.picker()->button(int(hidden)), nullptr);
    }
    for (int id = 0; id < 23; ++id) {
        EXPECT_NE(page.picker()->button(id), nullptr) << id;
    }
}

TEST_F(GeneralPageStateTest, theBoxFollowsAPatternSwitchedOffElsewhere)
{
    const auto screen = show(false);
    screen->setTestPattern(3);
    auto page = std::make_unique<DestinationSupplementGeneral>();
    settle();
    page->enterWindow();
    ASSERT_TRUE(page->enableBox()->isChecked());

    screen->setTestPattern(0xffff);
    // The refresh is called directly. It has to untick the box without the page taking that for a
    // user's click, which would send an update; the empty list at the end checks this.
    page->updateTestPatternState();
    EXPECT_FALSE(page->enableBox()->isChecked());
    EXPECT_FALSE(page->picker()->isEnabled());
    EXPECT_TRUE(updates().empty());
}

TEST_F(GeneralPageStateTest, aFrozenPgmOrAScreenWithoutOutputsLocksTheTestPattern)
{
    auto frozen = show(false);
    // The frozen state is set before the page exists, so the page has to read it on entry instead
    // of learning of it from a change.
    std::dynamic_pointer_cast<Model::Screen>(frozen)->setPGMFrozen(true);
    DestinationSupplementGeneral page;
    settle();
    page.enterWindow();
    EXPECT_TRUE(page.testPatternGroup()->isTipVisible());
    EXPECT_EQ(page.testPatternGroup()->tip(), QStringLiteral("(PGM is frozen, cannot be adjusted temporarily)"));
    EXPECT_FALSE(page.enableBox()->isEnabled());
    EXPECT_FALSE(page.picker()->isEnabled());
    // The lock covers the test pattern only; the name can still be edited while PGM is frozen.
    EXPECT_TRUE(page.nameEdit()->isEnabled());
    EXPECT_EQ(page.outputNumberValue()->text(), QStringLiteral("4"));
    EXPECT_EQ(page.mosaicAreaValue()->text(), QStringLiteral("3840*2160"));

    // The same page stays open while the AUX screen becomes active, so the tip and the lock must
    // be lifted by the change of screen alone.
    show(true);
    EXPECT_FALSE(page.testPatternGroup()->isTipVisible());
    EXPECT_TRUE(page.enableBox()->isEnabled());

    // The new screen has no outputs: the area reads N/A instead of a size, the count is 0, and the
    // box is locked although nothing is frozen.
    const auto empty = m_device->addScreen();
    Model::object_brige::instance()->setActivedScreen(empty);
    settle();
    EXPECT_EQ(page.mosaicAreaValue()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(page.outputNumberValue()->text(), QStringLiteral("0"));
    EXPECT_FALSE(page.enableBox()->isEnabled());
    EXPECT_TRUE(updates().empty());
}

// A device document may name a screen of a third type (a super screen); the page shows it
// as it shows any screen, and follows its outputs.
TEST_F(GeneralPageStateTest, aScreenOfAThirdTypeIsShownAndFollowed)
{
    // A variable is already in scope inside its own initializer, so this-> is needed to reach the
    // fixture's method.
    const auto screen = this->screen(0);
    // The type is changed before show(), so the page first meets the screen as a super screen.
    screen->setScreenType(Model::ScreenBase::SuperScreen);
    show(false);
    DestinationSupplementGeneral page;
    settle();
    page.enterWindow();
    EXPECT_EQ(page.nameEdit()->text(), screen->getName());
    EXPECT_EQ(page.outputNumberValue()->text(), QStringLiteral("4"));

    const auto output = screen->getOutputs().front();
    // Removing one of the four outputs on the model must bring the shown count to 3 without
    // entering the page again.
    screen->removeOutput(output);
    settle();
    EXPECT_EQ(page.outputNumberValue()->text(), QStringLiteral("3"));
    EXPECT_TRUE(updates().empty());
}

TEST_F(GeneralPageStateTest, withoutAnActiveScreenARenameOrAScreenChangeSendsNothing)
{
    // The page keeps its connections to the screen it last showed; once no screen is active
    // (the screen went away or the device was changed), neither a late rename nor a change
    // on that screen may reach the device or touch the shown values.
    const auto screen = show(false);
    DestinationSupplementGeneral page;
    settle();
    page.enterWindow();
    ASSERT_EQ(page.mosaicAreaValue()->text(), QStringLiteral("3840*2160"));
    // An empty weak pointer clears the active screen. The assertion after it makes sure that the
    // rest really runs with none active.
    Model::object_brige::instance()->setActivedScreen(std::weak_ptr<Model::Screen>());
    settle();
    ASSERT_EQ(Model::object_brige::instance()->getActiveScreen(), nullptr);

    page.nameEdit()->setText(QStringLiteral("Late"));
    emit page.nameEdit()->editingFinished();
    // The test still holds the screen, so its setters work and may still notify the page. The area
    // must stay at 3840*2160 instead of 1920*1080, and the field must keep the typed text.
    screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    screen->setName(QStringLiteral("Renamed elsewhere"));
    settle();
    EXPECT_TRUE(updates().empty());
    EXPECT_EQ(page.mosaicAreaValue()->text(), QStringLiteral("3840*2160"));
    EXPECT_EQ(page.nameEdit()->text(), QStringLiteral("Late"));
}

} // namespace
} // namespace pagetest

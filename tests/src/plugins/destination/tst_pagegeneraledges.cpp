// The General page after its own edits and before any screen: a refused rename, the
// screen still followed after each edit, the stored levels on the sliders, and a page
// made while no screen is active.

#include "tst_pagefixture.h"

#include "destinationsupplementgeneral.h"

#include <control/testing/script.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <functional>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementGeneral;

struct Kind
{
    bool aux;
    int name;
};

using GeneralEdgesTest = KindPageFixture<Kind>;

// The edit goes back to the name the device holds, so that the next focus change has
// nothing to send again.
TEST_P(GeneralEdgesTest, aRefusedRenameShowsTheHeldNameAndIsNotSentAgain)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    const QString before = screen->getName();
    auto page = enterPage<DestinationSupplementGeneral>();
    control::testing::Script script;
    script.when(control::testing::Match().api(control::Api::Update)).refuse(QStringLiteral("busy"));

    page->nameEdit()->setText(QStringLiteral("Wall"));
    emit page->nameEdit()->editingFinished();
    ASSERT_EQ(updatesWith(kind.name).size(), 1u);
    EXPECT_EQ(screen->getName(), before);
    EXPECT_EQ(page->nameEdit()->text(), before);
    savePicture(page.get(), kind.aux ? QStringLiteral("page-general-refused-rename-aux.png")
                                     : QStringLiteral("page-general-refused-rename.png"));

    emit page->nameEdit()->editingFinished();
    EXPECT_EQ(updatesWith(kind.name).size(), 1u);
}

// Each edit holds back the page's own refresh while it runs; afterwards a change made
// elsewhere (an undo, a device read) shows again.
TEST_P(GeneralEdgesTest, theScreenIsFollowedAgainAfterEachEdit)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    auto page = enterPage<DestinationSupplementGeneral>();
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"enable", [&] { page->enableBox()->click(); }},
        {"picture", [&] { page->picker()->button(6)->click(); }},
        {"disable", [&] { page->enableBox()->click(); }},
    };
    int round = 0;
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.first);
        clearCalls();
        edit.second();
        settle();
        ASSERT_EQ(updates().size(), 1u);
        const QString elsewhere = QStringLiteral("Elsewhere %1").arg(++round);
        screen->setName(elsewhere);
        EXPECT_EQ(page->nameEdit()->text(), elsewhere);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneralEdgesTest, ::testing::Values(Kind{false, 0}, Kind{true, 1}), KindName());

class GeneralLevelsTest : public PageFixture
{
};

// The screen stores each level less one; the sliders show it from 1.
TEST_F(GeneralLevelsTest, theStoredLevelsShowOneHigherOnEachSlider)
{
    struct Case
    {
        int grid, speed, bright;
    };
    const Case cases[] = {{0, 0, 0}, {7, 3, 3}, {2, 1, 0}, {0, 2, 3}};
    const auto screen = show(false);
    screen->setTestPattern(4); // vertical bars: all three levels apply
    DestinationSupplementGeneral page;
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.grid).arg(c.speed).arg(c.bright).toStdString());
        screen->setTestPatternGrid(c.grid);
        screen->setTestPatternSpeed(c.speed);
        screen->setTestPatternBright(c.bright);
        page.enterWindow();
        EXPECT_EQ(page.picker()->gridEditor()->getCurValueBox(), c.grid + 1);
        EXPECT_EQ(page.picker()->speedEditor()->getCurValueBox(), c.speed + 1);
        EXPECT_EQ(page.picker()->brightnessEditor()->getCurValueBox(), c.bright + 1);
    }
    EXPECT_TRUE(updates().empty());
}

// The host makes the page at start, before a screen is chosen: it fills its picker and
// waits, and shows the first screen that becomes active.
TEST_F(GeneralLevelsTest, aPageMadeBeforeAnyScreenIsActiveShowsTheFirstOne)
{
    ASSERT_EQ(Model::object_brige::instance()->getActiveScreen(), nullptr);
    DestinationSupplementGeneral page;
    settle();
    page.enterWindow();
    page.updateTestPatternState();
    EXPECT_NE(page.picker()->button(0), nullptr);
    EXPECT_TRUE(page.nameEdit()->text().isEmpty());

    const auto screen = show(false);
    EXPECT_EQ(page.nameEdit()->text(), screen->getName());
    EXPECT_EQ(page.outputNumberValue()->text(), QStringLiteral("4"));
    EXPECT_TRUE(page.enableBox()->isEnabled());
    EXPECT_TRUE(updates().empty());
}

} // namespace
} // namespace pagetest

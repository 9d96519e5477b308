// The title bar: each button's visibility is its own, maximise and restore take turns, and
// close functions can cancel a close. Pictures go to <build>/test-output/zelkwidgets/.
#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkwidgets/titlebar.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using Zelk::Widgets::TitleBar;

TEST(TitleBar, eachButtonShowsOrHidesAloneAndMaximiseTakesTurnsWithRestore)
{
    tiventest::useShippedTheme();
    const TitleBar::Button all[] = {TitleBar::MinButton, TitleBar::MaxButton, TitleBar::RestoreButton,
                                    TitleBar::CloseButton};
    for (TitleBar::Button hidden : all) {
        SCOPED_TRACE(int(hidden));
        TitleBar bar;
        bar.setButtonVisible(TitleBar::RestoreButton, true);
        bar.setButtonVisible(hidden, false);
        bar.show();
        for (TitleBar::Button which : all) {
            EXPECT_EQ(bar.isButtonVisible(which), which != hidden) << int(which);
            EXPECT_EQ(bar.button(which)->isVisible(), which != hidden) << int(which);
        }
    }
    TitleBar bar;
    bar.setTitle(QStringLiteral("Tiven"));
    bar.setButtonVisible(TitleBar::MinButton, false);
    bar.resize(300, 30);
    bar.show();
    bar.setMaximized(true);
    EXPECT_FALSE(bar.isButtonVisible(TitleBar::MaxButton));
    EXPECT_TRUE(bar.isButtonVisible(TitleBar::RestoreButton));
    EXPECT_TRUE(bar.isButtonVisible(TitleBar::CloseButton));
    EXPECT_FALSE(bar.isButtonVisible(TitleBar::MinButton));
    EXPECT_TRUE(bar.grab().save(tiventest::testOutputFile(QStringLiteral("zelkwidgets"), "titlebar-maximised.png")));
    // Back from maximised, maximise shows again in place of restore.
    bar.setMaximized(false);
    EXPECT_TRUE(bar.isButtonVisible(TitleBar::MaxButton));
    EXPECT_FALSE(bar.isButtonVisible(TitleBar::RestoreButton));
    EXPECT_TRUE(bar.button(TitleBar::MaxButton)->isVisible());
    EXPECT_FALSE(bar.button(TitleBar::RestoreButton)->isVisible());
    EXPECT_FALSE(bar.isButtonVisible(0));
    EXPECT_FALSE(bar.isButtonVisible(5));
}

TEST(TitleBar, aClickOnCloseRunsTheChecksAndAnyRefusalKeepsTheWindow)
{
    TitleBar bar;
    bar.show();
    bool allow = false;
    int asked = 0;
    bar.appendCloseEvent([&] {
        ++asked;
        return allow;
    });
    QSignalSpy closed(&bar, &TitleBar::closed);
    QToolButton* close = bar.button(TitleBar::CloseButton);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed.count(), 0);
    allow = true;
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(closed.count(), 1);
}

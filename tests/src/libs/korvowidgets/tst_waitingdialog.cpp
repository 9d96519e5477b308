#include "widgettestsupport.h"

#include <korvowidgets/waitingdialog.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Korvo::Widgets::WaitingDialog;

namespace {

class WaitingDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widgettest::installDarkTheme();
        parent.resize(800, 600);
        parent.show();
    }
    QWidget parent;
};

TEST_F(WaitingDialogTest, RotationSteps)
{
    WaitingDialog dialog(&parent);
    EXPECT_EQ(dialog.indicatorSize(), WaitingDialog::LargeIndicator);
    EXPECT_EQ(dialog.rotationStep(), 30);
    EXPECT_EQ(dialog.timerInterval(), 80);
    EXPECT_FALSE(dialog.sizeHint().isEmpty());
    dialog.setIndicatorSize(WaitingDialog::SmallIndicator);
    EXPECT_EQ(dialog.rotationStep(), 45);
    EXPECT_EQ(dialog.timerInterval(), 100);
    dialog.showWaitingDialog("Please wait");
    dialog.setIndicatorSize(WaitingDialog::SmallIndicator);
    QList<int> angles{dialog.angle()};
    for (int i = 0; i < 8; ++i) {
        const int before = dialog.angle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.angle() != before; }, 2000));
        angles << dialog.angle();
    }
    for (int i = 1; i < angles.size(); ++i)
        EXPECT_EQ((angles.at(i - 1) + 45) % 360, angles.at(i));
    dialog.setIndicatorSize(WaitingDialog::MediumIndicator);
    const int before = dialog.angle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.angle() != before; }, 2000));
    EXPECT_EQ((before + 30) % 360, dialog.angle());
    dialog.hideWaitingDialog();
}

TEST_F(WaitingDialogTest, CancelRowFollowsShowAndIndicator)
{
    WaitingDialog dialog(&parent);
    dialog.showWaitingDialog(QString(), WaitingDialog::WarningLevel);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.informativeText().isEmpty());
    dialog.setCanelVisible(true);
    EXPECT_TRUE(dialog.isCanelVisible());
    EXPECT_EQ(dialog.indicatorSize(), WaitingDialog::MediumIndicator);
    dialog.setIndicatorSize(WaitingDialog::SmallIndicator);
    dialog.setCanelVisible(true);
    EXPECT_EQ(dialog.indicatorSize(), WaitingDialog::SmallIndicator) << "a second call changes nothing";
    dialog.showWaitingDialog("again", WaitingDialog::ErrorLevel);
    EXPECT_FALSE(dialog.isCanelVisible());
    EXPECT_EQ(dialog.indicatorSize(), WaitingDialog::LargeIndicator);
    EXPECT_EQ(dialog.informativeText(), QString("again"));
    EXPECT_TRUE(dialog.property("WindowStateShow").toBool());
    dialog.hideWaitingDialog();
    EXPECT_FALSE(dialog.property("WindowStateShow").toBool());
    EXPECT_TRUE(dialog.isHidden());
    // Hidden with its cancel row up, it takes the row down and the large indicator back.
    dialog.showWaitingDialog("cancellable");
    dialog.setCanelVisible(true);
    dialog.hideWaitingDialog();
    EXPECT_FALSE(dialog.isCanelVisible());
    EXPECT_EQ(dialog.indicatorSize(), WaitingDialog::LargeIndicator);
    EXPECT_TRUE(dialog.informativeText().isEmpty());
}

TEST_F(WaitingDialogTest, MinimizedMainWindowKeepsItHidden)
{
    WaitingDialog dialog(&parent);
    dialog.setProperty("MainWindowMinimized", true);
    dialog.showWaitingDialog("text");
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_TRUE(dialog.property("WindowStateShow").toBool());
}

TEST_F(WaitingDialogTest, EscapeAndCloseLeaveItShown)
{
    WaitingDialog dialog(&parent);
    QSignalSpy cancel(&dialog, &WaitingDialog::signal_canelLoad);
    dialog.showWaitingDialog("busy");
    ASSERT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(cancel.count(), 0);
    dialog.hideWaitingDialog();
}

TEST_F(WaitingDialogTest, ChangeEventsReachTheBase)
{
    WaitingDialog dialog(&parent);
    dialog.layout()->activate();
    ASSERT_FALSE(dialog.layout()->activate());
    // The widget base invalidates the layout on a font change.
    QEvent fontChange(QEvent::FontChange);
    QApplication::sendEvent(&dialog, &fontChange);
    EXPECT_TRUE(dialog.layout()->activate());
}

TEST_F(WaitingDialogTest, CentringOverhangsEqually)
{
    QWidget small;
    small.resize(100, 80);
    small.show();
    WaitingDialog dialog(&small);
    dialog.moveToCenter();
    const QPoint origin = small.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(dialog.geometry().topLeft() - origin, QPoint(50 - 135, 40 - 80));
}

} // namespace

/*
 * Drives a WaitingDialog through its public calls and checks what an operator would notice:
 * visibility, rotation, message colour, placement and the cancel row. Tests in the fixture share
 * nothing but the setup, a dark theme and a shown 800 by 600 parent; each builds its own dialog on
 * the stack. Expectations about time or layout run the event loop first, since the indicator turns
 * by a timer. Where a getter cannot tell what is seen, the dialog or its label is rendered into a
 * QImage and the pixels are examined, and some of those pictures are saved as test output.
 */
#include "widgettestsupport.h"

#include <testoutput.h>

#include <korvowidgets/waitingdialog.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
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
    // Outlives each test's dialog, which is a local of the test body: the dialog is destroyed
    // first and leaves its parent's child list, so the parent never deletes a stack object.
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
    // Set again after showing, because showing can bring the large indicator back, as the cancel
    // row test expects; the angles below need the 45 degree step.
    dialog.setIndicatorSize(WaitingDialog::SmallIndicator);
    // Starts with the current angle, so the eight steps waited for give nine entries and eight
    // differences to check.
    QList<int> angles{dialog.angle()};
    for (int i = 0; i < 8; ++i) {
        const int before = dialog.angle();
        // Waiting runs the event loop, without which the timer could not fire. The 2000 ms limit
        // is twenty intervals of 100 ms, so a slow machine does not fail the test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.angle() != before; }, 2000));
        angles << dialog.angle();
    }
    // Eight steps of 45 degrees make a full turn, so the wrap is covered from any starting angle:
    // 315 + 45 = 360 is expected as 0.
    for (int i = 1; i < angles.size(); ++i)
        EXPECT_EQ((angles.at(i - 1) + 45) % 360, angles.at(i));
    dialog.setIndicatorSize(WaitingDialog::MediumIndicator);
    // Read after the size change, so that only a timer step counts as the new angle.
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
    // The property records that the dialog was asked to show, which is not the same as being
    // visible: the minimized window test finds it true on a hidden dialog.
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
    // Must be set before the dialog is shown, as it is the show call that is expected to heed it.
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
    // QWidget::close() returns false when the widget did not accept the close event, so this
    // checks the refusal itself and the next line its effect.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(cancel.count(), 0);
    dialog.hideWaitingDialog();
}

TEST_F(WaitingDialogTest, ChangeEventsReachTheBase)
{
    WaitingDialog dialog(&parent);
    // Polished first: under an application sheet the first polish invalidates the layout.
    dialog.ensurePolished();
    dialog.layout()->activate();
    // activate() returns true only when it had to redo the layout. The false here proves the
    // layout is settled, so the true after the event can only come from the font change.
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
    // Half of a 270 by 160 dialog is taken from the middle of the 100 by 80 widget, giving (-85,
    // -40): it sticks out 85 pixels left and right and 40 above and below, and is not pushed back
    // to the widget's corner.
    EXPECT_EQ(dialog.geometry().topLeft() - origin, QPoint(50 - 135, 40 - 80));
}

// While it is up nothing else of the application takes input; the message takes the
// level's colour, and the cancel button reports a click.
TEST_F(WaitingDialogTest, ShownItIsModalColouredByLevelAndCancellable)
{
    WaitingDialog dialog(&parent);
    const struct
    {
        WaitingDialog::TooltipLevel level;
        QColor colour;
    } levels[] = {{WaitingDialog::InfoLevel, Qt::white},
                  {WaitingDialog::WarningLevel, Qt::yellow},
                  {WaitingDialog::ErrorLevel, Qt::red}};
    // Declared outside the loop because the label found in the last pass is used again for the
    // message set later.
    QLabel* message = nullptr;
    for (const auto& l : levels) {
        SCOPED_TRACE(int(l.level));
        dialog.showWaitingDialog(QStringLiteral("level %1").arg(int(l.level)), l.level);
        // Cleared in each pass, so a label found for an earlier level cannot satisfy the
        // assertion. The label is recognised by its text, which differs for each level.
        message = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == dialog.informativeText())
                message = label;
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->palette().color(QPalette::Active, QPalette::WindowText), l.colour);
        // Both groups are checked because the palette group a label paints with depends on whether
        // its window is active.
        EXPECT_EQ(message->palette().color(QPalette::Inactive, QPalette::WindowText), l.colour);
        dialog.hideWaitingDialog();
    }
    // A message set later takes its own level's colour in every state.
    dialog.showWaitingDialog("busy");
    dialog.setInformativeText("failed, reading again", WaitingDialog::WarningLevel);
    EXPECT_EQ(message->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);

    QSignalSpy cancel(&dialog, &WaitingDialog::signal_canelLoad);
    dialog.setButtonText("Cancel");
    dialog.setCanelVisible(true);
    QPushButton* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cancel.count(), 1);
    // Hiding it by the slot keeps the message for the next time it is shown.
    dialog.hide();
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.informativeText(), QStringLiteral("failed, reading again"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Over the widget it is attached to, it stays centred when that widget is resized; the
// widget it left no longer moves it.
TEST_F(WaitingDialogTest, AttachedItFollowsItsNewParentOnly)
{
    QWidget other;
    other.resize(400, 300);
    other.show();
    WaitingDialog dialog(&parent);
    // Compares in screen coordinates, with each half rounded down on its own. For a 270 by 160
    // dialog over the 400 by 300 widget the corner is expected at (200 - 135, 150 - 80) = (65, 70)
    // from the widget's own.
    const auto centredOver = [&](QWidget* w) {
        const QPoint origin = w->mapToGlobal(QPoint(w->width() / 2 - dialog.width() / 2,
                                                    w->height() / 2 - dialog.height() / 2));
        return dialog.geometry().topLeft() == origin;
    };
    dialog.attachToWidget(&other);
    EXPECT_EQ(dialog.parentWidget(), &other);
    EXPECT_TRUE(centredOver(&other));
    other.resize(600, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return centredOver(&other); }, 2000));
    const QRect placed = dialog.geometry();
    parent.resize(300, 200);
    // Lets any pending move happen before the comparison, so that an unchanged geometry means the
    // old parent really has no hold on the dialog.
    QApplication::processEvents();
    EXPECT_EQ(dialog.geometry(), placed);
}

// The indicator turns about the middle of the body, or of its upper half while the cancel
// row shows below it.
TEST_F(WaitingDialogTest, IndicatorSitsAboveTheCancelRow)
{
    widgettest::useShippedSheet();
    WaitingDialog dialog(&parent);
    dialog.showWaitingDialog("Loading");
    // Returns the rectangle around the indicator's bright pixels, from which the caller takes the
    // centre; it is empty when none is found.
    const auto indicatorCentre = [&](const QString& name) {
        // As the user sees it, over the window behind; measured on the dialog's own painting.
        QImage shown(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(QColor(29, 30, 33));
        dialog.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_TRUE(shown.save(tiventest::testOutputFile(QStringLiteral("korvowidgets"), name + ".png")));
        QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(29, 30, 33));
        // With no render flags the children are left out, so the bright text of the message and
        // the button cannot be mistaken for the indicator.
        dialog.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The body is one colour; what is much brighter inside it is the indicator.
        const int body = qGray(image.pixel(12, 12));
        QRect found;
        // The 12 pixel margin keeps the dialog's edge out of the search.
        for (int y = 12; y < image.height() - 12; ++y)
            for (int x = 12; x < image.width() - 12; ++x)
                if (qGray(image.pixel(x, y)) > body + 40)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    const QRect alone = indicatorCentre("waitingdialog-indicator");
    ASSERT_FALSE(alone.isEmpty());
    dialog.setButtonText("Cancel");
    dialog.setCanelVisible(true);
    QApplication::processEvents();
    const QRect withCancel = indicatorCentre("waitingdialog-indicator-cancel");
    ASSERT_FALSE(withCancel.isEmpty());
    const int tolerance = 4;
    EXPECT_NEAR(alone.center().x(), dialog.width() / 2, tolerance);
    EXPECT_NEAR(alone.center().y(), dialog.height() / 2, tolerance);
    EXPECT_NEAR(withCancel.center().x(), dialog.width() / 2, tolerance);
    // A quarter of the height is the middle of the upper half: 40 in a dialog 160 high, against 80
    // without the cancel row.
    EXPECT_NEAR(withCancel.center().y(), dialog.height() / 4, tolerance);
    dialog.hideWaitingDialog();
}

// In the shipped theme, too, the message shows in its level's colour: a warning or an
// error does not read like an ordinary message.
TEST_F(WaitingDialogTest, ShippedThemeKeepsTheLevelColour)
{
    widgettest::useShippedSheet();
    WaitingDialog dialog(&parent);
    const struct
    {
        WaitingDialog::TooltipLevel level;
        QColor colour;
        const char* picture;
    } levels[] = {{WaitingDialog::InfoLevel, Qt::white, nullptr},
                  {WaitingDialog::WarningLevel, Qt::yellow, "waitingdialog-level-warning"},
                  {WaitingDialog::ErrorLevel, Qt::red, "waitingdialog-level-error"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(int(l.level));
        dialog.showWaitingDialog("Synchronisation failed", l.level);
        QApplication::processEvents();
        QLabel* message = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == dialog.informativeText())
                message = label;
        ASSERT_NE(message, nullptr);
        // The text is drawn in the level's colour: its brightest pixel is that colour.
        QImage text(message->size(), QImage::Format_ARGB32_Premultiplied);
        text.fill(Qt::black);
        message->render(&text, QPoint(), QRegion(), QWidget::RenderFlags());
        QRgb brightest = qRgb(0, 0, 0);
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (qRed(text.pixel(x, y)) + qGreen(text.pixel(x, y)) + qBlue(text.pixel(x, y))
                    > qRed(brightest) + qGreen(brightest) + qBlue(brightest))
                    brightest = text.pixel(x, y);
        EXPECT_EQ(QColor(brightest), l.colour) << QColor(brightest).name().toStdString();
        if (l.picture) {
            QImage shown(dialog.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(QColor(29, 30, 33));
            dialog.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_TRUE(shown.save(tiventest::testOutputFile(QStringLiteral("korvowidgets"), l.picture + QStringLiteral(".png"))));
        }
        dialog.hideWaitingDialog();
    }
}

// Each indicator size shows its own image: the dialog's size hint grows from small to
// medium to large.
TEST_F(WaitingDialogTest, EachIndicatorSizeShowsItsOwnImage)
{
    WaitingDialog dialog(&parent);
    QList<QSize> hints;
    for (auto size : {WaitingDialog::SmallIndicator, WaitingDialog::MediumIndicator, WaitingDialog::LargeIndicator}) {
        dialog.setIndicatorSize(size);
        hints << dialog.sizeHint();
        EXPECT_FALSE(hints.last().isEmpty()) << int(size);
    }
    EXPECT_LT(hints.at(0).width(), hints.at(1).width());
    EXPECT_LT(hints.at(1).width(), hints.at(2).width());
    // A value outside the three sizes, cast in to reach the fallback; it follows the large size,
    // so keeping the previous image would fail too.
    dialog.setIndicatorSize(WaitingDialog::IndicatorSize(7));
    EXPECT_EQ(dialog.sizeHint(), hints.at(0)) << "an unknown size shows the small image";
}

} // namespace

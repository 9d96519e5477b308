// Small widgets: the refresh-rate popup closing on a choice or on focus loss, the ticker's
// scroll step and where it draws, and the group widget's labels. Pictures go to
// <build>/test-output/korvowidgets/.
#include "widgettestsupport.h"

#include <korvowidgets/checkboxdelegate.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/npushbuttonicon.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/screenheaderitem.h>
#include <korvowidgets/textbesideicon.h>
#include <korvowidgets/textundericon.h>
#include <korvowidgets/touchcheckbox.h>
#include <korvowidgets/textticker.h>

#include <model/auxscreen.h>
#include <model/device.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// The using-declaration makes updateIndex public here, so a test can take each scroll step by hand
// instead of waiting for the ticker's 1000 ms timer.
class SteppedTicker : public TextTicker
{
public:
    using TextTicker::TextTicker;
    using TextTicker::updateIndex;
};

// The first column, from the left, holding a pixel other than the one at the top-left corner.
int firstInkColumn(const QImage& image)
{
    // The corner pixel stands for the background, so the result is only right when nothing is
    // drawn at (0, 0). The image must not be empty.
    const QRgb ground = image.pixel(0, 0);
    // Columns are the outer loop, so the first differing pixel found lies in the leftmost inked
    // column, whatever its height.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != ground)
                return x;
        }
    }
    // A picture of one colour gives -1, which fails the lower bound of the centring test below as
    // long as its text is clearly narrower than the label.
    return -1;
}

} // namespace

TEST(RefreshPopupClosing, aChosenRateIsReportedAndClosesThePopupAsDoesLosingTheFocus)
{
    widgettest::useShippedSheet();
    // Created without a parent, so the unique_ptr is the popup's owner and deletes it at the end
    // of the test.
    std::unique_ptr<FreshRateSelectedWidget> popup(FreshRateSelectedWidget::createStandard(nullptr));
    EXPECT_EQ(popup->size(), QSize(255, 410));
    ASSERT_EQ(popup->buttonGroup()->buttons().size(), 19);
    // The starting rate differs from the one clicked below, so the report stems from a real change
    // of choice.
    popup->setCurrentFreshRate(60.f);
    popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
    widgettest::savePng(popup.get(), QStringLiteral("refreshpopup-standard"));

    // The spy is set up after setCurrentFreshRate, so whatever that call may emit is not counted.
    QSignalSpy changed(popup.get(), &FreshRateSelectedWidget::signal_freshRateChanged);
    // Index 3 depends on the order in which the buttons were added to the group. The text check
    // after it stops the test if that order changes.
    QAbstractButton* rate = popup->buttonGroup()->buttons().at(3);
    ASSERT_EQ(rate->text(), QStringLiteral("29.97"));
    QTest::mouseClick(rate, Qt::LeftButton);
    ASSERT_EQ(changed.size(), 1);
    // The rate travels as a float, and 29.97 has no exact binary form, hence the comparison with a
    // tolerance.
    EXPECT_FLOAT_EQ(changed.first().first().toFloat(), 29.97f);
    EXPECT_EQ(popup->buttonGroup()->checkedButton(), rate);
    EXPECT_FALSE(popup->isVisible());

    // A null button reports nothing and leaves the popup as it is.
    popup->show();
    // The click above closed the popup, so it is shown again first; otherwise staying visible
    // could not be told from staying closed.
    popup->slot_buttonClicked(nullptr);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(popup->isVisible());

    // The event is built and sent by hand, which delivers it at once and does not depend on the
    // window system moving the focus. The count staying at 1 shows that closing this way reports
    // no rate.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(popup.get(), &out);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(changed.size(), 1);
}

TEST(TickerStep, aTooWideTextMovesOneCharacterAStepAndStartsAgainOnceTheScrolledPartIsWider)
{
    SteppedTicker ticker;
    ticker.setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    const QFontMetrics fm = ticker.fontMetrics();
    // Exactly as wide as the first four characters: at four scrolled off it does not start again yet.
    const int firstFour = fm.horizontalAdvance(QLatin1Char('A')) + fm.horizontalAdvance(QLatin1Char('B'))
                          + fm.horizontalAdvance(QLatin1Char('C')) + fm.horizontalAdvance(QLatin1Char('D'));
    // The width is derived from the ticker's own font metrics, so the test holds for whatever font
    // the machine supplies. The assert after it catches a size limit that would alter the
    // requested width.
    ticker.resize(firstFour, 40);
    ASSERT_EQ(ticker.width(), firstFour);
    // The step after which the characters scrolled off are wider than the label.
    int scrolled = 0;
    // Counts the steps up to the restart. The comparison is <=, so with a width of exactly A+B+C+D
    // the loop does not end at four characters but adds the E as well, and wrapAt becomes 5: steps
    // 1 to 4 give the indexes 1 to 4, and step 5 gives 0.
    int wrapAt = 0;
    while (scrolled <= ticker.width())
        scrolled += fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOP").at(wrapAt++));
    // With wrapAt at 1 the loop below would run no step at all and prove nothing.
    ASSERT_GT(wrapAt, 1);
    for (int step = 1; step < wrapAt; ++step) {
        ticker.updateIndex();
        EXPECT_EQ(ticker.scrollIndex(), step);
    }
    // This is step number wrapAt, the first at which the characters scrolled off are wider than
    // the label.
    ticker.updateIndex();
    EXPECT_EQ(ticker.scrollIndex(), 0);

    // A new text keeps the index; an empty text stops the steps where they are.
    ticker.updateIndex();
    // The index is 1 at this point, from the single step after the restart, so keeping it can be
    // told from a reset to 0.
    ticker.setText(QStringLiteral("QRSTUVWXYZ0123456789"));
    EXPECT_EQ(ticker.scrollIndex(), 1);
    ticker.setText(QString());
    ticker.updateIndex();
    EXPECT_EQ(ticker.scrollIndex(), 1);
    // An empty text holds the index still, but the timer goes on running, so a later text can
    // scroll without the timer being started again.
    EXPECT_TRUE(ticker.timer()->isActive());
    EXPECT_EQ(ticker.timer()->interval(), 1000);
}

TEST(TickerStep, aScrolledTextIsDrawnFromItsIndexAtTheLeftAndAFittingTextCentred)
{
    widgettest::useShippedSheet();
    SteppedTicker scrolled;
    scrolled.setFixedSize(60, 40);
    scrolled.setText(QStringLiteral("WXYZ long preset name"));
    // Three steps take W, X and Y off the left, which leaves "Z long preset name", the whole text
    // of the second ticker.
    for (int i = 0; i < 3; ++i)
        scrolled.updateIndex();
    ASSERT_EQ(scrolled.scrollIndex(), 3);
    SteppedTicker tail;
    tail.setFixedSize(60, 40);
    tail.setText(QStringLiteral("Z long preset name"));
    // The second ticker was not stepped, so it draws from index 0. Equal pictures mean that the
    // scrolled text starts at the same left edge as an unscrolled one; this needs the same size,
    // font and style sheet on both.
    EXPECT_EQ(scrolled.grab().toImage(), tail.grab().toImage());
    widgettest::savePng(&scrolled, QStringLiteral("textticker-scrolled"));

    TextTicker centred;
    centred.setFixedSize(120, 40);
    centred.setText(QStringLiteral("Key"));
    const int textWidth = centred.fontMetrics().horizontalAdvance(QStringLiteral("Key"));
    const int ink = firstInkColumn(centred.grab().toImage());
    // Centred text starts at half the free width. For a text 30 pixels wide that is (120 - 30) / 2
    // = 45, and ink is accepted from column 44 to 51; the one pixel below allows for rounding.
    EXPECT_GE(ink, (120 - textWidth) / 2 - 1);
    // The first glyph's own bearing keeps its ink a few pixels right of where it is drawn.
    EXPECT_LE(ink, (120 - textWidth) / 2 + 6);
}

TEST(GroupLabels, hidingTheTipLeavesTheTitleAtTheLeftAndEachLabelAnswersForItself)
{
    widgettest::useShippedSheet();
    GroupWidget group;
    group.setTitle(QStringLiteral("Colour"));
    group.setTip(QStringLiteral("applies to every layer"));
    group.resize(300, 30);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    EXPECT_EQ(group.title(), QStringLiteral("Colour"));
    EXPECT_EQ(group.tip(), QStringLiteral("applies to every layer"));
    EXPECT_TRUE(group.isTitleVisible());
    EXPECT_TRUE(group.isTipVisible());
    // The labels are found by their object names, so renaming them in the widget makes these
    // lookups return null and ends the test at the asserts.
    auto* title = group.findChild<QLabel*>(QStringLiteral("Title"));
    auto* tip = group.findChild<QLabel*>(QStringLiteral("Tip"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(title->x(), tip->x());

    group.setTipVisible(false);
    EXPECT_FALSE(group.isTipVisible());
    EXPECT_TRUE(group.isTitleVisible());
    // Hiding a label only marks the layout as out of date. Activating it moves the remaining label
    // now, rather than at a later pass of the event loop, so x() is already the new position.
    group.layout()->activate();
    EXPECT_EQ(title->x(), 0);
    widgettest::savePng(&group, QStringLiteral("groupwidget-titleonly"));

    // The reverse case: with the title hidden, the tip takes over the left edge.
    group.setTipVisible(true);
    group.setTitleVisible(false);
    EXPECT_FALSE(group.isTitleVisible());
    EXPECT_TRUE(group.isTipVisible());
    group.layout()->activate();
    EXPECT_EQ(tip->x(), 0);
    // Hidden with its parent, a label still answers as shown.
    group.hide();
    // QWidget::isVisible is false for a child of a hidden parent, so these answers have to come
    // from each label's own hidden state.
    EXPECT_TRUE(group.isTipVisible());
    EXPECT_FALSE(group.isTitleVisible());
}

TEST(IconButtonPictures, hoverAndLeaveSwapThePicturesExceptWhileMarkedCurrent)
{
    widgettest::useShippedSheet();
    const QString normal = QStringLiteral(":/utils/images/icon_checkbox_off.png");
    const QString hover = QStringLiteral(":/utils/images/icon_arrow_up_hover.png");
    const QString current = QStringLiteral(":/utils/images/icon_checkbox_on.png");
    for (const QString& path : {normal, hover, current}) {
        // A picture missing from the resources loads as a null pixmap, and two null images compare
        // equal. Without this check the comparisons below could pass with no picture shown.
        ASSERT_FALSE(QPixmap(path).isNull()) << path.toStdString();
    }
    NPushButtonIcon button;
    // The pictures are handed over as dynamic properties looked up by name, so these three names
    // have to match the ones the button reads.
    button.setProperty("normal", normal);
    button.setProperty("hover", hover);
    button.setProperty("checked-pressed", current);
    button.setText(QStringLiteral("Output"));
    // The text goes to a child label, found further down, and the button's own text stays empty;
    // otherwise it would be drawn a second time by the button itself.
    EXPECT_TRUE(button.text().isEmpty());
    // The theme draws an unmarked button by this property.
    EXPECT_TRUE(button.property("PushButtonIcon").toBool());
    // Compares pixels, so it does not matter which pixmap object the label holds. It does rely on
    // the label showing the picture at its original size.
    const auto shows = [&](const QString& path) {
        return button.iconLabel()->pixmap(Qt::ReturnByValue).toImage() == QPixmap(path).toImage();
    };
    QLabel* text = nullptr;
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Output"))
            text = label;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->property("PushButtonIconText").toBool());
    // Enter and leave are sent as plain events, so the result does not depend on where the real
    // mouse pointer is.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(shows(hover));
    QApplication::sendEvent(&button, &leave);
    EXPECT_TRUE(shows(normal));

    button.setCurPressed();
    EXPECT_TRUE(shows(current));
    EXPECT_TRUE(button.isFlat());
    // Marking the button current also clears the property on its text label; setCurPressedOff has
    // to restore it, as the end of the test checks.
    EXPECT_FALSE(text->property("PushButtonIconText").toBool());
    // Both events are sent before looking, because either one could replace the current picture:
    // enter with the hover one, leave with the normal one.
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    EXPECT_TRUE(shows(current)) << "the current mark keeps its picture";
    button.resize(220, 40);
    widgettest::savePng(&button, QStringLiteral("npushbuttonicon-current-after-hover"));

    // Taking the mark off goes back to the normal picture, not to the hover one, and hovering
    // works again from then on.
    button.setCurPressedOff();
    EXPECT_TRUE(shows(normal));
    EXPECT_FALSE(button.isFlat());
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(shows(hover));
    EXPECT_TRUE(text->property("PushButtonIconText").toBool());
}

TEST(IconButtonPictures, theIconUnderTheTextClicksAndTogglesTheOuterButton)
{
    widgettest::useShippedSheet();
    TextUnderIcon under;
    under.setText(QStringLiteral("Take"));
    under.setIcon(QIcon(QStringLiteral(":/utils/images/icon_checkbox_on.png")));
    EXPECT_TRUE(under.iconToolbutton()->autoFillBackground());
    under.setWidgetCheckable(true);
    EXPECT_TRUE(under.isCheckable());
    EXPECT_TRUE(under.iconToolbutton()->isCheckable());
    QSignalSpy clicked(&under, &QToolButton::clicked);
    // The click is made on the inner button, yet the outer one must report it exactly once.
    // Passing it on twice would also toggle the outer button twice and leave it unchecked.
    under.iconToolbutton()->click();
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(under.isChecked());
    under.setWidgetCheckable(false);
    EXPECT_FALSE(under.iconToolbutton()->isCheckable());
    under.resize(100, 100);
    widgettest::savePng(&under, QStringLiteral("textundericon"));
    // The text row stands below the icon row.
    auto* label = under.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Take"));
    // QRect::bottom is y + height - 1, so >= lets the label touch the icon row but not overlap it
    // by more than that last pixel line.
    EXPECT_GE(label->y(), under.iconToolbutton()->geometry().bottom());

    TextBesideIcon beside;
    beside.setText(QStringLiteral("Devices"));
    EXPECT_EQ(beside.text(), QStringLiteral("Devices"));
    beside.setWidgetCheckable(true);
    EXPECT_TRUE(beside.iconToolbutton()->isCheckable());
    beside.resize(200, 40);
    beside.show();
    // Even with a negative margin the icon is expected at x 0, so it is not pushed out past the
    // left edge.
    beside.setLeftMargin(-5);
    beside.layout()->activate();
    EXPECT_EQ(beside.iconToolbutton()->x(), 0);
    EXPECT_GT(beside.textLabel()->x(), beside.iconToolbutton()->geometry().right());
}

TEST(TouchCheckBoxRow, theLabelStandsBeforeTheButtonUntilTheRowIsTurned)
{
    widgettest::useShippedSheet();
    TouchCheckBox box(nullptr, TouchCheckBox::LeftToRight);
    box.setText(QStringLiteral("Loop"));
    EXPECT_EQ(box.text(), QStringLiteral("Loop"));
    box.resize(160, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Loop"));
    EXPECT_LT(label->x(), box.button()->x());
    EXPECT_EQ(box.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    QSignalSpy clicked(&box, &TouchCheckBox::clicked);
    QTest::mouseClick(box.button(), Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1);
    // The signal carries the new checked state, true after the first click on an unchecked box.
    EXPECT_TRUE(clicked.first().first().toBool());
    EXPECT_TRUE(box.isChecked());

    // The direction changes where the row's parts stand, not the parts themselves, so the label
    // pointer stays good. The layout is activated to have the new positions at once.
    box.setLayoutDirection(QBoxLayout::RightToLeft);
    box.layout()->activate();
    EXPECT_GT(label->x(), box.button()->x());
    widgettest::savePng(&box, QStringLiteral("touchcheckbox-turned"));

    // A box that is not checkable still reports clicks, so the count goes on to 2.
    box.setCheckable(false);
    QTest::mouseClick(box.button(), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_FALSE(box.button()->isCheckable());
}

TEST(CheckBoxCells, onlyTheFirstColumnDrawsTheBoxCheckedWhenTheRowIsCheckedOrLocked)
{
    widgettest::useShippedSheet();
    // The rows stand for the three states: row 0 is checked through Qt::UserRole, row 1 is
    // unchecked, and row 2 is locked through Qt::UserRole + 1 with no checked value of its own.
    // Cell (0, 1) is also given true, so a box drawn in the second column would make it differ
    // from the empty cell (1, 1).
    QStandardItemModel model(3, 2);
    model.setData(model.index(0, 0), true, Qt::UserRole);
    model.setData(model.index(0, 1), true, Qt::UserRole);
    model.setData(model.index(1, 0), false, Qt::UserRole);
    model.setData(model.index(2, 0), true, Qt::UserRole + 1);
    QTableView view;
    CheckBoxDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(300, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage drawn = view.viewport()->grab().toImage();
    widgettest::savePng(&view, QStringLiteral("checkboxdelegate-rows"));
    const auto cell = [&](int row, int column) {
        // visualRect is in viewport coordinates, which is why the viewport and not the whole view
        // was grabbed. One pixel is trimmed from each side so that grid lines and cell borders do
        // not count as a difference.
        return drawn.copy(view.visualRect(model.index(row, column)).adjusted(1, 1, -1, -1));
    };
    EXPECT_NE(cell(0, 0), cell(1, 0)) << "checked and unchecked boxes look alike";
    EXPECT_NE(cell(2, 0), cell(1, 0)) << "a locked row is drawn as checked";
    EXPECT_NE(cell(2, 0), cell(0, 0)) << "a locked row is drawn disabled";
    EXPECT_EQ(cell(0, 1), cell(1, 1)) << "the second column draws no box";
}

// Gives the header tests a device with two AUX screens, one whose name fits the header and one
// whose name has to be shortened.
class HeaderItemName : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        device->addAuxScreen()->setName(QStringLiteral("AUX 1"));
        device->addAuxScreen()->setName(QStringLiteral("An auxiliary screen with a long name"));
    }
    std::shared_ptr<Model::Device> device;
};

TEST_F(HeaderItemName, aLongNameIsShortenedWithItsWholeNameAsTipAndAGoneScreenChangesNothing)
{
    widgettest::useShippedSheet();
    const auto auxes = device->getAuxScreens();
    ScreenHeaderItem header(auxes.at(0), nullptr);
    EXPECT_EQ(header.size(), QSize(84, 38));
    EXPECT_TRUE(header.isCheckable());
    EXPECT_EQ(header.text(), QStringLiteral("AUX 1"));
    EXPECT_TRUE(header.toolTip().isEmpty());

    header.setScreen(auxes.at(1));
    // The header's text must differ from the full name, which then has to be found in the tip.
    EXPECT_NE(header.text(), auxes.at(1)->getName());
    EXPECT_TRUE(header.text().endsWith(QChar(0x2026))) << header.text().toStdString();
    // The shortened text must fit into 84 - 8 = 76 pixels, measured in the header's own font.
    EXPECT_LE(header.fontMetrics().horizontalAdvance(header.text()), 84 - 8);
    EXPECT_EQ(header.toolTip(), auxes.at(1)->getName());
    widgettest::savePng(&header, QStringLiteral("screenheaderitem-elided"));

    // An expired screen is not taken; the header keeps its screen and text.
    std::weak_ptr<Model::ScreenBase> gone;
    {
        // The device holds the only lasting reference to its screen, so both are gone at the
        // closing brace and the weak pointer expires.
        auto lost = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        gone = lost->addAuxScreen();
    }
    ASSERT_TRUE(gone.expired());
    const QString before = header.text();
    header.setScreen(gone);
    EXPECT_EQ(header.text(), before);
    EXPECT_EQ(header.screen().lock(), auxes.at(1));

    // Returning to a short name must also clear the tip left by the long one.
    header.setScreen(auxes.at(0));
    EXPECT_EQ(header.text(), QStringLiteral("AUX 1"));
    EXPECT_TRUE(header.toolTip().isEmpty());
}

TEST(DropKey, aKeyTakesDragsAndIgnoresThoseWithoutACommandItem)
{
    QzDropButton key;
    key.setProperty("entry", "ScreenCommand");
    // Without this the window never offers the key a drag.
    EXPECT_TRUE(key.acceptDrops());
    // The text reads much like a command entry but travels as plain text, so the key has to judge
    // by the kind of data and not by its wording. The events only point to this object, so it has
    // to outlive both of them.
    QMimeData text;
    text.setText(QStringLiteral("ScreenCommand,SCREEN_01"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&key, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QSignalSpy swapped(&key, &QzDropButton::signal_swapKey);
    // The drop is sent even though the drag was refused, to check that the drop handler makes its
    // own test and reports no swap.
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&key, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(swapped.isEmpty());
}

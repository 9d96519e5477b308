/*
 * Exercises the small widgets of the library one behaviour at a time: a test builds the widget on
 * the stack, drives it through setters, simulated clicks or events sent straight to it, and reads
 * the result from accessors, dynamic properties or signal spies. A spy created after the set-up
 * counts just what the following steps cause. Where a mouse click is aimed at a view's viewport,
 * the test first waits until the window is exposed, because the click positions are computed from
 * the laid-out view.
 */
#include "widgettestsupport.h"

#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/checkboxdelegate.h>
#include <korvowidgets/checkboxheaderview.h>
#include <korvowidgets/frameline.h>
#include <korvowidgets/framesupplementdisplaywidget.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/inavigationsubwidget.h>
#include <korvowidgets/labelex.h>
#include <korvowidgets/ndoubleradiobutton.h>
#include <korvowidgets/npushbuttonicon.h>
#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/textbesideicon.h>
#include <korvowidgets/textundericon.h>
#include <korvowidgets/touchcheckbox.h>
#include <korvowidgets/touchgraphicsview.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// A page that counts its retranslations and lifts the leave flag into public reach, so that a test
// can watch both from outside the class.
class CountingPage : public ICenterWidget
{
public:
    using ICenterWidget::ICenterWidget;
    using ICenterWidget::isLevave;
    void retranslateUi() override { ++retranslated; }
    int retranslated = 0;
};

// The page starts out as left. Entering twice and leaving once ends in the left state again, so
// the flag is a state and not a count of entries.
TEST(CenterWidget, LeaveFlagHooksAndCast)
{
    CountingPage page("Mode.Central");
    EXPECT_TRUE(page.isLevave());
    page.enterWindow();
    page.enterWindow();
    EXPECT_FALSE(page.isLevave());
    page.leaveWindow();
    EXPECT_TRUE(page.isLevave());
    page.resize(300, 200);
    // The mask covers the page's current size from its own origin, hence 300 by 200 right after
    // the resize.
    EXPECT_EQ(page.getMaskRect(), QRect(0, 0, 300, 200));
    QEvent language(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the count can be read at once. Exactly 1 also shows
    // that the resize, enter and leave calls above retranslated nothing.
    QApplication::sendEvent(&page, &language);
    EXPECT_EQ(page.retranslated, 1);
    EXPECT_EQ(page.id(), Zelk::Utils::Id("Mode.Central"));

    QObject* asPage = &page;
    INavigationSubWidget navigation("Navi");
    QObject* other = &navigation;
    // The pointers are plain QObject pointers so that the casts are decided at run time by the
    // meta-objects. A navigation widget passes as a side bar widget but not as a centre page.
    EXPECT_NE(qobject_cast<ICenterWidget*>(asPage), nullptr);
    EXPECT_EQ(qobject_cast<ICenterWidget*>(other), nullptr);
    EXPECT_NE(qobject_cast<ISideBarSubWidget*>(other), nullptr);
}

TEST(Labels, WrapLabelElidesAndEmpties)
{
    QWrapLabel label;
    label.resize(400, 20);
    label.show();
    label.setText("Input name");
    EXPECT_EQ(label.text(), QString("Input name"));
    // At half the needed width, text() returns the shortened text that is shown, not the one that
    // was set. Dropping the three dots must leave a true beginning of the original.
    label.resize(label.fontMetrics().horizontalAdvance("Input name") / 2, 20);
    EXPECT_TRUE(label.text().endsWith("...")) << label.text().toStdString();
    EXPECT_TRUE(QString("Input name").startsWith(label.text().chopped(3)));
    // Two pixels leave no room even for the dots, so the text becomes empty instead of a lone
    // "...".
    label.resize(2, 20);
    EXPECT_TRUE(label.text().isEmpty());
}

TEST(Labels, LabelExTooltipAndRadioValue)
{
    LabelEx label;
    label.resize(5, 20);
    label.setText("A long clickable text");
    EXPECT_EQ(label.toolTip(), QString("A long clickable text"));
    // The same text set a second time leaves no tip, although the test did not widen the label in
    // between: the tip depends on the call as well as on the width.
    label.setText("A long clickable text");
    EXPECT_TRUE(label.toolTip().isEmpty());

    NDoubleRadioButton radio;
    // -1 means that neither button has been chosen yet.
    EXPECT_EQ(radio.getValue(), -1);
    QSignalSpy spy(&radio, &NDoubleRadioButton::sig_ValueChange);
    // A value set by code is read back as 1 when 5 was given, and it is not reported. Only the
    // click further down reaches the spy, with 0 for the plus button.
    radio.setValue(5);
    EXPECT_EQ(radio.getValue(), 1);
    EXPECT_EQ(spy.count(), 0);
    radio.plusButton()->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

TEST(Buttons, IconClickClicksOuterButtonOnce)
{
    TextBesideIcon button;
    button.setWidgetCheckable(true);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    // The icon is a button inside the button. Its click must be passed on exactly once: a second
    // pass would toggle the checkable outer button back and leave it unchecked.
    button.iconToolbutton()->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(button.isChecked());
    button.setIconSize(QSize(24, 24));
    EXPECT_EQ(button.iconToolbutton()->size(), QSize(24, 24));

    TextUnderIcon under;
    // Here the icon size is read from the inner button's iconSize, while the button with the text
    // beside it gives its inner button that size as a whole.
    under.setIconSize(QSize(24, 24));
    EXPECT_EQ(under.iconToolbutton()->iconSize(), QSize(24, 24));
    QSignalSpy underClicked(&under, &QToolButton::clicked);
    under.iconToolbutton()->click();
    EXPECT_EQ(underClicked.count(), 1);
}

TEST(Buttons, LeftMarginMovesTheIcon)
{
    TextBesideIcon button;
    button.resize(200, 40);
    button.show();
    // Activating the layout applies the geometry now, without waiting for the event loop, so the
    // icon's position can be read on the next line: 15 by default, then the margin that was set.
    button.layout()->activate();
    EXPECT_EQ(button.iconToolbutton()->x(), 15);
    button.setLeftMargin(30);
    button.layout()->activate();
    EXPECT_EQ(button.iconToolbutton()->x(), 30);
}

TEST(Buttons, AdaptButtonAndCurrentMark)
{
    AdaptButton adapt;
    adapt.setButtonText(QString());
    // The width is the text's advance plus 32 pixels, and an empty text has an advance of 0.
    EXPECT_EQ(adapt.width(), 32);
    adapt.setButtonText("Add device");
    EXPECT_EQ(adapt.width(), adapt.fontMetrics().horizontalAdvance("Add device") + 32);

    NPushButtonIcon icon;
    // The pictures are handed over as dynamic properties, one file name per state.
    icon.setProperty("normal", ":/utils/images/icon_checkbox_off.png");
    icon.setProperty("hover", ":/utils/images/icon_arrow_up_hover.png");
    icon.setProperty("checked-pressed", ":/utils/images/icon_checkbox_on.png");
    widgettest::installDarkTheme();
    icon.setCurPressed();
    EXPECT_FALSE(icon.property("PushButtonIcon").toBool());
    // The cache key identifies the pixmap's content, so an equal key after the enter event proves
    // that hovering did not replace the picture of the button marked as current.
    const qint64 pressedKey = icon.iconLabel()->pixmap(Qt::ReturnByValue).cacheKey();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&icon, &enter);
    EXPECT_EQ(icon.iconLabel()->pixmap(Qt::ReturnByValue).cacheKey(), pressedKey);
    icon.setCurPressedOff();
    EXPECT_TRUE(icon.property("PushButtonIcon").toBool());
    // With the mark taken off, hovering swaps the picture again. A path without a file gives a
    // null pixmap instead of keeping the earlier picture.
    icon.setProperty("hover", "/no/such/file.png");
    QApplication::sendEvent(&icon, &enter);
    EXPECT_TRUE(icon.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
}

TEST(RefreshPopup, ExactRateAndMaximum)
{
    FreshRateSelectedWidget popup;
    for (float rate : standardRefreshRates())
        popup.addPresetResolutionRatioData(rate);
    ASSERT_EQ(popup.buttonGroup()->buttons().size(), 19);
    popup.setCurrentFreshRate(59.94f);
    ASSERT_NE(popup.buttonGroup()->checkedButton(), nullptr);
    EXPECT_EQ(popup.buttonGroup()->checkedButton()->text(), QString("59.94"));
    // No label reads 59.9, yet 59.94 is the button found checked after it.
    popup.setCurrentFreshRate(59.9f);
    EXPECT_EQ(popup.buttonGroup()->checkedButton()->text(), QString("59.94"));
    // The limit hides the faster rates, here 8 of the 19 buttons. isHidden() tells about the
    // button's own flag, so the popup need not be shown for this.
    popup.setMaxFreshRate(60.f);
    QStringList hidden;
    for (QAbstractButton* b : popup.buttonGroup()->buttons())
        if (b->isHidden())
            hidden << b->text();
    EXPECT_EQ(hidden, QStringList({"70", "71.93", "72", "75", "85", "100", "119.88", "120"}));

    QSignalSpy changed(&popup, &FreshRateSelectedWidget::signal_freshRateChanged);
    popup.buttonGroup()->buttons().at(7)->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(changed.at(0).at(0).toFloat(), 50.f);
}

TEST(FrameLines, FiveThreeLabelAndLine)
{
    QWidget parent;
    parent.resize(800, 600);
    auto* label = new FrameSupplementDisplayWidget(&parent);
    parent.show();
    // The width asked for is ignored and follows from the height at 5:3, so 300 gives 500. The
    // label then centres itself in the parent: (800 - 500) / 2 and (600 - 300) / 2 are both 150.
    label->resize(100, 300);
    EXPECT_EQ(label->size(), QSize(500, 300));
    EXPECT_EQ(label->pos(), QPoint(150, 150));
    // 301 * 5 / 3 is 501.67, and the fraction is cut off.
    label->resize(100, 301);
    EXPECT_EQ(label->width(), 501);

    QHBoxLayout layout;
    QWidget owner;
    // The function itself puts the line into the layout and sets the 8 pixels as its top and
    // bottom margins.
    QFrame* line = FrameLine::createHorizontalLine(&layout, &owner, 1, 8);
    EXPECT_EQ(line->maximumHeight(), 1);
    EXPECT_EQ(layout.contentsMargins(), QMargins(0, 8, 0, 8));
    EXPECT_EQ(layout.indexOf(line), 0);
}

TEST(CheckBoxTable, LockedRowKeepsStateAndHeaderCycles)
{
    QStandardItemModel model(2, 2);
    // UserRole holds the tick of a cell and UserRole + 1 its lock. Row 0 has no lock value and
    // counts as unlocked.
    model.setData(model.index(0, 0), false, Qt::UserRole);
    model.setData(model.index(1, 0), true, Qt::UserRole + 1);
    model.setData(model.index(1, 0), false, Qt::UserRole);
    QTableView view;
    CheckBoxDelegate delegate;
    auto* header = new CheckBoxHeaderView(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto click = [&](int row, int column) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(row, column)).center());
    };
    click(0, 0);
    EXPECT_TRUE(model.data(model.index(0, 0), Qt::UserRole).toBool());
    click(1, 0);
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::UserRole).toBool()) << "a locked row does not toggle";
    // Column 1 gets a tick value too, which shows that a click toggles the first column alone.
    model.setData(model.index(0, 1), false, Qt::UserRole);
    click(0, 1);
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::UserRole).toBool());

    // The spy stores its arguments as QVariant and needs the enum registered for that.
    qRegisterMetaType<Qt::CheckState>();
    QSignalSpy state(header, &CheckBoxHeaderView::stateChanged);
    header->onStateChanged(Qt::PartiallyChecked);
    EXPECT_EQ(state.count(), 0);
    const QPoint section0(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, section0);
    EXPECT_EQ(state.count(), 0);
    // From the partial state the first click goes to Checked and the second to Unchecked.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    ASSERT_EQ(state.count(), 2);
    EXPECT_EQ(state.at(0).at(0).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(state.at(1).at(0).value<Qt::CheckState>(), Qt::Unchecked);
}

TEST(TouchControls, CheckBoxAndTable)
{
    TouchCheckBox box;
    QSignalSpy clicked(&box, &TouchCheckBox::clicked);
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicked.count(), 0);
    box.button()->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(box.button()->size(), QSize(32, 30));

    TouchTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    table.resize(300, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // The cells hold no items, so it is the list of selected indexes that shows the right click
    // selected nothing.
    QTest::mouseClick(table.viewport(), Qt::RightButton, {}, table.visualRect(table.model()->index(1, 1)).center());
    EXPECT_TRUE(table.selectedItems().isEmpty());
    EXPECT_TRUE(table.selectionModel()->selectedIndexes().isEmpty());
}

} // namespace

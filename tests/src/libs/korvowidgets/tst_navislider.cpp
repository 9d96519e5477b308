#include "widgettestsupport.h"

#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/theming.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace Korvo::Widgets;

namespace {

NaviSliderContentButton* makeButton(const QString& text)
{
    auto* b = new NaviSliderContentButton;
    b->setCheckable(true);
    b->setText(text);
    b->setFixedSize(100, 40);
    return b;
}

class Strip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        strip.setOrientation(Qt::Horizontal);
        strip.resize(400, 100);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }

    QList<NaviSliderContentButton*> add(int n)
    {
        QList<NaviSliderContentButton*> list;
        for (int i = 0; i < n; ++i) {
            list << makeButton(QString::number(i));
            strip.addContentButton(list.last());
        }
        QApplication::processEvents();
        return list;
    }

    std::vector<int> ids() const
    {
        std::vector<int> v;
        for (QAbstractButton* b : strip.getContentButtons())
            v.push_back(strip.getContentButtonID(b));
        return v;
    }

    NaviSliderFrame strip;
};

TEST_F(Strip, EmptyStripShowsTips)
{
    EXPECT_FALSE(strip.tipsFrame()->isHidden());
    EXPECT_GE(strip.contentFrame()->width(), strip.contentScrollArea()->viewport()->width());
    add(1);
    EXPECT_TRUE(strip.tipsFrame()->isHidden());
    EXPECT_EQ(strip.getPredefinedNaviButton(NaviSliderFrame::NaviContent), nullptr);
    EXPECT_EQ(strip.getPredefinedNaviButton(NaviSliderFrame::NaviNext), strip.nextButton());
}

TEST_F(Strip, IdsStayUniqueAfterRemoval)
{
    auto buttons = add(3);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2}));
    QPointer<NaviSliderContentButton> removed = buttons.at(1);
    strip.removeItem(buttons.at(1));
    EXPECT_TRUE(removed.isNull()) << "a removed button is deleted";
    EXPECT_EQ(strip.hiddenButtonCount(), 0) << "not kept for reuse";
    strip.addContentButton(makeButton("new"));
    const std::vector<int> now = ids();
    EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), now.size());
    EXPECT_EQ(now, (std::vector<int>{0, 1, 2}));
}

TEST_F(Strip, NeighbourIsCheckedAfterRemoval)
{
    auto buttons = add(3);
    buttons.at(1)->setChecked(true);
    strip.removeItem(buttons.at(1));
    EXPECT_TRUE(buttons.at(2)->isChecked()) << "the button moving into its place";
    buttons.at(2)->setChecked(true);
    strip.removeItem(buttons.at(2));
    EXPECT_TRUE(buttons.at(0)->isChecked()) << "the new last one";
    strip.removeItem(buttons.at(0));
    EXPECT_EQ(strip.itemCount(), 0);
    EXPECT_FALSE(strip.tipsFrame()->isHidden());
}

TEST_F(Strip, HiddenPoolAndActivation)
{
    auto buttons = add(3);
    strip.setActivatedItem(3);
    strip.setActivatedItem(-1);
    EXPECT_EQ(strip.buttonGroup()->checkedButton(), nullptr);
    QSignalSpy toggled(&strip, &NaviSliderFrame::itemToggled);
    strip.setActivatedItem(buttons.at(1), false);
    EXPECT_TRUE(buttons.at(1)->isChecked());
    EXPECT_EQ(toggled.count(), 0);
    strip.contentButtonsHide();
    EXPECT_EQ(strip.itemCount(), 0);
    EXPECT_EQ(strip.hiddenButtonCount(), 3);
    EXPECT_FALSE(buttons.at(1)->isChecked());
}

TEST_F(Strip, ArrowsFollowTheScrollValue)
{
    add(8);
    QScrollBar* bar = strip.alongScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    EXPECT_FALSE(strip.prevButton()->isEnabled());
    EXPECT_TRUE(strip.nextButton()->isEnabled());
    bar->setValue(bar->maximum());
    EXPECT_TRUE(strip.prevButton()->isEnabled());
    EXPECT_FALSE(strip.nextButton()->isEnabled());
}

TEST_F(Strip, NextAndPreviousStepOneButton)
{
    auto buttons = add(8);
    QScrollBar* bar = strip.alongScrollBar();
    bar->setValue(0);
    strip.nextButton()->click();
    EXPECT_EQ(bar->value(), buttons.at(1)->x());
    strip.nextButton()->click();
    EXPECT_EQ(bar->value(), buttons.at(2)->x());
    strip.prevButton()->click();
    EXPECT_LT(bar->value(), buttons.at(2)->x());
    for (int i = 0; i < 10; ++i)
        strip.prevButton()->click();
    EXPECT_EQ(bar->value(), 0) << "the previous arrow stops at the first button";
}

TEST_F(Strip, CheckingScrollsHiddenButtonsIntoView)
{
    auto buttons = add(8);
    QScrollBar* bar = strip.alongScrollBar();
    bar->setValue(0);
    buttons.at(0)->setChecked(true);
    EXPECT_EQ(bar->value(), 0);
    buttons.at(5)->setChecked(true);
    EXPECT_EQ(bar->value(), buttons.at(5)->x());
    buttons.at(7)->setChecked(true);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Two buttons that do not fit are enough for the next arrow to step to the second.
TEST_F(Strip, NextStepsWithTwoButtonsThatOverflow)
{
    strip.resize(220, 100);
    auto buttons = add(2);
    QScrollBar* bar = strip.alongScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    QToolButton* next = strip.nextButton();
    QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());
    EXPECT_EQ(bar->value(), qMin(buttons.at(1)->x(), bar->maximum()));
}

// From the end of the strip the previous arrow takes the last button wholly out of view
// and shows the one before it whole.
TEST_F(Strip, PreviousFromTheEndHidesTheLastButtonWhole)
{
    auto buttons = add(8);
    QScrollBar* bar = strip.alongScrollBar();
    bar->setValue(bar->maximum());
    QToolButton* prev = strip.prevButton();
    QTest::mouseClick(prev, Qt::LeftButton, Qt::NoModifier, prev->rect().center());
    const int viewEnd = bar->value() + strip.contentScrollArea()->viewport()->width(); // first pixel past the view
    EXPECT_LE(viewEnd, buttons.at(7)->x());
    EXPECT_GT(viewEnd, buttons.at(6)->geometry().right());
}

// Each arrow or action button is shown and hidden on its own; the others keep their state.
TEST_F(Strip, OneNaviButtonIsShownOrHiddenAlone)
{
    const NaviSliderFrame::NaviWidgetType types[] = {NaviSliderFrame::NaviAdd, NaviSliderFrame::NaviPrev,
                                                     NaviSliderFrame::NaviNext, NaviSliderFrame::NaviClear};
    for (NaviSliderFrame::NaviWidgetType type : types) {
        strip.setNaviButtonVisible(type, false);
        for (NaviSliderFrame::NaviWidgetType other : types)
            EXPECT_EQ(strip.getPredefinedNaviButton(other)->isHidden(), other == type) << type << " hidden, " << other;
        strip.setNaviButtonVisible(type, true);
    }
}

// A button may be put before any of the strip's own widgets, the first one included; a
// widget that is not in the strip gives none.
TEST_F(Strip, ButtonsAreInsertedBeforeTheGivenWidget)
{
    QToolButton* add = strip.getPredefinedNaviButton(NaviSliderFrame::NaviAdd);
    ASSERT_EQ(strip.mainLayout()->indexOf(add), 0);
    QToolButton* first = strip.insertNaviButton(add);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(strip.mainLayout()->indexOf(first), 0);
    EXPECT_EQ(strip.mainLayout()->indexOf(add), 1);
    QToolButton* beforeNext = strip.insertNaviButton(strip.nextButton());
    ASSERT_NE(beforeNext, nullptr);
    EXPECT_EQ(strip.mainLayout()->indexOf(beforeNext) + 1, strip.mainLayout()->indexOf(strip.nextButton()));
    QWidget elsewhere;
    EXPECT_EQ(strip.insertNaviButton(&elsewhere), nullptr);
    EXPECT_EQ(strip.insertNaviButton(static_cast<QWidget*>(nullptr)), nullptr);
}

// Removing or hiding a button that is not (or no longer) in the strip changes nothing:
// it is neither deleted nor pooled a second time.
TEST_F(Strip, ButtonsNotInTheStripAreLeftAlone)
{
    auto buttons = add(2);
    QPointer<NaviSliderContentButton> foreign = makeButton("foreign");
    strip.removeItem(foreign);
    ASSERT_FALSE(foreign.isNull()) << "a button the strip does not hold is not deleted";
    strip.contentButtonsHide(foreign.data());
    EXPECT_EQ(strip.hiddenButtonCount(), 0);
    strip.contentButtonsHide(buttons.at(0));
    strip.contentButtonsHide(buttons.at(0));
    EXPECT_EQ(strip.hiddenButtonCount(), 1);
    EXPECT_EQ(strip.itemCount(), 1);
    delete foreign.data();
}

// A horizontal strip grows along only: however many buttons it holds, its content is no
// taller than its scroll area.
TEST_F(Strip, HorizontalContentKeepsToTheViewsHeight)
{
    add(8);
    QScrollArea* area = strip.contentScrollArea();
    ASSERT_GT(strip.alongScrollBar()->maximum(), 0);
    EXPECT_LE(strip.contentFrame()->height(), area->height());
}

// In a view narrower than one button the last button can start at the view's edge while
// the strip still scrolls further: the next arrow there keeps to the last button.
TEST_F(Strip, NextKeepsToTheLastButtonOfAViewNarrowerThanAButton)
{
    strip.setNaviButtonFixedSize(QSize(10, 10));
    strip.resize(140, 100);
    QList<NaviSliderContentButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << makeButton(QString::number(i));
        buttons.last()->setFixedSize(200, 40);
        strip.addContentButton(buttons.last());
    }
    QApplication::processEvents();
    ASSERT_LT(strip.contentScrollArea()->viewport()->width(), buttons.at(2)->width());
    QScrollBar* bar = strip.alongScrollBar();
    bar->setValue(buttons.at(2)->x());
    ASSERT_EQ(bar->value(), buttons.at(2)->x());
    ASSERT_TRUE(strip.nextButton()->isEnabled());
    strip.nextButton()->click();
    EXPECT_EQ(bar->value(), buttons.at(2)->x());
}

TEST(StripSmall, NextAndPreviousNeedTwoButtons)
{
    NaviSliderFrame strip;
    strip.setOrientation(Qt::Vertical);
    auto* only = makeButton("x");
    strip.addContentButton(only);
    const int before = strip.alongScrollBar()->value();
    strip.nextButton()->click();
    strip.prevButton()->click();
    EXPECT_EQ(strip.alongScrollBar()->value(), before);
}

// With fewer than two buttons the arrows have no button to step to. In a view narrower
// than its only button the strip still scrolls and the next arrow is enabled: clicking the
// arrows then scrolls and checks nothing. An empty strip gets the same clicks.
TEST_F(Strip, ArrowsWithFewerThanTwoButtonsStepNowhere)
{
    strip.setNaviButtonFixedSize(QSize(10, 10));
    strip.resize(140, 100);
    QApplication::processEvents();
    QScrollBar* bar = strip.alongScrollBar();
    const auto clickBoth = [&] {
        emit strip.nextButton()->clicked();
        emit strip.prevButton()->clicked();
    };
    // Empty: the arrows are disabled, so their clicked signals stand for the clicks.
    ASSERT_TRUE(strip.getContentButtons().isEmpty());
    ASSERT_FALSE(strip.nextButton()->isEnabled());
    const int emptyValue = bar->value();
    clickBoth();
    EXPECT_EQ(bar->value(), emptyValue);

    NaviSliderContentButton* only = makeButton("0");
    only->setFixedSize(200, 40);
    strip.addContentButton(only);
    QApplication::processEvents();
    ASSERT_LT(strip.contentScrollArea()->viewport()->width(), only->width());
    ASSERT_GT(bar->maximum(), 0);
    QAbstractButton* checked = strip.buttonGroup()->checkedButton();
    bar->setValue(0);
    ASSERT_TRUE(strip.nextButton()->isEnabled());
    strip.nextButton()->click();
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    ASSERT_TRUE(strip.prevButton()->isEnabled());
    strip.prevButton()->click();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(strip.buttonGroup()->checkedButton(), checked);
    EXPECT_EQ(only->isChecked(), checked == only);
}

// The strip's sheet shows whether an input has a signal (its name and key number labels)
// by the strip's class, whatever a page names the strip: the AUX page names its input
// strip "frameInput".
TEST(StripSheet, anInputWithSignalLooksDifferentWhateverTheStripIsNamed)
{
    widgettest::installDarkTheme();
    for (const char* stripName : {"NaviSliderFrame", "frameInput"}) {
        NaviSliderFrame strip;
        strip.setObjectName(QLatin1String(stripName));
        strip.setOrientation(Qt::Horizontal);
        strip.setStyleSheet(Theming::themedStyleSheet(QStringLiteral(":/darkstyle/navisliderframe.css")));
        auto* tile = makeButton(QString());
        auto* layout = new QHBoxLayout(tile);
        for (const char* labelName : {"InputName", "InputKeyNo"}) {
            auto* label = new QLabel(QStringLiteral("In 1"), tile);
            label->setObjectName(QLatin1String(labelName));
            label->setProperty("HasSignal", false);
            layout->addWidget(label);
        }
        strip.addContentButton(tile);
        strip.resize(300, 100);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
        for (QLabel* label : tile->findChildren<QLabel*>()) {
            const QImage without = label->grab().toImage();
            label->setProperty("HasSignal", true);
            label->style()->unpolish(label);
            label->style()->polish(label);
            EXPECT_NE(label->grab().toImage(), without) << stripName << " " << label->objectName().toStdString();
        }
    }
}

} // namespace

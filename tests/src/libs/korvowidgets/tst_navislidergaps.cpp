// The navigation slider strip in both orientations: stepping with the arrows, bringing a
// checked button into view, activation by index and by button, and the hidden pool.
#include "widgettestsupport.h"

#include <korvowidgets/navisliderframe.h>

#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Korvo::Widgets;

namespace {

NaviSliderContentButton* makeButton(int i)
{
    auto* b = new NaviSliderContentButton;
    b->setCheckable(true);
    b->setText(QString::number(i));
    b->setFixedSize(100, 40);
    return b;
}

// A strip of twelve 100 x 40 buttons, too long for its view along either orientation.
class OrientedStrip : public ::testing::TestWithParam<Qt::Orientation>
{
protected:
    void SetUp() override
    {
        widgettest::installDarkTheme();
        m_strip.setOrientation(GetParam());
        if (horizontal())
            m_strip.resize(400, 100);
        else
            m_strip.resize(160, 300);
        m_strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_strip));
        for (int i = 0; i < 12; ++i) {
            m_buttons << makeButton(i);
            m_strip.addContentButton(m_buttons.last());
        }
        QApplication::processEvents();
        ASSERT_GT(bar()->maximum(), lead(8));
    }

    bool horizontal() const { return GetParam() == Qt::Horizontal; }
    QScrollBar* bar() const { return m_strip.alongScrollBar(); }
    int lead(int i) const { return horizontal() ? m_buttons.at(i)->x() : m_buttons.at(i)->y(); }
    int view() const
    {
        const QWidget* viewport = m_strip.contentScrollArea()->viewport();
        return horizontal() ? viewport->width() : viewport->height();
    }

    NaviSliderFrame m_strip;
    QList<NaviSliderContentButton*> m_buttons;
};

std::string orientationName(const ::testing::TestParamInfo<Qt::Orientation>& info)
{
    return info.param == Qt::Horizontal ? "Horizontal" : "Vertical";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(BothWays, OrientedStrip, ::testing::Values(Qt::Horizontal, Qt::Vertical), orientationName);

// The arrows sit on the strip's own sides and follow the scroll value along it.
TEST_P(OrientedStrip, ArrowsFollowTheScrollValueAlongTheStrip)
{
    bar()->setValue(0);
    EXPECT_FALSE(m_strip.prevButton()->isEnabled());
    EXPECT_TRUE(m_strip.nextButton()->isEnabled());
    m_strip.scrollToTail();
    EXPECT_EQ(bar()->value(), bar()->maximum());
    EXPECT_TRUE(m_strip.prevButton()->isEnabled());
    EXPECT_FALSE(m_strip.nextButton()->isEnabled());
    const char* prevSide = horizontal() ? "NaviButtonLeft" : "NaviButtonTop";
    const char* nextSide = horizontal() ? "NaviButtonRight" : "NaviButtonBottom";
    EXPECT_TRUE(m_strip.prevButton()->property(prevSide).toBool());
    EXPECT_TRUE(m_strip.nextButton()->property(nextSide).toBool());
    if (!horizontal())
        widgettest::savePng(&m_strip, QStringLiteral("navislider-vertical"));
}

// Next steps one button forward; previous from the end hides the last button whole and
// shows the one before it whole, and never steps before the first.
TEST_P(OrientedStrip, ArrowsStepOneButton)
{
    bar()->setValue(0);
    m_strip.nextButton()->click();
    EXPECT_EQ(bar()->value(), lead(1));
    m_strip.nextButton()->click();
    EXPECT_EQ(bar()->value(), lead(2));

    m_strip.scrollToTail();
    m_strip.prevButton()->click();
    const int viewEnd = bar()->value() + view(); // first pixel past the view
    const int last = m_buttons.size() - 1;
    const QRect before = m_buttons.at(last - 1)->geometry();
    EXPECT_LE(viewEnd, lead(last));
    EXPECT_GT(viewEnd, horizontal() ? before.right() : before.bottom());

    for (int i = 0; i < 12; ++i)
        m_strip.prevButton()->click();
    EXPECT_EQ(bar()->value(), 0);
}

// Checking a button out of view scrolls it to the view's leading edge; one partly in view
// stays; the last one scrolls to the end.
TEST_P(OrientedStrip, CheckingBringsTheButtonIntoView)
{
    bar()->setValue(0);
    QSignalSpy toggled(&m_strip, &NaviSliderFrame::itemToggled);
    m_buttons.at(5)->setChecked(true);
    EXPECT_EQ(bar()->value(), lead(5));
    ASSERT_GE(toggled.count(), 1);
    EXPECT_EQ(toggled.last().at(0).value<QAbstractButton*>(), m_buttons.at(5));
    EXPECT_TRUE(toggled.last().at(1).toBool());

    // Scrolled so that button 6 starts a few pixels before the view's trailing edge.
    bar()->setValue(lead(6) - view() + 5);
    const int partly = bar()->value();
    m_buttons.at(6)->setChecked(true);
    EXPECT_EQ(bar()->value(), partly);

    // Button 7's first pixel just inside the view's trailing edge: partly visible, left;
    // its first pixel just past it: all hidden, brought in.
    bar()->setValue(lead(7) - view() + 1);
    const int onePixel = bar()->value();
    m_buttons.at(7)->setChecked(true);
    EXPECT_EQ(bar()->value(), onePixel);
    m_buttons.at(6)->setChecked(true);
    bar()->setValue(lead(7) - view());
    m_buttons.at(7)->setChecked(true);
    EXPECT_EQ(bar()->value(), lead(7)) << "a button just past the view is hidden, not partly visible";

    bar()->setValue(0);
    m_buttons.last()->setChecked(true);
    EXPECT_EQ(bar()->value(), bar()->maximum());
}

// The fixture fills the strip while it is shown, so the scroll bar along it appears and
// narrows the viewport across after the content frame was sized: the frame follows the
// viewport, no scroll bar shows across and every button lies inside the view across.
TEST_P(OrientedStrip, AFilledStripFitsItsViewAcross)
{
    const QScrollArea* area = m_strip.contentScrollArea();
    const QWidget* viewport = area->viewport();
    ASSERT_TRUE(bar()->isVisible());
    const QScrollBar* across = horizontal() ? area->verticalScrollBar() : area->horizontalScrollBar();
    EXPECT_FALSE(across->isVisible());
    const QWidget* frame = area->widget();
    const int frameAcross = horizontal() ? frame->height() : frame->width();
    const int viewAcross = horizontal() ? viewport->height() : viewport->width();
    EXPECT_LE(frameAcross, viewAcross);
    for (const NaviSliderContentButton* b : m_buttons) {
        const QRect r = b->geometry();
        EXPECT_GE(horizontal() ? r.top() : r.left(), 0);
        EXPECT_LE(horizontal() ? r.bottom() : r.right(), frameAcross - 1) << b->text().toStdString();
    }
    widgettest::savePng(&m_strip, horizontal() ? QStringLiteral("navi-strip-filled-horizontal")
                                               : QStringLiteral("navi-strip-filled-vertical"));
}

namespace {

// Hands the parked buttons back as a deriving strip does.
class PoolStrip : public NaviSliderFrame
{
public:
    using NaviSliderFrame::getFirstHideContentButton;
};

class Strip3 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strip.setOrientation(Qt::Horizontal);
        m_strip.resize(400, 100);
        for (int i = 0; i < 3; ++i) {
            m_buttons << makeButton(i);
            m_strip.addContentButton(m_buttons.last());
        }
    }

    PoolStrip m_strip;
    QList<NaviSliderContentButton*> m_buttons;
};

} // namespace

// An index checks the button there when it exists; another index changes nothing.
TEST_F(Strip3, ActivationByIndexChecksOnlyAButtonThatExists)
{
    struct Case
    {
        int index;
        int checked; // -1: none
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.index);
        for (auto* b : m_buttons) {
            m_strip.buttonGroup()->setExclusive(false);
            b->setChecked(false);
            m_strip.buttonGroup()->setExclusive(true);
        }
        m_strip.setActivatedItem(c.index);
        EXPECT_EQ(m_strip.buttonGroup()->checkedButton(), c.checked < 0 ? nullptr : m_buttons.at(c.checked));
    }
}

// Activation by button reports the change when asked to; a button the strip does not hold
// is not checked.
TEST_F(Strip3, ActivationByButtonNotifiesWhenAsked)
{
    QSignalSpy toggled(&m_strip, &NaviSliderFrame::itemToggled);
    m_strip.setActivatedItem(m_buttons.at(2), true);
    EXPECT_TRUE(m_buttons.at(2)->isChecked());
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).value<QAbstractButton*>(), m_buttons.at(2));

    std::unique_ptr<NaviSliderContentButton> foreign(makeButton(9));
    m_strip.setActivatedItem(foreign.get(), true);
    EXPECT_FALSE(foreign->isChecked());
    EXPECT_TRUE(m_buttons.at(2)->isChecked());
}

// Parked buttons come back first in, first out; the checked one parked hands the check
// to its neighbour; clearing deletes the strip's buttons but not the parked ones.
TEST_F(Strip3, HiddenPoolHandsButtonsBackInOrderAndClearKeepsIt)
{
    m_buttons.at(0)->setChecked(true);
    m_strip.contentButtonsHide(m_buttons.at(0));
    EXPECT_TRUE(m_buttons.at(1)->isChecked()) << "the button moving into its place";
    EXPECT_FALSE(m_buttons.at(0)->isChecked());
    EXPECT_TRUE(m_buttons.at(0)->isHidden());
    EXPECT_EQ(m_strip.getContentButtonID(m_buttons.at(1)), 0);
    m_strip.contentButtonsHide(m_buttons.at(2));
    EXPECT_EQ(m_strip.hiddenButtonCount(), 2);

    QPointer<NaviSliderContentButton> inStrip = m_buttons.at(1);
    QPointer<NaviSliderContentButton> parkedFirst = m_buttons.at(0);
    QPointer<NaviSliderContentButton> parkedSecond = m_buttons.at(2);
    m_strip.clear();
    EXPECT_TRUE(inStrip.isNull());
    EXPECT_EQ(m_strip.itemCount(), 0);
    EXPECT_FALSE(m_strip.tipsFrame()->isHidden());
    ASSERT_FALSE(parkedFirst.isNull());
    ASSERT_FALSE(parkedSecond.isNull());
    EXPECT_EQ(m_strip.getFirstHideContentButton(), parkedFirst.data());
    EXPECT_EQ(m_strip.getFirstHideContentButton(), parkedSecond.data());
    EXPECT_EQ(m_strip.getFirstHideContentButton(), nullptr);

    // A parked button handed back takes the next id again.
    parkedSecond->show();
    m_strip.addContentButton(parkedSecond);
    EXPECT_EQ(m_strip.getContentButtonID(parkedSecond), 0);
    EXPECT_TRUE(m_strip.tipsFrame()->isHidden());
}

// Showing or hiding all buttons in place keeps them in the strip and its tips hidden.
TEST_F(Strip3, AllButtonsHiddenInPlaceStayInTheStrip)
{
    m_strip.contentButtonsHide(false);
    EXPECT_EQ(m_strip.itemCount(), 3);
    EXPECT_EQ(m_strip.hiddenButtonCount(), 0);
    for (auto* b : m_buttons) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_TRUE(m_strip.tipsFrame()->isHidden());
    m_strip.contentButtonsHide(true);
    for (auto* b : m_buttons) {
        EXPECT_FALSE(b->isHidden());
    }
    EXPECT_EQ(m_strip.buttonGroup()->checkedButton(), m_buttons.at(2));
}

// Removing or parking a button that is not the checked one leaves the check where it was,
// or nowhere.
TEST_F(Strip3, TakingOutAnUncheckedButtonLeavesTheCheckAlone)
{
    m_buttons.at(2)->setChecked(true);
    QSignalSpy toggled(&m_strip, &NaviSliderFrame::itemToggled);
    m_strip.removeItem(m_buttons.at(0));
    EXPECT_TRUE(m_buttons.at(2)->isChecked());
    EXPECT_EQ(toggled.count(), 0);

    m_strip.buttonGroup()->setExclusive(false);
    m_buttons.at(2)->setChecked(false);
    m_strip.buttonGroup()->setExclusive(true);
    m_strip.contentButtonsHide(m_buttons.at(1));
    EXPECT_EQ(m_strip.buttonGroup()->checkedButton(), nullptr);
}

// In a view narrower than one button, the previous arrow from inside the first button
// goes back to the start.
TEST(StripNarrow, PreviousFromInsideTheFirstButtonGoesToTheStart)
{
    NaviSliderFrame strip;
    strip.setOrientation(Qt::Horizontal);
    strip.setNaviButtonFixedSize(QSize(10, 10));
    strip.resize(140, 100);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QList<NaviSliderContentButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << makeButton(i);
        buttons.last()->setFixedSize(200, 40);
        strip.addContentButton(buttons.last());
    }
    QApplication::processEvents();
    QScrollBar* bar = strip.alongScrollBar();
    const int view = strip.contentScrollArea()->viewport()->width();
    const int inside = 20;
    ASSERT_LT(inside + view, buttons.at(1)->x()) << "only the first button reaches into the view";
    bar->setValue(inside);
    ASSERT_EQ(bar->value(), inside);
    strip.prevButton()->click();
    EXPECT_EQ(bar->value(), 0);
}


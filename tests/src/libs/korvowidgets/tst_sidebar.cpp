// Side-bar place holders, property pages, the navigation bar and the property pane.
#include "widgettestsupport.h"

#include <korvowidgets/inavigationsubwidget.h>
#include <korvowidgets/ipropertysubwidget.h>
#include <korvowidgets/navigationwidgetplaceholder.h>
#include <korvowidgets/propertywidgetplaceholder.h>
#include <korvowidgets/sidebarplaceholder.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Korvo::Widgets;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace {

// Opens the protected page operations for the tests.
class TestHolder : public SideBarPlaceHolder
{
public:
    using SideBarPlaceHolder::SideBarPlaceHolder;
    using SideBarPlaceHolder::appendSubWidget;
    using SideBarPlaceHolder::closeMe;
    using SideBarPlaceHolder::containsSubWidget;
    using SideBarPlaceHolder::currentSubWidget;
    using SideBarPlaceHolder::removeSubWidget;
    using SideBarPlaceHolder::setCurrentSubWidget;
    using SideBarPlaceHolder::showMe;
    // Counts the pages the holder has taken into its stacked layout, so a test can tell a page
    // that was added twice from one that was reused.
    int pageCount() const { return m_pStackedLayout->count(); }
};

// A property page with a chosen fixed height that records how often it was shown. The height
// decides whether the surrounding area stretches the page or lets it scroll.
class CountingPage : public IPropertyContentWidget
{
public:
    CountingPage(const Id& id, const QString& title, int fixedHeight)
        : IPropertyContentWidget(id, title), m_height(fixedHeight)
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel(title, this));
    }
    // The count is never reset, so choosing the same page twice in a row shows up as 2.
    void afterShow() override { ++shown; }
    // The area treats this as a lower bound: in a 400 pixel high sub-widget a page asking for 50
    // is stretched to the viewport, while one asking for 2000 keeps its 2000.
    int contentFixedHeight() override { return m_height; }
    int shown = 0;

private:
    int m_height;
};

// Makes the tab bar's size hint callable, so the width shared out to a tab can be checked without
// painting the bar.
class TestTabBar : public PropertyTabBar
{
public:
    using PropertyTabBar::tabSizeHint;
};

// Pages handed to pool() are what the place holders find by identifier. The pool stays their
// owner, so a test must not leave them parented to something that would delete them first.
class SideBar : public widgettest::PooledObjectsFixture
{
};

TEST_F(SideBar, StoredSizeInAndOutsideASplitterAndCollapse)
{
    TestHolder holder(SideBarPlaceHolder::RightPlace);
    const int minimum = holder.minimumWidth();
    // A stored size of 0 counts as no stored size: the minimum width stays as constructed.
    holder.applyStoredSize(0);
    EXPECT_EQ(holder.minimumWidth(), minimum);
    holder.applyStoredSize(400);
    EXPECT_EQ(holder.width(), 400);

    holder.closeMe();
    // Folded, the bar keeps a strip 16 pixels wide, while its content is hidden and has no width.
    EXPECT_EQ(holder.minimumWidth(), 16);
    EXPECT_FALSE(holder.sideBarContent()->isVisible());
    EXPECT_EQ(holder.visibleAreaSize(), holder.sideBarContent()->size());
    EXPECT_EQ(holder.visibleAreaSize().width(), 0);

    // Attached after closeMe(), so the single signal counted below comes from showMe() alone.
    QSignalSpy handle(&holder, &SideBarPlaceHolder::changSplitterHandleState);
    holder.showMe();
    // Opening replaces the folded minimum of 16 with the right place's own width; the left place
    // opens to 190 instead.
    EXPECT_EQ(holder.minimumWidth(), 340);
    EXPECT_EQ(holder.width(), 400 > 340 ? holder.width() : 340);
    ASSERT_EQ(handle.count(), 1);
    EXPECT_FALSE(handle.at(0).at(0).toBool());
    EXPECT_EQ(holder.sideBarContent()->parentWidget(), &holder);

    // Inside a splitter the width is the splitter's to give, so the stored size has to arrive in
    // its sizes and not just in the holder's geometry.
    QSplitter splitter;
    auto* centre = new QFrame;
    auto* left = new TestHolder(SideBarPlaceHolder::LeftPlace);
    splitter.addWidget(left);
    splitter.addWidget(centre);
    splitter.resize(1000, 400);
    splitter.show();
    const int before = splitter.sizes().at(0);
    // Built on the current width, so the request asks for growth however the splitter first
    // divided its 1000 pixels.
    left->applyStoredSize(before + 150);
    EXPECT_GT(splitter.sizes().at(0), before);
    EXPECT_EQ(left->width(), splitter.sizes().at(0));
    left->showMe();
    EXPECT_EQ(left->minimumWidth(), 190);
}

TEST_F(SideBar, EachPlaceFoldsWithItsOwnArrowAndOpensToItsOwnWidth)
{
    const struct
    {
        SideBarPlaceHolder::PlaceType type;
        const char* expandArrow;
        int openWidth;
    } cases[] = {
        {SideBarPlaceHolder::LeftPlace, "isRightCloseAction", 190},
        {SideBarPlaceHolder::RightPlace, "isLeftCloseAction", 340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expandArrow);
        QSplitter splitter;
        auto* holder = new TestHolder(c.type);
        splitter.addWidget(holder);
        splitter.addWidget(new QFrame);
        splitter.resize(1000, 400);
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));

        QToolButton* expand = nullptr;
        // The folded strip is recognised by its dynamic property, and the expand button is the
        // tool button inside it.
        for (QFrame* frame : holder->findChildren<QFrame*>()) {
            if (frame->property("shrinkFrame").toBool())
                expand = frame->findChild<QToolButton*>();
        }
        ASSERT_NE(expand, nullptr);
        // The strip's button points away from the edge the bar folded to.
        EXPECT_TRUE(expand->property(c.expandArrow).toBool());

        // Folds by call but opens through the strip's button, so the button's connection is tested
        // along with the width.
        holder->closeMe();
        expand->click();
        EXPECT_EQ(splitter.sizes().at(0), c.openWidth);
        EXPECT_EQ(holder->width(), c.openWidth);
    }

}

TEST_F(SideBar, APageChosenAfterExpandingActivatesItsWindow)
{
    pool(new ISideBarSubWidget(Id("Test.SideBar.First")));
    TestHolder holder;
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    holder.closeMe();
    holder.showMe();
    // Once open, the visible area is the whole holder; while folded it was the content's size,
    // with width 0.
    EXPECT_EQ(holder.visibleAreaSize(), holder.size());

    // A second window takes the activation first; otherwise the holder could already be active and
    // the last check would prove nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    holder.setCurrentSubWidget(Id("Test.SideBar.First"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder));
}

TEST_F(SideBar, PagesComeFromThePoolOnceAndGoBackToIt)
{
    auto* page = pool(new ISideBarSubWidget(Id("Test.SideBar.Page")));
    // Becomes null if the page is deleted, which makes it possible to check the page's survival
    // after the holder is destroyed.
    QPointer<ISideBarSubWidget> alive(page);
    {
        TestHolder holder;
        holder.show();
        // An identifier without a pooled page hides the holder, and so does a null one. Choosing a
        // page that exists shows it again.
        holder.setCurrentSubWidget(Id("Test.SideBar.Missing"));
        EXPECT_TRUE(holder.isHidden());
        holder.setCurrentSubWidget(Id());
        EXPECT_TRUE(holder.isHidden());

        holder.setCurrentSubWidget(Id("Test.SideBar.Page"));
        EXPECT_FALSE(holder.isHidden());
        EXPECT_EQ(holder.currentSubWidget(), page);
        // Appending a page the holder already has returns that same page and adds no second entry.
        EXPECT_EQ(holder.appendSubWidget(Id("Test.SideBar.Page")), page);
        EXPECT_EQ(holder.pageCount(), 1);

        holder.removeSubWidget(Id("Test.SideBar.Missing"));
        EXPECT_EQ(holder.pageCount(), 1);
        holder.removeSubWidget(Id("Test.SideBar.Page"));
        EXPECT_EQ(holder.pageCount(), 0);
        EXPECT_FALSE(holder.containsSubWidget(Id("Test.SideBar.Page")));

        // The page is put back so that the holder is destroyed while still containing it, the case
        // in which a child widget would be deleted with its parent.
        holder.setCurrentSubWidget(Id("Test.SideBar.Page"));
        EXPECT_TRUE(holder.containsSubWidget(Id("Test.SideBar.Page")));
    }
    // The pool still owns the page after the place holder is gone.
    ASSERT_FALSE(alive.isNull());
    // No parent means the holder let go of the page before its own children were destroyed.
    EXPECT_EQ(page->parent(), nullptr);
}

TEST_F(SideBar, PropertySubWidgetShowsPooledPagesOrNoData)
{
    auto* shortPage = pool(new CountingPage(Id("Test.Content.Short"), "Short", 50));
    auto* tallPage = pool(new CountingPage(Id("Test.Content.Tall"), "Tall", 2000));
    IPropertySubWidget sub(Id("Test.Sub.Plain"));
    sub.resize(300, 400);
    sub.show();

    // No pooled page has this identifier, so the sub-widget falls back to its built-in empty page.
    sub.setCurrentContentWidget(Id("Test.Content.None"));
    auto* empty = qobject_cast<EmptyPropertyContentWidget*>(sub.currentContentWidget());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->id(), Id("Korvo.Property.Empty"));
    EXPECT_EQ(empty->displayText(), "No Data");
    EXPECT_EQ(empty->propertyTitle(), "Property");

    sub.setCurrentContentWidget(Id("Test.Content.Short"));
    EXPECT_EQ(sub.currentContentWidget(), shortPage);
    auto* area = sub.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(shortPage->height(), area->viewport()->height());
    EXPECT_EQ(shortPage->width(), area->viewport()->width());
    sub.setCurrentContentWidget(Id("Test.Content.Short"));
    // Choosing the page that is already current still calls afterShow(), hence 2 and not 1.
    EXPECT_EQ(shortPage->shown, 2);

    // Set while another page is showing; the text must be kept until the empty page comes back,
    // and that is the same object as before.
    sub.setNoDataFrameContent("Nothing here", Qt::AlignLeft);
    sub.setCurrentContentWidget(Id("Test.Content.Tall"));
    // The replaced page loses its parent and so is free to be shown elsewhere.
    EXPECT_EQ(shortPage->parent(), nullptr);
    EXPECT_EQ(tallPage->height(), 2000);
    sub.setCurrentContentWidget(Id("Test.Content.None"));
    EXPECT_EQ(empty->displayText(), "Nothing here");
    // A resize makes the empty page lay out its text again, which must not bring back the default
    // wording.
    empty->resize(empty->width() + 10, empty->height());
    EXPECT_EQ(empty->displayText(), "Nothing here");
    EXPECT_EQ(tallPage->parent(), nullptr);
}

TEST_F(SideBar, NavigationBottomToolBar)
{
    // One shared instance, so whatever is added to its bottom bar is taken out again further down.
    NavigationWidgetPlaceHolder* nav = NavigationWidgetPlaceHolder::instance();
    EXPECT_EQ(NavigationWidgetPlaceHolder::instance(), nav);
    EXPECT_TRUE(nav->isHidden());
    EXPECT_TRUE(nav->sideBarToolBarBottom()->isHidden());
    EXPECT_EQ(NavigationMenuBarWidget::instance(), NavigationMenuBarWidget::instance());

    // No widget: nothing is placed, the index is left alone and the bar stays hidden.
    nav->toolBarBottomAppendWidget(nullptr);
    int unused = 7;
    nav->toolBarBottomInsertWidget(unused, nullptr);
    EXPECT_EQ(unused, 7);
    // The layout holds one item before any button is added. It stays behind the buttons, so three
    // buttons make a count of 4.
    EXPECT_EQ(nav->sideBarToolBarBottom()->layout()->count(), 1);
    EXPECT_TRUE(nav->sideBarToolBarBottom()->isHidden());

    auto* a = new QPushButton("A");
    auto* b = new QPushButton("B");
    auto* c = new QPushButton("C");
    nav->toolBarBottomAppendWidget(a);
    // The index is passed by reference, clamped and written back. With one button present -5
    // becomes 0; with two present 99 becomes 2, the place after the last button.
    int index = -5;
    nav->toolBarBottomInsertWidget(index, b);
    EXPECT_EQ(index, 0);
    index = 99;
    nav->toolBarBottomInsertWidget(index, c);
    EXPECT_EQ(index, 2);
    auto* layout = nav->sideBarToolBarBottom()->layout();
    EXPECT_EQ(layout->itemAt(0)->widget(), b);
    EXPECT_EQ(layout->itemAt(1)->widget(), a);
    EXPECT_EQ(layout->itemAt(2)->widget(), c);
    EXPECT_EQ(layout->count(), 4);
    EXPECT_FALSE(nav->sideBarToolBarBottom()->isHidden());

    // Removing a widget that was never added changes nothing.
    QPushButton stranger;
    nav->toolBarBottomRemoveWidget(&stranger);
    EXPECT_EQ(layout->count(), 4);
    for (QPushButton* button : {a, b, c}) {
        EXPECT_TRUE(nav->toolBarBottomContainsWidget(button));
        // Removal takes the button out of the bar without deleting it, so the caller deletes it
        // afterwards. With the last one gone the bar hides itself.
        nav->toolBarBottomRemoveWidget(button);
        delete button;
    }
    EXPECT_TRUE(nav->sideBarToolBarBottom()->isHidden());

    // The title label is made on first use rather than written through a null pointer.
    EXPECT_EQ(nav->navigationTitle(), nullptr);
    nav->setNavigationTitle("Inputs");
    ASSERT_NE(nav->navigationTitle(), nullptr);
    EXPECT_EQ(nav->navigationTitle()->text(), "Inputs");
}

TEST_F(SideBar, PropertyPaneTabs)
{
    auto* sub = pool(new IPropertySubWidget(Id("Test.Pane.Sub")));
    auto* first = pool(new CountingPage(Id("Test.Pane.First"), "First", 100));
    auto* second = pool(new CountingPage(Id("Test.Pane.Second"), "Second", 100));
    PropertyWidgetPlaceHolder* pane = PropertyWidgetPlaceHolder::instance();
    pane->resize(340, 500);
    QSignalSpy changed(pane, &PropertyWidgetPlaceHolder::signalCurrentPropertyContentChanged);

    // No pooled content page: no tab, hidden row, the empty page.
    PropertyWidgetPlaceHolder::showContentWidgetTabs(Id("Test.Pane.Sub"), {Id("Test.Pane.None")}, nullptr);
    EXPECT_EQ(PropertyWidgetPlaceHolder::currentPropertySubWidget(), sub);
    EXPECT_EQ(pane->getTabCount(), 0);
    EXPECT_TRUE(pane->tabRow()->isHidden());
    auto* empty = qobject_cast<EmptyPropertyContentWidget*>(PropertyWidgetPlaceHolder::currentPropertyContentWidget());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->displayText(), "No Data");

    // A repeated identifier gets a tab with data of its own.
    PropertyWidgetPlaceHolder::showContentWidgetTabs(
        Id("Test.Pane.Sub"), {Id("Test.Pane.First"), Id("Test.Pane.Second"), Id("Test.Pane.First")}, nullptr);
    // Two pages but three tabs: tabs follow the list of identifiers, not the distinct pages.
    EXPECT_EQ(pane->getTabCount(), 3);
    EXPECT_FALSE(pane->tabRow()->isHidden());
    EXPECT_TRUE(PropertyWidgetPlaceHolder::getCurrentContentWidgetTab().isNull());

    // Choosing a tab takes two steps: the index is remembered first, then a null identifier asks
    // for the tab at that index. Index 1 gives the second page.
    pane->setCurTabIndex(1);
    PropertyWidgetPlaceHolder::setCurrentContentWidgetTab(Id());
    EXPECT_EQ(PropertyWidgetPlaceHolder::currentPropertyContentWidget(), second);
    EXPECT_EQ(PropertyWidgetPlaceHolder::getCurrentContentWidgetTab(), "Test.Pane.Second");
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<Id>(), Id("Test.Pane.Second"));

    auto buttons = pane->tabRow()->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 3);
    changed.clear();
    // A click has to announce the change once, not once for the tab and again for the page.
    buttons.at(2)->click();
    EXPECT_EQ(changed.count(), 1);
    // The third tab repeats the first identifier, so the page shown is the first one while the
    // index stays 2. Looking the tab up by identifier would give 0.
    EXPECT_EQ(pane->getCurTabIndex(), 2);
    EXPECT_EQ(PropertyWidgetPlaceHolder::currentPropertyContentWidget(), first);
    widgettest::shootOnHost(pane, "propertypane", QSize(340, 300));

    // A remembered index beyond the new tabs checks none.
    PropertyWidgetPlaceHolder::showContentWidgetTabs(Id("Test.Pane.Sub"), {Id("Test.Pane.Second")}, nullptr);
    // There is one tab, so index 5 matches none.
    pane->setCurTabIndex(5);
    PropertyWidgetPlaceHolder::setCurrentContentWidgetTab(Id());
    EXPECT_TRUE(PropertyWidgetPlaceHolder::getCurrentContentWidgetTab().isNull());

    // Hand the pane's pages back before the pool deletes them.
    PropertyWidgetPlaceHolder::removePropertySubWidget(Id("Test.Pane.Sub"));
    // The pane is a shared instance that outlives this test. Without a parent, the sub-widget
    // belongs to the pool alone.
    sub->setParent(nullptr);
}

TEST_F(SideBar, TabBarSharesItsWidthEvenly)
{
    TestTabBar bar;
    // Lets the widths set below take effect without being raised to a minimum.
    bar.setMinimumWidth(0);
    // With no tabs the index stays -1. Once tabs exist, an unknown identifier selects the first
    // one instead, as checked at the end.
    bar.setCurrentIndex(Id("Test.Tab.None"));
    EXPECT_EQ(bar.currentIndex(), -1);
    for (const char* text : {"A", "B", "C"}) {
        const int index = bar.addTab(text);
        // The identifier is kept as the tab's data; setCurrentIndex() finds the tab through it and
        // not through the visible text.
        bar.setTabData(index, QString("Test.Tab.") + text);
    }
    // Of 321 pixels the tabs get 3 x 100 and 21 stay outside them. At 323 the same 21 leave 302,
    // which is 100, 100 and 102.
    bar.resize(321, 29);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar.tabSizeHint(i).width(), 100) << i;
    // Two pixels more than three equal shares: the last tab takes them, so the tabs fill the bar.
    bar.resize(323, 29);
    EXPECT_EQ(bar.tabSizeHint(0).width(), 100);
    EXPECT_EQ(bar.tabSizeHint(1).width(), 100);
    EXPECT_EQ(bar.tabSizeHint(2).width(), 102);
    bar.resize(321, 29);
    bar.setCurrentIndex(Id("Test.Tab.C"));
    EXPECT_EQ(bar.currentIndex(), 2);
    bar.setCurrentIndex(Id("Test.Tab.None"));
    EXPECT_EQ(bar.currentIndex(), 0);
    bar.clearTabs();
    EXPECT_EQ(bar.count(), 0);
}

} // namespace

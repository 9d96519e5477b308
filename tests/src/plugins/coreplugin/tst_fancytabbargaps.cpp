// The mode tab bar on its own: index guards, the current index with no tab checked and
// the hover look of tabs with and without icons.
#include "fancytabwidget.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

using Core::Internal::FancyTabBar;

namespace {

QIcon filled(const QColor& colour)
{
    QPixmap pixmap(25, 25);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Insertion outside 0..count adds nothing; with tabs but none checked there is no current
// index; the other index operations ignore positions outside the tabs.
TEST(FancyTabBarGaps, indexesOutsideTheTabsChangeNothing)
{
    FancyTabBar bar;
    EXPECT_EQ(bar.insertTab(1, QStringLiteral("A"), {}, QStringLiteral("A"), false, true), -1);
    EXPECT_EQ(bar.insertTab(-1, QStringLiteral("A"), {}, QStringLiteral("A"), false, true), -1);
    EXPECT_EQ(bar.count(), 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(bar.insertTab(i, QStringLiteral("T%1").arg(i), {}, QStringLiteral("T%1").arg(i), false, true), i);
    }
    EXPECT_EQ(bar.insertTab(4, QStringLiteral("B"), {}, QStringLiteral("B"), false, true), -1);
    ASSERT_EQ(bar.count(), 3);
    EXPECT_EQ(bar.currentIndex(), -1) << "nothing is checked yet";

    for (int index : {-1, 3}) {
        bar.setCurrentIndex(index);
        bar.removeTab(index);
        bar.setTabEnabled(index, false);
        EXPECT_FALSE(bar.isTabEnabled(index)) << index;
        EXPECT_FALSE(bar.isTabVisible(index)) << index;
        EXPECT_EQ(bar.tabButton(index), nullptr) << index;
    }
    EXPECT_EQ(bar.count(), 3);
    EXPECT_EQ(bar.currentIndex(), -1);

    bar.setTabVisible(2, false);
    bar.setCurrentIndex(2);
    EXPECT_EQ(bar.currentIndex(), 2);
    EXPECT_TRUE(bar.isTabVisible(2)) << "a hidden tab made current shows again";
}

// Hovering over an unchecked tab shows its hover icon and the light label, leaving puts
// the normal ones back, and the checked tab keeps its look. A tab without icons keeps its
// label as it is.
TEST(FancyTabBarGaps, hoverLightsUnCheckedTabsWithIconsOnly)
{
    FancyTabBar bar;
    const QIcon normal = filled(Qt::darkGray), hover = filled(Qt::white);
    const FancyTabBar::Icons icons = {{FancyTabBar::Button::Normal, normal}, {FancyTabBar::Button::Hover, hover}};
    bar.insertTab(0, QStringLiteral("Icons"), icons, QStringLiteral("Icons"), false, true);
    bar.insertTab(1, QStringLiteral("Plain"), {}, QStringLiteral("Plain"), false, true);
    bar.insertTab(2, QStringLiteral("Other"), icons, QStringLiteral("Other"), false, true);
    const auto lit = [&](int index) { return bar.tabButton(index)->textLabel()->styleSheet().contains("#f5f5f5"); };
    const auto iconKey = [&](int index) { return bar.tabButton(index)->iconToolbutton()->icon().cacheKey(); };

    send(bar.tabButton(0), QEvent::Enter);
    EXPECT_TRUE(lit(0));
    EXPECT_EQ(iconKey(0), hover.cacheKey());
    send(bar.tabButton(0), QEvent::Leave);
    EXPECT_FALSE(lit(0));
    EXPECT_EQ(iconKey(0), normal.cacheKey());

    const QString plainSheet = bar.tabButton(1)->textLabel()->styleSheet();
    EXPECT_TRUE(plainSheet.isEmpty()) << plainSheet.toStdString();
    send(bar.tabButton(1), QEvent::Enter);
    EXPECT_EQ(bar.tabButton(1)->textLabel()->styleSheet(), plainSheet);
    send(bar.tabButton(1), QEvent::Leave);
    EXPECT_EQ(bar.tabButton(1)->textLabel()->styleSheet(), plainSheet);

    bar.setCurrentIndex(2);
    ASSERT_TRUE(lit(2));
    send(bar.tabButton(2), QEvent::Leave);
    EXPECT_TRUE(lit(2)) << "the checked tab keeps the selected look";
    EXPECT_EQ(iconKey(2), hover.cacheKey());
}

} // namespace

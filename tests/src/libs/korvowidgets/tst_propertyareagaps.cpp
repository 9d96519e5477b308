#include "widgettestsupport.h"
#include <korvowidgets/ipropertysubwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;
using Zelk::Utils::Id;

namespace {

class PlainPage : public IPropertyContentWidget
{
public:
    PlainPage(const Id& id, const QString& title) : IPropertyContentWidget(id, title)
    {
        auto* row = new QHBoxLayout(this);
        row->addWidget(new QLabel(title, this), 0, Qt::AlignLeft | Qt::AlignTop);
    }
};

class PropertyAreaGaps : public widgettest::PooledObjectsFixture
{
};

} // namespace

// In a side bar lower than a page is made, the "No Data" page fills the area exactly: no
// scroll bar for an empty page.
TEST_F(PropertyAreaGaps, theEmptyPageFitsALowAreaWithoutScrolling)
{
    widgettest::useShippedSheet();
    IPropertySubWidget sub(Id("Test.Area.Low"));
    sub.resize(260, 160);
    sub.show();
    auto* area = sub.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    IPropertyContentWidget* empty = sub.currentContentWidget();
    ASSERT_NE(empty, nullptr);
    widgettest::savePng(&sub, QStringLiteral("propertyarea-empty-low"));
    EXPECT_EQ(empty->size(), area->viewport()->size());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

// A side bar closed while it shows a plug-in's page hands the page back: the pool still
// owns it and can show it elsewhere.
TEST_F(PropertyAreaGaps, closingTheSideBarKeepsThePageItShows)
{
    auto* page = pool(new PlainPage(Id("Test.Area.Kept"), QStringLiteral("Kept")));
    QPointer<IPropertyContentWidget> alive(page);
    {
        IPropertySubWidget sub(Id("Test.Area.Closing"));
        sub.resize(300, 300);
        sub.show();
        sub.setCurrentContentWidget(Id("Test.Area.Kept"));
        ASSERT_EQ(sub.currentContentWidget(), page);
    }
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(page->parent(), nullptr);
}

// The flow layout: rows that wrap at the right edge, the height a width needs, hidden
// widgets, the spacings it takes from its parent, and the items it owns.

#include <zelkutils/flowlayout.h>

#include <shippedtheme.h>
#include <testoutput.h>

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Zelk::Utils::FlowLayout;

// Three fixed-size widgets in a layout with a different margin on each side, spacing 4
// across and 6 down.
struct Flow
{
    Flow()
    {
        layout = new FlowLayout(&host, 0, 4, 6);
        layout->setContentsMargins(5, 3, 7, 2);
        const QSize sizes[] = {{40, 20}, {30, 25}, {50, 10}};
        for (const QSize& size : sizes) {
            auto* item = new QWidget(&host);
            item->setFixedSize(size);
            layout->addWidget(item);
            items << item;
        }
        host.show();
    }
    QList<QPoint> placedAt(const QRect& rect)
    {
        layout->setGeometry(rect);
        QList<QPoint> points;
        for (QWidget* item : items)
            points << item->pos() - rect.topLeft();
        return points;
    }

    QWidget host;
    FlowLayout* layout = nullptr;
    QList<QWidget*> items;
};

TEST(FlowLayout, wrapsAnItemThatPassesTheRightEdgeAndNeedsTheHeightOfItsRows)
{
    struct Row
    {
        int width;
        QList<QPoint> positions;
        int height;
    };
    // The second item ends at x 79: it fits up to the right margin of a width of 86, not
    // one pixel less. An item wider than the row still starts the first row.
    const Row rows[] = {
        {200, {{5, 3}, {49, 3}, {83, 3}}, 30},
        {86, {{5, 3}, {49, 3}, {5, 34}}, 46},
        {85, {{5, 3}, {5, 29}, {5, 60}}, 72},
        {30, {{5, 3}, {5, 29}, {5, 60}}, 72},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        Flow flow;
        EXPECT_EQ(flow.placedAt(QRect(10, 20, row.width, 300)), row.positions);
        EXPECT_EQ(flow.layout->heightForWidth(row.width), row.height);
        // Asking for a height moves nothing.
        EXPECT_EQ(flow.items[0]->pos(), QPoint(15, 23));
        EXPECT_EQ(flow.items[2]->pos(), row.positions[2] + QPoint(10, 20));
    }
}

TEST(FlowLayout, hiddenWidgetsTakeNoPlace)
{
    Flow flow;
    flow.items[1]->hide();
    const QList<QPoint> placed = flow.placedAt(QRect(0, 0, 200, 100));
    EXPECT_EQ(placed[0], QPoint(5, 3));
    EXPECT_EQ(placed[2], QPoint(49, 3));
    EXPECT_EQ(flow.layout->heightForWidth(200), 3 + 20 + 2);
}

TEST(FlowLayout, spacingsAreGivenOrComeFromTheParent)
{
    QWidget widget;
    FlowLayout given(&widget, 0, 9, 11);
    EXPECT_EQ(given.horizontalSpacing(), 9);
    EXPECT_EQ(given.verticalSpacing(), 11);
    // 0 is a spacing of its own, not the style's default (tile frames ask for 0 rows apart).
    QWidget tightHost;
    FlowLayout tight(&tightHost, 0, 0, 0);
    EXPECT_EQ(tight.horizontalSpacing(), 0);
    EXPECT_EQ(tight.verticalSpacing(), 0);

    QWidget styled;
    FlowLayout onWidget(&styled);
    EXPECT_EQ(onWidget.horizontalSpacing(),
              styled.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &styled));
    EXPECT_EQ(onWidget.verticalSpacing(),
              styled.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &styled));

    QWidget outer;
    auto* column = new QVBoxLayout(&outer);
    column->setSpacing(13);
    auto* nested = new FlowLayout;
    column->addLayout(nested);
    EXPECT_EQ(nested->horizontalSpacing(), 13);
    EXPECT_EQ(nested->verticalSpacing(), 13);

    FlowLayout alone;
    EXPECT_EQ(alone.horizontalSpacing(), -1);
    EXPECT_EQ(alone.verticalSpacing(), -1);
}

class CountedItem : public QSpacerItem
{
public:
    CountedItem(int* deleted, const QSize& size) : QSpacerItem(size.width(), size.height()), m_deleted(deleted) {}
    ~CountedItem() override { ++*m_deleted; }
    QSize minimumSize() const override { return sizeHint(); }

private:
    int* m_deleted;
};

TEST(FlowLayout, holdsItsItemsInOrderSizesToTheLargestAndDeletesThem)
{
    int deleted = 0;
    auto* layout = new FlowLayout(nullptr, 0, 2, 2);
    layout->setContentsMargins(1, 2, 3, 4);
    QLayoutItem* items[] = {new CountedItem(&deleted, {10, 30}), new CountedItem(&deleted, {25, 5}),
                            new CountedItem(&deleted, {5, 5})};
    for (QLayoutItem* item : items)
        layout->addItem(item);
    EXPECT_EQ(layout->count(), 3);
    EXPECT_EQ(layout->itemAt(1), items[1]);
    EXPECT_EQ(layout->itemAt(3), nullptr);
    EXPECT_EQ(layout->minimumSize(), QSize(25 + 1 + 3, 30 + 2 + 4));
    EXPECT_EQ(layout->sizeHint(), layout->minimumSize());
    EXPECT_TRUE(layout->hasHeightForWidth());
    EXPECT_EQ(layout->expandingDirections(), Qt::Orientations());

    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->takeAt(3), nullptr);
    QLayoutItem* taken = layout->takeAt(2);
    EXPECT_EQ(taken, items[2]);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0), items[0]);
    delete taken;
    delete layout;
    EXPECT_EQ(deleted, 3);
}

TEST(FlowLayout, buttonsOfAPresetListFillRowsInTheTheme)
{
    tiventest::useShippedTheme();
    QWidget page;
    page.setObjectName(QStringLiteral("flowPage"));
    auto* layout = new FlowLayout(&page, 8, 8, 8);
    const QStringList captions = {"1024x768", "1280x720", "1280x1024", "1366x768", "1600x900",
                                  "1920x1080", "1920x1200", "2560x1440", "3840x2160"};
    QList<QPushButton*> buttons;
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, &page);
        button->setProperty("PresetResolutionButton", true);
        button->setCheckable(true);
        button->setChecked(caption == QLatin1String("1920x1080"));
        layout->addWidget(button);
        buttons << button;
    }
    const int width = 300;
    page.resize(width, layout->heightForWidth(width));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    int rows = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        const QRect geometry = buttons[i]->geometry();
        EXPECT_TRUE(page.rect().adjusted(8, 8, -8, -8).contains(geometry)) << i;
        if (i == 0 || geometry.top() != buttons[i - 1]->geometry().top()) {
            ++rows;
            EXPECT_EQ(geometry.left(), 8) << i;
        } else {
            EXPECT_EQ(geometry.left(), buttons[i - 1]->geometry().right() + 1 + 8) << i;
        }
    }
    EXPECT_GT(rows, 1);
    EXPECT_TRUE(page.grab().save(tiventest::testOutputFile(QStringLiteral("zelkutils"), "flowlayout.png")));
}

} // namespace

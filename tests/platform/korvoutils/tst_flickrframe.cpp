// The tile strip: paging by whole tiles or by the visible length, the ends it reports,
// its tiles' ownership and the single activated tile.

#include <korvoutils/flickrframe.h>

#include <shippedtheme.h>
#include <testoutput.h>

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Korvo::Utils::FlickrFrame;
using Korvo::Utils::FlickrItem;

// A tile of fixed size, 40x30, from which the tests work out the page lengths. Its constructor
// translates it once, so the counter stands at 1 before the strip has asked for anything.
class Tile : public FlickrItem
{
public:
    explicit Tile(int number) : m_number(number) { retranslateUi(); }
    QSize sizeHint() const override { return {40, 30}; }
    void retranslateUi() override
    {
        ++translated;
        setText(QString::number(m_number));
    }
    void clickAt(const QPoint&) override {}
    int translated = 0;

private:
    int m_number;
};

// A shown strip of numbered tiles together with records of what it reports. The spies are declared
// after the frame, so they are connected before the constructor's body fills the strip and miss
// none of its reports, and they go before the frame does.
struct Strip
{
    Strip(Qt::Orientation orientation, int visibleCount, int tiles, const QSize& size)
    {
        frame.init(orientation, visibleCount);
        frame.setListSpacing(4);
        for (int i = 0; i < tiles; ++i) {
            auto* tile = new Tile(i + 1);
            frame.addItem(tile);
            this->tiles << tile;
        }
        frame.resize(size);
        frame.show();
    }
    // The scroll area is the frame's own child, so it is searched for rather than asked for; its
    // bars give the true position to hold against the reports.
    QScrollBar* bar(Qt::Orientation orientation) const
    {
        auto* view = frame.findChild<QScrollArea*>();
        return orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
    }
    // The last head and tail flags the strip reported.
    std::pair<bool, bool> ends() const
    {
        // With no report yet the strip counts as being at its head but not at its tail, which is
        // where a long strip starts.
        return {head.isEmpty() || head.last().at(0).toBool(), !tail.isEmpty() && tail.last().at(0).toBool()};
    }

    FlickrFrame frame;
    QList<Tile*> tiles;
    QSignalSpy head{&frame, &FlickrFrame::scrolledToHead};
    QSignalSpy tail{&frame, &FlickrFrame::scrolledToTail};
};

TEST(FlickrFrame, pagesByItsVisibleTilesOrItsViewAndReportsBothEnds)
{
    struct Row
    {
        const char* name;
        Qt::Orientation orientation;
        int visibleCount;
        QSize size;
    };
    const Row rows[] = {
        {"two tiles across", Qt::Horizontal, 2, {200, 40}},
        {"one tile down", Qt::Vertical, 1, {60, 150}},
        {"the view across", Qt::Horizontal, 0, {200, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Strip strip(row.orientation, row.visibleCount, 10, row.size);
        QScrollBar* bar = strip.bar(row.orientation);
        QScrollBar* other = strip.bar(row.orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
        // The bar gets its range only when the layout has been worked out in the event loop, so
        // the test waits for it before it measures anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, 2000));
        auto* view = strip.frame.findChild<QScrollArea*>()->viewport();
        // A page is the visible tiles with one gap of 4 each: 2 * (40 + 4) = 88 across, 1 * (30 +
        // 4) = 34 down. A visible count of 0 pages by the length of the view instead.
        const int page = row.visibleCount == 0
            ? (row.orientation == Qt::Horizontal ? view->width() : view->height())
            : row.visibleCount * ((row.orientation == Qt::Horizontal ? 40 : 30) + 4);
        // With a range longer than one page the first step is not cut short and does not reach the
        // tail, as the checks after it expect.
        ASSERT_GT(bar->maximum(), page) << "the strip needs more than one page";
        EXPECT_EQ(strip.ends(), std::make_pair(true, false));

        strip.frame.scrollNext();
        EXPECT_EQ(bar->value(), page);
        EXPECT_EQ(other->value(), 0);
        EXPECT_EQ(strip.ends(), std::make_pair(false, false));
        // The number of tail reports bounds the loop as well, so a strip that keeps reporting
        // without reaching its maximum fails the test instead of hanging it.
        while (bar->value() < bar->maximum() && strip.tail.size() < 50)
            strip.frame.scrollNext();
        EXPECT_EQ(strip.ends(), std::make_pair(false, true));
        // The last step forward may be shorter than a page, so the step back is measured from
        // where the bar really stopped.
        const int last = bar->value();
        strip.frame.scrollPrev();
        EXPECT_EQ(bar->value(), last - page);
        EXPECT_EQ(strip.ends(), std::make_pair(false, false));
        strip.frame.scrollToHead();
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(strip.ends(), std::make_pair(true, false));
        strip.frame.scrollPrev();
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(strip.ends(), std::make_pair(true, false));
    }
}

TEST(FlickrFrame, itsButtonsPageAndAStripThatFitsIsAtBothEnds)
{
    Strip strip(Qt::Horizontal, 1, 10, {200, 40});
    QScrollBar* bar = strip.bar(Qt::Horizontal);
    // One tile and its gap are 44, so a range above 44 lets a whole step through without meeting
    // the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 44; }, 2000));
    strip.frame.nextButton()->click();
    EXPECT_EQ(bar->value(), 44);
    strip.frame.prevButton()->click();
    EXPECT_EQ(bar->value(), 0);

    // Tiles removed until the rest fit: both ends at once.
    while (strip.frame.items().size() > 1)
        strip.frame.removeItem(strip.frame.items().last());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() == 0; }, 2000));
    EXPECT_EQ(strip.ends(), std::make_pair(true, true));
    EXPECT_EQ(strip.frame.items().first()->x(), 0) << "tiles that fit stand at the strip's head";
}

TEST(FlickrFrame, ownsItsTilesOnceAndDeletesWhatItRemoves)
{
    FlickrFrame frame;
    frame.init(Qt::Horizontal, 2);
    auto* a = new Tile(1);
    auto* b = new Tile(2);
    frame.addItem(a);
    // Adding a tile twice or adding a null pointer changes nothing: two tiles are listed, and the
    // button group holds two buttons.
    frame.addItem(a);
    frame.addItem(nullptr);
    frame.addItem(b);
    EXPECT_EQ(frame.items(), (QList<FlickrItem*>{a, b}));
    EXPECT_EQ(frame.buttonGroup()->buttons().size(), 2);
    EXPECT_TRUE(a->isCheckable());

    // This tile lives on the stack and was never added. It must be refused and left alone, since
    // the strip deletes what it removes.
    Tile stranger(3);
    EXPECT_FALSE(frame.removeItem(&stranger));
    QPointer<FlickrItem> gone(a);
    EXPECT_TRUE(frame.removeItem(a));
    // The tile is deleted later, not at once, so the pointer is still good for this second call,
    // which finds nothing to remove.
    EXPECT_FALSE(frame.removeItem(a));
    EXPECT_EQ(frame.items(), QList<FlickrItem*>{b});
    EXPECT_EQ(frame.buttonGroup()->buttons(), QList<QAbstractButton*>{b});
    // No event loop runs in this test, so the pending deletions are carried out by hand before the
    // guarded pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    QPointer<FlickrItem> last(b);
    frame.clear();
    EXPECT_TRUE(frame.items().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());
}

TEST(FlickrFrame, oneTileIsActivatedAtATimeAndNoneOnceAStrangerIsNamed)
{
    Strip strip(Qt::Horizontal, 2, 3, {300, 40});
    QSignalSpy activated(&strip.frame, &FlickrFrame::itemActivated);
    strip.tiles[0]->click();
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<FlickrItem*>(), strip.tiles[0]);

    strip.frame.setActivatedItem(strip.tiles[2]);
    EXPECT_EQ(strip.frame.buttonGroup()->checkedButton(), strip.tiles[2]);
    EXPECT_FALSE(strip.tiles[0]->isChecked());
    EXPECT_EQ(activated.size(), 1) << "choosing a tile in code reports no activation";

    Tile stranger(9);
    // An exclusive button group does not let its checked button simply be unchecked, so naming a
    // stranger or no tile has to clear the choice in another way; the two clicks at the end show
    // that exclusiveness is back afterwards.
    strip.frame.setActivatedItem(&stranger);
    EXPECT_EQ(strip.frame.buttonGroup()->checkedButton(), nullptr);
    EXPECT_FALSE(stranger.isChecked());
    strip.frame.setActivatedItem(strip.tiles[1]);
    strip.frame.setActivatedItem(nullptr);
    EXPECT_EQ(strip.frame.buttonGroup()->checkedButton(), nullptr);
    // The group stays exclusive after it was cleared.
    strip.tiles[0]->click();
    strip.tiles[1]->click();
    EXPECT_FALSE(strip.tiles[0]->isChecked());
    EXPECT_TRUE(strip.tiles[1]->isChecked());
}

TEST(FlickrFrame, retranslatesEveryTileAndDrawsThemInTheTheme)
{
    tiventest::useShippedTheme();
    Strip strip(Qt::Horizontal, 2, 6, {220, 40});
    // Drawn as the picture browser's tiles, the third one activated.
    for (Tile* tile : strip.tiles) {
        tile->setProperty("materailTile", true);
        // Set back to 0 because the constructor has already translated each tile once; the 1
        // expected below is then the strip's own call.
        tile->translated = 0;
    }
    strip.frame.setActivatedItem(strip.tiles[2]);
    strip.frame.retranslateUi();
    for (Tile* tile : strip.tiles) {
        EXPECT_EQ(tile->translated, 1);
    }
    strip.frame.scrollNext();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip.frame));
    EXPECT_TRUE(strip.frame.grab().save(tiventest::testOutputFile(QStringLiteral("korvoutils"), "flickrframe.png")));
}

} // namespace

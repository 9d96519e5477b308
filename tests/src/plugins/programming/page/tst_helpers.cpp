// The layout helpers of the page: the template windows' rectangles and the inputs for
// new windows.
#include "pagefixture.h"

#include <model/input.h>

using Programming::Internal::FenwaldWidget;

namespace {

Model::Layout grid(int kind, int rows, int cols, int gapMode, QList<Model::LayoutCell> cells)
{
    Model::Layout l;
    l.name = QStringLiteral("t");
    l.kind = kind;
    l.rows = rows;
    l.cols = cols;
    l.gapMode = gapMode;
    l.cells = cells;
    l.windowCount = cells.size() + (kind == 1 ? 1 : 0);
    return l;
}

const QList<Model::LayoutCell> kQuad = {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};

} // namespace

TEST(LayoutCellRects, kindsAndGapModes)
{
    const QRect screen(0, 0, 1920, 1080);
    Model::Layout cascade;
    cascade.kind = 2;
    cascade.windowCount = 3;
    const struct
    {
        const char* what;
        Model::Layout layout;
        QList<QRectF> rects;
    } cases[] = {
        {"cascade", cascade, {{0, 0, 1920, 1080}, {0, 270, 640, 360}, {10, 280, 640, 360}}},
        {"whole screen and grid, no gaps",
         grid(1, 2, 2, 0, kQuad),
         {{0, 0, 1920, 1080}, {0, 0, 960, 540}, {960, 0, 960, 540}, {0, 540, 960, 540}, {960, 540, 960, 540}}},
        {"gaps between cells",
         grid(0, 2, 2, 1, kQuad),
         {{0, 0, 955, 535}, {965, 0, 955, 535}, {0, 545, 955, 535}, {965, 545, 955, 535}}},
        {"gaps around and between",
         grid(0, 2, 2, 2, kQuad),
         {{10, 10, 945, 525}, {965, 10, 945, 525}, {10, 545, 945, 525}, {965, 545, 945, 525}}},
        {"a cell across every column", grid(0, 2, 2, 2, {{0, 0, 1, 2}, {1, 0, 1, 1}}),
         {{10, 10, 1900, 525}, {10, 545, 945, 525}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FenwaldWidget::layoutCellRects(c.layout, screen), c.rects) << c.what;
    // Offsets follow the screen's own mosaic corner.
    EXPECT_EQ(FenwaldWidget::layoutCellRects(grid(0, 1, 1, 0, {{0, 0, 1, 1}}), QRect(100, 50, 800, 600)),
              QList<QRectF>({{100, 50, 800, 600}}));
}

class LayoutInputsTest : public PageFixture
{
};

TEST_F(LayoutInputsTest, unusedInputsFirstThenCyclicExactlyK)
{
    EXPECT_TRUE(page() == nullptr || page()->layoutInputs(2).isEmpty());
    enterPage();
    const QList<Model::weak_RInput> inputs = m_device->getInputs();
    ASSERT_GE(inputs.size(), 4);
    QSet<int> used;
    for (const auto& s : m_device->getScreens())
        for (const auto& l : s->getLayers())
            if (l->getLayerSource().first == Model::Layer::InputSource)
                used << l->getLayerSource().second;
    const int unused = int(std::count_if(inputs.begin(), inputs.end(),
                                         [&](const auto& i) { return !used.contains(i.data()->getKeyNo()); }));
    ASSERT_GE(unused, 2);

    EXPECT_TRUE(page()->layoutInputs(0).isEmpty());
    EXPECT_TRUE(page()->layoutInputs(-1).isEmpty());
    const auto two = page()->layoutInputs(2);
    ASSERT_EQ(two.size(), 2);
    for (const auto& i : two)
        EXPECT_FALSE(used.contains(i.data()->getKeyNo())) << int(i.data()->getKeyNo());
    // Beyond the inputs: the unused ones, then the device's inputs from the first on.
    const int k = inputs.size() + 3;
    const auto many = page()->layoutInputs(k);
    ASSERT_EQ(many.size(), k);
    for (int i = 0; i < unused; ++i)
        EXPECT_FALSE(used.contains(many[i].data()->getKeyNo())) << i;
    // Of the unused inputs, those with a signal come first.
    const int withSignal = int(std::count_if(inputs.begin(), inputs.end(), [&](const auto& i) {
        return !used.contains(i.data()->getKeyNo()) && i.data()->isActive();
    }));
    ASSERT_GE(withSignal, 1);
    ASSERT_LT(withSignal, unused);
    for (int i = 0; i < unused; ++i) {
        EXPECT_EQ(many[i].data()->isActive(), i < withSignal) << i;
    }
    EXPECT_EQ(many[unused].data(), inputs.first().data());
    page()->leaveWindow();
    EXPECT_TRUE(page()->layoutInputs(2).isEmpty());
}

// The canvas arithmetic: zoom steps, the fitting factor and the shrunken item size.
#include "zoomsteps.h"

#include <gtest/gtest.h>

using namespace Destination::Internal;

TEST(DestinationZoom, stepsByQuartersWithinTheBar)
{
    struct Case
    {
        double from, in, out;
    };
    const Case cases[] = {
        {1.0, 1.25, 0.75}, {1.75, 2.0, 1.5}, {2.0, 2.0, 1.75}, {0.5, 0.75, 0.25},
        {0.25, 0.5, 0.25}, {0.37, 0.5, 0.37}, {0.62, 0.75, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(zoomInFactor(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(zoomOutFactor(c.from), c.out) << c.from;
    }
    EXPECT_EQ(scaleText(1.0), "100%");
    EXPECT_EQ(scaleText(1.25), "125%");
    EXPECT_EQ(scaleText(0.37), "37%");
}

TEST(DestinationZoom, fitRoundsDownAndNeverZoomsIn)
{
    EXPECT_DOUBLE_EQ(fitFactor(0.499), 0.49);
    EXPECT_DOUBLE_EQ(fitFactor(0.5), 0.5);
    EXPECT_DOUBLE_EQ(fitFactor(1.0), 1.0);
    EXPECT_DOUBLE_EQ(fitFactor(3.2), 1.0);
}

TEST(DestinationZoom, fittedItemSize)
{
    const QSizeF def(192, 108);
    // Four columns passing the right edge of a scene 1000 wide.
    FittedSize w = fitItemSize(QRectF(0, 0, 1000, 1000), QPointF(300, 0), QSizeF(800, 100), 1, 4, def);
    EXPECT_TRUE(w.widthFitted);
    EXPECT_FALSE(w.heightFitted);
    EXPECT_EQ(w.itemSize, QSizeF(225, 126));
    // Two rows passing only the bottom edge of a scene 500 high.
    FittedSize h = fitItemSize(QRectF(0, 0, 5000, 500), QPointF(0, 100), QSizeF(100, 450), 2, 1, def);
    EXPECT_FALSE(h.widthFitted);
    EXPECT_TRUE(h.heightFitted);
    EXPECT_EQ(h.itemSize, QSizeF(400, 225));
    // A grid without columns counts as one column; the size never drops below 1 x 1.
    FittedSize z = fitItemSize(QRectF(0, 0, 1, 1), QPointF(0, 0), QSizeF(10, 10), 0, 0, def);
    EXPECT_GE(z.itemSize.width(), 1);
    EXPECT_GE(z.itemSize.height(), 1);
}

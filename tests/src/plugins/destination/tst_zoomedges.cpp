// The shrunken item size on the edges of the scene: an item that ends on the scene's edge
// still fits and keeps the default size; one pixel beyond, that side is fitted.
#include "zoomsteps.h"

#include <gtest/gtest.h>

using namespace Destination::Internal;

TEST(DestinationZoomEdges, anItemEndingOnTheSceneEdgeKeepsTheDefaultSize)
{
    const QSizeF def(192, 108);
    const QRectF scene(-100, -50, 1000, 500);
    struct Case
    {
        QPointF pos;
        QSizeF size;
        bool widthFitted, heightFitted;
        QSizeF expected;
    };
    const Case cases[] = {
        // Right edge at 900, bottom edge at 450.
        {QPointF(500, 0), QSizeF(400, 100), false, false, def},
        {QPointF(0, 250), QSizeF(100, 200), false, false, def},
        {QPointF(500, 250), QSizeF(400, 200), false, false, def},
        {QPointF(500, 0), QSizeF(401, 100), true, false, QSizeF(900, 506)},
        {QPointF(0, 250), QSizeF(100, 201), false, true, QSizeF(800, 450)},
    };
    for (const Case& c : cases) {
        const FittedSize fitted = fitItemSize(scene, c.pos, c.size, 1, 1, def);
        EXPECT_EQ(fitted.widthFitted, c.widthFitted) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(fitted.heightFitted, c.heightFitted) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(fitted.itemSize, c.expected) << c.pos.x() << "," << c.pos.y();
    }
}

// How an output rectangle draws on a zoomed canvas, and that one without an area draws nothing.
#include "fenwaldtestsupport.h"

#include <fenwald/boundingrectitem.h>

#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace Fenwald;

namespace {

// Antialiasing may round the two sides of a shape a step apart.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

// Drawn four times larger, the frame stays one pixel wide and the grid lies only inside:
// each edge looks like the edge opposite it.
TEST(FenwaldOutputRect, theFrameKeepsItsWidthAndTheGridStaysInside)
{
    QGraphicsScene scene(0, 0, 120, 80);
    auto* rect = new BoundingRectItem(QRectF(10, 10, 100, 60));
    rect->setGrid(2, 2);
    scene.addItem(rect);
    // The edges lie at x 40 and 440, y 40 and 280 of the drawing; the grid at x 240, y 160.
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(480, 320), "outputrect-zoomed");
    const QColor inside = drawn.pixelColor(100, 100);
    EXPECT_NE(drawn.pixelColor(40, 100), inside) << "the left edge";
    EXPECT_EQ(drawn.pixelColor(41, 100), inside) << "one pixel past the left edge";
    EXPECT_EQ(drawn.pixelColor(100, 41), inside) << "one pixel below the top edge";

    for (int x = 50; x < 230; ++x) {
        EXPECT_TRUE(near(drawn.pixelColor(x, 39), drawn.pixelColor(x, 280))) << "outer rows, x " << x;
        EXPECT_TRUE(near(drawn.pixelColor(x, 40), drawn.pixelColor(x, 279))) << "inner rows, x " << x;
    }
    for (int y = 50; y < 150; ++y) {
        EXPECT_TRUE(near(drawn.pixelColor(39, y), drawn.pixelColor(440, y))) << "outer columns, y " << y;
        EXPECT_TRUE(near(drawn.pixelColor(40, y), drawn.pixelColor(439, y))) << "inner columns, y " << y;
    }
}

// An output rectangle without width or height leaves no mark: no frame, grid, caption or banner.
TEST(FenwaldOutputRect, aRectangleWithoutAreaDrawsNothing)
{
    const QRectF rects[] = {QRectF(20, 20, 0, 40), QRectF(20, 20, 40, 0), QRectF(60, 20, -30, 40)};
    int n = 0;
    for (const QRectF& r : rects) {
        QGraphicsScene scene(0, 0, 80, 80);
        scene.setBackgroundBrush(QColor(23, 24, 26));
        auto* rect = new BoundingRectItem(r);
        rect->setGrid(2, 2);
        rect->setCaption("Output 1");
        rect->setTips("please complete at destation.");
        rect->setShowTipsEnable(true);
        scene.addItem(rect);
        const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(80, 80),
                                                    QStringLiteral("outputrect-no-area-%1").arg(++n));
        QImage blank(drawn.size(), drawn.format());
        blank.fill(QColor(23, 24, 26));
        EXPECT_TRUE(drawn == blank) << r.width() << "x" << r.height();
    }
}

// The centre page's zoom bar: quarter steps between the bounds, the fit to every screen, a
// lone screen out of sight brought into view, and an item that just fits the scene.
#include "destinationfixture.h"

#include "centrecanvas.h"

#include "fenwaldwidget.h"
#include "screenscalewidget.h"

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <fenwald/panel.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

using Destination::Internal::FenwaldWidget;
using centretest::canvasRectsSent;

namespace {

void click(QToolButton* button)
{
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The factor, the label and the view's transformation agree.
void expectZoom(const FenwaldWidget* page, double factor, const char* text, const std::string& where)
{
    EXPECT_DOUBLE_EQ(page->scale(), factor) << where;
    EXPECT_EQ(page->scaleWidget()->scaleText(), QString::fromLatin1(text)) << where;
    EXPECT_DOUBLE_EQ(page->graphicsView()->transform().m11(), factor) << where;
}

} // namespace

// The buttons step by quarters up to 200 % and down to 25 %, and stop at either end.
TEST_F(DestinationFixture, theZoomButtonsStepTheCanvasByQuartersAndStopAtTheBounds)
{
    window()->show();
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page->scaleWidget());
    struct Step {
        bool in;
        double factor;
        const char* text;
    };
    const Step steps[] = {{true, 1.25, "125%"}, {true, 1.5, "150%"}, {true, 1.75, "175%"}, {true, 2.0, "200%"},
                          {true, 2.0, "200%"},  {false, 1.75, "175%"}, {false, 1.5, "150%"}, {false, 1.25, "125%"},
                          {false, 1.0, "100%"}, {false, 0.75, "75%"}, {false, 0.5, "50%"},  {false, 0.25, "25%"},
                          {false, 0.25, "25%"}};
    int row = 0;
    for (const Step& s : steps) {
        click(s.in ? page->scaleWidget()->zoomInButton() : page->scaleWidget()->zoomOutButton());
        expectZoom(page, s.factor, s.text, "row " + std::to_string(row++));
    }
    savePicture(window(), QStringLiteral("centre-zoom-quarter.png"));
}

// The fit goes back to 100 % while every screen is in view, and with a screen far to the
// right it zooms down to the hundredth that holds them all, moving no screen.
TEST_F(DestinationFixture, theFitKeepsAHundredPercentUntilTheScreensNoLongerFit)
{
    window()->show();
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page->scaleWidget());
    click(page->scaleWidget()->zoomInButton());
    click(page->scaleWidget()->adaptButton());
    expectZoom(page, 1.0, "100%", "all in view");

    const auto far = m_device->getScreens().front();
    Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(far);
    ASSERT_TRUE(item);
    const QRectF port(page->graphicsView()->viewport()->rect());
    item->setPos(item->pos() + QPointF(3 * port.width(), 0));
    const QPointF placed = item->pos();
    QRectF united;
    for (Fenwald::ScreenLayoutWidget* each : page->panel()->getItems())
        united = united.united(each->mapRectToScene(each->rect()));
    const double ratio = std::min(port.height() / united.height(), port.width() / united.width());
    ASSERT_LT(ratio, 1.0);
    const double expected = std::floor(ratio * 100) / 100;

    control::CallRecorder::instance()->clear();
    click(page->scaleWidget()->adaptButton());
    EXPECT_DOUBLE_EQ(page->scale(), expected);
    EXPECT_EQ(page->scaleWidget()->scaleText(), QStringLiteral("%1%").arg(expected * 100));
    EXPECT_DOUBLE_EQ(page->graphicsView()->transform().m11(), expected);
    EXPECT_EQ(item->pos(), placed);
    EXPECT_TRUE(canvasRectsSent(far.get()).empty());
    savePicture(window(), QStringLiteral("centre-zoom-fit.png"));
}

// A device left with one screen, regular or AUX, whose place is out of sight: the fit
// brings it to (32, 32) on the canvas and tells the device that place once.
TEST_F(DestinationFixture, theFitBringsALoneScreenOutOfSightToTheCornerAndTellsTheDevice)
{
    for (const bool aux : {false, true}) {
        SCOPED_TRACE(aux ? "AUX screen" : "regular screen");
        auto device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(device);
        std::shared_ptr<Model::ScreenBase> lone;
        if (aux) {
            for (const auto& screen : device->getScreens()) {
                ASSERT_TRUE(device->removeScreen(screen));
            }
            lone = device->getAuxScreens().front();
        } else {
            const auto regulars = device->getScreens();
            lone = regulars.front();
            for (auto it = regulars.begin() + 1; it != regulars.end(); ++it) {
                ASSERT_TRUE(device->removeScreen(*it));
            }
            for (const auto& screen : device->getAuxScreens()) {
                ASSERT_TRUE(device->removeAuxScreen(screen));
            }
        }
        ASSERT_EQ(device->getAllScreens().size(), 1u);
        activate(device);
        window()->show();
        enterScreenMode();
        auto* page = centre();
        ASSERT_TRUE(page->scaleWidget());
        Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(lone);
        ASSERT_TRUE(item);
        const QSize size = lone->rect().size();
        lone->setRect(QRect(QPoint(6000, 4000), size));
        item->setPos(6000, 4000);

        control::CallRecorder::instance()->clear();
        click(page->scaleWidget()->adaptButton());
        const auto sent = canvasRectsSent(lone.get());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front(), QRect(QPoint(32, 32), size));
        EXPECT_EQ(lone->rect(), sent.front());
        EXPECT_EQ(item->pos(), QPointF(32, 32));
        leaveScreenMode();
    }
}

// An item that ends exactly on the scene's right or bottom edge still fits (a grid change
// leaves it alone); one pixel further it reaches past the scene.
TEST_F(DestinationFixture, anItemReachesPastTheSceneOnlyBeyondItsEdge)
{
    enterScreenMode();
    auto* page = centre();
    Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(m_device->getScreens().front());
    ASSERT_TRUE(item);
    const QRectF scene = page->panel()->scene()->sceneRect();
    const QSizeF size = item->rect().size();
    for (const int past : {0, 1}) {
        item->setPos(scene.x() + scene.width() - size.width() + past, scene.y() + 40);
        EXPECT_EQ(page->isOutsideScene(item), past > 0) << "right edge, past " << past;
        item->setPos(scene.x() + 40, scene.y() + scene.height() - size.height() + past);
        EXPECT_EQ(page->isOutsideScene(item), past > 0) << "bottom edge, past " << past;
    }
}

// The centre page following the model at its edges: a screen chosen or let go on the
// canvas, a grid change, the first place of an AUX screen and bringing nothing to front.
#include "destinationfixture.h"

#include "fenwaldwidget.h"

#include <control/callrecorder.h>
#include <fenwald/panel.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <gtest/gtest.h>

namespace {

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

} // namespace

// A canvas item that is let go selects nothing; one that is chosen makes its screen the
// active and only selected one, selects its first output, tops the device's screen order
// and brings the item to the front. The AUX screen's item likewise, without the order.
TEST_F(DestinationFixture, aScreenChosenOnTheCanvasBecomesActiveAndADeselectionDoesNothing)
{
    enterScreenMode();
    auto* page = centre();
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    const auto first = screens.front();
    const auto second = screens.back();
    hub()->setActivedScreen(first);
    settle();
    Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(second);
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(second->getOutputs().isEmpty());

    hub()->clearOutputList(false);
    hub()->appendSelectedOutput(first->getOutputs().first());
    emit item->selected(item, false);
    EXPECT_EQ(hub()->activeScreen(), first);
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), first->getOutputs().first().get());

    second->setZOrder(-1);
    emit item->selected(item, true);
    EXPECT_EQ(hub()->activeScreen(), second);
    ASSERT_EQ(hub()->selectedScreen().size(), 1u);
    EXPECT_EQ(hub()->selectedScreen().front(), second);
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), second->getOutputs().first().get());
    for (const auto& s : m_device->getScreens())
        if (s != second) {
            EXPECT_LT(s->getZOrder(), second->getZOrder()) << s->getName().toStdString();
        }
    for (Fenwald::ScreenLayoutWidget* other : page->panel()->getItems())
        if (other != item) {
            EXPECT_LT(other->zValue(), item->zValue());
        }

    const auto aux = m_device->getAuxScreens().front();
    Fenwald::ScreenLayoutWidget* auxItem = page->findScreenLayoutWidget(aux);
    ASSERT_NE(auxItem, nullptr);
    emit auxItem->selected(auxItem, true);
    EXPECT_EQ(hub()->getActiveScreen(), aux);
    ASSERT_EQ(hub()->selectedAuxScreen().size(), 1u);
    EXPECT_EQ(hub()->selectedAuxScreen().front(), aux);
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), aux->getOutputs().first().get());
}

// A grid change redraws the screen's item with the new grid at the screen's canvas
// rectangle, and later screens take that rectangle's size.
TEST_F(DestinationFixture, aGridChangeRedrawsTheItemAtTheScreensRectangle)
{
    enterScreenMode();
    auto* page = centre();
    const auto screen = m_device->getScreens().front();
    Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(screen);
    ASSERT_NE(item, nullptr);
    screen->setRect(QRect(40, 30, 48, 27));
    const QPair<int, int> grid = screen->getGrid();
    screen->setGrid(grid.first + 1, grid.second + 2);
    EXPECT_EQ(item->getGrid(), qMakePair(grid.first + 1, grid.second + 2));
    EXPECT_EQ(item->pos(), QPointF(40, 30));
    EXPECT_EQ(item->getItemSize(), QSizeF(48, 27));
    EXPECT_EQ(page->screenItemSize(), QSizeF(48, 27));
}

// An AUX screen the device holds without a place gets, on entering, the size of its
// outputs and a place after the regular screens, and the device is told once.
TEST_F(DestinationFixture, anAuxScreenWithoutAPlaceIsPlacedAndTheDeviceToldOnce)
{
    const auto aux = m_device->getAuxScreens().front();
    aux->setRect(QRect());
    control::CallRecorder::instance()->clear();
    enterScreenMode();
    const int n = int(m_device->getScreens().size());
    ASSERT_FALSE(aux->rect().isNull());
    EXPECT_EQ(aux->rect().topLeft(), QPoint(32 * n, 32 * n));
    Fenwald::ScreenLayoutWidget* item = centre()->findScreenLayoutWidget(aux);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(aux->rect().size(), item->tangentRectangleRect().size().toSize());
    int sent = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.object.address == aux.get() && call.hasKey(int(Model::AuxScreen::Rect)))
            ++sent;
    EXPECT_EQ(sent, 1);
}

// Bringing no item to the front is harmless.
TEST_F(DestinationFixture, bringingNoItemToFrontChangesNothing)
{
    enterScreenMode();
    auto items = centre()->panel()->getItems();
    ASSERT_FALSE(items.isEmpty());
    const qreal z = items.front()->zValue();
    centre()->topWidget(nullptr);
    EXPECT_EQ(items.front()->zValue(), z);
}

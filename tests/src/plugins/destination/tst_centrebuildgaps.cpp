// The centre page building itself from the device: the stacking order it renumbers on
// entering, items and entries added once per screen, the size an item starts with, and
// what a move of a screen's item sends and leaves connected.
#include "destinationfixture.h"

#include "centrecanvas.h"

#include "fenwaldwidget.h"
#include "flickrscreenitem.h"

#include <control/callrecorder.h>
#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QToolButton>

#include <gtest/gtest.h>

using Destination::Internal::FenwaldWidget;
namespace ZW = Zelk::Widgets;
using centretest::expectPlaceSentOnce;
using centretest::moveItemBy;

namespace {

int liveConnections(const FenwaldWidget* page, const Model::ScreenBase* screen)
{
    int n = 0;
    for (const auto& c : page->screenConnections().value(const_cast<Model::ScreenBase*>(screen)))
        n += bool(c);
    return n;
}

} // namespace

// Entering renumbers a stacking order with gaps and ties to 0..n-1 (ties keep their list
// order); an order that already is 0..n-1 in some order is left as it is. The active
// screen, which entering brings to the top, is on top already in every case.
TEST_F(DestinationFixture, enteringRenumbersAStackingOrderWithGapsOnly)
{
    while (m_device->getScreens().size() < 4u) {
        ASSERT_TRUE(m_device->addScreen());
    }
    const auto screens = m_device->getScreens();
    const struct {
        std::vector<int> before;
        std::vector<int> after;
    } cases[] = {
        {{5, 2, 2, 9}, {2, 0, 1, 3}},
        {{2, 1, 0, 3}, {2, 1, 0, 3}},
        {{1, 2, 3, 4}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const size_t n = screens.size();
        std::vector<int> before = c.before, after = c.after;
        // Screens past the fourth stay on top, in their order.
        for (size_t i = 4; i < n; ++i) {
            before.push_back(int(i) + 10);
            after.push_back(int(i));
        }
        for (size_t i = 0; i < n; ++i)
            screens[i]->setZOrder(before[i]);
        Model::object_brige::instance()->setActivedScreen(screens.back());
        enterScreenMode();
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(screens[i]->getZOrder(), after[i]) << "screen " << i << " of case " << c.before[0];
        }
        leaveScreenMode();
    }
}

// Adding a screen's item or entry a second time adds nothing; a screen the page does not
// show has no item and no tiles to find; without an active device no item is drawn.
TEST_F(DestinationFixture, aScreensItemAndEntryAreAddedOnce)
{
    enterScreenMode();
    auto* page = centre();
    const int items = page->panel()->getItems().size();
    const int entries = page->screenItems().size();
    for (const std::shared_ptr<Model::ScreenBase> screen :
         {std::shared_ptr<Model::ScreenBase>(m_device->getScreens().front()),
          std::shared_ptr<Model::ScreenBase>(m_device->getAuxScreens().front())}) {
        page->addScreenGraphicsItem(screen);
        page->addScreenListItem(screen);
    }
    page->addScreenGraphicsItem(nullptr);
    EXPECT_EQ(page->panel()->getItems().size(), items);
    EXPECT_EQ(page->screenItems().size(), entries);

    const auto shown = m_device->getScreens().front();
    ASSERT_FALSE(shown->getOutputs().isEmpty());
    const auto output = shown->getOutputs().front();
    EXPECT_NE(page->findOutputItemWidget(shown, output), nullptr);
    EXPECT_EQ(page->findOutputItemWidget(shown, Model::weak_ROutput()), nullptr);
    const auto stranger = std::make_shared<Model::Screen>();
    EXPECT_EQ(page->findScreenLayoutWidget(stranger), nullptr);
    EXPECT_EQ(page->findOutputItemWidget(stranger, output), nullptr);

    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    ASSERT_TRUE(page->panel());
    page->addScreenGraphicsItem(stranger);
    EXPECT_TRUE(page->panel()->getItems().isEmpty());
}

// An item starts at the screen's place: a grid screen with its rectangle's size and its
// grid; an AUX screen, and any screen where outputs are placed freely, at the default
// size while it has no outputs and at the size of its tiles once it has.
TEST_F(DestinationFixture, anItemStartsAtTheSizeItsKindOfScreenTakes)
{
    for (bool free : {false, true}) {
        m_device->deviceConfig().freeOutputPlacement = free;
        enterScreenMode();
        auto* page = centre();
        const auto regular = m_device->getScreens().front();
        ASSERT_FALSE(regular->getOutputs().isEmpty());
        const auto aux = m_device->getAuxScreens().front();
        ASSERT_FALSE(aux->getOutputs().isEmpty());

        Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(regular);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->pos(), QPointF(regular->rect().topLeft())) << free;
        if (free) {
            // Sized by its tiles, not by its rectangle nor by the default size.
            EXPECT_NE(item->getItemSize(), QSizeF(regular->rect().size()));
            EXPECT_NE(item->getItemSize(), QSizeF(192, 108));
        } else {
            EXPECT_EQ(item->getItemSize(), QSizeF(regular->rect().size()));
            EXPECT_EQ(item->getGrid(), regular->getGrid());
        }
        Fenwald::ScreenLayoutWidget* auxItem = page->findScreenLayoutWidget(aux);
        ASSERT_NE(auxItem, nullptr);
        EXPECT_NE(auxItem->getItemSize(), QSizeF(192, 108)) << free;

        const auto bare = m_device->addAuxScreen();
        ASSERT_TRUE(bare);
        Fenwald::ScreenLayoutWidget* bareItem = page->findScreenLayoutWidget(bare);
        ASSERT_NE(bareItem, nullptr);
        EXPECT_EQ(bareItem->getItemSize(), QSizeF(192, 108)) << free;
        m_device->removeAuxScreen(bare);
        leaveScreenMode();
    }
}

// An AUX screen moved on the canvas sends its new place under its own rect key.
TEST_F(DestinationFixture, anAuxScreenMovedOnTheCanvasSendsItsNewPlace)
{
    enterScreenMode();
    const auto aux = m_device->getAuxScreens().front();
    Fenwald::ScreenLayoutWidget* item = centre()->findScreenLayoutWidget(aux);
    ASSERT_NE(item, nullptr);
    const QRect before = aux->rect();
    moveItemBy(item, QPointF(-30, 50));
    settle();
    expectPlaceSentOnce(aux.get(), item, before.size());
}

// On a grid device each move leaves the screen one grid connection, the move's own in
// place of the one before (also of the one made when the screen joined the page); where
// outputs are placed freely a move adds none. A grid change after the moves redraws the
// item once: an item grown past the scene is fitted and its place sent once, also when the
// device refuses it.
TEST_F(DestinationFixture, eachMoveOfAGridScreenLeavesOneGridConnection)
{
    for (bool free : {false, true}) {
        m_device->deviceConfig().freeOutputPlacement = free;
        enterScreenMode();
        auto* page = centre();
        const auto screen = m_device->getScreens().front();
        Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(screen);
        ASSERT_NE(item, nullptr);
        const int base = liveConnections(page, screen.get());
        for (int move = 1; move <= 3; ++move) {
            item->setPos(item->pos() + QPointF(10, 10));
            emit item->moveOver(item);
            EXPECT_EQ(liveConnections(page, screen.get()), base) << free << " move " << move;
            EXPECT_EQ(page->screenConnections().value(screen.get()).size(), base) << free << " move " << move;
        }
        if (!free) {
            control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
                for (const auto& r : records)
                    if (r.hasKey(int(Model::Screen::CanvasRect))) {
                        error = QStringLiteral("refused");
                        return false;
                    }
                return true;
            });
            control::CallRecorder::instance()->clear();
            screen->setRect(QRect(0, 0, 7000, 108));
            const auto grid = screen->getGrid();
            screen->setGrid(grid.first + 1, grid.second);
            control::CallRecorder::instance()->resetHandler();
            EXPECT_EQ(item->getGrid(), qMakePair(grid.first + 1, grid.second));
            EXPECT_EQ(centretest::canvasRectsSent(screen.get()).size(), 1u);
        }
        leaveScreenMode();
    }
}

// Without an active device the add action opens nothing and asks nothing, a rebuild shows
// nothing, and looking up the screen or output of no item gives none.
TEST_F(DestinationFixture, withoutADeviceTheAddActionDoesNothing)
{
    enterScreenMode();
    auto* page = centre();
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    ZW::testing::clearRecordedBoxes();
    QMetaObject::invokeMethod(page, "slot_addClicked", Q_ARG(bool, true));
    EXPECT_EQ(page->createDialog(), nullptr);
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    // A rebuild then shows no screen.
    page->initScreens();
    EXPECT_TRUE(page->screenItems().isEmpty());
    EXPECT_FALSE(FenwaldWidget::layoutScreen(nullptr));
    EXPECT_TRUE(FenwaldWidget::itemOutput(nullptr).isNull());
}

// A language change reaches the page whatever it shows: while a screen of the device has no
// item yet (it joined while the page was left) and while no device is active.
TEST_F(DestinationFixture, aLanguageChangeWithAScreenWithoutItemOrWithoutADeviceIsHarmless)
{
    enterScreenMode();
    auto* page = centre();
    leaveScreenMode();
    const auto unshown = m_device->addScreen();
    ASSERT_TRUE(unshown);
    ASSERT_EQ(page->findScreenLayoutWidget(unshown), nullptr);
    for (const auto& output : m_device->getOutputs())
        if (output && !output->refrenceCounter()->isBusy()) {
            unshown->addOutput(output);
            break;
        }
    ASSERT_FALSE(unshown->getOutputs().isEmpty());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    EXPECT_FALSE(page->buttonDetails()->text().isEmpty());

    enterScreenMode();
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    QCoreApplication::sendEvent(page, &change);
    ASSERT_TRUE(page->noScreenTip());
    EXPECT_FALSE(page->noScreenTip()->text().isEmpty());
}

// Left before its first rebuild has run, the page has no canvas yet: a language change then,
// with screens on the device, finds no items and leaves the page as it was.
TEST_F(DestinationFixture, aLanguageChangeBeforeThePageHasBuiltItsCanvasIsHarmless)
{
    Core::ModeManager::activateMode("Configuration");
    m_configuration->activateMode("Destination");
    m_configuration->activateMode("OtherChild");
    settle();
    auto* page = centre();
    ASSERT_TRUE(page);
    ASSERT_FALSE(m_device->getScreens().empty());
    const auto screen = m_device->getScreens().front();
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    EXPECT_EQ(page->findScreenLayoutWidget(screen), nullptr);
    EXPECT_EQ(page->findOutputItemWidget(screen, screen->getOutputs().front()), nullptr);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    EXPECT_FALSE(page->buttonDetails()->text().isEmpty());
}

// Choosing a screen again adds only the tiles its item lacks: each output of a freely placed
// screen (a regular one on a free-placement device, and an AUX one) keeps one tile.
TEST_F(DestinationFixture, choosingAScreenAgainKeepsOneTilePerOutput)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    enterScreenMode();
    auto* page = centre();
    auto* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::ScreenBase> screens[] = {m_device->getScreens().front(),
                                                          m_device->getAuxScreens().front()};
    for (const auto& screen : screens) {
        ASSERT_FALSE(screen->getOutputs().isEmpty()) << screen->getName().toStdString();
        for (int round = 0; round < 2; ++round) {
            if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
                hub->setActivedScreen(regular);
            } else {
                hub->setActivedAuxScreen(std::dynamic_pointer_cast<Model::AuxScreen>(screen));
            }
            settle();
        }
        Fenwald::ScreenLayoutWidget* item = page->findScreenLayoutWidget(screen);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getChildItems().size(), screen->getOutputs().size()) << screen->getName().toStdString();
    }
}

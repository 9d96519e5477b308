// The centre page on the demo device: list, canvas and per-screen connections following
// the model, entries' texts, and the device calls that entering makes.
#include "destinationfixture.h"

#include "centrecanvas.h"

#include "fenwaldwidget.h"
#include "flickrscreenitem.h"
#include "screenscalewidget.h"

#include <control/callrecorder.h>
#include <fenwald/panel.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvowidgets/navisliderframe.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using Destination::Internal::FenwaldWidget;
using Destination::Internal::FlickrScreenItem;
using centretest::canvasRectsSent;
using centretest::expectPlaceSentOnce;
using centretest::moveItemBy;

namespace {

int liveConnections(const FenwaldWidget* page)
{
    int n = 0;
    for (const auto& list : page->screenConnections())
        for (const auto& c : list)
            n += bool(c);
    return n;
}

// The list, the canvas and the connection map name the same screens, in that number.
void expectInStep(const FenwaldWidget* page, int screens)
{
    ASSERT_TRUE(page->panel());
    EXPECT_EQ(page->screenItems().size(), screens);
    EXPECT_EQ(page->panel()->getItems().size(), screens);
    EXPECT_EQ(page->screenConnections().size(), screens);
    for (FlickrScreenItem* entry : page->screenItems()) {
        const auto screen = entry->getScreen().lock();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(page->findScreenLayoutWidget(screen)) << screen->getName().toStdString();
        EXPECT_EQ(page->screenConnections().value(screen.get()).size(), 4) << screen->getName().toStdString();
    }
}

} // namespace

TEST_F(DestinationFixture, demoDeviceShowsItsScreensAndAuxScreen)
{
    window()->show();
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page);
    const int screens = int(m_device->getScreens().size() + m_device->getAuxScreens().size());
    ASSERT_GE(screens, 3);
    expectInStep(page, screens);
    EXPECT_EQ(liveConnections(page), 4 * screens);
    EXPECT_TRUE(page->screenList()->isEnabled());
    EXPECT_TRUE(page->buttonClear()->isEnabled());
    ASSERT_TRUE(page->scaleWidget());
    EXPECT_FALSE(page->scaleWidget()->isHidden());
    EXPECT_TRUE(page->noScreenTip()->isHidden());
    const auto aux = m_device->getAuxScreens().front();
    for (FlickrScreenItem* entry : page->screenItems()) {
        const bool isAux = entry->getScreen().lock() == aux;
        EXPECT_EQ(entry->property("Auxscreen").toBool(), isAux);
        EXPECT_EQ(entry->property("screen").toBool(), !isAux);
    }
    // Outputs on a grid: each screen's tile has the screen's grid.
    for (const auto& screen : m_device->getScreens()) {
        Fenwald::ScreenLayoutWidget* tile = page->findScreenLayoutWidget(screen);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->getGrid(), screen->getGrid()) << screen->getName().toStdString();
    }
    savePicture(window(), QStringLiteral("centre-fixture.png"));
}

TEST_F(DestinationFixture, listCanvasAndConnectionsStayInStepAcrossAddRemoveLeaveEnter)
{
    enterScreenMode();
    auto* page = centre();
    const int before = page->screenItems().size();

    control::CallRecorder::instance()->clear();
    const auto added = m_device->addScreen();
    ASSERT_TRUE(added);
    expectInStep(page, before + 1);
    // A screen joining the model is being created: it is drawn, but no rectangle names it
    // to the device before the device holds it.
    EXPECT_TRUE(added->rect().isNull());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());

    ASSERT_TRUE(m_device->removeScreen(added));
    expectInStep(page, before);

    leaveScreenMode();
    EXPECT_EQ(liveConnections(page), 0);
    // Neither a screen nor an AUX screen joining while the page is left shows.
    const auto whileLeft = m_device->addScreen();
    const auto auxWhileLeft = m_device->addAuxScreen();
    ASSERT_TRUE(auxWhileLeft);
    EXPECT_EQ(page->screenItems().size(), before);
    EXPECT_EQ(page->panel()->getItems().size(), before);

    // Entering again draws what the device holds: the screen without a rectangle gets its
    // first one, and its item stands there.
    enterScreenMode();
    expectInStep(page, before + 2);
    EXPECT_TRUE(page->findScreenLayoutWidget(auxWhileLeft));
    ASSERT_TRUE(page->findScreenLayoutWidget(whileLeft));
    const int n = int(m_device->getScreens().size());
    EXPECT_EQ(whileLeft->rect().topLeft(), QPoint(32 * n, 32 * n));
    EXPECT_EQ(page->findScreenLayoutWidget(whileLeft)->pos(), QPointF(whileLeft->rect().topLeft()));
}

// A screen the device holds without a place takes, on entering, the size of the screen
// drawn on top of the others (the last one the device lists), not that of any other.
TEST_F(DestinationFixture, aScreenWithoutAPlaceTakesTheSizeOfTheScreenDrawnOnTop)
{
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    screens.front()->setRect(QRect(0, 0, 300, 150));
    screens.back()->setRect(QRect(10, 10, 200, 100));
    const auto unplaced = m_device->addScreen();
    ASSERT_TRUE(unplaced->rect().isNull());

    enterScreenMode();
    const int n = int(m_device->getScreens().size());
    EXPECT_EQ(unplaced->rect(), QRect(32 * n, 32 * n, 200, 100));
    Fenwald::ScreenLayoutWidget* item = centre()->findScreenLayoutWidget(unplaced);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getItemSize(), QSizeF(200, 100));
    EXPECT_EQ(item->pos(), QPointF(32 * n, 32 * n));
}

// A screen drawn on top without a size (a place the device keeps empty) gives none: the
// screen without a place takes the size of an empty screen item instead.
TEST_F(DestinationFixture, aScreenWithoutAPlaceTakesNoEmptySize)
{
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2u);
    screens.back()->setRect(QRect(10, 10, 0, 100));
    const auto unplaced = m_device->addScreen();
    ASSERT_TRUE(unplaced->rect().isNull());

    enterScreenMode();
    const int n = int(m_device->getScreens().size());
    EXPECT_EQ(unplaced->rect(), QRect(32 * n, 32 * n, 192, 108));
    Fenwald::ScreenLayoutWidget* item = centre()->findScreenLayoutWidget(unplaced);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getItemSize(), QSizeF(192, 108));
}

TEST_F(DestinationFixture, aSecondEntryRecordsNoDeviceCall)
{
    enterScreenMode();
    leaveScreenMode();
    control::CallRecorder::instance()->clear();
    enterScreenMode();
    for (const auto& call : control::CallRecorder::instance()->calls())
        ADD_FAILURE() << control::apiName(call.api).toStdString() << " " << call.modelClass.toStdString();
    expectInStep(centre(), int(m_device->getAllScreens().size()));
}

TEST_F(DestinationFixture, screensOfAnotherDeviceNeverShow)
{
    enterScreenMode();
    auto* page = centre();
    auto second = Model::testing::makeDemoDevice();
    second->setName(QStringLiteral("Second"));
    second->setIPAddress(QStringLiteral("192.168.0.77"));
    second->addScreen();
    EXPECT_EQ(page->screenItems().size(), int(m_device->getAllScreens().size()));

    // After the second device was active, the first one no longer reaches the page.
    activate(second);
    settle();
    const int shown = page->screenItems().size();
    EXPECT_EQ(shown, int(second->getAllScreens().size()));
    m_device->addScreen();
    EXPECT_EQ(page->screenItems().size(), shown);
    for (FlickrScreenItem* entry : page->screenItems())
        EXPECT_EQ(entry->getScreen().lock()->getParent(), second);
}

TEST_F(DestinationFixture, deviceWithoutScreensShowsTheTipOnly)
{
    enterScreenMode();
    auto empty = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    empty->setName(QStringLiteral("Empty"));
    activate(empty);
    settle();
    auto* page = centre();
    EXPECT_TRUE(page->screenItems().isEmpty());
    ASSERT_TRUE(page->noScreenTip());
    EXPECT_FALSE(page->noScreenTip()->isHidden());
    ASSERT_TRUE(page->scaleWidget());
    EXPECT_TRUE(page->scaleWidget()->isHidden());
    EXPECT_FALSE(page->buttonClear()->isEnabled());
    EXPECT_FALSE(page->buttonDetails()->isEnabled());
}

// Without an active device there is nothing to zoom: once the page is laid out again it
// shows the tip and no zoom bar.
TEST_F(DestinationFixture, withoutADeviceAResizeLeavesTheTipAndNoZoomBar)
{
    window()->show();
    enterScreenMode();
    auto* page = centre();
    ASSERT_TRUE(page->scaleWidget());
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    page->resize(page->size() + QSize(40, 30));
    settle();
    EXPECT_FALSE(page->scaleWidget());
    ASSERT_TRUE(page->noScreenTip());
    EXPECT_FALSE(page->noScreenTip()->isHidden());
}

TEST_F(DestinationFixture, entryTextsFollowTheScreen)
{
    enterScreenMode();
    const auto screen = m_device->addScreen();
    screen->setName(QStringLiteral("Wall ä"));
    FlickrScreenItem* entry = nullptr;
    for (FlickrScreenItem* e : centre()->screenItems())
        if (e->getScreen().lock() == screen)
            entry = e;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->title(), QStringLiteral("Wall ä"));
    EXPECT_EQ(entry->mosaicText(), "N/A");
    EXPECT_EQ(entry->outputsText(), "0 Ouputs");
    EXPECT_EQ(entry->layersText(), "0 Layers");
    for (const auto& output : m_device->getOutputs()) {
        if (!output->refrenceCounter()->isBusy()) {
            screen->addOutput(output);
            break;
        }
    }
    screen->setScreenMosaicRect(QRect(0, 0, 3840, 1080));
    EXPECT_EQ(entry->mosaicText(), "Mosaic Area:3840*1080");
    EXPECT_EQ(entry->outputsText(), "1 Ouputs");
}

// A click checks an entry (the list shows the chosen screen by its checked entry); the
// pointer over an entry gives its texts the hover style and leaving takes it away.
TEST_F(DestinationFixture, entriesAreCheckedByAClickAndHoverTheirTexts)
{
    window()->show();
    enterScreenMode();
    const QList<FlickrScreenItem*> entries = centre()->screenItems();
    ASSERT_GE(entries.size(), 2);
    FlickrScreenItem* entry = entries.at(1);
    QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    EXPECT_TRUE(entry->isChecked());
    EXPECT_FALSE(entries.at(0)->isChecked());
    // The checked entry's border runs along its whole top edge: the title in the top row
    // does not paint over it.
    const QImage picture = entry->grab().toImage();
    savePicture(entry, QStringLiteral("entry-checked.png"));
    const QColor border = picture.pixelColor(0, picture.height() / 2);
    int covered = 0;
    for (int x = 4; x < picture.width() - 4; ++x)
        covered += picture.pixelColor(x, 0) != border;
    EXPECT_EQ(covered, 0) << "border " << border.name().toStdString() << ", at the middle "
                          << picture.pixelColor(picture.width() / 2, 0).name().toStdString();

    QList<QLabel*> texts;
    for (QLabel* label : entry->findChildren<QLabel*>())
        if (label->property("screenContent").toBool())
            texts << label;
    ASSERT_EQ(texts.size(), 3);
    for (QEvent::Type type : {QEvent::Enter, QEvent::Leave}) {
        QEvent event(type);
        QCoreApplication::sendEvent(entry, &event);
        for (QLabel* label : texts)
            EXPECT_EQ(label->property("contentHover").toBool(), type == QEvent::Enter) << label->text().toStdString();
    }
}

// An entry does not keep its screen alive: once the screen is gone, a language change
// (which reaches every entry of the list) leaves its last texts.
TEST_F(DestinationFixture, anEntryOutlivesItsScreen)
{
    auto screen = std::make_shared<Model::Screen>();
    screen->setName(QStringLiteral("Gone"));
    FlickrScreenItem entry(screen);
    ASSERT_EQ(entry.title(), "Gone");
    screen.reset();
    entry.retranslateUi();
    EXPECT_EQ(entry.title(), "Gone");
    EXPECT_EQ(entry.layersText(), "0 Layers");
}

// A device file can give a screen the kind of the other class; its entry then shows the
// name and stops there, whatever the screen says later.
TEST_F(DestinationFixture, anEntryOfAScreenOfTheOtherKindShowsOnlyItsName)
{
    const std::shared_ptr<Model::ScreenBase> screens[] = {std::make_shared<Model::Screen>(),
                                                          std::make_shared<Model::AuxScreen>()};
    screens[0]->setScreenType(Model::ScreenBase::AuxScreenType);
    screens[1]->setScreenType(Model::ScreenBase::NormalScreen);
    for (const auto& screen : screens) {
        screen->setName(QStringLiteral("Odd"));
        FlickrScreenItem entry(screen);
        screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
        EXPECT_EQ(entry.title(), "Odd");
        EXPECT_EQ(entry.layersText(), QString()) << screen->metaObject()->className();
        EXPECT_EQ(entry.mosaicText(), QString()) << screen->metaObject()->className();
    }
}

TEST_F(DestinationFixture, mosaicChangeRedrawsTheScreenThatChanged)
{
    enterScreenMode();
    const auto active = m_device->getScreens().front();
    Model::object_brige::instance()->setActivedScreen(active);
    const QRect activeRect = active->rect();
    const auto aux = m_device->getAuxScreens().front();
    const QPoint auxAt = aux->rect().topLeft();
    aux->setScreenMosaicRect(QRect(0, 0, 1925, 1089));
    EXPECT_EQ(aux->rect(), QRect(auxAt, QSize(192, 108)));
    EXPECT_EQ(active->rect(), activeRect);
}

// Once no device is active the page has no screen items: a mosaic change of the last
// device's screen writes no rectangle to it.
TEST_F(DestinationFixture, withoutAnActiveDeviceAMosaicChangeWritesNoScreen)
{
    enterScreenMode();
    const auto aux = m_device->getAuxScreens().front();
    const QRect rect = aux->rect();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    settle();
    control::CallRecorder::instance()->clear();
    aux->setScreenMosaicRect(QRect(0, 0, 1925, 1089));
    settle();
    EXPECT_EQ(aux->rect(), rect);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

TEST_F(DestinationFixture, bringingToFrontTopsTheHighestZ)
{
    enterScreenMode();
    auto items = centre()->panel()->getItems();
    ASSERT_GE(items.size(), 3);
    items[0]->setZValue(2.7);
    items[1]->setZValue(5.2);
    items[2]->setZValue(1);
    centre()->topWidget(items[2]);
    EXPECT_EQ(items[2]->zValue(), 6);
}

// ---- the connector location pop-up of the output tiles -----------------------------------

#include <fenwald/screenitemwidget.h>
#include <quisp/localwidget.h>

#include <QPointer>

TEST_F(DestinationFixture, aTilesLocationMarkShowsThePanelMadeAnewForAnotherDeviceModel)
{
    enterScreenMode();
    FenwaldWidget* page = centre();
    Fenwald::ScreenItemWidget* tile = nullptr;
    for (Fenwald::ScreenLayoutWidget* item : page->panel()->getItems())
        for (Fenwald::ScreenItemWidget* child : item->getChildItems())
            if (!tile && FenwaldWidget::itemOutput(child))
                tile = child;
    ASSERT_NE(tile, nullptr);
    emit tile->locationCicked(tile);
    QPointer<Quisp::LocalWidget> first = page->localWidget();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    emit tile->locationCicked(tile);
    EXPECT_EQ(page->localWidget(), first.data());
    // Another device model draws another chassis: the old pop-up goes.
    m_device->setModelID(quint16(m_device->getModelID() + 1));
    emit tile->locationCicked(tile);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(page->localWidget(), nullptr);
    EXPECT_TRUE(page->localWidget()->isVisible());
}

namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// A screen dragged by its caption on the canvas names its new place to the device once, when
// the button is released; a click that does not move it sends nothing.
TEST_F(DestinationFixture, aScreenDraggedOnTheCanvasSendsItsNewPlaceOnceOnRelease)
{
    window()->show();
    enterScreenMode();
    settle();
    auto* page = centre();
    // The screen drawn on top where the first screen's caption is (the demo's screens share
    // their place on the canvas).
    QGraphicsView* view = page->graphicsView();
    Fenwald::ScreenLayoutWidget* first = page->findScreenLayoutWidget(m_device->getScreens().front());
    ASSERT_TRUE(first);
    const QPoint caption = view->mapFromScene(first->sceneBoundingRect().topLeft() + QPointF(30, 8));
    std::shared_ptr<Model::ScreenBase> screen;
    Fenwald::ScreenLayoutWidget* item = nullptr;
    for (const auto& candidate : m_device->getAllScreens())
        if (page->findScreenLayoutWidget(candidate) == view->itemAt(caption)) {
            screen = candidate;
            item = page->findScreenLayoutWidget(candidate);
        }
    ASSERT_TRUE(screen);
    QWidget* viewport = view->viewport();
    const QRect before = screen->rect();

    control::CallRecorder::instance()->clear();
    sendMouse(viewport, QEvent::MouseButtonPress, caption, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, caption, Qt::NoButton);
    EXPECT_TRUE(canvasRectsSent(screen.get()).empty());
    EXPECT_EQ(screen->rect(), before);

    sendMouse(viewport, QEvent::MouseButtonPress, caption, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(viewport, QEvent::MouseMove, caption + QPoint(15, 10) * step, Qt::LeftButton);
    EXPECT_TRUE(canvasRectsSent(screen.get()).empty()) << "nothing goes out while the screen is dragged";
    sendMouse(viewport, QEvent::MouseButtonRelease, caption + QPoint(60, 40), Qt::NoButton);
    settle();
    const auto sent = canvasRectsSent(screen.get());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), screen->rect());
    EXPECT_EQ(screen->rect().size(), before.size());
    EXPECT_GT(screen->rect().left(), before.left());
    EXPECT_GT(screen->rect().top(), before.top());
    EXPECT_EQ(QPointF(screen->rect().topLeft()), item->pos());
    savePicture(window(), QStringLiteral("centre-dragged.png"));
}

// A regular screen moved on the canvas sends its new place to the device.
TEST_F(DestinationFixture, aRegularScreenMovedOnTheCanvasSendsItsNewPlace)
{
    window()->show();
    enterScreenMode();
    settle();
    const auto screen = m_device->getScreens().front();
    Fenwald::ScreenLayoutWidget* item = centre()->findScreenLayoutWidget(screen);
    ASSERT_TRUE(item);
    const QRect before = screen->rect();
    moveItemBy(item, QPointF(40, 20));
    settle();
    expectPlaceSentOnce(screen.get(), item, before.size());
}

// Where outputs are placed freely, a screen's tile follows its mosaic (a tenth of its size),
// and the device is sent that tile once; the AUX screen's tile likewise.
TEST_F(DestinationFixture, aMosaicChangeSendsTheScreensNewTileOnce)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    enterScreenMode();
    const std::shared_ptr<Model::ScreenBase> screens[] = {m_device->getScreens().front(),
                                                          m_device->getAuxScreens().front()};
    for (const auto& screen : screens) {
        const QPoint at = screen->rect().topLeft();
        control::CallRecorder::instance()->clear();
        screen->setScreenMosaicRect(QRect(0, 0, 1925, 1089));
        EXPECT_EQ(screen->rect(), QRect(at, QSize(192, 108))) << screen->getName().toStdString();
        EXPECT_EQ(canvasRectsSent(screen.get()), std::vector<QRect>{QRect(at, QSize(192, 108))})
            << screen->getName().toStdString();
    }
}

// A grid screen's tile stays in its cell when its output's origin changes (only free
// placement follows the origin); a tile's depth follows its output's Z order, and a
// Z order change once no device is active is ignored.
TEST_F(DestinationFixture, aGridTileKeepsItsCellOnAnOriginChangeAndItsDepthFollowsTheZOrder)
{
    enterScreenMode();
    FenwaldWidget* page = centre();
    const auto screen = m_device->getScreens().front();
    Model::object_brige::instance()->setActivedScreen(screen);
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    const Model::weak_ROutput output = screen->getOutputs().front();
    Fenwald::ScreenItemWidget* tile = page->findOutputItemWidget(screen, output);
    ASSERT_NE(tile, nullptr);
    const QPointF cell = tile->pos();
    output->setOrgPoint(output->getOrgPoint() + QPoint(1230, 770));
    EXPECT_EQ(tile->pos(), cell);

    output->setZOrder(output->getZOrder() + 5);
    EXPECT_EQ(tile->zValue(), output->getZOrder());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    settle();
    output->setZOrder(output->getZOrder() + 1);
    EXPECT_FALSE(Model::object_brige::instance()->activeDevice());
}

// A freely placed tile (an AUX screen's, here also on a free-placement device) sits at a
// tenth of its output's place in the screen's mosaic, its crop's corner added, and keeps
// below the item's caption band, as made and after its output moves or is cropped.
TEST_F(DestinationFixture, aFreelyPlacedTileKeepsBelowTheCaptionAfterItsOutputMovesOrIsCropped)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    window()->show();
    enterScreenMode();
    FenwaldWidget* page = centre();
    const auto screen = m_device->getAuxScreens().front();
    FlickrScreenItem* entry = nullptr;
    for (FlickrScreenItem* e : page->screenItems())
        if (e->getScreen().lock() == screen)
            entry = e;
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    ASSERT_EQ(Model::object_brige::instance()->getActiveScreen(), screen);
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    const Model::weak_ROutput output = screen->getOutputs().front();
    Fenwald::ScreenItemWidget* tile = page->findOutputItemWidget(screen, output);
    ASSERT_NE(tile, nullptr);
    const auto expectPlaced = [&](const char* when, const QSize& size) {
        QPoint at = output->getOrgPoint() - screen->getScreenMosaicRect().topLeft();
        if (output->getInterceptEnable())
            at += output->getIntercept().topLeft();
        EXPECT_EQ(tile->pos(), QPointF(at.x() / 10, at.y() / 10 + Fenwald::ScreenLayoutWidget::kCaptionHeight)) << when;
        EXPECT_EQ(tile->rect().size(), QSizeF(size)) << when;
    };
    const QSize whole = tile->rect().size().toSize();
    expectPlaced("made", whole);

    const struct {
        const char* change;
        std::function<void()> apply;
        QSize size;
    } cases[] = {
        {"moved", [&] { output->setOrgPoint(output->getOrgPoint() + QPoint(1230, 770)); }, whole},
        {"cropped", [&] { output->setInterceptEnable(true); output->setIntercept(QRect(100, 50, 1000, 500)); },
         QSize(100, 50)},
    };
    for (const auto& c : cases) {
        c.apply();
        expectPlaced(c.change, c.size);
    }
    settle();
    savePicture(window(), QStringLiteral("centre-free-tile-moved.png"));
}

// A tile shows when its output's card has gone, from the start and as the card goes and
// comes back; a card change reaching the page once it was left and the device went changes
// nothing.
TEST_F(DestinationFixture, aTilesOfflineMarkFollowsItsCardUntilThePageIsLeftWithoutADevice)
{
    const auto screen = m_device->getScreens().front();
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    const Model::weak_ROutput output = screen->getOutputs().front();
    const auto card = output->getSlot();
    ASSERT_TRUE(card);
    card->setOnline(Model::Slot::Offline);
    enterScreenMode();
    Fenwald::ScreenItemWidget* tile = centre()->findOutputItemWidget(screen, output);
    ASSERT_NE(tile, nullptr);
    const QString tip = QStringLiteral("The output card has been removed");
    EXPECT_EQ(tile->toolTip(), tip) << "made offline";

    const struct {
        Model::Slot::SlotStatusType status;
        QString toolTip;
    } cases[] = {{Model::Slot::Normal, QString()}, {Model::Slot::Offline, tip}, {Model::Slot::Normal, QString()}};
    for (const auto& c : cases) {
        card->setOnline(c.status);
        EXPECT_EQ(tile->toolTip(), c.toolTip) << int(c.status);
    }

    leaveScreenMode();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    settle();
    card->setOnline(Model::Slot::Offline);
    EXPECT_EQ(tile->toolTip(), QString());
}

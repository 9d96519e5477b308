// Clicks on the panel scene where the device reports a card the panel does not show.

#include "panelsupport.h"

#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>

#include <QFrame>
#include <QGraphicsView>
#include <QSignalSpy>

#include <shippedtheme.h>

#include <gtest/gtest.h>

using namespace Quisp;
using namespace Model::testing;
using paneltest::PanelTest;

// The device reports an expansion card in input slot 0, on a panel without expansion
// slots: the slot gets no sub-card item. A configure click on it offers no switch and
// leaves the selection as it was.
TEST_F(PanelTest, AConfigureClickOnASlotWithoutAnItemOffersNothing)
{
    auto device = makePanelDevice(kRowPanelModel);
    device->getSlot(0)->setType(Model::Slot::Expansion); // still the switchable input card
    device->getSlot(2)->setSelected(true);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    QGraphicsView view(&scene);
    scene.setPanelWorkMode(Constants::eConfigureMode);
    scene.redrawScene(device, kRowPanelModel, 0x3A, QString()); // no expansion bit
    ASSERT_FALSE(scene.findSubcardItem(0));
    QSignalSpy offers(&scene, &DevicePanelGraphicsScene::switchSubCardMode);
    paneltest::release(scene, QPointF(220, 60)); // slot 0, inside its first capacity group
    EXPECT_EQ(offers.count(), 0);
    EXPECT_FALSE(device->getSlot(0)->isSelected());
    EXPECT_TRUE(device->getSlot(2)->isSelected());
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-7506-hidden-card-clicked.png"));
}

// Once the scene's device has gone, making a card kind selectable or not touches no item.
TEST_F(PanelTest, SelectableFlagsOfAGoneDeviceStayAsTheyWere)
{
    auto device = makePanelDevice(kRowPanelModel);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    SubcardGraphicsItem* input = scene.findSubcardItem(0);
    ASSERT_TRUE(input);
    const bool before = input->flags() & QGraphicsItem::ItemIsSelectable;
    device.reset(); // the scene held it weakly only
    scene.setItemSelectable(Model::Slot::InputCard, !before);
    EXPECT_EQ(bool(input->flags() & QGraphicsItem::ItemIsSelectable), before);
}

// A view without a scene (before a page sets one, or after it takes it away) lives
// through its resizes.
TEST_F(PanelTest, AViewWithoutASceneLivesThroughResizes)
{
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    DevicePanelGraphicsView view(&scene);
    view.setScene(nullptr);
    view.setSceneMinimumSize(QSize(768, 320));
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();
    view.resize(900, 500);
    QCoreApplication::processEvents();
    view.resetSceneRect();
    EXPECT_FALSE(view.scene());
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 760, 312));
}

// A configure click on a switchable card offers the switch only while the card is online
// and is not the multiviewer's; otherwise it just selects the slot. Hiding the switch mask
// clears what the offer marked.
TEST_F(PanelTest, TheSwitchIsOfferedOnlyForAnOnlineCardThatIsNotTheMultiviewers)
{
    const struct
    {
        const char* what;
        bool online;
        Model::Slot::Type type;
        int offers;
    } rows[] = {
        {"online input card", true, Model::Slot::InputCard, 1},
        {"offline input card", false, Model::Slot::InputCard, 0},
        {"multiviewer card", true, Model::Slot::MVRCard, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto device = makePanelDevice(kRowPanelModel);
        const auto slot = device->getSlot(0); // the switchable input card
        slot->setOnline(row.online ? Model::Slot::Normal : Model::Slot::Offline);
        slot->setType(row.type);
        DevicePanelGraphicsScene scene(0, 0, 760, 312);
        QGraphicsView view(&scene);
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString()); // configure mode
        SubcardGraphicsItem* item = scene.findSubcardItem(0);
        ASSERT_TRUE(item);
        QSignalSpy offers(&scene, &DevicePanelGraphicsScene::switchSubCardMode);
        paneltest::release(scene, QPointF(220, 60)); // slot 0, inside capacity group 1
        EXPECT_EQ(offers.count(), row.offers);
        EXPECT_TRUE(slot->isSelected());
        EXPECT_EQ(item->switchMaskRect().isEmpty(), row.offers == 0);
        scene.hideSubCardSwitchMask(0);
        EXPECT_EQ(item->switchMaskRect(), QRectF(0, 0, 0, 0));
    }
}

// A view asked to fit shows the whole of a panel wider than itself, even when the panel
// is not higher than the view.
TEST_F(PanelTest, AFittingViewShowsAllOfAWidePanel)
{
    tiventest::applyShippedTheme();
    auto device = makePanelDevice(kRowPanelModel);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    DevicePanelGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    view.setSceneMinimumSize(scene.minimumSceneSize(kRowPanelModel, 0x3E));
    view.setFitInViewEnable(true);
    view.resize(500, 400);
    view.show();
    QCoreApplication::processEvents();
    view.resetSceneRect();
    view.grab().save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("view-fitted-wide-panel.png")));
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.contains(scene.panelItem()->sceneBoundingRect()))
        << "shown " << shown.width() << " x " << shown.height();
}

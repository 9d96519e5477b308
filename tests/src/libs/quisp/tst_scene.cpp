// The panel scene: which slots get items, clicks in the three work modes, the sub-card
// menu, rebuilds, and the connector-picking pop-up; with pictures of what they drew.

#include "panelsupport.h"

#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/localwidget.h>
#include <quisp/subcardgraphicsitem.h>

#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>

#include <shippedtheme.h>
#include <testoutput.h>

#include <QPainter>

#include <gtest/gtest.h>

using namespace Quisp;
using namespace Model::testing;
using paneltest::PanelTest;

namespace {

// A row-model panel at the scene origin (0, 0, 760, 312) with a view, as the pages make it.
struct RowPanel
{
    std::shared_ptr<Model::Device> device = makePanelDevice(kRowPanelModel);
    DevicePanelGraphicsScene scene{0, 0, 760, 312};
    DevicePanelGraphicsView view{&scene};

    explicit RowPanel(quint32 mask = 0x3E, quint32 workMode = 0)
    {
        scene.setPanelWorkMode(workMode);
        scene.redrawScene(device, kRowPanelModel, mask, QStringLiteral("Select a card"));
    }
    int visibleSubcards() const
    {
        int n = 0;
        for (auto* item : scene.subcardItems())
            n += item->isVisible() && item->scene() == &scene;
        return n;
    }
};

} // namespace

TEST_F(PanelTest, ItemTypesFilterTheSlots)
{
    auto device = makePanelDevice(kRowPanelModel);
    device->addSlot(8, Model::Slot::AuxOutputCard, kPanelOutputCard);
    device->addSlot(9, Model::Slot::MVRCard, kPanelOutputCard);
    device->addSlot(10, Model::Slot::Other, kPanelOutputCard);
    DevicePanelGraphicsScene scene(0, 0, 800, 400);
    const auto shown = [&](quint32 mask) {
        scene.redrawScene(device, kRowPanelModel, mask, QString());
        QList<int> shownSlots;
        for (auto* item : scene.subcardItems())
            if (item->isVisible())
                shownSlots << item->slotIndex();
        std::sort(shownSlots.begin(), shownSlots.end());
        return shownSlots;
    };
    EXPECT_EQ(shown(8), (QList<int>{0, 1, 2, 3, 10}));
    EXPECT_EQ(shown(20), (QList<int>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(shown(8), (QList<int>{0, 1, 2, 3, 10}));
}

// A model the panel knows how to lay out but whose description was not loaded (none is
// shipped for 0x750C) gets an empty panel, not a drawing from a missing description.
TEST_F(PanelTest, AModelWithoutADescriptionDrawsAnEmptyPanel)
{
    auto device = std::make_shared<Model::Device>(0x750C);
    device->addSlot(0, Model::Slot::InputCard, kPanelInputCard);
    DevicePanelGraphicsScene scene(0, 0, 800, 400);
    scene.redrawScene(device, 0x750C, 0x3E, QString());
    EXPECT_TRUE(scene.panelBoundingRect().isEmpty());
    for (auto* item : scene.subcardItems())
        EXPECT_TRUE(item->boundingRect().isEmpty()) << item->slotIndex();
    QImage picture(800, 400, QImage::Format_ARGB32);
    QPainter painter(&picture);
    scene.render(&painter);
}

// A click on the empty panel of such a model, in the normal and in the configure mode,
// finds no slot: nothing is offered or selected.
TEST_F(PanelTest, AClickOnThePanelOfAModelWithoutADescriptionFindsNothing)
{
    auto device = std::make_shared<Model::Device>(0x750C);
    device->addSlot(0, Model::Slot::InputCard, kPanelInputCard);
    DevicePanelGraphicsScene scene(0, 0, 800, 400);
    DevicePanelGraphicsView view(&scene);
    QSignalSpy offers(&scene, &DevicePanelGraphicsScene::switchSubCardMode);
    for (const quint32 workMode : {0u, 0x10u}) {
        scene.setPanelWorkMode(workMode);
        scene.redrawScene(device, 0x750C, 0x3E, QString());
        for (const QPointF at : {QPointF(60, 60), QPointF(400, 200)})
            paneltest::release(scene, at);
    }
    EXPECT_EQ(offers.count(), 0);
    EXPECT_FALSE(device->getSlot(0)->isSelected());
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-750c-clicked.png"));
}

TEST_F(PanelTest, RebuildsReuseItemsAndHideAStaleCaption)
{
    RowPanel panel;
    const int itemCount = panel.scene.items().size();
    for (int i = 0; i < 100; ++i)
        panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E, QString());
    EXPECT_EQ(panel.scene.items().size(), itemCount);
    EXPECT_EQ(panel.scene.subcardItems().size(), 8);

    CaptionButtonsGraphicsItem* caption = panel.scene.captionItem();
    ASSERT_TRUE(caption && caption->isVisible());
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3C, QString());
    EXPECT_FALSE(caption->isVisible());
    panel.scene.redrawScene({}, 0xFFFF, 0, QString());
    EXPECT_FALSE(panel.scene.panelItem());
    EXPECT_EQ(panel.visibleSubcards(), 0);
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E, QString());
    EXPECT_EQ(panel.scene.captionItem(), caption); // found again among the scene's items
    EXPECT_TRUE(caption->isVisible());
}

TEST_F(PanelTest, SubcardsLeaveOutHiddenIdleAndEmptyItems)
{
    RowPanel panel;
    EXPECT_EQ(panel.scene.subcards().size(), 8);
    panel.scene.changeSubcard(5, 0xFFFF); // "None"
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E, QString());
    panel.scene.changeSubcard(5, 0xFFFF);
    panel.scene.findSubcardItem(6)->hide();
    const auto map = panel.scene.subcards();
    EXPECT_EQ(map.size(), 6);
    EXPECT_FALSE(map.contains(5));
    EXPECT_FALSE(map.contains(6));
    EXPECT_FALSE(map.contains(255));
    EXPECT_EQ(map.value(0), kPanelInputCard);
}

TEST_F(PanelTest, ConfigureClickOffersTheSwitchWithItsGroup)
{
    RowPanel panel;
    QSignalSpy offers(&panel.scene, &DevicePanelGraphicsScene::switchSubCardMode);
    // Slot 0's sub-card is (42, 40, 338, 52): group 1 spans x 200..280.
    paneltest::release(panel.scene, QPointF(220, 60));
    ASSERT_EQ(offers.count(), 1);
    EXPECT_EQ(offers.at(0).at(0).toRectF(), QRectF(42, 40, 338, 52));
    EXPECT_EQ(offers.at(0).at(1).toInt(), 0);
    EXPECT_EQ(offers.at(0).at(2).toUInt(), kPanelInputCard);
    EXPECT_EQ(offers.at(0).at(3).toInt(), 1);
    EXPECT_EQ(panel.scene.findSubcardItem(0)->switchMaskRect(), QRectF(200, 40, 80, 52));
    EXPECT_TRUE(panel.device->getSlot(0)->isSelected());

    // An output card is not switchable: selected, nothing offered; every other selection goes.
    panel.device->getSlot(2)->setSelected(true);
    paneltest::release(panel.scene, QPointF(600, 60));
    EXPECT_EQ(offers.count(), 1);
    EXPECT_TRUE(panel.device->getSlot(4)->isSelected());
    EXPECT_FALSE(panel.device->getSlot(0)->isSelected());
    // A click outside every slot clears the selection, all of it.
    panel.device->getSlot(1)->setSelected(true);
    paneltest::release(panel.scene, QPointF(5, 5));
    for (const auto& slot : panel.device->getSlots())
        EXPECT_FALSE(slot->isSelected()) << int(slot->getPos());
}

TEST_F(PanelTest, KeysAndSelectableFlags)
{
    RowPanel panel;
    QSignalSpy diagnostics(&panel.scene, &DevicePanelGraphicsScene::signal_switchDiagnosticsMode);
    QKeyEvent ctrlN(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::sendEvent(&panel.scene, &ctrlN);
    QKeyEvent ctrlShiftN(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(&panel.scene, &ctrlShiftN);
    EXPECT_EQ(diagnostics.count(), 1);

    panel.scene.setItemSelectable(Model::Slot::InputCard, false);
    EXPECT_FALSE(panel.scene.findSubcardItem(0)->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(panel.scene.findSubcardItem(4)->flags() & QGraphicsItem::ItemIsSelectable);
}

TEST_F(PanelTest, HoverHighlightsOnlyShownSwitchButtonsAndLeaveClearsIt)
{
    RowPanel panel(0x3E);
    panel.scene.setEditable(true);
    DevicePanelGraphicsItem* item = panel.scene.panelItem();
    // The panel is picked by mouse and by touch alike; it is selectable and nothing else.
    EXPECT_TRUE(item->acceptHoverEvents());
    EXPECT_TRUE(item->acceptTouchEvents());
    EXPECT_EQ(item->flags(), QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsSelectable));
    paneltest::hoverTo(panel.scene, QPointF(720, 110)); // slot 5's switch button
    EXPECT_EQ(item->hoveredSwitchButton(), 5);
    paneltest::hoverTo(panel.scene, QPointF(780, 330)); // off the panel
    EXPECT_EQ(item->hoveredSwitchButton(), 255);

    // Without the input bit the input slots lie under the outputs but have no button.
    const auto hit = DevicePanelDrawHelper::getInstance()->findIsClickSwitchSubCardButtonCallback(kRowPanelModel);
    EXPECT_EQ(hit(QRectF(0, 0, 382, 212), 0x10, QPointF(356, 20)), 4);
}

// The demo device with its own catalogue (inputs in slots 0 and 1).
class DemoPanelTest : public Model::testing::ModelFixture
{
};

TEST_F(DemoPanelTest, EditClickOnABusyCardIsRefused)
{
    // Should the refusal fail, the menu would block: close whatever pops up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start(50);
    // The demo device's input 0 feeds a layer, so its card cannot change.
    auto device = makeDemoDevice();
    DevicePanelGraphicsScene scene(0, 0, 760, 208);
    QGraphicsView view(&scene);
    scene.redrawScene(device, kDemoModelId, 0x3E, QString());
    scene.setEditable(true);
    QSignalSpy refusals(&scene, &DevicePanelGraphicsScene::signalShowFramelessMessageBox);
    paneltest::release(scene, QPointF(356, 66)); // slot 0's switch button
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals.at(0).at(0).toString(), QStringLiteral("interface are used,can not edit!"));
}

TEST_F(PanelTest, SubcardMenuChangesOnlyTheDeviceItWasOpenedFor)
{
    RowPanel panel;
    std::unique_ptr<QMenu> menu(panel.scene.createSubcardMenu(1));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3); // None, separator, the input card
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("None"));
    EXPECT_TRUE(actions.at(0)->isEnabled());
    EXPECT_TRUE(actions.at(2)->isChecked());
    EXPECT_FALSE(actions.at(2)->isEnabled());
    actions.at(0)->setChecked(true);
    EXPECT_EQ(panel.scene.findSubcardItem(1)->subcardModelId(), 0xFFFF);

    // The device goes while the menu is open: choosing an entry changes nothing.
    std::unique_ptr<QMenu> stale(panel.scene.createSubcardMenu(2));
    panel.device = makePanelDevice(kRowPanelModel);
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E, QString());
    stale->actions().at(0)->setChecked(true);
    EXPECT_EQ(panel.scene.findSubcardItem(2)->subcardModelId(), kPanelInputCard);
}

// The menu is not owned by the scene: an entry chosen after the scene has gone changes
// nothing and touches no freed scene.
TEST_F(PanelTest, SubcardMenuOutlivingItsSceneChangesNothing)
{
    auto panel = std::make_unique<RowPanel>();
    const auto device = panel->device;
    std::unique_ptr<QMenu> menu(panel->scene.createSubcardMenu(1));
    panel.reset();
    menu->actions().at(0)->setChecked(true); // "None"
    EXPECT_EQ(device->getSlot(1)->getModelId(), kPanelInputCard);
}

// Connector news for a scene whose device has gone, or that never had one (a language
// change on the empty page), is dropped.
TEST_F(PanelTest, ConnectorUpdatesWithoutADeviceAreIgnored)
{
    {
        DevicePanelGraphicsScene empty(0, 0, 760, 312);
        empty.retranslateUi();
        empty.updateConnectorStatus(0);
    }
    RowPanel panel;
    panel.device.reset(); // the scene held it weakly only
    panel.scene.redrawScene();
    panel.scene.updateConnectorStatus(0);
    EXPECT_EQ(panel.scene.subcards().value(0), kPanelInputCard);
}

TEST_F(PanelTest, SceneDeletesItsIdleSubcardItems)
{
    int destroyed = 0;
    {
        RowPanel panel;
        panel.scene.redrawScene(panel.device, kRowPanelModel, 0x08, QString()); // four items go idle
        for (auto* item : panel.scene.subcardItems())
            QObject::connect(item, &QObject::destroyed, [&destroyed] { ++destroyed; });
    }
    EXPECT_EQ(destroyed, 8);
}

TEST_F(PanelTest, PanelPictures)
{
    {
        RowPanel panel;
        panel.device->getSlot(1)->setOnline(Model::Slot::Offline);
        panel.device->getSlot(1)->setSelected(true);
        panel.device->getSlot(1)->setSlotErrorDescription(QStringLiteral("Card 2 does not answer"));
        panel.scene.findSubcardItem(0)->resetSwitchMaskRect(QRectF(200, 40, 80, 52));
        paneltest::saveScene(panel.scene, QStringLiteral("quisp"), QStringLiteral("panel-7506.png"));
        panel.scene.setEditable(true);
        paneltest::saveScene(panel.scene, QStringLiteral("quisp"), QStringLiteral("panel-7506-edit.png"));
    }
    auto device = makePanelDevice(kColumnPanelModel);
    DevicePanelGraphicsScene scene(0, 0, 524, 466);
    scene.redrawScene(device, kColumnPanelModel, 0x3E, QStringLiteral("Column model"));
    EXPECT_EQ(scene.subcardItems().size(), 10);
    EXPECT_EQ(scene.findSubcardItem(3)->boundingRect(), QRectF(158, 64, 52, 338));
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-7507.png"));
}

// While no device is listed the scene shows the no-device picture and hint over its dark
// background; once one is listed, the background alone.
TEST_F(PanelTest, TheNoDeviceHintShowsOnlyWhileNoDeviceIsListed)
{
    tiventest::applyShippedTheme();
    // Wide enough for the hint's whole line.
    DevicePanelGraphicsScene scene(0, 0, 1000, 400);
    const auto pixelsBesideTheBackground = [&scene] {
        QImage image(1000, 400, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1000, 400), scene.sceneRect());
        painter.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(23, 24, 26);
        return n;
    };
    ASSERT_EQ(Model::DeviceList::instance()->count(), 0);
    EXPECT_GT(pixelsBesideTheBackground(), 0);
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-no-device.png"));
    Model::DeviceList::instance()->append(makePanelDevice(kRowPanelModel));
    EXPECT_EQ(pixelsBesideTheBackground(), 0);
}

// In the interface test the long instruction keeps left of the "Next" button: the gap
// in front of the button stays free of text.
TEST_F(PanelTest, LongTipStaysLeftOfTheCaptionButtons)
{
    RowPanel panel(0x3E, 0x14);
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E,
                            QStringLiteral("Please connect the signal to the corresponding position of the input "
                                           "identified on the panel."));
    paneltest::saveScene(panel.scene, QStringLiteral("quisp"), QStringLiteral("panel-7506-interfacetest.png"));
    const QRectF r = panel.scene.sceneRect();
    QImage image(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    panel.scene.render(&painter, QRectF(QPointF(0, 0), r.size()), r);
    painter.end();
    const QMap<int, QRectF> buttons = panel.scene.captionItem()->buttonRects();
    ASSERT_EQ(buttons.keys(), QList<int>{CaptionButtonsGraphicsItem::NextButton});
    const QRectF next = panel.scene.captionItem()->mapRectToScene(buttons.first());
    int lit = 0;
    for (int y = int(next.top()); y < int(next.bottom()); ++y)
        for (int x = int(next.left()) - 7; x < int(next.left()) - 1; ++x)
            lit += qGray(image.pixel(x, y)) > 150;
    EXPECT_EQ(lit, 0);
}

// A tip too long for one line is drawn wrapped, and only so: with a short first word
// and a long second one, the top line holds the first word alone (no elided copy of
// the whole tip drawn over the two lines).
TEST_F(PanelTest, AWrappedTipIsDrawnOnlyWrapped)
{
    const QString first = QStringLiteral("To");
    const QString second = QStringLiteral("Signalconnection");
    const QRectF bar(0, 0, 1200, 40);
    const auto draw = [&](const QString& text, qreal tipRight) {
        QImage image(bar.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        DevicePanelDrawHelper::getInstance()->drawPanelCaption(bar, {}, kRowPanelModel, text, &painter, nullptr,
                                                               tipRight);
        return image;
    };
    const QImage blank = draw(QString(), -1);
    // The columns where a drawn tip differs from the caption without one, in rows [top, bottom).
    const auto inkColumns = [&](const QImage& image, int top, int bottom) {
        QPair<int, int> span(INT_MAX, -1);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != blank.pixel(x, y)) {
                    span.first = qMin(span.first, x);
                    span.second = qMax(span.second, x);
                }
        return span;
    };
    const auto firstWord = inkColumns(draw(first, -1), 0, 40);
    const auto secondWord = inkColumns(draw(second, -1), 0, 40);
    ASSERT_GE(firstWord.second, firstWord.first);
    ASSERT_GE(secondWord.second, secondWord.first);
    // Room for the long word in the smaller type, not for both words.
    const qreal room = (secondWord.second - secondWord.first) * 0.8;
    const QImage wrapped = draw(first + QLatin1Char(' ') + second, firstWord.first + room);
    wrapped.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("caption-wrapped-tip.png")));
    // Above the middle of the bar only the first word is drawn.
    const auto topRows = inkColumns(wrapped, 0, 17);
    EXPECT_GE(topRows.second, topRows.first) << "the first line is drawn";
    EXPECT_LE(topRows.second, firstWord.second + 1);
    EXPECT_GT(inkColumns(wrapped, 19, 40).second, firstWord.second) << "the second line is drawn";
}

// ---- Connector-picking pop-up -----------------------------------------------------

namespace {

struct PopupRig
{
    std::shared_ptr<Model::Device> device = makePanelDevice(kRowPanelModel);
    quint16 model = kRowPanelModel;
    LocalWidget popup{model, Constants::eInputCard};

    PopupRig()
    {
        Model::object_brige::instance()->setActiveDevice(device);
        popup.initPanelScene();
    }
    QPointF connectorCentre(int slot, int connector) const
    {
        return popup.scene()->findSubcardItem(slot)->getConnectorRect(connector).center();
    }
};

} // namespace

TEST_F(PanelTest, PopupFormAndSize)
{
    quint16 model = kRowPanelModel;
    LocalWidget popup(model, Constants::eInputCard);
    EXPECT_EQ(popup.size(), QSize(475, 435));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("selected"));
    EXPECT_TRUE(popup.windowFlags() & Qt::Popup);
    auto device = makePanelDevice(kRowPanelModel);
    Model::object_brige::instance()->setActiveDevice(device);
    popup.initPanelScene();
    EXPECT_EQ(popup.size(), QSize(390, 220)); // the input panel (382 x 212) plus 8
    EXPECT_EQ(popup.minimumSize(), popup.maximumSize());
}

// Once the active device has gone (removed or switched off), a caller's next showing
// leaves the pop-up as it was and touches no connector of the device it drew before.
TEST_F(PanelTest, PopupWithoutAnActiveDeviceKeepsItsSizeAndStatuses)
{
    PopupRig rig;
    const auto connector = rig.device->getSlot(0)->getConnector(1);
    rig.popup.setCurrentConnector({connector});
    ASSERT_EQ(connector->getStatus(), 2);
    Model::object_brige::instance()->setActiveDevice({});
    rig.popup.initPanelScene();
    rig.popup.setCurrentConnector({});
    EXPECT_EQ(rig.popup.size(), QSize(390, 220));
    EXPECT_EQ(connector->getStatus(), 2);
    EXPECT_EQ(rig.popup.scene()->findSubcardItem(0)->cardConnectors().value(1).status, 2u);
}

// In the shipped theme the pop-up of the panel's size shows the whole panel: no scroll bar,
// no frame eats into the view.
TEST_F(PanelTest, PopupShowsTheWholePanelWithoutScrollBars)
{
    tiventest::applyShippedTheme();
    PopupRig rig;
    rig.popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.popup));
    QGraphicsView* view = rig.popup.view();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->viewport()->size(), rig.popup.size());
    const QRectF panel = rig.popup.scene()->itemsBoundingRect();
    EXPECT_TRUE(view->mapToScene(view->viewport()->rect()).boundingRect().contains(panel))
        << "the panel is cut";
    rig.popup.grab().save(tiventest::testOutputFolder("quisp") + QStringLiteral("/localwidget-popup.png"));
}

TEST_F(PanelTest, PopupHighlightsByIdentityAndKeepsOtherStatusBits)
{
    PopupRig rig;
    const auto slot = rig.device->getSlot(0);
    const auto kept = slot->getConnector(1);
    kept->setStatus(8);
    const auto copy = std::make_shared<Model::Connector>();
    copy->setPosition(0);
    rig.popup.setCurrentConnector({copy, kept, slot->getConnector(3)});
    EXPECT_EQ(slot->getConnector(0)->getStatus(), 0);
    EXPECT_EQ(kept->getStatus(), 8 | 2);
    rig.popup.setCurrentConnector({slot->getConnector(3)});
    EXPECT_EQ(kept->getStatus(), 8);
    EXPECT_EQ(slot->getConnector(3)->getStatus(), 2);
    EXPECT_EQ(rig.popup.scene()->findSubcardItem(0)->cardConnectors().value(3).status, 2u);
}

TEST_F(PanelTest, PopupPickEmitsThenCloses)
{
    PopupRig rig;
    rig.popup.show();
    QSignalSpy picks(&rig.popup, &LocalWidget::signal_connectorSelected);
    paneltest::release(*rig.popup.scene(), rig.connectorCentre(2, 1));
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(picks.at(0).at(1).toInt(), 1);
    EXPECT_FALSE(rig.popup.isVisible());
}

TEST_F(PanelTest, PopupPicture)
{
    PopupRig rig;
    rig.popup.setCurrentConnector({rig.device->getSlot(0)->getConnector(0), rig.device->getSlot(2)->getConnector(3)});
    rig.popup.view()->resetSceneRect();
    const QImage image = rig.popup.grab().toImage();
    image.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("localwidget.png")));
    EXPECT_EQ(image.size(), QSize(390, 220));
}

TEST_F(PanelTest, EditClickOnAVanishedDeviceOpensNoMenu)
{
    bool popped = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&popped] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popped = true;
            popup->close();
        }
    });
    closer.start(50);
    RowPanel panel;
    panel.scene.setEditable(true);
    panel.device.reset(); // the scene held it weakly only
    paneltest::release(panel.scene, QPointF(356, 66)); // slot 0's switch button
    EXPECT_FALSE(popped);
    EXPECT_TRUE(panel.scene.subcards().value(0) == kPanelInputCard);
    // Out of the edit mode a click clears the selection of a device that is no longer there.
    panel.scene.setEditable(false);
    paneltest::release(panel.scene, QPointF(356, 66));
    paneltest::release(panel.scene, QPointF(5, 5));
    EXPECT_FALSE(popped);
}

TEST_F(DemoPanelTest, DemoDevicePicture)
{
    auto device = makeDemoDevice();
    device->setDeviceOnlineFlag(true);
    DevicePanelGraphicsScene scene;
    const QSize size = scene.minimumSceneSize(kDemoModelId, 0x3E);
    EXPECT_EQ(size, QSize(768, 216));
    scene.setSceneRect(0, 0, size.width(), size.height());
    scene.redrawScene(device, kDemoModelId, 0x3E, QStringLiteral("System1"));
    EXPECT_EQ(scene.subcards().size(), 5);
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-demo.png"));
}

TEST_F(PanelTest, ViewSizesTheSceneToItsViewport)
{
    RowPanel panel;
    panel.view.setFrameShape(QFrame::NoFrame);
    panel.view.resize(900, 400);
    panel.view.show();
    QApplication::processEvents();
    panel.view.setSceneMinimumSize(panel.scene.minimumSceneSize(kRowPanelModel, 0x3E));
    panel.view.resetSceneRect();
    EXPECT_EQ(panel.scene.sceneRect(), QRectF(QPointF(0, 0), QSizeF(panel.view.viewport()->size())));
    EXPECT_EQ(panel.scene.panelBoundingRect().center(), panel.scene.sceneRect().center());
    // The items follow the scene rectangle (this scene was made with a rectangle: they do
    // not by themselves; a rebuild re-lays them).
    EXPECT_NE(panel.scene.panelItem()->boundingRect(), panel.scene.panelBoundingRect());
    panel.scene.redrawScene(panel.device, kRowPanelModel, 0x3E, QString());
    EXPECT_EQ(panel.scene.panelItem()->boundingRect(), panel.scene.panelBoundingRect());

    // A minimum wider than the viewport: the scene is the minimum wide, and a bar shows.
    panel.view.resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(panel.scene.sceneRect().width(), 768);
    EXPECT_LT(panel.scene.sceneRect().height(), 400);
    // Unless asked to fit, the view draws the panel at its own size and scrolls.
    EXPECT_TRUE(panel.view.transform().isIdentity());
    EXPECT_TRUE(panel.view.horizontalScrollBar()->isVisible());
    panel.view.setFitInViewEnable(true);
    panel.view.resetSceneRect();
    EXPECT_LT(panel.view.transform().m11(), 1.0) << "a view asked to fit shrinks the wide scene";
}

// A sub-card item the panel cannot draw answers without its drawing: a sub-card the
// catalogue does not list, a model without drawing routines and the idle model give no
// connector rectangle; a model without drawing routines paints nothing, and an idle item
// (no description, no slot) not even a switch mask it kept.
TEST_F(PanelTest, ASubcardItemWithoutItsDrawingGivesNoConnectorAndPaintsNothingItCannot)
{
    const quint16 undrawnModel = 0x7999;
    Model::s_DeviceConfig undrawn = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(kRowPanelModel);
    undrawn.modelId = undrawnModel;
    Model::DeviceConfigManager::instance()->registerDeviceConfig(undrawn);
    auto device = makePanelDevice(kRowPanelModel);
    auto slot = device->getSlot(0);
    slot->setSelected(true);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    ASSERT_TRUE(scene.findSubcardItem(0));
    const QMap<quint8, Model::s_CardConnector> connectors = scene.findSubcardItem(0)->cardConnectors();
    ASSERT_FALSE(connectors.isEmpty());
    const int connector = connectors.firstKey();
    ASSERT_FALSE(scene.findSubcardItem(0)->getConnectorRect(connector).isEmpty()) << "a drawn card has one";
    const quint32 types = 0x3E;
    const quint32 mode = Constants::eConfigureMode;
    const struct
    {
        const char* name;
        quint16 model;
        quint16 subcard;
    } cases[] = {
        {"unlisted sub-card", kRowPanelModel, 0x0999},
        {"model without drawing", undrawnModel, kPanelInputCard},
        {"idle model", Constants::kNoModelId, kPanelInputCard},
    };
    for (const auto& c : cases) {
        SubcardGraphicsItem item(c.model, 0, c.subcard, types, mode, slot);
        item.setCardConnectors(connectors);
        EXPECT_TRUE(item.getConnectorRect(connector).isEmpty()) << c.name;
    }
    const struct
    {
        quint16 model;
        quint16 subcard;
        std::weak_ptr<Model::Slot> slot;
    } painted[] = {{undrawnModel, kPanelInputCard, slot}, {Constants::kNoModelId, Constants::kNoModelId, {}}};
    for (const auto& p : painted) {
        SubcardGraphicsItem item(p.model, 0, p.subcard, types, mode, p.slot);
        item.setCardConnectors(connectors);
        item.resetSwitchMaskRect(QRectF(10, 10, 60, 40));
        QImage drawn;
        EXPECT_NO_THROW(drawn = paneltest::paintItem(&item, QSize(100, 80))) << p.model;
        EXPECT_EQ(drawn.pixelColor(40, 30), QColor(Qt::black)) << p.model << ": no switch mask";
    }
}

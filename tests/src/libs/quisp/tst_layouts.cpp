// Panel geometry per device model, the shared strip and caption, and the caption buttons.

#include "panelsupport.h"

#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QGraphicsView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Quisp;
using namespace Model::testing;
using paneltest::PanelTest;

namespace {

DevicePanelDrawHelper* helper()
{
    return DevicePanelDrawHelper::getInstance();
}

struct SlotCase
{
    quint16 model;
    quint32 mask;
    QRectF panel;
    int slot;
    QRectF slotRect;
    QRectF subcard;      // null: not checked
    QRectF switchButton; // null: not checked
};

// The slot rectangle is what the model's own slot routine gives with the offsets the
// panel uses; the switch button is found through the hit test at its corners.
void checkSlot(const SlotCase& c)
{
    SCOPED_TRACE(QString::asprintf("model %x mask %x slot %d", c.model, c.mask, c.slot).toStdString());
    EXPECT_EQ(helper()->findPanelBoundingRectCallback(c.model)(c.mask), c.panel);
    const quint32 dy = (c.mask & 0x02) ? 40 : 2;
    EXPECT_EQ(helper()->findSlotBoundingRectCallback(c.model)(QRectF(), c.mask, quint32(c.slot), 2, dy), c.slotRect);
    if (!c.subcard.isNull()) {
        EXPECT_EQ(helper()->findSubcardBoundingRectCallback(c.model)(QRectF(), c.mask, quint32(c.slot)), c.subcard);
    }
    if (!c.switchButton.isNull()) {
        const auto hit = helper()->findIsClickSwitchSubCardButtonCallback(c.model);
        const QRectF b = c.switchButton;
        EXPECT_EQ(hit(QRectF(), c.mask, b.topLeft() + QPointF(0.5, 0.5)), c.slot);
        EXPECT_EQ(hit(QRectF(), c.mask, b.bottomRight() - QPointF(0.5, 0.5)), c.slot);
        EXPECT_NE(hit(QRectF(), c.mask, b.topLeft() - QPointF(1, -1)), c.slot);
    }
}

} // namespace

TEST_F(PanelTest, RowLayoutGeometry)
{
    const SlotCase cases[] = {
        {kRowPanelModel, 0x3E, {0, 0, 760, 312}, 5, {380, 92, 378, 52}, {420, 92, 338, 52}, {710, 92, 48, 52}},
        {kRowPanelModel, 0x3E, {0, 0, 760, 312}, 1, {2, 92, 378, 52}, {42, 92, 338, 52}, {332, 92, 48, 52}},
        {kRowPanelModel, 0x14, {0, 0, 382, 212}, 4, {2, 2, 378, 52}, {42, 2, 338, 52}, {}},
        // Outputs keep their second-column place without the output bit.
        {kRowPanelModel, 0x08, {0, 0, 382, 212}, 4, {380, 2, 378, 52}, {}, {}},
    };
    for (const auto& c : cases)
        checkSlot(c);
}

TEST_F(PanelTest, ColumnLayoutGeometry)
{
    const SlotCase cases[] = {
        {kColumnPanelModel, 0x3E, {0, 0, 524, 466}, 3, {158, 40, 52, 362}, {158, 64, 52, 338}, {158, 354, 52, 48}},
        {kColumnPanelModel, 0x14, {0, 0, 316, 366}, 6, {106, 2, 52, 362}, {}, {}},   // column 2
        {kColumnPanelModel, 0x14, {0, 0, 316, 366}, 0, {2, 2, 52, 362}, {}, {}},     // column 0
        {kColumnPanelModel, 0x18, {0, 0, 420, 366}, 2, {2, 2, 52, 362}, {}, {}},     // column 0
        {kColumnPanelModel, 0x18, {0, 0, 420, 366}, 6, {210, 2, 52, 362}, {}, {}},   // column 4
    };
    for (const auto& c : cases)
        checkSlot(c);
}

TEST_F(PanelTest, CapacityGroupsAndLabelPosition)
{
    const QRectF card(420, 92, 338, 52);
    const auto group = helper()->findCapacityGroupRectClickedCallback(kRowPanelModel);
    EXPECT_EQ(group(kPanelInputCard, card, 0), QRectF(658, 92, 100, 52));
    EXPECT_EQ(group(kPanelInputCard, card, 1), QRectF(578, 92, 80, 52));
    EXPECT_EQ(group(kPanelOutputCard, card, 0), QRectF(758, 92, 0, 52)); // no groups: zero width at the edge
    EXPECT_EQ(helper()->findDrawCapacityPosCallback(kRowPanelModel)(card, 40, 14, 6, 2), QPointF(426, 109));

    const QRectF column(158, 64, 52, 338);
    const auto columnGroup = helper()->findCapacityGroupRectClickedCallback(kColumnPanelModel);
    EXPECT_EQ(columnGroup(kPanelInputCard, column, 1), QRectF(158, 164, 52, 80));
}

TEST_F(PanelTest, FindersForUnknownModelsAndTheUnusedKind)
{
    EXPECT_FALSE(helper()->findCaptionButtonClickedCallback(kRowPanelModel));
    EXPECT_FALSE(helper()->findPanelBoundingRectCallback(0xFFFF));
    EXPECT_FALSE(helper()->findDrawSubcardCallback(0xFFFF));
    EXPECT_TRUE(helper()->findDrawSubcardCallback(0x750C));
    EXPECT_EQ(helper()->findPanelCaptionBoundingRectCallback(kRowPanelModel)(QRectF(0, 0, 760, 510), 0x3E),
              QRectF(1, 1, 758, 38));
    EXPECT_EQ(helper()->findPanelCaptionBoundingRectCallback(kRowPanelModel)(QRectF(0, 0, 760, 510), 0x3C),
              QRectF(0, 0, 0, 0));
}

// A slot counts as shown only when the panel shows its own kind: a kind the mask holds
// does not take in the slots of another kind.
TEST(ShownSlotKind, aSlotIsShownOnlyForItsOwnKind)
{
    Model::s_DeviceConfig c; // expansion 0-1, inputs 2-5, outputs 6-9
    c.slotCount = 10;
    c.expansionSlotStart = 0;
    c.expansionSlotCount = 2;
    c.inputSlotStart = 2;
    c.inputSlotCount = 4;
    c.outputSlotStart = 6;
    c.outputSlotCount = 4;
    const quint32 all = Constants::eExpansionCard | Constants::eInputCard | Constants::eOutputCard;
    const struct
    {
        quint32 mask;
        int slot;
        quint32 kind;
    } cases[] = {
        {Constants::eExpansionCard, 1, Constants::eExpansionCard},
        {Constants::eExpansionCard, 2, 0},
        {Constants::eExpansionCard, 6, 0},
        {Constants::eInputCard, 5, Constants::eInputCard},
        {Constants::eInputCard, 6, 0},
        {Constants::eOutputCard, 9, Constants::eOutputCard},
        {Constants::eOutputCard, 1, 0},
        {Constants::eInputCard | Constants::eOutputCard, 0, 0},
        {all, 0, Constants::eExpansionCard},
        {all, 2, Constants::eInputCard},
        {all, 6, Constants::eOutputCard},
        {all, 10, 0},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(shownSlotKind(c, k.mask, k.slot), k.kind) << "mask " << k.mask << " slot " << k.slot;
    }
}

TEST_F(PanelTest, ValidSubCardsFollowTheSlotRanges)
{
    const auto valid = helper()->findValidSubCardsCallback(kColumnPanelModel);
    ValidSubCardList out;
    valid(0, 3, out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first(), qMakePair(QStringLiteral("4xHDMI In"), kPanelInputCard));
    valid(0, 0, out); // expansion range, appended
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out.last().second, kPanelExpansionCard);
    ValidSubCardList none;
    valid(0, 42, none);
    EXPECT_TRUE(none.isEmpty());
}

// A card is offered only when the catalogue and the device both list it and both enable
// it: a card of the catalogue the device does not list, or lists disabled, is not.
TEST_F(PanelTest, ValidSubCardsNeedTheCardListedAndEnabledOnBothSides)
{
    constexpr quint16 kOtherInput = 0x2F01;
    constexpr quint16 kDisabledInput = 0x2F02;
    Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(kColumnPanelModel);
    config.inputSubCards = {{kPanelInputCard, true, QStringLiteral("4xHDMI In")},
                            {kDisabledInput, false, QStringLiteral("Disabled In")}};
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    Model::ConnectorConfig::instance()->registerSubCard(Model::ConnectorConfig::InputSubCards, {kOtherInput, true});
    Model::ConnectorConfig::instance()->registerSubCard(Model::ConnectorConfig::InputSubCards, {kDisabledInput, true});

    ValidSubCardList out;
    helper()->findValidSubCardsCallback(kColumnPanelModel)(0, 3, out);
    EXPECT_EQ(out, (ValidSubCardList{qMakePair(QStringLiteral("4xHDMI In"), kPanelInputCard)}));
}

// Both panel items draw their own strip: each keeps the power rectangles it drew, even
// though the helper that draws them is shared.
TEST_F(PanelTest, StripAndPowerRectanglesPerPanel)
{
    auto device = makePanelDevice(kRowPanelModel);
    Model::Power supply(0);
    supply.setSignal(true);
    supply.setPowerStatus(1);
    device->setPowers({supply, Model::Power(1)});

    DevicePanelGraphicsScene first(0, 0, 760, 312);
    first.redrawScene(device, kRowPanelModel, 0x3E, QStringLiteral("tip"));
    DevicePanelGraphicsScene second(0, 0, 1760, 1312); // panel centred at (500, 500)
    second.redrawScene(device, kRowPanelModel, 0x3E, QString());
    paneltest::paintItem(first.panelItem());
    paneltest::paintItem(second.panelItem(), QSize(1800, 1400));

    const QRectF p1 = first.panelItem()->getPower1Rect();
    EXPECT_EQ(p1.left(), 1 + 24);
    EXPECT_EQ(p1.top(), 312 - 62 + 8); // the strip is the panel's bottom 62 pixels
    EXPECT_EQ(second.panelItem()->getPower1Rect().topLeft(), p1.topLeft() + QPointF(500, 500));
    EXPECT_GT(first.panelItem()->getPower2Rect().left(), p1.right());

    QList<QRectF> tips;
    QObject::connect(&first, &DevicePanelGraphicsScene::showPowerTips,
                     [&tips](const QString&, const QRectF& r) { tips << r; });
    QGraphicsView view(&first);
    // A press on the strip beside the supplies shows no tip; only the supply itself does.
    paneltest::release(first, QPointF(p1.left() - 12, p1.center().y()));
    EXPECT_TRUE(tips.isEmpty());
    paneltest::release(first, p1.center());
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips.first(), p1);
}

// A supply that is not fitted gets no tip, whatever its last record says.
TEST_F(PanelTest, AnAbsentSupplyShowsNoPowerTip)
{
    auto device = makePanelDevice(kRowPanelModel);
    Model::Power absent(1, false);
    absent.setSignal(true);
    absent.setPowerStatus(1);
    device->setPowers({Model::Power(0), absent});
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    paneltest::paintItem(scene.panelItem());
    QSignalSpy tips(&scene, &DevicePanelGraphicsScene::showPowerTips);
    QGraphicsView view(&scene);
    paneltest::release(scene, scene.panelItem()->getPower2Rect().center());
    EXPECT_EQ(tips.count(), 0);
}

// ---- Caption buttons --------------------------------------------------------------

namespace {

struct CaptionCase
{
    int workMode;
    bool online;
    bool editing;
    quint16 model; // the row model is MVR-capable, the column model not
    int visible;
};

} // namespace

TEST_F(PanelTest, CaptionButtonMatrix)
{
    using B = CaptionButtonsGraphicsItem;
    const CaptionCase cases[] = {
        {20, true, false, kRowPanelModel, B::NextButton},
        {20, false, true, kRowPanelModel, B::NextButton},
        {20, false, false, kColumnPanelModel, B::NextButton},
        {0, true, false, kRowPanelModel, B::SyncButton | B::MvrButton},
        {0, true, true, kColumnPanelModel, B::SyncButton},
        {16, false, false, kRowPanelModel, B::EditButton | B::MvrButton},
        {0, false, false, kColumnPanelModel, B::EditButton},
        {0, false, true, kRowPanelModel, B::CancelButton | B::SaveButton},
        {16, false, true, kColumnPanelModel, B::CancelButton | B::SaveButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::asprintf("mode %d online %d editing %d model %x", c.workMode, c.online, c.editing,
                                       c.model)
                         .toStdString());
        auto device = makePanelDevice(c.model);
        device->setDeviceOnlineFlag(c.online);
        DevicePanelGraphicsScene scene(0, 0, 800, 500);
        scene.setPanelWorkMode(quint32(c.workMode));
        scene.redrawScene(device, c.model, 0x3E, QString());
        CaptionButtonsGraphicsItem* caption = scene.captionItem();
        ASSERT_TRUE(caption);
        paneltest::paintItem(caption);
        if (c.editing) {
            const QRectF edit = caption->buttonRects().value(B::EditButton);
            if (!edit.isNull()) {
                QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
                click.setScenePos(edit.center());
                scene.sendEvent(caption, &click);
                paneltest::paintItem(caption);
            }
        }
        EXPECT_EQ(caption->visibleButtons(), c.visible);
        // Only MVR, Edit and Sync carry an icon: the other buttons are as wide as their text
        // needs, at least 76 pixels.
        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        const QMap<int, QString> textOnly{{B::CancelButton, "Cancel"}, {B::SaveButton, "Save"}, {B::NextButton, "Next"}};
        for (auto it = textOnly.cbegin(); it != textOnly.cend(); ++it)
            if (c.visible & it.key()) {
                EXPECT_EQ(caption->buttonRects().value(it.key()).width(),
                          qMax(76, metrics.horizontalAdvance(it.value()) + 16))
                    << it.value().toStdString();
            }
    }
}

TEST_F(PanelTest, CaptionButtonsNeverOverlap)
{
    auto device = makePanelDevice(kRowPanelModel);
    device->setDeviceOnlineFlag(true);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    CaptionButtonsGraphicsItem* caption = scene.captionItem();
    EXPECT_EQ(caption->buttonAt(QPointF(700, 20)), 0); // nothing before the first paint
    paneltest::paintItem(caption);
    // MVR is placed first at the right end, Sync (a wider button) to its left.
    const QRectF sync = caption->buttonRects().value(CaptionButtonsGraphicsItem::SyncButton);
    const QRectF mvr = caption->buttonRects().value(CaptionButtonsGraphicsItem::MvrButton);
    EXPECT_EQ(mvr.right(), caption->boundingRect().right() - 24);
    EXPECT_EQ(mvr.left() - sync.right(), 8);
    EXPECT_EQ(sync.height(), 32);

    QSignalSpy syncs(&scene, &DevicePanelGraphicsScene::syncButtonClicked);
    QSignalSpy mvrs(&scene, &DevicePanelGraphicsScene::mvrButtonClicked);
    QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
    click.setScenePos(sync.center());
    scene.sendEvent(caption, &click);
    EXPECT_EQ(syncs.count(), 1);
    EXPECT_EQ(mvrs.count(), 0);
}

// A click on a caption button reports that button alone, never the one listed after it.
TEST_F(PanelTest, ACaptionButtonClickReportsOnlyThatButton)
{
    using B = CaptionButtonsGraphicsItem;
    const struct
    {
        int workMode;
        int button;
        int mvr, sync, next;
    } rows[] = {{0, B::MvrButton, 1, 0, 0}, {0, B::SyncButton, 0, 1, 0}, {0x14, B::NextButton, 0, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        auto device = makePanelDevice(kRowPanelModel);
        device->setDeviceOnlineFlag(true);
        DevicePanelGraphicsScene scene(0, 0, 760, 312);
        scene.setPanelWorkMode(quint32(row.workMode));
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
        CaptionButtonsGraphicsItem* caption = scene.captionItem();
        ASSERT_TRUE(caption);
        paneltest::paintItem(caption);
        const QRectF r = caption->buttonRects().value(row.button);
        ASSERT_FALSE(r.isNull());
        QSignalSpy mvrs(&scene, &DevicePanelGraphicsScene::mvrButtonClicked);
        QSignalSpy syncs(&scene, &DevicePanelGraphicsScene::syncButtonClicked);
        QSignalSpy nexts(&scene, &DevicePanelGraphicsScene::nextButtonClicked);
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
        click.setScenePos(r.center());
        scene.sendEvent(caption, &click);
        EXPECT_EQ(mvrs.count(), row.mvr);
        EXPECT_EQ(syncs.count(), row.sync);
        EXPECT_EQ(nexts.count(), row.next);
    }
}

// The MVR button's picture follows the device's multiviewer state; the Sync button beside
// it keeps its own picture whatever that state is.
TEST_F(PanelTest, OnlyTheMvrButtonsPictureFollowsTheMultiviewerState)
{
    using B = CaptionButtonsGraphicsItem;
    const auto paint = [](bool mvrOn, QRect& mvr, QRect& sync) {
        auto device = makePanelDevice(kRowPanelModel);
        device->setDeviceOnlineFlag(true);
        device->setMVREnabled(mvrOn);
        DevicePanelGraphicsScene scene(0, 0, 760, 312);
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
        CaptionButtonsGraphicsItem* caption = scene.captionItem();
        paneltest::paintItem(caption);
        mvr = caption->buttonRects().value(B::MvrButton).toAlignedRect();
        sync = caption->buttonRects().value(B::SyncButton).toAlignedRect();
        paneltest::saveScene(scene, QStringLiteral("quisp"),
                             mvrOn ? QStringLiteral("caption-mvr-on.png") : QStringLiteral("caption-mvr-off.png"));
        return paneltest::paintItem(caption);
    };
    QRect mvr, sync;
    const QImage on = paint(true, mvr, sync);
    const QImage off = paint(false, mvr, sync);
    ASSERT_FALSE(mvr.isEmpty());
    ASSERT_FALSE(sync.isEmpty());
    EXPECT_NE(on.copy(mvr), off.copy(mvr));
    EXPECT_EQ(on.copy(sync), off.copy(sync));
}

// Edit puts the panel into editing; Save and Cancel both end it, each with its own report.
TEST_F(PanelTest, CaptionEditSaveAndCancelSwitchThePanelsEditing)
{
    using B = CaptionButtonsGraphicsItem;
    auto device = makePanelDevice(kRowPanelModel);
    DevicePanelGraphicsScene scene(0, 0, 760, 312);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    CaptionButtonsGraphicsItem* caption = scene.captionItem();
    ASSERT_TRUE(caption);
    QSignalSpy saved(&scene, &DevicePanelGraphicsScene::subcardsChanged);
    QSignalSpy cancelled(&scene, &DevicePanelGraphicsScene::cancelEditClicked);
    QSignalSpy syncs(&scene, &DevicePanelGraphicsScene::syncButtonClicked);
    const auto click = [&](int button) {
        paneltest::paintItem(caption);
        const QRectF r = caption->buttonRects().value(button);
        ASSERT_FALSE(r.isNull()) << button;
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(r.center());
        scene.sendEvent(caption, &release);
    };
    click(B::EditButton);
    EXPECT_TRUE(scene.panelItem()->isEditable());
    click(B::SaveButton);
    EXPECT_FALSE(scene.panelItem()->isEditable());
    EXPECT_EQ(saved.count(), 1);
    click(B::EditButton);
    EXPECT_TRUE(scene.panelItem()->isEditable());
    click(B::CancelButton);
    EXPECT_FALSE(scene.panelItem()->isEditable());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(syncs.count(), 0) << "Edit syncs nothing";
}

// Each caption button tells what it does when the mouse rests on it.
TEST_F(PanelTest, CaptionButtonsTellWhatTheyDo)
{
    using B = CaptionButtonsGraphicsItem;
    const struct
    {
        bool online;
        int workMode;
        bool editing;
        int button;
        const char* tip;
    } rows[] = {{true, 0, false, B::SyncButton, "Synchronize device data"},
                {true, 0, false, B::MvrButton, "enable/disable MVR feature"},
                {false, 0, false, B::EditButton, "Edit input/output card"},
                {false, 0, true, B::CancelButton, "Cancel current operation"},
                {false, 0, true, B::SaveButton, "Save current configuration"},
                {false, 0x14, false, B::NextButton, "Select next interface"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tip);
        auto device = makePanelDevice(kRowPanelModel);
        device->setDeviceOnlineFlag(row.online);
        DevicePanelGraphicsScene scene(0, 0, 760, 312);
        scene.setPanelWorkMode(quint32(row.workMode));
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
        CaptionButtonsGraphicsItem* caption = scene.captionItem();
        ASSERT_TRUE(caption);
        paneltest::paintItem(caption);
        if (row.editing) {
            QGraphicsSceneMouseEvent edit(QEvent::GraphicsSceneMouseRelease);
            edit.setScenePos(caption->buttonRects().value(B::EditButton).center());
            scene.sendEvent(caption, &edit);
            paneltest::paintItem(caption);
        }
        const QRectF r = caption->buttonRects().value(row.button);
        ASSERT_FALSE(r.isNull());
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        hover.setScenePos(r.center());
        scene.sendEvent(caption, &hover);
        EXPECT_EQ(caption->hoveredButton(), row.button);
        EXPECT_EQ(caption->toolTip(), QLatin1String(row.tip));
    }
}

namespace {

// A caption item over a row-model device in the given state, painted once (after Edit when
// `editing`) and with the pointer moved onto `hovered` (0: on none) through the scene.
struct CaptionRig
{
    CaptionRig(bool online, int workMode, bool editing, int hovered = 0)
    {
        device->setDeviceOnlineFlag(online);
        scene.setPanelWorkMode(quint32(workMode));
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
        caption = scene.captionItem();
        paneltest::paintItem(caption);
        if (editing)
            send(QEvent::GraphicsSceneMouseRelease, CaptionButtonsGraphicsItem::EditButton);
        if (hovered)
            send(QEvent::GraphicsSceneHoverMove, hovered);
    }
    void send(QEvent::Type type, int button)
    {
        const QPointF at = caption->buttonRects().value(button).center();
        if (type == QEvent::GraphicsSceneHoverMove) {
            paneltest::hoverTo(scene, at);
        } else {
            QGraphicsSceneMouseEvent click(type);
            click.setScenePos(at);
            scene.sendEvent(caption, &click);
        }
        paneltest::paintItem(caption);
    }

    std::shared_ptr<Model::Device> device = makePanelDevice(kRowPanelModel);
    DevicePanelGraphicsScene scene{0, 0, 760, 312};
    CaptionButtonsGraphicsItem* caption = nullptr;
};

// The orange of a hovered button's border shows on its top edge (antialiased over two rows).
bool orangeTopEdge(const QImage& image, const QRectF& button)
{
    const int x = int(button.center().x());
    for (int y = int(button.top()) - 1; y <= int(button.top()) + 1; ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() - c.blue() > 50)
            return true;
    }
    return false;
}

} // namespace

// MVR, Sync and Edit are drawn on blue, Cancel, Save and Next on dark grey; only the button
// under the pointer has the orange border.
TEST_F(PanelTest, CaptionButtonsAreFilledByKindAndOutlinedWhenHovered)
{
    using B = CaptionButtonsGraphicsItem;
    const QColor blue(50, 69, 97), dark(35, 37, 42);
    const struct
    {
        bool online;
        int workMode;
        bool editing;
        int hovered;
        int button;
        QColor fill;
        bool orange;
    } rows[] = {
        {true, 0, false, B::SyncButton, B::SyncButton, blue, true},
        {true, 0, false, B::SyncButton, B::MvrButton, blue, false},
        {true, 0, false, 0, B::SyncButton, blue, false},
        {false, 0, false, B::MvrButton, B::EditButton, blue, false},
        {false, 0, false, B::MvrButton, B::MvrButton, blue, true},
        {false, 0, true, B::SaveButton, B::SaveButton, dark, true},
        {false, 0, true, B::SaveButton, B::CancelButton, dark, false},
        {false, 0x14, false, B::NextButton, B::NextButton, dark, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::asprintf("online %d mode %d editing %d hovered %d button %d", row.online, row.workMode,
                                       row.editing, row.hovered, row.button)
                         .toStdString());
        CaptionRig rig(row.online, row.workMode, row.editing, row.hovered);
        ASSERT_TRUE(rig.caption);
        EXPECT_EQ(rig.caption->hoveredButton(), row.hovered);
        const QImage image = paneltest::paintItem(rig.caption);
        const QRectF r = rig.caption->buttonRects().value(row.button);
        ASSERT_FALSE(r.isNull());
        EXPECT_EQ(image.pixelColor(int(r.left()) + 4, int(r.center().y())), row.fill);
        EXPECT_EQ(orangeTopEdge(image, r), row.orange);
    }
    CaptionRig hovered(true, 0, false, B::SyncButton);
    paneltest::saveScene(hovered.scene, QStringLiteral("quisp"), QStringLiteral("caption-sync-hovered.png"));
    // Leaving the caption for the panel below clears the outline.
    paneltest::hoverTo(hovered.scene, QPointF(400, 150));
    EXPECT_EQ(hovered.caption->hoveredButton(), 0);
    EXPECT_FALSE(orangeTopEdge(paneltest::paintItem(hovered.caption),
                               hovered.caption->buttonRects().value(B::SyncButton)));
}

// The MVR picture: checked while the multiviewer is on, else the normal one when the device
// has its multiviewer slot, else the disabled one.
TEST_F(PanelTest, TheMvrPictureTellsWhetherTheMultiviewerCanBeSwitchedOn)
{
    using B = CaptionButtonsGraphicsItem;
    const auto mvrPicture = [](bool mvrOn, bool mvrSlot) {
        CaptionRig rig(true, 0, false);
        rig.device->setMVREnabled(mvrOn);
        if (!mvrSlot) {
            EXPECT_TRUE(rig.device->removeSlot(rig.device->getSlot(7)));
        }
        const QImage image = paneltest::paintItem(rig.caption);
        if (!mvrOn && !mvrSlot)
            paneltest::saveScene(rig.scene, QStringLiteral("quisp"), QStringLiteral("caption-mvr-disabled.png"));
        return image.copy(rig.caption->buttonRects().value(B::MvrButton).toAlignedRect());
    };
    const QImage checked = mvrPicture(true, true);
    const QImage normal = mvrPicture(false, true);
    const QImage disabled = mvrPicture(false, false);
    ASSERT_FALSE(checked.isNull());
    EXPECT_EQ(mvrPicture(true, false), checked) << "an enabled multiviewer shows checked without its slot";
    EXPECT_NE(normal, checked);
    EXPECT_NE(disabled, normal);
    EXPECT_NE(disabled, checked);
}

// A supply with signal and status 1 gets the cue icon at its power icon's lower right;
// status 2 only the green icon.
TEST_F(PanelTest, PowerCueOnlyForStatusOne)
{
    const auto cueColour = [](int status) {
        auto device = makePanelDevice(kRowPanelModel);
        Model::Power supply(0);
        supply.setSignal(true);
        supply.setPowerStatus(status);
        device->setPowers({supply});
        DevicePanelGraphicsScene scene(0, 0, 760, 312);
        scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
        const QImage image = paneltest::paintItem(scene.panelItem());
        const QRectF r = scene.panelItem()->getPower1Rect();
        const QPoint icon(int(r.left() + r.width() / 2) - 26 / 2, int(r.top()));
        return QColor(image.pixel(icon + QPoint(26 - 5 + 5, 17 - 10 + 4 + 5)));
    };
    const QColor cue = cueColour(1);
    const QColor plain = cueColour(2);
    EXPECT_GT(cue.red(), 150);
    EXPECT_LT(cue.green(), 120);
    EXPECT_NE(cue, plain);
}

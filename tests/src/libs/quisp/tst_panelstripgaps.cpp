// The main-card strip's genlock indicator and slot error text, and the coloured slot
// labels, as drawn from what the device reports.

#include "panelsupport.h"

#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QPixmap>

#include <gtest/gtest.h>

#include <climits>

using namespace Quisp;
using namespace Model::testing;
using paneltest::PanelTest;

namespace {

const QRectF kPanel(0, 0, 760, 312);
const QRgb kStripColour = qRgb(42, 44, 49);

DevicePanelDrawHelper* helper()
{
    return DevicePanelDrawHelper::getInstance();
}

QImage drawStrip(const std::shared_ptr<Model::Device>& device, const QRectF& panel = kPanel)
{
    QImage image(panel.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    helper()->findDrawPanelMainCardCallback(kRowPanelModel)(panel, device, &painter, nullptr);
    return image;
}

// The first and last column in which two pictures differ; (INT_MAX, -1) when they do not.
QPair<int, int> differingColumns(const QImage& a, const QImage& b)
{
    QPair<int, int> span(INT_MAX, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                span.first = qMin(span.first, x);
                span.second = qMax(span.second, x);
            }
    return span;
}

// Pixels of the error text's red, (255, 66, 66) blended into the strip, in `area`.
int redPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            n += c.red() > 120 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
        }
    return n;
}

} // namespace

// A genlock state without an icon leaves the indicator's place empty, keeps the Ethernet
// indicator where it is, and leaves nothing behind for later drawings.
TEST_F(PanelTest, AGenlockStateWithoutAnIconLeavesItsPlaceEmpty)
{
    auto device = makePanelDevice(kRowPanelModel);
    const QImage locked = drawStrip(device); // state 0
    const QPixmap icon(QStringLiteral(":/icons/vert/icon_genlock_white.png"));
    ASSERT_FALSE(icon.isNull());
    const QRectF p2 = helper()->getPower2Rect();
    const QRect place(1 + int(p2.left() - 1 + p2.width() + 16), int(p2.top()), icon.width(), icon.height());
    for (const int state : {5, -1}) {
        SCOPED_TRACE(state);
        device->setGenlockOnEnum(state);
        const QImage unknown = drawStrip(device);
        const auto columns = differingColumns(locked, unknown);
        ASSERT_LE(columns.first, columns.second) << "the state-0 icon is not drawn";
        EXPECT_GE(columns.first, place.left());
        EXPECT_LE(columns.second, place.right());
        int foreign = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                foreign += unknown.pixel(x, y) != kStripColour;
        EXPECT_EQ(foreign, 0);
    }
    device->setGenlockOnEnum(0);
    EXPECT_EQ(differingColumns(drawStrip(device), locked), qMakePair(INT_MAX, -1));

    device->setGenlockOnEnum(-1);
    DevicePanelGraphicsScene scene(kPanel);
    scene.redrawScene(device, kRowPanelModel, 0x3E, QString());
    paneltest::saveScene(scene, QStringLiteral("quisp"), QStringLiteral("panel-7506-genlock-unknown.png"));
}

// The strip shows the error of the first selected slot, and only while that slot is not
// online; the text keeps to the strip, elided at its right end.
TEST_F(PanelTest, TheStripShowsTheFirstSelectedSlotsErrorWhileItIsOffline)
{
    const QString error = QStringLiteral("Card does not answer");
    const struct
    {
        const char* what;
        int selected;          // -1: none
        int alsoSelected;      // a later selected slot, -1: none
        bool offline;
        bool shown;
    } rows[] = {
        {"offline and selected", 1, -1, true, true},
        {"offline, not selected", -1, -1, true, false},
        {"selected and online", 1, -1, false, false},
        {"an online slot selected first", 0, 1, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto device = makePanelDevice(kRowPanelModel);
        const auto faulty = device->getSlot(1);
        faulty->setSlotErrorDescription(error);
        faulty->setOnline(row.offline ? Model::Slot::Offline : Model::Slot::Normal);
        if (row.selected >= 0)
            device->getSlot(row.selected)->setSelected(true);
        if (row.alsoSelected >= 0)
            device->getSlot(row.alsoSelected)->setSelected(true);
        const QImage image = drawStrip(device);
        EXPECT_EQ(redPixels(image, QRect(0, 250, 760, 62)) > 0, row.shown);
    }
}

namespace {

QImage drawSlots(quint16 model, const std::shared_ptr<Model::Device>& device, quint32 mask, const QSize& size,
                 bool editable = false, quint8 hover = Constants::kNoSlot)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    helper()->findDrawPanelSlotsCallback(model)(QRectF(QPointF(0, 0), QSizeF(size)), device, mask, editable, hover,
                                                 &painter, nullptr);
    return image;
}

// A label as the panel draws it: its colour with the text in white, centred.
QImage expectedLabel(const QSize& size, const QColor& fill, const QString& text)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Arial"));
    font.setWeight(75);
    font.setPointSize(10);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    painter.fillRect(r, fill);
    painter.setPen(Qt::white);
    painter.drawText(r, Qt::AlignCenter, text);
    return image;
}

} // namespace

// Each shown slot carries the label of its kind, numbered from the start of its range;
// the multiviewer slot reads "MVR" only while the device's multiviewer is on, and an
// expansion slot holding an AUX card reads "Aux".
TEST_F(PanelTest, SlotLabelsTellTheKindAndNumberOfEachSlot)
{
    const QColor input(5, 183, 51), output(42, 134, 193), mvr(47, 190, 122), expansion(189, 157, 5);
    constexpr quint16 kAuxCard = 0x0299;
    Model::ConnectorConfig::instance()->registerSubCard(Model::ConnectorConfig::AuxSubCards, {kAuxCard, true});
    const struct
    {
        quint16 model;
        int slot;
        bool mvrOn;
        quint16 card; // 0: the one the fixture fits
        QColor fill;
        const char* text;
    } rows[] = {
        {kRowPanelModel, 0, false, 0, input, "In 1"},
        {kRowPanelModel, 3, false, 0, input, "In 4"},
        {kRowPanelModel, 4, false, 0, output, "Out 1"},
        {kRowPanelModel, 7, false, 0, output, "Out 4"},
        {kRowPanelModel, 7, true, 0, mvr, "MVR"},
        {kRowPanelModel, 6, true, 0, output, "Out 3"},
        {kColumnPanelModel, 2, false, 0, input, "In 1"},
        {kColumnPanelModel, 6, false, 0, output, "Out 1"},
        {kColumnPanelModel, 1, false, 0, expansion, "Exp"},
        {kColumnPanelModel, 1, false, kAuxCard, expansion, "Aux"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::asprintf("model %x slot %d", row.model, row.slot).toStdString());
        auto device = makePanelDevice(row.model);
        device->setMVREnabled(row.mvrOn);
        if (row.card)
            device->getSlot(row.slot)->setModelId(row.card);
        const bool rowLayout = row.model == kRowPanelModel;
        const QSize size = rowLayout ? QSize(760, 312) : QSize(524, 466);
        const QImage image = drawSlots(row.model, device, 0x3E, size);
        if (row.mvrOn && row.slot == 7)
            image.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("slot-labels-mvr-on.png")));
        const QRectF slot =
            helper()->findSlotBoundingRectCallback(row.model)(QRectF(), 0x3E, quint32(row.slot), 2, 40);
        const QRect label = rowLayout ? QRect(int(slot.left()), int(slot.top()), 40, 52)
                                      : QRect(int(slot.left()), int(slot.top()), 52, 24);
        // The neighbours' outlines reach a pixel into the label's edges.
        const QRect inner(2, 2, label.width() - 4, label.height() - 4);
        const QImage expected = expectedLabel(label.size(), row.fill, QLatin1String(row.text));
        EXPECT_EQ(differingColumns(image.copy(label).copy(inner), expected.copy(inner)), qMakePair(INT_MAX, -1));
    }
}

// In editing every shown slot gets its switch button, the one under the mouse in its hover
// picture; slots of a kind the panel does not show get neither label nor button, even
// where their place lies beside the panel.
TEST_F(PanelTest, SwitchButtonsOnlyWhileEditingAndOnlyOnShownSlots)
{
    auto device = makePanelDevice(kRowPanelModel);
    const QSize size(760, 312);
    const auto button = [](int slot) {
        const QRectF r = helper()->findSlotBoundingRectCallback(kRowPanelModel)(QRectF(), 0x3E, quint32(slot), 2, 40);
        return QRect(int(r.right()) - 48, int(r.top()), 48, 52);
    };
    const QImage plain = drawSlots(kRowPanelModel, device, 0x3E, size, false);
    const QImage editing = drawSlots(kRowPanelModel, device, 0x3E, size, true, 5);
    editing.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("slots-editing-hover-5.png")));
    const QImage unhovered = drawSlots(kRowPanelModel, device, 0x3E, size, true, Constants::kNoSlot);
    for (const int slot : {0, 4, 6}) {
        SCOPED_TRACE(slot);
        EXPECT_NE(editing.copy(button(slot)), plain.copy(button(slot)));
        EXPECT_EQ(editing.copy(button(slot)), editing.copy(button(1)));
    }
    EXPECT_NE(editing.copy(button(5)), editing.copy(button(4))) << "the hovered button";
    EXPECT_EQ(unhovered.copy(button(5)), unhovered.copy(button(4)));

    // Inputs only: the output slots' places right of the 382 wide panel stay empty.
    const QImage inputs = drawSlots(kRowPanelModel, device, 0x08, size, true);
    int drawn = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 382; x < size.width(); ++x)
            drawn += inputs.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_EQ(drawn, 0);
}

// A model the panel lays out but whose description is not loaded: every routine answers
// "nothing there" instead of reading the missing description.
TEST_F(PanelTest, EveryRoutineOfAModelWithoutADescriptionFindsNothing)
{
    constexpr quint16 kUndescribed = 0x750C;
    ASSERT_FALSE(Model::DeviceConfigManager::instance()->findDeviceConfigByID(kUndescribed));
    const QRectF zero(0, 0, 0, 0);
    const QRectF panel(0, 0, 760, 312);
    for (const quint32 mask : {0x3Eu, 0x08u, 0x14u}) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(helper()->findPanelBoundingRectCallback(kUndescribed)(mask), zero);
        EXPECT_EQ(helper()->findPanelCaptionBoundingRectCallback(kUndescribed)(panel, mask), zero);
        EXPECT_EQ(helper()->findSlotBoundingRectCallback(kUndescribed)(panel, mask, 0, 2, 40), zero);
        EXPECT_EQ(helper()->findSubcardBoundingRectCallback(kUndescribed)(panel, mask, 0), zero);
        EXPECT_EQ(helper()->findIsClickSwitchSubCardButtonCallback(kUndescribed)(panel, mask, QPointF(356, 66)), -1);
        EXPECT_EQ(helper()->findSwitchSubcardModeRectClickedCallback(kUndescribed)(panel, mask, QPointF(60, 60)), -1);
        ValidSubCardList out{qMakePair(QStringLiteral("kept"), quint16(1))};
        helper()->findValidSubCardsCallback(kUndescribed)(mask, 0, out);
        EXPECT_EQ(out, (ValidSubCardList{qMakePair(QStringLiteral("kept"), quint16(1))}));
    }
    auto device = std::make_shared<Model::Device>(kUndescribed);
    device->addSlot(0, Model::Slot::InputCard, kPanelInputCard);
    const QImage picture = drawSlots(kUndescribed, device, 0x3E, QSize(760, 312), true);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_EQ(drawn, 0);
}

// An error text wider than the rest of the strip is cut at the strip's right end.
TEST_F(PanelTest, ALongSlotErrorKeepsToTheStrip)
{
    auto device = makePanelDevice(kRowPanelModel);
    const auto faulty = device->getSlot(1);
    faulty->setSlotErrorDescription(QStringLiteral("The card in slot 2 does not answer: check that it is seated and "
                                                   "powered, then restart the device and read the log again"));
    faulty->setOnline(Model::Slot::Offline);
    faulty->setSelected(true);
    QImage image(1200, 312, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    helper()->findDrawPanelMainCardCallback(kRowPanelModel)(kPanel, device, &painter, nullptr);
    painter.end();
    image.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("strip-long-slot-error.png")));
    EXPECT_GT(redPixels(image, QRect(700, 250, 59, 62)), 0) << "the text reaches the strip's end";
    EXPECT_EQ(redPixels(image, QRect(759, 0, 441, 312)), 0);
}

// Labels of a device that has gone, or that lacks the multiviewer slot, fall back to the
// plain output and expansion names.
TEST_F(PanelTest, SlotLabelsWithoutTheDeviceOrItsSlotFallBackToThePlainNames)
{
    const QColor output(42, 134, 193);
    const auto labelOfSlot7 = [](const std::shared_ptr<Model::Device>& device) {
        const QImage image = drawSlots(kRowPanelModel, device, 0x3E, QSize(760, 312));
        const QRectF slot = helper()->findSlotBoundingRectCallback(kRowPanelModel)(QRectF(), 0x3E, 7, 2, 40);
        return image.copy(QRect(int(slot.left()) + 2, int(slot.top()) + 2, 36, 48));
    };
    const QImage expected = expectedLabel(QSize(40, 52), output, QStringLiteral("Out 4")).copy(2, 2, 36, 48);

    auto withoutSlot = std::make_shared<Model::Device>(kRowPanelModel);
    withoutSlot->setMVREnabled(true);
    EXPECT_EQ(differingColumns(labelOfSlot7(withoutSlot), expected), qMakePair(INT_MAX, -1));

    auto gone = makePanelDevice(kRowPanelModel);
    gone->setMVREnabled(true);
    const std::weak_ptr<Model::Device> weak = gone;
    gone.reset();
    EXPECT_EQ(differingColumns(labelOfSlot7(weak.lock()), expected), qMakePair(INT_MAX, -1));
}

// The cards offered for a slot: the multiviewer slot's own list while the model's
// multiviewer is open and not exclusive, the AUX cards in the AUX range, and in the
// expansion range the expansion cards followed by the AUX cards the device names there.
TEST_F(PanelTest, ValidSubCardsForTheMultiviewerAuxAndExpansionSlots)
{
    constexpr quint16 kMvrCard = 0x0301;
    constexpr quint16 kAuxCard = 0x0302;
    auto* catalogue = Model::ConnectorConfig::instance();
    catalogue->registerSubCard(Model::ConnectorConfig::OutputSubCards, {kMvrCard, true});
    catalogue->registerSubCard(Model::ConnectorConfig::AuxSubCards, {kAuxCard, true});
    const auto configure = [](bool exclusive) {
        Model::s_DeviceConfig c =
            *Model::DeviceConfigManager::instance()->findDeviceConfigByID(kColumnPanelModel); // out 6-9
        c.mvrSlotPos = 9;
        c.mvrSupported = 1;
        c.mvrOpenStatus = 1;
        c.mvrExclusive = exclusive ? 1 : 0;
        c.mvrSlotSubCards = {{kMvrCard, true, QStringLiteral("MVR")}};
        c.auxSlotStart = 10;
        c.auxSlotCount = 1;
        c.auxSubCards = {{kAuxCard, true, QStringLiteral("AUX")}};
        c.expansionSubCards << Model::s_SubCardConfig{kAuxCard, true, QStringLiteral("AUX on expansion")};
        Model::DeviceConfigManager::instance()->registerDeviceConfig(c);
    };
    const auto offered = [](int slot) {
        ValidSubCardList out;
        helper()->findValidSubCardsCallback(kColumnPanelModel)(0, slot, out);
        QList<quint16> ids;
        for (const auto& card : out)
            ids << card.second;
        return ids;
    };
    configure(false);
    EXPECT_EQ(offered(9), QList<quint16>{kMvrCard});
    EXPECT_EQ(offered(8), QList<quint16>{kPanelOutputCard});
    EXPECT_EQ(offered(10), QList<quint16>{kAuxCard});
    EXPECT_EQ(offered(0), (QList<quint16>{kPanelExpansionCard, kAuxCard}));
    configure(true);
    EXPECT_EQ(offered(9), QList<quint16>{kPanelOutputCard});
}

// A tip too long for two lines even in the smaller type is still shown: cut short on one
// line, left of the caption buttons.
TEST_F(PanelTest, ATipTooLongToWrapIsShownCutShort)
{
    const QRectF bar(0, 0, 1200, 40);
    const auto draw = [&](const QString& text) {
        QImage image(bar.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        helper()->drawPanelCaption(bar, {}, kRowPanelModel, text, &painter, nullptr, 420);
        return image;
    };
    QString tip;
    for (int i = 0; i < 6; ++i)
        tip += QStringLiteral("Please connect the signal to the corresponding position of the input. ");
    const QImage drawn = draw(tip);
    drawn.save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("caption-tip-cut-short.png")));
    const auto columns = differingColumns(draw(QString()), drawn);
    ASSERT_LE(columns.first, columns.second) << "the tip is drawn";
    EXPECT_LE(columns.second, 420);
}

// Each supply's indicator lights for that supply alone, only while it is fitted and has
// signal; the Ethernet indicator lights while the device is online.
TEST_F(PanelTest, StripIndicatorsFollowTheirOwnSupplyAndTheLink)
{
    const QImage off = drawStrip(makePanelDevice(kRowPanelModel));
    const QRect power1 = helper()->getPower1Rect().toAlignedRect();
    const QRect power2 = helper()->getPower2Rect().toAlignedRect();
    const QPixmap genlock(QStringLiteral(":/icons/vert/icon_genlock_white.png"));
    const int ethernetLeft = power2.right() + 16 + genlock.width() + 16;
    const QRect ethernet(ethernetLeft, 250, 80, 62);
    // Lit means green; the unlit strip has none.
    const auto green = [](const QImage& image, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(image.pixel(x, y));
                n += c.green() > 100 && c.green() > 2 * c.red() && c.green() > 2 * c.blue();
            }
        return n;
    };
    EXPECT_EQ(green(off, QRect(0, 250, 760, 62)), 0);
    const struct
    {
        const char* what;
        int supply; // -1: none
        bool fitted;
        bool online;
        bool lit1, lit2, litEthernet;
    } rows[] = {
        {"supply 1 with signal", 0, true, false, true, false, false},
        {"supply 2 with signal", 1, true, false, false, true, false},
        {"supply 2 not fitted", 1, false, false, false, false, false},
        {"online", -1, true, true, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto device = makePanelDevice(kRowPanelModel);
        if (row.supply >= 0) {
            Model::Power supply(row.supply, row.fitted);
            supply.setSignal(true);
            supply.setPowerStatus(2);
            device->setPowers({supply});
        }
        device->setDeviceOnlineFlag(row.online);
        const QImage image = drawStrip(device);
        EXPECT_EQ(image.copy(power1) != off.copy(power1), row.lit1);
        EXPECT_EQ(image.copy(power2) != off.copy(power2), row.lit2);
        EXPECT_EQ(image.copy(ethernet) != off.copy(ethernet), row.litEthernet);
        EXPECT_EQ(green(image, ethernet) > 0, row.litEthernet);
    }
}

// The shipped catalogue in the device page: a device defined by hand in the offline form
// takes a card the panel offers for the slot, and its switchable card changes capacity
// mode through the sub-card type selector.
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "offlinedeviceframe.h"
#include "typeselectedwidget.h"

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Braskel::Internal;

namespace {

const QString kConfig = QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/coreplugin/share/config");
constexpr quint16 kShippedModel = 0x7502;

class ShippedSubCardsTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo &box) {
            return int(box.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
        });
        Zelk::Widgets::testing::clearRecordedBoxes();
        // What the main window reads at start-up, in its order.
        Model::DeviceConfigManager::instance()->clear();
        Model::ConnectorConfig::instance()->clear();
        QString error;
        ASSERT_TRUE(Model::ConnectorConfig::instance()->readConfig(kConfig + "/KorvoConnectorCfg.xml", error))
            << error.toStdString();
        ASSERT_TRUE(Model::DeviceConfigManager::instance()->readConfig(kConfig + "/devices", error))
            << error.toStdString();
    }

    void TearDown() override
    {
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // The cards the panel's add-card menu offers for a slot of the shipped model.
    static Quisp::ValidSubCardList offeredCards(int slot)
    {
        Quisp::ValidSubCardList cards;
        const auto valid = Quisp::DevicePanelDrawHelper::getInstance()->findValidSubCardsCallback(kShippedModel);
        if (valid)
            valid(0, slot, cards);
        return cards;
    }

    // The offline form's device, with `card` in input slot 0 and the first offered output
    // card in slot 1.
    std::shared_ptr<Model::Device> handMadeDevice(quint16 card)
    {
        OfflineDeviceFrame form;
        const int index = form.typeBox()->findData(QVariant::fromValue<ushort>(kShippedModel));
        EXPECT_GE(index, 0);
        form.typeBox()->setCurrentIndex(index);
        form.nameEdit()->setText("Stage");
        form.ipEdit()->setText("192.168.0.40");
        std::shared_ptr<Model::Device> made;
        QObject::connect(&form, &OfflineDeviceFrame::signal_addDevice,
                         [&](std::shared_ptr<Model::Device> d) { made = d; });
        form.panelScene()->changeSubcard(0, card);
        const auto outputs = offeredCards(1);
        EXPECT_FALSE(outputs.isEmpty());
        if (!outputs.isEmpty())
            form.panelScene()->changeSubcard(1, outputs.first().second);
        EXPECT_TRUE(form.createDevice()) << Zelk::Widgets::testing::recordedBoxes().size();
        return made;
    }

    static std::vector<int> connectorTypes(const std::shared_ptr<Model::Slot> &slot)
    {
        std::vector<int> types;
        for (const auto &connector : slot->getConnectors())
            types.push_back(int(connector->getType()));
        return types;
    }
};

TEST_F(ShippedSubCardsTest, aHandMadeDeviceCarriesShippedCardsAndSwitchesCapacityMode)
{
    // Slot 0 offers the shipped input cards, the switchable one among them.
    const auto inputs = offeredCards(0);
    ASSERT_GE(inputs.size(), 2);
    quint16 switchable = 0;
    for (const auto &card : inputs) {
        EXPECT_FALSE(card.first.isEmpty());
        if (Model::ConnectorConfig::instance()->isSubCardSwitch(card.second))
            switchable = card.second;
    }
    ASSERT_NE(switchable, 0);

    const auto device = handMadeDevice(switchable);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->getSlots().size(), 2);
    const auto made = device->getSlot(0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getModelId(), switchable);
    EXPECT_EQ(made->getType(), Model::Slot::InputCard);
    EXPECT_EQ(connectorTypes(made), (std::vector<int>{3, 3, 3, 3}));
    ASSERT_TRUE(device->getSlot(1));
    EXPECT_EQ(device->getSlot(1)->getType(), Model::Slot::OutputCard);
    EXPECT_FALSE(device->getSlot(1)->getConnectors().isEmpty());

    // A device at that address that holds these cards is read in: it enters the model
    // ready, and the page; the selector offers the card's two modes.
    made->setOnline(Model::Slot::Normal);
    const auto listed = control::testing::readIntoList(device);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(listed->getDeviceOnlineFlag());
    const auto slot = listed->getSlot(0);
    ASSERT_TRUE(slot);
    Model::object_brige::instance()->setActiveDevice(listed);
    BraskelCenterWidget page;
    BraskelCenterWidgetPrivate *d = page.d_func();
    emit d->scene->switchSubCardMode(QRectF(10, 10, 200, 40), 0, switchable, 0);
    ASSERT_NE(d->typeSelector, nullptr);
    const auto modes = Model::ConnectorConfig::instance()->getSubCardCapacitys(switchable, 0);
    ASSERT_EQ(modes.size(), 2);

    // Choosing the other mode sends the card's whole new layout, in the mode's default
    // connector group, and the slot takes it.
    const uchar other = modes.lastKey();
    ASSERT_NE(other, slot->getSlotCapacityEnum());
    const auto groups = Model::ConnectorConfig::instance()->getSubCardConnectorGroup(switchable, 0, other);
    quint8 defaultGroup = groups.firstKey();
    for (const auto &g : groups)
        if (g.isDefault)
            defaultGroup = g.id;
    const auto expected = Model::ConnectorConfig::instance()->getSubCardCardConnectors(switchable, 0, other, defaultGroup);
    ASSERT_EQ(expected.size(), 4);

    control::CallRecorder::instance()->clear();
    d->slotCapacityModeChanged(other);
    std::vector<Model::Slot::SwitchInfo> sent;
    for (const auto &call : control::CallRecorder::instance()->calls())
        if (call.modelClass == "Model::Slot")
            if (const control::ValueRecord *value = call.valueOf(int(Model::Slot::SwitchInfos)))
                sent = value->value.cast<std::vector<Model::Slot::SwitchInfo>>();
    ASSERT_EQ(sent.size(), 4u);
    for (const auto &info : sent) {
        SCOPED_TRACE(int(info.connPos));
        const auto &want = expected[info.connPos];
        EXPECT_EQ(info.slotPos, 0);
        EXPECT_EQ(int(info.connType), want.connectorType);
        EXPECT_EQ(info.capacityMode, want.capacityMode);
    }
    std::vector<int> wantTypes;
    for (const auto &c : expected)
        wantTypes.push_back(c.connectorType);
    EXPECT_EQ(connectorTypes(slot), wantTypes);
}

} // namespace

// Choosing a capacity mode of a switchable sub-card on the device page: the connector
// group it switches to when the catalogue marks more than one as the default.
#include <control/testing/deviceread.h>
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "typeselectedwidget.h"

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Braskel::Internal;

namespace {

constexpr quint16 kModel = 0x7A03;
constexpr quint16 kCard = 0x0A11;
constexpr quint8 kSlot = 0;

// Each test starts with a page over one active device whose slot is still empty. The test body
// calls addCard to fill the slot and open the selector, makes a choice through d, then reads the
// result from the recorded calls and from the slot.
class CapacityMode : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo &) { return int(QMessageBox::Ok); });
        Model::s_DeviceConfig config;
        config.valid = true;
        config.modelName = QStringLiteral("Capacity 7A03");
        config.modelId = kModel;
        config.slotCount = 1;
        config.inputSlotStart = 0;
        config.inputSlotCount = 1;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
        Model::s_ConnectorInfo hdmi;
        hdmi.cardType = 1;
        hdmi.connectorType = 1;
        hdmi.name = QStringLiteral("HDMI");
        Model::ConnectorConfig::instance()->registerConnectorInfo(hdmi);

        auto contents = std::make_shared<Model::Device>(kModel);
        contents->setIPAddress(QStringLiteral("192.168.0.32"));
        // A fatal failure here or below ends SetUp and skips the test body, but TearDown still
        // runs; m_page is then still null, which delete accepts.
        ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        m_device = Model::DeviceList::instance()->findDevice(QStringLiteral("192.168.0.32"));
        ASSERT_TRUE(m_device);
        // The device is made active first, so it is already in place when the page's constructor
        // runs.
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_page = new BraskelCenterWidget;
        d = m_page->d_func();
    }
    void TearDown() override
    {
        // Undone in reverse: the page goes while its device is still active, and the base fixture
        // comes last.
        delete m_page;
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // One capacity group with modes 0 and 1; each mode has connector groups 0 to 2, marked
    // default as `defaults` says. Group c describes both positions with work mode c.
    void addCard(const std::vector<bool> &defaults)
    {
        Model::ConnectorConfig *catalogue = Model::ConnectorConfig::instance();
        Model::s_SubCard sub;
        sub.modelId = kCard;
        sub.switchable = true;
        catalogue->registerSubCardModel(sub);
        catalogue->registerCapacityGroup(kCard, {0, 100});
        for (quint8 m = 0; m < 2; ++m) {
            catalogue->registerSubCardCapacity(kCard, 0, {QStringLiteral("Mode %1").arg(m), m});
            // The counter is a quint8, so defaults may hold at most 255 entries; with more it
            // would wrap to 0 and the loop would not end.
            for (quint8 c = 0; c < defaults.size(); ++c) {
                // The flag is stored as a number: {false, true, true} registers 0, 1, 1 for groups
                // 0, 1 and 2.
                catalogue->registerSubCardConnectorGroup(kCard, 0, m, {QStringLiteral("Group %1").arg(c), c, quint8(defaults[c])});
                QMap<uchar, Model::s_CardConnector> table;
                for (quint8 i = 0; i < 2; ++i) {
                    Model::s_CardConnector connector;
                    connector.position = i;
                    connector.number = i;
                    connector.connectorType = 1;
                    connector.capacityMode = m;
                    // The work mode repeats the group's index, so a sent switch list tells which
                    // group was taken.
                    connector.workMode = c;
                    table.insert(i, connector);
                }
                catalogue->registerCardConnectors(kCard, 0, m, c, table);
            }
        }
        auto slot = m_device->addSlot(kSlot, Model::Slot::InputCard, kCard);
        slot->setOnline(Model::Slot::Normal);
        for (int i = 0; i < 2; ++i)
            slot->addConnector()->setType(Model::ConnectorType(1));
        // Emitting the scene's signal stands in for a click on the card; the check below confirms
        // that it opened the selector.
        emit d->scene->switchSubCardMode(QRectF(10, 10, 200, 40), kSlot, kCard, 0);
        ASSERT_NE(d->typeSelector, nullptr);
    }

    // The work modes of the switch lists sent to slots, in order.
    static std::vector<int> sentWorkModes()
    {
        // One entry per SwitchInfo, not per call: a single list for two connectors gives two
        // entries, and a second send would add two more. Calls for other classes, or without
        // SwitchInfos, add nothing.
        std::vector<int> out;
        for (const auto &call : control::CallRecorder::instance()->calls())
            if (call.modelClass == "Model::Slot")
                if (const control::ValueRecord *value = call.valueOf(int(Model::Slot::SwitchInfos)))
                    for (const auto &info : value->value.cast<std::vector<Model::Slot::SwitchInfo>>())
                        out.push_back(info.workMode);
        return out;
    }

    std::shared_ptr<Model::Device> m_device;
    BraskelCenterWidget *m_page = nullptr;
    // Belongs to m_page, so it is not to be used once TearDown has deleted the page.
    BraskelCenterWidgetPrivate *d = nullptr;
};

TEST_F(CapacityMode, theFirstOfSeveralDefaultConnectorGroupsIsTaken)
{
    addCard({false, true, true});
    // Drops whatever was recorded while the card was set up, so only the choice below counts.
    control::CallRecorder::instance()->clear();
    d->slotCapacityModeChanged(1);
    // Groups 1 and 2 are both marked, and 1 comes first. Taking the last marked one would give {2,
    // 2}, ignoring the marks and taking group 0 {0, 0}, and sending twice four entries.
    EXPECT_EQ(sentWorkModes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(m_device->getSlot(kSlot)->getCurrentConnectorGroup(0), 1);
}

} // namespace

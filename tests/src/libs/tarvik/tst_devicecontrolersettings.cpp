// The device controller's device-wide requests (what each one sends), its settings and
// connector information without a device, and connector records applied from a card's
// description.

#include "controlfixture.h"

#include <tarvik/devicecontroler.h>

#include <control/testing/script.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/slot.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::DeviceControler;
using Tarvik::DeviceParameters;
using tarviktest::ControlFixture;

// Each request is one device call carrying its key with the value the device expects.
TEST_F(ControlFixture, eachDeviceRequestSendsItsKeyAndValue)
{
    device->setPowers({Power(3)});
    DeviceControler c(device);
    QString error;
    const QString id = QString::number(device->getId());
    const struct
    {
        const char* what;
        std::function<bool()> request;
        Api api;
        int key;
        QString value;
    } cases[] = {
        {"genlock", [&] { return c.readDeviceGenlockInfo(); }, Api::Query, Device::GenlockQuery, "true"},
        {"power", [&] { return c.readDevicePowerInfo(); }, Api::Query, Device::PowerQuery, "3"},
        {"background store", [&] { return c.updateBKGCapacity(); }, Api::Query, Device::BKGCapacityQuery, "true"},
        {"source test", [&] { return c.getSourceTestResult(); }, Api::Query, Device::SourceTestQuery, "true"},
        {"firmware", [&] { return c.updateDeviceFirwareVersion(error); }, Api::Update, Device::FirmwareUpdate, id},
        {"self check", [&] { return c.updateDeviceSelfChecking(error); }, Api::Update, Device::SelfCheckArgument, "255"},
    };
    for (const auto& k : cases) {
        clearCalls();
        EXPECT_TRUE(k.request()) << k.what;
        const auto sent = calls();
        ASSERT_EQ(sent.size(), 1u) << k.what;
        EXPECT_EQ(sent.front().api, k.api) << k.what;
        EXPECT_EQ(sent.front().modelClass, QStringLiteral("Model::Device")) << k.what;
        ASSERT_TRUE(sent.front().valueOf(k.key)) << k.what;
        EXPECT_EQ(sent.front().valueOf(k.key)->text, k.value) << k.what;
    }

    // A refused firmware update reports the device's reason.
    Script script;
    script.when(Match().api(Api::Update).hasKey(Device::FirmwareUpdate)).refuse("busy");
    error.clear();
    EXPECT_FALSE(c.updateDeviceFirwareVersion(error));
    EXPECT_EQ(error, QStringLiteral("busy"));
}

// A refused setting leaves the model as it was.
TEST_F(ControlFixture, aRefusedSettingIsNotWrittenToTheModel)
{
    const QString name = device->getName();
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Device"))).refuse("no");
    DeviceParameters map;
    map[Device::Name] = QStringLiteral("Stage");
    map[Device::SwapPgmPvw] = !device->isSwapPgmPvw();
    const bool swapped = device->isSwapPgmPvw();
    EXPECT_FALSE(DeviceControler(device).updateDeviceInfo(map));
    EXPECT_EQ(device->getName(), name);
    EXPECT_EQ(device->isSwapPgmPvw(), swapped);
}

// Without a device the settings fail, the store counts nothing and no slot carries an
// output; nothing is sent.
TEST_F(ControlFixture, settingsWithoutADeviceDoNothing)
{
    DeviceControler none(nullptr);
    DeviceParameters map;
    map[Device::Name] = QStringLiteral("Stage");
    QString error;
    EXPECT_FALSE(none.updateDeviceInfo(map));
    EXPECT_FALSE(none.updateDeviceFullDetail());
    EXPECT_FALSE(none.updateDeviceSelfChecking(error));
    EXPECT_EQ(error, QStringLiteral("Invalid device object"));
    EXPECT_FALSE(none.updateBKGCapacity());
    EXPECT_EQ(none.usedCapacity(), 0u);
    EXPECT_FALSE(none.slotContainsOutput(2));
    none.setConnectorInfo(0, {{0, s_ConnectorInfo()}}, {});
    none.setPresetAutoTakeFlag(true);
    none.sortInputs();
    none.sortOutput();
    EXPECT_TRUE(calls().empty());
}

// On the multiviewer card (slot 4 of the demo) only the connector that its AUX entry names
// by number (1; the entry's other byte is the slot) carries an AUX output; names count
// slots from the first output slot (2).
TEST_F(ControlFixture, onTheMultiviewerCardOnlyTheAuxEntrysConnectorNamesAnAuxOutput)
{
    const auto output = device->findOutput(0);
    ASSERT_TRUE(output);
    const struct
    {
        int slot;
        int connector;
        QString name;
        Output::OutputType type;
    } cases[] = {
        {4, 1, "AUX 3-2", Output::AuxOutput},
        {4, 4, "Output 3-5", Output::ScreenOutput},
        {3, 1, "Output 2-2", Output::ScreenOutput},
    };
    for (const auto& k : cases) {
        DeviceControler(device).setOutputType(output, k.slot, k.connector);
        EXPECT_EQ(output->getName(), k.name);
        EXPECT_EQ(output->getOutputType(), k.type) << k.name.toStdString();
    }
    EXPECT_TRUE(calls().empty());
}

// A card's connector records are matched to the catalogue by connector type and applied
// to the slot named by the position's low byte; a record of a type the catalogue does not
// describe changes nothing.
TEST_F(ControlFixture, cardConnectorRecordsOfKnownTypesReachTheSlot)
{
    const auto slot = device->getSlot(0);
    ASSERT_TRUE(slot && slot->getConnector(0) && slot->getConnector(1));
    const int keptPrintKey = slot->getConnector(1)->getPrintKeyNo();
    QMap<unsigned char, s_CardConnector> cards;
    s_CardConnector known;
    known.connectorType = CT_HDMI14;
    known.number = 0;
    known.capacityMode = DL;
    known.workMode = WM_NoOutput;
    known.printKeyNo = 42;
    known.visible = false;
    cards.insert(0, known);
    s_CardConnector unknown = known;
    unknown.connectorType = 0x7777;
    unknown.number = 1;
    unknown.printKeyNo = 43;
    cards.insert(1, unknown);

    DeviceControler(device).updateConnectorsInfo(0x0100, cards);
    const auto first = slot->getConnector(0);
    EXPECT_EQ(first->getType(), CT_HDMI14);
    EXPECT_EQ(first->getPrintKeyNo(), 42);
    EXPECT_EQ(first->getCapacityMode(), DL);
    EXPECT_FALSE(first->getVisible());
    EXPECT_EQ(first->getFrameRate(), QSize(1920, 1080));
    EXPECT_EQ(slot->getConnector(1)->getPrintKeyNo(), keptPrintKey);
    EXPECT_TRUE(calls().empty()); // the model only
}

} // namespace

// The device page's multiviewer switch: opened again after a panel edit on a device that
// keeps it open by itself (offline whatever its data, online only once its data was read),
// and left alone on a device that is not ready.
#include <control/testing/deviceread.h>
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

using namespace Braskel::Internal;

namespace {

constexpr quint16 kModel = 0x7A02;
constexpr quint16 kOutCard = 0x0A21;
// Used both as the configuration's multiviewer slot and as the position the tests add the output
// card at, so the two always agree.
constexpr quint8 kMvrSlot = 1;

// SetUp() and TearDown() also run from inside a test body to start over between cases, so each
// pair has to leave nothing behind for the next one.
class MultiviewerReopen : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Any message box is answered with Ok, so none waits for a user. The recorded boxes are
        // cleared next, so a test can later check that its own steps showed none.
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo &) { return int(QMessageBox::Ok); });
        Zelk::Widgets::testing::clearRecordedBoxes();

        // A device that opens its multiviewer by itself (not switched by hand).
        Model::s_DeviceConfig config;
        config.valid = true;
        config.modelName = QStringLiteral("Reopen 7A02");
        config.modelId = kModel;
        config.slotCount = 2;
        // Slot 0 is the only input slot and slot 1 the only output slot, which is also the
        // multiviewer's.
        config.inputSlotStart = 0;
        config.inputSlotCount = 1;
        config.outputSlotStart = 1;
        config.outputSlotCount = 1;
        config.mvrSlotPos = config.mvrSlotStart = kMvrSlot;
        config.mvrSlotCount = 1;
        config.mvrSupported = 1;
        config.mvrOpenStatus = 1;
        config.mvrManualSwitch = 0;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);

        auto contents = std::make_shared<Model::Device>(kModel);
        contents->setIPAddress(QStringLiteral("192.168.0.31"));
        ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        // The tests work on the device found in the list, not on the contents handed to the read.
        m_device = Model::DeviceList::instance()->findDevice(QStringLiteral("192.168.0.31"));
        ASSERT_TRUE(m_device);
        auto mvr = m_device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
        mvr->setOnline(Model::Slot::Normal);
        for (int i = 0; i < 4; ++i)
            mvr->addConnector()->setType(Model::ConnectorType(1));
        // The card and its four connectors are in place before the device becomes active and the
        // page is built.
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_page = new BraskelCenterWidget;
        d = m_page->d_func();
    }
    void TearDown() override
    {
        // The page goes first, so it is no longer there when the active device is cleared. The
        // pointer d came from this page and must not be used until SetUp() fetches a new one.
        delete m_page;
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // Looks through the calls recorded since the last clear(), so a test clears the recorder right
    // before the step it checks. A call without the multiviewer value is skipped, and one that
    // switches it off does not count.
    static bool multiviewerOnSent()
    {
        for (const auto &call : control::CallRecorder::instance()->calls())
            if (const control::ValueRecord *value = call.valueOf(int(Model::Device::MVREnable)))
                if (value->value.cast<bool>())
                    return true;
        return false;
    }

    std::shared_ptr<Model::Device> m_device;
    BraskelCenterWidget *m_page = nullptr;
    BraskelCenterWidgetPrivate *d = nullptr;
};

TEST_F(MultiviewerReopen, offlineAlwaysOnlineOnlyOnceTheDataWasRead)
{
    // The device was read; a later read failed (unsynced) or not, and it left the network
    // (offline) or not.
    const struct
    {
        // The expected result is "not online, or synced": of the four combinations only online
        // with unsynced data, {true, false}, leaves the multiviewer closed.
        bool online, synced, reopened;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "online " << c.online << ", synced " << c.synced);
        // The framework has already run SetUp() for the first case. Later cases rebuild
        // everything, so a failed read, a dropped device or an opened multiviewer does not carry
        // over.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        // Starting from off is what gives the final check its meaning: a multiviewer already on
        // would pass as reopened.
        ASSERT_FALSE(m_device->getMVREnabled());
        if (!c.synced)
            control::testing::failDeviceRead(m_device->getIPAddress());
        if (!c.online)
            control::testing::dropListedDevice(m_device->getIPAddress());
        // Confirms that the helpers produced the named state, also where both ran, as in {false,
        // false}.
        ASSERT_EQ(m_device->getDeviceOnlineFlag(), c.online);
        ASSERT_EQ(m_device->isSyncDataSuccess(), c.synced);
        control::CallRecorder::instance()->clear();
        d->resetMVRStatus();
        EXPECT_EQ(multiviewerOnSent(), c.reopened);
        EXPECT_EQ(m_device->getMVREnabled(), c.reopened);
    }
}

// The multiviewer button does nothing on a device of the device file that has not been
// read yet.
TEST_F(MultiviewerReopen, theButtonLeavesADeviceThatIsNotReadyAlone)
{
    auto device = std::make_shared<Model::Device>(kModel);
    device->setIPAddress(QStringLiteral("192.168.0.33"));
    // Put into the list without a finished read, so its status stays 0, as asserted below once the
    // card is in.
    device = Model::DeviceList::instance()->append(device);
    // The same online card with four connectors as on the fixture's device, so a lacking card
    // cannot be why the button does nothing.
    auto mvr = device->addSlot(kMvrSlot, Model::Slot::OutputCard, kOutCard);
    mvr->setOnline(Model::Slot::Normal);
    for (int i = 0; i < 4; ++i)
        mvr->addConnector()->setType(Model::ConnectorType(1));
    ASSERT_EQ(device->getDeviceStatus(), 0);
    Model::object_brige::instance()->setActiveDevice(device);
    control::CallRecorder::instance()->clear();
    d->slotMVRButtonClicked();
    EXPECT_FALSE(multiviewerOnSent());
    EXPECT_FALSE(device->getMVREnabled());
    // The refusal is silent as well: no message box is shown.
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

} // namespace

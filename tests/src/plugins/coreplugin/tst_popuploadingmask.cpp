// The property pop-up frame's loading mask, on the frame alone: a unit test of one widget
// whose active device is found and not yet read, then read through the control layer.
#include <shippedtheme.h>
#include <testoutput.h>

#include <control/testing/deviceread.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/maskpanelwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <gtest/gtest.h>

using Core::PropertyPopupPlaceHolder;

namespace {

// The active device of a unit test of the frame's loading mask: a listed model device that
// has not been read yet (so it is loading), whose online flag and total progress the test
// sets as the device list would hold them; its read ends through the control layer.
class LoadingDevice
{
public:
    LoadingDevice()
    {
        m_device->setName(QStringLiteral("Hall"));
        m_device->setIPAddress(QStringLiteral("10.0.0.5"));
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
    }
    ~LoadingDevice()
    {
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        Model::DeviceList::instance()->remove(m_device);
    }
    void set(bool online, int progress) const
    {
        m_device->setDeviceOnlineFlag(online);
        m_device->setDeivceTotalProgress(progress);
    }
    // The device's read comes back: the control layer makes the device ready.
    bool readEnds() const { return control::testing::finishDeviceRead(m_device) == ControlEnum::EC_Success; }
    std::shared_ptr<Model::Device> model() const { return m_device; }

private:
    std::shared_ptr<Model::Device> m_device = std::make_shared<Model::Device>();
};

} // namespace

// The mask covers the panel below the title bar while the active device loads, and follows
// the frame's size. The frame alone reads the device from the model: no window is involved.
TEST(PropertyPopupFrame, theMaskCoversThePanelWhileTheDeviceLoads)
{
    tiventest::useShippedTheme();
    const LoadingDevice device;
    PropertyPopupPlaceHolder frame(false);
    frame.resize(700, 500);
    frame.show();
    EXPECT_EQ(frame.loadingMask(), nullptr);

    ASSERT_EQ(device.model()->getDeviceStatus(), 0) << "a device not yet read is loading";
    device.set(true, 40);
    frame.updateDeviceLoadStatus();
    auto* mask = qobject_cast<Korvo::Widgets::MaskPanelWidget*>(frame.loadingMask());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->parentWidget(), &frame);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->geometry(), QRect(10, 39, 680, 450));
    EXPECT_EQ(mask->text(), "device is load,current process is 40% (0 / 0)");
    EXPECT_TRUE(frame.grab().save(tiventest::testOutputFile(QStringLiteral("coreplugin"), QStringLiteral("propertypopup_loading.png"))));
    frame.resize(800, 600);
    EXPECT_EQ(mask->geometry(), QRect(10, 39, 780, 550));

    // Offline, the mask goes.
    device.set(false, 40);
    frame.updateDeviceLoadStatus();
    EXPECT_FALSE(mask->isVisible());

    // Without an active device the mask stays as it is.
    device.set(true, 40);
    frame.updateDeviceLoadStatus();
    ASSERT_TRUE(mask->isVisible());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    frame.updateDeviceLoadStatus();
    EXPECT_TRUE(mask->isVisible());

    // The read ends: the device is ready and the mask goes.
    Model::object_brige::instance()->setActiveDevice(device.model());
    ASSERT_TRUE(device.readEnds());
    ASSERT_EQ(device.model()->getDeviceStatus(), 1);
    frame.updateDeviceLoadStatus();
    EXPECT_FALSE(mask->isVisible());
}

// The device mode's property page follows the configuration section: switching to another
// mode leaves the page, so a page the user no longer sees stops following the device;
// entering the device mode leaves nothing.
#include "devicepagefixture.h"
#include "devicesupplement.h"
#include "popupframe.h"

#include <configuration/configurationmodemanager.h>
#include <model/objectbrige.h>
#include <testoutput.h>
#include <zelkwidgets/iplineedit.h>

#include <QCoreApplication>

using namespace Braskel::Internal;

namespace {

class ModeLeaveTest : public braskeltest::DevicePageFixture
{
};

TEST_F(ModeLeaveTest, switchingToAnotherModeLeavesThePropertyPageAndEnteringLeavesNothing)
{
    Configuration::IConfigurationMode other;
    other.setId("Other");
    other.setPriority(100);
    m_manager->addMode(&other);
    auto alpha = addDevice("Alpha", "192.168.0.11", true);
    auto beta = addDevice("Beta", "192.168.0.12", true);
    ASSERT_TRUE(alpha && beta);
    Model::object_brige* bridge = Model::object_brige::instance();
    bridge->setActiveDevice(alpha);
    ASSERT_TRUE(enterDeviceMode());

    auto* host = static_cast<supplementwidget*>(m_plugin->mode()->propertyPopupSubWidget());
    ASSERT_TRUE(host);
    braskeltest::PopupFrame popup(host);
    host->enterWindow();
    ASSERT_EQ(host->page()->lineEdit_ip->text(), "192.168.0.11");
    popup.frame()->grab().save(tiventest::testOutputFile("braskel", "modeleave.png"));

    // Another mode becomes current: the page is left and no longer follows the active device.
    m_manager->activateMode("Other");
    QCoreApplication::processEvents();
    bridge->setActiveDevice(beta);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->page()->lineEdit_ip->text(), "192.168.0.11");

    // Back in the device mode with the page entered again: the entry itself leaves nothing.
    host->enterWindow();
    m_manager->activateMode("Braskel");
    QCoreApplication::processEvents();
    EXPECT_EQ(host->page()->lineEdit_ip->text(), "192.168.0.12");
    bridge->setActiveDevice(alpha);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->page()->lineEdit_ip->text(), "192.168.0.11");

    m_manager->removeMode(&other);
}

} // namespace

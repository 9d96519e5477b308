// The project file plug-in against the settings section: the "Project File" entry follows
// whether the active device's model has project files, a change to no device leaves it
// alone, the page is made once on the first entry and kept, and a device change that
// comes after its shut-down makes no mode again (it would be left to nobody at exit).
#include "harrowkplugin.h"
#include "harrowkmode.h"

#include <model/devicelist.h>
#include <model/objectbrige.h>

#include "demodevice.h"
#include "devicerig.h"
#include "custelpluginfixture.h"

#include <kestrin/ikestrinmode.h>

#include <engineerdocoperwidget.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using HarrowkPluginTest = Model::testing::CustelPluginFixture<Harrowk::HarrowkPlugin>;

// A device of a model without project files takes the entry away; the demo device brings
// the same entry back, listed once.
TEST_F(HarrowkPluginTest, theEntryLeavesAndComesBackWithTheActiveDevicesModel)
{
    Model::testing::installDemoCatalogues();
    Model::testing::installRigCatalogue();
    auto demo = Model::testing::makeDemoDevice();
    auto rig = Model::testing::makeRigDevice();
    rig->setIPAddress(QStringLiteral("192.168.0.11"));
    ASSERT_TRUE(demo->deviceConfig().projectFileSupported);
    ASSERT_FALSE(rig->deviceConfig().projectFileSupported);
    Model::DeviceList::instance()->append(demo);
    Model::DeviceList::instance()->append(rig);
    auto* hub = Model::object_brige::instance();
    const auto listed = [this] { return int(custel->modes().count(Zelk::Utils::Id("Harrowk"))); };

    hub->setActiveDevice(demo);
    ASSERT_EQ(listed(), 1);
    Kestrin::IKestrinMode* entry = custel->findMode("Harrowk");
    hub->setActiveDevice(rig);
    EXPECT_EQ(listed(), 0);
    EXPECT_FALSE(custel->findMode("Harrowk"));
    hub->setActiveDevice(demo);
    ASSERT_EQ(listed(), 1);
    Kestrin::IKestrinMode* back = custel->findMode("Harrowk");
    EXPECT_EQ(back, entry);
    EXPECT_EQ(back->displayName(), "Project File");
    EXPECT_EQ(back->priority(), 594);
}

// The last device going leaves the entry as it was.
TEST_F(HarrowkPluginTest, aChangeToNoActiveDeviceLeavesTheEntry)
{
    auto demo = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(demo);
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(demo);
    ASSERT_TRUE(custel->findMode("Harrowk"));
    hub->setActiveDevice(std::weak_ptr<Model::Device>());
    EXPECT_TRUE(custel->findMode("Harrowk"));
    EXPECT_EQ(plugin->mode(), custel->findMode("Harrowk"));
}

// The section switching to the page makes it on the first entry only: leaving and coming
// back shows the same page, with what it held; leaving first makes none.
TEST_F(HarrowkPluginTest, thePageIsMadeOnTheFirstEntryAndKept)
{
    const auto settled = [] {
        // The plug-in switches pages from a zero timer: one started after it fires after it.
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        while (!fired && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(fired);
    };
    const Zelk::Utils::Id harrowk("Harrowk");
    const Zelk::Utils::Id other("Other");
    emit custel->currentModeChanged(other, Zelk::Utils::Id());
    settled();
    EXPECT_EQ(plugin->page(), nullptr) << "a page made for another settings page";
    emit custel->currentModeChanged(harrowk, other);
    settled();
    Harrowk::Internal::EngineerDocOperWidget* const page = plugin->page();
    ASSERT_NE(page, nullptr);
    emit custel->currentModeChanged(other, harrowk);
    emit custel->currentModeChanged(harrowk, other);
    settled();
    EXPECT_EQ(plugin->page(), page);
}

TEST_F(HarrowkPluginTest, theInstanceIsTheLivingPlugInOnly)
{
    EXPECT_EQ(Harrowk::HarrowkPlugin::instance(), plugin);
    plugin->aboutToShutdown();
    delete plugin;
    plugin = nullptr;
    EXPECT_EQ(Harrowk::HarrowkPlugin::instance(), nullptr);
}

TEST_F(HarrowkPluginTest, aDeviceChangeDuringTheShutDownMakesNoModeAgain)
{
    ASSERT_NE(plugin->mode(), nullptr);
    plugin->aboutToShutdown();
    ASSERT_EQ(plugin->mode(), nullptr);
    auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    EXPECT_EQ(plugin->mode(), nullptr);
    EXPECT_FALSE(custel->findMode("Harrowk"));
    delete plugin;
    plugin = nullptr;
}

// The settings section may be gone before the plug-in (at exit): a device change then
// leaves the plug-in's mode as it was.
TEST_F(HarrowkPluginTest, aDeviceChangeWithoutTheSettingsSectionLeavesTheModeAlone)
{
    const auto* mode = plugin->mode();
    delete custel;
    custel = nullptr;
    auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    EXPECT_EQ(plugin->mode(), mode);
}

} // namespace

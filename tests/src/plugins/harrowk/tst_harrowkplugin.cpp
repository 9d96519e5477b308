// The project file plug-in against the settings section: a device change that comes
// after its shut-down makes no mode again (it would be left to nobody at exit).
#include "harrowkplugin.h"
#include "harrowkmode.h"

#include <model/devicelist.h>
#include <model/objectbrige.h>

#include "demodevice.h"
#include "custelpluginfixture.h"

#include <gtest/gtest.h>

namespace {

using HarrowkPluginTest = Model::testing::CustelPluginFixture<Harrowk::HarrowkPlugin>;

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

} // namespace

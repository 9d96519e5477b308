// The project file plug-in against the settings section: a device change that comes
// after its shut-down makes no mode again (it would be left to nobody at exit).
#include "harrowkplugin.h"
#include "harrowkmode.h"

#include <custel/custelmodemanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>

#include "demodevice.h"
#include "modelfixture.h"

#include <gtest/gtest.h>

namespace {

class HarrowkPluginTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        custel = new Custel::CustelModeManager;
        plugin = new Harrowk::HarrowkPlugin;
        ASSERT_TRUE(plugin->initialize({}, nullptr));
    }
    void TearDown() override
    {
        if (plugin) {
            plugin->aboutToShutdown();
            delete plugin;
        }
        delete custel;
        ModelFixture::TearDown();
    }

    Zelk::ExtensionSystem::PluginManager manager;
    Custel::CustelModeManager* custel = nullptr;
    Harrowk::HarrowkPlugin* plugin = nullptr;
};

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

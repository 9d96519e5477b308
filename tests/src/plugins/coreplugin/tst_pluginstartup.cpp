// The plug-ins' shared start-up: the start-up line, the plug-in in the object pool before
// its mode is made, and the mode registered with its section when there is one.
#include <coreplugin/pluginstartup.h>

#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <messagecapture.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::ExtensionSystem::PluginManager;

namespace {

class StartupPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    bool initialize(const QStringList&, QString*) override { return true; }
    void extensionsInitialized() override {}
};

struct SectionMode
{
    bool pluginInPoolWhenMade = false;
};

// Stands in for the configuration and settings sections: a static instance and addMode.
class Section
{
public:
    static Section* instance() { return s_current; }
    void addMode(SectionMode* mode) { modes.push_back(mode); }

    static Section* s_current;
    std::vector<SectionMode*> modes;
};
Section* Section::s_current = nullptr;

class PluginStartupTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        PluginManager::removeObject(&m_plugin);
        Section::s_current = nullptr;
    }

    std::unique_ptr<SectionMode> start(const char* function)
    {
        return std::unique_ptr<SectionMode>(Core::PluginStartup::addSectionMode<Section>(&m_plugin, function, [this] {
            auto* mode = new SectionMode;
            mode->pluginInPoolWhenMade = PluginManager::allObjects().contains(&m_plugin);
            return mode;
        }));
    }

    PluginManager m_manager;
    StartupPlugin m_plugin;
    Model::testing::MessageCapture m_log;
};

TEST_F(PluginStartupTest, thePluginEntersThePoolBeforeItsModeIsMadeAndTheModeJoinsTheSection)
{
    Section section;
    Section::s_current = &section;
    const auto mode = start("bool Plugin::initialize()");
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->pluginInPoolWhenMade);
    ASSERT_EQ(section.modes.size(), 1u);
    EXPECT_EQ(section.modes.front(), mode.get());
    EXPECT_EQ(m_log.count(QtDebugMsg, QStringLiteral("bool Plugin::initialize()")), 1);
    EXPECT_EQ(m_log.lines().size(), 1);
}

TEST_F(PluginStartupTest, withoutASectionOrAFunctionTheModeIsStillMadeAndNoLineWritten)
{
    const auto mode = start(nullptr);
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->pluginInPoolWhenMade);
    EXPECT_TRUE(PluginManager::allObjects().contains(&m_plugin));
    EXPECT_TRUE(m_log.lines().isEmpty());
}

} // namespace

#pragma once
// The screen configuration mode in process: a main window with the configuration
// section, the plug-in initialised and the demo device active.

#include <modelfixture.h>

#include <coreplugin/imode.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace Core {
namespace Internal {
class MainWindow;
}
} // namespace Core
namespace Configuration {
class ConfigurationModeManager;
class IConfigurationMode;
}
namespace Kestrin {
class KestrinSectionMode;
}
namespace Model {
class Device;
}
namespace Destination {
class DestinationPlugin;
namespace Internal {
class FenwaldWidget;
}
} // namespace Destination

class QWidget;

// A top-level mode other than the configuration section, id "OtherTop".
class OtherTopMode : public Core::IMode
{
public:
    OtherTopMode();
};

class DestinationFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void activate(const std::shared_ptr<Model::Device>& device);
    // Enters Configuration -> Screen and lets the deferred rebuild run.
    void enterScreenMode();
    // Makes another configuration child current, so the page is left.
    void leaveScreenMode();
    Destination::Internal::FenwaldWidget* centre() const;
    static void settle();
    static void savePicture(QWidget* widget, const QString& name);
    QWidget* window() const;

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Configuration::IConfigurationMode* m_otherChild = nullptr;
    Destination::DestinationPlugin* m_plugin = nullptr;
    std::shared_ptr<Model::Device> m_device;
};

#pragma once
// The output mode in process: a main window with the configuration section, the output
// plug-in initialised, the demo device active, and helpers that read what was sent.

#include <modelfixture.h>
#include <propertypopupcommand.h>

#include <control/callrecord.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace Core {
namespace Internal {
class MainWindow;
}
} // namespace Core
namespace Configuration {
class ConfigurationModeManager;
}
namespace Kestrin {
class KestrinSectionMode;
}
namespace Model {
class Device;
class Output;
} // namespace Model
namespace Selvane {
class SelvanePlugin;
namespace Internal {
class SelvaneCenterWidget;
class SelvaneMode;
} // namespace Internal
} // namespace Selvane

class QWidget;

class SelvaneFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the given device active (appending it to the device list).
    void activate(const std::shared_ptr<Model::Device>& device);
    // Enters the output mode and lets the deferred refresh run.
    void enterOutputMode();
    Selvane::Internal::SelvaneCenterWidget* centre() const;
    Selvane::Internal::SelvaneMode* mode() const;
    Model::Output* output(int keyNo) const;
    void select(std::initializer_list<int> keyNos);
    // The update calls sent for outputs since the last clear.
    std::vector<control::CallRecord> outputUpdates() const;
    void clearCalls();
    QWidget* window() const;
    static void settle();
    // The application style sheet, as the core plug-in applies it.
    static void applyStyle();
    static void savePicture(QWidget* widget, const QString& name);

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Selvane::SelvanePlugin* m_plugin = nullptr;
    std::unique_ptr<QObject> m_propertyCommand;
    std::shared_ptr<Model::Device> m_device;
};

// A device of the demo model with one online output card whose outputs have these keys,
// in this model order.
std::shared_ptr<Model::Device> makeOutputDevice(std::initializer_list<int> keys);

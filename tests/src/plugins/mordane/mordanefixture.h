#pragma once
// The preset mode in process: a main window, the preset plug-in initialised, the demo
// device active, message boxes answered by a function, and helpers for the calls sent.

#include <modelfixture.h>

#include <control/callrecord.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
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
}
namespace Mordane {
class MordanePlugin;
class PresetMainWidget;
class PresetSupplementWidget;
class PresetWidgetItem;
} // namespace Mordane

class QWidget;

class MordaneFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void enterPresetMode();
    Mordane::PresetMainWidget* page() const;
    Mordane::PresetWidgetItem* key(int n) const;
    Mordane::PresetSupplementWidget* pane() const;
    // Answers every box with the button the function gives.
    void answer(std::function<int(const Zelk::Widgets::testing::BoxInfo&)> f);
    QStringList boxTexts() const;
    // Calls of one kind on a model class since the last clear.
    std::vector<control::CallRecord> calls(control::Api api, const QString& modelClass = QString()) const;
    void clearCalls();
    // Refuses calls for which the predicate holds.
    void refuseWhen(std::function<bool(const control::CallRecord&)> predicate);
    static void settle();
    static void savePicture(QWidget* widget, const QString& name);
    // The effect type of the last take request, or -1.
    static int lastTakeEffect();

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Mordane::MordanePlugin* m_plugin = nullptr;
    std::shared_ptr<Model::Device> m_device;
};

#pragma once

#include <zelkextensionsystem/iplugin.h>

namespace Kestrin {
class KestrinSectionMode;
}

namespace Configuration {

class ConfigurationModeManager;

namespace Internal {

class ConfigurationPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Configuration.json")
public:
    ~ConfigurationPlugin() override;
    bool installTranslator(const QString& language) override;
    bool initialize(const QStringList& arguments, QString* errorString) override;
    ShutdownFlag aboutToShutdown() override;

private:
    ConfigurationModeManager* m_manager = nullptr;
    Kestrin::KestrinSectionMode* m_mode = nullptr;
};

} // namespace Internal
} // namespace Configuration

#pragma once
// The "custel" plug-in: the settings section, a top-level mode (priority 500) whose
// navigation bar lists the settings pages of the other plug-ins.

#include <zelkextensionsystem/iplugin.h>

namespace Kestrin {
class KestrinSectionMode;
}

namespace Custel {

class CustelModeManager;

namespace Internal {

class CustelPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Custel.json")
public:
    ~CustelPlugin() override;
    bool installTranslator(const QString& language) override;
    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    ShutdownFlag aboutToShutdown() override;

private:
    CustelModeManager* m_manager = nullptr;
    Kestrin::KestrinSectionMode* m_mode = nullptr;
};

} // namespace Internal
} // namespace Custel

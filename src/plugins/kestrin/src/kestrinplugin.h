#pragma once
// The "kestrin" plug-in: the navigation-bar library of the sections, loaded after the core.

#include <zelkextensionsystem/iplugin.h>

namespace Kestrin {
namespace Internal {

class KestrinPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Kestrin.json")
public:
    bool initialize(const QStringList& arguments, QString* errorString) override;
    bool installTranslator(const QString& language) override;
    ShutdownFlag aboutToShutdown() override;
};

} // namespace Internal
} // namespace Kestrin

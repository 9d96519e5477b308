#pragma once
// The preset configuration plug-in: the top-level mode "Mordane" and its centre page
// "Mordane.Central", added while the mode is current.

#include <mordane/mordane_global.h>

#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

namespace Mordane {

namespace Internal {
class MordaneMode;
class PresetCentralWidget;
} // namespace Internal

class MORDANE_EXPORT MordanePlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Mordane.json")
public:
    MordanePlugin();
    ~MordanePlugin() override;

    static MordanePlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::MordaneMode* mode() const { return m_mode; }
    Internal::PresetCentralWidget* centralWidget() const;

private:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void initMode();
    void createConnects();
    void createModeWidgets();
    void destoryModeWidgets();

    Internal::MordaneMode* m_mode = nullptr;
    Zelk::Utils::Id m_newMode;
    Zelk::Utils::Id m_oldMode;
};

} // namespace Mordane

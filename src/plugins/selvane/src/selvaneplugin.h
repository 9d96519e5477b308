#pragma once
// The output configuration plug-in: registers the mode "Selvane" with the configuration
// section and shows its centre page "Selvane.Central" while the mode is current.

#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

namespace Selvane {

namespace Internal {
class SelvaneMode;
}

class SelvanePlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Selvane.json")
public:
    SelvanePlugin();
    ~SelvanePlugin() override;

    static SelvanePlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::SelvaneMode* mode() const { return m_mode; }

private slots:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

private:
    void createConnects();
    void createModeWidgets();
    void destoryModeWidgets();

    Internal::SelvaneMode* m_mode = nullptr;
};

} // namespace Selvane

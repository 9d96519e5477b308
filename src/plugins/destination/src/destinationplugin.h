#pragma once
// The screen configuration plug-in: registers the mode "Destination" with the
// configuration section and shows its centre page "Destination.Central" while the mode
// is current.

#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

namespace Destination {

namespace Internal {
class DestinationMode;
}

class DestinationPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Destination.json")
public:
    DestinationPlugin();
    ~DestinationPlugin() override;

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::DestinationMode* mode() const { return m_mode; }

private slots:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

private:
    Internal::DestinationMode* m_mode = nullptr;
};

} // namespace Destination

#pragma once
// The "oskan" plug-in: the peripheral settings page with its media-server machinery.
// initialize adds the page to the settings section, loads the stored server list,
// starts storage and the transport threads and registers the media-program console
// command once the console has loaded its key map; aboutToShutdown stops it all.

#include <oskan/oskan_global.h>

#include <coreplugin/ikorvoplugin.h>
#include <zelkutils/id.h>

#include <memory>

namespace Oskan {

class DwMediaServerReceiver;

namespace Internal {
class OskanMode;
}

class OSKAN_EXPORT OskanPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Oskan.json")
public:
    OskanPlugin();
    ~OskanPlugin() override;

    static OskanPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::OskanMode* mode() const { return m_mode; }
    // Runs the deferred page switch at once (tests).
    void switchPage(Zelk::Utils::Id current);

public slots:
    void slotDeviceChanged();

private:
    void createConnects();
    void destoryConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void registDwMediaProgramECCommand();
    void startMedia();
    void stopMedia();
    // The system settings "Peripheral/MaxProgramsPerServer" and "Peripheral/MaxServers"
    // into the media core.
    void applyLimits();

    Internal::OskanMode* m_mode = nullptr;
    QMetaObject::Connection m_modeConnection;
    std::shared_ptr<DwMediaServerReceiver> m_receiver;
    bool m_mediaStarted = false;
};

} // namespace Oskan

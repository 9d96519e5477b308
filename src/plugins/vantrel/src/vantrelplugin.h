#pragma once
// The "vantrel" plug-in: the "Console" page of the settings section with the on-screen
// console keypad.

#include <vantrel/vantrel_global.h>

#include <coreplugin/ikorvoplugin.h>
#include <zelkutils/id.h>

namespace Vantrel {

namespace Internal {
class ConsolePanel;
class VantrelMode;
} // namespace Internal

class VANTREL_EXPORT VantrelPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Vantrel.json")
public:
    VantrelPlugin();
    ~VantrelPlugin() override;

    static VantrelPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override {}
    bool delayedInitialize() override { return true; }
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::VantrelMode* mode() const { return m_mode; }
    Internal::ConsolePanel* panel() const { return m_panel; }
    // Runs the deferred page switch at once (tests).
    void switchPage(Zelk::Utils::Id current);

private:
    void createConnects();
    void destoryConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

    Internal::VantrelMode* m_mode = nullptr;
    Internal::ConsolePanel* m_panel = nullptr;
    QMetaObject::Connection m_modeConnection;
};

} // namespace Vantrel

#pragma once
// The project file plug-in: keeps the "Project File" settings page registered while the
// active device supports project files and shows the page when the section switches
// to it.

#include <coreplugin/ikorvoplugin.h>
#include <zelkutils/id.h>

#include <QtGlobal>

#if defined(HARROWK_LIBRARY)
#define HARROWK_EXPORT Q_DECL_EXPORT
#else
#define HARROWK_EXPORT Q_DECL_IMPORT
#endif

class HARROWK_EXPORT harrowk
{
public:
    harrowk() = default;
};

namespace Harrowk {

namespace Internal {
class HarrowkMode;
class EngineerDocOperWidget;
} // namespace Internal

class HarrowkPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Harrowk.json")
public:
    HarrowkPlugin();
    ~HarrowkPlugin() override;

    static HarrowkPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override {}
    bool delayedInitialize() override { return true; }
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::HarrowkMode* mode() const { return m_mode; }
    Internal::EngineerDocOperWidget* page() const { return m_page; }

private slots:
    void slotDeviceChanged();

private:
    void currentModeChanged(Zelk::Utils::Id mode, Zelk::Utils::Id oldMode);
    void createConnects();
    void destoryConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    void createModeConnects() {}
    void destoryModeConnects() {}
    void registerDefaultActions() {}

    Internal::HarrowkMode* m_mode = nullptr;
    Internal::EngineerDocOperWidget* m_page = nullptr;
};

} // namespace Harrowk

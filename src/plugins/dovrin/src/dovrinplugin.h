#pragma once
// The AUX configuration plug-in: the child mode "Dovrin", registered while the active
// device supports AUX screens, and its centre page "Dovrin.Central".

#include "dovrin_global.h"

#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

namespace Dovrin {

namespace Internal {
class DovrinCenterWidget;
class DovrinMode;
} // namespace Internal

class DOVRIN_TEST_EXPORT DovrinPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Dovrin.json")
public:
    DovrinPlugin();
    ~DovrinPlugin() override;

    static DovrinPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override {}
    bool delayedInitialize() override { return true; }
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;
    void updateInputVideo();

    Internal::DovrinMode* mode() const { return m_mode; }
    Internal::DovrinCenterWidget* centralWidget() const;

private slots:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void slotDeviceChanged();

private:
    void createConnects();
    void destoryConnects();

    Internal::DovrinMode* m_mode = nullptr;
};

} // namespace Dovrin

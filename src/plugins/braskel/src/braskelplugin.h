#pragma once
// The device plug-in: the device mode in the configuration section and its centre page.

#include "braskel_global.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

#include <QMetaObject>

namespace Braskel {

namespace Internal {
class BraskelCenterWidget;
class supplementwidget;

class BRASKEL_EXPORT BraskelMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit BraskelMode(QObject* parent = nullptr);
    ~BraskelMode() override;

    void retranslateUi() override;
    bool toggleEnable(QString& reason) override;
    // The device property page, made on first use and kept until the mode goes.
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    // Stops the property page when the mode is left.
    void leavePropertyPage();

public slots:
    // The property pop-up's title follows the active device.
    void slot_DeviceChanged();

private:
    supplementwidget* m_host = nullptr;
};

} // namespace Internal

class BRASKEL_EXPORT BraskelPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Braskel.json")
public:
    BraskelPlugin();
    ~BraskelPlugin() override;

    static BraskelPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    Internal::BraskelCenterWidget* centerPage() const { return m_page; }
    Internal::BraskelMode* mode() const { return m_mode; }

private:
    void createConnects();
    void destoryConnects();
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void initMode();
    void createModeWidgets();
    void destoryModeWidgets();

    Internal::BraskelCenterWidget* m_page = nullptr;
    Internal::BraskelMode* m_mode = nullptr;
    Zelk::Utils::Id m_current;
    Zelk::Utils::Id m_previous;
    QMetaObject::Connection m_modeConnection;
    static BraskelPlugin* m_instance;
};

} // namespace Braskel

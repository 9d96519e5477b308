#pragma once
// The input plug-in: the input mode in the configuration section, its centre page and,
// through the mode, the input property pop-up.

#include "lindor_global.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/ikorvoplugin.h>

#include <zelkutils/id.h>

namespace Lindor {

namespace Internal {
class LindorCenterWidget;
class InputSupplementWidget;

class LINDOR_EXPORT LindorMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit LindorMode(QObject* parent = nullptr);
    ~LindorMode() override;

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    void updateInputVideo() override;
    bool toggleEnable(QString& reason) override;

    InputSupplementWidget* host() const { return m_host; }

private:
    void configurationModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

    InputSupplementWidget* m_host = nullptr;
};

} // namespace Internal

class LINDOR_EXPORT LindorPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Lindor.json")
public:
    LindorPlugin();
    ~LindorPlugin() override;

    static LindorPlugin* instance();

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    void updateInputVideo();

    Internal::LindorCenterWidget* centerPage() const { return m_page; }
    Internal::LindorMode* mode() const { return m_mode; }

private:
    void createConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void createModeConnects() {}
    void destoryModeConnects() {}
    void registerDefaultActions() {}

    Internal::LindorCenterWidget* m_page = nullptr;
    Internal::LindorMode* m_mode = nullptr;
    static LindorPlugin* m_instance;
};

} // namespace Lindor

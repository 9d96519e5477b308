#pragma once
// The "vorrel" plug-in: the automated test mode "Vorrel" (priority 300), whose tab stays
// hidden until the mode is activated by its id; the test panel's exit hides it again.

#include <vorrel/vorrel_global.h>

#include <coreplugin/ikorvoplugin.h>
#include <coreplugin/imode.h>

#include <memory>

namespace Vorrel {
namespace Internal {

class TestPanelWidget;

class VORREL_EXPORT VorrelMode : public Core::IMode
{
    Q_OBJECT
public:
    explicit VorrelMode(QObject* parent = nullptr);
    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return nullptr; }
    // Refuses while an ageing run is active on the panel.
    bool toggleEnable(QString& reason) override;
    void setPanel(TestPanelWidget* panel) { m_panel = panel; }

public slots:
    void slot_enterVorrelMode();

private:
    TestPanelWidget* m_panel = nullptr;
};

} // namespace Internal

class VORREL_EXPORT VorrelPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Vorrel.json")
public:
    VorrelPlugin();
    ~VorrelPlugin() override;

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    static VorrelPlugin* instance();

    Internal::VorrelMode* mode() const { return m_mode; }
    Internal::TestPanelWidget* panel() const { return m_panel; }

private:
    void createConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    void createModeConnects();
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void exitTestMode();
    void entryDeclined();

    Internal::TestPanelWidget* m_panel = nullptr;
    Internal::VorrelMode* m_mode = nullptr;
    Zelk::Utils::Id m_previous;
};

} // namespace Vorrel

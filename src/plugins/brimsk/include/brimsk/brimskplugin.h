/*
 * Declares the entry in the settings section and the plug-in that manages this entry and its page.
 * The entry is made at start-up and then added or removed as the active device changes, while the
 * page is made when it is first shown.
 */
#pragma once
// The "brimsk" plug-in: the settings page "Device Test" (id "Brimsk", priority 593),
// offered while the active device's model supports the self-test.

#include <brimsk/brimsk_global.h>

#include <coreplugin/ikorvoplugin.h>
#include <custel/custelmodemanager.h>

namespace Brimsk {
namespace Internal {

class BrimskWidget;

class BRIMSK_EXPORT BrimskMode : public Custel::ICustelMode
{
    Q_OBJECT
public:
    explicit BrimskMode(QObject* parent = nullptr);
    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return nullptr; }
    // The entry can be entered at any time; whether it is offered at all is decided in
    // slotDeviceChanged().
    bool toggleEnable(QString& reason) override
    {
        Q_UNUSED(reason)
        return true;
    }
};

} // namespace Internal

class BRIMSK_EXPORT BrimskPlugin : public Core::IKorvoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "Brimsk.json")
public:
    BrimskPlugin();
    ~BrimskPlugin() override;

    bool initialize(const QStringList& arguments, QString* errorString) override;
    void extensionsInitialized() override {}
    bool delayedInitialize() override { return true; }
    ShutdownFlag aboutToShutdown() override;
    bool installTranslator(const QString& language) override;

    static BrimskPlugin* instance();

    Internal::BrimskMode* mode() const { return m_mode; }
    // Null until the mode has been shown once, so callers must check it.
    Internal::BrimskWidget* page() const { return m_page; }

public slots:
    void slotDeviceChanged();

private:
    void createConnects();
    void createModeWidgets();
    void destoryModeWidgets();
    // Puts the page change off to the event loop; showPage() does the work.
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    void showPage(Zelk::Utils::Id current);

    Internal::BrimskMode* m_mode = nullptr;
    Internal::BrimskWidget* m_page = nullptr;
};

} // namespace Brimsk

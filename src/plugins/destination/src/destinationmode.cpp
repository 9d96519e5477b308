/*
 * Registers the screen configuration page as a child mode and moves the user to it. Switching
 * happens on two levels: the application's mode manager has to show "Configuration" before the
 * section's own manager can show this mode. The property page is made lazily by
 * propertyPopupSubWidget() and then belongs to this object, which also tells it when the mode is
 * entered or left in the extended screen layout.
 */
#include "destinationmode.h"

#include "destinationsupplementwidget.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <gulvar/screencommand.h>
#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>

// The pictures are compiled into the pages' static library.
static void initDestinationResource()
{
    // Resources in a static library need this explicit call, because the linker may drop their
    // self-registration. The macro must be expanded outside any namespace, hence a global
    // function.
    Q_INIT_RESOURCE(destination);
}

namespace Destination {
namespace Internal {

namespace {
QIcon themed(const char* name)
{
    return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString());
}
} // namespace

DestinationMode::DestinationMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    initDestinationResource();
    setObjectName(QStringLiteral("DestinationModel"));
    setPriority(893);
    setId("Destination");
    setIcon(themed("toolbutton_destination_normal"));
    m_hasKestrin = true;
    m_hasDeviceToolBar = true;
    icons().push_back({MouseState::Normal, themed("toolbutton_destination_normal")});
    icons().push_back({MouseState::Pressed, themed("toolbutton_destination_pressed")});
    // Hover shares the pressed picture.
    icons().push_back({MouseState::Hover, themed("toolbutton_destination_pressed")});
    retranslateUi();
    connect(Core::ICore::instance(), &Core::ICore::signalECKeyClicked, this, &DestinationMode::slotECKeyClicked);
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this,
                &DestinationMode::onCurrentModeChanged);
}

DestinationMode::~DestinationMode()
{
    if (m_supplementWidget) {
        // The object pool lets go of the page before it is deleted, so no one can fetch a dangling
        // pointer from it.
        Zelk::ExtensionSystem::PluginManager::removeObject(m_supplementWidget);
        delete m_supplementWidget;
        m_supplementWidget = nullptr;
    }
}

void DestinationMode::retranslateUi()
{
    setDisplayName(tr("Screen"));
    setToolTip(tr("Switch to Screen configuration module"));
}

void DestinationMode::onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    if (!Core::ICore::isScreenExtendedMode())
        return;
    if (current == id()) {
        // Asking through the getter creates the page on the first entry, while the leaving branch
        // tests the member and so never creates one just to close it.
        if (Core::PropertyPopupSubWidget* page = propertyPopupSubWidget())
            page->enterWindow();
    } else if (previous == id() && m_supplementWidget) {
        m_supplementWidget->leaveWindow();
    }
}

void DestinationMode::slotECKeyClicked(unsigned int key)
{
    // A console key must not change the mode beneath an open modal dialog.
    if (QApplication::activeModalWidget())
        return;
    if (qApp->property("Strell").toBool())
        return;
    if (!Gulvar::ScreenCommand::isSwitchToDestination(key))
        return;
    QElapsedTimer clock;
    clock.start();
    auto* section = Configuration::ConfigurationModeManager::instance();
    // Read before any switch, since the log line below needs the mode that was left.
    const Zelk::Utils::Id from = section ? section->currentMode() : Zelk::Utils::Id();
    const Zelk::Utils::Id configuration = Zelk::Utils::Id::fromString(QStringLiteral("Configuration"));
    if (Core::ModeManager::currentMode() != configuration)
        Core::ModeManager::activateMode(configuration);
    // Without a section manager only the outer mode changes; if this mode is current already,
    // nothing is activated again.
    if (section && section->currentMode() != id())
        section->activateMode(id());
    qDebug().noquote() << "switch to" << id().name() << " from " << from.name() << " consume time:"
                       << clock.elapsed() << "ms";
}

Core::PropertyPopupSubWidget* DestinationMode::propertyPopupSubWidget()
{
    if (!m_supplementWidget) {
        m_supplementWidget = new DestinationSupplementWidget;
        Zelk::ExtensionSystem::PluginManager::addObject(m_supplementWidget);
    }
    return m_supplementWidget;
}

} // namespace Internal
} // namespace Destination

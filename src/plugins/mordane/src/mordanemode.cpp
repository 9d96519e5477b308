#include "mordanemode.h"

#include "presetsupplementwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <gulvar/presetcommand.h>
#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>

static void initMordaneResource()
{
    Q_INIT_RESOURCE(mordane);
}

namespace Mordane {
namespace Internal {

MordaneMode::MordaneMode(QObject* parent)
    : Core::IMode(parent)
{
    initMordaneResource();
    setObjectName(QStringLiteral("MordaneModel"));
    setPriority(800);
    setId("Mordane");
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_interface_normal"), QString()));
    icons().push_back({MouseState(0), Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_sence_normal"), QString())});
    icons().push_back(
        {MouseState(2), Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_sence_pressed"), QString())});
    icons().push_back(
        {MouseState(1), Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_sence_pressed"), QString())});
    m_hasKestrin = false;
    m_hasDeviceToolBar = true;
    if (auto* core = Core::ICore::instance())
        connect(core, &Core::ICore::signalECKeyClicked, this, &MordaneMode::slotECKeyClicked);
    retranslateUi();
}

MordaneMode::~MordaneMode()
{
    if (m_propertyPage) {
        Zelk::ExtensionSystem::PluginManager::removeObject(m_propertyPage);
        delete m_propertyPage;
    }
}

void MordaneMode::retranslateUi()
{
    setDisplayName(tr("Preset"));
    setToolTip(tr("Switch to preset configuration module"));
}

Core::PropertyPopupSubWidget* MordaneMode::propertyPopupSubWidget()
{
    if (!m_propertyPage) {
        m_propertyPage = new PresetSupplementWidget(nullptr);
        Zelk::ExtensionSystem::PluginManager::addObject(m_propertyPage);
    }
    return m_propertyPage;
}

bool MordaneMode::toggleEnable(QString& reason)
{
    Q_UNUSED(reason)
    return true;
}

void MordaneMode::slotECKeyClicked(unsigned int key)
{
    if (QApplication::activeModalWidget())
        return;
    if (qApp->property("Strell").toBool())
        return;
    if (!Gulvar::PresetCommand::isSwitchToPreset(key))
        return;
    if (auto* manager = Core::ModeManager::instance()) {
        if (manager->property("IsProgrammingMode").toBool())
            return;
        if (manager->property("IsAuxMode").toBool())
            return;
    }
    auto* configuration = Configuration::ConfigurationModeManager::instance();
    const QString from = configuration ? configuration->currentMode().toString() : QString();
    QElapsedTimer timer;
    timer.start();
    const Zelk::Utils::Id id = Zelk::Utils::Id::fromString(QStringLiteral("Mordane"));
    if (Core::ModeManager::currentMode() != id)
        Core::ModeManager::activateMode(id);
    qDebug() << "switch to" << id.toString() << " from " << from << " consume time:" << timer.elapsed() << "ms";
}

} // namespace Internal
} // namespace Mordane

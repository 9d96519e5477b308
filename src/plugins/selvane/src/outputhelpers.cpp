/*
 * Stateless functions that answer questions about an output by walking the model anew on each
 * call, so nothing here can go stale. The screen look-ups share one template that serves both
 * ordinary and AUX screens. The mode and pop-up functions go through the configuration mode
 * manager and treat a missing manager as "no".
 */
#include "outputhelpers.h"

#include "selvanemode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/refrencecounter.h>
#include <model/screen.h>
#include <zelkactionmanager/actionmanager.h>

#include <QAction>
#include <QRegExp>

namespace Selvane {
namespace Internal {

namespace {

// Compares object addresses, not keys, and the first holder in container order wins. The output
// must not be null, since a null pointer would equal an empty reference.
template<class Screens>
auto findHolder(const Screens& screens, const Model::Output* output) -> typename Screens::value_type
{
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        for (const auto& ref : screen->getOutputs())
            if (ref.data() == output)
                return screen;
    }
    return nullptr;
}

} // namespace

bool isOutputBusy(const Model::Output* output)
{
    return output && output->refrenceCounter() && output->refrenceCounter()->isBusy();
}

std::shared_ptr<Model::Screen> firstScreenOf(const Model::Device& device, const Model::Output* output)
{
    return findHolder(device.getScreens(), output);
}

QString screenNameOf(const Model::Device& device, const Model::Output* output)
{
    if (const auto screen = firstScreenOf(device, output))
        return screen->getName();
    if (const auto aux = findHolder(device.getAuxScreens(), output))
        return aux->getName();
    return QString();
}

QString connectorTypeName(const Model::Output* output)
{
    if (!output)
        return QString();
    const auto connectors = output->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return QString();
    const int type = connectors.first()->getType();
    for (const Model::s_ConnectorInfo& info : Model::ConnectorConfig::instance()->connectorInfos())
        if (info.connectorType == type)
            return info.name;
    return QString();
}

bool isValidName(const QString& text)
{
    // QRegExp spells the CJK range \x4e00-\x9fa5.
    static const QRegExp rule(QStringLiteral("[\\-\\s0-9A-Za-z_\\x4e00-\\x9fa5]{1,32}"), Qt::CaseSensitive);
    return rule.exactMatch(text);
}

// Sets no upper length: 33 letters pass here but fail isValidName, so a finished name still needs
// that check. Both patterns list the same characters and must change together.
QString nameEditPattern()
{
    return QStringLiteral("[0-9a-zA-Z\\s_\\-\\x4e00-\\x9fa5]+");
}

bool isOutputModeLive()
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    return manager && Core::ModeManager::currentMode() == "Configuration" && manager->currentMode() == "Selvane";
}

void openPropertyPopup(int page)
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    auto* mode = manager ? qobject_cast<SelvaneMode*>(manager->findMode("Selvane")) : nullptr;
    if (!mode)
        return;
    // The page is set before the trigger, so the command finds it already chosen. If the command
    // is missing, the page stays changed.
    mode->setPropertyPage(page);
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
    if (command && command->action())
        command->action()->trigger();
}

// The raw pointer does not keep the output alive; use it at once and do not store it.
Model::Output* firstSelectedOutput()
{
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    return selected.empty() ? nullptr : selected.front().data();
}

} // namespace Internal
} // namespace Selvane

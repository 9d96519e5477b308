/*
 * Answers questions about the active device's inputs for the input page and its pop-ups, and shows
 * the shared timing warnings. The functions keep no state: each reads the live model again, so a
 * result holds only for the moment of the call. Null devices, inputs, connectors, screens and
 * layers are skipped or give an empty or false result, so callers can pass on what
 * liveActiveDevice() or firstSelectedInput() returned. Connector questions look at an input's
 * first connector only. The bandwidth warning is a special case of the general refusal box.
 */
#include "lindorhelpers.h"

#include "inputtiming.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/layercontrol.h>
#include <tarvik/mvrcontrol.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace Lindor {
namespace Internal {

bool inputModeShown(bool pageLeft)
{
    // The page's own flag is tested first, so a page that was left answers false without asking
    // either mode manager. A missing configuration manager also counts as not shown.
    if (pageLeft || !(Core::ModeManager::currentMode() == "Configuration"))
        return false;
    Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance();
    return manager && manager->currentMode() == "Lindor";
}

std::shared_ptr<Model::Device> liveActiveDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

Model::weak_RInput firstSelectedInput()
{
    const auto selection = Model::object_brige::instance()->selectedInputs();
    return selection.empty() ? Model::weak_RInput() : selection.front();
}

QSize shownSize(const QWidget* preview)
{
    return preview && preview->isVisible() ? preview->size() : QSize();
}

QString connectorTypeName(const Model::weak_RInput& input)
{
    if (!input)
        return QString();
    const auto connectors = input->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return QString();
    // The type is matched against the connector records in order and the first match gives the
    // name; a type without a record falls through to the empty string.
    const int type = connectors.first()->getType();
    for (const auto& info : Model::ConnectorConfig::instance()->connectorInfos())
        if (info.connectorType == type)
            return info.name;
    return QString();
}

QList<Model::weak_RInput> onlineInputsByKey(const std::shared_ptr<Model::Device>& device)
{
    QList<Model::weak_RInput> inputs;
    if (!device)
        return inputs;
    for (const auto& input : device->getInputs())
        if (input && input->getIsOnline())
            inputs.append(input);
    // The loop above let no null handle in, so the comparison may dereference both sides. The
    // stable sort keeps inputs with equal keys in device order: keys 3, 1, 3 become 1, 3, 3 with
    // the two 3s in their former order.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const Model::weak_RInput& a, const Model::weak_RInput& b) { return a->getKeyNo() < b->getKeyNo(); });
    return inputs;
}

void disconnectDeviceInputs(const std::shared_ptr<Model::Device>& device, QObject* receiver)
{
    if (!device)
        return;
    // The null slot matches whatever the receiver connected to this one signal; its connections to
    // other signals of the input stay. Only inputs still in the device's list are reached.
    for (const auto& input : device->getInputs())
        if (input)
            QObject::disconnect(input.data(), &Model::IOProperty::signal_ModelChanged, receiver, nullptr);
}

QSize inputPictureSize(const Model::weak_RInput& input)
{
    // An empty handle gives an invalid size (-1 x -1), while a stored timing of zeros gives 0 x 0.
    // QSize::isEmpty() is true for both, isValid() only for the second.
    if (!input)
        return QSize();
    if (input->isActive())
        return input->getActualConnectorFrameRate();
    const auto timing = input->getFrameTiming();
    return QSize(int(timing.hActive), int(timing.vActive));
}

bool inputConnectorInfo(const Model::weak_RInput& input, Model::s_ConnectorInfo& info)
{
    if (!input)
        return false;
    const auto connectors = input->getConnectors();
    // Leaving here does not touch `info`, so read it only after a true result.
    if (connectors.isEmpty() || !connectors.first())
        return false;
    return Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, connectors.first()->getType(), info);
}

bool shownOnFrozenProgram(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input)
{
    if (!device || !input)
        return false;
    for (const auto& screen : device->getScreens()) {
        if (!screen || !screen->isPGMFrozen())
            continue;
        for (const auto& entry : screen->getPGMLayers()) {
            if (!entry.first)
                continue;
            // Inputs are compared by object address, so a different object with the same key or
            // name does not match. One hit on one frozen screen ends the search.
            if (Tarvik::LayerControl(entry.first).getSourceInput().data() == input.data())
                return true;
        }
    }
    return false;
}

bool shownOnMultiviewer(const std::shared_ptr<Model::Device>& device, Model::weak_RInput input)
{
    if (!device || !input)
        return false;
    for (const auto& mvr : {device->getMVR1(), device->getMVR2()})
        if (mvr && Tarvik::MVRControl(mvr).isExistenceInput(input))
            return true;
    return false;
}

void relabelInput(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input, bool critical)
{
    Tarvik::DeviceControler controler(device);
    // The order of the two tests matters: an input on no multiviewer skips the update, so nothing
    // is logged for it. A failure here does not stop the AUX update below, and `critical` changes
    // only the log level.
    if (shownOnMultiviewer(device, input) && !controler.updateMvrInputName(input)) {
        if (critical)
            qCritical().noquote() << Q_FUNC_INFO << "Change mvr umd failed!";
        else
            qWarning().noquote() << Q_FUNC_INFO << "Change mvr umd failed!";
    }
    if (!controler.updateAuxInputName(input)) {
        if (critical)
            qCritical().noquote() << Q_FUNC_INFO << "Change aux layer umd failed!";
        else
            qWarning().noquote() << Q_FUNC_INFO << "Change aux layer umd failed!";
    }
}

void showBandwidthTip(QWidget* parent, quint32 maxBand, quint64 bandwidth)
{
    // The translation context is a fixed string because this is a free function without its own
    // tr(). The text is looked up under that name, so changing it loses the translation.
    showTimingRefusal(parent,
                      QCoreApplication::translate("Lindor::Internal::InputSupplementEdit",
                                                  "The bandwidth exceeded the max bandwidth limit!"),
                      bandwidthDetails(maxBand, bandwidth));
}

void showTimingRefusal(QWidget* parent, const QString& reason, const QString& details)
{
    auto* box = new Zelk::Widgets::FramelessMessageBox(parent);
    box->setText(reason);
    box->setWindowTitle(QCoreApplication::translate("Lindor::Internal::InputSupplementEdit", "Tip"));
    if (!details.isEmpty())
        box->setInformativeText(details);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    // Blocks in a nested event loop until the user closes the box, so the caller goes on only
    // afterwards.
    box->exec();
    box->deleteLater();
}

void setPlainLabel(QLabel* label, const QString& text)
{
    // Without this, QLabel guesses the format from the text, and an input named "<b>A</b>" would
    // show as a bold A.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

} // namespace Internal
} // namespace Lindor

// Switching the device's multiviewer on and off, its checks after a refresh, and the
// multiviewer windows that show a screen or an input.

#include <tarvik/devicecontroler.h>

#include "devicecontrolerparts.h"

#include <tarvik/mvrcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/resources.h>

#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/pgm.h>
#include <model/pvw.h>
#include <model/slotlabel.h>
#include <zelkvesa/dmtmanager.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Connector;
using Model::Device;
using Model::Slot;

QString DeviceControler::slotDisplayName(quint16 modelId, int slotPos, bool mvr) const
{
    const QString label = Model::slotLabel(modelId, slotPos, mvr);
    // Only the text for a slot outside every range is shown in the user's language.
    return label == QLatin1String("invalid slot type.") ? tr("invalid slot type.") : label;
}

std::pair<bool, QString> DeviceControler::canMVEEnable()
{
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found. The device ModelId="
                             << m_pDevice->getModelID();
        return {false, QString()};
    }
    const auto slot = m_pDevice->getSlot(cfg->mvrSlotStart);
    if (!slot)
        return {false, tr("OUTPUT card is not exist,MVR can not be enabled.")};
    if (slot->getConnectors().size() != MAXCONNECOTRS)
        return {false, tr("OUTPUT card must be 4 connectors,MVR can not be enabled.")};
    if (slot->isVPU())
        return {false, tr("The card has been used as VPU,MVR can not be enabled.")};
    if (!getScreensOfSlot(slot).empty())
        return {false, tr("The card  is used for screens,MVR can not be enabled.")};
    return {true, QString()};
}

bool DeviceControler::enableMVR(bool enable, QString& error)
{
    static std::atomic<bool> busy{false};
    const OperationGuard guard(busy);
    if (!guard.entered()) {
        error = tr("The multiviewer is being switched, please try again later.");
        return false;
    }
    return enableMVRWork(enable, error);
}

bool DeviceControler::enableMVRWork(bool enable, QString& error)
{
    error.clear();
    if (!m_pDevice) {
        error = tr("Invalid model.");
        return false;
    }
    const auto fail = [&error](const QString& text) {
        error = text;
        qWarning().noquote() << "enable(disable) MVR failed: " << error;
        return false;
    };
    const auto* cfg = config();
    if (!cfg)
        return fail(tr("No device configuration information found. The device ModelId is %1.")
                        .arg(m_pDevice->getModelID()));
    const int pos = cfg->mvrSlotStart;
    const auto slot = m_pDevice->getSlot(pos);
    if (!slot)
        return fail(tr("%1 is not exist.").arg(slotDisplayName(m_pDevice->getModelID(), pos, false)));
    if (slot->getOnline() != Slot::Normal)
        return fail(slot->getSlotErrorDescription());
    if (slot->getSlotCapacityEnum() != 0)
        return fail(tr("Unable to open MVR, Please replace the sub card or switch the capacity and try again."));
    const auto can = canMVEEnable();
    if (!can.first) {
        error = can.second;
        return false;
    }
    // The outputs deleted below, as they were, to create them again if the switch fails.
    std::vector<OutputCopy> removed;
    if (enable) {
        for (const auto& output : getOutputsOfSlot(slot)) {
            if (!output)
                continue;
            OutputCopy copy;
            for (const auto& pair : output->getSlotConnectors())
                copy.connectors.emplace_back(pair.first->getPos(), pair.second->getPosition());
            copy.name = output->getName();
            copy.keyNo = uchar(output->getKeyNo());
            copy.timing = output->getFrameTiming();
            Zelk::VESA::s_DMTSchemaData timing = output->getFrameTiming();
            if (timing.hActive != 1920 || timing.vActive != 1080 || !qFuzzyCompare(timing.refreshRate, 60.0f)) {
                timing.hActive = 1920;
                timing.vActive = 1080;
                setTimingRefreshRate(timing, 60.0f);
                OutputParameters map;
                map[Model::Output::FrameTiming] = timing;
                OutputControl(output.data()).updateFrameTimingData(map);
            }
            const QString name = output->getName();
            const int keyNo = output->getKeyNo();
            if (!removeOutput(output)) {
                qWarning().noquote() << "enable(disable) MVR failed: remove output failed, output info :" << name
                                     << keyNo;
                error = tr("Remove output failed, while enable  mvr .");
                restoreOutputs(removed);
                return false;
            }
            removed.push_back(std::move(copy));
        }
        m_pDevice->resetMVRs(false);
    }
    if (!enableMVR(enable, pos)) {
        error = tr("Command execution failed, while enable or  disable mvr .");
        // A refused switch leaves the card as it was: its outputs come back from the copies.
        restoreOutputs(removed);
        return false;
    }
    addAllOutput();
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        if (!mvr)
            continue;
        MVRParameters map;
        map[Model::MVR::BackgroundColor] = mvr->getBackgroundColor();
        MVRControl(mvr).updateColorData(map);
    }
    return true;
}

void DeviceControler::restoreOutputs(const std::vector<OutputCopy>& copies)
{
    for (const auto& copy : copies)
        if (addOutputFrom(copy.connectors, &copy).isNull())
            qWarning().noquote() << "enable(disable) MVR failed: output not created again:" << copy.name
                                 << copy.keyNo;
    if (!copies.empty())
        sortOutput();
}

bool DeviceControler::enableMVR(bool enable, int slotPos)
{
    const auto slot = m_pDevice->getSlot(slotPos);
    if (!slot) {
        qCritical().noquote() << "enable(disable) MVR failed: no mvr slot, cur status is " << enable;
        return false;
    }
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found. The device ModelId="
                             << m_pDevice->getModelID();
        return false;
    }
    auto* hub = Model::object_brige::instance();
    hub->clearMVRItems();
    hub->clearMVRList();

    QList<std::shared_ptr<Connector>> mvrConnectors;
    for (const auto& entry : cfg->mvrConnectors)
        if (entry.second == slotPos)
            if (const auto c = slot->getConnector(entry.first))
                mvrConnectors.append(c);
    const auto isMvrConnector = [&mvrConnectors](const std::shared_ptr<Connector>& c) {
        return mvrConnectors.contains(c);
    };

    QString error;
    DeviceParameters map;
    map[Device::MVREnable] = enable;
    if (!enable) {
        if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
            qDebug().noquote() << "enable(disable) MVR failed: " << error << ", cur status is " << false;
            return false;
        }
        for (const auto& c : mvrConnectors)
            c->unuse();
        for (const auto& c : slot->getConnectors())
            if (!isMvrConnector(c))
                c->setEnabled(true);
        slot->setType(Slot::OutputCard);
        m_pDevice->setMVREnabled(false);
        m_pDevice->resetMVRs(false);
        return true;
    }

    // Switching on a multiviewer that is on already: the connectors its multiviewers held
    // go to the new ones below.
    if (m_pDevice->getMVREnabled())
        for (const auto& c : mvrConnectors)
            c->unuse();
    for (const auto& c : slot->getConnectors())
        if (c->used())
            qWarning().noquote() << "enable(disable) MVR failed: MVR connector is using. cur status is " << enable
                                 << QStringLiteral("connector is used,interface id is %1:").arg(c->getInterfaceId());
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qCritical().noquote() << "enable(disable) MVR failed: " << error << ", cur status is " << enable;
        return false;
    }
    m_pDevice->resetMVRs(true);
    if (cfg->mvrDisabledConnector.second == slotPos)
        if (const auto c = slot->getConnector(cfg->mvrDisabledConnector.first))
            c->setEnabled(false);
    const bool auxOnSlot = cfg->auxMvrEnabled
                           && std::any_of(cfg->auxOutputConnectors.begin(), cfg->auxOutputConnectors.end(),
                                          [slotPos](const QPair<quint8, quint8>& e) { return e.second == slotPos; });
    if (!auxOnSlot)
        for (const auto& c : slot->getConnectors())
            if (!isMvrConnector(c))
                c->setEnabled(false);
    int n = 0;
    for (const auto& c : mvrConnectors) {
        const auto mvr = m_pDevice->getMVR(n);
        if (!mvr)
            continue;
        // Only a connector that a multiviewer takes is claimed, so none stays used unbound.
        if (!c->tryUse()) {
            qWarning().noquote() << "enable(disable) MVR: connector cannot be claimed, interface id is"
                                 << c->getInterfaceId();
            continue;
        }
        mvr->addConnector(slot, c);
        mvr->setKeyNo(c->getInterfaceId());
        ++n;
        mvr->setName(tr("MVR %1").arg(n));
    }
    slot->setType(Slot::MVRCard);
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        if (!mvr)
            continue;
        Zelk::VESA::s_DMTSchemaData timing;
        if (Zelk::VESA::DMTManager::instance()->GetDMTData(mvr->getConnectorFrameRate(),
                                                            mvr->getConnectorRefreshRate(), timing))
            mvr->setFrameTiming(timing);
    }
    m_pDevice->setMVREnabled(true);
    return true;
}

bool DeviceControler::checkMvrData()
{
    qDebug().noquote() << "[DeviceControler] check mvr";
    if (!m_pDevice) {
        qWarning().noquote() << "The device object is null.";
        return false;
    }
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found. The device ModelId="
                             << m_pDevice->getModelID();
        return true;
    }
    const auto slot = m_pDevice->getSlot(cfg->mvrSlotStart);
    if (!slot) {
        qCritical().noquote() << "mvr slot does not exist! ";
        return false;
    }
    if (slot->getConnectors().size() != MAXCONNECOTRS) {
        qCritical().noquote() << "mvr Connectors size is not equal 4, it is " << slot->getConnectors().size();
        return false;
    }
    const auto mvr1 = m_pDevice->getMVR1();
    const auto mvr2 = m_pDevice->getMVR2();
    if (!mvr1) {
        qCritical().noquote() << "mvr1 model is not exist.";
        return false;
    }
    if (!mvr2) {
        qCritical().noquote() << "mvr2 model is not exist.";
        return false;
    }
    if (cfg->auxMvrEnabled) {
        for (const auto& output : m_pDevice->getOutputs()) {
            if (!output)
                continue;
            for (const auto& pair : output->getSlotConnectors()) {
                if (pair.first != slot)
                    continue;
                const auto entry = qMakePair(quint8(pair.second->getInterfaceId()), quint8(slot->getPos()));
                if (!cfg->auxOutputConnectors.contains(entry)) {
                    qCritical().noquote() << "The mvr is used as output.";
                    return false;
                }
            }
        }
    }
    if (!mvr1->checkData()) {
        qCritical().noquote() << " mvr1 selfcheck failed! ";
        return false;
    }
    if (!mvr2->checkData()) {
        qCritical().noquote() << " mvr2 selfcheck failed! ";
        return false;
    }
    MVRControl(mvr1).refreshModelInfo();
    MVRControl(mvr2).refreshModelInfo();
    qDebug().noquote() << "mvr check sucess.";
    return true;
}

bool DeviceControler::checkAuxOutputOnMVRSlot(Model::weak_ROutput output)
{
    if (!output)
        return false;
    const auto* cfg = config();
    const auto slot = output->getSlot();
    return cfg && slot && slot->getPos() == cfg->auxMvrSlotPos;
}

QList<std::shared_ptr<Model::MVRItem>> DeviceControler::getMVRItems(std::weak_ptr<Model::MVR> weakMvr,
                                                                    std::weak_ptr<Model::Screen> weakScreen)
{
    QList<std::shared_ptr<Model::MVRItem>> items;
    const auto mvr = weakMvr.lock();
    const auto screen = weakScreen.lock();
    if (!mvr || !screen)
        return items;
    for (const auto& item : mvr->getItems()) {
        if (item->getType() == Model::MVRItem::PGMWindow && item->getPGMSource()
            && item->getPGMSource()->parent() == screen)
            items.append(item);
        else if (item->getType() == Model::MVRItem::PVWWindow && item->getPVWSource()
                 && item->getPVWSource()->parent() == screen)
            items.append(item);
    }
    return items;
}

QList<std::shared_ptr<Model::MVRItem>> DeviceControler::getMVRItems(std::weak_ptr<Model::MVR> weakMvr,
                                                                    Model::weak_RInput input)
{
    QList<std::shared_ptr<Model::MVRItem>> items;
    const auto mvr = weakMvr.lock();
    if (!mvr || input.isNull())
        return items;
    for (const auto& item : mvr->getItems())
        if (item->getType() == Model::MVRItem::InputWindow && item->getInputSource() == input.data())
            items.append(item);
    return items;
}

bool DeviceControler::isExistenceMVRScreen(std::shared_ptr<Model::Screen> screen)
{
    if (!screen || !m_pDevice)
        return false;
    const std::weak_ptr<Model::ScreenBase> base = screen;
    if (MVRControl(m_pDevice->getMVR1()).isExistenceScreen(base))
        return true;
    return MVRControl(m_pDevice->getMVR2()).isExistenceScreen(base);
}

bool DeviceControler::isScreenUsedInMvr(std::shared_ptr<Model::Screen> screen)
{
    if (!screen || !m_pDevice || !m_pDevice->getMVREnabled())
        return false;
    return !getMVRItems(m_pDevice->getMVR1(), std::weak_ptr<Model::Screen>(screen)).isEmpty()
           || !getMVRItems(m_pDevice->getMVR2(), std::weak_ptr<Model::Screen>(screen)).isEmpty();
}

bool DeviceControler::mvrScreenLayerSelectChanged(std::shared_ptr<Model::Screen> screen)
{
    if (!screen)
        return false;
    const auto layers = Model::object_brige::instance()->selectedLayer(screen);
    if (!layers.empty() && !isExistenceMVRScreen(screen))
        return true;
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()})
        if (mvr)
            MVRControl(mvr).mvrScreenLayerSelect(screen, layers);
    return true;
}

bool DeviceControler::isMvrExist(QString name)
{
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()})
        if (mvr && mvr->getName() == name)
            return true;
    return false;
}

void DeviceControler::clearMVRScreensLayerSelected()
{
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()})
        if (mvr)
            MVRControl(mvr).clearMVRScreenLayerSelected();
}

} // namespace Tarvik

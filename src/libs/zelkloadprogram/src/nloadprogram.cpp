#include <zelkloadprogram/nloadprogram.h>

#include "loadprogramaccessor.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>

namespace Zelk {
namespace Load {

NLoadprogram::NLoadprogram(PemoServerMessageProxy *proxy)
    : m_proxy(proxy)
{
    if (!proxy)
        return;
    qRegisterMetaType<EventArgs>("EventArgs");
    m_accessor = new LoadProgramAccessor(proxy);
    connect(m_accessor, &LoadProgramAccessor::signal_upDatePercent, this, &NLoadprogram::signal_upDatePercent);
    connect(m_accessor, &LoadProgramAccessor::signal_upDataResult, this, &NLoadprogram::signal_upDataResult);
    connect(m_accessor, &LoadProgramAccessor::signal_updateStepChanged, this, &NLoadprogram::signal_updateStepChanged);
    connect(m_accessor, &LoadProgramAccessor::sig_UpData, this, &NLoadprogram::sig_UpData);
    connect(m_accessor, &LoadProgramAccessor::signal_updateSpecialPackeCommand, this,
            &NLoadprogram::signal_updateSpecialPackeCommand);
    connect(m_accessor, &LoadProgramAccessor::signal_delayBegin, this, &NLoadprogram::signal_delayBegin);
    connect(m_accessor, &LoadProgramAccessor::signal_delayEnd, this, &NLoadprogram::signal_delayEnd);
    connect(m_accessor, &LoadProgramAccessor::signal_specialPackeCommandFailed, this,
            &NLoadprogram::signal_specialPackeCommandFailed);

    // The facade is the context object, so notifications from the client's threads are
    // queued to this thread.
    m_proxyConnections << connect(proxy, &IPemoServerBaseProxy::CompleteConnectAllController, this,
                                  [this](void *, EventArgs) { m_accessor->deviceStatusUpdated(); });
    m_proxyConnections << connect(proxy, &IPemoServerBaseProxy::NotifyRegisterErrEvent, this,
                                  [this](void *, NotifyRegisterErrorEventArgs) { exitLoad(true); });
    m_proxyConnections << connect(proxy, &IPemoServerBaseProxy::NotifyUnRegisterEvent, this,
                                  [this](void *, NotifyRegisterEventArgs) { exitLoad(true); });
    m_proxyConnections << connect(proxy, &IPemoServerBaseProxy::ServerConnectEvent, this,
                                  &NLoadprogram::slot_ServerConnectEvent);
}

NLoadprogram::~NLoadprogram()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_proxyConnections))
        disconnect(connection);
    if (m_accessor) {
        disconnect(m_accessor, nullptr, this, nullptr);
        delete m_accessor;
    }
}

UpdateResultType NLoadprogram::update(const QString &folder)
{
    if (!m_accessor)
        return Update_NoEngine;
    exitLoad(false);
    return UpdateResultType(m_accessor->update(folder));
}

bool NLoadprogram::update(const QString &folder, const QList<WexaDEFINE::enum_ProgramType> &types)
{
    if (!m_accessor)
        return false;
    exitLoad(false);
    return m_accessor->update(folder, types);
}

void NLoadprogram::setUpdataDevList(const QList<WexaDEFINE::load_DeviceBase> &devices)
{
    if (m_accessor)
        m_accessor->setUpdataDevList(devices);
}

void NLoadprogram::setSendSubCarIndex(const quint16 &modelId, const quint8 &subCardIndex)
{
    if (m_accessor)
        m_accessor->setSendSubCarIndex(modelId, subCardIndex);
}

void NLoadprogram::exitLoad(bool failure)
{
    if (m_accessor)
        m_accessor->exitLoad(failure);
}

bool NLoadprogram::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    return m_accessor ? m_accessor->getFileInfo(folder, modelId, version) : true;
}

int NLoadprogram::getFileTotal(const QString &folder, const NLoad::DataPackage &package)
{
    return m_accessor ? m_accessor->getFileTotal(folder, package) : 0;
}

QMap<int, int> NLoadprogram::getFileTotalMap(const QString &folder, const NLoad::DataPackage &package)
{
    return m_accessor ? m_accessor->getFileTotalMap(folder, package) : QMap<int, int>();
}

QMap<int, QPair<QString, NLoad::DataPackage>> NLoadprogram::getUpdateListMapDataPackages(
    const QMap<int, QPair<QString, QList<WexaDEFINE::enum_ProgramType>>> &request)
{
    return m_accessor ? m_accessor->getUpdateListMapDataPackages(request)
                      : QMap<int, QPair<QString, NLoad::DataPackage>>();
}

void NLoadprogram::slot_exitLoad(bool bexit)
{
    exitLoad(bexit);
}

void NLoadprogram::slot_ServerConnectEvent(void *sender, EventArgs e)
{
    const int code = e.eventCode();
    if (sender && (code == 4 || code == 8 || code == 10))
        emit signal_ServerState(false);
}

} // namespace Load
} // namespace Zelk

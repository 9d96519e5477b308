/*
 * Common base of the upgrade steps: a derived UpdateStep sends packages through the proxy, and
 * their answers come back to the slots here, which send more, retry, or end the step through
 * finish. Each of the timer and answer slots first checks whether the step was released, then
 * whether an exit was asked for, in which case a single end request replaces further work. Waits
 * run nested event loops, so other slots, release() included, can run in the middle of a step;
 * code after a wait must test its result before touching members.
 */
#include "iupdatcommand.h"

#include <parser/tgprotocolparser.h>

#include <tamsuproxyinterface/ipemoserverbaseproxy.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

namespace Zelk {
namespace NLoad {

using WexaDEFINE::en_load_Error_type;

namespace {
// Start and end requests carry the same mode number; the proxy method that sends them tells them
// apart.
constexpr int kUpgradeSpecialMode = 5;
constexpr int kExitEndTimeout = 1000;
} // namespace

IupdatCommand::IupdatCommand()
{
    qRegisterMetaType<EventArgs>("EventArgs");
}

IupdatCommand::~IupdatCommand() = default;

// Must run before UpdateStep: until then m_proxy is null and a write package would end the step as
// failed.
void IupdatCommand::setParam(IPemoServerBaseProxy *proxy, const WexaDEFINE::load_DeviceBase &device,
                             int deviceTypeCode, quint8 fileAddrNoIncrease, const QString &filePath,
                             int deviceIndex, quint8 broadcast)
{
    m_proxy = proxy;
    m_device = device;
    m_deviceTypeCode = deviceTypeCode;
    m_fileAddrNoIncrease = fileAddrNoIncrease;
    m_filePath = filePath;
    m_deviceIndex = deviceIndex;
    m_broadcast = broadcast;
    m_fileLoaded = false;
}

void IupdatCommand::setPackageSize(int size)
{
    m_packageSize = size;
}

void IupdatCommand::setExit(bool exit)
{
    m_exit = exit;
}

void IupdatCommand::release()
{
    if (m_released)
        return;
    // Set before the loops are told to quit, so waitLocal sees it when it resumes and reports the
    // release to its caller.
    m_released = true;
    // Cuts the outgoing signals only. Package answers and timers can still reach the slots, which
    // is why those test m_released themselves.
    disconnect();
    for (QEventLoop *loop : qAsConst(m_loops))
        loop->quit();
    // With a wait still on the stack, deletion is left to the outermost waitLocal. For two nested
    // waits m_busy is 2: the inner one leaves 1 and does nothing, the outer one reaches 0 and
    // deletes.
    if (m_busy == 0)
        deleteLater();
}

bool IupdatCommand::waitLocal(QEventLoop &loop, int ms)
{
    // The object may be destroyed while the loop runs; the guarded pointer shows this without
    // reading a member.
    const QPointer<IupdatCommand> self(this);
    ++m_busy;
    m_loops.append(&loop);
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A negative time counts as zero, which still gives the event loop one turn.
    timer.start(std::max(0, ms));
    if (!m_released)
        loop.exec();
    if (!self)
        return false;
    m_loops.removeOne(&loop);
    --m_busy;
    if (m_released) {
        if (m_busy == 0)
            deleteLater();
        return false;
    }
    return true;
}

// The delay signals are held back once an exit is requested, so a closing wait is not shown as a
// step of the upgrade.
bool IupdatCommand::delayTimeout(int ms)
{
    if (!m_exit) {
        emit signal_delayBegin(ms);
        qDebug().noquote() << "delay begin: " << ms << " ms";
    }
    QEventLoop loop;
    // More than ms whole milliseconds.
    if (!waitLocal(loop, ms + 1))
        return false;
    qDebug().noquote() << "delay end";
    if (!m_exit)
        emit signal_delayEnd();
    return true;
}

void IupdatCommand::finish(bool bret, en_load_Error_type errType)
{
    if (m_ended || m_released)
        return;
    // Set before the signal goes out, so a slot that leads back into finish cannot report a second
    // end.
    m_ended = true;
    emit signal_updateEnd(bret, errType);
}

// "1-2-300" gives the bytes 1, 2 and 44, as 300 & 0xFF is 44. An empty or non-numeric part
// converts to 0, so "1--3" gives 1, 0, 3; the separator rules out negative numbers.
void IupdatCommand::dataFromDataText()
{
    m_sendData.clear();
    const QStringList parts = m_cmdcfg.m_config.m_data.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &part : parts)
        m_sendData.append(char(part.toInt() & 0xFF));
}

bool IupdatCommand::sendFileChunk(const QString &tag, int timeout, int specialId, quint32 address)
{
    // LoadProgramAccessor passes its mode here, so 1 is cast to the matching type and 0 falls to
    // the default, as does a code above 3.
    const auto type = (m_deviceTypeCode >= 1 && m_deviceTypeCode <= 3)
        ? TGProtocolParser::DeviceTypes(m_deviceTypeCode)
        : TGProtocolParser::DeviceType_Default;
    PackageRequestWriteData *package = TGProtocolParser::WriteupdateStartspecialpack(
        m_device.m_deviceKey, m_device.m_firstAddr, type, m_device.m_secondAddr, m_device.m_thirdAddr, timeout, tag,
        false, address, m_sendData);
    // Connected before the send, so an answer cannot arrive unheard. An accepted package stays
    // alive until slot_cmdNotifyEvent deletes it.
    connect(package, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_cmdNotifyEvent);
    package->setReserved2(specialId);
    if (!m_proxy || !m_proxy->SendRequestWriteData(package)) {
        // The client keeps no reference to a package it refused.
        qWarning().noquote() << "************** " << tag << " could not be sent to " << m_device.m_deviceKey;
        disconnect(package, nullptr, this, nullptr);
        TGProtocolParser::DeletcPackage(package);
        finish(false, WexaDEFINE::LoadError_Failed);
        return false;
    }
    return true;
}

bool IupdatCommand::sendPackage(const COMMANDCONFIG &cfg, const QString &tag)
{
    return sendFileChunk(tag, cfg.m_config.m_timeOut, cfg.m_config.m_specialPackId, quint32(cfg.m_config.m_address));
}

void IupdatCommand::slot_cmdNotifyEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    // Tag and result are copied first because the package is deleted just below. It is deleted
    // even for a released step, since nothing else would do so.
    const QString tag = e->getTag();
    const bool success = e->isPackageSuccess();
    disconnect(e, nullptr, this, nullptr);
    TGProtocolParser::DeletcPackage(e);
    if (m_released)
        return;
    if (m_exit) {
        sendExitEndRequest();
        return;
    }
    packageCompleted(tag, success);
}

// A successful data chunk calls UpdateStep again for the next one, and the data end package
// finishes the step at once; other successes finish after m_waitTime. The failure branches
// tolerate, retry or abort depending on the tag.
void IupdatCommand::packageCompleted(const QString &tag, bool success)
{
    const int wait = m_cmdcfg.m_config.m_waitTime;
    if (success) {
        if (tag == m_tags.SendFileData_Tag)
            UpdateStep(m_cmdcfg);
        else if (tag == m_tags.SendFileDataEnd_Tag)
            finish(true, WexaDEFINE::LoadError_Done);
        else
            QTimer::singleShot(wait, this, &IupdatCommand::slot_timeout_doThing);
        return;
    }
    qWarning().noquote() << "************** " << tag;
    // The last 4 characters are cut off to get the command name: "SenderRestart_Tag" is looked up
    // as "SenderRestart".
    if (tag.endsWith(QLatin1String("_Tag")) && resetsDevice(tag.chopped(4))) {
        // The device resets and need not answer.
        QTimer::singleShot(wait, this, &IupdatCommand::slot_doNext);
    } else if (tag == m_tags.SenderMCUHandshake_Tag) {
        // The handshake is sent again until the count has passed m_executeTimes; then the device
        // is taken out of the special mode and the step fails.
        if (m_retryCount <= m_cmdcfg.m_config.m_executeTimes) {
            ++m_retryCount;
            UpdateStep(m_cmdcfg);
        } else {
            sendEndRequestNoWait(m_cmdcfg);
            finish(false, WexaDEFINE::LoadError_Failed);
        }
    } else if (tag != m_tags.SendFileLengthTemp_Tag) {
        sendEndRequestNoWait(m_cmdcfg);
        finish(false, WexaDEFINE::LoadError_Failed);
    }
}

// Shared by packageCompleted, which forgives a missing answer, and
// LoadProgramAccessor::deviceStatusUpdated, which forgives a missing device. A name added here
// changes both.
bool IupdatCommand::resetsDevice(const QString &cmdName)
{
    static const QStringList names = {QStringLiteral("SenderForeReset"), QStringLiteral("SenderNoForeReset"),
                                      QStringLiteral("EndSpecialPack"), QStringLiteral("SenderMCURestart"),
                                      QStringLiteral("SenderRestart")};
    return names.contains(cmdName);
}

// An exit or release may come between starting the timer and its firing, so both are tested again
// here.
void IupdatCommand::slot_timeout_doThing()
{
    if (m_released)
        return;
    if (m_exit)
        sendExitEndRequest();
    else
        finish(true, WexaDEFINE::LoadError_Done);
}

// Reports success with a different code, so the run goes on although the device gave no good
// answer.
void IupdatCommand::slot_doNext()
{
    if (m_released)
        return;
    if (m_exit)
        sendExitEndRequest();
    else
        finish(true, WexaDEFINE::LoadError_Tolerated);
}

void IupdatCommand::slot_timeout_recconnect()
{
    if (m_released)
        return;
    if (m_exit)
        sendExitEndRequest();
    else
        ReConnect();
}

// Blocks in a local loop until slot_CompletedSpecialModeRequest sets m_specialDone or the time
// runs out. After false the step may already have ended, because a rejecting answer calls finish;
// a refused send or a time-out does not.
bool IupdatCommand::RequestSpecialPackeCommand(const QString &tag, const COMMANDCONFIG &cfg)
{
    emit signal_updateSpecialPackeCommand(cfg);
    m_specialDone = false;
    // The time-out is reduced to 16 bits, so 70000 would become 4464.
    auto *request = new SpecialPackageRequest(kUpgradeSpecialMode, int(quint16(cfg.m_config.m_timeOut)),
                                              m_device.m_deviceKey, false);
    connect(request, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_CompletedSpecialModeRequest);
    int sent = 0;
    const bool start = tag == m_tags.StartSpecialPack_Tag;
    const bool ok = m_proxy
        && (start ? m_proxy->SendStartRequestSpecialPacke(request, &sent)
                  : m_proxy->SendEndRequestSpecialPacke(request, &sent));
    if (!ok) {
        qCritical().noquote() << " SendRequestSpecialPacke send failed!!! " << tag;
        // A refused request gets no answer, so it is deleted here; an accepted one is deleted by
        // the answer slot.
        delete request;
        return false;
    }
    QEventLoop loop;
    // Set after the send, which relies on queued answers: one handled inside the send call would
    // not match and would not end the wait.
    m_awaitedSpecial = request;
    m_specialLoop = &loop;
    const bool alive = waitLocal(loop, m_specialTimeoutMs);
    // The object may already be gone, so no member is touched on this path.
    if (!alive)
        return false;
    // Both are cleared because the loop is a local of this call, and an answer after the time-out
    // must not count for a later request.
    m_awaitedSpecial = nullptr;
    m_specialLoop = nullptr;
    if (m_specialDone) {
        if (tag == m_tags.EndSpecialPack_Tag)
            m_specialDone = false;
        qInfo().noquote() << " Device has been setted in.out special mode !!! Mode : " << tag << "  DeviceKey :"
                          << m_device.m_deviceKey;
        return true;
    }
    qCritical().noquote() << " SendRequestSpecialPacke failed!!! " << tag;
    return false;
}

void IupdatCommand::slot_CompletedSpecialModeRequest(void *, PackageBase *e)
{
    if (!e)
        return;
    disconnect(e, nullptr, this, nullptr);
    const bool success = e->isPackageSuccess();
    const QString msg = e->getMsg();
    e->deleteLater();
    // Only the request being waited for may set the flag and end the loop, but a late failure of
    // another one still reports and ends the step below.
    const bool awaited = e == m_awaitedSpecial;
    if (awaited) {
        m_awaitedSpecial = nullptr;
        if (success)
            m_specialDone = true;
        if (m_specialLoop)
            m_specialLoop->quit();
    }
    if (success || m_released || m_exit)
        return;
    QString mode;
    // The message is the number of the mode the device is in: "5" gives the text "Upgrade", and an
    // unlisted number gives the general busy text.
    switch (msg.toInt()) {
    case 1: mode = QCoreApplication::translate("QObject", "Restore"); break;
    case 2: mode = QCoreApplication::translate("QObject", "ProjectFile"); break;
    case 3: mode = QCoreApplication::translate("QObject", "Shutdown"); break;
    case 4: mode = QCoreApplication::translate("QObject", "Restart"); break;
    case 5: mode = QCoreApplication::translate("QObject", "Upgrade"); break;
    default: break;
    }
    const QString text = mode.isEmpty() ? tr(" Device is busy, please try again later") : tr(" %1").arg(mode);
    qCritical().noquote() << text;
    emit signal_specialPackeCommandFailed(text);
    finish(false, WexaDEFINE::LoadError_Failed);
}

// The lambda has the request itself as context, so the request can outlive the step. A failed send
// is only logged; ending the step is left to the caller.
void IupdatCommand::sendEndRequestNoWait(const COMMANDCONFIG &cfg)
{
    emit signal_updateSpecialPackeCommand(cfg);
    auto *request = new SpecialPackageRequest(kUpgradeSpecialMode, int(quint16(cfg.m_config.m_timeOut)),
                                              m_device.m_deviceKey, false);
    // Nobody waits for this answer; the package goes once it has one.
    connect(request, &PackageBase::CompleteRequestEvent, request, [request](void *, PackageBase *) {
        request->deleteLater();
    });
    int sent = 0;
    if (!m_proxy || !m_proxy->SendEndRequestSpecialPacke(request, &sent)) {
        qCritical().noquote() << " SendRequestSpecialPacke send failed!!! " << m_tags.EndSpecialPack_Tag;
        delete request;
    }
}

void IupdatCommand::sendExitEndRequest()
{
    // Several slots lead here during an exit, and the latch lets the first one send.
    if (m_exitEndSent)
        return;
    m_exitEndSent = true;
    COMMANDCONFIG cfg;
    cfg.m_config.m_timeOut = kExitEndTimeout;
    sendEndRequestNoWait(cfg);
}

// Indexes start at 0, so with 3 files index 2 is the last; with no files no index matches.
bool IupdatCommand::isLastFile() const
{
    return m_cmdcfg.m_selectFileIndex == m_cmdcfg.m_fileCount - 1;
}

void IupdatCommand::connectReconnectSignal()
{
    if (!m_proxy)
        return;
    // Each reconnect comes through here, and a second connection would handle one result twice.
    disconnect(m_proxy, &IPemoServerBaseProxy::CompleteConnectAllController, this,
               &IupdatCommand::on_completeConnectAllController);
    connect(m_proxy, &IPemoServerBaseProxy::CompleteConnectAllController, this,
            &IupdatCommand::on_completeConnectAllController);
}

void IupdatCommand::startReconnect(const COMMANDCONFIG &cmdcfg, bool withDelay)
{
    m_cmdcfg = cmdcfg;
    m_retryCount = 0;
    if (withDelay) {
        qDebug().noquote() << "**************" << "delay SoftWareHandshake "
                           << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                           << m_cmdcfg.m_config.m_waitTime;
        // False means the step was released during the delay, and it may no longer exist.
        if (!delayTimeout(m_cmdcfg.m_config.m_waitTime))
            return;
        qDebug().noquote() << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    }
    connectReconnectSignal();
    if (withDelay)
        qDebug().noquote() << "**************" << "Start exec SoftWareHandshake ";
    // When the connect cannot be started no signal will come, so the result is evaluated at once
    // from the devices known now.
    if (!m_proxy || !m_proxy->ConnectController())
        on_completeConnectAllController(nullptr, EventArgs(0));
}

bool IupdatCommand::ReConnect()
{
    ++m_retryCount;
    connectReconnectSignal();
    qWarning().noquote() << "************** " << "Reconnect " << m_retryCount;
    if (!m_proxy || !m_proxy->ConnectController())
        on_completeConnectAllController(nullptr, EventArgs(0));
    return true;
}

void IupdatCommand::on_completeConnectAllController(void *, EventArgs)
{
    if (m_released || !m_proxy)
        return;
    const quint64 count = m_proxy->getEquipmentCount();
    qWarning().noquote() << "************** " << "Reconnect result" << count << m_retryCount;
    // The first connect runs with a count of 0 and ReConnect adds 1 each time, so m_executeTimes
    // of 3 allows the first try and 3 more.
    const int limit = m_cmdcfg.m_config.m_executeTimes;
    if (count == 0) {
        if (m_retryCount < limit)
            QTimer::singleShot(m_cmdcfg.m_config.m_waitTime, this, &IupdatCommand::slot_timeout_recconnect);
        else
            finish(false, WexaDEFINE::LoadError_Done);
        return;
    }
    // At least one device is back, so the signal is dropped; a further ReConnect connects it
    // again.
    disconnect(m_proxy, &IPemoServerBaseProxy::CompleteConnectAllController, this,
               &IupdatCommand::on_completeConnectAllController);
    if (m_exit) {
        sendExitEndRequest();
        return;
    }
    if (m_proxy->equipmentTable().contains(m_device.m_deviceKey)) {
        finish(true, WexaDEFINE::LoadError_Done);
    } else if (m_retryCount < limit) {
        QTimer::singleShot(m_cmdcfg.m_config.m_waitTime, this, &IupdatCommand::slot_timeout_recconnect);
    } else {
        // Other devices are connected but not the wanted one, so the end request goes out with the
        // short exit time-out instead of the command's own.
        m_cmdcfg.m_config.m_timeOut = kExitEndTimeout;
        sendEndRequestNoWait(m_cmdcfg);
        finish(false, WexaDEFINE::LoadError_Done);
    }
}

} // namespace NLoad
} // namespace Zelk

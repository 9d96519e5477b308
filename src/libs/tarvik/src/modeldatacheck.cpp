/*
 * Takes each device announced by ControlNotify and brings it into the device list. A device whose
 * IP address is already listed is copied into the existing object; another one is appended. After
 * that the pending input and output reads, the online flag and the active device are settled, in
 * that order. The work runs on the application's thread, and an announcement from another thread
 * blocks until it is done.
 */
#include <tarvik/modeldatacheck.h>

#include <tarvik/devicecontroler.h>

#include <control/controlnotify.h>
#include <control/operationadapter.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QDebug>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <mutex>

ModelDataCheck* ModelDataCheck::m_pInstance = nullptr;

namespace {

// A count, not a flag, so that overlapping merges would keep isMerging() true until the last one
// has ended.
std::atomic<int> g_merging{0};

// The layout of one multiviewer, held while the merge overwrites the device. The 6 by 6 span
// applies when the multiviewer exists after the merge but did not before.
struct MvrChoices
{
    QSize span{6, 6};
    std::vector<Model::s_SelectedLayerInfo> selected;
};

} // namespace

ModelDataCheck* ModelDataCheck::instance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_pInstance = new ModelDataCheck; });
    return m_pInstance;
}

void ModelDataCheck::deleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

ModelDataCheck::ModelDataCheck()
{
    qRegisterMetaType<std::shared_ptr<Model::Device>>("std::shared_ptr<Model::Device>");
    // The queued call in refreshDeviceInfo runs in the thread this object belongs to. If the first
    // instance() call came from a worker thread, that call would not reach the application's
    // thread without this move.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    // Direct: the merge is done when the library's emit returns.
    connect(ControlNotify::instance(), &ControlNotify::signal_refreshDeviceInfo, this,
            &ModelDataCheck::refreshDeviceInfo, Qt::DirectConnection);
}

bool ModelDataCheck::isMerging()
{
    return g_merging.load() > 0;
}

void ModelDataCheck::refreshDeviceInfo(std::shared_ptr<Model::Device> fresh)
{
    // The model is the GUI thread's: a device announced elsewhere is merged there, and
    // the announcing thread waits until it is.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // The blocking connection waits for the application thread's event loop, so that thread
        // must not itself be waiting for the announcing thread, or both would hang. The lambda's
        // copy of the pointer keeps the device alive meanwhile.
        QMetaObject::invokeMethod(this, [this, fresh] { refreshDeviceInfo(fresh); }, Qt::BlockingQueuedConnection);
        return;
    }
    if (!fresh) {
        qCritical().noquote() << "[ModelDataCheck] check device is nullptr";
        return;
    }
    qInfo().noquote() << "[ModelDataCheck] check device begin :" << fresh->getIPAddress();
    auto* hub = Model::object_brige::instance();
    auto* list = Model::DeviceList::instance();
    hub->setOperatorDevice(fresh);
    Tarvik::DeviceControler c1(fresh);

    std::shared_ptr<Model::Device> known;
    for (const auto& d : list->getDevices())
        if (d && d->getIPAddress() == fresh->getIPAddress()) {
            known = d;
            break;
        }

    bool ok = false;
    std::shared_ptr<Model::Device> device;
    if (known) {
        // Runs on the fresh object before the merge, so the copy below carries over what was read.
        // A failure does not stop the merge; it is dealt with after the online flag is set.
        ok = c1.refreshModelInfo();
        qDebug().noquote() << QStringLiteral("[ModelDataCheck] Clear Old Device:[%1]  [%2]  [%3]    DeviceListSize: [%4]")
                                  .arg(known->getId())
                                  .arg(known->getName(), known->getIPAddress())
                                  .arg(list->getDevices().size());
        // The address alone does not make it the same unit: the layout choices carry over
        // only to a device with the same serial number and model.
        const bool sameUnit = known->getSN() == fresh->getSN() && known->getModelID() == fresh->getModelID();
        // The comparison had to be made before the merge, since afterwards the known device holds
        // the fresh one's values.
        if (!sameUnit)
            qWarning().noquote() << "[ModelDataCheck] another device answers at" << fresh->getIPAddress()
                                 << "serial number" << known->getSN() << "->" << fresh->getSN() << "model"
                                 << known->getModelID() << "->" << fresh->getModelID()
                                 << ": the multiviewer layout is not carried over";
        MvrChoices kept[2];
        for (int i = 0; i < 2; ++i)
            if (const auto mvr = known->getMVR(i)) {
                kept[i].span = mvr->getMVRRowColSpan();
                kept[i].selected = mvr->getSelectedLayer();
            }
        {
            // The assignment fills the known object in place, so everyone who shares it sees the
            // new data without a new pointer. The inner braces end the merging state before the
            // layout is put back.
            ++g_merging;
            const auto merged = qScopeGuard([] { --g_merging; });
            *known = *fresh;
        }
        if (sameUnit)
            for (int i = 0; i < 2; ++i)
                if (const auto mvr = known->getMVR(i)) {
                    mvr->setMVRRowColSpan(kept[i].span);
                    for (const auto& info : kept[i].selected)
                        mvr->appendSelectedLayer(info);
                }
        device = known;
    } else {
        list->append(fresh);
        qDebug().noquote() << QStringLiteral("[ModelDataCheck] DeviceList add new device:[%1]  [%2]  [%3]    DeviceListSize: [%4]")
                                  .arg(fresh->getId())
                                  .arg(fresh->getName(), fresh->getIPAddress())
                                  .arg(list->getDevices().size());
        ok = c1.refreshModelInfo();
        device = fresh;
    }

    Tarvik::DeviceControler c2(device);
    // The add flags are one-shot requests: the read is made for the device just handled and the
    // flag is then cleared, so the next announcement does not repeat it.
    if (list->getIsAddInput()) {
        c2.readAllInput();
        list->setIsAddInput(false);
    }
    if (list->getIsAddOutput()) {
        c2.readAllOutput();
        list->setIsAddOutput(false);
    }
    const bool online = OperationAdapter::instance()->isDeviceOnline(device->getIPAddress(), device->getSN());
    device->setDeviceOnlineFlag(online);

    if (!ok) {
        qCritical().noquote() << " ModelDataCheck->refreshModelInfo failed!";
        // An offline device that could not be read ends quietly here, without a signal or message
        // box, and the active device is left alone.
        if (online) {
            emit device->signal_syncFinished();
            emit signal_showDeviceDataExceptionMessageBox();
        }
        return;
    }
    bool madeActive = false;
    if (online) {
        hub->setActiveDevice(device);
        emit device->signal_syncFinished();
        madeActive = true;
    }
    qInfo().noquote() << "[ModelDataCheck] check device end  :" << device->getIPAddress();
    const auto devices = list->deviceList();
    if (devices.isEmpty())
        return;
    // The first online device is the candidate, or the first in the list if none is online. With
    // three devices of which the third alone is online, the third is taken.
    std::shared_ptr<Model::Device> candidate = devices.first();
    for (const auto& d : devices)
        if (d && d->getDeviceOnlineFlag()) {
            candidate = d;
            break;
        }
    // An active device that was not set in this run is set again, while the one just made active
    // is not set twice. The candidate is used when nothing is active.
    const auto active = hub->activeDevice();
    if (!active)
        hub->setActiveDevice(candidate);
    else if (!(madeActive && active == device))
        hub->setActiveDevice(active);
}

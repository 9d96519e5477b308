#pragma once
// The server half of the layer: the device server reached through the device-server
// client. It starts and restarts the server, keeps the device-information map built
// from the client's equipment table, turns the client's events into reports, follows
// the online flags of the model's devices and reads online devices into the model.
// Every report goes out queued on the adapter that owns it.

#include <control/controlenum.h>
#include <control/controlstruct.h>

#include <tamsuproxyinterface/equipmentinfo.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Model {
class Device;
}

namespace control {
namespace detail {
struct DeviceRead;
}
} // namespace control

class PemoServerMessageProxy;

namespace control {
namespace detail {

using DeviceInfoMap = QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>>;

// Link-port description -> the devices on that link, from the equipment table; records
// without device key or link-port description are left out.
DeviceInfoMap deviceMapFromEquipmentTable(const QMap<QString, EquipmentInfo>& table);

// The operation-library code for a failed start of the client's startServer.
ControlEnum::enum_ErrorCode startFailureCode(int proxyErrorCode);

class ServerHalf
{
public:
    static ServerHalf& instance();

    void setProxy(PemoServerMessageProxy* proxy);

    bool startServer(bool restart);
    bool closeServer();
    bool isConnected();
    QString version();
    QMap<QString, EquipmentInfo> equipmentTable();
    bool requestDevice(const QString& linkPortDesc);
    // Rebuilds the map, reports op 8 and the finished reconnect-all; false when not
    // connected.
    bool requestDeviceList();

    // Reads the device from the device (on the calling thread) and hands it to the model
    // on the GUI thread; 0 when it then stands in the device list.
    ControlEnum::enum_ErrorCode updateOnlineDevice(const QString& ip, const QString& idString);
    ControlEnum::enum_ErrorCode updateOnlineDeviceGeneral();
    // Where the model's device stood when a read began: the changes sent to the device and
    // the reads merged into the model by then.
    struct ReadMark
    {
        quint64 changes = 0;
        quint64 merges = 0;
        // A read nobody asked for (a device that came online): changes of the model that
        // have not reached the device's document make the read older than the model.
        bool unasked = false;
        // The model's device was synchronised with the device: only then is the model newer
        // than a read for its changes (a device file's copy is not).
        bool synced = false;
    };
    ReadMark markRead(const QString& ip);

    // The device of the model at that address is read on a thread of its own; progress
    // and the result reach the model on the GUI thread. Nothing when it is being read.
    // since: where the model's device stood when the read was decided (default: now).
    void readInBackground(const QString& ip, const ReadMark* since = nullptr);
    // At shutdown: waits (bounded) for the background reads and hands the model what they
    // brought now, while the model and the adapters are still there (GUI thread).
    // No new reads start from then on (a device that comes online while the server is
    // asked to exit), until the layer is made again or another client is set; nor once
    // the server was asked to exit, until it is started again.
    void finishBackgroundReads();
    void acceptReads() { m_closing = false; }

    // The device-server client in use (null when none can be had).
    PemoServerMessageProxy* proxy();

private:
    friend ControlEnum::enum_ErrorCode finishReadOf(const std::shared_ptr<Model::Device>& contents);
    friend struct TestingHooks;
    ServerHalf() = default;
    // Asks the server to exit and, when it is still connected after the wait, ends it.
    void endServer(PemoServerMessageProxy* client);
    void connectProxy(PemoServerMessageProxy* proxy);
    // Waits (bounded) until no background read uses the client any more.
    bool waitForBackgroundReads();
    // The map from the client's table, then the online flags of the model's devices.
    void rebuild();
    // The device's online flag follows the map; true when it came online (since then holds
    // where the device stood before its flag rose).
    bool followMap(Model::Device& device, ReadMark* since = nullptr);
    void listRebuilt(int operation);

    // GUI thread.
    void beginRead(const QString& ip);
    void stepRead(const QString& ip, int step);
    // A read that began before a change of the model's device, or before another read was
    // merged, brought a document older than the model's: the model's device is kept then.
    ControlEnum::enum_ErrorCode finishRead(const ControlStruct::ST_DeviceBaseInfo& record, const DeviceRead& read,
                                           const ReadMark* mark = nullptr);
    void failRead(const QString& ip);

    QMutex m_mutex;
    QSet<QString> m_reading;
    QHash<QString, quint64> m_merges; // reads merged into the model, by address
    std::mutex m_readsMutex;
    std::condition_variable m_readsEnded;
    int m_backgroundReads = 0;
    std::atomic<bool> m_closing{false};
    // From the request that the server exit until it is started again or another client
    // is set: a read then would use a client whose server is going.
    std::atomic<bool> m_serverEnded{false};
    QPointer<PemoServerMessageProxy> m_proxy;
    bool m_useInstance = true;
    QString m_version;
};

} // namespace detail
} // namespace control

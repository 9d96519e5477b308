#pragma once
// The device half of the layer: every operation goes to its device as one command record
// through the device server, and the device's verdict is the answer (see README.md).
// The device's configuration document follows the model: after accepted changes the
// model's document is stored on the device, gathered so that a burst makes one store.

#include "commandrecord.h"

#include <control/callrecord.h>
#include <control/controlenum.h>
#include <control/controlstruct.h>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace control {
namespace detail {

class CONTROL_EXPORT DeviceHalf
{
public:
    static constexpr int kStoreDelayMs = 100;
    static constexpr int kVerdictPollMs = 10;

    static DeviceHalf& instance();
    ~DeviceHalf();

    // The records of one call (several pairs for a batch) as one record; false with the
    // reason, reported as a failed operation, unless the device accepted.
    bool answer(std::vector<CallRecord>& records, QString& error);
    // The held calls of a transaction as one Transaction record.
    bool answerTransaction(const std::vector<std::vector<CallRecord>>& held, QString& error);
    // Ends the wait of every running call (they answer "cancelled") and sends a Cancel to
    // the active device. True when a running call was cancelled and the device took it.
    bool cancel();

    // One record on a channel of the device; the verdict decides. code is set on false.
    // With answer, what an accepted record brings back is read into it (none: empty).
    // outcomeUnknown is set when the record may have reached the device but no verdict
    // came: the device may hold the change.
    bool exchange(const ControlStruct::ST_DeviceBaseInfo& device, int channel, CommandKind kind,
                  const std::vector<CommandOperation>& operations, QString& error, ControlEnum::enum_ErrorCode& code,
                  DeviceAnswer* answer = nullptr, bool* outcomeUnknown = nullptr);

    // The device's document changed in the model; it is stored within 200 ms. through is
    // the model device the change was made on when it is not the device list's own (a
    // project being applied stands in for the device): its document is the one stored.
    void documentChanged(const QString& ip, const std::weak_ptr<Model::Device>& through = {});
    // True while a change of the device's document has not reached the device yet (to be
    // gathered, waiting, being stored, or missed by the device and to be made again).
    bool hasUnstoredChanges(const QString& ip);
    // How many changes of the device's document the model has made so far.
    quint64 changeCount(const QString& ip);
    // The device was read and the model took its read: what the device holds is what it
    // gave, not what was last stored to that address (another unit, or one reset, holds
    // none), so the next gathering stores the model's document even when unchanged.
    void deviceRead(const QString& ip);
    // A device read from the device, which the model's own device takes over: changes made
    // on it are not its own document's (see documentChanged).
    static void markReadCopy(Model::Device& device);
    // Stores what is pending now and waits (at most a few seconds) until it is sent.
    void flushStores();
    // Stores that finished (tests and benchmarks).
    int storeCount() const { return m_stores.load(); }

private:
    DeviceHalf() = default;
    std::mutex& channelMutex(const QString& deviceKey, int channel);
    quint32 nextSequence();
    // GUI thread: the documents of the changed devices go to the store thread.
    void collectChanged();
    void storeLoop();
    bool storeDocument(const QString& ip, const QByteArray& document);
    void report(CommandKind kind, ControlEnum::enum_ErrorCode code);
    // A change the device may hold without the model knowing: the device is no longer
    // synchronised, so that the pages' own paths (the reminder, the re-read) follow.
    void markUnsynchronised(const QString& ip, const QString& what);

    std::mutex m_channelsMutex;
    std::map<std::pair<QString, int>, std::unique_ptr<std::mutex>> m_channels;
    std::atomic<quint32> m_sequence{0};
    std::atomic<quint32> m_pictureSlot{0};
    std::atomic<int> m_running{0};
    std::atomic<quint64> m_cancelGeneration{0};

    // Stores.
    std::mutex m_storeMutex;
    std::condition_variable m_storeWake;
    // Changed devices, with the model device that stands in for one (held until taken).
    std::map<QString, std::shared_ptr<Model::Device>> m_changed;
    bool m_collectPending = false;
    QHash<QString, quint64> m_changeCounts;
    std::map<QString, QByteArray> m_pendingDocuments;
    QHash<QString, QByteArray> m_lastStored; // checksums of the documents each device holds
    bool m_storing = false;
    QString m_storingIp;
    bool m_stopStores = false;
    std::thread m_storeThread;
    std::atomic<int> m_stores{0};
};

} // namespace detail
} // namespace control

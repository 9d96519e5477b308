/*
 * Carries recorded calls to a device and keeps the device's stored document in step with the
 * model. answer and answerTransaction turn records into operations, and exchange writes them as
 * one record, polls for the verdict and reads any answer. A successful change calls
 * documentChanged; after a short delay collectChanged serialises the model on the GUI thread and
 * the store thread sends it through storeDocument. Channel 0 carries commands and channel 1
 * stores, each with a mutex per device. m_storeMutex guards what is changed, waiting or being
 * stored, and is not held during device traffic.
 */
#include "devicehalf.h"

#include "deviceinfostore.h"
#include "devicelink.h"
#include "queryanswer.h"
#include "reports.h"
#include "serverhalf.h"

#include <control/operationadapter.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <chrono>

#include <pthread.h>

Q_DECLARE_LOGGING_CATEGORY(lcControl)

namespace control {
namespace detail {

namespace {

using Clock = std::chrono::steady_clock;
// The longest flushStores waits, so that a device that does not take its document cannot hold the
// caller for good.
constexpr int kFlushWaitMs = 5000;

quint32 mailbox(int channel)
{
    // Channel 1 lies one stride further: 0x15000000 + 0x00020000 = 0x15020000. The verdict
    // registers below are spaced the same way.
    return kCommandMailbox + quint32(channel) * kChannelStride;
}

quint32 verdictRegister(int channel)
{
    return kVerdictRegister + quint32(channel) * kChannelStride;
}

quint64 fingerprint(const QByteArray& document)
{
    // Size in the upper 32 bits, CRC-32 in the lower: two documents with the same checksum but
    // different lengths still differ.
    return (quint64(quint32(document.size())) << 32) | crc32(document);
}

QString withCode(const QString& text, ControlEnum::enum_ErrorCode code)
{
    return QStringLiteral("%1 (code %2)").arg(text).arg(int(code));
}

// The device an operation is for: the one its object (or parent) belongs to, else the
// active device (objects that stand in for others belong to none).
QString targetIp(const std::vector<const CallRecord*>& records)
{
    // All objects are asked before any parent, so the object of the third record wins over the
    // parent of the first.
    for (const CallRecord* r : records)
        if (!r->object.deviceIp.isEmpty())
            return r->object.deviceIp;
    for (const CallRecord* r : records)
        if (!r->parent.deviceIp.isEmpty())
            return r->parent.deviceIp;
    const auto active = Model::object_brige::instance()->activeDevice();
    return active ? active->getIPAddress() : QString();
}

// Name of the dynamic property that markReadCopy sets and throughDevice looks for.
const char* const kReadCopy = "controlReadCopy";

// The model device an operation for ip was made on, when it stands in for the device list's
// own (a project being applied); none for the list's own and for a read's copy.
std::shared_ptr<Model::Device> throughDevice(const std::vector<const CallRecord*>& records, const QString& ip)
{
    const auto listed = Model::DeviceList::instance()->findDevice(ip);
    for (const CallRecord* r : records)
        for (const ObjectRecord* o : {&r->object, &r->parent})
            if (o->deviceIp == ip) {
                const auto device = o->device.lock();
                // The first object or parent with this address decides. A device that is gone, is
                // the listed one or is a read's copy gives null, and then the listed device is
                // serialised later.
                return device && device != listed && !device->property(kReadCopy).toBool() ? device : nullptr;
            }
    return nullptr;
}

bool findTarget(const QString& ip, ControlStruct::ST_DeviceBaseInfo& info, QString& error,
                ControlEnum::enum_ErrorCode& code)
{
    // The connection is checked first, so that a lost server is reported as such and not as a
    // missing device.
    if (!ServerHalf::instance().isConnected()) {
        code = ControlEnum::EC_ServerNotConnected;
        error = QStringLiteral("The device server is not connected");
        return false;
    }
    if (ip.isEmpty()) {
        code = ControlEnum::EC_DeviceNotFound;
        error = QStringLiteral("The operation belongs to no device");
        return false;
    }
    if (!DeviceInfoStore::instance().find(ip, QString(), info)) {
        code = ControlEnum::EC_DeviceNotFound;
        error = QStringLiteral("Device %1 is not online").arg(ip);
        return false;
    }
    return true;
}

// Special modes name their device by this string and not by address, so the lists are searched
// through.
bool findByDeviceString(const QString& deviceString, ControlStruct::ST_DeviceBaseInfo& info)
{
    for (const auto& list : DeviceInfoStore::instance().devices())
        for (const auto& record : list)
            if (record.m_strDeviceString == deviceString) {
                info = record;
                return true;
            }
    return false;
}

// The pictures an answer names (a capture's) are read as files into their values; their
// length and checksum are checked with the picture (capturedPicture).
void readPictures(DeviceLink& link, DeviceAnswer& answer, QString& why)
{
    for (AnswerObject& object : answer.objects)
        for (auto& field : object.fields) {
            AnswerValue& v = field.second;
            if (v.tag != kFileTag)
                continue;
            // Address and length come from the device, so they are checked before the length
            // becomes an int and sizes a read. Anything but 1 to 1048576 bytes at the capture area
            // ends the loop.
            if (v.fileAddress != kCaptureArea || v.fileLength == 0 || v.fileLength > quint32(kMaxCaptureSize)) {
                why = QStringLiteral("a picture of %1 bytes at 0x%2").arg(v.fileLength).arg(v.fileAddress, 8, 16, QLatin1Char('0'));
                return;
            }
            const LinkResult read = link.readFile(v.fileAddress, int(v.fileLength));
            if (!read.success) {
                why = QStringLiteral("its picture did not arrive whole: %1").arg(read.errorText());
                return;
            }
            v.bytes = read.data;
        }
}

// The answer an accepted verdict names: one register read, checked against the verdict's
// length and checksum and the record's sequence number.
bool readAnswer(DeviceLink& link, quint32 sequence, quint32 length, quint32 crc, DeviceAnswer& answer, QString& error,
                ControlEnum::enum_ErrorCode& code)
{
    const LinkResult read = link.readRegister(kAnswerArea, int(length));
    if (!read.success) {
        code = read.errorCode();
        error = QStringLiteral("The device's answer could not be read: %1").arg(read.errorText());
        return false;
    }
    // Stays empty while all is well. The order matters: size and checksum before decoding, then
    // the sequence number, and the pictures last, because they cost further reads and only make
    // sense for the right answer.
    QString why;
    if (read.data.size() != int(length) || crc32(read.data) != crc)
        why = QStringLiteral("it does not match its checksum");
    else if (!decodeAnswer(read.data, answer, why))
        ;
    else if (answer.sequence != sequence)
        why = QStringLiteral("it answers another record");
    else
        readPictures(link, answer, why);
    if (why.isEmpty())
        return true;
    // Drops whatever was decoded before the failure, so the caller never gets half an answer.
    answer = DeviceAnswer();
    code = ControlEnum::EC_InvalidArgument;
    error = QStringLiteral("The device's answer is unreadable: %1").arg(why);
    return false;
}

bool onGuiThread()
{
    // Also false when there is no application object, as in a program that has not made one.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

DeviceHalf& DeviceHalf::instance()
{
    static DeviceHalf half;
    return half;
}

DeviceHalf::~DeviceHalf()
{
    {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        // Set under the mutex, so the store thread cannot miss it between testing its condition
        // and going to sleep. The join waits until the documents already queued have been tried.
        m_stopStores = true;
    }
    m_storeWake.notify_all();
    if (m_storeThread.joinable())
        m_storeThread.join();
}

std::mutex& DeviceHalf::channelMutex(const QString& deviceKey, int channel)
{
    std::lock_guard<std::mutex> lock(m_channelsMutex);
    auto& slot = m_channels[{deviceKey, channel}];
    // Made at first use. The mutex stands behind a pointer, so the returned reference stays good
    // while the map takes in further channels, even after m_channelsMutex is released.
    if (!slot)
        slot = std::make_unique<std::mutex>();
    return *slot;
}

quint32 DeviceHalf::nextSequence()
{
    // A run starts at a random number, so that a verdict another run left in the
    // register is not taken for this run's.
    quint32 expected = 0;
    // Takes effect only while the counter is 0, so of several threads arriving at once one sets
    // the start.
    m_sequence.compare_exchange_strong(expected, QRandomGenerator::global()->bounded(1u, 0x40000000u));
    quint32 next = m_sequence.fetch_add(1) + 1;
    // Zero is skipped when the counter wraps, because exchange uses 0 for a register that names no
    // record.
    if (next == 0)
        next = m_sequence.fetch_add(1) + 1;
    return next;
}

void DeviceHalf::report(CommandKind kind, ControlEnum::enum_ErrorCode code)
{
    // The operation number is 1000 plus the kind: an Update, kind 2, is reported as 1002.
    postReport(OperationAdapter::instance(), 1000 + int(kind), ControlEnum::ORT_Failed, code);
}

// Sends one record and waits for its verdict; true only when the device accepted it and a wanted
// answer was read whole. On false, error and code say why, and outcomeUnknown tells whether the
// device may have carried the record out all the same. It blocks the calling thread, sleeping
// between polls, and leaves reporting to the caller.
bool DeviceHalf::exchange(const ControlStruct::ST_DeviceBaseInfo& device, int channel, CommandKind kind,
                          const std::vector<CommandOperation>& operations, QString& error,
                          ControlEnum::enum_ErrorCode& code, DeviceAnswer* answer, bool* outcomeUnknown)
{
    bool unknown = false;
    // A caller that does not ask gets a local flag, so the code below can set it without testing.
    if (!outcomeUnknown)
        outcomeUnknown = &unknown;
    *outcomeUnknown = false;
    if (answer)
        *answer = DeviceAnswer();
    PemoServerMessageProxy* client = ServerHalf::instance().proxy();
    if (!client || !ServerHalf::instance().isConnected()) {
        code = ControlEnum::EC_ServerNotConnected;
        error = QStringLiteral("The device server is not connected");
        return false;
    }
    // Read before the wait for the channel, so a cancel that comes while this call still queues
    // behind another one counts for it too.
    const quint64 generation = m_cancelGeneration.load();
    // Held until the verdict is in: a channel has one mailbox and one verdict register, and a
    // second record would overwrite both.
    std::lock_guard<std::mutex> channelLock(channelMutex(device.m_strDeviceString, channel));
    const quint32 sequence = nextSequence();
    CommandEncoder encoder(m_pictureSlot.load());
    QByteArray record;
    if (!encoder.encode(kind, sequence, operations, record, error)) {
        code = ControlEnum::EC_InvalidArgument;
        error = QStringLiteral("The operation cannot be sent: %1").arg(error);
        return false;
    }
    m_pictureSlot.store(encoder.nextPictureSlot());
    DeviceLink link(client, device.m_strDeviceString);
    // The pictures go first, since the record refers to them by address. If one fails, no record
    // is sent and the device changes nothing.
    for (const CommandFile& file : encoder.files()) {
        const LinkResult written = link.writeFile(file.address, file.bytes);
        if (!written.success) {
            code = written.errorCode();
            error = QStringLiteral("A picture could not be sent to the device: %1").arg(written.errorText());
            return false;
        }
    }
    const auto written = Clock::now();
    const LinkResult sent = link.writeRegister(mailbox(channel), record);
    // The write never went out, so the outcome is known: the device has not seen the record.
    if (!sent.success && !sent.sent) {
        code = sent.errorCode();
        error = QStringLiteral("The command did not reach the device: %1").arg(sent.errorText());
        return false;
    }
    // A write that went out but whose reply did not come back whole (lost, damaged,
    // or the link gone half-way through it) may still have reached the device: its
    // verdict register tells, read as after any write. Without a verdict the outcome is
    // not known.
    const bool replyLost = !sent.success;
    // A verdict read the client no longer takes finds the device gone from the server's
    // list: whatever the reply said (a server that dropped the device refuses the record
    // as malformed), the device is not there.
    const auto verdictLost = [&](const LinkResult& lastRead) {
        *outcomeUnknown = true;
        code = lastRead.noLink ? ControlEnum::EC_DeviceNotFound : sent.errorCode();
        error = QStringLiteral("The command went out, but neither its reply nor its verdict came back: %1%2")
                    .arg(sent.errorText(), lastRead.noLink ? QStringLiteral("; ") + lastRead.errorText() : QString());
        return false;
    };
    // The device judges a record before it answers its last frame; a verdict of another
    // record means none yet. After a lost reply the verdict is awaited within the record's
    // own time-out, counted from its write: a device that answers nothing is given up on
    // after one time-out, not two.
    const auto deadline =
        (replyLost ? written : Clock::now()) + std::chrono::milliseconds(DeviceLink::kPackageTimeoutMs);
    for (;;) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // Near the deadline the read still gets 100 ms; left may even be negative here, after a
        // slow round.
        const LinkResult read = link.readRegister(verdictRegister(channel), kVerdictSize, std::max(left, 100));
        if (!read.success && replyLost) {
            // A read that went out is asked again until the time-out; one the client did
            // not take finds no link to the device any more.
            if (!read.sent || Clock::now() >= deadline)
                return verdictLost(read);
            std::this_thread::sleep_for(std::chrono::milliseconds(kVerdictPollMs));
            continue;
        }
        if (!read.success) {
            code = read.errorCode();
            error = QStringLiteral("The device's verdict could not be read: %1").arg(read.errorText());
            *outcomeUnknown = true;
            return false;
        }
        DeviceVerdict verdict = DeviceVerdict::None;
        quint32 answered = 0;
        quint32 answerLength = 0;
        quint32 answerCrc = 0;
        QString reason;
        // A device that never judged a record holds zeros there.
        const bool blank = read.data.count('\0') == read.data.size();
        if (!blank && !decodeVerdict(read.data, verdict, answered, reason, &answerLength, &answerCrc)) {
            code = ControlEnum::EC_InvalidArgument;
            error = QStringLiteral("The device's verdict is unreadable");
            *outcomeUnknown = true;
            return false;
        }
        // A verdict with another number belongs to an earlier record and is passed over until the
        // next poll.
        if (answered == sequence && verdict != DeviceVerdict::None) {
            switch (verdict) {
            case DeviceVerdict::Accepted:
                // Without a wish for an answer, or with a verdict that names none, acceptance
                // alone is success and answer stays empty.
                if (answer && answerLength > 0)
                    return readAnswer(link, sequence, answerLength, answerCrc, *answer, error, code);
                return true;
            case DeviceVerdict::Refused:
                code = ControlEnum::EC_Refused;
                error = QStringLiteral("The device refused: %1").arg(reason);
                return false;
            default:
                code = ControlEnum::EC_InvalidArgument;
                error = QStringLiteral("The device found the command malformed: %1").arg(reason);
                return false;
            }
        }
        // Tested after the verdict, so a verdict that is already there wins over a cancel.
        if (m_cancelGeneration.load() != generation) {
            code = ControlEnum::EC_Cancelled;
            error = QStringLiteral("Operation cancelled");
            *outcomeUnknown = replyLost;
            return false;
        }
        if (Clock::now() >= deadline && replyLost)
            return verdictLost(read);
        if (Clock::now() >= deadline) {
            code = ControlEnum::EC_Timeout;
            *outcomeUnknown = true;
            error = QStringLiteral("The device gave no verdict within %1 ms").arg(DeviceLink::kPackageTimeoutMs);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kVerdictPollMs));
    }
}

// Carries out one recorded call; the first record decides the kind, and the records of a batch
// travel together as its operations. On failure the text with its code goes to the caller, the log
// and the operation report.
bool DeviceHalf::answer(std::vector<CallRecord>& records, QString& error)
{
    if (records.empty())
        return true;
    const CallRecord& first = records.front();
    if (first.api == Api::Cancel)
        return cancel();
    // An empty batch asks nothing of the device.
    if (first.api == Api::BatchUpdate && first.batchSize == 0)
        return true;
    const CommandKind kind = first.api == Api::BatchUpdate ? CommandKind::Batch : commandKindOf(first.api);
    ControlStruct::ST_DeviceBaseInfo target;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    QString reason;
    bool found = false;
    std::vector<CommandOperation> operations;
    std::vector<const CallRecord*> list;
    if (first.api == Api::SpecialMode) {
        // Named by the device string the server gave.
        found = ServerHalf::instance().isConnected();
        code = ControlEnum::EC_ServerNotConnected;
        reason = QStringLiteral("The device server is not connected");
        if (found && !findByDeviceString(first.object.identity, target)) {
            found = false;
            code = ControlEnum::EC_DeviceNotFound;
            reason = QStringLiteral("Device %1 is not online").arg(first.object.identity);
        }
        CommandOperation op = operationOf(first);
        // The target was found by its device string, so the operation itself names no object or
        // class.
        op.objects.clear();
        op.modelClass.clear();
        operations.push_back(op);
    } else {
        for (const CallRecord& r : records) {
            list.push_back(&r);
            operations.push_back(operationOf(r));
        }
        found = findTarget(targetIp(list), target, reason, code);
    }
    bool ok = false;
    bool unknown = false;
    const bool asks = expectsAnswer(first);
    DeviceAnswer reply;
    if (found) {
        // Counted for cancel, which reads m_running to tell whether there is anything to stop.
        ++m_running;
        ok = exchange(target, 0, kind, operations, reason, code, asks ? &reply : nullptr, &unknown);
        --m_running;
    }
    // The answer reaches the model only whole.
    if (ok && asks && !applyAnswer(first, reply, reason)) {
        ok = false;
        code = ControlEnum::EC_InvalidArgument;
        reason = QStringLiteral("The device's answer does not fit: %1").arg(reason);
    }
    if (!ok) {
        error = withCode(reason, code);
        qCWarning(lcControl).noquote() << "[control]" << apiName(first.api) << first.modelClass << first.object.identity
                                       << "failed:" << error;
        report(kind, code);
        // A read whose outcome is unknown leaves the model as good as it was; only a change makes
        // it doubtful.
        const bool change = first.api != Api::Query && first.api != Api::SpecialMode && !isSelfTestRequest(first);
        if (unknown && change)
            markUnsynchronised(target.m_strIPAddress, apiName(first.api) + QLatin1Char(' ') + first.modelClass);
        return false;
    }
    if (first.api != Api::Query && first.api != Api::SpecialMode)
        documentChanged(target.m_strIPAddress, throughDevice(list, target.m_strIPAddress));
    return true;
}

// Flattens the held calls, in their order, into one Transaction record with a single verdict for
// all of them. No answer is read back.
bool DeviceHalf::answerTransaction(const std::vector<std::vector<CallRecord>>& held, QString& error)
{
    std::vector<const CallRecord*> list;
    std::vector<CommandOperation> operations;
    for (const auto& call : held)
        for (const CallRecord& r : call) {
            // Empty batches add nothing; a transaction made only of them succeeds without a
            // record.
            if (r.api == Api::BatchUpdate && r.batchSize == 0)
                continue;
            list.push_back(&r);
            operations.push_back(operationOf(r));
        }
    if (operations.empty())
        return true;
    ControlStruct::ST_DeviceBaseInfo target;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    QString reason;
    bool ok = findTarget(targetIp(list), target, reason, code);
    bool unknown = false;
    if (ok) {
        ++m_running;
        ok = exchange(target, 0, CommandKind::Transaction, operations, reason, code, nullptr, &unknown);
        --m_running;
    }
    if (!ok) {
        error = withCode(reason, code);
        qCWarning(lcControl).noquote() << "[control] transaction of" << operations.size() << "operations failed:" << error;
        report(CommandKind::Transaction, code);
        if (unknown)
            markUnsynchronised(target.m_strIPAddress, QStringLiteral("transaction"));
        return false;
    }
    documentChanged(target.m_strIPAddress);
    return true;
}

// Makes the running exchange give up and then tells the active device. True only if a command was
// running and the device took the cancel.
bool DeviceHalf::cancel()
{
    // Read before the generation is raised, since the running exchange may end right after it.
    const bool running = m_running.load() > 0;
    ++m_cancelGeneration;
    std::vector<const CallRecord*> none;
    ControlStruct::ST_DeviceBaseInfo target;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    QString reason;
    if (!findTarget(targetIp(none), target, reason, code))
        return false;
    CommandOperation op;
    op.kind = CommandKind::Cancel;
    // Waits for channel 0 until the running exchange has seen the new generation and let go. This
    // exchange reads the generation after the raise, so it does not cancel itself.
    const bool taken = exchange(target, 0, CommandKind::Cancel, {op}, reason, code);
    if (!taken)
        qCWarning(lcControl).noquote() << "[control] the cancel was not taken:" << withCode(reason, code);
    return running && taken;
}

void DeviceHalf::markUnsynchronised(const QString& ip, const QString& what)
{
    const auto device = Model::DeviceList::instance()->findDevice(ip);
    if (!device)
        return;
    // The change may or may not be on the device, so the model no longer claims to match it.
    device->setSyncDataSuccess(false);
    qCWarning(lcControl).noquote() << "[control]" << ip << "gave no verdict on a change (" + what
                                          + "); it may hold the change, and is not synchronised with the model any more";
}

void DeviceHalf::markReadCopy(Model::Device& device)
{
    device.setProperty(kReadCopy, true);
}

void DeviceHalf::documentChanged(const QString& ip, const std::weak_ptr<Model::Device>& through)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || ip.isEmpty())
        return;
    std::shared_ptr<Model::Device> replaced; // let go of outside the lock
    {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        ++m_changeCounts[ip];
        // The last change names the model that holds what the device holds.
        auto& held = m_changed[ip];
        replaced = std::move(held);
        held = through.lock();
        // A gathering is already on its way and will find this entry: ten changes within the delay
        // cause one serialisation.
        if (m_collectPending)
            return;
        m_collectPending = true;
    }
    // The model is the GUI thread's: the document is taken there.
    const auto start = [this, app] { QTimer::singleShot(kStoreDelayMs, app, [this] { collectChanged(); }); };
    if (onGuiThread())
        start();
    else
        QMetaObject::invokeMethod(app, start, Qt::QueuedConnection);
}

bool DeviceHalf::hasUnstoredChanges(const QString& ip)
{
    std::lock_guard<std::mutex> lock(m_storeMutex);
    // A change passes through three places: noted, waiting as a document, and being sent. A failed
    // store puts it back in the first, so it keeps counting as unstored.
    return m_changed.count(ip) || m_pendingDocuments.count(ip) || (m_storing && m_storingIp == ip);
}

void DeviceHalf::deviceRead(const QString& ip)
{
    std::lock_guard<std::mutex> lock(m_storeMutex);
    // Without the remembered fingerprint the next gathered document is sent even if it equals the
    // last one.
    m_lastStored.remove(ip);
}

quint64 DeviceHalf::changeCount(const QString& ip)
{
    std::lock_guard<std::mutex> lock(m_storeMutex);
    // Gives 0 for an address without a change so far.
    return m_changeCounts.value(ip);
}

// Turns the noted changes into documents for the store thread. The list is swapped out under the
// lock and serialised without it, so other threads can note changes meanwhile; those start a new
// gathering.
void DeviceHalf::collectChanged()
{
    std::map<QString, std::shared_ptr<Model::Device>> changed;
    {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        changed.swap(m_changed);
        m_collectPending = false;
    }
    bool queued = false;
    for (const auto& entry : changed) {
        const QString& ip = entry.first;
        const auto device = entry.second && entry.second->getIPAddress() == ip
                                ? entry.second
                                : Model::DeviceList::instance()->findDevice(ip);
        if (!device)
            continue;
        const QByteArray document = QJsonDocument(device->serailize()).toJson(QJsonDocument::Compact);
        const quint64 print = fingerprint(document);
        std::lock_guard<std::mutex> lock(m_storeMutex);
        // The same document as last time needs no transfer. The fingerprint is noted at queueing,
        // before the store has succeeded, so storeLoop has to take it back on failure.
        if (m_lastStored.value(ip) == QByteArray::number(print))
            continue;
        m_lastStored.insert(ip, QByteArray::number(print));
        // Replaces a document still waiting for this device, so only the newest is sent.
        m_pendingDocuments[ip] = document;
        queued = true;
    }
    if (!queued)
        return;
    std::lock_guard<std::mutex> lock(m_storeMutex);
    // The thread starts with the first document to store; a run without changes has none.
    if (!m_storeThread.joinable())
        m_storeThread = std::thread([this] {
            pthread_setname_np(pthread_self(), "device-store");
            storeLoop();
        });
    m_storeWake.notify_all();
}

void DeviceHalf::storeLoop()
{
    std::unique_lock<std::mutex> lock(m_storeMutex);
    for (;;) {
        m_storeWake.wait(lock, [this] { return m_stopStores || !m_pendingDocuments.empty(); });
        // Reached with nothing waiting only when stopping, so documents still queued are tried
        // before the thread ends.
        if (m_pendingDocuments.empty())
            return;
        const QString ip = m_pendingDocuments.begin()->first;
        const QByteArray document = m_pendingDocuments.begin()->second;
        m_pendingDocuments.erase(m_pendingDocuments.begin());
        // Set before the lock is released: the document has left the queue, and without this mark
        // a flush would take it for stored.
        m_storing = true;
        m_storingIp = ip;
        lock.unlock();
        const bool stored = storeDocument(ip, document);
        lock.lock();
        m_storing = false;
        if (!stored) {
            // Forgotten only if it is still this document's; a newer one may have been queued
            // during the transfer, and its fingerprint must stay.
            if (m_lastStored.value(ip) == QByteArray::number(fingerprint(document)))
                m_lastStored.remove(ip);
            // The device keeps the document it had (it may have been away a moment, as while
            // the server reconnects): the model is taken again at the next gathering, which
            // the next change or the flush before the next read of the device starts, so that
            // a read does not bring back what the model already changed. A newer document
            // already waiting goes instead.
            if (!m_pendingDocuments.count(ip))
                m_changed.emplace(ip, std::shared_ptr<Model::Device>());
        }
        // Wakes flushStores, which waits for an empty queue and no transfer.
        m_storeWake.notify_all();
    }
}

bool DeviceHalf::storeDocument(const QString& ip, const QByteArray& document)
{
    ControlStruct::ST_DeviceBaseInfo target;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    QString reason;
    bool ok = findTarget(ip, target, reason, code);
    PemoServerMessageProxy* client = ServerHalf::instance().proxy();
    // One store thread: the staging area holds one document at a time.
    if (ok) {
        // The document must be in the staging area before the Store record that points to it; if
        // this write fails, no record is sent.
        const LinkResult staged = DeviceLink(client, target.m_strDeviceString).writeFile(kStagingArea, document);
        ok = staged.success;
        if (!ok) {
            code = staged.errorCode();
            reason = staged.errorText();
        }
    }
    if (ok) {
        CommandOperation op;
        op.kind = CommandKind::Store;
        op.modelClass = QStringLiteral("Model::Device");
        op.objects.push_back(ObjectKey{QStringLiteral("Model::Device"), 0, kNoObjectKey});
        op.hasFileEntry = true;
        op.fileAddress = kStagingArea;
        op.fileBytes = document;
        // Channel 1 has its own mailbox, verdict register and mutex, so a store does not wait
        // behind a command on channel 0.
        ok = exchange(target, 1, CommandKind::Store, {op}, reason, code);
    }
    if (!ok) {
        qCWarning(lcControl).noquote() << "[control] the device data of" << ip << "could not be stored on the device:"
                                       << withCode(reason, code);
        report(CommandKind::Store, code);
        return false;
    }
    ++m_stores;
    return true;
}

// Waits until the queued documents have been tried, at most 5000 ms, and returns in either case
// without saying which; hasUnstoredChanges tells what is left.
void DeviceHalf::flushStores()
{
    // On the GUI thread noted changes are gathered at once instead of after the delay; the timer
    // then finds nothing more to do. On another thread only documents already queued are waited
    // for.
    if (onGuiThread())
        collectChanged();
    std::unique_lock<std::mutex> lock(m_storeMutex);
    m_storeWake.wait_for(lock, std::chrono::milliseconds(kFlushWaitMs),
                         [this] { return m_pendingDocuments.empty() && !m_storing; });
}

} // namespace detail
} // namespace control

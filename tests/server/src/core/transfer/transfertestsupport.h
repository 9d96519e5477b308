#pragma once

// Shared pieces of the request transfer tests: a recorder of the replies that leave
// the transfer, request builders, an in-process device link whose replies the test
// releases, and a fixture that runs ProtoAdapter on a DeviceLinkTable.

#include <deviceemu/emuprotocol.h>
#include <pemodeviceaccess/devicebase.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>
#include <pemoservertransfer/devicelinktable.h>
#include <pemoservertransfer/msgsendthreadmanager.h>
#include <pemoservertransfer/protoadapter.h>
#include <pemoservertransfer/transferenvironment.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <ostream>
#include <atomic>
#include <string>
#include <vector>

namespace TransferTest {

using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;
constexpr auto kWait = std::chrono::seconds(15);

struct Recorded
{
    std::string port;
    Message message;
};

// Every reply handed to the reply route, in order.
class ReplyRecorder
{
public:
    // Called with each reply as it is handed over, before it is recorded.
    std::function<void(const Message&)> onReply;

    void record(const std::string& port, Message message)
    {
        if (onReply)
            onReply(message);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replies.push_back({port, std::move(message)});
        m_changed.notify_all();
    }
    std::vector<Recorded> replies() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_replies;
    }
    bool waitFor(const std::function<bool(const std::vector<Recorded>&)>& predicate,
                 std::chrono::milliseconds timeout = kWait) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return predicate(m_replies); });
    }
    // Waits for n replies of that type for the label.
    bool waitForCount(INTER_ST::MSGType type, std::uint64_t label, std::size_t n,
                      std::chrono::milliseconds timeout = kWait) const
    {
        return waitFor([&](const std::vector<Recorded>& all) { return count(all, type, label) >= n; }, timeout);
    }
    static std::size_t count(const std::vector<Recorded>& all, INTER_ST::MSGType type, std::uint64_t label)
    {
        std::size_t n = 0;
        for (const Recorded& entry : all)
            n += entry.message->msgtype_ == type && entry.message->proxyLabelNo == label ? 1 : 0;
        return n;
    }
    std::vector<Message> of(INTER_ST::MSGType type, std::uint64_t label) const
    {
        std::vector<Message> found;
        for (const Recorded& entry : replies())
            if (entry.message->msgtype_ == type && entry.message->proxyLabelNo == label)
                found.push_back(entry.message);
        return found;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Recorded> m_replies;
};

struct Triple
{
    int package;
    int comm;
    int ack;
};

inline Triple tripleOf(const Message& message)
{
    const auto& reply = static_cast<const INTER_ST::Pemo_Response&>(*message);
    return {reply.m_errorCode.m_PackageResults, reply.m_errorCode.m_commResult, reply.m_errorCode.m_nAckResult};
}

inline bool operator==(const Triple& a, const Triple& b)
{
    return a.package == b.package && a.comm == b.comm && a.ack == b.ack;
}

inline std::ostream& operator<<(std::ostream& out, const Triple& t)
{
    return out << "(" << t.package << ", " << t.comm << ", " << t.ack << ")";
}

inline INTER_ST::ThirdGenerationCommRequest_Data frameData(std::uint8_t code, std::uint32_t address, std::size_t length,
                                                           std::uint8_t destination = 0)
{
    INTER_ST::ThirdGenerationCommRequest_Data data;
    data.code = code;
    data.destinationAddress = destination;
    data.boardAddress = {0, 0};
    data.registerUnitAddress = {static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8),
                                static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 24)};
    data.validDataLength = length;
    if (code == 1) {
        for (std::size_t i = 0; i < length; ++i)
            data.data.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    }
    return data;
}

inline std::shared_ptr<INTER_ST::ProtolData_Request> dataRequest(const std::string& client, std::uint64_t label,
                                                                 const std::string& deviceKey, std::uint8_t rw,
                                                                 std::size_t length, std::uint64_t timeout)
{
    auto request = std::make_shared<INTER_ST::ProtolData_Request>();
    request->packagekey_ = client;
    request->proxyLabelNo = label;
    request->m_strDeviceKey = deviceKey;
    request->m_timeout = timeout;
    request->m_strProtocolTag = "3rd-proto";
    request->m_nPackageRWType = rw;
    request->m_bIsRegisterAddrSelfIncreasing = true;
    request->m_request = frameData(rw, 0x00100000, length);
    return request;
}

inline std::shared_ptr<INTER_ST::ProtolDataFile_Request> fileRequest(const std::string& client, std::uint64_t label,
                                                                     const std::string& deviceKey, const std::string& path,
                                                                     bool local, std::size_t length, std::uint64_t timeout)
{
    auto request = std::make_shared<INTER_ST::ProtolDataFile_Request>();
    request->packagekey_ = client;
    request->proxyLabelNo = label;
    request->m_strDeviceKey = deviceKey;
    request->m_strFilePath = path;
    request->m_timeout = timeout;
    request->m_strProtocolTag = "3rd-proto";
    request->m_nPackageRWType = 1;
    request->m_bIsRequestLocalDevice = local;
    request->m_request = frameData(1, 0x00200000, length);
    return request;
}

inline std::shared_ptr<INTER_ST::SpecialProtolDataStartOrEnd_Request> specialRequest(const std::string& client,
                                                                                     std::uint64_t label,
                                                                                     const std::string& deviceKey, bool start,
                                                                                     std::int64_t id,
                                                                                     std::int64_t endTimeOut = 30000)
{
    auto request = std::make_shared<INTER_ST::SpecialProtolDataStartOrEnd_Request>();
    request->packagekey_ = client;
    request->proxyLabelNo = label;
    request->m_strDeviceKey = deviceKey;
    request->m_nSpecialMsgId = id;
    request->m_nStartOrEndFlag = start ? 0 : 1;
    request->m_specialEndFlagTimeOut = endTimeOut;
    return request;
}

inline std::shared_ptr<INTER_ST::ExclusiveDevice_Request> exclusiveRequest(const std::string& client, std::uint64_t label,
                                                                           const std::string& deviceKey, bool hold)
{
    auto request = std::make_shared<INTER_ST::ExclusiveDevice_Request>();
    request->packagekey_ = client;
    request->proxyLabelNo = label;
    request->m_strDeviceKey = deviceKey;
    request->m_bMakeDeviceExclusive = hold;
    return request;
}

// A device link inside the test process: frames written to it are kept, and the
// emulator's device model answers them when the test releases the answer.
class ScriptedLink : public DeviceBase
{
public:
    explicit ScriptedLink(const std::string& port, const std::string& deviceKey)
        : DeviceBase(port)
        , m_device(std::vector<DeviceEmu::CascadeIdentity>(1))
    {
        setDeviceKey(deviceKey);
        setDeviceType(INTER_ST::LINK_TYPE_LAN);
        setOpenState(true);
    }

    int onAnalyze_recvDeviceData(const std::string& bytes) override
    {
        appendReceived(bytes);
        return notifyAccesser(1);
    }
    void open() override { setOpenState(true); }
    void close() override { setOpenState(false); }
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override
    {
        return takeReceived(out, offset, length);
    }
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override
    {
        if (!isOpen())
            return 202;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_written.push_back(data.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
            m_writers.push_back(std::this_thread::get_id());
            m_changed.notify_all();
        }
        return m_writeResult;
    }

    std::vector<std::string> written()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }
    // The thread of each write.
    std::vector<std::thread::id> writers()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writers;
    }
    bool waitForWrites(std::size_t n, std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_written.size() >= n; });
    }
    // The device's reply to written frame index, with its acknowledge byte replaced.
    std::string replyTo(std::size_t index, int ack = 0)
    {
        const std::string frame = written().at(index);
        DeviceEmu::RequestRecord record;
        std::string reply = m_device.answerRequest(frame, DeviceEmu::ProtocolMode::ThirdOnly, record).value_or(std::string());
        if (!reply.empty() && ack != 0) {
            reply[2] = static_cast<char>(ack);
            DeviceEmu::sealFrame(reply);
        }
        return reply;
    }
    // Delivers bytes as the link's receive thread would.
    void deliver(const std::string& bytes) { onAnalyze_recvDeviceData(bytes); }
    void answer(std::size_t index, int ack = 0) { deliver(replyTo(index, ack)); }
    void setWriteResult(int result) { m_writeResult = result; }

private:
    DeviceEmu::DeviceState m_device;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_written;
    std::vector<std::thread::id> m_writers;
    std::atomic<int> m_writeResult{0};
};

// ProtoAdapter on a DeviceLinkTable, with every reply recorded. Each test starts with
// a fresh send-thread manager and leaves no holds behind.
class TransferFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_table = std::make_shared<DeviceLinkTable>();
        m_environment = std::make_shared<TransferEnvironment>();
        m_environment->deviceMap = m_table;
        m_environment->replyRoute = [this](const std::string& port, Message message) { m_replies.record(port, message); };
        m_environment->isLocalClient = [this](const std::string& client) { return client == m_localClient; };
        m_environment->dataFolder = ::testing::TempDir() + "transfer-data";
        m_environment->deviceOnlineCheckInterval = 5000;
        adapter()->setEnvironment(m_environment);
        adapter()->init();
    }
    void TearDown() override
    {
        adapter()->unInit();
        // The adapter outlives the fixture: it must not keep this fixture's recorder.
        adapter()->setEnvironment(std::make_shared<TransferEnvironment>());
        ClientManager& registry = ClientManager::instance();
        for (const char* client : {"clientA", "clientB", "clientC"}) {
            registry.removeClientKey_SpecialMode(client);
            registry.removeClientKey_ExclusiveAllDevice(client);
        }
    }

    static ProtoAdapter* adapter() { return ProtoAdapter::instance(); }
    std::shared_ptr<MsgSendThreadManager> manager() { return adapter()->msgSendThreadManager(); }

    // Adds a link to the table and makes its send thread.
    template <class Link>
    std::shared_ptr<Link> addLink(std::shared_ptr<Link> link)
    {
        m_table->addDevice(link);
        EXPECT_TRUE(adapter()->createMsgSendThread(link->getLinkPortDesc()));
        return link;
    }

    int distribute(Message request, int priority = 1) { return adapter()->distribute_ClientRequest(std::move(request), priority); }

    std::shared_ptr<DeviceLinkTable> m_table;
    std::shared_ptr<TransferEnvironment> m_environment;
    ReplyRecorder m_replies;
    std::string m_localClient = "clientA";
};

// The fixture with one in-process link on its own port.
constexpr char kPort[] = "127.0.0.8:5200@test";
constexpr char kDevice[] = "device-8";

class ScriptedLinkFixture : public TransferFixture
{
public:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_link = addLink(std::make_shared<ScriptedLink>(kPort, kDevice));
    }
    std::shared_ptr<ScriptedLink> m_link;
};

} // namespace TransferTest

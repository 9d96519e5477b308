// The emulated device over real links: a LanController and a ProtoStub play the
// server's transfer engine, one frame in flight at a time.

#include "rawlink.h"

#include <deviceemu/deviceemulator.h>
#include <pemodeviceaccess/devicecontroller_callbacker.h>
#include <pemodeviceaccess/lancontroller.h>
#include <pemodeviceaccess/readdevicedata_callbacker.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <condition_variable>
#include <future>
#include <iterator>
#include <set>
#include <thread>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Upper bound for the waits below. A wait returns as soon as its condition holds, so the full ten
// seconds pass only when a test is about to fail.
constexpr auto kWait = std::chrono::seconds(10);

// The server side of one link.
class LinkClient : public ReadDeviceData_CallBacker,
                   public DeviceController_CallBacker,
                   public std::enable_shared_from_this<LinkClient>
{
public:
    // The client must already be owned by a shared_ptr, because weak_from_this gives an empty
    // pointer otherwise. Both callbacks are set before open, so that nothing arriving on the fresh
    // link goes unseen.
    bool connect(const std::string& portText)
    {
        link = std::make_shared<LanController>(portText + "@Win_test_1");
        link->setDeviceAccesser(weak_from_this());
        link->setDeviceController(weak_from_this());
        link->open();
        return link->isOpen();
    }

    // Sends a register read and waits for its reply; false on no match in time.
    bool read(std::uint32_t reg, std::uint16_t length, std::chrono::milliseconds timeout = kWait)
    {
        send(reg, length);
        return waitMatched(timeout);
    }
    // Builds one read frame, makes it the request in flight and writes it without waiting. A
    // second send replaces the first request, so a later reply is matched against the newest one
    // only.
    void send(std::uint32_t reg, std::uint16_t length)
    {
        INTER_ST::ThirdGenerationCommRequest_Data r;
        // The address goes out lowest byte first: 0x102 becomes 02 01 00 00.
        r.registerUnitAddress = {static_cast<std::uint8_t>(reg), static_cast<std::uint8_t>(reg >> 8),
                                 static_cast<std::uint8_t>(reg >> 16), static_cast<std::uint8_t>(reg >> 24)};
        r.validDataLength = length;
        std::list<ST_MSGToHardDriver> frames;
        ASSERT_EQ(stub.analyze_ClientData(4096, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &r, frames, {}, false, 0, true),
                  PROTO_ANALYZE_OK);
        {
            // The request is recorded and matched is reset before the write. The reply may come in
            // on another thread right after the write, and a reset done later could wipe out its
            // match.
            std::lock_guard<std::mutex> lock(mutex);
            inFlight = frames.front();
            matched = false;
        }
        ASSERT_EQ(link->write(*inFlight.data, 0, inFlight.data->size()), 0);
    }
    // The condition is checked before sleeping, so a reply that came in between send and this call
    // still counts. Returns false when the timeout runs out first.
    bool waitMatched(std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, timeout, [&] { return matched; });
    }
    // The predicate runs with the mutex held, so it may read the counters and vectors below. It
    // must not call send or another wait, which would lock the same mutex again.
    template <typename Pred>
    bool waitUntil(Pred pred)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, kWait, pred);
    }
    // Takes no lock and follows the reply pointer unchecked, so call it only after a read or wait
    // has reported a match.
    std::string replyData()
    {
        const auto reply = stub.getReplyPackage("3rd-proto");
        return std::string(reply->data.begin(), reply->data.end());
    }

    // Sorts one arrival in three steps: reports at the front of the bytes, then the rest as the
    // reply to the request in flight, then reports the stub still holds. State changes under the
    // mutex, and waiters are woken once at the end.
    int onReceiveDeviceData() override
    {
        std::string bytes;
        link->read(bytes, 0, link->getReadBufferSize());
        std::lock_guard<std::mutex> lock(mutex);
        ++arrivals;
        arrivalsBytes.push_back(bytes);
        std::uint64_t consumed = 0;
        bool ackNeeded = false;
        std::vector<ST_DeviceAutoReportResponseInfo> pushed;
        if (stub.isAutoPushThirdPackage(bytes, consumed, ackNeeded, pushed) == PROTO_ANALYZE_OK) {
            // The reports are cut off the front so that the reply matching sees only what follows
            // them.
            bytes.erase(0, consumed);
            collect(pushed);
        }
        // inFlight has no data until the first send, so reports can arrive on a link that has
        // asked for nothing.
        if (!bytes.empty() && inFlight.data) {
            const em_ProtoAnalyze result = stub.analyze_DeviceData("3rd-proto", REQUEST_TYPE_READ_REGISTER, bytes, inFlight);
            // Failed matches are kept as well, which lets a test tell a corrupted reply from one
            // that never came.
            results.push_back(result);
            if (result == PROTO_ANALYZE_OK)
                matched = true;
        }
        // collect has moved these entries out, so the vector is emptied before it is used again;
        // otherwise the hollow entries would be collected a second time.
        pushed.clear();
        stub.takePendingReports(pushed, ackNeeded);
        collect(pushed);
        cv.notify_all();
        return 0;
    }
    // Counts losses instead of setting a flag, so a test can require exactly one.
    void deviceDisconnectCallBack(const std::string&, int) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++losses;
        cv.notify_all();
    }

    std::shared_ptr<LanController> link;
    ProtoStub stub;
    std::mutex mutex;
    std::condition_variable cv;
    ST_MSGToHardDriver inFlight;
    bool matched = false;
    // Counts callback calls, not replies: a split reply adds several, two joined replies add one.
    int arrivals = 0;
    int losses = 0;
    std::vector<std::string> arrivalsBytes;
    std::vector<em_ProtoAnalyze> results;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;

private:
    // The caller holds the mutex, since reports is shared with the waiting test thread.
    void collect(std::vector<ST_DeviceAutoReportResponseInfo>& pushed)
    {
        for (auto& report : pushed) {
            // The acknowledgement is written before the report is moved into the list, because the
            // move takes pAckFrame with it.
            if (report.bNeedAck && report.pAckFrame)
                link->write(*report.pAckFrame, 0, report.pAckFrame->size());
            reports.push_back(std::move(report));
        }
    }
};

// Gives each test its own started device and one client already connected to it.
class EmulatedDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceEmu::DeviceConfig config;
        // Port 0 lets the system pick a free port, so tests do not collide. The real port is known
        // only after start, which is why the client connects last.
        config.tcpPort = 0;
        config.discovery = false;
        device = std::make_unique<DeviceEmu::EmulatedDevice>(config);
        ASSERT_TRUE(device->start()) << device->error();
        // The digits make offsets visible: a read of 2 bytes at 0x102 returns "23".
        device->state().writeMemory(0, 0x100, "0123456789");
        client = std::make_shared<LinkClient>();
        ASSERT_TRUE(client->connect(device->portText()));
    }
    // Closes the link while client and device both still exist; the fixture's members are
    // destroyed only after this.
    void TearDown() override
    {
        if (client->link)
            client->link->close();
    }

    std::unique_ptr<DeviceEmu::EmulatedDevice> device;
    std::shared_ptr<LinkClient> client;
};

TEST_F(EmulatedDeviceTest, answersRegisterReads)
{
    ASSERT_TRUE(client->read(0x100, 10));
    EXPECT_EQ(client->replyData(), "0123456789");
    // The device's own log must agree with the client: one request, at the address asked for,
    // marked as answered.
    ASSERT_EQ(device->requests().size(), 1u);
    EXPECT_EQ(device->requests()[0].registerAddress, 0x100u);
    EXPECT_TRUE(device->requests()[0].answered);
}

TEST_F(EmulatedDeviceTest, droppedAndCorruptedRepliesDoNotMatch)
{
    device->dropReplies(1);
    client->send(0x100, 4);
    // The device must have taken the first request before corruption is switched on, so that the
    // drop hits the first reply and the corruption the second.
    ASSERT_TRUE(device->waitFor([&] { return device->requestCount() == 1; }, kWait));
    device->corruptReplies(1);
    client->send(0x100, 4);
    // The dropped reply leaves no result, so the first entry here belongs to the corrupted one.
    ASSERT_TRUE(client->waitUntil([&] { return !client->results.empty(); }));
    EXPECT_EQ(client->results.back(), PROTO_ANALYZE_NOT_MATCHED);
    // Throws away what the stub kept of the corrupted reply, so the next reply is not parsed
    // behind leftover bytes.
    client->stub.clearRecvDeviceData();
    ASSERT_TRUE(client->read(0x100, 4));
    EXPECT_EQ(client->replyData(), "0123");
    // Three requests went out, but only the corrupted reply and the good one arrived.
    EXPECT_EQ(client->arrivals, 2) << "the dropped reply never came";
}

TEST_F(EmulatedDeviceTest, aDelayedReplyArrivesLate)
{
    device->delayReplies(300);
    // The clock starts before the request is sent, so the measured time covers the whole delay.
    // Only the lower bound is checked, as a busy machine may add any amount.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client->read(0x100, 4));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(EmulatedDeviceTest, aSplitReplyIsAssembledOnce)
{
    device->splitReplies(3, 2);
    ASSERT_TRUE(client->read(0x100, 10));
    EXPECT_EQ(client->replyData(), "0123456789");
    EXPECT_GT(client->arrivals, 1);
    // Exactly one match means that no partial piece was taken for the whole reply and that the
    // finished reply was not matched twice.
    EXPECT_EQ(std::count(client->results.begin(), client->results.end(), PROTO_ANALYZE_OK), 1);
}

TEST_F(EmulatedDeviceTest, joinedRepliesArriveInOneRead)
{
    device->joinReplies(true);
    client->send(0x100, 2);
    // The first request must have reached the device before the second is sent. Its reply is held
    // back, so nothing arrives at the client that could be waited for instead.
    ASSERT_TRUE(device->waitFor([&] { return device->requestCount() == 1; }, kWait));
    client->send(0x102, 2);
    ASSERT_TRUE(client->waitMatched());
    // The second send replaced the request in flight, so of the two replies in the block only the
    // one for 0x102 matches.
    EXPECT_EQ(client->replyData(), "23");
    ASSERT_EQ(client->arrivalsBytes.size(), 1u);
    // Each reply is 20 bytes of framing plus 2 of data, so both together make 44 bytes in a single
    // arrival.
    EXPECT_EQ(client->arrivalsBytes[0].size(), 2 * 22u);
}

TEST_F(EmulatedDeviceTest, reportsPushedOnTheLinkAreFoundAndAcknowledged)
{
    // The client's connect can finish before the device has accepted the link, and a push needs an
    // open link.
    ASSERT_TRUE(device->waitFor([&] { return device->openLinkCount() == 1; }, kWait));
    ASSERT_TRUE(device->pushReportOnLink(0x10, "alarm"));
    // No read has been sent yet: the acknowledgement comes from the receive callback alone,
    // through collect.
    ASSERT_TRUE(device->waitFor([&] { return device->linkAcks().size() == 1; }, kWait));
    EXPECT_EQ(device->linkAcks()[0].size(), 38u);

    // A report written right behind a reply is not lost.
    device->appendPushedReport(true, 0x18);
    ASSERT_TRUE(client->read(0x100, 4));
    // The match does not prove that the report is in, since its bytes may come in a later arrival.
    // The first report is still in the list, so the new one has index 1.
    ASSERT_TRUE(client->waitUntil([&] { return client->reports.size() == 2; }));
    const auto& data = client->reports[1].pResponseData->data;
    // The report's text starts 18 bytes into its data.
    EXPECT_EQ(std::string(data.begin() + 18, data.end()), "joined");
    EXPECT_EQ(device->linkAcks().size(), 1u) << "code 0x18 asks for no acknowledgement";
}

TEST_F(EmulatedDeviceTest, closingTheLinkIsSeenByTheServer)
{
    device->closeAfterReplies(1);
    // The reply must still match, which shows that the device closes after sending it and not
    // before.
    ASSERT_TRUE(client->read(0x100, 4));
    ASSERT_TRUE(client->waitUntil([&] { return client->losses == 1; }));
    EXPECT_FALSE(client->link->isOpen());
    device->refuseLinks(true);
    auto second = std::make_shared<LinkClient>();
    // The result is not checked: the device accepts and then closes, so the link may or may not
    // still look open here. The loss callback is the proof.
    second->connect(device->portText());
    ASSERT_TRUE(second->waitUntil([&] { return second->losses == 1; })) << "an accepted link closed at once";
}

// A link that reads nothing while its replies pile up far beyond the socket buffers
// keeps them all, whole and in order, for when it reads; meanwhile the device goes on
// answering its other links.
TEST_F(EmulatedDeviceTest, aLinkThatReadsNothingGetsAllItsRepliesLaterAndHoldsUpNoOther)
{
    constexpr int kReads = 128;
    constexpr std::uint16_t kLength = 60000;
    // With 60020 bytes per reply, 128 replies come to 7,682,560 bytes.
    constexpr std::size_t kReplySize = 20 + kLength;
    DeviceEmuTest::RawLink stalled(device->tcpPort(), 4096);
    ASSERT_TRUE(stalled.connected);
    std::string requests;
    for (int i = 0; i < kReads; ++i)
        requests += DeviceEmuTest::registerFrame(0, 0x100, kLength);
    stalled.send(requests);

    // No device call here: the stalled link is drained before anything else can wait on
    // it. Each read of the other link is a turn of the device, the later ones while the
    // stalled link's buffers are full.
    bool otherAnswered = true;
    // Stops at the first failure, because each unanswered read costs the full ten seconds.
    for (int turn = 0; turn < 3 && otherAnswered; ++turn)
        otherAnswered = client->read(0x100, 10);
    // Not fatal, so the stalled link is still drained and checked when the other link got no
    // answer.
    EXPECT_TRUE(otherAnswered) << "the other link waited for the stalled one";

    const std::string stream = stalled.read(kReads * kReplySize);
    // Fatal, because the loop below steps through the stream in whole replies and needs its exact
    // length.
    ASSERT_EQ(stream.size(), kReads * kReplySize) << "the stalled link lost replies";
    int whole = 0;
    // Reply k must start at k * 60020 with AA 55 and carry its data from offset 18. One byte lost
    // or added would shift every later start and lower the count.
    for (std::size_t at = 0; at < stream.size(); at += kReplySize)
        whole += stream.compare(at, 2, "\xAA\x55") == 0 && stream.compare(at + 18, 10, "0123456789") == 0;
    EXPECT_EQ(whole, kReads);
    // Without an answer there is no reply to look at; the failure has been recorded above.
    if (otherAnswered) {
        EXPECT_EQ(client->replyData(), "0123456789");
    }
}

// The connected host a discovery answer names ("" for no answer).
std::string discoveredHost(std::uint16_t port)
{
    const std::string reply = DeviceEmuTest::discoveryAnswer(port);
    // An answer of any other length also gives "", as the address is read from fixed positions at
    // its end.
    if (reply.size() != 28)
        return {};
    in_addr address{};
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // octets.
    const auto octet = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(reply[i])); };
    // The address is sent lowest byte first: 01 00 00 7F gives 0x7F000001, which htonl puts in
    // network order and which prints as 127.0.0.1.
    address.s_addr = htonl(octet(24) | octet(25) << 8 | octet(26) << 16 | octet(27) << 24);
    char text[INET_ADDRSTRLEN] = {};
    return ::inet_ntop(AF_INET, &address, text, sizeof text);
}

TEST(EmulatedDeviceDiscovery, theAnswerNamesThePeerOfTheFirstLinkOrTheHostSet)
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discoveryPort = 0;
    DeviceEmu::EmulatedDevice device(config);
    ASSERT_TRUE(device.start()) << device.error();
    EXPECT_EQ(discoveredHost(device.discoveryPort()), "0.0.0.0") << "no link open";
    DeviceEmuTest::RawLink link(device.tcpPort());
    ASSERT_TRUE(link.connected);
    // The system completes the connection before the device accepts it, so asking at once could
    // still give 0.0.0.0.
    ASSERT_TRUE(device.waitFor([&] { return device.openLinkCount() == 1; }, kWait));
    EXPECT_EQ(discoveredHost(device.discoveryPort()), "127.0.0.1") << "the link's peer";
    // Set while the link is still open, so the answer has two hosts to choose from.
    device.setConnectedHost("10.1.2.3");
    EXPECT_EQ(discoveredHost(device.discoveryPort()), "10.1.2.3") << "the host set wins";
}

// A port another socket holds fails the start, and the error says which port.
TEST(EmulatedDeviceStart, aPortInUseFailsTheStartAndSaysWhich)
{
    // Each case blocks one port of one kind, with the start of the error text expected for it.
    const struct
    {
        int type;
        const char* address;
        const char* said;
    } cases[] = {{SOCK_STREAM, "127.0.0.1", "tcp 127.0.0.1:"}, {SOCK_DGRAM, "0.0.0.0", "discovery port "}};
    for (const auto& c : cases) {
        const int holder = ::socket(AF_INET, c.type, 0);
        sockaddr_in address = DeviceEmuTest::loopback(0);
        ::inet_pton(AF_INET, c.address, &address.sin_addr);
        ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (c.type == SOCK_STREAM) {
            // On Linux a listening socket holds its port even against a socket that uses
            // SO_REUSEADDR.
            ASSERT_EQ(::listen(holder, 1), 0);
        }
        // The holder was bound to port 0, so the port it really got has to be read back.
        socklen_t size = sizeof address;
        ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size);
        const std::uint16_t port = ntohs(address.sin_port);
        DeviceEmu::DeviceConfig config;
        // The other port stays 0, so the held port is the one that can make the start fail.
        config.tcpPort = c.type == SOCK_STREAM ? port : 0;
        config.discoveryPort = c.type == SOCK_DGRAM ? port : 0;
        DeviceEmu::EmulatedDevice device(config);
        EXPECT_FALSE(device.start()) << c.said;
        EXPECT_EQ(device.error().rfind(c.said + std::to_string(port), 0), 0u) << device.error();
        ::close(holder);
    }
}

// A wait for something that never comes gives up at its deadline, also on a device whose
// thread has stopped (or never ran) and so wakes nobody. The wait runs on a thread of its
// own that keeps the device alive, so a wait that never ends fails the test instead of
// hanging it.
TEST(EmulatedDeviceWait, aWaitForWhatNeverComesEndsAtItsDeadline)
{
    for (const char* how : {"running", "stopped", "never started"}) {
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discovery = false;
        auto device = std::make_shared<DeviceEmu::EmulatedDevice>(config);
        if (std::string(how) != "never started") {
            ASSERT_TRUE(device->start()) << device->error();
        }
        if (std::string(how) == "stopped")
            device->stop();
        // Shared with the thread, because the test may fail and return while the wait is still
        // running.
        auto outcome = std::make_shared<std::promise<bool>>();
        std::future<bool> ended = outcome->get_future();
        // Detached and not joined: a join would hang on a wait that never ends, and destroying a
        // joinable thread ends the program.
        std::thread([device, outcome] {
            outcome->set_value(device->waitFor([] { return false; }, std::chrono::milliseconds(100)));
        }).detach();
        // Two limits are at work: the device's wait should give up after 100 ms, and the test
        // allows ten seconds for that to happen.
        ASSERT_EQ(ended.wait_for(kWait), std::future_status::ready) << how << ": the wait did not end";
        EXPECT_FALSE(ended.get()) << how;
    }
}

TEST(EmulatedDeviceReports, autoReportsGoOutOverUdpAndTheirAcksAreKept)
{
    // This socket plays the server's report port: it receives the report and later sends the
    // acknowledgement.
    const int listener = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    DeviceEmu::DeviceConfig config;
    config.address = "127.0.0.2";
    config.tcpPort = 0;
    config.discovery = false;
    config.reportPort = ntohs(address.sin_port);
    DeviceEmu::EmulatedDevice device(config);
    ASSERT_TRUE(device.start()) << device.error();
    ASSERT_TRUE(device.sendAutoReport(0x10, "temperature"));

    pollfd entry{listener, POLLIN, 0};
    // recvfrom would block forever if no report came; poll limits the wait to ten seconds.
    ASSERT_EQ(::poll(&entry, 1, 10000), 1);
    char block[4096];
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    // The sender's address is kept because the acknowledgement goes back to the socket the report
    // came from.
    const ssize_t count = ::recvfrom(listener, block, sizeof block, 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    ASSERT_GT(count, 0);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &sender.sin_addr, text, sizeof text);
    EXPECT_STREQ(text, "127.0.0.2");
    std::string bytes(block, static_cast<std::size_t>(count));
    ProtoStub stub;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    stub.analyze_DeviceReportData(bytes, "3rdKorvo-proto", reports);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].pAckFrame);
    ::sendto(listener, reports[0].pAckFrame->data(), reports[0].pAckFrame->size(), 0,
             reinterpret_cast<sockaddr*>(&sender), senderSize);
    // The device takes in the acknowledgement some time after sendto returns, so its arrival is
    // waited for.
    EXPECT_TRUE(device.waitFor([&] { return device.reportAcks().size() == 1; }, kWait));
    ::close(listener);
}

// Devices on one address with TCP and discovery ports the system picks.
DeviceEmu::DeviceConfig freePortsConfig()
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discoveryPort = 0;
    return config;
}

TEST(DeviceEmulator, manyDevicesOnOneAddressAnswerWithTheirOwnIdentity)
{
    const DeviceEmu::DeviceConfig config = freePortsConfig();
    DeviceEmu::DeviceEmulator emulator;
    ASSERT_TRUE(emulator.start(3, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts)) << emulator.error();
    // A set drops duplicates, so three entries at the end mean that no two devices gave the same
    // serial.
    std::set<std::string> serials;
    for (std::size_t i = 0; i < emulator.size(); ++i) {
        auto client = std::make_shared<LinkClient>();
        ASSERT_TRUE(client->connect(emulator.device(i).portText()));
        ASSERT_TRUE(client->read(DeviceEmu::kCascadeRegister, 68));
        // The serial is the 8 bytes from offset 22 of the 68 bytes read.
        serials.insert(client->replyData().substr(22, 8));
        client->link->close();
    }
    EXPECT_EQ(serials.size(), 3u);
    EXPECT_NE(emulator.discoveryPort(), 0);
}

// A device that cannot take its port fails the whole start: the caller is told, and
// the devices started before it are gone.
TEST(DeviceEmulator, aDeviceThatCannotStartFailsTheStartAndLeavesNoDevices)
{
    DeviceEmu::DeviceConfig config = freePortsConfig();
    DeviceEmu::DeviceEmulator first;
    ASSERT_TRUE(first.start(1, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts)) << first.error();

    // The first emulator lives until the end of the test and keeps this port taken while the
    // second tries to start.
    config.tcpPort = first.device(0).tcpPort();
    DeviceEmu::DeviceEmulator second;
    EXPECT_FALSE(second.start(1, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts));
    EXPECT_FALSE(second.error().empty());
    EXPECT_EQ(second.size(), 0u);
}

// Device and cascade position both count from one in the name the device table shows;
// serial and MAC keep every (device, position) pair apart.
TEST(DeviceEmulator, numberedIdentitiesNameDeviceAndPositionFromOneAndStayDistinct)
{
    DeviceEmu::CascadeIdentity base;
    base.name = "Wall";
    // Indexes count from zero and names from one: index 299 with position 2 gives "Wall 300-3".
    const struct {
        std::size_t index, position;
        const char* name;
    } cases[] = {{0, 0, "Wall 1-1"}, {0, 1, "Wall 1-2"}, {1, 0, "Wall 2-1"}, {299, 2, "Wall 300-3"}};
    std::set<std::array<std::uint8_t, 8>> serials;
    std::set<std::array<std::uint8_t, 6>> macs;
    for (const auto& c : cases) {
        const auto identity = DeviceEmu::DeviceEmulator::numberedIdentity(c.index, c.position, base);
        EXPECT_EQ(identity.name, c.name);
        serials.insert(identity.serial);
        macs.insert(identity.mac);
    }
    // The sets are as large as the table only if no serial and no MAC occurs twice, including
    // between positions of one device.
    EXPECT_EQ(serials.size(), std::size(cases));
    EXPECT_EQ(macs.size(), std::size(cases));
}

} // namespace

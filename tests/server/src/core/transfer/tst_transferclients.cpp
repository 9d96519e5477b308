// Several clients on one emulated device over a real TCP link: one of them cancels
// while its request is in service and two more of it wait; each of its requests is
// answered once and the waiting ones never reach the device, while the others are
// served in order as if it had never been there.

#include "transfertestsupport.h"

#include <deviceemu/emulateddevice.h>
#include <pemodeviceaccess/lancontroller.h>

#include <map>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

const char kEmulated[] = "emulated-clients";

class SeveralClients : public TransferFixture
{
public:
    void SetUp() override
    {
        TransferFixture::SetUp();
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discovery = false;
        config.protocol = DeviceEmu::ProtocolMode::ThirdOnly;
        m_device = std::make_unique<DeviceEmu::EmulatedDevice>(config);
        ASSERT_TRUE(m_device->start()) << m_device->error();
        m_link = std::make_shared<LanController>(m_device->portText() + "@test");
        m_link->setDeviceKey(kEmulated);
        m_link->setMaxHugePacketLen(64);
        m_link->open();
        ASSERT_TRUE(m_link->isOpen());
        addLink(m_link);
    }
    void TearDown() override
    {
        TransferFixture::TearDown();
        if (m_link)
            m_link->close();
        if (m_device)
            m_device->stop();
    }

    std::unique_ptr<DeviceEmu::EmulatedDevice> m_device;
    std::shared_ptr<LanController> m_link;
};

} // namespace

TEST_F(SeveralClients, oneClientCancelsWhileServedAndTheOthersAreAnsweredInOrder)
{
    // Each request asks for its own length, so the device's record tells them apart.
    struct Queued
    {
        const char* client;
        std::uint64_t label;
    };
    const Queued queued[] = {{"clientA", 1}, {"clientB", 2}, {"clientC", 3}, {"clientB", 4},
                             {"clientA", 5}, {"clientB", 6}, {"clientC", 7}};
    // The device holds every reply a while, so that B's first request is still in service
    // when B cancels.
    m_device->delayReplies(500);
    for (const Queued& q : queued)
        ASSERT_EQ(distribute(dataRequest(q.client, q.label, kEmulated, 0, 2 * q.label, 5000)), 0) << q.label;
    ASSERT_TRUE(m_device->waitFor([&] { return m_device->requestCount() >= 2; }, kWait));
    adapter()->clearClientAllRequstMsg("clientB");

    for (const Queued& q : queued)
        ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, q.label, 1)) << q.label;

    // One final reply each, the served ones in the order queued; B's are answered as
    // cancelled, and its two waiting ones never reach the device.
    std::vector<std::uint64_t> order;
    std::map<std::uint64_t, std::vector<Triple>> triples;
    for (const Recorded& r : m_replies.replies()) {
        if (r.message->msgtype_ != MSG_PROTOL_DATA_RESPONSE)
            continue;
        const std::uint64_t label = r.message->proxyLabelNo;
        if (std::string(queued[label - 1].client) != "clientB")
            order.push_back(label);
        triples[label].push_back(tripleOf(r.message));
        EXPECT_EQ(r.message->packagekey_, queued[label - 1].client) << label;
    }
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 3, 5, 7}));
    for (const Queued& q : queued) {
        const Triple expected = std::string(q.client) == "clientB" ? Triple{252, 7, 255} : Triple{0, 1, 0};
        EXPECT_EQ(triples[q.label], std::vector<Triple>{expected}) << q.label;
    }

    std::vector<std::uint32_t> lengths;
    for (const DeviceEmu::RequestRecord& record : m_device->requests())
        lengths.push_back(record.length);
    EXPECT_EQ(lengths, (std::vector<std::uint32_t>{2, 4, 6, 10, 14}));
}

// The request path end to end against emulated devices on loopback: ProtoAdapter,
// the port's send queue, the transfer engine and a TCP device link.

#include "transfertestsupport.h"

#include <deviceemu/emulateddevice.h>
#include <pemodeviceaccess/lancontroller.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

const char kDevice[] = "emulated-1";

class EmulatorTransfer;

struct EmulatorCase
{
    const char* name;
    std::function<void(EmulatorTransfer&)> run;
};

class EmulatorTransfer : public TransferFixture, public ::testing::WithParamInterface<EmulatorCase>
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
        m_link->setDeviceKey(kDevice);
        m_link->setMaxHugePacketLen(64);
        m_link->open();
        ASSERT_TRUE(m_link->isOpen());
        addLink(m_link);
    }
    void TearDown() override
    {
        TransferFixture::TearDown();
        m_link->close();
        m_device->stop();
    }

    Message finalOf(MSGType type, std::uint64_t label)
    {
        EXPECT_TRUE(m_replies.waitForCount(type, label, 1)) << "label " << label;
        const std::vector<Message> finals = m_replies.of(type, label);
        return finals.empty() ? nullptr : finals.front();
    }
    Message dataFinal(std::uint64_t label) { return finalOf(MSG_PROTOL_DATA_RESPONSE, label); }
    bool waitForDeviceRequests(std::size_t n)
    {
        return m_device->waitFor([&] { return m_device->requestCount() >= n; }, kWait);
    }

    std::unique_ptr<DeviceEmu::EmulatedDevice> m_device;
    std::shared_ptr<LanController> m_link;
};

using Clock = std::chrono::steady_clock;

void PrintTo(const EmulatorCase& c, std::ostream* out)
{
    *out << c.name;
}

void multiFrameWriteReportsProgress(EmulatorTransfer& t)
{
    auto request = dataRequest("clientA", 1, kDevice, 1, 256, 3000);
    ASSERT_EQ(t.distribute(request), 0);
    const Message final = t.dataFinal(1);
    ASSERT_TRUE(final);
    EXPECT_EQ(tripleOf(final), (Triple{0, 1, 0}));
    std::vector<int> percents;
    for (const Message& m : t.m_replies.of(MSG_PROTOL_DATA_DOING_RESPONSE, 1))
        percents.push_back(static_cast<const ProtolDataDoing_Response&>(*m).m_process);
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75}));
    // Progress first, the final reply last.
    EXPECT_EQ(t.m_replies.replies().back().message->msgtype_, MSG_PROTOL_DATA_RESPONSE);
    const std::string stored = t.m_device->state().readMemory(0, 0x00100000, 256);
    EXPECT_EQ(stored, std::string(request->m_request.data.begin(), request->m_request.data.end()));
}

void silentDeviceTimesOut(EmulatorTransfer& t)
{
    t.m_device->dropReplies(-1);
    const auto start = Clock::now();
    ASSERT_EQ(t.distribute(dataRequest("clientA", 2, kDevice, 0, 8, 3000)), 0);
    const Message final = t.dataFinal(2);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    ASSERT_TRUE(final);
    EXPECT_EQ(tripleOf(final), (Triple{252, 5, 255}));
    EXPECT_GE(elapsed, 2900);
    EXPECT_LT(elapsed, 10000);
}

void clientCancelAnswersAtOnce(EmulatorTransfer& t)
{
    t.m_device->dropReplies(-1);
    ASSERT_EQ(t.distribute(dataRequest("clientA", 3, kDevice, 0, 8, 60000)), 0);
    ASSERT_TRUE(t.waitForDeviceRequests(1));
    const auto start = Clock::now();
    ProtoAdapter::instance()->clearClientAllRequstMsg("clientA");
    const Message final = t.dataFinal(3);
    ASSERT_TRUE(final);
    EXPECT_EQ(tripleOf(final), (Triple{252, 7, 255}));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

void specialModeOfAnotherClient(EmulatorTransfer& t)
{
    ASSERT_EQ(t.distribute(specialRequest("clientA", 4, kDevice, true, 4711)), 0);
    EXPECT_EQ(t.distribute(dataRequest("clientB", 5, kDevice, 0, 8, 3000)), 213);
    const Message refused = t.dataFinal(5);
    ASSERT_TRUE(refused);
    EXPECT_EQ(tripleOf(refused), (Triple{54, 1, 255}));
    EXPECT_EQ(static_cast<const Pemo_Response&>(*refused).m_errorCode.m_strMsg, "4711");
    ASSERT_EQ(t.distribute(dataRequest("clientA", 6, kDevice, 0, 8, 3000)), 0);
    EXPECT_EQ(tripleOf(t.dataFinal(6)), (Triple{0, 1, 0}));
    EXPECT_EQ(t.m_device->requestCount(), 1u);
}

void exclusiveHolds(EmulatorTransfer& t)
{
    EXPECT_EQ(t.distribute(exclusiveRequest("clientA", 7, kDevice, true)), 0);
    EXPECT_EQ(t.distribute(exclusiveRequest("clientB", 8, kDevice, true)), 216);
    EXPECT_EQ(t.distribute(exclusiveRequest("clientB", 9, kDevice, false)), 1);
    EXPECT_EQ(tripleOf(t.finalOf(MSG_EXCLUSIVE_DEVICE_RESPONSE, 8)), (Triple{14, 7, 255}));
    EXPECT_EQ(t.distribute(dataRequest("clientB", 10, kDevice, 0, 8, 3000)), 213);
    EXPECT_EQ(tripleOf(t.dataFinal(10)), (Triple{54, 1, 255}));
}

void combinationBecomesFlaggedSubRequests(EmulatorTransfer& t)
{
    auto combination = std::make_shared<CombinationPackage_Request>();
    combination->packagekey_ = "clientA";
    combination->proxyLabelNo = 11;
    combination->m_listDataRequest.push_back(*dataRequest("clientA", 12, kDevice, 1, 8, 3000));
    combination->m_listDataRequest.push_back(*dataRequest("clientA", 13, kDevice, 0, 8, 3000));
    combination->m_listFileRequest.push_back(*fileRequest("clientA", 14, kDevice, "remote.bin", false, 16, 3000));
    ASSERT_EQ(t.distribute(combination), 0);
    const Message finals[] = {t.dataFinal(12), t.dataFinal(13), t.finalOf(MSG_PROTOL_DATA_FILE_RESPONSE, 14)};
    for (const Message& final : finals) {
        ASSERT_TRUE(final);
        EXPECT_TRUE(final->bIsSubPackageOfCombination);
        EXPECT_EQ(tripleOf(final), (Triple{0, 1, 0}));
    }
    const std::vector<DeviceEmu::RequestRecord> served = t.m_device->requests();
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[0].code, 1);
    EXPECT_EQ(served[1].code, 0);
    EXPECT_EQ(served[2].registerAddress, 0x00200000u);
    EXPECT_TRUE(t.m_replies.of(MSG_COMBINATION_PACKAGE_RESPONSE, 11).empty());
}

void teardownAnswersEveryQueuedRequest(EmulatorTransfer& t)
{
    t.m_device->delayReplies(200);
    for (std::uint64_t label = 20; label < 30; ++label)
        ASSERT_EQ(t.distribute(dataRequest("clientA", label, kDevice, 0, 8, 3000)), 0);
    ASSERT_TRUE(t.waitForDeviceRequests(1));
    EXPECT_TRUE(ProtoAdapter::instance()->destroyMsgSendThread(t.m_link->getLinkPortDesc()));
    for (std::uint64_t label = 20; label < 30; ++label)
        ASSERT_TRUE(t.dataFinal(label));
    // Requests after the tear-down find no send thread and are refused at once.
    EXPECT_EQ(t.distribute(dataRequest("clientA", 30, kDevice, 0, 8, 3000)), 8);
    EXPECT_EQ(tripleOf(t.dataFinal(30)), (Triple{9, 7, 255}));
    const std::vector<Recorded> all = t.m_replies.replies();
    for (std::uint64_t label = 20; label < 30; ++label)
        EXPECT_EQ(ReplyRecorder::count(all, MSG_PROTOL_DATA_RESPONSE, label), 1u) << label;
}

void replyTimeOutAndCancelTogether(EmulatorTransfer& t)
{
    // The device answers just when the time-out falls due and the client cancels then.
    constexpr std::uint64_t kTimeOut = 250;
    t.m_device->delayReplies(static_cast<int>(kTimeOut));
    for (std::uint64_t label = 40; label < 48; ++label) {
        const auto sent = Clock::now();
        ASSERT_EQ(t.distribute(dataRequest("clientA", label, kDevice, 0, 8, kTimeOut)), 0);
        std::this_thread::sleep_until(sent + std::chrono::milliseconds(kTimeOut - 5 + (label % 4) * 4));
        ProtoAdapter::instance()->clearClientAllRequstMsg("clientA");
        ASSERT_TRUE(t.dataFinal(label));
    }
    t.m_device->delayReplies(0);
    ASSERT_EQ(t.distribute(dataRequest("clientB", 49, kDevice, 0, 8, 3000)), 0);
    ASSERT_TRUE(t.dataFinal(49));
    const std::vector<Recorded> all = t.m_replies.replies();
    for (std::uint64_t label = 40; label < 48; ++label) {
        EXPECT_EQ(ReplyRecorder::count(all, MSG_PROTOL_DATA_RESPONSE, label), 1u) << label;
        EXPECT_EQ(ReplyRecorder::count(all, MSG_PROTOL_DATA_DOING_RESPONSE, label), 0u) << label;
    }
}

std::shared_ptr<ProtolDataImageRequest> pictureRequest(std::uint64_t label, const std::string& path, std::uint8_t rw,
                                                      std::uint32_t address)
{
    auto request = std::make_shared<ProtolDataImageRequest>();
    request->packagekey_ = "clientA";
    request->proxyLabelNo = label;
    request->m_strDeviceKey = kDevice;
    request->m_strFilePath = path;
    request->m_timeout = 3000;
    request->m_strProtocolTag = "3rd-proto";
    request->m_nPackageRWType = rw;
    request->m_bIsRequestLocalDevice = true;
    request->m_nImageFormat = QImage::Format_RGB888;
    request->m_request = frameData(rw, address, 0);
    return request;
}

// A local picture write sends the picture's pixels in the asked format (rows without
// padding); a local picture read saves the encoded picture the device sends to the file.
void localPicturesGoBothWays(EmulatorTransfer& t)
{
    const std::string folder = t.m_environment->dataFolder;
    std::filesystem::create_directories(folder);
    QImage picture(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x + 1, 60 * y + 2, 9 * x + y + 3));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/logo.png")));
    ASSERT_EQ(t.distribute(pictureRequest(50, "logo.png", 1, 0x00300000)), 0);
    EXPECT_EQ(tripleOf(t.finalOf(MSG_PROTOL_DATA_IMAGE_RESPONSE, 50)), (Triple{0, 1, 0}));
    std::string pixels;
    for (int y = 0; y < picture.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), static_cast<std::size_t>(picture.width() * 3));
    EXPECT_EQ(t.m_device->state().readMemory(0, 0x00300000, pixels.size() + 4), pixels + std::string(4, '\0'));

    QByteArray encoded;
    QBuffer buffer(&encoded);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    t.m_device->state().writeMemory(0, 0x00400000, encoded.toStdString());
    // A local read takes its size from the file already at the path.
    std::ofstream(folder + "/shot.png", std::ios::binary) << std::string(static_cast<std::size_t>(encoded.size()), 'x');
    ASSERT_EQ(t.distribute(pictureRequest(51, "shot.png", 0, 0x00400000)), 0);
    EXPECT_EQ(tripleOf(t.finalOf(MSG_PROTOL_DATA_IMAGE_RESPONSE, 51)), (Triple{0, 1, 0}));
    const QImage saved(QString::fromStdString(folder + "/shot.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB888), picture);
}

const EmulatorCase kCases[] = {
    {"multiFrameWriteReportsProgress", multiFrameWriteReportsProgress},
    {"silentDeviceTimesOut", silentDeviceTimesOut},
    {"clientCancelAnswersAtOnce", clientCancelAnswersAtOnce},
    {"specialModeOfAnotherClient", specialModeOfAnotherClient},
    {"exclusiveHolds", exclusiveHolds},
    {"combinationBecomesFlaggedSubRequests", combinationBecomesFlaggedSubRequests},
    {"teardownAnswersEveryQueuedRequest", teardownAnswersEveryQueuedRequest},
    {"replyTimeOutAndCancelTogether", replyTimeOutAndCancelTogether},
    {"localPicturesGoBothWays", localPicturesGoBothWays},
};

} // namespace

TEST_P(EmulatorTransfer, behaves)
{
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(RequestPath, EmulatorTransfer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EmulatorCase>& info) { return std::string(info.param.name); });

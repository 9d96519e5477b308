// Request distribution where the port's send queue refuses a request, and combinations
// split into their element requests.

#include "transfertestsupport.h"

#include <pemodeviceaccess/devicebase.h>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

using ProtoAdapterQueueTest = ScriptedLinkFixture;

// A device the map knows whose port has no send thread.
constexpr char kThreadlessPort[] = "127.0.0.9:5200@test";
constexpr char kThreadlessDevice[] = "device-9";

} // namespace

TEST_F(ProtoAdapterQueueTest, aPortWithoutSendThreadRefusesEachRequestWithItsOwnReply)
{
    // Adding the link to the device table makes the lookup by device key succeed, but starts no
    // send thread. The request therefore passes the field and port checks and fails only when it
    // is to be queued.
    m_table->addDevice(std::make_shared<ScriptedLink>(kThreadlessPort, kThreadlessDevice));

    auto data = dataRequest("clientA", 100, kThreadlessDevice, 0, 4, 1000);
    // Set so that the reply below can be seen to carry the source of its request.
    data->msgSourceType_ = MSG_SOURCE_DEVICE_NAME;
    EXPECT_EQ(distribute(data), MsgSendThreadManager::kNoSendThread);
    {
        const std::vector<Message> replies = m_replies.of(MSG_PROTOL_DATA_RESPONSE, 100);
        ASSERT_EQ(replies.size(), 1u);
        const auto& reply = static_cast<const ProtolData_Response&>(*replies[0]);
        // An unknown device key gives {6, 7, 255}; the leading 9 tells the client that the device
        // is known but its queue did not take the request.
        EXPECT_EQ(tripleOf(replies[0]), (Triple{9, 7, 255}));
        EXPECT_EQ(reply.packagekey_, "clientA");
        EXPECT_EQ(reply.msgSourceType_, MSG_SOURCE_DEVICE_NAME);
        EXPECT_EQ(reply.m_strDeviceKey, kThreadlessDevice);
        EXPECT_EQ(reply.m_nPackageRWType, 0);
        // The text is filled when another client's hold is the reason, where it carries the
        // holder's id. There is no holder here.
        EXPECT_TRUE(reply.m_errorCode.m_strMsg.empty());
    }

    // clientB is remote: its file and picture requests pass the file rule and reach the queue.
    auto file = fileRequest("clientB", 101, kThreadlessDevice, "f.bin", true, 4, 1000);
    auto image = std::make_shared<ProtolDataImageRequest>();
    // Copies just the file request part into the picture request. The copy includes msgtype_, so
    // the type has to be set again afterwards; otherwise the message would be distributed as a
    // plain file request.
    static_cast<ProtolDataFile_Request&>(*image) = *fileRequest("clientB", 102, kThreadlessDevice, "p.png", true, 4, 1000);
    image->msgtype_ = MSG_PROTOL_DATA_IMAGE_REQUEST;
    const struct {
        std::shared_ptr<ProtolDataFile_Request> request;
        MSGType replyType;
        // Both requests were built as local, but distribute clears that flag for the remote
        // clientB. The picture reply therefore shows false, while the file reply shows true
        // without regard to the request.
        bool localInReply;
    } files[] = {
        // A file reply keeps its default local flag; a picture reply takes the request's.
        {file, MSG_PROTOL_DATA_FILE_RESPONSE, true},
        {image, MSG_PROTOL_DATA_IMAGE_RESPONSE, false},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.request->m_strFilePath);
        // The port is in the table, yet the result is kUnknownPort, the same as for a file request
        // whose device is unknown. Only the triple, {51, 7, 255} against {5, 4, 255}, tells the
        // two apart.
        EXPECT_EQ(distribute(c.request), ProtoAdapter::kUnknownPort);
        const std::vector<Message> replies = m_replies.of(c.replyType, c.request->proxyLabelNo);
        ASSERT_EQ(replies.size(), 1u);
        const auto& reply = static_cast<const ProtolDataFile_Response&>(*replies[0]);
        EXPECT_EQ(tripleOf(replies[0]), (Triple{51, 7, 255}));
        EXPECT_EQ(reply.packagekey_, "clientB");
        // This refusal puts the port into the device key field, unlike the data and IP change
        // refusals, which return the device key.
        EXPECT_EQ(reply.m_strDeviceKey, kThreadlessPort);
        EXPECT_EQ(reply.m_filePath, c.request->m_strFilePath);
        EXPECT_EQ(reply.m_strProtocolTag, "3rd-proto");
        EXPECT_EQ(reply.m_nPackageRWType, 1);
        EXPECT_EQ(reply.m_bIsRequestLocalDevice, c.localInReply);
    }

    auto modify = std::make_shared<ModifyDeviceIp_Request>();
    modify->packagekey_ = "clientA";
    modify->proxyLabelNo = 103;
    modify->m_strDeviceKey = kThreadlessDevice;
    // An IP change without a new address would be refused by the field check and not get as far as
    // the queue.
    modify->m_strNewIpAddr = "10.0.0.9";
    modify->m_strProtocolTag = "3rd-proto";
    modify->m_nPackageRWType = 1;
    EXPECT_EQ(distribute(modify), MsgSendThreadManager::kNoSendThread);
    {
        const std::vector<Message> replies = m_replies.of(MSG_MODIFY_DEVICE_IP_RESPONSE, 103);
        ASSERT_EQ(replies.size(), 1u);
        const auto& reply = static_cast<const ModifyDeviceIp_Response&>(*replies[0]);
        // The IP change returns kNoSendThread as the data request does, but its reply carries the
        // 51 of the file requests and not the 9.
        EXPECT_EQ(tripleOf(replies[0]), (Triple{51, 7, 255}));
        EXPECT_EQ(reply.m_strDeviceKey, kThreadlessDevice);
        EXPECT_EQ(reply.m_strNewIpAddr, "10.0.0.9");
        EXPECT_EQ(reply.m_nPackageRWType, 1);
    }

    // Every refusal went to the port it named; nothing reached a device.
    for (const Recorded& entry : m_replies.replies()) {
        EXPECT_EQ(entry.port, kThreadlessPort);
    }
    EXPECT_TRUE(m_link->written().empty());
}

TEST_F(ProtoAdapterQueueTest, combinationElementsAreHandledInOrderAndMarkedAsElements)
{
    // The lists hold their elements by value, so the requests below are copied out of the helpers'
    // shared pointers. Changes that distribute makes to an element do not show in those originals.
    const auto combination = [](std::vector<ProtolData_Request> data, std::vector<ProtolDataFile_Request> files) {
        auto request = std::make_shared<CombinationPackage_Request>();
        request->packagekey_ = "clientB";
        request->proxyLabelNo = 110;
        request->m_listDataRequest = std::move(data);
        request->m_listFileRequest = std::move(files);
        return request;
    };
    // Each combination gets one element that is refused and one that is queued, in opposite order,
    // so that the result can be traced to the element handled last.
    const ProtolData_Request refusedData = *dataRequest("clientB", 111, "nobody", 0, 4, 1000);
    const ProtolData_Request queuedData = *dataRequest("clientB", 112, kDevice, 0, 4, 5000);
    const ProtolDataFile_Request refusedFile = *fileRequest("clientB", 113, "nobody", "f.bin", false, 4, 1000);
    const ProtolDataFile_Request queuedFile = *fileRequest("clientB", 114, kDevice, "f.bin", false, 4, 5000);

    // The result is that of the element handled last: the files come after the data.
    EXPECT_EQ(distribute(combination({refusedData}, {queuedFile})), ProtoAdapter::kOk);
    EXPECT_EQ(distribute(combination({queuedData}, {refusedFile})), ProtoAdapter::kUnknownPort);

    const std::vector<Message> dataRefusal = m_replies.of(MSG_PROTOL_DATA_RESPONSE, 111);
    ASSERT_EQ(dataRefusal.size(), 1u);
    EXPECT_EQ(tripleOf(dataRefusal[0]), (Triple{6, 7, 255}));
    // The test does not set this mark on any element, so it must come from the splitting and be
    // carried over into the reply.
    EXPECT_TRUE(dataRefusal[0]->bIsSubPackageOfCombination);
    const std::vector<Message> fileRefusal = m_replies.of(MSG_PROTOL_DATA_FILE_RESPONSE, 113);
    ASSERT_EQ(fileRefusal.size(), 1u);
    EXPECT_EQ(tripleOf(fileRefusal[0]), (Triple{5, 4, 255}));
    EXPECT_TRUE(fileRefusal[0]->bIsSubPackageOfCombination);
    // The combination itself is not answered here.
    EXPECT_TRUE(m_replies.of(MSG_COMBINATION_PACKAGE_RESPONSE, 110).empty());

    // Both queued elements reach the device, file first, and are answered as elements.
    for (std::size_t i = 0; i < 2; ++i) {
        // The second frame is waited for only after the first has been answered, so the loop also
        // works if the next element is held back until then.
        ASSERT_TRUE(m_link->waitForWrites(i + 1));
        m_link->answer(i);
    }
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_FILE_RESPONSE, 114, 1));
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 112, 1));
    // Both replies have been waited for above, so back() has an element to return.
    for (const auto& [type, label] : {std::make_pair(MSG_PROTOL_DATA_FILE_RESPONSE, 114), std::make_pair(MSG_PROTOL_DATA_RESPONSE, 112)}) {
        const Message reply = m_replies.of(type, label).back();
        EXPECT_EQ(tripleOf(reply), (Triple{0, 1, 0})) << label;
        EXPECT_TRUE(reply->bIsSubPackageOfCombination) << label;
    }
}

// Each field a request needs is checked on its own, before its port is looked at.
TEST_F(ProtoAdapterQueueTest, eachMissingFieldRefusesTheRequestAsInvalid)
{
    // Each row spoils one field of a request that names an existing device with a working port.
    // The triple is the same for all of them, but the file rows return kUnknownPort where the
    // others return kInvalid.
    const struct {
        const char* name;
        std::function<Message()> request;
        int result;
        MSGType replyType;
    } cases[] = {
        {"file with read/write code 2",
         [] {
             auto request = fileRequest("clientB", 120, kDevice, "f.bin", false, 4, 1000);
             request->m_nPackageRWType = 2;
             return request;
         },
         ProtoAdapter::kUnknownPort, MSG_PROTOL_DATA_FILE_RESPONSE},
        {"file without protocol tag",
         [] {
             auto request = fileRequest("clientB", 121, kDevice, "f.bin", false, 4, 1000);
             // The helper fills the tag in, so it has to be removed again to get a request without
             // one.
             request->m_strProtocolTag.clear();
             return request;
         },
         ProtoAdapter::kUnknownPort, MSG_PROTOL_DATA_FILE_RESPONSE},
        {"data without protocol tag",
         [] {
             auto request = dataRequest("clientB", 122, kDevice, 0, 4, 1000);
             request->m_strProtocolTag.clear();
             return request;
         },
         ProtoAdapter::kInvalid, MSG_PROTOL_DATA_RESPONSE},
        {"exclusive hold without device key", [] { return exclusiveRequest("clientB", 123, "", true); },
         ProtoAdapter::kInvalid, MSG_EXCLUSIVE_DEVICE_RESPONSE},
        {"exclusive release without device key", [] { return exclusiveRequest("clientB", 124, "", false); },
         ProtoAdapter::kInvalid, MSG_EXCLUSIVE_DEVICE_RESPONSE},
        {"exclusive hold without client key", [] { return exclusiveRequest("", 125, kDevice, true); },
         ProtoAdapter::kInvalid, MSG_EXCLUSIVE_DEVICE_RESPONSE},
        {"IP change with read/write code 2",
         [] {
             auto request = std::make_shared<ModifyDeviceIp_Request>();
             request->packagekey_ = "clientB";
             request->proxyLabelNo = 126;
             request->m_strDeviceKey = kDevice;
             // The address is given here, so the read/write code is the only thing left to object
             // to.
             request->m_strNewIpAddr = "10.0.0.9";
             request->m_strProtocolTag = "3rd-proto";
             request->m_nPackageRWType = 2;
             return request;
         },
         ProtoAdapter::kInvalid, MSG_MODIFY_DEVICE_IP_RESPONSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Message request = c.request();
        EXPECT_EQ(distribute(request), c.result);
        const std::vector<Message> replies = m_replies.of(c.replyType, request->proxyLabelNo);
        // Labels 120 to 126 are used once each, so a single match means that the request was
        // answered exactly once.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(tripleOf(replies[0]), (Triple{6, 7, 255}));
    }
    // No hold was taken and nothing was sent.
    std::string id;
    // Asked for a client other than the one in the rows, because a hold left over from clientB
    // would show only to somebody else.
    EXPECT_TRUE(ClientManager::instance().isCanSendToDevice("clientA", kDevice, id, false));
    // An exclusive hold that had slipped through would have switched the connection check off.
    EXPECT_TRUE(m_link->isCheckDeviceConnetion());
    EXPECT_TRUE(m_link->written().empty());
}

// A special start whose port has no send thread to take the flag is refused as invalid and
// leaves no hold behind; the end on that port still succeeds.
TEST_F(ProtoAdapterQueueTest, aSpecialStartWithoutSendThreadIsRefusedAndUndone)
{
    m_table->addDevice(std::make_shared<ScriptedLink>(kThreadlessPort, kThreadlessDevice));

    // The return value says invalid, while the triple below is the one used for a port without a
    // link, {5, 4, 255}.
    EXPECT_EQ(distribute(specialRequest("clientA", 130, kThreadlessDevice, true, 7)), ProtoAdapter::kInvalid);
    const std::vector<Message> start = m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 130);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(tripleOf(start[0]), (Triple{5, 4, 255}));
    std::string id;
    // The registry is asked for another client: an entry left behind by the failed start would
    // block clientB from a device on which no mode is open.
    EXPECT_TRUE(ClientManager::instance().isCanSendToDevice("clientB", kThreadlessDevice, id, false));

    // The failed start was undone, so clientA ends a mode it does not hold. That succeeds here,
    // whereas an end sent while another client holds the device is refused with 213.
    EXPECT_EQ(distribute(specialRequest("clientA", 131, kThreadlessDevice, false, 0)), ProtoAdapter::kOk);
    const std::vector<Message> end = m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 131);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(tripleOf(end[0]), (Triple{0, 1, 0}));
}

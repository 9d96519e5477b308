// Request distribution: field checks, unknown ports, the file rule, holds by other
// clients, and the requests carried out by the adapter itself.

#include "transfertestsupport.h"

#include <logcapture.h>

#include <pemodeviceaccess/devicebase.h>
#include <pemoservertransfer/msgsendthread.h>

#include <filesystem>
#include <fstream>

using namespace TransferTest;
using namespace INTER_ST;

namespace {

using ProtoAdapterTest = ScriptedLinkFixture;

// One row of the refusal table. The return value of distribute and the triple in the reply are
// kept apart because they vary independently: a file request without a path and one for an unknown
// device both return 8, but answer {6, 7, 255} and {5, 4, 255}.
struct RefusalCase
{
    const char* name;
    // Builds the request when the loop reaches the row, so rows that need extra fields can set
    // them up in a lambda body.
    std::function<Message()> request;
    int result;
    MSGType replyType; // MSG_TYPE_NONE: no reply at all
    // Compared with tripleOf(reply); not looked at when replyType is MSG_TYPE_NONE.
    Triple triple;
    // Optional extra check of the reply, nullptr for none. It casts without a runtime check, so it
    // must expect the type named in replyType.
    std::function<void(const Message&)> check;
};

} // namespace

// The rows share one fixture and run in order, so a refused row must leave no hold or queued
// request behind that would change the outcome of a later one.
TEST_F(ProtoAdapterTest, refusalsAreAnsweredOnceWithTheRequestsOwnReply)
{
    // In each row the other fields are meant to be acceptable, so that the named defect alone
    // decides the outcome. The labels differ from row to row and tie a reply to its request.
    const RefusalCase cases[] = {
        {"read/write code 2", [] { return dataRequest("clientA", 1, kDevice, 2, 4, 1000); }, 4, MSG_PROTOL_DATA_RESPONSE,
         {6, 7, 255}, nullptr},
        {"data request without client key", [] { return dataRequest("", 15, kDevice, 0, 4, 1000); }, 4,
         MSG_PROTOL_DATA_RESPONSE, {6, 7, 255}, nullptr},
        {"unknown device key", [] { return dataRequest("clientA", 2, "nobody", 0, 4, 1000); }, 4, MSG_PROTOL_DATA_RESPONSE,
         {6, 7, 255},
         [](const Message& m) {
             const auto& reply = static_cast<const ProtolData_Response&>(*m);
             EXPECT_EQ(reply.packagekey_, "clientA");
             // A data refusal repeats the device key it was asked for, even when no such device
             // exists. The file refusal further down leaves that field empty instead.
             EXPECT_EQ(reply.m_strDeviceKey, "nobody");
         }},
        {"port without link",
         [] {
             auto request = dataRequest("clientA", 3, kDevice, 0, 4, 1000);
             // The device key is known and would lead to a working port, but a port named in the
             // request is used as it stands. The outcome is therefore the unknown port, 8 with {5,
             // 4, 255}, and not the 4 with {6, 7, 255} of an unknown device key.
             request->m_strLinkPortDesc = "10.9.9.9:5200@test";
             return request;
         },
         8, MSG_PROTOL_DATA_RESPONSE, {5, 4, 255}, nullptr},
        {"file for unknown device", [] { return fileRequest("clientA", 4, "nobody", "f.bin", true, 8, 1000); }, 8,
         MSG_PROTOL_DATA_FILE_RESPONSE, {5, 4, 255},
         [](const Message& m) { EXPECT_EQ(static_cast<const ProtolDataFile_Response&>(*m).m_strDeviceKey, ""); }},
        {"file without a path", [] { return fileRequest("clientA", 11, kDevice, "", false, 8, 1000); }, 8,
         MSG_PROTOL_DATA_FILE_RESPONSE, {6, 7, 255}, nullptr},
        {"local file outside the data folder", [] { return fileRequest("clientA", 5, kDevice, "/etc/passwd", true, 8, 1000); },
         8, MSG_PROTOL_DATA_FILE_RESPONSE, {6, 7, 255}, nullptr},
        {"local file climbing out", [] { return fileRequest("clientA", 6, kDevice, "../../x.bin", true, 8, 1000); }, 8,
         MSG_PROTOL_DATA_FILE_RESPONSE, {6, 7, 255}, nullptr},
        {"IP change without address",
         [] {
             // The new address is the one field left out. With client key, device key, protocol
             // tag and read/write code filled in, the refusal can only come from the missing
             // address.
             auto request = std::make_shared<ModifyDeviceIp_Request>();
             request->packagekey_ = "clientA";
             request->proxyLabelNo = 7;
             request->m_strDeviceKey = kDevice;
             request->m_strProtocolTag = "3rd-proto";
             request->m_nPackageRWType = 1;
             return request;
         },
         4, MSG_MODIFY_DEVICE_IP_RESPONSE, {6, 7, 255}, nullptr},
        {"empty combination",
         [] {
             // Both element lists stay empty, so there is nothing to split. The combination is
             // then answered itself, whereas one with elements leaves the answers to its elements.
             auto request = std::make_shared<CombinationPackage_Request>();
             request->packagekey_ = "clientA";
             request->proxyLabelNo = 8;
             return request;
         },
         4, MSG_COMBINATION_PACKAGE_RESPONSE, {6, 7, 255},
         [](const Message& m) { EXPECT_EQ(m->packagekey_, "clientA"); }},
        {"baud-rate change",
         [] {
             // The type has no handler here, so it ends as ProtoAdapter::kUnknownType, which is
             // 208, and the client gets no reply.
             auto request = std::make_shared<ModifyBaudRate_Request>();
             request->packagekey_ = "clientA";
             request->proxyLabelNo = 9;
             return request;
         },
         208, MSG_TYPE_NONE, {0, 0, 0}, nullptr},
        {"special start without device key", [] { return specialRequest("clientA", 12, "", true, 5); }, 4,
         MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, {6, 7, 255}, nullptr},
        {"special start without client key", [] { return specialRequest("", 13, kDevice, true, 5); }, 4,
         MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, {6, 7, 255}, nullptr},
        {"special flag neither start nor end",
         [] {
             auto request = specialRequest("clientA", 14, kDevice, true, 5);
             // Overwrites the flag the helper set from its bool argument, since the helper itself
             // can only produce a start or an end.
             request->m_nStartOrEndFlag = 2;
             return request;
         },
         4, MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, {6, 7, 255}, nullptr},
        {"interconnection switch without client key",
         [] {
             auto request = std::make_shared<EnabledLocalServerHLHTRequest>();
             request->proxyLabelNo = 10;
             return request;
         },
         4, MSG_ENABLED_LOCAL_SERVER_HLHT_RESPONSE, {6, 7, 255}, nullptr},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Message request = c.request();
        // The recorder keeps the replies of earlier rows, so the count before the call is what
        // shows that this row added exactly one.
        const std::size_t before = m_replies.replies().size();
        EXPECT_EQ(distribute(request), c.result);
        // Read straight after the call without waiting: a refusal has to be recorded by the time
        // distribute returns.
        const std::vector<Recorded> all = m_replies.replies();
        // Without a reply, all.back() would be the reply of an earlier row, or undefined on an
        // empty list, so the row ends here.
        if (c.replyType == MSG_TYPE_NONE) {
            EXPECT_EQ(all.size(), before);
            continue;
        }
        // Fatal on purpose, because back() below needs an element. A failure here ends the whole
        // test and the remaining rows are not run.
        ASSERT_EQ(all.size(), before + 1);
        const Message reply = all.back().message;
        EXPECT_EQ(reply->msgtype_, c.replyType);
        EXPECT_EQ(reply->proxyLabelNo, request->proxyLabelNo);
        EXPECT_EQ(tripleOf(reply), c.triple);
        // Calling an empty std::function throws std::bad_function_call, so rows with nullptr must
        // be skipped.
        if (c.check)
            c.check(reply);
    }
    // No request at all is refused without a reply.
    const std::size_t before = m_replies.replies().size();
    EXPECT_EQ(distribute(nullptr), ProtoAdapter::kInvalid);
    EXPECT_EQ(m_replies.replies().size(), before);
    // Covers all the rows at once: none of the refused requests got as far as the device.
    EXPECT_TRUE(m_link->written().empty());
}

TEST_F(ProtoAdapterTest, dataRequestFindsItsPortByDeviceKey)
{
    auto request = dataRequest("clientA", 20, kDevice, 0, 4, 2000);
    // A result of 0 means only that the request was accepted. The reply comes later, after the
    // link has written the frame and received an answer.
    EXPECT_EQ(distribute(request), 0);
    // distribute fills the port into the caller's own request object, so a request that is used
    // again already names its port.
    EXPECT_EQ(request->m_strLinkPortDesc, kPort);
    // The frame must exist before answer(0) can refer to it, hence the fatal check.
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    // The reply arrives from outside this call, so it is waited for. The check is fatal because
    // front() on an empty list is undefined.
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 20, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_RESPONSE, 20).front()), (Triple{0, 1, 0}));
}

TEST_F(ProtoAdapterTest, fileRequestOfARemoteClientCarriesItsBytes)
{
    // clientB is not local: its "local" request is served from the bytes it carries and
    // the path is never touched.
    auto request = fileRequest("clientB", 21, kDevice, "/etc/passwd", true, 6, 2000);
    // The same path and local flag are refused with 8 for clientA in the refusal table. The file
    // rule thus depends on who asks, not on the path alone.
    EXPECT_EQ(distribute(request), 0);
    // The request was built with the flag set; distribute clears it for a client that is not
    // local.
    EXPECT_FALSE(request->m_bIsRequestLocalDevice);
    ASSERT_TRUE(m_link->waitForWrites(1));
    const std::string frame = m_link->written().front();
    // Guards the index below. The payload starts at offset 18, behind the leading part of the
    // frame.
    ASSERT_EQ(frame.size(), 26u);
    // The cast matters where char is signed: a byte of 0x80 or more would turn negative and differ
    // from the unsigned request byte.
    EXPECT_EQ(static_cast<std::uint8_t>(frame[18]), request->m_request.data[0]);
    m_link->answer(0);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_FILE_RESPONSE, 21, 1));
}

TEST_F(ProtoAdapterTest, localFileRequestUsesTheFileInsideTheDataFolder)
{
    // An ofstream does not create missing folders and would fail without a word, leaving no file
    // to send.
    std::filesystem::create_directories(m_environment->dataFolder);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before distribute reads it.
    std::ofstream(m_environment->dataFolder + "/upload.bin", std::ios::binary) << "ABCDEFGH";
    auto request = fileRequest("clientA", 22, kDevice, "upload.bin", true, 8, 2000);
    EXPECT_EQ(distribute(request), 0);
    EXPECT_TRUE(request->m_bIsRequestLocalDevice);
    // The relative name is replaced by the full path in the request. The expected folder is made
    // canonical as well, so that links or dot segments in the configured folder do not cause a
    // mismatch.
    EXPECT_EQ(std::filesystem::path(request->m_strFilePath),
              std::filesystem::weakly_canonical(m_environment->dataFolder) / "upload.bin");
    ASSERT_TRUE(m_link->waitForWrites(1));
    // The eight letters exist only in the file on disk, so finding them at the payload offset
    // proves that the file was read and not the bytes carried by the request.
    EXPECT_EQ(m_link->written().front().substr(18, 8), "ABCDEFGH");
    m_link->answer(0);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_FILE_RESPONSE, 22, 1));
    EXPECT_EQ(tripleOf(m_replies.of(MSG_PROTOL_DATA_FILE_RESPONSE, 22).front()), (Triple{0, 1, 0}));
}

TEST_F(ProtoAdapterTest, specialModeOfAnotherClientRefusesWithItsId)
{
    // The 77 passed here is the id of this special mode. It comes back as text in each refusal
    // below, which tells the refused client who is in the way.
    EXPECT_EQ(distribute(specialRequest("clientA", 30, kDevice, true, 77)), 0);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 30).at(0)), (Triple{0, 1, 0}));
    EXPECT_FALSE(m_link->isCheckDeviceConnetion()); // no heartbeat while the mode is open

    // One hold gives three refusals with the same triple, {54, 1, 255}, but not the same return
    // value: the file request returns 8 where the others return 213. The third row shows that
    // another client cannot end the mode.
    const struct {
        Message request;
        int result;
        MSGType replyType;
    } refused[] = {
        {dataRequest("clientB", 31, kDevice, 0, 4, 1000), 213, MSG_PROTOL_DATA_RESPONSE},
        {fileRequest("clientB", 32, kDevice, "f.bin", false, 4, 1000), 8, MSG_PROTOL_DATA_FILE_RESPONSE},
        {specialRequest("clientB", 33, kDevice, false, 0), 213, MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(distribute(c.request), c.result);
        const std::vector<Message> replies = m_replies.of(c.replyType, c.request->proxyLabelNo);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(tripleOf(replies[0]), (Triple{54, 1, 255}));
        EXPECT_EQ(static_cast<const Pemo_Response&>(*replies[0]).m_errorCode.m_strMsg, "77");
    }
    const std::shared_ptr<MsgSendThread> thread = manager()->findMsgSendThread(kPort);
    EXPECT_TRUE(thread->isSpecialModeOpen());
    EXPECT_EQ(thread->specialModeClient(), "clientA");

    // The holder's own request goes through; its end closes the mode.
    EXPECT_EQ(distribute(dataRequest("clientA", 34, kDevice, 0, 4, 2000)), 0);
    // Index 0 is the first frame written in this test, so answering it completes label 34 only if
    // the refused requests above wrote nothing.
    ASSERT_TRUE(m_link->waitForWrites(1));
    m_link->answer(0);
    ASSERT_TRUE(m_replies.waitForCount(MSG_PROTOL_DATA_RESPONSE, 34, 1));
    EXPECT_EQ(distribute(specialRequest("clientA", 35, kDevice, false, 0)), 0);
    EXPECT_FALSE(thread->isSpecialModeOpen());
    EXPECT_TRUE(m_link->isCheckDeviceConnetion());
    // The same kind of request as label 31, refused with 213 while the mode was open, is accepted
    // once the holder has ended it.
    EXPECT_EQ(distribute(dataRequest("clientB", 36, kDevice, 0, 4, 2000)), 0);
}

TEST_F(ProtoAdapterTest, heartbeatPassesASpecialModeThatAllowsIt)
{
    auto start = specialRequest("clientA", 40, kDevice, true, 5);
    // Keeps the connection check running during the mode. Without this flag the start switches it
    // off, as the previous test shows.
    start->m_isEnabledDeviceHeartBeat = true;
    EXPECT_EQ(distribute(start), 0);
    EXPECT_TRUE(m_link->isCheckDeviceConnetion());
    // The heartbeat carries its own client key and source, not those of the holder, and still
    // passes.
    auto heartbeat = dataRequest(CHECK_DEVCONNECT_CLIENT_KEY, 41, kDevice, 0, 4, 2000);
    heartbeat->msgSourceType_ = MSG_SOURCE_HEARTBEAT;
    EXPECT_EQ(distribute(heartbeat), 0);
    // The exception is for the heartbeat alone; an ordinary request of another client meets the
    // hold as usual.
    EXPECT_EQ(distribute(dataRequest("clientB", 42, kDevice, 0, 4, 2000)), 213);
}

TEST_F(ProtoAdapterTest, specialRequestsWithoutAPortStillUpdateTheRegistry)
{
    // For every port: answered at once, no send thread touched, the registry updated.
    auto all = specialRequest("clientA", 50, kDevice, true, 9);
    all->m_bIsEnabledSpecialPackForAllPort = true;
    EXPECT_EQ(distribute(all), 0);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 50).at(0)), (Triple{0, 1, 0}));
    // The hold lives in two places: the registry in ClientManager and the flag of the port's send
    // thread. A start for all ports sets only the first, yet that is enough to keep clientB out.
    EXPECT_FALSE(manager()->findMsgSendThread(kPort)->isSpecialModeOpen());
    std::string id;
    EXPECT_FALSE(ClientManager::instance().isCanSendToDevice("clientB", kDevice, id, false));

    // The holder's end for a port that has vanished succeeds and frees the device.
    m_table->removeDevice(kPort);
    // The port lookup fails here, but an end must not depend on it, or a device that disappeared
    // during the mode would stay held by clientA.
    EXPECT_EQ(distribute(specialRequest("clientA", 51, kDevice, false, 0)), 0);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 51).at(0)), (Triple{0, 1, 0}));
    EXPECT_TRUE(ClientManager::instance().isCanSendToDevice("clientB", kDevice, id, false));
}

TEST_F(ProtoAdapterTest, allPortStartsAndSecondStartsMeetTheHolderCheck)
{
    EXPECT_EQ(distribute(specialRequest("clientA", 80, kDevice, true, 77)), 0);
    const struct {
        Message request;
        const char* message;
    } refused[] = {
        // Another client's start for all ports does not take the device over.
        {[] {
             // Each lambda is called on the spot, so the table holds finished requests. They take
             // effect only when the loop distributes them.
             auto all = specialRequest("clientB", 81, kDevice, true, 5);
             all->m_bIsEnabledSpecialPackForAllPort = true;
             return all;
         }(),
         "77"},
        // The holder's start on a second device is refused instead of answered as done.
        {[] {
             auto all = specialRequest("clientA", 82, "other-device", true, 6);
             all->m_bIsEnabledSpecialPackForAllPort = true;
             return all;
         }(),
         "77"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(distribute(c.request), 213);
        const std::vector<Message> replies = m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, c.request->proxyLabelNo);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(tripleOf(replies[0]), (Triple{54, 1, 255}));
        EXPECT_EQ(static_cast<const Pemo_Response&>(*replies[0]).m_errorCode.m_strMsg, c.message);
    }
    std::string id;
    EXPECT_FALSE(ClientManager::instance().isCanSendToDevice("clientB", kDevice, id, false));
    // The call writes the holder's id into its third argument when it refuses. Seeing 77 and not 5
    // shows that the refused start changed nothing.
    EXPECT_EQ(id, "77") << "clientA still holds the device";
    // The refused start on the second device left no entry for it either.
    EXPECT_TRUE(ClientManager::instance().isCanSendToDevice("clientB", "other-device", id, false));
    // A device held exclusively by another client refuses a special start as well.
    EXPECT_EQ(distribute(specialRequest("clientA", 83, kDevice, false, 0)), 0);
    EXPECT_EQ(distribute(exclusiveRequest("clientB", 84, kDevice, true)), 0);
    // A special start meeting an exclusive hold gets 213, not the 216 that a second exclusive hold
    // gets in the next test.
    EXPECT_EQ(distribute(specialRequest("clientA", 85, kDevice, true, 78)), 213);
    EXPECT_FALSE(manager()->findMsgSendThread(kPort)->isSpecialModeOpen());
}

TEST_F(ProtoAdapterTest, exclusiveHoldsBelongToTheClientThatTookThem)
{
    // The steps form one sequence on one device, and each relies on the state left by the one
    // before. The last repeats a release that has just succeeded and gets 1, because nobody holds
    // the device any more.
    const struct {
        const char* client;
        bool hold;
        int result;
        Triple triple;
        bool checkAfter; // the device's connection check afterwards
    } steps[] = {
        {"clientA", true, 0, {0, 1, 0}, false},
        {"clientB", true, 216, {14, 7, 255}, false},
        {"clientB", false, 1, {14, 7, 255}, false},
        {"clientA", false, 0, {0, 1, 0}, true},
        {"clientA", false, 1, {14, 7, 255}, true},
    };
    // Each step gets a label of its own, 60 to 64, so the lookup by label finds that step's reply
    // alone.
    std::uint64_t label = 60;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.client) + (step.hold ? " holds" : " releases"));
        EXPECT_EQ(distribute(exclusiveRequest(step.client, label, kDevice, step.hold)), step.result);
        const std::vector<Message> replies = m_replies.of(MSG_EXCLUSIVE_DEVICE_RESPONSE, label);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(tripleOf(replies[0]), step.triple);
        EXPECT_EQ(m_link->isCheckDeviceConnetion(), step.checkAfter);
        ++label;
    }
    // A release for a device without a port succeeds; a hold does not.
    EXPECT_EQ(distribute(exclusiveRequest("clientA", 70, "nobody", false)), 0);
    EXPECT_EQ(distribute(exclusiveRequest("clientA", 71, "nobody", true)), 8);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_EXCLUSIVE_DEVICE_RESPONSE, 71).at(0)), (Triple{5, 4, 255}));
}

// A request the distribution does not serve logs the one line that names why: a
// reconnect is not called an unknown type.
TEST_F(ProtoAdapterTest, requestsItDoesNotServeLogOnlyTheirOwnReason)
{
    // The requests are sent with no client key or device key set; the type alone decides the
    // outcome.
    const struct {
        const char* name;
        Message request;
        bool reconnect;
    } cases[] = {
        {"reconnect all", std::make_shared<ReconnectAllDevice_Request>(), true},
        {"reconnect one", std::make_shared<Single_ReconnectDevice_Request>(), true},
        {"baud-rate change", std::make_shared<ModifyBaudRate_Request>(), false},
    };
    const std::chrono::milliseconds window = PemoSpdLog::getLoger().repeatWindow();
    // The logger is shared by the whole process, so its window is saved and put back at the end.
    // The loop uses only non-fatal checks, so that a failure cannot leave the test before the
    // window is restored.
    PemoSpdLog::getLoger().setRepeatWindow(std::chrono::milliseconds(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the counts below do not include lines of the case before.
        LogCapture log;
        EXPECT_EQ(distribute(c.request), ProtoAdapter::kUnknownType);
        int reconnectLines = 0;
        int unknownLines = 0;
        for (const CapturedLine& line : log.lines()) {
            // The comparison adds 0 or 1 per line. The reconnect text is searched for within the
            // line, while the unknown-type line must match as a whole.
            reconnectLines += line.text.find("is not served by the request distribution") != std::string::npos;
            unknownLines += line.text == "unknown INTER_ST::MSGType !";
        }
        EXPECT_EQ(reconnectLines, c.reconnect ? 1 : 0);
        EXPECT_EQ(unknownLines, c.reconnect ? 0 : 1);
    }
    PemoSpdLog::getLoger().setRepeatWindow(window);
}

// A start that fails because the device's port has no link leaves the holds as they
// were: a holder's renewal keeps its hold, a new holder is taken out again.
TEST_F(ProtoAdapterTest, aStartOnAPortWithoutLinkLeavesTheHoldsAsTheyWere)
{
    std::string id;
    // Sets up an existing hold with id 3, so that the failing start below is a renewal and not a
    // first start.
    ASSERT_EQ(distribute(specialRequest("clientA", 90, kDevice, true, 3)), 0);
    m_table->removeDevice(kPort);
    // The start has to undo only what it added itself. Dropping the entry outright on failure
    // would free a device that clientA held before.
    EXPECT_NE(distribute(specialRequest("clientA", 91, kDevice, true, 4)), 0);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 91).at(0)), (Triple{5, 4, 255}));
    EXPECT_FALSE(ClientManager::instance().isCanSendToDevice("clientB", kDevice, id, false)) << "clientA still holds it";

    // Ending the mode works although the port is gone, and clears the registry so that the next
    // start counts as a new holder.
    ASSERT_EQ(distribute(specialRequest("clientA", 92, kDevice, false, 0)), 0);
    EXPECT_NE(distribute(specialRequest("clientA", 93, kDevice, true, 5)), 0);
    EXPECT_EQ(tripleOf(m_replies.of(MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE, 93).at(0)), (Triple{5, 4, 255}));
    // Same failure and same triple as label 91, but here there was no earlier hold to go back to,
    // so the device must be free for others.
    EXPECT_TRUE(ClientManager::instance().isCanSendToDevice("clientB", kDevice, id, false));
}

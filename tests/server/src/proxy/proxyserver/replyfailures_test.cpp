// Data replies that do not reach their client: a failed call is logged as failed, never
// with the line of a reply sent.

#include "rpctestsupport.h"

#include <pemoservercore/inter_st_responses.h>
#include <tamsuproxyserver/tamsuproxyserverresponsehandler.h>

#include <gtest/gtest.h>

#include <memory>

using namespace RpcTest;

namespace {

std::shared_ptr<INTER_ST::ProtolData_Response> dataReply(const std::string& key, std::uint64_t label)
{
    auto message = std::make_shared<INTER_ST::ProtolData_Response>();
    message->packagekey_ = key;
    message->proxyLabelNo = label;
    return message;
}

const char kSentLine[] = "---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : ";
const char kFailedLine[] = "send_ProtoData_Response TTransportException error: ";

} // namespace

// After the client's callback server went away, both halves of a data reply fail: the
// answer of the first (the connection's end) and the sending of the next. Each failure
// is logged once and neither is logged as sent.
TEST(RpcReplyFailures, dataRepliesToAGoneCallbackServerAreNotLoggedAsSent)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    auto gone = std::make_unique<CallbackServer>();
    ASSERT_TRUE(handler.createClient("127.0.0.1", gone->port(), "A"));
    handler.update(dataReply("A", 1));
    ASSERT_TRUE(log.waitFor(std::string(kSentLine) + "1 "));
    gone.reset();

    handler.update(dataReply("A", 2));
    ASSERT_TRUE(log.waitFor(kFailedLine));
    // The next reply starts only once the one before it has ended, its lines included.
    handler.update(dataReply("A", 3));
    ASSERT_TRUE(log.waitFor(kFailedLine, 2));
    EXPECT_EQ(log.count(std::string(kSentLine) + "2 "), 0u);
    handler.update(dataReply("A", 4));
    ASSERT_TRUE(log.waitFor(kFailedLine, 3));
    EXPECT_EQ(log.count(std::string(kSentLine) + "3 "), 0u);
}

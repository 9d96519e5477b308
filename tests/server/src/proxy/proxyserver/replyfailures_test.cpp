// A data reply that does not reach its client: the failed answer is logged as failed,
// not with the line of a reply sent.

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

// After the client's callback server went away while idle, the next data reply is
// written by the caller and its answer (the connection's end) fails: that failure is
// logged once and the reply is not logged as sent. The reply after it only starts once
// that one has ended, its lines included, so its failure line orders the check.
TEST(RpcReplyFailures, aDataReplyToAGoneCallbackServerIsNotLoggedAsSent)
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
    handler.update(dataReply("A", 3));
    ASSERT_TRUE(log.waitFor(kFailedLine, 2));
    EXPECT_EQ(log.count(std::string(kSentLine) + "2 "), 0u);
}

// A data reply that does not reach its client: the failed answer is logged as failed,
// not with the line of a reply sent.

#include "rpctestsupport.h"

#include <pemoservercore/inter_st_responses.h>
#include <tamsuproxyserver/tamsuproxyserverresponsehandler.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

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

// A client that holds its answer to the data reply labelled 1 until opened and refuses
// every other data reply with an error of its own.
class HoldingThenRefusingCallbacks : public RecordingCallbacks
{
public:
    bool send_ProtoData_Response(const ST_ProtolData_Response& pack) override
    {
        if (pack.m_rspHeader.m_label != 1)
            throw std::runtime_error("refused by the client");
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, kWait, [this] { return m_open; });
        lock.unlock();
        return RecordingCallbacks::send_ProtoData_Response(pack);
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_open = false;
};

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

// A data reply that comes while the answer to the one before is still owed waits for the
// connection's writer, which makes the whole call; when the client refuses it, that call
// is not logged as sent either.
TEST(RpcReplyFailures, aQueuedDataReplyTheClientRefusesIsNotLoggedAsSent)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    auto callbacks = std::make_shared<HoldingThenRefusingCallbacks>();
    CallbackServer client(callbacks);
    ASSERT_TRUE(handler.createClient("127.0.0.1", client.port(), "A"));
    handler.update(dataReply("A", 1));
    handler.update(dataReply("A", 2));
    callbacks->open();

    ASSERT_TRUE(log.waitFor(std::string(kSentLine) + "1 "));
    ASSERT_TRUE(log.waitFor("send_ProtoData_Response TApplicationException error: "));
    handler.update(dataReply("A", 3));
    ASSERT_TRUE(log.waitFor("send_ProtoData_Response TApplicationException error: ", 2));
    EXPECT_EQ(log.count(std::string(kSentLine) + "2 "), 0u);
    EXPECT_EQ(log.count(std::string(kSentLine) + "3 "), 0u);
}

// A data reply whose key names no client, or is empty, is dropped: its end line is
// written and no failure line, and the registered client gets only its own reply.
TEST(RpcReplyFailures, aDataReplyForAKeyWithoutAClientIsDroppedWithoutAFailureLine)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    CallbackServer client;
    ASSERT_TRUE(handler.createClient("127.0.0.1", client.port(), "A"));
    handler.update(dataReply("nobody", 7));
    handler.update(dataReply("", 8));
    handler.update(dataReply("A", 9));
    EXPECT_TRUE(log.waitFor(std::string(kSentLine) + "7 "));
    EXPECT_TRUE(log.waitFor(std::string(kSentLine) + "8 "));
    const auto calls = client.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().header.m_label, 9);
    EXPECT_EQ(log.count(kFailedLine), 0u);
}

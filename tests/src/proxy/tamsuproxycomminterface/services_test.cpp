// The generated services in memory: what a plain client makes of each kind of reply,
// and what a processor answers to names it does not know.

#include "ProxyForClient.h"
#include "ProxyForServer.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Tamsu::Proxy::Comm::Interface;
using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;

namespace {

// A reply message followed by a second, well-formed reply to send_Login_Response.
std::shared_ptr<TMemoryBuffer> replies(const std::string& name, TMessageType type,
                                       const std::function<void(TBinaryProtocol&)>& body)
{
    // Both messages lie back to back in one buffer without framing. If a client leaves even one
    // byte of the first unread, its next read starts in the wrong place and the second reply
    // cannot be parsed.
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    out.writeMessageBegin(name, type, 0);
    body(out);
    out.writeMessageEnd();
    out.writeMessageBegin("send_Login_Response", apache::thrift::protocol::T_REPLY, 0);
    ProxyForClient_send_Login_Response_result next;
    next.success = true;
    // A result structure writes success only when its __isset flag is up; setting the value alone
    // would send an empty result.
    next.__isset.success = true;
    next.write(&out);
    out.writeMessageEnd();
    return buffer;
}

// Writes the result structure as the body of a reply. With present false the value is dropped and
// just the stop byte goes out, which is how a reply without a success field is made.
void result(TBinaryProtocol& out, bool present, bool value)
{
    ProxyForClient_send_Login_Response_result r;
    r.success = value;
    r.__isset.success = present;
    r.write(&out);
}

} // namespace

TEST(RpcClient, repliesOfEveryKindAndTheConnectionAfterThem)
{
    // Folds return values and exceptions into one value, so that a row can name what it expects.
    // No row expects True; it is there so that a wrongly returned true shows up as a mismatch.
    enum class Outcome { False, True, InvalidData, MissingResult, ServerException };
    struct Case {
        const char* what;
        std::string name;
        TMessageType type;
        std::function<void(TBinaryProtocol&)> body;
        Outcome outcome;
    } cases[] = {
        {"success false", "send_Login_Response", apache::thrift::protocol::T_REPLY,
         [](TBinaryProtocol& o) { result(o, true, false); }, Outcome::False},
        {"reply under another name", "send_HandShake_Response", apache::thrift::protocol::T_REPLY,
         [](TBinaryProtocol& o) { result(o, true, true); }, Outcome::InvalidData},
        {"no success field", "send_Login_Response", apache::thrift::protocol::T_REPLY,
         [](TBinaryProtocol& o) { result(o, false, true); }, Outcome::MissingResult},
        {"exception reply under any name", "somethingElse", apache::thrift::protocol::T_EXCEPTION,
         [](TBinaryProtocol& o) { TApplicationException(TApplicationException::UNKNOWN_METHOD, "nope").write(&o); },
         Outcome::ServerException},
    };
    for (const Case& c : cases) {
        auto buffer = replies(c.name, c.type, c.body);
        // The client sends nothing: its reply already waits in the buffer, so the receiving half
        // of the call is run alone.
        ProxyForClientClient client(std::make_shared<TBinaryProtocol>(buffer));
        try {
            const bool value = client.recv_send_Login_Response();
            EXPECT_EQ(value ? Outcome::True : Outcome::False, c.outcome) << c.what;
        } catch (const TProtocolException& e) {
            EXPECT_EQ(c.outcome, Outcome::InvalidData) << c.what;
            EXPECT_EQ(e.getType(), TProtocolException::INVALID_DATA) << c.what;
        } catch (const TApplicationException& e) {
            // Two outcomes share this exception type: the client raises one itself when the result
            // is empty, and rethrows the one the reply carried. The type and text checked here
            // tell them apart.
            if (c.outcome == Outcome::MissingResult) {
                EXPECT_EQ(e.getType(), TApplicationException::MISSING_RESULT);
                EXPECT_STREQ(e.what(), "send_Login_Response failed: unknown result");
            } else {
                EXPECT_EQ(c.outcome, Outcome::ServerException) << c.what;
                EXPECT_STREQ(e.what(), "nope");
            }
        }
        // Whatever happened, the reader stands at the start of the next message.
        EXPECT_TRUE(client.recv_send_Login_Response()) << c.what;
    }
}

namespace {

// Records what gets through the processor: calls shows whether a request reached the handler at
// all, label whether its argument arrived intact. The null base class answers the other methods.
class CountingHandler : public ProxyForServerNull
{
public:
    bool send_ProtoData_Request(const ST_ProtolData_Request& pack) override
    {
        ++calls;
        label = pack.m_requstHeader.m_label;
        return true;
    }
    int calls = 0;
    int label = 0;
};

} // namespace

TEST(RpcProcessor, unknownNamesGetAnExceptionReplyAndTheConnectionGoesOn)
{
    auto handler = std::make_shared<CountingHandler>();
    ProxyForServerProcessor processor(handler);
    auto in = std::make_shared<TMemoryBuffer>();
    auto out = std::make_shared<TMemoryBuffer>();
    auto inProtocol = std::make_shared<TBinaryProtocol>(in);
    auto outProtocol = std::make_shared<TBinaryProtocol>(out);

    ST_ProtolData_Request request;
    request.m_requstHeader.m_label = 7;
    // The names differ only in the case of their first letter, and lookup is case-sensitive, so
    // the first is unknown. Both requests are queued before either is processed: were the unknown
    // call's arguments not consumed, the second call would be misread.
    for (const std::string name : {"Send_ProtoData_Request", "send_ProtoData_Request"}) {
        inProtocol->writeMessageBegin(name, apache::thrift::protocol::T_CALL, 42);
        ProxyForServer_send_ProtoData_Request_pargs args;
        // The pargs structure holds a pointer to the argument instead of a copy, so request has to
        // outlive the write.
        args.pack = &request;
        args.write(inProtocol.get());
        inProtocol->writeMessageEnd();
    }
    // Each call to process takes one message. It returns true for the unknown name too, which
    // tells the server to keep the connection.
    ASSERT_TRUE(processor.process(inProtocol, outProtocol, nullptr));
    ASSERT_TRUE(processor.process(inProtocol, outProtocol, nullptr));

    std::string name;
    TMessageType type;
    int32_t seqid = 0;
    outProtocol->readMessageBegin(name, type, seqid);
    EXPECT_EQ(name, "Send_ProtoData_Request");
    EXPECT_EQ(type, apache::thrift::protocol::T_EXCEPTION);
    // The exception reply repeats the call's sequence number, 42, so a caller can match it to its
    // request.
    EXPECT_EQ(seqid, 42);
    TApplicationException error;
    error.read(outProtocol.get());
    outProtocol->readMessageEnd();
    EXPECT_EQ(error.getType(), TApplicationException::UNKNOWN_METHOD);
    EXPECT_STREQ(error.what(), "Invalid method name: 'Send_ProtoData_Request'");

    outProtocol->readMessageBegin(name, type, seqid);
    EXPECT_EQ(name, "send_ProtoData_Request");
    EXPECT_EQ(type, apache::thrift::protocol::T_REPLY);
    // Two messages were processed but one call was counted: the unknown name never reached the
    // handler.
    EXPECT_EQ(handler->calls, 1);
    EXPECT_EQ(handler->label, 7);
}

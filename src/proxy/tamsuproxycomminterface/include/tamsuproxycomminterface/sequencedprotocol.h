#pragma once

// The protocol of a connection that makes calls and reads their answers: the desktop's
// calls to the server and the server's callbacks to the desktop. The answer to a call
// that timed out still comes, later, and would be read as the answer to the next call:
// that call's own answer would then wait in the socket, and every later one with it, one
// behind (an answer of another call's name also ends its call as a failure). So each
// call goes out with a sequence number of its own, which the peer's processor sends back
// with its answer, and an answer carrying another number is read past.

#include <thrift/protocol/TProtocolDecorator.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsu {

class SequencedProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    explicit SequencedProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol)
        : TProtocolDecorator(std::move(protocol))
    {
    }

    uint32_t writeMessageBegin_virt(const std::string& name, const apache::thrift::protocol::TMessageType messageType,
                                    const int32_t) override
    {
        m_expected = m_next;
        m_next = m_next == INT32_MAX ? 1 : m_next + 1;
        return TProtocolDecorator::writeMessageBegin_virt(name, messageType, m_expected);
    }

    uint32_t readMessageBegin_virt(std::string& name, apache::thrift::protocol::TMessageType& messageType,
                                   int32_t& seqid) override
    {
        for (;;) {
            const uint32_t size = TProtocolDecorator::readMessageBegin_virt(name, messageType, seqid);
            const bool answer =
                messageType == apache::thrift::protocol::T_REPLY || messageType == apache::thrift::protocol::T_EXCEPTION;
            if (!answer || seqid == m_expected)
                return size;
            skip(apache::thrift::protocol::T_STRUCT);
            readMessageEnd();
            getTransport()->readEnd();
        }
    }

private:
    int32_t m_next = 1;
    int32_t m_expected = 0;
};

} // namespace Tamsu

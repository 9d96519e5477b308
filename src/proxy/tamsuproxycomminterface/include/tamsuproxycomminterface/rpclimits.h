#pragma once

// The limits and time-outs of every RPC connection of the system, on both ends: what a
// peer may make this process allocate, how deep it may nest, how long a socket call may
// wait and how many connections one server serves at once.
//
// - Messages above kMaxMessageSize, strings above kMaxStringSize and lists or sets
//   above kMaxContainerSize elements are refused before anything is allocated for them.
// - kRecursionLimit bounds the nesting of structures (ours nest at most six deep).
// - Client sockets connect within kConnectTimeoutMs; every send and receive of a call
//   gives up after kSendTimeoutMs / kReceiveTimeoutMs.
// - A server connection may stay idle between messages for as long as the peer likes
//   (the desktop sends no heartbeat), but once a message has begun, every read must
//   progress within kReceiveTimeoutMs; replies are sent within kSendTimeoutMs; dead
//   peers are found by TCP keep-alive.

#include "tamsuproxycomminterface_global.h"

#include <cstdint>
#include <memory>

namespace apache { namespace thrift { class TConfiguration; } }

namespace Tamsu {

struct RpcLimits
{
    static constexpr int kMaxMessageSize = 64 * 1024 * 1024;
    static constexpr int kMaxStringSize = kMaxMessageSize;
    static constexpr int kMaxContainerSize = 65536;
    static constexpr int kRecursionLimit = 16;
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kSendTimeoutMs = 2000;
    static constexpr int kReceiveTimeoutMs = 2000;
    static constexpr std::int64_t kMaxConnections = 64;
};

// A transport configuration carrying the message size and nesting limits above.
TAMSUPROXYCOMMINTERFACE_EXPORT std::shared_ptr<apache::thrift::TConfiguration> makeRpcConfiguration();

} // namespace Tamsu

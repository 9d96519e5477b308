#pragma once

// The client's rule for judging a ProxyForServer call. A call counts as sent when it
// returns (its bool result is not examined), when it throws a TTransportException of
// type TIMED_OUT or END_OF_FILE, or a TProtocolException (unless the caller says that
// one fails, as the combination send does); every other exception fails it. The call
// runs holding the connection's call mutex, so calls on one connection never overlap.

#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <QtGlobal>

#include <exception>
#include <mutex>
#include <string>

struct TAMSUPROXYCLIENT_EXPORT RpcOutcome
{
    bool sent = true;
    // Empty after a normal return; else "TTransportException", "TProtocolException",
    // "TApplicationException", "TException" or "exception".
    std::string className;
    std::string what;
    QtMsgType level = QtInfoMsg;
};

TAMSUPROXYCLIENT_EXPORT RpcOutcome classifyRpcException(std::exception_ptr error, bool protocolExceptionFails);

// Logs the exception line of an outcome: prefix + class name + " error:" + text +
// " connectionKey :" + key (tail replaces the key part when given).
TAMSUPROXYCLIENT_EXPORT void logRpcOutcome(const RpcOutcome &outcome, const std::string &operation,
                                           const std::string &keyTail);

template <class Call>
RpcOutcome invokeRpc(ServerConnection &connection, Call &&call, bool protocolExceptionFails = false)
{
    std::lock_guard<std::mutex> lock(connection.callMutex);
    try {
        call(*connection.client);
        return RpcOutcome();
    } catch (...) {
        return classifyRpcException(std::current_exception(), protocolExceptionFails);
    }
}

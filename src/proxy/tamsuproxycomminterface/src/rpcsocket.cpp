#include "tamsuproxycomminterface/rpcsocket.h"

namespace Tamsu {

RpcServerSocket::RpcServerSocket(THRIFT_SOCKET socket, std::shared_ptr<THRIFT_SOCKET> interruptListener,
                                 std::shared_ptr<apache::thrift::TConfiguration> config)
    : TSocket(socket, std::move(interruptListener), std::move(config))
{
}

void RpcServerSocket::setReadTimeout(int milliseconds)
{
    if (recvTimeout_ == milliseconds)
        return;
    if (interruptListener_)
        recvTimeout_ = milliseconds;
    else
        setRecvTimeout(milliseconds);
}

void setReadTimeout(apache::thrift::transport::TSocket* socket, int milliseconds)
{
    if (!socket)
        return;
    if (auto* ours = dynamic_cast<RpcServerSocket*>(socket))
        ours->setReadTimeout(milliseconds);
    else
        socket->setRecvTimeout(milliseconds);
}

} // namespace Tamsu

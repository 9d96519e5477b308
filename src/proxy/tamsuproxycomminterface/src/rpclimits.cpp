#include "tamsuproxycomminterface/rpclimits.h"

#include <thrift/TConfiguration.h>

namespace Tamsu {

std::shared_ptr<apache::thrift::TConfiguration> makeRpcConfiguration()
{
    // make_shared binds its arguments by reference; Thrift declares DEFAULT_MAX_FRAME_SIZE
    // in-class without defining it anywhere, so pass a copy (an unoptimised build fails to link).
    const int maxFrameSize = apache::thrift::TConfiguration::DEFAULT_MAX_FRAME_SIZE;
    return std::make_shared<apache::thrift::TConfiguration>(RpcLimits::kMaxMessageSize, maxFrameSize,
                                                            RpcLimits::kRecursionLimit);
}

} // namespace Tamsu

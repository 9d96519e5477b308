#include "tamsuproxycomminterface/rpclimits.h"

#include <thrift/TConfiguration.h>

namespace Tamsu {

std::shared_ptr<apache::thrift::TConfiguration> makeRpcConfiguration()
{
    return std::make_shared<apache::thrift::TConfiguration>(RpcLimits::kMaxMessageSize,
                                                            apache::thrift::TConfiguration::DEFAULT_MAX_FRAME_SIZE,
                                                            RpcLimits::kRecursionLimit);
}

} // namespace Tamsu

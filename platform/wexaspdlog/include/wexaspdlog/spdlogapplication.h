#pragma once

#include <wexaspdlog/spdlogbase.h>
#include <wexaspdlog/wexaspdlog_global.h>

namespace Wexa {

// The one logging object of the process, created on first use.
class WEXASPDLOG_EXPORT SpdlogApplication : public SpdlogBase
{
public:
    static SpdlogApplication &instance();

private:
    SpdlogApplication() = default;
};

} // namespace Wexa

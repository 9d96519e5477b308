/*
 * Hands out one shared SpdlogApplication, built on the first call.
 */
#include <wexaspdlog/spdlogapplication.h>

namespace Wexa {

SpdlogApplication &SpdlogApplication::instance()
{
    static SpdlogApplication application;
    return application;
}

} // namespace Wexa

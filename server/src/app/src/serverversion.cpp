/*
 * Returns the compiled-in constant that loadCfg also stores; no settings are needed.
 */
#include "serverversion.h"

#include <pemoservercfg/serveridentity.h>

const char *korvoServerVersion()
{
    return PemoServerIdentity::kExternalServerVersion;
}

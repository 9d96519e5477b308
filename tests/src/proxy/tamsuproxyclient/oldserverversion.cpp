// A KorvoServer build that reports a version below the client's minimum.
#include "serverversion.h"

const char *korvoServerVersion()
{
    return "V4.1.42.9";
}

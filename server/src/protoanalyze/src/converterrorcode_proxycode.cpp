#include "pemoserverprotoanalyze/converterrorcode_proxycode.h"

#include <pemologger/pemospdlog.h>

int ConvertErrorCode_ProxyCode::getPackageResults(const em_ProtoAnalyze result)
{
    const int value = static_cast<int>(result);
    if (value == 0)
        return kPackageSuccess;
    if (value == 9)
        return kPackageResult9;
    if (value == 16)
        return kPackageBadLength;
    const bool mapped = (value >= 1 && value <= 8) || (value >= 13 && value <= 18) || value == 255;
    if (!mapped)
        PEMO_LOG(2, "----unknown BexEnum::PackageResults !---");
    // A failed reply is never reported as success, whether or not its value is known.
    return kPackageParseFailure;
}

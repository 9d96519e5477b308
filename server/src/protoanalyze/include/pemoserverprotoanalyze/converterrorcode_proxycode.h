#pragma once

// Conversion of an analyser result into the package result of a reply to a client
// (the numbers of the client packages' result enumeration: 0 success, 6 parse
// failure, 15 and 200 as listed below).

#include "pemoserverprotoanalyze_global.h"
#include "protodefine.h"

class PEMOSERVERPROTOANALYZE_EXPORT ConvertErrorCode_ProxyCode
{
public:
    static constexpr int kPackageSuccess = 0;
    static constexpr int kPackageParseFailure = 6;
    static constexpr int kPackageBadLength = 15;
    static constexpr int kPackageResult9 = 200;

    // 0 -> 0; 9 -> 200; 16 -> 15; every other value, checksum failures and values
    // without a mapping included, -> 6 (the unmapped ones also log a warning).
    static int getPackageResults(const em_ProtoAnalyze result);
};

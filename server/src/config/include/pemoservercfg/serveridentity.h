#pragma once

// Pieces of the server identity, kept apart from ServerCfg so that each rule stands on
// its own.

#include "pemoservercfg_global.h"

#include <string>
#include <vector>

namespace PemoServerIdentity {

constexpr int kInterServerVersion = 221;
constexpr const char kExternalServerVersion[] = "V4.2.0.21";
constexpr unsigned long long kSnowflakeEpoch = 1367505795100ULL;

// "Win_" host "_" version, e.g. Win_HOST01_221.
PEMOSERVERCFG_EXPORT std::string makeServerDesc(const std::string& hostName, int interVersion);
// A random version-4 UUID in its 36-character lower-case form; throws when the system
// gives no random data.
PEMOSERVERCFG_EXPORT std::string makeUuidText();
// The fallback identifier: a decimal snowflake number whose machine number is the sum
// of the addresses (as inet_addr values, wrapping at 32 bits), or the tools clock when
// there is no address.
PEMOSERVERCFG_EXPORT std::string makeSnowflakeText(const std::vector<std::string>& ipAddresses);
// The snowflake machine number for a list of addresses (0 for an empty list).
PEMOSERVERCFG_EXPORT unsigned int addressSeed(const std::vector<std::string>& ipAddresses);

} // namespace PemoServerIdentity

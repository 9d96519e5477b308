#include "pemoservercfg/serveridentity.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemocommontoolsinterface/snowflake_id.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <arpa/inet.h>

namespace PemoServerIdentity {

std::string makeServerDesc(const std::string& hostName, int interVersion)
{
    return "Win_" + hostName + "_" + std::to_string(interVersion);
}

std::string makeUuidText()
{
    boost::uuids::random_generator generator;
    return boost::uuids::to_string(generator());
}

unsigned int addressSeed(const std::vector<std::string>& ipAddresses)
{
    std::uint32_t sum = 0;
    for (const std::string& address : ipAddresses)
        sum += static_cast<std::uint32_t>(inet_addr(address.c_str()));
    return sum;
}

std::string makeSnowflakeText(const std::vector<std::string>& ipAddresses)
{
    const std::uint32_t seed = ipAddresses.empty() ? static_cast<std::uint32_t>(PEMO_TOOLS::getCurMillisecond())
                                                   : addressSeed(ipAddresses);
    snowflake_id generator;
    generator.setEpoch(kSnowflakeEpoch);
    generator.setMachine(seed);
    return std::to_string(generator.generate());
}

} // namespace PemoServerIdentity

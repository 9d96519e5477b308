#pragma once

#include "pemocommontoolsinterface_global.h"

#include <cstdint>
#include <mutex>

// Generator of 63-bit unique numbers: milliseconds since the epoch (41 bits), the
// machine number folded to 12 bits, and a 10-bit sequence within one millisecond.
// The caller sets the epoch (milliseconds since 1970) and the machine number after
// construction. Numbers from one generator strictly increase.
class PEMOCOMMONTOOLSINTERFACE_EXPORT snowflake_id
{
public:
    snowflake_id();
    ~snowflake_id();
    snowflake_id(const snowflake_id&) = delete;
    snowflake_id& operator=(const snowflake_id&) = delete;

    void setEpoch(std::uint64_t epochMs);
    void setMachine(std::uint32_t machine);
    std::int64_t generate();

private:
    std::mutex m_mutex;
    std::uint64_t m_epoch = 0;
    std::uint32_t m_machine = 0;
    std::uint64_t m_lastMs = 0;
    std::uint32_t m_sequence = 0;
};

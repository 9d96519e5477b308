#include "pemocommontoolsinterface/snowflake_id.h"

#include <chrono>

namespace {
constexpr unsigned kSequenceBits = 10;
constexpr unsigned kMachineBits = 12;
constexpr std::uint64_t kSequenceMask = (1u << kSequenceBits) - 1;
constexpr std::uint64_t kMachineMask = (1u << kMachineBits) - 1;
constexpr std::uint64_t kTimeMask = (std::uint64_t(1) << 41) - 1;

std::uint64_t wallMilliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Folds all 32 bits of the machine number into the field, so that machines whose
// numbers differ only in high bits still differ.
std::uint64_t foldMachine(std::uint32_t machine)
{
    std::uint64_t folded = 0;
    for (unsigned shift = 0; shift < 32; shift += kMachineBits)
        folded ^= (machine >> shift) & kMachineMask;
    return folded & kMachineMask;
}
} // namespace

snowflake_id::snowflake_id() = default;
snowflake_id::~snowflake_id() = default;

void snowflake_id::setEpoch(std::uint64_t epochMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_epoch = epochMs;
}

void snowflake_id::setMachine(std::uint32_t machine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_machine = machine;
}

std::int64_t snowflake_id::generate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::uint64_t now = wallMilliseconds();
    std::uint64_t ms = now > m_epoch ? now - m_epoch : 0;
    // A clock that steps back, or a burst beyond the sequence, borrows from the next
    // millisecond so that numbers keep increasing.
    if (ms <= m_lastMs && (m_lastMs != 0 || m_sequence != 0)) {
        ms = m_lastMs;
        if (++m_sequence > kSequenceMask) {
            m_sequence = 0;
            ++ms;
        }
    } else {
        m_sequence = 0;
    }
    m_lastMs = ms;
    const std::uint64_t value = ((ms & kTimeMask) << (kSequenceBits + kMachineBits))
        | (foldMachine(m_machine) << kSequenceBits) | m_sequence;
    return static_cast<std::int64_t>(value);
}

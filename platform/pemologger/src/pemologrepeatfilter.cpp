/*
 * Keeps each counted text in a slot that m_index finds by hash and that two index-linked lists
 * order, one by last sighting and one by window start. pass() ends old windows first, then counts
 * a repeat or fills a slot. Expiry, eviction and drain() all leave through remove(), which
 * reports, unlinks and recycles the slot. Times passed in must not go backwards, because expiry
 * looks only at the oldest window.
 */
#include "pemologger/pemologrepeatfilter.h"

#include <string_view>

namespace {

std::uint64_t keyOf(const std::string& site, int line, const std::string& text)
{
    const std::hash<std::string_view> hash;
    std::uint64_t key = hash(site);
    // The shifts make order matter, so swapping site and text gives another key. A collision
    // cannot merge two lines, since pass() compares the full fields.
    key ^= hash(text) + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2);
    key ^= static_cast<std::uint64_t>(static_cast<unsigned>(line)) * 0xFF51AFD7ED558CCDull;
    return key;
}

} // namespace

PemoLogRepeatFilter::PemoLogRepeatFilter(std::size_t capacity)
    : m_capacity(capacity > 0 ? capacity : 1), m_window(std::chrono::minutes(10))
{
    m_index.reserve(m_capacity);
}

void PemoLogRepeatFilter::setWindow(Clock::duration window)
{
    // Zero also ends the windows already open at the next pass() or expire(), as every age then
    // reaches the limit.
    m_window = window > Clock::duration::zero() ? window : Clock::duration::zero();
}

bool PemoLogRepeatFilter::pass(int level, long thread, const std::string& site, int line, const std::string& text,
                               Clock::time_point now, const SummarySink& sink)
{
    // Must precede the lookup: with a ten-minute window, a repeat at exactly ten minutes is
    // written as a new entry, not counted.
    expire(now, sink);
    if (level >= kAlwaysWrittenLevel || m_window == Clock::duration::zero() || text.size() > kMaxCountedText)
        return true;
    const std::uint64_t hash = keyOf(site, line, text);
    const auto found = m_index.find(hash);
    if (found != m_index.end()) {
        Slot& slot = m_slots[found->second];
        if (slot.line != line || slot.site != site || slot.text != text)
            return true; // another text with the same hash: written, not counted
        ++slot.count;
        slot.thread = thread;
        // Only the seen list is reordered; start stays, so steady repeats cannot prolong a window.
        unlink(found->second, kSeen, m_seenHead, m_seenTail);
        linkLast(found->second, kSeen, m_seenHead, m_seenTail);
        return false;
    }
    if (m_index.size() >= m_capacity)
        remove(m_seenHead, now, sink);
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    // Taken after emplace_back(), which may move every slot.
    Slot& slot = m_slots[index];
    slot.hash = hash;
    slot.site = site;
    slot.line = line;
    slot.text = text;
    slot.level = level;
    slot.thread = thread;
    slot.count = 0;
    slot.start = now;
    linkLast(index, kSeen, m_seenHead, m_seenTail);
    linkLast(index, kOpened, m_openedHead, m_openedTail);
    m_index.emplace(hash, index);
    return true;
}

void PemoLogRepeatFilter::expire(Clock::time_point now, const SummarySink& sink)
{
    // Windows open in the order of m_opened and all last as long, so the first one
    // still open ends the search.
    while (m_openedHead != kNone && now - m_slots[m_openedHead].start >= m_window)
        remove(m_openedHead, now, sink);
}

void PemoLogRepeatFilter::drain(Clock::time_point now, const SummarySink& sink)
{
    while (m_openedHead != kNone)
        remove(m_openedHead, now, sink);
}

void PemoLogRepeatFilter::remove(std::uint32_t index, Clock::time_point now, const SummarySink& sink)
{
    Slot& slot = m_slots[index];
    if (slot.count > 0 && sink) {
        Summary summary;
        summary.level = slot.level;
        summary.thread = slot.thread;
        summary.site = slot.site;
        summary.line = slot.line;
        summary.text = slot.text;
        summary.count = slot.count;
        summary.span = now - slot.start;
        // The slot is still linked here and held by reference, so the sink must not call back into
        // this filter.
        sink(summary);
    }
    unlink(index, kSeen, m_seenHead, m_seenTail);
    unlink(index, kOpened, m_openedHead, m_openedTail);
    m_index.erase(slot.hash);
    // The strings keep their buffers for the next entry of this slot.
    slot.site.clear();
    slot.text.clear();
    m_free.push_back(index);
}

void PemoLogRepeatFilter::linkLast(std::uint32_t index, Links links, std::uint32_t& head, std::uint32_t& tail)
{
    Slot& slot = m_slots[index];
    slot.*links.prev = tail;
    slot.*links.next = kNone;
    if (tail != kNone)
        m_slots[tail].*links.next = index;
    else
        head = index;
    tail = index;
}

void PemoLogRepeatFilter::unlink(std::uint32_t index, Links links, std::uint32_t& head, std::uint32_t& tail)
{
    const Slot& slot = m_slots[index];
    // Removing slot 4 between 2 and 7 sets 2's next to 7 and 7's prev to 2; slot 4 keeps its stale
    // links until linkLast() overwrites them.
    if (slot.*links.prev != kNone)
        m_slots[slot.*links.prev].*links.next = slot.*links.next;
    else
        head = slot.*links.next;
    if (slot.*links.next != kNone)
        m_slots[slot.*links.next].*links.prev = slot.*links.prev;
    else
        tail = slot.*links.prev;
}

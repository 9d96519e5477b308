#pragma once

// PemoLogRepeatFilter: keeps a log file from filling with the same line.
//
// The first time a call site (its function and line) writes a text, the line is written
// and a window opens for that site and text. Lines of the same site with the same text
// inside the window are only counted. When the window ends, or the entry has to make
// room in the full table (the one seen longest ago goes), or drain() is called, a
// counted entry hands out one summary; an entry that counted nothing goes silently. The
// next line of that text is written again and opens a new window. A different text of
// the same site is its own entry, so a site that alternates between devices is counted
// per device; a changed text is therefore always written at once.
//
// Failures (level 3) are counted like every other line: the first is written at once,
// so a new failure never waits, and one that repeats every cycle (a port that cannot be
// opened) becomes one summary. Lines above failures (level 4 and up) are never counted,
// nor are texts longer than kMaxCountedText; a zero window counts nothing. Not thread-safe: the log writer calls
// it under its own lock. Memory is bounded by the capacity.

#include "pemologger_global.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class PEMOLOGGER_EXPORT PemoLogRepeatFilter
{
public:
    using Clock = std::chrono::steady_clock;

    // A counted entry whose window ended: its text was written once and then
    // repeated count more times within span.
    struct Summary
    {
        int level = 0;
        long thread = 0; // of the last repeat
        std::string site; // the function text the caller passed
        int line = 0;
        std::string text;
        std::uint64_t count = 0;
        Clock::duration span {};
    };
    using SummarySink = std::function<void(const Summary&)>;

    static constexpr int kAlwaysWrittenLevel = 4;
    static constexpr std::size_t kMaxCountedText = 1024;
    static constexpr std::size_t kDefaultCapacity = 8192;

    explicit PemoLogRepeatFilter(std::size_t capacity = kDefaultCapacity);

    void setWindow(Clock::duration window);
    Clock::duration window() const { return m_window; }

    // Ends the windows that are over by now (their summaries go to sink), then true
    // when the line is to be written, false when it was counted as a repeat. An entry
    // evicted to make room hands its summary to sink first.
    bool pass(int level, long thread, const std::string& site, int line, const std::string& text,
              Clock::time_point now, const SummarySink& sink);
    // Hands out the summaries of the windows that are over by now.
    void expire(Clock::time_point now, const SummarySink& sink);
    // Hands out every pending summary and forgets every text.
    void drain(Clock::time_point now, const SummarySink& sink);

    std::size_t size() const { return m_index.size(); }
    std::size_t capacity() const { return m_capacity; }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    struct Slot
    {
        std::uint64_t hash = 0;
        std::string site;
        int line = 0;
        std::string text;
        int level = 0;
        long thread = 0;
        std::uint64_t count = 0;
        Clock::time_point start {};
        // Least recently seen first (eviction), and oldest window first (expiry).
        std::uint32_t prevSeen = kNone, nextSeen = kNone;
        std::uint32_t prevOpened = kNone, nextOpened = kNone;
    };

    void remove(std::uint32_t slot, Clock::time_point now, const SummarySink& sink);
    // One of the two lists a slot is in.
    struct Links
    {
        std::uint32_t Slot::*prev;
        std::uint32_t Slot::*next;
    };
    static constexpr Links kSeen{&Slot::prevSeen, &Slot::nextSeen};
    static constexpr Links kOpened{&Slot::prevOpened, &Slot::nextOpened};
    void linkLast(std::uint32_t slot, Links links, std::uint32_t& head, std::uint32_t& tail);
    void unlink(std::uint32_t slot, Links links, std::uint32_t& head, std::uint32_t& tail);

    const std::size_t m_capacity;
    Clock::duration m_window;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::unordered_map<std::uint64_t, std::uint32_t> m_index;
    std::uint32_t m_seenHead = kNone, m_seenTail = kNone;
    std::uint32_t m_openedHead = kNone, m_openedTail = kNone;
};

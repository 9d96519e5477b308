/*
 * Plays lines into the repeat filter at made-up times, so no case waits for a real clock. run()
 * feeds a case's steps to one filter and gathers written lines and summaries into a single ordered
 * list, which the table test compares with the expected file. pass() answers whether a line is to
 * be written now, while summaries leave through the sink handed to pass(), expire() and drain().
 * The other tests call the filter directly to look at the summary's fields, the text bound and the
 * smallest table.
 */
#include <pemologger/pemologrepeatfilter.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Clock = PemoLogRepeatFilter::Clock;

// One step of a case: 'L' a line (level, site, line, text) at ms, 'E' expire at ms,
// 'D' drain at ms.
struct Step
{
    // op and ms have no default, the rest do, so {'E', 99} is a whole step when no line goes with
    // it.
    char op;
    int ms;
    int level = 1;
    const char* site = "void A::f()";
    int line = 10;
    const char* text = "x";
};

Step at(int ms, const char* text, int level = 1, const char* site = "void A::f()", int line = 10)
{
    return {'L', ms, level, site, line, text};
}

// What the file would get, in order: a written line as its text, a summary as
// "<text>+<count>/<span ms>".
std::vector<std::string> run(std::size_t capacity, int windowMs, const std::vector<Step>& steps)
{
    PemoLogRepeatFilter filter(capacity);
    filter.setWindow(std::chrono::milliseconds(windowMs));
    std::vector<std::string> out;
    // Summaries go into the same list as written lines. One that pass() emits therefore stands
    // before the text of the line that caused it, as that text is added only after pass() returns.
    const auto sink = [&out](const PemoLogRepeatFilter::Summary& s) {
        out.push_back(s.text + "+" + std::to_string(s.count) + "/" +
                      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(s.span).count()));
    };
    const Clock::time_point zero{};
    for (const Step& step : steps) {
        const Clock::time_point now = zero + std::chrono::milliseconds(step.ms);
        if (step.op == 'E')
            filter.expire(now, sink);
        else if (step.op == 'D')
            filter.drain(now, sink);
        else if (filter.pass(step.level, 1, step.site, step.line, step.text, now, sink))
            out.push_back(step.text);
        // Checked after each step and not just at the end, so a table that outgrows its room for a
        // moment is noticed too.
        EXPECT_LE(filter.size(), capacity);
    }
    return out;
}

} // namespace

TEST(PemoLogRepeatFilter, repeatsAreCountedAndEndInOneSummary)
{
    struct Case
    {
        const char* name;
        // With room for 2, a is last seen at 4 and b at 3 when c comes at 5. So b has to go: its
        // one repeat is reported as b+1/3 (from 2 to 5) before c is written.
        std::size_t capacity;
        // The end of the window belongs to it: with 100 and a first line at 0, expire at 99 gives
        // nothing and expire at 100 gives the summary. 0 turns counting off.
        int windowMs;
        std::vector<Step> steps;
        std::vector<std::string> file;
    };
    // A span runs from the first, written line to the moment the count ends, not to the last
    // repeat: x at 0, 10 and 20 drained at 30 gives x+2/30. The written line is not part of the
    // count, so a text seen once ends without a summary.
    const Case cases[] = {
        {"same text repeated", 8, 1000, {at(0, "x"), at(10, "x"), at(20, "x"), {'D', 30}}, {"x", "x+2/30"}},
        {"text changing is written at once, each text counted on its own", 8, 1000,
         {at(0, "x"), at(1, "x"), at(2, "y"), at(3, "x"), at(4, "y"), at(5, "z"), {'D', 6}},
         {"x", "y", "z", "x+2/6", "y+1/4"}},
        {"same text from another function or line is its own", 8, 1000,
         {at(0, "x"), at(1, "x", 1, "void B::f()"), at(2, "x", 1, "void A::f()", 11), at(3, "x"), {'D', 4}},
         {"x", "x", "x", "x+1/4"}},
        {"window end writes the summary, the next line opens a new window", 8, 100,
         {at(0, "x"), at(50, "x"), {'E', 99}, {'E', 100}, at(120, "x"), at(130, "x"), {'D', 140}},
         {"x", "x+1/100", "x", "x+1/20"}},
        {"a line after the window first ends it", 8, 100, {at(0, "x"), at(10, "x"), at(150, "x")},
         {"x", "x+1/150", "x"}},
        {"a text that was not repeated ends silently", 8, 100, {at(0, "x"), {'E', 100}, at(101, "x"), {'D', 102}},
         {"x", "x"}},
        {"failures are counted too, the first written at once", 8, 1000,
         {at(0, "fail", 3), at(1, "fail", 3), at(2, "other", 3), at(3, "fail", 3), {'D', 4}},
         {"fail", "other", "fail+2/4"}},
        {"a failure's window ends as any other", 8, 100,
         {at(0, "fail", 3), at(50, "fail", 3), {'E', 100}, at(120, "fail", 3), {'D', 130}},
         {"fail", "fail+1/100", "fail"}},
        {"lines above failures are never counted", 8, 1000,
         {at(0, "fatal", 4), at(1, "fatal", 4), at(2, "fatal", 5), at(3, "fatal", 5), {'D', 4}},
         {"fatal", "fatal", "fatal", "fatal"}},
        {"a full table evicts the one seen longest ago, with its summary first", 2, 1000,
         {at(0, "a"), at(1, "a"), at(2, "b"), at(3, "b"), at(4, "a"), at(5, "c"), at(6, "a"), {'D', 7}},
         {"a", "b", "b+1/3", "c", "a+3/7"}},
        {"no window: every line is written", 8, 0, {at(0, "x"), at(1, "x"), {'D', 2}}, {"x", "x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.capacity, c.windowMs, c.steps), c.file) << c.name;
}

TEST(PemoLogRepeatFilter, summaryCarriesTheSiteLevelAndLastThread)
{
    PemoLogRepeatFilter filter;
    std::vector<PemoLogRepeatFilter::Summary> summaries;
    const auto sink = [&](const PemoLogRepeatFilter::Summary& s) { summaries.push_back(s); };
    const Clock::time_point zero{};
    // One character over the bound, the shortest text that is no longer counted.
    const std::string longText(PemoLogRepeatFilter::kMaxCountedText + 1, 'l');
    EXPECT_TRUE(filter.pass(2, 100, "void A::f()", 7, "t", zero, sink));
    // The repeat comes from thread 200 and the first line from 100; the summary must name 200.
    EXPECT_FALSE(filter.pass(2, 200, "void A::f()", 7, "t", zero, sink));
    // Texts over the bound are written every time and take no room.
    EXPECT_TRUE(filter.pass(1, 100, "void A::f()", 8, longText, zero, sink));
    EXPECT_TRUE(filter.pass(1, 100, "void A::f()", 8, longText, zero, sink));
    // The one entry is "t"; the two long lines left none behind.
    EXPECT_EQ(filter.size(), 1u);
    filter.drain(zero + std::chrono::seconds(3), sink);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].level, 2);
    EXPECT_EQ(summaries[0].thread, 200);
    EXPECT_EQ(summaries[0].site, "void A::f()");
    EXPECT_EQ(summaries[0].line, 7);
    EXPECT_EQ(summaries[0].count, 1u);
    EXPECT_EQ(summaries[0].span, std::chrono::seconds(3));
    EXPECT_EQ(filter.size(), 0u);
}

// A table asked for with no room still holds one text, so repeats are counted and no
// line finds the table full with nothing to evict.
TEST(PemoLogRepeatFilter, aFilterWithoutRoomHoldsOneText)
{
    PemoLogRepeatFilter filter(0);
    EXPECT_EQ(filter.capacity(), 1u);
    std::vector<std::uint64_t> counts;
    const auto sink = [&](const PemoLogRepeatFilter::Summary& s) { counts.push_back(s.count); };
    const Clock::time_point zero{};
    EXPECT_TRUE(filter.pass(1, 1, "void A::f()", 7, "x", zero, sink));
    EXPECT_FALSE(filter.pass(1, 1, "void A::f()", 7, "x", zero, sink));
    // y needs the only place, so x is evicted within this call and its one repeat reaches the
    // sink. y itself has no repeat and adds nothing to counts.
    EXPECT_TRUE(filter.pass(1, 1, "void A::f()", 7, "y", zero, sink));
    EXPECT_EQ(filter.size(), 1u);
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{1}));
}

// The resolution label and the timing rules as tables: DMT look-up with its fall-back to
// CVT, the kept pixel clock, unusable table entries, and the 64-bit bandwidth.
#include "outputtiming.h"

#include <korvowidgets/resolutionformat.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Selvane::Internal;

// A whole rate prints without decimals and a fractional one with two, and that choice comes before
// the rounding: 59.999 reads 60.00, not 60. 1e10 is whole as well, but it lies beyond a 32-bit int
// and is expected with decimals.
TEST(ResolutionString, labelsTable)
{
    struct Case
    {
        QSize size;
        float rate;
        bool interlaced;
        const char* expected;
    };
    const Case cases[] = {
        {QSize(1920, 1080), 60.0f, false, "1920x1080@60Hz"},
        {QSize(1920, 1080), 59.94f, false, "1920x1080@59.94Hz"},
        {QSize(1920, 1080), 50.0f, true, "1920x1080i@50Hz"},
        {QSize(3840, 2160), 23.976f, false, "3840x2160@23.98Hz"},
        {QSize(1920, 1080), 59.999f, false, "1920x1080@60.00Hz"},
        {QSize(1280, 720), 0.5f, false, "1280x720@0.50Hz"},
        {QSize(1280, 720), 0.0f, false, "1280x720@0Hz"},
        {QSize(1280, 720), -1.0f, false, "1280x720@-1Hz"},
        {QSize(), 60.0f, false, "-1x-1@60Hz"},
        {QSize(1, 1), 1e10f, false, "1x1@10000000000.00Hz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Korvo::Widgets::resolutionString(c.size, c.rate, c.interlaced), QString::fromLatin1(c.expected))
            << c.expected;
    // Converting a NaN to an integer is undefined in C++, so a whole-number test by cast cannot be
    // relied on for this rate; the label must still come out as text.
    EXPECT_EQ(Korvo::Widgets::resolutionString(QSize(1, 1), std::numeric_limits<float>::quiet_NaN(), false),
              QStringLiteral("1x1@nanHz"));
}

TEST(PresetTiming, dmtHitTakesTheTableAndKeepsClockPolaritiesAndBorders)
{
    s_DMTSchemaData current;
    current.pixelClock = 123.5f;
    current.hPolarity = 1;
    current.vPolarity = 1;
    current.hRightBorder = 3;
    current.vTopBorder = 2;
    s_DMTSchemaData t;
    ASSERT_TRUE(timingForPreset(current, QSize(1920, 1080), 60.0f, t));
    EXPECT_EQ(t.hTotal, 2200u);
    EXPECT_EQ(t.vTotal, 1125u);
    EXPECT_EQ(t.hActive, 1920u);
    EXPECT_EQ(t.vActive, 1080u);
    EXPECT_EQ(t.hFrontPorch, 88);
    EXPECT_EQ(t.hSync, 44);
    EXPECT_EQ(t.hBackPorch, 148u);
    EXPECT_EQ(t.vFrontPorch, 4);
    EXPECT_EQ(t.vSync, 5);
    EXPECT_EQ(t.vBackPorch, 36u);
    EXPECT_FLOAT_EQ(t.refreshRate, 60.0f);
    EXPECT_FLOAT_EQ(t.pixelClock, 123.5f);
    EXPECT_EQ(t.hPolarity, 1);
    EXPECT_EQ(t.vPolarity, 1);
    EXPECT_EQ(t.hRightBorder, 3);
    EXPECT_EQ(t.vTopBorder, 2);
}

TEST(PresetTiming, cvtMissAndTheTenthsLookUp)
{
    // 1000x700 is in no table: the formula gives it, the rate chosen is kept.
    s_DMTSchemaData t;
    ASSERT_TRUE(timingForPreset(s_DMTSchemaData(), QSize(1000, 700), 60.0f, t));
    EXPECT_EQ(t.hActive, 1000u);
    EXPECT_EQ(t.vActive, 700u);
    EXPECT_GT(t.hTotal, t.hActive);
    // The four parts must fill the line exactly, whatever widths the formula picks for the porches
    // and the sync.
    EXPECT_EQ(t.hTotal, t.hActive + t.hFrontPorch + t.hSync + t.hBackPorch);
    EXPECT_FLOAT_EQ(t.refreshRate, 60.0f);

    // 59.94 is looked up as 599 tenths, so it finds no 60 Hz table entry.
    Zelk::VESA::mode_table_t entry;
    EXPECT_TRUE(Zelk::VESA::GetDmtTiming(1920, 1080, int(60.0f * 10), &entry));
    EXPECT_FALSE(Zelk::VESA::GetDmtTiming(1920, 1080, int(59.94f * 10), &entry));
    s_DMTSchemaData dmt;
    // The table alone refuses 59.94, so the success of timingForPreset below comes from the
    // formula, which keeps the fractional rate.
    EXPECT_FALSE(fillFromDmt(dmt, QSize(1920, 1080), 59.94f));
    // t still holds the 1000x700 result, so an active width of 1920 shows that it was written
    // anew.
    ASSERT_TRUE(timingForPreset(s_DMTSchemaData(), QSize(1920, 1080), 59.94f, t));
    EXPECT_FLOAT_EQ(t.refreshRate, 59.94f);
    EXPECT_EQ(t.hActive, 1920u);
}

// A size or rate that neither the table nor the formula can make gives no timing: the
// caller's record stays as it was, so no all-zero timing reaches an output.
TEST(PresetTiming, noTimingForAnEmptySizeOrRate)
{
    struct Case
    {
        const char* what;
        QSize size;
        float rate;
    };
    const Case cases[] = {
        {"no width", QSize(0, 1080), 60.0f},
        {"no height", QSize(1920, 0), 60.0f},
        {"negative size", QSize(-1920, -1080), 60.0f},
        {"no rate", QSize(1920, 1080), 0.0f},
        {"negative rate", QSize(1000, 700), -60.0f},
    };
    // Marker values: a failed call that wrote to the record would replace them.
    s_DMTSchemaData current;
    current.hActive = 777;
    current.vTotal = 999;
    for (const Case& c : cases) {
        s_DMTSchemaData out = current;
        EXPECT_FALSE(timingForPreset(current, c.size, c.rate, out)) << c.what;
        EXPECT_EQ(out.hActive, 777u) << c.what;
        s_DMTSchemaData cvt = current;
        // The formula is also called directly, so its own refusal is checked and not only that of
        // the function around it.
        EXPECT_FALSE(fillFromCvt(cvt, c.size, c.rate)) << c.what;
        EXPECT_EQ(cvt.vTotal, 999u) << c.what;
    }
}

// In an entry the active size is the total less the blank, and the front porch is the blank less
// sync and back porch: 2200 - 280 = 1920 and 280 - 192 = 88. A spoiled entry has a zero total or
// makes one of these differences negative.
TEST(PresetTiming, unusableTableEntriesAreRefused)
{
    Zelk::VESA::mode_table_t good;
    ASSERT_TRUE(Zelk::VESA::GetDmtTiming(1920, 1080, 600, &good));
    struct Case
    {
        const char* what;
        void (*spoil)(Zelk::VESA::mode_table_t&);
    };
    const Case cases[] = {
        {"zero totals", [](Zelk::VESA::mode_table_t& e) { e.htotal = 0; e.vtotal = 0; }},
        {"zero v total", [](Zelk::VESA::mode_table_t& e) { e.vtotal = 0; }},
        {"blank above total", [](Zelk::VESA::mode_table_t& e) { e.hblank = e.htotal + 1; }},
        {"sync and back porch above blank", [](Zelk::VESA::mode_table_t& e) { e.vsyncbp = e.vblank + 1; }},
    };
    s_DMTSchemaData t;
    t.hActive = 777;
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one row's damage out of the next.
        Zelk::VESA::mode_table_t e = good;
        c.spoil(e);
        EXPECT_FALSE(applyDmtEntry(t, e)) << c.what;
        EXPECT_EQ(t.hActive, 777u) << c.what << ": the record stays untouched";
    }
    // The same record takes the unspoiled entry, so the refusals above came from the spoiled
    // fields alone.
    EXPECT_TRUE(applyDmtEntry(t, good));
    EXPECT_EQ(t.hActive, 1920u);
    // No front porch at all is still a timing: the sync follows the active area at once.
    Zelk::VESA::mode_table_t noFrontPorch = good;
    noFrontPorch.hsyncbp = noFrontPorch.hblank;
    ASSERT_TRUE(applyDmtEntry(t, noFrontPorch));
    EXPECT_EQ(t.hFrontPorch, 0);
    EXPECT_EQ(t.hActive, 1920u);
}

// 2200 x 1125 x 60 is 148 500 000. 65535 x 65535 is 4 294 836 225, which just fits 32 unsigned
// bits; it is the factor 60 that takes the product past them.
TEST(Bandwidth, sixtyFourBitsAndRangeChecks)
{
    quint64 bw = 0;
    ASSERT_TRUE(timingBandwidth(2200, 1125, 60.0f, bw));
    EXPECT_EQ(bw, 148500000u);
    // 65535 x 65535 does not wrap in 32 bits.
    ASSERT_TRUE(timingBandwidth(65535, 65535, 60.0f, bw));
    // The cast comes first so that the whole product is taken in 64 bits; as plain int it would
    // overflow.
    EXPECT_EQ(bw, quint64(65535) * 65535 * 60);
    EXPECT_FALSE(timingBandwidth(0, 1125, 60.0f, bw));
    EXPECT_FALSE(timingBandwidth(65536, 1125, 60.0f, bw));
    EXPECT_FALSE(timingBandwidth(2200, 1125, -1.0f, bw));
    // Ordered comparisons with NaN are false, so a check for a rate below zero alone would let it
    // through.
    EXPECT_FALSE(timingBandwidth(2200, 1125, std::numeric_limits<float>::quiet_NaN(), bw));
}

TEST(Bandwidth, limitTable)
{
    namespace ZW = Zelk::Widgets;
    // A refusal raises a message box; the automatic answer keeps the test from waiting for a user.
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    struct Case
    {
        quint32 limit;
        quint32 hTotal, vTotal;
        bool accepted;
    };
    // 2200 x 1125 at 60 Hz is 148 500 000 pixels per second.
    const Case cases[] = {
        {0, 2200, 1125, true},           // no known maximum: no limit
        {0, 65535, 65535, true},
        {0, 0, 1125, false},             // totals out of range whatever the limit
        {165000000, 2200, 1125, true},
        {148500000, 2200, 1125, true},   // equal to the maximum
        {148000000, 2200, 1125, false},
        {165000000, 65535, 65535, false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the count below belongs to this row's call alone.
        ZW::testing::clearRecordedBoxes();
        s_DMTSchemaData t{};
        t.hTotal = c.hTotal;
        t.vTotal = c.vTotal;
        t.refreshRate = 60.0f;
        EXPECT_EQ(checkBandwidth(nullptr, t, c.limit), c.accepted) << c.limit << " " << c.hTotal << "x" << c.vTotal;
        EXPECT_EQ(ZW::testing::recordedBoxes().size(), c.accepted ? 0 : 1) << "a warning exactly when refused";
    }
    // The answer is set outside this test's own objects, so it is taken back before other tests
    // run.
    ZW::testing::setAutoAnswer(nullptr);
}

// Timings for input resolutions, the refresh-rate rule and the bandwidth rule.
#include "inputtiming.h"

#include <zelkvesa/cvt.h>
#include <zelkvesa/dmtmanager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Lindor::Internal;
using Zelk::VESA::s_DMTSchemaData;

namespace {

s_DMTSchemaData stale()
{
    s_DMTSchemaData r;
    r.pixelClock = 12.5f;
    r.hActive = 640;
    r.hTotal = 800;
    r.vActive = 480;
    r.vTotal = 525;
    r.hRightBorder = 0;
    r.hPolarity = 1;
    r.refreshRate = 60.0f;
    return r;
}

} // namespace

TEST(InputTiming, standardSizesComeFromTheTableOthersFromTheFormulaAndRatesAreTruncatedToTenths)
{
    // 1920x1080@60 from the table, whatever the record held before.
    s_DMTSchemaData r = stale();
    ASSERT_TRUE(calcDMTSchemaData(r, QSize(1920, 1080), 60.0f));
    EXPECT_EQ(r.hActive, 1920u);
    EXPECT_EQ(r.vActive, 1080u);
    EXPECT_EQ(r.hTotal, 2200u);
    EXPECT_EQ(r.vTotal, 1125u);
    EXPECT_EQ(int(r.hFrontPorch) + r.hSync + r.hBackPorch, 280);
    EXPECT_EQ(r.refreshRate, 60.0f);
    EXPECT_EQ(r.pixelClock, 12.5f) << "the clock and polarities stay the stored ones";
    EXPECT_EQ(r.hPolarity, 1);

    // 1000x700@60 is no table entry: the formula's timing.
    Zelk::VESA::mode_table_t entry;
    ASSERT_FALSE(Zelk::VESA::GetDmtTiming(1000, 700, 600, entry));
    Zelk::VESA::__mode mode;
    Zelk::VESA::vert_refresh(1000, 700, 60.0f, 0, 1, 0, 0, mode);
    Zelk::VESA::__pram cvt;
    Zelk::VESA::getCvtTiming(&mode, &cvt);
    r = stale();
    ASSERT_TRUE(calcDMTSchemaData(r, QSize(1000, 700), 60.0f));
    EXPECT_EQ(r.hActive, 1000u);
    EXPECT_EQ(r.hTotal, cvt.hTotal);
    EXPECT_EQ(r.vTotal, cvt.vTotal);
    EXPECT_EQ(r.hBackPorch, cvt.hBackPorch);

    // Tenths are truncated: 60.09 looks up 600 (a table hit), 59.96 and 59.94 look up 599
    // (no entry: the formula), which rounding would not give for 59.96.
    r = stale();
    ASSERT_TRUE(calcDMTSchemaData(r, QSize(1920, 1080), 60.09f));
    EXPECT_EQ(r.hTotal, 2200u);
    EXPECT_EQ(r.refreshRate, 60.09f);
    for (float rate : {59.96f, 59.94f}) {
        r = stale();
        ASSERT_TRUE(calcDMTSchemaData(r, QSize(1920, 1080), rate));
        EXPECT_NE(r.hTotal, 2200u) << rate;
        EXPECT_EQ(r.refreshRate, rate);
    }
}

TEST(InputTiming, unusableRatesAndSizesAreRefusedAndLeaveTheRecord)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float rate : {nan, 0.0f, -60.0f, inf}) {
        s_DMTSchemaData r = stale();
        EXPECT_FALSE(calcDMTSchemaData(r, QSize(1920, 1080), rate)) << rate;
        EXPECT_EQ(r.hActive, 640u);
    }
    s_DMTSchemaData r = stale();
    EXPECT_FALSE(calcDMTSchemaData(r, QSize(0, 1080), 60.0f));
    // Narrower than the formula's character cell: the formula gives no active width.
    Zelk::VESA::__mode mode;
    Zelk::VESA::vert_refresh(4, 1080, 60.0f, 0, 1, 0, 0, mode);
    Zelk::VESA::__pram cvt;
    Zelk::VESA::getCvtTiming(&mode, &cvt);
    ASSERT_EQ(cvt.hActive, 0u);
    ASSERT_NE(cvt.vActive, 0u);
    EXPECT_FALSE(calcDMTSchemaData(r, QSize(4, 1080), 60.0f));
    EXPECT_EQ(r.hActive, 640u);
    EXPECT_EQ(r.vTotal, 525u);

    // The refresh rule: a positive rate is stored; 0 takes the clock's rate; NaN, no clock
    // or zero sums are refused.
    s_DMTSchemaData t = stale();
    EXPECT_FALSE(setDMTRefreshRate(t, nan));
    EXPECT_FALSE(setDMTRefreshRate(t, inf));
    EXPECT_EQ(t.refreshRate, 60.0f);
    s_DMTSchemaData zero;
    zero.pixelClock = 148.5f;
    EXPECT_FALSE(setDMTRefreshRate(zero, 0.0f)) << "zero sums";
    s_DMTSchemaData noClock = stale();
    noClock.pixelClock = 0.0f;
    EXPECT_FALSE(setDMTRefreshRate(noClock, 0.0f));
    s_DMTSchemaData full;
    full.pixelClock = 148.5f;
    full.hActive = 1920;
    full.hFrontPorch = 88;
    full.hSync = 44;
    full.hBackPorch = 148;
    full.vActive = 1080;
    full.vFrontPorch = 4;
    full.vSync = 5;
    full.vBackPorch = 36;
    ASSERT_TRUE(setDMTRefreshRate(full, 0.0f));
    EXPECT_EQ(full.refreshRate, 60.0f);
    ASSERT_TRUE(setDMTRefreshRate(full, 50.0f));
    EXPECT_EQ(full.refreshRate, 50.0f);
}

TEST(InputTiming, bandwidthIsA64BitProductWithinTheMaximumAndNamesBothFigures)
{
    quint64 bandwidth = 0;
    EXPECT_TRUE(checkBandwidth(2200, 1125, 60.0f, 165000000, &bandwidth));
    EXPECT_EQ(bandwidth, 148500000u);
    EXPECT_TRUE(checkBandwidth(2200, 1125, 60.0f, 148500000)) << "the maximum itself is accepted";
    EXPECT_FALSE(checkBandwidth(2200, 1125, 60.0f, 148000000, &bandwidth));
    EXPECT_EQ(bandwidthDetails(148000000, bandwidth), QStringLiteral("Maximum supported bandwidth:148M,Current bandwidth:148.5M."));

    // Totals of 65535 x 65535 do not wrap into a small figure that would pass.
    EXPECT_FALSE(checkBandwidth(65535, 65535, 60.0f, 0xFFFFFFFFu, &bandwidth));
    EXPECT_EQ(bandwidth, 65535ull * 65535ull * 60ull);

    for (float rate : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(checkBandwidth(2200, 1125, rate, 0xFFFFFFFFu)) << rate;
}

// A maximum of 0 (a connector the catalogue has no entry or no maximum for) sets no limit;
// a known maximum still holds and an unusable rate is refused whatever the maximum.
TEST(InputTiming, anUnknownMaximumSetsNoLimit)
{
    const struct
    {
        quint32 hTotal, vTotal;
        float rate;
        quint32 maxBand;
        bool accepted;
        quint64 figure;
    } cases[] = {
        {2200, 1125, 60.0f, 0, true, 148500000u},
        {65535, 65535, 60.0f, 0, true, 65535ull * 65535ull * 60ull},
        {2200, 1125, 0.0f, 0, false, 0},
        {2200, 1125, std::numeric_limits<float>::quiet_NaN(), 0, false, 0},
        {2200, 1125, 60.0f, 148500000, true, 148500000u},
        {2200, 1125, 60.0f, 148499999, false, 148500000u},
    };
    for (const auto& c : cases) {
        quint64 figure = 1;
        EXPECT_EQ(checkBandwidth(c.hTotal, c.vTotal, c.rate, c.maxBand, &figure), c.accepted)
            << c.hTotal << "x" << c.vTotal << "@" << c.rate << " max " << c.maxBand;
        EXPECT_EQ(figure, c.figure) << c.hTotal << "x" << c.vTotal << "@" << c.rate;
    }
}

// A record with a clock and only one of its sums 0 gives no rate; the wait asks `alive`
// after its first pump too, also when no connector is waited for.
TEST(InputTiming, aZeroSumGivesNoRateAndADeadPageEndsEveryWait)
{
    for (bool horizontal : {true, false}) {
        s_DMTSchemaData r;
        r.pixelClock = 148.5f;
        r.refreshRate = 50.0f;
        (horizontal ? r.vActive : r.hActive) = 1080;
        EXPECT_FALSE(setDMTRefreshRate(r, 0.0f)) << horizontal;
        EXPECT_EQ(r.refreshRate, 50.0f) << horizontal;
    }

    DeviceWaitTimes::current() = {1, 1, 4};
    const struct
    {
        const char* name;
        bool alive;
        ConnectorWait::Result expected;
    } rows[] = {
        {"nothing to wait for", true, ConnectorWait::AllChanged},
        {"the page went away", false, ConnectorWait::Abandoned},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConnectorWait wait;
        EXPECT_EQ(wait.run({}, [&] { return row.alive; }), row.expected);
        EXPECT_EQ(wait.reads(), 0);
    }
    DeviceWaitTimes::current() = {};
}

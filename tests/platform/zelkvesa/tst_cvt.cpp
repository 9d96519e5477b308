// CVT timings through libxcvt.

#include <zelkvesa/cvt.h>

#include <gtest/gtest.h>

namespace {

using namespace Zelk::VESA;

// Passes sizes and rates to vert_refresh, which fills a __mode, and hands that to getCvtTiming,
// which gives porches, syncs and totals in a __pram. One test compares both records with worked
// rows; the others cover input that yields no timing and null records.
TEST(Cvt, workedCasesOfTheStandard)
{
    struct Row
    {
        int w, h;
        int reduced;
        float clock;
        quint32 hfp, hsync, hbp, htotal, vfp, vsync, vbp, vtotal;
        float refresh;
        float clockTolerance;
    };
    // libxcvt takes the reduced-blanking clock of 3840x2160@60 one 0.25 MHz step below
    // the standard's 533.25 MHz; the timing itself is the standard's.
    const Row rows[] = {
        {1920, 1080, 1, 138.50f, 48, 32, 80, 2080, 3, 5, 23, 1111, 59.934f, 0.001f},
        {3840, 2160, 1, 533.25f, 48, 32, 80, 4000, 3, 5, 54, 2222, 59.997f, 0.251f},
        {1920, 1080, 0, 173.00f, 128, 200, 328, 2576, 3, 5, 32, 1120, 59.963f, 0.001f},
    };
    for (const Row& r : rows) {
        // The number tells rows of equal width apart: 19201 is 1920 with reduced blanking, 19200
        // without.
        SCOPED_TRACE(r.w * 10 + r.reduced);
        __mode mode;
        vert_refresh(r.w, r.h, 60.0f, 0, r.reduced, 0, 0, &mode);
        EXPECT_NEAR(mode.pixelClock, r.clock, r.clockTolerance);
        EXPECT_EQ(mode.hActive, quint32(r.w));
        EXPECT_EQ(mode.vActive, quint32(r.h));
        EXPECT_EQ(mode.totalPixels, r.htotal);
        EXPECT_EQ(mode.totalLines, r.vtotal);
        // Uses the clock returned, not the row's, so it holds whatever clock step was taken.
        EXPECT_NEAR(mode.actVFieldRate, mode.pixelClock * 1e6f / (float(r.htotal) * r.vtotal), 0.001f);
        // 533.00 MHz over 4000 x 2222 gives 59.969 Hz, 0.028 below the row's 59.997, which 0.03
        // still admits.
        EXPECT_NEAR(mode.actVFieldRate, r.refresh, 0.03f);
        __pram p;
        getCvtTiming(&mode, &p);
        EXPECT_EQ(p.hFrontPorch, r.hfp);
        EXPECT_EQ(p.hSync, r.hsync);
        EXPECT_EQ(p.hBackPorch, r.hbp);
        EXPECT_EQ(p.hTotal, r.htotal);
        EXPECT_EQ(p.vFrontPorch, r.vfp);
        EXPECT_EQ(p.vSync, r.vsync);
        EXPECT_EQ(p.vBackPorch, r.vbp);
        EXPECT_EQ(p.vTotal, r.vtotal);
        EXPECT_EQ(mode.hBlank, r.htotal - quint32(r.w));
    }
}

TEST(Cvt, unusableInputLeavesTheResultEmpty)
{
    // Each tuple spoils one value and keeps the others usable, so every check is tried by itself.
    for (const auto& args : {std::make_tuple(0, 1080, 60.0f), std::make_tuple(1920, -1, 60.0f),
                             std::make_tuple(1920, 0, 60.0f), std::make_tuple(1920, 1080, 0.0f)}) {
        __mode mode;
        vert_refresh(std::get<0>(args), std::get<1>(args), std::get<2>(args), 0, 1, 0, 0, mode);
        EXPECT_EQ(mode.totalPixels, 0u);
        EXPECT_EQ(mode.pixelClock, 0.0f);
    }
}

TEST(Cvt, missingRecordsAreSkippedAndTheInputIsKept)
{
    vert_refresh(1920, 1080, 60.0f, 0, 1, 0, 0, static_cast<__mode*>(nullptr));
    __pram p;
    getCvtTiming(nullptr, &p);
    EXPECT_EQ(p.hTotal, 0u);
    __mode mode;
    vert_refresh(1280, 720, 50.0f, 0, 1, 0, 0, mode);
    getCvtTiming(&mode, nullptr);
    EXPECT_EQ(mode.hPixels, 1280u);
    EXPECT_EQ(mode.vLines, 720u);
    EXPECT_EQ(mode.vFieldRate, 50.0f);
    EXPECT_EQ(mode.reducedBlanking, 1);
    // Active part, porches and sync must fill the total without a gap.
    EXPECT_EQ(mode.hActive + mode.hFrontPorch + mode.hSync + mode.hBackPorch, mode.totalPixels);
    EXPECT_EQ(mode.vActive + mode.vFrontPorch + mode.vSync + mode.vBackPorch, mode.totalLines);
    // MHz times 1000 over pixels per line gives kHz.
    EXPECT_NEAR(mode.hFreq, mode.pixelClock * 1000.0f / float(mode.totalPixels), 0.01f);
}

} // namespace

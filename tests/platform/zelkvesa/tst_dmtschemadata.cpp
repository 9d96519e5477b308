// Two timings are the same when every line and column count of both directions and the
// refresh rate agree; a change of any one of them makes another timing.

#include <zelkvesa/dmtschemadata.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zelk::VESA::s_DMTSchemaData;

// Copies one filled timing, changes a single field of the copy and expects both comparison
// operators to tell the two apart, case by case; the pixel clock alone may change without effect.
TEST(DmtSchemaData, aChangeOfAnyTimingFieldMakesAnotherTiming)
{
    s_DMTSchemaData base;
    // The numbers form a consistent timing: 1280 + 110 + 40 + 220 = 1650, 720 + 5 + 5 + 20 = 750,
    // and 1650 * 750 * 60 Hz = 74.25 MHz.
    base.hTotal = 1650;
    base.hBackPorch = 220;
    // Has to start at 0, as vPolarity does: their cases set 1, which would change nothing on a
    // base of 1.
    base.hPolarity = 0;
    base.hActive = 1280;
    base.hRightBorder = 0;
    base.hFrontPorch = 110;
    base.hSync = 40;
    base.hLeftBorder = 0;
    base.vTotal = 750;
    base.vBackPorch = 20;
    base.vPolarity = 0;
    base.vActive = 720;
    base.vBottomBorder = 0;
    base.vFrontPorch = 5;
    base.vSync = 5;
    base.vTopBorder = 0;
    base.refreshRate = 60.0f;
    base.pixelClock = 74.25f;

    // A new field that takes part in the comparison needs a row here, or its absence from the
    // operator goes unnoticed.
    const struct
    {
        const char* field;
        std::function<void(s_DMTSchemaData&)> change;
    } cases[] = {
        {"hTotal", [](s_DMTSchemaData& d) { ++d.hTotal; }},
        {"hBackPorch", [](s_DMTSchemaData& d) { ++d.hBackPorch; }},
        {"hPolarity", [](s_DMTSchemaData& d) { d.hPolarity = 1; }},
        {"hActive", [](s_DMTSchemaData& d) { ++d.hActive; }},
        {"hRightBorder", [](s_DMTSchemaData& d) { ++d.hRightBorder; }},
        {"hFrontPorch", [](s_DMTSchemaData& d) { ++d.hFrontPorch; }},
        {"hSync", [](s_DMTSchemaData& d) { ++d.hSync; }},
        {"hLeftBorder", [](s_DMTSchemaData& d) { ++d.hLeftBorder; }},
        {"vTotal", [](s_DMTSchemaData& d) { ++d.vTotal; }},
        {"vBackPorch", [](s_DMTSchemaData& d) { ++d.vBackPorch; }},
        {"vPolarity", [](s_DMTSchemaData& d) { d.vPolarity = 1; }},
        {"vActive", [](s_DMTSchemaData& d) { ++d.vActive; }},
        {"vBottomBorder", [](s_DMTSchemaData& d) { ++d.vBottomBorder; }},
        {"vFrontPorch", [](s_DMTSchemaData& d) { ++d.vFrontPorch; }},
        {"vSync", [](s_DMTSchemaData& d) { ++d.vSync; }},
        {"vTopBorder", [](s_DMTSchemaData& d) { ++d.vTopBorder; }},
        {"refreshRate", [](s_DMTSchemaData& d) { d.refreshRate = 59.94f; }},
    };
    for (const auto& c : cases) {
        // A fresh copy each time; changes that piled up would hide a field the operator skips.
        s_DMTSchemaData other = base;
        c.change(other);
        EXPECT_FALSE(base == other) << c.field;
        EXPECT_TRUE(base != other) << c.field;
    }
    s_DMTSchemaData clockOnly = base;
    clockOnly.pixelClock = 148.5f;
    EXPECT_TRUE(base == clockOnly);
}

} // namespace

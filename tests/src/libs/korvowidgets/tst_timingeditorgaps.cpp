// The detailed timing editor and the resolution editor with values a device or a damaged
// file can hand them, and what they send when the operator edits them.
#include "widgettestsupport.h"

#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/resolutionwidget.h>
#include <korvowidgets/sliderwithspinwidget.h>

#include <model/connectorconfig.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace Korvo::Widgets;
using Zelk::VESA::s_DMTSchemaData;
using Zelk::VESA::s_FrameTiming;

namespace {

using widgettest::fullHdTiming;

// An editor for an HDMI 1.4 input (165 MHz) showing 1080p60.
class AdvancedTimingGaps : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        Model::s_ConnectorInfo connector;
        connector.cardType = Model::CardInput;
        connector.connectorType = Model::CT_HDMI14;
        connector.inputMinSize = connector.outputMinSize = QSize(640, 480);
        connector.inputMaxSize = connector.outputMaxSize = QSize(4096, 2160);
        connector.maxBand = 165000000;
        Model::ConnectorConfig::instance()->registerConnectorInfo(connector);
        ASSERT_TRUE(Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, Model::CT_HDMI14, info));
        editor.setTotalTiming(info, true);
        editor.setRefreshRate(60.f);
        editor.setCurDMTSchemaData(fullHdTiming());
    }
    Model::s_ConnectorInfo info;
    EdidSupplementAdvanced editor;
};

// A new editor answers its controls before any timing is loaded: Apply sends, and an edit
// is held within the total.
class AdvancedTimingControls : public widgettest::WidgetFixture
{
};

TEST_F(AdvancedTimingControls, ANewEditorAnswersItsControls)
{
    EdidSupplementAdvanced editor;
    QSignalSpy applied(&editor, &EdidSupplementAdvanced::sig_Apply);
    editor.applyButton()->click();
    EXPECT_EQ(applied.count(), 1);
    // Total 848, active 800, front porch 16: the sync can take 848 - 16 - 800 - 16 = 16.
    editor.hSyncEditor()->setCurValue(8000, true);
    EXPECT_EQ(editor.hSyncEditor()->getCurValue(), 16);
}

// An active size beyond 2^31 in a damaged record is a huge size: the back porch is the
// minimum (not the total less a negative size) and the editor shows its largest active size.
TEST_F(AdvancedTimingGaps, AHugeActiveSizeIsNotTakenAsANegativeOne)
{
    const quint32 sizes[] = {0xFFFFFFFFu, 0x80000000u, 0xFFFFF000u};
    for (quint32 size : sizes) {
        s_DMTSchemaData t = fullHdTiming();
        t.hActive = size;
        t.vActive = size;
        editor.setCurDMTSchemaData(t);
        const s_DMTSchemaData r = editor.getCurDMTSchemaData();
        EXPECT_EQ(r.hBackPorch, 16u) << size;
        EXPECT_EQ(r.vBackPorch, 4u) << size;
        int min = 0, max = 0;
        editor.hActiveEditor()->getRange(min, max);
        EXPECT_EQ(editor.hActiveEditor()->getCurValue(), max) << size;
        editor.vActiveEditor()->getRange(min, max);
        EXPECT_EQ(editor.vActiveEditor()->getCurValue(), max) << size;
    }
}

// On HDMI 1.4 the vertical total takes 4095 lines, the last it can; 4096 falls back.
TEST_F(AdvancedTimingGaps, TheVerticalTotalTakesUpTo4095LinesOnHdmi14)
{
    editor.setRefreshRate(10.f); // the band holds both
    editor.slot_VTotalWideValueChange(4095);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 4095);
    editor.slot_VTotalWideValueChange(4096);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 4095);
}

// A connector of unknown maximum bandwidth (0) sets no band limit on the totals; a known
// maximum, the connector's line bound and the sum of the parts still hold.
TEST_F(AdvancedTimingGaps, AnUnknownBandSetsNoLimitOnTheTotals)
{
    const struct
    {
        quint32 band;
        bool horizontal;
        int typed;
        int shown;
    } cases[] = {
        {0, true, 2500, 2500},          // 168.75 M at 60 Hz
        {0, true, 4400, 4400},          // the connector's largest total
        {0, false, 1300, 1300},         // 171.6 M
        {0, false, 4096, 1125},         // HDMI 1.4 takes at most 4095 lines
        {0, true, 1000, 16 + 44 + 88 + 1920},
        {165000000, true, 2500, 2200},  // over a known maximum: falls back
        {165000000, false, 1300, 1125},
    };
    for (const auto& c : cases) {
        Model::s_ConnectorInfo connector = info;
        connector.maxBand = c.band;
        editor.setTotalTiming(connector, true);
        editor.setCurDMTSchemaData(fullHdTiming());
        NSpinBoxPushbutton* total = c.horizontal ? editor.hTotalEditor() : editor.vTotalEditor();
        total->setCurValue(c.typed, true);
        EXPECT_EQ(total->getCurValue(), c.shown) << c.band << (c.horizontal ? " H " : " V ") << c.typed;
    }
}

// Each active, front porch and sync edit is held within the total of its own direction
// (less the minimum back porch, 16 or 4, and the other two parts); an edit that fits stays.
// The active rows take shorter totals, so that the cap lies below the largest active size.
TEST_F(AdvancedTimingGaps, EachPartIsHeldWithinTheTotalOfItsDirection)
{
    const struct
    {
        NSpinBoxPushbutton* part;
        quint32 hTotal, vTotal;
        int typed;
        int shown;
    } cases[] = {
        {editor.hActiveEditor(), 2000, 1090, 1900, 2000 - 16 - 88 - 44},
        {editor.vActiveEditor(), 2000, 1090, 1080, 1090 - 4 - 4 - 5},
        {editor.vActiveEditor(), 2000, 1090, 1000, 1000},
        {editor.hFrontEditor(), 2200, 1125, 300, 2200 - 16 - 1920 - 44},
        {editor.hFrontEditor(), 2200, 1125, 100, 100},
        {editor.hSyncEditor(), 2200, 1125, 300, 2200 - 16 - 1920 - 88},
        {editor.vFrontEditor(), 2200, 1125, 300, 1125 - 4 - 1080 - 5},
        {editor.vSyncEditor(), 2200, 1125, 300, 1125 - 4 - 1080 - 4},
    };
    for (const auto& c : cases) {
        s_DMTSchemaData t = fullHdTiming();
        t.hTotal = c.hTotal;
        t.vTotal = c.vTotal;
        editor.setCurDMTSchemaData(t);
        c.part->setCurValue(c.typed, true);
        const std::string what = c.part->titleLabel()->text().toStdString() + " " + std::to_string(c.typed);
        EXPECT_EQ(c.part->getCurValue(), c.shown) << what;
        EXPECT_EQ(editor.hTotalEditor()->getCurValue(), int(c.hTotal)) << what << ": the totals stay";
        EXPECT_EQ(editor.vTotalEditor()->getCurValue(), int(c.vTotal)) << what << ": the totals stay";
    }
}

// Polarity 0 of a loaded timing is shown and applied as 0 after a timing of polarity 1, in
// both directions.
TEST_F(AdvancedTimingGaps, PolarityZeroReplacesPolarityOne)
{
    s_DMTSchemaData t = fullHdTiming();
    for (qint32 polarity : {1, 0, 1}) {
        t.hPolarity = t.vPolarity = polarity;
        editor.setCurDMTSchemaData(t);
        editor.slot_ButtonApply();
        EXPECT_EQ(editor.getCurDMTSchemaData().hPolarity, polarity);
        EXPECT_EQ(editor.getCurDMTSchemaData().vPolarity, polarity);
    }
}

// The rate follows from the clock rounded half up to a whole number, also for a damaged
// clock whose quotient lies beyond any int.
TEST(TimingRefreshRate, DerivedRatesRoundHalfUpAtAnySize)
{
    const struct
    {
        float clock;
        quint32 hActive, vActive;
        float rate;
    } cases[] = {
        {148.5f, 1980, 1000, 75.f},     // 75.0
        {59.5f, 1000, 1000, 60.f},      // 59.5 rounds up
        {59.49f, 1000, 1000, 59.f},     // 59.49 rounds down
        {1.0e9f, 1, 1, 1.0e15f},        // far beyond int
        {3.0e38f, 1, 1, std::numeric_limits<float>::infinity()}, // beyond float
    };
    for (const auto& c : cases) {
        s_DMTSchemaData t;
        t.pixelClock = c.clock;
        t.hActive = c.hActive;
        t.vActive = c.vActive;
        calcRefreshRate(t, 0.f);
        EXPECT_FLOAT_EQ(t.refreshRate, c.rate) << c.clock;
        EXPECT_GT(t.refreshRate, 0.f) << c.clock;
    }
}

// A tiny rate gives a range beyond unsigned: no limit (the largest value), never a wrapped
// one; a damaged size does not wrap the divisor either.
TEST(TimingTotalRange, RangesBeyondUnsignedAreTheLargest)
{
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(600000000u, 0.25f, 640), 3243243u);
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(600000000u, 1.0e-6f, 640), UINT_MAX);
    // 2^31 / 2^-8 / 128 is 2^32 exactly, the first value beyond unsigned.
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(2147483648u, 0.00390625f, 28), UINT_MAX);
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(600000000u, 1.0e-30f, 640), UINT_MAX);
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(600000000u, 60.f, UINT_MAX), 0u);
}

class ResolutionEditorGaps : public widgettest::WidgetFixture
{
};

// A drag of one custom editor sends the new value with the other two as they stand, and the
// edits of one session add up: width, then height, then rate.
TEST_F(ResolutionEditorGaps, EachCustomEditSendsTheWholeResolution)
{
    const struct
    {
        const char* editor;
        QSlider* (*slider)(ResolutionWidget&);
        int dragged;
        QSize size;
        float rate;
    } cases[] = {
        {"width", [](ResolutionWidget& w) { return w.widthEditor()->getColorSlider(); }, 1280, QSize(1280, 1080), 60.f},
        {"height", [](ResolutionWidget& w) { return w.heightEditor()->getColorSlider(); }, 720, QSize(1920, 720), 60.f},
        {"rate", [](ResolutionWidget& w) { return w.refreshEditor()->getColorSlider(); }, 5994, QSize(1920, 1080),
         59.94f},
    };
    for (const auto& c : cases) {
        ResolutionWidget w;
        w.setCustomResolutionRatio(QSize(1920, 1080), 60.f);
        QSignalSpy changed(&w, &ResolutionWidget::signal_customResolutionRatioChanged);
        c.slider(w)->setValue(c.dragged);
        ASSERT_EQ(changed.count(), 1) << c.editor;
        EXPECT_EQ(changed.at(0).at(0).toSize(), c.size) << c.editor;
        EXPECT_FLOAT_EQ(changed.at(0).at(1).toFloat(), c.rate) << c.editor;
        QSize size;
        float rate = 0;
        w.getCustomResolutionRatio(size, rate);
        EXPECT_EQ(size, c.size) << c.editor;
        EXPECT_FLOAT_EQ(rate, c.rate) << c.editor;
    }

    ResolutionWidget w;
    w.setCustomResolutionRatio(QSize(1920, 1080), 60.f);
    QSignalSpy changed(&w, &ResolutionWidget::signal_customResolutionRatioChanged);
    w.widthEditor()->getColorSlider()->setValue(1280);
    w.heightEditor()->getColorSlider()->setValue(720);
    w.refreshEditor()->getColorSlider()->setValue(5000);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(1).at(0).toSize(), QSize(1280, 720));
    EXPECT_FLOAT_EQ(changed.at(1).at(1).toFloat(), 60.f);
    EXPECT_EQ(changed.at(2).at(0).toSize(), QSize(1280, 720));
    EXPECT_FLOAT_EQ(changed.at(2).at(1).toFloat(), 50.f);
}

// A total near 2^32 (a damaged record) leaves a huge back porch: the sync, front porch and
// active editors still show the record's values and can grow, their ranges never wrap.
TEST_F(ResolutionEditorGaps, AHugeTotalKeepsThePartsEditable)
{
    const quint32 totals[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFF0u};
    for (quint32 total : totals) {
        PolarityWidget p;
        p.setPolarityData({total, 0, 0, 1920, 0, 88, 44, 0});
        EXPECT_EQ(p.syncEditor()->getSpinBoxValue(), 44) << total;
        EXPECT_EQ(p.frontPorchEditor()->getSpinBoxValue(), 88) << total;
        EXPECT_EQ(p.activeEditor()->getSpinBoxValue(), 1920) << total;
        int lo = 0, hi = 0;
        for (SliderWithSpinWidget* e : {p.syncEditor(), p.frontPorchEditor(), p.activeEditor()}) {
            e->getSpinBoxRange(lo, hi);
            EXPECT_GE(hi, 1920) << total;
        }
        QSignalSpy changed(&p, &PolarityWidget::signal_polarityDataChanged);
        p.frontPorchEditor()->getColorSlider()->setValue(98);
        s_FrameTiming out{};
        p.getPolarityData(out);
        EXPECT_EQ(out.frontPorch, 98) << total;
        EXPECT_EQ(out.syncWidth, 44) << total;
        EXPECT_EQ(out.total, total);
        EXPECT_EQ(changed.count(), 1) << total;
    }
}

// A sync polarity that is neither 0 nor 1 leaves the button shown before, whichever it was.
TEST_F(ResolutionEditorGaps, ANoPolarityValueKeepsTheShownButton)
{
    for (quint32 shown : {0u, 1u}) {
        PolarityWidget p;
        p.setPolarityData({2200, 0, shown, 1920, 0, 88, 44, 0});
        for (quint32 damaged : {2u, 0xFFFFFFFFu}) {
            p.setPolarityData({2200, 0, damaged, 1920, 0, 88, 44, 0});
            EXPECT_EQ(p.positiveButton()->isChecked(), shown == 0) << shown << " then " << damaged;
            EXPECT_EQ(p.negativeButton()->isChecked(), shown == 1) << shown << " then " << damaged;
        }
    }
}

} // namespace

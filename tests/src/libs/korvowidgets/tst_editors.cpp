/*
 * Drives the editors for display timings: a simple one for size and rate, a picker of standard
 * timings and an advanced one for totals, porches and sync. Limits and standard lists come from
 * the shared connector configuration, which the tests fill themselves. The simple editor also
 * reads the selected input or output from the shared object hub, so a connector is registered and
 * selected before its update call. The tests then load a timing, press a button or call a slot,
 * and read back the fields and signals. Message boxes are answered by a hook, so that no modal
 * dialog blocks the run.
 */
#include "widgettestsupport.h"

#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// Builds a record with only size and rate; the value initialisation leaves the totals, porches,
// sync and clock at zero.
Zelk::VESA::s_DMTSchemaData timing(int w, int h, float rate)
{
    Zelk::VESA::s_DMTSchemaData t{};
    t.hActive = quint32(w);
    t.vActive = quint32(h);
    t.refreshRate = rate;
    return t;
}

// Puts a connector into the shared configuration with the same limits for input and output and a
// minimum of 640x480. The band is in hertz, so 165000000 means 165 MHz. Editors look limits up by
// card and connector type, so both must match what the test selects.
void registerConnector(int card, Model::ConnectorType type, QSize maxSize, quint32 band,
                       QList<Model::s_VESAResolutionRatio> standards = {})
{
    Model::s_ConnectorInfo info;
    info.cardType = card;
    info.connectorType = type;
    info.inputMinSize = info.outputMinSize = QSize(640, 480);
    info.inputMaxSize = info.outputMaxSize = maxSize;
    info.maxBand = band;
    info.standards = standards;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
}

// Gives each test a demo device that is active in the hub, and a way to select one of its
// connectors.
class Editors : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the device then has to be active before a test selects from
        // it.
        WidgetFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        Model::object_brige::instance()->setActiveDevice(device);
    }

    // Gives the first connector of input or output `key` the type and selects it.
    void select(bool input, uchar key, Model::ConnectorType type)
    {
        // The key must exist on the device and have at least one connector, since neither lookup
        // is checked. The selection is appended to, not replaced.
        auto* hub = Model::object_brige::instance();
        if (input) {
            auto ref = device->findInput(key);
            ref->getConnectors().first()->setType(type);
            hub->appendSelectedInput(ref);
        } else {
            auto ref = device->findOutput(key);
            ref->getConnectors().first()->setType(type);
            hub->appendSelectedOutput(ref);
        }
    }

    // Kept by the fixture so that select() can look up inputs and outputs on the same device the
    // hub was given.
    std::shared_ptr<Model::Device> device;
};

TEST_F(Editors, OutputWidthStepEightReachesTheMaximum)
{
    // The width slider counts in steps: a maximum of 3840 at step 8 gives 480 positions, and
    // position 480 has to come back as 3840 on apply. A limit left in pixels would let the slider
    // run far past the connector's width.
    registerConnector(Model::CardOutput, Model::CT_HDMI20_4K, QSize(3840, 2160), 600000000);
    select(false, 0, Model::CT_HDMI20_4K);
    EdidSupplement editor(Model::CardOutput);
    editor.updateOutputDefaultResolution();
    EXPECT_EQ(editor.widthStep(), 8);
    EXPECT_EQ(editor.widthEditor()->maximum(), 480);
    EXPECT_EQ(editor.getMaxBand(), 600000000u);
    // Loaded after the update, so that the step and the limits are already in force when the width
    // is converted.
    editor.initParm(timing(3840, 2160, 60.f));
    QSignalSpy custom(&editor, &EdidSupplement::signal_customEdidDataChanged);
    editor.applyButton()->click();
    ASSERT_EQ(custom.count(), 1);
    EXPECT_EQ(custom.at(0).at(0).toSize(), QSize(3840, 2160));
    EXPECT_FLOAT_EQ(custom.at(0).at(1).toFloat(), 60.f);
}

TEST_F(Editors, WidthStepTwoRoundsDown)
{
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000);
    select(true, 0, Model::CT_HDMI14);
    EdidSupplement editor(Model::CardInput);
    editor.updateInputDefaultResolution();
    ASSERT_EQ(editor.widthStep(), 2);
    QSignalSpy custom(&editor, &EdidSupplement::signal_customEdidDataChanged);
    // Both widths land on position 683: 1366 / 2 exactly, and 1367 / 2 with the remainder dropped.
    // Applying multiplies back to 1366, so an odd width loses one pixel.
    for (int width : {1366, 1367}) {
        editor.initParm(timing(width, 768, 60.f));
        EXPECT_EQ(editor.widthEditor()->getCurValue(), 683);
        editor.applyButton()->click();
        EXPECT_EQ(custom.last().at(0).toSize().width(), 1366) << width;
    }
}

TEST_F(Editors, StepRulesDifferForInputsAndOutputs)
{
    registerConnector(Model::CardInput, Model::CT_HDMI20, QSize(4096, 2160), 600000000);
    registerConnector(Model::CardOutput, Model::CT_HDMI20, QSize(4096, 2160), 600000000);
    select(true, 0, Model::CT_HDMI20);
    select(false, 0, Model::CT_HDMI20);
    EdidSupplement input(Model::CardInput);
    // Changes the slider's scale directly; the editor's own step is a separate value and must
    // still read 1 after the update.
    input.widthEditor()->setEvenCharacteristic(4);
    input.updateInputDefaultResolution();
    EXPECT_EQ(input.widthStep(), 1) << "no input rule for type 5: k stays as it was";
    EdidSupplement output(Model::CardOutput);
    output.updateOutputDefaultResolution();
    EXPECT_EQ(output.widthStep(), 1);
    // For outputs the same type does have a rule, and it reaches the slider's scale as well as the
    // editor's step.
    EXPECT_EQ(output.widthEditor()->evenCharacteristic(), 1);
    // With no output selected there is no connector to take limits from, and the update disables
    // the width editor.
    Model::object_brige::instance()->clearOutputList();
    output.updateOutputDefaultResolution();
    EXPECT_FALSE(output.widthEditor()->isEnabled());
}

TEST_F(Editors, ResolutionLabelOrCustom)
{
    // The type is selected before its data is registered; this works because the lookup happens in
    // the update call below.
    select(true, 0, Model::CT_HDMI14);
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000,
                      {{1920, 1080, 60.f}, {1920, 1080, 59.94f}, {1920, 1080, 50.5f}});
    EdidSupplement editor(Model::CardInput);
    editor.updateInputDefaultResolution();
    // Whole rates are printed bare and others with two decimals, so 50.5 reads 50.50. The rate
    // 59.9 is only 0.04 away from the listed 59.94, yet it must not match it.
    const struct
    {
        float rate;
        const char* label;
    } cases[] = {{60.f, "1920x1080@60Hz"}, {59.94f, "1920x1080@59.94Hz"}, {50.5f, "1920x1080@50.50Hz"},
                 {59.9f, "Custom"}};
    for (const auto& c : cases) {
        editor.initParm(timing(1920, 1080, c.rate));
        EXPECT_EQ(editor.defaultButton()->text(), QString(c.label)) << c.rate;
    }
    editor.initParm(timing(1920, 1080, 60.f));
    // Translating again must keep the resolution on the button; the letter x tells it from
    // "Custom".
    editor.retranslateUi();
    EXPECT_TRUE(editor.defaultButton()->text().contains('x'));
}

TEST_F(Editors, StandardPickerListsAndPicks)
{
    // 1920x1080 appears three times and 60 Hz twice, so the list shows that both columns drop
    // duplicates and keep the order of first appearance.
    const QList<Model::s_VESAResolutionRatio> list{{1920, 1080, 50.f}, {1920, 1080, 60.f}, {1920, 1080, 59.94f},
                                                   {1280, 720, 60.f}, {1024, 768, 75.f}};
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000, list);
    PresupposeDialolg dialog(Model::CardInput);
    dialog.setCurVESAResolutionRatio(Model::CT_HDMI14, list);
    QStringList frames, rates;
    // Before a size is picked, the rate column offers the rates of all sizes together.
    for (auto* b : dialog.resolutionGroup()->buttons())
        frames << b->text();
    for (auto* b : dialog.rateGroup()->buttons())
        rates << b->text();
    EXPECT_EQ(frames, QStringList({"1920x1080", "1280x720", "1024x768"}));
    EXPECT_EQ(rates, QStringList({"50", "60", "59.94", "75"}));

    // Picking a size narrows the rates and checks one at once: 1280x720 has 60 Hz alone.
    dialog.resolutionGroup()->buttons().at(1)->click();
    ASSERT_EQ(dialog.rateGroup()->buttons().size(), 1);
    EXPECT_TRUE(dialog.rateGroup()->buttons().at(0)->isChecked());
    dialog.resolutionGroup()->buttons().at(2)->click();
    ASSERT_EQ(dialog.rateGroup()->buttons().size(), 1);
    EXPECT_EQ(dialog.rateGroup()->checkedButton()->text(), QString("75")) << "no 60 Hz: the last rate";

    // A pair is custom when the registered list does not hold it. The tolerance has to be finer
    // than 0.04, or 59.9 would pass for 59.94.
    EXPECT_FALSE(dialog.isCustomEDID(QSize(1920, 1080), 59.94f));
    EXPECT_TRUE(dialog.isCustomEDID(QSize(1920, 1080), 59.9f));

    QSignalSpy picked(&dialog, &PresupposeDialolg::signal_SelectPresuppose);
    // Selecting by value checks both buttons, so OK can report the pair without a click on either
    // column.
    dialog.setCurrentSelect(QSize(1920, 1080), 59.94f);
    EXPECT_EQ(dialog.resolutionGroup()->checkedButton()->text(), QString("1920x1080"));
    EXPECT_EQ(dialog.rateGroup()->checkedButton()->text(), QString("59.94"));
    dialog.okButton()->click();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toSize(), QSize(1920, 1080));
    EXPECT_FLOAT_EQ(picked.at(0).at(1).toFloat(), 59.94f);

    // A size that is not listed clears the earlier choice, so OK has nothing complete to report.
    dialog.setCurrentSelect(QSize(800, 600), 1.f);
    EXPECT_EQ(dialog.resolutionGroup()->checkedButton(), nullptr);
    Zelk::Widgets::testing::clearRecordedBoxes();
    // Answers the warning at once; without the hook the message box would wait for a user.
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });
    dialog.okButton()->click();
    // Removed before the checks, so that a failing ASSERT cannot leave the hook set for later
    // tests.
    Zelk::Widgets::testing::setAutoAnswer(nullptr);
    // Still the one pick from before: the incomplete selection was not reported.
    EXPECT_EQ(picked.count(), 1);
    ASSERT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().at(0).text, QString("Please select the complete standard data"));
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().at(0).title, QString("Remind"));
}

// Picking a size lists the rates of that size alone, not those of sizes sharing its width
// or its height.
TEST_F(Editors, StandardPickerListsOnlyThePickedSizesRates)
{
    // The first size shares its width with the second and its height with the third. Comparing
    // widths alone would offer 60 and 50 for it, comparing heights alone 60 and 30.
    const QList<Model::s_VESAResolutionRatio> list{{1920, 1080, 60.f}, {1920, 1200, 50.f}, {1280, 1080, 30.f}};
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000, list);
    PresupposeDialolg dialog(Model::CardInput);
    dialog.setCurVESAResolutionRatio(Model::CT_HDMI14, list);
    ASSERT_EQ(dialog.resolutionGroup()->buttons().size(), 3);
    // Expected rates in the order of the size buttons, which follows the order of the list.
    const char* rates[] = {"60", "50", "30"};
    for (int i = 0; i < 3; ++i) {
        dialog.resolutionGroup()->buttons().at(i)->click();
        QStringList shown;
        for (auto* b : dialog.rateGroup()->buttons())
            shown << b->text();
        EXPECT_EQ(shown, QStringList{rates[i]}) << dialog.resolutionGroup()->buttons().at(i)->text().toStdString();
    }
}

// OK with only a size or only a rate picked warns and reports no pick.
TEST_F(Editors, StandardPickerOkWithHalfAPickWarns)
{
    const QList<Model::s_VESAResolutionRatio> list{{1920, 1080, 60.f}, {1280, 720, 50.f}};
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000, list);
    // Each pass builds its own dialog, so a half picked in the first pass cannot complete the
    // second.
    for (bool sizeOnly : {true, false}) {
        SCOPED_TRACE(sizeOnly ? "size only" : "rate only");
        PresupposeDialolg dialog(Model::CardInput);
        dialog.setCurVESAResolutionRatio(Model::CT_HDMI14, list);
        if (sizeOnly)
            dialog.setCurrentSelectFrame(QSize(1920, 1080)); // lists its rates, picks none
        else
            dialog.rateGroup()->buttons().first()->click();
        // Makes sure exactly one half is picked; with both or neither, the warning would prove
        // something else.
        ASSERT_EQ(dialog.resolutionGroup()->checkedButton() != nullptr, sizeOnly);
        ASSERT_EQ(dialog.rateGroup()->checkedButton() != nullptr, !sizeOnly);
        QSignalSpy picked(&dialog, &PresupposeDialolg::signal_SelectPresuppose);
        Zelk::Widgets::testing::clearRecordedBoxes();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });
        dialog.okButton()->click();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        EXPECT_EQ(picked.count(), 0);
        ASSERT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1);
        EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().at(0).text, QString("Please select the complete standard data"));
    }
}

// A connector the catalogue does not know: picking a size leaves the rates on offer as they
// were, and no pair counts as custom.
TEST_F(Editors, StandardPickerOfAnUnknownConnectorKeepsItsRates)
{
    const QList<Model::s_VESAResolutionRatio> list{{1920, 1080, 50.f}, {1920, 1080, 60.f}, {1280, 720, 30.f}};
    registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 600000000, list);
    PresupposeDialolg dialog(Model::CardInput);
    dialog.setCurVESAResolutionRatio(Model::CT_HDMI14, list);
    // Switches to a type this test has not registered, after the buttons were filled from the list
    // of another.
    dialog.setConnectorType(Model::CT_SDI);
    const auto rates = [&dialog] {
        QStringList shown;
        for (auto* b : dialog.rateGroup()->buttons())
            shown << b->text();
        return shown;
    };
    const QStringList before = rates();
    // These are the rates of both sizes, since no size has been picked yet.
    ASSERT_EQ(before, QStringList({"50", "60", "30"}));

    // For a known connector this click would leave only 30; here there is no list to filter by, so
    // the three rates stay.
    dialog.resolutionGroup()->buttons().at(1)->click();
    EXPECT_EQ(rates(), before);
    // Selecting by value works on the buttons already present, so 30 can still be checked.
    dialog.setCurrentSelect(QSize(1280, 720), 30.f);
    EXPECT_EQ(rates(), before);
    ASSERT_NE(dialog.rateGroup()->checkedButton(), nullptr);
    EXPECT_EQ(dialog.rateGroup()->checkedButton()->text(), QString("30"));
    // This pair is in no list above, but without a catalogue entry there is nothing to call it
    // custom against.
    EXPECT_FALSE(dialog.isCustomEDID(QSize(1366, 768), 59.9f));
    widgettest::savePng(&dialog, "presupposedialolg-unknown-connector");
}

// Both captions show whole inside the dialog: a caption wider than its column wraps.
TEST_F(Editors, StandardPickerCaptionsFit)
{
    PresupposeDialolg dialog(Model::CardInput);
    // The layout gives the labels their final sizes only once the dialog is shown, so measuring
    // has to wait for that.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    int captions = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().startsWith(QLatin1String("please select standard")))
            continue;
        ++captions;
        // A label's position is relative to its parent, so it is mapped to the dialog before the
        // two rectangles are compared.
        const QRect inDialog(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        EXPECT_TRUE(dialog.rect().contains(inDialog)) << label->text().toStdString();
        // Measures the text wrapped to the label's own width. Too great a height means lines are
        // lost; too great a width means a single word does not fit.
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->contentsRect().height()) << label->text().toStdString();
    }
    // Guards the loop: if the caption text changed, no label would match and the checks above
    // would pass without testing anything.
    EXPECT_EQ(captions, 2);
}

// Starts each test with an input connector limited to 165 MHz and a 1920x1080 timing of 2200 x
// 1125 at 60 Hz. That needs 148.5 MHz, which leaves a little room for larger totals.
class Timing : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        registerConnector(Model::CardInput, Model::CT_HDMI14, QSize(4096, 2160), 165000000);
        Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, Model::CT_HDMI14, info);
        // The limits and the rate go in before the timing, because the totals are judged against
        // both.
        editor.setTotalTiming(info, true);
        editor.setRefreshRate(60.f);
        editor.setCurDMTSchemaData(widgettest::fullHdTiming());
    }
    Model::s_ConnectorInfo info;
    // Built with the fixture, before the connector is registered, so its limits reach it through
    // the set-up calls and not through its constructor.
    EdidSupplementAdvanced editor;
};

TEST_F(Timing, TotalsWithinTheBand)
{
    EXPECT_EQ(editor.maxBand(), 165000000u);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 2200);
    editor.slot_HTotalWideValueChange(2200);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 2200);
    // An excessive total is refused outright: the field returns to 2200 and is not lowered to the
    // largest total that would fit.
    editor.slot_HTotalWideValueChange(2500);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 2200) << "168.75 M is over the band";
    // A total that is too small is raised to the least that holds the parts: minimum back porch
    // 16, sync 44, front porch 88 and active 1920, together 2068.
    editor.slot_HTotalWideValueChange(1000);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 16 + 44 + 88 + 1920);
}

// The vertical total is checked against the band with the horizontal total, and on this
// connector (HDMI 1.4) it stays at most 4095; the horizontal total is left alone.
TEST_F(Timing, VerticalTotalsWithinTheBandAndTheConnectorsBound)
{
    // 2200 x 1200 x 60 is 158.4 MHz, still within the band.
    editor.slot_VTotalWideValueChange(1200);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 1200);
    editor.slot_VTotalWideValueChange(1300);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 1200) << "171.6 M is over the band";
    // Raised to the sum of the vertical parts, 1093 lines, where the minimum back porch is 4.
    editor.slot_VTotalWideValueChange(1000);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 4 + 5 + 4 + 1080);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 2200);
    // At 10 Hz the band holds 4096 lines, the connector does not.
    editor.setRefreshRate(10.f);
    editor.slot_VTotalWideValueChange(4000);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 4000);
    // 2200 x 4096 x 10 is about 90 MHz, so the band would allow it and only the connector's bound
    // can refuse it.
    editor.slot_VTotalWideValueChange(4096);
    EXPECT_EQ(editor.vTotalEditor()->getCurValue(), 4000);
    EXPECT_EQ(editor.hTotalEditor()->getCurValue(), 2200);
}

TEST_F(Timing, SyncCappedByTheTotal)
{
    // The sync gets what the total leaves after active, front porch and minimum back porch: 2200 -
    // 1920 - 88 - 16 = 176. Unlike a total, an excessive sync is lowered to this cap and not
    // refused.
    editor.slot_HSynchronousValueChange(300);
    EXPECT_EQ(editor.hSyncEditor()->getCurValue(), 176);
    editor.slot_VSynchronousValueChange(300);
    EXPECT_EQ(editor.vSyncEditor()->getCurValue(), 1125 - 1080 - 4 - 4) << "capped by the vertical total";
    editor.slot_HWideValueChange(1367);
    EXPECT_EQ(editor.hActiveEditor()->getCurValue(), 1366) << "active rounds down to the step";
}

TEST_F(Timing, ApplyDerivesBackPorchAndRate)
{
    QSignalSpy applied(&editor, &EdidSupplementAdvanced::sig_Apply);
    editor.slot_ButtonApply();
    ASSERT_EQ(applied.count(), 1);
    auto r = editor.getCurDMTSchemaData();
    // The back porch is not entered but is the rest of the total: 148 columns here and 36 lines
    // below.
    EXPECT_EQ(r.hBackPorch, 2200u - 44 - 88 - 1920);
    EXPECT_EQ(r.vBackPorch, 1125u - 5 - 4 - 1080);
    EXPECT_FLOAT_EQ(r.refreshRate, 60.f);
    // With no rate given, applying has to work it out from the pixel clock and the totals.
    editor.setRefreshRate(0.f);
    editor.slot_ButtonApply();
    EXPECT_FLOAT_EQ(editor.getCurDMTSchemaData().refreshRate, 60.f) << "148.5 MHz over 2200 x 1125";
}

TEST(TimingFunctions, RefreshRateAndTotalRangeGuards)
{
    Zelk::VESA::s_DMTSchemaData zero{};
    // A clock that is not zero makes the guard matter: dividing it by zero totals would give
    // infinity, not a harmless zero.
    zero.pixelClock = 148.5f;
    calcRefreshRate(zero, 0.f);
    EXPECT_EQ(zero.refreshRate, 0.f) << "zero totals keep the given rate";
    calcRefreshRate(zero, 50.f);
    EXPECT_EQ(zero.refreshRate, 50.f);
    // Lines without a horizontal timing give no rate either.
    Zelk::VESA::s_DMTSchemaData linesOnly = zero;
    linesOnly.vActive = 1080;
    calcRefreshRate(linesOnly, 0.f);
    EXPECT_EQ(linesOnly.refreshRate, 0.f);
    // Nor does a horizontal timing without lines (no division by a zero height).
    Zelk::VESA::s_DMTSchemaData columnsOnly = zero;
    columnsOnly.hActive = 1920;
    calcRefreshRate(columnsOnly, 0.f);
    EXPECT_EQ(columnsOnly.refreshRate, 0.f);
    // A rate of 0 would be a divisor as well; the answer is 0 and not a huge range.
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(165000000, 0.f, 1080), 0u);
    EXPECT_EQ(EdidSupplementAdvanced::getTatalTimingRange(165000000, 60.f, 1025), 2444u);
}

TEST_F(Timing, LimitsArePerEditor)
{
    Model::s_ConnectorInfo narrow;
    narrow.connectorType = Model::CT_DVI;
    registerConnector(Model::CardOutput, Model::CT_DVI, QSize(1920, 1200), 165000000);
    Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, Model::CT_DVI, narrow);
    EdidSupplementAdvanced second;
    // The flag goes with the card: false for this output connector, true where the tests pass an
    // input one.
    second.setConnectInfo(narrow, false);
    int min = 0, max = 0;
    second.hTotalEditor()->getRange(min, max);
    // The second editor is set up last, so limits shared between editors would show up as 2248 in
    // the first one too.
    EXPECT_EQ(max, 2248);
    editor.hTotalEditor()->getRange(min, max);
    EXPECT_EQ(max, 4400) << "the first editor keeps its own limits";
}

// The active width moves in the steps the connector can take.
TEST_F(Timing, TheActiveWidthStepFollowsTheConnector)
{
    // Four types with four different steps, all registered with the same size and band, so that
    // only the type can make the difference.
    const struct
    {
        Model::ConnectorType type;
        int step;
    } cases[] = {{Model::CT_DVI, 1}, {Model::CT_HDMI14, 2}, {Model::CT_DP12, 4}, {Model::CT_HDMI20_4K, 8}};
    for (const auto& c : cases) {
        registerConnector(Model::CardInput, c.type, QSize(4096, 2160), 600000000);
        Model::s_ConnectorInfo connector;
        ASSERT_TRUE(Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, c.type, connector));
        // A new editor for each type, so that a step left over from the previous one cannot pass
        // the check.
        EdidSupplementAdvanced fresh;
        fresh.setConnectInfo(connector, true);
        EXPECT_EQ(fresh.hActiveEditor()->getStep(), c.step) << int(c.type);
    }
}

// A timing's sync polarities (0 or 1) are what the editor applies; a value that is no
// polarity leaves the one shown before.
TEST_F(Timing, PolaritiesOfATimingAreApplied)
{
    Zelk::VESA::s_DMTSchemaData t = editor.getCurDMTSchemaData();
    // Both polarities are first set to 1, so that an editor falling back to 0 on a bad value would
    // be noticed.
    t.hPolarity = 1;
    t.vPolarity = 1;
    editor.setCurDMTSchemaData(t);
    editor.slot_ButtonApply();
    EXPECT_EQ(editor.getCurDMTSchemaData().hPolarity, 1);
    EXPECT_EQ(editor.getCurDMTSchemaData().vPolarity, 1);
    // Neither 2 nor 7 is a polarity, so the 1 shown before must survive loading and applying.
    t.hPolarity = 2;
    t.vPolarity = 7;
    editor.setCurDMTSchemaData(t);
    editor.slot_ButtonApply();
    EXPECT_EQ(editor.getCurDMTSchemaData().hPolarity, 1);
    EXPECT_EQ(editor.getCurDMTSchemaData().vPolarity, 1);
}

TEST_F(Timing, ShortTotalGivesTheMinimumBackPorch)
{
    Zelk::VESA::s_DMTSchemaData t = editor.getCurDMTSchemaData();
    // The total is smaller than the active width of 1920 alone, so the rest would be negative:
    // 1900 - 44 - 88 - 1920 = -152. In the unsigned field that would wrap to a huge number; the
    // minimum of 16 is stored.
    t.hTotal = 1900;
    editor.setCurDMTSchemaData(t);
    EXPECT_EQ(editor.getCurDMTSchemaData().hBackPorch, 16u);
}

// A rate whose truncation leaves 32 bits is printed with decimals, even at exactly -2^31.
TEST(ResolutionText, RatesAtTheEdgesOfThirtyTwoBits)
{
    // The largest 32-bit value and its negative print as whole numbers, and one step further on
    // either side switches to two decimals. In C++ converting a double outside the range of int is
    // undefined, so such rates cannot go through an int.
    const struct
    {
        double rate;
        const char* text;
    } cases[] = {{2147483647.0, "2147483647"},        {-2147483647.0, "-2147483647"},
                 {-2147483648.0, "-2147483648.00"},   {2147483648.0, "2147483648.00"},
                 {-1e10, "-10000000000.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(refreshRateText(c.rate), QString(c.text)) << c.text;
    }
    // The last argument adds the "i" after the height, and the rate follows the same rule inside
    // the full label.
    EXPECT_EQ(resolutionText(QSize(720, 576), -2147483648.0, true), QString("720x576i@-2147483648.00Hz"));
}

} // namespace

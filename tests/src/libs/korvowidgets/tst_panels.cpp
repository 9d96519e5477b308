/*
 * Checks three settings panels from the outside: a colour panel with an opacity level, a crop
 * panel whose position, size and lock depend on each other, and a picker of test patterns with
 * level editors. Each test builds its own panel, so no state passes between tests. Input goes in
 * through the page's setters, through the inner sliders or through simulated clicks, drags and
 * keys; results are read back from getters, signals, widget state and, for styling, pixels of a
 * grabbed image. Much of the checking is about when a panel must stay silent: a value set by the
 * page must not come back as if the operator had changed it.
 */
#include <sliderpart.h>
#include "widgettestsupport.h"

#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Korvo::Widgets;

namespace {

TEST(ColourPanel, AlphaAndSignals)
{
    SupplememtColorWidget panel;
    for (auto* s : {panel.redSlider(), panel.greenSlider(), panel.blueSlider(), panel.allSlider()})
        s->setRange(0, 255);
    panel.setOpacityValueRange(0, 100);
    QSignalSpy changed(&panel, &SupplememtColorWidget::signal_rgbValueChanged);
    QColor c(10, 20, 30);
    c.setAlphaF(0.5);
    panel.setValue(c);
    EXPECT_EQ(panel.opacitySlider()->getCurValue(), 50);
    EXPECT_NEAR(panel.getColorData().alphaF(), 0.5, 1e-4);
    EXPECT_EQ(panel.getColorData().rgb(), c.rgb());
    // A lower bound, so the panel may report more than once per channel while the colour is being
    // set.
    EXPECT_GE(changed.count(), 4);

    // Cleared so that the last report read below can only come from the common level.
    changed.clear();
    panel.allSlider()->getSlider()->setValue(77);
    ASSERT_GE(changed.count(), 1);
    // The second argument carries the moved slider's value, 77, while the colour in the first
    // argument still has the green of 20 set above: moving the common level does not overwrite the
    // channels in this report.
    EXPECT_EQ(changed.last().at(1).toInt(), 77);
    EXPECT_EQ(changed.last().at(0).value<QColor>().green(), 20);

    // After this call the editors and the button still work as widgets, but the panel passes
    // nothing on: a moved red slider and a clicked button both leave the spies empty.
    panel.destroyConnects();
    changed.clear();
    QSignalSpy clicked(&panel, &SupplememtColorWidget::signal_buttonClicked);
    panel.redSlider()->getSlider()->setValue(99);
    panel.button()->click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

// The panel is never shown, so isVisible() would be false for its children whatever the setters
// did. isHidden() tells only whether a widget was explicitly hidden, which is what the setters
// change.
TEST(ColourPanel, VisibilitySettersHonourTheirArgument)
{
    SupplememtColorWidget panel;
    panel.setRWidgetVisible(false);
    EXPECT_TRUE(panel.redSlider()->isHidden());
    panel.setRWidgetVisible(true);
    EXPECT_FALSE(panel.redSlider()->isHidden());
    // With this switched off the long red title no longer counts, although it is by far the
    // widest. The widest title left is "Blue", and the result is its text width plus 10 pixels.
    panel.setAllVisible(false);
    panel.setRLableName("A very wide red title");
    panel.setGLableName("G");
    panel.setBLableName("Blue");
    panel.setOpacityLableName("Op");
    const QFontMetrics fm = panel.redSlider()->fontMetrics();
    EXPECT_EQ(panel.getMaxLabel(), fm.horizontalAdvance("Blue") + 10);
}

// The RGB switch takes the three channels and the button along, never the common level or
// the opacity; shown, the common level's and red's titles count towards the widest title,
// which then sizes the panel title and every editor title.
TEST(ColourPanel, RgbSwitchAndTitleWidths)
{
    SupplememtColorWidget panel;
    panel.setRGBWidgetISEnabled(false);
    // The list type is spelled out because the sliders and the button have different pointer
    // types, from which a plain braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{panel.redSlider(), panel.greenSlider(), panel.blueSlider(),
                                                      panel.button()}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(panel.allSlider()->isEnabled());
    EXPECT_TRUE(panel.opacitySlider()->isEnabled());
    panel.setRGBWidgetISEnabled(true);
    EXPECT_TRUE(panel.redSlider()->isEnabled());
    EXPECT_TRUE(panel.button()->isEnabled());

    // These three stay short so that only the common level's and red's titles can be the widest in
    // the cases below.
    panel.setOpacityLableName("Op");
    panel.setGLableName("G");
    panel.setBLableName("B");
    const QFontMetrics fm = panel.redSlider()->fontMetrics();
    // Each case makes a different one of the two titles the widest, so a maximum that skipped
    // either of them would fail.
    const struct
    {
        const char* all;
        const char* red;
        const char* widest;
    } cases[] = {{"All channels together", "R", "All channels together"},
                 {"All", "A very wide red title", "A very wide red title"}};
    for (const auto& c : cases) {
        panel.setAllLableName(c.all);
        panel.setRLableName(c.red);
        EXPECT_EQ(panel.getMaxLabel(), fm.horizontalAdvance(c.widest) + 10) << c.widest;
    }
    // Measuring alone resizes nothing; this call applies the width. The loop ended with the long
    // red title in place, so that one sets the width of every title checked below, including those
    // with short texts.
    panel.setNameLabelLength();
    const int widest = fm.horizontalAdvance("A very wide red title") + 10;
    EXPECT_EQ(panel.titleLabel()->width(), widest);
    EXPECT_EQ(panel.titleLabel()->minimumWidth(), widest);
    for (ZelkSliderLineEditWidget* s : {panel.allSlider(), panel.redSlider(), panel.opacitySlider()}) {
        EXPECT_EQ(s->getTitleLable()->width(), widest) << s->objectName().toStdString();
    }
    // The container around the button is hidden, not just the button, so the check looks at the
    // parent widget.
    panel.setButtonVisible(false);
    EXPECT_TRUE(panel.button()->parentWidget()->isHidden());
}

// Position and size share one limit on each axis, so moving one shrinks the other's maximum. With
// a width range of 0 to 1920, x = 500 leaves 1920 - 500 = 1420 for the width, and a width of 1000
// then leaves 920 for x.
TEST(CropPanel, AssociatedRangesAndLock)
{
    SupplememtInterceptWidget panel;
    panel.setWidthValueRange(0, 1920);
    panel.setHeightValueRange(0, 1080);
    panel.setXValueRange(0, 1920);
    panel.setYValueRange(0, 1080);
    panel.xSlider()->getSlider()->setValue(500);
    EXPECT_EQ(panel.widthSlider()->minmun(), 0);
    EXPECT_EQ(panel.widthSlider()->maximum(), 1420);
    panel.widthSlider()->getSlider()->setValue(1000);
    EXPECT_EQ(panel.xSlider()->maximum(), 920);

    // While this flag is set, a moved slider neither reports nor narrows its partner: with y = 10
    // the height's maximum stays 1080 instead of dropping to 1070.
    panel.setRangeFlage(true);
    QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);
    panel.ySlider()->getSlider()->setValue(10);
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(panel.heightSlider()->maximum(), 1080);
    panel.setRangeFlage(false);

    // With the flag cleared the limit works again: y = 100 leaves 1080 - 100 = 980 for the height,
    // which is the cap met below.
    panel.ySlider()->getSlider()->setValue(100);
    panel.slot_lockButtonClicked();
    EXPECT_TRUE(panel.isLocked());
    // Under the lock the height follows the width, here one to one. A width of 1000 asks for 1000
    // and is cut to the maximum of 980; the later 500 fits and is taken whole, so the cut did not
    // change the ratio.
    panel.slot_widthValueChangedUnderLocked(1000);
    EXPECT_EQ(panel.getCurHeightValue(), 980);
    panel.widthSlider()->getSlider()->setValue(500);
    panel.slot_widthValueChangedUnderLocked(500);
    EXPECT_EQ(panel.getCurHeightValue(), 500);

    // Toggling also releases the lock, both in the panel's state and on the button.
    panel.setToggled(true);
    EXPECT_FALSE(panel.isLocked());
    EXPECT_FALSE(panel.lockButton()->isChecked());
}

// The gate silences the signals only. The lock is still taken: the button is checked and the
// height editor disabled, with no sig_Lock sent.
TEST(CropPanel, EmitGateAndUnchangedEdit)
{
    SupplememtInterceptWidget panel;
    panel.setEmitEnabled(false);
    QSignalSpy lock(&panel, &SupplememtInterceptWidget::sig_Lock);
    panel.slot_lockButtonClicked();
    EXPECT_TRUE(panel.lockButton()->isChecked());
    EXPECT_FALSE(panel.heightSlider()->isEnabled());
    EXPECT_EQ(lock.count(), 0);
    panel.setEmitEnabled(true);
    QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);
    // Writing back the rectangle the panel already holds is no change, so nothing is reported even
    // with the gate open.
    panel.setCurRectEditValue(panel.getCurRectValue());
    EXPECT_EQ(values.count(), 0);
}

// The enable box, clicked where it is drawn, switches the four editors; switching it off and on
// again keeps a locked height disabled.
TEST(CropPanel, TheEnableBoxSwitchesTheEditorsAndKeepsTheLock)
{
    SupplememtInterceptWidget panel;
    panel.setLockButtonVisible(true);
    // Starts the panel switched off, so the first click on the box must switch it on. Each later
    // click flips it again, which makes the order of the clicks below matter.
    panel.setWidgetEnabled(false);
    panel.resize(420, 260);
    panel.show();
    QSignalSpy checked(&panel, &SupplememtInterceptWidget::sig_CheckBoxCheck);
    QCheckBox* box = panel.getCheckBox();
    const auto clickBox = [&] { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); };

    clickBox();
    EXPECT_TRUE(box->isChecked());
    ASSERT_EQ(checked.count(), 1);
    EXPECT_TRUE(checked.last().at(0).toBool());
    for (ZelkSliderLineEditWidget* s : {panel.xSlider(), panel.ySlider(), panel.widthSlider(), panel.heightSlider()})
        EXPECT_TRUE(s->isEnabled()) << s->getTitle().toStdString();
    EXPECT_TRUE(panel.lockButton()->isEnabled());

    // The lock can only be clicked now because the box has enabled its button.
    QTest::mouseClick(panel.lockButton(), Qt::LeftButton, {}, panel.lockButton()->rect().center());
    ASSERT_TRUE(panel.isLocked());
    clickBox();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(checked.last().at(0).toBool());
    EXPECT_FALSE(panel.widthSlider()->isEnabled());
    EXPECT_FALSE(panel.lockButton()->isEnabled());
    // Switching on again must not simply enable all four editors: the width comes back, but the
    // height stays disabled because the lock outlived the time the panel was off.
    clickBox();
    EXPECT_TRUE(panel.widthSlider()->isEnabled());
    EXPECT_FALSE(panel.heightSlider()->isEnabled()) << "still locked";
    EXPECT_TRUE(panel.lockButton()->isChecked());
    widgettest::savePng(&panel, "supplememtinterceptwidget-enabled-locked");
}

// A layer's lock (or a page's toggle with lock) shows on the button and on the height editor.
TEST(CropPanel, AGivenLockShowsOnTheButtonAndTheHeight)
{
    // The argument of setLockStatusParamer() runs opposite to the lock: false locks the layer and
    // true frees it. setToggledLock() takes the lock state directly.
    const struct
    {
        const char* name;
        std::function<void(SupplememtInterceptWidget&)> apply;
        bool locked;
        // Kept apart from the lock because the two can differ: in the last case the lock is
        // released but the height editor stays disabled.
        bool heightEditable;
    } cases[] = {
        {"locked layer", [](SupplememtInterceptWidget& p) { p.setLockStatusParamer(false); }, true, false},
        {"free layer", [](SupplememtInterceptWidget& p) { p.setLockStatusParamer(true); }, false, true},
        {"toggled on, locked", [](SupplememtInterceptWidget& p) { p.setToggledLock(true); }, true, false},
        {"toggled off, unlocked", [](SupplememtInterceptWidget& p) { p.setToggledLock(false); }, false, false},
    };
    for (const auto& c : cases) {
        SupplememtInterceptWidget panel;
        panel.setLockButtonVisible(true);
        // Start from the opposite state, as a page switching layers does.
        if (!c.locked)
            panel.setLockStatusParamer(false);
        // The locked cases start from a freshly built panel, while the unlocked ones start from a
        // panel locked just above, so each call has a state to change.
        c.apply(panel);
        EXPECT_EQ(panel.isLocked(), c.locked) << c.name;
        EXPECT_EQ(panel.lockButton()->isChecked(), c.locked) << c.name;
        EXPECT_EQ(panel.heightSlider()->isEnabled(), c.heightEditable) << c.name;
    }
}

// An edit value shows in the spin boxes only; an echo of the current rectangle leaves what the
// user is typing alone.
TEST(CropPanel, EditValuesShowInTheBoxesAndAnEchoKeepsTyping)
{
    SupplememtInterceptWidget panel;
    panel.setWidthValueRange(0, 1920);
    panel.setHeightValueRange(0, 1080);
    panel.setXValueRange(0, 1920);
    panel.setYValueRange(0, 1080);
    panel.setCurRectValue(QRect(10, 20, 800, 600));
    panel.show();
    // Created after the starting rectangle is set, so only reports caused by the edit values are
    // counted.
    QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);

    panel.setCurRectEditValue(QRect(30, 40, 640, 480));
    EXPECT_EQ(panel.xSlider()->getCurValueBox(), 30);
    EXPECT_EQ(panel.ySlider()->getCurValueBox(), 40);
    EXPECT_EQ(panel.widthSlider()->getCurValueBox(), 640);
    EXPECT_EQ(panel.heightSlider()->getCurValueBox(), 480);
    EXPECT_EQ(panel.getCurRectValue(), QRect(10, 20, 800, 600)) << "the sliders stay";
    EXPECT_EQ(values.count(), 0);

    // Selecting everything first makes the typed digits replace the 30 shown in the box. No Enter
    // follows, so the text stays an edit in progress.
    QDoubleSpinBox* xBox = panel.xSlider()->getSpinBox();
    xBox->selectAll();
    QTest::keyClicks(xBox, "777");
    // The current rectangle is the one held by the sliders, so its x is 10 while the box reads
    // 777. Writing it into the box would wipe out the operator's typing.
    panel.setCurRectEditValue(panel.getCurRectValue());
    EXPECT_EQ(xBox->cleanText(), QStringLiteral("777"));
    EXPECT_EQ(values.count(), 0);
}

// The three flags decide which level editors the picker offers for this pattern. The levels
// themselves are not set here and keep whatever the struct starts with.
Model::IOProperty::s_TestPatternMeta pattern(quint32 id, bool grid, bool speed, bool bright)
{
    Model::IOProperty::s_TestPatternMeta m;
    m.id = id;
    m.gridAdjustable = grid;
    m.speedAdjustable = speed;
    m.brightnessAdjustable = bright;
    m.name = QString("Pattern %1").arg(id);
    return m;
}

TEST(TestPatterns, FlagsShowEditorsAndClicksReport)
{
    TestPictureFrames picker;
    picker.show();
    picker.addTestModel(pattern(1, true, false, true));
    picker.addTestModel(pattern(2, false, true, false), QIcon(":/utils/images/icon_checkbox_on.png"),
                        QIcon(":/utils/images/icon_checkbox_off.png"));
    // Registers the pointer type so that QSignalSpy can store the signal's argument and hand it
    // back as a QVariant.
    qRegisterMetaType<QAbstractButton*>();
    QSignalSpy clicked(&picker, &TestPictureFrames::sig_TestButtonClicked);
    picker.speedEditor()->getSlider()->setValue(2000);
    EXPECT_EQ(clicked.count(), 0) << "no current pattern yet";
    picker.button(1)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QAbstractButton*>(), picker.button(1));
    // The editors follow the flags of the clicked pattern: pattern 1 allows grid and brightness
    // but not speed.
    EXPECT_FALSE(picker.gridEditor()->isHidden());
    EXPECT_TRUE(picker.speedEditor()->isHidden());
    EXPECT_FALSE(picker.brightnessEditor()->isHidden());
    EXPECT_TRUE(picker.button(1)->property("TestPicturePushButtonOn").toBool());

    // Setters and sliders count in thousandths of the level shown, so 3000 appears as 3 in the
    // box.
    picker.setCurGridValue(3000);
    EXPECT_EQ(picker.gridEditor()->getCurValueBox(), 3);
    EXPECT_EQ(clicked.count(), 1);
    // The level stored with the button is still the 5 it had when clicked; a value set by the page
    // moves the editor without rewriting the pattern's data.
    EXPECT_EQ(TestPictureFrames::metaOf(picker.button(1))->grid, 5);

    // A pattern added with icons shows its picture instead of a caption and carries a tooltip.
    EXPECT_TRUE(picker.button(2)->text().isEmpty());
    EXPECT_FALSE(picker.button(2)->toolTip().isEmpty());
    // No button has this id, so the highlight goes out, yet getCurrentAbstract() still returns the
    // last button chosen.
    picker.setCurSelTestMode(99);
    EXPECT_FALSE(picker.button(1)->property("TestPicturePushButtonOn").toBool());
    EXPECT_EQ(picker.getCurrentAbstract(), picker.button(1));

    // Clearing also drops the current pattern, so a slider moved afterwards has nothing to report
    // for, and the count stays at the one click.
    picker.clearModel();
    picker.speedEditor()->getSlider()->setValue(3000);
    EXPECT_EQ(clicked.count(), 1);
}

// A slider dragged passes many values within each whole step: the picker reports each
// change of the levels once (a report is a change sent to the device), not every value on
// the way, and a drag that stays within a step reports nothing.
TEST(TestPatterns, aDraggedSliderReportsEachChangeOfTheLevelsOnce)
{
    widgettest::useShippedSheet();
    TestPictureFrames picker;
    picker.resize(600, 300);
    picker.show();
    picker.addTestModel(pattern(1, true, false, false));
    picker.button(1)->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    qRegisterMetaType<QAbstractButton*>();
    std::vector<int> sent;
    // The level is read inside the handler because the signal carries only the button. Looking it
    // up after the drag would give the final level for every report.
    QObject::connect(&picker, &TestPictureFrames::sig_TestButtonClicked,
                     [&](QAbstractButton* b) { sent.push_back(TestPictureFrames::metaOf(b)->grid); });
    QSlider* slider = picker.gridEditor()->getSlider();
    const int width = slider->width();
    ASSERT_GT(width, 50);
    QSignalSpy values(slider, &QSlider::valueChanged);
    // From level 5 leftwards over more than two whole steps of the 1-8 range.
    const int dx = -(width * 2 / 7 + 4);
    tiventest::dragSliderHandle(slider, dx, -dx);
    // Without this margin the test would prove nothing: a drag that jumped from step to step would
    // also give one report per step.
    EXPECT_GT(values.count(), int(sent.size()) + 2) << "the drag passed values within the steps";
    ASSERT_FALSE(sent.empty());
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_NE(sent[i], sent[i - 1]) << "report " << i << " repeats the levels";
    // The last report must match what the box shows, or the device would be left on a level the
    // operator has already moved away from.
    EXPECT_EQ(sent.back(), picker.gridEditor()->getCurValueBox());
    EXPECT_LE(sent.back(), 3);
    widgettest::savePng(&picker, QStringLiteral("testpatterns-dragged"));
}

// A level the page sets is not reported, and the editor reports the operator's next change.
TEST(TestPatterns, aLevelSetByThePageIsNotReportedAndTheNextChangeIs)
{
    TestPictureFrames picker;
    picker.addTestModel(pattern(1, true, true, true));
    // Changes are reported only while a pattern is current, so one is chosen first, by the page's
    // call and without a click.
    picker.setCurSelTestMode(1);
    qRegisterMetaType<QAbstractButton*>();
    QSignalSpy reports(&picker, &TestPictureFrames::sig_TestButtonClicked);
    // Pairs each setter with the editor it moves, so the same two steps run for all three levels.
    // The pattern allows all three.
    const struct
    {
        const char* name;
        void (TestPictureFrames::*set)(int);
        ZelkSliderLineEditWidget* editor;
    } editors[] = {{"grid", &TestPictureFrames::setCurGridValue, picker.gridEditor()},
                   {"speed", &TestPictureFrames::setCurSpeedValue, picker.speedEditor()},
                   {"brightness", &TestPictureFrames::setCurBrightnessValue, picker.brightnessEditor()}};
    for (const auto& e : editors) {
        reports.clear();
        (picker.*e.set)(2000);
        EXPECT_EQ(e.editor->getCurValueBox(), 2) << e.name;
        EXPECT_EQ(reports.count(), 0) << e.name;
        // Moving the slider itself stands for the operator. The level goes from the page's 2 to 4
        // and must be reported exactly once, so the silent setter may not leave reporting switched
        // off.
        e.editor->getSlider()->setValue(4000);
        EXPECT_EQ(reports.count(), 1) << e.name;
    }
}

// A change is judged against the levels the editors show: those the page set (the device's
// own) and those moved while no pattern was chosen count, not only the last report.
TEST(TestPatterns, aChangeBackToTheLastReportedLevelsIsReportedAfterTheLevelsMovedMeanwhile)
{
    TestPictureFrames picker;
    picker.addTestModel(pattern(1, true, false, false));
    std::vector<int> sent;
    qRegisterMetaType<QAbstractButton*>();
    QObject::connect(&picker, &TestPictureFrames::sig_TestButtonClicked,
                     [&](QAbstractButton* b) { sent.push_back(TestPictureFrames::metaOf(b)->grid); });
    QSlider* slider = picker.gridEditor()->getSlider();
    // Moved while no pattern is chosen, then a pattern chosen by the page.
    slider->setValue(3000);
    picker.setCurSelTestMode(1);
    // The editor moved from 3 to 5 with a pattern current, so this is a change, even though 5 is
    // also the level the editor started from.
    slider->setValue(5000);
    EXPECT_EQ(sent, (std::vector<int>{5}));
    // The page shows the device's level; the operator goes back to the one reported last.
    picker.setCurGridValue(2000);
    // The last report was also 5, but the page has since set 2. Comparing with the last report
    // alone would swallow this change and leave the device at 2.
    slider->setValue(5000);
    EXPECT_EQ(sent, (std::vector<int>{5, 5}));
    // The slider already stands at 5000, and QSlider emits valueChanged only for a new value, so
    // no third report follows.
    slider->setValue(5000);
    EXPECT_EQ(sent.size(), 2u);
}

// The chosen pattern alone is outlined in orange, whether the operator clicked it or the
// page chose it; a value without a button outlines none.
TEST(TestPatterns, theChosenPatternAloneIsOutlined)
{
    widgettest::useShippedSheet();
    TestPictureFrames picker;
    picker.resize(600, 300);
    for (quint32 id = 1; id <= 3; ++id)
        picker.addTestModel(pattern(id, true, true, true));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    // The steps run on one picker, each starting from the state the one before left. Choosing 99
    // must therefore clear the outline of pattern 3, and the click after it must bring an outline
    // back.
    const struct
    {
        const char* step;
        std::function<void()> act;
        int chosen; // 0: none
    } steps[] = {{"click 2", [&] { QTest::mouseClick(picker.button(2), Qt::LeftButton); }, 2},
                 {"page chooses 3", [&] { picker.setCurSelTestMode(3); }, 3},
                 {"page chooses 99", [&] { picker.setCurSelTestMode(99); }, 0},
                 {"click 1", [&] { QTest::mouseClick(picker.button(1), Qt::LeftButton); }, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        QApplication::processEvents();
        const QImage shot = picker.grab().toImage();
        for (int id = 1; id <= 3; ++id) {
            SCOPED_TRACE(id);
            QAbstractButton* b = picker.button(id);
            // The two properties must always be opposites. Both are checked because a button
            // carrying both or neither could match the wrong rule of the style sheet.
            EXPECT_EQ(b->property("TestPicturePushButtonOn").toBool(), id == step.chosen);
            EXPECT_EQ(b->property("TestPicturePushButton").toBool(), id != step.chosen);
            // Samples the middle of the button's top edge, moved into the picker's coordinates
            // because the image shows the whole picker.
            const QColor edge = shot.pixelColor(b->mapTo(&picker, QPoint(b->width() / 2, 0)));
            // Orange has far more red than blue, while in a grey edge the two are nearly equal, so
            // a difference above 100 separates them without fixing an exact shade.
            EXPECT_EQ(edge.red() - edge.blue() > 100, id == step.chosen) << edge.name().toStdString();
        }
        if (step.chosen == 3)
            widgettest::savePng(&picker, QStringLiteral("testpatterns-chosen"));
    }
    // The buttons stand in the theme's framed pattern area.
    QFrame* area = picker.patternArea();
    const QImage shot = picker.grab().toImage();
    EXPECT_EQ(shot.pixelColor(area->mapTo(&picker, QPoint(area->width() / 2, 0))), QColor(0x2e, 0x30, 0x35));
}

} // namespace

namespace {

// The pattern area takes the height its buttons need at the width the page gives it: picture
// buttons (72 x 60 pictures) stand whole in it, the first row and the rows they wrap into.
TEST(TestPatternArea, PictureButtonsStandWholeInTheArea)
{
    widgettest::useShippedSheet();
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* picker = new TestPictureFrames;
    layout->addWidget(picker);
    // Twelve pictures of 72 pixels need at least 864 pixels, more than the page's width of 560, so
    // the buttons must wrap into a second row and the area has to grow.
    QPixmap picture(72, 60);
    picture.fill(Qt::gray);
    // As the screen page does: shown first, its patterns added on its refresh.
    page.resize(560, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    for (quint32 id = 1; id <= 12; ++id) {
        Model::IOProperty::s_TestPatternMeta m;
        m.id = id;
        m.name = QStringLiteral("Pattern %1").arg(id);
        picker->addTestModel(m, QIcon(picture), QIcon(picture));
    }
    // Layout changes are posted as events; they must be handled before the geometry is read, or
    // the sizes would be those from before the buttons were added.
    QApplication::processEvents();
    QFrame* area = picker->patternArea();
    for (QAbstractButton* b : area->findChildren<QAbstractButton*>()) {
        // The position is mapped into the area because a button's own geometry is relative to its
        // direct parent, which need not be the area.
        const QRect inArea(b->mapTo(area, QPoint(0, 0)), b->size());
        EXPECT_TRUE(area->rect().contains(inArea)) << b->toolTip().toStdString() << " is cut: " << inArea.y() << "+" << inArea.height() << " in " << area->height();
    }
}

} // namespace

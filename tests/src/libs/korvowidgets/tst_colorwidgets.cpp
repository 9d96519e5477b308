// Colour editors: slider with number box, the RGB trio and its panel, and ColorWidget.
#include "widgettestsupport.h"

#include <korvowidgets/attributesetwidget.h>
#include <korvowidgets/checkedoutputs.h>
#include <korvowidgets/colorwidget.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/framelesssupplementwidget.h>

#include <model/device.h>
#include <model/objectbrige.h>
#include <korvowidgets/imagequalityframe.h>
#include <korvowidgets/interceptwidget.h>
#include <korvowidgets/layerwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/sliderwithspinwidget.h>
#include <korvowidgets/specialcolorwidget.h>
#include <korvowidgets/testpicturewidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Korvo::Widgets;

namespace {

// Adds nothing to the shared fixture; it gives the tests below their common suite name.
class ColorWidgets : public widgettest::WidgetFixture
{
};

TEST_F(ColorWidgets, SliderAndNumberBoxFollowEachOther)
{
    ColorSlider s(Qt::Vertical);
    s.setRange(0, 255);
    QSignalSpy spy(&s, &ColorSlider::signal_sliderValueChanged);
    // Moving the slider rewrites the number box, and the box does not answer with a second report:
    // one move, one signal.
    s.getSlider()->setValue(37);
    EXPECT_EQ(s.getValue(), QStringLiteral("37"));
    EXPECT_EQ(spy.count(), 1);
    s.getLineEdit()->setText("12");
    // setText() does not count as a finished edit, so the test calls the slot that takes over the
    // typed number.
    s.slot_lineEditValueChanged();
    EXPECT_EQ(s.getSlider()->value(), 12);
    EXPECT_EQ(spy.count(), 2);
    // A text that is no number is taken as 0, which moves the slider from 12 down to 0.
    s.getLineEdit()->setText("abc");
    s.slot_lineEditValueChanged();
    EXPECT_EQ(s.getSlider()->value(), 0);
    s.setSliderLabel("Red");
    // The caption may grow to the width of its text plus 8 pixels.
    EXPECT_EQ(s.caption()->maximumWidth(), s.fontMetrics().horizontalAdvance("Red") + 8);
}

TEST_F(ColorWidgets, PanelReportsTheTrioAsOneColour)
{
    ColorsWidget w;
    w.getRColorsSlider()->setRange(0, 255);
    w.getGColorsSlider()->setRange(0, 255);
    w.getBColorsSlider()->setRange(0, 255);
    QSignalSpy colour(&w, &ColorsWidget::signal_sliderValueChanged);
    QSignalSpy reset(&w, &ColorsWidget::signal_resetColor);
    // One slider moves, but the report carries the whole colour. Red and blue were left at 0,
    // hence (0, 20, 0).
    w.getGColorsSlider()->getSlider()->setValue(20);
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.at(0).at(0).value<QColor>(), QColor(0, 20, 0));
    w.button()->click();
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(ColorWidgets, ColorWidgetSilentUntilInitialised)
{
    ColorWidget w;
    QSignalSpy changed(&w, &ColorWidget::signal_colorDataChanged);
    // The widget reports nothing before it has been given its first data, even when a slider
    // moves. Setting the data is silent too. From then on a slider step reports the full colour
    // together with the overall value, here 128.
    w.redRow()->getColorSlider()->setValue(5);
    EXPECT_EQ(changed.count(), 0);
    w.setColorData(QColor(10, 20, 30), 128);
    EXPECT_EQ(changed.count(), 0);
    w.redRow()->getColorSlider()->setValue(11);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(11, 20, 30));
    EXPECT_EQ(changed.at(0).at(1).toInt(), 128);

    struct Case
    {
        double alpha;
        int opacity;
    };
    // The opacity row shows the alpha in whole percent with the fraction cut off: 0.999 becomes
    // 99, not 100. QColor keeps alpha in 16 bits, so 0.5 is read back slightly above one half and
    // the cut still gives 50.
    for (const Case c : {Case{0.5, 50}, Case{0.999, 99}, Case{1.0, 100}}) {
        QColor colour(1, 2, 3);
        colour.setAlphaF(c.alpha);
        w.setColorData(colour, 0);
        EXPECT_EQ(w.opacityRow()->getSpinBoxValue(), c.opacity) << c.alpha;
    }

    const QColor before = w.getColorData();
    QSignalSpy reset(&w, &ColorWidget::signal_resetButClicked);
    changed.clear();
    // Reset has its own signal, which carries the default grey of 50 and the overall value 50, and
    // the ordinary change signal stays silent. The rows jump to the defaults, while getColorData()
    // goes on returning the colour from before the click.
    w.resetButton()->click();
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).value<QColor>(), QColor(50, 50, 50));
    EXPECT_DOUBLE_EQ(reset.at(0).at(0).value<QColor>().alphaF(), 1.0);
    EXPECT_EQ(reset.at(0).at(1).toInt(), 50);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(w.getColorData(), before);
    EXPECT_EQ(w.redRow()->getSpinBoxValue(), 50);
    EXPECT_EQ(w.opacityRow()->getSpinBoxValue(), 100);

    const int longest = w.getMaxLengthLabelText();
    // A limit 5 pixels below the longest label is not applied: the labels keep the width of the
    // longest one, with 20 pixels as the least.
    w.setLabelMaxLength(longest - 5);
    EXPECT_EQ(w.redRow()->getLabel()->maximumWidth(), qMax(20, longest));
}

// Whichever call initialises a fresh ColorWidget (its ranges, the opacity range, or the
// user's Reset) turns its reports on: the user's next slider step is reported once.
TEST_F(ColorWidgets, ColorWidgetReportsAfterAnyInitialisation)
{
    // One row for each way of initialising. The functions take the widget by reference, because
    // each pass of the loop builds a new one that has not been initialised before.
    const struct
    {
        const char* name;
        std::function<void(ColorWidget&)> initialise;
    } rows[] = {{"ranges", [](ColorWidget& w) { w.setRange(0, 255, 40); }},
                {"opacity range", [](ColorWidget& w) { w.setOpacityRange(0, 100, 100); }},
                {"reset", [](ColorWidget& w) { QTest::mouseClick(w.resetButton(), Qt::LeftButton); }}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ColorWidget w;
        w.resize(420, 360);
        row.initialise(w);
        // The spy starts after the initialisation, so a count of 1 stands for the key press alone.
        QSignalSpy changed(&w, &ColorWidget::signal_colorDataChanged);
        QSlider* red = w.redRow()->getColorSlider();
        // Read after the initialisation, since the three ways may leave the red slider at
        // different values. The checks below are relative to it.
        const int before = red->value();
        // A key press steps the slider as a user would. The next check confirms that it moved, so
        // that a missing report cannot be put down to a slider already at its end.
        QTest::keyClick(red, Qt::Key_Up);
        ASSERT_EQ(red->value(), before + 1);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<QColor>().red(), before + 1);
        EXPECT_EQ(changed.at(0).at(1).toInt(), w.overallRow()->getSpinBoxValue());
    }
    ColorWidget shown;
    shown.setRange(0, 255, 40);
    widgettest::savePng(&shown, QStringLiteral("colorwidget-ranges"));
}

// New ranges that pull the shown values in are the caller's doing, not the user's: they
// report nothing, and the user's next step is reported again.
TEST_F(ColorWidgets, ColorWidgetRangesThatClampTheValuesReportNothing)
{
    ColorWidget w;
    w.setColorData(QColor(200, 180, 160), 220);
    QSignalSpy changed(&w, &ColorWidget::signal_colorDataChanged);
    // Red 200, green 180 and blue 160 all lie above the new maximum of 100 and are pulled down to
    // it. Each of these slider moves would look like a user's change if the widget did not hold
    // back its reports meanwhile.
    w.setRange(0, 100, 100);
    EXPECT_EQ(w.redRow()->getColorSlider()->value(), 100);
    w.setOpacityRange(0, 50, 50);
    EXPECT_EQ(w.opacityRow()->getColorSlider()->value(), 50);
    EXPECT_EQ(changed.count(), 0);
    // Green now sits at its maximum of 100, so the step has to go down; a step up would change
    // nothing and report nothing.
    QTest::keyClick(w.greenRow()->getColorSlider(), Qt::Key_Down);
    EXPECT_EQ(changed.count(), 1);
}

// A number typed into the box and confirmed moves the slider; one outside the range
// cannot be confirmed and leaves it where it was.
TEST_F(ColorWidgets, TypedNumberMovesTheSliderOnlyWithinTheRange)
{
    ColorSlider s(Qt::Vertical);
    s.setRange(0, 255);
    // Set before the spy exists, so this value does not enter the counts.
    s.setValue(10);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    QSignalSpy spy(&s, &ColorSlider::signal_sliderValueChanged);
    QLineEdit* edit = s.getLineEdit();
    const struct
    {
        const char* typed;
        int slider;
        // The running total of reports, as the spy is not cleared between the cases. 120 gives the
        // first. 300 is above 255, so Return does not confirm it, and both the slider and the
        // total stay. 0 then gives the second.
        int reports;
    } cases[] = {{"120", 120, 1}, {"300", 120, 1}, {"0", 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise they would be added
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(s.getSlider()->value(), c.slider);
        EXPECT_EQ(spy.count(), c.reports);
    }
}

// A wider label width is given to every row; a narrower one than the widest so far is not.
TEST_F(ColorWidgets, ColorWidgetLabelWidthOnlyGrows)
{
    ColorWidget w;
    const int longest = w.getMaxLengthLabelText();
    // The order matters: the wider width comes first, so the second pass can show that the
    // narrower one is ignored. Both passes expect the longest label plus 30.
    for (int width : {longest + 30, longest + 10}) {
        SCOPED_TRACE(width);
        w.setLabelMaxLength(width);
        for (SliderWithSpinWidget* row : {w.overallRow(), w.redRow(), w.greenRow(), w.blueRow(), w.opacityRow()}) {
            EXPECT_EQ(row->getLabel()->maximumWidth(), qMax(20, longest + 30)) << row->getLabelName().toStdString();
        }
    }
}

TEST_F(ColorWidgets, Gallery)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* colour = new ColorWidget;
    colour->setColorTitle("Contrast");
    colour->setColorData(QColor(200, 120, 40), 180);
    auto* trio = new ColorsWidget;
    trio->setTitle("Colour");
    trio->setButtonText("Reset");
    // The ranges come before the values, because a slider clamps a value that lies outside its
    // current range.
    for (ColorSlider* s : {trio->getRColorsSlider(), trio->getGColorsSlider(), trio->getBColorsSlider()})
        s->setRange(0, 255);
    trio->getRColorsSlider()->setValue(200);
    trio->getGColorsSlider()->setValue(120);
    trio->getBColorsSlider()->setValue(40);
    // Adding the editors to the layout makes them children of the host, which deletes them at the
    // end of the test.
    layout->addWidget(colour);
    layout->addWidget(trio);
    widgettest::shootOnHost(&host, "colorwidgets", QSize(420, 560));
}

} // namespace

namespace {

TEST_F(ColorWidgets, SpecialColourValuesResetAndMasks)
{
    SpecialColorWidget w;
    // The three signals write into one list, so the test can check their order as well as their
    // values, and also that no other signal came with them.
    QStringList got;
    QObject::connect(&w, &SpecialColorWidget::signal_gammaSpinBoxValueChanged,
                     [&](double v) { got << QStringLiteral("gamma %1").arg(v); });
    QObject::connect(&w, &SpecialColorWidget::signal_toneSpinBoxValueChanged,
                     [&](int v) { got << QStringLiteral("tone %1").arg(v); });
    QObject::connect(&w, &SpecialColorWidget::signal_saturaSpinBoxValueChanged,
                     [&](int v) { got << QStringLiteral("saturation %1").arg(v); });
    // As with the colour widget, neither a slider move before the first values nor the setting of
    // those values is reported.
    w.hueRow()->getColorSlider()->setValue(5);
    EXPECT_TRUE(got.isEmpty());
    w.setSpecialColorPara(2.2, 10, 60);
    EXPECT_TRUE(got.isEmpty());
    double gamma = 0;
    int hue = 0, saturation = 0;
    w.getSpecialColorPara(gamma, hue, saturation);
    EXPECT_DOUBLE_EQ(gamma, 2.2);
    EXPECT_EQ(hue, 10);
    EXPECT_EQ(saturation, 60);
    w.hueRow()->getColorSlider()->setValue(11);
    EXPECT_EQ(got, QStringList{"tone 11"});

    // The slider and the box of the gamma row need not show the same figure for a small gamma. For
    // 0.125 the slider goes to 13, which fits 12.5 hundredths rounded up, while the box shows
    // 0.25.
    w.setSpecialColorPara(0.125, 0, 0);
    EXPECT_EQ(w.gammaRow()->getColorSlider()->value(), 13);
    EXPECT_DOUBLE_EQ(w.gammaRow()->getSpinBoxValue(), 0.25);

    got.clear();
    // Reset reports its three defaults in the order gamma, tone, saturation. The comparison covers
    // the whole list, so an extra report from a row being moved would fail it.
    w.resetButton()->click();
    EXPECT_EQ(got, (QStringList{"gamma 1", "tone 0", "saturation 50"}));

    // The mask names the parts by bits that can be combined. The hue row and the title, which this
    // mask leaves out, are disabled after the call.
    w.setPropertyEnable(SpecialColorWidget::GammaPart | SpecialColorWidget::SaturationPart, true);
    EXPECT_TRUE(w.gammaRow()->isEnabled());
    EXPECT_TRUE(w.saturationRow()->isEnabled());
    EXPECT_FALSE(w.hueRow()->isEnabled());
    EXPECT_FALSE(w.titleFrame()->isEnabled());
    w.setPropertyEnable(0x3C, false);
    EXPECT_FALSE(w.gammaRow()->isEnabled());
    EXPECT_FALSE(w.titleFrame()->isEnabled());
    // Bit 0x20 stands for the title. Showing it alone leaves the gamma and saturation rows hidden.
    // isHidden() reads the part's own flag, so it gives an answer although the widget was not
    // shown.
    w.setPropertyVisible(0x20, true);
    EXPECT_FALSE(w.titleFrame()->isHidden());
    EXPECT_TRUE(w.gammaRow()->isHidden());
    EXPECT_TRUE(w.saturationRow()->isHidden());
}

// The reset reports its three values itself; the user's next change is reported again.
TEST_F(ColorWidgets, SpecialColoursReportTheNextChangeAfterAReset)
{
    SpecialColorWidget w;
    QSignalSpy tone(&w, &SpecialColorWidget::signal_toneSpinBoxValueChanged);
    w.resetButton()->click();
    ASSERT_EQ(tone.count(), 1);
    // The first report came from the reset itself. The second shows that the rows are not left
    // muted once the reset is over.
    w.hueRow()->getColorSlider()->setValue(7);
    ASSERT_EQ(tone.count(), 2);
    EXPECT_EQ(tone.last().at(0).toInt(), 7);
}

TEST_F(ColorWidgets, SpecialColoursPanelReemits)
{
    SpecialColorsWidget w;
    // The range has to be set first so that the negative value -30 lies inside it.
    w.seHueRange(-180, 180);
    QSignalSpy hue(&w, &SpecialColorsWidget::signal_HueValueChanged);
    QSignalSpy reset(&w, &SpecialColorsWidget::signal_resetSpecialColor);
    w.getHue()->getSlider()->setValue(-30);
    ASSERT_GE(hue.count(), 1);
    EXPECT_EQ(hue.last().at(0).toInt(), -30);
    w.button()->click();
    EXPECT_EQ(reset.count(), 1);
    // The panel above re-emits the values of its parts; this second widget is there for the
    // picture.
    SpecialColorWidget special;
    special.setSpecialColorPara(1.8, 20, 70);
    widgettest::shootOnHost(&special, "specialcolorwidget", QSize(420, 220));
}

} // namespace

namespace {

TEST_F(ColorWidgets, ImageQualityMasksAndValues)
{
    ImageQualityFrame frame;
    // Bit 1 stands for the contrast part. The brightness part and the rows of the special colours,
    // which the mask does not name, are disabled afterwards.
    frame.setPropertyEnable(1, true);
    EXPECT_TRUE(frame.contrastWidget()->isEnabled());
    EXPECT_FALSE(frame.brightnessWidget()->isEnabled());
    EXPECT_FALSE(frame.specialColorWidget()->gammaRow()->isEnabled());
    EXPECT_FALSE(frame.specialColorWidget()->titleFrame()->isEnabled());
    // 63 has the lowest six bits set and hides the contrast, the brightness and the special colour
    // parts down to the title.
    frame.setPropertyVisible(63, false);
    EXPECT_TRUE(frame.contrastWidget()->isHidden());
    EXPECT_TRUE(frame.brightnessWidget()->isHidden());
    EXPECT_TRUE(frame.specialColorWidget()->saturationRow()->isHidden());
    EXPECT_TRUE(frame.specialColorWidget()->titleFrame()->isHidden());
    // Direct children only, so that the frames inside the parts are not counted. Those among the
    // five that are one pixel high are the dividing lines, and they stay visible even when the
    // parts between them are hidden.
    EXPECT_EQ(frame.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
    for (QFrame* f : frame.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (f->height() == 1 || f->maximumHeight() == 1) {
            EXPECT_FALSE(f->isHidden());
        }

    QSignalSpy contrast(&frame, &ImageQualityFrame::signal_ContrastChanged);
    // Setting all the values at once is silent. In each group of four the first three are red,
    // green and blue, as the report (11, 20, 30) below shows after red has been moved.
    frame.setImageQuality(Model::s_RGBAll(10, 20, 30, 40), Model::s_RGBAll(1, 2, 3, 4), 2.2f, 5, 60);
    EXPECT_EQ(contrast.count(), 0);
    Model::s_RGBAll c, b;
    double gamma = 0;
    int hue = 0, saturation = 0;
    frame.getImageQuality(c, b, gamma, hue, saturation);
    EXPECT_EQ(c.m1, 10);
    EXPECT_EQ(c.m4, 40);
    EXPECT_EQ(b.m3, 3);
    // The gamma goes in as a float. 2.2f widened to double is about 2.20000005, so an exact
    // comparison with 2.2 would fail.
    EXPECT_NEAR(gamma, 2.2, 1e-6);
    EXPECT_EQ(saturation, 60);
    frame.contrastWidget()->redRow()->getColorSlider()->setValue(11);
    ASSERT_EQ(contrast.count(), 1);
    EXPECT_EQ(contrast.at(0).at(0).value<QColor>(), QColor(11, 20, 30));
}

// Switching the parts off disables each one the mask names, whatever it held before.
TEST_F(ColorWidgets, ImageQualitySwitchedOffDisablesEveryMaskedPart)
{
    ImageQualityFrame frame;
    // Everything is switched on first, so that the disabled state checked below must come from the
    // second call and not from how the frame starts.
    frame.setPropertyEnable(0x3F, true);
    ASSERT_TRUE(frame.contrastWidget()->isEnabled());
    ASSERT_TRUE(frame.specialColorWidget()->hueRow()->isEnabled());
    frame.setPropertyEnable(0x3F, false);
    EXPECT_FALSE(frame.contrastWidget()->isEnabled());
    EXPECT_FALSE(frame.brightnessWidget()->isEnabled());
    EXPECT_FALSE(frame.specialColorWidget()->gammaRow()->isEnabled());
    EXPECT_FALSE(frame.specialColorWidget()->hueRow()->isEnabled());
    EXPECT_FALSE(frame.specialColorWidget()->saturationRow()->isEnabled());
}

TEST_F(ColorWidgets, CaptionWithValue)
{
    ILabel label;
    label.setLabelText("Name");
    label.setValueFixedWidth(60);
    // At 60 pixels the text does not fit, so the full text goes into the tip. The short text
    // afterwards has to clear that tip, or it would show the earlier value.
    label.setLabelValueText("a rather long value text");
    EXPECT_EQ(label.valueEdit()->toolTip(), QStringLiteral("a rather long value text"));
    label.setLabelValueText("ab");
    EXPECT_TRUE(label.valueEdit()->toolTip().isEmpty());
    EXPECT_EQ(label.getLabelWidth(), 60);
    // A text exactly as wide as the edit no longer fits beside the edit's frame: it gets the tip too.
    const QString exact = QStringLiteral("exactly wide");
    label.setValueFixedWidth(label.valueEdit()->fontMetrics().horizontalAdvance(exact));
    label.setLabelValueText(exact);
    EXPECT_EQ(label.valueEdit()->toolTip(), exact);
    label.setValueFixedWidth(60);
    QSignalSpy changed(&label, &ILabel::textChanged);
    // Emitted by hand in place of the user leaving the field; the label passes it on as one
    // textChanged.
    emit label.valueEdit()->editingFinished();
    EXPECT_EQ(changed.count(), 1);

    ImageQualityFrame frame;
    frame.setImageQuality(Model::s_RGBAll(60, 50, 40, 55), Model::s_RGBAll(50, 50, 50, 50), 1.0f, 0, 50);
    widgettest::shootOnHost(&frame, "imagequalityframe", QSize(420, 760));
}

} // namespace

namespace {

TEST_F(ColorWidgets, CropRectangleSignalsAssociationAndLock)
{
    InterceptWidget w;
    QSignalSpy changed(&w, &InterceptWidget::signal_interceptValueChanged);
    // No rectangle has been set yet, so this move is not reported.
    w.xEditor()->getColorSlider()->setValue(10);
    EXPECT_EQ(changed.count(), 0);
    // With the association on, an offset and its extent share the range. X at 100 leaves the width
    // 1920 - 100 = 1820, which is checked below, and X itself is reported once with the whole
    // rectangle.
    w.setParaAssociateValid(true);
    w.setWidthValueRange(0, 1920);
    w.setHeightValueRange(0, 1080);
    w.setInterceptValue(QRect(0, 0, 800, 600));
    int lo = 0, hi = 0;
    w.widthEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(hi, 1920);
    w.xEditor()->getColorSlider()->setValue(100);
    w.widthEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1820);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toRect(), QRect(100, 0, 800, 600));

    // Y at 600 leaves 1080 - 600 = 480 for the height, so the height of 600 is cut to 480.
    w.yEditor()->getColorSlider()->setValue(600);
    w.lockButton()->click();
    EXPECT_TRUE(w.isLocked());
    EXPECT_FALSE(w.heightEditor()->isEnabled());
    // While locked, the height takes the same number as the width, as far as its range allows.
    // Width 700 is above the limit of 480 and gives 480; width 300 gives 300. The new height in
    // turn widens the range of Y to 1080 - 300 = 780.
    w.widthEditor()->getColorSlider()->setValue(700);
    EXPECT_EQ(w.heightEditor()->getSpinBoxValue(), 480);
    w.widthEditor()->getColorSlider()->setValue(300);
    EXPECT_EQ(w.heightEditor()->getSpinBoxValue(), 300);
    w.yEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(hi, 780);

    // Switching the enable box off and on again keeps the height disabled while locked.
    w.setInterceptChecked(false);
    EXPECT_FALSE(w.xEditor()->isEnabled());
    EXPECT_FALSE(w.resetButton()->isEnabled());
    // Two switches act on the height editor: the enable box and the lock. Switching the box on
    // must ask the lock too, or the height could be edited apart from the width. Releasing the
    // lock then frees it.
    w.setInterceptChecked(true);
    EXPECT_TRUE(w.xEditor()->isEnabled());
    EXPECT_FALSE(w.heightEditor()->isEnabled());
    w.lockButton()->click();
    EXPECT_TRUE(w.heightEditor()->isEnabled());

    QSignalSpy reset(&w, &InterceptWidget::signal_resetButtonClicked);
    changed.clear();
    // Reset answers with its own signal and leaves the change signal silent, although X, Y, width
    // and height all move here.
    w.resetButton()->click();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Reset adjusts no range: the height stays inside what Y 600 left it (1080 - 600).
    EXPECT_EQ(w.getCurValue(), QRect(0, 0, 800, 480));

    const int widest = w.getMaxLengthLabelText();
    // A limit of 1 pixel cannot make a label narrower than the widest one found.
    w.setLabelMaxLength(1);
    EXPECT_EQ(w.widthEditor()->getLabel()->maximumWidth(), qMax(20, widest));
    widgettest::shootOnHost(&w, "interceptwidget", QSize(420, 330));
}

} // namespace

namespace {

TEST_F(ColorWidgets, AttributeRectangleStaysInsideTheArea)
{
    AttributeSetWidget w;
    EXPECT_FALSE(w.slider(0)->isEnabled());
    QSignalSpy spy(&w, &AttributeSetWidget::sig_CurValueChange);
    // The QRect is used as a carrier for four maxima, for X, Y, width and height in this order,
    // and does not describe a place on the screen. With the values at 0 already, setting it
    // reports nothing.
    w.setMaxValue(QRect(1920, 1080, 1920, 1080));
    EXPECT_EQ(spy.count(), 0);
    // The slider is still disabled, but setValue() works on it all the same. X at 100 lowers the
    // maximum width from 1920 to 1820, so the 1900 asked for next ends at 1820.
    w.slider(0)->setValue(100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect().x(), 100);
    EXPECT_EQ(w.getCurMaxValue().width(), 1820);
    w.slider(2)->setValue(1900);
    EXPECT_EQ(w.slider(2)->value(), 1820);
    // New maxima are applied against the new area, never the previous one.
    spy.clear();
    // The offset 100 and the width 1820 from before are dropped: the values go back to 0, the
    // maxima are the new ones in full, and one report tells of it.
    w.setMaxValue(QRect(1280, 720, 1280, 720));
    EXPECT_EQ(w.getCurMaxValue(), QRect(1280, 720, 1280, 720));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(0, 0, 0, 0));

    // Typing without confirming reports nothing; Return does.
    w.checkBox()->click();
    spy.clear();
    w.spinBox(1)->setValue(300);
    EXPECT_EQ(w.slider(1)->value(), 0);
    // The box takes over its value when Return is released, so the test sends just the release. Y
    // at 300 then leaves 720 - 300 = 420 for the height.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.spinBox(1), &release);
    EXPECT_EQ(w.slider(1)->value(), 300);
    EXPECT_EQ(w.getCurMaxValue().height(), 420);

    w.resetButton()->click();
    EXPECT_EQ(spy.last().at(0).toRect(), QRect(0, 0, 0, 0));
    // Three names are too few for the four rows, so none of them is used.
    w.setAttributeName({"a", "b", "c"});
    EXPECT_EQ(w.label(0)->text(), QStringLiteral("X"));

    AlignmentType align;
    QSignalSpy fifth(&align, &AlignmentType::signal_FifthButtonClicked);
    // The number counts from the first button: 5 shows the buttons at index 0 to 4 and hides the
    // one at index 5. The button at index 4 is therefore the fifth, the one its signal is named
    // after.
    align.setVisiableButtonNum(5);
    EXPECT_FALSE(align.buttons().at(4)->isHidden());
    EXPECT_TRUE(align.buttons().at(5)->isHidden());
    align.buttons().at(4)->click();
    EXPECT_EQ(fifth.count(), 1);
    align.setVisiableButtonNum(8);
    EXPECT_FALSE(align.buttons().at(7)->isHidden());
}

} // namespace

namespace {

TEST_F(ColorWidgets, SmallWidgets)
{
    CheckedOutputs outputs;
    // The names are joined with a comma and no space, and an empty list clears the label.
    outputs.setOutputsNameList({"A", "B"});
    EXPECT_EQ(outputs.namesLabel()->text(), QStringLiteral("A,B"));
    outputs.setOutputsNameList({});
    EXPECT_TRUE(outputs.namesLabel()->text().isEmpty());
    QSignalSpy all(&outputs, &CheckedOutputs::signal_AllOutputsChecked);
    outputs.setAllOutputsChecked(true);
    EXPECT_TRUE(outputs.getAllOutputsChecked());
    // Some outputs chosen (a partly checked box) still counts as checked.
    outputs.checkBox()->setTristate(true);
    outputs.checkBox()->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(outputs.getAllOutputsChecked());
    // A box with three states would pass through them in turn on clicks. Switching that off again
    // lets the click below go straight from checked to unchecked, which is the false that the
    // signal reports.
    outputs.checkBox()->setTristate(false);
    outputs.setAllOutputsChecked(true);
    outputs.checkBox()->click();
    EXPECT_EQ(all.count(), 0); // queued: arrives after the click
    // The wait runs the event loop, which delivers the queued signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.count() == 1; }, 5000));
    EXPECT_FALSE(all.at(0).at(0).toBool());

    QWidget host;
    host.resize(300, 200);
    auto* frame = new CloseableFrame(&host);
    frame->setAcceptDrops(true); // the owner's part
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    frame->setGeometry(20, 30, 100, 50);
    // The close button is placed in the parent's coordinates, 12 pixels left of and above the
    // frame's top right corner. For the frame at (20, 30) and 100 wide that corner is (119, 30),
    // so the button goes to (107, 18). It has to follow each later move of the frame as well.
    EXPECT_EQ(frame->closeButton()->pos(), QPoint(frame->mapToParent(frame->rect().topRight()) - QPoint(12, 12)));
    frame->move(40, 60);
    EXPECT_EQ(frame->closeButton()->pos(), QPoint(frame->mapToParent(frame->rect().topRight()) - QPoint(12, 12)));

    QMimeData data;
    data.setText("x");
    // The dragEnter signal returns the answer. With nobody connected the result is false and the
    // drag is refused; the connected function below accepts it because the data has text.
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QObject::connect(frame, &CloseableFrame::dragEnter, [](const QMimeData* d) { return d->hasText(); });
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &accepted);
    EXPECT_TRUE(accepted.isAccepted());

    SearchWidget search;
    search.resize(200, 40);
    search.show();
    // Lets the pending layout events run, so that the field has its final width when it is
    // measured.
    QCoreApplication::processEvents();
    EXPECT_GE(search.searchField()->width(), 150);
}

} // namespace

namespace {

// The frame's owner decides each drag: entering and moving ask their own signal, a drop
// is always taken and handed on with its data.
TEST_F(ColorWidgets, CloseableFrameAsksItsOwnerForEachDragStep)
{
    QWidget host;
    host.resize(200, 120);
    auto* frame = new CloseableFrame(&host);
    frame->setAcceptDrops(true); // the owner's part
    frame->setGeometry(30, 30, 120, 60);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    widgettest::savePng(&host, QStringLiteral("closeableframe"));

    QMimeData text;
    text.setText("x");
    QMimeData empty;
    // Entering takes any data, moving only text: each step asks its own signal. A move
    // reaches the frame only once it took the drag's entry.
    QObject::connect(frame, &CloseableFrame::dragEnter, [](const QMimeData*) { return true; });
    QObject::connect(frame, &CloseableFrame::dragMove, [](const QMimeData* d) { return d->hasText(); });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The same frame that let empty data in refuses it on moving, which shows that the two steps
    // do not share one answer.
    const struct
    {
        const QMimeData* data;
        bool accepted;
    } moves[] = {{&text, true}, {&empty, false}};
    for (const auto& m : moves) {
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, m.data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        EXPECT_EQ(move.isAccepted(), m.accepted) << "text: " << m.data->hasText();
    }

    QList<const QMimeData*> dropped;
    QObject::connect(frame, &CloseableFrame::drop, [&dropped](const QMimeData* d) { dropped << d; });
    // The drop carries the empty data whose move was just refused, and it is taken even so. The
    // list compares pointers, so the owner must receive the very object of the event.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(dropped, QList<const QMimeData*>{&empty});
}

} // namespace

namespace {

TEST_F(ColorWidgets, TestPictureChoicesAndApply)
{
    TestPictureWidget w;
    // The preset choice is active at the start, which shows row 2 and hides rows 1 and 3.
    EXPECT_TRUE(w.row(1)->isHidden());
    EXPECT_TRUE(w.row(3)->isHidden());
    EXPECT_FALSE(w.row(2)->isHidden());
    EXPECT_EQ(w.brightnessCombo()->itemText(2), QStringLiteral("50%"));
    EXPECT_EQ(w.gridCombo()->count(), 7);

    QSignalSpy apply(&w, &TestPictureWidget::signal_applyButtonClicked);
    w.applyButton()->click();
    ASSERT_EQ(apply.count(), 1);
    EXPECT_EQ(apply.at(0).at(0).toInt(), 0);
    // The argument at position 5 says whether an own picture is meant; it is false for a preset.
    EXPECT_FALSE(apply.at(0).at(5).toBool());

    QSignalSpy brightness(&w, &TestPictureWidget::signal_curBrightnessIndexChanged);
    QSignalSpy grid(&w, &TestPictureWidget::signal_curGridIndexChanged);
    // Setting an index by code is reported, and by the signal of that one list alone.
    w.setBrightnessIndex(2);
    ASSERT_EQ(brightness.count(), 1);
    EXPECT_EQ(brightness.at(0).at(0).toInt(), 2);
    EXPECT_EQ(grid.count(), 0);

    w.setCustomRadioButChecked(true);
    EXPECT_FALSE(w.row(3)->isHidden());
    EXPECT_TRUE(w.row(2)->isHidden());
    apply.clear();
    w.applyButton()->click();
    EXPECT_EQ(apply.count(), 0); // no picture chosen
    // The path alone is enough for the apply signal. The test creates no file there, and the
    // signal hands the text on as it was given, at position 1.
    w.setUploadPicPath("/tmp/picture.png");
    w.applyButton()->click();
    ASSERT_EQ(apply.count(), 1);
    EXPECT_EQ(apply.at(0).at(1).toString(), QStringLiteral("/tmp/picture.png"));
    EXPECT_TRUE(apply.at(0).at(5).toBool());

    // 7 is the data stored with the entry, while its place in the list is 0. The mode signal
    // carries the place; the data has to be fetched with getCurTestModeData().
    w.addTestModel(7, "Colour bars");
    QSignalSpy mode(&w, &TestPictureWidget::signal_curTestModeIndexChanged);
    w.setPresetRadioButChecked(true);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).toInt(), 0);
    EXPECT_EQ(w.getCurTestModeData().toInt(), 7);
    w.setTestIcon(1, QIcon()); // beyond the items: nothing
    widgettest::shootOnHost(&w, "testpicturewidget", QSize(380, 360));
}

} // namespace

namespace {

TEST_F(ColorWidgets, LayerListHeightDeleteAndRename)
{
    LayerWidget w;
    // Fixes the row height so that the heights below can be worked out: three rows make 90 and 32
    // more give 122; after one deletion two rows make 60 + 32 = 92.
    w.table()->verticalHeader()->setDefaultSectionSize(30);
    QSignalSpy count(&w, &LayerWidget::signal_LayerCountChanged);
    w.addLayerItem("L1", "1920x1080", "Video", false);
    w.addLayerItem("L2", "1280x720", "Video", false);
    w.addLayerItem("L3", "640x480", "Picture", true);
    EXPECT_GE(w.getTabwidgetHeight(), 122);
    EXPECT_EQ(w.getCurTableWidgetItem()->text(), QStringLiteral("L3"));
    w.delOneLayer("L3");
    EXPECT_EQ(w.getTabwidgetHeight(), 92);
    EXPECT_EQ(w.getCurTableWidgetItem(), nullptr); // went with its row
    // A name that no row carries removes nothing, so the last count reported stays 2.
    w.delOneLayer("none");
    EXPECT_EQ(count.last().at(0).toInt(), 2);

    QList<QTableWidgetItem*> deleted;
    QObject::connect(&w, &LayerWidget::signal_delOneLayer, [&](QTableWidgetItem* i) { deleted << i; });
    // Deleting by cell works from column 3 alone; column 1 is ignored. The signal hands over the
    // row's name item, and the row itself stays in the table, where the steps below go on using
    // it.
    w.table()->setCurrentCell(1, 1);
    w.slot_delCurrentRow();
    EXPECT_EQ(deleted.count(), 0);
    w.table()->setCurrentCell(1, 3);
    w.slot_delCurrentRow();
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0)->text(), QStringLiteral("L2"));

    QList<QTableWidgetItem*> renamed;
    QObject::connect(&w, &LayerWidget::signal_ModifyLayerName, [&](QTableWidgetItem* i) { renamed << i; });
    // A double click on a name opens the edit, and the next change of that cell's text ends it.
    // The test sets the text directly in place of typing.
    w.slot_itemDoubleClicked(0, 0);
    // A hover recolouring while the edit is open is no rename.
    w.slot_CellEntered(1, 1);
    w.slot_CellEntered(0, 2);
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(w.table()->item(1, 3)->text(), QString());
    // An empty name is put back to L1, and so is the name of another layer further down. The
    // signal still comes each time, so with the accepted name Main the total is 3.
    w.table()->item(0, 0)->setText("");
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("L1"));
    ASSERT_EQ(renamed.count(), 1);
    w.slot_itemDoubleClicked(0, 0);
    w.table()->item(0, 0)->setText("L2");
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("L1"));
    w.slot_itemDoubleClicked(0, 0);
    w.table()->item(0, 0)->setText("Main");
    ASSERT_EQ(renamed.count(), 3);
    EXPECT_EQ(renamed.last()->text(), QStringLiteral("Main"));
    // Double-clicking a size cell starts no rename.
    w.slot_itemDoubleClicked(1, 1);
    w.table()->item(1, 0)->setText("Other");
    EXPECT_EQ(renamed.count(), 3);
    widgettest::shootOnHost(&w, "layerwidget", QSize(420, 140));
}

// Two layers may carry the same name; deleting by that name takes the first row only.
TEST_F(ColorWidgets, LayerListDeletesOneOfTwoEqualNames)
{
    LayerWidget w;
    for (const char* name : {"Cam", "Logo", "Cam"})
        w.addLayerItem(name, "1920x1080", "Video", false);
    // The rows Cam, Logo, Cam become Logo, Cam. Had the last match been taken, Cam would come
    // first.
    w.delOneLayer("Cam");
    ASSERT_EQ(w.getLayerCount(), 2);
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("Logo"));
    EXPECT_EQ(w.table()->item(1, 0)->text(), QStringLiteral("Cam"));
}

// A row removed above the one under the mouse: the highlight moves with its layer, so
// the next row the mouse enters takes the highlight from that layer.
TEST_F(ColorWidgets, LayerListHoverFollowsItsLayerAcrossARemoval)
{
    LayerWidget w;
    for (const char* name : {"L1", "L2", "L3"})
        w.addLayerItem(name, "1920x1080", "Video", false);
    const QColor hover(89, 96, 99);
    w.slot_CellEntered(2, 1);
    ASSERT_EQ(w.table()->item(2, 1)->background().color(), hover);
    // L3 moves from row 2 to row 1. If the widget went on remembering row 2, entering row 0 would
    // clear the wrong place, and row 1 would keep its highlight beside row 0.
    w.delOneLayer("L1");
    w.slot_CellEntered(0, 1);
    EXPECT_EQ(w.table()->item(0, 1)->background().color(), hover);
    // The highlight colours the whole row, so all four columns must be back at the resting colour.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(w.table()->item(1, column)->background().color(), QColor(69, 69, 69)) << column;
    }
}

// A layer removed while another one's name is being edited: the edit follows its layer
// when a row above goes, and ends when its own row goes, so the layer moving into that
// row is not renamed.
TEST_F(ColorWidgets, LayerListRenameFollowsItsLayerAcrossARemoval)
{
    struct Case
    {
        const char* removed;
        // The row whose text is changed after the removal. For L1 and L3 it is where the edited L2
        // now stands: row 0 after a removal above it, row 1 after one below it. For L2 it is row
        // 1, into which L3 has moved.
        int rowAfter;
        const char* renamedTo; // nullptr: no rename is reported
    };
    const Case cases[] = {
        {"L1", 0, "Main"},
        {"L2", 1, nullptr},
        {"L3", 1, "Main"},
    };
    for (const Case& c : cases) {
        LayerWidget w;
        for (const char* name : {"L1", "L2", "L3"}) {
            EXPECT_TRUE(w.addLayerItem(name, "1920x1080", "Video", false));
        }
        QList<QTableWidgetItem*> renamed;
        QObject::connect(&w, &LayerWidget::signal_ModifyLayerName, [&](QTableWidgetItem* i) { renamed << i; });
        // The edit is opened on L2 in the middle, so that a row can be taken from above it, from
        // below it, or be its own.
        w.slot_itemDoubleClicked(1, 0);
        w.delOneLayer(c.removed);
        w.table()->item(c.rowAfter, 0)->setText("Main");
        if (c.renamedTo) {
            ASSERT_EQ(renamed.count(), 1) << c.removed;
            EXPECT_EQ(renamed.at(0)->text(), QString(c.renamedTo)) << c.removed;
        } else {
            EXPECT_TRUE(renamed.isEmpty()) << c.removed;
        }
    }
}

} // namespace

namespace {

// Makes the inherited members listed here public, so that the test can build the window's parts
// and look at them step by step.
class Supplement : public FramelessSupplementWidget
{
public:
    using FramelessSupplementWidget::centralPart;
    using FramelessSupplementWidget::createWidget;
    using FramelessSupplementWidget::layout;
    using FramelessSupplementWidget::setCentralVisible;
    using FramelessSupplementWidget::setLayout;
};

TEST_F(ColorWidgets, SupplementWindowTitleScreensAndParts)
{
    // Of several screens the second one is chosen and its geometry returned unchanged. With a
    // single screen there is no place for a supplement window, and the result is an invalid
    // rectangle.
    EXPECT_EQ(FramelessSupplementWidget::placementFor({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}),
              QRect(1920, 0, 1920, 1080));
    // The second screen's own geometry, wherever it sits.
    EXPECT_EQ(FramelessSupplementWidget::placementFor({QRect(0, 0, 2560, 1440), QRect(0, 1440, 1280, 720)}),
              QRect(0, 1440, 1280, 720));
    EXPECT_FALSE(FramelessSupplementWidget::placementFor({QRect(0, 0, 1920, 1080)}).isValid());

    // The active device belongs to one object shared by the whole program, so it is cleared first;
    // otherwise a device set earlier could fill the title.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    {
        Supplement w;
        EXPECT_TRUE(w.titleLabel()->text().isEmpty());
        // A supplement window has neither the dialog's title bar nor its OK and Cancel bar.
        EXPECT_TRUE(w.titleBar()->isHidden());
        EXPECT_TRUE(w.bottomBar()->isHidden());
        w.setCentralVisible(FramelessSupplementWidget::CentralLeft, false); // nothing built yet
        w.createWidget();
        QLayout* built = w.layout();
        // A window that has built its layout keeps it when it is given none.
        w.setLayout(nullptr);
        EXPECT_EQ(w.layout(), built);
        w.setCentralVisible(FramelessSupplementWidget::CentralRight, false);
        EXPECT_TRUE(w.centralPart(FramelessSupplementWidget::CentralRight)->isHidden());
        w.setCentralVisible(FramelessSupplementWidget::enCentralWidget(7), false);
    }
    {
        auto device = Model::testing::makeDemoDevice();
        // The device must be active before the window is made, since the title is expected to
        // carry its name and address without any further call.
        Model::object_brige::instance()->setActiveDevice(device);
        Supplement w;
        EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("%1 %2").arg(device->getName(), device->getIPAddress()));
        // The current device is held by the class and not by one window, and it is locked before
        // use, so the pointer alone does not keep the device alive.
        EXPECT_EQ(FramelessSupplementWidget::m_pCurrentDevice.lock(), device);
        // Takes the device out of the shared object again, so that a later test does not start
        // with it.
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    }
}

} // namespace

namespace {

QPoint checkBoxIndicator(QCheckBox* box)
{
    // Asks the style where the tick box is drawn. A check box does not react over its full width,
    // so a click in the middle of a wide one could miss it.
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

QPoint spinUpArrow(QAbstractSpinBox* spin)
{
    // The spin box's own function for filling this option is protected, so the fields that the
    // style needs to place the arrows are set by hand: frame, field, both arrows, button look and
    // allowed steps.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                         | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center();
}

// An attribute widget on 1920x1080 ranges, shown at 420x260 and switched on by a click on
// its check box, as a user does.
void showSwitchedOn(AttributeSetWidget& w)
{
    w.resize(420, 260);
    w.setMaxValue(QRect(1920, 1080, 1920, 1080));
    w.show();
    // An ASSERT in a helper ends the helper and not the test. The callers therefore wrap the call
    // in ASSERT_NO_FATAL_FAILURE, so that they do not go on with a window that was not shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.checkBox(), Qt::LeftButton, Qt::NoModifier, checkBoxIndicator(w.checkBox()));
}

// An offset typed into its box and confirmed with Return narrows only the extent along
// the same direction (X with W, Y with H), and an extent only its offset.
TEST_F(ColorWidgets, AttributeEntryNarrowsOnlyItsPartner)
{
    widgettest::useShippedSheet();
    const struct {
        int axis;
        // The four maxima expected after 300 has been typed, in the order X, Y, width, height.
        // Typing X leaves the width 1920 - 300 = 1620; typing the height leaves Y 1080 - 300 =
        // 780. The other three stay as they were.
        QRect maxima;
    } cases[] = {
        {0, QRect(1920, 1080, 1620, 1080)},
        {1, QRect(1920, 1080, 1920, 780)},
        {2, QRect(1620, 1080, 1920, 1080)},
        {3, QRect(1920, 780, 1920, 1080)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        AttributeSetWidget w;
        ASSERT_NO_FATAL_FAILURE(showSwitchedOn(w));
        ASSERT_TRUE(w.spinBox(c.axis)->isEnabled());
        QSignalSpy spy(&w, &AttributeSetWidget::sig_CurValueChange);
        NSpinBox* spin = w.spinBox(c.axis);
        // Ten pixels left of the middle, to land in the number field and keep away from the arrows
        // at the right.
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, spin->rect().center() - QPoint(10, 0));
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, "300");
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(w.slider(c.axis)->value(), 300);
        EXPECT_EQ(w.getCurMaxValue(), c.maxima);
        ASSERT_FALSE(spy.isEmpty());
        // The last report is taken, since the click into the field can already have caused one
        // with the old value.
        const QRect reported = spy.last().at(0).toRect();
        const int values[4] = {reported.x(), reported.y(), reported.width(), reported.height()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(values[i], i == c.axis ? 300 : 0) << i;
        }
        if (c.axis == 0)
            widgettest::savePng(&w, "attributesetwidget_typed");
    }
}

// A click on a box's up arrow steps it and moves the slider with it once the button is let go.
TEST_F(ColorWidgets, AttributeArrowClickMovesTheSlider)
{
    widgettest::useShippedSheet();
    AttributeSetWidget w;
    ASSERT_NO_FATAL_FAILURE(showSwitchedOn(w));
    QSignalSpy spy(&w, &AttributeSetWidget::sig_CurValueChange);
    // The press steps the box and the release hands the value to the slider. Width 1 then leaves X
    // a maximum of 1919.
    QTest::mouseClick(w.spinBox(2), Qt::LeftButton, Qt::NoModifier, spinUpArrow(w.spinBox(2)));
    ASSERT_EQ(w.spinBox(2)->value(), 1);
    EXPECT_EQ(w.slider(2)->value(), 1);
    EXPECT_EQ(w.getCurMaxValue().x(), 1919);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(0, 0, 1, 0));
    widgettest::savePng(&w, "attributesetwidget_arrow");
}

// Each click reports the rectangle once: an arrow of a box, and Reset, which puts all four
// values back to 0 under the last area (also when they are 0 already).
TEST_F(ColorWidgets, AttributeEditsAndResetReportOnceEach)
{
    widgettest::useShippedSheet();
    AttributeSetWidget w;
    ASSERT_NO_FATAL_FAILURE(showSwitchedOn(w));
    QSignalSpy spy(&w, &AttributeSetWidget::sig_CurValueChange);
    const auto arrow = [&w](int axis) {
        // The axis is captured by value because the function runs later, when the parameter is
        // gone. The arrow's position is worked out at the time of the click.
        return [&w, axis] { QTest::mouseClick(w.spinBox(axis), Qt::LeftButton, Qt::NoModifier, spinUpArrow(w.spinBox(axis))); };
    };
    const auto reset = [&w] { QTest::mouseClick(w.resetButton(), Qt::LeftButton); };
    // The steps run on one widget and build on each other: X up expects the width 1 from the step
    // before, and H up expects the zeros that Reset left behind.
    const struct
    {
        const char* step;
        std::function<void()> act;
        QRect reported;
    } steps[] = {{"W up", arrow(2), QRect(0, 0, 1, 0)},
                 {"X up", arrow(0), QRect(1, 0, 1, 0)},
                 {"Reset after edits", reset, QRect(0, 0, 0, 0)},
                 {"Reset at zero", reset, QRect(0, 0, 0, 0)},
                 {"H up after Reset", arrow(3), QRect(0, 0, 0, 1)}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // Cleared for each step, so the count of 1 belongs to that step alone.
        spy.clear();
        step.act();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toRect(), step.reported);
        EXPECT_EQ(w.getCurValue(), step.reported);
    }
    reset();
    EXPECT_EQ(w.getCurMaxValue(), QRect(1920, 1080, 1920, 1080));
    widgettest::savePng(&w, "attributesetwidget_reset");
}

// A box reports its value when the user confirms it: Return or Enter, or a left click that
// both began and ended on it; other keys and a release alone report nothing.
TEST_F(ColorWidgets, AttributeBoxReportsOnlyWhatTheUserConfirms)
{
    AttributeSetWidget w;
    ASSERT_NO_FATAL_FAILURE(showSwitchedOn(w));
    NSpinBox* spin = w.spinBox(0);
    // The value is set before the spy is made. Code setting the value does not confirm it, and the
    // confirmed reports below must all carry this 120.
    spin->setValue(120);
    QSignalSpy reports(spin, &NSpinBox::sig_CurValueChange);
    const QPoint field = spin->rect().center() - QPoint(10, 0);
    // Sends the release without a press, since the release is what the box reacts to. No text is
    // entered this way.
    const auto keyRelease = [spin](Qt::Key key) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(spin, &release);
    };
    const struct
    {
        const char* step;
        std::function<void()> act;
        // The total so far, not the share of one step. The release after the click keeps it at 1,
        // because the click has used up its press; a box that went on remembering the press would
        // report a second time.
        int reports;
    } steps[] = {{"left release alone", [&] { QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, field); }, 0},
                 {"left click", [&] { QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, field); }, 1},
                 {"left release after the click", [&] { QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, field); }, 1},
                 {"Return", [&] { keyRelease(Qt::Key_Return); }, 2},
                 {"Enter", [&] { keyRelease(Qt::Key_Enter); }, 3},
                 {"Tab", [&] { keyRelease(Qt::Key_Tab); }, 3},
                 {"Escape", [&] { keyRelease(Qt::Key_Escape); }, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        ASSERT_EQ(reports.count(), step.reports);
        if (step.reports > 0) {
            EXPECT_EQ(reports.last().at(0).toInt(), 120);
        }
    }
    // The confirmed value has reached the slider, which setValue() on the box alone does not bring
    // about.
    EXPECT_EQ(w.slider(0)->value(), 120);
}

// Four names or more rename the rows with the first four; fewer leave X, Y, W and H.
TEST_F(ColorWidgets, AttributeRowsTakeTheirNamesOnlyWhenAllFourAreGiven)
{
    const struct
    {
        // A list that is too short is ignored as a whole and not used for the first rows, while a
        // fifth name is left over without effect.
        QStringList names;
        QStringList shown;
    } cases[] = {{{"a", "b", "c"}, {"X", "Y", "W", "H"}},
                 {{"Left", "Top", "Width", "Height"}, {"Left", "Top", "Width", "Height"}},
                 {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(',').toStdString());
        AttributeSetWidget w;
        w.setAttributeName(c.names);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.label(i)->text(), c.shown.at(i)) << i;
        }
    }
}

// The link button couples the height to the width and says so each time it is pressed.
TEST_F(ColorWidgets, CropLinkButtonTogglesTheLock)
{
    widgettest::useShippedSheet();
    InterceptWidget w;
    w.resize(420, 330);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A new editor starts switched on, with every field editable.
    EXPECT_TRUE(w.enableBox()->isChecked());
    for (SliderWithSpinWidget* e : {w.xEditor(), w.yEditor(), w.widthEditor(), w.heightEditor()}) {
        EXPECT_TRUE(e->isEnabled());
    }
    EXPECT_TRUE(w.resetButton()->isEnabled());

    QSignalSpy lock(&w, &InterceptWidget::sig_Lock);
    // The first press locks, the second releases and the third locks again, so going back and
    // forth is covered.
    const struct {
        bool locked;
    } presses[] = {{true}, {false}, {true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(w.lockButton(), Qt::LeftButton);
        EXPECT_EQ(w.isLocked(), presses[i].locked);
        EXPECT_EQ(w.heightEditor()->isEnabled(), !presses[i].locked);
        // One more report for each press, and it must carry the new state. The height editor is
        // the opposite of the lock: it can be edited while the lock is off.
        ASSERT_EQ(lock.count(), i + 1);
        EXPECT_EQ(lock.at(i).at(0).toBool(), presses[i].locked);
    }
    widgettest::savePng(&w, "interceptwidget_locked");
}

} // namespace

// The timing editors: resolution and polarity widgets, the preset pop-up, the timing
// editor frame with its EDID rows, and the EDID helper underneath.
#include "widgettestsupport.h"

#include <korvowidgets/dmteditframe.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/elidedtext.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/presetresolutiondialog.h>
#include <korvowidgets/resolutionwidget.h>
#include <korvowidgets/sliderwithspinwidget.h>

#include <korvoutils/edidhelper.h>
#include <zelkutils/pathchooser.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Korvo::Widgets;
using Zelk::VESA::s_DMTSchemaData;
using Zelk::VESA::s_FrameTiming;
namespace zt = Zelk::Widgets::testing;

// The pop-up test reads a button's record through QObject::userData, which Qt 5 marks as
// deprecated.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Only 1920 x 1080 makes a closed frame here: 1920 + 88 + 44 + 148 = 2200 across and 1080 + 4 + 5
// + 36 = 1125 down. For other sizes the totals and porches stay the same and no longer add up, so
// a widget that derives the back porch shows another one than the record holds.
s_DMTSchemaData timing(int w, int h, float rate)
{
    s_DMTSchemaData d;
    // Matches the 1920 x 1080 frame at 60 Hz: 2200 * 1125 * 60 = 148,500,000. The clock is not
    // recomputed for other sizes or rates.
    d.pixelClock = 148.5f;
    // The order is total, back porch, then active fourth, front porch sixth and sync width
    // seventh. The cast is needed because braces refuse to narrow an int to an unsigned field.
    d.horizontal = {2200, 148, 0, quint32(w), 0, 88, 44, 0};
    d.vertical = {1125, 36, 0, quint32(h), 0, 4, 5, 0};
    d.refreshRate = rate;
    return d;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed assertion leaves only this helper, not the calling test, which then goes on without
    // the file. On success the bytes reach the disk when f is destroyed at the end, so the caller
    // can read them at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Counts the connections of a signal from outside the sender's class.
// Counts the receivers of a signal of any object: QObject::receivers is protected, and
// a member pointer taken through a derived class calls it without casting the object to
// a class it is not.
struct Peek : QObject
{
    // The signal has to be given through the SIGNAL macro, because receivers expects the signature
    // with the prefix that the macro adds.
    static int receiversOf(const QObject* object, const char* signal)
    {
        return (object->*(&Peek::receivers))(signal);
    }
};

// A value typed into a timing box as a user does: a click, the old text selected away,
// the new one, Enter.
void typeInto(SliderWithSpinWidget* editor, const QString& text)
{
    QSpinBox* box = editor->getSpinBox();
    auto* line = box->findChild<QLineEdit*>();
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
    // Without selecting everything first, the digits would be inserted into the old number instead
    // of replacing it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The middle of a radio button's drawn indicator, where a user clicks it.
void clickIndicator(QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // A plain mouseClick lands in the middle of the widget, which in a wide button can lie beyond
    // both the indicator and its text and would then toggle nothing. The style is asked for the
    // indicator because its place depends on the theme.
    const QRect r = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, r.center());
}

class TimingEditors : public widgettest::WidgetFixture
{
protected:
    void TearDown() override
    {
        // The automatic answer and the recorded boxes live outside the fixture and would leak into
        // the next test, where a check that no box has appeared would fail. They are reset before
        // the base fixture is torn down.
        zt::setAutoAnswer(nullptr);
        zt::clearRecordedBoxes();
        widgettest::WidgetFixture::TearDown();
    }
};

TEST_F(TimingEditors, EdidRoundTripAndRefusals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    const s_DMTSchemaData t = timing(1920, 1080, 60.0f);
    Korvo::Utils::EDIDHelper writer;
    QString err;
    ASSERT_TRUE(writer.writeEDID(path, err, t)) << err.toStdString();
    // An EDID block is 128 bytes long, so the file holds the base block and one extension.
    EXPECT_EQ(QFileInfo(path).size(), 256);
    Korvo::Utils::EDIDHelper reader;
    ASSERT_TRUE(reader.readEDID(path, err)) << err.toStdString();
    const s_DMTSchemaData back = reader.detailedTimingInfomation();
    EXPECT_TRUE(back == t);
    EXPECT_FLOAT_EQ(back.pixelClock, 148.5f);
    EXPECT_EQ(back.horizontal.backPorch, 148u);
    EXPECT_EQ(back.vertical.syncWidth, 5);

    // Raising byte 200, which lies in the second block (128 to 255), by one breaks that block's
    // sum, which must be 0 modulo 256. The file keeps its proper size, so only the checksum can
    // refuse it.
    QByteArray bytes = Korvo::Utils::EDIDHelper::build(t);
    bytes[200] = char(bytes[200] + 1);
    writeBytes(dir.filePath("bad.bin"), bytes);
    EXPECT_FALSE(reader.readEDID(dir.filePath("bad.bin"), err));
    EXPECT_EQ(err, QStringLiteral("checksum error"));
    // One byte short of 256. The bytes are zero and would add up to a valid sum, so the separate
    // message shows that the size is what gets refused.
    writeBytes(dir.filePath("short.bin"), QByteArray(255, '\0'));
    EXPECT_FALSE(reader.readEDID(dir.filePath("short.bin"), err));
    EXPECT_EQ(err, QStringLiteral("not an EDID file"));
    EXPECT_FALSE(writer.writeEDID(QString(), err, t));
}

TEST_F(TimingEditors, PresetListTextsAndSearch)
{
    ResolutionWidget w;
    QSignalSpy current(&w, &ResolutionWidget::signal_curPresetResolutionRatioChanged);
    // The first entry of an empty list becomes the current one by itself and is reported once, so
    // the spy has to be in place before it is added.
    w.appendPresetResolutionRatio(timing(1280, 720, 50.0f));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<s_DMTSchemaData>().horizontal.active, 1280u);
    w.appendPresetResolutionRatio(timing(1280, 720, 29.97f));
    // Rates are shown with at most two decimals and no trailing zeros: 23.976 is rounded to 23.98,
    // while 50 stays 50.
    w.appendPresetResolutionRatio(timing(1920, 1080, 23.976f));
    EXPECT_EQ(w.presetList()->itemText(0), QStringLiteral("1280x720@50Hz"));
    EXPECT_EQ(w.presetList()->itemText(1), QStringLiteral("1280x720@29.97Hz"));
    EXPECT_EQ(w.presetList()->itemText(2), QStringLiteral("1920x1080@23.98Hz"));

    // Same size and rate as entry 0 but another front porch. The list keeps both, and a search by
    // size and rate returns the later one, index 3, along with its record.
    s_DMTSchemaData later = timing(1280, 720, 50.0f);
    later.horizontal.frontPorch = 90;
    w.appendPresetResolutionRatio(later);
    s_DMTSchemaData out;
    EXPECT_EQ(w.getDMTSchemaData(QSize(1280, 720), 50.0f, out), 3);
    EXPECT_EQ(out.horizontal.frontPorch, 90);
    // The nearest float below 59.94 is still a different rate: the search compares rates exactly
    // and answers -1 when nothing matches.
    w.appendPresetResolutionRatio(timing(1920, 1080, std::nextafter(59.94f, 0.0f)));
    EXPECT_EQ(w.getDMTSchemaData(QSize(1920, 1080), 59.94f, out), -1);
    w.setCurrentPresetResolutionRatio(QSize(1280, 720), 50.0f);
    EXPECT_EQ(w.presetList()->currentIndex(), 3);

    // Choosing entry 3 above may have been reported too, so the spy is emptied first. Clearing the
    // list then reports once, with a default record, which tells listeners that no preset is
    // current.
    current.clear();
    w.clearPresetResolutionRatio();
    ASSERT_EQ(current.count(), 1);
    EXPECT_TRUE(current.at(0).at(0).value<s_DMTSchemaData>() == s_DMTSchemaData());
}

// The first preset is an entry like any other: it is found, chosen and read back. With
// no preset chosen there is nothing to read.
TEST_F(TimingEditors, TheFirstPresetIsFoundChosenAndReadBack)
{
    ResolutionWidget w;
    s_DMTSchemaData out;
    QSize size;
    float rate = 0;
    EXPECT_FALSE(w.getCurrentPresetResolutionRatio(out));
    EXPECT_FALSE(w.getCurrentPresetResolutionRatio(size, rate));

    w.appendPresetResolutionRatio(timing(1280, 720, 50.0f));
    w.appendPresetResolutionRatio(timing(1920, 1080, 60.0f));
    EXPECT_EQ(w.getDMTSchemaData(QSize(1280, 720), 50.0f, out), 0);
    EXPECT_EQ(out.horizontal.active, 1280u);
    EXPECT_FLOAT_EQ(out.refreshRate, 50.0f);

    // Entry 0 is already current after the first append, so the test moves away first; otherwise
    // choosing it would prove nothing.
    w.setPresetCurrentIndex(1);
    w.setPresetCurrentIndex(0);
    EXPECT_EQ(w.presetList()->currentIndex(), 0);
    w.setPresetCurrentIndex(-1);
    EXPECT_EQ(w.presetList()->currentIndex(), 0) << "a negative index is ignored";
    ASSERT_TRUE(w.getCurrentPresetResolutionRatio(size, rate));
    EXPECT_EQ(size, QSize(1280, 720));
    EXPECT_FLOAT_EQ(rate, 50.0f);
    w.setPresetCurrentIndex(1);
    ASSERT_TRUE(w.getCurrentPresetResolutionRatio(out));
    EXPECT_EQ(out.vertical.active, 1080u);
}

TEST_F(TimingEditors, ResolutionModesAndCustomValues)
{
    ResolutionWidget w;
    EXPECT_TRUE(w.isCustomRadioButtonChecked());
    QStringList order;
    QObject::connect(&w, &ResolutionWidget::signal_customResolutionRatioSelected, [&] { order << "custom"; });
    QObject::connect(&w, &ResolutionWidget::signal_presetResolutionRatioSelected, [&] { order << "preset"; });
    // One switch emits both signals, first that of the mode being left and then that of the mode
    // entered, so the last one to arrive tells the new mode.
    w.setRadioButtonPresetChecked();
    EXPECT_EQ(order, (QStringList{"custom", "preset"}));
    EXPECT_FALSE(w.presetList()->isHidden());
    EXPECT_TRUE(w.widthEditor()->isHidden());
    w.setRadioButtonCustomChecked();

    QSignalSpy changed(&w, &ResolutionWidget::signal_customResolutionRatioChanged);
    // Values set by code are taken silently, while a move of the slider below is reported once,
    // with the whole size and the rate and not just the width that changed.
    w.setCustomResolutionRatio(QSize(1920, 1080), 60.0f);
    EXPECT_EQ(changed.count(), 0);
    QSize size;
    float rate = 0;
    w.getCustomResolutionRatio(size, rate);
    EXPECT_EQ(size, QSize(1920, 1080));
    EXPECT_FLOAT_EQ(rate, 60.0f);
    w.widthEditor()->getColorSlider()->setValue(1280);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toSize(), QSize(1280, 1080));
    EXPECT_FLOAT_EQ(changed.at(0).at(1).toFloat(), 60.0f);
}

TEST_F(TimingEditors, PolarityBackPorchRule)
{
    PolarityWidget p;
    QSignalSpy spy(&p, &PolarityWidget::signal_polarityDataChanged);
    // The record comes with a back porch of 0, but the widget ignores it and derives 2200 - 1920 -
    // 88 - 44 = 148. Loading reports nothing.
    s_FrameTiming t{2200, 0, 0, 1920, 0, 88, 44, 0};
    p.setPolarityData(t);
    EXPECT_EQ(spy.count(), 0);
    s_FrameTiming out{};
    p.getPolarityData(out);
    EXPECT_EQ(out.backPorch, 148u);
    int lo = 0, hi = 0;
    // Each field may grow until it has used up the back porch of 148: sync 44 + 148 = 192, active
    // 1920 + 148 = 2068, front porch 88 + 148 = 236.
    p.syncEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 192);
    p.activeEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(hi, 2068);
    p.frontPorchEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(hi, 236);

    // Ten pixels more in front are taken from the back porch, 148 - 10 = 138, and the total stays
    // at 2200.
    p.frontPorchEditor()->getColorSlider()->setValue(98);
    p.getPolarityData(out);
    EXPECT_EQ(out.backPorch, 138u);
    EXPECT_EQ(out.total, 2200u);
    EXPECT_EQ(spy.count(), 1);

    // The slot is called by name through the meta-object with a value below the editor's range. A
    // total of 0 is ignored and the old one kept.
    QMetaObject::invokeMethod(&p, "slot_totalWidthValueChanged", Q_ARG(int, 0));
    p.getPolarityData(out);
    EXPECT_EQ(out.total, 2200u);

    // Negative is polarity 1 and positive is 0. A record with any other value, here 2, leaves the
    // chosen button as it was.
    p.negativeButton()->setChecked(true);
    s_FrameTiming odd = t;
    odd.syncPolarity = 2;
    p.setPolarityData(odd);
    EXPECT_TRUE(p.negativeButton()->isChecked());
}

// Each timing box takes what the user types, the back porch takes up the difference, and
// a box confirmed again unchanged reports nothing (a frame showing a preset would turn it
// into a custom timing).
TEST_F(TimingEditors, PolarityBoxesTakeTypedValuesAndReportOnlyChanges)
{
    const s_FrameTiming loaded{2200, 0, 0, 1920, 0, 88, 44, 0};
    // One row per box: the getter of its editor, the value to type, a reader for the field it
    // should land in, and the total and back porch expected afterwards. The getter is a member
    // pointer because each row gets a widget of its own, created later.
    struct Case
    {
        const char* box;
        SliderWithSpinWidget* (PolarityWidget::*editor)() const;
        int typed;
        std::function<int(const s_FrameTiming&)> field;
        quint32 total;
        quint32 backPorch;
    };
    // From a back porch of 148: a total 100 larger gives 248, a front porch 10 larger gives 138,
    // an active width 20 smaller gives 168 and a sync 4 smaller gives 152. Only the first row
    // changes the total.
    const Case cases[] = {
        {"total", &PolarityWidget::totalEditor, 2300, [](const s_FrameTiming& t) { return int(t.total); }, 2300, 248},
        {"front porch", &PolarityWidget::frontPorchEditor, 98, [](const s_FrameTiming& t) { return int(t.frontPorch); },
         2200, 138},
        {"active", &PolarityWidget::activeEditor, 1900, [](const s_FrameTiming& t) { return int(t.active); }, 2200, 168},
        {"sync", &PolarityWidget::syncEditor, 40, [](const s_FrameTiming& t) { return int(t.syncWidth); }, 2200, 152},
    };
    for (const Case& c : cases) {
        // A new widget for each row, so that every back porch is counted from the loaded record
        // and not from the previous edit.
        PolarityWidget p;
        p.setPolarityData(loaded);
        p.resize(640, 320);
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        QSignalSpy changed(&p, &PolarityWidget::signal_polarityDataChanged);
        SliderWithSpinWidget* editor = (p.*c.editor)();
        typeInto(editor, QString::number(c.typed));
        s_FrameTiming out{};
        p.getPolarityData(out);
        EXPECT_EQ(c.field(out), c.typed) << c.box;
        EXPECT_EQ(out.total, c.total) << c.box;
        EXPECT_EQ(out.backPorch, c.backPorch) << c.box;
        EXPECT_EQ(changed.count(), 1) << c.box;
        typeInto(editor, QString::number(c.typed));
        EXPECT_EQ(changed.count(), 1) << c.box << " confirmed again unchanged";
    }
}

// The polarity follows the radio button the user clicks.
TEST_F(TimingEditors, PolarityFollowsTheClickedButton)
{
    PolarityWidget p;
    // Loaded as positive, so the first click has to change the polarity and the second has to
    // bring it back.
    p.setPolarityData({2200, 0, 0, 1920, 0, 88, 44, 0});
    p.resize(640, 320);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    s_FrameTiming out{};
    clickIndicator(p.negativeButton());
    p.getPolarityData(out);
    EXPECT_EQ(out.syncPolarity, 1u);
    clickIndicator(p.positiveButton());
    p.getPolarityData(out);
    EXPECT_EQ(out.syncPolarity, 0u);
}

TEST_F(TimingEditors, PolarityClampsNegativeBackPorchAndLargeTotals)
{
    PolarityWidget p;
    // The parts exceed the total: 1900 - 1920 - 88 - 44 = -152. The back porch becomes 0 instead
    // of wrapping round as an unsigned number, and the sync can't grow past its present 44.
    s_FrameTiming small{1900, 0, 0, 1920, 0, 88, 44, 0};
    p.setPolarityData(small);
    s_FrameTiming out{};
    p.getPolarityData(out);
    EXPECT_EQ(out.backPorch, 0u);
    int lo = 0, hi = 0;
    p.syncEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(hi, 44);
    // A total above 16 bits is not cut: it is clamped to the editor range.
    s_FrameTiming big{70000, 0, 0, 1920, 0, 88, 44, 0};
    // Cut to 16 bits, 70000 would turn into 4464. The box can show no more than 10000, yet the
    // data read back keeps the loaded 70000, so showing a record does not alter it.
    p.setPolarityData(big);
    EXPECT_EQ(p.totalEditor()->getSpinBoxValue(), 10000);
    p.getPolarityData(out);
    EXPECT_EQ(out.total, 70000u);
}

TEST_F(TimingEditors, TotalRangeFromBandwidth)
{
    // The bandwidth is divided by the rate and by the active lines plus 100: 165000000 / 60 / 1180
    // = 2330.5, cut to 2330. A rate of zero or below gives 0 instead of a division.
    EXPECT_EQ(DMTEditFrame::getTatalTimingRange(165000000u, 60.0f, 1080), 2330u);
    EXPECT_EQ(DMTEditFrame::getTatalTimingRange(165000000u, 0.0f, 1080), 0u);
    EXPECT_EQ(DMTEditFrame::getTatalTimingRange(165000000u, -1.0f, 1080), 0u);

    DMTEditFrame frame;
    Model::s_ConnectorInfo info;
    info.connectorType = 5;
    info.maxBand = 165000000u;
    info.maxRate = 60.0f;
    info.maxResolution = QSize(1920, 1080);
    info.minRate = 24.0f;
    info.minResolution = QSize(640, 480);
    // The largest mode sets the lower bound of the total, 2330 as above, and the smallest mode,
    // with its slower rate and fewer lines, sets the upper one.
    frame.setTotalTiming(info);
    int lo = 0, hi = 0;
    frame.horizontalEditor()->totalEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 2330);
    EXPECT_EQ(hi, 10000); // 165e6 / 24 / 580 = 11853, clamped
    // A default connector (rate 0) sets no limit instead of dividing by zero.
    frame.setTotalTiming(Model::s_ConnectorInfo());
    frame.verticalEditor()->totalEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 100);
    EXPECT_EQ(hi, 10000);
    // Inverted bounds are swapped.
    info.maxRate = 24.0f;
    info.minRate = 60.0f;
    info.maxResolution = QSize(640, 480);
    info.minResolution = QSize(1920, 1080);
    // Taken in this order the bounds would be 11853 at the bottom and 2330 at the top, an empty
    // range. The check asks only that they are in order, whatever clamping does to them.
    frame.setTotalTiming(info);
    frame.horizontalEditor()->totalEditor()->getSpinBoxRange(lo, hi);
    EXPECT_LE(lo, hi);
}

TEST_F(TimingEditors, ConnectorAdaptation)
{
    DMTEditFrame frame;
    Model::s_ConnectorInfo info;
    // The width steps by what the connector kind can carry.
    const struct
    {
        int type;
        int step;
    } steps[] = {{2, 1}, {7, 1}, {3, 2}, {8, 2}, {17, 2}, {6, 4}};
    // The same frame takes all the kinds in turn, so each call must replace the step that the one
    // before it left behind.
    for (const auto& c : steps) {
        info.connectorType = c.type;
        frame.setConnectInfo(info);
        EXPECT_EQ(frame.resolutionWidget()->widthEditor()->getColorSlider()->singleStep(), c.step) << c.type;
    }
    EXPECT_TRUE(frame.horizontalEditor()->isEnabled());
    EXPECT_TRUE(frame.refreshEditor()->isEnabled());
    int lo = 0, hi = 0;
    frame.resolutionWidget()->widthEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 640);
    EXPECT_EQ(hi, 3840);
    // Kinds 9 and 11 lock the horizontal timing and the refresh rate, which kind 6 had left open.
    // The lowest width stays 640 with kind 9.
    info.connectorType = 9;
    frame.setConnectInfo(info);
    EXPECT_FALSE(frame.horizontalEditor()->isEnabled());
    EXPECT_FALSE(frame.refreshEditor()->isEnabled());
    frame.resolutionWidget()->widthEditor()->getSpinBoxRange(lo, hi);
    EXPECT_EQ(lo, 640);
    info.connectorType = 11;
    frame.setConnectInfo(info);
    EXPECT_FALSE(frame.horizontalEditor()->isEnabled());
    // A connector with a fixed width step takes the editors back.
    info.connectorType = 6;
    frame.setConnectInfo(info);
    EXPECT_TRUE(frame.horizontalEditor()->isEnabled());
    EXPECT_TRUE(frame.refreshEditor()->isEnabled());
}

TEST_F(TimingEditors, DetailsVisibility)
{
    DMTEditFrame frame;
    EXPECT_FALSE(frame.isTimingDetailsShow());
    // The frame is never shown in this test, so isVisible would be false for every child. isHidden
    // tells whether a widget was hidden on its own account.
    EXPECT_TRUE(frame.horizontalEditor()->isHidden()) << "a new frame starts with its details folded";
    EXPECT_TRUE(frame.refreshEditor()->isHidden());
    QSignalSpy resized(&frame, &DMTEditFrame::signalContentResize);
    frame.showDetailDMTInfo(true);
    // Asking again for the state already shown still emits signalContentResize, hence the count of
    // 2.
    frame.showDetailDMTInfo(true);
    EXPECT_TRUE(frame.isTimingDetailsShow());
    EXPECT_EQ(resized.count(), 2);
    EXPECT_FALSE(frame.horizontalEditor()->isHidden());
    EXPECT_FALSE(frame.refreshEditor()->isHidden());
    // The template row needs three things at once: details unfolded, EDID support and the custom
    // mode a new frame starts in. Here only the support is missing; choosing the preset mode
    // further down hides the row again.
    EXPECT_TRUE(frame.existingTemplateRow()->isHidden());
    frame.setSupportEDID(true);
    EXPECT_FALSE(frame.existingTemplateRow()->isHidden());
    frame.resolutionWidget()->setRadioButtonPresetChecked();
    EXPECT_TRUE(frame.existingTemplateRow()->isHidden());
    frame.showDetailDMTInfo(false);
    EXPECT_TRUE(frame.horizontalEditor()->isHidden());
}

TEST_F(TimingEditors, PresetsApplyAndCustomTimings)
{
    DMTEditFrame frame;
    QSignalSpy applied(&frame, &DMTEditFrame::sig_ResolutionApply);
    QList<s_DMTSchemaData> presets{timing(1920, 1080, 60.0f), timing(1280, 720, 50.0f)};
    // Filling the list also selects its first entry and applies it. The number of applications is
    // left open; only that there is at least one is checked.
    frame.initPresetResolutionRatioData(presets);
    EXPECT_GE(applied.count(), 1);
    EXPECT_TRUE(frame.getCurrentDMTData() == presets[0]);

    // Another pixel clock alone does not make a timing custom: with the same size, rate and
    // porches it is still taken for preset 1.
    s_DMTSchemaData other = presets[1];
    other.pixelClock = 1.0f;
    frame.setCurrentDMTData(other);
    EXPECT_EQ(frame.getResolutionWidgetRadioBtnState(), ResolutionWidget::PresetChecked);
    EXPECT_EQ(frame.resolutionWidget()->presetList()->currentIndex(), 1);

    // Twelve pixels move from the back porch to the front, 100 + 136 = 88 + 148, so the blanking
    // is as long as before. A different porch is enough to switch to custom, while the list stays
    // at entry 1.
    s_DMTSchemaData porch = presets[1];
    porch.horizontal.frontPorch = 100;
    porch.horizontal.backPorch = 136;
    frame.setCurrentDMTData(porch);
    EXPECT_EQ(frame.getResolutionWidgetRadioBtnState(), ResolutionWidget::CustomChecked);
    EXPECT_EQ(frame.resolutionWidget()->presetList()->currentIndex(), 1);
    EXPECT_EQ(frame.getCurrentDMTData().horizontal.frontPorch, 100);

    // Selecting a preset leaves the refresh editor connected to the frame once.
    frame.resolutionWidget()->setRadioButtonPresetChecked();
    // A second connection would handle every edit twice. A QSignalSpy on this signal would count
    // as a receiver as well, so none is attached to the refresh editor.
    const int links = Peek::receiversOf(frame.refreshEditor(), SIGNAL(signal_spinboxValueChanged(double)));
    EXPECT_EQ(links, 1);

    // A user edit of a porch switches to custom and keeps the total.
    frame.horizontalEditor()->frontPorchEditor()->getColorSlider()->setValue(90);
    EXPECT_EQ(frame.getResolutionWidgetRadioBtnState(), ResolutionWidget::CustomChecked);
    EXPECT_EQ(frame.getCurrentDMTData().horizontal.frontPorch, 90);
    EXPECT_EQ(frame.getCurrentDMTData().horizontal.total, 2200u);
}

// The first preset of the list is a preset like any other: given back whole, it selects
// the preset list at that entry instead of the custom editors.
TEST_F(TimingEditors, TheFirstPresetIsRecognisedAsAPreset)
{
    DMTEditFrame frame;
    QList<s_DMTSchemaData> presets{timing(1920, 1080, 60.0f), timing(1280, 720, 50.0f)};
    frame.initPresetResolutionRatioData(presets);
    // An altered copy of the second preset first brings the frame into custom mode, so that
    // recognising entry 0 is a real change and not the state left by filling the list.
    s_DMTSchemaData custom = presets[1];
    custom.horizontal.frontPorch = 100;
    frame.setCurrentDMTData(custom);
    ASSERT_EQ(frame.getResolutionWidgetRadioBtnState(), ResolutionWidget::CustomChecked);

    frame.setCurrentDMTData(presets[0]);
    EXPECT_EQ(frame.getResolutionWidgetRadioBtnState(), ResolutionWidget::PresetChecked);
    EXPECT_EQ(frame.resolutionWidget()->presetList()->currentIndex(), 0);
    EXPECT_TRUE(frame.getCurrentDMTData() == presets[0]);
}

// A new frame offers the EDID templates: their list can be used, the custom file chooser
// only once the custom file is chosen.
TEST_F(TimingEditors, ANewFrameOffersTheTemplateList)
{
    DMTEditFrame frame;
    EXPECT_TRUE(frame.existingTemplateButton()->isChecked());
    EXPECT_TRUE(frame.existingTemplateList()->isEnabled());
    EXPECT_FALSE(frame.fileChooser()->isEnabled());
}

TEST_F(TimingEditors, EdidFilesLoadAndWarn)
{
    QTemporaryDir dir;
    const s_DMTSchemaData t = timing(1920, 1080, 60.0f);
    // The folder scan goes by the size of 256 bytes and not by content: junk.bin is listed
    // although it can't be read, while the files of 255 and 257 bytes are left out. Names appear
    // without their suffix, beside an empty entry for no template.
    writeBytes(dir.filePath("good.bin"), Korvo::Utils::EDIDHelper::build(t));
    writeBytes(dir.filePath("short.edid"), QByteArray(255, '\1'));
    writeBytes(dir.filePath("long.bin"), QByteArray(257, '\1'));
    writeBytes(dir.filePath("junk.bin"), QByteArray(256, '\1'));

    DMTEditFrame frame;
    frame.setEdidFolder(dir.path());
    QStringList names;
    for (int i = 0; i < frame.existingTemplateList()->count(); ++i)
        names << frame.existingTemplateList()->itemText(i);
    // Sorted because the order of the list is not part of the check; for the same reason the entry
    // is looked up by its text below.
    names.sort();
    EXPECT_EQ(names, (QStringList{"", "good", "junk"}));

    // Loading keeps the rate already in the current timing.
    frame.setCurrentDMTData(timing(1280, 720, 50.0f));
    const int good = frame.existingTemplateList()->findText("good");
    frame.existingTemplateList()->setCurrentIndex(good);
    EXPECT_EQ(frame.getCurrentDMTData().horizontal.active, 1920u);
    EXPECT_EQ(frame.getCurrentDMTData().vertical.active, 1080u);
    EXPECT_FLOAT_EQ(frame.getCurrentDMTData().refreshRate, 50.0f);

    // The message box is modal and would wait for a click that never comes. The answer is set
    // before the first file is chosen.
    zt::setAutoAnswer([](const zt::BoxInfo&) { return QMessageBox::Ok; });
    frame.customTemplateButton()->setChecked(true);
    // Files of the wrong size are passed over without a message. Only junk.bin, which has the
    // right size but no valid content, brings up the box.
    frame.fileChooser()->setPath(dir.filePath("short.edid"));
    frame.fileChooser()->setPath(dir.filePath("long.bin"));
    EXPECT_TRUE(zt::recordedBoxes().isEmpty());
    frame.fileChooser()->setPath(dir.filePath("junk.bin"));
    ASSERT_EQ(zt::recordedBoxes().size(), 1);
    // Only the start is compared, up to the path, so the text may go on after it.
    EXPECT_TRUE(zt::recordedBoxes().at(0).text.startsWith("Failed to read EDID file!\n" + dir.filePath("junk.bin")));
    EXPECT_EQ(zt::recordedBoxes().at(0).title, QStringLiteral("Remind"));

    // Writing goes to the chosen custom file.
    const QString out = dir.filePath("written.bin");
    frame.fileChooser()->lineEdit()->setText(out);
    // The timing passed in is what gets written, not the one the frame holds, which still runs at
    // 50 Hz after the template was loaded.
    frame.slot_saveEDIDToFile(t);
    Korvo::Utils::EDIDHelper reader;
    QString err;
    ASSERT_TRUE(reader.readEDID(out, err));
    EXPECT_TRUE(reader.detailedTimingInfomation() == t);

    // Back to the templates, the custom path is cleared and its chooser disabled.
    frame.existingTemplateButton()->setChecked(true);
    EXPECT_TRUE(frame.fileChooser()->lineEdit()->text().isEmpty());
    EXPECT_FALSE(frame.fileChooser()->isEnabled());
    EXPECT_TRUE(frame.existingTemplateList()->isEnabled());
}

// Buttons keep the order in which records were added, and the flat one marks the current
// resolution. Two presets share size and rate here, to show which of them is marked.
TEST_F(TimingEditors, PresetPopupMarksFirstMatchInOrder)
{
    PresetResolutionDialog dialog;
    s_DMTSchemaData a = timing(1920, 1080, 60.0f);
    s_DMTSchemaData b = timing(1920, 1080, 60.0f);
    b.horizontal.frontPorch = 10;
    const s_DMTSchemaData c = timing(1280, 720, 50.0f);
    dialog.addPresetResolutionRatioData(&b);
    dialog.addPresetResolutionRatioData(&a);
    dialog.addPresetResolutionRatioData(&c);
    // A null record adds no button, so five calls make four buttons. The nameless record gets the
    // last one, which stays hidden but can still be matched.
    dialog.addPresetResolutionRatioData(nullptr);
    dialog.addNoNameResolutionRatioData(timing(800, 600, 75.0f));
    ASSERT_EQ(dialog.buttons().size(), 4);
    EXPECT_EQ(dialog.buttons().at(0)->text(), QStringLiteral("1920x1080@60Hz"));
    EXPECT_TRUE(dialog.buttons().at(3)->isHidden());
    // Records are copied: changing the caller's record afterwards changes nothing.
    b.refreshRate = 30.0f;
    // The record a equals the second button's in every field, yet the first button is marked:
    // porches are not compared and the first match wins. The stored copy of b still has 60 Hz, or
    // it would not match.
    dialog.setCurSelResolution(a);
    EXPECT_TRUE(dialog.buttons().at(0)->isFlat());
    EXPECT_FALSE(dialog.buttons().at(1)->isFlat());
    // Marking another resolution takes the mark off the previous button, even when the new one is
    // hidden.
    dialog.setCurSelResolution(timing(800, 600, 75.0f));
    EXPECT_TRUE(dialog.buttons().at(3)->isFlat());
    EXPECT_FALSE(dialog.buttons().at(0)->isFlat());
    // A match needs the size and the rate: 1280x720 at the 1920x1080 presets' rate is none.
    dialog.setCurSelResolution(timing(1280, 720, 60.0f));
    for (QPushButton* button : dialog.buttons()) {
        EXPECT_FALSE(button->isFlat()) << button->text().toStdString();
    }

    // Shown first, so that the dialog being invisible after the click proves that the click closed
    // it. The clicked button is also disabled.
    dialog.show();
    QSignalSpy clicked(&dialog, &PresetResolutionDialog::sig_buttonClicked);
    dialog.buttons().at(2)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.buttons().at(2)->isEnabled());
    // The cast is not checked at run time; it holds only while the buttons keep a
    // UserDataDMTSchemaData in slot 0. The button keeps owning the object, so it must not be
    // deleted here.
    auto* user = static_cast<UserDataDMTSchemaData*>(dialog.buttons().at(2)->userData(0));
    EXPECT_EQ(user->data()->horizontal.active, 1280u);
}

TEST_F(TimingEditors, Gallery)
{
    DMTEditFrame frame;
    QList<s_DMTSchemaData> presets{timing(1920, 1080, 60.0f), timing(1280, 720, 50.0f)};
    frame.initPresetResolutionRatioData(presets);
    frame.setSupportEDID(true);
    frame.showDetailDMTInfo(true);
    frame.setCurrentDMTData(timing(1920, 1080, 59.94f));
    // Laid out first, so that the labels are elided to their real widths.
    frame.resize(460, 900);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Pending layout events have to be handled before eliding, which goes by the width each label
    // has at that moment.
    QCoreApplication::processEvents();
    elideChildrenText(&frame);
    QStringList findings;
    widgettest::shootOnHost(&frame, "dmteditframe", QSize(460, 900), &findings);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    // The rows of the two timing editors keep one spacing, across the two as within each.
    const auto top = [&](const QString& text) {
        for (QLabel* l : frame.findChildren<QLabel*>())
            if (fullText(l) == text)
                return l->mapTo(&frame, QPoint(0, 0)).y();
        return -1;
    };
    const auto bottom = [&](const QString& text) {
        for (QLabel* l : frame.findChildren<QLabel*>())
            if (fullText(l) == text)
                return l->mapTo(&frame, QPoint(0, l->height())).y();
        return -1;
    };
    // The right side is the gap from the last row of the horizontal editor to the first of the
    // vertical one, the left side a gap within the horizontal editor.
    EXPECT_EQ(top("Horizontal Polarity") - bottom("Horizontal Sync"), top("Vertical Total") - bottom("Horizontal Polarity"));

    PresetResolutionDialog popup;
    const s_DMTSchemaData a = timing(1920, 1080, 60.0f), b = timing(1280, 720, 50.0f), c = timing(3840, 2160, 30.0f);
    popup.addPresetResolutionRatioData(&a);
    popup.addPresetResolutionRatioData(&b);
    popup.addPresetResolutionRatioData(&c);
    popup.setCurSelResolution(b);
    widgettest::savePng(&popup, "presetresolutiondialog");
}

} // namespace

namespace {

// In the shipped theme every title of the detailed timing editor shows whole and its value
// boxes hold the largest four-digit values.
TEST_F(TimingEditors, AdvancedEditorTitlesAndValuesShowWhole)
{
    // The sheet sets fonts and margins, so it is applied before the editor is laid out and
    // measured.
    widgettest::useShippedSheet();
    EdidSupplementAdvanced editor;
    editor.retranslateUi();
    editor.resize(1300, 420);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    int titles = 0;
    for (NSpinBoxPushbutton* e : editor.findChildren<NSpinBoxPushbutton*>()) {
        QLabel* title = e->titleLabel();
        ++titles;
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->contentsRect().width())
            << title->text().toStdString();
        auto* box = e->findChild<QSpinBox*>();
        ASSERT_TRUE(box);
        const QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        // Measured in the box's own font, with 4 pixels of the line edit held back, so a number
        // that only just fills the width does not pass.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(QStringLiteral("8800")), edit->contentsRect().width() - 4)
            << title->text().toStdString();
    }
    // Also guards the loop itself: had no editor been found, none of its checks would have run and
    // the test would pass.
    EXPECT_EQ(titles, 8);
    // One column's titles share a width, so the boxes line up.
    EXPECT_EQ(editor.hTotalEditor()->titleLabel()->width(), editor.hActiveEditor()->titleLabel()->width());
}

} // namespace

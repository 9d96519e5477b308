// The output property pop-up and its pages on the demo device: the list order, the tab
// switch, what each control of the General, Timing and Color pages sends, and pictures.
#include "popupfixture.h"
#include <timepassed.h>

#include "outputsupplementcolor.h"
#include "outputsupplementedid.h"
#include "outputsupplementgeneral.h"
#include "outputsupplementwidget.h"
#include "selvanecenterwidget.h"
#include "selvanemode.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/touchgraphicsview.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <model/auxscreen.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/refrencecounter.h>
#include <model/rgball.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QAbstractButton>
#include <QStackedWidget>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Selvane::Internal;
namespace ZW = Zelk::Widgets;

namespace {

// Reads the protected left flag of a pop-up page.
struct LeftFlag : Core::PropertyPopupSubWidget
{
    static bool of(Core::PropertyPopupSubWidget* page)
    {
        const auto flag = &LeftFlag::isLevave;
        return (page->*flag)();
    }
};

std::map<int, QString> sentTexts(const control::CallRecord& call)
{
    std::map<int, QString> out;
    for (const auto& v : call.values)
        out[v.key] = v.text;
    return out;
}

// The brightest colour drawn inside the widget, read from its window's picture: the colour
// of a label's text on the dark theme.
QColor brightestDrawn(QWidget* widget)
{
    const QImage shot = widget->window()->grab().toImage();
    const QRect area(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    QColor best(Qt::black);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.lightness() > best.lightness())
                best = c;
        }
    return best;
}

} // namespace

TEST_F(PopupFixture, listsOnlineOutputsInKeyOrder)
{
    auto device = makeOutputDevice({3, 1});
    activate(device);
    OutputSupplementWidget* popup = openPopup();
    ASSERT_EQ(popup->outputList()->rowCount(), 2);
    EXPECT_EQ(popup->outputList()->item(0, 0)->text(), "Output 2");
    EXPECT_EQ(popup->outputList()->item(1, 0)->text(), "Output 4");
    EXPECT_EQ(popup->outputList()->currentRow(), 0) << "the selected output's row";
    EXPECT_TRUE(popup->page(0));
    EXPECT_FALSE(popup->page(1));
    EXPECT_FALSE(popup->page(2));
}

// While the pop-up shows, its list follows the device: each output that leaves takes its
// row with it.
TEST_F(PopupFixture, theListFollowsOutputsLeavingTheDevice)
{
    applyStyle();
    auto device = makeOutputDevice({3, 1});
    activate(device);
    OutputSupplementWidget* popup = openPopup();
    ASSERT_EQ(popup->outputList()->rowCount(), 2);
    ASSERT_TRUE(device->removeOutput(device->findOutput(uchar(3))));
    settle();
    ASSERT_EQ(popup->outputList()->rowCount(), 1);
    EXPECT_EQ(popup->outputList()->item(0, 0)->text(), "Output 2");
    savePicture(m_frame, QStringLiteral("popup-list-one-left.png"));
    ASSERT_TRUE(device->removeOutput(device->findOutput(uchar(1))));
    settle();
    EXPECT_EQ(popup->outputList()->rowCount(), 0);
}

// A renamed output's row takes the new name at once, the first row as any other.
TEST_F(PopupFixture, aRenamedOutputRenamesItsRow)
{
    auto device = makeOutputDevice({3, 1});
    activate(device);
    OutputSupplementWidget* popup = openPopup();
    ASSERT_EQ(popup->outputList()->rowCount(), 2);
    const std::pair<int, int> keyAndRow[] = {{1, 0}, {3, 1}};
    for (const auto& c : keyAndRow) {
        const QString name = QStringLiteral("Renamed %1").arg(c.first);
        output(c.first)->setName(name);
        EXPECT_EQ(popup->outputList()->item(c.second, 0)->text(), name) << "row " << c.second;
    }
}

// The device's output and model changes rebuild the list on the next turn while the page
// is entered; once it is left they rebuild nothing (its next entry does).
TEST_F(PopupFixture, deviceChangesRebuildTheListOnlyWhileThePageIsEntered)
{
    auto device = makeOutputDevice({3, 1});
    activate(device);
    OutputSupplementWidget* popup = openPopup();
    Model::DeviceList* list = Model::DeviceList::instance();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"model", [&] { emit list->signalDeviceModelChanged(device); }},
        {"output added", [&] { emit list->signalDeviceOutputAdded(device, output(1)); }},
        {"output removed", [&] { emit list->signalDeviceOutputRemoved(device, output(1)); }},
    };
    for (bool entered : {true, false}) {
        if (!entered)
            popup->leaveWindow();
        for (const auto& change : changes) {
            const int before = popup->listRefreshCount();
            change.second();
            settle();
            EXPECT_EQ(popup->listRefreshCount(), before + (entered ? 1 : 0))
                << change.first << (entered ? " entered" : " left");
        }
    }
}

TEST_F(PopupFixture, tabSwitchLeavesTheOldPageAndEntersTheNewOne)
{
    OutputSupplementWidget* popup = openPopup();
    Core::PropertyPopupSubWidget* general = popup->page(0);
    ASSERT_FALSE(LeftFlag::of(general));
    auto* color = tab<OutputSupplementColor>(popup, 2);
    ASSERT_TRUE(color);
    EXPECT_TRUE(LeftFlag::of(general));
    EXPECT_FALSE(LeftFlag::of(color));
    EXPECT_FALSE(popup->page(1)) << "the timing page waits for its own tab";
    tab<OutputSupplementEdid>(popup, 1);
    EXPECT_TRUE(LeftFlag::of(color));
    clearCalls();
    color->gammaSlider()->setCurValue(150);
    EXPECT_TRUE(outputUpdates().empty()) << "a left colour page sends nothing";
}

TEST_F(PopupFixture, generalPageWrites)
{
    select({6});
    OutputSupplementWidget* popup = openPopup();
    select({6});
    settle();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    ASSERT_TRUE(general->isEnabled());

    clearCalls();
    general->colorSpaceGroup()->button(0)->click();
    auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].values.size(), 2u);
    EXPECT_EQ(calls[0].valueOf(Model::Output::ColorSpaceKey)->value.cast<int>(), 0);
    EXPECT_EQ(calls[0].valueOf(Model::Output::SampleRate)->value.cast<int>(), 0);

    general->testModeBox()->setChecked(true);
    clearCalls();
    general->testModeBox()->click();
    calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    const auto off = calls[0];
    EXPECT_EQ(off.valueOf(Model::Output::TestPatternKey)->value.cast<quint32>(), 0xFFFFu);
    EXPECT_EQ(off.valueOf(Model::Output::TestPatternKey)->typeName,
              calls[0].valueOf(Model::Output::TestPatternKey)->typeName);
    EXPECT_EQ(off.valueOf(Model::Output::TestPatternGrid)->value.cast<int>(), 4);
    EXPECT_EQ(off.valueOf(Model::Output::TestPatternSpeed)->value.cast<int>(), 2);
    EXPECT_EQ(off.valueOf(Model::Output::TestPatternBright)->value.cast<int>(), 2);

    // A pattern chosen at grid 5, speed 3, brightness 3 sends its number with 4, 2, 2.
    general->testModeBox()->click();
    QAbstractButton* checkerboard = general->picker()->button(6);
    ASSERT_TRUE(checkerboard);
    clearCalls();
    checkerboard->click();
    calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].valueOf(Model::Output::TestPatternKey)->value.cast<quint32>(), 6u);
    EXPECT_EQ(calls[0].valueOf(Model::Output::TestPatternKey)->typeName, off.valueOf(Model::Output::TestPatternKey)->typeName)
        << "the pattern number always travels as the same unsigned type";
    EXPECT_EQ(calls[0].valueOf(Model::Output::TestPatternGrid)->value.cast<int>(), 4);
    EXPECT_EQ(calls[0].valueOf(Model::Output::TestPatternSpeed)->value.cast<int>(), 2);
    EXPECT_EQ(calls[0].valueOf(Model::Output::TestPatternBright)->value.cast<int>(), 2);
    EXPECT_EQ(output(6)->getTestPattern(), 6u);

    // Output names are unique: with two selected only the first is renamed.
    select({6, 7});
    clearCalls();
    general->nameEdit()->setText(QStringLiteral("Left Wall"));
    emit general->nameEdit()->editingFinished();
    calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(output(6)->getName(), "Left Wall");
    EXPECT_NE(output(7)->getName(), "Left Wall");

    // Keys the device took are in the model afterwards, the bit depth and the crop too.
    general->slot_BitDepthButtonClicked(1);
    EXPECT_EQ(output(6)->getBitDepth(), Model::IOProperty::Depth10);
    general->slot_InterceptValueChange(QRect(10, 20, 640, 480));
    EXPECT_EQ(output(6)->getIntercept(), QRect(10, 20, 640, 480));

    EXPECT_FALSE(general->picker()->button(0x300));
    EXPECT_FALSE(general->picker()->button(0xFFFE));
    EXPECT_TRUE(general->picker()->button(22));
}

TEST_F(PopupFixture, generalPageRefusalsAndInUseStates)
{
    select({6});
    OutputSupplementWidget* popup = openPopup();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    select({6});
    settle();
    clearCalls();
    general->nameEdit()->setText(output(7)->getName());
    emit general->nameEdit()->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().first().text,
              QStringLiteral("The Output name [%1] already exists,please reset!").arg(output(7)->getName()));
    EXPECT_EQ(general->nameEdit()->text(), output(6)->getName());

    // Output 0 is on the first screen: busy, and with a frozen PGM the test mode is locked.
    m_device->getScreens().front()->setPGMFrozen(true);
    select({0});
    settle();
    for (QAbstractButton* b : general->colorSpaceGroup()->buttons())
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(general->testGroup()->tip(), "(PGM is frozen, cannot be adjusted temporarily)");
    EXPECT_FALSE(general->testModeBox()->isEnabled());
    select({6});
    settle();
    for (QAbstractButton* b : general->colorSpaceGroup()->buttons())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(general->testModeBox()->isEnabled());
}

// A name finished unchanged (spaces aside) is not sent again; with no output selected the
// page is locked and shows no output's values.
TEST_F(PopupFixture, generalPageSkipsAnUnchangedNameAndLocksWithoutASelection)
{
    select({6});
    OutputSupplementWidget* popup = openPopup();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    select({6});
    settle();
    ASSERT_TRUE(general->isEnabled());
    const QString name = output(6)->getName();
    clearCalls();
    general->nameEdit()->setText(QStringLiteral("  ") + name + QStringLiteral(" "));
    emit general->nameEdit()->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(output(6)->getName(), name);

    Model::object_brige::instance()->clearOutputList(true);
    settle();
    EXPECT_FALSE(general->isEnabled());
    EXPECT_TRUE(general->nameEdit()->text().isEmpty());
    select({6});
    settle();
    EXPECT_TRUE(general->isEnabled());
    EXPECT_EQ(general->nameEdit()->text(), name);
}

// With no output selected the page's choices send nothing, a picture button that is none
// included.
TEST_F(PopupFixture, generalPageChoicesWithoutASelectionSendNothing)
{
    select({6});
    OutputSupplementWidget* popup = openPopup();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    Model::object_brige::instance()->clearOutputList(true);
    settle();
    ASSERT_FALSE(general->isEnabled());
    clearCalls();
    general->slot_colorButtonClicked(1);
    general->slot_sampleButtonClicked(1);
    general->slot_BitDepthButtonClicked(1);
    general->slot_HDCPtoggled();
    general->slot_TestButtonClicked(nullptr);
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}

// The active device going away while the page shows leaves it locked, with no test mode
// to work and no frozen-PGM tip.
TEST_F(PopupFixture, generalPageWithoutADeviceLocksTheTestMode)
{
    select({6});
    OutputSupplementWidget* popup = openPopup();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    general->slot_SelectedOutputChanged();
    EXPECT_FALSE(general->testModeBox()->isEnabled());
    EXPECT_FALSE(general->testGroup()->isTipVisible());
}

TEST_F(PopupFixture, colourPageSendsOnceAndShowsRoundedGamma)
{
    output(6)->getColorProperty().setGamma(1.15);
    select({6});
    OutputSupplementWidget* popup = openPopup();
    select({6});
    auto* color = tab<OutputSupplementColor>(popup, 2);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->gammaSlider()->getCurValue(), 115);

    clearCalls();
    QSlider* slider = color->gammaSlider()->findChild<QSlider*>();
    ASSERT_TRUE(slider);
    slider->setValue(150);
    auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].valueOf(Model::Output::Gamma)->value.cast<double>(), 1.5);

    clearCalls();
    color->resetBrightness();
    calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u) << "a reset sends its key once";
    const s_RGBAll sent = calls[0].valueOf(Model::Output::RgbBrightness)->value.cast<s_RGBAll>();
    EXPECT_EQ(sent.m1, 50);
    EXPECT_EQ(sent.m2, 50);
    EXPECT_EQ(sent.m3, 50);
    EXPECT_EQ(sent.m4, 50);

    clearCalls();
    color->resetGammaHueSaturation();
    calls = outputUpdates();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].hasKey(Model::Output::Gamma));
    EXPECT_TRUE(calls[1].hasKey(Model::Output::Tone));
    EXPECT_TRUE(calls[2].hasKey(Model::Output::Saturation));
}

// The gamma box shows what the slider holds over the whole range, below the loaded value
// too: a box that showed 1.00 for a gamma of 0.99 would send 1.00 when the user merely left
// it (its editing ends on focus out).
TEST_F(PopupFixture, colourPageGammaBoxFollowsTheMinusStepAndLeavingItSendsNothing)
{
    output(6)->getColorProperty().setGamma(1.0);
    select({6});
    OutputSupplementWidget* popup = openPopup();
    select({6});
    auto* color = tab<OutputSupplementColor>(popup, 2);
    ASSERT_TRUE(color);
    auto* box = color->gammaSlider()->findChild<QDoubleSpinBox*>();
    QToolButton* minus = nullptr;
    for (auto* b : color->gammaSlider()->findChildren<QToolButton*>())
        if (b->property("SliderLineEditLineSubtract").toBool())
            minus = b;
    ASSERT_TRUE(box && minus);
    EXPECT_EQ(box->text().toStdString(), "1.00");

    clearCalls();
    QTest::mousePress(minus, Qt::LeftButton);
    QTest::mouseRelease(minus, Qt::LeftButton);
    auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].valueOf(Model::Output::Gamma)->value.cast<double>(), 0.99);
    EXPECT_EQ(box->text().toStdString(), "0.99");

    clearCalls();
    emit box->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(color->gammaSlider()->getCurValue(), 99);

    // The lowest gamma is shown as such, and typed values keep to 0.25..4.00.
    color->gammaSlider()->setCurValue(25);
    EXPECT_EQ(box->text().toStdString(), "0.25");
    EXPECT_DOUBLE_EQ(box->minimum(), 0.25);
    EXPECT_DOUBLE_EQ(box->maximum(), 4.0);
}

TEST_F(PopupFixture, timingPageBandwidthRefusalsReloadTheRecord)
{
    auto* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    const auto stored = output(6)->getFrameTiming();
    clearCalls();
    // 2560x1600 is not in the table and its bandwidth is above the 165M of the connector.
    timing->Slot_customEdidDataChanged(QSize(2560, 1600), 60.0f);
    EXPECT_TRUE(outputUpdates().empty());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().first().title, "Tip");
    EXPECT_EQ(timing->timing(), stored);

    // A table mode above the limit is refused too.
    Model::s_ConnectorInfo info;
    ASSERT_TRUE(Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, Model::CT_HDMI14, info));
    info.maxBand = 100000000;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
    timing->enterWindow();
    clearCalls();
    timing->slot_defaultEdidDataChanged(QSize(1920, 1080), 60.0f);
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(ZW::testing::recordedBoxes().size(), 1);

    // Within the limit the timing is sent and the page shows the stored record.
    clearCalls();
    timing->slot_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    ASSERT_EQ(outputUpdates().size(), 1u);
    EXPECT_EQ(timing->timing().hActive, 1280u);
    EXPECT_EQ(output(6)->getFrameTiming(), timing->timing());
}

TEST_F(PopupFixture, refusedAdvancedTimingIsNotKept)
{
    auto* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    const auto stored = output(6)->getFrameTiming();
    auto huge = stored;
    huge.hTotal = 65535;
    huge.vTotal = 65535;
    timing->advancedEditor()->setCurDMTSchemaData(huge);
    clearCalls();
    timing->slot_advanceApplay();
    EXPECT_TRUE(outputUpdates().empty());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().first().informativeText,
              "Maximum supported bandwidth:165M,Current bandwidth:257690.2M.");
    EXPECT_EQ(timing->timing(), stored) << "the record is the model's again";
    EXPECT_EQ(timing->advancedEditor()->getCurDMTSchemaData().hTotal, stored.hTotal) << "and so is the editor";
}

// The Timing page of the pop-up, opened on one output with the fixture's openTimingPage.
class TimingPageFixture : public PopupFixture
{
};

TEST_F(TimingPageFixture, timingPageSendsToAConnectorOfUnknownBandwidth)
{
    // The catalogue knows the output connector but not its maximum bandwidth.
    Model::s_ConnectorInfo info;
    ASSERT_TRUE(Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, Model::CT_HDMI14, info));
    info.maxBand = 0;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    auto* editor = timing->simpleEditor();
    ASSERT_TRUE(editor->applyButton()->isEnabled());
    editor->widthEditor()->setCurValue(1280);
    editor->heightEditor()->setCurValue(720);
    clearCalls();
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty()) << "no bandwidth warning";
    ASSERT_EQ(outputUpdates().size(), 1u);
    EXPECT_EQ(output(6)->getFrameTiming().hActive, 1280u);
    EXPECT_EQ(output(6)->getFrameTiming().vActive, 720u);
}

// The Width, Height and FreshRate captions, the Advance check box and the Default, Custom and
// Advance group titles are enabled with their editors and drawn grey while those are disabled: a free output, one in use on a screen,
// and no selection.
TEST_F(TimingPageFixture, timingPageCaptionsFollowTheirEditors)
{
    applyStyle();
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    auto* editor = timing->simpleEditor();
    QLabel* rateLabel = nullptr;
    for (QLabel* l : editor->findChildren<QLabel*>())
        if (l->text() == QLatin1String("FreshRate"))
            rateLabel = l;
    ASSERT_TRUE(rateLabel);
    Korvo::Widgets::GroupWidget* defaultGroup = nullptr;
    Korvo::Widgets::GroupWidget* customGroup = nullptr;
    for (auto* g : editor->findChildren<Korvo::Widgets::GroupWidget*>()) {
        if (g->title() == QLatin1String("Default"))
            defaultGroup = g;
        else if (g->title() == QLatin1String("Custom"))
            customGroup = g;
    }
    ASSERT_TRUE(defaultGroup && customGroup);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {editor->widthEditor()->getTitleLable(), editor->widthEditor()},
        {editor->heightEditor()->getTitleLable(), editor->heightEditor()},
        {rateLabel, editor->refreshButton()},
        {timing->advanceBox(), timing->advancedEditor()},
        // The three group titles, with the tip an output in use adds to each.
        {defaultGroup, editor->defaultButton()},
        {customGroup, editor->applyButton()},
        {timing->advanceGroup(), timing->advanceBox()},
    };
    const struct
    {
        std::function<void()> enter;
        bool editable;
        const char* picture;
    } modes[] = {
        {[this] { select({6}); }, true, "popup-timing-free.png"},
        {[this] { select({0}); }, false, "popup-timing-in-use.png"},
        // Free again, so that losing the selection starts from enabled editors.
        {[this] { select({6}); }, true, "popup-timing-free-after-use.png"},
        {[] { Model::object_brige::instance()->clearOutputList(); }, false, "popup-timing-no-output.png"},
    };
    for (const auto& mode : modes) {
        mode.enter();
        settle();
        savePicture(m_frame, QLatin1String(mode.picture));
        for (const auto& row : rows) {
            const auto* group = qobject_cast<Korvo::Widgets::GroupWidget*>(row.first);
            const QString caption = group ? group->title() : row.first->property("text").toString();
            EXPECT_EQ(row.second->isEnabled(), mode.editable) << mode.picture << " " << caption.toStdString();
            EXPECT_EQ(row.first->isEnabled(), row.second->isEnabled()) << mode.picture << " " << caption.toStdString();
            // Enabled captions are drawn light grey (#a0a0a6), disabled ones dark grey (#5c5e63).
            const int lightness = brightestDrawn(row.first).lightness();
            if (mode.editable) {
                EXPECT_GT(lightness, 140) << mode.picture << " " << caption.toStdString();
            } else {
                EXPECT_LT(lightness, 110) << mode.picture << " " << caption.toStdString();
            }
        }
    }
}

TEST_F(SelvaneFixture, deferredWorkDiesWithItsPage)
{
    auto* page = new OutputSupplementWidget(nullptr);
    page->enterWindow();
    delete page;
    // The page deferred its first load by 1 ms: that timer is past when a later one fires.
    EXPECT_TRUE(tiventest::timerPassed(5));
}

TEST_F(SelvaneFixture, openingThePopupWithoutTheModeDoesNothing)
{
    enterOutputMode();
    m_configuration->removeMode(mode());
    centre()->propertyButton()->setEnabled(true);
    centre()->propertyButton()->click();
    EXPECT_EQ(mode()->propertyPage(), 0);
    centre()->vpuButton()->setEnabled(true);
    centre()->vpuButton()->click();
    EXPECT_EQ(mode()->propertyPage(), 0) << "no mode found, nothing changed";
}

TEST_F(PopupFixture, pictures)
{
    applyStyle();
    window()->show();
    OutputSupplementWidget* popup = openPopup();
    settle();
    savePicture(m_frame, QStringLiteral("popup-general.png"));
    tab<OutputSupplementEdid>(popup, 1);
    savePicture(m_frame, QStringLiteral("popup-timing.png"));
    auto* colour = tab<OutputSupplementColor>(popup, 2);
    savePicture(m_frame, QStringLiteral("popup-color.png"));
    EXPECT_EQ(popup->pageStack()->currentIndex(), 2);

    // The colour panels' title rows lie on the page's own colour, as the row above them.
    const QImage shot = m_frame->grab().toImage();
    const auto panels = colour->findChildren<Korvo::Widgets::SupplememtColorWidget*>();
    ASSERT_FALSE(panels.isEmpty());
    for (const Korvo::Widgets::SupplememtColorWidget* panel : panels) {
        const QFrame* title = panel->findChild<QFrame*>(QStringLiteral("frame"));
        ASSERT_TRUE(title && title->isVisible());
        const QPoint inside = title->mapTo(m_frame, QPoint(2, title->height() / 2));
        const QPoint above = title->mapTo(m_frame, QPoint(2, -3));
        EXPECT_EQ(shot.pixelColor(inside), shot.pixelColor(above)) << panel->objectName().toStdString();
    }
}

TEST_F(PopupFixture, generalPageBasicRowShowsEveryCaptionAndValueWhole)
{
    applyStyle();
    window()->show();
    select({6});
    OutputSupplementWidget* popup = openPopup();
    settle();
    auto* general = qobject_cast<OutputSupplementGeneral*>(popup->page(0));
    ASSERT_TRUE(general);
    ASSERT_FALSE(general->capacityValue()->text().isEmpty());
    const int rowY = general->capacityValue()->geometry().center().y();
    int checked = 0;
    for (QLabel* label : general->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->parentWidget() != general
            || std::abs(label->geometry().center().y() - rowY) > 4)
            continue;
        ++checked;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    EXPECT_EQ(checked, 7) << "name, type, capacity and resolution captions and values";
}

// The timing page loads the first selected output only while it is shown and a device is
// active; an output without connectors still shows its own timing, and a language change
// without a device clears the in-use tip.
TEST_F(PopupFixture, timingPageLoadsOnlyWhileShownWithADevice)
{
    const auto retime = [this](int keyNo, quint16 width) {
        auto record = output(keyNo)->getFrameTiming();
        record.hActive = width;
        output(keyNo)->setFrameTiming(record);
        return record;
    };
    const auto six = retime(6, 1600);
    const auto seven = retime(7, 1680);
    auto* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    ASSERT_EQ(timing->timing(), six);

    timing->leaveWindow();
    select({7});
    EXPECT_EQ(timing->timing(), six) << "a left page does not reload";
    timing->enterWindow();
    EXPECT_EQ(timing->timing(), seven) << "entering reloads";

    output(5)->clearConnectors();
    const auto bare = retime(5, 1440);
    select({5});
    EXPECT_EQ(timing->timing(), bare) << "an output without connectors";

    select({0});
    ASSERT_FALSE(timing->advanceGroup()->tip().isEmpty()) << "output 0 is in use on a screen";
    const auto zero = timing->timing();
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    hub->clearOutputList(false);
    hub->appendSelectedOutput(m_device->findOutput(uchar(7)));
    EXPECT_EQ(timing->timing(), zero) << "without an active device nothing is loaded";
    timing->retranslateUi();
    EXPECT_TRUE(timing->advanceGroup()->tip().isEmpty());
}

// A size and rate that give no timing send nothing, raise no warning, and the editors show
// the output's stored timing again.
TEST_F(PopupFixture, timingPageSendsNothingForAChoiceWithoutATiming)
{
    auto* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    const auto stored = output(6)->getFrameTiming();
    auto* width = timing->simpleEditor()->widthEditor();
    const int shown = width->getCurValue();
    const struct
    {
        void (OutputSupplementEdid::*choose)(QSize, float);
        QSize size;
        float rate;
        const char* what;
    } choices[] = {
        {&OutputSupplementEdid::slot_defaultEdidDataChanged, QSize(), 60.0f, "preset without a size"},
        {&OutputSupplementEdid::Slot_customEdidDataChanged, QSize(1920, 1080), 0.0f, "custom without a rate"},
    };
    for (const auto& choice : choices) {
        width->setCurValue(shown == 1280 ? 1024 : 1280);
        clearCalls();
        ZW::testing::clearRecordedBoxes();
        (timing->*choice.choose)(choice.size, choice.rate);
        EXPECT_TRUE(outputUpdates().empty()) << choice.what;
        EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty()) << choice.what;
        EXPECT_EQ(timing->timing(), stored) << choice.what;
        EXPECT_EQ(width->getCurValue(), shown) << choice.what;
    }
}

// A timing chosen as its output leaves the device, before the pop-up has heard of it, is
// sent nowhere and does not reload the page; the pop-up's own refresh then locks it.
TEST_F(TimingPageFixture, timingChosenAsItsOutputLeavesSendsNothing)
{
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    ASSERT_TRUE(timing->simpleEditor()->isEnabled());
    ASSERT_TRUE(m_device->removeOutput(m_device->findOutput(uchar(6))));
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    ASSERT_TRUE(!selected.empty() && !selected.front().data()) << "the selection holds the gone output";
    clearCalls();
    timing->Slot_customEdidDataChanged(QSize(1280, 720), 60.0f);
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_TRUE(timing->simpleEditor()->isEnabled()) << "no reload from the choice";
    settle();
    EXPECT_FALSE(timing->simpleEditor()->isEnabled()) << "the pop-up's refresh";
}

// A size and rate the table has are sent as the table has them (not as the formula would
// give them), to every selected output in selection order; the page then shows the first
// output's stored timing.
TEST_F(TimingPageFixture, aTableModeIsSentAsTheTableHasItToEverySelectedOutput)
{
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    select({6, 7});
    settle();
    clearCalls();
    emit timing->simpleEditor()->signal_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    const auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].object.identity.section(QLatin1Char(' '), 1, 1).toInt(), 6);
    EXPECT_EQ(calls[1].object.identity.section(QLatin1Char(' '), 1, 1).toInt(), 7);
    for (const auto& call : calls) {
        const auto t = call.valueOf(Model::Output::FrameTiming)->value.cast<Zelk::VESA::s_DMTSchemaData>();
        EXPECT_EQ(t.hActive, 1280u);
        EXPECT_EQ(t.hTotal, 1650u);
        EXPECT_EQ(t.hFrontPorch, 110);
        EXPECT_EQ(t.hSync, 40);
        EXPECT_EQ(t.hBackPorch, 220u);
        EXPECT_EQ(t.vActive, 720u);
        EXPECT_EQ(t.vTotal, 750u);
        EXPECT_EQ(t.vFrontPorch, 5);
        EXPECT_EQ(t.vSync, 5);
        EXPECT_EQ(t.vBackPorch, 20u);
    }
    EXPECT_EQ(output(7)->getFrameTiming(), output(6)->getFrameTiming());
    EXPECT_EQ(timing->timing(), output(6)->getFrameTiming());
}

// A selected output that has left the device, behind one still on it, is passed over: the
// timing reaches the one still there.
TEST_F(TimingPageFixture, aTimingPassesOverASelectedOutputThatLeftTheDevice)
{
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    select({6, 7});
    settle();
    ASSERT_TRUE(m_device->removeOutput(m_device->findOutput(uchar(7))));
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    ASSERT_EQ(selected.size(), 2u);
    ASSERT_FALSE(selected.back().data()) << "the selection still holds the gone output";
    clearCalls();
    timing->Slot_customEdidDataChanged(QSize(1280, 720), 60.0f);
    const auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].object.identity.section(QLatin1Char(' '), 1, 1).toInt(), 6);
    EXPECT_EQ(output(6)->getFrameTiming().hActive, 1280u);
}

// An output in use by an AUX screen alone is locked like one in use on a screen, but no
// screen holds it, so no tip names one.
TEST_F(TimingPageFixture, anOutputInUseByAnAuxScreenOnlyIsLockedWithoutATip)
{
    std::shared_ptr<Model::AuxScreen> aux = m_device->addAuxScreen();
    ASSERT_TRUE(aux);
    aux->addOutput(m_device->findOutput(uchar(6)));
    ASSERT_TRUE(output(6)->refrenceCounter()->isBusy());
    OutputSupplementEdid* timing = openTimingPage(6);
    ASSERT_TRUE(timing);
    EXPECT_FALSE(timing->simpleEditor()->isEnabled());
    EXPECT_FALSE(timing->advancedEditor()->isEnabled());
    EXPECT_FALSE(timing->advanceBox()->isEnabled());
    EXPECT_TRUE(timing->advanceGroup()->tip().isEmpty());
}

// The input property pop-up and its pages, shown in the core's pop-up frame.
#include "popupfixture.h"

#include "inputsupplementcolor.h"
#include "inputsupplementedit.h"
#include "inputsupplementgeneral.h"
#include "inputsupplementmatting.h"
#include "inputsupplementwidget.h"
#include "ui_inputgeneralcontent.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/touchgraphicsview.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/screen.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTest>

#include <cmath>

using namespace lindortest;
using namespace Lindor::Internal;

namespace {

class PopupTest : public PopupFixture
{
protected:
    // The General page of the pop-up opened for the input of the active device.
    template <typename InputRef>
    InputSupplementGeneral* generalPageOf(const std::shared_ptr<Model::Device>& device, const InputRef& input)
    {
        activate(device);
        select({input});
        InputSupplementWidget* host = openPopup();
        return static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    }

    // The EDID page of the pop-up opened for input 0 of an offline device, its tab chosen.
    InputSupplementEdit* edidPageOfOfflineInput(InputSupplementWidget** shown = nullptr)
    {
        auto device = makeDevice({{0}}, false);
        activate(device);
        select({device->findInput(0)});
        InputSupplementWidget* host = openPopup();
        selectTab(host, InputSupplementWidget::EdidPage);
        if (shown)
            *shown = host;
        return static_cast<InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
    }

    // The General page opened on the input of the active device, which is then no longer
    // active; the device change clears the selection, so the input is selected again
    // without it.
    template <typename InputRef>
    InputSupplementGeneral* generalPageWithoutTheActiveDevice(const std::shared_ptr<Model::Device>& device,
                                                              const InputRef& input)
    {
        auto* page = generalPageOf(device, input);
        if (!page)
            return nullptr;
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        select({input});
        return page->input() == input ? page : nullptr;
    }

};

} // namespace

TEST_F(PopupTest, hostListsOnlineInputsAndKeepsTheEdidTabAtIndexOne)
{
    auto device = makeDevice({{5}, {1}, {2, false}, {3}, {4, true, true, Model::CT_CVBS}});
    activate(device);
    select({device->findInput(1)});
    InputSupplementWidget* host = openPopup();
    EXPECT_EQ(host->propertyPopupSize(), QSize(1250, 700));
    auto* table = host->table();
    ASSERT_EQ(table->rowCount(), 4);
    const int keys[] = {1, 3, 4, 5};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table->item(row, 0)->data(256).toInt(), keys[row]);
        EXPECT_EQ(table->item(row, 0)->data(257).toInt(), 0);
        EXPECT_EQ(table->rowHeight(row), 52);
    }
    ASSERT_TRUE(host->page(InputSupplementWidget::GeneralPage));
    EXPECT_EQ(host->tabBar()->count(), 4);

    selectTab(host, InputSupplementWidget::EdidPage);
    EXPECT_EQ(host->stack()->currentIndex(), 1);
    select({device->findInput(4)});
    EXPECT_FALSE(host->isEdidAreaPresent()) << "a composite input has no EDID";
    EXPECT_EQ(host->tabBar()->count(), 3);
    EXPECT_EQ(host->tabBar()->currentIndex(), 1);
    EXPECT_EQ(host->tabBar()->tabData(1).toInt(), int(InputSupplementWidget::ColorPage));
    EXPECT_TRUE(host->page(InputSupplementWidget::ColorPage)) << "the Color page became current";
    host->retranslateUi();
    EXPECT_EQ(host->tabBar()->tabText(1), QStringLiteral("Color"));
    select({device->findInput(3)});
    EXPECT_TRUE(host->isEdidAreaPresent());
    EXPECT_EQ(host->tabBar()->tabData(1).toInt(), int(InputSupplementWidget::EdidPage));
    EXPECT_EQ(host->stack()->indexOf(host->stack()->widget(1)), 1);
}

// The pages can be worked only while an input of the list is selected: they follow the
// selection off and on again.
TEST_F(PopupTest, thePagesFollowTheSelection)
{
    auto device = makeDevice({{1}, {3}});
    activate(device);
    select({device->findInput(1)});
    InputSupplementWidget* host = openPopup();
    Core::PropertyPopupSubWidget* general = host->page(InputSupplementWidget::GeneralPage);
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->isEnabled());
    Model::object_brige::instance()->clearInputList(true);
    EXPECT_FALSE(general->isEnabled());
    QCoreApplication::processEvents();
    savePicture(host->contentHolder(), QStringLiteral("inprocess-nothing-selected.png"));
    select({device->findInput(3)});
    EXPECT_TRUE(general->isEnabled());
    EXPECT_EQ(host->table()->currentRow(), 1);
}

// Once no device is active the list is empty and no page can be worked, whatever the
// selection still holds.
TEST_F(PopupTest, withoutAnActiveDeviceTheListIsEmptyAndThePagesAreOff)
{
    auto device = makeDevice({{1}, {3}});
    activate(device);
    select({device->findInput(1)});
    InputSupplementWidget* host = openPopup();
    Core::PropertyPopupSubWidget* general = host->page(InputSupplementWidget::GeneralPage);
    ASSERT_TRUE(general);
    ASSERT_TRUE(general->isEnabled());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    EXPECT_EQ(host->table()->rowCount(), 0);
    EXPECT_FALSE(general->isEnabled());
}

// A selection still led by an input the device has removed names no row: the pages stay
// off and the tabs are left as they were.
TEST_F(PopupTest, aSelectionLedByARemovedInputLeavesThePagesOff)
{
    auto device = makeDevice({{0}, {1}});
    const auto gone = device->findInput(0);
    activate(device);
    select({gone});
    InputSupplementWidget* host = openPopup();
    Core::PropertyPopupSubWidget* general = host->page(InputSupplementWidget::GeneralPage);
    ASSERT_TRUE(general);
    ASSERT_TRUE(device->removeInput(gone));
    const int tabs = host->tabBar()->count();
    Model::object_brige::instance()->appendSelectedInput(device->findInput(1));
    EXPECT_FALSE(general->isEnabled());
    EXPECT_EQ(host->tabBar()->count(), tabs);
}

TEST_F(PopupTest, colourPageSendsHundredthsRoundsTheModelAndResetsInOrder)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->getColorProperty().setGamma(2.349);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::ColorPage);
    auto* page = static_cast<InputSupplementColor*>(host->page(InputSupplementWidget::ColorPage));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gammaEditor()->getCurValue(), 235) << "2.349 x 100 rounded";
    input->getColorProperty().setGamma(0.29);
    input->emitModelChanged();
    EXPECT_EQ(page->gammaEditor()->getCurValue(), 29) << "0.29 reads back as 29, not 28";

    control::CallRecorder::instance()->clear();
    page->slot_GarmmaRgbValueChanged(25);
    ASSERT_EQ(sent<double>(Model::Input::Gamma), std::vector<double>({0.25}));

    control::CallRecorder::instance()->clear();
    emit page->brightnessEditor()->signal_buttonClicked();
    ASSERT_EQ(updateCount(), 1) << "one update for the brightness reset";
    const auto brightness = sent<s_RGBAll>(Model::Input::RgbBrightness);
    ASSERT_EQ(brightness.size(), 1u);
    EXPECT_EQ(brightness[0].r(), 50);
    EXPECT_EQ(brightness[0].all(), 50);

    control::CallRecorder::instance()->clear();
    page->resetButton()->click();
    const auto calls = control::CallRecorder::instance()->calls(control::Api::Update);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].hasKey(Model::Input::Gamma));
    EXPECT_TRUE(calls[1].hasKey(Model::Input::Tone));
    EXPECT_TRUE(calls[2].hasKey(Model::Input::Saturation));

    // A refused change puts the model's value back into the control.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    page->saturationEditor()->setCurValue(80);
    page->slot_saturationRgbValueChanged(80);
    EXPECT_EQ(page->saturationEditor()->getCurValue(), input->getColorProperty().getSaturation());
    control::CallRecorder::instance()->resetHandler();
    savePicture(host->contentHolder(), QStringLiteral("inprocess-color.png"));
}

// The selection cleared while the colour page is open: the page keeps what it showed,
// and a change then made sends nothing.
TEST_F(PopupTest, colourPageWithoutASelectedInputKeepsItsValuesAndSendsNothing)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::ColorPage);
    auto* page = static_cast<InputSupplementColor*>(host->page(InputSupplementWidget::ColorPage));
    ASSERT_TRUE(page);
    const int hue = page->hueEditor()->getCurValue();
    Model::object_brige::instance()->clearInputList(true);
    control::CallRecorder::instance()->clear();
    page->slot_saturationRgbValueChanged(80);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(page->hueEditor()->getCurValue(), hue);
}

TEST_F(PopupTest, colourPageIsDisabledWhenAnyFrozenProgramShowsTheInput)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    for (int i = 0; i < 2; ++i) {
        auto screen = device->addScreen();
        auto layer = std::make_shared<Model::Layer>();
        layer->setLayerSource(Model::Layer::InputSource, 0);
        auto pgm = screen->addLayer(layer);
        screen->bind2PGM(pgm, layer);
        if (i == 1)
            screen->setPGMFrozen(true);
    }
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::ColorPage);
    auto* page = static_cast<InputSupplementColor*>(host->page(InputSupplementWidget::ColorPage));
    EXPECT_FALSE(page->isEnabled()) << "the second screen's frozen PGM shows the input";
}

// While a layer showing the input has a shape, the General page says so and its crop
// cannot be switched.
TEST_F(PopupTest, generalPageBlocksTheCropWhileALayerShowingTheInputHasAShape)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    auto screen = device->addScreen();
    auto source = std::make_shared<Model::Layer>();
    // The layer's crop of the input is what ties it to the input.
    source->setLayerSource(Model::Layer::InputSource, 0, Model::Layer::LayerInputCrop());
    auto layer = screen->addLayer(source);
    screen->bind2PGM(layer, source);
    layer->setShapeEnable(true);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    auto* page = static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ui()->cropwidget->isTipVisible());
    EXPECT_EQ(page->ui()->cropwidget->tip(), QStringLiteral("(Shape is turned on, cannot be adjusted temporarily)"));
    EXPECT_FALSE(page->ui()->checkBox_crop->isEnabled());
    EXPECT_FALSE(page->ui()->enabledButton->isEnabled());
    savePicture(host->contentHolder(), QStringLiteral("inprocess-general-shape.png"));
}

// A name whose editing ends after the device's read removed the input is dropped.
TEST_F(PopupTest, generalPageDropsANameFinishedAfterTheInputWentAway)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    auto* page = generalPageOf(device, input);
    ASSERT_TRUE(page);
    page->ui()->lineEdit->setText(QStringLiteral("Camera B"));
    ASSERT_TRUE(device->removeInput(input));
    ASSERT_FALSE(page->input());
    control::CallRecorder::instance()->clear();
    emit page->ui()->lineEdit->editingFinished();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

// The crop and HDCP switches of an input that the device's read removed send nothing and
// ask nothing of the input that is gone.
TEST_F(PopupTest, generalPageSwitchesOfAnInputThatWentAwaySendNothing)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    auto* page = generalPageOf(device, input);
    ASSERT_TRUE(page);
    ASSERT_TRUE(device->removeInput(input));
    ASSERT_FALSE(page->input());
    control::CallRecorder::instance()->clear();
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->slot_CheckBoxCheck(true);
    page->slot_HDCPtoggled(Qt::Checked);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

// Without an active device a changed name cannot be checked against the device's
// other names: it is neither sent nor taken.
TEST_F(PopupTest, generalPageSendsNoNewNameWhileNoDeviceIsActive)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    auto* page = generalPageWithoutTheActiveDevice(device, input);
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->clear();
    page->ui()->lineEdit->setText(QStringLiteral("Camera B"));
    emit page->ui()->lineEdit->editingFinished();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_EQ(input->getName(), QStringLiteral("Input 1"));
}

// The crop reset needs the device that holds the inputs: without one it sends nothing
// and the stored crop stays.
TEST_F(PopupTest, generalPageResetSendsNothingWhileNoDeviceIsActive)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(0, 0, 960, 540));
    input->setInterceptEnable(true);
    auto* page = generalPageWithoutTheActiveDevice(device, input);
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->clear();
    page->slot_ResetButton();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_EQ(input->getIntercept(), QRect(0, 0, 960, 540));
}

TEST_F(PopupTest, generalPageLocksTheAspectGuardsRatiosAndRestoresARefusedCrop)
{
    auto device = makeDevice({{0}, {1, true, false}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(0, 0, 1920, 1080));
    input->setInterceptEnable(true);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    auto* page = static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ui()->label_typeValue->text(), QStringLiteral("DVI"));
    EXPECT_EQ(page->ui()->label_resolutionValue->text(), QStringLiteral("1920x1080@60Hz"));
    EXPECT_DOUBLE_EQ(page->cropRatio(), 1920.0 / 1080.0);
    savePicture(host->contentHolder(), QStringLiteral("inprocess-general.png"));

    page->ui()->widget->setLockStatus(true, true);
    ASSERT_TRUE(page->ui()->widget->isLocked());
    control::CallRecorder::instance()->clear();
    page->slot_InterceptValueChange(QRect(0, 0, 1000, 1080));
    const auto crops = sent<QRect>(Model::Input::Crop);
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_EQ(crops[0].size(), QSize(1000, 563)) << "562.5 rounded up";
    EXPECT_EQ(input->getIntercept().size(), QSize(1000, 563));
    EXPECT_FALSE(host->m_interceptUpdating);

    // A zero height neither divides by zero nor leaves the crop below 64.
    page->ui()->widget->setLockStatus(false, true);
    page->slot_InterceptValueChange(QRect(0, 0, 500, 0));
    EXPECT_TRUE(std::isfinite(page->cropRatio()));
    EXPECT_GE(input->getIntercept().height(), 64);

    // Refused: the editor goes back to the model's crop and the layers are left alone.
    const QRect kept = input->getIntercept();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    page->slot_InterceptValueChange(QRect(100, 100, 800, 600));
    EXPECT_EQ(page->ui()->widget->getCurRectValue(), kept);
    EXPECT_EQ(input->getIntercept(), kept);
    // A refused HDCP switch says so and shows the state the device kept.
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->ui()->checkBox_HDCP->click();
    EXPECT_EQ(page->ui()->checkBox_HDCP->isChecked(), input->getHDCPEncrypted());
    ASSERT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().first().text, QStringLiteral("Failed to set HDCP. Please try again."));
    control::CallRecorder::instance()->resetHandler();

    // Several inputs: each crop fits its own picture (the second has no signal and a
    // 1920x1080 stored timing, the first its connector's actual size).
    const auto second = device->findInput(1);
    input->getConnectors().first()->setActualFrameRate(QSize(1280, 720));
    select({input, second});
    control::CallRecorder::instance()->clear();
    page->slot_InterceptValueChange(QRect(0, 0, 1600, 900));
    const auto both = sent<QRect>(Model::Input::Crop);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_LE(both[0].width(), 1280);
    EXPECT_EQ(both[1], QRect(0, 0, 1600, 900));
    const auto ratios = sent<QRect>(Model::Input::CropRatio);
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_EQ(ratios[1], Model::Input::calcInterceptRatio(QRect(0, 0, 1600, 900), QSize(1920, 1080)));
}

TEST_F(PopupTest, edidPageChecksTheBandwidthOfEveryPathAndShowsBothFigures)
{
    InputSupplementWidget* host = nullptr;
    InputSupplementEdit* page = edidPageOfOfflineInput(&host);
    ASSERT_TRUE(page);
    savePicture(host->contentHolder(), QStringLiteral("inprocess-edid.png"));
    // The advanced timing editor starts folded away, its box unticked.
    EXPECT_FALSE(page->advancedBox()->isChecked());
    EXPECT_TRUE(page->advancedEditor()->isHidden());

    control::CallRecorder::instance()->clear();
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->slot_defaultEdidDataChanged(QSize(1920, 1080), 60.0f);
    ASSERT_EQ(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).size(), 1u);
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());

    // A table entry above the connector's 165 MHz is refused too.
    control::CallRecorder::instance()->clear();
    page->slot_defaultEdidDataChanged(QSize(1920, 1200), 60.0f);
    page->slot_defaultEdidDataChanged(QSize(2560, 1440), 60.0f);
    EXPECT_TRUE(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).empty());
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("The bandwidth exceeded the max bandwidth limit!"));
    EXPECT_TRUE(boxes.last().informativeText.startsWith(QStringLiteral("Maximum supported bandwidth:165M,")));
}

// Edits on the EDID page one after another: an accepted timing goes to the inputs still
// on the device and the page shows it again from the input; a custom choice without a
// timing sends nothing and puts the stored one back; the next edit is taken as well; a
// refused one shows the stored timing again; and without an active device nothing is sent.
// On an online device the page waits for the connectors after a timing: an edit made
// during that wait is refused, and the page takes edits again once the wait is over.
TEST_F(PopupTest, edidPageRefusesAnEditWhileATimingIsBeingApplied)
{
    auto device = makeDevice({{0}});
    activate(device);
    select({device->findInput(0)});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::EdidPage);
    QPointer<InputSupplementEdit> page = static_cast<InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->clear();
    bool waitingInside = false;
    QTimer::singleShot(5, page, [&] {
        waitingInside = page->isWaiting();
        page->slot_defaultEdidDataChanged(QSize(1024, 768), 60.0f);
    });
    page->slot_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    EXPECT_TRUE(waitingInside);
    EXPECT_FALSE(page->isWaiting());
    auto timings = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_EQ(timings[0].hActive, 1280u);

    page->slot_defaultEdidDataChanged(QSize(1024, 768), 60.0f);
    timings = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_EQ(timings[1].hActive, 1024u);
}

TEST_F(PopupTest, edidPageShowsEachAcceptedTimingAndTakesTheNextEdit)
{
    auto device = makeDevice({{0}, {1}}, false);
    activate(device);
    select({device->findInput(0), device->findInput(1)});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::EdidPage);
    auto* page = static_cast<InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
    ASSERT_TRUE(page);
    Korvo::Widgets::EdidSupplement* editor = page->resolutionEditor();
    const auto shownWidth = [editor] { return editor->widthEditor()->getCurValue() * editor->widthStep(); };
    ASSERT_EQ(shownWidth(), 1920);
    ASSERT_TRUE(device->removeInput(device->findInput(1)));

    control::CallRecorder::instance()->clear();
    page->slot_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    const auto first = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
    ASSERT_EQ(first.size(), 1u) << "the removed input is skipped";
    EXPECT_EQ(first[0].hActive, 1280u);
    EXPECT_EQ(shownWidth(), 1280);
    EXPECT_EQ(editor->heightEditor()->getCurValue(), 720);
    EXPECT_EQ(page->advancedEditor()->getCurDMTSchemaData().hActive, 1280u);
    savePicture(host->contentHolder(), QStringLiteral("inprocess-edid-1280.png"));

    control::CallRecorder::instance()->clear();
    editor->refreshButton()->setText(QStringLiteral("0"));
    editor->applyButton()->click();
    EXPECT_TRUE(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).empty());
    EXPECT_EQ(editor->refreshButton()->text(), QStringLiteral("60"));

    page->slot_defaultEdidDataChanged(QSize(1920, 1080), 60.0f);
    EXPECT_EQ(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).size(), 1u);
    EXPECT_EQ(shownWidth(), 1920);

    // A custom timing the device refuses: the page shows the stored one again.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    editor->widthEditor()->setCurValue(1280 / editor->widthStep());
    editor->heightEditor()->setCurValue(720);
    editor->applyButton()->click();
    EXPECT_EQ(shownWidth(), 1920);
    EXPECT_EQ(editor->heightEditor()->getCurValue(), 1080);
    control::CallRecorder::instance()->resetHandler();

    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    select({device->findInput(0)});
    control::CallRecorder::instance()->clear();
    page->slot_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    EXPECT_TRUE(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).empty());
}

// The selection emptied while the EDID tab shows (an input gone from the device): the page
// keeps the timing it showed, the device going away then enters it again, and a timing
// picked after that is sent nowhere.
TEST_F(PopupTest, anEmptiedSelectionLeavesTheEdidPageAsItWasAndSendsNothing)
{
    InputSupplementWidget* host = nullptr;
    InputSupplementEdit* page = edidPageOfOfflineInput(&host);
    ASSERT_TRUE(page);
    Korvo::Widgets::EdidSupplement* editor = page->resolutionEditor();
    ASSERT_EQ(editor->widthEditor()->getCurValue() * editor->widthStep(), 1920);

    control::CallRecorder::instance()->clear();
    Model::object_brige::instance()->clearInputList(true);
    EXPECT_EQ(editor->widthEditor()->getCurValue() * editor->widthStep(), 1920);
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    host->enterWindow();
    EXPECT_EQ(editor->heightEditor()->getCurValue(), 1080);
    page->slot_defaultEdidDataChanged(QSize(1280, 720), 60.0f);
    EXPECT_EQ(updateCount(), 0);
}

TEST_F(PopupTest, mattingPageResetsNarrowsKeepsEdgePointsAndShowsTheCropCentre)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    Model::MattingParamer param;
    param.pickX = 0;
    param.pickY = 5;
    input->setMattingParam(param);
    input->setEnableMatting(true);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::MattingPage);
    auto* page = static_cast<InputSupplementMatting*>(host->page(InputSupplementWidget::MattingPage));
    ASSERT_TRUE(page);
    EXPECT_EQ(QPoint(page->xBox()->value(), page->yBox()->value()), QPoint(0, 5)) << "an edge point is a real pick";
    EXPECT_EQ(input->getMattingParam().pickX, 0);
    EXPECT_EQ(page->xBox()->maximum(), 1919) << "the boxes stop at the last pixel";
    EXPECT_EQ(page->backgroundEditor()->minmun(), 0) << "the background threshold may go down to 0.00";
    savePicture(host->contentHolder(), QStringLiteral("inprocess-matting.png"));
    // The top edge as well.
    param.pickX = 7;
    param.pickY = 0;
    input->setMattingParam(param);
    page->readInputParamer();
    EXPECT_EQ(QPoint(page->xBox()->value(), page->yBox()->value()), QPoint(7, 0)) << "a top edge point is a real pick";

    control::CallRecorder::instance()->clear();
    page->brightnessReset()->click();
    auto params = sent<Model::MattingParamer>(Model::Input::MattingParam);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(params.back().brightnessThreshold, 180);
    EXPECT_EQ(params.back().brightnessGain, 115);

    control::CallRecorder::instance()->clear();
    input->setColorMattingEnable(false);
    page->colorReset()->click();
    EXPECT_TRUE(input->getColorMattingEnable()) << "the colour reset turns the colour cutout on";
    params = sent<Model::MattingParamer>(Model::Input::MattingParam);
    ASSERT_FALSE(params.empty());
    EXPECT_DOUBLE_EQ(params.back().backgroundThreshold, 0.20);
    EXPECT_DOUBLE_EQ(params.back().foregroundThreshold, 20.00);
    EXPECT_EQ(params.back().keyRed, 0);
    EXPECT_EQ(params.back().keyGreen, 255);
    EXPECT_EQ(params.back().keyBlue, 0);

    page->foregroundEditor()->setCurValue(1500);
    page->slot_ColorMattingValueChange(15.0);
    EXPECT_EQ(page->backgroundEditor()->minmun(), 0);
    EXPECT_EQ(page->backgroundEditor()->maximum(), 1499);

    // Cropped: a point outside the crop shows the crop's centre, and the load writes
    // nothing into the model.
    const auto second = device->findInput(1);
    Model::MattingParamer outside;
    outside.pickX = 10;
    outside.pickY = 10;
    second->setMattingParam(outside);
    second->setIntercept(QRect(100, 50, 400, 300));
    second->setInterceptEnable(true);
    second->setEnableMatting(true);
    select({second});
    page->readInputParamer();
    EXPECT_EQ(QPoint(page->xBox()->value(), page->yBox()->value()), QPoint(299, 199));
    EXPECT_EQ(second->getMattingParam().pickX, 10);
    EXPECT_EQ(page->xBox()->minimum(), 100);
    EXPECT_EQ(page->xBox()->maximum(), 499);

    // Cancel after a pick: both boxes restored silently, the position sent once.
    page->pickupButton()->click();
    ASSERT_TRUE(page->isPickMode());
    page->slot_PickUpPoint(QPoint(200, 100));
    control::CallRecorder::instance()->clear();
    page->cancelButton()->click();
    const auto positions = sent<QPoint>(Model::Input::MattingPos);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], QPoint(page->xBox()->value(), page->yBox()->value()));
    EXPECT_FALSE(page->isPickMode());
    // Apply after a pick turns the colour cutout on again, which the pick had turned off.
    page->pickupButton()->click();
    EXPECT_FALSE(second->getColorMattingEnable());
    page->applyButton()->click();
    EXPECT_FALSE(page->isPickMode());
    EXPECT_TRUE(second->getColorMattingEnable());

    // The colour cutout clicked while picking: the pick is cancelled, which sends the colour
    // cutout as it was, and the same cutout does not go out a second time.
    page->pickupButton()->click();
    ASSERT_TRUE(page->isPickMode());
    control::CallRecorder::instance()->clear();
    page->colorRadio()->click();
    EXPECT_FALSE(page->isPickMode());
    EXPECT_EQ(sent<Model::MattingParamer>(Model::Input::MattingParam).size(), 1u);
    EXPECT_EQ(second->getMattingParam().type, Model::MattingParamer::Colour);
    EXPECT_TRUE(second->getColorMattingEnable());
    // Not picking, the colour cutout clicked again goes out again, as every click of a type.
    control::CallRecorder::instance()->clear();
    page->colorRadio()->click();
    EXPECT_EQ(sent<Model::MattingParamer>(Model::Input::MattingParam).size(), 1u);
    // The brightness cutout clicked while picking: the cancel's colour, then the brightness.
    page->pickupButton()->click();
    ASSERT_TRUE(page->isPickMode());
    control::CallRecorder::instance()->clear();
    page->brightnessRadio()->click();
    const auto types = sent<Model::MattingParamer::EnMattingType>(Model::Input::MattingTypeKey);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], Model::MattingParamer::Colour);
    EXPECT_EQ(types[1], Model::MattingParamer::Brightness);
}

// With no input selected the cutout page is locked, and a value that still reaches it
// sends nothing.
TEST_F(PopupTest, mattingPageWithoutASelectedInputSendsNothing)
{
    auto device = makeDevice({{0}});
    activate(device);
    select({device->findInput(0)});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::MattingPage);
    auto* page = static_cast<InputSupplementMatting*>(host->page(InputSupplementWidget::MattingPage));
    ASSERT_TRUE(page);
    Model::object_brige::instance()->clearInputList(true);
    EXPECT_FALSE(page->isEnabled());
    control::CallRecorder::instance()->clear();
    page->slot_ColorMattingValueChange(15.0);
    page->slot_LigthMattingValueChange();
    page->slot_CoorValueChange();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// Choosing a cutout type switches matting on along with it, whichever type it is.
TEST_F(PopupTest, mattingPageTypeClicksSendTheTypeWithMattingOn)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    input->setEnableMatting(true);
    input->setLightMattingEnable(true);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    selectTab(host, InputSupplementWidget::MattingPage);
    auto* page = static_cast<InputSupplementMatting*>(host->page(InputSupplementWidget::MattingPage));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->colorRadio()->isEnabled());

    const struct
    {
        QRadioButton* radio;
        Model::MattingParamer::EnMattingType type;
    } choices[] = {{page->colorRadio(), Model::MattingParamer::Colour},
                   {page->brightnessRadio(), Model::MattingParamer::Brightness}};
    for (const auto& c : choices) {
        control::CallRecorder::instance()->clear();
        c.radio->click();
        const auto enables = sent<bool>(Model::Input::MattingEnable);
        ASSERT_EQ(enables.size(), 1u) << int(c.type);
        EXPECT_TRUE(enables[0]) << int(c.type);
        const auto types = sent<Model::MattingParamer::EnMattingType>(Model::Input::MattingTypeKey);
        ASSERT_EQ(types.size(), 1u);
        EXPECT_EQ(types[0], c.type);
        EXPECT_TRUE(input->getEnableMatting());
    }
}

TEST_F(PopupTest, generalPageCropWidthStepsByTheConnectorType)
{
    // Connector type: the width step of the crop editor.
    const std::pair<int, int> steps[] = {{3, 2}, {5, 2}, {8, 2}, {17, 2}, {6, 4}, {2, 1}, {4, 1}, {7, 1}};
    InputSupplementWidget* host = nullptr;
    for (const auto& step : steps) {
        InputPlan plan{0};
        plan.type = Model::ConnectorType(step.first);
        auto device = makeDevice({plan});
        activate(device);
        select({device->findInput(0)});
        if (!host)
            host = openPopup();
        auto* page = static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
        ASSERT_TRUE(page);
        page->slot_selectedInputsChanged();
        EXPECT_EQ(page->ui()->widget->widthSlider()->getStep(), step.second) << "connector type " << step.first;
    }
}

TEST_F(PopupTest, thePreviewsFrameIsDraggedOnlyWhileTheGeneralPageEditsTheCrop)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(0, 0, 1920, 1080));
    input->setInterceptEnable(false);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    auto* page = static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    ASSERT_TRUE(page && host->preview());
    // A drag of the frame by its bottom right corner; the crops the input was sent.
    const auto dragPreviewCorner = [](Korvo::Widgets::ThumbnailWidget* preview) {
        control::CallRecorder::instance()->clear();
        const QRect frame = preview->selection();
        const QPoint from = frame.bottomRight() - QPoint(2, 2);
        const QPoint to = from - QPoint(frame.width() / 4, frame.height() / 4);
        QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &move);
        QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
        return sent<QRect>(Model::Input::Crop);
    };
    // Crop off: the frame stays where it is.
    EXPECT_TRUE(dragPreviewCorner(host->preview()).empty());
    // Crop on: the release sends the smaller crop, once.
    page->ui()->checkBox_crop->click();
    ASSERT_TRUE(input->getInterceptEnable());
    const auto dragged = dragPreviewCorner(host->preview());
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_LT(dragged[0].width(), 1920);
    EXPECT_LT(dragged[0].height(), 1080);
    // The matting page shares the preview: there a drag sends no crop.
    selectTab(host, InputSupplementWidget::MattingPage);
    EXPECT_TRUE(dragPreviewCorner(host->preview()).empty());
    selectTab(host, InputSupplementWidget::GeneralPage);
    EXPECT_EQ(dragPreviewCorner(host->preview()).size(), 1u);
}

TEST_F(PopupTest, generalPageColourSpaceButtonsAreWideEnoughForTheirNames)
{
    auto device = makeDevice({{0}});
    activate(device);
    select({device->findInput(0)});
    InputSupplementWidget* host = openPopup();
    auto* page = static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    ASSERT_TRUE(page);
    for (int pass = 0; pass < 2; ++pass) {
        for (QPushButton* b : {page->ui()->pushButton_10, page->ui()->pushButton_11, page->ui()->pushButton_9,
                               page->ui()->pushButton_14}) {
            ASSERT_FALSE(b->text().isEmpty());
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
        page->retranslateUi();
        QApplication::processEvents();
    }
}

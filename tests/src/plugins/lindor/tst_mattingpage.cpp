// The matting page of the input pop-up: how it loads an input, picks a key colour and
// puts back what a device refused.
#include "lindorfixture.h"

#include "inputsupplementmatting.h"
#include "inputsupplementwidget.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/layer.h>
#include <model/screen.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

using namespace lindortest;
using namespace Lindor::Internal;

namespace {

bool refuseAll(std::vector<control::CallRecord>&, QString& error)
{
    error = QStringLiteral("refused");
    return false;
}

class MattingPageTest : public LindorFixture
{
protected:
    // The pop-up shown for the selected input of the active device, on its Matting tab.
    InputSupplementMatting* openMatting(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input)
    {
        activate(device);
        select({input});
        enterInputMode();
        m_host = static_cast<InputSupplementWidget*>(m_plugin->mode()->propertyPopupSubWidget());
        Core::PropertyPopupPlaceHolder::destroyInstance();
        auto* popup = new Core::PropertyPopupPlaceHolder(false, m_window);
        popup->resize(m_host->propertyPopupSize());
        popup->fireCurrentModeChanged(m_plugin->mode(), nullptr);
        popup->show();
        m_host->enterWindow();
        QCoreApplication::processEvents();
        m_host->enterNow();
        for (int i = 0; i < m_host->tabBar()->count(); ++i)
            if (m_host->tabBar()->tabData(i).toInt() == InputSupplementWidget::MattingPage)
                m_host->tabBar()->setCurrentIndex(i);
        return static_cast<InputSupplementMatting*>(m_host->page(InputSupplementWidget::MattingPage));
    }

    static QPoint boxPoint(InputSupplementMatting* page) { return QPoint(page->xBox()->value(), page->yBox()->value()); }

    static int queryCount()
    {
        return int(control::CallRecorder::instance()->calls(control::Api::Query).size());
    }

    InputSupplementWidget* m_host = nullptr;
};

} // namespace

// The load shows the stored thresholds as the editor steps they were written from, the
// frame's centre for a point never picked, and the crop's last pixel as the boxes' limit.
TEST_F(MattingPageTest, theLoadShowsTheStoredValuesInTheEditorsUnits)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    Model::MattingParamer param;
    param.brightnessThreshold = 77;
    param.brightnessGain = 900;
    // Neither is exact in binary: x 100 lands just below the step.
    param.backgroundThreshold = 0.29;
    param.foregroundThreshold = 0.57;
    param.keyRed = 12;
    param.keyGreen = 34;
    param.keyBlue = 56;
    param.type = Model::MattingParamer::Colour;
    input->setMattingParam(param);
    input->setEnableMatting(true);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->thresholdEditor()->getCurValue(), 77);
    EXPECT_EQ(page->gainEditor()->getCurValue(), 900);
    EXPECT_EQ(page->backgroundEditor()->getCurValue(), 29);
    EXPECT_EQ(page->foregroundEditor()->getCurValue(), 57);
    EXPECT_EQ(page->rBox()->value(), 12);
    EXPECT_EQ(page->gBox()->value(), 34);
    EXPECT_EQ(page->bBox()->value(), 56);
    EXPECT_TRUE(page->colorRadio()->isChecked());
    EXPECT_FALSE(page->brightnessRadio()->isChecked());
    EXPECT_TRUE(page->colorRadio()->isEnabled());

    // Never picked, no crop: the frame's centre, inside the whole frame.
    EXPECT_EQ(boxPoint(page), QPoint(960, 540));
    EXPECT_LE((m_host->preview()->getPickUpPoint() - QPoint(960, 540)).manhattanLength(), 8)
        << "the preview marks the point to its own scale";
    EXPECT_EQ(page->xBox()->minimum(), 0);
    EXPECT_EQ(page->yBox()->minimum(), 0);
    EXPECT_EQ(page->xBox()->maximum(), 1919);
    EXPECT_EQ(page->yBox()->maximum(), 1079);
    EXPECT_EQ(input->getMattingParam().pickX, -1) << "the load writes nothing";
    savePicture(m_host->contentHolder(), QStringLiteral("mattingpage-colour.png"));

    // Matting off: the type controls are locked; a cropped input bounds both boxes.
    const auto second = device->findInput(1);
    second->setIntercept(QRect(100, 50, 400, 300));
    second->setInterceptEnable(true);
    second->setEnableMatting(false);
    select({second});
    EXPECT_FALSE(page->enableBox()->isChecked());
    EXPECT_FALSE(page->colorRadio()->isEnabled());
    EXPECT_FALSE(page->brightnessRadio()->isEnabled());
    EXPECT_TRUE(page->brightnessRadio()->isChecked());
    EXPECT_EQ(page->yBox()->minimum(), 50);
    EXPECT_EQ(page->yBox()->maximum(), 349);
    EXPECT_EQ(boxPoint(page), QPoint(299, 199));

    // Half a point is no point either: the frame's centre again.
    Model::MattingParamer half;
    half.pickX = -1;
    half.pickY = 120;
    input->setMattingParam(half);
    select({input});
    EXPECT_EQ(boxPoint(page), QPoint(960, 540));
}

// An input without a signal, or one a frozen program shows, cannot be worked.
TEST_F(MattingPageTest, anInactiveOrFrozenInputLocksThePage)
{
    auto device = makeDevice({{0}, {1, true, false}});
    const auto input = device->findInput(0);
    auto screen = device->addScreen();
    auto layer = std::make_shared<Model::Layer>();
    layer->setLayerSource(Model::Layer::InputSource, 0);
    auto pgm = screen->addLayer(layer);
    screen->bind2PGM(pgm, layer);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isEnabled());
    screen->setPGMFrozen(true);
    page->readInputParamer();
    EXPECT_FALSE(page->isEnabled()) << "a frozen program shows the input";
    screen->setPGMFrozen(false);
    page->readInputParamer();
    EXPECT_TRUE(page->isEnabled());
    select({device->findInput(1)});
    EXPECT_FALSE(page->isEnabled()) << "the input has no signal";
}

// A click on the preview sends the point and reads the colour there; a typed coordinate
// sends the point only. Cancel puts back the point and colour held before the pick.
TEST_F(MattingPageTest, aPickReadsTheColourAndCancelPutsBackThePreviousOne)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    Model::MattingParamer param;
    param.pickX = 300;
    param.pickY = 200;
    param.keyRed = 10;
    param.keyGreen = 20;
    param.keyBlue = 30;
    param.type = Model::MattingParamer::Colour;
    input->setMattingParam(param);
    input->setEnableMatting(true);
    input->setColorMattingEnable(true);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    // The device answers the colour query with the colour under the point.
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        if (!records.empty() && records.front().api == control::Api::Query
            && records.front().hasKey(Model::Input::CutoutColorQuery)) {
            Model::MattingParamer answer = input->getMattingParam();
            answer.keyRed = 200;
            answer.keyGreen = 100;
            answer.keyBlue = 50;
            input->setMattingParam(answer);
        }
        return true;
    });
    // Outside a pick the point cannot be typed.
    EXPECT_FALSE(page->xBox()->isEnabled());
    EXPECT_FALSE(page->yBox()->isEnabled());
    page->pickupButton()->click();
    ASSERT_TRUE(page->isPickMode());
    EXPECT_TRUE(page->xBox()->isEnabled());
    EXPECT_EQ(QPoint(page->rBox()->value(), page->gBox()->value()), QPoint(200, 100));

    control::CallRecorder::instance()->clear();
    emit m_host->preview()->signal_PickUpPoint(QPoint(640, 360));
    EXPECT_EQ(sent<QPoint>(Model::Input::MattingPos), std::vector<QPoint>({QPoint(640, 360)}));
    EXPECT_EQ(queryCount(), 1);
    EXPECT_EQ(boxPoint(page), QPoint(640, 360));
    EXPECT_EQ(page->bBox()->value(), 50);

    control::CallRecorder::instance()->clear();
    page->xBox()->setValue(700);
    EXPECT_EQ(sent<QPoint>(Model::Input::MattingPos), std::vector<QPoint>({QPoint(700, 360)}));
    EXPECT_EQ(queryCount(), 0) << "a typed coordinate reads no colour";
    EXPECT_LE((m_host->preview()->getPickUpPoint() - QPoint(700, 360)).manhattanLength(), 8);

    control::CallRecorder::instance()->clear();
    page->cancelButton()->click();
    EXPECT_FALSE(page->isPickMode());
    EXPECT_FALSE(page->xBox()->isEnabled());
    EXPECT_EQ(boxPoint(page), QPoint(300, 200));
    EXPECT_EQ(page->rBox()->value(), 10);
    EXPECT_EQ(page->gBox()->value(), 20);
    EXPECT_EQ(page->bBox()->value(), 30);
    EXPECT_EQ(sent<QPoint>(Model::Input::MattingPos), std::vector<QPoint>({QPoint(300, 200)}));
    const auto params = sent<Model::MattingParamer>(Model::Input::MattingParam);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].keyRed, 10);
    EXPECT_EQ(params[0].keyBlue, 30);
    EXPECT_EQ(params[0].pickX, 300);
    EXPECT_TRUE(input->getColorMattingEnable());

    // Leaving the pop-up or hiding the page while picking cancels the pick as well.
    for (const bool leave : {true, false}) {
        page->pickupButton()->click();
        ASSERT_TRUE(page->isPickMode());
        emit m_host->preview()->signal_PickUpPoint(QPoint(640, 360));
        if (leave)
            m_host->leaveWindow();
        else
            page->hide();
        EXPECT_FALSE(page->isPickMode()) << leave;
        EXPECT_EQ(input->getMattingParam().keyRed, 10) << leave;
        EXPECT_EQ(input->getMattingParam().pickX, 300) << leave;
    }

    // An applied pick is what a later Cancel returns to.
    page->pickupButton()->click();
    emit m_host->preview()->signal_PickUpPoint(QPoint(640, 360));
    page->applyButton()->click();
    EXPECT_EQ(input->getMattingParam().pickX, 640);
    page->pickupButton()->click();
    emit m_host->preview()->signal_PickUpPoint(QPoint(100, 80));
    page->cancelButton()->click();
    EXPECT_EQ(boxPoint(page), QPoint(640, 360));
    EXPECT_EQ(input->getMattingParam().pickX, 640);
    EXPECT_EQ(input->getMattingParam().keyRed, 200);
}

// Switching matting off while picking drops the pick: the model keeps the previous
// point and colour, and what goes out is matting off with them.
TEST_F(MattingPageTest, theEnableBoxDuringAPickDropsThePick)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    Model::MattingParamer param;
    param.pickX = 300;
    param.pickY = 200;
    param.keyRed = 10;
    param.type = Model::MattingParamer::Colour;
    input->setMattingParam(param);
    input->setEnableMatting(true);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    page->pickupButton()->click();
    emit m_host->preview()->signal_PickUpPoint(QPoint(640, 360));
    ASSERT_EQ(input->getMattingParam().pickX, 640);

    control::CallRecorder::instance()->clear();
    // A press on the "Enable" text works the box.
    QTest::mouseClick(page->enableLabel(), Qt::LeftButton);
    EXPECT_FALSE(page->enableBox()->isChecked());
    EXPECT_FALSE(page->isPickMode());
    EXPECT_FALSE(page->colorRadio()->isEnabled());
    const auto enables = sent<bool>(Model::Input::MattingEnable);
    ASSERT_EQ(enables.size(), 1u);
    EXPECT_FALSE(enables[0]);
    const auto params = sent<Model::MattingParamer>(Model::Input::MattingParam);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].pickX, 300);
    EXPECT_EQ(params[0].keyRed, 10);
    EXPECT_FALSE(input->getEnableMatting());
    EXPECT_FALSE(input->getColorMattingEnable());
    EXPECT_FALSE(input->getLightMattingEnable());

    // On again with the colour type: the colour cutout comes on with it.
    QTest::mouseClick(page->enableLabel(), Qt::LeftButton);
    EXPECT_TRUE(input->getEnableMatting());
    EXPECT_TRUE(input->getColorMattingEnable());
    EXPECT_FALSE(input->getLightMattingEnable());
    EXPECT_TRUE(page->colorRadio()->isEnabled());
}

// A refusal leaves the model and the page as the device kept them; what the device takes
// narrows the other threshold and sets the flags of the chosen type.
TEST_F(MattingPageTest, aRefusedChangeLeavesTheModelAsTheDeviceKeptIt)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setEnableMatting(true);
    input->setLightMattingEnable(true);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    control::CallRecorder::instance()->setHandler(refuseAll);

    page->enableBox()->click();
    EXPECT_TRUE(input->getEnableMatting());
    EXPECT_TRUE(input->getLightMattingEnable());
    EXPECT_TRUE(page->enableBox()->isChecked()) << "the box shows what the device took";
    EXPECT_TRUE(page->colorRadio()->isEnabled());

    page->colorRadio()->click();
    EXPECT_EQ(input->getMattingParam().type, Model::MattingParamer::Brightness);
    EXPECT_TRUE(input->getLightMattingEnable());
    EXPECT_FALSE(input->getColorMattingEnable());
    EXPECT_TRUE(page->brightnessRadio()->isChecked());

    // A refused threshold neither stays in the editor nor narrows the other one.
    control::CallRecorder::instance()->resetHandler();
    page->colorRadio()->click();
    control::CallRecorder::instance()->setHandler(refuseAll);
    const int foregroundMin = page->foregroundEditor()->minmun();
    page->backgroundEditor()->setCurValue(300);
    page->slot_ColorMattingValueChange(3.0);
    EXPECT_EQ(page->backgroundEditor()->getCurValue(), 20);
    EXPECT_EQ(page->foregroundEditor()->minmun(), foregroundMin);

    // Accepted: the foreground may not go below the background's next step.
    control::CallRecorder::instance()->resetHandler();
    page->backgroundEditor()->setCurValue(30);
    page->slot_ColorMattingValueChange(0.3);
    EXPECT_EQ(page->foregroundEditor()->minmun(), 31);
    EXPECT_EQ(page->foregroundEditor()->maximum(), 10000);
    EXPECT_DOUBLE_EQ(input->getMattingParam().backgroundThreshold, 0.30);

    // Back to the brightness cutout: its flag on, the colour one off.
    ASSERT_TRUE(input->getColorMattingEnable());
    page->brightnessRadio()->click();
    EXPECT_TRUE(input->getLightMattingEnable());
    EXPECT_FALSE(input->getColorMattingEnable());
    EXPECT_EQ(input->getMattingParam().type, Model::MattingParamer::Brightness);
}

// A pick left open when the selection goes away ends without an input to restore, and the
// buttons and types then reached send nothing and leave the editors as they were.
TEST_F(MattingPageTest, withoutASelectedInputAnOpenPickEndsAndNothingIsSent)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setEnableMatting(true);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    page->pickupButton()->click();
    ASSERT_TRUE(page->isPickMode());
    Model::object_brige::instance()->clearInputList(true);
    ASSERT_FALSE(page->isEnabled());
    const int background = page->backgroundEditor()->getCurValue();
    const int red = page->rBox()->value();
    page->backgroundEditor()->setCurValue(background + 40);
    page->rBox()->setValue(red + 7);
    page->thresholdEditor()->setCurValue(90);
    control::CallRecorder::instance()->clear();

    // Ended by the enable box, then by hiding the page.
    page->slot_PickupButton();
    ASSERT_TRUE(page->isPickMode());
    page->slot_MattingEnable();
    EXPECT_FALSE(page->isPickMode());
    page->slot_PickupButton();
    ASSERT_TRUE(page->isPickMode());
    page->hide();
    EXPECT_FALSE(page->isPickMode());
    page->slot_MattingTypeChange(int(Model::MattingParamer::Colour));
    page->slot_ColorReSetButton();
    page->slot_LigthReSetButton();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(page->backgroundEditor()->getCurValue(), background + 40) << "the colour reset had no input";
    EXPECT_EQ(page->rBox()->value(), red + 7);
    EXPECT_EQ(page->thresholdEditor()->getCurValue(), 90) << "the brightness reset had no input";
}

// Loaded while no device is active, the page shows the input but its controls send
// nothing.
TEST_F(MattingPageTest, withoutAnActiveDeviceTheControlsSendNothing)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    auto* page = openMatting(device, input);
    ASSERT_TRUE(page);
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    select({input});
    control::CallRecorder::instance()->clear();
    page->enableBox()->click();
    page->xBox()->setValue(page->xBox()->value() + 5);
    page->brightnessRadio()->click();
    EXPECT_EQ(updateCount(), 0);
    EXPECT_FALSE(input->getEnableMatting());
}

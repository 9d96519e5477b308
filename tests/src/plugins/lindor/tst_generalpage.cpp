// The General page of the input pop-up: the crop under the aspect lock and the crop
// switch without a device to send to.
#include "lindorfixture.h"

#include "inputsupplementgeneral.h"
#include "inputsupplementwidget.h"
#include "ui_inputgeneralcontent.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/layer.h>
#include <model/screen.h>

#include <QCheckBox>
#include <QTabBar>
#include <QTest>

using namespace lindortest;
using namespace Lindor::Internal;

namespace {

class GeneralPageTest : public LindorFixture
{
protected:
    // The pop-up shown for the selected input of the active device, on its General tab.
    InputSupplementGeneral* openGeneral(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input)
    {
        activate(device);
        select({input});
        enterInputMode();
        auto* host = static_cast<InputSupplementWidget*>(m_plugin->mode()->propertyPopupSubWidget());
        Core::PropertyPopupPlaceHolder::destroyInstance();
        auto* popup = new Core::PropertyPopupPlaceHolder(false, m_window);
        popup->resize(host->propertyPopupSize());
        popup->fireCurrentModeChanged(m_plugin->mode(), nullptr);
        popup->show();
        host->enterWindow();
        QCoreApplication::processEvents();
        host->enterNow();
        return static_cast<InputSupplementGeneral*>(host->page(InputSupplementWidget::GeneralPage));
    }
};

} // namespace

// Locked to a 4:1 crop, a width whose height comes to the 64 minimum or below takes the
// minimum height and the width that keeps the ratio; a larger one keeps its width. A crop
// the input already holds is not sent again.
TEST_F(GeneralPageTest, theAspectLockKeepsTheRatioAtTheMinimumHeight)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(0, 0, 1920, 480));
    input->setInterceptEnable(true);
    input->setLockEnable(true);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->ui()->widget->isLocked());
    ASSERT_DOUBLE_EQ(page->cropRatio(), 4.0);

    const struct
    {
        int width;
        QSize sent;
    } cases[] = {{253, {256, 64}}, {800, {800, 200}}, {200, {256, 64}}};
    for (const auto& c : cases) {
        control::CallRecorder::instance()->clear();
        page->slot_InterceptValueChange(QRect(0, 0, c.width, 300));
        const auto crops = sent<QRect>(Model::Input::Crop);
        ASSERT_EQ(crops.size(), 1u) << c.width;
        EXPECT_EQ(crops[0].size(), c.sent) << c.width;
        EXPECT_EQ(page->ui()->widget->getCurRectValue().size(), c.sent) << c.width;
    }
    // Another width that comes to the crop the input holds sends nothing.
    control::CallRecorder::instance()->clear();
    page->slot_InterceptValueChange(QRect(0, 0, 254, 300));
    EXPECT_EQ(updateCount(), 0);
    EXPECT_EQ(page->ui()->widget->getCurRectValue().size(), QSize(256, 64));

    // Unlocked, a crop without width gives no ratio to keep: the lock then keeps 1:1.
    page->ui()->widget->setLockStatus(false, true);
    page->slot_InterceptValueChange(QRect(0, 0, 0, 500));
    EXPECT_DOUBLE_EQ(page->cropRatio(), 1.0);
}

// Each crop caption stands level with its slider in the crop editor beside it.
TEST_F(GeneralPageTest, theCropCaptionsStandLevelWithTheirSliders)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setInterceptEnable(true);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* editor = page->ui()->widget;
    const struct
    {
        QWidget* caption;
        Korvo::Widgets::ZelkSliderLineEditWidget* slider;
    } rows[] = {{page->ui()->label_X, editor->xSlider()},
                {page->ui()->label_Y, editor->ySlider()},
                {page->ui()->label_W, editor->widthSlider()},
                {page->ui()->label_H, editor->heightSlider()}};
    for (const auto& row : rows) {
        const int caption = row.caption->mapTo(page, row.caption->contentsRect().center()).y();
        QWidget* slider = row.slider->getSlider();
        const int level = slider->mapTo(page, slider->rect().center()).y();
        EXPECT_NEAR(caption, level, 3) << row.caption->objectName().toStdString();
    }
    savePicture(page, QStringLiteral("general-crop-captions.png"));
}

// Without an active device the crop switch sends nothing and the input keeps its crop
// state.
TEST_F(GeneralPageTest, theCropSwitchSendsNothingWhileNoDeviceIsActive)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(0, 0, 960, 540));
    input->setInterceptEnable(false);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    select({input});
    ASSERT_EQ(page->input(), input);
    control::CallRecorder::instance()->clear();
    page->slot_CheckBoxCheck(true);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_FALSE(input->getInterceptEnable());
}

// The crop's reset works only on a crop that is on. A refused crop switch shows the state
// the device kept: the box, the reset and the crop captions stay off.
TEST_F(GeneralPageTest, aRefusedCropSwitchShowsTheStateTheDeviceKept)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setIntercept(QRect(100, 100, 800, 600));
    input->setInterceptEnable(false);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->ui()->checkBox_crop->isEnabled());
    EXPECT_FALSE(page->ui()->pushButton->isEnabled()) << "no crop to reset";
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    page->ui()->checkBox_crop->click();
    control::CallRecorder::instance()->resetHandler();
    EXPECT_FALSE(input->getInterceptEnable());
    EXPECT_FALSE(page->ui()->checkBox_crop->isChecked());
    EXPECT_FALSE(page->ui()->pushButton->isEnabled());
    EXPECT_FALSE(page->ui()->label_W->isEnabled());

    // Accepted: all of it comes on.
    page->ui()->checkBox_crop->click();
    EXPECT_TRUE(input->getInterceptEnable());
    EXPECT_TRUE(page->ui()->checkBox_crop->isChecked());
    EXPECT_TRUE(page->ui()->pushButton->isEnabled());
    EXPECT_TRUE(page->ui()->label_W->isEnabled());
}

// The HDCP switch shows only for a connector that supports HDCP.
TEST_F(GeneralPageTest, theHdcpSwitchShowsOnlyWhereTheConnectorSupportsIt)
{
    Model::s_ConnectorInfo info;
    info.cardType = Model::CardInput;
    info.connectorType = Model::CT_HDMI14;
    info.name = QStringLiteral("HDMI");
    info.maxBand = 165000000;
    info.hdcpSupported = false;
    info.inputMinSize = QSize(640, 480);
    info.inputMaxSize = QSize(1920, 1200);
    info.standards = {{1920, 1080, 60.0f}};
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
    auto device = makeDevice({{0, true, true, Model::CT_HDMI14}, {1}});
    auto* page = openGeneral(device, device->findInput(0));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ui()->checkBox_HDCP->isHidden());
    EXPECT_TRUE(page->ui()->label_hdcp->isHidden());
    EXPECT_TRUE(page->ui()->pushButton_hdcp->isHidden());
    select({device->findInput(1)});
    EXPECT_FALSE(page->ui()->checkBox_HDCP->isHidden());
    EXPECT_FALSE(page->ui()->label_hdcp->isHidden());
}

// A name goes out only when it holds letters, digits, spaces, '_' and '-' alone; otherwise
// the box shows the input's name again. A refused rename says so.
TEST_F(GeneralPageTest, aNameIsSentOnlyWhenValidAndARefusalShowsTheKeptName)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    const struct
    {
        QString name;
        bool sent;
    } cases[] = {{QStringLiteral("Cam_2-B"), true}, {QStringLiteral("Cam;2"), false}, {QStringLiteral("Cam 3"), true},
                 {QStringLiteral("Cam/4"), false}, {QStringLiteral("   "), false}};
    for (const auto& c : cases) {
        const QString before = input->getName();
        control::CallRecorder::instance()->clear();
        page->ui()->lineEdit->setText(c.name);
        emit page->ui()->lineEdit->editingFinished();
        const auto names = sent<QString>(Model::Input::Name);
        EXPECT_EQ(names.size(), c.sent ? 1u : 0u) << c.name.toStdString();
        EXPECT_EQ(input->getName(), c.sent ? c.name : before) << c.name.toStdString();
        EXPECT_EQ(page->ui()->lineEdit->text(), input->getName()) << c.name.toStdString();
    }

    const QString kept = input->getName();
    Zelk::Widgets::testing::clearRecordedBoxes();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    page->ui()->lineEdit->setText(QStringLiteral("Camera B"));
    emit page->ui()->lineEdit->editingFinished();
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(input->getName(), kept);
    EXPECT_EQ(page->ui()->lineEdit->text(), kept);
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, QStringLiteral("Fail to modify the input name."));
}

// The crop reset sends each selected input its own full picture.
TEST_F(GeneralPageTest, theResetGivesEachInputItsOwnFullPicture)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    const auto second = device->findInput(1);
    for (const auto& i : {input, second}) {
        i->setIntercept(QRect(10, 10, 640, 360));
        i->setInterceptEnable(true);
    }
    second->getConnectors().first()->setActualFrameRate(QSize(1280, 720));
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    select({input, second});
    control::CallRecorder::instance()->clear();
    page->ui()->pushButton->click();
    EXPECT_EQ(sent<QRect>(Model::Input::Crop), std::vector<QRect>({QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 720)}));
    EXPECT_EQ(input->getIntercept(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(second->getIntercept(), QRect(0, 0, 1280, 720));
}

// An input removed from the device while it is still selected beside the page's input
// gets no crop: the crop change and the reset go to the live input alone.
TEST_F(GeneralPageTest, aCropSkipsASelectedInputTheDeviceNoLongerHas)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    const auto gone = device->findInput(1);
    input->setIntercept(QRect(10, 10, 640, 360));
    input->setInterceptEnable(true);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    select({input, gone});
    ASSERT_TRUE(device->removeInput(gone));
    control::CallRecorder::instance()->clear();
    page->slot_InterceptValueChange(QRect(0, 0, 800, 600));
    EXPECT_EQ(sent<QRect>(Model::Input::Crop), std::vector<QRect>({QRect(0, 0, 800, 600)}));
    control::CallRecorder::instance()->clear();
    page->ui()->pushButton->click();
    EXPECT_EQ(sent<QRect>(Model::Input::Crop), std::vector<QRect>({QRect(0, 0, 1920, 1080)}));
}

// A frozen program showing the input keeps its crop as it is.
// A name from the device longer than the field holds shows cut: leaving the field as it
// showed it keeps the device's name.
TEST_F(GeneralPageTest, leavingTheFieldOfALongNameUnchangedRenamesNothing)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    const QString longName = QStringLiteral("Main stage camera left");
    input->setName(longName);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->ui()->lineEdit->text(), longName.left(page->ui()->lineEdit->maxLength()));
    control::CallRecorder::instance()->clear();
    emit page->ui()->lineEdit->editingFinished();
    EXPECT_TRUE(sent<QString>(Model::Input::Name).empty());
    EXPECT_EQ(input->getName(), longName);
}

TEST_F(GeneralPageTest, aFrozenProgramShowingTheInputLocksTheCrop)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    input->setInterceptEnable(true);
    auto screen = device->addScreen();
    auto layer = std::make_shared<Model::Layer>();
    layer->setLayerSource(Model::Layer::InputSource, 0);
    auto pgm = screen->addLayer(layer);
    screen->bind2PGM(pgm, layer);
    screen->setPGMFrozen(true);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    for (QWidget* w : {static_cast<QWidget*>(page->ui()->checkBox_crop), static_cast<QWidget*>(page->ui()->widget),
                       static_cast<QWidget*>(page->ui()->pushButton), static_cast<QWidget*>(page->ui()->enabledButton)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    screen->setPGMFrozen(false);
    page->slot_selectedInputsChanged();
    EXPECT_TRUE(page->ui()->checkBox_crop->isEnabled());
    EXPECT_TRUE(page->ui()->pushButton->isEnabled());
}

// The crop controls follow the input: a live input with the crop off offers only the
// switch, one without a signal offers none of them and says so; the aspect lock is kept
// with the input.
TEST_F(GeneralPageTest, theCropControlsFollowTheInputsSignalAndCropState)
{
    auto device = makeDevice({{0}, {1, true, false}});
    const auto live = device->findInput(0);
    const auto dark = device->findInput(1);
    live->setInterceptEnable(false);
    dark->setIntercept(QRect(0, 0, 960, 540));
    dark->setInterceptEnable(true);
    auto* page = openGeneral(device, live);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ui()->checkBox_crop->isEnabled());
    EXPECT_FALSE(page->ui()->label_W->isEnabled());
    EXPECT_EQ(page->ui()->label_resolutionValue->text(), QStringLiteral("1920x1080@60Hz"));

    select({dark});
    EXPECT_FALSE(page->ui()->checkBox_crop->isEnabled());
    EXPECT_FALSE(page->ui()->enabledButton->isEnabled());
    EXPECT_FALSE(page->ui()->pushButton->isEnabled());
    EXPECT_FALSE(page->ui()->label_W->isEnabled());
    EXPECT_EQ(page->ui()->label_resolutionValue->text(), QStringLiteral("No Signal"));

    select({live});
    emit page->ui()->widget->sig_Lock(true);
    EXPECT_TRUE(live->getLockEnable());
    emit page->ui()->widget->sig_Lock(false);
    EXPECT_FALSE(live->getLockEnable());
}

// The capacity shown is the input connector's, "SL" for any mode without a name of its own.
TEST_F(GeneralPageTest, theCapacityNamesTheConnectorsMode)
{
    auto device = makeDevice({{0}});
    const auto input = device->findInput(0);
    auto* page = openGeneral(device, input);
    ASSERT_TRUE(page);
    const std::pair<Model::CapacityMode, const char*> modes[] = {
        {Model::DL, "DL"}, {Model::K4, "4K"}, {Model::InvalidCapacity, "SL"}, {Model::SL, "SL"}};
    for (const auto& mode : modes) {
        input->getConnectors().first()->setCapacityMode(mode.first);
        page->slot_selectedInputsChanged();
        EXPECT_EQ(page->ui()->label_capValue->text(), QLatin1String(mode.second)) << mode.second;
    }
}

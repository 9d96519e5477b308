// The General page of the input pop-up: the crop under the aspect lock and the crop
// switch without a device to send to.
#include "lindorfixture.h"

#include "inputsupplementgeneral.h"
#include "inputsupplementwidget.h"
#include "ui_inputgeneralcontent.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/supplememtinterceptwidget.h>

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
        QTest::qWait(5);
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

// The device property page: what its sync, reset and power groups send and show, the
// basic information it shows of the device, and the octet fields' select-all on click.
#include "devicesupplement.h"
#include "popupframe.h"
#include <shippedtheme.h>

#include <demodevice.h>
#include <modelfixture.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <control/testing/script.h>
#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Braskel::Internal;

namespace {

class DeviceSupplementGapsTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        m_answer = QMessageBox::Yes;
        Zelk::Widgets::testing::setAutoAnswer([this](const Zelk::Widgets::testing::BoxInfo& box) {
            return int(box.buttons & QMessageBox::Yes ? m_answer : QMessageBox::Ok);
        });
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        auto contents = Model::testing::makeDemoDevice();
        contents->setName(QStringLiteral("Alpha"));
        contents->setIPAddress(QStringLiteral("192.168.0.11"));
        contents->setNetMask(QStringLiteral("255.255.255.0"));
        contents->setGateWay(QStringLiteral("192.168.0.1"));
        m_device = control::testing::readIntoList(contents);
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_host = new supplementwidget;
        m_page = m_host->page();
        m_page->shutDownWaitMs = m_page->restartWaitMs = m_page->resetWaitMs = 100;
        m_popup = std::make_unique<braskeltest::PopupFrame>(m_host);
        m_host->enterWindow();
        control::CallRecorder::instance()->clear();
    }

    void TearDown() override
    {
        m_popup.reset();
        delete m_host;
        control::CallRecorder::instance()->resetHandler();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // The page shows the device afresh, as on the next opening of the pop-up.
    void reopen()
    {
        m_host->leaveWindow();
        m_host->enterWindow();
    }

    static std::vector<control::CallRecord> deviceCalls()
    {
        std::vector<control::CallRecord> out;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (call.modelClass == "Model::Device")
                out.push_back(call);
        return out;
    }

    static std::vector<int> keysOf(const control::CallRecord& call)
    {
        std::vector<int> keys;
        for (const auto& value : call.values)
            keys.push_back(value.key);
        return keys;
    }

    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }

    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    std::shared_ptr<Model::Device> m_device;
    supplementwidget* m_host = nullptr;
    std::unique_ptr<braskeltest::PopupFrame> m_popup;
    DeviceSupplement* m_page = nullptr;
};

TEST(DeviceSupplementAddressRules, theFirstAndLastPartBoundsOfAnAddress)
{
    for (const char* ip : {"1.0.0.2", "223.255.255.254", "126.1.1.2", "128.1.1.2"}) {
        EXPECT_TRUE(DeviceSupplement::isValidIPAddress(ip)) << ip;
    }
    for (const char* ip : {"10.0.0.1", "255.1.1.2", "192.168.1"}) {
        EXPECT_FALSE(DeviceSupplement::isValidIPAddress(ip)) << ip;
    }
}

// Without an active device the page is emptied and disabled, and none of its actions
// sends anything or asks anything.
TEST_F(DeviceSupplementGapsTest, withoutAnActiveDeviceNoActionSendsOrAsks)
{
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    QCoreApplication::processEvents(); // the device change reaches the page queued
    EXPECT_FALSE(m_page->scrollAreaWidgetContents->isEnabled());
    EXPECT_TRUE(m_page->lineedit_name->text().isEmpty());
    EXPECT_TRUE(m_page->lineEdit_ip->text().isEmpty());
    EXPECT_TRUE(m_page->label_mac->text().isEmpty());
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), -1);

    m_page->lineedit_name->setText(QStringLiteral("Gamma"));
    m_page->lineEdit_ip->setText(QStringLiteral("192.168.0.30"));
    m_page->lineEdit_mask->setText(QStringLiteral("255.255.255.0"));
    m_page->lineEdit_gateway->setText(QStringLiteral("192.168.0.1"));
    m_page->checkBox_genlock->setChecked(true);
    const struct
    {
        const char* name;
        std::function<void()> action;
    } actions[] = {
        {"rename", [&] { m_page->slot_rename(); }},
        {"network", [&] { m_page->slot_internetSettingChanged(); }},
        {"sync", [&] { m_page->slot_syncApply(); }},
        {"restart", [&] { m_page->slot_restart(0); }},
        {"reset", [&] { m_page->slot_applyResore(); }},
        {"input picker", [&] { m_page->showInputSelected(); }},
        {"picked connector", [&] { m_page->slot_connectSelected(1, 2); }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.name);
        a.action();
        EXPECT_TRUE(deviceCalls().empty());
        EXPECT_TRUE(boxTexts().isEmpty());
    }
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), -1);
}

// A power or reset question answered No sends nothing; Yes sends the chosen order.
TEST_F(DeviceSupplementGapsTest, powerAndResetQuestionsAnsweredNoSendNothing)
{
    m_answer = QMessageBox::No;
    m_page->radioButton_ip->setChecked(true);
    m_page->slot_restart(0);
    m_page->slot_restart(1);
    m_page->slot_applyResore();
    EXPECT_TRUE(deviceCalls().empty());
    EXPECT_EQ(boxTexts(), (QStringList{"Are you sure to restart?", "Are you sure to shutdown?",
                                       "Are you sure to reset (Save IP)?"}));
    EXPECT_FALSE(m_page->isBusy());
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());

    // The same presses answered Yes: restart 0 and shut-down 1 as the power order. The
    // server lists the device, so it stays online after the restart's wait.
    m_answer = QMessageBox::Yes;
    const control::testing::ListedDevice listed(m_device->getIPAddress(), m_device->getSN());
    m_page->slot_restart(0);
    m_page->slot_restart(1);
    const auto calls = deviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(calls[i].valueOf(Model::Device::ShutDownKey)) << i;
        EXPECT_EQ(int(calls[i].valueOf(Model::Device::ShutDownKey)->value.cast<Model::Device::DeviceShutDownType>()), i);
    }
}

// While the page waits for the device to come back at its new address, a power, reset or
// sync press, or a second network apply, sends nothing.
TEST_F(DeviceSupplementGapsTest, aPressDuringTheNetworkWaitSendsNoSecondOrder)
{
    m_page->networkWaitMs = 300;
    bool pressed = false;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        for (const auto& record : records)
            if (record.valueOf(Model::Device::NetMask) && !pressed)
                QTimer::singleShot(0, [&] {
                    pressed = true;
                    m_page->slot_restart(0);
                    m_page->slot_internetSettingChanged();
                    m_page->slot_applyResore();
                    m_page->slot_syncApply();
                });
        return true;
    });
    m_page->lineEdit_mask->setText(QStringLiteral("255.255.0.0"));
    m_page->slot_internetSettingChanged();
    control::CallRecorder::instance()->resetHandler();
    EXPECT_TRUE(pressed) << "the press came during the wait";
    const auto calls = deviceCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(keysOf(calls[0]), std::vector<int>{Model::Device::NetMask});
    EXPECT_FALSE(m_page->isBusy());
}

// The sync apply sends whether sync is on and, when on, the kind and the chosen input;
// a mode the device refused gives way to the device's own.
TEST_F(DeviceSupplementGapsTest, aSyncApplySendsTheChosenModeAndInput)
{
    const auto input = m_device->findInput(uchar(1), uchar(2));
    ASSERT_TRUE(input.data());
    const int key = int(input.data()->getKeyNo());
    m_device->setGenlockEnabled(true);
    m_device->setGenLockValue(Model::Device::GenLock);
    reopen();

    m_page->slot_syncApply();
    m_page->radioButton_input->click();
    m_page->slot_connectSelected(1, 2);
    m_page->slot_syncApply();
    auto calls = deviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(keysOf(calls[0]), (std::vector<int>{Model::Device::GenlockEnable, Model::Device::GenlockValue}));
    EXPECT_TRUE(calls[0].valueOf(Model::Device::GenlockEnable)->value.cast<bool>());
    EXPECT_EQ(calls[0].valueOf(Model::Device::GenlockValue)->value.cast<Model::Device::GenLockEnum>(),
              Model::Device::GenLock);
    EXPECT_EQ(keysOf(calls[1]), (std::vector<int>{Model::Device::GenlockEnable, Model::Device::GenlockValue,
                                                  Model::Device::SyncInputKey}));
    EXPECT_EQ(calls[1].valueOf(Model::Device::GenlockValue)->value.cast<Model::Device::GenLockEnum>(),
              Model::Device::SyncInput);
    EXPECT_EQ(int(calls[1].valueOf(Model::Device::SyncInputKey)->value.cast<uchar>()), key);
    EXPECT_EQ(m_page->toolbutton_input->text(), input.data()->getName());
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), key);

    // With no input chosen nothing is sent.
    control::CallRecorder::instance()->clear();
    m_device->setSyncInpurID(uchar(200));
    reopen();
    ASSERT_EQ(m_page->toolbutton_input->property("input").toInt(), -1);
    m_page->radioButton_input->click();
    m_page->slot_syncApply();
    EXPECT_EQ(boxTexts(), QStringList{"please select an input source!"});
    EXPECT_TRUE(deviceCalls().empty());

    // A refused change: the page shows the device's genlock again.
    m_device->setGenLockValue(Model::Device::GenLock);
    reopen();
    control::testing::Script script;
    script.when(control::testing::Match().api(control::Api::Update).modelClass("Model::Device")).refuse("Refused");
    m_page->radioButton_input->click();
    m_page->slot_connectSelected(1, 2);
    m_page->slot_syncApply();
    EXPECT_EQ(deviceCalls().size(), 1u);
    EXPECT_TRUE(m_page->radioButton_genlock->isChecked());
    EXPECT_FALSE(m_page->toolbutton_input->isEnabled());
}

// The sync group shows the device's mode; the Enabled caption toggles the check box, and
// the radio buttons and the input button follow it.
TEST_F(DeviceSupplementGapsTest, theSyncGroupShowsTheDevicesModeAndFollowsItsControls)
{
    const auto input = m_device->findInput(uchar(1), uchar(2));
    ASSERT_TRUE(input.data());
    const int key = int(input.data()->getKeyNo());
    m_device->setGenlockEnabled(true);
    m_device->setGenLockValue(Model::Device::SyncInput);
    m_device->setSyncInpurID(uchar(key));
    reopen();
    EXPECT_TRUE(m_page->checkBox_genlock->isChecked());
    EXPECT_TRUE(m_page->radioButton_input->isChecked());
    EXPECT_FALSE(m_page->radioButton_genlock->isChecked());
    EXPECT_TRUE(m_page->radioButton_genlock->isEnabled());
    EXPECT_TRUE(m_page->toolbutton_input->isEnabled());
    EXPECT_EQ(m_page->toolbutton_input->text(), input.data()->getName());
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), key);
    m_popup->frame()->grab().save(tiventest::testOutputFile("braskel", "property-sync-input.png"));

    m_page->pushButton_6->click();
    EXPECT_FALSE(m_page->checkBox_genlock->isChecked());
    EXPECT_FALSE(m_page->radioButton_genlock->isEnabled());
    EXPECT_FALSE(m_page->radioButton_input->isEnabled());
    EXPECT_FALSE(m_page->toolbutton_input->isEnabled());
    m_page->pushButton_6->click();
    EXPECT_TRUE(m_page->checkBox_genlock->isChecked());
    EXPECT_TRUE(m_page->radioButton_input->isEnabled());
    EXPECT_TRUE(m_page->toolbutton_input->isEnabled());
    m_page->radioButton_genlock->click();
    EXPECT_FALSE(m_page->toolbutton_input->isEnabled());
    m_page->radioButton_input->click();
    EXPECT_TRUE(m_page->toolbutton_input->isEnabled());

    // A language change keeps the sync input's name on the button.
    m_page->toolbutton_input->setText(QString());
    m_host->retranslateUi();
    EXPECT_EQ(m_page->toolbutton_input->text(), input.data()->getName());

    m_device->setGenlockEnabled(false);
    m_device->setGenLockValue(Model::Device::GenLock);
    reopen();
    EXPECT_FALSE(m_page->checkBox_genlock->isChecked());
    EXPECT_TRUE(m_page->radioButton_genlock->isChecked());
    EXPECT_FALSE(m_page->radioButton_genlock->isEnabled());
    EXPECT_FALSE(m_page->radioButton_input->isEnabled());
    EXPECT_FALSE(m_page->toolbutton_input->isEnabled());
}

TEST_F(DeviceSupplementGapsTest, basicInformationShowsWhatTheDeviceReports)
{
    const struct
    {
        const char* firmware;
        const char* shown;
    } rows[] = {{"1.2.3", "V1.2.3"}, {"", ""}};
    for (const auto& row : rows) {
        m_device->setFirmwareVersion(Model::s_FirmwareVersion{QString::fromLatin1(row.firmware)});
        reopen();
        EXPECT_EQ(m_page->label_hardware->text(), QString::fromLatin1(row.shown)) << row.firmware;
    }
    EXPECT_EQ(m_page->lineedit_name->text(), "Alpha");
    EXPECT_EQ(m_page->label_mac->text(), m_device->getMAC());
    EXPECT_FALSE(m_page->label_mac->text().isEmpty());
    EXPECT_EQ(m_page->label_preset->text(), QString::number(m_device->getPresets().size()));
    EXPECT_EQ(m_page->lineEdit_mask->text(), "255.255.255.0");
    EXPECT_EQ(m_page->lineEdit_gateway->text(), "192.168.0.1");

    // In the pop-up every value shows whole: its label is as wide as its text and lies
    // inside the visible part of the page.
    m_device->setFirmwareVersion(Model::s_FirmwareVersion{QStringLiteral("1.2.3")});
    reopen();
    m_page->layout()->activate();
    QWidget* viewport = m_page->scrollArea->viewport();
    for (QLabel* value : {m_page->label_hardware, m_page->label_screen, m_page->label_preset, m_page->label_mac,
                          m_page->label_layer}) {
        ASSERT_FALSE(value->text().isEmpty()) << value->objectName().toStdString();
        EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()))
            << value->text().toStdString();
        const QRect shown(value->mapTo(viewport, QPoint(0, 0)), value->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << value->text().toStdString();
    }
    m_popup->frame()->grab().save(tiventest::testOutputFile("braskel", "property-values.png"));
}

// The first click into an octet field, and the first after the focus left one, selects
// its text; a further click only places the cursor.
TEST_F(DeviceSupplementGapsTest, aClickIntoAnOctetFieldSelectsItOnceAfterFocusLeft)
{
    QLineEdit* field = m_page->lineEdit_gateway->fields().value(0);
    ASSERT_TRUE(field);
    ASSERT_FALSE(field->text().isEmpty());
    auto clickSelects = [&] {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(2, field->height() / 2));
        QCoreApplication::processEvents();
        return field->selectedText() == field->text();
    };
    EXPECT_TRUE(clickSelects());
    EXPECT_FALSE(clickSelects());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
    EXPECT_TRUE(clickSelects());
}

// The pop-up opened with no active device shows an empty, disabled page.
TEST_F(DeviceSupplementGapsTest, openingWithoutAnActiveDeviceShowsAnEmptyDisabledPage)
{
    m_host->leaveWindow();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    m_host->enterWindow();
    EXPECT_FALSE(m_page->scrollAreaWidgetContents->isEnabled());
    EXPECT_TRUE(m_page->lineEdit_ip->text().isEmpty());
    EXPECT_EQ(m_page->toolbutton_input->text(), "Input");
}

// A page that was left no longer follows the device and sends nothing; entered again it
// shows the device as it is now.
TEST_F(DeviceSupplementGapsTest, aLeftPageIgnoresDeviceChangesUntilEnteredAgain)
{
    m_page->slot_rename(); // the unchanged name: nothing sent, the page listens to the device
    ASSERT_TRUE(deviceCalls().empty());
    m_host->leaveWindow();
    m_device->setIPAddress(QStringLiteral("192.168.0.42"));
    emit m_device->signal_ModelChanged();
    EXPECT_EQ(m_page->lineEdit_ip->text(), "192.168.0.11");
    m_page->lineEdit_mask->setText(QStringLiteral("255.255.0.0"));
    m_page->slot_internetSettingChanged();
    EXPECT_TRUE(deviceCalls().empty());
    m_host->enterWindow();
    EXPECT_EQ(m_page->lineEdit_ip->text(), "192.168.0.42");
}

// The page entered twice in a row, by the mode and by the pop-up, follows its controls
// once: one click on Apply sends one record.
TEST_F(DeviceSupplementGapsTest, aPageEnteredTwiceSendsEachApplyOnce)
{
    m_host->enterWindow();
    if (!m_page->checkBox_genlock->isChecked())
        m_page->checkBox_genlock->click();
    m_page->radioButton_genlock->click();
    m_page->pushButton_applySync->click();
    EXPECT_EQ(deviceCalls().size(), 1u);
}

// Another device's change leaves the name the user is typing alone; the active
// device's change shows that device's name.
TEST_F(DeviceSupplementGapsTest, onlyTheActiveDevicesChangeRefreshesTheNameField)
{
    auto contents = Model::testing::makeDemoDevice();
    contents->setName(QStringLiteral("Beta"));
    contents->setIPAddress(QStringLiteral("192.168.0.12"));
    const auto other = control::testing::readIntoList(contents);
    ASSERT_TRUE(m_page->isVisible());
    m_page->lineedit_name->setFocus();
    QTest::keyClick(m_page->lineedit_name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(m_page->lineedit_name, QStringLiteral("Typed"));
    emit Model::DeviceList::instance()->signalDeviceModelChanged(other);
    EXPECT_EQ(m_page->lineedit_name->text(), "Typed");
    emit Model::DeviceList::instance()->signalDeviceModelChanged(m_device);
    EXPECT_EQ(m_page->lineedit_name->text(), "Alpha");
}

} // namespace

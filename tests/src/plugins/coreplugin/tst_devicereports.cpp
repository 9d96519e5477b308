// What the main window makes of the device reports and of the active device: the
// status-bar texts of failed and partly failed operations, the count of listed devices
// the model does not hold, the end of a take, reads with and without an active device,
// and how often the pages hear of new echo frames.
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>

#include "mainwindow.h"

#include <messagecapture.h>

#include <control/controldatamanage.h>
#include <control/controlunit.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QImage>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Core;
using namespace Core::Internal;
using Zelk::ExtensionSystem::PluginManager;
namespace ZW = Zelk::Widgets;

namespace {

class DeviceReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_settings);
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        ZW::testing::clearRecordedBoxes();
        Model::DeviceList::instance()->clear();
        m_window = new MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    void TearDown() override
    {
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
        delete m_window;
        ZW::testing::setAutoAnswer(nullptr);
        delete m_settings;
    }

    static ControlStruct::ST_OperationRes report(int type, int error, int sub = 0, int special = 0)
    {
        ControlStruct::ST_OperationRes r;
        r.m_nOperType = type;
        r.m_nResType = ControlEnum::ORT_Success;
        r.m_nErrorCode = error;
        r.m_nSubOperType = sub;
        r.m_nSpecialOperType = special;
        return r;
    }

    // A device of the model at that address, as the device file leaves it: offline.
    static std::shared_ptr<Model::Device> offlineDevice(const QString& ip)
    {
        auto device = std::make_shared<Model::Device>();
        device->setIPAddress(ip);
        return Model::DeviceList::instance()->append(device);
    }

    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    MainWindow* m_window = nullptr;
};

QString typeText(int type)
{
    return ControlUnit::optTypeToString(type);
}

QString errorText(ControlEnum::enum_ErrorCode code)
{
    return ControlUnit::errorCodeToString(code);
}

// A time-out is told in white, as a note; a device in a special mode names that mode;
// reports about device lists leave the bar alone, also as secondary type.
TEST_F(DeviceReports, partlyFailedAndSpecialModeOperationsHaveTheirOwnStatusBarTexts)
{
    using namespace ControlEnum;
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    struct Case
    {
        const char* name;
        ControlStruct::ST_OperationRes result;
        QString text; // empty: the bar keeps its message
        QColor colour;
    };
    const Case cases[] = {
        {"a time-out with a secondary type", report(OT_DeviceUpdate, EC_Timeout, OT_DeviceQuery),
         typeText(OT_DeviceUpdate) + "," + errorText(EC_Timeout) + "(" + typeText(OT_DeviceQuery) + ")", white},
        {"a time-out alone", report(OT_DeviceUpdate, EC_Timeout),
         typeText(OT_DeviceUpdate) + "," + errorText(EC_Timeout), white},
        {"a device in a special mode", report(OT_DeviceSpecialMode, EC_SpecialModeRefused, OT_DeviceQuery, SOT_Upgrade),
         typeText(OT_DeviceSpecialMode) + ", failure reason: device " + ControlUnit::optSpecialOperTypeToString(SOT_Upgrade)
             + " " + errorText(EC_SpecialModeRefused) + " 3054(" + typeText(OT_DeviceQuery) + ")",
         red},
        {"a refusal", report(OT_DeviceUpdate, EC_Refused),
         typeText(OT_DeviceUpdate) + ", failure reason: " + errorText(EC_Refused) + " 9000", red},
        {"a success with warnings", report(OT_DeviceUpdate, EC_SuccessWithWarning), typeText(OT_DeviceUpdate), white},
        {"a device list report as secondary type", report(OT_DeviceUpdate, EC_Refused, OT_DeviceAutoReport), QString(),
         white},
    };
    QStatusBar* bar = ICore::statusBar();
    for (const Case& c : cases) {
        ICore::showNormalStatusBarMsg("keep", 0);
        m_window->slot_NotifyCompletedApply(c.result);
        EXPECT_EQ(bar->currentMessage(), c.text.isEmpty() ? QString("keep") : c.text) << c.name;
        EXPECT_EQ(bar->palette().color(QPalette::WindowText), c.colour) << c.name;
    }
}

// The server lists two devices, the model holds one of them: one is not added. A device
// list report counts again.
TEST_F(DeviceReports, listedDevicesTheModelDoesNotHoldAreCounted)
{
    ASSERT_EQ(ControlDataManage::getDevicesCount(), 0);
    const control::testing::ListedDevice first(QStringLiteral("10.3.0.1"), QString());
    const control::testing::ListedDevice second(QStringLiteral("10.3.0.2"), QString());
    offlineDevice(QStringLiteral("10.3.0.1"));
    EXPECT_EQ(m_window->notAddedDeviceNumber(), 1u);
    EXPECT_EQ(m_window->knownDevicesCount(), 2);
    EXPECT_EQ(ICore::notAddedDeviceNumber(), 1);

    offlineDevice(QStringLiteral("10.3.0.2"));
    EXPECT_EQ(m_window->notAddedDeviceNumber(), 0u);
    {
        const control::testing::ListedDevice third(QStringLiteral("10.3.0.3"), QString());
        m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_DeviceListRefresh, ControlEnum::EC_Success));
        EXPECT_EQ(m_window->knownDevicesCount(), 3);
        EXPECT_EQ(m_window->notAddedDeviceNumber(), 1u);
    }
    EXPECT_EQ(m_window->notAddedDeviceNumber(), 0u);
}

// Started with no device online, the window reads once when the first device list report
// names a device; reports of an empty list before it do not use that read up.
TEST_F(DeviceReports, theFirstOnlineReadWaitsForAListedDevice)
{
    m_window->initControl();
    Model::testing::MessageCapture log;
    const auto reads = [&log] { return log.countContaining(QtInfoMsg, "one device online, need refresh"); };
    ASSERT_EQ(ControlDataManage::getDevicesCount(), 0);
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_DeviceListRefresh, ControlEnum::EC_Success));
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_DeviceAutoReport, ControlEnum::EC_Success));
    EXPECT_EQ(reads(), 0);
    const control::testing::ListedDevice listed(QStringLiteral("10.3.0.11"), QString());
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_DeviceAutoReport, ControlEnum::EC_Success));
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_DeviceListRefresh, ControlEnum::EC_Success));
    EXPECT_EQ(reads(), 1);
    m_window->aboutToShutdown();
}

TEST_F(DeviceReports, theTakeReportEndsTheTakeOfTheActiveDevice)
{
    // Without an active device the report changes nothing.
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_TakeFinished, ControlEnum::EC_Success));
    const auto device = offlineDevice(QStringLiteral("10.3.0.4"));
    const auto other = offlineDevice(QStringLiteral("10.3.0.5"));
    Model::object_brige::instance()->setActiveDevice(device);
    device->startTake();
    other->startTake();
    ASSERT_TRUE(device->isTaking());
    m_window->slot_NotifyCompletedApply(report(ControlEnum::OT_TakeFinished, ControlEnum::EC_Success));
    EXPECT_FALSE(device->isTaking());
    EXPECT_TRUE(other->isTaking()) << "only the active device's take ends";
}

// Sync device data without an active device reads nothing and leaves no waiting dialog.
TEST_F(DeviceReports, readingWithoutAnActiveDeviceDoesNothing)
{
    offlineDevice(QStringLiteral("10.3.0.8"));
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    m_window->slot_ReadCurrentDeviceData();
    EXPECT_FALSE(m_window->getReadDeviceDataStatus());
    EXPECT_FALSE(m_window->waitingDialog()->isVisible());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}

// Every device that comes online while it is the active one is followed (and read when it
// syncs by itself), not only the first: the guard against nested reads is given back.
TEST_F(DeviceReports, eachActiveDeviceComingOnlineIsFollowed)
{
    Model::testing::MessageCapture log;
    int followed = 0;
    for (const QString ip : {QStringLiteral("10.3.0.9"), QStringLiteral("10.3.0.10")}) {
        SCOPED_TRACE(ip.toStdString());
        const auto device = offlineDevice(ip);
        Model::object_brige::instance()->setActiveDevice(device);
        const control::testing::ListedDevice listed(ip, QString());
        auto contents = std::make_shared<Model::Device>();
        contents->setIPAddress(ip);
        ASSERT_EQ(control::testing::readIntoList(contents), device);
        ASSERT_TRUE(device->getDeviceOnlineFlag());
        EXPECT_TRUE(m_window->isActiveDeviceOnline());
        ++followed;
        EXPECT_EQ(log.countContaining(QtDebugMsg, "Device online state changed online"), followed);
    }
}

// While the active device is offline the pages are refreshed once after each change,
// then no more; while it is online every echo picture refreshes them. Without an active
// device an echo picture is dropped.
TEST_F(DeviceReports, pagesHearOfEchoFramesOnceAfterAChangeWhileOfflineAndAlwaysWhileOnline)
{
    Model::object_brige* hub = Model::object_brige::instance();
    QSignalSpy pages(ICore::instance(), &ICore::inputVideoImageCopyFinished);
    const auto framesReady = [this, &pages](int times) {
        pages.clear();
        for (int i = 0; i < times; ++i)
            emit m_window->inputVideoImageCopyFinished();
        return pages.count();
    };

    const auto offline = offlineDevice(QStringLiteral("10.3.0.6"));
    hub->setActiveDevice(offline);
    ASSERT_FALSE(offline->getDeviceOnlineFlag());
    EXPECT_FALSE(m_window->isActiveDeviceOnline());
    EXPECT_EQ(framesReady(3), 1);

    std::shared_ptr<Model::Device> online;
    {
        const control::testing::ListedDevice listed(QStringLiteral("10.3.0.7"), QString());
        auto contents = std::make_shared<Model::Device>();
        contents->setIPAddress(QStringLiteral("10.3.0.7"));
        online = control::testing::readIntoList(contents);
    }
    ASSERT_TRUE(online);
    ASSERT_TRUE(online->getDeviceOnlineFlag());
    hub->setActiveDevice(online);
    EXPECT_TRUE(m_window->isActiveDeviceOnline());
    EXPECT_EQ(framesReady(3), 3);

    hub->setActiveDevice(std::weak_ptr<Model::Device>());
    EXPECT_FALSE(m_window->isActiveDeviceOnline());
    EXPECT_EQ(framesReady(3), 1);
    hub->setActiveDevice(offline);
    EXPECT_EQ(framesReady(2), 1);

    hub->setActiveDevice(std::weak_ptr<Model::Device>());
    QSignalSpy cut(m_window, &MainWindow::inputVideoImageCopyFinished);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    m_window->cutInputVideoFrames(picture);
    EXPECT_EQ(cut.count(), 0);
    EXPECT_TRUE(m_window->echoFrameKeys().isEmpty());
}

} // namespace

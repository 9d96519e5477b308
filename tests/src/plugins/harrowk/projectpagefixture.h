#pragma once
// The project file page on its own: the shipped theme, a Documents folder of the test's
// own, no device files left by an earlier test, message boxes answered as a user does,
// and the demo device found offline or read online.

#include "harrowktestsupport.h"
#include <shippedtheme.h>

#include <engineerdocbackup.h>
#include <engineerdocoperwidget.h>

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>

#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <optional>

namespace harrowktest {

// Runs the event loop until the condition holds (bounded).
inline bool eventually(const std::function<bool()>& condition, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The text of the last message box shown, empty when none was.
inline QString lastBox()
{
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

// The demo device as found offline: in the device list and active.
inline std::shared_ptr<Model::Device> activeOfflineDemoDevice()
{
    auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    return device;
}

// The active offline demo device, its pictures in its folder as an export needs them.
inline std::shared_ptr<Model::Device> offlineDeviceWithPictures()
{
    auto device = activeOfflineDemoDevice();
    Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize();
    const QString pictures = Harrowk::Internal::EngineerDocBackup::deviceFolderPath(device->getIPAddress());
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QDir().mkpath(pictures + "BKG");
    QDir().mkpath(pictures + "LOGO");
    picture.save(pictures + "BKG/BKG_0.png");
    picture.save(pictures + "LOGO/LOGO_0.png");
    return device;
}

// The demo device as found and read by the control layer, made active once it is online;
// the caller checks that it is.
inline std::shared_ptr<Model::Device> activeOnlineDemoDevice()
{
    auto device = control::testing::readIntoList(Model::testing::makeDemoDevice());
    if (device && device->getDeviceOnlineFlag())
        Model::object_brige::instance()->setActiveDevice(device);
    return device;
}

class ProjectPageFixture : public Model::testing::ModelFixture
{
protected:
    using EngineerDocOperWidget = Harrowk::Internal::EngineerDocOperWidget;

    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        m_documents.emplace();
        ASSERT_TRUE(m_documents->isValid());
        QDir(Core::ICore::deviceConfigFilePath()).removeRecursively();
        m_answers.emplace();
        Zelk::Widgets::testing::clearRecordedBoxes();
    }
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        m_answers.reset();
        ModelFixture::TearDown();
        m_documents.reset();
    }

    static void waitForScan(EngineerDocOperWidget& page)
    {
        QSignalSpy spy(&page, &EngineerDocOperWidget::projectTableUpdated);
        page.slot_projectFilesChanged();
        ASSERT_TRUE(spy.wait(10000));
        // Earlier scans may still report; wait until the last one has.
        while (spy.wait(200)) {
        }
    }

    // The page on the active device, its reads of the device done at once.
    static void initWithSyncDone(EngineerDocOperWidget& page)
    {
        page.initDevice();
        page.setDeviceSync([](const QString&, const QString&) { return 0; });
    }

    // Each device call goes to the answer, one at a time: the runs call from their worker
    // threads. The answer is the device's (false refuses the call).
    void answerDeviceCalls(std::function<bool(const control::CallRecord&)> answer)
    {
        control::CallRecorder::instance()->setHandler(
            [this, answer = std::move(answer)](std::vector<control::CallRecord>& records, QString&) {
                QMutexLocker lock(&m_callsMutex);
                return answer(records.front());
            });
    }

    std::optional<OwnDocuments> m_documents;
    std::optional<BoxAnswers> m_answers;
    QMutex m_callsMutex;
};

} // namespace harrowktest

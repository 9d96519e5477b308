/*
 * Tests derive from the fixture and act on shared state: the active device, the automatic box
 * answers and the call record. SetUp prepares all three, and the static helpers read the boxes and
 * the record back. The record is emptied last, so a test body sees no requests from the set-up
 * before it.
 */
#pragma once
// The demo device as the active device, online and ready as the control layer's read of
// it leaves it, every message box answered, and the call record read as short lines.

#include "modelfixture.h"

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

namespace vorreltest {

namespace ZW = Zelk::Widgets;

class VorrelFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(device && device->getDeviceOnlineFlag());
        Model::object_brige::instance()->setActiveDevice(device);
        ZW::testing::clearRecordedBoxes();
        // The handler reads answer when a box asks, so a test can change the reply midway. A box
        // without a Yes button gets Ok, even while answer is No.
        ZW::testing::setAutoAnswer([this](const ZW::testing::BoxInfo& box) {
            return int(box.buttons & QMessageBox::Yes ? answer : QMessageBox::Ok);
        });
        control::CallRecorder::instance()->setCapacity(100000);
        control::CallRecorder::instance()->clear();
    }
    void TearDown() override
    {
        // The handler captured this fixture, so it must not outlive it.
        ZW::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    // "Update Model::Output 1,4,5,6" and so on, one per request.
    static QStringList requests()
    {
        QStringList lines;
        for (const auto& call : control::CallRecorder::instance()->calls()) {
            QStringList keys;
            for (const auto& v : call.values)
                keys << QString::number(v.key);
            lines << control::apiName(call.api) + " " + call.modelClass + (keys.isEmpty() ? "" : " " + keys.join(','));
        }
        return lines;
    }
    // Matches by prefix, so "Update Model::Device 6" also finds a line ending in 60; -1 means no
    // match.
    static int firstIndex(const QStringList& lines, const QString& prefix)
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    }
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto& box : ZW::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }
    template<class F>
    static bool waitFor(F condition, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        // Events run between checks so that queued work can fulfil the condition; one already true
        // returns without processing any.
        while (!condition() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Checked once more, so success in the last round before the timeout still counts.
        return condition();
    }

    std::shared_ptr<Model::Device> device;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

} // namespace vorreltest

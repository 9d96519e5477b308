#pragma once
// The save key against a demo device that the server lists and a read made online and
// ready, so that a save waits for the device: the data folder in a temporary directory,
// and the message boxes and status-bar texts shown meanwhile.

#include "commandrig.h"

#include <control/testing/deviceread.h>

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace gulvartest {

struct SaveKeyRig
{
    Rig rig{false};
    QTemporaryDir dir;
    std::unique_ptr<control::testing::ListedDevice> listed;
    QStringList boxes;
    QStringList status;

    // Call under ASSERT_NO_FATAL_FAILURE.
    void start()
    {
        Rig::manager()->setDeviceConfigFilePath(dir.path() + "/Devices");
        // The server lists the device, and its read makes it online and ready.
        listed = std::make_unique<control::testing::ListedDevice>(rig.device->getIPAddress(), rig.device->getSN());
        rig.device = control::testing::readIntoList(rig.device);
        ASSERT_TRUE(rig.device);
        ASSERT_TRUE(rig.device->getDeviceOnlineFlag());
        ASSERT_EQ(rig.device->getDeviceStatus(), 1);
        rig.activate();
        QObject::connect(Rig::hub(), &Model::object_brige::signal_framelessmessageboxShowMsg, &m_context,
                         [this](int, const QString& text) {
                             boxes << text;
                             return 0;
                         });
        QObject::connect(Rig::hub(), &Model::object_brige::signal_showStatusBarMsg, &m_context,
                         [this](int, const QString& text, int) { status << text; });
    }

private:
    // Goes first, and takes the collecting connections along.
    QObject m_context;
};

} // namespace gulvartest

// Reading every listed device while the server is connected but lists none: that is no
// failure of the server, and the callback still runs.

#include "fakedeviceserver.h"

#include <modelfixture.h>

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/controlenum.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using ServerWithoutDevices = Model::testing::ModelFixture;

TEST_F(ServerWithoutDevices, readingAllDevicesOfAnEmptyListOfAConnectedServerSucceeds)
{
    testhelpers::StandInServer standIn;
    const std::string failed = standIn.start();
    ASSERT_TRUE(failed.empty()) << failed;
    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = standIn.port;
    auto client = std::make_shared<PemoServerMessageProxy>(info);
    client->initHandle();
    // The control layer is given a bare pointer while the shared_ptr here owns the client, so it
    // is taken back at the end, before the client is destroyed.
    ControlConfig::instance()->setServerProxy(client.get());
    ControlConfig::instance()->setConfigureWindowsOrMacServer(standIn.path);

    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy completed(middle, &OperationMiddleAdapter::signal_completeConnectAllController);
    ASSERT_TRUE(middle->startServer(false));
    // wait() only sees a signal emitted after it is called; the count covers one that came while
    // startServer was still running.
    ASSERT_TRUE(completed.wait(5000) || completed.count() > 0);

    // The stand-in listed one device; its own report then lists none.
    const auto listed = [] {
        ControlStruct::ST_DeviceBaseInfo device;
        return ControlDataManage::findDeviceBaseInfo(QStringLiteral("COM3"), QString(), device);
    };
    ASSERT_TRUE(listed());
    standIn.fake->reportNoDevices();
    // Each wait runs the event loop for up to 50 ms so that the new report can arrive, 5 seconds
    // in all; its result does not matter, only whether COM3 is still listed.
    for (int i = 0; i < 100 && listed(); ++i)
        completed.wait(50);
    ASSERT_FALSE(listed());
    // A lost connection could empty the list as well, so the link is checked before the empty list
    // is judged.
    ASSERT_TRUE(client->isConnectedServer());

    int callbacks = 0;
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice([&] { ++callbacks; }), ControlEnum::EC_Success);
    EXPECT_EQ(callbacks, 1);

    ControlConfig::instance()->setServerProxy(nullptr);
    ControlConfig::instance()->setConfigureWindowsOrMacServer(QString());
}

} // namespace

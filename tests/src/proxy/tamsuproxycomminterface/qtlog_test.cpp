// The client library's build of the framework reports through Qt logging.

#include "rpctestports.h"

#include "ProxyForClient.h"

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/transport/TTransportException.h>

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Qt runs an installed message handler on whichever thread logs, so the list is locked both while
// appending and while searching.
std::mutex g_mutex;
std::vector<std::pair<QtMsgType, std::string>> g_messages;

void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_messages.emplace_back(type, text.toStdString());
}

// The type must match exactly, the text only in part. The search covers all messages since the
// handler was installed, as g_messages is not emptied between the phases of the test.
bool logged(QtMsgType type, const std::string& part)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& message : g_messages) {
        if (message.first == type && message.second.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(RpcFrameworkQtBuild, startStopAndFailuresGoToQtLogging)
{
    qInstallMessageHandler(capture);
    auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
        std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForClientProcessor>(
            std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForClientNull>()),
        nullptr);
    // All ten ports are held by the run, so the first start finds none to bind and throws.
    RpcTest::PortRun run(10);
    ASSERT_TRUE(run.valid());
    Tamsu::ServerThread thread(state, false);
    thread.setPort(run.base());
    EXPECT_THROW(thread.start(), apache::thrift::transport::TTransportException);
    EXPECT_TRUE(logged(QtCriticalMsg, " thrift failed to bind on any port ..."));
    EXPECT_TRUE(logged(QtCriticalMsg, "failed to bind on server socket"));

    run.release();
    thread.setPort(run.base());
    thread.start();
    // Starting a running thread must not throw; it only leaves the warning checked next.
    thread.start();
    EXPECT_TRUE(logged(QtWarningMsg, " Server Thread is running! "));
    EXPECT_TRUE(logged(QtDebugMsg, " thrift server serve started ... port:"));
    thread.stop();
    EXPECT_TRUE(logged(QtDebugMsg, " Thrift server stopped..."));
    // A null handler gives Qt its default output back, so later tests in this process no longer
    // fill g_messages.
    qInstallMessageHandler(nullptr);
}

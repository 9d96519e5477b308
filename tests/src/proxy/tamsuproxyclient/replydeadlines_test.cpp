// How long a pending package waits for its reply: progress from the server keeps a long
// transfer alive past the deadline it was sent with.
#include "callbackserverfixture.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <tamsuproxypackage/packagerequestreaddata.h>

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

// The test process plays the server: its callback connections come from the server
// process.
class OwnProcessAsServer : public PemoServerMessageProxy
{
public:
    qint64 serverProcess() const override { return ::getpid(); }
};

class ReplyDeadlines : public testhelpers::CallbackServerFixture<OwnProcessAsServer>
{
};

// A read with no time-out of its own waits the completion margin; a progress reply half
// way renews that wait, so the read outlives its first deadline and its final reply still
// completes it.
TEST_F(ReplyDeadlines, progressRenewsAPackagesDeadline)
{
    PackageRequestReadData read(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), 4);
    read.setServerConnectionKey(QString::fromStdString(kLocalKey));
    std::atomic<int> completions{0};
    QObject::connect(&read, &PackageBase::CompleteRequestEvent, &read, [&](void *, PackageBase *) { ++completions; },
                     Qt::DirectConnection);
    m_handler->pushSendPackage(&read);

    constexpr int kMargin = TamsuProxyClientHandler::kCompletionMarginMs;
    EXPECT_FALSE(waitFor([&] { return completions.load() > 0; }, kMargin * 6 / 10));
    ST_ProtolDataDoing_Response doing;
    doing.m_rspHeader = okHeader(read.getSerialNum(), "ok");
    doing.m_process = 50;
    // Each reply on a connection of its own: the first one has been idle for long.
    ASSERT_TRUE(connectToCallbacks()->send_ProtoDataDoing_Response(doing));
    // Past the first deadline, well before the renewed one.
    EXPECT_FALSE(waitFor([&] { return completions.load() > 0; }, kMargin * 7 / 10));
    EXPECT_TRUE(m_handler->isPending(&read));

    ST_ProtolData_Response reply;
    reply.m_rspHeader = okHeader(read.getSerialNum(), "ok");
    reply.m_onePort_RspInfo.m_strDeviceKey = "dev";
    reply.m_tgcrd.m_data = "abcd";
    reply.m_tgcrd.m_validDataLength = 4;
    EXPECT_TRUE(connectToCallbacks()->send_ProtoData_Response(reply));
    ASSERT_TRUE(waitFor([&] { return completions.load() == 1; }));
    EXPECT_TRUE(read.isPackageSuccess());
    EXPECT_EQ(read.data(), QByteArray("abcd"));
    EXPECT_EQ(m_handler->pendingCount(), 0u);
}

} // namespace

// Package-to-RPC conversion, the version and key tools and the RPC outcome rule.
#include <tamsuproxyclient/requestconversion.h>
#include <tamsuproxyclient/rpccall.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Tamsu::Proxy::Client;
using apache::thrift::transport::TTransportException;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

int g_unknownTypeWarnings = 0;

std::vector<std::pair<QtMsgType, QString>> g_logLines;

void captureLogLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    g_logLines.emplace_back(type, message);
}

void countUnknownTypeWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("unknown package read or write type.")))
        ++g_unknownTypeWarnings;
}

TEST(RequestConversion, frameFieldsCarryTheAddressBytesLittleEndianAndLowBytes)
{
    PackageRequestWriteData package(QStringLiteral("dev"), 1, 2, 0, 4, 0x0102, 0x0304, 0x0506, 0, 500,
                                    QStringLiteral("3rd-proto"), false, QByteArray("\x0a\x0b\x0c", 3), 3);
    package.setDeviceType(0x1FF);
    ST_ProtolData_Request request;
    makeProtoDataRequest("client", &package, request);
    EXPECT_EQ(request.m_tgcrd.m_boardAddress, bytes({0x02, 0x01}));
    EXPECT_EQ(request.m_tgcrd.m_registerUnitAddress, bytes({0x06, 0x05, 0x04, 0x03}));
    EXPECT_EQ(static_cast<unsigned char>(request.m_tgcrd.m_deviceType), 0xFF);
    EXPECT_EQ(request.m_tgcrd.m_data, bytes({0x0a, 0x0b, 0x0c}));
    EXPECT_EQ(request.m_tgcrd.m_code, 1);
    EXPECT_EQ(request.m_requstHeader.m_label, static_cast<int>(package.getSerialNum()));
    EXPECT_EQ(request.m_requstHeader.m_strClientKey, "client");
    EXPECT_EQ(request.m_requstHeader.m_timeout, 500);
    EXPECT_EQ(request.m_onePort_RequstInfo.m_strDeviceKey, "dev");
}

TEST(RequestConversion, registrationSendsOnlyLoopbackToTheLocalHostExactly)
{
    ClientConnectInfo info;
    info.m_strClientName = "ClientProxy";
    info.m_clientIpSet = {"10.1.2.3", "192.168.1.5"};
    info.m_nListenPort = 40001;
    struct Row
    {
        std::string key;
        std::set<std::string> expected;
    } rows[] = {
        {"127.0.0.1_18951", {"127.0.0.1"}},
        {"127.0.0.12_18951", {"10.1.2.3", "192.168.1.5"}},
        {"192.168.1.20_18951", {"10.1.2.3", "192.168.1.5"}},
    };
    for (const Row &row : rows) {
        ST_Register_Request request;
        makeRegisterRequest("key", info, row.key, "V4.2.0.18", request);
        EXPECT_EQ(request.m_client_ipSet, row.expected) << row.key;
        EXPECT_EQ(static_cast<std::uint16_t>(request.m_client_port), 40001);
        EXPECT_EQ(request.m_client_version, "V4.2.0.18");
        EXPECT_TRUE(request.m_userName.empty() && request.m_password.empty());
    }
}

TEST(RequestConversion, packagelessRequestsSpecialPackagesAndCombinations)
{
    ST_ModifyComBaudRate_Request baud;
    makeModifyComBaudRateRequest("c", "dev", (1ULL << 32) + 9600, baud);
    EXPECT_EQ(baud.m_nNewBaudRate, 9600);

    ST_ReConnectAll_Request first;
    ST_ReConnectAll_Request second;
    makeReConnectAllRequest("c", first);
    makeReConnectAllRequest("c", second);
    EXPECT_NE(first.m_requstHeader.m_label, second.m_requstHeader.m_label);

    SpecialPackageRequest special(7, 3000, QStringLiteral("dev"), true);
    ST_ProtolDataStartOrEnd_Request start;
    ST_ProtolDataStartOrEnd_Request end;
    makeSpecialStartRequest("c", &special, start);
    makeSpecialEndRequest("c", &special, end);
    EXPECT_TRUE(start.__isset.m_isEnabledDeviceHeartBeat);
    EXPECT_TRUE(start.m_isEnabledDeviceHeartBeat);
    EXPECT_EQ(start.m_nStartOrEndFlag, 0);
    EXPECT_FALSE(end.__isset.m_isEnabledDeviceHeartBeat);
    EXPECT_EQ(end.m_nStartOrEndFlag, 1);

    PackageRequestReadData data(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    PackageRequestReadData file(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    file.setClientPackageType(BexEnum::ClientPackageType::file);
    PackageRequestReadData other(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    other.setClientPackageType(BexEnum::ClientPackageType::memData);
    PackageRequestCombination combination(1000, QStringLiteral("dev"));
    combination.appendPackage(&data);
    combination.appendPackage(&file);
    combination.appendPackage(&other);
    ST_CombinationPackage_Request request;
    // A file member is skipped quietly; only the member of another type is warned about.
    g_unknownTypeWarnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countUnknownTypeWarnings);
    makeCombinationPackageRequest("c", combination, request);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_unknownTypeWarnings, 1);
    ASSERT_EQ(request.m_list_requestData.size(), 1u);
    EXPECT_EQ(request.m_list_requestData.front().m_requstHeader.m_label, static_cast<int>(data.getSerialNum()));
    EXPECT_EQ(request.m_requstHeader.m_timeout, 1000);
}

TEST(TamsuProxyTools, compareVersionIsNumericPerComponent)
{
    struct Row
    {
        const char *a;
        const char *b;
        int expected;
    } rows[] = {
        {"4.1.43.0", "4.1.43.0", 0}, {"4.2.0.0", "4.1.43.0", 1}, {"4.1.5.0", "4.1.43.0", -1},
        {"4.1.43", "4.1.43.0", 0},   {"4.1.043.0", "4.1.43.0", 0}, {"4.1.42.9", "4.1.43.0", -1},
        {"9", "4.1.43.0", 1},        {"4.1.x.0", "4.1.43.0", 2},  {"", "4.1.43.0", 2},
        {"4..1", "4.1.43.0", 2},     {"4.1.43.0.1", "4.1.43.0", 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TamsuProxyTools::compareVersion(row.a, row.b), row.expected) << row.a << " vs " << row.b;
    EXPECT_TRUE(TamsuProxyTools::isVaildServerVersion(QStringLiteral("4.2.0.21")));
    EXPECT_TRUE(TamsuProxyTools::isVaildServerVersion(QStringLiteral("4.1.43")));
    EXPECT_FALSE(TamsuProxyTools::isVaildServerVersion(QStringLiteral("4.1.42.9")));
    EXPECT_FALSE(TamsuProxyTools::isVaildServerVersion(QStringLiteral("4.1.9")));
    EXPECT_FALSE(TamsuProxyTools::isVaildServerVersion(QStringLiteral("abc")));
    EXPECT_FALSE(TamsuProxyTools::isVaildServerVersion(QString()));
}

TEST(TamsuProxyTools, keysSplitAndFreePort)
{
    EXPECT_EQ(TamsuProxyTools::createServerConnectionKey("127.0.0.1", 18951), "127.0.0.1_18951");
    EXPECT_EQ(TamsuProxyTools::createServerConnectionKey("", 18951), "");
    EXPECT_EQ(TamsuProxyTools::createServerConnectionKey("127.0.0.1", 0), "");
    EXPECT_EQ(TamsuProxyTools::connectionKeyHost("127.0.0.12_18951"), "127.0.0.12");
    EXPECT_EQ(TamsuProxyTools::split("1.2.3", ".").size(), 3u);
    EXPECT_EQ(TamsuProxyTools::split("", "."), std::vector<std::string>{""});
    EXPECT_EQ(TamsuProxyTools::split("a..b", "."), (std::vector<std::string>{"a", "", "b"}));
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    ASSERT_TRUE(TamsuProxyTools::getAvailableListenPort(first));
    ASSERT_TRUE(TamsuProxyTools::getAvailableListenPort(second));
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
}

TEST(RpcOutcomeRule, exceptionClassDecidesSentOrFailed)
{
    using apache::thrift::TApplicationException;
    using apache::thrift::TException;
    using apache::thrift::protocol::TProtocolException;
    struct Row
    {
        std::exception_ptr error;
        bool protocolFails;
        bool sent;
        const char *className;
        QtMsgType level;
    } rows[] = {
        {std::make_exception_ptr(TTransportException(TTransportException::TIMED_OUT)), false, true, "TTransportException", QtCriticalMsg},
        {std::make_exception_ptr(TTransportException(TTransportException::END_OF_FILE)), false, true, "TTransportException", QtCriticalMsg},
        {std::make_exception_ptr(TTransportException(TTransportException::NOT_OPEN)), false, false, "TTransportException", QtCriticalMsg},
        {std::make_exception_ptr(TTransportException(TTransportException::UNKNOWN)), false, false, "TTransportException", QtCriticalMsg},
        {std::make_exception_ptr(TProtocolException(TProtocolException::INVALID_DATA)), false, true, "TProtocolException", QtWarningMsg},
        {std::make_exception_ptr(TProtocolException(TProtocolException::INVALID_DATA)), true, false, "TProtocolException", QtWarningMsg},
        {std::make_exception_ptr(TApplicationException("x failed: unknown result")), false, false, "TApplicationException", QtCriticalMsg},
        {std::make_exception_ptr(TException("other")), false, false, "TException", QtCriticalMsg},
        {std::make_exception_ptr(std::runtime_error("std")), false, false, "exception", QtCriticalMsg},
    };
    const QtMessageHandler previous = qInstallMessageHandler(captureLogLines);
    for (const Row &row : rows) {
        const RpcOutcome outcome = classifyRpcException(row.error, row.protocolFails);
        EXPECT_EQ(outcome.sent, row.sent) << row.className;
        EXPECT_EQ(outcome.className, row.className);

        g_logLines.clear();
        logRpcOutcome(outcome, "SendRequestWriteData", " connectionKey :key");
        ASSERT_EQ(g_logLines.size(), 1u) << row.className;
        EXPECT_EQ(g_logLines[0].first, row.level) << row.className;
        EXPECT_EQ(g_logLines[0].second, QStringLiteral(" [PemoServerMessageProxy] SendRequestWriteData %1 error:%2 connectionKey :key")
                                            .arg(QLatin1String(row.className), QString::fromStdString(outcome.what)));
    }

    // A call that returned normally logs nothing.
    g_logLines.clear();
    logRpcOutcome(RpcOutcome(), "SendRequestWriteData", " connectionKey :key");
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_logLines.empty());
}

} // namespace

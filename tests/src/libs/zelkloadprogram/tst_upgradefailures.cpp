#include "runhelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

void processFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Starts the run and destroys the upgrade from the event loop once a step began its delay.
bool destroyedAtTheFirstDelay(UpgradeRun &run)
{
    auto destroyed = std::make_shared<bool>(false);
    QObject::connect(run.upgrade.get(), &Zelk::Load::NLoadprogram::signal_delayBegin, [&run, destroyed] {
        QTimer::singleShot(0, [&run, destroyed] {
            run.upgrade.reset();
            *destroyed = true;
        });
    });
    if (run.upgrade->update(run.folder.path()) != Zelk::Update_Started)
        return false;
    return QTest::qWaitFor([destroyed] { return *destroyed; }, 10000);
}

} // namespace

TEST(UpgradeFailure, stepFailuresEndTheRunWithFalse)
{
    struct Case {
        const char *name;
        QList<Cmd> commands;
        std::function<Outcome(const SentPackage &)> respond;
        int expectedWrites;
        int expectedEnds;
    };
    const auto failTag = [](const char *tag) {
        return [tag](const SentPackage &p) {
            return p.tag == QLatin1String(tag) ? Outcome{Outcome::Fail, {}} : Outcome{};
        };
    };
    const Case cases[] = {
        {"refused write send", {{QStringLiteral("SendSenderFileType"), "1"}, {QStringLiteral("SenderRestart")}},
         [](const SentPackage &) { return Outcome{Outcome::RefuseSend, {}}; }, 1, 0},
        {"refused length send: the other three not sent", {{QStringLiteral("SendFileLength")}},
         [](const SentPackage &) { return Outcome{Outcome::RefuseSend, {}}; }, 1, 0},
        {"failed write package", {{QStringLiteral("SendSenderFileType"), "1"}}, failTag("SendFileType_Tag"), 1, 1},
        {"handshake failing every try", {{QStringLiteral("SenderMCUHandshake"), "1", 0, 0, 100, 2}},
         failTag("SenderMCUHandshake_Tag"), 4, 1},
        {"file length not acknowledged", {{QStringLiteral("SendFileLength")}}, failTag("SendFileLength_Tag"), 4, 1},
        {"special start not sent", {{QStringLiteral("StartSpecialPack")}, {QStringLiteral("SenderRestart")}},
         [](const SentPackage &p) { return p.kind == QLatin1String("start") ? Outcome{Outcome::RefuseSend, {}} : Outcome{}; },
         0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeRun run;
        run.proxy.respond = c.respond;
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), c.commands}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(run.waitResult());
        processFor(30);
        EXPECT_EQ(run.result.size(), 1);
        EXPECT_FALSE(run.lastResult());
        EXPECT_EQ(run.proxy.writes().size(), c.expectedWrites);
        int ends = 0;
        for (const SentPackage &p : run.proxy.sent())
            ends += p.kind == QLatin1String("end");
        EXPECT_EQ(ends, c.expectedEnds);
        EXPECT_EQ(run.plainCopiesLeft(), 0);
    }
}

TEST(UpgradeFailure, temporaryLengthPackagesMayFail)
{
    UpgradeRun run;
    run.proxy.respond = [](const SentPackage &p) {
        return p.tag == QLatin1String("SendFileLengthTemp_Tag") ? Outcome{Outcome::Fail, {}} : Outcome{};
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileLength")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    run.upgrade->update(run.folder.path());
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
}

TEST(UpgradeFailure, specialModeRefusalNamesTheHoldingMode)
{
    const struct { const char *msg; const char *text; } cases[] = {
        {"5", " Upgrade"}, {"1", " Restore"}, {"0", " Device is busy, please try again later"},
        {"9", " Device is busy, please try again later"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.msg);
        UpgradeRun run;
        run.proxy.respond = [&](const SentPackage &p) {
            return p.kind == QLatin1String("start") ? Outcome{Outcome::Refuse, QString::fromLatin1(c.msg)} : Outcome{};
        };
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SenderRestart")}}}},
                                   {{QStringLiteral("StartSpecialPack")}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        run.upgrade->update(run.folder.path());
        ASSERT_TRUE(run.waitResult());
        EXPECT_FALSE(run.lastResult());
        ASSERT_EQ(run.refused.size(), 1);
        EXPECT_EQ(run.refused.first().at(0).toString(), QString::fromLatin1(c.text));
        EXPECT_TRUE(run.proxy.writes().isEmpty());
    }
}

TEST(UpgradeFailure, reconnectThatNeverFindsTheDeviceGivesUp)
{
    // The server finds only another device, or none at all, on every try.
    const struct { const char *name; QStringList found; } cases[] = {
        {"another device", {QStringLiteral("other")}},
        {"no device", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeRun run;
        run.proxy.onConnect = [&c](FakeProxy &proxy) {
            proxy.clearEquipmentTable();
            for (const QString &key : c.found)
                proxy.addDevice(key);
        };
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                     {{QStringLiteral("SoftWareHandshake"), {}, 0, 10, 100, 2}}}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        run.upgrade->update(run.folder.path());
        ASSERT_TRUE(run.waitResult());
        EXPECT_EQ(run.result.size(), 1);
        EXPECT_FALSE(run.lastResult());
        EXPECT_EQ(run.proxy.connectCalls(), 3);
    }
}

// An upgrade destroyed while a handshake waits out its delay leaves the handshake
// unsent: the step asks the server to reconnect nothing after its wait.
TEST(UpgradeFailure, anUpgradeDestroyedDuringTheHandshakeDelaySendsNoReconnect)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                 {{QStringLiteral("SenderRestart")},
                                  {QStringLiteral("SoftWareHandshake"), {}, 0, 5000, 100, 2}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_TRUE(destroyedAtTheFirstDelay(run));
    EXPECT_EQ(run.proxy.writes().size(), 1);
    EXPECT_EQ(run.proxy.connectCalls(), 0);
}

// The same during the pause after the device entered its special mode: the released step
// sends nothing after its wait.
TEST(UpgradeFailure, anUpgradeDestroyedDuringTheSpecialStartDelaySendsNothingMore)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                 {{QStringLiteral("SenderRestart")},
                                  {QStringLiteral("StartSpecialPack"), {}, 0, 5000},
                                  {QStringLiteral("SendFileCount")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_TRUE(destroyedAtTheFirstDelay(run));
    QStringList kinds;
    for (const SentPackage &p : run.proxy.sent())
        kinds << p.kind;
    EXPECT_EQ(kinds, QStringList({"write", "start"}));
}

// The client's registration ending or failing while a step waits out its delay ends the
// run at once with one failure result: the caller is never left waiting for its end.
TEST(UpgradeFailure, theClientLosingItsRegistrationEndsTheRunWithFalse)
{
    const std::function<void(FakeProxy &)> events[] = {
        [](FakeProxy &proxy) { emit proxy.NotifyUnRegisterEvent(&proxy, NotifyRegisterEventArgs()); },
        [](FakeProxy &proxy) { emit proxy.NotifyRegisterErrEvent(&proxy, NotifyRegisterErrorEventArgs()); },
    };
    for (const auto &event : events) {
        UpgradeRun run;
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                     {{QStringLiteral("SenderRestart")},
                                      {QStringLiteral("StartSpecialPack"), {}, 0, 200},
                                      {QStringLiteral("SendFileCount")}}}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        QObject::connect(run.upgrade.get(), &Zelk::Load::NLoadprogram::signal_delayBegin, run.upgrade.get(),
                         [&run, &event] { event(run.proxy); });
        ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(run.waitResult());
        processFor(30);
        EXPECT_EQ(run.result.size(), 1);
        EXPECT_FALSE(run.lastResult());
    }
}

TEST(UpgradeFailure, reconnectRetriesUntilTheDeviceIsBack)
{
    UpgradeRun run;
    int calls = 0;
    run.proxy.onConnect = [&calls](FakeProxy &proxy) {
        proxy.clearEquipmentTable();
        if (++calls == 3)
            proxy.addDevice(QStringLiteral("dev-1"));
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                 {{QStringLiteral("SoftWareHandshake"), {}, 0, 10, 100, 5},
                                  {QStringLiteral("SenderRestart")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    run.upgrade->update(run.folder.path());
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    EXPECT_EQ(run.proxy.connectCalls(), 3);
    EXPECT_EQ(run.proxy.writes().size(), 1);
}

TEST(UpgradeFailure, unreadableProgramFilesEndWithFalse)
{
    const struct { const char *name; QByteArray content; } cases[] = {
        {"truncated", [] { QByteArray c; CryptRc2().encryptFileForm(patternBytes(3000), &c); return c.left(1500); }()},
        {"wrong values", [] {
             CryptRc2Values other = CryptRc2Values::defaults();
             other.cbcIv[3] = char(other.cbcIv[3] ^ 0x20);
             other.key[5] = char(other.key[5] ^ 0x02);
             QByteArray c;
             CryptRc2(other).encryptFileForm(patternBytes(300), &c);
             return c;
         }()},
    };
    // The file's steps are not started even when they do not send its data.
    for (const char *step : {"SendFileData", "SenderRestart"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + step);
            UpgradeRun run;
            run.folder.writeText(QStringLiteral("f.bin"), c.content);
            run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QString::fromLatin1(step)}}}},
                                       {}, {{QStringLiteral("SenderRestart")}});
            run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
            ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
            ASSERT_TRUE(run.waitResult());
            EXPECT_FALSE(run.lastResult());
            EXPECT_TRUE(run.proxy.writes().isEmpty());
            EXPECT_EQ(run.plainCopiesLeft(), 0);
        }
    }
}

// The deciphered copy gone from the private folder before the file's length or data step
// (removed while the file count was sent): the step ends the run with false, and nothing of
// the file goes out.
TEST(UpgradeFailure, aPlainCopyGoneBeforeItsStepEndsTheRunWithFalse)
{
    for (const char *step : {"SendFileLength", "SendFileData"}) {
        SCOPED_TRACE(step);
        UpgradeRun run;
        const QString tmp = run.tmp.path();
        run.proxy.respond = [tmp](const SentPackage &p) {
            if (p.tag == QLatin1String("SendFileCount_Tag")) {
                for (const QString &d : QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    QDir work(tmp + QLatin1Char('/') + d);
                    for (const QString &f : work.entryList(QDir::Files))
                        work.remove(f);
                }
            }
            return Outcome{};
        };
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(300));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                     {{QStringLiteral("SendFileCount")}, {QString::fromLatin1(step)}}}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(run.waitResult());
        EXPECT_EQ(run.result.size(), 1);
        EXPECT_FALSE(run.lastResult());
        ASSERT_EQ(run.proxy.writes().size(), 1);
        EXPECT_EQ(run.proxy.writes().first().tag, QStringLiteral("SendFileCount_Tag"));
    }
}

// Without a private folder for the deciphered copies (the temporary folder's place holds
// a file) no program file can be deciphered: the run ends with false and sends nothing.
TEST(UpgradeFailure, noPrivateFolderEndsTheRunWithFalse)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(300));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    const QString notAFolder = run.tmp.path() + QStringLiteral("/file");
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qputenv("TMPDIR", notAFolder.toUtf8());
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_FALSE(run.lastResult());
    EXPECT_TRUE(run.proxy.writes().isEmpty());
}

TEST(UpgradeFailure, unansweredSpecialStartGivesUp)
{
    UpgradeRun run;
    run.proxy.respond = [](const SentPackage &p) {
        return p.kind == QLatin1String("start") ? Outcome{Outcome::Silent, {}} : Outcome{};
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SenderRestart")}}}},
                               {{QStringLiteral("StartSpecialPack")}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    run.upgrade->update(run.folder.path());
    ASSERT_TRUE(run.waitResult(15000));
    EXPECT_FALSE(run.lastResult());
    EXPECT_TRUE(run.proxy.writes().isEmpty());
}

TEST(UpgradeFailure, abandonedMidwayEndsOnceAndLeavesTheSpecialMode)
{
    UpgradeRun run;
    // The second data chunk is never answered.
    run.proxy.respond = [](const SentPackage &p) {
        return p.kind == QLatin1String("write") && p.address == 256 ? Outcome{Outcome::Silent, {}} : Outcome{};
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(1000));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}},
                               {{QStringLiteral("StartSpecialPack")}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    run.upgrade->update(run.folder.path());
    QElapsedTimer waited;
    waited.start();
    while (run.proxy.writes().size() < 2 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(run.proxy.writes().size(), 2);
    EXPECT_TRUE(run.result.isEmpty());
    run.upgrade->exitLoad(true);
    ASSERT_EQ(run.result.size(), 1);
    EXPECT_FALSE(run.lastResult());
    EXPECT_EQ(run.plainCopiesLeft(), 0);
    processFor(50);
    EXPECT_EQ(run.result.size(), 1);
    // A later notice of the client ends nothing more.
    run.upgrade->slot_exitLoad(false);
    EXPECT_EQ(run.result.size(), 1);
    run.upgrade.reset();
}

TEST(UpgradeFailure, deviceLostWhileRunningEndsTheRunButNotWhenIdle)
{
    UpgradeRun run;
    run.proxy.respond = [](const SentPackage &p) {
        return p.kind == QLatin1String("write") ? Outcome{Outcome::Silent, {}} : Outcome{};
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(10));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileCount")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    run.upgrade->update(run.folder.path());
    processFor(20);
    ASSERT_TRUE(run.result.isEmpty());
    run.proxy.clearEquipmentTable();
    run.proxy.addDevice(QStringLiteral("dev-2"));
    int token = 0;
    emit run.proxy.CompleteConnectAllController(&token, EventArgs(11));
    ASSERT_EQ(run.result.size(), 1);
    EXPECT_FALSE(run.lastResult());
    emit run.proxy.CompleteConnectAllController(&token, EventArgs(11));
    EXPECT_EQ(run.result.size(), 1);
}

// The device list pushed while a restart step pauses lacks the restarting device: the
// run goes on, and the handshake after it finds the device again.
TEST(UpgradeFailure, aDeviceLeavingTheListAfterARestartCommandIsAwaitedByTheHandshake)
{
    for (const char *restart : {"SenderRestart", "SenderForeReset", "SenderMCURestart"}) {
        SCOPED_TRACE(restart);
        UpgradeRun run;
        int token = 0;
        run.proxy.respond = [&](const SentPackage &p) {
            if (p.tag == QLatin1String(restart) + QLatin1String("_Tag")) {
                run.proxy.clearEquipmentTable();
                emit run.proxy.CompleteConnectAllController(&token, EventArgs(11));
            }
            return Outcome{};
        };
        int calls = 0;
        run.proxy.onConnect = [&calls](FakeProxy &proxy) {
            if (++calls == 2)
                proxy.addDevice(QStringLiteral("dev-1"));
        };
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(20));
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                     {{QString::fromLatin1(restart), {}, 0, 50, 100},
                                      {QStringLiteral("SoftWareHandshake"), {}, 0, 10, 100, 5}}}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        run.upgrade->update(run.folder.path());
        ASSERT_TRUE(run.waitResult());
        EXPECT_EQ(run.result.size(), 1);
        EXPECT_TRUE(run.lastResult());
        EXPECT_EQ(run.proxy.connectCalls(), 2);
    }
}

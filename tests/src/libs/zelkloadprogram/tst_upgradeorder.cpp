// Where an upgrade takes its package and devices as they are: the steps of an MCU file
// keep their order, a program file named by a path is never read, no folder named means
// no package, a device list that still holds every device lets the run go on, and a
// step that hears of the devices several times at once ends once.
#include "runhelper.h"

#include <zelkloadprogram/datapackage.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <thread>


#include <gtest/gtest.h>

// The closing of the special mode goes last in a file, except in an MCU file, which
// keeps the order its descriptor gives.
TEST(UpgradeOrder, onlyAnMcuFileKeepsItsSpecialModeEndWhereItStands)
{
    for (const bool mcu : {false, true}) {
        SCOPED_TRACE(mcu ? "MCU file" : "other file");
        UpgradeRun run;
        run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(16));
        File a{QStringLiteral("a.bin"), QStringLiteral("FPGA"),
               {{QStringLiteral("EndSpecialPack")}, {QStringLiteral("SendFileCount")}}};
        a.mcu = mcu;
        run.folder.writeDescriptor({a});
        ASSERT_NO_FATAL_FAILURE(run.runToSuccess({device(QStringLiteral("dev-1"), 3)}));
        QStringList got;
        for (const SentPackage &p : run.proxy.sent())
            got << p.kind + QLatin1Char(' ') + p.tag;
        const QStringList ending{QStringLiteral("end "), QStringLiteral("write SendFileCount_Tag")};
        const QStringList trailing{QStringLiteral("write SendFileCount_Tag"), QStringLiteral("end ")};
        EXPECT_EQ(got, mcu ? ending : trailing);
    }
}

// A package built by a caller may name its files by any text: one that is not a plain
// name is not deciphered, even where the path it makes leads to a program file and its
// plain copy could be written beside it.
TEST(UpgradeOrder, aProgramFileNamedByAPathIsNotRead)
{
    UpgradeRun run;
    // The package folder beside the private folders, so that "../package/a.bin" names
    // the same file from both.
    const QString folder = run.tmp.path() + QStringLiteral("/package");
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray cipher;
    CryptRc2().encryptFileForm(patternBytes(64), &cipher);
    QFile program(folder + QStringLiteral("/a.bin"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(cipher);
    program.close();
    Zelk::NLoad::DataPackage package;
    for (const char *name : {"a.bin", "../package/a.bin", "./a.bin"}) {
        auto *file = new Zelk::NLoad::FileInfo;
        file->m_fileName = QString::fromLatin1(name);
        file->m_fileLabel = QStringLiteral("FPGA");
        Zelk::NLoad::CommandConfig data;
        data.m_cmdName = QStringLiteral("SendFileData");
        file->append(data);
        package.files().append(file);
    }
    EXPECT_EQ(run.upgrade->getFileTotalMap(folder, package), (QMap<int, int>{{0, 64}}));
    EXPECT_EQ(run.upgrade->getFileTotal(folder, package), 64);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("a.bin")});
}

// An empty folder name is no folder: the working folder is not read in its place, even
// when it holds a package.
TEST(UpgradeOrder, anEmptyFolderNameIsNoFolder)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(8));
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(run.folder.path()));
    int model = -1;
    QString version;
    const int started = run.upgrade->update(QString());
    const bool info = run.upgrade->getFileInfo(QString(), model, version);
    QDir::setCurrent(before);
    EXPECT_EQ(started, Zelk::Update_NoFolder);
    EXPECT_FALSE(info);
    EXPECT_EQ(model, -1);
    EXPECT_TRUE(run.proxy.sent().isEmpty());
}

// The device list the client pushes while a step waits: as long as it holds every
// device of the upgrade, the run goes on; once one is missing, it ends.
TEST(UpgradeOrder, aDeviceListThatHoldsEveryDeviceLetsTheRunGoOn)
{
    UpgradeRun run;
    run.proxy.respond = [](const SentPackage &p) {
        return p.kind == QLatin1String("write") ? Outcome{Outcome::Silent, {}} : Outcome{};
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(10));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileCount")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1")), device(QStringLiteral("dev-2"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    const QDeadlineTimer deadline(10000);
    while (run.proxy.sent().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(run.proxy.sent().isEmpty());
    int token = 0;
    emit run.proxy.CompleteConnectAllController(&token, EventArgs(11));
    EXPECT_TRUE(run.result.isEmpty());
    run.proxy.clearEquipmentTable();
    run.proxy.addDevice(QStringLiteral("dev-1"));
    emit run.proxy.CompleteConnectAllController(&token, EventArgs(11));
    ASSERT_EQ(run.result.size(), 1);
    EXPECT_FALSE(run.lastResult());
}

// Several notices of the device list reach a reconnect step at once (the client's
// answer to its connect and lists the server pushes): the step ends once, so the next
// step is started once and the one after it waits for that step's answer.
TEST(UpgradeOrder, aReconnectStepEndsOnceForSeveralNoticesAtATime)
{
    UpgradeRun run;
    run.proxy.respond = [](const SentPackage &p) {
        return p.kind == QLatin1String("write") && p.data == QByteArray(1, '\1') ? Outcome{Outcome::Silent, {}}
                                                                                 : Outcome{};
    };
    run.proxy.onConnect = [](FakeProxy &proxy) {
        // Queued to the step, as notices from the client's thread are.
        std::thread pusher([&proxy] {
            for (int i = 0; i < 2; ++i)
                emit proxy.CompleteConnectAllController(&proxy, EventArgs(11));
        });
        pusher.join();
    };
    run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(10));
    run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"),
                                 {{QStringLiteral("NoForceSoftWareHandshake"), {}, 0, 0, 100, 2},
                                  {QStringLiteral("SendSenderFileType"), QStringLiteral("1")},
                                  {QStringLiteral("SendSenderFileType"), QStringLiteral("2")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.proxy.writes().isEmpty(); }, 5000));
    // The second file type goes only once the first is answered, which it never is. Both
    // notices were queued before the first write; a call queued after them runs once they
    // and what they queued in turn are handled (three rounds: notice, end, next step).
    for (int round = 0; round < 3; ++round) {
        bool ran = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 5000));
    }
    EXPECT_EQ(run.proxy.writes().size(), 1);
    EXPECT_TRUE(run.result.isEmpty());
    EXPECT_EQ(run.proxy.connectCalls(), 1);
    run.upgrade->exitLoad(true);
}

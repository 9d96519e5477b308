// Where the closing of the special mode goes in a file that closes it more than once, and
// which program data a run sends when the package changes on disk while it runs, and
// which resets a package query keeps for the program types asked for.
#include "runhelper.h"

#include <gtest/gtest.h>

using namespace Zelk::WexaDEFINE;

// Only the first closing moves to the end of the file's steps; a later one keeps its place.
TEST(UpgradeSpecialMode, onlyTheFirstClosingOfAFileMovesLast)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(16));
    Cmd first{QStringLiteral("EndSpecialPack")};
    first.timeOut = 111;
    Cmd second{QStringLiteral("EndSpecialPack")};
    second.timeOut = 222;
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"),
                                 {first, {QStringLiteral("SendFileCount")}, second, {QStringLiteral("SenderRestart")}}}});
    ASSERT_NO_FATAL_FAILURE(run.runToSuccess({device(QStringLiteral("dev-1"), 3)}));
    QStringList got;
    for (const SentPackage &p : run.proxy.sent())
        got << (p.kind == QLatin1String("end") ? QStringLiteral("end %1").arg(p.timeout) : p.kind + QLatin1Char(' ') + p.tag);
    EXPECT_EQ(got, QStringList({"write SendFileCount_Tag", "end 222", "write SenderRestart_Tag", "end 111"}));
}

// A run sends each program file as it deciphered it at the start, when it measured the
// total length: a file replaced on disk meanwhile changes neither the data nor the result.
TEST(UpgradeData, aProgramFileReplacedDuringTheRunIsSentAsReadAtTheStart)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(20, 1));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(30, 2));
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}},
                                {QStringLiteral("b.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    run.folder.writeText(QStringLiteral("b.bin"), QByteArray("damaged"));
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    const QList<SentPackage> writes = run.proxy.writes();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(1).data, patternBytes(30, 2));
    EXPECT_EQ(run.percent.last().at(0).value<Zelk::WexaDEFINE::ST_DATAPROCESS>().percent, 100.0);
}

// The resets after the files are dropped for an MCU-only package alone.
TEST(UpgradePackageQuery, theResetsAfterTheFilesGoOnlyForAnMcuOnlyPackage)
{
    const struct { QList<enum_ProgramType> types; int resets; } cases[] = {
        {{ProgramType_MCU}, 0},
        {{ProgramType_FPGA}, 1},
        {{ProgramType_MCU, ProgramType_FPGA}, 1},
    };
    UpgradeRun run;
    run.folder.writeDescriptor({{QStringLiteral("m.bin"), QStringLiteral("MCU"), {{QStringLiteral("SendFileData")}}}}, {},
                               {{QStringLiteral("SenderForeReset")}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.types.size());
        QMap<int, QPair<QString, QList<enum_ProgramType>>> request;
        request.insert(0, qMakePair(run.folder.path(), c.types));
        const auto packages = run.upgrade->getUpdateListMapDataPackages(request);
        ASSERT_EQ(packages.size(), 1);
        EXPECT_EQ(packages.value(0).second.endSendCmd().commands().size(), c.resets);
    }
}

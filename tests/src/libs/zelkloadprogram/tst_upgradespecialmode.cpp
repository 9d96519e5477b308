// Where the closing of the special mode goes in a file that closes it more than once.
#include "runhelper.h"

#include <gtest/gtest.h>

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
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"), 3)});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    QStringList got;
    for (const SentPackage &p : run.proxy.sent())
        got << (p.kind == QLatin1String("end") ? QStringLiteral("end %1").arg(p.timeout) : p.kind + QLatin1Char(' ') + p.tag);
    EXPECT_EQ(got, QStringList({"write SendFileCount_Tag", "end 222", "write SenderRestart_Tag", "end 111"}));
}

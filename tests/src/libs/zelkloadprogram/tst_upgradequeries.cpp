/*
 * Puts package folders, descriptors and in-memory package records through the upgrade object and
 * checks its return codes, what the program types asked for leave of a package, the lengths it
 * measures and how records copy. An UpgradeRun brings the folder, the proxy and the upgrade object
 * together. A test that sends data fills the folder, sets the device list, calls update and waits
 * for the result before it reads the proxy's writes. The queries need no device list and no wait,
 * and the record test needs no UpgradeRun at all.
 */
#include "runhelper.h"

#include <gtest/gtest.h>

using Zelk::WexaDEFINE::enum_ProgramType;
using namespace Zelk::WexaDEFINE;

TEST(UpgradePackage, refusedFoldersAndDescriptors)
{
    // Unless a case gives another model, the descriptor's model fits the device set below. That is
    // why the "2B" case is the one that ends in a mismatch, while the golden file and myConfig.xml
    // cases start.
    const struct { const char *name; std::function<void(UpgradeFolder &)> make; int expected; } cases[] = {
        {"no descriptor", [](UpgradeFolder &f) { f.writeText("a.bin", "x"); }, Zelk::Update_NoDescriptor},
        {"lower-case name", [](UpgradeFolder &f) { f.writeDescriptor({}, {}, {}, "1A", {}, "config.xml"); },
         Zelk::Update_NoDescriptor},
        {"name ending in Config.xml", [](UpgradeFolder &f) { f.writeDescriptor({}, {}, {}, "1A", {}, "myConfig.xml"); },
         Zelk::Update_Started},
        {"malformed XML", [](UpgradeFolder &f) { f.writeText("Config.xml", "<DataPackage ModuleID=\"1A\"><FileInfo"); },
         Zelk::Update_NoDescriptor},
        {"empty descriptor", [](UpgradeFolder &f) { f.writeText("Config.xml", ""); }, Zelk::Update_NoDescriptor},
        {"60,000 nested known elements",
         [](UpgradeFolder &f) {
             // Openings and closings match in number and the element name is a known one, so
             // neither broken XML nor an unknown element explains the refusal; only the nesting is
             // unusual.
             f.writeText("Config.xml", "<DataPackage ModuleID=\"1A\">" + QByteArray("<CommandConfig>").repeated(60000)
                                           + QByteArray("</CommandConfig>").repeated(60000) + "</DataPackage>");
         },
         Zelk::Update_NoDescriptor},
        {"parent folder in a file name",
         [](UpgradeFolder &f) { f.writeDescriptor({{"../outside.bin", "FPGA", {{"SendFileData"}}}}); },
         Zelk::Update_NoDescriptor},
        {"sub-folder in a file name",
         [](UpgradeFolder &f) { f.writeDescriptor({{"sub/inside.bin", "FPGA", {{"SendFileData"}}}}); },
         Zelk::Update_NoDescriptor},
        {"absolute file name", [](UpgradeFolder &f) { f.writeDescriptor({{"/etc/passwd", "FPGA", {{"SendFileData"}}}}); },
         Zelk::Update_NoDescriptor},
        {"back-slash in a file name", [](UpgradeFolder &f) { f.writeDescriptor({{"..\\x.bin", "FPGA", {}}}); },
         Zelk::Update_NoDescriptor},
        {"golden file is dropped, not refused",
         [](UpgradeFolder &f) { f.writeDescriptor({{"../a_Golden.dat", "FPGA", {}}}); }, Zelk::Update_Started},
        {"model mismatch", [](UpgradeFolder &f) { f.writeDescriptor({}, {}, {}, "2B"); }, Zelk::Update_ModelMismatch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeRun run;
        c.make(run.folder);
        run.upgrade->setUpdataDevList({device("dev-1")});
        // Only the immediate return value counts here. A case that starts is not waited for, and
        // its run goes away with this round of the loop.
        EXPECT_EQ(run.upgrade->update(run.folder.path()), c.expected);
    }
    // No device list is set on this run, so a missing folder is reported even without devices.
    // Neither refused call may record a result.
    UpgradeRun run;
    EXPECT_EQ(run.upgrade->update(run.tmp.path() + "/missing"), Zelk::Update_NoFolder);
    EXPECT_FALSE(run.upgrade->update(run.tmp.path() + "/missing", {ProgramType_MCU}));
    EXPECT_TRUE(run.result.isEmpty());
}

TEST(UpgradePackage, programTypeFilterDropsFilesAndResets)
{
    // An empty type list does not mean every type: it drops both files yet keeps both resets. The
    // resets go only when MCU is the sole type, so adding FPGA brings back the second file and
    // both resets together.
    const struct { QList<enum_ProgramType> types; int writes; int resets; } cases[] = {
        {{ProgramType_MCU}, 1, 0},
        {{ProgramType_MCU, ProgramType_FPGA}, 2, 2},
        {{}, 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.types.size());
        UpgradeRun run;
        run.folder.addProgram("m.bin", patternBytes(10));
        run.folder.addProgram("f.bin", patternBytes(10));
        run.folder.writeDescriptor({{"m.bin", "MCU", {{"SendFileData"}, {"SendDeviceID"}}}, {"f.bin", "FPGA", {{"SendFileData"}}}},
                                   {}, {{"SenderForeReset"}, {"SenderForeReset"}});
        run.upgrade->setUpdataDevList({device("dev-1")});
        ASSERT_TRUE(run.upgrade->update(run.folder.path(), c.types));
        ASSERT_TRUE(run.waitResult());
        EXPECT_TRUE(run.lastResult());
        int data = 0, resets = 0;
        for (const SentPackage &p : run.proxy.writes()) {
            // Each comparison adds 0 or 1. The 10 bytes of a file give one write with this tag, so
            // the sum is the number of files whose data went out; writes with other tags do not
            // disturb it.
            data += p.tag == "SendFileDataEnd_Tag";
            resets += p.tag == "SenderForeReset_Tag";
        }
        EXPECT_EQ(data, c.writes);
        EXPECT_EQ(resets, c.resets);
    }
}

TEST(UpgradePackage, queriesReadInfoLengthsAndFilteredPackages)
{
    UpgradeRun run;
    run.folder.addProgram("a.bin", patternBytes(1500));
    run.folder.addProgram("b.bin", patternBytes(20));
    // The third file is named here but never put in the folder, which lets the queries below show
    // how they treat it.
    run.folder.writeDescriptor({{"a.bin", "MCU", {{"SendFileData"}, {"SendFileData"}}}, {"b.bin", "FPGA", {{"SendFileData"}}},
                                {"missing.bin", "FPGA", {{"SendFileData"}}}},
                               {}, {{"SenderForeReset"}});
    int model = -1;
    QString version;
    ASSERT_TRUE(run.upgrade->getFileInfo(run.folder.path(), model, version));
    // The module ID is read as hexadecimal: "1A" gives 1 * 16 + 10 = 26.
    EXPECT_EQ(model, 0x1A);
    EXPECT_EQ(version, "V2.0");

    // The caller's key comes back as the key of the result, so the package asked for under 1 is
    // looked up under 1.
    QMap<int, QPair<QString, QList<enum_ProgramType>>> request;
    request.insert(1, qMakePair(run.folder.path(), QList<enum_ProgramType>{ProgramType_MCU}));
    const auto packages = run.upgrade->getUpdateListMapDataPackages(request);
    ASSERT_EQ(packages.size(), 1);
    // value() returns a temporary pair; binding a reference to its member keeps the whole pair
    // alive to the end of the test.
    const Zelk::NLoad::DataPackage &mcuOnly = packages.value(1).second;
    ASSERT_EQ(mcuOnly.files().size(), 1);
    EXPECT_TRUE(mcuOnly.endSendCmd().commands().isEmpty());

    Zelk::NLoad::DataPackage all;
    request[1].second = {ProgramType_MCU, ProgramType_FPGA};
    // Only the types of entry 1 changed, its folder stays. The package lists three files because
    // this query does not drop a file that is absent from disk.
    all = run.upgrade->getUpdateListMapDataPackages(request).value(1).second;
    ASSERT_EQ(all.files().size(), 3);
    // a.bin counts once per SendFileData command; the missing file takes no key.
    EXPECT_EQ(run.upgrade->getFileTotal(run.folder.path(), all), 1500 + 1500 + 20);
    // Keys count the measured commands from 0, not the files: a.bin takes 0 and 1, b.bin takes 2.
    // The values add up to the 3020 of getFileTotal.
    const QMap<int, int> lengths = run.upgrade->getFileTotalMap(run.folder.path(), all);
    EXPECT_EQ(lengths, (QMap<int, int>{{0, 1500}, {1, 1500}, {2, 20}}));
    // Measuring must leave the disk as it was, with no plain copy remaining and nothing added to
    // the package folder.
    EXPECT_EQ(run.plainCopiesLeft(), 0);
    EXPECT_EQ(run.folder.entries(), QStringList({"a.bin", "b.bin", "Config.xml"}));

    // A missing first folder stops the walk; a folder without descriptor gets no entry.
    UpgradeFolder empty;
    empty.writeText("x.txt", "x");
    // QMap walks its keys in ascending order, so key 0 is met before the good folder under key 1,
    // and stopping there leaves the result empty.
    request.insert(0, qMakePair(QString(run.tmp.path() + "/missing"), QList<enum_ProgramType>{}));
    EXPECT_TRUE(run.upgrade->getUpdateListMapDataPackages(request).isEmpty());
    request[0].first = empty.path();
    EXPECT_EQ(run.upgrade->getUpdateListMapDataPackages(request).keys(), QList<int>{1});
    EXPECT_FALSE(run.upgrade->getFileInfo(empty.path(), model, version));
    // A descriptor that cannot be read gives no model and no version.
    UpgradeFolder broken;
    // The model and version stand before the place where the XML breaks off, so a reader that
    // handed out values as it met them would return 0x2B here.
    broken.writeText("Config.xml", "<DataPackage ModuleID=\"2B\" Version=\"V9\"><FileInfo");
    // The model still holds 0x1A from the first query; without this reset the last check could not
    // show that it was left untouched.
    model = -1;
    EXPECT_FALSE(run.upgrade->getFileInfo(broken.path(), model, version));
    EXPECT_EQ(model, -1);
}

TEST(UpgradePackage, descriptorCopiesAreDeep)
{
    Zelk::NLoad::DataPackage package;
    for (int f = 0; f < 2; ++f) {
        auto *file = new Zelk::NLoad::FileInfo;
        file->m_fileName = QStringLiteral("f%1").arg(f);
        for (int c = 0; c < 3; ++c) {
            Zelk::NLoad::CommandConfig command;
            command.m_cmdName = QStringLiteral("c%1").arg(c);
            // The command is a local that ends with this round, yet its name is read much later,
            // so append has to keep a copy of its own.
            file->append(command);
        }
        package.files().append(file);
    }
    EXPECT_EQ(package.m_moduleId, "0");
    {
        // The inner scope destroys the copy before the source is checked again. Were records
        // shared between the two, the source's commands would be gone by then.
        Zelk::NLoad::DataPackage copy(package);
        ASSERT_EQ(copy.files().size(), 2);
        // Different pointers at file level and, below, at command level show that both layers are
        // duplicated, not just the lists that hold them.
        EXPECT_NE(copy.files().at(0), package.files().at(0));
        EXPECT_NE(copy.files().at(1)->commands().at(2), package.files().at(1)->commands().at(2));
        EXPECT_EQ(copy.files().at(1)->commands().at(2)->m_cmdName, "c2");
        EXPECT_EQ(copy.files().at(1)->commands().at(2)->objectName(), "CommandConfig");
    }
    EXPECT_EQ(package.files().at(1)->commands().size(), 3);

    // Assignment replaces all the target held; a record assigned to itself keeps its commands.
    Zelk::NLoad::CommandConfig before;
    before.m_cmdName = QStringLiteral("b");
    package.beforeStartCmd().append(before);
    package.m_version = QStringLiteral("V2");
    Zelk::NLoad::DataPackage target;
    // The target starts with a file and an end command of its own. Merging would give 1 + 2 = 3
    // files and a leftover command; replacing gives 2 files and an empty end group.
    target.files().append(new Zelk::NLoad::FileInfo);
    target.endSendCmd().append(before);
    target = package;
    EXPECT_EQ(target.m_version, "V2");
    EXPECT_EQ(target.files().size(), 2);
    EXPECT_TRUE(target.endSendCmd().commands().isEmpty());
    ASSERT_EQ(target.beforeStartCmd().commands().size(), 1);
    Zelk::NLoad::BeforeStartCmd &group = target.beforeStartCmd();
    const Zelk::NLoad::BeforeStartCmd &sameGroup = target.beforeStartCmd();
    // Both references name one object. An assignment that cleared its list before reading the
    // source would lose the command here, and likewise the three commands of the file below.
    group = sameGroup;
    ASSERT_EQ(group.commands().size(), 1);
    EXPECT_EQ(group.commands().at(0)->m_cmdName, "b");
    Zelk::NLoad::FileInfo &file = *target.files().at(0);
    const Zelk::NLoad::FileInfo &sameFile = *target.files().at(0);
    file = sameFile;
    EXPECT_EQ(file.commands().size(), 3);
    EXPECT_EQ(file.m_fileName, "f0");

    // Only an index that names a file removes one.
    for (int index : {-1, 2, 0}) {
        // With two files, -1 lies before the list and 2 just past its end, so both leave it alone;
        // 0 then removes f0 and f1 moves to the front.
        target.removeFile(index);
    }
    ASSERT_EQ(target.files().size(), 1);
    EXPECT_EQ(target.files().at(0)->m_fileName, "f1");
}

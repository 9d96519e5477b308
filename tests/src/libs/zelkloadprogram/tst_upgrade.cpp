/*
 * Runs NLoadprogram against the fake client and checks which packages it sends, in what order and
 * with what bytes. A test with an UpgradeRun writes program files and a descriptor into its
 * folder, hands over the devices and calls update(), which only starts the work. waitResult() then
 * spins the event loop until signal_upDataResult arrives, and only after that are the recorded
 * packages and signal spies complete enough to compare. Devices, table entries and card indexes
 * therefore have to be set before update(). The last two tests build the facade directly, without
 * a package folder.
 */
#include "runhelper.h"

#include <gtest/gtest.h>

using Zelk::Load::NLoadprogram;

TEST(Upgrade, runsGroupsFilesAndDevicesInOrder)
{
    UpgradeRun run;
    // 300 bytes exceed the 256-byte packet of dev-1, so each device gets 256 bytes under
    // SendFileData_Tag and 44 under SendFileDataEnd_Tag. The 10 bytes of b.bin fit into the end
    // chunk alone.
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(300));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(10));
    File a{QStringLiteral("a.bin"), QStringLiteral("FPGA"),
           {{QStringLiteral("EndSpecialPack")}, {QStringLiteral("SendFileCount")}, {QStringLiteral("NoSuchStep")},
            {QStringLiteral("SendFileData"), {}, 0x1000}}};
    File b{QStringLiteral("b.bin"), QStringLiteral("MCU"), {{QStringLiteral("SendFileData"), {}, 0x2000}}, true};
    // The second argument is the group sent before the files, the third the group sent after them.
    run.folder.writeDescriptor({a, b}, {{QStringLiteral("StartSpecialPack")}},
                               {{QStringLiteral("SenderForeReset"), QStringLiteral("1")},
                                {QStringLiteral("SendDeviceID")}});
    // Two devices behind one key; the larger first address goes first.
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"), 3), device(QStringLiteral("dev-1"), 7)});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_EQ(run.result.size(), 1);
    EXPECT_TRUE(run.lastResult());

    QStringList got;
    // Uses sent() and not writes(), so that the place of the start and end requests among the
    // writes is compared too.
    for (const SentPackage &p : run.proxy.sent())
        got << summary(p);
    const QStringList expected = {
        "start  dev-1 0",
        // file a, device with first address 7: EndSpecialPack moved last, unknown skipped
        "write SendFileCount_Tag dev-1 7",
        "write SendFileData_Tag dev-1 7",
        "write SendFileDataEnd_Tag dev-1 7",
        "end  dev-1 0",
        "write SendFileCount_Tag dev-1 3",
        "write SendFileData_Tag dev-1 3",
        "write SendFileDataEnd_Tag dev-1 3",
        "end  dev-1 0",
        // broadcast file b: once, all-ones address
        "write SendFileDataEnd_Tag dev-1 255",
        // after-files group (SendDeviceID dropped by the loader)
        "write SenderForeReset_Tag dev-1 255",
    };
    EXPECT_EQ(got, expected);
    // File count bytes: count, 0, file number from 1, 0.
    EXPECT_EQ(run.proxy.writes().at(0).data.toHex(), QByteArray("02000100"));
    // Every write carries the file's plaintext: the engine deciphered it.
    EXPECT_EQ(run.proxy.writes().at(1).data + run.proxy.writes().at(2).data, patternBytes(300));
    // writes() leaves out start and end requests, so its indexes differ from the list above: 0 to
    // 2 belong to the device at address 7, 3 to 5 to the one at address 3, and 6 is file b.
    EXPECT_EQ(run.proxy.writes().at(6).data, patternBytes(10));
    // The progress of each chunk names its file and whether it went to all devices at once.
    QStringList progress;
    for (const QList<QVariant> &record : qAsConst(run.percent)) {
        const auto p = record.at(0).value<Zelk::WexaDEFINE::ST_DATAPROCESS>();
        progress << QStringLiteral("%1 %2").arg(p.currentFileIndex).arg(p.broadcast ? "broadcast" : "single");
    }
    // Only file data reports progress: two chunks for each of two devices make four records for
    // file 0, and the broadcast adds one for file 1. The count and reset writes add none.
    EXPECT_EQ(progress, QStringList({"0 single", "0 single", "0 single", "0 single", "1 broadcast"}));
    // No plain copy beside the program files or in the private folder.
    EXPECT_EQ(run.folder.entries(), QStringList({"a.bin", "b.bin", "Config.xml"}));
    // The helper counts each subfolder as one besides its files, so 0 means that the private
    // folder itself is gone, not merely emptied.
    EXPECT_EQ(run.plainCopiesLeft(), 0);
}

// A reset without force is sent after the last file only; the earlier files skip it.
TEST(Upgrade, aResetWithoutForceFollowsTheLastFileOnly)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(10));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(10));
    // Both files carry the same steps, so a reset missing after a.bin can only come from the
    // file's place in the package.
    const QList<Cmd> steps = {{QStringLiteral("SendFileData")}, {QStringLiteral("SenderNoForeReset")}};
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), steps},
                                {QStringLiteral("b.bin"), QStringLiteral("FPGA"), steps}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    QStringList tags;
    for (const SentPackage &p : run.proxy.writes())
        tags << p.tag;
    EXPECT_EQ(tags, QStringList({"SendFileDataEnd_Tag", "SendFileDataEnd_Tag", "SenderNoForeReset_Tag"}));
}


// A handshake without force reconnects after the last file only, and at once: its
// "WaitTime" paces the retries, it is no pause before the first try.
TEST(Upgrade, aHandshakeWithoutForceReconnectsAfterTheLastFileWithoutAPause)
{
    UpgradeRun run;
    // The spy has to exist before the run starts, or an early delay signal would be missed.
    QSignalSpy delays(run.upgrade.get(), &NLoadprogram::signal_delayBegin);
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(10));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(10));
    const QList<Cmd> steps = {{QStringLiteral("SendFileData")},
                              {QStringLiteral("NoForceSoftWareHandshake"), {}, 0, 10, 100, 2}};
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), steps},
                                {QStringLiteral("b.bin"), QStringLiteral("FPGA"), steps}});
    run.runToSuccess({device(QStringLiteral("dev-1"))});
    // Both files ask for the handshake, so a single connect call shows that the one after a.bin
    // was skipped. The fake reports its connect as complete, which leaves no reason for a retry to
    // raise the count.
    EXPECT_EQ(run.proxy.connectCalls(), 1);
    EXPECT_EQ(delays.size(), 0);
}
// Devices of one first address keep the order they were given in.
TEST(Upgrade, devicesOfOneAddressKeepTheirOrder)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(10));
    File a{QStringLiteral("a.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData"), {}, 0x1000}}};
    run.folder.writeDescriptor({a}, {}, {});
    // dev-c is given third but has the largest address, so it must move to the front, while a, b
    // and d share address 5 and must stay in that order. A sort that is not stable could swap
    // them. None of these keys is in the fake's device table, and the run sends to them all the
    // same.
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-a"), 5), device(QStringLiteral("dev-b"), 5),
                                   device(QStringLiteral("dev-c"), 9), device(QStringLiteral("dev-d"), 5)});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    QStringList got;
    for (const SentPackage &p : run.proxy.sent()) {
        const QString line = summary(p);
        if (line.startsWith(QLatin1String("write SendFileDataEnd_Tag")))
            got << line;
    }
    // A program this short goes in its last chunk.
    EXPECT_EQ(got, QStringList({"write SendFileDataEnd_Tag dev-c 9", "write SendFileDataEnd_Tag dev-a 5",
                                "write SendFileDataEnd_Tag dev-b 5", "write SendFileDataEnd_Tag dev-d 5"}));
}

TEST(Upgrade, scannerPackageAddressesAllDevicesOnce)
{
    UpgradeRun run;
    // The devices' table lengths are ignored in scanner mode.
    run.proxy.addDevice(QStringLiteral("dev-1"), 1024);
    // With 1024 from the table the 600 bytes would fit into one package, so the three writes
    // expected below show that 256 was used instead.
    run.proxy.addDevice(QStringLiteral("dev-2"), 1024);
    run.folder.addProgram(QStringLiteral("s.bin"), patternBytes(600));
    // The file itself is not marked as broadcast; the package type in the last argument is what
    // sends it to address 255.
    run.folder.writeDescriptor({{QStringLiteral("s.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}}, {},
                               {}, QStringLiteral("1A"), QStringLiteral("Scanner"));
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"), 1), device(QStringLiteral("dev-2"), 2)});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    const QList<SentPackage> writes = run.proxy.writes();
    ASSERT_EQ(writes.size(), 3); // 256 + 256 + 88
    for (const SentPackage &p : writes) {
        EXPECT_EQ(p.firstAddr, 255);
        // One key stands for both devices: that of dev-2, which has the larger first address.
        EXPECT_EQ(p.deviceKey, QStringLiteral("dev-2"));
        EXPECT_EQ(p.deviceType, 1) << "the frames name the scanner device type";
    }
}

TEST(Upgrade, dataTextAndSubCardBytes)
{
    // The text is split at each dash and every part becomes one byte. 300 is 0x12C, of which 0x2C
    // is kept; an empty or non-numeric part becomes 0, so "1--x" gives 01 00 00 and an empty text
    // a single 00. The two card index commands take no bytes from the text: they send 1234
    // (0x04D2) low byte first, then 3.
    const struct { const char *cmd; const char *data; const char *hex; } cases[] = {
        {"SenderRestart", "1-2-300", "01022c"},
        {"SenderRestart", "1--x", "010000"},
        {"SenderRestart", "", "00"},
        {"SendSenderFileType", "7", "07"},
        {"SendSubCarIndex", "ignored", "d20403"},
        {"SendCardIndex", "", "d20403"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + c.data);
        // A new run for each case, so that the sent list starts empty and the count of one write
        // below holds.
        UpgradeRun run;
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(4));
        // Address 0x40, timeout 300 and reserved value 49 are set by position here and checked on
        // the package below. The command is the file's only step, so the 4 bytes of f.bin are
        // never sent.
        Cmd cmd{QString::fromLatin1(c.cmd), QString::fromLatin1(c.data), 0x40, 0, 300, 0, 49};
        run.folder.writeDescriptor({{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {cmd}}});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        // Has to precede update(), since the card index commands take their bytes from these two
        // values.
        run.upgrade->setSendSubCarIndex(1234, 3);
        ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(run.waitResult());
        ASSERT_EQ(run.proxy.writes().size(), 1);
        const SentPackage p = run.proxy.writes().first();
        EXPECT_EQ(p.data.toHex(), QByteArray(c.hex));
        EXPECT_EQ(p.address, 0x40u);
        EXPECT_EQ(p.reserved, 49);
        EXPECT_EQ(p.timeout, 300);
    }
}

TEST(Upgrade, fileDataChunksAddressesAndProgress)
{
    // Edge cases of the split: 257 bytes leave a last chunk of 1, while exactly 256 make one chunk
    // with no empty one behind it. 1100 bytes in packets of 512 go as 512, 512 and 76; with
    // noIncrease the chunks are the same but all keep the base address.
    const struct { int size; int maxPacket; bool noIncrease; QList<quint32> offsets; } cases[] = {
        {257, 256, false, {0, 256}},
        {256, 256, false, {0}},
        {1100, 512, false, {0, 512, 1024}},
        {1100, 512, true, {0, 0, 0}},
        {3, 1, false, {0, 1, 2}},
        // The device's table gives no usable length: the default 256 holds.
        {300, 0, false, {0, 256}},
        {300, -4, false, {0, 256}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, packets of " << c.maxPacket);
        UpgradeRun run;
        // UpgradeRun has already entered dev-1 with 256; this entry gives the device the packet
        // length of the case.
        run.proxy.addDevice(QStringLiteral("dev-1"), c.maxPacket);
        run.folder.addProgram(QStringLiteral("f.bin"), patternBytes(c.size));
        // The base lies above 16 bits, so both halves of the package address are put to use:
        // offset 1024 gives 0x100400, high half 0x10 and low half 0x400.
        File f{QStringLiteral("f.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData"), {}, 0x100000}}};
        f.noIncrease = c.noIncrease;
        run.folder.writeDescriptor({f});
        run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
        ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(run.waitResult());
        EXPECT_TRUE(run.lastResult());
        const QList<SentPackage> writes = run.proxy.writes();
        // Stops the test on a mismatch, because the loop below indexes the expected offsets by the
        // number of writes.
        ASSERT_EQ(writes.size(), c.offsets.size());
        QByteArray joined;
        for (int i = 0; i < writes.size(); ++i) {
            EXPECT_EQ(writes.at(i).address, 0x100000u + c.offsets.at(i));
            // Only the last chunk carries the end tag, so a file that fits into one packet is sent
            // under the end tag alone.
            EXPECT_EQ(writes.at(i).tag, i + 1 < writes.size() ? QStringLiteral("SendFileData_Tag")
                                                              : QStringLiteral("SendFileDataEnd_Tag"));
            joined += writes.at(i).data;
        }
        EXPECT_EQ(joined, patternBytes(c.size));
        // One progress record per chunk; the last must reach exactly 100 and the full file size,
        // whatever rounding the earlier ones had.
        ASSERT_EQ(run.percent.size(), writes.size());
        const auto last = run.percent.last().at(0).value<Zelk::WexaDEFINE::ST_DATAPROCESS>();
        EXPECT_EQ(last.percent, 100.0);
        EXPECT_EQ(last.sentLength, c.size);
    }
}

TEST(Upgrade, emptyProgramFileSendsNothingAndCompletes)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("e.bin"), QByteArray());
    run.folder.writeDescriptor({{QStringLiteral("e.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    EXPECT_TRUE(run.proxy.writes().isEmpty());
    // With a length of 0 there is no chunk to report on and no share to work out, yet one record
    // of 100 percent still has to come, so that a listener sees the file as done.
    ASSERT_EQ(run.percent.size(), 1);
    EXPECT_EQ(run.percent.first().at(0).value<Zelk::WexaDEFINE::ST_DATAPROCESS>().percent, 100.0);
}

TEST(Upgrade, fileLengthPackagesAndTotals)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(1000));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(70));
    // Only b.bin has this step, yet the numbers it sends also cover a.bin: the total is 1000 + 70
    // = 1070, and 1000 bytes come before b.bin.
    const Cmd length{QStringLiteral("SendFileLength"), {}, 0x500};
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}},
                                {QStringLiteral("b.bin"), QStringLiteral("FPGA"), {length, {QStringLiteral("SendFileData")}}}});
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"))});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    QList<SentPackage> lengths;
    for (const SentPackage &p : run.proxy.writes())
        if (p.tag.startsWith(QLatin1String("SendFileLength")))
            lengths << p;
    ASSERT_EQ(lengths.size(), 4);
    // Values are four bytes, lowest first: 1070 is 0x42E and so reads 2e 04 00 00. Addresses count
    // from the command's 0x500: the total goes to +0, the length sent before to +4 and the file's
    // own length to +12.
    const struct { quint32 address; const char *hex; } expected[] = {
        {0x504, "00000000"}, {0x500, "2e040000"} /* 1070 */, {0x504, "e8030000"} /* 1000 */, {0x50C, "46000000"} /* 70 */};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lengths.at(i).address, expected[i].address);
        EXPECT_EQ(lengths.at(i).data.toHex(), QByteArray(expected[i].hex));
    }
    EXPECT_EQ(lengths.at(2).tag, QStringLiteral("SendFileLength_Tag"));
}

// Every device of a file is told the same length sent before the file: the file's own
// data, sent to the device before it, does not count for the next one.
TEST(Upgrade, eachDeviceOfAFileIsToldTheLengthSentBeforeTheFile)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("a.bin"), patternBytes(40));
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(30));
    const Cmd length{QStringLiteral("SendFileLength"), {}, 0x500};
    run.folder.writeDescriptor({{QStringLiteral("a.bin"), QStringLiteral("FPGA"), {length, {QStringLiteral("SendFileData")}}},
                                {QStringLiteral("b.bin"), QStringLiteral("FPGA"), {length, {QStringLiteral("SendFileData")}}}});
    // dev-1 has the larger first address, so it is served before dev-2 for each file.
    run.upgrade->setUpdataDevList({device(QStringLiteral("dev-1"), 2), device(QStringLiteral("dev-2"), 1)});
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    QStringList sentBefore;
    for (const SentPackage &p : run.proxy.writes())
        if (p.tag == QLatin1String("SendFileLength_Tag"))
            sentBefore << p.deviceKey + QLatin1Char(' ') + QString::fromLatin1(p.data.toHex());
    // 0x28 is 40, the size of a.bin. Were the count raised after each device, dev-2 would be told
    // 28000000 for a.bin, because dev-1 had received those 40 bytes by then.
    EXPECT_EQ(sentBefore, QStringList({"dev-1 00000000", "dev-2 00000000", "dev-1 28000000", "dev-2 28000000"}));
}

TEST(Upgrade, broadcastFileWithoutDevicesIsSkipped)
{
    UpgradeRun run;
    run.folder.addProgram(QStringLiteral("b.bin"), patternBytes(10));
    run.folder.writeDescriptor({{QStringLiteral("b.bin"), QStringLiteral("FPGA"), {{QStringLiteral("SendFileData")}}, true}},
                               {{QStringLiteral("StartSpecialPack")}});
    // No device list is set. The run still starts and ends in success, and the StartSpecialPack
    // group before the files is left out as well.
    ASSERT_EQ(run.upgrade->update(run.folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(run.waitResult());
    EXPECT_TRUE(run.lastResult());
    EXPECT_TRUE(run.proxy.sent().isEmpty());
}

TEST(Upgrade, serverConnectEventCodes)
{
    FakeProxy proxy;
    NLoadprogram upgrade(&proxy);
    QSignalSpy state(&upgrade, &NLoadprogram::signal_ServerState);
    // Provides a non-null sender, in contrast to the call with nullptr below.
    int token = 0;
    for (int code : {9, 11, 4, 8, 10})
        upgrade.slot_ServerConnectEvent(&token, EventArgs(code));
    upgrade.slot_ServerConnectEvent(nullptr, EventArgs(4));
    // Six calls give three signals, so not every code is passed on as a state. The assertion stops
    // the test before first() could be called on an empty list.
    ASSERT_EQ(state.size(), 3);
    EXPECT_FALSE(state.first().at(0).toBool());
    // Queued from the client's thread, too.
    emit proxy.ServerConnectEvent(&token, EventArgs(10));
    // The signal is emitted on this thread and counted with no event loop run in between, so the
    // facade must have handled it within the emit.
    EXPECT_EQ(state.size(), 4);
}

TEST(Upgrade, nullClientGivesAnInertFacade)
{
    NLoadprogram upgrade(nullptr);
    // Without a client the missing engine is reported before the folder matters: the result is
    // Update_NoEngine although the path does not exist either.
    EXPECT_EQ(upgrade.update(QStringLiteral("/nonexistent")), Zelk::Update_NoEngine);
    // This overload, which takes program types, returns a bool, so the missing engine shows as
    // false and not as a code.
    EXPECT_FALSE(upgrade.update(QStringLiteral("/nonexistent"), {Zelk::WexaDEFINE::ProgramType_MCU}));
    EXPECT_EQ(upgrade.getFileTotal(QStringLiteral("/x"), Zelk::NLoad::DataPackage()), 0);
    QSignalSpy result(&upgrade, &NLoadprogram::signal_upDataResult);
    // Leaving with no engine must neither crash nor announce a result, since no upgrade was ever
    // started.
    upgrade.exitLoad(true);
    EXPECT_TRUE(result.isEmpty());
}

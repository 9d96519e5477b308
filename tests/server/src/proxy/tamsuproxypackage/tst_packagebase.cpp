// Package base: defaults, copies, accessors, the success rule and the byte utilities.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagebase.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

using BexEnum::CommResults;
using BexEnum::PackageResults;
using BexEnum::ReadWriteCode;

TEST(PackageBase, defaultPackageIsSuccessfulWithDocumentedDefaults)
{
    PackageBase p;
    EXPECT_EQ(p.getSerialNum(), 0u);
    EXPECT_EQ(p.getTimeout(), 3);
    EXPECT_EQ(p.getTagProto(), QStringLiteral("3rd-proto"));
    EXPECT_EQ(p.getCommResult(), CommResults::ok);
    EXPECT_EQ(p.getPackResult(), PackageResults::ok);
    EXPECT_EQ(p.getAckCode(), 0u);
    EXPECT_EQ(p.getMaxPartSize(), 2048);
    EXPECT_TRUE(p.getIsRegisterAddrSelfIncreasing());
    EXPECT_EQ(p.getReadWriteCode(), ReadWriteCode::read);
    EXPECT_EQ(p.getClientPackageType(), BexEnum::ClientPackageType::data);
    EXPECT_TRUE(p.isPackageSuccess());
}

TEST(PackageBase, successNeedsAllThreeResults)
{
    struct Case { CommResults comm; PackageResults pack; uint ack; bool success; };
    const Case cases[] = {
        {CommResults::ok, PackageResults::ok, 0, true},
        {CommResults::timeout, PackageResults::ok, 0, false},
        {CommResults::ok, PackageResults::busy, 0, false},
        {CommResults::ok, PackageResults::ok, 4, false},
        {CommResults::pending, PackageResults::ok, 0, false},
    };
    for (const Case &c : cases) {
        PackageBase p;
        p.setCommResult(c.comm);
        p.setPackResult(c.pack);
        p.setAckCode(c.ack);
        EXPECT_EQ(p.isPackageSuccess(), c.success) << int(c.comm) << " " << int(c.pack);
    }
}

TEST(PackageBase, fullConstructorsStoreArgumentsAndDrawSerials)
{
    PackageBase a(QStringLiteral("dev"), 7, 1, 2, 3, 4, 0x0506, 0x0708, 0x090A,
                  ReadWriteCode::write, 0x31, 500, QStringLiteral("tag"), CommResults::pending,
                  false);
    PackageBase b(QStringLiteral("dev"), 1, 2, 3, 4, 0x0506, 0x0708, 0x090A, 0x31, 500,
                  QStringLiteral("tag"), CommResults::ok, BexEnum::ClientPackageType::file,
                  ReadWriteCode::read, true);
    EXPECT_EQ(a.getAckCode(), 7u);
    EXPECT_EQ(a.getScrAddr(), 1);
    EXPECT_EQ(a.getDesAddr(), 2);
    EXPECT_EQ(a.getDeviceType(), 3);
    EXPECT_EQ(a.getPortAddr(), 4);
    EXPECT_EQ(a.getScanBoardAddr(), 0x0506);
    EXPECT_EQ(a.getHighAddr(), 0x0708);
    EXPECT_EQ(a.getLowAddr(), 0x090A);
    EXPECT_EQ(a.getReadWriteCode(), ReadWriteCode::write);
    EXPECT_EQ(a.getReserved2(), 0x31);
    EXPECT_EQ(a.getTimeout(), 500);
    EXPECT_EQ(a.getTag(), QStringLiteral("tag"));
    EXPECT_EQ(a.getCommResult(), CommResults::pending);
    EXPECT_FALSE(a.getIsRegisterAddrSelfIncreasing());
    EXPECT_EQ(b.getAckCode(), 0u);
    EXPECT_EQ(b.getClientPackageType(), BexEnum::ClientPackageType::file);
    EXPECT_EQ(b.getTagProto(), QStringLiteral("3rd-proto"));
    EXPECT_NE(a.getSerialNum(), 0u);
    EXPECT_NE(b.getSerialNum(), a.getSerialNum());
    EXPECT_TRUE(a < b || b.getSerialNum() == 1);
}

TEST(PackageBase, copyKeepsFieldsButNotMessageOrConnectionKey)
{
    int token = 0;
    PackageBase original(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 9,
                         QStringLiteral("t"), CommResults::ok, BexEnum::ClientPackageType::data,
                         ReadWriteCode::write, true);
    original.setMsg(QStringLiteral("done"));
    original.setServerConnectionKey(QStringLiteral("127.0.0.1_18951"));
    original.setUserToken(&token);

    PackageBase copy(original);
    EXPECT_EQ(copy.getSerialNum(), original.getSerialNum());
    EXPECT_EQ(copy.getDeviceKey(), QStringLiteral("dev"));
    EXPECT_EQ(copy.getLowAddr(), 7);
    EXPECT_EQ(copy.getUserToken(), &token);
    EXPECT_TRUE(copy.getMsg().isEmpty());
    EXPECT_TRUE(copy.getSeverConnectionKey().isEmpty());

    PackageBase target;
    target.setMsg(QStringLiteral("own"));
    target = original;
    EXPECT_EQ(target.getSerialNum(), original.getSerialNum());
    EXPECT_EQ(target.getMsg(), QStringLiteral("own"));
}

TEST(PackageBase, narrowFieldsTruncateOnStore)
{
    PackageBase p;
    p.setScanBoardAddr(0x12345);
    p.setScrAddr(char(0xF1));
    p.setDesAddr(char(0xF2));
    EXPECT_EQ(p.getScanBoardAddr(), 0x2345);
    EXPECT_EQ(p.getScrAddr(), 0xF1);
    EXPECT_EQ(p.getDesAddr(), 0xF2);
}

TEST(PackageBase, partSendCompleteAtPartCount)
{
    PackageBase p;
    p.setPartCount(2);
    EXPECT_FALSE(p.partSendComplete(1));
    EXPECT_TRUE(p.partSendComplete(2));
    EXPECT_TRUE(p.partSendComplete(3));
}

TEST(PackageBase, serialNumbersAreUniqueAcrossThreads)
{
    constexpr int threads = 8;
    constexpr int perThread = 20000;
    std::vector<std::vector<quint64>> drawn(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&drawn, t] {
            drawn[t].reserve(perThread);
            for (int i = 0; i < perThread; ++i)
                drawn[t].push_back(PackageBase::makeSerialNum());
        });
    }
    for (auto &w : workers)
        w.join();
    std::set<quint64> all;
    for (const auto &d : drawn) {
        for (quint64 n : d) {
            EXPECT_GE(n, 1u);
            EXPECT_LE(n, 10000000u);
            all.insert(n);
        }
    }
    EXPECT_EQ(all.size(), size_t(threads * perThread));
}

TEST(PackageBase, clearDisconnectsAndDeletes)
{
    auto *p = new PackageBase;
    bool destroyed = false;
    int completions = 0;
    QObject::connect(p, &QObject::destroyed, [&destroyed] { destroyed = true; });
    QObject::connect(p, &PackageBase::CompleteRequestEvent, [&completions] { ++completions; });
    PackageBase::clear(p);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(completions, 0);
    PackageBase::clear(nullptr);
}

TEST(PackageByteUtilities, getValueFromBytesReadsOnlyWhatFits)
{
    const QByteArray bytes = hex("01 02 03 04");
    struct Case { int index; int count; int value; int next; };
    const Case cases[] = {
        {0, 4, 0x04030201, 4},
        {2, 2, 0x0403, 4},   // index + count equal to the size
        {3, 2, 0, -1},       // one byte more: 0, position unchanged
        {-1, 1, 0, -1},
        {-1, 2, 0, -1},      // starts before the input: nothing of it is read
        {-4, 8, 0, -1},
        {4, 0, 0, 4},
    };
    for (const Case &c : cases) {
        int next = -1;
        EXPECT_EQ(PackageBase::GetVauleFromBytes(bytes, c.index, c.count, &next), c.value)
            << c.index << "+" << c.count;
        EXPECT_EQ(next, c.next) << c.index << "+" << c.count;
    }
}

TEST(PackageByteUtilities, setBytesFromIntWritesAtMostOneByteBeyondTheEnd)
{
    struct Case { int size; int index; int count; bool ok; QByteArray after; };
    const Case cases[] = {
        {4, 0, 2, true, hex("34 12 00 00")},
        {4, 3, 2, true, hex("00 00 00 34 12")},  // grows by the last byte
        {4, 4, 1, true, hex("00 00 00 00 34")},
        {4, 4, 2, false, hex("00 00 00 00")},
        {4, 0, 0, false, hex("00 00 00 00")},
    };
    for (const Case &c : cases) {
        QByteArray bytes(c.size, '\0');
        int next = -1;
        EXPECT_EQ(PackageBase::SetBytesFromInt(&bytes, c.index, c.count, 0x1234, &next), c.ok);
        EXPECT_EQ(next, c.index + c.count);
        EXPECT_EQ(bytes.toHex(), c.after.toHex()) << c.index << "+" << c.count;
    }
}

TEST(PackageByteUtilities, arrayCopyRefusesShortSourceAndGrowsTarget)
{
    QByteArray target = hex("AA");
    {
        LogCapture log;
        EXPECT_FALSE(PackageBase::ArrayCopy(hex("01 02"), 1, &target, 0, 2));
        EXPECT_EQ(log.messages(QtDebugMsg).size(), 1);
    }
    EXPECT_EQ(target, hex("AA"));
    EXPECT_TRUE(PackageBase::ArrayCopy(hex("01 02 03"), 1, &target, 1, 2));
    EXPECT_EQ(target, hex("AA 02 03"));
    // No target, or a place before its start, is refused.
    EXPECT_FALSE(PackageBase::ArrayCopy(hex("01 02"), 0, nullptr, 0, 2));
    EXPECT_FALSE(PackageBase::ArrayCopy(hex("01 02"), 0, &target, -1, 2));
    // A source place before its start, or a negative length, is refused on its own,
    // even when the source is long enough for it.
    EXPECT_FALSE(PackageBase::ArrayCopy(hex("01 02 03"), -1, &target, 0, 1));
    EXPECT_FALSE(PackageBase::ArrayCopy(hex("01 02 03"), 0, &target, 0, -1));
    EXPECT_EQ(target, hex("AA 02 03"));
    // An empty copy (a frame without data) succeeds, from the source's end too, and
    // leaves the target as it was.
    EXPECT_TRUE(PackageBase::ArrayCopy(hex("01 02 03"), 1, &target, 0, 0));
    EXPECT_TRUE(PackageBase::ArrayCopy(hex("01 02 03"), 3, &target, 3, 0));
    EXPECT_TRUE(PackageBase::ArrayCopy(QByteArray(), 0, &target, 1, 0));
    EXPECT_EQ(target, hex("AA 02 03"));
}

TEST(PackageByteUtilities, reviseOkChecksDeviceFrameChecksum)
{
    struct Case { QByteArray bytes; int start; int length; bool ok; };
    const Case cases[] = {
        {hex("AA 55 01 02 58 55"), 0, 6, true},   // 0x5555 + 1 + 2
        {hex("AA 55 01 02 59 55"), 0, 6, false},
        {hex("00 AA 55 01 02 58 55"), 1, 6, true},
        {hex("AA 55 55 55"), 0, 4, true},         // head and checksum only
        {hex("AA 55 55"), 0, 3, false},           // under 4 bytes
        {hex("AA 55 01 02 58"), 0, 6, false},     // frame runs past the bytes
        {hex("AA 55 01 02 58 55"), -1, 6, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PackageBase::ReviseOk(c.bytes, c.start, c.length), c.ok) << c.bytes.toHex().data();

    int sum = 0;
    PackageBase::calcRevise(hex("01 02"), 1, 4, &sum);  // bytes past the end count as 0
    EXPECT_EQ(sum, 0x5557);
    PackageBase::calcRevise(hex("01 02"), -24, 25, &sum);  // and so do positions before the start
    EXPECT_EQ(sum, 0x5556);
}

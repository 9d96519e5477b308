/*
 * Checks the byte layout of the Dw messages in both directions. The encoder tests build requests
 * and compare sizes, sequence numbers and bytes, while the DwWire tests feed raw buffers to the
 * readers or pass written records back through them. The encoder is one shared instance whose
 * sequence number moves on with the requests built here, so a test sets that number before relying
 * on it.
 */
#include "oskantestsupport.h"

#include <oskan/dwmediaserverencoder.h>

using namespace Oskan;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(DwMediaServerEncoder, requestsHaveTheirExactBytes)
{
    auto encoder = DwMediaServerEncoder::instance();
    // The number is advanced before it is used: after 0x0102 the first request carries 0x0103,
    // seen below as the little-endian bytes 03 01, and the second carries 0x0104.
    encoder->setSequenceNumber(0x0102);
    QByteArray discovery;
    ASSERT_TRUE(encoder->getMediaServerDiscoveryRequest(discovery));
    // The 12-byte head ends in the length 0x48 = 72, which counts what follows: a 4-byte block
    // header, its 0x40 = 64 value bytes ("Qz" and 62 zeros) and the closing 4 bytes. So 12 + 72
    // gives 84.
    QByteArray expected = hex("CC55CC55 01000001 0301 4800 FF004000") + QByteArray("Qz") + QByteArray(62, '\0') +
                          hex("80000000");
    EXPECT_EQ(discovery.size(), 84);
    EXPECT_EQ(discovery.toHex(), expected.toHex());

    QByteArray list;
    ASSERT_TRUE(encoder->getMediaServerProgramListRequest(list));
    EXPECT_EQ(list.size(), 84);
    EXPECT_EQ(list.mid(80).toHex(), QByteArray("81000000"));
    EXPECT_EQ(DwWire::readU16(list.constData() + 8), 0x0104);

    QByteArray take;
    ASSERT_TRUE(encoder->getMediaProgramCmdRequest(take, Constants::eDwProgramTake, 7));
    EXPECT_EQ(take.size(), 88);
    // A command with a value adds 4 bytes: the length becomes 0x4C = 76, and the last block reads
    // as id 0x83, size 4 and value 7, each little-endian.
    EXPECT_EQ(take.mid(10, 2).toHex(), QByteArray("4c00"));
    EXPECT_EQ(take.right(8).toHex(), QByteArray("8300040007000000"));
}

TEST(DwMediaServerEncoder, sequenceStartsAtOneAndSkipsFFFF)
{
    auto encoder = DwMediaServerEncoder::instance();
    QByteArray out;
    encoder->setSequenceNumber(0);
    encoder->getMediaServerDiscoveryRequest(out);
    EXPECT_EQ(DwWire::readU16(out.constData() + 8), 1);
    // 0xFFFD steps to 0xFFFE; the next step would give 0xFFFF, which is passed over, so the
    // request after it carries 0.
    encoder->setSequenceNumber(0xFFFD);
    encoder->getMediaServerDiscoveryRequest(out);
    EXPECT_EQ(DwWire::readU16(out.constData() + 8), 0xFFFE);
    encoder->getMediaServerDiscoveryRequest(out);
    EXPECT_EQ(DwWire::readU16(out.constData() + 8), 0);
}

TEST(DwWire, recordsAreReadOnlyWhenWhole)
{
    DwWire::ServerInfo info;
    // One byte short of the 80 + 32 + 32 = 144 bytes of a server record; the next refusal is one
    // short of the 4 + 4 + 4 + 128 + 1 = 141 bytes of a program record.
    EXPECT_FALSE(DwWire::readServerInfo(QByteArray(143, 'a'), info));
    DwWire::ProgramRecord record;
    EXPECT_FALSE(DwWire::readProgramRecord(QByteArray(140, 'a'), record));

    // A host name that fills its 80 bytes without a zero stays within its field.
    QByteArray value(144, '\0');
    value.replace(0, 80, QByteArray(80, 'h'));
    value.replace(80, 4, "Soft");
    value.replace(112, 3, "2.1");
    ASSERT_TRUE(DwWire::readServerInfo(value + "trailing", info));
    EXPECT_EQ(info.hostName, QString(80, QLatin1Char('h')));
    EXPECT_EQ(info.softName, QStringLiteral("Soft"));
    EXPECT_EQ(info.softVersion, QStringLiteral("2.1"));

    QByteArray program(141, '\0');
    DwWire::writeU32(program.data(), 3);
    DwWire::writeU32(program.data() + 4, 0xFFFFFFF0u);
    DwWire::writeU32(program.data() + 8, 2);
    program.replace(12, 128, QByteArray(128, 'n'));
    program[140] = 7;
    ASSERT_TRUE(DwWire::readProgramRecord(program, record));
    EXPECT_EQ(record.total, 3);
    EXPECT_EQ(record.id, 0xFFFFFFF0u);
    EXPECT_EQ(record.index, 2u);
    EXPECT_EQ(record.name.size(), 128);
    EXPECT_TRUE(record.isEmpty);
}

// A head is read from its 12 bytes alone; a reply's head counts the bytes after it.
TEST(DwWire, headsAreReadFromTwelveBytesAndCountWhatFollows)
{
    Constants::DwProtocolHead head;
    EXPECT_FALSE(DwWire::readHead(QByteArray(11, '\0'), head));
    // The value's 4 bytes gain a 4-byte header (id 6, size 4), which makes the 8 counted in the
    // head and 12 + 8 = 20 in all.
    const QByteArray reply = DwWire::buildReply(0xA1B2, Constants::eDwProgramRemoved, hex("09000000"));
    ASSERT_EQ(reply.size(), 20);
    ASSERT_TRUE(DwWire::readHead(reply.left(12), head));
    EXPECT_EQ(head.startCode, Constants::DwStartCode);
    EXPECT_EQ(head.fixedCode, Constants::DwFixedCode);
    EXPECT_EQ(head.sequence, 0xA1B2);
    EXPECT_EQ(head.length, 8);
    EXPECT_EQ(reply.mid(12).toHex(), QByteArray("0600040009000000"));

    DwWire::ServerInfo info;
    EXPECT_TRUE(DwWire::readServerInfo(DwWire::serverInfoValue({"host", "soft", "1.0"}), info));
    EXPECT_EQ(info.hostName, QStringLiteral("host"));
}

// Text written into a field is cut so that its last byte stays the ending zero.
TEST(DwWire, writtenTextsKeepTheirFieldsEndingZero)
{
    const struct
    {
        int length;
        int kept;
    } names[] = {{127, 127}, {128, 127}, {300, 127}};
    for (const auto& c : names) {
        DwWire::ProgramRecord record;
        record.name = QString(c.length, QLatin1Char('n'));
        record.id = 5;
        const QByteArray value = DwWire::programRecordValue(record);
        ASSERT_EQ(value.size(), Constants::DwProgramRecordSize) << c.length;
        EXPECT_EQ(value.at(12 + 127), '\0') << c.length;
        EXPECT_FALSE(value.at(140)) << "not empty";
        DwWire::ProgramRecord read;
        ASSERT_TRUE(DwWire::readProgramRecord(value, read)) << c.length;
        EXPECT_EQ(read.name.size(), c.kept) << c.length;
        EXPECT_EQ(read.id, 5u);
        EXPECT_FALSE(read.isEmpty);
    }

    // The fields hold 80, 32 and 32 bytes, so 79, 31 and 31 characters survive. The version is
    // exactly as long as its field, the shortest text that gets cut.
    const QByteArray value = DwWire::serverInfoValue(
        {QString(100, QLatin1Char('h')), QString(40, QLatin1Char('s')), QString(32, QLatin1Char('v'))});
    ASSERT_EQ(value.size(), Constants::DwServerInfoSize);
    DwWire::ServerInfo info;
    ASSERT_TRUE(DwWire::readServerInfo(value, info));
    EXPECT_EQ(info.hostName, QString(79, QLatin1Char('h')));
    EXPECT_EQ(info.softName, QString(31, QLatin1Char('s')));
    EXPECT_EQ(info.softVersion, QString(31, QLatin1Char('v')));
}

// Integers are written little-endian into exactly their own bytes: the byte after the
// field keeps what it held, so a record's next field is not overwritten.
TEST(DwWire, integersFillOnlyTheirOwnBytes)
{
    // The filler 'x' is no hex digit, so it also ends the \x02 escape in the expected literal;
    // with 'a' the escape would swallow the filler.
    QByteArray bytes(6, 'x');
    DwWire::writeU16(bytes.data(), 0x0201);
    EXPECT_EQ(bytes, QByteArray("\x01\x02xxxx"));
    bytes.fill('x');
    DwWire::writeU32(bytes.data(), 0x04030201);
    EXPECT_EQ(bytes, QByteArray("\x01\x02\x03\x04xx"));
    EXPECT_EQ(DwWire::readU32(bytes.constData()), 0x04030201u);

    DwWire::ProgramRecord record;
    // The index takes bytes 8 to 11 and the name starts at 12. 0x41 is the letter A, so an index
    // spilling into the name would show up as text.
    record.index = 0x41;
    DwWire::ProgramRecord read;
    ASSERT_TRUE(DwWire::readProgramRecord(DwWire::programRecordValue(record), read));
    EXPECT_EQ(read.index, 0x41u);
    EXPECT_TRUE(read.name.isEmpty()) << "the index stays out of the name";
}

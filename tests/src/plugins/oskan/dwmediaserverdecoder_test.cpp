/*
 * Feeds hand-built reply datagrams to the decoder together with a source port, then checks what
 * became of the server registry, its signals and the log. The port tells which server a reply
 * belongs to, so a discovery reply must be decoded for a port before program replies from that
 * port are accepted. Tag 129 carries one entry of a full program list, while tags 3, 5, 6 and 7
 * are notices that update, add, remove or clear programs. Tests that change the settings must
 * apply them, or start the sender, before they decode.
 */
#include "oskantestsupport.h"

#include <messagecapture.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Oskan;
using namespace oskantest;

namespace {

class DwMediaServerDecoderTest : public OskanTest
{
};

// Overwrites the item's tag at byte 12. The datagram is taken by value, so the caller's copy stays
// as it was and can be used for other cases.
QByteArray withTag(QByteArray datagram, quint16 tag)
{
    DwWire::writeU16(datagram.data() + 12, tag);
    return datagram;
}

} // namespace

TEST_F(DwMediaServerDecoderTest, refusedDatagramsLeaveTheRegistryAsItWas)
{
    const QByteArray discovery = discoveryReply(QStringLiteral("host"));
    QByteArray badStart = discovery;
    badStart[0] = 0;
    // Three bytes, one short of the four-byte program id that a removal carries.
    QByteArray removeShort = DwWire::buildReply(1, Constants::eDwProgramRemoved, QByteArray::fromHex("010000"));
    // Each refusal is told by its own warning, except the datagrams too short to carry an item.
    const QString invalid = QStringLiteral("MediaServerDecoder receive invalid package");
    const QString noTag = QStringLiteral("MediaServerDecoder has invalid message tag");
    const QString failed = QStringLiteral("MediaServerDecoder decode has faild.The tag is");
    // One refused datagram. withServer decides whether server 18960 with program 1 exists
    // beforehand, and an empty warning means the refusal must be silent. The 16-byte rows show
    // that a bad start code is reported even when no item follows the head.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        quint16 port;
        bool withServer;
        QString warning;
    } cases[] = {
        {"15 bytes", discovery.left(15), 18960, false, {}},
        {"16 bytes", discovery.left(16), 18960, false, {}},
        {"bad start code", badStart, 18960, false, invalid},
        {"16 bytes with a bad start code", badStart.left(16), 18960, false, invalid},
        {"source port 18961", discovery, 18961, false, failed},
        {"tag 4", withTag(discovery, 4), 18960, false, noTag},
        {"server info of 143 bytes", discovery.left(16 + 143), 18960, false, failed},
        {"list entry from an unknown server", programReply(129, 1, 1, 0, QStringLiteral("p")), 18960, false, failed},
        {"program record of 140 bytes", programReply(129, 1, 1, 0, QStringLiteral("p")).left(16 + 140), 18960, true,
         failed},
        {"tag 6 with 3 bytes", removeShort, 18960, true, failed},
        {"tag 6 of an unknown program", DwWire::buildReply(1, 6, QByteArray::fromHex("09000000")), 18960, true, failed},
        {"tag 3 of an unknown program", programReply(3, 1, 9, 0, QStringLiteral("x")), 18960, true, failed},
        {"tag 3 from an unknown server", programReply(3, 1, 1, 0, QStringLiteral("x")), 18959, true, failed},
        {"tag 7 from an unknown server", DwWire::buildReply(1, 7, QByteArray(1, '\0')), 18959, true, failed},
        {"tag 2 from source port 18961",
         discoveryReply(QStringLiteral("host"), {}, {}, Constants::eDwServerOffline), 18961, true, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty list, so a server left by the case before cannot make an
        // unknown sender look known.
        MediaServerList::instance()->clearMediaServer();
        if (c.withServer) {
            ASSERT_TRUE(decode(discovery, 18960));
            ASSERT_TRUE(decode(programReply(5, 1, 1, 0, QStringLiteral("one")), 18960));
        }
        // The registry is compared as a whole through its JSON, so a change to a field this test
        // does not name is noticed if it is stored there.
        const QJsonObject before = MediaServerList::instance()->toJson();
        // The test of withServer comes first because the cases without a server have nothing to
        // look up at 18960.
        const bool online = c.withServer && server(18960)->onlineStatus();
        // Created after the setup, so that only messages from the refused datagram are counted.
        Model::testing::MessageCapture log;
        EXPECT_FALSE(decode(c.bytes, c.port));
        EXPECT_EQ(MediaServerList::instance()->toJson(), before);
        if (c.withServer) {
            EXPECT_EQ(server(18960)->onlineStatus(), online);
        }
        // Counts every warning of the decoder, not just the expected text, so a second message for
        // the same datagram fails the case too.
        EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral("MediaServerDecoder")), c.warning.isEmpty() ? 0 : 1);
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(log.countContaining(QtWarningMsg, c.warning), 1);
        }
    }
}

TEST_F(DwMediaServerDecoderTest, discoveryAddsAServerOnceAndAsksForItsListOnlyWhenItComesOnline)
{
    CaptureSocket media;
    // The capture socket plays the media server. Its port has to be among the server ports,
    // because replies from a port outside them are refused.
    settings.serverPorts = {media.port()};
    startSender();
    QSignalSpy added(MediaServerList::instance(), &MediaServerList::signalMediaServerAdded);
    QSignalSpy actived(MediaServerList::instance(), &MediaServerList::signalMediaServerActived);

    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("studio"), QStringLiteral("Player"), QStringLiteral("3.2")),
                       media.port()));
    const auto s = server(media.port());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->softPort(), media.port());
    EXPECT_EQ(s->hostName(), QStringLiteral("studio"));
    EXPECT_EQ(s->softVersion(), QStringLiteral("3.2"));
    EXPECT_TRUE(s->onlineStatus());
    EXPECT_TRUE(s->lastSeenTime().isValid());
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(actived.count(), 1);
    QList<QNetworkDatagram> sent = media.take(1);
    ASSERT_EQ(sent.size(), 1);
    // A request is laid out differently from a reply: it has 84 bytes with its tag at byte 80,
    // where a reply has the tag at byte 12.
    EXPECT_EQ(sent.at(0).data().size(), 84);
    EXPECT_EQ(DwWire::readU16(sent.at(0).data().constData() + 80), Constants::eDwProgramList);

    // Already online: fields refresh, no new list request.
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("studio-2")), media.port()));
    EXPECT_EQ(s->hostName(), QStringLiteral("studio-2"));
    EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
    // The first request was already taken from the socket, so anything found here would be a
    // second one.
    EXPECT_TRUE(media.drain().isEmpty());

    // Offline, then online again through tag 1: asked once more.
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("studio"), {}, {}, Constants::eDwServerOffline), media.port()));
    EXPECT_FALSE(s->onlineStatus());
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("studio"), {}, {}, Constants::eDwServerOnline), media.port()));
    EXPECT_EQ(media.take(1).size(), 1);
    // Going offline keeps the server in the list, so coming back is not a second addition.
    EXPECT_EQ(added.count(), 1);
}

TEST_F(DwMediaServerDecoderTest, twoItemsDecodeAsOne)
{
    // The first item's length says 4, but its value runs to the end of the datagram.
    QByteArray bytes = DwWire::buildReply(1, Constants::eDwDiscovery, QByteArray(4, '\0')).left(16);
    // A decoder that believed this 4 would see four bytes of server record, and even 143 bytes are
    // refused as too short. Decoding succeeds only because the length is ignored.
    DwWire::writeU16(bytes.data() + 14, 4);
    bytes += DwWire::serverInfoValue({QStringLiteral("joined"), QStringLiteral("s"), QStringLiteral("v")});
    ASSERT_TRUE(decode(bytes, 18960));
    ASSERT_TRUE(server(18960));
    EXPECT_EQ(server(18960)->hostName(), QStringLiteral("joined"));
}

TEST_F(DwMediaServerDecoderTest, aCompleteListDropsWhatItDidNotRefresh)
{
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("a")), 18960));
    for (quint32 id : {1u, 2u, 4u, 9u})
        ASSERT_TRUE(decode(programReply(5, 4, id, id, QStringLiteral("p%1").arg(id)), 18960));
    const auto s = server(18960);
    // The server goes offline before the new list arrives, so the four programs it already has
    // count as not yet refreshed.
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("a"), {}, {}, Constants::eDwServerOffline), 18960));
    QSignalSpy removed(MediaServerList::instance(), &MediaServerList::signalMediaProgramRemoved);

    // The second argument is the size of the list, 3 here, and it decides when the list is
    // complete. The third is the program id and the fourth its index.
    ASSERT_TRUE(decode(programReply(129, 3, 1, 0, QStringLiteral("p1")), 18960));
    ASSERT_TRUE(decode(programReply(129, 3, 2, 1, QStringLiteral("p2")), 18960));
    // Two of three entries are in. Programs 4 and 9 must stay for now, since the missing entry
    // could still be one of them.
    EXPECT_EQ(programIds(s), (QList<unsigned>{1, 2, 4, 9}));
    ASSERT_TRUE(decode(programReply(129, 3, 5, 2, QStringLiteral("p5")), 18960));
    // The third entry completes the list: 1 and 2 were refreshed, 5 is new, and 4 and 9 did not
    // come, so those two are removed.
    EXPECT_EQ(programIds(s), (QList<unsigned>{1, 2, 5}));
    EXPECT_EQ(removed.count(), 2);
    // The counter is back at zero, so the next list is counted from its first entry.
    EXPECT_EQ(s->programListCounter(), 0);
}

TEST_F(DwMediaServerDecoderTest, interleavedListsAndNoticesLoseNoProgramAndNoBinding)
{
    // Two servers with three bound programs each go offline and send their lists back
    // interleaved, with a program-added notice in the middle of the first list.
    for (quint16 port : {quint16(18960), quint16(18959)}) {
        ASSERT_TRUE(decode(discoveryReply(QStringLiteral("s%1").arg(port)), port));
        for (quint32 id = 1; id <= 3; ++id) {
            ASSERT_TRUE(decode(programReply(5, 3, id, id - 1, QStringLiteral("p%1").arg(id)), port));
            // Binds each program to a key derived from port and id, for example 18961 to 18963 on
            // server 18960. The same sum is used at the end to find the bindings again.
            server(port)->findMediaProgram(int(id)).lock()->setECKeyPageNo(qMakePair(0u, port + id));
        }
        ASSERT_TRUE(decode(discoveryReply(QStringLiteral("s"), {}, {}, Constants::eDwServerOffline), port));
    }
    ASSERT_TRUE(decode(programReply(129, 3, 1, 0, QStringLiteral("p1")), 18960));
    ASSERT_TRUE(decode(programReply(129, 3, 1, 0, QStringLiteral("p1")), 18959));
    // A notice must not count as a list entry. If it did, entries 1, 7 and 2 would make three, the
    // list would seem complete, and program 3 would be dropped with its binding.
    ASSERT_TRUE(decode(programReply(5, 4, 7, 3, QStringLiteral("p7")), 18960));
    ASSERT_TRUE(decode(programReply(129, 3, 2, 1, QStringLiteral("p2")), 18960));
    ASSERT_TRUE(decode(programReply(129, 3, 2, 1, QStringLiteral("p2")), 18959));
    // Every list still misses its third entry: nothing may be pruned yet.
    EXPECT_EQ(programIds(server(18960)), (QList<unsigned>{1, 2, 3, 7}));
    EXPECT_EQ(programIds(server(18959)), (QList<unsigned>{1, 2, 3}));
    ASSERT_TRUE(decode(programReply(129, 3, 3, 2, QStringLiteral("p3")), 18959));
    ASSERT_TRUE(decode(programReply(129, 3, 3, 2, QStringLiteral("p3")), 18960));
    // Program 7 was in no list entry, yet it survives the pruning because the notice brought it in
    // while the list was under way.
    EXPECT_EQ(programIds(server(18960)), (QList<unsigned>{1, 2, 3, 7}));
    EXPECT_EQ(programIds(server(18959)), (QList<unsigned>{1, 2, 3}));
    // The ids alone would not show a program that was dropped and then added again; its lost key
    // binding does.
    for (quint16 port : {quint16(18960), quint16(18959)})
        for (quint32 id = 1; id <= 3; ++id)
            EXPECT_TRUE(server(port)->findMediaProgram(int(id)).lock()->isBindKeyPad(qMakePair(0u, port + id)));
}

TEST_F(DwMediaServerDecoderTest, noticesUpdateRemoveAndClearPrograms)
{
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("a")), 18960));
    // Ids 10, 11 and 12 get the indexes 0, 1 and 2, so id and index cannot be mistaken for each
    // other below.
    for (quint32 id : {10u, 11u, 12u})
        ASSERT_TRUE(decode(programReply(5, 3, id, id - 10, QStringLiteral("p%1").arg(id)), 18960));
    const auto s = server(18960);
    auto* list = MediaServerList::instance();
    QSignalSpy panel(list, &MediaServerList::signalUpdatePanelText);
    QSignalSpy keyPad(list, &MediaServerList::signalKeyPadUpdateRequested);
    QSignalSpy updated(list, &MediaServerList::signalMediaProgramUpdated);

    ASSERT_TRUE(decode(programReply(3, 3, 11, 1, QStringLiteral("renamed")), 18960));
    EXPECT_EQ(s->findMediaProgram(11).lock()->progName(), QStringLiteral("renamed"));
    EXPECT_EQ(s->findMediaProgram(11).lock()->getOledText(), QStringLiteral("renamed"));
    EXPECT_EQ(panel.count(), 1);
    ASSERT_EQ(keyPad.count(), 1);
    // The argument is false after a rename and true after the clearing at the end of this test.
    EXPECT_FALSE(keyPad.at(0).at(0).toBool());
    EXPECT_EQ(updated.count(), 1);
    // The same name again changes nothing, so the panel is not asked to redraw.
    ASSERT_TRUE(decode(programReply(3, 3, 11, 1, QStringLiteral("renamed")), 18960));
    EXPECT_EQ(panel.count(), 1);

    // The id is little-endian: 0a000000 is program 10.
    ASSERT_TRUE(decode(DwWire::buildReply(1, 6, QByteArray::fromHex("0a000000")), 18960));
    EXPECT_EQ(programIds(s), (QList<unsigned>{11, 12}));
    // The removal closes the gap: 11 moves from index 1 to 0, and 12 from 2 to 1.
    EXPECT_EQ(s->findMediaProgram(11).lock()->progIndex(), 0u);
    EXPECT_EQ(s->findMediaProgram(12).lock()->progIndex(), 1u);

    // Clearing needs no value, but a datagram of 16 bytes is dropped as carrying no item. The one
    // zero byte lifts it to 17.
    ASSERT_TRUE(decode(DwWire::buildReply(1, 7, QByteArray()).left(16) + QByteArray(1, '\0'), 18960));
    EXPECT_TRUE(s->mediaProgramList().isEmpty());
    // The count was 1 after the first rename, so neither the repeated rename nor the removal
    // raised this signal.
    ASSERT_EQ(keyPad.count(), 2);
    EXPECT_TRUE(keyPad.at(1).at(0).toBool());
}

TEST_F(DwMediaServerDecoderTest, namesFromTheNetworkAreShownWithoutControlAndDirectionCharacters)
{
    // Only the control and direction characters go; the printable rest of an escape sequence
    // stays, as in "[31m". Right-to-left letters and the joiner U+200D inside an emoji are kept,
    // since removing them would change the text itself.
    const struct
    {
        QString sent;
        QString shown;
    } cases[] = {
        {QStringLiteral("Clip\x1b[31m 1\r\n"), QStringLiteral("Clip[31m 1")},
        {QString::fromUtf8("gnp.\u202Eexe"), QStringLiteral("gnp.exe")},
        {QString::fromUtf8("\u2066a\u2069\u200Fb\u200E\u061C\u202Ac\u202C"), QStringLiteral("abc")},
        {QString::fromUtf8("节目 \u05D0\u05D1 \U0001F468\u200D\U0001F469"), QString::fromUtf8("节目 \u05D0\u05D1 \U0001F468\u200D\U0001F469")},
    };
    // The arguments are host name, software name and version, so all three texts of a server are
    // covered.
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("h\x07ost"), cases[1].sent, cases[0].sent), 18960));
    const auto s = server(18960);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hostName(), QStringLiteral("host"));
    EXPECT_EQ(s->softName(), cases[1].shown);
    EXPECT_EQ(s->softVersion(), cases[0].shown);
    unsigned id = 1;
    for (const auto& c : cases) {
        // The list claims 99 entries, so it never completes in this loop and no program is pruned
        // between the cases.
        ASSERT_TRUE(decode(programReply(129, 99, id, id, c.sent), 18960));
        EXPECT_EQ(s->findMediaProgram(int(id)).lock()->progName(), c.shown) << id;
        ++id;
    }
    // A stored list of an earlier build is read the same way.
    QJsonObject stored = s->toJson();
    // The raw names are written straight into the JSON, because the decoder has already cleaned
    // those that came through it.
    QJsonArray programs = stored.value(QStringLiteral("programList")).toArray();
    QJsonObject first = programs.at(0).toObject();
    first.insert(QStringLiteral("progName"), QString::fromUtf8("a\u202Eb\nc"));
    // Qt's JSON values are copies. The changed object has to be put back into the array, and the
    // array into the outer object, or the edit would be lost.
    programs.replace(0, first);
    stored.insert(QStringLiteral("programList"), programs);
    stored.insert(QStringLiteral("softName"), QString::fromUtf8("\u202Dsoft\t"));
    MediaServer read;
    read.fromJson(stored);
    EXPECT_EQ(read.softName(), QStringLiteral("soft"));
    EXPECT_EQ(read.findMediaProgram(1).lock()->progName(), QStringLiteral("abc"));
}

TEST_F(DwMediaServerDecoderTest, aServerHoldsNoMoreThanTheProgramLimit)
{
    settings.maxProgramsPerServer = 3;
    // The limit has to be in force before the first program arrives.
    apply();
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("host")), 18960));
    const auto s = server(18960);
    {
        // A host that floods the list is told once, not once per refused program.
        Model::testing::MessageCapture log;
        for (unsigned id = 1; id <= 5; ++id)
            decode(programReply(129, 5, id, id - 1, QStringLiteral("p%1").arg(id)), 18960);
        // Programs 4 and 5 are both refused, yet one warning is expected.
        EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral("programs; the others are not added")), 1);
    }
    EXPECT_EQ(programIds(s), (QList<unsigned>{1, 2, 3}));
    // Indexes stay consecutive, and a removal makes room again.
    QList<unsigned> indexes;
    for (const auto& p : s->mediaProgramList())
        indexes << p->progIndex();
    EXPECT_EQ(indexes, (QList<unsigned>{0, 1, 2}));
    // Leaves two of three places taken, so program 7 fits and fills the list again.
    s->removeMediaProgram(s->findMediaProgram(2));
    EXPECT_TRUE(decode(programReply(5, 5, 7, 0, QStringLiteral("p7")), 18960));
    EXPECT_EQ(programIds(s), (QList<unsigned>{1, 3, 7}));
    // The limit sits in the server itself: adding directly, without the decoder, is refused as
    // well.
    EXPECT_FALSE(s->addMediaProgram(std::make_shared<MediaProgram>(QStringLiteral("p8"), 8, 0, false)));
    // A freshly built settings object shows the default, whatever limit this test has applied.
    EXPECT_EQ(DwTransportSettings().maxProgramsPerServer, 4096);
}

// Replies longer than their record are read by the record alone: the bytes behind it and
// the head's and item's length fields change nothing.
TEST_F(DwMediaServerDecoderTest, longRepliesAreReadByTheirRecordsAlone)
{
    // Sets the head's length at byte 10 and the item's length at byte 14, and leaves everything
    // else alone.
    const auto lying = [](QByteArray bytes, quint16 headLength, quint16 itemLength) {
        DwWire::writeU16(bytes.data() + 10, headLength);
        DwWire::writeU16(bytes.data() + 14, itemLength);
        return bytes;
    };
    // Bytes of 0xFF rather than zero, so that reading past a record would spoil a text or a number
    // instead of passing for padding.
    const QByteArray junk(300, char(0xFF));
    ASSERT_TRUE(decode(lying(discoveryReply(QStringLiteral("long")) + junk, 0, 0), 18960));
    const auto s = server(18960);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hostName(), QStringLiteral("long"));
    EXPECT_EQ(s->softVersion(), QStringLiteral("1.0"));

    // The largest datagram UDP carries.
    QByteArray largest = discoveryReply(QStringLiteral("largest"));
    // 65507 is 65535 less 20 bytes of IPv4 header and 8 bytes of UDP header. The filler brings the
    // datagram to exactly that size.
    largest += QByteArray(65507 - largest.size(), 'x');
    ASSERT_TRUE(decode(lying(largest, 0xFFFF, 0xFFFF), 18959));
    ASSERT_TRUE(server(18959));
    EXPECT_EQ(server(18959)->hostName(), QStringLiteral("largest"));

    // Both lengths are far too small for the record. The final true must come back as isEmpty(),
    // so that flag is read from its proper place too.
    ASSERT_TRUE(decode(lying(programReply(129, 2, 1, 0, QStringLiteral("one"), true) + junk, 4, 1), 18960));
    ASSERT_TRUE(decode(programReply(5, 2, 2, 1, QStringLiteral("two")) + junk, 18960));
    const auto one = s->findMediaProgram(1).lock();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->progName(), QStringLiteral("one"));
    EXPECT_TRUE(one->isEmpty());
    EXPECT_EQ(s->programCount(), 2);

    ASSERT_TRUE(decode(programReply(3, 99, 1, 0, QStringLiteral("renamed")) + junk, 18960));
    EXPECT_EQ(one->progName(), QStringLiteral("renamed"));
    // The notice speaks of 99 programs, but an update does not change the count.
    EXPECT_EQ(s->programCount(), 2);

    // Only the first four bytes are the id, 2 in little-endian order; the 300 bytes behind them
    // must not make the removal fail.
    ASSERT_TRUE(decode(DwWire::buildReply(1, Constants::eDwProgramRemoved, QByteArray::fromHex("02000000") + junk),
                       18960));
    EXPECT_EQ(programIds(s), (QList<unsigned>{1}));
}

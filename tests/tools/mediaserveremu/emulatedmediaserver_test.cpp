/*
 * Runs a MediaServerEmulator on loopback and checks its answers from the outside, through real UDP
 * datagrams. Client sends requests built by DwWire from a socket of its own and gathers the
 * replies, while the server object is asked directly what it recorded. Datagrams arrive some time
 * after they are sent, so checks on recorded requests first go through waitFor. The tests cover
 * normal answers, switched misbehaviour, the rules for recording commands, and a wake-up race in
 * waitFor itself.
 */
#include <mediaserveremu/mediaserveremulator.h>

#include <oskan/dwprotocol.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <iterator>
#include <thread>

using namespace MediaServerEmu;
using namespace Oskan;

namespace {

// A client socket on loopback that sends requests and collects replies.
class Client
{
public:
    // Port 0 lets the system pick a free port; port() then reports the real one, which the server
    // should see as the sender.
    Client() { m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return m_socket.localPort(); }
    void send(quint16 serverPort, quint16 tag, bool withValue = false, quint32 value = 0)
    {
        m_socket.writeDatagram(DwWire::buildRequest(1, tag, withValue, value), QHostAddress(QHostAddress::LocalHost),
                               serverPort);
    }
    void sendRaw(quint16 serverPort, const QByteArray& bytes)
    {
        m_socket.writeDatagram(bytes, QHostAddress(QHostAddress::LocalHost), serverPort);
    }
    // Returns once count datagrams are in or ms has passed, so a short list means a timeout and
    // callers check the size. The inner loop drains all that is pending, so the result can also be
    // longer than count.
    QList<QByteArray> receive(int count, int ms = 2000)
    {
        QList<QByteArray> out;
        QElapsedTimer timer;
        timer.start();
        while (out.size() < count && timer.elapsed() < ms) {
            m_socket.waitForReadyRead(50);
            while (m_socket.hasPendingDatagrams())
                out.append(m_socket.receiveDatagram().data());
        }
        return out;
    }

private:
    QUdpSocket m_socket;
};

ServerConfig loopback()
{
    ServerConfig c;
    c.address = "127.0.0.1";
    c.port = 0;
    return c;
}

// The payload starts at byte 16 of a reply. Replies that do not parse as a program record are left
// out, so they show up as missing ids in the comparison.
std::vector<std::uint32_t> listIds(const QList<QByteArray>& replies)
{
    std::vector<std::uint32_t> ids;
    for (const QByteArray& r : replies) {
        DwWire::ProgramRecord record;
        if (DwWire::readProgramRecord(r.mid(16), record))
            ids.push_back(record.id);
    }
    return ids;
}

} // namespace

TEST(EmulatedMediaServer, answersDiscoveryAndListsAndRecordsCommands)
{
    MediaServerEmulator emulator;
    // Two servers with three programs each: server(1) is the second one, counted from 0, while its
    // host name counts from 1.
    ASSERT_TRUE(emulator.start(2, loopback(), 3)) << emulator.error();
    auto& server = emulator.server(1);
    Client client;
    client.send(server.port(), Constants::eDwDiscovery);
    QList<QByteArray> replies = client.receive(1);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(DwWire::readU16(replies.at(0).constData() + 12), Constants::eDwDiscovery);
    DwWire::ServerInfo info;
    ASSERT_TRUE(DwWire::readServerInfo(replies.at(0).mid(16), info));
    EXPECT_EQ(info.hostName, QStringLiteral("media-server-2"));

    client.send(server.port(), Constants::eDwProgramList);
    replies = client.receive(3);
    EXPECT_EQ(listIds(replies), (std::vector<std::uint32_t>{1, 2, 3}));

    client.send(server.port(), Constants::eDwProgramTake, true, 2);
    ASSERT_TRUE(server.waitFor([&] { return server.commands().size() == 1; }, std::chrono::seconds(2)));
    EXPECT_EQ(server.commands().at(0).value, 2u);
    EXPECT_EQ(server.commands().at(0).fromPort, client.port());
    // The requests went to the second server's port, so the first server's own record must still
    // be empty.
    EXPECT_EQ(emulator.server(0).requests().size(), 0u);

    // No request precedes this message: the server sends it unasked to the client it has already
    // heard from.
    ASSERT_TRUE(server.programRemoved(2));
    replies = client.receive(1);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(DwWire::readU16(replies.at(0).constData() + 12), Constants::eDwProgramRemoved);
    EXPECT_EQ(DwWire::readU32(replies.at(0).constData() + 16), 2u);
}

TEST(EmulatedMediaServer, misbehavesWhenSwitched)
{
    MediaServerEmulator emulator;
    ASSERT_TRUE(emulator.start(1, loopback(), 4)) << emulator.error();
    auto& server = emulator.server(0);
    Client client;

    server.reorderReplies(true);
    client.send(server.port(), Constants::eDwProgramList);
    EXPECT_EQ(listIds(client.receive(4)), (std::vector<std::uint32_t>{4, 3, 2, 1}));
    server.reorderReplies(false);

    // The drop count covers the next two replies: of records 1 to 4, the first two are lost. Four
    // never arrive, so receive runs to its limit, kept at 300 ms here. The count is then used up
    // and needs no switching off.
    server.dropReplies(2);
    client.send(server.port(), Constants::eDwProgramList);
    EXPECT_EQ(listIds(client.receive(4, 300)), (std::vector<std::uint32_t>{3, 4}));

    server.repeatReplies(true);
    client.send(server.port(), Constants::eDwDiscovery);
    EXPECT_EQ(client.receive(2).size(), 2);
    server.repeatReplies(false);

    server.truncateReplies(20);
    client.send(server.port(), Constants::eDwDiscovery);
    const QList<QByteArray> cut = client.receive(1);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut.at(0).size(), 20);
}

// Select, take and cut are the commands, each with its program; discovery and lists are
// requests only. A value counts only when the message item names four bytes and they
// arrived.
TEST(EmulatedMediaServer, recordsEveryProgramCommandAndOnlyValuesThatArrived)
{
    MediaServerEmulator emulator;
    ASSERT_TRUE(emulator.start(1, loopback(), 3)) << emulator.error();
    auto& server = emulator.server(0);
    Client client;
    client.send(server.port(), Constants::eDwDiscovery);
    client.send(server.port(), Constants::eDwProgramSelect, true, 1);
    client.send(server.port(), Constants::eDwProgramTake, true, 2);
    client.send(server.port(), Constants::eDwProgramCut, true, 3);
    // The header is built without a value, so the four appended bytes must not be read as one:
    // hasValue stays false and value 0.
    QByteArray noValue = DwWire::buildRequest(1, Constants::eDwProgramTake, false, 0);
    noValue.append(QByteArray(4, '\x07'));
    client.sendRaw(server.port(), noValue);
    // The opposite case: the header announces a value, but cutting to DwRequestSize removes its
    // bytes, so the 9 must not appear.
    client.sendRaw(server.port(),
                   DwWire::buildRequest(1, Constants::eDwProgramCut, true, 9).left(Constants::DwRequestSize));
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 6; }, std::chrono::seconds(2)));

    const struct
    {
        std::uint16_t tag;
        bool hasValue;
        std::uint32_t value;
    } expected[] = {{Constants::eDwProgramSelect, true, 1}, {Constants::eDwProgramTake, true, 2},
                    {Constants::eDwProgramCut, true, 3},    {Constants::eDwProgramTake, false, 0},
                    {Constants::eDwProgramCut, false, 0}};
    const std::vector<Request> commands = server.commands();
    // Six requests less the discovery leave five commands. The size is asserted first because the
    // loop indexes expected by the position in commands.
    ASSERT_EQ(commands.size(), std::size(expected));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].tag, expected[i].tag) << i;
        EXPECT_EQ(commands[i].hasValue, expected[i].hasValue) << i;
        EXPECT_EQ(commands[i].value, expected[i].value) << i;
    }
    EXPECT_EQ(server.requestCount(Constants::eDwDiscovery), 1u);
}

// A request that arrives after the condition was last checked and before the wait begins
// still ends the wait at once, not at its time limit.
TEST(EmulatedMediaServer, aRequestBetweenTheCheckAndTheWaitEndsTheWait)
{
    MediaServerEmulator emulator;
    ASSERT_TRUE(emulator.start(1, loopback(), 1)) << emulator.error();
    auto& server = emulator.server(0);
    Client client;
    int checks = 0;
    QElapsedTimer timer;
    timer.start();
    const bool arrived = server.waitFor(
        [&] {
            if (checks++ > 0)
                return server.requestCount(Constants::eDwDiscovery) == 1;
            // The request is sent and recorded while the condition is being checked.
            client.send(server.port(), Constants::eDwDiscovery);
            // Recording has to go on while waitFor is inside the condition, otherwise this loop
            // runs to its 2000 ms limit. Returning false afterwards makes waitFor begin its wait
            // with the request already recorded.
            while (server.requestCount(Constants::eDwDiscovery) == 0 && timer.elapsed() < 2000)
                std::this_thread::yield();
            return false;
        },
        std::chrono::seconds(6));
    EXPECT_TRUE(arrived);
    // The limit lies between the 2 s spin above and the 6 s wait, so a wait that missed the
    // wake-up and ran to its end fails here even if the condition holds by then.
    EXPECT_LT(timer.elapsed(), 4000);
}

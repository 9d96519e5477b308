#include <mediaserveremu/mediaserveremulator.h>

#include <oskan/dwprotocol.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace MediaServerEmu;
using namespace Oskan;

namespace {

// A client socket on loopback that sends requests and collects replies.
class Client
{
public:
    Client() { m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return m_socket.localPort(); }
    void send(quint16 serverPort, quint16 tag, bool withValue = false, quint32 value = 0)
    {
        m_socket.writeDatagram(DwWire::buildRequest(1, tag, withValue, value), QHostAddress(QHostAddress::LocalHost),
                               serverPort);
    }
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
    EXPECT_EQ(emulator.server(0).requests().size(), 0u);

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

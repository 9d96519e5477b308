// The port the window reaches its server on: the listen port of the korvoserver.ini beside
// the server executable, or 0 (the client's default) when the file has none that a
// TCP port can be.
#include "mainwindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Core::Internal;

TEST(CoreServerPort, theListenPortBesideTheServerOrNoneThatIsNotAPort)
{
    struct Case
    {
        const char* settings; // nullptr: no file
        quint16 expected;
    };
    const Case cases[] = {
        {"[ClientCommunicationCFG]\nListenPort=18960\n", 18960},
        {"[ClientCommunicationCFG]\nListenPort=1\n", 1},
        {"[ClientCommunicationCFG]\nListenPort=65535\n", 65535},
        {"[ClientCommunicationCFG]\nListenPort=65536\n", 0},
        {"[ClientCommunicationCFG]\nListenPort=70000\n", 0}, // not taken for 70000 - 65536
        {"[ClientCommunicationCFG]\nListenPort=0\n", 0},
        {"[ClientCommunicationCFG]\nListenPort=-1\n", 0},
        {"[ClientCommunicationCFG]\nListenPort=port\n", 0},
        {"[ClientCommunicationCFG]\nOtherPort=18960\n", 0},
        {"[OtherCFG]\nListenPort=18960\n", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("PemoServer")));
        if (c.settings) {
            QFile file(dir.filePath(QStringLiteral("PemoServer/korvoserver.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        EXPECT_EQ(MainWindow::serverListenPort(dir.filePath(QStringLiteral("PemoServer/KorvoServer"))), c.expected)
            << (c.settings ? c.settings : "(no file)");
    }
}

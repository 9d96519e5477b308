// The operator's road through the real executables: Tiven (with the road driver only,
// which clicks, drags and reads as a user does), the KorvoServer it starts and two
// emulated devices, in a network of the test's own (loopback and the card the server's
// discovery broadcasts on) and under a virtual 1920x1080 X server, with a fresh home. The
// test is the console on 127.0.0.1:35555. What the devices were sent is read from the
// emulator's state file. Pictures of every step go to <build>/test-output/road/.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <iostream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The console end of the link: the window connects to it at start-up.
class Console
{
public:
    Console()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(35555);
        m_ready = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                  && ::listen(m_listener, 4) == 0;
    }
    ~Console()
    {
        if (m_link >= 0)
            ::close(m_link);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    bool isReady() const { return m_ready; }
    bool linked() const { return m_link >= 0; }
    // Takes a waiting link; keeps the newest.
    void accept()
    {
        const int link = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link < 0)
            return;
        if (m_link >= 0)
            ::close(m_link);
        m_link = link;
    }
    // A key press and its release, 4 bytes each, least significant byte first.
    bool pressKey(quint32 key)
    {
        for (quint32 code : {key, key + 256}) {
            const unsigned char bytes[4] = {uchar(code), uchar(code >> 8), uchar(code >> 16), uchar(code >> 24)};
            if (m_link < 0 || ::write(m_link, bytes, 4) != 4)
                return false;
        }
        return true;
    }

private:
    int m_listener = -1;
    int m_link = -1;
    bool m_ready = false;
};

class Road : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        m_xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (m_xvfb.isEmpty())
            GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
        // Made inside the test's own network: 35555 is the fixed console port.
        m_console = std::make_unique<Console>();
        ASSERT_TRUE(m_console->isReady());
        m_install = std::make_unique<tiventest::TivenInstall>(true, true);
        ASSERT_TRUE(m_install->isReady());
        m_stateFile = m_install->path(QStringLiteral("tmp/devices.json"));
    }
    void TearDown() override
    {
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.terminate();
            if (!m_emulator.waitForFinished(5000))
                m_emulator.kill();
            m_emulator.waitForFinished(5000);
        }
    }

    // Two devices on 127.0.0.2 and 127.0.0.3 that write what they hold to the state file.
    void startEmulator(const QStringList& extra = {})
    {
        m_emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                         QStringList{"--count", "2", "--first-host", "2", "--state-file", m_stateFile} + extra);
        ASSERT_TRUE(m_emulator.waitForStarted(10000));
        ASSERT_TRUE(testhelpers::waitUntil([&] { return m_emulator.bytesAvailable() > 0; }, 10000));
    }

    // What the devices hold now: the emulator writes its state file on SIGUSR1.
    QJsonObject deviceState()
    {
        QFile::remove(m_stateFile);
        ::kill(pid_t(m_emulator.processId()), SIGUSR1);
        QJsonObject state;
        testhelpers::waitUntil(
            [&] {
                QFile file(m_stateFile);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                state = QJsonDocument::fromJson(file.readAll()).object();
                return !state.isEmpty();
            },
            10000);
        return state;
    }

    // One run of the window as a new user starts it (no settings path), the road driver
    // walking the steps of `road`; the console link is served meanwhile, and the take key
    // pressed when the driver asks for it.
    tiventest::TivenRun walk(const QString& out, const QString& road, const QString& device = QString())
    {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        QProcessEnvironment env = m_install->environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("TIVEN_ROAD_DRIVE"), out);
        env.insert(QStringLiteral("TIVEN_ROAD"), road);
        env.insert(QStringLiteral("TIVEN_ROAD_DEVICE"), device);
        QProcess tiven;
        tiven.setProcessEnvironment(env);
        tiven.setProcessChannelMode(QProcess::SeparateChannels);
        m_launchedAt = QDateTime::currentMSecsSinceEpoch();
        tiven.start(m_xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"),
                             m_install->executable(), QStringLiteral("-pluginpath"), QStringLiteral(ROADDRIVER_FOLDER)});
        QDeadlineTimer deadline(240000);
        m_keyPressed = false;
        while (tiven.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            tiven.waitForFinished(100);
            m_console->accept();
            if (!m_keyPressed && reportHolds(out, QStringLiteral("console=ready")))
                m_keyPressed = m_console->pressKey(99);
        }
        tiventest::TivenRun run;
        run.finished = tiven.state() == QProcess::NotRunning;
        if (!run.finished) {
            endTree(tiven.processId());
            tiven.waitForFinished(10000);
        }
        run.exitCode = tiven.exitCode();
        run.err = QString::fromUtf8(tiven.readAllStandardError());
        // The window's log (its path is the first thing it prints) beside its pictures, for
        // a look after a failure.
        const QRegularExpressionMatch logPath = QRegularExpression(QStringLiteral("\"([^\"]+\\.log)\"")).match(run.err);
        if (logPath.hasMatch()) {
            QFile::remove(out + QStringLiteral("/Tiven.log"));
            QFile::copy(logPath.captured(1), out + QStringLiteral("/Tiven.log"));
        }
        QFile file(out + QStringLiteral("/report.txt"));
        if (file.open(QIODevice::ReadOnly))
            run.report = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return run;
    }

    // A run that did not end: the window, the virtual X server and the script that
    // started them all go.
    static void endTree(qint64 pid)
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& child : children.readAll().simplified().split(' '))
                if (!child.isEmpty())
                    endTree(child.toLongLong());
        }
        ::kill(pid_t(pid), SIGKILL);
    }

    static bool reportHolds(const QString& out, const QString& line)
    {
        QFile file(out + QStringLiteral("/report.txt"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(line.toUtf8() + '\n');
    }

    // A list as one line, so that a failure prints it readably.
    static std::string all(const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); }

    static QStringList values(const QStringList& report, const QString& key)
    {
        QStringList found;
        for (const QString& line : report) {
            if (line.startsWith(key + QLatin1Char('=')))
                found << line.mid(key.size() + 1);
        }
        return found;
    }

    // A box the window raises comes once: the close question too, though the server
    // takes a while to stop after it was answered.
    static void expectNoBoxTwice(const QStringList& report)
    {
        const QStringList boxes = values(report, QStringLiteral("box"));
        EXPECT_EQ(boxes.size(), QSet<QString>(boxes.begin(), boxes.end()).size()) << all(boxes);
    }

    // Every picture the steps name is there.
    static void expectPictures(const QString& out, const QStringList& steps)
    {
        for (int i = 0; i < steps.size(); ++i) {
            const QString name = QStringLiteral("%1/%2-%3.png").arg(out).arg(i + 1, 2, 10, QLatin1Char('0')).arg(steps.at(i));
            EXPECT_FALSE(QImage(name).isNull()) << name.toStdString();
        }
    }

    // The device at that address in the state file.
    static QJsonObject deviceAt(const QJsonObject& state, const QString& ip)
    {
        for (const QJsonValue& device : state.value(QStringLiteral("devices")).toArray())
            if (device.toObject().value(QStringLiteral("link")).toString().startsWith(ip + QLatin1Char(':')))
                return device.toObject();
        return {};
    }

    // The records the device at cascade position 0 received, in arrival order.
    static QJsonArray commandsOf(const QJsonObject& device)
    {
        const QJsonArray positions = device.value(QStringLiteral("positions")).toArray();
        return positions.first().toObject().value(QStringLiteral("commands")).toArray();
    }

    static QJsonObject documentOf(const QJsonObject& device)
    {
        const QJsonArray positions = device.value(QStringLiteral("positions")).toArray();
        return positions.first().toObject().value(QStringLiteral("document")).toObject();
    }

    // The first accepted record at or after `from` of that kind and class whose first
    // operation's entries satisfy `keys`; -1 when there is none.
    static int find(const QJsonArray& records, int from, const QString& kind, const QString& modelClass,
                    const std::function<bool(const QJsonObject&)>& keys = {})
    {
        for (int i = qMax(0, from); i < records.size(); ++i) {
            const QJsonObject record = records.at(i).toObject();
            if (record.value(QStringLiteral("kind")).toString() != kind
                || record.value(QStringLiteral("class")).toString() != modelClass
                || record.value(QStringLiteral("verdict")).toString() != QLatin1String("accepted"))
                continue;
            const QJsonObject entries = record.value(QStringLiteral("operations")).toArray().first().toObject().value(QStringLiteral("keys")).toObject();
            if (!keys || keys(entries))
                return i;
        }
        return -1;
    }

    // An entry that names a model object of that class and key.
    static bool names(const QJsonValue& value, const QString& modelClass, int key)
    {
        const QJsonObject object = value.toObject().value(QStringLiteral("object")).toObject();
        return object.value(QStringLiteral("class")).toString() == modelClass && object.value(QStringLiteral("key")).toInt() == key;
    }

    std::unique_ptr<Console> m_console;
    QProcess m_emulator;
    QString m_xvfb;
    QString m_stateFile;
    qint64 m_launchedAt = 0;
    bool m_keyPressed = false;
    std::unique_ptr<tiventest::TivenInstall> m_install;
};

const QStringList kCards = {"0:1001,1:1003,2:2001,3:2001,4:2101"};

// A new user: both devices online, "+" adds them, the device page shows the emulator's
// cards, a screen of two outputs, an input dropped on PVW and taken, a preset saved, a
// second input taken with the T-bar, the preset recalled and taken with the console's
// key; the devices hold each of these. After a restart the same screen, layers and
// preset come back from the devices, ready within 10 s.
TEST_F(Road, aNewUserWalksTheRoadAndARestartReadsItBackFromTheDevices)
{
    startEmulator();
    const QString out = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("first"));
    const tiventest::TivenRun run = walk(out, QStringLiteral("first"));
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(4000).toStdString();
    EXPECT_TRUE(values(run.report, QStringLiteral("fail")).isEmpty()) << report;
    const QStringList steps = {"start", "tabs", "online", "added", "cards", "screen-dialog",
                               "screen-outputs", "screen", "layer-page", "pvw", "take", "preset-saved",
                               "layer-page-again", "pvw-second", "tbar", "preset-recalled", "layer-page-console",
                               "console"};
    EXPECT_EQ(all(values(run.report, QStringLiteral("step"))), all(steps)) << report;
    // The window opens on the device page with its tab and bar, and shows it again after
    // a visit to another tab.
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-tab"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-page"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-bar"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("returned"))), all(QStringList{"Braskel"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("online"))), all(QStringList({"127.0.0.2", "127.0.0.3"}))) << report;
    EXPECT_EQ(values(run.report, QStringLiteral("strip")).size(), 2) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("cards"))), all(QStringList({"127.0.0.2 " + kCards.first(), "127.0.0.3 " + kCards.first()})))
        << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("output-tile"))), all(QStringList({"Output 1-1", "Output 1-2"}))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("screen"))), all(QStringList{"Screen 1"})) << report;
    EXPECT_TRUE(values(run.report, QStringLiteral("screen-area")).value(0).contains(QLatin1String("3840*1080"))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("preset-held"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pvw-layers"))), all(QStringList({"1", "2", "1"}))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pgm-layers"))), all(QStringList({"1", "2", "1"}))) << report;
    EXPECT_TRUE(m_keyPressed) << "the console's take key was pressed";
    EXPECT_EQ(run.exitCode, 0) << run.err.right(4000).toStdString();
    expectPictures(out, steps);
    expectNoBoxTwice(run.report);

    // What the active device was sent, in the order of the road; it keeps the result as
    // its document. The other device got no screen.
    const QString active = values(run.report, QStringLiteral("active")).value(0);
    ASSERT_FALSE(active.isEmpty()) << report;
    const QJsonObject state = deviceState();
    QFile kept(out + QStringLiteral("/devices.json"));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(QJsonDocument(state).toJson());
    const QJsonObject device = deviceAt(state, active);
    ASSERT_FALSE(device.isEmpty()) << "see " << kept.fileName().toStdString();
    const QJsonArray sent = commandsOf(device);
    const int screen = find(sent, 0, "Create", "Model::Screen");
    const int outputs = find(sent, screen, "Update", "Model::Screen", [](const QJsonObject& keys) {
        const QJsonArray list = keys.value(QStringLiteral("12")).toArray();
        return list.size() == 2 && names(list.at(0), "Model::Output", 0) && names(list.at(1), "Model::Output", 1);
    });
    const auto fedBy = [](int input) {
        return [input](const QJsonObject& keys) { return names(keys.value(QStringLiteral("42")), "Model::Input", input); };
    };
    const auto take = [](const QJsonObject& keys) { return keys.contains(QStringLiteral("6")); };
    const int firstLayer = find(sent, outputs, "Update", "Model::Layer", fedBy(0));
    const int windowTake = find(sent, firstLayer, "Batch", "Model::Screen", take);
    const int preset = find(sent, windowTake, "Create", "Model::Preset");
    const int secondLayer = find(sent, preset, "Update", "Model::Layer", fedBy(1));
    const int tbarEnd = find(sent, secondLayer, "Batch", "Model::Screen",
                             [](const QJsonObject& keys) { return keys.value(QStringLiteral("38")).toDouble() == 1.0; });
    const int tbarStart = find(sent, secondLayer, "Batch", "Model::Screen",
                               [](const QJsonObject& keys) { return keys.contains(QStringLiteral("38")); });
    const int recall = find(sent, tbarEnd, "Update", "Model::Preset",
                            [](const QJsonObject& keys) { return keys.value(QStringLiteral("3")).toInt() == 1; });
    const int consoleTake = find(sent, recall, "Batch", "Model::Screen", take);
    const std::string where = "see " + kept.fileName().toStdString();
    EXPECT_GE(screen, 0) << where;
    EXPECT_GT(outputs, screen) << "the screen's two outputs; " << where;
    EXPECT_GT(firstLayer, outputs) << "the first input on PVW; " << where;
    EXPECT_GT(windowTake, firstLayer) << "Take from the window; " << where;
    EXPECT_GT(preset, windowTake) << "the preset saved; " << where;
    EXPECT_GT(secondLayer, preset) << "the second input on PVW; " << where;
    EXPECT_LT(tbarStart, tbarEnd) << "the T-bar's steps up to its end; " << where;
    EXPECT_GT(tbarStart, secondLayer) << where;
    EXPECT_GT(recall, tbarEnd) << "the preset recalled; " << where;
    EXPECT_GT(consoleTake, recall) << "the console's take; " << where;
    for (const QJsonValue& record : sent)
        EXPECT_EQ(record.toObject().value(QStringLiteral("verdict")).toString(), QStringLiteral("accepted")) << where;
    const QJsonObject document = documentOf(device);
    const QJsonObject kept0 = document.value(QStringLiteral("screens")).toArray().first().toObject();
    EXPECT_EQ(kept0.value(QStringLiteral("name")).toString(), QStringLiteral("Screen 1")) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("outputs")).toArray(), QJsonArray({0, 1})) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("pgm")).toArray().size(), 1) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("pvw")).toArray().size(), 1) << where;
    EXPECT_EQ(document.value(QStringLiteral("presets")).toArray().first().toObject().value(QStringLiteral("keyNo")).toInt(), 1)
        << where;
    const QString other = active == QLatin1String("127.0.0.2") ? QStringLiteral("127.0.0.3") : QStringLiteral("127.0.0.2");
    EXPECT_TRUE(documentOf(deviceAt(state, other)).value(QStringLiteral("screens")).toArray().isEmpty()) << where;

    EXPECT_TRUE(testhelpers::waitUntil([&] { return !m_install->serverRunning(); }, 10000)) << "the server ends with the window";
    // The device's genlock reads (key 29) it answered.
    const auto genlockReads = [](const QJsonArray& records) {
        const auto genlock = [](const QJsonObject& keys) { return keys.contains(QStringLiteral("29")); };
        int reads = 0;
        for (int i = 0; (i = find(records, i, "Query", "Model::Device", genlock)) >= 0; ++i)
            ++reads;
        return reads;
    };
    const int readsBefore = genlockReads(sent);

    // Restart with the same home: the screens come back from the devices.
    const QString again = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("restart"));
    const tiventest::TivenRun restart = walk(again, QStringLiteral("restart"), active);
    const std::string restartReport = restart.report.join('|').toStdString();
    ASSERT_TRUE(restart.finished) << restart.err.right(4000).toStdString();
    EXPECT_TRUE(values(restart.report, QStringLiteral("fail")).isEmpty()) << restartReport;
    const QStringList restartSteps = {"restart-start", "restart-online", "restart-device", "restart-ready", "restart-screens"};
    EXPECT_EQ(all(values(restart.report, QStringLiteral("step"))), all(restartSteps)) << restartReport;
    // Both devices are online and read within 10 s of the start.
    const qint64 readyAt = values(restart.report, QStringLiteral("online-at")).value(0).toLongLong();
    EXPECT_GT(readyAt, m_launchedAt) << restartReport;
    EXPECT_LT(readyAt - m_launchedAt, 10000) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("screen"))), all(QStringList{"Screen 1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("pgm-layers"))), all(QStringList{"1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("pvw-layers"))), all(QStringList{"1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("ready-device"))), all(QStringList{active})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("preset-held"))), all(QStringList{"1"})) << restartReport;
    // The devices of the cache are read once the server found them: no read reports one
    // missing (error 9001) while they come online.
    for (const QString& status : values(restart.report, QStringLiteral("status")))
        EXPECT_FALSE(status.endsWith(QLatin1String(" 9001"))) << status.toStdString();
    expectPictures(again, restartSteps);
    expectNoBoxTwice(restart.report);
    // Once online after the restart, the active device's genlock was read again.
    EXPECT_GT(genlockReads(commandsOf(deviceAt(deviceState(), active))), readsBefore) << restartReport;
}

// The same road with a device that refuses every layer change: the input dropped on PVW
// is refused, the status bar says so with the device's error, and neither the page nor
// the device's document holds a layer.
TEST_F(Road, aDeviceThatRefusesTheLayerSaysSoInTheStatusBarAndTheModelStaysAsItWas)
{
    startEmulator({"--refuse", "Update:Model::Layer"});
    const QString out = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("refused"));
    const tiventest::TivenRun run = walk(out, QStringLiteral("refused"));
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(4000).toStdString();
    EXPECT_TRUE(values(run.report, QStringLiteral("fail")).isEmpty()) << report;
    const QStringList steps = {"start", "online", "added", "cards", "screen-dialog", "screen-outputs", "screen",
                               "layer-page", "pvw-refused"};
    EXPECT_EQ(all(values(run.report, QStringLiteral("step"))), all(steps)) << report;
    // The device's refusal (error 9000) is what the status bar shows, and still shows.
    const QString refusal = values(run.report, QStringLiteral("refused-status")).value(0);
    EXPECT_TRUE(refusal.contains(QLatin1String("9000"))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("shown-status"))), all(QStringList{refusal})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pvw-layers"))), all(QStringList{"0"})) << report;
    expectPictures(out, steps);
    expectNoBoxTwice(run.report);

    const QString active = values(run.report, QStringLiteral("active")).value(0);
    const QJsonObject state = deviceState();
    QFile kept(out + QStringLiteral("/devices.json"));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(QJsonDocument(state).toJson());
    const std::string where = "see " + kept.fileName().toStdString();
    const QJsonObject device = deviceAt(state, active);
    const QJsonArray sent = commandsOf(device);
    int refused = 0;
    for (const QJsonValue& value : sent) {
        const QJsonObject record = value.toObject();
        refused += record.value(QStringLiteral("class")).toString() == QLatin1String("Model::Layer")
                   && record.value(QStringLiteral("verdict")).toString() == QLatin1String("refused");
    }
    EXPECT_GE(refused, 1) << where;
    EXPECT_GE(find(sent, 0, "Create", "Model::Screen"), 0) << where;
    const QJsonObject screen = documentOf(device).value(QStringLiteral("screens")).toArray().first().toObject();
    EXPECT_EQ(screen.value(QStringLiteral("name")).toString(), QStringLiteral("Screen 1")) << where;
    EXPECT_TRUE(screen.value(QStringLiteral("layers")).toArray().isEmpty()) << where;
    EXPECT_TRUE(screen.value(QStringLiteral("pvw")).toArray().isEmpty()) << where;
}

} // namespace

#pragma once
// The console layer started against a console double: a key map with recording
// commands, the link on the double's port and a short reconnect interval.

#include <consoledouble.h>

#include <gulvar/command.h>
#include <gulvar/commandmanager.h>
#include <gulvar/led.h>

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gulvartest {

struct KeyEvent
{
    std::string entry;
    unsigned key;
    unsigned page;
    bool press;
    bool operator==(const KeyEvent& o) const
    {
        return entry == o.entry && key == o.key && page == o.page && press == o.press;
    }
};

inline std::vector<KeyEvent>& keyLog()
{
    static std::vector<KeyEvent> log;
    return log;
}

// Key handlers that ran off the GUI thread.
inline std::atomic<int>& offGuiThreadCalls()
{
    static std::atomic<int> calls{0};
    return calls;
}

inline void noteThread()
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        ++offGuiThreadCalls();
}

class RecordingCommand : public Gulvar::Command
{
public:
    RecordingCommand(QString name, std::pair<unsigned, unsigned> pageKeys = {0, 0}, unsigned maxPage = 0,
                     QList<unsigned> keys = {}, QList<Model::ECCommandItem> items = {})
        : m_name(std::move(name))
        , m_pageKeys(pageKeys)
        , m_maxPage(maxPage)
        , m_keys(std::move(keys))
        , m_items(std::move(items))
    {
    }

    QString entry() override { return m_name; }
    bool keyPressed(unsigned key, unsigned page) override
    {
        noteThread();
        keyLog().push_back({m_name.toStdString(), key, page, true});
        return true;
    }
    bool keyReleased(unsigned key, unsigned page) override
    {
        noteThread();
        keyLog().push_back({m_name.toStdString(), key, page, false});
        return true;
    }
    void createConnections() override { ++connections; }
    void pageUp() override { ++pageUps; }
    void pageDown() override { ++pageDowns; }
    std::pair<unsigned, unsigned> pageKeys() override { return m_pageKeys; }
    unsigned maxPage() override { return m_maxPage; }
    QList<Model::ECCommandItem> updateList() override { return m_items; }
    QList<unsigned> keyPadLists() override { return m_keys; }

    int connections = 0;
    int pageUps = 0;
    int pageDowns = 0;

private:
    QString m_name;
    std::pair<unsigned, unsigned> m_pageKeys;
    unsigned m_maxPage;
    QList<unsigned> m_keys;
    QList<Model::ECCommandItem> m_items;
};

inline Model::ECCommandItem boundItem(unsigned page, unsigned key, Model::QzLedColor colour, const QString& label)
{
    Model::ECCommandItem item;
    item.setECKeyPageNo(QPair<unsigned, unsigned>(page, key));
    item.setLedColor(colour);
    item.setOledText(label);
    return item;
}

// The key map of the tests.
inline QByteArray testKeyMap()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<entrys>
  <entry range="1-8" processor="rec"/>
  <entry key="99" processor="second"/>
  <entry key="99" processor="rec"/>
  <entry range="109-112" processor="rec"/>
  <entry range="137-138" processor="rec"/>
  <entry key="106" processor="rec"/>
  <entry key="256" processor="rec"/>
  <entry key="65278" processor="rec"/>
  <entry key="65535" processor="rec"/>
  <entry range="83-84" processor="pager"/>
  <entry key="85" processor="flat"/>
  <entry key="50" processor="ghost"/>
</entrys>
)";
}

struct Commands
{
    RecordingCommand* rec = nullptr;
    RecordingCommand* second = nullptr;
    RecordingCommand* pager = nullptr;
    RecordingCommand* flat = nullptr;
    RecordingCommand* duplicate = nullptr;
};

// Starts the console layer once in this process. With `port` 0 the console double's
// port is used.
inline Commands startConsoleLayer(unsigned short port, QTemporaryDir& dir)
{
    const QString path = dir.path() + "/keypad_config.xml";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testKeyMap());
    file.close();

    Commands c;
    c.rec = new RecordingCommand("rec");
    c.second = new RecordingCommand("second");
    c.pager = new RecordingCommand("pager", {83, 84}, 3, {17, 18},
                                   {boundItem(0, 17, Model::Led_Red, "A"), boundItem(1, 18, Model::Led_Blue, "B")});
    c.flat = new RecordingCommand("flat", {85, 86}, 0);
    c.duplicate = new RecordingCommand("rec");
    auto* manager = Gulvar::CommandManager::instance();
    manager->addCommandRegister([c] {
        auto* m = Gulvar::CommandManager::instance();
        for (auto* command : {c.rec, c.second, c.pager, c.flat, c.duplicate})
            m->regsiter(command);
    });
    // The recording commands stand on keys that the device commands would take.
    manager->setDeviceCommandsEnabled(false);
    manager->setConsolePort(port);
    manager->setConsoleReconnectInterval(std::chrono::milliseconds(100));
    manager->loadConfig(path);
    manager->run();
    return c;
}

// The 415 start-up commands: OLED 128 cleared, then each console key's three channels off.
inline std::vector<QByteArray> startupCommands()
{
    std::vector<QByteArray> expected{"oled|128|#"};
    for (unsigned key : LED::consoleKeys()) {
        for (int channel = 0; channel < 3; ++channel)
            expected.push_back(QByteArray("led|") + QByteArray::number(key) + "|" + QByteArray::number(channel) +
                               "|0|0#");
    }
    return expected;
}

// The commands received after `from` up to and including the marker command, which is
// sent last so that everything sent before it has arrived. Marker OLED numbers lie above
// every OLED the console layer uses (the start-up sequence clears OLED 128), so no
// other command can pass for the marker; each is waited for past `from`.
inline std::vector<QByteArray> sentUntilMarker(TivenTest::ConsoleDouble& console, size_t from = 0)
{
    static unsigned marker = 1000;
    const unsigned oled = marker++;
    Gulvar::CommandManager::instance()->turnoffOLED(oled);
    const QByteArray text = QByteArray("oled|") + QByteArray::number(oled) + "|#";
    std::vector<QByteArray> all;
    EXPECT_TRUE(TivenTest::waitUntil(
        [&] {
            all = console.commands();
            return std::find(all.begin() + long(std::min(from, all.size())), all.end(), text) != all.end();
        },
        5000));
    const auto begin = all.begin() + long(std::min(from, all.size()));
    return std::vector<QByteArray>(begin, std::find(begin, all.end(), text));
}

// The commands the console received while some keys were used, read off the wire before
// the next keys change them (a lamp command not yet written gives way to the next one for
// the same channel).
class LampWatch
{
public:
    explicit LampWatch(TivenTest::ConsoleDouble& console) : m_console(console) {}

    void after(const std::function<void()>& keys)
    {
        const size_t from = m_console.commands().size();
        keys();
        m_sent = sentUntilMarker(m_console, from);
    }
    bool has(const char* command) const
    {
        return std::find(m_sent.begin(), m_sent.end(), QByteArray(command)) != m_sent.end();
    }

private:
    TivenTest::ConsoleDouble& m_console;
    std::vector<QByteArray> m_sent;
};

// Whether the start-up's commands (417 with the test key map) reached the console.
inline bool startupReached(TivenTest::ConsoleDouble& console)
{
    return TivenTest::waitUntil([&] { return console.commands().size() >= 417; }, 5000);
}

} // namespace gulvartest

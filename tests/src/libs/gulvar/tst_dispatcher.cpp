/*
 * Feeds key codes to the command manager and compares the entries logged by recording commands,
 * the signals emitted and the commands a console double receives. Codes go straight into
 * dispatcher() or arrive as bytes from the double. A release is normally the key's number plus
 * 256. Each test runs in a fresh process because the manager, the hub and the lamp state are
 * shared by the whole process, and the steps inside a test build on the state left by the earlier
 * ones.
 */
#include "consolefixture.h"

#include <freshprocess.h>

#include <model/device.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>

using namespace gulvartest;
using TivenTest::ConsoleDouble;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

namespace {

// Starts from an empty log, so the result holds just the entries of these codes. The log is copied
// right after the last dispatcher() call with no event loop in between, so it relies on the
// commands being called directly.
std::vector<KeyEvent> dispatched(const std::vector<unsigned>& codes)
{
    keyLog().clear();
    for (unsigned code : codes)
        Gulvar::CommandManager::instance()->dispatcher(code);
    return keyLog();
}

KeyEvent rec(unsigned key, bool press, unsigned page = 0)
{
    return {"rec", key, page, press};
}

} // namespace

TEST(ConsoleDispatch, FiltersFoldingAndOrder)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        QSignalSpy clicked(manager, &Gulvar::CommandManager::signalECKeyClicked);
        QSignalSpy repaint(manager, &Gulvar::CommandManager::singal_keyPressed);

        struct Row
        {
            const char* name;
            // Runs ahead of the row's codes. The manager keeps what is set here, so the order of
            // the rows matters: a response key or a T-bar lock holds until a later row lifts it.
            std::function<void()> before;
            std::vector<unsigned> codes;
            std::vector<KeyEvent> expected;
        };
        // Folding: 257 - 256 = 1 is the release of key 1 and 65534 - 256 = 65278, while 256 stays
        // a press and 65535 is not reduced. With responses off and 5 as the response key, 1 is
        // dropped, 106 and its release 362 pass, and 5 passes but its release 261 does not. In the
        // T-bar row, 365 to 368, 393 and 394 are the releases of 109 to 112, 137 and 138.
        const Row rows[] = {
            {"press and release", [] {}, {1, 257}, {rec(1, true), rec(1, false)}},
            {"256 is a press of key 256", [] {}, {256}, {rec(256, true)}},
            {"65534 is the release of 65278", [] {}, {65534}, {rec(65278, false)}},
            {"65535 is looked up unchanged as a release", [] {}, {65535}, {rec(65535, false)}},
            {"two entries in file order", [] {}, {99}, {{"second", 99, 0, true}, rec(99, true)}},
            {"unknown processor and unmapped code", [] {}, {50, 77}, {}},
            {"responses off: lock key and response key pass",
             [manager] { manager->setResponseKey(false, 5); },
             {1, 106, 362, 5, 261},
             {rec(106, true), rec(106, false), rec(5, true)}},
            {"response key 0xFFFFFFFF lets nothing else through",
             [manager] { manager->setResponseKey(false, 0xFFFFFFFF); },
             {0xFFFFFFFF, 1, 106},
             {rec(106, true)}},
            {"responses on again", [manager] { manager->setResponseKey(true, 0xFFFFFFFF); }, {2}, {rec(2, true)}},
            {"T-bar lock drops the T-bar keys",
             [manager] { manager->setLockTbar(true); },
             {109, 110, 111, 112, 137, 138, 365, 366, 367, 368, 393, 394, 3},
             {rec(3, true)}},
            {"T-bar unlocked", [manager] { manager->setLockTbar(false); }, {109, 394}, {rec(109, true), rec(138, false)}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            row.before();
            EXPECT_EQ(dispatched(row.codes), row.expected);
        }
        EXPECT_TRUE(manager->blockTbarKey(0) == false);

        // Every dispatched entry is announced and followed by a repaint request.
        clicked.clear();
        repaint.clear();
        // Key 99 is mapped to two entries, so one code gives two of each signal.
        dispatched({99});
        EXPECT_EQ(clicked.size(), 2);
        EXPECT_EQ(repaint.size(), 2);
        manager->setJumpInterfaceEnable(false);
        dispatched({99});
        EXPECT_EQ(clicked.size(), 2) << "no announcement while the jump flag is off";
        manager->setJumpInterfaceEnable(true);

        // Codes from the console reach the commands on the GUI thread.
        ASSERT_TRUE(waitUntil([&] { return console.connected(); }, 3000));
        // The log still holds the two entries of key 99; left there, they would end the wait for
        // two entries before the console's codes arrive.
        keyLog().clear();
        // Two four-byte codes in one write, 1 and 257. The length is given because the data
        // contains zero bytes.
        console.sendRaw(QByteArray("\x01\x00\x00\x00\x01\x01\x00\x00", 8));
        ASSERT_TRUE(waitUntil([] { return keyLog().size() == 2; }, 3000));
        EXPECT_EQ(keyLog(), (std::vector<KeyEvent>{rec(1, true), rec(1, false)}));
        EXPECT_EQ(offGuiThreadCalls().load(), 0) << "console keys are handled on the GUI thread";

        // An upgrading device drops every key.
        auto device = std::make_shared<Model::Device>();
        device->setIPAddress("10.1.2.3");
        Model::object_brige::instance()->setActiveDevice(device);
        device->setIsDeviceUpgrading(true);
        // Key 106 is in the list because it passes even while responses are off; an upgrade stops
        // it too.
        EXPECT_TRUE(dispatched({1, 106}).empty());
        device->setIsDeviceUpgrading(false);
        EXPECT_EQ(dispatched({1}), (std::vector<KeyEvent>{rec(1, true)}));
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    });
}

TEST(ConsoleDispatch, PageKeys)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        QSignalSpy pageLeds(manager, &Gulvar::CommandManager::signal_pageLedChanged);
        QSignalSpy pageLabels(manager, &Gulvar::CommandManager::signal_pageOledTextChanged);
        QSignalSpy panels(manager, &Gulvar::CommandManager::signal_updateKeyPanel);
        ASSERT_TRUE(startupReached(console));
        const size_t start = sentUntilMarker(console).size() + 1;

        // Page-up on page 0: the LED lights on the press and clears on the release, nothing
        // else happens. Each is read off the wire before the next key: a lamp command not
        // yet written gives way to the next one for its channel.
        EXPECT_TRUE(dispatched({83}).empty());
        // Comparing the whole list also shows that nothing else was sent for the press.
        EXPECT_EQ(sentUntilMarker(console, start), (std::vector<QByteArray>{"led|83|2|1|0#"}));
        const size_t afterPress = console.commands().size();
        EXPECT_TRUE(dispatched({83 + 256}).empty());
        EXPECT_EQ(sentUntilMarker(console, afterPress), (std::vector<QByteArray>{"led|83|2|0|0#"}));
        EXPECT_EQ(pageLeds.size(), 2);
        EXPECT_EQ(c.pager->pageUps, 0);
        EXPECT_EQ(manager->page("pager"), 0);
        const size_t afterUp = console.commands().size();

        // Page-down moves to page 1 on the release and refreshes the keys.
        dispatched({84, 84 + 256});
        EXPECT_EQ(manager->page("pager"), 1);
        EXPECT_EQ(c.pager->pageDowns, 1);
        EXPECT_EQ(panels.size(), 1);
        // Pages count from 0 and their labels from 1, so page 1 reads "Page 2".
        EXPECT_EQ(pageLabels.last().at(1).toString(), "Page 2");
        EXPECT_EQ(LED::getLedColor(18), Model::Led_Blue);
        EXPECT_EQ(LED::getOLEDText(18), "B");
        EXPECT_EQ(LED::getOLEDText(83), "Page 2");
        // Turning the page restates several keys, so single commands are looked up in the traffic.
        // Texts go out under a display number and not the key number: key 18 shows on 31 and key
        // 83 on 52.
        const auto sent = sentUntilMarker(console, afterUp);
        EXPECT_NE(std::find(sent.begin(), sent.end(), QByteArray("led|18|1|1|0#")), sent.end());
        EXPECT_NE(std::find(sent.begin(), sent.end(), QByteArray("oled|31|B#")), sent.end());
        EXPECT_NE(std::find(sent.begin(), sent.end(), QByteArray("oled|52|Page 2#")), sent.end());

        // The last page stops the down key.
        dispatched({84, 84 + 256, 84, 84 + 256});
        EXPECT_EQ(manager->page("pager"), 2);
        EXPECT_EQ(c.pager->pageDowns, 2);

        // A modal dialog: after a release, a page key reaches its command as a key.
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
        // The entry carries page 2, the pager's current page, and the page does not turn.
        EXPECT_EQ(dispatched({83}), (std::vector<KeyEvent>{{"pager", 83, 2, true}}));
        dialog.hide();
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
        // ...but the release that follows an accepted press is always a page key.
        EXPECT_TRUE(dispatched({83}).empty());
        dialog.show();
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
        EXPECT_TRUE(dispatched({83 + 256}).empty());
        EXPECT_EQ(manager->page("pager"), 1);
        dialog.hide();

        manager->retranslateUi();
        EXPECT_EQ(LED::getOLEDText(83), "Page 2");
        EXPECT_EQ(LED::getOLEDText(85), "Page 1");
    });
}

// A command needs both page keys to page: one with only the page-down key set leaves
// that key to the commands it is mapped to.
TEST(ConsoleDispatch, AHalfSetPagePairIsNoPageKey)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        ASSERT_TRUE(startupReached(console));
        // The 0 leaves the page-up key unset; 99 is a key that two other commands already answer
        // to.
        manager->regsiter(new RecordingCommand("half", {0, 99}, 3));
        QSignalSpy pageLeds(manager, &Gulvar::CommandManager::signal_pageLedChanged);

        EXPECT_EQ(dispatched({99}), (std::vector<KeyEvent>{{"second", 99, 0, true}, rec(99, true)}));
        EXPECT_EQ(pageLeds.size(), 0);
        EXPECT_EQ(manager->page("half"), 0);
        // Nor are its keys restated as a paged command's are.
        QSignalSpy panels(manager, &Gulvar::CommandManager::signal_updateKeyPanel);
        manager->updateKeyPad(QStringLiteral("half"), true);
        EXPECT_EQ(panels.size(), 0);
    });
}

TEST(ConsoleDispatch, KeyPadMapsPerDevice)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        auto* hub = Model::object_brige::instance();

        // findMap() hands out the stored map itself: the value written here under page 0 and key
        // 17 is read back below, after another device has been active.
        manager->findMap(c.pager)[{0, 17}] = 5;
        auto device = std::make_shared<Model::Device>();
        device->setIPAddress("10.1.2.3");
        hub->setActiveDevice(device);
        // The active device selects the set of maps, so a newly activated device starts with an
        // empty one.
        EXPECT_TRUE(manager->findMap(c.pager).empty());
        manager->findMap(c.pager)[{1, 18}] = 6;
        EXPECT_TRUE(manager->findMap(c.rec).empty()) << "each command has its own map";
        hub->setActiveDevice(std::weak_ptr<Model::Device>());
        ASSERT_EQ(manager->findMap(c.pager).size(), 1u) << "the maps of \"emptyDevice\"";
        EXPECT_EQ(manager->findMap(c.pager).at({0, 17}), 5u);
        hub->setActiveDevice(device);
        EXPECT_EQ(manager->findMap(c.pager).at({1, 18}), 6u);
        hub->setActiveDevice(std::weak_ptr<Model::Device>());

        // The hub asks for a command's keys to be restated.
        QSignalSpy panels(manager, &Gulvar::CommandManager::signal_updateKeyPanel);
        emit hub->signal_updateKeyPad("pager");
        // No command has this name, so the request adds no signal to the one for "pager".
        emit hub->signal_updateKeyPad("nobody");
        ASSERT_EQ(panels.size(), 1);
        EXPECT_EQ(panels.first().at(0).toString(), "pager");
        EXPECT_EQ(LED::getLedColor(17), Model::Led_Red) << "page 0 binds key 17 red";
        EXPECT_EQ(LED::getOLEDText(17), "A");
    });
}

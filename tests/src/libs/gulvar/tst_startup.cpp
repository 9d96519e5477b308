/*
 * Follows the console layer from start to stop against a console double: the exact commands sent
 * at start-up, which commands get registered, what stop() deletes, and what happens without a key
 * map. The first two tests start through startConsoleLayer, while the last sets port and
 * configuration itself to name a missing file. Each runs in a fresh process, because the command
 * manager is a single shared instance.
 */
#include "consolefixture.h"

#include <freshprocess.h>

#include <QPointer>

using namespace gulvartest;
using TivenTest::ConsoleDouble;
using TivenTest::inFreshProcess;
using TivenTest::waitUntil;

TEST(ConsoleStartup, SendsTheStartupSequenceThenThePageLabels)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(console.port(), dir);
        EXPECT_TRUE(Gulvar::CommandManager::instance()->isConsoleConnected());

        const std::vector<QByteArray> expected = startupCommands();
        // The total is fixed here so that the offsets below hold: indexes 0 to 414 are the
        // start-up sequence, 415 and 416 the two page labels, 417 in all.
        ASSERT_EQ(expected.size(), 415u);
        ASSERT_TRUE(startupReached(console));
        bool framing = false;
        const std::vector<QByteArray> got = sentUntilMarker(console);
        ASSERT_EQ(got.size(), 417u);
        EXPECT_EQ(std::vector<QByteArray>(got.begin(), got.begin() + 415), expected);
        // Each paged command, in name order, shows "Page 1" on its page-up key (OLED 51
        // for key 85, OLED 52 for key 83), also the one whose switch to page 0 fails.
        EXPECT_EQ(got[415], "oled|51|Page 1#");
        EXPECT_EQ(got[416], "oled|52|Page 1#");
        // Called only for its out-parameter; the returned list was already checked above.
        console.commands(&framing);
        EXPECT_TRUE(framing) << "off and OLED commands come as 128-byte blocks";

        for (unsigned key : LED::consoleKeys()) {
            EXPECT_EQ(LED::getLedColor(key), Model::Led_White) << key;
            // These two page-up keys carry the "Page 1" labels, so their text is not empty.
            if (key != 83 && key != 85) {
                EXPECT_TRUE(LED::getOLEDText(key).isEmpty()) << key;
            }
        }

        // Registration: the built-ins first, then the registrars; the first "rec" wins.
        auto* manager = Gulvar::CommandManager::instance();
        EXPECT_NE(manager->command("TransactionCommand"), nullptr);
        EXPECT_NE(manager->command("test"), nullptr);
        // Both c.rec and c.duplicate offer the name "rec"; the lookup has to return the one
        // registered first.
        EXPECT_EQ(manager->command("rec"), c.rec);
        EXPECT_EQ(c.rec->connections, 1);
        EXPECT_EQ(c.duplicate->connections, 1) << "a duplicate is set up but not recorded";
        EXPECT_EQ(manager->page("pager"), 0);
        EXPECT_FALSE(manager->switchToPage("flat", 0)) << "a command without pages refuses every switch";
        EXPECT_FALSE(manager->switchToPage("nobody", 0));
        EXPECT_TRUE(manager->switchToPage("pager", 2));
        EXPECT_EQ(manager->page("pager"), 2);
        // Page 2 was accepted and page 3 is refused, so the last page of "pager" is 2.
        EXPECT_FALSE(manager->switchToPage("pager", 3));
    });
}

// The main window stops the console layer as it goes: the link closes and every
// registered command is deleted while the plug-ins that made them are still loaded.
TEST(ConsoleStartup, StopClosesTheLinkAndDeletesTheRegisteredCommands)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        const Commands c = startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        ASSERT_TRUE(manager->isConsoleConnected());
        // A QPointer turns null when its object is destroyed, which lets the checks after stop()
        // detect deletion without touching freed memory.
        const QPointer<QObject> builtIn = manager->command("TransactionCommand");
        const QPointer<QObject> registered = c.rec;
        const QPointer<QObject> unregistered = c.duplicate;
        ASSERT_TRUE(builtIn);

        manager->stop();
        EXPECT_FALSE(manager->isConsoleConnected());
        EXPECT_FALSE(builtIn);
        EXPECT_FALSE(registered);
        EXPECT_EQ(manager->command("TransactionCommand"), nullptr);
        EXPECT_EQ(manager->command("rec"), nullptr);
        EXPECT_EQ(manager->page("pager"), 0);
        EXPECT_TRUE(unregistered) << "a command the manager refused is not its to delete";
        // The manager never owned the duplicate, so the test has to delete it.
        delete c.duplicate;
        // A second stop finds the link closed and the commands gone, and has to return without
        // deleting anything again.
        manager->stop();
    });
}

TEST(ConsoleStartup, MissingKeyMapRegistersNothing)
{
    inFreshProcess([] {
        ConsoleDouble console;
        auto* manager = Gulvar::CommandManager::instance();
        manager->setConsolePort(console.port());
        // The load fails, yet run() is still called, as the checks are about what running without
        // a key map leaves undone.
        manager->loadConfig(QStringLiteral("/nonexistent/keypad_config.xml"));
        manager->run();
        EXPECT_EQ(manager->command("TransactionCommand"), nullptr);
        EXPECT_TRUE(sentUntilMarker(console).empty()) << "the lamps are not reset";
        // With no commands registered a key code has no one to go to; the call just has to return.
        manager->dispatcher(1);
    });
}

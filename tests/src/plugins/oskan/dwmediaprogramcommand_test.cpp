// The media program console command: take and cut to every server with an active
// program, the clear mode, selection by press and release, the merged key list and the
// long press of clear-all through the console layer.
#include "peripheralrig.h"

#include "dwmediaprogramcommand.h"

#include <gulvar/mixpresetcommand.h>

#include <QSignalSpy>

using namespace oskantest;
using gulvartest::Rig;
using Oskan::DwMediaProgramCommand;
using Oskan::MediaServerList;
using TivenTest::inFreshProcess;

namespace {

// Adds nothing to ConsoleKeys; it only gives these tests a suite name of their own.
class MediaProgramCommandTest : public gulvartest::ConsoleKeys
{
};

// The console with the command registered and the sender running.
DwMediaProgramCommand* startConsole(Rig& rig)
{
    // The body never touches the rig. Taking it by reference makes a caller build one first, so
    // the console is there before the command registers with it.
    Q_UNUSED(rig)
    Oskan::DwTransportSettings settings;
    // The settings become current before start(), so the sender is started with this port already
    // chosen. A free port keeps parallel test runs from blocking each other.
    settings.localPort = freeUdpPort();
    Oskan::DwTransportSettings::setCurrent(settings);
    Oskan::DwMediaServerSender::instance()->start();
    return DwMediaProgramCommand::registerWithConsole();
}

// Page first, key second: getProgramIsBindKey(0, 40) finds this binding and (1, 40) does not.
// keyPressed and keyReleased take the key number first.
const QPair<unsigned, unsigned> key40(0, 40);

} // namespace

TEST_F(MediaProgramCommandTest, TakeAndCutGoToEveryServerWithAnActiveProgram)
{
    // The test works on process-wide singletons, the sender and the command manager. In a process
    // of its own it cannot see state another test left in them.
    inFreshProcess([] {
        Rig rig;
        DwMediaProgramCommand* command = startConsole(rig);
        ASSERT_NE(command, nullptr);
        CaptureSocket a, b;
        // The second value of each entry is the id that program() looks up and that the commands
        // carry, so program(first, 4) is A2.
        const auto first = addServer(a.port(), {{"A1", 3, 0}, {"A2", 4, 1}});
        const auto second = addServer(b.port(), {{"B1", 9, 0}});
        // Empties both sockets of whatever adding the servers sent, so the next check sees only
        // what the key press causes.
        a.drain();
        b.drain();

        command->keyPressed(99, 0);
        EXPECT_TRUE(commandsIn(a.drain()).isEmpty()) << "no active program: nothing is sent";

        first->setActiveMediaProgram(program(first, 4));
        second->setActiveMediaProgram(program(second, 9));
        // Choosing an active program may send something too, so the sockets are emptied again
        // before the take.
        a.drain();
        b.drain();
        command->keyPressed(99, 0);
        // Each pair is a command code and a program id. Key 99 sends 131 and key 100 sends 132,
        // and each server gets the id of its own active program: 4 for the first, 9 for the
        // second.
        EXPECT_EQ(commandsIn(a.take(1)), (QList<std::pair<quint16, quint32>>{{131, 4}}));
        EXPECT_EQ(commandsIn(b.take(1)), (QList<std::pair<quint16, quint32>>{{131, 9}}));
        command->keyPressed(100, 0);
        EXPECT_EQ(commandsIn(b.take(1)), (QList<std::pair<quint16, quint32>>{{132, 9}}));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(MediaProgramCommandTest, ClearModeUnbindsTheNextKeyOnce)
{
    inFreshProcess([] {
        Rig rig;
        DwMediaProgramCommand* command = startConsole(rig);
        ASSERT_NE(command, nullptr);
        CaptureSocket a, b;
        const auto first = addServer(a.port(), {{"A1", 1, 0}});
        const auto second = addServer(b.port(), {{"B1", 2, 0}, {"B2", 3, 1}});
        // Only the second server binds the key, so clearing it has to look further than the first
        // server. Green differs from the blue expected later, which makes the colour reset
        // visible.
        program(second, 3)->setECKeyPageNo(key40);
        program(second, 3)->setLedColor(Model::Led_Green);
        QSignalSpy refreshes(Rig::manager(), &Gulvar::CommandManager::signal_updateKeyPanel);

        // A key without a binding: nothing changes and the mode is spent.
        command->keyPressed(103, 0);
        EXPECT_EQ(command->presetMode(), Gulvar::PresetModeClear);
        command->keyPressed(39, 0);
        EXPECT_EQ(command->presetMode(), Gulvar::PresetModeNone);
        EXPECT_TRUE(program(second, 3)->isBindKeyPad(key40));

        // The key bound on the second server only.
        command->keyPressed(103, 0);
        // Drops the signals raised by arming the mode, so the single refresh counted below belongs
        // to key 40.
        refreshes.clear();
        command->keyPressed(40, 0);
        EXPECT_FALSE(program(second, 3)->isBindKeyPad());
        EXPECT_EQ(program(second, 3)->getLedColor(), Model::Led_Blue);
        EXPECT_EQ(refreshes.size(), 1);
        EXPECT_EQ(command->presetMode(), Gulvar::PresetModeNone);

        // Clear, then take: disarmed, and the take still goes out.
        first->setActiveMediaProgram(program(first, 1));
        command->keyPressed(103, 0);
        EXPECT_TRUE(first->activeMediaProgram().expired()) << "103 drops the active programs";
        // Set again because 103 has just dropped it. With no active program the take would send
        // nothing, and the test could not tell that from a take swallowed by the clear mode.
        first->setActiveMediaProgram(program(first, 1));
        a.drain();
        command->keyPressed(99, 0);
        EXPECT_EQ(command->presetMode(), Gulvar::PresetModeNone);
        EXPECT_EQ(commandsIn(a.take(1)), (QList<std::pair<quint16, quint32>>{{131, 1}}));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(MediaProgramCommandTest, PressAndReleaseSelectTheBoundProgramOfEachServer)
{
    inFreshProcess([] {
        Rig rig;
        DwMediaProgramCommand* command = startConsole(rig);
        ASSERT_NE(command, nullptr);
        CaptureSocket a, b;
        const auto first = addServer(a.port(), {{"A1", 1, 0}});
        const auto second = addServer(b.port(), {{"B1", 2, 0}});
        // The two servers are set up as opposites: the first has an active program but no binding
        // for the key, the second has the binding but no active program.
        program(second, 2)->setECKeyPageNo(key40);
        first->setActiveMediaProgram(program(first, 1));

        command->updateSelectedPreset(40, 0);
        EXPECT_EQ(first->activeMediaProgram().lock(), program(first, 1)) << "a key the first server has not bound";
        command->keyPressed(40, 0);
        EXPECT_TRUE(second->activeMediaProgram().expired()) << "the press selects on the first server only";
        // The release works on both servers: the first loses its active program because it has
        // nothing on key 40, and the second gets program 2.
        command->keyReleased(40, 0);
        EXPECT_TRUE(first->activeMediaProgram().expired());
        EXPECT_EQ(second->activeMediaProgram().lock(), program(second, 2));
        EXPECT_TRUE(command->getProgramIsBindKey(0, 40));
        EXPECT_FALSE(command->getProgramIsBindKey(1, 40));

        // One entry per bound program, whatever its number of bindings, in blue.
        program(second, 2)->setECKeyPageNo({0, 39});
        // With page 0 key 40 from above this makes three bindings on one program, so the list must
        // hold one item with three key entries, not three items.
        program(second, 2)->setECKeyPageNo({1, 5});
        const auto items = command->updateList();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.first().getECKeyPageList().size(), 3);
        EXPECT_EQ(items.first().getLedColor(), Model::Led_Blue);
        EXPECT_EQ(items.first().getOledText(), QStringLiteral("B1"));

        command->keyReleased(104, 0);
        EXPECT_TRUE(second->activeMediaProgram().expired());
        // The binding was not touched here. The answer turns false because the query depends on an
        // active program as well as on the key.
        EXPECT_FALSE(command->getProgramIsBindKey(0, 40)) << "no server has an active program";
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(MediaProgramCommandTest, HoldingClearAllRemovesEveryBindingButNotFromTheVirtualConsole)
{
    inFreshProcess([] {
        Rig rig;
        DwMediaProgramCommand* command = startConsole(rig);
        ASSERT_NE(command, nullptr);
        // Nobody listens on this port. The test looks at bindings alone, so what is sent does not
        // matter.
        const auto server = addServer(freeUdpPort(), {{"A1", 1, 0}, {"A2", 2, 1}});
        program(server, 1)->setECKeyPageNo(key40);
        program(server, 2)->setECKeyPageNo({1, 8});

        // The mode is switched on only around the first hold. The same 3000 ms hold clears the
        // bindings further down, so the mode is the only thing that stops it here.
        Rig::manager()->setIsVirtualConsoleMode(true);
        Rig::hold(104, 3000);
        Rig::manager()->setIsVirtualConsoleMode(false);
        EXPECT_TRUE(program(server, 1)->isBindKeyPad(key40)) << "the page's keypad cannot clear all";

        // The limit includes its own value: 2999 ms leaves the bindings alone and 3000 ms removes
        // them, on page 0 and page 1 alike.
        Rig::hold(104, 2999);
        EXPECT_TRUE(program(server, 1)->isBindKeyPad(key40));
        Rig::hold(104, 3000);
        EXPECT_FALSE(program(server, 1)->isBindKeyPad());
        EXPECT_FALSE(program(server, 2)->isBindKeyPad());
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(MediaProgramCommandTest, NoCommandIsMadeWithoutThePresetEntry)
{
    // No Rig is built here, unlike in the other tests. Registration then has to return null, which
    // is why they assert on the pointer before using it.
    inFreshProcess([] {
        // No key map loaded: the console has no preset entry the command could join.
        ASSERT_EQ(Gulvar::CommandManager::instance()->mixPresetCommand(), nullptr);
        EXPECT_EQ(DwMediaProgramCommand::registerWithConsole(), nullptr);
    });
}

// FTB, PGM freeze and swap on the page: what is sent and what the buttons show after.
#include "pagefixture.h"

#include <consoledouble.h>
#include <freshprocess.h>

#include <control/testing/script.h>
#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>

#include <QThread>

#include <atomic>

namespace {

// Starts each test on the shown page with the device's screens all selected, so one press of a bus
// button is meant to act on each of them. The tests address screens 0 and 1 and expect two fade
// updates for one press.
class BusTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        enterPage();
        m_device->setMultiScreens(true);
        auto* hub = Model::object_brige::instance();
        for (const auto& s : m_device->getScreens())
            hub->appendSelectedScreen(s);
        // Lets queued reactions to the selection finish before the test looks at the buttons.
        settle();
    }
};

} // namespace

TEST_F(BusTest, ftbAndFreezeReleaseEachOtherFirstAndFollowTheModel)
{
    const int ftb = Model::Screen::FadeToBlack, frozen = Model::Screen::PGMFrozen;
    // Only screen 0 is frozen, and directly in the model; the button is then synchronised by hand
    // and the recorder cleared, so the keys read below belong to the click alone.
    screen(0)->setPGMFrozen(true);
    page()->syncPGMFreezeButton();
    control::CallRecorder::instance()->clear();
    ui()->buttonFTB->click();
    // The frozen screen is released before both go black.
    const std::vector<int> keys = screenKeys();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), frozen);
    // One fade update per screen: a sequence such as frozen, ftb, ftb passes.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), ftb), 2);
    EXPECT_TRUE(screen(0)->getFtbEnable() && screen(1)->getFtbEnable());
    EXPECT_FALSE(screen(0)->isPGMFrozen());
    EXPECT_TRUE(ui()->buttonFTB->isChecked());
    EXPECT_FALSE(ui()->buttonPGMFreeze->isChecked());
    EXPECT_TRUE(ui()->buttonTake->isEnabled());

    // Freezing ends the fade to black first.
    control::CallRecorder::instance()->clear();
    ui()->buttonPGMFreeze->click();
    EXPECT_EQ(screenKeys().front(), ftb);
    EXPECT_TRUE(screen(0)->isPGMFrozen() && screen(1)->isPGMFrozen());
    EXPECT_FALSE(ui()->buttonFTB->isChecked());
    EXPECT_TRUE(ui()->buttonPGMFreeze->isChecked());
    EXPECT_FALSE(ui()->buttonTake->isEnabled());
}

TEST_F(BusTest, aRefusedFreezeLeavesTakeEnabledAndBusyScreensRefuse)
{
    {
        // The refusal is meant to last only for this block; the model and the buttons are checked
        // after it.
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::PGMFrozen)).refuse("refused");
        ui()->buttonPGMFreeze->click();
    }
    EXPECT_FALSE(screen(0)->isPGMFrozen());
    EXPECT_FALSE(ui()->buttonPGMFreeze->isChecked());
    EXPECT_TRUE(ui()->buttonTake->isEnabled());

    // A refused fade to black shows as off.
    {
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::FadeToBlack)).refuse("refused");
        ui()->buttonFTB->click();
    }
    EXPECT_FALSE(ui()->buttonFTB->isChecked());

    // A busy screen: nothing is sent and the button is derived again.
    screen(1)->setState(Model::Screen::TBar);
    // Cleared after the state change, so that only what the click sends could show up.
    control::CallRecorder::instance()->clear();
    // A click checks a checkable button by itself, so the page has to set it back when it sends
    // nothing.
    ui()->buttonPGMFreeze->click();
    EXPECT_TRUE(screenKeys().empty());
    EXPECT_FALSE(ui()->buttonPGMFreeze->isChecked());
    // Idle again, so that the next case is decided by the empty selection and not by the busy
    // screen.
    screen(1)->setState(Model::Screen::Idle);

    // No screen selected: nothing to freeze, nothing is sent.
    Model::object_brige::instance()->clearScreenList();
    control::CallRecorder::instance()->clear();
    // Calls the slot directly with the value a press would deliver.
    page()->slot_buttonPGMFreeze_toggled(true);
    EXPECT_TRUE(screenKeys().empty());
    EXPECT_FALSE(ui()->buttonPGMFreeze->isChecked());
}

TEST_F(BusTest, aRefusedSwapKeepsTheButtonAndTheConsoleOnlyShowsItsChanges)
{
    {
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Device::SwapPgmPvw)).refuse("refused");
        ui()->buttonSwapPgm->click();
    }
    EXPECT_FALSE(ui()->buttonSwapPgm->isChecked());
    EXPECT_FALSE(m_device->isSwapPgmPvw());
    // The same click outside the script's scope goes through, which shows that the refused one
    // left the button usable.
    ui()->buttonSwapPgm->click();
    EXPECT_TRUE(m_device->isSwapPgmPvw());
    EXPECT_TRUE(ui()->buttonSwapPgm->isChecked());

    // The accepted swap was recorded, so the list is emptied before the console's signals are
    // emitted.
    control::CallRecorder::instance()->clear();
    // A change reported by the console may only alter the button; sending it on would return the
    // console's own change to the device.
    emit QzObject::instance()->signal_qzFtbEnableChanged(true);
    EXPECT_TRUE(ui()->buttonFTB->isChecked());
    emit QzObject::instance()->signal_qzSwapPGMChanged(false);
    EXPECT_FALSE(ui()->buttonSwapPgm->isChecked());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

TEST_F(BusTest, theConsolesFadeToBlackKeyEditsTheModelOnTheGuiThread)
{
    TivenTest::inFreshProcess([this] {
        // The console's link reads on a thread of its own.
        TivenTest::ConsoleDouble console;
        auto* manager = Gulvar::CommandManager::instance();
        manager->setConsolePort(console.port());
        manager->setConsoleReconnectInterval(std::chrono::milliseconds(100));
        // Port, reconnect interval and key configuration are set before run() starts the link.
        manager->loadConfig(QStringLiteral(TIVEN_TEST_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
        manager->run();
        ASSERT_TRUE(TivenTest::waitUntil([&] { return console.connected(); }, 5000));
        // Atomic because the handler below may run on the console's thread if an edit is made
        // there.
        std::atomic<int> edits{0}, offGuiThread{0};
        // A direct connection runs the handler in the thread that emits, which is the thread to be
        // measured. An automatic connection would queue the call to the screen's own thread and
        // hide an edit made elsewhere.
        for (const auto& s : m_device->getScreens())
            QObject::connect(
                s.get(), &Model::ScreenBase::signal_ModelChanged, s.get(),
                [&] {
                    ++edits;
                    if (QThread::currentThread() != QCoreApplication::instance()->thread())
                        ++offGuiThread;
                },
                Qt::DirectConnection);
        constexpr unsigned kFtbKey = 94;
        console.sendCode(kFtbKey);
        // Two codes go out in this order: 94, then 94 + 256 = 350.
        console.sendCode(kFtbKey + 256);
        // The edits are expected on this very thread, so the wait has to keep its event loop
        // turning.
        ASSERT_TRUE(TivenTest::waitUntil([&] { return screen(0)->getFtbEnable() && screen(1)->getFtbEnable(); }, 5000));
        // Without this, the zero below would also hold if no edit had been seen at all.
        EXPECT_GT(edits.load(), 0);
        EXPECT_EQ(offGuiThread.load(), 0) << "every model edit of the console runs on the GUI thread";
        EXPECT_TRUE(ui()->buttonFTB->isChecked()) << "the page shows the console's fade to black";
    });
}

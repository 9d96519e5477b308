/*
 * Registers real QAction objects with an ActionManager and checks lookup by id, joining the main
 * window, shortcuts kept in settings, and behaviour once an action is deleted. Lookup goes through
 * static calls that find the manager currently alive, so each test holds its manager in a local
 * scope. Shortcuts travel from the settings file through the command to its action, and go back to
 * the file when saveSettings() is called. The fixture supplies that file and keeps it for the
 * whole test, longer than any manager in the test body.
 */
#include <zelkactionmanager/actionmanager.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

using Zelk::ActionMgr::ActionManager;
using Zelk::ActionMgr::Command;

namespace {

class ActionManagerTest : public ::testing::Test
{
protected:
    QSettings* settings()
    {
        // Created on first use and then shared, so each call within a test returns the same object
        // and tests that need no settings never make one.
        if (!m_settings)
            m_settings = std::make_unique<QSettings>(m_dir.filePath("user.ini"), QSettings::IniFormat);
        return m_settings.get();
    }

    // The order matters: members are destroyed in reverse, so the settings write their last
    // changes while the folder still exists.
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace

TEST_F(ActionManagerTest, commandsAreFoundByIdOnlyWhileTheirManagerLives)
{
    // With no manager alive the static lookup answers null.
    EXPECT_EQ(ActionManager::command("Korvo.PropertyPopup"), nullptr);
    {
        ActionManager manager;
        QAction first;
        QAction second;
        Command* command = manager.registerAction(&first, "Korvo.PropertyPopup", "Global Context");
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->action(), &first);
        EXPECT_EQ(command->context(), "Global Context");
        EXPECT_EQ(ActionManager::command("Korvo.PropertyPopup"), command);
        EXPECT_EQ(ActionManager::command("Korvo.SaveData"), nullptr);
        // A second registration under the same id keeps the first action.
        EXPECT_EQ(manager.registerAction(&second, "Korvo.PropertyPopup", QString()), command);
        EXPECT_EQ(ActionManager::command("Korvo.PropertyPopup")->action(), &first);
        // Nothing to register.
        EXPECT_EQ(manager.registerAction(nullptr, "Korvo.SaveData", QString()), nullptr);
        // A default-constructed id names nothing, so it is refused just as a null action is.
        EXPECT_EQ(manager.registerAction(&second, Zelk::Utils::Id(), QString()), nullptr);
        EXPECT_EQ(ActionManager::command("Korvo.SaveData"), nullptr);
    }
    // The manager went away with the scope above, and its commands can no longer be reached
    // through the static calls.
    EXPECT_EQ(ActionManager::instance(), nullptr);
    EXPECT_EQ(ActionManager::command("Korvo.PropertyPopup"), nullptr);
}

// Shortcuts work wherever the window has focus: every registered action joins the main
// window, whether it was registered before or after the window was handed over.
TEST_F(ActionManagerTest, everyActionJoinsTheMainWindow)
{
    ActionManager manager;
    QMainWindow window;
    QAction before;
    QAction after;
    manager.registerAction(&before, "Korvo.ReadDeviceData", QString());
    // Before a window is handed over, a registered action belongs to none; setMainWindow() has to
    // add the earlier ones.
    EXPECT_FALSE(window.actions().contains(&before));
    manager.setMainWindow(&window);
    manager.registerAction(&after, "Korvo.SaveData", QString());
    EXPECT_TRUE(window.actions().contains(&before));
    EXPECT_TRUE(window.actions().contains(&after));
    EXPECT_EQ(before.shortcutContext(), Qt::WindowShortcut);
    // Null detaches the manager, so an action registered from now on joins no window.
    manager.setMainWindow(nullptr);
    QAction late;
    manager.registerAction(&late, "Korvo.ReConnectServer", QString());
    EXPECT_FALSE(window.actions().contains(&late));
}

// A shortcut the user chose is stored under "KeyboardShortcuts/<id>", comes back at the
// next start in place of the default, and only shortcuts that differ from it are stored.
TEST_F(ActionManagerTest, aUsersShortcutOutlivesTheDefaultAndOnlyChangesAreStored)
{
    // These entries stand for choices made in an earlier run, before any manager or default
    // exists.
    settings()->setValue("KeyboardShortcuts/Korvo.PropertyPopup", "Ctrl+P");
    settings()->setValue("KeyboardShortcuts/Korvo.SaveData", "Ctrl+S");
    {
        ActionManager manager;
        manager.setSettings(settings());
        QAction popup;
        QAction save;
        QAction read;
        Command* popupCommand = manager.registerAction(&popup, "Korvo.PropertyPopup", QString());
        Command* saveCommand = manager.registerAction(&save, "Korvo.SaveData", QString());
        Command* readCommand = manager.registerAction(&read, "Korvo.ReadDeviceData", QString());
        popupCommand->setDefaultKeySequence(QKeySequence("Ctrl+Q"));
        readCommand->setDefaultKeySequence(QKeySequence("F5"));
        // The stored Ctrl+P wins over the default Ctrl+Q, while the command without an entry takes
        // its default F5.
        EXPECT_EQ(popup.shortcut(), QKeySequence("Ctrl+P"));
        EXPECT_EQ(read.shortcut(), QKeySequence("F5"));
        EXPECT_EQ(popupCommand->defaultKeySequence(), QKeySequence("Ctrl+Q"));

        // A default set again follows when the user kept the earlier one.
        readCommand->setDefaultKeySequence(QKeySequence("F6"));
        EXPECT_EQ(read.shortcut(), QKeySequence("F6"));

        popupCommand->setKeySequence(QKeySequence("Ctrl+Q")); // back to the default
        saveCommand->setKeySequence(QKeySequence("Ctrl+Shift+S"));
        manager.saveSettings();
    }
    settings()->sync();
    QSettings stored(m_dir.filePath("user.ini"), QSettings::IniFormat);
    // The popup is back at its default, so its old entry is removed. The read command only ever
    // followed its defaults, F5 and then F6, so none is written. The save command has no default,
    // so its new Ctrl+Shift+S replaces the stored Ctrl+S.
    EXPECT_FALSE(stored.contains("KeyboardShortcuts/Korvo.PropertyPopup"));
    EXPECT_FALSE(stored.contains("KeyboardShortcuts/Korvo.ReadDeviceData"));
    EXPECT_EQ(stored.value("KeyboardShortcuts/Korvo.SaveData").toString(), "Ctrl+Shift+S");
}

TEST_F(ActionManagerTest, withoutSettingsOrAfterTheActionIsGoneNothingBreaks)
{
    ActionManager manager;
    // No settings have been handed over yet, and saving must simply get by without them.
    manager.saveSettings();
    // Allocated on the heap so that it can be deleted while its command stays registered.
    auto* action = new QAction;
    Command* command = manager.registerAction(action, "Korvo.PropertyPopup", QString());
    command->setDefaultKeySequence(QKeySequence("Ctrl+Q"));
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+Q"));
    delete action;
    // The command outlives its action: it reports null and an empty shortcut instead of a dangling
    // pointer.
    EXPECT_EQ(command->action(), nullptr);
    EXPECT_TRUE(command->keySequence().isEmpty());
    command->setKeySequence(QKeySequence("Ctrl+P"));
    manager.setSettings(settings());
    // Now there are settings to write to, but the only command has lost its action; the call must
    // still return normally.
    manager.saveSettings();
}

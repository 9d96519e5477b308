/*
 * Keeps the list of Commands and applies shortcuts to their actions. registerAction creates a
 * Command, lays a stored shortcut over the action's own and adds the action to the main window;
 * setMainWindow does the last step for actions registered earlier. Static lookups go through
 * s_instance, the manager constructed last.
 */
#include <zelkactionmanager/actionmanager.h>

#include <QAction>
#include <QMainWindow>
#include <QSettings>

namespace Zelk {
namespace ActionMgr {

namespace {
ActionManager* s_instance = nullptr;
const char kShortcutGroup[] = "KeyboardShortcuts";
} // namespace

Command::Command(QAction* action, Utils::Id id, const QString& context, QObject* parent)
    : QObject(parent)
    , m_action(action)
    , m_id(id)
    , m_context(context)
{
}

void Command::setDefaultKeySequence(const QKeySequence& key)
{
    // A user's own shortcut, read from the settings, stays in place.
    if (m_action && (m_action->shortcut().isEmpty() || m_action->shortcut() == m_default))
        m_action->setShortcut(key);
    // Recorded even when the user's shortcut stays, so that saveSettings can still tell the two
    // apart.
    m_default = key;
}

void Command::setKeySequence(const QKeySequence& key)
{
    if (m_action)
        m_action->setShortcut(key);
}

QKeySequence Command::keySequence() const
{
    return m_action ? m_action->shortcut() : QKeySequence();
}

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
    s_instance = this;
}

ActionManager::~ActionManager()
{
    // A newer manager may have taken the slot, and the end of an older one must not clear it.
    if (s_instance == this)
        s_instance = nullptr;
}

ActionManager* ActionManager::instance()
{
    return s_instance;
}

Command* ActionManager::registerAction(QAction* action, Utils::Id id, const QString& context, bool)
{
    if (!action || !id.isValid())
        return nullptr;
    // The first registration of an id wins: a second action is neither wrapped nor given a
    // shortcut, and its caller gets the Command of the first.
    if (Command* existing = command(id))
        return existing;
    auto* cmd = new Command(action, id, context, this);
    m_commands.append(cmd);
    action->setShortcutContext(Qt::WindowShortcut);
    if (m_settings) {
        // The same key that saveSettings writes inside its group: the group name, a slash and the
        // id.
        const QVariant stored = m_settings->value(QLatin1String(kShortcutGroup) + '/' + id.toString());
        if (stored.isValid())
            action->setShortcut(QKeySequence(stored.toString()));
    }
    if (m_window)
        m_window->addAction(action);
    return cmd;
}

Command* ActionManager::command(Utils::Id id)
{
    if (!s_instance)
        return nullptr;
    for (Command* cmd : s_instance->m_commands) {
        if (cmd->id() == id)
            return cmd;
    }
    return nullptr;
}

void ActionManager::setMainWindow(QMainWindow* window)
{
    m_window = window;
    // Null only forgets the window; actions added to it earlier stay there.
    if (!window)
        return;
    for (Command* cmd : m_commands) {
        if (cmd->action())
            window->addAction(cmd->action());
    }
}

void ActionManager::setSettings(QSettings* settings)
{
    m_settings = settings;
}

void ActionManager::saveSettings()
{
    if (!m_settings)
        return;
    m_settings->beginGroup(QLatin1String(kShortcutGroup));
    for (Command* cmd : m_commands) {
        const QString key = cmd->id().toString();
        // Removing, rather than skipping, clears the entry of an earlier session once the user is
        // back at the default. With nothing stored, a default that changes later takes effect.
        if (cmd->keySequence() == cmd->defaultKeySequence())
            m_settings->remove(key);
        else
            m_settings->setValue(key, cmd->keySequence().toString());
    }
    m_settings->endGroup();
}

} // namespace ActionMgr
} // namespace Zelk

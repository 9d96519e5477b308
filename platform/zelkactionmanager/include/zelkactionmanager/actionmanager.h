/*
 * Pairs a registered QAction with a Command that remembers its id, context and default shortcut.
 * The manager is the QObject parent of its Commands, while the actions stay with their creators
 * and are watched through guarded pointers. Call setSettings before registerAction, because a
 * stored shortcut is read during registration; setMainWindow may come before or after it.
 */
#pragma once
// Global actions by id. Registered actions join the main window (so their shortcuts
// work wherever the window has focus); user shortcuts are kept under
// "KeyboardShortcuts/<id>" in the settings given to setSettings.

#include <zelkutils/id.h>

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

#if defined(ZELKACTIONMANAGER_LIBRARY)
#define ZELKACTIONMANAGER_EXPORT Q_DECL_EXPORT
#else
#define ZELKACTIONMANAGER_EXPORT Q_DECL_IMPORT
#endif

class QAction;
class QMainWindow;
class QSettings;

namespace Zelk {
namespace ActionMgr {

class ZELKACTIONMANAGER_EXPORT Command : public QObject
{
    Q_OBJECT
public:
    // Powers of two, so that attributes combine in one flags value: CA_Hide with CA_UpdateIcon
    // gives 5.
    enum Attribute { CA_Hide = 1, CA_UpdateText = 2, CA_UpdateIcon = 4, CA_NonConfigurable = 8 };
    Q_DECLARE_FLAGS(Attributes, Attribute)

    Command(QAction* action, Utils::Id id, const QString& context, QObject* parent);

    // Null once the action has been deleted elsewhere.
    QAction* action() const { return m_action; }
    Utils::Id id() const { return m_id; }
    QString context() const { return m_context; }
    void setAttribute(Attribute attribute) { m_attributes |= attribute; }
    bool hasAttribute(Attribute attribute) const { return m_attributes.testFlag(attribute); }
    void setDefaultKeySequence(const QKeySequence& key);
    QKeySequence defaultKeySequence() const { return m_default; }
    void setKeySequence(const QKeySequence& key);
    QKeySequence keySequence() const;

private:
    QPointer<QAction> m_action;
    Utils::Id m_id;
    QString m_context;
    Attributes m_attributes;
    // Compared with the action's present shortcut to tell a user's choice from the default.
    QKeySequence m_default;
};

class ZELKACTIONMANAGER_EXPORT ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    static ActionManager* instance();

    Command* registerAction(QAction* action, Utils::Id id, const QString& context, bool scriptable = false);
    static Command* command(Utils::Id id);
    void setMainWindow(QMainWindow* window);
    void setContext(const QString& context) { m_context = context; }
    QString context() const { return m_context; }
    void setSettings(QSettings* settings);
    void saveSettings();

private:
    QList<Command*> m_commands;
    QPointer<QMainWindow> m_window;
    // Not owned; it has to stay alive while registerAction or saveSettings may run.
    QSettings* m_settings = nullptr;
    QString m_context;
};

} // namespace ActionMgr
} // namespace Zelk

/*
 * Gives each test a fresh plug-in manager and settings file, then lets it load one case folder and
 * look at the resulting specs. A test calls readCase() first, since that sets the path and parses
 * the arguments; findPlugin() and specNames() then query the manager through its static calls. The
 * warning catcher works apart from this, by swapping Qt's message handler for as long as it lives.
 */
#pragma once

// A plug-in manager on one folder of test plug-ins, with its own settings file, and a
// catcher of the warnings that the manager writes.

#include "testlog.h"

#include <gtest/gtest.h>

#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class PluginManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExtensionSystemTest::clearLog();
        ASSERT_TRUE(m_settingsDir.isValid());
        m_settings = std::make_unique<QSettings>(m_settingsDir.filePath("settings.ini"), QSettings::IniFormat);
        m_manager = std::make_unique<Zelk::ExtensionSystem::PluginManager>();
        Zelk::ExtensionSystem::PluginManager::setPluginIID(QStringLiteral(EXTSYS_TEST_IID));
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings.get());
    }

    // The manager was given a raw pointer to the settings, so it is destroyed before them.
    void TearDown() override { m_manager.reset(); }

    static QString caseFolder(const char *name) { return QStringLiteral(EXTSYS_PLUGIN_ROOT "/") + name; }

    // Reads the case folder and parses the arguments (program name added in front).
    bool readCase(const char *name, const QStringList &args = {}, QString *error = nullptr)
    {
        Zelk::ExtensionSystem::PluginManager::setPluginPaths({caseFolder(name)});
        return Zelk::ExtensionSystem::PluginManager::parseOptions(QStringList{"prog"} + args, {}, nullptr, error);
    }

    // Returns the first spec of that name, or null when there is none.
    static Zelk::ExtensionSystem::PluginSpec *findPlugin(const QString &name)
    {
        for (Zelk::ExtensionSystem::PluginSpec *s : Zelk::ExtensionSystem::PluginManager::plugins()) {
            if (s->name() == name)
                return s;
        }
        return nullptr;
    }

    static QStringList specNames()
    {
        QStringList names;
        for (const Zelk::ExtensionSystem::PluginSpec *s : Zelk::ExtensionSystem::PluginManager::plugins())
            names.append(s->name());
        return names;
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Zelk::ExtensionSystem::PluginManager> m_manager;
};

// Collects the Qt warnings written while it lives.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        // The list is shared by all catchers, so warnings of an earlier one are dropped here.
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&WarningCatcher::handler);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }

    QString all() const { return s_warnings.join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Messages of other types are swallowed, not passed on to the previous handler.
        if (type == QtWarningMsg)
            s_warnings.append(message);
    }

    // Static because Qt takes a plain function as handler, with no object to collect into.
    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
};

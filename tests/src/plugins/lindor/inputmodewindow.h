#pragma once
// What the input page's tests run in: a main window (see mainwindowhost.h) with the
// configuration section, the core's property pop-up command and the input plug-in
// initialised into it.

#include "lindorplugin.h"
#include "mainwindowhost.h"

#include <propertypopupcommand.h>

#include <configuration/configurationmodemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include <memory>

namespace lindortest {

class InputModeWindow : protected controltest::MainWindowHost
{
protected:
    void openWindow(const QString& settingsFile)
    {
        openMainWindow(settingsFile);
        if (::testing::Test::HasFatalFailure())
            return;
        // After the window, before the plug-in builds its pages (when the input mode is
        // first entered), so that the pages' property buttons find their icon.
        m_propertyCommand = tiventest::registerPropertyPopupCommand();
        m_manager = new Configuration::ConfigurationModeManager;
        m_section = new Kestrin::KestrinSectionMode(m_manager);
        m_section->setId("Configuration");
        m_section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(m_section);
        m_plugin = new Lindor::LindorPlugin;
        ASSERT_TRUE(m_plugin->initialize({}, nullptr));
    }

    void closeWindow()
    {
        if (m_plugin) {
            m_plugin->aboutToShutdown();
            delete m_plugin;
            m_plugin = nullptr;
        }
        if (m_section)
            Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
        delete m_section;
        m_section = nullptr;
        delete m_manager;
        m_manager = nullptr;
        closeMainWindow();
        m_propertyCommand.reset();
    }

    Configuration::ConfigurationModeManager* m_manager = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Lindor::LindorPlugin* m_plugin = nullptr;
    std::unique_ptr<QObject> m_propertyCommand;
};

} // namespace lindortest

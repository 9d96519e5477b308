#pragma once
// The main window on the settings section, as the window shows a settings page: a user
// settings file of the test's own, the main window, and the settings section ("Custel")
// in the object pool. A test adds its page (or its plug-in's) and enters it by id.
// Header only; the test links the core, kestrin and custel libraries and sees the core
// plug-in's "mainwindow.h".

#include "mainwindow.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace tiventest {

class SettingsSectionWindow
{
public:
    SettingsSectionWindow()
    {
        m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings.get());
        m_window = std::make_unique<Core::Internal::MainWindow>();
        m_ready = m_window->init(nullptr);
        m_section = std::make_unique<Custel::CustelModeManager>();
        m_custel = std::make_unique<Kestrin::KestrinSectionMode>(m_section.get());
        m_custel->setId("Custel");
        m_custel->setPriority(500);
        Zelk::ExtensionSystem::PluginManager::addObject(m_custel.get());
    }
    ~SettingsSectionWindow() { Zelk::ExtensionSystem::PluginManager::removeObject(m_custel.get()); }
    SettingsSectionWindow(const SettingsSectionWindow&) = delete;
    SettingsSectionWindow& operator=(const SettingsSectionWindow&) = delete;

    bool isReady() const { return m_ready; }
    Custel::CustelModeManager* section() const { return m_section.get(); }
    // The settings section chosen in the main window, and the page in the section.
    void enter(const char* page)
    {
        Core::ModeManager::activateMode("Custel");
        m_section->activateMode(page);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    Zelk::ExtensionSystem::PluginManager m_pool;
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Core::Internal::MainWindow> m_window;
    std::unique_ptr<Custel::CustelModeManager> m_section;
    std::unique_ptr<Kestrin::KestrinSectionMode> m_custel;
    bool m_ready = false;
};

} // namespace tiventest

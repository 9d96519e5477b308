#pragma once
// A main window for pages under test: the core's window, its settings in a file of the
// test's, and message boxes answered Ok and recorded. Needs the Core library.

#include "mainwindow.h"

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QSettings>

#include <gtest/gtest.h>

namespace controltest {

class MainWindowHost
{
protected:
    void openMainWindow(const QString& settingsFile)
    {
        m_settings = new QSettings(settingsFile, QSettings::IniFormat);
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        Zelk::Widgets::testing::clearRecordedBoxes();
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    void closeMainWindow()
    {
        delete m_window;
        m_window = nullptr;
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        delete m_settings;
        m_settings = nullptr;
    }

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
};

} // namespace controltest

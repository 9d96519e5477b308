#pragma once
// The device plug-in in process: a main window with the configuration section, the
// plug-in initialised, its page entered as the section's current child, and demo
// devices made as a device read leaves them. Boxes are recorded and answered OK; the
// device calls are recorded.

#include "braskelcenterwidget.h"
#include "braskelplugin.h"
#include "mainwindow.h"

#include <modelfixture.h>
#include <propertypopupcommand.h>
#include <shippedtheme.h>

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/devicelist.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace braskeltest {

class DevicePageFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
        m_propertyCommand = tiventest::registerPropertyPopupCommand();
        m_manager = new Configuration::ConfigurationModeManager;
        m_section = new Kestrin::KestrinSectionMode(m_manager);
        m_section->setId("Configuration");
        m_section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(m_section);
        m_plugin = new Braskel::BraskelPlugin;
        ASSERT_TRUE(m_plugin->initialize({}, nullptr));
    }

    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        if (m_plugin) {
            m_plugin->aboutToShutdown();
            delete m_plugin;
        }
        Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
        delete m_section;
        delete m_manager;
        delete m_window;
        m_propertyCommand.reset();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        delete m_settings;
        ModelFixture::TearDown();
    }

    Braskel::Internal::BraskelCenterWidget* enterDeviceMode()
    {
        Core::ModeManager::activateMode("Configuration");
        m_manager->activateMode("Braskel");
        m_window->resize(1280, 800);
        m_window->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m_plugin->centerPage();
    }

    // Found, then read: ready as the device read leaves it. An online one is listed by the
    // server while it is read; an offline one left the network after its read: the
    // server's list no longer holds it.
    static std::shared_ptr<Model::Device> addDevice(const QString& name, const QString& ip, bool online)
    {
        auto contents = Model::testing::makeDemoDevice();
        contents->setName(name);
        contents->setIPAddress(ip);
        {
            std::unique_ptr<control::testing::ListedDevice> listed;
            if (online)
                listed = std::make_unique<control::testing::ListedDevice>(ip, contents->getSN());
            EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        }
        if (!online)
            control::testing::dropListedDevice(ip);
        return Model::DeviceList::instance()->findDevice(ip);
    }

    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_manager = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Braskel::BraskelPlugin* m_plugin = nullptr;
    std::unique_ptr<QObject> m_propertyCommand;
};

} // namespace braskeltest

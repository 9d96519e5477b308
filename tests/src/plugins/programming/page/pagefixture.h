/*
 * Gives a test the real main window, the initialised plug-in and an active demo device in one
 * process. SetUp builds them in order of dependence and ends by clearing the call recorder, so
 * what is recorded afterwards comes from the test itself. The helpers reach the page through the
 * plug-in and the screens through the device, so they need a SetUp that passed its assertions.
 * Showing the window and switching to the mode is left to enterPage, which a derived fixture or
 * test calls itself.
 */
#pragma once
// The programming mode in process: a main window with the configuration section, the
// programming plug-in initialised and the demo device active.

#include <control/testing/deviceread.h>
#include "fenwaldwidget.h"
#include <shippedtheme.h>
#include "fenwaldwidgetform.h"
#include "programmingmode.h"
#include "programmingplugin.h"

#include "mainwindow.h"

#include <modelfixture.h>
#include <propertypopupcommand.h>
#include <testoutput.h>

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PageFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // The ini file lives in this fixture's own temporary folder, so settings written by one
        // test never reach another.
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
        // Message boxes are answered with Ok at once, as nobody is there to close them.
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        Zelk::Widgets::testing::clearRecordedBoxes();
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
        m_window->resize(1500, 900);
        m_propertyCommand = tiventest::registerPropertyPopupCommand();
        m_configuration = new Configuration::ConfigurationModeManager;
        m_section = new Kestrin::KestrinSectionMode(m_configuration);
        m_section->setId("Configuration");
        m_section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(m_section);
        m_plugin = new Programming::ProgrammingPlugin;
        ASSERT_TRUE(m_plugin->initialize({}, nullptr));
        m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        control::CallRecorder::instance()->clear();
    }

    void TearDown() override
    {
        // A fatal assertion in SetUp skips the test body but still runs TearDown, so the plug-in
        // can be null here, for example when the window's init fails.
        if (m_plugin) {
            m_plugin->aboutToShutdown();
            delete m_plugin;
        }
        // The section is unregistered before it is deleted, and deleted before the configuration
        // manager it was built with.
        Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
        delete m_section;
        delete m_configuration;
        delete m_window;
        m_propertyCommand.reset();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        m_device.reset();
        // QSettings writes pending changes when destroyed, so it must go while m_dir, a member
        // that outlives TearDown, still exists.
        delete m_settings;
        ModelFixture::TearDown();
    }

    void enterPage()
    {
        m_window->show();
        Core::ModeManager::activateMode("Programming");
        settle();
    }

    Programming::Internal::FenwaldWidget* page() const { return m_plugin->centerWidget(); }
    Ui::FenwaldWidget* ui() const { return page()->form(); }

    // Sixteen logos fill the device's logo library; each is made 1 x 1.
    void fillLogoLibrary()
    {
        // Silences only the device object's own signals, until the function returns.
        const QSignalBlocker quiet(m_device.get());
        while (m_device->getLogos().size() < 16) {
            Model::weak_materail m = m_device->addLogo();
            ASSERT_FALSE(m.isNull());
            m->setSize(QSize(1, 1));
        }
        // Logos that were there before the loop above have not been resized yet.
        for (const auto& logo : m_device->getLogos())
            logo->setSize(QSize(1, 1));
    }

    static void settle()
    {
        // Handling an event can post further ones, hence several passes; timers that are not yet
        // due are not waited for.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void savePicture(const QString& name)
    {
        settle();
        m_window->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), name));
    }

    std::shared_ptr<Model::Screen> screen(int i) const { return m_device->getScreens().at(size_t(i)); }

    // The keys of every screen update, in order.
    static std::vector<int> screenKeys()
    {
        // One call can carry several values, so the result is flat: calls with keys {a} and {b, c}
        // give a, b, c.
        std::vector<int> keys;
        for (const auto& call : control::CallRecorder::instance()->calls()) {
            if (call.modelClass == QLatin1String("Model::Screen")) {
                for (const auto& v : call.values)
                    keys.push_back(v.key);
            }
        }
        return keys;
    }

    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Programming::ProgrammingPlugin* m_plugin = nullptr;
    std::unique_ptr<QObject> m_propertyCommand;
    std::shared_ptr<Model::Device> m_device;
};

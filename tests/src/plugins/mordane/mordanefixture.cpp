/*
 * Builds a running preset plug-in around each test and takes it apart again afterwards. SetUp
 * starts settings, window, configuration section, plug-in and demo device in that order, and
 * TearDown largely reverses it. The helpers keep no state of their own: they read the process-wide
 * call recorder and the list of recorded message boxes, so what they return counts from the last
 * clear.
 */
#include <control/testing/deviceread.h>
#include "mordanefixture.h"
#include <shippedtheme.h>

#include "mordaneplugin.h"
#include "presetcentralwidget.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>
#include "presetsupplementwidget.h"
#include <mordane/presetwidgetitem.h>
#include <testoutput.h>

#include <QApplication>

namespace ZW = Zelk::Widgets;

void MordaneFixture::SetUp()
{
    tiventest::useShippedTheme();
    ModelFixture::SetUp();
    ASSERT_TRUE(m_dir.isValid());
    m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
    // Set before the window and plug-in start, so a box they raise already gets Yes.
    answer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    m_window = new Core::Internal::MainWindow;
    ASSERT_TRUE(m_window->init(nullptr));
    m_window->resize(1260, 760);
    m_configuration = new Configuration::ConfigurationModeManager;
    m_section = new Kestrin::KestrinSectionMode(m_configuration);
    m_section->setId("Configuration");
    m_section->setPriority(900);
    Zelk::ExtensionSystem::PluginManager::addObject(m_section);
    m_plugin = new Mordane::MordanePlugin;
    ASSERT_TRUE(m_plugin->initialize({}, nullptr));
    m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
    ASSERT_TRUE(m_device);
    Model::object_brige::instance()->setActiveDevice(m_device);
    // Drops whatever start-up and activating the device recorded, so a test sees its own calls
    // only.
    clearCalls();
}

void MordaneFixture::TearDown()
{
    // Lifts a test's refusals first, so they cannot affect calls sent during shutdown.
    control::CallRecorder::instance()->resetHandler();
    // Null when a test deleted the plug-in itself, or when a failed assertion ended SetUp early;
    // TearDown still runs then.
    if (m_plugin) {
        m_plugin->aboutToShutdown();
        delete m_plugin;
    }
    Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
    delete m_section;
    delete m_configuration;
    delete m_window;
    ZW::testing::setAutoAnswer(nullptr);
    m_device.reset();
    delete m_settings;
    // The application object outlives the fixture; an invalid QVariant removes the property, so it
    // cannot leak into the next test.
    qApp->setProperty("TouchMouse", QVariant());
    ModelFixture::TearDown();
}

void MordaneFixture::enterPresetMode()
{
    Core::ModeManager::activateMode("Mordane");
    settle();
}

Mordane::PresetMainWidget* MordaneFixture::page() const
{
    return Mordane::PresetMainWidget::getPresetMainWindow();
}

Mordane::PresetWidgetItem* MordaneFixture::key(int n) const
{
    return page()->getItemWidget(n);
}

Mordane::PresetSupplementWidget* MordaneFixture::pane() const
{
    // Needs a live plug-in: after aboutToShutdown() centralWidget() is null.
    return m_plugin->centralWidget()->supplementWidget();
}

void MordaneFixture::answer(std::function<int(const ZW::testing::BoxInfo&)> f)
{
    ZW::testing::setAutoAnswer(std::move(f));
    ZW::testing::clearRecordedBoxes();
}

QStringList MordaneFixture::boxTexts() const
{
    QStringList out;
    for (const auto& box : ZW::testing::recordedBoxes())
        out << box.text;
    return out;
}

std::vector<control::CallRecord> MordaneFixture::calls(control::Api api, const QString& modelClass) const
{
    std::vector<control::CallRecord> out;
    for (const auto& call : control::CallRecorder::instance()->calls(api))
        if (modelClass.isEmpty() || call.modelClass == modelClass)
            out.push_back(call);
    return out;
}

void MordaneFixture::clearCalls()
{
    control::CallRecorder::instance()->clear();
    ZW::testing::clearRecordedBoxes();
}

void MordaneFixture::refuseWhen(std::function<bool(const control::CallRecord&)> predicate)
{
    // One matching record refuses the whole batch. The predicate is copied into the handler, which
    // stays set until TearDown or the next refuseWhen.
    control::CallRecorder::instance()->setHandler(
        [predicate](std::vector<control::CallRecord>& records, QString& error) {
            for (const auto& record : records)
                if (predicate(record)) {
                    error = QStringLiteral("refused");
                    return false;
                }
            return true;
        });
}

void MordaneFixture::settle()
{
    // Handling one event can post others, hence several passes; work that needs longer is not
    // waited for.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

void MordaneFixture::savePicture(QWidget* widget, const QString& name)
{
    widget->grab().save(tiventest::testOutputFile(QStringLiteral("mordane"), name));
}

int MordaneFixture::lastTakeEffect()
{
    int type = -1;
    // Later matches overwrite earlier ones. The type is the second space-separated field: a text
    // of "x 3 500" gives 3, and a field that is no number gives 0.
    for (const auto& call : control::CallRecorder::instance()->calls())
        for (const auto& value : call.values)
            if (value.typeName == QLatin1String("Model::ScreenswitchEffect"))
                type = value.text.section(QLatin1Char(' '), 1, 1).toInt();
    return type;
}

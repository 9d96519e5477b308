/*
 * Builds the plug-in's surroundings by hand for each test, from settings and main window through
 * the mode manager and its section to the plug-in and the device. SetUp clears the call recorder
 * last, so a test reads only calls made after that. Tests change pages with enterScreenMode and
 * leaveScreenMode, which run the event loop through settle before they return. TearDown deletes
 * the raw pointers itself, the plug-in first.
 */
#include <control/testing/deviceread.h>
#include "destinationfixture.h"
#include <shippedtheme.h>

#include "destinationplugin.h"
#include "fenwaldwidget.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <testoutput.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>

namespace ZW = Zelk::Widgets;

namespace {
// A sibling page with no content of its own: making it current is how leaveScreenMode gets off the
// page under test.
class OtherChild : public Configuration::IConfigurationMode
{
public:
    OtherChild()
    {
        setId("OtherChild");
        setPriority(100);
    }
};
} // namespace

OtherTopMode::OtherTopMode()
{
    setId("OtherTop");
    setDisplayName(QStringLiteral("OtherTop"));
    setPriority(100);
}

void DestinationFixture::SetUp()
{
    tiventest::useShippedTheme();
    ModelFixture::SetUp();
    ASSERT_TRUE(m_dir.isValid());
    // The settings live in the fixture's temporary directory, so a run neither reads nor changes a
    // user's own.
    m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
    // Boxes are answered Yes from here on, so none waits for a user. The handler is global, hence
    // TearDown resets it.
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    ZW::testing::clearRecordedBoxes();
    m_window = new Core::Internal::MainWindow;
    ASSERT_TRUE(m_window->init(nullptr));
    m_window->resize(1260, 700);
    m_configuration = new Configuration::ConfigurationModeManager;
    m_section = new Kestrin::KestrinSectionMode(m_configuration);
    m_section->setId("Configuration");
    m_section->setPriority(900);
    Zelk::ExtensionSystem::PluginManager::addObject(m_section);
    m_otherChild = new OtherChild;
    m_configuration->addMode(m_otherChild);
    m_plugin = new Destination::DestinationPlugin;
    EXPECT_TRUE(m_plugin->initialize({}, nullptr));
    m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
    ASSERT_TRUE(m_device);
    activate(m_device);
    control::CallRecorder::instance()->clear();
}

void DestinationFixture::TearDown()
{
    if (m_plugin) {
        // The plug-in is shut down and deleted while the window, the modes and the device still
        // exist.
        m_plugin->aboutToShutdown();
        delete m_plugin;
    }
    m_configuration->removeMode(m_otherChild);
    delete m_otherChild;
    Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
    delete m_section;
    delete m_configuration;
    delete m_window;
    ZW::testing::setAutoAnswer(nullptr);
    // Drops the fixture's own reference before the base class tears the model down.
    m_device.reset();
    delete m_settings;
    ModelFixture::TearDown();
}

void DestinationFixture::activate(const std::shared_ptr<Model::Device>& device)
{
    // Listed before it becomes active, so code reacting to the new active device can already find
    // it in the list.
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
}

void DestinationFixture::enterScreenMode()
{
    Core::ModeManager::activateMode("Configuration");
    m_configuration->activateMode("Destination");
    settle();
}

void DestinationFixture::leaveScreenMode()
{
    m_configuration->activateMode("OtherChild");
    settle();
}

Destination::Internal::FenwaldWidget* DestinationFixture::centre() const
{
    // Null when the centre widget is of another type.
    return qobject_cast<Destination::Internal::FenwaldWidget*>(m_plugin->centerWidget());
}

void DestinationFixture::settle()
{
    // The page rebuilds on a 1 ms timer after it is entered.
    // The page rebuilds on a 1 ms timer after it is entered; a later timer marks that
    // it has had its turn.
    bool passed = false;
    // Entered at 0 ms, the page rebuilds at about 1 ms and the flag is set at about 3 ms.
    QTimer::singleShot(3, [&passed] { passed = true; });
    QElapsedTimer bound;
    bound.start();
    // After 5 seconds the wait ends without reporting a failure.
    while (!passed && bound.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    // One more pass handles events the last round left queued.
    QApplication::processEvents();
}

void DestinationFixture::savePicture(QWidget* widget, const QString& name)
{
    widget->grab().save(tiventest::testOutputFile(QStringLiteral("destination"), name));
}

QWidget* DestinationFixture::window() const
{
    return m_window;
}

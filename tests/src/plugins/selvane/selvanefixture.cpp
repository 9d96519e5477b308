#include <control/testing/deviceread.h>
#include "selvanefixture.h"
#include <shippedtheme.h>

#include "selvanecenterwidget.h"
#include "selvanemode.h"
#include "selvaneplugin.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/slot.h>
#include <testoutput.h>
#include <korvores/korvores.h>
#include <korvowidgets/theming.h>
#include <zelkutils/filereader.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QPixmap>

namespace ZW = Zelk::Widgets;

void SelvaneFixture::SetUp()
{
    ModelFixture::SetUp();
    ASSERT_TRUE(m_dir.isValid());
    m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    ZW::testing::clearRecordedBoxes();
    m_window = new Core::Internal::MainWindow;
    ASSERT_TRUE(m_window->init(nullptr));
    m_window->resize(1260, 700);
    m_propertyCommand = tiventest::registerPropertyPopupCommand();
    m_configuration = new Configuration::ConfigurationModeManager;
    m_section = new Kestrin::KestrinSectionMode(m_configuration);
    m_section->setId("Configuration");
    m_section->setPriority(900);
    Zelk::ExtensionSystem::PluginManager::addObject(m_section);
    m_plugin = new Selvane::SelvanePlugin;
    ASSERT_TRUE(m_plugin->initialize({}, nullptr));
    m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
    ASSERT_TRUE(m_device);
    activate(m_device);
    clearCalls();
}

void SelvaneFixture::TearDown()
{
    if (m_plugin) {
        m_plugin->aboutToShutdown();
        delete m_plugin;
    }
    Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
    delete m_section;
    delete m_configuration;
    delete m_window;
    m_propertyCommand.reset();
    ZW::testing::setAutoAnswer(nullptr);
    m_device.reset();
    delete m_settings;
    qApp->setStyleSheet(QString());
    ModelFixture::TearDown();
}

void SelvaneFixture::activate(const std::shared_ptr<Model::Device>& device)
{
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
}

void SelvaneFixture::enterOutputMode()
{
    Core::ModeManager::activateMode("Selvane");
    settle();
}

Selvane::Internal::SelvaneCenterWidget* SelvaneFixture::centre() const
{
    return qobject_cast<Selvane::Internal::SelvaneCenterWidget*>(m_plugin->centerWidget());
}

Selvane::Internal::SelvaneMode* SelvaneFixture::mode() const
{
    return m_plugin->mode();
}

Model::Output* SelvaneFixture::output(int keyNo) const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->findOutput(uchar(keyNo)).data() : nullptr;
}

void SelvaneFixture::select(std::initializer_list<int> keyNos)
{
    auto* hub = Model::object_brige::instance();
    hub->clearOutputList(false);
    const auto device = hub->activeDevice();
    for (int key : keyNos)
        hub->appendSelectedOutput(device->findOutput(uchar(key)));
}

std::vector<control::CallRecord> SelvaneFixture::outputUpdates() const
{
    std::vector<control::CallRecord> out;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Update))
        if (call.modelClass == QLatin1String("Model::Output"))
            out.push_back(call);
    return out;
}

void SelvaneFixture::clearCalls()
{
    control::CallRecorder::instance()->clear();
    ZW::testing::clearRecordedBoxes();
}

QWidget* SelvaneFixture::window() const
{
    return m_window;
}

void SelvaneFixture::applyStyle()
{
    tiventest::applyShippedTheme();
}

void SelvaneFixture::settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void SelvaneFixture::savePicture(QWidget* widget, const QString& name)
{
    tiventest::useShippedTheme();
    widget->grab().save(tiventest::testOutputFile(QStringLiteral("selvane"), name));
}

std::shared_ptr<Model::Device> makeOutputDevice(std::initializer_list<int> keys)
{
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    device->setName(QStringLiteral("Keys"));
    device->setIPAddress(QStringLiteral("192.168.0.20"));
    auto slot = device->addSlot(2, Model::Slot::OutputCard, quint16(0x103));
    slot->setOnline(Model::Slot::Normal);
    Zelk::VESA::s_DMTSchemaData timing;
    Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1920, 1080), 60.0f, timing);
    for (int key : keys) {
        auto c = slot->addConnector();
        c->setType(Model::CT_HDMI14);
        auto output = Strell::object_container<Model::Output>::create();
        output->setKeyNo(uchar(key));
        output->setName(QStringLiteral("Output %1").arg(key + 1));
        output->setFrameTiming(timing);
        c->tryUse();
        output->addConnector(slot, c);
        device->addOutput(output);
    }
    return device;
}

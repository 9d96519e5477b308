#pragma once
// The input plug-in in process: a main window with the configuration section, the plug-in
// initialised into it, devices built input by input, the recorder of device calls, and
// short device waits.

#include <control/testing/deviceread.h>
#include "lindorcenterwidget.h"
#include <shippedtheme.h>
#include "lindorplugin.h"
#include "inputmodewindow.h"
#include "inputtiming.h"
#include "mainwindow.h"

#include <modelfixture.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include <control/callrecorder.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <korvores/korvores.h>
#include <korvowidgets/theming.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkutils/filereader.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <testoutput.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lindortest {

// A connector kind of the tests' own, offering 1920x1080@60 and 1280x720@60 only.
constexpr Model::ConnectorType kTestConnector = Model::CT_DVI;

struct InputPlan
{
    uchar key;
    bool online = true;
    bool active = true;
    Model::ConnectorType type = kTestConnector;
};

inline Zelk::VESA::s_DMTSchemaData dmtTiming(int w, int h, float rate)
{
    Zelk::VESA::s_DMTSchemaData timing;
    Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(w, h), rate, timing);
    return timing;
}

class LindorFixture : public Model::testing::ModelFixture, protected InputModeWindow
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        openWindow(m_dir.filePath("user.ini"));
        if (HasFatalFailure())
            return;
        Model::s_ConnectorInfo info;
        info.cardType = Model::CardInput;
        info.connectorType = kTestConnector;
        info.name = QStringLiteral("DVI");
        info.maxBand = 165000000;
        info.hdcpSupported = true;
        info.inputMinSize = QSize(640, 480);
        info.inputMaxSize = QSize(1920, 1200);
        info.standards = {{1920, 1080, 60.0f}, {1280, 720, 60.0f}};
        Model::ConnectorConfig::instance()->registerConnectorInfo(info);

        Lindor::Internal::DeviceWaitTimes::current() = {20, 10, 4};
        control::CallRecorder::instance()->clear();
    }

    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        closeWindow();
        Lindor::Internal::DeviceWaitTimes::current() = {};
        m_devices.clear();
        ModelFixture::TearDown();
    }

    // One card per input, so that each input's online state is its own.
    std::shared_ptr<Model::Device> makeDevice(const std::vector<InputPlan>& plans, bool online = true)
    {
        auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        device->setName(QStringLiteral("Rig"));
        int pos = 0;
        for (const InputPlan& plan : plans) {
            auto slot = device->addSlot(pos++, Model::Slot::InputCard, 0x102);
            slot->setOnline(plan.online ? Model::Slot::Normal : Model::Slot::Offline);
            auto connector = slot->addConnector();
            connector->setType(plan.type);
            connector->setFrameRate(QSize(1920, 1080));
            connector->setRefreshRate(60.0f);
            auto input = Strell::object_container<Model::Input>::create();
            input->setKeyNo(plan.key);
            input->setName(QStringLiteral("Input %1").arg(int(plan.key) + 1));
            input->setFrameTiming(dmtTiming(1920, 1080, 60.0f));
            connector->tryUse();
            input->addConnector(slot, connector);
            if (plan.active) {
                connector->setActualFrameRate(QSize(1920, 1080));
                connector->setActualRefresh(60.0f);
                connector->setActived(true);
            }
            device->addInput(input);
        }
        // Each device answers at an address of its own and is read in: ready, with the
        // read's progress, as the control layer leaves it.
        device->setIPAddress(QStringLiteral("127.0.0.%1").arg(m_devices.size() + 1));
        const auto read = control::testing::readIntoList(device);
        EXPECT_TRUE(read);
        if (!read)
            return device;
        read->setDeviceOnlineFlag(online);
        m_devices.push_back(read);
        return read;
    }

    void activate(const std::shared_ptr<Model::Device>& device)
    {
        Model::DeviceList::instance()->append(device);
        Model::object_brige::instance()->setActiveDevice(device);
        QCoreApplication::processEvents();
    }

    // Shows the input mode and lets the page's deferred rebuild run.
    Lindor::Internal::LindorCenterWidget* enterInputMode()
    {
        Core::ModeManager::activateMode("Lindor");
        m_window->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m_plugin->centerPage();
    }

    static void select(std::initializer_list<Model::weak_RInput> inputs)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearInputList(false);
        for (const auto& input : inputs)
            hub->appendSelectedInput(input);
    }

    // The values sent under `key` by device updates, in order.
    template<class T>
    static std::vector<T> sent(int key)
    {
        std::vector<T> values;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (call.api == control::Api::Update)
                if (const control::ValueRecord* value = call.valueOf(key))
                    values.push_back(value->value.cast<T>());
        return values;
    }

    static int updateCount()
    {
        return int(control::CallRecorder::instance()->calls(control::Api::Update).size());
    }

    // The style sheet the core plug-in installs, for pictures drawn as a user sees them.
    static void applyShippedStyle()
    {
        Korvo::Resources::initialize();
        const QString sheet =
            QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/global.css")))
            + QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/defaultfont.css")));
        qApp->setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
    }

    static void savePicture(QWidget* widget, const QString& name)
    {
        // Laid out as the user would see it once the changed texts are placed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        widget->grab().save(tiventest::testOutputFile(QStringLiteral("lindor"), name));
    }

    QTemporaryDir m_dir;
    std::vector<std::shared_ptr<Model::Device>> m_devices;
};

} // namespace lindortest

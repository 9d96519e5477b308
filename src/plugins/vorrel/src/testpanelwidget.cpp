#include <vorrel/testpanelwidget.h>

#include <vorrel/ageingtest.h>
#include <vorrel/interfacetest.h>

#include <korvowidgets/waitingdialog.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mvr.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/outputcontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vorrel {
namespace Internal {

namespace {

std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

bool mvrSwitchable(const Model::Device& device)
{
    const Model::s_DeviceConfig& config = device.deviceConfig();
    return config.mvrSupported && config.mvrOpenStatus && config.mvrManualSwitch;
}

class Busy
{
public:
    Busy(QWidget* parent, const QString& text)
        : m_dialog(new Korvo::Widgets::WaitingDialog(parent), [](QObject* o) { o->deleteLater(); })
    {
        m_dialog->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
    }
    ~Busy() { m_dialog->hideWaitingDialog(); }

private:
    std::shared_ptr<Korvo::Widgets::WaitingDialog> m_dialog;
};

} // namespace

TestPanelWidget::TestPanelWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Vorrel.Central", parent)
{
    m_interfaceButton = new QToolButton;
    m_interfaceButton->setCheckable(true);
    m_interfaceButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_interfaceButton->setProperty("interfaceTestButton", true);
    m_ageingButton = new QToolButton;
    m_ageingButton->setCheckable(true);
    m_ageingButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_ageingButton->setProperty("ageingTestButton", true);
    m_exitButton = new QPushButton;
    m_exitButton->setProperty("exitButton", true);
    for (QWidget* button : {static_cast<QWidget*>(m_interfaceButton), static_cast<QWidget*>(m_ageingButton),
                            static_cast<QWidget*>(m_exitButton)})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_interfaceButton, 0);
    m_group->addButton(m_ageingButton, 1);

    auto* column = new QFrame;
    column->setFixedWidth(192);
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(m_interfaceButton);
    columnLayout->addWidget(m_ageingButton);
    columnLayout->addStretch(4);
    columnLayout->addWidget(m_exitButton);
    columnLayout->addStretch(1);
    auto* line = new QFrame;
    line->setFixedWidth(1);
    line->setProperty("testLine", true);
    m_stack = new QStackedWidget;
    m_interface = new InterfaceTest;
    m_ageing = new AgeingTest;
    m_stack->addWidget(m_interface);
    m_stack->addWidget(m_ageing);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column);
    layout->addWidget(line);
    layout->addWidget(m_stack);
    retranslateUi();

    connect(m_group, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this, &TestPanelWidget::switchPage,
            Qt::DirectConnection);
    connect(m_exitButton, &QPushButton::clicked, this, &TestPanelWidget::slot_exitMode);
}

TestPanelWidget::~TestPanelWidget() = default;

void TestPanelWidget::retranslateUi()
{
    if (m_exitButton)
        m_exitButton->setText(tr("exit"));
    if (m_interfaceButton)
        m_interfaceButton->setText(tr("interface test"));
    if (m_ageingButton)
        m_ageingButton->setText(tr("ageing test"));
    if (m_interface)
        m_interface->retranslateUi();
    if (m_ageing)
        m_ageing->retranslate();
}

void TestPanelWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    const auto device = activeDevice();
    if (!device)
        return;
    if (!m_entered) {
        // The tests wipe what the device holds: ask once before any of it goes.
        const auto answer = Zelk::Widgets::FramelessMessageBox::question(
            this, tr("Remind"),
            tr("The test mode removes every screen, preset and multiviewer window of the device. Continue?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            emit signal_entryDeclined();
            return;
        }
        m_entered = true;
    }
    emit signal_enabledMode(false);
    enabledTestPattern(false);
    if (!device->getScreens().empty())
        Tarvik::DeviceControler(device).cleanAllSCreen();
    if (mvrSwitchable(*device) && device->getMVREnabled())
        setMVREnabled(false);
    if (m_group->checkedId() != 0)
        m_interfaceButton->setChecked(true);
    else
        m_interface->startTest();
}

void TestPanelWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
    m_ageing->stopTest();
}

void TestPanelWidget::removePresets(bool logFailures)
{
    const auto device = activeDevice();
    if (!device)
        return;
    Tarvik::DeviceControler controler(device);
    for (const auto& preset : device->getPresets()) {
        if (!preset)
            continue;
        if (!controler.removePreset(preset) && logFailures)
            qWarning().noquote() << QStringLiteral("Remove Preset [") + preset->getPresetName() + QStringLiteral("] failed!");
    }
}

void TestPanelWidget::switchPage(int id, bool checked)
{
    const auto device = activeDevice();
    if (!checked || !device)
        return;
    m_stack->setCurrentIndex(id);
    if (id == 0) {
        if (device->getMVREnabled()) {
            Tarvik::DeviceControler controler(device);
            controler.cleanAllSCreen();
            if (const auto mvr = device->getMVR1())
                Tarvik::MVRControl(mvr).clear();
            removePresets(false);
            const Busy busy(this, tr("Disabling MVR...Please wait."));
            if (mvrSwitchable(*device) && device->getMVREnabled())
                setMVREnabled(false);
        }
        m_ageing->stopTest();
        m_interface->startTest();
    } else {
        if (!device->getMVREnabled()) {
            Tarvik::DeviceControler(device).cleanAllSCreen();
            const Busy busy(this, tr("Enabling MVR... Please wait."));
            setMVREnabled(true);
        }
        m_ageing->resetPage();
    }
}

void TestPanelWidget::slot_exitMode()
{
    const auto device = activeDevice();
    if (!device)
        return;
    {
        const Busy busy(this, tr("Exiting test mode... Please wait."));
        m_ageing->stopTest();
        Tarvik::DeviceControler controler(device);
        controler.cleanAllSCreen();
        controler.clearAllAuxScreen();
        if (const auto mvr = device->getMVR1())
            Tarvik::MVRControl(mvr).clear();
        if (const auto mvr = device->getMVR2())
            Tarvik::MVRControl(mvr).clear();
        removePresets(true);
        if (!device->getMVREnabled())
            setMVREnabled(true);
        resetConnectorStatus();
    }
    m_entered = false;
    emit signal_enabledMode(true);
    emit signal_exitTestMode();
}

void TestPanelWidget::setMVREnabled(bool enable)
{
    const auto device = activeDevice();
    if (!device)
        return;
    QString error;
    if (!Tarvik::DeviceControler(device).enableMVR(enable, error))
        qWarning().noquote() << QStringLiteral("enable(disable) MVR failed: ") + error;
}

void TestPanelWidget::enabledTestPattern(bool enable)
{
    const auto device = activeDevice();
    if (!device || enable)
        return;
    Tarvik::OutputParameters map;
    map[Model::Output::ParameterType(1)] = 65535;
    for (const Model::weak_ROutput& output : device->getOutputs())
        if (Model::Output* out = output.data())
            if (!Tarvik::OutputControl(out).updateGeneralData(map))
                qWarning() << "Fail to turn the testpicture off!";
}

void TestPanelWidget::resetConnectorStatus()
{
    const auto device = activeDevice();
    if (!device)
        return;
    for (const auto& slot : device->getSlots())
        for (const auto& connector : slot->getConnectors())
            connector->setStatus(0);
}

} // namespace Internal
} // namespace Vorrel

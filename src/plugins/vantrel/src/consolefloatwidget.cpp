// The console float widget: its construction, texts, style and connections, reading the
// console's settings, the lamps and backlight and the restart.
#include <vantrel/consolefloatwidget.h>

#include "consoleunit.h"

#include "consolefloatwidgetparts.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <gulvar/commandmanager.h>
#include <korvowidgets/datewidget.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/filereader.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>
#include <QAction>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

using namespace ConsoleCommands;
using Zelk::Widgets::FramelessMessageBox;
using ConsoleFloatParts::s_eth0;
using ConsoleFloatParts::s_eth2;

namespace {

const char s_context[] = "ConsoleFloatWidget";

const char s_groupSheet[] =
    "QPushButton{width:90px; background-color:rgb(62,65,73); border:1px solid #636773;border-radius:4px; }"
    "QPushButton::hover{background-color:rgb(34,36,41);border:1px solid #636773;}"
    "QPushButton::flat{background-color:rgb(31,31,31);border:1px solid #964913;}"
    // The chosen button is made flat as it is checked; the checked state draws the same
    // look, so it shows also before the flat mark follows.
    "QPushButton:checked{background-color:rgb(31,31,31);border:1px solid #964913;}";

} // namespace

ConsoleFloatWidget::ConsoleFloatWidget(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    scrollAreaWidgetContents->setProperty("floatWidget", true);
    scrollAreaWidgetContents->setAttribute(Qt::WA_StyledBackground);
    // The panel is dark also where no style rule paints (the scroll area's viewport).
    QPalette dark = scrollArea->viewport()->palette();
    dark.setColor(QPalette::Window, QColor(5, 5, 6));
    scrollArea->viewport()->setPalette(dark);
    scrollAreaWidgetContents->setPalette(dark);
    scrollAreaWidgetContents->setAutoFillBackground(true);
    scrollArea->viewport()->installEventFilter(this);
    scrollArea->setAttribute(Qt::WA_AcceptTouchEvents);
    for (auto* edit : {lineEdit_IP, lineEdit_mask, lineEdit_gateWay})
        edit->setProperty("Strell_VK", QStringLiteral("Vk_Number"));
    for (auto* spin : {spinBox_width, spinBox_height})
        spin->setProperty("Strell_VK", QStringLiteral("Vk_NumberFloat"));

    m_settings = new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"),
                               QStringLiteral("vantrel"), this);
    setFixedSize(535, 1075);
    initWidgetProperty();
    loadStyleSheet();
    createConnects();

    auto* clock = new QTimer(this);
    clock->start(1000);
    connect(clock, &QTimer::timeout, this, &ConsoleFloatWidget::handleTimeout);
    m_netTimer = new QTimer(this);
    m_netTimer->start(10000);
    connect(m_netTimer, &QTimer::timeout, this, &ConsoleFloatWidget::nethandleTimeout);

    retranslateUi();
    initIpLineEdit();

    // What this system does not offer stays hidden.
    label_13->hide();
    pushButton_DHCP->hide();
    pushButton_Manual->hide();
    pushButton_restart->hide();
    label_restart->hide();
    pushButton_backup->hide();

    screenNumberCombox->setView(new QListView(screenNumberCombox));
    for (auto* spin : {spinBox_width, spinBox_height})
        spin->setProperty("screenFrameSpinbox", true);
    spinBox_width->setRange(800, 8192);
    spinBox_height->setRange(600, 8192);
    initPeripheralData();
}

ConsoleFloatWidget::~ConsoleFloatWidget()
{
    if (m_internetThread) {
        m_internetThread->wait();
        delete m_internetThread;
    }
    if (m_timeWatcher) {
        m_timeWatcher->waitForFinished();
        delete m_timeWatcher;
    }
    delete m_waitingDialog.data();
}

void ConsoleFloatWidget::retranslateUi()
{
    for (const auto& t : m_texts) {
        const QString s = QCoreApplication::translate(s_context, t.second);
        if (auto* label = qobject_cast<QLabel*>(t.first))
            label->setText(s);
        else if (auto* button = qobject_cast<QPushButton*>(t.first))
            button->setText(s);
    }
    toolButton->setText(QStringLiteral("..."));
    for (auto* b : {pushButton_hundred, pushButton_gigabit, pushButton_DHCP, pushButton_Manual, pushButton_24,
                    pushButton_12, pushButton_backup, pushButton_indepent})
        b->setProperty("specialButton", QStringLiteral("true"));
    pushButton_hundred->setProperty("netType", QStringLiteral("0"));
    pushButton_gigabit->setProperty("netType", QStringLiteral("1"));
}

void ConsoleFloatWidget::initWidgetProperty()
{
    for (auto* slider : {widget_groosen, widget_front, widget_lcd}) {
        slider->getTitleLable()->hide();
        slider->setPushButtonVisible(false);
        slider->setRange(1, 15);
        slider->setPageStep(1);
        slider->setStep(1);
    }
    toolButton->setProperty("dateButton", true);
    // The status view's sheet gives every tool button the white key picture; the date
    // field is no key, and its light text needs its own dark field. Without the key
    // picture the field shows the mouse and the press as the panel's Apply buttons do.
    toolButton->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:none;border:1px solid rgb(117,122,136);}"
        "QToolButton:hover{border-color:rgb(150,73,19);background-color:rgb(34,36,41);}"
        "QToolButton:pressed{border-color:rgb(150,73,19);background-color:rgb(31,31,31);}"));
    scrollAreaWidgetContents->setProperty("background", true);
    m_wanGroup = new QButtonGroup(this);
    m_wanGroup->addButton(pushButton_hundred, 0);
    m_wanGroup->addButton(pushButton_gigabit, 1);
    pushButton_gigabit->setProperty("WanType", s_eth0);
    pushButton_hundred->setProperty("WanType", s_eth2);
    m_internetGroup = new QButtonGroup(this);
    m_internetGroup->addButton(pushButton_DHCP, 0);
    m_internetGroup->addButton(pushButton_Manual, 1);
    m_timeDisplayGroup = new QButtonGroup(this);
    m_timeDisplayGroup->addButton(pushButton_24, 0);
    m_timeDisplayGroup->addButton(pushButton_12, 1);
    pushButton_restart->setProperty("restart", true);
    pushButton_apply->setProperty("apply", true);
    pushButton_time->setProperty("apply", true);
    m_netModeGroup = new QButtonGroup(this);
    m_netModeGroup->addButton(pushButton_backup, 0);
    m_netModeGroup->addButton(pushButton_indepent, 1);
    for (auto* b : {pushButton_apply, pushButton_time, pushButton_hundred, pushButton_gigabit, pushButton_DHCP,
                    pushButton_Manual, pushButton_backup, pushButton_indepent})
        b->setAutoDefault(false);
    for (QButtonGroup* group : {m_wanGroup, m_internetGroup, m_timeDisplayGroup, m_netModeGroup})
        for (QAbstractButton* b : group->buttons())
            b->setStyleSheet(QLatin1String(s_groupSheet));
}

void ConsoleFloatWidget::loadStyleSheet()
{
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/floatwidget.css")));
    setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
}

void ConsoleFloatWidget::createConnects()
{
    using Korvo::Widgets::SwitchControl;
    using Korvo::Widgets::ZelkSliderLineEditWidget;
    connect(grooseneck_switchControl, &SwitchControl::toggled, this, &ConsoleFloatWidget::slot_grooseneckStatusChanged);
    connect(front_switchControl, &SwitchControl::toggled, this, &ConsoleFloatWidget::slot_frontStatusChanged);
    connect(logo_switchControl, &SwitchControl::toggled, this, &ConsoleFloatWidget::slot_logoStatusChanged);
    connect(pushButton_time, &QPushButton::clicked, this, &ConsoleFloatWidget::slot_timeChanged);
    connect(m_wanGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this, &ConsoleFloatWidget::slot_WANToggled);
    connect(m_internetGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &ConsoleFloatWidget::slot_internetGroupToggled);
    connect(pushButton_apply, &QPushButton::clicked, this, &ConsoleFloatWidget::slot_internetInfoChanged);
    const auto valueChanged = QOverload<int>::of(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    connect(widget_groosen, valueChanged, this, &ConsoleFloatWidget::slot_grooseneckValueChanged);
    connect(widget_front, valueChanged, this, &ConsoleFloatWidget::slot_frontValueChanged);
    connect(widget_lcd, valueChanged, this, &ConsoleFloatWidget::slot_siderValueChanged);
    connect(pushButton_restart, &QPushButton::clicked, this, &ConsoleFloatWidget::slot_restart);
    connect(peripheralApply, &QPushButton::clicked, this, &ConsoleFloatWidget::slot_setPeripheralData);
    connect(m_timeDisplayGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &ConsoleFloatWidget::slot_timeDisplayChanged);
    connect(m_netModeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &ConsoleFloatWidget::slot_netModeChanged);
    connect(currentPanelCheckBox, &QCheckBox::stateChanged, this, &ConsoleFloatWidget::slot_panelCheckStateChanged);
    connect(spinBox_width, QOverload<int>::of(&QSpinBox::valueChanged), this, &ConsoleFloatWidget::slotScreenFrameChanged);
    connect(spinBox_height, QOverload<int>::of(&QSpinBox::valueChanged), this, &ConsoleFloatWidget::slotScreenFrameChanged);
}

void ConsoleFloatWidget::initSettingData()
{
    grooseneck_switchControl->setToggle(m_settings->value(QStringLiteral("grooseneckStatus"), true).toBool());
    front_switchControl->setToggle(m_settings->value(QStringLiteral("frontStatus"), true).toBool());
    logo_switchControl->setToggle(m_settings->value(QStringLiteral("logoStatus"), true).toBool());

    const auto valueChanged = QOverload<int>::of(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged);
    disconnect(widget_groosen, valueChanged, this, &ConsoleFloatWidget::slot_grooseneckValueChanged);
    disconnect(widget_front, valueChanged, this, &ConsoleFloatWidget::slot_frontValueChanged);
    widget_groosen->setCurValue(m_settings->value(QStringLiteral("grooseneckValue"), 10).toInt());
    widget_front->setCurValue(m_settings->value(QStringLiteral("frontValue"), 10).toInt());
    connect(widget_groosen, valueChanged, this, &ConsoleFloatWidget::slot_grooseneckValueChanged);
    connect(widget_front, valueChanged, this, &ConsoleFloatWidget::slot_frontValueChanged);
    widget_lcd->setCurValue(m_settings->value(QStringLiteral("screenValue"), 10).toInt());

    initNetMode();
    initNetPort();
    pushButton_Manual->setChecked(true);

    toolButton->setDateTime(QDate::currentDate());
    // Only the two clock modes exist; anything else stored reads as 24-hour.
    int display = m_settings->value(QStringLiteral("timeDiaplay"), 0).toInt();
    if (display != 1)
        display = 0;
    m_timeDisplayGroup->button(display)->setChecked(true);
    slot_timeDisplayChanged(display, true);
    initCurrentTime();
}

void ConsoleFloatWidget::refreshPanel()
{
    toolButton->setDateTime(QDate::currentDate());
    initCurrentTime();
    initScreenButtonGroup();
    if (auto device = Model::object_brige::instance()->activeDevice()) {
        const bool visible = device->deviceConfig().peripheralScreen;
        for (QWidget* w : qAsConst(m_peripheralSection))
            w->setVisible(visible);
    }
}

void ConsoleFloatWidget::setFlat(QPushButton* button, bool flat)
{
    if (button)
        button->setFlat(flat);
}

void ConsoleFloatWidget::repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

int ConsoleFloatWidget::issue(const QString& command) const
{
    // A refused argument gives a null command, which is never handed over.
    if (command.isNull())
        return -1;
    return consoleUnit()->setBrightness(command);
}

// ---- lamps and backlight ----

void ConsoleFloatWidget::slot_grooseneckStatusChanged(bool checked)
{
    emit signal_grooseneckStatusChanged(checked);
    m_settings->setValue(QStringLiteral("grooseneckStatus"), checked);
}

void ConsoleFloatWidget::slot_frontStatusChanged(bool checked)
{
    emit signal_frontStatusChanged(checked);
    m_settings->setValue(QStringLiteral("frontStatus"), checked);
}

void ConsoleFloatWidget::slot_logoStatusChanged(bool checked)
{
    emit signal_logoStatusChanged(checked);
    issue(lampSwitchCommand(2, checked));
    m_settings->setValue(QStringLiteral("logoStatus"), checked);
}

// Stored whether the lamp is on or off, like the front lamp, so the value shown is kept.
void ConsoleFloatWidget::slot_grooseneckValueChanged(int iValue)
{
    m_settings->setValue(QStringLiteral("grooseneckValue"), iValue);
}

void ConsoleFloatWidget::slot_frontValueChanged(int iValue)
{
    m_settings->setValue(QStringLiteral("frontValue"), iValue);
}

void ConsoleFloatWidget::slot_siderValueChanged(int iValue)
{
    m_settings->setValue(QStringLiteral("screenValue"), iValue);
    const int level = backlightLevel(iValue);
    issue(backlight1Command(level));
    issue(backlightCommand(level));
}

// ---- restart ----

void ConsoleFloatWidget::slot_restart()
{
    if (FramelessMessageBox::question(this, tr("Remind"), tr("Are you sure to restart console?"),
                                      QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Gulvar::CommandManager* manager = Gulvar::CommandManager::instance();
    manager->setResponseKey(false, 0xFFFFFFFF);
    // Keys answer again when the restart failed at once, or when the unit never went away.
    if (consoleUnit()->restartConsel() != 0) {
        manager->setResponseKey(true, 0xFFFFFFFF);
        return;
    }
    QTimer::singleShot(m_restartTimeoutMs, this, [] { Gulvar::CommandManager::instance()->setResponseKey(true, 0xFFFFFFFF); });
}

} // namespace Internal
} // namespace Vantrel

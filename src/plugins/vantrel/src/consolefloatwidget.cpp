#include <vantrel/consolefloatwidget.h>

#include <vantrel/consoleunit.h>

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

void InternetThread::run()
{
    const int result = m_task ? m_task() : -1;
    emit signal_setEthModeFinished(QString(m_card), result);
    m_card = QString();
}

namespace {

const char s_context[] = "ConsoleFloatWidget";
const QString s_eth0 = QStringLiteral("eth0");
const QString s_eth2 = QStringLiteral("eth2");

const char s_groupSheet[] =
    "QPushButton{width:90px; background-color:rgb(62,65,73); border:1px solid #636773;border-radius:4px; }"
    "QPushButton::hover{background-color:rgb(34,36,41);border:1px solid #636773;}"
    "QPushButton::flat{background-color:rgb(31,31,31);border:1px solid #964913;}"
    // The pressed and disabled states show too.
    "QPushButton:checked{border:1px solid #e67007;color:#e67007;}"
    "QPushButton:disabled{color:#5c5e63;border:1px solid #3a3d44;background-color:rgb(40,42,47);}";

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* checkable(const char* name, QWidget* parent, int w, int h)
{
    auto* button = named(new QPushButton(parent), name);
    button->setCheckable(true);
    button->setFixedSize(w, h);
    return button;
}

QString otherPort(const QString& port)
{
    return port == s_eth0 ? s_eth2 : s_eth0;
}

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

void ConsoleFloatWidget::buildForm()
{
    setObjectName(QStringLiteral("ConsoleFloatWidget"));
    auto* outer = named(new QHBoxLayout(this), "horizontalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = named(new QScrollArea(this), "scrollArea");
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);
    scrollAreaWidgetContents = named(new QWidget, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->resize(527, 1575);
    scrollAreaWidgetContents->setMaximumWidth(527);
    auto* column = named(new QVBoxLayout(scrollAreaWidgetContents), "verticalLayout_3");
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setHorizontalSpacing(0);
    column->addLayout(grid);
    column->addStretch();
    scrollArea->setWidget(scrollAreaWidgetContents);
    QWidget* content = scrollAreaWidgetContents;

    int row = 0;
    auto text = [this](QWidget* w, const char* source) { m_texts.append({w, source}); };
    auto header = [&](const char* name, const char* source) {
        auto* label = named(new QLabel(content), name);
        text(label, source);
        grid->addWidget(label, row++, 0, 1, 2);
        return label;
    };
    auto rowLabel = [&](const char* name, const char* source) {
        auto* label = named(new QLabel(content), name);
        label->setMinimumWidth(120);
        text(label, source);
        grid->addWidget(label, row, 0);
        return label;
    };
    auto controls = [&](std::initializer_list<QWidget*> widgets) {
        auto* box = new QHBoxLayout;
        for (QWidget* w : widgets)
            box->addWidget(w);
        box->addStretch();
        grid->addLayout(box, row++, 1);
        return box;
    };
    auto slider = [&](const char* name) {
        auto* w = named(new Korvo::Widgets::ZelkSliderLineEditWidget(content), name);
        w->setFixedWidth(275);
        w->setMinimumHeight(30);
        w->setMaximumHeight(32);
        return w;
    };
    auto switchControl = [&](const char* name) {
        auto* w = named(new Korvo::Widgets::SwitchControl(content), name);
        w->setFixedSize(50, 22);
        return w;
    };

    header("label_gooseneck", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Gooseneck lamp"));
    rowLabel("label_2", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({grooseneck_switchControl = switchControl("grooseneck_switchControl")});
    rowLabel("label_3", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Brightness"));
    controls({widget_groosen = slider("widget_groosen")});
    header("label_front", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Front panel lamp"));
    rowLabel("label_6", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({front_switchControl = switchControl("front_switchControl")});
    rowLabel("label_4", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Brightness"));
    controls({widget_front = slider("widget_front")});
    header("label_other", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "LOGO lamp"));
    rowLabel("label_10", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({logo_switchControl = switchControl("logo_switchControl")});
    header("label_lcd", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "LCD brightness"));
    rowLabel("label_7", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "brightness"));
    controls({widget_lcd = slider("widget_lcd")});

    header("label_internet", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Dual network settings"));
    rowLabel("label_14", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Working Mode"));
    pushButton_backup = checkable("pushButton_backup", content, 100, 38);
    pushButton_indepent = checkable("pushButton_indepent", content, 100, 38);
    text(pushButton_backup, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Backup"));
    text(pushButton_indepent, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Independent"));
    controls({pushButton_backup, pushButton_indepent});
    frame = named(new QFrame(content), "frame");
    frame->setFixedHeight(38);
    auto* portRow = new QHBoxLayout(frame);
    portRow->setContentsMargins(0, 0, 0, 0);
    pushButton_hundred = checkable("pushButton_hundred", frame, 100, 38);
    pushButton_gigabit = checkable("pushButton_gigabit", frame, 100, 38);
    text(pushButton_hundred, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "ETH2"));
    text(pushButton_gigabit, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "ETH1"));
    portRow->addWidget(pushButton_hundred);
    portRow->addWidget(pushButton_gigabit);
    portRow->addStretch();
    grid->addWidget(frame, row++, 1);

    auto* frame2 = named(new QFrame(content), "frame_2");
    auto* labels = new QVBoxLayout(frame2);
    labels->setContentsMargins(0, 0, 0, 0);
    label_13 = named(new QLabel(frame2), "label_13");
    text(label_13, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Setup mode"));
    labels->addWidget(label_13);
    for (auto pair : {std::make_pair("label_27", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "IP")), std::make_pair("label_28", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Subnet mask")),
                      std::make_pair("label_24", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "GateWay")), std::make_pair("label_11", "")}) {
        auto* label = named(new QLabel(frame2), pair.first);
        text(label, pair.second);
        labels->addWidget(label);
    }
    grid->addWidget(frame2, row, 0);
    auto* frame3 = named(new QFrame(content), "frame_3");
    frame3->setFixedWidth(290);
    frame3->setMinimumHeight(220);
    frame3->setMaximumHeight(230);
    auto* edits = new QVBoxLayout(frame3);
    edits->setContentsMargins(0, 0, 0, 0);
    auto* styleRow = new QHBoxLayout;
    pushButton_DHCP = checkable("pushButton_DHCP", frame3, 100, 38);
    pushButton_Manual = checkable("pushButton_Manual", frame3, 100, 38);
    text(pushButton_DHCP, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "DHCP"));
    text(pushButton_Manual, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Manual"));
    styleRow->addWidget(pushButton_DHCP);
    styleRow->addWidget(pushButton_Manual);
    styleRow->addStretch();
    edits->addLayout(styleRow);
    lineEdit_IP = named(new Zelk::Widgets::IPLineEdit(frame3), "lineEdit_IP");
    lineEdit_mask = named(new Zelk::Widgets::IPLineEdit(frame3), "lineEdit_mask");
    lineEdit_gateWay = named(new Zelk::Widgets::IPLineEdit(frame3), "lineEdit_gateWay");
    for (auto* edit : {lineEdit_IP, lineEdit_mask, lineEdit_gateWay}) {
        edit->setFixedWidth(230);
        edits->addWidget(edit);
    }
    pushButton_apply = named(new QPushButton(frame3), "pushButton_apply");
    pushButton_apply->setFixedSize(90, 30);
    text(pushButton_apply, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    edits->addWidget(pushButton_apply);
    grid->addWidget(frame3, row++, 1);

    header("label_time", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Time setting"));
    rowLabel("label_19", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Time"));
    timeWidget = named(new Korvo::Widgets::TumblerTime(content), "timeWidget");
    timeWidget->setFixedSize(260, 110);
    controls({timeWidget});
    rowLabel("label_17", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "24Hour"));
    pushButton_24 = checkable("pushButton_24", content, 60, 38);
    pushButton_12 = checkable("pushButton_12", content, 60, 38);
    text(pushButton_24, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "24Hours"));
    text(pushButton_12, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "12Hours"));
    controls({pushButton_24, pushButton_12});
    rowLabel("label_18", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Date"));
    toolButton = named(new Korvo::Widgets::DateWidget(content), "toolButton");
    toolButton->setFixedSize(170, 32);
    controls({toolButton});
    pushButton_time = named(new QPushButton(content), "pushButton_time");
    text(pushButton_time, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    controls({pushButton_time});

    m_peripheralSection.append(header("label_peripheral", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Peripheral screen parameter setting")));
    m_peripheralSection.append(rowLabel("label_5", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Number of screens")));
    screenNumberCombox = named(new QComboBox(content), "screenNumberCombox");
    screenNumberCombox->setFixedWidth(80);
    controls({screenNumberCombox});
    auto* screens = named(new QScrollArea(content), "scrollArea_3");
    screens->setFixedSize(440, 120);
    screens->setWidgetResizable(true);
    auto* screensContent = named(new QWidget, "scrollAreaWidgetContents_4");
    screensContent->setMaximumHeight(120);
    auto* screensLayout = named(new QHBoxLayout(screensContent), "horizontalLayout_24");
    screensLayout->setContentsMargins(0, 0, 0, 0);
    screenButtonFrame = named(new QFrame(screensContent), "screenButtonFrame");
    screenButtonFrame->setFrameShape(QFrame::StyledPanel);
    screenButtonFrame->setFrameShadow(QFrame::Raised);
    screensLayout->addWidget(screenButtonFrame);
    screens->setWidget(screensContent);
    grid->addWidget(screens, row++, 0, 1, 2);
    m_peripheralSection.append(rowLabel("label_8", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Screen resolution")));
    ++row;
    m_peripheralSection.append(rowLabel("label_12", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "width")));
    spinBox_width = named(new QSpinBox(content), "spinBox_width");
    spinBox_height = named(new QSpinBox(content), "spinBox_height");
    auto* heightLabel = named(new QLabel(content), "label_16");
    text(heightLabel, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "height"));
    for (auto* spin : {spinBox_width, spinBox_height}) {
        spin->setFixedSize(80, 30);
        spin->setAlignment(Qt::AlignCenter);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    controls({spinBox_width, heightLabel, spinBox_height});
    m_peripheralSection.append(rowLabel("label_20", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Set as Qz Operation Screen")));
    currentPanelCheckBox = named(new QCheckBox(content), "currentPanelCheckBox");
    controls({currentPanelCheckBox});
    ++row;
    peripheralApply = named(new QPushButton(content), "peripheralApply");
    text(peripheralApply, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    controls({peripheralApply});
    m_peripheralSection << screenNumberCombox << screens << spinBox_width << heightLabel << spinBox_height
                        << currentPanelCheckBox << peripheralApply;

    label_restart = header("label_restart", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Restart"));
    pushButton_restart = named(new QPushButton(content), "pushButton_restart");
    pushButton_restart->setFixedHeight(34);
    text(pushButton_restart, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Restart console"));
    controls({pushButton_restart});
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
    // field is no key, and its light text needs its own dark field.
    toolButton->setStyleSheet(QStringLiteral("QToolButton{border-image:none;border:1px solid rgb(117,122,136);}"));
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

// ---- date and time ----

void ConsoleFloatWidget::initCurrentTime()
{
    const QStringList parts = QTime::currentTime().toString(Qt::TextDate).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return;
    int h = parts[0].toInt();
    const bool twelve = m_timeDisplayGroup->checkedId() != 0;
    timeWidget->setMin(parts[1].toInt());
    timeWidget->setSec(parts[2].toInt());
    timeWidget->setTypeVisible(twelve);
    QString ampm = QStringLiteral("AM");
    if (twelve && h >= 12) {
        ampm = QStringLiteral("PM");
        h -= 12;
    }
    timeWidget->setAMPM(ampm);
    timeWidget->setHour(h);
}

void ConsoleFloatWidget::handleTimeout()
{
    QString text = toolButton->text();
    QString time = QTime::currentTime().toString(Qt::TextDate);
    const QStringList parts = time.split(QLatin1Char(':'));
    const bool twelve = m_timeDisplayGroup->checkedId() == 1;
    int hour = 0;
    if (parts.size() == 3) {
        hour = parts[0].toInt();
        int u = hour;
        if (twelve)
            u = hour % 12 == 0 ? 12 : hour % 12;
        time = tr("%1:%2:%3").arg(u).arg(parts[1], parts[2]);
    }
    text += QString(10, QLatin1Char(' ')) + time;
    // The suffix tells the hour of the clock, not of the tumbler.
    if (twelve)
        text += tr(" %1").arg(hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
    emit updateTime(text);
}

// The 12-hour column holds 0 to 11: midnight is 0 AM, noon 0 PM; switching keeps the hour of day.
void ConsoleFloatWidget::slot_timeDisplayChanged(int id, bool checked)
{
    auto* button = qobject_cast<QPushButton*>(m_timeDisplayGroup->button(id));
    if (!button)
        return;
    setFlat(button, checked);
    if (!checked)
        return;
    int h = timeWidget->getHour();
    if (id != 0) {
        timeWidget->setTypeVisible(true);
        timeWidget->setAMPM(h >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
        h %= 12;
        timeWidget->setFixedWidth(275);
        timeWidget->setHourList(12);
    } else {
        if (timeWidget->getTimeType() == QLatin1String("PM") && h < 12)
            h += 12;
        timeWidget->setTypeVisible(false);
        timeWidget->setFixedWidth(225);
        timeWidget->setHourList(24);
    }
    timeWidget->setHour(h);
    m_settings->setValue(QStringLiteral("timeDiaplay"), id);
}

void ConsoleFloatWidget::convertDate(QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() == 3)
        text = QStringLiteral("%1-%2-%3").arg(parts[2], parts[1], parts[0]);
}

int ConsoleFloatWidget::setConsoleTime(const QString& time, const QString& date)
{
    if (consoleUnit()->setTime(time) != 0)
        return 1;
    return consoleUnit()->setDate(date) != 0 ? 1 : 0;
}

void ConsoleFloatWidget::slot_timeChanged()
{
    int h = timeWidget->getHour();
    const int m = timeWidget->getMin();
    const int s = timeWidget->getSec();
    QString date = toolButton->text();
    convertDate(date);
    if (m_timeDisplayGroup->checkedId() == 1) {
        h %= 12;
        if (timeWidget->getTimeType() == QLatin1String("PM"))
            h += 12;
    }
    const QString time = tr("%1:%2:%3").arg(h).arg(m).arg(s);
    showWaiting(tr("time updating , please wait."));
    if (!m_timeWatcher)
        m_timeWatcher = new QFutureWatcher<int>;
    disconnect(m_timeWatcher, &QFutureWatcher<int>::finished, this, &ConsoleFloatWidget::slot_changeTimeFinished);
    connect(m_timeWatcher, &QFutureWatcher<int>::finished, this, &ConsoleFloatWidget::slot_changeTimeFinished);
    m_timeFuture = QtConcurrent::run(QThreadPool::globalInstance(), &ConsoleFloatWidget::setConsoleTime, time, date);
    m_timeWatcher->setFuture(m_timeFuture);
}

void ConsoleFloatWidget::slot_changeTimeFinished()
{
    const int result = m_timeFuture.result();
    hideWaiting();
    if (result != 0) {
        FramelessMessageBox::information(this, tr("Remind"), tr("Time setting failed."), QMessageBox::Ok);
        return;
    }
    handleTimeout();
    FramelessMessageBox::information(this, tr("Remind"), tr("The time setting was successful."), QMessageBox::Ok);
    Core::ICore::setSystemTimeType(m_timeDisplayGroup->checkedId());
    m_timeWatcher->deleteLater();
    m_timeWatcher = nullptr;
}

void ConsoleFloatWidget::showWaiting(const QString& text)
{
    if (!m_waitingDialog)
        m_waitingDialog = new Korvo::Widgets::WaitingDialog(Core::PropertyPopupPlaceHolder::getInstance());
    m_waitingDialog->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
}

void ConsoleFloatWidget::hideWaiting()
{
    if (m_waitingDialog)
        m_waitingDialog->hideWaitingDialog();
}

// ---- peripheral screens ----

void ConsoleFloatWidget::initPeripheralData()
{
    screenNumberCombox->clear();
    for (int i = 1; i <= 16; ++i)
        screenNumberCombox->addItem(QString::number(i));
    connect(screenNumberCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int) { initScreenButtonGroup(); });
}

void ConsoleFloatWidget::initScreenButtonGroup()
{
    const int n = screenNumberCombox->count() ? screenNumberCombox->currentText().toInt() : 0;
    if (!m_screenGroup) {
        m_screenGroup = new QButtonGroup(this);
        connect(m_screenGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
                &ConsoleFloatWidget::slot_screenButtonToggled);
    }
    if (QAbstractButton* marked = m_screenGroup->button(m_operationScreenId)) {
        marked->setProperty("ScreenButtonCheckStatus", false);
        repolish(marked);
    }
    m_operationScreenId = -1;
    currentPanelCheckBox->setChecked(false);

    const int b = m_screenGroup->buttons().size();
    if (b > n) {
        for (int id = b - 1; id >= n; --id) {
            QAbstractButton* button = m_screenGroup->button(id);
            button->hide();
            button->setChecked(false);
            m_screenGroup->removeButton(button);
            // Removed buttons go, so lowering and raising the count leaves nothing behind.
            button->deleteLater();
        }
    } else if (b < n) {
        auto* layout = qobject_cast<QHBoxLayout*>(screenButtonFrame->layout());
        if (!layout) {
            layout = new QHBoxLayout(screenButtonFrame);
            layout->setSpacing(0);
            layout->addStretch();
        }
        for (int i = b; i < n; ++i) {
            auto* button = new QPushButton(screenButtonFrame);
            button->setCheckable(true);
            button->setProperty("ScreenButtonCheckStatus", false);
            button->setAutoDefault(false);
            m_screenGroup->addButton(button, m_screenGroup->buttons().size());
            layout->insertWidget(layout->count() - 1, button);
            button->setProperty("screenFrame", QSize(1920, 1080));
            button->setFixedSize(1920 / 30, 1080 / 30);
        }
    }
    if (b > 0 && !m_screenGroup->checkedButton() && !m_screenGroup->buttons().isEmpty())
        m_screenGroup->buttons().first()->setChecked(true);
}

void ConsoleFloatWidget::slot_screenButtonToggled(int index, bool checked)
{
    QAbstractButton* button = m_screenGroup->button(index);
    if (!button || !checked)
        return;
    const QSize size = button->property("screenFrame").toSize();
    spinBox_width->setValue(size.width());
    spinBox_height->setValue(size.height());
    currentPanelCheckBox->setChecked(index == m_operationScreenId);
}

void ConsoleFloatWidget::slotScreenFrameChanged(int)
{
    if (!m_screenGroup || !m_screenGroup->checkedButton())
        return;
    m_screenGroup->checkedButton()->setProperty("screenFrame",
                                                QSize(spinBox_width->text().toInt(), spinBox_height->text().toInt()));
}

void ConsoleFloatWidget::slot_panelCheckStateChanged(int state)
{
    if (!m_screenGroup)
        return;
    if (state == Qt::Checked) {
        if (QAbstractButton* old = m_screenGroup->button(m_operationScreenId)) {
            old->setProperty("ScreenButtonCheckStatus", false);
            repolish(old);
        }
        m_operationScreenId = m_screenGroup->checkedId();
        if (QAbstractButton* now = m_screenGroup->checkedButton()) {
            now->setProperty("ScreenButtonCheckStatus", true);
            repolish(now);
        }
    } else if (state == Qt::Unchecked && m_operationScreenId == m_screenGroup->checkedId()) {
        if (QAbstractButton* old = m_screenGroup->button(m_operationScreenId)) {
            old->setProperty("ScreenButtonCheckStatus", false);
            repolish(old);
        }
        m_operationScreenId = -1;
    }
}

void ConsoleFloatWidget::slot_setPeripheralData()
{
    if (m_operationScreenId == -1)
        FramelessMessageBox::warning(this, tr("Remind"), tr("Please select %1 operation screen.").arg(QStringLiteral("qz")),
                                     QMessageBox::Ok);
}

// ---- network ports ----

ConsoleFloatWidget::PortInfo ConsoleFloatWidget::readPort(const QString& port) const
{
    PortInfo info;
    info.result = consoleUnit()->getCurrentDeviceIp(port, info.ip, info.mask, info.gateway, info.status);
    return info;
}

void ConsoleFloatWidget::setIpInfo(const QString& ip, const QString& mask, const QString& gateway)
{
    lineEdit_IP->setText(ip);
    lineEdit_mask->setText(mask);
    lineEdit_gateWay->setText(gateway);
}

void ConsoleFloatWidget::initIpLineEdit()
{
    for (auto* edit : {lineEdit_IP, lineEdit_gateWay, lineEdit_mask}) {
        for (QLineEdit* field : edit->fields()) {
            field->installEventFilter(this);
            field->setProperty("iplineedit", true);
        }
    }
}

void ConsoleFloatWidget::prepareNetEdit(int netType)
{
    pushButton_Manual->setChecked(true);
    if (netType >= 0)
        if (QAbstractButton* b = m_wanGroup->button(netType))
            b->setChecked(true);
    lineEdit_IP->setIPFocus();
}

void ConsoleFloatWidget::initNetMode()
{
    const auto toggled = QOverload<int, bool>::of(&QButtonGroup::buttonToggled);
    disconnect(m_netModeGroup, toggled, this, &ConsoleFloatWidget::slot_netModeChanged);
    const int mode = m_settings->value(QStringLiteral("NetMode"), 1).toInt() == 0 ? 0 : 1;
    auto* button = qobject_cast<QPushButton*>(m_netModeGroup->button(mode));
    button->setChecked(true);
    button->setFlat(true);
    frame->setVisible(mode == 1);
    peripheralApply->setAutoDefault(false);
    connect(m_netModeGroup, toggled, this, &ConsoleFloatWidget::slot_netModeChanged);
}

void ConsoleFloatWidget::initNetPort()
{
    if (m_netModeGroup->checkedId() == 0) {
        issue(linkDownCommand(m_settings->value(QStringLiteral("downNetPort")).toString()));
        const QString up = m_settings->value(QStringLiteral("upPort"), s_eth0).toString();
        const PortInfo info = readPort(up);
        setIpInfo(info.ip, info.mask, info.gateway);
        emit signal_netModeChanged(0, info.ip, QString());
        return;
    }
    const QString port = m_settings->value(QStringLiteral("netPort")).toString();
    const PortInfo p0 = readPort(s_eth0);
    const PortInfo p2 = readPort(s_eth2);
    if (port.isEmpty() || port == s_eth0) {
        pushButton_gigabit->setChecked(true);
        setIpInfo(p0.ip, p0.mask, p0.gateway);
    } else if (port == s_eth2) {
        pushButton_hundred->setChecked(true);
        setIpInfo(p2.ip, p2.mask, p2.gateway);
    }
    emit signal_netModeChanged(1, p0.ip, p2.ip);
}

void ConsoleFloatWidget::slot_WANToggled(int id, bool checked)
{
    setFlat(qobject_cast<QPushButton*>(m_wanGroup->button(id)), checked);
    if (!checked)
        return;
    const QString port = id == 1 ? s_eth0 : s_eth2;
    const PortInfo info = readPort(port);
    m_settings->setValue(QStringLiteral("netPort"), port);
    setIpInfo(info.ip, info.mask, info.gateway);
}

void ConsoleFloatWidget::slot_netModeChanged(int id, bool checked)
{
    setFlat(qobject_cast<QPushButton*>(m_netModeGroup->button(id)), checked);
    if (!checked)
        return;
    const auto toggled = QOverload<int, bool>::of(&QButtonGroup::buttonToggled);
    disconnect(m_wanGroup, toggled, this, &ConsoleFloatWidget::slot_WANToggled);
    const PortInfo p0 = readPort(s_eth0);
    const PortInfo p2 = readPort(s_eth2);
    if (id == 0) {
        const int r0 = issue(linkShowUpCommand(s_eth0));
        const int r2 = issue(linkShowUpCommand(s_eth2));
        const bool onEth2 = (r0 == -1 || p0.status != 1) && r2 != -1 && p2.status == 1;
        if (onEth2) {
            setIpInfo(p2.ip, p2.mask, p2.gateway);
            emit signal_netModeChanged(0, QString(), p2.ip);
        } else {
            setIpInfo(p0.ip, p0.mask, p0.gateway);
            emit signal_netModeChanged(0, p0.ip, QString());
        }
    } else {
        issue(linkUpCommand(s_eth0));
        issue(linkUpCommand(s_eth2));
        if (pushButton_gigabit->isChecked()) {
            setIpInfo(p0.ip, p0.mask, p0.gateway);
        } else if (pushButton_hundred->isChecked()) {
            setIpInfo(p2.ip, p2.mask, p2.gateway);
        } else {
            pushButton_gigabit->setFlat(true);
            pushButton_gigabit->setChecked(true);
            setIpInfo(p0.ip, p0.mask, p0.gateway);
        }
        emit signal_netModeChanged(1, p0.ip, p2.ip);
    }
    m_settings->setValue(QStringLiteral("NetMode"), id);
    frame->setVisible(id == 1);
    refreshNetStatus();
    connect(m_wanGroup, toggled, this, &ConsoleFloatWidget::slot_WANToggled);
}

void ConsoleFloatWidget::refuse(const QString& reason)
{
    auto* box = new FramelessMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(tr("Fail to set network information."));
    box->setWindowTitle(tr("Tip"));
    box->setInformativeText(reason);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
    if (!box->isVisible())
        box->deleteLater();
}

void ConsoleFloatWidget::slot_internetInfoChanged()
{
    const int mode = m_netModeGroup->checkedId();
    QString port;
    int index = 0;
    if (mode == 1) {
        if (pushButton_gigabit->isChecked()) {
            port = s_eth0;
            index = 2;
        } else if (pushButton_hundred->isChecked()) {
            port = s_eth2;
            index = 1;
        }
    } else if (mode == 0) {
        port = m_currentPort;
    }
    // Nothing is sent for a port the console does not have.
    if (!isPort(port)) {
        refuse(tr("No network port is selected."));
        return;
    }
    const QString other = otherPort(port);
    const PortInfo current = readPort(port);
    bool changed = true;
    if (lineEdit_IP->text() == current.ip) {
        qDebug() << "Current ip not change";
        changed = false;
    }

    const int style = m_internetGroup->checkedId();
    if (style == 0) {
        // One request at a time: a second apply while the worker still runs is refused.
        if (m_internetThread && m_internetThread->isRunning()) {
            FramelessMessageBox::warning(this, tr("Remind"), tr("Getting network configuration, please wait."),
                                         QMessageBox::Ok);
            return;
        }
        m_ethModeFinished = false;
        m_dhcpPrevious = current;
        const quint64 request = ++m_dhcpRequest;
        showWaiting(tr("loading , please wait."));
        if (!m_internetThread) {
            m_internetThread = new InternetThread;
            connect(m_internetThread, &InternetThread::signal_setEthModeFinished, this,
                    &ConsoleFloatWidget::slot_setEthModeFinished);
        }
        m_internetThread->setNetCard(port);
        m_internetThread->setTask([this, port] { return setEthModeTask(port, DhcpStyle); });
        m_internetThread->start();
        QTimer::singleShot(m_dhcpTimeoutMs, this, [this, request] { dhcpTimedOut(request); });
        return;
    }
    if (style != 1)
        return;

    // Every check comes before anything changes on the port.
    const QString a = lineEdit_IP->text();
    const QString m = lineEdit_mask->text();
    const QString g = lineEdit_gateWay->text();
    if (!isGatewayValid(a, m, g)) {
        refuse(tr("The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask."));
        return;
    }
    const PortInfo q = readPort(other);
    if (mode == 1 && isSameSegment(a, m, q.ip, q.mask)) {
        refuse(tr("Can't set the same segment, please retry."));
        return;
    }
    consoleUnit()->setEthMode(port, ManualStyle);

    std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    bool wasOnline = false;
    bool sameBefore = false;
    if (device) {
        wasOnline = device->getDeviceOnlineFlag();
        const PortInfo before = readPort(port);
        sameBefore = isSameSegment(before.ip, before.mask, device->getIPAddress(), device->getNetMask());
    }
    m_netTimer->stop();
    issue(linkDownCommand(port));
    const QByteArray gateway = g.toLatin1();
    const int r = consoleUnit()->setCurrentDeviceIp(port, a, m, gateway.constData());
    if (r == 0)
        emit updateIp(index, a);
    issue(linkUpCommand(port));
    if (r == 0) {
        m_settings->setValue(QStringLiteral("qzip"), a);
        m_settings->setValue(QStringLiteral("qzmask"), m);
        m_settings->setValue(QStringLiteral("qzgateway"), g);
    }
    if (r == 0 && device && wasOnline && sameBefore)
        waitForDevice(device, changed);
    m_netTimer->start(10000);
}

// Waits (at most the device-wait time) for the device to go offline, and back online when
// the new address shares its subnet. Supervision stays paused meanwhile, and the device is
// held weakly: when the model drops it the wait ends.
void ConsoleFloatWidget::waitForDevice(const std::shared_ptr<Model::Device>& held, bool changed)
{
    std::weak_ptr<Model::Device> weak = held;
    const bool sameAfter = isSameSegment(lineEdit_IP->text(), lineEdit_mask->text(), held->getIPAddress(),
                                         held->getNetMask());
    showWaiting(tr("Please wait..."));
    if (changed) {
        held->setAutoSyncDataEnabled(false);
        Core::ICore::restartPemoServer();
    }
    const int target = sameAfter ? 2 : 1;
    int changes = 0;
    bool last = true;
    QElapsedTimer clock;
    clock.start();
    m_waitingForDevice = true;
    while (changes != target) {
        auto device = weak.lock();
        if (!device)
            break;
        const bool online = device->getDeviceOnlineFlag();
        if (online != last) {
            ++changes;
            last = online;
        }
        device.reset();
        qDebug() << "***************************processEvents start";
        QCoreApplication::processEvents();
        qDebug() << "***************************processEvents end";
        QThread::msleep(10);
        if (clock.elapsed() >= m_deviceWaitMs)
            break;
    }
    m_waitingForDevice = false;
    hideWaiting();
    auto device = weak.lock();
    if (!device)
        return;
    device->setAutoSyncDataEnabled(true);
    if (sameAfter && device->getDeviceOnlineFlag()) {
        if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(
                Zelk::Utils::Id::fromString(QStringLiteral("Korvo.ReadDeviceData"))))
            if (QAction* action = command->action())
                action->activate(QAction::Trigger);
    }
}

int ConsoleFloatWidget::setEthModeTask(const QString& port, CHANGEIPSTYLE style)
{
    return consoleUnit()->setEthMode(port, style);
}

void ConsoleFloatWidget::slot_setEthModeFinished(const QString& port, int result)
{
    if (m_ethModeFinished)
        return;
    m_ethModeFinished = true;
    hideWaiting();
    if (result != 0) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("failed to get internet infomation."), QMessageBox::Ok);
        pushButton_Manual->setChecked(true);
        return;
    }
    const PortInfo info = readPort(port);
    if (info.result != 0)
        return;
    const bool independent = m_netModeGroup->checkedId() == 1;
    const int index = !independent ? 0 : (port == s_eth0 ? 2 : 1);
    const QString other = independent && port == s_eth0 ? s_eth2 : s_eth0;
    const PortInfo q = readPort(other);
    if (independent && isSameSegment(info.ip, info.mask, q.ip, q.mask)) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Can't set the same segment, please retry."), QMessageBox::Ok);
        pushButton_Manual->setChecked(true);
        // The refused address leaves the port: back to a manual address, the previous one.
        consoleUnit()->setEthMode(port, ManualStyle);
        const QByteArray gateway = m_dhcpPrevious.gateway.toLatin1();
        if (isDottedQuad(m_dhcpPrevious.ip))
            consoleUnit()->setCurrentDeviceIp(port, m_dhcpPrevious.ip, m_dhcpPrevious.mask,
                                              m_dhcpPrevious.gateway.isEmpty() ? nullptr : gateway.constData());
        setIpInfo(m_dhcpPrevious.ip, m_dhcpPrevious.mask, m_dhcpPrevious.gateway);
        return;
    }
    emit updateIp(index, info.ip);
    setIpInfo(info.ip, info.mask, info.gateway);
}

void ConsoleFloatWidget::dhcpTimedOut(quint64 request)
{
    // Only the time-out of the request in flight counts.
    if (request != m_dhcpRequest || m_ethModeFinished)
        return;
    m_ethModeFinished = true;
    hideWaiting();
    FramelessMessageBox::warning(this, tr("Remind"), tr("Getting network configuration timeout."), QMessageBox::Ok);
    pushButton_Manual->setChecked(true);
}

// ---- supervision ----

void ConsoleFloatWidget::nethandleTimeout()
{
    // Paused while an address change waits for the device.
    if (!m_waitingForDevice)
        refreshNetStatus();
}

void ConsoleFloatWidget::refreshNetStatus()
{
    const PortInfo p2 = readPort(s_eth2);
    const PortInfo p0 = readPort(s_eth0);
    emit statusChanged(s_eth0, p0.status);
    emit statusChanged(s_eth2, p2.status);
    if (m_netModeGroup->checkedId() != 0) {
        m_failedPasses = 0;
        return;
    }
    const int r0 = issue(linkShowUpCommand(s_eth0));
    issue(linkShowUpCommand(s_eth2));
    const QString active = r0 != -1 ? s_eth0 : s_eth2;
    const QString spare = otherPort(active);
    const PortInfo a = active == s_eth0 ? p0 : readPort(active);
    m_currentPort = active;

    auto status = [](const QString& command) { return command.isNull() ? 0 : consoleUnit()->getNetStatus(command); };
    const int carrier = status(carrierCommand(active));
    int reach = status(pingCommand(a.gateway));
    auto device = Model::object_brige::instance()->activeDevice();
    if (device && device->getDeviceOnlineFlag())
        reach = (reach != 0 || status(pingCommand(device->getIPAddress())) != 0) ? 1 : 0;

    if (carrier == 0 || reach == 0) {
        // Move only after two failed passes in a row, and only to a spare that has a link,
        // so a flapping or absent link does not bounce the address between the ports.
        ++m_failedPasses;
        if (m_failedPasses < 2 || status(carrierCommand(spare)) != 1)
            return;
        m_failedPasses = 0;
        consoleUnit()->setCurrentDeviceIp(active, QStringLiteral("0.0.0.0"), QStringLiteral("255.255.255.0"), nullptr);
        m_netTimer->stop();
        issue(linkDownCommand(active));
        m_settings->setValue(QStringLiteral("downNetPort"), active);
        const QByteArray gateway = a.gateway.toLatin1();
        consoleUnit()->setCurrentDeviceIp(spare, a.ip, a.mask, gateway.constData());
        issue(linkUpCommand(spare));
        m_netTimer->start(10000);
        m_settings->setValue(QStringLiteral("upPort"), spare);
        m_currentPort = spare;
        return;
    }
    m_failedPasses = 0;
    if (issue(linkShowUpCommand(spare)) != -1) {
        consoleUnit()->setCurrentDeviceIp(spare, QStringLiteral("0.0.0.0"), QStringLiteral("255.255.255.0"), nullptr);
        issue(linkDownCommand(spare));
        m_settings->setValue(QStringLiteral("downNetPort"), spare);
    }
}

// ---- address fields ----

bool ConsoleFloatWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::MouseButtonPress) {
        if (m_selectOnPress && field->isEnabled()) {
            QPointer<QLineEdit> guard = field;
            QTimer::singleShot(0, this, [guard] {
                if (guard)
                    guard->selectAll();
            });
            m_selectOnPress = false;
        } else {
            field->setCursorPosition(field->cursorPosition());
        }
    } else if (field && event->type() == QEvent::FocusOut) {
        m_selectOnPress = true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Internal
} // namespace Vantrel

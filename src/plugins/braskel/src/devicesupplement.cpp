/*
 * Builds and runs the device property page: it shows the active device's basic data, network, sync
 * mode, reset and power controls, and sends the user's changes to the device. Opening the pop-up
 * reaches enterPage, which fills the form from the model and then connects the slots; leaving it
 * undoes the connections. A slot takes the active device, checks the input, stops listening to
 * that device where its own write would refill the form, and sends a map of parameters through the
 * device controler. Network, power and reset commands then wait in place, pumping events, until
 * the device's online flag has changed or time runs out. m_busy keeps a second command out during
 * such a wait, and m_suspended silences refreshes once the page is left.
 */
#include "devicesupplement.h"

#include <control/controlstruct.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/waitingdialog.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/objectbrige.h>
#include <quisp/constants.h>
#include <quisp/localwidget.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/devicelistcontroler.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace Braskel {
namespace Internal {

namespace {

// The result is null while no device is active, so callers test it first. Holding the shared
// pointer keeps the device alive through a slot, even if it is removed from the list during a
// wait.
std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// Message boxes belong to the property pop-up's frame while there is one; the page itself is the
// fallback parent.
QWidget *boxParent(QWidget *fallback)
{
    if (QWidget *frame = Core::PropertyPopupPlaceHolder::getInstance())
        return frame;
    return fallback;
}

void warn(QWidget *page, const QString &title, const QString &text)
{
    Zelk::Widgets::FramelessMessageBox::warning(boxParent(page), title, text);
}

// Blocks until the box is answered. Anything but Yes counts as a refusal, so closing the box
// cancels the command.
bool ask(QWidget *page, const QString &title, const QString &text, const QString &detail)
{
    Zelk::Widgets::FramelessMessageBox box(boxParent(page));
    box.setWindowTitle(title);
    box.setText(text);
    box.setInformativeText(detail);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::No | QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QList<int> parts(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char('.')))
        out << part.toInt();
    return out;
}

bool isIPv4(const QString &text)
{
    QHostAddress address;
    // The parts are counted apart from the parse, so an address not written as four dotted fields
    // is refused.
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol &&
           text.split(QLatin1Char('.')).size() == 4;
}

// An application-modal waiting dialog over the page, so nothing else can be started
// while a device operation waits.
Korvo::Widgets::WaitingDialog *showWaiting(QWidget *page)
{
    auto *dialog = new Korvo::Widgets::WaitingDialog(page);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->showWaitingDialog(DeviceSupplement::tr("Please wait..."));
    return dialog;
}

// Deletion waits for the event loop, so the dialog may still finish events of its own. The caller
// must not use the pointer after this call.
void hideWaiting(Korvo::Widgets::WaitingDialog *dialog)
{
    dialog->hideWaitingDialog();
    dialog->deleteLater();
}

} // namespace

DeviceSupplement::DeviceSupplement(QWidget *parent) : QWidget(parent)
{
    // The form comes first: the button groups and connections below need its widgets to exist.
    buildForm();
    m_resetGroup = new QButtonGroup(this);
    // The ids are more than positions: slot_applyResore casts the checked id straight to the reset
    // order it sends, and updateResetOrder looks a stored order up by the same number.
    m_resetGroup->addButton(radioButton_ip, 0);
    m_resetGroup->addButton(radioButton_edid, 1);
    m_resetGroup->addButton(radioButton_default, 2);
    m_powerGroup = new QButtonGroup(this);
    // slot_restart gets these ids: 0 restarts and 1 shuts down. They are cast to the device's
    // shut-down type, so the numbers must keep matching it.
    m_powerGroup->addButton(pushButton_restart, 0);
    m_powerGroup->addButton(pushButton_shutDown, 1);
    m_syncGroup = new QButtonGroup(this);
    // Id 1, the input choice, is the one that slot_syncToggled enables the input button for.
    m_syncGroup->addButton(radioButton_genlock, 0);
    m_syncGroup->addButton(radioButton_input, 1);
    toolbutton_input->setMenu(new QMenu(toolbutton_input));
    toolbutton_input->setProperty("FunctionPresupposePushButton", true);
    // The "input" property carries the key of the chosen sync input until it is applied; -1 stands
    // for no choice.
    toolbutton_input->setProperty("input", -1);
    // Made here and not in initConnections, so it is not in m_connections and stays for the life
    // of the page.
    connect(pushButton_6, &QPushButton::clicked, this, &DeviceSupplement::resetSyncCheckBoxState);
    pushButton_shutDown->setProperty("shutdownButton", true);
    pushButton_6->setAutoDefault(false);
    retranslateUi();
    // Hidden, yet still in the group under id 1, so the ids of the other choices do not shift.
    radioButton_edid->hide();
    for (Zelk::Widgets::IPLineEdit *edit : {lineEdit_ip, lineEdit_mask, lineEdit_gateway})
        edit->setProperty("Strell_VK", QStringLiteral("Vk_Number"));
    // A click beside the fields can take the focus from an edit. For the name field, that ends the
    // editing and so leads to slot_rename.
    setFocusPolicy(Qt::ClickFocus);
    // Without auto-default, Return pressed in an edit does not press one of these buttons when the
    // page sits inside a dialog. The casts give the list one element type.
    for (QPushButton *button :
         {pushButton_applyInternet, pushButton_applySync, pushButton_applyRestore,
          static_cast<QPushButton *>(pushButton_restart), static_cast<QPushButton *>(pushButton_shutDown)})
        button->setAutoDefault(false);
    for (Zelk::Widgets::IPLineEdit *edit : {lineEdit_ip, lineEdit_gateway, lineEdit_mask}) {
        // Each address edit is made of several line edits. The filter goes on those, since they
        // are what gets the focus and mouse events that eventFilter handles.
        for (QLineEdit *field : edit->fields()) {
            field->installEventFilter(this);
            field->setProperty("iplineedit", true);
        }
    }
    // Typing is limited to 1 to 20 letters, digits or characters from U+4E00 to U+9FA5, so spaces
    // and punctuation are refused. A validator does not filter setText, so a name read from the
    // device is shown even if it breaks this pattern.
    lineedit_name->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[a-zA-Z0-9\\x4e00-\\x9fa5]{1,20}$"), Qt::CaseSensitive), lineedit_name));
    // The power group starts hidden; updateDeviceData shows the parts that the active device's
    // configuration supports.
    label_22->hide();
    pushButton_restart->hide();
    pushButton_shutDown->hide();
}

DeviceSupplement::~DeviceSupplement()
{
    // Tracked connections go before the members they use are destroyed.
    clearConnections();
    // The picker is created without a parent, as a window of its own, so no parent deletes it.
    // Deleting null is harmless if it was never opened.
    delete m_connectorPicker;
}

// Creates the widgets and lays them out, leaving captions and button texts empty for
// retranslateUi. Widgets made without a parent get scrollAreaWidgetContents as parent when they
// join a layout, and are deleted with it.
void DeviceSupplement::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setProperty("isDeviceSupplement", true);
    scrollArea->setWidget(scrollAreaWidgetContents);
    // Two columns, so that every group shows in the pop-up's height: basic information
    // and network on the left, sync mode, reset and power on the right.
    auto *columns = new QHBoxLayout(scrollAreaWidgetContents);
    columns->setContentsMargins(8, 18, 8, 24);
    columns->setSpacing(48);
    auto *leftGrid = new QGridLayout;
    auto *rightGrid = new QGridLayout;
    for (QGridLayout *column : {leftGrid, rightGrid}) {
        column->setVerticalSpacing(16);
        columns->addLayout(column, 1);
    }
    // The code below places widgets through this pointer, which moves to the right column halfway
    // down, where row starts again from 0.
    QGridLayout *grid = leftGrid;

    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // Makes a fixed caption and lists it in m_captions. retranslateUi finds its text by object
    // name, so a new caption also needs a row in the table there, or it stays blank.
    auto label = [&](const char *name, bool heading) {
        auto *l = new QLabel;
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setProperty(heading ? "SupplementLabelStyle" : "StaticLable", QStringLiteral("true"));
        if (heading) {
            l->setFixedHeight(24);
            l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        }
        m_captions << l;
        return l;
    };
    // Makes a label for a device value. It stays out of m_captions, so a language switch does not
    // touch its content; plain text keeps markup in device data from being interpreted.
    auto value = [&](const char *name) {
        auto *l = new QLabel;
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    // row is advanced by the last widget placed on a line, so widgets that share a line pass plain
    // row and the last one passes row++.
    int row = 0;
    grid->addWidget(label("label", true), row++, 0, 1, 4);
    grid->addWidget(label("label_2", false), row, 0);
    lineedit_name = new Korvo::Widgets::FixedBitLineEditEx;
    named(lineedit_name, "lineedit_name");
    lineedit_name->setMinimumSize(262, 34);
    grid->addWidget(lineedit_name, row++, 1);
    label_hardware = value("label_hardware");
    label_screen = value("label_screen");
    label_screen->setEnabled(false);
    label_preset = value("label_preset");
    label_mac = value("label_mac");
    label_layer = value("label_layer");
    label_layer->setEnabled(false);
    grid->addWidget(label("label_3", false), row, 0);
    grid->addWidget(label_hardware, row, 1);
    grid->addWidget(label("label_5", false), row, 2);
    grid->addWidget(label_screen, row++, 3);
    grid->addWidget(label("label_7", false), row, 0);
    grid->addWidget(label_preset, row, 1);
    grid->addWidget(label("label_9", false), row, 2);
    grid->addWidget(label_mac, row++, 3);
    grid->addWidget(label("label_11", false), row, 0);
    grid->addWidget(label_layer, row++, 1);

    grid->addWidget(label("label_15", true), row++, 0, 1, 4);
    lineEdit_ip = new Zelk::Widgets::IPLineEdit;
    lineEdit_mask = new Zelk::Widgets::IPLineEdit;
    lineEdit_gateway = new Zelk::Widgets::IPLineEdit;
    named(lineEdit_ip, "lineEdit_ip");
    named(lineEdit_mask, "lineEdit_mask");
    named(lineEdit_gateway, "lineEdit_gateway");
    // The two arrays run in step: index 0 pairs label_16 with the address, 1 label_17 with the
    // mask, 2 label_18 with the gateway. Reordering one alone would put captions on the wrong
    // fields.
    const char *captions[] = {"label_16", "label_17", "label_18"};
    Zelk::Widgets::IPLineEdit *edits[] = {lineEdit_ip, lineEdit_mask, lineEdit_gateway};
    for (int i = 0; i < 3; ++i) {
        edits[i]->setMinimumWidth(262);
        grid->addWidget(label(captions[i], false), row, 0);
        grid->addWidget(edits[i], row++, 1);
    }
    pushButton_applyInternet = new QPushButton;
    named(pushButton_applyInternet, "pushButton_applyInternet");
    pushButton_applyInternet->setMaximumWidth(70);
    grid->addWidget(pushButton_applyInternet, row++, 1);

    // The expanding spacer below the last row takes the spare height, which keeps the rows
    // together at the top.
    leftGrid->addItem(new QSpacerItem(17, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    grid = rightGrid;
    row = 0;
    grid->addWidget(label("label_20", true), row++, 0, 1, 4);
    pushButton_6 = new QPushButton;
    named(pushButton_6, "pushButton_6");
    // Styled flat so that the button reads as the caption of the check box next to it; a click on
    // it toggles that box through resetSyncCheckBoxState.
    pushButton_6->setStyleSheet(QStringLiteral(
        "border:none;background-color:transparent;border-radius:none;text-align:right;padding-right:0px;"));
    pushButton_6->setProperty("StacicCheckLabel", QStringLiteral("true"));
    checkBox_genlock = new QCheckBox;
    named(checkBox_genlock, "checkBox_genlock");
    grid->addWidget(pushButton_6, row, 0);
    grid->addWidget(checkBox_genlock, row++, 1);
    radioButton_genlock = new QRadioButton;
    named(radioButton_genlock, "radioButton_genlock");
    grid->addWidget(radioButton_genlock, row++, 1);
    radioButton_input = new QRadioButton;
    named(radioButton_input, "radioButton_input");
    toolbutton_input = new QToolButton;
    named(toolbutton_input, "toolbutton_input");
    toolbutton_input->setMaximumHeight(40);
    auto *syncRow = new QHBoxLayout;
    syncRow->setSpacing(24);
    syncRow->addWidget(radioButton_input);
    syncRow->addWidget(toolbutton_input);
    syncRow->addStretch();
    grid->addLayout(syncRow, row++, 1, 1, 3);
    pushButton_applySync = new QPushButton;
    named(pushButton_applySync, "pushButton_applySync");
    pushButton_applySync->setMaximumWidth(70);
    grid->addWidget(pushButton_applySync, row++, 1);

    grid->addWidget(label("label_21", true), row++, 0, 1, 4);
    radioButton_ip = new QRadioButton;
    radioButton_edid = new QRadioButton;
    radioButton_default = new QRadioButton;
    named(radioButton_ip, "radioButton_ip");
    named(radioButton_edid, "radioButton_edid");
    named(radioButton_default, "radioButton_default");
    // Spaced like the sync choices above: inside the grid the row would take no spacing of
    // its own, and one choice's text would run into the next choice's indicator.
    auto *resetRow = new QHBoxLayout;
    resetRow->setSpacing(24);
    resetRow->addWidget(radioButton_ip);
    resetRow->addWidget(radioButton_edid);
    resetRow->addWidget(radioButton_default);
    resetRow->addStretch();
    grid->addLayout(resetRow, row++, 1, 1, 3);
    pushButton_applyRestore = new QPushButton;
    named(pushButton_applyRestore, "pushButton_applyRestore");
    pushButton_applyRestore->setMaximumWidth(70);
    grid->addWidget(pushButton_applyRestore, row++, 1);

    // Unlike the other captions, this one is kept in a member, because its visibility depends on
    // the device.
    label_22 = label("label_22", true);
    grid->addWidget(label_22, row++, 0, 1, 4);
    pushButton_restart = new QPushButton;
    named(pushButton_restart, "pushButton_restart");
    pushButton_shutDown = new Korvo::Widgets::AdaptButton;
    named(pushButton_shutDown, "pushButton_shutDown");
    auto *powerRow = new QHBoxLayout;
    powerRow->setSpacing(16);
    powerRow->setContentsMargins(8, 0, 0, 0);
    for (QPushButton *b : {pushButton_restart, static_cast<QPushButton *>(pushButton_shutDown)}) {
        b->setFixedHeight(28);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        b->setStyleSheet(QStringLiteral("padding-left:22px;padding-right:22px;"));
        powerRow->addWidget(b);
    }
    powerRow->addStretch();
    grid->addLayout(powerRow, row++, 0, 1, 4);
    grid->addItem(new QSpacerItem(17, 75, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

// Sets each text again in the current language. It also runs from the constructor, for the first
// texts, and from slot_restart once the wait is over.
void DeviceSupplement::retranslateUi()
{
    // Maps object names to source texts. QT_TRANSLATE_NOOP only marks a text for extraction; the
    // lookup happens in the loop below, so it follows the language in force at that moment.
    const char *texts[][2] = {{"label", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Basic Information")},
                              {"label_2", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Device Name")},
                              {"label_3", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Hardware Version")},
                              {"label_5", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Available Screens")},
                              {"label_7", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Available Presets")},
                              {"label_9", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "MAC Address")},
                              {"label_11", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Available Layers")},
                              {"label_15", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Internet Setting")},
                              {"label_16", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "IP Address")},
                              {"label_17", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Subnet Mask")},
                              {"label_18", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Gateway")},
                              {"label_20", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Sync Mode")},
                              {"label_21", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Reset Setting")},
                              {"label_22", QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Restart")}};
    for (QLabel *caption : m_captions)
        for (const auto &t : texts)
            if (caption->objectName() == QLatin1String(t[0]))
                caption->setText(QCoreApplication::translate("DeviceSupplementWidget", t[1]));
    // These texts live in the "DeviceSupplementWidget" context, while tr() looks in the context of
    // this class. A text moved from one call to the other would no longer find its translation.
    auto tr2 = [](const char *s) { return QCoreApplication::translate("DeviceSupplementWidget", s); };
    pushButton_applyInternet->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Apply")));
    pushButton_6->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Enabled")));
    radioButton_genlock->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Genlock")));
    radioButton_input->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Sync with main input source")));
    pushButton_applySync->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Apply")));
    radioButton_ip->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Save IP")));
    radioButton_edid->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Save IP&EDID")));
    radioButton_default->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Default")));
    pushButton_applyRestore->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Apply")));
    pushButton_restart->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Restart")));
    pushButton_shutDown->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Shut down")));
    // The placeholder goes in only when the button has no text, so the name of an input is not
    // overwritten when there is no device to read it from again.
    if (toolbutton_input->text().isEmpty())
        toolbutton_input->setText(tr2(QT_TRANSLATE_NOOP("DeviceSupplementWidget", "Input")));
    lineedit_name->adjustSize();
    // The tooltip depends on the width of the field, so it is worked out after adjustSize.
    slot_systemNameSetToolTip();
    if (const auto device = activeDevice()) {
        const auto input = device->findInput(device->getSyncInputID());
        toolbutton_input->setText(input.data() ? input.data()->getName() : tr("Input"));
    }
}

bool DeviceSupplement::isValidIPAddress(const QString &ip)
{
    // The parse has to come first: parts turns text that is no number into 0 and cannot tell it
    // from a real 0.
    if (QHostAddress(ip).isNull())
        return false;
    const QList<int> p = parts(ip);
    return p.first() >= 1 && p.first() <= 223 && p.first() != 127 && p.last() >= 2 && p.last() <= 254;
}

bool DeviceSupplement::isValidNetMask(const QString &mask)
{
    const QList<int> p = parts(mask);
    if (p.size() != 4 || p[0] == 0 || p[3] == 255)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 255)
            continue;
        // The octets with their set bits on the left, apart from 255, which the test above has
        // already passed over.
        static const QList<int> allowed = {254, 252, 248, 240, 224, 192, 128, 0};
        if (!allowed.contains(p[i]))
            return false;
        // The first octet below 255 ends the mask, so the parts after it must add up to 0.
        int rest = 0;
        for (int j = i + 1; j < 4; ++j)
            rest += p[j];
        return rest == 0;
    }
    // Reached only when all four parts are 255, which the test on the last part has already ruled
    // out.
    return false;
}

bool DeviceSupplement::isValidGateway(const QString &ip, const QString &mask, const QString &gateway)
{
    if (!isIPv4(ip) || !isIPv4(mask) || !isIPv4(gateway))
        return false;
    const quint32 m = QHostAddress(mask).toIPv4Address();
    const quint32 g = QHostAddress(gateway).toIPv4Address();
    const quint32 network = QHostAddress(ip).toIPv4Address() & m;
    if ((g & m) != network)
        return false;
    // ~m sets the host bits, so network | ~m is the broadcast address.
    return g != network && g != (network | ~m);
}

// May be called again without leaving first: m_connected keeps the slots from being connected
// twice, which would send each command twice.
void DeviceSupplement::enterPage()
{
    m_suspended = false;
    if (!m_connected) {
        // The form is filled before the slots are connected, so setting the fields here does not
        // run handlers meant for the user's input.
        updateDeviceData();
        initConnections();
        m_connected = true;
    }
}

// Clearing the connections is not enough on its own: those made by listenTo are not in the list,
// and a queued device change already posted still arrives. slot_deviceChanged checks m_suspended
// for these cases.
void DeviceSupplement::leavePage()
{
    m_suspended = true;
    clearConnections();
    m_connected = false;
}

// Each connection goes into m_connections so that clearConnections can undo it. One made here but
// not stored would survive leavePage and be doubled by the next enterPage.
void DeviceSupplement::initConnections()
{
    Model::DeviceList *list = Model::DeviceList::instance();
    m_connections << connect(list, &Model::DeviceList::signalDeviceAppended, this,
                             &DeviceSupplement::slot_deviceAppend);
    m_connections << connect(list, &Model::DeviceList::signalDeviceModelChanged, this,
                             [this](std::weak_ptr<Model::Device> changed) {
                                 const auto device = activeDevice();
                                 // A change of another device, or one that comes while the page is
                                 // hidden, leaves the name field alone.
                                 if (isVisible() && device && changed.lock() == device)
                                     lineedit_name->setText(device->getName());
                             });
    // Queued, so the form is refreshed from the event loop once the code that switched the device
    // has finished, not in the middle of it.
    m_connections << connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
                             &DeviceSupplement::slot_deviceChanged, Qt::QueuedConnection);
    m_connections << connect(pushButton_applySync, &QPushButton::clicked, this, &DeviceSupplement::slot_syncApply);
    m_connections << connect(checkBox_genlock, &QCheckBox::stateChanged, this, [this](int state) {
        const bool on = state == Qt::Checked;
        radioButton_genlock->setEnabled(on);
        radioButton_input->setEnabled(on);
        // The input button needs both conditions: sync enabled and the input choice selected.
        // slot_syncToggled and updateSyncInfo keep to the same rule.
        toolbutton_input->setEnabled(on && radioButton_input->isChecked());
    });
    m_connections << connect(lineedit_name, &QLineEdit::editingFinished, this, &DeviceSupplement::slot_rename);
    m_connections << connect(pushButton_applyInternet, &QPushButton::clicked, this,
                             &DeviceSupplement::slot_internetSettingChanged);
    m_connections << connect(m_powerGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
                             &DeviceSupplement::slot_restart);
    // buttonClicked comes from a click, not from setChecked, so filling the form does not reach
    // this slot; updateSyncInfo sets the input button itself.
    m_connections << connect(m_syncGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
                             &DeviceSupplement::slot_syncToggled);
    m_connections << connect(pushButton_applyRestore, &QPushButton::clicked, this, &DeviceSupplement::slot_applyResore);
    m_connections << connect(toolbutton_input, &QToolButton::clicked, this, &DeviceSupplement::showInputSelected);
}

void DeviceSupplement::clearConnections()
{
    // Disconnecting by handle also removes the lambda connections, which have no slot to name.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
}

// Switches following of a device's model changes on or off. The slots switch it off around a
// write, because the resulting change signal would run slot_deviceChanged and refill the fields
// while their values are still being sent. A null device is ignored.
void DeviceSupplement::listenTo(const std::shared_ptr<Model::Device> &device, bool on)
{
    if (!device)
        return;
    // UniqueConnection makes repeated calls harmless. It works for member function slots but not
    // for lambdas, so the slot has to stay a member.
    if (on)
        connect(device.get(), &Model::Device::signal_ModelChanged, this, &DeviceSupplement::slot_deviceChanged,
                Qt::UniqueConnection);
    else
        disconnect(device.get(), &Model::Device::signal_ModelChanged, this, &DeviceSupplement::slot_deviceChanged);
}

// A device already gone by now locks to null, which listenTo passes over.
void DeviceSupplement::slot_deviceAppend(std::weak_ptr<Model::Device> pDevice)
{
    listenTo(pDevice.lock(), true);
}

// Serves both a switch of the active device and a model change in a device listened to. Whichever
// sent the signal, the active device is the one shown; without one the form is emptied and
// disabled.
void DeviceSupplement::slot_deviceChanged()
{
    if (m_suspended)
        return;
    if (activeDevice()) {
        scrollAreaWidgetContents->setEnabled(true);
        updateDeviceData();
    } else {
        clearDeviceData();
        scrollAreaWidgetContents->setEnabled(false);
    }
}

// Without a device, updateBasicInfo empties and disables the form, and the other steps return
// without touching it.
void DeviceSupplement::updateDeviceData()
{
    updateBasicInfo();
    updateSyncInfo();
    updateResetOrder();
    if (const auto device = activeDevice()) {
        const Model::s_DeviceConfig &config = device->deviceConfig();
        pushButton_restart->setVisible(config.restartSupported);
        pushButton_shutDown->setVisible(config.shutDownSupported);
        // The heading shows if at least one of its two buttons does.
        label_22->setVisible(config.restartSupported || config.shutDownSupported);
    }
}

void DeviceSupplement::updateBasicInfo()
{
    const auto device = activeDevice();
    if (!device) {
        clearDeviceData();
        scrollAreaWidgetContents->setEnabled(false);
        return;
    }
    lineEdit_mask->clear();
    lineEdit_ip->clear();
    lineEdit_gateway->clear();
    lineedit_name->setText(device->getName());
    label_mac->setText(device->getMAC());
    lineEdit_ip->setText(device->getIPAddress());
    lineEdit_gateway->setText(device->getGateWay());
    const QString firmware = device->firmwareVersion().version;
    // Firmware "2.1" is shown as "V2.1"; an empty version stays empty, so no lone V appears.
    label_hardware->setText(firmware.isEmpty() ? QString() : QStringLiteral("V") + firmware);
    lineEdit_mask->setText(device->getNetMask());
    label_preset->setText(QString::number(device->getPresets().size()));
    // Layer and screen counts are worked out by the controler, while the preset count is simply
    // the size of the device's list.
    Tarvik::DeviceControler controler(device);
    label_layer->setText(QString::number(controler.getValidLayerCount()));
    scrollAreaWidgetContents->setEnabled(true);
    label_screen->setText(QString::number(controler.getValidScreenCount()));
}

// Resets the "input" property along with the texts. Otherwise slot_syncApply could take the key of
// an input chosen for an earlier device.
void DeviceSupplement::clearDeviceData()
{
    lineedit_name->clear();
    for (QLabel *l : {label_hardware, label_mac, label_screen, label_layer, label_preset})
        l->clear();
    lineEdit_ip->clear();
    lineEdit_mask->clear();
    lineEdit_gateway->clear();
    toolbutton_input->setText(tr("Input"));
    toolbutton_input->setProperty("input", -1);
}

void DeviceSupplement::updateSyncInfo()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // Two radio buttons stand for the sync value: GenLock selects the first, and any other value
    // selects the input choice.
    const bool genlock = device->getGenLockValue() == Model::Device::GenLock;
    radioButton_genlock->setChecked(genlock);
    radioButton_input->setChecked(!genlock);
    const bool enabled = device->getGenlockEnabled();
    checkBox_genlock->setChecked(enabled);
    radioButton_genlock->setEnabled(enabled);
    radioButton_input->setEnabled(enabled);
    // Reads the radio button's state, so it must come after the setChecked calls above.
    toolbutton_input->setEnabled(enabled && radioButton_input->isChecked());
    const auto input = device->findInput(device->getSyncInputID());
    // The stored sync input may not be found on the device. The button then falls back to its
    // placeholder and the key to -1, which slot_syncApply refuses to send.
    if (input.data()) {
        toolbutton_input->setText(input.data()->getName());
        toolbutton_input->setProperty("input", int(device->getSyncInputID()));
    } else {
        toolbutton_input->setText(tr("Input"));
        toolbutton_input->setProperty("input", -1);
    }
}

void DeviceSupplement::updateResetOrder()
{
    // The group's ids equal the order values, so a stored value that matches none finds no button,
    // and a choice already made stays.
    const auto device = activeDevice();
    if (!device)
        return;
    // The stored order preselects its choice; without one "Save IP" is taken, so a reset
    // always sends a valid order.
    if (QAbstractButton *button = m_resetGroup->button(int(device->getDeviceResetOrder())))
        button->setChecked(true);
    else if (!m_resetGroup->checkedButton())
        radioButton_ip->setChecked(true);
}

// The tooltip gives the full name only when it does not fit: a text 300 pixels wide in a field of
// 262 gets one, a text of 100 pixels clears it.
void DeviceSupplement::slot_systemNameSetToolTip()
{
    const int width = lineedit_name->fontMetrics().horizontalAdvance(lineedit_name->text());
    lineedit_name->setToolTip(width < lineedit_name->width() ? QString() : lineedit_name->text());
}

// Runs on editingFinished, which comes on Return and again when the field loses the focus. An
// unchanged name is therefore compared and dropped, not sent.
void DeviceSupplement::slot_rename()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // A name of nothing but blanks is not sent; the field goes back to the device's name.
    if (lineedit_name->text().trimmed().isEmpty()) {
        lineedit_name->setText(device->getName());
        return;
    }
    listenTo(device, false);
    if (lineedit_name->text() != device->getName() && !lineedit_name->showsCut(device->getName())) {
        slot_systemNameSetToolTip();
        // A name the device did not take is not left in the field: the focus-out that
        // follows Return would send it once more.
        if (!Tarvik::DeviceControler(device).updateDeviceInfo({{Model::Device::Name, lineedit_name->text()}})) {
            lineedit_name->setText(device->getName());
            slot_systemNameSetToolTip();
        }
    }
    // Reached whether or not a name was sent and whether or not the device took it, so listening
    // is restored in each case.
    listenTo(device, true);
}

// Checks address, mask and gateway in that order, sends the values that differ, and waits for the
// device to go offline and return. A failed check puts the device's value back into the field
// concerned, leaves the other fields as typed and sends nothing.
void DeviceSupplement::slot_internetSettingChanged()
{
    const auto device = activeDevice();
    // The wait below pumps events, so this slot can be reached again before it has returned;
    // m_busy turns such a call away.
    if (m_suspended || !device || m_busy)
        return;
    // The current values are taken before anything is sent: they decide what changed, and they
    // refill the fields if the device refuses.
    const QString ip = device->getIPAddress();
    const QString mask = device->getNetMask();
    const QString gateway = device->getGateWay();
    const QString newIP = lineEdit_ip->text();
    const QString newMask = lineEdit_mask->text();
    const QString newGateway = lineEdit_gateway->text();
    Tarvik::DeviceParameters map;
    // The device's own address is not a duplicate of itself.
    if (newIP != ip) {
        if (Tarvik::DeviceListControler().isDeviceIPExist(newIP)) {
            warn(this, tr("Warning"), tr("the modify IP is existed, please reset"));
            lineEdit_ip->setText(ip);
            return;
        }
        map[Model::Device::IPAddress] = newIP;
    }
    if (!isValidIPAddress(newIP)) {
        warn(this, tr("Remind"), tr("Device IP address is invalid!"));
        lineEdit_ip->setText(ip);
        return;
    }
    lineEdit_ip->setText(newIP);
    // The parse comes before isValidNetMask, which reads text that is no number as 0 and so needs
    // a well-formed mask.
    if (QHostAddress(newMask).isNull() || !isValidNetMask(newMask)) {
        warn(this, tr("Remind"), tr("Device maskIP address is invalid!"));
        lineEdit_mask->setText(mask);
        return;
    }
    if (!isValidGateway(newIP, newMask, newGateway)) {
        warn(this, tr("Remind"), tr("Device gateway is invalid!"));
        lineEdit_gateway->setText(gateway);
        return;
    }
    if (newMask != mask)
        map[Model::Device::NetMask] = newMask;
    if (newGateway != gateway)
        map[Model::Device::GateWay] = newGateway;
    if (map.empty())
        return; // nothing changed: nothing to send and nothing to wait for

    // From here on, each way out must close the waiting dialog, switch automatic syncing back on,
    // listen to the device again and clear m_busy.
    m_busy = true;
    listenTo(device, false);
    auto *waiting = showWaiting(this);
    device->setAutoSyncDataEnabled(false);
    lineEdit_ip->setText(newIP);
    lineEdit_gateway->setText(newGateway);
    lineEdit_mask->setText(newMask);
    const bool sent = Tarvik::DeviceControler(device).updateDeviceInfo(map);
    // If the command failed, or the device is already offline, there is no drop to watch for, so
    // the state is restored at once. Only a failed send puts the old values back and warns.
    if (!sent || !device->getDeviceOnlineFlag()) {
        hideWaiting(waiting);
        device->setAutoSyncDataEnabled(true);
        listenTo(device, true);
        m_busy = false;
        if (!sent) {
            // The device keeps its network: the fields show it again.
            lineEdit_ip->setText(ip);
            lineEdit_mask->setText(mask);
            lineEdit_gateway->setText(gateway);
            warn(this, tr("Warning"), tr("Fail to change the network setting of the device!"));
        }
        return;
    }
    // The device drops off and comes back at its new address.
    bool seenOff = false;
    // back needs seenOff first: an online report without an earlier drop does not end the wait.
    bool back = false;
    const QMetaObject::Connection watch =
        connect(device.get(), &Model::Device::signal_onlineChanged, this, [&](bool online) {
            // Once the page is left, reports are ignored, so the loop below runs until its time
            // limit.
            if (m_suspended)
                return;
            if (!online)
                seenOff = true;
            else if (seenOff)
                back = true;
        });
    QElapsedTimer clock;
    clock.start();
    // Online changes are noticed because processEvents lets them be delivered; the short sleep
    // keeps the loop from using a whole processor core. The time limit ends the wait for a device
    // that does not come back.
    while (clock.elapsed() < networkWaitMs && !back) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    // The lambda refers to local variables of this method, so it must be disconnected before the
    // method returns.
    disconnect(watch);
    // Only a device that was seen to drop and come back in time is marked as synced.
    if (back)
        device->setSyncDataSuccess(true);
    device->setAutoSyncDataEnabled(true);
    listenTo(device, true);
    // The control library may no longer know the device under its new address: it is
    // marked offline and the online list is asked for again.
    if (!Tarvik::DeviceControler(device).findDeviceBaseInfo()) {
        device->setDeviceOnlineFlag(false);
        qDebug() << "[UI] request online device list begin";
        OperationMiddleAdapter::instance()->requestDeviceList();
        qDebug() << "[UI] request online device list end";
        qDebug() << "[UI] update online device list begin";
        OperationAdapter::instance()->updateOnlineDeviceGeneral(std::function<void()>(&ControlStruct::defaultCallBack));
        qDebug() << "[UI] update online device list end";
        OperationAdapter::instance()->resetCurrentDevice();
    }
    // The dialog stays up until the device list has been asked for, so the user cannot start
    // anything in between.
    hideWaiting(waiting);
    m_busy = false;
}

void DeviceSupplement::slot_syncToggled(int id)
{
    toolbutton_input->setEnabled(id == 1);
}

// The resulting stateChanged signal runs the handler in initConnections, which enables or disables
// the sync choices to match.
void DeviceSupplement::resetSyncCheckBoxState()
{
    checkBox_genlock->setCheckState(checkBox_genlock->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Sends the sync mode as one map. With sync switched off, only that flag is sent, and the genlock
// value and input are left out. In input mode a valid input key is required before anything goes
// to the device.
void DeviceSupplement::slot_syncApply()
{
    const auto device = activeDevice();
    if (!device || m_busy)
        return;
    Tarvik::DeviceParameters map;
    map[Model::Device::GenlockEnable] = checkBox_genlock->isChecked();
    if (checkBox_genlock->isChecked()) {
        if (radioButton_genlock->isChecked()) {
            map[Model::Device::GenlockValue] = Model::Device::GenLock;
        } else {
            map[Model::Device::GenlockValue] = Model::Device::SyncInput;
            const int n = toolbutton_input->property("input").toInt();
            // The range is tested before the cast: 256 would wrap to 0 and could name a different
            // input. The -1 of an empty choice fails here too, and so does a key the device does
            // not know.
            if (n < 0 || n > 255 || !device->findInput(uchar(n)).data()) {
                warn(this, tr("Warning"), tr("please select an input source!"));
                return;
            }
            map[Model::Device::SyncInputKey] = uchar(n);
        }
    }
    listenTo(device, false);
    if (Tarvik::DeviceControler(device).updateDeviceInfo(map)) {
        // The button is set from what the device holds after the update, not from the choice that
        // was sent.
        const auto input = device->findInput(device->getSyncInputID());
        if (input.data()) {
            toolbutton_input->setText(input.data()->getName());
            toolbutton_input->setProperty("input", int(device->getSyncInputID()));
        }
    } else {
        // A sync mode the device did not take is not left on the page: it shows the one
        // the device holds.
        updateSyncInfo();
    }
    listenTo(device, true);
}

// Counts how often the online flag flips and returns after the given number of flips or at the
// time limit. A restart from online goes off and on again, which makes 2; a shutdown makes 1. It
// does not report which of the two ended it, so callers look at the device's state afterwards.
void DeviceSupplement::waitForOnlineChanges(const std::shared_ptr<Model::Device> &device, int changes, int limitMs)
{
    int seen = 0;
    bool last = device->getDeviceOnlineFlag();
    QElapsedTimer clock;
    clock.start();
    while (seen < changes) {
        const bool now = device->getDeviceOnlineFlag();
        if (now != last) {
            ++seen;
            last = now;
            // Leaves at once on the last flip instead of going through one more round of events
            // and sleep.
            if (seen >= changes)
                break;
        }
        // Events are handled between two looks at the flag, so an update that arrives through the
        // event loop can reach the device during the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
        if (clock.elapsed() >= limitMs)
            break;
    }
}

// Goes through the registered action, so the read runs the same way as from its other triggers. If
// the command or its action is not registered, nothing happens.
void DeviceSupplement::readDeviceData()
{
    if (Zelk::ActionMgr::Command *command = Zelk::ActionMgr::ActionManager::command("Korvo.ReadDeviceData"))
        if (QAction *action = command->action())
            action->trigger();
}

void DeviceSupplement::slot_restart(int id)
{
    // The device is taken once: a device switch during the wait leaves every step on it.
    const auto device = activeDevice();
    if (!device || !device->getDeviceOnlineFlag() || m_busy)
        return;
    qDebug() << "restart device";
    QString question;
    QString detail;
    if (id == 1) {
        question = tr("Are you sure to shutdown?");
        detail = tr("Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to "
                    "cancel shutdown.");
    } else if (id == 0) {
        question = tr("Are you sure to restart?");
        detail = tr("Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to "
                    "cancel restart.");
    } else {
        // An unknown id leaves before m_busy is set and before the user is asked anything.
        qWarning() << "Invalid button type!";
        return;
    }
    if (!ask(this, tr("Tip"), question, detail))
        return;
    // Set after the question, so a refusal has nothing to restore.
    m_busy = true;
    device->setAutoSyncDataEnabled(false);
    auto *waiting = showWaiting(this);
    QElapsedTimer clock;
    clock.start();
    const bool sent = Tarvik::DeviceControler(device).updateDeviceInfo(
        {{Model::Device::ShutDownKey, Model::Device::DeviceShutDownType(id)}});
    // A shutdown is over when the device goes offline; a restart must also see it return, so it
    // waits for two changes under its own limit.
    if (sent)
        waitForOnlineChanges(device, id == 1 ? 1 : 2, id == 1 ? shutDownWaitMs : restartWaitMs);
    hideWaiting(waiting);
    qDebug().noquote() << (id == 1 ? "Shutdown" : "Restart") << " dealTotalTm:" << clock.elapsed();
    retranslateUi();
    device->setAutoSyncDataEnabled(true);
    m_busy = false;
    // The warning comes after the dialog is closed and the state restored, so the page is usable
    // again once the box is dismissed.
    if (!sent) {
        warn(this, tr("Warning"), tr("Fail to send the command to the device!"));
        return;
    }
    // The data is read again only if the device has status 1, its data is not marked as synced,
    // and the core is not already reading.
    if (device->getDeviceStatus() == 1 && !device->isSyncDataSuccess() && Core::ICore::instance() &&
        !Core::ICore::instance()->getReadDeviceDataStatus())
        readDeviceData();
}

// Sends the chosen reset order after a question, makes sure a restart follows, and waits for the
// device to drop and return. If it is online afterwards, the user is told and its data is read
// again.
void DeviceSupplement::slot_applyResore()
{
    const auto device = activeDevice();
    if (!device || m_busy)
        return;
    // checkedId is -1 when nothing is selected.
    const int order = m_resetGroup->checkedId();
    if (order < 0)
        return; // a reset order is always chosen before it is sent
    // Order 0 makes the question read "Are you sure to reset (Save IP)?"; order 2 has no addition,
    // so the placeholder is filled with nothing.
    const QString modeText = order == 0 ? tr("(Save IP)") : order == 1 ? tr("(Save IP & EDID)") : QString();
    if (!ask(this, tr("Remind"), tr("Are you sure to reset %1?").arg(modeText, 0, QLatin1Char(' ')),
             tr("To improve the stability of the device, please power off the device after restoring the factory "
                "settings.")))
        return;
    m_busy = true;
    auto *waiting = showWaiting(this);
    QElapsedTimer clock;
    clock.start();
    device->setAutoSyncDataEnabled(false);
    Tarvik::DeviceControler controler(device);
    const bool sent = controler.updateDeviceInfo({{Model::Device::ResetOrder, Model::Device::DevicResetOrder(order)}});
    // Without a sent command or an online device there is no restart to wait for. The warning is
    // for the failed send alone.
    if (!sent || !device->getDeviceOnlineFlag()) {
        hideWaiting(waiting);
        device->setAutoSyncDataEnabled(true);
        m_busy = false;
        if (!sent)
            warn(this, tr("Warning"), tr("Fail to send the command to the device!"));
        return;
    }
    // A device that does not restart by itself after a reset is told to, so in both cases the wait
    // below expects the same two changes: offline, then online.
    if (!device->deviceConfig().selfRestartAfterReset)
        controler.updateDeviceInfo({{Model::Device::ShutDownKey, Model::Device::Restart}});
    waitForOnlineChanges(device, 2, resetWaitMs);
    hideWaiting(waiting);
    qDebug().noquote() << "Factory device " << modeText << " dealTotalTm:" << clock.elapsed();
    // A device still offline at the time limit gets no completion message and no read.
    if (device->getDeviceOnlineFlag()) {
        Zelk::Widgets::FramelessMessageBox::information(boxParent(this), tr("Remind"), tr("Reset to complete"));
        readDeviceData();
    }
    // Automatic syncing stays off until the message is closed and the read has been triggered, so
    // it does not start in between.
    device->setAutoSyncDataEnabled(true);
    m_busy = false;
}

// Opens the connector picker beside the input button, marking the connectors of the input the
// device holds now. The picker is made on first use and then kept.
void DeviceSupplement::showInputSelected()
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto input = device->findInput(device->getSyncInputID());
    if (!m_connectorPicker) {
        quint16 modelId = device->getModelID();
        m_connectorPicker = new Quisp::LocalWidget(modelId, Quisp::Constants::eInputCard);
        connect(m_connectorPicker, &Quisp::LocalWidget::signal_connectorSelected, this,
                &DeviceSupplement::slot_connectSelected);
    }
    // Stays empty when the device has no sync input, so the picker opens with no connector marked.
    QList<std::shared_ptr<Model::Connector>> connectors;
    if (input.data())
        connectors = input.data()->findIOPropertyConnector();
    toolbutton_input->setText(input.data() ? input.data()->getName() : tr("Input"));
    m_connectorPicker->initPanelScene();
    m_connectorPicker->setCurrentConnector(connectors);
    // The picker stands 10 pixels right of the button, centred on its top edge: with the button's
    // top-right corner at 500, 300 and a picker 200 high, it opens at 510, 200.
    QPoint corner = toolbutton_input->mapToGlobal(QPoint(toolbutton_input->width(), 0));
    corner.rx() += 10;
    corner.ry() -= m_connectorPicker->height() / 2;
    m_connectorPicker->move(corner);
    m_connectorPicker->show();
}

// Keeps the picked input on the button without sending anything; slot_syncApply reads the key from
// the property when the user applies it. A position without an input warns and leaves the earlier
// choice in place.
void DeviceSupplement::slot_connectSelected(int slotPos, int connectorPos)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto input = device->findInput(uchar(slotPos), uchar(connectorPos));
    if (!input.data()) {
        warn(this, tr("Warning"), tr("please selected vaild input!"));
        return;
    }
    toolbutton_input->setProperty("input", int(input.data()->getKeyNo()));
    toolbutton_input->setText(input.data()->getName());
    pushButton_applySync->setEnabled(true);
}

// The picker is a separate window and would stay on screen when the page is hidden, so it is
// hidden here.
void DeviceSupplement::hideEvent(QHideEvent *event)
{
    if (m_connectorPicker && !m_connectorPicker->isHidden())
        m_connectorPicker->hide();
    QWidget::hideEvent(event);
}

// The first click into an address field after one has lost the focus selects its whole content,
// ready for overtyping; the next click places the cursor as usual. The m_selectAll flag is shared
// by all the fields.
bool DeviceSupplement::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && event->type() == QEvent::FocusOut) {
        m_selectAll = true;
    } else if (field && event->type() == QEvent::MouseButtonPress) {
        if (m_selectAll && field->isEnabled()) {
            // Delayed until the press has been handled, since the line edit's own handling would
            // clear a selection made now. With the field as context, the call is dropped if the
            // field is destroyed first.
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
            m_selectAll = false;
        } else {
            // Setting the cursor where it already stands drops any selection left from the earlier
            // click.
            field->setCursorPosition(field->cursorPosition());
        }
    }
    // The event is only observed; returning false lets the line edit handle it.
    return false;
}

supplementwidget::supplementwidget(QWidget *parent)
    : Core::PropertyPopupSubWidget(parent), m_page(new DeviceSupplement(this))
{
    m_modeId = Zelk::Utils::Id::fromString(QStringLiteral("Braskel"));
    setFocusPolicy(Qt::ClickFocus);
}

void supplementwidget::retranslateUi()
{
    m_page->retranslateUi();
}

QWidget *supplementwidget::contentHolder()
{
    m_page->setFocusPolicy(Qt::ClickFocus);
    return m_page;
}

QString supplementwidget::propertyPopupTitle()
{
    const auto device = activeDevice();
    if (!device)
        return QString();
    return QStringLiteral("%1 %2")
        .arg(device->getName(), 0, QLatin1Char(' '))
        .arg(device->getIPAddress(), 0, QLatin1Char(' '));
}

// Opening the pop-up is what fills and connects the page; leaveWindow is its counterpart, and the
// two must come in pairs for the page to stop reacting when closed.
void supplementwidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    m_page->enterPage();
}

void supplementwidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    m_page->leavePage();
}

void supplementwidget::resizeEvent(QResizeEvent *event)
{
    Core::PropertyPopupSubWidget::resizeEvent(event);
    emit signal_changeResize();
}

} // namespace Internal
} // namespace Braskel

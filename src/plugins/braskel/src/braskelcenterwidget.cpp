/*
 * Builds the page for the active device: the device strip on top, the panel scene in the middle,
 * the name field and value labels below. The state lives in Model::object_brige and
 * Model::DeviceList, and the widgets mirror it. Toggling a strip item sets the active device; its
 * change signal then updates the item, the scene and the labels. Edits go back through
 * Tarvik::DeviceControler. Many slots do nothing while another page is current, so enterWindow()
 * has to bring the page up to date. BraskelCenterWidget is a thin shell around the private object
 * that does this work.
 */
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "typeselectedwidget.h"

#include "adddevicedialog.h"
#include "devicelistwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/numbertipwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/devicecontroler.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegExpValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace Braskel {
namespace Internal {

namespace {
// Goes to both minimumSceneSize() and redrawScene(), so that the size reserved in the view belongs
// to the items drawn. Change it in one place only, here.
constexpr quint32 kPanelItemTypes = 62;
// Passed with an empty device pointer and item types 0 to draw the panel without a device.
constexpr quint16 kNoDeviceModel = 65535;

// Two levels must agree: the main window's mode and the mode inside the configuration manager.
// With another main mode active the result is false even if the inner mode is still "Braskel", and
// it is false when there is no configuration manager.
bool pageIsCurrent()
{
    Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance();
    return Core::ModeManager::currentMode() == "Configuration" && manager && manager->currentMode() == "Braskel";
}

QLabel* makeLabel(QWidget* parent, const char* name, bool caption, bool value)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Names and versions come from devices; as plain text, a name like "<b>A</b>" is shown
    // literally and not rendered.
    label->setTextFormat(Qt::PlainText);
    if (caption)
        label->setProperty("StaticLable", true);
    // Captions are right-aligned against their value, while value labels keep the default
    // alignment. The value labels of the grids set both properties, so a style rule for
    // "StaticLable" matches them as well.
    if (value)
        label->setProperty("ValueLable", true);
    else
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QFrame* makeLine(QWidget* parent, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty("DeviceFunctionLine", true);
    return line;
}

// Gives an empty text without a device. Only SyncInput reads "Input Sync"; any other value reads
// "GenLock". A free function has no tr(), so the context is spelled out and must stay equal to the
// one in the translation files.
QString genlockText(const std::shared_ptr<Model::Device>& device)
{
    if (!device)
        return QString();
    return device->getGenLockValue() == Model::Device::SyncInput
               ? QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", "Input Sync")
               : QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", "GenLock");
}
} // namespace

// Gives code outside this source file access to the test, as pageIsCurrent() has internal linkage.
bool braskelPageIsCurrent()
{
    return pageIsCurrent();
}

PopBackgroundWidget::PopBackgroundWidget(QWidget* parent)
    : QDialog(parent)
{
    // A popup window closes when the user clicks outside it, so nothing here has to hide it. The
    // dialog itself is translucent, which leaves the inner frame as the visible body.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setProperty("isSwitchSubCard", true);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(24, 12, 12, 24);
    m_label = new QLabel(frame);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    row->addWidget(m_label);
}

void PopBackgroundWidget::setText(const QString& text)
{
    m_label->setText(text);
}

QString PopBackgroundWidget::text() const
{
    return m_label->text();
}

BraskelCenterWidgetPrivate::BraskelCenterWidgetPrivate(BraskelCenterWidget* page)
    : owner(page)
{
    // Must come before createConnections(), which connects to the strip, the name field and the
    // scene made here. The page's own d is not assigned yet during both calls, so neither may
    // reach this object through the page.
    initUi();
    createConnections();
}

// The scene and the power tip are created without a parent, so Qt does not delete them. The child
// widgets belong to the page and must not be deleted here. Deleting a pointer that is still null,
// such as a tip that was never shown, does nothing.
BraskelCenterWidgetPrivate::~BraskelCenterWidgetPrivate()
{
    delete scene;
    delete typeSelector;
    delete powerTip;
}

void BraskelCenterWidgetPrivate::initUi()
{
    owner->setObjectName(QStringLiteral("BraskelCenterWidget"));
    owner->resize(989, 650);
    auto* verticalLayout_2 = new QVBoxLayout(owner);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    frameDevice = new DeviceListWidget(owner);
    frameDevice->setObjectName(QStringLiteral("frameDevice"));
    frameDevice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    verticalLayout_2->addWidget(frameDevice);
    auto* line_5 = new QFrame(owner);
    line_5->setFrameShape(QFrame::HLine);
    line_5->setFrameShadow(QFrame::Sunken);
    verticalLayout_2->addWidget(line_5);
    devicePanelView = new Quisp::DevicePanelGraphicsView(owner);
    devicePanelView->setObjectName(QStringLiteral("devicePanelView"));
    devicePanelView->setMinimumSize(0, 0);
    verticalLayout_2->addWidget(devicePanelView);
    QFrame* frame_2 = makeLine(owner, QFrame::HLine);
    frame_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame_2->setMinimumSize(0, 1);
    // 16777215 is Qt's upper limit for a widget size: the width stays free while the height is
    // held at 1.
    frame_2->setMaximumSize(16777215, 1);
    verticalLayout_2->addWidget(frame_2);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(16);
    // A margin of -1 counts as not set, which leaves the top and bottom margins to Qt's default
    // for this layout.
    horizontalLayout->setContentsMargins(16, -1, 32, -1);
    lblDeviceName = makeLabel(owner, "lblDeviceName", true, false);
    lblDeviceName->setMinimumSize(50, 0);
    horizontalLayout->addWidget(lblDeviceName);
    txtDeviceName = new Korvo::Widgets::FixedBitLineEditEx(owner);
    txtDeviceName->setObjectName(QStringLiteral("txtDeviceName"));
    txtDeviceName->setMinimumSize(200, 38);
    txtDeviceName->setMaximumSize(200, 16777215);
    txtDeviceName->setMaxLength(20);
    horizontalLayout->addWidget(txtDeviceName);
    QFrame* frame = makeLine(owner, QFrame::VLine);
    frame->setFixedSize(1, 100);
    horizontalLayout->addWidget(frame);

    // Builds one block of two rows, each a caption with its value, and a separating line after it
    // unless it is the last. The labels are created in here and stored through the references, so
    // a member such as lblIPValue may be used only after its addGrid() call.
    auto addGrid = [&](QLabel*& c0, const char* n0, QLabel*& v0, const char* nv0, QLabel*& c1, const char* n1,
                       QLabel*& v1, const char* nv1, bool last) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setContentsMargins(-1, 16, -1, 16);
        c0 = makeLabel(owner, n0, true, false);
        v0 = makeLabel(owner, nv0, true, true);
        c1 = makeLabel(owner, n1, true, false);
        v1 = makeLabel(owner, nv1, true, true);
        grid->addWidget(c0, 0, 0);
        grid->addWidget(v0, 0, 1);
        grid->addWidget(c1, 1, 0);
        grid->addWidget(v1, 1, 1);
        horizontalLayout->addLayout(grid);
        if (!last) {
            QFrame* line = makeLine(owner, QFrame::VLine);
            line->setFixedWidth(1);
            horizontalLayout->addWidget(line);
        }
    };
    addGrid(lblIP, "lblIP", lblIPValue, "lblIPValue", lblHWVersion, "lblHWVersion", lblHWVersionValue,
            "lblHWVersionValue", false);
    lblIPValue->setMinimumWidth(120);
    addGrid(lblValidLayer, "lblValidLayer", lblValidLayerCount, "lblValidLayerCount", lblValidScreen, "lblValidScreen",
            lblValidScreenCount, "lblValidScreenCount", false);
    addGrid(lblValidPreset, "lblValidPreset", lblValidPresetCount, "lblValidPresetCount", lblSyncStatus,
            "lblSyncStatus", lblSyncStatusValue, "lblSyncStatusValue", true);
    horizontalLayout->addStretch();
    btnDetail = new QToolButton(owner);
    btnDetail->setObjectName(QStringLiteral("btnDetail"));
    horizontalLayout->addWidget(btnDetail);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(0);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout_2->addLayout(verticalLayout);
    // The address field's placeholder until a device fills it; a language change keeps
    // what the device gave.
    lblIPValue->setText(QStringLiteral("000.000.000.000"));
    retranslateForm();

    // Both the command and its action can be absent. The button then keeps the text from
    // retranslateForm() and has no default action, which is what retranslateUi() tests before it
    // sets the tool tip.
    if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup")) {
        if (QAction* action = command->action()) {
            btnDetail->setProperty("ActionToolButton", true);
            btnDetail->setIconSize(QSize(20, 20));
            btnDetail->setIcon(action->icon());
            // Copies the action's text and tool tip onto the button, so the page's own text and
            // tool tip have to be set after it.
            btnDetail->setDefaultAction(action);
            const QString text = QCoreApplication::translate("Core", "Properties");
            btnDetail->setText(text);
            setDetailToolTip();
        }
    }
    // Accepts letters, digits, white space, "_", "-" and the characters 4e00 to 9fa5: "Wall_1" can
    // be typed, the "#" of "Wall#1" cannot. The empty alternative matters too: a line edit emits
    // editingFinished only for acceptable text, and slotDeviceNameEditingFinished() needs that
    // signal to put the old name back into an emptied field.
    txtDeviceName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^$|[0-9a-zA-Z\\s_\\-\\x4e00-\\x9fa5]+")), txtDeviceName));
    txtDeviceName->setAlignment(Qt::AlignCenter);
    txtDeviceName->setAttribute(Qt::WA_MacShowFocusRect, false);

    // A view does not take ownership of its scene; the destructor deletes it.
    scene = new Quisp::DevicePanelGraphicsScene;
    devicePanelView->setScene(scene);
    devicePanelView->resetSceneRect();
    updateUIFromDeviceGeneral();
}

void BraskelCenterWidgetPrivate::retranslateForm()
{
    lblDeviceName->setText(BraskelCenterWidget::tr("Name"));
    lblIP->setText(BraskelCenterWidget::tr("IP"));
    lblHWVersion->setText(BraskelCenterWidget::tr("HardWare Version"));
    lblValidLayer->setText(BraskelCenterWidget::tr("Valid Layer"));
    lblValidScreen->setText(BraskelCenterWidget::tr("Valid Screen"));
    lblValidPreset->setText(BraskelCenterWidget::tr("Valid Preset"));
    lblSyncStatus->setText(BraskelCenterWidget::tr("Sync Status"));
    // Only a stand-by text: a caller that has a device must write the real state afterwards, as
    // retranslateUi() does.
    lblSyncStatusValue->setText(BraskelCenterWidget::tr("Off"));
    btnDetail->setText(BraskelCenterWidget::tr("Details"));
}

// Adds the shortcut in grey as rich text. It is a fixed string and not read from the action, so a
// changed shortcut has to be changed here as well.
void BraskelCenterWidgetPrivate::setDetailToolTip()
{
    btnDetail->setToolTip(QCoreApplication::translate("Core", "Properties")
                          + QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
}

// Passing this object as the receiver, also for the lambdas, lets Qt drop the connections when it
// is destroyed; otherwise a late signal from the model would call into freed memory.
void BraskelCenterWidgetPrivate::createConnections()
{
    connect(frameDevice, &Korvo::Widgets::NaviSliderFrame::itemAddButtonClicked, this,
            [] { AddDeviceDialog::showDialog(Core::ICore::mainWindow(), Qt::WindowFlags()); });
    connect(frameDevice, &Korvo::Widgets::NaviSliderFrame::itemToggled, this,
            &BraskelCenterWidgetPrivate::slotDeviceButtonToggled);
    connect(txtDeviceName, &QLineEdit::editingFinished, this, &BraskelCenterWidgetPrivate::slotDeviceNameEditingFinished);
    Model::object_brige* brige = Model::object_brige::instance();
    // Runs inside the emit, so the emitter continues only after the strip item, the scene and the
    // labels have been brought up to date.
    connect(brige, &Model::object_brige::signal_deviceChanged, this, [this] {
        updateActiveDeviceItem();
        slotActiveDeviceChanged();
        updateUIFromDeviceGeneral();
    }, Qt::DirectConnection);
    Model::DeviceList* list = Model::DeviceList::instance();
    connect(list, &Model::DeviceList::signalDeviceOnlineStatusChanged, this,
            &BraskelCenterWidgetPrivate::slotDeviceOnlineStatusChanged);
    connect(list, &Model::DeviceList::signalDeviceLoadStatusChanged, this,
            &BraskelCenterWidgetPrivate::slotUpdateDeviceLoadStatus);
    connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &BraskelCenterWidgetPrivate::slotDeviceModelChanged);
    connect(list, &Model::DeviceList::signalDeviceCountChanged, this, &BraskelCenterWidgetPrivate::slotDeviceCountChanged);
    if (Core::ICore* core = Core::ICore::instance())
        connect(core, &Core::ICore::signal_deviceConnectedStateChanged, this, [this] {
            // A count that changes while another page is shown is not lost: enterWindow() updates
            // the badge again.
            if (pageIsCurrent())
                updateNotAddedDeviceTip();
        });
    // Direct, so the scene's code goes on only after the message box call has returned.
    connect(scene, &Quisp::DevicePanelGraphicsScene::signalShowFramelessMessageBox, this,
            &BraskelCenterWidgetPrivate::slotShowMessageBox, Qt::DirectConnection);
    connect(brige, &Model::object_brige::signal_connectorSignalChanged, this,
            &BraskelCenterWidgetPrivate::slotConnectorSignalChanged);
    connect(scene, &Quisp::DevicePanelGraphicsScene::subcardsChanged, this,
            &BraskelCenterWidgetPrivate::slotSubcardsChanged);
    connect(scene, &Quisp::DevicePanelGraphicsScene::mvrButtonClicked, this,
            &BraskelCenterWidgetPrivate::slotMVRButtonClicked);
    connect(scene, &Quisp::DevicePanelGraphicsScene::cancelEditClicked, this,
            &BraskelCenterWidgetPrivate::slotCancelEditClicked);
    connect(list, &Model::DeviceList::signalSlotRemoved, this, &BraskelCenterWidgetPrivate::slotRemoved);
    connect(list, &Model::DeviceList::signal_devicePowerStatusChanged, this,
            &BraskelCenterWidgetPrivate::slotRedrawWhenActive);
    connect(list, &Model::DeviceList::signal_genlockSignalChanged, this,
            &BraskelCenterWidgetPrivate::slotRedrawWhenActive);
    connect(list, &Model::DeviceList::signal_genlockStatusChanged, this,
            &BraskelCenterWidgetPrivate::slotUpdateGenlockStatus);
    connect(scene, &Quisp::DevicePanelGraphicsScene::switchSubCardMode, this,
            &BraskelCenterWidgetPrivate::slotSwitchSubCardMode, Qt::DirectConnection);
    connect(scene, &Quisp::DevicePanelGraphicsScene::signal_switchDiagnosticsMode, this,
            &BraskelCenterWidgetPrivate::slotSwitchDiagnosticsMode);
    connect(scene, &Quisp::DevicePanelGraphicsScene::showPowerTips, this,
            &BraskelCenterWidgetPrivate::slotShowPowerTips);
    // Triggers the read action as if the user had chosen it, then redraws. The active device is
    // looked up after the read and may be null; only then is automatic syncing switched on for it.
    connect(scene, &Quisp::DevicePanelGraphicsScene::syncButtonClicked, this, [this] {
        if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.ReadDeviceData"))
            if (command->action())
                command->action()->activate(QAction::Trigger);
        scene->redrawScene();
        if (const auto device = Model::object_brige::instance()->activeDevice())
            device->setAutoSyncDataEnabled(true);
    });
}

// Shows the active device in the scene and makes sure that one of its own screens is selected. It
// also serves enterWindow(), which calls it without any signal to catch up on changes made while
// the page was not current.
void BraskelCenterWidgetPrivate::slotActiveDeviceChanged()
{
    if (!pageIsCurrent())
        return;
    Model::object_brige* brige = Model::object_brige::instance();
    const auto device = brige->activeDevice();
    if (device) {
        qDebug() << "The active Device is:" << device->getIPAddress();
        // The minimum size is set for the new model before the redraw, and the scene rectangle is
        // reset after it, when the new items exist.
        devicePanelView->setSceneMinimumSize(scene->minimumSceneSize(device->getModelID(), kPanelItemTypes));
        scene->redrawScene(device, device->getModelID(), kPanelItemTypes, QString());
        devicePanelView->resetSceneRect();
        // A screen selection is kept only when it belongs to this device. The model keeps
        // one active screen or one active AUX screen, so either one of the device's own
        // counts as its selection.
        const auto screens = device->getScreens();
        const auto auxScreens = device->getAuxScreens();
        // Reads the active screen and AUX screen anew at each call, so the second test below sees
        // what the first block has changed. Screens are compared by pointer: one of another device
        // never matches, even with equal contents.
        const auto ownSelection = [&] {
            const auto active = brige->activeScreen();
            const auto activeAux = brige->activeAuxScreen();
            return (active && std::find(screens.begin(), screens.end(), active) != screens.end())
                   || (activeAux && std::find(auxScreens.begin(), auxScreens.end(), activeAux) != auxScreens.end());
        };
        // With the selection on another device and two screens here, the list is cleared and the
        // first screen becomes both the active and the only selected one.
        if (!ownSelection()) {
            if (screens.empty()) {
                brige->clearScreenList(true);
                brige->setActivedScreen(std::weak_ptr<Model::Screen>());
            } else {
                brige->clearScreenList(false);
                brige->setActivedScreen(screens.front());
                brige->appendSelectedScreen(screens.front());
            }
        }
        // Has to be tested again. A device with two screens and one AUX screen got its first
        // screen above, so the AUX screen is left alone; choosing it too would take the selection
        // away from the screen. With no screens and one AUX screen the test fails again and the
        // AUX screen is chosen.
        if (!ownSelection()) {
            if (auxScreens.empty()) {
                brige->clearAuxScreenList(true);
                brige->setActivedAuxScreen(std::weak_ptr<Model::AuxScreen>());
            } else {
                brige->clearAuxScreenList(false);
                brige->setActivedAuxScreen(auxScreens.front());
                brige->appendSelectedAuxScreen(auxScreens.front());
            }
        }
        resetMVRStatus();
        checkInputsAndOutputs(device);
    } else {
        qDebug() << "There is no activeDevice.";
        devicePanelView->setSceneMinimumSize(scene->minimumSceneSize(kNoDeviceModel, 0));
        scene->redrawScene(std::weak_ptr<Model::Device>(), kNoDeviceModel, 0, QString());
        devicePanelView->resetSceneRect();
        brige->clearScreenList(true);
        brige->setActivedScreen(std::weak_ptr<Model::Screen>());
    }
    // Needed for enterWindow(), which does not go through the signal handler that fills the labels
    // as well.
    updateUIFromDeviceGeneral();
}

// Asks the controller first, so calling it again for a device with nothing to add costs only the
// check. The device must not be null, as its online flag is read here.
void BraskelCenterWidgetPrivate::checkInputsAndOutputs(const std::shared_ptr<Model::Device>& device)
{
    Tarvik::DeviceControler controler(device);
    if (!controler.needAddInputOutput()) {
        qDebug() << "not need add Input or Output.";
        return;
    }
    Korvo::Widgets::WaitingDialog waiting(Core::ICore::mainWindow());
    // The waiting box is shown for an online device only; the inputs and outputs are added in both
    // cases.
    if (device->getDeviceOnlineFlag())
        waiting.showWaitingDialog(BraskelCenterWidget::tr("Add all input and output , please wait..."),
                                  Korvo::Widgets::WaitingDialog::InfoLevel);
    controler.addAllInputOutput();
    waiting.hideWaitingDialog();
}

// Copies the active device's data into the name field and labels. Without a device the texts are
// emptied and the name field is disabled, so no name can be entered that has no device to go to.
void BraskelCenterWidgetPrivate::updateUIFromDeviceGeneral()
{
    if (!pageIsCurrent() && scene)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        qDebug() << "Device is expired.";
        txtDeviceName->clear();
        txtDeviceName->setEnabled(false);
        for (QLabel* label : {lblIPValue, lblValidPresetCount, lblHWVersionValue, lblValidScreenCount,
                              lblValidLayerCount, lblSyncStatusValue})
            label->setText(QString());
        return;
    }
    txtDeviceName->setEnabled(true);
    // Setting the text from code does not emit editingFinished, so filling the field does not send
    // the name back to the device.
    txtDeviceName->setText(device->getName());
    lblIPValue->setText(device->getIPAddress());
    lblValidPresetCount->setText(QString::number(device->getPresets().size()));
    const QString version = device->firmwareVersion().version;
    // An unknown version leaves the label empty and does not show a lone "V"; "1.2" becomes
    // "V1.2".
    lblHWVersionValue->setText(version.isEmpty() ? QString() : QStringLiteral("V") + version);
    Tarvik::DeviceControler controler(device);
    lblValidScreenCount->setText(QString::number(controler.getValidScreenCount()));
    lblValidLayerCount->setText(QString::number(controler.getValidLayerCount()));
    lblSyncStatusValue->setText(genlockText(device));
}

// Works without the page test, so the strip item follows the active device even while another page
// is shown. A device that has no item in the strip is skipped.
void BraskelCenterWidgetPrivate::updateActiveDeviceItem()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (DeviceDetailListWidgetItem* item = device ? frameDevice->findDeviceItem(device) : nullptr)
        item->updateItem();
}

// Creates the badge on first use, then on each call places it, sets its number and raises it above
// its siblings. A number of 0 hides it.
void BraskelCenterWidgetPrivate::updateNotAddedDeviceTip()
{
    QToolButton* add = frameDevice->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd);
    if (!badge) {
        badge = new Korvo::Widgets::NumberTipWidget(frameDevice);
        // The badge sits over the add button's corner: a click there is the button's.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The strip lays the button out after the badge was placed; the badge follows it.
        if (add)
            add->installEventFilter(this);
    }
    if (add)
        badge->setGeometry(QRect(badgeCorner(add), QSize(24, 18)));
    const int number = Core::ICore::notAddedDeviceNumber();
    // The clamp comes before the cast: -1 turned into a quint32 would read 4294967295.
    badge->setNumber(quint32(qMax(0, number)));
    badge->setVisible(number != 0);
    badge->raise();
}

// Hangs the badge over the button's top right corner. For a button at (10, 10) of 40 by 40,
// topRight() is (49, 10), as Qt counts the last pixel inside; the badge goes to (31, 4) and, being
// 24 by 18, reaches beyond the button's right and top edges.
QPoint BraskelCenterWidgetPrivate::badgeCorner(const QWidget* add)
{
    const QPoint corner = add->geometry().topRight();
    return QPoint(corner.x() - 18, corner.y() - 6);
}

// Moves the badge along with the add button. The events arrive after the button's geometry has
// changed, so badgeCorner() already reads the new one. The cast relies on the filter being
// installed on widgets only, and handing the event on lets the button process it as usual.
bool BraskelCenterWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (badge && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        badge->move(badgeCorner(static_cast<QWidget*>(watched)));
    return QObject::eventFilter(watched, event);
}

void BraskelCenterWidgetPrivate::slotDeviceButtonToggled(QAbstractButton* button, bool checked)
{
    auto* item = qobject_cast<DeviceDetailListWidgetItem*>(button);
    // A switch also reports the item that was unchecked; reacting to that one would activate the
    // device the user has just left.
    if (!checked || !item)
        return;
    const auto devices = Model::DeviceList::instance()->getDevices();
    std::shared_ptr<Model::Device> device = item->device().lock();
    if (!device) {
        if (devices.isEmpty())
            qDebug() << "Item device is expired and device list is empty.";
        else {
            qDebug() << "Item device is expired.So the first device has been selected in device list.";
            // An item whose device is gone falls back to the first device in the list. If the list
            // is empty, device stays null and setActiveDevice() gets a null pointer, which leaves
            // the page without a device.
            device = devices.first();
        }
    }
    Model::object_brige::instance()->setActiveDevice(device);
    // Asks about the item's own device, so this extra check is left out for the fallback device.
    if (device && item->device().lock())
        checkInputsAndOutputs(device);
}

// Sends an edited name to the active device. It runs on Return as well as on leaving the field, so
// unchanged text must end here without a write.
void BraskelCenterWidgetPrivate::slotDeviceNameEditingFinished()
{
    if (!pageIsCurrent())
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    // The field holds at most 20 characters, so a device name of 30 differs from the text although
    // nobody edited it. The showsCut() test keeps such a shortened name from being written over
    // the full one.
    if (!device || device->getName() == txtDeviceName->text() || txtDeviceName->showsCut(device->getName()))
        return;
    // trimmed() serves this test only: a name of nothing but spaces is put back, while other text
    // is sent as typed, outer spaces included.
    if (txtDeviceName->text().trimmed().isEmpty()) {
        txtDeviceName->setText(device->getName());
        return;
    }
    Tarvik::DeviceParameters map;
    map[Model::Device::ParameterType(3)] = txtDeviceName->text();
    // A name the device did not take is not left in the field: the focus-out that
    // follows Return would send it once more.
    if (!Tarvik::DeviceControler(device).updateDeviceInfo(map))
        txtDeviceName->setText(device->getName());
}

// Rebuilds what depends on the number of devices: the badge, the strip and the labels.
void BraskelCenterWidgetPrivate::slotDeviceCountChanged()
{
    if (!pageIsCurrent())
        return;
    updateNotAddedDeviceTip();
    frameDevice->refreshDeviceList();
    // With the last device gone the scene would go on showing it; the empty pointer makes it draw
    // the panel without a device.
    if (Model::DeviceList::instance()->count() <= 0)
        scene->redrawScene(std::weak_ptr<Model::Device>(), kNoDeviceModel, 0, QString());
    updateUIFromDeviceGeneral();
}

void BraskelCenterWidgetPrivate::slotDeviceOnlineStatusChanged(std::weak_ptr<Model::Device> device)
{
    if (!pageIsCurrent())
        return;
    frameDevice->updateDeviceItem(device);
    scene->redrawScene();
    slotUpdateDeviceLoadStatus(device);
}

// Has no page test, so a load that runs while another page is shown still updates its strip item.
// An expired device or one without an item is only logged.
void BraskelCenterWidgetPrivate::slotUpdateDeviceLoadStatus(std::weak_ptr<Model::Device> weak)
{
    const auto device = weak.lock();
    if (!device) {
        qDebug() << "Load device is expired.";
        return;
    }
    if (DeviceDetailListWidgetItem* item = frameDevice->findDeviceItem(device)) {
        item->showLoadState();
    } else {
        qDebug() << "LoadDeviceItem is nullptr,load device ip is:" << device->getIPAddress();
    }
}

void BraskelCenterWidgetPrivate::slotDeviceModelChanged(std::weak_ptr<Model::Device> weak)
{
    if (!pageIsCurrent())
        return;
    const auto device = weak.lock();
    if (!device) {
        qDebug() << "Device is expired.";
        return;
    }
    frameDevice->updateDeviceItem(device);
    // The strip item is updated for any device, the scene only if it shows this one. The device is
    // known to be non-null here, so an empty scene cannot match by accident. Taking the item types
    // from the scene keeps its present view, which the constant would reset.
    if (scene->getDevice().lock() == device)
        scene->redrawScene(device, device->getModelID(), scene->getPanelItemTypes(), QString());
    else
        qDebug() << "PanelScene device is not changed device.";
    updateUIFromDeviceGeneral();
}

void BraskelCenterWidgetPrivate::slotShowMessageBox(const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(Core::ICore::mainWindow(), BraskelCenterWidget::tr("Remind"), text,
                                                QMessageBox::Ok, QMessageBox::NoButton);
}

BraskelCenterWidget::BraskelCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Braskel.Central", parent)
    , d(new BraskelCenterWidgetPrivate(this))
{
    // A virtual call from the base constructor would not reach this class, so the texts are set
    // here, once d exists.
    retranslateUi();
}

BraskelCenterWidget::~BraskelCenterWidget()
{
    // Runs before the base class deletes the child widgets, so the private object can still rely
    // on them in its destructor.
    delete d;
}

// Catches up on signals that the slots dropped while the page was not current. The mode must have
// changed before this is called, because slotActiveDeviceChanged() still tests pageIsCurrent() and
// would return at once.
void BraskelCenterWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    d->updateNotAddedDeviceTip();
    d->frameDevice->refreshDeviceList();
    d->slotActiveDeviceChanged();
}

void BraskelCenterWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
}

void BraskelCenterWidget::retranslateUi()
{
    ICenterWidget::retranslateUi();
    if (!d)
        return;
    d->retranslateForm();
    d->devicePanelView->retranslateUi();
    d->scene->retranslateUi();
    // Replaces the "Off" that retranslateForm() has just written; without a device the label
    // becomes empty.
    d->lblSyncStatusValue->setText(genlockText(Model::object_brige::instance()->activeDevice()));
    // The window has retranslated the button's action by now, which took the action's
    // tool tip; the page's own comes back.
    if (d->btnDetail->defaultAction())
        d->setDetailToolTip();
    if (QToolButton* add = d->frameDevice->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd))
        add->setToolTip(DeviceListWidget::tr("Add Device"));
}

// Covers the page below the strip. The strip's rectangle is in its own coordinates; its bottom can
// serve as a page coordinate only because the layout puts the strip first and without margins.
QRect BraskelCenterWidget::getMaskRect()
{
    const QRect strip = d->frameDevice->rect();
    return QRect(rect().left(), strip.bottom(), width(), height() - strip.height());
}

// This and the following getters hand out pointers that stay owned by the page: callers must not
// delete them or keep them longer than the page.
DeviceListWidget* BraskelCenterWidget::deviceStrip() const { return d->frameDevice; }
Quisp::DevicePanelGraphicsScene* BraskelCenterWidget::panelScene() const { return d->scene; }
Korvo::Widgets::FixedBitLineEditEx* BraskelCenterWidget::nameEdit() const { return d->txtDeviceName; }
QLabel* BraskelCenterWidget::ipValue() const { return d->lblIPValue; }
QLabel* BraskelCenterWidget::hardwareVersionValue() const { return d->lblHWVersionValue; }
QLabel* BraskelCenterWidget::layerCount() const { return d->lblValidLayerCount; }
QLabel* BraskelCenterWidget::screenCount() const { return d->lblValidScreenCount; }
QLabel* BraskelCenterWidget::presetCount() const { return d->lblValidPresetCount; }
QLabel* BraskelCenterWidget::syncStatusValue() const { return d->lblSyncStatusValue; }

// Redraws the scene after a slot was removed, but only if the scene shows that device, and with
// the item types it already uses. The strip and the labels stay as they are.
void BraskelCenterWidgetPrivate::slotRemoved(std::weak_ptr<Model::Device> weak)
{
    if (!pageIsCurrent())
        return;
    const auto device = weak.lock();
    if (!device) {
        qDebug() << "Device is expired.";
        return;
    }
    if (scene->getDevice().lock() == device)
        scene->redrawScene(device, device->getModelID(), scene->getPanelItemTypes(), QString());
    else
        qDebug() << "PanelScene device is not changed device.";
}

namespace {
// Either pointer may be null here, so each is tested before its address is read.
void logOtherDevice(const std::shared_ptr<Model::Device>& active, const std::shared_ptr<Model::Device>& device)
{
    if (active)
        qDebug() << "Active device ip is:" << active->getIPAddress();
    if (device)
        qDebug() << "Load device ip is:" << device->getIPAddress();
}
} // namespace

// Shared by the power status and genlock signals. It has no page test, so the scene is redrawn in
// the background too. Two null pointers also count as equal; the scene is then redrawn as it
// stands.
void BraskelCenterWidgetPrivate::slotRedrawWhenActive(std::weak_ptr<Model::Device> weak)
{
    const auto active = Model::object_brige::instance()->activeDevice();
    const auto device = weak.lock();
    if (active == device)
        scene->redrawScene();
    else
        logOtherDevice(active, device);
}

void BraskelCenterWidgetPrivate::slotUpdateGenlockStatus(std::weak_ptr<Model::Device> weak)
{
    if (!pageIsCurrent())
        return;
    const auto active = Model::object_brige::instance()->activeDevice();
    const auto device = weak.lock();
    // If there is no active device and the given one has expired, both are null and equal, and
    // genlockText() empties the label.
    if (active == device)
        lblSyncStatusValue->setText(genlockText(device));
    else
        logOtherDevice(active, device);
}

// Leaves for the diagnostics mode only if checkNextStep() agrees; that call has already told the
// user the reason when it refuses.
void BraskelCenterWidgetPrivate::slotSwitchDiagnosticsMode()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !checkNextStep())
        return;
    // Set before the switch, so that the flag is already on the device when the new mode is
    // activated.
    device->setDeviceDiagnosticsMode(true);
    Core::ModeManager::activateMode(Zelk::Utils::Id("Brimsk"));
}

// Tells whether the active device is ready for the next mode. A missing device gives false without
// a message; the other refusals show one.
bool BraskelCenterWidgetPrivate::checkNextStep()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return false;
    // Shows the text and returns false, so a check can refuse in one statement. The text arrives
    // untranslated: QT_TRANSLATE_NOOP only marks it for the translation tools, and the lookup here
    // must use the same context.
    auto refuse = [](const char* text) {
        Zelk::Widgets::FramelessMessageBox::warning(
            Core::ICore::mainWindow(),
            QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", "Waring"),
            QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", text), QMessageBox::Ok,
            QMessageBox::NoButton);
        return false;
    };
    if (!device->getDeviceOnlineFlag())
        return refuse(QT_TRANSLATE_NOOP("Braskel::Internal::BraskelCenterWidgetPrivate",
                                        "The device is offline, unable to proceed to the next step!"));
    // An enabled MVR stands in for an output: one input, no output and MVR on passes, while no
    // input is refused in any case.
    if (device->getInputs().empty() || (device->getOutputs().empty() && !device->getMVREnabled()))
        return refuse(QT_TRANSLATE_NOOP("Braskel::Internal::BraskelCenterWidgetPrivate",
                                        "Please add at least one input and one output!"));
    return true;
}

// Shows the tip centred above the given scene rectangle. One tip is created on first use and then
// reused with new text.
void BraskelCenterWidgetPrivate::slotShowPowerTips(const QString& text, const QRectF& rect)
{
    if (!powerTip)
        powerTip = new PopBackgroundWidget;
    // The fixed size has to be set before the position is worked out, which reads the width and
    // height.
    powerTip->setFixedSize(200, 80);
    powerTip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QPoint corner(int(rect.topLeft().x()), int(rect.topLeft().y()));
    const QPoint global = devicePanelView->mapToGlobal(devicePanelView->mapFromScene(corner));
    // With the corner at global (500, 400) and a rectangle 60 wide, x is 500 - 100 + 30 = 430, so
    // the 200 wide tip is centred on 530, the middle of the rectangle. y is 400 - 80 = 320, which
    // puts its lower edge at the rectangle's top. The width is taken in scene units, so this holds
    // for an unscaled view.
    const int x = qRound(global.x() - powerTip->width() / 2 + rect.width() * 0.5);
    const int y = global.y() - powerTip->height();
    powerTip->setText(text);
    powerTip->move(x, y);
    powerTip->show();
}

} // namespace Internal
} // namespace Braskel

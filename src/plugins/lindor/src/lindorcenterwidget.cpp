/*
 * Shows the inputs of the active device as tiles above a bar that names, describes and changes the
 * first selected input. Signals from the device hub and the device list lead to initInputItems,
 * which refills the tiles, or to slot_SelectedInputChanged, which refills the bar. While the page
 * is not shown most of these slots do nothing, and enterWindow catches up with a full rebuild.
 * Choosing a preset computes one timing, sends it to the selected inputs whose connector can carry
 * it, and waits for the device while events go on being processed.
 */
#include "lindorcenterwidget.h"

#include "inputitempushbutton.h"
#include "inputtiming.h"
#include "lindorhelpers.h"
#include "lindorplugin.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>

#include <korvoutils/icon.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/formatresolutionlabel.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/waitingdialog.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>

#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Lindor {
namespace Internal {

namespace {

const char kPropertyPopup[] = "Korvo.PropertyPopup";

// Null while no such command is registered, so callers test the result before using the icon or
// the signal.
QAction* propertyPopupAction()
{
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(kPropertyPopup);
    return command ? command->action() : nullptr;
}

// The layout is created without a parent; the caller passes it to addLayout, which takes it over.
// The stretch pushes the caption to the top and the value to the bottom.
QVBoxLayout* captionColumn(QLabel* caption, QWidget* value)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 20, 10, 30);
    column->addWidget(caption);
    column->addStretch();
    column->addWidget(value);
    return column;
}

QLabel* caption(QWidget* parent, int width)
{
    auto* label = new QLabel(parent);
    label->setProperty("StaticLable", true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedWidth(width);
    return label;
}

} // namespace

// The widgets must exist before createConnects, which connects the signals of the name field and
// the buttons.
LindorCenterWidget::LindorCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Lindor.Central", parent)
{
    createWidgets();
    createConnects();
}

// The preset dialog is created without a parent, so Qt does not delete it with this widget.
// deleteLater lets events already under way in the dialog finish first.
LindorCenterWidget::~LindorCenterWidget()
{
    if (m_presetDialog) {
        m_presetDialog->deleteLater();
        m_presetDialog = nullptr;
    }
}

// Builds the fixed frame of the page only. The tiles are added later by initInputItems, as many as
// the device needs.
void LindorCenterWidget::createWidgets()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_AcceptTouchEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAttribute(Qt::WA_AcceptTouchEvents);
    m_tilesFrame = new QFrame;
    m_tilesFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tileLayout = new Zelk::Utils::FlowLayout(m_tilesFrame, 0, 16, 18);
    m_tileLayout->setContentsMargins(28, 24, 28, 16);
    m_scrollArea->setWidget(m_tilesFrame);
    // This layout sits on the scroll area itself and not on the tiles frame, so the hint stays
    // centred and does not scroll with the tiles.
    auto* emptyLayout = new QVBoxLayout(m_scrollArea);
    m_emptyState = new QToolButton(m_scrollArea);
    // Disabled because the button serves only as an icon with text beneath it and must not react
    // to clicks.
    m_emptyState->setEnabled(false);
    m_emptyState->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_emptyState->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_input_2x"), QString()));
    m_emptyState->setIconSize(QSize(45, 60));
    emptyLayout->addStretch();
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignCenter);
    emptyLayout->addStretch();
    layout->addWidget(m_scrollArea);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setProperty("DeviceFunctionLine", true);
    layout->addWidget(line);

    m_bar = new QWidget(this);
    m_bar->setProperty("DeviceFunctionFrame", true);
    m_bar->setFixedHeight(100);
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(10);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->setContentsMargins(10, 0, 10, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(5);
    m_nameCaption = new QLabel(m_bar);
    m_nameCaption->setProperty("StaticLable", true);
    m_nameCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameCaption->setFixedWidth(50);
    m_nameEdit = new Korvo::Widgets::FixedBitLineEditEx(m_bar);
    // Restricts which characters can be typed but not how many; the length limit is applied by
    // isValidInputName when editing ends.
    m_nameEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9a-zA-Z\\s_\\-\\x4e00-\\x9fa5]+")), m_nameEdit));
    m_nameEdit->setProperty("DeviceFunctionNameLalbe", true);
    m_nameEdit->setAlignment(Qt::AlignCenter);
    m_nameEdit->setMaximumWidth(150);
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    nameRow->addWidget(m_nameCaption);
    nameRow->addSpacing(10);
    nameRow->addWidget(m_nameEdit, 0, Qt::AlignCenter);
    nameColumn->addStretch();
    nameColumn->addLayout(nameRow);
    nameColumn->addStretch();
    bar->addLayout(nameColumn);

    auto* separator = new QFrame(m_bar);
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedWidth(1);
    separator->setProperty("DeviceFunctionLine", true);
    bar->addWidget(separator);

    m_resolutionCaption = caption(m_bar, 150);
    m_resolutionValue = new QLabel(m_bar);
    m_resolutionValue->setProperty("ResolutionLabel", true);
    m_resolutionValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_resolutionValue->setFixedWidth(150);
    bar->addLayout(captionColumn(m_resolutionCaption, m_resolutionValue));

    m_presetCaption = caption(m_bar, 150);
    m_presetButton = new QToolButton(m_bar);
    m_presetButton->setProperty("FunctionPresupposePushButton", true);
    m_presetButton->setFixedSize(180, 38);
    // The menu stays empty here. A click arrives at slot_ButtonPresetResolutionClicked, which
    // opens the dialog instead. The bar is the menu's parent because setMenu does not take
    // ownership.
    m_presetButton->setMenu(new QMenu(m_bar));
    bar->addLayout(captionColumn(m_presetCaption, m_presetButton));

    m_refreshButton = new QPushButton(m_bar);
    m_refreshButton->setProperty("FunctionRefreshPushButton", true);
    // The caption here has no text and only takes up the space, which puts the button level with
    // the values of the neighbouring columns.
    bar->addLayout(captionColumn(caption(m_bar, 150), m_refreshButton));
    bar->addStretch();

    auto* propertiesColumn = new QVBoxLayout;
    propertiesColumn->setContentsMargins(5, 15, 30, 10);
    m_propertiesButton = new QToolButton(m_bar);
    m_propertiesButton->setProperty("ActionToolButton", true);
    m_propertiesButton->setIconSize(QSize(20, 20));
    m_propertiesButton->setMaximumWidth(130);
    if (QAction* action = propertyPopupAction()) {
        m_propertiesButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_propertiesButton->setIcon(action->icon());
    }
    // slot_ButtonPropertySettingClicked tests the same mode again, so the pop-up is not opened
    // from here even if the slot is called another way.
    if (Core::ICore::isScreenExtendedMode())
        m_propertiesButton->hide();
    propertiesColumn->addStretch();
    propertiesColumn->addWidget(m_propertiesButton);
    propertiesColumn->addStretch();
    bar->addLayout(propertiesColumn);
    layout->addWidget(m_bar);

    retranslateUi();
}

// The hub reports device and selection changes, the device list reports changes to the inputs.
// Connections to single inputs and their connectors are not made here but in initInputItems, since
// they change with the device.
void LindorCenterWidget::createConnects()
{
    Model::object_brige* hub = Model::object_brige::instance();
    Model::DeviceList* list = Model::DeviceList::instance();
    connect(hub, &Model::object_brige::signal_deviceChangedBegin, this, &LindorCenterWidget::slot_ActiveDeviceChangedBegin);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &LindorCenterWidget::slot_ActiveDeviceChanged);
    connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &LindorCenterWidget::slot_DeviceModelChanged);
    connect(hub, &Model::object_brige::signal_SlotOnlineStateChanged, this, &LindorCenterWidget::slot_SlotOnlineStateChanged);
    connect(list, &Model::DeviceList::signalDeviceInputAdded, this, &LindorCenterWidget::slot_DeviceInputAdded);
    connect(list, &Model::DeviceList::signalDeviceInputRemoved, this, &LindorCenterWidget::slot_DeviceInputRemoved);
    connect(hub, &Model::object_brige::signal_selectedInputsChanged, this, &LindorCenterWidget::slot_SelectedInputChanged);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &LindorCenterWidget::slot_LineEditInputNameEditingFinished,
            Qt::UniqueConnection);
    connect(m_presetButton, &QToolButton::clicked, this, &LindorCenterWidget::slot_ButtonPresetResolutionClicked);
    connect(m_refreshButton, &QPushButton::clicked, this, &LindorCenterWidget::slot_ButtonRefreshClicked);
    connect(m_propertiesButton, &QToolButton::clicked, this, &LindorCenterWidget::slot_ButtonPropertySettingClicked);
}

// Slots that redraw ask this first. An update dropped because of it is not lost, since enterWindow
// rebuilds everything from the model.
bool LindorCenterWidget::modeGuard() const
{
    return inputModeShown(isLevave());
}

bool LindorCenterWidget::eventFilter(QObject* watched, QEvent* event)
{
    return ICenterWidget::eventFilter(watched, event);
}

void LindorCenterWidget::hideEvent(QHideEvent* event)
{
    ICenterWidget::hideEvent(event);
    // The dialog is a window of its own, so hiding this page would otherwise leave it on the
    // screen.
    if (m_presetDialog && !m_presetDialog->isHidden())
        m_presetDialog->hide();
}

void LindorCenterWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    // Deferred to the next turn of the event loop, so the rebuild runs after the current event has
    // been handled. With this object as context the call is dropped if the widget is destroyed
    // first.
    QTimer::singleShot(0, this, &LindorCenterWidget::initInputItems);
}

void LindorCenterWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
}

QRect LindorCenterWidget::getMaskRect()
{
    return rect();
}

// isHidden reports only whether a tile was hidden itself. The tiles in use therefore count even
// while the page around them is not on screen, which isVisible would deny.
QList<InputItemPushButton*> LindorCenterWidget::visibleTiles() const
{
    QList<InputItemPushButton*> shown;
    for (InputItemPushButton* tile : m_tiles)
        if (!tile->isHidden())
            shown.append(tile);
    return shown;
}

// Rebuilds the page from the model and may be called at any time and repeatedly. Everything is
// hidden first, then the tiles needed are shown again, and finally the selection is settled, which
// fills the bar. Without an active device the method ends early with the hint shown and the bar's
// controls disabled.
void LindorCenterWidget::initInputItems()
{
    qDebug().noquote() << Q_FUNC_INFO << "init Input Item";
    clearuidata();
    m_emptyState->setVisible(false);
    for (InputItemPushButton* tile : qAsConst(m_tiles))
        tile->setVisible(false);
    Model::object_brige* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device) {
        m_emptyState->setVisible(true);
        setEnable(false);
        return;
    }
    const QList<Model::weak_RInput> inputs = onlineInputsByKey(device);
    const int n = inputs.size();
    // Tiles are kept and reused, so the list only grows. With 5 tiles and 3 inputs, 3 are shown
    // and 2 stay hidden; a device with 7 inputs then adds 2 more.
    for (int i = m_tiles.size(); i < n; ++i) {
        auto* tile = new InputItemPushButton(m_tilesFrame);
        m_tileLayout->addWidget(tile);
        m_tiles.append(tile);
    }
    for (int i = 0; i < n && i < m_tiles.size(); ++i) {
        const Model::weak_RInput& input = inputs.at(i);
        m_tiles.at(i)->setVisible(true);
        m_tiles.at(i)->setInput(0, input->getKeyNo());
        // The same inputs come by here at each rebuild. Without the unique flag the connections
        // would pile up and a single change would run the slot several times.
        connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &LindorCenterWidget::slot_InputModelChanged,
                Qt::UniqueConnection);
        // A signal change on a connector refreshes the bar, so the current resolution follows the
        // source without a rebuild of the tiles.
        for (const auto& connector : input->getConnectors())
            if (connector)
                connect(connector.get(), &Model::Connector::signal_connectorSignalChanged, this,
                        &LindorCenterWidget::slot_SelectedInputChanged, Qt::UniqueConnection);
    }
    // A device that has inputs should not be left without a selection, so the first one is chosen.
    // This looks at getInputs and not at the list of tiles, and the hint appears only when the
    // device has no inputs at all.
    if (hub->selectedInputs().empty()) {
        const auto all = device->getInputs();
        if (all.isEmpty())
            m_emptyState->setVisible(true);
        else
            hub->appendSelectedInput(all.first());
    } else {
        // The selection itself is unchanged, but the tiles were just refilled. Sending the signal
        // makes slot_SelectedInputChanged mark the right tile and refill the bar; the hub's other
        // listeners hear it too.
        emit hub->signal_selectedInputsChanged();
    }
    // The selection is asked for again because the lines above may have just filled it.
    setEnable(!hub->selectedInputs().empty());
}

// Also called at the end of createWidgets to set the first texts. Values that consist of figures,
// such as a matched preset or the resolution of an active input, hold no words to translate and
// are left alone.
void LindorCenterWidget::retranslateUi()
{
    const auto selection = Model::object_brige::instance()->selectedInputs();
    if (!selection.empty()) {
        if (!m_presetMatched)
            m_presetButton->setText(tr("Custom"));
        const Model::weak_RInput first = selection.front();
        if (first && !first->isActive())
            m_resolutionValue->setText(tr("No Signal"));
    } else {
        m_presetButton->setText(tr("Please choose"));
    }
    m_emptyState->setText(tr("No input source, please add input card to device page"));
    m_nameCaption->setText(tr("Name"));
    m_resolutionCaption->setText(tr("Current resolution"));
    m_presetCaption->setText(tr("Preset resolution"));
    m_refreshButton->setText(tr("Refresh"));
    if (propertyPopupAction()) {
        const QString properties = QCoreApplication::translate("Core", "Properties");
        m_propertiesButton->setText(properties);
        m_propertiesButton->setToolTip(properties
                                       + QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
    }
    for (InputItemPushButton* tile : visibleTiles())
        tile->retranslateUi();
}

// Fills the bar from the first selected input, however many are selected, and marks its tile by
// making it flat. It also runs when a connector's signal or an input's model changes, so it reads
// everything anew and relies on nothing it displayed earlier.
void LindorCenterWidget::slot_SelectedInputChanged()
{
    if (!modeGuard())
        return;
    // Cleared before the early returns below, so that retranslateUi does not treat the preset of
    // an earlier input as still valid.
    m_presetMatched = false;
    Model::object_brige* hub = Model::object_brige::instance();
    const auto selection = hub->selectedInputs();
    const bool any = !selection.empty();
    m_nameEdit->setEnabled(any);
    m_resolutionValue->setEnabled(any);
    m_presetButton->setEnabled(any);
    m_refreshButton->setEnabled(any);
    for (InputItemPushButton* tile : qAsConst(m_tiles))
        tile->setFlat(false);
    if (!any) {
        qDebug().noquote() << "There is no selected input";
        m_nameEdit->setText(QString());
        m_nameEdit->setToolTip(QString());
        m_resolutionValue->setText(QString());
        m_presetButton->setText(tr("Please choose"));
        return;
    }
    const Model::weak_RInput input = selection.front();
    if (!input)
        return;
    m_nameEdit->setText(input->getName());
    setInputNameToolTip();
    qDebug().noquote() << "The selected input status:" << input->isActive();
    // The current resolution is what the input receives, while the preset further down is compared
    // with what it is configured for. An input set to 1920x1080 that receives 1280x720 shows the
    // latter here and can still match the 1920x1080 preset.
    if (input->isActive())
        m_resolutionValue->setText(Korvo::Widgets::formatResolutionLabel(
            input->getActualFrameRate(), input->getActualRefreshRate(), input->getIsInterlacing()));
    else
        m_resolutionValue->setText(tr("No Signal"));
    Model::s_ConnectorInfo info;
    if (!inputConnectorInfo(input, info)) {
        qDebug().noquote() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    const QSize configured = input->getFrameRate();
    const float rate = input->getRefreshRate();
    for (const auto& preset : info.standards) {
        // Size and rate must be exactly equal: 1920x1080 at 59.94 does not match a preset at 60,
        // and the button then reads Custom.
        if (preset.width == configured.width() && preset.height == configured.height() && preset.rate == rate) {
            m_presetMatched = true;
            break;
        }
    }
    m_presetButton->setText(m_presetMatched ? Korvo::Widgets::formatResolutionLabel(configured, rate, false) : tr("Custom"));
    // Replaces the general enabling done above: an input whose EDID may not be set offers no
    // presets, even though it is selected.
    m_presetButton->setEnabled(input->isAllowSetEDID());
    for (InputItemPushButton* tile : qAsConst(m_tiles)) {
        if (tile->ioType() == int(input->getType()) && tile->keyNo() == input->getKeyNo()) {
            tile->setFlat(true);
            break;
        }
    }
}

// A tooltip is given only when the name does not fit the field. The text width is measured in the
// field's own font, and a name exactly as wide as the field already counts as too long.
void LindorCenterWidget::setInputNameToolTip()
{
    const QString text = m_nameEdit->text().trimmed();
    const int width = QFontMetrics(m_nameEdit->font()).horizontalAdvance(text);
    m_nameEdit->setToolTip(width < m_nameEdit->width() ? QString() : plainToolTip(text));
}

// Switches the whole bar according to whether a device is active. Qt keeps the state of children
// that were disabled individually, so enabling the bar does not undo what setEnable or
// slot_SelectedInputChanged decided for a single control.
void LindorCenterWidget::clearuidata()
{
    if (!Model::object_brige::instance()->activeDevice()) {
        m_nameEdit->setText(QString());
        m_bar->setEnabled(false);
    } else {
        m_bar->setEnabled(true);
    }
}

void LindorCenterWidget::setEnable(bool bEnable)
{
    m_nameCaption->setEnabled(bEnable);
    m_nameEdit->setEnabled(bEnable);
    m_resolutionValue->setEnabled(bEnable);
    m_resolutionCaption->setEnabled(bEnable);
    m_presetCaption->setEnabled(bEnable);
    m_refreshButton->setEnabled(bEnable);
    m_propertiesButton->setEnabled(bEnable);
    const Model::weak_RInput first = firstSelectedInput();
    // With a selection, the preset button also needs a first input that allows its EDID to be set;
    // a null first input leaves it disabled.
    if (!Model::object_brige::instance()->selectedInputs().empty())
        m_presetButton->setEnabled(bEnable && first && first->isAllowSetEDID());
    else
        m_presetButton->setEnabled(bEnable);
}

// The whole name has to match, with 1 to 32 characters: 32 letters pass, 33 do not, and neither
// does an empty name. The pattern object is static so that it is built only once.
bool LindorCenterWidget::isValidInputName(const QString& name)
{
    static const QRegExp rule(QStringLiteral("[\\-\\s0-9A-Za-z_\\x4e00-\\x9fa5]{1,32}"), Qt::CaseSensitive);
    return rule.exactMatch(name);
}

// Renames the first selected input. The checks run from cheap to costly: empty, unchanged,
// malformed, already taken on the device, and only then the update itself. A refused name is
// replaced by the current one, so the field does not keep a name the device does not have.
void LindorCenterWidget::slot_LineEditInputNameEditingFinished()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    const QString name = m_nameEdit->text().trimmed();
    const QString current = input->getName();
    // Text made only of spaces passes the validator and becomes empty through trimming; it is put
    // back without a message.
    if (name.isEmpty()) {
        m_nameEdit->setText(current);
        return;
    }
    // Leaving the field without an edit also ends here, so no update is sent and the check for
    // existing names does not run into the input's own name.
    if (name == current || m_nameEdit->showsCut(current))
        return;
    if (!isValidInputName(name)) {
        m_nameEdit->setText(current);
        setInputNameToolTip();
        return;
    }
    const auto device = Model::object_brige::instance()->activeDevice();
    Tarvik::DeviceControler controler(device);
    if (controler.isInputExist(name)) {
        m_nameEdit->setText(current);
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("The input name [%1] already exists!").arg(name),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // Names are unique on a device: only the current input takes the new name, even when
    // several inputs are selected.
    Tarvik::InputParameters map;
    map[Model::Input::Name] = name;
    if (!Tarvik::InputControl(input.data()).updateGernalProperty(map)) {
        // The field shows the name the device kept before the box takes the focus: leaving
        // it then is no second rename.
        m_nameEdit->setText(input->getName());
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Fail to modify the input name."),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    relabelInput(device, input, false);
}

// Reads the connectors of all selected inputs again, then the general properties of the first
// active one only. The reads are made for an offline device as well; just the waiting dialog is
// left out.
void LindorCenterWidget::slot_ButtonRefreshClicked()
{
    const auto selection = Model::object_brige::instance()->selectedInputs();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (selection.empty() || !device)
        return;
    QPointer<LindorCenterWidget> self(this);
    auto* dialog = new Korvo::Widgets::WaitingDialog(this);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (device->getDeviceOnlineFlag())
        dialog->showWaitingDialog(tr("Updating input data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
    Tarvik::DeviceControler(device).readInputConnectorInfo(selection);
    for (const auto& input : selection) {
        if (input && input->isActive()) {
            Tarvik::InputParameters map;
            // The current interlace flag is passed along as the value for the InterlaceRead key.
            map[Model::Input::InterlaceRead] = input->getIsInterlacing();
            Tarvik::InputControl(input.data()).readGernalProperty(map);
            break;
        }
    }
    dialog->hideWaitingDialog();
    dialog->deleteLater();
}

void LindorCenterWidget::slot_ButtonPropertySettingClicked()
{
    Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance();
    auto* mode = manager ? qobject_cast<LindorMode*>(manager->findMode("Lindor")) : nullptr;
    if (Core::ICore::isScreenExtendedMode())
        return;
    if (mode)
        mode->propertyPopupSubWidget();
    // The signal is emitted directly instead of calling trigger, which would do nothing while the
    // action is disabled.
    if (QAction* action = propertyPopupAction())
        emit action->triggered(false);
}

// Places the dialog 10 pixels above the button and then pushes it back inside the desktop. For a
// button at (1800, 900), a dialog of 400x300 and a desktop of 1920x1080, the first position is
// (1800, 590); the right edge 2199 is moved to 1919, which gives (1520, 590).
QPoint LindorCenterWidget::presetDialogPosition(const QPoint& buttonTopLeft, const QSize& dialogSize, const QRect& desktop)
{
    QRect r(QPoint(buttonTopLeft.x(), buttonTopLeft.y() - dialogSize.height() - 10), dialogSize);
    if (!desktop.contains(r)) {
        if (r.top() < desktop.top())
            r.moveTop(desktop.top());
        if (r.right() > desktop.right())
            r.moveRight(desktop.right());
        // Tested after the right edge on purpose: a dialog wider than the desktop ends up with its
        // left edge visible and runs over on the right.
        if (r.left() < desktop.left())
            r.moveLeft(desktop.left());
    }
    return r.topLeft();
}

void LindorCenterWidget::slot_ButtonPresetResolutionClicked()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // Created at the first click and kept for later ones, so the connection is made only once.
    // Having no parent, it must be hidden in hideEvent and deleted in the destructor.
    if (!m_presetDialog) {
        m_presetDialog = new Korvo::Widgets::PresupposeDialolg(Model::CardInput, nullptr);
        connect(m_presetDialog.data(), &Korvo::Widgets::PresupposeDialolg::signal_SelectPresuppose, this,
                &LindorCenterWidget::slot_SelectPresuppose);
    }
    // Kept on the whole desktop, whichever screen the button is on.
    const QPoint global = m_presetButton->mapToGlobal(QPoint(0, 0));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle starts at the button and is as large as the dialog. The
    // position above it is then moved down to the button's own corner.
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(global, m_presetDialog->size());
    const QPoint position = presetDialogPosition(global, m_presetDialog->size(), desktop);
    const Zelk::VESA::s_DMTSchemaData timing = input->getFrameTiming();
    Model::s_ConnectorInfo info;
    if (!inputConnectorInfo(input, info)) {
        qDebug().noquote() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_presetDialog->setCurVESAResolutionRatio(Model::ConnectorType(info.connectorType), info.standards);
    m_presetDialog->setCurrentSelect(QSize(int(timing.hActive), int(timing.vActive)), timing.refreshRate);
    // Moved before it is shown, so the dialog does not appear at its old place first.
    m_presetDialog->move(position);
    m_presetDialog->showNormal();
    m_presetDialog->setFocus(Qt::OtherFocusReason);
}

// Runs in three stages: compute one timing, check and send it input by input, then wait for the
// connectors to report it. m_waiting is set for the whole time, and each return after that point
// has to go through done, or later choices would be refused for good.
void LindorCenterWidget::slot_SelectPresuppose(QSize frameRate, float fRefreshRate)
{
    Model::object_brige* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    const auto selection = hub->selectedInputs();
    if (!device || selection.empty())
        return;
    // The wait pumps events: a second choice arriving meanwhile is refused.
    if (m_waiting) {
        qWarning().noquote() << Q_FUNC_INFO << "a timing is still being applied";
        return;
    }
    m_waiting = true;
    // Events handled during the wait may delete this widget. The pointer then becomes null, which
    // both ends the wait and keeps done from writing to a member that no longer exists.
    QPointer<LindorCenterWidget> self(this);
    // The user sees the wait begin before anything goes out; an offline device is not
    // waited for, and its dialog never shows.
    const bool online = device->getDeviceOnlineFlag();
    // The dialog is a child of this widget and goes with it, so it is held by a guarded pointer as
    // well.
    QPointer<Korvo::Widgets::WaitingDialog> dialog = new Korvo::Widgets::WaitingDialog(this);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (online)
        dialog->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    const auto done = [&] {
        if (dialog) {
            dialog->hideWaitingDialog();
            dialog->deleteLater();
        }
        if (self)
            m_waiting = false;
    };
    // Every chosen input gets the one timing made from the first input's stored timing.
    const Model::weak_RInput first = selection.front();
    // calcDMTSchemaData keeps the clock, polarities and borders of this timing, so those values of
    // the first input reach the other selected inputs too.
    Zelk::VESA::s_DMTSchemaData timing = first ? first->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
    if (!first || !calcDMTSchemaData(timing, frameRate, fRefreshRate)) {
        qWarning().noquote() << Q_FUNC_INFO << "no timing for" << frameRate << fRefreshRate;
        done();
        return;
    }
    // ConnectorWait::run takes vectors, and a fixed list also keeps the loop independent of later
    // changes to the selection.
    const std::vector<Model::weak_RInput> inputs(selection.begin(), selection.end());
    ConnectorWait wait;
    std::vector<Model::weak_RInput> sent;
    bool warned = false;
    bool unreadWarned = false;
    for (const auto& input : inputs) {
        if (!input)
            continue;
        Model::s_ConnectorInfo info;
        if (!inputConnectorInfo(input, info)) {
            // Without the connector's limits the timing cannot be checked: nothing goes out.
            qWarning().noquote() << Q_FUNC_INFO << "get current ConnectorInfo error!" << input->getName();
            if (!unreadWarned)
                showTimingRefusal(this, tr("The connector information of the input cannot be read, so the "
                                           "resolution is not sent."),
                                  plainToolTip(input->getName()));
            unreadWarned = true;
            continue;
        }
        // Each input is checked against its own connector, so one may be refused while the next is
        // sent. Totals of 4400 x 2250 at 60 make 594000000; a maximum of 340000000 refuses that,
        // and a maximum of 600000000 lets it pass.
        quint64 bandwidth = 0;
        if (!checkBandwidth(timing.hTotal, timing.vTotal, timing.refreshRate, info.maxBand, &bandwidth)) {
            // Nothing goes out: the timing does not fit this input's connector.
            qWarning().noquote() << Q_FUNC_INFO << "The bandwidth exceeded the max bandwidth limit!"
                                 << bandwidthDetails(info.maxBand, bandwidth);
            // One message is enough for the whole choice; further refused inputs are only written
            // to the log.
            if (!warned)
                showBandwidthTip(this, info.maxBand, bandwidth);
            warned = true;
            continue;
        }
        // Must come before the update below: the snapshot has to hold the signal from before the
        // new timing, otherwise run could miss the change and use up all its rounds.
        wait.addInput(input);
        sent.push_back(input);
        Tarvik::InputParameters map;
        map[Model::Input::FrameTiming] = timing;
        // A failed update is only logged. The input stays in the wait, and the remaining inputs
        // still get their timing.
        if (!Tarvik::InputControl(input.data()).updateFrameTimingData(map))
            qDebug().noquote() << "Update input EDID failed ";
    }
    // The result is not evaluated, since the dialog closes the same way whether the connectors
    // changed, the rounds ran out or a read failed. Only inputs that were sent a timing are read.
    if (!wait.isEmpty() && online)
        wait.run(sent, [&self] { return !self.isNull(); });
    done();
}

// Refreshes the tile of the input that sent the signal, found by type and key number. A direct
// call has no sender and skips that step. The bar is refilled in both cases, because the changed
// input may be the selected one.
void LindorCenterWidget::slot_InputModelChanged()
{
    if (isLevave())
        return;
    auto* input = qobject_cast<Model::Input*>(sender());
    if (input) {
        for (InputItemPushButton* tile : qAsConst(m_tiles)) {
            if (tile->ioType() == int(input->getType()) && tile->keyNo() == input->getKeyNo()) {
                tile->setInput(tile->ioType(), tile->keyNo());
                break;
            }
        }
    }
    slot_SelectedInputChanged();
}

// Relies on activeDevice still returning the device being left. Its inputs are disconnected so
// that their later changes no longer reach this page; initInputItems connects those of the next
// device.
void LindorCenterWidget::slot_ActiveDeviceChangedBegin()
{
    if (isLevave())
        return;
    disconnectDeviceInputs(Model::object_brige::instance()->activeDevice(), this);
}

void LindorCenterWidget::slot_ActiveDeviceChanged()
{
    if (modeGuard())
        initInputItems();
}

void LindorCenterWidget::slot_DeviceModelChanged(std::weak_ptr<Model::Device> pDevice)
{
    Q_UNUSED(pDevice)
    if (modeGuard())
        initInputItems();
}

void LindorCenterWidget::slot_DeviceInputAdded(std::weak_ptr<Model::Device> pDevice, Model::weak_RInput pInput)
{
    Q_UNUSED(pDevice)
    Q_UNUSED(pInput)
    if (modeGuard())
        initInputItems();
}

void LindorCenterWidget::slot_DeviceInputRemoved(std::weak_ptr<Model::Device> pDevice, Model::Input* pInput)
{
    Q_UNUSED(pDevice)
    Q_UNUSED(pInput)
    if (modeGuard())
        initInputItems();
}

void LindorCenterWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    if (isLevave() || slot.expired() || !modeGuard())
        return;
    // Deferred like the rebuild in enterWindow, so the model is read only after the handling of
    // the state change has returned.
    QTimer::singleShot(0, this, &LindorCenterWidget::initInputItems);
}

// Tiles kept in reserve are passed over, so only those that stand for an input have their picture
// updated.
void LindorCenterWidget::updateInputVideo()
{
    if (!modeGuard())
        return;
    for (InputItemPushButton* tile : visibleTiles())
        tile->updateInputVideo();
}

} // namespace Internal
} // namespace Lindor

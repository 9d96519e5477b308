/*
 * Shows the online outputs of the active device as tiles, with a function bar below for the name,
 * resolution and presets of the selected output. Model signals lead to refreshOutputItems, which
 * rebuilds the tiles and settles the selection; the selection signal then leads to
 * slot_SelectedOutputChanged, which fills the bar. Edits go the other way: a rename is sent to the
 * first selected output, while a preset becomes a timing that is sent to the whole selection. The
 * selection itself lives in the shared object_brige instance, so the slots read it afresh instead
 * of keeping a copy. Most change signals are ignored while the page is out of view, and
 * enterWindow catches up with a refresh.
 */
#include "selvanecenterwidget.h"

#include "outputhelpers.h"
#include "outputitempushbutton.h"

#include <coreplugin/icore.h>
#include <korvoutils/icon.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/resolutionformat.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDebug>
#include <QDesktopWidget>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace Selvane {
namespace Internal {

namespace {

const char kCentralId[] = "Selvane.Central";

// The property is set to true as a dynamic property that a style sheet can select on, so its name
// has to match the selector exactly, spelling included.
QLabel* caption(QWidget* parent, const char* property, Qt::Alignment alignment, int width)
{
    auto* label = new QLabel(parent);
    label->setProperty(property, true);
    label->setAlignment(alignment);
    label->setFixedWidth(width);
    return label;
}

QFrame* line(QWidget* parent, bool horizontal)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    if (horizontal)
        frame->setFixedHeight(1);
    else
        frame->setFixedWidth(1);
    frame->setProperty("DeviceFunctionLine", true);
    return frame;
}

// References without an object are left out here, which lets the sort and refreshOutputItems
// dereference the result without another check. Outputs with keys 3, 1 and 2, of which 1 is
// offline, come back as 2, 3; equal keys keep the device's order.
QList<Model::weak_ROutput> onlineOutputs(const Model::Device& device)
{
    QList<Model::weak_ROutput> online;
    for (const auto& ref : device.getOutputs())
        if (ref.data() && ref.data()->getIsOnline())
            online << ref;
    std::stable_sort(online.begin(), online.end(), [](const Model::weak_ROutput& a, const Model::weak_ROutput& b) {
        return a.data()->getKeyNo() < b.data()->getKeyNo();
    });
    return online;
}

} // namespace

SelvaneCenterWidget::SelvaneCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget(kCentralId, parent)
{
    // The widgets must exist before createConnects runs, because it connects signals of the name
    // field and the buttons.
    initUi();
    createConnects();
}

SelvaneCenterWidget::~SelvaneCenterWidget()
{
    // The dialog is created without a parent, so no parent deletes it and it has to be released
    // here.
    if (m_presetDialog)
        m_presetDialog->deleteLater();
}

void SelvaneCenterWidget::initUi()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_StyledBackground);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);

    m_scroll = new QScrollArea(this);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAttribute(Qt::WA_StyledBackground);
    m_scroll->viewport()->installEventFilter(this);
    // This layout sits on the scroll area itself, not on the tile frame, so the placeholder stays
    // centred in the visible area and is not part of the flow of tiles.
    auto* emptyBox = new QVBoxLayout(m_scroll);
    m_emptyButton = new QToolButton(m_scroll);
    m_emptyButton->setEnabled(false);
    m_emptyButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_emptyButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_output_2x"), QString()));
    m_emptyButton->setIconSize(QSize(45, 60));
    emptyBox->addStretch();
    emptyBox->addWidget(m_emptyButton, 0, Qt::AlignCenter);
    emptyBox->addStretch();

    // Created without a parent because setWidget hands the frame over to the scroll area, which
    // then owns it.
    m_tilesFrame = new QFrame;
    m_tilesFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setWidget(m_tilesFrame);
    m_flow = new Zelk::Utils::FlowLayout(m_tilesFrame, 0, 16, 18);
    m_flow->setContentsMargins(28, 24, 28, 16);
    main->addWidget(m_scroll);
    main->addWidget(line(this, true));

    auto* bar = new QWidget(this);
    bar->setFixedHeight(100);
    bar->setProperty("DeviceFunctionFrame", true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->setContentsMargins(10, 0, 10, 0);
    nameColumn->addStretch();
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(5);
    m_nameCaption = caption(bar, "StaticLable", Qt::AlignRight | Qt::AlignVCenter, 50);
    m_nameEdit = new Korvo::Widgets::FixedBitLineEditEx(bar);
    // The validator is a child of the field and goes away with it. It restricts typing only; the
    // finished text is tested again with isValidName before a rename.
    m_nameEdit->setValidator(new QRegExpValidator(QRegExp(nameEditPattern(), Qt::CaseSensitive), m_nameEdit));
    m_nameEdit->setProperty("DeviceFunctionNameLalbe", true);
    m_nameEdit->setAlignment(Qt::AlignCenter);
    m_nameEdit->setMaximumWidth(150);
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    nameRow->addWidget(m_nameCaption);
    nameRow->addSpacing(10);
    nameRow->addWidget(m_nameEdit, 0, Qt::AlignCenter);
    nameColumn->addLayout(nameRow);
    nameColumn->addStretch();
    row->addLayout(nameColumn);
    row->addWidget(line(bar, false));

    auto* current = new QVBoxLayout;
    current->setContentsMargins(0, 20, 10, 30);
    m_currentCaption = caption(bar, "StaticLable", Qt::AlignLeft | Qt::AlignVCenter, 150);
    m_resolutionValue = caption(bar, "ResolutionLabel", Qt::AlignLeft | Qt::AlignVCenter, 150);
    // Plain text keeps Qt from guessing a rich text format from the content of the label.
    m_resolutionValue->setTextFormat(Qt::PlainText);
    current->addWidget(m_currentCaption);
    current->addStretch();
    current->addWidget(m_resolutionValue);
    row->addLayout(current);

    auto* preset = new QVBoxLayout;
    preset->setContentsMargins(0, 20, 10, 30);
    m_presetCaption = caption(bar, "StaticLable", Qt::AlignLeft | Qt::AlignVCenter, 150);
    m_presetButton = new QToolButton(bar);
    m_presetButton->setProperty("FunctionPresupposePushButton", true);
    m_presetButton->setFixedSize(180, 38);
    // The menu gets no entries here; a click on the button leads to
    // slot_ButtonPresetResolutionClicked, which opens the preset dialog.
    m_presetButton->setMenu(new QMenu(m_presetButton));
    preset->addWidget(m_presetCaption);
    preset->addStretch();
    preset->addWidget(m_presetButton);
    row->addLayout(preset);
    row->addStretch();

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(5, 15, 30, 10);
    m_propertyButton = new QToolButton(bar);
    m_propertyButton->setProperty("ActionToolButton", true);
    m_propertyButton->setIconSize(QSize(20, 20));
    m_propertyButton->setMaximumWidth(130);
    m_vpuButton = new QToolButton(bar);
    m_vpuButton->setProperty("ActionToolButton", true);
    m_vpuButton->setMaximumWidth(130);
    actions->addWidget(m_propertyButton);
    actions->addStretch(1);
    actions->addWidget(m_vpuButton);
    actions->addStretch(1);
    row->addLayout(actions);
    // The icon is borrowed from the registered command. When the command or its action does not
    // exist, the button gets no icon here and still works through its own clicked signal.
    if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup")) {
        if (QAction* action = command->action()) {
            m_propertyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
            m_propertyButton->setIcon(action->icon());
        }
    }
    main->addWidget(bar);
    // Texts are set last, since retranslateUi writes to nearly every widget created above. The
    // same method can later be run again for a language change.
    retranslateUi();
}

// Must run once per widget: these connections are not unique, so a second call would make each
// slot run twice per signal.
void SelvaneCenterWidget::createConnects()
{
    auto* hub = Model::object_brige::instance();
    auto* list = Model::DeviceList::instance();
    connect(hub, &Model::object_brige::signal_deviceChangedBegin, this, &SelvaneCenterWidget::slot_ActiveDeviceChangedBegin);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &SelvaneCenterWidget::slot_ActiveDeviceChanged);
    connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &SelvaneCenterWidget::slot_DeviceModelChanged);
    connect(hub, &Model::object_brige::signal_SlotOnlineStateChanged, this,
            &SelvaneCenterWidget::slot_SlotOnlineStateChanged);
    connect(list, &Model::DeviceList::signalDeviceOutputAdded, this, &SelvaneCenterWidget::slot_DeviceOutputAdded);
    connect(list, &Model::DeviceList::signalDeviceOutputRemoved, this, &SelvaneCenterWidget::slot_DeviceOutputRemoved);
    connect(hub, &Model::object_brige::signal_selectedOutputsChanged, this,
            &SelvaneCenterWidget::slot_SelectedOutputChanged);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &SelvaneCenterWidget::slot_LineEditOutputNameEditingFinished);
    connect(m_presetButton, &QToolButton::clicked, this, &SelvaneCenterWidget::slot_ButtonPresetResolutionClicked);
    connect(m_propertyButton, &QToolButton::clicked, this, &SelvaneCenterWidget::slot_ButtonPropertySettingClicked);
    connect(m_vpuButton, &QToolButton::clicked, this, &SelvaneCenterWidget::slot_ButtonVPUSettingClicked);
}

bool SelvaneCenterWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

void SelvaneCenterWidget::hideEvent(QHideEvent* event)
{
    // The dialog is a top-level window of its own and would stay on the screen when this page is
    // hidden.
    if (m_presetDialog && !m_presetDialog->isHidden())
        m_presetDialog->hide();
    ICenterWidget::hideEvent(event);
}

void SelvaneCenterWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    // The refresh runs when control is back in the event loop, after the entering has finished. It
    // does not depend on isInView, unlike the refreshes started by signals, and it is dropped if
    // the widget is destroyed first.
    QTimer::singleShot(0, this, &SelvaneCenterWidget::refreshOutputItems);
}

void SelvaneCenterWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
}

void SelvaneCenterWidget::retranslateUi()
{
    // Only two of the three states of the button have a translated text. With a matched preset the
    // button shows a resolution label set by slot_SelectedOutputChanged, which must not be
    // overwritten here.
    if (Model::object_brige::instance()->selectedOutputs().empty())
        m_presetButton->setText(tr("Please choose"));
    else if (!m_presetMatched)
        m_presetButton->setText(tr("Custom"));
    m_emptyButton->setText(tr("No output source, please add output card to device page"));
    m_nameCaption->setText(tr("Name"));
    m_currentCaption->setText(tr("Current resolution"));
    m_presetCaption->setText(tr("Preset resolution"));
    m_propertyButton->setText(tr("Output Property"));
    m_propertyButton->setToolTip(QCoreApplication::translate("Core", "Properties")
                                 + QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
    m_vpuButton->setText(tr("VPU Setting"));
    for (OutputItemPushButton* tile : visibleTiles())
        tile->retranslateUi();
}

QList<OutputItemPushButton*> SelvaneCenterWidget::visibleTiles() const
{
    QList<OutputItemPushButton*> shown;
    // Tests the explicit hidden flag instead of visibility on screen, so tiles in use are still
    // counted while the whole page is not showing.
    for (OutputItemPushButton* tile : m_tiles)
        if (!tile->isHidden())
            shown << tile;
    return shown;
}

// Hidden tiles are searched too and may still carry an old key. The tiles in use stand at the
// front of the list, so they are found first. Returns null when no tile matches.
OutputItemPushButton* SelvaneCenterWidget::findItem(int type, quint8 keyNo) const
{
    for (OutputItemPushButton* tile : m_tiles)
        if (tile->outputType() == type && tile->keyNo() == keyNo)
            return tile;
    return nullptr;
}

bool SelvaneCenterWidget::isInView() const
{
    return !isLevave() && isOutputModeLive();
}

// Merges a burst of changes into one rebuild: three outputs added before the event loop runs again
// set the flag once and cause a single refresh.
void SelvaneCenterWidget::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // A direct call of refreshOutputItems clears the flag, so the refresh still queued here
        // finds nothing left to do.
        if (!m_refreshPending)
            return;
        refreshOutputItems();
    });
}

void SelvaneCenterWidget::refreshOutputItems()
{
    // Cleared before the work starts, so a change that arrives during the rebuild can schedule
    // another refresh instead of being taken for part of this one.
    m_refreshPending = false;
    ++m_refreshCount;
    resetFunctionBar();
    m_emptyButton->hide();
    // Tiles are hidden and reused, not deleted. All are hidden first because the loop below shows
    // only as many as there are online outputs: with five tiles and three outputs, the last two
    // stay hidden.
    for (OutputItemPushButton* tile : m_tiles)
        tile->hide();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        m_emptyButton->show();
        setFunctionBarEnabled(false);
        return;
    }
    const QList<Model::weak_ROutput> online = onlineOutputs(*device);
    if (online.isEmpty()) {
        m_emptyButton->show();
        setFunctionBarEnabled(false);
        return;
    }
    // The pool only grows, up to the largest number of online outputs seen so far, so the index in
    // the next loop is within range.
    while (m_tiles.size() < online.size()) {
        auto* tile = new OutputItemPushButton(m_tilesFrame);
        m_flow->addWidget(tile);
        m_tiles << tile;
    }
    for (int i = 0; i < online.size(); ++i) {
        Model::Output* output = online.at(i).data();
        m_tiles.at(i)->show();
        m_tiles.at(i)->setOutputKey(Model::IOProperty::OutputKind, output->getKeyNo());
        // The same output passes here on each refresh; without the unique flag every refresh would
        // add one more call of the slot per change.
        connect(output, &Model::IOProperty::signal_ModelChanged, this, &SelvaneCenterWidget::slot_OutputModelChanged,
                Qt::UniqueConnection);
    }
    // The selection: exactly one output, the first tile's when there was none or several.
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedOutputs();
    if (selected.empty()) {
        hub->appendSelectedOutput(online.first());
    } else if (selected.size() == 1) {
        // The selection stays as it is, so nothing else here would announce it. Emitting the
        // signal by hand makes slot_SelectedOutputChanged mark the right tile again and refill the
        // bar that was reset above.
        emit hub->signal_selectedOutputsChanged();
    } else {
        hub->clearOutputList(false);
        hub->appendSelectedOutput(online.first());
    }
    // Asks for the selection again, because the copy taken above does not contain an output
    // appended since.
    setFunctionBarEnabled(!hub->selectedOutputs().empty());
}

void SelvaneCenterWidget::resetFunctionBar()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    const bool usable = device && device->getOutputs().isEmpty();
    if (!usable)
        m_nameEdit->setText(QString());
    for (QWidget* w : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_presetButton),
                       static_cast<QWidget*>(m_vpuButton), static_cast<QWidget*>(m_propertyButton)})
        w->setEnabled(usable);
    // The VPU button appears only for a device whose configuration is found and reports support;
    // with no device or an unknown model ID it is hidden.
    bool vpu = false;
    if (device) {
        const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
        vpu = config && config->vpuSupported;
    }
    m_vpuButton->setVisible(vpu);
}

void SelvaneCenterWidget::setFunctionBarEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_nameCaption),
                       static_cast<QWidget*>(m_resolutionValue), static_cast<QWidget*>(m_currentCaption),
                       static_cast<QWidget*>(m_presetCaption), static_cast<QWidget*>(m_presetButton),
                       static_cast<QWidget*>(m_propertyButton)})
        w->setEnabled(enabled);
    // The preset button needs more than the general state, so it is decided after the loop: it is
    // off without a selection, and otherwise follows whether the first selected output is busy,
    // whatever the argument was.
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    if (selected.empty())
        m_presetButton->setEnabled(false);
    else if (Model::Output* output = selected.front().data())
        m_presetButton->setEnabled(!isOutputBusy(output));
}

void SelvaneCenterWidget::slot_ActiveDeviceChangedBegin()
{
    if (isLevave())
        return;
    if (const auto device = Model::object_brige::instance()->activeDevice())
        for (const auto& ref : device->getOutputs())
            if (ref.data())
                disconnect(ref.data(), &Model::IOProperty::signal_ModelChanged, this, nullptr);
}

void SelvaneCenterWidget::slot_ActiveDeviceChanged()
{
    if (isInView())
        refreshOutputItems();
}

void SelvaneCenterWidget::slot_DeviceModelChanged(std::weak_ptr<Model::Device>)
{
    if (isInView())
        scheduleRefresh();
}

void SelvaneCenterWidget::slot_DeviceOutputAdded(std::weak_ptr<Model::Device>, Model::Output*)
{
    if (isInView())
        scheduleRefresh();
}

void SelvaneCenterWidget::slot_DeviceOutputRemoved(std::weak_ptr<Model::Device>, Model::Output*)
{
    if (isInView())
        scheduleRefresh();
}

void SelvaneCenterWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    // A slot that no longer exists has nothing to show, so its late signal starts no refresh.
    if (!slot.expired() && isInView())
        scheduleRefresh();
}

void SelvaneCenterWidget::slot_OutputModelChanged()
{
    // The output is known only through sender(), so this slot works only when called by a signal;
    // a plain call finds no sender and returns.
    auto* output = qobject_cast<Model::Output*>(sender());
    if (!output)
        return;
    if (OutputItemPushButton* tile = findItem(output->getType(), output->getKeyNo()))
        tile->setOutputKey(output->getType(), output->getKeyNo());
    // The bar is refilled whichever output changed, because the slot reads the current selection
    // itself and does not need to know the sender.
    slot_SelectedOutputChanged();
}

// Shows the selection in the bar and on the tiles. With several outputs selected, only the first
// one supplies the name and resolution and has its tile marked.
void SelvaneCenterWidget::slot_SelectedOutputChanged()
{
    if (isLevave() || !Model::object_brige::instance()->activeDevice() || !isInView())
        return;
    // Reset ahead of the early returns, so that retranslateUi does not take a match of an earlier
    // selection for the present one.
    m_presetMatched = false;
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    for (QWidget* w : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_resolutionValue),
                       static_cast<QWidget*>(m_presetButton)})
        w->setEnabled(!selected.empty());
    // All marks are removed before one is set, which also clears a tile whose output has just left
    // the selection.
    for (OutputItemPushButton* tile : m_tiles)
        tile->setSelected(false);
    if (selected.empty()) {
        m_nameEdit->setText(QString());
        m_nameEdit->setToolTip(QString());
        m_resolutionValue->setText(QString());
        m_presetButton->setText(tr("Please choose"));
        return;
    }
    Model::Output* output = selected.front().data();
    if (!output)
        return;
    m_nameEdit->setText(output->getName());
    m_nameEdit->setEnabled(true);
    updateNameToolTip();
    const QString label = Korvo::Widgets::resolutionString(output->getFrameRate(), output->getRefreshRate(), false);
    m_resolutionValue->setText(label);
    if (OutputItemPushButton* tile = findItem(output->getType(), output->getKeyNo()))
        tile->setSelected(true);
    const auto connectors = output->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return;
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, connectors.first()->getType(), info)) {
        qDebug() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    const QSize size = output->getFrameRate();
    const float rate = output->getRefreshRate();
    for (const Model::s_VESAResolutionRatio& entry : info.standards) {
        // The rate is compared exactly, without a tolerance: an output at 1920 x 1080 and 59.94 Hz
        // does not match an entry of 60 Hz and is shown as custom.
        if (entry.width == size.width() && entry.height == size.height() && entry.rate == rate) {
            m_presetMatched = true;
            break;
        }
    }
    m_presetButton->setText(m_presetMatched ? label : tr("Custom"));
    // Overrides the general enabling above, since an output in use must not be given another
    // preset.
    m_presetButton->setEnabled(!isOutputBusy(output));
}

void SelvaneCenterWidget::updateNameToolTip()
{
    const QString text = m_nameEdit->text().trimmed();
    const QFontMetrics metrics(m_nameEdit->font());
    // The tip appears only when the text does not fit: in a field 150 pixels wide, a name of 120
    // pixels gets none and one of 150 pixels or more gets the full text.
    m_nameEdit->setToolTip(metrics.horizontalAdvance(text) < m_nameEdit->width() ? QString() : text);
}

// Qt reports the end of editing on Return and also when the field loses the focus, so this slot
// often runs without any change. Empty, invalid and duplicate names put the present name back in
// the field and send nothing.
void SelvaneCenterWidget::slot_LineEditOutputNameEditingFinished()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    Model::Output* output = firstSelectedOutput();
    if (!output || !device)
        return;
    const QString text = m_nameEdit->text().trimmed();
    if (text.isEmpty()) {
        m_nameEdit->setText(output->getName());
        return;
    }
    // Has to come before the duplicate test, because the output's own name already exists in the
    // device and would be reported as taken.
    if (text == output->getName() || m_nameEdit->showsCut(output->getName()))
        return;
    if (!isValidName(text)) {
        m_nameEdit->setText(output->getName());
        updateNameToolTip();
        return;
    }
    if (Tarvik::DeviceControler(device).isOutputExist(text)) {
        m_nameEdit->setText(output->getName());
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("The Output name [%1] already exists!").arg(text),
                                                   QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // Output names are unique in a device: only the first selected output takes the name.
    Tarvik::OutputControl control(output);
    if (!control.updateGeneralData({{Model::Output::Name, any(text)}})) {
        // The field shows the name the device kept before the box takes the focus: leaving
        // it then is no second rename.
        m_nameEdit->setText(output->getName());
        updateNameToolTip();
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Fail to modify the output name."),
                                                   QMessageBox::Ok, QMessageBox::NoButton);
    }
}

void SelvaneCenterWidget::slot_ButtonPresetResolutionClicked()
{
    // The state is checked here again, since the output may have become busy after the button was
    // last enabled.
    Model::Output* output = firstSelectedOutput();
    if (!Model::object_brige::instance()->activeDevice() || !output || isOutputBusy(output))
        return;
    if (!m_presetDialog) {
        // Created on first use and kept for later clicks, so the connection is made only once.
        // Without a parent it is a separate window, which is why hideEvent and the destructor have
        // to deal with it.
        m_presetDialog = new Korvo::Widgets::PresupposeDialolg(Model::CardOutput, nullptr);
        connect(m_presetDialog, &Korvo::Widgets::PresupposeDialolg::signal_SelectPresuppose, this,
                &SelvaneCenterWidget::slot_SelectPresuppose);
    }
    const QPoint p = m_presetButton->mapToGlobal(QPoint(0, 0));
    // Centres the dialog over the button with a gap of 10 pixels. A button at 800, 900 that is 180
    // wide and a dialog of 400 by 300 give a left edge of 800 + 90 - 200 = 690 and a top of 900 -
    // 300 - 10 = 590.
    QRect r(QPoint(p.x() + m_presetButton->width() / 2 - m_presetDialog->width() / 2,
                   p.y() - m_presetDialog->height() - 10),
            m_presetDialog->size());
    const QRect s = QApplication::desktop()->geometry();
    if (!s.contains(r)) {
        if (r.top() < s.top())
            r.moveTop(s.top());
        if (r.right() > s.right())
            r.moveRight(s.right());
        // The left edge is corrected last, so a dialog wider than the desktop keeps its left side
        // visible and runs out on the right.
        if (r.left() < s.left())
            r.moveLeft(s.left());
    }
    const s_DMTSchemaData current = output->getFrameTiming();
    const auto connectors = output->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return;
    const Model::ConnectorType type = connectors.first()->getType();
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, type, info)) {
        qDebug() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_presetDialog->setCurVESAResolutionRatio(type, info.standards);
    // The active size and rate of the output's present timing serve as the preselected entry, so
    // the dialog opens on the mode in use.
    m_presetDialog->setCurrentSelect(QSize(int(current.hActive), int(current.vActive)), current.refreshRate);
    m_presetDialog->move(r.topLeft());
    m_presetDialog->showNormal();
    m_presetDialog->setFocus(Qt::OtherFocusReason);
}

// The dialog does not block the page, so the device and the selection may have changed since it
// was opened; both are read again here.
void SelvaneCenterWidget::slot_SelectPresuppose(QSize frame, float rate)
{
    Model::Output* output = firstSelectedOutput();
    if (!Model::object_brige::instance()->activeDevice() || !output)
        return;
    s_DMTSchemaData timing;
    // The first selected output supplies the base record. Its pixel clock, polarities and borders
    // are therefore sent to the other selected outputs as well.
    if (!timingForPreset(output->getFrameTiming(), frame, rate, timing)) {
        qWarning() << Q_FUNC_INFO << "no timing for" << frame << rate;
        return;
    }
    applyFrameTiming(timing);
}

void SelvaneCenterWidget::applyFrameTiming(const s_DMTSchemaData& timing)
{
    // The callback is a plain function pointer, so the lambda must not capture anything; tr is
    // called through the class name for that reason. The number of outputs that took the timing is
    // not used here.
    sendTimingToSelected(timing, this, [](Model::Output*) {
        Core::ICore::showErrorStatusBarMsg(SelvaneCenterWidget::tr("Modify output timing failed!"), 0);
    });
}

void SelvaneCenterWidget::slot_ButtonPropertySettingClicked()
{
    // Both setting buttons open the same popup and differ only in the number passed: 0 here, 1 for
    // the VPU button.
    openPropertyPopup(0);
}

void SelvaneCenterWidget::slot_ButtonVPUSettingClicked()
{
    openPropertyPopup(1);
}

} // namespace Internal
} // namespace Selvane

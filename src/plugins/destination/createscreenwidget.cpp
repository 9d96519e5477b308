/*
 * Lets the user choose the kind, name and grid of a new screen and place outputs in its cells,
 * then builds it on the active device. showEvent() resets the state; placeOutput() and
 * removePlacedOutput() edit m_placedOutputs, the current cells, while m_touchedOutputs records
 * outputs with their intended z-order. Placing can change an output's frame timing at once, before
 * a screen exists, so reject() puts default timings back. accept() checks the name, calls
 * createScreen() or createAuxScreen(), and then writes the z-orders and the screen's rectangle.
 */
#include "createscreenwidget.h"

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Destination {
namespace Internal {

namespace {

std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// The type of the output's first connector, or -1 when it has none (or is gone).
int firstConnectorType(const Model::weak_ROutput& output)
{
    Model::Output* o = output.get();
    if (!o)
        return -1;
    const auto connectors = o->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return -1;
    return int(connectors.first()->getType());
}

// Looks through both the regular and the aux screens of the active device, comparing output
// pointers. An output found there belongs to an existing screen, and canPlace() refuses it.
bool isReferenced(Model::Output* output)
{
    const auto device = activeDevice();
    if (!device)
        return false;
    for (const auto& screen : device->getScreens())
        for (const auto& o : screen->getOutputs())
            if (o.get() == output)
                return true;
    for (const auto& screen : device->getAuxScreens())
        for (const auto& o : screen->getOutputs())
            if (o.get() == output)
                return true;
    return false;
}

} // namespace

CreateScreenWidget::CreateScreenWidget(QWidget* parent)
    : Zelk::Widgets::FramelessDialog(parent)
{
    // The widgets are created here, so this has to run before the connections below.
    setupUi();
    connect(m_pTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &CreateScreenWidget::slot_screenTypeChanged);
    connect(m_pNameEdit, &QLineEdit::editingFinished, this, &CreateScreenWidget::slot_screenNameEditFinished);
    connect(m_pRowsEdit, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateScreenWidget::slot_rowChanged);
    connect(m_pColumnsEdit, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateScreenWidget::slot_colChanged);
}

CreateScreenWidget::~CreateScreenWidget() = default;

void CreateScreenWidget::setupUi()
{
    setProperty("isAddScreenDialog", true);
    setModal(true);
    setFixedSize(1000, 730);
    m_pTypeLabel = new QLabel(this);
    m_pNameLabel = new QLabel(this);
    m_pRowsLabel = new QLabel(this);
    m_pColumnsLabel = new QLabel(this);
    m_pRegularRadio = new QRadioButton(this);
    m_pAuxRadio = new QRadioButton(this);
    m_pTypeGroup = new QButtonGroup(this);
    // The button ids double as the values of m_screenType: 0 is a regular screen and 1 an aux
    // screen. initScreenName() also casts them to the model's screen type, so they can't be
    // renumbered freely.
    m_pTypeGroup->addButton(m_pRegularRadio, 0);
    m_pTypeGroup->addButton(m_pAuxRadio, 1);
    m_pRegularRadio->setChecked(true);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setFixedSize(240, 36);
    m_pRowsEdit = new QSpinBox(this);
    m_pColumnsEdit = new QSpinBox(this);
    // A placeholder range that holds until resetGrid() or setGrid() works out the real limits from
    // the device.
    m_pRowsEdit->setRange(1, 1);
    m_pColumnsEdit->setRange(1, 1);

    auto* main = new QVBoxLayout;
    main->setSpacing(16);
    main->setContentsMargins(32, 16, 32, 16);
    auto* kindRow = new QHBoxLayout;
    kindRow->setSpacing(16);
    kindRow->addWidget(m_pTypeLabel);
    kindRow->addWidget(m_pRegularRadio);
    kindRow->addSpacing(16);
    kindRow->addWidget(m_pAuxRadio);
    kindRow->addStretch();
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(16);
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pNameEdit);
    nameRow->addStretch();
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(16);
    gridRow->addWidget(m_pRowsLabel);
    gridRow->addWidget(m_pRowsEdit);
    gridRow->addWidget(m_pColumnsLabel);
    gridRow->addWidget(m_pColumnsEdit);
    gridRow->addStretch();
    main->addLayout(kindRow);
    main->addLayout(nameRow);
    main->addLayout(gridRow);
    main->addStretch();
    setLayout(main);
    retranslateUi();
}

void CreateScreenWidget::retranslateUi()
{
    m_pTypeLabel->setText(tr("Screen Type:"));
    m_pNameLabel->setText(tr("Screen Name:"));
    m_pRegularRadio->setText(tr("Regular Screen"));
    m_pAuxRadio->setText(tr("Aux Screen"));
    m_pRowsLabel->setText(tr("Rows:"));
    m_pColumnsLabel->setText(tr("Columns:"));
    setWindowTitle(tr("New Screen"));
}

int CreateScreenWidget::rows() const { return m_pRowsEdit->value(); }
int CreateScreenWidget::columns() const { return m_pColumnsEdit->value(); }

void CreateScreenWidget::showEvent(QShowEvent* event)
{
    FramelessDialog::showEvent(event);
    // Undoes the setEnabled(false) that accept() leaves in force after a success, so the dialog
    // can be shown again.
    setEnabled(true);
    // Both lists are emptied before resetGrid(), whose slots would otherwise rearrange the outputs
    // left from the last time the dialog was shown.
    m_touchedOutputs.clear();
    m_placedOutputs.clear();
    initScreenName();
    resetGrid();
    initScreenTypes();
    m_pNameEdit->blockSignals(false);
}

void CreateScreenWidget::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter closes the dialog.
    switch (event->key()) {
    // QDialog would reject on Escape and press its default button on Enter, so these keys are
    // consumed before it sees them. Enter pressed in the name field thus ends the edit without
    // submitting the dialog.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CreateScreenWidget::initScreenTypes()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // Without aux support there is nothing to choose, so the whole row is hidden.
    if (!device->deviceConfig().auxScreenSupported) {
        m_pTypeLabel->hide();
        m_pRegularRadio->hide();
        m_pAuxRadio->hide();
        return;
    }
    Tarvik::DeviceControler control(device);
    // The number of output interfaces of each kind caps the number of screens of that kind, as a
    // screen needs at least one output of its own. The aux limit is the sum of three interface
    // counts.
    const int regularMax = control.getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    const int auxMax = control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(0), true)
                       + control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(23), false)
                       + control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(22), false);
    // With, say, 4 regular interfaces and 4 regular screens no further one is possible, so the
    // dialog switches to aux. The slot is called directly because setChecked() does not emit
    // buttonClicked; the call also refreshes the name and the grid for the new kind.
    if (int(device->getScreens().size()) >= regularMax) {
        m_pRegularRadio->setEnabled(false);
        m_pAuxRadio->setChecked(true);
        m_screenType = 1;
        slot_screenTypeChanged(1);
        return;
    }
    if (int(device->getAuxScreens().size()) >= auxMax)
        m_pAuxRadio->setEnabled(false);
    m_pRegularRadio->setChecked(true);
}

// An id without a button is ignored. The slot is called by hand since a check made in code emits
// no click signal.
void CreateScreenWidget::setScreenType(int type)
{
    if (QAbstractButton* button = m_pTypeGroup->button(type)) {
        button->setChecked(true);
        slot_screenTypeChanged(type);
    }
}

void CreateScreenWidget::slot_screenTypeChanged(int iId)
{
    auto* radio = qobject_cast<QRadioButton*>(m_pTypeGroup->button(iId));
    if (!radio || !radio->isChecked())
        return;
    // The placed outputs are dropped because the two screen kinds take different output types.
    // They stay in m_touchedOutputs, so reject() can still restore their timing.
    m_placedOutputs.clear();
    // Must be set before the two calls below: the suggested name and the grid limit both depend on
    // the type.
    m_screenType = iId;
    initScreenName();
    resetGrid();
}

void CreateScreenWidget::initScreenName()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // The suggestion is kept as well as shown, because nameAcceptable() falls back to it when the
    // typed name is blank or taken.
    m_strScreenName = Tarvik::DeviceControler(device).getNextScreenName(Model::ScreenBase::ScreenType(m_screenType));
    m_pNameEdit->setText(m_strScreenName);
}

// Checks the typed name against both regular and aux screens, since the two kinds share one set of
// names here. On a clash the field goes back to the suggestion and the result is false, so the
// user has to confirm again; warnUser decides whether a message appears as well.
bool CreateScreenWidget::nameAcceptable(bool warnUser)
{
    const auto device = activeDevice();
    const QString text = m_pNameEdit->text();
    if (!device || text.trimmed().isEmpty()) {
        m_pNameEdit->setText(m_strScreenName);
        // A blank name is replaced by the suggestion and accepted at once, provided the suggestion
        // is not blank and no screen has taken it in the meantime. Without a device the result is
        // false.
        return !m_strScreenName.trimmed().isEmpty() && device && !device->findScreen(m_strScreenName)
               && !device->findAuxScreen(m_strScreenName);
    }
    if (device->findScreen(text) || device->findAuxScreen(text)) {
        if (warnUser)
            Zelk::Widgets::FramelessMessageBox::warning(
                this, tr("Warning"), tr("the modify screen name [%1] is existed,please reset").arg(text));
        m_pNameEdit->setText(m_strScreenName);
        return false;
    }
    return true;
}

void CreateScreenWidget::slot_screenNameEditFinished()
{
    // Moves the focus off the name field to the dialog. The result of the check can be ignored
    // here because accept() runs it again.
    setFocus(Qt::OtherFocusReason);
    nameAcceptable(true);
}

// The largest number of cells the grid may have, taken from the interface count for the current
// screen type. It is at least 1, so the spin boxes keep a valid range even when the device reports
// 0 or is absent.
int CreateScreenWidget::gridLimit() const
{
    const auto device = activeDevice();
    if (!device)
        return 1;
    Tarvik::DeviceControler control(device);
    const int limit = m_screenType == 1
                          ? control.getMaxAuxOutputInterfaceCount()
                          : control.getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    return std::max(1, limit);
}

void CreateScreenWidget::slot_rowChanged()
{
    if (!activeDevice())
        return;
    // Keeps rows times columns within the limit by narrowing the other box: with a limit of 8 and
    // 3 rows, the columns may go up to 8 / 3 = 2.
    const int r = std::max(1, m_pRowsEdit->value());
    // setRange() can lower the column value; the blocker keeps that from calling
    // slot_colChanged(), which would narrow the rows in turn. The outputs are rearranged
    // afterwards, so they see the final value.
    const QSignalBlocker blocker(m_pColumnsEdit);
    m_pColumnsEdit->setRange(1, std::max(1, gridLimit() / r));
    rearrangeOutputs();
}

void CreateScreenWidget::slot_colChanged()
{
    if (!activeDevice())
        return;
    const int c = std::max(1, m_pColumnsEdit->value());
    const QSignalBlocker blocker(m_pRowsEdit);
    m_pRowsEdit->setRange(1, std::max(1, gridLimit() / c));
    rearrangeOutputs();
}

// Goes back to a 1 x 1 grid. Signals are held while both values change, then each slot runs once;
// with both values at 1, either box may go up to the full limit of the current screen type.
void CreateScreenWidget::resetGrid()
{
    {
        const QSignalBlocker rowBlocker(m_pRowsEdit);
        const QSignalBlocker colBlocker(m_pColumnsEdit);
        m_pRowsEdit->setValue(1);
        m_pColumnsEdit->setValue(1);
    }
    slot_rowChanged();
    slot_colChanged();
}

// Sets both dimensions from code. The ranges are opened to the limit first, as setValue() would
// otherwise clamp to the old ones, and the slots then bring the pair within the limit. Rows win
// over columns: with a limit of 8, a request for 3 x 4 becomes 3 x 2.
void CreateScreenWidget::setGrid(int rowCount, int columnCount)
{
    const int limit = gridLimit();
    {
        const QSignalBlocker rowBlocker(m_pRowsEdit);
        const QSignalBlocker colBlocker(m_pColumnsEdit);
        m_pRowsEdit->setRange(1, limit);
        m_pColumnsEdit->setRange(1, limit);
        m_pRowsEdit->setValue(rowCount);
        m_pColumnsEdit->setValue(columnCount);
    }
    slot_rowChanged();
    slot_colChanged();
}

// Lays the placed outputs out again after a change of grid, ordered by key number and not by the
// cells the user had chosen. Both lists are rewritten, so z-orders follow the new cell order.
void CreateScreenWidget::rearrangeOutputs()
{
    if (m_placedOutputs.empty())
        return;
    const int r = rows();
    const int c = columns();
    const size_t cells = size_t(r) * size_t(c);
    std::vector<PlacedOutput> sorted;
    // Outputs that are gone are dropped before the sort, because its comparator dereferences each
    // one.
    for (const auto& placed : m_placedOutputs)
        if (placed.output.get())
            sorted.push_back(placed);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlacedOutput& a, const PlacedOutput& b) {
        return a.output->getKeyNo() < b.output->getKeyNo();
    });
    // Outputs that no longer fit leave the grid outright.
    if (sorted.size() > cells)
        sorted.resize(cells);
    std::vector<OutputZOrder> zOrders;
    // Cells fill row by row: with 3 columns, k = 4 lands in row 1, column 1 and gets z-order 4.
    for (size_t k = 0; k < sorted.size(); ++k) {
        sorted[k].row = int(k) / c;
        sorted[k].column = int(k) % c;
        zOrders.push_back({sorted[k].output, int(k)});
    }
    m_placedOutputs = sorted;
    m_touchedOutputs = zOrders;
}

// Tells whether the named output may go to the cell, without changing anything; an occupied cell
// is no obstacle, as placeOutput() replaces its occupant. Rows and columns count from 0, so a 2 x
// 2 grid accepts 0 and 1.
bool CreateScreenWidget::canPlace(const QString& name, int row, int column) const
{
    const auto device = activeDevice();
    if (!device || row < 0 || column < 0 || row >= rows() || column >= columns())
        return false;
    const Model::weak_ROutput output = device->findOutput(name);
    Model::Output* o = output.get();
    // The output must exist, be online, have the type this screen kind takes (1 for aux, 0 for
    // regular) and not be part of an existing screen.
    if (!o || !o->getIsOnline() || int(o->getOutputType()) != (m_screenType == 1 ? 1 : 0) || isReferenced(o))
        return false;
    // An output can fill only one cell, so one already in the grid is refused, even for its own
    // cell.
    for (const auto& placed : m_placedOutputs)
        if (placed.output.get() == o)
            return false;
    if (m_placedOutputs.empty())
        return true;
    // A missing connector on either side, or a placed output that is gone, is a mismatch.
    const int placedType = firstConnectorType(m_placedOutputs.front().output);
    // All outputs of a screen share the connector type of the first one placed, which is why an
    // empty grid returned before this comparison.
    const int draggedType = firstConnectorType(output);
    return placedType >= 0 && draggedType >= 0 && placedType == draggedType;
}

// Checks again through canPlace(), so callers need not ask first, and the lookups below can rely
// on a device and an existing output.
bool CreateScreenWidget::placeOutput(const QString& name, int row, int column)
{
    if (!canPlace(name, row, column))
        return false;
    const Model::weak_ROutput output = activeDevice()->findOutput(name);
    int z = -1;
    auto occupant = std::find_if(m_placedOutputs.begin(), m_placedOutputs.end(),
                                 [&](const PlacedOutput& p) { return p.row == row && p.column == column; });
    // The first placed output sets the timing; a replaced first output hands that role on.
    Model::weak_ROutput reference = m_placedOutputs.empty() ? Model::weak_ROutput() : m_placedOutputs.front().output;
    // The new output inherits the z-order recorded for the occupant. The reference is settled
    // before erase(), which shifts the list and invalidates the iterator.
    if (occupant != m_placedOutputs.end()) {
        for (const auto& touched : m_touchedOutputs)
            if (touched.output.get() == occupant->output.get()) {
                z = touched.zOrder;
                break;
            }
        if (occupant == m_placedOutputs.begin())
            reference = m_placedOutputs.size() > 1 ? m_placedOutputs[1].output : Model::weak_ROutput();
        m_placedOutputs.erase(occupant);
    }
    // A differing output is switched to the reference timing right away. With no reference, as for
    // the first output, it keeps its own timing.
    if (Model::Output* ref = reference.get()) {
        if (!(ref->getFrameTiming() == output->getFrameTiming())) {
            Tarvik::OutputControl control(output.get());
            if (!control.updateFrameTimingData({{Model::Output::FrameTiming, any(ref->getFrameTiming())}}))
                return false;
        }
    }
    m_placedOutputs.push_back({output, row, column});
    // -1 means nothing was inherited: the first touched output gets 0, a later one the last
    // recorded value plus 1, so 3 follows 2.
    if (z == -1)
        z = m_touchedOutputs.empty() ? 0 : m_touchedOutputs.back().zOrder + 1;
    m_touchedOutputs.push_back({output, z});
    return true;
}

// Frees the cell only. The entry in m_touchedOutputs stays, so that reject() still restores the
// timing; accept() skips entries that are no longer placed.
void CreateScreenWidget::removePlacedOutput(const Model::weak_ROutput& output)
{
    auto it = std::find_if(m_placedOutputs.begin(), m_placedOutputs.end(),
                           [&](const PlacedOutput& p) { return p.output.get() == output.get(); });
    if (it != m_placedOutputs.end())
        m_placedOutputs.erase(it);
}

void CreateScreenWidget::warn(const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text);
}

void CreateScreenWidget::accept()
{
    // Disabling the dialog keeps further input out while the screen is built. Each early return
    // has to enable it again, or the user would be left with a dead window.
    setEnabled(false);
    const auto device = activeDevice();
    if (!device) {
        setEnabled(true);
        return;
    }
    // The name may have been taken since it was last checked.
    if (!nameAcceptable(true)) {
        setEnabled(true);
        return;
    }
    std::shared_ptr<Model::ScreenBase> screen;
    if (m_screenType == 0) {
        screen = createScreen();
    } else if (m_screenType == 1) {
        // An aux screen needs every cell filled: a 2 x 2 grid with 3 outputs is refused. A regular
        // screen has no such check and may be created with empty cells.
        if (size_t(rows()) * size_t(columns()) != m_placedOutputs.size()) {
            qDebug() << "Incomplete aux screen is not allowed to be created, please complete splicing";
            warn(tr("Incomplete aux screen is not allowed to be created, please complete splicing"));
            setEnabled(true);
            return;
        }
        screen = createAuxScreen();
    }
    if (!screen) {
        setEnabled(true);
        return;
    }
    // Only the outputs on the new screen take a z-order.
    for (const auto& touched : m_touchedOutputs) {
        Model::Output* o = touched.output.get();
        if (!o)
            continue;
        const bool placed = std::any_of(m_placedOutputs.begin(), m_placedOutputs.end(),
                                        [o](const PlacedOutput& p) { return p.output.get() == o; });
        if (placed)
            Tarvik::OutputControl(o).updateGeneralData({{Model::Output::ZOrder, any(touched.zOrder)}});
    }
    // Written after the outputs have been added, so that rect() is read from the finished screen.
    // Both kinds come back as ScreenBase, hence the casts to find the matching control and key.
    if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, any(regular->rect())}}, true);
    else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
        Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, any(aux->rect())}}, true);
    QDialog::accept();
}

// Adds an empty screen to the device first, then gives it its name, grid and outputs. Returns null
// on failure, after a message, and accept() then keeps the dialog open with the placements intact.
std::shared_ptr<Model::ScreenBase> CreateScreenWidget::createScreen()
{
    const auto device = activeDevice();
    if (!device)
        return nullptr;
    Tarvik::DeviceControler control(device);
    auto screen = control.addScreen(false, 255, QString(), 255, 255);
    if (!screen) {
        qWarning() << "add screen failed";
        warn(tr("Fail to add screen."));
        return nullptr;
    }
    Tarvik::ScreenControl screenControl(screen);
    bool ok = screenControl.updateModelData(
        {{Model::Screen::Name, any(m_pNameEdit->text())}, {Model::Screen::Grid, any(qMakePair(rows(), columns()))}},
        true);
    // After the first failure, ok stops the remaining outputs from being added.
    for (const auto& placed : m_placedOutputs)
        ok = ok && screenControl.addOutput(placed.output, placed.row, placed.column);
    if (!ok) {
        // A half-built screen is taken off the device again.
        control.removeScreen(screen);
        warn(tr("Fail to add screen."));
        return nullptr;
    }
    // A mosaic failure is only logged; the screen is kept.
    if (!screenControl.updateScreenMosaicData())
        qDebug() << Q_FUNC_INFO << "Update screen mosaic data failed.";
    auto* hub = Model::object_brige::instance();
    // The new screen becomes the active one and the only selected one, and its first output
    // becomes the only selected output. The lists are cleared with false where an append follows
    // and with true where the list stays empty.
    hub->setActivedScreen(screen);
    hub->clearScreenList(false);
    hub->appendSelectedScreen(screen);
    const auto outputs = screen->getOutputs();
    if (outputs.isEmpty()) {
        hub->clearOutputList(true);
    } else {
        hub->clearOutputList(false);
        hub->appendSelectedOutput(outputs.first());
    }
    return screen;
}

// Follows the same steps as createScreen(), but writes no grid: the cell positions reach the model
// only through addOutput(). accept() has already made sure that the grid is full.
std::shared_ptr<Model::ScreenBase> CreateScreenWidget::createAuxScreen()
{
    const auto device = activeDevice();
    if (!device)
        return nullptr;
    Tarvik::DeviceControler control(device);
    auto screen = control.addAuxScreen(false, 255, QString());
    if (!screen) {
        qWarning() << "add aux screen failed";
        warn(tr("Fail to add aux screen."));
        return nullptr;
    }
    Tarvik::AuxScreenControl screenControl(screen);
    bool ok = screenControl.updateModelData({{Model::AuxScreen::Name, any(m_pNameEdit->text())}}, true);
    for (const auto& placed : m_placedOutputs)
        ok = ok && screenControl.addOutput(placed.output, placed.row, placed.column);
    // As with a regular screen, a partly built one is removed before returning null, so a second
    // attempt starts from a clean device.
    if (!ok) {
        control.removeAuxScreen(screen);
        warn(tr("Fail to add aux screen."));
        return nullptr;
    }
    auto* hub = Model::object_brige::instance();
    hub->setActivedAuxScreen(screen);
    hub->clearAuxScreenList(false);
    hub->appendSelectedAuxScreen(screen);
    if (!screenControl.updateScreenMosaicData())
        qDebug() << Q_FUNC_INFO << "Update screen mosaic data failed.";
    const auto outputs = screen->getOutputs();
    if (outputs.isEmpty()) {
        hub->clearOutputList(true);
    } else {
        hub->clearOutputList(false);
        hub->appendSelectedOutput(outputs.first());
    }
    return screen;
}

void CreateScreenWidget::reject()
{
    // Each touched output goes back to its first connector's default timing.
    for (const auto& touched : m_touchedOutputs) {
        // Outputs that are gone, have no connector, or whose connector type or timing can't be
        // looked up are skipped, and the rest are still restored.
        Model::Output* o = touched.output.get();
        if (!o)
            continue;
        const auto connectors = o->getConnectors();
        if (connectors.isEmpty() || !connectors.first())
            continue;
        Model::s_ConnectorInfo info;
        if (!Model::ConnectorConfig::instance()->findConnectorInfo(0, connectors.first()->getType(), info))
            continue;
        Zelk::VESA::s_DMTSchemaData timing;
        // The default timing is found in two steps: the connector type gives a frame size and
        // refresh rate, and these select the DMT entry. The output is written only when both
        // lookups succeed.
        if (Zelk::VESA::DMTManager::instance()->GetDMTData(info.frameSize, info.refreshRate, timing))
            Tarvik::OutputControl(o).updateFrameTimingData({{Model::Output::FrameTiming, any(timing)}});
    }
    QDialog::reject();
}

} // namespace Internal
} // namespace Destination

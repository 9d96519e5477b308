/*
 * Runs the dialog in which outputs are dropped on a preview grid and then turned into a screen on
 * the active device. A drop is recorded in m_placedOutputs, and both the preview items and the
 * used marks of the strip's tiles are rebuilt from that list. A drop may also change the output's
 * timing at once, so its former format is kept in m_originalFormats until accept() or reject()
 * settles it. showEvent() empties these lists, so one dialog object can be shown repeatedly. The
 * active device is looked up anew in the steps that need it, and they back out when there is none.
 */
#include "createscreenwidget.h"

#include "fenwaldview.h"
#include "flickoutputitem.h"
#include "locationpopup.h"

#include <coreplugin/icore.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <quisp/localwidget.h>
#include <zelkutils/filereader.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QDebug>
#include <QFrame>
#include <QGraphicsScene>
#include <QToolButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// The strip's style sheet is compiled into the pages' static library.
static void initOutputStripResource()
{
    // The macro declares a function with external linkage, so it has to be used at global scope;
    // called from inside the Destination namespace it would name a symbol that does not exist.
    // Resources in a static library are not registered by themselves, hence the explicit call.
    Q_INIT_RESOURCE(outputstrip);
}

namespace Destination {
namespace Internal {

namespace {

std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// The waiting dialog of one step of the creation: shown while the device reports itself
// online, gone when the step ends.
class CreationWait
{
public:
    // The deleter uses deleteLater(), so the dialog is destroyed from the event loop and not in
    // the middle of handling one of its own events.
    explicit CreationWait(QWidget* parent)
        : m_dialog(new Korvo::Widgets::WaitingDialog(parent), [](QObject* o) { o->deleteLater(); })
    {
        const auto device = activeDevice();
        if (device && device->getDeviceOnlineFlag())
            m_dialog->showWaitingDialog(CreateScreenWidget::tr("Adding screen,please wait..."),
                                        Korvo::Widgets::WaitingDialog::InfoLevel);
    }
    // After an explicit hide() this hides a second time, so hide() has to tolerate being repeated.
    // The early call is there for failure paths that open a message box while the object is still
    // in scope.
    ~CreationWait() { hide(); }
    void hide() { m_dialog->hideWaitingDialog(); }

private:
    std::shared_ptr<Korvo::Widgets::WaitingDialog> m_dialog;
};

// The type of the output's first connector, or -1 when it has none (or is gone).
int firstConnectorType(const Model::weak_ROutput& output)
{
    // The weak reference yields null once the output is gone, so it is fetched once and tested
    // before use. The -1 lets checkPlacement() tell a missing connector from a real type.
    Model::Output* o = output.get();
    if (!o)
        return -1;
    const auto connectors = o->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return -1;
    return int(connectors.first()->getType());
}

const QSizeF kCellSize(192, 108);
// Property under which restoreOutputItems() stores the output on a preview item and itemOutput()
// finds it again.
const char kDataPtr[] = "DataPtr";

// A QGraphicsItem is not a QObject, so the cross cast looks for the QObject side of the item.
// Items without one, or without the property, give an empty reference.
Model::weak_ROutput itemOutput(const QGraphicsItem* item)
{
    const auto* object = dynamic_cast<const QObject*>(item);
    if (!object)
        return {};
    const QVariant v = object->property(kDataPtr);
    return v.canConvert<Model::weak_ROutput>() ? v.value<Model::weak_ROutput>() : Model::weak_ROutput();
}

// Tells whether a regular or AUX screen of the device already holds the output, comparing object
// pointers, not names. Without a device it answers false, which checkPlacement() cannot run into
// because it has refused that case earlier.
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
    // Has to precede initOutputFrame() at the end of the constructor, which loads the strip's
    // style sheet from the resources.
    initOutputStripResource();
    qRegisterMetaType<Model::weak_ROutput>("Model::weak_ROutput");
    // Creates the widgets that the connections below take as senders and receivers, so it comes
    // before them.
    setupUi();
    // buttonClicked is emitted for clicks, not for setChecked(). Code that selects a type itself
    // therefore has to call slot_screenTypeChanged() too, as setScreenType() and initScreenTypes()
    // do.
    connect(m_pTypeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &CreateScreenWidget::slot_screenTypeChanged);
    connect(m_pNameEdit, &QLineEdit::editingFinished, this, &CreateScreenWidget::slot_screenNameEditFinished);
    connect(m_pRowsEdit, &Korvo::Widgets::ZelkSliderLineEditWidget::signal_lineEditValueVChanged, this,
            &CreateScreenWidget::slot_rowChanged);
    connect(m_pColumnsEdit, &Korvo::Widgets::ZelkSliderLineEditWidget::signal_lineEditValueVChanged, this,
            &CreateScreenWidget::slot_colChanged);
    connect(m_pPrevButton, &QToolButton::clicked, m_pOutputFrame, &Korvo::Utils::FlickrFrame::scrollPrev);
    connect(m_pNextButton, &QToolButton::clicked, m_pOutputFrame, &Korvo::Utils::FlickrFrame::scrollNext);
    connect(m_pOutputFrame, &Korvo::Utils::FlickrFrame::scrolledToHead, this,
            [this](bool atHead) { m_pPrevButton->setEnabled(!atHead); });
    connect(m_pOutputFrame, &Korvo::Utils::FlickrFrame::scrolledToTail, this,
            [this](bool atTail) { m_pNextButton->setEnabled(!atTail); });
    connect(m_pView, &FenwaldView::dropped, this, &CreateScreenWidget::slot_outputDropped);
    // The position is dropped here: entering the view only asks whether the name belongs to an
    // output, and the cell is judged on each move.
    connect(m_pView, &FenwaldView::dragEnter, this,
            [this](const QString& name, const QPointF&) { return slot_outputDragEnter(name); });
    connect(m_pView, &FenwaldView::dragMove, this, &CreateScreenWidget::slot_outputDragMove);
    connect(m_pView, &FenwaldView::dragLeave, this, &CreateScreenWidget::resetDropHighlight);
    // Lets eventFilter() see the view's resize events and centre the preview again.
    m_pView->installEventFilter(this);
    initOutputFrame();
}

CreateScreenWidget::~CreateScreenWidget()
{
    // The preview's items go before the view that shows them.
    m_pScreenItemWidget = nullptr;
    // Until this point the raw item pointer referred into the panel's scene, which is why it is
    // cleared before the panel is released.
    m_pScreenControl.reset();
}

void CreateScreenWidget::setupUi()
{
    setProperty("isAddScreenDialog", true);
    setModal(true);
    setFixedSize(1000, 730);
    m_pTypeLabel = new QLabel(this);
    m_pNameLabel = new QLabel(this);
    m_pRegularRadio = new QRadioButton(this);
    m_pAuxRadio = new QRadioButton(this);
    m_pTypeGroup = new QButtonGroup(this);
    // The button ids are the screen type values: slot_screenTypeChanged() stores the id in
    // m_screenType, and accept() picks the create method by it. Renumbering a button changes what
    // gets created.
    m_pTypeGroup->addButton(m_pRegularRadio, 0);
    m_pTypeGroup->addButton(m_pAuxRadio, 1);
    m_pSuperRadio = new QRadioButton(this);
    m_pSuperRadio->setVisible(false);
    m_pTypeGroup->addButton(m_pSuperRadio, 2);
    m_pRegularRadio->setChecked(true);
    m_pNameEdit = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_pNameEdit->setFixedSize(240, 36);
    m_pRowsEdit = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_pColumnsEdit = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_pRowsEdit->setNameLabelLength(45);
    m_pColumnsEdit->setNameLabelLength(60);
    // With the slider hidden only the number field remains. The range of 1 to 1 is a placeholder
    // until slot_rowChanged() and slot_colChanged() derive the real bounds from the device.
    for (Korvo::Widgets::ZelkSliderLineEditWidget* edit : {m_pRowsEdit, m_pColumnsEdit}) {
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->getSlider()->hide();
        edit->setRange(1, 1);
        edit->setCurValue(1);
    }
    m_pView = new FenwaldView(this);
    m_pView->setAcceptDrops(true);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pView->setStyleSheet(QStringLiteral("border:1px solid #08070c;"));
    m_pOutputFrame = new Korvo::Utils::FlickrFrame(this);
    m_pOutputFrame->setProperty("screenMainoutputs", true);
    m_pOutputFrame->setProperty("output", true);
    m_pOutputFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pOutputFrame->setFixedWidth(144);
    m_pPrevButton = new QToolButton(this);
    m_pPrevButton->setFixedSize(30, 19);
    m_pPrevButton->setProperty("arrowOrangeTop", true);
    m_pPrevButton->setArrowType(Qt::UpArrow);
    m_pNextButton = new QToolButton(this);
    m_pNextButton->setFixedSize(30, 19);
    m_pNextButton->setProperty("arrowOrangeDown", true);
    m_pNextButton->setArrowType(Qt::DownArrow);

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
    auto* editorFrame = new QFrame(this);
    editorFrame->setFixedHeight(70);
    editorFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    editorFrame->setProperty("arrowFrame", true);
    auto* editorRow = new QHBoxLayout(editorFrame);
    editorRow->setContentsMargins(16, 0, 16, 0);
    editorRow->setSpacing(32);
    editorRow->addWidget(m_pRowsEdit);
    editorRow->addWidget(m_pColumnsEdit);
    editorRow->addStretch();
    auto* arrowFrame = new QFrame(this);
    arrowFrame->setFixedSize(144, 70);
    arrowFrame->setProperty("arrowFrame", true);
    auto* arrowRow = new QHBoxLayout(arrowFrame);
    arrowRow->setContentsMargins(0, 0, 0, 0);
    arrowRow->addStretch();
    arrowRow->addWidget(m_pPrevButton);
    arrowRow->addStretch();
    arrowRow->addWidget(m_pNextButton);
    arrowRow->addStretch();
    auto* block = new QVBoxLayout;
    block->setSpacing(0);
    auto* canvasRow = new QHBoxLayout;
    canvasRow->setSpacing(0);
    // This row and the one below share the 8 to 2 stretch, and their right-hand widgets are both
    // fixed at 144 pixels, so the arrows stay lined up under the output strip.
    canvasRow->addWidget(m_pView, 8);
    canvasRow->addWidget(m_pOutputFrame, 2);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(0);
    bottomRow->addWidget(editorFrame, 8);
    bottomRow->addWidget(arrowFrame, 2);
    block->addLayout(canvasRow);
    block->addLayout(bottomRow);
    main->addLayout(kindRow);
    main->addLayout(nameRow);
    main->addSpacing(8);
    main->addLayout(block);
    setLayout(main);
    // Sets text on nearly all the widgets made above, so it can run only after they exist.
    retranslateUi();
}

void CreateScreenWidget::retranslateUi()
{
    m_pTypeLabel->setText(tr("Screen Type:"));
    m_pNameLabel->setText(tr("Screen Name:"));
    m_pRegularRadio->setText(tr("Regular Screen"));
    m_pAuxRadio->setText(tr("Aux Screen"));
    m_pSuperRadio->setText(tr("Super Screen"));
    m_pRowsEdit->setTitle(tr("Rows:"));
    m_pColumnsEdit->setTitle(tr("Columns:"));
    // The titles keep their lengths (45 and 60) unless their text needs more.
    for (const auto& edit : {std::make_pair(m_pRowsEdit, 45), std::make_pair(m_pColumnsEdit, 60)}) {
        QLabel* title = edit.first->getTitleLable();
        // Polishing applies the style sheet's font before the text is measured; otherwise the
        // width could be taken with the wrong font. A rows title 52 pixels wide gets 56, while one
        // of 30 would need 34 and keeps 45.
        title->ensurePolished();
        edit.first->setNameLabelLength(qMax(edit.second, title->fontMetrics().horizontalAdvance(title->text()) + 4));
    }
    setWindowTitle(tr("New Screen"));
}

int CreateScreenWidget::rows() const { return m_pRowsEdit->getCurValue(); }
int CreateScreenWidget::columns() const { return m_pColumnsEdit->getCurValue(); }
QLineEdit* CreateScreenWidget::nameEdit() const { return m_pNameEdit; }

// Starts a fresh session on every showing. The lists are emptied before resetGrid(), because that
// call redraws the preview from m_placedOutputs and would bring back the outputs of the last
// session.
void CreateScreenWidget::showEvent(QShowEvent* event)
{
    FramelessDialog::showEvent(event);
    // A successful accept() leaves the dialog disabled, so it is enabled again here.
    setEnabled(true);
    m_touchedOutputs.clear();
    m_placedOutputs.clear();
    m_originalFormats.clear();
    initScreenName();
    resetGrid();
    initScreenTypes();
    // Comes after initScreenTypes(), which may have switched m_screenType to AUX; the strip has to
    // show outputs of the final type.
    initOutputTiles(m_screenType);
    m_pNameEdit->blockSignals(false);
}

void CreateScreenWidget::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter closes the dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting the event and returning keeps it from QDialog, which would reject on Escape
        // and press the default button on Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Decides which kinds can still be chosen by comparing the screens on the device with its output
// counts. On a device without AUX support the choice is hidden altogether and the limits are not
// looked at.
void CreateScreenWidget::initScreenTypes()
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (!device->deviceConfig().auxScreenSupported) {
        m_pTypeLabel->hide();
        m_pRegularRadio->hide();
        m_pAuxRadio->hide();
        return;
    }
    Tarvik::DeviceControler control(device);
    const int regularMax = control.getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    // The AUX limit is a sum of three counts. With counts of 2, 1 and 0 it is 3, and the AUX radio
    // is disabled once three AUX screens exist.
    const int auxMax = control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(0), true)
                       + control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(23), false)
                       + control.getOutputInterfaceCount(Model::Output::OutputType(1), Model::ConnectorType(22), false);
    if (int(device->getScreens().size()) >= regularMax) {
        m_pRegularRadio->setEnabled(false);
        // Checked before the slot is called, because the slot returns early for a button that is
        // not checked. The slot then rebuilds name, grid and strip for the AUX type.
        m_pAuxRadio->setChecked(true);
        m_screenType = 1;
        slot_screenTypeChanged(1);
        return;
    }
    if (int(device->getAuxScreens().size()) >= auxMax)
        m_pAuxRadio->setEnabled(false);
    m_pRegularRadio->setChecked(true);
}

// An id without a button is ignored, leaving type and grid as they were.
void CreateScreenWidget::setScreenType(int type)
{
    if (QAbstractButton* button = m_pTypeGroup->button(type)) {
        button->setChecked(true);
        slot_screenTypeChanged(type);
    }
}

// Restarts the dialog's content for another type: one cell, no placed outputs, a new suggested
// name and a strip with matching outputs.
void CreateScreenWidget::slot_screenTypeChanged(int iId)
{
    auto* radio = qobject_cast<QRadioButton*>(m_pTypeGroup->button(iId));
    if (!radio || !radio->isChecked())
        return;
    {
        // m_screenType still holds the old type here, so a change slot running now would work out
        // the ranges from the wrong limit. The signals stay blocked until both values are 1.
        const QSignalBlocker rowBlocker(m_pRowsEdit);
        const QSignalBlocker colBlocker(m_pColumnsEdit);
        m_pRowsEdit->setCurValue(1);
        m_pColumnsEdit->setCurValue(1);
    }
    // Placed outputs are of the old type and would be refused for the new one. m_originalFormats
    // is kept on purpose: timings changed by earlier drops still have to be put back when the
    // dialog closes.
    m_placedOutputs.clear();
    m_pOutputFrame->clear();
    // Set ahead of the calls below, since the suggested name, the strip and the grid limit all
    // depend on it.
    m_screenType = iId;
    initScreenName();
    updateScreenLayout();
    initOutputTiles(m_screenType);
    // Runs last to derive both ranges from the new type's limit and to redraw the preview with
    // them.
    resetGrid();
}

void CreateScreenWidget::initScreenName()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // The suggestion is kept besides being shown, because nameAcceptable() falls back to it when
    // the typed name is blank or taken.
    m_strScreenName = Tarvik::DeviceControler(device).getNextScreenName(Model::ScreenBase::ScreenType(m_screenType));
    m_pNameEdit->setText(m_strScreenName);
}

// Returns whether the dialog may go on with the name now in the edit. It can rewrite the edit on
// the way, so callers must read the text after the call, not before.
bool CreateScreenWidget::nameAcceptable(bool warnUser)
{
    const auto device = activeDevice();
    const QString text = m_pNameEdit->text();
    if (!device || text.trimmed().isEmpty()) {
        // A blank name is replaced by the suggestion, and the result then depends on whether that
        // one is still free. Clearing the field and confirming therefore creates the screen under
        // the suggested name.
        m_pNameEdit->setText(m_strScreenName);
        return !m_strScreenName.trimmed().isEmpty() && device && !device->findScreen(m_strScreenName)
               && !device->findAuxScreen(m_strScreenName);
    }
    // Regular and AUX screens share one set of names, so both are searched.
    if (device->findScreen(text) || device->findAuxScreen(text)) {
        if (warnUser)
            Zelk::Widgets::FramelessMessageBox::warning(
                this, tr("Warning"), tr("the modify screen name [%1] is existed,please reset").arg(text));
        // The suggestion is filled in but the result is still false, so the user sees the changed
        // name and has to confirm once more.
        m_pNameEdit->setText(m_strScreenName);
        return false;
    }
    return true;
}

void CreateScreenWidget::slot_screenNameEditFinished()
{
    setFocus(Qt::OtherFocusReason);
    // The result is not needed here; the call is made for its message and for putting the
    // suggestion back. accept() checks the name again.
    nameAcceptable(true);
}

// Gives the largest number of cells in the whole grid, not a bound for one axis; the change slots
// divide it by the other axis. Without a device it is 1.
int CreateScreenWidget::gridLimit() const
{
    const auto device = activeDevice();
    if (!device)
        return 1;
    Tarvik::DeviceControler control(device);
    const int limit = m_screenType == 1
                          ? control.getMaxAuxOutputInterfaceCount()
                          : control.getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    // A count of 0 is raised to 1, so a range built as 1 to limit does not end below its start.
    return std::max(1, limit);
}

// Keeps rows times columns within gridLimit() by narrowing the other axis. With a limit of 8, 3
// rows allow 8 / 3 = 2 columns, which makes 6 cells at most.
void CreateScreenWidget::slot_rowChanged()
{
    if (!activeDevice())
        return;
    const int r = m_pRowsEdit->getCurValue();
    // Zero must not get past this point, as the limit is divided by it below.
    if (r == 0) {
        m_pRowsEdit->setCurValue(1);
        return;
    }
    // Without the blocker, a column value changed by the new range could start slot_colChanged(),
    // which would alter the row range while this slot is still working.
    const QSignalBlocker blocker(m_pColumnsEdit);
    m_pColumnsEdit->setRange(1, std::max(1, gridLimit() / r));
    // Runs after the range is set, because it lays the outputs out by the current rows() and
    // columns(). The preview is then drawn from the positions it assigned.
    rearrangeOutputs();
    updateScreenLayout();
}

void CreateScreenWidget::slot_colChanged()
{
    if (!activeDevice())
        return;
    const int c = m_pColumnsEdit->getCurValue();
    if (c == 0) {
        m_pColumnsEdit->setCurValue(1);
        return;
    }
    const QSignalBlocker blocker(m_pRowsEdit);
    // The same rule with the axes swapped: a limit of 8 and 4 columns leave at most 2 rows.
    m_pRowsEdit->setRange(1, std::max(1, gridLimit() / c));
    rearrangeOutputs();
    updateScreenLayout();
}

void CreateScreenWidget::resetGrid()
{
    {
        const QSignalBlocker rowBlocker(m_pRowsEdit);
        const QSignalBlocker colBlocker(m_pColumnsEdit);
        m_pRowsEdit->setCurValue(1);
        m_pColumnsEdit->setCurValue(1);
    }
    // The values were set with signals blocked, so both slots are called by hand. Both are needed:
    // one row opens the column range up to the limit, and one column does the same for the rows.
    slot_rowChanged();
    slot_colChanged();
}

void CreateScreenWidget::setGrid(int rowCount, int columnCount)
{
    const int limit = gridLimit();
    {
        const QSignalBlocker rowBlocker(m_pRowsEdit);
        const QSignalBlocker colBlocker(m_pColumnsEdit);
        // Both ranges are opened to the full limit first, since the old grid may have narrowed
        // them. With a limit of 8, a 4 x 2 grid allows only 2 columns, and a change to 2 x 4 would
        // not fit that range.
        m_pRowsEdit->setRange(1, limit);
        m_pColumnsEdit->setRange(1, limit);
        m_pRowsEdit->setCurValue(rowCount);
        m_pColumnsEdit->setCurValue(columnCount);
    }
    // Narrows the ranges again from the new values. A request for 4 x 4 with a limit of 8 has its
    // column range cut to 1 to 2 here.
    slot_rowChanged();
    slot_colChanged();
}

// Lays the placed outputs out anew after a grid change: outputs that are gone are dropped, the
// rest are sorted by key number and fill the cells row by row. Cells the user picked by hand are
// not kept.
void CreateScreenWidget::rearrangeOutputs()
{
    if (m_placedOutputs.empty())
        return;
    const int r = rows();
    const int c = columns();
    const size_t cells = size_t(r) * size_t(c);
    std::vector<PlacedOutput> sorted;
    for (const auto& placed : m_placedOutputs)
        if (placed.output.get())
            sorted.push_back(placed);
    // The comparison dereferences both outputs, which is why the loop above let only living ones
    // through. Equal key numbers keep their placement order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlacedOutput& a, const PlacedOutput& b) {
        return a.output->getKeyNo() < b.output->getKeyNo();
    });
    // Outputs that no longer fit leave the grid outright.
    if (sorted.size() > cells)
        sorted.resize(cells);
    std::vector<OutputZOrder> zOrders;
    for (size_t k = 0; k < sorted.size(); ++k) {
        // Index 4 in a grid of 3 columns lands in row 4 / 3 = 1, column 4 % 3 = 1.
        sorted[k].row = int(k) / c;
        sorted[k].column = int(k) % c;
        zOrders.push_back({sorted[k].output, int(k)});
    }
    // The output with the lowest key number is now first, and so becomes the one whose connector
    // type and timing later drops have to follow.
    m_placedOutputs = sorted;
    // Replaced together with the placed list, so an output pushed off the grid here is not sent a
    // z-order by accept().
    m_touchedOutputs = zOrders;
}

bool CreateScreenWidget::canPlace(const QString& name, int row, int column) const
{
    // Both kinds of refusal come out as false. slot_outputDragMove() calls checkPlacement()
    // directly because it marks the view for a connector mismatch alone.
    return checkPlacement(name, row, column) == Check::Ok;
}

// Decides whether a drop is possible without changing anything, so it can run on every mouse move.
// An occupied cell is no reason to refuse, since placeOutput() replaces the occupant.
CreateScreenWidget::Check CreateScreenWidget::checkPlacement(const QString& name, int row, int column) const
{
    const auto device = activeDevice();
    // Cells count from 0, so a grid of 2 rows accepts rows 0 and 1. Negative indexes are refused
    // as well.
    if (!device || row < 0 || column < 0 || row >= rows() || column >= columns())
        return Check::Refused;
    const Model::weak_ROutput output = device->findOutput(name);
    Model::Output* o = output.get();
    // Only a free online output of the kind being made can be placed.
    if (!o || !o->getIsOnline() || int(o->getOutputType()) != (m_screenType == 1 ? 1 : 0) || isReferenced(o))
        return Check::Refused;
    // An output already on the grid cannot be dropped on another cell; it has to be closed in the
    // preview first.
    for (const auto& placed : m_placedOutputs)
        if (placed.output.get() == o)
            return Check::Refused;
    // The first output is taken with whatever connector it has, and it then sets the type for
    // those that follow.
    if (m_placedOutputs.empty())
        return Check::Ok;
    // A missing connector on either side, or a placed output that is gone, is a mismatch.
    const int placedType = firstConnectorType(m_placedOutputs.front().output);
    const int draggedType = firstConnectorType(output);
    // Types 3 and 3 match, 3 and 5 do not. Two missing connectors are both -1 and would compare
    // equal, hence the tests for 0 or more.
    return placedType >= 0 && draggedType >= 0 && placedType == draggedType ? Check::Ok : Check::ConnectorMismatch;
}

// Works in an order that allows a late refusal: the reference is chosen and the timing sent first,
// and the lists change only after that has succeeded.
bool CreateScreenWidget::placeOutput(const QString& name, int row, int column)
{
    if (!canPlace(name, row, column))
        return false;
    // Device and output need no further test here, as canPlace() has just found both.
    const Model::weak_ROutput output = activeDevice()->findOutput(name);
    // Stays -1 unless the cell is occupied; in that case the newcomer takes over the occupant's
    // z-order.
    int z = -1;
    auto occupant = std::find_if(m_placedOutputs.begin(), m_placedOutputs.end(),
                                 [&](const PlacedOutput& p) { return p.row == row && p.column == column; });
    // The first placed output sets the timing; a replaced first output hands that role on.
    Model::weak_ROutput reference = m_placedOutputs.empty() ? Model::weak_ROutput() : m_placedOutputs.front().output;
    if (occupant != m_placedOutputs.end()) {
        for (const auto& touched : m_touchedOutputs)
            if (touched.output.get() == occupant->output.get()) {
                z = touched.zOrder;
                break;
            }
        // Replacing the first of several outputs makes the second one the reference. Replacing the
        // sole output leaves no reference, and the newcomer keeps its own timing.
        if (occupant == m_placedOutputs.begin())
            reference = m_placedOutputs.size() > 1 ? m_placedOutputs[1].output : Model::weak_ROutput();
    }
    if (Model::Output* ref = reference.get()) {
        // Has to come before the timing, sample rate and colour space are overwritten, or the
        // copied format would be saved as the original.
        rememberFormat(output);
        // A refused timing leaves the grid as it was, occupant included.
        if (!(ref->getFrameTiming() == output->getFrameTiming())) {
            Tarvik::OutputControl control(output.get());
            if (!control.updateFrameTimingData({{Model::Output::FrameTiming, any(ref->getFrameTiming())}}))
                return false;
        }
        output->setSampleRate(ref->getSampleRate());
        output->setColorSpace(ref->getColorSpace());
    }
    // The iterator is still valid because the list has not changed since the search. After the
    // erase the former second output is first, the same one that served as reference above, and
    // the newcomer goes to the end.
    if (occupant != m_placedOutputs.end())
        m_placedOutputs.erase(occupant);
    m_placedOutputs.push_back({output, row, column});
    if (z == -1)
        z = m_touchedOutputs.empty() ? 0 : m_touchedOutputs.back().zOrder + 1;
    m_touchedOutputs.push_back({output, z});
    restoreOutputItems();
    return true;
}

// The first saved format wins. An output dropped, removed and dropped again still has the format
// from before its first drop, not the one that drop gave it.
void CreateScreenWidget::rememberFormat(const Model::weak_ROutput& output)
{
    for (const auto& known : m_originalFormats)
        if (known.output == output)
            return;
    m_originalFormats.push_back(OutputFormat::of(output));
}

// Takes the output off the grid and redraws, without restoring its format here. The saved entry
// stays in m_originalFormats, and accept() or reject() uses it to put the timing back.
void CreateScreenWidget::removePlacedOutput(const Model::weak_ROutput& output)
{
    auto it = std::find_if(m_placedOutputs.begin(), m_placedOutputs.end(),
                           [&](const PlacedOutput& p) { return p.output.get() == output.get(); });
    if (it != m_placedOutputs.end())
        m_placedOutputs.erase(it);
    restoreOutputItems();
}

void CreateScreenWidget::warn(const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text);
}

// Checks the name and the grid, has the screen built, then sends z-orders, restores outputs that
// were taken off and settles the canvas rectangle. Every early return has to enable the dialog
// again, otherwise it would stay open but dead.
void CreateScreenWidget::accept()
{
    // Message boxes and waiting dialogs can process events meanwhile; a disabled dialog takes no
    // second confirmation or drop.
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
        // An AUX screen needs an output in every cell: 2 x 2 with three outputs is turned down.
        // Regular screens have no such test and may be created with empty cells.
        if (size_t(rows()) * size_t(columns()) != m_placedOutputs.size()) {
            qDebug() << "Incomplete aux screen is not allowed to be created, please complete splicing";
            warn(tr("Incomplete aux screen is not allowed to be created, please complete splicing"));
            setEnabled(true);
            return;
        }
        screen = createAuxScreen();
    }
    // A failed build has already been reported by the create method. The grid keeps its outputs,
    // so the user can try again.
    if (!screen) {
        setEnabled(true);
        return;
    }
    CreationWait waiting(this);
    // Every output the grid held gets its z-order; an output held more than once gets
    // its last one, in one write; one that has it already is sent nothing.
    for (auto it = m_touchedOutputs.cbegin(); it != m_touchedOutputs.cend(); ++it) {
        Model::Output* o = it->output.get();
        // For entries A:0, B:1, A:2 the first A is skipped because a later one exists, and only 2
        // is considered for A.
        const bool later = std::any_of(it + 1, m_touchedOutputs.cend(),
                                       [o](const OutputZOrder& t) { return t.output.get() == o; });
        if (o && !later && o->getZOrder() != it->zOrder)
            Tarvik::OutputControl(o).updateGeneralData({{Model::Output::ZOrder, any(it->zOrder)}});
    }
    // An output dropped and taken off the grid again gets back what its drop sent.
    for (const auto& format : m_originalFormats) {
        Model::Output* o = format.output.get();
        const bool placed = std::any_of(m_placedOutputs.begin(), m_placedOutputs.end(),
                                        [o](const PlacedOutput& p) { return p.output.get() == o; });
        if (o && !placed) {
            format.restoreTiming();
            format.restoreSampling();
        }
    }
    // Emptied so that a reject() before the next showing has nothing to put back on outputs the
    // new screen now uses.
    m_originalFormats.clear();
    // The device holds the screen now: one still without a canvas rectangle is given its
    // first one by the page that draws it. One the page placed while it was built (an AUX
    // screen follows its mosaic) has its rectangle on the device already.
    if (screen->rect() == m_rectAtCreation) {
        // A null rectangle is left to the receiver of the signal. One that is set and unchanged
        // since the screen was added is written as it stands, through the control that fits the
        // screen's kind.
        if (screen->rect().isNull())
            emit signal_screenCreated(screen);
        else if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
            Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, any(regular->rect())}}, true);
        else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
            Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, any(aux->rect())}}, true);
    }
    if (m_pScreenControl) {
        // Cleared before the panel is emptied, so that centerWidget() and the drop handling find
        // null instead of an item that has been removed.
        m_pScreenItemWidget = nullptr;
        m_pScreenControl->clear(false);
    }
    waiting.hide();
    QDialog::accept();
}

// Adds the screen first and then fills it on the device: name and grid in one update, outputs one
// by one, mosaic data last. It returns null after a failure, with the partly built screen removed.
std::shared_ptr<Model::ScreenBase> CreateScreenWidget::createScreen()
{
    const auto device = activeDevice();
    if (!device)
        return nullptr;
    CreationWait waiting(this);
    Tarvik::DeviceControler control(device);
    auto screen = control.addScreen(false, 255, QString(), 255, 255);
    if (!screen) {
        qWarning() << "add screen failed";
        waiting.hide();
        warn(tr("Fail to add screen."));
        return nullptr;
    }
    // Remembered before any further update, so accept() can tell whether something else moved the
    // screen while it was being built.
    m_rectAtCreation = screen->rect();
    Tarvik::ScreenControl screenControl(screen);
    bool ok = screenControl.updateModelData(
        {{Model::Screen::Name, any(m_pNameEdit->text())}, {Model::Screen::Grid, any(qMakePair(rows(), columns()))}},
        true);
    // After the first failure, the short circuit keeps the remaining outputs from being sent; a
    // failed name or grid update skips them all.
    for (const auto& placed : m_placedOutputs)
        ok = ok && screenControl.addOutput(placed.output, placed.row, placed.column);
    if (!ok) {
        // A half-built screen is taken off the device again.
        control.removeScreen(screen);
        // Hidden before the message box opens, so the two dialogs are not up together.
        waiting.hide();
        warn(tr("Fail to add screen."));
        return nullptr;
    }
    // A failure here is only logged: the screen and its outputs are already on the device and are
    // kept.
    if (!screenControl.updateScreenMosaicData())
        qDebug() << Q_FUNC_INFO << "Update screen mosaic data failed.";
    auto* hub = Model::object_brige::instance();
    hub->setActivedScreen(screen);
    // The old selection is cleared before the append, so the new screen replaces it instead of
    // joining it.
    hub->clearScreenList(false);
    hub->appendSelectedScreen(screen);
    const auto outputs = screen->getOutputs();
    if (outputs.isEmpty()) {
        hub->clearOutputList(true);
    } else {
        hub->clearOutputList(false);
        // The first output of the new screen becomes the selected one; a screen without outputs
        // leaves the output selection empty.
        hub->appendSelectedOutput(outputs.first());
    }
    return screen;
}

// Follows createScreen() with the AUX calls. No grid is sent, only the name; the layout reaches
// the device through the row and column of each added output.
std::shared_ptr<Model::ScreenBase> CreateScreenWidget::createAuxScreen()
{
    const auto device = activeDevice();
    if (!device)
        return nullptr;
    CreationWait waiting(this);
    Tarvik::DeviceControler control(device);
    auto screen = control.addAuxScreen(false, 255, QString());
    if (!screen) {
        qWarning() << "add aux screen failed";
        waiting.hide();
        warn(tr("Fail to add aux screen."));
        return nullptr;
    }
    // Taken before the mosaic update below, which may give the screen its rectangle; accept()
    // compares the two.
    m_rectAtCreation = screen->rect();
    Tarvik::AuxScreenControl screenControl(screen);
    bool ok = screenControl.updateModelData({{Model::AuxScreen::Name, any(m_pNameEdit->text())}}, true);
    for (const auto& placed : m_placedOutputs)
        ok = ok && screenControl.addOutput(placed.output, placed.row, placed.column);
    if (!ok) {
        control.removeAuxScreen(screen);
        waiting.hide();
        warn(tr("Fail to add aux screen."));
        return nullptr;
    }
    auto* hub = Model::object_brige::instance();
    // The screen is made active and selected before its mosaic data is updated, whereas
    // createScreen() updates the mosaic first.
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
    // A cancel leaves the device as the dialog found it: an output whose timing a drop
    // changed gets its own timing back (one that kept it is not sent anything), and the
    // sample rate and colour space the drop copied go back in the model.
    for (const auto& format : m_originalFormats) {
        format.restoreTiming();
        format.restoreSampling();
    }
    m_originalFormats.clear();
    // The placed outputs stay in their list after a cancel; showEvent() clears it when the dialog
    // is shown again.
    QDialog::reject();
}

// ---- the output strip and the preview grid ------------------------------------------

void CreateScreenWidget::initOutputFrame()
{
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/flickr.css")));
    m_pOutputFrame->init(Qt::Vertical, 0);
    // The sheet holds placeholders for colours and images, which are replaced in that order before
    // it is applied.
    m_pOutputFrame->setStyleSheet(
        Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
    m_pOutputFrame->setProperty("isBackground", true);
    m_pOutputFrame->setProperty("output", true);
    // The frame's own buttons are hidden because the dialog has arrows of its own below the strip,
    // connected to scrollPrev() and scrollNext().
    m_pOutputFrame->addButton()->hide();
    m_pOutputFrame->prevButton()->hide();
    m_pOutputFrame->nextButton()->hide();
    m_pOutputFrame->setContentsMargins(0, 0, 0, 0);
    m_pOutputFrame->setListSpacing(0);
}

void CreateScreenWidget::initOutputTiles(int kind)
{
    m_pOutputFrame->clear();
    const auto device = activeDevice();
    if (!device)
        return;
    // Only kind 1 selects AUX outputs and all other kinds count as regular, the same mapping that
    // checkPlacement() applies to a drop.
    const int type = kind == 1 ? 1 : 0;
    for (const auto& output : device->getOutputs()) {
        Model::Output* o = output.get();
        if (o && o->getIsOnline() && int(o->getOutputType()) == type)
            m_pOutputFrame->addItem(new flickOutputItem(o));
    }
    // New tiles do not know what is on the grid, so those of placed outputs are marked here.
    syncTiles();
    m_pOutputFrame->scrollToHead();
}

QList<flickOutputItem*> CreateScreenWidget::outputTiles() const
{
    QList<flickOutputItem*> tiles;
    // Items of another class in the strip fail the cast and are left out.
    for (Korvo::Utils::FlickrItem* item : m_pOutputFrame->items())
        if (auto* tile = dynamic_cast<flickOutputItem*>(item))
            tiles.append(tile);
    return tiles;
}

flickOutputItem* CreateScreenWidget::findTile(const Model::Output* output) const
{
    // The null test keeps a tile whose output is gone from matching a null argument.
    for (flickOutputItem* tile : outputTiles())
        if (output && tile->output() == output)
            return tile;
    return nullptr;
}

void CreateScreenWidget::syncTiles()
{
    // Only tiles whose placed state changes are touched: a tile that a screen holds
    // stays disabled.
    for (flickOutputItem* tile : outputTiles()) {
        // Tile and placement are matched by object pointer, so outputs with equal names are not
        // mixed up.
        const bool placed = std::any_of(m_placedOutputs.begin(), m_placedOutputs.end(),
                                        [tile](const PlacedOutput& p) { return p.output.get() == tile->output(); });
        if (placed != tile->isUsed())
            tile->setUsed(placed);
    }
}

// Builds the preview from scratch for the current grid. The grid is set before centring, which
// computes its size from it, and before the outputs are restored into its cells.
void CreateScreenWidget::updateScreenLayout()
{
    // The panel is created on first use and then reused; later calls only empty it.
    if (!m_pScreenControl) {
        m_pScreenControl = std::make_shared<Fenwald::Panel<0>>(m_pView);
        m_pScreenControl->scene()->setBackgroundBrush(QColor(23, 23, 25, 255));
    }
    m_pScreenItemWidget = nullptr;
    m_pScreenControl->clear(false);
    // Nothing checks this cast at run time: it relies on Panel<0> handing out a
    // ScreenLayoutWidget.
    m_pScreenItemWidget = static_cast<Fenwald::ScreenLayoutWidget*>(m_pScreenControl->addItem());
    m_pScreenItemWidget->setEditable(false);
    m_pScreenItemWidget->setGrid(rows(), columns());
    // The preview as a whole must not follow the mouse, or the cells would drift away from the
    // centred position.
    m_pScreenItemWidget->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pScreenItemWidget->setFlag(QGraphicsItem::ItemIsSelectable, false);
    centerWidget();
    restoreOutputItems();
}

void CreateScreenWidget::centerWidget()
{
    if (!m_pScreenControl) {
        qDebug() << "m_pScreenControl is null";
        return;
    }
    if (!m_pScreenItemWidget)
        return;
    const auto grid = m_pScreenItemWidget->getGrid();
    if (grid.first == 0 && grid.second == 0) {
        qDebug() << "m_pScreenItemWidget->getGrid():" << grid;
        return;
    }
    // The grid pair is rows, then columns. For 2 x 3 the preview is 576 x 216 and the scene 624 x
    // 264, which leaves a margin of 24 on each side.
    const int w = int(kCellSize.width()) * grid.second;
    const int h = int(kCellSize.height()) * grid.first;
    m_pScreenControl->setSceneRect(QRectF(0, 0, w + 48, h + 48));
    // Read after the scene rectangle is set, since the centre depends on it. A centre of (312,
    // 132) puts the 2 x 3 preview at (24, 24).
    const QPointF c = m_pView->sceneRect().center();
    m_pScreenItemWidget->setPos(int(c.x() - w / 2), int(c.y() - h / 2));
    // Every cell is 192 x 108; the item takes the cells' size so that points on it find it.
    m_pScreenItemWidget->resizeByItem(kCellSize, true);
}

// Removes all output items and creates them again from m_placedOutputs, so callers change the list
// first and then call this. Ends by updating the tiles, which keeps strip and preview in step.
void CreateScreenWidget::restoreOutputItems()
{
    if (!m_pScreenItemWidget)
        return;
    for (Fenwald::ScreenItemWidget* item : m_pScreenItemWidget->getChildItems())
        m_pScreenItemWidget->removeItem(item);
    for (const auto& placed : m_placedOutputs) {
        Model::Output* o = placed.output.get();
        if (!o)
            continue;
        Fenwald::ScreenItemWidget* item = m_pScreenItemWidget->addItem(placed.row, placed.column);
        // Ends the loop but not the method: the scene and the tiles are still updated.
        if (!item)
            break;
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setCaption(o->getName());
        item->setClosable(true);
        item->setMosaicRect(Tarvik::OutputControl(o).getOutpoutActiveRect());
        // The close and location handlers get only the item, and itemOutput() reads the output
        // back from this property.
        item->setProperty(kDataPtr, QVariant::fromValue(placed.output));
        // The item goes away on its own close, so the removal waits for the event loop.
        connect(item, &Fenwald::ScreenItemWidget::closed, this, [this](Fenwald::ScreenItemWidget* closed) {
            // A redraw may delete the item before the timer fires; the guarded pointer is then
            // null and the close is dropped. With the dialog as context, the timer does nothing
            // once the dialog is destroyed.
            QPointer<Fenwald::ScreenItemWidget> guard(closed);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    slot_panelOutputItemClosed(guard);
            });
        });
        connect(item, &Fenwald::ScreenItemWidget::locationCicked, this, &CreateScreenWidget::slot_locationClicked);
    }
    if (m_pScreenControl)
        m_pScreenControl->scene()->update(m_pScreenControl->scene()->sceneRect());
    syncTiles();
}

// Finds the grid cell under a scene point. When it returns false, row and column keep the caller's
// values.
bool CreateScreenWidget::cellAt(const QPointF& scenePt, int& row, int& column) const
{
    if (!m_pScreenControl || !m_pScreenItemWidget || !m_pScreenControl->getItem(scenePt))
        return false;
    // Goes from the topmost item down and skips everything that is not a cell. An output item
    // lying over its cell is passed by, so occupied cells are found too and their output can be
    // replaced.
    for (QGraphicsItem* item : m_pScreenControl->scene()->items(scenePt, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() == Fenwald::BoundingRectItemType) {
            const auto index = m_pScreenItemWidget->getIndexOfItem(item);
            row = index.first;
            column = index.second;
            return true;
        }
    }
    return false;
}

// Answers in scene coordinates; a null point means that there is no preview or no such cell.
QPointF CreateScreenWidget::cellCentre(int row, int column) const
{
    if (!m_pScreenItemWidget)
        return {};
    Fenwald::BoundingRectItem* cell = m_pScreenItemWidget->findCell(row, column);
    return cell ? cell->sceneBoundingRect().center() : QPointF();
}

bool CreateScreenWidget::slot_outputDragEnter(const QString& output)
{
    const auto device = activeDevice();
    return device && device->findOutput(output).get();
}

bool CreateScreenWidget::slot_outputDragMove(const QString& strName, const QPointF& pt)
{
    if (!activeDevice() || !m_pScreenControl)
        return false;
    int row = 0;
    int column = 0;
    if (!cellAt(pt, row, column))
        return false;
    // Hovering only checks; the timing is matched when the output is dropped.
    const Check check = checkPlacement(strName, row, column);
    // Only a connector mismatch colours the view and shows a message. Other refusals, such as an
    // output already in use, just return false.
    if (check == Check::ConnectorMismatch)
        markRefusedDrop();
    return check == Check::Ok;
}

void CreateScreenWidget::slot_outputDropped(const QString& strName, const QPointF& scenePt)
{
    int row = 0;
    int column = 0;
    // The hover check is repeated at the drop point, because the last move event may have been
    // over another cell.
    if (!activeDevice() || !cellAt(scenePt, row, column) || !slot_outputDragMove(strName, scenePt))
        return;
    placeOutput(strName, row, column);
}

void CreateScreenWidget::slot_panelOutputItemClosed(Fenwald::ScreenItemWidget* pItem)
{
    // The call arrives delayed, and the preview may have been rebuilt since. An item that no
    // longer belongs to the current layout is ignored.
    if (!pItem || !m_pScreenControl || !m_pScreenItemWidget || pItem->parentItem() != m_pScreenItemWidget)
        return;
    removePlacedOutput(itemOutput(pItem));
}

void CreateScreenWidget::slot_locationClicked(Fenwald::ScreenItemWidget* pItem)
{
    const auto device = activeDevice();
    if (!device || !pItem)
        return;
    showLocationPopup(m_pLocalWidget, device, itemOutput(pItem).get(), pItem, m_pView);
}

void CreateScreenWidget::markRefusedDrop()
{
    // Move events come in quick succession; the flag limits the message and the restyling to once
    // until resetDropHighlight() clears it.
    if (m_dropMarked)
        return;
    m_dropMarked = true;
    m_pView->setForegroundBrush(QColor(194, 18, 20, 10));
    m_pView->setStyleSheet(QStringLiteral("QGraphicsView{border:1px solid #c21214;}"));
    Core::ICore::showWarningStatusBarMsg(tr("the OUTPUT connector type is diffrent by others."), 2000);
}

void CreateScreenWidget::resetDropHighlight()
{
    m_dropMarked = false;
    // Alpha 0 makes the tint invisible, against 10 of 255 while a drop is marked.
    m_pView->setForegroundBrush(QColor(194, 18, 20, 0));
    m_pView->setStyleSheet(QStringLiteral("QGraphicsView{border:1px solid #08070c;}"));
}

bool CreateScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pView) {
        // A resize may arrive before the first layout exists; centerWidget() then returns without
        // doing anything to the scene.
        if (event->type() == QEvent::Resize)
            centerWidget();
        // False lets the view go on to handle its own event; true would swallow the resize.
        return false;
    }
    return FramelessDialog::eventFilter(watched, event);
}

} // namespace Internal
} // namespace Destination

/*
 * Edits the origin and edge fusion of the first selected output and hosts the virtual point editor
 * of the active screen. Model signals fill the controls, and the controls write back through
 * Tarvik::OutputControl. Both directions meet in the same editors, so a fill first cuts the
 * editors' connections and a write first cuts the output's signals; otherwise one would set off
 * the other. attach() and detach() bracket the time the page is open, and the helpers below them
 * can be called repeatedly without doubling a connection.
 */
#include "destinationsupplementadvance.h"

#include "screenpagefields.h"
#include "virtualpointwidget.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/objectbrige.h>
#include <model/screen.h>

#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Destination {
namespace Internal {

namespace {

using Korvo::Widgets::ZelkSliderLineEditWidget;

// The cast picks the int overload of the signal. The same pointer must serve connect and
// disconnect, or the connection would not be found again.
const auto kIntValue = static_cast<void (ZelkSliderLineEditWidget::*)(int)>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
constexpr int kLocationLimit = 65536;

// Null for an empty selection and also when the first entry holds no output, so callers test just
// the pointer.
Model::Output* firstSelected()
{
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    return selected.empty() ? nullptr : selected.front().data();
}

std::shared_ptr<Model::Screen> activeScreen()
{
    return Model::object_brige::instance()->activeScreen();
}

// The row has no parent yet; the caller's addLayout() takes ownership of it.
QHBoxLayout* headerRow(QWidget* group)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(group);
    return row;
}

QHBoxLayout* editorRow(int right)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(8, 0, right, 0);
    row->setAlignment(Qt::AlignLeft);
    return row;
}

ZelkSliderLineEditWidget* integerEditor(QWidget* parent, int min, int max)
{
    auto* editor = new ZelkSliderLineEditWidget(parent);
    editor->setDecimalsValue(0);
    editor->setSpinBoxSingleStep(1);
    editor->setDoubleFlag(false);
    editor->setRange(min, max);
    editor->setLabelProperty("StaticLable", true);
    return editor;
}

QPushButton* resetButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Keeps the Enter key from pressing this button when the page sits in a dialog.
    button->setAutoDefault(false);
    button->setProperty("applyButton", true);
    button->setFixedWidth(75);
    return button;
}

} // namespace

// One record for each edge, with fusion off, gamma 2.2 and width 0. It stands in when an output
// has no records, so that the page has something to show and to edit for whichever edge is chosen.
std::vector<Model::BorderFuse> DestinationSupplementAdvance::defaultBorderFuseList()
{
    std::vector<Model::BorderFuse> list;
    for (Model::BorderFuse::BorderType type :
         {Model::BorderFuse::Top, Model::BorderFuse::Bottom, Model::BorderFuse::Left, Model::BorderFuse::Right}) {
        Model::BorderFuse record;
        record.setBorderType(type);
        record.setEnable(false);
        record.setGamma(2.2);
        record.setWidth(0);
        list.push_back(record);
    }
    return list;
}

DestinationSupplementAdvance::DestinationSupplementAdvance(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    initDestinationPageResources();
    setupUi();
    // Attached from construction on, before the first enterWindow(). The page opens with a second
    // attach(), which the unique connections turn into a no-op for the controls. Widgets must
    // exist by now, as the connections use them.
    attach();
    // Connected once here and not in createConnects(), so closing and refilling the page leave
    // this button's connection alone.
    connect(m_applyButton, &QPushButton::clicked, this, &DestinationSupplementAdvance::slot_apply);
    retranslateUi();
}

DestinationSupplementAdvance::~DestinationSupplementAdvance()
{
    disconnectOutput(AllOutputSignals);
}

void DestinationSupplementAdvance::setupUi()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(8);
    m_mainLayout->setContentsMargins(8, 0, 8, 8);

    m_locationGroup = new Korvo::Widgets::GroupWidget(this);
    m_mainLayout->addLayout(headerRow(m_locationGroup));
    m_locateWidthEdit = integerEditor(this, -kLocationLimit, kLocationLimit);
    m_locateHeightEdit = integerEditor(this, -kLocationLimit, kLocationLimit);
    for (ZelkSliderLineEditWidget* editor : {m_locateWidthEdit, m_locateHeightEdit}) {
        auto* row = editorRow(8);
        row->addWidget(editor);
        m_mainLayout->addLayout(row);
    }

    m_fusionGroup = new Korvo::Widgets::GroupWidget(this);
    m_mainLayout->addLayout(headerRow(m_fusionGroup));
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(8);
    typeRow->setContentsMargins(8, 0, 0, 0);
    typeRow->addSpacing(0);
    m_typeLabel = new QLabel(this);
    m_typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typeLabel->setProperty("StaticLable", true);
    m_typeLabel->setFixedWidth(80);
    typeRow->addWidget(m_typeLabel);
    typeRow->addSpacing(8);
    m_borderTypeGroup = new QButtonGroup(this);
    m_borderTypeGroup->setExclusive(true);
    const char* const icons[] = {":/darkstyle/icon_emergence_top.png", ":/darkstyle/icon_emergence_bottom.png",
                                 ":/darkstyle/icon_emergence_left.png", ":/darkstyle/icon_emergence_right.png"};
    // Icons, members and button ids share one order: top, bottom, left, right. The ids are later
    // compared with int(getBorderType()), so they must match the BorderType values; moving an
    // entry in just one list would edit the wrong edge.
    QPushButton** buttons[] = {&m_topButton, &m_bottomButton, &m_leftButton, &m_rightButton};
    for (int id = 0; id < 4; ++id) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setProperty("SupplementGeneralTypeButton", true);
        button->setIcon(QIcon(QString::fromLatin1(icons[id])));
        button->setIconSize(QSize(33, 33));
        m_borderTypeGroup->addButton(button, id);
        typeRow->addWidget(button);
        *buttons[id] = button;
    }
    typeRow->addStretch();
    m_mainLayout->addLayout(typeRow);

    auto* enableRow = new QHBoxLayout;
    enableRow->setSpacing(0);
    enableRow->setContentsMargins(8, 0, 0, 0);
    m_mixEnableBox = new QCheckBox(this);
    m_mixEnableBox->setLayoutDirection(Qt::RightToLeft);
    m_mixEnableBox->setProperty("backgroundBox", true);
    m_mixEnableBox->setFixedWidth(125);
    m_mixEnableBox->setChecked(false);
    enableRow->addWidget(m_mixEnableBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    enableRow->addStretch(1);
    m_mainLayout->addLayout(enableRow);

    // The editor counts in hundredths: its integer range 100 to 500 stands for gamma 1 to 5, and
    // the current value 220 for 2.2. slot_MixGammaValueChanged divides by 100 to get back.
    m_mixGammaEdit = new ZelkSliderLineEditWidget(this);
    m_mixGammaEdit->setDecimalsValue(2);
    m_mixGammaEdit->setSpinBoxSingleStep(0.1);
    m_mixGammaEdit->setDoubleFlag(true);
    m_mixGammaEdit->setRange(100, 500);
    m_mixGammaEdit->setDoubleRange(1, 5);
    m_mixGammaEdit->setLabelProperty("StaticLable", true);
    m_mixGammaEdit->setCurValue(220);
    m_mixGammaResetButton = resetButton(this);
    // The limit of 1080 lasts only until setWidthRange() knows the output's size.
    m_mixWidthEdit = integerEditor(this, 0, 1080);
    m_mixWidthResetButton = resetButton(this);
    for (const auto& pair : {qMakePair(m_mixGammaEdit, m_mixGammaResetButton),
                             qMakePair(m_mixWidthEdit, m_mixWidthResetButton)}) {
        auto* row = editorRow(8);
        row->addWidget(pair.first);
        row->addSpacing(25);
        row->addWidget(pair.second);
        m_mainLayout->addLayout(row);
    }
    // The box starts unchecked, so the gamma and width controls start disabled.
    setMixControlsEnabled(m_mixEnableBox->isChecked());

    m_virtualPointsGroup = new Korvo::Widgets::GroupWidget(this);
    m_mainLayout->addLayout(headerRow(m_virtualPointsGroup));
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->setContentsMargins(0, 0, 8, 0);
    m_virtualPointWidget = new VirtualPointWidget(this);
    block->addWidget(m_virtualPointWidget);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(16);
    m_applyButton = new QPushButton(this);
    m_applyButton->setAutoDefault(false);
    m_applyButton->setProperty("applyButton", true);
    buttonRow->addWidget(m_applyButton);
    buttonRow->addStretch();
    block->addLayout(buttonRow);
    block->addStretch();
    m_mainLayout->addLayout(block);
}

// Null when no button has that id, for example for the -1 of a group with nothing checked.
QPushButton* DestinationSupplementAdvance::edgeButton(int id) const
{
    return qobject_cast<QPushButton*>(m_borderTypeGroup->button(id));
}

// The source strings are also the lookup keys of the translations. "fWidth" and "FEnable" keep the
// fusion labels apart from the plain "Width" of the location, and changing a key loses its
// translated text.
void DestinationSupplementAdvance::retranslateUi()
{
    m_locateWidthEdit->setTitle(tr("Width"));
    m_locateHeightEdit->setTitle(tr("Height"));
    m_mixEnableBox->setText(tr("FEnable"));
    m_mixGammaEdit->setTitle(tr("Gamma"));
    m_mixGammaResetButton->setText(tr("Reset"));
    m_mixWidthEdit->setTitle(tr("fWidth"));
    m_mixWidthResetButton->setText(tr("Reset"));
    m_applyButton->setText(tr("Apply"));
    m_typeLabel->setText(tr("Type"));
    m_fusionGroup->setTitle(tr("Fusion settings"));
    m_locationGroup->setTitle(tr("Output interface location"));
    m_virtualPointsGroup->setTitle(tr("Virtual points"));
    m_virtualPointWidget->retranslate();
}

void DestinationSupplementAdvance::enterWindow()
{
    PropertyPopupSubWidget::enterWindow();
    // Connections come first, then the refill, which catches up with a selection or screen that
    // changed while the page was closed and deaf to signals.
    attach();
    slot_selectedOutputsChanged();
    updateVirtualPoints();
}

void DestinationSupplementAdvance::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    detach();
    // The virtual point editor has its own tie to the screen, which detach() does not cover.
    m_virtualPointWidget->stopFollowingScreen();
}

// The active screen signal is kept apart from createConnects(), because the fills call
// destroyConnects() and createConnects() around their work and this one connection should outlast
// them.
void DestinationSupplementAdvance::attach()
{
    connect(Model::object_brige::instance(), &Model::object_brige::signal_setActiveScreen, this,
            &DestinationSupplementAdvance::slot_activeScreenChanged, Qt::UniqueConnection);
    createConnects();
}

void DestinationSupplementAdvance::detach()
{
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_setActiveScreen, this,
               &DestinationSupplementAdvance::slot_activeScreenChanged);
    destroyConnects();
}

// Switches just the three fusion inputs, so that code can set them without writing to the device.
// Unique connections make a repeated call with true harmless; they need member function pointers,
// so a lambda could not be used here.
void DestinationSupplementAdvance::connectFusionControls(bool on)
{
    if (on) {
        connect(m_mixEnableBox, &QCheckBox::stateChanged, this, &DestinationSupplementAdvance::slot_mixEnableStateChanged,
                Qt::UniqueConnection);
        connect(m_mixGammaEdit, kIntValue, this, &DestinationSupplementAdvance::slot_MixGammaValueChanged,
                Qt::UniqueConnection);
        connect(m_mixWidthEdit, kIntValue, this, &DestinationSupplementAdvance::slot_MixWidthValueChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(m_mixEnableBox, &QCheckBox::stateChanged, this,
                   &DestinationSupplementAdvance::slot_mixEnableStateChanged);
        // The null slot cuts whatever this page has connected to the gamma signal. A further
        // connection from that signal to this page would be lost here as well.
        disconnect(m_mixGammaEdit, kIntValue, this, nullptr);
        disconnect(m_mixWidthEdit, kIntValue, this, &DestinationSupplementAdvance::slot_MixWidthValueChanged);
    }
}

void DestinationSupplementAdvance::connectLocationEditors(bool on)
{
    if (on) {
        connect(m_locateWidthEdit, kIntValue, this, &DestinationSupplementAdvance::slot_locateWidthValueChanged,
                Qt::UniqueConnection);
        connect(m_locateHeightEdit, kIntValue, this, &DestinationSupplementAdvance::slot_locateHeightValueChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(m_locateWidthEdit, kIntValue, this, &DestinationSupplementAdvance::slot_locateWidthValueChanged);
        disconnect(m_locateHeightEdit, kIntValue, this, &DestinationSupplementAdvance::slot_locateHeightValueChanged);
    }
}

// Connects the chosen signals of the current output and keeps the handles. A handle that is still
// live is skipped, so calling this twice does not double a slot; it also means that the old output
// has to be disconnected before a new one is connected.
void DestinationSupplementAdvance::connectOutput(int which)
{
    Model::Output* output = m_currentOutput.data();
    if (!output)
        return;
    if ((which & ModelSignal) && !m_outputConnections[0])
        m_outputConnections[0] = connect(output, &Model::IOProperty::signal_ModelChanged, this,
                                         &DestinationSupplementAdvance::slot_outputModelChanged);
    if ((which & OrgPointSignal) && !m_outputConnections[1])
        m_outputConnections[1] = connect(output, &Model::Output::signal_outputOrgPointChanged, this,
                                         &DestinationSupplementAdvance::slot_outputOrgPointChanged);
    if ((which & BorderFuseSignal) && !m_outputConnections[2])
        m_outputConnections[2] = connect(output, &Model::Output::signal_borderFuseChanged, this,
                                         &DestinationSupplementAdvance::slot_borderFuseChanged);
}

void DestinationSupplementAdvance::disconnectOutput(int which)
{
    // Bit i of the mask belongs to handle i: model 0, origin 1, border fusion 2. A mask with bits
    // 0 and 2 therefore leaves the origin connection alone. Disconnecting an empty handle does
    // nothing, and clearing it lets connectOutput() fill the place again.
    for (int i = 0; i < 3; ++i)
        if (which & (1 << i)) {
            disconnect(m_outputConnections[i]);
            m_outputConnections[i] = QMetaObject::Connection();
        }
}

// Counterpart of destroyConnects() and safe to repeat: the control connections are unique, and the
// output's are dropped before being made anew for the first selected output.
void DestinationSupplementAdvance::createConnects()
{
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
            &DestinationSupplementAdvance::slot_selectedOutputsChanged, Qt::UniqueConnection);
    connectLocationEditors(true);
    connect(m_borderTypeGroup, &QButtonGroup::idToggled, this, &DestinationSupplementAdvance::slot_borderTypeToggled,
            Qt::UniqueConnection);
    connectFusionControls(true);
    connect(m_mixGammaResetButton, &QPushButton::clicked, this, &DestinationSupplementAdvance::slot_resetMixGamma,
            Qt::UniqueConnection);
    connect(m_mixWidthResetButton, &QPushButton::clicked, this, &DestinationSupplementAdvance::slot_resetMixWidth,
            Qt::UniqueConnection);
    disconnectOutput(AllOutputSignals);
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    // With nothing selected there is no output to listen to, and the controls are disabled
    // instead.
    if (selected.empty()) {
        updateEnabledState();
        return;
    }
    m_currentOutput = selected.front();
    connectOutput(AllOutputSignals);
}

// Silences everything but the active screen signal and the Apply button. Pair it with
// createConnects(), or the page stops reacting to its controls.
void DestinationSupplementAdvance::destroyConnects()
{
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
               &DestinationSupplementAdvance::slot_selectedOutputsChanged);
    connectLocationEditors(false);
    disconnect(m_borderTypeGroup, &QButtonGroup::idToggled, this, &DestinationSupplementAdvance::slot_borderTypeToggled);
    connectFusionControls(false);
    disconnect(m_mixGammaResetButton, &QPushButton::clicked, this, &DestinationSupplementAdvance::slot_resetMixGamma);
    disconnect(m_mixWidthResetButton, &QPushButton::clicked, this, &DestinationSupplementAdvance::slot_resetMixWidth);
    disconnectOutput(AllOutputSignals);
}

// Enables or disables the gamma and width controls too, without looking at the fusion box. A call
// to setMixControlsEnabled() has to follow when the box is unchecked, as in updateFromModel().
void DestinationSupplementAdvance::updateEnabledState()
{
    const bool editable = activeScreen() && firstSelected();
    for (QWidget* control : std::initializer_list<QWidget*>{m_locateWidthEdit, m_locateHeightEdit, m_topButton,
                                                            m_bottomButton, m_leftButton, m_rightButton, m_mixEnableBox,
                                                            m_mixGammaEdit, m_mixWidthEdit, m_mixGammaResetButton,
                                                            m_mixWidthResetButton})
        control->setEnabled(editable);
}

void DestinationSupplementAdvance::setMixControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_mixGammaEdit, m_mixGammaResetButton, m_mixWidthEdit,
                                                            m_mixWidthResetButton})
        control->setEnabled(enabled);
}

void DestinationSupplementAdvance::showLocation()
{
    Model::Output* current = m_currentOutput.data();
    Model::Output* output = firstSelected();
    if (!output || !current)
        return;
    m_locateWidthEdit->setCurValue(output->getOrgPoint().x());
    m_locateHeightEdit->setCurValue(output->getOrgPoint().y());
    // The upper limit leaves room for the output's own size: with an intercept 1920 wide, the
    // origin's x may reach 65536 - 1920 = 63616.
    m_locateWidthEdit->setMaxValue(kLocationLimit - current->getIntercept().width());
    m_locateHeightEdit->setMaxValue(kLocationLimit - current->getIntercept().height());
}

// Call it only with the fusion controls disconnected, since setting the box or the editor would
// otherwise be written back as a user's change. The width is left to the caller, who may have to
// set its range first.
void DestinationSupplementAdvance::showFusionRecord(const Model::BorderFuse& record, bool correctGamma)
{
    m_mixEnableBox->setChecked(record.getEnable());
    double gamma = record.getGamma();
    // A stored gamma outside the editor's 1 to 5 shows the default; it is not written back.
    if (correctGamma && (gamma < 1.0 || gamma > 5.0))
        gamma = 2.2;
    m_mixGammaEdit->setCurValue(gammaToEditor(gamma));
}

void DestinationSupplementAdvance::setWidthRange(int edge)
{
    const auto screen = activeScreen();
    if (!screen || !m_currentOutput)
        return;
    // Fusion may cover at most half of the output, measured across the edge. For a mosaic of 1920
    // by 1080 the top and bottom edges allow 540, the left and right ones 960. The cast drops a
    // fraction, so a height of 1081 also gives 540.
    const QRectF mosaic = screen->getMosaicRect(m_currentOutput);
    const bool horizontalEdge = edge == Model::BorderFuse::Top || edge == Model::BorderFuse::Bottom;
    m_mixWidthEdit->setRange(0, int((horizontalEdge ? mosaic.height() : mosaic.width()) / 2));
}

void DestinationSupplementAdvance::updateFromModel()
{
    updateEnabledState();
    if (!activeScreen())
        return;
    // The top button and the editors are set below. With their signals connected, each would start
    // a write or another fill.
    destroyConnects();
    if (Model::Output* output = firstSelected()) {
        showLocation();
        // A refill goes back to the top edge, and the record loop below shows that same edge.
        m_topButton->setChecked(true);
        std::vector<Model::BorderFuse> list = output->getBorderFuseList();
        if (list.empty()) {
            // The defaults are set on the model object only; OutputControl is not called until the
            // user changes something.
            list = defaultBorderFuseList();
            output->setBorderFuse(list);
        }
        for (const Model::BorderFuse& record : list)
            if (record.getBorderType() == Model::BorderFuse::Top) {
                showFusionRecord(record, true);
                // The range is set before the value, so that the width meets this output's limits
                // and not those of the output shown earlier.
                setWidthRange(Model::BorderFuse::Top);
                m_mixWidthEdit->setCurValue(record.getWidth());
                break;
            }
        // Needed after updateEnabledState() above, which enabled gamma and width regardless of the
        // box.
        setMixControlsEnabled(m_mixEnableBox->isChecked());
    }
    createConnects();
}

void DestinationSupplementAdvance::slot_selectedOutputsChanged()
{
    // The old output's handles must be gone before m_currentOutput changes, because
    // connectOutput() skips live handles and the new output would go unheard.
    disconnectOutput(AllOutputSignals);
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    if (selected.empty()) {
        // The controls are disabled but keep the last output's values.
        updateEnabledState();
        return;
    }
    m_currentOutput = selected.front();
    connectOutput(AllOutputSignals);
    updateEnabledState();
    updateFromModel();
}

void DestinationSupplementAdvance::slot_activeScreenChanged()
{
    if (!activeScreen())
        return;
    updateFromModel();
    updateVirtualPoints();
}

// Refills from the output being followed, m_currentOutput, where updateFromModel() starts from the
// selection. No default records are made here: without a top record the fusion controls keep what
// they show.
void DestinationSupplementAdvance::slot_outputModelChanged()
{
    Model::Output* current = m_currentOutput.data();
    if (!activeScreen() || !current)
        return;
    destroyConnects();
    m_locateWidthEdit->setCurValue(current->getOrgPoint().x());
    m_locateHeightEdit->setCurValue(current->getOrgPoint().y());
    m_locateWidthEdit->setMaxValue(kLocationLimit - current->getIntercept().width());
    m_locateHeightEdit->setMaxValue(kLocationLimit - current->getIntercept().height());
    m_topButton->setChecked(true);
    for (const Model::BorderFuse& record : current->getBorderFuseList())
        if (record.getBorderType() == Model::BorderFuse::Top) {
            showFusionRecord(record, true);
            setWidthRange(Model::BorderFuse::Top);
            m_mixWidthEdit->setCurValue(record.getWidth());
            break;
        }
    setMixControlsEnabled(m_mixEnableBox->isChecked());
    createConnects();
}

// Touches only the location editors, so the chosen edge and the fusion controls stay as they are.
// It also serves writeLocation() as the way back after a refused write.
void DestinationSupplementAdvance::slot_outputOrgPointChanged()
{
    Model::Output* current = m_currentOutput.data();
    if (!current)
        return;
    connectLocationEditors(false);
    m_locateWidthEdit->setCurValue(current->getOrgPoint().x());
    m_locateHeightEdit->setCurValue(current->getOrgPoint().y());
    m_locateWidthEdit->setMaxValue(kLocationLimit - current->getIntercept().width());
    m_locateHeightEdit->setMaxValue(kLocationLimit - current->getIntercept().height());
    connectLocationEditors(true);
}

// Reloads the edge now chosen instead of returning to the top one. The width range stays, as it
// depends on the edge and the mosaic and not on the record; the gamma is shown uncorrected.
// writeFusion() uses this slot to undo a refused entry.
void DestinationSupplementAdvance::slot_borderFuseChanged()
{
    Model::Output* current = m_currentOutput.data();
    if (!activeScreen() || !current)
        return;
    connectFusionControls(false);
    const int edge = m_borderTypeGroup->checkedId();
    for (const Model::BorderFuse& record : current->getBorderFuseList())
        if (int(record.getBorderType()) == edge) {
            showFusionRecord(record, false);
            m_mixWidthEdit->setCurValue(record.getWidth());
            break;
        }
    setMixControlsEnabled(m_mixEnableBox->isChecked());
    connectFusionControls(true);
}

void DestinationSupplementAdvance::slot_borderTypeToggled(int id, bool checked)
{
    Model::Output* output = firstSelected();
    // In an exclusive group one click toggles two buttons, and the one being released reports
    // false. Only the newly checked one loads its record.
    if (!checked || !activeScreen() || !output)
        return;
    connectFusionControls(false);
    disconnectOutput(ModelSignal | BorderFuseSignal);
    for (const Model::BorderFuse& record : output->getBorderFuseList())
        if (int(record.getBorderType()) == id) {
            showFusionRecord(record, false);
            // A change between a horizontal and a vertical edge changes the limit from half the
            // height to half the width, so the range precedes the value.
            setWidthRange(id);
            m_mixWidthEdit->setCurValue(record.getWidth());
            break;
        }
    setMixControlsEnabled(m_mixEnableBox->isChecked());
    connectFusionControls(true);
    connectOutput(ModelSignal | BorderFuseSignal);
}

// Shared path of the gamma, width and enable inputs: it reads the output's whole list, lets the
// functor change the record of the checked edge and sends the whole list. Starting from the
// model's list keeps the other edges and the record's other fields as they were.
template<class Edit>
void DestinationSupplementAdvance::writeFusion(const char* operation, Edit edit)
{
    Model::Output* output = firstSelected();
    if (!output)
        return;
    // The write changes the very data these signals announce. Left connected, they would refill
    // the editor while it is still reporting its change.
    disconnectOutput(ModelSignal | BorderFuseSignal);
    std::vector<Model::BorderFuse> list = output->getBorderFuseList();
    if (list.empty()) {
        list = defaultBorderFuseList();
        output->setBorderFuse(list);
    }
    const int edge = m_borderTypeGroup->checkedId();
    for (Model::BorderFuse& record : list)
        if (int(record.getBorderType()) == edge)
            edit(record);
    Tarvik::OutputParameters map;
    map[Model::Output::BorderFuseList] = list;
    const bool written = Tarvik::OutputControl::updateGeneralData({output}, map);
    // Reconnected before the result is looked at, so a refused write does not leave the page deaf.
    connectOutput(ModelSignal | BorderFuseSignal);
    if (!written) {
        qDebug().noquote() << operation << "modify model's border fuse data failure ";
        // The edge's controls show the fusion the device still holds, once the editor that
        // reported the change is done with it.
        QMetaObject::invokeMethod(this, [this] { slot_borderFuseChanged(); }, Qt::QueuedConnection);
    }
}

void DestinationSupplementAdvance::slot_MixGammaValueChanged(double value)
{
    // The int of the editor's signal widens to double, which makes this a real division: 235
    // becomes 2.35.
    writeFusion(Q_FUNC_INFO, [value](Model::BorderFuse& record) { record.setGamma(value / 100.0); });
}

void DestinationSupplementAdvance::slot_MixWidthValueChanged(int value)
{
    writeFusion(Q_FUNC_INFO, [value](Model::BorderFuse& record) { record.setWidth(value); });
}

void DestinationSupplementAdvance::slot_mixEnableStateChanged(int state)
{
    if (!firstSelected())
        return;
    // The dependent controls follow the box at once. If the write is refused, the queued refill
    // sets both box and controls back.
    setMixControlsEnabled(m_mixEnableBox->isChecked());
    // Qt reports 0 for unchecked and 2 for checked, so any state other than 0 turns fusion on.
    writeFusion(Q_FUNC_INFO, [state](Model::BorderFuse& record) { record.setEnable(state != 0); });
}

void DestinationSupplementAdvance::slot_resetMixGamma()
{
    // Written even when the editor shows the default already.
    connectFusionControls(false);
    m_mixGammaEdit->setCurValue(220);
    connectFusionControls(true);
    // The editor was silent while it was set, so this direct call is the single write, whether or
    // not the value changed.
    slot_MixGammaValueChanged(220);
}

void DestinationSupplementAdvance::slot_resetMixWidth()
{
    // Same order as for gamma: silence, set, reconnect, then write once.
    connectFusionControls(false);
    m_mixWidthEdit->setCurValue(0);
    connectFusionControls(true);
    slot_MixWidthValueChanged(0);
}

// The origin is stored as one point, so both coordinates are sent even if one editor changed. The
// output's model and origin signals stay off until the write and the mosaic update are over.
void DestinationSupplementAdvance::writeLocation(const QPoint& origin, const char* operation)
{
    Model::Output* output = firstSelected();
    if (!output)
        return;
    disconnectOutput(ModelSignal | OrgPointSignal);
    Tarvik::OutputParameters map;
    map[Model::Output::OrgPoint] = origin;
    const bool written = Tarvik::OutputControl::updateGeneralData({output}, map);
    if (!written)
        qDebug().noquote() << operation << "modify model's locateWidth data failure ";
    // The mosaic follows the origin either way, as the device holds it.
    if (const auto screen = activeScreen())
        Tarvik::ScreenControl(screen).updateScreenMosaicData();
    // Comes after the mosaic update, so that signals raised during either call do not refill the
    // editors midway.
    connectOutput(ModelSignal | OrgPointSignal);
    // The editors show the origin the device still holds, once the editor that reported
    // the change is done with it.
    if (!written)
        QMetaObject::invokeMethod(this, [this] { slot_outputOrgPointChanged(); }, Qt::QueuedConnection);
}

void DestinationSupplementAdvance::slot_locateWidthValueChanged(int value)
{
    // The changed coordinate comes from the signal and the other from its editor: with 100
    // reported here and 50 in the height editor, the origin becomes (100, 50).
    writeLocation(QPoint(value, m_locateHeightEdit->getCurValue()), Q_FUNC_INFO);
}

void DestinationSupplementAdvance::slot_locateHeightValueChanged(int value)
{
    writeLocation(QPoint(m_locateWidthEdit->getCurValue(), value), Q_FUNC_INFO);
}

void DestinationSupplementAdvance::updateVirtualPoints()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    m_virtualPointWidget->setScreen(screen);
    // Virtual points can be edited and applied only on a screen with at least one output. Without
    // an active screen the function returns earlier and leaves the widget as it was.
    const bool hasOutputs = !screen->getOutputs().isEmpty();
    m_applyButton->setEnabled(hasOutputs);
    m_virtualPointWidget->setEnabled(hasOutputs);
}

void DestinationSupplementAdvance::slot_apply()
{
    // Nothing is sent while points are being edited through this page; the button hands the work
    // to the widget.
    m_virtualPointWidget->apply();
}

} // namespace Internal
} // namespace Destination

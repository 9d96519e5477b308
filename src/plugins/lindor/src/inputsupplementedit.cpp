/*
 * Shows the first selected input's timing in a resolution editor and an advanced timing editor,
 * and writes an edited timing to the selected inputs. Each edit slot first runs prepareTimings(),
 * which fills m_pending only if every input gets a timing that fits its connector, then
 * updateModelDMTData(), which sends the list and waits for the device. m_record holds the timing
 * being worked on, and m_waiting bars a second write during the wait. Model and editor connections
 * are made in enterWindow() and dropped in leaveWindow().
 */
#include "inputsupplementedit.h"

#include "inputtiming.h"
#include "lindorhelpers.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/waitingdialog.h>

#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <tarvik/inputcontrol.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace Lindor {
namespace Internal {

InputSupplementEdit::InputSupplementEdit(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    // The widgets must exist before the calls below, which all use them. initParm() returns early
    // when no input is selected, so the page can be built without one.
    createWidgets();
    initParm();
    retranslateUi();
    setAdvancedVisible(false);
}

InputSupplementEdit::~InputSupplementEdit() = default;

void InputSupplementEdit::createWidgets()
{
    // Both editors are created without a parent. Adding them to the layout installed on this page
    // makes the page their parent, so they are destroyed with it.
    m_resolution = new Korvo::Widgets::EdidSupplement(Model::CardInput);
    m_advanced = new Korvo::Widgets::EdidSupplementAdvanced;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(m_resolution);
    layout->addSpacing(10);
    m_heading = new QLabel(this);
    m_heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_heading->setProperty("SupplementLabelStyle", true);
    layout->addWidget(m_heading, 0, Qt::AlignTop);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->addSpacing(33);
    m_advancedBox = new QCheckBox(this);
    m_advancedBox->setFixedWidth(110);
    m_advancedBox->setProperty("backgroundBox", true);
    m_advancedBox->setLayoutDirection(Qt::RightToLeft);
    row->addWidget(m_advancedBox, 0, Qt::AlignTop);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(m_advanced, 0, Qt::AlignTop);
    layout->addStretch();
    // clicked is emitted for a user's click but not for setChecked(), so setAdvancedVisible() can
    // set the box without coming back here.
    connect(m_advancedBox, &QCheckBox::clicked, this, &InputSupplementEdit::slot_AdvancedButToggle);
}

void InputSupplementEdit::retranslateUi()
{
    m_resolution->retranslateUi();
    m_heading->setText(tr("Advanced"));
    m_advanced->retranslateUi();
    m_advancedBox->setText(tr("Advanced"));
}

void InputSupplementEdit::enterWindow()
{
    qDebug().noquote() << Q_FUNC_INFO << "enterWindow";
    PropertyPopupSubWidget::enterWindow();
    createConnects();
    m_resolution->updateInputDefaultResolution();
    // Reloading on entry picks up model changes made while the page's connections were down.
    initParm();
}

void InputSupplementEdit::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    destroyConnects();
}

void InputSupplementEdit::initParm()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // Despite its name, getFrameRate() yields the picture size; the rate in hertz comes from
    // getRefreshRate().
    const QSize size = input->getFrameRate();
    const float rate = input->getRefreshRate();
    m_record = input->getFrameTiming();
    m_resolution->initParm(m_record);
    m_resolution->setEnabled(true);
    m_advanced->setEnabled(true);
    m_advancedBox->setEnabled(true);
    Model::s_ConnectorInfo info;
    // Without connector data the method stops here: the resolution editor already shows the new
    // record, while the advanced editor keeps its former values.
    if (!inputConnectorInfo(input, info)) {
        qDebug().noquote() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_advanced->setTotalTiming(info, true);
    m_advanced->setRefreshRate(rate);
    m_advanced->setFrameSize(size);
    m_advanced->setCurDMTSchemaData(m_record);
}

bool InputSupplementEdit::prepareTimings(const QSize& size, float rate, const Zelk::VESA::s_DMTSchemaData* fixed)
{
    m_pending.clear();
    for (const auto& input : Model::object_brige::instance()->selectedInputs()) {
        if (!input)
            continue;
        // A fixed timing is taken as it stands, and size and rate are then ignored. Otherwise the
        // calculation starts from the input's own stored timing, so two inputs can get different
        // timings for the same request.
        Zelk::VESA::s_DMTSchemaData timing = fixed ? *fixed : input->getFrameTiming();
        if (!fixed && !calcDMTSchemaData(timing, size, rate)) {
            qWarning().noquote() << Q_FUNC_INFO << "no timing for" << size << rate;
            m_pending.clear();
            return false;
        }
        Model::s_ConnectorInfo info;
        // When the connector can't be read, the limit known to the resolution editor stands in for
        // the connector's own.
        const quint32 maxBand = inputConnectorInfo(input, info) ? info.maxBand : m_resolution->getMaxBand();
        quint64 bandwidth = 0;
        // The check is all or nothing: if the third of three inputs doesn't fit, the list is
        // emptied and the first two aren't sent either.
        if (!checkBandwidth(timing.hTotal, timing.vTotal, timing.refreshRate, maxBand, &bandwidth)) {
            m_pending.clear();
            showBandwidthTip(Core::PropertyPopupPlaceHolder::getInstance(), maxBand, bandwidth);
            return false;
        }
        m_pending.emplace_back(input, timing);
    }
    // m_record changes only after every input has passed, so a rejected request leaves the old
    // record in place.
    if (!m_pending.empty())
        m_record = m_pending.front().second;
    return !m_pending.empty();
}

void InputSupplementEdit::slot_defaultEdidDataChanged(QSize frameRate, float refreshRate)
{
    if (prepareTimings(frameRate, refreshRate, nullptr))
        updateModelDMTData();
}

void InputSupplementEdit::Slot_customEdidDataChanged(QSize frameRate, float refreshRate)
{
    // A rejected custom entry is replaced by the stored timing through initParm(); a rejected
    // standard choice in the slot above leaves the editors as they are.
    if (prepareTimings(frameRate, refreshRate, nullptr))
        updateModelDMTData();
    else
        initParm();
}

void InputSupplementEdit::slot_AdvanceApplay()
{
    const Zelk::VESA::s_DMTSchemaData edited = m_advanced->getCurDMTSchemaData();
    // The empty size and zero rate are placeholders, since a non-null third argument makes
    // prepareTimings() skip the calculation.
    if (prepareTimings(QSize(), 0.0f, &edited))
        updateModelDMTData();
    else
        initParm();
}

void InputSupplementEdit::slot_AdvancedButToggle()
{
    setAdvancedVisible(m_advancedBox->isChecked());
}

void InputSupplementEdit::setAdvancedVisible(bool visible)
{
    m_advanced->setVisible(visible);
    m_advancedBox->setChecked(visible);
}

void InputSupplementEdit::updateModelDMTData()
{
    qDebug().noquote() << "updateModelDMTData begin";
    const auto device = Model::object_brige::instance()->activeDevice();
    // The list is copied and cleared first, so an edit handled during the wait can't change the
    // entries being sent, and a refused edit leaves nothing behind.
    const auto pending = m_pending;
    m_pending.clear();
    if (!device || pending.empty())
        return;
    // The wait pumps events: an edit arriving meanwhile is refused.
    if (m_waiting) {
        qWarning().noquote() << Q_FUNC_INFO << "a timing is still being applied";
        return;
    }
    m_waiting = true;
    // The page can be destroyed while the wait pumps events. This guarded pointer turns null in
    // that case, and the wait's callback and the code after it both test it.
    QPointer<InputSupplementEdit> self(this);
    ConnectorWait wait;
    std::vector<Model::weak_RInput> inputs;
    for (const auto& entry : pending) {
        if (!entry.first)
            continue;
        // The input is registered before its timing is sent, so that no change can come ahead of
        // the registration.
        wait.addInput(entry.first);
        inputs.push_back(entry.first);
        Tarvik::InputParameters map;
        map[Model::Input::FrameTiming] = entry.second;
        if (!Tarvik::InputControl(entry.first.data()).updateFrameTimingData(map))
            qDebug().noquote() << "Update FrameTimingData failed ";
    }
    if (wait.isEmpty()) {
        m_waiting = false;
        return;
    }
    // For an offline device no wait takes place and this value stands, so the page is still
    // reloaded at the end.
    ConnectorWait::Result result = ConnectorWait::AllChanged;
    if (device->getDeviceOnlineFlag()) {
        // The dialog belongs to the placeholder, not to this page, and may go away during the
        // wait; hence the second test before it is hidden.
        QPointer<Korvo::Widgets::WaitingDialog> dialog =
            new Korvo::Widgets::WaitingDialog(Core::PropertyPopupPlaceHolder::getInstance());
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
        result = wait.run(inputs, [&self] { return !self.isNull(); });
        if (dialog) {
            dialog->hideWaitingDialog();
            dialog->deleteLater();
        }
    }
    // No member may be touched before this test, m_waiting included.
    if (!self)
        return;
    m_waiting = false;
    if (result != ConnectorWait::ReadFailed && result != ConnectorWait::Abandoned)
        initParm();
}

void InputSupplementEdit::createConnects()
{
    // Dropping the old connections first keeps a repeated call from running each slot twice per
    // signal.
    destroyConnects();
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this,
            &InputSupplementEdit::selectionChanged);
    const Model::weak_RInput input = firstSelectedInput();
    if (input)
        connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementEdit::slot_modelChanged);
    connect(m_resolution, &Korvo::Widgets::EdidSupplement::signal_defaultEdidDataChanged, this,
            &InputSupplementEdit::slot_defaultEdidDataChanged);
    connect(m_resolution, &Korvo::Widgets::EdidSupplement::signal_customEdidDataChanged, this,
            &InputSupplementEdit::Slot_customEdidDataChanged);
    connect(m_advanced, &Korvo::Widgets::EdidSupplementAdvanced::sig_Apply, this, &InputSupplementEdit::slot_AdvanceApplay);
}

void InputSupplementEdit::destroyConnects()
{
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this, nullptr);
    const Model::weak_RInput input = firstSelectedInput();
    if (input)
        disconnect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementEdit::slot_modelChanged);
    // This cuts every connection from the editors to this page. The Advanced box is not among
    // them, so its connection from createWidgets() lasts as long as the page.
    disconnect(m_resolution, nullptr, this, nullptr);
    disconnect(m_advanced, nullptr, this, nullptr);
}

void InputSupplementEdit::selectionChanged()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (isLevave() || !input)
        return;
    // The disconnect prevents a second connection when the first input is the same as before.
    disconnect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementEdit::slot_modelChanged);
    connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementEdit::slot_modelChanged);
    m_resolution->updateInputDefaultResolution();
    initParm();
}

void InputSupplementEdit::slot_modelChanged()
{
    if (isLevave())
        return;
    m_resolution->freshInputModelChanged();
    initParm();
}

} // namespace Internal
} // namespace Lindor

/*
 * Edits the frame timing of the first selected output and sends an accepted timing to the selected
 * outputs. A size and rate from the simple editor go through calcDMTData, while the advanced
 * editor hands over a finished record; both must pass checkBandwidth before they reach m_timing
 * and updateModelDMTData. m_timing is the shared record: initParm loads it from the output, and a
 * refusal or a finished send ends in initParm again.
 */
#include "outputsupplementedid.h"

#include "outputhelpers.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/groupwidget.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDebug>

namespace Selvane {
namespace Internal {

OutputSupplementEdid::OutputSupplementEdid(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_group = new Korvo::Widgets::GroupWidget(this);
    m_group->setProperty("SupplementLabelStyle", true);
    m_simple = new Korvo::Widgets::EdidSupplement(Model::CardOutput, this);
    m_advanceBox = new QCheckBox(this);
    m_advanceBox->setFixedWidth(110);
    m_advanceBox->setLayoutDirection(Qt::RightToLeft);
    m_advanceBox->setProperty("backgroundBox", true);
    m_advanced = new Korvo::Widgets::EdidSupplementAdvanced(this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(8, 0, 8, 0);
    m_layout->addWidget(m_simple);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_group);
    m_layout->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(32, 0, 32, 0);
    row->addWidget(m_advanceBox);
    row->addStretch();
    m_layout->addLayout(row);
    m_layout->addWidget(m_advanced);
    m_layout->addStretch();

    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
            &OutputSupplementEdid::slot_SelectedOutputChanged);
    connect(m_simple, &Korvo::Widgets::EdidSupplement::signal_defaultEdidDataChanged, this,
            &OutputSupplementEdid::slot_defaultEdidDataChanged);
    connect(m_simple, &Korvo::Widgets::EdidSupplement::signal_customEdidDataChanged, this,
            &OutputSupplementEdid::Slot_customEdidDataChanged);
    connect(m_advanceBox, &QCheckBox::stateChanged, this, &OutputSupplementEdid::slot_advanceStatechanged);
    connect(m_advanced, &Korvo::Widgets::EdidSupplementAdvanced::sig_Apply, this,
            &OutputSupplementEdid::slot_advanceApplay);
    // Comes after the widgets exist, because it also runs updateTips, which uses m_simple and
    // m_group without a null check.
    retranslateUi();
    // The check box starts unchecked, so the editor starts hidden to match; from then on
    // slot_advanceStatechanged keeps the two together.
    m_advanced->hide();
}

OutputSupplementEdid::~OutputSupplementEdid() = default;

void OutputSupplementEdid::retranslateUi()
{
    m_simple->retranslateUi();
    m_advanceBox->setText(tr("Advance"));
    m_group->setTitle(tr("Advance"));
    m_advanced->retranslateUi();
    updateTips();
}

void OutputSupplementEdid::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    m_simple->updateOutputDefaultResolution();
    initParm();
}

void OutputSupplementEdid::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
}

void OutputSupplementEdid::slot_SelectedOutputChanged()
{
    // While isLevave holds, the change is skipped; enterWindow does the same two steps, so the
    // page catches up when it is next entered.
    if (isLevave())
        return;
    m_simple->updateOutputDefaultResolution();
    initParm();
}

void OutputSupplementEdid::slot_advanceStatechanged(int)
{
    m_advanced->setVisible(m_advanceBox->isChecked());
}

// The first selected output alone decides what is shown, even when a later send goes to several.
void OutputSupplementEdid::initParm()
{
    if (!Model::object_brige::instance()->activeDevice())
        return;
    Model::Output* o = firstSelectedOutput();
    if (!o) {
        m_simple->setDefaultTip(QString());
        m_simple->setCustomTip(QString());
        m_group->setTip(QString());
        for (QWidget* w : {static_cast<QWidget*>(m_simple), static_cast<QWidget*>(m_advanced),
                           static_cast<QWidget*>(m_advanceBox)})
            w->setEnabled(false);
        return;
    }
    // Overwrites any unsent timing, which is how a refused edit is dropped.
    m_timing = o->getFrameTiming();
    m_simple->initParm(m_timing);
    const auto connectors = o->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return;
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, connectors.first()->getType(), info)) {
        qDebug() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_advanced->setTotalTiming(info, false);
    m_advanced->setRefreshRate(o->getRefreshRate());
    m_advanced->setFrameSize(o->getFrameRate());
    m_advanced->setCurDMTSchemaData(m_timing);
    updateTips();
    const bool free = !isOutputBusy(o);
    // The Advance group's title and tip are drawn grey with the editors they head, as the
    // Default and Custom titles are inside the simple editor. Without a selection the
    // pop-up disables the whole page.
    for (QWidget* w : {static_cast<QWidget*>(m_simple), static_cast<QWidget*>(m_group),
                       static_cast<QWidget*>(m_advanced), static_cast<QWidget*>(m_advanceBox)})
        w->setEnabled(free);
}

// Tries the DMT table first and computes a CVT timing only when that fails; the result is also
// false when neither gives a timing. For 1920 x 1080 at 60, a hit in fillFromDmt means fillFromCvt
// is not called, because && stops at the first false operand.
bool OutputSupplementEdid::calcDMTData(const QSize& size, float rate)
{
    // The work is done on a copy, so m_timing keeps its old value on either failure, and fields
    // the fill functions leave alone carry over from the current record.
    s_DMTSchemaData candidate = m_timing;
    if (!fillFromDmt(candidate, size, rate) && !fillFromCvt(candidate, size, rate)) {
        qWarning() << Q_FUNC_INFO << "no timing for" << size << rate;
        return false;
    }
    completeRefreshRate(candidate, rate);
    // Every timing, from the table or computed, is held to the connector's limit.
    if (!checkBandwidth(Core::PropertyPopupPlaceHolder::getInstance(), candidate, m_simple->getMaxBand()))
        return false;
    m_timing = candidate;
    return true;
}

// The failure path reloads the page, so the editor does not go on showing a size or rate that was
// not sent.
void OutputSupplementEdid::slot_defaultEdidDataChanged(QSize frameRate, float refreshRate)
{
    if (calcDMTData(frameRate, refreshRate))
        updateModelDMTData();
    else
        initParm();
}

void OutputSupplementEdid::Slot_customEdidDataChanged(QSize frameRate, float refreshRate)
{
    if (calcDMTData(frameRate, refreshRate))
        updateModelDMTData();
    else
        initParm();
}

void OutputSupplementEdid::slot_advanceApplay()
{
    // Takes the edited record as it stands, with no table lookup or rate completion, so the
    // bandwidth check is the one test made here.
    const s_DMTSchemaData edited = m_advanced->getCurDMTSchemaData();
    if (checkBandwidth(Core::PropertyPopupPlaceHolder::getInstance(), edited, m_simple->getMaxBand())) {
        m_timing = edited;
        updateModelDMTData();
    } else {
        // A refused timing must not linger in the record the next send starts from.
        initParm();
    }
}

void OutputSupplementEdid::updateModelDMTData()
{
    if (!Model::object_brige::instance()->activeDevice() || !firstSelectedOutput())
        return;
    sendTimingToSelected(m_timing, Core::PropertyPopupPlaceHolder::getInstance(),
                         [](Model::Output*) { qDebug() << "Update FrameTimingData failed "; });
    // Runs whether or not the send succeeded, so the page shows the model's timing and not merely
    // the requested one.
    initParm();
}

void OutputSupplementEdid::updateTips()
{
    // Cleared before the early return, so a tip from the previously selected output does not stay
    // behind.
    m_simple->setDefaultTip(QString());
    m_simple->setCustomTip(QString());
    m_group->setTip(QString());
    const auto device = Model::object_brige::instance()->activeDevice();
    Model::Output* o = firstSelectedOutput();
    if (!device || !o)
        return;
    const auto screen = firstScreenOf(*device, o);
    // The tip needs the screen's name, so it appears only when a screen is found; initParm
    // disables the editors on isOutputBusy alone.
    if (screen && isOutputBusy(o)) {
        const QString tip = tr("(Already used on screen \"%1\", cannot be adjusted temporarily)").arg(screen->getName());
        m_simple->setDefaultTip(tip);
        m_simple->setCustomTip(tip);
        m_group->setTip(tip);
    }
}

} // namespace Internal
} // namespace Selvane

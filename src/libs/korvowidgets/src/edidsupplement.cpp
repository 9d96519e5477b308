/*
 * Lets the user choose a resolution and refresh rate, either from a dialog of preset modes or by
 * editing width, height and rate. The update methods take the connector type from the first
 * selected input or output and set first the width step, then the ranges; showValues fills the
 * controls from a mode. The width editor counts in units of m_k pixels, so each width is divided
 * by m_k on the way in and multiplied by it on the way out. Results leave only as signals, one for
 * the edited values on Apply and one for the dialog's choice.
 */
#include <korvowidgets/edidsupplement.h>

#include "stripparts.h"

#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/objectbrige.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace Korvo {
namespace Widgets {

namespace {

// The virtual geometry spans the whole desktop across its screens, so a popup may open on a
// secondary one. The fixed rectangle serves when there is no primary screen.
QRect desktopGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
}

// Pixels per unit of the width editor for an input connector. Zero means that the type has no
// entry, and applyStep then keeps the step it had.
int inputStep(int type)
{
    switch (type) {
    case 3: case 17: case 21:
        return 2;
    case 6: case 8:
        return 4;
    case 2: case 4: case 7:
        return 1;
    default:
        return 0;
    }
}

// Not the same table as for inputs: type 8 gives 8 here but 4 there, and type 3 gives 0 here but 2
// there.
int outputStep(int type)
{
    switch (type) {
    case 5: case 19:
        return 1;
    case 17: case 18: case 20: case 21:
        return 2;
    case 6:
        return 4;
    case 8:
        return 8;
    default:
        return 0;
    }
}

// The menu stays empty and belongs to the button, which deletes it as its child. A plain click
// still emits clicked, and the slots connected to that open the real dialog or popup.
QToolButton* menuButton(QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setProperty("FunctionPresupposePushButton", true);
    b->setMenu(new QMenu(b));
    return b;
}

} // namespace

// Moves the rectangle without resizing it. On a 1920 by 1080 desktop at the origin, a 300 by 200
// window asked for at (1800, 1000) would end at 2099 and 1199, so it is pulled back to (1620,
// 880).
QPoint keepInsideDesktop(const QPoint& position, const QSize& size, const QRect& desktop)
{
    QRect r(position, size);
    if (r.bottom() > desktop.bottom())
        r.moveBottom(desktop.bottom());
    if (r.right() > desktop.right())
        r.moveRight(desktop.right());
    return r.topLeft();
}

EdidSupplement::EdidSupplement(Model::CardType cardType, QWidget* parent) : QWidget(parent), m_cardType(cardType)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(8);
    outer->setContentsMargins(0, 0, 0, 0);
    m_defaultGroup = new GroupWidget(this);
    outer->addWidget(m_defaultGroup);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->setContentsMargins(24, 0, 0, 0);
    m_defaultSpacer = new QLabel(this);
    m_defaultButton = menuButton(this);
    m_defaultButton->setFixedHeight(36);
    defaultRow->addWidget(m_defaultSpacer);
    defaultRow->addWidget(m_defaultButton);
    defaultRow->addStretch();
    outer->addLayout(defaultRow);
    m_customGroup = new GroupWidget(this);
    outer->addWidget(m_customGroup);
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->setContentsMargins(16, 8, 16, 8);
    m_width = new ZelkSliderLineEditWidget(this);
    m_height = new ZelkSliderLineEditWidget(this);
    block->addWidget(m_width, 0, Qt::AlignLeft);
    block->addWidget(m_height, 0, Qt::AlignLeft);
    auto* rateRow = new QHBoxLayout;
    m_rateLabel = new QLabel(this);
    m_rateLabel->setProperty("StaticLable", true);
    m_rateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_refreshButton = menuButton(this);
    m_refreshButton->setFixedSize(90, 38);
    m_hz = new QLabel(QStringLiteral("Hz"), this);
    m_hz->setProperty("StaticLable", true);
    rateRow->addWidget(m_rateLabel);
    rateRow->addSpacing(16);
    rateRow->addWidget(m_refreshButton);
    rateRow->addSpacing(2);
    rateRow->addWidget(m_hz);
    rateRow->addStretch();
    block->addLayout(rateRow);
    outer->addLayout(block);
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(16);
    applyRow->setContentsMargins(16, 8, 8, 8);
    m_applySpacer = new QLabel(this);
    m_apply = new QPushButton(this);
    // Inside a QDialog a push button is auto-default, so Enter pressed in an editor could
    // otherwise trigger Apply.
    m_apply->setAutoDefault(false);
    applyRow->addWidget(m_applySpacer);
    applyRow->addWidget(m_apply);
    applyRow->addStretch();
    outer->addLayout(applyRow);
    m_dialog = new PresupposeDialolg(cardType, nullptr);
    connectAll(true);
    // Comes last because it also shows the current input's timing, which needs the dialog and all
    // the editors to exist.
    retranslateUi();
}

EdidSupplement::~EdidSupplement()
{
    detachChildren(this);
    // The dialog was created without a parent, so Qt's deletion of children does not reach it.
    delete m_dialog;
}

// Old connections are dropped even when switching on, so repeated calls cannot make a slot run
// twice for one click. The popup's own connection is not kept in this list and stays in place.
void EdidSupplement::connectAll(bool on)
{
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (!on)
        return;
    m_connections << connect(m_apply, &QPushButton::clicked, this, &EdidSupplement::slot_edidDataChanged);
    m_connections << connect(m_refreshButton, &QToolButton::clicked, this, &EdidSupplement::slot_selectedFreshRate);
    m_connections << connect(m_defaultButton, &QToolButton::clicked, this, &EdidSupplement::slot_showDefaultFrameRate);
    m_connections << connect(m_dialog, &PresupposeDialolg::signal_SelectPresuppose, this, &EdidSupplement::slot_accpet);
}

// Steps of zero or less are refused, so this method never stores a zero in m_k, by which widths
// are divided.
void EdidSupplement::applyStep(int k)
{
    if (k <= 0)
        return;
    m_width->setStep(1);
    m_width->setEvenCharacteristic(k);
    m_k = k;
}

// Needs m_connectorType and m_k to be up to date, so callers set both first. If the connector is
// not found, the ranges, the band and the dialog keep their earlier state.
void EdidSupplement::applyLimits(bool input)
{
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(int(m_cardType), m_connectorType, info)) {
        qDebug() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_maxBand = info.getMaxBand();
    const QSize min = input ? info.inputMinSize : info.outputMinSize;
    const QSize max = input ? info.inputMaxSize : info.outputMaxSize;
    // Only the width is scaled: with m_k at 4, a maximum of 4096 pixels becomes 1024 units.
    m_width->setRange(min.width() / m_k, max.width() / m_k);
    m_height->setRange(min.height(), max.height());
    m_dialog->setConnectorType(m_connectorType);
}

void EdidSupplement::updateInputDefaultResolution()
{
    const auto inputs = Model::object_brige::instance()->selectedInputs();
    if (inputs.empty() || !inputs.front().data())
        return;
    const auto connectors = inputs.front()->getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return;
    connectAll(false);
    m_connectorType = connectors.first()->getType();
    applyStep(inputStep(m_connectorType));
    applyLimits(true);
    connectAll(true);
}

// Unlike the input counterpart, this also disables the size editors when there is no output with a
// connector, and enables them again once there is one.
void EdidSupplement::updateOutputDefaultResolution()
{
    const auto outputs = Model::object_brige::instance()->selectedOutputs();
    // The order of the tests matters, since each one makes the next legal: first() must not be
    // called on an empty list.
    const bool usable = !outputs.empty() && outputs.front().data() && !outputs.front()->getConnectors().isEmpty()
                        && outputs.front()->getConnectors().first();
    m_width->setEnabled(usable);
    m_height->setEnabled(usable);
    if (!usable)
        return;
    connectAll(false);
    m_connectorType = outputs.front()->getConnectors().first()->getType();
    applyStep(outputStep(m_connectorType));
    applyLimits(false);
    connectAll(true);
}

void EdidSupplement::showValues(const QSize& size, float rate)
{
    connectAll(false);
    if (m_dialog->isCustomEDID(size, rate))
        m_defaultButton->setText(tr("Custom"));
    else
        m_defaultButton->setText(resolutionText(size, rate));
    // The integer division drops a remainder: 1366 pixels with m_k at 4 shows as 341 units, which
    // Apply turns back into 1364.
    m_width->setCurValue(size.width() / m_k);
    m_height->setCurValue(size.height());
    // The button's text is the only place where the edited rate is kept, and Apply parses it back.
    // Six significant digits give "59.94" or "60" without float noise.
    m_refreshButton->setText(QString::number(rate, 'g', 6));
    connectAll(true);
}

// Besides showing the mode, this keeps it as the one that the dialog preselects when it is opened.
void EdidSupplement::initParm(Zelk::VESA::s_DMTSchemaData record)
{
    m_record = record;
    showValues(QSize(int(record.hActive), int(record.vActive)), record.refreshRate);
}

void EdidSupplement::freshInputModelChanged()
{
    const auto inputs = Model::object_brige::instance()->selectedInputs();
    if (inputs.empty() || !inputs.front().data())
        return;
    const auto timing = inputs.front()->getFrameTiming();
    showValues(QSize(int(timing.hActive), int(timing.vActive)), timing.refreshRate);
}

void EdidSupplement::slot_outputModelChanged()
{
    const auto outputs = Model::object_brige::instance()->selectedOutputs();
    if (outputs.empty() || !outputs.front().data())
        return;
    const auto timing = outputs.front()->getFrameTiming();
    showValues(QSize(int(timing.hActive), int(timing.vActive)), timing.refreshRate);
}

void EdidSupplement::retranslateUi()
{
    m_defaultGroup->setTitle(tr("Default"));
    m_customGroup->setTitle(tr("Custom"));
    m_width->setTitle(tr("Width"));
    m_height->setTitle(tr("Height"));
    m_rateLabel->setText(tr("FreshRate"));
    m_apply->setText(tr("Apply"));
    // A text without an x is taken as the word for a custom mode and translated anew, while a
    // resolution text stays.
    if (!m_defaultButton->text().contains(QLatin1Char('x')))
        m_defaultButton->setText(tr("Custom"));
    freshInputModelChanged();
    const QFontMetrics fm = fontMetrics();
    // One width for all titles and for the empty labels that indent the buttons: titles of 40, 44
    // and 70 pixels give 86 for each.
    const int width = 16 + qMax(qMax(fm.horizontalAdvance(m_width->getTitle()), fm.horizontalAdvance(m_height->getTitle())),
                                fm.horizontalAdvance(m_rateLabel->text()));
    m_width->setNameLabelLength(width);
    m_height->setNameLabelLength(width);
    for (QLabel* l : {m_rateLabel, m_applySpacer, m_defaultSpacer})
        l->setFixedWidth(width);
}

void EdidSupplement::setDefaultTip(const QString& tip)
{
    m_defaultGroup->setTip(tip);
}

void EdidSupplement::setCustomTip(const QString& tip)
{
    m_customGroup->setTip(tip);
}

// A rate text that is not a number, such as an empty one, is sent as 0.
void EdidSupplement::slot_edidDataChanged()
{
    emit signal_customEdidDataChanged(QSize(m_width->getCurValue() * m_k, m_height->getCurValue()),
                                      m_refreshButton->text().toFloat());
}

void EdidSupplement::slot_selectedFreshRate()
{
    // Built on first use and then reused, so its signal is connected just once.
    if (!m_popup) {
        m_popup = FreshRateSelectedWidget::createStandard(this);
        connect(m_popup, &FreshRateSelectedWidget::signal_freshRateChanged, this,
                &EdidSupplement::slot_freshRateChanged);
    }
    m_popup->setCurrentFreshRate(m_refreshButton->text().toFloat());
    const QPoint corner = m_refreshButton->mapToGlobal(m_refreshButton->rect().topRight());
    const QPoint at(corner.x() + 10, corner.y() - m_popup->height() / 2);
    m_popup->move(keepInsideDesktop(at, m_popup->size(), desktopGeometry()));
    m_popup->show();
}

void EdidSupplement::slot_freshRateChanged(const float& rate)
{
    m_refreshButton->setText(QString::number(rate, 'g', 6));
}

// The dialog is moved first but appears only if the connector is found, because its list is built
// from that connector's standards.
void EdidSupplement::slot_showDefaultFrameRate()
{
    const QPoint corner = m_defaultButton->mapToGlobal(m_defaultButton->rect().topRight());
    m_dialog->move(keepInsideDesktop(QPoint(corner.x() + 16, corner.y()), m_dialog->size(), desktopGeometry()));
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(int(m_cardType), m_connectorType, info)) {
        qDebug() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    m_dialog->setCurVESAResolutionRatio(m_connectorType, info.standards);
    m_dialog->setCurrentSelect(QSize(int(m_record.hActive), int(m_record.vActive)), m_record.refreshRate);
    m_dialog->showNormal();
    m_dialog->setFocus();
}

void EdidSupplement::slot_accpet(QSize size, float rate)
{
    emit signal_defaultEdidDataChanged(size, rate);
}

void EdidSupplement::hideEvent(QHideEvent* event)
{
    // The dialog is a window of its own, so hiding this widget would leave it on the screen.
    if (m_dialog->isVisible())
        m_dialog->hide();
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    QWidget::hideEvent(event);
}

} // namespace Widgets
} // namespace Korvo

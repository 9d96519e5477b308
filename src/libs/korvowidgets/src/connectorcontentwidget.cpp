/*
 * Builds a settings panel for a DVI, HDMI or SDI connector and a frame that shows one such panel
 * under a heading. Each panel stacks labels over combo boxes, and a changed selection leaves the
 * panel as its own signal, which the frame passes on under a signal named for the connector type.
 * Typed items are appended through shared helpers that store a row's position as its user data.
 * The frame picks its panel once, in the constructor, and its DVI setters do nothing but log when
 * there is no DVI panel.
 */
#include <korvowidgets/connectorcontentwidget.h>

#include "hdmiconnectorwidget.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

// Label above list for every row; the spacer sits before or after the column.
void layoutRows(QWidget* panel, const QList<QLabel*>& labels, const QList<QComboBox*>& combos, bool spacerFirst)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(16);
    // The two lists run in parallel and the loop counts the labels, so combos needs at least as
    // many entries; labels[i] ends up right above combos[i].
    for (int i = 0; i < labels.size(); ++i) {
        column->addWidget(labels[i]);
        column->addWidget(combos[i]);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(8, 0, 8, 0);
    auto* spacer = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (spacerFirst) {
        row->addItem(spacer);
        row->addLayout(column);
    } else {
        row->addLayout(column);
        row->addItem(spacer);
    }
    // Passing the panel to this constructor installs the layout on it, and addLayout() then hands
    // over the nested ones, so nothing here needs deleting.
    auto* outer = new QVBoxLayout(panel);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    outer->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
}

// Every label as wide as the widest text plus "qq".
int labelWidth(const QWidget* panel, const QList<QLabel*>& labels)
{
    // The measure uses the panel's font and not the labels' own, so a different font set on a
    // label is not taken into account. With a widest text of 120 px and "qq" at 16 px the result
    // is 136.
    const QFontMetrics fm = panel->fontMetrics();
    int widest = 0;
    for (QLabel* l : labels)
        widest = qMax(widest, fm.horizontalAdvance(l->text()));
    return widest + fm.horizontalAdvance(QStringLiteral("qq"));
}

void applyLabelWidth(const QList<QLabel*>& labels, int width)
{
    for (QLabel* l : labels)
        l->setFixedWidth(width);
}

QComboBox* makeCombo(QWidget* panel, QStyledItemDelegate* delegate)
{
    auto* combo = new QComboBox(panel);
    combo->setItemDelegate(delegate);
    return combo;
}

// Appends one item by type: its position is its user data.
void appendTyped(QComboBox* combo, const QString& text)
{
    // Taken before the insert, so it is the row the item gets: with three items present the new
    // one lands in row 3 with user data 3.
    const int position = combo->count();
    combo->insertItem(position, QIcon(), text, position);
}

// After a batch append the first appended item becomes current when none was.
template <typename T, typename F>
void appendTypedList(QComboBox* combo, const QList<T>& types, F textOf)
{
    const int first = combo->count();
    // Read before the loop, because Qt itself selects row 0 when an item goes into an empty combo
    // without placeholder text. If a combo has three items and no selection, a batch of two ends
    // with row 3 current; an existing selection is kept.
    const bool hadCurrent = combo->currentIndex() >= 0;
    for (T t : types)
        appendTyped(combo, textOf(t));
    if (!hadCurrent && !types.isEmpty())
        combo->setCurrentIndex(first);
}

// A value outside the three cases yields a null string, which appendTyped() still adds as a row
// with no text. The strings are looked up in the translation context of DVIConnectorWidget, also
// when the HDMI panel uses them.
QString dviTypeText(DVIConnectorWidget::enumDVIType type)
{
    switch (type) {
    case DVIConnectorWidget::SL:
        return DVIConnectorWidget::tr("SL");
    case DVIConnectorWidget::DL:
        return DVIConnectorWidget::tr("DL");
    case DVIConnectorWidget::K4:
        return DVIConnectorWidget::tr("4K");
    }
    return QString();
}

QString sdiTypeText(SDIConnectorWidget::enumSDIType type)
{
    switch (type) {
    case SDIConnectorWidget::HD_1_5G:
        return SDIConnectorWidget::tr("HD 1.5G");
    case SDIConnectorWidget::HD_3G:
        return SDIConnectorWidget::tr("HD 3G");
    }
    return QString();
}

} // namespace

// ---- DVI ----

DVIConnectorWidget::DVIConnectorWidget(QWidget* parent) : QWidget(parent)
{
    auto* delegate = new QStyledItemDelegate(this);
    m_labels = {new QLabel(tr("Color/Sample/Bit"), this), new QLabel(tr("Color Range"), this),
                new QLabel(tr("Connector Capacity"), this)};
    m_bitDepth = makeCombo(this, delegate);
    m_colorRange = makeCombo(this, delegate);
    m_capacity = makeCombo(this, delegate);
    layoutRows(this, m_labels, {m_bitDepth, m_colorRange, m_capacity}, true);
    // The combos are filled before the connections below are made, so the selection of row 0 that
    // Qt makes on filling is not reported as a change.
    appendBitdepthType();
    appendColorRangeType();
    appendConnCapType();
    applyLabelWidth(m_labels, getColorSpaceSampingBitdepthLabelWidth());
    connect(m_bitDepth, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DVIConnectorWidget::signal_currentBitDepthIndexChanged);
    connect(m_colorRange, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DVIConnectorWidget::signal_currentColorRangeIndexChanged);
    connect(m_capacity, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DVIConnectorWidget::signal_currentConnCapIndexChanged);
}

int DVIConnectorWidget::getColorSpaceSampingBitdepthLabelWidth() const
{
    return labelWidth(this, m_labels);
}

// The row order is what setColorSpaceBitCurIndex() addresses: 0 is RGB/4:4:4/8 and 1 is
// YCbCr/4:2:2/10. A second call would add both rows again.
void DVIConnectorWidget::appendBitdepthType()
{
    m_bitDepth->addItems({tr("RGB/4:4:4/8"), tr("YCbCr/4:2:2/10")});
}

void DVIConnectorWidget::appendColorRangeType()
{
    m_colorRange->addItems(
        {tr("RGB_Full_Range"), tr("RGB_Reduced_Range"), tr("SMPTE_Full_Range"), tr("SMPTE_Reduced_Range")});
}

void DVIConnectorWidget::appendConnCapType()
{
    // These rows carry no user data, unlike those of the typed overloads. Typed items go behind
    // them: appending K4 after this adds another "4K" as row 3.
    m_capacity->addItems({tr("SL"), tr("DL"), tr("4K")});
}

void DVIConnectorWidget::appendConnCapType(enumDVIType type)
{
    appendTyped(m_capacity, dviTypeText(type));
}

void DVIConnectorWidget::appendConnCapType(const QList<enumDVIType>& types)
{
    appendTypedList(m_capacity, types, dviTypeText);
}

void DVIConnectorWidget::appendBitdepthType(const QList<enumBitDepth>&) {}
void DVIConnectorWidget::appendBitdepthType(enumBitDepth) {}
void DVIConnectorWidget::appendColorRangeType(const QList<enumDVIType>&) {}
void DVIConnectorWidget::appendColorRangeType(enumColorRange) {}

// For this and the next two setters, a new index makes the combo report the change, so a call from
// code emits the panel's signal just like a user's choice. Setting the current index again is
// silent, and -1 clears the selection.
void DVIConnectorWidget::setColorSpaceBitCurIndex(int index) { m_bitDepth->setCurrentIndex(index); }
void DVIConnectorWidget::setColorRangeCurIndex(int index) { m_colorRange->setCurrentIndex(index); }
void DVIConnectorWidget::setCapacityCurIndex(int index) { m_capacity->setCurrentIndex(index); }

// ---- HDMI ----

HDMIConnectorWidget::HDMIConnectorWidget(QWidget* parent) : QWidget(parent)
{
    auto* delegate = new QStyledItemDelegate(this);
    const QList<QLabel*> labels = {new QLabel(tr("ColorSpace/Samping/Bitdepth"), this),
                                   new QLabel(tr("Color Range"), this),
                                   new QLabel(tr("Connect Capacity"), this)};
    m_bitDepth = makeCombo(this, delegate);
    m_colorRange = makeCombo(this, delegate);
    m_capacity = makeCombo(this, delegate);
    layoutRows(this, labels, {m_bitDepth, m_colorRange, m_capacity}, false);
    applyLabelWidth(labels, labelWidth(this, labels));
    // The combos are still empty here, in contrast to the DVI panel, so the first item appended
    // later is selected by Qt with the connections already in place and signals index 0.
    connect(m_bitDepth, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDMIConnectorWidget::signal_currentBitDepthIndexChanged);
    connect(m_colorRange, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDMIConnectorWidget::signal_currentColorRangeIndexChanged);
    connect(m_capacity, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDMIConnectorWidget::signal_currentConnCapIndexChanged);
}

void HDMIConnectorWidget::appendConnCapType(DVIConnectorWidget::enumDVIType type)
{
    appendTyped(m_capacity, dviTypeText(type));
}

void HDMIConnectorWidget::appendConnCapType(const QList<DVIConnectorWidget::enumDVIType>& types)
{
    // On an empty combo the signal for index 0 goes out after the first insert, when the rest of
    // the list is not there yet; a receiver sees one item at that point.
    appendTypedList(m_capacity, types, dviTypeText);
}

// ---- SDI ----

SDIConnectorWidget::SDIConnectorWidget(QWidget* parent) : QWidget(parent)
{
    auto* delegate = new QStyledItemDelegate(this);
    m_label = new QLabel(tr("SDIType"), this);
    m_type = makeCombo(this, delegate);
    layoutRows(this, {m_label}, {m_type}, false);
    applyLabelWidth({m_label}, labelWidth(this, {m_label}));
    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SDIConnectorWidget::signal_currentIndexChanged);
}

// This combo starts empty as well, so the first item appended becomes current and is signalled.
void SDIConnectorWidget::appendType(enumSDIType type)
{
    appendTyped(m_type, sdiTypeText(type));
}

void SDIConnectorWidget::appendType(const QList<enumSDIType>& types)
{
    appendTypedList(m_type, types, sdiTypeText);
}

void SDIConnectorWidget::setCurrentIndex(int index) { m_type->setCurrentIndex(index); }

// ---- container ----

ConnectorContentWidget::ConnectorContentWidget(enumConnectorType type, QWidget* parent)
    : QFrame(parent), m_type(type)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(16);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    heading->setContentsMargins(8, 0, 8, 0);
    m_heading = new QLabel(this);
    m_heading->setMinimumWidth(200);
    heading->addWidget(m_heading);
    heading->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layout->addLayout(heading);

    // Only one panel is created, and the setters further down count on the pointer of a panel that
    // was not built being null. A new connector type needs its panel, heading and relays in a case
    // of its own.
    switch (m_type) {
    case ConnectorNone:
        m_pEmptyWidget = new QWidget(this);
        m_heading->setText(tr("Not implemented connector type"));
        m_layout->addWidget(m_pEmptyWidget);
        break;
    case ConnectorSDI:
        m_pSDIWidget = new SDIConnectorWidget(this);
        m_heading->setText(tr("SDI Connector Settings"));
        m_layout->addWidget(m_pSDIWidget);
        connect(m_pSDIWidget, &SDIConnectorWidget::signal_currentIndexChanged, this,
                &ConnectorContentWidget::signal_SDICurrentIndexChanged);
        break;
    case ConnectorHDMI:
        m_pHDMIWidget = new HDMIConnectorWidget(this);
        m_heading->setText(tr("HDMI Connector Settings"));
        m_layout->addWidget(m_pHDMIWidget);
        connect(m_pHDMIWidget, &HDMIConnectorWidget::signal_currentBitDepthIndexChanged, this,
                &ConnectorContentWidget::signal_HDMICurrentBitDepthIndexChanged);
        connect(m_pHDMIWidget, &HDMIConnectorWidget::signal_currentColorRangeIndexChanged, this,
                &ConnectorContentWidget::signal_HDMICurrentColorRangeIndexChanged);
        connect(m_pHDMIWidget, &HDMIConnectorWidget::signal_currentConnCapIndexChanged, this,
                &ConnectorContentWidget::signal_HDMICurrentConnCapIndexChanged);
        break;
    case ConnectorDVI:
        m_pDVIWidget = new DVIConnectorWidget(this);
        m_heading->setText(tr("DVI Connector Settings"));
        m_layout->addWidget(m_pDVIWidget);
        connect(m_pDVIWidget, &DVIConnectorWidget::signal_currentBitDepthIndexChanged, this,
                &ConnectorContentWidget::signal_DVICurrentBitDepthIndexChanged);
        connect(m_pDVIWidget, &DVIConnectorWidget::signal_currentColorRangeIndexChanged, this,
                &ConnectorContentWidget::signal_DVICurrentColorRangeIndexChanged);
        connect(m_pDVIWidget, &DVIConnectorWidget::signal_currentConnCapIndexChanged, this,
                &ConnectorContentWidget::signal_DVICurrentConnCapIndexChanged);
        break;
    }
    setFrameStyle(0);
}

// Handed out as a plain QWidget and still owned by the frame; the pointer is assigned for
// ConnectorHDMI alone.
QWidget* ConnectorContentWidget::hdmiWidget() const
{
    return m_pHDMIWidget;
}

// For a frame of another type the call is logged and dropped. On a DVI frame a real change travels
// back out as signal_DVICurrentConnCapIndexChanged, so a receiver that calls this setter must
// expect to be invoked again.
void ConnectorContentWidget::setDviCapacityCurIndex(int index)
{
    if (!m_pDVIWidget) {
        qDebug() << Q_FUNC_INFO << "the m_pDVIWidget is nullptr";
        return;
    }
    m_pDVIWidget->setCapacityCurIndex(index);
}

void ConnectorContentWidget::setDviColorRangeCurIndex(int index)
{
    if (!m_pDVIWidget) {
        qDebug() << Q_FUNC_INFO << "the m_pDVIWidget is nullptr";
        return;
    }
    m_pDVIWidget->setColorRangeCurIndex(index);
}

void ConnectorContentWidget::setDviColorSpaceCurIndex(int index)
{
    if (!m_pDVIWidget) {
        qDebug() << Q_FUNC_INFO << "the m_pDVIWidget is nullptr";
        return;
    }
    m_pDVIWidget->setColorSpaceBitCurIndex(index);
}

} // namespace Widgets
} // namespace Korvo

/*
 * Two editors for display modes. ResolutionWidget lets the user pick a preset record from a combo
 * box or set width, height and refresh rate by hand, with a radio group deciding which controls
 * are visible. PolarityWidget edits one frame timing held in m_timing: a slot writes the changed
 * part, the back porch and the ranges are worked out again, and a change signal goes out. When
 * code loads a custom resolution or a timing, it cuts the editor connections first and restores
 * them after, so loading does not look like a user's edit.
 */
#include <korvowidgets/resolutionwidget.h>

#include "stripparts.h"

#include <korvowidgets/elidedtext.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/sliderwithspinwidget.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

template <typename E>
E* editorRow(QWidget* parent, const QString& label, int minimum, int maximum)
{
    auto* e = new E(parent);
    e->setLabelName(label);
    e->setStretchPara(4, 2, 2);
    e->setSliderRange(minimum, maximum);
    e->setSpinBoxRange(minimum, maximum);
    return e;
}

void setEditorRange(SliderWithSpinWidget* e, int minimum, int maximum)
{
    e->setSliderRange(minimum, maximum);
    e->setSpinBoxRange(minimum, maximum);
}

// A default record is returned when the item data is missing or of another type, so callers get a
// value in every case.
Zelk::VESA::s_DMTSchemaData recordOf(const QVariant& v)
{
    return v.canConvert<Zelk::VESA::s_DMTSchemaData>() ? v.value<Zelk::VESA::s_DMTSchemaData>()
                                                       : Zelk::VESA::s_DMTSchemaData();
}

} // namespace

// ---- ResolutionWidget ----

ResolutionWidget::ResolutionWidget(QWidget* parent) : QFrame(parent)
{
    initResolutionWidget();
    // The toggle handler uses the combo box and all three editors, so a button is checked only
    // once they exist and the group is connected. This first check is what hides the presets.
    m_custom->setChecked(true);
}

ResolutionWidget::~ResolutionWidget()
{
    detachChildren(this);
}

void ResolutionWidget::initResolutionWidget()
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(8, 0, 8, 0);

    m_radioRow = new QFrame(this);
    auto* radios = new QHBoxLayout(m_radioRow);
    radios->setSpacing(16);
    radios->setContentsMargins(24, 0, 8, 0);
    m_preset = new QRadioButton(tr("Preset"), m_radioRow);
    m_custom = new QRadioButton(tr("Custom"), m_radioRow);
    m_preset->hide();
    m_custom->hide();
    radios->addWidget(m_preset);
    radios->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    radios->addWidget(m_custom);
    radios->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_preset);
    m_group->addButton(m_custom);
    connect(m_group, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &ResolutionWidget::slot_radioButtonGroupToggled);
    main->addWidget(m_radioRow);

    auto* presetRow = new QHBoxLayout;
    presetRow->setContentsMargins(8, 0, 8, 0);
    m_presets = new QComboBox(this);
    m_presets->setItemDelegate(new QStyledItemDelegate(m_presets));
    presetRow->addWidget(m_presets);
    main->addLayout(presetRow);

    m_width = editorRow<SliderWithSpinWidget>(this, tr("Width"), 100, 10000);
    m_width->setSingleStep(2, 2);
    m_height = editorRow<SliderWithSpinWidget>(this, tr("Height"), 100, 10000);
    m_height->setSingleStep(1, 1);
    m_rate = editorRow<SliderWithDoubleSpinWidget>(this, tr("Refresh Rate"), 24, 120);
    main->addWidget(m_width);
    main->addWidget(m_height);
    main->addWidget(m_rate);

    connect(m_presets, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ResolutionWidget::slot_resolutionIndexChanged);
    createCustomResolutionRatioConnects();
    calcLabelDisplaySize(0);
}

// Qt::UniqueConnection lets this be called again: without it, a second call would make one edit
// run its slot twice.
void ResolutionWidget::createCustomResolutionRatioConnects()
{
    connect(m_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &ResolutionWidget::slot_customWidthValueChanged, Qt::UniqueConnection);
    connect(m_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &ResolutionWidget::slot_customHeightValueChanged, Qt::UniqueConnection);
    connect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
            &ResolutionWidget::slot_refreshRateChanged, Qt::UniqueConnection);
}

// Must mirror createCustomResolutionRatioConnects exactly; a connection left out would still raise
// change signals while values are being loaded.
void ResolutionWidget::destoryCustomResolutionRatioConnects()
{
    disconnect(m_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &ResolutionWidget::slot_customWidthValueChanged);
    disconnect(m_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &ResolutionWidget::slot_customHeightValueChanged);
    disconnect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
               &ResolutionWidget::slot_refreshRateChanged);
}

// Listeners hear from this: clearing a filled list moves the index to -1 and sends a default
// record, and the first entry added becomes current and sends its own.
void ResolutionWidget::initPresetResolutionRatioData(const QList<Zelk::VESA::s_DMTSchemaData>& list)
{
    m_presets->clear();
    for (const auto& d : list)
        appendPresetResolutionRatio(d);
}

void ResolutionWidget::appendPresetResolutionRatio(const Zelk::VESA::s_DMTSchemaData& d)
{
    m_presets->addItem(resolutionText(QSize(int(d.horizontal.active), int(d.vertical.active)), d.refreshRate, false),
                       QVariant::fromValue(d));
}

void ResolutionWidget::clearPresetResolutionRatio() { m_presets->clear(); }
int ResolutionWidget::presetFrameRateCount() const { return m_presets->count(); }
QString ResolutionWidget::getPresetCurrentText() const { return m_presets->currentText(); }

// A negative index is ignored here, unlike in setCurrentPresetResolutionRatio, where no match
// clears the selection.
void ResolutionWidget::setPresetCurrentIndex(int index)
{
    if (index >= 0)
        m_presets->setCurrentIndex(index);
}

// With nothing selected it returns false and leaves out untouched; the other overload builds on
// this and keeps the same rule.
bool ResolutionWidget::getCurrentPresetResolutionRatio(Zelk::VESA::s_DMTSchemaData& out) const
{
    if (m_presets->currentIndex() < 0)
        return false;
    out = recordOf(m_presets->currentData());
    return true;
}

bool ResolutionWidget::getCurrentPresetResolutionRatio(QSize& size, float& rate) const
{
    Zelk::VESA::s_DMTSchemaData d;
    if (!getCurrentPresetResolutionRatio(d))
        return false;
    size = QSize(int(d.horizontal.active), int(d.vertical.active));
    rate = d.refreshRate;
    return true;
}

// Runs to the end, so of entries 1 and 4 that both match, 4 is returned. The rate is compared with
// ==, without tolerance, so it should be a value taken from a record. -1 means no match.
int ResolutionWidget::findLast(const QSize& size, float rate) const
{
    int found = -1;
    for (int i = 0; i < m_presets->count(); ++i) {
        const auto d = recordOf(m_presets->itemData(i));
        if (d.refreshRate == rate && int(d.horizontal.active) == size.width() && int(d.vertical.active) == size.height())
            found = i;
    }
    return found;
}

void ResolutionWidget::setCurrentPresetResolutionRatio(const QSize& size, float rate)
{
    m_presets->setCurrentIndex(findLast(size, rate));
}

// Does not change the selection. Without a match it returns -1 and leaves out untouched.
int ResolutionWidget::getDMTSchemaData(const QSize& size, float rate, Zelk::VESA::s_DMTSchemaData& out) const
{
    const int i = findLast(size, rate);
    if (i >= 0)
        out = recordOf(m_presets->itemData(i));
    return i;
}

void ResolutionWidget::getCustomResolutionRatio(QSize& size, float& rate) const
{
    size = QSize(m_width->getSpinBoxValue(), m_height->getSpinBoxValue());
    rate = float(m_rate->getSpinBoxValue());
}

// With the slots connected, loading 1280 by 720 over 1920 by 1080 would report 1280 by 1080 on the
// way. Disconnected, the load raises no change signal; the caller already knows the values.
void ResolutionWidget::setCustomResolutionRatio(const QSize& size, float rate)
{
    destoryCustomResolutionRatioConnects();
    m_width->setSliderValue(size.width());
    m_height->setSliderValue(size.height());
    m_rate->setSpinBoxValue(rate);
    createCustomResolutionRatioConnects();
}

ResolutionWidget::RadioBtnCheckedState ResolutionWidget::getBtnGroupCheckedState() const
{
    return m_preset->isChecked() ? PresetChecked : CustomChecked;
}

bool ResolutionWidget::isPresetRadioButtonChecked() const { return m_preset->isChecked(); }
bool ResolutionWidget::isCustomRadioButtonChecked() const { return m_custom->isChecked(); }
void ResolutionWidget::setRadioButtonPresetChecked() { m_preset->setChecked(true); }
void ResolutionWidget::setRadioButtonCustomChecked() { m_custom->setChecked(true); }
void ResolutionWidget::setRadioButVisiable(bool visible) { m_radioRow->setVisible(visible); }
void ResolutionWidget::setWidthRange(int minimum, int maximum) { setEditorRange(m_width, minimum, maximum); }
void ResolutionWidget::setHeigthRange(int minimum, int maximum) { setEditorRange(m_height, minimum, maximum); }

void ResolutionWidget::setRefreshRateRange(int minimum, int maximum)
{
    m_rate->setSliderRange(minimum, maximum);
    m_rate->setSpinBoxRange(minimum, maximum);
}

void ResolutionWidget::setWidthSingleStep(int step) { m_width->setSingleStep(step, step); }
void ResolutionWidget::setHeightSingleStep(int step) { m_height->setSingleStep(step, step); }

int ResolutionWidget::getLabelTextMaxLength() const
{
    const QFontMetrics fm = fontMetrics();
    return qMax(fm.horizontalAdvance(m_width->getLabelName()),
                qMax(fm.horizontalAdvance(m_height->getLabelName()), fm.horizontalAdvance(m_rate->getLabelName())));
}

// The widest label sets the column unless minimum is larger: a widest label of 90 with a minimum
// of 60 gives 90, with 120 it gives 120.
void ResolutionWidget::calcLabelDisplaySize(int minimum)
{
    const int width = qMax(minimum, getLabelTextMaxLength());
    m_width->setLabelWidgetMaxLength(width);
    m_height->setLabelWidgetMaxLength(width);
    m_rate->setLabelWidgetMaxLength(width);
}

void ResolutionWidget::resizeEvent(QResizeEvent* event)
{
    elideChildrenText(this);
    QFrame::resizeEvent(event);
}

// Goes by the button, not its state. On a switch the group reports the button losing the check
// first and the new one last, so the last call settles which controls are visible.
void ResolutionWidget::slot_radioButtonGroupToggled(QAbstractButton* button, bool)
{
    const bool preset = button == m_preset;
    m_presets->setVisible(preset);
    m_width->setVisible(!preset);
    m_height->setVisible(!preset);
    m_rate->setVisible(!preset);
    if (preset) {
        emit signal_presetResolutionRatioSelected();
    } else {
        elideChildrenText(this);
        emit signal_customResolutionRatioSelected();
    }
}

// Clearing the selection is reported as a default record, not left silent.
void ResolutionWidget::slot_resolutionIndexChanged(int index)
{
    emit signal_curPresetResolutionRatioChanged(index < 0 ? Zelk::VESA::s_DMTSchemaData()
                                                          : recordOf(m_presets->itemData(index)));
}

void ResolutionWidget::slot_customWidthValueChanged(int value)
{
    m_customSize = QSize(value, m_height->getSpinBoxValue());
    emit signal_customResolutionRatioChanged(m_customSize, float(m_rate->getSpinBoxValue()));
}

void ResolutionWidget::slot_customHeightValueChanged(int value)
{
    m_customSize = QSize(m_width->getSpinBoxValue(), value);
    emit signal_customResolutionRatioChanged(m_customSize, float(m_rate->getSpinBoxValue()));
}

void ResolutionWidget::slot_refreshRateChanged(double)
{
    emit signal_customResolutionRatioChanged(QSize(m_width->getSpinBoxValue(), m_height->getSpinBoxValue()),
                                             float(m_rate->getSpinBoxValue()));
}

// ---- PolarityWidget ----

PolarityWidget::PolarityWidget(QWidget* parent) : QFrame(parent)
{
    initPolarityWidget();
    // The slots are already connected, so this check also sets syncPolarity to 0 in m_timing.
    m_plus->setChecked(true);
}

PolarityWidget::~PolarityWidget()
{
    detachChildren(this);
}

void PolarityWidget::initPolarityWidget()
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(16);
    main->setContentsMargins(0, 0, 8, 0);
    m_total = editorRow<SliderWithSpinWidget>(this, tr("Total"), 100, 10000);
    m_front = editorRow<SliderWithSpinWidget>(this, tr("Front Proch"), 0, 10000);
    m_active = editorRow<SliderWithSpinWidget>(this, tr("Active"), 100, 10000);
    m_sync = editorRow<SliderWithSpinWidget>(this, tr("Sync"), 0, 10000);
    main->addWidget(m_total);
    main->addWidget(m_front);
    main->addWidget(m_active);
    main->addWidget(m_sync);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(8, 0, 8, 0);
    m_polarityLabel = new QLabel(tr("Polarity"), this);
    m_polarityLabel->setMinimumSize(20, 20);
    m_polarityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_plus = new QRadioButton(tr("+"), this);
    m_minus = new QRadioButton(tr("-"), this);
    row->addWidget(m_polarityLabel, 4);
    row->addWidget(m_plus, 1);
    row->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // addItem takes no stretch, so the spacers get theirs by position: label 0, plus 1, spacer 2,
    // minus 3, spacer 4.
    row->setStretch(2, 1);
    row->addWidget(m_minus, 1);
    row->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(4, 1);
    main->addLayout(row);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_plus);
    m_group->addButton(m_minus);
    elideChildrenText(this);
    createFrameTimingConnect();
    calcLabelDisplaySize(0);
}

void PolarityWidget::createFrameTimingConnect()
{
    connect(m_total, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &PolarityWidget::slot_totalWidthValueChanged, Qt::UniqueConnection);
    connect(m_front, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &PolarityWidget::slot_frontFrochValueChanged, Qt::UniqueConnection);
    connect(m_active, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &PolarityWidget::slot_widthValueChanged,
            Qt::UniqueConnection);
    connect(m_sync, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &PolarityWidget::slot_syncValueChanged,
            Qt::UniqueConnection);
    connect(m_group, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &PolarityWidget::slot_syncPolarityTypeToggled, Qt::UniqueConnection);
}

// Includes the radio group, because setPolarityData also checks a button.
void PolarityWidget::destoryFrameTimingConnect()
{
    disconnect(m_total, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &PolarityWidget::slot_totalWidthValueChanged);
    disconnect(m_front, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &PolarityWidget::slot_frontFrochValueChanged);
    disconnect(m_active, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &PolarityWidget::slot_widthValueChanged);
    disconnect(m_sync, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &PolarityWidget::slot_syncValueChanged);
    disconnect(m_group, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
               &PolarityWidget::slot_syncPolarityTypeToggled);
}

void PolarityWidget::setPolarityData(const Zelk::VESA::s_FrameTiming& timing)
{
    m_timing = timing;
    // 64-bit arithmetic keeps the result negative when the total is too small: 2000 against parts
    // of 2052 gives -52. In unsigned 32 bits it would wrap to a huge value and pass the test.
    const qint64 rest = qint64(timing.total) - timing.syncWidth - timing.frontPorch - qint64(timing.active);
    if (rest < 0)
        qWarning() << "PolarityWidget: total" << timing.total << "is below the sum of its parts; back porch set to 0";
    // Disconnected before the ranges change: a spin box that clamps its old value to a new range
    // would otherwise have that value written into m_timing.
    destoryFrameTimingConnect();
    // Ranges come before values, since a range left from the previous timing could cut a new
    // value. They are computed from m_timing, which is why that was stored first.
    resetTimingMinMax();
    // The total is handled in full 32 bits, clamped to what the editor allows.
    int tMin = 0, tMax = 0;
    m_total->getSpinBoxRange(tMin, tMax);
    // m_timing keeps the unclamped total, so with a range up to 10000 a total of 12000 shows as
    // 10000 while getPolarityData still returns 12000.
    m_total->setSliderValue(int(qBound<qint64>(tMin, qint64(m_timing.total), tMax)));
    m_front->setSliderValue(m_timing.frontPorch);
    // Values above 0x7FFFFFFF would turn negative as int.
    m_active->setSliderValue(int(qMin<quint32>(m_timing.active, 0x7FFFFFFF)));
    m_sync->setSliderValue(m_timing.syncWidth);
    // A polarity other than 0 or 1 leaves the buttons as they were, and m_timing still holds it.
    if (m_timing.syncPolarity == 0)
        m_plus->setChecked(true);
    else if (m_timing.syncPolarity == 1)
        m_minus->setChecked(true);
    createFrameTimingConnect();
}

void PolarityWidget::getPolarityData(Zelk::VESA::s_FrameTiming& out) const
{
    out = m_timing;
}

// Limits are capped at the largest int, so 4000000000 becomes 2147483647 and not a negative bound.
void PolarityWidget::resetTatalTimingRange(unsigned minimum, unsigned maximum)
{
    const int lo = int(qMin<unsigned>(minimum, 0x7FFFFFFF));
    const int hi = int(qMin<unsigned>(maximum, 0x7FFFFFFF));
    setEditorRange(m_total, lo, hi);
}

// The back porch is whatever the total leaves, and each part may grow by just that much. Total
// 2200, sync 44, front 88 and active 1920 leave 148, so sync can reach 192, active 2068 and front
// 236. Since an upper bound is the part's own size plus the back porch, narrowing a range here
// does not push it below the part's present value.
void PolarityWidget::resetTimingMinMax()
{
    qint64 back = qint64(m_timing.total) - m_timing.syncWidth - m_timing.frontPorch - qint64(m_timing.active);
    // A total below the sum of the parts leaves no back porch rather than a huge one.
    if (back < 0)
        back = 0;
    m_timing.backPorch = quint32(back);
    // Each bound is clamped to int: a total near 2^32 would otherwise wrap it below the value.
    setEditorRange(m_sync, 1, int(qMin<qint64>(m_timing.syncWidth + back, 0x7FFFFFFF)));
    setEditorRange(m_active, 0, int(qMin<qint64>(m_timing.active + back, 0x7FFFFFFF)));
    setEditorRange(m_front, 0, int(qMin<qint64>(m_timing.frontPorch + back, 0x7FFFFFFF)));
}

void PolarityWidget::slot_totalWidthValueChanged(int value)
{
    if (quint32(value) == m_timing.total)
        return;
    quint32 total = quint32(value);
    // Zero is replaced by the sum of the stored parts. The back porch used is still the old one,
    // as resetTimingMinMax runs later. The initial range starts at 100, so zero needs a lower
    // limit set through resetTatalTimingRange.
    if (value == 0)
        total = m_timing.border1 + m_timing.border2 + m_timing.frontPorch + m_timing.syncWidth + m_timing.active
                + m_timing.backPorch;
    m_timing.total = total;
    resetTimingMinMax();
    emit signal_polarityDataChanged();
}

// The total stays fixed and the back porch takes up the change: going from 88 to 100 in the
// example of resetTimingMinMax cuts it from 148 to 136 and lowers the limit of active to 2056.
void PolarityWidget::slot_frontFrochValueChanged(int value)
{
    if (value == m_timing.frontPorch)
        return;
    m_timing.frontPorch = quint16(value);
    resetTimingMinMax();
    emit signal_polarityDataChanged();
}

void PolarityWidget::slot_widthValueChanged(int value)
{
    if (quint32(value) == m_timing.active)
        return;
    m_timing.active = quint32(value);
    resetTimingMinMax();
    emit signal_polarityDataChanged();
}

void PolarityWidget::slot_syncValueChanged(int value)
{
    if (value == m_timing.syncWidth)
        return;
    m_timing.syncWidth = quint16(value);
    resetTimingMinMax();
    emit signal_polarityDataChanged();
}

// The button losing its check matches neither branch, so only the newly checked one writes the
// polarity.
void PolarityWidget::slot_syncPolarityTypeToggled(QAbstractButton* button, bool checked)
{
    if (button == m_plus && checked)
        m_timing.syncPolarity = 0;
    else if (button == m_minus && checked)
        m_timing.syncPolarity = 1;
    emit signal_polarityDataChanged();
}

// The prefix goes in front of the present text, so a second call adds a second one. Widths are
// worked out again because the labels have grown.
void PolarityWidget::setPolarityDirection(QString direction)
{
    for (SliderWithSpinWidget* e : {m_total, m_front, m_active, m_sync})
        e->setLabelName(direction + e->getLabel()->text());
    m_polarityLabel->setText(direction + m_polarityLabel->text());
    calcLabelDisplaySize(0);
}

// The polarity label is measured in this frame's font, while the editors report their own width.
int PolarityWidget::getLabelTextMaxLength() const
{
    int widest = fontMetrics().horizontalAdvance(fullText(m_polarityLabel));
    for (SliderWithSpinWidget* e : {m_total, m_front, m_active, m_sync})
        widest = qMax(widest, e->realLabelTextWidth());
    return widest;
}

void PolarityWidget::calcLabelDisplaySize(const int& minimum)
{
    m_labelWidth = qMax(minimum, getLabelTextMaxLength());
    // The floor of 20 matches the label's minimum size, so the maximum cannot fall below it.
    m_polarityLabel->setMaximumWidth(qMax(20, m_labelWidth));
    for (SliderWithSpinWidget* e : {m_total, m_front, m_active, m_sync})
        e->setLabelWidgetMaxLength(m_labelWidth);
}

} // namespace Widgets
} // namespace Korvo

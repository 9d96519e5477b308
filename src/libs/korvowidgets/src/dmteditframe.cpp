/*
 * Edits one display timing: resolution, horizontal and vertical values and refresh rate. m_current
 * holds the timing being edited, and a preset, a typed resolution, an edited value or an EDID file
 * of 256 bytes all end up in it and in the editors. An edit runs slot_timingDataChanged(), which
 * turns the selection to custom, so code that loads a preset cuts the editors' connections first
 * and restores them afterwards. The connector data decide whether the editors are enabled and how
 * far the totals may range.
 */
#include <korvowidgets/dmteditframe.h>

#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/elidedtext.h>
#include <korvowidgets/sliderwithspinwidget.h>

#include <korvoutils/edidhelper.h>
#include <korvoutils/icon.h>
#include <model/edidtemplatemanager.h>
#include <zelkutils/pathchooser.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>


namespace Korvo {
namespace Widgets {

namespace {

// Bounds of a total timing: setTotalTimingRange() clamps both limits to them and falls back on
// them when a limit comes out as 0.
constexpr unsigned kTotalMin = 100;
constexpr unsigned kTotalMax = 10000;

} // namespace

DMTEditFrame::DMTEditFrame(QWidget* parent) : QFrame(parent)
{
    // The widgets must exist before they can be connected, so signals raised during the setup in
    // createWidgets() do not reach this frame's slots yet.
    createWidgets();
    createConnects();
    prependChildrenText(m_horizontal, tr("Horizontal "));
    prependChildrenText(m_vertical, tr("Vertical "));
    // The labels now carry their direction: measure them again.
    calcLabelDisplaySize(0);
}

DMTEditFrame::~DMTEditFrame()
{
    // The child widgets are deleted later, by the base class; cutting the connections here keeps
    // their last signals from reaching a frame that is already half destroyed.
    destoryConnects();
}

void DMTEditFrame::createWidgets()
{
    auto* main = new QVBoxLayout(this);
    // The shown blocks stand as far apart as the timing editors' rows (16 px), so that the
    // last row of one does not run into the first of the next; hidden ones take no room.
    main->setSpacing(16);
    main->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_resolution = new ResolutionWidget(this);
    top->addWidget(m_resolution);
    main->addLayout(top);

    auto* separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setFrameShadow(QFrame::Plain);
    separator->setLineWidth(1);
    separator->setProperty("isBackgroundSeparator", true);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    separator->setAttribute(Qt::WA_DeleteOnClose);
    separator->hide();
    main->addWidget(separator);

    auto* details = new QHBoxLayout;
    details->setContentsMargins(8, 0, 0, 0);
    m_detailsButton = new QToolButton(this);
    m_detailsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_detailsButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("arrow_more_hide"), QString()));
    m_detailsButton->hide();
    details->addWidget(m_detailsButton);
    details->addStretch();
    main->addLayout(details);

    m_existingButton = new QRadioButton(tr("Existing Template"), this);
    m_customButton = new QRadioButton(tr("Custom Template"), this);
    m_existingButton->setMinimumWidth(80);
    m_customButton->setMinimumWidth(80);
    m_existingButton->hide();
    m_customButton->hide();
    m_edidGroup = new QButtonGroup(this);
    m_edidGroup->setExclusive(true);
    m_edidGroup->addButton(m_existingButton);
    m_edidGroup->addButton(m_customButton);
    // Checked before the group is connected, so its toggle reaches no slot; the direct call of
    // edidFileButtonGroupToggled() near the end sets the matching enabled state.
    m_existingButton->setChecked(true);

    m_existingRow = new QFrame(this);
    auto* existing = new QHBoxLayout(m_existingRow);
    existing->setSpacing(16);
    existing->setContentsMargins(8, 0, 8, 0);
    m_existing = new QComboBox(m_existingRow);
    m_existing->setItemDelegate(new QStyledItemDelegate(m_existing));
    m_existing->setMinimumWidth(80);
    auto* placeholder = new QFrame(m_existingRow);
    placeholder->setFixedWidth(30);
    placeholder->setAttribute(Qt::WA_DeleteOnClose);
    placeholder->hide();
    existing->addWidget(m_existingButton, 3);
    existing->addWidget(m_existing, 1);
    existing->addWidget(placeholder);
    main->addWidget(m_existingRow);

    m_customRow = new QFrame(this);
    auto* custom = new QHBoxLayout(m_customRow);
    custom->setSpacing(16);
    custom->setContentsMargins(8, 0, 8, 0);
    m_chooser = new Zelk::Utils::PathChooser(m_customRow);
    m_chooser->lineEdit()->setMinimumWidth(80);
    if (QAbstractButton* browse = m_chooser->buttonAtIndex(0)) {
        browse->setText(QStringLiteral("..."));
        browse->setFixedWidth(30);
        browse->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // The sheet's padding of push buttons leaves a 30-px button room for one dot.
        browse->setProperty("PathBrowseButton", true);
    }
    m_chooser->setExpectedKind(2);
    m_chooser->setPromptDialogFilter(QStringLiteral("EDID files (*.edid *.bin)"));
    m_chooser->setPromptDialogTitle(tr("Choose EDID templates file"));
    custom->addWidget(m_customButton);
    custom->addWidget(m_chooser);
    m_customRow->hide();
    main->addWidget(m_customRow);

    m_horizontal = new PolarityWidget(this);
    m_horizontal->setPolarityDirection(tr("Horizontal "));
    m_vertical = new PolarityWidget(this);
    m_vertical->setPolarityDirection(tr("Vertical "));
    main->addWidget(m_horizontal);
    main->addWidget(m_vertical);

    auto* rateRow = new QHBoxLayout;
    rateRow->setContentsMargins(8, 0, 8, 0);
    m_rate = new SliderWithDoubleSpinWidget(this);
    m_rate->setLabelName(tr("Refresh Rate"));
    m_rate->setStretchPara(4, 2, 2);
    m_rate->setSliderRange(24, 120);
    m_rate->setSpinBoxRange(24, 120);
    m_rate->hide();
    rateRow->addWidget(m_rate);
    main->addLayout(rateRow);
    // Height to spare goes below the rows, not into them.
    main->addStretch();

    const QFontMetrics fm = fontMetrics();
    // Both radio buttons get the same maximum width, the wider text plus 30 px and at least 20.
    // Texts of 110 and 95 px cap both at 140.
    const int radioWidth = qMax(20, qMax(fm.horizontalAdvance(m_existingButton->text()),
                                         fm.horizontalAdvance(m_customButton->text()))
                                        + 30);
    m_existingButton->setMaximumWidth(radioWidth);
    m_customButton->setMaximumWidth(radioWidth);

    calcLabelDisplaySize(0);
    browerLocalEDIDFile();
    edidFileButtonGroupToggled(m_existingButton, true);
    toggleTimingDetails(false);
}

void DMTEditFrame::createConnects()
{
    // Dropping the old connections first lets this be called repeatedly without a slot running
    // twice per signal.
    destoryConnects();
    connect(m_detailsButton, &QToolButton::clicked, this, &DMTEditFrame::on_AdvanceButton_clicked);
    connect(m_edidGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &DMTEditFrame::edidFileButtonGroupToggled);
    connect(m_existing, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DMTEditFrame::existEDIDFileComoBoxCurrentIndexChanged);
    connect(m_chooser, &Zelk::Utils::PathChooser::pathChanged, this, &DMTEditFrame::edidFilePathChanged);
    connect(m_resolution, &ResolutionWidget::signal_presetResolutionRatioSelected, this,
            &DMTEditFrame::slot_presetResolutionRatioSelected);
    connect(m_resolution, &ResolutionWidget::signal_customResolutionRatioSelected, this,
            &DMTEditFrame::slot_customResolutionRatioSelected);
    connect(m_resolution, &ResolutionWidget::signal_curPresetResolutionRatioChanged, this,
            &DMTEditFrame::slot_curPresetResolutionRatioChanged);
    connect(m_resolution, &ResolutionWidget::signal_customResolutionRatioChanged, this,
            &DMTEditFrame::slot_customResolutionRatioChanged);
    connect(m_horizontal, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged,
            Qt::UniqueConnection);
    connect(m_vertical, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged,
            Qt::UniqueConnection);
    createFrameTimingConnect();
}

void DMTEditFrame::destoryConnects()
{
    // With null for signal and slot, everything from that sender to this frame is cut, while its
    // connections to other receivers stay.
    disconnect(m_detailsButton, nullptr, this, nullptr);
    disconnect(m_edidGroup, nullptr, this, nullptr);
    disconnect(m_existing, nullptr, this, nullptr);
    disconnect(m_chooser, nullptr, this, nullptr);
    disconnect(m_resolution, nullptr, this, nullptr);
    disconnect(m_horizontal, nullptr, this, nullptr);
    disconnect(m_vertical, nullptr, this, nullptr);
    destoryFrameTimingConnect();
}

// The refresh editor reaches the frame through one connection at most.
void DMTEditFrame::createFrameTimingConnect()
{
    m_horizontal->createFrameTimingConnect();
    m_vertical->createFrameTimingConnect();
    connect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
            &DMTEditFrame::slot_timingDataChanged, Qt::UniqueConnection);
}

// Of the frame's own connections only the rate's is cut here; signal_polarityDataChanged of the
// two polarity widgets is handled separately in slot_curPresetResolutionRatioChanged().
void DMTEditFrame::destoryFrameTimingConnect()
{
    m_horizontal->destoryFrameTimingConnect();
    m_vertical->destoryFrameTimingConnect();
    disconnect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
               &DMTEditFrame::slot_timingDataChanged);
}

// ---- presets ----

void DMTEditFrame::initPresetResolutionRatioData(QList<Zelk::VESA::s_DMTSchemaData>& list)
{
    m_resolution->initPresetResolutionRatioData(list);
}

void DMTEditFrame::appendPresetResolutionRatio(const Zelk::VESA::s_DMTSchemaData& data)
{
    m_resolution->appendPresetResolutionRatio(data);
}

void DMTEditFrame::clearPresetResolutionRatio()
{
    m_resolution->clearPresetResolutionRatio();
}

int DMTEditFrame::getDMTSchemaData(const QSize& size, float rate, Zelk::VESA::s_DMTSchemaData& out)
{
    return m_resolution->getDMTSchemaData(size, rate, out);
}

ResolutionWidget::RadioBtnCheckedState DMTEditFrame::getResolutionWidgetRadioBtnState() const
{
    return m_resolution->getBtnGroupCheckedState();
}

// ---- connector ----

void DMTEditFrame::setConnectInfo(Model::s_ConnectorInfo info)
{
    // Stored before the switch, so that setTotalTimingRange() has the new limits even for types
    // that return early.
    m_connector = info;
    int step = 0;
    // The type picks the width step: type 2 gives 1, type 3 gives 2 and type 6 gives 4. Types 9,
    // 10, 13 and 14 lock the editors, and an unlisted type leaves their state, step and ranges as
    // they were.
    switch (info.connectorType) {
    case 2:
    case 7:
        step = 1;
        break;
    case 3:
    case 4:
    case 5:
    case 8:
    case 16:
    case 17:
        step = 2;
        break;
    case 6:
        step = 4;
        break;
    case 9:
    case 10:
    case 13:
    case 14:
        m_resolution->setRadioButVisiable(false);
        m_horizontal->setEnabled(false);
        m_vertical->setEnabled(false);
        m_rate->setEnabled(false);
        return;
    default:
        return;
    }
    m_resolution->setRadioButVisiable(true);
    m_horizontal->setEnabled(true);
    m_vertical->setEnabled(true);
    m_rate->setEnabled(true);
    m_resolution->setWidthSingleStep(step);
    m_resolution->setWidthRange(640, 3840);
    m_resolution->setHeigthRange(480, 3840);
}

void DMTEditFrame::setTotalTiming(Model::s_ConnectorInfo info)
{
    // Has to come first, because the range is worked out from the m_connector it stores.
    setConnectInfo(info);
    setTotalTimingRange();
}

unsigned DMTEditFrame::getTatalTimingRange(quint32 bandwidth, float rate, int size)
{
    // A negative size becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // value.
    return EdidSupplementAdvanced::getTatalTimingRange(bandwidth, rate, unsigned(qMax(0, size)));
}

void DMTEditFrame::setTotalTimingRange()
{
    // A rate of 0 or less (or no bandwidth) sets no limit; the result stays within the
    // editors' own range and is never inverted.
    auto range = [this](float maxRate, int maxSize, float minRate, int minSize, unsigned& lo, unsigned& hi) {
        // The lower limit comes from the largest rate and size, the upper one from the smallest. A
        // result of 0 means no limit: a = 0 gives lo = 100, while b = 12000 is cut to hi = 10000.
        // The swap covers limits that come out reversed.
        const unsigned a = getTatalTimingRange(m_connector.maxBand, maxRate, maxSize);
        const unsigned b = getTatalTimingRange(m_connector.maxBand, minRate, minSize);
        lo = a == 0 ? kTotalMin : qBound(kTotalMin, a, kTotalMax);
        hi = b == 0 ? kTotalMax : qBound(kTotalMin, b, kTotalMax);
        if (lo > hi)
            std::swap(lo, hi);
    };
    unsigned hLo = 0, hHi = 0, vLo = 0, vHi = 0;
    // The sizes are crossed: the horizontal total is limited by the picture heights and the
    // vertical total by the widths.
    range(m_connector.maxRate, m_connector.maxResolution.height(), m_connector.minRate,
          m_connector.minResolution.height(), hLo, hHi);
    range(m_connector.maxRate, m_connector.maxResolution.width(), m_connector.minRate,
          m_connector.minResolution.width(), vLo, vHi);
    m_horizontal->resetTatalTimingRange(hLo, hHi);
    m_vertical->resetTatalTimingRange(vLo, vHi);
}

// ---- selection and applying ----

void DMTEditFrame::slot_presetResolutionRatioSelected()
{
    if (!m_resolution->isPresetRadioButtonChecked())
        return;
    // Loading a preset must not look like an edit, or slot_timingDataChanged() would switch the
    // selection back to custom.
    destoryFrameTimingConnect();
    // The EDID rows depend on which radio button is checked, so their visibility is worked out
    // again.
    updateSupportEDID();
    Zelk::VESA::s_DMTSchemaData preset;
    m_resolution->getCurrentPresetResolutionRatio(preset);
    slot_curPresetResolutionRatioChanged(preset);
    // The slot called above has already reconnected the rate; the unique connection keeps this
    // from adding a second one, and the polarity widgets are told to restore theirs.
    createFrameTimingConnect();
}

void DMTEditFrame::slot_customResolutionRatioSelected()
{
    if (!m_resolution->isCustomRadioButtonChecked())
        return;
    destoryFrameTimingConnect();
    updateSupportEDID();
    // Custom entry starts from the active sizes and the rate in force, so switching away from a
    // preset keeps its values as a starting point.
    m_resolution->setCustomResolutionRatio(QSize(int(m_current.horizontal.active), int(m_current.vertical.active)),
                                           float(m_rate->getSpinBoxValue()));
    createFrameTimingConnect();
}

void DMTEditFrame::slot_curPresetResolutionRatioChanged(const Zelk::VESA::s_DMTSchemaData& data)
{
    // Filling the editors with these still connected could run slot_timingDataChanged(), which
    // reads both editors back and would overwrite m_current while only part of the new data is
    // loaded.
    disconnect(m_horizontal, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged);
    disconnect(m_vertical, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged);
    disconnect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
               &DMTEditFrame::slot_timingDataChanged);
    m_current = data;
    m_horizontal->setPolarityData(data.horizontal);
    m_vertical->setPolarityData(data.vertical);
    m_rate->setSpinBoxValue(data.refreshRate);
    connect(m_horizontal, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged,
            Qt::UniqueConnection);
    connect(m_vertical, &PolarityWidget::signal_polarityDataChanged, this, &DMTEditFrame::slot_timingDataChanged,
            Qt::UniqueConnection);
    connect(m_rate, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
            &DMTEditFrame::slot_timingDataChanged, Qt::UniqueConnection);
    // Sent last, when m_current, the editors and the connections are all in their new state.
    emit sig_ResolutionApply();
}

void DMTEditFrame::slot_customResolutionRatioChanged(const QSize& size, float rate)
{
    // Only the active sizes are replaced, with negative ones taken as 0; porches, sync and totals
    // stay as m_current has them. Going from 1920 to 1600 wide changes just horizontal.active
    // before the editor is refilled.
    m_current.horizontal.active = quint32(qMax(0, size.width()));
    m_horizontal->setPolarityData(m_current.horizontal);
    m_current.vertical.active = quint32(qMax(0, size.height()));
    m_vertical->setPolarityData(m_current.vertical);
    m_rate->setSpinBoxValue(rate);
}

void DMTEditFrame::slot_timingDataChanged()
{
    m_resolution->setRadioButtonCustomChecked();
    // Both editors are read before calcRefreshRate(), which is given m_current and the rate from
    // the spin box; the custom fields then take their rate from m_current.refreshRate.
    m_horizontal->getPolarityData(m_current.horizontal);
    m_vertical->getPolarityData(m_current.vertical);
    calcRefreshRate(m_current, float(m_rate->getSpinBoxValue()));
    m_resolution->setCustomResolutionRatio(QSize(int(m_current.horizontal.active), int(m_current.vertical.active)),
                                           m_current.refreshRate);
}

void DMTEditFrame::setCurrentDMTData(const Zelk::VESA::s_DMTSchemaData& data)
{
    const QSize size(int(data.horizontal.active), int(data.vertical.active));
    Zelk::VESA::s_DMTSchemaData preset;
    const int index = m_resolution->getDMTSchemaData(size, data.refreshRate, preset);
    // A preset found by size and rate must also compare equal to data as a whole. A timing that
    // shares both but fails the comparison is shown as custom, so its own values are not passed
    // off as the preset's.
    if (index < 0 || preset != data) {
        m_resolution->setCustomResolutionRatio(size, data.refreshRate);
        m_resolution->setRadioButtonCustomChecked();
    } else {
        m_resolution->setRadioButtonPresetChecked();
        m_resolution->setCurrentPresetResolutionRatio(size, data.refreshRate);
    }
    // data can be m_current itself, as in the call from updateEDIDTimingFromFile(); the copy gives
    // the slot a source that is separate from the member it assigns.
    const Zelk::VESA::s_DMTSchemaData copy = data;
    slot_curPresetResolutionRatioChanged(copy);
}

// ---- details ----

void DMTEditFrame::toggleTimingDetails(bool show)
{
    const bool custom = m_resolution->isCustomRadioButtonChecked();
    // The EDID rows need all three conditions: support, the custom selection and open details.
    // Opening the details on a preset therefore shows the timing editors but no EDID rows.
    const bool edidRows = m_edidSupported && custom && show;
    m_customRow->setVisible(edidRows);
    m_existingRow->setVisible(edidRows);
    m_horizontal->setVisible(show);
    m_vertical->setVisible(show);
    m_rate->setVisible(show);
    m_detailsButton->setIcon(
        Korvo::Utils::Icon::fromTheme(show ? QStringLiteral("arrow_more_show") : QStringLiteral("arrow_more_hide"),
                                      QString()));
    // Comes after the visibility calls, so that eliding and the receiver of the signal both meet
    // the new set of rows.
    elideChildrenText(this);
    emit signalContentResize();
}

void DMTEditFrame::on_AdvanceButton_clicked()
{
    m_detailsShown = !m_detailsShown;
    toggleTimingDetails(m_detailsShown);
}

void DMTEditFrame::updateSupportEDID()
{
    toggleTimingDetails(m_detailsShown);
}

void DMTEditFrame::setSupportEDID(bool supported)
{
    m_edidSupported = supported;
    updateSupportEDID();
}

void DMTEditFrame::showDetailDMTInfo(bool show)
{
    // Set to the opposite because the click handler flips it: for show = true the state goes to
    // false here and to true in the next call.
    m_detailsShown = !show;
    on_AdvanceButton_clicked();
}

void DMTEditFrame::setToggleButtonText(const QString& text)
{
    m_detailsButton->setText(text);
}

void DMTEditFrame::calcLabelDisplaySize(int minimum)
{
    // The three editors share one label width, so their columns can line up: the widest label, or
    // minimum if that is larger. Labels of 90, 80 and 70 px with a minimum of 100 give 100.
    const int width = qMax(qMax(m_horizontal->getLabelTextMaxLength(), m_vertical->getLabelTextMaxLength()),
                           qMax(fontMetrics().horizontalAdvance(m_rate->getLabelName()), minimum));
    m_horizontal->calcLabelDisplaySize(width);
    m_vertical->calcLabelDisplaySize(width);
    m_rate->setLabelWidgetMaxLength(width);
}

void DMTEditFrame::reset()
{
    // Row 0 is the blank entry without a path, so selecting it loads no file and leaves the timing
    // alone.
    m_existing->setCurrentIndex(0);
    m_chooser->lineEdit()->clear();
}

void DMTEditFrame::resizeEvent(QResizeEvent* event)
{
    elideChildrenText(this);
    QFrame::resizeEvent(event);
}

// ---- EDID files ----

void DMTEditFrame::edidFileButtonGroupToggled(QAbstractButton* button, bool checked)
{
    // The exclusive group reports a switch twice, first for the button going off and then for the
    // one going on. On a change to custom, the first call disables both inputs and the second
    // enables the chooser.
    m_existing->setEnabled(button == m_existingButton && checked);
    m_chooser->setEnabled(button == m_customButton && checked);
    if (button == m_existingButton && checked)
        m_chooser->lineEdit()->clear();
}

void DMTEditFrame::initEdidTemplate(int connectorType)
{
    m_existing->clear();
    // The blank row has no user data, so when Qt selects it in the emptied combo, the index slot
    // returns without loading a file.
    m_existing->addItem(QString());
    const auto templates = Model::EdidTemplateManager::instance()->getEdidTemplates(connectorType);
    for (const Model::EdidTemplate& t : templates)
        m_existing->addItem(t.getName(), t.getFilePath());
}

void DMTEditFrame::browerLocalEDIDFile()
{
    m_existing->addItem(QString());
    QDir dir(m_edidFolder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.edid"), QStringLiteral("*.bin")},
                                                  QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& f : files)
        if (f.size() == 256)
            m_existing->addItem(f.baseName(), f.absoluteFilePath());
}

void DMTEditFrame::setEdidFolder(const QString& folder)
{
    m_edidFolder = folder;
    // The former state is put back after clear() instead of a plain false, so a combo that a
    // caller had already blocked stays blocked.
    const bool blocked = m_existing->blockSignals(true);
    m_existing->clear();
    m_existing->blockSignals(blocked);
    browerLocalEDIDFile();
}

void DMTEditFrame::existEDIDFileComoBoxCurrentIndexChanged(int index)
{
    // An emptied combo reports index -1, for which itemData() is invalid, just as it is for the
    // blank row.
    const QVariant data = m_existing->itemData(index);
    if (!data.isValid())
        return;
    updateEDIDTimingFromFile(data.toString());
}

void DMTEditFrame::edidFilePathChanged(const QString& path)
{
    updateEDIDTimingFromFile(path);
}

void DMTEditFrame::updateEDIDTimingFromFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing file or one of another size is passed over without a message, so an empty or
    // half-typed path raises no box. The warning below is for a file of the right size that cannot
    // be read.
    if (!info.exists() || info.size() != 256)
        return;
    Korvo::Utils::EDIDHelper helper;
    QString err;
    if (!helper.readEDID(path, err)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("Failed to read EDID file!\n%1\n%2").arg(path, err),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    const Zelk::VESA::s_DMTSchemaData edid = helper.detailedTimingInfomation();
    auto take = [](Zelk::VESA::s_FrameTiming& to, const Zelk::VESA::s_FrameTiming& from) {
        to.total = from.total;
        // Just the low 16 bits are kept: 0x10050 becomes 0x0050.
        to.backPorch = from.backPorch & 0xFFFF;
        to.syncPolarity = from.syncPolarity;
        to.active = from.active;
        to.frontPorch = from.frontPorch;
        to.syncWidth = from.syncWidth;
        to.border1 = 0;
        to.border2 = 0;
    };
    take(m_current.horizontal, edid.horizontal);
    take(m_current.vertical, edid.vertical);
    setCurrentDMTData(m_current);
}

void DMTEditFrame::slot_saveEDIDToFile(Zelk::VESA::s_DMTSchemaData data)
{
    const QString path = m_customButton->isChecked() ? m_chooser->path() : QString();
    Korvo::Utils::EDIDHelper helper;
    QString err;
    // A failed write is only logged; the text in err is not shown and the caller gets no result.
    if (!helper.writeEDID(path, err, data))
        qDebug() << "write file in DMTEditFrame failed";
}

} // namespace Widgets
} // namespace Korvo

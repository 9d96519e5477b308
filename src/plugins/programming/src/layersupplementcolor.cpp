/*
 * Shows the colour settings of the first selected layer and writes each change to the selected
 * layers together. Model to view runs through updateWidgetData, which takes down the connections
 * in m_connections, fills the controls and connects again, so that filling sends nothing. View to
 * model runs from a control's signal through a slot or lambda to send, which reloads the controls
 * and reports when the update is refused. Entering the window connects and refreshes, and leaving
 * it disconnects; the slots that follow the hub also test isLevave() and do nothing while it
 * holds.
 */
#include "layersupplementcolor.h"

#include "layersupplementshared.h"

#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/deviceconfig.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/rgball.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Programming {
namespace Internal {

namespace {

// One scale of 0 to 100 serves the three channels and the common value, with 50 as the neutral
// middle that a reset restores. The three channel rows start hidden.
void setUpLevelEditor(Korvo::Widgets::SupplememtColorWidget* editor)
{
    editor->setRValueRange(0, 100);
    editor->setGValueRange(0, 100);
    editor->setBValueRange(0, 100);
    editor->setAllValueRange(0, 100);
    editor->setOpacityVisible(false);
    editor->setRWidgetVisible(false);
    editor->setGWidgetVisible(false);
    editor->setBWidgetVisible(false);
    editor->setRProperty("Supplement_red", true);
    editor->setGProperty("Supplement_green", true);
    editor->setBProperty("Supplement_blue", true);
    editor->setTitleProperty("StaticLable", true);
}

QLabel* sectionTitle(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setProperty("SupplementLabelStyle", true);
    return label;
}

// The QColor is only a carrier for three numbers from 0 to 100, not a colour on the 0 to 255
// scale, so the channels are copied unscaled: QColor(50, 50, 50) with 40 gives s_RGBAll(50, 50,
// 50, 40).
s_RGBAll levelOf(const QColor& color, int value)
{
    return s_RGBAll(color.red(), color.green(), color.blue(), value);
}

// Which of mono and reverse colour the active device's model offers; both without a
// description.
std::pair<bool, bool> monoReverseSupport()
{
    const Model::s_DeviceConfig* config = LayerPages::activeDeviceConfig();
    if (!config)
        return {true, true};
    return {config->monoSupported, config->reverseSupported};
}

} // namespace

// initUI has to come first, since the later steps use the widgets it creates. The label widths are
// measured last, once the texts are set.
LayerSupplementColor::LayerSupplementColor(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    initUI();
    createConnects();
    retranslateUi();
    updateWidgetData();
    updateLabelWidth();
}

void LayerSupplementColor::initUI()
{
    using Korvo::Widgets::SupplememtColorWidget;
    using Korvo::Widgets::ZelkSliderLineEditWidget;
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(8, 0, 8, 16);

    // References to the member pointers let one lambda create the widgets and store them in the
    // members passed in.
    const auto levelSection = [this](QLabel*& title, SupplememtColorWidget*& editor) {
        title = sectionTitle(this);
        editor = new SupplememtColorWidget(this);
        setUpLevelEditor(editor);
        m_layout->addWidget(title);
        m_layout->addSpacing(8);
        m_layout->addWidget(editor, 0, Qt::AlignLeft);
    };
    levelSection(m_contrastTitle, m_contrast);
    levelSection(m_brightnessTitle, m_brightness);

    m_hueSaturationTitle = sectionTitle(this);
    m_layout->addWidget(m_hueSaturationTitle);
    auto* resetRow = new QHBoxLayout;
    m_resetSpacer = new QLabel(this);
    // A starting width only: updateLabelWidth later fixes this empty label to the common label
    // width, which indents the button by the label column.
    m_resetSpacer->setMinimumWidth(58);
    m_reset = new QPushButton(this);
    m_reset->setAutoDefault(false);
    m_reset->setProperty("applyButton", true);
    resetRow->addWidget(m_resetSpacer);
    resetRow->addSpacing(8);
    resetRow->addWidget(m_reset);
    resetRow->addStretch();
    m_layout->addLayout(resetRow);
    m_hue = new ZelkSliderLineEditWidget(this);
    // Neutral is 0 for hue, the centre of its range, and 50 for saturation; the reset button sets
    // and sends the same two numbers.
    m_hue->setRange(-180, 180);
    m_hue->setLabelProperty("StaticLable", true);
    m_saturation = new ZelkSliderLineEditWidget(this);
    m_saturation->setRange(0, 100);
    m_saturation->setLabelProperty("StaticLable", true);
    m_layout->addWidget(m_hue, 0, Qt::AlignLeft);
    m_layout->addWidget(m_saturation, 0, Qt::AlignLeft);

    m_monoReverseTitle = sectionTitle(this);
    m_monoReverseTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->addWidget(m_monoReverseTitle);
    const auto switchRow = [this](QLabel*& label, QCheckBox*& box) {
        auto* row = new QHBoxLayout;
        label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("StaticLable", true);
        box = new QCheckBox(this);
        row->addWidget(label);
        row->addSpacing(3);
        row->addWidget(box);
        row->addStretch();
        m_layout->addLayout(row);
    };
    switchRow(m_monoLabel, m_monoCheck);
    switchRow(m_reverseLabel, m_reverseCheck);
    m_layout->addStretch();
}

void LayerSupplementColor::retranslateUi()
{
    m_contrastTitle->setText(tr("Contrast"));
    m_brightnessTitle->setText(tr("Brightness"));
    for (Korvo::Widgets::SupplememtColorWidget* editor : {m_brightness, m_contrast}) {
        editor->setAllLableName(QString());
        editor->setRLableName(tr("Red"));
        editor->setGLableName(tr("Green"));
        editor->setBLableName(tr("Blue"));
        editor->setButtonText(tr("Reset"));
    }
    m_hueSaturationTitle->setText(tr("Hue/Saturation"));
    m_reset->setText(tr("Reset"));
    m_hue->setTitle(tr("Hue"));
    m_saturation->setTitle(tr("Saturation"));
    const auto support = monoReverseSupport();
    // A model that offers just one of the two gets that one's name as the title: mono without
    // reverse reads monocolor. Equal flags, or no device description, keep the joint title.
    if (LayerPages::activeDeviceConfig() && support.first != support.second)
        m_monoReverseTitle->setText(support.first ? tr("monocolor") : tr("reversecolor"));
    else
        m_monoReverseTitle->setText(tr("monocolor/reversecolor"));
    m_monoLabel->setText(tr("monocolor"));
    m_reverseLabel->setText(tr("reversecolor"));
    updateLabelWidth();
}

void LayerSupplementColor::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // Leaving dropped the connections, so a selection changed in the meantime went unnoticed;
    // connect again, then load the current one.
    createConnects();
    slot_layerChanged();
}

void LayerSupplementColor::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // m_pgmEditConnection is not part of the list dropped here, so slot_PGMEditEnableChanged has
    // to test isLevave() itself.
    destroyConnects();
}

void LayerSupplementColor::createConnects()
{
    using Korvo::Widgets::SupplememtColorWidget;
    using Korvo::Widgets::ZelkSliderLineEditWidget;
    // Lets this method run repeatedly: with connections doubled, one change of a control would be
    // sent twice.
    destroyConnects();
    auto* hub = Model::object_brige::instance();
    if (hub) {
        m_connections << connect(hub, &Model::object_brige::signal_deviceChanged, this,
                                 &LayerSupplementColor::slotActivedDeviceChanged);
        // Queued, so the slot, which takes down and renews these very connections, runs from the
        // event loop and not inside the hub's emission. A call already posted is still delivered
        // after a disconnect, so slot_layerChanged has to test isLevave().
        m_connections << connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                                 &LayerSupplementColor::slot_layerChanged, Qt::QueuedConnection);
        m_connections << connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
                                 &LayerSupplementColor::slot_screenChanged);
    }
    m_connections << connect(m_brightness, &SupplememtColorWidget::signal_rgbValueChanged, this,
                             &LayerSupplementColor::slot_brightnessRgbValueChanged);
    m_connections << connect(m_contrast, &SupplememtColorWidget::signal_rgbValueChanged, this,
                             &LayerSupplementColor::slot_ContrastRgbValueChanged);
    const auto intSignal = qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    m_connections << connect(m_hue, intSignal, this, &LayerSupplementColor::slot_hueRgbValueChanged);
    m_connections << connect(m_saturation, intSignal, this, &LayerSupplementColor::slot_saturationRgbValueChanged);
    m_connections << connect(m_monoCheck, &QCheckBox::stateChanged, this,
                             &LayerSupplementColor::slot_monoColorStateChanged);
    m_connections << connect(m_reverseCheck, &QCheckBox::stateChanged, this,
                             &LayerSupplementColor::slot_ReverseColorStateChanged);
    // A level reset sets the editor quietly and sends the whole neutral value once.
    const auto levelReset = [this](SupplememtColorWidget* editor, int key) {
        editor->destroyConnects();
        editor->setAllValue(50);
        editor->setValue(QColor(50, 50, 50));
        editor->createConnects();
        send(key, s_RGBAll(50, 50, 50, 50));
    };
    // The lambda captures by copy and so carries its own levelReset; a reference would dangle once
    // createConnects returns.
    m_connections << connect(m_brightness, &SupplememtColorWidget::signal_buttonClicked, this,
                             [=] { levelReset(m_brightness, Model::Layer::ColorBrightnessRgb); });
    m_connections << connect(m_contrast, &SupplememtColorWidget::signal_buttonClicked, this,
                             [=] { levelReset(m_contrast, Model::Layer::ColorContrastRgb); });
    // The sliders report a value twice when set from code: set them quietly, send once each.
    m_connections << connect(m_reset, &QPushButton::clicked, this, [this] {
        {
            const QSignalBlocker hueBlocker(m_hue);
            const QSignalBlocker saturationBlocker(m_saturation);
            m_hue->setCurValue(0);
            m_saturation->setCurValue(50);
        }
        // Each value is a separate edit: a refused hue reloads the controls and reports, and the
        // saturation is still sent.
        send(Model::Layer::ColorHue, 0);
        send(Model::Layer::ColorSaturation, 50);
    });
}

void LayerSupplementColor::destroyConnects()
{
    // Dropping a handle does not break its connection, so each one is disconnected before the list
    // is cleared.
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
}

// T decides the type put into the map: s_RGBAll for the levels, int for hue and saturation, bool
// for the two switches. An empty selection sends nothing; otherwise one call covers the selected
// layers, and a refusal puts the first layer's values back into the controls.
template<class T>
void LayerSupplementColor::send(int key, const T& value)
{
    const auto layers = LayerPages::selectedLayers();
    if (layers.empty())
        return;
    Tarvik::LayerParameters map;
    map[Model::Layer::ParameterType(key)] = value;
    if (!Tarvik::LayerControl::updateLayerData(map, layers, true)) {
        updateWidgetData();
        LayerPages::reportRefusedEdit();
    }
}

void LayerSupplementColor::slot_brightnessRgbValueChanged(QColor color, int value)
{
    send(Model::Layer::ColorBrightnessRgb, levelOf(color, value));
}

void LayerSupplementColor::slot_ContrastRgbValueChanged(QColor color, int value)
{
    send(Model::Layer::ColorContrastRgb, levelOf(color, value));
}

void LayerSupplementColor::slot_hueRgbValueChanged(int value)
{
    send(Model::Layer::ColorHue, value);
}

void LayerSupplementColor::slot_saturationRgbValueChanged(int value)
{
    send(Model::Layer::ColorSaturation, value);
}

void LayerSupplementColor::slot_monoColorStateChanged(int state)
{
    if (isLevave())
        return;
    // Qt::Checked is 2, so the comparison turns the state into the bool that is sent.
    send(Model::Layer::MonoEnable, state != 0);
}

void LayerSupplementColor::slot_ReverseColorStateChanged(int state)
{
    send(Model::Layer::ReverseEnable, state != 0);
}

void LayerSupplementColor::slot_screenChanged()
{
    if (isLevave())
        return;
    LayerPages::followPgmEdit(m_pgmEditConnection, this, &LayerSupplementColor::slot_PGMEditEnableChanged);
}

void LayerSupplementColor::slot_layerChanged()
{
    if (isLevave())
        return;
    updateWidgetData();
    slot_PGMEditEnableChanged();
}

void LayerSupplementColor::slot_PGMEditEnableChanged()
{
    if (isLevave())
        return;
    const auto screen = LayerPages::activeScreen();
    const auto layer = LayerPages::firstSelectedLayer();
    // Without a screen or a layer the page keeps its present enabled state. Otherwise the first
    // selected layer decides for the whole page.
    if (!screen || !layer)
        return;
    setEnabled(LayerPages::isLayerEditable(layer, screen));
}

void LayerSupplementColor::slotActivedDeviceChanged()
{
    if (isLevave())
        return;
    const auto support = monoReverseSupport();
    // Label and box vanish together for a colour mode the model lacks, and the title only when
    // both are missing. retranslateUi follows, since the title's wording depends on the same
    // flags.
    m_monoLabel->setVisible(support.first);
    m_monoCheck->setVisible(support.first);
    m_reverseLabel->setVisible(support.second);
    m_reverseCheck->setVisible(support.second);
    m_monoReverseTitle->setVisible(support.first || support.second);
    retranslateUi();
}

void LayerSupplementColor::updateWidgetData()
{
    // The setters below can make the controls report changes; with the connections still live,
    // those would go to the layers as edits.
    destroyConnects();
    const auto layer = LayerPages::firstSelectedLayer();
    if (layer) {
        const s_RGBAll brightness = layer->getColorBrightnessRgb();
        m_brightness->setAllValue(brightness.all());
        m_brightness->setValue(QColor(brightness.r(), brightness.g(), brightness.b()));
        const s_RGBAll contrast = layer->getColorContrastRgb();
        m_contrast->setAllValue(contrast.all());
        m_contrast->setValue(QColor(contrast.r(), contrast.g(), contrast.b()));
        m_hue->setCurValue(layer->getColorHue());
        m_saturation->setCurValue(layer->getColorSaturation());
        m_monoCheck->setChecked(layer->getMonoEnabled());
        m_reverseCheck->setChecked(layer->getReverseEnabled());
    }
    // Runs without a layer too, otherwise the page would stay deaf to the next selection.
    createConnects();
}

int LayerSupplementColor::maxLabelWidth() const
{
    const QFontMetrics fm(font());
    // Both level editors carry the same channel names, so the contrast editor speaks for the
    // brightness one. 16 pixels are added to the widest text: 60 becomes 76.
    int widest = m_contrast->getMaxLabel();
    for (const QString& text : {m_hue->getTitle(), m_saturation->getTitle(), m_monoLabel->text(),
                                m_reverseLabel->text()})
        widest = qMax(widest, fm.horizontalAdvance(text));
    return widest + 16;
}

void LayerSupplementColor::updateLabelWidth()
{
    // One width for all rows keeps the label column even; setFixedWidth also replaces the spacer's
    // earlier minimum of 58.
    const int width = maxLabelWidth();
    m_brightness->setAllLabelWidth(width);
    m_contrast->setAllLabelWidth(width);
    m_hue->setNameLabelLength(width);
    m_saturation->setNameLabelLength(width);
    for (QLabel* label : {m_resetSpacer, m_monoLabel, m_reverseLabel})
        label->setFixedWidth(width);
}

} // namespace Internal
} // namespace Programming

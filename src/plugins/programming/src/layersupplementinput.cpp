/*
 * Shows and edits how the selected layers use their source: the crop, the switch between input and
 * passive, and the layer colour. refreshPage loads the widgets from the first selected layer, and
 * the slots write changes back as parameter maps, crop edits to the first layer, passive and
 * colour edits to the whole selection. refreshPage and the crop slots cut m_connections while they
 * work, so the page does not answer its own changes, and createConnects then binds it to the
 * layers selected at that moment. After a refused edit the widgets return to the model's values.
 */
#include "layersupplementinput.h"

#include "layersupplementshared.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/deviceconfig.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace Programming {
namespace Internal {

using Model::Layer;

namespace {

// One hook for the whole process, empty until setColorDialogHook fills it. As a function static it
// is built at the first call, so it does not depend on the start-up order of other statics.
LayerSupplementInput::ColorDialogHook& colorDialogHook()
{
    static LayerSupplementInput::ColorDialogHook hook;
    return hook;
}

// Null without a hub or an active device; the methods that need a device return early on that.
std::shared_ptr<Model::Device> activeDevice()
{
    auto* hub = Model::object_brige::instance();
    return hub ? hub->activeDevice() : nullptr;
}

// The input that feeds the layer, when its source is an input the device has.
Model::weak_RInput sourceInput(const std::shared_ptr<Layer>& layer)
{
    // A passive layer keeps a number in its source pair too, so the kind is checked first;
    // otherwise that number would be looked up as a live input here. Callers test data() on the
    // result before using it.
    const auto device = activeDevice();
    if (!layer || !device || layer->getLayerSource().first != Layer::InputSource)
        return {};
    return device->findInput(layer->getLayerSource().second);
}

// With no configuration for the active device, cropping counts as supported; only a configuration
// with layerCrop off removes it.
bool hasLayerCrop()
{
    const Model::s_DeviceConfig* config = LayerPages::activeDeviceConfig();
    return !config || config->layerCrop;
}

// Makes a right-aligned caption. The object name and the property "StaticLable" are looked up as
// exact strings, so a corrected spelling here would break whatever matches them.
QLabel* staticLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("StaticLable", true);
    return label;
}

} // namespace

void LayerSupplementInput::setColorDialogHook(ColorDialogHook hook)
{
    colorDialogHook() = std::move(hook);
}

// initForm has to run first, because the later steps use the widgets it creates. refreshPage ends
// in createConnects, so with an active device the page is already connected when the constructor
// returns.
LayerSupplementInput::LayerSupplementInput(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    initForm();
    m_color->setAllVisible(false);
    m_color->setAllLabelWidth(0);
    m_passiveLabel->installEventFilter(this);
    initColorWidget();
    refreshPage();
    retranslateUi();
    m_cropEditor->setLockButtonVisible(false);
    // The crop editor's own captions shrink to nothing and its enable button is hidden, because
    // initForm puts separate labels and the m_cropEnabled check box beside it.
    m_cropEditor->setLabelWidth(0);
    m_cropEditor->setEnableButtonVisible(false);
    m_cropEditor->setResetButton(false);
    m_cropEditor->setParaAssociateValid(false);
}

// Builds the crop, source and colour blocks from top to bottom. It sets no visible texts; those
// come from retranslateUi, which the constructor calls later.
void LayerSupplementInput::initForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 0, 8, 16);

    m_interceptHeader = new Korvo::Widgets::GroupWidget(this);
    m_interceptHeader->setObjectName(QStringLiteral("label_intercept"));
    m_interceptHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_interceptHeader);
    // The crop controls sit together in this frame, so slotActivedDeviceChanged can hide them by
    // hiding the frame and its header.
    m_interceptFrame = new QFrame(this);
    m_interceptFrame->setObjectName(QStringLiteral("interceptFrame"));
    auto* crop = new QGridLayout(m_interceptFrame);
    crop->setContentsMargins(0, 0, 0, 0);
    m_enabledLabel = staticLabel(m_interceptFrame, "label_enabled");
    m_cropEnabled = new QCheckBox(m_interceptFrame);
    m_cropEnabled->setObjectName(QStringLiteral("cropEnabled"));
    crop->addWidget(m_enabledLabel, 0, 0);
    crop->addWidget(m_cropEnabled, 0, 1);
    m_xLabel = staticLabel(m_interceptFrame, "label_X");
    m_yLabel = staticLabel(m_interceptFrame, "label_y");
    m_wLabel = staticLabel(m_interceptFrame, "label_W");
    m_hLabel = staticLabel(m_interceptFrame, "label_H");
    auto* names = new QVBoxLayout;
    for (QLabel* label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        names->addWidget(label);
    m_cropEditor = new Korvo::Widgets::SupplememtInterceptWidget(m_interceptFrame);
    m_cropEditor->setObjectName(QStringLiteral("widget"));
    LayerPages::levelCropCaptions(names, m_cropEditor, m_xLabel, m_yLabel, m_wLabel, m_hLabel);
    crop->addLayout(names, 1, 0, Qt::AlignTop);
    crop->addWidget(m_cropEditor, 1, 1);
    layout->addWidget(m_interceptFrame);

    m_sourceTitle = new QLabel(this);
    m_sourceTitle->setObjectName(QStringLiteral("label_source"));
    m_sourceTitle->setProperty("SupplementLabelStyle", true);
    layout->addWidget(m_sourceTitle);
    m_sourceFrame = new QFrame(this);
    m_sourceFrame->setObjectName(QStringLiteral("sourceFrane"));
    auto* source = new QHBoxLayout(m_sourceFrame);
    source->setContentsMargins(0, 0, 0, 0);
    m_passiveLabel = staticLabel(m_sourceFrame, "label_passive");
    m_passive = new QCheckBox(m_sourceFrame);
    m_passive->setObjectName(QStringLiteral("passivecheckBox"));
    source->addWidget(m_passiveLabel);
    source->addSpacing(3);
    source->addWidget(m_passive);
    // The stretch takes the spare width, which keeps the check box next to its caption.
    source->addStretch();
    layout->addWidget(m_sourceFrame);

    m_layerTitle = new QLabel(this);
    m_layerTitle->setObjectName(QStringLiteral("label_layer"));
    m_layerTitle->setProperty("SupplementLabelStyle", true);
    layout->addWidget(m_layerTitle);
    m_colorFrame = new QFrame(this);
    m_colorFrame->setObjectName(QStringLiteral("colorFrame"));
    auto* colour = new QGridLayout(m_colorFrame);
    colour->setContentsMargins(0, 0, 0, 0);
    auto* colourNames = new QVBoxLayout;
    m_redLabel = staticLabel(m_colorFrame, "label_Red");
    m_greenLabel = staticLabel(m_colorFrame, "label_Green");
    m_blueLabel = staticLabel(m_colorFrame, "label_Blue");
    m_opacityLabel = staticLabel(m_colorFrame, "label_Opacity");
    for (QLabel* label : {m_redLabel, m_greenLabel, m_blueLabel, m_opacityLabel})
        colourNames->addWidget(label);
    m_color = new Korvo::Widgets::SupplememtColorWidget(m_colorFrame);
    m_color->setObjectName(QStringLiteral("Colorwidget"));
    LayerPages::levelCaptions(colourNames, m_color,
                              {{m_redLabel, m_color->redSlider()},
                               {m_greenLabel, m_color->greenSlider()},
                               {m_blueLabel, m_color->blueSlider()},
                               {m_opacityLabel, m_color->opacitySlider()}});
    colour->addLayout(colourNames, 0, 0, Qt::AlignTop);
    colour->addWidget(m_color, 0, 1);
    m_selectLabel = staticLabel(m_colorFrame, "label_selected");
    m_selectButton = new QToolButton(m_colorFrame);
    m_selectButton->setObjectName(QStringLiteral("selectedButton"));
    m_selectButton->setProperty("mvroutputcolorpanel", true);
    m_selectButton->setFixedSize(48, 28);
    colour->addWidget(m_selectLabel, 1, 0);
    colour->addWidget(m_selectButton, 1, 1, Qt::AlignLeft);
    layout->addWidget(m_colorFrame);
    // Spare height collects below the last block instead of spreading the blocks apart.
    layout->addStretch();

    for (QLabel* label : {m_redLabel, m_greenLabel, m_blueLabel, m_opacityLabel, m_selectLabel})
        label->setProperty("StaticLable", true);
}

// The colour parts run from 0 to 255, but the opacity runs from 0 to 100.
void LayerSupplementInput::initColorWidget()
{
    m_color->setRValueRange(0, 255);
    m_color->setGValueRange(0, 255);
    m_color->setBValueRange(0, 255);
    m_color->setOpacityValueRange(0, 100);
    m_color->setRProperty("Supplement_red", true);
    m_color->setGProperty("Supplement_green", true);
    m_color->setBProperty("Supplement_blue", true);
}

bool LayerSupplementInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_passiveLabel && event->type() == QEvent::MouseButtonPress) {
        // Makes the caption act like the box. click() emits clicked and so reaches passiveClicked,
        // which setChecked would not do, and it has no effect while the box is disabled.
        m_passive->click();
        return true;
    }
    return Core::PropertyPopupSubWidget::eventFilter(watched, event);
}

// Each text is looked up again on a call, so the method can run after a language change. The crop
// header's tip is not set here but in refreshPage, which picks it by the layer's state.
void LayerSupplementInput::retranslateUi()
{
    m_sourceTitle->setText(tr("Source Switching"));
    m_passiveLabel->setText(tr("Passive"));
    m_color->setButtonText(tr("Reset"));
    m_color->setRLableName(tr("Red"));
    m_color->setGLableName(tr("Green"));
    m_color->setBLableName(tr("Blue"));
    m_color->setOpacityLableName(tr("Opacity"));
    m_redLabel->setText(tr("Red"));
    m_greenLabel->setText(tr("Green"));
    m_blueLabel->setText(tr("Blue"));
    m_opacityLabel->setText(tr("Opacity"));
    m_layerTitle->setText(tr("Layer Color"));
    m_selectLabel->setText(tr("Select Color"));
    alignLabelWidth();
    m_interceptHeader->setTitle(tr("Intercept"));
    m_enabledLabel->setText(tr("Enabled"));
    m_xLabel->setText(tr("X"));
    m_yLabel->setText(tr("Y"));
    m_wLabel->setText(tr("Width"));
    m_hLabel->setText(tr("Height"));
}

// The two slots called last return at once while isLevave() holds, so the base call comes before
// them. createConnects is called on its own because slot_PGMEditEnableChanged stops before
// refreshPage when no screen is active or no layer is selected, and the page would then miss the
// next selection change.
void LayerSupplementInput::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    createConnects();
    slot_PGMEditEnableChanged();
    slotActivedDeviceChanged();
}

void LayerSupplementInput::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    destroyConnects();
    // These belong to the first selected layer and are not in m_connections, so destroyConnects
    // does not reach them.
    for (const auto& c : m_firstLayerConnections)
        disconnect(c);
    m_firstLayerConnections.clear();
}

void LayerSupplementInput::createConnects()
{
    // Starting from an empty list lets this be called repeatedly without doubling a connection,
    // which would run a slot twice for one signal.
    destroyConnects();
    auto* hub = Model::object_brige::instance();
    if (hub) {
        m_connections << connect(hub, &Model::object_brige::signal_deviceChanged, this,
                                 &LayerSupplementInput::slotActivedDeviceChanged);
        m_connections << connect(hub, &Model::object_brige::signal_connectorSignalChanged, this,
                                 [this] { refreshPage(); });
    }
    // Each selected layer is followed, not just the first. The set is fixed at this moment, so a
    // new selection needs another call, which refreshPage makes.
    for (const auto& layer : LayerPages::selectedLayers())
        m_connections << connect(layer.get(), &Layer::signal_ModelChanged, this,
                                 &LayerSupplementInput::slot_layerModelChanged);
    m_connections << connect(m_color, &Korvo::Widgets::SupplememtColorWidget::signal_rgbValueChanged, this,
                             &LayerSupplementInput::applyLayerColor);
    // This connection and m_passiveConnection live outside m_connections, so destroyConnects
    // leaves them in place. Each is therefore dropped before it is made again.
    disconnect(m_selectConnection);
    m_selectConnection =
        connect(m_selectButton, &QToolButton::clicked, this, &LayerSupplementInput::slot_selectColor);
    m_connections << connect(m_color, &Korvo::Widgets::SupplememtColorWidget::signal_buttonClicked, this,
                             &LayerSupplementInput::resetColor);
    if (hub) {
        // Queued, so the slot runs from the event loop after the sender has finished its selection
        // change. By then the page may have been left, which the slot's isLevave() check covers.
        m_connections << connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                                 &LayerSupplementInput::slot_selectedLayerChanged, Qt::QueuedConnection);
        m_connections << connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
                                 &LayerSupplementInput::slot_screenChanged);
    }
    disconnect(m_passiveConnection);
    m_passiveConnection = connect(m_passive, &QCheckBox::clicked, this, &LayerSupplementInput::passiveClicked);
    // Connected to clicked and not to toggled: the setChecked calls made while loading do not emit
    // clicked, so loading a layer does not look like an edit.
    m_connections << connect(m_cropEnabled, &QCheckBox::clicked, this, &LayerSupplementInput::slot_cropStateChanged);
    m_connections << connect(m_cropEditor, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
                             &LayerSupplementInput::slot_cropDataChanged);
}

// Also serves as the page's mute: a method that edits the model calls this first and
// createConnects at the end, otherwise signal_ModelChanged would start refreshPage in the middle
// of the edit.
void LayerSupplementInput::destroyConnects()
{
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
}

// The opacity caption is left out on purpose of the list, as opacity can be edited for both kinds
// of source.
void LayerSupplementInput::setColorLabelsEnabled(bool enabled)
{
    for (QLabel* label : {m_redLabel, m_greenLabel, m_blueLabel, m_selectLabel})
        label->setEnabled(enabled);
}

// A passive layer shows its own colour: red, green, blue and the colour dialog are
// offered only then; the opacity stays editable.
void LayerSupplementInput::setColorControlsEnabled(bool enabled)
{
    m_color->setRGBWidgetISEnabled(enabled);
    setColorLabelsEnabled(enabled);
    m_selectButton->setEnabled(enabled);
}

// Without an active device this returns before touching anything, so values and connections stay
// as they were. Otherwise the connections are cut for the whole load, as m_color->setValue could
// come back through applyLayerColor as an edit.
void LayerSupplementInput::refreshPage()
{
    if (!activeDevice())
        return;
    destroyConnects();
    const auto layers = LayerPages::selectedLayers();
    const int n = int(layers.size());
    if (n > 0) {
        const auto& layer = layers.front();
        m_color->setValue(layer->getLayerColor());
        const bool passive = layer->getLayerSource().first == Layer::PassiveSource;
        m_color->setRGBWidgetISEnabled(passive);
        setColorLabelsEnabled(passive);
        m_passive->setChecked(passive);
        m_selectButton->setEnabled(passive);

        // Crop starts out switched off and is opened again below only for a layer with a live
        // input, so a passive layer or one whose input is gone ends with it disabled.
        m_cropEnabled->setChecked(false);
        m_cropEnabled->setEnabled(false);
        m_cropEditor->setEnabled(false);
        // A shape blocks both the passive switch and the crop.
        const bool shape = layer->getShapeEnable();
        m_passive->setEnabled(!shape);
        m_passiveLabel->setEnabled(!shape);

        const Model::weak_RInput input = sourceInput(layer);
        if (layer->getLayerSource().first == Layer::InputSource && input.data()) {
            const Layer::LayerInputCrop crop = layer->getSourceCrop(input);
            m_cropEnabled->setChecked(crop.isEnabled());
            const bool active = input->isActive();
            QString tip;
            // Crop can be edited for a single layer with an active input and no shape. If both
            // obstacles apply, the shape is the one named; several layers with an active input and
            // no shape get no tip, though the crop stays closed.
            if (n == 1 && active && !shape) {
                m_cropEnabled->setEnabled(true);
            } else if (shape) {
                tip = tr("(Shape is turned on, cannot be adjusted temporarily)");
            } else if (!active) {
                tip = tr("(Input is passive, cannot be adjusted temporarily)");
            }
            m_interceptHeader->setTip(tip);
            m_interceptHeader->setTipVisible(!tip.isEmpty());
            // The numbers need one condition more than the check box: the crop itself must be on.
            m_cropEditor->setEnabled(n == 1 && crop.isEnabled() && active && !shape);
        }
        updateCropRange();
    }
    createConnects();
}

void LayerSupplementInput::updateCropRange()
{
    const auto layer = LayerPages::firstSelectedLayer();
    if (!activeDevice() || !layer)
        return;
    // Blocks sig_ValueChanged while ranges and values are set, so the call does not lead back into
    // slot_cropDataChanged.
    const QSignalBlocker blocker(m_cropEditor);
    const Model::weak_RInput input = sourceInput(layer);
    if (input.data()) {
        const QRect a = input->getRealAvailableRect();
        const QRect c = layer->getSourceCrop(input).crop;
        m_cropEditor->setRangeFlage(true);
        // QRect::right() is left + width - 1. For an input of 1920 by 1080 at 0,0 and a crop of
        // 800 by 600 at 100,50, the largest x is 100 + 1919 - 899 = 1120, and 1120 + 800 meets the
        // edge at 1920. The largest y is 480 by the same sum.
        m_cropEditor->setXValueRange(a.left(), c.left() + a.right() - c.right());
        m_cropEditor->setYValueRange(a.top(), c.top() + a.bottom() - c.bottom());
        // The size may grow from the crop's present corner to the input's edge: with left 100 in a
        // 1920 wide input that is 1919 - 100 + 1 = 1820. The lower bound is 64 in both directions.
        m_cropEditor->setWidthValueRange(64, a.right() - c.left() + 1);
        m_cropEditor->setHeightValueRange(64, a.bottom() - c.top() + 1);
        m_cropEditor->setCurRectValue(QRect(c.left(), c.top(), c.width(), c.height()));
        m_cropEditor->setRangeFlage(false);
    } else {
        // Without an input there is nothing to crop, so the sizes are pinned to zero and the
        // rectangle is emptied.
        m_cropEditor->setWidthValueRange(0, 0);
        m_cropEditor->setHeightValueRange(0, 0);
        m_cropEditor->setCurRectValue(QRect(0, 0, 0, 0));
    }
}

// Sends an edited crop to the first selected layer. A rectangle equal to the stored one is
// dropped, so a repeated report causes no request.
void LayerSupplementInput::slot_cropDataChanged(QRect rect)
{
    if (isLevave())
        return;
    const auto layer = LayerPages::firstSelectedLayer();
    if (!activeDevice() || !layer)
        return;
    if (rect == layer->getCurrentLayerCrop().crop)
        return;
    destroyConnects();
    if (hasLayerCrop()) {
        Tarvik::LayerParameters map;
        map[Layer::LayerCrop] = rect;
        // The ratio is computed from the same rectangle and sent in the same map, so the two
        // cannot disagree in the layer.
        map[Layer::CropRatio] = layer->calInterceptRatio(rect, layer->getLayerSource().second);
        if (!Tarvik::LayerControl(layer).updateLayerData(map, true))
            LayerPages::reportRefusedEdit();
    }
    // Shows what the model holds now, so a refused edit springs back.
    updateCropRange();
    createConnects();
}

void LayerSupplementInput::slot_cropStateChanged(bool checked)
{
    // Leaves the page untouched once it has been left, like the other slots with this check.
    if (isLevave())
        return;
    const auto layer = LayerPages::firstSelectedLayer();
    if (!activeDevice() || !layer)
        return;
    destroyConnects();
    // The editor opens or closes at once, before the request; the refusal branch below sets it
    // again from the layer's real state.
    m_cropEditor->setEnabled(checked && !layer->getShapeEnable());
    if (hasLayerCrop()) {
        Tarvik::LayerParameters map;
        map[Layer::SourceCropEnable] = checked;
        if (!Tarvik::LayerControl(layer).updateLayerData(map, true)) {
            // The box is put back without its signals, and the editor then follows the box, not
            // the value that was clicked.
            const QSignalBlocker blocker(m_cropEnabled);
            m_cropEnabled->setChecked(layer->getCurrentLayerCrop().isEnabled());
            m_cropEditor->setEnabled(m_cropEnabled->isChecked() && !layer->getShapeEnable());
            LayerPages::reportRefusedEdit();
        }
    }
    updateCropRange();
    createConnects();
}

// Switches the whole selection between passive and input. m_connections stays in place here, so a
// model change signal from a followed layer reloads the page through slot_layerModelChanged.
void LayerSupplementInput::passiveClicked(bool checked)
{
    const auto layers = LayerPages::selectedLayers();
    const auto device = activeDevice();
    if (layers.empty() || !device)
        return;
    setColorControlsEnabled(checked);
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>> batch;
    for (const auto& layer : layers) {
        // Each layer needs its own map, because the key is its own source number. Layers on inputs
        // 3 and 7 are sent as passive with 3 and 7, and unchecking uses the number still held in
        // the source pair to find the input again.
        const uchar key = layer->getLayerSource().second;
        const Model::weak_RInput input = device->findInput(key);
        if (layer->getLayerSource().first == Layer::InputSource && input.data()) {
            const Layer::LayerInputCrop crop = layer->getSourceCrop(input);
            // The clicked state is used because the layer still reports its old source at this
            // point: a layer going passive loses its crop controls right away.
            const bool cropAllowed = input->isActive() && !checked && !layer->getShapeEnable();
            m_cropEnabled->setChecked(crop.isEnabled());
            m_cropEnabled->setEnabled(cropAllowed);
            m_cropEditor->setEnabled(cropAllowed && crop.isEnabled());
        }
        Tarvik::LayerParameters map;
        if (checked) {
            map[Layer::SourcePassive] = key;
        } else {
            // A layer whose input is gone from the device has nothing to switch back to.
            if (!input.data())
                continue;
            map[Layer::SourceInput] = input;
        }
        batch.emplace_back(std::move(map), layer);
    }
    // All maps go out in one call. If it is refused, refreshPage resets the check box and the
    // controls changed above before the refusal is reported.
    if (batch.empty() || Tarvik::LayerControl::updateLayerData(batch, true))
        return;
    refreshPage();
    LayerPages::reportRefusedEdit();
}

// Gives the whole selection one colour in one request. The second argument comes with the signal
// and is not used.
void LayerSupplementInput::applyLayerColor(const QColor& color, int)
{
    if (isLevave())
        return;
    const auto layers = LayerPages::selectedLayers();
    if (layers.empty())
        return;
    Tarvik::LayerParameters map;
    map[Layer::LayerColor] = color;
    if (Tarvik::LayerControl::updateLayerData(map, layers, true))
        return;
    // The colour editor's own wiring is cut, not the page's, so that setting the first layer's
    // colour does not report a new edit and call this method again.
    m_color->destroyConnects();
    m_color->setValue(layers.front()->getLayerColor());
    m_color->createConnects();
    LayerPages::reportRefusedEdit();
}

// Sets the editor to opaque black quietly and then sends that colour once. If the request is
// refused, applyLayerColor puts the first layer's colour back.
void LayerSupplementInput::resetColor()
{
    QColor black(0, 0, 0);
    black.setAlphaF(1.0);
    m_color->destroyConnects();
    m_color->setValue(black);
    m_color->createConnects();
    applyLayerColor(black, 0);
}

void LayerSupplementInput::slot_selectColor()
{
    disconnect(m_selectConnection);
    QWidget* parent = Core::PropertyPopupPlaceHolder::getInstance();
    // Without the popup the page itself becomes the parent, so the dialog has an owner in both
    // cases.
    auto* dialog = new QColorDialog(m_color->getColorData(), parent ? parent : this);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    // A layer colour includes opacity, so the dialog offers the alpha channel, unlike the one for
    // the border colour.
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    // A hook, when set, takes the place of exec() and has to return a dialog result; only
    // QDialog::Accepted leads to an edit.
    const int result = colorDialogHook() ? colorDialogHook()(*dialog) : dialog->exec();
    if (result == QDialog::Accepted) {
        // The editor's sliders each report a change: set them quietly and send the
        // chosen colour once.
        const QColor chosen = dialog->currentColor();
        m_color->destroyConnects();
        m_color->setValue(chosen);
        m_color->createConnects();
        // The colour is read back from the editor, so what is sent is what the page shows. If the
        // page was left while the dialog was open, applyLayerColor returns without sending.
        applyLayerColor(m_color->getColorData(), 0);
        if (parent)
            parent->setFocus(Qt::OtherFocusReason);
    }
    dialog->deleteLater();
    m_selectConnection =
        connect(m_selectButton, &QToolButton::clicked, this, &LayerSupplementInput::slot_selectColor);
}

// Opens or closes the page as a whole by the first layer's edit state and then reloads it. A
// disabled page disables its children without losing their own settings, so refreshPage can still
// set each of them. With no screen or layer the page keeps its last state.
void LayerSupplementInput::slot_PGMEditEnableChanged()
{
    if (isLevave())
        return;
    const auto screen = LayerPages::activeScreen();
    const auto layer = LayerPages::firstSelectedLayer();
    if (!screen || !layer)
        return;
    setEnabled(LayerPages::isLayerEditable(layer, screen));
    refreshPage();
}

// Only the visibility of the crop block depends on this; values are left to refreshPage.
void LayerSupplementInput::slotActivedDeviceChanged()
{
    if (isLevave())
        return;
    const bool visible = hasLayerCrop();
    m_interceptHeader->setVisible(visible);
    m_interceptFrame->setVisible(visible);
}

// The lighter of the two answers to a changed layer: it adjusts just the colour controls to the
// source kind, whereas slot_layerModelChanged reloads the whole page.
void LayerSupplementInput::slot_layerModelValueChanged()
{
    if (isLevave())
        return;
    const auto layer = LayerPages::firstSelectedLayer();
    if (!layer)
        return;
    const bool passive = layer->getLayerSource().first == Layer::PassiveSource;
    m_color->setRGBWidgetISEnabled(passive);
    setColorLabelsEnabled(passive);
}

void LayerSupplementInput::slot_layerModelChanged()
{
    if (isLevave())
        return;
    refreshPage();
}

void LayerSupplementInput::slot_screenChanged()
{
    if (isLevave())
        return;
    // The connection has a member of its own, so the frequent destroyConnects calls do not cut it.
    LayerPages::followPgmEdit(m_pgmEditConnection, this, &LayerSupplementInput::slot_PGMEditEnableChanged);
}

// Moves the first-layer connections to the new first layer; the old ones go first, or a layer no
// longer selected would still write into the page. The per-layer entries in m_connections are
// renewed by the refreshPage that slot_PGMEditEnableChanged runs.
void LayerSupplementInput::slot_selectedLayerChanged()
{
    if (isLevave())
        return;
    for (const auto& c : m_firstLayerConnections)
        disconnect(c);
    m_firstLayerConnections.clear();
    const auto layer = LayerPages::firstSelectedLayer();
    if (layer)
        m_firstLayerConnections << connect(layer.get(), &Layer::signal_ModelChanged, this,
                                           &LayerSupplementInput::slot_layerModelValueChanged);
    slot_PGMEditEnableChanged();
    if (layer)
        m_firstLayerConnections << connect(layer.get(), &Layer::signal_sourceCropChanged, this,
                                           &LayerSupplementInput::slot_layerCropChanged);
}

// Shows a crop that the model already holds. Signals are blocked so that it is not sent again, and
// the ranges stay as updateCropRange left them.
void LayerSupplementInput::showCrop(const QRect& crop)
{
    const QSignalBlocker pageBlocker(this);
    const QSignalBlocker editorBlocker(m_cropEditor);
    m_cropEditor->setRangeFlage(true);
    m_cropEditor->setCurRectValue(QRect(crop.left(), crop.top(), crop.width(), crop.height()));
    m_cropEditor->setRangeFlage(false);
}

void LayerSupplementInput::slot_layerCropChanged()
{
    if (isLevave())
        return;
    // sender() is set only while a signal is being delivered, so this must be reached through a
    // connection; a direct call finds no layer and does nothing.
    auto* layer = qobject_cast<Layer*>(sender());
    if (!layer)
        return;
    const Layer::LayerInputCrop crop = layer->getCurrentLayerCrop();
    {
        // The braces end the block on the check box before showCrop starts.
        const QSignalBlocker blocker(m_cropEnabled);
        m_cropEnabled->setChecked(crop.isEnabled());
    }
    showCrop(crop.crop);
}

// Gives the source and colour captions one common width so their controls line up. The crop
// captions count in the measurement but are not resized here. If the widest text takes 60 pixels,
// each caption gets 60 + 8 = 68.
void LayerSupplementInput::alignLabelWidth()
{
    const QFontMetrics fm(font());
    int widest = 0;
    for (QLabel* label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel, m_passiveLabel, m_redLabel, m_greenLabel,
                          m_blueLabel, m_opacityLabel, m_selectLabel})
        widest = qMax(widest, fm.horizontalAdvance(label->text()));
    for (QLabel* label : {m_passiveLabel, m_redLabel, m_greenLabel, m_blueLabel, m_opacityLabel, m_selectLabel})
        label->setFixedWidth(widest + 8);
}

} // namespace Internal
} // namespace Programming

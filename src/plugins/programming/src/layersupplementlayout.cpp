/*
 * Runs the page that edits the rectangle and aspect ratio of the selected layers. A new selection
 * or a model change reloads the widgets through slot_selectedLayersChanged and refreshPage; a
 * rectangle edit goes the other way, from screen to mosaic coordinates and then to the device
 * through LayerControl. To keep the two directions from feeding each other, the model and editor
 * connections are cut while values are set, so a path that cuts them has to join them again before
 * it returns. Both directions share m_ratio, m_minSize and the screen size, which refreshPage
 * fills in first.
 */
#include "layersupplementlayout.h"

#include "layersupplementshared.h"

#include <coreplugin/icore.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

namespace Programming {
namespace Internal {

using Model::Layer;

namespace {

QLabel* staticLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The property name is a runtime string: a respelling here still compiles, but no longer
    // matches whatever looks the property up.
    label->setProperty("StaticLable", true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

LayerSupplementLayout::LayerSupplementLayout(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    // The pointer may be null, so slot_CheckBoxCheck tests it before storing anything.
    m_settings = Core::ICore::settings(QSettings::UserScope);
    setProperty("Ratio", 1.0);
    // The widgets have to exist first, because both calls after this one dereference them.
    initWidgets();
    createConnects();
    retranslateUi();
}

LayerSupplementLayout::~LayerSupplementLayout() = default;

bool LayerSupplementLayout::eventFilter(QObject* watched, QEvent* event)
{
    return Core::PropertyPopupSubWidget::eventFilter(watched, event);
}

void LayerSupplementLayout::showEvent(QShowEvent* event)
{
    Core::PropertyPopupSubWidget::showEvent(event);
}

void LayerSupplementLayout::initWidgets()
{
    setObjectName(QStringLiteral("layerlayout"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);

    m_aspectHeader = new Korvo::Widgets::GroupWidget(this);
    m_aspectHeader->setObjectName(QStringLiteral("label_aspect"));
    m_aspectHeader->setProperty("SupplementLabelStyle", true);
    m_aspectHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(m_aspectHeader, 0, 0, 1, 2);

    m_ratioLabel = staticLabel(this, "label_ratio");
    grid->addWidget(m_ratioLabel, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_ratioButtonGroup = new QButtonGroup(this);
    // The position in these arrays is the button's id in the group and its index in m_buttons. The
    // highlight functions and m_ratioButtons rely on the three agreeing, so a new ratio must be
    // added in all of these places.
    const char* names[] = {"customButton", "pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5",
                           "pushButton_6"};
    const char* texts[] = {"", "1:1", "5:4", "3:2", "16:9", "16:10"};
    for (int id = 0; id < 6; ++id) {
        auto* button = new QPushButton(QString::fromLatin1(texts[id]), this);
        button->setObjectName(QLatin1String(names[id]));
        // In a dialog, an auto-default button with the focus is pressed by Enter; switching this
        // off keeps Enter in the page from changing the ratio.
        button->setAutoDefault(false);
        button->setProperty("SupplemenProportionPush", true);
        m_ratioButtonGroup->addButton(button, id);
        buttons->addWidget(button);
        m_buttons.push_back(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);

    m_customLabel = staticLabel(this, "label_custom");
    grid->addWidget(m_customLabel, 2, 0);
    m_customRatio = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_customRatio->setObjectName(QStringLiteral("customslider"));
    // The slider counts in hundredths and shows two decimals, so the integer value 177 stands for
    // a ratio of 1.77. The range functions below therefore set an integer range and the same range
    // divided by 100.
    m_customRatio->setDoubleFlag(true);
    m_customRatio->setDecimalsValue(2);
    m_customRatio->setPageStep(0);
    m_customRatio->setNameLabelLength(0);
    m_customRatio->setLabelProperty("StaticLable", true);
    grid->addWidget(m_customRatio, 2, 1);

    m_layerHeader = new Korvo::Widgets::GroupWidget(this);
    m_layerHeader->setObjectName(QStringLiteral("label_layer"));
    m_layerHeader->setProperty("SupplementLabelStyle", true);
    m_layerHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(m_layerHeader, 3, 0, 1, 2);

    m_enableLabel = staticLabel(this, "label_enable");
    m_xLabel = staticLabel(this, "label_x");
    m_yLabel = staticLabel(this, "label_y");
    m_widthLabel = staticLabel(this, "label_width");
    m_heightLabel = staticLabel(this, "label_height");
    auto* names2 = new QVBoxLayout;
    for (QLabel* label : {m_xLabel, m_yLabel, m_widthLabel, m_heightLabel})
        names2->addWidget(label);
    names2->addStretch();
    grid->addWidget(m_enableLabel, 4, 0);
    grid->addLayout(names2, 5, 0);
    m_rectEditor = new Korvo::Widgets::SupplememtInterceptWidget(this);
    m_rectEditor->setObjectName(QStringLiteral("interceptwidget"));
    LayerPages::levelCropCaptions(names2, m_rectEditor, m_xLabel, m_yLabel, m_widthLabel, m_heightLabel);
    m_rectEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rectEditor->setResetButton(true);
    m_rectEditor->setParaAssociateValid(false);
    m_rectEditor->setLockButtonVisible(true);
    m_rectEditor->setEnableButtonVisible(false);
    m_rectEditor->setLabelWidth(0);
    // The editor spans rows 4 and 5, beside the enable caption in the first and the column of
    // rectangle captions in the second.
    grid->addWidget(m_rectEditor, 4, 1, 2, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    // These two captions are the same in every language, so they are set once here and left out of
    // retranslateUi.
    m_xLabel->setText(QStringLiteral("X"));
    m_yLabel->setText(QStringLiteral("Y"));
    m_ratio = 1.0;
    // Pairs each ratio with its button id. The entry 0.0 belongs to the custom button, which is
    // also the fallback in matchRatioButton when no other entry fits.
    m_ratioButtons = {{0.0, 0}, {1.0, 1}, {1.25, 2}, {1.5, 3}, {16.0 / 9.0, 4}, {1.6, 5}};
}

void LayerSupplementLayout::createConnects()
{
    using Korvo::Widgets::SupplememtInterceptWidget;
    // Just the slider and rectangle connections are stored, since those two are cut whenever the
    // page itself sets values. The remaining connections made here stay in place for the life of
    // the page.
    m_customConnection = connect(m_customRatio, qOverload<int>(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged),
                                 this, &LayerSupplementLayout::slot_cusAspectRationValueChanged);
    m_rectConnection = connect(m_rectEditor, &SupplememtInterceptWidget::sig_ValueChanged, this,
                               &LayerSupplementLayout::slot_WindowsRectChange, Qt::UniqueConnection);
    m_rectEditor->setProperty("connect", true);
    connect(m_ratioButtonGroup, &QButtonGroup::idClicked, this,
            &LayerSupplementLayout::slot_ButtonClicked);
    connect(m_rectEditor, &SupplememtInterceptWidget::sig_Reset, this, &LayerSupplementLayout::slot_Reset);
    connect(m_rectEditor, &SupplememtInterceptWidget::sig_CheckBoxCheck, this,
            &LayerSupplementLayout::slot_CheckBoxCheck);
    connect(m_rectEditor, &SupplememtInterceptWidget::sig_Lock, this, &LayerSupplementLayout::slot_Lock);
    if (auto* hub = Model::object_brige::instance())
        connect(hub, &Model::object_brige::signal_setActiveScreen, this,
                &LayerSupplementLayout::slot_ActiveScrrenChange);
}

void LayerSupplementLayout::retranslateUi()
{
    m_aspectHeader->setTitle(tr("Aspect ratio"));
    m_ratioLabel->setText(tr("Proportion"));
    // Button 0 is the one with a word on it; the others show plain figures and need no
    // translation.
    m_buttons[0]->setText(tr("Customize"));
    m_customLabel->setText(tr("Customize"));
    m_widthLabel->setText(tr("Width"));
    m_heightLabel->setText(tr("Height"));
    m_enableLabel->setText(QString());
    m_layerHeader->setTitle(tr("Layer"));
    m_rectEditor->retranslateUi();
    m_rectEditor->setEnableText();
    updateTipText();
}

void LayerSupplementLayout::enterWindow()
{
    // The base class is called first, because the refresh below returns at once while isLevave()
    // holds.
    Core::PropertyPopupSubWidget::enterWindow();
    disconnectModelSignals();
    slot_selectedLayersChanged();
    connectModelSignals();
}

void LayerSupplementLayout::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    disconnectModelSignals();
}

std::shared_ptr<Layer> LayerSupplementLayout::currentLayer() const
{
    return LayerPages::firstSelectedLayer();
}

std::vector<std::shared_ptr<Layer>> LayerSupplementLayout::selectedLayers() const
{
    auto* hub = Model::object_brige::instance();
    // Stricter than LayerPages::selectedLayers(): without a selected screen the result is empty,
    // so the write loops that use this method then have nothing to change.
    if (!hub || hub->selectedScreen().empty())
        return {};
    return LayerPages::selectedLayers();
}

// May be called repeatedly, as the old handles are dropped before new connections are made. The
// layer is held weakly, so the page doesn't keep a removed layer alive; if it is gone, just the
// selection signal is connected.
void LayerSupplementLayout::connectModelSignals()
{
    if (auto* hub = Model::object_brige::instance()) {
        disconnect(m_selectionConnection);
        // Queued, so the reload runs from the event loop and not inside the code that changes the
        // selection. A call already posted still arrives after a disconnect, which is why the slot
        // checks isLevave() itself.
        m_selectionConnection = connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                                        &LayerSupplementLayout::slot_selectedLayersChanged, Qt::QueuedConnection);
    }
    disconnect(m_layerConnection);
    if (const auto layer = m_currentLayer.lock())
        m_layerConnection =
            connect(layer.get(), &Layer::signal_ModelChanged, this, &LayerSupplementLayout::slot_LayerModelChange);
}

void LayerSupplementLayout::disconnectModelSignals()
{
    disconnect(m_selectionConnection);
    disconnect(m_layerConnection);
}

void LayerSupplementLayout::connectEditorSignals()
{
    // Dropping the old connections first matters twice: the slider would otherwise call its slot
    // twice per change, and the unique connect below would return an invalid handle, leaving
    // m_rectConnection unable to cut the real connection.
    disconnectEditorSignals();
    m_customConnection = connect(m_customRatio, qOverload<int>(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged),
                                 this, &LayerSupplementLayout::slot_cusAspectRationValueChanged);
    m_rectConnection = connect(m_rectEditor, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
                               &LayerSupplementLayout::slot_WindowsRectChange, Qt::UniqueConnection);
    m_rectEditor->setProperty("connect", true);
}

void LayerSupplementLayout::disconnectEditorSignals()
{
    disconnect(m_customConnection);
    disconnect(m_rectConnection);
    // Mirrors on the editor whether its value signal is connected; connectEditorSignals sets it
    // back to true.
    m_rectEditor->setProperty("connect", false);
}

// The argument is inverted: true disables the slider and the ratio buttons, false enables them.
void LayerSupplementLayout::setDisabledParamer(bool bParamer)
{
    m_customRatio->setEnabled(!bParamer);
    for (QPushButton* button : m_buttons)
        button->setEnabled(!bParamer);
}

// Here true enables, unlike setDisabledParamer, and it affects just the four captions, not the
// editor beside them.
void LayerSupplementLayout::setInterceptEnable(bool bParamer)
{
    for (QLabel* label : {m_xLabel, m_yLabel, m_widthLabel, m_heightLabel})
        label->setEnabled(bParamer);
}

void LayerSupplementLayout::clearWidgetData()
{
    // An id of -1 matches no button, so this clears the highlight without setting a new one.
    highlightRatioButton(-1);
    // With the editor connected, the zero and the empty rectangle set here could be taken for user
    // edits and be written to the layer.
    disconnectEditorSignals();
    m_customRatio->setCurValue(0);
    m_rectEditor->setCurRectValue(QRect());
    connectEditorSignals();
}

int LayerSupplementLayout::highlightedRatioButton() const
{
    // The flat state of a button is the highlight itself, so no separate field has to be kept in
    // step. The result is -1 when none is flat.
    for (int id = 0; id < int(m_buttons.size()); ++id)
        if (m_buttons[id]->isFlat())
            return id;
    return -1;
}

// Returns the layer's rectangle in the coordinates the editor shows, rounded to whole pixels. A
// null layer, or one whose screen is gone, gives an empty rectangle.
QRect LayerSupplementLayout::shownRect(const std::shared_ptr<Layer>& layer) const
{
    const auto screen = layer ? layer->getParent() : nullptr;
    if (!screen)
        return QRect();
    return Tarvik::ScreenControl(screen).mosaicRect2ScreenInnerRect(QRectF(layer->getWindowRect())).toRect();
}

void LayerSupplementLayout::slot_selectedLayersChanged()
{
    if (isLevave())
        return;
    // Everything is cleared first because refreshPage can return early, for example with no active
    // screen, and would then leave the previous layer's values standing.
    clearWidgetData();
    refreshPage();
    disconnectModelSignals();
    const auto layers = selectedLayers();
    setInterceptEnable(!layers.empty());
    if (layers.size() <= 1) {
        m_currentLayer = currentLayer();
        if (const auto layer = m_currentLayer.lock()) {
            m_rectEditor->setLockStatusParamer(!layer->getLock());
            // Runs after refreshPage and so sets the ratio controls by the lock alone. On a page
            // that applyEnabling disabled as a whole they stay unusable, since a child of a
            // disabled widget is disabled too.
            setDisabledParamer(layer->getLock());
        } else {
            clearWidgetData();
        }
    }
    connectModelSignals();
}

// The first layer that can't be edited, or that serves as background, disables the whole page,
// even if the other selected layers could be changed. Callers stop on false. An empty selection
// returns true and enables the page.
bool LayerSupplementLayout::applyEnabling()
{
    const auto screen = LayerPages::activeScreen();
    for (const auto& layer : LayerPages::selectedLayers()) {
        if (!LayerPages::isLayerEditable(layer, screen)) {
            setEnabled(false);
            setDisabledParamer(true);
            return false;
        }
        if (layer->getBackgroundEnable()) {
            setEnabled(false);
            return false;
        }
    }
    setEnabled(true);
    setDisabledParamer(false);
    return true;
}

QSize LayerSupplementLayout::borderMinimumSize(const std::shared_ptr<Layer>& layer, QSize size)
{
    if (layer && layer->getBorderType() != Layer::BorderNone) {
        // Both border edges plus one pixel of content must fit: a border 10 wide needs at least
        // 21. The size is raised where it falls short and never lowered.
        size.setWidth(qMax(size.width(), 2 * layer->getBorderWidth() + 1));
        size.setHeight(qMax(size.height(), 2 * layer->getBorderHeight() + 1));
    }
    return size;
}

// Sets the slider range from the smallest and largest width at the given height, so m_minSize,
// m_screenWidth and m_ratio must be up to date before the call. With a minimum width of 64, a
// screen 1920 wide and a height of 1080, the range is 5 to 533, shown as 0.05 to 5.33, and a ratio
// of 16:9 puts the slider at 177.
void LayerSupplementLayout::setRefreshRatioRange(int h)
{
    const int minW = m_minSize.width();
    const int maxW = 3 * m_screenWidth;
    if (h != 0) {
        // Scaled before the division, so the slider reaches the real limits.
        const int low = minW * 100 / h;
        const int high = maxW * 100 / h;
        m_customRatio->setRange(low, high);
        m_customRatio->setDoubleRange(low / 100.0, high / 100.0);
        m_customRatio->setCurValue(int(std::floor(m_ratio * 100 + 0.1)));
    } else {
        // Without a height no ratio can be formed; the limit is the one a height of 1 would give,
        // and the slider keeps its value.
        m_customRatio->setRange(0, 300 * m_screenWidth);
    }
}

// Used after an edit was accepted. It takes the slider value from the given size and not from
// m_ratio, which the callers update just afterwards through matchRatioButton. A zero height leaves
// the slider as it is.
void LayerSupplementLayout::setAppliedRatioRange(int w, int h)
{
    if (h == 0)
        return;
    const int minW = m_minSize.width();
    const int high = 3 * m_screenWidth * 100 / h;
    const int low = minW * 100 / h;
    m_customRatio->setRange(low, high);
    m_customRatio->setDoubleRange(low / 100.0, high / 100.0);
    m_customRatio->setCurValue(100 * w / h);
}

void LayerSupplementLayout::refreshPage()
{
    auto* hub = Model::object_brige::instance();
    const auto screen = LayerPages::activeScreen();
    const auto layers = LayerPages::selectedLayers();
    if (!hub || !screen || layers.empty())
        return;
    updateTipText();
    if (!applyEnabling())
        return;
    if (layers.size() > 1) {
        // One rectangle can't show several layers, so the editor is disabled while the ratio
        // controls stay usable.
        m_rectEditor->setEnabled(false);
        return;
    }
    const auto& layer = layers.front();
    // From here until connectEditorSignals the ranges and values are set without reaching the edit
    // slots; otherwise a value adjusted to a new range could be written to the device.
    disconnectEditorSignals();
    m_rectEditor->setEnabled(true);
    m_rectEditor->setLockStatusParamer(!layer->getLock());
    m_minSize = borderMinimumSize(layer, Tarvik::LayerControl(layer).getMinRange());
    const QRect real = screen->getScreenRealRect();
    m_screenWidth = real.width();
    m_screenHeight = real.height();
    const int w = m_screenWidth;
    const int h = m_screenHeight;
    // The position may lie up to one screen before the origin and two beyond it, and the size may
    // reach three screens. For a width of 1920, x runs from -1920 to 3840 and the width goes up to
    // 5760.
    m_rectEditor->setXValueRange(-w, 2 * w);
    m_rectEditor->setYValueRange(-h, 2 * h);
    m_rectEditor->setWidthValueRange(m_minSize.width(), 3 * w);
    m_rectEditor->setHeightValueRange(m_minSize.height(), 3 * h);
    const QRect r = shownRect(layer);
    m_rectEditor->setCurRectValue(r);
    // A rectangle without height keeps the ratio the page had.
    if (r.height() > 0)
        m_ratio = double(r.width()) / r.height();
    setRefreshRatioRange(r.height());
    matchRatioButton(m_ratio);
    connectEditorSignals();
    switch (int(layer->getCapacity())) {
    case 0:
        m_capacityResolution = QSize(1920, 1080);
        break;
    case 1:
        m_capacityResolution = QSize(3840, 1080);
        break;
    case 2:
        m_capacityResolution = QSize(3840, 2160);
        break;
    default:
        // A capacity outside the three cases keeps the resolution of the layer shown before.
        break;
    }
}

void LayerSupplementLayout::updateTipText()
{
    const auto screen = LayerPages::activeScreen();
    const auto layers = LayerPages::selectedLayers();
    QString tip;
    if (layers.size() == 1 && screen) {
        const auto& layer = layers.front();
        // The frozen screen is tested first, so its text wins when the layer is also a background.
        // With several layers or none the tip stays empty and is hidden.
        if (layer->getSceneType() == Layer::PGMScene && screen->isPGMFrozen())
            tip = tr("(The screen is frozen and cannot be adjusted temporarily)");
        else if (layer->getBackgroundEnable())
            tip = tr("(Used as background, temporarily unable to adjust)");
    }
    for (Korvo::Widgets::GroupWidget* header : {m_layerHeader, m_aspectHeader}) {
        header->setTip(tip);
        header->setTipVisible(!tip.isEmpty());
    }
}

// Stores the ratio and highlights the button whose ratio agrees to two decimals, cut off and not
// rounded. 1366 by 768 gives 1.7786, so 177, which equals the 177 of 16:9 and selects button 4. A
// ratio that fits no entry selects button 0.
int LayerSupplementLayout::matchRatioButton(double x)
{
    m_ratio = x;
    // The 0.1 makes up for products that land just below a whole number: 1.15 * 100 is slightly
    // under 115 in floating point and would otherwise become 114.
    const int a = int(std::floor(x * 100 + 0.1));
    int id = 0;
    for (const auto& entry : m_ratioButtons) {
        if (int(entry.first * 100) == a) {
            id = entry.second;
            break;
        }
    }
    highlightRatioButton(id);
    return id;
}

void LayerSupplementLayout::highlightRatioButton(int id)
{
    // All buttons are reset before one is set, so at most one is flat, as highlightedRatioButton
    // expects.
    for (QPushButton* button : m_buttons)
        button->setFlat(false);
    if (id >= 0 && id < int(m_buttons.size()))
        m_buttons[id]->setFlat(true);
}

void LayerSupplementLayout::applyAspectRatioType(int id)
{
    // Button ids and the model's types are shifted by one: 1 to 5 become 0 to 4, and the custom
    // button, like any id below 1, becomes 5.
    const auto type = Layer::AspectRatioType(id < 1 ? 5 : id - 1);
    if (!currentLayer())
        return;
    std::vector<std::shared_ptr<Layer>> changed;
    for (const auto& layer : selectedLayers())
        if (layer->getAspectRatio() != type)
            changed.push_back(layer);
    if (changed.empty())
        return;
    // Cut so that the page's own write doesn't reload it. The connections are back when this
    // returns, even if the caller had cut them; the caller's second connectModelSignals is
    // harmless because it replaces them.
    disconnectModelSignals();
    Tarvik::LayerParameters map;
    map[Layer::AspectRatio] = type;
    // The type follows the shape the device was just given; it is the model's own, so
    // the edit stays one record for the device.
    Tarvik::LayerControl::updateLayerData(map, changed, false);
    connectModelSignals();
}

// Gives every selected layer the same rectangle, converted through the layer's own screen. Layers
// without a screen or already in place are skipped and count as success.
bool LayerSupplementLayout::applyWindowRect(const QRectF& rect)
{
    bool ok = true;
    for (const auto& layer : selectedLayers()) {
        const auto screen = layer->getParent();
        if (!screen)
            continue;
        const QRect m = Tarvik::ScreenControl(screen).screenInnerRect2MosaicRect(rect).toRect();
        if (layer->getWindowRect() == m)
            continue;
        // The update stands before "&& ok", so it still runs after an earlier layer failed;
        // swapped round, the first refusal would keep the remaining layers from being written.
        ok = Tarvik::LayerControl(layer).updateLayerData(LayerPages::windowRectParameters(m), true) && ok;
    }
    return ok;
}

// Reports the refusal and then reads the page anew from the model, so the widgets don't go on
// showing values the device didn't take.
void LayerSupplementLayout::reloadAfterRefusal()
{
    LayerPages::reportRefusedEdit();
    if (isLevave())
        return;
    disconnectModelSignals();
    slot_selectedLayersChanged();
    connectModelSignals();
}

void LayerSupplementLayout::slot_WindowsRectChange(QRect rectParamer)
{
    const auto c = currentLayer();
    const auto screen = c ? c->getParent() : nullptr;
    if (!c || !screen)
        return;
    disconnectModelSignals();
    disconnectEditorSignals();
    const Tarvik::ScreenControl control(screen);
    QRect r = rectParamer;
    // Puts the model's rectangle back in the editor while both sets of connections are still cut,
    // and joins them afterwards. It serves a refused check and also the end of the locked branch,
    // where the size written may differ from the one typed.
    const auto restore = [&] {
        m_rectEditor->setCurRectValue(shownRect(c));
        connectModelSignals();
        connectEditorSignals();
    };
    bool ok = true;
    // A background layer takes the free branch even when the editor is locked, so its rectangle
    // isn't forced to the ratio.
    if (c->getBackgroundEnable() || !m_rectEditor->isLocked()) {
        const QRect mosaic = control.screenInnerRect2MosaicRect(QRectF(r)).toRect();
        if (control.needCheckResource(QRectF(c->getWindowRect()), QRectF(mosaic)) &&
            !CheckOperationResources(screen, QRectF(mosaic), c, c->getSceneType())) {
            restore();
            return;
        }
        ok = applyWindowRect(QRectF(r));
        if (ok && r.height() != 0) {
            setAppliedRatioRange(r.width(), r.height());
            applyAspectRatioType(matchRatioButton(double(r.width()) / r.height()));
        }
        connectModelSignals();
        connectEditorSignals();
    } else {
        // The lower bound keeps the division below away from zero.
        const double d = qMax(0.1, m_ratio);
        // The width leads and the height is derived from it, whatever height came in. At 16:9 a
        // width of 1000 gives 562.5, rounded up to 563.
        const int c1 = int(std::ceil(r.width() / d));
        const int hMax = m_rectEditor->getHeightMaximum();
        const int hMin = m_rectEditor->getHeightMinmum();
        if (c1 > hMax) {
            // When the height hits a limit, the width is worked out again from that limit to keep
            // the ratio. At 1.5 and a maximum of 3240, a width of 5000 asks for 3334, so the
            // result is 4860 by 3240.
            r.setHeight(hMax);
            r.setWidth(int(hMax * d));
        } else if (c1 <= hMin) {
            r.setHeight(hMin);
            r.setWidth(int(hMin * d));
        } else {
            r.setHeight(c1);
        }
        if (c->getShape() == 0 && c->getBorderType() != Layer::BorderNone) {
            // Applied after the ratio step, so room for the border takes precedence over the exact
            // ratio.
            r.setWidth(qMax(r.width(), 2 * c->getBorderWidth()));
            r.setHeight(qMax(r.height(), 2 * c->getBorderHeight()));
        }
        const QRect mosaic = control.screenInnerRect2MosaicRect(QRectF(r)).toRect();
        // The resource check is consulted just when needCheckResource asks for it. If it fails,
        // nothing is written and ok stays true, so restore() brings back the old rectangle without
        // a refusal report.
        if (!control.needCheckResource(QRectF(c->getWindowRect()), QRectF(mosaic)) ||
            CheckOperationResources(screen, QRectF(mosaic), c, c->getSceneType()))
            ok = applyWindowRect(QRectF(r));
        restore();
    }
    if (!ok)
        reloadAfterRefusal();
}

// Unlike slot_WindowsRectChange, this checks resources on every call, converts the rectangle once
// through the first layer's screen and sends all layers in one batch.
void LayerSupplementLayout::setWindowsRectChange(QRect rectParamer)
{
    const auto c = currentLayer();
    if (!c)
        return;
    disconnectModelSignals();
    disconnectEditorSignals();
    const auto screen = c->getParent();
    bool ok = true;
    if (screen) {
        const Tarvik::ScreenControl control(screen);
        const QRect m = control.screenInnerRect2MosaicRect(QRectF(rectParamer)).toRect();
        if (!CheckOperationResources(screen, QRectF(m), c, c->getSceneType())) {
            m_rectEditor->setCurRectValue(shownRect(c));
            connectModelSignals();
            connectEditorSignals();
            return;
        }
        std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>> batch;
        for (const auto& layer : selectedLayers()) {
            batch.emplace_back(LayerPages::windowRectParameters(m), layer);
        }
        // An empty batch counts as success and is not sent.
        ok = batch.empty() || Tarvik::LayerControl::updateLayerData(batch, true);
    }
    if (ok && rectParamer.height() != 0) {
        setAppliedRatioRange(rectParamer.width(), rectParamer.height());
        applyAspectRatioType(matchRatioButton(double(rectParamer.width()) / rectParamer.height()));
    }
    connectModelSignals();
    connectEditorSignals();
    if (!ok)
        reloadAfterRefusal();
}

void LayerSupplementLayout::slot_LayerModelChange()
{
    // slot_Reset blocks the page's signals during its write. That alone doesn't stop a slot of the
    // page from being called, so the block is tested here to ignore the model changes the reset
    // causes.
    if (isLevave() || signalsBlocked())
        return;
    if (!LayerPages::activeScreen() || LayerPages::selectedLayers().empty())
        return;
    slot_selectedLayersChanged();
    updateTipText();
    if (!applyEnabling())
        return;
    const auto layers = LayerPages::selectedLayers();
    if (layers.size() == 1) {
        // The editor follows the model; nothing goes back to the device.
        const QRect r = shownRect(layers.front());
        if (m_rectEditor->getCurRectValue() != r) {
            disconnectEditorSignals();
            m_rectEditor->setCurRectValue(r);
            connectEditorSignals();
        }
        m_rectEditor->setProperty("ModelChange", false);
    } else {
        m_rectEditor->setEnabled(false);
    }
}

void LayerSupplementLayout::slot_ActiveScrrenChange()
{
    if (isLevave())
        return;
    // The previous screen is let go first, so edit-enable changes of a screen that is no longer
    // active don't reload the page.
    disconnect(m_screenConnection);
    m_activeScreen = LayerPages::activeScreen();
    if (const auto screen = m_activeScreen.lock())
        m_screenConnection = connect(screen.get(), &Model::Screen::signal_PGMEditEnableChanged, this,
                                     &LayerSupplementLayout::slot_ScrrenPGMEditChange);
}

void LayerSupplementLayout::slot_ScrrenPGMEditChange()
{
    if (isLevave())
        return;
    slot_LayerModelChange();
}

void LayerSupplementLayout::slot_Lock(bool bLock)
{
    const auto c = currentLayer();
    if (!c)
        return;
    const QRect r = m_rectEditor->getCurRectValue();
    // Without a height there is no ratio to keep; the page keeps the one it had.
    if (r.height() > 0)
        m_ratio = double(r.width()) / r.height();
    // Drops every connection from this signal to the page, not just the stored one. Otherwise a
    // change signal from the first setter could reload the page before the ratio is stored along
    // with the lock.
    disconnect(c.get(), &Layer::signal_ModelChanged, this, nullptr);
    c->setLock(bLock);
    c->setZoom(m_ratio);
    disconnect(m_layerConnection);
    m_layerConnection =
        connect(c.get(), &Layer::signal_ModelChanged, this, &LayerSupplementLayout::slot_LayerModelChange);
    // A locked ratio can't be changed by slider or button, so both are disabled until the lock is
    // released.
    setDisabledParamer(bLock);
}

void LayerSupplementLayout::slot_CheckBoxCheck(bool bParamer)
{
    const auto c = currentLayer();
    if (!c)
        return;
    // The choice is stored per layer key: key 3 is kept under "LayerEnable3".
    if (m_settings)
        m_settings->setValue(QStringLiteral("LayerEnable%1").arg(int(c->getKeyNo())), bParamer);
    if (bParamer) {
        m_rectEditor->setLockStatusParamer(!c->getLock());
        setDisabledParamer(c->getLock());
        setInterceptEnable(true);
    } else {
        // Unchecking greys just the captions; the lock state and the ratio controls keep what they
        // had.
        setInterceptEnable(false);
    }
}

void LayerSupplementLayout::slot_Reset()
{
    const auto c = currentLayer();
    const auto screen = c ? c->getParent() : nullptr;
    if (!c || !screen)
        return;
    const QSize d = Tarvik::LayerControl(c).getDefulatSize();
    // Without a default size (the input is gone) there is nothing to reset to.
    if (!d.isValid() || d.width() <= 0 || d.height() <= 0)
        return;
    // Uses mosaic coordinates, like the window rectangles it is compared with below, and is
    // converted just for display in the editor.
    const QRect n(screen->getScreenRealRect().topLeft(), d);
    const auto layers = selectedLayers();
    // Despite the name, a false result is the one that stops the reset.
    if (!checkOperResourcesIsOverload(n))
        return;
    bool ok = true;
    {
        // The blockers keep the new values from coming back as edits, and the one on the page
        // makes slot_LayerModelChange return. They end with this scope, so reloadAfterRefusal runs
        // with signals on again.
        const QSignalBlocker pageBlocker(this);
        const QSignalBlocker ratioBlocker(m_customRatio);
        const QSignalBlocker editorBlocker(m_rectEditor);
        if (m_capacityResolution.height() != 0) {
            const int h = c->getWindowRect().height();
            if (h != 0)
                m_customRatio->setRange(32 * 100 / h, 3 * m_screenWidth * 100 / h);
            else
                m_customRatio->setRange(0, 300 * m_screenWidth);
            m_customRatio->setCurValue(100 * d.width() / d.height());
            // Also stores the ratio for later locked edits; a default size of 1920 by 1080 sets
            // the slider to 177 and highlights 16:9. The height was checked above, so the division
            // is sound.
            matchRatioButton(double(d.width()) / d.height());
        }
        m_rectEditor->setCurRectValue(Tarvik::ScreenControl(screen).mosaicRect2ScreenInnerRect(QRectF(n)).toRect());
        std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>> batch;
        for (const auto& layer : layers) {
            // Layers already at the target are left out, and if none remain nothing is sent.
            if (layer->getWindowRect() == n)
                continue;
            batch.emplace_back(LayerPages::windowRectParameters(n), layer);
        }
        if (!batch.empty())
            ok = Tarvik::LayerControl::updateLayerData(batch, true);
    }
    if (!ok)
        reloadAfterRefusal();
}

} // namespace Internal
} // namespace Programming

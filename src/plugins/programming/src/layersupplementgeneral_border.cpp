// The border section of the General page: type, width and height with the ratio
// lock, and the colour with its reset and colour dialog.
#include "layersupplementgeneral.h"

#include "layermaskwidget.h"
#include "layerpagehelpers.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Programming {
namespace Internal {

namespace {
// The colour slot_resetColor applies. Its alpha of 255 agrees with slot_borderColorChanged, which
// makes each colour opaque before sending.
const QColor kDefaultBorderColor(50, 50, 50, 255);

// The narrowest window sets the limit for a border width shared by the whole selection. An empty
// list gives INT_MAX, so callers test for an empty selection first.
int smallestWidth(const std::vector<std::shared_ptr<Model::Layer>>& layers)
{
    int w = INT_MAX;
    for (const auto& l : layers)
        w = std::min(w, l->getWindowRect().width());
    return w;
}

int smallestHeight(const std::vector<std::shared_ptr<Model::Layer>>& layers)
{
    int h = INT_MAX;
    for (const auto& l : layers)
        h = std::min(h, l->getWindowRect().height());
    return h;
}
} // namespace

// Without a hub, an active device or a known configuration the answer is true; only a
// configuration with layerMask off denies the mask.
bool LayerSupplementGeneral::maskCapability() const
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    const Model::s_DeviceConfig* config =
        device ? Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID()) : nullptr;
    return !config || config->layerMask;
}

// Shows the smallest border sizes of the selection, so widths 10 and 6 show 6, while the lock and
// the ratio come from the first layer alone.
void LayerSupplementGeneral::updateBorderSizes()
{
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    int bw = INT_MAX;
    int bh = INT_MAX;
    for (const auto& l : layers) {
        bw = std::min(bw, l->getBorderWidth());
        bh = std::min(bh, l->getBorderHeight());
    }
    const int w = smallestWidth(layers);
    const int h = smallestHeight(layers);
    // Two opposite borders must leave at least one pixel between them: a window 100 wide allows
    // (100 - 1) / 2 = 49, one 101 wide allows 50, and 255 caps large windows.
    m_widthEditor->setRange(2, std::min(255, (w - 1) / 2));
    m_heightEditor->setRange(2, std::min(255, (h - 1) / 2));
    const std::shared_ptr<Model::Layer>& l = layers.front();
    // A lock without a usable ratio (zoom 0 or less) counts as unlocked.
    m_locked = l->getBorderLock() && l->getBorderZoom() > 0.0;
    m_widthEditor->setCurValue(bw);
    m_heightEditor->setCurValue(bh);
    if (m_locked)
        m_ratio = l->getBorderZoom();
}

void LayerSupplementGeneral::setBorderEditEnabled(bool enabled, bool lock)
{
    m_borderArea->setEnabled(enabled);
    updateBorderTip();
    // Lock state matters only on enabling, since a disabled m_borderArea disables the widgets
    // inside it too.
    if (enabled)
        slot_grouplockButton(lock && m_locked);
}

void LayerSupplementGeneral::updateBorderTip()
{
    m_borderHeader->setTip(QString());
    m_borderHeader->setTipVisible(false);
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    const bool mask = maskCapability();
    const std::shared_ptr<Model::Layer>& l = layers.front();
    // Several selected layers count as not editable, like a shape or a mask. The mask is asked
    // about only where the device supports it, and the tip then reads "Shape or mask is" instead
    // of "Shape is".
    const bool editable = layers.size() == 1 && !l->getShapeEnable() && (!mask || !l->getMaskEnable());
    if (!editable) {
        m_borderHeader->setTip(
            tr("(Shape %1is turned on, cannot be adjusted temporarily)").arg(mask ? tr("or mask ") : QString()));
        m_borderHeader->setTipVisible(true);
    }
}

// Starts from the unlocked state and then locks if asked, so button and height editor agree. Qt
// ignores setChecked on a button that is not checkable, hence setCheckable first.
void LayerSupplementGeneral::slot_grouplockButton(bool bLock)
{
    m_lockButton->setCheckable(true);
    m_heightEditor->setEnabled(true);
    m_lockButton->setChecked(false);
    if (bLock) {
        m_heightEditor->setEnabled(false);
        m_lockButton->setChecked(true);
    }
}

void LayerSupplementGeneral::slot_borderTypeChanged(int state, bool b)
{
    if (isLevave() || m_refreshing || !b)
        return;
    const auto layers = selection();
    if (!activeScreen() || layers.empty() || !layers.front())
        return;
    const std::shared_ptr<Model::Layer> l = layers.front();
    mute();
    Tarvik::LayerParameters map{{Model::Layer::BorderTypeKey, Model::Layer::BorderType(state)}};
    // Type 0 is sent alone. Other types carry the first layer's sizes and colour, so the whole
    // selection gets the same border and not just the same type.
    if (state != 0) {
        map[Model::Layer::BorderWidth] = l->getBorderWidth();
        map[Model::Layer::BorderHeight] = l->getBorderHeight();
        map[Model::Layer::BorderColor] = l->getBorderColor();
    }
    sendToSelection(map);
    unmute();
    setBorderEditEnabled(state != 0, l->getBorderLock());
    m_maskEditor->setEnabled(state == 0);
    updateMaskTip();
}

void LayerSupplementGeneral::slot_borderWidthValueChanged(int value)
{
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    mute();
    const int w = smallestWidth(layers);
    // For a window 20 wide, a value of 10 fails 20 < 20 and becomes 9; at 21 wide it passes. The
    // ratio step runs only after an accepted edit and reads the width back from the first layer.
    if (sendToSelection({{Model::Layer::BorderWidth, 2 * value < w ? value : (w - 1) / 2}}))
        slot_InterceptValueChange(layers.front()->getBorderWidth(), layers.front()->getBorderHeight());
    unmute();
}

// Has no ratio step: the lock works from width to height only, and the height editor is disabled
// while it is on.
void LayerSupplementGeneral::slot_borderHeightValueChanged(int value)
{
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    mute();
    const int h = smallestHeight(layers);
    sendToSelection({{Model::Layer::BorderHeight, 2 * value < h ? value : (h - 1) / 2}});
    unmute();
}

// Derives the height from the width by m_ratio and keeps the pair within 2 and the height editor's
// maximum.
void LayerSupplementGeneral::slot_InterceptValueChange(int width, int height)
{
    Q_UNUSED(height)
    if (!activeScreen() || !m_locked || m_ratio <= 0.0)
        return;
    const int max = m_heightEditor->maximum();
    // The width that belongs to the smallest height, 2. With a ratio of 3.0 it is 6, so a width of
    // 4 is raised to 6 by 2.
    const int c = int(std::round(2 * m_ratio));
    int pairWidth = width;
    int pairHeight = 2;
    if (width < c) {
        m_heightEditor->setCurValue(2);
        m_widthEditor->setCurValue(c);
        pairWidth = c;
    } else {
        // With a ratio of 3.0, a width of 30 gives height 10. If the maximum is 8, the height
        // stops at 8 and the width drops to 24, so the ratio holds.
        const int x = int(std::round(width / m_ratio));
        if (x > max) {
            pairHeight = max;
            pairWidth = int(max * m_ratio);
            m_heightEditor->setCurValue(pairHeight);
            m_widthEditor->setCurValue(pairWidth);
        } else {
            pairHeight = x;
            m_heightEditor->setCurValue(x);
        }
    }
    // The width is sent again with the height because either limit may have moved it from the
    // value already stored.
    if (!selection().empty())
        sendToSelection({{Model::Layer::BorderWidth, pairWidth}, {Model::Layer::BorderHeight, pairHeight}});
}

void LayerSupplementGeneral::slot_lockButtonClicked()
{
    const auto layers = selection();
    if (layers.empty())
        return;
    m_heightEditor->setEnabled(true);
    m_lockButton->setCheckable(true);
    m_lockButton->setChecked(false);
    m_locked = !m_locked;
    if (m_locked) {
        m_heightEditor->setEnabled(false);
        // A height of 0 would divide by zero, so the former ratio stays in that case. Sizes 12 and
        // 4 give 3.0.
        const int h = m_heightEditor->getCurValue();
        if (h > 0)
            m_ratio = double(m_widthEditor->getCurValue()) / double(h);
        m_lockButton->setChecked(true);
    }
    mute();
    // Lock and ratio are set directly on each layer and not through sendToSelection, so there is
    // no refusal to handle here.
    for (const auto& l : layers) {
        if (!l)
            continue;
        l->setBorderLock(m_locked);
        l->setBorderZoom(m_ratio);
    }
    unmute();
}

void LayerSupplementGeneral::slot_borderColorChanged(QColor color, int value)
{
    Q_UNUSED(value)
    if (isLevave() || m_refreshing)
        return;
    if (selection().empty())
        return;
    mute();
    color.setAlpha(255);
    sendToSelection({{Model::Layer::BorderColor, color}});
    unmute();
}

void LayerSupplementGeneral::slot_resetColor()
{
    const auto layers = selection();
    if (layers.empty())
        return;
    mute();
    slot_borderColorChanged(kDefaultBorderColor, 0);
    // The editor takes its colour from the layers, not from the default, so a refused reset shows
    // what they hold. With several layers the last one's colour remains.
    for (const auto& l : selection())
        if (l)
            m_colorEditor->setValue(l->getBorderColor());
    unmute();
}

void LayerSupplementGeneral::slot_selectedColor()
{
    // A click during the dialog must not open a second one, so the button is disconnected until it
    // closes.
    disconnect(m_colorPanelConnection);
    QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
    auto* dialog = new QColorDialog(m_colorEditor->getColorData(), popup);
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    connect(dialog, &QColorDialog::finished, this,
            [this, dialog](int result) { colorDialogFinished(dialog, result); }, Qt::DirectConnection);
    execColorDialog(*dialog);
    // Drops a connection that may have been made while the dialog was open; with two of them a
    // click would run this slot twice.
    disconnect(m_colorPanelConnection);
    m_colorPanelConnection =
        connect(m_colorPanelButton, &QToolButton::clicked, this, &LayerSupplementGeneral::slot_selectedColor);
}

void LayerSupplementGeneral::colorDialogFinished(QColorDialog* dialog, int result)
{
    if (result == QDialog::Accepted) {
        // One request with the chosen colour: the editor shows it silently.
        m_colorEditor->blockSignals(true);
        m_colorEditor->setValue(dialog->selectedColor());
        m_colorEditor->blockSignals(false);
        slot_borderColorChanged(dialog->selectedColor(), 0);
        if (QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance())
            popup->setFocus(Qt::OtherFocusReason);
    }
    // This runs inside the dialog's own finished signal, so the dialog must outlive the call and
    // is deleted later. A cancelled dialog gets here without sending anything.
    dialog->deleteLater();
}

} // namespace Internal
} // namespace Programming

// Selecting and locking layer items, their z-order and the model's bus notifications.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"
#include "screenoperatewidgetparts.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <korvoechovideo/pixmapreader.h>
#include <coreplugin/icore.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QDebug>

#include <algorithm>
#include <set>

using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
using Programming::Internal::ScreenOperateParts::layerOf;
namespace Helpers = Programming::Internal::CanvasHelpers;

// The lock is toggled from the value in the model, not from what the item shows. An item without a
// layer is ignored.
void ScreenOperateWidget::slot_itemLocked(LayerItemWidget* item)
{
    const auto layer = layerOf(item);
    if (!layer)
        return;
    Tarvik::LayerParameters map;
    map[Layer::FrozenEnable] = !layer->getFrozenEnable();
    Tarvik::LayerControl(layer).updateLayerData(map, true);
}

// Writes z to this one layer as given. Unlike moveSelectedZ, it does not renumber the rest of the
// bus.
void ScreenOperateWidget::slot_itemZOrderChanged(LayerItemWidget* item, int z)
{
    const auto layer = layerOf(item);
    if (!layer)
        return;
    Tarvik::LayerParameters map;
    map[Layer::ZOrder] = z;
    Tarvik::LayerControl(layer).updateLayerData(map, true);
}

void ScreenOperateWidget::slot_ZUp()
{
    moveSelectedZ(ZUp);
}

void ScreenOperateWidget::slot_ZDown()
{
    moveSelectedZ(ZDown);
}

void ScreenOperateWidget::slot_ZTop()
{
    moveSelectedZ(ZTop);
}

void ScreenOperateWidget::slot_ZBottom()
{
    moveSelectedZ(ZBottom);
}

// Takes the selection from the canvas items, sorts the layers of the bus, rearranges that list for
// the step and then turns list positions into z orders. The two buses are handled independently,
// and one without a selected layer item is left untouched.
void ScreenOperateWidget::moveSelectedZ(ZStep step)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // The new order of each bus is computed once for all its selected layers, so selected
    // layers move as a block and never pass one another; one device update per bus.
    for (const bool pgm : {false, true}) {
        const auto& panel = pgm ? m_pgmPanel : m_pvwPanel;
        if (!panel)
            continue;
        std::set<Layer*> chosen;
        for (LayerItemWidget* item : panel->getItems()) {
            const auto layer = layerOf(item);
            if (item->isSelected() && layer)
                chosen.insert(layer.get());
        }
        if (chosen.empty())
            continue;
        std::vector<std::shared_ptr<Layer>> stack;
        if (pgm) {
            for (const auto& entry : s->getPGMLayers())
                stack.push_back(entry.first);
        } else {
            stack = s->getPVWLayers();
        }
        // Background layers first, then the others by z order, as the screen control sorts.
        std::stable_sort(stack.begin(), stack.end(), [](const auto& a, const auto& b) {
            if (a->getBackgroundEnable() != b->getBackgroundEnable())
                return a->getBackgroundEnable();
            // Two background layers compare as equal, so the stable sort keeps them in the order
            // in which the screen listed them.
            return !a->getBackgroundEnable() && a->getZOrder() < b->getZOrder();
        });
        // Reads the stack at the time of the call, so it sees the swaps already made in the loops
        // below.
        const auto isChosen = [&](size_t i) { return chosen.count(stack[i].get()) > 0; };
        switch (step) {
        case ZUp:
            // Walks down from the top so that a moved layer makes room for the one below it. With
            // B and C chosen in A, B, C, D, C swaps with D and then B swaps with D, giving A, D,
            // B, C. A chosen block already at the top stays put, because it has no unchosen layer
            // above it. An empty list ends the loop at once.
            for (size_t i = stack.size(); i-- > 1;)
                if (isChosen(i - 1) && !isChosen(i))
                    std::swap(stack[i - 1], stack[i]);
            break;
        case ZDown:
            // The same walk upwards: B and C chosen in A, B, C, D give B, C, A, D. The background
            // test stops a layer from sinking below a background layer.
            for (size_t i = 1; i < stack.size(); ++i)
                if (isChosen(i) && !isChosen(i - 1) && !stack[i - 1]->getBackgroundEnable())
                    std::swap(stack[i], stack[i - 1]);
            break;
        case ZTop:
            // The unchosen layers come first and both groups keep their inner order: A and C
            // chosen in A, B, C, D give B, D, A, C.
            std::stable_partition(stack.begin(), stack.end(), [&](const auto& l) { return !chosen.count(l.get()); });
            break;
        case ZBottom: {
            // The first partition keeps the background layers in front and returns where they end.
            // The second puts the chosen layers directly behind them: background G followed by A,
            // B, C with C chosen becomes G, C, A, B.
            const auto others =
                std::stable_partition(stack.begin(), stack.end(), [](const auto& l) { return l->getBackgroundEnable(); });
            std::stable_partition(others, stack.end(), [&](const auto& l) { return chosen.count(l.get()) > 0; });
            break;
        }
        }
        std::vector<std::pair<std::shared_ptr<Layer>, int>> before;
        // The list position becomes the z order, and a layer already at its position is skipped. Z
        // orders 0, 2, 5 become 0, 1, 2, so two layers are written and their old values 2 and 5
        // are kept for the rollback.
        for (size_t i = 0; i < stack.size(); ++i) {
            if (stack[i]->getZOrder() == int(i))
                continue;
            before.emplace_back(stack[i], stack[i]->getZOrder());
            Tarvik::LayerParameters map;
            map[Layer::ZOrder] = int(i);
            Tarvik::LayerControl(stack[i]).updateLayerData(map, false);
        }
        if (before.empty())
            continue;
        Tarvik::ScreenParameters map;
        map[pgm ? Model::Screen::PGMZOrder : Model::Screen::PVWZOrder] = s->getKeyNo();
        if (Tarvik::ScreenControl(s).updateModelData(map, true))
            continue;
        // The device keeps its order: so does the model.
        for (const auto& entry : before) {
            Tarvik::LayerParameters restore;
            restore[Layer::ZOrder] = entry.second;
            Tarvik::LayerControl(entry.first).updateLayerData(restore, false);
        }
    }
}

// With all set, the layers of the focused bus are selected and the others deselected. Without it,
// the select list stays empty and every layer of the screen is deselected, whichever bus it is on.
// A PGM that is frozen or not editable returns before either happens.
void ScreenOperateWidget::slot_selectAll(bool all)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    Layer::SceneType bus;
    if (m_focusWindow == PVW) {
        bus = Layer::PVWScene;
    } else if (m_focusWindow == PGM) {
        if (s->isPGMFrozen()) {
            qDebug() << Q_FUNC_INFO << "The screen is frozen and the layers cannot be selected.";
            return;
        }
        if (!s->getPGMEditEnable()) {
            qDebug() << Q_FUNC_INFO << "PGM editing function is not enabled, you cannot select a layer.";
            return;
        }
        bus = Layer::PGMScene;
    } else {
        return;
    }
    std::vector<std::shared_ptr<Layer>> select;
    std::vector<std::shared_ptr<Layer>> deselect;
    for (const auto& layer : s->getLayers())
        (all && layer->getSceneType() == bus ? select : deselect).push_back(layer);
    auto* hub = Model::object_brige::instance();
    hub->appendSelectedLayer(select, s);
    hub->removeSelectedLayer(deselect, s);
    // Background and logo items are not layers, so the hub calls above do not reach them and they
    // are deselected on the canvas itself.
    for (const auto& panel : {m_pvwPanel, m_pgmPanel}) {
        if (ImageItem* bkg = findBKGItem(panel))
            bkg->setSelected(false);
        if (ImageItem* logo = findLogoItem(panel))
            logo->setSelected(false);
    }
}

// The hub's signal is cut during the change, so that a selection made here does not come back
// through slot_selectedLayerChanged, which sets the flag of each item on both panels again. It is
// reconnected as queued, so later changes are handled from the event loop.
void ScreenOperateWidget::slot_layerSelected(LayerItemWidget* item, bool selected)
{
    const auto s = m_screen.lock();
    const auto layer = layerOf(item);
    if (!s || !layer)
        return;
    auto* hub = Model::object_brige::instance();
    disconnect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
               &ScreenOperateWidget::slot_selectedLayerChanged);
    if (selected)
        hub->appendSelectedLayer(layer, s);
    else
        hub->removeSelectedLayer(layer, s);
    connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
            &ScreenOperateWidget::slot_selectedLayerChanged, Qt::QueuedConnection);
}

// Copies the hub's selection onto the canvas items. Each item's selected signal is cut while its
// flag is set, as it could otherwise run slot_layerSelected and write the same change back to the
// hub.
void ScreenOperateWidget::slot_selectedLayerChanged()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const auto selection = Model::object_brige::instance()->selectedLayer(s);
    setAdsorptEnable(selection.size() <= 1);
    for (const auto& panel : {m_pvwPanel, m_pgmPanel}) {
        if (!panel)
            continue;
        for (LayerItemWidget* item : panel->getItems()) {
            disconnect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
            const auto layer = layerOf(item);
            item->setSelected(layer && std::find(selection.begin(), selection.end(), layer) != selection.end());
            connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
        }
    }
    // With several layers selected, the first one in the hub's list decides which side is
    // followed.
    if (!selection.empty())
        followLayerSide(selection.front()->getSceneType());
}

void ScreenOperateWidget::slot_BKGChanged()
{
    updatePVWBKG();
    updatePGMBKG();
}

void ScreenOperateWidget::slot_LogoChanged()
{
    updatePVWLogo();
    updatePGMLogo();
}

void ScreenOperateWidget::slot_PVWBinded(std::weak_ptr<Model::Layer> layer)
{
    if (layer.expired())
        return;
    addPVWLayerItem(layer);
    followLayerSide(Layer::PVWScene);
}

void ScreenOperateWidget::slot_PGMBinded(std::weak_ptr<Model::Layer> layer, std::weak_ptr<Model::Layer> second)
{
    const auto bound = layer.lock();
    if (!bound || !Model::object_brige::instance()->activeDevice())
        return;
    const auto other = second.lock();
    // The second layer's key number is passed on while that layer exists, otherwise the bound
    // layer's own: 9 for layers 5 and 9, but 5 once the second is gone.
    addPGMLayerItem(bound, other ? other->getKeyNo() : bound->getKeyNo());
    followLayerSide(Layer::PGMScene);
}

// The item's connections are cut first, so signals sent during its removal do not reach this
// widget. The layer's own connections are dropped even when the panel has no item for it.
void ScreenOperateWidget::slot_PVWRemoved(std::shared_ptr<Model::Layer> layer)
{
    if (!layer)
        return;
    if (LayerItemWidget* item = findLayerItem(m_pvwPanel, layer)) {
        QObject::disconnect(item, nullptr, this, nullptr);
        // The drop target is reset before the item leaves the panel, or the member would go on
        // pointing at an item that is no longer there.
        if (item == m_dropTargetItem) {
            item->enableDragRect(false);
            item->update();
            m_dropTargetItem = nullptr;
        }
        m_pvwPanel->removeItem(item, true);
    }
    disconnectLayerSignals(layer);
    Helpers::disconnectInputState(m_inputStateConnections, layer);
    if (!m_clearing)
        updateResourceState(PVW, true);
}

void ScreenOperateWidget::slot_PGMRemoved(std::shared_ptr<Model::Layer> layer)
{
    if (!layer)
        return;
    if (LayerItemWidget* item = findLayerItem(m_pgmPanel, layer)) {
        QObject::disconnect(item, nullptr, this, nullptr);
        if (item == m_dropTargetItem) {
            item->enableDragRect(false);
            item->update();
            m_dropTargetItem = nullptr;
        }
        m_pgmPanel->removeItem(item, true);
    }
    disconnectLayerSignals(layer);
    Helpers::disconnectInputState(m_inputStateConnections, layer);
    updateResourceState(PGM, true);
}

void ScreenOperateWidget::slot_PVWLayerChanged(std::weak_ptr<Model::Layer> layer)
{
    if (m_screen.expired() || layer.expired())
        return;
    if (LayerItemWidget* item = findLayerItem(m_pvwPanel, layer))
        updateWidget(m_pvwPanel, item, layer);
}

void ScreenOperateWidget::slot_PGMLayerChanged(std::weak_ptr<Model::Layer> layer)
{
    if (layer.expired())
        return;
    if (LayerItemWidget* item = findLayerItem(m_pgmPanel, layer))
        updateWidget(m_pgmPanel, item, layer);
}

void ScreenOperateWidget::slot_layerInputRemoved(std::weak_ptr<Model::LayerInput>) {}

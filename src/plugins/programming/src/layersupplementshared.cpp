/*
 * Gives the layer property pages common access to the model hub, the test whether a layer may be
 * edited, the parameters of a new window rectangle, and the levelling of captions beside sliders.
 * The lookups build on each other, from active screen to selected layers to the first of them, and
 * ask the hub anew on each call, so nothing is cached here. An event filter owned by the editor
 * keeps the captions level after the set-up call has returned.
 */
#include "layersupplementshared.h"

#include "canvashelpers.h"

#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace Programming {
namespace Internal {
namespace LayerPages {

std::shared_ptr<Model::Screen> activeScreen()
{
    auto* hub = Model::object_brige::instance();
    return hub ? hub->activeScreen() : nullptr;
}

std::vector<std::shared_ptr<Model::Layer>> selectedLayers()
{
    auto* hub = Model::object_brige::instance();
    const auto screen = activeScreen();
    if (!hub || !screen)
        return {};
    return hub->selectedLayer(screen);
}

// Null when nothing is selected, which also covers a missing hub or screen.
std::shared_ptr<Model::Layer> firstSelectedLayer()
{
    const auto layers = selectedLayers();
    return layers.empty() ? nullptr : layers.front();
}

const Model::s_DeviceConfig* activeDeviceConfig()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return nullptr;
    return Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
}

// A null layer or screen gives true: the answer covers only the PGM rule, so callers have to test
// for null themselves.
bool isLayerEditable(const std::shared_ptr<Model::Layer>& layer, const std::shared_ptr<Model::Screen>& screen)
{
    if (!layer || !screen)
        return true;
    if (layer->getSceneType() != Model::Layer::PGMScene)
        return true;
    return screen->getPGMEditEnable() && !screen->isPGMFrozen();
}

// Both rectangles are set to the same value and full screen is cleared in a single update, so the
// three cannot disagree.
Tarvik::LayerParameters windowRectParameters(const QRect& rect)
{
    Tarvik::LayerParameters map;
    map[Model::Layer::WindowRect] = rect;
    map[Model::Layer::OriginalWindowRect] = rect;
    map[Model::Layer::FullScreen] = false;
    return map;
}

namespace {

// Watches the editor, the captions and the sliders and recomputes all rows on each change. It
// holds plain pointers, so the column and the widgets must live as long as events can reach it.
class CaptionLeveller : public QObject
{
public:
    CaptionLeveller(QVBoxLayout* column, std::vector<std::pair<QLabel*, QWidget*>> rows, QObject* parent)
        : QObject(parent), m_column(column), m_rows(std::move(rows))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            level();
        // The filter only observes; the event still goes on to its widget.
        return QObject::eventFilter(watched, event);
    }

    // With the column's top at 0 and sliders 44 high at 4 and 52, the first caption gets 4 of room
    // and a height of 48, and the second starts at 48 with the same numbers. The results do not
    // depend on the captions' own heights, so a pass set off by a caption's resize computes the
    // same values.
    void level()
    {
        // The column's top in the captions' parent; each caption runs from the end of the
        // one above down to its slider's bottom, its text kept to the slider's part.
        int y = m_column->geometry().top();
        for (const auto& row : m_rows) {
            QLabel* caption = row.first;
            QWidget* slider = row.second;
            // y does not advance for a hidden slider, so the next visible caption is measured from
            // the end of the last visible one.
            if (slider->isHidden())
                continue;
            const int top = slider->mapTo(caption->parentWidget(), QPoint(0, 0)).y();
            const int room = std::max(0, top - y);
            caption->setContentsMargins(0, room, 0, 0);
            caption->setFixedHeight(room + slider->height());
            y += room + slider->height();
        }
    }

private:
    QVBoxLayout* m_column;
    std::vector<std::pair<QLabel*, QWidget*>> m_rows;
};

} // namespace

void levelCaptions(QVBoxLayout* column, QWidget* editor, const std::vector<std::pair<QLabel*, QWidget*>>& rows)
{
    // level() adds up caption heights without gaps, so any spacing in the column would push the
    // captions below their sliders.
    column->setSpacing(0);
    auto* leveller = new CaptionLeveller(column, rows, editor);
    editor->installEventFilter(leveller);
    for (const auto& row : rows) {
        row.first->installEventFilter(leveller);
        row.second->installEventFilter(leveller);
    }
}

void levelCropCaptions(QVBoxLayout* column, Korvo::Widgets::SupplememtInterceptWidget* editor, QLabel* x, QLabel* y,
                       QLabel* width, QLabel* height)
{
    // Listed from top to bottom, because level() carries its position down from row to row.
    const std::vector<std::pair<QLabel*, QWidget*>> rows = {{x, editor->xSlider()},
                                                            {y, editor->ySlider()},
                                                            {width, editor->widthSlider()},
                                                            {height, editor->heightSlider()}};
    for (const auto& row : rows)
        row.second->setMinimumHeight(kSliderRowHeight);
    levelCaptions(column, editor, rows);
}

QString refusedEditMessage()
{
    return QCoreApplication::translate("Programming::Internal::LayerPages",
                                       "The device did not take the change; the page shows the current values.");
}

void reportRefusedEdit()
{
    CanvasHelpers::showStatus(CanvasHelpers::StatusKind::Error, refusedEditMessage(), 3000);
}

} // namespace LayerPages
} // namespace Internal
} // namespace Programming

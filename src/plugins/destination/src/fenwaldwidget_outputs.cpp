// The output tiles of a screen: outputs added, removed, renumbered and laid out, and slots going on- or offline.
#include "createscreenwidget.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvowidgets/navisliderframe.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>

#include <QDebug>

namespace Destination {
namespace Internal {

using FenwaldParts::kDataPtr;
using FenwaldParts::kDefaultItemSize;

// Builds the tile for an output that has joined a screen and ties the output's signals to this
// widget. A tile that already exists ends the call, so a repeated signal gives neither a second
// tile nor a second set of connections.
void FenwaldWidget::slot_outputAdded(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output)
{
    if (isLevave() || !screen || !output)
        return;
    qDebug() << "screen add output";
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!item || findOutputItemWidget(screen, output))
        return;
    const bool free = freePlacement();
    const QRect active = Tarvik::OutputControl(output.get()).getOutpoutActiveRect();
    Fenwald::ScreenItemWidget* tile = nullptr;
    // With free placement, or on a screen of another type than normal, the tile gets a position
    // worked out from pixels. A normal screen on the grid takes the output's order as its cell
    // instead.
    if (free || screen->getScreenType() != Model::ScreenBase::NormalScreen) {
        const QRect mosaic = screen->getScreenMosaicRect();
        // Positions count from the mosaic's corner and are drawn at a tenth of their size: an
        // output at x 1930 in a mosaic that starts at x 10 gives 1920, drawn at 192. A 1920 x 1080
        // active area becomes 192 x 108, the same as kDefaultItemSize. The divisions are on ints
        // and drop the remainder, so a width of 1366 becomes 136.
        int x = output->getOrgPoint().x() - mosaic.x();
        int y = output->getOrgPoint().y() - mosaic.y();
        // The intercept offset counts only while it is switched on. layoutTiles() must use the
        // same sum, or the tile would jump at the next layout.
        if (output->getInterceptEnable()) {
            x += output->getIntercept().x();
            y += output->getIntercept().y();
        }
        tile = item->addItem(QRectF(x / 10, y / 10, active.width() / 10, active.height() / 10), 24);
    } else {
        tile = item->addItem(output->getOrder().first, output->getOrder().second);
    }
    if (!tile)
        return;
    if (screen->getScreenType() == Model::ScreenBase::AuxScreenType)
        tile->setBackgroundColor(QColor(43, 68, 100, 200));
    tile->setZValue(output->getZOrder());
    tile->setCaption(output->getName());
    tile->setMosaicRect(QRect(0, 0, active.width(), active.height()));
    const bool online = output->getIsOnline();
    // The tip text is set in either state and the online flag decides whether it shows.
    // slot_SlotOnlineStateChanged() can then flip the flag and the tool tip without setting the
    // text again.
    tile->setShowTipsEnable(!online);
    tile->setTips(tr("The output card has been removed"));
    tile->setToolTip(online ? QString() : tr("The output card has been removed"));
    // The size of such a screen follows from its tiles, so the item is fitted again once the new
    // tile has its place.
    if (free || screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        item->resizeByItem(true);
        qDebug() << "aux or anySplice ascreen resizeByItem";
    }
    if (m_pScreenControl) {
        qDebug() << "update m_pScreenControl";
        repaintCanvas();
    }
    tile->setProperty(kDataPtr, QVariant::fromValue(output));
    connect(tile, &Fenwald::ScreenItemWidget::locationCicked, this, &FenwaldWidget::slot_locationClicked);
    Model::Output* raw = output.get();
    // The lambda below holds the screen weakly. A captured shared_ptr would keep a deleted screen
    // alive for as long as the connection exists.
    std::weak_ptr<Model::ScreenBase> weak = screen;
    // Qt::UniqueConnection does not work with lambdas, so the old connection is cut first; an
    // output added again would otherwise run the slot twice per change. The null slot cuts
    // whatever this widget has connected to that one signal.
    disconnect(raw, &Model::Output::signal_indexChanged, this, nullptr);
    connect(raw, &Model::Output::signal_indexChanged, this, [this, weak, output] { slot_outputIndexChanged(weak, output); });
    // Here the slot is named, so just this one connection is cut before it is made again.
    disconnect(raw, &Model::Output::signal_outputOrgPointChanged, this, &FenwaldWidget::slot_outputModelChanged);
    disconnect(raw, &Model::IOProperty::signal_interceptChanged, this, &FenwaldWidget::slot_outputModelChanged);
    connect(raw, &Model::Output::signal_outputOrgPointChanged, this, &FenwaldWidget::slot_outputModelChanged);
    connect(raw, &Model::IOProperty::signal_interceptChanged, this, &FenwaldWidget::slot_outputModelChanged);
    disconnect(raw, &Model::Output::signal_outputZOrderChanged, this, nullptr);
    connect(raw, &Model::Output::signal_outputZOrderChanged, this, [this, output] { slot__outputZOrderChanged(output); });
}

// Takes the output's tile away and fits the screen's item to what is left. A missing tile is no
// error: the item is still updated and resized.
void FenwaldWidget::slot_outputRemoved(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output)
{
    qDebug() << "output removed from screen";
    if (!screen || output.isNull())
        return;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (item) {
        if (Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output))
            item->removeItem(tile);
        item->update();
        if (freePlacement() || screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
            // With no output left there are no tiles to measure, so the item goes back to the
            // default 192 x 108.
            if (screen->getOutputs().isEmpty())
                item->resizeByItem(kDefaultItemSize, true);
            else
                item->resizeByItem(true);
            repaintCanvas();
        }
    }
    if (Model::Output* raw = output.get())
        disconnect(raw, &Model::Output::signal_indexChanged, this, nullptr);
}

// Moves the tile to the cell given by the output's new order. The screen arrives weakly from the
// connection made in slot_outputAdded(), so the item or tile may no longer be found, and then
// nothing moves.
void FenwaldWidget::slot_outputIndexChanged(std::weak_ptr<Model::ScreenBase> screen, Model::weak_ROutput output)
{
    qDebug() << "output index changed";
    if (!output)
        return;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output);
    if (item && tile)
        item->bindItemTo(tile, output->getOrder().first, output->getOrder().second);
}

// Places the tiles of a free or non-normal screen anew from the model. A normal screen on the grid
// is left out, because its tiles sit in cells and move through slot_outputIndexChanged().
void FenwaldWidget::layoutTiles(const std::shared_ptr<Model::ScreenBase>& screen)
{
    if (!screen || (!freePlacement() && screen->getScreenType() == Model::ScreenBase::NormalScreen))
        return;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!item)
        return;
    if (screen->getOutputs().isEmpty()) {
        item->resizeByItem(kDefaultItemSize, true);
        return;
    }
    const QRect mosaic = screen->getScreenMosaicRect();
    for (const auto& output : screen->getOutputs()) {
        Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output);
        if (!tile)
            return;
        const QRect r = Tarvik::OutputControl(output.get()).getOutpoutActiveRect();
        tile->setMosaicRect(r);
        // Same sum as in slot_outputAdded(): a point at x 1930, a mosaic at x 10 and an intercept
        // of 100 give 2020, drawn at 202.
        int x = output->getOrgPoint().x() - mosaic.x();
        int y = output->getOrgPoint().y() - mosaic.y();
        if (output->getInterceptEnable()) {
            x += output->getIntercept().x();
            y += output->getIntercept().y();
        }
        // Below the item's caption band, where adding the tile put it.
        tile->setPos(x / 10, y / 10 + Fenwald::ScreenLayoutWidget::kCaptionHeight);
        tile->resize(QSizeF(r.width() / 10, r.height() / 10));
    }
    // Must follow the loop, since the item's size depends on where the tiles ended up.
    item->resizeByItem(true);
    repaintCanvas();
}

// Runs when an output's origin or intercept changes. The sender is not looked at: the active
// screen is laid out as a whole, because its tile positions all count from the same mosaic corner.
void FenwaldWidget::slot_outputModelChanged()
{
    qDebug() << "output model changed";
    if (isLevave())
        return;
    layoutTiles(Model::object_brige::instance()->getActiveScreen());
}

// The connection passes the output but no screen, so the tile is looked for on each screen of the
// active device. Screens without such a tile are passed over.
void FenwaldWidget::slot__outputZOrderChanged(Model::weak_ROutput output)
{
    if (!output)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getAllScreens())
        if (Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output))
            tile->setZValue(output->getZOrder());
}

// The slot argument does not narrow the work. The online state is read afresh for the outputs of
// all screens of the active device, which gives the same result whichever slot changed.
void FenwaldWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    Q_UNUSED(slot)
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return;
    for (const auto& screen : device->getAllScreens()) {
        for (const auto& output : screen->getOutputs()) {
            Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output);
            // An output that is gone or has no tile is skipped, so the tiles after it are still
            // updated.
            if (!tile || !output)
                continue;
            const bool online = output->getIsOnline();
            tile->setShowTipsEnable(!online);
            tile->setToolTip(online ? QString() : tr("The output card has been removed"));
        }
    }
}

} // namespace Internal
} // namespace Destination

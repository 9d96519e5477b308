// Editing the shown screen: the layout check and clearing, dragging and dropping
// outputs, moving and closing their items, and grid layouts.
#include "screendetailview.h"

#include "destinationpagefactory.h"
#include "gridlayoutsettingwidget.h"
#include "outputformat.h"
#include "screendetailgeometry.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/waitingdialog.h>
#include <model/auxscreen.h>
#include <model/borderfuse.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <quisp/localwidget.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>
#include <QGraphicsView>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ZW = Zelk::Widgets;

namespace {

// An alpha of 10 out of 255, so the canvas stays readable beneath the tint.
const QColor kRefusedTint(194, 18, 20, 10);

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

QWidget* boxParent()
{
    return Core::PropertyPopupPlaceHolder::getInstance();
}

void warn(const QString& text)
{
    ZW::FramelessMessageBox::warning(boxParent(), ScreenDetailView::tr("Remind"), text, QMessageBox::Ok,
                                     QMessageBox::NoButton);
}

using WaitingPtr = std::shared_ptr<Korvo::Widgets::WaitingDialog>;

// The deleter uses deleteLater, so the dialog is destroyed from the event loop and not in the
// middle of whatever runs when the last pointer goes.
WaitingPtr makeWaiting(QWidget* parent)
{
    return WaitingPtr(new Korvo::Widgets::WaitingDialog(parent), [](QObject* o) { o->deleteLater(); });
}

QList<Model::weak_ROutput> sortedByOrder(QList<Model::weak_ROutput> list)
{
    // Pairs compare by row and then by column, so (0, 1) comes before (1, 0). A null output sorts
    // as (0, 0), and outputs with equal orders keep their places in the list.
    std::stable_sort(list.begin(), list.end(), [](const Model::weak_ROutput& a, const Model::weak_ROutput& b) {
        const QPair<int, int> oa = a ? a->getOrder() : qMakePair(0, 0);
        const QPair<int, int> ob = b ? b->getOrder() : qMakePair(0, 0);
        return oa < ob;
    });
    return list;
}

// The topmost grid cell at a scene point.
Fenwald::BoundingRectItem* cellAt(QGraphicsScene* scene, const QPointF& scenePt)
{
    // The list starts with the topmost item, and a tile may lie over the cell. Items of other
    // types are therefore passed over until a cell turns up.
    for (QGraphicsItem* item : scene->items(scenePt, Qt::IntersectsItemShape, Qt::DescendingOrder))
        if (item->type() == Fenwald::BoundingRectItemType)
            return static_cast<Fenwald::BoundingRectItem*>(item);
    return nullptr;
}

// Works on its own copy, so the output's list changes when the result is sent and not before.
std::vector<Model::BorderFuse> fusesOff(std::vector<Model::BorderFuse> list)
{
    for (Model::BorderFuse& f : list) {
        f.setEnable(false);
        f.setGamma(2.2);
        f.setWidth(0);
    }
    return list;
}

} // namespace

// ---- layout check and clearing ------------------------------------------------

bool ScreenDetailView::checkScreenLayout(int nRows, int nCols)
{
    // Tells whether enough outputs can be had for a grid, and shows the message itself when they
    // cannot. For 2 rows and 3 columns, 6 are needed.
    const int needed = nRows * nCols;
    const auto device = hub()->activeDevice();
    const auto screen = hub()->getActiveScreen();
    if (!device || !screen)
        return false;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    const QList<Model::weak_ROutput> current = screen->getOutputs();
    Tarvik::DeviceControler controller(device);
    Model::weak_ROutput reference;
    // The reference decides which free outputs match. An empty screen has none of its own, so the
    // first free output of the right kind stands in; without one there is nothing to lay out.
    if (current.isEmpty()) {
        reference = controller.findOutputfirstNoBusy(aux);
        if (!reference) {
            ZW::FramelessMessageBox::warning(boxParent(), tr("Remind"),
                                             tr("The output interface has been exhausted and cannot be completed!"),
                                             QMessageBox::Yes, QMessageBox::NoButton);
            return false;
        }
    } else {
        reference = current.first();
    }
    const QList<Model::weak_ROutput> freeOutputs = controller.findOutputsNoBusy(reference);
    if (aux) {
        // An AUX screen must be able to fill all its cells: 2 present and 3 free outputs fall
        // short of 6.
        if (current.size() + freeOutputs.size() >= needed)
            return true;
        ZW::FramelessMessageBox::warning(boxParent(), tr("Remind"),
                                         tr("The AUX interface has been exhausted and cannot be completed!"),
                                         QMessageBox::Yes, QMessageBox::NoButton);
        return false;
    }
    // A regular screen passes with a single free output, even if more cells are needed.
    // screenQuicklayout then fills cells until it finds no further output and leaves the rest
    // empty.
    if (needed <= current.size() || !freeOutputs.isEmpty())
        return true;
    ZW::FramelessMessageBox::warning(boxParent(), tr("Remind"),
                                     tr("The output interface has been exhausted and cannot be completed!"),
                                     QMessageBox::Yes, QMessageBox::NoButton);
    return false;
}

// Asks before the layers that use the active screen are emptied, then empties them. True means
// that nothing used the screen or that it was cleared; false means that the user declined or the
// clearing failed, and callers give up their edit. Since it opens a message box and changes the
// model, item pointers found before it should be looked up again afterwards.
bool ScreenDetailView::clearScreenContents()
{
    const auto device = hub()->activeDevice();
    const auto screen = hub()->getActiveScreen();
    if (!device || !screen)
        return false;
    QString text = tr("This operation will empty the relevant ");
    Tarvik::DeviceControler controller(device);
    bool used = false;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return false;
        // The three uses are found first, because the commas in the question depend on which came
        // before. A screen used in a layer and on an AUX screen gives "Layer,AUX Layer".
        const bool inLayer = controller.isScreenUsedInLayer(regular);
        const bool inMvr = controller.isScreenUsedInMvr(regular);
        const bool inAux = controller.isScreenUsedInAux(regular);
        if (inLayer)
            text += tr("Layer");
        if (inMvr) {
            if (inLayer)
                text += tr(",");
            text += tr("MVR");
        }
        if (inAux) {
            if (inLayer || inMvr)
                text += tr(",");
            text += tr("AUX Layer");
        }
        used = inLayer || inMvr || inAux;
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return false;
        used = !aux->getLayers().empty();
        if (used)
            text += tr("AUX Layer");
    } else {
        qWarning() << "Invalid screen type.";
        return false;
    }
    // An unused screen is not asked about and nothing is sent.
    if (!used)
        return true;
    text += tr(",Do you want to continue?");
    if (ZW::FramelessMessageBox::question(boxParent(), tr("Remind"), text, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::NoButton)
        != QMessageBox::Yes) {
        qDebug() << "remove screen canceled";
        return false;
    }
    const WaitingPtr waiting = makeWaiting(this);
    // The waiting dialog is for the traffic with an online device; offline, the clearing runs
    // without it.
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Cleaning the data of SCREEN , please wait."),
                                   Korvo::Widgets::WaitingDialog::InfoLevel);
    if (controller.clearScreenContents(screen)) {
        waiting->hideWaitingDialog();
        return true;
    }
    qWarning().noquote() << "Clear screen data failed, screen name is " << screen->getName();
    waiting->hideWaitingDialog();
    return false;
}

// ---- drag and drop ----------------------------------------------------------------

bool ScreenDetailView::isDragTinted() const
{
    return m_dragTinted;
}

void ScreenDetailView::setDragTint(bool on)
{
    // Kept apart from the brush, because the frozen mask also colours the view and the brush alone
    // would not tell the two apart.
    m_dragTinted = on;
    m_ui.graphicsView->setForegroundBrush(on ? QBrush(kRefusedTint) : QBrush());
    // Without the refusal a frozen screen keeps its own tint.
    if (!on && m_pgmFrozenMask)
        updatePGMFrozenMask(hub()->getActiveScreen());
}

void ScreenDetailView::slot_dragLeave()
{
    setDragTint(false);
    m_ui.graphicsView->setEnabled(true);
}

bool ScreenDetailView::slot_dragEnter(QString strName, QPointF)
{
    const auto device = hub()->activeDevice();
    // Checks just that the active device knows the name. Whether the output may join the screen is
    // decided by slot_dragMove and again on the drop.
    return device && device->findOutput(strName);
}

// Decides whether an output may join the active screen; used while dragging and again on the drop.
// Differences from the screen's first output give a reason for the status bar, while a wrong kind
// or a busy output is refused without one. The output must not be null, and without an active
// screen the answer is true.
bool ScreenDetailView::dragFits(const Model::weak_ROutput& output, QString* reason) const
{
    const auto screen = hub()->getActiveScreen();
    if (!screen)
        return true;
    // Only a free output of the screen's kind may join it.
    const bool auxScreen = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    if ((output->getOutputType() == Model::Output::AuxOutput) != auxScreen)
        return false;
    if (output->refrenceCounter() && output->refrenceCounter()->isBusy())
        return false;
    const QList<Model::weak_ROutput> outputs = screen->getOutputs();
    // The first output on an empty screen has nothing to match.
    if (outputs.isEmpty())
        return true;
    const Model::weak_ROutput first = outputs.first();
    if (!first) {
        *reason = tr("the OUTPUT framerate is diffrent by others.");
        return false;
    }
    const auto mine = output->getConnectors();
    const auto theirs = first->getConnectors();
    if (mine.size() != theirs.size() || output->getMixType() != first->getMixType()) {
        *reason = tr("the OUTPUT framerate is diffrent by others.");
        return false;
    }
    // Both lists have the same length here, so testing one for emptiness is enough. Just the first
    // connector of each is compared, and a null one on either side refuses the drag.
    if (!mine.isEmpty() && (!mine.first() || !theirs.first() || mine.first()->getType() != theirs.first()->getType())) {
        *reason = tr("the OUTPUT connector type is diffrent by others.");
        return false;
    }
    return true;
}

bool ScreenDetailView::slot_dragMove(QString strName, QPointF)
{
    const auto device = hub()->activeDevice();
    if (!device)
        return false;
    const Model::weak_ROutput output = device->findOutput(strName);
    if (!output)
        return false;
    // dragFits leaves this empty for refusals that have no message, and the status bar is then
    // left alone.
    QString reason;
    if (dragFits(output, &reason))
        return true;
    // The refusal shows as a tint; the view stays enabled so that it sees the leave.
    setDragTint(true);
    if (!reason.isEmpty())
        Core::ICore::showWarningStatusBarMsg(reason, 2000);
    return false;
}

// Gives an output the timing, sample rate and colour space of the screen's first output. True also
// when there is nothing to follow: no screen, an empty one, or an output that is itself the first.
bool ScreenDetailView::adaptOutputTiming(const Model::weak_ROutput& output) const
{
    const auto screen = hub()->getActiveScreen();
    const QList<Model::weak_ROutput> outputs = screen ? screen->getOutputs() : QList<Model::weak_ROutput>();
    if (outputs.isEmpty() || !outputs.first() || outputs.first().get() == output.get())
        return true;
    const Model::weak_ROutput first = outputs.first();
    // Sent just when it differs, which spares the device a timing change that would have no
    // effect.
    if (!(output->getFrameTiming() == first->getFrameTiming())) {
        Tarvik::OutputParameters map;
        map[Model::Output::FrameTiming] = first->getFrameTiming();
        if (!Tarvik::OutputControl(output.get()).updateFrameTimingData(map))
            return false;
    }
    // Set after the timing has been accepted, so a refusal leaves sample rate and colour space
    // untouched.
    output->setSampleRate(first->getSampleRate());
    output->setColorSpace(first->getColorSpace());
    return true;
}

// Undoes the closing of a replaced output when the new one could not be added in its place. It
// takes the values saved before the closing, and needs them because the output has left the screen
// by then.
void ScreenDetailView::restoreReplacedOutput(const std::shared_ptr<Model::ScreenBase>& screen,
                                             const Model::weak_ROutput& output, QPair<int, int> order,
                                             const QPoint& origin, bool freePlacement)
{
    bool ok = false;
    if (const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen)) {
        ok = Tarvik::AuxScreenControl(aux).addOutput(output, order.first, order.second);
    } else if (const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        Tarvik::ScreenControl control(regular);
        // Under free placement the old origin brings the output back to its spot; on a grid its
        // row and column do.
        ok = freePlacement ? control.addOutput(output, origin, false)
                           : control.addOutput(output, order.first, order.second);
        if (ok)
            control.updateScreenMosaicData();
    }
    if (ok) {
        // slot_panelItemClosed disconnected these signals when it took the output off.
        connectOutputSignals(output);
        return;
    }
    qCritical().noquote() << "Failed to put the replaced output back:" << output->getName();
}

// Puts a dragged output on the active screen, either in a free place or instead of the output
// under the cursor. The checks that change nothing come first; then the layers are cleared, the
// dropped output is adapted, the old one is closed and the new one is added. From the adapting
// onwards, a refused step has to give the output its former format back.
void ScreenDetailView::slot_dropped(QString strName, QPointF scenePt)
{
    setDragTint(false);
    const auto device = hub()->activeDevice();
    const auto screen = hub()->getActiveScreen();
    if (!device || !screen || !m_panel)
        return;
    Fenwald::ScreenLayoutWidget* layout = findLayoutWidget(screen);
    if (!layout)
        return;
    const bool freePlacement = device->deviceConfig().freeOutputPlacement;
    const bool regular = screen->getScreenType() == Model::ScreenBase::NormalScreen;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    QPair<int, int> cell(0, 0);
    if (!freePlacement && regular) {
        // On a grid a drop counts just inside a cell; next to the grid it is ignored.
        Fenwald::BoundingRectItem* hit = cellAt(m_panel->scene(), scenePt);
        if (!hit)
            return;
        cell = layout->getIndexOfItem(hit);
    }
    // The clearing below may rebuild the canvas: the target is kept as its output.
    const Model::weak_ROutput replaced = itemOutput(layout->findIrregularityItemByPos(scenePt));
    // An AUX screen takes a drop as a replacement for one of its outputs, not as an addition.
    if (aux && !replaced)
        return;
    const Model::weak_ROutput output = device->findOutput(strName);
    if (!output)
        return;
    QString reason;
    if (!dragFits(output, &reason))
        return;
    // An empty screen skips the question about clearing.
    if (!screen->getOutputs().isEmpty() && !clearScreenContents())
        return;
    // Timing, sample rate and colour space follow the screen only now that the output
    // is really dropped; an output that does not join the screen gets its own back.
    const Destination::Internal::OutputFormat before = Destination::Internal::OutputFormat::of(output);
    // Order matters little between the two, but both are needed: the timing lives on the device as
    // well, the rest was set in the model.
    auto restoreOutput = [&before] {
        before.restoreTiming();
        before.restoreSampling();
    };
    if (!adaptOutputTiming(output)) {
        warn(tr("Fail to add output to screen."));
        qCritical() << "Failed to add output to screen.";
        return;
    }
    const QPoint dropPoint = Destination::Internal::dropOrigin(scenePt);
    int zOrder = 0;
    // The drop point serves as origin unless an output is replaced, whose own origin then takes
    // over.
    QPoint origin = dropPoint;
    bool interceptEnable = false;
    QRect intercept;
    std::vector<Model::BorderFuse> fuses;
    Model::Output::enumColorSpace colorSpace = Model::Output::RGB;
    Model::Output::enumSampleRate sampleRate = Model::Output::Sample444;
    // Everything the new output is to inherit is read before the old one is closed. The old order
    // overrides the cell under the cursor, and for an AUX screen it is the sole source of a cell.
    if (replaced) {
        zOrder = replaced->getZOrder();
        origin = replaced->getOrgPoint();
        interceptEnable = replaced->getInterceptEnable();
        intercept = replaced->getIntercept();
        fuses = replaced->getBorderFuseList();
        colorSpace = replaced->getColorSpace();
        sampleRate = replaced->getSampleRate();
        cell = replaced->getOrder();
        // Closing runs through the same slot as the tile's close button, so it can be declined or
        // refused there. It reports no result; the test below therefore looks at the screen's
        // outputs.
        if (Fenwald::ScreenItemWidget* target = findOutputItem(screen, replaced))
            slot_panelItemClosed(target);
        // A replacement goes ahead only once the old output is off the screen.
        if (screen->getOutputs().contains(replaced)) {
            restoreOutput();
            return;
        }
    }
    const WaitingPtr waiting = makeWaiting(this);
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // Shared by the three places where adding can be refused. The waiting dialog is hidden before
    // the warning opens, and the old output is put back before the user is told.
    auto failed = [&] {
        restoreOutput();
        waiting->hideWaitingDialog();
        if (replaced)
            restoreReplacedOutput(screen, replaced, cell, origin, freePlacement);
        warn(tr("Fail to add output to screen."));
        qCritical() << "Failed to add output to screen.";
    };
    if (regular) {
        const auto regularScreen = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regularScreen)
            return;
        Tarvik::ScreenControl control(regularScreen);
        Tarvik::OutputParameters map;
        // A grid places the output by cell. Free placement uses the old output's origin for a
        // replacement and the drop point otherwise.
        if (!freePlacement) {
            if (!control.addOutput(output, cell.first, cell.second)) {
                failed();
                return;
            }
        } else {
            if (!control.addOutput(output, replaced ? origin : dropPoint, !replaced)) {
                failed();
                return;
            }
            // From here on, changes of origin, crop or border fuse move or redraw the tile.
            connectOutputSignals(output);
            if (replaced) {
                // Border fuses and crop pass to the replacement just under free placement; on a
                // grid it inherits the stacking, colour space and sample rate.
                map[Model::Output::BorderFuseList] = fuses;
                map[Model::Output::CropEnable] = interceptEnable;
                map[Model::Output::Crop] = intercept;
            }
        }
        if (replaced) {
            map[Model::Output::ZOrder] = zOrder;
            map[Model::Output::ColorSpaceKey] = colorSpace;
            map[Model::Output::SampleRate] = sampleRate;
            Tarvik::OutputControl(output.get()).updateGeneralData(map);
        }
        // The dropped output becomes the sole selected one.
        hub()->clearOutputList(false);
        hub()->appendSelectedOutput(output);
        // Follows the adding, since the mosaic has to take in the new output.
        control.updateScreenMosaicData();
    } else if (aux) {
        const auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!auxScreen)
            return;
        Tarvik::AuxScreenControl control(auxScreen);
        if (!control.addOutput(output, cell.first, cell.second)) {
            failed();
            return;
        }
        hub()->clearOutputList(false);
        hub()->appendSelectedOutput(output);
        control.updateScreenMosaicData();
    }
    // Inherited origin and crop may differ from what the tile was made with, so it is placed once
    // more.
    if (freePlacement)
        slot_updateOutputItemPos(output);
    waiting->hideWaitingDialog();
}

// ---- moving, closing, selecting -----------------------------------------------------

void ScreenDetailView::slot_panelItemMoved(Fenwald::ScreenItemWidget* item)
{
    // Handles a tile that was let go after a drag. Under free placement the output gets a new
    // origin; on a grid it changes to the cell under the tile and swaps with an output already
    // there. Tiles of AUX screens are left alone.
    if (!item || !isVisible() || !m_panel)
        return;
    const auto active = hub()->getActiveScreen();
    if (!active || active->getScreenType() == Model::ScreenBase::AuxScreenType)
        return;
    const auto device = active->getParent();
    const auto screen = std::dynamic_pointer_cast<Model::Screen>(active);
    if (!device || !screen)
        return;
    if (device->deviceConfig().freeOutputPlacement) {
        const Model::weak_ROutput output = itemOutput(item);
        if (!findLayoutWidget(screen) || !output)
            return;
        const QRect active = Tarvik::OutputControl(output.get()).getOutpoutActiveRect();
        const QPoint origin = Destination::Internal::freeMoveOrigin(item->scenePos(), active);
        const QPoint current = output->getOrgPoint();
        // Origins are whole numbers, so this tolerance means equal: a click without a move ends
        // here, while a shift of one pixel goes on.
        if (std::abs(origin.x() - current.x()) <= 1e-12 && std::abs(origin.y() - current.y()) <= 1e-12)
            return;
        Tarvik::OutputParameters map;
        map[Model::Output::OrgPoint] = origin;
        // Otherwise the output's own origin signal would place the tile in the middle of the
        // update, before the mosaic is renewed. Connected again whether or not the device accepts,
        // so that later changes still reach the canvas.
        disconnectOutputSignals(output);
        const bool ok = Tarvik::OutputControl(output.get()).updateGeneralData(map);
        connectOutputSignals(output);
        if (!ok) {
            warn(tr("Fail to update output orgPoint."));
            qCritical() << "Failed to add output to screen.";
            return;
        }
        Tarvik::ScreenControl(screen).updateScreenMosaicData();
        // All tiles are placed anew, not just the moved one: they are drawn relative to the
        // screen's window, which the mosaic update may have shifted.
        for (const Model::weak_ROutput& o : screen->getOutputs())
            slot_updateOutputItemPos(o);
        repaintScene();
        return;
    }
    auto* layout = qgraphicsitem_cast<Fenwald::ScreenLayoutWidget*>(item->parentItem());
    const Model::weak_ROutput output = itemOutput(item);
    if (!layout || !output)
        return;
    const QPair<int, int> own = output->getOrder();
    // The cell is found under the tile's top left corner, not under the cursor. If that corner
    // lies outside the grid, the tile goes back to its own cell.
    Fenwald::BoundingRectItem* cell = cellAt(m_panel->scene(), item->mapToScene(item->rect().topLeft()));
    const QPair<int, int> target = cell ? layout->getIndexOfItem(cell) : own;
    // A message box or the clearing may rebuild the canvas, so items are found again by
    // their outputs whenever they are needed.
    auto bind = [this, screen](const Model::weak_ROutput& which, QPair<int, int> at) {
        Fenwald::ScreenLayoutWidget* current = findLayoutWidget(screen);
        Fenwald::ScreenItemWidget* found = which ? findOutputItem(screen, which) : nullptr;
        if (current && found)
            current->bindItemTo(found, at.first, at.second);
    };
    // No model or device change is needed here; binding just snaps the dragged tile back into its
    // cell.
    if (!cell || target == own) {
        bind(output, own);
        return;
    }
    // May be null for an empty cell, which gives an empty output and makes the move a plain one.
    // The dragged tile itself is excluded, so that an output is not swapped with itself.
    Fenwald::ScreenItemWidget* other = layout->findItemWidget(target.first, target.second);
    const Model::weak_ROutput otherOutput = other != item ? itemOutput(other) : Model::weak_ROutput();
    // If the user declines, the tile returns to where it came from.
    if (!clearScreenContents()) {
        bind(output, own);
        return;
    }
    // Looks up the layout item on each call. Example of a swap: an output from (0, 0) dropped on
    // one at (0, 1) first sends the other to (0, 0), then takes (0, 1) itself.
    auto place = [this, screen](const Model::weak_ROutput& which, QPair<int, int> at) {
        Fenwald::ScreenLayoutWidget* current = findLayoutWidget(screen);
        return current && setOutputGridCell(current, which, at);
    };
    // Each output takes its new cell only once the device has its origin; a failed
    // second write puts the first output back.
    if (otherOutput && !place(otherOutput, own)) {
        bind(output, own);
        return;
    }
    // If this second write is refused, the other output is sent back to the target cell and both
    // tiles are bound to their old cells.
    if (!place(output, target)) {
        if (otherOutput)
            place(otherOutput, target);
        bind(output, own);
        bind(otherOutput, target);
        return;
    }
    // With an empty target cell the other output is null and bind does nothing for it.
    bind(otherOutput, own);
    bind(output, target);
    Tarvik::ScreenParameters map;
    // The grid keeps its shape; it goes along with the output list so that the screen's data is
    // renewed after the swap.
    map[Model::Screen::Grid] = screen->getGrid();
    map[Model::Screen::OutputList] = screen->getOutputs();
    Tarvik::ScreenControl(screen).updateModelData(map, true);
}

void ScreenDetailView::slot_focusOut()
{
    // Before the first screen is shown there is no panel to tell.
    if (m_panel)
        m_panel->focusOut();
}

// Takes an output off its screen, from the tile's close button or from slot_dropped. It does not
// delete the tile: slot_outputRemoved does so when the screen reports the removal. The slot
// returns nothing, so a caller has to look at the screen's outputs to learn whether it worked.
void ScreenDetailView::slot_panelItemClosed(Fenwald::ScreenItemWidget* item)
{
    auto* layout = item ? qgraphicsitem_cast<Fenwald::ScreenLayoutWidget*>(item->parentItem()) : nullptr;
    if (!layout)
        return;
    const auto screen = layoutScreen(layout);
    const Model::weak_ROutput output = itemOutput(item);
    if (!screen || !output)
        return;
    if (const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        if (!clearScreenContents())
            return;
        // Cut before the removal so that changes made during it do not reach a tile about to go.
        // Connected again just when the device refuses, because the output then stays on the
        // screen.
        disconnectOutputSignals(output);
        Tarvik::ScreenControl control(regular);
        if (!control.removeOutput(output)) {
            connectOutputSignals(output);
            warn(tr("Fail to remove output from screen."));
            return;
        }
        control.updateScreenMosaicData();
        // With the last output gone the screen has no size or rate of its own, so both are stored
        // as zero.
        if (regular->getOutputs().isEmpty()) {
            Tarvik::ScreenParameters map;
            map[Model::Screen::Resolution] = QSize(0, 0);
            map[Model::Screen::RefreshRate] = 0.0f;
            control.updateModelData(map, true);
        }
    } else if (const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen)) {
        if (!clearScreenContents())
            return;
        disconnectOutputSignals(output);
        if (!Tarvik::AuxScreenControl(aux).removeOutput(output)) {
            connectOutputSignals(output);
            warn(tr("Fail to remove output from screen."));
        }
    }
}

// Answers the screen's own signal, so the tile goes whoever removed the output. The hub's
// selection is trimmed as well, or it would still name an output that has left the screen.
void ScreenDetailView::slot_outputRemoved(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output)
{
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    if (!layout)
        return;
    Fenwald::ScreenItemWidget* item = findOutputItem(screen, output);
    if (!item || !itemOutput(item))
        return;
    if (itemOutput(item).get() == output.get())
        layout->removeItem(item);
    hub()->removeSelectedOutput(output);
    layout->update();
    repaintScene();
}

void ScreenDetailView::slot_panelItemSelected(QGraphicsItem* graphicsItem, bool selected)
{
    if (!graphicsItem || !hub()->getActiveScreen())
        return;
    auto* layout = qgraphicsitem_cast<Fenwald::ScreenLayoutWidget*>(graphicsItem->parentItem());
    if (!layout)
        return;
    auto* item = qgraphicsitem_cast<Fenwald::ScreenItemWidget*>(graphicsItem);
    const Model::weak_ROutput output = itemOutput(item);
    // Carries a tile's selection to the hub. The list is emptied before the output is added, so
    // selecting a tile replaces the earlier selection; deselecting takes out just this output.
    if (selected) {
        layout->setSelected(true);
        hub()->clearOutputList(true);
        hub()->appendSelectedOutput(output);
    } else {
        hub()->removeSelectedOutput(output);
    }
}

void ScreenDetailView::slot_outputChanged()
{
    // The way back from slot_panelItemSelected: shows the hub's selection in the strip and on the
    // canvas.
    std::shared_ptr<Model::ScreenBase> screen;
    if (hub()->getActiveScreenType() == Model::ScreenBase::AuxScreenType)
        screen = hub()->activeAuxScreen();
    else if (hub()->getActiveScreenType() == Model::ScreenBase::NormalScreen)
        screen = hub()->activeScreen();
    if (!screen)
        return;
    Fenwald::ScreenLayoutWidget* layout = findLayoutWidget(screen);
    const auto selected = hub()->selectedOutputs();
    // With nothing selected just the strip is reset; the tiles on the canvas keep their state.
    if (selected.empty()) {
        m_ui.frameOutputs->setActivatedItem(nullptr);
        return;
    }
    // Just the first selected output is shown, even if the hub holds more.
    const Model::weak_ROutput first = selected.front();
    if (Korvo::Utils::FlickrItem* tile = findOutputTile(first))
        m_ui.frameOutputs->setActivatedItem(tile);
    if (!layout)
        return;
    for (Fenwald::ScreenItemWidget* item : layout->getChildItems()) {
        // Disconnected while the state is changed, since slot_panelItemSelected would clear and
        // refill the hub's list that is being shown here.
        disconnect(item, &Fenwald::ScreenItemWidget::selected, this, &ScreenDetailView::slot_panelItemSelected);
        if (item->isSelected())
            item->setSelected(false);
        if (itemOutput(item).get() == first.get())
            item->setSelected(true);
        connect(item, &Fenwald::ScreenItemWidget::selected, this, &ScreenDetailView::slot_panelItemSelected);
    }
}

// Brings a tile in line with its output after a change of origin or crop, or after a drop. It
// looks on the active regular screen, and an output without a tile there is skipped.
void ScreenDetailView::slot_updateOutputItemPos(Model::weak_ROutput pOutput)
{
    const auto screen = hub()->activeScreen();
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    Fenwald::ScreenItemWidget* item = layout ? findOutputItem(screen, pOutput) : nullptr;
    if (!item)
        return;
    const QRect r = Tarvik::OutputControl(pOutput.get()).getOutpoutActiveRect();
    const auto device = screen->getParent();
    if (!device || !device->deviceConfig().freeOutputPlacement) {
        // On a grid the item keeps to the cell of its output's order.
        const QPair<int, int> order = pOutput->getOrder();
        // An order outside the present grid has no cell; the tile then stays where it is but still
        // gets its stacking and mosaic rectangle.
        if (layout->findCell(order.first, order.second))
            layout->bindItemTo(item, order.first, order.second);
        item->setZValue(pOutput->getZOrder());
        item->setMosaicRect(r);
        layout->update();
        return;
    }
    const QPoint o = pOutput->getOrgPoint();
    const QPoint w = screen->getWindowPos();
    // With the origin at x 1920, an active rectangle starting at x 100 and the window at 0, the
    // tile goes to x 202. The size follows the active rectangle at the same scale of one to ten.
    item->setPos((o.x() + r.x() - w.x()) / 10.0, (o.y() + r.y() - w.y()) / 10.0);
    item->resize(QSizeF(r.width() / 10.0, r.height() / 10.0));
    item->setZValue(pOutput->getZOrder());
    item->setMosaicRect(r);
    layout->update();
}

void ScreenDetailView::slot_updateBorderFuse(Model::weak_ROutput pOutput)
{
    const auto screen = hub()->activeScreen();
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    Fenwald::ScreenItemWidget* item = layout ? findOutputItem(screen, pOutput) : nullptr;
    if (!item)
        return;
    // The strips are built anew from the output's list each time, so a fuse that was switched off
    // loses its strip.
    item->clearBorderFuseRect();
    for (const Model::BorderFuse& fuse : pOutput->getBorderFuseList()) {
        if (!fuse.getEnable())
            continue;
        // Worked out from the tile's present rectangle, so the tile has to have its size before
        // this runs.
        const QRect strip = Destination::Internal::borderFuseStrip(int(fuse.getBorderType()), item->rect());
        if (!strip.isNull())
            item->appendBorderFuseRect(strip);
    }
    item->update();
}

void ScreenDetailView::slot_locationClicked(Fenwald::ScreenItemWidget* item)
{
    const auto device = hub()->activeDevice();
    if (!device || !item)
        return;
    const Model::weak_ROutput output = itemOutput(item);
    if (!m_locationWidget) {
        quint16 model = device->getModelID();
        m_locationWidget = new Quisp::LocalWidget(model, Quisp::Constants::PanelItemType(20), nullptr);
    }
    m_locationWidget->initPanelScene();
    if (output)
        m_locationWidget->setCurrentConnector(output->findIOPropertyConnector());
    // The tile's lower left corner goes from item to scene, from scene to viewport and from there
    // to the desktop, so scrolling and zoom are taken into account.
    const QPointF scenePt = item->mapToScene(item->rect().bottomLeft());
    const QPoint global = m_ui.graphicsView->viewport()->mapToGlobal(m_ui.graphicsView->mapFromScene(scenePt));
    if (QWidget* main = Core::ICore::mainWindow())
        m_locationWidget->move(main->mapFromGlobal(global) + main->geometry().topLeft());
    else
        m_locationWidget->move(global);
    m_locationWidget->show();
}

// ---- grid layouts -------------------------------------------------------------------

void ScreenDetailView::on_buttonGrid_clicked()
{
    const auto screen = hub()->getActiveScreen();
    if (!screen) {
        warn(tr("please select a screen."));
        return;
    }
    // The dialog starts from the present grid of a regular screen, with at least one row and
    // column; for an AUX screen it starts at 1 by 1.
    int rows = 1;
    int cols = 1;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen)
        if (const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
            rows = std::max(regular->getGrid().first, 1);
            cols = std::max(regular->getGrid().second, 1);
        }
    GridLayoutSettingWidget dialog(rows, cols, int(screen->getScreenType()), this);
    dialog.setWindowTitle(tr("Setting"));
    dialog.resize(736, 508);
    // The value 1 is QDialog::Accepted; anything else leaves the layout as it is.
    if (dialog.exec() == 1) {
        qDebug() << "set screen grid";
        slot_setGridLayout(dialog.rowCount(), dialog.columnCount());
    } else {
        qDebug() << "cancel set screen grid";
    }
}

// Carries out a new grid: checks the supply of outputs, clears the layers, lays out the outputs,
// stores the grid and redraws the canvas. A failed layout stores nothing, but the canvas is still
// redrawn from the model.
void ScreenDetailView::slot_setGridLayout(int rows, int cols)
{
    const auto screen = hub()->getActiveScreen();
    const auto device = hub()->activeDevice();
    if (!screen || !device || !m_panel)
        return;
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    const bool freePlacement = device->deviceConfig().freeOutputPlacement;
    const bool regular = screen->getScreenType() == Model::ScreenBase::NormalScreen;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    // A regular screen on a fixed grid skips the check because relayoutRegular just rearranges the
    // outputs already there and adds none.
    if (!(regular && !freePlacement) && !checkScreenLayout(rows, cols))
        return;
    if (!clearScreenContents())
        return;
    const WaitingPtr waiting = makeWaiting(this);
    waiting->showWaitingDialog(tr("Setting screen layout, please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
    QSize size(0, 0);
    float rate = 0.0f;
    const QList<Model::weak_ROutput> outputs = screen->getOutputs();
    if (!outputs.isEmpty() && outputs.first()) {
        // Worked out before the layout from the first output, whose getFrameRate gives a size in
        // pixels. With 2 rows and 3 columns of 1920 by 1080 the screen becomes 5760 by 2160. A
        // screen without outputs stores zeros.
        const QSize one = outputs.first()->getFrameRate();
        size = QSize(cols * one.width(), rows * one.height());
        rate = outputs.first()->getRefreshRate();
    }
    const auto regularScreen = std::dynamic_pointer_cast<Model::Screen>(screen);
    const auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
    // After this, exactly one of the two pointers is usable, so the code below can tell the kinds
    // apart by regularScreen alone.
    if ((regular && !regularScreen) || (aux && !auxScreen) || (!regular && !aux)) {
        waiting->hideWaitingDialog();
        return;
    }
    // The grid, size and rate are stored only once the outputs are laid out. A layout
    // that succeeded has sent the screen's mosaic itself: it goes to the device once.
    const bool laidOut = (aux || freePlacement) ? screenQuicklayout(rows, cols) : relayoutRegular(rows, cols);
    if (laidOut) {
        if (regularScreen) {
            Tarvik::ScreenParameters map;
            map[Model::Screen::Grid] = qMakePair(rows, cols);
            map[Model::Screen::Resolution] = size;
            map[Model::Screen::RefreshRate] = rate;
            Tarvik::ScreenControl(regularScreen).updateModelData(map, false);
        } else {
            // An AUX screen is given the refresh rate alone; grid and resolution are stored for
            // regular screens.
            Tarvik::AuxScreenParameters map;
            map[Model::AuxScreen::RefreshRate] = rate;
            Tarvik::AuxScreenControl(auxScreen).updateModelData(map, false);
        }
    }
    if (Fenwald::ScreenLayoutWidget* layout = findLayoutWidget(hub()->getActiveScreen()))
        fitGridLayout(layout);
    // Rebuilds the items, so the layout pointer used above is not valid beyond this call.
    showScreen(hub()->getActiveScreen());
    waiting->hideWaitingDialog();
}

void ScreenDetailView::reorderOutputs(int rows, int cols)
{
    // The result is dropped; relayoutRegular has already shown the warning if a write was refused.
    relayoutRegular(rows, cols);
}

// Spreads the outputs of the active regular screen over the grid, row by row in their old order,
// and removes those beyond it. Five outputs on a 2 by 2 grid take (0, 0), (0, 1), (1, 0) and (1,
// 1), and the fifth leaves the screen. False means that an origin was refused and the earlier ones
// were sent back.
bool ScreenDetailView::relayoutRegular(int rows, int cols)
{
    const auto screen = hub()->activeScreen();
    if (!screen)
        return false;
    const QList<Model::weak_ROutput> list = sortedByOrder(screen->getOutputs());
    const int keep = rows * cols;
    // The state of an output before this layout moved it, kept for the way back.
    struct Placement
    {
        Model::weak_ROutput output;
        QPair<int, int> order;
        QPoint origin;
    };
    std::vector<Placement> done;
    int index = 0;
    for (int row = 0; row < rows && index < list.size(); ++row) {
        // The index moves on with the column, so a null output leaves its cell empty and the
        // following ones keep their places.
        for (int col = 0; col < cols && index < list.size(); ++col, ++index) {
            const Model::weak_ROutput output = list.at(index);
            if (!output)
                continue;
            const QPair<int, int> cell(row, col);
            // Recorded before the write, but added to the list after it has succeeded, so the way
            // back covers just what was really moved.
            const Placement before{output, output->getOrder(), output->getOrgPoint()};
            Tarvik::OutputParameters map;
            map[Model::Output::OrgPoint] = Destination::Internal::gridCellOrigin(output->getFrameRate(), cell);
            if (!Tarvik::OutputControl(output.get()).updateGeneralData(map)) {
                warn(tr("Fail to pdate output org to screen."));
                // Put back what this layout already moved, so that grid and orders stay.
                for (auto it = done.rbegin(); it != done.rend(); ++it) {
                    Tarvik::OutputParameters back;
                    back[Model::Output::OrgPoint] = it->origin;
                    Tarvik::OutputControl(it->output.get()).updateGeneralData(back);
                    it->output->setOrder(it->order);
                }
                return false;
            }
            output->setOrder(cell);
            done.push_back(before);
        }
    }
    // Removed after all moves have succeeded, so a refused move loses no output. With fewer
    // outputs than cells the list is empty. A failed removal is logged, and the layout still
    // counts as done.
    QList<Model::weak_ROutput> surplus = list.mid(keep);
    if (!surplus.isEmpty() && !Tarvik::ScreenControl(screen).removeOutputs(surplus))
        qWarning() << "remove outputs error";
    Tarvik::ScreenControl(screen).updateScreenMosaicData();
    return true;
}

// Fills a grid on AUX screens and on screens with free placement: outputs already present come
// first, then free ones that match are added. True means that the layout went through, even if it
// ran out of outputs and left cells empty; false means that a needed object was missing or a
// placement was refused.
bool ScreenDetailView::screenQuicklayout(int rows, int cols)
{
    const auto device = hub()->activeDevice();
    const auto screen = hub()->getActiveScreen();
    if (!device || !screen)
        return false;
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    const QList<Model::weak_ROutput> current = screen->getOutputs();
    Tarvik::DeviceControler controller(device);
    // Sets what added outputs have to match. Taken before the surplus is removed, from the list as
    // it was.
    const Model::weak_ROutput reference = !current.isEmpty() ? current.first() : controller.findOutputfirstNoBusy(aux);
    const QList<Model::weak_ROutput> sorted = sortedByOrder(current);
    const int keep = rows * cols;
    // Six outputs sorted by order on a 2 by 2 grid leave the last two as surplus.
    const QList<Model::weak_ROutput> surplus = sorted.mid(keep);
    const auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
    const auto regularScreen = std::dynamic_pointer_cast<Model::Screen>(screen);
    if (aux && !auxScreen)
        return false;
    if (!aux && !regularScreen)
        return false;
    if (!surplus.isEmpty()) {
        const bool removed = aux ? Tarvik::AuxScreenControl(auxScreen).removeOutputs(surplus)
                                 : Tarvik::ScreenControl(regularScreen).removeOutputs(surplus);
        if (!removed)
            qWarning() << "remove outputs error";
    }
    // Counts the present outputs already handed out; fill advances it through its capture by
    // reference.
    int index = 0;
    // Fills one cell; Stop when no output can be found or adapted for it, Fail when an
    // output's placement was refused.
    enum class Cell { Next, Stop, Fail };
    auto fill = [&](int row, int col) {
        Model::weak_ROutput output;
        bool added = false;
        // While present outputs remain, each cell takes the next in order. The limit also keeps
        // the surplus, still at the end of the sorted list, from being used again.
        if (index < std::min(keep, int(sorted.size()))) {
            output = sorted.at(index++);
        } else {
            // The first free output that matches the reference and is of the screen's
            // kind: an AUX screen takes AUX outputs only, a screen regular ones.
            const Model::Output::OutputType wanted = aux ? Model::Output::AuxOutput : Model::Output::ScreenOutput;
            // The free outputs are asked for again for each cell to be filled, so those taken by
            // earlier cells are not worked from an old list.
            for (const Model::weak_ROutput& candidate : controller.findOutputsNoBusy(reference))
                if (candidate && candidate->getOutputType() == wanted) {
                    output = candidate;
                    break;
                }
            if (!output)
                return Cell::Stop;
            // Without a reference there is no timing to follow, and an equal one is not sent
            // again. A refusal ends the filling here and keeps what has been laid out so far.
            if (reference && !(output->getFrameTiming() == reference->getFrameTiming())) {
                Tarvik::OutputParameters timing;
                timing[Model::Output::FrameTiming] = reference->getFrameTiming();
                if (!Tarvik::OutputControl(output.get()).updateFrameTimingData(timing))
                    return Cell::Stop;
            }
            added = true;
        }
        // A null entry among the present outputs leaves its cell empty, and the layout goes on
        // with the next one.
        if (!output)
            return Cell::Next;
        const QSize size = output->getFrameRate();
        // In pixels: row 1, column 2 with outputs of 1920 by 1080 gives (3840, 1080). It uses this
        // output's own size.
        const QPoint origin(col * size.width(), row * size.height());
        if (added) {
            // Kept because adding may move the output before the screen refuses it.
            const QPoint before = output->getOrgPoint();
            // The AUX screen's cell form places and joins without sending the mosaic: the
            // layout sends it once, at its end.
            const bool ok = aux ? Tarvik::AuxScreenControl(auxScreen).addOutput(output, row, col)
                                : Tarvik::ScreenControl(regularScreen).addOutput(output, origin, true);
            // An output the screen did not take is left as it was.
            if (!ok) {
                if (output->getOrgPoint() != before) {
                    Tarvik::OutputParameters back;
                    back[Model::Output::OrgPoint] = before;
                    Tarvik::OutputControl(output.get()).updateGeneralData(back);
                }
                return Cell::Stop;
            }
        }
        output->setOrder(qMakePair(row, col));
        Tarvik::OutputParameters map;
        // An output just added already stands at its origin.
        if (!added)
            map[Model::Output::OrgPoint] = origin;
        // The crop is reset to the full size of the output and switched off, and the border fuses
        // are switched off too, so nothing from an earlier arrangement carries over into the new
        // grid.
        map[Model::Output::Crop] = QRect(0, 0, size.width(), size.height());
        map[Model::Output::CropEnable] = false;
        map[Model::Output::BorderFuseList] = fusesOff(output->getBorderFuseList());
        if (!Tarvik::OutputControl(output.get()).updateGeneralData(map)) {
            warn(tr("Fail to pdate output org to screen."));
            return Cell::Fail;
        }
        return Cell::Next;
    };
    // Stop ends both loops but still reaches the mosaic update, so a partly filled grid is sent.
    // Fail returns at once, and slot_setGridLayout then does not store the new grid.
    bool filling = true;
    for (int row = 0; row < rows && filling; ++row) {
        for (int col = 0; col < cols && filling; ++col) {
            const Cell result = fill(row, col);
            if (result == Cell::Fail)
                return false;
            filling = result == Cell::Next;
        }
    }
    // Sent once, after all cells, so that the mosaic covers the finished layout and not each step
    // towards it.
    if (aux)
        Tarvik::AuxScreenControl(auxScreen).updateScreenMosaicData();
    else
        Tarvik::ScreenControl(regularScreen).updateScreenMosaicData();
    return true;
}

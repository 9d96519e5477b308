// The geometry panel of the centre page: the X/Y/W/H editors, the aspect-ratio pop-up
// and the zoom label, all following the layer selection of the focused screen widget.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"

#include <coreplugin/icore.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/resources.h>
#include <tarvik/screencontrol.h>
#include <zelkutils/flowlayout.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDebug>
#include <QDialog>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cfloat>

namespace Programming {
namespace Internal {

namespace {

// The label does two jobs: it is the button's face, and after a refused choice
// slot_ratioButtonGroupToggled compares it with the text of buttonRatio to find the earlier button
// again. Two rows must therefore not share a text.
struct RatioChoice
{
    const char* text;
    float ratio;
    Model::Layer::AspectRatioType type;
};

// The buttons are built from this table in order, so a new row needs no further wiring, only room
// in the fixed size of the pop-up.
const RatioChoice kRatios[] = {
    {"1:1", 1.0f, Model::Layer::Ratio1_1},   {"3:2", 1.5f, Model::Layer::Ratio3_2},
    {"5:4", 1.25f, Model::Layer::Ratio5_4},  {"16:9", 16.0f / 9.0f, Model::Layer::Ratio16_9},
    {"16:10", 1.6f, Model::Layer::Ratio16_10},
};

} // namespace

// Has to run before a layer is shown, because updateRatioButtons uses m_ratioGroup without a null
// check.
void FenwaldWidget::initRatioPopup()
{
    m_ratioPopup = new QDialog(this, Qt::Popup | Qt::FramelessWindowHint);
    m_ratioPopup->setFixedSize(260, 100);
    m_ratioPopup->setStyleSheet(QStringLiteral(".QDialog{background-color:rgb(35,37,42);border:1px solid #191a1e;}"));
    auto* flow = new Zelk::Utils::FlowLayout(m_ratioPopup, 12, 8, 8);
    m_ratioGroup = new QButtonGroup(this);
    m_ratioGroup->setExclusive(true);
    int id = 0;
    for (const RatioChoice& r : kRatios) {
        auto* b = new QPushButton(QString::fromLatin1(r.text), m_ratioPopup);
        b->setCheckable(true);
        b->setProperty("refreshRateButton", true);
        // Ratio and type travel with the button as properties, so the toggle slot needs neither
        // the table nor the button's id. The type is stored as an int and cast back there.
        b->setProperty("ratio", r.ratio);
        b->setProperty("type", int(r.type));
        flow->addWidget(b);
        m_ratioGroup->addButton(b, id++);
    }
    // Connected once the buttons exist. The signal comes for a button going off as well as for one
    // going on, and the slot ignores the first kind.
    connect(m_ratioGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FenwaldWidget::slot_ratioButtonGroupToggled);
    ui->buttonRatio->setText(tr("Custom"));
}

// With bounds from 0 to 1079 and an anchor at top 1040, 30 high, a pop-up 100 high would start at
// 1070 and end at 1169. That is past the edge, so it goes to 1040 - 100 = 940 and ends at 1039,
// just above the anchor.
QPoint FenwaldWidget::popupPosition(const QSize& popup, const QRect& anchor, const QRect& bounds)
{
    // Under the anchor when it fits, above it otherwise; then kept inside the bounds.
    int y = anchor.bottom() + 1;
    // QRect::bottom() is top + height - 1, the last row inside the rectangle; hence the - 1 here
    // and the + 1 in the clamps below.
    if (y + popup.height() - 1 > bounds.bottom())
        y = anchor.top() - popup.height();
    // The inner qMax keeps the upper limit from falling below the lower one when the pop-up is
    // wider than the bounds; it then starts at the left edge. With bounds from 0 to 1919 and a
    // width of 260, an anchor at 1800 is pulled back to 1660.
    const int x = qBound(bounds.left(), anchor.left(), qMax(bounds.left(), bounds.right() - popup.width() + 1));
    y = qBound(bounds.top(), y, qMax(bounds.top(), bounds.bottom() - popup.height() + 1));
    return QPoint(x, y);
}

// Works in global coordinates, since the pop-up is a top-level window. The bounds are the part of
// the screen that the anchor's window covers, so the pop-up stays over the application even when
// the window is smaller than the screen.
QPoint FenwaldWidget::popupPosition(const QSize& popup, QWidget* anchor, const QRect& screen)
{
    const QRect at(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QRect bounds = screen;
    if (QWidget* window = anchor->window()) {
        const QRect frame = window->frameGeometry();
        // A window frame wholly off this screen would leave an empty intersection to clamp to; the
        // full screen area is used then.
        if (bounds.intersects(frame))
            bounds = bounds.intersected(frame);
    }
    return popupPosition(popup, at, bounds);
}

void FenwaldWidget::on_buttonRatio_clicked()
{
    m_ratioPopup->move(popupPosition(m_ratioPopup->size(), ui->buttonRatio,
                                     QApplication::desktop()->availableGeometry(ui->buttonRatio)));
    m_ratioPopup->show();
}

// Brings the panel in line with the selection. It runs again each time the followed layer reports
// a change, so everything it does must bear repeating: connections are dropped before they are
// made, and the input list is cleared before it is filled.
void FenwaldWidget::slot_layerChanged()
{
    const auto widget = m_activeScreenWidget.lock();
    if (isLevave() || !widget || !isVisible())
        return;
    const auto screen = widget->screen().lock();
    if (!screen)
        return;
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedLayer(screen);

    int pvwSelected = 0, pgmSelected = 0;
    for (const auto& l : selected) {
        if (l->getSceneType() == Model::Layer::PVWScene)
            ++pvwSelected;
        else if (l->getSceneType() == Model::Layer::PGMScene)
            ++pgmSelected;
    }
    {
        // Only mirrors the selection. Without the blocker, setting the check mark would emit the
        // button's signals as if the user had toggled it. The surrounding braces end the blocking
        // right after.
        const QSignalBlocker block(ui->buttonSelectAll);
        const int pvwCount = int(screen->getPVWLayers().size());
        const int pgmCount = int(screen->getPGMLayers().size());
        // One fully selected scene is enough, so 3 of 3 PVW layers with 0 of 2 PGM layers checks
        // the button. The test against 0 keeps a scene without layers from counting as fully
        // selected.
        ui->buttonSelectAll->setChecked((pvwSelected != 0 && pvwSelected == pvwCount) ||
                                        (pgmSelected != 0 && pgmSelected == pgmCount));
    }

    // Mixed capacities only matter where an output's slot carries VPUs.
    bool mixed = false;
    const auto outputs = screen->getOutputs();
    const bool hasVpu = std::any_of(outputs.begin(), outputs.end(), [](const Model::weak_ROutput& o) {
        const auto slot = getSlotOfOutput(o);
        return slot && !slot->getVPUs().empty();
    });
    if (hasVpu) {
        // The list is empty when neither scene window has the focus or PGM editing is off, so
        // front() may be called only after the check below.
        const auto canvas = focusedCanvasLayers();
        if (!canvas.empty())
            mixed = std::any_of(canvas.begin(), canvas.end(),
                                [&](const auto& l) { return l->getCapacity() != canvas.front()->getCapacity(); });
    }

    // One unsuitable layer disables editing for the whole selection, because an edit is applied to
    // every selected layer.
    bool allowed = !selected.empty() && !screen->isFrozen();
    for (const auto& l : selected) {
        if (l->getFrozenEnable() || l->getBackgroundEnable())
            allowed = false;
        // The PGM limits count only for layers of that scene; a PVW layer stays editable while PGM
        // is frozen.
        if (l->getSceneType() == Model::Layer::PGMScene && (screen->isPGMFrozen() || !screen->getPGMEditEnable()))
            allowed = false;
    }
    setEditButtonsEnabled(allowed);
    setPositionControlsEnabled(allowed);
    setZOrderButtonsEnabled(allowed && !mixed);
    setSizeControlsEnabled(allowed);

    // Narrows what was just enabled, so it must follow the calls above. With several layers the
    // editors have no single value to show, while the edit buttons keep their state and the ratio
    // shown is that of the first layer.
    if (selected.size() >= 2) {
        setPositionControlsEnabled(false);
        setZOrderButtonsEnabled(false);
        setSizeControlsEnabled(false);
        updateRatioButtons(selected.front());
    } else if (selected.size() == 1) {
        const auto& layer = selected.front();
        updatePositionControls(layer);
        updateRatioButtons(layer);
        updateSizeControls(layer);
        // Each run connects again, so the earlier connection is dropped first. Otherwise one
        // change would start this slot several times, and a layer no longer selected would still
        // drive the panel.
        disconnect(m_layerConnection);
        m_layerConnection =
            connect(layer.get(), &Model::Layer::signal_ModelChanged, this, &FenwaldWidget::slot_layerChanged);
    }

    // The list is rebuilt from the selection of the active screen, which is asked for separately
    // from the screen of the focused widget used above.
    hub->clearInputList(true);
    if (const auto active = hub->activeScreen()) {
        if (const auto device = hub->activeDevice()) {
            for (const auto& l : hub->selectedLayer(active)) {
                const Model::weak_RInput input = device->findInput(l->getLayerSource().second);
                if (!input.isNull())
                    hub->appendSelectedInput(input);
            }
        }
    }

    // A lone locked layer loses the ratio button only. This stands at the end because it takes
    // back what the enabling calls above may have granted.
    if (selected.size() == 1 && ui->buttonRatio->isEnabled() && selected.front()->getLock())
        ui->buttonRatio->setEnabled(false);
}

// Clears all connections from the editor to this widget before making new ones, so it can be
// called on each refresh without an edit being handled twice. Moving values go to the live slot;
// letting the slider go or entering a value goes to the commit slot.
void FenwaldWidget::connectGeometryEditor(Korvo::Widgets::ZelkSliderLineEditWidget* editor,
                                          void (FenwaldWidget::*live)(int), void (FenwaldWidget::*commit)(int))
{
    disconnect(editor, nullptr, this, nullptr);
    connect(editor, QOverload<int>::of(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged), this, live);
    connect(editor, &Korvo::Widgets::ZelkSliderLineEditWidget::sig_sliderReleased, this, commit);
    // With this as context object, the lambda is also removed by the disconnect above. It reads
    // the value from the editor rather than from the signal.
    connect(editor, &Korvo::Widgets::ZelkSliderLineEditWidget::signal_lineEditValueVChanged, this,
            [this, editor, commit] { (this->*commit)(editor->getCurValue()); });
}

// Shows the position relative to the screen. If the screen starts at 1920 and the layer lies at
// physical x 2020, the editor shows 100, and applyGeometryValue adds the 1920 back.
void FenwaldWidget::updatePositionControls(const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto layer = weakLayer.lock();
    // An editor whose value is still on its way to the device keeps showing it.
    if (m_bGeometryEditing || m_pendingLive || !layer || !layer->getParent())
        return;
    const Tarvik::ScreenControl control(layer->getParent());
    const QPointF origin = control.getScreenMosaicRect().topLeft();
    const QRectF physical = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
    const QRectF s = control.getScreenPhysicalRect();
    // Cut off before range and value are set; otherwise filling the editor would come back through
    // the live slot as an edit and move the layer.
    disconnect(ui->xPosWidget, nullptr, this, nullptr);
    disconnect(ui->yPosWidget, nullptr, this, nullptr);
    // Lets a layer be moved out of view on either side: for a screen 1920 wide, the range is -1920
    // to 3840.
    ui->xPosWidget->setRange(int(-s.width()), int(2 * s.width()));
    ui->yPosWidget->setRange(int(-s.height()), int(2 * s.height()));
    ui->xPosWidget->setCurValue(int(physical.x() - origin.x()));
    ui->yPosWidget->setCurValue(int(physical.y() - origin.y()));
    connectGeometryEditor(ui->xPosWidget, &FenwaldWidget::slot_xValueChanged, &FenwaldWidget::slot_xValueComit);
    connectGeometryEditor(ui->yPosWidget, &FenwaldWidget::slot_yValueChanged, &FenwaldWidget::slot_yValueComit);
}

// Follows the same order as the position editors: disconnect, set range and value, connect again.
void FenwaldWidget::updateSizeControls(const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto layer = weakLayer.lock();
    if (m_bGeometryEditing || m_pendingLive || !layer || !layer->getParent())
        return;
    disconnect(ui->widthWidget, nullptr, this, nullptr);
    disconnect(ui->heightWidget, nullptr, this, nullptr);
    const Tarvik::ScreenControl control(layer->getParent());
    const QSize minimum = Tarvik::LayerControl(layer).getMinRange();
    const QRectF s = control.getScreenPhysicalRect();
    // The lower limit depends on the layer, the upper one is three times the screen, so a screen
    // 1080 high allows heights up to 3240.
    ui->widthWidget->setRange(minimum.width(), int(3 * s.width()));
    ui->heightWidget->setRange(minimum.height(), int(3 * s.height()));
    const QRect physical = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect())).toRect();
    ui->widthWidget->setCurValue(physical.width());
    ui->heightWidget->setCurValue(physical.height());
    connectGeometryEditor(ui->widthWidget, &FenwaldWidget::slot_WidthValueChanged,
                          &FenwaldWidget::slot_widthValueComit);
    connectGeometryEditor(ui->heightWidget, &FenwaldWidget::slot_HeightValueChanged,
                          &FenwaldWidget::slot_heightValueComit);
}

void FenwaldWidget::updateRatioButtons(const std::weak_ptr<Model::Layer>& weakLayer)
{
    // Set first, so that a vanished layer or a ratio without a button leaves "Custom" standing.
    ui->buttonRatio->setText(tr("Custom"));
    const auto layer = weakLayer.lock();
    if (!layer || !layer->getParent())
        return;
    // An exclusive group does not let its checked button be unchecked, yet here all of them may
    // have to go off. The slot is disconnected as well, since checking a button would otherwise
    // resize the layer to the ratio it is only meant to show.
    m_ratioGroup->setExclusive(false);
    disconnect(m_ratioGroup, nullptr, this, nullptr);
    const QRectF physical =
        Tarvik::ScreenControl(layer->getParent()).mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
    // A layer of height 0 gets the ratio 0.0, which avoids the division and lies far from every
    // ratio in the table.
    const double r = physical.height() != 0 ? physical.width() / physical.height() : 0.0;
    for (QAbstractButton* b : m_ratioGroup->buttons()) {
        const bool match = isRatioEqual(b->property("ratio").toDouble(), r, DBL_EPSILON);
        b->setChecked(match);
        if (match)
            ui->buttonRatio->setText(b->text());
    }
    connect(m_ratioGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FenwaldWidget::slot_ratioButtonGroupToggled);
    m_ratioGroup->setExclusive(true);
}

// Takes one editor value in physical pixels relative to the screen, turns it into mosaic
// coordinates and changes that edge of every selected layer. Commit and live edits differ only in
// the call made at the end.
void FenwaldWidget::applyGeometryValue(Edge edge, int value, bool commit)
{
    const auto widget = m_activeScreenWidget.lock();
    if (!widget)
        return;
    const auto screen = widget->screen().lock();
    if (!screen)
        return;
    const auto layers = Model::object_brige::instance()->selectedLayer(screen);
    const Tarvik::ScreenControl control(screen);
    const QRect m = screen->getScreenMosaicRect();
    // Only the edited edge is filled in; the other fields are zero, and of the converted rectangle
    // only that edge is read.
    QRectF physical;
    switch (edge) {
    case Edge::X: physical = QRectF(value + m.left(), 0, 0, 0); break;
    case Edge::Y: physical = QRectF(0, value + m.top(), 0, 0); break;
    case Edge::Width: physical = QRectF(0, 0, value, 0); break;
    case Edge::Height: physical = QRectF(0, 0, 0, value); break;
    }
    const QRect t = control.physicalRect2MosaicRect(physical).toRect();
    // While this is set, the update functions leave the editors alone, so changes reported by the
    // layers do not overwrite what the user is entering, and liveGeometryValue stores new values
    // instead of starting a nested update.
    m_bGeometryEditing = true;
    for (const auto& layer : layers) {
        QRect w = layer->getWindowRect();
        const QRect before = w;
        switch (edge) {
        case Edge::X:
            if (t.left() != w.left())
                w.moveLeft(t.left());
            break;
        case Edge::Y:
            if (t.top() != w.top())
                w.moveTop(t.top());
            break;
        case Edge::Width:
            // Right minus left is the width minus 1 for both rectangles, so the two compare
            // directly. For a new width of 800 and a left edge at 100, the right edge becomes 100
            // + 799 = 899.
            if (t.right() - t.left() != w.right() - w.left())
                w.setRight(w.left() + (t.right() - t.left()));
            break;
        case Edge::Height:
            if (t.bottom() - t.top() != w.bottom() - w.top())
                w.setBottom(w.top() + (t.bottom() - t.top()));
            break;
        }
        // A layer already at the wanted place or size gets neither a live update nor a commit.
        if (w == before)
            continue;
        if (commit)
            widget->comitPosition(layer, w);
        else
            widget->updatePosition(layer, w);
    }
    m_bGeometryEditing = false;
}

// The caller uses the result without a null check, so a new Edge value needs its editor here.
Korvo::Widgets::ZelkSliderLineEditWidget* FenwaldWidget::geometryEditor(Edge edge) const
{
    switch (edge) {
    case Edge::X: return ui->xPosWidget;
    case Edge::Y: return ui->yPosWidget;
    case Edge::Width: return ui->widthWidget;
    case Edge::Height: return ui->heightWidget;
    }
    return nullptr;
}

// A held slider reports every value it passes, and each live update waits for the
// device: while a slider is held the device gets at most one live update every 100 ms,
// the latest value following when the pace allows or when the slider is let go. Typed
// values and steps go out at once. A value that arrives while an update still waits for
// the device follows it.
void FenwaldWidget::liveGeometryValue(Edge edge, int value)
{
    // There is room for one pending value. One that waits for another edge is handed to
    // flushLiveGeometry before the new value is dealt with.
    if (m_pendingLive && m_pendingLive->edge != edge)
        flushLiveGeometry();
    // Created with the first live value. Since m_pendingLive is set only further down,
    // flushLiveGeometry can rely on the timer once something is pending.
    if (!m_livePace) {
        m_livePace = new QTimer(this);
        m_livePace->setSingleShot(true);
        connect(m_livePace, &QTimer::timeout, this, &FenwaldWidget::flushLiveGeometry);
    }
    QSlider* slider = geometryEditor(edge)->getSlider();
    const bool held = slider->isSliderDown();
    // Reached for every value of a drag, hence the unique connection. It sends a value still
    // waiting when the slider is let go, without sitting out the pace.
    if (held)
        connect(slider, &QSlider::sliderReleased, this, &FenwaldWidget::flushLiveGeometry, Qt::UniqueConnection);
    // An invalid clock counts as a full interval, so the first value of a drag goes out at once.
    const qint64 since = m_liveClock.isValid() ? m_liveClock.elapsed() : kLivePaceMs;
    if (m_bGeometryEditing || (held && since < kLivePaceMs)) {
        // Replaces an older waiting value; the device has no need of the places in between.
        m_pendingLive = PendingLive{edge, value};
        // A running timer is not restarted, or a steady stream of values would keep pushing it
        // back. After an update at 0 ms, a value at 30 ms starts it with 70 ms; one at 60 ms only
        // replaces the stored value, which goes out at about 100 ms.
        if (!m_livePace->isActive())
            m_livePace->start(int(qBound<qint64>(0, kLivePaceMs - since, kLivePaceMs)));
        return;
    }
    // This value is newer than anything stored, so the stored one and its timer are dropped;
    // otherwise the old value would be applied after the new one.
    m_pendingLive.reset();
    m_livePace->stop();
    // The clock starts before the update, so the time spent waiting for the device counts towards
    // the interval. Values not from a held slider invalidate it and put no delay on the next one.
    if (held)
        m_liveClock.start();
    else
        m_liveClock.invalidate();
    applyGeometryValue(edge, value, false);
}

// Called by the timer, by the release of the slider and on a change of edge, so finding nothing to
// send is normal.
void FenwaldWidget::flushLiveGeometry()
{
    if (!m_pendingLive)
        return;
    // The value stays stored and is tried again one interval later, as an update is still under
    // way.
    if (m_bGeometryEditing) {
        m_livePace->start(kLivePaceMs);
        return;
    }
    // Copied and cleared before it is applied: a value arriving during the update must be able to
    // take the slot without being wiped afterwards.
    const PendingLive pending = *m_pendingLive;
    m_pendingLive.reset();
    m_livePace->stop();
    m_liveClock.start();
    applyGeometryValue(pending.edge, pending.value, false);
}

// The live slots go through the pacing, while the commit slots below call applyGeometryValue
// directly and are never held back.
void FenwaldWidget::slot_xValueChanged(int value) { liveGeometryValue(Edge::X, value); }
void FenwaldWidget::slot_yValueChanged(int value) { liveGeometryValue(Edge::Y, value); }
void FenwaldWidget::slot_WidthValueChanged(int iValue) { liveGeometryValue(Edge::Width, iValue); }
void FenwaldWidget::slot_HeightValueChanged(int iValue) { liveGeometryValue(Edge::Height, iValue); }
void FenwaldWidget::slot_xValueComit(int value) { applyGeometryValue(Edge::X, value, true); }
void FenwaldWidget::slot_yValueComit(int value) { applyGeometryValue(Edge::Y, value, true); }
void FenwaldWidget::slot_widthValueComit(int value) { applyGeometryValue(Edge::Width, value, true); }
void FenwaldWidget::slot_heightValueComit(int value) { applyGeometryValue(Edge::Height, value, true); }

void FenwaldWidget::slot_ratioButtonGroupToggled(QAbstractButton* button, bool checked)
{
    // Choosing another button in an exclusive group gives two signals, one for the old button
    // going off and one for the new going on. Only the second is a choice.
    if (!button || !checked)
        return;
    const auto type = Model::Layer::AspectRatioType(button->property("type").toInt());
    if (slot_ratioChanged(button->property("ratio").toDouble(), type)) {
        ui->buttonRatio->setText(button->text());
    } else {
        // Back to the choice the layer still has, or "Custom" when none fits.
        disconnect(m_ratioGroup, nullptr, this, nullptr);
        // Exclusivity has to be off for the refused button to be unchecked, and the slot is
        // disconnected so that restoring the old button is not taken for a new choice.
        m_ratioGroup->setExclusive(false);
        if (QAbstractButton* current = m_ratioGroup->checkedButton())
            current->setChecked(false);
        button->setChecked(false);
        // The text of buttonRatio changes only after success, so it still names the earlier
        // choice. If 5:4 is refused while "16:9" is shown, the 16:9 button is checked again.
        QAbstractButton* previous = nullptr;
        for (QAbstractButton* b : m_ratioGroup->buttons())
            if (b->text() == ui->buttonRatio->text())
                previous = b;
        if (previous)
            previous->setChecked(true);
        else
            ui->buttonRatio->setText(tr("Custom"));
        m_ratioGroup->setExclusive(true);
        connect(m_ratioGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
                &FenwaldWidget::slot_ratioButtonGroupToggled);
    }
    m_ratioPopup->hide();
}

// Returns true only when the device update succeeded; on false the caller restores the buttons.
// Sizes and resources are worked out for the entire batch before anything is sent.
bool FenwaldWidget::slot_ratioChanged(double ratio, Model::Layer::AspectRatioType type)
{
    if (type == Model::Layer::RatioCustom)
        return false;
    const auto widget = m_activeScreenWidget.lock();
    const auto screen = widget ? widget->screen().lock() : nullptr;
    if (!screen)
        return false;
    const auto selected = Model::object_brige::instance()->selectedLayer(screen);
    if (selected.empty()) {
        qWarning() << "Selected layers list is empty, failed to set layer ratio.";
        return false;
    }
    const Tarvik::ScreenControl control(screen);
    const QRect real = screen->getScreenRealRect();
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Model::Layer>>> batch;
    LayerAdditions resources;
    for (const auto& layer : selected) {
        const QRectF f0 = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
        const QRect r = f0.toRect();
        QRectF f = f0;
        const QRectF minimum =
            control.mosaicRect2PhysicalRect(QRectF(QPointF(0, 0), QSizeF(Tarvik::LayerControl(layer).getMinRange())));
        // The height is kept and the width follows; only if that width is out of range is the
        // width kept and the height adapted. A layer of 400 x 40 set to 1:1 would become 40 wide;
        // with a minimum of 64 that fails, and it becomes 400 x 400 instead. If neither fits, the
        // layer is left out.
        const int w = qRound(r.height() * ratio);
        if (minimum.width() <= w && w <= 3 * real.width()) {
            f.setWidth(w);
        } else {
            const int h = qRound(r.width() / ratio);
            if (minimum.height() <= h && h <= 3 * real.height())
                f.setHeight(h);
            else
                continue;
        }
        const QRect n = control.physicalRect2MosaicRect(f).toRect();
        Tarvik::LayerParameters map;
        // Rectangle and ratio type go into one map, so they are sent together.
        map[Model::Layer::WindowRect] = n;
        map[Model::Layer::AspectRatio] = type;
        batch.emplace_back(map, layer);
        resources.emplace_back(layer->getCapacity(), QRectF(n));
    }
    // A ratio no selected layer can take changes nothing and is no choice made.
    if (batch.empty()) {
        qWarning() << "No selected layer fits the ratio, failed to set layer ratio.";
        return false;
    }
    // Layers of the same scene that are not selected need resources too, so they join the check
    // with their present rectangles.
    const auto scene = selected.front()->getSceneType();
    for (const auto& layer : screen->getLayers())
        if (layer->getSceneType() == scene && std::find(selected.begin(), selected.end(), layer) == selected.end())
            resources.emplace_back(layer->getCapacity(), QRectF(layer->getWindowRect()));
    // Nothing has been sent so far, so a refusal here leaves the layers as they were.
    if (!CheckOperationResources(screen, resources, scene, false)) {
        Core::ICore::showErrorStatusBarMsg(QCoreApplication::translate("Model", "Not enough resources."), 3000);
        qWarning() << "Layer resource out, failed to set layer ratio.";
        return false;
    }
    if (!Tarvik::LayerControl::updateLayerData(batch, true)) {
        qCritical() << "Send command to device failed, failed to set layer ratio.";
        return false;
    }
    // Only the layers that took the ratio keep it for a later lock.
    for (const auto& entry : batch)
        entry.second->setZoom(ratio);
    return true;
}

void FenwaldWidget::updateScaleLabel()
{
    const auto widget = m_activeScreenWidget.lock();
    if (!widget)
        return;
    // A scale of 0.5 reads "50%". With neither window focused, the label keeps its last text.
    switch (widget->focusWindow()) {
    case ScreenOperateWidget::PGM:
        ui->labelScale->setText(QStringLiteral("%1%").arg(widget->pgmScale() * 100));
        break;
    case ScreenOperateWidget::PVW:
        ui->labelScale->setText(QStringLiteral("%1%").arg(widget->pvwScale() * 100));
        break;
    default:
        break;
    }
}

} // namespace Internal
} // namespace Programming

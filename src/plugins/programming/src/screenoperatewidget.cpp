// The screen operation widget's construction, its signals, the focused canvas, locking
// and its events.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/cutstompropertyanimation.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <korvoechovideo/pixmapreader.h>
#include <coreplugin/icore.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/screencontrol.h>

#include <QDebug>
#include <QEvent>
#include <QStyle>
#include <QTimerEvent>

#include <set>

// The mask-shape pictures and the views' head buttons' pictures live in this static
// library; their registration must not be dropped by the linker. (Resource initialisers
// cannot be called inside a namespace.)
static void initShapes()
{
    // The static initialiser runs the lambda on the first call only, so building further widgets
    // does not repeat the registration.
    static const bool done = [] {
        Q_INIT_RESOURCE(shapes);
        Q_INIT_RESOURCE(canvas);
        return true;
    }();
    (void)done;
}

using Fenwald::BoundingRectItem;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

void setEmphasis(QWidget* widget, const char* property, bool on)
{
    // Setting a dynamic property does not restyle the widget by itself; the new look appears only
    // after repolish.
    widget->setProperty(property, on);
}

void repolish(QWidget* widget)
{
    // Style sheet selectors on properties are evaluated when a widget is polished. Removing and
    // reapplying the style makes them read the current values.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

// Builds the form first, since all later steps reach their widgets through ui, then the two
// canvases, then the connections. The screen is held weakly: if it is already gone, the widget is
// still built and the parts that read the screen's state are skipped.
ScreenOperateWidget::ScreenOperateWidget(const std::weak_ptr<Model::Screen>& screen,
                                         const std::weak_ptr<Model::LayerVideoManager>& videoManager, QWidget* parent)
    : QFrame(parent), m_screen(screen), ui(new Ui::ScreenOperateWidget), m_videoManager(videoManager)
{
    initShapes();
    ui->setupUi(this);
    ui->PGM->setLayerVideoManager(m_videoManager);
    ui->PGM->setAcceptDrops(false);
    ui->PVM->setAcceptDrops(false);
    ui->PVM->setLayerVideoManager(m_videoManager);
    // The filters let eventFilter see resizes and mouse presses of the views without subclassing
    // them for that purpose. The destructor has to remove the same four filters.
    ui->PGM->installEventFilter(this);
    ui->PVM->installEventFilter(this);
    // Mouse presses reach a graphics view through its viewport, not the view itself.
    ui->PGM->viewport()->installEventFilter(this);
    ui->PVM->viewport()->installEventFilter(this);
    setAcceptDrops(true);
    ui->PVM->setScreen(m_screen);
    ui->PGM->setScreen(m_screen);

    m_pvwTranslation.setPixelX(1, 1);
    m_pvwTranslation.setPixelY(1, 1);
    m_pgmTranslation.setPixelX(1, 1);
    m_pgmTranslation.setPixelY(1, 1);
    // Registered under these exact names so that queued connections can store and deliver
    // arguments of these types.
    qRegisterMetaType<std::weak_ptr<Model::Layer>>("std::weak_ptr<Model::Layer>");
    qRegisterMetaType<ScreenOperateWidget::WindowType>("ScreenOperateWidget::WindowType");
    ui->cboxFollowPreset->hide();

    initPVW();
    initPGM();
    connectGlobalSignals();
    updatePGMFrozenMask();
    connectScreenSignals();
    setFocusPolicy(Qt::ClickFocus);

    ui->buttonLockPGM->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_lock"), QString()));
    connect(ui->buttonLockPGM, &QToolButton::toggled, this, &ScreenOperateWidget::setViewsLinked);

    const auto s = m_screen.lock();
    if (s)
        ui->cboxFollowPreset->setChecked(s->getFollowedPreset());
    ui->cboxFollowPreset->setText(tr("Follow preset"));
    ui->cboxFollowPreset->setLayoutDirection(QBoxLayout::RightToLeft);

    if (s) {
        // A take or cut left in the model ends here, unless the device is running one.
        const int state = s->getState();
        // States 1 and 4 are kept only while the parent device reports a running take; with no
        // device, taking is false and they are reset. States 2 and 5 are reset regardless of the
        // device, and other states stay as they are. For example, state 4 on an idle device
        // becomes 0, but stays 4 during a take.
        const auto device = s->getParent();
        const bool taking = device && device->isTaking();
        if ((state == 1 || state == 4) && !taking)
            s->setState(0);
        else if (state == 2 || state == 5)
            s->setState(0);
    }

    // Links the views directly rather than through the lock button's toggled signal, because the
    // button is hidden on the next line and the user cannot press it.
    setViewsLinked(true);
    ui->buttonLockPGM->hide();

    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));

    ui->toolButton_pgmCapture->setProperty("PGMCapture", true);
    ui->label_FTB->setProperty("FTBIcon", true);
    // The label starts hidden when the screen is gone; later changes arrive through the
    // signal_FTBEnableChanged connection.
    ui->label_FTB->setVisible(s && s->getFtbEnable());

    if (s)
        ui->toolButton_pgmEdit->setChecked(s->getPGMEditEnable());
    ui->toolButton_pgmEdit->setProperty("PGMEdit", true);

    ui->label_ResourceOutPVW->setText(tr("Resource exceeded, please remove some layers"));
    ui->label_ResourceOutPGM->setText(tr("Resource exceeded, please remove some layers"));
    ui->label_ResourceOutPVW->hide();
    ui->label_ResourceOutPGM->hide();
    // The capture button is wired once, with the canvas editing below: the form's
    // by-name connection as well would capture twice and open two capture dialogs.
    disconnect(ui->toolButton_pgmCapture, &QAbstractButton::clicked, this, nullptr);
    wireCanvasEditing();
}

ScreenOperateWidget::~ScreenOperateWidget()
{
    // Deleting the labels over the views below sends events to the views; the filter
    // must not see them once the form is gone.
    for (QObject* watched : {static_cast<QObject*>(ui->PGM), static_cast<QObject*>(ui->PVM),
                             static_cast<QObject*>(ui->PGM->viewport()), static_cast<QObject*>(ui->PVM->viewport())})
        watched->removeEventFilter(this);
    // Links and stored connections are cut while the canvases and the form still exist, so no slot
    // can run against a half-destroyed widget.
    setViewsLinked(false);
    disconnectRangeChanges();
    disconnectAllLayerConnections();
    for (const auto& entry : m_inputStateConnections)
        QObject::disconnect(entry.second);
    for (const auto& list : m_outputConnections)
        for (const auto& c : list)
            QObject::disconnect(c);
    // The canvases go before the form that holds their views.
    m_pvwPanel.reset();
    m_pgmPanel.reset();
    delete ui;
    // eventFilter tests this pointer and returns at once when it is null, so it must not be left
    // dangling while the labels are deleted.
    ui = nullptr;
    delete m_pgmMessageLabel;
    delete m_pvwMessageLabel;
    delete m_waitingDialog;
}

PVMPanelView* ScreenOperateWidget::pgmView() const
{
    return ui->PGM;
}

PVMPanelView* ScreenOperateWidget::pvwView() const
{
    return ui->PVM;
}

void ScreenOperateWidget::reload()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // Drops every connection from the screen to this widget before they are made again. Without it
    // each reload would add another set and the slots would run several times per signal;
    // Qt::UniqueConnection could not prevent that for the lambda.
    QObject::disconnect(s.get(), nullptr, this, nullptr);
    connectScreenSignals();
    initPVW();
    initPGM();
}

// Makes the screen's connections without checking for existing ones, apart from the logo position.
// Calling it a second time needs the disconnect that reload does first.
void ScreenOperateWidget::connectScreenSignals()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    connect(s.get(), &Model::Screen::signal_stateChanged, this, &ScreenOperateWidget::slot_stateChanged);
    connect(s.get(), &Model::Screen::signal_BKGChanged, this, &ScreenOperateWidget::slot_BKGChanged);
    connect(s.get(), &Model::Screen::signal_LogoChanged, this, &ScreenOperateWidget::slot_LogoChanged);
    connect(s.get(), &Model::Screen::signal_logoPosChanged, this, &ScreenOperateWidget::slot_logoPosChanged,
            Qt::UniqueConnection);
    // The lambda locks m_screen anew instead of capturing the shared pointer, because a captured
    // one would keep the screen alive for as long as its own connection exists.
    connect(s.get(), &Model::Screen::signal_FTBEnableChanged, this, [this] {
        const auto screen = m_screen.lock();
        ui->label_FTB->setVisible(screen && screen->getFtbEnable());
    });
}

void ScreenOperateWidget::connectGlobalSignals()
{
    auto* hub = Model::object_brige::instance();
    // Removing the old connection first keeps it single even if this method is called again.
    disconnect(hub, &Model::object_brige::signal_selectedLayersChanged, this, nullptr);
    // Queued, so the slot runs from the event loop after the code that changed the selection has
    // returned, not in the middle of the change.
    connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
            &ScreenOperateWidget::slot_selectedLayerChanged, Qt::QueuedConnection);
}

void ScreenOperateWidget::repolishHeads()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->labelPGM), static_cast<QWidget*>(ui->framePGM),
                       static_cast<QWidget*>(ui->labelPVW), static_cast<QWidget*>(ui->framePVW),
                       static_cast<QWidget*>(ui->framePVWHead), static_cast<QWidget*>(ui->framePGMHead)})
        repolish(w);
}

// Makes one canvas the target of operations: it sets the emphasis, clears the other canvas's
// selection and tells the screen which side is meant (0 for PGM, 1 for PVW, 2 for none). Choosing
// PGM or PVW switches emphasis on but does not switch the other side's off, so callers use
// clearFocusState for that side first.
void ScreenOperateWidget::setFocusWindow(WindowType type)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    switch (type) {
    case PGM:
        setEmphasis(ui->labelPGM, "focused", true);
        setEmphasis(ui->framePGM, "PGMFocus", true);
        ui->framePGM->setFocus(Qt::OtherFocusReason);
        setEmphasis(ui->framePGMHead, "PGMFocus", true);
        deselectPanel(m_pvwPanel);
        s->setOperationTarget(Model::ScreenBase::OperationTarget(0));
        break;
    case PVW:
        setEmphasis(ui->labelPVW, "focused", true);
        setEmphasis(ui->framePVW, "PVWFocus", true);
        ui->framePVW->setFocus(Qt::OtherFocusReason);
        setEmphasis(ui->framePVWHead, "PVWFocus", true);
        deselectPanel(m_pgmPanel);
        s->setOperationTarget(Model::ScreenBase::OperationTarget(1));
        break;
    case None:
        setEmphasis(ui->labelPVW, "focused", false);
        setEmphasis(ui->framePVW, "PVWFocus", false);
        setEmphasis(ui->framePVWHead, "PVWFocus", false);
        setEmphasis(ui->labelPGM, "focused", false);
        setEmphasis(ui->framePGM, "PGMFocus", false);
        setEmphasis(ui->framePGMHead, "PGMFocus", false);
        deselectPanel(m_pvwPanel);
        deselectPanel(m_pgmPanel);
        s->setOperationTarget(Model::ScreenBase::OperationTarget(2));
        break;
    }
    // Reached only while the screen is alive; if it is gone, the method returns early and the
    // previous focus value remains.
    m_focusWindow = type;
    if (const auto device = s->getParent()) {
        auto* hub = Model::object_brige::instance();
        // None never activates a screen, and a screen that is already active is not set again,
        // which avoids needless notifications through the hub.
        if (type != None && hub->activeScreen() != s)
            hub->setActivedScreen(s);
        // Makes the properties set above visible. It runs only when the screen has a parent
        // device, as does the update of the capture button, which needs the device online.
        repolishHeads();
        ui->toolButton_pgmCapture->setEnabled(device->getDeviceOnlineFlag());
    }
}

// Removes only the visual emphasis of one side; m_focusWindow, the selection and the screen's
// operation target stay unchanged. Any value other than PGM, None included, clears the PVW side.
void ScreenOperateWidget::clearFocusState(WindowType side)
{
    if (side == PGM) {
        setEmphasis(ui->labelPGM, "focused", false);
        setEmphasis(ui->framePGM, "PGMFocus", false);
        setEmphasis(ui->framePGMHead, "PGMFocus", false);
    } else {
        setEmphasis(ui->labelPVW, "focused", false);
        setEmphasis(ui->framePVW, "PVWFocus", false);
        setEmphasis(ui->framePVWHead, "PVWFocus", false);
    }
    repolishHeads();
}

void ScreenOperateWidget::setLocked(bool locked)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // The shared layer list is emptied before the screen is frozen; unlocking does not bring it
    // back.
    if (locked)
        Model::object_brige::instance()->clearLayerList();
    s->setFrozen(locked);
    // Only the PVW view is disabled by the lock; the PGM view still takes mouse presses and can
    // gain the focus.
    ui->PVM->setEnabled(!locked);
}

void ScreenOperateWidget::setScreenNameVisible(bool visible)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    ui->labelScreen->setText(s->getName());
    ui->labelCaption2->setText(s->getName());
    ui->labelScreen->setVisible(visible);
    // The second caption stands in for the name only while the PGM frame is hidden. isHidden looks
    // at the frame's own explicit state, so the test also holds while the whole widget is not yet
    // on screen.
    ui->labelCaption2->setVisible(visible && ui->framePGM->isHidden());
}

void ScreenOperateWidget::setAdsorptEnable(bool enable)
{
    // Applies to the PVW canvas alone and does nothing when that canvas does not exist.
    if (m_pvwPanel)
        m_pvwPanel->setAdsorptionEnable(enable);
}

void ScreenOperateWidget::zoomIn()
{
    // Zooms the canvas that setFocusWindow chose last; with None nothing happens.
    if (m_focusWindow == PGM)
        slot_PGMZoomIn();
    else if (m_focusWindow == PVW)
        slot_PVWZoomIn();
}

void ScreenOperateWidget::zoomOut()
{
    if (m_focusWindow == PGM)
        slot_PGMZoomOut();
    else if (m_focusWindow == PVW)
        slot_PVWZoomOut();
}

void ScreenOperateWidget::retranslateUi()
{
    ui->retranslateUi(this);
    // The form's own retranslation does not cover texts set from code, so the tips on the output
    // rectangles and the two resource labels are assigned again here.
    for (const auto& panel : {m_pvwPanel, m_pgmPanel})
        for (BoundingRectItem* item : outputRectItems(panel))
            item->setTips(tr("The output card has been removed"));
    ui->label_ResourceOutPVW->setText(tr("Resource exceeded, please remove some layers"));
    ui->label_ResourceOutPGM->setText(tr("Resource exceeded, please remove some layers"));
}

void ScreenOperateWidget::disconnectAllLayerSlots(Model::Layer::SceneType sceneType)
{
    const auto s = m_screen.lock();
    if (!s) {
        qWarning() << "screen is nullptr.";
        return;
    }
    if (sceneType == Layer::PVWScene) {
        // The two scenes store their layers differently: PVW is a list of layers, while PGM holds
        // pairs whose first member is the layer. Null entries are skipped in both.
        for (const auto& layer : s->getPVWLayers())
            if (layer)
                disconnectLayerSignals(layer);
    } else if (sceneType == Layer::PGMScene) {
        for (const auto& entry : s->getPGMLayers())
            if (entry.first)
                disconnectLayerSignals(entry.first);
    } else {
        qWarning() << "Invalid type.";
    }
}

// Handles presses and resizes of both views and returns false throughout, so the views still
// receive each event. A press on a viewport is treated as one on its view; other viewport events
// are dropped early, otherwise a single resize would be handled for the view and again for its
// viewport.
bool ScreenOperateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (!ui)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->PGM->viewport())
            watched = ui->PGM;
        else if (watched == ui->PVM->viewport())
            watched = ui->PVM;
    } else if (watched == ui->PGM->viewport() || watched == ui->PVM->viewport()) {
        return false;
    }
    if (watched == ui->PGM) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The other side's emphasis goes first, because setFocusWindow(PGM) only switches the
            // PGM emphasis on and would leave both sides marked.
            clearFocusState(PVW);
            setFocusWindow(PGM);
        } else if (event->type() == QEvent::Resize) {
            // While m_scrolling is set, the output rectangles are not rebuilt and the views not
            // recentred, so a resize during scrolling does not move the canvas.
            if (!m_scrolling) {
                initOutputRects(ui->PGM, m_pgmPanel);
                centerViews();
                // The message label is kept 20 pixels narrower than the view: a view 800 wide
                // gives a label of 780 at full height.
                if (m_pgmMessageLabel)
                    m_pgmMessageLabel->resize(ui->PGM->width() - 20, ui->PGM->height());
            }
            // Outside the scrolling check on purpose of coverage: a frozen PGM view must stay
            // fully covered by its mask at any size.
            const auto s = m_screen.lock();
            if (s && s->isPGMFrozen() && m_pgmFrozenMask)
                m_pgmFrozenMask->setFixedSize(ui->PGM->rect().size());
        }
    } else if (watched == ui->PVM) {
        if (event->type() == QEvent::MouseButtonPress) {
            clearFocusState(PGM);
            setFocusWindow(PVW);
        } else if (event->type() == QEvent::Resize && !m_scrolling) {
            initOutputRects(ui->PVM, m_pvwPanel);
            centerViews();
            if (m_pvwMessageLabel)
                m_pvwMessageLabel->resize(ui->PVM->width() - 20, ui->PVM->height());
        }
    }
    return false;
}

void ScreenOperateWidget::resizeEvent(QResizeEvent* event)
{
    const auto s = m_screen.lock();
    if (s && s->isPGMFrozen() && m_pgmFrozenMask)
        m_pgmFrozenMask->setFixedSize(ui->PGM->rect().size());
    QFrame::resizeEvent(event);
}

void ScreenOperateWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (!isVisible())
        return;
    // The views may have changed size while hidden, so centring and the frozen mask are brought up
    // to date on each show.
    centerViews();
    updatePGMFrozenMask();
}

void ScreenOperateWidget::timerEvent(QTimerEvent* event)
{
    // startTimer creates a repeating timer; killing it on its first event makes it a single shot.
    // The identifier is not compared with anything, so any other timer started on this widget
    // would also clear the red mark.
    killTimer(event->timerId());
    setPVWOutputRectsInvalid(false);
    emit signal_resourceMarkCleared();
}

void ScreenOperateWidget::slot_stateChanged()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    if (s->getState() == Model::Screen::Take) {
        playTakeEffect(nullptr);
    } else if (s->getState() == Model::Screen::ResourceOut) {
        // The PVW outputs show red for 2000 ms and the screen is idle again at once.
        setPVWOutputRectsInvalid(true);
        // If this change is signalled at once, the slot is entered again with Idle, which matches
        // neither branch, so the recursion ends there. The red mark does not depend on the state
        // and stays until timerEvent clears it.
        s->setState(Model::Screen::Idle);
        startTimer(2000);
    }
}

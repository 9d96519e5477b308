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
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <set>

// The mask-shape pictures live in this static library; their registration must not be
// dropped by the linker. (Resource initialisers cannot be called inside a namespace.)
static void initShapes()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(shapes);
        return true;
    }();
    (void)done;
}

using Fenwald::BoundingRectItem;
using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

const QColor kCanvasColour(23, 24, 26, 255);
const QColor kOutputFill(54, 55, 62, 178);

std::shared_ptr<Layer> layerOf(const QGraphicsItem* item)
{
    const QGraphicsObject* object = item ? const_cast<QGraphicsItem*>(item)->toGraphicsObject() : nullptr;
    return object ? object->property("DataPtr").value<std::shared_ptr<Layer>>() : std::shared_ptr<Layer>();
}

void setEmphasis(QWidget* widget, const char* property, bool on)
{
    widget->setProperty(property, on);
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

std::vector<std::shared_ptr<Layer>> sortedByZ(std::vector<std::shared_ptr<Layer>> layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    return layers;
}

} // namespace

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
        const auto device = s->getParent();
        const bool taking = device && device->isTaking();
        if ((state == 1 || state == 4) && !taking)
            s->setState(0);
        else if (state == 2 || state == 5)
            s->setState(0);
    }

    setViewsLinked(true);
    ui->buttonLockPGM->hide();

    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));

    ui->toolButton_pgmCapture->setProperty("PGMCapture", true);
    ui->label_FTB->setProperty("FTBIcon", true);
    ui->label_FTB->setVisible(s && s->getFtbEnable());

    if (s)
        ui->toolButton_pgmEdit->setChecked(s->getPGMEditEnable());
    ui->toolButton_pgmEdit->setProperty("PGMEdit", true);

    ui->label_ResourceOutPVW->setText(tr("Resource exceeded, please remove some layers"));
    ui->label_ResourceOutPGM->setText(tr("Resource exceeded, please remove some layers"));
    ui->label_ResourceOutPVW->hide();
    ui->label_ResourceOutPGM->hide();
    wireCanvasEditing();
}

ScreenOperateWidget::~ScreenOperateWidget()
{
    // Deleting the labels over the views below sends events to the views; the filter
    // must not see them once the form is gone.
    for (QObject* watched : {static_cast<QObject*>(ui->PGM), static_cast<QObject*>(ui->PVM),
                             static_cast<QObject*>(ui->PGM->viewport()), static_cast<QObject*>(ui->PVM->viewport())})
        watched->removeEventFilter(this);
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
    QObject::disconnect(s.get(), nullptr, this, nullptr);
    connectScreenSignals();
    initPVW();
    initPGM();
}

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
    connect(s.get(), &Model::Screen::signal_FTBEnableChanged, this, [this] {
        const auto screen = m_screen.lock();
        ui->label_FTB->setVisible(screen && screen->getFtbEnable());
    });
}

void ScreenOperateWidget::connectGlobalSignals()
{
    auto* hub = Model::object_brige::instance();
    disconnect(hub, &Model::object_brige::signal_selectedLayersChanged, this, nullptr);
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
    m_focusWindow = type;
    if (const auto device = s->getParent()) {
        auto* hub = Model::object_brige::instance();
        if (type != None && hub->activeScreen() != s)
            hub->setActivedScreen(s);
        repolishHeads();
        ui->toolButton_pgmCapture->setEnabled(device->getDeviceOnlineFlag());
    }
}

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
    if (locked)
        Model::object_brige::instance()->clearLayerList();
    s->setFrozen(locked);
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
    ui->labelCaption2->setVisible(visible && ui->framePGM->isHidden());
}

void ScreenOperateWidget::setAdsorptEnable(bool enable)
{
    if (m_pvwPanel)
        m_pvwPanel->setAdsorptionEnable(enable);
}

void ScreenOperateWidget::zoomIn()
{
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
            clearFocusState(PVW);
            setFocusWindow(PGM);
        } else if (event->type() == QEvent::Resize) {
            if (!m_scrolling) {
                initOutputRects(ui->PGM, m_pgmPanel);
                centerViews();
                if (m_pgmMessageLabel)
                    m_pgmMessageLabel->resize(ui->PGM->width() - 20, ui->PGM->height());
            }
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
    centerViews();
    updatePGMFrozenMask();
}

void ScreenOperateWidget::timerEvent(QTimerEvent* event)
{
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
        s->setState(Model::Screen::Idle);
        startTimer(2000);
    }
}

// --- Zoom and view link --------------------------------------------------------------------

void ScreenOperateWidget::slot_PGMZoomIn()
{
    const double f = m_pgmScale + 0.25;
    if (f > 1.5)
        return;
    m_pgmScale = f;
    zoomView(m_pgmScale, ui->PGM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pvwScale = m_pgmScale;
        zoomView(m_pvwScale, ui->PVM);
    }
}

void ScreenOperateWidget::slot_PGMZoomOut()
{
    const double f = m_pgmScale - 0.25;
    if (f < 0.25)
        return;
    m_pgmScale = f;
    zoomView(m_pgmScale, ui->PGM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pvwScale = m_pgmScale;
        zoomView(m_pvwScale, ui->PVM);
    }
}

void ScreenOperateWidget::slot_PVWZoomIn()
{
    const double f = m_pvwScale + 0.25;
    if (f > 1.5)
        return;
    m_pvwScale = f;
    zoomView(m_pvwScale, ui->PVM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pgmScale = m_pvwScale;
        zoomView(m_pgmScale, ui->PGM);
    }
}

void ScreenOperateWidget::slot_PVWZoomOut()
{
    const double f = m_pvwScale - 0.25;
    if (f < 0.25)
        return;
    m_pvwScale = f;
    zoomView(m_pvwScale, ui->PVM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pgmScale = m_pvwScale;
        zoomView(m_pgmScale, ui->PGM);
    }
}

void ScreenOperateWidget::slot_PGMZoomReset()
{
    m_pgmScale = 1.0;
    resetViewZoom(ui->PGM);
}

void ScreenOperateWidget::slot_PVWZoomReset()
{
    m_pvwScale = 1.0;
    resetViewZoom(ui->PVM);
}

void ScreenOperateWidget::resetViewZoom(QGraphicsView* view)
{
    view->resetTransform();
}

void ScreenOperateWidget::zoomView(double scale, QGraphicsView* view)
{
    const auto fraction = [](const QScrollBar* bar) {
        const int range = bar->maximum() - bar->minimum();
        return range >= 1 ? double(bar->value() - bar->minimum()) / range : 0.5;
    };
    QScrollBar* ph = ui->PVM->horizontalScrollBar();
    QScrollBar* pv = ui->PVM->verticalScrollBar();
    const double fx = fraction(ph);
    const double fy = fraction(pv);
    setViewsLinked(false);
    disconnectRangeChanges();
    view->resetTransform();
    view->scale(scale, scale);
    view->horizontalScrollBar()->setValue(int((ph->maximum() - ph->minimum()) * fx + ph->minimum()));
    view->verticalScrollBar()->setValue(int((pv->maximum() - pv->minimum()) * fy + pv->minimum()));
    setViewsLinked(true);
    connectRangeChanges();
}

void ScreenOperateWidget::connectRangeChanges()
{
    disconnectRangeChanges();
    for (QScrollBar* bar : {ui->PVM->horizontalScrollBar(), ui->PVM->verticalScrollBar(),
                            ui->PGM->horizontalScrollBar(), ui->PGM->verticalScrollBar()})
        m_rangeConnections.push_back(connect(bar, &QAbstractSlider::rangeChanged, this, [this] { centerViews(); }));
}

void ScreenOperateWidget::disconnectRangeChanges()
{
    for (const auto& c : m_rangeConnections)
        QObject::disconnect(c);
    m_rangeConnections.clear();
}

void ScreenOperateWidget::setViewsLinked(bool linked)
{
    ui->buttonLockPGM->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_unlock"), QString()));
    for (const auto& c : m_linkConnections)
        QObject::disconnect(c);
    m_linkConnections.clear();
    m_viewsLinked = linked;
    if (!linked)
        return;
    ui->buttonLockPGM->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_lock"), QString()));
    QScrollBar* vh = ui->PVM->horizontalScrollBar();
    QScrollBar* vv = ui->PVM->verticalScrollBar();
    QScrollBar* gh = ui->PGM->horizontalScrollBar();
    QScrollBar* gv = ui->PGM->verticalScrollBar();
    gh->setValue(vh->value());
    gv->setValue(vv->value());
    m_linkConnections.push_back(connect(vh, &QAbstractSlider::valueChanged, this, [gh](int v) { gh->setValue(v); }));
    m_linkConnections.push_back(connect(vv, &QAbstractSlider::valueChanged, this, [gv](int v) { gv->setValue(v); }));
    m_linkConnections.push_back(connect(gh, &QAbstractSlider::valueChanged, this, [vh](int v) { vh->setValue(v); }));
    m_linkConnections.push_back(connect(gv, &QAbstractSlider::valueChanged, this, [vv](int v) { vv->setValue(v); }));
}

void ScreenOperateWidget::updateViewStretch()
{
    ui->verticalLayout_3->setStretchFactor(ui->framePGM, ui->PGM->isVisible() ? 1 : 0);
    ui->verticalLayout_3->setStretchFactor(ui->framePVW, ui->PVM->isVisible() ? 1 : 0);
}

void ScreenOperateWidget::showPGMView()
{
    ui->PGM->setFocus(Qt::OtherFocusReason);
    ui->PGM->show();
    setViewsLinked(true);
    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::showPVWView()
{
    ui->PVM->setFocus(Qt::OtherFocusReason);
    ui->PVM->show();
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::hidePGMView()
{
    ui->PVM->setFocus(Qt::OtherFocusReason);
    ui->PGM->hide();
    setViewsLinked(false);
    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_expand"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::hidePVWView()
{
    ui->PGM->setFocus(Qt::OtherFocusReason);
    ui->PVM->hide();
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_expand"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::slot_PVWfocusChanged(bool focused)
{
    emit signal_focusChanged(this, PVW, focused);
}

void ScreenOperateWidget::slot_PGMfocusChanged(bool focused)
{
    emit signal_focusChanged(this, PGM, focused);
}

// --- Canvas set-up, output rectangles and mapping ------------------------------------------

void ScreenOperateWidget::createPGMPanel()
{
    disconnectAllLayerConnections(1);
    if (m_pgmPanel)
        m_pgmPanel->clear(false);
    m_pgmPanel = std::make_shared<Panel>(ui->PGM);
    m_pgmPanel->setBackgroundColor(kCanvasColour);
}

void ScreenOperateWidget::createPVWPanel()
{
    disconnectAllLayerConnections(0);
    if (m_pvwPanel)
        m_pvwPanel->clear(false);
    m_pvwPanel = std::make_shared<Panel>(ui->PVM);
    m_pvwPanel->setBackgroundColor(kCanvasColour);
}

void ScreenOperateWidget::initPGM()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const auto device = s->getParent();
    if (device)
        ui->toolButton_pgmCapture->setEnabled(device->getDeviceOnlineFlag());
    QObject::disconnect(ui->PGM, nullptr, this, nullptr);
    createPGMPanel();
    initOutputRects(ui->PGM, m_pgmPanel);
    // Nothing but the tip is drawn for an incomplete screen.
    if (m_screenComplete)
        loadPGMLayers();
    ui->labelScreen->setText(s->getName());
    ui->labelScreen->hide();
    const bool virtualPoints = device && device->deviceConfig().physicalSizeSupported &&
                               (s->getPhysicalScreenSize() != s->getScreenRealRect().size() ||
                                s->getPhysicalScreenUnit() != Model::ScreenBase::Pixel);
    ui->label_VirtualPointPGM->setVisible(virtualPoints);
    // Drops only onto a complete screen, and on PGM only while it may be edited.
    ui->PGM->setAcceptDrops(m_screenComplete && s->getPGMEditEnable());
    m_pgmPanel->m_scene->mouseReleaseCallback = [this] { slot_PGMMouseReleased(); };
    connect(s.get(), &Model::Screen::signal_PGMBind, this, &ScreenOperateWidget::slot_PGMBinded,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PGMRemoved, this, &ScreenOperateWidget::slot_PGMRemoved,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PGMEditEnableChanged, this,
            &ScreenOperateWidget::slot_PGMEditEnableChanged, Qt::UniqueConnection);
    connect(ui->PGM, &PVMPanelView::focusChanged, this, &ScreenOperateWidget::slot_PGMfocusChanged);
    connect(ui->PGM, &PVMPanelView::dragEnter, this, &ScreenOperateWidget::slot_dragEnterPGM);
    connect(ui->PGM, &PVMPanelView::dragMove, this, &ScreenOperateWidget::slot_PGMdragMove);
    connect(ui->PGM, &PVMPanelView::dragLeave, this, [this] {
        slot_dragLeavePGM();
        return true;
    });
    connect(ui->PGM, &PVMPanelView::signal_inputDropped, this,
            [this](const QString& name, const QPointF& pt, LayerItemWidget* item) {
                slot_inputDropped(name, pt, item, PGM);
            });
    connect(ui->PGM, &PVMPanelView::signal_materailDropped, this, &ScreenOperateWidget::slot_materailDroppedPGM);
}

void ScreenOperateWidget::initPVW()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    QObject::disconnect(ui->PVM, nullptr, this, nullptr);
    createPVWPanel();
    initOutputRects(ui->PVM, m_pvwPanel);
    if (m_screenComplete)
        initPVWLayers();
    ui->labelCaption2->setText(s->getName());
    ui->labelCaption2->hide();
    const auto device = s->getParent();
    const bool virtualPoints = device && device->deviceConfig().physicalSizeSupported &&
                               (s->getPhysicalScreenSize() != s->getScreenRealRect().size() ||
                                s->getPhysicalScreenUnit() != Model::ScreenBase::Pixel);
    ui->label_VirtualPointPVW->setVisible(virtualPoints);
    ui->PVM->setAcceptDrops(m_screenComplete && !s->getOutputs().isEmpty());
    m_pvwPanel->m_scene->mouseReleaseCallback = [this] { slot_PVWMouseReleased(); };
    connect(s.get(), &Model::Screen::signal_PVWBind, this, &ScreenOperateWidget::slot_PVWBinded,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PVWRemoved, this, &ScreenOperateWidget::slot_PVWRemoved,
            Qt::UniqueConnection);
    connect(ui->PVM, &PVMPanelView::focusChanged, this, &ScreenOperateWidget::slot_PVWfocusChanged);
    connect(ui->PVM, &PVMPanelView::dragEnter, this, &ScreenOperateWidget::slot_dragEnter);
    connect(ui->PVM, &PVMPanelView::dragMove, this, &ScreenOperateWidget::slot_PVWdragMove);
    connect(ui->PVM, &PVMPanelView::dragLeave, this, [this] {
        slot_dragLeave();
        return true;
    });
    connect(ui->PVM, &PVMPanelView::signal_inputDropped, this,
            [this](const QString& name, const QPointF& pt, LayerItemWidget* item) {
                slot_inputDropped(name, pt, item, PVW);
            });
    connect(ui->PVM, &PVMPanelView::signal_materailDropped, this, &ScreenOperateWidget::slot_materailDropped);
}

void ScreenOperateWidget::initPVWLayers()
{
    loadPVWLayers();
}

QSizeF ScreenOperateWidget::getScreenBoundSize(QGraphicsView* view) const
{
    const auto s = m_screen.lock();
    if (!s || !view)
        return QSizeF(-1, -1);
    const double m = view->rect().width() * 0.8;
    const double l = view->rect().height() * 0.9;
    const QRect pixels = s->getScreenRealRect();
    const double w = pixels.width();
    const double h = pixels.height();
    if (!(w > 0) || !(h > 0)) {
        // Nothing can be drawn for a screen without area; never divide by it.
        qWarning() << "screen size error, screen size is " << pixels.size();
        return QSizeF(-1, -1);
    }
    const double r = w / h;
    if (m / r > l)
        return QSizeF(l * r, l);
    return QSizeF(m, m / r);
}

void ScreenOperateWidget::initOutputRects(QGraphicsView* view, const std::weak_ptr<Panel>& weakPanel)
{
    const auto s = m_screen.lock();
    const auto panel = weakPanel.lock();
    if (!s || !panel)
        return;
    const QSizeF bound = getScreenBoundSize(view);
    if (!Tarvik::ScreenControl(s).checkScreenComplete() || !(bound.width() > 0) || !(bound.height() > 0)) {
        // An incomplete screen, or one without area, shows the tip and nothing else.
        showScreenMessage(tr("screen is not complete , please complete at destation."));
        ui->PGM->setAcceptDrops(false);
        ui->PVM->setAcceptDrops(false);
        m_screenComplete = false;
        panel->clear(true);
        panel->m_scene->outputArea = QRectF();
        panel->m_scene->outputAreaVisible = false;
        return;
    }
    deleteScreenMessages();
    m_screenComplete = true;

    const int w = int(bound.width());
    const int h = int(bound.height());
    const QRectF sceneRect = Helpers::canvasSceneRect(w, h);
    const QRectF real(s->getScreenRealRect());
    Fenwald::SizeTranslation* translation = nullptr;
    Fenwald::SizeTranslation unit;
    std::shared_ptr<Panel> areaPanel;
    if (view == ui->PVM) {
        m_pvwTranslation.setPixelX(real.width(), bound.width());
        m_pvwTranslation.setPixelY(real.height(), bound.height());
        translation = &m_pvwTranslation;
        areaPanel = m_pvwPanel;
    } else if (view == ui->PGM) {
        m_pgmTranslation.setPixelX(real.width(), bound.width());
        m_pgmTranslation.setPixelY(real.height(), bound.height());
        translation = &m_pgmTranslation;
        areaPanel = m_pgmPanel;
    } else {
        qWarning() << "Unknown graphicsView";
        translation = &unit;
    }
    panel->clear(true);
    panel->setSceneRect(sceneRect);

    auto& connections = m_outputConnections[view];
    for (const auto& c : connections)
        QObject::disconnect(c);
    connections.clear();

    QList<Model::weak_ROutput> outputs = s->getOutputs();
    std::stable_sort(outputs.begin(), outputs.end(), [](const auto& a, const auto& b) {
        const auto oa = a.lock();
        const auto ob = b.lock();
        return oa && ob && oa->getZOrder() < ob->getZOrder();
    });
    Tarvik::ScreenControl control(s);
    QRectF united;
    for (const auto& ref : outputs) {
        const auto output = ref.lock();
        if (!output)
            continue;
        const QRectF mosaic = s->getMosaicRect(ref);
        const QRectF physical = control.mosaicRect2PhysicalRect(mosaic);
        const QRectF canvas(translation->map2PanelX(physical.x() - real.x()),
                            translation->map2PanelY(physical.y() - real.y()), translation->map2PanelX(physical.width()),
                            translation->map2PanelY(physical.height()));
        if (!(canvas.width() > 0) || !(canvas.height() > 0))
            qWarning() << "output size error, output mosaic rect, physicalRect, ui rect are" << mosaic << physical
                       << canvas;
        united = united.united(canvas);
        BoundingRectItem* item = panel->addHelpItem(canvas);
        item->setCaption(output->getName());
        item->setProperty("output", QVariant::fromValue(ref));
        item->boundingLineDash(false);
        Helpers::setOutputGrid(item, ref);
        item->setColor(kOutputFill);
        updateOutputRectState(ref, item);
        QPointer<BoundingRectItem> guard = item;
        connections.push_back(connect(output.get(), &Model::IOProperty::signal_stateChanged, this,
                                      [this, ref, guard] { updateOutputRectState(ref, guard.data()); }));
    }
    if (areaPanel) {
        areaPanel->m_scene->outputArea = united;
        areaPanel->m_scene->outputAreaVisible = true;
        areaPanel->m_scene->update();
    }

    for (LayerItemWidget* item : panel->getItems()) {
        disconnect(item, &LayerItemWidget::moving, this, nullptr);
        item->setWindowRect(QRect());
        const auto layer = layerOf(item);
        if (layer) {
            QElapsedTimer timer;
            timer.start();
            qDebug() << "Selected screen: updateWidget start" << layer->getName();
            updateWidget(panel, item, layer);
            qDebug() << "Selected screen: updateWidget done,total time: " << timer.elapsed() << layer->getName();
            disconnect(item, &LayerItemWidget::moving, this, nullptr);
            connectItemMoving(item, layer->getSceneType());
        }
    }

    if (s->getPVWBKG().isValid())
        slot_BKGChanged();
    if (s->getPVWLogo().isValid())
        slot_LogoChanged();
    if (s->getPGMBKG().isValid())
        slot_BKGChanged();
    if (s->getPGMLogo().isValid())
        slot_LogoChanged();
}

void ScreenOperateWidget::updateOutputRectState(const Model::weak_ROutput& ref, BoundingRectItem* item)
{
    const auto output = ref.lock();
    if (!output || !item)
        return;
    const bool online = output->getIsOnline();
    item->setShowTipsEnable(!online);
    item->setTips(tr("The output card has been removed"));
    item->setToolTip(online ? QString() : tr("The output card has been removed"));
    item->update();
}

const Fenwald::SizeTranslation* ScreenOperateWidget::translationFor(const std::weak_ptr<Panel>& weakPanel) const
{
    const auto panel = weakPanel.lock();
    if (panel && panel == m_pvwPanel)
        return &m_pvwTranslation;
    if (panel && panel == m_pgmPanel)
        return &m_pgmTranslation;
    qWarning() << "Invalid type.";
    return nullptr;
}

Fenwald::SizeTranslation ScreenOperateWidget::translationForScene(Model::Layer::SceneType type) const
{
    if (type == Layer::PVWScene)
        return m_pvwTranslation;
    if (type == Layer::PGMScene)
        return m_pgmTranslation;
    qWarning() << "Invalid layer type.";
    return Fenwald::SizeTranslation();
}

QPointF ScreenOperateWidget::mapToPanel(const std::weak_ptr<Panel>& weakPanel, const QPointF& point) const
{
    const auto panel = weakPanel.lock();
    const QPointF origin = panel ? panel->getBoundingRect().topLeft() : QPointF();
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return origin + (t ? t->map2Panel(point) : point);
}

QRectF ScreenOperateWidget::mapToPanel(const std::weak_ptr<Panel>& weakPanel, const QRectF& rect) const
{
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return QRectF(mapToPanel(weakPanel, rect.topLeft()), t ? t->map2Panel(rect.size()) : rect.size());
}

QPointF ScreenOperateWidget::mapToScreen(const std::weak_ptr<Panel>& weakPanel, const QPointF& point) const
{
    const auto panel = weakPanel.lock();
    const QPointF origin = panel ? panel->getBoundingRect().topLeft() : QPointF();
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return t ? t->map2logic(point - origin) : point - origin;
}

QRectF ScreenOperateWidget::mapToScreen(const std::weak_ptr<Panel>& weakPanel, const QRectF& rect) const
{
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return QRectF(mapToScreen(weakPanel, rect.topLeft()), t ? t->map2logic(rect.size()) : rect.size());
}

void ScreenOperateWidget::connectItemMoving(LayerItemWidget* item, Model::Layer::SceneType type)
{
    // Exactly one moving connection per item, however often it is placed.
    disconnect(item, &LayerItemWidget::moving, this, nullptr);
    connect(item, &LayerItemWidget::moving, this,
            [this, type](LayerItemWidget* it, const QPointF& pos) { layerMoving(it, pos, type); });
}

void ScreenOperateWidget::layerMoving(LayerItemWidget* item, const QPointF& newPos, Model::Layer::SceneType type)
{
    slot_layerMoving(item, newPos, type);
}

void ScreenOperateWidget::mapWidgetRect(const std::weak_ptr<Panel>& weakPanel, LayerItemWidget* item)
{
    const auto panel = weakPanel.lock();
    const auto s = m_screen.lock();
    const auto layer = layerOf(item);
    if (!item || !panel || !layer || !s)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    Tarvik::ScreenControl control(s);
    const QRectF p = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
    const QRectF q = control.getScreenMosaicRect();
    const QPointF origin = panel->getBoundingRect().topLeft();
    if (item->windowRect() == layer->getWindowRect())
        return;
    disconnect(item, &LayerItemWidget::moving, this, nullptr);
    item->resize(t.map2Panel(p.size()));
    item->setPos(origin + t.map2Panel(p.topLeft() - q.topLeft()));
    item->setWindowRect(layer->getWindowRect());
    connectItemMoving(item, layer->getSceneType());
}

bool ScreenOperateWidget::checkScreenComplete()
{
    const auto s = m_screen.lock();
    if (!s)
        return false;
    const bool complete = Tarvik::ScreenControl(s).checkScreenComplete() && s->getScreenRealRect().width() > 0 &&
                          s->getScreenRealRect().height() > 0;
    if (!complete)
        showScreenMessage(tr("screen is not complete , please complete at destation."));
    return complete;
}

void ScreenOperateWidget::deleteScreenMessages()
{
    delete m_pgmMessageLabel;
    m_pgmMessageLabel = nullptr;
    delete m_pvwMessageLabel;
    m_pvwMessageLabel = nullptr;
}

void ScreenOperateWidget::showScreenMessage(const QString& text)
{
    deleteScreenMessages();
    const auto make = [&text](QGraphicsView* view) {
        auto* label = new QLabel(text, view);
        label->move(0, 0);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->resize(view->width() - 20, view->height());
        label->show();
        return label;
    };
    m_pvwMessageLabel = make(ui->PVM);
    m_pgmMessageLabel = make(ui->PGM);
}

void ScreenOperateWidget::centerViews()
{
    if (ui->PVM->isVisible())
        centerPVWView();
    if (ui->PGM->isVisible())
        centerPGMView();
}

namespace {
void centreBars(QGraphicsView* view)
{
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue((bar->maximum() + bar->minimum()) / 2);
}
} // namespace

void ScreenOperateWidget::centerPGMView()
{
    centreBars(ui->PGM);
    connectRangeChanges();
}

void ScreenOperateWidget::centerPVWView()
{
    centreBars(ui->PVM);
    connectRangeChanges();
}

void ScreenOperateWidget::updatePGMFrozenMask()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    if (s->isPGMFrozen()) {
        if (!m_pgmFrozenMask) {
            m_pgmFrozenMask = new QLabel(ui->PGM);
            m_pgmFrozenMask->setProperty("pgmFrozenMask", true);
            auto* picture = new QLabel(m_pgmFrozenMask);
            picture->setProperty("pgmFrozenMaskPic", true);
            picture->setFixedSize(50, 56);
            picture->move(16, 16);
        }
        m_pgmFrozenMask->setFixedSize(ui->PGM->rect().size());
        m_pgmFrozenMask->move(ui->PGM->rect().topLeft());
        m_pgmFrozenMask->show();
    } else {
        ui->PGM->setForegroundBrush(Qt::NoBrush);
        delete m_pgmFrozenMask;
        m_pgmFrozenMask = nullptr;
    }
    deselectPanel(m_pgmPanel);
}

void ScreenOperateWidget::deselectPanel(const std::weak_ptr<Panel>& weakPanel)
{
    const auto panel = weakPanel.lock();
    const auto s = m_screen.lock();
    if (!panel || !s)
        return;
    for (LayerItemWidget* item : panel->getItems())
        item->setSelected(false);
    if (ImageItem* bkg = findBKGItem(panel))
        bkg->setSelected(false);
    if (ImageItem* logo = findLogoItem(panel))
        logo->setSelected(false);
    Layer::SceneType type;
    if (panel == m_pvwPanel)
        type = Layer::PVWScene;
    else if (panel == m_pgmPanel)
        type = Layer::PGMScene;
    else
        return;
    auto* hub = Model::object_brige::instance();
    for (const auto& layer : hub->selectedLayer(s))
        if (layer && layer->getSceneType() == type)
            hub->removeSelectedLayer(layer, s);
}

LayerItemWidget* ScreenOperateWidget::findLayerItem(const std::weak_ptr<Panel>& weakPanel,
                                                    const std::weak_ptr<Model::Layer>& weakLayer) const
{
    const auto panel = weakPanel.lock();
    const auto layer = weakLayer.lock();
    if (!panel || !layer)
        return nullptr;
    for (LayerItemWidget* item : panel->getItems())
        if (layerOf(item) == layer)
            return item;
    return nullptr;
}

LayerItemWidget* ScreenOperateWidget::findPGMItemByKeyNo(const std::weak_ptr<Model::Layer>& weakLayer) const
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pgmPanel)
        return nullptr;
    for (LayerItemWidget* item : m_pgmPanel->getItems()) {
        const QVariant key = item->property("PGMPtr");
        if (key.isValid() && key.toUInt() == uint(layer->getKeyNo()))
            return item;
    }
    return nullptr;
}

namespace {
ImageItem* pictureOfType(const std::shared_ptr<Fenwald::Panel<2>>& panel, int type)
{
    if (!panel)
        return nullptr;
    for (QGraphicsItem* item : panel->getItems(Fenwald::ImageItemType)) {
        auto* image = static_cast<ImageItem*>(item);
        const auto material = image->property("shadowPtr").value<Model::weak_materail>().lock();
        if (material && int(material->getType()) == type)
            return image;
    }
    return nullptr;
}
} // namespace

ImageItem* ScreenOperateWidget::findBKGItem(const std::weak_ptr<Panel>& panel) const
{
    return pictureOfType(panel.lock(), 0);
}

ImageItem* ScreenOperateWidget::findLogoItem(const std::weak_ptr<Panel>& panel) const
{
    return pictureOfType(panel.lock(), 1);
}

QList<BoundingRectItem*> ScreenOperateWidget::outputRectItems(const std::weak_ptr<Panel>& weakPanel) const
{
    QList<BoundingRectItem*> result;
    const auto panel = weakPanel.lock();
    if (!panel)
        return result;
    for (QGraphicsItem* item : panel->m_scene->items(Qt::AscendingOrder))
        if (item->type() == Fenwald::BoundingRectItemType && !item->parentItem())
            result.append(static_cast<BoundingRectItem*>(item));
    return result;
}

QList<BoundingRectItem*> ScreenOperateWidget::layoutItemsIn(const std::weak_ptr<Panel>& weakPanel,
                                                             const QRectF& rect) const
{
    QList<BoundingRectItem*> result;
    const auto panel = weakPanel.lock();
    if (!panel)
        return result;
    for (QGraphicsItem* item : panel->m_scene->items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() != Fenwald::BoundingRectItemType)
            continue;
        auto* rectItem = static_cast<BoundingRectItem*>(item);
        if (rectItem->property("islayout").toBool())
            result.append(rectItem);
    }
    return result;
}

QList<LayerItemWidget*> ScreenOperateWidget::selectedLayerItems() const
{
    QList<LayerItemWidget*> result;
    for (const auto& panel : {m_pvwPanel, m_pgmPanel}) {
        if (!panel)
            continue;
        for (LayerItemWidget* item : panel->getItems())
            if (item->isSelected())
                result.append(item);
    }
    return result;
}

void ScreenOperateWidget::setPVWOutputRectsInvalid(bool invalid)
{
    for (BoundingRectItem* item : outputRectItems(m_pvwPanel))
        item->setInvalidFlag(invalid);
}

void ScreenOperateWidget::followLayerSide(int sceneType)
{
    const auto s = m_screen.lock();
    if (!s || Model::object_brige::instance()->activeScreen() != s)
        return;
    if (sceneType == Layer::PVWScene && int(s->getOperationTarget()) != 1) {
        clearFocusState(PGM);
        setFocusWindow(PVW);
    } else if (sceneType == Layer::PGMScene && int(s->getOperationTarget()) != 0) {
        clearFocusState(PVW);
        setFocusWindow(PGM);
    }
}

// --- Layer items, BKG and logo ---------------------------------------------------------------

LayerItemWidget* ScreenOperateWidget::addLayer(const std::weak_ptr<Panel>& weakPanel,
                                               const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto panel = weakPanel.lock();
    const auto layer = weakLayer.lock();
    if (!panel || !layer)
        return nullptr;
    if (findLayerItem(panel, layer)) {
        qWarning() << "cur layeritem is already exist" << layer->getName() << layer->getKeyNo();
        return nullptr;
    }
    LayerItemWidget* item = panel->addItem();
    item->setProperty("DataPtr", QVariant::fromValue(layer));
    item->setLayerKeyNo(layer->getUniqueNo());
    if (const auto manager = m_videoManager.lock()) {
        item->setReadInputVideoFrameCallback(
            [manager](uint no, QImage& frame) { return manager->getLayerVideoFrame(no, frame); });
        disconnect(manager.get(), &Model::LayerVideoManager::layerVideoRenderFinished, item,
                   &LayerItemWidget::layerVideoRenderFinish);
        connect(manager.get(), &Model::LayerVideoManager::layerVideoRenderFinished, item,
                &LayerItemWidget::layerVideoRenderFinish);
        manager->setRenderEnable(true);
    }
    updateWidget(panel, item, layer);
    item->refreshLayerVideo();
    return item;
}

void ScreenOperateWidget::updateLayerBorder(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                            Model::sLayerVideoConfig* record)
{
    if (!layer || !record || !item)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    QSizeF border = t.map2Panel(QSizeF(layer->getBorderWidth(), layer->getBorderHeight()));
    border = QSizeF(qMax(2.0, border.width()), qMax(2.0, border.height()));
    record->borderColor = layer->getBorderColor();
    record->borderSize = border.toSize();
    const int type = int(layer->getBorderType());
    record->borderType = (type >= 1 && type <= 3) ? type : 0;
    item->setMiniumSize(t.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
}

void ScreenOperateWidget::updateLayerWidgetByInput(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                                   Model::sLayerVideoConfig* record, const Model::weak_RInput& ref)
{
    if (!item || !layer || !record)
        return;
    const auto input = ref.lock();
    if (!input) {
        record->clearInput();
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        item->setLayerInputSource(QString());
        return;
    }
    if (input->getIsOnline()) {
        item->setProperty("inputPtr", QVariant::fromValue<void*>(input.get()));
        item->setShowImageEnable(true);
        record->inputImage = input->getPixmap();
    } else {
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        record->inputImage = QImage(2, 2, QImage::Format_ARGB32);
    }
    const QSize frame = input->isActive() ? input->getActualFrameRate() : input->getFrameRate();
    QRectF crop(input->getIntercept());
    crop.setWidth(qMin(crop.width(), qreal(frame.width())));
    crop.setHeight(qMin(crop.height(), qreal(frame.height())));
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    item->setMiniumSize(t.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
    item->setLayerInputSource(input->getName());
    record->sourceType = 1;
    record->inputKeyNo = input->getKeyNo();
    record->inputName = input->getName();
    record->inputFrameSize = frame;
    record->cropEnabled = input->getInterceptEnable();
    record->cropRect = crop.toRect();
}

void ScreenOperateWidget::updateLayerMirror(const std::shared_ptr<Model::Layer>& layer,
                                            Model::sLayerVideoConfig* record)
{
    if (!layer || !record)
        return;
    const bool h = layer->getHoriImageEnabled();
    const bool v = layer->getVertImageEnabled();
    record->mirror = h && v ? 3 : h ? 1 : v ? 2 : 0;
}

void ScreenOperateWidget::updateLayerMask(const std::shared_ptr<Model::Layer>& layer, LayerItemWidget* item,
                                          Model::sLayerVideoConfig* record)
{
    if (!layer || !record || !item)
        return;
    static const char* const shapes[] = {":/shape/heart.png",   ":/shape/star.png",    ":/shape/round.png",
                                         ":/shape/moon.png",    ":/shape/ellipse.png", ":/shape/diamond.png"};
    QString path;
    const int shape = layer->getShape();
    if (layer->getShapeEnable() && shape >= 0 && shape <= 5 && QFile::exists(QLatin1String(shapes[shape])))
        path = QLatin1String(shapes[shape]);
    record->maskShapePath = path;
    item->setAlpahMapFile(path);
}

void ScreenOperateWidget::updateWidget(const std::weak_ptr<Panel>& panel, LayerItemWidget* item,
                                       const std::weak_ptr<Model::Layer>& weakLayer)
{
    const auto s = m_screen.lock();
    const auto layer = weakLayer.lock();
    if (!s || !layer || !item)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    const auto manager = m_videoManager.lock();
    Model::sLayerVideoConfig record;
    if (!manager || !manager->findLayerVideoConfig(layer->getUniqueNo(), &record))
        record.layerNo = layer->getUniqueNo();
    updateLayerBorder(layer, item, &record);

    const auto source = layer->getLayerSource();
    const auto device = s->getParent();
    if (source.first == Layer::InputSource && device) {
        const Model::weak_RInput input = device->findInput(source.second);
        updateLayerWidgetByInput(layer, item, &record, input);
        Helpers::fillVideoConfigFromInput(layer, item, &record, input);
    } else {
        item->setProperty("inputPtr", QVariant());
        item->setShowImageEnable(false);
        item->setLayerInputSource(QString());
        record.clearInput();
    }
    updateLayerMirror(layer, &record);
    record.reverse = layer->getReverseEnabled();
    record.mono = layer->getMonoEnabled();

    static const char* const capacities[] = {"SL", "DL", "4K"};
    const int capacity = int(layer->getCapacity());
    if (capacity >= 0 && capacity <= 2)
        record.capacityText = QLatin1String(capacities[capacity]);
    item->setLayerCapacity(record.capacityText);
    record.typeLetter = layer->getEnumType() == Layer::MixLayer ? QStringLiteral("M") : QStringLiteral("S");

    record.layerColor = layer->getLayerColor();
    record.defaultColor = layer->getDefaultColor();
    item->setLayerDefaultColor(layer->getDefaultColor());
    if (layer->getLock())
        item->keepRatio(true, layer->getZoom());
    else
        item->keepRatio(false, 1.0);
    item->setZValue(layer->getZOrder());
    const QRect real = s->getScreenRealRect();
    item->setMaxSize(t.map2Panel(QSizeF(qRound(3.0 * real.width()), qRound(3.0 * real.height()))));
    updateLayerMask(layer, item, &record);
    mapWidgetRect(panel, item);
    item->setBackground(layer->getBackgroundEnable());
    record.background = layer->getBackgroundEnable();

    record.maskEnabled = layer->getMaskEnable();
    const QRect mask = layer->getMaskRect();
    const QPair<double, double> rate = Tarvik::ScreenControl(s).getPhysicalMosaicSizeRate();
    record.maskTop = t.map2PanelY(qRound(mask.top() * rate.second));
    record.maskBottom = t.map2PanelY(qRound(mask.bottom() * rate.second));
    record.maskLeft = t.map2PanelX(qRound(mask.left() * rate.first));
    record.maskRight = t.map2PanelX(qRound(mask.right() * rate.first));
    item->setPGMEditEnable(s->getPGMEditEnable());
    record.itemRect = item->boundingRect();
    if (!(record.itemRect.width() > 0) || !(record.itemRect.height() > 0))
        qWarning() << "The layer " << record.layerNo << "bounding rect is invalid!";
    if (manager)
        manager->setLayerVideoConfig(layer->getUniqueNo(), record);
    item->update();
}

void ScreenOperateWidget::updateWidgetByOnlineState(LayerItemWidget* item)
{
    if (!item)
        return;
    const auto s = m_screen.lock();
    const auto layer = layerOf(item);
    const auto device = s ? s->getParent() : nullptr;
    if (!layer || !device || layer->getLayerSource().first != Layer::InputSource)
        return;
    const auto manager = m_videoManager.lock();
    Model::sLayerVideoConfig record;
    if (!manager || !manager->findLayerVideoConfig(layer->getUniqueNo(), &record))
        record.layerNo = layer->getUniqueNo();
    updateLayerWidgetByInput(layer, item, &record, device->findInput(layer->getLayerSource().second));
    if (!(record.itemRect.width() > 0) || !(record.itemRect.height() > 0))
        qWarning() << "The layer " << record.layerNo << "bounding rect is invalid!";
    if (manager)
        manager->setLayerVideoConfig(layer->getUniqueNo(), record);
    item->update();
}

void ScreenOperateWidget::updatePGM()
{
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem = nullptr;
    }
    if (m_pgmPanel)
        m_pgmPanel->clear(false);
    if (m_screen.expired())
        return;
    loadPGMLayers();
    updatePGMBKG();
    updatePGMLogo();
    ui->PGM->viewport()->update();
}

void ScreenOperateWidget::updatePVW()
{
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem = nullptr;
    }
    if (m_pvwPanel)
        m_pvwPanel->clear(false);
    if (m_screen.expired())
        return;
    loadPVWLayers();
    updatePVWBKG();
    updatePVWLogo();
    ui->PVM->viewport()->update();
}

void ScreenOperateWidget::loadPGMLayers()
{
    const auto s = m_screen.lock();
    if (!s || !m_pgmPanel)
        return;
    auto pairs = s->getPGMLayers();
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first->getZOrder() < b.first->getZOrder(); });
    for (const auto& entry : pairs)
        addPGMLayerItem(entry.first, entry.second);
    if (s->getPGMEditEnable()) {
        for (const auto& layer : Model::object_brige::instance()->selectedLayer(s))
            if (LayerItemWidget* item = findLayerItem(m_pgmPanel, layer))
                item->setSelected(true);
    }
    updateResourceState(PGM, false);
}

void ScreenOperateWidget::loadPVWLayers()
{
    const auto s = m_screen.lock();
    if (!s || !m_pvwPanel)
        return;
    for (const auto& layer : sortedByZ(s->getPVWLayers()))
        addPVWLayerItem(layer);
    for (const auto& layer : Model::object_brige::instance()->selectedLayer(s))
        if (LayerItemWidget* item = findLayerItem(m_pvwPanel, layer))
            item->setSelected(true);
    updateResourceState(PVW, false);
}

void ScreenOperateWidget::updatePGMBKG()
{
    updateBKG(true);
}

void ScreenOperateWidget::updatePVWBKG()
{
    updateBKG(false);
}

void ScreenOperateWidget::updateBKG(bool pgm)
{
    const auto s = m_screen.lock();
    const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
    if (!s)
        return;
    if (!panel) {
        qDebug() << (pgm ? "update PGM BKG failed, as PGM is nullptr." : "update PVW BKG failed, as PVM is nullptr.");
        return;
    }
    ImageItem* item = findBKGItem(panel);
    const Model::weak_materail ref = pgm ? s->getPGMBKG() : s->getPVWBKG();
    const auto material = ref.lock();
    const QRectF area = panel->getBoundingRect();
    const QSize screenSize = s->getScreenRealRect().size();
    if (!item && !material) {
        if (!pgm)
            qWarning() << "update PVW BKG failed: model is nullptr.";
        return;
    }
    if (item && material && item->property("shadowPtr").value<Model::weak_materail>().lock() == material) {
        item->setPos(area.topLeft() + QPointF(1, 1));
        item->resize(QSizeF(area.width() - 2, area.height() - 2).toSize());
        item->setVisualAreaSize(screenSize, material->size());
        return;
    }
    if (item) {
        QObject::disconnect(item, nullptr, this, nullptr);
        panel->removeItem(item, false);
        if (!material)
            return;
    }
    const QImage picture = Orvaner::instance()->load(material->thumbKey(), QImage::Format_RGB32).toImage();
    ImageItem* created = panel->createImageItem(picture);
    created->setZValue(8);
    created->setPos(area.topLeft() + QPointF(1, 1));
    created->resize(QSizeF(area.width() - 2, area.height() - 2).toSize());
    created->setVisualAreaSize(screenSize, material->size());
    created->setProperty("shadowPtr", QVariant::fromValue(ref));
    created->update();
    if (pgm) {
        Helpers::applyPGMEditToImageItem(s, created);
        created->setFlag(QGraphicsItem::ItemIsMovable, false);
    } else {
        created->setFlag(QGraphicsItem::ItemIsSelectable, true);
        created->lockCircle(true);
    }
    wirePicture(created, pgm, false);
}

void ScreenOperateWidget::updatePGMLogo()
{
    updateLogo(true);
}

void ScreenOperateWidget::updatePVWLogo()
{
    updateLogo(false);
}

void ScreenOperateWidget::updateLogo(bool pgm)
{
    const auto s = m_screen.lock();
    const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
    if (!s || !panel)
        return;
    if (ImageItem* old = findLogoItem(panel)) {
        QObject::disconnect(old, nullptr, this, nullptr);
        panel->removeItem(old, false);
    }
    const Model::weak_materail ref = pgm ? s->getPGMLogo() : s->getPVWLogo();
    const auto material = ref.lock();
    if (!material)
        return;
    const QImage full = Orvaner::instance()->load(material->imageKey(), QImage::Format_ARGB32).toImage();
    const QImage shown = Orvaner::instance()->load(material->thumbKey(), QImage::Format_ARGB32).toImage();
    const Fenwald::SizeTranslation& t = pgm ? m_pgmTranslation : m_pvwTranslation;
    Tarvik::ScreenControl control(s);
    const QRectF logical(QPointF(pgm ? s->getPGMLogoPos() : s->getPVWLogoPos()), QSizeF(full.size()));
    const QRectF physical = control.mosaicRect2PhysicalRect(logical);
    const QRectF mosaic = control.getScreenMosaicRect();
    const QRectF area = panel->getBoundingRect();
    ImageItem* item = panel->createImageItem(shown);
    item->setZValue(32);
    if (pgm) {
        Helpers::applyPGMEditToImageItem(s, item);
    } else {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    item->setPos(area.topLeft() + t.map2Panel(physical.topLeft() - mosaic.topLeft()));
    item->resize(t.map2Panel(physical.size()).toSize());
    item->setProperty("shadowPtr", QVariant::fromValue(ref));
    if (!pgm)
        item->lockCircle(true);
    wirePicture(item, pgm, true);
}

void ScreenOperateWidget::wirePicture(ImageItem* item, bool pgm, bool logo)
{
    if (logo) {
        connect(item, &ImageItem::closeClicked, this,
                pgm ? &ScreenOperateWidget::slot_LogoClosedPGM : &ScreenOperateWidget::slot_LogoClosed);
        connect(item, &ImageItem::mouseOver, this,
                pgm ? &ScreenOperateWidget::slot_logoMovedPGM : &ScreenOperateWidget::slot_logoMoved);
    } else {
        connect(item, &ImageItem::closeClicked, this,
                pgm ? &ScreenOperateWidget::slot_BKGClosedPGM : &ScreenOperateWidget::slot_BKGClosed);
    }
}

void ScreenOperateWidget::wireCanvasEditing()
{
    connect(ui->toolButton_pgmEdit, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PGMEditToggled,
            Qt::UniqueConnection);
    connect(ui->cboxFollowPreset, &Korvo::Widgets::TouchCheckBox::clicked, this, &ScreenOperateWidget::slot_followPresetClicked,
            Qt::UniqueConnection);
    connect(ui->toolButton_pgmCapture, &QAbstractButton::clicked, this,
            &ScreenOperateWidget::on_toolButton_pgmCapture_clicked, Qt::UniqueConnection);
    connect(ui->toolButton_pgmExpand, &QAbstractButton::toggled, this, &ScreenOperateWidget::slot_PgmExpanding,
            Qt::UniqueConnection);
    connect(ui->toolButton_pvwExpand, &QAbstractButton::toggled, this, &ScreenOperateWidget::slot_PvwExpanding,
            Qt::UniqueConnection);
    if (Core::ICore::instance())
        connect(Core::ICore::instance(), &Core::ICore::updateOperatorProcess, this,
                &ScreenOperateWidget::slotUpdateOperatorProcess, Qt::UniqueConnection);
}

void ScreenOperateWidget::applyPGMEditEnable()
{
    const auto s = m_screen.lock();
    if (!s || !m_pgmPanel)
        return;
    ui->PGM->setAcceptDrops(m_screenComplete && s->getPGMEditEnable());
    for (LayerItemWidget* item : m_pgmPanel->getItems())
        Helpers::applyPGMEditToLayerItem(s, item);
    if (ImageItem* bkg = findBKGItem(m_pgmPanel)) {
        bkg->setSelected(false);
        Helpers::applyPGMEditToImageItem(s, bkg);
        bkg->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
    if (ImageItem* logo = findLogoItem(m_pgmPanel)) {
        logo->setSelected(false);
        Helpers::applyPGMEditToImageItem(s, logo);
    }
}

void ScreenOperateWidget::slot_PGMEditEnableChanged()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const bool enabled = s->getPGMEditEnable();
    {
        const QSignalBlocker blocker(ui->toolButton_pgmEdit);
        ui->toolButton_pgmEdit->setChecked(enabled);
    }
    // PGM layers never stay selected across a change of the switch.
    auto* hub = Model::object_brige::instance();
    for (const auto& layer : hub->selectedLayer(s))
        if (layer->getSceneType() == Layer::PGMScene)
            hub->removeSelectedLayer(layer, s);
    applyPGMEditEnable();
}

// --- Layer item wiring -------------------------------------------------------------------------

void ScreenOperateWidget::disconnectLayerSignals(const std::shared_ptr<Model::Layer>& layer)
{
    if (!layer)
        return;
    QObject::disconnect(layer.get(), nullptr, this, nullptr);
    m_layerConnections.erase(std::remove_if(m_layerConnections.begin(), m_layerConnections.end(),
                                            [&](const LayerConnection& e) {
                                                const auto l = e.layer.lock();
                                                if (l && l != layer)
                                                    return false;
                                                QObject::disconnect(e.connection);
                                                return true;
                                            }),
                             m_layerConnections.end());
}

void ScreenOperateWidget::disconnectAllLayerConnections(int side)
{
    m_layerConnections.erase(std::remove_if(m_layerConnections.begin(), m_layerConnections.end(),
                                            [&](const LayerConnection& e) {
                                                if (side == 0 && e.pgm)
                                                    return false;
                                                if (side == 1 && !e.pgm)
                                                    return false;
                                                QObject::disconnect(e.connection);
                                                return true;
                                            }),
                             m_layerConnections.end());
    // The input-state connections of that side's layers go with the canvas.
    m_inputStateConnections.erase(
        std::remove_if(m_inputStateConnections.begin(), m_inputStateConnections.end(),
                       [&](const Programming::Internal::InputStateConnection& e) {
                           const auto l = e.first.lock();
                           const bool pgm = l && l->getSceneType() == Layer::PGMScene;
                           if (l && side == 0 && pgm)
                               return false;
                           if (l && side == 1 && !pgm)
                               return false;
                           QObject::disconnect(e.second);
                           return true;
                       }),
        m_inputStateConnections.end());
}

void ScreenOperateWidget::connectLayerSignals(const std::shared_ptr<Model::Layer>& layer, bool pgm)
{
    disconnectLayerSignals(layer);
    const std::weak_ptr<Model::Layer> weak = layer;
    const auto changed = [this, weak, pgm] {
        if (pgm)
            slot_PGMLayerChanged(weak);
        else
            slot_PVWLayerChanged(weak);
    };
    // The item is looked up when the signal comes: the layer's item may have been
    // recycled for another layer meanwhile.
    const auto redraw = [this, weak, pgm] {
        const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
        if (LayerItemWidget* item = findLayerItem(panel, weak))
            updateWidget(panel, item, weak);
    };
    Layer* l = layer.get();
    for (auto connection : {connect(l, &Layer::signal_ModelChanged, this, changed),
                            connect(l, &Layer::signal_sourceCropChanged, this, changed),
                            connect(l, &Layer::signal_sourceCropEnabledChanged, this, changed),
                            connect(l, &Layer::signal_BorderChanged, this, redraw),
                            connect(l, &Layer::signal_maskRectChanged, this, redraw),
                            connect(l, &Layer::signal_layerColorChanged, this, redraw)})
        m_layerConnections.push_back({weak, pgm, connection});
}

void ScreenOperateWidget::connectInputState(const Model::weak_RInput& ref, LayerItemWidget* item)
{
    const auto input = ref.lock();
    const auto layer = layerOf(item);
    if (!input || !layer)
        return;
    const std::weak_ptr<Model::Layer> weak = layer;
    const bool pgm = item->dataType() == LayerItemWidget::PGMData;
    const auto connection = connect(input.get(), &Model::IOProperty::signal_stateChanged, this, [this, weak, pgm] {
        if (LayerItemWidget* current = findLayerItem(pgm ? m_pgmPanel : m_pvwPanel, weak))
            updateWidgetByOnlineState(current);
    });
    for (auto& entry : m_inputStateConnections) {
        if (entry.first.lock() == layer) {
            QObject::disconnect(entry.second);
            entry.second = connection;
            return;
        }
    }
    m_inputStateConnections.emplace_back(weak, connection);
}

namespace {
void throttleVideo(const std::weak_ptr<Model::LayerVideoManager>& manager, bool pressed)
{
    Helpers::onLayerItemPressed(manager, pressed,
                                [](int fps) { Korvo::EchoVideo::PixmapReader::instance()->setFPS(fps); });
}
} // namespace

LayerItemWidget* ScreenOperateWidget::addPGMLayerItem(const std::weak_ptr<Model::Layer>& weakLayer, uchar keyNo)
{
    LayerItemWidget* item = addLayer(m_pgmPanel, weakLayer);
    const auto layer = weakLayer.lock();
    if (!item || !layer)
        return nullptr;
    item->setProperty("PGMPtr", int(keyNo));
    item->setDataType(LayerItemWidget::PGMData);
    Helpers::applyPGMEditToLayerItem(m_screen, item);
    connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
    connect(item, &LayerItemWidget::closed, this, &ScreenOperateWidget::slot_itemClosedPGM);
    connect(item, &LayerItemWidget::resized, this, &ScreenOperateWidget::slot_itemResized);
    connect(item, &LayerItemWidget::gestureResized, this, &ScreenOperateWidget::slot_itemGestureResized);
    connect(item, &LayerItemWidget::fullScreen, this, &ScreenOperateWidget::slot_fullscreen);
    connect(item, &LayerItemWidget::lockClicked, this, &ScreenOperateWidget::slot_itemLocked);
    connect(item, &LayerItemWidget::autoFillClicked, this, &ScreenOperateWidget::slot_itemAutoFillClicked);
    connectItemMoving(item, layer->getSceneType());
    connect(item, &LayerItemWidget::resizing, this, &ScreenOperateWidget::slot_itemResizing);
    connect(item, &LayerItemWidget::doubleClicked, this, &ScreenOperateWidget::signal_layerDoubleClicked);
    const auto source = layer->getLayerSource();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (source.first == Layer::InputSource && device)
        connectInputState(device->findInput(source.second), item);
    connectLayerSignals(layer, true);
    connect(item, &LayerItemWidget::mousePressedChanged, this,
            [this](bool pressed) { throttleVideo(m_videoManager, pressed); }, Qt::DirectConnection);
    return item;
}

LayerItemWidget* ScreenOperateWidget::addPVWLayerItem(const std::weak_ptr<Model::Layer>& weakLayer)
{
    LayerItemWidget* item = addLayer(m_pvwPanel, weakLayer);
    const auto layer = weakLayer.lock();
    const auto s = m_screen.lock();
    if (!item || !layer || !s)
        return nullptr;
    connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
    connect(item, &LayerItemWidget::gestureResized, this, &ScreenOperateWidget::slot_itemGestureResized);
    connect(item, &LayerItemWidget::resized, this, &ScreenOperateWidget::slot_itemResized);
    connect(item, &LayerItemWidget::closed, this, &ScreenOperateWidget::slot_itemClosed);
    connect(item, &LayerItemWidget::fullScreen, this, &ScreenOperateWidget::slot_fullscreen);
    connectItemMoving(item, layer->getSceneType());
    connect(item, &LayerItemWidget::resizing, this, &ScreenOperateWidget::slot_itemResizing);
    connect(item, &LayerItemWidget::doubleClicked, this, &ScreenOperateWidget::signal_layerDoubleClicked);
    item->setDataType(LayerItemWidget::PVWData);
    const auto source = layer->getLayerSource();
    if (source.first == Layer::InputSource) {
        item->setMiniumSize(m_pvwTranslation.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
        if (const auto device = Model::object_brige::instance()->activeDevice())
            connectInputState(device->findInput(source.second), item);
    }
    const QRect real = s->getScreenRealRect();
    item->setMaxSize(m_pvwTranslation.map2Panel(QSizeF(qRound(3.0 * real.width()), qRound(3.0 * real.height()))));
    connectLayerSignals(layer, false);
    connect(item, &LayerItemWidget::mousePressedChanged, this,
            [this](bool pressed) { throttleVideo(m_videoManager, pressed); }, Qt::DirectConnection);
    return item;
}

// --- Selection, locking, z-order and model notifications -------------------------------------

void ScreenOperateWidget::slot_itemLocked(LayerItemWidget* item)
{
    const auto layer = layerOf(item);
    if (!layer)
        return;
    Tarvik::LayerParameters map;
    map[Layer::FrozenEnable] = !layer->getFrozenEnable();
    Tarvik::LayerControl(layer).updateLayerData(map, true);
}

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
            return !a->getBackgroundEnable() && a->getZOrder() < b->getZOrder();
        });
        const auto isChosen = [&](size_t i) { return chosen.count(stack[i].get()) > 0; };
        switch (step) {
        case ZUp:
            for (size_t i = stack.size(); i-- > 1;)
                if (isChosen(i - 1) && !isChosen(i))
                    std::swap(stack[i - 1], stack[i]);
            break;
        case ZDown:
            for (size_t i = 1; i < stack.size(); ++i)
                if (isChosen(i) && !isChosen(i - 1) && !stack[i - 1]->getBackgroundEnable())
                    std::swap(stack[i], stack[i - 1]);
            break;
        case ZTop:
            std::stable_partition(stack.begin(), stack.end(), [&](const auto& l) { return !chosen.count(l.get()); });
            break;
        case ZBottom: {
            const auto others =
                std::stable_partition(stack.begin(), stack.end(), [](const auto& l) { return l->getBackgroundEnable(); });
            std::stable_partition(others, stack.end(), [&](const auto& l) { return chosen.count(l.get()) > 0; });
            break;
        }
        }
        bool changed = false;
        for (size_t i = 0; i < stack.size(); ++i) {
            if (stack[i]->getZOrder() == int(i))
                continue;
            Tarvik::LayerParameters map;
            map[Layer::ZOrder] = int(i);
            Tarvik::LayerControl(stack[i]).updateLayerData(map, false);
            changed = true;
        }
        if (changed) {
            Tarvik::ScreenParameters map;
            map[pgm ? Model::Screen::PGMZOrder : Model::Screen::PVWZOrder] = s->getKeyNo();
            Tarvik::ScreenControl(s).updateModelData(map, true);
        }
    }
}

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
    for (const auto& panel : {m_pvwPanel, m_pgmPanel}) {
        if (ImageItem* bkg = findBKGItem(panel))
            bkg->setSelected(false);
        if (ImageItem* logo = findLogoItem(panel))
            logo->setSelected(false);
    }
}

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
    addPGMLayerItem(bound, other ? other->getKeyNo() : bound->getKeyNo());
    followLayerSide(Layer::PGMScene);
}

void ScreenOperateWidget::slot_PVWRemoved(std::shared_ptr<Model::Layer> layer)
{
    if (!layer)
        return;
    if (LayerItemWidget* item = findLayerItem(m_pvwPanel, layer)) {
        QObject::disconnect(item, nullptr, this, nullptr);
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

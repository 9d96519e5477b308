/*
 * Shows one AUX screen as two stacked sides, PGM and PVW, each a header above a graphics view with
 * its own scene. The screen's outputs and layers are drawn scaled to the view: a resize recomputes
 * the scale, rebuilds the output rectangles and places the layer items again, while the model's
 * bind and remove signals add and drop items. Focus on one side makes it the screen's operation
 * target and clears the other side's selection. The screen is held weakly, so methods that read it
 * lock it first and do nothing once it is gone.
 */
#include "screenoperatewidget.h"

#include "auxgraphics.h"

#include <fenwald/boundingrectitem.h>
#include <korvoutils/icon.h>
#include <korvowidgets/touchcheckbox.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/resourcechecks.h>

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Dovrin {
namespace Internal {

namespace {
QIcon themed(const char* name)
{
    return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString());
}
} // namespace

// The order matters: setupUi creates the widgets used below, and each scene has to be set on its
// view before initOutputRects, which fetches it back from the view.
ScreenOperateWidget::ScreenOperateWidget(const std::weak_ptr<Model::AuxScreen>& screen, QWidget* parent)
    : QFrame(parent)
    , m_auxScreen(screen)
{
    setupUi();
    setFocusPolicy(Qt::ClickFocus);
    m_lock->hide();
    m_pgmView->setAcceptDrops(true);
    m_pvwView->setAcceptDrops(true);
    setAcceptDrops(true);
    m_pgmView->installEventFilter(this);
    m_pvwView->installEventFilter(this);
    // A 1:1 scale stands in until initOutputRects can work out the real one, which needs a view
    // and a screen with a size.
    m_pgmTranslation.setPixelX(1, 1);
    m_pgmTranslation.setPixelY(1, 1);
    m_pvwTranslation.setPixelX(1, 1);
    m_pvwTranslation.setPixelY(1, 1);
    // Registered under this name so that the type can travel through queued signal connections.
    qRegisterMetaType<std::weak_ptr<Model::AuxLayer>>("std::weak_ptr<Model::AuxLayer>");
    for (QLabel* label : {m_resourcePGM, m_resourcePVW}) {
        label->setText(tr("Resource exceeded, please remove some layers"));
        label->hide();
    }
    if (const auto aux = m_auxScreen.lock())
        m_screenName = aux->getName();
    m_labelScreen->hide();
    initScene(m_pgmScene, m_pgmView, 0);
    initOutputRects(m_pgmView);
    initScene(m_pvwScene, m_pvwView, 1);
    initOutputRects(m_pvwView);
    connectAuxScreen();
    // Connected after setupUi has checked both buttons, so the initial state does not run the
    // expanding slots.
    connect(m_pgmExpand, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PgmExpanding);
    connect(m_pvwExpand, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PvwExpanding);
    m_pgmExpand->setIcon(themed("layer_shrink"));
    m_pvwExpand->setIcon(themed("layer_shrink"));
    // The state is loaded before the connection below, so opening the panel sends no change to the
    // device.
    if (const auto aux = m_auxScreen.lock())
        m_follow->setChecked(aux->getFollowedPreset());
    connect(m_follow, &Korvo::Widgets::TouchCheckBox::clicked, this, &ScreenOperateWidget::slot_followPresetClicked);
    m_followText = tr("Follow preset");
    m_follow->setLayoutDirection(QBoxLayout::RightToLeft);
    // The header filters report width changes, on which fitPgmHeader shares out the space again.
    m_framePGMHead->installEventFilter(this);
    m_framePVWHead->installEventFilter(this);
    fitPgmHeader();
}

ScreenOperateWidget::~ScreenOperateWidget()
{
    // Ends the scroll coupling between the views. The loop then cuts what is left on the scroll
    // bars, the rangeChanged links from centerView, so that detaching a scene cannot call back
    // into a half-destroyed panel.
    setScrollLock(false);
    for (QGraphicsView* view : {static_cast<QGraphicsView*>(m_pgmView), static_cast<QGraphicsView*>(m_pvwView)}) {
        disconnect(view->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(view->verticalScrollBar(), nullptr, this, nullptr);
        view->setScene(nullptr);
    }
    // The scenes were made without a parent and belong to this panel; they go after the views have
    // let go of them.
    delete m_pgmScene;
    delete m_pvwScene;
}

void ScreenOperateWidget::setupUi()
{
    setObjectName(QStringLiteral("ScreenOperateWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one side and stores its widgets through the reference parameters. It returns the
    // header's row, already holding the title and the resource label, so that the caller can
    // append what differs between PGM and PVW.
    auto makeSide = [this, layout](QFrame*& frame, QFrame*& head, QLabel*& title, QLabel*& resource,
                                   AuxGraphicsView*& view, const char* name, const char* viewName) {
        frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("frame%1").arg(QLatin1String(name)));
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        frame->setMinimumWidth(28);
        auto* box = new QVBoxLayout(frame);
        box->setSpacing(0);
        box->setContentsMargins(0, 0, 0, 0);
        head = new QFrame(frame);
        head->setObjectName(QStringLiteral("frame%1Head").arg(QLatin1String(name)));
        head->setFixedHeight(28);
        head->setFrameShape(QFrame::StyledPanel);
        head->setFrameShadow(QFrame::Raised);
        auto* row = new QHBoxLayout(head);
        row->setSpacing(4);
        row->setContentsMargins(10, 0, 0, 0);
        title = new QLabel(QLatin1String(name), head);
        title->setObjectName(QStringLiteral("label%1").arg(QLatin1String(name)));
        title->setMaximumHeight(20);
        title->setStyleSheet(QStringLiteral("QLabel{ \n\tfont-size:14px; \n\tcolor: #dcdcdc;\n\tbackground-color: transparent;\n}"));
        resource = new QLabel(head);
        resource->setObjectName(QStringLiteral("label_ResourceOut%1").arg(QLatin1String(name)));
        resource->setMaximumHeight(20);
        resource->setStyleSheet(QStringLiteral("QLabel {border: 1px solid white;}"));
        row->addWidget(title);
        row->addWidget(resource);
        view = new AuxGraphicsView(frame);
        view->setObjectName(QLatin1String(viewName));
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        view->setMinimumSize(0, 0);
        box->addWidget(head);
        box->addWidget(view);
        // Equal stretch gives both sides the same share of the height until updateStretch changes
        // it.
        layout->addWidget(frame, 1);
        return row;
    };
    QHBoxLayout* pgmRow = makeSide(m_framePGM, m_framePGMHead, m_labelPGM, m_resourcePGM, m_pgmView, "PGM", "PGM");
    pgmRow->addStretch();
    m_labelScreen = new QLabel(m_framePGMHead);
    m_labelScreen->setObjectName(QStringLiteral("labelScreen"));
    m_labelScreen->setMaximumHeight(20);
    m_labelScreen->setStyleSheet(
        QStringLiteral("QLabel{ \n\tfont: 75 12pt Arial; \n\tcolor: #dcdcdc;\n\tbackground-color: transparent;\n}\n\n"
                       "QLabel[focused=true]{ \n\tfont: 75 12pt Arial; \n\tcolor: black;\n\tbackground-color: "
                       "transparent;\n}"));
    pgmRow->addWidget(m_labelScreen);
    pgmRow->addStretch();
    m_follow = new Korvo::Widgets::TouchCheckBox(m_framePGMHead);
    m_follow->setObjectName(QStringLiteral("cboxFollowPreset"));
    m_follow->setMinimumHeight(28);
    // The header's contents are fitted to its width, so its layout must not hold it wide.
    m_framePGMHead->setMinimumWidth(28);
    // One pixel rather than zero: at zero the layout goes back to the label's minimum size hint,
    // which grows with the text.
    m_labelScreen->setMinimumWidth(1);
    pgmRow->addWidget(m_follow);
    m_pgmExpand = new QToolButton(m_framePGMHead);
    m_pgmExpand->setObjectName(QStringLiteral("toolButton_pgmExpand"));
    m_pgmExpand->setFixedSize(32, 28);
    // Checked stands for an open view, unchecked for a collapsed one.
    m_pgmExpand->setCheckable(true);
    m_pgmExpand->setChecked(true);
    pgmRow->addWidget(m_pgmExpand);
    m_lock = new QToolButton(m_framePGMHead);
    m_lock->setObjectName(QStringLiteral("buttonLockPGM"));
    m_lock->setCheckable(true);
    m_lock->setChecked(true);
    pgmRow->addWidget(m_lock);

    QHBoxLayout* pvwRow = makeSide(m_framePVW, m_framePVWHead, m_labelPVW, m_resourcePVW, m_pvwView, "PVW", "PVM");
    pvwRow->addStretch();
    m_labelCaption2 = new QLabel(m_framePVWHead);
    m_labelCaption2->setObjectName(QStringLiteral("labelCaption2"));
    pvwRow->addWidget(m_labelCaption2);
    pvwRow->addStretch();
    m_pvwExpand = new QToolButton(m_framePVWHead);
    m_pvwExpand->setObjectName(QStringLiteral("toolButton_pvwExpand"));
    m_pvwExpand->setFixedSize(32, 28);
    m_pvwExpand->setCheckable(true);
    m_pvwExpand->setChecked(true);
    pvwRow->addWidget(m_pvwExpand);
}

// Kind 0 is the PGM side and any other value the PVW side. The scene is made only if the pointer
// is still null, and its focus signal is connected just then, so calling this again refills the
// scene without doubling the connection.
void ScreenOperateWidget::initScene(AuxGraphicsScene*& scene, AuxGraphicsView* view, int kind)
{
    if (!scene) {
        scene = new AuxGraphicsScene(nullptr);
        if (kind == 0)
            connect(scene, &AuxGraphicsScene::focusChanged, this, &ScreenOperateWidget::slot_PGMfocusChanged);
        else
            connect(scene, &AuxGraphicsScene::focusChanged, this, &ScreenOperateWidget::slot_PVWfocusChanged);
    }
    scene->clearAll();
    view->setScene(scene);
    // The screen and the type are set before initAuxGraphicsItem, which takes no arguments and
    // depends on what the scene already holds.
    scene->setAuxScreen(m_auxScreen);
    scene->setSceneType(kind);
    scene->initAuxGraphicsItem();
    // Updates the warning label without emitting signal_resourceChanged, as this is a fill and not
    // a change by the user.
    checkResources(kind == 0 ? PGM : PVW, false);
}

void ScreenOperateWidget::connectAuxScreen()
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    // Dropping the old links first keeps each signal connected once if this runs again. PGM and
    // PVW share their slots, which tell the sides apart by the layer's scene type.
    disconnect(aux.get(), nullptr, this, nullptr);
    connect(aux.get(), &Model::AuxScreen::signal_PVWBind, this, &ScreenOperateWidget::slot_layerBinded);
    connect(aux.get(), &Model::AuxScreen::signal_PGMBind, this, &ScreenOperateWidget::slot_layerBinded);
    connect(aux.get(), &Model::AuxScreen::signal_PVWRemoved, this, &ScreenOperateWidget::slot_layerUnbinded);
    connect(aux.get(), &Model::AuxScreen::signal_PGMRemoved, this, &ScreenOperateWidget::slot_layerUnbinded);
}

// Fits the screen's mosaic into 80% of the view's width and 90% of its height, keeping the aspect
// ratio. The default QSizeF returned on failure is invalid, and initOutputRects tests for that.
QSizeF ScreenOperateWidget::getScreenBoundSize(const QSize& viewSize) const
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return QSizeF();
    const QSizeF screen = aux->getScreenMosaicRect().size();
    // A screen without size cannot be fitted: no division by zero.
    if (screen.width() <= 0 || screen.height() <= 0) {
        qWarning() << "screen size error, screen size is " << screen;
        return QSizeF();
    }
    const double w = viewSize.width();
    const double h = viewSize.height();
    const double r = screen.width() / screen.height();
    double width = 0.8 * w;
    double height = width / r;
    // Width leads unless the height gets too large. For a 2000 x 1000 screen, r is 2: a 1000 x 500
    // view gives 800 x 400, which is within 450 and stays. A 1000 x 400 view also gives 800 x 400,
    // but the limit is 360, so the result becomes 720 x 360.
    if (0.9 * h < height) {
        height = 0.9 * h;
        width = r * height;
    }
    return QSizeF(width, height);
}

// Recomputes one side's scale and redraws its output rectangles. It runs at construction, on each
// resize of the view and when the PGM view is opened again, so it has to replace earlier results
// rather than add to them.
void ScreenOperateWidget::initOutputRects(QGraphicsView* view)
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    // A screen without outputs has nothing to draw on: both sides get the notice and refuse drops,
    // whichever view was passed in.
    if (aux->getOutputs().isEmpty()) {
        showScreenIncomplete(tr("screen is not complete , please complete at destation."));
        m_pgmView->setAcceptDrops(false);
        m_pvwView->setAcceptDrops(false);
        m_dropsRefused = true;
        return;
    }
    // With no usable size, the previous scale and rectangles stay as they are.
    const QSizeF bound = getScreenBoundSize(view->size());
    if (!bound.isValid() || bound.isEmpty())
        return;
    const int W = int(bound.width());
    const int H = int(bound.height());
    const QRect screenRect = aux->getScreenMosaicRect();
    // Takes the scale for a view that is neither side, so that the stored translations are not
    // overwritten.
    Fenwald::SizeTranslation fresh;
    Fenwald::SizeTranslation* translation = &fresh;
    if (view == m_pvwView)
        translation = &m_pvwTranslation;
    else if (view == m_pgmView)
        translation = &m_pgmTranslation;
    else
        qWarning() << "Unknown pGraphicsView";
    // Written into the member for this side, because updateWidget reads the same translation when
    // it places the layers at the end.
    translation->setPixelX(screenRect.width(), bound.width());
    translation->setPixelY(screenRect.height(), bound.height());
    auto* scene = qobject_cast<AuxGraphicsScene*>(view->scene());
    if (!scene)
        return;
    scene->clearOutputRects();
    // The screen takes the middle cell of a 9 x 9 grid, which leaves room to scroll on all sides.
    // With W = 720 the scene runs from x = -2880 to 3600 and its middle is 360, the middle of the
    // screen; centerView relies on this.
    scene->setSceneRect(-4 * W, -4 * H, 9 * W, 9 * H);
    QRectF all;
    for (const auto& output : aux->getOutputs()) {
        const QRect o = aux->getOutputRect(output);
        const QRectF r(translation->map2PanelX(o.x()), translation->map2PanelY(o.y()),
                       translation->map2PanelX(o.width()), translation->map2PanelY(o.height()));
        if (!r.isValid())
            qWarning() << "output size error, output mosaic rect, screenRect, ui rect are" << o << screenRect << r;
        all |= r;
        Fenwald::BoundingRectItem* item = scene->addOutputRect(r);
        // An output that has expired is treated like one that is offline: it keeps its rectangle
        // but shows the tip, and its caption is empty.
        const auto out = output.lock();
        item->setCaption(out ? out->getName() : QString());
        item->setProperty("output", QVariant::fromValue(output));
        item->boundingLineDash(false);
        item->setGrid(1, 1);
        const bool online = out && out->getIsOnline();
        const QString tip = tr("The output card has been removed");
        item->setShowTipsEnable(!online);
        item->setTips(tip);
        item->setToolTip(online ? QString() : tip);
        item->setColor(QColor(54, 55, 62, 178));
    }
    scene->setOutputRect(all);
    // The scale may have changed, so the layers are placed again to stay aligned with the outputs.
    for (AuxItemGraphicsItem* item : scene->auxItems())
        updateWidget(item);
}

// Copies a layer's name, position and size from the model to its item. The layer is looked up by
// key and scene type, since the two sides are kept apart; if it is no longer found, the item is
// left as it is.
void ScreenOperateWidget::updateWidget(AuxItemGraphicsItem* item)
{
    const auto aux = m_auxScreen.lock();
    if (!item || !aux)
        return;
    const auto layer = aux->findLayer(item->getKeyNo(), Model::AuxLayer::SceneType(item->getSceneType()));
    if (!layer)
        return;
    item->setName(layer->getName());
    Fenwald::SizeTranslation fresh;
    const Fenwald::SizeTranslation* translation = &fresh;
    if (item->getSceneType() == Model::AuxLayer::PVWScene)
        translation = &m_pvwTranslation;
    else if (item->getSceneType() == Model::AuxLayer::PGMScene)
        translation = &m_pgmTranslation;
    else
        qWarning() << "Invalid layer type.";
    // The window rectangle is in the screen's coordinates and has to go through the translation of
    // the item's own side, because the two views can differ in size.
    const QRect w = layer->getWindowRect();
    item->setPos(translation->map2Panel(QPointF(w.topLeft())));
    item->setSize(translation->map2Panel(QSizeF(w.size())).toSize());
    item->updatePicture();
}

void ScreenOperateWidget::slot_layerBinded(std::weak_ptr<Model::AuxLayer> weak)
{
    const auto layer = weak.lock();
    const auto aux = m_auxScreen.lock();
    if (!layer || !aux)
        return;
    // The AUX screen binds the layer before it tells the panel, so the check counts the
    // layers bound there, the new one among them, rather than adding it once more.
    bool exceeded = false;
    // One output over its limit is enough for the warning, so the search stops at the first.
    for (const auto& output : aux->getOutputs())
        if (!CheckOperationResources(m_auxScreen, output, layer->getSceneType())) {
            exceeded = true;
            break;
        }
    if (layer->getSceneType() == Model::AuxLayer::PVWScene) {
        m_pvwScene->addAuxItem(layer);
        // Set in both directions: a bind that passes the check also hides a warning left from
        // before.
        m_resourcePVW->setVisible(exceeded);
    } else if (layer->getSceneType() == Model::AuxLayer::PGMScene) {
        m_pgmScene->addAuxItem(layer);
        m_resourcePGM->setVisible(exceeded);
    }
}

// The layer arrives as a shared pointer, which keeps it alive while its item is taken out. The
// resources are checked afterwards, and listeners are told through signal_resourceChanged.
void ScreenOperateWidget::slot_layerUnbinded(std::shared_ptr<Model::AuxLayer> layer)
{
    if (!layer)
        return;
    if (layer->getSceneType() == Model::AuxLayer::PVWScene) {
        m_pvwScene->removeAuxItem(layer);
        checkResources(PVW, true);
    } else if (layer->getSceneType() == Model::AuxLayer::PGMScene) {
        m_pgmScene->removeAuxItem(layer);
        checkResources(PGM, true);
    }
}

// Null for NoWindow; checkResources filters the type before it uses the result.
QLabel* ScreenOperateWidget::resourceLabel(WindowType type) const
{
    return type == PVW ? m_resourcePVW : type == PGM ? m_resourcePGM : nullptr;
}

void ScreenOperateWidget::checkResources(WindowType type, bool notify)
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    if (type != PVW && type != PGM)
        return;
    const auto scene = type == PVW ? Model::AuxLayer::PVWScene : Model::AuxLayer::PGMScene;
    bool failed = false;
    for (const auto& output : aux->getOutputs())
        if (!CheckOperationResources(m_auxScreen, output, scene)) {
            failed = true;
            break;
        }
    resourceLabel(type)->setVisible(failed);
    // Emitted after the label is updated, and also when the outcome is the same as before.
    if (notify)
        emit signal_resourceChanged(this);
}

// Style sheet rules that select on a dynamic property are not evaluated again when the property
// changes. Taking the style off and putting it back makes the new focus colours appear.
void ScreenOperateWidget::polishFocus()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelPGM, m_labelPVW, m_framePGM, m_framePGMHead, m_framePVW,
                                                      m_framePVWHead}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

// Marks a side as focused and points the model at it. For PGM and PVW only the chosen side's
// properties are set, so the focus slots call clearFocusState for the other side first; NoWindow
// resets both sides and the target.
void ScreenOperateWidget::setFocusWindow(WindowType type)
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    if (type == PGM) {
        m_labelPGM->setProperty("focused", true);
        m_framePGM->setProperty("PGMFocus", true);
        m_framePGMHead->setProperty("PGMFocus", true);
        m_framePGM->setFocus(Qt::OtherFocusReason);
        clearSelection(PVW);
        aux->setOperationTarget(Model::ScreenBase::TargetPGM);
    } else if (type == PVW) {
        m_labelPVW->setProperty("focused", true);
        m_framePVW->setProperty("PVWFocus", true);
        m_framePVWHead->setProperty("PVWFocus", true);
        m_framePVW->setFocus(Qt::OtherFocusReason);
        clearSelection(PGM);
        aux->setOperationTarget(Model::ScreenBase::TargetPVW);
    } else {
        m_labelPGM->setProperty("focused", false);
        m_framePGM->setProperty("PGMFocus", false);
        m_framePGMHead->setProperty("PGMFocus", false);
        m_labelPVW->setProperty("focused", false);
        m_framePVW->setProperty("PVWFocus", false);
        m_framePVWHead->setProperty("PVWFocus", false);
        clearSelection(PVW);
        clearSelection(PGM);
        aux->setOperationTarget(Model::ScreenBase::TargetNone);
    }
    m_focusWindow = type;
    auto* hub = Model::object_brige::instance();
    // Working on a side also makes its screen the active one. The comparison avoids setting it
    // again on every click, and losing the focus window leaves the active screen alone.
    if (type != NoWindow && hub->activeAuxScreen() != aux)
        hub->setActivedAuxScreen(aux);
    // Last, because the style has to see the final property values.
    polishFocus();
}

// The argument names the side that gains focus, numbered as in initScene, and the marks are taken
// off the opposite one: 1 for PVW clears PGM, 0 for PGM clears PVW. Setting an invalid QVariant
// removes the dynamic property altogether.
void ScreenOperateWidget::clearFocusState(int side)
{
    if (side == 1) {
        m_labelPGM->setProperty("focused", QVariant());
        m_framePGM->setProperty("PGMFocus", QVariant());
        m_framePGMHead->setProperty("PGMFocus", QVariant());
    } else {
        m_labelPVW->setProperty("focused", QVariant());
        m_framePVW->setProperty("PVWFocus", QVariant());
        m_framePVWHead->setProperty("PVWFocus", QVariant());
    }
    polishFocus();
}

void ScreenOperateWidget::clearSelection(WindowType type)
{
    const auto aux = m_auxScreen.lock();
    if (!aux || (type != PVW && type != PGM))
        return;
    AuxGraphicsScene* scene = type == PVW ? m_pvwScene : m_pgmScene;
    // The selection lives in two places, the scene's items and the hub's list for this screen, and
    // both are cleared so that they agree. Layers of the other side stay selected in the hub.
    for (AuxItemGraphicsItem* item : scene->auxItems())
        item->setSelected(false);
    const auto sceneType = type == PVW ? Model::AuxLayer::PVWScene : Model::AuxLayer::PGMScene;
    auto* hub = Model::object_brige::instance();
    for (const auto& layer : hub->selectedAuxLayer(aux))
        if (layer && layer->getSceneType() == sceneType)
            hub->removeSelectedAuxLayer(layer, aux);
}

void ScreenOperateWidget::slot_PGMfocusChanged(bool focused)
{
    // Losing focus is ignored, so a side stays the operation target while the user works in
    // another panel, until the other side gains focus.
    if (!focused)
        return;
    clearFocusState(0);
    setFocusWindow(PGM);
}

void ScreenOperateWidget::slot_PVWfocusChanged(bool focused)
{
    if (!focused)
        return;
    clearFocusState(1);
    setFocusWindow(PVW);
}

// Shares the header's width between the follow switch and the screen's name. The switch is served
// first and shortens its text when space is short; the name is shown whole or moves to the PVW
// header.
void ScreenOperateWidget::fitPgmHeader()
{
    auto* row = qobject_cast<QHBoxLayout*>(m_framePGMHead->layout());
    auto* followLabel = m_follow->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!row || !followLabel)
        return;
    const int gap = row->spacing();
    const QMargins margins = row->contentsMargins();
    // Space that cannot be given up: margins, title and expand button, plus the resource label and
    // the lock button when they are shown. isVisibleTo also gives the right answer before the
    // window itself is on screen.
    int fixed = margins.left() + margins.right() + m_labelPGM->sizeHint().width() + gap + m_pgmExpand->width() + gap;
    if (m_resourcePGM->isVisibleTo(m_framePGMHead))
        fixed += m_resourcePGM->sizeHint().width() + gap;
    if (m_lock->isVisibleTo(m_framePGMHead))
        fixed += m_lock->sizeHint().width() + gap;
    const int room = qMax(0, m_framePGMHead->contentsRect().width() - fixed);

    // The switch keeps its full label while it fits; the screen name takes what is left.
    followLabel->ensurePolished();
    const QFontMetrics followMetrics(followLabel->font());
    const int button = m_follow->button()->width();
    const int followFull = button + followMetrics.horizontalAdvance(m_followText) + 2;
    // With a button of 40 and a text of 90 the full width is 132. If room is 300, the switch gets
    // 132 and the text stays whole; if room is 100, it gets 100, the text is elided to 58 and the
    // tooltip carries the full wording.
    const int followWidth = qBound(button, followFull, room);
    followLabel->setText(followMetrics.elidedText(m_followText, Qt::ElideRight, followWidth - button - 2));
    m_follow->setToolTip(followWidth < followFull ? m_followText : QString());
    m_follow->setFixedWidth(followWidth);

    // Polishing applies the style sheet's font, without which the width would be measured with the
    // wrong one.
    m_labelScreen->ensurePolished();
    const QFontMetrics nameMetrics(m_labelScreen->font());
    const int nameRoom = qMax(0, room - followWidth - gap);
    const bool nameFits = nameMetrics.horizontalAdvance(m_screenName) <= nameRoom;
    m_labelScreen->setText(nameFits ? m_screenName : QString());
    m_labelScreen->setMaximumWidth(qMax(1, nameRoom));
    // The name goes to the PVW header when it does not fit here or the PGM frame is hidden, but
    // only if setScreenNameVisible asked for a name.
    m_labelCaption2->setVisible(m_screenNameShown && (!m_framePGM->isVisibleTo(this) || !nameFits));

    m_labelCaption2->ensurePolished();
    const QFontMetrics captionMetrics(m_labelCaption2->font());
    const int captionRoom = qMax(1, m_framePVWHead->contentsRect().width() - fixed);
    m_labelCaption2->setMinimumWidth(1);
    m_labelCaption2->setMaximumWidth(captionRoom);
    // In contrast to the PGM header, a name that is too long is shortened here, with the full name
    // as the tooltip.
    const QString caption = captionMetrics.elidedText(m_screenName, Qt::ElideRight, captionRoom);
    m_labelCaption2->setText(caption);
    m_labelCaption2->setToolTip(caption != m_screenName ? m_screenName : QString());
}

bool ScreenOperateWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Presses and resizes are only observed; the event goes on to the base class, so the views
    // still handle it themselves.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_pgmView)
            slot_PGMfocusChanged(true);
        else if (watched == m_pvwView)
            slot_PVWfocusChanged(true);
    } else if (event->type() == QEvent::Resize) {
        if (watched == m_framePGMHead || watched == m_framePVWHead) {
            fitPgmHeader();
        } else if (watched == m_pgmView) {
            // The rectangles come first: they set the scene's extent, and with it the scroll range
            // that centerView halves.
            initOutputRects(m_pgmView);
            centerView(m_pgmView);
            // The notice is not in a layout, so its size has to follow the view by hand.
            if (m_pgmIncompleteLabel)
                m_pgmIncompleteLabel->resize(m_pgmView->width() - 20, m_pgmView->height());
        } else if (watched == m_pvwView) {
            initOutputRects(m_pvwView);
            centerView(m_pvwView);
            if (m_pvwIncompleteLabel)
                m_pvwIncompleteLabel->resize(m_pvwView->width() - 20, m_pvwView->height());
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ScreenOperateWidget::showEvent(QShowEvent* event)
{
    // centerViews skips views that are not visible, so the centring is made up for once the panel
    // appears.
    QFrame::showEvent(event);
    if (isVisible())
        centerViews();
}

void ScreenOperateWidget::centerViews()
{
    if (m_pvwView->isVisible())
        centerView(m_pvwView);
    if (m_pgmView->isVisible())
        centerView(m_pgmView);
}

void ScreenOperateWidget::centerView(QGraphicsView* view)
{
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
        // The middle of the range shows the middle of the scene, which is where the screen lies.
        bar->setValue((bar->maximum() + bar->minimum()) / 2);
        // Disconnecting first leaves one link per bar however often this runs. Through it, a later
        // change of range, such as a new scene extent, centres the visible views again.
        disconnect(bar, &QScrollBar::rangeChanged, this, nullptr);
        connect(bar, &QScrollBar::rangeChanged, this, [this] { centerViews(); });
    }
}

// Puts the notice over both views. The labels are made once as children of the views, which own
// them, and later calls only update the text and size.
void ScreenOperateWidget::showScreenIncomplete(const QString& text)
{
    auto make = [&text](QLabel*& label, QGraphicsView* view) {
        if (!label)
            label = new QLabel(text, view);
        label->setText(text);
        label->move(0, 0);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->resize(view->width() - 20, view->height());
        label->show();
    };
    make(m_pgmIncompleteLabel, m_pgmView);
    make(m_pvwIncompleteLabel, m_pvwView);
}

// Couples the two views' scroll bars, or releases them. The old valueChanged links are always cut
// first, so locking twice does not stack them; the rangeChanged links from centerView stay.
void ScreenOperateWidget::setScrollLock(bool lock)
{
    m_lock->setIcon(themed("layer_unlock"));
    QScrollBar* bars[] = {m_pgmView->horizontalScrollBar(), m_pgmView->verticalScrollBar(),
                          m_pvwView->horizontalScrollBar(), m_pvwView->verticalScrollBar()};
    for (QScrollBar* bar : bars)
        disconnect(bar, &QScrollBar::valueChanged, this, nullptr);
    if (!lock)
        return;
    m_lock->setIcon(themed("layer_lock"));
    // PVW leads: PGM takes over its position before the links exist, so both start out aligned.
    bars[0]->setValue(bars[2]->value());
    bars[1]->setValue(bars[3]->value());
    for (int i = 0; i < 2; ++i) {
        QScrollBar* a = bars[i];
        QScrollBar* b = bars[i + 2];
        // Links in both directions do not run in circles, as setValue emits nothing when the value
        // is unchanged.
        connect(a, &QScrollBar::valueChanged, this, [b](int v) { b->setValue(v); });
        connect(b, &QScrollBar::valueChanged, this, [a](int v) { a->setValue(v); });
    }
}

// Opens or collapses the PGM view and never leaves both closed. If PVW is already hidden, PGM is
// the only open view, so the click swaps the two whatever the checked value is.
void ScreenOperateWidget::slot_PgmExpanding(bool checked)
{
    auto showPGM = [this] {
        m_pgmView->setFocus(Qt::OtherFocusReason);
        m_pgmView->show();
        // The panel may have been resized while the view was hidden, so its scale is worked out
        // again before the scroll bars are coupled.
        initOutputRects(m_pgmView);
        setScrollLock(true);
        m_pgmExpand->setIcon(themed("layer_shrink"));
    };
    auto hidePGM = [this] {
        m_pvwView->setFocus(Qt::OtherFocusReason);
        m_pgmView->hide();
        // The coupling follows the PGM view: released when it is hidden, set up again when it is
        // shown.
        setScrollLock(false);
        m_pgmExpand->setIcon(themed("layer_expand"));
    };
    if (m_pvwView->isHidden()) {
        hidePGM();
        m_pvwView->setFocus(Qt::OtherFocusReason);
        m_pvwView->show();
        m_pvwExpand->setIcon(themed("layer_shrink"));
    } else if (checked) {
        showPGM();
    } else {
        hidePGM();
    }
    updateStretch();
}

void ScreenOperateWidget::slot_PvwExpanding(bool checked)
{
    auto showPGM = [this] {
        m_pgmView->setFocus(Qt::OtherFocusReason);
        m_pgmView->show();
        initOutputRects(m_pgmView);
        setScrollLock(true);
        m_pgmExpand->setIcon(themed("layer_shrink"));
    };
    auto hidePVW = [this] {
        m_pgmView->setFocus(Qt::OtherFocusReason);
        m_pvwView->hide();
        m_pvwExpand->setIcon(themed("layer_expand"));
    };
    // The mirror case: PVW is the only open view, so collapsing it brings PGM back.
    if (m_pgmView->isHidden()) {
        hidePVW();
        showPGM();
    } else if (checked) {
        m_pvwView->setFocus(Qt::OtherFocusReason);
        m_pvwView->show();
        m_pvwExpand->setIcon(themed("layer_shrink"));
    } else {
        hidePVW();
    }
    updateStretch();
}

// A collapsed side gets stretch 0 and the open one takes the spare height. Only the view is
// hidden, so the header stays with the button that opens it again. isHidden reflects an explicit
// hide, so this also works before the panel is shown. The cast holds because setupUi installs a
// QVBoxLayout.
void ScreenOperateWidget::updateStretch()
{
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setStretchFactor(m_framePGM, m_pgmView->isHidden() ? 0 : 1);
    box->setStretchFactor(m_framePVW, m_pvwView->isHidden() ? 0 : 1);
}

void ScreenOperateWidget::slot_followPresetClicked(bool checked)
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    Tarvik::AuxScreenParameters map;
    map[Model::AuxScreen::FollowPreset] = checked;
    if (!Tarvik::AuxScreenControl(aux).updateModelData(map, true)) {
        // The device kept the old setting: show it again. The window tells why.
        const QSignalBlocker blocker(m_follow);
        m_follow->setChecked(aux->getFollowedPreset());
    }
}

// Brings the switch in line with the model. Signals are blocked so that listeners do not take this
// for a change made by the user.
void ScreenOperateWidget::updateFollowPreset()
{
    if (const auto aux = m_auxScreen.lock()) {
        const QSignalBlocker blocker(m_follow);
        m_follow->setChecked(aux->getFollowedPreset());
    }
}

void ScreenOperateWidget::setScreenNameVisible(bool visible)
{
    const auto aux = m_auxScreen.lock();
    if (!aux)
        return;
    // Read again on each call, which picks up a name that has changed in the model.
    m_screenName = aux->getName();
    m_screenNameShown = visible;
    m_labelScreen->setVisible(visible);
    // Runs last, as it uses both the name and the flag to decide which header shows the name.
    fitPgmHeader();
}

void ScreenOperateWidget::reloadLayers()
{
    if (!m_auxScreen.lock())
        return;
    m_pvwScene->initAuxGraphicsItem();
    m_pgmScene->initAuxGraphicsItem();
    // Items set up again from the model still need their place in the view, which updateWidget
    // works out with the current scale of each side.
    for (AuxGraphicsScene* scene : {m_pvwScene, m_pgmScene})
        for (AuxItemGraphicsItem* item : scene->auxItems())
            updateWidget(item);
}

// The same for PGM alone, leaving the PVW items untouched.
void ScreenOperateWidget::reloadPGMLayers()
{
    m_pgmScene->initAuxGraphicsItem();
    for (AuxItemGraphicsItem* item : m_pgmScene->auxItems())
        updateWidget(item);
}

void ScreenOperateWidget::updateInputVideo()
{
    m_pgmScene->refreshItemPictures();
    m_pvwScene->refreshItemPictures();
}

void ScreenOperateWidget::retranslateUi()
{
    m_labelPGM->setText(tr("PGM"));
    m_labelPVW->setText(tr("PVW"));
    m_screenName.clear();
    for (QLabel* label : {m_resourcePGM, m_resourcePVW})
        label->setText(tr("Resource exceeded, please remove some layers"));
    // Kept in a member instead of being set on the switch, because fitPgmHeader measures the full
    // text and may show a shortened one. The new language can differ in length, so the header is
    // fitted again.
    m_followText = tr("Follow preset");
    fitPgmHeader();
    const auto aux = m_auxScreen.lock();
    // The notice is set from code as well, so for a screen without outputs it is issued again in
    // the new language.
    if (aux && aux->getOutputs().isEmpty())
        showScreenIncomplete(tr("screen is not complete , please complete at destation."));
}

} // namespace Internal
} // namespace Dovrin

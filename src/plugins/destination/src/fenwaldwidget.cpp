// The screen page: its form, entering and leaving it, building the screen canvas and the
// screen list from the device, and adding screens and outputs.
#include "createscreenwidget.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include "flickrscreenitem.h"
#include "locationpopup.h"
#include "screenscalewidget.h"
#include "zoomsteps.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>
#include <korvowidgets/navislidercontentbutton.h>
#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/theming.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/filereader.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <korvowidgets/waitingdialog.h>
#include <quisp/localwidget.h>

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Destination {
namespace Internal {

using FenwaldParts::hasScreens;
using FenwaldParts::kDataPtr;
using FenwaldParts::kDefaultItemSize;

namespace {

const char kPropertyPopup[] = "Korvo.PropertyPopup";

// Looked up on each call instead of being cached, and null while no such command is registered, so
// callers test the result before using it.
QAction* propertyPopupAction()
{
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(kPropertyPopup);
    return command ? command->action() : nullptr;
}

// The property button as the page shows it while the core's property action drives it:
// the action's own tool tip names the shortcut differently, so the page sets its own
// after taking the action and again after each language change (the window has then
// retranslated the action, which the button copied).
void showPropertyTexts(QToolButton* button)
{
    // Replaces the "details" text that setupUi and retranslateUi write first; that text stays only
    // when there is no property action.
    const QString text = QCoreApplication::translate("Core", "Properties");
    button->setText(text);
    button->setToolTip(text + QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
}

// Whether the regular screens' z-orders are anything but 0..n-1 in some order.
bool needsRenumber(const std::shared_ptr<Model::Device>& device)
{
    std::vector<int> orders;
    for (const auto& screen : device->getScreens())
        orders.push_back(screen->getZOrder());
    // Sorting lets one pass find gaps and duplicates alike: 2,0,1 becomes 0,1,2 and passes, 0,2,3
    // fails at index 1, and so does 0,0,1. A device without regular screens needs no renumbering.
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < int(orders.size()); ++i)
        if (orders[i] != i)
            return true;
    return false;
}

} // namespace

FenwaldWidget::FenwaldWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget(Zelk::Utils::Id("Destination.Central"), parent)
{
    // Has to come first: everything below configures widgets that setupUi creates.
    setupUi();
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/navisliderframe.css")));
    const QString themed = Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet));
    using Navi = Korvo::Widgets::NaviSliderFrame;
    m_screenList->setOrientation(Qt::Horizontal);
    m_screenList->setProperty("isBackground", true);
    m_screenList->setStyleSheet(themed);
    if (QToolButton* add = m_screenList->getPredefinedNaviButton(Navi::NaviAdd)) {
        add->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("add_screen"), QString()));
        add->setIconSize(QSize(30, 30));
        add->setFixedSize(58, 58);
    }
    m_screenList->setContentsMargins(24, 8, 0, 8);
    for (Navi::NaviWidgetType type : {Navi::NaviPrev, Navi::NaviNext}) {
        if (QToolButton* button = m_screenList->getPredefinedNaviButton(type)) {
            button->setFixedSize(42, 42);
            button->setIconSize(QSize(19, 32));
        }
    }
    m_screenList->setContentLayoutContentsMargins(0, 0, 0, 0);
    m_screenList->setMainLayoutContentsMargins(0, 0, 0, 0);
    m_screenList->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_screenList->setNaviButtonVisible(Navi::NaviClear, false);
    m_screenList->setAttribute(Qt::WA_AcceptTouchEvents);

    // Holds only while the button has no action: setDefaultAction below copies the action's
    // enabled state over it.
    m_buttonDetails->setEnabled(false);
    setProperty("isBackground", true);
    m_graphicsView->setAcceptDrops(false);
    m_graphicsView->setAttribute(Qt::WA_AcceptTouchEvents);
    m_graphicsView->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    m_graphicsView->setProperty("destation", true);
    m_buttonClear->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("button_clearscreen"), QString()));
    m_buttonClear->setProperty("clearScreen", true);
    m_buttonClear->setEnabled(true);
    Model::object_brige::instance()->clearOutputList(true);
    if (QAction* action = propertyPopupAction()) {
        m_buttonDetails->setProperty("ActionToolButton", true);
        m_buttonDetails->setIconSize(QSize(20, 20));
        m_buttonDetails->setDefaultAction(action);
        showPropertyTexts(m_buttonDetails);
    }
    if (Core::ICore::isScreenExtendedMode())
        m_buttonDetails->hide();
    // Any change repaints the whole viewport, which costs more than repainting the changed regions
    // but leaves no traces of moved items behind.
    m_graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Registered under the unqualified name, so that a lookup by the type name "weak_ROutput", as
    // queued connections do from a signal's signature, finds the type.
    qRegisterMetaType<Model::weak_ROutput>("weak_ROutput");
}

// The recorded screen connections are cut before the panel is released, so those signals cannot
// reach the page while its canvas items are going away. Handles that were already disconnected do
// no harm here.
FenwaldWidget::~FenwaldWidget()
{
    for (const auto& list : qAsConst(m_screenConnections))
        for (const auto& c : list)
            disconnect(c);
    // Items go with the panel before the view that shows them.
    m_pScreenControl.reset();
}

void FenwaldWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FenwaldWidget"));
    resize(1122, 664);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_graphicsView = new FenwaldView(this);
    m_graphicsView->setObjectName(QStringLiteral("graphicsView"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHeightForWidth(m_graphicsView->sizePolicy().hasHeightForWidth());
    m_graphicsView->setSizePolicy(policy);
    m_graphicsView->setMinimumSize(0, 0);
    m_graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_graphicsView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_graphicsView->setAlignment(Qt::AlignCenter);
    m_verticalLayout->addWidget(m_graphicsView);
    m_line2 = new QFrame(this);
    m_line2->setObjectName(QStringLiteral("line2"));
    m_line2->setFrameShape(QFrame::HLine);
    m_line2->setFrameShadow(QFrame::Sunken);
    m_verticalLayout->addWidget(m_line2);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(15);
    // A margin of -1 leaves the top and bottom to the style's default.
    m_horizontalLayout->setContentsMargins(30, -1, 30, -1);
    m_screenList = new Korvo::Widgets::NaviSliderFrame(this);
    m_screenList->setObjectName(QStringLiteral("screenList"));
    // Minimum and maximum height are equal, so the strip keeps its height and only its width
    // follows the window.
    m_screenList->setMinimumSize(0, 128);
    m_screenList->setMaximumSize(16777215, 128);
    m_horizontalLayout->addWidget(m_screenList);
    m_buttonClear = new QToolButton(this);
    m_buttonClear->setObjectName(QStringLiteral("buttonClear"));
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHorizontalStretch(58);
    fixed.setVerticalStretch(58);
    m_buttonClear->setSizePolicy(fixed);
    m_buttonClear->setMinimumSize(58, 58);
    m_buttonClear->setMaximumSize(58, 58);
    m_buttonClear->setIconSize(QSize(28, 28));
    m_horizontalLayout->addWidget(m_buttonClear);
    m_buttonDetails = new QToolButton(this);
    m_buttonDetails->setObjectName(QStringLiteral("buttonDetails"));
    m_buttonDetails->setMinimumSize(60, 30);
    m_buttonDetails->setMaximumSize(60, 16777215);
    m_horizontalLayout->addWidget(m_buttonDetails);
    m_verticalLayout->addLayout(m_horizontalLayout);
    setWindowTitle(QCoreApplication::translate("FenwaldWidget", "Frame"));
    m_buttonDetails->setText(QCoreApplication::translate("FenwaldWidget", "details"));
    m_line2->raise();
    m_graphicsView->raise();
    // Must stay last: it matches slots named on_<object name>_<signal> against the children's
    // object names, which have to be set by then.
    QMetaObject::connectSlotsByName(this);
}

// The strip's content buttons are filtered by type, so any button that is not a FlickrScreenItem
// is left out of the result.
QList<FlickrScreenItem*> FenwaldWidget::screenItems() const
{
    QList<FlickrScreenItem*> items;
    for (auto* button : m_screenList->getContentButtons())
        if (auto* item = qobject_cast<FlickrScreenItem*>(button))
            items.append(item);
    return items;
}

// Read from the active device at every call, so the answer follows a device change. Without a
// device it is false, which selects the grid behaviour.
bool FenwaldWidget::freePlacement() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device && device->deviceConfig().freeOutputPlacement;
}

void FenwaldWidget::repaintCanvas()
{
    // The panel does not exist until resetPanel has run, so a repaint asked for earlier does
    // nothing.
    if (m_pScreenControl && m_pScreenControl->scene())
        m_pScreenControl->scene()->update(m_pScreenControl->scene()->sceneRect());
}

// ---- entering and leaving -------------------------------------------------------------

void FenwaldWidget::enterWindow()
{
    Korvo::Widgets::ICenterWidget::enterWindow();
    // The device is read from the event loop, after this call has returned. Passing this as
    // context drops the timer if the page is destroyed before it fires.
    QTimer::singleShot(1, this, [this] { slot_deviceChanged(); });
}

void FenwaldWidget::leaveWindow()
{
    // While the page is left, neither the recorded screen connections nor the model hub call into
    // it. The broken handles stay in m_screenConnections until initScreens clears the map, and
    // connectModelHub is what connects the hub again.
    Korvo::Widgets::ICenterWidget::leaveWindow();
    for (const auto& list : qAsConst(m_screenConnections))
        for (const auto& c : list)
            disconnect(c);
    disconnect(Model::object_brige::instance(), nullptr, this, nullptr);
}

void FenwaldWidget::hideEvent(QHideEvent* event)
{
    Korvo::Widgets::ICenterWidget::hideEvent(event);
}

// Both floating widgets take their position from the view's rectangle when they are created, so
// they are built anew for the new size. Each builder also shows its widget, which is why
// showFloatingWidgets has to come last to hide the one that does not apply. Without a device only
// the tip is built, and it stays visible.
void FenwaldWidget::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    addScaleWidget();
    addNoScreenTip();
    showFloatingWidgets();
}

void FenwaldWidget::showFloatingWidgets()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // With screens the scale widget replaces the tip. Without screens only the scale widget is
    // hidden here; showing the tip is left to the code that builds it, as addNoScreenTip does.
    if (hasScreens(device)) {
        if (m_noScreenTip)
            m_noScreenTip->hide();
        if (m_scaleWidget)
            m_scaleWidget->show();
    } else if (m_scaleWidget) {
        m_scaleWidget->hide();
    }
}

void FenwaldWidget::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("FenwaldWidget", "Frame"));
    m_buttonDetails->setText(QCoreApplication::translate("FenwaldWidget", "details"));
    m_screenList->retranslateUi();
    // The dialog, the scale widget and the tip are created on demand, so each may still be null
    // when the language changes.
    if (m_createDialog)
        m_createDialog->retranslateUi();
    if (m_scaleWidget)
        m_scaleWidget->retranslate();
    // Must follow the "details" text above, which would otherwise replace the property texts.
    if (propertyPopupAction())
        showPropertyTexts(m_buttonDetails);
    if (m_noScreenTip)
        m_noScreenTip->setText(tr("No screen added, please click the add button in the lower left corner to add the screen"));
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getScreens()) {
        Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
        if (!item)
            break;
        for (const auto& output : screen->getOutputs()) {
            if (!output)
                continue;
            // The tile is found by the output's order pair, not by the output stored on the tile;
            // a position without a tile is passed over.
            const auto order = output->getOrder();
            if (Fenwald::ScreenItemWidget* tile = item->findItemWidget(order.first, order.second)) {
                tile->setTips(tr("The output card has been removed"));
                tile->setMosaicRect(Tarvik::OutputControl(output.get()).getOutpoutActiveRect());
            }
        }
    }
}

// ---- building --------------------------------------------------------------------------

void FenwaldWidget::resetPanel()
{
    // The panel is created once, on first use, and is only cleared on later calls, so the
    // background and scene rectangle are set a single time.
    if (!m_pScreenControl) {
        m_pScreenControl = std::make_shared<Fenwald::Panel<0>>(m_graphicsView);
        m_pScreenControl->scene()->setBackgroundBrush(QColor(23, 24, 26, 255));
        // The rectangle is centred on the origin: -6554 + 13108 = 6554, so screens have equal room
        // on every side.
        m_pScreenControl->setSceneRect(QRectF(-6554, -6554, 13108, 13108));
    }
    m_pScreenControl->clear(false);
}

void FenwaldWidget::connectModelHub()
{
    auto* hub = Model::object_brige::instance();
    // Dropping all earlier hub connections first lets this be called repeatedly; otherwise each
    // call would add another set and every signal would run its slot several times.
    disconnect(hub, nullptr, this, nullptr);
    connect(hub, &Model::object_brige::signal_selectedScreensChanged, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_setActiveScreen, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &FenwaldWidget::slot_deviceChanged);
    // This also removes the lambda connected below, because this is its context object and
    // therefore counts as its receiver.
    disconnect(m_screenList, nullptr, this, nullptr);
    connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemAddButtonClicked, this, [this] { slot_addClicked(true); });
    connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this, &FenwaldWidget::slot_flickrItemToggled);
}

void FenwaldWidget::initScreens()
{
    qDebug() << Q_FUNC_INFO;
    m_screenList->clear();
    for (const auto& list : qAsConst(m_screenConnections))
        for (const auto& c : list)
            disconnect(c);
    // The map is keyed by the screen's raw address. Keeping old entries would let a new screen
    // allocated at the address of a destroyed one inherit its list.
    m_screenConnections.clear();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The stacking order is renumbered once, and only when it is not already 0..n-1.
    if (needsRenumber(device))
        Tarvik::DeviceControler(device).reorderScreens();
    // The flag covers exactly the two loops below; a return added between them would leave it set.
    m_initialising = true;
    for (const auto& screen : device->getScreens())
        slot_screenAdded(screen);
    for (const auto& screen : device->getAuxScreens())
        slot_auxScreenAdded(screen);
    m_initialising = false;
    // Both branches make sure that the two floating widgets exist before choosing between them:
    // the tip for a device without screens, the scale widget for one with screens.
    if (!hasScreens(device)) {
        if (!m_noScreenTip)
            addNoScreenTip();
        m_noScreenTip->show();
        if (!m_scaleWidget)
            addScaleWidget();
        if (m_scaleWidget)
            m_scaleWidget->hide();
    } else {
        if (!m_noScreenTip)
            addNoScreenTip();
        m_noScreenTip->hide();
        if (!m_scaleWidget)
            addScaleWidget();
        if (m_scaleWidget)
            m_scaleWidget->show();
    }
}

// The property holds a shared pointer, so the canvas item is a co-owner and its screen lives at
// least as long as the property keeps it. The parameter type matters too: layoutScreen reads back
// exactly a ScreenBase pointer, and one stored as a pointer to a derived class would come back
// empty.
void FenwaldWidget::setLayoutScreen(Fenwald::ScreenLayoutWidget* item, const std::shared_ptr<Model::ScreenBase>& screen)
{
    item->setProperty(kDataPtr, QVariant::fromValue(screen));
}

std::shared_ptr<Model::ScreenBase> FenwaldWidget::layoutScreen(const Fenwald::ScreenLayoutWidget* item)
{
    if (!item)
        return {};
    // A property that was never set gives an empty pointer, which matches no screen in
    // findScreenLayoutWidget.
    return item->property(kDataPtr).value<std::shared_ptr<Model::ScreenBase>>();
}

Model::weak_ROutput FenwaldWidget::itemOutput(const Fenwald::ScreenItemWidget* item)
{
    if (!item)
        return {};
    // Tiles use the same property key as layout items but hold an output reference; a tile without
    // one gives a null reference.
    const QVariant v = item->property(kDataPtr);
    return v.canConvert<Model::weak_ROutput>() ? v.value<Model::weak_ROutput>() : Model::weak_ROutput();
}

void FenwaldWidget::addScreenGraphicsItem(std::shared_ptr<Model::ScreenBase> screen)
{
    if (!screen || !m_pScreenControl)
        return;
    if (!Model::object_brige::instance()->activeDevice())
        return;
    const bool free = freePlacement();
    // One canvas item per screen: a second request for the same screen ends here.
    if (findScreenLayoutWidget(screen))
        return;
    auto* item = static_cast<Fenwald::ScreenLayoutWidget*>(m_pScreenControl->addItem());
    item->setAcceptTouchEvents(true);
    item->setCaption(screen->getName());
    item->setPos(screen->rect().topLeft());
    const auto type = screen->getScreenType();
    // Auxiliary screens, and regular ones under free placement, are sized by their content, or by
    // kDefaultItemSize while they have no outputs. A regular screen on a grid device takes the
    // size of its model rectangle and its grid instead. So an empty regular screen gets the
    // default size on the first kind of device and its own size on the second.
    if (type == Model::ScreenBase::AuxScreenType || (type == Model::ScreenBase::NormalScreen && free)) {
        if (screen->getOutputs().isEmpty())
            item->resizeByItem(kDefaultItemSize, true);
        else
            item->resizeByItem(true);
    } else if (type == Model::ScreenBase::NormalScreen) {
        item->resizeByItem(QSizeF(screen->rect().size()), true);
        if (auto* regular = qobject_cast<Model::Screen*>(screen.get()))
            item->setGrid(regular->getGrid().first, regular->getGrid().second);
    }
    qDebug() << "resize all screens";
    item->setEditable(false);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    // Stored before the signals are connected, since the screen is what findScreenLayoutWidget and
    // layoutScreen identify the item by.
    setLayoutScreen(item, screen);
    connect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
    connect(item, &Fenwald::ScreenLayoutWidget::doubleClicked, this, [] {
        if (QAction* action = propertyPopupAction())
            action->activate(QAction::Trigger);
    });
    // The lambda holds the screen weakly, so the connection is not one more owner. The raw item
    // pointer is fine to capture because the item is the sender and the connection ends with it.
    std::weak_ptr<Model::ScreenBase> weak = screen;
    connect(item, &Fenwald::ScreenLayoutWidget::moveOver, this, [this, weak, item] {
        if (auto s = weak.lock())
            onItemMoved(s, item);
    });
}

void FenwaldWidget::onItemMoved(const std::shared_ptr<Model::ScreenBase>& screen, Fenwald::ScreenLayoutWidget* item)
{
    const bool free = freePlacement();
    QRect rect = screen->rect();
    // Only the position comes from the canvas, rounded to whole units; the size stays the model's.
    // An item dropped at (100.4, 49.6) gives a top left of (100, 50).
    rect.moveTopLeft(item->sceneBoundingRect().topLeft().toPoint());
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        // A screen that has no list yet gets an empty one here.
        QList<QMetaObject::Connection>& list = m_screenConnections[screen.get()];
        if (!free) {
            // Every grid connection of the screen goes, the one made when it joined the page
            // as well as the last move's, so that a grid change redraws the item once.
            disconnect(regular.get(), &Model::ScreenBase::signal_gridChanged, this, nullptr);
            // A handle converts to false once its connection is broken, so this drops the grid
            // handles just cut and keeps the live ones. With the single append below, the list
            // does not grow from move to move.
            list.erase(std::remove_if(list.begin(), list.end(), [](const QMetaObject::Connection& c) { return !c; }),
                       list.end());
        }
        // A place the device refused: the item goes back to the one the screen keeps.
        if (!Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true))
            item->setPos(screen->rect().topLeft());
        if (!free) {
            // Connected again only after the model update, so a grid change raised during the
            // update does not redraw the item. The lambda keeps a weak pointer, so the screen's
            // own signal does not keep the screen alive.
            std::weak_ptr<Model::Screen> weakRegular = regular;
            const auto c = connect(regular.get(), &Model::ScreenBase::signal_gridChanged, this,
                                   [this, weakRegular] {
                                       if (weakRegular.lock())
                                           slot_gridChanged(weakRegular);
                                   });
            // Recorded so that leaveWindow, initScreens and the destructor can cut it.
            list.append(c);
        }
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        // An auxiliary screen has no grid connection to renew here; as with a regular screen, a
        // refused position sends the item back to the model's.
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        if (!Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true))
            item->setPos(screen->rect().topLeft());
    }
}

FlickrScreenItem* FenwaldWidget::findListItem(const std::shared_ptr<Model::ScreenBase>& screen) const
{
    // Without this test a null argument would match a list item whose screen has expired, as its
    // locked pointer is null as well.
    if (!screen)
        return nullptr;
    for (FlickrScreenItem* item : screenItems())
        if (item->getScreen().lock() == screen)
            return item;
    return nullptr;
}

void FenwaldWidget::addScreenListItem(std::weak_ptr<Model::ScreenBase> weak)
{
    // An expired screen, or one already in the strip, adds nothing, so repeated announcements of a
    // screen leave a single entry.
    const auto screen = weak.lock();
    if (!screen || findListItem(screen))
        return;
    auto* item = new FlickrScreenItem(screen, nullptr);
    item->setAttribute(Qt::WA_AcceptTouchEvents);
    m_screenList->addContentButton(item);
    // Brings the entry just added into sight when the strip is longer than its visible part.
    m_screenList->scrollToTail();
    connect(item, &FlickrScreenItem::closeButtonClicked, this, &FenwaldWidget::slot_flickrItemClosed);
}

void FenwaldWidget::addNoScreenTip()
{
    qDebug() << Q_FUNC_INFO;
    // Replaces an earlier tip; deleting a null pointer on the first call has no effect.
    delete m_noScreenTip;
    m_noScreenTip = new QToolButton(m_graphicsView);
    m_noScreenTip->setText(tr("No screen added, please click the add button in the lower left corner to add the screen"));
    // Disabled because the button serves only as an icon with text below it and should not react
    // to clicks.
    m_noScreenTip->setEnabled(false);
    m_noScreenTip->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_noScreenTip->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_screen_2x"), QString()));
    m_noScreenTip->setIconSize(QSize(45, 60));
    const QPointF c = QRectF(m_graphicsView->rect()).center();
    // The tip is a child of the view, so these are view coordinates, offset from the centre: in a
    // view of 1000 by 600 the centre is (500, 300) and the tip goes to (300, 240). It does not
    // follow later size changes, hence the rebuild in resizeEvent.
    m_noScreenTip->move(int(c.x() - 200), int(c.y() - 60));
    m_noScreenTip->show();
}

void FenwaldWidget::addScaleWidget()
{
    qDebug() << Q_FUNC_INFO;
    delete m_scaleWidget;
    // Reset before the device test, because without a device the function returns with no widget
    // and callers test this pointer.
    m_scaleWidget = nullptr;
    if (!Model::object_brige::instance()->activeDevice())
        return;
    m_scaleWidget = new ScreenScaleWidget(m_graphicsView);
    const QRectF r(m_graphicsView->rect());
    // Places the widget near the lower left corner: a view 600 high puts it at (10, 548).
    m_scaleWidget->move(int(r.left() + 10), int(r.bottom() - 52));
    m_scaleWidget->show();
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomInClicked, this, &FenwaldWidget::on_buttonZoomIn_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomOutClicked, this, &FenwaldWidget::on_buttonZoomOut_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonAdaptClicked, this, &FenwaldWidget::slot_buttonAdaptClicked);
    connect(this, &FenwaldWidget::signal_setScaleText, m_scaleWidget, &ScreenScaleWidget::slot_setScaleText);
    // Has to follow the connect above, so that the new widget starts with the current scale; it
    // would otherwise learn the scale only at the next change. Connections of the deleted widget
    // went with it.
    emit signal_setScaleText(scaleText(m_scale));
}

// Compares the stored screen pointers item by item. The result is null for an expired screen,
// before resetPanel has created the panel, and for a screen without an item.
Fenwald::ScreenLayoutWidget* FenwaldWidget::findScreenLayoutWidget(std::weak_ptr<Model::ScreenBase> weak) const
{
    const auto screen = weak.lock();
    if (!screen || !m_pScreenControl)
        return nullptr;
    for (Fenwald::ScreenLayoutWidget* item : m_pScreenControl->getItems())
        if (layoutScreen(item) == screen)
            return item;
    return nullptr;
}

Fenwald::ScreenItemWidget* FenwaldWidget::findOutputItemWidget(std::weak_ptr<Model::ScreenBase> screen,
                                                                Model::weak_ROutput output) const
{
    // itemOutput returns a null reference for a tile without an output, so a null argument has to
    // be turned away before the comparison or it could match such a tile.
    if (output.isNull())
        return nullptr;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!item)
        return nullptr;
    for (Fenwald::ScreenItemWidget* tile : item->getChildItems())
        if (itemOutput(tile) == output)
            return tile;
    return nullptr;
}

// ---- adding ----------------------------------------------------------------------------

void FenwaldWidget::slot_addClicked(bool bAddOutput)
{
    Q_UNUSED(bAddOutput)
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    Tarvik::DeviceControler control(device);
    using OT = Model::Output::OutputType;
    using CT = Model::ConnectorType;
    const int regularMax = control.getOutputInterfaceCount(OT(0), CT(0), false);
    const int auxMax = control.getOutputInterfaceCount(OT(1), CT(0), true)
                       + control.getOutputInterfaceCount(OT(1), CT(23), false)
                       + control.getOutputInterfaceCount(OT(1), CT(22), false);
    // One free place of either kind is enough. With regularMax 4 and four regular screens there is
    // still room if auxiliary screens are supported, auxMax is 2 and only one exists. If the
    // device does not support them, the same four screens lead to the warning.
    const bool room = int(device->getScreens().size()) < regularMax
                      || (device->deviceConfig().auxScreenSupported && int(device->getAuxScreens().size()) < auxMax);
    if (!room) {
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"),
            tr("This operation can not be completed because the current number of additional screens is greater than "
               "the maximum number of screens."),
            QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // The previous dialog is deleted from the event loop, so it may still be finishing an event of
    // its own; the member already points to the new one by then.
    if (m_createDialog)
        m_createDialog->deleteLater();
    m_createDialog = new CreateScreenWidget(this);
    // The dialog is not waited for: this slot returns after showing it, and a created screen
    // arrives later through this signal.
    connect(m_createDialog, &CreateScreenWidget::signal_screenCreated, this,
            [this](std::shared_ptr<Model::ScreenBase> screen) { initScreenRect(screen); });
    if (QWidget* window = Core::ICore::mainWindow()) {
        // Centred over the main window, but never off the screen's available area: a main
        // window lower than the dialog would otherwise push its title bar above the screen.
        const QRect wanted(window->pos() + QPoint((window->width() - m_createDialog->width()) / 2,
                                                  (window->height() - m_createDialog->height()) / 2),
                           m_createDialog->size());
        // The centring offset turns negative when the dialog is larger than the main window:
        // heights of 664 and 800 give (664 - 800) / 2 = -68. A window without a screen falls back
        // to the primary one, and with no screen at all the wanted rectangle is used as it is.
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QRect placed = screen ? FenwaldParts::fitInto(wanted, screen->availableGeometry()) : wanted;
        // The size is touched only when fitting changed it, and before the move, so the dialog
        // already has its final size when it is placed.
        if (placed.size() != wanted.size())
            m_createDialog->setFixedSize(placed.size());
        m_createDialog->move(placed.topLeft());
    }
    m_createDialog->show();
}

void FenwaldWidget::slot_locationClicked(Fenwald::ScreenItemWidget* item)
{
    qDebug() << "clicked location";
    const auto device = Model::object_brige::instance()->activeDevice();
    // Without a device or a tile there is nothing to place. A tile without an output does get
    // through, and then a null output is passed on.
    if (!device || !item)
        return;
    showLocationPopup(m_localWidget, device, itemOutput(item).get(), item, m_graphicsView);
}

} // namespace Internal
} // namespace Destination

namespace Destination {
namespace Internal {

// Null until slot_addClicked has found room for a screen and built the dialog.
CreateScreenWidget* FenwaldWidget::createDialog() const
{
    return m_createDialog.data();
}

} // namespace Internal
} // namespace Destination

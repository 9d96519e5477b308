#include "createscreenwidget.h"
#include "fenwaldwidget.h"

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

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Destination {
namespace Internal {

namespace {

const char kPropertyPopup[] = "Korvo.PropertyPopup";
const char kDataPtr[] = "DataPtr";
const QSizeF kDefaultItemSize(192, 108);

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
    const QString text = QCoreApplication::translate("Core", "Properties");
    button->setText(text);
    button->setToolTip(text + QStringLiteral("<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
}

bool hasScreens(const std::shared_ptr<Model::Device>& device)
{
    return device && (!device->getScreens().empty() || !device->getAuxScreens().empty());
}

// Whether the regular screens' z-orders are anything but 0..n-1 in some order.
bool needsRenumber(const std::shared_ptr<Model::Device>& device)
{
    std::vector<int> orders;
    for (const auto& screen : device->getScreens())
        orders.push_back(screen->getZOrder());
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < int(orders.size()); ++i)
        if (orders[i] != i)
            return true;
    return false;
}

// After a removal the echo-video reader runs again unless a take, a T-bar move or a cut
// is still under way on one of the device's screens.
void resumePixmapReader(const std::shared_ptr<Model::Device>& device)
{
    const auto screens = device->getScreens();
    const bool busy = std::any_of(screens.begin(), screens.end(), [](const std::shared_ptr<Model::Screen>& screen) {
        const int state = screen ? screen->getState() : Model::Screen::Idle;
        return state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut;
    });
    if (!busy)
        QzObject::instance()->setPixmapReaderEnable(true);
}

} // namespace

FenwaldWidget::FenwaldWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget(Zelk::Utils::Id("Destination.Central"), parent)
{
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
    m_graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    qRegisterMetaType<Model::weak_ROutput>("weak_ROutput");
}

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
    m_horizontalLayout->setContentsMargins(30, -1, 30, -1);
    m_screenList = new Korvo::Widgets::NaviSliderFrame(this);
    m_screenList->setObjectName(QStringLiteral("screenList"));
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
    QMetaObject::connectSlotsByName(this);
}

QList<FlickrScreenItem*> FenwaldWidget::screenItems() const
{
    QList<FlickrScreenItem*> items;
    for (auto* button : m_screenList->getContentButtons())
        if (auto* item = qobject_cast<FlickrScreenItem*>(button))
            items.append(item);
    return items;
}

bool FenwaldWidget::freePlacement() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device && device->deviceConfig().freeOutputPlacement;
}

void FenwaldWidget::repaintCanvas()
{
    if (m_pScreenControl && m_pScreenControl->scene())
        m_pScreenControl->scene()->update(m_pScreenControl->scene()->sceneRect());
}

// ---- entering and leaving -------------------------------------------------------------

void FenwaldWidget::enterWindow()
{
    Korvo::Widgets::ICenterWidget::enterWindow();
    QTimer::singleShot(1, this, [this] { slot_deviceChanged(); });
}

void FenwaldWidget::leaveWindow()
{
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
    if (m_createDialog)
        m_createDialog->retranslateUi();
    if (m_scaleWidget)
        m_scaleWidget->retranslate();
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
    if (!m_pScreenControl) {
        m_pScreenControl = std::make_shared<Fenwald::Panel<0>>(m_graphicsView);
        m_pScreenControl->scene()->setBackgroundBrush(QColor(23, 24, 26, 255));
        m_pScreenControl->setSceneRect(QRectF(-6554, -6554, 13108, 13108));
    }
    m_pScreenControl->clear(false);
}

void FenwaldWidget::connectModelHub()
{
    auto* hub = Model::object_brige::instance();
    disconnect(hub, nullptr, this, nullptr);
    connect(hub, &Model::object_brige::signal_selectedScreensChanged, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_setActiveScreen, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this, &FenwaldWidget::slot_screenChanged);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &FenwaldWidget::slot_deviceChanged);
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
    m_screenConnections.clear();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The stacking order is renumbered once, and only when it is not already 0..n-1.
    if (needsRenumber(device))
        Tarvik::DeviceControler(device).reorderScreens();
    m_initialising = true;
    for (const auto& screen : device->getScreens())
        slot_screenAdded(screen);
    for (const auto& screen : device->getAuxScreens())
        slot_auxScreenAdded(screen);
    m_initialising = false;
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

void FenwaldWidget::setLayoutScreen(Fenwald::ScreenLayoutWidget* item, const std::shared_ptr<Model::ScreenBase>& screen)
{
    item->setProperty(kDataPtr, QVariant::fromValue(screen));
}

std::shared_ptr<Model::ScreenBase> FenwaldWidget::layoutScreen(const Fenwald::ScreenLayoutWidget* item)
{
    if (!item)
        return {};
    return item->property(kDataPtr).value<std::shared_ptr<Model::ScreenBase>>();
}

Model::weak_ROutput FenwaldWidget::itemOutput(const Fenwald::ScreenItemWidget* item)
{
    if (!item)
        return {};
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
    if (findScreenLayoutWidget(screen))
        return;
    auto* item = static_cast<Fenwald::ScreenLayoutWidget*>(m_pScreenControl->addItem());
    item->setAcceptTouchEvents(true);
    item->setCaption(screen->getName());
    item->setPos(screen->rect().topLeft());
    const auto type = screen->getScreenType();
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
    setLayoutScreen(item, screen);
    connect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
    connect(item, &Fenwald::ScreenLayoutWidget::doubleClicked, this, [] {
        if (QAction* action = propertyPopupAction())
            action->activate(QAction::Trigger);
    });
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
    rect.moveTopLeft(item->sceneBoundingRect().topLeft().toPoint());
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        QList<QMetaObject::Connection>& list = m_screenConnections[screen.get()];
        if (!free) {
            // Only the grid connection made by the last move is replaced.
            if (m_moveGridConnection.contains(screen.get())) {
                const auto old = m_moveGridConnection.take(screen.get());
                disconnect(old);
                list.removeAll(old);
            }
        }
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
        if (!free) {
            std::weak_ptr<Model::Screen> weakRegular = regular;
            const auto c = connect(regular.get(), &Model::ScreenBase::signal_gridChanged, this,
                                   [this, weakRegular] {
                                       if (weakRegular.lock())
                                           slot_gridChanged(weakRegular);
                                   });
            list.append(c);
            m_moveGridConnection.insert(screen.get(), c);
        }
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
    }
}

FlickrScreenItem* FenwaldWidget::findListItem(const std::shared_ptr<Model::ScreenBase>& screen) const
{
    if (!screen)
        return nullptr;
    for (FlickrScreenItem* item : screenItems())
        if (item->getScreen().lock() == screen)
            return item;
    return nullptr;
}

void FenwaldWidget::addScreenListItem(std::weak_ptr<Model::ScreenBase> weak)
{
    const auto screen = weak.lock();
    if (!screen || findListItem(screen))
        return;
    auto* item = new FlickrScreenItem(screen, nullptr);
    item->setAttribute(Qt::WA_AcceptTouchEvents);
    m_screenList->addContentButton(item);
    m_screenList->scrollToTail();
    connect(item, &FlickrScreenItem::closeButtonClicked, this, &FenwaldWidget::slot_flickrItemClosed);
}

void FenwaldWidget::addNoScreenTip()
{
    qDebug() << Q_FUNC_INFO;
    delete m_noScreenTip;
    m_noScreenTip = new QToolButton(m_graphicsView);
    m_noScreenTip->setText(tr("No screen added, please click the add button in the lower left corner to add the screen"));
    m_noScreenTip->setEnabled(false);
    m_noScreenTip->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_noScreenTip->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_screen_2x"), QString()));
    m_noScreenTip->setIconSize(QSize(45, 60));
    const QPointF c = QRectF(m_graphicsView->rect()).center();
    m_noScreenTip->move(int(c.x() - 200), int(c.y() - 60));
    m_noScreenTip->show();
}

void FenwaldWidget::addScaleWidget()
{
    qDebug() << Q_FUNC_INFO;
    delete m_scaleWidget;
    m_scaleWidget = nullptr;
    if (!Model::object_brige::instance()->activeDevice())
        return;
    m_scaleWidget = new ScreenScaleWidget(m_graphicsView);
    const QRectF r(m_graphicsView->rect());
    m_scaleWidget->move(int(r.left() + 10), int(r.bottom() - 52));
    m_scaleWidget->show();
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomInClicked, this, &FenwaldWidget::on_buttonZoomIn_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomOutClicked, this, &FenwaldWidget::on_buttonZoomOut_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonAdaptClicked, this, &FenwaldWidget::slot_buttonAdaptClicked);
    connect(this, &FenwaldWidget::signal_setScaleText, m_scaleWidget, &ScreenScaleWidget::slot_setScaleText);
    emit signal_setScaleText(scaleText(m_scale));
}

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

// ---- zoom and fitting ------------------------------------------------------------------

void FenwaldWidget::applyScale(double factor, QGraphicsView* view)
{
    if (!view)
        return;
    view->resetTransform();
    view->scale(factor, factor);
}

void FenwaldWidget::on_buttonZoomIn_clicked()
{
    const double next = zoomInFactor(m_scale);
    if (next == m_scale)
        return;
    m_scale = next;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
}

void FenwaldWidget::on_buttonZoomOut_clicked()
{
    const double next = zoomOutFactor(m_scale);
    if (next == m_scale)
        return;
    m_scale = next;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
}

void FenwaldWidget::slot_buttonAdaptClicked()
{
    m_scale = 1.0;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
    adaptDisplayScreen(m_graphicsView);
}

void FenwaldWidget::adaptDisplayScreen(QGraphicsView* view)
{
    Q_UNUSED(view)
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || device->getAllScreens().empty() || !m_graphicsView)
        return;
    m_scale = 1.0;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
    const QRectF visible(m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().topLeft()),
                         m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().bottomRight()));
    const auto all = device->getAllScreens();
    if (all.size() == 1) {
        const auto& screen = all.front();
        Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
        if (item && !visible.contains(QRectF(screen->rect()))) {
            QRect rect = screen->rect();
            rect.moveTopLeft(QPoint(32, 32));
            if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
                Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
            else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
                Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
            item->setPos(32, 32);
        }
    }
    if (!m_pScreenControl) {
        qDebug() << "m_pScreenControl is null";
        return;
    }
    QRectF united;
    for (Fenwald::ScreenLayoutWidget* item : m_pScreenControl->getItems())
        united = united.united(item->mapRectToScene(item->rect()));
    if (united.isEmpty())
        return;
    m_graphicsView->centerOn(united.center());
    const QRectF port(m_graphicsView->viewport()->rect());
    const double ratio = std::min(port.height() / united.height(), port.width() / united.width());
    if (ratio < 1) {
        m_scale = fitFactor(ratio);
        applyScale(m_scale, m_graphicsView);
        emit signal_setScaleText(scaleText(m_scale));
    }
}

bool FenwaldWidget::isOutsideScene(Fenwald::ScreenLayoutWidget* item) const
{
    if (!item || !m_pScreenControl)
        return false;
    const QRectF s = m_pScreenControl->scene()->sceneRect();
    const QPointF p = item->scenePos();
    const QSizeF size = item->rect().size();
    return p.x() + size.width() - s.x() > s.width() || p.y() + size.height() - s.y() > s.height();
}

void FenwaldWidget::fixScreenSize(Fenwald::ScreenLayoutWidget* item)
{
    qDebug() << "fixed screen size";
    if (!item || !m_pScreenControl)
        return;
    const QRectF s = m_pScreenControl->scene()->sceneRect();
    const QPointF p = item->scenePos();
    const auto grid = item->getGrid();
    const FittedSize fitted = fitItemSize(s, p, item->rect().size(), grid.first, grid.second, m_screenItemSize);
    m_screenItemSize = fitted.itemSize;
    if (!m_pScreenControl->getItems().contains(item))
        return;
    if (fitted.widthFitted)
        item->setPos(s.x() + 16, item->pos().y());
    if (fitted.heightFitted)
        item->setPos(item->pos().x(), s.y() + 16);
    item->resizeByItem(m_screenItemSize, true);
    auto regular = std::dynamic_pointer_cast<Model::Screen>(layoutScreen(item));
    if (!regular)
        return;
    const QRect rect(item->pos().toPoint(), item->getItemSize().toSize());
    Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
}

// ---- following the model ---------------------------------------------------------------

void FenwaldWidget::slot_deviceChanged()
{
    if (isLevave())
        return;
    if (Core::ModeManager::currentMode() != Zelk::Utils::Id("Configuration"))
        return;
    auto* section = Configuration::ConfigurationModeManager::instance();
    if (!section || section->currentMode() != Zelk::Utils::Id("Destination"))
        return;
    m_screenList->setEnabled(false);
    m_buttonDetails->setEnabled(false);
    m_buttonClear->setEnabled(false);
    m_screenList->clear();
    // The device connected last time, whichever it was, stops reaching the page.
    if (auto old = m_connectedDevice.lock())
        disconnect(old.get(), nullptr, this, nullptr);
    m_connectedDevice.reset();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        resetPanel();
        addNoScreenTip();
        return;
    }
    disconnect(device.get(), nullptr, this, nullptr);
    resetPanel();
    connectModelHub();
    initScreens();
    m_screenList->setEnabled(true);
    connect(device.get(), &Model::Device::signal_ScreenAdded, this, &FenwaldWidget::slot_screenAdded);
    connect(device.get(), &Model::Device::signal_ScreenRemoved, this,
            [this](std::shared_ptr<Model::Screen> s) { slot_screenRemoved(s); });
    connect(device.get(), &Model::Device::signal_AuxScreenAdded, this, &FenwaldWidget::slot_auxScreenAdded);
    connect(device.get(), &Model::Device::signal_AuxScreenRemoved, this,
            [this](std::shared_ptr<Model::AuxScreen> s) { slot_screenRemoved(s); });
    connect(device.get(), &Model::Device::signal_SlotOnlineStateChanged, this,
            &FenwaldWidget::slot_SlotOnlineStateChanged);
    m_connectedDevice = device;
    if (Model::object_brige::instance()->activeScreen())
        slot_screenChanged();
    else if (!m_screenList->getContentButtons().isEmpty())
        m_screenList->setActivatedItem(0);
    addScaleWidget();
    addNoScreenTip();
    if (hasScreens(device)) {
        m_noScreenTip->hide();
        m_buttonDetails->setEnabled(true);
        m_buttonClear->setEnabled(true);
    } else if (m_scaleWidget) {
        m_scaleWidget->hide();
    }
}

bool FenwaldWidget::belongsToPage(const std::shared_ptr<Model::ScreenBase>& screen) const
{
    const auto device = m_connectedDevice.lock();
    const auto parent = screen->getParent();
    // A screen of another device is never shown; one without a parent counts as the
    // active device's (it is being built).
    return !parent || parent == Model::object_brige::instance()->activeDevice() || parent == device;
}

void FenwaldWidget::connectScreen(const std::shared_ptr<Model::ScreenBase>& screen, bool gridConnection)
{
    std::weak_ptr<Model::ScreenBase> weak = screen;
    QList<QMetaObject::Connection>& list = m_screenConnections[screen.get()];
    list.append(connect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this, [this, weak](Model::weak_ROutput o) {
        if (auto s = weak.lock(); s && !isLevave())
            slot_outputAdded(s, o);
    }));
    list.append(connect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this, [this, weak](Model::weak_ROutput o) {
        if (auto s = weak.lock(); s && !isLevave())
            slot_outputRemoved(s, o);
    }));
    list.append(connect(screen.get(), &Model::ScreenBase::singal_screenNameChanged, this, [this, weak] {
        auto s = weak.lock();
        if (!s || isLevave())
            return;
        if (Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(s))
            item->setCaption(s->getName());
    }));
    if (gridConnection) {
        list.append(connect(screen.get(), &Model::ScreenBase::signal_gridChanged, this, [this, weak] {
            auto s = std::dynamic_pointer_cast<Model::Screen>(weak.lock());
            if (s && !isLevave())
                slot_gridChanged(s);
        }));
    } else {
        list.append(connect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this,
                            &FenwaldWidget::slot_mosaicRectChanged));
    }
}

void FenwaldWidget::slot_screenAdded(std::shared_ptr<Model::Screen> screen)
{
    qDebug() << "enter add screen slot";
    if (isLevave()) {
        qDebug() << "not in this mode";
        return;
    }
    if (!screen) {
        qDebug() << "screen is nullptr";
        return;
    }
    if (!belongsToPage(screen))
        return;
    qDebug() << "add screen slot";
    const auto device = Model::object_brige::instance()->activeDevice();
    if (device && !m_initialising)
        Tarvik::DeviceControler(device).reorderScreens();
    addScreenListItem(screen);
    placeScreen(screen);
    addNoScreenTip();
    if (!m_scaleWidget)
        addScaleWidget();
    showFloatingWidgets();
    connectScreen(screen, !freePlacement());
}

void FenwaldWidget::slot_auxScreenAdded(std::shared_ptr<Model::AuxScreen> screen)
{
    if (isLevave()) {
        qDebug() << "not in current Mode,isLeave is:" << int(isLevave());
        return;
    }
    if (!screen || !belongsToPage(screen))
        return;
    addScreenListItem(screen);
    placeScreen(screen);
    addNoScreenTip();
    if (!m_scaleWidget)
        addScaleWidget();
    showFloatingWidgets();
    connectScreen(screen, false);
}

void FenwaldWidget::placeScreen(const std::shared_ptr<Model::ScreenBase>& screen)
{
    // A screen being created is not drawn yet, so this sends no rectangle before the
    // device holds it; the new-screen dialog has it placed once it does.
    if (screen->rect().isNull())
        initScreenRect(screen);
    addScreenGraphicsItem(screen);
    for (const auto& output : screen->getOutputs())
        slot_outputAdded(screen, output);
    // A screen the device already holds without a rectangle (the page is being rebuilt)
    // is placed once its item and tiles exist, so that the rectangle takes their size.
    if (m_initialising && screen->rect().isNull())
        initScreenRect(screen);
}

void FenwaldWidget::initScreenRect(std::weak_ptr<Model::ScreenBase> weak)
{
    const auto screen = weak.lock();
    if (!screen || !m_pScreenControl)
        return;
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!item)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    m_screenItemSize = kDefaultItemSize;
    QSizeF size = m_screenItemSize;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    if (freePlacement() || aux) {
        if (!screen->getOutputs().isEmpty()) {
            size = item->tangentRectangleRect().size();
            m_screenItemSize = size;
        }
    } else {
        const auto items = m_pScreenControl->getItems();
        // The new screen's own item does not count: it takes the size of the others.
        for (Fenwald::ScreenLayoutWidget* other : items) {
            if (other != item) {
                m_screenItemSize = other->getItemSize();
                break;
            }
        }
        size = m_screenItemSize;
    }
    const int n = device ? int(device->getScreens().size()) : 0;
    const QRect rect(QPoint(32 * n, 32 * n), size.toSize());
    if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
    else if (auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
        Tarvik::AuxScreenControl(auxScreen).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
    // The item follows the rectangle the model now holds.
    item->setPos(screen->rect().topLeft());
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen && !freePlacement())
        item->resizeByItem(QSizeF(screen->rect().size()), true);
}

void FenwaldWidget::slot_screenRemoved(std::shared_ptr<Model::ScreenBase> screen)
{
    if (isLevave())
        return;
    qDebug() << "enter slot_screenRemoved";
    if (!screen || !m_pScreenControl)
        return;
    qDebug() << "remove screen keyNo:" << screen->getKeyNo();
    if (FlickrScreenItem* entry = findListItem(screen)) {
        m_screenList->removeItem(entry);
        qDebug() << Q_FUNC_INFO << " ui screenList delete screenItem succeed";
    }
    if (Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen)) {
        m_pScreenControl->scene()->removeItem(item);
        delete item;
    }
    if (const auto device = Model::object_brige::instance()->activeDevice())
        Tarvik::DeviceControler(device).reorderScreens();
    for (const auto& c : m_screenConnections.value(screen.get()))
        disconnect(c);
    m_screenConnections.remove(screen.get());
    m_moveGridConnection.remove(screen.get());
    for (const auto& output : screen->getOutputs())
        if (output)
            disconnect(output.get(), &Model::Output::signal_indexChanged, this, nullptr);
    repaintCanvas();
    addNoScreenTip();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (hasScreens(device))
        m_noScreenTip->hide();
    else if (m_scaleWidget)
        m_scaleWidget->hide();
}

void FenwaldWidget::slot_screenChanged()
{
    qDebug() << Q_FUNC_INFO;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return;
    if (const auto active = Model::object_brige::instance()->getActiveScreen()) {
        Fenwald::ScreenLayoutWidget* activeItem = findScreenLayoutWidget(active);
        if (!m_pScreenControl)
            return;
        qDebug() << "m_pScreenControl item size = " << m_pScreenControl->getItems().size();
        for (Fenwald::ScreenLayoutWidget* item : m_pScreenControl->getItems()) {
            disconnect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
            item->setSelected(item == activeItem);
            connect(item, &Fenwald::ScreenLayoutWidget::selected, this, &FenwaldWidget::slot_screenSelected);
        }
        if (FlickrScreenItem* entry = findListItem(active)) {
            disconnect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this,
                       &FenwaldWidget::slot_flickrItemToggled);
            entry->setChecked(true);
            connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this,
                    &FenwaldWidget::slot_flickrItemToggled);
        }
        for (const auto& output : active->getOutputs())
            slot_outputAdded(active, output);
    }
    m_buttonDetails->setEnabled(false);
    m_buttonClear->setEnabled(false);
    if (hasScreens(device)) {
        m_buttonDetails->setEnabled(true);
        m_buttonClear->setEnabled(true);
    }
}

void FenwaldWidget::selectScreen(const std::shared_ptr<Model::ScreenBase>& screen)
{
    auto* hub = Model::object_brige::instance();
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        hub->setActivedScreen(regular);
        hub->clearScreenList(false);
        hub->appendSelectedScreen(regular);
        if (const auto device = hub->activeDevice())
            Tarvik::DeviceControler(device).topScreenZorder(regular);
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        hub->setActivedAuxScreen(aux);
        hub->clearAuxScreenList(false);
        hub->appendSelectedAuxScreen(aux);
    } else {
        return;
    }
    if (!screen->getOutputs().isEmpty())
        hub->appendSelectedOutput(screen->getOutputs().first());
}

void FenwaldWidget::slot_screenSelected(Fenwald::ScreenLayoutWidget* item, bool selected)
{
    qDebug() << "screen selected";
    const auto screen = layoutScreen(item);
    if (!item || !screen || !selected)
        return;
    Model::object_brige::instance()->clearOutputList(false);
    const auto type = screen->getScreenType();
    if ((type == Model::ScreenBase::NormalScreen && !std::dynamic_pointer_cast<Model::Screen>(screen))
        || (type == Model::ScreenBase::AuxScreenType && !std::dynamic_pointer_cast<Model::AuxScreen>(screen))
        || (type != Model::ScreenBase::NormalScreen && type != Model::ScreenBase::AuxScreenType))
        return;
    selectScreen(screen);
    topWidget(item);
}

void FenwaldWidget::topWidget(Fenwald::ScreenLayoutWidget* item)
{
    qDebug() << "top widget";
    if (!item || !m_pScreenControl)
        return;
    int top = int(item->zValue());
    for (Fenwald::ScreenLayoutWidget* other : m_pScreenControl->getItems()) {
        qDebug() << "item zvalue:" << other->zValue();
        top = std::max(top, int(other->zValue()));
    }
    item->setZValue(top + 1);
}

void FenwaldWidget::slot_flickrItemToggled(QAbstractButton* pButton, bool checked)
{
    auto* hub = Model::object_brige::instance();
    if (!pButton) {
        hub->clearScreenList(true);
        return;
    }
    auto* entry = qobject_cast<FlickrScreenItem*>(pButton);
    const auto screen = entry ? entry->getScreen().lock() : nullptr;
    if (!screen)
        return;
    hub->clearOutputList(false);
    if (!checked)
        return;
    selectScreen(screen);
}

void FenwaldWidget::slot_gridChanged(std::weak_ptr<Model::Screen> weak)
{
    qDebug() << "screen grid changed";
    const auto screen = weak.lock();
    Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
    if (!screen || !item)
        return;
    item->setGrid(screen->getGrid().first, screen->getGrid().second);
    item->setPos(screen->rect().topLeft());
    item->resizeByItem(QSizeF(screen->rect().size()), true);
    m_screenItemSize = QSizeF(screen->rect().size());
    if (isOutsideScene(item))
        fixScreenSize(item);
}

void FenwaldWidget::slot_mosaicRectChanged()
{
    qDebug() << "screen mosaic rect changed";
    if (m_writingMosaic)
        return;
    // The screen that changed is the one to redraw.
    std::shared_ptr<Model::ScreenBase> screen;
    if (auto* sender = qobject_cast<Model::ScreenBase*>(QObject::sender()))
        screen = sender->shared_from_this();
    else
        screen = Model::object_brige::instance()->getActiveScreen();
    if (!screen || !findScreenLayoutWidget(screen))
        return;
    QRect rect = screen->rect();
    const QRect mosaic = screen->getScreenMosaicRect();
    rect.setSize(QSize(int(mosaic.width() / 10.0), int(mosaic.height() / 10.0)));
    if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
    } else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen)) {
        m_writingMosaic = true;
        Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
        m_writingMosaic = false;
    } else {
        return;
    }
    layoutTiles(screen);
}

// ---- output tiles ----------------------------------------------------------------------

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
    if (free || screen->getScreenType() != Model::ScreenBase::NormalScreen) {
        const QRect mosaic = screen->getScreenMosaicRect();
        int x = output->getOrgPoint().x() - mosaic.x();
        int y = output->getOrgPoint().y() - mosaic.y();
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
    tile->setShowTipsEnable(!online);
    tile->setTips(tr("The output card has been removed"));
    tile->setToolTip(online ? QString() : tr("The output card has been removed"));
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
    std::weak_ptr<Model::ScreenBase> weak = screen;
    disconnect(raw, &Model::Output::signal_indexChanged, this, nullptr);
    connect(raw, &Model::Output::signal_indexChanged, this, [this, weak, output] { slot_outputIndexChanged(weak, output); });
    disconnect(raw, &Model::Output::signal_outputOrgPointChanged, this, &FenwaldWidget::slot_outputModelChanged);
    disconnect(raw, &Model::IOProperty::signal_interceptChanged, this, &FenwaldWidget::slot_outputModelChanged);
    connect(raw, &Model::Output::signal_outputOrgPointChanged, this, &FenwaldWidget::slot_outputModelChanged);
    connect(raw, &Model::IOProperty::signal_interceptChanged, this, &FenwaldWidget::slot_outputModelChanged);
    disconnect(raw, &Model::Output::signal_outputZOrderChanged, this, nullptr);
    connect(raw, &Model::Output::signal_outputZOrderChanged, this, [this, output] { slot__outputZOrderChanged(output); });
}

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
        int x = output->getOrgPoint().x() - mosaic.x();
        int y = output->getOrgPoint().y() - mosaic.y();
        if (output->getInterceptEnable()) {
            x += output->getIntercept().x();
            y += output->getIntercept().y();
        }
        tile->setPos(x / 10, y / 10);
        tile->resize(QSizeF(r.width() / 10, r.height() / 10));
    }
    item->resizeByItem(true);
    repaintCanvas();
}

void FenwaldWidget::slot_outputModelChanged()
{
    qDebug() << "output model changed";
    if (isLevave())
        return;
    layoutTiles(Model::object_brige::instance()->getActiveScreen());
}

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

void FenwaldWidget::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot)
{
    Q_UNUSED(slot)
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return;
    for (const auto& screen : device->getAllScreens()) {
        for (const auto& output : screen->getOutputs()) {
            Fenwald::ScreenItemWidget* tile = findOutputItemWidget(screen, output);
            if (!tile || !output)
                continue;
            const bool online = output->getIsOnline();
            tile->setShowTipsEnable(!online);
            tile->setToolTip(online ? QString() : tr("The output card has been removed"));
        }
    }
}

// ---- removing and clearing ------------------------------------------------------------

bool FenwaldWidget::clearScreenContents(std::weak_ptr<Model::ScreenBase> weak, bool ask)
{
    const auto screen = weak.lock();
    if (!screen) {
        qWarning() << "screen model is nullptr";
        return false;
    }
    const auto device = screen->getParent();
    if (!device) {
        qWarning() << "device model is nullptr";
        return false;
    }
    Tarvik::DeviceControler controller(device);
    QString text;
    bool inUse = false;
    if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return false;
        if (!aux->getLayers().empty()) {
            text = tr("Screeen is used in ") + tr("AUX Layer") + tr(". Are you sure to delete it?");
            inUse = true;
        }
    } else if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return false;
        const bool inLayer = controller.isScreenUsedInLayer(regular);
        const bool inMvr = controller.isScreenUsedInMvr(regular);
        const bool inAux = controller.isScreenUsedInAux(regular);
        if (inLayer || inMvr || inAux) {
            text = tr("Screeen is used in ");
            if (inLayer)
                text += tr("Layer");
            if (inLayer && inMvr)
                text += QStringLiteral(",");
            if (inMvr)
                text += tr("MVR");
            if (inAux && (inLayer || inMvr))
                text += QStringLiteral(",");
            if (inAux)
                text += tr("AUX Layer");
            text += tr(". Are you sure to delete it?");
            inUse = true;
        }
    } else {
        return false;
    }
    qDebug() << "remove screen,cleaning screen data";
    if (!inUse)
        text = tr("Are you sure to remove %1?").arg(screen->getName());
    if (ask
        && Zelk::Widgets::FramelessMessageBox::question(Core::ICore::mainWindow(), tr("Remind"), text,
                                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes) {
        qDebug() << "remove screen canceled";
        return false;
    }
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Cleaning the data of SCREEN , please wait."));
    const bool ok = controller.clearScreenContents(screen);
    if (!ok)
        qWarning().noquote() << "Clear screen data failed, screen name is " << screen->getName();
    waiting->hideWaitingDialog();
    return ok;
}

void FenwaldWidget::slot_flickrItemClosed()
{
    qDebug() << "remove screen.";
    auto* entry = qobject_cast<FlickrScreenItem*>(sender());
    if (!entry) {
        qWarning() << "screen ui is nullptr";
        return;
    }
    const auto screen = entry->getScreen().lock();
    if (!screen) {
        qWarning() << "screen model is nullptr";
        return;
    }
    const auto device = screen->getParent();
    if (!device) {
        qWarning() << "device model is nullptr";
        return;
    }
    if (!clearScreenContents(screen, true)) {
        qDebug() << "remove screen canceled";
        return;
    }
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Cleaning the data of SCREEN , please wait."));
    const bool ok = Tarvik::DeviceControler(device).removeScreen(screen);
    if (ok)
        resumePixmapReader(device);
    waiting->hideWaitingDialog();
    if (!ok) {
        qWarning().noquote() << "Fail to remove screen." << screen->getName() << screen->getKeyNo();
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Fail to remove screen."), QMessageBox::Ok,
                                                    QMessageBox::NoButton);
    }
}

void FenwaldWidget::on_buttonClear_clicked()
{
    qDebug() << "delete all screens.";
    if (Zelk::Widgets::FramelessMessageBox::question(this, tr("Remind"), tr("Are you sure to delete all screens?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes) {
        qDebug() << "delete all screens canceled.";
        return;
    }
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    const QString waitText = tr("Deleting all screens from device, please wait.");
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(waitText);
    Tarvik::DeviceControler controller(device);
    QStringList kept;
    disconnect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this, &FenwaldWidget::slot_flickrItemToggled);
    for (const auto& screen : device->getScreens()) {
        if (!screen) {
            qWarning() << "clear all screen,cur remove screen is nullptr";
            continue;
        }
        clearScreenContents(screen, false);
        if (device->getDeviceOnlineFlag())
            waiting->showWaitingDialog(waitText);
            const bool ok = controller.removeScreen(screen);
        qDebug() << Q_FUNC_INFO << "clear all screen,cur remove screen" << screen->getName() << "isSuccess: " << int(ok);
        if (!ok)
            kept << screen->getName();
    }
    connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this, &FenwaldWidget::slot_flickrItemToggled);
    for (const auto& aux : device->getAuxScreens()) {
        clearScreenContents(aux, false);
        if (device->getDeviceOnlineFlag())
            waiting->showWaitingDialog(waitText);
        const bool ok = controller.removeAuxScreen(aux);
        qDebug() << Q_FUNC_INFO << "clear all screen,cur remove screen" << aux->getName() << "isSuccess: " << int(ok);
        if (!ok)
            kept << aux->getName();
    }
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList(true);
    hub->clearScreenList(true);
    hub->clearOutputList(true);
    hub->setActivedScreen(std::weak_ptr<Model::Screen>());
    hub->setActivedAuxScreen(std::weak_ptr<Model::AuxScreen>());
    waiting->hideWaitingDialog();
    resumePixmapReader(device);
    // One box names every screen that could not be removed.
    if (!kept.isEmpty())
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("Fail to remove screen.") + QLatin1Char(' ')
                                                        + kept.join(QStringLiteral(", ")),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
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
    if (m_createDialog)
        m_createDialog->deleteLater();
    m_createDialog = new CreateScreenWidget(this);
    connect(m_createDialog, &CreateScreenWidget::signal_screenCreated, this,
            [this](std::shared_ptr<Model::ScreenBase> screen) { initScreenRect(screen); });
    if (QWidget* window = Core::ICore::mainWindow())
        m_createDialog->move(window->pos() + QPoint((window->width() - m_createDialog->width()) / 2,
                                                   (window->height() - m_createDialog->height()) / 2));
    m_createDialog->show();
}

void FenwaldWidget::slot_locationClicked(Fenwald::ScreenItemWidget* item)
{
    qDebug() << "clicked location";
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !item)
        return;
    showLocationPopup(m_localWidget, device, itemOutput(item).get(), item, m_graphicsView);
}

} // namespace Internal
} // namespace Destination

namespace Destination {
namespace Internal {

CreateScreenWidget* FenwaldWidget::createDialog() const
{
    return m_createDialog.data();
}

} // namespace Internal
} // namespace Destination

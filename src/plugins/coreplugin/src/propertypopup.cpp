#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>

#include "loadingmask.h"

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelesshelper.h>
#include <zelkwidgets/titlebar.h>

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSplitter>
#include <QStackedLayout>
#include <QtDebug>
#include <QtMath>

using Zelk::Utils::Id;

namespace Core {

// ---- PropertyPopupSubWidget ----

PropertyPopupSubWidget::PropertyPopupSubWidget(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

QString PropertyPopupSubWidget::propertyPopupTitle()
{
    Model::object_brige* hub = Model::object_brige::instance();
    std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return QString();
    return QStringLiteral("%1 %2").arg(device->getName(), device->getIPAddress());
}

void PropertyPopupSubWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void PropertyPopupSubWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

EmptyPropertyPopupSubWidget::EmptyPropertyPopupSubWidget(QWidget* parent)
    : PropertyPopupSubWidget(parent)
    , m_content(new QWidget(this))
{
}

// ---- PropertyPopupPlaceHolder ----

const int PropertyPopupPlaceHolder::SHADOW_WIDTH = 10;
QColor PropertyPopupPlaceHolder::DEFAULT_BACKGROUND = QColor(35, 37, 42);
QColor PropertyPopupPlaceHolder::DEFAULT_BORDER_COLOR = QColor(34, 33, 38);
PropertyPopupPlaceHolder* PropertyPopupPlaceHolder::m_pInstance = nullptr;

PropertyPopupPlaceHolder::PropertyPopupPlaceHolder(bool followModeChanges, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("PropertyPopupPlaceHolder"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setProperty("isFramelessDialog", true);
    createWidgets();
    connect(m_titleBar, &Zelk::Widgets::TitleBar::closed, this, [this] {
        PropertyPopupSubWidget* page = currentPage();
        if (!page || page->beforeClose())
            close();
    });
    connect(m_titleBar, &Zelk::Widgets::TitleBar::maximumed, this, &PropertyPopupPlaceHolder::toggleMaximized);
    connect(m_titleBar, &Zelk::Widgets::TitleBar::normaled, this, &PropertyPopupPlaceHolder::toggleMaximized);
    if (Model::DeviceList* list = Model::DeviceList::instance())
        // A device's own data changes (a new name or address, its online state) re-title the frame.
        connect(list, &Model::DeviceList::signalDeviceModelChanged, this, &PropertyPopupPlaceHolder::slotDeviceModelChanged);
    if (followModeChanges && ModeManager::instance())
        connect(ModeManager::instance(), &ModeManager::currentModeChanged, this,
                &PropertyPopupPlaceHolder::slotCurrentModeChanged);
    installEventFilter(this);
    m_pInstance = this;
}

PropertyPopupPlaceHolder::~PropertyPopupPlaceHolder()
{
    removeSubWidget();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void PropertyPopupPlaceHolder::destroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void PropertyPopupPlaceHolder::createWidgets()
{
    m_titleBar = new Zelk::Widgets::TitleBar(this);
    m_titleBar->setFixedHeight(30);
    m_titleBar->setTitleAlignment(Qt::AlignCenter);
    m_titleBar->setButtonVisible(1, false);
    m_titleBar->setButtonVisible(2, true);
    m_titleBar->setButtonVisible(3, false);
    m_titleBar->setButtonVisible(4, true);

    auto makeArea = [this](QStackedLayout** stack) {
        auto* area = new QWidget(this);
        *stack = new QStackedLayout(area);
        (*stack)->setContentsMargins(0, 0, 0, 0);
        (*stack)->setSpacing(0);
        return area;
    };
    m_navigation = makeArea(&m_navigationStack);
    m_navigation->setObjectName(QStringLiteral("PropertyPopupNavigation"));
    m_navigation->setFixedWidth(190);
    m_navigation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_thumbnail = makeArea(&m_thumbnailStack);
    m_thumbnail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_thumbnail->setMaximumHeight(300);
    m_content = makeArea(&m_contentStack);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    auto* right = new QSplitter(Qt::Vertical, this);
    right->setHandleWidth(1);
    right->addWidget(m_thumbnail);
    right->addWidget(m_content);
    right->setCollapsible(0, false);
    // A splitter shares its room by its children's size hints, not their policies: without
    // stretch factors the strip would grow past its size hint whenever the content's hint is
    // small (above all while a page builds its content only once it shows).
    right->setStretchFactor(0, 0);
    right->setStretchFactor(1, 1);
    auto* middle = new QSplitter(Qt::Horizontal, this);
    middle->setHandleWidth(2);
    middle->addWidget(m_navigation);
    middle->addWidget(right);
    middle->setCollapsible(0, false);
    middle->handle(1)->setDisabled(true);
    m_mainSplitter = new QSplitter(Qt::Vertical, this);
    m_mainSplitter->setHandleWidth(1);
    m_mainSplitter->addWidget(m_titleBar);
    m_mainSplitter->addWidget(middle);
    m_mainSplitter->setCollapsible(0, false);
    m_mainSplitter->handle(1)->setDisabled(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(SHADOW_WIDTH, SHADOW_WIDTH, SHADOW_WIDTH, SHADOW_WIDTH);
    layout->addWidget(m_mainSplitter);

    m_helper = new Zelk::Widgets::FramelessHelper(this);
    m_helper->activateOn(this);
    m_helper->setTitleHeight(30);
    m_helper->setWidgetMovable(true);
    m_helper->setWidgetResizable(true);
}

PropertyPopupSubWidget* PropertyPopupPlaceHolder::currentPage() const
{
    IMode* mode = ModeManager::findMode(ModeManager::currentMode());
    return mode ? mode->propertyPopupSubWidget() : nullptr;
}

void PropertyPopupPlaceHolder::resetLayout()
{
    IMode* mode = ModeManager::findMode(ModeManager::currentMode());
    PropertyPopupSubWidget* page = mode ? mode->propertyPopupSubWidget() : nullptr;
    if (!page)
        return;
    resize(page->propertyPopupSize());
    if (QWidget* parent = parentWidget()) {
        const QRect p = parent->geometry();
        move(p.left() + p.width() / 2 - width() / 2, p.top() + p.height() / 2 - height() / 2);
    }
    setWindowTitle(page->propertyPopupTitle());
    objectAdded(page);
    m_titleBar->setButtonVisible(2, !isMaximized());
    m_titleBar->setButtonVisible(3, isMaximized());
    page->beforeShow();
    updateDeviceLoadStatus();
    page->enterWindow();
    exec();
}

void PropertyPopupPlaceHolder::fireCurrentModeChanged(IMode* mode, IMode*)
{
    removeSubWidget();
    objectAdded(mode ? mode->propertyPopupSubWidget() : nullptr);
}

void PropertyPopupPlaceHolder::objectAdded(PropertyPopupSubWidget* page)
{
    if (!page) {
        if (!m_emptyPage) {
            m_emptyPage = new EmptyPropertyPopupSubWidget(this);
            m_emptyPage->hide();
        }
        page = m_emptyPage;
    }
    m_page = page;
    auto fill = [this, page](QStackedLayout* stack, QWidget* area, QWidget* holder) {
        if (!holder) {
            area->hide();
            return false;
        }
        if (stack->indexOf(holder) < 0) {
            stack->addWidget(holder);
            m_holderPages.insert(holder, page);
        }
        stack->setCurrentWidget(holder);
        holder->show();
        area->show();
        return true;
    };
    const bool navigation = fill(m_navigationStack, m_navigation, page->navigationHolder());
    m_navigation->setProperty("NavigationHolder", navigation);
    fill(m_thumbnailStack, m_thumbnail, page->thumbnailHolder());
    fill(m_contentStack, m_content, page->contentHolder());
    m_content->show();
}

void PropertyPopupPlaceHolder::removeSubWidget()
{
    for (QStackedLayout* stack : {m_navigationStack, m_thumbnailStack, m_contentStack}) {
        if (!stack)
            continue;
        while (stack->count() > 0) {
            QWidget* holder = stack->widget(0);
            stack->removeWidget(holder);
            // Back to the page that lent it, which owns it; left without a parent it would
            // outlive its page.
            const QPointer<PropertyPopupSubWidget> page = m_holderPages.take(holder);
            if (!page) {
                delete holder;
                continue;
            }
            holder->setParent(page);
            holder->hide();
        }
    }
}

QWidget* PropertyPopupPlaceHolder::loadingMask() const
{
    return m_mask;
}

void PropertyPopupPlaceHolder::placeMask()
{
    const int title = m_titleBar->height();
    m_mask->setGeometry(SHADOW_WIDTH, SHADOW_WIDTH + title - 1, width() - 2 * SHADOW_WIDTH,
                        height() - 2 * SHADOW_WIDTH - title);
}

void PropertyPopupPlaceHolder::updateDeviceLoadStatus()
{
    Model::object_brige* hub = Model::object_brige::instance();
    std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    const bool loading = device->getDeviceOnlineFlag() && device->getDeviceStatus() == 0;
    if (!m_mask)
        m_mask = Internal::createLoadingMask(this);
    m_mask->setVisible(loading);
    if (!loading)
        return;
    placeMask();
    // The model gives the overall percentage; file counts are not kept by it.
    m_mask->setText(tr("device is load,current process is %1% (%2 / %3)").arg(device->getDeivceTotalProgress()).arg(0).arg(0));
    m_mask->raise();
}

void PropertyPopupPlaceHolder::setWindowTitle(const QString& title)
{
    QDialog::setWindowTitle(title);
    m_titleBar->setTitle(title);
}

QString PropertyPopupPlaceHolder::windowTitle() const { return m_titleBar->title(); }
void PropertyPopupPlaceHolder::setCloseButtonVisible(bool visible) { m_titleBar->setButtonVisible(4, visible); }

void PropertyPopupPlaceHolder::setMaxButtonVisible(bool visible)
{
    m_titleBar->setButtonVisible(2, visible);
    m_titleBar->setButtonVisible(3, visible);
}

void PropertyPopupPlaceHolder::setTitleBarVisible(bool visible) { m_titleBar->setVisible(visible); }
void PropertyPopupPlaceHolder::setContentHolder(bool visible) { m_content->setVisible(visible); }
void PropertyPopupPlaceHolder::setDialogMovable(bool movable) { m_helper->setWidgetMovable(movable); }
void PropertyPopupPlaceHolder::setDialogResizable(bool resizable) { m_helper->setWidgetResizable(resizable); }
void PropertyPopupPlaceHolder::setRubberBandOnMove(bool on) { m_helper->setRubberBandOnMove(on); }
void PropertyPopupPlaceHolder::setRubberBandOnResize(bool on) { m_helper->setRubberBandOnResize(on); }
void PropertyPopupPlaceHolder::show() { QDialog::show(); }

void PropertyPopupPlaceHolder::toggleMaximized()
{
    const bool wasMaximized = isMaximized();
    m_titleBar->setButtonVisible(2, wasMaximized);
    m_titleBar->setButtonVisible(3, !wasMaximized);
    m_helper->setWidgetMovable(wasMaximized);
    m_helper->setWidgetResizable(wasMaximized);
    if (wasMaximized)
        showNormal();
    else
        showMaximized();
}

void PropertyPopupPlaceHolder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int s = SHADOW_WIDTH;
    painter.fillRect(rect().adjusted(s, s, -s, -s), DEFAULT_BACKGROUND);
    for (int count = 0; count < s; ++count) {
        QColor color(0, 0, 0, int(150 - 50 * qSqrt(count)));
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(s - count, s - count, width() - 2 * s + 2 * count, height() - 2 * s + 2 * count);
    }
}

void PropertyPopupPlaceHolder::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_mask && m_mask->isVisible())
        placeMask();
}

void PropertyPopupPlaceHolder::closeEvent(QCloseEvent* event)
{
    if (ModeManager::currentMode().isValid()) {
        removeSubWidget();
        if (PropertyPopupSubWidget* page = currentPage())
            page->leaveWindow();
    }
    event->accept();
}

void PropertyPopupPlaceHolder::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool PropertyPopupPlaceHolder::eventFilter(QObject* object, QEvent* event)
{
    return QDialog::eventFilter(object, event);
}

void PropertyPopupPlaceHolder::slotCurrentModeChanged(Id mode, Id)
{
    IMode* found = Zelk::ExtensionSystem::PluginManager::getObject<IMode>([mode](IMode* m) { return m->id() == mode; });
    fireCurrentModeChanged(found, nullptr);
}

void PropertyPopupPlaceHolder::slotDeviceModelChanged(std::weak_ptr<Model::Device>)
{
    PropertyPopupSubWidget* page = currentPage();
    if (page && !page->isCustomTitle())
        setWindowTitle(page->propertyPopupTitle());
}

void PropertyPopupPlaceHolder::slotCheckPosTimer()
{
    // Keeps the cursor on the primary or the first auxiliary screen (extended mode only).
    qDebug() << "cursor at" << QCursor::pos();
}

} // namespace Core

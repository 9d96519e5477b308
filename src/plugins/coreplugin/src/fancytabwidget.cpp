#include "fancytabwidget.h"

#include "emptycenterwidget.h"
#include "framelesswindow.h"
#include "loadingmask.h"

#include <tarvik/devicecontroler.h>

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>

#include <korvowidgets/frameline.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/inavigationsubwidget.h>
#include <korvowidgets/theming.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/titlebar.h>

#include <QPointer>
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <model/devicelist.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <coreplugin/icore.h>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedLayout>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace Core {
namespace Internal {

namespace {
const char kNormalLabel[] = "QLabel{color:#d2d2d2;border:none;background-color:transparent}QLabel:disabled{color:#5c5e63}";
const char kSelectedLabel[] = "QLabel{color:#f5f5f5;border:none;background-color:transparent}QLabel:disabled{color:#5c5e63}";
const char kKeyProperty[] = "MenuTabButtonKey";
} // namespace

// ---- FancyTabBar ----

FancyTabBar::FancyTabBar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(30);
    setMaximumHeight(48);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    connect(m_group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FancyTabBar::slot_buttonTogled);
    setStyleSheet(Korvo::Widgets::Theming::themedStyleSheet(QStringLiteral(":/darkstyle/maintoolbar.css")));
    installEventFilter(this);
}

void FancyTabBar::applyLook(Button* button, int state, const char* labelSheet)
{
    bool any = false;
    for (const auto& pair : button->icons()) {
        if (pair.first == state) {
            button->setIcon(pair.second);
            any = true;
        }
    }
    if (any)
        button->textLabel()->setStyleSheet(QLatin1String(labelSheet));
}

int FancyTabBar::insertTab(int index, const QVariant& key, const Icons& icons, const QString& label, bool, bool visible)
{
    if (index < 0 || index > count())
        return -1;
    auto* button = new Button(this);
    button->setFixedWidth(155);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setIconSize(QSize(25, 25));
    button->setIcons(icons);
    button->setText(label);
    button->installEventFilter(this);
    button->setProperty(kKeyProperty, key);
    button->setCheckable(true);
    m_group->addButton(button);
    m_tabs.insert(m_tabs.begin() + index, button);
    button->setProperty("fancyTabButton", true);
    m_layout->insertWidget(index, button);
    applyLook(button, Button::Normal, kNormalLabel);
    fitWidthToText(button);
    button->setVisible(visible);
    return index;
}

// Tabs are 155 wide; a label that would not fit whole in that width widens its tab.
void FancyTabBar::fitWidthToText(Button* button)
{
    QLabel* label = button->textLabel();
    label->ensurePolished();
    // Left margin, icon, the spacing on either side of the label and a little air.
    const int needed = 15 + button->iconToolbutton()->width() + 10 + label->fontMetrics().horizontalAdvance(label->text())
                       + 10 + 8;
    button->setFixedWidth(qMax(155, needed));
}

void FancyTabBar::removeTab(int index)
{
    if (!valid(index))
        return;
    Button* button = m_tabs[size_t(index)];
    m_layout->removeWidget(button);
    m_group->removeButton(button);
    m_tabs.erase(m_tabs.begin() + index);
    if (m_current == button)
        m_current = nullptr;
    button->hide();
}

int FancyTabBar::currentIndex() const
{
    QAbstractButton* checked = m_group->checkedButton();
    for (int i = 0; i < count(); ++i) {
        if (m_tabs[size_t(i)] == checked)
            return i;
    }
    return -1;
}

void FancyTabBar::setCurrentIndex(int index)
{
    if (!valid(index))
        return;
    Button* button = m_tabs[size_t(index)];
    if (button->isHidden())
        button->show();
    button->setChecked(true);
}

bool FancyTabBar::isTabEnabled(int index) const
{
    return valid(index) && m_tabs[size_t(index)]->isEnabled();
}

void FancyTabBar::setTabEnabled(int index, bool enabled)
{
    if (valid(index))
        m_tabs[size_t(index)]->setEnabled(enabled);
}

void FancyTabBar::setTabText(int index, const QString& text)
{
    if (valid(index)) {
        m_tabs[size_t(index)]->setText(text);
        fitWidthToText(m_tabs[size_t(index)]);
    }
}

void FancyTabBar::setTabToolTip(int index, const QString& tip)
{
    if (valid(index))
        m_tabs[size_t(index)]->setToolTip(tip);
}

void FancyTabBar::setTabVisible(int index, bool visible)
{
    if (valid(index))
        m_tabs[size_t(index)]->setVisible(visible);
}

bool FancyTabBar::isTabVisible(int index) const
{
    return valid(index) && !m_tabs[size_t(index)]->isHidden();
}

QVariant FancyTabBar::tabData(int index) const
{
    return valid(index) ? m_tabs[size_t(index)]->property(kKeyProperty) : QVariant();
}

void FancyTabBar::setTabData(int index, const QVariant& data)
{
    if (valid(index))
        m_tabs[size_t(index)]->setProperty(kKeyProperty, data);
}

Id FancyTabBar::tabId(int index) const
{
    return valid(index) ? Id::fromString(tabData(index).toString()) : Id();
}

FancyTabBar::Button* FancyTabBar::tabButton(int index) const
{
    return valid(index) ? m_tabs[size_t(index)] : nullptr;
}

void FancyTabBar::slot_buttonTogled(QAbstractButton* pButton, bool checked)
{
    if (!checked)
        return;
    auto* button = static_cast<Button*>(pButton);
    int index = -1;
    for (int i = 0; i < count(); ++i) {
        if (m_tabs[size_t(i)] == button)
            index = i;
    }
    emit currentChanged(index);
    bool hasSelected = false;
    for (const auto& pair : button->icons())
        hasSelected = hasSelected || pair.first == Button::Hover;
    if (!hasSelected)
        return;
    applyLook(button, Button::Hover, kSelectedLabel);
    if (m_current && m_current != button)
        applyLook(m_current, Button::Normal, kNormalLabel);
    m_current = button;
}

bool FancyTabBar::eventFilter(QObject* object, QEvent* event)
{
    auto* button = qobject_cast<Button*>(object);
    if (!button)
        return true;
    if (!button->isChecked()) {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter)
            applyLook(button, Button::Hover, kSelectedLabel);
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
            applyLook(button, Button::Normal, kNormalLabel);
    }
    return false;
}

// ---- FancyTabWidget ----

class FancyTabWidgetPrivate
{
public:
    FancyTabBar* m_tabBar = nullptr;
    QHBoxLayout* m_topBarLayout = nullptr;
    QHBoxLayout* m_cornerLayout = nullptr;
    QVBoxLayout* m_topColumn = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QSplitter* m_splitter = nullptr;
    Zelk::Widgets::TitleBar* m_titleBar = nullptr;
    QFrame* m_titleFrame = nullptr;
    QFrame* m_topBar = nullptr;
    QFrame* m_logoFrame = nullptr;
    QLabel* m_logoLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QFrame* m_navigationFrame = nullptr;
    QFrame* m_navigationHeader = nullptr;
    QFrame* m_navigationSeparator = nullptr;
    QStackedLayout* m_navigationStack = nullptr;
    QFrame* m_centerFrame = nullptr;
    QFrame* m_centerSeparator = nullptr;
    QStackedLayout* m_centerStack = nullptr;
    // Lives on the current page, so it goes when a plug-in deletes that page.
    QPointer<LoadingMask> m_loadMask;
    QFrame* m_deviceToolBar = nullptr;
    QToolButton* m_saveButton = nullptr;
    QMenu* m_deviceMenu = nullptr;
    QToolButton* m_deviceMenuButton = nullptr;
    QActionGroup* m_deviceActionGroup = nullptr;
    QSet<Model::Device*> m_watchedDevices;
    bool m_emitTabChange = true;

    static QString deviceText(const Model::Device& device) { return device.getDeviceInfo() + QLatin1String("      "); }
    void rebuildDeviceMenu();
    void refreshDeviceButton();
    void checkActiveEntry(const QString& ip);
    void repolishDeviceButton(bool online);
    void followSaveButton(const std::shared_ptr<Model::Device>& device);
    FancyTabWidget* q = nullptr;

    template<class T>
    T* findInPool(Id id) const
    {
        QReadLocker lock(PluginManager::listLock());
        const QVector<QObject*> objects = PluginManager::allObjects();
        for (QObject* object : objects) {
            if (T* page = qobject_cast<T*>(object)) {
                if (page->id() == id)
                    return page;
            }
        }
        return nullptr;
    }

    template<class T>
    T* findInStack(QStackedLayout* stack, Id id) const
    {
        for (int i = 0; i < stack->count(); ++i) {
            if (T* page = qobject_cast<T*>(stack->widget(i))) {
                if (page->id() == id)
                    return page;
            }
        }
        return nullptr;
    }

    void placeMask()
    {
        auto* page = qobject_cast<Korvo::Widgets::ICenterWidget*>(m_centerStack->currentWidget());
        if (m_loadMask && page && m_loadMask->parentWidget() == page)
            m_loadMask->setGeometry(page->getMaskRect());
    }
};

FancyTabWidget::FancyTabWidget(QWidget* parent)
    : QFrame(parent)
    , d(new FancyTabWidgetPrivate)
{
    d->q = this;
    setProperty("isSpecialForeground", true);

    d->m_topBar = new QFrame(this);
    d->m_topBar->setObjectName(QStringLiteral("FancyTopBar"));
    d->m_topBar->setFixedHeight(60);
    d->m_topBar->setProperty("isFancyTabBar", true);
    d->m_topBarLayout = new QHBoxLayout(d->m_topBar);
    d->m_topBarLayout->setContentsMargins(4, 0, 8, 0);
    d->m_topBarLayout->setSpacing(0);

    d->m_logoFrame = new QFrame(d->m_topBar);
    d->m_logoFrame->setProperty("isFancyTabBar", true);
    auto* logoColumn = new QVBoxLayout(d->m_logoFrame);
    logoColumn->setContentsMargins(0, 0, 0, 0);
    logoColumn->addStretch();
    auto* logoRow = new QHBoxLayout;
    logoRow->setContentsMargins(24, 0, 0, 0);
    logoRow->setSpacing(8);
    d->m_logoLabel = new QLabel(d->m_logoFrame);
    d->m_logoLabel->setFixedSize(79, 24);
    d->m_logoLabel->setPixmap(QPixmap(QStringLiteral("://images/%1_logo_menubar.png").arg(QStringLiteral("Tiven").toLower())));
    d->m_versionLabel = new QLabel(d->m_logoFrame);
    QFont font = d->m_versionLabel->font();
    font.setWeight(50);
    font.setPointSize(12);
    d->m_versionLabel->setFont(font);
    logoRow->addWidget(d->m_logoLabel);
    logoRow->addWidget(d->m_versionLabel);
    logoRow->addStretch();
    logoColumn->addLayout(logoRow);
    logoColumn->addStretch();

    auto* tabFrame = new QFrame(d->m_topBar);
    tabFrame->setProperty("isFancyTabBar", true);
    auto* tabColumn = new QVBoxLayout(tabFrame);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->addStretch();
    d->m_tabBar = new FancyTabBar(tabFrame);
    d->m_tabBar->setFixedHeight(48);
    d->m_tabBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    tabColumn->addWidget(d->m_tabBar);

    d->m_titleFrame = new QFrame(d->m_topBar);
    d->m_titleFrame->setProperty("isFancyTabBar", true);
    auto* titleColumn = new QVBoxLayout(d->m_titleFrame);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    d->m_cornerLayout = new QHBoxLayout;
    d->m_cornerLayout->setSpacing(10);
    d->m_cornerLayout->setContentsMargins(0, 8, 0, 0);
    d->m_cornerLayout->addStretch();
    if (auto* window = qobject_cast<FramelessWindow*>(parent))
        d->m_titleBar = window->titleBar();
    if (d->m_titleBar) {
        d->m_titleBar->setTitle(QString());
        d->m_titleBar->setProperty("isFancyTabBar", true);
        d->m_titleBar->setParent(d->m_titleFrame);
        d->m_cornerLayout->addWidget(d->m_titleBar);
        d->m_titleBar->appendCloseEvent(&FancyTabWidget::confirmClose);
    }
    titleColumn->addLayout(d->m_cornerLayout);
    titleColumn->addStretch();

    d->m_topBarLayout->addWidget(d->m_logoFrame);
    d->m_topBarLayout->addStretch();
    d->m_topBarLayout->addWidget(tabFrame);
    d->m_topBarLayout->addStretch();
    d->m_topBarLayout->addWidget(d->m_titleFrame);

    d->m_topColumn = new QVBoxLayout;
    d->m_topColumn->setContentsMargins(0, 0, 0, 0);
    d->m_topColumn->setSpacing(0);
    d->m_topColumn->addWidget(d->m_topBar);

    d->m_splitter = new QSplitter(Qt::Horizontal, this);
    d->m_splitter->setHandleWidth(2);
    d->m_splitter->setChildrenCollapsible(false);

    d->m_statusBar = new QStatusBar(this);
    d->m_statusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    d->m_statusBar->setFixedHeight(36);
    d->m_statusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(d->m_topColumn);
    auto* line1 = new QHBoxLayout;
    Korvo::Widgets::FrameLine::createHorizontalLine(line1, this, 2, 0)->setProperty("isSpecialBackgroundSeparator", true);
    layout->addLayout(line1);
    layout->addWidget(d->m_splitter, 1);
    auto* line2 = new QHBoxLayout;
    Korvo::Widgets::FrameLine::createHorizontalLine(line2, this, 2, 0)->setProperty("isSpecialBackgroundSeparator", true);
    layout->addLayout(line2);
    layout->addWidget(d->m_statusBar);

    connect(d->m_tabBar, &FancyTabBar::currentChanged, this, [this](int index) {
        if (d->m_emitTabChange)
            emit currentChanged(d->m_tabBar->tabId(index));
        else
            d->m_emitTabChange = true;
    });
    connect(d->m_tabBar, &FancyTabBar::menuTriggered, this, &FancyTabWidget::menuTriggered);
}

FancyTabWidget::~FancyTabWidget()
{
    // Pages belong to their plug-ins: take them out before the stacks die.
    if (d->m_centerStack) {
        while (d->m_centerStack->count() > 0) {
            QWidget* page = d->m_centerStack->widget(0);
            d->m_centerStack->removeWidget(page);
            if (!qobject_cast<EmptyCenterWidget*>(page))
                page->setParent(nullptr);
        }
    }
    if (d->m_navigationStack) {
        while (d->m_navigationStack->count() > 0) {
            QWidget* page = d->m_navigationStack->widget(0);
            d->m_navigationStack->removeWidget(page);
            page->setParent(nullptr);
        }
    }
    delete d;
}

void FancyTabWidget::setupNavigationAndCenter()
{
    d->m_navigationFrame = new QFrame(this);
    d->m_navigationFrame->setObjectName(QStringLiteral("NavigationFrame"));
    d->m_navigationFrame->setFixedWidth(190);
    auto* navigation = new QVBoxLayout(d->m_navigationFrame);
    navigation->setSpacing(0);
    navigation->setContentsMargins(0, 0, 0, 0);
    d->m_navigationHeader = new QFrame(d->m_navigationFrame);
    d->m_navigationHeader->setObjectName(QStringLiteral("NavigationHeader"));
    d->m_navigationHeader->setFixedHeight(30);
    d->m_navigationHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    navigation->addWidget(d->m_navigationHeader);
    auto* navLine = new QHBoxLayout;
    d->m_navigationSeparator = Korvo::Widgets::FrameLine::createHorizontalLine(navLine, d->m_navigationFrame, 1, 0);
    d->m_navigationSeparator->setProperty("isSpecialBackgroundSeparator", true);
    navigation->addLayout(navLine);
    d->m_navigationStack = new QStackedLayout;
    navigation->addLayout(d->m_navigationStack, 1);

    d->m_centerFrame = new QFrame(this);
    d->m_centerFrame->setObjectName(QStringLiteral("CenterFrame"));
    d->m_centerFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* center = new QVBoxLayout(d->m_centerFrame);
    center->setSpacing(0);
    center->setContentsMargins(0, 0, 0, 0);
    // The device tool bar row: the save button of the current device.
    d->m_deviceToolBar = new QFrame(d->m_centerFrame);
    d->m_deviceToolBar->setObjectName(QStringLiteral("DeviceToolBarRow"));
    d->m_deviceToolBar->setFixedHeight(36);
    auto* row = new QHBoxLayout(d->m_deviceToolBar);
    row->setContentsMargins(24, 0, 24, 0);
    d->m_deviceMenu = new QMenu(this);
    d->m_deviceMenu->setTitle(tr("Device", "设备"));
    d->m_deviceMenu->setProperty("isDeviceMenu", true);
    d->m_deviceActionGroup = new QActionGroup(this);
    d->m_deviceActionGroup->setExclusive(true);
    d->m_deviceMenuButton = new QToolButton(this);
    d->m_deviceMenuButton->setObjectName(QStringLiteral("DeviceMenuButton"));
    d->m_deviceMenuButton->setFixedHeight(30);
    d->m_deviceMenuButton->setProperty("isOnLineDeviceMenu", true);
    d->m_deviceMenuButton->setPopupMode(QToolButton::InstantPopup);
    d->m_deviceMenuButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->m_deviceMenuButton->setMenu(d->m_deviceMenu);
    d->m_saveButton = new QToolButton(d->m_deviceToolBar);
    d->m_saveButton->setObjectName(QStringLiteral("SaveDeviceButton"));
    d->m_saveButton->setIconSize(QSize(24, 24));
    d->m_saveButton->setProperty("saveDeviceData", true);
    if (Zelk::ActionMgr::ActionManager* actions = Zelk::ActionMgr::ActionManager::instance()) {
        Zelk::ActionMgr::Command* save = actions->command(Id("Korvo.SaveData"));
        if (save && save->action()) {
            d->m_saveButton->setToolTip(save->action()->toolTip());
            d->m_saveButton->setDefaultAction(save->action());
        }
    }
    row->addStretch();
    row->addWidget(d->m_deviceMenuButton);
    row->addStretch();
    row->addWidget(d->m_saveButton, 0, Qt::AlignVCenter);
    connect(d->m_deviceMenu, &QMenu::aboutToShow, this, [this] { d->rebuildDeviceMenu(); });
    connect(d->m_deviceActionGroup, &QActionGroup::triggered, this, [](QAction* action) {
        const QString ip = action->data().toString();
        Model::object_brige* hub = Model::object_brige::instance();
        const std::shared_ptr<Model::Device> active = hub->activeDevice();
        if (active && active->getIPAddress() == ip)
            return;
        hub->setActiveDevice(Model::DeviceList::instance()->findDevice(ip));
    });
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            [this] { d->refreshDeviceButton(); });
    connect(Model::DeviceList::instance(), &Model::DeviceList::signalDeviceAppended, this,
            [this](std::weak_ptr<Model::Device> weak) {
                const std::shared_ptr<Model::Device> device = weak.lock();
                if (!device)
                    return;
                Model::Device* raw = device.get();
                connect(raw, &Model::Device::signal_ModelChanged, this, [this, raw] {
                    const std::shared_ptr<Model::Device> active = Model::object_brige::instance()->activeDevice();
                    if (active.get() != raw)
                        return;
                    d->m_deviceMenuButton->setText(FancyTabWidgetPrivate::deviceText(*raw));
                    d->repolishDeviceButton(raw->getDeviceOnlineFlag());
                    d->m_deviceMenuButton->setMaximumWidth(fontMetrics().horizontalAdvance(d->m_deviceMenuButton->text()) + 42);
                });
            });
    center->addWidget(d->m_deviceToolBar);
    auto* centerLine = new QHBoxLayout;
    d->m_centerSeparator = Korvo::Widgets::FrameLine::createHorizontalLine(centerLine, d->m_centerFrame, 1, 0);
    d->m_centerSeparator->setProperty("isSpecialBackgroundSeparator", true);
    center->addLayout(centerLine);
    d->m_centerStack = new QStackedLayout;
    center->addLayout(d->m_centerStack, 1);

    d->m_splitter->addWidget(d->m_navigationFrame);
    d->m_splitter->addWidget(d->m_centerFrame);
    d->m_splitter->setStretchFactor(0, 0);
    d->m_splitter->setStretchFactor(1, 1);
    d->m_splitter->setSizes({190, 0});
    if (QSplitterHandle* handle = d->m_splitter->handle(1))
        handle->setDisabled(true);
    d->m_navigationFrame->hide();
}

int FancyTabWidget::insertTab(int index, IMode* mode)
{
    d->m_emitTabChange = false;
    d->m_tabBar->insertTab(index, mode->id().toString(), mode->icons(), mode->displayName(), mode->menu() != nullptr,
                           mode->isVisible());
    d->m_emitTabChange = true;
    d->m_tabBar->setTabToolTip(index, mode->tooltip());
    d->m_tabBar->setTabEnabled(index, mode->isEnabled());
    return index;
}

void FancyTabWidget::removeTab(int index)
{
    const Id id = d->m_tabBar->tabId(index);
    if (d->m_centerStack) {
        if (auto* page = d->findInStack<Korvo::Widgets::ICenterWidget>(d->m_centerStack, id))
            d->m_centerStack->removeWidget(page);
    }
    d->m_tabBar->removeTab(index);
}

int FancyTabWidget::currentIndex() const { return d->m_tabBar->currentIndex(); }
void FancyTabWidget::setTabEnabled(int index, bool enabled) { d->m_tabBar->setTabEnabled(index, enabled); }
bool FancyTabWidget::isTabEnabled(int index) const { return d->m_tabBar->isTabEnabled(index); }
void FancyTabWidget::setTabText(int index, const QString& text) { d->m_tabBar->setTabText(index, text); }
void FancyTabWidget::setTabToolTip(int index, const QString& tip) { d->m_tabBar->setTabToolTip(index, tip); }
void FancyTabWidget::setTabVisible(int index, bool visible) { d->m_tabBar->setTabVisible(index, visible); }
FancyTabBar* FancyTabWidget::tabBar() const { return d->m_tabBar; }

void FancyTabWidget::setCurrentIndex(int index)
{
    d->m_tabBar->setCurrentIndex(index);
}

void FancyTabWidget::setCurrentIndex(int index, bool bEmitToggled)
{
    d->m_emitTabChange = bEmitToggled;
    d->m_tabBar->setCurrentIndex(index);
    // A false flag swallows the change it was set for and no later one: when the tab was
    // already checked nothing was swallowed, and the next click must still be announced.
    d->m_emitTabChange = true;
}

void FancyTabWidget::addCenterWidget(Id id)
{
    auto* page = d->findInPool<Korvo::Widgets::ICenterWidget>(id);
    if (!page)
        return;
    d->m_centerStack->addWidget(page);
    if (!d->m_loadMask) {
        d->m_loadMask = createLoadingMask(page);
        d->m_loadMask->hide();
    }
    d->m_loadMask->setParent(page);
    d->m_loadMask->setGeometry(page->getMaskRect());
    d->m_loadMask->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->m_centerStack->setCurrentWidget(page);
}

void FancyTabWidget::removeCenterWidget(Id id)
{
    if (auto* page = d->findInStack<Korvo::Widgets::ICenterWidget>(d->m_centerStack, id)) {
        if (d->m_loadMask && d->m_loadMask->parentWidget() == page) {
            d->m_loadMask->hide();
            d->m_loadMask->setParent(this);
        }
        d->m_centerStack->removeWidget(page);
    }
}

bool FancyTabWidget::existCenterWidget(Id id) const
{
    return d->findInStack<Korvo::Widgets::ICenterWidget>(d->m_centerStack, id) != nullptr;
}

void FancyTabWidget::setActivateCenterWidget(Id id)
{
    auto* page = id.isValid() ? d->findInStack<Korvo::Widgets::ICenterWidget>(d->m_centerStack, id) : nullptr;
    if (page)
        d->m_centerStack->setCurrentWidget(page);
    else
        showEmptyCenterWidget();
    updateDeviceLoadStatus();
}

Korvo::Widgets::ICenterWidget* FancyTabWidget::currentCenterWidget() const
{
    return qobject_cast<Korvo::Widgets::ICenterWidget*>(d->m_centerStack->currentWidget());
}

void FancyTabWidget::showEmptyCenterWidget()
{
    auto* page = d->findInStack<Korvo::Widgets::ICenterWidget>(d->m_centerStack, Id("Korvo.EmptyCenter"));
    if (!page) {
        page = new EmptyCenterWidget(d->m_centerFrame);
        d->m_centerStack->addWidget(page);
    }
    d->m_centerStack->setCurrentWidget(page);
}

int FancyTabWidget::centerWidgetCount() const
{
    return d->m_centerStack->count();
}

void FancyTabWidget::addNavigationWidget(Id id)
{
    if (auto* page = d->findInPool<Korvo::Widgets::INavigationSubWidget>(id))
        d->m_navigationStack->addWidget(page);
}

void FancyTabWidget::removeNavigationWidget(Id id)
{
    if (auto* page = d->findInStack<Korvo::Widgets::INavigationSubWidget>(d->m_navigationStack, id))
        d->m_navigationStack->removeWidget(page);
}

bool FancyTabWidget::existNavigationWidget(Id id) const
{
    return d->findInStack<Korvo::Widgets::INavigationSubWidget>(d->m_navigationStack, id) != nullptr;
}

void FancyTabWidget::setActivateNavigationWidget(Id id)
{
    auto* page = id.isValid() ? d->findInStack<Korvo::Widgets::INavigationSubWidget>(d->m_navigationStack, id) : nullptr;
    if (!page) {
        qWarning() << "Invalid Navigation ModeId" << id.toString();
        return;
    }
    d->m_navigationStack->setCurrentWidget(page);
}

Korvo::Widgets::INavigationSubWidget* FancyTabWidget::currentNavigationWidget() const
{
    return qobject_cast<Korvo::Widgets::INavigationSubWidget*>(d->m_navigationStack->currentWidget());
}

void FancyTabWidget::insertCornerWidget(int index, QWidget* widget)
{
    d->m_cornerLayout->insertWidget(index, widget);
}

int FancyTabWidget::cornerWidgetCount() const
{
    return d->m_cornerLayout->count();
}

void FancyTabWidget::addCornerWidget(QWidget* widget)
{
    d->m_cornerLayout->addWidget(widget);
}

void FancyTabWidget::toggleNavigationFrameVisible(Id id)
{
    IMode* mode = id.isValid() ? ModeManager::findMode(id) : nullptr;
    d->m_navigationFrame->setVisible(mode && mode->hasKestrin());
    d->m_splitter->refresh();
}

bool FancyTabWidget::isNavigationFrameVisible() const
{
    return d->m_navigationFrame && !d->m_navigationFrame->isHidden();
}

void FancyTabWidget::setNavigationFrameEnabled(bool enabled) { d->m_navigationFrame->setEnabled(enabled); }
void FancyTabWidget::setTabBarEnabled(bool enabled) { d->m_tabBar->setEnabled(enabled); }

void FancyTabWidget::setSplitterHandleDisabled(bool disabled)
{
    if (QSplitterHandle* handle = d->m_splitter->handle(1))
        handle->setDisabled(disabled);
}

void FancyTabWidget::toggleDeviceToolBarVisible(Id id)
{
    IMode* mode = id.isValid() ? ModeManager::findMode(id) : nullptr;
    d->m_deviceToolBar->setVisible(mode && mode->hasDeviceToolBar());
    if (!mode || !mode->hasDeviceToolBar()) {
        d->m_deviceMenuButton->hide();
        d->m_saveButton->hide();
        d->m_centerSeparator->hide();
        return;
    }
    d->m_deviceMenuButton->show();
    if (const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice())
        d->m_saveButton->setVisible(device->getDeviceOnlineFlag());
    d->m_deviceMenuButton->setVisible(!Model::DeviceList::instance()->deviceList().isEmpty());
    d->m_centerSeparator->show();
}

void FancyTabWidget::updateDeviceMenuText()
{
    d->m_deviceMenu->setTitle(tr("Device", "设备"));
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    d->m_deviceMenuButton->setText(FancyTabWidgetPrivate::deviceText(*device));
    const int width = fontMetrics().horizontalAdvance(d->m_deviceMenuButton->text()) + 60;
    d->m_deviceMenuButton->setMinimumWidth(width);
    d->m_deviceMenuButton->setMaximumWidth(width);
}

bool FancyTabWidget::confirmClose()
{
    return Zelk::Widgets::FramelessMessageBox::question(ICore::dialogParent(), tr("Remind"),
                                                        tr("Are you sure to close the main program?"),
                                                        QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

QMenu* FancyTabWidget::deviceMenu() const { return d->m_deviceMenu; }
QToolButton* FancyTabWidget::deviceMenuButton() const { return d->m_deviceMenuButton; }
QToolButton* FancyTabWidget::saveButton() const { return d->m_saveButton; }
QActionGroup* FancyTabWidget::deviceActionGroup() const { return d->m_deviceActionGroup; }

void FancyTabWidgetPrivate::rebuildDeviceMenu()
{
    m_deviceMenu->clear();
    for (QAction* old : m_deviceActionGroup->actions()) {
        m_deviceActionGroup->removeAction(old);
        delete old;
    }
    const auto devices = Model::DeviceList::instance()->getDevices();
    if (devices.isEmpty())
        return;
    for (const auto& device : devices) {
        auto* action = new QAction(deviceText(*device), q);
        action->setCheckable(true);
        action->setData(device->getIPAddress());
        m_deviceActionGroup->addAction(action);
        m_deviceMenu->addAction(action);
    }
    if (const auto active = Model::object_brige::instance()->activeDevice())
        checkActiveEntry(active->getIPAddress());
}

void FancyTabWidgetPrivate::checkActiveEntry(const QString& ip)
{
    for (QAction* action : m_deviceActionGroup->actions())
        action->setChecked(action->data().toString() == ip);
}

void FancyTabWidgetPrivate::repolishDeviceButton(bool online)
{
    m_deviceMenuButton->setProperty("isOnLineDeviceMenu", online);
    m_deviceMenuButton->style()->unpolish(m_deviceMenuButton);
    m_deviceMenuButton->style()->polish(m_deviceMenuButton);
}

void FancyTabWidgetPrivate::followSaveButton(const std::shared_ptr<Model::Device>& device)
{
    IMode* mode = ModeManager::findMode(ModeManager::currentMode());
    m_saveButton->setVisible(device->getDeviceOnlineFlag() && mode && mode->hasDeviceToolBar());
}

void FancyTabWidgetPrivate::refreshDeviceButton()
{
    if (Model::DeviceList::instance()->getDevices().isEmpty())
        return;
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    checkActiveEntry(device->getIPAddress());
    m_deviceMenuButton->setText(deviceText(*device));
    repolishDeviceButton(device->getDeviceOnlineFlag());
    const int width = q->fontMetrics().horizontalAdvance(m_deviceMenuButton->text()) + 60;
    m_deviceMenuButton->setMinimumWidth(width);
    m_deviceMenuButton->setMaximumWidth(width);
    followSaveButton(device);
    // One connection per device, however often it becomes the active one.
    Model::Device* raw = device.get();
    if (m_watchedDevices.contains(raw))
        return;
    m_watchedDevices.insert(raw);
    QObject::connect(raw, &QObject::destroyed, q, [this, raw] { m_watchedDevices.remove(raw); });
    const std::weak_ptr<Model::Device> weak = device;
    QObject::connect(raw, &Model::Device::signal_onlineChanged, q, [this, weak](bool) {
        const std::shared_ptr<Model::Device> watched = weak.lock();
        if (watched && watched == Model::object_brige::instance()->activeDevice())
            followSaveButton(watched);
    });
}

bool FancyTabWidget::isDeviceToolBarVisible() const
{
    return d->m_deviceToolBar && !d->m_deviceToolBar->isHidden();
}

void FancyTabWidget::updateDeviceLoadStatus()
{
    if (!d->m_loadMask)
        return;
    Model::object_brige* hub = Model::object_brige::instance();
    std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    const bool loading = device && device->getDeviceOnlineFlag() && device->getDeviceStatus() == 0;
    qDebug() << "Floating clouds is visible:" << loading;
    auto* page = currentCenterWidget();
    if (!loading || !page || d->m_loadMask->parentWidget() != page) {
        d->m_loadMask->hide();
        return;
    }
    Tarvik::DeviceControler controler(device);
    const QString text = tr("device is load,current process is %1% (%2 / %3)")
                             .arg(controler.getCurrentProcess())
                             .arg(controler.getCurrentIndexOfFile())
                             .arg(device->getDeviceProcessDetail().size());
    qDebug().noquote() << text;
    d->m_loadMask->setText(text);
    d->placeMask();
    d->m_loadMask->show();
    d->m_loadMask->raise();
}

void FancyTabWidget::updateForMode(Id id)
{
    toggleNavigationFrameVisible(id);
    toggleDeviceToolBarVisible(id);
    setActivateCenterWidget(id);
}

void FancyTabWidget::addToolBarContainer(QWidget* widget)
{
    if (!widget || d->m_topColumn->indexOf(widget) >= 0)
        return;
    d->m_navigationFrame->setFixedWidth(190);
    widget->show();
}

void FancyTabWidget::removeToolBarContainer(QWidget* widget)
{
    const int index = widget ? d->m_topColumn->indexOf(widget) : -1;
    if (index < 0)
        return;
    delete d->m_topColumn->takeAt(index);
    widget->hide();
}

QStatusBar* FancyTabWidget::statusBar() const { return d->m_statusBar; }
QRect FancyTabWidget::statusBarRect() const { return d->m_statusBar->geometry(); }
QRect FancyTabWidget::topBarRect() const { return d->m_topBar->geometry(); }

void FancyTabWidget::switchMaxMin()
{
    if (d->m_titleBar)
        d->m_titleBar->switchMaxMin();
}

void FancyTabWidget::setVersionText(const QString& text) { d->m_versionLabel->setText(text); }
QString FancyTabWidget::versionText() const { return d->m_versionLabel->text(); }
LoadingMask* FancyTabWidget::loadingMask() const { return d->m_loadMask; }

void FancyTabWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (d->m_loadMask && d->m_loadMask->isVisible())
        d->placeMask();
}

} // namespace Internal
} // namespace Core

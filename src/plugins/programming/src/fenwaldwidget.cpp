// The programming page: form, screen strip, take controls and the tool-bar forwarding.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "inputtiles.h"
#include "layerlayoutwidget.h"
#include "programmingmode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/effectbase.h>
#include <fenwald/panel.h>
#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/tbar.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QDebug>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Programming {
namespace Internal {

namespace {

// Set while the page refreshes itself on entry; focus requests wait for it to end.
bool s_entering = false;

bool isBusy(int state)
{
    return state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut;
}

std::shared_ptr<Model::Screen> buttonScreen(const QAbstractButton* button)
{
    return button ? button->property("pointer").value<std::shared_ptr<Model::Screen>>() : nullptr;
}

FenwaldWidget::ScreenWidgetPtr buttonWidget(const QAbstractButton* button)
{
    return button ? button->property("page").value<FenwaldWidget::ScreenWidgetPtr>() : nullptr;
}

bool contains(const std::vector<std::shared_ptr<Model::Screen>>& screens, const Model::Screen* screen)
{
    return std::any_of(screens.begin(), screens.end(), [screen](const auto& s) { return s.get() == screen; });
}

struct EffectEntry
{
    int type;
    const char* name;
    const char* icon;
};

// Every switch effect the device makes, in the order of their ids; the take menu offers
// all but the cut.
const EffectEntry kEffects[] = {
    {Model::ScreenswitchEffect::Cut, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cut"), "effect_cut"},
    {Model::ScreenswitchEffect::Fade, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Fade"), "effect_fade"},
    {Model::ScreenswitchEffect::WipeTopLeft,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from top - left"), "effect_wipe_top_left"},
    {Model::ScreenswitchEffect::WipeLeft, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from left"),
     "effect_wipe_left"},
    {Model::ScreenswitchEffect::WipeBottomLeft,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from bottom - left"), "effect_wipe_bottom_left"},
    {Model::ScreenswitchEffect::WipeBottom,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from bottom"), "effect_wipe_bottom"},
    {Model::ScreenswitchEffect::WipeBottomRight,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from bottom - right"), "effect_wipe_bottom_right"},
    {Model::ScreenswitchEffect::WipeRight, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from right"),
     "effect_wipe_right"},
    {Model::ScreenswitchEffect::WipeTopRight,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from top - right"), "effect_wipe_top_right"},
    {Model::ScreenswitchEffect::WipeTop, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Wipe from top"),
     "effect_wipe_top"},
    {Model::ScreenswitchEffect::HorizontalOut,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Horizontal out"), "effect_horizontal_out"},
    {Model::ScreenswitchEffect::VerticalOut, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Vertical out"),
     "effect_vertical_out"},
    {Model::ScreenswitchEffect::ZoomOut, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Zoom out"),
     "effect_zoom_out"},
    {Model::ScreenswitchEffect::CoverTopLeft,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from top-left"), "effect_cover_top_left"},
    {Model::ScreenswitchEffect::CoverLeft, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from left"),
     "effect_cover_left"},
    {Model::ScreenswitchEffect::CoverBottomLeft,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from bottom-left"), "effect_cover_bottom_left"},
    {Model::ScreenswitchEffect::CoverBottom,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from bottom"), "effect_cover_bottom"},
    {Model::ScreenswitchEffect::CoverBottomRight,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from bottom-right"), "effect_cover_bottom_right"},
    {Model::ScreenswitchEffect::CoverRight,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from right"), "effect_cover_right"},
    {Model::ScreenswitchEffect::CoverTopRight,
     QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from top-Right"), "effect_cover_top_right"},
    {Model::ScreenswitchEffect::CoverTop, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Cover from top"),
     "effect_cover_top"},
    {Model::ScreenswitchEffect::VerticalIn, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Vertical in"),
     "effect_vertical_in"},
    {Model::ScreenswitchEffect::HorizontalIn, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Horizontal in"),
     "effect_horizontal_in"},
    {Model::ScreenswitchEffect::ZoomIn, QT_TRANSLATE_NOOP("Programming::Internal::EffectWidget", "Zoom in"),
     "effect_zoom_in"},
};

} // namespace

bool isRatioEqual(double a, double b, double e)
{
    const double d = std::fabs(a - b);
    if (d <= e || d < std::max(std::fabs(a), std::fabs(b)) * e)
        return true;
    return std::abs(int(a * 100) - int(b * 100)) <= 1;
}

QString EffectWidget::effectName(int type)
{
    for (const auto& e : kEffects)
        if (e.type == type)
            return QCoreApplication::translate("Programming::Internal::EffectWidget", e.name);
    return QCoreApplication::translate("Programming::Internal::EffectWidget", "Effect %1").arg(type);
}

QList<int> EffectWidget::takeEffects()
{
    QList<int> types;
    for (const auto& e : kEffects)
        if (e.type != Model::ScreenswitchEffect::Cut)
            types << e.type;
    return types;
}

QIcon EffectWidget::effectIcon(int type)
{
    for (const auto& e : kEffects)
        if (e.type == type)
            return Korvo::Utils::Icon::fromTheme(QString::fromLatin1(e.icon));
    return Korvo::Utils::Icon::fromTheme(QStringLiteral("effect_fade"));
}

namespace {

const char kShownEffect[] = "shownEffect";

// The effect button shows an effect by its name (tool tip) and icon; it keeps the type so
// that a language change names it again.
void showEffect(QAbstractButton* button, int type)
{
    button->setProperty(kShownEffect, type);
    button->setToolTip(EffectWidget::effectName(type));
    button->setIcon(EffectWidget::effectIcon(type));
}

} // namespace

FenwaldWidget::FenwaldWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Programming.Central", parent), ui(new Ui::FenwaldWidget)
{
    qRegisterMetaType<std::shared_ptr<Model::Screen>>("std::shared_ptr<Model::Screen>");
    qRegisterMetaType<ScreenWidgetPtr>("std::shared_ptr<ScreenOperateWidget>");
    ui->setupUi(this);
    setOperationAreaEnabled(false);

    m_noScreenWidget = new QWidget(this);
    auto* row = new QHBoxLayout(m_noScreenWidget);
    auto makePlaceholder = [this](bool enabled) {
        auto* b = new QToolButton(m_noScreenWidget);
        b->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_screen_2x")));
        b->setIconSize(QSize(45, 60));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setEnabled(enabled);
        return b;
    };
    m_selectScreenButton = makePlaceholder(false);
    m_refreshDataButton = makePlaceholder(true);
    m_refreshDataButton->hide();
    row->addStretch();
    row->addWidget(m_selectScreenButton);
    row->addWidget(m_refreshDataButton);
    row->addStretch();
    m_noScreenWidget->hide();
    connect(m_refreshDataButton, &QToolButton::clicked, this, &FenwaldWidget::enterWindow);

    connect(&m_screenButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FenwaldWidget::slot_buttonToggled);
    connect(ui->buttonExpand, &QToolButton::clicked, this, &FenwaldWidget::slot_expandClick);
    connect(ui->buttonRemove, &QToolButton::clicked, this, &FenwaldWidget::slot_removeClick);
    connect(ui->cboxMulti, &Korvo::Widgets::TouchCheckBox::clicked, this, &FenwaldWidget::on_cboxMulti_toggled);
    connect(ui->buttonSelectAll, &QToolButton::toggled, this, &FenwaldWidget::slot_selectAllToggled);
    connect(ui->scrollBarScreen, &QScrollBar::sliderMoved, this, &FenwaldWidget::slot_scroll);
    if (auto* qz = QzObject::instance()) {
        connect(qz, &QzObject::signal_qzFtbEnableChanged, this, &FenwaldWidget::slot_qzFtbEnableChanged);
        connect(qz, &QzObject::signal_qzfreezePGMEnableChanged, this, &FenwaldWidget::slot_qzfreezePGMEnableChanged);
        connect(qz, &QzObject::signal_qzSwapPGMChanged, this, [this](bool swap) {
            const QSignalBlocker block(ui->buttonSwapPgm);
            ui->buttonSwapPgm->setChecked(swap);
        });
    }
    connect(ui->buttonFTB, &QToolButton::toggled, this, &FenwaldWidget::slot_buttonFTB_toggled);
    connect(ui->buttonPGMFreeze, &QToolButton::toggled, this, &FenwaldWidget::slot_buttonPGMFreeze_toggled);
    connect(ui->buttonSwapPgm, &QToolButton::toggled, this, &FenwaldWidget::slot_buttonSwapPgm_toggled);

    ui->label_VLine1->hide();
    ui->buttonMatch->hide();
    ui->scrollBarScreen->hide();
    ui->widget->hide();
    ui->cboxMulti->setText(tr("Multi"));
    ui->label_image->setPixmap(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_null_input_2x")).pixmap(45, 60));
    ui->label_image->setAlignment(Qt::AlignCenter);
    ui->label_text->setWordWrap(true);
    ui->label_text->setProperty("emptyTextTip", true);
    ui->labelScale->setProperty("StaticLable", true);
    ui->frame_3->layout()->setAlignment(Qt::AlignLeft);
    // The geometry editors share 370 to 400 pixels in two columns: a short title, the box
    // and narrow steps fit there; the sliders do not.
    for (Korvo::Widgets::ZelkSliderLineEditWidget* e : {ui->xPosWidget, ui->yPosWidget, ui->widthWidget, ui->heightWidget}) {
        e->setLabelWidth(20);
        e->setPushButtonWidth(30, 26);
        e->getSlider()->hide();
    }
    // The input tiles stand in a column, paged by the arrows below it.
    ui->frameInput->init(Qt::Vertical, 0);
    for (QToolButton* b : {ui->frameInput->addButton(), ui->frameInput->prevButton(), ui->frameInput->nextButton()})
        b->hide();
    for (QFrame* f : {ui->frameBKG, ui->frameLogo}) {
        auto* flow = new Zelk::Utils::FlowLayout(f, 0, 2, 0);
        Q_UNUSED(flow)
    }
    // The input tiles stand one above the other in the narrow panel, and its arrows page
    // through them: side by side only the first input could be reached.
    ui->frameInput->init(Qt::Vertical, 0);
    ui->toolButton_arrow_top->setArrowType(Qt::UpArrow);
    ui->toolButton_arrow_down->setArrowType(Qt::DownArrow);
    connect(ui->toolButton_arrow_top, &QToolButton::clicked, ui->frameInput, &Korvo::Utils::FlickrFrame::scrollPrev);
    connect(ui->toolButton_arrow_down, &QToolButton::clicked, ui->frameInput, &Korvo::Utils::FlickrFrame::scrollNext);
    connect(ui->frameInput, &Korvo::Utils::FlickrFrame::scrolledToHead, ui->toolButton_arrow_top,
            [this](bool atHead) { ui->toolButton_arrow_top->setEnabled(!atHead); });
    connect(ui->frameInput, &Korvo::Utils::FlickrFrame::scrolledToTail, ui->toolButton_arrow_down,
            [this](bool atTail) { ui->toolButton_arrow_down->setEnabled(!atTail); });
    ui->scrollArea_materail->setAttribute(Qt::WA_AcceptTouchEvents);
    ui->scrollArea_materail->installEventFilter(this);
    ui->frameBKG->installEventFilter(this);
    ui->frameLogo->installEventFilter(this);
    ui->scrollAreaWidgetContents_3->installEventFilter(this);
    installEventFilter(this);
    initPropertyButtons();
    initRatioPopup();
    retranslateUi();
}

FenwaldWidget::~FenwaldWidget()
{
    m_screenButtonGroup.disconnect(this);
    m_activeScreenWidget.reset();
    m_screenWidgets.clear();
    m_allScreenWidgets.clear();
    delete m_tbar;
    delete ui;
}

void FenwaldWidget::initPropertyButtons()
{
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->buttonPreset),
                               static_cast<QAbstractButton*>(ui->buttonLayerDetail),
                               static_cast<QAbstractButton*>(ui->buttonShortcut)}) {
        m_propertyButtonGroup.addButton(b);
        b->setProperty("programState", true);
    }
    ui->buttonLayerDetail->setChecked(true);
    ui->buttonShortcut->hide();
    ui->buttonShortcut->setFixedSize(180, 38);
    ui->buttonShortcut->setAutoDefault(false);
    m_propertyButtonGroup.setExclusive(false);
    connect(&m_propertyButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FenwaldWidget::slot_buttonGroupPropertyClicked);
    ui->buttonAllTake->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allTake")));
    ui->buttonAllTake->setProperty("programToolbutton", true);
    ui->buttonAllCut->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allCut")));
    ui->buttonAllCut->setProperty("programToolbutton", true);
}

void FenwaldWidget::retranslateUi()
{
    ui->retranslateUi(this);
    ui->cboxMulti->setText(tr("Multi"));
    const QVariant effect = ui->buttonEffect->property(kShownEffect);
    if (effect.isValid())
        showEffect(ui->buttonEffect, effect.toInt());
    slot_activeScreenOperationTargetChanged();
    ui->frameInput->retranslateUi();
    m_selectScreenButton->setText(tr("Please select screen"));
    m_refreshDataButton->setText(tr("Device data has been changed, please refresh data"));
    ui->xPosWidget->setTitle(tr("X"));
    ui->yPosWidget->setTitle(tr("Y"));
    ui->widthWidget->setTitle(tr("W"));
    ui->heightWidget->setTitle(tr("H"));
    for (const auto& w : m_allScreenWidgets)
        w->checkScreenComplete();
    for (const auto& w : m_screenWidgets)
        w->retranslateUi();
    if (m_bkgAddTile)
        m_bkgAddTile->setToolTip(tr("Add BKG"));
    if (m_logoAddTile)
        m_logoAddTile->setToolTip(tr("Add logo"));
    // The T-bar and the layout selector are kept once made; they follow the language too.
    if (m_tbar)
        m_tbar->setWindowTitle(tr("T-Bar"));
    if (m_layoutSelector)
        m_layoutSelector->retranslateUi();
    updateScaleLabel();
    slot_layerChanged();
}

void FenwaldWidget::setOperationAreaEnabled(bool enabled)
{
    ui->frameHeader->setEnabled(enabled);
    ui->scrollArea_3->setEnabled(enabled);
}

bool FenwaldWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->frameBKG || watched == ui->frameLogo) && tapOnAddTile(watched, event))
        return true;
    // The tool area scrolls (its horizontal bar as needed) instead of squeezing its buttons
    // below the width their texts need.
    if (watched == ui->scrollAreaWidgetContents_3 && event->type() == QEvent::LayoutRequest) {
        const int whole = ui->verticalLayout_6->sizeHint().width();
        if (ui->scrollAreaWidgetContents_3->minimumWidth() != whole)
            ui->scrollAreaWidgetContents_3->setMinimumWidth(whole);
    }
    return ICenterWidget::eventFilter(watched, event);
}

// --- Entering and leaving -------------------------------------------------------------------

void FenwaldWidget::enterWindow()
{
    ui->scrollArea_3->setEnabled(true);
    ui->frameInput->setEnabled(true);
    ICenterWidget::enterWindow();
    if (!m_videoManager)
        m_videoManager = std::make_shared<Model::LayerVideoManager>();
    m_videoManager->startManager(Core::ICore::isHaveInputVideoSignal());
    // The main window may still be finishing the switch to this page: then the refresh
    // runs on the next turn of the event loop, once the page is current.
    if (!isCurrentPage() && !m_enterRetried) {
        m_enterRetried = true;
        QTimer::singleShot(0, this, [this] {
            if (!isLevave())
                enterWindow();
            m_enterRetried = false;
        });
        return;
    }
    s_entering = true;
    connectModelSignals();
    slot_deviceChanged();
    // A take or cut the device is still running owns its state; other stale states end.
    if (const auto device = Model::object_brige::instance()->activeDevice()) {
        for (const auto& screen : device->getScreens()) {
            const int state = screen->getState();
            if (state == Model::Screen::Idle || state == Model::Screen::TBar)
                continue;
            if ((state == Model::Screen::Take || state == Model::Screen::Cut) && device->isTaking())
                continue;
            screen->setState(Model::Screen::Idle);
        }
    }
    s_entering = false;
}

void FenwaldWidget::leaveWindow()
{
    qDebug() << "Test switch screen 1: leave layer mode";
    ICenterWidget::leaveWindow();
    if (const auto device = Model::object_brige::instance()->activeDevice()) {
        Model::object_brige::instance()->disconnect(this);
        disconnect(device.get(), &Model::Device::signal_BKGAdded, this, nullptr);
        if (m_videoManager)
            m_videoManager->stopManager();
    }
}

void FenwaldWidget::connectModelSignals()
{
    auto* hub = Model::object_brige::instance();
    hub->disconnect(this);
    connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
            &FenwaldWidget::slot_selectedScreensChanged, Qt::QueuedConnection);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &FenwaldWidget::slot_deviceChanged);
    connect(hub, &Model::object_brige::signal_selectedLayersChanged, this, &FenwaldWidget::slot_layerChanged,
            Qt::QueuedConnection);
    connect(hub, &Model::object_brige::signal_setActiveScreen, this, &FenwaldWidget::slot_activeScreenChanged);
    connect(hub, &Model::object_brige::signal_notifyUpdateLayer, this, &FenwaldWidget::slot_updateScreenWidget);
    connect(hub, &Model::object_brige::signal_loadPresetSchedule, this, &FenwaldWidget::slot_loadPresetSchedule);
}

bool FenwaldWidget::isCurrentPage() const
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    return manager && Core::ModeManager::currentMode() == "Configuration" && manager->currentMode() == "Programming";
}

// --- Device refresh -------------------------------------------------------------------------

void FenwaldWidget::showDeviceChangedState()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        b->hide();
    }
    for (const auto& w : m_allScreenWidgets) {
        ui->horizontalLayout_4->removeWidget(w.get());
        w->hide();
        w->setDeviceChanged(true);
    }
    m_screenWidgets.clear();
    m_activeScreenWidget.reset();
    ui->horizontalLayout_4->addWidget(m_noScreenWidget);
    m_refreshDataButton->show();
    m_selectScreenButton->hide();
    m_noScreenWidget->show();
    ui->scrollArea_3->setEnabled(false);
    ui->frameInput->setEnabled(false);
}

void FenwaldWidget::endBusy()
{
    if (m_busyCount > 0 && --m_busyCount == 0 && m_refreshPending) {
        m_refreshPending = false;
        slot_deviceChanged();
    }
}

void FenwaldWidget::slot_deviceChanged()
{
    if (isLevave())
        return;
    if (m_busyCount > 0) {
        m_refreshPending = true;
        return;
    }
    for (const auto& c : m_deviceConnections)
        disconnect(c);
    m_deviceConnections.clear();
    if (!isCurrentPage())
        return;
    if (QApplication::activeModalWidget()) {
        const auto tops = QApplication::topLevelWidgets();
        if (std::any_of(tops.begin(), tops.end(), [](QWidget* w) {
                return w->isVisible() && qobject_cast<Zelk::Widgets::FramelessMessageBox*>(w) != nullptr;
            })) {
            showDeviceChangedState();
            return;
        }
    }
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    setEditButtonsEnabled(false);
    setPositionControlsEnabled(false);
    setZOrderButtonsEnabled(false);
    setSizeControlsEnabled(false);
    ui->frameInput->clear();
    ui->cboxMulti->setEnabled(false);
    ui->Input->setEnabled(false);
    clearBKGBar();
    clearLogoBar();
    if (!device) {
        clearScreens();
        for (QToolButton* b : {ui->buttonFTB, ui->buttonPGMFreeze, ui->buttonSwapPgm}) {
            const QSignalBlocker block(b);
            b->setChecked(false);
        }
        ui->widget->show();
        ui->frameInput->hide();
        if (ui->horizontalLayout_4->count() == 0)
            ui->horizontalLayout_4->addWidget(m_noScreenWidget);
        m_refreshDataButton->hide();
        m_selectScreenButton->show();
        m_noScreenWidget->show();
        return;
    }
    ui->buttonPGMFreeze->setVisible(device->deviceConfig().pgmFreezeSupported);
    {
        const QSignalBlocker block(ui->buttonSwapPgm);
        ui->buttonSwapPgm->setChecked(device->isSwapPgmPvw());
    }
    setOperationAreaEnabled(false);
    rebuildScreenButtons();
    const auto selected = hub->selectedScreen();
    ui->cboxMulti->setEnabled(true);
    {
        const QSignalBlocker block(ui->cboxMulti);
        ui->cboxMulti->setChecked(device->isMultiScreens());
    }
    const auto screens = device->getScreens();
    if (selected.empty()) {
        m_screenButtonGroup.setExclusive(true);
        if (!screens.empty()) {
            const auto first = screens.front();
            // The first screen joins the selection once; the button's toggle sees it there.
            hub->appendSelectedScreen(first);
            if (!hub->activeScreen())
                hub->setActivedScreen(first);
            if (QToolButton* b = buttonForScreen(first))
                b->setChecked(true);
            else
                qWarning() << "Not find screen button, it can cause no screen paint in layer mode." << first->getName();
        }
    } else {
        syncStripToSelection(true);
        if (!hub->activeScreen())
            hub->setActivedScreen(hub->selectedScreen().front());
    }
    updateScreenPaging();
    initTakeButtonStatus();
    syncPGMFreezeButton();
    syncFtbButton();
    m_screenButtonGroup.setExclusive(!ui->cboxMulti->isChecked());
    if (hub->activeScreen())
        slot_activeScreenChanged();
    if (!screens.empty()) {
        setOperationAreaEnabled(true);
        ui->Input->setEnabled(true);
    }
    QTimer::singleShot(250, this, &FenwaldWidget::reloadInputTiles);
    QTimer::singleShot(500, this, &FenwaldWidget::refreshMaterialBars);
    ui->frame_toolButton->setEnabled(!hub->selectedScreen().empty() || !hub->selectedAuxScreen().empty());
    slot_layerChanged();
    m_deviceConnections << connect(device.get(), &Model::Device::signal_ScreenRemoved, this,
                                   &FenwaldWidget::slot_screenRemoved);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_BKGAdded, this,
                                   &FenwaldWidget::refreshMaterialBars);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_BKGRemoved, this,
                                   &FenwaldWidget::refreshMaterialBars);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_swapPGMStateChanged, this, [this] {
        const auto d = Model::object_brige::instance()->activeDevice();
        if (isLevave() || !d)
            return;
        const QSignalBlocker block(ui->buttonSwapPgm);
        ui->buttonSwapPgm->setChecked(d->isSwapPgmPvw());
    });
    m_deviceConnections << connect(device.get(), &Model::Device::signal_SlotOnlineStateChanged, this,
                                   [this](std::weak_ptr<Model::Slot> slot) {
                                       const auto s = slot.lock();
                                       if (!isLevave() && isVisible() && s && s->getType() == Model::Slot::InputCard)
                                           reloadInputTiles();
                                   });
}

void FenwaldWidget::syncStripToSelection(bool logChecks)
{
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedScreen();
    m_screenButtonGroup.setExclusive(false);
    m_screenWidgets.clear();
    disconnect(&m_screenButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
               &FenwaldWidget::slot_buttonToggled);
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        const auto screen = buttonScreen(b);
        const bool isSelected = screen && contains(selected, screen.get());
        if (logChecks)
            qWarning() << "Update screen widgets check screen." << (screen ? screen->getName() : QString())
                       << isSelected;
        const auto widget = ensureButtonWidget(b);
        if (isSelected)
            addScreenWidget(widget);
        else
            removeScreenWidget(widget);
        b->setChecked(isSelected);
    }
    connect(&m_screenButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FenwaldWidget::slot_buttonToggled);
}

void FenwaldWidget::updateScreenWidgetsAfterLoadPreset()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    {
        const QSignalBlocker block(ui->cboxMulti);
        ui->cboxMulti->setChecked(device->isMultiScreens());
    }
    syncStripToSelection(false);
    m_screenButtonGroup.setExclusive(!ui->cboxMulti->isChecked());
    updateScreenPaging();
    syncPGMFreezeButton();
    syncFtbButton();
}

void FenwaldWidget::slot_selectedScreensChanged()
{
    if (isLevave() || m_bPresetLoading)
        return;
    updateScreenWidgetsAfterLoadPreset();
    initTakeButtonStatus();
    syncFtbButton();
    syncPGMFreezeButton();
}

// --- Screen buttons and widgets -------------------------------------------------------------

QList<QToolButton*> FenwaldWidget::screenButtons() const
{
    QList<QToolButton*> buttons;
    for (QAbstractButton* b : m_screenButtonGroup.buttons())
        buttons << static_cast<QToolButton*>(b);
    return buttons;
}

QToolButton* FenwaldWidget::buttonForScreen(const std::shared_ptr<Model::Screen>& screen) const
{
    for (QToolButton* b : screenButtons())
        if (buttonScreen(b) == screen)
            return b;
    return nullptr;
}

void FenwaldWidget::rebuildScreenButtons()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        m_screenButtonGroup.removeButton(b);
        delete b;
    }
    for (const auto& w : m_allScreenWidgets)
        ui->horizontalLayout_4->removeWidget(w.get());
    m_screenWidgets.clear();
    m_allScreenWidgets.clear();
    m_activeScreenWidget.reset();
    const auto device = Model::object_brige::instance()->activeDevice();
    const auto screens = device ? device->getScreens() : std::vector<std::shared_ptr<Model::Screen>>();
    int index = 0;
    for (const auto& screen : screens) {
        auto* b = new QToolButton(ui->frameScreens);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setText(b->fontMetrics().elidedText(screen->getName(), Qt::ElideRight, qMax(20, b->width())));
        b->setToolTip(screen->getName());
        b->setProperty("ScreenList", true);
        b->setProperty("index_", index);
        b->setProperty("pointer", QVariant::fromValue(screen));
        const QSignalBlocker block(&m_screenButtonGroup);
        m_screenButtonGroup.addButton(b, -1);
        ui->horizontalLayout_5->insertWidget(index, b);
        ++index;
    }
    updateScreenButtonStrip();
    if (screens.empty()) {
        if (ui->horizontalLayout_4->count() == 0)
            ui->horizontalLayout_4->addWidget(m_noScreenWidget);
        m_refreshDataButton->hide();
        m_selectScreenButton->show();
        m_noScreenWidget->show();
    } else {
        ui->horizontalLayout_4->removeWidget(m_noScreenWidget);
        m_noScreenWidget->hide();
    }
}

void FenwaldWidget::updateScreenButtonStrip()
{
    constexpr int kButtonWidth = 84;
    const QList<QToolButton*> buttons = screenButtons();
    const int count = buttons.size();
    const int width = ui->frameScreens->width();
    const int visible = width / kButtonWidth;
    // Lowered first, then raised, so that a strip wider than its buttons starts at 0.
    if (m_screenButtonOffset + visible > count)
        m_screenButtonOffset = count - visible;
    m_screenButtonOffset = qMax(0, m_screenButtonOffset);
    for (int i = 0; i < count; ++i) {
        const int k = i - m_screenButtonOffset + 1;
        buttons[i]->setVisible(k >= 1 && k * kButtonWidth <= width);
        const auto screen = buttonScreen(buttons[i]);
        if (screen)
            buttons[i]->setText(buttons[i]->fontMetrics().elidedText(screen->getName(), Qt::ElideRight,
                                                                     qMax(kButtonWidth, buttons[i]->width())));
    }
}

void FenwaldWidget::resizeEvent(QResizeEvent* event)
{
    ICenterWidget::resizeEvent(event);
    updateScreenButtonStrip();
}

void FenwaldWidget::clearScreens()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        m_screenButtonGroup.removeButton(b);
        delete b;
    }
    for (const auto& w : m_allScreenWidgets)
        ui->horizontalLayout_4->removeWidget(w.get());
    m_allScreenWidgets.clear();
    m_screenWidgets.clear();
    m_activeScreenWidget.reset();
    ui->scrollArea_3->setEnabled(false);
}

FenwaldWidget::ScreenWidgetPtr FenwaldWidget::createScreenWidget(const std::shared_ptr<Model::Screen>& screen)
{
    if (!m_videoManager)
        m_videoManager = std::make_shared<Model::LayerVideoManager>();
    // A widget may be the sender of the signal that drops it: it goes later, not now.
    ScreenWidgetPtr widget(new ScreenOperateWidget(screen, m_videoManager, ui->frameContent),
                           [](ScreenOperateWidget* w) {
                               w->hide();
                               w->disconnect();
                               w->deleteLater();
                           });
    const Model::ScreenswitchEffect effect = screen->getSwitchEffect();
    widget->setSwitchEffect(effect.getType());
    widget->setSwitchTimeLine(effect.getTimeLine());
    widget->setSwitchSpeed(int(effect.getSpeed() * 1000));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->hide();
    ui->horizontalLayout_4->addWidget(widget.get());
    connect(widget.get(), &ScreenOperateWidget::signal_focusChanged, this, &FenwaldWidget::slot_focusChanged);
    connect(widget.get(), &ScreenOperateWidget::signal_layerDoubleClicked, ui->buttonLayerDetail,
            &QToolButton::click);
    connect(widget.get(), &ScreenOperateWidget::signal_resourceChanged, this,
            &FenwaldWidget::slot_screenResourceChanged);
    return widget;
}

FenwaldWidget::ScreenWidgetPtr FenwaldWidget::ensureButtonWidget(QAbstractButton* button)
{
    ScreenWidgetPtr widget = buttonWidget(button);
    if (widget)
        return widget;
    const auto screen = buttonScreen(button);
    if (!screen)
        return nullptr;
    widget = createScreenWidget(screen);
    widget->setIndex(button->property("index_").toInt());
    button->setProperty("page", QVariant::fromValue(widget));
    m_allScreenWidgets.append(widget);
    return widget;
}

bool FenwaldWidget::addScreenWidget(const ScreenWidgetPtr& widget)
{
    if (!widget)
        return false;
    if (std::find(m_screenWidgets.begin(), m_screenWidgets.end(), widget) == m_screenWidgets.end())
        m_screenWidgets.push_back(widget);
    relayoutScreenWidgets();
    return true;
}

bool FenwaldWidget::removeScreenWidget(const ScreenWidgetPtr& widget)
{
    if (!widget)
        return false;
    m_screenWidgets.erase(std::remove(m_screenWidgets.begin(), m_screenWidgets.end(), widget), m_screenWidgets.end());
    return true;
}

FenwaldWidget::ScreenWidgetPtr FenwaldWidget::screenWidgetForScreen(const std::weak_ptr<Model::Screen>& screen) const
{
    const auto s = screen.lock();
    if (!s)
        return nullptr;
    for (const auto& w : m_allScreenWidgets)
        if (w->screen().lock() == s)
            return w;
    return nullptr;
}

void FenwaldWidget::relayoutScreenWidgets()
{
    std::stable_sort(m_screenWidgets.begin(), m_screenWidgets.end(),
                     [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
    for (const auto& w : m_screenWidgets)
        ui->horizontalLayout_4->removeWidget(w.get());
    for (const auto& w : m_screenWidgets)
        ui->horizontalLayout_4->addWidget(w.get(), 1);
}

void FenwaldWidget::slot_buttonToggled(QAbstractButton* button, bool checked)
{
    if (!button)
        return;
    const auto widget = ensureButtonWidget(button);
    const auto screen = buttonScreen(button);
    if (!m_screenButtonGroup.exclusive() && !checked && !m_screenButtonGroup.checkedButton()) {
        const QSignalBlocker block(&m_screenButtonGroup);
        button->setChecked(true);
        return;
    }
    auto* hub = Model::object_brige::instance();
    disconnect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
               &FenwaldWidget::slot_selectedScreensChanged);
    if (!checked) {
        removeScreenWidget(widget);
        hub->removeSelectedScreen(screen);
    } else {
        addScreenWidget(widget);
        if (!contains(hub->selectedScreen(), screen.get()))
            hub->appendSelectedScreen(screen);
    }
    initTakeButtonStatus();
    syncFtbButton();
    syncPGMFreezeButton();
    connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
            &FenwaldWidget::slot_selectedScreensChanged, Qt::QueuedConnection);
    updateScreenPaging();
    if (!widget)
        return;
    if (!checked) {
        widget->hide();
    } else if (!ui->cboxMulti->isChecked()) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setFocusWindow(ScreenOperateWidget::PVW);
        widget->show();
        ui->scrollArea_3->setEnabled(widget->isScreenComplete());
        widget->setLocked(screen && screen->isFrozen());
    }
}

bool FenwaldWidget::updateScreenPaging()
{
    const QList<QAbstractButton*> buttons = m_screenButtonGroup.buttons();
    const int n = int(std::count_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isChecked(); }));
    if (n == 0) {
        ui->frame_left->hide();
        ui->frame_right->hide();
        return false;
    }
    ui->scrollBarScreen->hide();
    if (n <= 4) {
        ui->frame_left->hide();
        ui->frame_right->hide();
    } else {
        ui->scrollBarScreen->setRange(0, n - 4);
        ui->frame_left->show();
        ui->frame_right->show();
        updateScreenArrows();
    }
    slot_scroll(0);
    return true;
}

void FenwaldWidget::slot_scroll(int offset)
{
    if (isLevave() || m_screenWidgets.empty())
        return;
    for (const auto& w : m_allScreenWidgets)
        w->hide();
    for (const auto& w : m_screenWidgets)
        w->setScrolling(true);
    offset = qMax(0, offset);
    m_firstVisible = offset;
    QList<ScreenOperateWidget*> shown;
    for (int i = offset; i < int(m_screenWidgets.size()) && i < offset + 4; ++i)
        if (m_screenWidgets[size_t(i)]) {
            m_screenWidgets[size_t(i)]->show();
            shown << m_screenWidgets[size_t(i)].get();
        }
    for (const auto& w : m_screenWidgets)
        w->setScrolling(false);
    const bool several = Model::object_brige::instance()->selectedScreen().size() >= 2;
    for (ScreenOperateWidget* w : shown) {
        w->reload();
        w->centerViews();
        w->setScreenNameVisible(several);
    }
    updateScreenArrows();
}

void FenwaldWidget::updateScreenArrows()
{
    const int count = int(m_screenWidgets.size());
    ui->toolButton_arrow_left->setEnabled(m_firstVisible > 0 && count > 0);
    ui->toolButton_arrow_right->setEnabled(m_firstVisible + 4 < count);
}

void FenwaldWidget::on_toolButton_arrow_left_clicked()
{
    if (m_firstVisible > 0)
        slot_scroll(m_firstVisible - 1);
}

void FenwaldWidget::on_toolButton_arrow_right_clicked()
{
    if (m_firstVisible + 4 < int(m_screenWidgets.size()))
        slot_scroll(m_firstVisible + 1);
}

void FenwaldWidget::on_buttonLeft_clicked()
{
    --m_screenButtonOffset;
    updateScreenButtonStrip();
}

void FenwaldWidget::on_buttonRight_clicked()
{
    ++m_screenButtonOffset;
    updateScreenButtonStrip();
}

void FenwaldWidget::on_cboxMulti_toggled(bool checked)
{
    auto* hub = Model::object_brige::instance();
    if (const auto device = hub->activeDevice())
        device->setMultiScreens(checked);
    if (checked) {
        showEffect(ui->buttonEffect, 1);
    } else {
        const auto active = hub->activeScreen();
        {
            const QSignalBlocker block(&m_screenButtonGroup);
            for (QAbstractButton* b : m_screenButtonGroup.buttons())
                b->setChecked(buttonScreen(b) == active && active);
        }
        for (const auto& s : hub->selectedScreen())
            hub->removeSelectedScreen(s);
        if (active) {
            hub->appendSelectedScreen(active);
            const int type = active->getSwitchEffect().getType();
            showEffect(ui->buttonEffect, type);
        }
    }
    m_screenButtonGroup.setExclusive(!checked);
    if (const auto active = hub->activeScreen())
        hub->appendSelectedLayer(std::vector<std::shared_ptr<Model::Layer>>(), active);
}

// --- The active screen and the focus --------------------------------------------------------

void FenwaldWidget::slot_activeScreenChanged()
{
    if (isLevave())
        return;
    for (const auto& c : m_activeScreenConnections)
        disconnect(c);
    m_activeScreenConnections.clear();
    slot_activeScreenOperationTargetChanged();
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        ui->scrollArea_3->setEnabled(false);
        return;
    }
    if (const auto previous = m_activeScreenWidget.lock())
        if (previous->screen().lock() != screen)
            previous->setFocusWindow(ScreenOperateWidget::None);
    m_activeScreenWidget = screenWidgetForScreen(screen);
    const Model::ScreenswitchEffect effect = screen->getSwitchEffect();
    {
        const QSignalBlocker block(ui->editSpeed);
        ui->editSpeed->setValue(effect.getSpeed());
    }
    if (effect.getType() != Model::ScreenswitchEffect::Cut) {
        m_switchEffectType = effect.getType();
        showEffect(ui->buttonEffect, m_switchEffectType);
    }
    {
        const QSignalBlocker block(ui->buttonLock);
        ui->buttonLock->setChecked(screen->isFrozen());
    }
    ui->scrollArea_3->setEnabled(true);
    if (const auto widget = m_activeScreenWidget.lock()) {
        widget->setLocked(screen->isFrozen());
        if (widget->switchEffect() != effect.getType())
            widget->setSwitchEffect(effect.getType());
        if (widget->switchSpeed() != int(effect.getSpeed() * 1000))
            widget->setSwitchSpeed(int(effect.getSpeed() * 1000));
        if (widget->focusWindow() == ScreenOperateWidget::None)
            widget->setFocusWindow(ScreenOperateWidget::PVW);
    }
    updateScaleLabel();
    m_activeScreenConnections << connect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
                                         &FenwaldWidget::slot_activeScreenChanged);
    m_activeScreenConnections << connect(screen.get(), &Model::Screen::signal_stateChanged, this,
                                         &FenwaldWidget::slot_screenStateChanged, Qt::QueuedConnection);
    m_activeScreenConnections << connect(screen.get(), &Model::ScreenBase::signal_operationTargetChanged, this,
                                         &FenwaldWidget::slot_activeScreenOperationTargetChanged);
    slot_layerChanged();
    ui->buttonLayout->setEnabled(Tarvik::ScreenControl(screen).checkScreenComplete());
}

void FenwaldWidget::slot_activeScreenOperationTargetChanged()
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen)
        return;
    switch (screen->getOperationTarget()) {
    case Model::ScreenBase::TargetPGM:
        ui->buttonClear->setToolTip(tr("Clear everything in the PGM"));
        break;
    case Model::ScreenBase::TargetPVW:
        ui->buttonClear->setToolTip(tr("Clear everything in the PVW"));
        break;
    default:
        ui->buttonClear->setToolTip(QString());
        break;
    }
}

void FenwaldWidget::slot_screenStateChanged()
{
    if (isLevave())
        return;
    const auto screen = Model::object_brige::instance()->activeScreen();
    const bool enabled = !screen || !isBusy(screen->getState());
    for (QWidget* w : {static_cast<QWidget*>(ui->buttonTake), static_cast<QWidget*>(ui->buttonCut),
                       static_cast<QWidget*>(ui->tbar), static_cast<QWidget*>(ui->frameScreens),
                       static_cast<QWidget*>(ui->cboxMulti)})
        w->setEnabled(enabled);
    if (enabled)
        initTakeButtonStatus();
}

void FenwaldWidget::slot_focusChanged(ScreenOperateWidget* widget, ScreenOperateWidget::WindowType type, bool focused)
{
    const auto active = m_activeScreenWidget.lock();
    if (!active || !widget || !focused)
        return;
    if (std::none_of(m_allScreenWidgets.begin(), m_allScreenWidgets.end(),
                     [widget](const auto& w) { return w.get() == widget; }))
        return;
    const auto screen = active->screen().lock();
    if (screen && screen->getState() == Model::Screen::Take) {
        active->setFocusWindow(active->focusWindow() == ScreenOperateWidget::PGM ? ScreenOperateWidget::PGM
                                                                                   : ScreenOperateWidget::PVW);
        return;
    }
    if (s_entering)
        return;
    widget->clearFocusState(ScreenOperateWidget::PGM);
    widget->clearFocusState(ScreenOperateWidget::PVW);
    widget->setFocusWindow(type);
    updateScaleLabel();
}

void FenwaldWidget::slot_screenResourceChanged(ScreenOperateWidget* sender)
{
    for (const auto& w : m_screenWidgets) {
        if (w.get() == sender)
            continue;
        w->updateResourceState(ScreenOperateWidget::PVW, false);
        w->updateResourceState(ScreenOperateWidget::PGM, false);
    }
}

void FenwaldWidget::slot_screenRemoved(std::shared_ptr<Model::Screen> screen)
{
    if (isLevave())
        return;
    for (int i = 0; i < m_allScreenWidgets.size(); ++i)
        if (m_allScreenWidgets[i]->screen().lock() == screen) {
            m_allScreenWidgets.removeAt(i);
            return;
        }
}

void FenwaldWidget::slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens, int flags)
{
    Q_UNUSED(screens)
    qDebug() << "Start updating the layer interface" << flags;
    if (flags & 4) {
        const auto selected = Model::object_brige::instance()->selectedScreen();
        bool differs = selected.size() != m_screenWidgets.size();
        for (const auto& s : selected)
            differs = differs || std::none_of(m_screenWidgets.begin(), m_screenWidgets.end(),
                                              [&s](const auto& w) { return w->screen().lock() == s; });
        if (differs) {
            updateScreenWidgetsAfterLoadPreset();
            return;
        }
    }
    for (const auto& w : m_screenWidgets) {
        if (flags & 2)
            w->updatePGM();
        if (flags & (1 | 4))
            w->updatePVW();
    }
}

void FenwaldWidget::slot_selectAllToggled(bool all)
{
    if (const auto w = m_activeScreenWidget.lock())
        w->slot_selectAll(all);
}

QList<Model::Screen*> FenwaldWidget::slot_getSelectedScreens()
{
    QList<Model::Screen*> screens;
    if (isLevave())
        return screens;
    for (QAbstractButton* b : m_screenButtonGroup.buttons())
        if (b->isChecked())
            if (const auto s = buttonScreen(b))
                screens << s.get();
    return screens;
}

void FenwaldWidget::slot_buttonGroupPropertyClicked(QAbstractButton* button)
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    auto* mode = manager ? qobject_cast<ProgrammingMode*>(manager->findMode("Programming")) : nullptr;
    if (!mode)
        return;
    const int index = button == ui->buttonPreset ? 1 : button == ui->buttonShortcut ? 2 : 0;
    mode->setPropertyPage(index);
    if (Core::ICore::isScreenExtendedMode())
        return;
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
    if (command && command->action())
        emit command->action()->triggered(false);
}

// --- Take controls ----------------------------------------------------------------------------

void FenwaldWidget::initTakeButtonStatus()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device)
        return;
    for (const auto& s : device->getScreens()) {
        if (isBusy(s->getState())) {
            qDebug() << "Find a screen state is not normal, set Take Cut disable." << s->getName() << s->getState();
            for (QWidget* w : {static_cast<QWidget*>(ui->buttonTake), static_cast<QWidget*>(ui->buttonCut),
                               static_cast<QWidget*>(ui->tbar), static_cast<QWidget*>(ui->frameScreens),
                               static_cast<QWidget*>(ui->cboxMulti)})
                w->setEnabled(false);
            return;
        }
    }
    ui->frameScreens->setEnabled(true);
    ui->cboxMulti->setEnabled(true);
    const auto selected = hub->selectedScreen();
    const bool any = std::any_of(selected.begin(), selected.end(), [](const auto& s) { return !s->isPGMFrozen(); });
    ui->buttonTake->setEnabled(any);
    ui->buttonCut->setEnabled(any);
    ui->tbar->setEnabled(any);
}

void FenwaldWidget::setTakeControlsLocked(bool locked)
{
    if (!locked) {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (device)
            for (const auto& s : device->getScreens())
                if (isBusy(s->getState()))
                    return;
    }
    ui->buttonTake->setEnabled(!locked);
    ui->buttonCut->setEnabled(!locked);
    ui->tbar->setEnabled(!locked);
}

void FenwaldWidget::syncFtbButton()
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const bool on =
        !selected.empty() && std::all_of(selected.begin(), selected.end(), [](const auto& s) { return s->getFtbEnable(); });
    const QSignalBlocker block(ui->buttonFTB);
    ui->buttonFTB->setChecked(on);
}

void FenwaldWidget::syncPGMFreezeButton()
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const bool on =
        !selected.empty() && std::all_of(selected.begin(), selected.end(), [](const auto& s) { return s->isPGMFrozen(); });
    {
        const QSignalBlocker block(ui->buttonPGMFreeze);
        ui->buttonPGMFreeze->setChecked(on);
    }
    setTakeControlsLocked(on);
    for (const auto& w : m_screenWidgets)
        w->updatePGMFrozenMask();
}

void FenwaldWidget::setEditButtonsEnabled(bool enabled)
{
    for (QWidget* w : {ui->buttonVExpand, ui->buttonHExpand, ui->buttonExpand, ui->buttonAlignLeft, ui->buttonAlignRight,
                       ui->buttonAlignTop, ui->buttonAlignBottom, ui->buttonAlignHCenter, ui->buttonAlignVCenter,
                       ui->buttonAlignCenter, ui->buttonRatio, ui->buttonRemove, ui->buttonReset})
        w->setEnabled(enabled);
}

void FenwaldWidget::setPositionControlsEnabled(bool enabled)
{
    for (auto* e : {ui->xPosWidget, ui->yPosWidget}) {
        e->setEnabled(enabled);
        if (!enabled) {
            disconnect(e, nullptr, this, nullptr);
            e->setCurValue(0);
        }
    }
}

void FenwaldWidget::setSizeControlsEnabled(bool enabled)
{
    for (auto* e : {ui->widthWidget, ui->heightWidget}) {
        e->setEnabled(enabled);
        if (!enabled) {
            disconnect(e, nullptr, this, nullptr);
            e->setCurValue(0);
        }
    }
}

void FenwaldWidget::setZOrderButtonsEnabled(bool enabled)
{
    for (QWidget* w : {ui->buttonZUp, ui->buttoZDown, ui->buttonZTop, ui->buttonZBottom})
        w->setEnabled(enabled);
}

std::vector<std::shared_ptr<Model::Screen>> FenwaldWidget::allScreens() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->getScreens() : std::vector<std::shared_ptr<Model::Screen>>();
}

void FenwaldWidget::applySwitchSettings(const std::shared_ptr<Model::Screen>& screen, int effect, bool send)
{
    const auto widget = screenWidgetForScreen(screen);
    if (!widget)
        return;
    widget->setSwitchSettings(effect, int(ui->editSpeed->value() * 1000), screen->getSwitchEffect().getTimeLine(), send);
    ScreenOperateWidget::timeLines();
}

bool FenwaldWidget::switchScreens(std::vector<std::shared_ptr<Model::Screen>> screens, bool cut)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device) {
        qWarning() << "Take operator ERROR: The device is empty.";
        return false;
    }
    if (device->isTaking()) {
        qWarning() << "Take operator ERROR: Please wait for the last operation to end.";
        return false;
    }
    screens.erase(std::remove_if(screens.begin(), screens.end(),
                                 [](const auto& s) { return !s || s->isPGMFrozen() || isBusy(s->getState()); }),
                  screens.end());
    if (screens.empty())
        return false;
    const int effectType = cut ? int(Model::ScreenswitchEffect::Cut)
                               : (screens.size() > 1 ? int(Model::ScreenswitchEffect::Fade) : m_switchEffectType);
    const Model::ScreenswitchEffect effect(Model::ScreenswitchEffect::Type(effectType), ui->editSpeed->value());
    for (const auto& s : screens) {
        // A take carries its effect to the device itself, and the screen takes it once the
        // device accepted the take: nothing goes ahead of it.
        applySwitchSettings(s, effectType, cut);
        if (const auto w = screenWidgetForScreen(s))
            w->setSkipResourceCheck(!cut);
    }
    auto* qz = QzObject::instance();
    if (qz)
        qz->setPixmapReaderEnable(false);
    // The device's take flag holds further takes, cuts and T-bar moves until the device
    // reports the end of this one; a send that fails clears it at once.
    device->startTake();
    beginBusy();
    const bool ok = cut ? Tarvik::ScreenControl::Cut(screens) : Tarvik::ScreenControl::take(screens, effect);
    endBusy();
    if (!ok)
        device->endTake();
    if (ok) {
        for (const auto& s : screens) {
            Tarvik::ScreenControl control(s);
            if (cut) {
                control.startCut();
                control.syncPGM();
                control.endCut();
            } else {
                // The take state draws PVW on the PGM canvas under the effect before the
                // model's PGM becomes PVW (in swap mode PVW is the former PGM afterwards).
                s->setSwitchEffect(effect);
                control.startTake(false);
                control.syncPGM();
            }
        }
        hub->appendUpdateType(1 | 2);
        hub->notifyUpdateLayerWidget(screens);
    }
    for (const auto& s : screens)
        if (const auto w = screenWidgetForScreen(s))
            w->setSkipResourceCheck(false);
    if (qz)
        qz->setPixmapReaderEnable(true);
    return ok;
}

void FenwaldWidget::on_buttonTake_clicked()
{
    switchScreens(Model::object_brige::instance()->selectedScreen(), false);
}

void FenwaldWidget::on_buttonCut_clicked()
{
    switchScreens(Model::object_brige::instance()->selectedScreen(), true);
}

void FenwaldWidget::on_buttonAllTake_clicked()
{
    switchScreens(allScreens(), false);
}

void FenwaldWidget::on_buttonAllCut_clicked()
{
    switchScreens(allScreens(), true);
}

void FenwaldWidget::on_tbar_clicked()
{
    if (!m_tbar) {
        m_tbar = new Korvo::Widgets::tbar(Core::ICore::mainWindow());
        m_tbar->setWindowTitle(tr("T-Bar"));
        connect(m_tbar, &Korvo::Widgets::tbar::percentChanged, this, &FenwaldWidget::slot_tbarMoved);
        connect(m_tbar, &QDialog::finished, this, [this] {
            // A lever left half-way goes back to the start on the device too.
            if (m_tbarPosition > 0.0 && m_tbarPosition < 1.0)
                QzObject::instance()->setTBarProcess(0.0);
            m_tbarPosition = 0.0;
            for (const auto& w : m_screenWidgets)
                w->slot_tbarStop();
        });
    }
    m_tbar->move(ui->tbar->mapToGlobal(QPoint(0, -m_tbar->sizeHint().height())));
    m_tbar->show();
}

void FenwaldWidget::slot_tbarMoved(double cur, double prev)
{
    // Both ends of the lever are rest positions: after a move that reached the far end
    // the way back is the next transition.
    const double position = m_tbarReversed ? 1.0 - cur : cur;
    const double previous = m_tbarReversed ? 1.0 - prev : prev;
    // The device first, once per move for all taken screens: at the end it has switched
    // and the model's PGM holds the former PVW before the canvases rebuild from it. The
    // console's refusals (a take running, an upgrade, ...) keep the canvases still too.
    if (!QzObject::instance()->setTBarProcess(position))
        return;
    m_tbarPosition = position;
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    for (const auto& w : m_screenWidgets)
        w->slot_tbarPercentChanged(position, previous);
    if (position != 1.0)
        return;
    m_tbarReversed = !m_tbarReversed;
    m_tbarPosition = 0.0;
    const auto screens = hub->selectedScreen();
    if (!screens.empty()) {
        hub->appendUpdateType(device->isSwapPgmPvw() ? (Model::object_brige::PGM | Model::object_brige::PVW)
                                                     : Model::object_brige::PGM);
        hub->notifyUpdateLayerWidget(screens);
    }
}

void FenwaldWidget::on_buttonLayout_clicked()
{
    if (!m_layoutSelector) {
        m_layoutSelector = new LayerLayoutWidget(Core::ICore::mainWindow(), Qt::Popup | Qt::FramelessWindowHint);
        connect(m_layoutSelector, &QDialog::accepted, this,
                [this] { setLayerLayout(m_layoutSelector->currentLayout()); });
    }
    const QPoint at = popupPosition(m_layoutSelector->size(), ui->buttonLayout,
                                    QApplication::desktop()->availableGeometry(ui->buttonLayout));
    m_layoutSelector->move(at);
    m_layoutSelector->show();
}

void FenwaldWidget::on_buttonEffect_clicked()
{
    if (!m_effectMenu) {
        m_effectMenu = new QMenu(this);
        for (int type : EffectWidget::takeEffects()) {
            QAction* action = m_effectMenu->addAction(EffectWidget::effectIcon(type), EffectWidget::effectName(type));
            action->setData(type);
            connect(action, &QAction::triggered, this, [this, type] { setSwitchEffectType(type); });
        }
    }
    for (QAction* action : m_effectMenu->actions())
        action->setText(EffectWidget::effectName(action->data().toInt()));
    m_effectMenu->popup(popupPosition(m_effectMenu->sizeHint(), ui->buttonEffect,
                                      QApplication::desktop()->availableGeometry(ui->buttonEffect)));
}

void FenwaldWidget::setSwitchEffectType(int type)
{
    m_switchEffectType = type;
    showEffect(ui->buttonEffect, type);
    for (const auto& s : Model::object_brige::instance()->selectedScreen())
        if (const auto w = screenWidgetForScreen(s))
            w->setSwitchEffect(type);
}

void FenwaldWidget::updateSpeed(double seconds)
{
    seconds = qBound(0.1, seconds, 10.0);
    {
        const QSignalBlocker block(ui->editSpeed);
        ui->editSpeed->setValue(seconds);
    }
    for (const auto& s : Model::object_brige::instance()->selectedScreen())
        if (const auto w = screenWidgetForScreen(s))
            w->setSwitchSpeed(int(seconds * 1000));
}

void FenwaldWidget::on_editSpeed_editingFinished()
{
    updateSpeed(ui->editSpeed->value());
}

void FenwaldWidget::on_buttonDecr_clicked()
{
    updateSpeed(ui->editSpeed->value() - 0.1);
}

void FenwaldWidget::on_buttonIncr_clicked()
{
    updateSpeed(ui->editSpeed->value() + 0.1);
}

// --- Bus functions ---------------------------------------------------------------------------

using ScreenBatch = std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Model::Screen>>>;

void FenwaldWidget::slot_buttonFTB_toggled(bool checked)
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    if (selected.empty()) {
        syncFtbButton();
        return;
    }
    ScreenBatch ftb, unfreeze;
    for (const auto& s : selected) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::FadeToBlack] = checked;
        ftb.emplace_back(map, s);
        if (checked && s->isPGMFrozen()) {
            Tarvik::ScreenParameters off;
            off[Model::Screen::PGMFrozen] = false;
            unfreeze.emplace_back(off, s);
        }
    }
    if (!unfreeze.empty())
        Tarvik::ScreenControl::updateModelData(unfreeze);
    Tarvik::ScreenControl::updateModelData(ftb);
    // The buttons and the lock show what the device accepted, not what was asked.
    syncFtbButton();
    syncPGMFreezeButton();
}

void FenwaldWidget::slot_buttonPGMFreeze_toggled(bool checked)
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const auto busy = std::find_if(selected.begin(), selected.end(), [](const auto& s) { return s->getState() != 0; });
    if (selected.empty() || busy != selected.end()) {
        if (busy != selected.end())
            qWarning() << "Freeze PGM failed: screen state is " << (*busy)->getStateString() << (*busy)->getName();
        syncPGMFreezeButton();
        return;
    }
    ScreenBatch freeze, ftbOff;
    for (const auto& s : selected) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::PGMFrozen] = checked;
        freeze.emplace_back(map, s);
        if (checked && s->getFtbEnable()) {
            Tarvik::ScreenParameters off;
            off[Model::Screen::FadeToBlack] = false;
            ftbOff.emplace_back(off, s);
        }
    }
    if (!ftbOff.empty())
        Tarvik::ScreenControl::updateModelData(ftbOff);
    Tarvik::ScreenControl::updateModelData(freeze);
    syncPGMFreezeButton();
    syncFtbButton();
}

void FenwaldWidget::slot_buttonSwapPgm_toggled(bool checked)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    Tarvik::DeviceParameters map;
    map[Model::Device::SwapPgmPvw] = checked;
    if (Tarvik::DeviceControler(device).updateDeviceInfo(map))
        return;
    const QSignalBlocker block(ui->buttonSwapPgm);
    ui->buttonSwapPgm->setChecked(!checked);
    qWarning() << "swap set failed." << checked;
}

void FenwaldWidget::slot_qzFtbEnableChanged(bool enable)
{
    if (!isCurrentPage())
        return;
    {
        const QSignalBlocker block(ui->buttonFTB);
        ui->buttonFTB->setChecked(enable);
    }
    syncPGMFreezeButton();
}

void FenwaldWidget::slot_qzfreezePGMEnableChanged(bool enable)
{
    Q_UNUSED(enable)
    if (!isCurrentPage())
        return;
    syncPGMFreezeButton();
    syncFtbButton();
}

// --- Input tiles -----------------------------------------------------------------------------

void FenwaldWidget::refreshInputVideo()
{
    if (ui->tabWidget->currentWidget() != ui->Input)
        return;
    for (Korvo::Utils::FlickrItem* item : ui->frameInput->items())
        if (auto* tile = qobject_cast<flickrInputItem*>(item))
            tile->refreshVideo();
}

void FenwaldWidget::reloadInputTiles()
{
    // A refill asked for while one runs is skipped.
    if (m_reloadingTiles)
        return;
    m_reloadingTiles = true;
    ui->frameInput->clear();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!isLevave() && device && ui->tabWidget->isVisible()) {
        const QList<Model::weak_RInput> inputs = device->getInputs();
        for (const auto& input : inputs)
            if (input.data() && input.data()->getIsOnline())
                ui->frameInput->addItem(new flickrInputItem(input));
        ui->frameInput->scrollToHead();
        ui->widget->setVisible(inputs.isEmpty());
        ui->frameInput->setVisible(!inputs.isEmpty());
    }
    m_reloadingTiles = false;
}

// --- Layout helpers -----------------------------------------------------------------------

QList<Model::weak_RInput> FenwaldWidget::layoutInputs(int count) const
{
    QList<Model::weak_RInput> result;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (count <= 0 || isLevave() || !device)
        return result;
    const QList<Model::weak_RInput> inputs = device->getInputs();
    if (inputs.isEmpty())
        return result;
    QSet<uchar> used;
    for (const auto& screen : device->getScreens())
        for (const auto& layer : screen->getLayers()) {
            const auto source = layer->getLayerSource();
            if (source.first == Model::Layer::InputSource)
                used.insert(source.second);
        }
    QList<Model::weak_RInput> withoutSignal;
    for (const auto& input : inputs) {
        if (!input.data() || used.contains(input.data()->getKeyNo()))
            continue;
        if (input.data()->isActive())
            result << input;
        else
            withoutSignal << input;
    }
    result << withoutSignal;
    for (int i = 0; result.size() < count; ++i)
        result << inputs.at(i % inputs.size());
    return result.mid(0, count);
}

QList<QRectF> FenwaldWidget::layoutCellRects(const Model::Layout& layout) const
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    return screen ? layoutCellRects(layout, screen->getScreenMosaicRect()) : QList<QRectF>();
}

QList<QRectF> FenwaldWidget::layoutCellRects(const Model::Layout& layout, const QRect& mosaic)
{
    QList<QRectF> rects;
    const double x = mosaic.x(), y = mosaic.y(), W = mosaic.width(), H = mosaic.height();
    if (layout.kind == 2) {
        rects << QRectF(x, y, W, H);
        for (int i = 0; i < layout.windowCount - 1; ++i)
            rects << QRectF(x + 10 * i, y + int(H / 4) + 10 * i, W / 3, H / 3);
        return rects;
    }
    if (layout.kind == 1)
        rects << QRectF(x, y, W, H);
    const int rows = qMax(1, layout.rows), cols = qMax(1, layout.cols);
    // Gap mode 1 leaves 10 pixels between cells, 2 also around them (the margin).
    const double margin = layout.gapMode == 2 ? 10 : 0;
    const double colGap = layout.gapMode == 1 && cols > 1 ? 10 : 0;
    const double rowGap = layout.gapMode == 1 && !(rows == 1 && cols > 1) ? 10 : 0;
    const double u = (W - colGap * (cols - 1) - margin * (cols + 1)) / cols;
    const double v = (H - rowGap * (rows - 1) - margin * (rows + 1)) / rows;
    for (const Model::LayoutCell& cell : layout.cells) {
        const double cx = x + margin * (cell.col + 1) + cell.col * u + colGap * cell.col;
        const double cy = y + margin * (cell.row + 1) + cell.row * v + rowGap * cell.row;
        const double w = cell.colSpan < cols ? cell.colSpan * u : W - 2 * margin;
        const double h = cell.rowSpan < rows ? cell.rowSpan * v : H - 2 * margin;
        rects << QRectF(cx, cy, w, h);
    }
    return rects;
}

std::vector<std::shared_ptr<Model::Layer>> FenwaldWidget::focusedCanvasLayers() const
{
    std::vector<std::shared_ptr<Model::Layer>> layers;
    const auto widget = m_activeScreenWidget.lock();
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!widget || !screen)
        return layers;
    Model::Layer::SceneType scene;
    if (widget->focusWindow() == ScreenOperateWidget::PVW)
        scene = Model::Layer::PVWScene;
    else if (widget->focusWindow() == ScreenOperateWidget::PGM && screen->getPGMEditEnable())
        scene = Model::Layer::PGMScene;
    else
        return layers;
    for (const auto& layer : screen->getLayers())
        if (layer && layer->getSceneType() == scene)
            layers.push_back(layer);
    return layers;
}

bool FenwaldWidget::setLayerLayout(const QString& name)
{
    const auto widget = m_activeScreenWidget.lock();
    if (!widget || widget->focusWindow() == ScreenOperateWidget::None)
        return false;
    const auto screen = Model::object_brige::instance()->activeScreen();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!screen || !device)
        return false;
    if (screen->getState() != Model::Screen::Idle) {
        qWarning() << "can not set layer layout, Screen state is"
                   << QMetaEnum::fromType<Model::Screen::state>().valueToKey(screen->getState());
        return false;
    }
    const bool pgm = widget->focusWindow() == ScreenOperateWidget::PGM;
    if (pgm && screen->isPGMFrozen()) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("The PGM is Frozen,current operation not allowed!"));
        return false;
    }
    if (pgm && !screen->getPGMEditEnable()) {
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"), tr("PGM editing function is not enabled,current operation not allowed!"));
        return false;
    }
    const std::vector<std::shared_ptr<Model::Layer>> canvas = focusedCanvasLayers();
    const int n = int(canvas.size());
    const Model::Layout layout = Model::LayerLayout::instance()->findLayout(name);
    const int count = layout.windowCount;
    const QList<QRectF> cells = layoutCellRects(layout);
    // A template that names no windows, has no grid or yields fewer windows than it
    // claims is refused before anything changes.
    if (name.isEmpty() || layout.name.isEmpty() || count <= 0 ||
        (layout.kind != 2 && (layout.rows <= 0 || layout.cols <= 0)) || cells.size() < count) {
        qWarning() << "Refused layer layout" << name;
        return false;
    }
    QList<Model::weak_RInput> inputs;
    for (int i = 0; i < qMin(count, n); ++i)
        inputs << device->findInput(canvas[size_t(i)]->getLayerSource().second);
    inputs << layoutInputs(count - qMin(count, n));
    if (inputs.size() < count) {
        qWarning() << QStringLiteral("The Input count(%1) is less than the layout need(%2).").arg(inputs.size()).arg(count);
        return false;
    }
    const Model::Layer::SceneType scene = pgm ? Model::Layer::PGMScene : Model::Layer::PVWScene;
    LayerAdditions additions;
    for (int i = 0; i < count; ++i)
        additions.emplace_back(Tarvik::InputControl::getLayerCapacity(inputs[i]), cells[i]);
    if (!CheckOperationResources(screen, additions, scene, false)) {
        Core::ICore::showErrorStatusBarMsg(tr("Not enough resources."), 3000);
        qWarning() << "Layer resource out, failed to set layer layout.";
        return false;
    }

    // Park the canvas layers to the right of the screen, stepped diagonally.
    std::vector<std::shared_ptr<Model::Layer>> byZ = canvas;
    std::stable_sort(byZ.begin(), byZ.end(), [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    const QRectF S(screen->getScreenMosaicRect());
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Model::Layer>>> park;
    for (int i = 0; i < int(byZ.size()); ++i) {
        Tarvik::LayerParameters map;
        const QRect r = byZ[size_t(i)]->getWindowRect();
        map[Model::Layer::WindowRect] =
            QRect(int(S.x() + S.width() + 64 * (i + 1)), int(S.y() + 64 * (i + 1)), r.width(), r.height());
        map[Model::Layer::ZOrder] = i;
        park.emplace_back(map, byZ[size_t(i)]);
    }
    if (!park.empty())
        Tarvik::LayerControl::updateLayerData(park);
    for (const auto& layer : byZ) {
        if (!layer->getBackgroundEnable())
            continue;
        // Sent as one map; the controller writes the model once the device accepts it.
        Tarvik::LayerParameters map;
        map[Model::Layer::BackgroundEnable] = false;
        map[Model::Layer::WindowRect] =
            QRect(int(S.x() + S.width() + 64 * (n + 1)), int(S.y() + 64 * (n + 1)), 800, 600);
        Tarvik::LayerControl(layer).updateLayerData(map);
        break;
    }

    Tarvik::ScreenControl control(screen);
    for (int i = n; i < count; ++i) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::NewLayerType] = 0;
        map[Model::Screen::NewLayerCapacity] = Tarvik::InputControl::getLayerCapacity(inputs[i]);
        const auto layer = control.createLayer(map, true, scene);
        if (!layer)
            break;
        Tarvik::LayerControl layerControl(layer);
        layerControl.resetLayer();
        Tarvik::LayerParameters z;
        z[Model::Layer::ZOrder] = int(focusedCanvasLayers().size());
        layerControl.bindInput(inputs[i], z);
        const bool added = pgm ? control.addLayer2PGM(layer, true, true, false, 255)
                               : control.addLayer2PVW(layer, true, true, false, 255);
        if (!added)
            break;
    }

    std::vector<std::shared_ptr<Model::Layer>> placed = focusedCanvasLayers();
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    const int windows = qMin(count, int(placed.size()));
    widget->setSkipResourceCheck(true);
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Model::Layer>>> batch;
    for (int j = 0; j < windows; ++j) {
        Tarvik::LayerParameters map;
        map[Model::Layer::WindowRect] = cells[j].toRect();
        map[Model::Layer::ZOrder] = j;
        batch.emplace_back(map, placed[size_t(j)]);
    }
    if (!batch.empty())
        Tarvik::LayerControl::updateLayerData(batch);
    ui->buttonSelectAll->setChecked(false);
    widget->setSkipResourceCheck(false);
    return true;
}

// --- Tool-bar forwarding ----------------------------------------------------------------------

#define FORWARD(slotName, call)                                                                                          \
    void FenwaldWidget::slotName()                                                                                     \
    {                                                                                                                  \
        if (const auto w = m_activeScreenWidget.lock())                                                                \
            w->call();                                                                                                 \
    }

FORWARD(on_buttonAlignLeft_clicked, slot_AlignLeft)
FORWARD(on_buttonAlignTop_clicked, slot_AlignTop)
FORWARD(on_buttonAlignRight_clicked, slot_AlignRight)
FORWARD(on_buttonAlignBottom_clicked, slot_AlignBottom)
FORWARD(on_buttonAlignHCenter_clicked, slot_AlignHCenter)
FORWARD(on_buttonAlignVCenter_clicked, slot_AlignVCenter)
FORWARD(on_buttonAlignCenter_clicked, slot_AlignCenter)
FORWARD(on_buttonZUp_clicked, slot_ZUp)
FORWARD(on_buttoZDown_clicked, slot_ZDown)
FORWARD(on_buttonZTop_clicked, slot_ZTop)
FORWARD(on_buttonZBottom_clicked, slot_ZBottom)
FORWARD(on_buttonHExpand_clicked, slot_HExpand)
FORWARD(on_buttonVExpand_clicked, slot_VExpand)
FORWARD(on_buttonReset_clicked, restorePVW)
FORWARD(on_buttonMatch_clicked, matchPGM)
FORWARD(slot_expandClick, slot_expandClick)
FORWARD(slot_removeClick, slot_removeClick)

#undef FORWARD

void FenwaldWidget::on_buttonZoomIn_clicked()
{
    if (const auto w = m_activeScreenWidget.lock())
        w->zoomIn();
    updateScaleLabel();
}

void FenwaldWidget::on_buttonZoomOut_clicked()
{
    if (const auto w = m_activeScreenWidget.lock())
        w->zoomOut();
    updateScaleLabel();
}

void FenwaldWidget::on_buttonClear_clicked()
{
    if (const auto w = m_activeScreenWidget.lock())
        w->clearPVW();
    ui->buttonSelectAll->setChecked(false);
}

void FenwaldWidget::on_buttonLock_toggled(bool checked)
{
    const auto w = m_activeScreenWidget.lock();
    if (w && w->screen().lock() == Model::object_brige::instance()->activeScreen())
        w->setLocked(checked);
}

} // namespace Internal
} // namespace Programming

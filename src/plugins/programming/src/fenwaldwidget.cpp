// The programming page: its form, the switch effects, entering and leaving the page and
// the tool-bar forwarding to the focused screen widget.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"
#include "layerlayoutwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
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
#include <mordane/takebuttonlook.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Programming {
namespace Internal {

namespace {

// One row per effect. The name is the source text, marked for the translation tools and translated
// at lookup, so a language change needs no new table. The lookups below search by type, so row
// order shows just in the list that takeEffects returns.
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

// Treats two ratios as equal if one of three tests holds: their difference is at most e, it is
// below e times the larger magnitude, or their values cut to hundredths differ by at most one. The
// last test can accept more than e: with e 0.001, 1.3301 and 1.3499 become 133 and 134 and count
// as equal, while 1.333 and 1.351 become 133 and 135 and do not.
bool isRatioEqual(double a, double b, double e)
{
    const double d = std::fabs(a - b);
    if (d <= e || d < std::max(std::fabs(a), std::fabs(b)) * e)
        return true;
    return std::abs(int(a * 100) - int(b * 100)) <= 1;
}

// Translates on each call, so the text follows the current language. A type outside the table gets
// a numbered name, such as "Effect 99" for an unlisted 99.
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

// A type outside the table falls back to the fade icon.
QIcon EffectWidget::effectIcon(int type)
{
    for (const auto& e : kEffects)
        if (e.type == type)
            return Korvo::Utils::Icon::fromTheme(QString::fromLatin1(e.icon));
    return Korvo::Utils::Icon::fromTheme(QStringLiteral("effect_fade"));
}

namespace {

// Key of the dynamic property in which showEffect leaves the type and from which retranslateUi
// reads it back.
const char kShownEffect[] = "shownEffect";

} // namespace

namespace FenwaldParts {

// True while enterWindow connects to the model, refreshes for the device and ends stale screen
// states. It stands in FenwaldParts, so code reached from that refresh can tell it from a later
// change.
bool s_entering = false;

// The effect button shows an effect by its name (tool tip) and icon; it keeps the type so
// that a language change names it again.
void showEffect(QAbstractButton* button, int type)
{
    button->setProperty(kShownEffect, type);
    button->setToolTip(EffectWidget::effectName(type));
    button->setIcon(EffectWidget::effectIcon(type));
}

} // namespace FenwaldParts

using FenwaldParts::s_entering;
using FenwaldParts::showEffect;

FenwaldWidget::FenwaldWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Programming.Central", parent), ui(new Ui::FenwaldWidget)
{
    // Qt must know these types by name before a queued connection can copy them as arguments;
    // connectModelSignals makes two of its connections queued.
    qRegisterMetaType<std::shared_ptr<Model::Screen>>("std::shared_ptr<Model::Screen>");
    qRegisterMetaType<ScreenWidgetPtr>("std::shared_ptr<ScreenOperateWidget>");
    ui->setupUi(this);
    // The property buttons and All Cut / All Take wear the take pane's button look.
    setStyleSheet(Mordane::takeButtonSheet());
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
    // Disabled, because it is a notice with icon and text and not something to click; the second
    // button is live and reruns enterWindow.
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
    // clicked comes from the user and not from setChecked, so setting the box in code does not
    // reach the slot, despite the slot's name.
    connect(ui->cboxMulti, &Korvo::Widgets::TouchCheckBox::clicked, this, &FenwaldWidget::on_cboxMulti_toggled);
    connect(ui->buttonSelectAll, &QToolButton::toggled, this, &FenwaldWidget::slot_selectAllToggled);
    // sliderMoved is sent while the user drags, not when code sets the value, so placing the bar
    // in code does not trigger a scroll.
    connect(ui->scrollBarScreen, &QScrollBar::sliderMoved, this, &FenwaldWidget::slot_scroll);
    if (auto* qz = QzObject::instance()) {
        connect(qz, &QzObject::signal_qzFtbEnableChanged, this, &FenwaldWidget::slot_qzFtbEnableChanged);
        connect(qz, &QzObject::signal_qzfreezePGMEnableChanged, this, &FenwaldWidget::slot_qzfreezePGMEnableChanged);
        connect(qz, &QzObject::signal_qzSwapPGMChanged, this, [this](bool swap) {
            // The change comes from QzObject. Without the blocker setChecked would send toggled,
            // and slot_buttonSwapPgm_toggled would handle it like a click by the user.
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
    // scrolledToHead and scrolledToTail tell whether the strip is at that end, so each arrow is
    // disabled there and enabled again once the strip moves away.
    connect(ui->frameInput, &Korvo::Utils::FlickrFrame::scrolledToHead, ui->toolButton_arrow_top,
            [this](bool atHead) { ui->toolButton_arrow_top->setEnabled(!atHead); });
    connect(ui->frameInput, &Korvo::Utils::FlickrFrame::scrolledToTail, ui->toolButton_arrow_down,
            [this](bool atTail) { ui->toolButton_arrow_down->setEnabled(!atTail); });
    ui->scrollArea_materail->setAttribute(Qt::WA_AcceptTouchEvents);
    // The filters lead to eventFilter: the two tile frames for taps on an add tile, the contents
    // widget for its layout requests. Other events go on to the base class.
    ui->scrollArea_materail->installEventFilter(this);
    ui->frameBKG->installEventFilter(this);
    ui->frameLogo->installEventFilter(this);
    ui->scrollAreaWidgetContents_3->installEventFilter(this);
    installEventFilter(this);
    initPropertyButtons();
    initRatioPopup();
    // Has to come last: it writes to the two placeholder buttons made above and names the effect
    // that initPropertyButtons stored on its button.
    retranslateUi();
}

FenwaldWidget::~FenwaldWidget()
{
    // From here on a toggled screen button no longer calls into the page while it is being taken
    // apart.
    m_screenButtonGroup.disconnect(this);
    m_activeScreenWidget.reset();
    // Gives up the page's hold on the screen widgets while the form is still there.
    m_screenWidgets.clear();
    m_allScreenWidgets.clear();
    delete m_tbar;
    // Frees just the form structure; its widgets are children of the page and go with it.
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
    // With exclusivity off the group no longer keeps one button checked, so a click on the checked
    // button can clear it. What a click means is left to slot_buttonGroupPropertyClicked.
    m_propertyButtonGroup.setExclusive(false);
    connect(&m_propertyButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FenwaldWidget::slot_buttonGroupPropertyClicked);
    ui->buttonAllTake->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allTake")));
    ui->buttonAllTake->setProperty("programToolbutton", true);
    ui->buttonAllCut->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allCut")));
    ui->buttonAllCut->setProperty("programToolbutton", true);
    // The effect button shows the take's effect from the start, before any screen or menu
    // choice changes it; a screen whose effect is the cut leaves it so.
    showEffect(ui->buttonEffect, m_switchEffectType);
}

void FenwaldWidget::retranslateUi()
{
    // The form writes its default texts again, so texts that depend on state, such as the effect's
    // name and the scale, have to be set after it.
    ui->retranslateUi(this);
    ui->cboxMulti->setText(tr("Multi"));
    // The property is missing until showEffect has run once; toInt would then give 0 and show
    // whatever belongs to type 0.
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

// Header and tool area switch together here; enterWindow turns on the tool area directly, without
// this method.
void FenwaldWidget::setOperationAreaEnabled(bool enabled)
{
    ui->frameHeader->setEnabled(enabled);
    ui->scrollArea_3->setEnabled(enabled);
}

bool FenwaldWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A tap that tapOnAddTile handles is consumed, so the frame does not see it.
    if ((watched == ui->frameBKG || watched == ui->frameLogo) && tapOnAddTile(watched, event))
        return true;
    // The tool area scrolls (its horizontal bar as needed) instead of squeezing its buttons
    // below the width their texts need.
    if (watched == ui->scrollAreaWidgetContents_3 && event->type() == QEvent::LayoutRequest) {
        // Qt sends LayoutRequest when the layout has to be redone, for example after a language
        // change lengthens a button's text; the minimum width then follows the layout's whole
        // width.
        const int whole = ui->verticalLayout_6->sizeHint().width();
        // Sets the width just when it differs, since setting it asks for a new layout in turn.
        if (ui->scrollAreaWidgetContents_3->minimumWidth() != whole)
            ui->scrollAreaWidgetContents_3->setMinimumWidth(whole);
    }
    return ICenterWidget::eventFilter(watched, event);
}

// --- Entering and leaving -------------------------------------------------------------------

void FenwaldWidget::enterWindow()
{
    // Entering has two stages: the tool area, the base class and the video manager start at once,
    // while the model connections and the device refresh may wait one turn for the page to become
    // current. A click on the refresh placeholder comes through here too.
    ui->scrollArea_3->setEnabled(true);
    ui->frameInput->setEnabled(true);
    ICenterWidget::enterWindow();
    // Made on the first entry and kept; leaveWindow stops it without destroying it.
    if (!m_videoManager)
        m_videoManager = std::make_shared<Model::LayerVideoManager>();
    m_videoManager->startManager(Core::ICore::isHaveInputVideoSignal());
    // The main window may still be finishing the switch to this page: then the refresh
    // runs on the next turn of the event loop, once the page is current.
    if (!isCurrentPage() && !m_enterRetried) {
        // Limits the wait to one retry. The posted call finds the flag set and goes on even if the
        // page is still not current; clearing the flag after that call lets a later entry wait
        // again.
        m_enterRetried = true;
        // With this as the context object Qt drops the call if the page is destroyed first; the
        // isLevave test covers a page left in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (!isLevave())
                enterWindow();
            m_enterRetried = false;
        });
        return;
    }
    s_entering = true;
    // Connecting first lets model signals raised during slot_deviceChanged reach the page.
    connectModelSignals();
    slot_deviceChanged();
    // A take or cut the device is still running owns its state; other stale states end.
    if (const auto device = Model::object_brige::instance()->activeDevice()) {
        for (const auto& screen : device->getScreens()) {
            const int state = screen->getState();
            // Idle needs no reset and TBar is left as it is. A screen in Take keeps its state
            // while isTaking is true; with isTaking false it goes back to Idle, as does a screen
            // in one of the remaining states.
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
        // Drops the hub's connections to this page, so model changes are not followed until
        // enterWindow connects again.
        Model::object_brige::instance()->disconnect(this);
        disconnect(device.get(), &Model::Device::signal_BKGAdded, this, nullptr);
        if (m_videoManager)
            m_videoManager->stopManager();
    }
}

void FenwaldWidget::connectModelSignals()
{
    auto* hub = Model::object_brige::instance();
    // enterWindow can run again without a leave in between, for example from the refresh button;
    // without this each signal would then reach its slot twice.
    hub->disconnect(this);
    // Queued, so the slot runs on a later turn of the event loop, after the code that changed the
    // selection has finished. The layer selection is queued likewise; the other slots run at once
    // when the signal is sent from the page's own thread.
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
    // The page is current when both levels agree: the main mode is "Configuration" and its child
    // mode "Programming". Without a mode manager the answer is false, and enterWindow then waits
    // one turn.
    auto* manager = Configuration::ConfigurationModeManager::instance();
    return manager && Core::ModeManager::currentMode() == "Configuration" && manager->currentMode() == "Programming";
}

// --- Tool-bar forwarding ----------------------------------------------------------------------

#define FORWARD(slotName, call)                                                                                          \
    void FenwaldWidget::slotName()                                                                                     \
    {                                                                                                                  \
        if (const auto w = m_activeScreenWidget.lock())                                                                \
            w->call();                                                                                                 \
    }

// Each line defines one slot that passes the click to the active screen widget. The pointer is
// weak, so without an active widget the click does nothing. A new button needs its slot declared
// in the class as well as a line here. The names on the two sides may differ: Reset calls
// restorePVW and Match calls matchPGM.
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
    // Comes after the zoom so that the label can show the new scale; it runs without an active
    // widget too.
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
    // Unchecking sends toggled, so slot_selectAllToggled runs with false if the button was
    // checked; an unchecked button sends nothing.
    ui->buttonSelectAll->setChecked(false);
}

void FenwaldWidget::on_buttonLock_toggled(bool checked)
{
    const auto w = m_activeScreenWidget.lock();
    // The lock reaches the widget only when that widget shows the model's active screen. If the
    // two differ, as they can between a model change and the page following it, the toggle is
    // ignored.
    if (w && w->screen().lock() == Model::object_brige::instance()->activeScreen())
        w->setLocked(checked);
}

} // namespace Internal
} // namespace Programming

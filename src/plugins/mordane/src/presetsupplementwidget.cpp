/*
 * Shows the PGM preview above the PVW preview beside swap, cut and take buttons, and carries those
 * operations out on the active device. Button clicks and signals from the model hub lead to
 * handlers that change or read the model and then redraw the affected preview. One video manager,
 * created before the previews, serves both and calls back into this widget for input frames.
 * Entering the window starts the video and queues the first drawing, leaving it empties both
 * panels, and hiding it ends T-bar transitions still in progress.
 */
#include "presetsupplementwidget.h"

#include <mordane/presetpreview.h>

#include "mordanetheme.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/effectbase.h>
#include <fenwald/makeeffect.h>
#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace Mordane {

namespace {
using EffectFactory = Fenwald::EffectBase* (*)(Model::ScreenswitchEffect::TimeLine, int,
                                               Fenwald::CutstomPropertyAnimation*);

// Expands the index sequence into one function pointer per effect number, so slot N holds
// MakeEffect<N>. This turns a type known at run time into a template argument.
template<std::size_t... N>
constexpr std::array<EffectFactory, sizeof...(N)> effectFactories(std::index_sequence<N...>)
{
    return {{&Fenwald::MakeEffect<int(N)>...}};
}

void setPixmapReader(bool enable)
{
    if (auto* qz = QzObject::instance())
        qz->setPixmapReaderEnable(enable);
}

} // namespace

PresetSupplementWidget::PresetSupplementWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_modeId = Zelk::Utils::Id("Mordane");
    // m_frozenIcon is a static member, so this one load serves the whole class.
    Model::LayerVideoManager::m_frozenIcon.load(
        Korvo::Utils::Icon::imageFileName(QStringLiteral("btn_freeze_normal"), QString()));
    // Must exist before createWidget, which hands it to both previews. The callback captures this,
    // so the manager may not run longer than the widget.
    m_manager = new Model::LayerVideoManager(
        [this](Model::LayerVideoManager* manager, std::weak_ptr<Model::Device> device, int layerNo, QPixmap& pixmap) {
            return readInputVideoFrame(manager, device, layerNo, pixmap);
        });
    // The buttons have to exist before createConnects and retranslateUi use them.
    createWidget();
    createConnects();
    setStyleSheet(Internal::themeSheet());
    retranslateUi();
}

PresetSupplementWidget::~PresetSupplementWidget()
{
    if (m_manager) {
        // Stopped and deleted first, because its callback reaches into this widget.
        m_manager->stopManager();
        delete m_manager;
        m_manager = nullptr;
    }
    // Deleting a child widget takes it out of its parent, so the parent does not delete it a
    // second time. m_waiting is created on demand, and deleting a null pointer does nothing.
    delete m_pgm;
    delete m_pvw;
    delete m_waiting;
}

void PresetSupplementWidget::createWidget()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QFrame(this);
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(0, 0, 0, 0);
    leftBox->setSpacing(10);
    // Created without a parent; adding them to the layout below makes them children of the left
    // frame.
    m_pgm = new Internal::PresetPreviewPGM(nullptr);
    m_pvw = new Internal::PresetPreviewPVW(nullptr);
    // Set before the first drawing, because addLayer connects an item to video only when the
    // preview has a manager.
    m_pgm->setLayerVideoManager(m_manager);
    m_pgm->setCaption(QStringLiteral("PGM"));
    m_pvw->setLayerVideoManager(m_manager);
    m_pvw->setCaption(QStringLiteral("PVW"));
    // The casts give both elements the same base type, which the braced list needs in order to be
    // looped over.
    for (Internal::PresetPreviewBase* preview : {static_cast<Internal::PresetPreviewBase*>(m_pgm),
                                                 static_cast<Internal::PresetPreviewBase*>(m_pvw)}) {
        preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        leftBox->addWidget(preview);
    }

    auto* right = new QFrame(this);
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(15, 6, 15, 25);
    rightBox->setSpacing(10);
    m_swap = new QToolButton(right);
    m_swap->setProperty("programState", true);
    m_swap->setFixedSize(90, 20);
    m_swap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_swap->setCheckable(true);
    m_cut = new QToolButton(right);
    m_cut->setFixedSize(88, 86);
    m_cut->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_cut->setIconSize(QSize(36, 36));
    m_cut->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allCut"), QString()));
    m_cut->setProperty("programToolbutton", true);
    auto* line = new QLabel(right);
    line->setProperty("DeviceGrayLine", true);
    line->setFixedSize(90, 1);
    m_take = new QToolButton(right);
    m_take->setFixedSize(88, 86);
    m_take->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_take->setIconSize(QSize(48, 48));
    m_take->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("allTake"), QString()));
    m_take->setProperty("programToolbutton", true);
    rightBox->addStretch();
    rightBox->addWidget(m_swap);
    rightBox->addWidget(m_cut);
    rightBox->addWidget(line);
    rightBox->addWidget(m_take);

    layout->addWidget(left);
    layout->addWidget(right);
}

void PresetSupplementWidget::createConnects()
{
    // toggled also fires when code changes the check state, unlike clicked. That is why
    // setSwapChecked has to detach this slot for a moment.
    connect(m_swap, &QToolButton::toggled, this, &PresetSupplementWidget::slot_buttonSwapPgm_toggled);
    connect(m_cut, &QToolButton::clicked, this, &PresetSupplementWidget::slot_CutButton);
    connect(m_take, &QToolButton::clicked, this, &PresetSupplementWidget::slot_TakeButton);
    if (auto* hub = Model::object_brige::instance()) {
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &PresetSupplementWidget::slot_DeviceChange);
        connect(hub, &Model::object_brige::signal_notifyUpdateLayer, this,
                &PresetSupplementWidget::slot_updateScreenWidget);
        connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
                [this] { followSelection(); });
    }
    if (auto* qz = QzObject::instance())
        connect(qz, &QzObject::signal_qzSwapPGMChanged, this, &PresetSupplementWidget::slot_TakeModeChange);
}

void PresetSupplementWidget::retranslateUi()
{
    m_swap->setText(tr("Swap"));
    m_cut->setText(tr("All Cut"));
    m_take->setText(tr("All Take"));
}

// Looks the factory up by the numeric type. Valid numbers are 0 to 30, so 31 returns null, and the
// take handler then goes without an animation.
Fenwald::EffectBase* PresetSupplementWidget::getEffect(Model::ScreenswitchEffect::Type type,
                                                       Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                                                       Fenwald::CutstomPropertyAnimation* animation)
{
    static constexpr auto factories = effectFactories(std::make_index_sequence<31>());
    const int id = int(type);
    if (id < 0 || id >= int(factories.size()))
        return nullptr;
    // The caller's animation is passed on for type 1 alone; the other factories get null.
    return factories[std::size_t(id)](timeLine, durationMs, id == 1 ? animation : nullptr);
}

void PresetSupplementWidget::setTarCutTakeState(bool enable)
{
    m_take->setEnabled(enable);
    m_cut->setEnabled(enable);
    m_swap->setEnabled(enable);
}

// Switches take and cut but leaves swap as it is, unlike setTarCutTakeState.
void PresetSupplementWidget::setTarTakeing(bool enable)
{
    m_take->setEnabled(enable);
    m_cut->setEnabled(enable);
}

// Shows a state without sending it to the device. With the slot still connected, the change would
// trigger another device update, and the rollback after a failed update would call itself again.
// The slot must be connected exactly once afterwards, or a click would be handled twice.
void PresetSupplementWidget::setSwapChecked(bool checked)
{
    disconnect(m_swap, &QToolButton::toggled, this, &PresetSupplementWidget::slot_buttonSwapPgm_toggled);
    m_swap->setChecked(checked);
    connect(m_swap, &QToolButton::toggled, this, &PresetSupplementWidget::slot_buttonSwapPgm_toggled);
}

// Brings the PGM side of the model in line after the device has switched. Normal and AUX screens
// arrive in one list and are told apart by their screen type.
void PresetSupplementWidget::syncAfterTake(const std::shared_ptr<Model::Device>& device,
                                           const std::vector<std::shared_ptr<Model::Screen>>& list, bool cut)
{
    for (const auto& entry : list) {
        if (!entry)
            continue;
        if (entry->getScreenType() == Model::ScreenBase::NormalScreen) {
            // A cut works on the entry itself, while a take looks the screen up again by key and
            // skips it if the device no longer has it.
            auto screen = cut ? entry : device->findScreen(entry->getKeyNo());
            if (!screen)
                continue;
            Tarvik::ScreenControl control(screen);
            if (cut) {
                control.startCut();
                control.syncPGM();
                control.endCut();
            } else {
                control.startTake(false);
                control.syncPGM();
                control.endTake();
            }
        } else if (entry->getScreenType() == Model::ScreenBase::AuxScreenType) {
            if (auto aux = device->findAuxScreen(entry->getKeyNo()))
                Tarvik::AuxScreenControl(aux).syncPGM();
        }
    }
}

void PresetSupplementWidget::slot_TakeButton()
{
    qDebug() << "preset take start";
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    // A take already under way blocks a new one; the mark tested here is the one startTake sets
    // below.
    if (device->isTaking()) {
        qWarning() << "Take ERROR: Please wait for the last operation to end.";
        return;
    }
    // A first query with a default effect shows which screens are concerned; the list for the real
    // take is fetched again once the effect is settled.
    std::vector<std::shared_ptr<Model::Screen>> first =
        Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), false);
    if (first.empty())
        return;
    // Screens with a frozen PGM are left out. If nothing else remains the take ends here, before
    // the device is touched, and later the same list decides who is notified.
    std::vector<std::shared_ptr<Model::Screen>> kept;
    for (const auto& screen : first)
        if (screen && !screen->isPGMFrozen())
            kept.push_back(screen);
    if (kept.empty())
        return;
    const auto active = hub->activeScreen();
    Model::ScreenswitchEffect effect = active ? active->getSwitchEffect() : Model::ScreenswitchEffect();
    // With several screens the type becomes Fade for the whole take, while the speed stays that of
    // the active screen's effect.
    if (first.size() > 1)
        effect.setType(Model::ScreenswitchEffect::Fade);
    const std::vector<std::shared_ptr<Model::Screen>> second = Tarvik::DeviceControler::getTakeScreens(effect, false);
    if (second.empty()) {
        qCritical() << "Take operator ERROR:No eligible screen.";
        return;
    }
    // From here on every way out has to switch the reader on again, and the failure path must also
    // call endTake, or the device would go on refusing takes and cuts.
    setPixmapReader(false);
    qDebug() << "Take operator begin to take.";
    device->startTake();
    if (!Tarvik::ScreenControl::take(second, effect)) {
        qWarning() << "Take operator end: take failed.";
        device->endTake();
        setPixmapReader(true);
        return;
    }
    // Converts the speed to milliseconds: 1.5 gives 1500.
    const int durationMs = int(effect.getSpeed() * 1000);
    Tarvik::DeviceControler::dropUnconfirmedTakeMark(this, device, durationMs);
    syncAfterTake(device, second, false);
    // The update types are added before the notification below. PVW is included only when the
    // device swaps, since otherwise the take leaves PVW as it was.
    hub->appendUpdateType(Model::object_brige::PGM);
    if (device->isSwapPgmPvw())
        hub->appendUpdateType(Model::object_brige::PVW);
    // Only real screens reach the layer listeners; AUX entries are announced as AUX
    // screens.
    std::vector<std::shared_ptr<Model::Screen>> realScreens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    for (const auto& entry : kept) {
        if (entry->getScreenType() == Model::ScreenBase::NormalScreen)
            realScreens.push_back(entry);
        else if (entry->getScreenType() == Model::ScreenBase::AuxScreenType)
            if (auto aux = device->findAuxScreen(entry->getKeyNo()))
                auxScreens.push_back(aux);
    }
    hub->notifyUpdateLayerWidget(realScreens);
    if (!auxScreens.empty()) {
        hub->appendUpdateType(Model::object_brige::PresetAux);
        hub->notifyUpdateAuxLayerWidget(auxScreens);
    }
    setPixmapReader(true);
    // Redraws the new PGM state before the effect is added, because a refresh empties the panel
    // and would come too late afterwards.
    m_pgm->refreshPreview();

    if (Fenwald::EffectBase* fx = getEffect(effect.getType(), Model::ScreenswitchEffect::Linear, durationMs, nullptr)) {
        // The dialog appears only for speeds above 1.0. It is created the first time it is needed
        // and then reused.
        if (effect.getSpeed() > 1.0) {
            if (!m_waiting)
                m_waiting = new Korvo::Widgets::WaitingDialog(Core::ICore::mainWindow());
            m_waiting->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
        }
        // Connected before the effect is added, so a quick finish is not missed. When it ends, the
        // effect is removed first and the panel is then drawn afresh.
        connect(fx, &Fenwald::EffectBase::effectFinished, this, [this] {
            m_pgm->removeEffect();
            m_pgm->refreshPreview();
            if (m_waiting)
                m_waiting->hideWaitingDialog();
        });
        m_pgm->addEffect(fx);
    }
    if (device->isSwapPgmPvw())
        m_pvw->refreshPreview();
}

void PresetSupplementWidget::slot_CutButton()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    // Shares the mark with the take handler, so a cut cannot start during a take or the other way
    // round.
    if (device->isTaking()) {
        qWarning() << "CUT ERROR: Please wait for the last operation to end.";
        return;
    }
    // One query is enough here: a cut has no effect to settle, so this list serves the cut, the
    // sync and the notifications alike.
    const std::vector<std::shared_ptr<Model::Screen>> list =
        Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), false);
    if (list.empty()) {
        qCritical() << "CUT operator ERROR:No eligible screen.";
        return;
    }
    setPixmapReader(false);
    qDebug() << "Take operator begin to cut.";
    device->startTake();
    if (!Tarvik::ScreenControl::Cut(list)) {
        qWarning() << "Take operator end: cut failed.";
        // Undoes startTake, so the next cut or take is not turned away.
        device->endTake();
        setPixmapReader(true);
        return;
    }
    // The duration is 0 because a cut has no transition.
    Tarvik::DeviceControler::dropUnconfirmedTakeMark(this, device, 0);
    syncAfterTake(device, list, true);
    hub->appendUpdateType(Model::object_brige::PGM);
    if (device->isSwapPgmPvw())
        hub->appendUpdateType(Model::object_brige::PVW);
    // Split by type as in the take handler: normal screens go to the layer listeners, AUX screens
    // to their own notification.
    std::vector<std::shared_ptr<Model::Screen>> realScreens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    for (const auto& entry : list) {
        if (entry->getScreenType() == Model::ScreenBase::NormalScreen)
            realScreens.push_back(entry);
        else if (entry->getScreenType() == Model::ScreenBase::AuxScreenType)
            if (auto aux = device->findAuxScreen(entry->getKeyNo()))
                auxScreens.push_back(aux);
    }
    hub->notifyUpdateLayerWidget(realScreens);
    if (!auxScreens.empty()) {
        hub->appendUpdateType(Model::object_brige::PresetAux);
        hub->notifyUpdateAuxLayerWidget(auxScreens);
    }
    setPixmapReader(true);
    m_pgm->refreshPreview();
    // PVW changes only when the device swaps the two sides.
    if (device->isSwapPgmPvw())
        m_pvw->refreshPreview();
}

void PresetSupplementWidget::slot_buttonSwapPgm_toggled(bool checked)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    Tarvik::DeviceParameters map;
    map[Model::Device::SwapPgmPvw] = checked;
    if (!Tarvik::DeviceControler(device).updateDeviceInfo(map)) {
        // Puts the button back to its former state when the device refuses the change; this goes
        // through setSwapChecked so that it does not send a second request.
        setSwapChecked(!checked);
        qWarning() << "swap set failed." << checked;
    }
}

void PresetSupplementWidget::slot_TakeModeChange(bool bSwap)
{
    // Nothing is lost by ignoring the signal while the window is left, since initPresets reads the
    // swap state from the device on the next entry.
    if (isLevave())
        return;
    setSwapChecked(bSwap);
}

void PresetSupplementWidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    enterInitVideo();
    // Queued with a zero timer, so the first drawing runs from the event loop after this call has
    // returned.
    QTimer::singleShot(0, this, &PresetSupplementWidget::initPresets);
}

void PresetSupplementWidget::enterInitVideo()
{
    // The flag keeps a second entry from starting a manager that has already been started.
    if (m_manager && !m_videoStarted) {
        m_videoStarted = true;
        m_manager->startManager(Core::ICore::isHaveInputVideoSignal());
    }
}

void PresetSupplementWidget::initPresets()
{
    m_pgm->refreshPreview();
    // The buttons go off first and come back on only through slot_PVWValueChange, so without an
    // active device they stay disabled.
    setTarCutTakeState(false);
    auto* hub = Model::object_brige::instance();
    if (const auto device = hub ? hub->activeDevice() : nullptr) {
        setSwapChecked(device->isSwapPgmPvw());
        // Also draws the PVW preview, which is why only PGM is refreshed directly above.
        slot_PVWValueChange();
    }
}

void PresetSupplementWidget::slot_PVWValueChange()
{
    if (isLevave())
        return;
    auto* hub = Model::object_brige::instance();
    // A selected AUX screen alone is enough to enable the buttons.
    const bool any = hub && (!hub->selectedScreen().empty() || !hub->selectedAuxScreen().empty());
    setTarCutTakeState(any);
    m_pvw->refreshPreview();
}

void PresetSupplementWidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    QTimer::singleShot(0, this, &PresetSupplementWidget::leaveReleaseVideo);
}

void PresetSupplementWidget::leaveReleaseVideo()
{
    // Replaces both panels, which drops the layer items together with their video callbacks.
    // initPresets fills them again on the next entry.
    m_pgm->resetPanel();
    m_pvw->resetPanel();
}

void PresetSupplementWidget::slot_DeviceChange()
{
    if (isLevave())
        return;
    // Redraws only while this mode is the current one; otherwise entering the window does it
    // later.
    if (Core::ModeManager::currentMode() == Zelk::Utils::Id("Mordane"))
        QTimer::singleShot(0, this, &PresetSupplementWidget::initPresets);
}

void PresetSupplementWidget::slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens,
                                                     int type)
{
    Q_UNUSED(screens)
    if (isLevave())
        return;
    qDebug() << "Start updating the layer interface" << type;
    // type is a bit mask: 1 or 4 redraws PVW and 2 redraws PGM. A value of 3 therefore redraws
    // both, a value of 2 just PGM.
    if (type & 5)
        m_pvw->refreshPreview();
    if (type & 2)
        m_pgm->refreshPreview();
}

void PresetSupplementWidget::followSelection()
{
    if (isLevave())
        return;
    // A preset recall makes its screens the selection: a preview that still shows the
    // screens selected before is drawn again for the new ones.
    for (Internal::PresetPreviewBase* preview :
         {static_cast<Internal::PresetPreviewBase*>(m_pgm), static_cast<Internal::PresetPreviewBase*>(m_pvw)})
        if (!showsSelection(preview))
            preview->refreshPreview();
}

// Compares the two lists as sets of pointers. Without a hub it answers true, so nothing is
// redrawn.
bool PresetSupplementWidget::showsSelection(const Internal::PresetPreviewBase* preview)
{
    auto* hub = Model::object_brige::instance();
    if (!hub)
        return true;
    std::vector<const Model::Screen*> selected;
    for (const auto& screen : hub->selectedScreen())
        selected.push_back(screen.get());
    std::vector<const Model::Screen*> shown;
    for (const auto& screen : preview->screens())
        shown.push_back(screen.get());
    // Sorting by address makes the order irrelevant, which is needed because the preview keeps its
    // screens in z order and the selection does not have to.
    std::sort(selected.begin(), selected.end());
    std::sort(shown.begin(), shown.end());
    return selected == shown;
}

void PresetSupplementWidget::hideEvent(QHideEvent* event)
{
    Core::PropertyPopupSubWidget::hideEvent(event);
    nomalTabarState();
}

void PresetSupplementWidget::nomalTabarState()
{
    auto* hub = Model::object_brige::instance();
    const bool selected = hub && !hub->selectedScreen().empty();
    // With no screen selected the swap button is disabled as well; otherwise take and cut are
    // enabled and swap keeps its state.
    if (!selected) {
        setTarCutTakeState(false);
        return;
    }
    setTarTakeing(true);
    const std::vector<std::shared_ptr<Model::Screen>> list =
        Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), true);
    if (list.empty()) {
        qCritical() << "Take operator ERROR:No eligible screen.";
        return;
    }
    // Only screens that a T-bar transition holds are reset; idle screens are left alone.
    std::vector<std::shared_ptr<Model::Screen>> inTBar;
    for (const auto& screen : list)
        if (screen && screen->getState() == 3)
            inTBar.push_back(screen);
    if (inTBar.empty())
        return;
    // Sets the progress of the held screens back to 0.0 in one call before the transition is ended
    // on each of them.
    Tarvik::ScreenControl::setTBarProcess(inTBar, 0.0);
    for (const auto& screen : inTBar)
        Tarvik::ScreenControl(screen).endTBar();
}

// Called through the manager to fill the pixmap for one layer. It returns false when the window is
// left, the layer has no config or its source is not an input.
bool PresetSupplementWidget::readInputVideoFrame(Model::LayerVideoManager* manager, std::weak_ptr<Model::Device> device,
                                                 int layerNo, QPixmap& pixmap)
{
    if (isLevave() || !manager)
        return false;
    Model::sLayerVideoConfig config;
    // Reads the config that configureLayer stored under the same layer number; a layer that has
    // not been configured yet gets no frame.
    if (!manager->findLayerVideoConfig(uint(layerNo), &config))
        return false;
    if (config.sourceType != 1) {
        // Asks with an empty input reference, so the pixmap still goes through the same call
        // although false is returned.
        Core::ICore::getInputVideoFrame(Strell::weak_refrence<Model::Input>(), pixmap);
        return false;
    }
    // Locking keeps the device alive during the call. The key is narrowed to uchar, so input keys
    // have to lie between 0 and 255.
    if (auto owner = device.lock())
        Core::ICore::getInputVideoFrame(owner->findInput(uchar(config.inputKeyNo)), pixmap);
    else
        Core::ICore::getInputVideoFrame(Strell::weak_refrence<Model::Input>(), pixmap);
    return true;
}

} // namespace Mordane

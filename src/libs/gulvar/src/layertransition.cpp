// The transition and program keys of the layer command: take, cut, match, PGM freeze,
// fade to black, mix and effect time, and the state keys that follow the screens.

#include <gulvar/layercommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>
#include <gulvar/qzobject.h>

#include <model/objectbrige.h>

#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

using Model::Screen;




// Rounds to one decimal place, halves away from zero: 2.34 becomes 23 and then 2.3. The effect
// time moves in steps of 0.1, so this also removes the drift left by repeated additions.
double roundedSpeed(double speed)
{
    return std::round(speed * 10) * 0.1;
}

QString speedText(double speed)
{
    return QStringLiteral("%1").arg(speed, 0, 'f', 1);
}

// Reads the screen without a null check, so callers must pass a valid pointer.
bool isAuxStandIn(const std::shared_ptr<Screen>& screen)
{
    return screen->getScreenType() == Model::ScreenBase::AuxScreenType;
}

// Copies PVW to PGM on every screen of a take or cut, AUX stand-ins through their AUX
// screen; true when an AUX screen took part.
bool syncTakenScreens(const std::shared_ptr<Model::Device>& device, const std::vector<std::shared_ptr<Screen>>& screens,
                      bool cut)
{
    bool aux = false;
    for (const auto& screen : screens) {
        if (!isAuxStandIn(screen)) {
            Tarvik::ScreenControl control(screen);
            // startCut has to come before the sync. The matching endCut is not here: cutToPGM
            // calls it once all screens are synced.
            if (cut)
                control.startCut();
            control.syncPGM();
        } else if (const auto auxScreen = device->findAuxScreen(screen->getKeyNo())) {
            Tarvik::AuxScreenControl(auxScreen).syncPGM();
            aux = true;
        }
    }
    return aux;
}

} // namespace

// Runs a timed transition: picks the screens, sends the take, copies PVW to PGM and leaves the
// clean-up to endOfTake, which a timer calls once the effect time has passed. Returns true only if
// the take command went out.
bool LayerCommand::takeToPGM(unsigned, unsigned)
{
    qDebug() << "Take operator started, toggled by console buttons.";
    const auto device = hub()->activeDevice();
    if (!device) {
        qWarning() << "Take operator ERROR: The device is empty.";
        return false;
    }
    if (device->isTaking()) {
        qWarning() << "Take operator ERROR: Please wait for the last operation to end.";
        return false;
    }
    // The active screen's effect drives the whole take; without an active screen the default
    // effect is used.
    Model::ScreenswitchEffect effect;
    if (const auto active = hub()->activeScreen())
        effect = active->getSwitchEffect();
    // With several screens selected the type is forced to 1, the one mixPressed sets, while the
    // speed of the active screen is kept.
    if (hub()->selectedScreen().size() > 1)
        effect.setType(Model::ScreenswitchEffect::Type(1));
    const auto screens = Tarvik::DeviceControler::getTakeScreens(effect, false);
    if (screens.empty()) {
        qCritical() << "Take operator ERROR:No eligible screen.";
        return false;
    }
    // Each screen's own effect comes back once the take is over.
    m_takeEffects.clear();
    for (const auto& screen : screens) {
        if (!isAuxStandIn(screen))
            m_takeEffects.emplace_back(screen, screen->getSwitchEffect());
    }
    // The pixmap reader stays off while the screens change. Both ways out below switch it on
    // again, and a new early return would have to do the same.
    QzObject::instance()->setPixmapReaderEnable(false);
    // The screens stay in the Take state until endOfTake sets them back to Idle; freezePGM refuses
    // to work on a selected screen that is not Idle.
    Tarvik::ScreenControl::setScreenState(screens, Screen::Take, effect);
    qDebug() << "Take operator begin to take.";
    device->startTake();
    // The waiting dialog appears only for speeds above 1: 1.0 gives 10 and shows nothing, 1.1
    // gives 11 and shows it. endOfTake hides it.
    if (effect.getSpeed() * 10 > 10)
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Please wait...")));
    if (Tarvik::ScreenControl::take(screens, effect)) {
        const bool aux = syncTakenScreens(device, screens, false);
        hub()->appendUpdateType(Model::object_brige::PGM);
        // With PGM and PVW swapping, the take changes the preview as well, so it needs a refresh
        // too.
        if (device->isSwapPgmPvw())
            hub()->appendUpdateType(Model::object_brige::PVW);
        if (aux)
            hub()->appendUpdateType(Model::object_brige::AuxLayer);
        emit manager()->signal_takeToPGM();
        // The delay is the speed times 1000, so 1.5 waits 1500. The saved effects must stay in
        // m_takeEffects until then.
        m_takeTimerId = int(manager()->timer([this] { endOfTake(); }, unsigned(effect.getSpeed() * 1000)));
        QzObject::instance()->notifyUpdateLayerWidget(screens);
        QzObject::instance()->notifyUpdateAuxLayerWidget(hub()->selectedAuxScreen());
        QzObject::instance()->setPixmapReaderEnable(true);
        qDebug() << "Take operator finished, toggled by console buttons.";
        return true;
    }
    qCritical() << "Take operator ERROR: The TAKE command send failed.";
    Tarvik::ScreenControl::setScreenState(device->getScreens(), Screen::Idle, Model::ScreenswitchEffect());
    // No timer was started on this path, so the clean-up runs directly: it restores the effects
    // and hides the dialog.
    endOfTake();
    device->endTake();
    QzObject::instance()->setPixmapReaderEnable(true);
    return false;
}

// Second half of a take, called by the timer or straight from takeToPGM when the command fails. It
// fetches the device again because the active one may have changed or gone during the wait.
void LayerCommand::endOfTake()
{
    m_takeTimerId = -1;
    const auto device = hub()->activeDevice();
    if (!device) {
        qWarning() << "Take operator ERROR: The device is empty.";
        m_takeEffects.clear();
        return;
    }
    Tarvik::ScreenControl::setScreenState(device->getScreens(), Screen::Idle, Model::ScreenswitchEffect());
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> restore;
    // The list holds weak pointers, so a screen deleted during the transition is skipped and not
    // kept alive by the take.
    for (const auto& [weak, effect] : m_takeEffects) {
        const auto screen = weak.lock();
        if (!screen)
            continue;
        const auto now = screen->getSwitchEffect();
        // Only values that differ are written back. If a screen had type 0 and speed 0.5 and now
        // has type 1 and speed 0.5, the map holds just EffectType; if nothing changed, the screen
        // is not updated at all.
        Tarvik::ScreenParameters map;
        if (now.getType() != effect.getType())
            map[Screen::EffectType] = any(effect.getType());
        if (now.getSpeed() != effect.getSpeed())
            map[Screen::SwitchSpeed] = any(effect.getSpeed());
        if (!map.empty())
            restore.emplace_back(std::move(map), screen);
    }
    // The restore list has its own copies of the values and strong pointers to the screens, so the
    // saved list can go before the update.
    m_takeEffects.clear();
    if (!restore.empty())
        Tarvik::ScreenControl::updateModelData(restore);
    emit manager()->signalHideWaitingDialog();
}

// Switches without a transition: no effect is saved, no dialog shown and no timer started, so
// endOfTake plays no part. The screens are picked with a default effect, whatever the active
// screen is set to.
bool LayerCommand::cutToPGM(unsigned, unsigned)
{
    qDebug() << "Cut operator started, toggled by console buttons.";
    const auto device = hub()->activeDevice();
    if (!device)
        return false;
    if (device->isTaking()) {
        qWarning() << "CUT ERROR: Please wait for the last operation to end.";
        return false;
    }
    const auto screens = Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), false);
    if (screens.empty()) {
        qCritical() << "CUT operator ERROR:No eligible screen.";
        return false;
    }
    qDebug() << "Take operator begin to cut.";
    device->startTake();
    QzObject::instance()->setPixmapReaderEnable(false);
    if (Tarvik::ScreenControl::Cut(screens)) {
        const bool aux = syncTakenScreens(device, screens, true);
        // Goes over all screens of the device, not just those that were cut, and only after every
        // PGM sync is done.
        for (const auto& screen : device->getScreens())
            Tarvik::ScreenControl(screen).endCut();
        hub()->appendUpdateType(Model::object_brige::PGM);
        if (device->isSwapPgmPvw())
            hub()->appendUpdateType(Model::object_brige::PVW);
        QzObject::instance()->notifyUpdateLayerWidget(screens);
        if (aux)
            hub()->appendUpdateType(Model::object_brige::AuxLayer);
        QzObject::instance()->notifyUpdateAuxLayerWidget(hub()->selectedAuxScreen());
        QzObject::instance()->setPixmapReaderEnable(true);
        qDebug() << "Cut operator finished, toggled by console buttons.";
    } else {
        qWarning() << "Take operator end: cut failed.";
        device->endTake();
        QzObject::instance()->setPixmapReaderEnable(true);
    }
    return false;
}

// Works on the active screen alone, not on the selection, and needs a screen that has a parent. It
// changes the preview, hence the single PVW refresh.
bool LayerCommand::matchPGM(unsigned, unsigned)
{
    const auto screen = hub()->activeScreen();
    if (!screen) {
        qWarning() << "active screen is nullptr.";
        return false;
    }
    if (!screen->getParent())
        return false;
    QzObject::instance()->setPixmapReaderEnable(false);
    // The Match state covers just the matchPGM call. The screen must return to Idle afterwards, or
    // freezePGM would refuse it.
    screen->setState(Screen::Match);
    Tarvik::ScreenControl(screen).matchPGM();
    screen->setState(Screen::Idle);
    hub()->appendUpdateType(Model::object_brige::PVW);
    QzObject::instance()->notifyUpdateLayerWidget({screen});
    QzObject::instance()->setPixmapReaderEnable(true);
    return false;
}

// Toggles the freeze for the whole selection. One screen that is not Idle refuses the key for all
// of them, and the flag and LED are then set again from what the screens hold.
bool LayerCommand::freezePGM(unsigned, unsigned)
{
    const auto screens = hub()->selectedScreen();
    bool refused = screens.empty();
    for (const auto& screen : screens) {
        if (screen && screen->getState() != Screen::Idle) {
            qWarning() << "Freeze PGM failed: screen state is " << screen->getStateString() << screen->getName();
            refused = true;
            break;
        }
    }
    if (refused) {
        setfreezePGMState();
        return false;
    }
    // The flag is true only if every selected screen is frozen. With one of two screens frozen it
    // is false, so this press freezes both and the next one releases both.
    const bool freeze = !m_freezePGMState;
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> freezeList;
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> fadeList;
    for (const auto& screen : screens) {
        freezeList.push_back({{{Screen::PGMFrozen, any(freeze)}}, screen});
        if (freeze && screen->getFtbEnable())
            fadeList.push_back({{{Screen::FadeToBlack, any(false)}}, screen});
    }
    // Freeze and fade to black exclude each other here: screens that are faded lose the fade
    // before the freeze is sent. When unfreezing, the list is empty and the fade is left alone.
    if (!fadeList.empty()) {
        Tarvik::ScreenControl::updateModelData(fadeList);
        setFTBState();
        // The fade went off with the freeze: the pages showing it follow.
        emit QzObject::instance()->signal_qzFtbEnableChanged(m_ftbState);
    }
    Tarvik::ScreenControl::updateModelData(freezeList);
    // What the screens hold after the device answered decides the flag and the LED.
    setfreezePGMState();
    emit QzObject::instance()->signal_qzfreezePGMEnableChanged(m_freezePGMState);
    return true;
}

// Counterpart of freezePGM: toggles the fade for the whole selection and first lifts the freeze
// from screens that have it. A mixed selection counts as off, so the press fades all of its
// screens.
bool LayerCommand::runFTBFunction(unsigned, unsigned)
{
    const auto screens = hub()->selectedScreen();
    if (screens.empty()) {
        setFTBState();
        return false;
    }
    const bool enable = !m_ftbState;
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> fadeList;
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Screen>>> unfreezeList;
    for (const auto& screen : screens) {
        fadeList.push_back({{{Screen::FadeToBlack, any(enable)}}, screen});
        if (enable && screen->isPGMFrozen())
            unfreezeList.push_back({{{Screen::PGMFrozen, any(false)}}, screen});
    }
    if (!unfreezeList.empty()) {
        Tarvik::ScreenControl::updateModelData(unfreezeList);
        setfreezePGMState();
        // The freeze went off with the fade: the pages showing it follow.
        emit QzObject::instance()->signal_qzfreezePGMEnableChanged(m_freezePGMState);
    }
    Tarvik::ScreenControl::updateModelData(fadeList);
    setFTBState();
    emit QzObject::instance()->signal_qzFtbEnableChanged(m_ftbState);
    return true;
}

// Derives the flag from the selected screens instead of flipping it, so it follows what they
// really hold. The empty check matters because all_of is true for an empty range, which would
// light the LED with nothing selected.
void LayerCommand::setFTBState()
{
    const auto screens = hub()->selectedScreen();
    m_ftbState = !screens.empty()
                 && std::all_of(screens.begin(), screens.end(), [](const auto& s) { return s->getFtbEnable(); });
    setFTBLedColor();
}

// Same rule as setFTBState: on only if something is selected and every selected screen has its PGM
// frozen.
void LayerCommand::setfreezePGMState()
{
    const auto screens = hub()->selectedScreen();
    m_freezePGMState = !screens.empty()
                       && std::all_of(screens.begin(), screens.end(), [](const auto& s) { return s->isPGMFrozen(); });
    setfreezePGMLedColor();
}

// Reads just m_ftbState, so the flag has to be set before the call.
void LayerCommand::setFTBLedColor()
{
    if (m_ftbState)
        LED::setLedGreen(94, false, false);
    else
        LED::turnOffLed(94, false);
}

void LayerCommand::setfreezePGMLedColor()
{
    if (m_freezePGMState)
        LED::setLedRed(117, false, false);
    else
        LED::turnOffLed(117, false);
}

// Both flags describe the selection as a whole, so a different selection can change them without
// any screen being altered.
void LayerCommand::slot_selectedScreensChanged()
{
    setFTBState();
    setfreezePGMState();
}

// Without a device there are no screens to ask, so both flags are cleared directly and the LEDs
// follow.
void LayerCommand::slot_deviceChanged()
{
    if (hub()->activeDevice()) {
        setFTBState();
        setfreezePGMState();
        return;
    }
    m_ftbState = false;
    m_freezePGMState = false;
    setFTBLedColor();
    setfreezePGMLedColor();
}

// Takes the reported value as it is, without asking the screens; it holds until setFTBState next
// works it out. No signal is emitted from here.
void LayerCommand::slot_ftbStateChanged(bool enable)
{
    m_ftbState = enable;
    setFTBLedColor();
}

void LayerCommand::slot_freezePgmStateChanged(bool enable)
{
    m_freezePGMState = enable;
    setfreezePGMLedColor();
}

// Sets only the active screen's effect type. Type 1 is the one initScreenParm shows as "Fade".
bool LayerCommand::mixPressed(unsigned, unsigned)
{
    if (const auto screen = hub()->activeScreen())
        Tarvik::ScreenControl(screen).updateModelData({{Screen::EffectType, any(Model::ScreenswitchEffect::Type(1))}},
                                                      true);
    return false;
}

// Starts a key press: resets the release flag and the repeat delay, loads the active screen's
// speed and makes the first step at once. The steps change only m_effectSpeed; commitEffectTime
// writes the result to the screen.
bool LayerCommand::timePressed(unsigned, unsigned)
{
    m_timeKeyReleased = false;
    s_timeRepeatInterval = 350;
    const auto screen = hub()->activeScreen();
    if (!screen) {
        qWarning() << "Effect time error: No active screen!";
        return false;
    }
    {
        // The lock must end with this block: increaseEffectTime takes the same mutex, which is not
        // recursive, and would block on it.
        std::lock_guard<std::mutex> guard(m_effectSpeedMutex);
        m_effectSpeed = screen->getSwitchEffect().getSpeed();
    }
    increaseEffectTime();
    return false;
}

// One step of the effect time, which then schedules the next through a timer. The chain stops when
// the key is released or no screen is active.
void LayerCommand::increaseEffectTime()
{
    if (m_timeKeyReleased || !hub()->activeScreen())
        return;
    double x = 0;
    {
        std::lock_guard<std::mutex> guard(m_effectSpeedMutex);
        qInfo() << "[EFECTTIMEBUG]LayerCommand::increaseEffectTime(m_effectSpeed=):" << m_effectSpeed;
        // Steps run from 0.1 to 10.0 and wrap: 9.9 goes to 10.0, and 10.0 goes back to 0.1. The
        // comparison uses the rounded value because added steps can land just under 10, which
        // would let the time go on to 10.1.
        if (roundedSpeed(m_effectSpeed) >= 10)
            m_effectSpeed = double(0.1f);
        else
            m_effectSpeed += 0.1;
        x = roundedSpeed(m_effectSpeed);
        qInfo() << "[EFECTTIMEBUG]LayerCommand::increaseEffectTime(speed=):" << x;
    }
    const QString text = speedText(x);
    qInfo() << "[EFECTTIMEBUG]LayerCommand::increaseEffectTime(speedStr=):" << text;
    LED::setOLEDText(110, tr_(text.toUtf8().constData()));
    manager()->updateConsoleLed(110);
    // The key may have been released while the text was being updated, so this is checked again
    // before another step is scheduled.
    if (m_timeKeyReleased)
        return;
    // A pending step is cancelled first, so that a quick second press does not leave two chains
    // counting at once.
    if (m_keyTimerId >= 0)
        manager()->cancelTimer(unsigned(m_keyTimerId));
    m_keyTimerId = int(manager()->timer(
        [this] {
            // This timer has fired, so its id is dropped before the next step, which would
            // otherwise try to cancel it.
            m_keyTimerId = -1;
            increaseEffectTime();
        },
        unsigned(s_timeRepeatInterval)));
    // The repeat speeds up while the key is held: delays of 350, 250, 150 and 50, then 10 from
    // there on, as 50 - 100 falls below the lower limit.
    s_timeRepeatInterval = std::max(10, s_timeRepeatInterval - 100);
}

// Writes the time reached by the key steps to the active screen, rounded to one decimal. The lock
// covers only the read, so the mutex is free during the model update.
void LayerCommand::commitEffectTime()
{
    double x = 0;
    {
        std::lock_guard<std::mutex> guard(m_effectSpeedMutex);
        x = roundedSpeed(m_effectSpeed);
        qInfo() << "[EFECTTIMEBUG]LayerCommand::increaseEffectTime(m_effectSpeed=):" << m_effectSpeed << "speed = "
                << x;
    }
    if (const auto screen = hub()->activeScreen())
        Tarvik::ScreenControl(screen).updateModelData({{Screen::SwitchSpeed, any(x)}}, true);
}

// Brings the keys in line with the given screen's effect type, effect time and freeze state; a
// null screen leaves them as they are.
void LayerCommand::initScreenParm(const std::shared_ptr<Screen>& screen)
{
    if (!screen)
        return;
    if (int(screen->getSwitchEffect().getType()) == 1) {
        LED::turnOffLed(137, false);
        LED::setLedGreen(138, false, false);
        LED::setOLEDText(138, tr_(QT_TRANSLATE_NOOP("Model", "Fade")));
    }
    manager()->updateConsoleLed(138);
    // Uses the same rounding and format as increaseEffectTime, so the key reads the same before
    // and during a change of the time.
    LED::setOLEDText(110, tr_(speedText(roundedSpeed(screen->getSwitchEffect().getSpeed())).toUtf8().constData()));
    manager()->updateConsoleLed(110);
    // This is isFrozen, a different state from isPGMFrozen, which drives LED 117.
    if (screen->isFrozen())
        LED::setLedGreen(91, false, false);
    else
        LED::turnOffLed(91, false);
    manager()->updateConsoleLed(91);
}

// Removes only the effect time text; the other keys set by initScreenParm keep their state.
void LayerCommand::clearScreenData()
{
    LED::clearOLEDText(110);
    manager()->updateConsoleLed(110);
}

} // namespace Gulvar

/*
 * Acts on the console's function keys by number: 106 and 127 lock the panel and the Tbar, 121
 * switches PGM editing, 122 saves, 124 changes the video source and 128 swaps PGM and PVW. The two
 * locks need a held key: the press starts a 2000 ms timer, the release cancels it, and the slot
 * run by the timer does the work. Code 65535 comes in as a key release and starts the handling of
 * a changed DVI signal. The connections made in createConnections bring the key LEDs in line when
 * the same states change elsewhere. A timer id of -1 means that no timer is pending.
 */
#include <gulvar/functioncommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>
#include <gulvar/qzobject.h>

#include <model/objectbrige.h>
#include <model/serailizer.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;




void lightGreen(unsigned key, bool on)
{
    if (on)
        LED::setLedGreen(key, false, false);
    else
        LED::turnOffLed(key, false);
}

// Takes the id by reference so that it is back at -1 afterwards. A second call is then harmless,
// and dviProcess can tell from the sign alone whether a timer is pending.
void stopTimer(int& id)
{
    if (id >= 0)
        manager()->cancelTimer(unsigned(id));
    id = -1;
}

} // namespace

FunctionCommand::FunctionCommand()
{
    markMVRKey();
}

FunctionCommand::~FunctionCommand() = default;

QString FunctionCommand::entry()
{
    return QStringLiteral("FunctionCommand");
}

// A press of 106 or 127 only lights the key and starts the hold timer; the lock state itself
// changes in the timer slot. Key 124 has no case here because it acts on release.
bool FunctionCommand::keyPressed(unsigned key, unsigned)
{
    switch (key) {
    case 106:
        LED::setLedGreen(106, false, false);
        // A repeated press without a release in between restarts the 2000 ms, so two hold timers
        // never run side by side for this key.
        stopTimer(m_lockPanelTimerId);
        m_lockPanelTimerId = int(manager()->timer([this] { slot_TimerLockPanelOut(); }, 2000));
        return true;
    case 121:
        return togglePgmEdit();
    case 122: {
        if (Internal::modalWidgetOpen() || !m_bSaveReady)
            return false;
        // Cleared for the length of the save, so that a further press of 122 arriving while
        // save2Device is still busy is refused at the check above.
        m_bSaveReady = false;
        LED::setLedGreen(122, false, false);
        manager()->updateConsoleLed(122);
        const bool saved = save2Device();
        m_bSaveReady = true;
        return saved;
    }
    case 127:
        LED::setLedGreen(127, false, false);
        stopTimer(m_lockTbarTimerId);
        m_lockTbarTimerId = int(manager()->timer([this] { slot_TimerTabrOut(); }, 2000));
        return true;
    case 128:
        return swapPGM();
    default:
        qWarning() << Q_FUNC_INFO << "Temporarily unsupported features: key= " << key;
        return false;
    }
}

// Ends a hold. Released after 500 ms, key 106 goes dark and its timer is cancelled; released after
// 2500 ms, slot_TimerLockPanelOut has already run and the LED stays lit if the lock was accepted.
bool FunctionCommand::keyReleased(unsigned key, unsigned)
{
    switch (key) {
    case 106:
        if (!m_bLockPanel)
            LED::turnOffLed(106, false);
        stopTimer(m_lockPanelTimerId);
        return true;
    case 122:
        LED::turnOffLed(122, false);
        return true;
    case 124:
        if (!Internal::strellSet())
            mvrPressed();
        return false;
    case 127:
        // The flag was already toggled if the hold lasted long enough, so the LED is left lit only
        // when the Tbar is now locked.
        if (!m_bLockTbar)
            LED::turnOffLed(127, false);
        stopTimer(m_lockTbarTimerId);
        return true;
    case 65535:
        dviProcess();
        return false;
    default:
        return false;
    }
}

void FunctionCommand::createConnections()
{
    connect(QzObject::instance(), &QzObject::signal_softwareSwapPGMChanged, this, [](bool swap) { lightGreen(128, swap); });
    // PGM editing is a property of each screen, so key 121 has to be worked out anew when the
    // selection changes, not only when the setting does.
    connect(hub(), &Model::object_brige::signal_selectedScreensChanged, this, &FunctionCommand::refreshPgmEditKey);
    connect(QzObject::instance(), &QzObject::signal_softwarePGMEditEnableChanged, this,
            &FunctionCommand::refreshPgmEditKey);
    // A newly active device brings its own swap state. With no active device the LED of key 128 is
    // left as it is.
    connect(hub(), &Model::object_brige::signal_deviceChanged, this, [] {
        if (const auto device = hub()->activeDevice())
            lightGreen(128, device->isSwapPgmPvw());
    });
    connect(QzObject::instance(), &QzObject::dviStateChanged, this, &FunctionCommand::slot_dviStateChanged);
}

// Sets the lock from outside the key handling, in either direction and without the hold time. It
// is also the way back to unlocked, since holding key 106 only ever locks.
void FunctionCommand::setLockPanel(bool lock)
{
    lightGreen(106, lock);
    emit manager()->signalECKeyClicked(106);
    m_bLockPanel = lock;
    QzObject::instance()->setLockPanle(lock);
    manager()->updateConsoleLed(106);
}

// Takes over a state decided elsewhere: unlike slot_TimerTabrOut it neither emits signal_LockTbar
// nor calls setLockTbarStatus.
void FunctionCommand::setLockTbar(bool lock)
{
    m_bLockTbar = lock;
    lightGreen(127, lock);
    manager()->updateConsoleLed(127);
}

void FunctionCommand::slot_TimerLockPanelOut()
{
    m_lockPanelTimerId = -1;
    // Set before the signal because a directly connected receiver may call setLockPanel(false)
    // during the emit. Set afterwards, it would overwrite that refusal.
    m_bLockPanel = true;
    emit manager()->signalScreenLocked(true);
    // A receiver that refuses the lock has unlocked the panel again (setLockPanel with
    // false): the LED and the console state stay unlocked with it.
    if (!m_bLockPanel)
        return;
    LED::setLedGreen(106, false, false);
    QzObject::instance()->setLockPanle(true);
    manager()->updateConsoleLed(106);
}

// Runs once key 127 has been held for 2000 ms. Unlike the panel lock this toggles, so the same
// hold both locks and unlocks; after unlocking, the LED goes dark while the key is still down.
void FunctionCommand::slot_TimerTabrOut()
{
    m_lockTbarTimerId = -1;
    m_bLockTbar = !m_bLockTbar;
    qDebug() << "current Tabar status is " << m_bLockTbar;
    emit manager()->signal_LockTbar(m_bLockTbar);
    manager()->setLockTbarStatus(m_bLockTbar);
    lightGreen(127, m_bLockTbar);
    manager()->updateConsoleLed(127);
}

// Gives key 124 its starting colour from the constructor, so manager() must already be usable when
// this object is created.
void FunctionCommand::markMVRKey()
{
    if (manager()->dvi0Signaled()) {
        qDebug() << "dvi0Signaled, turnonYellow FUNC_MVR";
        LED::setLedYellow(124, false, false);
    } else {
        LED::turnOffLed(124, false);
    }
    manager()->updateConsoleLed(124);
}

bool FunctionCommand::togglePgmEdit()
{
    const auto screens = hub()->selectedScreen();
    // A mixed selection is first made uniform: with screens on, off, on the value is true and all
    // are switched on; the next press finds none off, so the value is false and all are switched
    // off.
    const bool value =
        std::any_of(screens.begin(), screens.end(), [](const auto& s) { return !s->getPGMEditEnable(); });
    for (const auto& screen : screens)
        Tarvik::ScreenControl(screen).updateModelData({{Model::Screen::PGMEditEnable, any(value)}}, true);
    // The key shows what the screens hold after the device answered.
    refreshPgmEditKey();
    return true;
}

void FunctionCommand::refreshPgmEditKey()
{
    const auto screens = hub()->selectedScreen();
    // all_of is true for an empty range, so without the first test the key would light up with no
    // screen selected.
    const bool on = !screens.empty()
                    && std::all_of(screens.begin(), screens.end(), [](const auto& s) { return s->getPGMEditEnable(); });
    lightGreen(121, on);
    emit QzObject::instance()->signal_qzPGMEditEnableChanged(on);
}

// Writes the configuration file first, so the local copy is stored even if there is no active
// device or the device is not ready. The result is false only if that file could not be written or
// no device is active; a failed device save is told to the user by the message box when online.
bool FunctionCommand::save2Device()
{
    qDebug() << "save2Device";
    if (!Model::Serailizer(manager()->getDeviceConfigFilePath()).serailize())
        return false;
    const auto device = hub()->activeDevice();
    if (!device)
        return false;
    const bool online = device->getDeviceOnlineFlag();
    if (online && device->getDeviceStatus() != 1) {
        qDebug() << "device status is not ready";
        return true;
    }
    // A save already runs: its waiting dialog stays, this key only says so.
    if (Tarvik::DeviceControler::isSaving()) {
        emit hub()->signal_showStatusBarMsg(1, tr_("Saving device data, please wait."), 3000);
        return true;
    }
    // The waiting dialog and the result message belong to an online device; for an offline one
    // deviceSave still runs, but without either of them.
    if (online)
        emit manager()->signalShowWaitingDialog(tr_(QT_TRANSLATE_NOOP("Model", "Saving device data, please wait.")));
    const bool saved = Tarvik::DeviceControler(device).deviceSave();
    if (online) {
        emit manager()->signalHideWaitingDialog();
        hub()->signal_framelessmessageboxShowMsg(2, saved ? tr_(QT_TRANSLATE_NOOP("Model", "save data successed.")) : tr_(QT_TRANSLATE_NOOP("Model", "save data failure.")));
    }
    return true;
}

// Asks the device for the opposite of its current swap state. LED and signal follow only after the
// update succeeded, so a refused swap leaves the key showing the old state.
bool FunctionCommand::swapPGM()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return false;
    const bool value = !device->isSwapPgmPvw();
    if (!Tarvik::DeviceControler(device).updateDeviceInfo({{Model::Device::SwapPgmPvw, any(value)}})) {
        qWarning() << "swap set failed." << value;
        return false;
    }
    lightGreen(128, value);
    emit QzObject::instance()->signal_qzSwapPGMChanged(value);
    return true;
}

// With a DVI signal, key 124 switches between two sources: from ArmLeft to Dvi1 with a green LED,
// and from anything else back to ArmLeft with a yellow one. Without a signal the source is left
// alone.
void FunctionCommand::mvrPressed()
{
    auto* qz = QzObject::instance();
    if (manager()->dvi0Signaled()) {
        if (qz->getCurrentSource() == QzObject::ArmLeft) {
            qDebug() << "mvr pressed: switch source dvi1";
            LED::setLedGreen(124, false, false);
            qz->switchSource(QzObject::Dvi1);
            manager()->updateConsoleLed(124);
            emit manager()->signal_PropertyPopupVisible(false);
        } else {
            qDebug() << "mvr pressed: switch source arm_left";
            LED::setLedYellow(124, false, false);
            emit manager()->signal_PropertyPopupVisible(true);
            // Blocks the calling thread for 300 ms between showing the popup and switching the
            // source.
            QThread::msleep(300);
            qz->switchSource(QzObject::ArmLeft);
            manager()->updateConsoleLed(124);
        }
    } else if (qz->getCurrentSource() == QzObject::ArmLeft) {
        LED::turnOffLed(124, false);
    }
}

void FunctionCommand::dviProcess()
{
    // Starts as the opposite of the current signal, so the first call never counts as unchanged:
    // with a signal present, kept is false and the call is processed. Being static, it is shared
    // by all instances.
    static bool kept = !manager()->dvi0Signaled();
    const bool signal = manager()->dvi0Signaled();
    if (signal == kept) {
        qDebug() << "Not Need process, bFlag == dvi0 : " << signal;
        return;
    }
    qDebug() << "dvi state changed:dviIn1 status " << signal;
    auto* qz = QzObject::instance();
    if (signal) {
        // No pending timer means the signal is new or was gone for 3000 ms or more, so the source
        // is reset to ArmLeft. A signal that returns after 1 s still finds the timer, cancels it
        // and keeps the current source.
        if (m_dviTimerId < 0) {
            emit manager()->signal_PropertyPopupVisible(true);
            qz->switchSource(QzObject::ArmLeft);
            qDebug() << "signal ,  reset.";
        } else {
            stopTimer(m_dviTimerId);
            qDebug() << "signal , cancel timer.";
        }
        manager()->updateConsoleLed(124);
    } else {
        stopTimer(m_dviTimerId);
        qDebug() << "No signal , start timer.";
        m_dviTimerId = int(manager()->timer(
            [this] {
                // Asked again at expiry, because the signal may be back without dviProcess having
                // been called.
                if (!manager()->dvi0Signaled()) {
                    emit manager()->signal_PropertyPopupVisible(true);
                    QzObject::instance()->switchSource(QzObject::ArmLeft);
                    qDebug() << "No signal , timer called.";
                }
                manager()->updateConsoleLed(124);
                m_dviTimerId = -1;
            },
            3000));
    }
    kept = signal;
}

// Only recolours key 124 to match signal and source; switching the source is left to mvrPressed
// and dviProcess.
void FunctionCommand::slot_dviStateChanged()
{
    const bool signal = manager()->dvi0Signaled();
    const auto source = QzObject::instance()->getCurrentSource();
    qDebug() << "dvi state changed:dviIn1 status " << signal;
    qDebug() << "cur dvi source is " << source;
    if (!signal)
        LED::turnOffLed(124, false);
    else if (source == QzObject::ArmLeft)
        LED::setLedYellow(124, false, false);
    else
        LED::setLedGreen(124, false, false);
}

} // namespace Gulvar

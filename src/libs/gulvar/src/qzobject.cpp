/*
 * Turns raw T-bar readings into take positions for the selected screens, and batches requests to
 * refresh the layer widgets. A reading enters at tbarValueChanged, which opens a move through
 * tbarStart, sends a position through setTBarProcess and closes with tbarStop when the position is
 * 0 or 1. The T-bar lock, the panel lock and the started flag decide how far a reading gets, and
 * the pixmap reader is off while a move runs. Refresh requests gather for 200 ms under one mutex
 * before object_brige announces them.
 */
#include <gulvar/qzobject.h>


#include <gulvar/commandmanager.h>
#include <gulvar/led.h>

#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

bool nearly(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

QWidget* activeModal()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
}

// Adds the screens to the pending ones and restarts the 200 ms timer; when it fires,
// `timeout` gets every screen handed in since the last announcement.
template<class T, class Timeout>
void debounce(std::mutex& lock, int& timerId, std::vector<std::shared_ptr<T>>& pending,
              const std::vector<std::shared_ptr<T>>& screens, Timeout timeout)
{
    if (screens.empty())
        return;
    auto* manager = Gulvar::CommandManager::instance();
    std::lock_guard<std::mutex> guard(lock);
    if (timerId != -1)
        manager->cancelTimer(unsigned(timerId));
    for (const auto& screen : screens) {
        // Null screens and ones already waiting are left out: A, then A and B 100 ms later, give
        // one call with A and B, 200 ms after the second request.
        if (screen && std::find(pending.begin(), pending.end(), screen) == pending.end())
            pending.push_back(screen);
    }
    timerId = int(manager->timer(
        [&lock, &timerId, &pending, timeout] {
            std::vector<std::shared_ptr<T>> all;
            {
                // A fired timer's id is free for the next timer: it is not cancelled again.
                std::lock_guard<std::mutex> inner(lock);
                timerId = -1;
                all.swap(pending);
            }
            // Called with the inner lock released, because the handlers end up in forgetTimer,
            // which takes the same mutex; a std::mutex cannot be locked twice by one thread.
            timeout(all);
        },
        200));
}

void forgetTimer(std::mutex& lock, int& timerId)
{
    std::lock_guard<std::mutex> guard(lock);
    if (timerId != -1)
        Gulvar::CommandManager::instance()->cancelTimer(unsigned(timerId));
    timerId = -1;
}

} // namespace

QzObject* QzObject::instance()
{
    // Built on the first call, which must come after the application object exists, since the
    // constructor loads pixmaps. Callers must not delete the static object.
    static QzObject object;
    return &object;
}

QzObject::QzObject()
{
    qRegisterMetaType<std::vector<std::shared_ptr<Model::Screen>>>("std::vector<std::shared_ptr<Model::Screen>>");
    qRegisterMetaType<std::vector<std::shared_ptr<Model::AuxScreen>>>(
        "std::vector<std::shared_ptr<Model::AuxScreen>>");
    qRegisterMetaType<Model::object_brige::UpdateType>("Model::object_brige::UpdateType");
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            &QzObject::slot_deviceChanged);
    m_currentSource = ArmLeft;
    loadTouchPixmap();
}

QzObject::~QzObject() = default;

void QzObject::loadTouchPixmap()
{
    // Numbers are padded to five digits, from 00002.png to 00017.png, so index 0 holds picture 2
    // and index 15 picture 17. Clearing first keeps that mapping on a second load.
    m_touchPixmaps.clear();
    for (int n = 2; n <= 17; ++n)
        m_touchPixmaps.append(QPixmap(QStringLiteral(":/darkstyle/%1.png").arg(n, 5, 10, QLatin1Char('0'))));
}

void QzObject::tbarValueChanged(unsigned value, TbarDirection direction)
{
    if (value == m_tbarPreValue || value > m_tbarMaxValue) {
        qWarning() << "T-Bar Error: T-Bar value out of range, cur value is " << value << "Pre Value is "
                   << m_tbarPreValue;
        return;
    }
    const unsigned previous = m_tbarPreValue;
    // 1 and 64 are the ends of travel: leaving 1 upwards is a forward move, leaving 64 downwards a
    // reverse one.
    const bool leftStart = previous == 1 && value > previous;
    const bool leftEnd = previous == 64 && value < previous;
    if (leftStart || leftEnd) {
        m_tbarDirection = leftStart ? Forward : Reverse;
        emit signal_tbarDirectionChanged();
        emit signal_tBarStartChanged();
    }
    if (m_firstValue) {
        m_tbarDirection = direction;
        emit signal_tbarDirectionChanged();
        m_firstValue = false;
    }

    const bool atEnd = value == 1 || value == 64;
    // While the bar is not enabled, readings are dropped until one lands on an end. That reading
    // just arms the bar; a move can begin with the next one.
    if (atEnd && !m_bLockTbarEnable) {
        qWarning() << "(value == 1 || value == 64) && !m_bLockTbarEnable)" << m_bLockTbarEnable;
        m_bLockTbarEnable = true;
        m_tbarPreValue = value;
        return;
    }
    if (!m_bLockTbarEnable) {
        qWarning() << "T-Bar Error: Current T-Bar available status is " << m_bLockTbarEnable;
        return;
    }

    const double previousFraction = previous > 1 ? double(previous) / m_tbarMaxValue : 0.0;
    // Readings 0 and 1 both count as fraction 0. With a maximum of 64, reading 16 gives 0.25,
    // which is position 0.25 forward and 0.75 in reverse.
    const double fraction = value > 1 ? double(value) / m_tbarMaxValue : 0.0;
    const double position = direction == Reverse ? 1.0 - fraction : fraction;
    qDebug() << "receive T-Bar value"
             << "pre Value:" << previous << "Cur value:" << value << "pre Percent:" << previousFraction
             << "Cur Percent:" << fraction << "T-Bar locked:" << m_bLockTbar << "Panel locked:" << m_bLockPanel
             << "T-Bar Started:" << m_bTbarStarted;

    if (m_bLockTbar || m_bLockPanel) {
        qWarning().noquote() << QStringLiteral("T-Bar Error: : T-Bar is started %1, T-Bar is locked %2, Panel is locked %3.")
                                    .arg(int(m_bTbarStarted))
                                    .arg(int(m_bLockTbar))
                                    .arg(int(m_bLockPanel));
    } else {
        if (!m_bTbarStarted)
            tbarStart();
        // tbarStart may have refused, so the flag is read again; the next accepted reading tries a
        // new start.
        if (m_bTbarStarted) {
            setTBarProcess(position);
            if (nearly(position, 1.0))
                tbarStop(true);
            else if (nearly(position, 0.0))
                tbarStop(false);
        }
    }

    // Dividing by 4.6 maps reading 1 to 0.22 and 64 to 13.9, inside the range below 14 that
    // setTbarLed takes.
    setTbarLed(value / 4.6);

    if ((leftStart || leftEnd) && m_bTbarStarted)
        m_bTbarLedOffAtStop = false;
    if (!m_bTbarLedOffAtStop && atEnd)
        turnOffTbarLed();
    m_tbarPreValue = value;
}

// Opens a move on the selected screens whose PGM is not frozen. A modal widget, a running take or
// an upgrade refuses it before anything is changed.
void QzObject::tbarStart()
{
    if (QWidget* modal = activeModal()) {
        qWarning() << "T-Bar Error: There is a active widget, can not start T-Bar." << modal;
        return;
    }
    if (m_bTbarStarted) {
        qWarning() << "T-Bar Error: There is no need to restart T-Bar, as T-Bar is already started.";
        return;
    }
    auto* hub = Model::object_brige::instance();
    auto device = hub->activeDevice();
    if (device && device->isTaking()) {
        qWarning() << "T-Bar Error: Please wait for last take finished.";
        return;
    }
    if (device && device->getIsDeviceUpgrading()) {
        qWarning() << "T-Bar Error: Please wait for upgrading finished.";
        return;
    }
    qDebug() << "T-Bar status: started.";
    setPixmapReaderEnable(false);
    const auto screens = hub->selectedScreen();
    for (const auto& screen : screens) {
        if (screen && !screen->isPGMFrozen())
            Tarvik::ScreenControl(screen).startTBar();
    }
    // AUX screens alone are enough to start; with neither kind selected, the pixmap reader
    // switched off above has to come back on.
    if (screens.empty() && hub->selectedAuxScreen().empty()) {
        qWarning() << "T-Bar Error: Operation TBar failed because there is no selected screen!";
        setPixmapReaderEnable(true);
        return;
    }
    m_bTbarStarted = true;
}

bool QzObject::setTBarProcess(double position)
{
    if (m_bLockPanel) {
        qWarning() << "T-Bar Error: The panel is lock.";
        return false;
    }
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        qWarning() << "T-Bar Error: Device is nullptr.";
        return false;
    }
    if (device->isTaking()) {
        qWarning() << "T-Bar Error: Please wait for last take finished.";
        return false;
    }
    if (device->getIsDeviceUpgrading()) {
        qWarning() << "T-Bar Error: Please wait for upgrading finished.";
        return false;
    }
    const auto screens = Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), true);
    if (screens.empty()) {
        qWarning() << "T-Bar Error: There is no available screen.";
        return false;
    }
    const bool end = nearly(position, 1.0);
    // Position 1 completes the take, so the send is bracketed by startTake and endTake. endTake
    // has to follow a failed send too, or startTake would have no matching end.
    if (end) {
        qDebug() << "T-Bar operator begin: send T-Bar 100%.";
        device->startTake();
    }
    const bool sent = Tarvik::ScreenControl::setTBarProcess(screens, position);
    if (!sent)
        qWarning() << "T-Bar Error: set tbar process error" << position;
    if (end) {
        qDebug() << "T-Bar operator end: send T-Bar 100%.";
        device->endTake();
    }
    // A position the device refused moves nothing: the canvases stay with what it holds.
    return sent;
}

void QzObject::tbarStop(bool reachedEnd)
{
    // Under a panel lock nothing is closed: the move keeps its started flag and the reader its
    // state.
    if (m_bLockPanel) {
        qDebug() << "The panel is lock.";
        return;
    }
    if (m_tbarTimerId != -1) {
        Gulvar::CommandManager::instance()->cancelTimer(unsigned(m_tbarTimerId));
        m_tbarTimerId = -1;
    }
    qDebug() << "T-Bar status: stopped.";
    auto* hub = Model::object_brige::instance();
    auto device = hub->activeDevice();
    // Covers the screens of the whole device, so one that was deselected during the move is closed
    // as well.
    if (device) {
        for (const auto& screen : device->getScreens())
            Tarvik::ScreenControl(screen).endTBar();
    }
    if (m_bTbarLedOffAtStop)
        turnOffTbarLed();
    if (reachedEnd) {
        const auto screens = hub->selectedScreen();
        if (!screens.empty()) {
            // The update types are set before the notify calls, whose announcement follows after
            // the delay. PVW joins only when the device swaps PGM and PVW.
            hub->appendUpdateType(Model::object_brige::PGM);
            if (device && device->isSwapPgmPvw())
                hub->appendUpdateType(Model::object_brige::PVW);
            notifyUpdateLayerWidget(screens);
        }
        const auto auxScreens = hub->selectedAuxScreen();
        if (!auxScreens.empty()) {
            hub->appendUpdateType(Model::object_brige::AuxLayer);
            notifyUpdateAuxLayerWidget(auxScreens);
        }
    }
    setPixmapReaderEnable(true);
    m_bTbarStarted = false;
    m_bTbarLedOffAtStop = true;
}

void QzObject::setLockTbar(bool lock, bool checkPosition)
{
    qWarning() << "setLockTbar is " << lock << "Flage is " << checkPosition << "PreValue is " << m_tbarPreValue;
    m_bLockTbar = lock;
    // Under a panel lock the T-bar lock is recorded, but the enable state and a running move are
    // left alone.
    if (m_bLockPanel)
        return;
    // With a position check the bar is enabled only if it rests at 0, 1 or 64; from 30 it first
    // has to reach 1 or 64.
    if (checkPosition)
        m_bLockTbarEnable = m_tbarPreValue == 0 || m_tbarPreValue == 1 || m_tbarPreValue == 64;
    else
        m_bLockTbarEnable = !lock;
    if (lock) {
        double x = m_tbarPreValue > 1 ? double(m_tbarPreValue) / m_tbarMaxValue : 0.0;
        if (m_tbarDirection == Reverse)
            x = 1.0 - x;
        // Locking in mid-travel takes the move back: position 0 is sent before endTBar closes it
        // on the selected screens. At either end there is nothing to take back.
        if (!nearly(x, 0.0) && !nearly(x, 1.0)) {
            setTBarProcess(0.0);
            for (const auto& screen : Model::object_brige::instance()->selectedScreen())
                Tarvik::ScreenControl(screen).endTBar();
            setPixmapReaderEnable(true);
        }
        turnOffTbarLed();
    }
    m_bTbarStarted = false;
}

void QzObject::setLockPanle(bool lock)
{
    qDebug() << "Set lock panel " << lock << "Last status is " << m_bLockPanel;
    m_bLockPanel = lock;
}

bool QzObject::setTbarLed(double level)
{
    if (m_bLockTbar)
        return true;
    // The LED gets the whole part of the level: reading 32 arrives as 6.96 and is passed on as 6.
    if (level < 0.0 || level >= 14.0)
        return false;
    emit signal_tbarValueChanged(level / m_tbarLedScale);
    return LED::setTbarLed(unsigned(level));
}

bool QzObject::turnOffTbarLed()
{
    emit signal_tbarLedClosed();
    // Goes straight to LED, because the member setTbarLed refuses 255 as out of range and skips
    // the LED while the T-bar is locked, the very state in which setLockTbar makes this call.
    return LED::setTbarLed(255);
}

bool QzObject::dvi0Signaled()
{
    return Gulvar::CommandManager::instance()->dvi0Signaled();
}

bool QzObject::dvi1Signaled()
{
    return Gulvar::CommandManager::instance()->dvi1Signaled();
}

void QzObject::setPixmapReaderEnable(bool enable)
{
    // The exchange returns the old value, so the signal goes out just when the state really
    // changes.
    if (m_bPixmapReaderEnable.exchange(enable) != enable)
        emit signal_pixmapReaderEnableChanged(enable);
}

void QzObject::slot_deviceChanged()
{
    if (!Model::object_brige::instance()->activeDevice())
        turnOffTbarLed();
}

// Abandons the move: unfrozen selected screens go back to position 0 and are closed. ScreenControl
// is called directly, so the lock, take and upgrade checks in this class's setTBarProcess do not
// apply.
void QzObject::slot_tbarTimerOut()
{
    if (m_tbarTimerId != -1) {
        Gulvar::CommandManager::instance()->cancelTimer(unsigned(m_tbarTimerId));
        m_tbarTimerId = -1;
    }
    std::vector<std::shared_ptr<Model::Screen>> screens;
    for (const auto& screen : Model::object_brige::instance()->selectedScreen()) {
        if (screen && !screen->isPGMFrozen())
            screens.push_back(screen);
    }
    if (!screens.empty() && !Tarvik::ScreenControl::setTBarProcess(screens, 0.0))
        qWarning() << "T-Bar Error: set tbar process error" << 0.0;
    for (const auto& screen : screens)
        Tarvik::ScreenControl(screen).endTBar();
    setPixmapReaderEnable(true);
    m_bTbarStarted = false;
}

void QzObject::notifyUpdateLayerWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens)
{
    // Layer and AUX requests share the mutex but have their own timer ids and pending lists, so
    // one kind does not postpone the other.
    debounce(m_notifyLock, m_layerNotifyTimerId, m_pendingScreens, screens,
             [this](const std::vector<std::shared_ptr<Model::Screen>>& all) { layerNotifyTimeout(all); });
}

void QzObject::notifyUpdateAuxLayerWidget(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens)
{
    debounce(m_notifyLock, m_auxLayerNotifyTimerId, m_pendingAuxScreens, screens,
             [this](const std::vector<std::shared_ptr<Model::AuxScreen>>& all) { auxLayerNotifyTimeout(all); });
}

void QzObject::layerNotifyTimeout(const std::vector<std::shared_ptr<Model::Screen>>& screens)
{
    forgetTimer(m_notifyLock, m_layerNotifyTimerId);
    if (!screens.empty())
        Model::object_brige::instance()->emitUpdateLayerWidget(screens);
}

void QzObject::auxLayerNotifyTimeout(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens)
{
    forgetTimer(m_notifyLock, m_auxLayerNotifyTimerId);
    if (!screens.empty())
        Model::object_brige::instance()->emitUpdateAuxLayerWidget(screens);
}

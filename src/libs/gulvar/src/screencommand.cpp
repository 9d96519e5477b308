/*
 * Binds screens to keypad keys and turns a key press into selecting or creating a screen.
 * keyPressed goes to createOrSelectScreen, which looks up the page and key among the active
 * device's screens and creates a screen when the pair is free. Slots on the hub's and the device's
 * signals then keep key bindings, lamp colours and the shown page in step: green for selected,
 * yellow for the others, white once removed. The device's signals are disconnected while a key
 * press creates a screen, and each exit after that has to connect them again.
 */
#include <gulvar/screencommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>

#include <model/objectbrige.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Gulvar {

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

using KeyPage = QPair<unsigned int, unsigned int>;
using Model::Screen;

// The order counts: free keys are handed out in this order, 25 first on each page.
const std::array<unsigned, 16> kScreenKeys = {25, 26, 27, 28, 29, 30, 31, 32, 57, 58, 59, 60, 61, 62, 63, 64};



bool isScreenKey(unsigned key)
{
    return std::find(kScreenKeys.begin(), kScreenKeys.end(), key) != kScreenKeys.end();
}

bool updateScreen(const std::shared_ptr<Screen>& screen, const Tarvik::ScreenParameters& map)
{
    return screen && Internal::updateChanged(*screen, map, [&screen](const Tarvik::ScreenParameters& changed) {
               return Tarvik::ScreenControl(screen).updateModelData(changed, true);
           });
}

} // namespace

// The answer of isSwitchToDestination for a key whose screen existed before the press.
bool ScreenCommand::s_isJump = true;
// Set when a key press created its screen, and used up by the next isSwitchToDestination call.
bool ScreenCommand::s_screenCreated = false;

ScreenCommand::ScreenCommand()
{
    m_keyPadNo = kScreenKeys;
    qRegisterMetaType<std::shared_ptr<Screen>>("std::shared_ptr<Screen>");
}

ScreenCommand::~ScreenCommand() = default;

QString ScreenCommand::entry()
{
    return QStringLiteral("ScreenCommand");
}

QList<unsigned> ScreenCommand::keyPadLists()
{
    return Internal::keyList(m_keyPadNo);
}

void ScreenCommand::setIsJump(bool jump)
{
    s_isJump = jump;
}

// Both ways out clear s_screenCreated, so it covers one query. Press a free key 25: the screen is
// created, isExistScreen still says false and the result is true. Press 25 again: the screen is
// found and s_isJump decides.
bool ScreenCommand::isSwitchToDestination(unsigned key)
{
    if (!isScreenKey(key)) {
        s_screenCreated = false;
        return false;
    }
    const bool exists = isExistScreen(key);
    s_screenCreated = false;
    return exists ? s_isJump : true;
}

bool ScreenCommand::isExistScreen(unsigned key)
{
    if (s_screenCreated)
        return false;
    return findScreen(unsigned(manager()->page(QStringLiteral("ScreenCommand"))), key) != nullptr;
}

std::shared_ptr<Screen> ScreenCommand::findScreen(unsigned page, unsigned key)
{
    const auto device = hub()->activeDevice();
    if (!device)
        return nullptr;
    for (const auto& screen : device->getScreens()) {
        if (screen->isBindKeyPad(KeyPage(page, key)))
            return screen;
    }
    return nullptr;
}

// Searches page by page in key order: with 25 and 26 bound on page 0, the result is page 0, key
// 27. When it returns false, pair is left untouched.
bool ScreenCommand::getNextUnusedScreenKeyPadNo(QPair<unsigned, unsigned>& pair) const
{
    if (!hub()->activeDevice())
        return false;
    for (unsigned page = 0; page < m_maxPage; ++page) {
        for (unsigned key : m_keyPadNo) {
            if (!findScreen(page, key)) {
                pair = KeyPage(page, key);
                return true;
            }
        }
    }
    return false;
}

bool ScreenCommand::keyPressed(unsigned key, unsigned page)
{
    if (Internal::keysBlocked())
        return false;
    if (isScreenKey(key))
        return createOrSelectScreen(key, page);
    qWarning() << Q_FUNC_INFO << "Temporarily unsupported features: key= " << key;
    return false;
}

bool ScreenCommand::keyReleased(unsigned, unsigned)
{
    return false;
}

void ScreenCommand::createConnections()
{
    // Queued, so these slots run from the event loop and not inside the call that changed the
    // selection.
    connect(hub(), &Model::object_brige::signal_setActiveScreen, this, &ScreenCommand::slot_activeScreen,
            Qt::QueuedConnection);
    connect(hub(), &Model::object_brige::signal_selectedScreensChanged, this,
            &ScreenCommand::slot_selectedScreensChanged, Qt::QueuedConnection);
    connect(hub(), &Model::object_brige::signal_deviceChanged, this, &ScreenCommand::slot_activeDevice);
}

// Adds connections without looking for earlier ones, so dropDeviceSignals has to come first or
// each signal would be handled twice.
void ScreenCommand::connectDeviceSignals()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    // Queued: the model announces a new screen before the device was asked to create it;
    // its key binding and lamp follow once that is over, for a screen the device holds. A
    // screen that comes back with a device read brings its own binding and lamp: the
    // announcement is dropped where it is made, while the read is being taken in.
    m_deviceConnections << connect(device.get(), &Model::Device::signal_ScreenAdded, this,
                                   [this](std::shared_ptr<Screen> screen) {
                                       if (Internal::takingInDeviceRead())
                                           return;
                                       {
                                           // The direct connection runs this in the thread that
                                           // emits, so the list needs the lock. An entry tells
                                           // slot_screenRemoved that the screen's queued binding
                                           // is still to come.
                                           const QMutexLocker lock(&m_announcedLock);
                                           m_announced << screen.get();
                                       }
                                       // The queued call holds the shared pointer, so the address
                                       // listed in m_announced cannot pass to another screen while
                                       // it waits.
                                       QMetaObject::invokeMethod(
                                           this,
                                           [this, screen] {
                                               {
                                                   const QMutexLocker lock(&m_announcedLock);
                                                   m_announced.removeOne(screen.get());
                                               }
                                               slot_screenAdded(screen);
                                           },
                                           Qt::QueuedConnection);
                                   },
                                   Qt::DirectConnection);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_ScreenRemoved, this,
                                   &ScreenCommand::slot_screenRemoved);
}

// Works on the stored handles, so it also releases a device that is no longer active. Calls
// already queued still run; slot_screenAdded checks whether the device holds their screen.
void ScreenCommand::dropDeviceSignals()
{
    for (const auto& c : m_deviceConnections)
        disconnect(c);
    m_deviceConnections.clear();
}

// The screen must not be null. A device without multiple selection gets its list cleared first, so
// the new screen replaces the old selection instead of joining it.
void ScreenCommand::selectScreen(const std::shared_ptr<Screen>& screen)
{
    connectDeviceSignals();
    hub()->setActivedScreen(screen);
    const auto device = screen->getParent();
    if (!device || !device->isMultiScreens())
        hub()->clearScreenList();
    hub()->appendSelectedScreen(screen);
}

bool ScreenCommand::createOrSelectScreen(unsigned key, unsigned page)
{
    static std::mutex lock;
    static std::atomic<bool> busy{false};
    // A press that arrives while another is handled is refused instead of waiting. The test must
    // come before the lock: a nested press on the same thread would lock a std::mutex it already
    // holds.
    if (busy.load())
        return false;
    std::lock_guard<std::mutex> guard(lock);
    busy.store(true);
    // Clears the flag on each return. Declared after guard, it is destroyed first, so the flag
    // falls while the mutex is still held.
    struct Clear
    {
        std::atomic<bool>& flag;
        ~Clear() { flag.store(false); }
    } clear{busy};

    const auto device = hub()->activeDevice();
    if (!device)
        return false;
    // One screen in a take, T-bar move or cut blocks the key for the whole device, even if the
    // press would just select another screen.
    for (const auto& screen : device->getScreens()) {
        const int state = screen->getState();
        if (state == Screen::Take || state == Screen::TBar || state == Screen::Cut) {
            qDebug() << "add or select screen failed, as Find a screen state is not normal." << screen->getName()
                     << screen->getKeyNo() << screen->getStateString();
            return false;
        }
    }
    // With the signals off, the announcement of a screen created below does not queue a second
    // binding; slot_screenAdded is called directly instead.
    dropDeviceSignals();
    s_screenCreated = false;
    if (const auto found = findScreen(page, key)) {
        selectScreen(found);
        return true;
    }
    if (Tarvik::DeviceControler(device).isScreenLimited()) {
        const QString text = QCoreApplication::translate("Model", "The number of screens exceeds the limit!");
        emit hub()->signal_showStatusBarMsg(1, text, 3000);
        connectDeviceSignals();
        qWarning().noquote() << text;
        return false;
    }
    const auto created = createScreen(key, page);
    if (!created) {
        connectDeviceSignals();
        return false;
    }
    s_screenCreated = true;
    Tarvik::ScreenControl control(created);
    control.updateScreenMosaicData();
    // The rectangle is read after the mosaic update, so what is sent is the canvas as it stands
    // then.
    control.updateModelData({{Screen::CanvasRect, any(created->rect())}}, true);
    slot_screenAdded(created);
    selectScreen(created);
    return true;
}

// The hide signal is reached on each path after the dialog may have been shown, so a return added
// in between would leave it open. A screen that finds no output is still returned, just without
// one.
std::shared_ptr<Screen> ScreenCommand::createScreen(unsigned key, unsigned page)
{
    const auto device = hub()->activeDevice();
    if (!device)
        return nullptr;
    if (device->getDeviceOnlineFlag())
        emit manager()->signalShowWaitingDialog(QCoreApplication::translate("Model", "Please wait..."));
    Tarvik::DeviceControler control(device);
    const auto screen = control.addScreen(false, 255, QString(), page, key);
    // The model made the screen with its pair already; the device has yet to get it.
    if (screen)
        Tarvik::ScreenControl(screen).updateModelData({{Screen::KeyPageAdd, any(KeyPage(page, key))}}, true);
    const Model::weak_ROutput output = control.findOutputfirstNoBusy(false);
    if (screen && !output.isNull())
        Tarvik::ScreenControl(screen).addOutput(output, QPoint(0, 0), true);
    emit manager()->signalHideWaitingDialog();
    return screen;
}

void ScreenCommand::bindScreenToKeyPad()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getScreens()) {
        if (screen->isBindKeyPad())
            continue;
        QPair<unsigned, unsigned> pair;
        Tarvik::ScreenParameters map{{Screen::LedColor, any(Model::Led_Yellow)}};
        // With all 32 pairs taken the screen stays unbound.
        if (getNextUnusedScreenKeyPadNo(pair))
            map[Screen::KeyPageAdd] = any(pair);
        // Applied inside the loop, so the pair counts as taken before the next screen looks: three
        // unbound screens on an empty keypad get keys 25, 26 and 27 of page 0.
        updateScreen(screen, map);
    }
}

void ScreenCommand::connectActiveScreenSignal()
{
    disconnect(m_activeScreenConnection);
    if (const auto screen = hub()->activeScreen())
        m_activeScreenConnection = connect(screen.get(), &Model::ScreenBase::singal_screenNameChanged, this,
                                           &ScreenCommand::slot_screenNameChanged);
}

void ScreenCommand::setActiveScreen(const std::shared_ptr<Screen>& screen)
{
    connectActiveScreenSignal();
    // An unbound screen has no first entry to read, so the test guards first(). With several
    // bindings, the page of the first one is shown.
    if (screen->isBindKeyPad()) {
        const unsigned page = screen->getECKeyPageList().first().first;
        if (int(page) != manager()->page(entry()))
            manager()->switchToPage(entry(), page);
    }
    if (const auto device = hub()->activeDevice()) {
        for (const auto& s : device->getScreens()) {
            if (!s->isBindKeyPad()) {
                qWarning() << "Can't find screen in keypad map!";
                continue;
            }
            updateScreen(s, {{Screen::LedColor, any(s == screen ? Model::Led_Green : Model::Led_Yellow)}});
        }
    }
    manager()->updateKeyPad(this, true);
}

void ScreenCommand::slot_activeScreen()
{
    connectActiveScreenSignal();
    const auto screen = hub()->activeScreen();
    // With two or more screens selected, slot_selectedScreensChanged sets the lamps;
    // setActiveScreen would leave just one of them green.
    if (hub()->selectedScreen().size() < 2 && screen)
        setActiveScreen(screen);
}

void ScreenCommand::slot_selectedScreensChanged()
{
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    const auto selected = hub()->selectedScreen();
    for (const auto& screen : device->getScreens()) {
        const bool isSelected = std::find(selected.begin(), selected.end(), screen) != selected.end();
        Tarvik::ScreenParameters map{{Screen::LedColor, any(isSelected ? Model::Led_Green : Model::Led_Yellow)}};
        QPair<unsigned, unsigned> pair;
        if (isSelected && !screen->isBindKeyPad() && getNextUnusedScreenKeyPadNo(pair))
            map[Screen::KeyPageAdd] = any(pair);
        updateScreen(screen, map);
    }
    // The keypad turns to the page of the screen at the back of the list, the one appended last.
    if (!selected.empty() && selected.back()->isBindKeyPad()) {
        const unsigned page = selected.back()->getECKeyPageList().first().first;
        if (int(page) != manager()->page(entry()))
            manager()->switchToPage(entry(), page);
    }
    manager()->updateKeyPad(this, true);
}

void ScreenCommand::slot_activeDevice()
{
    if (!hub()->activeDevice())
        return;
    dropDeviceSignals();
    bindScreenToKeyPad();
    manager()->updateKeyPad(this, true);
    connectDeviceSignals();
}

void ScreenCommand::slot_screenAdded(std::shared_ptr<Screen> screen)
{
    const auto device = hub()->activeDevice();
    // Compares the screen itself and not just its number: by the time a queued call runs, the
    // device may have dropped it or given the number to another screen.
    if (!device || !screen || device->findScreen(uchar(screen->getKeyNo())) != screen)
        return;
    // Queued, the slot may come after the new screen was selected: its lamp then takes the
    // colour of the selection at once, and the selection's own update finds nothing to send.
    const auto selected = hub()->selectedScreen();
    const bool isSelected = std::find(selected.begin(), selected.end(), screen) != selected.end();
    Tarvik::ScreenParameters map{{Screen::LedColor, any(isSelected ? Model::Led_Green : Model::Led_Yellow)}};
    QPair<unsigned, unsigned> pair;
    if (!screen->isBindKeyPad() && getNextUnusedScreenKeyPadNo(pair))
        map[Screen::KeyPageAdd] = any(pair);
    updateScreen(screen, map);
    manager()->updateKeyPad(this, true);
}

void ScreenCommand::slot_screenRemoved(std::shared_ptr<Screen> screen)
{
    if (!hub()->activeDevice() || !screen)
        return;
    // Gone before its queued binding ran (the device refused to create it): the keys never
    // bound or lit it, and its number may belong to the screen put back in its place.
    {
        const QMutexLocker lock(&m_announcedLock);
        if (m_announced.contains(screen.get()))
            return;
    }
    // Turns the lamp white even for a screen without a binding; existing bindings are then removed
    // one by one.
    updateScreen(screen, {{Screen::LedColor, any(Model::Led_White)}});
    for (const KeyPage& binding : screen->getECKeyPageList())
        updateScreen(screen, {{Screen::LedColor, any(Model::Led_White)}, {Screen::KeyPageRemove, any(binding)}});
    manager()->updateKeyPad(this, true);
}

void ScreenCommand::slot_screenNameChanged()
{
    if (hub()->activeDevice() && hub()->activeScreen())
        manager()->updateKeyPad(this, true);
}

QList<Model::ECCommandItem> ScreenCommand::updateList()
{
    const auto device = hub()->activeDevice();
    return device ? Internal::labelledItems(device->getScreens()) : QList<Model::ECCommandItem>();
}

} // namespace Gulvar

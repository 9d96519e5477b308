/*
 * Carries key codes from the console link to the registered commands, and carries the commands'
 * bindings back to the console as lamp colours and labels. The link's callbacks post each code to
 * the manager's thread, where dispatcher() filters it, looks up command names in m_keyMap and
 * calls the command with its current page. The tables m_commands, m_pages and m_pageKeys share the
 * command's entry name as their key. run() fills them before the link starts reading, and stop()
 * empties them after the link is gone. A separate part hands out timers by id, under m_timerLock,
 * on either real time or a manually advanced clock.
 */
#include <gulvar/commandmanager.h>

#include "gulvar_impl_simulator.h"
#include "commandsupport.h"

#include <gulvar/functioncommand.h>
#include <gulvar/inputcommand.h>
#include <gulvar/layercommand.h>
#include <gulvar/led.h>
#include <gulvar/screencommand.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/numbercommand.h>
#include <gulvar/qzobject.h>
#include <gulvar/transactioncommand.h>

#include <model/objectbrige.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QPair>
#include <QThread>
#include <QTimer>

#include <future>
#include <thread>

namespace Gulvar {

namespace {

// With ok false, run() registers no commands, yet it still lets the link start reading.
struct LoadResult
{
    bool ok = false;
    std::vector<KeyMapEntry> entries;
};

// The key-map loader: reads and parses the file and brings the console's lamps into
// their start state. It runs on its own thread while run() waits.
LoadResult loadKeyMap(const QString& path)
{
    LoadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "fail to open config file" << path;
        return result;
    }
    QString error;
    if (!parseKeyMap(file.readAll(), result.entries, error)) {
        qDebug() << error << path;
        return result;
    }
    auto* manager = CommandManager::instance();
    // This runs on the loader thread but reaches the link through the manager, so run() must have
    // created m_link before starting the loader. A file that fails to open or parse leaves the
    // lamps untouched.
    manager->beginCache();
    LED::initLeds();
    manager->commitLedCache();
    result.ok = true;
    return result;
}

using Internal::modalWidgetOpen;
using Internal::strellSet;

QString pageText(int page)
{
    // Pages count from 0 internally and from 1 on the label, so page 0 reads "Page 1".
    return QCoreApplication::translate("Model", "Page %1").arg(page + 1);
}

// Hands a lock change to the function keys, which own the lock keys' LEDs. Until
// they are registered, the console state gets the panel lock directly.
void passLockToFunctionKeys(Command* functionKeys, const char* method, bool value)
{
    // invokeMethod finds the method by name at run time and returns false when it can't call it.
    // Only the panel lock then needs the fallback, because setLockTbar() informs QzObject itself.
    if (functionKeys && QMetaObject::invokeMethod(functionKeys, method, Qt::DirectConnection, Q_ARG(bool, value)))
        return;
    if (qstrcmp(method, "setLockPanel") == 0)
        QzObject::instance()->setLockPanle(value);
}

} // namespace

CommandManager* CommandManager::instance()
{
    // Built on first use, so the thread of the first caller becomes the manager's thread, on which
    // queued key codes and real timers run.
    static CommandManager manager;
    return &manager;
}

CommandManager::CommandManager()
{
    // blockTbarKey() tests only whether a code is present; the -1 plays no part there.
    for (unsigned code : {109u, 110u, 111u, 112u, 137u, 138u})
        m_tbarKeys.emplace(code, -1);
    auto* hub = Model::object_brige::instance();
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &CommandManager::slot_activeDevice);
    connect(hub, &Model::object_brige::signal_updateKeyPad, this,
            [this](const QString& name) { updateKeyPad(name, true); });
}

CommandManager::~CommandManager()
{
    // The link goes first, while the other members still exist, because its callbacks capture
    // this.
    m_link.reset();
}

void CommandManager::run()
{
    if (m_started)
        return;
    m_started = true;
    m_link = std::make_unique<Gulvar_impl_Simulator>(
        [this](unsigned code) {
            // Queued, so that dispatcher() runs on the manager's thread whichever thread the link
            // calls from.
            QMetaObject::invokeMethod(this, [this, code] { dispatcher(code); }, Qt::QueuedConnection);
        },
        [this] { QMetaObject::invokeMethod(this, [this] { consoleReconnected(); }, Qt::QueuedConnection); });
    m_link->setPort(m_consolePort);
    m_link->setReconnectInterval(m_reconnectInterval);
    if (!m_link->connect("gulvar"))
        qInfo() << "no console on port" << m_consolePort << "; retrying every" << m_reconnectInterval.count() << "ms";

    // The latch is armed before the loader starts; key codes are read only after the
    // tables are complete.
    std::promise<LoadResult> loaded;
    std::future<LoadResult> done = loaded.get_future();
    // The promise can only be moved, hence the init capture; the lambda is mutable because
    // set_value changes the promise.
    std::thread loader([path = m_keyMapPath, promise = std::move(loaded)]() mutable {
        promise.set_value(loadKeyMap(path));
    });
    m_link->run();
    // Waiting in short slices keeps this thread's events moving while the file loads. Queued
    // calls, such as the one for a reconnection, can therefore run before the tables are filled.
    while (done.wait_for(std::chrono::microseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    loader.join();
    LoadResult result = done.get();

    if (result.ok) {
        for (const KeyMapEntry& entry : result.entries)
            m_keyMap.emplace(entry.code, entry.processor);
        registerBuiltIns();
        for (const auto& registrar : m_registrars)
            registrar();
        switchAllToFirstPage();
    }
    // Outside the check on purpose of flow: after a failed load the codes are still read, but they
    // find no name in m_keyMap and reach no command.
    m_link->startReading();
}

void CommandManager::stop()
{
    // Dropping the link first ends the supply of codes. A dispatcher() call already queued then
    // finds m_keyMap empty and does nothing.
    m_link.reset();
    std::map<std::string, Command*> commands;
    // Swapped out before deletion, so that a lookup made while a command is being destroyed finds
    // nothing instead of a dangling pointer.
    commands.swap(m_commands);
    for (auto& entry : commands)
        delete entry.second;
    m_pages.clear();
    m_pageKeys.clear();
    m_keyMap.clear();
    m_started = false;
}

MixPresetCommand* CommandManager::mixPresetCommand() const
{
    // Null when no command has this name, for example when m_deviceCommands was off during
    // registration, or when the one found has another type.
    return dynamic_cast<MixPresetCommand*>(command(QStringLiteral("MixPresetCommand")));
}

bool CommandManager::isConsoleConnected() const
{
    return m_link && m_link->isConnected();
}

void CommandManager::registerBuiltIns()
{
    regsiter(new TransactionCommand);
    if (m_deviceCommands) {
        regsiter(new FunctionCommand);
        regsiter(new NumberCommand);
        regsiter(new MixPresetCommand);
        regsiter(new InputCommand);
        regsiter(new LayerCommand);
        regsiter(new ScreenCommand);
    }
    regsiter(new CommandTest);
}

void CommandManager::consoleReconnected()
{
    qInfo() << "console connected again; restating the lamps";
    LED::restateConsole();
}

void CommandManager::regsiter(Command* command)
{
    if (!command)
        return;
    // The move comes before createConnections(), so the command already lives on the application
    // thread when it connects. Qt lets an object be moved only from the thread it currently
    // belongs to.
    if (QCoreApplication::instance())
        command->moveToThread(QCoreApplication::instance()->thread());
    command->createConnections();
    const std::string name = command->entry().toStdString();
    // emplace keeps an existing entry, so the first command registered under a name stays the one
    // that lookups find.
    m_pageKeys.emplace(name, command->pageKeys());
    m_pages.emplace(name, 0);
    m_commands.emplace(name, command);
}

void CommandManager::retranslateUi()
{
    for (auto& [name, command] : m_commands) {
        command->retranslateUi();
        const auto keys = command->pageKeys();
        // A zero in either page key means that the command has no paging; the label belongs to the
        // OLED of the first page key.
        if (keys.first && keys.second) {
            const QString label = pageText(page(QString::fromStdString(name)));
            LED::setOLEDText(keys.first, label);
            emit signal_pageOledTextChanged(keys.first, label);
        }
    }
}

bool CommandManager::isDeviceUpgrading() const
{
    auto device = Model::object_brige::instance()->activeDevice();
    return device && device->getIsDeviceUpgrading();
}

// Runs on the manager's thread. A code must pass the upgrade, response and T-bar checks in that
// order before a command is looked up.
void CommandManager::dispatcher(unsigned code)
{
    if (isDeviceUpgrading()) {
        qWarning() << "Device is upgrading... Key event ignored...";
        return;
    }
    qDebug() << "dispatcher Console button start" << code;
    // With m_response off, only 106, 362 and m_responseKey pass. The comparison uses the raw code,
    // before the release offset is removed, and 0xFFFFFFFF is refused even if it equals
    // m_responseKey.
    if (!m_response && code != 106 && code != 362 && (code == 0xFFFFFFFF || code != m_responseKey)) {
        qWarning() << "dispatcher Console button,but not need to ignore" << code;
        return;
    }
    if (blockTbarKey(code)) {
        qWarning() << "dispatcher Console button,but T-Bar is locked." << code;
        return;
    }
    // A release arrives as the key number plus Minus: Minus + 12 is the release of key 12, while
    // 12 itself is its press. Codes from 65535 up count as releases but keep their value.
    const bool released = code > Minus;
    const unsigned key = (code > Minus && code < 65535) ? code - Minus : code;

    // Copy the names first: a command may change nothing here, but the walk must not
    // depend on it.
    std::vector<std::string> names;
    for (auto range = m_keyMap.equal_range(key); range.first != range.second; ++range.first)
        names.push_back(range.first->second);
    for (const std::string& name : names) {
        // A page key is used up here and never reaches keyPressed() or keyReleased(). It needs an
        // entry in m_keyMap as well, since without a name this loop doesn't run and no page turns.
        if (pagePressed(key, released)) {
            qWarning() << "dispatcher Console button, page key pressed or released." << key << "released" << released;
            continue;
        }
        auto it = m_commands.find(name);
        if (it == m_commands.end()) {
            qWarning() << "dispatcher Console button,but not find key entry." << key << "released" << released;
            continue;
        }
        if (m_jump)
            emit signalECKeyClicked(key);
        const unsigned current = unsigned(page(QString::fromStdString(name)));
        if (code <= Minus)
            it->second->keyPressed(key, current);
        else
            it->second->keyReleased(key, current);
        // Emitted for releases as well as presses, after the command has handled the key.
        emit singal_keyPressed(key);
    }
    qDebug() << "dispatcher Console button end" << key;
}

void CommandManager::setResponseKey(bool enabled, unsigned key)
{
    m_response = enabled;
    m_responseKey = key;
}

void CommandManager::setIsVirtualConsoleMode(bool on)
{
    qDebug() << "virtual console mode" << on << "was" << m_virtualConsole;
    m_virtualConsole = on;
}

bool CommandManager::blockTbarKey(unsigned code) const
{
    if (!m_lockTbar)
        return false;
    // Press and release are both blocked: 109 and Minus + 109 each reduce to 109.
    const unsigned press = code > Minus ? code - Minus : code;
    return m_tbarKeys.count(press) > 0;
}

// Returns true when the key was handled as a page key. The press only lights the lamp; the page
// turns on release.
bool CommandManager::pagePressed(unsigned key, bool released)
{
    // The first call seeds the flag from its own key, so a first press is not held back by the
    // check below.
    if (!m_pageFlagSet) {
        m_lastPageWasPress = !released;
        m_pageFlagSet = true;
    }
    // While a modal widget is open or "Strell" is set, a key is let through only if the last
    // recorded event was a press. The release that ends that press can thus still turn the lamp
    // off. A call stopped here leaves the flag unchanged.
    if (!m_lastPageWasPress && (modalWidgetOpen() || strellSet()))
        return false;
    m_lastPageWasPress = !released;

    bool met = false;
    for (auto& [name, keys] : m_pageKeys) {
        auto it = m_commands.find(name);
        if (it == m_commands.end() || !keys.first || !keys.second)
            continue;
        Command* command = it->second;
        const bool up = key == keys.first;
        const bool down = key == keys.second;
        if (!up && !down)
            continue;
        if (released)
            LED::turnOffLed(key, false);
        else
            LED::setLedGreen(key, false, false);
        emit signal_pageLedChanged(key, released);
        met = true;
        if (!released)
            continue;
        int& current = m_pages[name];
        // With maxPage() 2 the pages are 0 and 1: down on page 0 goes to 1, and down on page 1
        // changes nothing. The cast to int makes a maxPage() of 0 give -1 rather than wrap to a
        // huge number.
        if (up && current > 0) {
            --current;
            command->pageUp();
        } else if (down && current < int(command->maxPage()) - 1) {
            ++current;
            command->pageDown();
        } else {
            continue;
        }
        // The counter has already changed, so the keys are repainted with the bindings of the new
        // page.
        updateKeyPad(command, true);
        const QString label = pageText(current);
        LED::setOLEDText(keys.first, label);
        emit signal_pageOledTextChanged(keys.first, label);
        return true;
    }
    return met;
}

int CommandManager::page(const QString& name) const
{
    auto it = m_pages.find(name.toStdString());
    // An unknown name yields the first page. So does a name whose command is gone while its page
    // entry remains, as happens during stop().
    return (it == m_pages.end() || !m_commands.count(it->first)) ? 0 : it->second;
}

Command* CommandManager::command(const QString& name) const
{
    auto it = m_commands.find(name.toStdString());
    return it == m_commands.end() ? nullptr : it->second;
}

// Changes only the stored page and its label; pageUp(), pageDown() and the repaint of the keys are
// left out, so a caller that needs new lamps must also call updateKeyPad().
bool CommandManager::switchToPage(const QString& name, unsigned newPage)
{
    Command* cmd = command(name);
    if (!cmd || newPage >= cmd->maxPage())
        return false;
    auto it = m_pages.find(name.toStdString());
    if (it == m_pages.end()) {
        qWarning() << "Did not find the command when switching pages!" << name;
        return false;
    }
    it->second = int(newPage);
    const QString label = pageText(it->second);
    LED::setOLEDText(cmd->pageKeys().first, label);
    emit signal_pageOledTextChanged(cmd->pageKeys().first, label);
    return true;
}

void CommandManager::showPageLabel(Command* command)
{
    LED::setOLEDText(command->pageKeys().first, pageText(page(command->entry())));
}

void CommandManager::switchAllToFirstPage()
{
    for (auto& [name, command] : m_commands) {
        const auto keys = command->pageKeys();
        if (!keys.first || !keys.second)
            continue;
        switchToPage(QString::fromStdString(name), 0);
        // Still writes a label when switchToPage() refuses, which it does for page 0 if maxPage()
        // is 0.
        showPageLabel(command);
    }
}

void CommandManager::resetKeyPad()
{
    for (auto& [name, command] : m_commands) {
        const auto keys = command->pageKeys();
        if (keys.first && keys.second)
            updateKeyPad(command, true);
    }
    switchAllToFirstPage();
}

void CommandManager::slot_activeDevice()
{
    if (!Model::object_brige::instance()->activeDevice())
        resetKeyPad();
}

QList<unsigned> CommandManager::getKeyPadList(const QString& name) const
{
    Command* cmd = command(name);
    return cmd ? cmd->keyPadLists() : QList<unsigned>();
}

std::mutex& CommandManager::keyPadMapLock()
{
    static std::mutex lock;
    return lock;
}

QString CommandManager::deviceText()
{
    auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->getIPAddress() : QStringLiteral("emptyDevice");
}

CommandManager::KeyPadMap& CommandManager::findMap(Command* command)
{
    std::lock_guard<std::mutex> guard(keyPadMapLock());
    // Maps are kept per pair of device address and command name, and a missing one is created
    // empty. The lock covers this lookup only, not what the caller later does with the reference.
    return m_keyPadMaps[{deviceText().toStdString(), command ? command->entry().toStdString() : std::string()}];
}

bool CommandManager::ctrlLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag)
{
    // There is no link before run() or after stop(); the output calls then report false and do
    // nothing.
    return m_link ? m_link->ctrlLED(key, channel, blink, flag) : false;
}

bool CommandManager::turnoffLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag)
{
    return m_link ? m_link->turnoffLED(key, channel, blink, flag) : false;
}

bool CommandManager::turnonOLED(unsigned oled, const QString& text, int, int)
{
    return m_link ? m_link->turnonOLED(oled, text) : false;
}

bool CommandManager::turnoffOLED(unsigned oled)
{
    return m_link ? m_link->turnoffOLED(oled) : false;
}

bool CommandManager::turnOffAllOLED()
{
    return m_link ? m_link->turnOffAllOLED() : false;
}

void CommandManager::beginCache()
{
    if (m_link)
        m_link->beginCache();
}

void CommandManager::commitLedCache()
{
    if (m_link)
        m_link->commitLedCache();
}

bool CommandManager::dvi0Signaled()
{
    return m_link ? m_link->dvi0Signaled() : false;
}

bool CommandManager::dvi1Signaled()
{
    return m_link ? m_link->dvi1Signaled() : false;
}

Model::QzLedColor CommandManager::getLedColorCache(unsigned key) const
{
    return LED::getLedColor(key);
}

QString CommandManager::getOledTextCache(unsigned key) const
{
    return LED::getOLEDText(key);
}

void CommandManager::updateKeyPad(const QString& name, bool notify)
{
    if (Command* cmd = command(name))
        updateKeyPad(cmd, notify);
}

void CommandManager::updateKeyPad(Command* command, bool notify)
{
    qDebug() << "updateKeyPad start";
    const QList<Model::ECCommandItem> items = command->updateList();
    const QList<unsigned> keys = command->keyPadLists();
    const auto pageKeys = command->pageKeys();
    // Commands without both page keys are not painted at all, though their lists have already been
    // fetched above.
    if (!pageKeys.first || !pageKeys.second)
        return;
    // During a preset load the cache is neither opened nor committed here, and
    // signal_updateKeyPanel is withheld even when notify is true.
    if (!m_loadingPreset) {
        qDebug() << "beginCache start";
        beginCache();
        qDebug() << "beginCache end";
    }
    const unsigned current = unsigned(page(command->entry()));
    for (unsigned key : keys) {
        const Model::ECCommandItem* bound = nullptr;
        for (const Model::ECCommandItem& item : items) {
            // The first item bound to this page and key wins. On page 1, an item bound to (1, 40)
            // lights key 40, while one bound to (0, 40) does not.
            if (item.isBindKeyPad(QPair<unsigned, unsigned>(current, key))) {
                bound = &item;
                break;
            }
        }
        if (bound) {
            updateLedStatus(bound, key, true);
            if (!bound->getOledText().isEmpty())
                updateOLedContent(bound, key);
            else
                LED::clearOLEDText(key);
        } else {
            LED::turnOffLed(key, true);
            // The page keys keep their text, because the first one carries the page label.
            if (key != pageKeys.first && key != pageKeys.second)
                LED::clearOLEDText(key);
        }
    }
    if (!m_loadingPreset) {
        qDebug() << "commit start";
        commitLedCache();
        if (notify)
            emit signal_updateKeyPanel(command->entry());
        qDebug() << "commit end";
    }
}

// The console link spaces LED commands itself, so no pause is needed here.
void CommandManager::updateLedStatus(const Model::ECCommandItem* item, unsigned key, bool flag)
{
    qDebug() << "updateLedStatus start";
    if (!item) {
        LED::turnOffLed(key, flag);
    } else {
        const bool blink = item->isLedBlink();
        switch (item->getLedColor()) {
        case Model::Led_Red:
            LED::setLedRed(key, blink, flag);
            break;
        case Model::Led_Blue:
            LED::setLedBlue(key, blink, flag);
            break;
        case Model::Led_Green:
            LED::setLedGreen(key, blink, flag);
            break;
        case Model::Led_Yellow:
            LED::setLedYellow(key, blink, flag);
            break;
        // White is shown as a dark lamp. A colour with no case here leaves the lamp as it was.
        case Model::Led_White:
            LED::turnOffLed(key, flag);
            break;
        case Model::Led_Purple:
            LED::setLedPurple(key, blink, flag);
            break;
        }
    }
    qDebug() << "updateLedStatus end";
}

void CommandManager::updateOLedContent(const Model::ECCommandItem* item, unsigned key)
{
    qDebug() << "updateOLedContent start";
    if (!item)
        qDebug() << "item is null";
    else
        LED::setOLEDText(key, item->getOledText());
    qDebug() << "updateOLedContent end";
}

// The smallest id from 0 that no armed timer holds; with 0 to 4094 all taken, 4095. A
// timer that fired or was cancelled no longer holds its id. Called under the timer lock.
unsigned CommandManager::freeTimerId() const
{
    unsigned id = 0;
    // Both tables are checked, so real and manual timers never share an id. With 0, 1 and 3 held,
    // the result is 2.
    while (id < MaxTimerId && (m_timers.count(id) != 0 || m_manualTimers.count(id) != 0))
        ++id;
    return id;
}

// May be called from any thread. The id is valid for cancelTimer() as soon as it is returned, even
// if the QTimer does not exist yet.
unsigned CommandManager::timer(const std::function<void()>& fn, unsigned ms)
{
    unsigned id = 0;
    quint64 serial = 0;
    QTimer* displaced = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_timerLock);
        id = freeTimerId();
        // Only with every id taken: the newest timer takes 4095 over from the one before.
        if (auto held = m_timers.find(id); held != m_timers.end()) {
            displaced = held->second.timer;
            m_timers.erase(held);
        }
        m_manualTimers.erase(id);
        if (m_manualClock) {
            m_manualTimers.emplace(id, ManualTimer{m_clockNow + ms, fn});
            return id;
        }
        // Ids are reused; the serial tells this timer from an earlier one with its id.
        serial = ++m_timerSerial;
        // Entered with a null timer at once, which reserves the id and lets a cancellation before
        // the start be noticed.
        m_timers.emplace(id, ArmedTimer{nullptr, serial});
    }
    if (displaced)
        displaced->deleteLater();
    // Takes m_timerLock itself, and std::mutex is not recursive, so it must run after the block
    // above has released the lock.
    auto start = [this, id, serial, fn, ms] {
        std::lock_guard<std::mutex> guard(m_timerLock);
        auto it = m_timers.find(id);
        if (it == m_timers.end() || it->second.serial != serial)
            return; // cancelled before it started
        auto* t = new QTimer(this);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this, id, serial, fn] {
            QTimer* fired = nullptr;
            // The entry is removed before fn runs and the lock is free again by then, so fn may
            // arm or cancel timers and may even receive the same id.
            if (!takeTimer(id, serial, &fired))
                return;
            if (fired)
                fired->deleteLater();
            if (fn)
                fn();
        });
        it->second.timer = t;
        t->start(int(ms));
    };
    // A QTimer has to be started on the thread it belongs to, so other threads queue the start.
    if (QThread::currentThread() == thread())
        start();
    else
        QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
    return id;
}

bool CommandManager::takeTimer(unsigned id, quint64 serial, QTimer** timer)
{
    std::lock_guard<std::mutex> guard(m_timerLock);
    auto it = m_timers.find(id);
    // Serial 0 matches whichever timer holds the id; cancelTimer() relies on that. The timer
    // handed back is null if its start has not run yet.
    if (it == m_timers.end() || (serial != 0 && it->second.serial != serial))
        return false;
    *timer = it->second.timer;
    m_timers.erase(it);
    return true;
}

void CommandManager::cancelTimer(unsigned id)
{
    {
        std::lock_guard<std::mutex> guard(m_timerLock);
        if (m_manualTimers.erase(id))
            return;
    }
    QTimer* t = nullptr;
    // With a null timer, removing the entry is enough: the queued start finds no matching serial
    // and creates nothing.
    if (!takeTimer(id, 0, &t) || !t)
        return;
    if (QThread::currentThread() == thread()) {
        t->stop();
        delete t;
    } else {
        // A QTimer may only be stopped on its own thread, so both calls are posted there. A
        // timeout that comes first finds its entry gone and skips fn.
        QMetaObject::invokeMethod(t, "stop", Qt::QueuedConnection);
        t->deleteLater();
    }
}

std::size_t CommandManager::pendingTimerCount() const
{
    std::lock_guard<std::mutex> guard(m_timerLock);
    return m_timers.size() + m_manualTimers.size();
}

void CommandManager::setManualClock(bool on)
{
    std::lock_guard<std::mutex> guard(m_timerLock);
    m_manualClock = on;
    // Manual timers are dropped whichever way the clock is switched, without being run. Real
    // timers already armed keep running, and m_clockNow keeps its value.
    m_manualTimers.clear();
}

void CommandManager::advanceClock(unsigned ms)
{
    quint64 target = 0;
    {
        std::lock_guard<std::mutex> guard(m_timerLock);
        target = m_clockNow + ms;
    }
    // From clock 100, advancing by 50 with timers due at 120 and 130 runs them in that order and
    // ends at 150. If the first arms another for 20 ms, that one is due at 140 and runs too; one
    // for 40 ms waits. The search restarts each round because a callback may change the table.
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard<std::mutex> guard(m_timerLock);
            auto next = m_manualTimers.end();
            for (auto it = m_manualTimers.begin(); it != m_manualTimers.end(); ++it) {
                if (it->second.due <= target && (next == m_manualTimers.end() || it->second.due < next->second.due))
                    next = it;
            }
            if (next == m_manualTimers.end()) {
                m_clockNow = target;
                return;
            }
            m_clockNow = next->second.due;
            fn = std::move(next->second.fn);
            m_manualTimers.erase(next);
        }
        // Called with the lock released, so that it can use timer() and cancelTimer().
        if (fn)
            fn();
    }
}

void CommandManager::setLockPanel(bool lock)
{
    qDebug() << "lock panel is  " << lock;
    passLockToFunctionKeys(command(QStringLiteral("FunctionCommand")), "setLockPanel", lock);
    m_lockPanel = lock;
}

void CommandManager::setLockTbar(bool lock)
{
    m_lockTbar = lock;
    QzObject::instance()->setLockTbar(lock, false);
    passLockToFunctionKeys(command(QStringLiteral("FunctionCommand")), "setLockTbar", lock);
    if (m_link)
        m_link->setLockTbar(lock);
}

// Unlike setLockTbar(), this doesn't call the function keys, and it passes true as the second
// argument to QzObject.
void CommandManager::setLockTbarStatus(bool lock)
{
    m_lockTbar = lock;
    QzObject::instance()->setLockTbar(lock, true);
    if (m_link)
        m_link->setLockTbar(lock);
}

void CommandManager::printKeyPadMap()
{
    qDebug() << "*******strat Print maps_";
    qDebug() << " Command size = " << m_keyPadMaps.size();
    for (const auto& [owner, map] : m_keyPadMaps) {
        qDebug() << " combine = " << qHash(QString::fromStdString(owner.first + "/" + owner.second));
        qDebug() << " KeyPadandKeyNO size = " << map.size();
        for (const auto& [pageKey, id] : map)
            qDebug() << " page = " << pageKey.first << " key = " << pageKey.second << " Id = " << id;
    }
    qDebug() << "end Print maps_*******\n";
}

void CommandManager::printKeyPadMap(Command* command)
{
    // findMap() creates the entry if there is none, so printing can add an empty map.
    const KeyPadMap& map = findMap(command);
    qDebug() << "*******strat Print maps_";
    qDebug() << " KeyPadandKeyNO size = " << map.size();
    for (const auto& [pageKey, id] : map)
        qDebug() << " page = " << pageKey.first << " key = " << pageKey.second << " Id = " << id;
    qDebug() << "end Print maps_*******\n";
}

} // namespace Gulvar

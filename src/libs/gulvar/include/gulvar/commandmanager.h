#pragma once
// The centre of the console layer: the registry of console commands, the key map that
// routes console key codes to them, the console link, the pages of the paged commands,
// the per-device keypad maps, the panel and T-bar locks and the response filter.
//
// Threads: the object lives in the GUI thread. The console link's thread only reads
// key codes and writes commands; every key code is handed to the GUI thread, where
// dispatcher() and all command handlers run. Timers are GUI-thread one-shot timers.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <model/eccommanditem.h>
#include <model/modelenums.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QTimer;

namespace Gulvar {

class Gulvar_impl_Simulator;
class MixPresetCommand;

// One (key code, processor) pair of the key map file, in file order.
struct KeyMapEntry
{
    unsigned code = 0;
    std::string processor;
};

// Reads the key map document (UTF-8, optional byte-order mark). Unparsable XML or a
// wrong root gives false and no entries; entries without "processor", with a value
// that is not a decimal integer or with a range lacking "-" are logged and skipped.
GULVAR_EXPORT bool parseKeyMap(const QByteArray& document, std::vector<KeyMapEntry>& entries, QString& error);

class GULVAR_EXPORT CommandManager : public QObject
{
    Q_OBJECT
public:
    using KeyPadMap = std::map<std::pair<unsigned, unsigned>, unsigned>;

    static CommandManager* instance();
    static unsigned getMinus() { return Minus; }

    // Configuration and start.
    void setDeviceConfigFilePath(const QString& path) { m_deviceConfigPath = path; }
    QString getDeviceConfigFilePath() const { return m_deviceConfigPath; }
    void loadConfig(const QString& path) { m_keyMapPath = path; }
    // The console listens on 35555; tests point the link at their own console.
    void setConsolePort(unsigned short port) { m_consolePort = port; }
    void setConsoleReconnectInterval(std::chrono::milliseconds interval) { m_reconnectInterval = interval; }
    void run();
    // Ends what run() started: closes the console link and deletes the registered
    // commands (with the preset commands they own), so that a later run() starts afresh.
    // Called by the main window as it goes, while the plug-ins' classes are still loaded.
    void stop();
    bool isConsoleConnected() const;
    void regsiter(Command* command);
    void addCommandRegister(const std::function<void()>& registrar) { m_registrars.append(registrar); }
    void retranslateUi();

    // Keys.
    void dispatcher(unsigned code);
    void setResponseKey(bool enabled, unsigned key);
    void setJumpInterfaceEnable(bool enabled) { m_jump = enabled; }
    void setIsVirtualConsoleMode(bool on);
    bool getVirtualConsoleMode() const { return m_virtualConsole; }
    bool blockTbarKey(unsigned code) const;

    // Pages.
    int page(const QString& name) const;
    bool switchToPage(const QString& name, unsigned page);
    void switchAllToFirstPage();
    void resetKeyPad();
    QList<unsigned> getKeyPadList(const QString& name) const;
    Command* command(const QString& name) const;
    KeyPadMap& findMap(Command* command);
    // The lock for insertions into keypad maps.
    static std::mutex& keyPadMapLock();

    // LEDs and OLEDs (forwarded to the console link).
    bool ctrlLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag);
    bool turnoffLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag);
    bool turnonOLED(unsigned oled, const QString& text, int unused1, int unused2);
    bool turnoffOLED(unsigned oled);
    bool turnOffAllOLED();
    void beginCache();
    void commitLedCache();
    bool dvi0Signaled();
    bool dvi1Signaled();
    bool setTbarLed(unsigned) { return true; }
    Model::QzLedColor getLedColorCache(unsigned key) const;
    QString getOledTextCache(unsigned key) const;
    void updateConsoleLed(unsigned key) { emit singal_keyPressed(key); }
    void updateKeyPad(const QString& name, bool notify);
    void updateKeyPad(Command* command, bool notify);

    // One-shot timers on the GUI thread. A timer gets the smallest id from 0 that no armed
    // timer holds (at most 4095); once it fired or was cancelled its id is free again, so
    // a holder forgets the id when its timer calls back.
    unsigned timer(const std::function<void()>& fn, unsigned ms);
    void cancelTimer(unsigned id);
    std::size_t pendingTimerCount() const;

    // Locks.
    void setLockPanel(bool lock);
    bool getLockPanel() const { return m_lockPanel; }
    void setLockTbar(bool lock);
    void setLockTbarStatus(bool lock);
    bool getLockTbarStatus() const { return m_lockTbar; }
    void beginLoadPreset() { m_loadingPreset = true; }
    void finishLoadPreset() { m_loadingPreset = false; }
    int getCurPresetModel() const { return m_presetMode; }
    void setCurPresetModel(int mode) { m_presetMode = mode; }

    void printKeyPadMap();
    void printKeyPadMap(Command* command);

    // The command registered for the preset keys ("MixPresetCommand"); null before.
    MixPresetCommand* mixPresetCommand() const;
    // With false, run() registers only the transaction and test commands, so that a
    // harness can drive the manager with commands of its own on every key.
    void setDeviceCommandsEnabled(bool enabled) { m_deviceCommands = enabled; }

    // Test clock: while it is on, timer() only books its callbacks and advanceClock()
    // runs those that fall due, in due order, on the calling thread.
    void setManualClock(bool on);
    bool isManualClock() const { return m_manualClock; }
    void advanceClock(unsigned ms);

signals:
    void signalECKeyClicked(unsigned key);
    void signalStandardKeyPressed(unsigned key, const QString& text);
    void signalStandardKeyReleased(unsigned key);
    void signalScreenLocked(bool locked);
    void signalShowWaitingDialog(const QString& text);
    void signalHideWaitingDialog();
    void signalShowMessageBox(const QString& strModel, const QString& text);
    void signal_takeFinish(int);
    void signal_takeToPGM();
    void signal_updateKeyPanel(const QString& name);
    void signal_pageLedChanged(unsigned key, bool release);
    void signal_pageOledTextChanged(unsigned key, const QString& text);
    void singal_keyPressed(unsigned key);
    void signal_PropertyPopupVisible(bool visible);
    void signal_PropertyPopupDisable(bool disable);
    void signal_LockTbar(bool bParamer);

public slots:
    void slot_activeDevice();

private:
    CommandManager();
    ~CommandManager() override;

    static constexpr unsigned Minus = 256;

    bool isDeviceUpgrading() const;
    bool pagePressed(unsigned key, bool released);
    void showPageLabel(Command* command);
    void updateLedStatus(const Model::ECCommandItem* item, unsigned key, bool flag);
    void updateOLedContent(const Model::ECCommandItem* item, unsigned key);
    void registerBuiltIns();
    void consoleReconnected();
    // Removes a timer from the table; false when it is not there (fired or cancelled) or,
    // with a serial other than 0, when another timer holds the id now.
    bool takeTimer(unsigned id, quint64 serial, QTimer** timer);
    static QString deviceText();

    std::map<std::string, int> m_pages;
    std::map<std::string, Command*> m_commands;
    std::multimap<unsigned, std::string> m_keyMap;
    std::unique_ptr<Gulvar_impl_Simulator> m_link;
    std::map<std::pair<std::string, std::string>, KeyPadMap> m_keyPadMaps;
    std::map<std::string, std::pair<unsigned, unsigned>> m_pageKeys;
    QString m_deviceConfigPath;
    QString m_keyMapPath;
    unsigned short m_consolePort = 35555;
    std::chrono::milliseconds m_reconnectInterval{5000};
    bool m_started = false;
    bool m_jump = true;
    bool m_response = true;
    unsigned m_responseKey = 0xFFFFFFFF;
    int m_presetMode = -1;
    std::map<unsigned, int> m_tbarKeys;
    bool m_lockTbar = false;
    bool m_lockPanel = false;
    bool m_loadingPreset = false;
    bool m_virtualConsole = false;
    bool m_lastPageWasPress = false;
    bool m_pageFlagSet = false;
    QList<std::function<void()>> m_registrars;

    static constexpr unsigned MaxTimerId = 4095;
    unsigned freeTimerId() const;

    struct ArmedTimer
    {
        QTimer* timer = nullptr; // null until started on the GUI thread
        quint64 serial = 0;
    };
    mutable std::mutex m_timerLock;
    quint64 m_timerSerial = 0;
    std::map<unsigned, ArmedTimer> m_timers;

    struct ManualTimer
    {
        quint64 due = 0;
        std::function<void()> fn;
    };
    bool m_deviceCommands = true;
    bool m_manualClock = false;
    quint64 m_clockNow = 0;
    std::map<unsigned, ManualTimer> m_manualTimers;
};

} // namespace Gulvar

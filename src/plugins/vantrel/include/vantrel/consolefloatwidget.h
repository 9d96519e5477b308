/*
 * Declares a form that takes user input through private slots and reports outward through signals,
 * so that a view can follow it without knowing its widgets. Several of these signals have the same
 * parameters as the slots of ConsoleDisplayWidget. Slow work has two carriers: InternetThread,
 * which holds one task and reports a card name with an int, and a QFuture<int> with its watcher.
 * The port, DHCP and waiting state are plain members without a lock, so work handed to another
 * thread must not write them.
 */
#pragma once
// The console unit's settings panel: lamps, LCD backlight, the two network ports with
// their supervision, date and time, peripheral operation screens and restart. Every
// hardware change goes to the console unit backend (consoleunit.h).

#include <vantrel/vantrel_global.h>

#include <QFuture>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSettings;
class QSpinBox;
class QTimer;
// A forward declaration is enough because only a pointer to the watcher is held; the QFuture<int>
// member is held by value and needs its full header.
template <typename T>
class QFutureWatcher;

namespace Zelk {
namespace Widgets {
class IPLineEdit;
}
} // namespace Zelk

namespace Model {
class Device;
}

namespace Korvo {
namespace Widgets {
class DateWidget;
class SwitchControl;
class TumblerTime;
class WaitingDialog;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Vantrel {
namespace Internal {

// Runs one network-mode task away from the GUI thread and reports its result.
class VANTREL_EXPORT InternetThread : public QThread
{
    Q_OBJECT
public:
    // Takes no parent, so the creator has to delete the thread or give it one, and not before run
    // has returned: Qt aborts the program when a running QThread is destroyed.
    InternetThread() = default;

    // Card and task are stored without a lock. Set both before start(), and leave them alone until
    // the thread has finished.
    void setNetCard(const QString& card) { m_card = card; }
    QString netCard() const { return m_card; }
    void setTask(std::function<int()> task) { m_task = std::move(task); }

signals:
    void signal_setEthModeFinished(const QString& card, int result);

protected:
    // Runs in the new thread, while the object itself belongs to the thread that created it. A
    // signal emitted here therefore reaches a receiver in the GUI thread through its event queue
    // under the default connection type.
    void run() override;

private:
    std::function<int()> m_task;
    QString m_card;
};

class VANTREL_EXPORT ConsoleFloatWidget : public QWidget
{
    Q_OBJECT
public:
    enum CHANGEIPSTYLE { ManualStyle = 0, DhcpStyle = 1 };
    // Counting starts at 1, so the values equal calendar month numbers: Sept is 9 and Dec is 12,
    // as QDate::month() gives them. Q_ENUM makes the names readable at run time, so renaming an
    // entry changes that text too.
    enum DATE_MONTH { Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sept, Oct, Nov, Dec };
    Q_ENUM(DATE_MONTH)

    explicit ConsoleFloatWidget(QWidget* parent = nullptr);
    ~ConsoleFloatWidget() override;

    void initSettingData();
    // ConsoleDisplayWidget::refreshSettingPanel calls this, which happens each time the pop-up
    // page is entered, so it must bear being repeated.
    void refreshPanel();
    void retranslateUi();
    void prepareNetEdit(int netType);

    // Test seams: the DHCP time-out (90 s) and the longest wait for the device (30 s).
    void setDhcpTimeout(int ms) { m_dhcpTimeoutMs = ms; }
    void setDeviceWaitTimeout(int ms) { m_deviceWaitMs = ms; }
    // How long dispatch of console keys stays off after a restart that did not come back.
    void setRestartTimeout(int ms) { m_restartTimeoutMs = ms; }
    void refreshNetStatus();
    QString currentPort() const { return m_currentPort; }
    int operationScreenId() const { return m_operationScreenId; }
    // Does no work and reports success in every case.
    bool updateConsoleData() { return true; }

signals:
    void signal_grooseneckStatusChanged(bool checked);
    void signal_frontStatusChanged(bool checked);
    void signal_sideStatusChanged(bool checked);
    void signal_logoStatusChanged(bool checked);
    void updateTime(const QString& text);
    void updateIp(int index, const QString& ip);
    void statusChanged(const QString& port, int status);
    void signal_netStatusChanged(const QString& port, int status);
    // The parameters line up with ConsoleDisplayWidget::slot_netModeChanged, which writes the
    // first address to the ETH1 row and the second to the ETH2 row.
    void signal_netModeChanged(int mode, const QString& eth0, const QString& eth2);

protected:
    // Returning true keeps the event from the watched widget; events not handled here have to go
    // on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slot_grooseneckStatusChanged(bool checked);
    void slot_frontStatusChanged(bool checked);
    void slot_logoStatusChanged(bool checked);
    void slot_timeChanged();
    // An exclusive button group reports two toggles per switch, one for the button released and
    // one for the button chosen, so the checked flag tells which half this call is.
    void slot_WANToggled(int id, bool checked);
    void slot_internetGroupToggled(int, bool) {}
    void slot_internetInfoChanged();
    void handleTimeout();
    void nethandleTimeout();
    void slot_grooseneckValueChanged(int iValue);
    void slot_frontValueChanged(int iValue);
    void slot_siderValueChanged(int iValue);
    void slot_restart();
    void slot_timeDisplayChanged(int id, bool checked);
    void initCurrentTime();
    void initPeripheralData();
    void initScreenButtonGroup();
    void slot_screenButtonToggled(int index, bool checked);
    void slot_netModeChanged(int id, bool checked);
    void slot_setEthModeFinished(const QString& port, int result);
    void slot_changeTimeFinished();
    void slot_setPeripheralData();
    void slot_panelCheckStateChanged(int state);
    void slotScreenFrameChanged(int);

private:
    // Starts with null strings and zero codes, so a fresh PortInfo carries no address.
    struct PortInfo
    {
        QString ip, mask, gateway;
        int status = 0;
        int result = 0;
    };

    void buildForm();
    void initWidgetProperty();
    void loadStyleSheet();
    void createConnects();
    void initNetMode();
    void initNetPort();
    void initIpLineEdit();
    void setIpInfo(const QString& ip, const QString& mask, const QString& gateway);
    PortInfo readPort(const QString& port) const;
    int issue(const QString& command) const;
    void refuse(const QString& reason);
    void showWaiting(const QString& text);
    void hideWaiting();
    void dhcpTimedOut(quint64 request);
    void waitForDevice(const std::weak_ptr<Model::Device>& device, bool changed);
    // The int result fits the task type of InternetThread. When it runs there it must not touch
    // widgets, which Qt allows only in the GUI thread.
    int setEthModeTask(const QString& port, CHANGEIPSTYLE style);
    // Static, so it can run without reaching the form or its members.
    static int setConsoleTime(const QString& time, const QString& date);
    static void convertDate(QString& text);
    static void setFlat(QPushButton* button, bool flat);
    // Needed after a change to a dynamic property that a style sheet selects on, since the old
    // look otherwise stays.
    static void repolish(QWidget* widget);

    QSettings* m_settings = nullptr;
    InternetThread* m_internetThread = nullptr;
    QButtonGroup* m_wanGroup = nullptr;
    QButtonGroup* m_internetGroup = nullptr;
    QButtonGroup* m_timeDisplayGroup = nullptr;
    QButtonGroup* m_netModeGroup = nullptr;
    QButtonGroup* m_screenGroup = nullptr;
    QString m_currentPort;
    bool m_ethModeFinished = true;
    quint64 m_dhcpRequest = 0;
    // Held by value, so it stays as it was stored even if the port is read again.
    PortInfo m_dhcpPrevious;
    QTimer* m_netTimer = nullptr;
    QFutureWatcher<int>* m_timeWatcher = nullptr;
    QFuture<int> m_timeFuture;
    bool m_selectOnPress = true;
    int m_operationScreenId = -1;
    int m_failedPasses = 0;
    bool m_waitingForDevice = false;
    // Turns null by itself when the dialog is destroyed, so test it before use rather than keeping
    // a raw copy.
    QPointer<Korvo::Widgets::WaitingDialog> m_waitingDialog;
    int m_dhcpTimeoutMs = 90000;
    int m_deviceWaitMs = 30000;
    // Milliseconds, like the two above: 30000 is 30 s.
    int m_restartTimeoutMs = 30000;

    // Form widgets (object names as the style sheet and tests see them).
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    Korvo::Widgets::SwitchControl* grooseneck_switchControl = nullptr;
    Korvo::Widgets::SwitchControl* front_switchControl = nullptr;
    Korvo::Widgets::SwitchControl* logo_switchControl = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* widget_groosen = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* widget_front = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* widget_lcd = nullptr;
    QPushButton* pushButton_backup = nullptr;
    QPushButton* pushButton_indepent = nullptr;
    QFrame* frame = nullptr;
    QPushButton* pushButton_hundred = nullptr;
    QPushButton* pushButton_gigabit = nullptr;
    QLabel* label_13 = nullptr;
    QPushButton* pushButton_DHCP = nullptr;
    QPushButton* pushButton_Manual = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_IP = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_mask = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_gateWay = nullptr;
    QPushButton* pushButton_apply = nullptr;
    Korvo::Widgets::TumblerTime* timeWidget = nullptr;
    QPushButton* pushButton_24 = nullptr;
    QPushButton* pushButton_12 = nullptr;
    Korvo::Widgets::DateWidget* toolButton = nullptr;
    QPushButton* pushButton_time = nullptr;
    QComboBox* screenNumberCombox = nullptr;
    QFrame* screenButtonFrame = nullptr;
    QSpinBox* spinBox_width = nullptr;
    QSpinBox* spinBox_height = nullptr;
    QCheckBox* currentPanelCheckBox = nullptr;
    QPushButton* peripheralApply = nullptr;
    QLabel* label_restart = nullptr;
    QPushButton* pushButton_restart = nullptr;
    QList<QWidget*> m_peripheralSection;
    // The char pointers are not owned, so they must point to text that outlives the form, such as
    // string literals.
    QList<QPair<QWidget*, const char*>> m_texts;
};

} // namespace Internal
} // namespace Vantrel

#pragma once
// The console state that belongs to no single key command: the T-bar (position,
// direction, running transition, lock and availability, LED level), the panel lock as
// the T-bar sees it, the console display's source, the touch pictures, the enable
// flag of the echo-video reader, and a debounced notification that the layers of
// some screens changed.
//
// Signals named signal_qz... announce a change made on the console; those named
// signal_software... a change made in the desktop.

#include <gulvar/gulvar_global.h>

#include <model/auxscreen.h>
#include <model/screen.h>

#include <QList>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class GULVAR_EXPORT QzObject : public QObject
{
    Q_OBJECT
public:
    enum TbarDirection { Forward = 0, Reverse = 13 };
    Q_ENUM(TbarDirection)
    enum DVISource { Dvi1 = 0, ArmLeft = 1 };
    Q_ENUM(DVISource)

    static QzObject* instance();

    // One T-bar position, 0 to 64.
    void tbarValueChanged(unsigned value, TbarDirection direction);
    TbarDirection getTbarDirection() const { return m_tbarDirection; }
    void setLockTbar(bool lock, bool checkPosition);
    void setLockPanle(bool lock);
    bool setTbarLed(double level);
    bool turnOffTbarLed();

    void switchSource(DVISource source) { m_currentSource = source; }
    DVISource getCurrentSource() const { return m_currentSource; }
    bool dvi0Signaled();
    bool dvi1Signaled();
    void emitdviStateChanged() { emit dviStateChanged(); }
    QList<QPixmap> getTouchPixmap() const { return m_touchPixmaps; }

    void setPixmapReaderEnable(bool enable);
    bool getPixmapReaderEnable() const { return m_bPixmapReaderEnable.load(); }

    // Screens handed in within 200 ms of each other are announced together, 200 ms
    // after the last call.
    void notifyUpdateLayerWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens);
    void notifyUpdateAuxLayerWidget(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens);
    void layerNotifyTimeout(const std::vector<std::shared_ptr<Model::Screen>>& screens);
    void auxLayerNotifyTimeout(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens);
    int enumMouseCount() const { return 0; }

    // One transition position (0 to 1) of the selected screens to the device; the end
    // marks the device taking and puts PVW on PGM in the model. False when refused before
    // anything is sent: the panel locked, no device, a take running, the device being
    // upgraded, no screen to take. The on-screen T-bar shares it.
    bool setTBarProcess(double position);

    bool isTbarStarted() const { return m_bTbarStarted; }
    bool isLockTbarEnable() const { return m_bLockTbarEnable; }
    unsigned tbarPreValue() const { return m_tbarPreValue; }

signals:
    void signal_tBarStartChanged();
    void dviStateChanged();
    void signal_tbarLedClosed();
    void signal_tbarValueChanged(double value);
    void signal_tbarDirectionChanged();
    void signal_tbarend();
    void signal_qzFtbEnableChanged(bool enable);
    void signal_softwareFtbEnableChanged(bool enable);
    void signal_softwareSwapPGMChanged(bool swap);
    void signal_qzSwapPGMChanged(bool swap);
    void signal_softwarefreezePGMEnableChanged(bool enable);
    void signal_qzfreezePGMEnableChanged(bool enable);
    void signal_linuxUEvent(const QString& event);
    void signal_netChangedEvent();
    void signal_softwarePGMEditEnableChanged();
    void signal_qzPGMEditEnableChanged(bool enable);
    void signal_pixmapReaderEnableChanged(bool enable);

public slots:
    void slot_deviceChanged();
    void slot_tbarTimerOut();

private:
    QzObject();
    ~QzObject() override;

    void tbarStart();
    void tbarStop(bool reachedEnd);
    void loadTouchPixmap();

    DVISource m_currentSource = ArmLeft;
    quint32 m_tbarLedScale = 12;
    quint32 m_tbarMaxValue = 64;
    quint32 m_tbarPreValue = 0;
    bool m_bTbarStarted = false;
    bool m_bTbarLedOffAtStop = true;
    TbarDirection m_tbarDirection = Forward;
    int m_tbarTimerId = -1;
    bool m_bLockTbar = false;
    bool m_bLockTbarEnable = true;
    bool m_bLockPanel = false;
    QList<QPixmap> m_touchPixmaps;
    std::atomic<bool> m_bPixmapReaderEnable{true};
    int m_layerNotifyTimerId = -1;
    int m_auxLayerNotifyTimerId = -1;

    bool m_firstValue = true;
    std::mutex m_notifyLock;
    std::vector<std::shared_ptr<Model::Screen>> m_pendingScreens;
    std::vector<std::shared_ptr<Model::AuxScreen>> m_pendingAuxScreens;
};

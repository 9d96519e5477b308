#pragma once
// The sixteen screen keys on two pages: each screen of the active device is bound to
// one (page, key); a key selects its screen, or creates a new screen bound to it.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <model/screen.h>

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QPair>

#include <array>
#include <memory>

namespace Gulvar {

class GULVAR_EXPORT ScreenCommand : public Command
{
    Q_OBJECT
public:
    ScreenCommand();
    ~ScreenCommand() override;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    std::pair<unsigned, unsigned> pageKeys() override { return {81, 82}; }
    unsigned maxPage() override { return m_maxPage; }
    QList<unsigned> keyPadLists() override;
    QList<Model::ECCommandItem> updateList() override;
    void recalculateMaxPageCount() {}

    static void setIsJump(bool jump);
    static bool isSwitchToDestination(unsigned key);
    static bool isExistScreen(unsigned key);
    static std::shared_ptr<Model::Screen> findScreen(unsigned page, unsigned key);
    // The first free (page, key); false when all 32 are taken or there is no device.
    bool getNextUnusedScreenKeyPadNo(QPair<unsigned, unsigned>& pair) const;

    bool createOrSelectScreen(unsigned key, unsigned page);

public slots:
    void slot_activeScreen();
    void slot_activeDevice();
    void slot_screenAdded(std::shared_ptr<Model::Screen> screen);
    void slot_screenRemoved(std::shared_ptr<Model::Screen> screen);
    void slot_screenNameChanged();
    void slot_selectedScreensChanged();

private:
    std::shared_ptr<Model::Screen> createScreen(unsigned key, unsigned page);
    void bindScreenToKeyPad();
    void setActiveScreen(const std::shared_ptr<Model::Screen>& screen);
    void connectActiveScreenSignal();
    void connectDeviceSignals();
    void dropDeviceSignals();
    void selectScreen(const std::shared_ptr<Model::Screen>& screen);

    unsigned m_maxPage = 2;
    std::array<unsigned, 16> m_keyPadNo{};
    QMetaObject::Connection m_activeScreenConnection;
    QList<QMetaObject::Connection> m_deviceConnections;
    // Screens the model announced whose queued binding has not run yet; the model may
    // announce from another thread.
    QList<const Model::Screen*> m_announced;
    mutable QMutex m_announcedLock;

    static bool s_isJump;
    static bool s_screenCreated;
};

} // namespace Gulvar

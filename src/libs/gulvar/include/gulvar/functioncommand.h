#pragma once
// The single-purpose console keys: lock the panel and the T-bar (long presses), PGM
// editing of the selected screens, save to the device, swap PGM and PVW, and the MVR
// key that switches the console's display between its picture and its DVI input.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

namespace Gulvar {

class GULVAR_EXPORT FunctionCommand : public Command
{
    Q_OBJECT
public:
    FunctionCommand();
    ~FunctionCommand() override;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;

    bool isPanelLocked() const { return m_bLockPanel; }
    bool isTbarLocked() const { return m_bLockTbar; }

public slots:
    // Locks set from the desktop (through the command manager).
    void setLockPanel(bool lock);
    void setLockTbar(bool lock);
    void slot_TimerLockPanelOut();
    void slot_TimerTabrOut();
    void slot_dviStateChanged();

private:
    void markMVRKey();
    bool togglePgmEdit();
    bool save2Device();
    bool swapPGM();
    void mvrPressed();
    void dviProcess();
    void refreshPgmEditKey();

    int m_lockPanelTimerId = -1;
    int m_lockTbarTimerId = -1;
    bool m_bLockPanel = false;
    bool m_bLockTbar = false;
    int m_dviTimerId = -1;
    bool m_bSaveReady = true;
};

} // namespace Gulvar
